/*
 * Reports each item this popup changes to its grid table view as a column position change,
 * treating the popup's table view as the grid table view and the changed item as a column.
 */
#include "ui/grid/tableview/customization/uiGridColumnsCustomizationPopup.h"

#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"

namespace ui {

TuiGridColumnsCustomizationPopup::TuiGridColumnsCustomizationPopup(TuiGridTableView& gridView)
    : TuiCustomGridItemsCustomizationPopup(gridView) {}

TuiGridTableView& TuiGridColumnsCustomizationPopup::GridTableView() const {
    return static_cast<TuiGridTableView&>(TableView());
}

void TuiGridColumnsCustomizationPopup::ItemChanged(TuiCustomGridTableItem& item) {
    // The view is handed the column itself, so its position handling runs once for each change the
    // popup reports.
    GridTableView().DoColumnPosChanged(static_cast<TuiGridColumn*>(&item));
}

} // namespace ui
