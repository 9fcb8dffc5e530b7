// The component messages that announce changes of a control's state to itself and to its children, and size
// constraints.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "tests/vcl/TestControls.h"
#include "vcl/controls/SizeConstraints.h"
#include "vcl/forms/Application.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/stdctrls/ListBox.h"
#include "vcl/stdctrls/Memo.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using vcl_test::AddControl;

// A control that records every component message it receives, with its WParam, and children's CM_INVALIDATE.
class TMessageRecorder : public vcl_test::TLoggingControl {
public:
    using TLoggingControl::TLoggingControl;
    // Message id and WParam of each component message, in order of arrival. Only ids from CM_BASE
    // up to, but not including, CN_BASE are kept.
    std::vector<std::pair<uint32_t, uintptr_t>> Received;

    void Dispatch(vcl::TMessage& message) override {
        if (message.Msg >= vcl::CM_BASE && message.Msg < vcl::CN_BASE) {
            Received.emplace_back(message.Msg, message.WParam);
        }
        // Passed on after recording, so the control still handles the message as usual.
        TLoggingControl::Dispatch(message);
    }
    // True when any recorded message has this id, whatever its WParam.
    bool Got(uint32_t msg) const {
        return std::any_of(Received.begin(), Received.end(), [msg](const auto& m) { return m.first == msg; });
    }
};

struct TAnnouncedChange {
    const char* Name;
    std::function<void(vcl::TWinControl&)> Change;
    uint32_t OwnMessage;
    uint32_t ChildMessage; // 0: the children hear nothing
};

// Each change gets a fresh form, parent and child, so no change sees state left by another. The
// lists are cleared after creation so that messages sent while building the controls do not count.
TEST(ComponentMessages, AChangeIsAnnouncedToTheControlAndWhatChildrenInheritToThem) {
    // Visible, enabled, text and cursor are announced to the control alone. Colour, font, show
    // hint, reading order and 3D look also reach the child as the matching parent-changed message.
    const TAnnouncedChange changes[] = {
        {"visible", [](vcl::TWinControl& c) { c.Hide(); }, vcl::CM_VISIBLECHANGED, 0},
        {"enabled", [](vcl::TWinControl& c) { c.SetEnabled(false); }, vcl::CM_ENABLEDCHANGED, 0},
        {"text", [](vcl::TWinControl& c) { c.SetCaption(u"新"); }, vcl::CM_TEXTCHANGED, 0},
        {"cursor", [](vcl::TWinControl& c) { c.SetCursor(vcl::crIBeam); }, vcl::CM_CURSORCHANGED, 0},
        {"colour", [](vcl::TWinControl& c) { c.SetColor(vcl::clAqua); }, vcl::CM_COLORCHANGED,
         vcl::CM_PARENTCOLORCHANGED},
        {"font", [](vcl::TWinControl& c) { c.Font().SetSize(15); }, vcl::CM_FONTCHANGED, vcl::CM_PARENTFONTCHANGED},
        {"show hint", [](vcl::TWinControl& c) { c.SetShowHint(true); }, vcl::CM_SHOWHINTCHANGED,
         vcl::CM_PARENTSHOWHINTCHANGED},
        {"reading order", [](vcl::TWinControl& c) { c.SetBiDiMode(vcl::bdRightToLeft); }, vcl::CM_BIDIMODECHANGED,
         vcl::CM_PARENTBIDIMODECHANGED},
        {"3D look", [](vcl::TWinControl& c) { c.SetCtl3D(false); }, vcl::CM_CTL3DCHANGED, vcl::CM_PARENTCTL3DCHANGED},
    };
    for (const TAnnouncedChange& change : changes) {
        SCOPED_TRACE(change.Name);
        auto form = ui_test::ShowNewTestForm(200, 100, ui_test::TFormPlacement::OffScreen);
        auto* parent = AddControl<TMessageRecorder>(*form, u"Parent", vcl::Bounds(0, 0, 100, 60));
        auto* child = AddControl<TMessageRecorder>(*parent, u"Child");
        parent->Received.clear();
        child->Received.clear();
        change.Change(*parent);
        EXPECT_TRUE(parent->Got(change.OwnMessage));
        EXPECT_EQ(child->Got(change.ChildMessage), change.ChildMessage != 0);
    }
}

// A Windows control that counts the messages making it lay out its contents anew: a font given, a line height set.
template <class TNative>
class TLayoutCounting : public TNative {
public:
    using TNative::TNative;
    // Dispatch writes through this on every message, so it must point at a live counter before the
    // control gets any. AddLayoutCounting sets it right after construction.
    int* Layouts = nullptr; // not owned

    void Dispatch(vcl::TMessage& message) override {
        *Layouts += message.Msg == WM_SETFONT || message.Msg == LB_SETITEMHEIGHT ? 1 : 0;
        TNative::Dispatch(message);
    }
};

template <class TNative>
TNative* AddLayoutCounting(vcl::TWinControl& parent, int& layouts) {
    auto* control = new TLayoutCounting<TNative>(&parent);
    // Set before SetBoundsRect and SetParent, which can dispatch messages and create the window.
    control->Layouts = &layouts;
    control->SetBoundsRect(vcl::Bounds(0, 0, 80, 60));
    control->SetParent(&parent);
    return control;
}

// A Windows control is given the control's font only when the GDI font changed: a colour changed alone, on the
// control or on the parent whose font it takes, leaves the window as it is (a multi-line edit would lay all its text
// out anew), and a new size reaches it.
TEST(ComponentMessages, AWindowsControlIsGivenTheFontOnlyWhenItsGdiFontChanges) {
    struct TCase {
        const char* What;
        std::function<vcl::TWinControl*(vcl::TWinControl&, int&)> Add;
    };
    const TCase cases[] = {
        {"edit", AddLayoutCounting<vcl::TEdit>},
        {"memo", AddLayoutCounting<vcl::TMemo>},
        {"virtual list box",
         [](vcl::TWinControl& parent, int& layouts) {
             auto* list = AddLayoutCounting<vcl::TListBox>(parent, layouts);
             list->SetStyle(vcl::lbVirtual);
             list->SetCount(30);
             return list;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto form = ui_test::ShowNewTestForm(200, 100, ui_test::TFormPlacement::OffScreen);
        int layouts = 0;
        vcl::TWinControl& control = *c.Add(*form, layouts);
        // WM_GETFONT returns the font handle the window was last given.
        const auto windowFont = [&control] { return SendMessageW(control.Handle(), WM_GETFONT, 0, 0); };
        const LRESULT given = windowFont();
        // The window must start with the control's own GDI font, or the comparisons below would be
        // against the wrong handle.
        ASSERT_EQ(given, reinterpret_cast<LRESULT>(control.Font().Handle()));
        // Messages sent while the window was created are not counted.
        layouts = 0;

        // Colour-only changes are made in three ways: set on the control's font, assigned from a
        // copy that differs only in colour, and taken from the parent through ParentFont and then
        // changed there.
        control.Font().SetColor(vcl::clRed);
        vcl::TFont blue;
        blue.Assign(&control.Font());
        blue.SetColor(vcl::clBlue);
        control.Font().Assign(&blue);
        control.SetParentFont(true);
        form->Font().SetColor(vcl::clGreen);
        EXPECT_EQ(control.Font().Color(), vcl::clGreen);
        EXPECT_EQ(windowFont(), given) << "the window keeps its very font";
        EXPECT_EQ(layouts, 0) << "and lays nothing out anew";

        // A new size changes the GDI font, so the window gets the new handle and lays itself out
        // at least once.
        form->Font().SetSize(14);
        EXPECT_EQ(windowFont(), reinterpret_cast<LRESULT>(control.Font().Handle()));
        EXPECT_GT(layouts, 0);
    }
}

// The child receives its own CM_INVALIDATE with WParam 0, and the parent receives exactly one,
// with WParam 1. The child's list is not cleared, so only its last message is checked.
TEST(ComponentMessages, InvalidatingAControlTellsItsParentWithWParamOne) {
    auto form = ui_test::ShowNewTestForm(200, 100, ui_test::TFormPlacement::OffScreen);
    auto* parent = AddControl<TMessageRecorder>(*form, u"Parent", vcl::Bounds(0, 0, 100, 60));
    auto* child = AddControl<TMessageRecorder>(*parent, u"Child");
    parent->Received.clear();
    child->Invalidate();
    EXPECT_EQ(child->Received.back(), std::make_pair(vcl::CM_INVALIDATE, uintptr_t{0}));
    EXPECT_EQ(parent->Received, (std::vector<std::pair<uint32_t, uintptr_t>>{{vcl::CM_INVALIDATE, 1}}));
}

TEST(ComponentMessages, SystemColourAndSettingChangesReachEveryControl) {
    auto form = ui_test::ShowNewTestForm(200, 100, ui_test::TFormPlacement::OffScreen);
    auto* parent = AddControl<TMessageRecorder>(*form, u"Parent", vcl::Bounds(0, 0, 100, 60));
    auto* child = AddControl<TMessageRecorder>(*parent, u"Child");
    // The system messages go to the application's window; the checks require them to arrive at a
    // grandchild of the form as CM_SYSCOLORCHANGE and CM_WININICHANGE.
    SendMessageW(vcl::Application().Handle(), WM_SYSCOLORCHANGE, 0, 0);
    SendMessageW(vcl::Application().Handle(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    EXPECT_TRUE(child->Got(vcl::CM_SYSCOLORCHANGE));
    EXPECT_TRUE(child->Got(vcl::CM_WININICHANGE));
}

// The limit just set wins and moves the opposite one to meet it. A maximum width of 30 pulls the
// minimum from 50 down to 30, and a minimum height of 60 pushes the maximum from 40 up to 60.
TEST(SizeConstraints, ALimitThatCrossesTheOppositeOneMovesIt) {
    vcl::TSizeConstraints constraints(nullptr);
    int changes = 0;
    constraints.SetOnChange([&](rtl::TObject*) { ++changes; });
    constraints.SetMinWidth(50);
    constraints.SetMaxWidth(30);
    EXPECT_EQ(constraints.MinWidth(), 30);
    constraints.SetMaxHeight(40);
    constraints.SetMinHeight(60);
    EXPECT_EQ(constraints.MaxHeight(), 60);
    constraints.SetMinHeight(60);
    // Four calls changed something; the repeated SetMinHeight(60) changes nothing and fires no
    // OnChange.
    EXPECT_EQ(changes, 4);
    int32_t width = 100;
    int32_t height = 10;
    // Apply clamps in place: width 100 falls to MaxWidth 30 and height 10 rises to MinHeight 60.
    constraints.Apply(width, height);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 60);
}

} // namespace
