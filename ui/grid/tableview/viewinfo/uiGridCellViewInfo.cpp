/*
 * Answers a plain cell's record, borders and colours through the row it lies in. The record is the
 * row's, every border uses the table view info's grid line colour and the fixed GridLineWidth, and
 * colours come from the view styles' content params for that record.
 */
#include "ui/grid/tableview/viewinfo/uiGridCellViewInfo.h"

#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

TuiGridCellViewInfo::TuiGridCellViewInfo(TuiCustomGridRowViewInfo& row)
    : TuiGridTableCellViewInfo(row.TableViewInfo()), FRow(row) {}

TuiCustomGridRecord* TuiGridCellViewInfo::GridRecord() const {
    return FRow.GridRecord();
}

// The side is ignored, so all four borders share one colour and one width.
vcl::TColor TuiGridCellViewInfo::GetBorderColor(TuiBorder /*side*/) const {
    return FRow.TableViewInfo().GridLineColor();
}

int32_t TuiGridCellViewInfo::GetBorderWidth(TuiBorder /*side*/) const {
    return TuiGridTableViewInfo::GridLineWidth;
}

void TuiGridCellViewInfo::GetViewParams(TuiDrawParams& params) const {
    FRow.TableViewInfo().TableView().Styles().GetContentParams(GridRecord(), nullptr, params);
}

} // namespace ui
