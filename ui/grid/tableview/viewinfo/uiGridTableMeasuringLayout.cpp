#include "ui/grid/tableview/viewinfo/uiGridTableMeasuringLayout.h"

#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

#include <algorithm>

namespace ui {

int32_t TuiGridTableMeasuringLayout::VisibleCount(int32_t rowsAreaHeight) const {
    const int32_t count = FViewInfo.GridView().DataController().GetRowCount();
    if (rowsAreaHeight <= 0 || FAnchorRecordIndex < 0 || FAnchorRecordIndex >= count) {
        return 0;
    }
    const int32_t step = FLayoutDownward ? 1 : -1;
    int64_t filled = 0;
    int32_t visible = 0;
    for (int32_t row = FAnchorRecordIndex; row >= 0 && row < count; row += step) {
        filled += std::max(FViewInfo.WholeRowHeight(row), 1);
        if (filled > rowsAreaHeight) {
            break;
        }
        ++visible;
    }
    return std::max(visible, 1);
}

} // namespace ui
