#pragma once
// TuiCustomGridRecordPainter: paints a laid-out record: its expand button, before or after the record's content as
// the painter says, and the record's content; the record's bounds then leave the view's background. A descendant
// paints the content of its kind of record.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiCustomGridRecordViewInfo;

// The look's expand box over a record's expand button, in the record's expanded state; nothing without a button.
void PaintRecordExpandButton(TuiCanvas& canvas, const TuiCustomGridRecordViewInfo& record);

class TuiCustomGridRecordPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiCustomGridRecordViewInfo& RecordViewInfo() const;
    void Paint() override;
    // The record's content: the cell's by default.
    virtual void DrawRecord();
    virtual void DrawExpandButton();
    virtual bool ExpandButtonBeforeRecord() const { return false; }
};

} // namespace ui
