// The painters factory: styles registered once, the factory made by the first registration and freed with the
// last, the style each look and feel takes, a control's Style switching painters, and the factory's errors.

#include "ui/pagecontrol/tabs/uiPCPaintersFactory.h"

#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/core/objects/uxException.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/pagecontrol/painters/uiPCFlatPainter.h"
#include "ui/pagecontrol/painters/uiPCTabsPainter.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ui {
namespace {

// A style that cannot rotate its tabs, drawn as Tabs.
class TStiffPainter final : public TuiPCTabsPainter {
public:
    // The metaclass describes the style to the factory: id 98, the name Stiff, no rotation, and
    // never the default for a look or for the native style, so no look picks it by itself.
    class TMetaclass final : public TuiPCTabsPainter::TMetaclass {
    public:
        TuiPCStyleID GetStyleID() const override { return 98; }
        rtl::UnicodeString GetStyleName() const override { return u"Stiff"; }
        bool AllowsRotate() const override { return false; }
        bool IsDefaultForLookAndFeel(const TuiLookAndFeel&) const override { return false; }
        bool IsDefaultForNativeStyle(const TuiLookAndFeel&) const override { return false; }
        // Each painter it makes is a TStiffPainter, which draws as the Tabs painter it derives
        // from.
        std::unique_ptr<TuiPCCustomPainter> CreatePainter(TuiCustomTabControl& control) const override {
            return std::make_unique<TStiffPainter>(control);
        }
    };
    // A single static metaclass gives the style a stable address, and that address is what
    // registration and the tests compare.
    static const TMetaclass& StaticClass() {
        static const TMetaclass metaclass;
        return metaclass;
    }
    using TuiPCTabsPainter::TuiPCTabsPainter;
    // ClassType answers that same object, so a control's Painter().ClassType() compares equal to
    // StaticClass().
    const TuiPCPainterMetaclass& ClassType() const override { return StaticClass(); }
};

// Takes every registered style out of the factory for the test and puts them back in their order afterwards.
class TStylesWithdrawn {
public:
    // Every style is read out before any is unregistered, because unregistering changes Count and
    // the last one frees the factory; with no factory the loop does nothing.
    TStylesWithdrawn() {
        const TuiPCPaintersFactory* factory = PCPaintersFactory();
        for (int32_t i = 0; factory && i < factory->Count(); ++i) {
            FStyles.push_back(factory->Item(i));
        }
        for (TuiPCPainterClass style : FStyles) {
            UnregisterPCPainterClass(style);
        }
    }
    // Re-registering in the saved order rebuilds the factory that the other tests use.
    ~TStylesWithdrawn() {
        for (TuiPCPainterClass style : FStyles) {
            RegisterPCPainterClass(style);
        }
    }
    TStylesWithdrawn(const TStylesWithdrawn&) = delete;
    TStylesWithdrawn& operator=(const TStylesWithdrawn&) = delete;

private:
    std::vector<TuiPCPainterClass> FStyles;
};

// With every style withdrawn there is no factory, so constructing a tab control throws while it
// looks for its default style.
TEST(uiPCPaintersFactory, WithoutStylesThereIsNoFactoryAndANewControlRaises) {
    const TStylesWithdrawn withdrawn;
    EXPECT_EQ(PCPaintersFactory(), nullptr);
    try {
        // The deleter frees the control only if construction succeeds after all.
        std::unique_ptr<TuiTabControl, rtl::TComponentDeleter> control(new TuiTabControl(nullptr));
        FAIL() << "a control was made without styles";
    } catch (const EuxException& error) {
        EXPECT_EQ(error.Message(), u"TuiPCPaintersFactory.GetDefaultStyleID: There are no styles registered");
    }
}

// A control that outlives the styles (a form freed after the libraries shut down) keeps its painter through the look
// changes on the way out, among them the fall back to the root when its master look and feel goes first (as a grid's
// goes before the tabs of its details), and goes without raising.
TEST(uiPCPaintersFactory, AControlOutlivingTheStylesKeepsItsPainterThroughLookChangesAndGoesQuietly) {
    // The control and its painter are taken while the styles exist; the styles are withdrawn only
    // afterwards, so every later change happens with no factory.
    auto master = std::make_unique<TuiLookAndFeel>(nullptr);
    master->SetKind(lfStandard);
    std::unique_ptr<TuiTabControl, rtl::TComponentDeleter> control(new TuiTabControl(nullptr));
    control->LookAndFeel().SetMaster(master.get());
    const TuiPCPainterClass painter = &control->Painter().ClassType();
    const TStylesWithdrawn withdrawn;
    EXPECT_NO_THROW(master->SetKind(lfFlat));
    // Freeing the master drops the control back to the root look, which is UltraFlat, yet the
    // painter stays the one captured above.
    EXPECT_NO_THROW(master.reset());
    EXPECT_EQ(control->LookAndFeel().Kind(), lfUltraFlat) << "the root's look after the master went";
    EXPECT_EQ(&control->Painter().ClassType(), painter);
    EXPECT_NO_THROW(control.reset());
}

TEST(uiPCPaintersFactory, AStyleIsRegisteredOnceAndTheLastUnregisteredFreesTheFactory) {
    const TStylesWithdrawn withdrawn;
    const TuiPCPainterClass stiff = &TStiffPainter::StaticClass();
    // Registering the same class twice keeps a single entry, and an id that no style has (1 here)
    // answers null.
    RegisterPCPainterClass(stiff);
    const TuiPCPaintersFactory* first = PCPaintersFactory();
    ASSERT_NE(first, nullptr);
    RegisterPCPainterClass(stiff);
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(first->GetPainterClass(98), stiff);
    EXPECT_EQ(first->GetPainterClass(1), nullptr);
    // Unregistering the only style frees the factory, and a new registration builds a fresh
    // factory that starts with just that style.
    UnregisterPCPainterClass(stiff);
    EXPECT_EQ(PCPaintersFactory(), nullptr);
    RegisterPCPainterClass(stiff);
    ASSERT_NE(PCPaintersFactory(), nullptr);
    EXPECT_EQ(PCPaintersFactory()->Count(), 1);
    UnregisterPCPainterClass(stiff);
}

TEST(uiPCPaintersFactory, ANilClassMakesNoPainter) {
    auto host = ui_test::ShowTabControlForm(200, 100);
    try {
        // Asking for a painter with no class is refused with the factory's error instead of
        // producing a painter.
        PCPaintersFactory()->GetPainterInstance(nullptr, *host.Control);
        FAIL() << "a painter was made of no class";
    } catch (const EuxException& error) {
        EXPECT_EQ(error.Message(), u"TuiPCPaintersFactory.GetPainterInstance: PCPainterClass is nil");
    }
}

// Style 0 lets the look choose the painter: Standard takes Tabs, Flat takes Flat, UltraFlat takes
// UltraFlat and Office11 takes Office11, while the Style property itself stays 0 throughout.
TEST(uiPCPaintersFactory, StyleZeroTakesTheStyleOfTheLookAndFeel) {
    struct TCase {
        TuiLookAndFeelKind Kind;
        bool NativeStyle;
        const char16_t* Style;
    };
    // The native style of any kind takes the Tabs style.
    const TCase cases[] = {{lfStandard, false, u"Tabs"},       {lfFlat, false, u"Flat"},
                           {lfUltraFlat, true, u"Tabs"},       {lfFlat, true, u"Tabs"},
                           {lfUltraFlat, false, u"UltraFlat"}, {lfOffice11, false, u"Office11"}};
    auto host = ui_test::ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    for (const TCase& test : cases) {
        control.LookAndFeel().SetKind(test.Kind);
        control.LookAndFeel().SetNativeStyle(test.NativeStyle);
        EXPECT_EQ(control.Painter().ClassType().GetStyleName(), test.Style)
            << "kind " << int(test.Kind) << " native " << test.NativeStyle;
        EXPECT_EQ(control.Style(), 0);
    }
    control.LookAndFeel().SetKind(lfOffice11);
    // Naming a skin gives the look a skin painter, and then the Office11 kind no longer picks the
    // Office11 style.
    control.LookAndFeel().SetSkinName(u"Blue");
    ASSERT_NE(control.LookAndFeel().SkinPainter(), nullptr);
    EXPECT_NE(control.Painter().ClassType().GetStyleName(), u"Office11") << "a skin's look is not Office 2003's";
}

TEST(uiPCPaintersFactory, ANewControlTakesTheUltraFlatStyleOfTheDefaultLook) {
    std::unique_ptr<TuiTabControl, rtl::TComponentDeleter> control(new TuiTabControl(nullptr));
    // A control with no form and no master gets UltraFlat as its default kind, and so the
    // UltraFlat painter.
    EXPECT_EQ(control->LookAndFeel().Kind(), lfUltraFlat);
    EXPECT_EQ(control->Painter().ClassType().GetStyleName(), u"UltraFlat");
}

TEST(uiPCPaintersFactory, AControlsStyleSwitchesPaintersAndIgnoresUnknownIds) {
    auto host = ui_test::ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    // Style 7 picks the Flat painter; the unknown 42 is ignored, leaving both Style and the
    // painter on 7; 0 returns to the look's painter, which is Tabs under the standard look the
    // helper pins.
    control.SetStyle(7);
    EXPECT_EQ(&control.Painter().ClassType(), &TuiPCFlatPainter::StaticClass());
    control.SetStyle(42);
    EXPECT_EQ(control.Style(), 7);
    EXPECT_EQ(&control.Painter().ClassType(), &TuiPCFlatPainter::StaticClass());
    control.SetStyle(0);
    EXPECT_EQ(&control.Painter().ClassType(), &TuiPCTabsPainter::StaticClass());
}

TEST(uiPCPaintersFactory, AStyleThatCannotRotateRefusesRotateAndSwitchesItOff) {
    // Stiff is added to the shared factory for this test alone and removed again at the end.
    RegisterPCPainterClass(&TStiffPainter::StaticClass());
    auto host = ui_test::ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    // Rotate is on before the switch, so the check below shows that choosing style 98 turns it
    // off.
    control.SetRotate(true);
    control.SetStyle(98);
    EXPECT_FALSE(control.Rotate());
    try {
        // Asking for rotation under Stiff throws and leaves Rotate off.
        control.SetRotate(true);
        ADD_FAILURE() << "Stiff rotated its tabs";
    } catch (const EuxException& error) {
        EXPECT_EQ(error.Message(), u"TuiCustomTabControl.SetRotate: Stiff style does not support rotation of tabs");
    }
    EXPECT_FALSE(control.Rotate());
    // The control leaves the Stiff style before its class is unregistered.
    control.SetStyle(0);
    UnregisterPCPainterClass(&TStiffPainter::StaticClass());
}

} // namespace
} // namespace ui
