/*
 * Lays a group box out: the editor's base calculation runs first, then the view info's layout is
 * filled from the box's own CalculateLayout.
 */
#include "ui/editors/choice/uiGroupBoxViewData.h"

#include "ui/editors/choice/uiGroupBox.h"

namespace ui {

void TuiGroupBoxViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                    TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                    std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    TuiCustomEditViewData::Calculate(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    auto* box = dynamic_cast<TuiGroupBoxViewInfo*>(&viewInfo);
    if (box == nullptr) {
        return;
    }
    // An in-place view, or one whose editor is not a group box, gets an empty layout rather than
    // keeping an earlier one.
    TuiCustomGroupBox* control = IsInplace() ? nullptr : box->GroupBox();
    box->Layout = control != nullptr ? control->CalculateLayout(canvas) : TuiGroupBoxLayout{};
}

} // namespace ui
