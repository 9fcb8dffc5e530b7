/*
 * Gives each kind of indicator item its style and the painter it names. Every kind sends custom
 * drawing to the table view's indicator-cell handler. The header kind swaps the indicator style
 * for the header style with no column. A row item keeps a reference to its row's view info and
 * works out the row's glyph again on each call, so it cannot outlive that row.
 */
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemViewInfo.h"

#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

TuiCustomGridIndicatorItemViewInfo::TuiCustomGridIndicatorItemViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridViewCellViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo) {}

void TuiCustomGridIndicatorItemViewInfo::GetViewParams(TuiDrawParams& params) const {
    FTableViewInfo.TableView().Styles().GetIndicatorParams(params);
}

bool TuiCustomGridIndicatorItemViewInfo::HasCustomDraw() const {
    return FTableViewInfo.TableView().HasCustomDrawIndicatorCell();
}

bool TuiCustomGridIndicatorItemViewInfo::DoCustomDraw(TuiCanvas& canvas) {
    // Starts at false, so a handler that leaves done untouched lets the default painting run
    // afterwards.
    bool done = false;
    FTableViewInfo.TableView().DoCustomDrawIndicatorCell(canvas, this, done);
    return done;
}

TuiCustomGridCellPainterClass TuiCustomGridIndicatorItemViewInfo::GetPainterClass() const {
    // The base names a painter whose DrawContent is empty. Such an item shows only what the
    // handler paints.
    return &CellPainterOf<TuiCustomGridIndicatorItemPainter>;
}

void TuiGridIndicatorHeaderItemViewInfo::GetViewParams(TuiDrawParams& params) const {
    // Passing nullptr asks for the header style with no column, so every column's own header
    // settings are left out.
    TableViewInfo().TableView().Styles().GetHeaderParams(nullptr, params);
}

TuiCustomGridCellPainterClass TuiGridIndicatorHeaderItemViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridIndicatorHeaderItemPainter>;
}

TuiGridIndicatorRowItemViewInfo::TuiGridIndicatorRowItemViewInfo(TuiGridTableViewInfo& tableViewInfo,
                                                                 const TuiCustomGridRowViewInfo& row)
    : TuiCustomGridIndicatorItemViewInfo(tableViewInfo), FRow(row) {}

TuiGridIndicatorKind TuiGridIndicatorRowItemViewInfo::IndicatorKind() const {
    // Worked out fresh on each call from the current focus, edit and selection state. Nothing is
    // cached in the item.
    return TableViewInfo().Indicator().RowKind(FRow);
}

TuiCustomGridCellPainterClass TuiGridIndicatorRowItemViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridIndicatorRowItemPainter>;
}

TuiCustomGridCellPainterClass TuiGridIndicatorFooterItemViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridIndicatorFooterItemPainter>;
}

} // namespace ui
