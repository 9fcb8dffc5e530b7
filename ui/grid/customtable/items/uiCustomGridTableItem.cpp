/*
 * A table view's item (column). It keeps its editor properties, caption, width, header alignment,
 * date ranges for grouping and filtering, and event handlers, while its sort order, sort index and
 * group index live in the view's data controller, reached through FIndex. UpdatePropertiesValue
 * chooses the effective properties (FPropertiesValue): the repository item's, else the item's own,
 * else the data binding's default repository item, and only while the item belongs to a view.
 * Changes reach the view through Changed(kind). Named stored properties save and restore the
 * layout state, and handlers can extend the list of names.
 */
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"

#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/controls/services/uiSystemControllers.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/editors/framework/repository/uiEditRepository.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridDateRanges.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/customtable/uiGridEventSetter.h"

#include <algorithm>

namespace ui {

namespace {

// Restores the cursor however the sorting or grouping work ends.
class TGridItemHourglass {
public:
    TGridItemHourglass() { PushHourglassCursor(); }
    ~TGridItemHourglass() { PopHourglassCursor(); }
    TGridItemHourglass(const TGridItemHourglass&) = delete;
    TGridItemHourglass& operator=(const TGridItemHourglass&) = delete;
};

} // namespace

// Accepts only 0 to count - 1. With count 3, the stored value 3 raises EConvertError, and the
// message names the property.
int32_t StoredEnumValue(const rtl::Variant& value, int32_t count, rtl::UnicodeStringView name) {
    const int32_t number = rtl::VarToInteger(value);
    if (number < 0 || number >= count) {
        throw rtl::EConvertError(u"Invalid stored value of \"" + rtl::UnicodeString(name) + u"\"");
    }
    return number;
}

TuiCustomGridTableItem::TuiCustomGridTableItem(rtl::TComponent* owner)
    : TuiComponent(owner), FGroupingDateRanges(std::make_unique<TuiGridGroupingDateRanges>()),
      FFilteringDateRanges(std::make_unique<TuiGridFilteringDateRanges>()) {
    // The data binding is created in the body because it takes the item itself; Init prepares it
    // for the current value type.
    FDataBinding = std::make_unique<TuiGridItemDataBinding>(*this);
    FDataBinding->Init();
}

TuiCustomGridTableItem::~TuiCustomGridTableItem() {
    // Destroying comes first so that the following SetRepositoryItem(nullptr) takes no default
    // repository item, rebuilds no rows and reports no change.
    Destroying();
    SetRepositoryItem(nullptr);
    if (FGridView) {
        FGridView->RemoveItem(this);
    }
    ReleaseDefaultRepositoryItem();
}

void TuiCustomGridTableItem::SetDataBinding(const TuiGridItemDataBinding& value) {
    FDataBinding->Assign(&value);
}

void TuiCustomGridTableItem::ValueTypeClassChanged() {
    // The binding is prepared again for the new value type, and the recently used filter values
    // (kept for the old type) are dropped. The effective properties are then chosen again, because
    // the default repository item comes from the binding.
    FDataBinding->Init();
    FDataBinding->FilterMRUValueItems().Clear();
    UpdatePropertiesValue();
    PropertiesChanged();
}

void TuiCustomGridTableItem::SetPropertiesClass(const rtl::TMetaclass* value) {
    // A class not derived from TuiCustomEditProperties counts as nullptr, and the same class as
    // before changes nothing.
    if (value && !value->InheritsFrom(TuiCustomEditProperties::StaticClass())) {
        value = nullptr;
    }
    if (FPropertiesClass == value) {
        return;
    }
    FPropertiesClass = value;
    // Replacing the pointer destroys the previous own properties, so their settings are lost.
    // Their change notices reach OwnPropertiesChanged.
    FProperties.reset(value ? static_cast<TuiCustomEditProperties*>(value->CreateInstance(this)) : nullptr);
    if (FProperties) {
        FProperties->SetOnPropertiesChanged([this](rtl::TObject*) { OwnPropertiesChanged(); });
    }
    UpdatePropertiesValue();
    PropertiesChanged();
}

rtl::UnicodeString TuiCustomGridTableItem::PropertiesClassName() const {
    return FProperties ? rtl::UnicodeString(FProperties->ClassName()) : rtl::UnicodeString();
}

void TuiCustomGridTableItem::SetPropertiesClassName(rtl::UnicodeStringView value) {
    // The name is looked up in the edit properties registry, and the result passes through
    // SetPropertiesClass's checks.
    SetPropertiesClass(GetEditPropertiesRegistry().FindClassByName(value));
}

void TuiCustomGridTableItem::SetProperties(const TuiCustomEditProperties* value) {
    // Copies the values only into own properties that already exist; it never creates them, and a
    // null value does nothing.
    if (FProperties && value) {
        FProperties->Assign(value);
    }
}

void TuiCustomGridTableItem::SetRepositoryItem(TuiEditRepositoryItem* value) {
    if (FRepositoryItem == value) {
        return;
    }
    // The listener moves from the old repository item to the new one, so ItemRemoved and
    // ItemPropertiesChanged arrive only from the current one.
    if (FRepositoryItem) {
        FRepositoryItem->RemoveListener(this);
    }
    FRepositoryItem = value;
    if (FRepositoryItem) {
        FRepositoryItem->AddListener(this);
    }
    UpdatePropertiesValue();
    PropertiesChanged();
}

TuiCustomEditProperties* TuiCustomGridTableItem::GetProperties() const {
    // The effective properties, which may be null, with the binding's default values provider
    // handed over first.
    return InitProperties(FPropertiesValue);
}

TuiCustomEditProperties* TuiCustomGridTableItem::GetPropertiesForRecord(TuiCustomGridRecord* record) {
    TuiCustomEditProperties* properties = GetProperties();
    if (FOnGetProperties) {
        // The handler may swap the properties, so the result passes through InitProperties again
        // to get the provider too.
        FOnGetProperties(*this, record, properties);
        properties = InitProperties(properties);
    }
    return properties;
}

TuiCustomEditProperties* TuiCustomGridTableItem::GetPropertiesForRecordIndex(int32_t recordIndex) {
    // Without a handler, a view or a record for the index, every record shares the item's
    // properties.
    if (FOnGetProperties && FGridView) {
        if (TuiCustomGridRecord* record = FGridView->ViewData().GetRecordByRecordIndex(recordIndex)) {
            return GetPropertiesForRecord(record);
        }
    }
    return GetProperties();
}

void TuiCustomGridTableItem::SetOnGetProperties(TuiGridGetPropertiesEvent handler) {
    SetGridEventHandler(FOnGetProperties, std::move(handler), [this] { Changed(1); });
}

// Handing the provider over changes no cell: it goes without a notice, so that a layout asking for the properties is
// not started again from inside itself.
TuiCustomEditProperties* TuiCustomGridTableItem::InitProperties(TuiCustomEditProperties* properties) const {
    IuiEditDefaultValuesProvider* provider = FDataBinding->DefaultValuesProvider();
    if (properties && properties->DefaultValuesProvider() != provider) {
        properties->BeginUpdate();
        properties->AssignDefaultValuesProvider(provider);
        properties->EndUpdate(false);
    }
    return properties;
}

void TuiCustomGridTableItem::ReleaseDefaultRepositoryItem() {
    if (FDefaultRepositoryItem) {
        FDefaultRepositoryItem->RemoveListener(this);
        FDefaultRepositoryItem = nullptr;
    }
}

void TuiCustomGridTableItem::UpdatePropertiesValue() {
    // Any earlier default repository item is let go first, so the item listens to at most one of
    // them.
    ReleaseDefaultRepositoryItem();
    FPropertiesValue = nullptr;
    // Without a view no properties are effective; SetGridView calls this again once the item is
    // attached.
    if (!FGridView) {
        return;
    }
    if (FRepositoryItem) {
        FPropertiesValue = &FRepositoryItem->Properties();
    } else if (FProperties) {
        FPropertiesValue = FProperties.get();
    } else if (!IsDestroying()) {
        FDefaultRepositoryItem = FDataBinding->GetDefaultRepositoryItem();
        if (FDefaultRepositoryItem) {
            FDefaultRepositoryItem->AddListener(this);
            FPropertiesValue = &FDefaultRepositoryItem->Properties();
        }
    }
    if (FPropertiesValue && !IsDestroying()) {
        // The data controller's rows are rebuilt whenever an editor has been found, except while
        // destroying.
        FGridView->DataController().RebuildRows();
    }
}

void TuiCustomGridTableItem::PropertiesChanged() {
    if (!FGridView || IsDestroying() || FGridView->ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    // For an item that sorts the data the data controller rebuilds its rows; any other item only
    // reports Changed(2).
    if (CanApplyToDataController() && SortOrder() != soNone) {
        FGridView->DataController().RebuildRows();
    } else {
        Changed(2);
    }
}

void TuiCustomGridTableItem::OwnPropertiesChanged() {
    // While the view loads, property changes are not passed on.
    if (!FGridView || !FGridView->ComponentState().Contains(rtl::TComponentState::csLoading)) {
        PropertiesChanged();
    }
}

void TuiCustomGridTableItem::ItemRemoved(TuiEditRepositoryItem* item) {
    if (item == FRepositoryItem) {
        // Losing its own repository item makes the item choose its properties again, which may
        // bring back a default editor.
        SetRepositoryItem(nullptr);
    } else if (item == FDefaultRepositoryItem) {
        // The registry still lists the dying item: the item shows no editor until its value type is set again.
        ReleaseDefaultRepositoryItem();
        FPropertiesValue = nullptr;
        PropertiesChanged();
    }
}

void TuiCustomGridTableItem::ItemPropertiesChanged(TuiEditRepositoryItem*) {
    OwnPropertiesChanged();
}

TuiCustomGridTableItemOptions& TuiCustomGridTableItem::Options() {
    // Options and styles are made on first use by CreateOptions and CreateStyles.
    if (!FOptions) {
        FOptions = CreateOptions();
    }
    return *FOptions;
}

std::unique_ptr<TuiCustomGridTableItemOptions> TuiCustomGridTableItem::CreateOptions() {
    return std::make_unique<TuiCustomGridTableItemOptions>(*this);
}

TuiCustomGridTableItemStyles& TuiCustomGridTableItem::Styles() {
    if (!FStyles) {
        FStyles = CreateStyles();
    }
    return *FStyles;
}

std::unique_ptr<TuiCustomGridTableItemStyles> TuiCustomGridTableItem::CreateStyles() {
    return std::make_unique<TuiCustomGridTableItemStyles>(*this);
}

void TuiCustomGridTableItem::SetGridView(TuiCustomGridTableView* gridView) {
    // Attaching sets up the grouping date ranges from the view's handling, and both attaching and
    // detaching choose the properties again. Detached, FPropertiesValue is null.
    FGridView = gridView;
    if (FGridView) {
        InitGroupingDateRanges();
    }
    UpdatePropertiesValue();
}

void TuiCustomGridTableItem::SetDateTimeGrouping(TuiGridDateTimeGrouping value) {
    if (FDateTimeGrouping != value) {
        FDateTimeGrouping = value;
        DateTimeGroupingChanged();
    }
}

TuiGridDateTimeGrouping TuiCustomGridTableItem::EffectiveDateTimeGrouping() {
    // An explicit grouping wins; dtgDefault uses the view's setting, and without a view dtgDefault
    // itself comes back.
    if (FDateTimeGrouping != dtgDefault || !FGridView) {
        return FDateTimeGrouping;
    }
    return FGridView->DateTimeHandling().Grouping();
}

void TuiCustomGridTableItem::InitGroupingDateRanges() {
    const TuiCustomGridTableDateTimeHandling* handling = FGridView ? &FGridView->DateTimeHandling() : nullptr;
    // Without a view the ranges are set up with no handling. The view's handler and then the
    // item's handler may adjust them, so the item's handler acts last.
    FGroupingDateRanges->Setup(handling, EffectiveDateTimeGrouping());
    DoInitGroupingDateRanges();
}

void TuiCustomGridTableItem::InitFilteringDateRanges() {
    if (FGridView) {
        TuiCustomGridTableDateTimeHandling& handling = FGridView->DateTimeHandling();
        // The filtering ranges follow the view's date-time filters; without a view they get no
        // handling and an empty filter set.
        FFilteringDateRanges->Setup(&handling, handling.Filters());
    } else {
        FFilteringDateRanges->Setup(nullptr, {});
    }
    DoInitFilteringDateRanges();
}

void TuiCustomGridTableItem::DoInitFilteringDateRanges() {
    if (FGridView) {
        FGridView->DoInitFilteringDateRanges(*this);
    }
    if (FOnInitFilteringDateRanges) {
        FOnInitFilteringDateRanges(*this, *FFilteringDateRanges);
    }
}

void TuiCustomGridTableItem::DoInitGroupingDateRanges() {
    if (FGridView) {
        FGridView->DoInitGroupingDateRanges(*this);
    }
    if (FOnInitGroupingDateRanges) {
        FOnInitGroupingDateRanges(*this, *FGroupingDateRanges);
    }
}

void TuiCustomGridTableItem::SetOnInitFilteringDateRanges(TuiGridInitDateRangesEvent handler) {
    SetGridEventHandler(FOnInitFilteringDateRanges, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableItem::SetOnInitGroupingDateRanges(TuiGridInitDateRangesEvent handler) {
    SetGridEventHandler(FOnInitGroupingDateRanges, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableItem::DateTimeGroupingChanged() {
    // Groups are built from the date ranges, so the ranges are set up again before the rows are
    // rebuilt.
    InitGroupingDateRanges();
    if (FGridView) {
        FGridView->DataController().RebuildRows();
    }
}

bool TuiCustomGridTableItem::IgnoresTimeForFiltering() {
    // All four must hold: the item is attached with an index, its value type is DateTime, the view
    // ignores time for filtering, and so does the item's option.
    return CanApplyToDataController() &&
           FGridView->DataController().GetItemValueTypeClass(FIndex) == &TuiDateTimeValueType::Instance() &&
           FGridView->DateTimeHandling().IgnoreTimeForFiltering() && Options().IgnoreTimeForFiltering();
}

TuiGridDateTimeFilters TuiCustomGridTableItem::GetDateTimeFilters() const {
    return FGridView ? FGridView->DateTimeHandling().Filters() : TuiGridDateTimeFilters{};
}

bool TuiCustomGridTableItem::SupportsDateTimeFilters(bool relative) const {
    if (!CanApplyToDataController() ||
        FGridView->DataController().GetItemValueTypeClass(FIndex) != &TuiDateTimeValueType::Instance()) {
        return false;
    }
    const TuiGridDateTimeFilters filters = GetDateTimeFilters();
    // Absolute ranges need the months or years filter or any filtering-range handler. Relative
    // ones need some filter other than those two: with filters {dtfMonths}, absolute is true and
    // relative is false.
    if (!relative) {
        return filters.Contains(dtfMonths) || filters.Contains(dtfYears) || HasInitFilteringDateRangesHandler() ||
               FGridView->HasInitFilteringDateRangesHandler();
    }
    return !(filters - TuiGridDateTimeFilters{dtfMonths, dtfYears}).IsEmpty();
}

bool TuiCustomGridTableItem::CanFilter(bool popup) {
    constexpr uint32_t FilteringCapability = 0x8;
    const TuiCustomEditProperties* properties = GetProperties();
    // Filtering needs properties that report the filtering capability bit and the item's Filtering
    // option. A popup also needs the view's item filtering and the item's popup option.
    if (properties == nullptr || (properties->GetCapabilities() & FilteringCapability) == 0 || !Options().Filtering()) {
        return false;
    }
    return !popup || (FGridView && FGridView->OptionsCustomize().ItemFiltering() && Options().FilteringPopup());
}

bool TuiCustomGridTableItem::CanFilterMultiSelect() {
    return FGridView && FGridView->Filtering().ItemPopup().MultiSelect() && Options().FilteringPopupMultiSelect();
}

bool TuiCustomGridTableItem::ShowsFilteredItemsList() {
    return FGridView && FGridView->Filtering().ItemFilteredItemsList() && Options().FilteringFilteredItemsList();
}

bool TuiCustomGridTableItem::ShowsFilterMRUValues() {
    // A multi-select popup shows no recently used values.
    return FGridView && FGridView->Filtering().ItemMRUItemsList() && Options().FilteringMRUItemsList() &&
           !CanFilterMultiSelect();
}

void TuiCustomGridTableItem::DoGetFilterValues(TuiGridFilterValueList& valueList) {
    if (FOnGetFilterValues) {
        FOnGetFilterValues(*this, valueList);
    }
}

void TuiCustomGridTableItem::DoGetFilterDisplayText(const rtl::Variant& value, rtl::UnicodeString& text) {
    if (FOnGetFilterDisplayText) {
        FOnGetFilterDisplayText(*this, value, text);
    }
}

void TuiCustomGridTableItem::DoUserFiltering(const rtl::Variant& value, rtl::UnicodeStringView displayText) {
    if (FOnUserFiltering) {
        FOnUserFiltering(*this, value, displayText);
    }
}

void TuiCustomGridTableItem::SetOnGetFilterValues(TuiGridGetFilterValuesEvent handler) {
    SetGridEventHandler(FOnGetFilterValues, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableItem::SetOnGetFilterDisplayText(TuiGridGetFilterDisplayTextEvent handler) {
    SetGridEventHandler(FOnGetFilterDisplayText, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableItem::SetOnUserFiltering(TuiGridUserFilteringEvent handler) {
    SetGridEventHandler(FOnUserFiltering, std::move(handler), [this] { Changed(0); });
}

bool TuiCustomGridTableItem::UsesGroupingDateRanges(bool handler) const {
    if (!CanApplyToDataController() ||
        FGridView->DataController().GetItemValueTypeClass(FIndex) != &TuiDateTimeValueType::Instance()) {
        return false;
    }
    // With handler set this asks whether an init handler exists; otherwise it asks whether the
    // set-up ranges hold any range.
    if (handler) {
        return HasInitGroupingDateRangesHandler() || FGridView->HasInitGroupingDateRangesHandler();
    }
    return !FGroupingDateRanges->HasNoRanges();
}

void TuiCustomGridTableItem::RefreshHandlerDateRanges() {
    // Only items whose ranges come from a handler are set up again.
    if (UsesGroupingDateRanges(true)) {
        InitGroupingDateRanges();
    }
}

void TuiCustomGridTableItem::Assign(const rtl::TPersistent* source) {
    const auto* item = dynamic_cast<const TuiCustomGridTableItem*>(source);
    // A source that is not a table item goes to the base Assign.
    if (!item) {
        TuiComponent::Assign(source);
        return;
    }
    SetAlternateCaption(item->FAlternateCaption);
    SetBestFitMaxWidth(item->FBestFitMaxWidth);
    SetDataBinding(*item->FDataBinding);
    // Each assigned-flag is copied before its setter, which compares against the getter. A source
    // with an unassigned caption whose default text equals this item's default then leaves the
    // caption unassigned.
    FIsCaptionAssigned = item->FIsCaptionAssigned;
    SetCaption(item->Caption());
    SetDateTimeGrouping(item->FDateTimeGrouping);
    SetGroupIndex(item->GroupIndex());
    FIsHeaderAlignmentHorzAssigned = item->FIsHeaderAlignmentHorzAssigned;
    SetHeaderAlignmentHorz(item->HeaderAlignmentHorz());
    FIsHeaderAlignmentVertAssigned = item->FIsHeaderAlignmentVertAssigned;
    SetHeaderAlignmentVert(item->HeaderAlignmentVert());
    SetMinWidth(item->FMinWidth);
    // Options() and Styles() create their objects on first use, so they are not const and the
    // source is cast.
    auto& sourceItem = const_cast<TuiCustomGridTableItem&>(*item);
    Options().Assign(&sourceItem.Options());
    // The properties class is set before SetProperties so that own properties exist to copy into;
    // the repository item still takes precedence over them.
    SetPropertiesClass(item->FPropertiesClass);
    SetProperties(item->FProperties.get());
    SetRepositoryItem(item->FRepositoryItem);
    SetSortOrder(item->SortOrder());
    SetSortIndex(item->SortIndex());
    Styles().Assign(&sourceItem.Styles());
    SetTag(item->FTag);
    SetVisible(item->FVisible);
    SetVisibleForCustomization(item->FVisibleForCustomization);
    FIsWidthAssigned = item->FIsWidthAssigned;
    // The width is copied as it is, without SetWidth's minimum-width clamp.
    FWidth = item->FWidth;
    Changed(2);
    // Handlers are copied directly after Changed(2), so their setters' change notices do not run.
    FOnCustomDrawCell = item->FOnCustomDrawCell;
    FOnGetCellHint = item->FOnGetCellHint;
    FOnGetDataText = item->FOnGetDataText;
    FOnGetDisplayText = item->FOnGetDisplayText;
    FOnGetProperties = item->FOnGetProperties;
    FOnGetPropertiesForEdit = item->FOnGetPropertiesForEdit;
    FOnGetFilterValues = item->FOnGetFilterValues;
    FOnGetFilterDisplayText = item->FOnGetFilterDisplayText;
    FOnUserFiltering = item->FOnUserFiltering;
    FOnInitFilteringDateRanges = item->FOnInitFilteringDateRanges;
    FOnInitGroupingDateRanges = item->FOnInitGroupingDateRanges;
    FOnGetStoredProperties = item->FOnGetStoredProperties;
    FOnGetStoredPropertyValue = item->FOnGetStoredPropertyValue;
    FOnSetStoredPropertyValue = item->FOnSetStoredPropertyValue;
}

void TuiCustomGridTableItem::SetIndex(int32_t value) {
    if (!FGridView) {
        return;
    }
    // While the view assigns items, non-negative indexes are only collected; otherwise the view
    // moves the item.
    if (FGridView->IsAssigningItems() && value >= 0) {
        FGridView->CollectItemIndex(this, value);
        return;
    }
    FGridView->ChangeItemIndex(this, value);
}

void TuiCustomGridTableItem::SetAlternateCaption(rtl::UnicodeStringView value) {
    if (FAlternateCaption != value) {
        FAlternateCaption = rtl::UnicodeString(value);
        CaptionChanged();
    }
}

rtl::UnicodeString TuiCustomGridTableItem::Caption() const {
    return FIsCaptionAssigned ? FCaption : GetDefaultCaptionText();
}

void TuiCustomGridTableItem::SetCaption(rtl::UnicodeStringView value) {
    // Compared with Caption(), so setting an unassigned caption to its default text leaves it
    // unassigned.
    if (Caption() == value) {
        return;
    }
    FCaption = rtl::UnicodeString(value);
    FIsCaptionAssigned = true;
    CaptionChanged();
}

bool TuiCustomGridTableItem::IsCaptionStored() const {
    // Saved only when assigned and different from the default text.
    return FIsCaptionAssigned && FCaption != GetDefaultCaptionText();
}

rtl::UnicodeString TuiCustomGridTableItem::FilterCaption() const {
    // The filter bar uses the alternate caption when there is one.
    return FAlternateCaption.empty() ? Caption() : FAlternateCaption;
}

void TuiCustomGridTableItem::CaptionChanged() {
    if (!FGridView) {
        return;
    }
    // The caption shows in a header, the group-by box or the filter bar: those are laid out again.
    Changed(IsShown() || GroupIndex() != -1 || DataBinding().Filtered() ? 2 : 0);
}

void TuiCustomGridTableItem::SetVisible(bool value) {
    if (FVisible == value) {
        return;
    }
    if (!FGridView) {
        // A detached item only records the flag.
        FVisible = value;
        VisibleChanged();
        return;
    }
    // A hidden item keeps no focus: its visible neighbour takes it, found while the item still has its place.
    if (!value) {
        SetFocused(false);
    }
    FGridView->ChangeItemVisible(this, value);
}

void TuiCustomGridTableItem::SetVisibleForCustomization(bool value) {
    if (FVisibleForCustomization != value) {
        FVisibleForCustomization = value;
        Changed(0);
    }
}

int32_t TuiCustomGridTableItem::Width() const {
    return FIsWidthAssigned ? FWidth : GetDefaultWidthValue();
}

void TuiCustomGridTableItem::SetWidth(int32_t value) {
    // The width never falls below the minimum width, or below 0 for a fixed-width item: with a
    // minimum width of 20, SetWidth(10) gives 20. While loading, an equal value is still stored,
    // so it becomes assigned.
    value = std::max(value, HasFixedWidth() ? 0 : FMinWidth);
    const bool loading = ComponentState().Contains(rtl::TComponentState::csLoading);
    if (!loading && value == Width()) {
        return;
    }
    FWidth = value;
    FIsWidthAssigned = true;
    Changed(2);
}

int32_t TuiCustomGridTableItem::MinWidth() const {
    // A fixed-width item's minimum width is its width.
    return HasFixedWidth() ? Width() : FMinWidth;
}

void TuiCustomGridTableItem::SetMinWidth(int32_t value) {
    value = std::max(value, 0);
    if (FMinWidth == value) {
        return;
    }
    FMinWidth = value;
    // While loading, the width is not raised to the new minimum, since it may be loaded later.
    if (ComponentState().Contains(rtl::TComponentState::csLoading)) {
        return;
    }
    if (Width() < FMinWidth) {
        SetWidth(FMinWidth);
    } else {
        Changed(2);
    }
}

void TuiCustomGridTableItem::SetBestFitMaxWidth(int32_t value) {
    value = std::max(value, 0);
    if (FBestFitMaxWidth != value) {
        FBestFitMaxWidth = value;
        Changed(0);
    }
}

vcl::TAlignment TuiCustomGridTableItem::HeaderAlignmentHorz() const {
    return FIsHeaderAlignmentHorzAssigned ? FHeaderAlignmentHorz : vcl::taLeftJustify;
}

void TuiCustomGridTableItem::SetHeaderAlignmentHorz(vcl::TAlignment value) {
    if (HeaderAlignmentHorz() != value) {
        FHeaderAlignmentHorz = value;
        FIsHeaderAlignmentHorzAssigned = true;
        Changed(1);
    }
}

TuiAlignmentVert TuiCustomGridTableItem::HeaderAlignmentVert() const {
    return FIsHeaderAlignmentVertAssigned ? FHeaderAlignmentVert : vaTop;
}

void TuiCustomGridTableItem::SetHeaderAlignmentVert(TuiAlignmentVert value) {
    if (HeaderAlignmentVert() != value) {
        FHeaderAlignmentVert = value;
        FIsHeaderAlignmentVertAssigned = true;
        Changed(1);
    }
}

bool TuiCustomGridTableItem::CanApplyToDataController() const {
    // Sort and group state lives in the data controller, so the item needs both a view and an
    // index in it.
    return FGridView && FIndex >= 0;
}

int32_t TuiCustomGridTableItem::SortIndex() const {
    return CanApplyToDataController() ? FGridView->DataController().GetItemSortingIndex(FIndex) : -1;
}

void TuiCustomGridTableItem::SetSortIndex(int32_t value) {
    if (!CanApplyToDataController()) {
        return;
    }
    // While the view assigns items, non-negative sort indexes are only collected and negative ones
    // are ignored.
    if (FGridView->IsAssigningItems()) {
        if (value >= 0) {
            FGridView->CollectSortIndex(this, value);
        }
        return;
    }
    if (value != SortIndex()) {
        TGridItemHourglass hourglass;
        FGridView->DataController().ChangeSortingIndex(FIndex, value);
    }
}

TuiDataSortOrder TuiCustomGridTableItem::SortOrder() const {
    return CanApplyToDataController() ? FGridView->DataController().GetItemSortOrder(FIndex) : soNone;
}

void TuiCustomGridTableItem::SetSortOrder(TuiDataSortOrder value) {
    if (CanApplyToDataController() && value != SortOrder()) {
        TGridItemHourglass hourglass;
        FGridView->DataController().ChangeSortOrder(FIndex, value);
    }
}

int32_t TuiCustomGridTableItem::GroupIndex() const {
    return CanApplyToDataController() ? FGridView->DataController().Groups().GetItemGroupIndex(FIndex) : -1;
}

void TuiCustomGridTableItem::SetGroupIndex(int32_t value) {
    if (!CanApplyToDataController()) {
        return;
    }
    if (FGridView->IsAssigningItems()) {
        if (value >= 0) {
            FGridView->CollectGroupIndex(this, value);
        }
        return;
    }
    const int32_t groupIndex = GroupIndex();
    if (value == groupIndex) {
        return;
    }
    TGridItemHourglass hourglass;
    // Remembers the visibility before the item's first grouping, except when grouping is reapplied
    // right after items were assigned.
    if (groupIndex == -1 && !FGridView->IsAfterAssigningItems()) {
        FWasVisibleBeforeGrouping = FVisible;
    }
    FGridView->DataController().Groups().ChangeItemGroupIndex(FIndex, value);
}

TuiCustomGridTableController* TuiCustomGridTableItem::TableController() const {
    return FGridView ? dynamic_cast<TuiCustomGridTableController*>(&FGridView->Controller()) : nullptr;
}

bool TuiCustomGridTableItem::Focused() const {
    const TuiCustomGridTableController* controller = TableController();
    return controller && controller->FocusedItem() == this;
}

void TuiCustomGridTableItem::SetFocused(bool value) {
    TuiCustomGridTableController* controller = TableController();
    if (!controller) {
        return;
    }
    if (value) {
        controller->SetFocusedItem(this);
    } else if (Focused()) {
        controller->SetFocusedItem(NeighbourVisibleItem());
    }
}

bool TuiCustomGridTableItem::CanFocus(const TuiCustomGridRecord* record) {
    if (!FGridView || !IsShown() || !Options().Focusing()) {
        return false;
    }
    // With a record, that record decides whether its cells take the focus; without one, the view's
    // cell selection does.
    return record ? record->CanFocusCells() : FGridView->OptionsSelection().CellSelect();
}

TuiCustomGridTableItem* TuiCustomGridTableItem::NeighbourVisibleItem() const {
    const int32_t count = FGridView->VisibleItemCount();
    // The next visible item, else the previous one; none for an item that is not visible or is the
    // only visible one. With 3 visible items and index 2, item 1 is given.
    if (FVisibleIndex < 0 || count < 2) {
        return nullptr;
    }
    return FGridView->VisibleItems(FVisibleIndex + 1 < count ? FVisibleIndex + 1 : FVisibleIndex - 1);
}

void TuiCustomGridTableItem::SetTag(int32_t value) {
    if (FTag != value) {
        FTag = value;
        Changed(0);
    }
}

void TuiCustomGridTableItem::RestoreDefaults() {
    // The getters fall back to their defaults; the stored values stay in place but are not used.
    FIsCaptionAssigned = false;
    FIsHeaderAlignmentHorzAssigned = false;
    FIsHeaderAlignmentVertAssigned = false;
    FIsWidthAssigned = false;
    Changed(2);
}

void TuiCustomGridTableItem::Changed(int32_t kind) {
    if (FGridView) {
        FGridView->Changed(kind);
    }
}

void TuiCustomGridTableItem::GetStoredProperties(std::vector<rtl::UnicodeString>& names) {
    // AlignmentHorz is listed only while an editor is effective, and the handler may append
    // further names.
    if (FPropertiesValue) {
        names.emplace_back(u"AlignmentHorz");
    }
    for (const char16_t* name : {u"Index", u"Visible", u"SortOrder", u"SortIndex", u"WasVisibleBeforeGrouping"}) {
        names.emplace_back(name);
    }
    if (FOnGetStoredProperties) {
        FOnGetStoredProperties(*this, names);
    }
}

void TuiCustomGridTableItem::GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value) {
    // Without an effective editor the value is left as it was passed in, and names not handled
    // here go to the handler.
    if (name == u"AlignmentHorz") {
        if (FPropertiesValue) {
            value = static_cast<int32_t>(FPropertiesValue->GetAlignment().Horz());
        }
    } else if (name == u"Index") {
        value = FIndex;
    } else if (name == u"Visible") {
        value = Visible();
    } else if (name == u"SortOrder") {
        value = static_cast<int32_t>(SortOrder());
    } else if (name == u"SortIndex") {
        value = SortIndex();
    } else if (name == u"WasVisibleBeforeGrouping") {
        value = FWasVisibleBeforeGrouping;
    } else if (FOnGetStoredPropertyValue) {
        FOnGetStoredPropertyValue(*this, name, value);
    }
}

void TuiCustomGridTableItem::SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    if (name == u"AlignmentHorz") {
        SetStoredAlignmentHorz(value);
    } else if (name == u"Index") {
        SetIndex(rtl::VarToInteger(value));
    } else if (name == u"Visible") {
        SetVisible(rtl::VarToBoolean(value));
    } else if (name == u"SortOrder") {
        // SortOrder is range-checked; Index and SortIndex are passed on unchecked.
        SetSortOrder(static_cast<TuiDataSortOrder>(StoredEnumValue(value, soDescending + 1, name)));
    } else if (name == u"SortIndex") {
        SetSortIndex(rtl::VarToInteger(value));
    } else if (name == u"WasVisibleBeforeGrouping") {
        FWasVisibleBeforeGrouping = rtl::VarToBoolean(value);
    } else if (FOnSetStoredPropertyValue) {
        FOnSetStoredPropertyValue(*this, name, value);
    }
}

// A stored alignment that differs from the shared editor's gives the item properties of its own first, so that the
// other items showing that editor keep theirs.
void TuiCustomGridTableItem::SetStoredAlignmentHorz(const rtl::Variant& value) {
    const auto alignment = static_cast<vcl::TAlignment>(StoredEnumValue(value, vcl::taCenter + 1, u"AlignmentHorz"));
    // An equal alignment, or no effective editor, changes nothing.
    if (!FPropertiesValue || FPropertiesValue->GetAlignment().Horz() == alignment) {
        return;
    }
    if (!FRepositoryItem && !FProperties) {
        SetPropertiesClass(&FPropertiesValue->ClassType());
    }
    // SetPropertiesClass chose the effective properties again, so the pointer is checked again
    // before it is written.
    if (FPropertiesValue) {
        FPropertiesValue->GetAlignment().SetHorz(alignment);
    }
}

void TuiCustomGridTableItem::DoGetDataText(int32_t recordIndex, rtl::AnsiString& text) {
    // The handler may rewrite the text it is given; without one the text stays as passed in.
    if (FOnGetDataText) {
        FOnGetDataText(*this, recordIndex, text);
    }
}

void TuiCustomGridTableItem::SetOnGetDataText(TuiGridGetDataTextEvent handler) {
    SetGridEventHandler(FOnGetDataText, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableItem::SetOnGetStoredProperties(TuiGridTableItemGetStoredPropertiesEvent handler) {
    SetGridEventHandler(FOnGetStoredProperties, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableItem::SetOnGetStoredPropertyValue(TuiGridTableItemGetStoredPropertyValueEvent handler) {
    SetGridEventHandler(FOnGetStoredPropertyValue, std::move(handler), [this] { Changed(0); });
}

void TuiCustomGridTableItem::SetOnSetStoredPropertyValue(TuiGridTableItemSetStoredPropertyValueEvent handler) {
    SetGridEventHandler(FOnSetStoredPropertyValue, std::move(handler), [this] { Changed(0); });
}

} // namespace ui
