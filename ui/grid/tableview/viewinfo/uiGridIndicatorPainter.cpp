/*
 * Paints the indicator band. The band's background goes down first, and the items are painted over
 * it. For each part a fresh item is made, laid out in the rect beside its band and painted through
 * its own painter, then destroyed when DrawItem returns.
 */
#include "ui/grid/tableview/viewinfo/uiGridIndicatorPainter.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"
#include "ui/grid/view/uiGridViewStyles.h"

namespace ui {

TuiGridIndicatorViewInfo& TuiGridIndicatorPainter::IndicatorViewInfo() const {
    return static_cast<TuiGridIndicatorViewInfo&>(ViewInfo());
}

bool TuiGridIndicatorPainter::CanPaint() const {
    return ViewInfo().Calculated();
}

void TuiGridIndicatorPainter::Paint() {
    // The background has to fill the whole band before DrawItems, or it would cover the items
    // painted on top.
    DrawContent();
    DrawItems();
}

void TuiGridIndicatorPainter::DrawContent() {
    TuiCustomGridView& view = IndicatorViewInfo().TableViewInfo().GridView();
    TuiDrawParams params;
    // The params are resolved even when a bitmap is used; their colour matters only when the view
    // has no background bitmap.
    view.Styles().ResolveDrawParams(TuiCustomGridViewStyles::vsBackground, nullptr, nullptr, params);
    const vcl::TRect& bounds = ViewInfo().Bounds();
    if (vcl::TBitmap* bitmap = view.BackgroundBitmaps().GetBitmap(TuiCustomGridBackgroundBitmaps::bbBackground)) {
        Canvas().FillRect(bounds, bitmap);
    } else {
        Canvas().FillRectColor(bounds, params.Color);
    }
}

void TuiGridIndicatorPainter::DrawItems() {
    const TuiGridIndicatorViewInfo& indicator = IndicatorViewInfo();
    const TuiGridTableViewInfo& viewInfo = indicator.TableViewInfo();
    DrawItem(indicator.CreateHeaderItem(), indicator.HeaderItemBounds());
    // Rows go in position order from 0 to RowCount-1. With no rows, only the header and footer
    // items are painted.
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const TuiCustomGridRowViewInfo& row = viewInfo.Rows(position);
        DrawItem(indicator.CreateRowItem(row), indicator.RowItemBounds(row));
    }
    DrawItem(indicator.CreateFooterItem(), indicator.FooterItemBounds());
}

void TuiGridIndicatorPainter::DrawItem(std::unique_ptr<TuiCustomGridIndicatorItemViewInfo> item,
                                       const vcl::TRect& bounds) {
    // An item beside an empty band is never laid out and is freed when the item goes out of scope.
    if (bounds.IsEmpty()) {
        return;
    }
    item->CalculateInRect(bounds);
    item->Paint(Canvas());
}

} // namespace ui
