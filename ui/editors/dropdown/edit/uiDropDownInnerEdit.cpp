/*
 * Answers a hint-show message with 1 while the popup is open and hands every other message to the
 * base edit.
 */
#include "ui/editors/dropdown/edit/uiDropDownInnerEdit.h"

namespace ui {

void TuiCustomDropDownInnerEdit::Dispatch(vcl::TMessage& message) {
    if (message.Msg == vcl::CM_HINTSHOW && Host().IsPopupShown()) {
        message.Result = 1;
        return;
    }
    TuiCustomInnerTextEdit::Dispatch(message);
}

} // namespace ui
