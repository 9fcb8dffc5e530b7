/*
 * Tests the regular-expression mask mode on its own, with a test site that records the edit text,
 * the caret, the beeps and the user-changed flag. DriveKeys feeds characters and named keys such
 * as {Left}, {At2}, {Shift+Right}, {Back} and {Del} to the mode, which updates the site as an
 * editor would. The mode keeps the text split into a head before the caret and a tail after it,
 * and several tests check that split directly. Further tests cover compile errors, blank masks,
 * formatting and checking without a site, synchronizing the value, program-set text and pastes.
 */
#include "ui/editors/mask/modes/uiMaskEditRegExprMode.h"

#include "../RegExprTestSupport.h"
#include "MaskEditModeTestSite.h"
#include "ui/editors/mask/modes/uiMaskEditError.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class uiMaskEditRegExprModeTest : public ::testing::Test {
protected:
    test::TTestSeparators Separators;
    // Members are built in declaration order, so Options, Separators and Site exist before Mode is
    // built from them.
    TuiMaskEditModeOptions Options{true, true, false};
    test::TTestMaskEditSite Site;
    // Tests change Options after Mode is built and expect the change to take effect.
    TuiMaskEditRegExprMode Mode{&Site, Options, Separators};

    void Drive(const std::u16string& keys) { test::DriveKeys(Mode, Site, keys); }
};

struct TRegExprKeysCase {
    const char16_t* Mask;
    const char16_t* Keys;
    const char16_t* Text;
    int32_t Caret;
    int32_t Beeps;
};

// For example, in "12-34{At1}{Del}" the '2' is deleted; '-' cannot stand where the second digit
// belongs, so everything after "1" is cut off.
TEST_F(uiMaskEditRegExprModeTest, EditsTheTextAsTheKeysArrive) {
    const TRegExprKeysCase cases[] = {
        {u"\\d+", u"12a", u"12", 2, 1},
        {u"\\d+", u"12a{Back}", u"1", 1, 1},
        {u"\\d+", u"123{Left}{Left}4", u"1423", 2, 0},
        // An edit in the middle that the rest cannot follow cuts the rest off.
        {u"\\d\\d-\\d\\d", u"12-34{At1}{Del}", u"1", 1, 0},
        {u"\\d\\d-\\d\\d", u"12-34{At0}{Del}", u"", 0, 0},
        {u"\\d\\d-\\d\\d", u"12-34{At2}{Back}", u"1", 1, 0},
        // A refused character in the middle changes nothing.
        {u"\\d\\d-\\d\\d", u"12-3{At0}x", u"12-3", 0, 1},
        {u"a\\d*", u"a12{Home}b", u"a12", 0, 1},
        // A typed character replacing a selection, the rest still fitting or cut off (with a beep).
        {u"[a-z]+", u"abc{Home}{Shift+End}x", u"x", 1, 0},
        {u"\\d\\d-\\d\\d", u"12-34{At1}{Shift+Right}{Shift+Right}5", u"15", 2, 1},
        {u"\\d\\d-\\d\\d", u"12-34{At1}{Shift+Right}{Shift+Right}{Shift+Left}5", u"15-34", 2, 0},
        // Backspace and Delete over a selection.
        {u"\\d\\d-\\d\\d", u"12-34{Home}{Shift+Right}{Shift+Right}{Back}", u"", 0, 1},
        {u"\\d+-?\\d*", u"12-34{At1}{Shift+Right}{Shift+Right}{Del}", u"134", 1, 0},
        {u"\\d*", u"123{Home}{Shift+Right}{Del}", u"23", 0, 0},
        // A refused character leaves the selection where it was.
        {u"\\d+", u"123{Home}{Shift+Right}x4", u"423", 1, 1},
        // Arrows over a selection collapse it on its own side, and the head follows.
        {u"\\d\\d-\\d\\d", u"12-34{Home}{Shift+Right}{Shift+Right}{Left}{Del}", u"", 0, 0},
        {u"\\d\\d-\\d\\d", u"12-34{Home}{Shift+Right}{Right}{Del}", u"1", 1, 0},
        // Nothing to delete at the ends.
        {u"\\d+", u"12{Del}{Home}{Back}", u"12", 0, 0},
        // The letter case of the mask comes back, a range's too.
        {u"ab", u"AB", u"ab", 2, 0},
        {u"[a-z]", u"A", u"a", 1, 0},
        {u"[A-Z]{2}\\d{6}", u"Bc12", u"BC12", 4, 0},
        {u"[^a-z]", u"A", u"", 0, 1},
    };
    for (const TRegExprKeysCase& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.Mask) + " " + test_support::Utf8(c.Keys));
        // A fresh site and mode per case keep one case's text, caret and beeps out of the next.
        Site = test::TTestMaskEditSite();
        TuiMaskEditRegExprMode mode(&Site, Options, Separators);
        mode.Compile(c.Mask);
        test::DriveKeys(mode, Site, c.Keys);
        EXPECT_EQ(test_support::Utf8(Site.EditText), test_support::Utf8(c.Text));
        EXPECT_EQ(Site.Caret, c.Caret);
        EXPECT_EQ(Site.Beeps, c.Beeps);
        // Head and tail together must always make up the whole shown text.
        EXPECT_EQ(mode.Head() + mode.Tail(), Site.EditText);
    }
}

// The keys of a fuzzing find: the program sets the text while the caret stands after the head; the edit puts the
// caret at the start, and the next digit must go there, checked at the mask's start, with the rest still fitting.
TEST_F(uiMaskEditRegExprModeTest, AfterAProgramTextTheKeysActWhereTheCaretStands) {
    // Keys drives input, SynchronizeTyped syncs with the user-changed flag set, and
    // SetFormattedText sets the text as the program would.
    enum class TAction { Keys, SynchronizeTyped, SetFormattedText };
    struct TStep {
        TAction Action;
        const char16_t* Keys;
        const char16_t* Text;
        const char16_t* Head;
        const char16_t* Tail;
    };
    const TStep steps[] = {
        {TAction::Keys, u"12-", u"12-", u"12-", u""},
        {TAction::Keys, u"{Right}", u"12-", u"12-", u""},
        {TAction::Keys, u"{Left}", u"12-", u"12", u"-"},
        {TAction::Keys, u"{Left}{Left}", u"12-", u"", u"12-"},
        {TAction::Keys, u"{Left}{Left}{Left}{Left}{Left}{Shift+Left}{Left}{Left}", u"12-", u"", u"12-"},
        {TAction::SynchronizeTyped, u"", u"12-", u"12-", u""},
        {TAction::Keys, u"`@", u"12-", u"12-", u""},
        {TAction::Keys, u"{Left}$", u"12-", u"12", u"-"},
        {TAction::Keys, u"{Back}", u"1", u"1", u""},
        {TAction::SetFormattedText, u"", u"1", u"", u"1"},
        {TAction::Keys, u"5", u"51", u"5", u"1"},
    };
    // Case-sensitive matching is set before the local mode is built from the options.
    Options.CaseInsensitive = false;
    TuiMaskEditRegExprMode mode(&Site, Options, Separators);
    mode.Compile(u"\\d\\d-d\\\\d");
    for (const TStep& step : steps) {
        SCOPED_TRACE(test_support::Utf8(step.Keys) + " -> " + test_support::Utf8(step.Text));
        if (step.Action == TAction::Keys) {
            test::DriveKeys(mode, Site, step.Keys);
        } else if (step.Action == TAction::SynchronizeTyped) {
            // With the flag set, synchronizing keeps the typed text and moves the whole of it into
            // the head.
            Site.UserChanged = true;
            mode.SynchronizeEditValue();
        } else {
            // The program sets formatted text; the caret goes to the start, so the head is empty
            // and the tail holds "1", and the next digit lands before it.
            Site.SetDisplayValue(mode.FormatText(Site.EditText, true));
            mode.SetText(Site.Text());
        }
        EXPECT_EQ(test_support::Utf8(Site.EditText), test_support::Utf8(step.Text));
        EXPECT_EQ(test_support::Utf8(mode.Head()), test_support::Utf8(step.Head));
        EXPECT_EQ(test_support::Utf8(mode.Tail()), test_support::Utf8(step.Tail));
    }
}

TEST_F(uiMaskEditRegExprModeTest, BeepsOnlyWhenAllowed) {
    Options.BeepOnError = false;
    Mode.Compile(u"\\d");
    // The refused 'x' is not typed and, with beeping off, counts no beep.
    Drive(u"x");
    EXPECT_EQ(Site.Beeps, 0);
    EXPECT_EQ(Site.EditText, u"");
}

TEST_F(uiMaskEditRegExprModeTest, ACaseSensitiveMaskRefusesTheOtherCase) {
    Options.CaseInsensitive = false;
    TuiMaskEditRegExprMode mode(&Site, Options, Separators);
    mode.Compile(u"ab");
    // 'A' is refused with one beep; "ab" then fits.
    test::DriveKeys(mode, Site, u"Aab");
    EXPECT_EQ(Site.EditText, u"ab");
    EXPECT_EQ(Site.Beeps, 1);
}

TEST_F(uiMaskEditRegExprModeTest, FormatsAndChecksTexts) {
    Mode.Compile(u"\\d\\d-\\d\\d");
    // FormatText drops characters the mask cannot take, while GetFormattedText leaves "1x" as
    // given.
    EXPECT_EQ(Mode.FormatText(u"1x2-34", true), u"12-34");
    EXPECT_EQ(Mode.GetFormattedText(u"1x", true), u"1x");
    EXPECT_EQ(Mode.GetEmptyString(), u"");
    EXPECT_TRUE(Mode.IsTextValid(u""));
    EXPECT_TRUE(Mode.IsTextValid(u"12-34"));
    EXPECT_FALSE(Mode.IsTextValid(u"12-3"));
    EXPECT_FALSE(Mode.IsTextValid(u"12-345"));
    // With blanks ignored, a prefix the mask could still complete passes, but a character the mask
    // cannot take does not.
    Options.IgnoreMaskBlank = true;
    EXPECT_TRUE(Mode.IsTextValid(u"12-3"));
    EXPECT_FALSE(Mode.IsTextValid(u"12x"));
}

TEST_F(uiMaskEditRegExprModeTest, AModeWithoutEditorFormatsAndChecks) {
    // With a null site the mode still formats and checks, and PressSymbol reports true.
    TuiMaskEditRegExprMode mode(nullptr, Options, Separators);
    mode.Compile(u"\\d\\d/\\d\\d");
    EXPECT_EQ(mode.FormatText(u"12.3", true), u"12.3");
    EXPECT_TRUE(mode.IsTextValid(u"12.34"));
    char16_t character = u'x';
    EXPECT_TRUE(mode.PressSymbol(character));
}

TEST_F(uiMaskEditRegExprModeTest, ABadMaskRaisesItsErrorsAndLeavesTheModeUnchecked) {
    Mode.Compile(u"\\d+");
    try {
        // On a failed compile the message lists each error by line and character; the text is kept
        // as the mask, nothing is formatted or passes the check, and typed keys go in unchecked.
        Mode.Compile(u"a[b");
        FAIL() << "no error";
    } catch (const EuiMaskEditError& error) {
        EXPECT_EQ(test_support::Utf8(error.Message()), "Regular expression errors:\r\nLine1, Char4: Missing ']'");
    }
    EXPECT_EQ(Mode.EditMask(), u"a[b");
    EXPECT_EQ(Mode.FormatText(u"12", true), u"");
    EXPECT_FALSE(Mode.IsTextValid(u"12"));
    Drive(u"x");
    EXPECT_EQ(Site.EditText, u"x");
}

TEST_F(uiMaskEditRegExprModeTest, ABlankMaskIsOnlyStored) {
    // A mask of only spaces and tabs is stored but checks nothing.
    Mode.Compile(u" \t");
    EXPECT_EQ(Mode.EditMask(), u" \t");
    Drive(u"ab");
    EXPECT_EQ(Site.EditText, u"ab");
}

TEST_F(uiMaskEditRegExprModeTest, SynchronizingLaysTheTextIntoTheMaskAndPutsTheCaretAtItsEnd) {
    Mode.Compile(u"\\d+");
    Site.EditText = u"1x2";
    // Synchronizing drops the 'x' that cannot fit and puts the caret after the result.
    Mode.SynchronizeEditValue();
    EXPECT_EQ(Site.EditText, u"12");
    EXPECT_EQ(Site.Caret, 2);
    Drive(u"3");
    EXPECT_EQ(Site.EditText, u"123");

    // Without the user-changed flag, synchronizing takes the site's prepared text instead; '6'
    // then fits and 'x' is refused.
    Site.UserChanged = false;
    Site.Prepared = u"45";
    Mode.SynchronizeEditValue();
    Drive(u"6x");
    EXPECT_EQ(Site.EditText, u"456");
}

TEST_F(uiMaskEditRegExprModeTest, AProgramTextIsEditedFromTheCaretTheUserClicks) {
    Mode.Compile(u"\\d\\d-\\d\\d");
    Site.SetDisplayValue(u"12-34");
    Mode.SetText(u"12-34");
    // From the caret at 5, two backspaces leave "12-"; 'x' is refused with one beep and '3' then
    // fits.
    Drive(u"{At5}{Back}{Back}x3");
    EXPECT_EQ(Site.EditText, u"12-3");
    EXPECT_EQ(Site.Beeps, 1);
}

// The mask's own letter case goes into what is typed, never into the head's copy of a text already shown.
TEST_F(uiMaskEditRegExprModeTest, TheHeadKeepsTheTextAsShown) {
    Mode.Compile(u"abc");
    Site.SetDisplayValue(u"AB");
    Mode.SetText(u"AB");
    Drive(u"{At2}C");
    // The mask's 'c' goes into the typed letter, while "AB" keeps the case it was shown in.
    EXPECT_EQ(Mode.Head(), u"ABc");
    EXPECT_EQ(Site.EditText, u"ABc");
}

TEST_F(uiMaskEditRegExprModeTest, APasteKeepsTheCaretAfterThePastedText) {
    Mode.Compile(u"\\d+");
    Drive(u"12");
    // Two characters were pasted at 1, so the caret ends after them, the head is "134", and the
    // stored paste length is then reset to 0.
    Mode.SetClipboardTextLength(2);
    Site.SetDisplayValue(u"1342");
    Site.SetSelStart(1);
    Mode.SetText(u"1342");
    EXPECT_EQ(Mode.Head(), u"134");
    EXPECT_EQ(Mode.Tail(), u"2");
    EXPECT_EQ(Mode.ClipboardTextLength(), 0);
}

TEST_F(uiMaskEditRegExprModeTest, TellsWhereTheCaretStands) {
    Mode.Compile(u"\\d+");
    Drive(u"12");
    EXPECT_TRUE(Mode.IsCursorAtEnd());
    EXPECT_FALSE(Mode.IsCursorAtStart());
    Drive(u"{Home}");
    EXPECT_TRUE(Mode.IsCursorAtStart());
    // SelectAll moves the whole text into the head.
    Mode.SelectAll();
    EXPECT_EQ(Mode.Head(), u"12");
}

} // namespace
} // namespace ui
