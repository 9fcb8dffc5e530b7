// TuiCustomDataController: update locking, and the collection and delivery of changes.

#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/links/uiUpdateControlInfo.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataFocusingInfo.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"

#include <utility>

namespace ui {

// Update locks nest through the lock count kept by FInfo, so each BeginUpdate needs a matching
// EndUpdate before collected changes go out.
void TuiCustomDataController::BeginUpdate() {
    LockInfoUpdate();
}

void TuiCustomDataController::EndUpdate() {
    UnlockInfoUpdate();
}

void TuiCustomDataController::LockInfoUpdate() {
    FInfo->BeginUpdate();
}

void TuiCustomDataController::UnlockInfoUpdate() {
    // Releasing the lock comes first so that CheckChanges sees the new count; only the outermost
    // unlock, with a count of zero, lets pending changes be delivered.
    FInfo->EndUpdate();
    CheckChanges();
}

int32_t TuiCustomDataController::GetInfoLockCount() const {
    return FInfo->LockCount();
}

// Row information counts as valid only while FInfo is not in the middle of a calculation.
bool TuiCustomDataController::IsRowInfoValid() const {
    return !FInfo->IsInCalculation();
}

// The update is ended on both the normal and the exception path, so a throwing callback cannot
// leave the lock count raised and block every later delivery; the exception is then rethrown.
void TuiCustomDataController::InsideUpdate(const std::function<void()>& work) {
    BeginUpdate();
    try {
        work();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomDataController::InsideInfoLock(const std::function<void()>& work) {
    LockInfoUpdate();
    try {
        work();
    } catch (...) {
        UnlockInfoUpdate();
        throw;
    }
    UnlockInfoUpdate();
}

// Flags are merged before the check, so calls made inside a lock add up and go out together when
// the last lock is released.
void TuiCustomDataController::Change(TuiDataControllerChanges changes) {
    FChanges += changes;
    CheckChanges();
}

void TuiCustomDataController::CheckChanges() {
    // A recalculation hands over what it caused when it ends.
    if (!FInfo || FInfo->LockCount() != 0 || FInfo->IsInCalculation()) {
        return;
    }
    // This hook runs before the emptiness test, so it is called on every unlocked check even when
    // nothing is pending.
    BeforeNotifyChanges();
    if (FChanges.IsEmpty()) {
        return;
    }
    // A structure check made inside the lock runs now; it may deliver what is pending itself.
    if (std::exchange(FStructureChanged, false)) {
        StructureChanged();
    }
    if (!FChanges.IsEmpty()) {
        // FChanges is emptied before delivery, so changes raised by listeners during delivery are
        // collected as a new batch and are not lost or sent twice.
        DeliverChanges(std::exchange(FChanges, {}));
    }
}

void TuiCustomDataController::BeforeNotifyChanges() {}

void TuiCustomDataController::RecordChanged(TuiDataChangeKind kind, int32_t itemIndex, int32_t recordIndex) {
    // The change is merged into the pending data change first; the row information is then updated
    // to match its kind.
    MergeDataChange(kind, itemIndex, recordIndex);
    // Only a detail has a master to tell: a load reports every value it sets.
    if (FMasterRelation) {
        ResetMasterDetailAnswers();
    }
    // A change to all data rebuilds the structure and skips the per-record updates below.
    if (kind == dckAllData) {
        UpdateStructure(false);
        return;
    }
    if (kind == dckRecordsAdded || kind == dckRecordsRemoved) {
        // Adding or removing records can shift rows, so the previous focus is marked as changed
        // for the next focus notices.
        FInfo->PrevFocusChanged();
    }
    // Only a value change of one known record recalculates that record alone; any other kind, or a
    // negative record index, marks all data as changed.
    if ((kind == dckItem || kind == dckRecord) && recordIndex >= 0) {
        FInfo->RecordValuesChanged(recordIndex);
    } else {
        FInfo->DataChanged();
    }
}

void TuiCustomDataController::ReportAllDataChanged() {
    // Unlike RecordChanged with dckAllData, this does not rebuild the structure.
    MergeDataChange(dckAllData, uiNoIndex, uiNoIndex);
    ResetMasterDetailAnswers();
    FInfo->DataChanged();
}

void TuiCustomDataController::ResetMasterDetailAnswers() {
    // The master's remembered answers about this detail's records may be wrong now.
    if (FMasterRelation && (IsProviderMode() || Provider().IsDataSetProvider()) && !Provider().IsEditing()) {
        GetMasterDataController()->ResetDetailsHasChildren();
    }
}

void TuiCustomDataController::MergeDataChange(TuiDataChangeKind kind, int32_t itemIndex, int32_t recordIndex) {
    // A pending change only widens until it is delivered: one item, that record, or everything. Narrowing it to the
    // latest call would have a view repaint one cell of a table whose records were added or all changed.
    TPendingDataChange& pending = FPendingDataChange;
    // The first change after a delivery is stored as it is. Collected stays true until
    // DeliverDataChange resets the pending change.
    if (!pending.Collected) {
        pending = {kind, itemIndex, recordIndex, true};
        return;
    }
    if (pending.Kind == dckAllData) {
        return;
    }
    // The test treats dckItem and dckRecord as value changes because they order no higher than
    // dckRecord, which relies on the enum order.
    const bool valuesPending = pending.Kind <= dckRecord;
    const bool valuesChanged = kind <= dckRecord;
    // Example: dckItem on item 2 of record 5 is pending, and dckItem on item 3 of record 5
    // arrives. The pending change widens to dckRecord on record 5. Repeating the same item on the
    // same record changes nothing.
    if (valuesPending && valuesChanged && recordIndex == pending.RecordIndex && IsRealRecordIndex(recordIndex)) {
        if (kind == dckItem && pending.Kind == dckItem && itemIndex == pending.ItemIndex) {
            return;
        }
        pending = {dckRecord, uiNoIndex, recordIndex, true};
        return;
    }
    // The same structural kind twice, such as two dckRecordsAdded, stays as it is. Mixed kinds, or
    // value changes on different records, widen to dckAllData.
    if (!valuesPending && kind == pending.Kind) {
        return;
    }
    pending = {dckAllData, uiNoIndex, uiNoIndex, true};
}

void TuiCustomDataController::DeliverChanges(TuiDataControllerChanges changes) {
    // The first three notices exclude each other: a data notice covers layout and the edited
    // record, and a layout notice covers the edited record. The notices after them are independent
    // and are sent in this fixed order.
    if (changes.Contains(dccData)) {
        DeliverDataChange();
    } else if (!(changes * TuiDataControllerChanges{dccLayout, dccDetail, dccSummary}).IsEmpty()) {
        SendNotice(std::make_unique<TuiLayoutChangedInfo>());
    } else if (changes.Contains(dccEditedRecord)) {
        SendNotice(std::make_unique<TuiUpdateRecordInfo>(GetFocusedRecordIndex()));
        Search().Cancel();
    }
    if (changes.Contains(dccFocus)) {
        SendFocusNotices();
    }
    if (changes.Contains(dccSelection)) {
        SendSelectionNotice();
    }
    if (changes.Contains(dccSearch)) {
        SendNotice(std::make_unique<TuiSearchChangedInfo>());
    }
    if (changes.Contains(dccBookmark)) {
        SendNotice(std::make_unique<TuiBookmarkChangedInfo>());
    }
    if (changes.Contains(dccGroupingChanged)) {
        FireGroupingChanged();
    }
    if (changes.Contains(dccSortingChanged)) {
        FireSortingChanged();
    }
    if (changes.Contains(dccMasterRecordChanged) && GetTemplateState() == 2) {
        if (TuiCustomDataController* pattern = GetPatternDataController()) {
            pattern->UpdateFocusingAfterLocate();
        }
    }
}

void TuiCustomDataController::DeliverDataChange() {
    TPendingDataChange& pending = FPendingDataChange;
    // An item change with no item index is treated as a record change, and a value change without
    // a real record becomes all data, so the notice never points at a missing cell.
    if (pending.Kind == dckItem && pending.ItemIndex == uiNoIndex) {
        pending.Kind = dckRecord;
    }
    if (pending.Kind <= dckRecord && !IsRealRecordIndex(pending.RecordIndex)) {
        pending.Kind = dckAllData;
    }
    auto info = std::make_unique<TuiDataChangedInfo>();
    info->SetChange(pending.Kind, pending.ItemIndex, pending.RecordIndex);
    try {
        SendNotice(std::move(info));
        DoDataChanged();
    } catch (...) {
        // The pending change is cleared on both paths, so a throwing listener does not leave a
        // stale change to be widened by later calls.
        FPendingDataChange = {};
        throw;
    }
    FPendingDataChange = {};
}

void TuiCustomDataController::SendFocusNotices() {
    // The old focus values are copied out before Assign overwrites the previous focusing info.
    const TuiDataFocusingInfo& previous = FInfo->PrevFocusingInfo();
    const int32_t previousRow = previous.RowIndex();
    const int32_t previousRecord = previous.RecordedRecordIndex();
    const bool newItemRowChanged = previous.NewItemRowChanged();
    const bool moveAsked = previous.MoveAsked();
    const int32_t focusedRow = FInfo->GetFocusedRowIndex();
    const int32_t focusedRecord = FInfo->GetFocusedRecordIndex();
    // The previous focus is what the next notices compare with, also when the view raises.
    FInfo->PrevFocusingInfo().Assign(FInfo->FocusingInfo());
    if (previousRow != focusedRow) {
        SendNotice(std::make_unique<TuiFocusedRowChangedInfo>(previousRow, focusedRow));
    }
    // The record notice is sent whenever either side has a record or the new-item row changed,
    // even if the record index is the same; it also cancels any running search.
    if (previousRecord >= 0 || focusedRecord >= 0 || newItemRowChanged) {
        SendNotice(std::make_unique<TuiFocusedRecordChangedInfo>(previousRecord, focusedRecord, previousRow, focusedRow,
                                                                 newItemRowChanged, moveAsked));
        Search().Cancel();
    }
}

void TuiCustomDataController::SendSelectionNotice() {
    const int32_t selectedCount = GetSelectedRowCount();
    FSelectionChange.SelectedCount = selectedCount;
    int32_t previousRow = uiNoIndex;
    int32_t currentRow = uiNoIndex;
    // Row indexes are reported only when both the old and the new selection hold at most one row.
    // Example: one row at 4 before and nothing now gives (4, uiNoIndex). Any multi-row selection
    // on either side gives uiNoIndex for both.
    if (selectedCount <= 1) {
        FSelectionChange.RowIndex = selectedCount == 1 ? GetSelectedRowIndex(0) : uiNoIndex;
        if (FPrevSelectionChange.SelectedCount <= 1) {
            previousRow = FPrevSelectionChange.SelectedCount == 1 ? FPrevSelectionChange.RowIndex : uiNoIndex;
            currentRow = FSelectionChange.RowIndex;
        }
    }
    FPrevSelectionChange = FSelectionChange;
    SendNotice(std::make_unique<TuiSelectionChangedInfo>(previousRow, currentRow));
}

void TuiCustomDataController::UpdatePrevSelectionChange() {
    // Only a single-row previous selection is refreshed; it is re-read from the current selection
    // so that the next notice compares with up-to-date rows.
    if (FPrevSelectionChange.SelectedCount != 1) {
        return;
    }
    FPrevSelectionChange.SelectedCount = GetSelectedRowCount();
    FPrevSelectionChange.RowIndex = FPrevSelectionChange.SelectedCount == 1 ? GetSelectedRowIndex(0) : uiNoIndex;
}

void TuiCustomDataController::SendGroupingChangingNotice() {
    SendNotice(std::make_unique<TuiGroupingChangingInfo>());
}

void TuiCustomDataController::FireGroupingChanged() {
    // The event is suppressed while reading.
    if (!IsReading() && FOnGroupingChanged) {
        FOnGroupingChanged(this);
    }
}

void TuiCustomDataController::FireSortingChanged() {
    // FInSortingChanged blocks re-entry, so a handler that changes sorting again does not call
    // itself recursively; the flag is cleared on the exception path too.
    if (IsReading() || FInSortingChanged || !FOnSortingChanged) {
        return;
    }
    FInSortingChanged = true;
    try {
        FOnSortingChanged(this);
    } catch (...) {
        FInSortingChanged = false;
        throw;
    }
    FInSortingChanged = false;
}

void TuiCustomDataController::SendNotice(std::unique_ptr<TuiUpdateControlInfo> info) {
    // The earlier flag value is restored rather than cleared, so notices nested inside a handler
    // leave it set until the outermost one returns.
    const bool wasNotifying = std::exchange(FInControlNotification, true);
    try {
        NotifyControl(*info);
    } catch (...) {
        FInControlNotification = wasNotifying;
        throw;
    }
    FInControlNotification = wasNotifying;
}

void TuiCustomDataController::NotifyControl(TuiUpdateControlInfo& info) {
    if (FControlNotification) {
        FControlNotification(info);
    }
}

void TuiCustomDataController::DoDataChanged() {
    // Nothing is done during destruction or when no handler or listener is attached.
    if (IsDestroying() || (!FOnDataChanged && !FOnRecordChanged && !HasDataChangedListeners())) {
        return;
    }
    // While loading, the call is only flagged; CheckDeferredChanges replays it later.
    if (IsLoading()) {
        FDeferredDataChanged = true;
        return;
    }
    FDeferredDataChanged = false;
    const TPendingDataChange pending = FPendingDataChange;
    // A template's records are no one's.
    if ((pending.Kind == dckItem || pending.Kind == dckRecord) && IsRealRecordIndex(pending.RecordIndex) &&
        FOnRecordChanged && !IsTemplateController()) {
        FOnRecordChanged(*this, pending.RecordIndex, pending.ItemIndex);
    }
    if (FOnDataChanged) {
        FOnDataChanged(this);
    }
    // A provider that navigates itself moves its window while it locates: the listeners hear of the result.
    if (!(IsProviderNavigation() && Provider().IsLocating())) {
        CallDataChangedListeners();
    }
}

void TuiCustomDataController::CheckDeferredChanges() {
    // DoDataChanged clears FDeferredDataChanged itself once it runs past the loading check.
    if (FDeferredDataChanged) {
        DoDataChanged();
    }
    if (FDeferredAfterSummary) {
        Summary().DoAfterSummary();
    }
}

void TuiCustomDataController::SummaryChanged(bool redrawOnly) {
    // The summary is made before the row information.
    if (FInfo) {
        FInfo->SummaryChanged(redrawOnly);
    }
}

} // namespace ui
