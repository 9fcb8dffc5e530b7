/*
 * Sets the params' font if one is given and the text colour, draws the text over what is painted,
 * then restores the canvas state.
 */
#include "ui/grid/tableview/viewinfo/uiGridBandText.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"

namespace ui {

void DrawGridBandText(TuiCanvas& canvas, rtl::UnicodeStringView text, const vcl::TRect& bounds, uint16_t flags,
                      const TuiDrawParams& params) {
    canvas.PushState();
    if (params.Font) {
        canvas.SetFont(*params.Font);
    }
    canvas.Font().SetColor(params.TextColor);
    // A clear brush keeps the text from filling its bounds with the brush colour.
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(text, bounds, flags);
    canvas.Brush().SetStyle(vcl::bsSolid);
    canvas.PopState();
}

} // namespace ui
