/*
 * Expands one row of a grid table view when a drag that is held over it opens it. The view is held
 * through a listener link, so Run does nothing once the view is gone or the row index is out of
 * range.
 */
#include "ui/grid/customtable/controller/uiGridDragOpenInfoExpand.h"

#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

#include <typeinfo>

namespace ui {

TuiGridDragOpenInfoExpand::TuiGridDragOpenInfoExpand(TuiCustomGridTableView& gridView, int32_t rowIndex)
    : FLink(&gridView), FRowIndex(rowIndex) {}

bool TuiGridDragOpenInfoExpand::Equals(const TuiCustomGridDragOpenInfo& other) const {
    const auto* expand = dynamic_cast<const TuiGridDragOpenInfoExpand*>(&other);
    // The typeid check refuses derived types that the dynamic_cast would accept, so only exact
    // expand infos for the same view and row compare equal.
    return expand && typeid(*expand) == typeid(*this) && expand->FLink.GridView() == FLink.GridView() &&
           expand->FRowIndex == FRowIndex;
}

void TuiGridDragOpenInfoExpand::Run() {
    auto* view = static_cast<TuiCustomGridTableView*>(FLink.GridView());
    if (view == nullptr || FRowIndex < 0 || FRowIndex >= view->ViewData().RecordCount()) {
        return;
    }
    view->ViewData().GetRecordAt(FRowIndex)->SetExpanded(true);
}

} // namespace ui
