/*
 * Sizes and paints the left tab strip of a master row's details, with a band at its bottom for the
 * master's horizontal grid line. The band is GridLineWidth thick when the master's cell borders
 * include bBottom, and 0 otherwise. The strip's height, its bounds, the tab control's bounds and
 * the site's height all adjust by that amount. The painter paints the base first and then fills
 * the band.
 */
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowDetailsSiteTabs.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

// Only a master row's site makes this strip.
TuiGridDetailsSiteViewInfo& TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::MasterRowSite() const {
    return static_cast<TuiGridDetailsSiteViewInfo&>(SiteViewInfo());
}

bool TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::HasBottomGridLine() const {
    return MasterRowSite().MasterViewInfo().CellBordersForGridLines(false).Contains(bBottom);
}

int32_t TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::BottomGridLineWidth() const {
    // Without a bottom grid line this is 0, so every adjustment falls away and the strip behaves
    // like its base.
    return HasBottomGridLine() ? TuiGridTableViewInfo::GridLineWidth : 0;
}

vcl::TRect TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetBottomGridLineBounds() const {
    const vcl::TRect& bounds = Bounds();
    return {bounds.Left, bounds.Bottom - BottomGridLineWidth(), bounds.Right, bounds.Bottom};
}

vcl::TRect TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetTabControlBounds() const {
    vcl::TRect bounds = Bounds();
    // The max keeps the tab control's bottom from rising above its top when the strip is shorter
    // than the band.
    bounds.Bottom = std::max(bounds.Bottom - BottomGridLineWidth(), bounds.Top);
    return bounds;
}

int32_t TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::CalculateHeight() {
    return TuiGridDetailsSiteLeftTabsViewInfo::CalculateHeight() + BottomGridLineWidth();
}

void TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::CalculateBounds() {
    TuiGridDetailsSiteLeftTabsViewInfo::CalculateBounds();
    // Extends the base's bounds only after the base has laid them out, so the band is added below
    // the tabs.
    MutableBounds().Bottom += BottomGridLineWidth();
}

// The band lies below the site, over the details' closing line.
void TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::AdjustSiteHeight(int32_t& height) {
    // Example: a strip 30 high with a band 1 thick asks the site for at least 29.
    height = std::max(height, Height() - BottomGridLineWidth());
}

TuiGridDetailsSiteTabsPainterClass TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetPainterClass() const {
    return DetailsSiteTabsPainterOf<TuiGridMasterDataRowDetailsSiteTabsPainter>;
}

void TuiGridMasterDataRowDetailsSiteTabsPainter::Paint() {
    // The band is filled after the base paint, so nothing the base draws covers it.
    TuiGridDetailsSiteTabsPainter::Paint();
    const auto& tabs = static_cast<const TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo&>(ViewInfo());
    if (tabs.HasBottomGridLine()) {
        Canvas().FillRectColor(tabs.GetBottomGridLineBounds(), tabs.MasterRowSite().MasterViewInfo().GridLineColor());
    }
}

} // namespace ui
