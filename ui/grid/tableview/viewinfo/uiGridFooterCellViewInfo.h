#pragma once
// TuiGridFooterCellViewInfo: one summary of the view's footer under its column: the summary's text in the column's
// footer alignment within the look's footer cell frame, in the footer style of its column and summary. It paints
// through TuiGridFooterCellPainter, where the column's OnCustomDrawFooterCell and then the view's may paint it. A row's
// group footer shows TuiGridRowFooterCellViewInfo cells.

#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"

namespace ui {

class TuiDataSummaryItem;
class TuiGridFooterViewInfo;

class TuiGridFooterCellViewInfo : public TuiGridColumnHeaderViewInfo {
    RTL_DECLARE_CLASS(TuiGridFooterCellViewInfo, TuiGridColumnHeaderViewInfo)
public:
    TuiGridFooterCellViewInfo(TuiGridFooterViewInfo& footer, TuiGridColumn& column, TuiDataSummaryItem* summaryItem,
                              rtl::UnicodeString text);

    TuiGridFooterViewInfo& Footer() const { return FFooter; }
    TuiDataSummaryItem* SummaryItem() const { return FSummaryItem; }
    // The colours and font of the cell as its styles give them now.
    virtual void GetCellParams(TuiDrawParams& params) const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    rtl::UnicodeString GetText() const override { return FText; }
    vcl::TAlignment GetAlignmentHorz() const override;
    bool GetMultiLine() const override { return false; }
    bool GetMultiLinePainting() const override { return false; }
    bool HotTrack() const override { return false; }
    TuiBorders GetBorders() const override { return uiAllBorders; }
    int32_t GetBorderWidth(TuiBorder side) const override;

private:
    TuiGridFooterViewInfo& FFooter;
    TuiDataSummaryItem* FSummaryItem; // not owned
    rtl::UnicodeString FText;
};

} // namespace ui
