/*
 * Draws a tab control from the skin of its look and feel, running TuiPCTabsPainter's themed paths
 * with skin elements in place of theme parts. Each override first fetches the skin (Skin) or an
 * element (Element, FrameElement). When that comes back null, the override hands the work to
 * TuiPCTabsPainter, or to TuiPCStandardPainter where the Tabs painter would not use the theme. The
 * skin's integer metrics (header grow values, row indents) read 0 when missing. They shape tab
 * corrections, row spacing and the tab line that CalcNavigatorArea lays out. The page frame is
 * drawn straight from its element, or through a per-painter element cache when its image has no
 * gradient.
 */
#include "ui/pagecontrol/skins/uiPCSkinPainter.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiControlBackground.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/skins/elements/uxSkinElements.h"
#include "ui/core/skins/objects/uxSkinProperties.h"
#include "ui/pagecontrol/skins/uxPCSkinData.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"

#include <algorithm>

namespace ui {

namespace {

// Pressed, hot and disabled map to their skin states; every other state, normal included, maps to
// esNormal.
TuxSkinElementState NavigatorButtonElementState(TuiPCNavigatorButtonState state) {
    switch (state) {
    case nbsPressed:
        return esPressed;
    case nbsHot:
        return esHot;
    case nbsDisabled:
        return esDisabled;
    default:
        return esNormal;
    }
}

// The image of a navigator button in the skin's button element; the arrows trade places on the sides.
int32_t NavigatorButtonImageIndex(TuiPCNavigatorButton button, bool horizontal) {
    switch (button) {
    case nbTopLeft:
        return horizontal ? 1 : 2;
    case nbBottomRight:
        return horizontal ? 2 : 1;
    case nbGoDialog:
        return 3;
    default:
        return 0;
    }
}

} // namespace

// Any look whose SkinPainter is non-null qualifies; whether skin info is actually found for it is
// checked later, in each override.
bool TuiPCSkinPainter::TMetaclass::IsDefaultForLookAndFeel(const TuiLookAndFeel& lookAndFeel) const {
    return lookAndFeel.SkinPainter() != nullptr;
}

std::unique_ptr<TuiPCCustomPainter> TuiPCSkinPainter::TMetaclass::CreatePainter(TuiCustomTabControl& control) const {
    return std::make_unique<TuiPCSkinPainter>(control);
}

const TuiPCSkinPainter::TMetaclass& TuiPCSkinPainter::StaticClass() {
    static const TMetaclass metaclass;
    return metaclass;
}

// The frame cache is created with the painter and owned by it; only DrawFrameElement uses it.
TuiPCSkinPainter::TuiPCSkinPainter(TuiCustomTabControl& control)
    : TuiPCTabsPainter(control), FFrameCache(std::make_unique<TuxSkinElementCache>()) {}

TuiPCSkinPainter::~TuiPCSkinPainter() = default;

// The skin's data.

TuxSkinInfo* TuiPCSkinPainter::Skin() const {
    return SkinInfoOf(Control().LookAndFeel());
}

TuxSkinElement* TuiPCSkinPainter::Element(TuxSkinElementId id) const {
    // Null when there is no skin, when the skin lacks the element, or when the element exists only
    // as a placeholder for a missing one.
    return PresentSkinElement(Skin(), id);
}

TuxSkinElement* TuiPCSkinPainter::FrameElement() const {
    // Callers treat a null frame element as "no skin frame" and fall back.
    if (!ParentInfo().HideTabs()) {
        return Element(seiPageControlTabPane);
    }
    return Element(ParentInfo().ShowFrame() ? seiCommonGroupPanel : seiFormFormContent);
}

// A missing skin or property yields 0, so every grow and indent built on it simply adds nothing.
int32_t TuiPCSkinPainter::Metric(TuxSkinPropertyId id) const {
    const TuxSkinInfo* info = Skin();
    const TuxSkinIntegerProperty* property = info ? info->IntegerProperty(id) : nullptr;
    return property ? property->Value() : 0;
}

// Calls the base class's IsNativePainting directly, bypassing this class's override, which is true
// whenever a skin exists; the answer is what the Tabs painter would give with no skin.
bool TuiPCSkinPainter::TabsPainterIsThemed() {
    return TuiPCTabsPainter::IsNativePainting();
}

int32_t TuiPCSkinPainter::TabHeaderImageIndex(int32_t visibleIndex) const {
    // The states are checked in order, so a disabled active tab gets 3 and a hot active tab gets
    // 2. The result indexes both ColorOfImage and the header element's images.
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    if (!tab.IsEnabled()) {
        return 3;
    }
    if (tab.IsActiveTab()) {
        return 2;
    }
    return tab.IsHotTracked() || tab.Highlighted() ? 1 : 0;
}

bool TuiPCSkinPainter::IsNativePainting() {
    // Having a skin alone is enough to paint natively.
    return Skin() != nullptr || TuiPCTabsPainter::IsNativePainting();
}

// Metrics.

int32_t TuiPCSkinPainter::CalcTabNormalWidth(const TuiTab& tab) {
    // The width starts as the header's left and right content offsets. A fixed TabWidth is then
    // added alone, ignoring image and caption. Otherwise the image area, caption and 2 are added:
    // offsets 4 and 4, no image and a 50-wide caption give 60.
    const TuxSkinElement* header = Element(seiPageControlTabHeader);
    if (!header) {
        return TuiPCTabsPainter::CalcTabNormalWidth(tab);
    }
    const vcl::TRect& offsets = header->ContentOffset();
    int32_t width = offsets.Left + offsets.Right;
    if (ParentInfo().TabWidth() > 0) {
        return width + ParentInfo().TabWidth();
    }
    if (!HasNoImageArea(tab.VisibleIndex())) {
        width += GetImageTextDistance() + GetImageSize().cx + 2 * ParentInfo().ImageBorder();
    }
    // An empty caption is not measured; the const_cast is there because MeasureCaption takes a
    // non-const tab.
    const int32_t caption = tab.Caption().empty() ? 0 : MeasureCaption(const_cast<TuiTab&>(tab));
    return width + caption + 2;
}

int32_t TuiPCSkinPainter::CalcTabNormalHeight() {
    const TuxSkinElement* header = Element(seiPageControlTabHeader);
    const int32_t height = TuiPCTabsPainter::CalcTabNormalHeight();
    // With a header, the base height gains its top and bottom offsets less 2: base 20, offsets 3
    // and 5 give 26.
    return header ? height + header->ContentOffset().Top + header->ContentOffset().Bottom - 2 : height;
}

vcl::TRect TuiPCSkinPainter::GetTabCorrection(int32_t visibleIndex) {
    if (!Skin()) {
        return TuiPCTabsPainter::GetTabCorrection(visibleIndex);
    }
    const TuiTab& tab = ParentInfo().VisibleTab(visibleIndex);
    const TuiTabPosition side = tab.EffectiveTabPosition();
    // An inactive tab grows only toward the page, by PageHeaderDownGrow plus 1.
    if (!tab.IsActiveTab()) {
        // An inactive tab reaches into the page on whichever side the page lies.
        return GrowTowardPage({}, side, Metric(spiPageHeaderDownGrow) + 1);
    }
    const int32_t down = Metric(spiPageSelectedHeaderDownGrow);
    const int32_t along = Metric(spiPageSelectedHeaderHGrow);
    const int32_t up = Metric(spiPageSelectedHeaderUpGrow);
    // The fields are left, top, right and bottom adjustments. along widens both ends, up extends
    // away from the page and down toward it. On tpTop, along 2, up 3 and down 1 give {-2,-3,2,1};
    // on tpBottom the page lies above, so down moves to the top field.
    switch (side) {
    case tpTop:
        return {-along, -up, along, down};
    case tpBottom:
        return {-along, -down, along, up};
    case tpLeft:
        return {-up, -along, down, along};
    default:
        return {-down, -along, up, along};
    }
}

vcl::TRect TuiPCSkinPainter::GetPageClientExtents() {
    if (!Skin()) {
        return TuiPCTabsPainter::GetPageClientExtents();
    }
    // With no frame element, the tabs area itself is used when the Tabs painter would be themed;
    // otherwise TuiPCCustomPainter's extents are used, skipping both Tabs and Standard.
    if (!FrameElement()) {
        return TabsPainterIsThemed() ? GetTabsAreaExtents() : TuiPCCustomPainter::GetPageClientExtents();
    }
    // The client area is the tabs area widened by the frame's offsets, turned to the side the tabs
    // are on.
    const vcl::TRect tabs = GetTabsAreaExtents();
    const vcl::TRect content = TurnMarginsFromTabSide(GetNativeContentOffsets());
    return {tabs.Left + content.Left, tabs.Top + content.Top, tabs.Right + content.Right, tabs.Bottom + content.Bottom};
}

vcl::TRect TuiPCSkinPainter::GetNativeContentOffsets() {
    if (!Skin()) {
        return TuiPCTabsPainter::GetNativeContentOffsets();
    }
    const TuxSkinElement* frame = FrameElement();
    // A skin without a frame element gives zero offsets rather than the Tabs painter's.
    if (!frame) {
        return {};
    }
    const auto [left, top, right, bottom] = frame->ContentOffset();
    return {left + 1, top + 1, right + 1, bottom + 1};
}

std::unique_ptr<TuiRegion> TuiPCSkinPainter::GetTabClipRegion(int32_t visibleIndex) {
    if (!Skin()) {
        return TuiPCTabsPainter::GetTabClipRegion(visibleIndex);
    }
    // The region is owned by the caller. It starts as the tab's full rect, and the navigator area
    // is subtracted whenever any navigator button is queued, so a tab under the buttons cannot
    // paint over them.
    auto region = std::make_unique<TuiRegion>(ParentInfo().VisibleTab(visibleIndex).GetFullRect());
    if (!NavigatorButtonQueue().empty()) {
        region->CombineWith(TuiRegion(NavigatorArea()), TuiRegionOperation::Difference);
    }
    return region;
}

TuiPCDistances TuiPCSkinPainter::GetTabsDistance() {
    const int32_t rows = Metric(spiPageSelectedHeaderUpGrow);
    // Rotate moves the spacing into the other component: an up-grow of 3 gives {0,3}, or {3,0}
    // when rotated.
    return ParentInfo().Rotate() ? TuiPCDistances{rows, 0} : TuiPCDistances{0, rows};
}

vcl::TRect TuiPCSkinPainter::TabFocusRectOf(const vcl::TRect& bounds) {
    const TuxSkinElement* header = Element(seiPageControlTabHeader);
    if (!header) {
        return TuiPCTabsPainter::TabFocusRectOf(bounds);
    }
    // Bounds are deflated by the header's offsets, the bottom is pulled up by the selected
    // down-grow, and the result is grown by 1. Bounds {0,0,80,24}, offsets 4 and down-grow 2 give
    // {4,4,76,18}, then {3,3,77,19}.
    vcl::TRect rect = DeflateRectByMargins(bounds, header->ContentOffset());
    rect.Bottom -= Metric(spiPageSelectedHeaderDownGrow);
    return InflateRectBy(rect, 1, 1);
}

// Colours and captions.

// The caption takes the colour of the header image its tab shows. A highlighted tab shows the hot header, not the
// highlight colour, so it is drawn as a hot one: the highlight's white text vanished on that light face.
vcl::TColor TuiPCSkinPainter::GetTabTextColor(int32_t visibleIndex) {
    const TuxSkinInfo* info = Skin();
    if (!info) {
        return TuiPCTabsPainter::GetTabTextColor(visibleIndex);
    }
    // Indexed by TabHeaderImageIndex, so the order must stay normal, hot, selected, disabled.
    static constexpr TuxSkinPropertyId ColorOfImage[] = {spiTabHeaderTextColor, spiTabHeaderTextColorHot,
                                                         spiTabHeaderTextColorSelected, spiTabHeaderTextColorDisabled};
    const int32_t image = TabHeaderImageIndex(visibleIndex);
    const TuxSkinColor* color = info->ColorProperty(ColorOfImage[image]);
    // A colour left at clDefault is none: text drawing never gets it.
    if (color && color->Value() != vcl::clDefault && color->Value() != vcl::clNone) {
        return color->Value();
    }
    // Only the hot image (1) falls back to HotCaptionColor; every other image takes the Tabs
    // painter's colour.
    return image == 1 ? HotCaptionColor() : TuiPCTabsPainter::GetTabTextColor(visibleIndex);
}

void TuiPCSkinPainter::DrawTabText(TuiCanvas& canvas, rtl::UnicodeStringView text, int32_t visibleIndex,
                                   const vcl::TRect& rect) {
    canvas.Font().SetColor(GetTabTextColor(visibleIndex));
    // A clear brush leaves the header image visible behind the caption.
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(text, rect, tfSingleLine | tfShowPrefix | tfShowEndEllipsis | tfAlignLeft | tfAlignVCenter);
}

vcl::TColor TuiPCSkinPainter::GetTabsBackgroundColor() {
    const TuxSkinInfo* info = Skin();
    const TuxSkinColor* color = info ? info->Color(sciContentColor) : nullptr;
    // The skin's content colour, or the control's own colour without a skin or that colour.
    return color ? color->Value() : ParentInfo().Color();
}

// Navigator buttons.

int32_t TuiPCSkinPainter::GetNavigatorButtonWidth(TuiPCNavigatorButton button) {
    // The horizontal button element's image width serves every button and both orientations; a
    // missing element or a zero width falls back.
    if (TuxSkinElement* element = Element(seiPageControlTabButtonHorz)) {
        if (const int32_t width = element->GetImageSize().cx; width > 0) {
            return width;
        }
    }
    return TabsPainterIsThemed() ? TuiPCTabsPainter::GetNavigatorButtonWidth(button)
                                 : TuiPCStandardPainter::GetNavigatorButtonWidth(button);
}

void TuiPCSkinPainter::DrawNavigatorButton(TuiPCNavigatorButton button, const vcl::TRect& rect) {
    TuxSkinElement* horizontal = Element(seiPageControlTabButtonHorz);
    TuxSkinElement* vertical = Element(seiPageControlTabButtonVert);
    // Both elements must exist, even though only one is drawn; if either is missing, the whole
    // button falls back.
    if (!horizontal || !vertical) {
        if (TabsPainterIsThemed()) {
            TuiPCTabsPainter::DrawNavigatorButton(button, rect);
        } else {
            TuiPCStandardPainter::DrawNavigatorButton(button, rect);
        }
        return;
    }
    const bool alongTop = IsHorizontalLine();
    TuxSkinElement& element = alongTop ? *horizontal : *vertical;
    TuiCanvas& canvas = ParentInfo().Canvas();
    // An element with alpha needs the control's background under it first, or its transparent
    // parts would show stale pixels.
    if (element.IsAlphaUsed()) {
        DrawTransparentControlBackground(Control(), canvas, rect, false);
    }
    element.Draw(canvas.Handle(), rect, NavigatorButtonImageIndex(button, alongTop),
                 NavigatorButtonElementState(ParentInfo().NavigatorButtonState(button)));
}

// Tabs and the page.

void TuiPCSkinPainter::DrawFrameElement(HDC dc, TuxSkinElement& frame, const vcl::TRect& rect) {
    // A frame whose image has no gradient is drawn through FFrameCache; a gradient frame is drawn
    // directly each time. Both use image 0 in the normal state.
    if (frame.Image().GradientBeginColor() == vcl::clNone) {
        FFrameCache->Draw(dc, frame, rect, esNormal, 0);
    } else {
        frame.Draw(dc, rect, 0, esNormal);
    }
}

void TuiPCSkinPainter::DrawPageArea() {
    // A skin without its page frame, where the Tabs painter would not use the theme: its plain frame.
    if (Skin() && !FrameElement() && !TabsPainterIsThemed()) {
        TuiPCStandardPainter::DrawPageArea();
        return;
    }
    TuiPCTabsPainter::DrawPageArea();
}

void TuiPCSkinPainter::DrawNativePageBackground(HDC dc, vcl::TPoint origin) {
    TuxSkinElement* frame = FrameElement();
    if (!frame) {
        TuiPCTabsPainter::DrawNativePageBackground(dc, origin);
        return;
    }
    // The page bounds are shifted by -origin because the dc's coordinates start at origin, not at
    // the control's corner.
    DrawFrameElement(dc, *frame, vcl::OffsetRect(GetPageBoundsRect(), -origin.X, -origin.Y));
}

void TuiPCSkinPainter::DrawNativeTabBackground(HDC dc, int32_t visibleIndex, const vcl::TRect& rect) {
    TuxSkinElement* header = Element(seiPageControlTabHeader);
    if (!header) {
        TuiPCTabsPainter::DrawNativeTabBackground(dc, visibleIndex, rect);
        return;
    }
    header->Draw(dc, rect, TabHeaderImageIndex(visibleIndex), esNormal);
}

// Under a header with transparent parts the page frame shows, placed as on the control.
void TuiPCSkinPainter::FillTabBitmapBackground(TuiBitmap32& bitmap, const vcl::TRect& rect, TuiTab& tab) {
    // The base fill comes first. The frame then goes over it, shifted by the tab rect's top-left
    // so bitmap coordinates match the control's.
    TuiPCTabsPainter::FillTabBitmapBackground(bitmap, rect, tab);
    TuxSkinElement* frame = FrameElement();
    const TuxSkinElement* header = Element(seiPageControlTabHeader);
    if (frame && header && header->IsAlphaUsed()) {
        DrawFrameElement(bitmap.Canvas().Handle(), *frame, vcl::OffsetRect(GetPageBoundsRect(), -rect.Left, -rect.Top));
    }
}

void TuiPCSkinPainter::DrawNativeFrame(TuiCanvas& canvas) {
    TuxSkinElement* frame = FrameElement();
    if (!frame) {
        TuiPCTabsPainter::DrawNativeFrame(canvas);
        return;
    }
    vcl::TRect rect = GetPageBoundsRect();
    // An empty page area draws nothing and leaves the clip untouched.
    if (rect.IsEmpty()) {
        return;
    }
    if (frame->IsAlphaUsed()) {
        DrawTransparentControlBackground(Control(), canvas, {0, 0, ParentInfo().Width(), ParentInfo().Height()}, false);
    }
    const vcl::TRect margins = GetNativeContentOffsets();
    const TuiTabPosition side = ParentInfo().TabPosition();
    const bool across = side == tpLeft || side == tpRight;
    // A strip's frame reaches past the page along the tabs, so that its ends lie outside the control.
    if (ParentInfo().IsTabStripMode()) {
        // The grow is the larger margin across the tab line: with tabs on top and left and right
        // margins 3 and 5, the rect widens by 5 on each side.
        const int32_t grow = across ? std::max(margins.Top, margins.Bottom) : std::max(margins.Left, margins.Right);
        rect = across ? InflateRectBy(rect, 0, grow) : InflateRectBy(rect, grow, 0);
    }
    // The frame's borders stay whole in a page area thinner than they are.
    if (side == tpBottom) {
        // For example, top and bottom margins of 4 each on a page 6 tall with tabs on top push the
        // bottom to top plus 8; the clip below trims the excess.
        rect.Top = std::min(rect.Top, rect.Bottom - margins.Top - margins.Bottom);
    } else {
        rect.Bottom = std::max(rect.Bottom, rect.Top + margins.Top + margins.Bottom);
    }
    if (side == tpRight) {
        rect.Left = std::min(rect.Left, rect.Right - margins.Left - margins.Right);
    } else {
        rect.Right = std::max(rect.Right, rect.Left + margins.Left + margins.Right);
    }
    // The clip is limited to the page bounds even though rect may have been grown past them. It is
    // restored on both the normal and the exception path.
    canvas.PushClipRegion();
    try {
        canvas.IntersectClipArea(GetPageBoundsRect());
        DrawFrameElement(canvas.Handle(), *frame, rect);
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
    // Only on the control's own canvas is the frame then excluded from the clip, so later painting
    // there leaves it intact; other canvases keep their clip.
    if (&canvas == &ParentInfo().Canvas()) {
        canvas.ExcludeClipArea(rect);
    }
}

void TuiPCSkinPainter::DrawTabs() {
    if (!Skin()) {
        TuiPCTabsPainter::DrawTabs();
        return;
    }
    const int32_t active = ParentInfo().MainTabVisibleIndex();
    const int32_t first = FirstDisplayedIndex();
    const int32_t last = LastDisplayedIndex();
    // The main tab is skipped here. It is drawn after the loop only when it is inside the
    // displayed range and has a visible rect; otherwise it is not drawn at all.
    for (int32_t i = first; i <= last; ++i) {
        if (i != active) {
            DrawTab(i);
        }
    }
    if (active >= first && active <= last && ParentInfo().VisibleTab(active).HasVisibleRect()) {
        DrawTab(active);
    }
}

void TuiPCSkinPainter::CalcNavigatorArea(TuiPCNavigatorButtons buttons, TuiPCTabsPosition& position) {
    if (!Skin()) {
        TuiPCTabsPainter::CalcNavigatorArea(buttons, position);
        return;
    }
    const TuiPCPainterParentInfo& info = ParentInfo();
    const int32_t navigator = GetNavigatorAreaWidth(buttons);
    // A navigator reserves one extra unit past its width; no navigator reserves nothing.
    const int32_t navigatorEnd = navigator > 0 ? navigator + 1 : 0;
    const vcl::TRect margins = info.IsTabStripMode() ? GetTabStripMargins() : vcl::TRect{};
    const int32_t up = Metric(spiPageSelectedHeaderUpGrow);
    const int32_t along = Metric(spiPageSelectedHeaderHGrow);
    const bool horizontal = IsHorizontalLine();
    const int32_t size = horizontal ? info.Width() : info.Height();
    int32_t start = Metric(spiPageRowIndentNear) + margins.Left;
    int32_t end = size - margins.Left - Metric(spiPageRowIndentFar);
    // In single-line mode with buttons, the navigator's reservation replaces the indent and margin
    // on its end of the line.
    if (!info.MultiLine() && !buttons.IsEmpty()) {
        if (IsNavigatorAtStart()) {
            start = navigatorEnd;
        } else {
            end = size - navigatorEnd;
        }
    }
    const vcl::TRect client{0, 0, info.Width(), info.Height()};
    // area is inset only by the strip's top margin on the tab side; tabs is inset further by the
    // up-grow, leaving room for an active tab to grow upward.
    vcl::TRect area = DeflateRectByMargins(client, TurnMarginsToTabSide({0, margins.Top, 0, 0}));
    vcl::TRect tabs = DeflateRectByMargins(client, TurnMarginsToTabSide({0, up + margins.Top, 0, 0}));
    if (horizontal) {
        area.Left = start;
        area.Right = end;
        tabs.Left = start + along;
        tabs.Right = end - along;
    } else {
        area.Top = start;
        area.Bottom = end;
        tabs.Top = start + along;
        tabs.Bottom = end - along;
    }
    position.ExtendedTabsRect = area;
    position.TabsRect = tabs;
    // For example, width 300, near and far indents 2, no strip, a 40-wide navigator at the end and
    // along 2 give start 2, end 259, and LineLength 253.
    position.LineLength = end - start - 2 * along;
    // The corrections read the rects just stored in position, so they follow them; the buttons are
    // placed last.
    SetRowBoundaryCorrections(position);
    CalcNavigatorButtonPositions(buttons);
}

} // namespace ui
