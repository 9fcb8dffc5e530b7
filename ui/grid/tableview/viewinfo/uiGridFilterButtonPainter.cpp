/*
 * Paints a filter bar button. Each painter reaches its button through its cell view info, takes
 * the look-and-feel painter from the grid view of the bar's table view info, and draws the face in
 * the button's bounds in the state ButtonState gives. The activate box and the drop-down also take
 * whether the bar's filter is active.
 */
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonPainter.h"

#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

TuiCustomGridFilterButtonViewInfo& TuiCustomGridFilterButtonPainter::ButtonViewInfo() const {
    return static_cast<TuiCustomGridFilterButtonViewInfo&>(ViewInfo());
}

const TuiCustomLookAndFeelPainter& TuiCustomGridFilterButtonPainter::LookAndFeelPainter() const {
    // The grid view must have a look-and-feel painter: its pointer is dereferenced with no check.
    return *ButtonViewInfo().FilterBar().TableViewInfo().GridView().LookAndFeelPainter();
}

bool TuiCustomGridFilterButtonPainter::FilterActive() const {
    return ButtonViewInfo().FilterBar().FilterActive();
}

void TuiGridFilterCloseButtonPainter::DrawContent() {
    LookAndFeelPainter().PaintFilterCloseBox(Canvas(), ViewInfo().Bounds(), ButtonViewInfo().ButtonState());
}

void TuiGridFilterActivateButtonPainter::DrawContent() {
    LookAndFeelPainter().PaintFilterActivateBox(Canvas(), ViewInfo().Bounds(), ButtonViewInfo().ButtonState(),
                                                FilterActive());
}

void TuiGridFilterCustomizeButtonPainter::DrawContent() {
    // The caption comes from the customize button's view info, the same text its size is measured
    // from, with default colours.
    LookAndFeelPainter().PaintButton(Canvas(), ViewInfo().Bounds(), TuiGridFilterCustomizeButtonViewInfo::Caption(),
                                     ButtonViewInfo().ButtonState(), true, vcl::clDefault, vcl::clDefault, false,
                                     false);
}

void TuiGridFilterDropDownButtonPainter::DrawContent() {
    LookAndFeelPainter().PaintFilterDropDown(Canvas(), ViewInfo().Bounds(), ButtonViewInfo().ButtonState(),
                                             FilterActive());
}

} // namespace ui
