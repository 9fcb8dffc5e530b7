#include "ui/grid/customtable/controller/uiGridRowDragOpenInfos.h"

#include "ui/data/controller/details/uiDataRelations.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

#include <typeinfo>

namespace ui {

TuiGridRowDragOpenInfo::TuiGridRowDragOpenInfo(TuiCustomGridTableView& gridView, int32_t rowIndex)
    : FLink(&gridView), FRowIndex(rowIndex) {}

bool TuiGridRowDragOpenInfo::Equals(const TuiCustomGridDragOpenInfo& other) const {
    const auto* row = dynamic_cast<const TuiGridRowDragOpenInfo*>(&other);
    return row && typeid(*row) == typeid(*this) && row->FLink.GridView() == FLink.GridView() &&
           row->FRowIndex == FRowIndex;
}

void TuiGridRowDragOpenInfo::Run() {
    auto* view = static_cast<TuiCustomGridTableView*>(FLink.GridView());
    if (view != nullptr && FRowIndex >= 0 && FRowIndex < view->ViewData().RecordCount()) {
        RunForRow(*view, FRowIndex);
    }
}

void TuiGridDragOpenInfoExpand::RunForRow(TuiCustomGridTableView& gridView, int32_t rowIndex) {
    gridView.ViewData().GetRecordAt(rowIndex)->SetExpanded(true);
}

bool TuiGridDragOpenInfoMasterDataRowTab::Equals(const TuiCustomGridDragOpenInfo& other) const {
    return TuiGridRowDragOpenInfo::Equals(other) &&
           static_cast<const TuiGridDragOpenInfoMasterDataRowTab&>(other).FRelationIndex == FRelationIndex;
}

void TuiGridDragOpenInfoMasterDataRowTab::RunForRow(TuiCustomGridTableView& gridView, int32_t rowIndex) {
    TuiGridDataController& controller = gridView.DataController();
    const int32_t recordIndex = controller.GetRowInfo(rowIndex).RecordIndex;
    if (controller.HasRelations() && FRelationIndex < controller.GetRelations().GetCount()) {
        controller.SetDetailActiveRelation(recordIndex, FRelationIndex);
    }
}

} // namespace ui
