#include "ui/editors/framework/control/uiEditControlRoutines.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/routines/uiInputRoutines.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "vcl/controls/pointer/Mouse.h"

namespace ui {

intptr_t SendMouseMessage(vcl::TWinControl& control, uint32_t message, vcl::TShiftState shift, vcl::TPoint point) {
    const LPARAM at = MAKELPARAM(static_cast<uint16_t>(point.X), static_cast<uint16_t>(point.Y));
    return SendMessageW(control.Handle(), message, ShiftToMkFlags(shift), at);
}

intptr_t SendKeyMessage(vcl::TWinControl& control, uint32_t message, uintptr_t wParam) {
    return SendMessageW(control.Handle(), message, wParam, 0);
}

intptr_t SendKeyDown(vcl::TWinControl& control, uint16_t key) {
    return SendKeyMessage(control, WM_KEYDOWN, key);
}

intptr_t SendChar(vcl::TWinControl& control, char16_t ch) {
    return SendKeyMessage(control, WM_CHAR, ch);
}

void ReplayMouseClick(vcl::TWinControl& control, vcl::TShiftState shift, vcl::TPoint point) {
    if (!shift.Contains(vcl::ssLeft)) {
        SendMouseMessage(control, WM_LBUTTONUP, {}, point);
        return;
    }
    SendMouseMessage(control, WM_MOUSEMOVE, {}, point);
    SendMouseMessage(control, WM_LBUTTONDOWN, shift * vcl::TShiftState{vcl::ssLeft, vcl::ssShift, vcl::ssCtrl}, point);
    // The button may be up again before the control showed (a host that opens its editor on the release): the
    // control holding the capture of that press gets the release too, which ends the capture and completes the
    // click for a control that acts on it (a check box toggles).
    const auto capturesReleasedPress = [&control] {
        return control.HandleAllocated() && GetCapture() == control.WindowHandle() &&
               (GetKeyState(VK_LBUTTON) & 0x8000) == 0;
    };
    if (capturesReleasedPress()) {
        SendMouseMessage(control, WM_LBUTTONUP, {}, point);
        if (capturesReleasedPress()) {
            vcl::Mouse().SetCapture(nullptr);
        }
    }
}

TuiLookAndFeelKind LookAndFeelKindOfButtonStyle(TuiEditButtonStyle style) {
    switch (style) {
    case btsFlat:
    case btsSimple:
    case btsHotFlat:
        return lfFlat;
    case btsUltraFlat:
        return lfUltraFlat;
    case btsOffice11:
        return lfOffice11;
    default:
        return lfStandard;
    }
}

TuiLookAndFeelKind GetButtonsLookAndFeelKind(TuiCustomEdit& editor) {
    if (editor.IsInplace()) {
        return editor.Style().LookAndFeel().Kind();
    }
    const TuiEditButtons& buttons = editor.GetEffectiveProperties().Buttons();
    if (buttons.Count() == 0) {
        return lfStandard;
    }
    return LookAndFeelKindOfButtonStyle(editor.ActiveEditStyle().ButtonStyle());
}

} // namespace ui
