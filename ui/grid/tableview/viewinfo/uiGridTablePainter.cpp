#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridLineCollection.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDetailsAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>

namespace ui {

TuiGridTableViewInfo& TuiGridTablePainter::TableViewInfo() const {
    return static_cast<TuiGridTableViewInfo&>(GridView().ViewInfo());
}

void TuiGridTablePainter::PaintContent() {
    // The cells' editors follow the focus and selection here (no window moves).
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    viewInfo.RefreshSelectedCells();
    DrawPart(viewInfo.GroupByBox());
    DrawPart(viewInfo.Indicator());
    TuiCustomGridTablePainter::PaintContent();
}

// The bands scrolled left pass under the indicator, which stays: they paint in the records' clip.
void TuiGridTablePainter::DrawRecords() {
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    DrawPart(viewInfo.Header());
    DrawRows();
    // After the rows: the last one may reach under the footer.
    DrawPart(viewInfo.Footer());
}

vcl::TRect TuiGridTablePainter::ContentBounds() const {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    return TableContentBounds(viewInfo.Placement(), viewInfo.ClientBounds());
}

TuiGridTablePainter& TuiGridTablePainter::Of(TuiGridTableViewInfo& viewInfo) {
    return static_cast<TuiGridTablePainter&>(viewInfo.GridView().Painter());
}

void TuiGridTablePainter::AddGridLines(TuiCanvas& canvas, const vcl::TRect& bounds, TuiBorders borders) {
    if (FGridLines) {
        FGridLines->AddBorders(bounds, borders, TuiGridTableViewInfo::GridLineWidth);
        return;
    }
    TuiGridLineCollection lines;
    lines.AddBorders(bounds, borders, TuiGridTableViewInfo::GridLineWidth);
    lines.Draw(canvas, TableViewInfo().GridLineColor());
}

void TuiGridTablePainter::DrawRows() {
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    TuiGridLineCollection lines;
    FGridLines = &lines;
    try {
        viewInfo.RowsViewInfo().Paint(Canvas());
    } catch (...) {
        FGridLines = nullptr;
        throw;
    }
    FGridLines = nullptr;
    lines.Draw(Canvas(), viewInfo.GridLineColor());
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        DrawRowFocusRect(viewInfo.Rows(position));
    }
    // An expanded master row's details: their frame and background, then the grid line closing their area; the
    // detail view's window paints itself.
    for (TuiGridDetailsSiteViewInfo* details : viewInfo.MasterRowDetails().Sites()) {
        details->Paint(Canvas());
    }
    for (TuiGridDetailsAreaViewInfo* area : viewInfo.MasterRowDetails().Areas()) {
        area->Paint(Canvas());
        ExcludeFromBackground(area->Bounds());
    }
}

void TuiGridTablePainter::DrawRowFocusRect(const TuiCustomGridRowViewInfo& row) {
    TuiGridTableView& view = TableViewInfo().TableView();
    if (!view.OptionsView().FocusRect() || !row.IsFocused()) {
        return;
    }
    const bool hideOnExit =
        static_cast<TuiCustomGridTableOptionsSelection&>(view.OptionsSelection()).HideFocusRectOnExit();
    if (row.HasRecordFocusRect()) {
        DrawFocusRect(row.BodyBounds(), hideOnExit);
        return;
    }
    const auto* dataRow = dynamic_cast<const TuiGridDataRowViewInfo*>(&row);
    for (int32_t i = 0; dataRow && i < dataRow->CellCount(); ++i) {
        if (dataRow->Cells(i).IsFocusedCell()) {
            DrawFocusRect(dataRow->Cells(i).ContentBounds(), hideOnExit);
        }
    }
}

void TuiGridTablePainter::DrawRowFooters(const TuiCustomGridRowViewInfo& row) {
    const TuiGridRowFootersViewInfo* footers = row.Footers();
    for (int32_t i = 0; footers && i < footers->Count(); ++i) {
        footers->Footers(i).Paint(Canvas());
    }
}

bool TuiGridTablePainter::CanScrollByPixels(bool vertical) const {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    return GridView().Site().HandleAllocated() && !viewInfo.HasNoDataText() && !HasBitmapUnderMovingParts(vertical) &&
           !(vertical && viewInfo.HasMergingColumn()) && !(!vertical && viewInfo.ShowsSpecialRowInfoText());
}

// The tiles stay where they are while the pixels over them would move.
bool TuiGridTablePainter::HasBitmapUnderMovingParts(bool vertical) const {
    return Bitmap(TuiCustomGridBackgroundBitmaps::bbBackground) || Bitmap(TuiGridTableBackgroundBitmaps::bbContent) ||
           Bitmap(TuiGridTableBackgroundBitmaps::bbGroup) || Bitmap(TuiGridTableBackgroundBitmaps::bbFooter) ||
           (!vertical && Bitmap(TuiGridTableBackgroundBitmaps::bbHeader));
}

vcl::TRect TuiGridTablePainter::RecordsScrollBounds() const {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    vcl::TRect bounds = viewInfo.ClientBounds();
    bounds.Top = std::max(bounds.Top, viewInfo.Placement().RowsAreaBounds.Top);
    bounds.Bottom = std::min(bounds.Bottom, viewInfo.Placement().RowsAreaBounds.Bottom);
    return bounds;
}

bool TuiGridTablePainter::CanOffsetLayout() const {
    return TableViewInfo().IsCalculated() && !GridView().IsUpdateLocked() && GridView().CanUpdateLayout();
}

void TuiGridTablePainter::ScrollToTopRecord() {
    if (!CanOffsetLayout()) {
        GridView().LayoutChanged();
        return;
    }
    const bool canMovePixels = CanScrollByPixels(true);
    const int32_t dy = TableViewInfo().ScrollToTopRecord();
    if (!canMovePixels || dy == 0) {
        Invalidate();
        return;
    }
    GridView().Site().ScrollPixels(0, dy, RecordsScrollBounds());
}

void TuiGridTablePainter::ScrollToLeftPos() {
    if (!CanOffsetLayout()) {
        GridView().LayoutChanged();
        return;
    }
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    const bool canMovePixels = CanScrollByPixels(false);
    const int32_t dx = viewInfo.ScrollToLeftPos();
    if (!canMovePixels) {
        Invalidate();
        return;
    }
    GridView().Site().ScrollPixels(dx, 0, ContentBounds());
    GridView().Site().Update();
}

} // namespace ui
