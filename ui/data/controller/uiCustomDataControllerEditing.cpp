// The data controller's editing through its provider, the records the provider makes and deletes, and the new-item
// row.
#include "rtl/variants/VariantConversions.h"
#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/links/uiDataListenerLink.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"

#include <algorithm>
#include <utility>

namespace ui {

// Each of these three is silently ignored when the provider refuses the operation.
void TuiCustomDataController::Append() {
    if (Provider().CanAppend()) {
        Provider().Append();
    }
}

void TuiCustomDataController::Insert() {
    if (Provider().CanInsert()) {
        Provider().Insert();
    }
}

void TuiCustomDataController::Edit() {
    if (Provider().CanModify()) {
        Provider().Edit();
    }
}

void TuiCustomDataController::Post(bool force) {
    // A handler of the post may free the controller: the link tells.
    TuiDataListenerLink link(*this);
    // Set before posting, and not reset here, even when the post throws.
    FCheckFocusingAfterFilter = true;
    try {
        if (Provider().IsEditing()) {
            Provider().Post(force);
        }
    } catch (...) {
        if (link.DataController()) {
            // The provider is touched only if the controller survived the post's handlers; the
            // inserted record index is cleared on both exits.
            Provider().SetInsertedRecordIndex(uiNoIndex);
        }
        throw;
    }
    if (link.DataController()) {
        Provider().SetInsertedRecordIndex(uiNoIndex);
    }
}

void TuiCustomDataController::Cancel() {
    // A cancel raised by handlers of this cancel returns at once.
    if (FInCancel) {
        return;
    }
    FInCancel = true;
    try {
        int32_t focusedRow = GetFocusedRowIndex();
        if (Provider().IsEditing()) {
            Provider().Cancel();
        }
        // Cancelling an insert may remove a row. For example, focus on row 5 with 5 rows left
        // moves to row 4, and an empty view gives -1.
        focusedRow = std::min(focusedRow, GetRowCount() - 1);
        if (!FInfo->IsInFocusCheck()) {
            ChangeFocusedRowIndex(focusedRow);
        }
    } catch (...) {
        FInCancel = false;
        throw;
    }
    FInCancel = false;
}

void TuiCustomDataController::PostEditingIfActive() {
    // Posts only while an insert or edit is under way.
    if (IsEditingRecord()) {
        Post(false);
    }
}

void TuiCustomDataController::PostEditingData() {
    Provider().PostEditingData();
}

void TuiCustomDataController::DeleteFocused() {
    const int32_t focusedRow = GetFocusedRowIndex();
    // Without a focused row, or when the provider refuses deletion, nothing happens and
    // BeginDeleting is never called.
    if (focusedRow < 0 || !Provider().CanDelete()) {
        return;
    }
    Provider().BeginDeleting();
    try {
        const TuiRowInfo rowInfo = GetRowInfo(focusedRow);
        // A row above the data level is a group row: all the records under it are deleted.
        if (FInfo->IsGrouped() && rowInfo.Level < FInfo->Groups().LevelCount()) {
            std::vector<int32_t> records;
            FGroups->CollectRecordIndexesOfRow(records, focusedRow);
            DeleteRecordList(std::move(records));
        } else {
            // The nearest record index follows the deletion. For example, nearest 7 with record 4
            // deleted becomes 6; nearest 4 with record 4 deleted becomes 3.
            if (FNearestRecordIndex != uiNoIndex && FNearestRecordIndex >= rowInfo.RecordIndex) {
                --FNearestRecordIndex;
            }
            Provider().DeleteFocused();
        }
        ClearSelection();
    } catch (...) {
        // EndDeleting pairs with BeginDeleting on both exits.
        Provider().EndDeleting();
        throw;
    }
    Provider().EndDeleting();
}

void TuiCustomDataController::DeleteSelection() {
    if (GetSelectedRowCount() == 0 || !Provider().CanDelete()) {
        return;
    }
    Provider().BeginDeleting();
    try {
        if (IsSingleSelect()) {
            // In single select only the focused record goes, with the same nearest-index
            // correction as DeleteFocused.
            if (FNearestRecordIndex != uiNoIndex && FNearestRecordIndex >= GetFocusedRecordIndex()) {
                --FNearestRecordIndex;
            }
            Provider().DeleteFocused();
        } else {
            Provider().DeleteSelection();
        }
    } catch (...) {
        Provider().EndDeleting();
        throw;
    }
    Provider().EndDeleting();
}

std::vector<int32_t> TuiCustomDataController::GetSelectedRecords() {
    std::vector<int32_t> records;
    for (int32_t i = 0; i < GetSelectedRowCount(); ++i) {
        // Group rows add all their records, so the list may hold duplicates; DeleteRecordList
        // removes them.
        FGroups->CollectRecordIndexesOfRow(records, GetSelectedRowIndex(i));
    }
    return records;
}

void TuiCustomDataController::DeleteRecordList(std::vector<int32_t> recordIndexes) {
    // Sorting and std::unique drop duplicate indexes, so each record is deleted and counted once.
    std::sort(recordIndexes.begin(), recordIndexes.end());
    recordIndexes.erase(std::unique(recordIndexes.begin(), recordIndexes.end()), recordIndexes.end());
    if (FNearestRecordIndex != uiNoIndex) {
        const int32_t nearest = FNearestRecordIndex;
        // Lowered by the number of deleted records at or before it. For example, nearest 5 with
        // {2, 5, 8} deleted becomes 3.
        FNearestRecordIndex -= static_cast<int32_t>(
            std::count_if(recordIndexes.begin(), recordIndexes.end(), [nearest](int32_t r) { return r <= nearest; }));
    }
    Provider().DeleteRecords(std::move(recordIndexes));
}

bool TuiCustomDataController::CanModifyItem(int32_t itemIndex) {
    const TuiCustomDataField& field = GetItemField(itemIndex);
    // A field marked always editable passes even when the provider forbids modifying.
    if (!Provider().CanModify() && !field.IsAlwaysEditable()) {
        return false;
    }
    if (!field.CanModify(GetItemEditingHook(itemIndex))) {
        return false;
    }
    // After both checks, the provider's ChangeRecord answer for the editing record decides.
    return Provider().ChangeRecord(GetEditingRecordIndex());
}

bool TuiCustomDataController::SetEditValue(int32_t itemIndex, const rtl::Variant& value,
                                           TuiDataEditValueSource source) {
    if (!CanModifyItem(itemIndex)) {
        return false;
    }
    const bool stored = Provider().SetEditValue(GetEditingRecordIndex(), GetItemField(itemIndex), value, source);
    // With immediate post, each stored value is posted at once.
    if (stored && IsImmediatePost()) {
        Post(false);
    }
    return stored;
}

rtl::Variant TuiCustomDataController::GetEditValue(int32_t itemIndex, TuiDataEditValueSource source) {
    const TuiCustomDataField& field = GetItemField(itemIndex);
    // The new-item row gives Null until an edit is under way.
    if (IsEditingNewItemRow() && !Provider().IsEditing()) {
        return rtl::Variant::Null();
    }
    rtl::Variant value = Provider().GetEditValue(GetEditingRecordIndex(), field, source);
    if (source == evsText) {
        // Unicode text, so no character of the value is lost on the way to the editor.
        const rtl::UnicodeString valueText = rtl::VarToStr(value);
        rtl::UnicodeString text = valueText;
        // A text the view left as it was keeps the value with its type; an empty editor text stands for Null, as
        // SetEditValue reads it.
        if (GetEditValueTextHook(itemIndex, text) && text != valueText) {
            return text.empty() ? rtl::Variant::Null() : rtl::Variant(std::move(text));
        }
    }
    return value;
}

int32_t TuiCustomDataController::GetEditingRecordIndex() {
    // Outside an edit this falls back to the new-item record or the focused record.
    return Provider().IsEditing() ? Provider().EditingRecordIndex() : GetEditingOrFocusedRecordIndex();
}

int32_t TuiCustomDataController::GetEditingOrFocusedRecordIndex() {
    if (IsEditingNewItemRow()) {
        return GetNewItemRecordIndex();
    }
    // uiNoEditingRecordIndex when no row is focused and the new-item row is not being edited.
    return GetFocusedRowIndex() == uiNoIndex ? uiNoEditingRecordIndex : GetFocusedRecordIndex();
}

TuiDataEditState TuiCustomDataController::GetEditState() const {
    return Provider().GetEditState();
}

TuiDataEditOperations TuiCustomDataController::GetEditOperations() const {
    return Provider().GetEditOperations();
}

bool TuiCustomDataController::IsEditingRecord() const {
    // The edit state must contain dceInsert or dceEdit, besides the provider editing.
    return Provider().IsEditing() && !(GetEditState() * TuiDataEditState{dceInsert, dceEdit}).IsEmpty();
}

bool TuiCustomDataController::IsImmediatePost() const {
    return FOptions.Contains(dcoImmediatePost) || Provider().NeedsImmediatePost();
}

void TuiCustomDataController::CorrectEditingIndexOnDelete(int32_t recordIndex) {
    const int32_t editing = Provider().EditingRecordIndex();
    // The edit is reset when the deleted record sits at or before the edited one, or when the
    // edited index now lies past the last record.
    if ((recordIndex >= 0 && recordIndex <= editing) || editing >= GetRecordCount()) {
        Provider().ResetEditing();
        return;
    }
    // The edited record stays while a record it keeps its place next to may be gone: the sort would read that one.
    Provider().ForgetAnchorsFrom(GetRecordCount());
}

rtl::Variant TuiCustomDataController::GetGroupingValues(int32_t recordIndex) {
    const int32_t levels = FGroups->GroupingFieldCount();
    rtl::Variant values = rtl::Variant::CreateArray(0, levels - 1, rtl::varVariant);
    // A record outside the range gives Null for every level.
    const bool inRange = recordIndex >= 0 && recordIndex < GetRecordCount();
    for (int32_t level = 0; level < levels; ++level) {
        values.SetArrayElement(level, inRange ? GetValue(recordIndex, FGroups->GroupingItemIndexOfLevel(level))
                                              : rtl::Variant::Null());
    }
    return values;
}

void TuiCustomDataController::ProviderLock() {
    Provider().LoadingFinished();
}

void TuiCustomDataController::ProviderUnlock() {
    Provider().LoadingStarted();
}

bool TuiCustomDataController::IsProviderLocked() const {
    // False when no provider exists.
    return FProvider && Provider().IsChangesHeld();
}

int32_t TuiCustomDataController::AppendRecord() {
    // Smart loading takes the record from the provider instead.
    if (IsSmartLoad()) {
        return AppendRecordFromProvider();
    }
    const int32_t recordIndex = IsProviderMode() ? Provider().AppendSourceRecord() : FDataStorage->AddRecordAtEnd();
    RecordChanged(dckRecordsAdded, uiNoIndex, uiNoIndex);
    return recordIndex;
}

int32_t TuiCustomDataController::InsertRecord(int32_t recordIndex) {
    // recordIndex may equal GetRecordCount(), which appends at the end; anything else out of range
    // raises.
    if (recordIndex < 0 || recordIndex > GetRecordCount()) {
        EuiInvalidDataControllerOperation::Raise(uiSDataRecordIndexError);
    }
    if (IsSmartLoad()) {
        return AppendRecordFromProvider();
    }
    if (IsProviderMode()) {
        // The source places the new record's handle where it keeps its records: the record is wherever that is.
        recordIndex = Provider().InsertSourceRecord(recordIndex);
    } else {
        // Only the storage path shifts detail master indexes and bookmarks here.
        FDataStorage->InsertRecordAt(recordIndex);
        ShiftDetailMasterIndexesUp(recordIndex);
        MoveBookmarkOnInsert(recordIndex);
    }
    RecordChanged(dckRecordsAdded, uiNoIndex, uiNoIndex);
    return recordIndex;
}

void TuiCustomDataController::DeleteRecord(int32_t recordIndex) {
    CheckRecordIndex(recordIndex);
    // The editing record is forgotten before its data goes.
    if (recordIndex == Provider().EditingRecordIndex()) {
        Provider().ForgetEditingRecord();
    }
    // Negative indexes are internal records: they are removed from storage without any detail or
    // editing correction.
    if (recordIndex < 0) {
        FDataStorage->RemoveInternalRecord(recordIndex);
    } else {
        DeleteRecordData(recordIndex);
        ShiftDetailMasterIndexesDown(recordIndex);
        CorrectEditingIndexOnDelete(recordIndex);
    }
    FInfo->CheckSelectionRange();
    MoveBookmarkOnDelete(recordIndex);
    if (recordIndex == FNewItemRecordIndex) {
        // A deleted new-item record resets the index to 0.
        FNewItemRecordIndex = 0;
    }
    RecordChanged(dckRecordsRemoved, uiNoIndex, uiNoIndex);
}

void TuiCustomDataController::SetNewItemRowFocused(bool focused) {
    // Refocusing the current state does nothing, so no post happens.
    if (focused == FNewItemRowFocused) {
        return;
    }
    LockInfoUpdate();
    try {
        if (focused) {
            // A data record's edit ends where its row is left: left open, what is typed into the new-item row next
            // would go into that record.
            if (Provider().IsEditing() && Provider().EditingRecordIndex() >= 0) {
                Post(false);
            }
            // Data rows lose focus while the new-item row holds it.
            FInfo->ChangeFocusedRow(uiNoIndex, true);
        } else if (!IsDestroying()) {
            // Leaving the new-item row posts its edit, except during destruction.
            Post(false);
        }
        FInfo->PrevFocusChanged(true);
        FNewItemRowFocused = focused;
    } catch (...) {
        UnlockInfoUpdate();
        throw;
    }
    UnlockInfoUpdate();
    // Runs after the info lock is released, and only if no insert is already under way.
    if (FOptions.Contains(dcoInsertOnNewItemRowFocusing) && IsEditingNewItemRow() && !Provider().IsInserting()) {
        Insert();
    }
}

void TuiCustomDataController::SetUseNewItemRowForEditing(bool use) {
    if (use == FUseNewItemRowForEditing) {
        return;
    }
    // Any edit is cancelled and the selection cleared before the switch, then a dccData change
    // follows.
    Cancel();
    ClearSelection();
    FUseNewItemRowForEditing = use;
    Change({dccData});
}

bool TuiCustomDataController::IsEditingNewItemRow() const {
    // All three must hold: the new-item row focused, used for editing, and no data row focused.
    return FNewItemRowFocused && FUseNewItemRowForEditing && GetFocusedRowIndex() == uiNoIndex;
}

bool TuiCustomDataController::IsNewItemRecord(int32_t recordIndex) {
    // The new-item record counts as such only while the new-item row is used for editing.
    return FUseNewItemRowForEditing && recordIndex == GetNewItemRecordIndex();
}

} // namespace ui
