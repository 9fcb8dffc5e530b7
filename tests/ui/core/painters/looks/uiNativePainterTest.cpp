// The native look against Wine's visual style through the theme seam: parts drawn by the theme in the states the
// platform numbers, falling back to the standard look element by element when a class does not open, and the
// operations that draw nothing without a theme.

#include "ui/core/painters/looks/uiNativePainter.h"

#include "rtl/WindowsApi.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/core/themes/ThemeApiDouble.h"
#include "ui/core/painters/looks/uiStandardPainter.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

using ui_test::TCanvasOnSurface;

// Both painters are taken once as const references to their shared instances and are used by every
// test.
const TuiWinXPLookAndFeelPainter& Native = TuiWinXPLookAndFeelPainter::Instance();
const TuiStandardLookAndFeelPainter& StandardLookForNative = TuiStandardLookAndFeelPainter::Instance();

using TNativeDrawing = std::function<void(TuiCanvas& canvas)>;

// Draws on a fresh width-by-height surface filled with fuchsia and returns its pixels, so a pixel
// the drawing leaves alone stays fuchsia and two drawings compare pixel for pixel.
std::vector<uint32_t> PixelsOf(const TNativeDrawing& draw, int width = 40, int height = 30) {
    TCanvasOnSurface on(width, height);
    on.Surface.Fill(vcl::clFuchsia);
    draw(on.Canvas);
    return on.Surface.Pixels();
}

// Every test starts with no cached theme, so a class hidden by the test does not open from the cache.
class uiNativePainter : public testing::Test {
protected:
    void SetUp() override { CloseAllThemeHandles(); }
    // Undoes what a test set on the double: hidden classes go, and visual styles switched off are
    // switched back on and announced so the painter sees them again; the handles are closed last
    // so no theme opened under the test's settings stays cached.
    void TearDown() override {
        Api.HiddenClasses.clear();
        if (Api.StylesOff) {
            Api.StylesOff = false;
            ui_test::TThemeApiDouble::AnnounceThemeChange();
        }
        CloseAllThemeHandles();
    }

    ui_test::TThemeApiDouble Api;
};

TEST_F(uiNativePainter, WithoutTheTreeViewClassExpandBoxesAreStandardWhileButtonsStayThemed) {
    ASSERT_TRUE(AreVisualStylesActive());
    // Hiding the class keeps the tree-view theme from opening, so the expand box must come out
    // exactly as the standard look draws it.
    Api.HiddenClasses.insert(u"TreeView");
    const vcl::TRect box{4, 4, 16, 16};
    const auto nativeBox = PixelsOf([&](TuiCanvas& c) { Native.PaintExpandBox(c, box, true, vcl::clDefault); });
    const auto standardBox =
        PixelsOf([&](TuiCanvas& c) { StandardLookForNative.PaintExpandBox(c, box, true, vcl::clDefault); });
    EXPECT_EQ(nativeBox, standardBox);
    EXPECT_EQ(Native.ExpandBoxSize(), 12);
    EXPECT_EQ(Native.SmallExpandBoxSize(), 9);

    // The button class still opens, so the themed push button must differ from the standard one.
    const vcl::TRect button{2, 2, 38, 26};
    const auto draw = [&](const TuiCustomLookAndFeelPainter& painter) {
        return PixelsOf([&](TuiCanvas& c) {
            painter.PaintButton(c, button, {}, uibsNormal, true, vcl::clDefault, vcl::clDefault, false, false);
        });
    };
    EXPECT_NE(draw(Native), draw(StandardLookForNative));
    EXPECT_EQ(Native.CheckFrameWidth(), 0);
}

TEST_F(uiNativePainter, ButtonStatesTakeThePlatformsPartStates) {
    // The button theme is opened directly, so the expected pixels come from the theme itself with
    // no painter in between.
    HTHEME buttonTheme = OpenThemeOfType(totButton);
    ASSERT_NE(buttonTheme, nullptr);
    const vcl::TRect rect{2, 2, 38, 26};
    // Draws one part in one state of the button theme over the same rectangle the painter is
    // given.
    const auto theme = [&](int32_t part, int32_t state) {
        return PixelsOf(
            [&](TuiCanvas& c) { UxTheme().DrawThemeBackground(buttonTheme, c.Handle(), part, state, rect); });
    };
    EXPECT_EQ(PixelsOf([&](TuiCanvas& c) { Native.PaintArrowButtonFace(c, rect, uibsDefault); }), theme(1, 5))
        << "a default push button is the theme's defaulted button";
    EXPECT_EQ(PixelsOf([&](TuiCanvas& c) { Native.PaintCheckMark(c, rect, uibsHot, true, vcl::clBlack); }),
              theme(3, 6));

    // Two navigator drawings in different states are compared with each other, not with the theme.
    const auto navigator = [&](TuiButtonState state) {
        return PixelsOf([&](TuiCanvas& c) { Native.PaintNavigatorButton(c, rect, state); });
    };
    EXPECT_EQ(navigator(uibsDefault), navigator(uibsNormal)) << "default and normal share the tool bar's state 2";
}

TEST_F(uiNativePainter, WithoutVisualStylesItDrawsTheStandardLookAndReportsNoThemedSizes) {
    // With styles switched off and announced, the checks below expect the standard sizes or zero
    // sizes, and drawing that matches the standard look.
    Api.StylesOff = true;
    ui_test::TThemeApiDouble::AnnounceThemeChange();
    EXPECT_FALSE(Native.IsThemedStyle());
    EXPECT_EQ(Native.FrameWidth(), 2);
    EXPECT_EQ(Native.ButtonFrameWidth(uibsDefault), 2);
    EXPECT_EQ(Native.RadioGlyphSize(), (vcl::TSize{0, 0}));
    EXPECT_EQ(Native.CaptionButtonSize(), (vcl::TSize{0, 0}));
    EXPECT_EQ(Native.ScrollBarThumbMinSize(true), StandardLookForNative.ScrollBarThumbMinSize(true));
    const vcl::TRect rect{0, 0, 17, 17};
    // Each scroll-bar part must match the standard look pixel for pixel; the part is streamed on
    // failure to tell which one differed.
    for (const TuiScrollBarPart part : {sbpLineUp, sbpThumb, sbpPageUp}) {
        EXPECT_EQ(PixelsOf([&](TuiCanvas& c) { Native.PaintScrollBarElement(c, true, rect, part, uibsNormal); }),
                  PixelsOf([&](TuiCanvas& c) {
                      StandardLookForNative.PaintScrollBarElement(c, true, rect, part, uibsNormal);
                  }))
            << part;
    }
    // A drawing that does nothing, for comparing with operations that must draw nothing without a
    // theme.
    const auto untouched = PixelsOf([](TuiCanvas&) {});
    EXPECT_EQ(
        PixelsOf([&](TuiCanvas& c) { Native.PaintRadioGlyph(c, 2, 2, uibsNormal, true, false, vcl::clRed, false); }),
        untouched);
}

TEST_F(uiNativePainter, ASelectedTabCoversThePanesLineAndOthersLeaveIt) {
    ASSERT_NE(OpenThemeOfType(totTab), nullptr);
    const vcl::TRect tab{4, 4, 36, 24};
    // Paints a tab open at the bottom and reads the pixel at x 20 on its last row, where the
    // fuchsia fill shows through unless the tab covers it.
    const auto lastRow = [&](TuiButtonState state) {
        TCanvasOnSurface on;
        on.Surface.Fill(vcl::clFuchsia);
        Native.PaintTab(on.Canvas, tab, {bLeft, bTop, bRight}, u"", state, false, nullptr, vcl::clBlack, vcl::clDefault,
                        false);
        return on.Surface.Pixel(20, tab.Bottom - 1);
    };
    // A normal tab leaves that row to the pane's line; a pressed, selected tab paints over it.
    EXPECT_EQ(lastRow(uibsNormal), static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clFuchsia)));
    EXPECT_NE(lastRow(uibsPressed), static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clFuchsia)));
    EXPECT_TRUE(Native.PaintsTabs(false));
}

TEST_F(uiNativePainter, AVerticalTabIsTheHorizontalTabTurned) {
    const auto draw = [&](const vcl::TRect& rect, bool vertical) {
        // A 40 by 40 surface holds both the 30 by 16 tab and the 16 by 30 one, so both pixel
        // vectors index rows 40 pixels wide.
        TCanvasOnSurface on(40, 40);
        on.Surface.Fill(vcl::clFuchsia);
        Native.PaintTab(on.Canvas, rect, uiAllBorders, u"", uibsHot, vertical, nullptr, vcl::clBlack, vcl::clDefault,
                        false);
        return on.Surface.Pixels();
    };
    const std::vector<uint32_t> horizontal = draw({0, 0, 30, 16}, false);
    const std::vector<uint32_t> vertical = draw({0, 0, 16, 30}, true);
    // The vertical tab is the horizontal one turned a quarter counter-clockwise: (x, y) goes to (y, 29 - x).
    int mismatches = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Example: horizontal (0, 0) is compared with vertical (0, 29), and horizontal (29,
            // 15) with vertical (15, 0).
            if (horizontal[static_cast<size_t>(y * 40 + x)] != vertical[static_cast<size_t>((29 - x) * 40 + y)]) {
                ++mismatches;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The caption is drawn in the font given, not in whatever font the device context held (a fresh one holds the
// system's bold font).
TEST_F(uiNativePainter, AHeaderCaptionIsDrawnInTheFontGiven) {
    ASSERT_NE(OpenThemeOfType(totHeader), nullptr);
    vcl::TFont font;
    font.SetName(u"Tahoma");
    font.SetSize(8);
    font.SetColor(vcl::clBlack);
    const vcl::TRect cell{0, 0, 120, 24};
    const vcl::TRect textRect{4, 2, 116, 22};
    const TuiTextLayout layout{vcl::taLeftJustify, vaCenter, false, false};
    const auto header = [&](rtl::UnicodeStringView text) {
        return PixelsOf(
            [&](TuiCanvas& canvas) {
                Native.PaintHeaderCell(canvas, cell, textRect, {}, uiAllBorders, uibsNormal, layout, text, &font,
                                       vcl::clBlack, vcl::clDefault, {}, false, false);
            },
            cell.Width(), cell.Height());
    };
    // The header drawn with and without the caption differs only where the caption is, which
    // isolates the caption's pixels.
    const std::vector<uint32_t> blank = header(u"");
    const std::vector<uint32_t> captioned = header(u"Quantity");
    ui_test::TPixelSet caption;
    for (size_t i = 0; i < blank.size(); ++i) {
        if (blank[i] != captioned[i]) {
            // Turns an index into a point on the 120-pixel-wide cell: index 245 gives (5, 2).
            caption.insert({static_cast<int>(i) % cell.Width(), static_cast<int>(i) / cell.Width()});
        }
    }
    ASSERT_FALSE(caption.empty());

    // The same text drawn straight by the platform in the given font gives the size the caption
    // must have.
    TCanvasOnSurface plain(cell.Width(), cell.Height());
    plain.Surface.Fill(vcl::clWhite);
    plain.Canvas.SetFont(font);
    // Selects the canvas font into the device context before the raw text call, which takes its
    // font from the context.
    plain.Canvas.Canvas().RequireFont();
    vcl::TRect r = textRect;
    // The flags the theme is given for a single left-justified row centred vertically.
    DrawTextColored(plain.Canvas.Handle(), u"Quantity", r, DT_EDITCONTROL | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                    vcl::clBlack, true);
    // Flushes batched GDI drawing so the surface holds the text before its pixels are read.
    GdiFlush();
    const vcl::TRect expected = ui_test::BoundsOf(ui_test::PixelsOtherThan(plain.Surface, vcl::clWhite));
    const vcl::TRect drawn = ui_test::BoundsOf(caption);
    // Only sizes are compared, so the check holds wherever within textRect each draws its text; a
    // different font would change the size.
    EXPECT_EQ(drawn.Width(), expected.Width());
    EXPECT_EQ(drawn.Height(), expected.Height());
}

} // namespace
} // namespace ui
