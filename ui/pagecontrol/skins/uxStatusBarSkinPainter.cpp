/*
 * Paints a status bar from the skin of the bar's look and feel. One shared instance is installed
 * as StatusBarSkinPainterClass by the register function and cleared by the unregister function.
 * Each hook looks up the skin's StatusBar, LinkStatic or SizeGrip element, and falls back to the
 * standard or base status bar painter when the skin or element is missing. The bar's background is
 * the StatusBar element drawn larger than the bar on the left, right and bottom, then clipped.
 * This happens both on the container control and behind empty panels, so the pieces line up as one
 * surface.
 */
#include "ui/pagecontrol/skins/uxStatusBarSkinPainter.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiRegion.h"
#include "ui/core/skins/elements/uxSkinElements.h"
#include "ui/core/skins/objects/uxSkinProperties.h"
#include "ui/pagecontrol/skins/uxPCSkinData.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "ui/pagecontrol/statusbar/uxStatusBarContainerPanelStyle.h"

namespace ui {

namespace {

TuxSkinInfo* BarSkin(const TuxCustomStatusBar& bar) {
    return SkinInfoOf(bar.LookAndFeel());
}

TuxSkinElement* BarElement(const TuxCustomStatusBar& bar, TuxSkinElementId id) {
    return PresentSkinElement(BarSkin(bar), id);
}

// rect grown by the element's content offsets on the left, right and bottom: only its top border and face show.
vcl::TRect GrownBelowAndAside(const vcl::TRect& rect, const TuxSkinElement& element) {
    const vcl::TRect& offsets = element.ContentOffset();
    return {rect.Left - offsets.Left, rect.Top, rect.Right + offsets.Right, rect.Bottom + offsets.Bottom};
}

// The element drawn into rect with the clip region narrowed to clip (or set to it alone), restored afterwards.
void DrawClipped(TuiCanvas& canvas, TuxSkinElement& element, const vcl::TRect& rect, const vcl::TRect& clip,
                 TuiRegionOperation operation) {
    // The push and pop stay balanced even when drawing throws, so the caller's clip is never left
    // narrowed.
    canvas.PushClipRegion();
    try {
        canvas.SetClipRegion(TuiRegion(clip), operation);
        element.Draw(canvas.Handle(), rect, 0, esNormal);
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
}

} // namespace

// A function-local static built on the first call; registration stores its address.
const TuxStatusBarSkinPainter& TuxStatusBarSkinPainter::Instance() {
    static const TuxStatusBarSkinPainter instance;
    return instance;
}

void TuxStatusBarSkinPainter::DrawContainerControl(const TuxStatusBarContainerPanelStyle& style) const {
    TuxStatusBarContainerControl* container = style.Container();
    TuxSkinElement* element = BarElement(style.StatusBar(), seiBarsStatusBar);
    if (!container || !element) {
        TuxStatusBarStandardPainter::DrawContainerControl(style);
        return;
    }
    // The bar's client bounds are moved into the container's coordinates, so the element lines up
    // with the bar around the container.
    const vcl::TRect bounds = ShiftRect(style.StatusBar().GetClientBounds(), -container->Left(), -container->Top());
    DrawClipped(container->UICanvas(), *element, GrownBelowAndAside(bounds, *element), container->ClientRect(),
                TuiRegionOperation::Intersection);
}

bool TuxStatusBarSkinPainter::ExcludesSizeGripFromPanels(const TuxCustomStatusBar& bar) const {
    // The size grip is kept apart from the panels only when there is no skin.
    return BarSkin(bar) == nullptr;
}

void TuxStatusBarSkinPainter::AdjustTextColor(const TuxCustomStatusBar& bar, vcl::TColor& color, bool active) const {
    // Only the default clWindowText is replaced; any other colour set on the bar is kept.
    if (color != vcl::clWindowText) {
        return;
    }
    vcl::TColor skinColor = vcl::clDefault;
    // Active text takes the StatusBar element's text colour, and inactive text takes the skin's
    // disabled text colour property.
    if (active) {
        if (const TuxSkinElement* element = BarElement(bar, seiBarsStatusBar)) {
            skinColor = element->TextColor();
        }
    } else if (const TuxSkinInfo* info = BarSkin(bar)) {
        if (const TuxSkinColor* disabled = info->ColorProperty(spiBarsDisabledTextColor)) {
            skinColor = disabled->Value();
        }
    }
    // A skin colour left at clDefault or clNone leaves the incoming colour unchanged.
    if (skinColor != vcl::clDefault && skinColor != vcl::clNone) {
        color = skinColor;
    }
}

vcl::TRect TuxStatusBarSkinPainter::GetPanelContentMargins(const TuxStatusBarPanel* panel, bool hasBorder) const {
    // Without the bar at hand the active skin is unknown here: the margins of the panel's own bar's skin.
    const TuxCustomStatusBar* bar = panel ? &panel->StatusBar() : nullptr;
    const TuxSkinElement* element = bar ? BarElement(*bar, seiBarsLinkStatic) : nullptr;
    // Without a border the margins are zero, whatever the skin holds.
    if (!hasBorder) {
        return {};
    }
    return element ? element->ContentOffset() : TuxStatusBarStandardPainter::GetPanelContentMargins(panel, hasBorder);
}

vcl::TRect TuxStatusBarSkinPainter::GetBorderWidths(const TuxCustomStatusBar& bar) const {
    const TuxSkinElement* element = BarElement(bar, seiBarsStatusBar);
    if (!element) {
        return TuxStatusBarStandardPainter::GetBorderWidths(bar);
    }
    const int32_t width = bar.BorderWidth();
    // For example, BorderWidth 2 and a top offset of 5 give {3,7,3,3}.
    return {1 + width, element->ContentOffset().Top + width, 1 + width, 1 + width};
}

void TuxStatusBarSkinPainter::DrawBorder(const TuxCustomStatusBar& bar, TuiCanvas& canvas, vcl::TRect& rect) const {
    TuxSkinElement* element = BarElement(bar, seiBarsStatusBar);
    if (!element) {
        TuxStatusBarPainter::DrawBorder(bar, canvas, rect);
        return;
    }
    // The background is clipped to rect. rect is then shrunk by the border widths so the caller
    // draws panels inside them.
    DrawClipped(canvas, *element, GrownBelowAndAside(bar.GetBounds(), *element), rect,
                TuiRegionOperation::Intersection);
    rect = DeflateRectByMargins(rect, GetBorderWidths(bar));
}

void TuxStatusBarSkinPainter::DrawEmptyPanel(const TuxCustomStatusBar& bar, TuiCanvas& canvas,
                                             const vcl::TRect& rect) const {
    TuxSkinElement* element = BarElement(bar, seiBarsStatusBar);
    if (!element) {
        TuxStatusBarPainter::DrawEmptyPanel(bar, canvas, rect);
        return;
    }
    // Copy replaces the clip rather than intersecting it, so only the panel rect bounds the
    // drawing.
    DrawClipped(canvas, *element, GrownBelowAndAside(bar.GetBounds(), *element), rect, TuiRegionOperation::Copy);
}

void TuxStatusBarSkinPainter::DrawPanelBorder(const TuxCustomStatusBar& bar, TuxStatusBarPanelBevel bevel,
                                              vcl::TRect& rect, TuiCanvas& canvas) const {
    TuxSkinElement* element = BarElement(bar, seiBarsLinkStatic);
    if (!element) {
        TuxStatusBarStandardPainter::DrawPanelBorder(bar, bevel, rect, canvas);
        return;
    }
    // With a skin, a bevel of none draws nothing and leaves rect unchanged.
    if (bevel == uxpbNone) {
        return;
    }
    // The element is drawn over the whole rect, and rect then shrinks to its content area for the
    // caller.
    element->Draw(canvas.Handle(), rect, 0, esNormal);
    rect = DeflateRectByMargins(rect, element->ContentOffset());
}

void TuxStatusBarSkinPainter::DrawPanelSeparator(const TuxCustomStatusBar& bar, TuiCanvas& canvas,
                                                 const vcl::TRect& rect) const {
    // With a skin, no separators are drawn.
    if (!BarSkin(bar)) {
        TuxStatusBarStandardPainter::DrawPanelSeparator(bar, canvas, rect);
    }
}

void TuxStatusBarSkinPainter::DrawSizeGrip(const TuxCustomStatusBar& bar, TuiCanvas& canvas, bool overlapped,
                                           const vcl::TRect& rect) const {
    const TuxSkinElement* frame = BarElement(bar, seiBarsStatusBar);
    TuxSkinElement* grip = BarElement(bar, seiCommonSizeGrip);
    if (!frame || !grip) {
        TuxStatusBarPainter::DrawSizeGrip(bar, canvas, overlapped, rect);
        return;
    }
    // The grip sits at its image size in the bottom-right of the frame's content area. Area right
    // 200 and bottom 20 with a 12x12 image give {188,8,200,20}.
    const vcl::TRect area = DeflateRectByMargins(rect, frame->ContentOffset());
    const vcl::TSize size = grip->GetImageSize();
    grip->Draw(canvas.Handle(), {area.Right - size.cx, area.Bottom - size.cy, area.Right, area.Bottom}, 0, esNormal);
}

void TuxStatusBarSkinPainter::DrawPanelBackground(const TuxCustomStatusBar& bar, const TuxStatusBarPanel* panel,
                                                  const vcl::TRect& rect, TuiCanvas& canvas) const {
    // With a skin, nothing is drawn here, so the bar's skin background stays visible through the
    // panel.
    if (!BarSkin(bar)) {
        TuxStatusBarStandardPainter::DrawPanelBackground(bar, panel, rect, canvas);
    }
}

namespace detail {

void RegisterStatusBarSkinPainter() {
    // Holds the instance's address until UnregisterStatusBarSkinPainter resets it to null.
    StatusBarSkinPainterClass = &TuxStatusBarSkinPainter::Instance();
}

void UnregisterStatusBarSkinPainter() {
    StatusBarSkinPainterClass = nullptr;
}

} // namespace detail

} // namespace ui
