#include "ui/grid/tableview/viewinfo/uiGridRowsPainter.h"

#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridPainter.h"

namespace ui {

void TuiGridRowsPainter::Paint() {
    DrawSpecialRows();
    DrawRows();
}

void TuiGridRowsPainter::DrawSpecialRows() {
    for (int32_t position = 0; position < FViewInfo.SpecialRowCount(); ++position) {
        TuiGridNewItemRowViewInfo& row = FViewInfo.SpecialRows(position);
        row.Paint(FCanvas);
        FViewInfo.GridView().Painter().ExcludeFromBackground(row.Bounds());
    }
}

void TuiGridRowsPainter::DrawRows() {
    for (int32_t position = 0; position < FViewInfo.RowCount(); ++position) {
        FViewInfo.Rows(position).Paint(FCanvas);
    }
}

} // namespace ui
