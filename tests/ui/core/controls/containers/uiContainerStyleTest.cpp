// Container styles as containers and style controllers use them: values resolved through the state, the controller
// chain and the container, controllers attached, refused when they would form a cycle and left when they go, and
// font heights scaled from the resolution they were stored at.

#include "ui/core/controls/containers/uiContainerStyle.h"

#include "ui/core/controls/containers/uiStyleController.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "vcl/forms/Screen.h"

#include <gtest/gtest.h>
#include <memory>

namespace ui {
namespace {

// A container as its styles see it: its parent colour, parent font and colour preference.
class TStyleHost : public rtl::TPersistent, public IuiContainerStyleHost {
public:
    // ParentFont starts true and ParentColor false, so ResetToDefaults can be seen to reset or
    // keep them.
    bool ParentColor() const override { return FParentColor; }
    void SetParentColor(bool value) override { FParentColor = value; }
    bool ParentFont() const override { return FParentFont; }
    void SetParentFont(bool value) override { FParentFont = value; }
    bool HasParentControl() const override { return true; }
    // A fixed teal lets the tests tell a colour taken from the parent apart from every style
    // default.
    vcl::TColor ParentControlColor() const override { return vcl::clTeal; }
    bool PrefersParentColor() const override { return PrefersParent; }
    bool IsInplace() const override { return false; }
    bool IsStylePropertyApplicable(rtl::UnicodeStringView, bool) const override { return true; }

    // Read by PrefersParentColor; the tests set it to change the disabled fall-back and what
    // ResetToDefaults does with ParentColor.
    bool PrefersParent = false;

private:
    bool FParentColor = false;
    bool FParentFont = true;
};

// A host with its four styles, as a container holds them.
struct TStyledHost {
    TStyleHost Host;
    // Host is declared before Styles, so it is constructed before the styles that get its address
    // and destroyed after them.
    TuiContainerStyles Styles{&Host};
};

// Every test starts and ends without a global controller.
class uiContainerStyle : public ::testing::Test {
protected:
    // The global controller is process-wide state, so clearing it on both ends keeps one test's
    // controller out of the next.
    void SetUp() override { SetGlobalStyleController(nullptr); }
    void TearDown() override { SetGlobalStyleController(nullptr); }
};

TEST_F(uiContainerStyle, StateStylesFallBackToTheNormalStyleAndTheContainer) {
    TStyledHost editor;
    EXPECT_EQ(editor.Styles.Style().Color(), vcl::clWindow);
    editor.Styles.Style().SetColor(vcl::clYellow);
    EXPECT_EQ(editor.Styles.StyleFocused().Color(), vcl::clYellow);
    EXPECT_EQ(editor.Styles.StyleHot().Color(), vcl::clYellow);
    // Unlike the focused and hot styles, the disabled style does not take the normal style's
    // yellow; it falls to button-face and button-shadow defaults.
    EXPECT_EQ(editor.Styles.StyleDisabled().Color(), vcl::clBtnFace);
    EXPECT_EQ(editor.Styles.StyleDisabled().TextColor(), vcl::clBtnShadow);
    EXPECT_EQ(editor.Styles.StyleDisabled().BorderColor(), vcl::clBtnShadow);

    TStyledHost checkBox;
    checkBox.Host.PrefersParent = true;
    checkBox.Styles.Style().SetColor(vcl::clLime);
    // With PrefersParent set, the disabled style takes the normal style's assigned lime instead of
    // button face.
    EXPECT_EQ(checkBox.Styles.StyleDisabled().Color(), vcl::clLime);
    checkBox.Host.SetParentColor(true);
    // ParentColor makes Color report the host's teal, while PaintColor below still gives the
    // assigned lime.
    EXPECT_EQ(checkBox.Styles.Style().Color(), vcl::clTeal);
    // An assigned colour is what the container paints with, whatever its parent's.
    EXPECT_EQ(checkBox.Styles.Style().PaintColor(), vcl::clLime);
}

TEST_F(uiContainerStyle, HotTrackingEmphasisesTheFocusedAndHotBorders) {
    TStyledHost host;
    TuiContainerStyle& normal = host.Styles.Style();
    normal.SetBorderStyle(cbsSingle);
    normal.SetHotTrack(true);
    // A single border with hot tracking turns thick in the hot and focused styles; the disabled
    // style keeps the plain single border.
    EXPECT_EQ(host.Styles.StyleHot().BorderStyle(), cbsThick);
    EXPECT_EQ(host.Styles.StyleFocused().BorderStyle(), cbsThick);
    EXPECT_EQ(host.Styles.StyleDisabled().BorderStyle(), cbsSingle);
    host.Styles.StyleHot().SetHotTrack(false); // a state style passes it to the normal style
    EXPECT_FALSE(normal.HotTrack());
    EXPECT_EQ(host.Styles.StyleHot().BorderStyle(), cbsSingle);
    EXPECT_EQ(host.Styles.StyleFocused().BorderStyle(), cbsSingle);
}

TEST_F(uiContainerStyle, TheNormalBorderFollowsTheLookAndFeel) {
    TStyledHost host;
    const std::pair<TuiLookAndFeelKind, TuiContainerBorderStyle> cases[] = {
        {lfFlat, cbsFlat}, {lfStandard, cbs3D}, {lfUltraFlat, cbsUltraFlat}, {lfOffice11, cbsOffice11}};
    for (const auto& [kind, border] : cases) {
        host.Styles.Style().LookAndFeel().SetKind(kind);
        // Streaming the kind names the failing case in the loop's output.
        EXPECT_EQ(host.Styles.Style().BorderStyle(), border) << static_cast<int>(kind);
    }
}

TEST_F(uiContainerStyle, AControllersValuesReachItsContainersUnlessTheyAssignTheirOwn) {
    TuiStyleController controller(nullptr);
    controller.Style().SetColor(vcl::clAqua);
    controller.StyleHot().SetBorderColor(vcl::clRed);
    TStyledHost first;
    TStyledHost second;
    int changes = 0;
    first.Styles.SetOnChanged([&](rtl::TObject*) { ++changes; });
    first.Styles.Style().SetStyleController(&controller);
    second.Styles.Style().SetStyleController(&controller);
    second.Styles.Style().SetColor(vcl::clPurple);
    EXPECT_EQ(first.Styles.Style().Color(), vcl::clAqua);
    // A value inherited from the controller counts as assigned for IsStyleValueAssigned, although
    // first never set a colour itself.
    EXPECT_TRUE(first.Styles.Style().IsStyleValueAssigned(csvColor));
    EXPECT_EQ(first.Styles.StyleHot().BorderColor(), vcl::clRed);
    // second's own purple wins over the controller's aqua.
    EXPECT_EQ(second.Styles.Style().Color(), vcl::clPurple);
    const int before = changes;
    controller.Style().SetColor(vcl::clNavy);
    // A change in the controller's style reaches first's OnChanged handler.
    EXPECT_GT(changes, before);
    EXPECT_EQ(first.Styles.Style().Color(), vcl::clNavy);
    EXPECT_EQ(first.Styles.Style().StyleController(), &controller);
}

TEST_F(uiContainerStyle, AControllerChainThatLeadsBackIsRefusedAlsoThroughAssign) {
    TuiStyleController a(nullptr);
    TuiStyleController b(nullptr);
    a.Style().SetStyleController(&b);
    ASSERT_EQ(a.Style().StyleController(), &b);
    // FakeStyleController mirrors the controller its own style holds.
    EXPECT_EQ(a.FakeStyleController(), &b);
    // b pointing at a would close the loop a, b, a, so the request is dropped and b keeps none.
    b.Style().SetStyleController(&a);
    EXPECT_EQ(b.Style().StyleController(), nullptr);
    EXPECT_EQ(b.FakeStyleController(), nullptr);
    // A self-reference is refused too, and a keeps b rather than losing its controller.
    a.Style().SetStyleController(&a);
    EXPECT_EQ(a.Style().StyleController(), &b);

    // A style holding controller A, assigned into B's style, would put B into its own chain.
    TuiContainerStyle holder(nullptr, false);
    holder.SetStyleController(&a);
    holder.SetColor(vcl::clGreen);
    // Assign copies holder's colour but not its controller a, since b to a to b would be a cycle.
    b.Style().Assign(&holder);
    EXPECT_EQ(b.Style().StyleController(), nullptr);
    EXPECT_EQ(b.Style().Color(), vcl::clGreen);
    // a's chain goes to b, which has no controller, so the lookup reaches the default window-frame
    // colour.
    EXPECT_EQ(a.Style().BorderColor(), vcl::clWindowFrame); // the lookup ends
}

TEST_F(uiContainerStyle, FreeingAControllerMovesItsStylesToTheGlobalOne) {
    TuiStyleController global(nullptr);
    global.Style().SetColor(vcl::clSilver);
    SetGlobalStyleController(&global);
    TStyledHost host;
    // The global controller is active for a style that assigned none, while StyleController stays
    // null.
    EXPECT_EQ(host.Styles.Style().ActiveStyleController(), &global);
    EXPECT_EQ(host.Styles.Style().StyleController(), nullptr);
    {
        TuiStyleController own(nullptr);
        own.Style().SetColor(vcl::clMaroon);
        host.Styles.Style().SetStyleController(&own);
        EXPECT_EQ(host.Styles.Style().Color(), vcl::clMaroon);
        // Attaching a controller makes that controller's look-and-feel the master of the host's.
        EXPECT_EQ(host.Styles.Style().LookAndFeel().Master(), &own.Style().LookAndFeel());
    }
    // Leaving the block destroys own, and the host's style falls back to the global controller.
    EXPECT_EQ(host.Styles.Style().ActiveStyleController(), &global);
    EXPECT_EQ(host.Styles.Style().Color(), vcl::clSilver);
}

TEST_F(uiContainerStyle, AStyleWhoseGlobalControllerGoesResolvesOnItsOwn) {
    auto global = std::make_unique<TuiStyleController>(nullptr);
    global->Style().SetColor(vcl::clSilver);
    SetGlobalStyleController(global.get());
    TStyledHost host;
    ASSERT_EQ(host.Styles.Style().Color(), vcl::clSilver);
    // The editors' shut-down clears the reference, then frees the controller.
    SetGlobalStyleController(nullptr);
    global.reset();
    EXPECT_EQ(host.Styles.Style().ActiveStyleController(), nullptr);
    EXPECT_EQ(host.Styles.Style().Color(), vcl::clWindow);
    // Freed while still the global one: nothing attaches to it meanwhile, nor later.
    global = std::make_unique<TuiStyleController>(nullptr);
    SetGlobalStyleController(global.get());
    TStyledHost late;
    ASSERT_EQ(late.Styles.Style().ActiveStyleController(), global.get());
    global.reset();
    // Destroying the global controller clears the global reference itself.
    EXPECT_EQ(GlobalStyleController(), nullptr);
    EXPECT_EQ(late.Styles.Style().ActiveStyleController(), nullptr);
    // Setting no controller explicitly does not bring a global controller back.
    late.Styles.Style().SetStyleController(nullptr);
    EXPECT_EQ(late.Styles.Style().ActiveStyleController(), nullptr);
}

TEST_F(uiContainerStyle, ValueNamesAndVisibleProperties) {
    TStyledHost host;
    int32_t value = -1;
    // The lookup ignores case, as "bordercolor" and "TRANSPARENTBORDER" show, and unknown names
    // such as ButtonStyle fail.
    ASSERT_TRUE(host.Styles.Style().FindStyleValue(u"bordercolor", value));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(host.Styles.Style().FindStyleValue(u"TRANSPARENTBORDER", value));
    EXPECT_EQ(value, 9);
    EXPECT_FALSE(host.Styles.Style().FindStyleValue(u"ButtonStyle", value));
    rtl::UnicodeString name = u"x";
    // A failed lookup clears the output name instead of leaving the caller's "x".
    EXPECT_FALSE(host.Styles.Style().StyleValueNameOf(10, name));
    EXPECT_TRUE(name.empty());
    EXPECT_TRUE(host.Styles.StyleHot().IsStylePropertyVisible(u"BorderColor"));
    // The hot style hides Edges and LookAndFeel, but names it does not know count as visible.
    EXPECT_FALSE(host.Styles.StyleHot().IsStylePropertyVisible(u"Edges"));
    EXPECT_FALSE(host.Styles.StyleHot().IsStylePropertyVisible(u"LookAndFeel"));
    EXPECT_TRUE(host.Styles.StyleHot().IsStylePropertyVisible(u"Anything"));
}

TEST_F(uiContainerStyle, FontFlagsAndTheDisplayFont) {
    TStyledHost host;
    TuiContainerStyle& normal = host.Styles.Style();
    EXPECT_FALSE(normal.AssignedValues().Contains(csvFont));
    // While the flag is locked, font changes do not mark csvFont assigned; after unlocking, the
    // -18 change does.
    normal.LockFontFlag(true);
    normal.Font().SetHeight(-20);
    normal.LockFontFlag(false);
    EXPECT_FALSE(normal.AssignedValues().Contains(csvFont));
    normal.Font().SetHeight(-18);
    EXPECT_TRUE(normal.AssignedValues().Contains(csvFont));
    host.Styles.StyleHot().SetTextColor(vcl::clRed);
    host.Styles.StyleHot().SetTextStyle({vcl::fsBold});
    // DisplayFont lays the hot style's text colour and bold style over the normal font's -18
    // height, without changing the normal font.
    const vcl::TFont& display = host.Styles.StyleHot().DisplayFont();
    EXPECT_EQ(display.Color(), vcl::clRed);
    EXPECT_EQ(display.Height(), -18);
    EXPECT_TRUE(display.Style().Contains(vcl::fsBold));
    EXPECT_FALSE(normal.Font().Style().Contains(vcl::fsBold));

    // ResetToDefaults clears every assigned value, sets ParentFont, and sets ParentColor from the
    // host's PrefersParentColor, which is false here and true on the second call.
    normal.ResetToDefaults();
    EXPECT_TRUE(normal.AssignedValues().IsEmpty());
    EXPECT_FALSE(host.Host.ParentColor());
    EXPECT_TRUE(host.Host.ParentFont());
    host.Host.PrefersParent = true;
    normal.ResetToDefaults();
    EXPECT_TRUE(host.Host.ParentColor());
}

TEST(uiStyleController, FontHeightsScaleFromTheStoredResolution) {
    // Trace: -11 × 120 / 96 = -13.75, which gives -14. A stored resolution of 0 or one equal to
    // the screen's leaves the height as it is.
    EXPECT_EQ(ScaleFontHeightToScreen(-11, 96, 120), -14);
    EXPECT_EQ(ScaleFontHeightToScreen(-11, 0, 120), -11);
    EXPECT_EQ(ScaleFontHeightToScreen(-11, 120, 120), -11);

    TuiStyleController controller(nullptr);
    controller.Style().Font().SetHeight(-15);
    const int32_t screen = vcl::Screen().PixelsPerInch();
    const int32_t stored = screen * 5 / 4;
    // Setting a stored resolution rescales the font already held from that resolution to the
    // screen's. At a 96 dpi screen, stored is 120 and -15 becomes -12.
    controller.SetPixelsPerInch(stored);
    EXPECT_EQ(controller.Style().Font().Height(), ScaleFontHeightToScreen(-15, stored, screen));
    const int32_t scaled = controller.Style().Font().Height();
    // Zero and negative resolutions are ignored: the stored value stays and the font is not scaled
    // a second time.
    for (const int32_t ignored : {0, -96}) {
        controller.SetPixelsPerInch(ignored);
        EXPECT_EQ(controller.PixelsPerInch(), stored);
        EXPECT_EQ(controller.Style().Font().Height(), scaled);
    }
}

} // namespace
} // namespace ui
