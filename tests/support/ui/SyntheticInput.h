#pragma once
// Mouse and keyboard input for tests, made of the messages Windows would post, with the pointer and the keyboard
// state (SetCursorPos, SetKeyboardState) kept in line so that code reading them sees the same input. Every call
// posts its messages and then handles them, as the application's message loop does (keys pass through the
// application's key handling and TranslateMessage); mouse messages go to the window holding the capture when one
// does. Moving the pointer makes Windows post a WM_MOUSEMOVE of its own as well, so a handler may see a move twice.

#include "vcl/controls/Control.h"

#include <cstdint>
#include <string>

namespace ui_test {

// Where a click on rect lands.
inline vcl::TPoint CentreOf(const vcl::TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

// Moves the pointer to point (client coordinates of control).
void MouseMove(vcl::TControl& control, vcl::TPoint point, vcl::TShiftState shift = {});
void MouseDown(vcl::TControl& control, vcl::TMouseButton button, vcl::TPoint point, vcl::TShiftState shift = {});
void MouseUp(vcl::TControl& control, vcl::TMouseButton button, vcl::TPoint point, vcl::TShiftState shift = {});
// A press and release of the left button at point.
void Click(vcl::TControl& control, vcl::TPoint point);
// A press and release of the left button at point handled in one round of messages: posted messages come before timer
// messages, so nothing timed (a held button's repeat) fires between them, however slow the machine. Both go to the
// window under the point (or holding the capture before the press).
void ClickAtOnce(vcl::TControl& control, vcl::TPoint point);
// A press of the left button at from, a move to to and the release there, handled in one round as ClickAtOnce is.
void DragAtOnce(vcl::TControl& control, vcl::TPoint from, vcl::TPoint to);
// A press of the left button at from and a move to to handled in one round, the button left down: whatever waits for
// the pointer after the press (a drag detection) sees the move to to first, as after a quick flick.
void PressAndFlick(vcl::TControl& control, vcl::TPoint from, vcl::TPoint to);
// Two clicks of the button, the second one a double click.
void DoubleClick(vcl::TControl& control, vcl::TPoint point, vcl::TMouseButton button);
void DoubleClick(vcl::TControl& control, vcl::TPoint point);
// A double click of button at screen as Windows hands it out: each press goes to the window under the pointer at its
// time, the second as a double click only when that is the window of the first (which may have moved or scrolled what
// was under the pointer away), as a press of its own otherwise.
void DoubleClickOnScreen(vcl::TPoint screen, vcl::TMouseButton button);
// Turns the wheel by delta (WHEEL_DELTA per notch) with the pointer over point; the focused window gets it.
void MouseWheel(vcl::TControl& control, int delta, vcl::TPoint point, vcl::TShiftState shift = {});

// A key pressed and released (with Shift, Ctrl or Alt held as shift says) in the window that has the focus.
void PressKey(uint16_t virtualKey, vcl::TShiftState shift = {});
void KeyDown(uint16_t virtualKey, vcl::TShiftState shift = {});
void KeyUp(uint16_t virtualKey, vcl::TShiftState shift = {});
// KeyDown and KeyUp left in the queue: the next call that handles messages handles them in the order posted, so a
// modal loop one of them starts (the window menu's) finds the keys posted after it waiting.
void PostKeyDown(uint16_t virtualKey, vcl::TShiftState shift = {});
void PostKeyUp(uint16_t virtualKey, vcl::TShiftState shift = {});
// Characters typed into the window that has the focus.
void TypeText(const char16_t* text);
// The clipboard holding text, as another program leaves it.
void PutTextOnClipboard(const std::u16string& text);

// Before every test, puts the pointer where no test form shows and releases every key and mouse button, so that no
// test sees the input another left; the UI test support does it at start-up.
void InstallInputResetBeforeEachTest();

} // namespace ui_test
