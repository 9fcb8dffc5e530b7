#pragma once
// TuiGridColumnHeaderPainter: paints one column header, in the header band or the group-by box. The column's
// OnCustomDrawHeader and then the view's OnCustomDrawColumnHeader may paint it; otherwise the look-and-feel painter
// draws the header cell with its caption in the header's state, each area paints itself, and a header shown pressed
// gets the look's pressed overlay. The header draws its whole frame, so it has no separate borders.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiCustomLookAndFeelPainter;
class TuiGridColumnHeaderViewInfo;

class TuiGridColumnHeaderPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridColumnHeaderViewInfo& HeaderViewInfo() const;
    const TuiCustomLookAndFeelPainter& LookAndFeelPainter() const;
    // Laid out, and its paint bounds (the frame it shares with a neighbour included) meet the clip region.
    bool CanPaint() const override;
    void Paint() override;
    // The header cell, then the areas.
    void DrawContent() override;
    void DrawAreas();
    void DrawPressed();

private:
    // The handlers paint within the paint bounds and leave the canvas as they found it; answers whether one painted
    // the header.
    bool CustomDrawn();
};

} // namespace ui
