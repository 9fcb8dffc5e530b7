#include "ui/core/skins/elements/uxSkinCanvas.h"

#include "rtl/WindowsApi.h"
#include "ui/core/gdiplus/uxGdiPlusClasses.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "vcl/graphics/GdiObjects.h"

namespace ui {

namespace {

class TSystemSkinColorDepth final : public TuxSkinColorDepth {
public:
    bool IsLowColorsMode(HDC dc) override {
        return GetDeviceCaps(dc, NUMCOLORS) > 1 || GetDeviceCaps(dc, BITSPIXEL) < 17;
    }
};

TSystemSkinColorDepth SystemSkinColorDepth;
vcl::TSeam<TuxSkinColorDepth> SkinColorDepth(SystemSkinColorDepth);

// GDI+'s default interpolation.
constexpr int32_t InterpolationModeDefault = 0;

} // namespace

vcl::TSeam<TuxSkinColorDepth>& SkinColorDepthSeam() {
    return SkinColorDepth;
}

TuxSkinCanvas::TuxSkinCanvas() = default;

TuxSkinCanvas::~TuxSkinCanvas() {
    try {
        EndPaint();
    } catch (...) {
        // A canvas ended by unwinding keeps the first failure, not one of its own cleanup.
    }
}

bool TuxSkinCanvas::IsLowColorsMode(HDC dc) {
    return SkinColorDepth.Current().IsLowColorsMode(dc);
}

void TuxSkinCanvas::BeginPaint(HDC dc, const vcl::TRect& rect) {
    FDC = dc;
    FRect = rect;
    HDC target = dc;
    if (IsLowColorsMode(dc)) {
        FBuffer = std::make_unique<TuiBitmap32>(rect.Width(), rect.Height());
        target = FBuffer->Canvas().Handle();
        BitBlt(target, 0, 0, rect.Width(), rect.Height(), dc, rect.Left, rect.Top, SRCCOPY);
    }
    FGraphics = CreateGpGraphics(target);
}

void TuxSkinCanvas::BeginPaintOnGraphics(TuxGpGraphicsHandle graphics, const vcl::TRect& rect) {
    FDC = nullptr;
    FRect = rect;
    FGraphics = std::move(graphics);
}

void TuxSkinCanvas::EndPaint() {
    FGraphics.Reset();
    if (!FBuffer) {
        return;
    }
    const int savedState = SaveDC(FDC);
    BitBlt(FDC, FRect.Left, FRect.Top, FRect.Width(), FRect.Height(), FBuffer->Canvas().Handle(), 0, 0, SRCCOPY);
    RestoreDC(FDC, savedState);
    FBuffer.reset();
}

vcl::TRect TuxSkinCanvas::ToSurface(const vcl::TRect& rect) const {
    return FBuffer ? vcl::OffsetRect(rect, -FRect.Left, -FRect.Top) : rect;
}

GpGraphics* TuxSkinCanvas::Graphics() const {
    CheckGdipSuccess(static_cast<bool>(FGraphics));
    return FGraphics.Get();
}

void TuxSkinCanvas::FillRectByColor(const vcl::TRect& rect, vcl::TColor color, uint8_t alpha) {
    if (!rect.IsEmpty()) {
        GpFillRectColor(Graphics(), ToSurface(rect), ColorToARGB(color, alpha));
    }
}

void TuxSkinCanvas::FillRectByGradient(const vcl::TRect& rect, vcl::TColor color1, vcl::TColor color2,
                                       TuxSkinGradientMode mode) {
    if (color1 == color2 || color2 == vcl::clNone || color2 == vcl::clDefault) {
        FillRectByColor(rect, color1);
    } else if (!rect.IsEmpty()) {
        GpFillRectGradient(Graphics(), ToSurface(rect), color1, color2, mode);
    }
}

void TuxSkinCanvas::DrawImage(TuxPNGImage& picture, const vcl::TRect& dest, const vcl::TRect& source,
                              TuxSkinStretchMode stretch) {
    if (!picture.Image() || !picture.Image()->HasHandle()) {
        return;
    }
    if (stretch == smTile && FDC && !picture.IsTranslucencyUsed()) {
        DrawTiledOnDC(picture.Image()->Handle(), ToSurface(dest), source);
    } else if (stretch == smTile) {
        GpDrawImageTiled(Graphics(), ToSurface(dest), source, picture.Image()->Handle());
    } else {
        DrawStretched(picture.Image()->Handle(), ToSurface(dest), source, !picture.IsTranslucencyUsed());
    }
}

// Wine's resampler leaves the first column or row of a stretched destination undrawn at some scales (its first
// sample falls before the source), which shows as a line through a nine-part frame; that edge is drawn again from the
// source's first column or row, stretched along the edge only, and its corner from the source's corner pixel. Only
// a picture of clear and opaque pixels is mended so: a translucent pixel drawn twice would come out darker.
void TuxSkinCanvas::DrawStretched(GpImage* image, const vcl::TRect& dest, const vcl::TRect& source, bool mendEdges) {
    GpDrawImage(Graphics(), dest, source, image);
    const bool acrossColumns = mendEdges && source.Width() != dest.Width();
    const bool acrossRows = mendEdges && source.Height() != dest.Height();
    if (acrossRows) {
        GpDrawImage(Graphics(), {dest.Left, dest.Top, dest.Right, dest.Top + 1},
                    {source.Left, source.Top, source.Right, source.Top + 1}, image);
    }
    if (acrossColumns) {
        GpDrawImage(Graphics(), {dest.Left, dest.Top, dest.Left + 1, dest.Bottom},
                    {source.Left, source.Top, source.Left + 1, source.Bottom}, image);
    }
    if (acrossRows && acrossColumns) {
        GpDrawImage(Graphics(), {dest.Left, dest.Top, dest.Left + 1, dest.Top + 1},
                    {source.Left, source.Top, source.Left + 1, source.Top + 1}, image);
    }
}

// An opaque texture needs no blending: GDI fills the destination with a pattern brush of the source, its origin at
// the destination's corner, where GDI+ would build the whole destination in a bitmap of its own first (a page's
// tiled centre took most of a skin's repaint).
void TuxSkinCanvas::DrawTiledOnDC(GpImage* image, const vcl::TRect& dest, const vcl::TRect& source) {
    if (source.IsEmpty() || dest.IsEmpty()) {
        return;
    }
    TuiBitmap32 tile(source.Width(), source.Height());
    GpDrawImage(CreateGpGraphics(tile.Canvas().Handle()).Get(), {0, 0, source.Width(), source.Height()}, source, image);
    const vcl::TBrushHandle pattern(CreatePatternBrush(tile.Handle()));
    const HDC target = FBuffer ? FBuffer->Canvas().Handle() : FDC;
    POINT origin{};
    SetBrushOrgEx(target, dest.Left, dest.Top, &origin);
    const RECT area{dest.Left, dest.Top, dest.Right, dest.Bottom};
    FillRect(target, &area, pattern.Get());
    SetBrushOrgEx(target, origin.x, origin.y, nullptr);
}

void TuxSkinCanvas::SetInterpolationMode(int32_t mode) {
    CheckGdipStatus(gdip::SetInterpolationMode(Graphics(), mode));
}

} // namespace ui
