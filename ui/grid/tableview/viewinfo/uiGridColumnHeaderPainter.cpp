/*
 * Paints one column header. CanPaint requires a calculated layout and visible paint bounds. Paint
 * first offers the header to the custom-draw handlers. If none reports done, it draws the
 * look-and-feel header cell with the style's font and colours and the header background bitmap,
 * then the areas, then the pressed overlay. The button state is pressed while the header is shown
 * pressed, hot while its mouse state is hot, and normal otherwise.
 */
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderPainter.h"

#include "ui/core/graphics/uiCanvasClip.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"

namespace ui {

namespace {

TuiButtonState ColumnHeaderButtonState(const TuiGridColumnHeaderViewInfo& header) {
    // Shown pressed covers a direct press, the table's pressed column and an open filter popup, so
    // it takes precedence over hot.
    if (header.IsShownPressed()) {
        return uibsPressed;
    }
    return header.State() == cmsHot ? uibsHot : uibsNormal;
}

} // namespace

TuiGridColumnHeaderViewInfo& TuiGridColumnHeaderPainter::HeaderViewInfo() const {
    return static_cast<TuiGridColumnHeaderViewInfo&>(ViewInfo());
}

const TuiCustomLookAndFeelPainter& TuiGridColumnHeaderPainter::LookAndFeelPainter() const {
    return *HeaderViewInfo().TableViewInfo().GridView().LookAndFeelPainter();
}

bool TuiGridColumnHeaderPainter::CanPaint() const {
    return ViewInfo().Calculated() && Canvas().RectVisible(HeaderViewInfo().PaintBounds());
}

void TuiGridColumnHeaderPainter::Paint() {
    if (CustomDrawn()) {
        return;
    }
    DrawContent();
    // The overlay comes last so it covers the content and areas; a custom-drawn header returns
    // earlier and gets none.
    DrawPressed();
}

bool TuiGridColumnHeaderPainter::CustomDrawn() {
    TuiGridColumnHeaderViewInfo& header = HeaderViewInfo();
    TuiGridColumn& column = header.Column();
    TuiGridTableView& view = header.TableViewInfo().TableView();
    if (!column.HasCustomDrawHeader() && !view.HasCustomDrawColumnHeader()) {
        return false;
    }
    // The clip object limits the handlers' drawing to the paint bounds for the rest of this
    // method.
    const TuiCanvasClip clip(Canvas(), header.PaintBounds(), TuiCanvasClip::TState::Kept);
    bool done = false;
    column.DoCustomDrawHeader(Canvas(), &header, done);
    // The view's handler runs only when the column's handler left done false; either one stops the
    // default painting.
    if (!done) {
        view.DoCustomDrawColumnHeader(Canvas(), &header, done);
    }
    return done;
}

void TuiGridColumnHeaderPainter::DrawContent() {
    const TuiGridColumnHeaderViewInfo& header = HeaderViewInfo();
    const TuiGridTableViewInfo& tableViewInfo = header.TableViewInfo();
    TuiDrawParams params;
    tableViewInfo.TableView().Styles().GetHeaderParams(&header.Column(), params);
    const TuiTextLayout layout{header.AlignmentHorz(), header.AlignmentVert(), header.MultiLinePainting(),
                               (header.GetTextAttributes(true) & uiGridTextEndEllipsis) != 0};
    vcl::TBitmap* bitmap =
        tableViewInfo.GridView().BackgroundBitmaps().GetBitmap(TuiGridTableBackgroundBitmaps::bbHeader);
    // PaintBounds may reach one frame width past the bounds on the left or top; CaptionBounds is
    // where the text goes.
    LookAndFeelPainter().PaintHeaderCell(Canvas(), header.PaintBounds(), header.CaptionBounds(), header.Neighbours(),
                                         uiAllBorders, ColumnHeaderButtonState(header), layout, header.Text(),
                                         params.Font, params.TextColor, params.Color, BitmapBackgroundHook(bitmap),
                                         header.IsLast(), false);
    // Areas paint after the cell, so the sort arrow, filter button and glyph sit on top of its
    // background.
    DrawAreas();
}

void TuiGridColumnHeaderPainter::DrawAreas() {
    const TuiGridColumnHeaderViewInfo& header = HeaderViewInfo();
    for (int32_t i = 0; i < header.AreaCount(); ++i) {
        header.Areas(i).Paint(Canvas());
    }
}

void TuiGridColumnHeaderPainter::DrawPressed() {
    const TuiGridColumnHeaderViewInfo& header = HeaderViewInfo();
    if (header.IsShownPressed()) {
        LookAndFeelPainter().PaintPressedHeader(Canvas(), header.PaintBounds());
    }
}

} // namespace ui
