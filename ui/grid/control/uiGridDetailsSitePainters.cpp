/*
 * Paints a details site as frame, tab strip and client fill, and paints the strip by refreshing
 * its tab control under a clip region narrowed to the strip's bounds.
 */
#include "ui/grid/control/uiGridDetailsSitePainters.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/control/uiGridDetailsSite.h"
#include "ui/grid/control/uiGridDetailsSiteTabs.h"
#include "ui/grid/control/uiGridLevelTabControl.h"

namespace ui {

void TuiGridDetailsSiteTabsPainter::MainPaint() {
    FCanvas.PushClipRegion();
    // The clip region is popped on both the normal and the throwing path, so a failing paint
    // leaves the canvas clipping as it was.
    try {
        FCanvas.IntersectClipArea(FViewInfo.Bounds());
        Paint();
    } catch (...) {
        FCanvas.PopClipRegion();
        throw;
    }
    FCanvas.PopClipRegion();
}

void TuiGridDetailsSiteTabsPainter::Paint() {
    FViewInfo.TabControl().UpdateControlState();
}

void TuiGridDetailsSitePainter::MainPaint() {
    // A zero frame width draws no frame at all.
    if (FViewInfo.GetFrameWidth() != 0) {
        DrawFrame();
    }
    DrawTabs();
    DrawBackground();
}

void TuiGridDetailsSitePainter::DrawBackground() {
    FCanvas.FillRectColor(FViewInfo.GetClientBounds(), FViewInfo.GetBackgroundColor());
}

void TuiGridDetailsSitePainter::DrawFrame() {
    FCanvas.FrameRect(FViewInfo.GetFrameBounds(), FViewInfo.GetFrameColor(), FViewInfo.GetFrameWidth());
}

void TuiGridDetailsSitePainter::DrawTabs() {
    if (TuiCustomGridDetailsSiteTabsViewInfo* tabs = FViewInfo.TabsViewInfo()) {
        tabs->GetPainterClass()(FCanvas, *tabs)->MainPaint();
    }
}

} // namespace ui
