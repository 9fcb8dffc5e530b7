// Numbers as a spreadsheet program shows them through number formats that are no date formats: the sections chosen by
// the sign, zeros, literals, percent, thousands, decimals and exponents, the general format among literals, and what
// the program does not follow.

#include "app/invoice/ShownNumberFormat.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using test_support::Utf8;

// What a format shows for a number: its text, "General" for the general format, "not followed" for a format the
// program does not follow. plainGeneral: whether the general format among literals writes a plain decimal.
std::string Shown(const char16_t* format, double number, bool plainGeneral = false) {
    rtl::UnicodeString text;
    switch (app::TShownNumberFormat(format).Show(number, plainGeneral, text)) {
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
        // ! shows the next character as \ does. A literal among the integer placeholders stands among the digits:
        // the number's digits fill the placeholders on both sides of it, the first taking those left over, so that
        // 123456 under 0!.0000"万元" shows 12.3456万元, an amount in units of 10,000 yuan written without dividing it.
        {u"0!.0000\"万元\"", 123456, "12.3456万元"},
        {u"0!.0000", 1234567, "123.4567"},
        {u"0!.0000", 5, "0.0005"},
        {u"0!-0000", 12345, "1-2345"},
        {u"0\\.0000", 1234567, "123.4567"},
        {u"0\\-0000", 12345, "1-2345"},
        {u"!B!G0", 5, "BG5"},
        {u"\"!\"0", 5, "!5"},
        {u"0000", 2.5, "0003"},
        {u"0000", 12345, "12345"},
        {u"0", 0.4, "0"},
        // Every integer digit shows, past the 15 a number cell keeps as zeros, however many there are: a tax
        // classification code of 19 digits under zeros with a blank's width, colours and literals, as a user gets it
        // by giving Excel's 1.06E+18 a number format of no decimals, and under thousands separators and decimals.
        {u"0", 1060201070000000000, "1060201070000000000"},
        {u"0000000000000000000", 3040201000000000000, "3040201000000000000"},
        {u"0_ ", 1060503010000000000, "1060503010000000000"},
        {u"0_);[Red]\\(0\\)", 1060503010000000000, "1060503010000000000"},
        {u"[Red]\"No.\"0\"号\"", 1060503010000000000, "No.1060503010000000000号"},
        {u"0", 1234567890123456789.0, "1234567890123460000"},
        {u"#,##0", 1e20, "100,000,000,000,000,000,000"},
        {u"0.00", 1060503010000000000, "1060503010000000000.00"},
        // Rounded to 15 digits, these are 10^18: written as under 0, not as the runtime's general 1E18. (The double
        // nearest to 999,999,999,999,999,500 lies below it, and keeps its 15 nines.)
        {u"0", 999999999999999600.0, "1000000000000000000"},
        {u"0_ ", 999999999999999999.0, "1000000000000000000"},
        {u"0", 999999999999999500.0, "999999999999999000"},
        // Percent, decimals, thousands.
        {u"0%", 0.75, "75%"},
        {u"0.00%", 0.07, "7.00%"},
        {u"\"%\"0", 0.75, "%1"},
        {u"0.00", 0.5, "0.50"},
        {u"0.0#", 1.5, "1.5"},
        {u"0.0#", 1, "1.0"},
        // A point without a zero after it is written also where no decimal follows it, as the spreadsheet program
        // writes it.
        {u"0.##", 1.5, "1.5"},
        {u"0.##", 7, "7."},
        {u"#.##", 0.25, ".25"},
        {u"0.", 5, "5."},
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
        {u"0!;0", 5, "0;5"},
        {u"0\\;0", 5, "0;5"},
        {u"\"[\"0", 1, "[1"},
        // The general format, also coloured, and the text format, which shows numbers in it.
        {u"General", 1.5, "General"},
        {u"general", -1.5, "General"},
        {u"[Blue]General", 1.5, "General"},
        {u"[$-804]General", 1.5, "General"},
        {u"@", 1.5, "General"},
        {u"", 1.5, "General"},
        {u"General;-General", 1.5, "General"},
        // Its name as Chinese versions of Excel and WPS write it.
        {u"G/通用格式", 7, "General"},
        {u"[$-804]G/通用格式", -7, "General"},
        // Among literals, and in a later section, where it shows the number without its sign.
        {u"General\"只\"", 12, "12只"},
        {u"G/通用格式\"件\"", -12.5, "-12.5件"},
        {u"\"BG-\"General", 5, "BG-5"},
        {u"0;-General", -5, "-5"},
        {u"General;(General)", -1.5, "(1.5)"},
        // As Excel's general format writes a number: the exponent signed and of two digits at least.
        {u"G/通用格式\"件\"", 1060503010000000000, "1.06050301E+18件"},
        {u"General\"只\"", 1e16, "1E+16只"},
        {u"\"BG-\"General", 1e-7, "BG-1E-07"},
        {u"0;-General", -1e20, "-1E+20"},
        // What would show another text than the spreadsheet program's is not followed, never laid out as some other
        // text: a condition, Chinese numerals, a fraction, the placeholder of a blank, a fill, thousands scaled away.
        {u"[>100]0;0.0", 5, "not followed"},
        {u"[DBNum1]0", 5, "not followed"},
        {u"[DBNum1][$-804]G/通用格式", 5, "not followed"},
        {u"# ?/?", 1.5, "not followed"},
        {u"0.0?", 1.5, "not followed"},
        {u"_-* #,##0_-;-* #,##0_-", 5, "not followed"},
        {u"#,##0,", 1500, "not followed"},
        // Two points; the engineering exponent; letters; the general format beside placeholders or twice.
        {u"0.0.0", 5, "not followed"},
        {u"##0.0E+0", 12345, "not followed"},
        {u"0E", 5, "not followed"},
        {u"0 kg", 5, "not followed"},
        {u"0General", 5, "not followed"},
        {u"GeneralGeneral", 5, "not followed"},
        // A text section among the numbers'.
        {u"0;@", -5, "not followed"},
        // A section that shows nothing: empty, or # of a zero.
        {u"0;", -5, "not followed"},
        {u"0;-0;", 0, "not followed"},
        {u"#", 0, "not followed"},
        {u"#,###", 0, "not followed"},
        // A quote or a bracket that is not closed, an escape of nothing.
        {u"\"BG", 5, "not followed"},
        {u"[Red0", 5, "not followed"},
        {u"0\\", 5, "not followed"},
        {u"0!", 5, "not followed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.Format, c.Number), c.Expected) << Utf8(c.Format) << " " << c.Number;
    }
}

// The general format among literals writes the number as the caller's column writes a number of the general format:
// a tax classification code as its digits.
TEST(ShownNumberFormat, TheGeneralFormatAmongLiteralsWritesTheNumberAsItsColumnDoes) {
    EXPECT_EQ(Shown(u"G/通用格式\"号\"", 1060503010000000000, true), "1060503010000000000号");
    EXPECT_EQ(Shown(u"G/通用格式\"号\"", 1060503010000000000, false), "1.06050301E+18号");
    EXPECT_EQ(Shown(u"G/通用格式", 1060503010000000000, true), "General") << "the column writes it itself";
}

} // namespace
