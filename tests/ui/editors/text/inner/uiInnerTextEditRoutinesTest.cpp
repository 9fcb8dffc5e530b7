/*
 * Checks two helpers against a plain edit window that is shown and focused on a test form. One
 * helper reads the caret index, which must be the caret end of a selection set with EM_SETSEL,
 * including positions in a 40000-character text. The other is a saved selection-and-key state,
 * which must report a change when the selection, the key or the window differs from when it was
 * saved.
 */
#include "ui/editors/text/inner/uiInnerTextEditRoutines.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "vcl/stdctrls/Edit.h"

#include <gtest/gtest.h>

namespace {

class InnerTextEditRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::CreateTestForm();
        Edit = new vcl::TEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetBounds(8, 8, 160, 24);
        ui_test::ShowTestForm(*Form);
        Edit->SetFocus();
        ui_test::ProcessPendingMessages();
    }
    HWND Window() { return Edit->Handle(); }
    // EM_SETSEL takes the anchor first and the active end second, so an anchor above the caret
    // gives a backward selection whose caret sits at its lower end. EM_SCROLLCARET then brings
    // that caret into view.
    void Select(int32_t anchor, int32_t caret) {
        SendMessageW(Window(), EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(caret));
        SendMessageW(Window(), EM_SCROLLCARET, 0, 0);
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TEdit* Edit = nullptr; // owned by the form
};

TEST_F(InnerTextEditRoutinesTest, TheCaretIndexOfALongTextNeedsMoreThanSixteenBits) {
    // A limit of zero lifts the edit's default limit, which is below 40000, so the whole text
    // fits.
    SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
    Edit->SetText(rtl::UnicodeString(40000, u'a'));
    const struct {
        int32_t anchor;
        int32_t caret;
    } cases[] = {{35000, 35000}, {34990, 35000}, {35000, 34990}, {40000, 40000}, {0, 0}, {5, 3}};
    for (const auto& c : cases) {
        Select(c.anchor, c.caret);
        EXPECT_EQ(ui::GetCaretCharIndex(Window()), c.caret) << c.anchor << " " << c.caret;
    }
    // An empty text leaves only index 0 for the caret.
    Edit->SetText(u"");
    EXPECT_EQ(ui::GetCaretCharIndex(Window()), 0);
}

TEST_F(InnerTextEditRoutinesTest, TheSavedStateTellsWhatAKeyChanged) {
    Edit->SetText(u"abc");
    Select(1, 2);
    ui::TuiCustomInnerTextEditPrevState state;
    // The second argument is stored with the selection. Passing 8 instead of 7 later counts as a
    // change even when the selection is the same.
    ui::SaveInnerTextEditState(Window(), 7, state);
    EXPECT_EQ(state.SavedSelStart, 1);
    // The selection 1..2 is saved as start 1 and length 1.
    EXPECT_EQ(state.SavedSelLength, 1);
    EXPECT_FALSE(ui::InnerTextEditStateChanged(Window(), 7, state));
    Select(0, 2);
    EXPECT_TRUE(ui::InnerTextEditStateChanged(Window(), 7, state));
    Select(1, 2);
    EXPECT_TRUE(ui::InnerTextEditStateChanged(Window(), 8, state)) << "the text changed, the selection did not";
    EXPECT_TRUE(ui::InnerTextEditStateChanged(nullptr, 7, state));
}

} // namespace
