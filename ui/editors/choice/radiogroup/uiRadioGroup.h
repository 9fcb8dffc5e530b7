#pragma once
// TuiCustomRadioGroup: a button group of radio buttons whose edit value is the value of the checked item. Checking a
// button by click, keyboard or focus is the user's change: the item's value becomes the edit value (posted at once
// with ImmediatePost while the group has the focus) and OnClick fires; an edit value set by the program checks the
// item it selects, or none. The buttons always show the edit value: an item that arrives later (inside an update of
// the properties) is checked once its button exists.

#include "ui/editors/choice/radiogroup/uiRadioGroupProperties.h"
#include "ui/editors/choice/uiButtonGroup.h"
#include "ui/editors/choice/uiRadioButton.h"
#include "ui/editors/framework/repository/uiEditRepository.h"

namespace ui {

class TuiCustomRadioGroup;

// One item's button: its look follows the group's style, and a check that is not the group's own is the user's.
class TuiCustomRadioGroupButton : public TuiRadioButton {
    RTL_DECLARE_CLASS(TuiCustomRadioGroupButton, TuiRadioButton)
public:
    explicit TuiCustomRadioGroupButton(rtl::TComponent* owner);

    // A check while the focus enters it in a host's cell is ignored: there only a click chooses the item.
    void SetChecked(bool value) override;
    // Checks or unchecks without telling the group.
    void SetCheckedSilently(bool value);
    bool IsInplace() const override;
    TuiCustomRadioGroup* Group() const;
    void Dispatch(vcl::TMessage& message) override;
    // The button's own handling first, then the group's data binding's.
    bool ExecuteAction(vcl::TBasicAction* action) override;
    bool UpdateAction(vcl::TBasicAction* action) override;

private:
    bool FSilentCheck = false;
    bool FEnteringInplace = false;
};

class TuiCustomRadioGroup : public TuiCustomButtonGroup {
    RTL_DECLARE_CLASS(TuiCustomRadioGroup, TuiCustomButtonGroup)
public:
    explicit TuiCustomRadioGroup(rtl::TComponent* owner)
        : TuiCustomRadioGroup(owner, TuiCustomRadioGroupProperties::StaticClass()) {}

    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiCustomRadioGroupProperties::StaticClass(); }
    TuiCustomRadioGroupProperties& Properties() const {
        return static_cast<TuiCustomRadioGroupProperties&>(TuiCustomEdit::Properties());
    }
    TuiCustomRadioGroupProperties& ActiveProperties() {
        return static_cast<TuiCustomRadioGroupProperties&>(GetEffectiveProperties());
    }
    TuiCustomRadioGroupButton& RadioButtons(int32_t index) const {
        return static_cast<TuiCustomRadioGroupButton&>(Buttons(index));
    }
    // The checked item (the one given while the form loads); -1 for none.
    int32_t ItemIndex();
    // Clamped to -1 .. the last button; sets the item's edit value.
    void SetItemIndex(int32_t value);
    rtl::UnicodeString GetDisplayText() const override;
    void Loaded() override;
    // The checked item's button takes the focus; the group itself only while no item is checked.
    void SetFocus() override;
    // Tab reaches the items' buttons, never the group itself: the checked item's button, the only one that is a tab
    // stop (a group without a checked item is passed over); the arrows move among all of them.
    void GetTabOrderList(std::vector<vcl::TWinControl*>& list) const override;

    // A button checked by the user.
    void ButtonChecked(TuiCustomRadioGroupButton& button);

protected:
    TuiCustomRadioGroup(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass);

    // In a host's cell the button of the checked item (the first without one) takes the focus, so that the arrow
    // keys move between the items at once.
    void Activated() override;
    vcl::TWinControl* CreateButton() override;
    void SynchronizeButtons() override;
    void UpdateButtonsColor() override;
    void ApplyEditValue(const rtl::Variant& value, bool validated) override;
    rtl::Variant GetClearValue() const override { return Properties().DefaultValue(); }

private:
    int32_t CheckedButtonIndex() const;
    // Checks the button of index (none for -1) without a user's change; only buttons that exist.
    void CheckButton(int32_t index);
    bool IsLoading() const;

    int32_t FStoredItemIndex = -1;
    // The item last shown checked, so that a change of it fires the change notice once.
    int32_t FShownIndex = -1;
};

// The radio group a form places: its properties are TuiRadioGroupProperties.
class TuiRadioGroup : public TuiCustomRadioGroup {
    RTL_DECLARE_CLASS(TuiRadioGroup, TuiCustomRadioGroup)
public:
    explicit TuiRadioGroup(rtl::TComponent* owner)
        : TuiCustomRadioGroup(owner, TuiRadioGroupProperties::StaticClass()) {}

    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiRadioGroupProperties::StaticClass(); }
    TuiRadioGroupProperties& Properties() const {
        return static_cast<TuiRadioGroupProperties&>(TuiCustomEdit::Properties());
    }
};

class TuiEditRepositoryRadioGroupItem : public TuiEditRepositoryItemOf<TuiRadioGroupProperties> {
    RTL_DECLARE_CLASS(TuiEditRepositoryRadioGroupItem, TuiEditRepositoryItemOf<TuiRadioGroupProperties>)
public:
    using TuiEditRepositoryItemOf::TuiEditRepositoryItemOf;
};

// Registers the radio group properties among the properties classes and its filter helper; the finalisation removes
// both.
void InitializeRadioGroupUnit();
void FinalizeRadioGroupUnit();

} // namespace ui
