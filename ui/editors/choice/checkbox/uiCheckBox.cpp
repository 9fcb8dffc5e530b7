#include "ui/editors/choice/checkbox/uiCheckBox.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/choice/checkbox/uiCheckBoxViewData.h"
#include "ui/editors/choice/checkbox/uiFilterCheckBoxHelper.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "vcl/actions/CustomAction.h"
#include "vcl/stdctrls/Mnemonics.h"
#include "vcl/system/Messages.h"

#include <utility>

namespace ui {

namespace {

constexpr int32_t defaultCheckBoxWidth = 121;

} // namespace

std::unique_ptr<TuiContainerStyle> MakeCheckBoxStyle(rtl::TPersistent* owner, TuiContainerStyle* parentStyle,
                                                     TuiContainerStyleState state) {
    return std::make_unique<TuiCheckBoxStyle>(owner, false, static_cast<TuiCustomEditStyle*>(parentStyle), state);
}

TuiCustomCheckBox::TuiCustomCheckBox(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomEdit(owner, propertiesClass, MakeCheckBoxStyle) {
    vcl::TControlStyle style = ControlStyle();
    style.Exclude(vcl::csDoubleClicks);
    style.Include(vcl::csParentBackground);
    SetControlStyle(style);
    SetBounds(Left(), Top(), defaultCheckBoxWidth, Height());
    SetEditValue(Properties().ValueUnchecked());
    TakePreferredColor();
}

TuiCustomCheckBoxViewInfo* TuiCustomCheckBox::CheckViewInfo() {
    return dynamic_cast<TuiCustomCheckBoxViewInfo*>(&CurrentViewInfo());
}

TuiCheckHotState TuiCustomCheckBox::HotState() {
    const TuiCustomCheckBoxViewInfo* info = CheckViewInfo();
    return info != nullptr ? info->HotState : chsNormal;
}

TuiCheckBoxState TuiCustomCheckBox::State() {
    return ActiveProperties().GetStateByValue(EditValue());
}

void TuiCustomCheckBox::SetState(TuiCheckBoxState value) {
    if (ComponentState().Contains(rtl::TComponentState::csLoading)) {
        FStateRemembered = true;
        FRememberedState = value;
        return;
    }
    if (value != State()) {
        AssignEditValue(ActiveProperties().GetValueByState(value));
    }
}

void TuiCustomCheckBox::Toggle() {
    static constexpr TuiCheckBoxState next[] = {cbsChecked, cbsUnchecked, cbsChecked};
    const TuiCheckBoxState state = State();
    const TuiCheckBoxState toggled =
        state == cbsUnchecked && ActiveProperties().AllowGrayed() ? cbsGrayed : next[state];
    const vcl::TControlLink link(this);
    RunUserChange([this, toggled, &link] {
        SetState(toggled);
        if (link.Alive() && ActiveProperties().ImmediatePost() && IsPostPending() && ValidateEnteredText(true)) {
            CommitValue(false);
        }
    });
}

// A State given while the form loads applies now; an unbound box without one starts unchecked. Nothing fires.
void TuiCustomCheckBox::Loaded() {
    FInLoading = true;
    LockChangeEvents(true);
    try {
        TuiCustomEdit::Loaded();
        if (FStateRemembered) {
            FStateRemembered = false;
            SetState(FRememberedState);
        } else if (!IsDataBound()) {
            SetState(cbsUnchecked);
        }
        FShownState = State();
    } catch (...) {
        LockChangeEvents(false, false);
        FInLoading = false;
        throw;
    }
    LockChangeEvents(false, false);
    FInLoading = false;
}

// A box with its parent's colour shows what its parent paints under it too: a gradient, skinned or themed page
// is no plain colour.
bool TuiCustomCheckBox::UsesParentThemedBackground() const {
    return (IsNativeBackground() || ParentColor()) && ParentBackground() && !IsInplace() && !Transparent();
}

void TuiCustomCheckBox::Click() {
    if (!IsDestroying() && NotificationLockCount() == 0 && !FInLoading &&
        !ComponentState().Contains(rtl::TComponentState::csLoading)) {
        TuiCustomEdit::Click();
    }
}

void TuiCustomCheckBox::PropertiesChanged(TuiCustomEditProperties* properties) {
    TuiCustomCheckBoxProperties& active = ActiveProperties();
    if (active.IsCaptionAssigned()) {
        active.ClearCaptionAssigned();
        SetCaption(active.Caption());
    }
    const TuiCheckBoxState state = State();
    if (state != FShownState) {
        FShownState = state;
        if (!IsChangeEventsLocked()) {
            Click();
            DoChange();
        }
    }
    TuiCustomEdit::PropertiesChanged(properties);
}

void TuiCustomCheckBox::ApplyEditValue(const rtl::Variant& value, bool validated) {
    // The change and click handlers may free the box.
    const vcl::TControlLink link(this);
    TuiCustomEdit::ApplyEditValue(value, validated);
    if (!link.Alive()) {
        return;
    }
    const TuiCheckBoxState state = State();
    if (state != FShownState) {
        FShownState = state;
        Click();
        if (!link.Alive()) {
            return;
        }
        DoChange();
        if (!link.Alive()) {
            return;
        }
    }
    if (FTogglingByPointer) {
        UpdateAtPoint(FLaidOut.Point, FLaidOut.Button, false, FLaidOut.Shift);
    } else {
        UpdateContainerHotState(false);
    }
}

rtl::Variant TuiCustomCheckBox::GetClearValue() const {
    return Properties().ValueUnchecked();
}

void TuiCustomCheckBox::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomEdit::InitViewData(viewData);
    if (auto* check = dynamic_cast<TuiCustomCheckBoxViewData*>(&viewData)) {
        check->Caption = Caption();
        check->SpacePressed = FSpacePressed;
    }
}

void TuiCustomCheckBox::DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiCustomEdit::DoEditKeyDown(key, shift);
    if (key == VK_SPACE && (HotState() == chsNormal || HotState() == chsHot)) {
        FSpacePressed = true;
        UpdateContainerHotState(false);
        key = 0;
    }
}

// In place a space typed (the one that opened the editor) toggles at once.
void TuiCustomCheckBox::DoEditKeyPress(char16_t& key) {
    TuiCustomEdit::DoEditKeyPress(key);
    if (IsInplace() && key == u' ' && (HotState() == chsNormal || HotState() == chsHot)) {
        Toggle();
        key = 0;
    }
}

void TuiCustomCheckBox::KeyUp(uint16_t& key, vcl::TShiftState shift) {
    // The key's handler may free the box.
    const vcl::TControlLink link(this);
    TuiCustomEdit::KeyUp(key, shift);
    if (!link.Alive()) {
        key = 0;
        return;
    }
    if (key == VK_SPACE && HotState() == chsPressed) {
        FSpacePressed = false;
        UpdateContainerHotState(false);
        Toggle();
    }
}

void TuiCustomCheckBox::DoExit() {
    if (std::exchange(FSpacePressed, false)) {
        UpdateContainerHotState(false);
    }
    TuiCustomEdit::DoExit();
}

void TuiCustomCheckBox::AfterHotTrackHook() {
    const TuiCustomCheckBoxViewInfo* info = CheckViewInfo();
    if (info != nullptr && info->PreviousHotState() == chsPressed && info->HotState == chsHot) {
        // The toggle's handlers may free the box: the flag is given back only to a box that is still there.
        const vcl::TControlLink link(this);
        const bool wasToggling = std::exchange(FTogglingByPointer, true);
        try {
            Toggle();
        } catch (...) {
            if (link.Alive()) {
                FTogglingByPointer = wasToggling;
            }
            throw;
        }
        if (link.Alive()) {
            FTogglingByPointer = wasToggling;
        }
    }
}

void TuiCustomCheckBox::InvalidateRecalculated(vcl::TPoint point, int32_t button, vcl::TShiftState shift) {
    FLaidOut = {point, button, shift};
    TuiCustomEdit::InvalidateRecalculated(point, button, shift);
}

bool TuiCustomCheckBox::PaintsOwnBorder() const {
    return !IsInplace() || TuiCustomEdit::PaintsOwnBorder();
}

vcl::TRect TuiCustomCheckBox::OuterBorderRect() const {
    if (!IsInplace() && IsNativeBackground() && EditStyle(essNormal).TransparentBorder()) {
        return {2, 2, Width() - 2, Height() - 2};
    }
    return TuiCustomEdit::OuterBorderRect();
}

TuiContainerStyleValues TuiCustomCheckBox::GetUnpublishedStyleValues() const {
    TuiContainerStyleValues values = TuiCustomEdit::GetUnpublishedStyleValues();
    values.Include(esvEdges);
    return values;
}

bool TuiCustomCheckBox::HandleDialogChar(char16_t key) {
    if (!vcl::IsAccel(key, Caption()) || !CanFocus()) {
        return false;
    }
    SetFocus();
    if (Focused()) {
        Toggle();
    }
    return true;
}

void TuiCustomCheckBox::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONUP:
        // The release toggles through the hot state; no click of the platform's follows it.
        SetControlState(ControlState() - vcl::TControlState{vcl::csClicked});
        break;
    case WM_CAPTURECHANGED:
        TuiCustomEdit::Dispatch(message);
        // Another window took the mouse from a press on the box: the press ends there and toggles nothing later.
        if (message.LParam != 0 && reinterpret_cast<HWND>(message.LParam) != WindowHandle() && !FSpacePressed &&
            HotState() == chsPressed) {
            UpdateAtPoint(uiInvalidPoint, 0, false, {});
        }
        return;
    case vcl::CM_DIALOGCHAR:
        if (HandleDialogChar(static_cast<char16_t>(message.WParam))) {
            message.Result = 1;
            return;
        }
        break;
    case vcl::CM_TEXTCHANGED:
        TuiCustomEdit::Dispatch(message);
        AdjustSize();
        Invalidate();
        return;
    case vcl::CM_PARENTCOLORCHANGED:
        TuiCustomEdit::Dispatch(message);
        if (IsNativeBackground() && ParentBackground()) {
            Invalidate();
        }
        return;
    default:
        break;
    }
    TuiCustomEdit::Dispatch(message);
}

void InitializeCheckBoxUnit() {
    GetEditPropertiesRegistry().Register(&TuiCheckBoxProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryCheckBoxItem));
    GetFilterEditsController().RegisterHelper(TuiCheckBoxProperties::StaticClass(),
                                              TuiFilterCheckBoxHelper::Instance());
}

void FinalizeCheckBoxUnit() {
    UnregisterFilterEditHelper(TuiCheckBoxProperties::StaticClass(), TuiFilterCheckBoxHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiCheckBoxProperties::StaticClass());
    FreeCheckSignMask();
}

void TuiCustomCheckBox::ActionChange(vcl::TBasicAction* sender, bool checkDefaults) {
    TuiCustomEdit::ActionChange(sender, checkDefaults);
    if (ComponentState().Contains(rtl::TComponentState::csLoading) || (FInLoading && FStateRemembered)) {
        return;
    }
    const auto* action = dynamic_cast<const vcl::TCustomAction*>(sender);
    if (action && (!checkDefaults || !Checked())) {
        SetCheckedQuietly(action->Checked());
    }
}

const rtl::TMetaclass& TuiCustomCheckBox::GetActionLinkClass() const {
    return TuiCheckBoxActionLink::StaticClass();
}

void TuiCustomCheckBox::SetCheckedQuietly(bool value) {
    const TuiCheckBoxState state = value ? cbsChecked : cbsUnchecked;
    if (state == State()) {
        return;
    }
    LockChangeEvents(true);
    try {
        SetEditValue(ActiveProperties().GetValueByState(state));
    } catch (...) {
        LockChangeEvents(false, false);
        throw;
    }
    LockChangeEvents(false, false);
}

// TuiCheckBoxActionLink

TuiCheckBoxActionLink::TuiCheckBoxActionLink(rtl::TObject* client)
    : vcl::TControlActionLink(client), FCheckBox(&dynamic_cast<TuiCustomCheckBox&>(*client)) {}

bool TuiCheckBoxActionLink::IsCheckedLinked() const {
    return vcl::TControlActionLink::IsCheckedLinked() && FCheckBox->State() != cbsGrayed &&
           FCheckBox->Checked() == static_cast<const vcl::TCustomAction*>(Action())->Checked();
}

void TuiCheckBoxActionLink::SetChecked(bool value) {
    if (IsCheckedLinked()) {
        FCheckBox->SetCheckedQuietly(value);
    }
}

} // namespace ui
