#pragma once
// TuiCustomGridFilterButtonPainter and its kinds: paint one button of the filter bar through the look-and-feel painter
// in the state the table controller keeps for it: the close box, the activate box checked while the filter is on, the
// "Customize..." push button, and the drop-down looking active while the filter is on. The base paints nothing of its
// own.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiCustomGridFilterButtonViewInfo;
class TuiCustomLookAndFeelPainter;

class TuiCustomGridFilterButtonPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiCustomGridFilterButtonViewInfo& ButtonViewInfo() const;
    const TuiCustomLookAndFeelPainter& LookAndFeelPainter() const;
    bool FilterActive() const;
    // The button's face alone: it has no text or borders of its own.
    void Paint() override { DrawContent(); }
    void DrawContent() override {}
};

class TuiGridFilterCloseButtonPainter : public TuiCustomGridFilterButtonPainter {
public:
    using TuiCustomGridFilterButtonPainter::TuiCustomGridFilterButtonPainter;

protected:
    void DrawContent() override;
};

class TuiGridFilterActivateButtonPainter : public TuiCustomGridFilterButtonPainter {
public:
    using TuiCustomGridFilterButtonPainter::TuiCustomGridFilterButtonPainter;

protected:
    void DrawContent() override;
};

class TuiGridFilterCustomizeButtonPainter : public TuiCustomGridFilterButtonPainter {
public:
    using TuiCustomGridFilterButtonPainter::TuiCustomGridFilterButtonPainter;

protected:
    void DrawContent() override;
};

class TuiGridFilterDropDownButtonPainter : public TuiCustomGridFilterButtonPainter {
public:
    using TuiCustomGridFilterButtonPainter::TuiCustomGridFilterButtonPainter;

protected:
    void DrawContent() override;
};

} // namespace ui
