/*
 * Decides after each calculation whether the edit field shows an item drawn by a handler. With an
 * editor, Calculate asks the editor's handlers and uses EditorItemIndex. Without one,
 * ApplyDisplayValue looks the value's text up in the properties' items. Both hand the index, or
 * -1, to the view info.
 */
#include "ui/editors/dropdown/combobox/uiComboBoxViewData.h"

#include "rtl/variants/VariantConversions.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/combobox/uiComboBoxViewInfo.h"

namespace ui {

void TuiCustomComboBoxViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                          TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                          std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    TuiCustomDropDownEditViewData::Calculate(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    if (auto* comboViewInfo = dynamic_cast<TuiCustomComboBoxViewInfo*>(&viewInfo)) {
        // Only the list-only editing style, which lsFixedList gives, together with an
        // owner-drawing editor shows an item.
        const bool ownerDrawn = Editor != nullptr && EditingStyle() == tesListOnly && Editor->IsOwnerDrawn();
        SetOwnerDrawnItem(*comboViewInfo, ownerDrawn ? EditorItemIndex : -1);
    }
}

void TuiCustomComboBoxViewData::ApplyDisplayValue(TuiCanvas& canvas, const rtl::Variant& value,
                                                  TuiCustomEditViewInfo& viewInfo) {
    TuiCustomDropDownEditViewData::ApplyDisplayValue(canvas, value, viewInfo);
    auto* comboViewInfo = dynamic_cast<TuiCustomComboBoxViewInfo*>(&viewInfo);
    const auto* properties = dynamic_cast<const TuiCustomComboBoxProperties*>(&Properties());
    // With an editor, Calculate sets the item; this path serves only values painted without an
    // editor.
    if (Editor != nullptr || comboViewInfo == nullptr || properties == nullptr) {
        return;
    }
    const bool ownerDrawn = EditingStyle() == tesListOnly && static_cast<bool>(properties->OnDrawItem());
    // IndexOf gives -1 for text that is not among the items, which leaves the plain text.
    SetOwnerDrawnItem(*comboViewInfo, ownerDrawn ? properties->Items().IndexOf(rtl::VarToStr(value)) : -1);
}

void TuiCustomComboBoxViewData::SetOwnerDrawnItem(TuiCustomComboBoxViewInfo& viewInfo, int32_t index) {
    // OwnerDrawn follows the index: any index other than -1 turns it on.
    viewInfo.OwnerDrawn = index != -1;
    viewInfo.ItemIndex = index;
}

} // namespace ui
