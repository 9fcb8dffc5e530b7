#pragma once
// TuiGridRowFooterViewInfo: the group footer of one grouping level under a row: a footer band without separator
// over the group summaries that level shows in footers, for the group the row closes, right of its level indents
// (the first column's cell narrower by them). GroupFooterMultiSummaries stacks a column's summaries.

#include "ui/grid/tableview/layout/uiGridRowFooterLevels.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"

namespace ui {

class TuiGridRowFooterViewInfo : public TuiGridFooterViewInfo {
public:
    TuiGridRowFooterViewInfo(TuiGridTableViewInfo& tableViewInfo, int32_t rowIndex, const TuiGridRowFooterLevel& level);

    int32_t RowIndex() const { return FRowIndex; }
    // 0: the innermost footer of the row.
    int32_t Level() const { return FLevel.FooterLevel; }
    // The grouping level whose summaries it shows.
    int32_t GroupLevel() const { return FLevel.GroupLevel; }
    // The level indents left of it, and their width.
    int32_t IndentCount() const { return FLevel.IndentCount; }
    int32_t Indent() const;
    // Takes its cells and measures itself: its height.
    int32_t CalculateFooterHeight();
    // Places itself at top under a row reaching from rowLeft to rowRight, right of its indent.
    void CalculateFooter(int32_t rowLeft, int32_t top, int32_t rowRight);
    int32_t Height() const { return FHeight; }

    bool Visible() const override { return true; }
    // The row's record, whose group it closes.
    TuiCustomGridRow* StyleRow() const override;

protected:
    std::unique_ptr<TuiGridFooterCellViewInfo> CreateCell(TuiGridColumn& column, TuiDataSummaryItem* summaryItem,
                                                          rtl::UnicodeString text) override;
    TuiDataSummaryItems& SummaryItemsSource() const override;
    bool MultipleSummaries() const override;
    bool HasSeparator() const override { return false; }
    rtl::UnicodeString SummaryText(int32_t itemIndex) const override;
    int32_t StyleGroupLevel() const override { return GroupLevel(); }
    TuiGridFooterHitTest& BandHitTest(vcl::TPoint point) const override;
    TuiGridFooterCellHitTest& CellHitTestInstance(vcl::TPoint point) const override;

private:
    int32_t FRowIndex;
    TuiGridRowFooterLevel FLevel;
    int32_t FHeight = 0;
};

} // namespace ui
