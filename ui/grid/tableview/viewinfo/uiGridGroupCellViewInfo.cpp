#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"

#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

TuiGridGroupCellViewInfo::TuiGridGroupCellViewInfo(TuiGridGroupRowViewInfo& row)
    : TuiGridCellViewInfo(row), FRow(row) {}

vcl::TRect TuiGridGroupCellViewInfo::GetTextAreaBounds() const {
    return FRow.GroupTextBounds();
}

// The caption, as the grouped column's OnGetDisplayText leaves it for the group row.
rtl::UnicodeString TuiGridGroupCellViewInfo::GetText() const {
    TuiGridGroupRow* groupRow = FRow.GroupRow();
    if (groupRow == nullptr) {
        return {};
    }
    rtl::UnicodeString text = groupRow->GetDisplayCaption();
    if (TuiGridColumn* column = groupRow->GroupedColumn()) {
        column->DoGetDisplayText(groupRow, text);
    }
    return text;
}

void TuiGridGroupCellViewInfo::GetViewParams(TuiDrawParams& params) const {
    TuiGridGroupRow* groupRow = FRow.GroupRow();
    FRow.TableViewInfo().TableView().Styles().GetGroupParams(groupRow, groupRow ? groupRow->Level() : 0, params);
}

bool TuiGridGroupCellViewInfo::HasCustomDraw() const {
    return FRow.TableViewInfo().TableView().HasCustomDrawGroupCell();
}

TuiCustomGridCellPainterClass TuiGridGroupCellViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridGroupCellPainter>;
}

bool TuiGridGroupCellViewInfo::DoCustomDraw(TuiCanvas& canvas) {
    bool done = false;
    FRow.TableViewInfo().TableView().DoCustomDrawGroupCell(canvas, this, done);
    return done;
}

} // namespace ui
