#pragma once
// TuiGridColumnContainerPainter: paints a band of column headers clipped to the band: either its items first, each
// painted whole, and the band's content in what they leave, or the band's content first and the items over it, as
// ItemsFirst says; the clip region comes back afterwards, also when painting raises.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiCustomLookAndFeelPainter;
class TuiGridColumnContainerViewInfo;

class TuiGridColumnContainerPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridColumnContainerViewInfo& ContainerViewInfo() const;
    const TuiCustomLookAndFeelPainter& LookAndFeelPainter() const;
    void Paint() override;
    // The band's own content: its colour, or its bitmap tiled, here.
    void DrawContent() override;
    virtual bool ItemsFirst() const { return false; }
    void DrawItems();
    // The items' bounds leave the clip region.
    void ExcludeItems();
};

} // namespace ui
