#pragma once
// The input method of an edit window: the mode the edit asks for when it gets the focus (no input method, the input
// method closed, opened, or opened in a conversion mode) and the input method, named as the system describes it,
// whose keyboard layout it switches to.

#include "rtl/text/StringTypes.h"
#include "vcl/system/WinTypes.h"

#include <cstdint>

namespace vcl {

// The input-method mode an edit window asks for, in the platform's order.
enum TImeMode : uint8_t {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel
};

// Puts window's input method into mode: imDisable takes its input context away, imDontCare leaves it alone, any
// other mode gives it back the thread's context first, then closes or opens it (with the mode's conversion).
void ApplyImeMode(HWND window, TImeMode mode);
// Makes the keyboard layout of the input method whose description is name the active one; nothing for an empty name
// or one no installed layout has.
void ActivateImeByName(rtl::UnicodeStringView name);

} // namespace vcl
