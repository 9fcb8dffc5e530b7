#pragma once
// The left tab strip of an expanded master row's details. The tab control is a window of its own, so it would hide
// the master's grid line that closes the details under it: while the master view draws horizontal grid lines the
// strip keeps a band of that line's width at its bottom free of the tab control and paints it in the master's grid
// line colour (TuiGridMasterDataRowDetailsSiteTabsPainter). The details' closing line lies under the site, so the
// band reaches over it and the site need only hold the strip above the band.

#include "ui/grid/control/uiGridDetailsSiteTabs.h"

namespace ui {

class TuiGridDetailsSiteViewInfo;

class TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo : public TuiGridDetailsSiteLeftTabsViewInfo {
public:
    using TuiGridDetailsSiteLeftTabsViewInfo::TuiGridDetailsSiteLeftTabsViewInfo;

    TuiGridDetailsSiteViewInfo& MasterRowSite() const;
    // The master view's cells have a bottom border.
    bool HasBottomGridLine() const;
    // The band of the master's grid line width at the bottom of the strip; empty without a bottom grid line.
    vcl::TRect GetBottomGridLineBounds() const;
    // The strip less its band.
    vcl::TRect GetTabControlBounds() const override;
    void AdjustSiteHeight(int32_t& height) override;
    TuiGridDetailsSiteTabsPainterClass GetPainterClass() const override;

protected:
    // The tabs' length and the band.
    int32_t CalculateHeight() override;
    // Down over the details' closing line.
    void CalculateBounds() override;

private:
    int32_t BottomGridLineWidth() const;
};

// Brings the tab control up to date, then fills the strip's band with the master's grid line colour.
class TuiGridMasterDataRowDetailsSiteTabsPainter : public TuiGridDetailsSiteTabsPainter {
public:
    using TuiGridDetailsSiteTabsPainter::TuiGridDetailsSiteTabsPainter;

protected:
    void Paint() override;
};

} // namespace ui
