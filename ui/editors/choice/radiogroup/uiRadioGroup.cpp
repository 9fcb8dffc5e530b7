/*
 * Keeps a radio group's buttons in step with its edit value. Each button stands for one item and
 * is owned by the group. The value drives the buttons: ApplyEditValue finds the item index and
 * checks that button silently. A user's check goes SetChecked, then ButtonChecked, which assigns
 * the item's value inside RunUserChange and may post it. While the form loads, the item index
 * lives in FStoredItemIndex and Loaded applies it. The unit functions register and unregister the
 * properties class and its filter helper.
 */
#include "ui/editors/choice/radiogroup/uiRadioGroup.h"

#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/choice/radiogroup/uiFilterRadioGroupHelper.h"
#include "ui/editors/choice/uiButtonGroupViewData.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/control/uiEditControlRoutines.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "vcl/system/Messages.h"

#include <algorithm>

namespace ui {

// TuiCustomRadioGroupButton

TuiCustomRadioGroupButton::TuiCustomRadioGroupButton(rtl::TComponent* owner) : TuiRadioButton(owner) {
    // The button's look follows the group's normal-style look.
    if (TuiCustomRadioGroup* group = Group()) {
        LookAndFeel().SetMaster(&group->EditStyle(essNormal).LookAndFeel());
    }
}

TuiCustomRadioGroup* TuiCustomRadioGroupButton::Group() const {
    return dynamic_cast<TuiCustomRadioGroup*>(Owner());
}

bool TuiCustomRadioGroupButton::ExecuteAction(vcl::TBasicAction* action) {
    // An action the button itself does not handle falls through to the group's data binding.
    if (TuiRadioButton::ExecuteAction(action)) {
        return true;
    }
    const TuiCustomRadioGroup* group = Group();
    return group != nullptr && group->DataBinding().ExecuteAction(action);
}

bool TuiCustomRadioGroupButton::UpdateAction(vcl::TBasicAction* action) {
    if (TuiRadioButton::UpdateAction(action)) {
        return true;
    }
    const TuiCustomRadioGroup* group = Group();
    return group != nullptr && group->DataBinding().UpdateAction(action);
}

bool TuiCustomRadioGroupButton::IsInplace() const {
    const TuiCustomRadioGroup* group = Group();
    return group != nullptr && group->IsInplace();
}

// The group's own checks are silent; any other is the user's choice, which the group turns into its value.
void TuiCustomRadioGroupButton::SetChecked(bool value) {
    // Nothing happens when the state is unchanged. A check arriving while an in-place button takes
    // focus is refused, so entering does not change the value.
    if (value == Checked() || (value && FEnteringInplace)) {
        return;
    }
    // Clicks stay disabled during the base SetChecked, and are re-enabled even on an exception.
    // The group hears of the check through ButtonChecked instead.
    SetClicksDisabled(true);
    try {
        TuiRadioButton::SetChecked(value);
    } catch (...) {
        SetClicksDisabled(false);
        throw;
    }
    SetClicksDisabled(false);
    if (value && !FSilentCheck) {
        if (TuiCustomRadioGroup* group = Group()) {
            group->ButtonChecked(*this);
        }
    }
}

void TuiCustomRadioGroupButton::Dispatch(vcl::TMessage& message) {
    if (message.Msg != vcl::CM_ENTER || !IsInplace()) {
        TuiRadioButton::Dispatch(message);
        return;
    }
    FEnteringInplace = true;
    try {
        TuiRadioButton::Dispatch(message);
    } catch (...) {
        FEnteringInplace = false;
        throw;
    }
    FEnteringInplace = false;
}

void TuiCustomRadioGroupButton::SetCheckedSilently(bool value) {
    // FSilentCheck makes SetChecked skip ButtonChecked. CheckButton uses this so value-driven
    // checks do not feed back into AssignEditValue.
    FSilentCheck = true;
    try {
        SetChecked(value);
    } catch (...) {
        FSilentCheck = false;
        throw;
    }
    FSilentCheck = false;
}

// TuiCustomRadioGroup

TuiCustomRadioGroup::TuiCustomRadioGroup(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomButtonGroup(owner, propertiesClass) {
    vcl::TControlStyle style = ControlStyle();
    // The group accepts no child controls of its own and receives double clicks.
    style.Exclude(vcl::csAcceptsControls);
    style.Include(vcl::csDoubleClicks);
    SetControlStyle(style);
}

bool TuiCustomRadioGroup::IsLoading() const {
    const auto state = ComponentState();
    return state.Contains(rtl::TComponentState::csLoading) || state.Contains(rtl::TComponentState::csReading);
}

void TuiCustomRadioGroup::Activated() {
    TuiCustomButtonGroup::Activated();
    if (ButtonCount() == 0) {
        return;
    }
    // Focus goes to the checked button, or to the first one when none is checked, since max(-1, 0)
    // = 0.
    TuiCustomRadioGroupButton& button = RadioButtons(std::max(ItemIndex(), 0));
    if (button.CanFocus()) {
        button.SetFocus();
    }
}

vcl::TWinControl* TuiCustomRadioGroup::CreateButton() {
    return new TuiCustomRadioGroupButton(this);
}

int32_t TuiCustomRadioGroup::CheckedButtonIndex() const {
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        if (RadioButtons(i).Checked()) {
            return i;
        }
    }
    return -1;
}

int32_t TuiCustomRadioGroup::ItemIndex() {
    // While loading, the stored index is returned. Otherwise the first checked button is returned,
    // or -1 if none is checked.
    return IsLoading() ? FStoredItemIndex : CheckedButtonIndex();
}

void TuiCustomRadioGroup::SetItemIndex(int32_t value) {
    if (IsLoading()) {
        FStoredItemIndex = value;
        return;
    }
    // For example, 7 with 3 buttons clamps to 2, -5 becomes -1, and any value with no buttons
    // gives -1. The item's value is assigned, and ApplyEditValue then checks the button.
    const int32_t index = std::clamp(value, -1, ButtonCount() - 1);
    AssignEditValue(ActiveProperties().GetEditValueOfItem(index));
}

void TuiCustomRadioGroup::SetFocus() {
    const int32_t checked = CheckedButtonIndex();
    if (checked >= 0 && RadioButtons(checked).CanFocus()) {
        RadioButtons(checked).SetFocus();
        return;
    }
    TuiCustomButtonGroup::SetFocus();
}

void TuiCustomRadioGroup::GetTabOrderList(std::vector<vcl::TWinControl*>& list) const {
    TuiCustomButtonGroup::GetTabOrderList(list);
    // The group itself is removed from the tab order, so only its buttons are tabbed to.
    std::erase(list, const_cast<TuiCustomRadioGroup*>(this));
}

rtl::UnicodeString TuiCustomRadioGroup::GetDisplayText() const {
    return const_cast<TuiCustomRadioGroup*>(this)->ActiveProperties().GetDisplayText(GetEditValue());
}

void TuiCustomRadioGroup::CheckButton(int32_t index) {
    // Every other button is unchecked first, silently. An index out of range leaves all buttons
    // unchecked.
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        if (i != index && RadioButtons(i).Checked()) {
            RadioButtons(i).SetCheckedSilently(false);
        }
    }
    if (index < 0 || index >= ButtonCount()) {
        return;
    }
    TuiCustomRadioGroupButton& button = RadioButtons(index);
    button.SetCheckedSilently(true);
    // The focus stays with the checked item while it is inside the group.
    const int32_t focused = FocusedButtonIndex();
    if (focused >= 0 && focused != index && button.CanFocus()) {
        button.SetFocus();
    }
}

void TuiCustomRadioGroup::ApplyEditValue(const rtl::Variant& value, bool validated) {
    TuiCustomButtonGroup::ApplyEditValue(value, validated);
    const int32_t index = ActiveProperties().GetItemIndexOfValue(GetEditValue());
    CheckButton(index);
    // DoChange fires only when the shown item differs, so re-applying the same value stays quiet.
    if (index != FShownIndex) {
        FShownIndex = index;
        DoChange();
    }
    UpdateContainerHotState(false);
}

void TuiCustomRadioGroup::ButtonChecked(TuiCustomRadioGroupButton& button) {
    int32_t index = -1;
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        // The button is found by identity. An unknown button, or a check while loading, only
        // stores the index, which is -1 when the button is unknown.
        index = &Buttons(i) == &button ? i : index;
    }
    if (index < 0 || IsLoading()) {
        FStoredItemIndex = index;
        return;
    }
    RunUserChange([this, index] {
        AssignEditValue(ActiveProperties().GetEditValueOfItem(index));
        Click();
        const bool focused = Focused() || FocusedButtonIndex() >= 0;
        // The value is posted at once only when the group or one of its buttons has focus,
        // ImmediatePost is on, a post is pending and the entered text validates.
        if (focused && ActiveProperties().ImmediatePost() && IsPostPending() && ValidateEnteredText(true)) {
            CommitValue(false);
        }
    });
}

// The buttons show the items' captions and the edit value, also for items that came while the buttons could not.
void TuiCustomRadioGroup::SynchronizeButtons() {
    TuiCustomButtonGroup::SynchronizeButtons();
    TuiCustomRadioGroupProperties& properties = ActiveProperties();
    // Only buttons that have a matching item get a caption.
    const int32_t count = std::min(ButtonCount(), properties.Items().Count());
    for (int32_t i = 0; i < count; ++i) {
        TuiCustomRadioGroupButton& button = RadioButtons(i);
        button.SetCaption(properties.Items().GetItem(i)->Caption());
        button.SetWordWrap(properties.WordWrap());
        button.Invalidate();
    }
    // While loading no button is checked. FShownIndex is set here without DoChange, so the next
    // ApplyEditValue compares against this index.
    if (!IsLoading()) {
        const int32_t index = properties.GetItemIndexOfValue(GetEditValue());
        CheckButton(index);
        FShownIndex = index;
    }
}

// The buttons draw their glyphs in the look a copy of the group draws its items in.
void TuiCustomRadioGroup::UpdateButtonsColor() {
    TuiCustomButtonGroup::UpdateButtonsColor();
    // The buttons take their look kind only when the view data is a TuiButtonGroupViewData.
    // Transparency is copied to the buttons in every case.
    const auto viewData = CreateViewData();
    const auto* groupData = dynamic_cast<const TuiButtonGroupViewData*>(viewData.get());
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        if (groupData != nullptr) {
            RadioButtons(i).LookAndFeel().SetKind(LookAndFeelKindOfButtonStyle(groupData->GetItemButtonStyle()));
        }
        RadioButtons(i).SetTransparent(Transparent());
    }
}

// An item index given while the form loaded applies now; an unbound group starts at its default value.
void TuiCustomRadioGroup::Loaded() {
    TuiCustomButtonGroup::Loaded();
    // Change events stay locked through the default value and the stored index, and are unlocked
    // on both the normal and the exception path.
    LockChangeEvents(true);
    try {
        if (!IsDataBound()) {
            AssignEditValue(ActiveProperties().DefaultValue());
        }
        // The stored index is applied after the default value, so it takes precedence over the
        // default.
        SetItemIndex(FStoredItemIndex);
    } catch (...) {
        LockChangeEvents(false, false);
        throw;
    }
    LockChangeEvents(false, false);
}

void InitializeRadioGroupUnit() {
    // Registers the properties class with its repository caption and attaches the shared filter
    // helper to it.
    GetEditPropertiesRegistry().Register(&TuiRadioGroupProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryRadioGroupItem));
    GetFilterEditsController().RegisterHelper(TuiRadioGroupProperties::StaticClass(),
                                              TuiFilterRadioGroupHelper::Instance());
}

void FinalizeRadioGroupUnit() {
    // Undoes the registration in the reverse order.
    UnregisterFilterEditHelper(TuiRadioGroupProperties::StaticClass(), TuiFilterRadioGroupHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiRadioGroupProperties::StaticClass());
}

} // namespace ui
