// TuiCustomDataController: items and their fields.

#include "rtl/text/StringUtils.h"
#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/details/uiDataRelations.h"
#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiValueDefs.h"

namespace ui {

// Each item of the controller is paired with a field in FFields. AddItem builds the field through
// AddNewField and binds the item to it, RemoveItem frees an item's field inside an info-update
// lock, and UpdateItems moves the fields so their positions follow the item indexes. Per-item
// settings such as the value type class and text storage live on the field, and changes to them
// are reported to the row information through FieldChanged. When a field goes, DoFieldRemoved
// clears every controller pointer that named it and takes it out of each companion that exists.
int32_t TuiCustomDataController::GetItemCount() const {
    return FFields->GetItemCount();
}

// A non-null item that already has a field raises the error before any field is made. A null item
// is not checked, so several fields may carry no item. The returned reference is to the field now
// held by FFields.
TuiCustomDataField& TuiCustomDataController::AddItem(rtl::TObject* item) {
    if (item && FFields->FindByItem(item)) {
        EuiInvalidDataControllerOperation::Raise(uiSDataItemExistError);
    }
    TuiCustomDataField& field = CreateField();
    field.SetItem(item);
    return field;
}

void TuiCustomDataController::RemoveItem(rtl::TObject* item) {
    TuiCustomDataField* field = FFields->FindByItem(item);
    // The internal fields have no item: a null item must not take the record handles or the details with it.
    if (!field || field->IsInternalField()) {
        return;
    }
    // Row-information updates wait while the field is freed. The catch unlocks before it rethrows,
    // so a throwing delete leaves the lock count as it found it.
    LockInfoUpdate();
    try {
        delete field;
    } catch (...) {
        UnlockInfoUpdate();
        throw;
    }
    UnlockInfoUpdate();
}

void TuiCustomDataController::UpdateItems() {
    // Each item's field is moved to that item's index, so after the loop the field positions match
    // the item order. Items without a field are skipped.
    for (int32_t index = 0; index < GetItemCount(); ++index) {
        if (TuiCustomDataField* field = FFields->FindByItem(GetItem(index))) {
            field->MoveToPosition(index);
        }
    }
    Change({dccLayout});
}

void TuiCustomDataController::ChangeValueTypeClass(int32_t itemIndex, TuiValueTypeClass valueTypeClass) {
    TuiCustomDataField& field = GetItemField(itemIndex);
    if (field.EffectiveValueTypeClass() == valueTypeClass) {
        return;
    }
    field.AssignValueTypeClass(valueTypeClass);
    // The new definition holds nothing of a running edit's saved copy: the source's records are taken afresh, so that
    // no Null of that copy goes back into the source.
    if (IsProviderMode()) {
        DataSourceChanged();
    }
    // The row information hears of the field after the source is reloaded. The hook, which is
    // empty here, then receives the item index.
    FInfo->FieldChanged(field);
    ItemValueTypeClassChanged(itemIndex);
}

void TuiCustomDataController::ChangeItemTextStored(int32_t itemIndex, bool textStored) {
    if (GetItemTextStored(itemIndex) == textStored) {
        return;
    }
    TuiCustomDataField& field = GetItemField(itemIndex);
    field.AssignTextStored(textStored);
    FInfo->FieldChanged(field);
}

bool TuiCustomDataController::GetItemTextStored(int32_t itemIndex) const {
    return GetItemField(itemIndex).EffectiveTextStored();
}

bool TuiCustomDataController::IsItemTextStored(int32_t itemIndex) const {
    return GetItemTextStored(itemIndex);
}

TuiValueTypeClass TuiCustomDataController::GetItemValueTypeClass(int32_t itemIndex) const {
    return GetItemField(itemIndex).EffectiveValueTypeClass();
}

rtl::TObject* TuiCustomDataController::FindItemByID(int32_t id) const {
    // Items without IDs all answer -1: finding the first of them would bind a stored reference to the wrong item.
    if (id == uiNoIndex) {
        return nullptr;
    }
    // Items are scanned in index order and the first match wins. With GetItemID as defined here
    // every item answers -1, so any other ID finds nothing.
    for (int32_t index = 0; index < GetItemCount(); ++index) {
        rtl::TObject* item = GetItem(index);
        if (GetItemID(item) == id) {
            return item;
        }
    }
    return nullptr;
}

rtl::TObject* TuiCustomDataController::FindItemByName(rtl::UnicodeStringView name) const {
    for (int32_t index = 0; index < GetItemCount(); ++index) {
        rtl::TObject* item = GetItem(index);
        if (rtl::SameText(GetItemName(item), name)) {
            return item;
        }
    }
    return nullptr;
}

rtl::TObject* TuiCustomDataController::GetItemByItemLink(rtl::TObject* link) const {
    return FindItemByID(GetItemID(link));
}

int32_t TuiCustomDataController::GetItemID(rtl::TObject*) const {
    return -1;
}

rtl::UnicodeString TuiCustomDataController::GetItemName(rtl::TObject* item) const {
    // Only TComponent items have a name; any other item, and a null one, gives an empty string.
    const auto* component = dynamic_cast<const rtl::TComponent*>(item);
    return component ? component->Name() : rtl::UnicodeString();
}

rtl::UnicodeString TuiCustomDataController::GetItemDisplayName(int32_t) const {
    return {};
}

rtl::UnicodeString TuiCustomDataController::GetItemFilterCaption(int32_t itemIndex) const {
    return GetItemDisplayName(itemIndex);
}

TuiCustomDataField& TuiCustomDataController::CreateField() {
    return AddNewField(false);
}

TuiCustomDataField& TuiCustomDataController::CreateInternalField() {
    return AddNewField(true);
}

TuiCustomDataField& TuiCustomDataController::AddNewField(bool internal) {
    // The field's class comes from GetFieldClass. The reference is taken before the unique_ptr is
    // moved into FFields, because the pointer is empty after the move.
    std::unique_ptr<TuiCustomDataField> field = CreateCompanion<TuiCustomDataField>(GetFieldClass(), FFields.get());
    field->MarkInternal(internal);
    TuiCustomDataField& added = *field;
    FFields->Add(std::move(field));
    return added;
}

void TuiCustomDataController::RemoveDestroyedFields() {
    // Each field is validated at most once. A validation may destroy fields and shift indexes, so
    // a reported destruction ends the pass, and the next pass starts again at index 0, passing
    // over visited fields. For example, with fields A, B and C, validating A destroys B; the next
    // pass skips A and validates C, now at index 1.
    for (int32_t index = 0; index < FFields->GetCount(); ++index) {
        FFields->GetItem(index).FVisited = false;
    }
    bool fieldDestroyed = true;
    while (fieldDestroyed) {
        FFields->ClearFieldDestroyed();
        fieldDestroyed = false;
        for (int32_t index = 0; index < FFields->GetCount() && !fieldDestroyed; ++index) {
            TuiCustomDataField& field = FFields->GetItem(index);
            if (field.FVisited) {
                continue;
            }
            field.FVisited = true;
            ValidateField(field);
            fieldDestroyed = FFields->FieldDestroyed();
        }
    }
}

void TuiCustomDataController::ValidateField(TuiCustomDataField&) {}

void TuiCustomDataController::DoFieldRemoved(TuiCustomDataField& field) {
    // Each pointer the controller keeps to a field is compared by address and cleared, so none is
    // left naming the freed field.
    if (&field == FRecordHandlesField) {
        FRecordHandlesField = nullptr;
    }
    if (FInfo) {
        FInfo->RemoveField(field);
    }
    if (FRelations) {
        FRelations->FieldRemoved(field);
    }
    // The companions are gone while the controller is freed.
    if (FExtraFilters) {
        FExtraFilters->RemoveItemsOfField(field);
    }
    if (FFilter) {
        FFilter->RemoveItemsOfField(field);
    }
    if (FSummary) {
        FSummary->RemoveItemsOfField(field);
    }
    if (&field == FSearchField) {
        // A search running on this field is cancelled before its pointer is cleared.
        if (FSearch) {
            FSearch->Cancel();
        }
        FSearchField = nullptr;
    }
    if (&field == FSortingBySummaryField) {
        FSortingBySummaryField = nullptr;
        NotifySortingBySummaryChange();
    }
    if (&field == FIncrementalFilterField) {
        // This clears the field pointer and rebuilds the rows only when the filter was active and
        // the controller is not being destroyed.
        ResetIncrementalFilter();
    }
}

void TuiCustomDataController::ComponentRemoved(rtl::TComponent* component) {
    FFields->NotifyComponentRemoved(component);
}

bool TuiCustomDataController::IsInternalFieldValueDef(const TuiValueDef& valueDef) const {
    // A value definition whose link object is not a field, or is null, counts as not internal.
    const auto* field = dynamic_cast<const TuiCustomDataField*>(valueDef.LinkObjectOf());
    return field && field->IsInternalField();
}

void TuiCustomDataController::ItemValueTypeClassChanged(int32_t) {}

} // namespace ui
