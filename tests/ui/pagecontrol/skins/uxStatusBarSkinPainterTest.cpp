// The status bar's skin painter: set by the skins' start-up and cleared by their shut-down, chosen only for a skinned
// look with stpsUseLookAndFeel, and with the built-in "Blue" skin: the text colours (a skin colour of none leaves
// clWindowText), the panel area inside the border and the panels laid out over it, the panel bevels, and whole bars
// painted twice alike without a red stand-in anywhere.

#include "ui/pagecontrol/skins/uxStatusBarSkinPainter.h"

#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/pagecontrol/skins/PCSkinTestSupport.h"
#include "tests/ui/pagecontrol/statusbar/StatusBarTestSupport.h"
#include "ui/core/skins/elements/uxSkinElements.h"
#include "ui/pagecontrol/skins/uxPCSkinData.h"
#include "ui/pagecontrol/skins/uxPCSkinsUnit.h"
#include "ui/pagecontrol/statusbar/uxStatusBarPanels.h"
#include "ui/pagecontrol/statusbar/uxStatusBarTextPanelStyle.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ui {
namespace {

// The colour the "Blue" skin gives inactive window text: AdjustTextColor turns clWindowText with
// Active false into this value, as the table below expects.
constexpr vcl::TColor BlueDisabledText = static_cast<vcl::TColor>(0x8D8D8D);
// A raw colour compared with painted pixels: ExpectWholeBarWithoutStandIn fails on any pixel equal
// to it, which is how the skin info's red cross would show.
constexpr vcl::TColor Red = static_cast<vcl::TColor>(0x0000FF);

// "Partial": a copy of "Blue" without the elements given, so that the skin info stands its red cross in for them.
struct TPartialSkin : ui_test::TEditedBlueSkin {
    // Each pair names a group and an element of the skin, as {"Bars", "StatusBar"}. The lambda
    // copies the list and applies RemoveSkinElements to the edited copy of "Blue". Tests create
    // one before any bar asks for the skin name "Partial".
    TPartialSkin(std::initializer_list<std::pair<const char*, const char*>> missing)
        : TEditedBlueSkin(u"Partial", [missing](TuxSkin& skin) { ui_test::RemoveSkinElements(skin, missing); }) {}
};

// A bar 300 wide with one panel in a skin ("Blue" unless told), drawn by the look and feel.
struct TBlueBar {
    // Declared before Bar so that it is initialized first: members are built in declaration order,
    // and Bar binds to *Host.Bar.
    ui_test::TStatusBarForm Host = ui_test::ShowStatusBarForm(300, vcl::bsSizeable);
    TuxStatusBar& Bar = *Host.Bar;

    // With stpsUseLookAndFeel and a skin name set, the bar takes the skin painter, as the second
    // test shows. The one panel created here is the Panels().Item(0) that the tests use.
    explicit TBlueBar(const char16_t* skin = u"Blue") {
        Bar.SetPaintStyle(stpsUseLookAndFeel);
        Bar.LookAndFeel().SetSkinName(skin);
        Bar.CreatePanel();
    }
    // The bar picks its painter again after each change of paint style or skin, so tests call this
    // again rather than keeping the reference.
    const TuxStatusBarPainter& Painter() const { return Bar.Painter(); }
    // Looks the element up in the skin info of the bar's look and feel. The test is marked failed
    // when the skin has no such element.
    TuxSkinElement& Element(TuxSkinElementId id) const {
        TuxSkinElement* element = PresentSkinElement(SkinInfoOf(Bar.LookAndFeel()), id);
        EXPECT_NE(element, nullptr);
        return *element;
    }
};

// The test ends by calling the start-up again, so tests that run after it find the painter set.
TEST(uxStatusBarSkinPainter, TheStartUpSetsTheBarsSkinPainterAndTheShutDownClearsIt) {
    EXPECT_EQ(StatusBarSkinPainterClass, &TuxStatusBarSkinPainter::Instance());
    FinalizePageControlSkinsUnit();
    EXPECT_EQ(StatusBarSkinPainterClass, nullptr);
    InitializePageControlSkinsUnit();
    EXPECT_EQ(StatusBarSkinPainterClass, &TuxStatusBarSkinPainter::Instance());
}

// Three steps: the skinned bar takes the skin painter, stpsStandard takes the standard painter
// even with a skin, and an empty skin name takes some painter other than the skin painter.
TEST(uxStatusBarSkinPainter, OnlyASkinnedLookWithUseLookAndFeelTakesIt) {
    TBlueBar blue;
    EXPECT_EQ(&blue.Painter(), &TuxStatusBarSkinPainter::Instance());
    blue.Bar.SetPaintStyle(stpsStandard);
    EXPECT_EQ(&blue.Painter(), &TuxStatusBarStandardPainter::Instance()) << "the standard style ignores the skin";
    blue.Bar.SetPaintStyle(stpsUseLookAndFeel);
    blue.Bar.LookAndFeel().SetSkinName(u"");
    EXPECT_NE(&blue.Painter(), &TuxStatusBarSkinPainter::Instance());
}

TEST(uxStatusBarSkinPainter, WindowTextTakesTheSkinsColoursWhereTheSkinHasThem) {
    TBlueBar blue;
    ASSERT_EQ(blue.Element(seiBarsStatusBar).TextColor(), vcl::clDefault) << "Blue's bar has no text colour";
    // Only clWindowText is mapped, and only when inactive. A colour of the caller's own, such as
    // clRed, is left alone even when inactive, and clBtnText is left alone when active.
    const struct {
        vcl::TColor Color;
        bool Active;
        vcl::TColor Expected;
    } cases[] = {{vcl::clWindowText, true, vcl::clWindowText},
                 {vcl::clWindowText, false, BlueDisabledText},
                 {vcl::clRed, false, vcl::clRed},
                 {vcl::clBtnText, true, vcl::clBtnText}};
    for (const auto& c : cases) {
        // A copy, because AdjustTextColor rewrites the colour in place and each case must start
        // from its own input.
        vcl::TColor color = c.Color;
        blue.Painter().AdjustTextColor(blue.Bar, color, c.Active);
        EXPECT_EQ(color, c.Expected) << int(c.Color) << " " << c.Active;
    }
}

// DrawBorder narrows rect in place to the panels' area. With BorderWidth 2, the test expects 3
// pixels off the left, right and bottom and 2 off the top.
TEST(uxStatusBarSkinPainter, TheBorderLeavesThePanelsInsideTheBorderWidth) {
    TBlueBar blue;
    blue.Bar.SetBorderWidth(2);
    // Guards the expected top inset against a skin whose bar element has a top content offset.
    ASSERT_EQ(blue.Element(seiBarsStatusBar).ContentOffset().Top, 0);
    ui_test::TCanvasOnSurface target(300, blue.Bar.Height());
    vcl::TRect rect = blue.Bar.GetClientBounds();
    const vcl::TRect bounds = rect;
    blue.Painter().DrawBorder(blue.Bar, target.Canvas, rect);
    EXPECT_EQ(rect, (vcl::TRect{bounds.Left + 3, bounds.Top + 2, bounds.Right - 3, bounds.Bottom - 3}));
}

// The panels are laid out over the area they are painted in, so the last panel of a bar without a grip ends where
// that area ends, its right edge a column of the bevel as the first panel's is, and clicks find the panel painted.
TEST(uxStatusBarSkinPainter, ThePanelsAreLaidOutOverTheAreaTheyArePaintedIn) {
    ui_test::TStatusBarForm host = ui_test::ShowStatusBarForm(300);
    TuxStatusBar& bar = *host.Bar;
    bar.SetPaintStyle(stpsUseLookAndFeel);
    bar.LookAndFeel().SetSkinName(u"Blue");
    bar.CreatePanel().SetWidth(100);
    bar.CreatePanel();
    ASSERT_FALSE(bar.IsSizeGripVisible());
    // Both a bar without a border and one with a border of 2 must agree, because the painted area
    // moves with the border.
    for (const int32_t borderWidth : {0, 2}) {
        SCOPED_TRACE(borderWidth);
        bar.SetBorderWidth(borderWidth);
        ui_test::TCanvasOnSurface target(300, bar.Height());
        vcl::TRect painted = bar.GetClientBounds();
        bar.Painter().DrawBorder(bar, target.Canvas, painted);
        // The bounds that the layout and hit testing use must equal the rectangle DrawBorder left
        // for painting.
        EXPECT_EQ(bar.GetPanelsBounds(), painted);

        const std::vector<int32_t>& widths = bar.ViewInfo().Widths();
        // Three cells: the first panel, the 2-pixel separator that the layout test also shows, and
        // the second panel.
        ASSERT_EQ(widths.size(), 3u);
        // The cells must fill the painted area exactly, with no gap or overlap at the right end.
        EXPECT_EQ(painted.Left + widths[0] + widths[1] + widths[2], painted.Right);
        const auto surface = ui_test::PaintStatusBar(bar);
        // The last column of the first panel's cell, where its bevel's right edge is drawn.
        const int32_t firstRight = painted.Left + widths[0] - 1;
        // Every row of the bar's last column must match that column, so the last panel's bevel
        // closes at the area's edge.
        for (int32_t y = painted.Top; y < painted.Bottom; ++y) {
            EXPECT_EQ(surface->Pixel(painted.Right - 1, y), surface->Pixel(firstRight, y)) << "row " << y;
        }
        // The first and last columns of the painted area, at y 10, must hit the panels painted
        // there.
        EXPECT_EQ(bar.HitTestPanel(painted.Left, 10), &bar.Panels().Item(0));
        EXPECT_EQ(bar.HitTestPanel(painted.Right - 1, 10), &bar.Panels().Item(1));
    }
}

// The cell is 80 by 22 at (10, 2). For uxpbNone the rectangle comes back unchanged and the white
// surface stays untouched.
TEST(uxStatusBarSkinPainter, BevelledPanelsAreLinkStaticAndUnbevelledOnesKeepTheirRectangle) {
    TBlueBar blue;
    ui_test::TCanvasOnSurface target(100, 30);
    const vcl::TRect cell{10, 2, 90, 24};
    vcl::TRect none = cell;
    blue.Painter().DrawPanelBorder(blue.Bar, uxpbNone, none, target.Canvas);
    EXPECT_EQ(none, cell);
    EXPECT_TRUE(ui_test::AllPixelsAre(target.Surface, {0, 0, 100, 30}, vcl::clWhite)) << "nothing drawn";
    const vcl::TRect offsets = blue.Element(seiBarsLinkStatic).ContentOffset();
    // Lowered and raised bevels both shrink the rectangle by the LinkStatic element's content
    // offsets, side by side.
    for (const TuxStatusBarPanelBevel bevel : {uxpbLowered, uxpbRaised}) {
        vcl::TRect content = cell;
        blue.Painter().DrawPanelBorder(blue.Bar, bevel, content, target.Canvas);
        EXPECT_EQ(content, (vcl::TRect{cell.Left + offsets.Left, cell.Top + offsets.Top, cell.Right - offsets.Right,
                                       cell.Bottom - offsets.Bottom}));
    }
    // The margins for the first panel equal those offsets with true and are an empty rectangle
    // with false.
    EXPECT_EQ(blue.Painter().GetPanelContentMargins(&blue.Bar.Panels().Item(0), true), offsets);
    EXPECT_EQ(blue.Painter().GetPanelContentMargins(&blue.Bar.Panels().Item(0), false), (vcl::TRect{}));
}

TEST(uxStatusBarSkinPainter, SeparatorsAndPanelBackgroundsAreNeverDrawnUnderASkin) {
    // Kept alive through the loop so that the name "Partial" resolves for the second bar.
    TPartialSkin partial({{"Bars", "StatusBar"}});
    for (const char16_t* skin : {u"Blue", u"Partial"}) {
        TBlueBar bar(skin);
        ui_test::TCanvasOnSurface target(100, 30);
        // The skin painter must draw neither a separator nor a panel background, whether or not
        // the skin has the bar element.
        bar.Painter().DrawPanelSeparator(bar.Bar, target.Canvas, {40, 0, 45, 30});
        bar.Painter().DrawPanelBackground(bar.Bar, &bar.Bar.Panels().Item(0), {0, 0, 100, 30}, target.Canvas);
        EXPECT_TRUE(ui_test::AllPixelsAre(target.Surface, {0, 0, 100, 30}, vcl::clWhite)) << "nothing drawn";
    }
}

// The skin's grip in the corner, over the last panel, whose right-aligned text still keeps 16 pixels clear of it.
TEST(uxStatusBarSkinPainter, TheSkinsGripShowsOverTheLastPanelWhoseTextKeepsClearOfIt) {
    TBlueBar blue;
    blue.Bar.SetSizeGrip(true);
    TuxStatusBarPanel& panel = blue.Bar.Panels().Item(0);
    // A 300-wide panel fills the bar, so right-aligned text would reach the bottom-right corner
    // where the grip is drawn.
    panel.SetWidth(300);
    static_cast<TuxStatusBarTextPanelStyle&>(*panel.PanelStyle()).SetAlignment(vcl::taRightJustify);
    panel.SetText(u"MMMMMMMMMM");
    ASSERT_TRUE(blue.Bar.IsSizeGripVisible());
    const auto surface = ui_test::PaintStatusBar(blue.Bar);
    const int width = surface->Width();
    const int height = surface->Height();
    int grip = 0;
    int text = 0;
    // Counts pixels of the grip's colour in the bottom-right 16 by 16 square.
    for (int y = height - 16; y < height; ++y) {
        for (int x = width - 16; x < width; ++x) {
            grip += surface->Pixel(x, y) == static_cast<vcl::TColor>(0x8B4215) ? 1 : 0;
        }
    }
    // Counts text-coloured pixels in the whole height of the right 16 columns. Any hit means the
    // caption ran under the grip.
    for (int y = 0; y < height; ++y) {
        for (int x = width - 16; x < width; ++x) {
            text += surface->Pixel(x, y) == ui_test::Rgb(vcl::clWindowText) ? 1 : 0;
        }
    }
    EXPECT_GT(grip, 0) << "the skin's grip shows over the panel";
    EXPECT_EQ(text, 0) << "the caption keeps clear of the grip";
}

// Two panels and the grip painted twice alike, every pixel painted and none of them the stand-in's red.
void ExpectWholeBarWithoutStandIn(TuxStatusBar& bar) {
    // A second panel and the grip, so that separators, both bevels and the grip are all painted.
    bar.CreatePanel();
    bar.SetSizeGrip(true);
    const auto first = ui_test::PaintStatusBar(bar);
    // A second paint must give the same pixels, so painting carries no state from one pass to the
    // next.
    EXPECT_EQ(ui_test::PaintStatusBar(bar)->Pixels(), first->Pixels());
    for (int y = 0; y < first->Height(); ++y) {
        for (int x = 0; x < first->Width(); ++x) {
            // ASSERT stops at the first bad pixel, so a broken paint reports one position instead
            // of one failure per pixel.
            ASSERT_NE(first->Pixel(x, y), Red) << x << ", " << y;
            // A fuchsia pixel is reported as a spot that no painting step covered.
            ASSERT_NE(first->Pixel(x, y), ui_test::Rgb(vcl::clFuchsia)) << "left unpainted: " << x << ", " << y;
        }
    }
}

TEST(uxStatusBarSkinPainter, ABlueBarPaintsAlikeTwiceWithoutAStandIn) {
    TBlueBar blue;
    ExpectWholeBarWithoutStandIn(blue.Bar);
}

// Without the bar element the bar still takes the skin painter. The border falls back to the base
// one, which takes only 2 off the top, and clWindowText stays unchanged.
TEST(uxStatusBarSkinPainter, ASkinWithoutTheBarElementDrawsTheBaseWay) {
    TPartialSkin partial({{"Bars", "StatusBar"}});
    TBlueBar bar(u"Partial");
    ASSERT_EQ(&bar.Painter(), &TuxStatusBarSkinPainter::Instance());
    EXPECT_EQ(PresentSkinElement(SkinInfoOf(bar.Bar.LookAndFeel()), seiBarsStatusBar), nullptr);
    ui_test::TCanvasOnSurface target(300, bar.Bar.Height());
    vcl::TRect rect = bar.Bar.GetClientBounds();
    const vcl::TRect bounds = rect;
    bar.Painter().DrawBorder(bar.Bar, target.Canvas, rect);
    EXPECT_EQ(rect, (vcl::TRect{bounds.Left, bounds.Top + 2, bounds.Right, bounds.Bottom})) << "the base border";
    // The skin painter still answers false here, even without the bar element.
    EXPECT_FALSE(bar.Painter().ExcludesSizeGripFromPanels(bar.Bar)) << "still a skin painter's bar";
    vcl::TColor color = vcl::clWindowText;
    bar.Painter().AdjustTextColor(bar.Bar, color, true);
    EXPECT_EQ(color, vcl::clWindowText);
    ExpectWholeBarWithoutStandIn(bar.Bar);
}

// Without SizeGrip and LinkStatic, a lowered bevel is drawn the standard way: the rectangle
// shrinks by 1 on each side, and its top-left pixel is clBtnShadow.
TEST(uxStatusBarSkinPainter, ASkinWithoutTheGripOrBevelsDrawsThemTheBaseAndStandardWay) {
    TPartialSkin partial({{"Common", "SizeGrip"}, {"Bars", "LinkStatic"}});
    TBlueBar bar(u"Partial");
    ui_test::TCanvasOnSurface target(100, 30);
    vcl::TRect content{10, 2, 90, 24};
    bar.Painter().DrawPanelBorder(bar.Bar, uxpbLowered, content, target.Canvas);
    EXPECT_EQ(content, (vcl::TRect{11, 3, 89, 23})) << "the standard bevel";
    EXPECT_EQ(target.Surface.Pixel(10, 2), ui_test::Rgb(vcl::clBtnShadow));
    ExpectWholeBarWithoutStandIn(bar.Bar);
}

} // namespace
} // namespace ui
