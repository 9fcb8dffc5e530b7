#pragma once
// TuiCustomDropDownInnerEdit: the inner edit of a drop-down editor. While the editor's popup is open the pointer may
// rest on the text, and no hint is shown over it then.

#include "ui/editors/text/inner/uiInnerTextEdit.h"
#include "vcl/system/Messages.h"

namespace ui {

class TuiCustomDropDownInnerEdit : public TuiCustomInnerTextEdit {
public:
    using TuiCustomInnerTextEdit::TuiCustomInnerTextEdit;

    // A hint request is refused while the popup is shown.
    void Dispatch(vcl::TMessage& message) override;
};

} // namespace ui
