#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowSummaries.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

TuiGridDataRowViewInfo& TuiCustomGridRowPainter::RowViewInfo() const {
    return static_cast<TuiGridDataRowViewInfo&>(ViewInfo());
}

TuiGridTablePainter& TuiCustomGridRowPainter::TablePainter() const {
    return TuiGridTablePainter::Of(RowViewInfo().TableViewInfo());
}

bool TuiCustomGridRowPainter::CanPaint() const {
    return ViewInfo().Calculated();
}

void TuiCustomGridRowPainter::Paint() {
    DrawRowPart();
    DrawContent();
}

void TuiCustomGridRowPainter::DrawRowPart() {
    DrawLevelIndents();
    DrawExpandButton();
    DrawRowBottom();
    DrawFooters();
}

void TuiCustomGridRowPainter::DrawLevelIndents() {
    const TuiGridDataRowViewInfo& row = RowViewInfo();
    TuiGridTableViewInfo& viewInfo = row.TableViewInfo();
    TuiGridTableViewStyles& styles = viewInfo.TableView().Styles();
    const vcl::TColor gridLineColor = viewInfo.GridLineColor();
    TuiDrawParams params;
    for (int32_t level = 0; level < row.IndentCount(); ++level) {
        const TuiGridLevelIndentRects indent = row.LevelIndent(level);
        styles.GetGroupParams(nullptr, level, params);
        Canvas().FillRectColor(indent.Background, params.Color);
        Canvas().FillRectColor(indent.RightLine, gridLineColor);
        Canvas().FillRectColor(indent.BottomLine, gridLineColor);
    }
}

void TuiCustomGridRowPainter::DrawRowBottom() {
    const TuiGridDataRowViewInfo& row = RowViewInfo();
    const TuiGridTableViewInfo& viewInfo = row.TableViewInfo();
    Canvas().FillRectColor(row.SeparatorBounds(), viewInfo.RowSeparatorColor());
    Canvas().FillRectColor(row.ClosingLineBounds(), viewInfo.GridLineColor());
}

void TuiCustomGridRowPainter::DrawFooters() {
    TablePainter().DrawRowFooters(RowViewInfo());
}

void TuiGridDataRowPainter::DrawContent() {
    const TuiGridDataRowViewInfo& row = RowViewInfo();
    for (int32_t i = 0; i < row.CellCount(); ++i) {
        if (!row.Cells(i).IsMerged()) {
            row.Cells(i).Paint(Canvas());
        }
    }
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
    Canvas().FillRectColor(row.Office11SeparatorBounds(),
                           row.TableViewInfo().GridView().LookAndFeelPainter()->Office11GroupSeparatorColor());
}

TuiGridMasterDataRowViewInfo& TuiGridMasterDataRowPainter::MasterRowViewInfo() const {
    return static_cast<TuiGridMasterDataRowViewInfo&>(ViewInfo());
}

void TuiGridMasterDataRowPainter::DrawExpandButton() {
    MasterRowViewInfo().ExpandButtonCell().Paint(Canvas());
}

TuiGridExpandButtonCellViewInfo& TuiGridExpandButtonCellPainter::CellViewInfo() const {
    return static_cast<TuiGridExpandButtonCellViewInfo&>(ViewInfo());
}

void TuiGridExpandButtonCellPainter::Paint() {
    DrawExpandButton();
}

void TuiGridExpandButtonCellPainter::DrawExpandButton() {
    const TuiGridMasterDataRowViewInfo& row = CellViewInfo().Row();
    if (row.ExpandButtonBounds().IsEmpty()) {
        return;
    }
    const TuiCustomGridRecord* record = row.GridRecord();
    row.TableViewInfo().GridView().LookAndFeelPainter()->PaintExpandBox(
        Canvas(), row.ExpandButtonBounds(), record && record->GetExpanded(), vcl::clDefault);
}

} // namespace ui
