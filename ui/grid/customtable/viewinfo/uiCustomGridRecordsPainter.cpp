/*
 * Paints a records area by having each laid-out record paint itself on the canvas, in position
 * order; a descendant overrides Paint to draw more of the area.
 */
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordsPainter.h"

#include "ui/grid/customtable/viewinfo/uiCustomGridRecordViewInfo.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordsViewInfo.h"

namespace ui {

void TuiCustomGridRecordsPainter::Paint() {
    DrawRecords();
}

void TuiCustomGridRecordsPainter::DrawRecords() {
    // Position 0 paints first, so later records paint over earlier ones where they overlap.
    for (int32_t position = 0; position < FViewInfo.Count(); ++position) {
        FViewInfo.Items(position).Paint(FCanvas);
    }
}

} // namespace ui
