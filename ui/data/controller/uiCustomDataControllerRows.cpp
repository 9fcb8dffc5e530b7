// TuiCustomDataController: rows, the focus, the selection and the bookmark, all kept by the row information.

#include "rtl/core/FlagScope.h"
#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataControllerError.h"

#include <algorithm>
#include <utility>

namespace ui {

// Row queries forward to FInfo, which holds the rows, the focused row, the filtered record list
// and the multi-select selection with its anchor. The controller adds single-select rules,
// provider navigation and the bookmark. In single-select mode the selection getters derive the
// selection from the focused row and FFocusedSelected, and row-selection calls are ignored. Every
// focus move goes through ChangeFocusedRowIndex, which may refuse in sync mode, may post an
// untouched insert and shift the target row, and moves the focus inside an info lock. The bookmark
// is a record index in FBookmarkRecordIndex, shifted on inserts and deletes and cleared once lost.
int32_t TuiCustomDataController::GetRowCount() const {
    return FInfo->GetRowCount();
}

TuiRowInfo TuiCustomDataController::GetRowInfo(int32_t rowIndex) const {
    return FInfo->GetRowInfo(rowIndex);
}

int32_t TuiCustomDataController::GetRowIndexByRecordIndex(int32_t recordIndex, bool expand) {
    CheckRecordIndex(recordIndex);
    return FInfo->GetRowIndexByRecordIndex(recordIndex, expand);
}

int32_t TuiCustomDataController::GetNearestRowIndex(int32_t rowIndex) const {
    return FInfo->GetNeighbourRowIndex(rowIndex);
}

int32_t TuiCustomDataController::RowItemIndex(const TuiRowInfo& rowInfo, int32_t itemIndex) const {
    // Group rows, those above the deepest grouping level, show the grouping item of their level
    // whatever item is asked for; the new-item record always uses the item given. For example,
    // with two grouping fields a row at level 1 reads GroupingItemIndexOfLevel(1), while a row at
    // level 2 reads itemIndex.
    const int32_t groupingLevels = FGroups->GroupingFieldCount();
    if (rowInfo.RecordIndex != FNewItemRecordIndex && rowInfo.Level < groupingLevels) {
        return FGroups->GroupingItemIndexOfLevel(rowInfo.Level);
    }
    return itemIndex;
}

rtl::Variant TuiCustomDataController::GetRowValue(const TuiRowInfo& rowInfo, int32_t itemIndex) {
    return GetValue(rowInfo.RecordIndex, RowItemIndex(rowInfo, itemIndex));
}

rtl::AnsiString TuiCustomDataController::GetRowDisplayText(const TuiRowInfo& rowInfo, int32_t itemIndex) {
    return GetDisplayText(rowInfo.RecordIndex, RowItemIndex(rowInfo, itemIndex));
}

std::string_view TuiCustomDataController::GetRowDisplayTextView(const TuiRowInfo& rowInfo, int32_t itemIndex,
                                                                rtl::AnsiString& text) {
    return GetDisplayTextView(rowInfo.RecordIndex, RowItemIndex(rowInfo, itemIndex), text);
}

int32_t TuiCustomDataController::ForEachRow(bool selectedOnly, const TuiForEachRowProc& proc) {
    // The result starts at the row count and becomes each callback's return in turn, so the last
    // call decides it, and no callback can stop the loop. With nothing to visit, the row count is
    // returned. Selected rows are visited in the order GetSelectedRowIndex gives.
    const int32_t count = selectedOnly ? GetSelectedRowCount() : GetRowCount();
    int32_t result = GetRowCount();
    for (int32_t index = 0; index < count; ++index) {
        const int32_t rowIndex = selectedOnly ? GetSelectedRowIndex(index) : index;
        result = proc(rowIndex, GetRowInfo(rowIndex));
    }
    return result;
}

int32_t TuiCustomDataController::GetLastRowRecordIndex() const {
    const int32_t rowCount = GetRowCount();
    // The last row may be a group row, and its record index is whatever the row information gives
    // it.
    return rowCount == 0 ? uiNoIndex : GetRowInfo(rowCount - 1).RecordIndex;
}

int32_t TuiCustomDataController::GetFilteredRecordCount() const {
    return FInfo->GetRecordListCount();
}

int32_t TuiCustomDataController::GetFilteredRecordIndex(int32_t position) const {
    return FInfo->GetRecordListItem(position);
}

int32_t TuiCustomDataController::GetFilteredIndexByRecordIndex(int32_t recordIndex) const {
    return FInfo->IndexOfRecord(recordIndex);
}

int32_t TuiCustomDataController::GetFocusedRowIndex() const {
    return FInfo->GetFocusedRowIndex();
}

int32_t TuiCustomDataController::GetFocusedRecordIndex() const {
    return FInfo->GetFocusedRecordIndex();
}

int32_t TuiCustomDataController::GetFocusedRecord() const {
    return GetFocusedRecordIndex();
}

int32_t TuiCustomDataController::GetFocusedRecordIndexFromProvider() const {
    return GetFocusedRecordIndex();
}

namespace {

// The focused record's active detail, when it is made already, focuses a row.
void FocusActiveDetailRow(TuiCustomDataController& master) {
    const int32_t recordIndex = master.GetFocusedRecordIndex();
    if (recordIndex < 0) {
        return;
    }
    const int32_t relationIndex = master.GetDetailActiveRelationIndex(recordIndex);
    // Only a detail whose link object is already made is focused, so moving the master's focus
    // never creates a detail.
    if (relationIndex >= 0 && master.IsDetailLinkObjectCreated(recordIndex, relationIndex)) {
        if (TuiCustomDataController* detail = master.GetDetailDataController(recordIndex, relationIndex)) {
            detail->EnsureRowFocused();
        }
    }
}

} // namespace

bool TuiCustomDataController::ChangeFocusedRowIndex(int32_t rowIndex) {
    // Returns false only when a sync-mode provider refuses the move; otherwise it returns true,
    // even if the focus did not move.
    const bool syncMode = Provider().IsSyncMode();
    // A provider that follows its source record by record keeps the focus while the source cannot load.
    if (syncMode && !Provider().IsInserting() && rowIndex != GetFocusedRowIndex() && !CanLoadData()) {
        return false;
    }
    // Focusing a real row takes the focus off the new-item row.
    if (rowIndex >= 0 && FNewItemRowFocused) {
        SetNewItemRowFocused(false);
    }
    if (rowIndex != GetFocusedRowIndex()) {
        // Details are told before anything moves, and only when a different row is asked for.
        NotifyDetailsFocusChanging();
    }
    rowIndex = RowAfterDroppingUntouchedInsert(rowIndex);
    // Read after the adjustment, which may have posted and recalculated the rows.
    const int32_t previousRow = GetFocusedRowIndex();
    const auto moveFocus = [&] {
        FInfo->ChangeFocusedRow(rowIndex, false);
        // If the row information left the focus where it was, neither a move nor a selection
        // change is reported.
        if (GetFocusedRowIndex() == previousRow) {
            return;
        }
        // FocusMoveAsked is not sent while a cancel runs or while FocusNearestRecord moves the
        // focus.
        if (!FInCancel && !FFocusingNearestRecord) {
            FInfo->FocusMoveAsked();
        }
        // In single-select mode the focused row is the selection.
        if (IsSingleSelect()) {
            FInfo->SelectionChanged();
        }
    };
    // Asking whether the row may be focused posts a pending edit, which may move the edited record to its place in
    // the order: the rows wait, so that the focus goes to the record the row showed when it was asked for, and they
    // are recalculated and reported once, with the focus on that record. A post that removes an untouched inserted
    // record would leave the row list naming records by their old indexes: the rows follow it at once then.
    if (IsPostRemovingEditedRecord()) {
        moveFocus();
        FInfo->CheckChanges();
    } else {
        InsideInfoLock(moveFocus);
    }
    // Here the requested row, not the resulting focus, is compared with the previous row.
    if (rowIndex != previousRow && syncMode && IsDetailFocusSync()) {
        FocusActiveDetailRow(*this);
    }
    return true;
}

int32_t TuiCustomDataController::RowAfterDroppingUntouchedInsert(int32_t rowIndex) {
    // Example: an untouched insert is focused at row 5 of 20 and row 8 is asked for; posting drops
    // the record, 19 rows remain, and max(5, 8 - 1) gives 7. Rows at or above the insert, and
    // dataset providers, keep the row asked for.
    const int32_t insertedRow = GetFocusedRowIndex();
    const bool leavingTheInsert = IsPostRemovingEditedRecord() && !Provider().IsDataSetProvider() &&
                                  GetFocusedRecordIndex() == Provider().EditingRecordIndex();
    if (!leavingTheInsert || rowIndex <= insertedRow) {
        return rowIndex;
    }
    // The row asked for was counted with the inserted record above it; once the record is dropped, what that row
    // showed stands as many rows higher as the drop took away.
    const int32_t rowsBefore = GetRowCount();
    PostEditingIfActive();
    FInfo->CheckChanges();
    return std::max(insertedRow, rowIndex - (rowsBefore - GetRowCount()));
}

bool TuiCustomDataController::IsPostRemovingEditedRecord() const {
    // True for an insert that has neither a change in progress nor a modification, which is the
    // record such a post drops.
    const TuiDataEditState state = GetEditState();
    return state.Contains(dceInsert) && !state.Contains(dceChanging) && !state.Contains(dceModified);
}

bool TuiCustomDataController::ChangeFocusedRecordIndex(int32_t recordIndex) {
    // A negative record index asks for no row; otherwise the record's row is looked up with expand
    // set to true.
    return ChangeFocusedRowIndex(recordIndex < 0 ? uiNoIndex : FInfo->GetRowIndexByRecordIndex(recordIndex, true));
}

void TuiCustomDataController::EnsureRowFocused() {
    // A row focused now would post the new-item row's edit and take the user out of it.
    if (GetFocusedRowIndex() == uiNoIndex && !IsEditingNewItemRow()) {
        ChangeFocusedRowIndex(0);
    }
}

void TuiCustomDataController::GotoFirst() {
    // With provider navigation the provider moves, and the row list is not touched here.
    if (IsProviderNavigation()) {
        Provider().First();
        return;
    }
    ChangeFocusedRowIndex(0);
}

void TuiCustomDataController::GotoLast() {
    if (IsProviderNavigation()) {
        Provider().Last();
        return;
    }
    ChangeFocusedRowIndex(GetRowCount() - 1);
}

bool TuiCustomDataController::IsFirstRowFocused() const {
    if (IsProviderNavigation()) {
        return Provider().IsBOF();
    }
    // With no rows, both IsFirstRowFocused and IsLastRowFocused answer true.
    return GetRowCount() == 0 || GetFocusedRowIndex() == 0;
}

bool TuiCustomDataController::IsLastRowFocused() const {
    if (IsProviderNavigation()) {
        return Provider().IsEOF();
    }
    return GetRowCount() == 0 || GetFocusedRowIndex() == GetRowCount() - 1;
}

// A locate the provider runs while the focus moves is the move's own doing: the move settles the focus itself.
void TuiCustomDataController::UpdateFocusingAfterLocate() {
    if (Provider().IsLocating() && FInfo->IsFocusingInProgress()) {
        return;
    }
    // Outside such a locate, the focused row is checked again against the rows inside one update.
    InsideUpdate([this] { FInfo->CheckFocusedRow(); });
}

void TuiCustomDataController::RefreshFocusing() {
    UpdateFocusingAfterLocate();
}

bool TuiCustomDataController::CanFocusRecord(int32_t recordIndex) {
    // Always answers true. With a provider other than a dataset provider, moving to a record other
    // than the one being edited posts the pending edit first.
    if (!Provider().IsDataSetProvider() && recordIndex != Provider().EditingRecordIndex()) {
        PostEditingIfActive();
    }
    return true;
}

void TuiCustomDataController::FocusNearestRecord() {
    // The scope object takes FFocusingNearestRecord, the flag ChangeFocusedRowIndex reads to leave
    // out FocusMoveAsked.
    const rtl::TFlagScope focusing(FFocusingNearestRecord);
    // With no nearest record, the last row's record is focused, but only when the row information
    // is unlocked and nothing is focused. A nearest index at or past the record count is ignored.
    if (FNearestRecordIndex == uiNoIndex) {
        if (FInfo->LockCount() == 0 && GetFocusedRecordIndex() == uiNoIndex) {
            ChangeFocusedRecordIndex(GetLastRowRecordIndex());
        }
    } else if (FNearestRecordIndex < GetRecordCount()) {
        ChangeFocusedRecordIndex(FNearestRecordIndex);
    }
}

bool TuiCustomDataController::FocusSelectedRow(int32_t index) {
    const int32_t rowIndex = GetSelectedRowIndex(index);
    ChangeFocusedRowIndex(rowIndex);
    // True only when the focus landed on the selected row, so a refused move answers false.
    return GetFocusedRowIndex() == rowIndex;
}

int32_t TuiCustomDataController::GetSelectedRowCount() const {
    // Example for single-select with FFocusedSelected set and row 4 focused: the count is 1, index
    // 0 gives row 4, any other index gives no row, and only row 4 reports as selected.
    if (!IsSingleSelect()) {
        return FInfo->GetSelectedCount();
    }
    return FFocusedSelected && GetFocusedRowIndex() != uiNoIndex ? 1 : 0;
}

int32_t TuiCustomDataController::GetSelectedRowIndex(int32_t index) const {
    if (!IsSingleSelect()) {
        return FInfo->GetSelectedRowIndex(index);
    }
    return index == 0 && FFocusedSelected ? GetFocusedRowIndex() : uiNoIndex;
}

bool TuiCustomDataController::IsRowSelected(int32_t rowIndex) const {
    if (!IsSingleSelect()) {
        return FInfo->IsRowSelected(rowIndex);
    }
    return FFocusedSelected && rowIndex == GetFocusedRowIndex();
}

void TuiCustomDataController::ChangeRowSelection(int32_t rowIndex, bool selected) {
    if (!IsSingleSelect()) {
        FInfo->ChangeRowSelection(rowIndex, selected);
    }
}

void TuiCustomDataController::SelectRowRange(int32_t fromRowIndex, int32_t toRowIndex) {
    // The range is inclusive and runs upward after the swap, so SelectRowRange(7, 3) selects rows
    // 3 to 7 inside one update.
    if (IsSingleSelect()) {
        return;
    }
    if (fromRowIndex > toRowIndex) {
        std::swap(fromRowIndex, toRowIndex);
    }
    InsideUpdate([&] {
        for (int32_t rowIndex = fromRowIndex; rowIndex <= toRowIndex; ++rowIndex) {
            ChangeRowSelection(rowIndex, true);
        }
    });
}

void TuiCustomDataController::SelectAll() {
    if (GetRowCount() > 0) {
        SelectRowRange(0, GetRowCount() - 1);
    }
}

void TuiCustomDataController::ClearSelection() {
    FInfo->ClearSelection();
}

void TuiCustomDataController::SetSelectionAnchor(int32_t rowIndex) {
    // The row is checked before it becomes the anchor.
    FInfo->CheckRowIndex(rowIndex);
    FInfo->Selection().SetAnchorRowIndex(rowIndex);
}

int32_t TuiCustomDataController::GetSelectionAnchorRowIndex() const {
    return FInfo->Selection().AnchorRowIndex();
}

bool TuiCustomDataController::IsSelectionAnchorSet() const {
    return GetSelectionAnchorRowIndex() != uiNoIndex;
}

void TuiCustomDataController::ClearSelectionAnchor() {
    FInfo->ClearSelectionAnchor();
}

void TuiCustomDataController::SelectFromAnchor(int32_t rowIndex, bool keep) {
    if (!IsSelectionAnchorSet()) {
        return;
    }
    InsideUpdate([&] {
        // Without keep, the old selection is cleared first, so only the range from the anchor to
        // the row remains.
        if (!keep) {
            ClearSelection();
        }
        SelectRowRange(GetSelectionAnchorRowIndex(), rowIndex);
    });
}

void TuiCustomDataController::SyncSelectionWithFocus() {
    const int32_t focusedRow = GetFocusedRowIndex();
    if (focusedRow == uiNoIndex) {
        ClearSelection();
        return;
    }
    // The focused row becomes the anchor even when the selection is left as it is.
    SetSelectionAnchor(focusedRow);
    // A selection that is the focused row already stays, and no view hears of a change.
    if (GetSelectedRowCount() == 1 && IsRowSelected(focusedRow)) {
        return;
    }
    SelectFromAnchor(focusedRow, false);
}

void TuiCustomDataController::SelectFocusedRow() {
    if (IsSingleSelect()) {
        return;
    }
    InsideUpdate([&] {
        ClearSelection();
        if (GetFocusedRowIndex() != uiNoIndex) {
            ChangeRowSelection(GetFocusedRowIndex(), true);
        }
    });
}

void TuiCustomDataController::SetMultiSelect(bool multiSelect) {
    if (multiSelect == FMultiSelect) {
        return;
    }
    FMultiSelect = multiSelect;
    // Every switch between modes sets FFocusedSelected back to true.
    FFocusedSelected = true;
    InsideUpdate([&] {
        // Leaving multi-select clears the selection; entering it selects the focused row, if there
        // is one.
        if (!multiSelect) {
            ClearSelection();
        } else if (GetFocusedRowIndex() != uiNoIndex) {
            ChangeRowSelection(GetFocusedRowIndex(), true);
        }
    });
    const TuiSummaryOptions options = Summary().Options();
    // The summary is recalculated only when its options depend on the selected records.
    if (options.Contains(soSelectedRecords) || options.Contains(soMultipleSelectedRecords)) {
        Summary().RequestRecalculation(false);
    }
}

void TuiCustomDataController::SetFocusedSelected(bool focusedSelected) {
    if (focusedSelected == FFocusedSelected) {
        return;
    }
    FFocusedSelected = focusedSelected;
    // Only with single-select and a focused row does this flag change what is selected, so only
    // then is a selection change sent.
    if (IsSingleSelect() && GetFocusedRowIndex() != uiNoIndex) {
        FPrevSelectionChange = {1, GetFocusedRowIndex()};
        Change({dccSelection});
    }
}

rtl::Variant TuiCustomDataController::GetSelectedRowIndexAsVariant(int32_t index) const {
    return rtl::Variant(index);
}

bool TuiCustomDataController::SaveBookmark() {
    const int32_t focusedRecord = GetFocusedRecordIndex();
    // Answers false when the bookmark already names the focused record, so SaveBookmarkAndNotify
    // sends no change then.
    if (focusedRecord == FBookmarkRecordIndex) {
        return false;
    }
    FBookmarkRecordIndex = focusedRecord;
    return true;
}

void TuiCustomDataController::SaveBookmarkAndNotify() {
    if (SaveBookmark()) {
        Change({dccBookmark});
    }
}

bool TuiCustomDataController::GotoBookmark() {
    return ChangeFocusedRecordIndex(FBookmarkRecordIndex);
}

bool TuiCustomDataController::GotoBookmarkIfAvailable() {
    // The bookmark is checked first, so no focus move is tried without one.
    return IsBookmarkAvailable() && GotoBookmark();
}

bool TuiCustomDataController::IsBookmarkAvailable() const {
    return FBookmarkRecordIndex != uiNoIndex;
}

bool TuiCustomDataController::IsBookmarkRow(int32_t rowIndex) const {
    return IsBookmarkAvailable() && GetRowInfo(rowIndex).RecordIndex == FBookmarkRecordIndex;
}

void TuiCustomDataController::ClearBookmark() {
    FBookmarkRecordIndex = uiNoIndex;
}

void TuiCustomDataController::ResetBookmark() {
    // A change is sent only when there was a bookmark to clear.
    const bool wasSet = IsBookmarkAvailable();
    ClearBookmark();
    if (wasSet) {
        Change({dccBookmark});
    }
}

// The bookmark is lost when the given record is the bookmark, when the bookmark is at or past the
// record count, or when it is not in the filtered record list. For example, with 10 records a
// bookmark at 10 is lost.
bool TuiCustomDataController::IsBookmarkLost(int32_t recordIndex) const {
    // A record beyond the count is gone even while the rows still list it.
    return (recordIndex != uiNoIndex && recordIndex == FBookmarkRecordIndex) ||
           FBookmarkRecordIndex >= GetRecordCount() || GetFilteredIndexByRecordIndex(FBookmarkRecordIndex) == uiNoIndex;
}

void TuiCustomDataController::MoveBookmarkOnInsert(int32_t recordIndex) {
    // A record inserted at or before the bookmark pushes it up by one: bookmark 5 becomes 6 after
    // an insert at 5, but stays 5 after an insert at 6.
    if (IsBookmarkAvailable() && FBookmarkRecordIndex >= recordIndex) {
        ++FBookmarkRecordIndex;
    }
}

void TuiCustomDataController::MoveBookmarkOnDelete(int32_t recordIndex) {
    // Whether the moved bookmark is still among the filtered records is checked when the rows are recalculated: the
    // record list still holds the old indexes.
    if (recordIndex >= 0 && FBookmarkRecordIndex > recordIndex) {
        // Example: with the bookmark at 5 and record 2 deleted, the bookmark becomes 4.
        --FBookmarkRecordIndex;
        return;
    }
    // A delete at or after the bookmark, or with a negative index, is checked instead; deleting
    // record 5 under bookmark 5 clears the bookmark.
    CheckBookmarkValid(recordIndex);
}

void TuiCustomDataController::CheckBookmarkValid(int32_t recordIndex) {
    // A lost bookmark is cleared and the change is reported.
    if (IsBookmarkAvailable() && IsBookmarkLost(recordIndex)) {
        ClearBookmark();
        Change({dccBookmark});
    }
}

} // namespace ui
