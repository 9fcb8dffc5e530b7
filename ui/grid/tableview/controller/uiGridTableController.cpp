/*
 * Works out the table view's measures and placement, scrolls it horizontally in pixels and
 * vertically by records, and keeps a selection of whole columns. Heights come from the view info
 * once it is laid out, and are estimated from the options and the canvas's text height before
 * that. Measures gathers these heights and the column widths, and placement, page counts, scroll
 * bars and MakeItemVisible all build on it. A horizontal move clamps LeftPos, scrolls pixels
 * through the table painter or lays the view out again, then moves the editor and updates the
 * scroll bars. The column selection is one run of columns in visible order, and removing a column
 * clears every pointer to it.
 */
#include "ui/grid/tableview/controller/uiGridTableController.h"

#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/customtable/controller/uiGridTableScrolling.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridDragScrolling.h"
#include "ui/grid/tableview/controller/uiGridPullFocusing.h"
#include "ui/grid/tableview/controller/uiGridTableEditingController.h"
#include "ui/grid/tableview/customization/uiGridColumnsCustomizationPopup.h"
#include "ui/grid/tableview/customization/uiGridTableCustomizationForm.h"
#include "ui/grid/tableview/layout/uiGridTableMetrics.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableMeasuringLayout.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The pixels of the text cells' margins around "Qq".
constexpr int32_t TextCellMargins = 4;

} // namespace

// Both helpers are owned by this controller through unique_ptr and are destroyed with it.
TuiGridTableController::TuiGridTableController(TuiGridTableView& gridView)
    : TuiCustomGridTableController(gridView), FPullFocusing(std::make_unique<TuiGridPullFocusing>(*this)),
      FDragScrolling(std::make_unique<TuiGridDragScrolling>(*this)) {}

// Defined here rather than in the header, so the unique_ptr members are destroyed where their
// forward-declared helper types are complete.
TuiGridTableController::~TuiGridTableController() = default;

TuiGridTableView& TuiGridTableController::GridTableView() const {
    // The constructor only takes a TuiGridTableView, which is why this downcast of TableView
    // holds.
    return static_cast<TuiGridTableView&>(TableView());
}

TuiCustomGridItemsCustomizationPopup* TuiGridTableController::CreateItemsCustomizationPopup() {
    return new TuiGridColumnsCustomizationPopup(GridTableView());
}

TuiCustomGridCustomizationForm* TuiGridTableController::CreateCustomizationForm() {
    return new TuiGridTableCustomizationForm(*this);
}

// The check is made in screen coordinates. Example: header bottom at client y 40 and site client
// origin at screen y 300 give 340; a form whose top is 320 moves down to 340 and keeps its width
// and height.
void TuiGridTableController::AdjustCustomizationFormBounds(vcl::TRect& bounds) const {
    const TuiGridTablePlacement placement = Placement();
    const int32_t headerBottom = GridView().Site().ClientToScreen(vcl::Point(0, placement.HeaderBounds.Bottom)).Y;
    if (bounds.Top < headerBottom) {
        bounds = vcl::Bounds(bounds.Left, headerBottom, bounds.Width(), bounds.Height());
    }
}

bool TuiGridTableController::IsCellMultiSelect() const {
    return GridTableView().OptionsSelection().CellMultiSelect();
}

// A snapshot of the visible columns in visible order; columns shown or hidden later do not change
// it.
std::vector<TuiGridColumn*> TuiGridTableController::VisibleColumnList() const {
    TuiGridTableView& view = GridTableView();
    std::vector<TuiGridColumn*> columns;
    columns.reserve(view.VisibleItemCount());
    for (int32_t index = 0; index < view.VisibleItemCount(); ++index) {
        columns.push_back(view.VisibleColumns(index));
    }
    return columns;
}

// Once laid out, the measured height wins. Before that the estimate passes the option's height,
// the text height of "Qq" plus the 4 margin pixels (13 becomes 17) and the grid lines to
// TableDataRowHeight.
int32_t TuiGridTableController::DataRowHeight() const {
    if (const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo()) {
        return viewInfo->DataRowHeight();
    }
    TuiCanvas& canvas = GridView().ViewInfo().Canvas();
    TuiGridTableOptionsView& options = GridTableView().OptionsView();
    return TableDataRowHeight(options.DataRowHeight(), canvas.GetTextHeight(u"Qq") + TextCellMargins,
                              options.GridLines());
}

// A hidden header counts 0 whether or not the view is laid out; otherwise the same
// measured-or-estimated choice as DataRowHeight, using the look-and-feel painter's header frame
// width.
int32_t TuiGridTableController::HeaderHeight() const {
    TuiGridTableOptionsView& options = GridTableView().OptionsView();
    if (!options.Header()) {
        return 0;
    }
    if (const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo()) {
        return viewInfo->HeaderHeight();
    }
    TuiCanvas& canvas = GridView().ViewInfo().Canvas();
    return TableHeaderHeight(options.HeaderHeight(), canvas.GetTextHeight(u"Qq"),
                             GridView().LookAndFeelPainter()->HeaderFrameWidth());
}

// Null until the view info reports IsCalculated, which sends callers to their estimates.
const TuiGridTableViewInfo* TuiGridTableController::LaidOutViewInfo() const {
    const auto& viewInfo = static_cast<const TuiGridTableViewInfo&>(GridTableView().ViewInfo());
    return viewInfo.IsCalculated() ? &viewInfo : nullptr;
}

// The footer and group-by box count only when laid out and switched on in the options; the filter
// bar counts whenever the view is laid out.
int32_t TuiGridTableController::FooterHeight() const {
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    return viewInfo && GridTableView().OptionsView().Footer() ? viewInfo->FooterHeight() : 0;
}

int32_t TuiGridTableController::GroupByBoxHeight() const {
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    return viewInfo && GridTableView().OptionsView().GroupByBox() ? viewInfo->GroupByBoxHeight() : 0;
}

int32_t TuiGridTableController::FilterBarHeight() const {
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    return viewInfo ? viewInfo->FilterBarHeight() : 0;
}

// The member scratch vectors are refilled on each call, so this const method changes them; their
// storage is reused between calls.
TuiGridTableMeasures TuiGridTableController::Measures() const {
    // Every data row has the one height: the list is made again only when the count or the height changes.
    const size_t rowCount = static_cast<size_t>(DataController().GetRowCount());
    const int32_t rowHeight = DataRowHeight();
    // Example: 100 rows at height 20 keep the list as it is; a height of 22, or 101 rows, refills
    // it. With no rows, front() is never read.
    if (FRecordHeights.size() != rowCount || (rowCount > 0 && FRecordHeights.front() != rowHeight)) {
        FRecordHeights.assign(rowCount, rowHeight);
    }
    TuiGridTableMeasures measures;
    // The rows end where the site's own scroll bars begin.
    measures.ClientBounds = GridView().Site().GetClientBounds();
    measures.LeftPos = FLeftPos;
    measures.GroupByBoxHeight = GroupByBoxHeight();
    measures.FilterBarHeight = FilterBarHeight();
    measures.FilterBarAtTop = GridTableView().FilterBox().Position() == fpTop;
    measures.HeaderHeight = HeaderHeight();
    measures.FooterHeight = FooterHeight();
    const auto& viewInfo = static_cast<const TuiGridTableViewInfo&>(GridTableView().ViewInfo());
    measures.IndicatorWidth = viewInfo.Indicator().Width();
    // The first column's header spans the level indents while grouped, as the view info lays it out: without them
    // every header would lie an indent further left than painted, and a press near a header's right end would
    // reach the next column.
    measures.LevelIndentsWidth = viewInfo.LevelIndentsWidth();
    // The auto-width content width depends on ContentWidth, so ClientBounds and IndicatorWidth
    // must already be set when this runs.
    FColumnWidths = TuiGridTableViewInfo::ColumnWidthsOf(
        VisibleColumnList(), measures.LevelIndentsWidth,
        TuiGridTableViewInfo::AutoWidthContentWidth(GridTableView(), ContentWidth(measures)));
    measures.ColumnWidths = FColumnWidths;
    measures.RecordHeights = FRecordHeights;
    // The filter and new-item rows stand between the header and the records.
    FSpecialRowHeights.clear();
    // Rebuilt on each call, one height per special row shown, each derived from the data row
    // height.
    for (const TuiGridSpecialRowKind kind : ShownSpecialRows(GridTableView())) {
        FSpecialRowHeights.push_back(SpecialRowHeight(GridTableView(), kind, rowHeight));
    }
    measures.SpecialRowHeights = FSpecialRowHeights;
    measures.TopRecordIndex = TopRecordIndex();
    return measures;
}

// Example: client width 500 with an indicator 12 wide gives 488; a client narrower than the
// indicator gives 0, never a negative width.
int32_t TuiGridTableController::ContentWidth(const TuiGridTableMeasures& measures) {
    return std::max(measures.ClientBounds.Width() - measures.IndicatorWidth, 0);
}

TuiGridTablePlacement TuiGridTableController::Placement() const {
    return PlaceTableView(Measures());
}

// Once rows can be measured, a measuring layout counts the rows from first, in the given
// direction, that fit the laid-out rows area.
int32_t TuiGridTableController::PageVisibleRecordCount(int32_t first, bool downward) {
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(GridTableView().ViewInfo());
    if (viewInfo.CanMeasureRows()) {
        return TuiGridTableMeasuringLayout(viewInfo, first, downward)
            .VisibleCount(viewInfo.Placement().RowsAreaBounds.Height());
    }
    // Before the layout, the rows area between the bands as the layout will place it.
    const TuiGridTableMeasures measures = Measures();
    return ui::PageVisibleRecordCount(measures.RecordHeights, PlaceTableBands(measures).RowsAreaBounds.Height(), first,
                                      downward);
}

bool TuiGridTableController::IsLastDetailPartlyVisible(bool whenAlone) const {
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    // No layout, no details, no rows, or a lone row without whenAlone: nothing can be cut.
    if (viewInfo == nullptr || !GridTableView().IsMaster() || viewInfo->RowCount() == 0 ||
        (viewInfo->RowCount() == 1 && !whenAlone)) {
        return false;
    }
    // The grid index of the last row shown; only the true last data row with a details site it
    // does not fully show qualifies.
    const int32_t lastRow = viewInfo->Rows(viewInfo->RowCount() - 1).RowIndex();
    TuiGridDetailsSiteViewInfo* details = viewInfo->MasterRowDetails().SiteOfRow(lastRow);
    if (lastRow != DataController().GetRowCount() - 1 || details == nullptr || details->FullyVisible()) {
        return false;
    }
    // Only a visible table-view detail that does not show all its own data counts.
    auto* detail = dynamic_cast<TuiGridTableView*>(details->GetActiveGridView());
    return detail != nullptr && detail->IsVisible() && !detail->Controller().IsDataFullyVisible();
}

int32_t TuiGridTableController::MaxTopRecordIndex() {
    return IsLastDetailPartlyVisible(false) ? TopRecordIndex() + 1 : TuiCustomGridTableController::MaxTopRecordIndex();
}

bool TuiGridTableController::IsDataFullyVisible() {
    const int32_t count = DataController().GetRowCount();
    // The page is counted from row 0 downward and must hold every row.
    return TopRecordIndex() == 0 && PageVisibleRecordCount(0, true) >= count && !IsLastDetailPartlyVisible(false);
}

// Clamping happens before the equality test, so a value out of range that clamps to the current
// position does nothing.
void TuiGridTableController::SetLeftPos(int32_t value) {
    const TuiGridTableMeasures measures = Measures();
    value = ClampLeftPos(value, TableDataWidth(measures.ColumnWidths), ContentWidth(measures));
    if (value == FLeftPos) {
        return;
    }
    // Stored before the painter scrolls; the painter gets no position passed to it.
    FLeftPos = value;
    if (GridTableView().CanOffsetHorizontally()) {
        TablePainter().ScrollToLeftPos();
    } else {
        GridView().LayoutChanged();
    }
    EditorFollowsLayout();
    GridView().Site().UpdateScrollBars();
    GridTableView().DoLeftPosChanged();
}

// SetLeftPos(FLeftPos) clamps the current position again after the base has checked its
// coordinates. Example: data width shrinking from 800 to 600 with content width 488 pulls a
// position of 300 back to 112.
void TuiGridTableController::CheckCoordinates() {
    if (!GridView().Site().HandleAllocated()) {
        return;
    }
    TuiCustomGridTableController::CheckCoordinates();
    SetLeftPos(FLeftPos);
    // Runs even when SetLeftPos found nothing to change.
    EditorFollowsLayout();
}

void TuiGridTableController::EditorFollowsLayout() {
    if (HasEditingController()) {
        EditingController().LayoutChanged();
    }
}

std::unique_ptr<TuiGridEditingController> TuiGridTableController::CreateEditingController() {
    return std::make_unique<TuiGridTableEditingController>(*this);
}

// The rows still shown move with their pixels rather than being laid out and painted again.
void TuiGridTableController::TopRecordIndexChanged() {
    TablePainter().ScrollToTopRecord();
    EditorFollowsLayout();
    GridView().Site().UpdateScrollBars();
}

TuiGridTablePainter& TuiGridTableController::TablePainter() const {
    return static_cast<TuiGridTablePainter&>(GridView().Painter());
}

void TuiGridTableController::InitScrollBarsParameters() {
    TuiGridSite& site = GridView().Site();
    // A site without its window yet (no parent) has no client area to measure; its bars follow once it is shown.
    if (!site.HandleAllocated()) {
        return;
    }
    const TuiGridTableMeasures measures = Measures();
    const int32_t clientWidth = ContentWidth(measures);
    // Range 0 .. data width − 1, a line of HorzScrollStep, a page of the content width. Example:
    // data 800, content 488 gives max 799 and page 488. With no content width the position passed
    // is −1.
    site.SetScrollBarInfo(sbHorizontal, 0, TableDataWidth(measures.ColumnWidths) - 1, HorzScrollStep, clientWidth,
                          clientWidth > 0 ? FLeftPos : -1, true, true);
    // One extra position while the last detail is cut, matching MaxTopRecordIndex.
    const int32_t recordCount = ScrollBarRecordCount() + (IsLastDetailPartlyVisible(false) ? 1 : 0);
    site.SetScrollBarInfo(sbVertical, 0, recordCount - 1, 1, VisibleRecordCount(), ScrollBarPos(), true, true);
}

// A page is the content width. Every case goes through SetLeftPos's clamp, and position reports
// where it landed.
void TuiGridTableController::ScrollHorizontally(TScrollCode code, int32_t& position) {
    const int32_t page = ContentWidth(Measures());
    switch (code) {
    case scLineUp:
        SetLeftPos(FLeftPos - HorzScrollStep);
        break;
    case scLineDown:
        SetLeftPos(FLeftPos + HorzScrollStep);
        break;
    case scPageUp:
        SetLeftPos(FLeftPos - page);
        break;
    case scPageDown:
        SetLeftPos(FLeftPos + page);
        break;
    case scTrack:
    case scPosition:
        SetLeftPos(position);
        break;
    case scTop:
        SetLeftPos(0);
        break;
    case scBottom:
        // The full data width clamps to data width less content width. Example: 800 and 488 give
        // 312.
        SetLeftPos(TableDataWidth(Measures().ColumnWidths));
        break;
    default:
        break;
    }
    position = FLeftPos;
}

void TuiGridTableController::ScrollVertically(TScrollCode code, int32_t& position) {
    switch (code) {
    case scLineUp:
    case scLineDown:
        ScrollByLines(code == scLineDown);
        break;
    case scPageUp:
    case scPageDown:
        ScrollByPage(code == scPageDown);
        break;
    // The records follow the thumb while it is dragged, as the platform's lists do, and stay where it is let go.
    case scTrack:
    case scPosition:
        ScrollToScrollBarPos(position);
        break;
    case scTop:
        SetTopRecordIndex(0);
        break;
    case scBottom:
        // Passes the row count, one past the last index.
        SetTopRecordIndex(DataController().GetRowCount());
        break;
    default:
        break;
    }
    // Reports the scroll bar position that scrolling actually reached, not the one asked for.
    position = ScrollBarPos();
}

void TuiGridTableController::Scroll(TScrollBarKind kind, TScrollCode code, int32_t& position) {
    if (kind == sbHorizontal) {
        ScrollHorizontally(code, position);
    } else {
        ScrollVertically(code, position);
    }
}

void TuiGridTableController::MakeItemVisible(TuiCustomGridTableItem* item) {
    // A site without its window shows nothing to scroll yet (a view focusing its first column while it is built).
    if (item == nullptr || item->VisibleIndex() < 0 || !GridView().Site().HandleAllocated()) {
        return;
    }
    const TuiGridTableMeasures measures = Measures();
    const TuiGridTablePlacement placement = PlaceTableBands(measures);
    // A visible index beyond the placed headers has no cell to bring into sight.
    if (item->VisibleIndex() >= static_cast<int32_t>(placement.ColumnHeaders.size())) {
        return;
    }
    const vcl::TRect cell = placement.ColumnHeaders[item->VisibleIndex()];
    // The cells show between the indicator and the client's right edge; the bands reach as far as the data does.
    const int32_t areaLeft = placement.IndicatorBounds.Right;
    const int32_t areaRight = areaLeft + ContentWidth(measures);
    // A cell wider than the area, or starting left of it, moves to the area's left edge; otherwise
    // a cell ending past the right moves just enough. Example: area 12..500 and cell 480..600
    // shift LeftPos by 100.
    if (cell.Width() > areaRight - areaLeft || cell.Left < areaLeft) {
        SetLeftPos(FLeftPos + cell.Left - areaLeft);
    } else if (cell.Right > areaRight) {
        SetLeftPos(FLeftPos + cell.Right - areaRight);
    }
}

// A linear search; the selection holds at most the visible columns.
bool TuiGridTableController::IsColumnSelected(const TuiGridColumn* column) const {
    return std::find(FSelectedColumns.begin(), FSelectedColumns.end(), column) != FSelectedColumns.end();
}

// Null from means the first visible column and null to the last. Example: visible A B C D, from D
// to B selects B C D. A range equal to the current selection changes and tells nothing.
void TuiGridTableController::SelectColumns(TuiGridColumn* from, TuiGridColumn* to) {
    const std::vector<TuiGridColumn*> columns = VisibleColumnList();
    if (columns.empty()) {
        ClearColumnSelection();
        return;
    }
    auto first = from ? std::find(columns.begin(), columns.end(), from) : columns.begin();
    auto last = to ? std::find(columns.begin(), columns.end(), to) : columns.end() - 1;
    // A column that is not visible leaves the selection as it was.
    if (first == columns.end() || last == columns.end()) {
        return;
    }
    if (first > last) {
        std::swap(first, last);
    }
    std::vector<TuiGridColumn*> range(first, last + 1);
    if (range == FSelectedColumns) {
        return;
    }
    FSelectedColumns = std::move(range);
    // The view is repainted first, then told of the selection change.
    GridView().Changed(0);
    TableView().DoSelectionChanged();
}

void TuiGridTableController::ClearColumnSelection() {
    if (FSelectedColumns.empty()) {
        return;
    }
    FSelectedColumns.clear();
    GridView().Changed(0);
    TableView().DoSelectionChanged();
}

void TuiGridTableController::ItemRemoved(TuiCustomGridTableItem* item) {
    // The focus leaves the column first, so that the anchor never lands on the column going away.
    TuiCustomGridTableController::ItemRemoved(item);
    // Each pointer to the removed item is cleared, so nothing is left dangling.
    std::erase(FSelectedColumns, item);
    if (FCellSelectionAnchor == item) {
        // The base call has already moved the focus, so the anchor takes the newly focused item.
        FCellSelectionAnchor = static_cast<TuiGridColumn*>(FocusedItem());
    }
    if (FPressedColumn == item) {
        FPressedColumn = nullptr;
    }
    if (FSizingColumn == item) {
        FSizingColumn = nullptr;
    }
}

// No sizing column: false; the sizing column itself: true. Example: 5 visible with sizing index 2
// fixes indices 0 and 1 while 3 and 4 give way; sizing the last (index 4) fixes no other column.
// Hidden columns (index −1) are never fixed.
bool TuiGridTableController::IsColumnFixedDuringSizing(const TuiGridColumn& column) const {
    if (FSizingColumn == nullptr || &column == FSizingColumn) {
        return FSizingColumn != nullptr;
    }
    const int32_t sized = FSizingColumn->VisibleIndex();
    const bool sizedIsLast = sized + 1 == GridTableView().VisibleItemCount();
    return !sizedIsLast && column.VisibleIndex() >= 0 && column.VisibleIndex() < sized;
}

// Nothing happens without cell multi-selection or a focused item. Without extend, or with no
// anchor yet, the anchor restarts at the focused column, so the selection becomes that column
// alone.
void TuiGridTableController::UpdateColumnSelection(bool extend) {
    auto* focused = static_cast<TuiGridColumn*>(FocusedItem());
    if (!IsCellMultiSelect() || focused == nullptr) {
        return;
    }
    if (!extend || FCellSelectionAnchor == nullptr) {
        FCellSelectionAnchor = focused;
    }
    SelectColumns(FCellSelectionAnchor, focused);
}

void TuiGridTableController::SelectAll() {
    TuiCustomGridTableController::SelectAll();
    // Under cell multi-selection, every visible column is selected along with the records.
    if (IsCellMultiSelect()) {
        SelectColumns(nullptr, nullptr);
    }
}

void TuiGridTableController::ClearSelection() {
    TuiCustomGridTableController::ClearSelection();
    // Column selection clears together with the record selection, even when no columns are
    // selected.
    ClearColumnSelection();
}

void TuiGridTableController::SelectFocusedRecordOnly() {
    TuiCustomGridTableController::SelectFocusedRecordOnly();
    // The anchor restarts at the focused column.
    UpdateColumnSelection(false);
}

void TuiGridTableController::SelectOnKey(uint16_t key, vcl::TShiftState shift) {
    TuiCustomGridTableController::SelectOnKey(key, shift);
    // Shift keeps the anchor and extends the column range to the newly focused column; any other
    // key restarts it.
    UpdateColumnSelection(shift.Contains(vcl::ssShift));
}

} // namespace ui
