/*
 * The header band's column headers are painted first only when the look-and-feel paints headers
 * opaque.
 */
#include "ui/grid/tableview/viewinfo/uiGridHeaderPainter.h"

#include "ui/core/painters/uiLookAndFeelPainters.h"

namespace ui {

bool TuiGridHeaderPainter::ItemsFirst() const {
    return LookAndFeelPainter().IsHeaderOpaque();
}

} // namespace ui
