#pragma once
// TuiGridFilterPainter: paints the filter bar as a part: its background the look's filter box background, then the
// filter's text, underlined while it is hot or its recently used filters show, and each shown button through the
// painter its kind names.

#include "ui/grid/tableview/viewinfo/uiGridPartPainter.h"

namespace ui {

class TuiGridFilterViewInfo;

class TuiGridFilterPainter : public TuiCustomGridPartPainter {
public:
    using TuiCustomGridPartPainter::TuiCustomGridPartPainter;

protected:
    TuiGridFilterViewInfo& FilterViewInfo() const;
    void DrawBackground() override;
    // The text, then the buttons.
    void DrawPartContent() override;
    void DrawText() override;
    void DrawButtons();
};

} // namespace ui
