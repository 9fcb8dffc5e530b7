/*
 * Builds mouse and keyboard input by posting the messages Windows would, after moving the pointer
 * and rewriting the thread's keyboard state to match. Mouse functions find their target window
 * through MouseTargetOf and post through PostMouseUnhandled; key functions post through
 * PostKeyUnhandled to the focused window. The plain variants handle the queue after each message,
 * while the AtOnce and Post variants queue several messages so one round handles them together. A
 * listener installed at start-up resets the pointer and keys before each test.
 */
#include "tests/support/ui/SyntheticInput.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "vcl/controls/WinControl.h"
#include "vcl/controls/WindowProcedure.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ui_test {

namespace {

// The window a control's mouse messages go to, and the point in that window's client coordinates. While a window
// of the thread holds the capture, Windows gives it every mouse message, in its own coordinates.
struct TMouseTarget {
    HWND Window = nullptr;
    vcl::TPoint Point;
};

TMouseTarget MouseTargetOf(vcl::TControl& control, vcl::TPoint point) {
    // The capture wins over the control: the point goes through screen coordinates into the
    // capturing window's client coordinates.
    if (HWND capture = GetCapture()) {
        const vcl::TPoint screen = control.ClientToScreen(point);
        POINT inCapture{screen.X, screen.Y};
        ScreenToClient(capture, &inCapture);
        return {capture, {inCapture.x, inCapture.y}};
    }
    if (auto* windowed = dynamic_cast<vcl::TWinControl*>(&control)) {
        return {windowed->Handle(), point};
    }
    // A control without a window of its own gets its messages through its parent: a point (5, 5)
    // in a control at Left 10, Top 20 becomes (15, 25) in the parent.
    return {control.Parent()->Handle(), {point.X + control.Left(), point.Y + control.Top()}};
}

// The keyboard state of the shift keys and mouse buttons, as the messages being posted describe them.
void SetShiftKeys(vcl::TShiftState shift) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const struct {
        int VirtualKey;
        vcl::TShiftStateFlag Flag;
    } keys[] = {{VK_SHIFT, vcl::ssShift},  {VK_CONTROL, vcl::ssCtrl},  {VK_MENU, vcl::ssAlt},
                {VK_LBUTTON, vcl::ssLeft}, {VK_RBUTTON, vcl::ssRight}, {VK_MBUTTON, vcl::ssMiddle}};
    for (const auto& key : keys) {
        // Only the six listed keys change; 0x80 marks a key down, and every other key keeps the
        // state just read back.
        state[key.VirtualKey] = shift.Contains(key.Flag) ? 0x80 : 0;
    }
    SetKeyboardState(state);
}

// Alt has no MK_ flag, so it shows only in the keyboard state.
WPARAM MouseKeys(vcl::TShiftState shift) {
    WPARAM keys = 0;
    keys |= shift.Contains(vcl::ssShift) ? MK_SHIFT : 0;
    keys |= shift.Contains(vcl::ssCtrl) ? MK_CONTROL : 0;
    keys |= shift.Contains(vcl::ssLeft) ? MK_LBUTTON : 0;
    keys |= shift.Contains(vcl::ssRight) ? MK_RBUTTON : 0;
    keys |= shift.Contains(vcl::ssMiddle) ? MK_MBUTTON : 0;
    return keys;
}

vcl::TShiftStateFlag ButtonFlag(vcl::TMouseButton button) {
    return button == vcl::mbLeft ? vcl::ssLeft : button == vcl::mbRight ? vcl::ssRight : vcl::ssMiddle;
}

void PostMouseUnhandled(vcl::TControl& control, UINT msg, vcl::TPoint point, vcl::TShiftState shift) {
    const TMouseTarget target = MouseTargetOf(control, point);
    const vcl::TPoint screen = control.ClientToScreen(point);
    // The pointer goes to the control's own point in screen terms, also when the message goes to a
    // capturing window.
    SetCursorPos(screen.X, screen.Y);
    SetShiftKeys(shift);
    PostMessageW(target.Window, msg, MouseKeys(shift), vcl::PointToLParam(target.Point));
}

void PostMouse(vcl::TControl& control, UINT msg, vcl::TPoint point, vcl::TShiftState shift) {
    PostMouseUnhandled(control, msg, point, shift);
    ProcessPendingMessages();
}

UINT ButtonMessage(vcl::TMouseButton button, bool down, bool doubleClick) {
    const UINT downs[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    const UINT ups[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    const UINT doubles[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    // The arrays are indexed by the button's value; a double click replaces only the press, and a
    // release is always an up message.
    return down ? (doubleClick ? doubles : downs)[button] : ups[button];
}

// The lParam of a key message: repeat count 1, the scan code, Alt (context code) and the transition flags.
LPARAM KeyData(uint16_t virtualKey, bool down, bool alt) {
    // Bits from 16 carry the scan code; a release sets bits 30 and 31 (was down, going up), so a
    // plain release is 1 | scan << 16 | 0xC0000000.
    LPARAM data = 1 | (static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16);
    if (alt) {
        data |= 1 << 29;
    }
    if (!down) {
        data |= static_cast<LPARAM>(3) << 30;
    }
    return data;
}

void PostKeyUnhandled(uint16_t virtualKey, vcl::TShiftState shift, bool down) {
    SetShiftKeys(shift);
    BYTE state[256] = {};
    GetKeyboardState(state);
    // The key itself is marked after the shift keys, so reading its state agrees with the message
    // about it.
    state[virtualKey] = down ? 0x80 : 0;
    SetKeyboardState(state);
    const bool alt = shift.Contains(vcl::ssAlt);
    // With Alt held the key comes as a system key, as Windows reports keys pressed with Alt.
    const UINT msg = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    PostMessageW(GetFocus(), msg, virtualKey, KeyData(virtualKey, down, alt));
}

void PostKey(uint16_t virtualKey, vcl::TShiftState shift, bool down) {
    PostKeyUnhandled(virtualKey, shift, down);
    ProcessPendingMessages();
}

// The input as no test left it: the pointer in the screen's bottom-right corner, away from where test forms show (a
// form shown under the pointer would see it, and its controls turn hot), and no key or mouse button down.
void ResetInput() {
    // SM_CXSCREEN and SM_CYSCREEN measure the primary monitor, so the pointer goes to its last
    // pixel.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    BYTE state[256] = {};
    GetKeyboardState(state);
    for (BYTE& key : state) {
        key &= static_cast<BYTE>(~0x80); // the toggles (Caps Lock, Num Lock) stay as they are
    }
    SetKeyboardState(state);
}

class TInputReset final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetInput(); }
};

} // namespace

void MouseMove(vcl::TControl& control, vcl::TPoint point, vcl::TShiftState shift) {
    PostMouse(control, WM_MOUSEMOVE, point, shift);
}

void MouseDown(vcl::TControl& control, vcl::TMouseButton button, vcl::TPoint point, vcl::TShiftState shift) {
    // The pressed button counts as down in the message's key flags and in the keyboard state.
    PostMouse(control, ButtonMessage(button, true, false), point, shift + vcl::TShiftState{ButtonFlag(button)});
}

void MouseUp(vcl::TControl& control, vcl::TMouseButton button, vcl::TPoint point, vcl::TShiftState shift) {
    // The released button is already up when its message is handled.
    PostMouse(control, ButtonMessage(button, false, false), point, shift - vcl::TShiftState{ButtonFlag(button)});
}

void Click(vcl::TControl& control, vcl::TPoint point) {
    MouseDown(control, vcl::mbLeft, point);
    MouseUp(control, vcl::mbLeft, point);
}

void ClickAtOnce(vcl::TControl& control, vcl::TPoint point) {
    // Neither message is handled until both are queued.
    PostMouseUnhandled(control, ButtonMessage(vcl::mbLeft, true, false), point, {vcl::ssLeft});
    PostMouseUnhandled(control, ButtonMessage(vcl::mbLeft, false, false), point, {});
    ProcessPendingMessages();
}

void DragAtOnce(vcl::TControl& control, vcl::TPoint from, vcl::TPoint to) {
    PostMouseUnhandled(control, ButtonMessage(vcl::mbLeft, true, false), from, {vcl::ssLeft});
    PostMouseUnhandled(control, WM_MOUSEMOVE, to, {vcl::ssLeft});
    PostMouseUnhandled(control, ButtonMessage(vcl::mbLeft, false, false), to, {});
    ProcessPendingMessages();
}

void PressAndFlick(vcl::TControl& control, vcl::TPoint from, vcl::TPoint to) {
    PostMouseUnhandled(control, ButtonMessage(vcl::mbLeft, true, false), from, {vcl::ssLeft});
    // The pointer stays at the press until the press is handled: a drag detection measures from where it is.
    const TMouseTarget target = MouseTargetOf(control, to);
    PostMessageW(target.Window, WM_MOUSEMOVE, MouseKeys({vcl::ssLeft}), vcl::PointToLParam(target.Point));
    ProcessPendingMessages();
}

void DoubleClick(vcl::TControl& control, vcl::TPoint point, vcl::TMouseButton button) {
    MouseDown(control, button, point);
    MouseUp(control, button, point);
    // Windows gives down, up, double click, up for a double click; the double-click message stands
    // in for the second press.
    PostMouse(control, ButtonMessage(button, true, true), point, {ButtonFlag(button)});
    MouseUp(control, button, point);
}

void DoubleClick(vcl::TControl& control, vcl::TPoint point) {
    DoubleClick(control, point, vcl::mbLeft);
}

void DoubleClickOnScreen(vcl::TPoint screen, vcl::TMouseButton button) {
    // A window no control owns fails the test, since there is no control to aim the press at.
    vcl::TWinControl* first = vcl::FindControl(WindowFromPoint({screen.X, screen.Y}));
    if (first == nullptr) {
        ADD_FAILURE() << "no control's window under the double click";
        return;
    }
    const HWND firstWindow = first->Handle();
    MouseDown(*first, button, first->ScreenToClient(screen));
    // The press may have taken the first window away: the release goes to the window under the pointer then.
    if (vcl::TWinControl* released =
            vcl::FindControl(IsWindow(firstWindow) ? firstWindow : WindowFromPoint({screen.X, screen.Y}))) {
        MouseUp(*released, button, released->ScreenToClient(screen));
    }
    const HWND secondWindow = WindowFromPoint({screen.X, screen.Y});
    vcl::TWinControl* second = vcl::FindControl(secondWindow);
    if (second == nullptr) {
        ADD_FAILURE() << "no control's window under the second press";
        return;
    }
    const vcl::TPoint point = second->ScreenToClient(screen);
    // Only a second press into the first press's window is posted as a double click.
    if (secondWindow == firstWindow) {
        PostMouse(*second, ButtonMessage(button, true, true), point, {ButtonFlag(button)});
    } else {
        MouseDown(*second, button, point);
    }
    MouseUp(*second, button, point);
}

void MouseWheel(vcl::TControl& control, int delta, vcl::TPoint point, vcl::TShiftState shift) {
    const vcl::TPoint screen = control.ClientToScreen(point);
    SetCursorPos(screen.X, screen.Y);
    SetShiftKeys(shift);
    // The delta sits in the high word as a signed 16-bit value, so -120 becomes 0xFF88; the lParam
    // holds screen coordinates, not client ones.
    const WPARAM wParam = MAKEWPARAM(MouseKeys(shift), static_cast<WORD>(static_cast<int16_t>(delta)));
    PostMessageW(GetFocus(), WM_MOUSEWHEEL, wParam, vcl::PointToLParam(screen));
    ProcessPendingMessages();
}

void KeyDown(uint16_t virtualKey, vcl::TShiftState shift) {
    PostKey(virtualKey, shift, true);
}

void KeyUp(uint16_t virtualKey, vcl::TShiftState shift) {
    PostKey(virtualKey, shift, false);
    // KeyDown leaves the shift keys down in the keyboard state; KeyUp clears them so the next
    // input starts with none held.
    SetShiftKeys({});
}

void PostKeyDown(uint16_t virtualKey, vcl::TShiftState shift) {
    PostKeyUnhandled(virtualKey, shift, true);
}

void PostKeyUp(uint16_t virtualKey, vcl::TShiftState shift) {
    PostKeyUnhandled(virtualKey, shift, false);
}

void PressKey(uint16_t virtualKey, vcl::TShiftState shift) {
    KeyDown(virtualKey, shift);
    KeyUp(virtualKey, shift);
}

void TypeText(const char16_t* text) {
    for (; *text; ++text) {
        // Only WM_CHAR is posted, with repeat count 1 in lParam: no key down or up, so key
        // handlers never see these characters.
        PostMessageW(GetFocus(), WM_CHAR, *text, 1);
    }
    ProcessPendingMessages();
}

void PutTextOnClipboard(const std::u16string& text) {
    // ASSERT_TRUE returns from this function when the clipboard cannot be opened, leaving it as it
    // was.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Room for the terminator too: u"ab" takes 3 × 2 = 6 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* chars = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = u'\0';
    GlobalUnlock(memory);
    // After SetClipboardData the clipboard owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

void InstallInputResetBeforeEachTest() {
    testing::UnitTest::GetInstance()->listeners().Append(new TInputReset);
}

} // namespace ui_test
