#pragma once
// TuiGridGroupByBoxPainter: paints the group-by box: the look's group-by box background (the GroupByBox bitmap when
// there is one) with the prompt while nothing is grouped, the headers of the grouped columns (first, where the look's
// headers are opaque), then the elbows that lead from each header down to the next.

#include "ui/grid/tableview/viewinfo/uiGridColumnContainerPainter.h"

namespace ui {

class TuiGridGroupByBoxViewInfo;

class TuiGridGroupByBoxPainter : public TuiGridColumnContainerPainter {
public:
    using TuiGridColumnContainerPainter::TuiGridColumnContainerPainter;

protected:
    TuiGridGroupByBoxViewInfo& BoxViewInfo() const;
    bool ItemsFirst() const override;
    // The band and its items, then the connectors.
    void Paint() override;
    void DrawContent() override;
    void DrawConnectors();
};

} // namespace ui
