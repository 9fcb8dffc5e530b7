#pragma once
// TuiCustomButtonGroup: a group box whose client area holds one child button per item of its properties, each over
// its item's rectangle. The buttons follow the items: an added item appends a button, a deleted one frees exactly its
// button, other changes match the count; each button is enabled when the group and its item are. The arrow keys move
// the focus between neighbouring items (Left and Right by a column, Up and Down within one) and stop at a disabled
// one. The kind of button, and what its value means, are the descendant's.

#include "ui/editors/choice/uiButtonGroupProperties.h"
#include "ui/editors/choice/uiGroupBox.h"

#include <vector>

namespace ui {

class TuiCustomButtonGroup : public TuiCustomGroupBox {
    RTL_DECLARE_CLASS(TuiCustomButtonGroup, TuiCustomGroupBox)
public:
    ~TuiCustomButtonGroup() override;

    TuiCustomButtonGroupProperties& Properties() const {
        return static_cast<TuiCustomButtonGroupProperties&>(TuiCustomEdit::Properties());
    }
    TuiCustomButtonGroupProperties& ActiveProperties() {
        return static_cast<TuiCustomButtonGroupProperties&>(GetEffectiveProperties());
    }
    int32_t ButtonCount() const { return static_cast<int32_t>(FButtons.size()); }
    vcl::TWinControl& Buttons(int32_t index) const { return *FButtons.at(static_cast<size_t>(index)); }
    // The items' rectangles for the group's size, font and look.
    std::vector<vcl::TRect> CalculateItemBounds();
    // The index of the button that has the focus; -1 when none has.
    int32_t FocusedButtonIndex() const;
    void Loaded() override;

protected:
    TuiCustomButtonGroup(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass);

    // A new button owned by the group.
    virtual vcl::TWinControl* CreateButton() = 0;
    // Makes the button a child of the group whose keys the group handles.
    virtual void InitializeButton(vcl::TWinControl& button);
    // Adds or frees buttons: exactly the one an item notice names, else until the counts agree.
    virtual void SetButtonCount(int32_t count);
    // The buttons for the items: their count, enabled state, colour, cursor and places.
    virtual void SynchronizeButtons();
    virtual void UpdateButtonsBounds();
    // Every button takes the group's background colour.
    virtual void UpdateButtonsColor();
    bool CanSynchronize() const;

    void PropertiesChanged(TuiCustomEditProperties* properties) override;
    void CreateWnd() override;
    void Resize() override;
    void ContainerStyleChanged() override;
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    void Dispatch(vcl::TMessage& message) override;
    // The click that activated the group in place goes to the button of the item under it, at the item's centre.
    void ReplayClick(vcl::TShiftState shift, vcl::TPoint point) override;
    // The arrow keys between the items' buttons; nothing at all while no button has the focus.
    void DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) override;
    // The items lie under the caption, so the caption stays in the client area.
    bool AllowsNonClientCaption() const override { return false; }
    // Sized to its items when AutoSize is set (off for a new group).
    bool CanAutoSizeEditor() const override { return !IsInplace() && AutoSize(); }
    // The view data measures the items with the group's client margins, and counts the focus of a button as the
    // group's.
    void InitViewData(TuiCustomEditViewData& viewData) override;

private:
    // The item the arrow key leads to from item focused; -1 for none.
    int32_t NeighbourOf(int32_t focused, uint16_t key);
    void AppendButton();
    void FreeButton(int32_t index);

    std::vector<vcl::TWinControl*> FButtons; // owned by the group as their owner component
    bool FFreeingButtons = false;
};

} // namespace ui
