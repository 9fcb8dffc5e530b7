#pragma once
// The main window's grid as the view an import fills: its batches of changes are the table view's, and before its
// columns are fitted it shows the cells the import refused.

#include "app/invoice/SalesListImport.h"

namespace ui {
class TuiGridTableView;
} // namespace ui

namespace app {

class TRefusedCellsShown;

class TGridSalesListView final : public ISalesListView {
public:
    TGridSalesListView(ui::TuiGridTableView& view, TRefusedCellsShown& refusedCells)
        : FView(view), FRefusedCells(refusedCells) {}

    void BeginUpdate() override;
    void EndUpdate() override;
    void ApplyBestFit() override;

private:
    ui::TuiGridTableView& FView;
    TRefusedCellsShown& FRefusedCells;
};

} // namespace app
