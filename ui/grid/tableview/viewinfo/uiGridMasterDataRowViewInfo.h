#pragma once
// TuiGridMasterDataRowViewInfo: a data row of a master view. Its expand-button cell is the innermost level indent
// beside the row's data part, where the expand button shows while the row can expand; while the row is expanded its
// indent reaches down beside the details. TuiGridExpandButtonCellViewInfo: that cell, painted by its own painter.

#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"

#include <memory>

namespace ui {

class TuiGridMasterDataRowViewInfo;

class TuiGridExpandButtonCellViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridExpandButtonCellViewInfo, TuiCustomGridViewCellViewInfo)
public:
    explicit TuiGridExpandButtonCellViewInfo(TuiGridMasterDataRowViewInfo& row);

    TuiGridMasterDataRowViewInfo& Row() const { return FRow; }
    TuiCustomGridCellPainterClass GetPainterClass() const override;

private:
    TuiGridMasterDataRowViewInfo& FRow;
};

class TuiGridMasterDataRowViewInfo : public TuiGridDataRowViewInfo {
    RTL_DECLARE_CLASS(TuiGridMasterDataRowViewInfo, TuiGridDataRowViewInfo)
public:
    TuiGridMasterDataRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex);
    ~TuiGridMasterDataRowViewInfo() override;

    TuiGridExpandButtonCellViewInfo& ExpandButtonCell() const { return *FExpandButtonCell; }
    vcl::TRect ExpandCellBounds() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // The data row, then the expand button and its cell.
    void CalculateContent(const TuiGridRowPlacement& placement) override;
    void OffsetContent(int32_t dx, int32_t dy) override;

private:
    // The innermost indent beside the data part.
    vcl::TRect ExpandButtonCellBounds() const;

    std::unique_ptr<TuiGridExpandButtonCellViewInfo> FExpandButtonCell;
};

} // namespace ui
