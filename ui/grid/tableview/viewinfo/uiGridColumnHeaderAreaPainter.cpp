/*
 * Paints the areas of a column header. Paint clips to the area's bounds, calls DrawContent, and
 * pops the clip on both normal and exception exits. The sorting mark asks the look-and-feel
 * painter for an arrow in the header's sort direction. The filter button asks it for a drop-down
 * in the header's button state and filtered status. The glyph draws the column's HeaderGlyph at
 * the area's top left.
 */
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaPainter.h"

#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "vcl/graphics/images/Bitmap.h"

namespace ui {

TuiGridColumnHeaderAreaViewInfo& TuiGridColumnHeaderAreaPainter::AreaViewInfo() const {
    return static_cast<TuiGridColumnHeaderAreaViewInfo&>(ViewInfo());
}

const TuiGridColumnHeaderViewInfo& TuiGridColumnHeaderAreaPainter::ColumnHeader() const {
    return AreaViewInfo().ColumnHeader();
}

const TuiCustomLookAndFeelPainter& TuiGridColumnHeaderAreaPainter::LookAndFeelPainter() const {
    return *ColumnHeader().TableViewInfo().GridView().LookAndFeelPainter();
}

void TuiGridColumnHeaderAreaPainter::Paint() {
    Canvas().PushClipRegion();
    try {
        Canvas().IntersectClipArea(ViewInfo().Bounds());
        DrawContent();
    } catch (...) {
        // The clip is popped before rethrowing so the canvas clip stack stays balanced.
        Canvas().PopClipRegion();
        throw;
    }
    Canvas().PopClipRegion();
}

void TuiGridColumnHeaderSortingMarkPainter::DrawContent() {
    // SortedAscending is false for any order other than ascending; a sorting mark area is only
    // created when the column has a sort order, so here false means descending.
    LookAndFeelPainter().PaintSortArrow(Canvas(), ViewInfo().Bounds(), ColumnHeader().SortedAscending());
}

void TuiGridColumnHeaderFilterButtonPainter::DrawContent() {
    const TuiGridColumnHeaderViewInfo& header = ColumnHeader();
    LookAndFeelPainter().PaintFilterDropDown(Canvas(), ViewInfo().Bounds(), header.FilterButtonState(),
                                             header.IsFiltered());
}

void TuiGridColumnHeaderGlyphPainter::DrawContent() {
    const vcl::TRect& bounds = ViewInfo().Bounds();
    Canvas().DrawGraphic(bounds.Left, bounds.Top, ColumnHeader().Column().HeaderGlyph());
}

} // namespace ui
