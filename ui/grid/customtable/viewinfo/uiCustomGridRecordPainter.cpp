/*
 * Paints one laid-out record: the expand button and the record's content in the order
 * ExpandButtonBeforeRecord gives, then takes the record's bounds out of what the grid painter
 * fills as background. The free function draws the look-and-feel's expand box and serves any code
 * that holds a record view info.
 */
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordPainter.h"

#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridViewInfo.h"

namespace ui {

void PaintRecordExpandButton(TuiCanvas& canvas, const TuiCustomGridRecordViewInfo& record) {
    // A record that cannot expand has empty button bounds, so nothing is drawn.
    if (record.ExpandButtonBounds().IsEmpty()) {
        return;
    }
    record.GridViewInfo().GridView().LookAndFeelPainter()->PaintExpandBox(canvas, record.ExpandButtonBounds(),
                                                                          record.RecordExpanded(), vcl::clDefault);
}

TuiCustomGridRecordViewInfo& TuiCustomGridRecordPainter::RecordViewInfo() const {
    // Relies on the painted view info being a record view info; the static_cast does no check.
    return static_cast<TuiCustomGridRecordViewInfo&>(ViewInfo());
}

void TuiCustomGridRecordPainter::Paint() {
    const bool buttonFirst = ExpandButtonBeforeRecord();
    if (buttonFirst) {
        DrawExpandButton();
    }
    DrawRecord();
    if (!buttonFirst) {
        DrawExpandButton();
    }
    // Runs after both parts are drawn.
    RecordViewInfo().GridViewInfo().GridView().Painter().ExcludeFromBackground(RecordViewInfo().Bounds());
}

void TuiCustomGridRecordPainter::DrawRecord() {
    // The base cell painting, which a descendant replaces for its kind of record.
    TuiCustomGridCellPainter::Paint();
}

void TuiCustomGridRecordPainter::DrawExpandButton() {
    PaintRecordExpandButton(Canvas(), RecordViewInfo());
}

} // namespace ui
