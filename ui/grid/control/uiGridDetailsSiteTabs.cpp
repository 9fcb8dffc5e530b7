/*
 * Builds and lays out a details site's tab strip around a level tab control that the strip owns.
 * The site makes the strip, then InitTabControl fills the control with tabs, their side and their
 * look. Each Calculate hands the strip the site's bounds, cuts them to the strip's extent and
 * places the control on the site's container. The strip's two extents are measured from the
 * control once and cached; the left and top subclasses decide which one narrows the client area
 * and which one enlarges the site.
 */
#include "ui/grid/control/uiGridDetailsSiteTabs.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridDetailsSite.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/control/uiGridLevelTabs.h"

#include <algorithm>

namespace ui {

TuiCustomGridDetailsSiteTabsViewInfo::TuiCustomGridDetailsSiteTabsViewInfo(
    TuiCustomGridDetailsSiteViewInfo& siteViewInfo)
    : FSiteViewInfo(siteViewInfo), FTabControl(new TuiGridLevelTabControl(siteViewInfo)) {}

TuiCustomGridDetailsSiteTabsViewInfo::~TuiCustomGridDetailsSiteTabsViewInfo() {
    FTabControl->Discard();
}

int32_t TuiCustomGridDetailsSiteTabsViewInfo::Height() {
    // Zero means not yet measured, so a measured zero is measured again on each call.
    if (FHeight == 0) {
        FHeight = CalculateHeight();
    }
    return FHeight;
}

int32_t TuiCustomGridDetailsSiteTabsViewInfo::CalculateHeight() {
    // Vertical: the full length of all tabs; horizontal: the top of the page area, which is the
    // strip's thickness.
    return IsVertical() ? FTabControl->CalcFullTabsLength() : FTabControl->GetPageAreaRect().Top;
}

int32_t TuiCustomGridDetailsSiteTabsViewInfo::Width() {
    if (FWidth == 0) {
        // Left tabs: the page area's left edge, the strip's thickness; top tabs: the full length
        // of all tabs.
        FWidth = IsVertical() ? FTabControl->GetPageAreaRect().Left : FTabControl->CalcFullTabsLength();
    }
    return FWidth;
}

TuiGridDetailsSiteTabsPainterClass TuiCustomGridDetailsSiteTabsViewInfo::GetPainterClass() const {
    return DetailsSiteTabsPainterOf<TuiGridDetailsSiteTabsPainter>;
}

vcl::TColor TuiCustomGridDetailsSiteTabsViewInfo::GetBackgroundColor() const {
    TuiDrawParams params;
    FSiteViewInfo.GetTabsBackgroundParams(params);
    return params.Color;
}

void TuiCustomGridDetailsSiteTabsViewInfo::InitTabControl() {
    FTabControl->SetShowAccelerators(FSiteViewInfo.ShowTabAccelerators());
    AddTabs();
    InitTabControlLayout();
    InitTabControlAppearance();
}

void TuiCustomGridDetailsSiteTabsViewInfo::AddTabs() {
    const TuiGridLevel& level = FSiteViewInfo.Level();
    const TuiGridLevel* activeLevel = FSiteViewInfo.GetActiveLevel();
    // The active level gets a tab even when IsTabVisible would hide it, so the tab control can
    // mark it active.
    for (int32_t i = 0; i < level.VisibleCount(); ++i) {
        TuiGridLevel& child = *level.VisibleItems(i);
        if (&child == activeLevel || FSiteViewInfo.IsTabVisible(child)) {
            FTabControl->AddLevel(child);
        }
    }
    FTabControl->SetActiveLevel(activeLevel);
}

void TuiCustomGridDetailsSiteTabsViewInfo::InitTabControlLayout() {
    // A style that cannot turn its tabs shows them upright on the side.
    FTabControl->SetRotate(IsVertical() && FTabControl->Painter().ClassType().AllowsRotate());
    FTabControl->SetTabPosition(GetTabPosition());
}

void TuiCustomGridDetailsSiteTabsViewInfo::InitTabControlAppearance() {
    const vcl::TColor background = GetBackgroundColor();
    // clDefault leaves the tab control's own colour in place.
    if (background != vcl::clDefault) {
        FTabControl->SetColor(background);
    }
    // Without a grid the control keeps its own look-and-feel, images and style; only the colours
    // are set.
    if (TuiCustomGrid* grid = FSiteViewInfo.Control()) {
        FTabControl->LookAndFeel().SetMaster(&grid->LookAndFeel());
        const TuiGridLevelTabs& levelTabs = grid->LevelTabs();
        FTabControl->SetImageBorder(levelTabs.ImageBorder());
        FTabControl->SetImages(levelTabs.Images());
        FTabControl->SetTabCaptionAlignment(levelTabs.CaptionAlignment());
        FTabControl->SetStyle(levelTabs.Style());
        FTabControl->SetTabSlants(levelTabs.Slants());
    }
    InitTabColors();
}

void TuiCustomGridDetailsSiteTabsViewInfo::InitTabColors() {
    TuiDrawParams background;
    FSiteViewInfo.GetTabsBackgroundParams(background);
    // A tab gets its own colour only where its style differs from the strip background, so the
    // others follow the control's colour.
    for (int32_t i = 0; i < FTabControl->Tabs().Count(); ++i) {
        TuiDrawParams params;
        FSiteViewInfo.GetTabParams(*FTabControl->LevelOfTab(i), params);
        if (params.Color != background.Color) {
            FTabControl->Tabs().Tab(i).SetColor(params.Color);
        }
    }
}

void TuiCustomGridDetailsSiteTabsViewInfo::Calculate(const vcl::TRect& bounds) {
    FBounds = bounds;
    CalculateBounds();
    FTabControl->SetBoundsRect(GetTabControlBounds());
    // The parent is set after the bounds; GetHitTest treats a control without a parent as not yet
    // placed.
    FTabControl->SetParent(FSiteViewInfo.GetContainer());
    // The carried-over index is applied once the control has its size, then dropped so later
    // layouts keep the user's scrolling.
    if (FFirstTabIndex) {
        FTabControl->SetFirstDisplayedIndex(*FFirstTabIndex);
        FFirstTabIndex.reset();
    }
}

TuiGridDetailsSiteTabHitTest* TuiCustomGridDetailsSiteTabsViewInfo::GetHitTest(vcl::TPoint point) {
    if (FTabControl->Parent() == nullptr) {
        return nullptr;
    }
    // Example: point (10,40) with the control at (0,20) is tested at (10,20).
    return FTabControl->GetHitTest(vcl::Point(point.X - FTabControl->Left(), point.Y - FTabControl->Top()));
}

bool TuiCustomGridDetailsSiteTabsViewInfo::ProcessDialogChar(char16_t key) {
    return FTabControl->HandleAccelerator(key);
}

int32_t TuiCustomGridDetailsSiteTabsViewInfo::GetFirstTabIndex() const {
    return FFirstTabIndex.value_or(FTabControl->FirstDisplayedIndex());
}

void TuiGridDetailsSiteLeftTabsViewInfo::AdjustClientBounds(vcl::TRect& bounds) {
    // The client area starts right of the strip.
    bounds.Left += Width();
}

void TuiGridDetailsSiteLeftTabsViewInfo::AdjustSiteHeight(int32_t& height) {
    // Example: a view area of 80 with tabs 150 long gives a site 150 high.
    height = std::max(height, Height());
}

void TuiGridDetailsSiteLeftTabsViewInfo::CalculateBounds() {
    vcl::TRect& bounds = MutableBounds();
    // The strip is cut to the site: bounds (0,0,20,100) with a 24-wide strip end at 20.
    bounds.Right = std::min(bounds.Left + Width(), bounds.Right);
}

void TuiGridDetailsSiteTopTabsViewInfo::AdjustClientBounds(vcl::TRect& bounds) {
    bounds.Top += Height();
}

void TuiGridDetailsSiteTopTabsViewInfo::AdjustSiteWidth(int32_t& width) {
    width = std::max(width, Width());
}

void TuiGridDetailsSiteTopTabsViewInfo::CalculateBounds() {
    vcl::TRect& bounds = MutableBounds();
    // The strip never reaches below the site's bottom edge.
    bounds.Bottom = std::min(bounds.Top + Height(), bounds.Bottom);
}

void TuiCustomGridDetailsSiteTabsViewInfo::Offset(int32_t dx, int32_t dy) {
    FBounds = vcl::OffsetRect(FBounds, dx, dy);
    // Position only; the control keeps its width and height.
    FTabControl->SetBounds(FTabControl->Left() + dx, FTabControl->Top() + dy, FTabControl->Width(),
                           FTabControl->Height());
}

} // namespace ui
