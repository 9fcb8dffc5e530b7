/*
 * Describes one footer cell as a column header of footer kind. It keeps its footer, summary item
 * and text, and takes its alignment from the column's footer setting. Its params come from the
 * footer-cell styles for its column and summary, and its frame width from the look-and-feel
 * painter.
 */
#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"

#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

#include <utility>

namespace ui {

TuiGridFooterCellViewInfo::TuiGridFooterCellViewInfo(TuiGridFooterViewInfo& footer, TuiGridColumn& column,
                                                     TuiDataSummaryItem* summaryItem, rtl::UnicodeString text)
    : TuiGridColumnHeaderViewInfo(footer.TableViewInfo(), column, ckFooter), FFooter(footer), FSummaryItem(summaryItem),
      FText(std::move(text)) {}

vcl::TAlignment TuiGridFooterCellViewInfo::GetAlignmentHorz() const {
    return Column().FooterAlignmentHorz();
}

void TuiGridFooterCellViewInfo::GetCellParams(TuiDrawParams& params) const {
    TableViewInfo().TableView().Styles().GetFooterCellParams(nullptr, &Column(), -1, FSummaryItem, params);
}

TuiCustomGridCellPainterClass TuiGridFooterCellViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridFooterCellPainter>;
}

int32_t TuiGridFooterCellViewInfo::GetBorderWidth(TuiBorder /*side*/) const {
    // Every side gets the same width, which is the look's footer cell frame width.
    return TableViewInfo().GridView().LookAndFeelPainter()->FooterCellFrameWidth();
}

} // namespace ui
