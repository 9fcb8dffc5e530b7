/*
 * Runs the provider's edit cycle and its deletions. DoEdit and DoInsert start an edit by setting
 * the edited record index, the anchors and, for an edit, a saved internal copy. Post stores the
 * edit, Cancel restores the copy or deletes the inserted record, and ResetEditing clears every
 * part of that state. The state lives in FEditingRecordIndex, FInserting, FChanging, FModified and
 * FSavedRecordIndex, and IsEditing is derived from the index alone. Deletions go through
 * RunDeletion, which in provider mode wraps the work in BeginSaveState and EndSaveState.
 */
#include "ui/data/controller/provider/uiDataProvider.h"

#include "rtl/variants/VariantConversions.h"
#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/provider/uiCustomRecordSource.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"

namespace ui {

TuiCustomDataProvider::TuiCustomDataProvider(TuiCustomDataController* dataController)
    : FDataController(*dataController) {}

TuiCustomDataProvider::~TuiCustomDataProvider() {
    FreeSavedRecord();
    if (FCustomDataSource) {
        FCustomDataSource->RemoveProvider(*this);
    }
}

rtl::Variant TuiCustomDataProvider::GetBufferValue(const TuiCustomDataField&) const {
    return rtl::Variant::Null();
}

rtl::AnsiString TuiCustomDataProvider::GetBufferDisplayText(const TuiCustomDataField&) const {
    return {};
}

// The set stays empty while nothing is edited. Otherwise it holds exactly one of insert or edit,
// plus the changing and modified flags.
TuiDataEditState TuiCustomDataProvider::GetEditState() const {
    TuiDataEditState state;
    if (!IsEditing()) {
        return state;
    }
    state.Include(FInserting ? dceInsert : dceEdit);
    if (FChanging) {
        state.Include(dceChanging);
    }
    if (FModified) {
        state.Include(dceModified);
    }
    return state;
}

TuiDataEditOperations TuiCustomDataProvider::GetEditOperations() const {
    TuiDataEditOperations operations;
    // dceoShowEdit is withheld only from a data-set provider that is not in sync mode. The base
    // answers false to both, so it always grants it.
    const std::pair<bool, TuiDataEditOperation> allowed[] = {
        {CanAppend(), dceoAppend},
        {CanDelete(), dceoDelete},
        {CanModify(), dceoEdit},
        {CanInsert(), dceoInsert},
        {!IsDataSetProvider() || IsSyncMode(), dceoShowEdit},
    };
    for (const auto& [can, operation] : allowed) {
        if (can) {
            operations.Include(operation);
        }
    }
    return operations;
}

bool TuiCustomDataProvider::CanDelete() const {
    return FDataController.GetFilteredRecordCount() > 0;
}

// DoEdit may start no edit (no record to edit), so IsEditing is checked again rather than assumed.
// The result is true on every path that returns.
bool TuiCustomDataProvider::ChangeRecord(int32_t recordIndex) {
    FDataController.CheckRecordIndex(recordIndex);
    if (!IsEditing()) {
        DoEdit();
    }
    if (IsEditing()) {
        SetChanging();
    }
    return true;
}

void TuiCustomDataProvider::DoEdit() {
    TuiCustomDataController& controller = FDataController;
    // On the new-item row an edit becomes an insert, unless one is already running.
    if (controller.IsEditingNewItemRow() && !IsInserting()) {
        Insert();
        return;
    }
    FEditingRecordIndex = controller.GetEditingOrFocusedRecordIndex();
    // Negative indexes (the new-item record) get no anchors.
    if (FEditingRecordIndex >= 0) {
        NoteAnchorsOfFocusedRow();
    }
    if (FEditingRecordIndex == uiNoEditingRecordIndex) {
        return;
    }
    // The copy that Cancel restores from. An inserted record needs none, because Cancel deletes
    // it.
    if ((!IsDataSetProvider() || controller.IsSmartRefresh()) && !FInserting) {
        SaveRecordCopy(FEditingRecordIndex);
    }
    controller.Change({dccEditedRecord});
}

// Only one anchor is set, because both are unset first. Example: 5 rows, focused row 2 gives an
// insert anchor of row 3's record. Focused row 4 is the last row, so the append anchor is row 3's
// record. A single focused row 0 names its own record as the append anchor.
void TuiCustomDataProvider::NoteAnchorsOfFocusedRow() {
    const TuiCustomDataController& controller = FDataController;
    FAppendAnchor = uiNoEditingRecordIndex;
    FInsertAnchor = uiNoEditingRecordIndex;
    const int32_t focusedRow = controller.GetFocusedRowIndex();
    if (focusedRow < 0) {
        return;
    }
    if (focusedRow != controller.GetRowCount() - 1) {
        FInsertAnchor = controller.GetRowInfo(focusedRow + 1).RecordIndex;
    } else {
        FAppendAnchor = controller.GetRowInfo(focusedRow == 0 ? 0 : focusedRow - 1).RecordIndex;
    }
}

void TuiCustomDataProvider::DoInsert(bool append) {
    TuiCustomDataController& controller = FDataController;
    // An untouched new record stays the one being inserted.
    if (!IsDataSetProvider() && IsInserting() && !FChanging && !FModified) {
        return;
    }
    // Pending editor input of the current edit is written and posted before a new record is made.
    if (IsEditing() && (FChanging || FModified) && !IsDataSetProvider()) {
        if (FChanging) {
            PostEditingData();
        }
        Post(false);
    }
    controller.DoBeforeInsert();
    // The info update stays locked while the record is created. The catch unlocks it before
    // rethrowing, so a failure cannot leave it locked.
    controller.LockInfoUpdate();
    try {
        rtl::Variant groupingValues;
        if (controller.UseNewItemRowForEditing()) {
            BeginNewItemRowInsert(groupingValues);
        } else {
            // Only an insert clears the selection; an append keeps it.
            if (!append) {
                controller.ClearSelection();
            }
            FEditingRecordIndex = MakeInsertedRecord(append, groupingValues);
        }
        AssignGroupingValues(FEditingRecordIndex, groupingValues);
        controller.DoNewRecord(FEditingRecordIndex);
        ResetChanging();
        FInserting = true;
    } catch (...) {
        controller.UnlockInfoUpdate();
        throw;
    }
    controller.UnlockInfoUpdate();
    // The new-item record has a negative index. It got its focus in BeginNewItemRowInsert, so only
    // a data record is focused here.
    if (FEditingRecordIndex >= 0) {
        controller.ChangeFocusedRecordIndex(FEditingRecordIndex);
    }
    controller.DoAfterInsert();
}

void TuiCustomDataProvider::BeginNewItemRowInsert(rtl::Variant& groupingValues) {
    TuiCustomDataController& controller = FDataController;
    const int32_t focusedRecord = controller.GetFocusedRecordIndex();
    // With no focused record and at least one row, the first row's record supplies the grouping
    // values.
    const int32_t neighbour =
        focusedRecord < 0 && controller.GetRowCount() > 0 ? controller.GetRowInfo(0).RecordIndex : focusedRecord;
    FEditingRecordIndex = controller.GetNewItemRecordIndex();
    // Set before the row takes the focus, which would otherwise start this insert again.
    FInserting = true;
    controller.SetNewItemRowFocused(true);
    groupingValues = controller.GetGroupingValues(neighbour);
}

int32_t TuiCustomDataProvider::MakeInsertedRecord(bool append, rtl::Variant& groupingValues) {
    TuiCustomDataController& controller = FDataController;
    // Grid mode makes no record: the focused record is edited in place as the inserted one.
    if (IsGridMode()) {
        const int32_t focused = controller.GetFocusedRecordIndex();
        groupingValues = controller.GetGroupingValues(focused);
        return focused;
    }
    if (append) {
        const int32_t last = controller.GetLastRowRecordIndex();
        groupingValues = controller.GetGroupingValues(last);
        const int32_t recordIndex = controller.AppendRecord();
        FAppendAnchor = last;
        return recordIndex;
    }
    // With no focused row the new record goes before record 0.
    const int32_t focusedRow = controller.GetFocusedRowIndex();
    const int32_t before = focusedRow < 0 ? 0 : controller.GetRowInfo(focusedRow).RecordIndex;
    groupingValues = controller.GetGroupingValues(before);
    const int32_t recordIndex = controller.InsertRecord(before);
    // The anchor names the record that stood at the place before the insert, now one further.
    FInsertAnchor = before;
    // Example: before is 7 and InsertRecord returns 7 with 11 records now. The old record moved to
    // 8, so the anchor becomes 8. It never passes the last record index.
    if (before >= recordIndex && FInsertAnchor < controller.GetRecordCount() - 1) {
        ++FInsertAnchor;
    }
    return recordIndex;
}

// values is an array indexed by grouping level. Element n goes to the item grouped at level n.
void TuiCustomDataProvider::AssignGroupingValues(int32_t recordIndex, const rtl::Variant& values) {
    TuiCustomDataController& controller = FDataController;
    const TuiDataControllerGroups& groups = controller.Groups();
    if (groups.GroupingFieldCount() == 0 || !controller.Options().Contains(dcoAssignGroupingValues)) {
        return;
    }
    for (int32_t level = 0; level < groups.GroupingFieldCount(); ++level) {
        controller.SetValue(recordIndex, groups.GroupingItemIndexOfLevel(level), values.ArrayElement(level));
    }
}

void TuiCustomDataProvider::Post(bool force) {
    TuiCustomDataController& controller = FDataController;
    controller.BeginUpdate();
    try {
        UpdateData();
        int32_t recordIndex = uiNoIndex;
        // An untouched inserted record is cancelled unless forced. RecordChanged is then still
        // reported, with uiNoIndex as the record.
        const bool posted = !IsInserting() || FModified || force;
        if (posted) {
            controller.DoBeforePost();
            recordIndex = FEditingRecordIndex;
            if (IsInserting() && controller.UseNewItemRowForEditing()) {
                // In provider mode, if DataChanged is reached during the append, it only resets
                // changing. Ending the edit there would empty the new-item record before its
                // values are copied below.
                FDataChangedLocked = controller.IsProviderMode();
                try {
                    recordIndex = controller.AppendRecord();
                } catch (...) {
                    FDataChangedLocked = false;
                    throw;
                }
                FDataChangedLocked = false;
                FInsertedRecordIndex = recordIndex;
                controller.CopyRecord(FEditingRecordIndex, recordIndex);
            }
            // This empties the new-item record and frees the saved copy, so it must follow
            // CopyRecord.
            ResetEditing();
        } else {
            Cancel();
        }
        controller.RecordChanged(dckRecord, uiNoIndex, recordIndex);
        if (posted) {
            controller.DoAfterPost();
        }
    } catch (...) {
        controller.EndUpdate();
        throw;
    }
    controller.EndUpdate();
}

void TuiCustomDataProvider::Cancel() {
    TuiCustomDataController& controller = FDataController;
    controller.DoBeforeCancel();
    controller.LockInfoUpdate();
    try {
        // A record index beyond the records names nothing left to restore or delete, so only the
        // editing state is reset.
        if (IsEditing() && FEditingRecordIndex < controller.GetRecordCount()) {
            if (FInserting) {
                const int32_t focusedRecord = controller.GetFocusedRecordIndex();
                controller.DeleteRecord(FEditingRecordIndex);
                // Example: 10 records, with focus on the inserted record 9. After the deletion 9
                // records remain, focus 9 is out of range, and focus moves to 8.
                if (!controller.IsInCancel() && focusedRecord >= controller.GetRecordCount()) {
                    controller.ChangeFocusedRecordIndex(focusedRecord - 1);
                }
            } else if (FSavedRecordIndex != 0) {
                controller.CopyRecord(FSavedRecordIndex, FEditingRecordIndex);
            }
        }
        ResetEditing();
    } catch (...) {
        controller.UnlockInfoUpdate();
        throw;
    }
    controller.UnlockInfoUpdate();
    controller.DoAfterCancel();
}

void TuiCustomDataProvider::PostEditingData() {
    UpdateData();
    ResetChanging();
}

void TuiCustomDataProvider::UpdateData() {
    // The controller's UpdateData may call back into this method. FInUpdateData stops the
    // re-entry, and nothing is written unless a value is being changed.
    if (FInUpdateData || !FChanging) {
        return;
    }
    FInUpdateData = true;
    try {
        FDataController.UpdateData();
    } catch (...) {
        FInUpdateData = false;
        throw;
    }
    FInUpdateData = false;
}

bool TuiCustomDataProvider::SetEditValue(int32_t recordIndex, const TuiCustomDataField& field,
                                         const rtl::Variant& value, TuiDataEditValueSource source) {
    // Example: the text "" from an editor stores Null, while the number 0 or a non-empty text is
    // stored as given. Every call marks the record modified, even when the value is unchanged.
    const bool emptyText = source == evsText && !value.IsNull() && rtl::VarToAnsiStr(value).empty();
    FDataController.SetValue(recordIndex, field.GetPosition(), emptyText ? rtl::Variant::Null() : value);
    MarkModified();
    return true;
}

rtl::Variant TuiCustomDataProvider::GetEditValue(int32_t recordIndex, const TuiCustomDataField& field,
                                                 TuiDataEditValueSource) {
    if (recordIndex == uiNoEditingRecordIndex) {
        EuiInvalidDataControllerOperation::Raise(uiSDataRecordIndexError);
    }
    return FDataController.GetFieldValue(recordIndex, field);
}

void TuiCustomDataProvider::BeginDeleting() {
    TuiCustomDataController& controller = FDataController;
    const int32_t focusedRow = controller.GetFocusedRowIndex();
    if (IsGridMode() || focusedRow < 0) {
        return;
    }
    // The focused row lies outside a non-empty selection, and that selection is what gets deleted.
    // The focused record survives and stays the one to focus.
    if (controller.MultiSelect() && !controller.IsRowSelected(focusedRow) && controller.GetSelectedRowCount() > 0) {
        controller.SetNearestRecordIndex(controller.GetFocusedRecordIndex());
        return;
    }
    // The only row has no neighbour: nothing is left to focus.
    const int32_t nearestRow = controller.GetNearestRowIndex(focusedRow);
    controller.SetNearestRecordIndex(nearestRow < 0 ? uiNoIndex : controller.GetRowInfo(nearestRow).RecordIndex);
}

void TuiCustomDataProvider::EndDeleting() {
    FDataController.SetNearestRecordIndex(uiNoIndex);
}

void TuiCustomDataProvider::RunDeletion(const std::function<void()>& work) {
    TuiCustomDataController& controller = FDataController;
    try {
        if (controller.IsProviderMode()) {
            RunSavingState(work);
        } else {
            work();
        }
    } catch (...) {
        // After a failure the focus stays on the record focused now, not on the neighbour chosen
        // in BeginDeleting.
        controller.SetNearestRecordIndex(controller.GetFocusedRecordIndex());
        throw;
    }
}

void TuiCustomDataProvider::RunSavingState(const std::function<void()>& work) {
    // The source may reload its records: selection and expanded details are found again by key.
    FDataController.BeginSaveState();
    try {
        work();
    } catch (...) {
        FDataController.EndSaveState();
        throw;
    }
    FDataController.EndSaveState();
}

void TuiCustomDataProvider::DeleteFocused() {
    TuiCustomDataController& controller = FDataController;
    const int32_t recordIndex = controller.GetFocusedRecordIndex();
    if (recordIndex < 0) {
        return;
    }
    RunDeletion([&] {
        controller.DoBeforeDelete(recordIndex);
        controller.DeleteRecord(recordIndex);
        controller.FocusNearestRecord();
        controller.DoAfterDelete();
    });
}

void TuiCustomDataProvider::DeleteRecords(std::vector<int32_t> recordIndexes) {
    TuiCustomDataController& controller = FDataController;
    RunDeletion([&] {
        controller.InsideUpdate([&] {
            // Deleting from the back keeps the indexes still to come valid. With 2, 4 and 9,
            // deleting 2 first would shift 4 and 9 down by one.
            for (auto position = recordIndexes.rbegin(); position != recordIndexes.rend(); ++position) {
                controller.DoBeforeDelete(*position);
                controller.DeleteRecord(*position);
                controller.DoAfterDelete();
            }
            // The selected indexes are stale after the deletions. They are dropped only when a
            // selection is being deleted.
            if (FDeletingSelection) {
                controller.ClearSelection();
            }
        });
        controller.FocusNearestRecord();
    });
}

void TuiCustomDataProvider::DeleteSelection() {
    // Read by DeleteRecords, so that a deletion reached from here clears the selection. The flag
    // is reset on both the normal and the failing path.
    FDeletingSelection = true;
    try {
        FDataController.DeleteRecordList(FDataController.GetSelectedRecords());
    } catch (...) {
        FDeletingSelection = false;
        throw;
    }
    FDeletingSelection = false;
}

void TuiCustomDataProvider::ResetEditing() {
    // Only the new-item record is edited under a negative index. Its values go, its slot stays: handing the slot to
    // the next internal record (a saved copy, a locate buffer) would show that record's values in the new-item row.
    if (IsEditing() && FEditingRecordIndex < 0) {
        FDataController.DataStorage().ClearInternalRecordValues(FEditingRecordIndex);
    }
    FEditingRecordIndex = uiNoEditingRecordIndex;
    FAppendAnchor = uiNoEditingRecordIndex;
    FInsertAnchor = uiNoEditingRecordIndex;
    FInserting = false;
    ResetChanging();
    ResetModified();
    FreeSavedRecord();
}

// FInserting is not cleared, yet IsInserting turns false because it requires IsEditing. The saved
// copy stays allocated.
void TuiCustomDataProvider::ForgetEditingRecord() {
    FEditingRecordIndex = uiNoEditingRecordIndex;
}

// Example: with 5 records, an anchor of 5 is unset and an anchor of 4 is kept.
void TuiCustomDataProvider::ForgetAnchorsFrom(int32_t recordCount) {
    for (int32_t* anchor : {&FAppendAnchor, &FInsertAnchor}) {
        if (*anchor >= recordCount) {
            *anchor = uiNoEditingRecordIndex;
        }
    }
}

void TuiCustomDataProvider::DataChanged(TuiDataChangeKind kind, int32_t itemIndex, int32_t recordIndex) {
    // Held changes do not reach the controller, but the edit state below is still reset.
    if (!IsChangesHeld()) {
        FDataController.RecordChanged(kind, itemIndex, recordIndex);
    }
    if (FDataChangedLocked) {
        ResetChanging();
    } else {
        ResetEditing();
    }
}

void TuiCustomDataProvider::SaveRecordCopy(int32_t recordIndex) {
    // The internal record is allocated once and reused by later edits. FreeSavedRecord releases
    // it.
    if (FSavedRecordIndex == 0) {
        FSavedRecordIndex = FDataController.DataStorage().AppendInternalRecord();
    }
    FDataController.CopyRecord(recordIndex, FSavedRecordIndex);
}

void TuiCustomDataProvider::FreeSavedRecord() {
    // Setting the index back to 0 makes a second call do nothing, as when ResetEditing and then
    // the destructor both free it.
    if (FSavedRecordIndex != 0) {
        FDataController.DataStorage().RemoveInternalRecord(FSavedRecordIndex);
        FSavedRecordIndex = 0;
    }
}

} // namespace ui
