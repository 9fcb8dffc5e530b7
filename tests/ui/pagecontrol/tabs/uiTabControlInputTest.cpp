// The tab control driven as a user drives it: clicks select tabs and focus the control, keys move between selectable
// tabs (Ctrl+Tab wrapping round, arrows not), accelerators select their tab, the close button closes the selected
// tab unless OnCanClose refuses, and hot tracking colours the captions.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/pagecontrol/painters/uiPCStandardPainter.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Messages.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::ShowTabControlForm;

// A control on the test display with five tabs, the first one disabled, focused.
struct TFocusedTabs {
    // Control binds to the control inside Host, so Host must be declared first, since members are
    // initialized in declaration order.
    ui_test::TTabControlForm Host = ShowTabControlForm(400, 120, ui_test::TFormPlacement::OnScreen);
    TuiTabControl& Control = *Host.Control;

    TFocusedTabs() {
        // The ampersand in "&File" gives tab 0 the accelerator F. Disabling tab 0 makes tab 1 the
        // first selectable tab, which every key test depends on.
        ui_test::AddTabs(Control, {u"&File", u"Edit", u"View", u"Tools", u"Help"});
        Control.Tabs().Tab(0).SetEnabled(false);
        // Starting on the last tab means Right has nowhere to go and Ctrl+Tab has to wrap.
        Control.SetTabIndex(4);
        // The focus messages are pumped right after, so Focused() already holds when a test
        // begins.
        Control.SetFocus();
        ui_test::ProcessPendingMessages();
    }
};

TEST(uiTabControlInput, KeysStepBetweenSelectableTabs) {
    TFocusedTabs tabs;
    TuiTabControl& control = tabs.Control;
    ASSERT_TRUE(control.Focused());
    ui_test::PressKey(VK_RIGHT);
    EXPECT_EQ(control.TabIndex(), 4) << "Right on the last tab does nothing";
    EXPECT_TRUE(control.Focused()) << "and the key is not passed on to move the focus";
    ui_test::PressKey(VK_TAB, {vcl::ssCtrl});
    // Ctrl+Tab from 4 wraps past the disabled tab 0 and lands on 1.
    EXPECT_EQ(control.TabIndex(), 1) << "Ctrl+Tab wraps to the first selectable tab";
    ui_test::PressKey(VK_TAB, {vcl::ssCtrl, vcl::ssShift});
    EXPECT_EQ(control.TabIndex(), 4) << "Ctrl+Shift+Tab wraps backward";
    ui_test::PressKey(VK_LEFT);
    EXPECT_EQ(control.TabIndex(), 3);
    ui_test::PressKey(VK_HOME);
    EXPECT_EQ(control.TabIndex(), 1) << "Home skips the disabled tab";
    // From tab 1, Left could only reach the disabled tab 0, and arrows do not wrap to 4, so the
    // index stays at 1.
    ui_test::PressKey(VK_LEFT);
    EXPECT_EQ(control.TabIndex(), 1);
    ui_test::PressKey(VK_END);
    EXPECT_EQ(control.TabIndex(), 4);
}

TEST(uiTabControlInput, AnAcceleratorSelectsItsTab) {
    TFocusedTabs tabs;
    TuiTabControl& control = tabs.Control;
    // Tab 0 is enabled again here so its F accelerator can apply.
    control.Tabs().Tab(0).SetEnabled(true);
    // Perform returns 1 when the character is taken as a tab's accelerator and 0 when no caption
    // matches, as with 'x' below.
    EXPECT_EQ(control.Perform(vcl::CM_DIALOGCHAR, u'f'), 1);
    EXPECT_EQ(control.TabIndex(), 0);
    EXPECT_EQ(control.Perform(vcl::CM_DIALOGCHAR, u'x'), 0);
    // Moving away from tab 0 first lets the Alt+F result show up as a change.
    control.SetTabIndex(2);
    ui_test::PressKey('F', {vcl::ssAlt});
    EXPECT_EQ(control.TabIndex(), 0) << "Alt+F reaches the control through its form";
    control.Tabs().Tab(0).SetEnabled(false);
    control.SetTabIndex(2);
    EXPECT_EQ(control.Perform(vcl::CM_DIALOGCHAR, u'f'), 0) << "a disabled tab takes no accelerator";
}

TEST(uiTabControlInput, TheControlWantsTheArrowKeys) {
    auto host = ShowTabControlForm(200, 100);
    // DLGC_WANTARROWS asks the dialog manager to hand arrow keys to the control instead of using
    // them to move the focus.
    EXPECT_NE(host.Control->Perform(WM_GETDLGCODE) & DLGC_WANTARROWS, 0);
}

TEST(uiTabControlInput, AClickSelectsATabAndFocusesTheControl) {
    TFocusedTabs tabs;
    TuiTabControl& control = tabs.Control;
    // The edit is owned by the form and freed with it. It takes the focus away, so the click's
    // focusing can be seen.
    auto* edit = new vcl::TEdit(tabs.Host.Form.get());
    edit->SetBounds(0, 100, 100, 20);
    edit->SetParent(tabs.Host.Form.get());
    edit->SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_FALSE(control.Focused());
    int changes = 0;
    // The handler counts OnChange calls, and the one click must fire exactly one.
    control.SetOnChange([&changes](rtl::TObject*) { ++changes; });
    ui_test::Click(control, ui_test::TabCenter(control, 2));
    EXPECT_EQ(control.TabIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(control.Focused());
    ui_test::Click(control, ui_test::TabCenter(control, 0));
    EXPECT_EQ(control.TabIndex(), 2) << "a disabled tab is not selected";
}

TEST(uiTabControlInput, TheCloseButtonClosesTheSelectedTabUnlessOnCanCloseRefuses) {
    TFocusedTabs tabs;
    TuiTabControl& control = tabs.Control;
    // Adding pcoCloseButton puts an nbClose entry into the standard painter's navigator queue,
    // where its bounds are looked up.
    control.SetOptions(uiPCDefaultOptions + TuiPCOptions{pcoCloseButton});
    control.SetTabIndex(2);
    vcl::TRect close;
    // The dynamic_cast to a reference throws std::bad_cast if the painter is not the standard one.
    // If no nbClose entry exists, close stays empty and the ASSERT below stops the test.
    for (const auto& entry : dynamic_cast<TuiPCStandardPainter&>(control.Painter()).NavigatorButtonQueue()) {
        if (entry.Button == nbClose) {
            close = entry.Bounds;
        }
    }
    ASSERT_FALSE(close.IsEmpty());
    const vcl::TPoint center{(close.Left + close.Right) / 2, (close.Top + close.Bottom) / 2};
    // allow and asked are captured by reference. The first click is refused, and the second is
    // allowed once allow is set.
    bool allow = false;
    int asked = 0;
    control.SetOnCanClose([&](rtl::TObject*, bool& canClose) {
        ++asked;
        canClose = allow;
    });
    ui_test::Click(control, center);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(control.Tabs().Count(), 5);
    allow = true;
    ui_test::Click(control, center);
    ASSERT_EQ(control.Tabs().Count(), 4);
    EXPECT_EQ(control.Tabs().IndexOf(u"View"), -1);
    // Closing "View" at index 2 shifts "Tools" down into index 2.
    EXPECT_EQ(control.TabIndex(), 2) << "the next tab takes the closed one's place";
}

TEST(uiTabControlInput, HotTrackingColoursTheCaptionUnderThePointer) {
    TFocusedTabs tabs;
    TuiTabControl& control = tabs.Control;
    control.SetHotTrack(true);
    // Tab 3 is highlighted so that its colour can be told apart from the hot tab 2 and the plain
    // tab 1.
    control.Tabs().Tab(3).SetHighlighted(true);
    ui_test::MouseMove(control, ui_test::TabCenter(control, 2));
    EXPECT_EQ(control.HotTabVisibleIndex(), 2);
    TuiPCCustomPainter& painter = control.Painter();
    EXPECT_EQ(painter.GetTabTextColor(2), HotCaptionColor());
    EXPECT_EQ(painter.GetTabTextColor(3), vcl::clHighlightText);
    EXPECT_EQ(painter.GetTabTextColor(1), vcl::clBtnText);
    ui_test::MouseMove(control, ui_test::TabCenter(control, 0));
    EXPECT_EQ(control.HotTabVisibleIndex(), -1) << "a disabled tab is never hot";
    // The point (200, 100) lies in the page area below the tab line, where no tab is under the
    // pointer.
    ui_test::MouseMove(control, {200, 100});
    EXPECT_EQ(control.HotTabVisibleIndex(), -1);
}

} // namespace
} // namespace ui
