#include "app/main/GridSalesListView.h"

#include "app/main/RefusedCellsShown.h"
#include "ui/grid/tableview/uiGridTableView.h"

namespace app {

void TGridSalesListView::BeginUpdate() {
    FView.BeginUpdate();
}

void TGridSalesListView::EndUpdate() {
    FView.EndUpdate();
}

// The refused cells' texts are fitted too.
void TGridSalesListView::ApplyBestFit() {
    FRefusedCells.ShowTexts();
    FView.ApplyBestFit(nullptr, false, false);
}

} // namespace app
