/*
 * Paints grid rows. A row paints its level indents first, then the record painter's steps, and its
 * DrawRecord paints the bottom lines, then the group footers, then the content. Data rows, group
 * rows and master rows supply the content. The expand button painter draws a row's expand button
 * through PaintRecordExpandButton.
 */
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowCellsAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowSummaries.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridPainter.h"

namespace ui {

TuiCustomGridRowViewInfo& TuiCustomGridRowPainter::RowViewInfo() const {
    return static_cast<TuiCustomGridRowViewInfo&>(ViewInfo());
}

TuiGridTablePainter& TuiCustomGridRowPainter::TablePainter() const {
    return TuiGridTablePainter::Of(RowViewInfo().TableViewInfo());
}

bool TuiCustomGridRowPainter::CanPaint() const {
    // Nothing is painted until the view info has been calculated, since the bounds would be unset.
    return ViewInfo().Calculated();
}

void TuiCustomGridRowPainter::Paint() {
    // Indents are drawn before the record, so they fill the space left of it.
    DrawLevelIndents();
    TuiCustomGridRecordPainter::Paint();
}

void TuiCustomGridRowPainter::DrawRecord() {
    // The content is painted last, over the bottom lines and footers.
    DrawRowBottom();
    DrawFooters();
    DrawContent();
}

void TuiCustomGridRowPainter::DrawLevelIndents() {
    const TuiCustomGridRowViewInfo& row = RowViewInfo();
    TuiGridTableViewInfo& viewInfo = row.TableViewInfo();
    TuiGridTableViewStyles& styles = viewInfo.TableView().Styles();
    const vcl::TColor gridLineColor = viewInfo.GridLineColor();
    TuiDrawParams params;
    for (int32_t level = 0; level < row.IndentCount(); ++level) {
        const TuiGridLevelIndentRects indent = row.LevelIndent(level);
        // The group colour is looked up per level without a record, so each indent level can take
        // its own colour.
        styles.GetGroupParams(nullptr, level, params);
        Canvas().FillRectColor(indent.Background, params.Color);
        Canvas().FillRectColor(indent.RightLine, gridLineColor);
        Canvas().FillRectColor(indent.BottomLine, gridLineColor);
    }
}

void TuiCustomGridRowPainter::DrawRowBottom() {
    const TuiCustomGridRowViewInfo& row = RowViewInfo();
    const TuiGridTableViewInfo& viewInfo = row.TableViewInfo();
    Canvas().FillRectColor(row.SeparatorBounds(), viewInfo.RowSeparatorColor());
    Canvas().FillRectColor(row.ClosingLineBounds(), viewInfo.GridLineColor());
}

void TuiCustomGridRowPainter::DrawFooters() {
    TablePainter().DrawRowFooters(RowViewInfo());
}

TuiGridDataRowViewInfo& TuiGridDataRowPainter::DataRowViewInfo() const {
    return static_cast<TuiGridDataRowViewInfo&>(ViewInfo());
}

void TuiGridDataRowPainter::DrawContent() {
    const TuiGridDataRowViewInfo& row = DataRowViewInfo();
    for (int32_t i = 0; i < row.CellCount(); ++i) {
        // Merged cells are skipped here.
        if (!row.Cells(i).IsMerged()) {
            row.Cells(i).Paint(Canvas());
        }
    }
    if (row.CellsArea()) {
        row.CellsArea()->Paint(Canvas());
    }
    // A preview with no height is not painted.
    if (row.Preview() && row.Preview()->Bounds().Height() > 0) {
        row.Preview()->Paint(Canvas());
    }
}

TuiGridGroupRowViewInfo& TuiGridGroupRowPainter::GroupRowViewInfo() const {
    return static_cast<TuiGridGroupRowViewInfo&>(ViewInfo());
}

void TuiGridGroupRowPainter::DrawContent() {
    const TuiGridGroupRowViewInfo& row = GroupRowViewInfo();
    row.GroupCell().Paint(Canvas());
    row.GroupSummaries().Paint(Canvas());
    // The Office11 separator rect comes from the row; the look-and-feel painter supplies its
    // colour.
    Canvas().FillRectColor(row.Office11SeparatorBounds(),
                           row.TableViewInfo().GridView().LookAndFeelPainter()->Office11GroupSeparatorColor());
}

TuiGridMasterDataRowViewInfo& TuiGridMasterDataRowPainter::MasterRowViewInfo() const {
    return static_cast<TuiGridMasterDataRowViewInfo&>(ViewInfo());
}

void TuiGridMasterDataRowPainter::DrawExpandButton() {
    const TuiGridMasterDataRowViewInfo& row = MasterRowViewInfo();
    row.ExpandButtonCell().Paint(Canvas());
    // After painting, the expand cell is excluded from the background so a later background fill
    // does not paint over the button.
    row.GridViewInfo().GridView().Painter().ExcludeFromBackground(row.ExpandCellBounds());
}

TuiGridExpandButtonCellViewInfo& TuiGridExpandButtonCellPainter::CellViewInfo() const {
    return static_cast<TuiGridExpandButtonCellViewInfo&>(ViewInfo());
}

void TuiGridExpandButtonCellPainter::Paint() {
    DrawExpandButton();
}

void TuiGridExpandButtonCellPainter::DrawExpandButton() {
    PaintRecordExpandButton(Canvas(), CellViewInfo().Row());
}

} // namespace ui
