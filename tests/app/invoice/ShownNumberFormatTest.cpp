// Numbers as a spreadsheet program shows them through number formats that are no date formats: the sections chosen by
// the sign, zeros, literals, percent, thousands, decimals and exponents, and what the program does not follow.

#include "app/invoice/ShownNumberFormat.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using test_support::Utf8;

// What a format shows for a number: its text, "General" for the general format, "not followed" for a format the
// program does not follow.
std::string Shown(const char16_t* format, double number) {
    rtl::UnicodeString text;
    switch (app::TShownNumberFormat(format).Show(number, text)) {
    case app::TShownAs::General:
        return "General";
    case app::TShownAs::NotFollowed:
        return "not followed";
    case app::TShownAs::Text:
        break;
    }
    return Utf8(text);
}

TEST(ShownNumberFormat, ANumberShowsAsTheFormatLaysItOut) {
    const struct {
        const char16_t* Format;
        double Number;
        const char* Expected;
    } cases[] = {
        // Zeros and literals.
        {u"\"BG-\"0000", 1, "BG-0001"},
        {u"0000;-0000", 1, "0001"},
        {u"0000;-0000", -12, "-0012"},
        {u"000000_ ", 7, "000007"},
        {u"0\"只\"", 12, "12只"},
        {u"0只", 12, "12只"},
        {u"000-0000", 1234567, "123-4567"},
        {u"\\B\\G0", 5, "BG5"},
        {u"0000", 2.5, "0003"},
        {u"0000", 12345, "12345"},
        {u"0", 0.4, "0"},
        // A section made of zeros shows every digit of a tax classification code of 19 digits.
        {u"0", 1060201070000000000, "1060201070000000000"},
        {u"0000000000000000000", 3040201000000000000, "3040201000000000000"},
        // Percent, decimals, thousands.
        {u"0%", 0.75, "75%"},
        {u"0.00%", 0.07, "7.00%"},
        {u"\"%\"0", 0.75, "%1"},
        {u"0.00", 0.5, "0.50"},
        {u"0.0#", 1.5, "1.5"},
        {u"0.0#", 1, "1.0"},
        {u"#.00", 0.5, ".50"},
        {u"#,##0", 1200, "1,200"},
        {u"#,##0.00", 1234567.891, "1,234,567.89"},
        {u"0,000", 12, "0,012"},
        {u"0.00E+00", 1234, "1.23E+03"},
        {u"0.0E-0", 0.00015, "1.5E-4"},
        // Colours change no text, a currency tag shows its symbol, a blank's width is a blank.
        {u"[Red]0.00", 3, "3.00"},
        {u"[$¥-804]#,##0.00", 1200, "¥1,200.00"},
        {u"[$-804]0", 3, "3"},
        {u"¥#,##0", 1200, "¥1,200"},
        {u"#,##0.00_);[Red](#,##0.00)", -5, "(5.00)"},
        {u"#,##0.00_);[Red](#,##0.00)", 5, "5.00"},
        // The sections: one shows a negative number with its sign (also one shown as zero); of two, the second shows
        // negative numbers and zero shows through the first; of three, the third shows zero; a fourth is for texts.
        {u"0", -3, "-3"},
        {u"0", -0.4, "-0"},
        {u"0;(0)", -3, "(3)"},
        {u"0;(0)", -0.4, "(0)"},
        {u"0;(0)", 0, "0"},
        {u"0;(0);\"零\"", 0, "零"},
        {u"0;(0);\"零\";@", 7, "7"},
        {u"\"有\"", 7, "有"},
        // A semicolon, a bracket or a quote inside a literal separates nothing.
        {u"\";\"0", 1, ";1"},
        {u"\"[\"0", 1, "[1"},
        // The general format, also coloured, and the text format, which shows numbers in it.
        {u"General", 1.5, "General"},
        {u"general", -1.5, "General"},
        {u"[Blue]General", 1.5, "General"},
        {u"@", 1.5, "General"},
        {u"", 1.5, "General"},
        {u"General;-General", 1.5, "General"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.Format, c.Number), c.Expected) << Utf8(c.Format) << " " << c.Number;
    }
}

// A format that would show another text than the spreadsheet program's is named as not followed, never laid out as
// some other text.
TEST(ShownNumberFormat, WhatTheProgramDoesNotFollowIsSaid) {
    const struct {
        const char16_t* Format;
        double Number;
    } cases[] = {
        {u"[>100]0;0.0", 5},            // a condition
        {u"[DBNum1]0", 5},              // Chinese numerals
        {u"# ?/?", 1.5},                // a fraction
        {u"0.0?", 1.5},                 // the placeholder of a blank
        {u"_-* #,##0_-;-* #,##0_-", 5}, // a fill
        {u"#,##0,", 1500},              // thousands scaled away
        {u"0.", 5},                     // a point without decimals
        {u"#.##", 5},                   // a point without a zero after it
        {u"0.0.0", 5},                  // two points
        {u"##0.0E+0", 12345},           // the engineering exponent
        {u"0E", 5},                     // a letter
        {u"0 kg", 5},                   // letters
        {u"\"BG-\"General", 5},         // the general format among literals
        {u"0;", -5},                    // a negative section that shows nothing
        {u"0;-0;", 0},                  // a zero section that shows nothing
        {u"#", 0},                      // nothing shown of a zero
        {u"#,###", 0},                  //
        {u"0;-General", -5},            // the general format of the negative section
        {u"0;@", -5},                   // a text section among the numbers'
        {u"\"BG", 5},                   // a quote that is not closed
        {u"[Red0", 5},                  // a bracket that is not closed
        {u"0\\", 5},                    // an escape of nothing
        {u"#,##0", 1e20},               // an integer part past 18 digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.Format, c.Number), "not followed") << Utf8(c.Format) << " " << c.Number;
    }
}

} // namespace
