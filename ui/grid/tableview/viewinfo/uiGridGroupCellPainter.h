#pragma once
// The painters of a group row's cells. TuiGridGroupCellPainter paints the group cell: the cell in the group colours
// of its level, the expand button and the caption, all within the cell; its grid lines join the table painter's.
// TuiGridGroupSummaryCellPainter paints a summary cell, then the separator that follows it.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiGridGroupCellViewInfo;
class TuiGridGroupSummaryCellViewInfo;

class TuiGridGroupCellPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridGroupCellViewInfo& GroupCellViewInfo() const;
    // The custom drawing and the content are clipped to the cell.
    void Paint() override;
    void DrawContent() override;
    void DrawExpandButton();
    // The right and bottom grid lines; an Office 2003 row's separator stands in for the bottom one.
    void DrawBorders() override;
};

class TuiGridGroupSummaryCellPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridGroupSummaryCellViewInfo& SummaryCellViewInfo() const;
    void Paint() override;
};

} // namespace ui
