/*
 * Paints a footer band clipped to its bounds. DrawFrame fills the part of the band under the
 * separator with the band's colour, lays the footer background and frame over it, and fills the
 * separator strip above; each cell then paints itself through its own view info. DrawFrame is
 * static and works on any band it is given.
 */
#include "ui/grid/tableview/viewinfo/uiGridFooterPainter.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"

#include <algorithm>

namespace ui {

void TuiGridFooterPainter::DrawFrame(TuiCanvas& canvas, const TuiGridFooterViewInfo& footer, const vcl::TRect& band) {
    TuiCustomGridView& view = footer.TableViewInfo().GridView();
    const TuiCustomLookAndFeelPainter& painter = *view.LookAndFeelPainter();
    TuiDrawParams params;
    footer.GetBandParams(params);
    params.Bitmap = view.BackgroundBitmaps().GetBitmap(TuiGridTableBackgroundBitmaps::bbFooter);
    // Example: a band from 100 to 130 with a 2 pixel separator gives 102; a separator taller than
    // the band stops at 130.
    const int32_t separatorBottom = std::min(band.Bottom, band.Top + footer.SeparatorBounds().Height());
    const vcl::TRect framed{band.Left, separatorBottom, band.Right, band.Bottom};
    canvas.FillRectColor(framed, params.Color);
    painter.PaintFooterBackground(canvas, framed, params);
    // With no separator the strip is empty and is not filled.
    if (separatorBottom > band.Top) {
        painter.FillFooterSeparator(canvas, {band.Left, band.Top, band.Right, separatorBottom});
    }
    painter.PaintFooterFrame(canvas, framed);
}

TuiGridFooterViewInfo& TuiGridFooterPainter::FooterViewInfo() const {
    return static_cast<TuiGridFooterViewInfo&>(ViewInfo());
}

void TuiGridFooterPainter::Paint() {
    Canvas().PushClipRegion();
    try {
        Canvas().IntersectClipArea(ViewInfo().Bounds());
        DrawContent();
        DrawCells();
    } catch (...) {
        Canvas().PopClipRegion();
        // The clip region is popped on both paths, so an exception during drawing still restores
        // the canvas clip.
        throw;
    }
    Canvas().PopClipRegion();
}

void TuiGridFooterPainter::DrawContent() {
    DrawFrame(Canvas(), FooterViewInfo(), ViewInfo().Bounds());
}

void TuiGridFooterPainter::DrawCells() {
    const TuiGridFooterViewInfo& footer = FooterViewInfo();
    for (int32_t i = 0; i < footer.CellCount(); ++i) {
        footer.Cells(i).ViewInfo->Paint(Canvas());
    }
}

} // namespace ui
