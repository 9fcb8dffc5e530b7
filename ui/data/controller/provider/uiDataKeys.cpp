/*
 * Saves a data controller's detail expansion and selection by the key values of its records, and
 * puts them back after the records change, matching by key rather than by record index. TuiKeys
 * binds to a controller, reads its key fields and builds each record's key; the detail and
 * selection descendants fill and consume the key list through DoSave and DoRestore. TuiSaveObject
 * pairs the two lists. Each saved detail key holds a TuiSaveObject of its own, so the state of
 * nested details is saved and restored level by level.
 */
#include "ui/data/controller/provider/uiDataKeys.h"

#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/values/uiVariants.h"

#include <algorithm>

namespace ui {

namespace {

// The record's detail controller when it is of the master's class or a descendant: only such a controller is known to
// keep its state by the same keys.
TuiCustomDataController* DetailControllerOfMastersClass(TuiCustomDataController& master, int32_t recordIndex,
                                                        int32_t relationIndex) {
    TuiCustomDataController* detail = master.GetDetailDataController(recordIndex, relationIndex);
    return detail && detail->ClassType().InheritsFrom(master.ClassType()) ? detail : nullptr;
}

} // namespace

// DetailState starts empty; DoSave fills it only when the record's detail controller is of the
// master's class.
TuiDetailKeyInfo::TuiDetailKeyInfo(rtl::Variant key, int32_t activeRelationIndex)
    : TuiKeyInfo(std::move(key)), ActiveRelationIndex(activeRelationIndex),
      DetailState(std::make_unique<TuiSaveObject>()) {}

TuiDetailKeyInfo::~TuiDetailKeyInfo() = default;

// Key fields are read anew on every bind, so a restore matches records by the controller's current
// key fields.
void TuiKeys::Bind(TuiCustomDataController& dataController) {
    FDataController = &dataController;
    FKeyFields.clear();
    dataController.GetKeyFields(FKeyFields);
}

rtl::Variant TuiKeys::RecordKey(int32_t recordIndex) {
    return FDataController->GetKeyValue(recordIndex, FKeyFields);
}

// Stable sort: keys that compare equal keep their save order, e.g. two selected records with the
// same key stay at positions 3 then 5.
void TuiKeys::SaveKeys(TuiCustomDataController& dataController) {
    ClearKeys();
    Bind(dataController);
    DoSave();
    std::stable_sort(FKeys.begin(), FKeys.end(),
                     [](const auto& a, const auto& b) { return CompareVariants(a->Key, b->Key) < 0; });
}

// The keys are cleared after a restore, so a second restore without a save finds none and only
// binds.
void TuiKeys::RestoreKeys(TuiCustomDataController& dataController) {
    Bind(dataController);
    if (!FKeys.empty()) {
        DoRestore();
        ClearKeys();
    }
}

// Linear scan returning the first equal key; index is left as it was when nothing matches.
bool TuiKeys::FindRecordKey(int32_t recordIndex, int32_t& index) {
    const rtl::Variant key = RecordKey(recordIndex);
    for (size_t i = 0; i < FKeys.size(); ++i) {
        if (CompareVariants(FKeys[i]->Key, key) == 0) {
            index = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

void TuiKeys::RemoveKey(int32_t index) {
    FKeys.erase(FKeys.begin() + index);
}

// Only expanded records get a key; the relation index is stored even when no nested state can be
// saved.
void TuiDetailKeys::DoSave() {
    TuiCustomDataController& controller = DataController();
    for (int32_t recordIndex = 0; recordIndex < controller.GetRecordCount(); ++recordIndex) {
        if (!controller.IsDetailExpanded(recordIndex)) {
            continue;
        }
        auto key = std::make_unique<TuiDetailKeyInfo>(RecordKey(recordIndex),
                                                      controller.GetDetailActiveRelationIndex(recordIndex));
        if (TuiCustomDataController* detail =
                DetailControllerOfMastersClass(controller, recordIndex, key->ActiveRelationIndex)) {
            key->DetailState->SaveState(*detail);
        }
        AddKey(std::move(key));
    }
}

// Keys are not removed here, so every record whose key matches a saved one is expanded.
void TuiDetailKeys::DoRestore() {
    TuiCustomDataController& controller = DataController();
    for (int32_t recordIndex = 0; recordIndex < controller.GetRecordCount(); ++recordIndex) {
        int32_t index = 0;
        if (!FindRecordKey(recordIndex, index)) {
            continue;
        }
        const TuiDetailKeyInfo& key = DetailKey(index);
        controller.ChangeDetailExpanding(recordIndex, true);
        controller.SetDetailActiveRelation(recordIndex, key.ActiveRelationIndex);
        // Expanding or switching the relation may not take effect; the nested state is restored
        // only when both did.
        if (!controller.IsDetailExpanded(recordIndex) ||
            controller.GetDetailActiveRelationIndex(recordIndex) != key.ActiveRelationIndex) {
            continue;
        }
        if (TuiCustomDataController* detail =
                DetailControllerOfMastersClass(controller, recordIndex, key.ActiveRelationIndex)) {
            key.DetailState->RestoreState(*detail);
        }
    }
}

// Group entries and indexes beyond the record count get no key; the key remembers its place in the
// selection.
void TuiSelectedKeys::DoSave() {
    TuiCustomDataController& controller = DataController();
    const TuiDataSelection& selection = controller.DataControllerInfo().Selection();
    for (int32_t position = 0; position < selection.GetCount(); ++position) {
        const TuiDataSelectionEntry& entry = selection.GetEntry(position);
        if (!entry.IsGroupEntry() && entry.Index < controller.GetRecordCount()) {
            AddKey(std::make_unique<TuiSelectedKeyInfo>(RecordKey(entry.Index), position));
        }
    }
    // Called after all keys have been taken, so the key list does not depend on what this call
    // does.
    controller.DataControllerInfo().SaveExpandingAhead();
}

void TuiSelectedKeys::DoRestore() {
    TuiCustomDataController& controller = DataController();
    TuiCustomDataControllerInfo& info = controller.DataControllerInfo();
    TuiDataSelection& selection = info.Selection();
    if (selection.GetCount() == 0) {
        return;
    }
    std::vector<TuiDataSelectionEntry> entries;
    for (int32_t position = 0; position < selection.GetCount(); ++position) {
        entries.push_back(selection.GetEntry(position));
    }
    // A key is taken by the first record that has it; the entries of keys nobody took go.
    std::vector<bool> found(entries.size(), false);
    // Example: entries [group, record 5, record 9]; after reload record 5's key sits on record 7
    // and record 9's key is gone, so entry 1 becomes 7, entry 2 becomes -1 and is dropped, leaving
    // [group, 7]. The loop stops as soon as every key has been taken.
    for (int32_t recordIndex = 0; recordIndex < controller.GetRecordCount() && KeyCount() > 0; ++recordIndex) {
        int32_t index = 0;
        if (!FindRecordKey(recordIndex, index)) {
            continue;
        }
        const auto position = static_cast<size_t>(SelectedKey(index).SelectionPosition);
        if (position < entries.size()) {
            entries[position].Index = recordIndex;
            found[position] = true;
        }
        // Removing the key lets a later record with the same key match the next saved one.
        RemoveKey(index);
    }
    for (int32_t index = 0; index < KeyCount(); ++index) {
        const auto position = static_cast<size_t>(SelectedKey(index).SelectionPosition);
        if (position < entries.size() && !found[position]) {
            entries[position].Index = uiNoIndex;
        }
    }
    // Entries without a key, such as group entries, keep their index and stay.
    std::erase_if(entries, [](const TuiDataSelectionEntry& entry) { return entry.Index == uiNoIndex; });
    selection.ReplaceEntries(entries);
    info.ExpandingChanged();
}

void TuiSaveObject::SaveState(TuiCustomDataController& dataController) {
    // Without key support nothing is saved, and any keys still held stay as they are.
    if (dataController.IsCreatingLinkObject() || dataController.IsDestroying() || !dataController.CanRestoreByKeys()) {
        return;
    }
    FDetailKeys.SaveKeys(dataController);
    FSelectedKeys.SaveKeys(dataController);
}

void TuiSaveObject::RestoreState(TuiCustomDataController& dataController) {
    if (dataController.IsCreatingLinkObject()) {
        return;
    }
    if (dataController.CanRestoreByKeys()) {
        FDetailKeys.RestoreKeys(dataController);
        FSelectedKeys.RestoreKeys(dataController);
        return;
    }
    // Without keys, the selection and bookmark are only checked against the current records.
    dataController.DataControllerInfo().CheckSelectionRange();
    dataController.CheckBookmarkValid(uiNoIndex);
}

} // namespace ui
