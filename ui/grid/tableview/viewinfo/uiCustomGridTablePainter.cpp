/*
 * Paints a table-like view's content in a fixed order: the filter bar and the navigator site
 * first, then, inside a clip to the records' bounds, the records and the no-data text. DrawPart
 * clips each part to the client bounds and, once it is painted, excludes it from the background so
 * that the background fill does not cover it. FillBackground uses the background bitmap when the
 * view has one and the plain colour otherwise.
 */
#include "ui/grid/tableview/viewinfo/uiCustomGridTablePainter.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiCanvasClip.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/grid/cells/uiGridCellViewInfo.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridTableViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPainterText.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"
#include "ui/grid/view/uiGridViewStyles.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>

namespace ui {

namespace {

// Centred both ways and broken into lines.
constexpr uint16_t NoDataTextFlags = tfAlignHCenter | tfAlignVCenter | tfWordBreak;

vcl::TRect ClippedTo(const vcl::TRect& rect, const vcl::TRect& clip) {
    const vcl::TRect result{std::max(rect.Left, clip.Left), std::max(rect.Top, clip.Top),
                            std::min(rect.Right, clip.Right), std::min(rect.Bottom, clip.Bottom)};
    // Rectangles that do not overlap give an empty rectangle, not an inverted one: rect 0..50
    // clipped to 60..100 would have Left 60 and Right 50, so {} is returned.
    return result.IsEmpty() ? vcl::TRect{} : result;
}

} // namespace

TuiCustomGridTableViewInfo& TuiCustomGridTablePainter::CustomTableViewInfo() const {
    return static_cast<TuiCustomGridTableViewInfo&>(GridView().ViewInfo());
}

void TuiCustomGridTablePainter::PaintContent() {
    DrawFilterBar();
    DrawNavigator();
    // The clip lasts until the end of this method, so it covers the records and the no-data text
    // but not the filter bar or navigator drawn before it.
    const TuiCanvasClip clip(Canvas(), RecordsClipBounds());
    DrawRecords();
    DrawNoDataText();
}

void TuiCustomGridTablePainter::DrawFilterBar() {
    DrawPart(CustomTableViewInfo().FilterBar());
}

void TuiCustomGridTablePainter::DrawNavigator() {
    TuiCustomGridTableViewInfo& viewInfo = CustomTableViewInfo();
    if (viewInfo.NavigatorSite().Visible()) {
        // The painter class makes a painter for this canvas and site, and that painter paints the
        // site.
        viewInfo.NavigatorSitePainterClass()(Canvas(), viewInfo.NavigatorSite())->MainPaint();
    }
}

void TuiCustomGridTablePainter::DrawNoDataText() {
    const TuiCustomGridTableViewInfo& viewInfo = CustomTableViewInfo();
    if (!viewInfo.HasNoDataText()) {
        return;
    }
    const vcl::TRect bounds = viewInfo.NoDataTextBounds();
    TuiDrawParams params;
    // The view's background style, resolved for no record and no item.
    GridView().Styles().ResolveDrawParams(TuiCustomGridViewStyles::vsBackground, nullptr, nullptr, params);
    FillBackground(bounds, params.Color, Bitmap(TuiCustomGridBackgroundBitmaps::bbBackground));
    DrawTextInParams(Canvas(), viewInfo.CustomTableView().OptionsView().NoDataToDisplayInfoText(), bounds,
                     NoDataTextFlags, params);
    // Kept off the background so a later fill does not paint over the text.
    ExcludeFromBackground(bounds);
}

vcl::TRect TuiCustomGridTablePainter::RecordsClipBounds() const {
    return CustomTableViewInfo().ClientBounds();
}

void TuiCustomGridTablePainter::DrawPart(TuiCustomGridCellViewInfo& part) {
    const vcl::TRect band = ClippedTo(part.Bounds(), CustomTableViewInfo().ClientBounds());
    // A part lying wholly outside the client bounds paints nothing and excludes nothing.
    if (band.IsEmpty()) {
        return;
    }
    const TuiCanvasClip clip(Canvas(), band);
    part.Paint(Canvas());
    ExcludeFromBackground(band);
}

vcl::TBitmap* TuiCustomGridTablePainter::Bitmap(int32_t index) const {
    return GridView().BackgroundBitmaps().GetBitmap(index);
}

void TuiCustomGridTablePainter::FillBackground(const vcl::TRect& rect, vcl::TColor color, vcl::TBitmap* bitmap) {
    if (bitmap) {
        Canvas().FillRect(rect, bitmap);
        return;
    }
    Canvas().FillRectColor(rect, color);
}

} // namespace ui
