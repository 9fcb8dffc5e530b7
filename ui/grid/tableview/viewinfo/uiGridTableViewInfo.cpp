/*
 * Lays out a table view and keeps that layout in step with scrolling, sizing and item removal.
 * PrepareLayout collects the visible columns, builds one cell editor per column, and works out
 * column widths, the header, data row and group row heights and an estimate of every record's
 * height. Calculate then measures the records that fill the rows area from the top record, places
 * all bands with PlaceTableView and hands each part (group-by box, filter bar, indicator, special
 * rows, header, footer, rows, master row details) its bounds. Scrolling moves the existing
 * placement instead of laying out anew. Hit tests check the overlapping parts first, then the
 * placed spot under the point.
 */
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/layout/uiGridColumnWidths.h"
#include "ui/grid/tableview/layout/uiGridLevelIndents.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnCellEditor.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowHeights.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/forms/Screen.h"
#include "vcl/system/ExceptionHook.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Text measured for a line's height where no editor gives one: in group rows, and in data rows
// when no column is visible.
constexpr char16_t MeasuredText[] = u"Qq";
// Without columns a row is as high as a line of the content font and its margins.
constexpr int32_t RowTextMargins = 4;

// A column the user may not size keeps its width when the others share the content.
TuiGridColumnWidthRequest ColumnWidthRequestOf(TuiGridColumn& column) {
    // The request carries the column's width and minimum width; the third member is true when the
    // user may not size the column.
    return {column.Width(), column.MinWidth(), !column.Options().HorzSizing()};
}

// Moves a placed row and each of its cell rectangles by dx horizontally, leaving their vertical
// positions unchanged.
void OffsetRowPlacementSideways(TuiGridRowPlacement& row, int32_t dx) {
    row.Bounds = vcl::OffsetRect(row.Bounds, dx, 0);
    for (vcl::TRect& cell : row.Cells) {
        cell = vcl::OffsetRect(cell, dx, 0);
    }
}

} // namespace

// Only the master row details are created here; the header, indicator, group-by box, footer and
// rows view info are created on first access.
TuiGridTableViewInfo::TuiGridTableViewInfo(TuiGridTableView& gridView)
    : TuiCustomGridTableViewInfo(gridView), FMasterRowDetails(std::make_unique<TuiGridMasterRowDetails>(*this)) {}

TuiGridTableViewInfo::~TuiGridTableViewInfo() = default;

TuiGridTableView& TuiGridTableViewInfo::TableView() const {
    return static_cast<TuiGridTableView&>(GridView());
}

// The controller's top record can lie past the laid-out records; ClampedTopRecordIndex bounds it
// before the layout uses it.
int32_t TuiGridTableViewInfo::TopRecordIndex() const {
    return TableView().Controller().TopRecordIndex();
}

int32_t TuiGridTableViewInfo::LeftPos() const {
    return TableView().Controller().LeftPos();
}

const TuiCustomGridTableItem* TuiGridTableViewInfo::FocusedColumn() const {
    return TableView().Controller().FocusedItem();
}

const TuiGridColumn* TuiGridTableViewInfo::PressedColumn() const {
    return TableView().Controller().PressedColumn();
}

// The canvas state is pushed and popped so the font set for measuring does not stay on the shared
// measuring canvas; with a null font the canvas's current font is measured.
vcl::TSize TuiGridTableViewInfo::MeasureText(rtl::UnicodeStringView text, const vcl::TFont* font) const {
    TuiCanvas& canvas = MeasuringCanvas();
    canvas.PushState();
    if (font) {
        canvas.SetFont(*font);
    }
    const vcl::TSize size = canvas.MeasureText(text);
    canvas.PopState();
    return size;
}

// Created through CreateHeaderViewInfo on first use, even from a const caller. ClearLayout only
// empties the header's items, so the same object lives as long as this view info.
TuiGridHeaderViewInfo& TuiGridTableViewInfo::Header() const {
    if (!FHeader) {
        FHeader = const_cast<TuiGridTableViewInfo*>(this)->CreateHeaderViewInfo();
    }
    return *FHeader;
}

std::unique_ptr<TuiGridHeaderViewInfo> TuiGridTableViewInfo::CreateHeaderViewInfo() {
    return std::make_unique<TuiGridHeaderViewInfo>(*this);
}

TuiGridIndicatorViewInfo& TuiGridTableViewInfo::Indicator() const {
    if (!FIndicator) {
        FIndicator = const_cast<TuiGridTableViewInfo*>(this)->CreateIndicatorViewInfo();
    }
    return *FIndicator;
}

std::unique_ptr<TuiGridIndicatorViewInfo> TuiGridTableViewInfo::CreateIndicatorViewInfo() {
    return std::make_unique<TuiGridIndicatorViewInfo>(*this);
}

TuiGridGroupByBoxViewInfo& TuiGridTableViewInfo::GroupByBox() const {
    if (!FGroupByBox) {
        FGroupByBox = const_cast<TuiGridTableViewInfo*>(this)->CreateGroupByBoxViewInfo();
    }
    return *FGroupByBox;
}

std::unique_ptr<TuiGridGroupByBoxViewInfo> TuiGridTableViewInfo::CreateGroupByBoxViewInfo() {
    return std::make_unique<TuiGridGroupByBoxViewInfo>(*this);
}

std::unique_ptr<TuiGridFilterViewInfo> TuiGridTableViewInfo::CreateFilterViewInfo() {
    return std::make_unique<TuiGridFilterViewInfo>(*this);
}

TuiGridFooterViewInfo& TuiGridTableViewInfo::Footer() const {
    if (!FFooter) {
        FFooter = const_cast<TuiGridTableViewInfo*>(this)->CreateFooterViewInfo();
    }
    return *FFooter;
}

std::unique_ptr<TuiGridFooterViewInfo> TuiGridTableViewInfo::CreateFooterViewInfo() {
    return std::make_unique<TuiGridFooterViewInfo>(*this);
}

std::unique_ptr<TuiGridRowFooterViewInfo>
TuiGridTableViewInfo::CreateRowFooterViewInfo(int32_t rowIndex, const TuiGridRowFooterLevel& level) {
    return std::make_unique<TuiGridRowFooterViewInfo>(*this, rowIndex, level);
}

// The footer band is painted by the cell painter function instantiated for TuiGridFooterPainter.
TuiCustomGridCellPainterClass TuiGridTableViewInfo::FooterPainterClass() const {
    return &CellPainterOf<TuiGridFooterPainter>;
}

int32_t TuiGridTableViewInfo::ColumnHeaderCount() const {
    return Header().ItemCount();
}

TuiGridColumnHeaderViewInfo& TuiGridTableViewInfo::ColumnHeaders(int32_t index) const {
    return Header().Items(index);
}

// at() throws std::out_of_range for an index outside the editors built in the last PrepareLayout,
// which match the visible columns in order.
TuiGridColumnCellEditor& TuiGridTableViewInfo::CellEditor(int32_t visibleIndex) const {
    return *FCellEditors.at(static_cast<size_t>(visibleIndex));
}

TuiGridRowsViewInfo& TuiGridTableViewInfo::RowsViewInfo() const {
    if (!FRowsViewInfo) {
        FRowsViewInfo = const_cast<TuiGridTableViewInfo*>(this)->CreateRowsViewInfo();
    }
    return *FRowsViewInfo;
}

bool TuiGridTableViewInfo::IsRecordsAreaEmpty() const {
    return RowsViewInfo().IsEmpty();
}

std::unique_ptr<TuiGridRowsViewInfo> TuiGridTableViewInfo::CreateRowsViewInfo() {
    return std::make_unique<TuiGridRowsViewInfo>(*this);
}

int32_t TuiGridTableViewInfo::RowCount() const {
    return RowsViewInfo().Count();
}

TuiCustomGridRowViewInfo& TuiGridTableViewInfo::Rows(int32_t position) const {
    return RowsViewInfo().Rows(position);
}

// Returns null when no laid-out row shows the record, so callers such as GetHitTest must check the
// result.
TuiCustomGridRowViewInfo* TuiGridTableViewInfo::RowOfRecord(int32_t rowIndex) const {
    return RowsViewInfo().RowOfRecord(rowIndex);
}

// Totals the laid-out column widths; with column auto width on, the content width right of the
// indicator takes part in the total.
int32_t TuiGridTableViewInfo::DataWidth() const {
    return ColumnsDataWidth(FColumnWidths, AutoWidthContentWidth());
}

// The client width minus the indicator width. For example, a client 500 wide with a 12-wide
// indicator gives 488.
int32_t TuiGridTableViewInfo::AutoWidthContentWidth() const {
    return AutoWidthContentWidth(TableView(), ClientBounds().Width() - Indicator().Width());
}

// -1 marks that column auto width is off. When it is on, a negative width (indicator wider than
// the client) becomes 0.
int32_t TuiGridTableViewInfo::AutoWidthContentWidth(TuiGridTableView& view, int32_t contentWidth) {
    return view.OptionsView().ColumnAutoWidth() ? std::max(contentWidth, 0) : -1;
}

// Requests are built in column order, so the returned header widths line up with columns.
// levelIndentsWidth goes along so the first header can hold the group indents.
std::vector<int32_t> TuiGridTableViewInfo::ColumnWidthsOf(std::span<TuiGridColumn* const> columns,
                                                          int32_t levelIndentsWidth, int32_t autoWidthContentWidth) {
    std::vector<TuiGridColumnWidthRequest> requests;
    requests.reserve(columns.size());
    for (TuiGridColumn* column : columns) {
        requests.push_back(ColumnWidthRequestOf(*column));
    }
    return ColumnHeaderWidths(requests, levelIndentsWidth, autoWidthContentWidth);
}

// No limit applies without column auto width or for an index beyond the laid-out widths. Otherwise
// the bound keeps the other headers at no less than their minimum widths within the content width.
int32_t TuiGridTableViewInfo::MaxColumnHeaderWidth(int32_t visibleIndex) const {
    const int32_t contentWidth = AutoWidthContentWidth();
    const auto index = static_cast<size_t>(visibleIndex);
    if (contentWidth < 0 || index >= FColumnWidths.size()) {
        return std::numeric_limits<int32_t>::max();
    }
    return ColumnHeaderMaxWidth(index, FColumnWidths, ColumnHeaderMinWidths(), contentWidth);
}

std::vector<int32_t> TuiGridTableViewInfo::ColumnHeaderMinWidths() const {
    std::vector<int32_t> minWidths;
    const int32_t levelIndentsWidth = LevelIndentsWidth();
    for (size_t i = 0; i < FVisibleColumns.size(); ++i) {
        // Only the first column is passed as first, so only its minimum takes in the level
        // indents.
        minWidths.push_back(ColumnHeaderMinWidth(ColumnWidthRequestOf(*FVisibleColumns[i]), i == 0, levelIndentsWidth));
    }
    return minWidths;
}

// Sizes one header and spreads the change over the others, leaving alone columns that keep their
// width while sizing. When auto width is off, the -1 content width becomes 0. The new widths are
// written back to the columns through StoreColumnWidths.
void TuiGridTableViewInfo::SizeSharedColumnHeader(int32_t visibleIndex, int32_t width) {
    const int32_t contentWidth = std::max(AutoWidthContentWidth(), 0);
    std::vector<bool> kept;
    for (TuiGridColumn* column : FVisibleColumns) {
        kept.push_back(column->KeepsWidthWhileSizing());
    }
    StoreColumnWidths(ColumnHeaderWidthsAfterSizing(FColumnWidths, ColumnHeaderMinWidths(), kept,
                                                    static_cast<size_t>(visibleIndex), width, contentWidth));
}

void TuiGridTableViewInfo::StoreColumnWidths(std::span<const int32_t> headerWidths) {
    // Setting a width lays the view out again, which changes what this layout holds.
    const std::vector<TuiGridColumn*> columns = FVisibleColumns;
    // Copied as well, since headerWidths may refer to the layout's own widths.
    const std::vector<int32_t> widths(headerWidths.begin(), headerWidths.end());
    const int32_t levelIndentsWidth = LevelIndentsWidth();
    TuiGridTableView& view = TableView();
    // BeginUpdate holds back the layout that each SetWidth would start until all widths are set.
    // The catch block makes sure EndUpdate also runs when a SetWidth throws.
    view.BeginUpdate();
    try {
        for (size_t i = 0; i < columns.size() && i < widths.size(); ++i) {
            // Header widths convert back to column widths; only the first column's conversion
            // takes the level indents into account. The loop stops at the shorter of the two
            // lists.
            columns[i]->SetWidth(ColumnHeaderRealWidth(widths[i], i == 0, levelIndentsWidth));
        }
    } catch (...) {
        view.EndUpdate();
        throw;
    }
    view.EndUpdate();
}

void TuiGridTableViewInfo::CalculateColumnWidths() {
    // Must follow the refresh of FVisibleColumns, because the widths are indexed like those
    // columns.
    FColumnWidths = ColumnWidthsOf(FVisibleColumns, LevelIndentsWidth(), AutoWidthContentWidth());
}

int32_t TuiGridTableViewInfo::ExpandButtonSize() const {
    return GridView().LookAndFeelPainter()->ExpandBoxSize();
}

int32_t TuiGridTableViewInfo::LevelCount() const {
    const int32_t groupingCount = GridView().DataController().Groups().GroupingFieldCount();
    // The level count comes from the grouping field count, the group row style and whether the
    // view is a master.
    return TableLevelCount(groupingCount, HasOffice11GroupRows(), TableView().IsMaster());
}

bool TuiGridTableViewInfo::HasOffice11GroupRows() const {
    return TableView().OptionsView().GroupRowStyle() == grsOffice11;
}

bool TuiGridTableViewInfo::ClosesGroup(int32_t rowIndex, int32_t level) const {
    const TuiCustomDataController& controller = GridView().DataController();
    // A row closes its group at level when no row follows it, or when the next row's level is at
    // or above that level. For levels 0,1,1,0, row 2 closes levels 0 and 1, while row 1 closes
    // only level 1.
    return rowIndex + 1 >= controller.GetRowCount() || controller.GetRowInfo(rowIndex + 1).Level <= level;
}

int32_t TuiGridTableViewInfo::FootersBestFitWidth(const TuiGridColumn& column) const {
    int32_t width = Footer().BestFitWidth(column);
    // Takes the widest of the view footer and the group footers of each laid-out row; a row
    // without footers adds 0.
    for (int32_t position = 0; position < RowCount(); ++position) {
        const TuiGridRowFootersViewInfo* footers = Rows(position).Footers();
        width = std::max(width, footers ? footers->BestFitWidth(column) : 0);
    }
    return width;
}

std::vector<TuiGridRowFooterLevel> TuiGridTableViewInfo::RowFooterLevels(int32_t rowIndex) const {
    const TuiGridGroupFootersMode mode = TableView().OptionsView().GroupFooters();
    const TuiCustomDataController& controller = GridView().DataController();
    const int32_t groupingCount = controller.Groups().GroupingFieldCount();
    // Footers are never shown when they are switched off or when nothing is grouped.
    if (mode == gfInvisible || groupingCount == 0) {
        return {};
    }
    const TuiRowInfo info = controller.GetRowInfo(rowIndex);
    // A collapsed group row stands in for its hidden rows, so it can carry their footers.
    const bool collapsedGroupRow = info.Level < groupingCount && !info.Expanded;
    // A level shows footers only if it is a grouping level and its grouping item is a column that
    // can show group footers.
    const auto showsFooters = [&](int level) {
        if (level < 0 || level >= groupingCount) {
            return false;
        }
        const int32_t itemIndex = controller.Groups().GroupingItemIndexOfLevel(level);
        TuiGridTableView& view = TableView();
        return itemIndex >= 0 && itemIndex < view.ItemCount() && view.Columns(itemIndex)->CanShowGroupFooters();
    };
    // In the Office11 style one grouping level takes no indent.
    const int32_t groupIndents = groupingCount - (HasOffice11GroupRows() ? 1 : 0);
    // The lambdas capture by reference. They are safe only because RowFooterLevels calls them
    // before this function returns.
    return ui::RowFooterLevels(
        info.Level, mode == gfAlwaysVisible, collapsedGroupRow, groupIndents,
        [&](int level) { return ClosesGroup(rowIndex, level); }, showsFooters);
}

int32_t TuiGridTableViewInfo::RowSeparatorWidth(int32_t rowIndex) const {
    const TuiCustomDataController& controller = GridView().DataController();
    const bool office11GroupRow =
        HasOffice11GroupRows() && controller.GetRowInfo(rowIndex).Level < controller.Groups().GroupingFieldCount();
    // Office11 group rows get no separator. A negative stored separator width counts as 0.
    return office11GroupRow ? 0 : std::max(TableView().OptionsView().RowSeparatorWidth(), 0);
}

vcl::TColor TuiGridTableViewInfo::RowSeparatorColor() const {
    const vcl::TColor color = TableView().OptionsView().RowSeparatorColor();
    // clDefault falls back to the look and feel's fixed grid line color.
    return color == vcl::clDefault ? GridView().LookAndFeelPainter()->FixedGridLineColor() : color;
}

bool TuiGridTableViewInfo::HasClosingLine(int32_t rowIndex) const {
    // With only vertical grid lines and no separator, the last row needs its own bottom line, or
    // nothing would close off the grid below it.
    return GridLines() == glVertical && RowSeparatorWidth(rowIndex) == 0 &&
           rowIndex + 1 == GridView().DataController().GetRowCount();
}

int32_t TuiGridTableViewInfo::RowBottomHeight(int32_t rowIndex) const {
    // The space below a row's content: its separator plus a closing line, if the row has one.
    return RowSeparatorWidth(rowIndex) + (HasClosingLine(rowIndex) ? GridLineWidth : 0);
}

// Cell auto height alone takes effect only while no DataRowHeight is stored.
bool TuiGridTableViewInfo::AutoDataRowHeight() const {
    const TuiGridTableOptionsView& options = TableView().OptionsView();
    // A cell height handler sets the heights even over a stored DataRowHeight.
    return TableView().HasGetCellHeight() || (options.CellAutoHeight() && options.DataRowHeight() == 0);
}

int32_t TuiGridTableViewInfo::CellContentWidth(int32_t visibleIndex) const {
    const int32_t realWidth = ColumnHeaderRealWidth(FColumnWidths.at(static_cast<size_t>(visibleIndex)),
                                                    visibleIndex == 0, LevelIndentsWidth());
    const bool isLast = visibleIndex + 1 == static_cast<int32_t>(FColumnWidths.size());
    // The last column's borders decide whether a right grid line takes space inside the cell.
    const int32_t rightLine = CellBordersForGridLines(isLast).Contains(bRight) ? GridLineWidth : 0;
    return std::max(realWidth - rightLine, 0);
}

int32_t TuiGridTableViewInfo::PreviewContentWidth() const {
    const int32_t rightLine = CellBordersForGridLines(true).Contains(bRight) ? GridLineWidth : 0;
    // The preview spans all columns after the indents, and it takes the last column's right
    // border.
    return std::max(DataWidth() - LevelIndentsWidth() - rightLine, 0);
}

int32_t TuiGridTableViewInfo::PreviewHeight(int32_t rowIndex) const {
    const auto row = static_cast<size_t>(rowIndex);
    // Gives 0 for an index out of range, and for any row while heights are not measured per row,
    // since FPreviewHeights is then empty.
    return rowIndex >= 0 && row < FPreviewHeights.size() ? FPreviewHeights[row] : 0;
}

TuiGridLines TuiGridTableViewInfo::GridLines() const {
    return TableView().OptionsView().GridLines();
}

vcl::TColor TuiGridTableViewInfo::GridLineColor() const {
    const vcl::TColor color = TableView().OptionsView().GridLineColor();
    return color == vcl::clDefault ? GridView().LookAndFeelPainter()->GridLineColor() : color;
}

TuiBorders TuiGridTableViewInfo::CellBordersForGridLines(bool isLastColumn) const {
    return ui::CellBordersForGridLines(GridLines(), isLastColumn);
}

std::vector<TuiGridColumn*> TuiGridTableViewInfo::VisibleColumnsOf(TuiGridTableView& view) {
    std::vector<TuiGridColumn*> columns;
    // A negative visible item count reserves nothing, and the loop then adds no column.
    columns.reserve(static_cast<size_t>(std::max(view.VisibleItemCount(), 0)));
    for (int32_t i = 0; i < view.VisibleItemCount(); ++i) {
        columns.push_back(view.VisibleColumns(i));
    }
    return columns;
}

void TuiGridTableViewInfo::PrepareLayout() {
    // Re-arms the summary error report, so each layout reports at most one error.
    FSummaryErrorCaught = false;
    // Read before ClearLayout, which empties the rest of the layout that was built from the
    // previous columns.
    FVisibleColumns = VisibleColumnsOf(TableView());
    ClearLayout();
    // Editors come before the heights because the data row height is measured from each editor's
    // default cell height.
    CreateCellEditors();
    // Captions wrapped to their headers' widths give the header its height.
    CalculateColumnWidths();
    Header().CreateItems(FVisibleColumns);
    // Needs the header items created on the line above to measure the header height. It sets
    // FDataRowHeight, which the special rows and record heights below use.
    CalculateHeights();
    CreateSpecialRows();
    CalculateRecordHeights();
    FLaidOutLeftPos = LeftPos();
    // Clamped only after CalculateRecordHeights has sized FRecordHeights.
    FLaidOutTopRecordIndex = ClampedTopRecordIndex();
    // The footer height depends on the column widths, because the footer is measured per column.
    FFooterHeight = Footer().CalculateHeight(FVisibleColumns, FColumnWidths);
    FGroupByBoxHeight = GroupByBox().MeasureHeight();
    FFilterBarHeight = FilterBar().MeasureHeight();
}

void TuiGridTableViewInfo::MeasureRowsFrom(int32_t topRecordIndex, int32_t rowsAreaHeight) {
    // Measures only the records that fill the rows area. The master row details then add their own
    // heights to those records, so placement sees whole row heights.
    MeasureRecordHeightsFrom(topRecordIndex, rowsAreaHeight);
    FMasterRowDetails->AddHeights(FRecordHeights, topRecordIndex, rowsAreaHeight);
}

void TuiGridTableViewInfo::Calculate() {
    PrepareLayout();
    // Two placement passes are made. This first one places the bands only, to learn the rows area
    // height that the visible records must fill. Their measured heights then feed the full
    // placement on the next line.
    MeasureRowsFrom(FLaidOutTopRecordIndex, PlaceTableBands(Measures()).RowsAreaBounds.Height());
    FPlacement = PlaceTableView(Measures());
    GroupByBox().CalculateShown(FPlacement.GroupByBoxBounds);
    FilterBar().CalculateShown(FPlacement.FilterBarBounds);
    Indicator().CalculateInRect(FPlacement.IndicatorBounds);
    for (size_t i = 0; i < FSpecialRows.size(); ++i) {
        FSpecialRows[i]->CalculateRow(FPlacement.SpecialRows[i].Bounds);
    }
    Header().CalculateShown(FPlacement.HeaderBounds);
    Footer().Calculate(FPlacement.FooterBounds, FPlacement.ColumnHeaders);
    // The placement comes from fresh measures, so rows are laid out anew rather than kept.
    RowsViewInfo().PlaceRows(FPlacement.Rows, false);
    FMasterRowDetails->Calculate(FPlacement.Rows, LevelIndentsWidth());
    // Cell merging runs after rows and details are placed, because it works on final row bounds.
    RowsViewInfo().CalculateCellMerging();
    CalculateNavigator();
}

TuiGridTableViewInfo::TuiGridMeasuredHeight TuiGridTableViewInfo::MeasureHeight(int32_t width, int32_t height) {
    // A detail view is as high as its bands and all its rows, from the first one.
    PrepareLayout();
    TuiGridTableMeasures measures = Measures();
    measures.ClientBounds = vcl::Rect(0, 0, width, height);
    measures.TopRecordIndex = 0;
    const int32_t rowsAreaHeight = PlaceTableBands(measures).RowsAreaBounds.Height();
    MeasureRowsFrom(0, rowsAreaHeight);
    // The bands take the space the rows area does not: height minus rowsAreaHeight. All record
    // heights are added to that, the measured ones and the estimates alike. For example, height
    // 300 with a rows area of 200 and three rows of 20 gives 100 + 60 = 160.
    int64_t content = int64_t{height} - rowsAreaHeight;
    for (const int32_t recordHeight : FRecordHeights) {
        content += recordHeight;
    }
    // Without records the view keeps one row's height for its empty rows area.
    if (FRecordHeights.empty()) {
        content += FDataRowHeight;
    }
    // Returns the height capped at the given height, the uncut height, and whether everything
    // fits. A view without records always counts as fitting.
    return {static_cast<int32_t>(std::clamp<int64_t>(content, 0, height)),
            static_cast<int32_t>(std::clamp<int64_t>(content, 0, INT32_MAX)),
            FRecordHeights.empty() || content <= height};
}

void TuiGridTableViewInfo::CalculateHeight(const vcl::TSize& maxSize, int32_t& height, bool& fullyVisible) {
    const TuiGridMeasuredHeight measured = MeasureHeight(maxSize.cx, maxSize.cy);
    height = measured.Height;
    fullyVisible = measured.AllRowsFit;
    // The base class and the navigator may add height after measuring. For example, measured 300,
    // uncut 500 and final 330 give a wanted height of 530.
    TuiCustomGridTableViewInfo::CalculateHeight(maxSize, height, fullyVisible);
    AddNavigatorHeight(height);
    // The bars and the navigator take the same beside all the rows.
    SetWantedHeight(static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{measured.UncutHeight} + height - measured.Height, 0, INT32_MAX)));
}

int32_t TuiGridTableViewInfo::MeasureWidth(int32_t width) const {
    // With auto width the columns fill whatever is offered, up to the site's client width.
    if (TableView().OptionsView().ColumnAutoWidth()) {
        return std::min(Site().ClientWidth(), width);
    }
    // Reads the visible columns fresh and passes -1 for auto width, so columns keep their own
    // widths. This works whether or not a layout exists.
    const int32_t dataWidth = TableDataWidth(ColumnWidthsOf(VisibleColumnsOf(TableView()), LevelIndentsWidth(), -1));
    return static_cast<int32_t>(std::min<int64_t>(int64_t{Indicator().Width()} + dataWidth, width));
}

void TuiGridTableViewInfo::CalculateWidth(const vcl::TSize& maxSize, int32_t& width) {
    width = MeasureWidth(maxSize.cx);
    TuiCustomGridTableViewInfo::CalculateWidth(maxSize, width);
}

int32_t TuiGridTableViewInfo::NonRecordHeight(bool withBars) const {
    // Summed in 64 bits and capped at INT32_MAX, so large bands cannot overflow.
    int64_t height = int64_t{FGroupByBoxHeight} + FFilterBarHeight + FHeaderHeight + FFooterHeight;
    for (const int32_t specialRowHeight : FSpecialRowHeights) {
        height += specialRowHeight;
    }
    if (withBars) {
        // Adds the horizontal scroll bar, only while it is shown, and the navigator's height.
        int32_t bars = Site().IsHScrollBarVisible() ? Site().HScrollBarBounds().Height() : 0;
        AddNavigatorHeight(bars);
        height += bars;
    }
    return static_cast<int32_t>(std::min<int64_t>(height, INT32_MAX));
}

TuiGridRowsForHeight TuiGridTableViewInfo::VisibleRowCountForHeight() const {
    // Counts every row as a data row of FDataRowHeight plus the stored separator width.
    return ui::VisibleRowCountForHeight(ClientBounds().Height(), NonRecordHeight(false),
                                        FDataRowHeight + TableView().OptionsView().RowSeparatorWidth());
}

int32_t TuiGridTableViewInfo::ScreenRowCapacity() const {
    // The number of rows that fit the screen's height, plus two for rows cut at each end. For
    // example, a 1080-high screen and 20-high rows give 56. The max keeps a zero row height from
    // dividing by zero.
    return vcl::Screen().Height() / std::max(FDataRowHeight, 1) + 2;
}

int32_t TuiGridTableViewInfo::HeightForRowCount(int32_t count) const {
    // A closing line is added only when the grid lines have no horizontal lines. A negative count
    // counts as 0 rows.
    const int32_t closingLine = GridLinesHaveHorizontal(GridLines()) ? 0 : GridLineWidth;
    return static_cast<int32_t>(std::min<int64_t>(
        int64_t{NonRecordHeight(true)} + int64_t{std::max(count, 0)} * FDataRowHeight + closingLine, INT32_MAX));
}

TuiGridFittedRows TuiGridTableViewInfo::FitRowCount(int32_t height, int32_t extraRows) const {
    return ui::FitRowCount(height, NonRecordHeight(true), FDataRowHeight, TableView().DataController().GetRowCount(),
                           extraRows);
}

void TuiGridTableViewInfo::ControlFocusChanged() {
    // Details sites without an active view are skipped.
    for (TuiGridDetailsSiteViewInfo* details : FMasterRowDetails->Sites()) {
        if (TuiCustomGridView* detail = details->GetActiveGridView()) {
            detail->Controller().ControlFocusChanged();
        }
    }
}

// Empties each part but keeps the part objects, so their references stay valid. The placement is
// reset, and the indicator is given an empty rectangle.
void TuiGridTableViewInfo::ClearLayout() {
    RowsViewInfo().Clear();
    FSpecialRows.clear();
    FSpecialRowHeights.clear();
    Header().ClearItems();
    FCellEditors.clear();
    FPreviewEditor.reset();
    Footer().Clear();
    GroupByBox().CalculateHidden();
    FilterBar().CalculateHidden();
    FPlacement = {};
    Indicator().CalculateInRect({});
    FMasterRowDetails->Reset();
}

void TuiGridTableViewInfo::ItemRemoving(const TuiCustomGridTableItem* item) {
    const bool isPreview = FPreviewEditor && &FPreviewEditor->Column() == item;
    // Items that are neither a visible column nor the preview's column leave the layout as it is.
    if (!isPreview && std::find(FVisibleColumns.begin(), FVisibleColumns.end(), item) == FVisibleColumns.end()) {
        return;
    }
    ClearLayout();
    // Clearing the columns too leaves no pointer to the removed item in the layout until the next
    // PrepareLayout.
    FVisibleColumns.clear();
}

void TuiGridTableViewInfo::CreateSpecialRows() {
    // Rows are created in the order ShownSpecialRows gives; any kind other than Filter becomes a
    // new item row.
    for (const TuiGridSpecialRowKind kind : ShownSpecialRows(TableView())) {
        FSpecialRows.push_back(kind == TuiGridSpecialRowKind::Filter ? RowsViewInfo().CreateFilterRow()
                                                                     : RowsViewInfo().CreateNewItemRow());
    }
    for (const auto& row : FSpecialRows) {
        // Heights are stored at the same positions as FSpecialRows, which Measures and Calculate
        // rely on.
        FSpecialRowHeights.push_back(row->Height(FDataRowHeight));
    }
}

bool TuiGridTableViewInfo::ShowsSpecialRowInfoText() const {
    return std::any_of(FSpecialRows.begin(), FSpecialRows.end(), [](const auto& row) { return row->ShowsInfoText(); });
}

void TuiGridTableViewInfo::CreateCellEditors() {
    TuiCustomGrid* grid = Control();
    // Without a control the editors get a null look and feel.
    TuiLookAndFeel* lookAndFeel = grid ? &grid->LookAndFeel() : nullptr;
    for (TuiGridColumn* column : FVisibleColumns) {
        // One editor per visible column, in the same order, so CellEditor(visibleIndex) matches
        // the visible index.
        FCellEditors.push_back(std::make_unique<TuiGridColumnCellEditor>(*column, lookAndFeel));
    }
    const TuiGridPreview& preview = TableView().Preview();
    if (preview.Active()) {
        FPreviewEditor = std::make_unique<TuiGridColumnCellEditor>(*preview.Column(), lookAndFeel);
    }
}

void TuiGridTableViewInfo::CalculateHeights() {
    TuiGridTableView& view = TableView();
    TuiCanvas& canvas = MeasuringCanvas();
    FHeaderHeight = Header().MeasureHeight();
    int32_t largestCellHeight = 0;
    for (const auto& editor : FCellEditors) {
        TuiDrawParams params;
        // Each column's default cell height is measured with its own data cell font, and the
        // largest one sets the row.
        view.Styles().GetDataCellParams(nullptr, &editor->Column(), params);
        largestCellHeight = std::max(largestCellHeight, editor->DefaultCellHeight(canvas, params.Font));
    }
    // With no column visible, the row is as high as the content font's line plus the margins.
    if (FCellEditors.empty()) {
        TuiDrawParams params;
        view.Styles().GetContentParams(nullptr, nullptr, params);
        largestCellHeight = MeasureText(MeasuredText, params.Font).cy + RowTextMargins;
    }
    // TableDataRowHeight combines the stored DataRowHeight, the largest cell height and the grid
    // lines.
    FDataRowHeight = TableDataRowHeight(view.OptionsView().DataRowHeight(), largestCellHeight, GridLines());
    TuiDrawParams groupParams;
    view.Styles().GetGroupParams(nullptr, 0, groupParams);
    const int32_t groupContentHeight =
        std::max(MeasureText(MeasuredText, groupParams.Font).cy, ExpandButtonSize()) + RowTextMargins;
    const int32_t storedGroupRowHeight = view.OptionsView().GroupRowHeight();
    // With no stored height, an Office11 group row is two content lines plus the Office11
    // separator.
    FGroupRowHeight = HasOffice11GroupRows() && storedGroupRowHeight == 0
                          ? 2 * groupContentHeight + Office11GroupSeparatorWidth
                          : TableDataRowHeight(storedGroupRowHeight, groupContentHeight, GridLines());
}

// Group rows are the rows above the grouping levels; the others are data rows.
void TuiGridTableViewInfo::CalculateRecordHeights() {
    // Estimated heights: every row starts as a data row plus the separator, and group rows take
    // the group row height instead. Only rows that come into view are measured later.
    const int32_t count = TableView().ViewData().RecordCount();
    const int32_t separator = std::max(TableView().OptionsView().RowSeparatorWidth(), 0);
    FRecordHeights.assign(static_cast<size_t>(count), FDataRowHeight + separator);
    // Per-row measuring flags exist only when heights vary from row to row. Otherwise the vector
    // is empty, and MeasureRecordHeight and MeasureRecordHeightsFrom do nothing.
    FRecordHeightMeasured.assign(MeasuresRecordHeights() ? static_cast<size_t>(count) : 0, false);
    FPreviewHeights.assign(FRecordHeightMeasured.size(), 0);
    TuiCustomDataController& controller = GridView().DataController();
    const int32_t groupingCount = controller.Groups().GroupingFieldCount();
    // Office11 group rows carry no separator, as RowSeparatorWidth also gives.
    const int32_t groupRowHeight = FGroupRowHeight + (HasOffice11GroupRows() ? 0 : separator);
    for (int32_t row = 0; groupingCount > 0 && row < count; ++row) {
        if (controller.GetRowInfo(row).Level < groupingCount) {
            FRecordHeights[static_cast<size_t>(row)] = groupRowHeight;
        }
    }
    if (count > 0 && HasClosingLine(count - 1)) {
        FRecordHeights.back() += GridLineWidth;
    }
    // -1 marks a group level whose footer height RowFootersHeight has not computed yet.
    FGroupFooterHeights.assign(static_cast<size_t>(groupingCount), -1);
    if (groupingCount > 0 && TableView().OptionsView().GroupFooters() != gfInvisible) {
        for (int32_t row = 0; row < count; ++row) {
            FRecordHeights[static_cast<size_t>(row)] += RowFootersHeight(row, false);
        }
    }
}

bool TuiGridTableViewInfo::MeasuresRecordHeights() const {
    // Heights must be measured per row when cells size themselves, when a preview shows, or when
    // group footers wrap.
    return AutoDataRowHeight() || FPreviewEditor != nullptr || HasMultiLineGroupFooters();
}

bool TuiGridTableViewInfo::HasMultiLineGroupFooters() const {
    const TuiGridTableOptionsView& options = TableView().OptionsView();
    return options.GroupFooters() != gfInvisible && options.FooterAutoHeight() &&
           GridView().DataController().Groups().GroupingFieldCount() > 0;
}

int32_t TuiGridTableViewInfo::RowFootersHeight(int32_t rowIndex, bool measured) {
    const std::vector<TuiGridRowFooterLevel> levels = RowFooterLevels(rowIndex);
    if (levels.empty()) {
        return 0;
    }
    if (measured) {
        // Builds the row's whole footers view info just to measure it, since wrapped footers
        // differ from row to row.
        return TuiGridRowFootersViewInfo(*this, rowIndex, levels).Height();
    }
    int32_t height = 0;
    for (const TuiGridRowFooterLevel& level : levels) {
        // Estimates reuse one height per group level, computed from the first row that shows that
        // level's footer. at() throws for a level beyond the grouping count.
        int32_t& levelHeight = FGroupFooterHeights.at(static_cast<size_t>(level.GroupLevel));
        if (levelHeight < 0) {
            levelHeight = TuiGridRowFooterViewInfo(*this, rowIndex, level).CalculateFooterHeight();
        }
        height += levelHeight;
    }
    return height;
}

// Measures from the top record down until the measured heights fill the rows area. A negative top
// counts as 0. The fill is kept in 64 bits so it cannot overflow.
void TuiGridTableViewInfo::MeasureRecordHeightsFrom(int32_t topRecordIndex, int32_t rowsAreaHeight) {
    TuiGridDataRowHeights heights(*this);
    int64_t filled = 0;
    for (size_t row = static_cast<size_t>(std::max(topRecordIndex, 0));
         row < FRecordHeightMeasured.size() && filled < rowsAreaHeight; ++row) {
        MeasureRecordHeight(heights, row);
        filled += FRecordHeights[row];
    }
}

void TuiGridTableViewInfo::MeasureRecordHeight(TuiGridDataRowHeights& heights, size_t row) {
    // A row is measured once. The flag matters most for group rows, whose height is adjusted by +=
    // and would otherwise grow on each call.
    if (row >= FRecordHeightMeasured.size() || FRecordHeightMeasured[row]) {
        return;
    }
    const auto rowIndex = static_cast<int32_t>(row);
    const TuiCustomDataController& controller = GridView().DataController();
    if (controller.GetRowInfo(rowIndex).Level >= controller.Groups().GroupingFieldCount()) {
        FPreviewHeights[row] = FPreviewEditor ? heights.PreviewHeight(rowIndex) : 0;
        // A data row's height is rebuilt whole: the cells' own height (or the fixed data height),
        // the preview, the separator and closing line, and the footers, measured exactly when they
        // wrap.
        FRecordHeights[row] = (AutoDataRowHeight() ? heights.RowHeight(rowIndex) : FDataRowHeight) +
                              FPreviewHeights[row] + RowBottomHeight(rowIndex) +
                              RowFootersHeight(rowIndex, HasMultiLineGroupFooters());
    } else if (HasMultiLineGroupFooters()) {
        // A group row keeps its estimate, with the cached footer height swapped for the measured
        // one.
        FRecordHeights[row] += RowFootersHeight(rowIndex, true) - RowFootersHeight(rowIndex, false);
    }
    FRecordHeightMeasured[row] = true;
}

bool TuiGridTableViewInfo::CanMeasureRows() const {
    // Rows can be measured only after a finished layout whose record heights still match the
    // controller's row count.
    return IsCalculated() && !IsCalculating() &&
           FRecordHeights.size() == static_cast<size_t>(GridView().DataController().GetRowCount());
}

int32_t TuiGridTableViewInfo::WholeRowHeight(int32_t rowIndex) {
    const auto row = static_cast<size_t>(rowIndex);
    TuiGridDataRowHeights heights(*this);
    MeasureRecordHeight(heights, row);
    // Measures the row if needed and adds its master details' height. at() throws for a row
    // outside the laid-out records.
    return FMasterRowDetails->WholeHeight(rowIndex, FRecordHeights.at(row));
}

// A copy of the layout state for the placement functions. It uses the laid-out left position and
// top record, not the controller's current ones.
TuiGridTableMeasures TuiGridTableViewInfo::Measures() const {
    TuiGridTableMeasures measures;
    measures.ClientBounds = ClientBounds();
    measures.LeftPos = FLaidOutLeftPos;
    measures.GroupByBoxHeight = FGroupByBoxHeight;
    measures.FilterBarHeight = FFilterBarHeight;
    measures.FilterBarAtTop = FilterBar().AtTop();
    measures.HeaderHeight = FHeaderHeight;
    measures.FooterHeight = FFooterHeight;
    measures.IndicatorWidth = Indicator().Width();
    measures.LevelIndentsWidth = LevelIndentsWidth();
    measures.ColumnWidths = FColumnWidths;
    measures.DataWidth = DataWidth();
    measures.RecordHeights = FRecordHeights;
    measures.SpecialRowHeights = FSpecialRowHeights;
    measures.TopRecordIndex = FLaidOutTopRecordIndex;
    return measures;
}

int32_t TuiGridTableViewInfo::ClampedTopRecordIndex() const {
    const int32_t count = static_cast<int32_t>(FRecordHeights.size());
    // With no records the result is 0. For example, a top of 10 over 5 records becomes 4.
    return std::clamp(TopRecordIndex(), 0, std::max(count - 1, 0));
}

// Returns how far, in pixels, the rows that stay shown moved, or 0 when nothing could be kept and
// the rows were placed anew.
int32_t TuiGridTableViewInfo::ScrollToTopRecord() {
    const int32_t top = ClampedTopRecordIndex();
    const int32_t count = top - FLaidOutTopRecordIndex;
    if (count == 0 || RowCount() == 0) {
        return 0;
    }
    // A row that stays when fewer records than are laid out scroll: its move is every kept row's move.
    const size_t anchorPosition =
        count > 0 ? std::min<size_t>(static_cast<size_t>(count), static_cast<size_t>(RowCount() - 1)) : 0;
    const int32_t anchorRecord = FPlacement.Rows[anchorPosition].RecordIndex;
    const int32_t anchorTop = FPlacement.Rows[anchorPosition].Bounds.Top;
    FLaidOutTopRecordIndex = top;
    MeasureRowsFrom(top, FPlacement.RowsAreaBounds.Height());
    // Merged cells span rows, so merging is undone before rows move and rebuilt after they are
    // placed.
    RowsViewInfo().ResetCellMerging();
    // A non-zero result means the old placement could be moved in place; PlaceRows then keeps the
    // rows that stay shown.
    const bool kept = OffsetTablePlacement(FPlacement, Measures()) != 0;
    RowsViewInfo().PlaceRows(FPlacement.Rows, kept);
    RowsViewInfo().CalculateCellMerging();
    const TuiCustomGridRowViewInfo* anchor = kept ? RowOfRecord(anchorRecord) : nullptr;
    // For example, scrolling down two records moves the anchor, which was at position 2, up to the
    // rows area top, so moved is negative.
    const int32_t moved = anchor ? anchor->Bounds().Top - anchorTop : 0;
    // Passing nullopt makes the master details lay out anew instead of moving by the offset.
    FMasterRowDetails->Calculate(FPlacement.Rows, LevelIndentsWidth(),
                                 kept ? std::optional<int32_t>(moved) : std::nullopt);
    return moved;
}

void TuiGridTableViewInfo::RefreshSelectedCells() {
    RowsViewInfo().RefreshSelectedCells();
}

bool TuiGridTableViewInfo::HasMergingColumn() const {
    // A column that merges cells keeps the painter from moving pixels vertically.
    return std::any_of(FVisibleColumns.begin(), FVisibleColumns.end(),
                       [](TuiGridColumn* column) { return column->CanCellMerging(); });
}

int32_t TuiGridTableViewInfo::ScrollToLeftPos() {
    // Going from left position 0 to 30 gives dx = -30, so everything scrolled moves 30 left.
    const int32_t dx = FLaidOutLeftPos - LeftPos();
    FLaidOutLeftPos = LeftPos();
    // Only what scrolls sideways moves: the header, rows area, special rows, footer and rows. The
    // indicator, group-by box and filter bar stay in place.
    FPlacement.HeaderBounds = vcl::OffsetRect(FPlacement.HeaderBounds, dx, 0);
    for (vcl::TRect& header : FPlacement.ColumnHeaders) {
        header = vcl::OffsetRect(header, dx, 0);
    }
    FPlacement.RowsAreaBounds = vcl::OffsetRect(FPlacement.RowsAreaBounds, dx, 0);
    for (TuiGridRowPlacement& row : FPlacement.SpecialRows) {
        OffsetRowPlacementSideways(row, dx);
    }
    for (const auto& row : FSpecialRows) {
        row->OffsetRow(dx);
    }
    FPlacement.FooterBounds = vcl::OffsetRect(FPlacement.FooterBounds, dx, 0);
    Footer().Offset(dx);
    for (TuiGridRowPlacement& row : FPlacement.Rows) {
        OffsetRowPlacementSideways(row, dx);
    }
    Header().OffsetItems(dx);
    for (int32_t position = 0; position < RowCount(); ++position) {
        Rows(position).OffsetRow(dx, 0);
    }
    return dx;
}

void TuiGridTableViewInfo::SummaryTextFailed(std::exception_ptr error) {
    // Only the first failure since the last PrepareLayout is kept.
    if (FSummaryErrorCaught) {
        return;
    }
    FSummaryErrorCaught = true;
    FSummaryError = std::move(error);
    // The error is reported from a one-millisecond timer, outside the code that built the summary
    // text. The timer is created once and re-enabled on each first failure.
    if (!FSummaryErrorTimer) {
        FSummaryErrorTimer = std::make_unique<TuiTimer>(nullptr);
        FSummaryErrorTimer->SetInterval(1);
        FSummaryErrorTimer->SetOnTimer([this](rtl::TObject*) { ReportSummaryError(); });
    }
    FSummaryErrorTimer->SetEnabled(true);
}

void TuiGridTableViewInfo::ReportSummaryError() {
    // Disabled first, so the error is reported once.
    FSummaryErrorTimer->SetEnabled(false);
    // exchange clears the stored error, so a later tick finds nothing to report.
    const std::exception_ptr error = std::exchange(FSummaryError, nullptr);
    if (!error) {
        return;
    }
    try {
        // The error is rethrown so that HandleCurrentException sees it as the current exception.
        std::rethrow_exception(error);
    } catch (...) {
        vcl::HandleCurrentException(&GridView());
    }
}

TuiCustomGridHitTest& TuiGridTableViewInfo::GetHitTest(vcl::TPoint point) {
    // The parts that lie over the table are checked first: the customization form, the navigator,
    // the group-by box and the filter bar.
    if (TuiCustomGridHitTest* form = CustomizationFormHitTestAt(point)) {
        return *form;
    }
    if (TuiCustomGridHitTest* navigator = NavigatorHitTestAt(point)) {
        return *navigator;
    }
    if (TuiCustomGridHitTest* box = GroupByBox().HitTestAt(point)) {
        return *box;
    }
    if (TuiCustomGridHitTest* bar = FilterBar().HitTestAt(point)) {
        return *bar;
    }
    const bool inIndicator = FPlacement.IndicatorBounds.Contains(point);
    // The last row may reach under the footer, which lies over it.
    if (TuiCustomGridHitTest* footer = inIndicator ? nullptr : Footer().HitTestAt(point)) {
        return *footer;
    }
    const bool sizable = TableView().OptionsCustomize().ColumnHorzSizing();
    TuiGridTableView& view = TableView();
    // The placement locates the point; row sizing edges are offered only for records the view lets
    // the user size.
    const TuiGridPlacementSpot spot =
        LocateInTablePlacement(FPlacement, point, sizable, [&view](int record) { return view.CanSizeRow(record); });
    if (inIndicator) {
        return Indicator().HitTest(spot, point);
    }
    TuiCustomGridHitTest* hitTest = nullptr;
    TuiCustomGridRowViewInfo* row = RowOfRecord(spot.RecordIndex);
    auto* dataRow = dynamic_cast<TuiGridDataRowViewInfo*>(row);
    // A row's group footers are checked before its cells, as they lie within the row's bounds.
    if (TuiCustomGridHitTest* footer = row && row->Footers() ? row->Footers()->HitTestAt(point) : nullptr) {
        return *footer;
    }
    switch (spot.Kind) {
    case TuiGridPlacementSpotKind::ColumnHeaderSizingEdge:
    case TuiGridPlacementSpotKind::ColumnHeader:
        hitTest = Header().Items(spot.Column).HitTestAt(point);
        break;
    case TuiGridPlacementSpotKind::DataCell:
        // In a data cell spot the preview is checked first, then the cell, and then the row
        // itself.
        if (TuiGridPreviewCellViewInfo* preview = dataRow ? dataRow->Preview() : nullptr;
            preview && preview->Bounds().Contains(point)) {
            hitTest = preview->GetHitTest(point);
            break;
        }
        if (dataRow && spot.Column < dataRow->CellCount()) {
            hitTest = dataRow->Cells(spot.Column).GetHitTest(point);
            break;
        }
        hitTest = row ? row->GetHitTest(point) : nullptr;
        break;
    case TuiGridPlacementSpotKind::Record:
        hitTest = row ? row->GetHitTest(point) : nullptr;
        break;
    case TuiGridPlacementSpotKind::SpecialRow:
    case TuiGridPlacementSpotKind::SpecialRowCell:
        // For special rows the spot's record index is a position in FSpecialRows; at() throws if
        // it lies outside.
        hitTest = FSpecialRows.at(static_cast<size_t>(spot.RecordIndex))->GetHitTest(point);
        break;
    case TuiGridPlacementSpotKind::None:
    case TuiGridPlacementSpotKind::Indicator:
    case TuiGridPlacementSpotKind::IndicatorHeader:
    case TuiGridPlacementSpotKind::RowIndicator:
    case TuiGridPlacementSpotKind::RowSizingEdge:
    case TuiGridPlacementSpotKind::GroupByBox:
    case TuiGridPlacementSpotKind::FilterBar:
        break;
    }
    // A point in the header band that no column header claims still gets a header hit test for
    // this view.
    if (!hitTest && Header().InBand(point)) {
        auto& header = TuiCustomGridHitTest::Instance<TuiGridHeaderHitTest>(point);
        header.SetGridView(&GridView());
        return header;
    }
    return hitTest ? *hitTest : TuiCustomGridTableViewInfo::GetHitTest(point);
}

} // namespace ui
