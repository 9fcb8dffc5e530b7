// Panels and the bar's settings as a program sets them: the width rules, the style registry (and the container
// control's class) and unknown style names, the styles a bar refuses, the hint routing, the font reaching the styles,
// and the painter each paint style and look and feel gives.

#include "ui/pagecontrol/statusbar/uxStatusBarPanels.h"

#include "rtl/core/ClassRegistry.h"
#include "tests/ui/core/themes/ThemeApiDouble.h"
#include "tests/ui/pagecontrol/statusbar/StatusBarTestSupport.h"
#include "ui/pagecontrol/statusbar/uxStatusBarContainerPanelStyle.h"
#include "ui/pagecontrol/statusbar/uxStatusBarIndicatorPanelStyles.h"
#include "ui/pagecontrol/statusbar/uxStatusBarPainters.h"
#include "ui/pagecontrol/statusbar/uxStatusBarStrs.h"
#include "ui/pagecontrol/statusbar/uxStatusBarTextPanelStyle.h"
#include "vcl/forms/HintAction.h"
#include "vcl/graphics/Font.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::ShowStatusBarForm;

// Each test shows a fresh bar through ShowStatusBarForm, adds panels with CreatePanel and drives
// them through the setters a program uses, then reads back what the panel, its style or the bar
// reports. A panel's style object is reached through PanelStyle and cast to the concrete class the
// panel was given by name or class, so each cast relies on the setter before it having taken
// effect. The restricted test style defined here is registered only while one test runs, through a
// scoped object. The painter test works against a theme API double whose hidden classes decide
// whether the themed look is available.
TEST(uxStatusBarPanel, WidthsKeepTheirBounds) {
    auto host = ShowStatusBarForm(400);
    // Rows give the values to apply and what the panel must then hold; taken together, the first
    // two rows show that a fresh panel starts with a minimum of 20 and a width of 50.
    struct TCase {
        const char* Name;
        int32_t MinWidth; // applied first; -1000 leaves it alone
        int32_t Width;    // applied second; -1000 leaves it alone
        int32_t ExpectedMinWidth;
        int32_t ExpectedWidth;
    };
    const TCase cases[] = {
        {"a negative minimum stores 0", -3, -1000, 0, 50},
        {"a width below the minimum stores the minimum", -1000, 10, 20, 20},
        {"a higher minimum raises the width", 80, -1000, 80, 80},
        {"a width above the minimum stays", 30, 70, 30, 70},
    };
    // Each row gets a new panel, so no row sees the widths an earlier row set.
    for (const TCase& c : cases) {
        TuxStatusBarPanel& panel = host.Bar->CreatePanel();
        // The minimum is applied first, so in the third row raising it to 80 pulls the width of 50
        // up with it, and in the fourth the width of 70 is set against a minimum of 30 and kept.
        if (c.MinWidth != -1000) {
            panel.SetMinWidth(c.MinWidth);
        }
        if (c.Width != -1000) {
            panel.SetWidth(c.Width);
        }
        EXPECT_EQ(panel.MinWidth(), c.ExpectedMinWidth) << c.Name;
        EXPECT_EQ(panel.Width(), c.ExpectedWidth) << c.Name;
    }
    // The bar's border width is clamped the same way a panel's minimum is: -5 is stored as 0.
    host.Bar->SetBorderWidth(-5);
    EXPECT_EQ(host.Bar->BorderWidth(), 0);
}

TEST(uxStatusBarPanel, StylesThatAreNotSizableGiveTheirOwnWidths) {
    auto host = ShowStatusBarForm(400);
    TuxStatusBarPanel& keys = host.Bar->CreatePanel();
    keys.SetPanelStyleClassName(u"TuxStatusBarKeyboardStatePanelStyle");
    // The cast holds only because the class name just set made the panel create a keyboard-state
    // style; the widths below are checked with its states emptied.
    static_cast<TuxStatusBarKeyboardStatePanelStyle&>(*keys.PanelStyle()).SetKeyboardStates({});
    // Neither this width of 200 nor turning Fixed off survives: the style's own width and
    // fixedness win.
    keys.SetWidth(200);
    keys.SetFixed(false);
    TuxStatusBarPanel& lights = host.Bar->CreatePanel();
    lights.SetPanelStyleClassName(u"TuxStatusBarStateIndicatorPanelStyle");
    host.Bar->CreatePanel();

    // Keyboard cells draw their own bevels, so the panel gets no allowance for one.
    EXPECT_EQ(keys.Width(), 50);
    EXPECT_EQ(keys.GetRealWidth(), 50);
    EXPECT_TRUE(keys.Fixed());
    // The indicator style also fixes the width, at 20, but its real width adds the 2-pixel
    // allowance a text panel gets (50 becomes 52).
    EXPECT_EQ(lights.Width(), 20);
    EXPECT_EQ(lights.GetRealWidth(), 22);
}

TEST(uxStatusBarPanel, AnUnregisteredStyleNameLeavesNoStyleAndNoBorderAllowance) {
    auto host = ShowStatusBarForm(400);
    TuxStatusBarPanel& panel = host.Bar->CreatePanel();
    ASSERT_NE(panel.PanelStyle(), nullptr);
    // A new panel gets the text style by default, and its real width is its width of 50 plus 2.
    EXPECT_EQ(panel.PanelStyleClassName(), u"TuxStatusBarTextPanelStyle");
    EXPECT_EQ(panel.GetRealWidth(), 52);

    // The lookup matches the exact spelling: the lower-case name is not found, and the real width
    // drops from 52 to 50.
    panel.SetPanelStyleClassName(u"tuxstatusbartextpanelstyle");
    EXPECT_EQ(panel.PanelStyle(), nullptr);
    EXPECT_EQ(panel.PanelStyleClassName(), u"");
    EXPECT_EQ(panel.GetRealWidth(), 50);
}

TEST(uxStatusBarPanel, AssignCopiesThePanelAndItsStyle) {
    auto host = ShowStatusBarForm(400);
    TuxStatusBarPanel& source = host.Bar->CreatePanel();
    source.SetPanelStyleClassName(u"TuxStatusBarKeyboardStatePanelStyle");
    auto& keys = static_cast<TuxStatusBarKeyboardStatePanelStyle&>(*source.PanelStyle());
    keys.SetKeyboardStates({uxksCapsLock, uxksInsert});
    keys.Appearance(uxksInsert).SetActiveCaption(u"改写");
    keys.SetColor(vcl::clYellow);
    source.SetBevel(uxpbRaised);
    source.SetText(u"keys");
    source.SetMinWidth(30);

    // The target first gets a width of 200, so the check below can tell the copied style's width
    // from one left behind.
    TuxStatusBarPanel& target = host.Bar->CreatePanel();
    target.SetWidth(200);
    // Assign recreates the source's style class on the target and copies the style's states,
    // per-state captions, colour and its assigned flag, along with the panel's bevel and text; the
    // display name then reads the copied text.
    target.Assign(&source);
    ASSERT_EQ(target.PanelStyleClassName(), u"TuxStatusBarKeyboardStatePanelStyle");
    const auto& copied = static_cast<const TuxStatusBarKeyboardStatePanelStyle&>(*target.PanelStyle());
    EXPECT_EQ(copied.KeyboardStates(), (TuxStatusBarKeyboardStates{uxksCapsLock, uxksInsert}));
    EXPECT_EQ(copied.Appearance(uxksInsert).ActiveCaption(), u"改写");
    EXPECT_EQ(copied.Color(), vcl::clYellow);
    EXPECT_TRUE(copied.IsColorAssigned());
    EXPECT_EQ(target.Bevel(), uxpbRaised);
    EXPECT_EQ(target.Text(), u"keys");
    EXPECT_EQ(target.Width(), copied.GetMinWidth()) << "the style's width, not the one set before";
    EXPECT_EQ(target.GetDisplayName(), u"keys");
}

TEST(uxStatusBarPanel, TheRegistryListsTheFourStylesInOrder) {
    // The built-in styles are listed in a fixed order, and their classes and description texts are
    // checked pairwise by index.
    const TuiRegisteredClasses& registry = GetRegisteredStatusBarPanelStyles();
    ASSERT_EQ(registry.GetCount(), 4);
    const TuiClass classes[] = {
        &TuxStatusBarTextPanelStyle::StaticClass(), &TuxStatusBarContainerPanelStyle::StaticClass(),
        &TuxStatusBarKeyboardStatePanelStyle::StaticClass(), &TuxStatusBarStateIndicatorPanelStyle::StaticClass()};
    const char16_t* descriptions[] = {u"Text Panel", u"Container Panel", u"Keyboard State Panel",
                                      u"State Indicator Panel"};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(registry.GetClassAt(i), classes[i]) << i;
        EXPECT_EQ(registry.GetDescriptionText(i), descriptions[i]) << i;
    }
    EXPECT_EQ(rtl::GetClass(u"TuxStatusBarContainerControl"), &TuxStatusBarContainerControl::StaticClass())
        << "a stream may name a container panel's control";

    const TuxResourceStringsRepository& repository = GetResourceStringsRepository();
    // IndexOfProduct answers -1 for an unknown key; the product holds five strings, and looking
    // one up by name gives the address of the string object itself.
    const int32_t product = repository.IndexOfProduct(uxStatusBarStrsProductKey);
    ASSERT_NE(product, -1) << "the descriptions are texts a translation may replace";
    EXPECT_EQ(repository.GetProduct(product).Count(), 5);
    EXPECT_EQ(repository.GetProduct(product).Find(u"suxStatusBarTextPanelStyleDescription"),
              &suxStatusBarTextPanelStyleDescription);
    EXPECT_EQ(LoadResStringText(suxStatusBarCannotDeleteAncestorStyle),
              u"Selection contains a component introduced in an ancestor form which cannot be deleted");
}

// A text style meant for a special host's bar, registered as a program adds a style, and a descendant that takes its
// answer from it.
class TuxSpecialHostPanelStyle : public TuxStatusBarTextPanelStyle {
    // IsRestrictedToSpecialHosts is a static member answering true; the test below shows a plain
    // bar refusing this class both by class and by name.
    RTL_DECLARE_CLASS(TuxSpecialHostPanelStyle, TuxStatusBarTextPanelStyle)
public:
    using TuxStatusBarTextPanelStyle::TuxStatusBarTextPanelStyle;
    static bool IsRestrictedToSpecialHosts() { return true; }
};

class TuxSpecialHostNotePanelStyle : public TuxSpecialHostPanelStyle {
    RTL_DECLARE_CLASS(TuxSpecialHostNotePanelStyle, TuxSpecialHostPanelStyle)
public:
    using TuxSpecialHostPanelStyle::TuxSpecialHostPanelStyle;
};

// Registers the restricted style under the description "Special Host Panel" for the object's
// lifetime and unregisters it on destruction; copying is deleted so the unregistration runs once.
struct TSpecialHostStyleRegistration {
    TSpecialHostStyleRegistration() { RegisterStatusBarPanelStyle<TuxSpecialHostPanelStyle>(u"Special Host Panel"); }
    ~TSpecialHostStyleRegistration() { UnregisterStatusBarPanelStyle(TuxSpecialHostPanelStyle::StaticClass()); }
    TSpecialHostStyleRegistration(const TSpecialHostStyleRegistration&) = delete;
    TSpecialHostStyleRegistration& operator=(const TSpecialHostStyleRegistration&) = delete;
};

TEST(uxStatusBarPanel, ABarRefusesAStyleRestrictedToSpecialHostsAndThePanelKeepsItsStyle) {
    // Declared before the host, so the style stays registered until the bar and its panels have
    // been destroyed.
    const TSpecialHostStyleRegistration registration;
    auto host = ShowStatusBarForm(400);
    TuxStatusBarPanel& panel = host.Bar->CreatePanel();
    auto& style = static_cast<TuxStatusBarTextPanelStyle&>(*panel.PanelStyle());
    // A right alignment marks this style object, so the check below can tell it apart from a
    // freshly created text style.
    style.SetAlignment(vcl::taRightJustify);

    // The restricted style is tried three ways, by class, by registered name and through its
    // unregistered descendant, and each attempt leaves the text style in place.
    panel.SetPanelStyleClass(&TuxSpecialHostPanelStyle::StaticClass());
    panel.SetPanelStyleClassName(u"TuxSpecialHostPanelStyle");
    panel.SetPanelStyleClass(&TuxSpecialHostNotePanelStyle::StaticClass());
    EXPECT_EQ(panel.PanelStyleClass(), &TuxStatusBarTextPanelStyle::StaticClass());
    ASSERT_EQ(&panel.PanelStyle()->ClassType(), &TuxStatusBarTextPanelStyle::StaticClass());
    EXPECT_EQ(panel.PanelStyle()->Alignment(), vcl::taRightJustify) << "the style the panel had, not a new one";

    // The four built-in classes are accepted, and a null class leaves the panel with no style at
    // all, which is why PanelStyle is also compared with null.
    const TuiClass systemStyles[] = {
        &TuxStatusBarContainerPanelStyle::StaticClass(), &TuxStatusBarKeyboardStatePanelStyle::StaticClass(),
        &TuxStatusBarStateIndicatorPanelStyle::StaticClass(), &TuxStatusBarTextPanelStyle::StaticClass(), nullptr};
    for (const TuiClass styleClass : systemStyles) {
        // The trace names the class being tried, or "no style" for the null entry.
        SCOPED_TRACE(testing::PrintToString(styleClass ? rtl::UnicodeString(styleClass->ClassName()) : u"no style"));
        panel.SetPanelStyleClass(styleClass);
        EXPECT_EQ(panel.PanelStyleClass(), styleClass);
        EXPECT_EQ(panel.PanelStyle() ? &panel.PanelStyle()->ClassType() : nullptr, styleClass);
    }
}

TEST(uxStatusBarPanel, OneTextPanelCarriesTheHint) {
    auto host = ShowStatusBarForm(400);
    TuxStatusBarPanel& first = host.Bar->CreatePanel();
    TuxStatusBarPanel& second = host.Bar->CreatePanel();
    // Both panels have the default text style, so these casts hold.
    auto& firstStyle = static_cast<TuxStatusBarTextPanelStyle&>(*first.PanelStyle());
    auto& secondStyle = static_cast<TuxStatusBarTextPanelStyle&>(*second.PanelStyle());

    vcl::THintAction hint(u"打开销售清单");
    EXPECT_FALSE(host.Bar->ExecuteAction(&hint)) << "no panel carries AutoHint yet";

    // AutoHint is held by one text panel at a time: turning it on for the second panel turns it
    // off for the first.
    firstStyle.SetAutoHint(true);
    secondStyle.SetAutoHint(true);
    EXPECT_FALSE(firstStyle.AutoHint());
    EXPECT_TRUE(secondStyle.AutoHint());

    // Once a panel carries AutoHint, the bar reports the hint action as handled and writes the
    // hint's text into that panel only.
    EXPECT_TRUE(host.Bar->ExecuteAction(&hint));
    EXPECT_EQ(second.Text(), u"打开销售清单");
    EXPECT_EQ(first.Text(), u"");

    // With an OnHint handler set, the handler takes the hint instead: it runs once, ExecuteAction
    // reports the action as not handled, and the panel keeps its earlier text.
    int hintsHeard = 0;
    host.Bar->SetOnHint([&](rtl::TObject*) { ++hintsHeard; });
    vcl::THintAction other(u"other");
    EXPECT_FALSE(host.Bar->ExecuteAction(&other));
    EXPECT_EQ(hintsHeard, 1);
    EXPECT_EQ(second.Text(), u"打开销售清单");
}

TEST(uxStatusBarPanel, TheBarsFontReachesStylesThatFollowIt) {
    auto host = ShowStatusBarForm(400);
    TuxStatusBarPanel& following = host.Bar->CreatePanel();
    TuxStatusBarPanel& own = host.Bar->CreatePanel();
    vcl::TFont ownFont;
    ownFont.SetName(u"Tahoma");
    ownFont.SetSize(14);
    // Giving a style a font of its own clears its ParentFont, which is what keeps it at 14 when
    // the bar's font changes.
    own.PanelStyle()->SetFont(ownFont);
    EXPECT_FALSE(own.PanelStyle()->ParentFont());

    // Changes made in place to the bar's font object reach the following style, in both size and
    // name.
    host.Bar->Font().SetSize(17);
    host.Bar->Font().SetName(u"SimSun");
    EXPECT_EQ(following.PanelStyle()->Font().Size(), 17);
    EXPECT_EQ(following.PanelStyle()->Font().Name(), u"SimSun");
    EXPECT_TRUE(following.PanelStyle()->ParentFont());
    EXPECT_EQ(own.PanelStyle()->Font().Size(), 14);
}

TEST(uxStatusBarPanel, ThePaintStyleAndTheLookAndFeelChooseThePainter) {
    // The theme API double exists before the bar is made, and theme handles are closed before the
    // form is shown, after a class is hidden and at the end, so the themed checks run against the
    // double's current classes.
    ui_test::TThemeApiDouble api;
    CloseAllThemeHandles();
    auto host = ShowStatusBarForm(400);
    TuxStatusBar& bar = *host.Bar;
    EXPECT_EQ(&bar.Painter(), &TuxStatusBarStandardPainter::Instance()) << "the default paint style";
    void* marker = nullptr;
    // Besides its own painters, the bar answers the skin-drawn marker interface.
    EXPECT_TRUE(bar.QueryInterface(IuiSkinDrawnMarker::IID, &marker)) << "a skin painter may draw the bar";

    struct TCase {
        TuxStatusBarPaintStyle PaintStyle;
        TuiLookAndFeelKind Kind;
        bool NativeStyle;
        const TuxStatusBarPainter* Expected;
    };
    // A fixed paint style picks its painter whatever the look is; stpsUseLookAndFeel maps
    // UltraFlat to Flat, Office11 to Office11, Flat and Standard to Standard, and a native
    // Standard look to XP.
    const TCase cases[] = {
        {stpsFlat, lfStandard, false, &TuxStatusBarFlatPainter::Instance()},
        {stpsOffice11, lfStandard, false, &TuxStatusBarOffice11Painter::Instance()},
        {stpsXP, lfStandard, false, &TuxStatusBarXPPainter::Instance()},
        {stpsUseLookAndFeel, lfUltraFlat, false, &TuxStatusBarFlatPainter::Instance()},
        {stpsUseLookAndFeel, lfOffice11, false, &TuxStatusBarOffice11Painter::Instance()},
        {stpsUseLookAndFeel, lfFlat, false, &TuxStatusBarStandardPainter::Instance()},
        {stpsUseLookAndFeel, lfStandard, false, &TuxStatusBarStandardPainter::Instance()},
        {stpsUseLookAndFeel, lfStandard, true, &TuxStatusBarXPPainter::Instance()},
    };
    // The native row expects the XP painter only because visual styles are active for the status
    // theme class here.
    ASSERT_TRUE(AreVisualStylesActive({totStatus}));
    for (const TCase& c : cases) {
        bar.LookAndFeel().SetKind(c.Kind);
        bar.LookAndFeel().SetNativeStyle(c.NativeStyle);
        bar.SetPaintStyle(c.PaintStyle);
        EXPECT_EQ(&bar.Painter(), c.Expected) << int(c.PaintStyle) << " " << int(c.Kind) << " " << c.NativeStyle;
    }

    // Without the status theme class the themed look falls back to the standard one.
    api.HiddenClasses.insert(u"Status");
    CloseAllThemeHandles();
    // The bar is still on stpsUseLookAndFeel from the last row, so a detour through XP makes the
    // next call a real change, and the painter is chosen again with the class hidden.
    bar.SetPaintStyle(stpsXP);
    bar.SetPaintStyle(stpsUseLookAndFeel);
    EXPECT_EQ(&bar.Painter(), &TuxStatusBarStandardPainter::Instance());
    // With the class hidden, even an explicit XP paint style falls back to the standard painter.
    bar.SetPaintStyle(stpsXP);
    EXPECT_EQ(&bar.Painter(), &TuxStatusBarStandardPainter::Instance());
    CloseAllThemeHandles();
}

} // namespace
} // namespace ui
