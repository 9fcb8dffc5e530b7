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

// A format that the program follows lays the number out as the spreadsheet program does; one that would show another
// text is said not to be followed.
TEST(ShownNumberFormat, ANumberShowsAsTheFormatLaysItOutOrTheFormatIsNotFollowed) {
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
        {u"[$-804]General", 1.5, "General"},
        {u"@", 1.5, "General"},
        {u"", 1.5, "General"},
        {u"General;-General", 1.5, "General"},
        // What would show another text than the spreadsheet program's is not followed, never laid out as some other
        // text: a condition, Chinese numerals, a fraction, the placeholder of a blank, a fill, thousands scaled away.
        {u"[>100]0;0.0", 5, "not followed"},
        {u"[DBNum1]0", 5, "not followed"},
        {u"# ?/?", 1.5, "not followed"},
        {u"0.0?", 1.5, "not followed"},
        {u"_-* #,##0_-;-* #,##0_-", 5, "not followed"},
        {u"#,##0,", 1500, "not followed"},
        // A point without decimals, or without a zero after it; two points; the engineering exponent; letters.
        {u"0.", 5, "not followed"},
        {u"#.##", 5, "not followed"},
        {u"0.0.0", 5, "not followed"},
        {u"##0.0E+0", 12345, "not followed"},
        {u"0E", 5, "not followed"},
        {u"0 kg", 5, "not followed"},
        // The general format among literals or in the negative section, a text section among the numbers'.
        {u"\"BG-\"General", 5, "not followed"},
        {u"0;-General", -5, "not followed"},
        {u"0;@", -5, "not followed"},
        // A section that shows nothing: empty, or # of a zero.
        {u"0;", -5, "not followed"},
        {u"0;-0;", 0, "not followed"},
        {u"#", 0, "not followed"},
        {u"#,###", 0, "not followed"},
        // A quote or a bracket that is not closed, an escape of nothing, an integer part past 18 digits.
        {u"\"BG", 5, "not followed"},
        {u"[Red0", 5, "not followed"},
        {u"0\\", 5, "not followed"},
        {u"#,##0", 1e20, "not followed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.Format, c.Number), c.Expected) << Utf8(c.Format) << " " << c.Number;
    }
}

} // namespace
