/*
 * Styles a group summary cell in a row's group footer by passing the footer's row, its grouping
 * level, the column and the summary item to the view's footer style lookup.
 */
#include "ui/grid/tableview/viewinfo/uiGridRowFooterCellViewInfo.h"

#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <utility>

namespace ui {

TuiGridRowFooterCellViewInfo::TuiGridRowFooterCellViewInfo(TuiGridRowFooterViewInfo& footer, TuiGridColumn& column,
                                                           TuiDataSummaryItem* summaryItem, rtl::UnicodeString text)
    : TuiGridFooterCellViewInfo(footer, column, summaryItem, std::move(text)) {}

TuiGridRowFooterViewInfo& TuiGridRowFooterCellViewInfo::RowFooter() const {
    return static_cast<TuiGridRowFooterViewInfo&>(Footer());
}

void TuiGridRowFooterCellViewInfo::GetCellParams(TuiDrawParams& params) const {
    const TuiGridRowFooterViewInfo& footer = RowFooter();
    // The column is passed by address, and the grouping level comes from the footer rather than
    // the cell, so every cell of one footer shares it.
    TableViewInfo().TableView().Styles().GetFooterCellParams(footer.StyleRow(), &Column(), footer.GroupLevel(),
                                                             SummaryItem(), params);
}

} // namespace ui
