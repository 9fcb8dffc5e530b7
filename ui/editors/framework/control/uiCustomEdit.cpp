/*
 * Runs an editor control: its creation standalone or in place, its properties (its own or a
 * repository item's), its edit value and change events, permission to edit, validation of entered
 * text, posting, and entering and leaving. A user change runs inside RunUserChange with
 * FUserEditInProgress set and change events locked, so ApplyEditValue and ValidateEnteredText
 * first ask TryBeginEdit for permission. On exit HandleExit validates the text, then CommitValue
 * stores it through the data binding or hands it to the post handler. Change flags are saved on a
 * stack, so each SaveChangeFlags needs a matching RestoreChangeFlags. GetEffectiveProperties is
 * the one source of properties for every rule.
 */
#include "ui/editors/framework/control/uiCustomEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantCompare.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Form.h"
#include "vcl/services/Beeper.h"

namespace ui {

namespace {

// The construction in progress is one for use in place (virtual constructors take the owner alone).
bool creatingInplaceEditor = false;

// Runs body and then restore, also when body throws.
template <class TBody, class TRestore>
void WithRestore(TBody&& body, TRestore&& restore) {
    // Restore runs once on either path: before the rethrow when body throws, otherwise after body
    // returns.
    try {
        body();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

} // namespace

// Uses the default properties class and MakeEditStyle.
TuiCustomEdit::TuiCustomEdit(rtl::TComponent* owner) : TuiCustomEdit(owner, TuiCustomEditProperties::StaticClass()) {}

TuiCustomEdit::TuiCustomEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomEdit(owner, propertiesClass, MakeEditStyle) {}

TuiCustomEdit::TuiCustomEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass,
                             const TuiContainerStyleFactory& styleFactory)
    : TuiContainer(owner, styleFactory), FChangeEventsCatcher(*this),
      FIsInplace(std::exchange(creatingInplaceEditor, false)) {
    Initialize(propertiesClass);
}

TuiCustomEdit* TuiCustomEdit::CreateInplace(const rtl::TMetaclass& editorClass, rtl::TComponent* owner) {
    // A class that does not derive from the editor is refused before the flag is set.
    if (!editorClass.InheritsFrom(StaticClass())) {
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    creatingInplaceEditor = true;
    TuiCustomEdit* editor = nullptr;
    // The flag is cleared even when Create throws before the constructor consumed it, so no later
    // construction is taken for in place.
    WithRestore([&] { editor = static_cast<TuiCustomEdit*>(rtl::TComponent::Create(editorClass, owner)); },
                [] { creatingInplaceEditor = false; });
    return editor;
}

void TuiCustomEdit::Initialize(const rtl::TMetaclass& propertiesClass) {
    if (!propertiesClass.InheritsFrom(TuiCustomEditProperties::StaticClass())) {
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    // The metaclass creates the properties with this editor as their owner; FProperties holds
    // them.
    FProperties.reset(static_cast<TuiCustomEditProperties*>(propertiesClass.CreateInstance(this)));
    EditStyle(essNormal).SetIgnoresDefaultController(FIsInplace);
    SetTabStop(true);
    FDataBinding = std::make_unique<TuiEditDataBinding>(this);
    // Auto size is on only for standalone editors; in place editors also take all keys, arrows and
    // Tab.
    FAutoSize = !FIsInplace;
    FEditValue = rtl::Variant::Null();
    if (FIsInplace) {
        SetKeys({kAll, kArrows, kTab});
    }
    // Own property changes re-run PropertiesChanged; the handler is removed while a repository
    // item is attached.
    FProperties->SetOnPropertiesChanged([this](rtl::TObject*) { PropertiesChanged(FProperties.get()); });
    FDblClickTimer = std::make_unique<TuiTimer>(nullptr);
    FDblClickTimer->SetEnabled(false);
    FDblClickTimer->SetInterval(GetDoubleClickTime());
    // The timer turns itself off on its first tick, so once enabled it stays enabled for at most
    // one system double-click interval.
    FDblClickTimer->SetOnTimer([this](rtl::TObject*) { FDblClickTimer->SetEnabled(false); });
    if (!FIsInplace) {
        // Only standalone properties get the binding's default values provider; in place editors
        // leave it unassigned.
        FProperties->AssignDefaultValuesProvider(FDataBinding->GetIDefaultValuesProvider());
    }
}

void TuiCustomEdit::SetDataBinding(std::unique_ptr<TuiEditDataBinding> binding) {
    // The unique_ptr assignment destroys the previous binding.
    FDataBinding = std::move(binding);
    // With a repository item the new provider is not assigned here; GetEffectiveProperties assigns
    // it to the item's properties on its next call.
    if (!FIsInplace && FRepositoryItem == nullptr) {
        FProperties->AssignDefaultValuesProvider(FDataBinding->GetIDefaultValuesProvider());
    }
}

TuiCustomEdit::~TuiCustomEdit() {
    // The timer goes first so its callback cannot run during teardown; own properties lose their
    // handler and provider before the binding that supplies the provider is freed.
    Destroying();
    FDblClickTimer.reset();
    if (FRepositoryItem != nullptr) {
        FRepositoryItem->RemoveListener(this);
    }
    FProperties->SetOnPropertiesChanged({});
    if (!FIsInplace) {
        FProperties->AssignDefaultValuesProvider(nullptr);
    }
    FDataBinding.reset();
}

bool TuiCustomEdit::IsLoadingOrDestroying() const {
    // Property application and change events are skipped in both states.
    return ComponentState().Contains(rtl::TComponentState::csLoading) || IsDestroying();
}

void TuiCustomEdit::Loaded() {
    // Change events and notifications stay locked while loading finishes; the unlock passes
    // fireOnUnlock as false.
    LockChangeEvents(true);
    FNotificationLockCount++;
    WithRestore(
        [&] {
            TuiContainer::Loaded();
            // Anchors read with the form are kept; without them the read bounds give them.
            FAnchorsPending = FAnchorX != INT32_MAX || FAnchorY != INT32_MAX;
            FDataBinding->Loaded();
            // With a repository item, ItemPropertiesChanged drives updates, so the own handler is
            // restored only without one.
            if (FRepositoryItem == nullptr) {
                FProperties->SetOnPropertiesChanged([this](rtl::TObject*) { PropertiesChanged(FProperties.get()); });
            }
            ApplyProperties();
        },
        [&] {
            FNotificationLockCount--;
            LockChangeEvents(false, false);
        });
}

void TuiCustomEdit::SetParent(vcl::TWinControl* parent) {
    // The flag is cleared before the work, so the binding is loaded and properties applied only on
    // the first non-null parent; this runs before the base class takes the parent.
    if (parent != nullptr && FFirstParentingPending) {
        FFirstParentingPending = false;
        FDataBinding->Loaded();
        ApplyProperties();
        FDataBinding->UpdateDisplayValue();
    }
    TuiContainer::SetParent(parent);
}

void TuiCustomEdit::ContainerStyleChanged() {
    TuiContainer::ContainerStyleChanged();
    Invalidate();
}

// The hot style is the one the container shows while the pointer is over a hot-tracked editor.
TuiEditStyle& TuiCustomEdit::ActiveEditStyle() const {
    // Disabled takes precedence over focused, and focused over hot; Focused is asked only when a
    // handle exists.
    if (!Enabled()) {
        return EditStyle(essDisabled);
    }
    if (HandleAllocated() && Focused()) {
        return EditStyle(essFocused);
    }
    return EditStyle(&ActiveStyle() == &StyleHot() ? essHot : essNormal);
}

TuiContainerStyleValues TuiCustomEdit::GetUnpublishedStyleValues() const {
    TuiContainerStyleValues values = EditStyle(essNormal).EditUnpublishedValues();
    // The button style is always unpublished, in addition to what the normal style reports.
    values.Include(esvButtonStyle);
    return values;
}

bool TuiCustomEdit::IsDataBound() const {
    return FDataBinding->GetIDefaultValuesProvider()->IsBoundToData();
}

TuiCustomEditProperties& TuiCustomEdit::GetEffectiveProperties() {
    // Without an item the editor's own properties are in effect.
    if (FRepositoryItem == nullptr) {
        return *FProperties;
    }
    TuiCustomEditProperties& properties = FRepositoryItem->Properties();
    // Assigning a provider notifies the item's users, this editor among them: only a new one is assigned.
    if (properties.DefaultValuesProvider() != FDataBinding->GetIDefaultValuesProvider()) {
        properties.AssignDefaultValuesProvider(FDataBinding->GetIDefaultValuesProvider());
    }
    return properties;
}

void TuiCustomEdit::ApplyProperties() {
    // Nothing happens while loading or destroying; Loaded and SetParent apply the properties again
    // later.
    if (!IsLoadingOrDestroying()) {
        PropertiesChanged(&GetEffectiveProperties());
    }
}

// The argument is unused: the effective properties are read again.
void TuiCustomEdit::PropertiesChanged(TuiCustomEditProperties*) {
    // Other properties may paint with a view info of another class.
    FCurrentViewInfo.reset();
    FCurrentViewInfoValid = false;
    FValueValidated = false;
    // A read-only editor keeps no pending user change.
    if (FChangedByUser && IsReadOnly()) {
        SetChangedByUser(false);
    }
    // Transparency is only switched on here.
    if (GetEffectiveProperties().Transparent()) {
        SetTransparent(true);
    }
    CalculateAnchors();
    Invalidate();
}

// Change flags.

void TuiCustomEdit::SetChangedSinceEnter(bool value) {
    FChangedSinceEnter = value;
    // Clearing the changed-since-enter flag also clears the changed-by-user flag, so no user
    // change is pending without a change since enter.
    if (!value) {
        FChangedByUser = false;
    }
}

void TuiCustomEdit::SetChangedByUser(bool value) {
    FChangedByUser = value;
    // A new user change makes the entry unvalidated and reportable again, and counts as a change
    // since enter.
    if (value) {
        FValueValidated = false;
        FInvalidEntryReported = false;
        FChangedSinceEnter = true;
    }
}

void TuiCustomEdit::SaveChangeFlags() {
    FChangeFlagStack.emplace_back(FChangedSinceEnter, FChangedByUser);
}

void TuiCustomEdit::RestoreChangeFlags() {
    // Pops the latest saved pair; it must follow a matching SaveChangeFlags, as back() on an empty
    // vector is undefined.
    std::tie(FChangedSinceEnter, FChangedByUser) = FChangeFlagStack.back();
    FChangeFlagStack.pop_back();
}

void TuiCustomEdit::LockEditingEvent(bool lock) {
    // The count never drops below zero: unlocking at 0 leaves 0, and 1 goes to 2 on lock and back
    // to 1 on unlock.
    FEditingEventLockCount = lock ? FEditingEventLockCount + 1 : std::max(FEditingEventLockCount - 1, 0);
}

void TuiCustomEdit::LockChangeEvents(bool lock, bool fireOnUnlock) {
    FChangeEventsCatcher.Lock(lock, fireOnUnlock);
}

// Values.

void TuiCustomEdit::SetEditValue(const rtl::Variant& value) {
    // Values set while TryBeginEdit runs the editing handler or SetModified are ignored.
    if (FEditingEventLockCount > 0) {
        return;
    }
    FNotificationLockCount++;
    WithRestore([&] { AssignEditValue(value); }, [&] { FNotificationLockCount--; });
}

void TuiCustomEdit::AssignEditValue(const rtl::Variant& value) {
    // Outside a user edit the value is applied without asking permission.
    if (!FUserEditInProgress || TryBeginEdit()) {
        ApplyEditValue(value, true);
    }
}

void TuiCustomEdit::ApplyEditValue(const rtl::Variant& value, bool) {
    if (FUserEditInProgress && !TryBeginEdit()) {
        return;
    }
    TuiCustomEditProperties& properties = GetEffectiveProperties();
    // Computed before the assignment: reassigning an equal value updates the display and flags but
    // fires no event.
    const bool changed = properties.NotifiesEditValueChange() && !rtl::VarSameValue(value, FEditValue);
    FEditValue = value;
    FCurrentViewInfoValid = false;
    UpdateDisplay();
    // A user edit marks the value changed by the user; a programmatic one clears both change
    // flags.
    if (FUserEditInProgress) {
        SetChangedByUser(true);
    } else {
        SetChangedSinceEnter(false);
    }
    if (changed) {
        const vcl::TControlLink link(this);
        DoEditValueChanged();
        // The value-changed handler may free the editor. DoChange follows only if the editor
        // survived and the change event is not driven by the text.
        if (link.Alive() && !properties.IsChangeEventFromText()) {
            DoChange();
        }
    }
}

rtl::Variant TuiCustomEdit::GetCurrentEditValue() {
    // While focused with an unvalidated user change, the value is parsed from the display, not
    // read from the stored edit value.
    if (HandleAllocated() && Focused() && !FValueValidated && FChangedByUser) {
        return GetEditValueFromDisplay();
    }
    return GetEditValue();
}

void TuiCustomEdit::ChangeDisplayValue(const rtl::Variant& value) {
    // The change flags are restored after the write, so rewriting the display does not count as a
    // change.
    SaveChangeFlags();
    WithRestore([&] { WriteDisplayValue(value); }, [&] { RestoreChangeFlags(); });
}

// Change events.

bool TuiCustomEdit::HasOnChangeHandler() {
    // Both sets are asked because DoOnChange runs the editor's own handler and then the item's.
    return FProperties->OnChange() || GetEffectiveProperties().OnChange();
}

bool TuiCustomEdit::HasOnEditValueChangedHandler() {
    return FProperties->OnEditValueChanged() || GetEffectiveProperties().OnEditValueChanged();
}

void TuiCustomEdit::DoChange() {
    // Events are dropped while loading or destroying or without a handler, and caught for later
    // while locked.
    if (IsLoadingOrDestroying() || !HasOnChangeHandler()) {
        return;
    }
    if (FChangeEventsCatcher.IsLocked()) {
        FChangeEventsCatcher.CatchChange();
        return;
    }
    const vcl::TControlLink link(this);
    RunChangeHandler(&TuiCustomEdit::DoOnChange);
    if (!link.Alive()) {
        return;
    }
    TuiCustomEditProperties& properties = GetEffectiveProperties();
    // When the properties do not notify value changes and the event is not text-driven, OnChange
    // also raises the value-changed event, which ApplyEditValue then never raises itself.
    if (!properties.IsChangeEventFromText() && !properties.NotifiesEditValueChange()) {
        DoEditValueChanged();
    }
}

void TuiCustomEdit::DoEditValueChanged() {
    if (IsLoadingOrDestroying() || !HasOnEditValueChangedHandler()) {
        return;
    }
    if (FChangeEventsCatcher.IsLocked()) {
        FChangeEventsCatcher.CatchEditValueChanged();
        return;
    }
    RunChangeHandler(&TuiCustomEdit::DoOnEditValueChanged);
}

void TuiCustomEdit::RunChangeHandler(void (TuiCustomEdit::*handler)()) {
    // A standalone editor runs the handler directly. In place, the handler sees both change flags
    // set, and they are restored only if the editor still exists.
    if (!FIsInplace) {
        (this->*handler)();
        return;
    }
    SaveChangeFlags();
    FChangedSinceEnter = true;
    FChangedByUser = true;
    const vcl::TControlLink link(this);
    WithRestore([&] { (this->*handler)(); },
                [&] {
                    if (link.Alive()) {
                        RestoreChangeFlags();
                    }
                });
}

void TuiCustomEdit::DoOnChange() {
    const vcl::TControlLink link(this);
    // The editor's own handler runs first; the item's runs only if the editor survived it.
    if (FProperties->OnChange()) {
        FProperties->OnChange()(this);
    }
    if (link.Alive() && FRepositoryItem != nullptr && FRepositoryItem->Properties().OnChange()) {
        FRepositoryItem->Properties().OnChange()(this);
    }
}

void TuiCustomEdit::DoOnEditValueChanged() {
    const vcl::TControlLink link(this);
    if (FProperties->OnEditValueChanged()) {
        FProperties->OnEditValueChanged()(this);
    }
    // The same order and survival check as DoOnChange.
    if (link.Alive() && FRepositoryItem != nullptr && FRepositoryItem->Properties().OnEditValueChanged()) {
        FRepositoryItem->Properties().OnEditValueChanged()(this);
    }
}

void TuiCustomEdit::DoClosePopup(TuiPopupCloseReason reason) {
    const vcl::TControlLink link(this);
    if (FProperties->OnPopupClosed()) {
        FProperties->OnPopupClosed()(this, reason);
    }
    // The same order and survival check as DoOnChange, passing the close reason.
    if (link.Alive() && FRepositoryItem != nullptr && FRepositoryItem->Properties().OnPopupClosed()) {
        FRepositoryItem->Properties().OnPopupClosed()(this, reason);
    }
}

void TuiCustomEdit::HandleUserChange() {
    // A focused editor marks a pending user change for later validation; an unfocused one tells
    // the binding at once unless its properties are mid-change. DoChange runs in both cases.
    if (HandleAllocated() && Focused()) {
        SetChangedByUser(true);
    } else if (!GetEffectiveProperties().IsChanging()) {
        FDataBinding->NotifyUserChange();
    }
    DoChange();
}

// Editing permission and read-only rules.

bool TuiCustomEdit::TryBeginEdit() {
    // The checks run in order: not editable refuses; a binding already modified allows without
    // asking the handler; CanModify false refuses. Only then is the editing handler asked.
    if (!IsEditable()) {
        return false;
    }
    if (FDataBinding->GetModified()) {
        return true;
    }
    if (!CanModify()) {
        return false;
    }
    FInEditingEvent = true;
    bool canEdit = true;
    WithRestore(
        [&] {
            // In place, the OnEditing handler alone decides; the binding is not touched.
            if (FIsInplace) {
                LockEditingEvent(true);
                WithRestore(
                    [&] {
                        if (FOnEditing) {
                            FOnEditing(this, canEdit);
                        }
                    },
                    [&] { LockEditingEvent(false); });
                return;
            }
            // Read before the handler runs.
            const bool wasChangedByUser = FDataBinding->IsChangedByUser();
            LockEditingEvent(true);
            WithRestore(
                [&] {
                    if (FOnEditing) {
                        FOnEditing(this, canEdit);
                    }
                },
                [&] { LockEditingEvent(false); });
            if (!canEdit) {
                return;
            }
            // A binding already changed by the user is notified again; otherwise SetModified
            // decides, and its result is returned.
            if (wasChangedByUser) {
                FDataBinding->NotifyUserChange();
            } else {
                LockEditingEvent(true);
                WithRestore([&] { canEdit = FDataBinding->SetModified(); }, [&] { LockEditingEvent(false); });
            }
        },
        [&] { FInEditingEvent = false; });
    return canEdit;
}

bool TuiCustomEdit::CanModify() {
    TuiCustomEditProperties& properties = GetEffectiveProperties();
    // In place, the properties decide. Standalone, an explicitly stored read-only setting wins;
    // otherwise a provider must exist, be able to enter edit mode, and have modifiable data.
    if (FIsInplace) {
        return properties.CanModifyValue();
    }
    if (properties.IsReadOnlyStored()) {
        return !properties.GetReadOnly();
    }
    IuiEditDefaultValuesProvider* provider = FDataBinding->GetIDefaultValuesProvider();
    return provider != nullptr && provider->CanEnterEditMode() && provider->IsDataModifiable();
}

bool TuiCustomEdit::IsReadOnly() {
    // Read-only when either the properties or the bound data say so.
    return GetEffectiveProperties().GetReadOnly() || FDataBinding->IsDataReadOnly();
}

bool TuiCustomEdit::IsValidChar(char16_t ch) {
    return GetEffectiveProperties().IsValidInputChar(ch);
}

// Validation.

void TuiCustomEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) {
    TuiCustomEditProperties& properties = GetEffectiveProperties();
    // Without validation, displayValue and error stay as passed in.
    if (properties.CanValidate()) {
        properties.ValidateValue(displayValue, errorText, *this, error);
    }
}

bool TuiCustomEdit::ValidateEnteredText(bool raiseOnError) {
    // Nothing to check without a pending user change or after a successful validation; both count
    // as acceptable.
    if (!FChangedByUser || FValueValidated) {
        return true;
    }
    bool acceptable = false;
    FValidating = true;
    WithRestore(
        [&] {
            rtl::Variant displayValue(GetDisplayText());
            rtl::UnicodeString errorText;
            bool error = false;
            // The validator may rewrite displayValue and fill errorText.
            ValidateDisplayValue(displayValue, errorText, error);
            if (error) {
                const auto showEntry = [&] {
                    // The display is rewritten only when the validator changed the value's text.
                    if (GetDisplayText() != rtl::VarToStr(displayValue)) {
                        SetDisplayValue(displayValue);
                    }
                    if (Visible()) {
                        SelectAll();
                    }
                    if (!IsInnerEditShown()) {
                        RefreshInnerEdit();
                    }
                };
                // ReportValidationError throws here unless it already reported for an editor that
                // cannot take focus; showEntry runs either way, and false is returned.
                WithRestore(
                    [&] {
                        if (raiseOnError) {
                            ReportValidationError(errorText, true);
                        }
                    },
                    showEntry);
                return;
            }
            acceptable = true;
            // acceptable is already true: a refused permission returns true, leaves the display
            // unwritten and FValueValidated false.
            if (FUserEditInProgress && !TryBeginEdit()) {
                return;
            }
            ChangeDisplayValue(displayValue);
            // Only a standalone editor without focus drops the user-change flag here.
            if (!FIsInplace && !(HandleAllocated() && Focused())) {
                SetChangedByUser(false);
            }
            FValueValidated = true;
        },
        [&] { FValidating = false; });
    return acceptable;
}

// The entry stays invalid when the editor cannot show it: only the report is not repeated, and the next change
// of the user makes it reportable again.
void TuiCustomEdit::ReportValidationError(const rtl::UnicodeString& errorText, bool raiseAbort) {
    // An editor that cannot take focus reports once until the next user change. A visible one
    // takes the focus with FValidationFocusing set, so DoEnter, HandleExit and FocusChanged ignore
    // that move, and its text is selected.
    if (!CanFocus()) {
        if (FInvalidEntryReported) {
            return;
        }
        FInvalidEntryReported = true;
    } else if (Visible()) {
        if (!Focused()) {
            FValidationFocusing = true;
            WithRestore([&] { SetFocus(); }, [&] { FValidationFocusing = false; });
        }
        SelectAll();
    }
    if (GetEffectiveProperties().BeepOnError()) {
        vcl::Beep();
    }
    // Non-empty text raises EuiEditValidationError; otherwise EAbort only when raiseAbort is set,
    // else the call returns normally.
    if (!errorText.empty()) {
        throw EuiEditValidationError(errorText);
    }
    if (raiseAbort) {
        throw rtl::EAbort(u"");
    }
}

void TuiCustomEdit::ReportInvalidEntry() {
    // With raiseAbort false this returns normally only when the error text is empty.
    ReportValidationError(GetEffectiveProperties().GetValidateErrorText(0), false);
}

// Posting.

bool TuiCustomEdit::IsPostPending() {
    // Never pending at design time.
    return !ComponentState().Contains(rtl::TComponentState::csDesigning) && FDataBinding->GetChangedByUser();
}

// In place a failing post handler reaches the host as standalone, after the editor took the focus back: a
// swallowed exception would lose the entry without telling anyone.
bool TuiCustomEdit::CommitValue(bool validateFirst) {
    if (validateFirst) {
        // Validation runs outside the user edit, so ValidateEnteredText asks no editing
        // permission.
        const bool wasInProgress = std::exchange(FUserEditInProgress, false);
        bool valid = false;
        WithRestore([&] { valid = ValidateEnteredText(true); }, [&] { FUserEditInProgress = wasInProgress; });
        if (!valid) {
            return false;
        }
    }
    try {
        BeginPosting();
        WithRestore(
            [&] {
                // In place, the post handler receives the value and both change flags are cleared;
                // standalone, the edit value is stored only when the binding is modified.
                if (FIsInplace) {
                    if (FPostHandler) {
                        FPostHandler(this);
                    }
                    SetChangedSinceEnter(false);
                } else if (FDataBinding->GetModified()) {
                    FDataBinding->SetStoredValue(GetEditValue());
                }
            },
            [&] { EndPosting(); });
    } catch (...) {
        // With empty text and no abort the report only refocuses, selects and beeps, then the
        // original exception is rethrown.
        ReportValidationError(u"", false);
        throw;
    }
    return true;
}

void TuiCustomEdit::PostWithImmediatePost() {
    // Posts without validating first, and only when ImmediatePost is set and a post is pending.
    if (GetEffectiveProperties().ImmediatePost() && IsPostPending()) {
        CommitValue(false);
    }
}

void TuiCustomEdit::RevertValue() {
    TuiCustomEditProperties& properties = GetEffectiveProperties();
    // Only a pending user change that the properties allow to reset is reverted.
    if (!FChangedByUser || !properties.CanResetValue()) {
        return;
    }
    LockChangeEvents(true);
    WithRestore(
        [&] {
            // Cleared before AssignEditValue, whose ApplyEditValue may set it again during a user
            // edit.
            FChangedByUser = false;
            // Bound data keeps what the entry started from; unbound, the value at entry stands for it.
            rtl::Variant restored = FValueAtEnter;
            if (IsDataBound()) {
                FDataBinding->GetStoredValue(restored);
            }
            AssignEditValue(restored);
            // Sets only the changed-since-enter flag, so the reverted value counts as changed
            // since enter but not by the user.
            SetChangedSinceEnter(true);
            SelectAll();
            PostWithImmediatePost();
        },
        [&] { LockChangeEvents(false); });
}

void TuiCustomEdit::RunUserChange(const std::function<void()>& action) {
    LockChangeEvents(true);
    // Nested calls restore the outer in-progress state afterwards.
    const bool wasInProgress = std::exchange(FUserEditInProgress, true);
    // The action's handlers may free the editor.
    const vcl::TControlLink link(this);
    // Nothing is restored after the editor was freed.
    WithRestore(action, [&] {
        if (link.Alive()) {
            FUserEditInProgress = wasInProgress;
            LockChangeEvents(false);
        }
    });
}

// Entering and leaving.

void TuiCustomEdit::EnterEditing() {
    // The flags are restored after the base enter and the display refresh, so entering itself
    // records no change.
    SaveChangeFlags();
    WithRestore(
        [&] {
            TuiContainer::DoEnter();
            FDataBinding->UpdateDisplayValue();
            // FValueAtEnter is what RevertValue restores for unbound data.
            if (GetEffectiveProperties().CanResetValue()) {
                FValueAtEnter = GetEditValue();
            }
            UpdateDisplay();
        },
        [&] { RestoreChangeFlags(); });
    FChangedByUser = false;
}

void TuiCustomEdit::DoEnter() {
    // Focus taken by ReportValidationError does not restart editing, so FValueAtEnter is kept.
    if (!FValidationFocusing) {
        EnterEditing();
    }
}

void TuiCustomEdit::DoExit() {
    // Exit runs outside the user edit, so validation and posting ask no editing permission.
    const bool wasInProgress = std::exchange(FUserEditInProgress, false);
    WithRestore([&] { HandleExit(true); }, [&] { FUserEditInProgress = wasInProgress; });
}

void TuiCustomEdit::HandleExit(bool runExitEvent) {
    if (IsDestroying() || FValidationFocusing) {
        return;
    }
    SaveChangeFlags();
    LockChangeEvents(true);
    bool valid = false;
    // A thrown report unlocks the change events and restores the flags before propagating.
    try {
        valid = ValidateEnteredText(true);
    } catch (...) {
        LockChangeEvents(false);
        RestoreChangeFlags();
        throw;
    }
    // An entry refused without a report (already reported once) is not posted either.
    if (!valid) {
        LockChangeEvents(false);
        RestoreChangeFlags();
        return;
    }
    WithRestore(
        [&] {
            // Only standalone editors post on exit; in place, posting is left to CommitValue
            // callers.
            if (!FIsInplace && IsPostPending()) {
                CommitValue(false);
            }
        },
        [&] { LockChangeEvents(false); });
    // After posting, the display is reloaded from the binding; the saved flags return before the
    // base exit, and the user-change flag is cleared last.
    FDataBinding->UpdateDisplayValue();
    RefreshInnerEdit();
    RestoreChangeFlags();
    if (runExitEvent) {
        TuiContainer::DoExit();
    }
    SetChangedByUser(false);
}

void TuiCustomEdit::FocusChanged() {
    if (IsDestroying() || FValidationFocusing) {
        return;
    }
    // Losing application activation counts as losing focus; the base is told only when the
    // combined state changes.
    const bool focusState = HandleAllocated() && Focused() && vcl::Application().Active();
    if (focusState != FFocusState) {
        FFocusState = focusState;
        TuiContainer::FocusChanged();
    }
}

// An accepting close of a modal form asks its active control first (the form is still shown): an invalid entry
// keeps the form open with the error reported, so OK never passes an entry the editor refused.
bool TuiCustomEdit::ValidateOnModalClose() {
    RefreshInnerEdit();
    try {
        // Exceptions go to the application's handler and keep the form open, just as an entry
        // refused without a report does.
        return ValidateEnteredText(true);
    } catch (...) {
        vcl::Application().HandleException(this, std::current_exception());
        return false;
    }
}

// The repository item.

bool TuiCustomEdit::CanUseRepositoryItem(TuiEditRepositoryItem* item) const {
    // Removing the item is always allowed; otherwise the item's properties class must derive from
    // the editor's.
    return item == nullptr || item->GetPropertiesClass().InheritsFrom(GetPropertiesClass());
}

void TuiCustomEdit::SetRepositoryItem(TuiEditRepositoryItem* item) {
    if (item == FRepositoryItem) {
        return;
    }
    // An unusable item throws before anything changes.
    if (!CanUseRepositoryItem(item)) {
        throw EuiEditError(LoadResStringText(uiSEditInvalidRepositoryItem));
    }
    if (FRepositoryItem != nullptr) {
        FRepositoryItem->RemoveListener(this);
    }
    FRepositoryItem = item;
    if (item != nullptr) {
        item->AddListener(this);
        // The own properties lose the provider before ApplyProperties, whose
        // GetEffectiveProperties hands it to the item's properties; the own handler is removed so
        // only the item notifies.
        FProperties->AssignDefaultValuesProvider(nullptr);
        ApplyProperties();
        FProperties->SetOnPropertiesChanged({});
        return;
    }
    // While loading, Loaded restores the handler instead.
    if (!IsLoadingOrDestroying()) {
        FProperties->SetOnPropertiesChanged([this](rtl::TObject*) { PropertiesChanged(FProperties.get()); });
    }
    FProperties->AssignDefaultValuesProvider(FDataBinding->GetIDefaultValuesProvider());
    ApplyProperties();
}

void TuiCustomEdit::ItemRemoved(TuiEditRepositoryItem* item) {
    // Only the current item is released.
    if (item == FRepositoryItem) {
        SetRepositoryItem(nullptr);
    }
}

void TuiCustomEdit::ItemPropertiesChanged(TuiEditRepositoryItem* item) {
    // Changes of other items, or those arriving while loading or destroying, are ignored.
    if (item == FRepositoryItem && !IsLoadingOrDestroying()) {
        PropertiesChanged(&item->Properties());
    }
}

void TuiCustomEdit::SetTransparent(bool value) {
    if (value == FTransparent) {
        return;
    }
    FTransparent = value;
    // csOpaque is kept as the inverse of transparency.
    vcl::TControlStyle style = ControlStyle();
    if (value) {
        style.Exclude(vcl::csOpaque);
    } else {
        style.Include(vcl::csOpaque);
    }
    SetControlStyle(style);
    Invalidate();
}

bool TuiCustomEdit::ExecuteAction(vcl::TBasicAction* action) {
    // The binding is asked only when the container does not handle the action.
    return TuiContainer::ExecuteAction(action) || FDataBinding->ExecuteAction(action);
}

bool TuiCustomEdit::UpdateAction(vcl::TBasicAction* action) {
    // The binding is asked only when the container does not handle the update.
    return TuiContainer::UpdateAction(action) || FDataBinding->UpdateAction(action);
}

} // namespace ui
