/*
 * Places a navigator bar in a strip just below a grid site's client area, beside the horizontal
 * scroll bar, and acts as the navigator's owner: it hands over the buttons, canvas, control, look
 * and hint option, and turns the navigator's change notices into layout or repaint requests on the
 * view. The buttons' width is measured at most once per layout and kept in FNavigatorWidth;
 * Calculate, a layout notice and a refresh with a new width clear the flag so the next Width
 * measures again.
 */
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"

#include "ui/core/controls/control/uiControlScrollBars.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/navigator/uiNavigatorButtons.h"
#include "ui/editors/navigator/uiNavigatorViewInfo.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/view/uiGridSite.h"

namespace ui {

TuiNavigatorSiteViewInfo::TuiNavigatorSiteViewInfo(TuiCustomGridTableView& gridView)
    : FGridView(gridView), FNavigator(std::make_unique<TuiNavigatorViewInfo>(*this, true)) {}

TuiNavigatorSiteViewInfo::~TuiNavigatorSiteViewInfo() = default;

bool TuiNavigatorSiteViewInfo::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiNavigatorOwner>(this, iid, object);
}

bool TuiNavigatorSiteViewInfo::Visible() const {
    // Shown only while the view's Navigator option is on.
    return FGridView.OptionsView().Navigator();
}

int32_t TuiNavigatorSiteViewInfo::MeasureNavigatorWidth() {
    int32_t width = 0;
    // Starts from zero width at the scroll bar's height; ArrangeButtons sets width to what the
    // buttons need.
    int32_t height = Height();
    FNavigator->ArrangeButtons(width, height, false);
    return width;
}

int32_t TuiNavigatorSiteViewInfo::Width() {
    // Measuring lays the buttons out over the site, whose width it asks for: the old width serves meanwhile.
    if (!FMeasured) {
        FMeasured = true;
        FNavigatorWidth = MeasureNavigatorWidth();
    }
    // Buttons needing 180 with a NavigatorOffset of 20 give 200.
    return FNavigatorWidth + FGridView.OptionsView().NavigatorOffset();
}

int32_t TuiNavigatorSiteViewInfo::Height() const {
    // As tall as the horizontal scroll bar, whether or not that bar shows.
    return FGridView.Site().HScrollBar()->Height();
}

vcl::TRect TuiNavigatorSiteViewInfo::Bounds() {
    if (!Visible()) {
        return {};
    }
    TuiGridSite& site = FGridView.Site();
    const vcl::TRect client = site.GetClientBounds();
    // With the horizontal bar showing, the strip takes only the navigator's width and the bar
    // starts after it.
    int32_t right = client.Left + Width();
    if (!site.IsHScrollBarVisible()) {
        // Without that bar the strip runs the whole client width and on under the vertical bar:
        // client (0,0,300,200) with a 17-wide vertical bar gives right 317.
        right = client.Right + (site.IsVScrollBarVisible() ? site.VScrollBarBounds().Width() : 0);
    }
    // The strip starts at the client area's bottom, one scroll-bar height tall.
    return {client.Left, client.Bottom, right, client.Bottom + Height()};
}

void TuiNavigatorSiteViewInfo::AdjustClientBounds(vcl::TRect& bounds) const {
    if (Visible() && !FGridView.Site().IsHScrollBarVisible()) {
        // Without a horizontal bar the strip needs its own row, so the client loses its height;
        // with the bar it shares the bar's row.
        bounds.Bottom -= Height();
    }
}

void TuiNavigatorSiteViewInfo::AdjustHScrollBarBounds(vcl::TRect& bounds) {
    if (Visible()) {
        // The horizontal bar starts after the navigator and its offset.
        bounds.Left += Width();
    }
}

void TuiNavigatorSiteViewInfo::AddToWantedHeight(int32_t& height) const {
    if (Visible() && !FGridView.Site().IsHScrollBarVisible()) {
        height += Height();
    }
}

void TuiNavigatorSiteViewInfo::AddToWantedWidth(int32_t& width) {
    if (Visible()) {
        width += Width();
    }
}

void TuiNavigatorSiteViewInfo::Calculate() {
    // Clearing the flag makes the Width call below measure afresh; a hidden navigator is not
    // measured.
    FMeasured = false;
    if (Visible()) {
        Width();
        FNavigator->Calculate();
    }
}

vcl::TRect TuiNavigatorSiteViewInfo::GetNavigatorBounds() {
    const vcl::TRect bounds = Bounds();
    // The buttons' part of the strip: FNavigatorWidth from its left, without the offset.
    return {bounds.Left, bounds.Top, bounds.Left + FNavigatorWidth, bounds.Bottom};
}

vcl::TColor TuiNavigatorSiteViewInfo::BackgroundColor() const {
    return FGridView.LookAndFeelPainter()->GridAreaColor();
}

void TuiNavigatorSiteViewInfo::PaintNavigator(TuiCanvas& canvas) {
    // GetNavigatorCanvas draws on this canvas only during the paint; it is cleared on the normal
    // and the exception path, and otherwise the site's canvas is used.
    FPaintCanvas = &canvas;
    try {
        FNavigator->Paint();
    } catch (...) {
        FPaintCanvas = nullptr;
        throw;
    }
    FPaintCanvas = nullptr;
}

void TuiNavigatorSiteViewInfo::MouseDown(vcl::TPoint point) {
    FNavigator->TrackMouseDown(point.X, point.Y);
}

void TuiNavigatorSiteViewInfo::MouseMove(vcl::TPoint point) {
    if (Visible()) {
        FNavigator->TrackMouseMove(point.X, point.Y);
    }
}

void TuiNavigatorSiteViewInfo::MouseUp(vcl::TPoint point) {
    // A release reaches the navigator only while a button is pressed.
    if (FNavigator->PressedButton() != nullptr) {
        FNavigator->TrackMouseUp(point.X, point.Y);
    }
}

void TuiNavigatorSiteViewInfo::MouseLeave() {
    // Leaving is passed on as a move to (-1,-1).
    MouseMove(vcl::Point(-1, -1));
}

void TuiNavigatorSiteViewInfo::NavigatorChanged(TuiNavigatorChangeKind kind) {
    switch (kind) {
    case nckLayout:
        // A layout change forgets the width so the view's next layout measures it again.
        FMeasured = false;
        FGridView.LayoutChanged();
        break;
    case nckPaint:
        // Only the buttons' part of the strip is repainted.
        FGridView.InvalidateRect(GetNavigatorBounds());
        break;
    case nckProperties:
        // Recalculated now only while visible and while the navigator is not dirty.
        if (Visible() && !FNavigator->IsDirty()) {
            FNavigator->Calculate();
        }
        break;
    }
}

TuiCustomNavigatorButtons& TuiNavigatorSiteViewInfo::GetNavigatorButtons() {
    return FGridView.NavigatorButtons();
}

vcl::TCanvas& TuiNavigatorSiteViewInfo::GetNavigatorCanvas() {
    return FPaintCanvas != nullptr ? FPaintCanvas->Canvas() : FGridView.Site().Canvas();
}

vcl::TWinControl& TuiNavigatorSiteViewInfo::GetNavigatorControl() {
    return FGridView.Site();
}

TuiLookAndFeel& TuiNavigatorSiteViewInfo::GetNavigatorLookAndFeel() {
    return FGridView.Site().LookAndFeel();
}

bool TuiNavigatorSiteViewInfo::GetNavigatorShowHint() {
    return FGridView.OptionsBehavior().NavigatorHints();
}

void TuiNavigatorSiteViewInfo::RefreshNavigator() {
    // Nothing while hidden, while the view's updates are locked or while the view has no grid.
    if (!Visible() || FGridView.IsUpdateLocked() || FGridView.Grid() == nullptr) {
        return;
    }
    // The same width keeps the strip and scroll bar in place, so recalculating and repainting the
    // buttons is enough; a new width moves the scroll bar and client bounds and needs a whole
    // layout.
    if (MeasureNavigatorWidth() == FNavigatorWidth) {
        FNavigator->Calculate();
        FGridView.InvalidateRect(GetNavigatorBounds());
        return;
    }
    FMeasured = false;
    FGridView.LayoutChanged();
}

} // namespace ui
