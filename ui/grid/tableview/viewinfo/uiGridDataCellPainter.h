#pragma once
// TuiGridDataCellPainter: paints a data cell of a table view row (or its preview) through the cell's editor view
// info. Its borders are not drawn with the cell: they join the grid lines the table painter draws after the records.

#include "ui/grid/customtable/viewinfo/uiGridTableDataCellPainter.h"

namespace ui {

class TuiGridDataCellViewInfo;

class TuiGridDataCellPainter : public TuiGridTableDataCellPainter {
public:
    TuiGridDataCellPainter(TuiCanvas& canvas, TuiCustomGridCellViewInfo& viewInfo);

protected:
    TuiGridDataCellViewInfo& CellViewInfo() const;
    void DrawBorders() override;
};

} // namespace ui
