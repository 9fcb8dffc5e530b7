/*
 * Takes csClicked out of the control state on each left-button release, before the drop-down inner
 * edit handles that message.
 */
#include "ui/editors/dropdown/combobox/uiComboBoxInnerEdit.h"

#include "rtl/WindowsApi.h"

namespace ui {

void TuiCustomComboBoxInnerEdit::WndProc(vcl::TMessage& message) {
    if (message.Msg == WM_LBUTTONUP) {
        SetControlState(ControlState() - vcl::TControlState{vcl::csClicked});
    }
    TuiCustomDropDownInnerEdit::WndProc(message);
}

} // namespace ui
