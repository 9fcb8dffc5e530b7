/*
 * Implements the base tab painter and the parent-info object through which it reads the tab
 * control. The parent info forwards the control's layout state (rows, row clip rectangles, tab
 * position, hot and pressed indices) and decides a tab's colour. The painter builds its page
 * rectangles from extents given relative to the tab side, which are then turned to the control's
 * real sides. Paint runs DrawContent: navigator buttons first, then the tabs only when the clip
 * region reaches outside the page, then the frame and the page background, after which the page is
 * excluded from clipping. Most of the distance and margin queries return zero or an empty
 * rectangle in this base.
 */
#include "ui/pagecontrol/tabs/uiPCPainter.h"

#include "rtl/WindowsApi.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/looks/uiNativeParts.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/pagecontrol/tabs/uiPCImageList.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"
#include "vcl/imagelists/ImageList.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

// HotCaptionColor compares luminances of this constant, so it must be the system colour that
// COLOR_HOTLIGHT indexes.
static_assert(uiPCHotLightColor == vcl::SystemColorBase + COLOR_HOTLIGHT);

namespace {

// The tab theme class's parts and states the base reads.
constexpr int32_t TabPartItem = 1;
constexpr int32_t TabPartPane = 9;
constexpr int32_t TabStateNormal = 1;
constexpr int32_t TabStateHot = 2;
constexpr int32_t TabStateSelected = 3;

// The selected state wins over hot: an active tab under the mouse still draws as selected.
int32_t NativeTabItemState(const TuiTab& tab) {
    if (tab.IsActiveTab()) {
        return TabStateSelected;
    }
    return tab.IsHotTracked() ? TabStateHot : TabStateNormal;
}

// Luminance in thousandths of a level: 299 R + 587 G + 114 B.
int32_t Luminance(vcl::TColor color) {
    // ColorToRGB resolves system colours to RGB first; the low byte is red, then green, then blue.
    // White gives 299*255 + 587*255 + 114*255 = 255000.
    const uint32_t rgb = vcl::ColorToRGB(color);
    return 299 * static_cast<int32_t>(rgb & 0xFF) + 587 * static_cast<int32_t>(rgb >> 8 & 0xFF) +
           114 * static_cast<int32_t>(rgb >> 16 & 0xFF);
}

int32_t LuminanceDistance(vcl::TColor a, vcl::TColor b) {
    return std::abs(Luminance(a) - Luminance(b));
}

} // namespace

// The hot-tracking colour is meant for captions on the button face, but a theme may fade it into that face: Wine's
// "Light" theme gives 224 grey on 245, so a hot tab read paler than a disabled one.
vcl::TColor HotCaptionColor() {
    // Readable when the hot colour stands at least as far from the button face as grey text does.
    // For example, luminances of 224000 and 245000 are 21000 apart; if grey text lies further from
    // the face than that, captions use clBtnText instead.
    const bool readable =
        LuminanceDistance(uiPCHotLightColor, vcl::clBtnFace) >= LuminanceDistance(vcl::clGrayText, vcl::clBtnFace);
    return readable ? uiPCHotLightColor : vcl::clBtnText;
}

// Parent info.

TuiCanvas& TuiPCPainterParentInfo::Canvas() const {
    return FControl.DrawingCanvas();
}

vcl::TFont& TuiPCPainterParentInfo::Font() const {
    return FControl.Font();
}

vcl::TColor TuiPCPainterParentInfo::Color() const {
    return FControl.Color();
}

int32_t TuiPCPainterParentInfo::Width() const {
    return FControl.Width();
}

int32_t TuiPCPainterParentInfo::Height() const {
    return FControl.Height();
}

bool TuiPCPainterParentInfo::IsTabStripMode() const {
    return FControl.IsTabStripMode();
}

bool TuiPCPainterParentInfo::HideTabs() const {
    return FControl.HideTabs();
}

bool TuiPCPainterParentInfo::MultiLine() const {
    return FControl.MultiLine();
}

bool TuiPCPainterParentInfo::Rotate() const {
    return FControl.Rotate();
}

bool TuiPCPainterParentInfo::RaggedRight() const {
    return FControl.RaggedRight();
}

bool TuiPCPainterParentInfo::ShowFrame() const {
    return FControl.ShowFrame();
}

int32_t TuiPCPainterParentInfo::ImageBorder() const {
    return FControl.ImageBorder();
}

int32_t TuiPCPainterParentInfo::TabHeight() const {
    return FControl.TabHeight();
}

int32_t TuiPCPainterParentInfo::TabWidth() const {
    return FControl.TabWidth();
}

TuiTabPosition TuiPCPainterParentInfo::TabPosition() const {
    return FControl.TabPosition();
}

TuiPCOptions TuiPCPainterParentInfo::Options() const {
    return FControl.Options();
}

int32_t TuiPCPainterParentInfo::RowCount() const {
    return FControl.RowCount();
}

int32_t TuiPCPainterParentInfo::FrontRowCount() const {
    return FControl.FrontRowCount();
}

const vcl::TRect& TuiPCPainterParentInfo::BackRowsClipRect() const {
    return FControl.BackRowsClipRect();
}

const vcl::TRect& TuiPCPainterParentInfo::FrontRowsClipRect() const {
    return FControl.FrontRowsClipRect();
}

int32_t TuiPCPainterParentInfo::MainTabVisibleIndex() const {
    return FControl.MainTabVisibleIndex();
}

int32_t TuiPCPainterParentInfo::HotTabVisibleIndex() const {
    return FControl.HotTabVisibleIndex();
}

int32_t TuiPCPainterParentInfo::PressedTabVisibleIndex() const {
    return FControl.PressedTabVisibleIndex();
}

TuiPCNavigatorButtons TuiPCPainterParentInfo::NavigatorButtons() const {
    return FControl.NavigatorButtons();
}

TuiPCNavigatorButtonState TuiPCPainterParentInfo::NavigatorButtonState(TuiPCNavigatorButton button) const {
    return FControl.NavigatorButtonState(button);
}

TuiPCNavigatorPosition TuiPCPainterParentInfo::NavigatorPosition() const {
    return FControl.NavigatorPosition();
}

vcl::TColor TuiPCPainterParentInfo::TabColor(int32_t visibleIndex) const {
    const vcl::TColor color = VisibleTab(visibleIndex).Color();
    // Only a tab left at clDefault takes the page colour, and only when the option or the painter
    // asks for it. In every other case the tab's own value, clDefault included, is returned
    // unchanged.
    if (color == vcl::clDefault &&
        (FControl.Options().Contains(pcoUsePageColorForTab) || FControl.Painter().UsesPageColorForTabs())) {
        return FControl.Painter().GetPageColor();
    }
    return color;
}

TuiTab& TuiPCPainterParentInfo::VisibleTab(int32_t visibleIndex) const {
    return FControl.VisibleTabs().Tab(visibleIndex);
}

rtl::TObject* TuiPCPainterParentInfo::ActivePageObject() const {
    return FControl.GetActivePageObject();
}

// Painter.

TuiPCCustomPainter::TuiPCCustomPainter(TuiCustomTabControl& control)
    : FControl(control), FParentInfo(std::make_unique<TuiPCPainterParentInfo>(control)) {}

TuiPCCustomPainter::~TuiPCCustomPainter() = default;

vcl::TRect TuiPCCustomPainter::GetTabCorrection(int32_t /*visibleIndex*/) {
    return {};
}

TuiPCDistances TuiPCCustomPainter::GetTabsDistance() {
    return {};
}

int32_t TuiPCCustomPainter::GetButtonsDistance(TuiPCNavigatorButton /*button*/, TuiPCNavigatorButton /*next*/) {
    return 0;
}

int32_t TuiPCCustomPainter::GetButtonsToTabsDistance() {
    return 0;
}

int32_t TuiPCCustomPainter::GetButtonsEdgeOffset() {
    return 0;
}

int32_t TuiPCCustomPainter::GetButtonsEndOffset() {
    return 0;
}

int32_t TuiPCCustomPainter::GetFrameWidth() {
    return 0;
}

bool TuiPCCustomPainter::HasFrame() {
    return ParentInfo().ShowFrame();
}

vcl::TRect TuiPCCustomPainter::GetTabStripMargins() {
    return {};
}

vcl::TRect TuiPCCustomPainter::GetTabsAreaExtents() {
    const TuiPCPainterParentInfo& info = ParentInfo();
    // Returns empty when there is no tab area: tabs hidden or no rows.
    if (info.HideTabs() || info.RowCount() == 0) {
        return {};
    }
    const bool horizontalLine = info.TabPosition() == tpTop || info.TabPosition() == tpBottom;
    const vcl::TRect& front = info.FrontRowsClipRect();
    const vcl::TRect& back = info.BackRowsClipRect();
    // Top holds the extent on the tab side and Bottom the extent on the opposite side;
    // ClientRectLess later turns these to the real sides. For example, with tabs on top, one row
    // and a front clip bottom of 24, the result is {0, 24, 0, 0}.
    const int32_t nearExtent = info.FrontRowCount() > 0 ? (horizontalLine ? front.Bottom : front.Right) : 0;
    // Back rows, when there are any, are measured from their clip rectangle's top or left edge to
    // the control's far edge. For example, a height of 200 with a back top of 180 gives 20.
    const int32_t farExtent = info.FrontRowCount() < info.RowCount()
                                  ? (horizontalLine ? info.Height() - back.Top : info.Width() - back.Left)
                                  : 0;
    const bool tabSideIsNear = info.TabPosition() == tpTop || info.TabPosition() == tpLeft;
    return {0, tabSideIsNear ? nearExtent : farExtent, 0, tabSideIsNear ? farExtent : nearExtent};
}

vcl::TRect TuiPCCustomPainter::GetPageClientExtents() {
    vcl::TRect extents = GetTabsAreaExtents();
    if (HasFrame()) {
        const int32_t frame = GetFrameWidth();
        // The frame adds its width on all four sides, so the page client area lies inside both the
        // tab area and the frame.
        extents = {extents.Left + frame, extents.Top + frame, extents.Right + frame, extents.Bottom + frame};
    }
    return extents;
}

vcl::TRect TuiPCCustomPainter::GetNativeContentOffsets() {
    const HTHEME theme = NativeTheme(totTab);
    const vcl::TRect bounds{0, 0, 100, 100};
    // The pane part's content rectangle is measured inside a 100 x 100 box, and the offsets are
    // taken from its four edges. For example, content {2, 2, 96, 97} gives {2, 2, 4, 3}.
    const vcl::TRect content = NativeContentRect(theme, TabPartPane, 0, bounds);
    if (!IsStandardWindowsTheme()) {
        return {content.Left, content.Top, bounds.Right - content.Right, bounds.Bottom - content.Bottom};
    }
    // Under the standard theme the margins are fixed instead: 3 in tab-strip mode, otherwise the
    // larger of the left and top offsets, doubled on the right and bottom.
    const int32_t margin = ParentInfo().IsTabStripMode() ? 3 : std::max(content.Left, content.Top);
    return {margin, margin, 2 * margin, 2 * margin};
}

vcl::TColor TuiPCCustomPainter::GetPageColor() {
    // The active page's colour is used only when the page is a control with a colour of its own;
    // anything else falls back to the default page colour.
    if (const auto* page = dynamic_cast<const vcl::TControl*>(ParentInfo().ActivePageObject())) {
        if (!page->ParentColor()) {
            return page->Color();
        }
    }
    return GetDefaultPageColor();
}

vcl::TColor TuiPCCustomPainter::GetDefaultPageColor() {
    return ParentInfo().Color();
}

vcl::TColor TuiPCCustomPainter::GetTabOwnColor(int32_t visibleIndex) {
    return ParentInfo().TabColor(visibleIndex);
}

// Under visual styles a highlighted or hot tab keeps the theme's text colour of its state: the system hot-light colour
// is meant for flat captions on the button face, and a theme may make it nearly white (Wine's "Light" theme does),
// which the tab's light face would swallow.
vcl::TColor TuiPCCustomPainter::GetTabTextColor(int32_t visibleIndex) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    // Also with native painting a highlighted tab's face is the highlight colour.
    if (tab.Highlighted()) {
        return vcl::clHighlightText;
    }
    if (IsNativePainting() && tab.IsHotTracked()) {
        const std::optional<vcl::TColor> themed =
            NativeColor(NativeTheme(totTab), TabPartItem, NativeTabItemState(tab), uxPropertyTextColor);
        // When the theme defines no text colour for this state, the control's font colour is used.
        return themed ? *themed : ParentInfo().Font().Color();
    }
    return tab.IsHotTracked() ? HotCaptionColor() : vcl::clBtnText;
}

std::unique_ptr<TuiRegion> TuiPCCustomPainter::GetTabClipRegion(int32_t visibleIndex) {
    return std::make_unique<TuiRegion>(ParentInfo().VisibleTab(visibleIndex).GetVisibleRect());
}

TuiRegionOperation TuiPCCustomPainter::GetTabClipOperation(int32_t /*visibleIndex*/) {
    return TuiRegionOperation::Intersection;
}

void TuiPCCustomPainter::Paint() {
    DrawContent();
}

void TuiPCCustomPainter::DrawContent() {
    TuiCanvas& canvas = ParentInfo().Canvas();
    if (!ParentInfo().HideTabs()) {
        DrawNavigatorButtons();
        // The clip region without the page's bounds is what the tabs and buttons can reach; a
        // repaint confined to the page skips drawing the tabs altogether.
        const std::unique_ptr<TuiRegion> outsidePage = canvas.CopyClipRegion();
        outsidePage->CombineWith(TuiRegion(GetPageBoundsRect()), TuiRegionOperation::Difference);
        if (!outsidePage->IsEmpty()) {
            DrawTabs();
        }
    }
    // Drawn last so that its closing clip exclusion does not hide the tabs painted before it.
    DrawPageArea();
}

void TuiPCCustomPainter::DrawPageArea() {
    if (HasFrame()) {
        DrawFrame();
    }
    FillBackground();
    // Later drawing in this paint can no longer touch the page.
    ParentInfo().Canvas().ExcludeClipArea(GetPageBoundsRect());
}

void TuiPCCustomPainter::FillBackground() {
    TuiCanvas& canvas = ParentInfo().Canvas();
    canvas.Brush().SetStyle(vcl::bsSolid);
    canvas.FillRectColor(GetPageClientRect(), GetPageColor());
}

void TuiPCCustomPainter::DrawTabText(TuiCanvas& canvas, rtl::UnicodeStringView text, int32_t visibleIndex,
                                     const vcl::TRect& rect) {
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    const uint16_t flags = tfSingleLine | tfShowPrefix | tfAlignLeft | tfAlignVCenter;
    // Themed text is drawn only for an enabled, unhighlighted tab under native painting with
    // visual styles active. A highlighted tab needs clHighlightText, and a disabled one may need
    // the embossed look.
    if (IsNativePainting() && tab.IsEnabled() && !tab.Highlighted() && AreVisualStylesActive()) {
        // The theme call draws with the font selected in the raw handle, so the canvas font is put
        // there first.
        canvas.Canvas().RequireFont();
        UxTheme().DrawThemeText(NativeTheme(totTab), canvas.Handle(), TabPartItem, NativeTabItemState(tab), text,
                                TextFlagsToDrawTextFlags(flags), 0, rect);
        return;
    }
    // The last argument is false only for a disabled tab when the painter draws embossed disabled
    // text.
    canvas.DrawText(text, rect, flags, !(DrawsEmbossedDisabledText() && !tab.IsEnabled()));
}

void TuiPCCustomPainter::CallDrawTabHook(int32_t visibleIndex) {
    FControl.DrawTabHook(ParentInfo().Canvas(), ParentInfo().VisibleTab(visibleIndex), FTabContentData);
}

void TuiPCCustomPainter::GetNativeTabPartAndState(int32_t /*visibleIndex*/, int32_t& part, int32_t& state) {
    // This base reports no native part or state.
    part = 0;
    state = 0;
}

void TuiPCCustomPainter::InvalidateTab(int32_t visibleIndex) {
    InvalidateRect(ParentInfo().VisibleTab(visibleIndex).GetVisibleRect());
}

vcl::TRect TuiPCCustomPainter::GetPageClientRect() {
    return ClientRectLess(GetPageClientExtents());
}

vcl::TRect TuiPCCustomPainter::GetPageBoundsRect() {
    return ClientRectLess(GetTabsAreaExtents());
}

vcl::TRect TuiPCCustomPainter::ClientRectLess(const vcl::TRect& extents) const {
    // The control's bounds are deflated by the extents turned to the tab side, then clamped so
    // that width and height never go negative. For example, a height of 20 with a top extent of 24
    // gives Top 24, and Bottom is raised from 20 to 24.
    vcl::TRect rect = DeflateRectByMargins({0, 0, FControl.Width(), FControl.Height()}, TurnMarginsToTabSide(extents));
    rect.Right = std::max(rect.Right, rect.Left);
    rect.Bottom = std::max(rect.Bottom, rect.Top);
    return rect;
}

vcl::TSize TuiPCCustomPainter::GetImageSize() const {
    const vcl::TCustomImageList* images = FControl.Images();
    if (!images || images->Width() <= 0 || images->Height() <= 0) {
        return {0, 0};
    }
    return {images->Width(), images->Height()};
}

bool TuiPCCustomPainter::HasImages() const {
    // Checking the width alone is enough, since GetImageSize returns either both sides positive or
    // 0 x 0.
    return GetImageSize().cx > 0;
}

bool TuiPCCustomPainter::IsTabImageVisible(int32_t visibleIndex) const {
    // An image index of -1 means the tab shows no image.
    return HasImages() && FControl.GetTabImageIndex(ParentInfo().VisibleTab(visibleIndex).Index()) != -1;
}

bool TuiPCCustomPainter::IsOwnerDraw() const {
    // Owner drawing needs both the flag and an assigned OnDrawTab handler.
    return FControl.OwnerDraw() && static_cast<bool>(FControl.OnDrawTab());
}

bool TuiPCCustomPainter::DoDrawTab(int32_t visibleIndex) {
    // The handler clears defaultDraw to take over drawing; a true result means the handler drew
    // the tab.
    bool defaultDraw = true;
    FControl.OnDrawTab()(&FControl, &ParentInfo().VisibleTab(visibleIndex), defaultDraw);
    return !defaultDraw;
}

vcl::TRect TuiPCCustomPainter::TurnMarginsToTabSide(const vcl::TRect& margins) const {
    return TurnMargins(margins, ParentInfo().TabPosition());
}

// Turns tab-relative margins, whose Top is the tab side, into the control's sides. For example,
// {0, 24, 0, 0} becomes {24, 0, 0, 0} for tpLeft and {0, 0, 24, 0} for tpRight.
vcl::TRect TuiPCCustomPainter::TurnMargins(const vcl::TRect& margins, TuiTabPosition side) {
    const vcl::TRect& m = margins;
    switch (side) {
    case tpBottom:
        return {m.Left, m.Bottom, m.Right, m.Top};
    case tpLeft:
        return {m.Top, m.Left, m.Bottom, m.Right};
    case tpRight:
        return {m.Bottom, m.Left, m.Top, m.Right};
    default:
        return m;
    }
}

vcl::TRect TuiPCCustomPainter::TurnMarginsFromTabSide(const vcl::TRect& margins) const {
    const vcl::TRect& m = margins;
    if (ParentInfo().TabPosition() == tpRight) {
        // Undoes the tpRight turn: that turn maps {a, b, c, d} to {d, a, b, c}, and this maps the
        // result back to {a, b, c, d}.
        return {m.Top, m.Right, m.Bottom, m.Left};
    }
    // The other turns are their own inverses.
    return TurnMarginsToTabSide(m);
}

vcl::TRect TuiPCCustomPainter::GrowTowardPage(const vcl::TRect& rect, TuiTabPosition side, int32_t amount) {
    // Extends only the edge that faces the page; the default case covers tpRight. For example, a
    // top tab {0, 0, 60, 20} grown by 2 ends at a bottom of 22.
    switch (side) {
    case tpTop:
        return {rect.Left, rect.Top, rect.Right, rect.Bottom + amount};
    case tpBottom:
        return {rect.Left, rect.Top - amount, rect.Right, rect.Bottom};
    case tpLeft:
        return {rect.Left, rect.Top, rect.Right + amount, rect.Bottom};
    default:
        return {rect.Left - amount, rect.Top, rect.Right, rect.Bottom};
    }
}

void TuiPCCustomPainter::DrawPolyline(TuiCanvas& canvas, std::initializer_list<vcl::TPoint> points, vcl::TColor color) {
    canvas.Pen().SetColor(color);
    canvas.Polyline(std::span<const vcl::TPoint>(points.begin(), points.size()));
    // Polyline leaves the final point unpainted, so that pixel is set separately to close the
    // line.
    const vcl::TPoint last = *(points.end() - 1);
    canvas.SetPixel(last.X, last.Y, color);
}

void TuiPCCustomPainter::InvalidateRect(const vcl::TRect& rect, bool erase) {
    FControl.InvalidateRect(rect, erase);
}

} // namespace ui
