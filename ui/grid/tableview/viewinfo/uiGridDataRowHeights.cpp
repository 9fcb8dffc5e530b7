/*
 * Measures the height of each data row and of its preview. The height is kept in the row's item of
 * the view's view info cache, so each is measured once until the item is reset; with no cache or
 * item, it is measured on every call. A row is as tall as its tallest cell across the visible
 * columns' editors, plus a horizontal grid line, and never lower than the common data row height
 * unless a cell height handler is assigned. Each measure applies the record's style to the
 * column's shared editor and fills the editor's shared view data, so it runs through the same
 * editor objects the cells use.
 */
#include "ui/grid/tableview/viewinfo/uiGridDataRowHeights.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/editors/framework/view/uiEditViewData.h"
#include "ui/editors/text/textedit/uiTextEditViewData.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnCellEditor.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfoCache.h"

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// The editors that break their text into rows.
constexpr uint32_t MeasuresRowsCapability = 2;
// A measured height keeps a pixel above and below the editor.
constexpr int32_t MeasuredCellMargins = 2;
// Lines of a preview without AutoHeight keep 2 pixels above and below.
constexpr int32_t PreviewTextMargins = 4;
// A cell height handler's answer is kept within this, far beyond any screen, so that a row's heights add up
// without wrapping.
constexpr int32_t MaxHandledCellHeight = 0x7FFF;

} // namespace

// slot names the item's value member and its flag, so rows and previews share this code. A
// measured 0 is also stored and flagged, so it is not measured again.
template <class TMeasure>
int32_t TuiGridDataRowHeights::CachedHeight(int32_t rowIndex, TCachedHeightSlot slot, TMeasure measure) {
    auto* cache = static_cast<TuiGridTableViewInfoCache*>(FViewInfo.TableView().ViewInfoCache());
    TuiGridTableViewInfoCacheItem* item = cache ? cache->RowItem(rowIndex) : nullptr;
    if (item == nullptr) {
        return measure();
    }
    if (!(item->*slot.Assigned)) {
        item->*slot.Height = measure();
        item->*slot.Assigned = true;
    }
    return item->*slot.Height;
}

int32_t TuiGridDataRowHeights::RowHeight(int32_t rowIndex) {
    // The row height and the preview height have their own value and flag in the same item, so one
    // may be cached while the other is not.
    const TCachedHeightSlot slot{&TuiGridTableViewInfoCacheItem::Height,
                                 &TuiGridTableViewInfoCacheItem::IsHeightAssigned};
    return CachedHeight(rowIndex, slot, [&] { return MeasureRow(rowIndex); });
}

int32_t TuiGridDataRowHeights::MeasureRow(int32_t rowIndex) {
    TuiGridTableView& view = FViewInfo.TableView();
    TuiCustomGridRecord* record = view.ViewData().GetRecordAt(rowIndex);
    // The handler is handed each cell as the row will make it, before the row is laid out.
    std::unique_ptr<TuiGridDataRowViewInfo> row;
    // The handler's rows are made only for it and are never laid out; without a handler no row or
    // cell is built.
    if (view.HasGetCellHeight()) {
        row = std::make_unique<TuiGridDataRowViewInfo>(FViewInfo.RowsViewInfo(), rowIndex);
    }
    int32_t tallest = 0;
    for (int32_t i = 0; i < FViewInfo.CellEditorCount(); ++i) {
        int32_t height = MeasureCell(i, record);
        if (row) {
            TuiGridColumnCellEditor& editor = FViewInfo.CellEditor(i);
            // A cell made on the stack for each column and freed after the handler returns; only
            // the last editor's cell is marked as the last column.
            TuiGridDataCellViewInfo cell(*row, editor, i + 1 == FViewInfo.CellEditorCount());
            view.DoGetCellHeight(record, &editor.Column(), &cell, height);
            // The handler's answer replaces the measure: for example -5 becomes 0, and 100000
            // becomes 0x7FFF.
            height = std::clamp(height, 0, MaxHandledCellHeight);
        }
        tallest = std::max(tallest, height);
    }
    // Example: a tallest cell of 18 with horizontal grid lines gives 18 + GridLineWidth. Without a
    // handler that is raised to DataRowHeight if lower. With no visible column, tallest stays 0.
    const int32_t gridLine = GridLinesHaveHorizontal(FViewInfo.GridLines()) ? TuiGridTableViewInfo::GridLineWidth : 0;
    // A handler may lower a row below the common height, but rows keep a pixel as their counts divide by heights.
    return std::max(tallest + gridLine, row ? 1 : FViewInfo.DataRowHeight());
}

// The style must be applied before the measure, since the editor's view data reads the colours and
// font that ApplyCellStyle sets.
int32_t TuiGridDataRowHeights::MeasureCell(int32_t visibleIndex, TuiCustomGridRecord* record) {
    TuiGridColumnCellEditor& editor = FViewInfo.CellEditor(visibleIndex);
    TuiDrawParams params;
    FViewInfo.TableView().Styles().GetDataCellParams(record, &editor.Column(), params);
    editor.ApplyCellStyle(params.Color, params.TextColor, params.Font, editor.Column().ShowButtons(false));
    const int32_t maxLineCount = FViewInfo.TableView().OptionsView().CellTextMaxLineCount();
    const int32_t height = MeasureEditor(editor, record, FViewInfo.CellContentWidth(visibleIndex), maxLineCount);
    // 0 means the editor could not measure (it does not break text into rows, the width is under
    // 1, or the text measured empty): the editor's default height for the style's font is used.
    return height == 0 ? editor.DefaultCellHeight(FViewInfo.MeasuringCanvas(), params.Font) : height;
}

int32_t TuiGridDataRowHeights::PreviewHeight(int32_t rowIndex) {
    const TCachedHeightSlot slot{&TuiGridTableViewInfoCacheItem::PreviewHeight,
                                 &TuiGridTableViewInfoCacheItem::IsPreviewHeightAssigned};
    return CachedHeight(rowIndex, slot,
                        [&] { return MeasurePreview(FViewInfo.TableView().ViewData().GetRecordAt(rowIndex)); });
}

// Measured for each row only through PreviewHeight, and 0 while the view has no preview editor.
int32_t TuiGridDataRowHeights::MeasurePreview(TuiCustomGridRecord* record) {
    TuiGridColumnCellEditor* editor = FViewInfo.PreviewEditor();
    if (editor == nullptr) {
        return 0;
    }
    const TuiGridPreview& preview = FViewInfo.TableView().Preview();
    TuiDrawParams params;
    FViewInfo.TableView().Styles().GetPreviewParams(record, &editor->Column(), params);
    editor->ApplyCellStyle(params.Color, params.TextColor, params.Font, false);
    int32_t height = 0;
    if (preview.AutoHeight()) {
        // The text keeps the preview's indents from the content edges; the measure adds back the pixel of each
        // that an ordinary cell keeps too.
        const int32_t width = FViewInfo.PreviewContentWidth() - std::max(preview.LeftIndent() - 1, 0) -
                              std::max(preview.RightIndent() - 1, 0);
        height = MeasureEditor(*editor, record, width, preview.MaxLineCount());
    } else if (preview.MaxLineCount() > 0) {
        // Example: 3 lines of a font whose "Qq" is 16 high give 3 * 16 + 4 = 52. Without
        // AutoHeight and with no line count, the height stays 0.
        height = preview.MaxLineCount() * FViewInfo.MeasureText(u"Qq", params.Font).cy + PreviewTextMargins;
    }
    // A preview of height 0 takes no grid line either, so it takes no room in the row.
    const bool gridLine = height != 0 && GridLinesHaveHorizontal(FViewInfo.GridLines());
    return gridLine ? height + TuiGridTableViewInfo::GridLineWidth : height;
}

// The editor's view data stays set to this record and to wrapping after the measure; the next cell
// or the cell's own fill must set it again.
int32_t TuiGridDataRowHeights::MeasureEditor(TuiGridColumnCellEditor& editor, TuiCustomGridRecord* record,
                                             int32_t width, int32_t maxLineCount) {
    if ((editor.Properties().GetCapabilities() & MeasuresRowsCapability) == 0 || width < 1) {
        return 0;
    }
    TuiCustomEditViewData& viewData = editor.ViewData();
    viewData.Data = record;
    // The measure ignores the margins an in-place editor would keep, so a cell and its editor
    // measure alike.
    viewData.InplaceContentOffsets = {};
    if (auto* textViewData = dynamic_cast<TuiCustomTextEditViewData*>(&viewData)) {
        textViewData->WrapsText = true;
        textViewData->MaxLineCount = maxLineCount;
    }
    const vcl::TSize size =
        viewData.GetEditSize(FViewInfo.MeasuringCanvas(), editor.CellDisplayValue(record), {-1, maxLineCount, width});
    // 0 is passed on as 0 so that callers fall back to their own height; any other height gains a
    // pixel above and below.
    return size.cy == 0 ? 0 : size.cy + MeasuredCellMargins;
}

} // namespace ui
