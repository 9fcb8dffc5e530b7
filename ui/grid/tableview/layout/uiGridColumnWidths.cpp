/*
 * Computes header widths in visible order: each column's stored width, with the first widened by
 * the level indents. When a content width is given, those widths are shared over it by
 * TuiAutoWidthObject, which respects each column's minimum and fixed flag. After the user sizes
 * one header, that header is clamped to its limits, it and the kept headers hold their widths, and
 * the rest share what remains. ColumnsDataWidth sums the result.
 */
#include "ui/grid/tableview/layout/uiGridColumnWidths.h"

#include "ui/core/geometry/uiAutoWidth.h"
#include "ui/grid/tableview/layout/uiGridTableMetrics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ui {

namespace {

int WidenedByIndents(int width, bool isFirst, int levelIndentsWidth) {
    // Negative widths and indents count as 0, and the sum is capped at int's maximum; width 100 on
    // the first column with indents 40 gives 140.
    const int64_t widened = int64_t{std::max(width, 0)} + (isFirst ? std::max(levelIndentsWidth, 0) : 0);
    return static_cast<int>(std::min<int64_t>(widened, std::numeric_limits<int>::max()));
}

int StoredHeaderWidth(const TuiGridColumnWidthRequest& column, bool isFirst, int levelIndentsWidth) {
    return WidenedByIndents(column.Width, isFirst, levelIndentsWidth);
}

// Runs the distributor over its items and reads each share into widths, never below the item's minimum.
void ShareOutWidths(TuiAutoWidthObject& distributor, std::span<int> widths) {
    distributor.Calculate();
    for (size_t i = 0; i < widths.size(); ++i) {
        const TuiAutoWidthItem& item = distributor.GetItem(static_cast<int32_t>(i));
        // The distributor's share is raised to the item's minimum, so the widths can add up to
        // more than the content width when the minimums need it.
        widths[i] = std::max(item.AutoWidth, item.MinWidth);
    }
}

} // namespace

int ColumnHeaderMinWidth(const TuiGridColumnWidthRequest& column, bool isFirst, int levelIndentsWidth) {
    if (column.Fixed) {
        return StoredHeaderWidth(column, isFirst, levelIndentsWidth);
    }
    return WidenedByIndents(column.MinWidth, isFirst, levelIndentsWidth);
}

std::vector<int> ColumnHeaderWidths(std::span<const TuiGridColumnWidthRequest> columns, int levelIndentsWidth,
                                    int autoWidthContentWidth) {
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        widths.push_back(StoredHeaderWidth(columns[i], i == 0, levelIndentsWidth));
    }
    // A negative content width means the columns do not fill the content, and with no columns
    // there is nothing to share.
    if (autoWidthContentWidth < 0 || columns.empty()) {
        return widths;
    }
    // The distributor sums the widths in 32 bits: each share of that range is enough for any proportion on screen.
    const int widthLimit = std::numeric_limits<int>::max() / static_cast<int>(columns.size() + 1);
    TuiAutoWidthObject distributor(static_cast<int32_t>(columns.size()));
    distributor.SetAvailableWidth(autoWidthContentWidth);
    for (size_t i = 0; i < columns.size(); ++i) {
        TuiAutoWidthItem& item = distributor.AppendItem();
        item.Width = std::min(widths[i], widthLimit);
        item.MinWidth = std::min(ColumnHeaderMinWidth(columns[i], i == 0, levelIndentsWidth), widthLimit);
        item.Fixed = columns[i].Fixed;
    }
    ShareOutWidths(distributor, widths);
    return widths;
}

std::vector<int> ColumnHeaderWidthsAfterSizing(std::span<const int> shownWidths, std::span<const int> minWidths,
                                               const std::vector<bool>& kept, size_t sized, int width,
                                               int contentWidth) {
    std::vector<int> widths(shownWidths.begin(), shownWidths.end());
    // An out-of-range sized index returns the shown widths unchanged.
    if (sized >= widths.size()) {
        return widths;
    }
    // The sized header takes the asked width, bounded below by its minimum and above by
    // ColumnHeaderMaxWidth for these widths and the content width.
    widths[sized] = std::clamp(width, minWidths[sized], ColumnHeaderMaxWidth(sized, widths, minWidths, contentWidth));
    std::vector<size_t> sharing;
    int64_t keptWidth = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        // Columns past the end of kept count as not kept, so they share.
        if (i == sized || (i < kept.size() && kept[i])) {
            keptWidth += widths[i];
        } else {
            sharing.push_back(i);
        }
    }
    TuiAutoWidthObject distributor(static_cast<int32_t>(sharing.size()));
    // The sharers divide whatever the content has left after the sized and kept widths, never less
    // than 0; for example, content 600 with 250 kept leaves 350, and each sharer gets at least its
    // minimum.
    distributor.SetAvailableWidth(static_cast<int>(std::max<int64_t>(contentWidth - keptWidth, 0)));
    std::vector<int> shares;
    for (const size_t i : sharing) {
        TuiAutoWidthItem& item = distributor.AppendItem();
        item.Width = widths[i];
        item.MinWidth = minWidths[i];
        shares.push_back(widths[i]);
    }
    // shares starts as the current widths, which are also the distributor's item widths, and is
    // overwritten in sharing order.
    ShareOutWidths(distributor, shares);
    for (size_t k = 0; k < sharing.size(); ++k) {
        widths[sharing[k]] = shares[k];
    }
    return widths;
}

int ColumnsDataWidth(std::span<const int> headerWidths, int autoWidthContentWidth) {
    const int sum = TableDataWidth(headerWidths);
    // A zero sum under auto width still spans the content width; otherwise the sum is used.
    return sum == 0 && autoWidthContentWidth > 0 ? autoWidthContentWidth : sum;
}

} // namespace ui
