#include "ui/grid/tableview/viewinfo/uiGridGroupCellPainter.h"

#include "ui/core/graphics/uiCanvasClip.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridRecordPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupSummaryCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPainterText.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

namespace {

constexpr uint16_t GroupCellTextFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine | tfShowEndEllipsis;
// An Office 2003 group row writes its caption at its bottom, above its separator.
constexpr uint16_t Office11GroupCellTextFlags = tfAlignLeft | tfAlignBottom | tfSingleLine | tfShowEndEllipsis;

} // namespace

TuiGridGroupCellViewInfo& TuiGridGroupCellPainter::GroupCellViewInfo() const {
    return static_cast<TuiGridGroupCellViewInfo&>(ViewInfo());
}

void TuiGridGroupCellPainter::Paint() {
    const TuiCanvasClip clip(Canvas(), ViewInfo().Bounds());
    TuiCustomGridCellPainter::Paint();
}

// In what the cell's parameters say now: a custom draw handler may have changed them.
void TuiGridGroupCellPainter::DrawContent() {
    const TuiGridGroupCellViewInfo& cell = GroupCellViewInfo();
    Canvas().FillRectColor(cell.Bounds(), cell.Params().Color);
    DrawExpandButton();
    const bool office11 = cell.Row().TableViewInfo().HasOffice11GroupRows();
    DrawTextInParams(Canvas(), cell.Text(), cell.GetTextAreaBounds(),
                     office11 ? Office11GroupCellTextFlags : GroupCellTextFlags, cell.Params());
}

// The box keeps the look's own face, as a data row's does: in the text colour it came out a black block.
void TuiGridGroupCellPainter::DrawExpandButton() {
    PaintRecordExpandButton(Canvas(), GroupCellViewInfo().Row());
}

void TuiGridGroupCellPainter::DrawBorders() {
    const TuiGridGroupRowViewInfo& row = GroupCellViewInfo().Row();
    TuiGridTableViewInfo& viewInfo = row.TableViewInfo();
    TuiBorders borders = viewInfo.CellBordersForGridLines(true);
    if (!row.Office11SeparatorBounds().IsEmpty()) {
        borders.Exclude(bBottom);
    }
    TuiGridTablePainter::Of(viewInfo).AddGridLines(Canvas(), ViewInfo().Bounds(), borders);
}

TuiGridGroupSummaryCellViewInfo& TuiGridGroupSummaryCellPainter::SummaryCellViewInfo() const {
    return static_cast<TuiGridGroupSummaryCellViewInfo&>(ViewInfo());
}

void TuiGridGroupSummaryCellPainter::Paint() {
    TuiCustomGridCellPainter::Paint();
    SummaryCellViewInfo().Separator().Paint(Canvas());
}

} // namespace ui
