/*
 * Renders a skin element once into an off-screen picture and draws that picture again while the
 * element, state, image index and size stay the same. Draw runs CheckCache, which keeps the
 * picture on a match or drops it and repaints it, then DrawFromCache. A translucent element is
 * painted into a 32-bit ARGB GDI+ bitmap through a canvas on that bitmap's graphics, and an opaque
 * one into a TuiBitmap32 through a canvas on its device context. The key holds only the element's
 * address, so a change inside the element goes unnoticed until FreeCache is called.
 */
#include "ui/core/skins/elements/uxSkinElementCache.h"

#include "rtl/WindowsApi.h"
#include "ui/core/gdiplus/uxGdiPlusFlat.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/skins/elements/uxSkinCanvas.h"
#include "ui/core/skins/elements/uxSkinElements.h"

namespace ui {

TuxGpImageHandle PaintElementPicture(TuxSkinElement& element, const vcl::TSize& size, int32_t imageIndex,
                                     TuxSkinElementState state) {
    TuxGpImageHandle bitmap(GpCreateBitmap(size.cx, size.cy));
    const vcl::TRect area{0, 0, size.cx, size.cy};
    TuxSkinCanvas canvas;
    // The canvas takes the graphics made on the bitmap and deletes it at EndPaint, so only the
    // bitmap handle is returned.
    canvas.BeginPaintOnGraphics(CreateGpImageGraphics(bitmap.Get()), area);
    element.PaintInterior(canvas, area, imageIndex, state);
    canvas.EndPaint();
    return bitmap;
}

void DrawElementPicture(HDC dc, GpImage* picture, const vcl::TRect& rect) {
    const TuxGpGraphicsHandle graphics = CreateGpGraphics(dc);
    CheckGdipStatus(gdip::DrawImageRectI(graphics.Get(), picture, rect));
}

TuxSkinElementCache::TuxSkinElementCache() = default;

TuxSkinElementCache::~TuxSkinElementCache() = default;

void TuxSkinElementCache::Draw(HDC dc, TuxSkinElement& element, const vcl::TRect& rect, TuxSkinElementState state,
                               int32_t imageIndex) {
    CheckCache(element, rect, state, imageIndex);
    DrawFromCache(dc, rect);
}

void TuxSkinElementCache::CheckCache(TuxSkinElement& element, const vcl::TRect& rect, TuxSkinElementState state,
                                     int32_t imageIndex) {
    const vcl::TSize size{rect.Width(), rect.Height()};
    // Position is no part of the key: the same element at another place but the same width and
    // height reuses the picture.
    if (FElement == &element && FState == state && FImageIndex == imageIndex && FSize == size) {
        return;
    }
    // FreeCache clears FElement, so an empty rect leaves an empty cache that misses again on the
    // next call, and DrawFromCache then draws nothing.
    FreeCache();
    if (rect.IsEmpty()) {
        return;
    }
    FElement = &element;
    FState = state;
    FImageIndex = imageIndex;
    FSize = size;
    if (element.IsAlphaUsed()) {
        InitAlphaCache(element);
    } else {
        InitOpaqueCache(element);
    }
}

void TuxSkinElementCache::FreeCache() {
    FElement = nullptr;
    FSize = {};
    FAlphaBitmap.Reset();
    FOpaqueBitmap.reset();
}

void TuxSkinElementCache::InitAlphaCache(TuxSkinElement& element) {
    FAlphaBitmap = PaintElementPicture(element, FSize, FImageIndex, FState);
}

void TuxSkinElementCache::InitOpaqueCache(TuxSkinElement& element) {
    auto bitmap = std::make_unique<TuiBitmap32>(FSize.cx, FSize.cy);
    const vcl::TRect area{0, 0, FSize.cx, FSize.cy};
    TuxSkinCanvas canvas;
    canvas.BeginPaint(bitmap->Canvas().Handle(), area);
    element.PaintInterior(canvas, area, FImageIndex, FState);
    canvas.EndPaint();
    FOpaqueBitmap = std::move(bitmap);
}

void TuxSkinElementCache::DrawFromCache(HDC dc, const vcl::TRect& rect) {
    if (FOpaqueBitmap) {
        // FSize came from this rect's width and height, so the blit covers exactly rect and copies
        // the opaque pixels without blending.
        BitBlt(dc, rect.Left, rect.Top, FSize.cx, FSize.cy, FOpaqueBitmap->Canvas().Handle(), 0, 0, SRCCOPY);
    } else if (FAlphaBitmap) {
        DrawElementPicture(dc, FAlphaBitmap.Get(), rect);
    }
}

} // namespace ui
