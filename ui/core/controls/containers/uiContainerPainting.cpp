/*
 * Computes frame widths for container border styles, moves rectangle sides by edge sets, paints a
 * container's drop shadow, invalidates a rectangle minus a hole, and builds the window region of a
 * shadowed popup. SetPopupShadowRegion passes the handle from CreatePopupShadowRegion to
 * SetWindowRegionIfChanged. That function compares it with the window's current region through
 * IsWindowRegionDifferent and hands it to the window only on a difference. Otherwise the handle
 * keeps and frees it.
 */
#include "ui/core/controls/containers/uiContainerPainting.h"

#include "rtl/WindowsApi.h"
#include "ui/core/graphics/uiDCServices.h"
#include "ui/core/graphics/uiRegion.h"

#include <array>
#include <utility>

namespace ui {

namespace {

// The four bands of rect around excluded: left and right full height, above and below it between them.
std::array<vcl::TRect, 4> BandsAround(const vcl::TRect& rect, const vcl::TRect& excluded) {
    // Example: rect (0,0,100,100), excluded (20,30,60,70) gives left (0,0,20,100), top
    // (20,0,60,30), right (60,0,100,100), bottom (20,70,60,100); the four bands do not overlap.
    return {{{rect.Left, rect.Top, excluded.Left, rect.Bottom},
             {excluded.Left, rect.Top, excluded.Right, excluded.Top},
             {excluded.Right, rect.Top, rect.Right, rect.Bottom},
             {excluded.Left, excluded.Bottom, excluded.Right, rect.Bottom}}};
}

} // namespace

int32_t GetContainerBorderWidth(TuiContainerBorderStyle borderStyle) {
    switch (borderStyle) {
    case cbsNone:
        return 0;
    case cbsThick:
    case cbsFlat:
    case cbs3D:
        // Thick, flat and 3-D frames take two pixels; single, ultra-flat and Office11 frames take
        // one.
        return 2;
    case cbsSingle:
    case cbsUltraFlat:
    case cbsOffice11:
        return 1;
    }
    // A value outside the enumerators gets no frame.
    return 0;
}

int32_t GetBorderWidthForPainter(TuiContainerBorderStyle borderStyle, const TuiCustomLookAndFeelPainter* skinPainter) {
    // Example: cbs3D is 2 wide without a skin but 1 with one; every other style falls through to
    // the plain widths.
    if (skinPainter != nullptr && (borderStyle == cbsFlat || borderStyle == cbs3D)) {
        return 1;
    }
    return GetContainerBorderWidth(borderStyle);
}

int32_t GetContainerBorderIndent(TuiLookAndFeelKind kind) {
    // Flat and standard looks indent by 2; every other kind indents by 1.
    return kind == lfFlat || kind == lfStandard ? 2 : 1;
}

void GrowRectByEdges(vcl::TRect& rect, int32_t width, TuiBorders edges) {
    // Example: rect (10,10,50,50), width 2, edges {bLeft, bTop} becomes (8,8,50,50).
    rect.Left -= edges.Contains(bLeft) ? width : 0;
    rect.Top -= edges.Contains(bTop) ? width : 0;
    rect.Right += edges.Contains(bRight) ? width : 0;
    rect.Bottom += edges.Contains(bBottom) ? width : 0;
}

void ShrinkRectOnMissingEdges(vcl::TRect& rect, int32_t width, TuiBorders edges) {
    // Example: rect (10,10,50,50), width 2, edges {bLeft, bTop} becomes (10,10,48,48), since only
    // right and bottom are missing.
    rect.Left += edges.Contains(bLeft) ? 0 : width;
    rect.Top += edges.Contains(bTop) ? 0 : width;
    rect.Right -= edges.Contains(bRight) ? 0 : width;
    rect.Bottom -= edges.Contains(bBottom) ? 0 : width;
}

void PaintContainerShadow(TuiCanvas& canvas, const vcl::TRect& rect) {
    const int32_t depth = uiContainerShadowDepth;
    // Example: rect (0,0,100,50) with depth 3 gives bottom (3,50,100,53) and right (100,3,103,53).
    // The right strip covers the outer corner, and both strips start offset by the depth so the
    // shadow looks cast.
    const vcl::TRect bottom{rect.Left + depth, rect.Bottom, rect.Right, rect.Bottom + depth};
    const vcl::TRect right{rect.Right, rect.Top + depth, rect.Right + depth, rect.Bottom + depth};
    for (const vcl::TRect& strip : {bottom, right}) {
        canvas.FillRectColor(strip, vcl::clBtnShadow);
        // Cutting each filled strip from the clip region keeps later drawing on the canvas from
        // painting over the shadow.
        canvas.ExcludeClipArea(strip);
    }
}

void InvalidateRectExcept(HWND window, const vcl::TRect& rect, const vcl::TRect& excluded, bool erase) {
    // With nothing to leave out, the whole rect is invalidated in one call.
    if (excluded.IsEmpty()) {
        InvalidateWindowRect(window, rect, erase);
        return;
    }
    for (const vcl::TRect& band : BandsAround(rect, excluded)) {
        InvalidateWindowRect(window, band, erase);
    }
}

vcl::TRegionHandle CreatePopupShadowRegion(const vcl::TRect& bounds, const vcl::TRect& insets, bool nativeBorder,
                                           bool shadow, const vcl::TRect& excluded) {
    if (!shadow || nativeBorder) {
        // An empty handle means no region, so SetWindowRegionIfChanged takes the window's region
        // away if it has one.
        return {};
    }
    // Example: bounds (0,0,100,50) and zero insets give a shadow part of (3,3,103,53); insets.Left
    // = 2 would move its left edge to 5.
    vcl::TRegionHandle region(CreateRectRgn(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom));
    const vcl::TRegionHandle shadowPart(CreateRectRgn(
        bounds.Left + uiContainerShadowDepth + insets.Left, bounds.Top + uiContainerShadowDepth + insets.Top,
        bounds.Right + uiContainerShadowDepth - insets.Right, bounds.Bottom + uiContainerShadowDepth - insets.Bottom));
    // The destination may also be a source, so the union is built in place.
    CombineRgn(region.Get(), region.Get(), shadowPart.Get(), RGN_OR);
    if (!excluded.IsEmpty()) {
        const vcl::TRegionHandle cut(CreateRectRgn(excluded.Left, excluded.Top, excluded.Right, excluded.Bottom));
        // The excluded rectangle is cut from the union of frame and shadow.
        CombineRgn(region.Get(), region.Get(), cut.Get(), RGN_DIFF);
    }
    return region;
}

void SetPopupShadowRegion(HWND window, const vcl::TRect& bounds, const vcl::TRect& insets, bool nativeBorder,
                          bool shadow, const vcl::TRect& excluded) {
    SetWindowRegionIfChanged(window, CreatePopupShadowRegion(bounds, insets, nativeBorder, shadow, excluded));
}

bool IsWindowRegionDifferent(HWND window, HRGN region) {
    const TuiRegion current;
    // GetWindowRgn copies the window's region into the handle, or reports ERROR or NULLREGION when
    // there is none to copy.
    const int kind = GetWindowRgn(window, current.Handle());
    const bool windowHasRegion = kind != ERROR && kind != NULLREGION;
    // Neither side has a region, so nothing differs.
    if (region == nullptr && !windowHasRegion) {
        return false;
    }
    // Exactly one side having a region counts as different; with both present the areas are
    // compared.
    return region == nullptr || !windowHasRegion || !EqualRgn(region, current.Handle());
}

bool SameRegion(HRGN a, HRGN b) {
    // A null region equals only another null region.
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return EqualRgn(a, b) != FALSE;
}

vcl::TRegionHandle CopyRegion(HRGN region) {
    if (region == nullptr) {
        return vcl::TRegionHandle();
    }
    // RGN_COPY needs an existing destination, so an empty region is made first.
    vcl::TRegionHandle copy(CreateRectRgn(0, 0, 0, 0));
    // RGN_COPY reads only the first source, so no second region is passed.
    CombineRgn(copy.Get(), region, nullptr, RGN_COPY);
    return copy;
}

void SetWindowRegionIfChanged(HWND window, vcl::TRegionHandle region) {
    if (IsWindowRegionDifferent(window, region.Get())) {
        // The system owns a region it accepts.
        if (SetWindowRgn(window, region.Get(), TRUE) != 0) {
            // The window now owns the region, so the handle must not delete it. When the call
            // fails, the handle keeps ownership and frees it.
            region.Release();
        }
    }
}

} // namespace ui
