// TuiCustomDataProvider: provider mode, the forwarding to the custom record source and the comparison of its
// records, and the hooks through which a source or a descendant reports its changes.

#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/provider/uiCustomRecordSource.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ui {

namespace {

// Whether reordered holds the records of original, each once: a source's order that lost or repeated a record would
// show rows without records or twice.
bool IsReordering(const std::vector<int32_t>& original, const std::vector<int32_t>& reordered) {
    // A reordering keeps the count, so a size mismatch already means a record was lost or added.
    if (reordered.size() != original.size()) {
        return false;
    }
    // The table has one entry per index up to the highest original record, and those of original
    // are marked 1. Every index in original must be 0 or more, since it indexes the table.
    // Example: original {3, 1, 2} gives highest 3 and a table of four entries with entries 1 to 3
    // marked. An empty original gives highest -1 and an empty table, and an empty reordered list
    // passes.
    const int32_t highest = original.empty() ? -1 : *std::max_element(original.begin(), original.end());
    std::vector<uint8_t> unplaced(static_cast<size_t>(highest + 1), 0);
    for (const int32_t recordIndex : original) {
        unplaced[static_cast<size_t>(recordIndex)] = 1;
    }
    // Each entry clears its mark, so a repeated index finds 0 the second time and fails. Example:
    // original {3, 1, 2} and reordered {1, 1, 3} fail at the second 1. With equal sizes and no
    // failure, every original record appears exactly once.
    for (const int32_t recordIndex : reordered) {
        if (recordIndex < 0 || recordIndex > highest || unplaced[static_cast<size_t>(recordIndex)] == 0) {
            return false;
        }
        unplaced[static_cast<size_t>(recordIndex)] = 0;
    }
    return true;
}

} // namespace

const rtl::TMetaclass& TuiCustomDataProvider::GetValueDefReaderClass() const {
    return TuiValueDefReader::StaticClass();
}

// The controller takes the new active state before the editing is reset.
void TuiCustomDataProvider::ActiveChanged(bool active) {
    FDataController.SetActive(active);
    ResetEditing();
}

void TuiCustomDataProvider::StructureChanged() {
    FDataController.StructureChanged();
}

void TuiCustomDataProvider::FocusingChanged() {
    // The controller's focusing is refreshed before the changing state is reset.
    FDataController.RefreshFocusing();
    ResetChanging();
}

void TuiCustomDataProvider::SetCustomDataSource(TuiCustomRecordSource* source) {
    // Custom sources may be unsupported, and setting the same source again would drop this
    // provider and add it again for nothing, so both cases return here.
    if (!IsCustomDataSourceSupported() || source == FCustomDataSource) {
        return;
    }
    // The old source drops this provider before the new one registers it, so no source keeps a
    // provider it no longer serves.
    if (FCustomDataSource) {
        FCustomDataSource->RemoveProvider(*this);
    }
    FCustomDataSource = source;
    if (FCustomDataSource) {
        FCustomDataSource->AddProvider(*this);
    }
    // While the controller is being destroyed, the change of source is not reported to it.
    if (!FDataController.IsDestroying()) {
        FDataController.DataSourceChanged();
    }
}

// Every forwarding method below reads the source through here, so the source is told which
// provider calls before each call. The const_cast lets const callers pass this provider to
// SetCurrentProvider, which takes a non-const pointer.
TuiCustomRecordSource* TuiCustomDataProvider::ActiveSource() const {
    if (FCustomDataSource) {
        FCustomDataSource->SetCurrentProvider(const_cast<TuiCustomDataProvider*>(this));
    }
    return FCustomDataSource;
}

// The source makes the controller's record of a new handle itself (AppendRecordHandle, as it loads): the record is
// found by its handle, never made a second time here.
int32_t TuiCustomDataProvider::AppendSourceRecord() {
    TuiCustomRecordSource* source = ActiveSource();
    // Without a source, the result is uiNoIndex.
    return source ? source->GetRecordIndexByHandle(source->AddRecord()) : uiNoIndex;
}

int32_t TuiCustomDataProvider::InsertSourceRecord(int32_t recordIndex) {
    TuiCustomRecordSource* source = ActiveSource();
    if (!source) {
        return uiNoIndex;
    }
    // Without insert support, the new record goes to the end, so its index need not lie next to
    // recordIndex. Either way the index is looked up from the returned handle.
    const int32_t handle = source->IsInsertSupported()
                               ? source->InsertRecordBefore(source->GetRecordHandle(recordIndex))
                               : source->AddRecord();
    return source->GetRecordIndexByHandle(handle);
}

void TuiCustomDataProvider::DeleteSourceRecord(int32_t recordIndex) {
    if (TuiCustomRecordSource* source = ActiveSource()) {
        source->RemoveRecord(source->GetRecordHandle(recordIndex));
    }
}

// The record index and the field's position become the source's record and item handles. Without a
// source the value is Null.
rtl::Variant TuiCustomDataProvider::GetValue(int32_t recordIndex, const TuiCustomDataField& field) {
    TuiCustomRecordSource* source = ActiveSource();
    if (!source) {
        return rtl::Variant::Null();
    }
    return source->GetValue(source->GetRecordHandle(recordIndex), source->GetItemHandle(field.GetPosition()));
}

rtl::AnsiString TuiCustomDataProvider::GetDisplayText(int32_t recordIndex, const TuiCustomDataField& field) {
    TuiCustomRecordSource* source = ActiveSource();
    if (!source) {
        // Without a source the text is empty.
        return {};
    }
    return source->GetDisplayText(source->GetRecordHandle(recordIndex), source->GetItemHandle(field.GetPosition()));
}

void TuiCustomDataProvider::SetValue(int32_t recordIndex, const TuiCustomDataField& field, const rtl::Variant& value) {
    if (TuiCustomRecordSource* source = ActiveSource()) {
        source->SetValue(source->GetRecordHandle(recordIndex), source->GetItemHandle(field.GetPosition()), value);
    }
}

void TuiCustomDataProvider::SetRecordCount(int32_t count) {
    if (TuiCustomRecordSource* source = ActiveSource()) {
        source->SetRecordCount(count);
    }
}

rtl::Variant TuiCustomDataProvider::GetRecordId(int32_t recordIndex) {
    TuiCustomRecordSource* source = ActiveSource();
    // Without a source the id is Null.
    return source ? source->GetRecordId(source->GetRecordHandle(recordIndex)) : rtl::Variant::Null();
}

bool TuiCustomDataProvider::IsRecordIdSupported() {
    TuiCustomRecordSource* source = ActiveSource();
    return source && source->IsRecordIdSupported();
}

bool TuiCustomDataProvider::HasDetailRecords(int32_t recordIndex, int32_t relationIndex) {
    TuiCustomRecordSource* source = ActiveSource();
    return source && source->HasDetailRecords(recordIndex, relationIndex);
}

bool TuiCustomDataProvider::IsNativeCompareFunc() {
    TuiCustomRecordSource* source = ActiveSource();
    return source && source->IsNativeCompareFunc();
}

int TuiCustomDataProvider::NativeCompare(int32_t recordIndexA, int32_t recordIndexB, const TuiCustomDataField& field) {
    TuiCustomRecordSource* source = ActiveSource();
    // Without a source every pair compares equal.
    if (!source) {
        return 0;
    }
    return source->NativeCompare(source->GetRecordHandle(recordIndexA), source->GetRecordHandle(recordIndexB),
                                 source->GetItemHandle(field.GetPosition()));
}

bool TuiCustomDataProvider::IsNativeCompare() {
    TuiCustomRecordSource* source = ActiveSource();
    return source && source->IsNativeCompare();
}

int TuiCustomDataProvider::CompareRecords(int32_t recordIndexA, int32_t recordIndexB, const TuiCustomDataField& field) {
    const TuiValueDef& valueDef = *field.EffectiveValueDef();
    TuiCustomRecordSource* source = ActiveSource();
    // Without a source, or when both records are internal (negative indexes), the storage compares
    // them by the value definition. When only one index is negative, GetValuePointer still reads
    // that side from the storage, so an edited record's saved copy can be compared with a source
    // record.
    if (!source || (recordIndexA < 0 && recordIndexB < 0)) {
        return FDataController.DataStorage().CompareRecords(recordIndexA, recordIndexB, valueDef);
    }
    const int32_t itemHandle = source->GetItemHandle(field.GetPosition());
    TuiValueReference referenceA = nullptr;
    TuiValueReference referenceB = nullptr;
    const bool nullA = GetValuePointer(*source, recordIndexA, valueDef, itemHandle, referenceA);
    const bool nullB = GetValuePointer(*source, recordIndexB, valueDef, itemHandle, referenceB);
    // The null flags and value references of both sides go to the definition's CompareValues.
    return valueDef.CompareValues(nullA, nullB, referenceA, referenceB);
}

bool TuiCustomDataProvider::GetComparedValuePointer(int32_t recordIndex, const TuiCustomDataField& field,
                                                    TuiValueReference& reference) {
    const TuiValueDef& valueDef = *field.EffectiveValueDef();
    TuiCustomRecordSource* source = ActiveSource();
    // Without a source, the storage reports whether the value is null and points reference at it.
    if (!source) {
        return FDataController.DataStorage().GetValuePointer(recordIndex, valueDef, reference);
    }
    return GetValuePointer(*source, recordIndex, valueDef, source->GetItemHandle(field.GetPosition()), reference);
}

bool TuiCustomDataProvider::GetValuePointer(TuiCustomRecordSource& source, int32_t recordIndex,
                                            const TuiValueDef& valueDef, int32_t itemHandle,
                                            TuiValueReference& reference) {
    // Internal records (an edited record's saved copy, the new-item record) keep their values in the storage.
    if (recordIndex < 0) {
        return FDataController.DataStorage().GetValuePointer(recordIndex, valueDef, reference);
    }
    // A handler that changed the records during the comparisons leaves the handles read to the storage.
    const bool handlesRead = FComparedHandles.size() == static_cast<size_t>(FDataController.GetRecordCount());
    // The handles cached by BeginComparisons are used only while there is still one per record.
    // Example: ten handles were cached and a handler then added an eleventh record, so the handle
    // is read from the source.
    const int32_t handle =
        handlesRead ? FComparedHandles[static_cast<size_t>(recordIndex)] : source.GetRecordHandle(recordIndex);
    // The source's result is negated, because this method's callers take true as a null value.
    return !source.GetValuePointer(handle, itemHandle, reference);
}

void TuiCustomDataProvider::BeginComparisons() {
    TuiCustomRecordSource* source = ActiveSource();
    // The depth grows even without a source, so every EndComparisons still matches a
    // BeginComparisons. Only the outermost call caches the handles.
    if (FComparisonDepth++ != 0 || !source) {
        return;
    }
    const int32_t count = FDataController.GetRecordCount();
    // Each record's handle is read once here, so the comparisons of a sort skip GetRecordHandle.
    FComparedHandles.resize(static_cast<size_t>(count));
    for (int32_t recordIndex = 0; recordIndex < count; ++recordIndex) {
        FComparedHandles[static_cast<size_t>(recordIndex)] = source->GetRecordHandle(recordIndex);
    }
}

void TuiCustomDataProvider::EndComparisons() {
    // An EndComparisons at depth 0 does nothing. Only the call that brings the depth to zero drops
    // the cache, and shrink_to_fit also releases its memory.
    if (FComparisonDepth > 0 && --FComparisonDepth == 0) {
        FComparedHandles.clear();
        FComparedHandles.shrink_to_fit();
    }
}

bool TuiCustomDataProvider::IsCustomSorting() {
    TuiCustomRecordSource* source = ActiveSource();
    return source && source->IsCustomSorting();
}

void TuiCustomDataProvider::CustomSort(std::vector<int32_t>& recordIndexes) {
    TuiCustomRecordSource* source = ActiveSource();
    if (!source) {
        return;
    }
    // The source sorts a copy. The caller's list is replaced only when the result holds each of
    // its records once; otherwise the raise leaves it unchanged.
    std::vector<int32_t> sorted = recordIndexes;
    source->CustomSort(sorted);
    if (!IsReordering(recordIndexes, sorted)) {
        EuiInvalidDataControllerOperation::Raise(uiSDataRecordIndexError);
    }
    recordIndexes = std::move(sorted);
}

int32_t TuiCustomDataProvider::AddSourceRecord(int32_t handle) {
    TuiCustomRecordSource* source = ActiveSource();
    // The source turns the handle into a record through AppendRecordHandle. Without a source the
    // result is uiNoIndex.
    return source ? source->AppendRecordHandle(handle) : uiNoIndex;
}

void TuiCustomDataProvider::LoadFromDataSource() {
    if (TuiCustomRecordSource* source = ActiveSource()) {
        source->LoadRecordHandles();
    }
}

} // namespace ui
