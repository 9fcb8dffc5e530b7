#pragma once
// TuiCustomGridPartPainter: paints a part of a table view (a band at its top or bottom; the filter bar is one): its
// background, which the view's OnCustomDrawPartBackground may paint instead, then what the part shows over it. A part
// has no borders of its own.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiCustomGridPartViewInfo;

class TuiCustomGridPartPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiCustomGridPartViewInfo& PartViewInfo() const;
    void Paint() override;
    // What the part shows over its background: its text.
    virtual void DrawPartContent();
};

} // namespace ui
