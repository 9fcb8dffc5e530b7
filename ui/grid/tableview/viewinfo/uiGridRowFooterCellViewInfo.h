#pragma once
// TuiGridRowFooterCellViewInfo: one group summary in a row's group footer, under its column: styled for the row's
// record, the column, the summary and the footer's grouping level, so that a footer style handler tells the groups
// apart. Custom drawing hands it over as this class.

#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"

namespace ui {

class TuiGridRowFooterViewInfo;

class TuiGridRowFooterCellViewInfo : public TuiGridFooterCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridRowFooterCellViewInfo, TuiGridFooterCellViewInfo)
public:
    TuiGridRowFooterCellViewInfo(TuiGridRowFooterViewInfo& footer, TuiGridColumn& column,
                                 TuiDataSummaryItem* summaryItem, rtl::UnicodeString text);

    TuiGridRowFooterViewInfo& RowFooter() const;
    void GetCellParams(TuiDrawParams& params) const override;
};

} // namespace ui
