#pragma once
// TuiGridIndicatorPainter: paints the indicator: the view's background colour, or its background bitmap tiled, over
// the band, then its items in order (beside the header, beside each row, beside the footer), each through the painter
// its kind names.

#include "ui/grid/cells/uiGridCellPainter.h"

#include <memory>

namespace ui {

class TuiCustomGridIndicatorItemViewInfo;
class TuiGridIndicatorViewInfo;

class TuiGridIndicatorPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridIndicatorViewInfo& IndicatorViewInfo() const;
    // Laid out: the items paint also where the clip region leaves none of the band, for their handlers.
    bool CanPaint() const override;
    void Paint() override;
    void DrawContent() override;
    void DrawItems();

private:
    // An item laid out in bounds, unless they are empty.
    void DrawItem(std::unique_ptr<TuiCustomGridIndicatorItemViewInfo> item, const vcl::TRect& bounds);
};

} // namespace ui
