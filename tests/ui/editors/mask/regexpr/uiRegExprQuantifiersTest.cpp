/*
 * Tests the regular-expression quantifiers first on their own: whether each lets its item be
 * skipped or repeated, the text Describe appends, and that Duplicate yields a separate object of
 * the same dynamic type. Then it tests them through a compiled expression, where the quantifier on
 * an item, or on a group, sets how many times that item may match. One expression is recompiled
 * for every case, so each Compile must leave no state behind from the one before.
 */
#include "ui/editors/mask/regexpr/uiRegExprQuantifiers.h"

#include "../RegExprTestSupport.h"
#include "ui/editors/mask/regexpr/uiRegExprAutomat.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace ui {
namespace {

// Holding a unique_ptr makes the case move-only, so the table is built in place and read through
// const references.
struct TQuantifierCase {
    std::unique_ptr<TuiRegExprQuantifier> Quantifier;
    bool AllowsNone;
    bool AllowsMany;
    const char16_t* Written;
};

TEST(uiRegExprQuantifiers, EachAnswersWhetherItsItemMayBeSkippedOrRepeatedAndCopiesItself) {
    TQuantifierCase cases[] = {
        {std::make_unique<TuiRegExprSimpleQuantifier>(), false, false, u""},
        {std::make_unique<TuiRegExprQuestionQuantifier>(), true, false, u"?"},
        {std::make_unique<TuiRegExprStarQuantifier>(), true, true, u"*"},
        {std::make_unique<TuiRegExprPlusQuantifier>(), false, true, u"+"},
    };
    for (const TQuantifierCase& test : cases) {
        SCOPED_TRACE(test_support::Utf8(test.Written));
        EXPECT_EQ(test.Quantifier->AllowsNone(), test.AllowsNone);
        EXPECT_EQ(test.Quantifier->AllowsMany(), test.AllowsMany);
        // Describe appends to the text it is given, so the prefix must survive in front of the
        // written form.
        rtl::UnicodeString text = u"item --> ";
        test.Quantifier->Describe(text);
        EXPECT_EQ(test_support::Utf8(text), "item --> " + test_support::Utf8(test.Written));
        // The copy must be a new object, not the original pointer handed back, and its dynamic
        // type, compared through references with typeid, must match.
        const std::unique_ptr<TuiRegExprQuantifier> copy = test.Quantifier->Duplicate();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy.get(), test.Quantifier.get());
        const TuiRegExprQuantifier& original = *test.Quantifier;
        const TuiRegExprQuantifier& duplicate = *copy;
        EXPECT_EQ(typeid(duplicate), typeid(original));
    }
}

// Complete is checked only for accepted texts; after a refusal, whether the expression is final is
// not asserted.
struct TQuantifiedMatchCase {
    const char16_t* Mask;
    const char16_t* Text;
    bool Accepted;
    bool Complete;
};

// The item's quantifier decides how often it matches: "b" once, "b?" at most once, "b*" any number, "b+" at least
// once; a copied item of a count keeps its quantifier.
TEST(uiRegExprQuantifiers, TheQuantifierDecidesHowOftenItsItemMatches) {
    const TQuantifiedMatchCase cases[] = {
        {u"ab", u"a", true, false},      {u"ab", u"ab", true, true},      {u"ab", u"abb", false, false},
        {u"ab?", u"a", true, true},      {u"ab?", u"ab", true, true},     {u"ab?", u"abb", false, false},
        {u"ab*", u"a", true, true},      {u"ab*", u"abbbb", true, true},  {u"ab*c", u"ac", true, true},
        {u"ab+", u"a", true, false},     {u"ab+", u"abbbb", true, true},  {u"ab+c", u"ac", false, false},
        {u"(ab)+", u"abab", true, true}, {u"(ab)?c", u"abc", true, true}, {u"(b+){2}", u"bbb", true, true},
        {u"(b?){2}c", u"c", true, true}, {u"a+?", u"", true, true},       {u"a??", u"aa", false, false},
    };
    test::TTestSeparators separators;
    TuiRegExpr expression(separators);
    for (const TQuantifiedMatchCase& test : cases) {
        SCOPED_TRACE(test_support::Utf8(test.Mask) + " on " + test_support::Utf8(test.Text));
        expression.Compile(test.Mask);
        // A case counts as accepted only when the support helper accepts the whole text.
        EXPECT_EQ(test::AcceptAll(expression, test.Text), test.Accepted);
        if (test.Accepted) {
            EXPECT_EQ(expression.AtFinal(), test.Complete);
        }
    }
}

} // namespace
} // namespace ui
