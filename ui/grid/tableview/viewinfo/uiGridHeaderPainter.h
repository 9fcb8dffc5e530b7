#pragma once
// TuiGridHeaderPainter: paints the header band: its column headers first where the look paints them opaque, the
// band's colour or Header bitmap in what they leave; under see-through headers the band first and the headers over
// it.

#include "ui/grid/tableview/viewinfo/uiGridColumnContainerPainter.h"

namespace ui {

class TuiGridHeaderPainter : public TuiGridColumnContainerPainter {
public:
    using TuiGridColumnContainerPainter::TuiGridColumnContainerPainter;

protected:
    bool ItemsFirst() const override;
};

} // namespace ui
