/*
 * Tests a masked edit control on a real, shown form by typing synthetic keys, pasting through the
 * clipboard and sending native edit messages, then checking the shown text, the edit value and the
 * caret. The fixture places a focus-taking edit and the mask edit on a new form. Every helper
 * pumps pending messages after it acts, so the control has handled the input before any
 * expectation reads it. Further suites check validation on Enter with parameters, the unit's
 * registration of its properties class, and editors built by a form loader the way a stored form
 * is read.
 */
#include "ui/editors/mask/editor/uiMaskEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/mask/modes/uiMaskEditError.h"
#include "vcl/forms/FormLoader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

using ui::TuiEditMaskKind;
using ui::TuiMaskEdit;

// A form with a mask edit typed into as a user does, beside an ordinary edit that takes the focus away.
class MaskEditFormTest : public ::testing::Test {
protected:
    // Pumping at the end lets the new form and both controls handle their pending creation
    // messages before a test drives them.
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 200);
        Other = ui_test::PlaceFocusTaker(*Form);
        Edit = ui_test::PlaceOnForm<TuiMaskEdit>(*Form, 10, 10, 200, 21);
        ui_test::ProcessPendingMessages();
    }
    ui::TuiMaskEditProperties& Properties() { return Edit->MaskEditProperties(); }
    // Kind and mask are changed inside one update bracket, and messages are then pumped so the
    // editor has applied the mask before any typing starts.
    void SetMask(TuiEditMaskKind kind, const char16_t* mask) {
        Properties().BeginUpdate();
        Properties().SetMaskKind(kind);
        Properties().SetEditMask(mask);
        Properties().EndUpdate();
        ui_test::ProcessPendingMessages();
    }
    void FocusEdit() {
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // Synthetic keystrokes go to whichever window holds the focus, so callers focus the edit
    // first.
    static void Type(const char16_t* text) {
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
    }
    static void Press(uint16_t key, vcl::TShiftState shift = {}) {
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    // The display text is what the user sees, blanks and literals included, not the stored value.
    rtl::UnicodeString Shown() const { return Edit->GetDisplayText(); }
    // Compared between two entries to check that they paint the same columns.
    std::optional<std::pair<int, int>> InkColumns() const { return ui_test::TextEditInkColumns(*Edit); }

    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TEdit* Other = nullptr; // owned by the form
    TuiMaskEdit* Edit = nullptr; // owned by the form
};

// In ";1;_" the literals are saved with the value and '_' marks an empty place, so the 10 places
// show as "(___) ___-____".
TEST_F(MaskEditFormTest, APhoneMaskFillsItsPlacesAndStepsOverTheLiterals) {
    SetMask(TuiEditMaskKind::emkStandard, u"!\\(999\\) 000-0000;1;_");
    FocusEdit();
    EXPECT_EQ(Shown(), u"(___) ___-____");
    Edit->SetSelStart(0);
    // Typing at 0 steps over the literal '(' so the digit lands at 1 and the caret moves on to 2.
    Type(u"1");
    EXPECT_EQ(Shown(), u"(1__) ___-____");
    EXPECT_EQ(Edit->SelStart(), 2);
    // The 'x' is refused because no digit place accepts it, so the ten digits fill all ten places.
    Type(u"23x4567890");
    EXPECT_EQ(Shown(), u"(123) 456-7890");
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"(123) 456-7890");
    EXPECT_TRUE(Edit->ChangedByUser());
}

TEST_F(MaskEditFormTest, AMaskThatSavesNoLiteralsKeepsOnlyTheTypedDigitsAsItsValue) {
    // The middle field 0 keeps literals out of the value.
    SetMask(TuiEditMaskKind::emkStandard, u"!\\(999\\) 000-0000;0;_");
    FocusEdit();
    Edit->SetSelStart(0);
    Type(u"1234567");
    EXPECT_EQ(Shown(), u"(123) 456-7___");
    // Seven digits fill seven of the ten places, and the last three read as spaces, giving 10
    // characters.
    EXPECT_EQ(Edit->ValueText(), u"1234567   ") << "unfilled places read as spaces";
    EXPECT_FALSE(Edit->IsEditableText()) << "a masked text is edited only through its mask";
}

// A paste overwrites as many places as it has characters, literals included.
TEST_F(MaskEditFormTest, PastedTextOverwritesThePlacesFromTheCaret) {
    // Pasting "(555) 123-4", 11 characters, overwrites places 0 to 10 and leaves the last three
    // blanks.
    SetMask(TuiEditMaskKind::emkStandard, u"!\\(999\\) 000-0000;1;_");
    FocusEdit();
    Edit->SetSelStart(0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::u16string digits = u"(555) 123-4";
    // A CF_UNICODETEXT block needs a movable global allocation with room for the terminating null;
    // once SetClipboardData takes it, the system owns it, so it is not freed here.
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (digits.size() + 1) * sizeof(char16_t));
    auto* chars = static_cast<char16_t*>(GlobalLock(data));
    std::copy(digits.begin(), digits.end(), chars);
    chars[digits.size()] = u'\0';
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    Edit->PasteFromClipboard();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Shown(), u"(555) 123-4___");
}

// A form reader sets the text before the editor is loaded; loading lays it into the mask.
TEST_F(MaskEditFormTest, TheTextReadWithTheFormIsLaidIntoTheMaskOnceLoaded) {
    // Blanks and literals are shown even without focus, so the loaded text appears laid into the
    // mask without focusing the edit.
    Properties().SetAlwaysShowBlanksAndLiterals(true);
    SetMask(TuiEditMaskKind::emkStandard, u"000-000;1;_");
    // While loading, the display value is kept exactly as given; only Loaded fits it into the
    // mask.
    Edit->SetStreamingState({rtl::TComponentState::csLoading});
    Edit->SetDisplayValue(rtl::Variant(rtl::UnicodeString(u"123-4")));
    EXPECT_EQ(Shown(), u"123-4");
    Edit->Loaded();
    EXPECT_EQ(Shown(), u"123-4__");
}

TEST_F(MaskEditFormTest, AStandardMaskSelectsTheCharacterAtTheCaretWhenTheSelectionMoves) {
    SetMask(TuiEditMaskKind::emkStandard, u"000-000;1;_");
    FocusEdit();
    // A bare caret at 5 is widened into a one-character selection, the place a typed digit would
    // overwrite.
    SendMessageW(Edit->InnerEdit().Handle(), EM_SETSEL, 5, 5);
    EXPECT_EQ(Edit->SelStart(), 5);
    EXPECT_EQ(Edit->SelLength(), 1);
    // From 5 the first Left reaches 4; the second skips the literal '-' at 3 and lands on 2.
    Press(VK_LEFT);
    Press(VK_LEFT);
    EXPECT_EQ(Edit->SelStart(), 2);
    EXPECT_EQ(Edit->SelLength(), 1);
    Press(VK_LEFT);
    EXPECT_EQ(Edit->SelStart(), 1) << "the literal '-' is stepped over";
}

TEST_F(MaskEditFormTest, DeleteBlanksTheSelectedDigitsOfAStandardMask) {
    SetMask(TuiEditMaskKind::emkStandard, u"!\\(999\\) 000-0000;1;_");
    FocusEdit();
    Edit->SetSelStart(0);
    Type(u"1234567");
    // The selection covers "(12"; Delete blanks the two digit places but keeps the literal '('.
    Edit->Select(0, 3);
    Press(VK_DELETE);
    EXPECT_EQ(Shown(), u"(__3) 456-7___");
}

TEST_F(MaskEditFormTest, ARegularExpressionMaskRefusesACharacterThatCannotFollow) {
    SetMask(TuiEditMaskKind::emkRegExpr, u"\\d+");
    FocusEdit();
    // "12" still fits "\d+" and 'a' cannot follow, so it is dropped from both the shown text and
    // the value.
    Type(u"12a");
    EXPECT_EQ(Shown(), u"12");
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"12");
}

// Each character is checked where the caret stands, also after the editor took the one before: a digit after letters
// (or a letter after a digit) was checked at the mask's start and refused.
TEST_F(MaskEditFormTest, ARegularExpressionMaskTakesEachCharacterAfterTheOneBefore) {
    struct TCase {
        const char16_t* Mask;
        const char16_t* Typed;
    };
    // Each case runs under both expression kinds; SelectAll and Delete empty the editor before the
    // next case.
    for (const TuiEditMaskKind kind : {TuiEditMaskKind::emkRegExpr, TuiEditMaskKind::emkRegExprEx}) {
        for (const TCase& c : {TCase{u"[A-Z]{2}\\d{6}", u"AB12"}, TCase{u"\\d[a-z]\\d", u"1b2"}}) {
            SetMask(kind, c.Mask);
            FocusEdit();
            Type(c.Typed);
            EXPECT_EQ(Shown(), c.Typed) << static_cast<int>(kind);
            Edit->SelectAll();
            Press(VK_DELETE);
        }
    }
    // Keys pressed as on a keyboard go the same way.
    SetMask(TuiEditMaskKind::emkRegExpr, u"[A-Z]\\d");
    Press('A', {vcl::ssShift});
    Press('1');
    EXPECT_EQ(Shown(), u"A1");
}

// Letters are compared without case by default: a lower-case letter typed into an upper-case range is taken, in the
// range's case, and painted as if typed so.
TEST_F(MaskEditFormTest, ARegularExpressionMaskTakesLettersOfEitherCaseInItsOwnCase) {
    for (const TuiEditMaskKind kind : {TuiEditMaskKind::emkRegExpr, TuiEditMaskKind::emkRegExprEx}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SetMask(kind, u"[A-Z]{2}\\d{6}");
        FocusEdit();
        // The ink of an entry typed in upper case is recorded as the reference.
        Type(u"BC12");
        const auto upperCaseInk = InkColumns();
        Edit->SelectAll();
        Press(VK_DELETE);
        // The 'c' is turned into 'C' by the range [A-Z], so both entries must paint alike.
        Type(u"Bc12");
        EXPECT_EQ(Shown(), u"BC12");
        ASSERT_TRUE(upperCaseInk.has_value());
        EXPECT_EQ(InkColumns(), upperCaseInk);
        // Four more digits complete the six the mask needs, so the whole text passes the mode's
        // check.
        Type(u"3456");
        EXPECT_EQ(Shown(), u"BC123456");
        EXPECT_TRUE(Edit->Mode().IsTextValid(Shown()));
        Edit->SelectAll();
        Press(VK_DELETE);
    }
}

TEST_F(MaskEditFormTest, AnExtendedMaskAddsItsForcedLiteralsAndBackspaceTakesThemAway) {
    // The quoted parentheses are forced literals the editor inserts itself around the two digits.
    SetMask(TuiEditMaskKind::emkRegExprEx, u"'(' \\d\\d ')'");
    FocusEdit();
    Press(VK_END);
    Type(u"12");
    EXPECT_EQ(Shown(), u"(12)");
    // One Backspace removes the closing literal together with the digit before it.
    Press(VK_BACK);
    EXPECT_EQ(Shown(), u"(1");
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"(1");
}

TEST_F(MaskEditFormTest, WithoutAMaskTheEditorTypesAsATextEditor) {
    FocusEdit();
    Type(u"ab-12");
    EXPECT_EQ(Shown(), u"ab-12");
    EXPECT_FALSE(Properties().IsMasked());
    // A mask made only of spaces and tabs leaves the editor unmasked.
    SetMask(TuiEditMaskKind::emkStandard, u" \t ");
    EXPECT_FALSE(Properties().IsMasked()) << "a blank mask is no mask";
}

TEST_F(MaskEditFormTest, AKindChangeAloneClearsTheMaskAndAKindSetWithAMaskKeepsIt) {
    SetMask(TuiEditMaskKind::emkStandard, u"000");
    // Changing from the standard kind to an expression kind on its own empties the mask.
    Properties().SetMaskKind(TuiEditMaskKind::emkRegExpr);
    EXPECT_EQ(Properties().EditMask(), u"");
    SetMask(TuiEditMaskKind::emkRegExprEx, u"\\d\\d");
    EXPECT_EQ(Properties().EditMask(), u"\\d\\d");
    Properties().SetMaskKind(TuiEditMaskKind::emkRegExpr);
    EXPECT_EQ(Properties().EditMask(), u"\\d\\d") << "switching between expression kinds keeps the mask";

    // Assign copies kind and mask into properties that have no owning editor.
    ui::TuiMaskEditProperties copy(nullptr);
    copy.Assign(&Properties());
    EXPECT_EQ(copy.MaskKind(), TuiEditMaskKind::emkRegExpr);
    EXPECT_EQ(copy.EditMask(), u"\\d\\d");
}

TEST_F(MaskEditFormTest, ABadExpressionRaisesAndKeepsTheOldMask) {
    SetMask(TuiEditMaskKind::emkRegExpr, u"\\d+");
    try {
        // "[a" leaves a bracket open, so compiling it raises before the stored mask is replaced.
        Properties().SetEditMask(u"[a");
        FAIL() << "no error raised";
    } catch (const ui::EuiMaskEditError& error) {
        EXPECT_EQ(error.Message().find(u"Regular expression errors:\r\n"), 0u);
    }
    EXPECT_EQ(Properties().EditMask(), u"\\d+");
}

} // namespace

namespace {

// Typed may hold '\b' to backspace; Valid is the expected outcome of the Enter check.
struct TMaskValidationCase {
    const char16_t* Mask;
    bool IgnoreMaskBlank;
    const char16_t* Typed;
    bool Valid;
};

class MaskEditValidationTest : public MaskEditFormTest, public ::testing::WithParamInterface<TMaskValidationCase> {};

// Enter checks the typed text against the mask; an entry emptied back to blanks passes only with IgnoreMaskBlank.
TEST_P(MaskEditValidationTest, TheTypedTextIsValidOnlyWhenTheMaskIsComplete) {
    // Each case gets a fresh form from the fixture's SetUp.
    const TMaskValidationCase& example = GetParam();
    SetMask(TuiEditMaskKind::emkStandard, example.Mask);
    Properties().SetIgnoreMaskBlank(example.IgnoreMaskBlank);
    FocusEdit();
    Edit->SetSelStart(0);
    Type(example.Typed);
    if (example.Valid) {
        // The typed length is streamed only to name the case if it fails.
        EXPECT_TRUE(Edit->ValidateEnteredText(true)) << rtl::UnicodeString(example.Typed).size();
        return;
    }
    // An invalid entry is reported by throwing, not by returning false.
    try {
        Edit->ValidateEnteredText(true);
        ADD_FAILURE() << "the incomplete entry passed";
    } catch (const ui::EuiEditValidationError& error) {
        EXPECT_EQ(error.Message(), u"The edit value is invalid");
    }
}

// "000" needs three digits, so "12" fails; "1\b" leaves only blanks, which pass only with
// IgnoreMaskBlank; "999" has optional places, so "1" passes.
INSTANTIATE_TEST_SUITE_P(Entries, MaskEditValidationTest,
                         ::testing::Values(TMaskValidationCase{u"000;1;_", false, u"123", true},
                                           TMaskValidationCase{u"000;1;_", false, u"12", false},
                                           TMaskValidationCase{u"000;1;_", false, u"1\b", false},
                                           TMaskValidationCase{u"000;1;_", true, u"1\b", true},
                                           TMaskValidationCase{u"999;1;_", false, u"1", true}));

} // namespace

namespace {

TEST(MaskEditUnit, StartUpRegistersTheMaskPropertiesAndShutDownRemovesThem) {
    // Initialization adds the properties class to the shared registry under the description
    // "MaskEdit", and finalization removes it, so the class is then no longer found.
    ui::InitializeMaskEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&ui::TuiMaskEditProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"MaskEdit");
    ui::FinalizeMaskEditUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiMaskEditProperties::StaticClass()), -1);
}

} // namespace

namespace {

// The password echo is a window style: the window made anew keeps the selection the user had.
TEST_F(MaskEditFormTest, SwitchingThePasswordEchoKeepsTheSelection) {
    SetMask(TuiEditMaskKind::emkStandard, u"000-000;1;_");
    FocusEdit();
    Edit->SetSelStart(0);
    Type(u"12345");
    SendMessageW(Edit->InnerEdit().Handle(), EM_SETSEL, 4, 4);
    ASSERT_EQ(Edit->SelLength(), 1);
    // The echo mode is a window style, so the native window is made anew; the one-character
    // selection at 4 must come back.
    Properties().SetEchoMode(ui::eemPassword);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Edit->SelStart(), 4);
    EXPECT_EQ(Edit->SelLength(), 1);
    // Five digits fill "123-45" and the sixth place stays blank.
    EXPECT_EQ(Shown(), u"123-45_");
}

// Shift+Left over the one-character overwrite selection: the mode sends Left twice from after it, and the native
// edit extends the selection leftward with the Shift the user holds, from the end of that character.
TEST_F(MaskEditFormTest, ShiftLeftTurnsTheOverwriteSelectionIntoAShiftSelection) {
    SetMask(TuiEditMaskKind::emkStandard, u"000000;1;_");
    FocusEdit();
    Edit->SetSelStart(0);
    Type(u"123456");
    SendMessageW(Edit->InnerEdit().Handle(), EM_SETSEL, 3, 3);
    ASSERT_EQ(Edit->SelLength(), 1);
    // The selection must now start before 3 and still end at 4, the end of the character that was
    // selected.
    Press(VK_LEFT, {vcl::ssShift});
    EXPECT_LT(Edit->SelStart(), 3);
    EXPECT_EQ(Edit->SelStart() + Edit->SelLength(), 4);
    EXPECT_EQ(Shown(), u"123456");
}

} // namespace

namespace {

// Reads the native window text into a zeroed 64-unit buffer; wchar_t and char16_t share a 16-bit
// layout on Windows, so the cast reads the same units.
std::u16string MaskWindowText(TuiMaskEdit& edit) {
    wchar_t buffer[64] = {};
    SendMessageW(edit.Handle(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(buffer));
    return reinterpret_cast<const char16_t*>(buffer);
}

// A form stores the kind before the mask and the text after it; once loaded the editor shows the text in its mask
// while focused, and its window text is the masked value.
TEST(MaskEditStreaming, AFormReadsItsKindMaskAndTextIntoAMaskedEditor) {
    // Each case gives the stored kind, mask and text, then the expected shown text and value; with
    // ";0;" the value drops the literal '-'.
    const struct {
        TuiEditMaskKind kind;
        const char16_t* mask;
        const char16_t* text;
        const char16_t* shown;
        const char16_t* value;
    } cases[] = {
        {TuiEditMaskKind::emkRegExpr, u"\\d\\d-\\d\\d", u"12-34", u"12-34", u"12-34"},
        {TuiEditMaskKind::emkStandard, u"000-000;0;_", u"123456", u"123-456", u"123456"},
    };
    for (const auto& c : cases) {
        // The case's index in the array names the failing case.
        SCOPED_TRACE(&c - cases);
        auto form = ui_test::ShowNewTestForm(300, 100);
        TuiMaskEdit* edit = nullptr;
        vcl::TFormLoader loader(*form);
        // The callback sets kind, mask and text in the order a stored form is read.
        loader.Add(TuiMaskEdit::StaticClass(), u"Code", u"", [&](rtl::TComponent& component) {
            edit = &static_cast<TuiMaskEdit&>(component);
            edit->MaskEditProperties().SetMaskKind(c.kind);
            edit->MaskEditProperties().SetEditMask(c.mask);
            edit->SetText(c.text);
        });
        loader.Finish();
        ui_test::ProcessPendingMessages();
        ASSERT_NE(edit, nullptr);
        edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(edit->GetDisplayText(), c.shown);
        EXPECT_EQ(rtl::VarToStr(edit->EditValue()), c.value);
        EXPECT_EQ(MaskWindowText(*edit), c.value);
        // WM_SETTEXT returns 1 when the window takes the new text.
        EXPECT_EQ(SendMessageW(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"99")), 1);
    }
}

} // namespace
