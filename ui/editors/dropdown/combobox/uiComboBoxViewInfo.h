#pragma once
// TuiCustomComboBoxViewInfo: the picture of a combo box's value. A fixed-list combo box whose items a handler draws
// shows its edit field as that handler draws the selected item: the combo box's handlers when the picture is an
// editor's, the properties' handler (with no control) for a value painted without one.

#include "ui/editors/text/textedit/uiTextEditViewInfo.h"

#include <cstdint>

namespace ui {

class TuiCustomComboBoxViewInfo : public TuiCustomTextEditViewInfo {
    RTL_DECLARE_CLASS(TuiCustomComboBoxViewInfo, TuiCustomTextEditViewInfo)
public:
    TuiCustomComboBoxViewInfo();

    using TuiCustomTextEditViewInfo::DrawText;
    // Item ItemIndex drawn into rect on the field's colours (the selection bar's when it shows); runs in place of the
    // plain text while OwnerDrawn is set.
    virtual void DrawText(TuiCanvas& canvas, vcl::TRect& rect);

    // The item the field shows owner-drawn; -1 for none.
    int32_t ItemIndex = -1;
};

} // namespace ui
