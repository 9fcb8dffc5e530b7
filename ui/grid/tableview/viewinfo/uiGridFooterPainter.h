#pragma once
// TuiGridFooterPainter: paints a footer band, the view's or a row's group footer, clipped to it: the band's colour and
// the look's footer background under the separator strip (when the band has one) and within the footer frame, then
// each cell through its own painter. The table layout names this class for its footers (FooterPainterClass); a view
// puts its own footer painter in there.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiGridFooterViewInfo;

class TuiGridFooterPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

    // A footer's separator and frame over band: also beside the footer in the indicator. A skin's footer image may
    // leave pixels out: they show the footer's colour.
    static void DrawFrame(TuiCanvas& canvas, const TuiGridFooterViewInfo& footer, const vcl::TRect& band);

protected:
    TuiGridFooterViewInfo& FooterViewInfo() const;
    // The frame, then the cells, within the band; the clip region comes back afterwards.
    void Paint() override;
    void DrawContent() override;
    void DrawCells();
};

} // namespace ui
