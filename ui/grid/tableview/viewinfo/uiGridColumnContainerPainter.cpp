/*
 * Paints a column header band. Paint narrows the clip region to the band's bounds, then draws
 * items and content in the order ItemsFirst picks. It pops the clip region on both the normal path
 * and the exception path. Content is the band params' bitmap when one is given, else a fill in its
 * colour. ContainerViewInfo is a static cast, so the painted view info must be a
 * TuiGridColumnContainerViewInfo.
 */
#include "ui/grid/tableview/viewinfo/uiGridColumnContainerPainter.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnContainerViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

TuiGridColumnContainerViewInfo& TuiGridColumnContainerPainter::ContainerViewInfo() const {
    return static_cast<TuiGridColumnContainerViewInfo&>(ViewInfo());
}

const TuiCustomLookAndFeelPainter& TuiGridColumnContainerPainter::LookAndFeelPainter() const {
    return *ContainerViewInfo().GridViewInfo().GridView().LookAndFeelPainter();
}

void TuiGridColumnContainerPainter::Paint() {
    Canvas().PushClipRegion();
    try {
        Canvas().IntersectClipArea(ViewInfo().Bounds());
        if (ItemsFirst()) {
            DrawItems();
            // Taking the painted items out of the clip keeps the content fill from covering them.
            ExcludeItems();
            DrawContent();
        } else {
            DrawContent();
            // The items paint over the content here, so nothing needs excluding.
            DrawItems();
        }
    } catch (...) {
        // The clip is restored before rethrowing, so a failed paint leaves the canvas clip stack
        // balanced.
        Canvas().PopClipRegion();
        throw;
    }
    Canvas().PopClipRegion();
}

void TuiGridColumnContainerPainter::DrawContent() {
    TuiDrawParams params;
    ContainerViewInfo().GetBandParams(params);
    const vcl::TRect& bounds = ViewInfo().Bounds();
    if (params.Bitmap) {
        Canvas().FillRect(bounds, params.Bitmap);
    } else {
        Canvas().FillRectColor(bounds, params.Color);
    }
}

void TuiGridColumnContainerPainter::DrawItems() {
    const TuiGridColumnContainerViewInfo& container = ContainerViewInfo();
    for (int32_t i = 0; i < container.ItemCount(); ++i) {
        container.Items(i).Paint(Canvas());
    }
}

void TuiGridColumnContainerPainter::ExcludeItems() {
    const TuiGridColumnContainerViewInfo& container = ContainerViewInfo();
    for (int32_t i = 0; i < container.ItemCount(); ++i) {
        Canvas().ExcludeClipArea(container.Items(i).Bounds());
    }
}

} // namespace ui
