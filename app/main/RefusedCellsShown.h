#pragma once
// The cells the last import refused as the main window's grid shows them: each in place of its empty item as the text
// the workbook holds (a TRUE quantity shows TRUE, not an empty cell the user did not leave empty), and every line that
// holds one marked in the fill of a spreadsheet program's "bad" cells. The texts come through the columns' display
// handlers, set only on the columns that hold a refused cell: a column with a handler is fitted on the window's thread.

#include <memory>

namespace ui {
class TuiGridTableView;
class TuiStyle;
} // namespace ui

namespace app {

class TRefusedCells;

class TRefusedCellsShown {
public:
    // Marks the lines of the refused cells from now on; neither is owned, and both outlive this.
    TRefusedCellsShown(ui::TuiGridTableView& view, const TRefusedCells& refusedCells);
    TRefusedCellsShown(const TRefusedCellsShown&) = delete;
    TRefusedCellsShown& operator=(const TRefusedCellsShown&) = delete;
    // Leaves the view without the handlers.
    ~TRefusedCellsShown();

    // Shows the texts of the refused cells in the columns that hold one, and none in the others; before the columns
    // are fitted to their contents.
    void ShowTexts();

private:
    ui::TuiGridTableView& FView;
    const TRefusedCells& FRefusedCells;
    std::unique_ptr<ui::TuiStyle> FMarkStyle;
};

} // namespace app
