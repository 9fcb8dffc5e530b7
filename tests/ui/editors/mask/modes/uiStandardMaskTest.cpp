/*
 * Tests the standard edit mask: compiling a mask string into positions and blank texts, laying
 * typed text into those positions, checking and converting texts, and the character class each
 * mask character gives its position. The fixture binds one mask to the test separators, and every
 * query answers for the most recent Compile, so each test compiles before it asks anything. In the
 * expected texts the fixture's separators turn a mask's '/' into '.' and ':' into '-'.
 */
#include "ui/editors/mask/modes/uiStandardMask.h"

#include "../RegExprTestSupport.h"

#include <gtest/gtest.h>
#include <iterator>
#include <typeinfo>

namespace ui {
namespace {

class uiStandardMaskTest : public ::testing::Test {
protected:
    test::TTestSeparators Separators;
    // Separators is declared above Mask, so it is constructed before the mask that is built on it.
    TuiStandardMask Mask{Separators};

    // Compiles the mask, lays the text into its positions and returns the result as UTF-8; with
    // includesLiterals false the text carries only the characters typed, as with "1234" laid into
    // "12/34".
    std::string Laid(const char16_t* mask, const char16_t* text, bool includesLiterals = true) {
        Mask.Compile(mask);
        rtl::UnicodeString laid = text;
        Mask.LayText(laid, true, includesLiterals);
        return test_support::Utf8(laid);
    }
};

// Positions is the expected ItemCount; EmptyMaskText shows every position as the blank character
// and EmptyValueText as a space, with the literals kept or dropped as the mask's second field
// says.
struct TStandardMaskCase {
    const char16_t* Mask;
    int32_t Positions;
    const char* EmptyMaskText;
    const char* EmptyValueText;
};

TEST_F(uiStandardMaskTest, CompilesPositionsAndEmptyTexts) {
    // Worked cases: ";1;_" keeps the literals and blanks with '_', giving 14 positions; ";0" drops
    // the literals from the value text, leaving four spaces; ";1;" with an empty blank field is
    // taken as literal text, giving 5 positions; a trailing lone backslash adds nothing; an
    // escaped backslash is a literal; the case switches '>' and '<' take no position; an empty
    // mask has none.
    const TStandardMaskCase cases[] = {
        {u"!\\(999\\) 000-0000;1;_", 14, "(___) ___-____", "(   )    -    "},
        {u"00\\/00;0", 5, "__/__", "    "},
        {u"00\\/00;1", 5, "__/__", "  /  "},
        {u"00/00", 5, "__.__", "  .  "},
        {u"00:00", 5, "__-__", "  -  "},
        {u"00;1;*", 2, "**", "  "},
        {u"00;1;", 5, "__;1;", "  ;1;"},
        {u"0\\", 1, "_", " "},
        {u"\\\\0", 2, "\\_", "\\ "},
        {u">LL<ll<>L", 5, "_____", "     "},
        {u"", 0, "", ""},
    };
    for (const TStandardMaskCase& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.Mask));
        Mask.Compile(c.Mask);
        EXPECT_EQ(Mask.ItemCount(), c.Positions);
        EXPECT_EQ(test_support::Utf8(Mask.EmptyMaskText()), c.EmptyMaskText);
        EXPECT_EQ(test_support::Utf8(Mask.EmptyValueText()), c.EmptyValueText);
    }
}

TEST_F(uiStandardMaskTest, LaysTextsIntoThePositions) {
    EXPECT_EQ(Laid(u"000-00", u"12345"), "123-45");
    // The refused 'a' is dropped rather than blanked, so '2' moves into the second position and
    // the third stays blank.
    EXPECT_EQ(Laid(u"000", u"1a2"), "12_");
    // '!' lays the text from the right, so the blank leads.
    EXPECT_EQ(Laid(u"!000", u"12"), "_12");
    // A space in the text takes a position and leaves it blank.
    EXPECT_EQ(Laid(u"000", u"1 3"), "1_3");
    EXPECT_EQ(Laid(u">LL<ll<>L", u"abCDe"), "ABcde");
    EXPECT_EQ(Laid(u"00\\/00;0", u"1234", false), "12/34");
    // The typed '(' matches the literal, the typed ')' fits no digit position and is dropped, so
    // the last digit stays blank before the closing literal.
    EXPECT_EQ(Laid(u"(000)", u"(12)"), "(12_)");
}

TEST_F(uiStandardMaskTest, ChecksTextsAndTellsTheirValue) {
    // '9' is an optional digit, so a blank there is valid; under "000" the same blank fails, and a
    // text one position short fails too.
    Mask.Compile(u"009");
    rtl::UnicodeString text = u"12_";
    EXPECT_TRUE(Mask.IsTextValid(text));
    Mask.Compile(u"000");
    EXPECT_FALSE(Mask.IsTextValid(text));
    text = u"12";
    EXPECT_FALSE(Mask.IsTextValid(text));
    Mask.Compile(u">LL");
    text = u"ab";
    EXPECT_TRUE(Mask.IsTextValid(text));
    // IsTextValid rewrites the text in place, here converting it to upper case as '>' asks.
    EXPECT_EQ(text, u"AB");
    Mask.Compile(u"");
    text.clear();
    // An empty mask accepts an empty text.
    EXPECT_TRUE(Mask.IsTextValid(text));

    Mask.Compile(u"!\\(999\\) 000-0000;1;_");
    text = u"(12_) 345-6789";
    // ToValueText turns blanks into spaces and, under ";1", keeps the literals.
    Mask.ToValueText(text);
    EXPECT_EQ(text, u"(12 ) 345-6789");
    Mask.Compile(u"00\\/00;0");
    text = u"12/3_xyz";
    Mask.ToValueText(text);
    // Under ";0" the literals go, the blank becomes a space and the characters beyond the last
    // position are dropped: "12/3_xyz" gives "123 ".
    EXPECT_EQ(text, u"123 ");
}

// Each mask character makes a position of its own class, which takes its characters and no others, required or
// optional as the character says, and converts the letter case whatever the answer.
TEST_F(uiStandardMaskTest, EachMaskCharacterMakesAPositionOfItsClass) {
    // Ten positions: one each for L, l, A, a, C, c, 0, 9 and #, and one for the final L, since '>'
    // takes no position.
    Mask.Compile(u"LlAaCc09#>L");
    struct TPosition {
        const std::type_info& Class;
        bool Optional;
        const char16_t* Accepted;
        const char16_t* Refused;
    };
    // One row per position in mask order; an empty Refused list means the class accepts every
    // character tried.
    const TPosition positions[] = {
        {typeid(TuiStandardMaskAlphaItem), false, u"aZ", u"5+_\u4e2d"},
        {typeid(TuiStandardMaskAlphaItem), true, u"bY", u"0-"},
        {typeid(TuiStandardMaskAlphaNumericItem), false, u"a9Z", u"+_ "},
        {typeid(TuiStandardMaskAlphaNumericItem), true, u"0z", u"-"},
        {typeid(TuiStandardMaskASCIIItem), false, u"a0+_ \u4e2d", u""},
        {typeid(TuiStandardMaskASCIIItem), true, u"#", u""},
        {typeid(TuiStandardMaskNumericItem), false, u"09", u"a+-"},
        {typeid(TuiStandardMaskNumericItem), true, u"5", u"x"},
        {typeid(TuiStandardMaskNumericSymbolItem), true, u"0+-", u"a."},
        {typeid(TuiStandardMaskAlphaItem), false, u"q", u"1"},
    };
    // ASSERT rather than EXPECT, so that the loop never reads past the table when the count is
    // wrong.
    ASSERT_EQ(Mask.ItemCount(), static_cast<int32_t>(std::size(positions)));
    for (int32_t index = 0; index < Mask.ItemCount(); ++index) {
        SCOPED_TRACE(index);
        // A reference dynamic_cast throws std::bad_cast if an item is of another class, which
        // fails the test at that position.
        const auto& item = dynamic_cast<const TuiStandardMaskManyItem&>(Mask.ItemAt(index));
        const TPosition& position = positions[index];
        EXPECT_EQ(typeid(item), position.Class);
        EXPECT_EQ(item.Optional(), position.Optional);
        for (const char16_t* c = position.Accepted; *c; ++c) {
            // Accepts takes a modifiable character, so each one is copied out of the const literal
            // before it is passed.
            char16_t character = *c;
            EXPECT_TRUE(item.Accepts(character)) << static_cast<int>(*c);
        }
        for (const char16_t* c = position.Refused; *c; ++c) {
            char16_t character = *c;
            EXPECT_FALSE(item.Accepts(character)) << static_cast<int>(*c);
        }
    }
    // The refused letter still comes back upper-cased: the conversion happens whether or not the
    // position accepts the character.
    Mask.Compile(u">0");
    char16_t refusedLetter = u'a';
    EXPECT_FALSE(Mask.ItemAt(0).Accepts(refusedLetter));
    EXPECT_EQ(refusedLetter, u'A');
}

} // namespace
} // namespace ui
