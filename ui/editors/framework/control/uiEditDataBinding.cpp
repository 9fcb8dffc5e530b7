/*
 * Forwards an unbound editor's value questions to the editor it belongs to, and owns that editor's
 * default-values provider, made from a metaclass checked at construction. TuiCustomEditData
 * watches its editor through a free notificator, so the pointer becomes null once the editor is
 * freed, and Clear hands the data to a living editor. TuiEditChangeEventsCatcher counts nested
 * locks. At the last unlock with fire set, it runs the change handler and then the
 * edit-value-changed handler, each once, for what was caught meanwhile.
 */
#include "ui/editors/framework/control/uiEditDataBinding.h"

#include "rtl/core/Exceptions.h"
#include "ui/editors/framework/control/uiCustomEdit.h"

#include <utility>

namespace ui {

TuiEditDataBinding::TuiEditDataBinding(TuiCustomEdit* editor, const rtl::TMetaclass& providerClass) : FEditor(editor) {
    // A class outside the provider hierarchy is refused before any instance is created, so the
    // static_cast below only sees providers.
    if (!providerClass.InheritsFrom(TuiCustomEditDefaultValuesProvider::StaticClass())) {
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    FDefaultValuesProvider.reset(
        static_cast<TuiCustomEditDefaultValuesProvider*>(providerClass.CreateInstance(nullptr)));
}

TuiEditDataBinding::~TuiEditDataBinding() = default;

rtl::TPersistent* TuiEditDataBinding::GetOwner() const {
    return FEditor;
}

IuiEditDefaultValuesProvider* TuiEditDataBinding::GetIDefaultValuesProvider() const {
    return FDefaultValuesProvider.get();
}

void TuiEditDataBinding::DefaultValuesChanged() {
    TuiCustomEditProperties& properties = FEditor->GetEffectiveProperties();
    // Without a repository item a plain Changed suffices. With one, the change happens inside an
    // update whose end does not notify, so the owner's handler is skipped and the editor hears of
    // it through PropertiesChanged.
    if (FEditor->RepositoryItem() == nullptr) {
        properties.Changed();
        return;
    }
    properties.BeginUpdate();
    properties.Changed();
    properties.EndUpdate(false);
    FEditor->PropertiesChanged(&properties);
}

void TuiEditDataBinding::GetDisplayValue(rtl::Variant& value) {
    value = rtl::Variant(FEditor->GetDisplayText());
}

bool TuiEditDataBinding::IsChangedByUser() {
    return FEditor->ChangedByUser();
}

bool TuiEditDataBinding::GetModified() {
    return FEditor->ChangedByUser();
}

void TuiEditDataBinding::GetStoredValue(rtl::Variant& value) {
    value = FEditor->GetEditValue();
}

void TuiEditDataBinding::Reset() {
    FEditor->RevertValue();
}

void TuiEditDataBinding::SetDisplayValue(const rtl::Variant& value) {
    FEditor->SetDisplayValue(value);
}

bool TuiEditDataBinding::SetModified() {
    FEditor->SetChangedByUser(true);
    return true;
}

bool TuiEditDataBinding::IsValueUntouched() {
    // At design time the value counts as untouched whatever the changed-by-user flag says.
    return FEditor->ComponentState().Contains(rtl::TComponentState::csDesigning) || !FEditor->ChangedByUser();
}

bool TuiEditDataBinding::IsDataAvailable() {
    return FDefaultValuesProvider->HasData();
}

void TuiEditDataBinding::NotifyUserChange() {
    // Only a change made while the editor has a window and the focus is marked as the user's; an
    // unfocused editor keeps its flag.
    if (FEditor->HandleAllocated() && FEditor->Focused()) {
        FEditor->SetChangedByUser(true);
    }
}

void TuiEditDataBinding::UpdateDisplayValue() {
    FEditor->UpdateDisplay();
}

TuiCustomEditData::TuiCustomEditData(rtl::TComponent* editor) : FEditor(dynamic_cast<TuiCustomEdit*>(editor)) {
    // The notificator has no owner. Its handler nulls FEditor when the watched editor is freed, so
    // later Editor() and Clear calls see null. A component that is not a TuiCustomEdit also gives
    // null through the dynamic_cast.
    FFreeNotificator = std::make_unique<TuiFreeNotificator>(nullptr);
    FFreeNotificator->SetOnFreeNotification([this](rtl::TComponent* component) {
        if (component == FEditor) {
            FEditor = nullptr;
        }
    });
    FFreeNotificator->WatchComponent(FEditor);
    // A new data object starts flagged cleared; when it has an editor, ReleaseEditData is already
    // called on it here.
    Clear();
}

TuiCustomEditData::~TuiCustomEditData() = default;

void TuiCustomEditData::Clear() {
    FCleared = true;
    if (FEditor != nullptr) {
        FEditor->ReleaseEditData(*this);
    }
}

void TuiEditChangeEventsCatcher::Lock(bool lock, bool fire) {
    if (lock) {
        // Only the outermost lock resets the caught flags; nested locks keep what was caught so
        // far.
        if (FLockCount == 0) {
            FOnChangeCaught = false;
            FOnEditValueChangedCaught = false;
        }
        ++FLockCount;
        return;
    }
    // An unlock at count zero does nothing, and an inner unlock only decrements. Example: lock
    // twice (count 2), then unlock with fire set gives 1 and returns, and the next unlock reaches
    // 0 and fires. With fire false the flags stay set until the next outermost lock clears them.
    if (FLockCount == 0 || --FLockCount > 0 || !fire) {
        return;
    }
    if (FEditor.ComponentState().Contains(rtl::TComponentState::csLoading) || FEditor.IsDestroying()) {
        return;
    }
    // The handlers may free the editor, and this catcher with it: nothing of the catcher is read after the first.
    TuiCustomEdit& editor = FEditor;
    // Both flags are read and cleared before any handler runs, because a handler may destroy this
    // catcher.
    const bool changeCaught = std::exchange(FOnChangeCaught, false);
    const bool editValueChangedCaught = std::exchange(FOnEditValueChangedCaught, false);
    // The link tells whether the editor survived OnChange before the second handler is called.
    const vcl::TControlLink link(&editor);
    if (changeCaught && editor.HasOnChangeHandler()) {
        editor.DoOnChange();
    }
    if (editValueChangedCaught && link.Alive() && editor.HasOnEditValueChangedHandler()) {
        editor.DoOnEditValueChanged();
    }
}

} // namespace ui
