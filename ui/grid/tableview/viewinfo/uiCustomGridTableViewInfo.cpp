/*
 * Holds the layout of a table-like view beside its records. The filter bar is made on first use
 * through the descendant's CreateFilterViewInfo. The navigator site lives with the view, and this
 * layout only passes on to it the client bounds, the scroll bar's bounds and the wanted width and
 * height, so it can take its share of each. The no-data text shows over the records area's
 * vertical span when no record is laid out.
 */
#include "ui/grid/tableview/viewinfo/uiCustomGridTableViewInfo.h"

#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"

#include <algorithm>

namespace ui {

TuiCustomGridTableViewInfo::TuiCustomGridTableViewInfo(TuiCustomGridTableView& gridView)
    : TuiCustomGridViewInfo(gridView) {}

TuiCustomGridTableViewInfo::~TuiCustomGridTableViewInfo() = default;

TuiCustomGridTableView& TuiCustomGridTableViewInfo::CustomTableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

TuiGridFilterViewInfo& TuiCustomGridTableViewInfo::FilterBar() const {
    // Made here rather than in the constructor, where a virtual call would not reach the
    // descendant's CreateFilterViewInfo; the member is mutable so a const getter can fill it.
    if (!FFilterBar) {
        FFilterBar = const_cast<TuiCustomGridTableViewInfo*>(this)->CreateFilterViewInfo();
    }
    return *FFilterBar;
}

TuiNavigatorSiteViewInfo& TuiCustomGridTableViewInfo::NavigatorSite() const {
    return CustomTableView().NavigatorSite();
}

TuiNavigatorSitePainterClass TuiCustomGridTableViewInfo::NavigatorSitePainterClass() const {
    return &NavigatorSitePainterOf<TuiNavigatorSitePainter>;
}

bool TuiCustomGridTableViewInfo::HasNoDataText() const {
    // Both conditions are needed: an empty records area with an empty text shows nothing.
    return IsRecordsAreaEmpty() && !CustomTableView().OptionsView().NoDataToDisplayInfoText().empty();
}

vcl::TRect TuiCustomGridTableViewInfo::NoDataTextBounds() const {
    const vcl::TRect records = RecordsAreaBounds();
    // As wide as the client, but only as high as the records area within it.
    vcl::TRect bounds = ClientBounds();
    bounds.Top = std::max(bounds.Top, records.Top);
    bounds.Bottom = std::min(bounds.Bottom, records.Bottom);
    return bounds;
}

void TuiCustomGridTableViewInfo::AdjustClientBounds(vcl::TRect& bounds) const {
    NavigatorSite().AdjustClientBounds(bounds);
}

void TuiCustomGridTableViewInfo::AdjustHScrollBarBounds(vcl::TRect& bounds) const {
    NavigatorSite().AdjustHScrollBarBounds(bounds);
}

void TuiCustomGridTableViewInfo::CalculateWidth(const vcl::TSize& maxSize, int32_t& width) {
    // The navigator adds its width before the base class adds its own.
    NavigatorSite().AddToWantedWidth(width);
    TuiCustomGridViewInfo::CalculateWidth(maxSize, width);
}

TuiCustomGridHitTest* TuiCustomGridTableViewInfo::NavigatorHitTestAt(vcl::TPoint point) {
    // Only the part of the site outside the client bounds hits the navigator; a point inside the
    // client, or off the site, gives nullptr.
    if (ClientBounds().Contains(point) || !NavigatorSite().Bounds().Contains(point)) {
        return nullptr;
    }
    auto& navigator = TuiCustomGridHitTest::Instance<TuiGridNavigatorHitTest>(point);
    navigator.SetGridView(&GridView());
    return &navigator;
}

void TuiCustomGridTableViewInfo::AddNavigatorHeight(int32_t& height) const {
    NavigatorSite().AddToWantedHeight(height);
}

void TuiCustomGridTableViewInfo::CalculateNavigator() {
    NavigatorSite().Calculate();
}

} // namespace ui
