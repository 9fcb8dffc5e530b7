#include "ui/grid/view/uiGridViewData.h"

#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/common/uiGridSortingBySummaryEngine.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

const rtl::TMetaclass* TuiCustomGridViewData::GetSortingBySummaryEngineClass() const {
    return &TuiGridSortingBySummaryEngine::StaticClass();
}

bool TuiCustomGridViewData::IsEmpty() const {
    return GridView().DataController().GetRowCount() == 0;
}

} // namespace ui
