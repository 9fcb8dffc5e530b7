/*
 * Tests the button editor: the buttons it starts with, clicking the default button with
 * Ctrl+Enter, and a click handler that frees the editor. Other tests cover how many buttons a read
 * form keeps, how an edit mask changes editability, which style properties show, and registering
 * the properties class. The last test paints a pressed button while the mouse holds it and again
 * with the capture flag cleared, then compares where its dots land. Every form test runs
 * ProcessPendingMessages after each step, so focus, key and mouse messages are handled before the
 * next check.
 */
#include "ui/editors/buttonedit/uiButtonEdit.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/support/FreedMemoryWatch.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/editors/framework/buttons/uiEditButtons.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "vcl/forms/FormLoader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using ui::TuiButtonEdit;

// New properties hold one ellipsis button marked Default, and their container class is
// TuiButtonEdit or a class derived from it.
TEST(ButtonEditProperties, StartWithOneDefaultEllipsisButton) {
    ui::TuiButtonEditProperties properties(nullptr);
    ASSERT_EQ(properties.Buttons().Count(), 1);
    EXPECT_EQ(properties.Buttons().Items(0).Kind(), ui::bkEllipsis);
    EXPECT_TRUE(properties.Buttons().Items(0).Default());
    EXPECT_TRUE(properties.GetContainerClass().InheritsFrom(TuiButtonEdit::StaticClass()));
}

TEST(ButtonEditForm, CtrlEnterClicksTheDefaultButton) {
    auto form = ui_test::ShowNewTestForm(300, 100);
    auto* edit = new TuiButtonEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 200, 21);
    std::vector<int32_t> clicked;
    edit->ButtonEditProperties().SetOnButtonClick([&](rtl::TObject*, int32_t index) { clicked.push_back(index); });
    ui_test::ProcessPendingMessages();
    edit->InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    // Ctrl+Enter sent to the focused inner edit clicks button 0, the default one, and types
    // nothing into the text.
    ui_test::PressKey(VK_RETURN, {vcl::ssCtrl});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(clicked, std::vector<int32_t>{0});
    EXPECT_EQ(edit->GetDisplayText(), u"");
}

// A button's handler that frees its editor (a field the button removes) ends the editor's work on it, whether the
// mouse or the click key pressed the button.
TEST(ButtonEditForm, AnEditorFreedByItsButtonHandlerIsLeftAlone) {
    // Runs once with the mouse and once with Ctrl+Enter, with a new form and editor each time.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+Enter" : "mouse");
        auto form = ui_test::ShowNewTestForm(300, 100);
        auto* edit = new TuiButtonEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 200, 21);
        ui_test::ProcessPendingMessages();
        edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
        // The link reports whether the editor is alive without touching the editor's memory.
        const vcl::TControlLink link(edit);
        // Counts writes into freed blocks; zero means the editor stopped working on itself once
        // its handler freed it.
        ui_test::TFreedMemoryWatch watch;
        int clicks = 0;
        edit->ButtonEditProperties().SetOnButtonClick([&](rtl::TObject*, int32_t) {
            ++clicks;
            // std::exchange clears the test's pointer before freeing, so the test cannot use a
            // freed editor.
            rtl::TComponent::Free(std::exchange(edit, nullptr));
        });
        if (byKey) {
            ui_test::PressKey(VK_RETURN, {vcl::ssCtrl});
        } else {
            // Press and release reach the editor before the test looks again: the release frees it.
            ui_test::ClickAtOnce(*edit, {192, 10});
        }
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(link.Alive());
        EXPECT_EQ(watch.BlocksWrittenAfterFree(), 0);
    }
}

// A form holds exactly the buttons it stores: the default button gives way on the first read only.
TEST(ButtonEditForm, AReadFormHasExactlyItsStoredButtons) {
    // With 0 stored buttons, the read form drops the default button; with 2, it keeps just the two
    // stored ones.
    for (const int stored : {0, 2}) {
        SCOPED_TRACE(stored);
        auto form = ui_test::CreateTestForm();
        TuiButtonEdit* edit = nullptr;
        vcl::TFormLoader loader(*form);
        loader.Add(TuiButtonEdit::StaticClass(), u"Payee", u"", [&](rtl::TComponent& component) {
            edit = &static_cast<TuiButtonEdit&>(component);
            for (int i = 0; i < stored; ++i) {
                edit->ButtonEditProperties().Buttons().Add().SetKind(ui::bkGlyph);
            }
        });
        loader.Finish();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->ButtonEditProperties().Buttons().Count(), stored);
        // A second ReadState must neither drop nor add buttons, since the default button gives way
        // on the first read only.
        edit->ReadState(form.get(), [] {});
        EXPECT_EQ(edit->ButtonEditProperties().Buttons().Count(), stored);
    }
}

TEST(ButtonEditForm, AMaskedTextIsNoFreelyEditableText) {
    auto form = ui_test::CreateTestForm();
    auto* edit = new TuiButtonEdit(form.get());
    EXPECT_TRUE(edit->IsEditableTextField());
    // A mask such as "000-000;1;_" makes the text no longer freely editable.
    edit->ButtonEditProperties().SetEditMask(u"000-000;1;_");
    EXPECT_FALSE(edit->IsEditableTextField());
}

// Its styles store the button style, transparency and gradient; a plain editor's store none of the button values.
TEST(ButtonEditForm, TheStylesPublishTheButtonValues) {
    auto form = ui_test::CreateTestForm();
    auto* buttonEdit = new TuiButtonEdit(form.get());
    auto* textEdit = new ui::TuiTextEdit(form.get());
    for (const char16_t* name : {u"ButtonStyle", u"ButtonTransparency", u"GradientButtons"}) {
        EXPECT_TRUE(buttonEdit->EditStyle(ui::essFocused).IsStylePropertyVisible(name));
        EXPECT_FALSE(textEdit->EditStyle(ui::essFocused).IsStylePropertyVisible(name));
    }
    // The popup border and gradient properties stay hidden in the button editor's plain Style,
    // while Color still shows.
    for (const char16_t* name : {u"PopupBorderStyle", u"Gradient", u"GradientDirection"}) {
        EXPECT_FALSE(buttonEdit->Style().IsStylePropertyVisible(name));
    }
    EXPECT_TRUE(buttonEdit->Style().IsStylePropertyVisible(u"Color"));
}

TEST(ButtonEditUnit, StartUpRegistersTheButtonProperties) {
    // Starting the unit registers the properties class with the description "ButtonEdit", and
    // finalizing it takes the class out again.
    ui::InitializeButtonEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&ui::TuiButtonEditProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"ButtonEdit");
    ui::FinalizeButtonEditUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiButtonEditProperties::StaticClass()), -1);
}

// The view info a button editor shows, which only the editor's own classes reach.
struct TButtonEditShownViewInfo : ui::TuiCustomEdit {
    // Taking the member's address inside a derived struct yields a pointer to a member of
    // TuiCustomEdit, which ->* can then apply to any editor.
    static ui::TuiCustomEditViewInfo& Of(ui::TuiCustomEdit& editor) {
        return (editor.*&TButtonEditShownViewInfo::ShownViewInfo)();
    }
};

// The ink of the text colour inside a button, away from its frame.
vcl::TRect ButtonDotsOn(const ui_test::TDibSurface& surface, const vcl::TRect& button) {
    // Moves in 3 pixels on each side so that the button's frame is not taken for dots.
    const vcl::TRect inner = ui::InflateRectBy(button, -3, -3);
    // Starts as an inverted rectangle, so with no dot found Left stays greater than Right.
    vcl::TRect dots{inner.Right, inner.Bottom, inner.Left, inner.Top};
    for (int y = inner.Top; y < inner.Bottom; ++y) {
        for (int x = inner.Left; x < inner.Right; ++x) {
            if (surface.Pixel(x, y) == ui_test::Rgb(vcl::clBtnText)) {
                // Grows the box to take in the pixel. Right and Bottom are exclusive, so a lone
                // dot at (5,7) gives the box (5,7)-(6,8).
                dots = {std::min(dots.Left, x), std::min(dots.Top, y), std::max(dots.Right, x + 1),
                        std::max(dots.Bottom, y + 1)};
            }
        }
    }
    return dots;
}

// Held down with the mouse, the ellipsis button shows its dots a pixel right and down of where the same pressed
// picture puts them when no press was captured.
TEST(ButtonEditForm, AButtonHeldWithTheMouseShiftsItsDots) {
    auto form = ui_test::ShowNewTestForm(300, 100);
    auto* edit = new TuiButtonEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 200, 24);
    ui_test::ProcessPendingMessages();
    ui::TuiCustomEditViewInfo& shown = TButtonEditShownViewInfo::Of(*edit);
    // The button's bounds come from the view info the editor shows, so the press lands on the
    // button as it is laid out.
    const vcl::TRect button = shown.Buttons(0).Bounds;
    ui_test::MouseDown(*edit, vcl::mbLeft, ui_test::CentreOf(button));
    ui_test::ProcessPendingMessages();
    ui_test::TDibSurface held(edit->Width(), edit->Height());
    ui_test::PaintControl(*edit, held);
    ui::TuiCustomEditViewInfo& info = TButtonEditShownViewInfo::Of(*edit);
    // The press alone must leave button 0 pressed and the mouse captured.
    ASSERT_EQ(info.Buttons(0).State, ui::ebvsPressed);
    EXPECT_TRUE(info.ButtonCaptured);
    // Clearing the flag repaints the same pressed button as if no capture had happened, which
    // gives the reference dots.
    info.ButtonCaptured = false;
    ui_test::TCanvasSurface uncaptured(edit->Width(), edit->Height());
    info.Paint(uncaptured.Canvas);
    // Releases the mouse after both paintings, so the capture does not outlast the test.
    ui_test::MouseUp(*edit, vcl::mbLeft, ui_test::CentreOf(button));
    const vcl::TRect resting = ButtonDotsOn(uncaptured.Surface, button);
    ASSERT_LT(resting.Left, resting.Right) << "the dots are drawn";
    // While captured, the dots sit exactly one pixel right of and one pixel below the reference
    // dots.
    EXPECT_EQ(ButtonDotsOn(held, button), ui::ShiftRect(resting, 1, 1));
}

} // namespace
