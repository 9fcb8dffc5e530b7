#include "ui/grid/tableview/viewinfo/uiGridRowsPainter.h"

#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridPainter.h"

namespace ui {

TuiGridRowsViewInfo& TuiGridRowsPainter::RowsViewInfo() const {
    return static_cast<TuiGridRowsViewInfo&>(ViewInfo());
}

void TuiGridRowsPainter::Paint() {
    DrawSpecialRows();
    DrawRecords();
}

void TuiGridRowsPainter::DrawSpecialRows() {
    TuiGridTableViewInfo& viewInfo = RowsViewInfo().TableViewInfo();
    for (int32_t position = 0; position < viewInfo.SpecialRowCount(); ++position) {
        TuiGridNewItemRowViewInfo& row = viewInfo.SpecialRows(position);
        row.Paint(Canvas());
        viewInfo.GridView().Painter().ExcludeFromBackground(row.Bounds());
    }
}

} // namespace ui
