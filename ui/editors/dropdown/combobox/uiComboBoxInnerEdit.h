#pragma once
// TuiCustomComboBoxInnerEdit: the inner edit of a combo box. A click on the text is no click of the combo box (which
// reports a click when its item changes): the release of the left button forgets the press first.

#include "ui/editors/dropdown/edit/uiDropDownInnerEdit.h"

namespace ui {

class TuiCustomComboBoxInnerEdit : public TuiCustomDropDownInnerEdit {
public:
    using TuiCustomDropDownInnerEdit::TuiCustomDropDownInnerEdit;

    void WndProc(vcl::TMessage& message) override;
};

} // namespace ui
