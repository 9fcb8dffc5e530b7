#pragma once
// TuiGridRowsViewInfo: the rows area of a table view: one row view info per row laid out, from the top record down, of
// the kind its record needs (group, master or data row); it makes the view infos of the filter and new-item rows. Rows
// that stay shown when the view scrolls by whole records are kept and moved; cells of a column that merges equal values
// reach down over the rows below them. Painted by TuiGridRowsPainter, which also paints the filter and new-item rows
// above the records.

#include "ui/grid/customtable/viewinfo/uiCustomGridRecordsViewInfo.h"

#include <memory>
#include <vector>

namespace ui {

class TuiCustomGridRowViewInfo;
class TuiGridDataRowCellsAreaViewInfo;
class TuiGridDataRowViewInfo;
class TuiGridFilterRowViewInfo;
class TuiGridNewItemRowViewInfo;
class TuiGridTableViewInfo;
struct TuiGridRowPlacement;

class TuiGridRowsViewInfo : public TuiCustomGridRecordsViewInfo {
public:
    explicit TuiGridRowsViewInfo(TuiGridTableViewInfo& tableViewInfo);
    ~TuiGridRowsViewInfo() override;

    TuiGridTableViewInfo& TableViewInfo() const { return FTableViewInfo; }
    TuiCustomGridRowViewInfo& Rows(int32_t position) const;
    // The laid-out row of a view data row, or nullptr.
    TuiCustomGridRowViewInfo* RowOfRecord(int32_t rowIndex) const;
    // Lays the rows out at placements. With keepRows, the rows laid out now that show a record still placed are kept
    // and moved to their new places; the others are made.
    void PlaceRows(const std::vector<TuiGridRowPlacement>& placements, bool keepRows);
    void Clear();
    // A cell of a merging column covers the cells below it that show an equal value, up to and including a selected
    // row; resetting gives every cell back its own bounds.
    void CalculateCellMerging();
    void ResetCellMerging();
    // Focus and selection may change with a repaint alone: every cell takes the look they give it now.
    void RefreshSelectedCells();
    // The view data rows of the laid-out data rows drawn selected otherwise than their records' selection shows now.
    std::vector<int32_t> RowsWithOutdatedSelection() const;
    TuiCustomGridRecordsPainterClass GetPainterClass() const override;
    // The filter row's and the new-item row's view infos; a descendant makes its own kinds, which may name their own
    // painter classes.
    virtual std::unique_ptr<TuiGridFilterRowViewInfo> CreateFilterRow();
    virtual std::unique_ptr<TuiGridNewItemRowViewInfo> CreateNewItemRow();
    // The cells area of a data row of this rows area; a descendant makes its own kind, which may name its own painter
    // class.
    virtual std::unique_ptr<TuiGridDataRowCellsAreaViewInfo> CreateDataRowCellsArea(TuiGridDataRowViewInfo& row);

protected:
    // The view info of the row at rowIndex: a group row's for a group, a master row's for a master view's record,
    // else a data row's; a descendant makes its own kinds, which may name their own painter classes.
    virtual std::unique_ptr<TuiCustomGridRowViewInfo> CreateRow(int32_t rowIndex);

private:
    void MergeCellsBelow(int32_t position, int32_t column);

    TuiGridTableViewInfo& FTableViewInfo;
};

} // namespace ui
