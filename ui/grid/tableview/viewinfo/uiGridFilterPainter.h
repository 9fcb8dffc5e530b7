#pragma once
// TuiGridFilterPainter: paints the filter bar: its background (the view's OnCustomDrawPartBackground first, else the
// look's filter box background), the filter's text, underlined while it is hot or its recently used filters show,
// then each shown button through the painter its kind names.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiGridFilterViewInfo;

class TuiGridFilterPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridFilterViewInfo& FilterViewInfo() const;
    void Paint() override;
    void DrawBackground() override;
    void DrawText() override;
    void DrawButtons();
};

} // namespace ui
