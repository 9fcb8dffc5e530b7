/*
 * Paints a table view's new item row: either its info text across the content or its cells,
 * followed in both cases by a separator drawn as a header cell. The row view info supplies every
 * bound, text and color; the painter fills, clips and draws. In cell mode each visible column's
 * cell uses the row's content style, the focused cell gets the selection style and, when the
 * view's options allow it, a focus rectangle, and the grid lines are gathered and drawn in one
 * pass after all cells.
 */
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowPainter.h"

#include "ui/core/graphics/uiCanvasClip.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridLineCollection.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPainterText.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridPainter.h"

namespace ui {

namespace {

// The info text is centered on one line and the cell texts are left-aligned; both end in an
// ellipsis when they do not fit.
constexpr uint16_t NewItemRowInfoTextFlags = tfAlignHCenter | tfAlignVCenter | tfSingleLine | tfShowEndEllipsis;
constexpr uint16_t NewItemRowCellTextFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine | tfShowEndEllipsis;
// The gap between a cell's edge and its text.
constexpr int32_t NewItemRowCellTextMargin = 2;

} // namespace

TuiGridNewItemRowViewInfo& TuiGridNewItemRowPainter::RowViewInfo() const {
    // The view info must be a TuiGridNewItemRowViewInfo; this cast does not check.
    return static_cast<TuiGridNewItemRowViewInfo&>(ViewInfo());
}

void TuiGridNewItemRowPainter::Paint() {
    if (RowViewInfo().ShowsInfoText()) {
        DrawInfoText();
    } else {
        DrawCells();
    }
    // Drawn last in both modes, so nothing painted before covers the separator.
    DrawSeparator();
}

void TuiGridNewItemRowPainter::DrawInfoText() {
    const TuiGridNewItemRowViewInfo& row = RowViewInfo();
    const vcl::TRect content = row.ContentBounds();
    TuiDrawParams params;
    row.GetInfoTextParams(params);
    // The background is filled before the clip is set, and the clip keeps the text inside the
    // content bounds until it goes out of scope.
    Canvas().FillRectColor(content, params.Color);
    const TuiCanvasClip clip(Canvas(), content);
    DrawTextInParams(Canvas(), row.InfoText(), row.InfoTextBounds(), NewItemRowInfoTextFlags, params);
}

void TuiGridNewItemRowPainter::DrawCells() {
    const TuiGridNewItemRowViewInfo& row = RowViewInfo();
    TuiGridTableViewInfo& viewInfo = row.TableViewInfo();
    const vcl::TRect content = row.ContentBounds();
    TuiDrawParams params;
    // One style serves the whole row; nullptr asks for no column-specific style.
    viewInfo.TableView().Styles().GetContentParams(row.GridRecord(), nullptr, params);
    Canvas().FillRectColor(content, params.Color);
    TuiGridLineCollection lines;
    const TuiCanvasClip clip(Canvas(), content);
    const std::vector<vcl::TRect>& cells = row.CellBounds();
    for (size_t i = 0; i < cells.size(); ++i) {
        vcl::TRect cell = cells[i];
        // Cells are stretched to the content's bottom so their backgrounds and grid lines reach
        // it.
        cell.Bottom = content.Bottom;
        // Cell i is drawn for visible column i, so CellBounds must list one rect per visible
        // column in the same order.
        DrawCell(*viewInfo.TableView().VisibleColumns(static_cast<int32_t>(i)), cell, params);
        // The last cell asks for the last column's borders; the lines are only gathered here and
        // drawn after the loop, so no later cell background covers them.
        lines.AddBorders(cell, viewInfo.CellBordersForGridLines(i + 1 == cells.size()),
                         TuiGridTableViewInfo::GridLineWidth);
    }
    lines.Draw(Canvas(), viewInfo.GridLineColor());
}

// The focused row's focused cell shows as selected, with the focus rectangle inside its grid lines.
void TuiGridNewItemRowPainter::DrawCell(TuiGridColumn& column, const vcl::TRect& cell, const TuiDrawParams& rowParams) {
    const TuiGridNewItemRowViewInfo& row = RowViewInfo();
    TuiGridTableView& view = row.TableViewInfo().TableView();
    TuiGridTableController& controller = view.Controller();
    // A row without a record never shows a focused cell.
    const bool focused = row.GridRecord() != nullptr && controller.FocusedRecord() == row.GridRecord() &&
                         controller.FocusedItem() == &column;
    TuiDrawParams params = rowParams;
    // Example: with a GridLineWidth of 1, the cell 10,0,110,20 has its inside at 10,0,109,19,
    // leaving the right and bottom grid lines uncovered.
    const vcl::TRect inside{cell.Left, cell.Top, cell.Right - TuiGridTableViewInfo::GridLineWidth,
                            cell.Bottom - TuiGridTableViewInfo::GridLineWidth};
    if (focused) {
        view.Styles().GetSelectionParams(row.GridRecord(), &column, params);
        Canvas().FillRectColor(inside, params.Color);
    }
    // Example: a cell spanning 10 to 110 gets text from 12 to 108.
    const vcl::TRect textBounds{cell.Left + NewItemRowCellTextMargin, cell.Top, cell.Right - NewItemRowCellTextMargin,
                                cell.Bottom};
    DrawTextInParams(Canvas(), row.CellText(column), textBounds, NewItemRowCellTextFlags, params);
    // The focus rectangle needs both a focused cell and the view's FocusRect option; the selection
    // options decide whether it hides when focus leaves.
    if (focused && view.OptionsView().FocusRect()) {
        view.Painter().DrawFocusRect(
            inside, static_cast<TuiCustomGridTableOptionsSelection&>(view.OptionsSelection()).HideFocusRectOnExit());
    }
}

void TuiGridNewItemRowPainter::DrawSeparator() {
    const TuiGridNewItemRowViewInfo& row = RowViewInfo();
    const TuiCustomLookAndFeelPainter& painter = *row.TableViewInfo().GridView().LookAndFeelPainter();
    const vcl::TRect separator = row.SeparatorBounds();
    // The separator bounds serve as both the cell and its clip, drawn with all borders, the
    // painter's header text color and the row's separator color.
    painter.PaintHeaderCell(Canvas(), separator, separator, {}, uiAllBorders, uibsNormal, {}, {}, nullptr,
                            painter.HeaderTextColor(), row.SeparatorColor(), {}, false, false);
}

} // namespace ui
