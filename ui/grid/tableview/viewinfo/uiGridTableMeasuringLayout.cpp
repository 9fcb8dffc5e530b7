#include "ui/grid/tableview/viewinfo/uiGridTableMeasuringLayout.h"

#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/controller/uiGridTableScrolling.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

int32_t TuiGridTableMeasuringLayout::VisibleCount(int32_t rowsAreaHeight) const {
    return PageVisibleRecordCount(
        FViewInfo.GridView().DataController().GetRowCount(), [this](int row) { return FViewInfo.WholeRowHeight(row); },
        rowsAreaHeight, FAnchorRecordIndex, FLayoutDownward);
}

} // namespace ui
