/*
 * Holds a row's group footers, innermost first, measuring each one as it is made. Calculate then
 * stacks them downward under the row, while Offset, hit testing and best fit pass through to each
 * footer in order.
 */
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"

#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

TuiGridRowFootersViewInfo::TuiGridRowFootersViewInfo(TuiGridTableViewInfo& tableViewInfo, int32_t rowIndex,
                                                     std::span<const TuiGridRowFooterLevel> levels) {
    for (const TuiGridRowFooterLevel& level : levels) {
        auto footer = tableViewInfo.CreateRowFooterViewInfo(rowIndex, level);
        // The total height is summed during construction, so Height is known before any layout.
        FHeight += footer->CalculateFooterHeight();
        FFooters.push_back(std::move(footer));
    }
}

TuiGridRowFootersViewInfo::~TuiGridRowFootersViewInfo() = default;

void TuiGridRowFootersViewInfo::Calculate(int32_t rowLeft, int32_t top, int32_t rowRight) {
    for (const auto& footer : FFooters) {
        footer->CalculateFooter(rowLeft, top, rowRight);
        // Each footer starts at the bottom of the one above it.
        top += footer->Height();
    }
}

void TuiGridRowFootersViewInfo::Offset(int32_t dx, int32_t dy) {
    for (const auto& footer : FFooters) {
        footer->Offset(dx, dy);
    }
}

int32_t TuiGridRowFootersViewInfo::IndentBottom(int32_t indentIndex, int32_t rowBottom) const {
    for (const auto& footer : FFooters) {
        // Footers are checked innermost first. For example, with footers of indent counts 2 and 1,
        // indent 1 ends at the top of the second footer; indent 2 also ends at the first footer's
        // top.
        if (footer->IndentCount() <= indentIndex) {
            return footer->Bounds().Top;
        }
    }
    return rowBottom;
}

int32_t TuiGridRowFootersViewInfo::BestFitWidth(const TuiGridColumn& column) const {
    int32_t width = 0;
    for (const auto& footer : FFooters) {
        width = std::max(width, footer->BestFitWidth(column));
    }
    return width;
}

TuiCustomGridHitTest* TuiGridRowFootersViewInfo::HitTestAt(vcl::TPoint point) const {
    for (const auto& footer : FFooters) {
        // The first footer in order that reports a hit wins; points outside all footers give null.
        if (TuiCustomGridHitTest* hitTest = footer->HitTestAt(point)) {
            return hitTest;
        }
    }
    return nullptr;
}

} // namespace ui
