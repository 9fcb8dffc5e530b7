/*
 * Pushes the clip region, and the canvas state when Kept, then intersects it with the rectangle;
 * Restore pops them in reverse order, from the destructor or when the intersection throws.
 */
#include "ui/core/graphics/uiCanvasClip.h"

#include "ui/core/graphics/uiCanvas.h"

namespace ui {

TuiCanvasClip::TuiCanvasClip(TuiCanvas& canvas, const vcl::TRect& rect, TState state) : FCanvas(canvas), FState(state) {
    FCanvas.PushClipRegion();
    if (FState == TState::Kept) {
        FCanvas.PushState();
    }
    try {
        FCanvas.IntersectClipArea(rect);
    } catch (...) {
        Restore();
        throw;
    }
}

TuiCanvasClip::~TuiCanvasClip() {
    Restore();
}

void TuiCanvasClip::Restore() {
    if (FState == TState::Kept) {
        FCanvas.PopState();
    }
    FCanvas.PopClipRegion();
}

} // namespace ui
