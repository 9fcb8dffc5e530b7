#pragma once
// TuiGridCellViewInfo: a cell of a table view's row that shows no item's value (a group row's cell, a data row's
// cells area): the row it lies in and that row's record; its borders are grid lines in the view's grid line colour and
// width, and it takes the view's content colours for its record unless its kind has colours of its own.

#include "ui/grid/customtable/viewinfo/uiGridTableCellViewInfo.h"

namespace ui {

class TuiCustomGridRowViewInfo;

class TuiGridCellViewInfo : public TuiGridTableCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridCellViewInfo, TuiGridTableCellViewInfo)
public:
    explicit TuiGridCellViewInfo(TuiCustomGridRowViewInfo& row);

    TuiCustomGridRowViewInfo& RowViewInfo() const { return FRow; }
    TuiCustomGridRecord* GridRecord() const override;
    vcl::TColor GetBorderColor(TuiBorder side) const override;

protected:
    int32_t GetBorderWidth(TuiBorder side) const override;
    void GetViewParams(TuiDrawParams& params) const override;

private:
    TuiCustomGridRowViewInfo& FRow;
};

} // namespace ui
