/*
 * Paints a table view data cell as a table data cell of its editor, except for its borders, which
 * are handed to the table painter as grid lines instead of being drawn with the cell.
 */
#include "ui/grid/tableview/viewinfo/uiGridDataCellPainter.h"

#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

// The view info must be a TuiGridDataCellViewInfo; the static_cast does not check it.
TuiGridDataCellPainter::TuiGridDataCellPainter(TuiCanvas& canvas, TuiCustomGridCellViewInfo& viewInfo)
    : TuiGridTableDataCellPainter(canvas, static_cast<TuiGridDataCellViewInfo&>(viewInfo)) {}

TuiGridDataCellViewInfo& TuiGridDataCellPainter::CellViewInfo() const {
    return static_cast<TuiGridDataCellViewInfo&>(ViewInfo());
}

void TuiGridDataCellPainter::DrawBorders() {
    const TuiGridDataCellViewInfo& cell = CellViewInfo();
    // Queues the cell's bounds and border sides with the table's painter rather than drawing them
    // on the canvas now.
    TuiGridTablePainter::Of(cell.Row().TableViewInfo()).AddGridLines(Canvas(), cell.Bounds(), cell.Borders());
}

} // namespace ui
