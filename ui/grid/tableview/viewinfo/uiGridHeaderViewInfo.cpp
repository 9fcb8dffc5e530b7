/*
 * Lays out the header band. Visibility comes from the view's Header option, and there is one
 * column header per column. The height combines the HeaderHeight option, the tallest caption and
 * the look's header frame width through TableHeaderHeight. PlaceContent then lays each header at
 * the table placement's rectangle, and the band is painted in the header style with the Header
 * background bitmap. The specific part is created on first use and reports the header's
 * ItemHeight.
 */
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/layout/uiGridTableMetrics.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"

#include <algorithm>

namespace ui {

namespace {

// A sample string with a capital and a descender, measured for the caption height when there are
// no columns.
constexpr char16_t HeaderMeasuredText[] = u"Qq";
// Tall enough for any frame: the height a header is laid out at while its caption is measured.
constexpr int32_t HeaderMeasuringHeight = 1000;

} // namespace

int32_t TuiGridHeaderViewInfoSpecific::ItemHeight() const {
    return FHeader.ItemHeight();
}

TuiGridHeaderViewInfo::TuiGridHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiGridColumnContainerViewInfo(tableViewInfo) {}

TuiGridHeaderViewInfo::~TuiGridHeaderViewInfo() = default;

bool TuiGridHeaderViewInfo::Visible() const {
    return TableViewInfo().TableView().OptionsView().Header();
}

TuiGridColumnContainerKind TuiGridHeaderViewInfo::ContainerKind() const {
    return ckHeader;
}

TuiGridHeaderViewInfoSpecific& TuiGridHeaderViewInfo::Specific() const {
    // It is created on first use, including from const callers.
    if (!FSpecific) {
        FSpecific = const_cast<TuiGridHeaderViewInfo*>(this)->CreateSpecific();
    }
    return *FSpecific;
}

std::unique_ptr<TuiGridHeaderViewInfoSpecific> TuiGridHeaderViewInfo::CreateSpecific() {
    return std::make_unique<TuiGridHeaderViewInfoSpecific>(*this);
}

std::unique_ptr<TuiGridColumnHeaderViewInfo> TuiGridHeaderViewInfo::CreateItem(TuiGridColumn& column) {
    return std::make_unique<TuiGridColumnHeaderViewInfo>(TableViewInfo(), column, ckHeader);
}

int32_t TuiGridHeaderViewInfo::ItemHeight() {
    return TableHeaderHeight(TableViewInfo().TableView().OptionsView().HeaderHeight(), LargestCaptionHeight(),
                             TableViewInfo().GridView().LookAndFeelPainter()->HeaderFrameWidth());
}

// With no columns, the height is that of the header style's font.
int32_t TuiGridHeaderViewInfo::LargestCaptionHeight() {
    if (ItemCount() == 0) {
        TuiDrawParams params;
        TableViewInfo().TableView().Styles().GetHeaderParams(nullptr, params);
        return TableViewInfo().MeasureText(HeaderMeasuredText, params.Font).cy;
    }
    // Each header is laid out at its column's width and a tall height, so its caption height is
    // not clipped; the tallest is kept. widths is read by each header's index. These layouts are
    // replaced later, when PlaceContent lays the headers at their real places.
    const std::span<const int32_t> widths = TableViewInfo().ColumnWidths();
    int32_t height = 0;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        TuiGridColumnHeaderViewInfo& header = Items(i);
        header.CalculateHeader(vcl::Rect(0, 0, widths[static_cast<size_t>(i)], HeaderMeasuringHeight),
                               header.Column().IsViewLeftEdge(), header.Column().IsViewRightEdge());
        height = std::max(height, header.CaptionHeight());
    }
    return height;
}

int32_t TuiGridHeaderViewInfo::MeasureShownHeight() {
    return Specific().Height();
}

void TuiGridHeaderViewInfo::PlaceContent() {
    // places.at throws when the placement holds fewer rectangles than there are headers.
    const std::vector<vcl::TRect>& places = TableViewInfo().Placement().ColumnHeaders;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        TuiGridColumnHeaderViewInfo& header = Items(i);
        // The column's edges of the view decide which borders the header shares with a neighbour.
        header.CalculateHeader(places.at(static_cast<size_t>(i)), header.Column().IsViewLeftEdge(),
                               header.Column().IsViewRightEdge());
    }
}

void TuiGridHeaderViewInfo::GetBandParams(TuiDrawParams& params) const {
    TuiGridTableView& view = TableViewInfo().TableView();
    view.Styles().GetHeaderParams(nullptr, params);
    params.Bitmap = view.BackgroundBitmaps().GetBitmap(TuiGridTableBackgroundBitmaps::bbHeader);
}

// The left and top edges are inclusive and the right and bottom exclusive. The right limit is the
// client area's edge rather than the band's, so points right of the last header still count.
bool TuiGridHeaderViewInfo::InBand(vcl::TPoint point) const {
    const vcl::TRect& band = Bounds();
    return point.Y >= band.Top && point.Y < band.Bottom && point.X >= band.Left &&
           point.X < TableViewInfo().ClientBounds().Right;
}

TuiCustomGridCellPainterClass TuiGridHeaderViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridHeaderPainter>;
}

} // namespace ui
