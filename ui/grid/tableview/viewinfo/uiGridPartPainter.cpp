/*
 * Paints a table view part in two steps: its background, then its content, which by default is its
 * text.
 */
#include "ui/grid/tableview/viewinfo/uiGridPartPainter.h"

#include "ui/grid/tableview/viewinfo/uiGridPartViewInfo.h"

namespace ui {

TuiCustomGridPartViewInfo& TuiCustomGridPartPainter::PartViewInfo() const {
    return static_cast<TuiCustomGridPartViewInfo&>(ViewInfo());
}

void TuiCustomGridPartPainter::Paint() {
    // A handler that reports it drew the background skips the default one; the content is drawn
    // over it either way.
    if (!PartViewInfo().CustomDrawBackground(Canvas())) {
        DrawBackground();
    }
    DrawPartContent();
}

void TuiCustomGridPartPainter::DrawPartContent() {
    DrawText();
}

} // namespace ui
