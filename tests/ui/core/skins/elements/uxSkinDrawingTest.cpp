/*
 * Tests that draw skin elements onto memory surfaces and read back the pixels to check the
 * results. The tests cover frame choice, stretch, tile and margin layout, colour and texture
 * blending, caching, borders, clipping, PNG decoding, text colours and loading skins.
 * TElementOnSurface pairs a white surface with an element named Sample, and its Draw flushes GDI
 * so that pixels can be read right away. TLowColorDepth injects itself through the colour-depth
 * seam for as long as it lives, which switches drawing to the low-colour buffer. Those tests draw
 * once without the seam and once with it, and expect the pixels to be identical.
 */
#include "rtl/WindowsApi.h"
#include "rtl/core/ClassRegistry.h"
#include "rtl/io/Streams.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/ui/core/gdiplus/GdiPlusTestSupport.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/core/skins/SkinTestSupport.h"
#include "ui/core/painters/uiPainterTypes.h"
#include "ui/core/skins/elements/uxSkinCanvas.h"
#include "ui/core/skins/uxSkinsCoreUnit.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using tools::TPngColorType;
using ui_test::TDibSurface;

// Texture colours (0xAARRGGBB) and the colours they draw as.
constexpr uint32_t PngRed = 0xFFFF0000;
constexpr uint32_t PngGreen = 0xFF00FF00;
constexpr uint32_t PngBlue = 0xFF0000FF;
// Alpha zero, so this colour leaves whatever is under it showing.
constexpr uint32_t PngClear = 0x00000000;

// The PNG bytes are carried in a std::string and read back through a string stream, which is the
// form that LoadTexture takes.
void LoadTexture(ui::TuxSkinImage& image, const std::string& png) {
    rtl::TStringStream stream(png);
    image.LoadTexture(stream);
}

// Each channel within tolerance of the expected colour.
bool CloseTo(vcl::TColor actual, vcl::TColor expected, int tolerance = 3) {
    // Shifts 0, 8 and 16 compare the three low bytes, and the top byte is ignored. For example,
    // 0x807FFF against 0x7F7FFF differs by 1 in one channel and passes the default tolerance of 3.
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

// A skin element drawn on a white surface.
struct TElementOnSurface {
    ui::TuxSkinElement Element{nullptr, "Sample"};
    TDibSurface Surface;

    // The image has one frame, esNormal (an image without states has no frame to draw).
    TElementOnSurface(int width, int height) : Surface(width, height) {
        // Anything the element does not paint reads back as clWhite.
        Surface.Fill(vcl::clWhite);
        Element.Image().SetStates({ui::esNormal});
    }
    void Draw(const vcl::TRect& rect, int32_t imageIndex = 0, ui::TuxSkinElementState state = ui::esNormal) {
        Element.Draw(Surface.DC(), rect, imageIndex, state);
        // Flushes batched GDI calls, so the DIB's pixels are final before a test reads them.
        GdiFlush();
    }
};

// With one image and three states, the state picks the frame: normal gives red, hot gives lime and
// pressed gives blue, while disabled is not listed and shows the red first frame. With three
// images and one state, the index picks the frame: index 1 gives lime, and index 9, past the end,
// gives blue, the last frame.
TEST(SkinElementDrawing, TheStateAndImageIndexChooseTheFrame) {
    struct TCase {
        int32_t ImageCount;
        ui::TuxSkinElementStates States;
        int32_t ImageIndex;
        ui::TuxSkinElementState State;
        vcl::TColor Expected;
    };
    const ui::TuxSkinElementStates three{ui::esNormal, ui::esHot, ui::esPressed};
    const TCase cases[] = {
        {1, three, 0, ui::esNormal, vcl::clRed},           {1, three, 0, ui::esHot, vcl::clLime},
        {1, three, 0, ui::esPressed, vcl::clBlue},         {1, three, 0, ui::esDisabled, vcl::clRed},
        {3, {ui::esNormal}, 1, ui::esNormal, vcl::clLime}, {3, {ui::esNormal}, 9, ui::esNormal, vcl::clBlue},
    };
    for (const TCase& test : cases) {
        TElementOnSurface target(20, 20);
        target.Element.SetImageCount(test.ImageCount);
        target.Element.Image().SetStates(test.States);
        LoadTexture(target.Element.Image(), ui_test::FlatFramesPng(20, 20, {PngRed, PngGreen, PngBlue}));
        target.Draw({0, 0, 20, 20}, test.ImageIndex, test.State);
        // PngGreen (0x00FF00) is checked against clLime, the full-intensity green.
        EXPECT_EQ(target.Surface.Pixel(10, 10), test.Expected)
            << "index " << test.ImageIndex << " state " << int(test.State);
    }
}

// A 16 x 16 frame in a 40 x 20 rectangle is centred at left (40-16)/2 = 12 and top (20-16)/2 = 2,
// giving the frame {12, 2, 28, 18}. Every other pixel stays white.
TEST(SkinElementDrawing, AFrameWithoutResizingIsCentredAtItsOwnSize) {
    TElementOnSurface target(40, 20);
    target.Element.Image().SetStretch(ui::smNoResize);
    target.Element.Image().SetStates({ui::esNormal});
    LoadTexture(target.Element.Image(), ui_test::FlatFramesPng(16, 16, {PngBlue}));
    target.Draw({0, 0, 40, 20});
    const vcl::TRect frame{12, 2, 28, 18};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= frame.Left && x < frame.Right && y >= frame.Top && y < frame.Bottom;
            ASSERT_EQ(target.Surface.Pixel(x, y), inside ? vcl::clBlue : vcl::clWhite) << x << ", " << y;
        }
    }
}

// A 12 x 12 red texture with a 4 x 4 blue centre, drawn with margins of 4 into {10, 10, 50, 30}.
// The corners stay 4 px of red, and the centre stretches to 32 x 12, covering x 14..45 and y
// 14..25.
TEST(SkinElementDrawing, MarginsKeepCornersWhileTheCentreStretches) {
    TElementOnSurface target(60, 40);
    tools::TPngPicture picture(12, 12, PngRed);
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) {
            picture.At(x, y) = PngBlue;
        }
    }
    const std::vector<uint8_t> png = tools::EncodePng(picture, TPngColorType::Truecolor);
    target.Element.Image().SetMargins({4, 4, 4, 4});
    LoadTexture(target.Element.Image(), std::string(png.begin(), png.end()));
    target.Draw({10, 10, 50, 30});
    // (11, 11) falls in the top-left corner and (48, 28) in the bottom-right corner, both red.
    EXPECT_EQ(target.Surface.Pixel(11, 11), vcl::clRed);
    EXPECT_EQ(target.Surface.Pixel(48, 28), vcl::clRed);
    EXPECT_EQ(target.Surface.Pixel(30, 20), vcl::clBlue);
    // Columns 9 and 50 lie just outside the rectangle, whose right edge 50 is exclusive.
    EXPECT_EQ(target.Surface.Pixel(9, 20), vcl::clWhite);
    EXPECT_EQ(target.Surface.Pixel(50, 20), vcl::clWhite);
}

// Red at alpha 128 on white keeps red at 0xFF and takes green and blue to about 0x7F. The low byte
// of a TColor is red, so the result is 0x7F7FFF, and CloseTo absorbs the rounding between 127 and
// 128.
TEST(SkinElementDrawing, ATranslucentColourBlendsAndIsCachedWithItsAlpha) {
    TElementOnSurface target(20, 20);
    target.Element.SetColor(vcl::clRed);
    target.Element.SetAlpha(128);
    target.Draw({0, 0, 20, 20});
    EXPECT_TRUE(CloseTo(target.Surface.Pixel(10, 10), 0x7F7FFF)) << std::hex << target.Surface.Pixel(10, 10);

    // Caching is switched on only after the first drawing. The surface turns blue so that the
    // cached drawing must blend with blue, giving red 0x7F, green 0 and blue 0x7F.
    target.Element.ChangeCaching(true);
    target.Surface.Fill(vcl::clBlue);
    target.Draw({0, 0, 20, 20});
    EXPECT_TRUE(target.Element.IsAlphaCached());
    // The cached picture blends with what it is drawn on now, not with the white of an earlier drawing.
    EXPECT_TRUE(CloseTo(target.Surface.Pixel(10, 10), 0x7F007F)) << std::hex << target.Surface.Pixel(10, 10);
}

// Half-alpha blue on white keeps blue at 0xFF and halves red and green, giving 0xFF7F7F.
// IsAlphaUsed already reports the alpha once the texture is loaded, before any drawing.
TEST(SkinElementDrawing, ATranslucentTextureBlendsByItsAlpha) {
    TElementOnSurface target(20, 20);
    LoadTexture(target.Element.Image(), ui_test::FlatFramesPng(4, 4, {0x800000FF}));
    EXPECT_TRUE(target.Element.IsAlphaUsed());
    target.Draw({0, 0, 20, 20});
    EXPECT_TRUE(CloseTo(target.Surface.Pixel(10, 10), 0xFF7F7F)) << std::hex << target.Surface.Pixel(10, 10);
}

// The colour changes after a cached drawing, so the next drawing must show the new colour and not
// the old cached red.
TEST(SkinElementDrawing, AChangedElementIsNotDrawnFromAStaleCache) {
    TElementOnSurface target(20, 20);
    target.Element.SetColor(vcl::clRed);
    target.Element.ChangeCaching(true);
    target.Draw({0, 0, 20, 20});
    EXPECT_EQ(target.Surface.Pixel(10, 10), vcl::clRed);
    target.Element.SetColor(vcl::clBlue);
    target.Draw({0, 0, 20, 20});
    EXPECT_EQ(target.Surface.Pixel(10, 10), vcl::clBlue);
}

// The red element colour lies under an opaque lime texture stretched from 8 x 8, so no red pixel
// may show.
TEST(SkinElementDrawing, AnOpaqueStretchedTextureHidesTheColour) {
    TElementOnSurface target(20, 20);
    target.Element.SetColor(vcl::clRed);
    LoadTexture(target.Element.Image(), ui_test::FlatFramesPng(8, 8, {PngGreen}));
    target.Draw({0, 0, 20, 20});
    EXPECT_TRUE(ui_test::AllPixelsAre(target.Surface, {0, 0, 20, 20}, vcl::clLime));
}

// Only the left border is 2 px thick, covering x 0 and 1. The corners show the drawing order,
// because each later border overwrites the earlier ones. Top beats left at (0, 0), right beats top
// at (19, 0), and bottom beats both at (0, 19) and (19, 19).
TEST(SkinElementDrawing, BordersAreDrawnLeftTopRightBottom) {
    TElementOnSurface target(20, 20);
    ui::TuxSkinBorders& borders = target.Element.Borders();
    borders.Left().SetColor(vcl::clRed);
    borders.Left().SetThin(2);
    borders.Top().SetColor(vcl::clLime);
    borders.Right().SetColor(vcl::clBlue);
    borders.Bottom().SetColor(vcl::clYellow);
    target.Draw({0, 0, 20, 20});
    EXPECT_EQ(target.Surface.Pixel(1, 10), vcl::clRed);
    EXPECT_EQ(target.Surface.Pixel(2, 10), vcl::clWhite);
    EXPECT_EQ(target.Surface.Pixel(0, 0), vcl::clLime);
    EXPECT_EQ(target.Surface.Pixel(19, 0), vcl::clBlue);
    EXPECT_EQ(target.Surface.Pixel(19, 10), vcl::clBlue);
    EXPECT_EQ(target.Surface.Pixel(0, 19), vcl::clYellow);
    EXPECT_EQ(target.Surface.Pixel(19, 19), vcl::clYellow);
    // No colour or texture is set, so the inside is not painted.
    EXPECT_EQ(target.Surface.Pixel(10, 10), vcl::clWhite);
}

// The built-in empty element is drawn into {2, 2, 18, 18}. Its red frame lies on columns 2 and 17,
// the last one before the exclusive right edge, and only the inside is white.
TEST(SkinElementDrawing, TheEmptyElementIsWhiteWithARedFrame) {
    TDibSurface surface(20, 20);
    surface.Fill(vcl::clBlue);
    ASSERT_NE(ui::SkinEmptyElement(), nullptr);
    ui::SkinEmptyElement()->Draw(surface.DC(), {2, 2, 18, 18});
    GdiFlush();
    EXPECT_EQ(surface.Pixel(2, 2), vcl::clRed);
    EXPECT_EQ(surface.Pixel(17, 10), vcl::clRed);
    EXPECT_TRUE(ui_test::AllPixelsAre(surface, {3, 3, 17, 17}, vcl::clWhite));
    EXPECT_EQ(surface.Pixel(1, 1), vcl::clBlue);
}

// Finalize must clear the empty element and unregister the element class and the property classes.
// The test then calls Initialize again, which restores the state that later tests in the same
// process rely on.
TEST(SkinElementDrawing, TheSkinCoreFinalizeUndoesItsInitialize) {
    ASSERT_NE(rtl::GetClass(u"TuxSkinElement"), nullptr);
    ui::TuxSkinsCoreFinalize();
    EXPECT_EQ(ui::SkinEmptyElement(), nullptr);
    EXPECT_EQ(rtl::GetClass(u"TuxSkinElement"), nullptr);
    EXPECT_EQ(rtl::GetClass(u"TuxSkinColor"), nullptr) << "the property classes go too";
    ui::TuxSkinsCoreInitialize();
    EXPECT_NE(ui::SkinEmptyElement(), nullptr);
    EXPECT_NE(rtl::GetClass(u"TuxSkinElement"), nullptr);
    EXPECT_NE(rtl::GetClass(u"TuxSkinColor"), nullptr);
}

// The clip is the left half of the surface. None of the three drawings may change a pixel: the
// element on the right half, the empty element there, and an element with zero width inside the
// clip.
TEST(SkinElementDrawing, ARectangleOutsideTheClipChangesNothing) {
    TElementOnSurface target(40, 20);
    target.Element.SetColor(vcl::clRed);
    target.Element.Borders().Left().SetColor(vcl::clBlue);
    IntersectClipRect(target.Surface.DC(), 0, 0, 20, 20);
    const std::vector<uint32_t> before = target.Surface.Pixels();
    target.Draw({20, 0, 40, 20});
    ui::SkinEmptyElement()->Draw(target.Surface.DC(), {20, 0, 40, 20});
    target.Draw({5, 5, 5, 15});
    GdiFlush();
    EXPECT_EQ(target.Surface.Pixels(), before);
}

// Every device context counts as low-colour while it lives.
class TLowColorDepth final : public ui::TuxSkinColorDepth {
public:
    // The seam holds one pointer, and the destructor resets it to null. Two instances must
    // therefore never live at the same time, or the inner one's destructor removes the outer one.
    TLowColorDepth() { ui::SkinColorDepthSeam().Inject(this); }
    ~TLowColorDepth() { ui::SkinColorDepthSeam().Inject(nullptr); }
    bool IsLowColorsMode(HDC) override { return true; }
};

// A small element is drawn into a picture of its own and that onto the device context; the low-colour buffer draws on
// a copy of the device context's pixels, as a large element is drawn. Every element of the built-in skins, in its hot
// state (a frame of its texture other than the first), gives the same pixels either way, on a background of many
// colours and partly clipped.
TEST(SkinElementDrawing, ASmallElementDrawsTheSameThroughItsPictureAsOnTheDeviceContext) {
    // The second rectangle spans columns 50..66. The clip set below ends at 66, so that column is
    // cut off and the element is only partly drawn.
    const vcl::TRect rects[] = {{3, 2, 43, 26}, {50, 1, 67, 61}};
    TDibSurface background(72, 64);
    for (int y = 0; y < background.Height(); ++y) {
        for (int x = 0; x < background.Width(); ++x) {
            // Every pixel gets a different colour, so a blend against the wrong background shows
            // up as a mismatch.
            SetPixelV(background.DC(), x, y, RGB(x * 3, y * 4, (x + y) * 2));
        }
    }
    // Each call starts from a fresh copy of the background with the same clip, so two calls differ
    // only in the drawing path they take.
    const auto draw = [&](ui::TuxSkinElement& element) {
        TDibSurface surface(background.Width(), background.Height());
        BitBlt(surface.DC(), 0, 0, surface.Width(), surface.Height(), background.DC(), 0, 0, SRCCOPY);
        IntersectClipRect(surface.DC(), 0, 0, 66, 64);
        for (const vcl::TRect& rect : rects) {
            element.Draw(surface.DC(), rect, 0, ui::esHot);
        }
        GdiFlush();
        return surface.Pixels();
    };
    int compared = 0;
    for (const char* name : {"Blue", "Office2007Blue"}) {
        const ui::TuxSkin skin(name, true, nullptr);
        for (int32_t group = 0; group < skin.Groups().Count(); ++group) {
            const ui::TuxSkinControlGroup& controls = *skin.Groups().Item(group);
            for (int32_t index = 0; index < controls.Count(); ++index) {
                ui::TuxSkinElement& element = *controls.Element(index);
                // The reference picture must be taken before lowColor is constructed. The second
                // call then takes the low-colour path, and lowColor is destroyed at the end of the
                // iteration.
                const std::vector<uint32_t> picture = draw(element);
                const TLowColorDepth lowColor;
                EXPECT_EQ(draw(element), picture) << name << " " << controls.Name() << "." << element.Name();
                ++compared;
            }
        }
    }
    // Guards against loops that never ran, such as a skin with no groups, which would let the test
    // pass vacuously.
    EXPECT_GT(compared, 100) << "the skins' elements were drawn";
}

// An element whose texture is clear on its left half and blue on its right, drawn at (5, 5, 25, 25) on green.
std::vector<uint32_t> DrawHalfClearElement() {
    TElementOnSurface target(30, 30);
    target.Surface.Fill(vcl::clLime);
    LoadTexture(target.Element.Image(), ui_test::FlatFramesPng(10, 20, {PngClear, PngBlue}));
    target.Draw({5, 5, 25, 25});
    // (8, 15) lies in the clear left half and shows the green surface, (20, 15) lies in the blue
    // right half, and (2, 2) is outside the element.
    EXPECT_EQ(target.Surface.Pixel(8, 15), vcl::clLime);
    EXPECT_EQ(target.Surface.Pixel(20, 15), vcl::clBlue);
    EXPECT_EQ(target.Surface.Pixel(2, 2), vcl::clLime);
    return target.Surface.Pixels();
}

TEST(SkinElementDrawing, TheLowColourBufferKeepsThePixelsUnderTranslucentParts) {
    // The direct drawing comes first, before the seam is injected. The helper's pixel checks run
    // in both passes.
    const std::vector<uint32_t> direct = DrawHalfClearElement();
    const TLowColorDepth lowColor;
    EXPECT_EQ(DrawHalfClearElement(), direct);
}

// A tiled centre repeats its source from the destination's corner: an opaque texture through GDI, on a device context
// or through the low-colour buffer, and one with a translucent pixel (in a corner) through GDI+.
TEST(SkinElementDrawing, ATiledCentreRepeatsItsSourceFromTheDestinationsCorner) {
    struct TCase {
        const char* Name;
        bool LowColor;
        bool TranslucentCorner;
    };
    // The three cases are the opaque texture through GDI, the same texture through the low-colour
    // buffer, and a texture with one translucent pixel.
    const TCase cases[] = {{"opaque", false, false}, {"opaque, low colour", true, false}, {"translucent", false, true}};
    // Red margins of 4 around a centre of 4 x 4 in green and blue squares.
    tools::TPngPicture picture(12, 12, PngRed);
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) {
            // The centre is a checkerboard in which an odd x + y is blue.
            picture.At(x, y) = (x + y) % 2 != 0 ? PngBlue : PngGreen;
        }
    }
    // The rectangle is 18 x 14, and taking 4 off each side leaves the centre {9, 7, 19, 13}, which
    // is 10 x 6.
    const vcl::TRect rect{5, 3, 23, 17};
    const vcl::TRect centre{9, 7, 19, 13};
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // The seam is injected only in the low-colour case and lives until the end of that
        // iteration.
        std::optional<TLowColorDepth> lowColor;
        if (test.LowColor) {
            lowColor.emplace();
        }
        // The picture is reused by every case, so the corner is reset each time. The translucent
        // pixel sits in the top-left margin, so it never reaches the centre being checked.
        picture.At(0, 0) = test.TranslucentCorner ? 0x80FF0000 : PngRed;
        const std::vector<uint8_t> png = tools::EncodePng(picture, TPngColorType::TruecolorAlpha);
        TElementOnSurface target(30, 20);
        target.Element.Image().SetMargins({4, 4, 4, 4});
        target.Element.Image().SetStretch(ui::smTile);
        LoadTexture(target.Element.Image(), std::string(png.begin(), png.end()));
        target.Draw(rect);
        for (int y = centre.Top; y < centre.Bottom; ++y) {
            for (int x = centre.Left; x < centre.Right; ++x) {
                // Tiling from the centre's corner maps (x, y) to source (4 + (x-9) % 4, 4 + (y-7)
                // % 4), and the added 4s do not change the parity. For example, (10, 7) gives 1 +
                // 0, which is odd, so it is blue.
                const bool blue = ((x - centre.Left) % 4 + (y - centre.Top) % 4) % 2 != 0;
                ASSERT_EQ(target.Surface.Pixel(x, y), blue ? vcl::clBlue : vcl::clLime) << x << ", " << y;
            }
        }
        // Column 7 lies in the left margin of 4 (x 5..8). Column 23 is the exclusive right edge,
        // so it lies outside the element.
        EXPECT_EQ(target.Surface.Pixel(rect.Left + 2, rect.Top + 5), vcl::clRed) << "a margin";
        EXPECT_EQ(target.Surface.Pixel(rect.Right, rect.Top + 5), vcl::clWhite) << "beside the element";
    }
}

// The first drawing is made without caching. The two passes after caching is switched on must each
// reproduce it exactly, on a surface refilled with white.
TEST(SkinElementDrawing, ACachedDrawingEqualsTheFirst) {
    for (const bool translucent : {false, true}) {
        TElementOnSurface target(30, 30);
        target.Element.Image().SetMargins({3, 3, 3, 3});
        LoadTexture(target.Element.Image(),
                    ui_test::FlatFramesPng(5, 10, {PngRed, translucent ? 0x800000FFu : PngBlue}));
        target.Element.Borders().Top().SetColor(vcl::clYellow);
        target.Draw({2, 4, 28, 26});
        const std::vector<uint32_t> first = target.Surface.Pixels();
        target.Element.ChangeCaching(true);
        for (int pass = 0; pass < 2; ++pass) {
            target.Surface.Fill(vcl::clWhite);
            target.Draw({2, 4, 28, 26});
            EXPECT_EQ(target.Surface.Pixels(), first) << (translucent ? "translucent" : "opaque") << " pass " << pass;
        }
        // Only the translucent texture leaves an alpha cache behind.
        EXPECT_EQ(target.Element.IsAlphaCached(), translucent);
    }
}

TEST(SkinElementDrawing, EveryKindOfPngDecodesAndDraws) {
    struct TCase {
        TPngColorType ColorType;
        int BitDepth;
    };
    const TCase cases[] = {
        {TPngColorType::TruecolorAlpha, 8}, {TPngColorType::Truecolor, 8}, {TPngColorType::Indexed, 1},
        {TPngColorType::Indexed, 4},        {TPngColorType::Indexed, 8},
    };
    for (const TCase& test : cases) {
        TElementOnSurface target(12, 6);
        // With two states, the hot state draws the second, blue frame of each decoded texture.
        target.Element.Image().SetStates({ui::esNormal, ui::esHot});
        LoadTexture(target.Element.Image(),
                    ui_test::FlatFramesPng(3, 3, {PngRed, PngBlue}, test.ColorType, test.BitDepth));
        target.Draw({0, 0, 12, 6}, 0, ui::esHot);
        EXPECT_EQ(target.Surface.Pixel(6, 3), vcl::clBlue)
            << "type " << int(test.ColorType) << " depth " << test.BitDepth;
        // The reported image size is one 3 x 3 frame, not the whole texture.
        EXPECT_EQ(target.Element.GetImageSize(), (vcl::TSize{3, 3}));
    }
}

// The image has no texture, only a gradient begin colour. The fill covers just the area inside the
// 2 px margins, so (1, 1) stays white.
TEST(SkinElementDrawing, AGradientOnlyImageFillsInsideItsMargins) {
    TElementOnSurface target(20, 20);
    target.Element.Image().SetGradientBeginColor(vcl::clBlue);
    target.Element.Image().SetMargins({2, 2, 2, 2});
    target.Draw({0, 0, 20, 20});
    EXPECT_EQ(target.Surface.Pixel(1, 1), vcl::clWhite);
    EXPECT_TRUE(ui_test::AllPixelsAre(target.Surface, {2, 2, 18, 18}, vcl::clBlue));
}

// Without any setting the colour is clDefault. A state property wins only when it is a colour
// other than clDefault. The pressed property holds clDefault and the disabled property is an
// integer, so both fall back to the element's navy, as does normal, which has no property.
TEST(SkinElementTextColor, AStatePropertyWinsUnlessItIsDefault) {
    ui::TuxSkinElement element(nullptr, "Button");
    EXPECT_EQ(element.GetTextColor(ui::uibsHot), vcl::clDefault);
    element.SetTextColor(vcl::clNavy);
    element.Properties().AddColor("TextColorHot", vcl::clRed);
    element.Properties().AddColor("TextColorPressed", vcl::clDefault);
    element.Properties().AddProperty("TextColorDisabled", ui::TuxSkinIntegerProperty::StaticClass());
    EXPECT_EQ(element.GetTextColor(ui::uibsHot), vcl::clRed);
    EXPECT_EQ(element.GetTextColor(ui::uibsPressed), vcl::clNavy);
    EXPECT_EQ(element.GetTextColor(ui::uibsDisabled), vcl::clNavy);
    EXPECT_EQ(element.GetTextColor(ui::uibsNormal), vcl::clNavy);
}

TEST(SkinLoading, WithoutGdiPlusALoadReadsNothing) {
    // The skin is saved before the rebinding hides the library.
    const std::string saved = ui_test::SaveSkin(*ui_test::MakeSampleSkin());
    ui_test::THidingGdiPlusLibrary library;
    library.Missing = true;
    ui::TuxSkin skin("Empty");
    {
        // The rebinding lasts only for this block.
        const ui_test::TGdiPlusRebinding rebinding(library);
        rtl::TStringStream stream(saved);
        skin.LoadFromStream(stream);
        // Nothing is read from the stream, so its position stays 0, and the skin keeps the name
        // and empty groups it had before the load.
        EXPECT_EQ(stream.Position(), 0);
    }
    EXPECT_EQ(skin.Name(), "Empty");
    EXPECT_EQ(skin.Groups().Count(), 0);
}

TEST(SkinLoading, TheBuiltInSkinsLoadFromTheProgramsResources) {
    const std::pair<const char*, const char*> skins[] = {
        {"Blue", "Blue"}, {"Office2007Blue", "Office2007Blue"}, {"DefaultUserSkinData", "defaultuserskindata"}};
    // The third resource loads under a lower-case skin name, so the name comes from the data and
    // not from the resource.
    for (const auto& [resource, name] : skins) {
        const ui::TuxSkin skin(resource, true, nullptr);
        EXPECT_EQ(skin.Name(), name);
        EXPECT_EQ(skin.Groups().Count(), 13) << name;
    }
    // An unknown resource name makes the constructor throw.
    EXPECT_ANY_THROW(ui::TuxSkin("NoSuchSkin", true, nullptr));
}

// A built-in element drawn twice gives the same pixels, and its translucent texture corners keep the background.
TEST(SkinLoading, ABuiltInElementDrawsFromItsTexture) {
    const ui::TuxSkin skin("Blue", true, nullptr);
    ui::TuxSkinElement* button = skin.GetGroupByName("Common")->GetElementByName("Button");
    ASSERT_NE(button, nullptr);
    TDibSurface surface(40, 24);
    surface.Fill(vcl::clFuchsia);
    button->Draw(surface.DC(), {0, 0, 40, 24}, 0, ui::esHot);
    GdiFlush();
    const std::vector<uint32_t> first = surface.Pixels();
    // The corner at (0, 0) stays fuchsia and the middle does not.
    EXPECT_EQ(surface.Pixel(0, 0), vcl::clFuchsia);
    EXPECT_NE(surface.Pixel(20, 12), vcl::clFuchsia);
    // The second drawing goes onto the already drawn surface without refilling it, and it must
    // leave every pixel unchanged.
    button->Draw(surface.DC(), {0, 0, 40, 24}, 0, ui::esHot);
    GdiFlush();
    EXPECT_EQ(surface.Pixels(), first);
}

} // namespace
