/*
 * Tests the regular-expression mask engine: a compiled expression accepts typed characters one at
 * a time, tells whether it is at the start or at a complete text, steps back and rewinds. The
 * locale separators are read when a character is tested, case-insensitive matching hands back the
 * mask's case, and errors from a bad compile leave it uncompiled. With auto-completion on,
 * characters the mask forces are inserted and deleted through callbacks. Every stepping call
 * raises until Compile succeeds, and each new Compile resets errors and state.
 */
#include "../RegExprTestSupport.h"
#include "ui/editors/mask/regexpr/uiRegExprAutomat.h"

#include <gtest/gtest.h>
#include <string>

namespace ui {
namespace {

class uiRegExprTest : public ::testing::Test {
protected:
    test::TTestSeparators Separators;
    // Separators is declared before Expression, so it is constructed first; changes made to it
    // during a test reach the expression, as the separator test shows.
    TuiRegExpr Expression{Separators};

    // Accept takes the character by reference and may rewrite it; here the change lands in the
    // parameter's copy and is discarded.
    bool Accepts(char16_t character) { return Expression.Accept(character); }
    bool AcceptsAll(rtl::UnicodeStringView text) { return test::AcceptAll(Expression, text); }
    // Compiles, accepts the text and tells whether it is complete; a refused character counts as incomplete.
    bool Completes(rtl::UnicodeStringView mask, rtl::UnicodeStringView text) {
        Expression.Compile(mask);
        // The && stops after a refusal, so AtFinal is not asked about a text that was not fully
        // accepted, and such a text counts as incomplete.
        return AcceptsAll(text) && Expression.AtFinal();
    }
};

struct TMatchCase {
    const char16_t* Mask;
    const char16_t* Text;
    bool Complete;
};

TEST_F(uiRegExprTest, TellsWhetherTheTextIsComplete) {
    // Worked cases: "a(b?)" needs more than "a" to be complete, while "ab?" and "a(b)?" do not;
    // "\\1" must repeat the group's text exactly, so "abac" fails; "a{2,4}" is complete only with
    // two to four a's and refuses a fifth.
    const TMatchCase cases[] = {
        {u"a(b?)", u"a", false},
        {u"a(b?)", u"ab", true},
        {u"ab?", u"a", true},
        {u"a(b)?", u"a", true},
        {u"a|bc", u"bc", true},
        {u"a|bc", u"b", false},
        {u"a*", u"", true},
        {u"a+", u"", false},
        {u"(ab)\\1", u"abab", true},
        {u"(ab)\\1", u"abac", false},
        {u"(a)+\\1", u"aaa", true},
        {u"a{2,4}", u"a", false},
        {u"a{2,4}", u"aaaa", true},
        {u"a{2,4}", u"aaaaa", false},
        {u"a{2,}", u"aaaaaaa", true},
        {u"[^0-9]+", u"x-Z ", true},
        {u"[^0-9]+", u"x5", false},
        {u"[\\D]", u"5", false},
        {u"[\\d-z]", u"e", true},
        {u"[a-c\\s.]+", u"b \t.", true},
        {u"[a-c\\s.]+", u"b!", false},
        {u"\\w\\W\\s\\S", u"_+\tx", true},
        {u"\\p\\d", u",5", true},
        {u"'a b'", u"a b", true},
    };
    for (const TMatchCase& test : cases) {
        SCOPED_TRACE(test_support::Utf8(test.Mask) + " on " + test_support::Utf8(test.Text));
        EXPECT_EQ(Completes(test.Mask, test.Text), test.Complete);
    }
}

TEST_F(uiRegExprTest, SeparatorsAreTheLocalesWhenTheCharacterIsTested) {
    // The '/' in the mask stands for the date separator, and the test separators' date separator
    // is not '/', so '/' is refused; '3' is refused as well because the separator position comes
    // first.
    Expression.Compile(u"\\d\\d/\\d\\d");
    EXPECT_TRUE(AcceptsAll(u"12"));
    EXPECT_FALSE(Accepts(u'/'));
    EXPECT_FALSE(Accepts(u'3'));
    // Changing the date separator after Compile takes effect at the next character tested: '-' is
    // then accepted and '.' refused.
    Separators.Date = u'-';
    EXPECT_FALSE(Accepts(u'.'));
    EXPECT_TRUE(Accepts(u'-'));
    EXPECT_TRUE(Accepts(u'3'));
    EXPECT_FALSE(Expression.AtFinal());
    EXPECT_TRUE(Accepts(u'4'));
    EXPECT_TRUE(Expression.AtFinal());
    EXPECT_FALSE(Accepts(u'5'));
}

TEST_F(uiRegExprTest, ARefusedCharacterLeavesTheStateAsItWas) {
    Expression.Compile(u"ab|ac");
    EXPECT_TRUE(Accepts(u'a'));
    // The refused 'd' keeps both branches alive, so 'c' can still complete "ac".
    EXPECT_FALSE(Accepts(u'd'));
    EXPECT_TRUE(Accepts(u'c'));
    EXPECT_TRUE(Expression.AtFinal());
}

TEST_F(uiRegExprTest, CaseInsensitiveSymbolsAndRangesHandBackTheirOwnCase) {
    struct TCase {
        const char16_t* Mask;
        char16_t Typed;
        bool Accepted;
        char16_t HandedBack;
    };
    const TCase cases[] = {
        {u"ab", u'A', true, u'a'},      {u"[a-z]", u'A', true, u'a'},  {u"[A-Z]", u'c', true, u'C'},
        {u"[^a-z]", u'A', false, u'A'}, {u"[^a-z]", u'1', true, u'1'}, {u"[0-9]", u'x', false, u'x'},
    };
    // With case-insensitive matching on, an accepted character comes back in the mask's own case:
    // 'A' against "[a-z]" comes back as 'a'. A refused character comes back unchanged, and
    // "[^a-z]" refuses 'A' because the range matches it regardless of case.
    Expression.SetCaseInsensitive(true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.Mask));
        Expression.Compile(c.Mask);
        char16_t character = c.Typed;
        EXPECT_EQ(Expression.Accept(character), c.Accepted);
        EXPECT_EQ(character, c.HandedBack);
    }
    // After switching case-insensitive matching off, the masks are compiled again, and then an
    // upper-case letter no longer matches a lower-case mask.
    Expression.SetCaseInsensitive(false);
    Expression.Compile(u"[a-z]");
    EXPECT_FALSE(Accepts(u'A'));
    Expression.Compile(u"ab");
    EXPECT_FALSE(Accepts(u'B'));
}

TEST_F(uiRegExprTest, AcceptTextKeepsTheAcceptedCharactersAsTheyStood) {
    Expression.SetCaseInsensitive(true);
    Expression.Compile(u"ab\\d+");
    rtl::UnicodeString accepted;
    // AcceptText skips the refused 'x' and 'y' and keeps the accepted characters as typed, "AB12",
    // not in the mask's case "ab12".
    Expression.AcceptText(u"AxB1y2", accepted);
    EXPECT_EQ(test_support::Utf8(accepted), "AB12");
    EXPECT_TRUE(Expression.AtFinal());
}

TEST_F(uiRegExprTest, StepsBackAndRewinds) {
    Expression.Compile(u"\\d+");
    EXPECT_TRUE(Expression.AtStart());
    // At the start there is nothing to step back over, so StepBack returns false.
    EXPECT_FALSE(Expression.StepBack());
    EXPECT_TRUE(AcceptsAll(u"12"));
    EXPECT_FALSE(Expression.AtStart());
    EXPECT_TRUE(Expression.StepBack());
    // One step back leaves "1", which already completes "\\d+".
    EXPECT_TRUE(Expression.AtFinal());
    EXPECT_TRUE(Expression.StepBack());
    EXPECT_TRUE(Expression.AtStart());
    EXPECT_FALSE(Expression.AtFinal());
    EXPECT_TRUE(AcceptsAll(u"345"));
    // Rewind returns to the start in one call, after which StepBack again finds nothing.
    Expression.Rewind();
    EXPECT_TRUE(Expression.AtStart());
    EXPECT_FALSE(Expression.StepBack());
}

TEST_F(uiRegExprTest, AnAmbiguousMaskKeepsEachStateOncePerSet) {
    // The two identical branches would double the state set on every 'a' if duplicates were kept;
    // the count stays at 2 over 1000 characters.
    Expression.Compile(u"(a|a)+");
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(Accepts(u'a'));
        ASSERT_EQ(Expression.Automat()->Current().Count(), 2);
    }
    EXPECT_TRUE(Expression.AtFinal());
}

TEST_F(uiRegExprTest, SteppingRaisesUntilCompiled) {
    const std::string notCompiled = "Regular expression is not compiled";
    char16_t character = u'a';
    // MessageOf runs the call and returns the message of what it raised.
    EXPECT_EQ(test_support::MessageOf([&] { Expression.Accept(character); }), notCompiled);
    // A compile that fails with "Missing ')'" leaves the expression uncompiled, so StepBack still
    // raises.
    EXPECT_EQ(test::CompileErrors(Expression, u"(a"), "Missing ')'");
    EXPECT_EQ(test_support::MessageOf([&] { Expression.StepBack(); }), notCompiled);
    Expression.Compile(u"a");
    EXPECT_EQ(test_support::Utf8(*Expression.GetSource()), "a");
    // Passing the expression's own stored source back to Compile works and gives a usable
    // expression.
    Expression.Compile(*Expression.GetSource());
    EXPECT_TRUE(Accepts(u'a'));
    Expression.Discard();
    // Discard drops the source, after which the expression is uncompiled again.
    EXPECT_EQ(Expression.GetSource(), nullptr);
    EXPECT_EQ(test_support::MessageOf([&] { Expression.AtFinal(); }), notCompiled);
    EXPECT_THROW(Expression.Rewind(), EuiEditError);
}

TEST_F(uiRegExprTest, ANewCompilationDiscardsTheOldErrorsAndState) {
    // The reversed range is a compile error, and the next successful compile clears it: Errors
    // ends with no entries.
    EXPECT_NE(test::CompileErrors(Expression, u"[z-a]"), "");
    EXPECT_EQ(test::CompileErrors(Expression, u"z"), "");
    EXPECT_EQ(Expression.Errors().Count(), 0);
    EXPECT_TRUE(Accepts(u'z'));
    Expression.Compile(u"y");
    // Recompiling puts the state back at the start of the new mask, so the 'z' that the old mask
    // took is now refused.
    EXPECT_TRUE(Expression.AtStart());
    EXPECT_FALSE(Accepts(u'z'));
}

// Records what auto-completion inserts and how often it deletes.
class uiRegExprAutoCompleteTest : public uiRegExprTest {
protected:
    std::string Inserted;
    int Deleted = 0;

    void SetUp() override {
        // The cast keeps the low byte, which is enough for the ASCII characters these tests
        // insert.
        Expression.SetOnSymbolInserted([this](char16_t character) { Inserted += static_cast<char>(character); });
        Expression.SetOnSymbolDeleted([this] { ++Deleted; });
        // Auto-completion is switched on only after both callbacks are set, so the characters
        // inserted by the first Compile are recorded.
        Expression.SetAutoComplete(true);
    }
};

TEST_F(uiRegExprAutoCompleteTest, InsertsAndRemovesTheForcedCharacters) {
    Expression.Compile(u"'(' \\d \\d ')'");
    // Compile inserts the forced '(' at once, so the expression is already past its start.
    EXPECT_EQ(Inserted, "(");
    EXPECT_FALSE(Expression.AtStart());
    EXPECT_TRUE(AcceptsAll(u"12"));
    EXPECT_EQ(Inserted, "()");
    EXPECT_TRUE(Expression.AtFinal());

    EXPECT_TRUE(Expression.StepBack());
    // One step back removes the forced ')' and the typed '2' together, and only the forced one is
    // counted as deleted; that is why '3' is accepted next and the forced ')' is inserted again.
    EXPECT_EQ(Deleted, 1);
    EXPECT_TRUE(Accepts(u'3'));
    EXPECT_EQ(Inserted, "())");
    EXPECT_TRUE(Expression.StepBack());
    EXPECT_TRUE(Expression.StepBack());
    // Back at "(": the forced start goes too, and there is nothing left to step back over.
    EXPECT_FALSE(Expression.StepBack());
    EXPECT_EQ(Deleted, 3);
    EXPECT_TRUE(Expression.AtStart());
}

TEST_F(uiRegExprAutoCompleteTest, InsertsTheLocalesTimeSeparator) {
    Separators.Time = u'.';
    // ':' in the mask stands for the time separator, so the '.' set above is what auto-completion
    // inserts after the first pair, and nothing more after the last pair.
    Expression.Compile(u"\\d\\d:\\d\\d");
    EXPECT_TRUE(AcceptsAll(u"12"));
    EXPECT_EQ(Inserted, ".");
    EXPECT_TRUE(AcceptsAll(u"34"));
    EXPECT_EQ(Inserted, ".");
}

TEST_F(uiRegExprAutoCompleteTest, SwitchingItOnCompletesAtOnceAndRewindDoesNot) {
    Expression.SetAutoComplete(false);
    Expression.Compile(u"ab|ac");
    EXPECT_TRUE(Expression.AtStart());
    // Switching auto-completion on after Compile inserts at once the 'a' that both branches force.
    Expression.SetAutoComplete(true);
    EXPECT_EQ(Inserted, "a");
    // Rewind returns to the start without inserting the forced 'a' again.
    Expression.Rewind();
    EXPECT_TRUE(Expression.AtStart());
    EXPECT_EQ(Inserted, "a");
}

TEST_F(uiRegExprAutoCompleteTest, ATypedChoiceIsNotRemovedWithTheForcedOnesAfterIt) {
    // The alternation splits the mask into "\\d-x" and "y"; typing '7' chooses the first branch
    // and forces "-x".
    Expression.Compile(u"\\d-x|y");
    EXPECT_TRUE(Accepts(u'7'));
    EXPECT_EQ(Inserted, "-x");
    EXPECT_TRUE(Expression.StepBack());
    // Only the two forced characters are counted as deleted; the step back also goes over the
    // typed '7', as AtStart shows.
    EXPECT_EQ(Deleted, 2);
    EXPECT_TRUE(Expression.AtStart());
}

// Faults the engine must not have.

TEST_F(uiRegExprTest, AReferenceToACountedGroupRepeatsTheGroupAsWritten) {
    // "\\1" after "(ab){2}" matches "ab" once more, so "ababab" completes, a further 'a' is
    // refused, and "abab" is not enough.
    EXPECT_TRUE(Completes(u"(ab){2}\\1", u"ababab"));
    EXPECT_FALSE(Accepts(u'a'));
    EXPECT_FALSE(Completes(u"(ab){2}\\1", u"abab"));
    // "\\2" refers to the inner group, so one 'a' follows the two "ab" copies.
    EXPECT_TRUE(Completes(u"((a)b){2}\\2", u"ababa"));
    EXPECT_FALSE(Accepts(u'b'));
}

TEST_F(uiRegExprTest, AnOpenCountOnAGroupThatMayMatchNothingSteps) {
    // The open count over a group that may match nothing still moves forward one character at a
    // time: three characters accepted take exactly three steps back to reach the start.
    EXPECT_TRUE(Completes(u"(a?){1,}", u"aaa"));
    EXPECT_FALSE(Accepts(u'b'));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Expression.StepBack());
    }
    EXPECT_TRUE(Expression.AtStart());
    EXPECT_FALSE(Expression.StepBack());

    // A group counted zero times and then repeated two or more times matches no character, and the
    // start is not complete.
    Expression.Compile(u"a{0}{2,}");
    EXPECT_FALSE(Accepts(u'a'));
    EXPECT_FALSE(Expression.AtFinal());
}

// Without a reachable end the characters a mask forces could repeat for ever: a+ followed by an empty group
// forces "a" after every "a" and is never complete.
TEST_F(uiRegExprAutoCompleteTest, DoesNotInsertWhereNoCompleteTextCanBeReached) {
    Expression.Compile(u"a+b{0}");
    EXPECT_TRUE(Accepts(u'a'));
    EXPECT_TRUE(Accepts(u'a'));
    EXPECT_EQ(Inserted, "");
    EXPECT_FALSE(Expression.AtFinal());
    // The same holds for a repeated group followed by an empty count: no forced character is
    // inserted.
    Expression.Compile(u"(ab)+c{0}");
    EXPECT_TRUE(Accepts(u'a'));
    EXPECT_EQ(Inserted, "");
}

} // namespace
} // namespace ui
