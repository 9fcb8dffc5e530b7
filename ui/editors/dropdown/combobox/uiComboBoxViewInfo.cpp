/*
 * Draws a fixed-list combo box's edit field as an item through a handler, which is installed as
 * the view info's owner-draw callback.
 */
#include "ui/editors/dropdown/combobox/uiComboBoxViewInfo.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/combobox/uiComboBoxProperties.h"

namespace ui {

TuiCustomComboBoxViewInfo::TuiCustomComboBoxViewInfo() {
    // The callback casts its sender back, so it must only be called for this view info.
    OnOwnerDraw = [](TuiCustomTextEditViewInfo& sender, TuiCanvas& canvas, vcl::TRect& rect) {
        static_cast<TuiCustomComboBoxViewInfo&>(sender).DrawText(canvas, rect);
    };
}

void TuiCustomComboBoxViewInfo::DrawText(TuiCanvas& canvas, vcl::TRect& rect) {
    vcl::TOwnerDrawState state{vcl::odComboBoxEdit};
    // A focused field draws as a selected, focused item; an unfocused one only as the combo box
    // edit.
    if (Focused) {
        state.Include(vcl::odSelected);
        state.Include(vcl::odFocused);
    }
    if (Font != nullptr) {
        canvas.SetFont(*Font);
    }
    // The colours are set before the handler runs, so a handler that only draws text gets the
    // field's or the selection bar's colours.
    canvas.SetBrushColor(SelectionBarVisible ? vcl::clHighlight : BackgroundColor);
    canvas.Font().SetColor(SelectionBarVisible ? vcl::clHighlightText : TextColor);
    if (auto* editor = dynamic_cast<TuiCustomComboBox*>(Edit)) {
        editor->DoDrawItem(canvas, ItemIndex, rect, state);
    } else if (const auto* properties = dynamic_cast<const TuiCustomComboBoxProperties*>(Properties);
               properties != nullptr && properties->OnDrawItem()) {
        // Without an editor, the handler gets nullptr as its control.
        properties->OnDrawItem()(nullptr, canvas, ItemIndex, rect, state);
    }
}

} // namespace ui
