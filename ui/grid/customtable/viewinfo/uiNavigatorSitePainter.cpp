/*
 * Paints a navigator site: fills its bounds with the view info's background colour, then has the
 * view info paint the navigator buttons on the same canvas.
 */
#include "ui/grid/customtable/viewinfo/uiNavigatorSitePainter.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"

namespace ui {

void TuiNavigatorSitePainter::MainPaint() {
    const vcl::TRect bounds = FViewInfo.Bounds();
    // Empty bounds, as a hidden site gives, paint nothing.
    if (!bounds.IsEmpty()) {
        Paint(bounds);
    }
}

void TuiNavigatorSitePainter::Paint(const vcl::TRect& bounds) {
    DrawBackground(bounds);
    DrawNavigator();
}

void TuiNavigatorSitePainter::DrawBackground(const vcl::TRect& bounds) {
    FCanvas.FillRectColor(bounds, FViewInfo.BackgroundColor());
}

void TuiNavigatorSitePainter::DrawNavigator() {
    FViewInfo.PaintNavigator(FCanvas);
}

} // namespace ui
