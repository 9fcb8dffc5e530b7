/*
 * Paints a data cell inside its content bounds: the background picture only when the cell has one,
 * then the editor view info's picture of the value.
 */
#include "ui/grid/customtable/viewinfo/uiGridTableDataCellPainter.h"

#include "ui/core/graphics/uiCanvasClip.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/grid/customtable/viewinfo/uiGridTableCellViewInfo.h"

namespace ui {

TuiGridTableDataCellPainter::TuiGridTableDataCellPainter(TuiCanvas& canvas, TuiGridTableDataCellViewInfo& cell)
    : TuiCustomGridCellPainter(canvas, cell), FCell(cell) {}

void TuiGridTableDataCellPainter::Paint() {
    // The clip object spans the base Paint, so what it draws stays inside the content bounds.
    const TuiCanvasClip clip(Canvas(), FCell.GetContentBounds());
    TuiCustomGridCellPainter::Paint();
}

void TuiGridTableDataCellPainter::DrawContent() {
    if (FCell.HasBackgroundBitmap()) {
        DrawBackground();
    }
    // The editor view info draws the value with its own colours and font.
    FCell.EditViewInfo().Paint(Canvas());
}

} // namespace ui
