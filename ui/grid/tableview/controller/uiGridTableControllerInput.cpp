// The table controller's input: the keys that step cells and records, the mouse on headers, sizing edges and
// cells, sorting by header clicks, and the hints of cut cells.

#include "rtl/WindowsApi.h"
#include "rtl/core/FlagScope.h"
#include "rtl/text/CodePages.h"
#include "ui/core/controls/services/uiSystemControllers.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/cells/uiGridViewCellViewInfo.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/controller/uiGridRowDragOpenInfos.h"
#include "ui/grid/customtable/customization/uiGridItemsCustomizationPopup.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/popups/uiGridFilterMRUItemsPopup.h"
#include "ui/grid/customtable/popups/uiGridFilterPopup.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"
#include "ui/grid/tableview/controller/uiGridColumnMovingObject.h"
#include "ui/grid/tableview/controller/uiGridDragScrolling.h"
#include "ui/grid/tableview/controller/uiGridPullFocusing.h"
#include "ui/grid/tableview/controller/uiGridSizingObjects.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/grid/view/uiGridHintHelper.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

bool IsFooterHitTest(const TuiCustomGridHitTest& hitTest) {
    return dynamic_cast<const TuiGridFooterHitTest*>(&hitTest) != nullptr ||
           dynamic_cast<const TuiGridFooterCellHitTest*>(&hitTest) != nullptr;
}

const TuiGridRowPlacement* PlacedRow(const TuiGridTablePlacement& placement, int32_t recordIndex) {
    for (const TuiGridRowPlacement& row : placement.Rows) {
        if (row.RecordIndex == recordIndex) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

// Moves the focus one column within the focused record, by position in the visible column list,
// and only under CellSelect. With no focused column a forward step lands on index 0 and a backward
// step on the last index. Stepping off either end returns false without moving, so the caller can
// change record instead. Example: with 4 columns and the focus at visible index 3, forward gives
// next = 4, which is not below count, so the result is false.
bool TuiGridTableController::StepFocusCellInRecord(bool forward) {
    const std::vector<TuiGridColumn*> columns = VisibleColumnList();
    if (!TableView().OptionsSelection().CellSelect() || columns.empty()) {
        return false;
    }
    const auto* focused = static_cast<TuiGridColumn*>(FocusedItem());
    const int32_t count = static_cast<int32_t>(columns.size());
    const int32_t from = focused ? focused->VisibleIndex() : -1;
    const int32_t next = forward ? from + 1 : (from < 0 ? count - 1 : from - 1);
    if (next < 0 || next >= count) {
        return false;
    }
    SetFocusedItem(columns[next]);
    return true;
}

// Tries the step inside the record first. Only when that runs off the edge, and a record change is
// allowed, does it move to the next or previous record. The new record's focus then lands on its
// first column when going forward and on its last when going back, so Right at the last cell
// continues on the next row.
bool TuiGridTableController::StepFocusCell(bool forward, bool allowRecordChange) {
    if (StepFocusCellInRecord(forward)) {
        return true;
    }
    const std::vector<TuiGridColumn*> columns = VisibleColumnList();
    if (!allowRecordChange || !TableView().OptionsSelection().CellSelect() || columns.empty()) {
        return false;
    }
    // From the filter row the next record is the row below it, and nothing lies above it.
    const bool moved = IsFilterRowFocused() ? forward && FocusSpecialRowDown()
                                            : (forward ? GoToNextRecord(false) : GoToPrevRecord(false));
    // The column is set only after the record moved, so a failed move leaves the focused cell
    // where it was.
    if (moved) {
        SetFocusedItem(forward ? columns.front() : columns.back());
    }
    return moved;
}

// Home and End within the record. A false result (no CellSelect, or no visible columns) lets
// HandleGridKey go to the first or last record instead.
bool TuiGridTableController::FocusEdgeCell(bool last) {
    const std::vector<TuiGridColumn*> columns = VisibleColumnList();
    if (!TableView().OptionsSelection().CellSelect() || columns.empty()) {
        return false;
    }
    SetFocusedItem(last ? columns.back() : columns.front());
    return true;
}

namespace {

// Null when the view data carries no filter row. Every filter-row check in this controller goes
// through it, so a view without one never reports the filter row as focused.
TuiGridFilterRow* ShownFilterRow(TuiGridTableView& view) {
    auto& viewData = static_cast<TuiGridViewData&>(view.ViewData());
    return viewData.HasFilterRow() ? viewData.FilterRow() : nullptr;
}

} // namespace

// True while either of the rows above the data rows holds the keyboard. Those rows are not indexed
// by the data controller's focused row.
bool TuiGridTableController::IsSpecialRowFocused() const {
    return IsFilterRowFocused() || DataController().NewItemRowFocused();
}

// The filter row wins over the new-item row, which wins over the focused data record. This matches
// the order FocusSpecialRowAt sets them in, where one flag is always cleared before the other is
// set.
TuiCustomGridRecord* TuiGridTableController::FocusedRecord() const {
    if (TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView());
        filterRow != nullptr && filterRow->GetSelected()) {
        return filterRow;
    }
    if (DataController().NewItemRowFocused()) {
        return GridTableView().ViewData().NewItemRecord();
    }
    return TuiCustomGridTableController::FocusedRecord();
}

// Both special-row flags are cleared after the base class has given up its focus, so a view
// without focus reports neither row as focused.
void TuiGridTableController::LoseFocus() {
    TuiCustomGridTableController::LoseFocus();
    if (TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView())) {
        filterRow->SetSelected(false);
    }
    if (DataController().NewItemRowFocused()) {
        DataController().SetNewItemRowFocused(false);
    }
}

// Keyboard order upwards is first data row, then new-item row (when shown), then filter row. A
// focused row index of 0 or below counts as the first data row, including -1 when no row is
// focused. False when already on the topmost special row or when no special row lies above.
// HandleGridKey then swallows Page Up anyway if a special row is focused.
bool TuiGridTableController::FocusSpecialRowUp() {
    TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView());
    const bool filterFocused = filterRow != nullptr && filterRow->GetSelected();
    const bool hasNewItemRow = GridTableView().ViewData().HasNewItemRecord();
    const bool newItemFocused = DataController().NewItemRowFocused();
    const bool onFirstDataRow = !newItemFocused && DataController().GetFocusedRowIndex() <= 0;
    // First data row to the new-item row.
    if (hasNewItemRow && !newItemFocused && !filterFocused && onFirstDataRow) {
        DataController().SetNewItemRowFocused(true);
        return true;
    }
    // The step into the filter row comes from the new-item row when that row exists, and otherwise
    // straight from the first data row.
    if (filterRow != nullptr && !filterFocused && (hasNewItemRow ? newItemFocused : onFirstDataRow)) {
        DataController().SetNewItemRowFocused(false);
        filterRow->SetSelected(true);
        return true;
    }
    return false;
}

// From the filter row the keys go to the rows its entry leaves: the entry filters first, as Enter would have
// filtered it. An entry that leaves none keeps the keyboard, as a click on a record it took away does.
bool TuiGridTableController::FocusSpecialRowDown() {
    // Downward order is filter row, then new-item row, then the data rows.
    TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView());
    if (filterRow != nullptr && filterRow->GetSelected()) {
        // The new-item row takes the focus without the filter entry being applied; success is read
        // back from the data controller's flag.
        if (GridTableView().ViewData().HasNewItemRecord()) {
            filterRow->SetSelected(false);
            DataController().SetNewItemRowFocused(true);
            return DataController().NewItemRowFocused();
        }
        ApplyFilterRowEntry();
        // With no rows left after the entry is applied there is nothing to focus, and false keeps
        // the keyboard in the filter row.
        return DataController().GetRowCount() > 0 && FocusRowAt(TopRecordRowInSight());
    }
    if (DataController().NewItemRowFocused()) {
        DataController().SetNewItemRowFocused(false);
        // Succeeds only if the focus really landed on the top visible record index, not merely if
        // some row took it.
        return FocusRowAt(TopRecordIndex()) && DataController().GetFocusedRowIndex() == TopRecordIndex();
    }
    return false;
}

// Overrides the base focusing so that a pending filter-row entry is applied first and the index is
// remapped to where that row stands afterwards. A row the entry filtered away yields false with
// the focus unchanged. On success the filter row gives up its selection, so FocusedRecord reports
// the data row.
bool TuiGridTableController::FocusRowAt(int32_t rowIndex) {
    const std::optional<int32_t> row = RowAfterFilterRowEntry(rowIndex);
    if (!row || !TuiCustomGridTableController::FocusRowAt(*row)) {
        return false;
    }
    if (TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView());
        filterRow != nullptr && filterRow->GetSelected()) {
        filterRow->SetSelected(false);
    }
    return true;
}

// Past the group rows on top, where typed keys would go nowhere.
int32_t TuiGridTableController::TopRecordRowInSight() {
    // Scans at most the rows in sight, from the top record index. Example: top 10, 5 visible
    // records and 12 rows give end = min(15, 12) = 12, so rows 10 and 11 are checked. If both are
    // group rows the result falls back to 10.
    const int32_t top = TopRecordIndex();
    const int32_t end = std::min(top + VisibleRecordCount(), DataController().GetRowCount());
    for (int32_t row = top; row < end; ++row) {
        if (!IsGroupRow(row)) {
            return row;
        }
    }
    return top;
}

bool TuiGridTableController::IsFilterRowFocused() const {
    const TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView());
    return filterRow != nullptr && filterRow->GetSelected();
}

// Closing the editor with true is what takes the typed entry into the filter. Without a focused
// filter row or an editing controller nothing happens.
void TuiGridTableController::ApplyFilterRowEntry() {
    if (IsFilterRowFocused() && HasEditingController()) {
        EditingController().CloseEditor(true);
    }
}

// A group row is found again by the first of its records the filter leaves (its first record may be gone while the
// group stays), a record's row by its record.
std::optional<int32_t> TuiGridTableController::RowAfterFilterRowEntry(int32_t rowIndex) {
    // The row index passes through unchanged when no entry is pending or when it is out of range.
    // An out-of-range index is left to the caller's own checks.
    TuiGridDataController& data = DataController();
    if (!IsFilterRowFocused() || !HasEditingController() || !EditingController().IsEditing() || rowIndex < 0 ||
        rowIndex >= data.GetRowCount()) {
        return rowIndex;
    }
    // The records behind the row are collected before the entry is applied, because applying it
    // renumbers the rows and the old index would then point elsewhere.
    const TuiRowInfo shown = data.GetRowInfo(rowIndex);
    std::vector<int32_t> records{shown.RecordIndex};
    // A level below the grouping field count marks a group row. Its row is found again through any
    // of its records, at the same level.
    if (shown.Level < data.Groups().GroupingFieldCount()) {
        records.clear();
        data.Groups().CollectRecordIndexesOfRow(records, rowIndex);
    }
    ApplyFilterRowEntry();
    // Example: a level-0 group row holds records 5, 7 and 9, and the entry removes 5. Record 7
    // still has a filtered index, so the result is the row of record 7 at level 0, which is the
    // group row's new index.
    for (const int32_t record : records) {
        if (data.GetFilteredIndexByRecordIndex(record) >= 0) {
            return data.DataControllerInfo().GetRowIndexByRecordIndexAtLevel(record, shown.Level);
        }
    }
    // Every record of the row was filtered away, so callers treat the press or focus request as
    // aimed at nothing.
    return std::nullopt;
}

// Used when a footer is clicked. The keyboard goes back to the focused data record at its position
// after the entry filters, and stays put when that record is gone or no row was focused.
void TuiGridTableController::LeaveFilterRowForFocusedRecord() {
    if (!IsFilterRowFocused()) {
        return;
    }
    const std::optional<int32_t> row = RowAfterFilterRowEntry(DataController().GetFocusedRowIndex());
    if (row && *row >= 0) {
        FocusRowAt(*row);
    }
}

// The place indexes the list of special rows ShownSpecialRows gives, the same order
// SpecialRowPlace reads. An index outside it is refused.
bool TuiGridTableController::FocusSpecialRowAt(int32_t place) {
    const std::vector<TuiGridSpecialRowKind> rows = ShownSpecialRows(GridTableView());
    if (place < 0 || place >= static_cast<int32_t>(rows.size())) {
        return false;
    }
    TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView());
    const bool toFilterRow = rows[place] == TuiGridSpecialRowKind::Filter;
    const TuiCustomGridRecord* target =
        toFilterRow ? filterRow : static_cast<TuiCustomGridRecord*>(GridTableView().ViewData().NewItemRecord());
    // The editor is closed, with its entry kept, only when the focus goes to the other special
    // row. A press on the row that already holds the keyboard leaves its editor open.
    if (HasEditingController() && EditingController().IsEditing() && FocusedRecord() != target) {
        EditingController().CloseEditor(true);
    }
    if (toFilterRow) {
        DataController().SetNewItemRowFocused(false);
        filterRow->SetSelected(true);
    } else {
        if (filterRow != nullptr) {
            filterRow->SetSelected(false);
        }
        DataController().SetNewItemRowFocused(true);
    }
    // Succeeds only when FocusedRecord now reports the target. This relies on FocusedRecord
    // preferring the filter row, which is why the other flag is cleared first in each branch.
    return FocusedRecord() == target;
}

// Down from a master row enters its detail view when a detail site is shown for the focused row
// and its active view is a table view that can take the focus. The detail's first row is focused
// before the view itself, so the keys continue from its top. The result reports whether the detail
// really took the focus.
bool TuiGridTableController::FocusShownDetail() {
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(GridTableView().ViewInfo());
    TuiGridDetailsSiteViewInfo* details = viewInfo.MasterRowDetails().SiteOfRow(DataController().GetFocusedRowIndex());
    auto* detail = details ? dynamic_cast<TuiGridTableView*>(details->GetActiveGridView()) : nullptr;
    if (detail == nullptr || !detail->CanFocus()) {
        return false;
    }
    detail->Controller().FocusFirstRow();
    detail->SetFocused(true);
    return detail->IsFocused();
}

namespace {

// A negative row has no details site, and the character goes unanswered (false).
bool RowDetailsTakeAccelerator(TuiGridTableView& view, int32_t rowIndex, char16_t key) {
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(view.ViewInfo());
    TuiGridDetailsSiteViewInfo* details = rowIndex < 0 ? nullptr : viewInfo.MasterRowDetails().SiteOfRow(rowIndex);
    return details != nullptr && details->ProcessDialogChar(key);
}

} // namespace

bool TuiGridTableController::ProcessDialogChar(char16_t key) {
    return RowDetailsTakeAccelerator(GridTableView(), DataController().GetFocusedRowIndex(), key);
}

// Answers only for a detail whose master is this view. The master row is found by the detail's
// master record index; a record without a row gives -1 and so no details site.
bool TuiGridTableController::ProcessDetailSysChar(TuiCustomGridView& detail, char16_t key) {
    if (detail.MasterGridView() != &GridView()) {
        return false;
    }
    const int32_t rowIndex = DataController().GetRowIndexByRecordIndex(detail.MasterRecordIndex(), false);
    return RowDetailsTakeAccelerator(GridTableView(), rowIndex, key);
}

// Picks the topmost row the keyboard can reach: the filter row, else the new-item row, else data
// row 0. FocusShownDetail calls it on the detail view it enters.
void TuiGridTableController::FocusFirstRow() {
    if (TuiGridFilterRow* filterRow = ShownFilterRow(GridTableView())) {
        filterRow->SetSelected(true);
    } else if (GridTableView().ViewData().HasNewItemRecord()) {
        DataController().SetNewItemRowFocused(true);
    } else {
        FocusRowAt(0);
    }
}

// FApplyingFilterRowValue is raised for the duration of apply. FocusedRecordChanged reads it to
// keep the keyboard in the filter row while the value filters and the focused record moves under
// it.
void TuiGridTableController::ApplyFilterRowValue(const std::function<void()>& apply) {
    const rtl::TFlagScope applying(FApplyingFilterRowValue);
    apply();
}

// While the filter row holds the keyboard, a record change that came from applying its value, or
// that nobody asked for, is not announced, so the row stays selected. An asked-for move is
// announced and takes the selection off the filter row.
void TuiGridTableController::FocusedRecordChanged(bool moveAsked) {
    if (IsFilterRowFocused() && (FApplyingFilterRowValue || !moveAsked)) {
        return;
    }
    TuiCustomGridTableController::FocusedRecordChanged(moveAsked);
    if (IsFilterRowFocused()) {
        ShownFilterRow(GridTableView())->SetSelected(false);
    }
}

void TuiGridTableController::PrepareFilterRowSelection(bool selecting) {
    // An open editor belongs to the row that gives the focus up: its entry goes there, not to the row taking it.
    if (HasEditingController()) {
        // Passes false as the argument while the grid component is being destroyed.
        EditingController().CloseEditor(!GridView().ComponentState().Contains(rtl::TComponentState::csDestroying));
    }
    if (!selecting) {
        return;
    }
    // A running incremental search is emptied, so its text does not carry over into the row being
    // selected.
    if (IncSearch().Searching()) {
        IncSearch().SetText({});
    }
    TuiGridDataController& data = DataController();
    // An edit of a data record is finished before the filter row takes over: posted when it was
    // modified, cancelled otherwise. An edit in the new-item row is left open.
    if (data.IsEditingRecord() && !data.IsEditingNewItemRow()) {
        if (data.GetEditState().Contains(dceModified)) {
            data.Post();
        } else {
            data.Cancel();
        }
    }
}

// Calls the base class directly, so the announcement goes out even while the filter row is
// focused, which the override would suppress.
void TuiGridTableController::ReannounceFocusedRecord() {
    TuiCustomGridTableController::FocusedRecordChanged(false);
    GridTableView().RefreshNavigators();
}

// A key set to 0 means it was handled here and goes no further. The focused item is remembered so
// that a handled key that changed the focused column can update the column selection at the end.
void TuiGridTableController::HandleGridKey(uint16_t& key, vcl::TShiftState shift) {
    TuiCustomGridTableItem* prevFocusedItem = FocusedItem();
    const bool extend = shift.Contains(vcl::ssShift);
    switch (key) {
    // Page Up steps into a special row; when already on one it is swallowed, since no data page
    // lies above it.
    case VK_PRIOR:
        if (FocusSpecialRowUp() || IsSpecialRowFocused()) {
            key = 0;
        } else {
            TuiCustomGridTableController::HandleGridKey(key, shift);
        }
        break;
    case VK_NEXT:
        if (FocusSpecialRowDown()) {
            key = 0;
        } else {
            TuiCustomGridTableController::HandleGridKey(key, shift);
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
        HandleHorzArrowKey(key, shift);
        break;
    case VK_HOME:
    case VK_END:
        // Ctrl+Home/End, or Home/End without cell focusing, goes to the first or last record.
        // Shift extends the selection.
        if (shift.Contains(vcl::ssCtrl) || !FocusEdgeCell(key == VK_END)) {
            key == VK_END ? GoToLastRecord(extend) : GoToFirstRecord(extend);
        }
        key = 0;
        break;
    case VK_UP:
    case VK_DOWN:
        // Special-row steps come first, so Up from the first data row enters the new-item or
        // filter row.
        if (key == VK_DOWN ? FocusSpecialRowDown() : FocusSpecialRowUp()) {
            key = 0;
            break;
        }
        // Down from a master row whose details show enters them, unless Shift is extending a
        // selection or a special row is focused.
        if (key == VK_DOWN && !extend && !IsSpecialRowFocused() && FocusShownDetail()) {
            key = 0;
            break;
        }
        // Arrows are swallowed on a special row. Those rows only change through the special-row
        // steps above.
        if (!IsSpecialRowFocused()) {
            StepRecordByArrow(key == VK_DOWN, extend);
            BringRecordIntoView(DataController().GetFocusedRowIndex());
        }
        key = 0;
        break;
    default:
        TuiCustomGridTableController::HandleGridKey(key, shift);
        break;
    }
    // Only keys handled here update the column selection, and only when the focused column
    // changed; extend decides whether it grows or starts anew.
    if (key == 0 && FocusedItem() != prevFocusedItem) {
        UpdateColumnSelection(extend);
    }
}

// Down with no row below (and none appended) still ends the edit of the focused record, as Enter does.
void TuiGridTableController::StepRecordByArrow(bool down, bool extendSelection) {
    // Up goes to the previous record. Down goes to the next or appends one when that is allowed;
    // only when neither happens is the edited record posted.
    if (!down) {
        GoToPrevRecord(extendSelection);
    } else if (!GoToNextRecordOrAppend(extendSelection) && HasEditingController()) {
        EditingController().PostEditedRecord();
    }
}

// A record with cells moves its focused cell; one without (a group row) or at its edge hears the key itself (a group
// or master row expands or collapses); a key still left scrolls the view.
void TuiGridTableController::HandleHorzArrowKey(uint16_t& key, vcl::TShiftState shift) {
    // Cell stepping is tried when there is no focused record or it has cells. Stepping may move to
    // the neighbouring record.
    const TuiCustomGridRecord* record = FocusedRecord();
    if ((record == nullptr || record->GetHasCells()) && StepFocusCell(key == VK_RIGHT, true)) {
        key = 0;
        return;
    }
    // The key is saved because the base handler zeroes it when it handles the key.
    const uint16_t pressed = key;
    TuiCustomGridTableController::HandleGridKey(key, shift);
    if (key != 0) {
        // Left scrolls back by HorzScrollStep and Right forward from FLeftPos; the key is then
        // consumed either way.
        SetLeftPos(FLeftPos + (pressed == VK_RIGHT ? HorzScrollStep : -HorzScrollStep));
        key = 0;
    }
}

// Sorting needs both the view's customize option and the column's own option.
bool TuiGridTableController::CanSortColumn(TuiGridColumn& column) const {
    return GridTableView().OptionsCustomize().ColumnSorting() && column.Options().Sorting();
}

// A column that is the only one shown has nowhere to go.
bool TuiGridTableController::CanMoveColumn(TuiGridColumn& column) const {
    return GridTableView().OptionsCustomize().ColumnMoving() && column.Options().Moving() &&
           GridTableView().VisibleItemCount() > 1;
}

// Needs both the view's grouping option and the column's own, as CanSortColumn does for sorting.
bool TuiGridTableController::CanGroupColumn(TuiGridColumn& column) const {
    return GridTableView().OptionsCustomize().ColumnGrouping() && column.Options().Grouping();
}

// Under GroupBySorting, with nothing grouped, the first sorted column that can be grouped is grouped at index 0
// (onlyColumn: only when that is this column).
void TuiGridTableController::GroupByFirstSortedColumn(const TuiGridColumn* onlyColumn) {
    // Does nothing once any column is grouped. Without onlyColumn, the first groupable column in
    // sorting order is grouped at index 0. With onlyColumn the walk stops at the first sorted
    // column that is not onlyColumn. So grouping happens only when onlyColumn is the first sorted
    // column and can be grouped. Example: sorting [B, A] with onlyColumn A returns at B.
    TuiGridDataController& data = DataController();
    if (data.Groups().GroupingFieldCount() != 0) {
        return;
    }
    for (int32_t position = 0; position < data.GetSortingItemCount(); ++position) {
        TuiGridColumn& sorted = *GridTableView().Columns(data.GetSortingItemIndex(position));
        if (onlyColumn != nullptr && &sorted != onlyColumn) {
            return;
        }
        if (CanGroupColumn(sorted)) {
            // Index 0 makes it the outermost grouping.
            sorted.GroupingWithVisibility(0, false);
            return;
        }
    }
}

void TuiGridTableController::ChangeSortingByHeaderClick(TuiGridColumn& column, vcl::TShiftState shift) {
    TuiGridTableView& view = GridTableView();
    const bool groupBySorting = view.OptionsCustomize().GroupBySorting();
    // Ctrl+click removes this column's sorting. Under GroupBySorting a column grouped at index 0
    // is ungrouped and shown again first. The grouping then passes to the first sorted column that
    // can take it.
    if (shift.Contains(vcl::ssCtrl)) {
        if (groupBySorting && column.GroupIndex() == 0 && CanGroupColumn(column)) {
            column.SetGroupIndex(-1);
            column.SetVisible(true);
        }
        column.SetSortOrder(soNone);
        if (groupBySorting) {
            GroupByFirstSortedColumn(nullptr);
        }
    } else {
        // The order is read before other sorting is cleared, which may take this column's with it.
        const TuiDataSortOrder order = column.SortOrder() == soAscending ? soDescending : soAscending;
        // A plain click on an ungrouped column makes it the only sort. Under GroupBySorting, when
        // the column can be grouped, every grouped column is shown again and the grouping cleared
        // first. Shift+click adds the column to the existing sorting, and a click on a grouped
        // column only reverses its order.
        if (!shift.Contains(vcl::ssShift) && column.GroupIndex() < 0) {
            if (groupBySorting && CanGroupColumn(column)) {
                for (int32_t index = 0; index < view.ItemCount(); ++index) {
                    if (view.Columns(index)->GroupIndex() != -1) {
                        view.Columns(index)->SetVisible(true);
                    }
                }
                DataController().Groups().ClearGrouping();
            }
            DataController().ClearSortingExceptGrouping(true);
        }
        // Ascending becomes descending; descending or none becomes ascending.
        column.SetSortOrder(order);
        if (groupBySorting) {
            GroupByFirstSortedColumn(&column);
        }
    }
}

// Does nothing when the column may not be sorted. Begin/EndUpdate and the hourglass push/pop are
// paired on both the normal and the exceptional path, so a throwing sort leaves neither the view
// locked nor the cursor changed.
void TuiGridTableController::SortByHeaderClick(TuiGridColumn& column, vcl::TShiftState shift) {
    if (!CanSortColumn(column)) {
        return;
    }
    PushHourglassCursor();
    TuiGridTableView& view = GridTableView();
    view.BeginUpdate();
    try {
        ChangeSortingByHeaderClick(column, shift);
    } catch (...) {
        view.EndUpdate();
        PopHourglassCursor();
        throw;
    }
    view.EndUpdate();
    PopHourglassCursor();
    // Sorting moves the focused row, so it is scrolled back into sight afterwards.
    BringRecordIntoView(DataController().GetFocusedRowIndex());
}

// The header shows pressed while the records are sorted, and comes up afterwards whatever happens.
void TuiGridTableController::SortPressedColumn(TuiGridColumn& column, vcl::TShiftState shift) {
    // The pending painting is shown first, so the pressed header is on screen while the sort runs.
    GridView().Site().ShowPaintingNow();
    try {
        SortByHeaderClick(column, shift);
    } catch (...) {
        SetPressedColumn(nullptr);
        throw;
    }
    SetPressedColumn(nullptr);
}

// The result is the index at which the clicked record stands after focusing, or nullopt when the
// focus could not go to it.
std::optional<int32_t> TuiGridTableController::ClickRecord(int32_t rowIndex, TuiGridColumn* column, bool selects,
                                                           vcl::TMouseButton button, vcl::TShiftState shift) {
    // Another button on a selected cell leaves the selection for the popup menu it opens.
    if (button != vcl::mbLeft && DataController().IsRowSelected(rowIndex) &&
        (!IsCellMultiSelect() || IsColumnSelected(column))) {
        return rowIndex;
    }
    // FocusRowAt applies a pending filter-row entry, so the row may move or vanish here.
    if (!FocusRowAt(rowIndex)) {
        return std::nullopt;
    }
    // Where the record clicked stands now: an entry of the filter row the focus took along filtered the rows.
    rowIndex = DataController().GetFocusedRowIndex();
    const auto* row = dynamic_cast<const TuiCustomGridRow*>(GridTableView().ViewData().GetRecordAt(rowIndex));
    const bool cellSelection = row != nullptr && row->SupportsCellSelection();
    // The column takes the focus only for a row whose cells can be selected, and only under
    // CellSelect.
    if (column != nullptr && cellSelection && TableView().OptionsSelection().CellSelect()) {
        SetFocusedItem(column);
    }
    // FPressedRow lets MouseUp finish the selection begun here through SelectOnMouseUp.
    if (selects) {
        FPressedRow = rowIndex;
        SelectOnMouseDown(rowIndex, button, shift);
        if (cellSelection) {
            UpdateColumnSelection(shift.Contains(vcl::ssShift));
        }
    }
    return rowIndex;
}

// The cell stands among the layout's processing cells while handlers run: a handler may free the view, or lay it
// out anew and so free the cell, and the press ends then without touching either.
std::optional<int32_t> TuiGridTableController::PressRecord(int32_t rowIndex, TuiGridColumn* column,
                                                           TuiGridDataCellViewInfo* cell, bool selects,
                                                           vcl::TMouseButton button, vcl::TShiftState shift,
                                                           vcl::TPoint point) {
    // The listener link reports a view freed by a handler: its GridView() becomes null and every
    // step after a handler checks it.
    TuiCustomGridViewInfo& viewInfo = GridView().ViewInfo();
    const TuiGridListenerLink link(&GridView());
    if (cell != nullptr) {
        viewInfo.AddProcessingCell(cell);
    }
    const bool doubleClick = shift.Contains(vcl::ssDouble);
    // A double-click handler that handled the press, or that freed the cell, ends the press. The
    // cell is taken off the processing list without the focus moving.
    if (cell != nullptr && doubleClick) {
        const bool handled = GridTableView().DoCellDblClick(cell, button, shift);
        if (link.GridView() == nullptr) {
            return std::nullopt;
        }
        if (handled || !viewInfo.IsProcessingCell(cell)) {
            viewInfo.RemoveProcessingCell(cell, false);
            return std::nullopt;
        }
    }
    // Recorded before ClickRecord moves the focus. The editing controller uses it to tell a second
    // press on the focused cell from the first press on a new one.
    const bool wasFocusedCell =
        column != nullptr && column == FocusedItem() && rowIndex == DataController().GetFocusedRowIndex();
    // Asked before the focus moves: focusing may lay the view out anew.
    const bool onEditorButton = cell != nullptr && cell->IsPointOnEditorButton(point);
    const std::optional<int32_t> clicked = ClickRecord(rowIndex, column, selects, button, shift);
    if (link.GridView() == nullptr) {
        return std::nullopt;
    }
    // A record the filter row's entry filtered away gets nothing: no editor opens for the press.
    if (clicked) {
        EditingController().CellMouseDown(column, wasFocusedCell, onEditorButton, button, shift, point);
    }
    if (cell == nullptr) {
        return clicked;
    }
    // Only a single press on a cell that is not editing is remembered. ClickPressedCell fires the
    // cell click on release only for this same row and column.
    if (clicked && !doubleClick && !column->Editing()) {
        FPressedCellRow = *clicked;
        FPressedCellColumn = column;
    }
    viewInfo.RemoveProcessingCell(cell, false);
    return clicked;
}

// The click fires once, only when the release is over the cell that was pressed, at the row index
// it had after the press. The remembered cell is cleared before the handler runs.
bool TuiGridTableController::ClickPressedCell(TuiGridDataCellViewInfo* cell, vcl::TMouseButton button,
                                              vcl::TShiftState shift) {
    if (cell == nullptr || cell->Row().RowIndex() != FPressedCellRow || &cell->Column() != FPressedCellColumn) {
        return false;
    }
    FPressedCellRow = -1;
    FPressedCellColumn = nullptr;
    return GridTableView().DoCellClick(cell, button, shift);
}

// Under CellMultiSelect dragging the mouse always selects cells, whatever PullFocusing says.
bool TuiGridTableController::CanPullFocus(vcl::TMouseButton button, vcl::TShiftState shift) const {
    // Pull focusing needs a plain left press with the mouse captured and manual drag mode;
    // otherwise a drag of the row would compete with it.
    const TuiGridSite& site = GridView().Site();
    return button == vcl::mbLeft && !shift.Contains(vcl::ssDouble) && site.MouseCapture() &&
           site.DragMode() == vcl::dmManual && (IsCellMultiSelect() || TableView().OptionsBehavior().PullFocusing());
}

// A press aimed at the records while the filter row's editor holds an entry finds its row before the entry filters:
// the site took no focus for it, and the editor closes as the press focuses a row (FocusRowAt). A press that focused
// none (the filter took its row away, a sizing edge) gives the site the focus afterwards, whose taking it from the
// editor takes the entry into the filter, as any other press does at once.
bool TuiGridTableController::KeepsFocusForPressAt(vcl::TPoint point) {
    // Footer presses count as presses on the records, as IsPressOnRecords says.
    return HoldsFilterRowEntry() && IsPressOnRecords(point);
}

// Everything the press is measured by is read before Press runs, because the press may apply a
// filter entry and move the rows. Namely the point remapped for a second press, whether the site
// keeps its focus, the offset within the row and that row's record and level.
void TuiGridTableController::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const TuiGridListenerLink link(&GridView());
    const std::optional<vcl::TPoint> point = PressPoint(shift, vcl::Point(x, y));
    if (!point) {
        return;
    }
    const bool focusKept = KeepsFocusForPressAt(*point);
    // Double clicks are not measured; their own point comes from PressPoint.
    const std::optional<int32_t> height = shift.Contains(vcl::ssDouble) ? std::nullopt : HeightWithinRowAt(*point);
    const TuiRowInfo rowPressed = height ? DataController().GetRowInfo(DataRowAt(*point)) : TuiRowInfo{};
    Press(button, shift, point->X, point->Y);
    if (link.GridView() == nullptr) {
        return;
    }
    // The first press is remembered for a following double click only when the focused row is
    // still the one pressed, or when the filter entry is pending. RowLeft records whether the
    // keyboard left the filter row.
    if (height && (focusKept || FocusedRowShows(rowPressed))) {
        FFirstPress = TFirstPress{*height, !IsFilterRowFocused()};
    }
    if (focusKept) {
        // Waits for a second press in another window at the same screen spot, one that arrives
        // after the rows below moved.
        AwaitSecondPress(button, GridView().Site().ClientToScreen(*point), GridView().Site().Handle());
    }
    // Focusing the site takes the entry from the filter row's editor into the filter, as the
    // comment on KeepsFocusForPressAt describes.
    if (focusKept && HoldsFilterRowEntry()) {
        GridView().Site().SetFocus();
    }
}

// The second press of a double click is hit-tested where the row of the first stands now; the first press left
// nothing to act on when the filter took its row away.
std::optional<vcl::TPoint> TuiGridTableController::PressPoint(vcl::TShiftState shift, vcl::TPoint point) {
    // FFirstPress is taken and cleared on every press, so it serves only the very next one.
    const std::optional<TFirstPress> first = std::exchange(FFirstPress, std::nullopt);
    if (!shift.Contains(vcl::ssDouble) || !first) {
        return point;
    }
    // Without RowLeft the keyboard stayed in the filter row and no row took the first press, so
    // the double click is dropped.
    const TuiGridTableViewInfo* viewInfo = first->RowLeft ? LaidOutViewInfo() : nullptr;
    const TuiCustomGridRowViewInfo* row =
        viewInfo != nullptr ? viewInfo->RowOfRecord(DataController().GetFocusedRowIndex()) : nullptr;
    if (row == nullptr) {
        return std::nullopt;
    }
    // Example: the first press lay 7 pixels below its row's top and the focused row now starts at
    // 140, so the double click is tested at y = 147.
    return vcl::Point(point.X, row->Bounds().Top + first->Height);
}

// Example: a row whose top is at 120 pressed at y = 127 gives 7. Special rows and points outside a
// laid-out row give nullopt.
std::optional<int32_t> TuiGridTableController::HeightWithinRowAt(vcl::TPoint point) {
    const int32_t rowIndex = DataRowAt(point);
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    const TuiCustomGridRowViewInfo* row = viewInfo != nullptr ? viewInfo->RowOfRecord(rowIndex) : nullptr;
    if (rowIndex < 0 || row == nullptr) {
        return std::nullopt;
    }
    return point.Y - row->Bounds().Top;
}

// Compares the record and level, not the row index, since the press may have shifted row indexes
// while the same record stayed focused.
bool TuiGridTableController::FocusedRowShows(const TuiRowInfo& row) const {
    const int32_t focusedRow = DataController().GetFocusedRowIndex();
    if (focusedRow < 0 || IsFilterRowFocused()) {
        return false;
    }
    const TuiRowInfo focused = DataController().GetRowInfo(focusedRow);
    return focused.RecordIndex == row.RecordIndex && focused.Level == row.Level;
}

// True while the filter row is focused and its editor is open, which is when an entry may not yet
// have filtered.
bool TuiGridTableController::HoldsFilterRowEntry() {
    return IsFilterRowFocused() && HasEditingController() && EditingController().IsEditing();
}

// The nearest master up the chain that holds a pending filter-row entry; null when none does.
TuiGridTableController* TuiGridTableController::MasterHoldingFilterRowEntry() const {
    for (TuiCustomGridView* master = GridView().MasterGridView(); master != nullptr;
         master = master->MasterGridView()) {
        auto* controller = dynamic_cast<TuiGridTableController*>(&master->Controller());
        if (controller != nullptr && controller->HoldsFilterRowEntry()) {
            return controller;
        }
    }
    return nullptr;
}

// False drops the press: either it is the awaited second press, or the master's entry filtered
// away the row this view sits under. When a master holds an entry, that entry is applied first.
// The master then waits for the second press, since the press may have moved or removed this
// detail.
bool TuiGridTableController::PrepareForPress(vcl::TMouseButton button, vcl::TShiftState shift, vcl::TPoint point) {
    const vcl::TPoint screenPoint = GridView().Site().ClientToScreen(point);
    const HWND window = GridView().Site().Handle();
    if (IsAwaitedSecondPress(button, shift, screenPoint, window)) {
        return false;
    }
    TuiGridTableController* master = MasterHoldingFilterRowEntry();
    if (master == nullptr) {
        return true;
    }
    const TuiGridListenerLink link(&GridView());
    master->ApplyFilterRowEntry();
    master->AwaitSecondPress(button, screenPoint, window);
    return link.GridView() != nullptr && IsShownUnder(master->GridView());
}

// The wait is kept by the outermost view's controller. IsAwaitedSecondPress walks from any view up
// to it, so every view of the chain finds it.
void TuiGridTableController::PressMovedSite(vcl::TMouseButton button, vcl::TPoint screenPoint, HWND window) {
    TuiCustomGridView* outermost = &GridView();
    while (outermost->MasterGridView() != nullptr) {
        outermost = outermost->MasterGridView();
    }
    if (auto* controller = dynamic_cast<TuiGridTableController*>(&outermost->Controller())) {
        controller->AwaitSecondPress(button, screenPoint, window);
    }
}

// The timer is created on first use; its handler disables it, so it runs once per wait. Each call
// restarts the wait for the system double-click time and replaces the awaited button, place and
// window.
void TuiGridTableController::AwaitSecondPress(vcl::TMouseButton button, vcl::TPoint screenPoint, HWND window) {
    if (!FSecondPressWait) {
        FSecondPressWait = std::make_unique<TuiTimer>(nullptr);
        FSecondPressWait->SetOnTimer([this](rtl::TObject*) { FSecondPressWait->SetEnabled(false); });
    }
    FAwaitedPressButton = button;
    FAwaitedPressPlace = screenPoint;
    FAwaitedPressWindow = window;
    FSecondPressWait->SetInterval(GetDoubleClickTime());
    FSecondPressWait->SetEnabled(true);
}

// A second press in the window of the first comes as a double click (ssDouble), which MouseDown finds its row for;
// a plain press there is a click of its own.
bool TuiGridTableController::IsAwaitedSecondPress(vcl::TMouseButton button, vcl::TShiftState shift,
                                                  vcl::TPoint screenPoint, HWND window) {
    // Every enabled wait on the chain is disabled as it is checked, even after a match, so no
    // stale wait survives into a later press.
    bool awaited = false;
    for (TuiCustomGridView* view = &GridView(); view != nullptr; view = view->MasterGridView()) {
        auto* controller = dynamic_cast<TuiGridTableController*>(&view->Controller());
        if (controller == nullptr || !controller->FSecondPressWait || !controller->FSecondPressWait->Enabled()) {
            continue;
        }
        controller->FSecondPressWait->SetEnabled(false);
        const vcl::TPoint place = controller->FAwaitedPressPlace;
        // The press must use the same button and not already be a double click. It must come in a
        // different window and lie within half the system double-click rectangle on each axis.
        // Example: a metric of 4 allows 2 pixels of travel.
        awaited = awaited || (button == controller->FAwaitedPressButton && !shift.Contains(vcl::ssDouble) &&
                              window != controller->FAwaitedPressWindow &&
                              std::abs(screenPoint.X - place.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                              std::abs(screenPoint.Y - place.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2);
    }
    return awaited;
}

// Walks up from this view to master. Each view's master record must still have a row in the view
// above it. A master not on the chain ends the walk at null and gives false.
bool TuiGridTableController::IsShownUnder(const TuiCustomGridView& master) const {
    for (const TuiCustomGridView* view = &GridView(); view != &master; view = view->MasterGridView()) {
        const TuiCustomGridView* above = view->MasterGridView();
        if (above == nullptr ||
            above->DataController().GetRowIndexByRecordIndex(view->MasterRecordIndex(), false) < 0) {
            return false;
        }
    }
    return true;
}

// Hit tests the press once and hands it to the handler of what was hit: column headers, records,
// the indicator header, or the filter bar.
void TuiGridTableController::Press(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // The navigator bar takes its presses; the records hear nothing of them.
    if (TuiNavigatorSiteViewInfo& navigator = GridTableView().NavigatorSite(); navigator.Bounds().Contains({x, y})) {
        if (button == vcl::mbLeft) {
            navigator.MouseDown({x, y});
        }
        return;
    }
    // The base press runs before any delayed editor opening is stopped and the pressed row is
    // reset.
    TuiCustomGridTableController::MouseDown(button, shift, x, y);
    if (HasEditingController()) {
        EditingController().StopDelayedOpen();
    }
    FPressedRow = -1;
    const vcl::TPoint point = vcl::Point(x, y);
    TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(point);
    if (!CanHandleHitTest(hitTest)) {
        return;
    }
    const bool leftClick = button == vcl::mbLeft && !shift.Contains(vcl::ssDouble);
    // A left click on the footer only takes the keyboard from the filter row back to the focused
    // record.
    if (leftClick && IsFooterHitTest(hitTest)) {
        LeaveFilterRowForFocusedRecord();
        return;
    }
    if (auto* columnHitTest = dynamic_cast<TuiCustomGridColumnHitTest*>(&hitTest)) {
        PressColumn(*columnHitTest, button, shift);
    } else if (auto* recordHitTest = dynamic_cast<TuiGridRecordHitTest*>(&hitTest)) {
        PressRecordHitTest(*recordHitTest, button, shift, point);
    } else if (dynamic_cast<TuiGridIndicatorHeaderHitTest*>(&hitTest) != nullptr) {
        // The indicator header drops the column customization down only when quick customization
        // gives it bounds.
        if (leftClick && !IndicatorHeaderBounds().IsEmpty()) {
            DropDownColumnsCustomization();
        }
    } else if (leftClick && !PressFilterBarButton(hitTest)) {
        ClickFilterBar(hitTest);
    }
}

// In the header band: a double click on a column's sizing edge fits the column, a press on its filter button drops
// its filter down. A press on a header, in the band or in the group-by box, presses it for a click.
void TuiGridTableController::PressColumn(const TuiCustomGridColumnHitTest& hitTest, vcl::TMouseButton button,
                                         vcl::TShiftState shift) {
    // Only left presses on a column in the header band or the group-by box are handled.
    TuiGridColumn* column = hitTest.Column();
    const TuiGridColumnContainerKind container = hitTest.ColumnContainerKind();
    if (column == nullptr || button != vcl::mbLeft || (container != ckHeader && container != ckGroupByBox)) {
        return;
    }
    const bool doubleClick = shift.Contains(vcl::ssDouble);
    if (dynamic_cast<const TuiGridColumnHeaderHorzSizingEdgeHitTest*>(&hitTest) != nullptr) {
        if (doubleClick) {
            GridTableView().ApplyBestFit(column, true, true);
        }
    } else if (dynamic_cast<const TuiGridColumnHeaderFilterButtonHitTest*>(&hitTest) != nullptr) {
        if (container == ckHeader) {
            DropDownFilterPopup(*column);
        }
    } else if (!doubleClick) {
        // The column is pressed here and sorted on release over it, through MouseUp.
        SetPressedColumn(column);
        column->DoHeaderClick();
    }
}

// A row's sizing edge, its expand button, its indicator, its cells or the rest of it. The special rows at the top
// are told apart by the place of the press.
void TuiGridTableController::PressRecordHitTest(TuiGridRecordHitTest& hitTest, vcl::TMouseButton button,
                                                vcl::TShiftState shift, vcl::TPoint point) {
    // The row's record decides first: special rows have their own handling, placed by the order of
    // rows shown.
    const int32_t rowIndex = hitTest.RowIndex();
    TuiCustomGridRecord* record = hitTest.GridRecord();
    const bool doubleClick = shift.Contains(vcl::ssDouble);
    if (record == nullptr) {
        return;
    }
    if (IsSpecialRecord(*record)) {
        PressSpecialRow(hitTest, button, shift, point);
        return;
    }
    if (dynamic_cast<TuiGridRowSizingEdgeHitTest*>(&hitTest) != nullptr) {
        // Back to the rows' automatic height.
        if (button == vcl::mbLeft && doubleClick) {
            // Height 0 returns the rows to automatic height; a group row's edge sizes the group
            // rows, any other the data rows.
            SizeRows(0, IsGroupRow(rowIndex));
        }
        return;
    }
    if (button == vcl::mbLeft && dynamic_cast<TuiGridExpandButtonHitTest*>(&hitTest) != nullptr &&
        record->GetExpandable()) {
        PressExpandButton(rowIndex);
        return;
    }
    // Hit tests that allow no record selection still focus the record, but neither select it nor
    // start a pull.
    const bool selects = hitTest.AllowsRecordSelection();
    if (dynamic_cast<TuiGridRowIndicatorHitTest*>(&hitTest) != nullptr) {
        // A press on the indicator under cell multi-select selects the whole row's columns, passed
        // as a null range.
        if (ClickRecord(rowIndex, nullptr, selects, button, shift) && selects && IsCellMultiSelect()) {
            SelectColumns(nullptr, nullptr);
        }
        return;
    }
    auto* cellHitTest = dynamic_cast<TuiGridRecordCellHitTest*>(&hitTest);
    auto* column = cellHitTest != nullptr ? dynamic_cast<TuiGridColumn*>(cellHitTest->Item()) : nullptr;
    // The cell is taken only when a column was hit.
    auto* cell = column != nullptr ? dynamic_cast<TuiGridDataCellViewInfo*>(hitTest.ViewInfo()) : nullptr;
    const std::optional<int32_t> pressed = PressRecord(rowIndex, column, cell, selects, button, shift, point);
    if (!pressed) {
        return;
    }
    // A record the filter row's entry moved from under the pointer starts no pull: the pointer is over another one.
    if (button == vcl::mbLeft && doubleClick) {
        // A double click expands or collapses rows that expand on double click.
        ExpandOnDoubleClick(*pressed);
    } else if (selects && *pressed == rowIndex && CanPullFocus(button, shift)) {
        FPullFocusing->Start(shift, point);
    }
}

// The group row opened or closed takes the focus, so that the keys go on from it; so does a master row when the
// keyboard was in the filter row, whose entry filters first.
void TuiGridTableController::PressExpandButton(int32_t rowIndex) {
    // Read before the entry is applied, since applying it may change what is focused.
    const bool fromFilterRow = IsFilterRowFocused();
    // The row is remapped through the pending entry; a row filtered away is not toggled.
    const std::optional<int32_t> row = RowAfterFilterRowEntry(rowIndex);
    TuiCustomGridRecord* record = row ? GridTableView().ViewData().GetRecordAt(*row) : nullptr;
    if (record == nullptr || !record->GetExpandable()) {
        return;
    }
    // Read before toggling, which changes the rows below it.
    const bool groupRow = IsGroupRow(*row);
    record->ToggleExpanded();
    if (groupRow || fromFilterRow) {
        FocusRowAt(*row);
    }
}

// The navigator bar and the special rows are not records. Sizing edges are not either, so a press
// on them is not held back for a filter entry.
bool TuiGridTableController::IsPressOnRecords(vcl::TPoint point) {
    if (GridTableView().NavigatorSite().Bounds().Contains(point)) {
        return false;
    }
    TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(point);
    const auto* recordHitTest = dynamic_cast<const TuiGridRecordHitTest*>(&hitTest);
    const TuiCustomGridRecord* record = recordHitTest != nullptr ? recordHitTest->GridRecord() : nullptr;
    const bool onRow = record != nullptr && !IsSpecialRecord(*record) &&
                       dynamic_cast<const TuiGridRowSizingEdgeHitTest*>(&hitTest) == nullptr;
    return onRow || IsFooterHitTest(hitTest);
}

// Compared by identity with the view's filter row and new-item record.
bool TuiGridTableController::IsSpecialRecord(const TuiCustomGridRecord& record) const {
    return &record == ShownFilterRow(GridTableView()) || &record == GridTableView().ViewData().NewItemRecord();
}

void TuiGridTableController::PressSpecialRow(const TuiGridRecordHitTest& hitTest, vcl::TMouseButton button,
                                             vcl::TShiftState shift, vcl::TPoint point) {
    // The record and column focused before are kept to tell, after focusing, whether the press
    // came on the cell that was already focused.
    const TuiCustomGridRecord* focusedBefore = FocusedRecord();
    TuiCustomGridTableItem* focusedItemBefore = FocusedItem();
    // Focusing the row lays the view out again, which may hand the hit test out anew: what it names is read first.
    const auto* cellHitTest = dynamic_cast<const TuiGridRecordCellHitTest*>(&hitTest);
    TuiGridColumn* column = cellHitTest != nullptr ? dynamic_cast<TuiGridColumn*>(cellHitTest->Item()) : nullptr;
    // Only the row's record is read from the hit test here, before focusing lays the view out
    // again.
    if (!FocusSpecialRowAt(SpecialRowPlace(*hitTest.GridRecord()))) {
        return;
    }
    const std::vector<TuiGridColumn*> columns = VisibleColumnList();
    if (column != nullptr) {
        SetFocusedItem(column);
    } else if (FocusedItem() == nullptr && !columns.empty()) {
        SetFocusedItem(columns.front());
    }
    // The editor hears only of a press on a cell whose column took the focus.
    if (column == nullptr || FocusedItem() != column) {
        return;
    }
    const bool wasFocusedCell = focusedBefore == FocusedRecord() && focusedItemBefore == column;
    // The editor button is never reported for special rows.
    EditingController().CellMouseDown(column, wasFocusedCell, false, button, shift, point);
}

// Any record other than the shown filter row is taken for the new-item row. A kind not among the
// rows shown gives -1, which FocusSpecialRowAt refuses.
int32_t TuiGridTableController::SpecialRowPlace(const TuiCustomGridRecord& record) const {
    const TuiGridSpecialRowKind kind =
        &record == ShownFilterRow(GridTableView()) ? TuiGridSpecialRowKind::Filter : TuiGridSpecialRowKind::NewItem;
    const std::vector<TuiGridSpecialRowKind> rows = ShownSpecialRows(GridTableView());
    const auto place = std::find(rows.begin(), rows.end(), kind);
    return place != rows.end() ? static_cast<int32_t>(place - rows.begin()) : -1;
}

// The column under a point that lies on a cell of a special row, otherwise null. MouseUp uses it
// to let the editor hear the release.
TuiGridColumn* TuiGridTableController::SpecialRowColumnAt(vcl::TPoint point) const {
    auto* cellHitTest = dynamic_cast<TuiGridRecordCellHitTest*>(&GridView().ViewInfo().GetHitTest(point));
    const TuiCustomGridRecord* record = cellHitTest != nullptr ? cellHitTest->GridRecord() : nullptr;
    return record != nullptr && IsSpecialRecord(*record) ? dynamic_cast<TuiGridColumn*>(cellHitTest->Item()) : nullptr;
}

void TuiGridTableController::ExpandOnDoubleClick(int32_t rowIndex) {
    auto* row = dynamic_cast<TuiCustomGridRow*>(GridTableView().ViewData().GetRecordAt(rowIndex));
    if (row != nullptr && row->ExpandsOnDblClick()) {
        row->ToggleExpanded();
    }
}

// A press that just closed this column's popup does not reopen it, so a second press on the button
// toggles the popup shut. The bounds are given as a function, read when the popup places itself.
void TuiGridTableController::DropDownFilterPopup(TuiGridColumn& column) {
    TuiGridFilterPopup& popup = FilterPopup();
    if (!popup.ClosedByCurrentPress() || popup.Item() != &column) {
        popup.DropDown(column, [this, &column] { return ColumnHeaderBounds(column); });
    }
}

// An empty rectangle for a column that is not visible or has no header placed.
vcl::TRect TuiGridTableController::ColumnHeaderBounds(const TuiGridColumn& column) const {
    const std::vector<vcl::TRect> headers = Placement().ColumnHeaders;
    const int32_t visibleIndex = column.VisibleIndex();
    return visibleIndex >= 0 && visibleIndex < static_cast<int32_t>(headers.size()) ? headers[visibleIndex]
                                                                                    : vcl::TRect{};
}

bool TuiGridTableController::IsFilterPopupShownFor(const TuiGridColumn& column) const {
    const TuiGridFilterPopup* popup = ExistingFilterPopup();
    return popup != nullptr && popup->IsShown() && popup->Item() == &column;
}

namespace {

// The filter bar's button that a hit test names; none for its text and for anything else.
std::optional<TuiGridFilterBarButtonKind> FilterBarButtonOf(const TuiCustomGridHitTest& hitTest) {
    if (dynamic_cast<const TuiGridFilterCloseButtonHitTest*>(&hitTest) != nullptr) {
        return fbbClose;
    }
    if (dynamic_cast<const TuiGridFilterActivateButtonHitTest*>(&hitTest) != nullptr) {
        return fbbActivate;
    }
    if (dynamic_cast<const TuiGridFilterCustomizeButtonHitTest*>(&hitTest) != nullptr) {
        return fbbCustomize;
    }
    if (dynamic_cast<const TuiGridFilterDropDownButtonHitTest*>(&hitTest) != nullptr) {
        return fbbDropDown;
    }
    return std::nullopt;
}

} // namespace

// Marks a close, activate or customize button as pressed and repaints it; it acts on release
// through ReleaseFilterBarButton. The drop-down button and anything else return false, so Press
// calls ClickFilterBar at once.
bool TuiGridTableController::PressFilterBarButton(const TuiCustomGridHitTest& hitTest) {
    const std::optional<TuiGridFilterBarButtonKind> kind = FilterBarButtonOf(hitTest);
    if (!kind || *kind == fbbDropDown) {
        return false;
    }
    FFilterBarPressedButton = kind;
    InvalidateFilterBarButton(kind);
    return true;
}

// The pressed button is always released and repainted. It acts only when the release is over the
// same button.
void TuiGridTableController::ReleaseFilterBarButton(vcl::TPoint point) {
    const std::optional<TuiGridFilterBarButtonKind> pressed = std::exchange(FFilterBarPressedButton, std::nullopt);
    if (!pressed) {
        return;
    }
    InvalidateFilterBarButton(pressed);
    const TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(point);
    if (FilterBarButtonOf(hitTest) == pressed) {
        ClickFilterBar(hitTest);
    }
}

// The drop-down button shows pressed while its list is open. Otherwise only the hot button has a
// state of its own: pressed if it was pressed, normal while another button is pressed, hot
// otherwise. A pressed button the pointer left shows normal.
TuiButtonState TuiGridTableController::FilterBarButtonState(TuiGridFilterBarButtonKind kind) const {
    if (kind == fbbDropDown && IsFilterMRUItemsPopupShown()) {
        return uibsPressed;
    }
    if (FFilterBarHotButton != kind) {
        return uibsNormal;
    }
    return FFilterBarPressedButton == kind ? uibsPressed : FFilterBarPressedButton ? uibsNormal : uibsHot;
}

// No repaint without a kind or without a laid-out view.
void TuiGridTableController::InvalidateFilterBarButton(std::optional<TuiGridFilterBarButtonKind> kind) {
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    if (kind && viewInfo != nullptr) {
        GridView().InvalidateRect(viewInfo->FilterBar().ButtonBounds(*kind));
    }
}

// The close button clears the view's filter, the activate button switches it on or off, the customize button opens
// the filter's customization for the whole view; the drop-down button, or the filter text while it has one, drops the
// recent filters down.
void TuiGridTableController::ClickFilterBar(const TuiCustomGridHitTest& hitTest) {
    // Release of a pressed button or a press on the drop-down button or text leads here.
    TuiDataFilterCriteria& filter = DataController().Filter();
    const std::optional<TuiGridFilterBarButtonKind> button = FilterBarButtonOf(hitTest);
    if (button == fbbClose) {
        filter.ClearConditions();
    } else if (button == fbbActivate) {
        filter.SetActive(!filter.Active());
    } else if (button == fbbCustomize) {
        GridTableView().Filtering().CustomizeFilter(nullptr);
    } else if (button == fbbDropDown || IsOnFilterBarText(hitTest)) {
        DropDownFilterMRUItems();
    }
}

// The bar's text, while the bar has recent filters to drop down.
bool TuiGridTableController::IsOnFilterBarText(const TuiCustomGridHitTest& hitTest) const {
    // Requires a laid-out view, a filter hit test and a visible drop-down button; the point must
    // lie in the text bounds.
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    return viewInfo != nullptr && dynamic_cast<const TuiGridFilterHitTest*>(&hitTest) != nullptr &&
           viewInfo->FilterBar().ButtonVisible(fbbDropDown) &&
           viewInfo->FilterBar().TextBounds().Contains(hitTest.Pos());
}

// The list's text lines up with the bar's filter text.
void TuiGridTableController::DropDownFilterMRUItems() {
    // A press that just closed the list does not reopen it.
    TuiGridFilterMRUItemsPopup& popup = FilterMRUItemsPopup();
    if (popup.ClosedByCurrentPress()) {
        return;
    }
    popup.DropDown([this, &popup] {
        const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
        if (viewInfo == nullptr) {
            return vcl::TRect{};
        }
        const TuiGridFilterViewInfo& bar = viewInfo->FilterBar();
        vcl::TRect bounds = bar.ButtonBounds(fbbDropDown);
        // Example: text left at 40 and a popup text offset of 6 give a left edge of 34. The right
        // edge and height stay those of the drop-down button.
        bounds.Left = bar.TextBounds().Left - popup.TextOffset();
        return bounds;
    });
}

bool TuiGridTableController::IsFilterMRUItemsPopupShown() const {
    const TuiGridFilterMRUItemsPopup* popup = ExistingFilterMRUItemsPopup();
    return popup != nullptr && popup->IsShown();
}

// Pull focusing, the pressed header, the pressed row and the pressed cell are all cleared, so no
// release later acts on them.
void TuiGridTableController::CancelMouseOperations() {
    TuiCustomGridTableController::CancelMouseOperations();
    FPullFocusing->Stop();
    SetPressedColumn(nullptr);
    ReleasePressedHeaders();
    FPressedRow = -1;
    FPressedCellRow = -1;
    FPressedCellColumn = nullptr;
}

// The pressed header items in the band and the group-by box are released before the drag starts.
void TuiGridTableController::BeforeStartDrag() {
    TuiCustomGridTableController::BeforeStartDrag();
    ReleasePressedHeaders();
}

void TuiGridTableController::ReleasePressedHeaders() {
    if (const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo()) {
        viewInfo->Header().ReleasePressedItems();
        viewInfo->GroupByBox().ReleasePressedItems();
    }
}

// Drag scrolling and drag opening end with the drag.
void TuiGridTableController::EndDrag(rtl::TObject* target, vcl::TPoint point) {
    TuiCustomGridTableController::EndDrag(target, point);
    StopDragScrollingAndOpening();
}

void TuiGridTableController::EndDragAndDrop(bool /*accepted*/) {
    CancelMouseOperations();
}

// Order matters: the release is tested against the pressed areas before anything changes the
// layout. The sort runs last, after the cell release and editor notices have used the current
// layout.
void TuiGridTableController::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    if (button == vcl::mbLeft) {
        GridTableView().NavigatorSite().MouseUp({x, y});
    }
    TuiCustomGridTableController::MouseUp(button, shift, x, y);
    FPullFocusing->Stop();
    ReleaseFilterBarButton(vcl::Point(x, y));
    TuiGridColumn* pressedColumn = FPressedColumn;
    // A header sorts only when the left button is released inside the area it was pressed in.
    // Otherwise the press is dropped and nothing sorts.
    const bool sorts =
        pressedColumn != nullptr && button == vcl::mbLeft && GridView().Site().IsMouseInPressedArea(x, y);
    if (!sorts) {
        SetPressedColumn(nullptr);
    }
    // A row pressed for selection finishes its selection, then the cell under the release gets its
    // click. The editor is told to drop its release when the click handler handled it, and of the
    // release otherwise.
    if (FPressedRow >= 0) {
        SelectOnMouseUp(FPressedRow, shift);
        FPressedRow = -1;
        TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(vcl::Point(x, y));
        auto* cellHitTest = dynamic_cast<TuiGridRecordCellHitTest*>(&hitTest);
        auto* cell = cellHitTest != nullptr ? dynamic_cast<TuiGridDataCellViewInfo*>(hitTest.ViewInfo()) : nullptr;
        if (cell != nullptr) {
            const TuiGridListenerLink link(&GridView());
            TuiGridColumn& column = cell->Column();
            const bool handled = ClickPressedCell(cell, button, shift);
            if (link.GridView() == nullptr) {
                return;
            }
            if (handled) {
                EditingController().DropMouseUpRequest();
            } else {
                EditingController().CellMouseUp(&column, button, shift);
            }
        }
    }
    // Cleared even when the release landed elsewhere, so a later release cannot fire an old press.
    FPressedCellRow = -1;
    FPressedCellColumn = nullptr;
    // Presses on special-row cells set no pressed cell, so their release reaches the editor here.
    if (TuiGridColumn* column = HasEditingController() ? SpecialRowColumnAt(vcl::Point(x, y)) : nullptr) {
        EditingController().CellMouseUp(column, button, shift);
    }
    if (sorts) {
        SortPressedColumn(*pressedColumn, shift);
    }
}

// Its header in the band and in the group-by box.
void TuiGridTableController::InvalidateColumnHeader(const TuiGridColumn* column) {
    // A null column repaints nothing. The header repaints in the group-by box as well as in the
    // header band, since a grouped column can be pressed there too.
    if (column == nullptr) {
        return;
    }
    if (const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo()) {
        const TuiGridGroupByBoxViewInfo& box = viewInfo->GroupByBox();
        for (int32_t index = 0; index < box.ItemCount(); ++index) {
            if (&box.Items(index).Column() == column) {
                GridView().InvalidateRect(box.Items(index).Bounds());
            }
        }
    }
    const TuiGridTablePlacement placement = Placement();
    if (column->VisibleIndex() >= 0 && column->VisibleIndex() < static_cast<int32_t>(placement.ColumnHeaders.size())) {
        GridView().InvalidateRect(placement.ColumnHeaders[column->VisibleIndex()]);
    }
}

// Setting the same column again repaints nothing; otherwise both the old and the new header
// repaint.
void TuiGridTableController::SetPressedColumn(TuiGridColumn* column) {
    if (column == FPressedColumn) {
        return;
    }
    // While the view is being laid out the headers are painted anew anyway.
    if (!GridView().IsCalculating()) {
        InvalidateColumnHeader(FPressedColumn);
        InvalidateColumnHeader(column);
    }
    FPressedColumn = column;
}

void TuiGridTableController::SizeDataRows(int32_t height) {
    GridTableView().OptionsView().SetDataRowHeight(height);
}

// Group rows and data rows keep separate heights in the view options.
void TuiGridTableController::SizeRows(int32_t height, bool groupRows) {
    if (groupRows) {
        GridTableView().OptionsView().SetGroupRowHeight(height);
    } else {
        SizeDataRows(height);
    }
}

// A record that is not data counts as a group row; a missing record counts as not one.
bool TuiGridTableController::IsGroupRow(int32_t rowIndex) const {
    const TuiCustomGridRecord* record = GridTableView().ViewData().GetRecordAt(rowIndex);
    return record && !record->GetIsData();
}

// The hit test under the press names what a drag from it moves or sizes: a header's sizing edge sizes its column, a
// header moves its column within the header band or out of the group-by box, a row's sizing edge sizes the rows.
std::unique_ptr<TuiDragAndDropObject> TuiGridTableController::CreateDragAndDropObject(vcl::TPoint point) {
    // Nothing drags where the hit test cannot be handled.
    TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(point);
    if (!CanHandleHitTest(hitTest)) {
        return nullptr;
    }
    if (auto* rowEdge = dynamic_cast<TuiGridRowSizingEdgeHitTest*>(&hitTest)) {
        return CreateRowSizingObject(rowEdge->RowIndex(), point);
    }
    auto* columnHitTest = dynamic_cast<TuiCustomGridColumnHitTest*>(&hitTest);
    TuiGridColumn* column = columnHitTest != nullptr ? columnHitTest->Column() : nullptr;
    if (column == nullptr) {
        return nullptr;
    }
    const TuiGridColumnContainerKind container = columnHitTest->ColumnContainerKind();
    if (dynamic_cast<TuiGridColumnHeaderHorzSizingEdgeHitTest*>(columnHitTest) != nullptr) {
        // Column sizing starts only in the header band and for a column the view lets be sized.
        if (container != ckHeader || !GridTableView().CanItemHorzSize(*column)) {
            return nullptr;
        }
        return std::make_unique<TuiGridColumnHorzSizingObject>(*this, *column, ColumnHeaderBounds(*column), point);
    }
    if (dynamic_cast<TuiGridColumnHeaderHitTest*>(columnHitTest) == nullptr) {
        return nullptr;
    }
    // Moving from the header band needs CanMoveColumn. Dragging out of the group-by box needs
    // CanGroupColumn, since it changes the grouping.
    const bool movable = container == ckHeader       ? CanMoveColumn(*column)
                         : container == ckGroupByBox ? CanGroupColumn(*column)
                                                     : false;
    if (!movable) {
        return nullptr;
    }
    // The hint is hidden so it does not trail the moving header.
    HideHint();
    return std::make_unique<TuiGridColumnHeaderMovingObject>(*this, *column, point, container);
}

std::unique_ptr<TuiDragAndDropObject> TuiGridTableController::CreateRowSizingObject(int32_t rowIndex,
                                                                                    vcl::TPoint point) {
    // A row that is not placed gives no sizing object.
    const TuiGridTablePlacement placement = Placement();
    const TuiGridRowPlacement* row = PlacedRow(placement, rowIndex);
    if (!row) {
        return nullptr;
    }
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    // The height outside the row's cells, passed to the sizing object; 0 when the view is not laid
    // out.
    const int32_t nonCellHeight = viewInfo ? viewInfo->RowNonCellHeight(rowIndex) : 0;
    // The placement here gives every row the data rows' height; the laid-out row has its own.
    const TuiCustomGridRowViewInfo* laidOut = viewInfo ? viewInfo->RowOfRecord(rowIndex) : nullptr;
    return std::make_unique<TuiGridRowSizingObject>(*this, laidOut ? laidOut->Bounds() : row->Bounds, point,
                                                    nonCellHeight, IsGroupRow(rowIndex));
}

// The navigator and the base class hear every move first.
void TuiGridTableController::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    GridTableView().NavigatorSite().MouseMove({x, y});
    TuiCustomGridTableController::MouseMove(shift, x, y);
    // The site holds the mouse while the button is down; without it the press is over.
    if (FPullFocusing->Active() && !GridView().Site().MouseCapture()) {
        FPullFocusing->Stop();
    }
    // While pulling, the move only extends the pull; hot tracking and hints wait.
    if (FPullFocusing->Active()) {
        FPullFocusing->MouseMove(vcl::Point(x, y));
        return;
    }
    TrackFilterBar(vcl::Point(x, y));
    TrackIndicatorHeader(vcl::Point(x, y));
    CheckCellHint(vcl::Point(x, y));
}

// A point at -1,-1 lies outside the client area, so hot states are cleared.
void TuiGridTableController::MouseLeave() {
    GridTableView().NavigatorSite().MouseLeave();
    TrackFilterBar(vcl::Point(-1, -1));
    TrackIndicatorHeader(vcl::Point(-1, -1));
}

// Empty when quick customization is off or the view is not laid out. Press and IsOnIndicatorHeader
// treat an empty rectangle as no header to act on.
vcl::TRect TuiGridTableController::IndicatorHeaderBounds() const {
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    if (viewInfo == nullptr || !GridTableView().OptionsCustomize().ColumnsQuickCustomization()) {
        return {};
    }
    return viewInfo->Indicator().HeaderItemBounds();
}

// A press that just closed the popup does not reopen it.
void TuiGridTableController::DropDownColumnsCustomization() {
    TuiCustomGridItemsCustomizationPopup& popup = ItemsCustomizationPopup();
    if (!popup.ClosedByCurrentPress()) {
        popup.DropDown([this] { return IndicatorHeaderBounds(); });
    }
}

bool TuiGridTableController::IsColumnsCustomizationPopupShown() const {
    const TuiCustomGridItemsCustomizationPopup* popup = ExistingItemsCustomizationPopup();
    return popup != nullptr && popup->IsShown();
}

bool TuiGridTableController::IsOnIndicatorHeader(vcl::TPoint point) const {
    return !IndicatorHeaderBounds().IsEmpty() &&
           dynamic_cast<TuiGridIndicatorHeaderHitTest*>(&GridView().ViewInfo().GetHitTest(point)) != nullptr;
}

// Repaints the indicator header only when its hot state changes.
void TuiGridTableController::TrackIndicatorHeader(vcl::TPoint point) {
    const vcl::TRect bounds = IndicatorHeaderBounds();
    const bool hot = IsOnIndicatorHeader(point);
    if (hot != FIndicatorHeaderHot) {
        FIndicatorHeaderHot = hot;
        GridView().InvalidateRect(bounds);
    }
}

// Example: a header 20 pixels high gives a text rectangle moved down by 25, just below the header.
bool TuiGridTableController::CheckIndicatorHeaderHint(vcl::TPoint point) {
    if (!IsOnIndicatorHeader(point)) {
        return false;
    }
    const vcl::TRect bounds = IndicatorHeaderBounds();
    vcl::TRect textBounds = bounds;
    textBounds.Top += bounds.Height() + 5;
    textBounds.Bottom += bounds.Height() + 5;
    ShowHint(bounds, textBounds, nullptr, GridView().ViewInfo().Canvas().Font(), false,
             LoadResStringText(suiGridColumnsQuickCustomizationHint));
    return true;
}

// Hot text and the hot button are tracked apart. Each repaints only when its own state changes,
// and a change of hot button repaints both the old one and the new one.
void TuiGridTableController::TrackFilterBar(vcl::TPoint point) {
    const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo();
    if (viewInfo == nullptr) {
        return;
    }
    const TuiCustomGridHitTest& hitTest = GridView().ViewInfo().GetHitTest(point);
    const bool hot = IsOnFilterBarText(hitTest);
    if (hot != FFilterBarTextHot) {
        FFilterBarTextHot = hot;
        GridView().InvalidateRect(viewInfo->FilterBar().TextBounds());
    }
    const std::optional<TuiGridFilterBarButtonKind> hotButton = FilterBarButtonOf(hitTest);
    if (hotButton != FFilterBarHotButton) {
        InvalidateFilterBarButton(std::exchange(FFilterBarHotButton, hotButton));
        InvalidateFilterBarButton(hotButton);
    }
}

// A cell that offers hints checked its hint as the pointer moved over it; elsewhere no hint shows.
void TuiGridTableController::CheckCellHint(vcl::TPoint point) {
    // Indicator-header and column-header hints take precedence; either claims the point and leaves
    // the cell check out.
    if (CheckIndicatorHeaderHint(point) || CheckColumnHeaderHint(point)) {
        return;
    }
    const auto* cell = dynamic_cast<TuiCustomGridViewCellViewInfo*>(GridView().ViewInfo().GetHitTest(point).ViewInfo());
    if (cell == nullptr || !cell->ShowsHints()) {
        HideHint();
    }
}

// Returns true for any point on a header caption it handled, even when it hid the hint because the
// caption is not cut. This keeps CheckCellHint from looking further.
bool TuiGridTableController::CheckColumnHeaderHint(vcl::TPoint point) {
    if (!GridTableView().OptionsBehavior().ColumnHeaderHints()) {
        return false;
    }
    // A header's sizing edge reaches over its neighbour, whose caption it does not show.
    auto* hitTest = dynamic_cast<TuiCustomGridColumnHitTest*>(&GridView().ViewInfo().GetHitTest(point));
    if (hitTest == nullptr || hitTest->ColumnContainerKind() != ckHeader ||
        dynamic_cast<TuiGridColumnHeaderHorzSizingEdgeHitTest*>(hitTest) != nullptr) {
        return false;
    }
    const auto* header = dynamic_cast<const TuiGridColumnHeaderViewInfo*>(hitTest->ViewInfo());
    if (header == nullptr) {
        return false;
    }
    if (!header->IsCaptionCut()) {
        HideHint();
        return true;
    }
    TuiDrawParams params;
    GridTableView().Styles().GetHeaderParams(&header->Column(), params);
    // The header style's font when it gives one, else the canvas font, so the hint text matches
    // the caption.
    const vcl::TFont& font = params.Font ? *params.Font : GridView().ViewInfo().Canvas().Font();
    ShowHint(header->Bounds(), header->CaptionBounds(), header, font, header->MultiLinePainting(), header->Text());
    return true;
}

// Scrolling near the edges, the row under the pointer and drag opening all follow each move. On
// leaving, the opening is cancelled with null.
void TuiGridTableController::DragOver(vcl::TPoint point, vcl::TDragState state) {
    FDragScrolling->DragOver(point, state);
    DragOverRow(DataRowAt(point), state);
    TuiCustomGrid* grid = GridView().Grid();
    if (grid != nullptr && grid->DragOpening()) {
        grid->Controller().DragOpen(state == vcl::dsDragLeave ? nullptr : DragOpenInfoAt(point));
    }
}

// Over a details site only one of its tabs can open: a tab with a level gives the opening for that
// level, anything else there gives null. Elsewhere only the expand button of a collapsed,
// expandable row opens.
std::unique_ptr<TuiCustomGridDragOpenInfo> TuiGridTableController::DragOpenInfoAt(vcl::TPoint point) {
    if (const TuiGridTableViewInfo* viewInfo = LaidOutViewInfo()) {
        if (TuiGridDetailsSiteViewInfo* details = viewInfo->MasterRowDetails().SiteAt(point)) {
            auto* tab = dynamic_cast<TuiGridDetailsSiteTabHitTest*>(details->GetHitTest(point));
            return tab && tab->Level() ? std::make_unique<TuiGridDragOpenInfoMasterDataRowTab>(
                                             GridTableView(), details->RowIndex(), tab->Level()->Index())
                                       : nullptr;
        }
    }
    auto* button = dynamic_cast<TuiGridExpandButtonHitTest*>(&GridView().ViewInfo().GetHitTest(point));
    const TuiCustomGridRecord* record = button ? button->GridRecord() : nullptr;
    if (record && record->GetExpandable() && !record->GetExpanded()) {
        return std::make_unique<TuiGridDragOpenInfoExpand>(GridTableView(), button->RowIndex());
    }
    return nullptr;
}

// Scrolling and opening stop before the drop, so neither acts on the rows while it is handled.
void TuiGridTableController::DragDrop(vcl::TPoint point) {
    StopDragScrollingAndOpening();
    DropOnRow(DataRowAt(point));
}

void TuiGridTableController::StopDragScrollingAndOpening() {
    FDragScrolling->Stop();
    if (TuiCustomGrid* grid = GridView().Grid()) {
        grid->Controller().DragOpen(nullptr);
    }
}

// -1 for points outside records and for special rows, so drags, drops and press measuring only
// ever name data rows.
int32_t TuiGridTableController::DataRowAt(vcl::TPoint point) const {
    auto* hitTest = dynamic_cast<TuiGridRecordHitTest*>(&GridView().ViewInfo().GetHitTest(point));
    const TuiCustomGridRecord* record = hitTest != nullptr ? hitTest->GridRecord() : nullptr;
    return record != nullptr && !IsSpecialRecord(*record) ? hitTest->RowIndex() : -1;
}

} // namespace ui
