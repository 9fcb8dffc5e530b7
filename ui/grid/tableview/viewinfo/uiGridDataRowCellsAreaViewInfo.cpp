/*
 * Gives a data row's cells area its look from the row itself: the row's background picture, the
 * cell borders that the table view info's grid lines give (asked with true), and visibility only
 * while the table view info lays out no column header.
 */
#include "ui/grid/tableview/viewinfo/uiGridDataRowCellsAreaViewInfo.h"

#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

TuiGridDataRowCellsAreaViewInfo::TuiGridDataRowCellsAreaViewInfo(TuiGridDataRowViewInfo& row)
    : TuiGridCellViewInfo(row), FRow(row) {}

vcl::TBitmap* TuiGridDataRowCellsAreaViewInfo::GetBackgroundBitmap() const {
    return FRow.GetBackgroundBitmap();
}

bool TuiGridDataRowCellsAreaViewInfo::GetVisible() const {
    // With any column header, the row's cells cover this place.
    return FRow.TableViewInfo().ColumnHeaderCount() == 0;
}

TuiBorders TuiGridDataRowCellsAreaViewInfo::GetBorders() const {
    return FRow.TableViewInfo().CellBordersForGridLines(true);
}

} // namespace ui
