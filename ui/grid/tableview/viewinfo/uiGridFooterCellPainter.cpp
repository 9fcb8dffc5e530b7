/*
 * Paints one footer cell. Handlers get the first chance, and the default drawing runs only when
 * none of them reports that it drew the cell. The default drawing asks the cell for its style
 * params and passes the text, alignment, colours and footer background bitmap to the look-and-feel
 * painter.
 */
#include "ui/grid/tableview/viewinfo/uiGridFooterCellPainter.h"

#include "ui/core/graphics/uiCanvasClip.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"

namespace ui {

TuiGridFooterCellViewInfo& TuiGridFooterCellPainter::CellViewInfo() const {
    return static_cast<TuiGridFooterCellViewInfo&>(ViewInfo());
}

void TuiGridFooterCellPainter::Paint() {
    if (!CustomDrawn()) {
        DrawContent();
    }
}

// The column's handler first, the view's when the column's did not draw the cell.
bool TuiGridFooterCellPainter::CustomDrawn() {
    TuiGridFooterCellViewInfo& cell = CellViewInfo();
    TuiGridColumn& column = cell.Column();
    TuiGridTableView& view = cell.TableViewInfo().TableView();
    // Without any handler, no clip is set up and no handler is called.
    if (!column.HasCustomDrawFooterCell() && !view.HasCustomDrawFooterCell()) {
        return false;
    }
    // Clips the handlers to the cell's bounds for the rest of this call.
    const TuiCanvasClip clip(Canvas(), cell.Bounds(), TuiCanvasClip::TState::Kept);
    bool done = false;
    column.DoCustomDrawFooterCell(Canvas(), &cell, done);
    if (!done) {
        // The view's handler runs only while done is still false after the column's handler, and
        // it can then draw the cell itself.
        view.DoCustomDrawFooterCell(Canvas(), &cell, done);
    }
    return done;
}

void TuiGridFooterCellPainter::DrawContent() {
    const TuiGridFooterCellViewInfo& cell = CellViewInfo();
    TuiCustomGridView& view = cell.TableViewInfo().GridView();
    TuiDrawParams params;
    cell.GetCellParams(params);
    // The horizontal alignment comes from the column's footer setting and the vertical one from
    // its header setting; wrapping follows the footer band.
    const TuiTextLayout layout{cell.Column().FooterAlignmentHorz(), cell.Column().HeaderAlignmentVert(),
                               cell.Footer().MultiLineCells(), true};
    view.LookAndFeelPainter()->PaintFooterCell(
        Canvas(), cell.Bounds(), layout, cell.Text(), params.Font, params.TextColor, params.Color,
        BitmapBackgroundHook(view.BackgroundBitmaps().GetBitmap(TuiGridTableBackgroundBitmaps::bbFooter)));
}

} // namespace ui
