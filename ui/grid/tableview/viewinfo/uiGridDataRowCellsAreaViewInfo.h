#pragma once
// TuiGridDataRowCellsAreaViewInfo: where a data row's cells would lie while the view shows no column: it takes the
// rectangle it is laid out in and fills it with the row's content colours (or the row's picture), closed by the grid
// lines of a last column, so that such a row still reads as a row rather than as the view's background. While any
// column shows, it is not visible and the cells cover that place.

#include "ui/grid/tableview/viewinfo/uiGridCellViewInfo.h"

namespace ui {

class TuiGridDataRowViewInfo;

class TuiGridDataRowCellsAreaViewInfo : public TuiGridCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridDataRowCellsAreaViewInfo, TuiGridCellViewInfo)
public:
    explicit TuiGridDataRowCellsAreaViewInfo(TuiGridDataRowViewInfo& row);

    TuiGridDataRowViewInfo& Row() const { return FRow; }
    // It shows no value: never in the selection's colours.
    bool Selected() const override { return false; }
    vcl::TBitmap* GetBackgroundBitmap() const override;

protected:
    // Only while the header has no column header.
    bool GetVisible() const override;
    TuiBorders GetBorders() const override;
    // No size of its own: the rectangle it is laid out in.
    int32_t CalculateWidth() const override { return 0; }
    int32_t CalculateHeight() const override { return 0; }

private:
    TuiGridDataRowViewInfo& FRow;
};

} // namespace ui
