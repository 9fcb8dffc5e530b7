/*
 * Lays out and paints the rectangle in which a grid level shows one child level's view. Calculate
 * measures the width, then the height, from the active view's wishes plus what the tab strip and
 * frame take. It then fixes the bounds and lays out the strip and the view in what is left; Offset
 * moves all three without measuring again. The active view is fetched once from the concrete site
 * and watched by free notification, so a freed view drops out of later layout, hit tests and
 * visibility calls. The client area is always derived through the strip, when there is one.
 */
#include "ui/grid/control/uiGridDetailsSite.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridDetailsSiteTabs.h"
#include "ui/grid/control/uiGridLevelStyles.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "ui/pagecontrol/tabs/uiPCPaintersFactory.h"

#include <algorithm>

namespace ui {

TuiCustomGridDetailsSiteViewInfo::TuiCustomGridDetailsSiteViewInfo(TuiGridLevel& level)
    : TuiComponent(nullptr), FLevel(level) {}

// Undoes the FreeNotification taken in GetActiveGridView; a view already freed was set to nullptr
// by Notification and is skipped.
TuiCustomGridDetailsSiteViewInfo::~TuiCustomGridDetailsSiteViewInfo() {
    if (FActiveGridView) {
        FActiveGridView->RemoveFreeNotification(this);
    }
}

// A grid that outlives the tab control's painter styles (a form freed after the libraries shut down, laid out again as
// they go) shows no level tabs: a tab control cannot be made without them.
void TuiCustomGridDetailsSiteViewInfo::CreateTabs() {
    const TuiCustomGridDetailsSiteTabsViewInfoClass tabsClass = GetTabsViewInfoClass();
    if (tabsClass && PCPaintersFactory()) {
        FTabsViewInfo = tabsClass(*this);
        FTabsViewInfo->InitTabControl();
    }
}

TuiCustomGridDetailsSiteTabsViewInfoClass TuiCustomGridDetailsSiteViewInfo::GetTabsViewInfoClass() const {
    // dtpNone gives no strip, so ClientBoundsWithin takes only the frame off the bounds.
    switch (TabsPosition()) {
    case dtpLeft:
        return DetailsSiteTabsViewInfoOf<TuiGridDetailsSiteLeftTabsViewInfo>;
    case dtpTop:
        return DetailsSiteTabsViewInfoOf<TuiGridDetailsSiteTopTabsViewInfo>;
    case dtpNone:
        break;
    }
    return nullptr;
}

TuiCustomGrid* TuiCustomGridDetailsSiteViewInfo::Control() const {
    return FLevel.Control();
}

// The strip comes off first, then the frame on all four sides. Example: bounds (0,0,300,200), left
// strip 24 wide, frame 1 give (25,1,299,199).
vcl::TRect TuiCustomGridDetailsSiteViewInfo::ClientBoundsWithin(const vcl::TRect& bounds) const {
    vcl::TRect client = bounds;
    if (FTabsViewInfo) {
        FTabsViewInfo->AdjustClientBounds(client);
    }
    const int32_t frame = GetFrameWidth();
    return vcl::Rect(client.Left + frame, client.Top + frame, client.Right - frame, client.Bottom - frame);
}

vcl::TRect TuiCustomGridDetailsSiteViewInfo::GetClientBounds() const {
    return ClientBoundsWithin(FBounds);
}

// What the strip and the frame take is the same for any bounds: measured on empty ones.
int32_t TuiCustomGridDetailsSiteViewInfo::NonClientHeight() const {
    // Example: top tabs 22 high and frame 2 turn (0,0,0,0) into (2,24,-2,-2); its height is -26,
    // so 26 is returned.
    return -ClientBoundsWithin({}).Height();
}

int32_t TuiCustomGridDetailsSiteViewInfo::NonClientWidth() const {
    // Example: left tabs 24 wide and frame 1 give (25,1,-1,-1), width -26, so 26.
    return -ClientBoundsWithin({}).Width();
}

vcl::TRect TuiCustomGridDetailsSiteViewInfo::GetFrameBounds() const {
    // The client bounds grown back by the frame, so the frame surrounds the view's area but not
    // the strip.
    const vcl::TRect client = GetClientBounds();
    const int32_t frame = GetFrameWidth();
    return vcl::Rect(client.Left - frame, client.Top - frame, client.Right + frame, client.Bottom + frame);
}

vcl::TColor TuiCustomGridDetailsSiteViewInfo::GetFrameColor() const {
    return FLevel.Options().GetDetailFrameColor();
}

int32_t TuiCustomGridDetailsSiteViewInfo::GetFrameWidth() const {
    return FLevel.Options().DetailFrameWidth();
}

vcl::TColor TuiCustomGridDetailsSiteViewInfo::GetBackgroundColor() const {
    const TuiCustomGrid* grid = Control();
    // Without a grid the button-face colour stands in.
    return grid ? grid->GetPainter()->GridAreaColor() : vcl::clBtnFace;
}

vcl::TSize TuiCustomGridDetailsSiteViewInfo::MaxClientSize() const {
    return vcl::TSize{GetMaxWidth() - NonClientWidth(), GetMaxHeight() - NonClientHeight()};
}

// Width and height are both measured before the bounds are set; the strip is laid out on the whole
// bounds and the view in the client bounds, which depend on the strip's measured extent.
void TuiCustomGridDetailsSiteViewInfo::Calculate(int32_t left, int32_t top) {
    const int32_t width = CalculateWidth();
    const int32_t height = CalculateHeight();
    FBounds = vcl::Rect(left, top, left + width, top + height);
    if (FTabsViewInfo) {
        FTabsViewInfo->Calculate(FBounds);
    }
    if (TuiCustomGridView* view = GetActiveGridView()) {
        view->ViewInfo().CalculateInBounds(GetClientBounds());
    }
}

// Nothing is measured again; the view's site window is shifted from its own current position.
void TuiCustomGridDetailsSiteViewInfo::Offset(int32_t dx, int32_t dy) {
    FBounds = vcl::OffsetRect(FBounds, dx, dy);
    if (FTabsViewInfo) {
        FTabsViewInfo->Offset(dx, dy);
    }
    if (TuiCustomGridView* view = GetActiveGridView()) {
        TuiGridSite& site = view->Site();
        site.SetBounds(site.Left() + dx, site.Top() + dy, site.Width(), site.Height());
    }
}

// Example with a cut view: the view gives 400 and wanted 900, non-client 10, so 410 and 910;
// FNormalHeight becomes 910, and with GetMaxHeight 300 the site is 300 high while FNormalHeight
// stays 910.
int32_t TuiCustomGridDetailsSiteViewInfo::CalculateHeight() {
    int32_t height = 0;
    int32_t wanted = 0;
    if (TuiCustomGridView* view = GetActiveGridView()) {
        // Starts false; GetHeight gets it with the room the view may take, and its value decides
        // below whether the height is clamped or set to the maximum.
        FFullyVisible = false;
        height = view->ViewInfo().GetHeight(MaxClientSize(), FFullyVisible);
        wanted = view->ViewInfo().WantedHeight();
    } else {
        FFullyVisible = true;
        // Without a view the site shows its empty client height (100 by default) and counts as
        // fully visible.
        height = wanted = GetEmptyClientHeight();
    }
    // The non-client height is added in 64 bits and capped, so a view wanting INT32_MAX stays at
    // INT32_MAX instead of overflowing; left tabs then raise each value to the tabs' length.
    for (int32_t* siteHeight : {&height, &wanted}) {
        *siteHeight = static_cast<int32_t>(std::min<int64_t>(int64_t{*siteHeight} + NonClientHeight(), INT32_MAX));
        if (FTabsViewInfo) {
            FTabsViewInfo->AdjustSiteHeight(*siteHeight);
        }
    }
    // What the site would take uncut: a cut site's rows know by it how much more they need.
    FNormalHeight = std::min(wanted, GetMaxNormalHeight());
    // A fully visible site keeps its height within 0 and GetMaxHeight; a cut one takes the whole
    // maximum.
    height = FFullyVisible ? std::max(std::min(height, GetMaxHeight()), 0) : GetMaxHeight();
    FNormalHeight = std::max(FNormalHeight, height);
    return height;
}

// Example: the view wants 150, the frame adds 2 and min and max are both 400: max(152,400) is 400,
// then min(400,400) is 400. With the default GetMinWidth the result is always GetMaxWidth; the max
// is applied last, so it wins over a larger minimum.
int32_t TuiCustomGridDetailsSiteViewInfo::CalculateWidth() {
    int32_t width = GetEmptyClientWidth();
    if (TuiCustomGridView* view = GetActiveGridView()) {
        width = view->ViewInfo().GetWidth(MaxClientSize());
    }
    width += NonClientWidth();
    if (FTabsViewInfo) {
        FTabsViewInfo->AdjustSiteWidth(width);
    }
    return std::min(std::max(width, GetMinWidth()), GetMaxWidth());
}

// The concrete site is asked once in the site's life, even when it answers nullptr.
TuiCustomGridView* TuiCustomGridDetailsSiteViewInfo::GetActiveGridView() {
    if (!FActiveGridViewTaken) {
        FActiveGridViewTaken = true;
        FActiveGridView = GetActiveGridViewValue();
        if (FActiveGridView) {
            FActiveGridView->FreeNotification(this);
        }
    }
    // A view being destroyed is hidden from callers before its opRemove notification clears the
    // pointer.
    if (FActiveGridView && FActiveGridView->ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return nullptr;
    }
    return FActiveGridView;
}

void TuiCustomGridDetailsSiteViewInfo::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiComponent::Notification(component, operation);
    // FActiveGridViewTaken stays true, so a freed view is not replaced by asking again.
    if (operation == rtl::TOperation::opRemove && component == FActiveGridView) {
        FActiveGridView = nullptr;
    }
}

// The tabs get the first try. The view's hit test takes coordinates relative to its site window: a
// point (120,50) with the site at (30,20) becomes (90,30).
TuiCustomGridHitTest* TuiCustomGridDetailsSiteViewInfo::GetHitTest(vcl::TPoint point) {
    if (FTabsViewInfo) {
        if (TuiCustomGridHitTest* hitTest = FTabsViewInfo->GetHitTest(point)) {
            return hitTest;
        }
    }
    TuiCustomGridView* view = GetActiveGridView();
    if (view == nullptr) {
        return nullptr;
    }
    const TuiGridSite& site = view->Site();
    return &view->ViewInfo().GetHitTest(vcl::Point(point.X - site.Left(), point.Y - site.Top()));
}

void TuiCustomGridDetailsSiteViewInfo::VisibilityChanged(bool visible) {
    if (TuiCustomGridView* view = GetActiveGridView()) {
        view->ViewInfo().UpdateVisibility(visible);
    }
}

void TuiCustomGridDetailsSiteViewInfo::Paint(TuiCanvas& canvas) {
    // A new painter is made for each paint and freed when the call returns.
    GetPainterClass()(canvas, *this)->MainPaint();
}

TuiGridDetailsSitePainterClass TuiCustomGridDetailsSiteViewInfo::GetPainterClass() const {
    return DetailsSitePainterOf<TuiGridDetailsSitePainter>;
}

bool TuiCustomGridDetailsSiteViewInfo::IsTabVisible(const TuiGridLevel& level) const {
    // The option is read from this site's level, not from the child level being asked about.
    return FLevel.Options().TabsForEmptyDetails() || HasDetailData(level);
}

void TuiCustomGridDetailsSiteViewInfo::GetTabsBackgroundParams(TuiDrawParams& params) const {
    FLevel.Styles().ResolveDrawParams(TuiGridLevelStyles::lsTabsBackground, nullptr, nullptr, params);
}

void TuiCustomGridDetailsSiteViewInfo::GetTabParams(TuiGridLevel& tabLevel, TuiDrawParams& params) const {
    // The style is resolved with the master record, so the same child level's tab can differ
    // between master rows.
    FLevel.Styles().GetTabDrawParams(GetMasterRecord(), tabLevel, params);
}

bool TuiCustomGridDetailsSiteViewInfo::ProcessDialogChar(char16_t key) {
    return FTabsViewInfo && FTabsViewInfo->ProcessDialogChar(key);
}

std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> TuiCustomGridDetailsSiteViewInfo::GetCachedInfo() const {
    if (!FTabsViewInfo) {
        return std::nullopt;
    }
    // The strip's pending index if one was set and not yet applied, else the tab control's current
    // one.
    return TuiCustomGridDetailsSiteViewInfoCachedInfo{FTabsViewInfo->GetFirstTabIndex()};
}

void TuiCustomGridDetailsSiteViewInfo::SetCachedInfo(
    const std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo>& info) {
    // Ignored when either the old or the new site has no strip.
    if (FTabsViewInfo && info) {
        FTabsViewInfo->SetFirstTabIndex(info->FirstTabIndex);
    }
}

} // namespace ui
