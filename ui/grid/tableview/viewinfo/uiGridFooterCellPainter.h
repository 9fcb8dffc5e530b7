#pragma once
// TuiGridFooterCellPainter: paints one footer cell: the column's OnCustomDrawFooterCell and then the view's may paint
// it; otherwise the look-and-feel painter draws the footer cell with the summary's text in the cell's style. The cell
// draws its whole frame, so it has no separate borders.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiGridFooterCellViewInfo;

class TuiGridFooterCellPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridFooterCellViewInfo& CellViewInfo() const;
    void Paint() override;
    void DrawContent() override;

private:
    // The handlers paint within the cell's bounds and leave the canvas as they found it; answers whether one painted
    // the cell.
    bool CustomDrawn();
};

} // namespace ui
