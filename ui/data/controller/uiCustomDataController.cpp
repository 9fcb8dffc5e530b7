/*
 * Routes record values between the controller's own storage and a data provider, and dispatches
 * its event handlers and data-changed listeners. The constructor makes the storage, groups,
 * fields, extra filters, info and notifier. The provider, search, filter and summary are created
 * on first access from the metaclasses that the Get...Class methods return. A write first tries
 * the direct buffer path for ordinary storage records, then the provider's source through
 * StoreInSource, and finally the storage through ValueDefToStore. The new item's record is an
 * internal storage record appended on first request and forgotten when the storage clears its
 * internal records.
 */
#include "ui/data/controller/uiCustomDataController.h"

#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/details/uiDataRelations.h"
#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/links/uiDataControllerNotifier.h"
#include "ui/data/controller/links/uiDataListenerLink.h"
#include "ui/data/controller/provider/uiDataKeys.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/values/uiReferenceValueTypes.h"

#include <algorithm>

namespace ui {

TuiCustomDataController::TuiCustomDataController(rtl::TComponent* owner)
    : FOwner(owner), FDataStorage(std::make_unique<TuiDataStorage>()),
      FGroups(std::make_unique<TuiDataControllerGroups>(*this)),
      FFields(std::make_unique<TuiCustomDataFieldList>(*this)), FExtraFilters(std::make_unique<TuiDataFilterList>()) {
    FInfo = std::make_unique<TuiCustomDataControllerInfo>(*this);
    FNotifier.reset(new TuiDataControllerNotifier(nullptr, *this));
    // When the storage drops its internal records, the new item's index goes back to 0, so the
    // next request appends a fresh record.
    FDataStorage->SetOnInternalRecordsCleared([this](TuiDataStorage&) { ResetNewItemRecord(); });
    FDataStorage->ChangeUseRecordIds(UseRecordIDs());
}

TuiCustomDataController::~TuiCustomDataController() {
    // Set first, so IsDestroying is true for anything that runs during teardown; for example,
    // SetOnFilterRecord then skips FilterChanged.
    FDestroying = true;
    FNotifier.reset();
    FRelations.reset();
    if (FMasterRelation && FMasterRelation->DetailDataController() == this) {
        FMasterRelation->SetDetailDataController(nullptr);
    }
    FInfo.reset();
    FSummary.reset();
    FFilter.reset();
    FExtraFilters->Clear();
    FExtraFilters.reset();
    // The storage is cleared while groups and fields still exist, and is released only after them.
    FDataStorage->Clear(false);
    FGroups.reset();
    FFields->Clear();
    FFields.reset();
    FDataStorage.reset();
    FProvider.reset();
    FSearch.reset();
    FDataChangedListeners.clear();
    // Links that outlive the controller are left holding null instead of a pointer to the
    // destroyed controller.
    for (TuiDataListenerLink* link : FListenerLinks) {
        link->FDataController = nullptr;
    }
}

rtl::TPersistent* TuiCustomDataController::GetOwner() const {
    return FOwner;
}

void TuiCustomDataController::Assign(const rtl::TPersistent* source) {
    const auto* controller = dynamic_cast<const TuiCustomDataController*>(source);
    // Sources that are not controllers go to the base class.
    if (!controller) {
        TPersistent::Assign(source);
        return;
    }
    SetOptions(controller->Options());
    SetFilter(controller->Filter());
    SetSummary(controller->Summary());
    FOnAfterCancel = controller->FOnAfterCancel;
    FOnAfterDelete = controller->FOnAfterDelete;
    FOnAfterInsert = controller->FOnAfterInsert;
    FOnAfterPost = controller->FOnAfterPost;
    FOnBeforeCancel = controller->FOnBeforeCancel;
    FOnBeforeInsert = controller->FOnBeforeInsert;
    FOnBeforePost = controller->FOnBeforePost;
    FOnBeforeDelete = controller->FOnBeforeDelete;
    FOnNewRecord = controller->FOnNewRecord;
    // Set through the setter rather than copied, so the filter is reapplied unless the controller
    // is destroying or loading.
    SetOnFilterRecord(controller->FOnFilterRecord);
    FOnCompare = controller->FOnCompare;
    FOnDataChanged = controller->FOnDataChanged;
    FOnGroupingChanged = controller->FOnGroupingChanged;
    FOnSortingChanged = controller->FOnSortingChanged;
    FOnDetailCollapsing = controller->FOnDetailCollapsing;
    FOnDetailExpanding = controller->FOnDetailExpanding;
    FOnDetailCollapsed = controller->FOnDetailCollapsed;
    FOnDetailExpanded = controller->FOnDetailExpanded;
    FOnRecordChanged = controller->FOnRecordChanged;
}

const rtl::TMetaclass& TuiCustomDataController::GetDataProviderClass() const {
    return TuiCustomDataProvider::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetDataSelectionClass() const {
    return TuiDataSelection::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetFieldClass() const {
    return TuiCustomDataField::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetFilterCriteriaClass() const {
    return TuiDataFilterCriteria::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetSearchClass() const {
    return TuiDataControllerSearch::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetSummaryClass() const {
    return TuiDataSummary::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetSummaryItemClass() const {
    return TuiDataSummaryItem::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetSummaryGroupItemLinkClass() const {
    return TuiDataSummaryGroupItemLink::StaticClass();
}

const rtl::TMetaclass& TuiCustomDataController::GetRelationClass() const {
    return TuiCustomDataRelation::StaticClass();
}

// At this level there is no sorting-by-summary engine to create.
const rtl::TMetaclass* TuiCustomDataController::GetSortingBySummaryEngineClass() const {
    return nullptr;
}

// Made on first access, even from const callers. MutableSelf passes the controller as the
// companion's owner.
TuiCustomDataProvider& TuiCustomDataController::Provider() const {
    if (!FProvider) {
        FProvider = CreateCompanion<TuiCustomDataProvider>(GetDataProviderClass(), MutableSelf());
    }
    return *FProvider;
}

TuiDataControllerSearch& TuiCustomDataController::Search() const {
    if (!FSearch) {
        FSearch = CreateCompanion<TuiDataControllerSearch>(GetSearchClass(), MutableSelf());
    }
    return *FSearch;
}

TuiDataFilterCriteria& TuiCustomDataController::Filter() const {
    if (!FFilter) {
        FFilter = CreateCompanion<TuiDataFilterCriteria>(GetFilterCriteriaClass(), MutableSelf());
    }
    return *FFilter;
}

TuiDataSummary& TuiCustomDataController::Summary() const {
    if (!FSummary) {
        FSummary = CreateCompanion<TuiDataSummary>(GetSummaryClass(), MutableSelf());
    }
    return *FSummary;
}

void TuiCustomDataController::SetFilter(const TuiDataFilterCriteria& criteria) {
    // Copies into this controller's own criteria, creating them first if needed.
    Filter().Assign(&criteria);
}

void TuiCustomDataController::SetSummary(const TuiDataSummary& summary) {
    Summary().Assign(&summary);
}

void TuiCustomDataController::SetOptions(TuiDataControllerOptions options) {
    // Equal options cause no row rebuild.
    if (options == FOptions) {
        return;
    }
    FOptions = options;
    RebuildRows();
}

int32_t TuiCustomDataController::GetRecordCount() const {
    return FDataStorage->GetRecordCount();
}

void TuiCustomDataController::SetRecordCount(int32_t count) {
    if (IsProviderNavigation()) {
        return;
    }
    // Negative counts clamp to 0. For example, -5 becomes 0, and from 3 records this reports
    // dckRecordsRemoved.
    count = std::max(count, 0);
    const int32_t previousCount = GetRecordCount();
    if (count == previousCount) {
        return;
    }
    // The source reports the records it makes or drops.
    if (IsProviderMode()) {
        Provider().SetRecordCount(count);
        return;
    }
    FDataStorage->SetRecordCount(count);
    // Checked against the new record count before listeners hear of the change.
    ValidateAgainstRecords();
    RecordChanged(count > previousCount ? dckRecordsAdded : dckRecordsRemoved, uiNoIndex, uiNoIndex);
}

rtl::Variant TuiCustomDataController::GetValue(int32_t recordIndex, int32_t itemIndex) {
    CheckRecordIndex(recordIndex);
    // The record check can append the new item's record.
    return GetFieldValue(recordIndex, GetItemField(itemIndex));
}

template <class Store>
bool TuiCustomDataController::StoreInSource(int32_t recordIndex, int32_t itemIndex, Store&& store) {
    // Negative record indexes (the new item's or the saved record), non-provider mode, and grid
    // mode all return false, so the caller writes to the storage instead.
    if (recordIndex < 0 || !IsProviderMode() || IsProviderNavigation()) {
        return false;
    }
    CheckRecordIndex(recordIndex);
    store(GetItemField(itemIndex));
    RecordChanged(dckItem, itemIndex, recordIndex);
    return true;
}

// Inline: a load asks for every value it sets.
inline bool TuiCustomDataController::IsStorageRecord(int32_t recordIndex) const {
    // The new item's record exists once a record index was checked (asking for it makes it).
    return FNewItemRecordIndex != 0 && recordIndex >= 0 && recordIndex < GetRecordCount() &&
           (!FProvider || (!FProvider->CustomDataSource() && !FProvider->IsGridMode()));
}

inline void TuiCustomDataController::ValueChanged(int32_t itemIndex, int32_t recordIndex) {
    // Inside a lock, once everything is pending and the rows are marked, a load's next value changes nothing of it; a
    // detail still tells its master every time.
    if (FPendingDataChange.Collected && FPendingDataChange.Kind == dckAllData && !FMasterRelation &&
        FInfo->IsDataChangeDue()) {
        return;
    }
    // The argument order differs here: RecordChanged takes the item before the record.
    RecordChanged(dckItem, itemIndex, recordIndex);
}

void TuiCustomDataController::SetValue(int32_t recordIndex, int32_t itemIndex, const rtl::Variant& value) {
    // A load sets every value of every record: a record of the storage and the item are checked once, here, and the
    // value goes straight into the record's buffer.
    if (IsStorageRecord(recordIndex)) {
        // IsStorageRecord has already bounded the record, so only the item is checked. A field
        // with no effective value definition is skipped silently.
        CheckItemIndex(itemIndex);
        if (const TuiValueDef* valueDef = FFields->GetItem(itemIndex).EffectiveValueDef()) {
            FDataStorage->SetOrdinaryValue(recordIndex, *valueDef, value);
            ValueChanged(itemIndex, recordIndex);
        }
        return;
    }
    if (StoreInSource(recordIndex, itemIndex,
                      [&](const TuiCustomDataField& field) { Provider().SetValue(recordIndex, field, value); })) {
        return;
    }
    // In grid mode this yields null, so nothing is stored.
    if (const TuiValueDef* valueDef = ValueDefToStore(recordIndex, itemIndex)) {
        FDataStorage->SetValue(recordIndex, *valueDef, value);
        ValueChanged(itemIndex, recordIndex);
    }
}

void TuiCustomDataController::SetStringValue(int32_t recordIndex, int32_t itemIndex, rtl::AnsiString&& text) {
    if (IsStorageRecord(recordIndex)) {
        CheckItemIndex(itemIndex);
        const TuiValueDef* valueDef = FFields->GetItem(itemIndex).EffectiveValueDef();
        // The string is moved into the buffer only for the string value type. Otherwise the text
        // is still intact and falls through to SetValue as a Variant.
        if (valueDef != nullptr && &valueDef->ValueType() == &TuiStringValueType::Instance()) {
            FDataStorage->SetOrdinaryString(recordIndex, *valueDef, std::move(text));
            ValueChanged(itemIndex, recordIndex);
            return;
        }
    }
    SetValue(recordIndex, itemIndex, rtl::Variant::FromAnsiString(std::move(text)));
}

rtl::AnsiString TuiCustomDataController::GetDisplayText(int32_t recordIndex, int32_t itemIndex) {
    CheckRecordIndex(recordIndex);
    return GetFieldDisplayText(recordIndex, GetItemField(itemIndex));
}

std::string_view TuiCustomDataController::GetDisplayTextView(int32_t recordIndex, int32_t itemIndex,
                                                             rtl::AnsiString& text) {
    // The returned view can refer to text, so text must outlive the view.
    CheckRecordIndex(recordIndex);
    return GetFieldDisplayTextView(recordIndex, GetItemField(itemIndex), text);
}

void TuiCustomDataController::SetDisplayText(int32_t recordIndex, int32_t itemIndex, const rtl::AnsiString& text) {
    if (StoreInSource(recordIndex, itemIndex,
                      [&](const TuiCustomDataField& field) { Provider().SetDisplayText(recordIndex, field, text); })) {
        return;
    }
    if (const TuiValueDef* valueDef = ValueDefToStore(recordIndex, itemIndex)) {
        FDataStorage->SetDisplayText(recordIndex, *valueDef, text);
        ValueChanged(itemIndex, recordIndex);
    }
}

const TuiValueDef* TuiCustomDataController::ValueDefToStore(int32_t recordIndex, int32_t itemIndex) {
    if (IsProviderNavigation()) {
        return nullptr;
    }
    // Raises for an invalid record before any value definition is looked up.
    CheckRecordIndex(recordIndex);
    return GetItemField(itemIndex).EffectiveValueDef();
}

rtl::Variant TuiCustomDataController::GetRecordId(int32_t recordIndex) {
    // Stricter than CheckRecordIndex: the new item's record and the saved record raise here too.
    if (recordIndex < 0 || recordIndex >= GetRecordCount()) {
        EuiInvalidDataControllerOperation::Raise(uiSDataRecordIndexError);
    }
    if (IsProviderMode()) {
        // Null when the provider has no record ids.
        return Provider().IsRecordIdSupported() ? Provider().GetRecordId(recordIndex) : rtl::Variant::Null();
    }
    if (!UseRecordIDs()) {
        return rtl::Variant::Null();
    }
    return rtl::Variant(FDataStorage->GetRecordID(recordIndex));
}

rtl::Variant TuiCustomDataController::GetFieldValue(int32_t recordIndex, const TuiCustomDataField& field) {
    // In provider mode, a provider field of a real record is read from the source. In grid mode,
    // any record index reads the provider's current buffer. Everything else comes from the
    // storage, or is Null without a value definition.
    if (recordIndex >= 0 && IsProviderMode() && IsProviderField(field)) {
        return Provider().GetValue(recordIndex, field);
    }
    if (IsProviderField(field) && IsProviderNavigation()) {
        return Provider().GetBufferValue(field);
    }
    const TuiValueDef* valueDef = field.EffectiveValueDef();
    return valueDef ? FDataStorage->GetValue(recordIndex, *valueDef) : rtl::Variant::Null();
}

bool TuiCustomDataController::FiltersByStoredText(const TuiCustomDataField& field) {
    if (IsProviderField(field) && (IsProviderMode() || IsProviderNavigation())) {
        return false;
    }
    const TuiValueDef* valueDef = field.EffectiveValueDef();
    // True only for string values held in the storage, which StoredFilterText can then read in
    // place.
    return valueDef && &valueDef->ValueType() == &TuiStringValueType::Instance();
}

const rtl::AnsiString* TuiCustomDataController::StoredFilterText(int32_t recordIndex, const TuiCustomDataField& field) {
    TuiValueReference reference = nullptr;
    // Needs an effective value definition, which a true result from FiltersByStoredText
    // guarantees. A true result from GetValuePointer makes this return null; otherwise the
    // reference is read as the stored AnsiString.
    if (FDataStorage->GetValuePointer(recordIndex, *field.EffectiveValueDef(), reference)) {
        return nullptr;
    }
    return static_cast<const rtl::AnsiString*>(reference);
}

rtl::AnsiString TuiCustomDataController::GetFieldDisplayText(int32_t recordIndex, const TuiCustomDataField& field) {
    rtl::AnsiString text;
    // The view may point into text, which lives until TextOfView returns.
    return TextOfView(GetFieldDisplayTextView(recordIndex, field, text), text);
}

std::string_view TuiCustomDataController::GetFieldDisplayTextView(int32_t recordIndex, const TuiCustomDataField& field,
                                                                  rtl::AnsiString& text) {
    if (recordIndex >= 0 && IsProviderMode() && IsProviderField(field)) {
        text = Provider().GetDisplayText(recordIndex, field);
        return text;
    }
    if (IsProviderField(field) && IsProviderNavigation()) {
        text = Provider().GetBufferDisplayText(field);
        return text;
    }
    const TuiValueDef* valueDef = field.EffectiveValueDef();
    return valueDef ? FDataStorage->GetDisplayTextView(recordIndex, *valueDef, text) : std::string_view();
}

rtl::Variant TuiCustomDataController::GetValueForField(int32_t recordIndex, const TuiCustomDataField& field) {
    return GetFieldValue(recordIndex, field);
}

bool TuiCustomDataController::IsProviderField(const TuiCustomDataField& field) const {
    // For example, an internal field that refers to a non-internal field counts as a provider
    // field, while an internal field with no reference does not.
    if (!field.IsInternalField()) {
        return true;
    }
    const TuiCustomDataField* reference = field.ReferenceField();
    return reference && !reference->IsInternalField();
}

bool TuiCustomDataController::IsProviderNavigation() const {
    return FProvider && FProvider->IsGridMode();
}

void TuiCustomDataController::Refresh() {
    RebuildRows();
}

void TuiCustomDataController::RebuildRows() {
    // The rows are rebuilt inside an update, not directly.
    InsideUpdate([this] { FInfo->DataChanged(); });
}

void TuiCustomDataController::CheckRecordIndex(int32_t recordIndex) {
    // An ordinary record once the new item's record exists (asking for it makes it): a load checks every value.
    if (FNewItemRecordIndex != 0 && recordIndex >= 0 && recordIndex < GetRecordCount()) {
        return;
    }
    // Calling this appends the new item's record if it is missing, so that index is always
    // accepted.
    const int32_t newItemRecordIndex = GetNewItemRecordIndex();
    if ((recordIndex >= 0 && recordIndex < GetRecordCount()) || recordIndex == newItemRecordIndex ||
        (recordIndex < 0 && recordIndex == Provider().SavedRecordIndex())) {
        return;
    }
    EuiInvalidDataControllerOperation::Raise(uiSDataRecordIndexError);
}

void TuiCustomDataController::RaiseItemIndexError() {
    EuiInvalidDataControllerOperation::Raise(uiSDataItemIndexError);
}

TuiCustomDataField& TuiCustomDataController::GetItemField(int32_t itemIndex) const {
    CheckItemIndex(itemIndex);
    return FFields->GetItem(itemIndex);
}

int32_t TuiCustomDataController::GetNewItemRecordIndex() {
    // 0 marks that no record has been made yet.
    if (FNewItemRecordIndex == 0) {
        FNewItemRecordIndex = FDataStorage->AppendInternalRecord();
    }
    return FNewItemRecordIndex;
}

void TuiCustomDataController::ResetNewItemRecord() {
    FNewItemRecordIndex = 0;
    // The storage is bound before the provider is made.
    if (FProvider) {
        FProvider->ForgetSavedRecord();
    }
}

bool TuiCustomDataController::IsDestroying() const {
    return FDestroying || (FOwner && FOwner->ComponentState().Contains(rtl::TComponentState::csDestroying));
}

bool TuiCustomDataController::IsLoading() const {
    return FOwner && FOwner->ComponentState().Contains(rtl::TComponentState::csLoading);
}

bool TuiCustomDataController::IsReading() const {
    return FOwner && FOwner->ComponentState().Contains(rtl::TComponentState::csReading);
}

bool TuiCustomDataController::IsGridModeBuffering() const {
    return false;
}

bool TuiCustomDataController::UseRecordIDs() const {
    // With IsGridModeBuffering false, as defined here, this is always false.
    return IsDataLoadAllowed() && IsGridModeBuffering();
}

std::unique_ptr<TuiDataFilterCriteria> TuiCustomDataController::AddFilterCriteria() {
    // The caller owns the returned criteria, which have this controller as their owner.
    return CreateCompanion<TuiDataFilterCriteria>(GetFilterCriteriaClass(), this);
}

void TuiCustomDataController::AddDataChangedListener(void* userData, TuiDataChangedListenerProc proc) {
    // Each entry is held by pointer, so the reference taken in CallDataChangedListeners stays
    // valid if a listener adds another and the vector grows.
    FDataChangedListeners.push_back(
        std::make_unique<TDataChangedListener>(TDataChangedListener{userData, std::move(proc), false}));
}

// Marks every entry with this userData. Entries are erased only when no call is under way, so a
// running loop's indexes stay valid.
void TuiCustomDataController::RemoveDataChangedListener(void* userData) {
    for (const std::unique_ptr<TDataChangedListener>& listener : FDataChangedListeners) {
        if (listener->UserData == userData) {
            listener->Removed = true;
        }
    }
    if (FDataChangedListenerCalls == 0) {
        DropRemovedListeners();
    }
}

void TuiCustomDataController::CallDataChangedListeners() {
    // Entries stay in place while listeners run, so removing one marks it; listeners added meanwhile wait for the
    // next change.
    ++FDataChangedListenerCalls;
    const size_t count = FDataChangedListeners.size();
    try {
        for (size_t i = 0; i < count; ++i) {
            TDataChangedListener& listener = *FDataChangedListeners[i];
            if (!listener.Removed) {
                listener.Proc(listener.UserData, *this);
            }
        }
    } catch (...) {
        // Keeps the depth balanced when a listener throws. Removed entries are dropped only when
        // the outermost call ends, whether it returns or throws.
        if (--FDataChangedListenerCalls == 0) {
            DropRemovedListeners();
        }
        throw;
    }
    if (--FDataChangedListenerCalls == 0) {
        DropRemovedListeners();
    }
}

bool TuiCustomDataController::HasDataChangedListeners() const {
    // Entries marked as removed but not yet dropped are ignored.
    return std::any_of(FDataChangedListeners.begin(), FDataChangedListeners.end(),
                       [](const std::unique_ptr<TDataChangedListener>& listener) { return !listener->Removed; });
}

void TuiCustomDataController::DropRemovedListeners() {
    std::erase_if(FDataChangedListeners,
                  [](const std::unique_ptr<TDataChangedListener>& listener) { return listener->Removed; });
}

void TuiCustomDataController::AddListenerLink(TuiDataListenerLink& link) {
    FListenerLinks.push_back(&link);
}

void TuiCustomDataController::RemoveListenerLink(TuiDataListenerLink& link) {
    std::erase(FListenerLinks, &link);
}

void TuiCustomDataController::DoAfterCancel() {
    // Each Do method calls its handler only when one is set.
    if (FOnAfterCancel) {
        FOnAfterCancel(*this);
    }
}

void TuiCustomDataController::DoAfterDelete() {
    if (FOnAfterDelete) {
        FOnAfterDelete(*this);
    }
}

void TuiCustomDataController::DoAfterInsert() {
    if (FOnAfterInsert) {
        FOnAfterInsert(*this);
    }
}

void TuiCustomDataController::DoAfterPost() {
    if (FOnAfterPost) {
        FOnAfterPost(*this);
    }
}

void TuiCustomDataController::DoBeforeCancel() {
    if (FOnBeforeCancel) {
        FOnBeforeCancel(*this);
    }
}

void TuiCustomDataController::DoBeforeDelete(int32_t recordIndex) {
    if (FOnBeforeDelete) {
        FOnBeforeDelete(*this, recordIndex);
    }
}

void TuiCustomDataController::DoBeforeInsert() {
    if (FOnBeforeInsert) {
        FOnBeforeInsert(*this);
    }
}

void TuiCustomDataController::DoBeforePost() {
    if (FOnBeforePost) {
        FOnBeforePost(*this);
    }
}

void TuiCustomDataController::DoNewRecord(int32_t recordIndex) {
    if (FOnNewRecord) {
        FOnNewRecord(*this, recordIndex);
    }
}

bool TuiCustomDataController::DoFilterRecord(int32_t recordIndex) {
    // A record is accepted unless the handler clears accept.
    bool accept = true;
    if (FOnFilterRecord) {
        FOnFilterRecord(*this, recordIndex, accept);
    }
    return accept;
}

void TuiCustomDataController::SetOnFilterRecord(TuiDataFilterRecordEvent handler) {
    FOnFilterRecord = std::move(handler);
    if (!IsDestroying() && !IsLoading()) {
        FilterChanged();
    }
}

bool TuiCustomDataController::HasFilterRecordHandler() const {
    return static_cast<bool>(FOnFilterRecord);
}

bool TuiCustomDataController::DoDetailExpanding(int32_t recordIndex) {
    // Expanding is allowed unless the handler clears allow.
    bool allow = true;
    if (FOnDetailExpanding) {
        FOnDetailExpanding(*this, recordIndex, allow);
    }
    return allow;
}

bool TuiCustomDataController::DoDetailCollapsing(int32_t recordIndex) {
    bool allow = true;
    if (FOnDetailCollapsing) {
        FOnDetailCollapsing(*this, recordIndex, allow);
    }
    return allow;
}

bool TuiCustomDataController::CanChangeDetailExpanding(int32_t recordIndex, bool expanding) {
    return expanding ? DoDetailExpanding(recordIndex) : DoDetailCollapsing(recordIndex);
}

void TuiCustomDataController::DoDetailExpanded(int32_t recordIndex) {
    if (FOnDetailExpanded) {
        FOnDetailExpanded(*this, recordIndex);
    }
}

void TuiCustomDataController::DoDetailCollapsed(int32_t recordIndex) {
    if (FOnDetailCollapsed) {
        FOnDetailCollapsed(*this, recordIndex);
    }
}

} // namespace ui
