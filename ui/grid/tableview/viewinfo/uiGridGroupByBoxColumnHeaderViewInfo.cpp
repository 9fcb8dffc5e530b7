#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxColumnHeaderViewInfo.h"

#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"

namespace ui {

TuiGridGroupByBoxColumnHeaderViewInfo::TuiGridGroupByBoxColumnHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo,
                                                                             TuiGridColumn& column)
    : TuiGridColumnHeaderViewInfo(tableViewInfo, column, ckGroupByBox) {}

void TuiGridGroupByBoxColumnHeaderViewInfo::CalculateInBox(const vcl::TRect& bounds) {
    CalculateHeader(bounds, true, true);
}

} // namespace ui
