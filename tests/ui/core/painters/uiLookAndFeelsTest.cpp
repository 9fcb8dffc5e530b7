// The look-and-feel settings: inheriting from the root and from masters, the painter each combination chooses, the
// controller editing the root, skins coming and going, listeners that leave while they are told, and the system's
// colour change.

#include "ui/core/painters/uiLookAndFeels.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "tests/ui/core/themes/ThemeApiDouble.h"
#include "ui/core/painters/looks/uiFlatPainter.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/painters/looks/uiOffice11Painter.h"
#include "ui/core/painters/looks/uiStandardPainter.h"
#include "ui/core/painters/looks/uiUltraFlatPainter.h"
#include "ui/core/painters/uiSystemPaletteNotifier.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ui {
namespace {

// A skin painter with nothing overridden; the tests only compare its address with the active
// painter.
class TLookSkinPainter final : public TuiCustomLookAndFeelPainter {};
const TLookSkinPainter LookSkinPainter{};

// Every test leaves the root as the UI core made it: nothing assigned, no controller, no test skin.
class uiLookAndFeel : public testing::Test {
protected:
    void TearDown() override {
        // Removes the test skin and clears the root's assigned values, so the root falls back to
        // its defaults for the next test.
        UnregisterSkin(u"TestSkin");
        RootLookAndFeel()->ResetAssignedValues();
    }

    // Registers the shared LookSkinPainter under the name with fresh skin data, which the registry
    // takes on success; a refused name fails the test.
    static void RegisterSkin(rtl::UnicodeStringView name) {
        std::unique_ptr<rtl::TObject> data = std::make_unique<rtl::TObject>();
        ASSERT_TRUE(ExtendedStylePainters()->Register(name, &LookSkinPainter, data));
    }
    static void UnregisterSkin(rtl::UnicodeStringView name) { ExtendedStylePainters()->Unregister(name); }

    // Records what OnChanged reports.
    static void Record(TuiLookAndFeel& lookAndFeel, std::vector<TuiLookAndFeelValues>& changes) {
        // The changes vector is captured by reference, so it must outlive every notice the
        // look-and-feel sends.
        lookAndFeel.SetOnChanged(
            [&changes](TuiLookAndFeel* /*sender*/, TuiLookAndFeelValues changed) { changes.push_back(changed); });
    }
};

// A listener that is not a look-and-feel, doing what a test asks when its master changes.
class TClientPersistent final : public rtl::TPersistent, public IuiLookAndFeelClient {
public:
    bool QueryInterface(const rtl::TGUID& iid, void** object) override {
        return rtl::QueryInterfaceOf<IuiLookAndFeelClient>(this, iid, object);
    }
    // Reference counts are not kept: each client lives by its own scope.
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }
    rtl::TObject* GetObject() override { return this; }
    // Counts the notice before running OnChange, so a handler that throws or removes the listener
    // is still counted.
    void MasterChanged(TuiLookAndFeel* sender, TuiLookAndFeelValues /*changed*/) override {
        ++Calls;
        if (OnChange) {
            OnChange(sender);
        }
    }
    void MasterDestroying(TuiLookAndFeel* /*sender*/) override {}

    int Calls = 0;
    // Optional action a test gives to run on each notice, with the changed look-and-feel as
    // sender.
    std::function<void(TuiLookAndFeel*)> OnChange;
};

TEST_F(uiLookAndFeel, ANewLookAndFeelFollowsTheRootUntilItsOwnValueIsAssigned) {
    TuiLookAndFeel follower(nullptr);
    TuiLookAndFeel own(nullptr);
    own.SetKind(lfStandard);
    // With nothing assigned it shows the root's default kind, ultra flat, and that kind's painter.
    EXPECT_EQ(follower.Kind(), lfUltraFlat);
    EXPECT_EQ(follower.ActivePainter(), &TuiUltraFlatLookAndFeelPainter::Instance());
    EXPECT_TRUE(follower.AssignedValues().IsEmpty());

    std::vector<TuiLookAndFeelValues> changes;
    Record(follower, changes);
    // A controller edits the root, so the follower takes the new kind and is told of the kind
    // alone.
    TuiLookAndFeelController controller(nullptr);
    controller.SetKind(lfFlat);
    EXPECT_EQ(follower.Kind(), lfFlat);
    EXPECT_EQ(follower.ActivePainter(), &TuiFlatLookAndFeelPainter::Instance());
    EXPECT_EQ(changes, std::vector<TuiLookAndFeelValues>{{lfvKind}});
    EXPECT_EQ(own.Kind(), lfStandard) << "an assigned value shields it from the root";
    EXPECT_EQ(own.ActivePainter(), &TuiStandardLookAndFeelPainter::Instance());

    controller.SetKind(lfOffice11);
    EXPECT_EQ(follower.ActivePainter(), &TuiOffice11LookAndFeelPainter::Instance());
    EXPECT_EQ(controller.Kind(), lfOffice11);
}

TEST_F(uiLookAndFeel, SettingTheValueItAlreadyHasMarksItAssignedAndTellsNothing) {
    TuiLookAndFeel lookAndFeel(nullptr);
    std::vector<TuiLookAndFeelValues> changes;
    Record(lookAndFeel, changes);
    // Each value set here equals what it already shows, so it becomes assigned without any notice.
    lookAndFeel.SetKind(lfUltraFlat);
    lookAndFeel.SetNativeStyle(false);
    lookAndFeel.SetSkinName(u"");
    EXPECT_EQ(lookAndFeel.AssignedValues(), uiAllLookAndFeelValues);
    EXPECT_TRUE(changes.empty());

    // From "" to "a" is one notice and from "a" to "A" a second.
    lookAndFeel.SetSkinName(u"a");
    lookAndFeel.SetSkinName(u"A");
    EXPECT_EQ(changes.size(), 2U) << "skin names compare with case";
}

TEST_F(uiLookAndFeel, TheNativeStyleChoosesTheNativePainterOnlyWhileVisualStylesAreActive) {
    ui_test::TThemeApiDouble api;
    RegisterSkin(u"TestSkin");
    TuiLookAndFeel lookAndFeel(nullptr);
    lookAndFeel.SetKind(lfStandard);
    // Kind, skin and native style are all assigned; while visual styles are on, the native style
    // wins over the registered skin.
    lookAndFeel.SetSkinName(u"TestSkin");
    lookAndFeel.SetNativeStyle(true);
    ASSERT_TRUE(AreVisualStylesActive());
    EXPECT_EQ(lookAndFeel.ActivePainter(), &TuiWinXPLookAndFeelPainter::Instance());
    EXPECT_EQ(lookAndFeel.PainterForObjectType(totButton), &TuiWinXPLookAndFeelPainter::Instance());

    // Hiding the class and closing its cached theme makes the tree-view theme fail to open on the
    // next request.
    api.HiddenClasses.insert(u"TreeView");
    CloseThemeOfType(totTreeView);
    // One type without a theme in the set is enough to give the whole set the kind's painter.
    EXPECT_EQ(lookAndFeel.PainterForObjectTypes({totButton, totTreeView}), &TuiStandardLookAndFeelPainter::Instance())
        << "a type without a theme takes the kind's painter, never the skin";
    EXPECT_EQ(lookAndFeel.PainterForObjectType(totTreeView), &TuiStandardLookAndFeelPainter::Instance());

    // With styles off the native style no longer applies, so the kind alone picks the painter.
    api.StylesOff = true;
    ui_test::TThemeApiDouble::AnnounceThemeChange();
    lookAndFeel.SetKind(lfFlat);
    EXPECT_EQ(lookAndFeel.ActivePainter(), &TuiFlatLookAndFeelPainter::Instance());
    // Styles are switched back on and announced, and the tree-view theme closed, while the double
    // still exists.
    api.StylesOff = false;
    ui_test::TThemeApiDouble::AnnounceThemeChange();
    CloseThemeOfType(totTreeView);
}

TEST_F(uiLookAndFeel, ARegisteredSkinWinsOverTheKindAndOneRegisteredLaterTakesOver) {
    TuiLookAndFeel named(nullptr);
    named.SetKind(lfStandard);
    // A skin name assigned before any skin of that name is registered is kept, and the kind paints
    // until then.
    named.SetSkinName(u"testskin");
    TuiLookAndFeel follower(nullptr);
    TuiLookAndFeelController controller(nullptr);
    // The controller puts the skin name on the root, which the follower inherits.
    controller.SetSkinName(u"TestSkin");
    EXPECT_EQ(named.ActivePainter(), &TuiStandardLookAndFeelPainter::Instance()) << "no such skin yet";
    EXPECT_EQ(follower.ActivePainter(), &TuiUltraFlatLookAndFeelPainter::Instance());

    std::vector<TuiLookAndFeelValues> changes;
    Record(named, changes);
    // Registering switches both the named look-and-feel and the inheriting one to the skin painter
    // at once.
    RegisterSkin(u"TestSkin");
    EXPECT_EQ(named.ActivePainter(), &LookSkinPainter) << "skin names are found without case";
    EXPECT_EQ(follower.ActivePainter(), &LookSkinPainter);
    EXPECT_EQ(changes.back(), uiAllLookAndFeelValues) << "the registry's notice";

    // Unregistering returns each one to the painter of its kind.
    UnregisterSkin(u"TestSkin");
    EXPECT_EQ(named.ActivePainter(), &TuiStandardLookAndFeelPainter::Instance());
    EXPECT_EQ(follower.ActivePainter(), &TuiUltraFlatLookAndFeelPainter::Instance());
}

TEST_F(uiLookAndFeel, TheLastControllerToGoResetsTheRoot) {
    TuiLookAndFeel follower(nullptr);
    auto first = std::make_unique<TuiLookAndFeelController>(nullptr);
    auto second = std::make_unique<TuiLookAndFeelController>(nullptr);
    // Both controllers write to the same root; destroying one keeps the values it set while the
    // other lives.
    first->SetKind(lfStandard);
    second->SetNativeStyle(true);
    first.reset();
    EXPECT_EQ(follower.Kind(), lfStandard) << "one controller is left";
    // When the second controller goes, the root loses every assigned value and its followers
    // return to the defaults.
    second.reset();
    EXPECT_EQ(follower.Kind(), lfUltraFlat);
    EXPECT_FALSE(follower.NativeStyle());
    EXPECT_TRUE(RootLookAndFeel()->AssignedValues().IsEmpty());

    TuiLookAndFeelController controller(nullptr);
    controller.SetKind(lfFlat);
    // Reset on a live controller writes the defaults onto the root as assigned values, so the
    // follower shows ultra flat again while the root counts every value assigned.
    controller.Reset();
    EXPECT_EQ(RootLookAndFeel()->AssignedValues(), uiAllLookAndFeelValues);
    EXPECT_EQ(follower.Kind(), lfUltraFlat);
}

TEST_F(uiLookAndFeel, MastersPassTheirChangesOnAndTheirDeathSendsTheListenersToTheRoot) {
    auto master = std::make_unique<TuiLookAndFeel>(nullptr);
    TuiLookAndFeel child(nullptr);
    TuiLookAndFeel grandchild(nullptr);
    child.SetMaster(master.get());
    grandchild.SetMaster(&child);
    // The kind passes from master through child to grandchild.
    master->SetKind(lfOffice11);
    EXPECT_EQ(grandchild.Kind(), lfOffice11);
    EXPECT_EQ(grandchild.Master(), &child);

    std::vector<TuiLookAndFeelValues> changes;
    Record(child, changes);
    // Neither making a look-and-feel its own master nor setting the present master again changes
    // anything or sends a notice.
    grandchild.SetMaster(&grandchild);
    child.SetMaster(master.get());
    EXPECT_EQ(grandchild.Master(), &child) << "itself and the present master are ignored";
    EXPECT_TRUE(changes.empty());

    // The child moves to the root and is told its kind changed, from office 11 to the root's ultra
    // flat; the grandchild still follows the child and so follows too.
    master.reset();
    EXPECT_EQ(child.Master(), RootLookAndFeel());
    EXPECT_EQ(changes, std::vector<TuiLookAndFeelValues>{{lfvKind}});
    EXPECT_EQ(grandchild.Kind(), lfUltraFlat);
    EXPECT_EQ(RootLookAndFeel()->Master(), nullptr);
}

TEST_F(uiLookAndFeel, AssignCopiesAssignedValuesAndMasterAndRejectsOtherClasses) {
    TuiLookAndFeel master(nullptr);
    master.SetNativeStyle(true);
    TuiLookAndFeel source(nullptr);
    source.SetMaster(&master);
    source.SetKind(lfStandard);
    TuiLookAndFeel target(nullptr);
    std::vector<TuiLookAndFeelValues> changes;
    Record(target, changes);
    // The target takes the source's master and its assigned kind; its native style comes through
    // the copied master, and both changes arrive in one notice.
    target.Assign(&source);
    EXPECT_EQ(target.Master(), &master);
    EXPECT_EQ(target.AssignedValues(), TuiLookAndFeelValues{lfvKind});
    EXPECT_EQ(target.Kind(), lfStandard);
    EXPECT_TRUE(target.NativeStyle());
    EXPECT_EQ(changes, (std::vector<TuiLookAndFeelValues>{{lfvKind, lfvNativeStyle}})) << "one notice";

    TClientPersistent other;
    // An object of another class is refused with a conversion error.
    EXPECT_THROW(target.Assign(&other), rtl::EConvertError);
}

TEST_F(uiLookAndFeel, AssignedValuesWrittenAtOnceTellOneChange) {
    TuiLookAndFeelController controller(nullptr);
    // The controller makes the root's kind flat, so clearing the look-and-feel's own values shows
    // flat.
    controller.SetKind(lfFlat);
    TuiLookAndFeel lookAndFeel(nullptr);
    lookAndFeel.SetKind(lfStandard);
    lookAndFeel.SetSkinName(u"x");
    std::vector<TuiLookAndFeelValues> changes;
    Record(lookAndFeel, changes);
    // Kind and skin name both revert in one call, so one notice carries both; the second call has
    // nothing left to clear and sends nothing.
    lookAndFeel.ResetAssignedValues();
    EXPECT_EQ(lookAndFeel.Kind(), lfFlat);
    EXPECT_EQ(lookAndFeel.SkinName(), u"");
    EXPECT_EQ(changes, (std::vector<TuiLookAndFeelValues>{{lfvKind, lfvSkinName}}));
    lookAndFeel.ResetAssignedValues();
    EXPECT_EQ(changes.size(), 1U);
}

// Work put off during a change of the root runs once, after every listener heard of it, even when a listener raised;
// outside a change it runs at once, and an owner that goes drops what it put off.
TEST_F(uiLookAndFeel, WorkPutOffUntilTheRootsChangeRunsOnceAtItsEnd) {
    std::vector<std::string> order;
    // Outside a change of the root the work runs before the call returns; the fixture itself
    // serves as its owner.
    RunAfterRootLookAndFeelChange(this, [&order] { order.push_back("at once"); });
    EXPECT_EQ(order, std::vector<std::string>{"at once"});

    order.clear();
    TClientPersistent first;
    TClientPersistent second;
    TClientPersistent gone;
    // During the change, first queues two pieces of work under its own name and one under gone,
    // then drops gone's; a second request from the same owner within one change does not run.
    first.OnChange = [&order, &first, &gone](TuiLookAndFeel*) {
        order.push_back("first");
        RunAfterRootLookAndFeelChange(&first, [&order] { order.push_back("first's work"); });
        RunAfterRootLookAndFeelChange(&first, [&order] { order.push_back("first's work again"); });
        RunAfterRootLookAndFeelChange(&gone, [&order] { order.push_back("gone's work"); });
        ForgetRootLookAndFeelChangeAction(&gone);
    };
    // second raises after being told, and the root's SetKind passes the exception on to the
    // caller.
    second.OnChange = [&order](TuiLookAndFeel*) {
        order.push_back("second");
        throw rtl::Exception(u"listener failed");
    };
    RootLookAndFeel()->AddListener(&first);
    RootLookAndFeel()->AddListener(&second);
    // The queued work still runs after the raise, once both listeners have heard of the change.
    EXPECT_THROW(RootLookAndFeel()->SetKind(lfOffice11), rtl::Exception);
    // The local listeners are taken off the root before they go out of scope.
    RootLookAndFeel()->RemoveListener(&first);
    RootLookAndFeel()->RemoveListener(&second);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first's work"}));
}

TEST_F(uiLookAndFeel, ListenersThatLeaveWhileToldSkipNobodyAndStrangersAreNotListed) {
    TuiLookAndFeel master(nullptr);
    TClientPersistent leaving;
    TClientPersistent staying;
    // leaving removes itself from within its first notice, which must not make the master skip the
    // listener after it.
    leaving.OnChange = [&leaving](TuiLookAndFeel* sender) { sender->RemoveListener(&leaving); };
    master.AddListener(&leaving);
    master.AddListener(&staying);
    // A second AddListener of the same client keeps a single entry.
    master.AddListener(&staying);
    master.SetKind(lfStandard);
    master.SetKind(lfFlat);
    EXPECT_EQ(leaving.Calls, 1);
    EXPECT_EQ(staying.Calls, 2) << "listed once, told every time";

    rtl::TPersistent stranger;
    // A TPersistent without the client interface is not listed; removing it, or a listener already
    // gone, is accepted.
    master.AddListener(&stranger);
    master.RemoveListener(&stranger);
    master.RemoveListener(&leaving);
}

TEST_F(uiLookAndFeel, ASystemColourChangeTellsTheNativeStyleChanged) {
    TuiLookAndFeel lookAndFeel(nullptr);
    std::vector<TuiLookAndFeelValues> changes;
    Record(lookAndFeel, changes);
    ASSERT_NE(PaletteChangeListenerWindow(), nullptr);
    // The message goes straight to the window that listens for system colour changes.
    SendMessageW(PaletteChangeListenerWindow(), WM_SYSCOLORCHANGE, 0, 0);
    // Its own notifier and the root's, which it follows, both tell it.
    ASSERT_FALSE(changes.empty());
    // Every notice it gets names the native style alone.
    for (const TuiLookAndFeelValues changed : changes) {
        EXPECT_EQ(changed, TuiLookAndFeelValues{lfvNativeStyle});
    }
}

} // namespace
} // namespace ui
