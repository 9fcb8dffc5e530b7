// The standard painter every style derives from: the navigator buttons' order, places and sizes on each side, the
// tab area without buttons, metrics from its tables, glyphs moved when pressed and embossed when disabled, hot
// captions and arrows no paler than disabled ones, owner drawing, and the painters' colours (brightness changes and
// the lightened button face).

#include "ui/pagecontrol/painters/uiPCStandardPainter.h"

#include "rtl/WindowsApi.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/pagecontrol/painters/uiPCPainterColors.h"
#include "ui/pagecontrol/painters/uiPCTabsPainter.h"
#include "ui/pagecontrol/tabs/uiPCPaintersFactory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ui {
namespace {

using ui_test::AddNumberedTabs;
using ui_test::Rgb;
using ui_test::ShowTabControlForm;

// The standard painter as it stands, with flat tabs, under style 97.
class TPlainPainter final : public TuiPCStandardPainter {
public:
    // The factory registers this metaclass. It reports style 97 and creates a TPlainPainter for
    // any control that is switched to that style.
    class TMetaclass final : public TuiPCStandardPainter::TMetaclass {
    public:
        TuiPCStyleID GetStyleID() const override { return 97; }
        rtl::UnicodeString GetStyleName() const override { return u"Plain"; }
        std::unique_ptr<TuiPCCustomPainter> CreatePainter(TuiCustomTabControl& control) const override {
            return std::make_unique<TPlainPainter>(control);
        }
    };
    // A single function-local static, so registering and unregistering pass the same address.
    static const TMetaclass& StaticClass() {
        static const TMetaclass metaclass;
        return metaclass;
    }
    using TuiPCStandardPainter::TuiPCStandardPainter;
    const TuiPCPainterMetaclass& ClassType() const override { return StaticClass(); }
    // Every tab reports clBtnFace, whatever its index.
    vcl::TColor GetTabColor(int32_t) override { return vcl::clBtnFace; }
    // Margins as left, top, right and bottom: 2, 3, 4 and 0. In strip mode the tab area loses
    // exactly these.
    vcl::TRect GetTabStripMargins() override { return {2, 3, 4, 0}; }
    // Fills the full rect with the tab colour and nothing else: no edges and no caption.
    void DrawTabBody(TuiTab& tab, int32_t visibleIndex) override {
        ParentInfo().Canvas().FillRectColor(tab.GetFullRect(), GetTabColor(visibleIndex));
    }
};

// The plain style registered for one test.
class TPlainStyle {
public:
    // Registration lasts as long as the object. Each test declares it before its host, so the host
    // and its control are destroyed first. With copying disabled the class is unregistered exactly
    // once.
    TPlainStyle() { RegisterPCPainterClass(&TPlainPainter::StaticClass()); }
    ~TPlainStyle() { UnregisterPCPainterClass(&TPlainPainter::StaticClass()); }
    TPlainStyle(const TPlainStyle&) = delete;
    TPlainStyle& operator=(const TPlainStyle&) = delete;
};

// A tab control whose tab-strip mode a test may switch, as the grid's level tabs do.
class TStripTabControl final : public TuiTabControl {
public:
    using TuiTabControl::SetTabStripMode;
    using TuiTabControl::TuiTabControl;
};

// Throws std::bad_cast if the control's painter is not a standard painter.
TuiPCStandardPainter& StandardPainter(TuiCustomTabControl& control) {
    return dynamic_cast<TuiPCStandardPainter&>(control.Painter());
}

// Keeps only the button kinds, in the queue's order, which is what the order checks compare.
std::vector<TuiPCNavigatorButton> QueueButtons(TuiCustomTabControl& control) {
    std::vector<TuiPCNavigatorButton> buttons;
    for (const auto& entry : StandardPainter(control).NavigatorButtonQueue()) {
        buttons.push_back(entry.Button);
    }
    return buttons;
}

// Returns an empty rect for a button that is not queued.
vcl::TRect BoundsOf(TuiCustomTabControl& control, TuiPCNavigatorButton button) {
    for (const auto& entry : StandardPainter(control).NavigatorButtonQueue()) {
        if (entry.Button == button) {
            return entry.Bounds;
        }
    }
    return {};
}

// Go-dialog and close only. The two arrows join them because the tabs do not fit, as the queues
// below show.
constexpr TuiPCOptions AllButtons{pcoGoDialog, pcoCloseButton};

// Red in the low byte and blue in the third, so (100, 200, 236) is 0xECC864.
constexpr vcl::TColor ColorOf(int red, int green, int blue) {
    return static_cast<vcl::TColor>(red | green << 8 | blue << 16);
}

TEST(uiPCStandardPainter, ButtonsAtTheEndRunFromTheGoDialogToTheCloseButton) {
    // The form is built by hand so that the control is a TStripTabControl, whose SetTabStripMode
    // the test can call.
    ui_test::TTabControlForm host{ui_test::CreateTestForm<vcl::TForm>()};
    auto* control = new TStripTabControl(host.Form.get());
    control->LookAndFeel().SetKind(lfStandard);
    control->SetBounds(0, 0, 300, 100);
    control->SetParent(host.Form.get());
    ui_test::ShowTestForm(*host.Form, 300, 100, ui_test::TFormPlacement::OffScreen);
    AddNumberedTabs(*control, 12);
    control->SetOptions(AllButtons);
    // Both modes queue the buttons in the same order. Only the end offset differs, 0 normally and
    // 2 in strip mode, so the close button ends at x = 300 or 298.
    for (const bool strip : {false, true}) {
        control->SetTabStripMode(strip);
        ASSERT_EQ(QueueButtons(*control), (std::vector{nbGoDialog, nbTopLeft, nbBottomRight, nbClose})) << strip;
        TuiPCStandardPainter& painter = StandardPainter(*control);
        const int32_t end = painter.GetButtonsEndOffset();
        EXPECT_EQ(end, strip ? 2 : 0);
        EXPECT_EQ(BoundsOf(*control, nbClose).Right, 300 - end) << strip;
        EXPECT_EQ(BoundsOf(*control, nbClose).Top, painter.GetButtonsEdgeOffset()) << strip;
        EXPECT_EQ(BoundsOf(*control, nbGoDialog).Width(), 12);
        EXPECT_EQ(BoundsOf(*control, nbTopLeft).Width(), 20);
        EXPECT_EQ(BoundsOf(*control, nbTopLeft).Height(), 20);
        EXPECT_EQ(BoundsOf(*control, nbGoDialog).Right, BoundsOf(*control, nbTopLeft).Left) << "no gaps";
        // The four buttons sit without gaps: 12 for the go-dialog, 20 for each arrow and 20 for
        // the close button make 72, ending at 300 - end.
        EXPECT_EQ(painter.NavigatorArea(), (vcl::TRect{300 - end - 72, painter.GetButtonsEdgeOffset(), 300 - end,
                                                       painter.GetButtonsEdgeOffset() + 20}));
        EXPECT_LE(control->TabsPosition().TabsRect.Right, painter.NavigatorArea().Left) << "the tabs end before them";
    }
    // Still in strip mode from the loop's last pass. The left-bottom position reverses the queue
    // and starts it at x = 2.
    control->SetNavigatorPosition(npLeftBottom);
    EXPECT_EQ(QueueButtons(*control), (std::vector{nbClose, nbTopLeft, nbBottomRight, nbGoDialog}));
    EXPECT_EQ(BoundsOf(*control, nbClose).Left, 2);
}

TEST(uiPCStandardPainter, ButtonsBesideLeftTabsAreStackedDownward) {
    auto host = ShowTabControlForm(200, 300);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 12);
    control.SetOptions(AllButtons);
    // On the left side the navigator is a column 20 wide at x = 0, with buttons stacked from y =
    // 0; the go-dialog button keeps the full width but is only 13 high.
    control.SetTabPosition(tpLeft);
    const TuiPCStandardPainter& painter = StandardPainter(control);
    EXPECT_EQ(painter.NavigatorArea().Width(), 20);
    EXPECT_EQ(painter.NavigatorArea().Left, 0);
    EXPECT_EQ(QueueButtons(control), (std::vector{nbClose, nbTopLeft, nbBottomRight, nbGoDialog}))
        << "npRightTop puts the navigator above left tabs";
    EXPECT_EQ(BoundsOf(control, nbClose).Top, 0);
    EXPECT_EQ(BoundsOf(control, nbTopLeft).Top, 20);
    EXPECT_EQ(BoundsOf(control, nbGoDialog).Height(), 13);
    EXPECT_EQ(BoundsOf(control, nbGoDialog).Width(), 20);
}

TEST(uiPCStandardPainter, WithoutButtonsTheTabAreaLosesOnlyTheStripMargins) {
    // Registers style 97, which SetStyle(97) below needs.
    const TPlainStyle plain;
    ui_test::TTabControlForm host{ui_test::CreateTestForm<vcl::TForm>()};
    auto* control = new TStripTabControl(host.Form.get());
    control->LookAndFeel().SetKind(lfStandard);
    control->SetBounds(0, 0, 300, 100);
    control->SetParent(host.Form.get());
    ui_test::ShowTestForm(*host.Form, 300, 100, ui_test::TFormPlacement::OffScreen);
    control->SetStyle(97);
    AddNumberedTabs(*control, 2);
    // With no options and two tabs that fit, nothing is queued, the go-dialog bounds are empty,
    // and a hit test near the right end finds no button.
    control->SetOptions({});
    TuiPCStandardPainter& painter = StandardPainter(*control);
    EXPECT_TRUE(painter.NavigatorButtonQueue().empty());
    EXPECT_TRUE(painter.GetGoDialogButtonBounds().IsEmpty());
    TuiPCNavigatorButton button;
    EXPECT_FALSE(painter.GetNavigatorButtonAt(290, 5, button));
    // Outside strip mode the tab area is the whole 300×100 client.
    EXPECT_EQ(control->TabsPosition().TabsRect, (vcl::TRect{0, 0, 300, 100}));
    control->SetTabStripMode(true);
    // Strip mode takes the painter's margins, giving {2, 3, 296, 100}, and the line length is the
    // width 296 - 2 = 294.
    EXPECT_EQ(control->TabsPosition().TabsRect, (vcl::TRect{2, 3, 296, 100}));
    EXPECT_EQ(control->TabsPosition().LineLength, 294);
    control->SetTabPosition(tpRight);
    // On the right the margins turn with the tabs: the top margin 3 comes off the right edge
    // (297), the left margin 2 off the top, and the right margin 4 off the bottom (96). The line
    // now runs downward, 96 - 2 = 94.
    EXPECT_EQ(control->TabsPosition().TabsRect, (vcl::TRect{0, 2, 297, 96})) << "turned to the right side";
    EXPECT_EQ(control->TabsPosition().LineLength, 94);
    // Leaves style 97, so the control holds no plain painter when the class is unregistered.
    control->SetStyle(0);
}

TEST(uiPCStandardPainter, AGoToMenuOpensAtTheGoDialogButtonsCorner) {
    auto host = ShowTabControlForm(300, 200);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 20);
    TuiPCCustomPainter& painter = control.Painter();
    const vcl::TSize menu{80, 150};
    vcl::TPoint point{-1, -1};
    // Without a go-dialog button the call leaves point as it was, so the -1, -1 sentinel shows
    // that nothing was written.
    painter.GetGoDialogPoint(menu, point);
    EXPECT_EQ(point, (vcl::TPoint{-1, -1})) << "no go-dialog button, no point";
    control.SetOptions({pcoGoDialog});
    vcl::TRect button = painter.GetGoDialogButtonBounds();
    painter.GetGoDialogPoint(menu, point);
    // With tabs on top, a menu 80 wide starts at button.Right - 80 and opens at the button's
    // bottom.
    EXPECT_EQ(point, (vcl::TPoint{button.Right - 80, button.Bottom})) << "below the button, ending at its right edge";
    control.SetTabPosition(tpBottom);
    control.SetNavigatorPosition(npLeftBottom);
    button = painter.GetGoDialogButtonBounds();
    painter.GetGoDialogPoint(menu, point);
    // With tabs at the bottom and the navigator at the left, the menu starts at button.Left and
    // its top sits 150 (its height) above the button.
    EXPECT_EQ(point, (vcl::TPoint{button.Left, button.Top - 150})) << "above the button, from its left edge";
}

TEST(uiPCStandardPainter, ATabWidthIsTakenAsItIs) {
    auto host = ShowTabControlForm(300, 100);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 3);
    // Even a width of 1 is used as given and is not raised to a minimum.
    control.SetTabWidth(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(control.Tabs().Tab(i).NormalWidth(), 1) << i;
    }
    // Zero turns the fixed width off. Tab 0's caption is then short enough that its width falls
    // back to the painter's minimum.
    control.SetTabWidth(0);
    EXPECT_EQ(control.Tabs().Tab(0).NormalWidth(), control.Painter().GetTabMinWidth(0)) << "a short caption";
}

TEST(uiPCStandardPainter, APressedButtonsGlyphMovesDownAndRight) {
    const TPlainStyle plain;
    auto host = ShowTabControlForm(200, 100, ui_test::TFormPlacement::OnScreen);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 12);
    // Adds the go-dialog button; twelve tabs on 200 pixels also bring the arrows.
    control.SetOptions({pcoGoDialog});
    struct TCase {
        TuiPCStyleID Style;
        TuiPCNavigatorButton Button;
        vcl::TPoint Shift;
    };
    // Centred glyphs: the go-dialog glyph moves only down; the Tabs style's fixed offsets move all by (1, 1).
    const TCase cases[] = {
        {97, nbBottomRight, {1, 1}}, {97, nbGoDialog, {0, 1}}, {1, nbBottomRight, {1, 1}}, {1, nbGoDialog, {1, 1}}};
    // Each case switches the style on the same control and compares the glyph offset before and
    // during a press at the button's centre.
    for (const TCase& test : cases) {
        control.SetStyle(test.Style);
        TuiPCStandardPainter& painter = StandardPainter(control);
        const vcl::TPoint normal = painter.GetNavigatorButtonGlyphOffset(test.Button);
        const vcl::TRect bounds = BoundsOf(control, test.Button);
        ui_test::MouseDown(control, vcl::mbLeft, {(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
        ASSERT_EQ(control.NavigatorButtonState(test.Button), nbsPressed);
        const vcl::TPoint pressed = painter.GetNavigatorButtonGlyphOffset(test.Button);
        EXPECT_EQ(pressed.X - normal.X, test.Shift.X) << test.Style << " " << int(test.Button);
        EXPECT_EQ(pressed.Y - normal.Y, test.Shift.Y) << test.Style << " " << int(test.Button);
        // Releases away from the buttons, ending the press before the next case.
        ui_test::MouseUp(control, vcl::mbLeft, {0, 90});
    }
    control.SetStyle(0);
}

TEST(uiPCStandardPainter, ADisabledControlEmbossesItsGlyphs) {
    auto host = ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 12);
    TuiPCStandardPainter& painter = StandardPainter(control);
    const vcl::TRect bounds = BoundsOf(control, nbBottomRight);
    // The offset runs from the button's top-left corner to the glyph's origin.
    const vcl::TPoint offset = painter.GetNavigatorButtonGlyphOffset(nbBottomRight);
    // The right arrow's triangle runs from (0, 0) through (4, 4) to (0, 8) from its origin.
    const vcl::TPoint origin{bounds.Left + offset.X, bounds.Top + offset.Y};
    auto surface = ui_test::PaintTabControl(control);
    // Enabled, the point (1, 4) lies inside the triangle and shows text colour, while (5, 5),
    // beyond the tip, shows the button face.
    EXPECT_EQ(surface->Pixel(origin.X + 1, origin.Y + 4), Rgb(vcl::clBtnText));
    EXPECT_EQ(surface->Pixel(origin.X + 5, origin.Y + 5), Rgb(vcl::clBtnFace));
    control.SetEnabled(false);
    surface = ui_test::PaintTabControl(control);
    // Disabled, a highlight copy moved by (1, 1) puts the tip (4, 4) at (5, 5). The shadow copy is
    // drawn over it in the original place.
    EXPECT_EQ(surface->Pixel(origin.X + 1, origin.Y + 4), Rgb(vcl::clBtnShadow)) << "the shadow lies on top";
    EXPECT_EQ(surface->Pixel(origin.X + 5, origin.Y + 5), Rgb(vcl::clBtnHighlight)) << "the highlight one pixel off";
}

// Luminance of an RGB pixel, 0 to 255.
int LuminanceOf(vcl::TColor pixel) {
    // Integer ITU-R BT.601 weights per thousand. White gives (299 + 587 + 114) × 255 / 1000 = 255,
    // and a grey of 128 in every channel gives 128.
    return (299 * (pixel & 0xFF) + 587 * (pixel >> 8 & 0xFF) + 114 * (pixel >> 16 & 0xFF)) / 1000;
}

// The darkest pixel inside the visible tab, its edges left out: the ink of its caption.
int DarkestInsideTab(const ui_test::TDibSurface& surface, const TuiTabControl& control, int visibleIndex) {
    const vcl::TRect rect = control.VisibleTabs().Tab(visibleIndex).GetVisibleRect();
    // Starting at 255 means a rect with nothing inside the 3-pixel inset reports white's
    // luminance.
    int darkest = 255;
    // The 3-pixel inset keeps the tab's edges and outline out of the minimum.
    for (int y = rect.Top + 3; y < rect.Bottom - 3; ++y) {
        for (int x = rect.Left + 3; x < rect.Right - 3; ++x) {
            darkest = std::min(darkest, LuminanceOf(surface.Pixel(x, y)));
        }
    }
    return darkest;
}

// The caption under the pointer reads at least as well as a disabled one in every look's style, whatever the system
// makes of its hot-tracking colour (a light theme may fade it almost into the button face).
TEST(uiPCStandardPainter, AHotCaptionIsNoPalerThanADisabledOne) {
    auto host = ShowTabControlForm(300, 80);
    TuiTabControl& control = *host.Control;
    // The hovered tab 1 is measured against tab 2, whose disabled caption sets the limit.
    ui_test::AddTabs(control, {u"Active", u"Hot", u"Off"});
    control.Tabs().Tab(2).SetEnabled(false);
    control.SetTabIndex(0);
    control.SetHotTrack(true);
    const std::pair<TuiPCStyleID, const char*> styles[] = {{1, "Tabs"}, {7, "Flat"}, {6, "UltraFlat"}, {8, "Office11"}};
    for (const auto& [style, name] : styles) {
        SCOPED_TRACE(name);
        control.SetStyle(style);
        ui_test::HoverTab(control, 1);
        const auto surface = ui_test::PaintTabControlTwice(control);
        // Lower luminance means darker ink, so the hot caption's darkest pixel must be no lighter
        // than the disabled caption's darkest.
        EXPECT_LE(DarkestInsideTab(*surface, control, 1), DarkestInsideTab(*surface, control, 2));
    }
    control.SetStyle(0);
}

// A hot arrow's glyph reads at least as well as the shadow of a disabled one.
TEST(uiPCStandardPainter, AHotArrowIsNoPalerThanADisabledOne) {
    auto host = ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 12);
    control.SetHotTrack(true);
    const vcl::TRect bounds = BoundsOf(control, nbBottomRight);
    const vcl::TPoint offset = StandardPainter(control).GetNavigatorButtonGlyphOffset(nbBottomRight);
    // Sends the move straight to the control at the arrow's centre; MAKELPARAM puts x in the low
    // word and y in the high word.
    control.Perform(WM_MOUSEMOVE, 0, MAKELPARAM((bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2));
    ASSERT_EQ(control.NavigatorButtonState(nbBottomRight), nbsHot);
    // The right arrow's triangle runs from (0, 0) through (4, 4) to (0, 8) from its origin.
    const auto surface = ui_test::PaintTabControl(control);
    // The glyph pixel at (1, 4) must be no lighter than clBtnShadow, the colour of a disabled
    // glyph's shadow copy.
    EXPECT_LE(LuminanceOf(surface->Pixel(bounds.Left + offset.X + 1, bounds.Top + offset.Y + 4)),
              LuminanceOf(Rgb(vcl::clBtnShadow)));
}

TEST(uiPCStandardPainter, AnOwnerDrawnTabIsLeftToItsHandler) {
    auto host = ShowTabControlForm(300, 100);
    TuiTabControl& control = *host.Control;
    ui_test::AddTabs(control, {u"Own", u"Plain", u"Active"});
    control.SetTabIndex(2);
    std::vector<int32_t> asked;
    // Records each tab it is asked about and keeps default drawing for every tab but tab 0.
    control.SetOnDrawTab([&asked](TuiCustomTabControl*, TuiTab* tab, bool& defaultDraw) {
        asked.push_back(tab->Index());
        defaultDraw = tab->Index() != 0;
    });
    const vcl::TRect own = control.Tabs().Tab(0).GetVisibleRect();
    // The fuchsia checks on this rect say nothing unless it has pixels.
    ASSERT_FALSE(own.IsEmpty());
    auto surface = ui_test::PaintTabControl(control);
    EXPECT_TRUE(asked.empty()) << "without OwnerDraw the handler is not asked";
    // Fuchsia marks pixels left unpainted on the test surface; with default drawing the painter
    // covers tab 0.
    EXPECT_FALSE(ui_test::AllPixelsAre(*surface, own, Rgb(vcl::clFuchsia)));
    control.SetOwnerDraw(true);
    surface = ui_test::PaintTabControl(control);
    EXPECT_EQ(asked, (std::vector<int32_t>{2, 0, 1})) << "the active tab first";
    EXPECT_TRUE(ui_test::AllPixelsAre(*surface, own, Rgb(vcl::clFuchsia)))
        << "the painter drew nothing of the tab, and its region was left out of the rest";
    // Tab 1 is still drawn by the painter, as its handler asked.
    EXPECT_FALSE(ui_test::AllPixelsAre(*surface, control.Tabs().Tab(1).GetVisibleRect(), Rgb(vcl::clFuchsia)));
}

TEST(uiPCPainterColors, TheLightFaceIsTwentyLighterPerChannel) {
    struct TCase {
        vcl::TColor Face;
        vcl::TColor Light;
    };
    // Each channel gains 20 and stops at 255: 240 becomes 255, 236 becomes 255 rather than 256,
    // and 0 becomes 20.
    const TCase cases[] = {{ColorOf(240, 240, 240), ColorOf(255, 255, 255)},
                           {ColorOf(100, 200, 236), ColorOf(120, 220, 255)},
                           {ColorOf(0, 235, 20), ColorOf(20, 255, 40)}};
    for (const TCase& test : cases) {
        EXPECT_EQ(LightenedFaceColor(test.Face), test.Light) << std::hex << test.Face;
    }
    // LightFaceColor is the lightened clBtnFace.
    EXPECT_EQ(LightFaceColor(), LightenedFaceColor(vcl::clBtnFace));
}

TEST(uiPCPainterColors, BrightnessChangesKeepHueAndSaturation) {
    // A grey of 100 raised by 50 percent should become about 150 in every channel; the tolerance
    // of 1 allows for rounding through HSB.
    const vcl::TColor grey = AdjustBrightness(ColorOf(100, 100, 100), 50);
    const uint32_t rgb = ColorToRGB(grey);
    EXPECT_EQ(rgb & 0xFF, (rgb >> 8) & 0xFF);
    EXPECT_EQ(rgb & 0xFF, (rgb >> 16) & 0xFF);
    EXPECT_NEAR(static_cast<int>(rgb & 0xFF), 150, 1);
    // Black has brightness 0, so any percentage, negative or large, leaves it black.
    for (int percent : {-50, 0, 85, 300}) {
        EXPECT_EQ(ColorToRGB(AdjustBrightness(vcl::clBlack, percent)), 0u) << percent;
    }
    // White already has brightness 100, so raising it clamps there and it stays 0xFFFFFF.
    EXPECT_EQ(ColorToRGB(AdjustBrightness(ColorOf(255, 255, 255), 50)), 0xFFFFFFu) << "at most 100";
    // Pure blue at 200 has hue 240 and saturation 100. A 25 percent rise scales its brightness so
    // that 200 becomes 250 while the hue holds.
    const TuiHsbColor blue = ColorToHsb(ColorOf(0, 0, 200));
    EXPECT_DOUBLE_EQ(blue.Hue, 240);
    EXPECT_DOUBLE_EQ(blue.Saturation, 100);
    EXPECT_EQ(ColorToRGB(AdjustBrightness(ColorOf(0, 0, 200), 25)), ColorToRGB(ColorOf(0, 0, 250)));
    // An RGB to HSB and back round trip returns a mixed colour unchanged.
    EXPECT_EQ(ColorToRGB(HsbToColor(ColorToHsb(ColorOf(30, 120, 90)))), ColorToRGB(ColorOf(30, 120, 90)));
}

} // namespace
} // namespace ui
