/*
 * Builds the view's footer band in passes. CalculateHeight resets the band, picks the summary
 * items to show, makes one cell view info per item and measures the height. Calculate then places
 * the band and each cell under the column headers, and Offset shifts all of it without measuring
 * again. Hit tests and painting read the cells and header rectangles kept from these passes, so
 * Calculate must follow CalculateHeight.
 */
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Only the height of this sample is used, as the line height of a font.
constexpr char16_t FooterMeasuredText[] = u"Qq";
// Added to the text height, on top of the cell frame on both sides.
constexpr int32_t FooterTextMargins = 4;

} // namespace

TuiGridFooterViewInfo::TuiGridFooterViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridViewCellViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo) {}

TuiGridFooterViewInfo::~TuiGridFooterViewInfo() = default;

bool TuiGridFooterViewInfo::Visible() const {
    return FTableViewInfo.TableView().OptionsView().Footer();
}

void TuiGridFooterViewInfo::Clear() {
    // Clearing the cells destroys their view infos; the band then has empty bounds and zero
    // measures until it is measured again.
    FCells.clear();
    FColumns.clear();
    FColumnHeaders.clear();
    CalculateInRect({});
    FRowCount = 0;
    FMeasures = {};
}

int32_t TuiGridFooterViewInfo::CalculateHeight(std::span<TuiGridColumn* const> visibleColumns,
                                               std::span<const int32_t> headerWidths) {
    Clear();
    // The columns are kept even when the footer is hidden; cell column indexes and hit tests index
    // into this list.
    FColumns.assign(visibleColumns.begin(), visibleColumns.end());
    if (!Visible()) {
        return 0;
    }
    // The cells must exist before the measures, because the row count and the item height are
    // taken from them.
    ChooseCells(visibleColumns);
    const TuiCustomLookAndFeelPainter& painter = *FTableViewInfo.GridView().LookAndFeelPainter();
    FMeasures.FrameWidth = painter.FooterFrameWidth();
    // Without a separator the strip is zero pixels high, and SeparatorBounds is then empty.
    FMeasures.SeparatorWidth = HasSeparator() ? painter.FooterSeparatorWidth() : 0;
    FMeasures.CellSpacing = painter.FooterCellSpacing();
    FRowCount = FooterRowCount(CellColumns());
    // Wrapping is allowed only with FooterAutoHeight and a single row of cells, and it must be
    // decided before the item height is measured.
    FMultiLineCells = FTableViewInfo.TableView().OptionsView().FooterAutoHeight() && FRowCount == 1;
    // Example: a 13 pixel line, the 4 pixel margins and a 1 pixel cell frame give 19; with 2 pixel
    // spacing the item height is 23.
    FMeasures.ItemHeight = MeasureItemHeight(headerWidths) + 2 * FMeasures.CellSpacing;
    return FooterBandHeight(FMeasures, FRowCount);
}

std::vector<int> TuiGridFooterViewInfo::CellColumns() const {
    std::vector<int> columns;
    columns.reserve(FCells.size());
    for (const TuiGridFooterCell& cell : FCells) {
        columns.push_back(cell.ColumnIndex);
    }
    return columns;
}

TuiDataSummaryItems& TuiGridFooterViewInfo::SummaryItemsSource() const {
    return FTableViewInfo.TableView().DataController().Summary().FooterSummaryItems();
}

bool TuiGridFooterViewInfo::MultipleSummaries() const {
    return FTableViewInfo.TableView().OptionsView().FooterMultiSummaries();
}

rtl::UnicodeString TuiGridFooterViewInfo::SummaryText(int32_t itemIndex) const {
    return FTableViewInfo.TableView().DataController().Summary().GetFooterSummaryText(itemIndex);
}

void TuiGridFooterViewInfo::GetBandParams(TuiDrawParams& params) const {
    FTableViewInfo.TableView().Styles().GetFooterParams(StyleRow(), nullptr, StyleGroupLevel(), nullptr, params);
}

TuiCustomGridCellPainterClass TuiGridFooterViewInfo::GetPainterClass() const {
    return FTableViewInfo.FooterPainterClass();
}

std::unique_ptr<TuiGridFooterCellViewInfo>
TuiGridFooterViewInfo::CreateCell(TuiGridColumn& column, TuiDataSummaryItem* summaryItem, rtl::UnicodeString text) {
    return std::make_unique<TuiGridFooterCellViewInfo>(*this, column, summaryItem, std::move(text));
}

void TuiGridFooterViewInfo::ChooseCells(std::span<TuiGridColumn* const> visibleColumns) {
    TuiDataSummaryItems& items = SummaryItemsSource();
    std::vector<int> itemColumns;
    // Each item maps to the index of its visible column, or to -1 when it is not a table item with
    // a column, is not in the footer position, or its column is hidden; ChooseFooterItems then
    // picks the indexes of the items to show from this list.
    for (int32_t i = 0; i < items.Count(); ++i) {
        TuiDataSummaryItem& item = items.GetItem(i);
        const auto* tableItem = dynamic_cast<const TuiGridTableSummaryItem*>(&item);
        const TuiGridColumn* column = tableItem ? tableItem->Column() : nullptr;
        const auto found = std::find(visibleColumns.begin(), visibleColumns.end(), column);
        const bool shown = column && item.Position() == spFooter && found != visibleColumns.end();
        itemColumns.push_back(shown ? static_cast<int>(found - visibleColumns.begin()) : -1);
    }
    for (const int index : ChooseFooterItems(itemColumns, MultipleSummaries())) {
        TuiGridFooterCell cell;
        cell.SummaryItem = &items.GetItem(index);
        cell.ColumnIndex = itemColumns[static_cast<size_t>(index)];
        cell.Column = visibleColumns[static_cast<size_t>(cell.ColumnIndex)];
        ProduceText(cell, index);
        // The factory is virtual, so a descendant footer can make its own kind of cell; the cell
        // receives a copy of the text.
        cell.ViewInfo = CreateCell(*cell.Column, cell.SummaryItem, cell.Text);
        FCells.push_back(std::move(cell));
    }
}

void TuiGridFooterViewInfo::ProduceText(TuiGridFooterCell& cell, int32_t itemIndex) const {
    try {
        cell.Text = SummaryText(itemIndex);
    } catch (...) {
        // A failing summary text is reported to the table view info, the cell's text stays as it
        // was, and building the footer goes on.
        FTableViewInfo.SummaryTextFailed(std::current_exception());
    }
}

// The tallest line of the cells' fonts, or of the band's font without cells, within the cell frame; with multi-line
// cells the tallest of their wrapped texts.
int32_t TuiGridFooterViewInfo::MeasureItemHeight(std::span<const int32_t> headerWidths) const {
    TuiDrawParams params;
    int32_t textHeight = 0;
    // With no cells, the band's own font sets the height, so an empty footer still keeps the
    // height of one line.
    if (FCells.empty()) {
        GetBandParams(params);
        textHeight = FTableViewInfo.MeasureText(FooterMeasuredText, params.Font).cy;
    }
    for (const TuiGridFooterCell& cell : FCells) {
        cell.ViewInfo->GetCellParams(params);
        textHeight = std::max(textHeight, FTableViewInfo.MeasureText(FooterMeasuredText, params.Font).cy);
        // Only cells whose column has a header width are wrapped.
        if (FMultiLineCells && static_cast<size_t>(cell.ColumnIndex) < headerWidths.size()) {
            const int32_t headerWidth = headerWidths[static_cast<size_t>(cell.ColumnIndex)];
            textHeight = std::max(textHeight, WrappedTextHeight(cell, headerWidth, params.Font));
        }
    }
    const int32_t cellFrame = FTableViewInfo.GridView().LookAndFeelPainter()->FooterCellFrameWidth();
    return textHeight + FooterTextMargins + 2 * cellFrame;
}

// The cell lies within the band's frame at the band's ends and keeps its spacing on both sides.
int32_t TuiGridFooterViewInfo::WrappedTextHeight(const TuiGridFooterCell& cell, int32_t headerWidth,
                                                 vcl::TFont* font) const {
    if (cell.Text.empty()) {
        return 0;
    }
    const bool first = cell.ColumnIndex == 0;
    const bool last = static_cast<size_t>(cell.ColumnIndex) + 1 == FColumns.size();
    // Example: a 100 pixel header for the first of several columns, with a 1 pixel frame and 2
    // pixel spacing, leaves 100 - 1 - 4 = 95.
    const int32_t cellWidth = headerWidth - (first ? FMeasures.FrameWidth : 0) - (last ? FMeasures.FrameWidth : 0) -
                              2 * FMeasures.CellSpacing;
    const TuiCustomLookAndFeelPainter& painter = *FTableViewInfo.GridView().LookAndFeelPainter();
    // A negative width is raised to zero before the look is asked for the text rectangle.
    const vcl::TRect textArea = painter.FooterCellTextRect({0, 0, std::max(cellWidth, 0), 0});
    TuiCanvas& canvas = FTableViewInfo.MeasuringCanvas();
    // The measuring canvas's font is changed only between PushState and PopState.
    canvas.PushState();
    if (font) {
        canvas.SetFont(*font);
    }
    // The rectangle is at least 1 pixel wide so that word breaking has a width to work with;
    // MeasureTextRect sets its height from the text.
    vcl::TRect rect{0, 0, std::max(textArea.Width(), 1), 0};
    canvas.MeasureTextRect(cell.Text, rect, tfWordBreak);
    canvas.PopState();
    return rect.Height();
}

void TuiGridFooterViewInfo::Calculate(const vcl::TRect& bounds, std::span<const vcl::TRect> columnHeaders) {
    CalculateInRect(bounds);
    FColumnHeaders.assign(columnHeaders.begin(), columnHeaders.end());
    // The places follow the order of FCells, one per cell, in the same order CellColumns lists
    // them.
    const std::vector<vcl::TRect> places = PlaceFooterCells(bounds, FColumnHeaders, CellColumns(), FMeasures);
    for (size_t i = 0; i < FCells.size(); ++i) {
        FCells[i].Bounds = places[i];
        FCells[i].ViewInfo->CalculateInRect(places[i]);
    }
}

void TuiGridFooterViewInfo::Offset(int32_t dx, int32_t dy) {
    // Only moves what was already computed; nothing is measured or placed again.
    CalculateInRect(vcl::OffsetRect(Bounds(), dx, dy));
    for (vcl::TRect& header : FColumnHeaders) {
        header = vcl::OffsetRect(header, dx, dy);
    }
    for (TuiGridFooterCell& cell : FCells) {
        cell.Bounds = vcl::OffsetRect(cell.Bounds, dx, dy);
        cell.ViewInfo->CalculateInRect(cell.Bounds);
    }
}

int32_t TuiGridFooterViewInfo::BestFitWidth(const TuiGridColumn& column) const {
    int32_t width = 0;
    for (const TuiGridFooterCell& cell : FCells) {
        if (cell.Column == &column) {
            // Takes the widest of the column's cells plus spacing on both sides, and 0 when the
            // column has no cell.
            width = std::max(width, cell.ViewInfo->BestFitWidth() + 2 * FMeasures.CellSpacing);
        }
    }
    return width;
}

vcl::TRect TuiGridFooterViewInfo::SeparatorBounds() const {
    const vcl::TRect& bounds = Bounds();
    // Example: bounds with top 200 and bottom 230 and a 2 pixel separator give 200 to 202; the
    // bottom never goes past the band's bottom.
    return {bounds.Left, bounds.Top, bounds.Right, std::min(bounds.Bottom, bounds.Top + FMeasures.SeparatorWidth)};
}

vcl::TRect TuiGridFooterViewInfo::BordersBounds() const {
    const vcl::TRect& bounds = Bounds();
    // The rest of the band, below the separator.
    return {bounds.Left, SeparatorBounds().Bottom, bounds.Right, bounds.Bottom};
}

TuiCustomGridHitTest* TuiGridFooterViewInfo::HitTestAt(vcl::TPoint point) const {
    const vcl::TRect& bounds = Bounds();
    if (bounds.IsEmpty() || !bounds.Contains(point)) {
        return nullptr;
    }
    // Cells are tested first; a point between cells but over a column still counts as a hit on
    // that column's cell, with no summary item.
    for (const TuiGridFooterCell& cell : FCells) {
        if (cell.Bounds.Contains(point)) {
            return &CellHitTest(point, cell.ColumnIndex, cell.SummaryItem);
        }
    }
    if (const int column = FooterColumnAt(bounds, FColumnHeaders, FMeasures, point); column >= 0) {
        return &CellHitTest(point, column, nullptr);
    }
    // Anywhere else in the band, the hit test is the band's own.
    TuiGridFooterHitTest& hitTest = BandHitTest(point);
    hitTest.SetGridView(&FTableViewInfo.GridView());
    return &hitTest;
}

TuiGridFooterHitTest& TuiGridFooterViewInfo::BandHitTest(vcl::TPoint point) const {
    return TuiCustomGridHitTest::Instance<TuiGridFooterHitTest>(point);
}

TuiGridFooterCellHitTest& TuiGridFooterViewInfo::CellHitTestInstance(vcl::TPoint point) const {
    return TuiCustomGridHitTest::Instance<TuiGridFooterCellHitTest>(point);
}

TuiCustomGridHitTest& TuiGridFooterViewInfo::CellHitTest(vcl::TPoint point, int32_t columnIndex,
                                                         TuiDataSummaryItem* item) const {
    TuiGridFooterCellHitTest& hitTest = CellHitTestInstance(point);
    // No view info is set; the column and the summary item tell which cell was hit.
    hitTest.SetViewInfo(nullptr);
    hitTest.SetGridView(&FTableViewInfo.GridView());
    // at throws std::out_of_range for a column index outside the kept columns.
    hitTest.SetColumn(FColumns.at(static_cast<size_t>(columnIndex)));
    hitTest.SetColumnContainerKind(ckFooter);
    hitTest.SetSummaryItem(item);
    return hitTest;
}

} // namespace ui
