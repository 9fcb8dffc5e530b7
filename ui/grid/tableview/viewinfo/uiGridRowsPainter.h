#pragma once
// TuiGridRowsPainter: paints the rows area of a table view: the filter row and the new-item row above the records,
// then every laid-out row in position order, each through the painter its view info names. The special rows, which
// stay while the records scroll under them, leave the view's background.

#include "ui/grid/customtable/viewinfo/uiCustomGridRecordsPainter.h"

namespace ui {

class TuiGridRowsViewInfo;

class TuiGridRowsPainter : public TuiCustomGridRecordsPainter {
public:
    using TuiCustomGridRecordsPainter::TuiCustomGridRecordsPainter;

    void Paint() override;

protected:
    TuiGridRowsViewInfo& RowsViewInfo() const;
    void DrawSpecialRows();
};

} // namespace ui
