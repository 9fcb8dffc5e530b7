/*
 * Implements the editor properties' change protocol and the assigned-value flags, which fall back
 * to the default-values provider. It also keeps a process-wide list of live properties objects and
 * a class registry made on first use. Each properties object joins the live list in its
 * constructor and leaves it in its destructor; a dying provider walks that list to reset every
 * properties object still holding it. Setters store a value and call Changed, which either reaches
 * the owner's handler at once or marks a change pending for the outermost EndUpdate. Limits and
 * read-only are read through getters that prefer a flagged local value, then the provider, then
 * zero or false.
 */
#include "ui/editors/framework/properties/uiEditProperties.h"

#include "rtl/variants/VariantCompare.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/editors/framework/control/uiInplaceEditList.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/framework/view/uiEditViewData.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// A function-local static, so the list exists before the first properties object registers,
// whatever the order of static initialization.
std::vector<TuiCustomEditProperties*>& LiveEditProperties() {
    static std::vector<TuiCustomEditProperties*> list; // not owned
    return list;
}

std::unique_ptr<TuiRegisteredClasses>& EditPropertiesRegistry() {
    static std::unique_ptr<TuiRegisteredClasses> registry;
    return registry;
}

rtl::TComponent* FindOwnerComponent(const rtl::TPersistent* persistent) {
    // Climbs the owner chain past persistents that are not components, up to the nearest
    // component; returns null when the chain ends first.
    for (rtl::TPersistent* owner = persistent->GetOwner(); owner != nullptr; owner = owner->GetOwner()) {
        if (auto* component = dynamic_cast<rtl::TComponent*>(owner)) {
            return component;
        }
    }
    return nullptr;
}

} // namespace

TuiCustomEditPropertiesValues::TuiCustomEditPropertiesValues(rtl::TPersistent* owner) : FOwner(owner) {}

TuiCustomEditProperties* TuiCustomEditPropertiesValues::Properties() const {
    return dynamic_cast<TuiCustomEditProperties*>(FOwner);
}

void TuiCustomEditPropertiesValues::Assign(const rtl::TPersistent* source) {
    const auto* values = dynamic_cast<const TuiCustomEditPropertiesValues*>(source);
    // Anything but another values object goes to the base Assign.
    if (values == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    TuiCustomEditProperties* properties = Properties();
    // Each flag setter may call Changed; bracketing them in the owner's update folds those calls
    // into at most one notification at EndUpdate.
    if (properties != nullptr) {
        properties->BeginUpdate();
    }
    SetMaxValue(values->FMaxValue);
    SetMinValue(values->FMinValue);
    SetReadOnly(values->FReadOnly);
    if (properties != nullptr) {
        properties->EndUpdate();
    }
}

void TuiCustomEditPropertiesValues::ResetAssigned() {
    TuiCustomEditProperties* properties = Properties();
    if (properties != nullptr) {
        properties->BeginUpdate();
    }
    SetMaxValue(false);
    SetMinValue(false);
    SetReadOnly(false);
    if (properties != nullptr) {
        properties->EndUpdate();
    }
}

void TuiCustomEditPropertiesValues::SetFlag(bool& flag, bool value) {
    // An unchanged flag notifies nothing, so assigning equal flags is silent.
    if (flag == value) {
        return;
    }
    flag = value;
    if (TuiCustomEditProperties* properties = Properties()) {
        properties->Changed();
    }
}

TuiCustomEditDefaultValuesProvider::~TuiCustomEditDefaultValuesProvider() {
    DetachFromProperties();
}

bool TuiCustomEditDefaultValuesProvider::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiEditDefaultValuesProvider>(this, iid, object) ||
           TuiInterfacedPersistent::QueryInterface(iid, object);
}

void TuiCustomEditDefaultValuesProvider::DetachFromProperties() {
    // Matches by the implementing object from GetInstance, not by interface pointer.
    for (TuiCustomEditProperties* properties : LiveEditProperties()) {
        IuiEditDefaultValuesProvider* provider = properties->DefaultValuesProvider();
        if (provider != nullptr && provider->GetInstance() == this) {
            properties->DefaultValuesProviderDestroyed();
        }
    }
}

TuiCustomEditProperties::TuiCustomEditProperties(rtl::TPersistent* owner, const rtl::TMetaclass& assignedValuesClass)
    : TuiInterfacedPersistent(owner) {
    // The object stays in the live list for its whole lifetime; the destructor removes it.
    LiveEditProperties().push_back(this);
    FFreeNotificator = std::make_unique<TuiFreeNotificator>(nullptr);
    FFreeNotificator->SetOnFreeNotification([this](rtl::TComponent* component) { FreeNotification(component); });
    FAlignment = std::make_unique<TuiEditAlignment>(this);
    FAlignment->SetOnChanged([this](rtl::TObject*) { AlignmentChanged(); });
    // The values object is owned by this one and has it as owner, so its SetFlag calls reach
    // Changed here.
    FAssignedValues.reset(static_cast<TuiCustomEditPropertiesValues*>(assignedValuesClass.CreateInstance(this)));
    // Button and public-alignment changes arrive through these handlers and end in Changed.
    FButtons = std::make_unique<TuiEditButtons>(this, TuiEditButtons::GetButtonClass());
    FButtons->SetOnChange([this](rtl::TObject*) { ButtonsChanged(); });
    // The inner alignment has no change handler; SetAlignment and AlignmentChanged call Changed
    // themselves after writing it.
    FInnerAlignment = std::make_unique<TuiEditAlignment>(this);
}

TuiCustomEditProperties::~TuiCustomEditProperties() {
    // Disconnection from in-place edit lists comes before any member is freed.
    DisconnectFromInplaceEditLists(*this);
    FDefaultValuesProvider.Reset();
    FButtons.reset();
    FInnerAlignment.reset();
    FAssignedValues.reset();
    FAlignment.reset();
    FFreeNotificator.reset();
    // std::erase removes every occurrence of this pointer from the live list.
    std::erase(LiveEditProperties(), this);
}

std::unique_ptr<TuiCustomEditProperties> TuiCustomEditProperties::CreateEmptyCopy() const {
    std::unique_ptr<TuiCustomEditProperties> copy(
        static_cast<TuiCustomEditProperties*>(ClassType().CreateInstance(nullptr)));
    FillEmptyCopy(*copy);
    return copy;
}

void TuiCustomEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* other = dynamic_cast<const TuiCustomEditProperties*>(source);
    if (other == nullptr) {
        TuiInterfacedPersistent::Assign(source);
        return;
    }
    // The source is read through a non-const reference because GetAlignment and the value getters
    // are non-const.
    auto& properties = const_cast<TuiCustomEditProperties&>(*other);
    // One update spans all the setters, so the many Changed calls end in a single notification at
    // the outermost EndUpdate.
    BeginUpdate();
    SetAutoSelect(properties.FAutoSelect);
    FButtons->Assign(properties.FButtons.get());
    SetButtonsOnlyMode(properties.FButtonsOnlyMode);
    FBeepOnError = properties.FBeepOnError;
    FClearKey = properties.FClearKey;
    FClickKey = properties.FClickKey;
    FUseLeftAlignmentOnEditing = properties.FUseLeftAlignmentOnEditing;
    // The copy shares the source's provider interface rather than making one of its own.
    FDefaultValuesProvider = properties.FDefaultValuesProvider;
    // The source's public alignment is taken, so an unassigned Horz there arrives here as the
    // source's default Horz.
    SetAlignment(properties.GetAlignment());
    // Each flag is cleared, then set again only when the source assigned it, through the setter
    // that re-flags it. An unassigned source value leaves the provider's default in charge here.
    FAssignedValues->SetMaxValue(false);
    if (properties.FAssignedValues->MaxValue()) {
        SetMaxValue(properties.GetMaxValue());
    }
    FAssignedValues->SetMinValue(false);
    if (properties.FAssignedValues->MinValue()) {
        SetMinValue(properties.GetMinValue());
    }
    FAssignedValues->SetReadOnly(false);
    if (properties.FAssignedValues->ReadOnly()) {
        SetReadOnly(properties.GetReadOnly());
    }
    FImmediatePost = properties.FImmediatePost;
    SetTransparent(properties.FTransparent);
    FAcceptsMouseWheel = properties.FAcceptsMouseWheel;
    FValidateOnEnter = properties.FValidateOnEnter;
    // Event handlers are copied, except OnPopupClosed and OnPropertiesChanged, which stay with
    // this object's owner.
    FOnButtonClick = properties.FOnButtonClick;
    FOnChange = properties.FOnChange;
    FOnEditValueChanged = properties.FOnEditValueChanged;
    FOnValidate = properties.FOnValidate;
    EndUpdate();
}

void TuiCustomEditProperties::BeginUpdate() {
    // Only the outermost BeginUpdate discards a change left pending from before.
    if (FUpdateCount == 0) {
        FChangePending = false;
    }
    ++FUpdateCount;
}

void TuiCustomEditProperties::EndUpdate(bool notify) {
    // An extra EndUpdate is ignored instead of driving the count negative.
    if (FUpdateCount <= 0) {
        return;
    }
    // With notify false the update closes silently and the pending change is kept until the next
    // outermost BeginUpdate clears it.
    if (--FUpdateCount == 0 && notify && FChangePending) {
        Changed();
    }
}

bool TuiCustomEditProperties::CanNotifyChange() const {
    if (IsChangeLocked()) {
        return false;
    }
    // With no owner, or an owner that is not a component, notification is never blocked. A
    // component owner being destroyed turns each change into a pending one, and EndUpdate's
    // Changed only marks it again.
    const auto* owner = dynamic_cast<const rtl::TComponent*>(GetOwner());
    return owner == nullptr || !owner->ComponentState().Contains(rtl::TComponentState::csDestroying);
}

void TuiCustomEditProperties::Changed() {
    if (CanNotifyChange()) {
        DoChanged();
    } else {
        FChangePending = true;
    }
}

void TuiCustomEditProperties::DoChanged() {
    // Without a handler nothing runs and FChangingCount is untouched.
    if (!FOnPropertiesChanged) {
        return;
    }
    // While the handler runs the count is at least 1; a Changed from inside the handler that
    // reaches DoChanged again raises it to 2.
    struct TChangingScope {
        int32_t& Count;
        explicit TChangingScope(int32_t& count) : Count(count) { ++Count; }
        ~TChangingScope() { --Count; }
    } scope(FChangingCount);
    FOnPropertiesChanged(this);
}

bool TuiCustomEditProperties::IsOwnerBeingWritten() const {
    const rtl::TComponent* component = FindOwnerComponent(this);
    return component != nullptr && component->ComponentState().Contains(rtl::TComponentState::csWriting);
}

TuiEditAlignment& TuiCustomEditProperties::GetAlignment() {
    // The handler is detached while the public copy is refreshed, so these writes do not go back
    // through AlignmentChanged into the stored alignment and notify.
    FAlignment->SetOnChanged(nullptr);
    FAlignment->Assign(FInnerAlignment.get());
    // An unassigned Horz shows the default, except while the owner is being written with some
    // alignment stored. Example: Vert assigned, Horz not, owner writing: the Horz copied from the
    // stored alignment is kept.
    if (!(IsAlignmentStored() && IsOwnerBeingWritten()) && !FInnerAlignment->IsHorzStored()) {
        FAlignment->SetHorz(GetDefaultHorzAlignment());
    }
    FAlignment->SetOnChanged([this](rtl::TObject*) { AlignmentChanged(); });
    return *FAlignment;
}

void TuiCustomEditProperties::SetAlignment(const TuiEditAlignment& value) {
    FInnerAlignment->Assign(&value);
    Changed();
}

void TuiCustomEditProperties::AlignmentChanged() {
    FInnerAlignment->Assign(FAlignment.get());
    Changed();
}

vcl::TAlignment TuiCustomEditProperties::GetDefaultHorzAlignment() {
    // Without a provider, whatever Horz the public alignment holds is returned.
    if (FDefaultValuesProvider) {
        return FDefaultValuesProvider->DefaultAlignment();
    }
    return FAlignment->Horz();
}

double TuiCustomEditProperties::GetMaxValue() {
    // Example: unflagged with a provider answering 100 gives 100; after SetMaxValue(50) the result
    // is 50 whatever the provider says.
    if (FAssignedValues->MaxValue()) {
        return FMaxValue;
    }
    return FDefaultValuesProvider ? FDefaultValuesProvider->DefaultMaxValue() : 0.0;
}

double TuiCustomEditProperties::GetMinValue() {
    if (FAssignedValues->MinValue()) {
        return FMinValue;
    }
    return FDefaultValuesProvider ? FDefaultValuesProvider->DefaultMinValue() : 0.0;
}

bool TuiCustomEditProperties::GetReadOnly() {
    if (FAssignedValues->ReadOnly()) {
        return FReadOnly;
    }
    return FDefaultValuesProvider && FDefaultValuesProvider->DefaultReadOnly();
}

void TuiCustomEditProperties::SetLimit(double& field, double value, bool assigned,
                                       void (TuiCustomEditPropertiesValues::*flag)(bool)) {
    // Skips only when already flagged with an equal value. Example: FMaxValue 0, unflagged,
    // provider default 100: SetMaxValue(0) still stores 0 and flags it, and GetMaxValue then
    // returns 0.
    if (assigned && field == value) {
        return;
    }
    field = value;
    // The flag setter's Changed and this one both fall inside the update, so EndUpdate delivers
    // one notification.
    BeginUpdate();
    (FAssignedValues.get()->*flag)(true);
    Changed();
    EndUpdate();
}

void TuiCustomEditProperties::SetMaxValue(double value) {
    SetLimit(FMaxValue, value, FAssignedValues->MaxValue(), &TuiCustomEditPropertiesValues::SetMaxValue);
}

void TuiCustomEditProperties::SetMinValue(double value) {
    SetLimit(FMinValue, value, FAssignedValues->MinValue(), &TuiCustomEditPropertiesValues::SetMinValue);
}

void TuiCustomEditProperties::SetReadOnly(bool value) {
    // Same rule as the limits: an unflagged read-only field is flagged even when the value equals
    // it.
    if (FAssignedValues->ReadOnly() && FReadOnly == value) {
        return;
    }
    FReadOnly = value;
    BeginUpdate();
    FAssignedValues->SetReadOnly(true);
    Changed();
    EndUpdate();
}

bool TuiCustomEditProperties::CanModifyValue() {
    // An explicit ReadOnly of false overrides the provider entirely, including CanEnterEditMode
    // and IsDataModifiable. Without a provider and not read-only, the value is modifiable.
    if (FAssignedValues->ReadOnly() && !FReadOnly) {
        return true;
    }
    if (GetReadOnly()) {
        return false;
    }
    return !FDefaultValuesProvider ||
           (FDefaultValuesProvider->CanEnterEditMode() && FDefaultValuesProvider->IsDataModifiable());
}

void TuiCustomEditProperties::AssignDefaultValuesProvider(IuiEditDefaultValuesProvider* provider) {
    FDefaultValuesProvider = rtl::TInterfacePtr<IuiEditDefaultValuesProvider>(provider);
    // The change is announced only when the owner is a component; other owners get the new
    // provider without a notification.
    if (dynamic_cast<rtl::TComponent*>(GetOwner()) != nullptr) {
        Changed();
    }
}

bool TuiCustomEditProperties::IsProviderDisplayFormatDefined(bool editing) {
    const TuiEditDisplayFormatOptions options = GetDisplayFormatOptions();
    // When editing, without dfoSupports, or without a provider, the answer is false.
    // dfoNoCurrencyValue tells the provider that a currency format is unacceptable.
    if (editing || !options.Contains(dfoSupports) || !FDefaultValuesProvider) {
        return false;
    }
    return FDefaultValuesProvider->IsDisplayFormatDefined(!options.Contains(dfoNoCurrencyValue));
}

bool TuiCustomEditProperties::UsesDataDisplayFormatWhenIdle() {
    const TuiEditDisplayFormatOptions options = GetDisplayFormatOptions();
    // Needs CanShowDataDisplayText false for true and true for false, plus a provider with an
    // acceptable display format.
    return options.Contains(dfoSupports) && !CanShowDataDisplayText(true) && CanShowDataDisplayText(false) &&
           FDefaultValuesProvider &&
           FDefaultValuesProvider->IsDisplayFormatDefined(!options.Contains(dfoNoCurrencyValue));
}

void TuiCustomEditProperties::RestoreDefaults() {
    // The alignment is reset outside the update and notifies nothing here, since the inner
    // alignment has no handler. Only a flag that actually changes yields a notification, and at
    // most one.
    FInnerAlignment->Reset();
    BeginUpdate();
    FAssignedValues->ResetAssigned();
    EndUpdate();
}

const rtl::TMetaclass& TuiCustomEditProperties::GetContainerClass() const {
    return TuiCustomEdit::StaticClass();
}

void TuiCustomEditProperties::ValidateValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText,
                                            TuiCustomEdit& edit, bool& error) {
    if (!CanValidate()) {
        return;
    }
    // An empty error text gets the default before the handlers run, so they see it and may replace
    // it.
    if (errorText.empty()) {
        errorText = GetValidateErrorText(0);
    }
    TuiEditRepositoryItem* item = edit.RepositoryItem();
    const TuiEditValidateEvent& own = edit.Properties().OnValidate();
    const TuiEditValidateEvent* itemHandler = item != nullptr ? &item->Properties().OnValidate() : nullptr;
    // With no handler on either properties object, nothing further runs and error is left as it
    // came in.
    if (!own && (itemHandler == nullptr || !*itemHandler)) {
        return;
    }
    // The text before the handlers, used to tell whether they rewrote the value.
    const rtl::UnicodeString oldText = rtl::VarToStr(displayValue);
    if (own) {
        own(&edit, displayValue, errorText, error);
    }
    if (itemHandler != nullptr && *itemHandler) {
        (*itemHandler)(&edit, displayValue, errorText, error);
    }
    // Example: a handler sets error and leaves "12x" unchanged, so the value becomes the editor's
    // current display text; a handler that also rewrites the text keeps its own text.
    if (error && rtl::VarToStr(displayValue) == oldText) {
        displayValue = rtl::Variant(edit.GetDisplayText());
    }
}

rtl::UnicodeString TuiCustomEditProperties::GetValidateErrorText(int32_t) const {
    return LoadResStringText(uiSEditValidateErrorText);
}

bool TuiCustomEditProperties::AreDisplayValuesEqual(const rtl::Variant& value1, const rtl::Variant& value2) {
    rtl::Variant display1;
    rtl::Variant display2;
    // Both values go through PrepareDisplayValue, not editing, so descendants compare their
    // prepared forms.
    PrepareDisplayValue(value1, display1, false);
    PrepareDisplayValue(value2, display2, false);
    return rtl::VarSameValue(display1, display2);
}

rtl::UnicodeString TuiCustomEditProperties::GetDisplayText(const rtl::Variant&, bool, bool) {
    return {};
}

void TuiCustomEditProperties::ReadCellDisplayText(const rtl::Variant& editValue, rtl::UnicodeString& text) {
    text = GetDisplayText(editValue, true);
}

uint32_t TuiCustomEditProperties::GetCapabilities() const {
    // Only bit 32 is decided here; the base never sets bit 1, so TracksPointer stays false.
    constexpr uint32_t hasButtons = 32;
    return FButtons->Count() > 0 ? hasButtons : 0;
}

void TuiCustomEditProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue, bool) {
    displayValue = editValue;
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomEditProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                               bool isInplace, bool extraFlag) {
    // ExtraFlag is set after construction, as the view data constructor does not take it.
    auto viewData = std::make_unique<TuiCustomEditViewData>(*this, style, isInplace);
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomEditProperties::CreateViewInfo() const {
    return std::make_unique<TuiCustomEditViewInfo>();
}

vcl::TSize TuiCustomEditProperties::GetEditSize(TuiCanvas& canvas, TuiCustomEditStyle& style, bool isInplace,
                                                const rtl::Variant& editValue, const TuiEditSizeRequest& request) {
    // A temporary view data is built for each call and discarded after measuring.
    return CreateViewData(style, isInplace)->GetEditSize(canvas, editValue, request);
}

int32_t EditPropertiesCount() {
    return static_cast<int32_t>(LiveEditProperties().size());
}

TuiCustomEditProperties& EditPropertiesAt(int32_t index) {
    // at() throws std::out_of_range for a bad index; a negative index becomes a huge size_t and
    // throws as well.
    return *LiveEditProperties().at(static_cast<size_t>(index));
}

TuiRegisteredClasses& GetEditPropertiesRegistry() {
    std::unique_ptr<TuiRegisteredClasses>& registry = EditPropertiesRegistry();
    if (!registry) {
        // Made on first use in sorted mode; after FreeEditPropertiesRegistry the next call makes a
        // new, empty one.
        registry = std::make_unique<TuiRegisteredClasses>(false);
        registry->SetSortedMode(true);
    }
    return *registry;
}

void FreeEditPropertiesRegistry() {
    EditPropertiesRegistry().reset();
}

} // namespace ui
