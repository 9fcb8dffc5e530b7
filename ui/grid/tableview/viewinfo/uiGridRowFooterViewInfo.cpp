/*
 * Builds one group footer under a row. Its indent is IndentCount times the table's level indent,
 * for example 2 × 16 = 32. CalculateFooterHeight must run before CalculateFooter, which uses the
 * stored height. Summaries come from the data controller for the row index and grouping level.
 */
#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"

#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>
#include <vector>

namespace ui {

TuiGridRowFooterViewInfo::TuiGridRowFooterViewInfo(TuiGridTableViewInfo& tableViewInfo, int32_t rowIndex,
                                                   const TuiGridRowFooterLevel& level)
    : TuiGridFooterViewInfo(tableViewInfo), FRowIndex(rowIndex), FLevel(level) {}

int32_t TuiGridRowFooterViewInfo::Indent() const {
    return FLevel.IndentCount * TableViewInfo().LevelIndent();
}

// The first column's header gives up the indent to the footer.
int32_t TuiGridRowFooterViewInfo::CalculateFooterHeight() {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    // Measuring uses a copy of the column widths, so the table's own widths stay unchanged. For
    // example, a first width of 100 with an indent of 32 measures as 68, and an indent over 100
    // gives 0.
    std::vector<int32_t> widths(viewInfo.ColumnWidths().begin(), viewInfo.ColumnWidths().end());
    if (!widths.empty()) {
        widths.front() = std::max(widths.front() - Indent(), 0);
    }
    FHeight = CalculateHeight(viewInfo.VisibleColumnList(), widths);
    return FHeight;
}

void TuiGridRowFooterViewInfo::CalculateFooter(int32_t rowLeft, int32_t top, int32_t rowRight) {
    // Left is capped at rowRight, so a row narrower than the indent gives an empty footer rather
    // than an inverted one. The cells follow the column header placement.
    const int32_t left = std::min(rowLeft + Indent(), rowRight);
    Calculate({left, top, rowRight, top + FHeight}, TableViewInfo().Placement().ColumnHeaders);
}

std::unique_ptr<TuiGridFooterCellViewInfo>
TuiGridRowFooterViewInfo::CreateCell(TuiGridColumn& column, TuiDataSummaryItem* summaryItem, rtl::UnicodeString text) {
    return std::make_unique<TuiGridRowFooterCellViewInfo>(*this, column, summaryItem, std::move(text));
}

TuiDataSummaryItems& TuiGridRowFooterViewInfo::SummaryItemsSource() const {
    TuiDataSummary& summary = TableViewInfo().TableView().DataController().Summary();
    TuiDataGroupSummaryItems* items = summary.GroupSummaryItemsOfLevel(GroupLevel());
    // A level without its own group summary items falls back to the summary's default group items.
    return items ? static_cast<TuiDataSummaryItems&>(*items) : summary.DefaultGroupSummaryItems();
}

bool TuiGridRowFooterViewInfo::MultipleSummaries() const {
    return TableViewInfo().TableView().OptionsView().GroupFooterMultiSummaries();
}

rtl::UnicodeString TuiGridRowFooterViewInfo::SummaryText(int32_t itemIndex) const {
    const TuiDataSummary& summary = TableViewInfo().TableView().DataController().Summary();
    return summary.GetGroupSummaryItemText(FRowIndex, GroupLevel(), itemIndex);
}

TuiCustomGridRow* TuiGridRowFooterViewInfo::StyleRow() const {
    // dynamic_cast gives null when the record at the row index is not a TuiCustomGridRow.
    return dynamic_cast<TuiCustomGridRow*>(TableViewInfo().TableView().ViewData().GetRecordAt(FRowIndex));
}

// Hit tests are of the group footer kinds, so callers can tell them from the view footer's.
TuiGridFooterHitTest& TuiGridRowFooterViewInfo::BandHitTest(vcl::TPoint point) const {
    return TuiCustomGridHitTest::Instance<TuiGridGroupFooterHitTest>(point);
}

TuiGridFooterCellHitTest& TuiGridRowFooterViewInfo::CellHitTestInstance(vcl::TPoint point) const {
    return TuiCustomGridHitTest::Instance<TuiGridGroupFooterCellHitTest>(point);
}

} // namespace ui
