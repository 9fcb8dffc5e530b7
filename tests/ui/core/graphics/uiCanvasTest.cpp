// TuiCanvas on 32-bit DIB sections: tiled fills, frames, edges, clipping and the state stacks.

#include "ui/core/graphics/uiCanvas.h"

#include "tests/ui/core/SystemInfoDouble.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "vcl/system/Win32.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::TCanvasOnSurface;
using vcl::Rect;

// An 8 x 8 tile whose every pixel has its own colour: (x, y) -> RGB(10 + x, 20 + y, 30).
vcl::TColor TileColor(int x, int y) {
    // Packs red into the low byte, green into the next and blue above, as a COLORREF does: (3, 5)
    // gives 13 | 25 << 8 | 30 << 16, that is RGB(13, 25, 30), so no two tile pixels share a
    // colour.
    return static_cast<vcl::TColor>((10 + x) | (20 + y) << 8 | 30 << 16);
}

// Each pixel is set on the bitmap's own canvas, so a fill that starts the tile at the wrong offset
// shows as the wrong colour at every pixel and not just at a seam.
std::unique_ptr<TuiBitmap> NumberedTile() {
    auto tile = std::make_unique<TuiBitmap>(8, 8, vcl::pf32bit);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            SetPixel(tile->Canvas().Handle(), x, y, static_cast<COLORREF>(TileColor(x, y)));
        }
    }
    return tile;
}

// Wraps negative values into 0 .. modulus - 1 where % would keep the sign: FloorMod(-3, 8) is (-3
// + 8) % 8 = 5, so logical column -3 expects tile column 5.
int FloorMod(int value, int modulus) {
    return ((value % modulus) + modulus) % modulus;
}

TEST(uiCanvas, TilesAreCountedFromTheOriginOnEverySide) {
    const std::unique_ptr<TuiBitmap> tile = NumberedTile();
    // The window origin puts logical (-10, -10) at the surface's corner, so negative rectangles show.
    const vcl::TPoint origin{-10, -10};
    // The rectangles cross tile seams, start on a seam at (8, 8), lie across the origin, and lie
    // wholly left of it, so both signs of coordinate are checked.
    for (const vcl::TRect rect : {Rect(3, 3, 17, 9), Rect(8, 8, 16, 16), Rect(-5, -5, 3, 3), Rect(-9, -2, -1, 7)}) {
        SCOPED_TRACE(testing::PrintToString(rect));
        TCanvasOnSurface on(40, 40);
        on.Canvas.SetWindowOrigin(origin);
        on.Canvas.FillRect(rect, tile.get());
        // Walks the whole 40 x 40 surface in logical coordinates; subtracting the origin gives the
        // surface column, so x = -10 reads surface column 0.
        for (int y = origin.Y; y < origin.Y + 40; ++y) {
            for (int x = origin.X; x < origin.X + 40; ++x) {
                const vcl::TColor expected =
                    rect.Contains({x, y}) ? TileColor(FloorMod(x, 8), FloorMod(y, 8)) : vcl::clWhite;
                // An ASSERT ends the test at the first wrong pixel rather than reporting up to
                // 1600 failures.
                ASSERT_EQ(on.Surface.Pixel(x - origin.X, y - origin.Y), expected) << x << "," << y;
            }
        }
    }
}

TEST(uiCanvas, FillWithoutABitmapUsesTheBrushAndCanLeaveTheClip) {
    TCanvasOnSurface on;
    on.Canvas.SetBrushColor(vcl::clRed);
    // The third argument takes the filled area out of the clip, which is why the later blue fill
    // leaves it red.
    on.Canvas.FillRect(Rect(2, 2, 10, 10), nullptr, true);
    on.Canvas.FillRectColor(Rect(0, 0, 40, 30), vcl::clBlue);
    EXPECT_TRUE(ui_test::AllPixelsAre(on.Surface, Rect(2, 2, 10, 10), vcl::clRed)) << "the excluded area stays";
    EXPECT_EQ(on.Surface.Pixel(12, 12), vcl::clBlue);
    // A zero-width rectangle, so the current brush must paint nothing.
    on.Canvas.FillRect(Rect(5, 5, 5, 20));
    on.Canvas.FillRectColor(Rect(0, 0, 40, 30), vcl::clNone);
    EXPECT_EQ(on.Surface.Pixel(12, 12), vcl::clBlue) << "nothing drawn for an empty rectangle or clNone";
}

TEST(uiCanvas, FrameBandsAreClampedToTheRectangle) {
    TCanvasOnSurface on;
    // Each 10-pixel band is clamped to the 6-pixel width; left and right together cover the
    // rectangle, and the bounds check proves nothing is painted outside it.
    on.Canvas.FrameRect(Rect(4, 4, 10, 20), vcl::clRed, 10, {bLeft, bRight});
    EXPECT_TRUE(ui_test::AllPixelsAre(on.Surface, Rect(4, 4, 10, 20), vcl::clRed));
    EXPECT_EQ(ui_test::BoundsOf(ui_test::PixelsOfColor(on.Surface, vcl::clRed)), Rect(4, 4, 10, 20));

    TCanvasOnSurface sides;
    // Two-pixel top and right bands: the top covers rows 5 and 6, the right covers columns 23 and
    // 24, and the rest stays white.
    sides.Canvas.FrameRect(Rect(5, 5, 25, 25), vcl::clBlue, 2, {bTop, bRight});
    EXPECT_TRUE(ui_test::AllPixelsAre(sides.Surface, Rect(5, 5, 25, 7), vcl::clBlue));
    EXPECT_TRUE(ui_test::AllPixelsAre(sides.Surface, Rect(23, 5, 25, 25), vcl::clBlue));
    EXPECT_TRUE(ui_test::AllPixelsAre(sides.Surface, Rect(5, 7, 23, 25), vcl::clWhite));
}

TEST(uiCanvas, AnExcludedFrameIsKeptFromLaterDrawing) {
    TCanvasOnSurface on;
    // The last argument excludes the frame from the clip after drawing it, so the blue fill cannot
    // paint over it.
    on.Canvas.FrameRect(Rect(5, 5, 25, 25), vcl::clRed, 1, uiAllBorders, true);
    on.Canvas.FillRectColor(Rect(0, 0, 40, 30), vcl::clBlue);
    // A one-pixel frame round a 20 x 20 rectangle has 4 * 20 - 4 = 76 pixels, written as 4 * 19.
    EXPECT_EQ(ui_test::PixelsOfColor(on.Surface, vcl::clRed).size(), 4u * 19u);
    EXPECT_EQ(on.Surface.Pixel(10, 10), vcl::clBlue);
}

TEST(uiCanvas, EdgesTakeTheSchemeColoursOfTheirKind) {
    // The four scheme colours are given distinct values, so the colour found on each side names
    // which scheme colour drew it.
    ui_test::TPinnedSystemInfo pinned;
    pinned.PinColor(vcl::clBtnHighlight, 0x0000FF);
    pinned.PinColor(vcl::clBtnShadow, 0x00FF00);
    pinned.PinColor(vcl::cl3DLight, 0xFF0000);
    pinned.PinColor(vcl::cl3DDkShadow, 0x000080);
    const struct {
        bool Sunken;
        bool Outer;
        vcl::TColor LeftTop;
        vcl::TColor RightBottom;
    } cases[] = {
        {false, true, 0xFF0000, 0x000080},
        {true, true, 0x00FF00, 0x0000FF},
        {false, false, 0x0000FF, 0x00FF00},
        {true, false, 0x000080, 0xFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Sunken ? "sunken" : "raised") << (c.Outer ? " outer" : " inner"));
        TCanvasOnSurface on;
        // Columns 2 and 11 and rows 2 and 11 are the first and last inside the rectangle; (6, 6)
        // must stay white.
        on.Canvas.DrawEdge(Rect(2, 2, 12, 12), c.Sunken, c.Outer);
        EXPECT_EQ(on.Surface.Pixel(2, 6), c.LeftTop);
        EXPECT_EQ(on.Surface.Pixel(6, 2), c.LeftTop);
        EXPECT_EQ(on.Surface.Pixel(11, 6), c.RightBottom);
        EXPECT_EQ(on.Surface.Pixel(6, 11), c.RightBottom);
        EXPECT_EQ(on.Surface.Pixel(6, 6), vcl::clWhite);
    }
}

TEST(uiCanvas, WithoutAClipRegionTheClipReadsAsTheLargeRectangle) {
    TCanvasOnSurface on;
    // With no clip region set, the canvas reports a fixed 30000 x 30000 rectangle rather than an
    // empty one.
    EXPECT_EQ(on.Canvas.CopyClipRegion()->Bounds(), Rect(0, 0, 30000, 30000));
    on.Canvas.IntersectClipArea(Rect(2, 3, 12, 13));
    EXPECT_EQ(on.Canvas.CopyClipRegion()->Bounds(), Rect(2, 3, 12, 13));
    on.Canvas.SetWindowOrigin({5, 5});
    // Logical coordinates are device ones plus the window origin: (2, 3, 12, 13) plus (5, 5) gives
    // (7, 8, 17, 18).
    EXPECT_EQ(on.Canvas.CopyClipRegion(true)->Bounds(), Rect(7, 8, 17, 18)) << "logical coordinates";
    EXPECT_EQ(on.Canvas.CopyClipRegion(false)->Bounds(), Rect(2, 3, 12, 13)) << "device coordinates";
}

TEST(uiCanvas, ClipRegionsCombineAndPopBackExactly) {
    TCanvasOnSurface on;
    on.Canvas.PushClipRegion();
    on.Canvas.SetClipRegion(TuiRegion(Rect(0, 0, 20, 20)), TuiRegionOperation::Copy);
    // Taking the left half out of the 20 x 20 square leaves (10, 0, 20, 20), which the first pop
    // must bring back.
    on.Canvas.SetClipRegion(TuiRegion(Rect(0, 0, 10, 20)), TuiRegionOperation::Difference);
    on.Canvas.PushClipRegion();
    on.Canvas.SetClipRegion(TuiRegion(Rect(15, 0, 18, 5)), TuiRegionOperation::Intersection);
    EXPECT_EQ(on.Canvas.CopyClipRegion()->Bounds(), Rect(15, 0, 18, 5));
    on.Canvas.PopClipRegion();
    EXPECT_EQ(on.Canvas.CopyClipRegion()->Bounds(), Rect(10, 0, 20, 20));
    on.Canvas.PopClipRegion();
    // A third pop with nothing pushed must change nothing.
    on.Canvas.PopClipRegion();
    // GetClipRgn returns 0 when the device context has no clip region at all, as against 1 for one
    // that has a region.
    EXPECT_EQ(GetClipRgn(on.Surface.DC(), TuiRegion().Handle()), 0) << "no clip region again, not a rectangle";
    on.Canvas.SetWindowOrigin({-5, -5});
    on.Canvas.FillRectColor(Rect(-5, -5, -4, -4), vcl::clRed);
    // With origin (-5, -5) logical (-5, -5) is surface pixel (0, 0); a clip left behind in logical
    // space would drop this fill.
    EXPECT_EQ(on.Surface.Pixel(0, 0), vcl::clRed) << "negative coordinates are not clipped away";
}

TEST(uiCanvas, StatesPopBackFontBrushPenAndDeviceContext) {
    TCanvasOnSurface on;
    on.Canvas.SetBrushColor(vcl::clRed);
    on.Canvas.Font().SetHeight(-20);
    on.Canvas.Pen().SetWidth(3);
    // Both stacks are empty here, so these pops must leave the settings above in place.
    on.Canvas.PopState();
    on.Canvas.PopDCState();
    EXPECT_EQ(on.Canvas.Brush().Color(), vcl::clRed) << "pops on empty stacks change nothing";

    on.Canvas.PushState();
    on.Canvas.SetBrushColor(vcl::clBlue);
    on.Canvas.Font().SetHeight(-8);
    on.Canvas.Pen().SetWidth(1);
    on.Canvas.SetWindowOrigin({3, 4});
    // clDefault fills with the current brush; under origin (3, 4) this rectangle lands at surface
    // (0, 0).
    on.Canvas.FillRectColor(Rect(3, 4, 5, 6), vcl::clDefault);
    on.Canvas.PopState();
    EXPECT_EQ(on.Canvas.Brush().Color(), vcl::clRed);
    EXPECT_EQ(on.Canvas.Font().Height(), -20);
    EXPECT_EQ(on.Canvas.Pen().Width(), 3);
    // PushState also saved the device context, so the window origin set after it goes back to (0,
    // 0).
    EXPECT_EQ(on.Canvas.GetWindowOrigin(), vcl::Point(0, 0));
    EXPECT_EQ(on.Surface.Pixel(0, 0), vcl::clBlue);
    on.Canvas.FillRectColor(Rect(0, 0, 1, 1), vcl::clDefault);
    EXPECT_EQ(on.Surface.Pixel(0, 0), vcl::clRed) << "the restored brush draws";
}

TEST(uiCanvas, TakingObjectsFromADeviceContextDescribesWhatIsSelected) {
    TCanvasOnSurface on;
    const vcl::TBrushHandle brush(CreateHatchBrush(HS_CROSS, RGB(1, 2, 3)));
    const vcl::TPenHandle pen(CreatePen(PS_DOT, 1, RGB(4, 5, 6)));
    ui_test::TDibSurface other(4, 4);
    // The hatch brush and dotted pen are selected into the other device context, which is what
    // TakeObjectsFromDC reads, along with its text colour and mix mode.
    const vcl::TSelectedObject selectedBrush(other.DC(), brush.Get());
    const vcl::TSelectedObject selectedPen(other.DC(), pen.Get());
    SetTextColor(other.DC(), RGB(7, 8, 9));
    SetROP2(other.DC(), R2_XORPEN);
    on.Canvas.TakeObjectsFromDC(other.DC());
    EXPECT_EQ(on.Canvas.Brush().Color(), static_cast<vcl::TColor>(RGB(1, 2, 3)));
    EXPECT_EQ(on.Canvas.Brush().Style(), vcl::bsCross);
    EXPECT_EQ(on.Canvas.Pen().Color(), static_cast<vcl::TColor>(RGB(4, 5, 6)));
    EXPECT_EQ(on.Canvas.Pen().Style(), vcl::psDot);
    EXPECT_EQ(on.Canvas.Pen().Mode(), vcl::pmXor);
    EXPECT_EQ(on.Canvas.Font().Color(), static_cast<vcl::TColor>(RGB(7, 8, 9)));
}

TEST(uiCanvas, TheSameBrushColourKeepsTheBrush) {
    TCanvasOnSurface on;
    on.Canvas.SetBrushColor(vcl::clGreen);
    HBRUSH brush = on.Canvas.Brush().Handle();
    on.Canvas.SetBrushColor(vcl::clGreen);
    // Setting the colour the brush already has must keep the same handle rather than create a new
    // brush.
    EXPECT_EQ(on.Canvas.Brush().Handle(), brush);
}

// Text is drawn with a see-through brush; a fill or frame in the colour the brush already had paints that colour all
// the same.
TEST(uiCanvas, AFillInTheColourOfASeeThroughBrushPaintsIt) {
    TCanvasOnSurface on;
    on.Canvas.FillRectColor(Rect(0, 0, 10, 10), vcl::clGreen);
    on.Canvas.Brush().SetStyle(vcl::bsClear);
    // The brush already holds green from the first fill, yet with a clear style this fill must
    // still paint and leave the style solid.
    on.Canvas.FillRectColor(Rect(10, 0, 20, 10), vcl::clGreen);
    on.Canvas.Brush().SetStyle(vcl::bsClear);
    on.Canvas.FrameRect(Rect(20, 0, 30, 10), vcl::clGreen);
    // GDI may batch drawing calls, so it is flushed before the DIB's memory is read directly.
    GdiFlush();
    EXPECT_EQ(on.Surface.Pixel(15, 5), vcl::clGreen);
    EXPECT_EQ(on.Surface.Pixel(20, 5), vcl::clGreen);
    // (20, 5) is on the frame's left edge and (25, 5) inside it, so the frame paints no interior.
    EXPECT_EQ(on.Surface.Pixel(25, 5), vcl::clWhite) << "a frame only";
    EXPECT_EQ(on.Canvas.Brush().Style(), vcl::bsSolid);
}

TEST(uiCanvas, InvertingAndFocusFramesTwiceRestoreThePixels) {
    TCanvasOnSurface on;
    on.Canvas.FillRectColor(Rect(0, 0, 20, 30), vcl::clNavy);
    const std::vector<uint32_t> before = on.Surface.Pixels();
    on.Canvas.InvertRect(Rect(5, 5, 30, 20));
    // (25, 10) lies outside the navy fill, so the white there inverts to black.
    EXPECT_EQ(on.Surface.Pixel(25, 10), vcl::clBlack);
    on.Canvas.InvertRect(Rect(5, 5, 30, 20));
    EXPECT_EQ(on.Surface.Pixels(), before);
    on.Canvas.DrawThickFocusRect(Rect(2, 2, 30, 25), 2);
    EXPECT_NE(on.Surface.Pixels(), before);
    // The focus frame is drawn by inverting, so drawing it twice brings back every pixel; the copy
    // mode must end as cmSrcCopy.
    on.Canvas.DrawThickFocusRect(Rect(2, 2, 30, 25), 2);
    EXPECT_EQ(on.Surface.Pixels(), before);
    EXPECT_EQ(on.Canvas.CopyMode(), vcl::cmSrcCopy);
}

TEST(uiCanvas, RegionsAreFilledAndFramed) {
    TCanvasOnSurface on;
    on.Canvas.DrawRegion(TuiRegion(Rect(5, 5, 15, 15)), vcl::clYellow, vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(5, 10), vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(14, 14), vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(10, 10), vcl::clYellow);
    // Column 15 is just past the region's right edge, since the region's rectangle excludes its
    // right and bottom.
    EXPECT_EQ(on.Surface.Pixel(15, 10), vcl::clWhite);
}

TEST(uiCanvas, PathsBecomeRegionsInLogicalCoordinates) {
    TCanvasOnSurface on;
    on.Canvas.SetWindowOrigin({2, 2});
    on.Canvas.BeginPath();
    const vcl::TPoint square[] = {{4, 4}, {14, 4}, {14, 14}, {4, 14}};
    on.Canvas.Polygon(square);
    on.Canvas.EndPath();
    // The path is built under origin (2, 2), and the region is read back in logical coordinates,
    // (4, 4, 14, 14), not device ones, (2, 2, 12, 12).
    EXPECT_EQ(on.Canvas.PathToRegion()->Bounds(), Rect(4, 4, 14, 14));
}

TEST(uiCanvas, DrawingTwiceGivesTheSamePixels) {
    const std::unique_ptr<TuiBitmap> tile = NumberedTile();
    std::vector<uint32_t> first;
    // Each pass draws on a fresh surface; equal pixels show that no state left on the canvas or
    // its objects changes a second drawing.
    for (int pass = 0; pass < 2; ++pass) {
        TCanvasOnSurface on;
        on.Canvas.FillRect(Rect(1, 1, 30, 20), tile.get());
        on.Canvas.DrawEdge(Rect(0, 0, 40, 30), true, true);
        on.Canvas.DrawComplexFrame(Rect(3, 3, 20, 20), vcl::clRed, vcl::clBlue, {bLeft, bBottom}, 2);
        on.Canvas.FrameRect(Rect(10, 10, 35, 28), vcl::clGreen, 3);
        if (pass == 0) {
            first = on.Surface.Pixels();
        } else {
            EXPECT_EQ(on.Surface.Pixels(), first);
        }
    }
}

TEST(uiPaintCanvas, PaintsOnADeviceContextAndGoesBack) {
    TuiPaintCanvas* canvas = GetSharedPaintCanvas();
    ASSERT_NE(canvas, nullptr);
    ui_test::TDibSurface outer(10, 10);
    ui_test::TDibSurface inner(10, 10);
    outer.Fill(vcl::clWhite);
    inner.Fill(vcl::clWhite);
    canvas->BeginPaintDC(outer.DC());
    canvas->FillRectColor(Rect(0, 0, 2, 2), vcl::clRed);
    canvas->BeginPaintDC(inner.DC());
    SetWindowOrgEx(inner.DC(), 5, 5, nullptr);
    // Under the inner origin (5, 5) this rectangle is the inner surface's (0, 0, 2, 2).
    canvas->FillRectColor(Rect(5, 5, 7, 7), vcl::clBlue);
    canvas->EndPaint();
    EXPECT_EQ(canvas->Handle(), outer.DC());
    POINT origin{};
    GetWindowOrgEx(inner.DC(), &origin);
    EXPECT_EQ(origin.x, 0) << "the inner device context's state is restored";
    // clDefault uses the outer paint's brush, still red from its first fill, which shows the inner
    // paint gave the outer state back.
    canvas->FillRectColor(Rect(8, 8, 10, 10), vcl::clDefault);
    canvas->EndPaint();
    // One more EndPaint than BeginPaint calls; the outer surface must keep what was painted.
    canvas->EndPaint();
    EXPECT_EQ(outer.Pixel(0, 0), vcl::clRed);
    EXPECT_EQ(outer.Pixel(9, 9), vcl::clRed) << "the outer brush is back";
    EXPECT_EQ(inner.Pixel(0, 0), vcl::clBlue);
}

TEST(uiPaintCanvas, PaintsOnAFrameworkCanvasAndGivesItsStateBack) {
    TuiPaintCanvas* canvas = GetSharedPaintCanvas();
    TCanvasOnSurface on;
    on.Frame.Brush().SetColor(vcl::clLime);
    canvas->BeginPaintCanvas(on.Frame);
    EXPECT_EQ(&canvas->Canvas(), &on.Frame);
    canvas->FillRectColor(Rect(0, 0, 4, 4), vcl::clRed);
    canvas->EndPaint();
    // The paint canvas drew in red on the framework canvas, yet its lime brush must come back
    // after EndPaint.
    EXPECT_EQ(on.Frame.Brush().Color(), vcl::clLime);
    EXPECT_EQ(on.Surface.Pixel(1, 1), vcl::clRed);
}

TEST(uiScreenCanvas, MeasuresAndGivesTheScreenBack) {
    TuiScreenCanvas* canvas = GetSharedScreenCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->GetTextWidth(u"Measure"), 0);
    canvas->FreeScreenDC();
    EXPECT_FALSE(canvas->Canvas().HandleAllocated());
    // Measuring after FreeScreenDC must get a screen device context again; the last FreeScreenDC
    // leaves the shared canvas without one.
    EXPECT_GT(canvas->GetTextHeight(u"Qq"), 0) << "the device context comes back on demand";
    canvas->FreeScreenDC();
}

} // namespace
} // namespace ui
