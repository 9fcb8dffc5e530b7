/*
 * Tests the grid's notification list and the notifications a grid sends through it. A bare list is
 * driven directly with recording listeners to check acceptance by kind, delivery order,
 * duplicates, and the early stop once one listener handles. Then a grid on a shown form gets table
 * views with one string column and three records each. The fixture's single Listener, added
 * through Listen and taken off in TearDown, hears context popups, key presses, record count
 * changes and focus changes. A recording popup menu and a counting navigator show what the grid
 * still does itself.
 */
#include "ui/grid/control/uiGridNotifications.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "tests/ui/grid/common/RefreshCountingNavigator.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/system/Messages.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// A listener that records what it hears and handles what it is told to.
class TRecordingListener : public TuiCustomGridNotification {
public:
    // Kinds chooses what the list delivers to this listener; Handles is what it answers for
    // handled.
    explicit TRecordingListener(TuiGridNotificationKinds kinds, bool handles = false)
        : Kinds(kinds), Handles(handles) {}
    TuiGridNotificationKinds NotificationKinds() const override { return Kinds; }
    // Records each notification, then sets handled from Handles and runs OnNotify last, so a test
    // can act during a round, for example by removing another listener.
    void Notify(TuiGridNotificationKind kind, const TuiGridNotificationParam& param, bool& handled) override {
        Heard.push_back(kind);
        Params.push_back(param);
        if (param.Message != nullptr) {
            Keys.push_back(param.Message->WParam);
        }
        handled = Handles;
        if (OnNotify) {
            OnNotify();
        }
    }

    TuiGridNotificationKinds Kinds;
    bool Handles;
    std::vector<TuiGridNotificationKind> Heard;
    std::vector<TuiGridNotificationParam> Params;
    // The keys of the key messages, read while they lived.
    std::vector<uintptr_t> Keys;
    std::function<void()> OnNotify;
};

// A menu of the library's own kind that records where it popped up.
class TRecordingPopupMenu : public rtl::TComponent, public IuiPopupMenu {
    RTL_DECLARE_CLASS(TRecordingPopupMenu, rtl::TComponent)
public:
    explicit TRecordingPopupMenu(rtl::TComponent* owner) : TComponent(owner) {}
    bool IsShortCut(const vcl::TMessage&) override { return false; }
    // Popup only records the point, so no menu shows during a test.
    void Popup(int32_t x, int32_t y) override { Popups.push_back({x, y}); }
    std::vector<vcl::TPoint> Popups;
};

TEST(GridNotificationsTest, EachAcceptingListenerInOrderUntilOneHandles) {
    TuiGridNotifications list;
    TRecordingListener focus({gnkFocusedViewChanged});
    TRecordingListener popupFirst({gnkContextPopup});
    TRecordingListener popupHandles({gnkContextPopup, gnkKeyDown}, true);
    TRecordingListener popupLast({gnkContextPopup});
    // focus is added twice, but the list keeps it once.
    for (TRecordingListener* listener : {&focus, &popupFirst, &popupHandles, &popupLast, &focus}) {
        list.Add(listener);
    }
    EXPECT_EQ(list.Count(), 4);

    // Send returns true once a listener handles: focus does not accept popups, popupFirst hears
    // and passes on, popupHandles takes it, and popupLast is never asked.
    EXPECT_TRUE(list.Send(gnkContextPopup, {.KeyboardInvoked = true}));
    EXPECT_TRUE(focus.Heard.empty());
    ASSERT_EQ(popupFirst.Heard.size(), 1u);
    EXPECT_TRUE(popupFirst.Params[0].KeyboardInvoked);
    EXPECT_EQ(popupHandles.Heard.size(), 1u);
    EXPECT_TRUE(popupLast.Heard.empty());

    // A round that no listener handles returns false, and so does a kind that no listener accepts.
    EXPECT_FALSE(list.Send(gnkFocusedViewChanged, {}));
    EXPECT_EQ(focus.Heard.size(), 1u);
    EXPECT_FALSE(list.Send(gnkCustomization, {}));

    // A listener that leaves during a round is not asked afterwards.
    popupFirst.OnNotify = [&] { list.Remove(&popupHandles); };
    // popupFirst takes popupHandles off during the round, so popupLast is asked instead; since it
    // handles nothing, the round returns false.
    EXPECT_FALSE(list.Send(gnkContextPopup, {}));
    EXPECT_EQ(popupHandles.Heard.size(), 1u);
    EXPECT_EQ(popupLast.Heard.size(), 1u);
}

class GridNotificationsOnFormTest : public ui_test::GridOnFormTest {
protected:
    GridNotificationsOnFormTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = AddView();
    }
    void TearDown() override {
        // The listener is a fixture member, so it comes off the grid's list before the base
        // tear-down.
        Grid->Notifications().Remove(&Listener);
        GridOnFormTest::TearDown();
    }
    TuiGridTableView* AddView() {
        auto* view = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(view);
        TuiGridColumn* column = view->CreateColumn();
        view->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
        // Three records let the focus move from row 0 to row 1, and let the navigator's last
        // action go to row 2.
        view->DataController().SetRecordCount(3);
        ui_test::ProcessPendingMessages();
        return view;
    }
    void Listen(TuiGridNotificationKinds kinds, bool handles) {
        Listener.Kinds = kinds;
        Listener.Handles = handles;
        Grid->Notifications().Add(&Listener);
    }

    TuiGridTableView* View = nullptr;
    // It starts out accepting no kinds; Listen sets its kinds and whether it handles, then adds
    // it.
    TRecordingListener Listener{{}};
};

TEST_F(GridNotificationsOnFormTest, AContextPopupListenerThatHandlesKeepsTheMenuAndHearsTheKeyboardFlag) {
    auto* menu = new TRecordingPopupMenu(Form.get());
    View->SetPopupMenu(menu);
    TuiGridSite& site = View->Site();
    const vcl::TPoint screen = site.ClientToScreen({20, 20});
    // WM_CONTEXTMENU carries the window in WParam and the screen point in LParam; with no
    // listener, the menu pops up once.
    site.Perform(WM_CONTEXTMENU, reinterpret_cast<uintptr_t>(site.Handle()), MAKELPARAM(screen.X, screen.Y));
    EXPECT_EQ(menu->Popups.size(), 1u);

    Listen({gnkContextPopup}, true);
    site.Perform(WM_CONTEXTMENU, reinterpret_cast<uintptr_t>(site.Handle()), MAKELPARAM(screen.X, screen.Y));
    // What Shift+F10 and the menu key send.
    site.Perform(WM_CONTEXTMENU, reinterpret_cast<uintptr_t>(site.Handle()), MAKELPARAM(-1, -1));
    // The handling listener heard both messages, and the menu did not pop up again.
    EXPECT_EQ(menu->Popups.size(), 1u);
    ASSERT_EQ(Listener.Heard.size(), 2u);
    EXPECT_FALSE(Listener.Params[0].KeyboardInvoked);
    EXPECT_TRUE(Listener.Params[1].KeyboardInvoked);
    EXPECT_EQ(Listener.Params[0].GridView, View);

    // One that does not handle it leaves the menu to show.
    Listener.Handles = false;
    site.Perform(WM_CONTEXTMENU, reinterpret_cast<uintptr_t>(site.Handle()), MAKELPARAM(-1, -1));
    EXPECT_EQ(menu->Popups.size(), 2u);
}

TEST_F(GridNotificationsOnFormTest, AKeyListenerThatHandlesKeepsTheKeyFromTheSite) {
    View->Controller().FocusRowAt(0);
    View->Site().SetFocus();
    ui_test::ProcessPendingMessages();
    Listen({gnkKeyDown}, true);
    ui_test::PressKey(VK_DOWN);
    // The handled down key never reached the site, so the focus stays on row 0.
    EXPECT_EQ(View->DataController().GetFocusedRowIndex(), 0);
    ASSERT_FALSE(Listener.Keys.empty());
    EXPECT_EQ(Listener.Keys[0], VK_DOWN);

    Listener.Handles = false;
    ui_test::PressKey(VK_DOWN);
    // When the key is not handled, it moves the focus to row 1.
    EXPECT_EQ(View->DataController().GetFocusedRowIndex(), 1);
}

TEST_F(GridNotificationsOnFormTest, AddingRecordsAndMovingTheFocusAreHeard) {
    Listen({gnkRecordCountChanged, gnkFocusedRecordChanged}, false);
    View->DataController().SetRecordCount(5);
    ui_test::ProcessPendingMessages();
    // Raising the count from 3 to 5 brings only the count change, not a focus change.
    ASSERT_EQ(Listener.Heard, std::vector<TuiGridNotificationKind>{gnkRecordCountChanged});
    EXPECT_EQ(Listener.Params[0].GridView, View);

    // A change of the values alone keeps the count.
    View->DataController().SetValue(0, 0, rtl::Variant(u"x"));
    EXPECT_EQ(Listener.Heard.size(), 1u);
    View->Controller().FocusRowAt(2);
    EXPECT_EQ(Listener.Heard.back(), gnkFocusedRecordChanged);
}

TEST_F(GridNotificationsOnFormTest, FocusingAnotherViewRefreshesTheGridsNavigatorsOnceAndIsHeard) {
    TuiGridTableView* second = AddView();
    // View is focused first, so focusing second is a real change of the focused view.
    View->SetFocused(true);
    test::TRefreshCountingNavigator navigator;
    Grid->NavigatorNotifier().AddNavigator(&navigator);
    Listen({gnkFocusedViewChanged}, false);

    second->SetFocused(true);
    EXPECT_EQ(navigator.Refreshes, 1);
    EXPECT_EQ(Listener.Heard, std::vector<TuiGridNotificationKind>{gnkFocusedViewChanged});
    Grid->NavigatorNotifier().RemoveNavigator(&navigator);
}

TEST_F(GridNotificationsOnFormTest, TheGridsNavigatorAnswersForTheFocusedViewAndWithoutOneForNothing) {
    auto* bare = new TuiGrid(Form.get());
    bare->SetParent(Form.get());
    IuiNavigator* none = nullptr;
    // A grid with no views still answers as a navigator: it is inactive, allows no insert, and its
    // actions run without a focused view.
    ASSERT_TRUE(bare->QueryInterface(IuiNavigator::IID, reinterpret_cast<void**>(&none)));
    ASSERT_EQ(bare->FocusedView(), nullptr);
    EXPECT_FALSE(none->IsActive());
    EXPECT_FALSE(none->CanInsert());
    EXPECT_FALSE(none->IsBof());
    none->DoAction(nbiLast);
    none->ClearBookmark();

    IuiNavigator* navigator = nullptr;
    ASSERT_TRUE(Grid->QueryInterface(IuiNavigator::IID, reinterpret_cast<void**>(&navigator)));
    TuiGridTableView* second = AddView();
    second->SetFocused(true);
    ASSERT_EQ(Grid->FocusedView(), second);
    second->Controller().FocusRowAt(0);
    // The navigator follows the focused view, which is second: its last action moves second to row
    // 2 of 3 and leaves View on row 0.
    View->Controller().FocusRowAt(0);
    EXPECT_TRUE(navigator->IsActive());
    EXPECT_TRUE(navigator->IsBof());
    EXPECT_FALSE(navigator->IsEof());
    navigator->DoAction(nbiLast);
    EXPECT_EQ(second->DataController().GetFocusedRowIndex(), 2);
    EXPECT_TRUE(navigator->IsEof());
    EXPECT_EQ(View->DataController().GetFocusedRowIndex(), 0);
}

} // namespace
} // namespace ui
