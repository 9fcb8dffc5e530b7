/*
 * Keeps one child button per item of the active properties and keeps the buttons in step with
 * those items. The descendant's CreateButton makes each button, and InitializeButton routes its
 * key, mouse and drag events into the group. SynchronizeButtons matches the buttons' count,
 * enabled state, cursor, colour and bounds to the items. It runs after Loaded, CreateWnd, property
 * and container-style changes and enabled or cursor messages, but the last four only while
 * CanSynchronize allows. Item rectangles come from a view info calculated on the shared screen
 * canvas, and the arrow-key neighbours follow the items' column-first order.
 */
#include "ui/editors/choice/uiButtonGroup.h"

#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/editors/choice/uiButtonGroupViewData.h"
#include "ui/editors/framework/control/uiEditControlRoutines.h"
#include "vcl/system/Messages.h"
#include "vcl/system/Win32.h"

#include <algorithm>

namespace ui {

TuiCustomButtonGroup::TuiCustomButtonGroup(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomGroupBox(owner, propertiesClass) {
    SetAutoSize(false);
    SetTabStop(true);
}

TuiCustomButtonGroup::~TuiCustomButtonGroup() {
    // With the flag set, Notification leaves FButtons alone while the buttons are freed here, last
    // first.
    FFreeingButtons = true;
    while (!FButtons.empty()) {
        FreeButton(ButtonCount() - 1);
    }
}

// Nothing is synchronized while the group loads, reads or is destroyed; Loaded synchronizes once
// afterwards.
bool TuiCustomButtonGroup::CanSynchronize() const {
    const auto state = ComponentState();
    return !state.Contains(rtl::TComponentState::csLoading) && !state.Contains(rtl::TComponentState::csReading) &&
           !state.Contains(rtl::TComponentState::csDestroying);
}

// Returns an empty list without a shared screen canvas or when the view info is not a button-group
// one, so callers pair rectangles with buttons only up to the shorter count.
std::vector<vcl::TRect> TuiCustomButtonGroup::CalculateItemBounds() {
    TuiScreenCanvas* canvas = GetSharedScreenCanvas();
    if (canvas == nullptr) {
        return {};
    }
    const std::unique_ptr<TuiCustomEditViewInfo> viewInfo = CalculateViewInfoAt(*canvas, {-1, -1});
    const auto* group = dynamic_cast<const TuiButtonGroupViewInfo*>(viewInfo.get());
    return group != nullptr ? group->ItemBounds : std::vector<vcl::TRect>{};
}

int32_t TuiCustomButtonGroup::FocusedButtonIndex() const {
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        if (FButtons[static_cast<size_t>(i)]->Focused()) {
            return i;
        }
    }
    return -1;
}

// The group's key, mouse and drag handlers hear of the buttons' as of its own, at the group's coordinates.
void TuiCustomButtonGroup::InitializeButton(vcl::TWinControl& button) {
    button.SetParentShowHint(false);
    button.SetParent(this);
    // Key-down goes through the group's DoEditKeyDown so the arrow keys can move the focus between
    // buttons.
    button.SetOnKeyDown([this](rtl::TObject*, uint16_t& key, vcl::TShiftState shift) { DoEditKeyDown(key, shift); });
    button.SetOnKeyPress([this](rtl::TObject*, char16_t& key) {
        if (OnKeyPress()) {
            OnKeyPress()(this, key);
        }
    });
    button.SetOnKeyUp([this](rtl::TObject*, uint16_t& key, vcl::TShiftState shift) {
        if (OnKeyUp()) {
            OnKeyUp()(this, key, shift);
        }
    });
    // Turns button-local coordinates into the group's by adding the button's position; a point (5,
    // 3) on a button at (10, 20) reaches the group's handlers as (15, 23).
    const auto inGroup = [&button](int32_t x, int32_t y) { return vcl::TPoint{x + button.Left(), y + button.Top()}; };
    button.SetOnMouseDown(
        [this, inGroup](rtl::TObject*, vcl::TMouseButton pressed, vcl::TShiftState shift, int32_t x, int32_t y) {
            if (OnMouseDown()) {
                const vcl::TPoint point = inGroup(x, y);
                OnMouseDown()(this, pressed, shift, point.X, point.Y);
            }
        });
    button.SetOnMouseMove([this, inGroup](rtl::TObject*, vcl::TShiftState shift, int32_t x, int32_t y) {
        if (OnMouseMove()) {
            const vcl::TPoint point = inGroup(x, y);
            OnMouseMove()(this, shift, point.X, point.Y);
        }
    });
    button.SetOnMouseUp(
        [this, inGroup](rtl::TObject*, vcl::TMouseButton released, vcl::TShiftState shift, int32_t x, int32_t y) {
            if (OnMouseUp()) {
                const vcl::TPoint point = inGroup(x, y);
                OnMouseUp()(this, released, shift, point.X, point.Y);
            }
        });
    // Drag over and drop call the group's own DragOver and DragDrop rather than only its event
    // handlers.
    button.SetOnDragOver([this, inGroup](rtl::TObject*, rtl::TObject* source, int32_t x, int32_t y,
                                         vcl::TDragState state, bool& accept) {
        const vcl::TPoint point = inGroup(x, y);
        DragOver(source, point.X, point.Y, state, accept);
    });
    button.SetOnDragDrop([this, inGroup](rtl::TObject*, rtl::TObject* source, int32_t x, int32_t y) {
        const vcl::TPoint point = inGroup(x, y);
        DragDrop(source, point.X, point.Y);
    });
}

void TuiCustomButtonGroup::AppendButton() {
    vcl::TWinControl* button = CreateButton();
    // The button is listed before InitializeButton, so FButtons already holds it while it is
    // parented and wired.
    FButtons.push_back(button);
    InitializeButton(*button);
}

void TuiCustomButtonGroup::FreeButton(int32_t index) {
    vcl::TWinControl* button = FButtons.at(static_cast<size_t>(index));
    // The button leaves FButtons before it is deleted, so a remove notice raised by the deletion
    // finds nothing left to erase.
    FButtons.erase(FButtons.begin() + index);
    delete button;
}

// A notice names one item only while its change runs; an item added or deleted under a lock, or a notice naming a
// button the group does not have, is caught up by matching the counts.
void TuiCustomButtonGroup::SetButtonCount(int32_t count) {
    const TuiButtonGroupItems& items = ActiveProperties().Items();
    if (items.IsItemNotificationInProgress()) {
        // Items going from 3 to 4 while the group has 3 buttons appends exactly one button at the
        // end.
        if (items.ChangedItemOperation() == bgioAdd && ButtonCount() + 1 == items.Count()) {
            AppendButton();
            return;
        }
        const int32_t index = items.ChangedItemIndex();
        // Deleting item 1 while there are 4 buttons and 3 items frees button 1 itself, so the
        // later buttons keep their own state.
        if (items.ChangedItemOperation() == bgioDelete && index >= 0 && index < ButtonCount() &&
            ButtonCount() == items.Count() + 1) {
            FreeButton(index);
            return;
        }
        // A changed item alters no count, so the buttons stay as they are.
        if (items.ChangedItemOperation() == bgioChange) {
            return;
        }
    }
    if (count == ButtonCount()) {
        return;
    }
    // Alignment stays off while buttons are trimmed from the end or appended; the catch turns it
    // back on before rethrowing so a failing CreateButton does not leave it off.
    DisableAlign();
    try {
        while (ButtonCount() > count) {
            FreeButton(ButtonCount() - 1);
        }
        while (ButtonCount() < count) {
            AppendButton();
        }
    } catch (...) {
        EnableAlign();
        throw;
    }
    EnableAlign();
}

void TuiCustomButtonGroup::SynchronizeButtons() {
    TuiCustomButtonGroupProperties& properties = ActiveProperties();
    SetButtonCount(properties.Items().Count());
    // The counts can still differ, for example after a change notice returned early, so only
    // paired buttons and items are touched.
    const int32_t count = std::min(ButtonCount(), properties.Items().Count());
    for (int32_t i = 0; i < count; ++i) {
        vcl::TWinControl& button = Buttons(i);
        button.SetEnabled(Enabled() && properties.Items().GetItem(i)->Enabled());
        button.SetCursor(Cursor());
    }
    UpdateButtonsColor();
    UpdateButtonsBounds();
    // Colour, bounds and hot state come after the count so that newly appended buttons get them
    // too.
    UpdateContainerHotState(false);
}

void TuiCustomButtonGroup::UpdateButtonsColor() {
    const vcl::TColor color = ActiveEditStyle().Color();
    for (vcl::TWinControl* button : FButtons) {
        button->SetColor(color);
    }
}

void TuiCustomButtonGroup::UpdateButtonsBounds() {
    const std::vector<vcl::TRect> bounds = CalculateItemBounds();
    // Buttons beyond the calculated rectangles keep their old bounds.
    const size_t count = std::min(bounds.size(), FButtons.size());
    for (size_t i = 0; i < count; ++i) {
        const vcl::TRect& rect = bounds[i];
        FButtons[i]->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    }
}

void TuiCustomButtonGroup::PropertiesChanged(TuiCustomEditProperties* properties) {
    TuiCustomGroupBox::PropertiesChanged(properties);
    // Items, columns and WordWrap change the room the items need.
    if (CanAutoSizeEditor()) {
        // Sizing comes before synchronizing so the buttons get the rectangles for the new size.
        AdjustSize();
    }
    if (CanSynchronize()) {
        SynchronizeButtons();
    }
}

void TuiCustomButtonGroup::Loaded() {
    TuiCustomGroupBox::Loaded();
    SynchronizeButtons();
}

void TuiCustomButtonGroup::CreateWnd() {
    TuiCustomGroupBox::CreateWnd();
    SynchronizeButtons();
}

void TuiCustomButtonGroup::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomGroupBox::InitViewData(viewData);
    // The group has the focus while one of its buttons has it.
    viewData.Focused = viewData.Focused || FocusedButtonIndex() >= 0;
    auto* group = dynamic_cast<TuiButtonGroupViewData*>(&viewData);
    TuiScreenCanvas* canvas = GetSharedScreenCanvas();
    if (group != nullptr && canvas != nullptr) {
        // The client margins are measured on the shared screen canvas; without one the view data
        // keeps whatever margins it had.
        group->StandaloneClientMargins = ClientMargins(*canvas);
    }
}

void TuiCustomButtonGroup::Resize() {
    TuiCustomGroupBox::Resize();
    if (CanSynchronize()) {
        UpdateButtonsBounds();
    }
}

void TuiCustomButtonGroup::ContainerStyleChanged() {
    TuiCustomGroupBox::ContainerStyleChanged();
    if (CanSynchronize()) {
        SynchronizeButtons();
    }
}

void TuiCustomButtonGroup::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiCustomGroupBox::Notification(component, operation);
    if (operation == rtl::TOperation::opRemove && !FFreeingButtons) {
        // A button removed by other code is dropped from FButtons, removing every entry that
        // points to it.
        std::erase(FButtons, component);
    }
}

void TuiCustomButtonGroup::Dispatch(vcl::TMessage& message) {
    TuiCustomGroupBox::Dispatch(message);
    // The base class handles the message first; changes to the group's Enabled or Cursor then pass
    // on to every button.
    if ((message.Msg == vcl::CM_ENABLEDCHANGED || message.Msg == vcl::CM_CURSORCHANGED) && CanSynchronize()) {
        SynchronizeButtons();
    }
}

void TuiCustomButtonGroup::ReplayClick(vcl::TShiftState shift, vcl::TPoint point) {
    const std::vector<vcl::TRect> items = CalculateItemBounds();
    const size_t count = std::min(items.size(), FButtons.size());
    for (size_t i = 0; i < count; ++i) {
        if (items[i].Contains(point)) {
            vcl::TWinControl& button = *FButtons[i];
            // The first item whose rectangle holds the point gets the click at its button's
            // centre, for example (40, 10) on an 80 by 20 button.
            ReplayMouseClick(button, shift, {button.Width() / 2, button.Height() / 2});
            return;
        }
    }
}

// Items run column first, so an index is column * rows + row. With 3 rows and 7 items, item 4 is
// column 1, row 1; Right gives -1 because 7 is not below 7. Item 6 sits alone in column 2, so Down
// gives -1 and Left gives 3.
int32_t TuiCustomButtonGroup::NeighbourOf(int32_t focused, uint16_t key) {
    const TuiCustomButtonGroupProperties& properties = ActiveProperties();
    const int32_t count = std::min(ButtonCount(), properties.Items().Count());
    const int32_t rows = properties.GetRowCount();
    const int32_t column = focused / rows;
    const int32_t row = focused % rows;
    const int32_t inColumn = std::min(rows, count - column * rows);
    switch (key) {
    case VK_LEFT:
        return column > 0 ? focused - rows : -1;
    case VK_UP:
        return row > 0 ? focused - 1 : -1;
    case VK_RIGHT:
        return focused + rows < count ? focused + rows : -1;
    case VK_DOWN:
        return row < inColumn - 1 ? focused + 1 : -1;
    default:
        return -1;
    }
}

void TuiCustomButtonGroup::DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    const int32_t focused = FocusedButtonIndex();
    // Without a focused button the base handler is not called either.
    if (focused < 0) {
        return;
    }
    const int32_t target = NeighbourOf(focused, key);
    if (target >= 0 && Buttons(target).Enabled()) {
        Buttons(target).SetFocus();
        // The key is cleared only when the focus moved, so the base handler sees no arrow; a
        // disabled target leaves the key untouched.
        key = 0;
    }
    TuiCustomGroupBox::DoEditKeyDown(key, shift);
}

} // namespace ui
