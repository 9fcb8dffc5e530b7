// The tab control's input: presses on navigator buttons (arrows repeating on a timer while held), tabs selected or
// pressed by the mouse, hot tracking, the wheel over the tab line, keyboard navigation and accelerators.

#include "rtl/WindowsApi.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/stdctrls/Mnemonics.h"

#include <utility>

namespace ui {

namespace {

// The navigator arrows repeat after a first pause, then faster.
constexpr uint32_t ScrollFirstDelay = 300;
// Presses are matched first against the painter's navigator buttons, then against the displayed
// tabs. The held button lives in FPressedNavigatorButton and a tab held by a button-like painter
// in FPressedVisibleIndex; MouseMove drops either once the cursor leaves it, so only a release
// over the same target acts. FGoDialogShown, set while the go-dialog menu is open, stops hot
// tracking and release handling until ReleaseNavigatorState clears it. Clicks and keys both end in
// SelectVisibleTab, keys reaching it through FindSelectableTab. The two constants are the timer's
// first pause and its later repeat interval.
constexpr uint32_t ScrollRepeatInterval = 150;

// Only the two arrows scroll and repeat; the go-dialog and close buttons act once, on release.
bool IsArrowButton(TuiPCNavigatorButton button) {
    return button == nbTopLeft || button == nbBottomRight;
}

bool IsLeftButtonDown() {
    // With swapped buttons the primary button is VK_RBUTTON; the high bit 0x8000 of GetKeyState
    // means the button is down.
    return (GetKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) != 0;
}

} // namespace

int32_t TuiCustomTabControl::VisibleTabIndexAtPoint(int32_t x, int32_t y) {
    // -1 means no tabs are displayed, so nothing can be hit.
    if (FFirstDisplayedIndex < 0) {
        return -1;
    }
    // A multi-line control shows every visible tab, so all are searched; a single-line one
    // searches only its displayed window.
    const int32_t first = FMultiLine ? 0 : FFirstDisplayedIndex;
    const int32_t last = FMultiLine ? FVisibleTabs->Count() - 1 : FLastDisplayedIndex;
    for (int32_t i = first; i <= last; ++i) {
        // The rectangle test is the cheap bound and the painter decides the tab's exact shape; the
        // first match in index order wins.
        if (FVisibleTabs->Tab(i).GetVisibleRect().Contains({x, y}) && FPainter->IsPointInTab(i, x, y)) {
            return i;
        }
    }
    return -1;
}

int32_t TuiCustomTabControl::TabIndexAtPoint(int32_t x, int32_t y) {
    const int32_t visibleIndex = VisibleTabIndexAtPoint(x, y);
    return visibleIndex == -1 ? -1 : FVisibleTabs->TabIndex(visibleIndex);
}

bool TuiCustomTabControl::IsButtonLikePainter() const {
    return FPainter->ClassType().ShiftsDownTabContent();
}

// Mouse.

void TuiCustomTabControl::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // Read and cleared at once, so the flag covers only this press: the one that closed the
    // go-dialog menu over its button must not reopen it.
    const bool goDialogJustClosed = std::exchange(FGoDialogJustClosed, false);
    // The inherited handler can run user code that destroys the control; the link tells whether it
    // is still alive.
    const vcl::TControlLink link(this);
    TuiControl::MouseDown(button, shift, x, y);
    const bool designing = ComponentState().Contains(rtl::TComponentState::csDesigning);
    // At design time presses go on even with hidden tabs or other buttons.
    if (!link.Alive() || (!designing && (FHideTabs || button != vcl::mbLeft))) {
        return;
    }
    UpdateHotTrack();
    TuiPCNavigatorButton navigatorButton;
    // A button the painter reports but FNavigatorButtons does not hold falls through to the tab
    // test.
    if (FPainter->GetNavigatorButtonAt(x, y, navigatorButton) && FNavigatorButtons.Contains(navigatorButton)) {
        if (FNavigatorButtonStates[navigatorButton] != nbsDisabled &&
            !(navigatorButton == nbGoDialog && goDialogJustClosed)) {
            PressNavigatorButton(navigatorButton);
        }
        // A shown button takes the press even when disabled, so no tab under it is hit.
        return;
    }
    const int32_t visibleIndex = VisibleTabIndexAtPoint(x, y);
    // Kept even when -1 or unselectable, so MouseUp calls DrawTabHook2 only for a press and
    // release on one tab.
    FMouseDownVisibleIndex = visibleIndex;
    if (visibleIndex == -1 || !(designing || CanSelectTab(FVisibleTabs->TabIndex(visibleIndex)))) {
        return;
    }
    // Button-like painters select on release, as a button does; the others select on press.
    if (IsButtonLikePainter()) {
        ChangePressedTab(visibleIndex);
    } else {
        SelectVisibleTab(visibleIndex, shift.Contains(vcl::ssCtrl), true);
    }
}

void TuiCustomTabControl::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    TuiControl::MouseMove(shift, x, y);
    if (!link.Alive()) {
        return;
    }
    // Moving off the held button, or onto another, releases it and stops the repeat, so a later
    // release there does nothing.
    if (FPressedNavigatorButton) {
        TuiPCNavigatorButton navigatorButton;
        if (!FPainter->GetNavigatorButtonAt(x, y, navigatorButton) || navigatorButton != *FPressedNavigatorButton) {
            StopScrollTimer();
            ReleaseNavigatorButton();
        }
    }
    // Leaving the pressed tab drops the press; coming back does not restore it.
    if (FPressedVisibleIndex != -1 && VisibleTabIndexAtPoint(x, y) != FPressedVisibleIndex) {
        ChangePressedTab(-1);
    }
    UpdateHotTrackAt({x, y}, shift.Contains(vcl::ssLeft));
}

void TuiCustomTabControl::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    TuiControl::MouseUp(button, shift, x, y);
    // While the menu is open, releases are left to the menu's own handling.
    if (!link.Alive() || button != vcl::mbLeft || FHideTabs || FGoDialogShown) {
        return;
    }
    StopScrollTimer();
    TuiPCNavigatorButton navigatorButton;
    if (FPainter->GetNavigatorButtonAt(x, y, navigatorButton) && FNavigatorButtons.Contains(navigatorButton)) {
        // A press on one button released on another only releases.
        const bool wasPressed = FPressedNavigatorButton == navigatorButton;
        if (FNavigatorButtonStates[navigatorButton] == nbsDisabled) {
            return;
        }
        // The menu opens on release of a press on the go-dialog button, never at design time;
        // returning here leaves the button pressed while the menu shows.
        if (wasPressed && navigatorButton == nbGoDialog &&
            !ComponentState().Contains(rtl::TComponentState::csDesigning)) {
            FGoDialogShown = true;
            ShowGoDialog();
            return;
        }
        ReleaseNavigatorButton();
        UpdateHotTrack();
        // The close button closes only if OnCanClose does not refuse.
        if (wasPressed && navigatorButton == nbClose && CanCloseTab()) {
            CloseActiveTab();
        }
        return;
    }
    ReleaseNavigatorButton();
    const int32_t visibleIndex = VisibleTabIndexAtPoint(x, y);
    if (IsButtonLikePainter() && visibleIndex != -1 && visibleIndex == FPressedVisibleIndex) {
        ChangePressedTab(-1);
        SelectVisibleTab(visibleIndex, shift.Contains(vcl::ssCtrl), true);
        // Selection fires OnChanging and OnChange, which can destroy the control.
        if (!link.Alive()) {
            return;
        }
    }
    UpdateHotTrack();
    // The count check keeps a tab list shortened by the selection's events from being indexed past
    // its end.
    if (visibleIndex != -1 && visibleIndex == FMouseDownVisibleIndex && visibleIndex < FVisibleTabs->Count()) {
        DrawTabHook2(FVisibleTabs->Tab(visibleIndex), shift);
    }
}

void TuiCustomTabControl::MouseLeave(vcl::TControl* control) {
    TuiControl::MouseLeave(control);
    // While the menu is open the hot state is left as it is.
    if (!FGoDialogShown) {
        UpdateHotTrackAt({-1, -1}, false);
    }
}

void TuiCustomTabControl::PressNavigatorButton(TuiPCNavigatorButton button) {
    FPressedNavigatorButton = button;
    SetNavigatorButtonState(button, nbsPressed);
    if (!IsArrowButton(button)) {
        return;
    }
    ScrollTabs(button);
    // If the scroll released the button, no repeat is started.
    if (FPressedNavigatorButton != button) {
        return;
    }
    // Made on the first arrow press and kept; disabled before its handler is set.
    if (!FScrollTimer) {
        FScrollTimer = std::make_unique<TuiTimer>(nullptr);
        FScrollTimer->SetEnabled(false);
        FScrollTimer->SetOnTimer([this](rtl::TObject*) { ScrollTimerTick(); });
    }
    // Each press restarts with the longer first pause; the first tick switches to the shorter
    // interval.
    FScrollTimer->SetInterval(ScrollFirstDelay);
    FScrollTimer->SetEnabled(true);
}

void TuiCustomTabControl::ScrollTimerTick() {
    // Ends ticks that arrive after the button was released.
    if (!FPressedNavigatorButton || !IsArrowButton(*FPressedNavigatorButton)) {
        StopScrollTimer();
        return;
    }
    FScrollTimer->SetInterval(ScrollRepeatInterval);
    ScrollTabs(*FPressedNavigatorButton);
    // A scroll that released the button ends the repeat.
    if (!FPressedNavigatorButton) {
        StopScrollTimer();
    }
}

void TuiCustomTabControl::StopScrollTimer() {
    if (FScrollTimer) {
        FScrollTimer->SetEnabled(false);
    }
}

void TuiCustomTabControl::ReleaseNavigatorButton() {
    if (!FPressedNavigatorButton) {
        return;
    }
    const TuiPCNavigatorButton button = *FPressedNavigatorButton;
    FPressedNavigatorButton.reset();
    // Only a pressed state returns to normal; any other state set meanwhile, such as nbsDisabled,
    // is kept.
    if (FNavigatorButtonStates[button] == nbsPressed) {
        SetNavigatorButtonState(button, nbsNormal);
    }
}

void TuiCustomTabControl::ReleaseNavigatorState() {
    // Cleared first because UpdateHotTrackAt does nothing while the flag is set.
    FGoDialogShown = false;
    StopScrollTimer();
    ReleaseNavigatorButton();
    UpdateHotTrack();
}

void TuiCustomTabControl::SelectVisibleTab(int32_t visibleIndex, bool ctrl, bool byMouse) {
    TuiTab& tab = FVisibleTabs->Tab(visibleIndex);
    // A Ctrl-click with MultiSelect, in a style that allows it, toggles the tab's selection
    // instead of changing TabIndex; on the active tab it clears TabIndex.
    if (FMultiSelect && FPainter->ClassType().AllowsMultiSelect() && ctrl) {
        if (tab.IsActiveTab()) {
            SetTabIndex(-1);
        } else {
            tab.SetSelected(!tab.Selected());
        }
        return;
    }
    // SetTabIndex fires events that can destroy the control.
    const vcl::TControlLink link(this);
    SetTabIndex(tab.Index());
    // A change refused (a control on the old page kept the focus) leaves the focus where it was kept.
    if (link.Alive() && byMouse && TabIndex() == tab.Index() && FocusOnClick() && CanFocus() && !Focused()) {
        SetFocus();
    }
}

// Hot tracking.

void TuiCustomTabControl::UpdateHotTrack() {
    if (!HandleAllocated()) {
        return;
    }
    // Reads the cursor and button state now, for callers that have no mouse message.
    UpdateHotTrackAt(ScreenToClient(vcl::Mouse().CursorPos()), IsLeftButtonDown());
}

void TuiCustomTabControl::UpdateHotTrackAt(vcl::TPoint point, bool leftButtonDown) {
    if (IsLoadingOrDestroying() || ComponentState().Contains(rtl::TComponentState::csDesigning) || !HandleAllocated() ||
        FGoDialogShown) {
        return;
    }
    std::optional<TuiPCNavigatorButton> hotButton;
    int32_t hotTab = -1;
    // The point (-1, -1) that MouseLeave passes falls outside, so every button and tab turns cold.
    const bool inside = point.X >= 0 && point.Y >= 0 && point.X < Width() && point.Y < Height();
    // Painters that always hot track do so even with HotTrack off.
    if ((FHotTrack || FPainter->AlwaysHotTracks()) && Enabled() && inside) {
        TuiPCNavigatorButton button;
        if (FPainter->GetNavigatorButtonAt(point.X, point.Y, button) && FNavigatorButtons.Contains(button)) {
            const TuiPCNavigatorButtonState state = FNavigatorButtonStates[button];
            // With the left button held no button turns hot, and a pressed or disabled one keeps
            // its state.
            if (!leftButtonDown && state != nbsPressed && state != nbsDisabled) {
                hotButton = button;
            }
        } else if (!(leftButtonDown && IsButtonLikePainter())) {
            const int32_t visibleIndex = VisibleTabIndexAtPoint(point.X, point.Y);
            if (visibleIndex != -1 && FVisibleTabs->Tab(visibleIndex).IsEnabled()) {
                hotTab = visibleIndex;
            }
        }
    }
    if (FHotNavigatorButton != hotButton) {
        // Only a button still in nbsHot returns to normal.
        if (FHotNavigatorButton && FNavigatorButtonStates[*FHotNavigatorButton] == nbsHot) {
            SetNavigatorButtonState(*FHotNavigatorButton, nbsNormal);
        }
        FHotNavigatorButton = hotButton;
        if (hotButton) {
            SetNavigatorButtonState(*hotButton, nbsHot);
        }
    }
    ChangeHotTab(hotTab);
}

// Wheel.

bool TuiCustomTabControl::DoMouseWheelDown(vcl::TShiftState shift, vcl::TPoint mousePos) {
    // The inherited handler gets the wheel first; the tabs scroll only if it did not take it.
    return TuiControl::DoMouseWheelDown(shift, mousePos) || ScrollByWheel(mousePos, true);
}

bool TuiCustomTabControl::DoMouseWheelUp(vcl::TShiftState shift, vcl::TPoint mousePos) {
    return TuiControl::DoMouseWheelUp(shift, mousePos) || ScrollByWheel(mousePos, false);
}

// Over the tab line of a single-line control, within the first displayed tab's extent across the line.
bool TuiCustomTabControl::ScrollByWheel(vcl::TPoint mousePos, bool towardEnd) {
    if (FMultiLine || FFirstDisplayedIndex < 0 || FHideTabs) {
        return false;
    }
    const vcl::TPoint point = ScreenToClient(mousePos);
    // The first displayed tab gives the line's band across; with tabs on top and that tab from Y 0
    // to 20, a wheel at Y 25 is not taken.
    const vcl::TRect tab = FVisibleTabs->Tab(FFirstDisplayedIndex).GetNormalRect();
    const bool acrossLine =
        IsHorizontalLine() ? point.Y >= tab.Top && point.Y < tab.Bottom : point.X >= tab.Left && point.X < tab.Right;
    if (!acrossLine) {
        return false;
    }
    const TuiPCNavigatorButton towardEndButton = ButtonTowardEnd();
    // Down goes with ButtonTowardEnd, which takes a line filled backward into account; up takes
    // the other arrow.
    ScrollTabs(towardEnd ? towardEndButton : (towardEndButton == nbTopLeft ? nbBottomRight : nbTopLeft));
    return true;
}

// Keyboard.

void TuiCustomTabControl::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiControl::KeyDown(key, shift);
    // A key the inherited handler cleared is not navigated; a key handled here is cleared.
    if (key != 0 && HandleKeyNavigation(key, shift)) {
        key = 0;
    }
}

int32_t TuiCustomTabControl::FindSelectableTab(int32_t start, int32_t step, bool wrap) const {
    const int32_t count = FVisibleTabs->Count();
    int32_t index = start;
    // At most count steps, so a list with no selectable tab ends. With count 4, start 2, step 1:
    // wrapping tries 3, 0, 1, 2; without it, 3, then 4 gives -1.
    for (int32_t round = 0; round < count; ++round) {
        index += step;
        if (wrap) {
            index = (index + count) % count;
        } else if (index < 0 || index >= count) {
            return -1;
        }
        if (CanSelectTab(FVisibleTabs->TabIndex(index))) {
            return index;
        }
    }
    return -1;
}

bool TuiCustomTabControl::HandleKeyNavigation(uint16_t key, vcl::TShiftState shift) {
    const int32_t count = FVisibleTabs->Count();
    if (FHideTabs || count == 0 || shift.Contains(vcl::ssAlt)) {
        return false;
    }
    // Keys move from the focused tab (button-like painters), else from the selected one.
    const int32_t current = FFocusedVisibleIndex != -1 ? FFocusedVisibleIndex : FSelectedVisibleIndex;
    // A line filled backward reverses the arrows, so Left and Up still move toward the line's
    // start on screen.
    const int32_t arrowStep = IsLineFilledBackward() ? -1 : 1;
    int32_t target = -1;
    switch (key) {
    case VK_TAB: {
        if (!shift.Contains(vcl::ssCtrl)) {
            return false;
        }
        const int32_t step = shift.Contains(vcl::ssShift) ? -1 : 1;
        // With no current tab the start lies just outside the list, so the first step lands on 0
        // or count - 1. Ctrl+Tab wraps and selects at once, even for button-like painters.
        target = FindSelectableTab(current != -1 ? current : (step > 0 ? -1 : count), step, true);
        if (target != -1) {
            SelectVisibleTab(target, false, false);
        }
        return true;
    }
    case VK_RETURN:
    case VK_SPACE:
        // Enter and Space select the focused tab; with none they are not handled.
        if (FFocusedVisibleIndex == -1) {
            return false;
        }
        SelectVisibleTab(FFocusedVisibleIndex, false, false);
        return true;
    case VK_HOME:
        // Home, End and the arrows do not wrap.
        target = FindSelectableTab(-1, 1, false);
        break;
    case VK_END:
        target = FindSelectableTab(count, -1, false);
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        const int32_t step = key == VK_LEFT || key == VK_UP ? -arrowStep : arrowStep;
        target = FindSelectableTab(current != -1 ? current : (step > 0 ? -1 : count), step, false);
        break;
    }
    default:
        return false;
    }
    // The key counts as handled even when no tab was found.
    if (target == -1) {
        return true;
    }
    // Button-like painters move only the focus; Enter or Space then selects.
    if (IsButtonLikePainter()) {
        ChangeFocusedTab(target);
    } else {
        SelectVisibleTab(target, false, false);
    }
    return true;
}

bool TuiCustomTabControl::HandleAccelerator(char16_t key) {
    if (!CanTakeAccelerators()) {
        return false;
    }
    // Searches all tabs by tab index; CanSelectTab skips hidden and disabled ones, and the first
    // match wins.
    for (int32_t i = 0; i < FTabs->Count(); ++i) {
        if (vcl::IsAccel(key, FTabs->Tab(i).Caption()) && CanSelectTab(i)) {
            SetTabIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace ui
