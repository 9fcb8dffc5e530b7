// Dates and times as number formats show them: the codes of a date format, the day count of spreadsheet programs
// with its 29 February 1900 and its 1904 system, rounding to the second shown, and the formats that show numbers.

#include "app/invoice/DateFormats.h"

#include "tests/support/TestSupport.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5NumFmts.h"

#include <gtest/gtest.h>

namespace {

using test_support::Utf8;

TEST(DateFormats, ADateOrTimeFormatShowsTheSerialAsTheWorkbookDoes) {
    const struct {
        double Serial;
        const char16_t* Format;
        bool Date1904;
        const char* Expected;
    } cases[] = {
        {46000, u"yyyy-mm-dd", false, "2025-12-09"},
        {45000, u"yyyy\"年\"m\"月\"d\"日\"", false, "2023年3月15日"},
        {45000, u"[$-804]yyyy\"年\"m\"月\";@", false, "2023年3月"},
        {45000, u"[Red]yy/mm/dd;[Blue]General", false, "23/03/15"},
        {45000, u"d-mmm-yy", false, "15-Mar-23"},
        {45000, u"dddd, mmmm d, ddd mmmmm", false, "Wednesday, March 15, Wed M"},
        {45000, u"aaaa aaa", false, "星期三 三"},
        {45000, u"yyyy\\-m", false, "2023-3"},
        {45000, u"yyyy!-m!-d!d", false, "2023-3-15d"},
        // The day count of spreadsheet programs: day 1 is 1 January 1900, day 60 the 29 February they count, and a
        // time alone has day 0.
        {1, u"yyyy/m/d", false, "1900/1/1"},
        {59, u"yyyy/m/d", false, "1900/2/28"},
        {60, u"yyyy/m/d", false, "1900/2/29"},
        {61, u"yyyy/m/d", false, "1900/3/1"},
        {0.5, u"yyyy/m/d h:mm", false, "1900/1/0 12:00"},
        {0, u"yyyy-mm-dd", true, "1904-01-01"},
        {45000 - 1462, u"yyyy-mm-dd", true, "2023-03-15"},
        {2958465, u"yyyy-mm-dd", false, "9999-12-31"},
        // m counts minutes after the hours and before the seconds.
        {45000.5 + 5.0 / 1440, u"h:m", false, "12:5"},
        {45000.5 + 5.0 / 1440, u"m/d h:mm", false, "3/15 12:05"},
        {7.0 / 1440, u"mm:ss", false, "07:00"},
        {0.75, u"h:mm AM/PM", false, "6:00 PM"},
        {0, u"hh:mm a/p", false, "12:00 a"},
        {0.25, u"上午/下午h\"时\"mm\"分\"", false, "上午6时00分"},
        {0.75, u"上午/下午h\"时\"mm\"分\"", false, "下午6时00分"},
        // Rounding to the second shown carries into the minutes, the hours and the day.
        {45000.9999999, u"yyyy/m/d h:mm:ss", false, "2023/3/16 0:00:00"},
        {1.26 / 86400, u"mm:ss.0", false, "00:01.3"},
        {1.25 / 86400, u"ss.000", false, "01.250"},
        // Elapsed times count the serial's days, in either system.
        {1.5, u"[h]:mm:ss", false, "36:00:00"},
        {1.5, u"[h]:mm:ss", true, "36:00:00"},
        {1.5, u"[mm]", false, "2160"},
        {1.5 + 1.0 / 86400, u"[ss]", false, "129601"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Format));
        const std::optional<rtl::UnicodeString> text = app::FormatDateSerial(c.Serial, c.Format, c.Date1904);
        ASSERT_TRUE(text);
        EXPECT_EQ(Utf8(*text), c.Expected);
    }
}

TEST(DateFormats, NumberFormatsAndSerialsThatAreNoDateGiveNone) {
    const struct {
        double Serial;
        const char16_t* Format;
    } cases[] = {
        {46000, u""},         {46000, u"General"},   {46000, u"0.00"},    {46000, u"#,##0.00_);[Red](#,##0.00)"},
        {46000, u"0.00E+00"}, {46000, u"@"},         {46000, u"0%"},      {46000, u"\"年\"0"},
        {46000, u"!y!m!d"},   {46000, u"\\y\\m\\d"}, {-1, u"yyyy-mm-dd"}, {2958466, u"yyyy-mm-dd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Format));
        EXPECT_FALSE(app::FormatDateSerial(c.Serial, c.Format, false));
    }
}

TEST(DateFormats, TheLanguageDependentBuiltInFormatsShowChineseDates) {
    const struct {
        int32_t Id;
        double Serial;
        const char* Shown;
    } cases[] = {
        {14, 45000, "2023/3/15"}, {22, 45000.25, "2023/3/15 6:00"}, {27, 45000, "2023年3月"},
        {28, 45000, "3月15日"},   {30, 45000, "3-15-23"},           {31, 45000, "2023年3月15日"},
        {32, 0.75, "18时00分"},   {35, 0.75, "下午6时00分00秒"},    {50, 45000, "2023年3月"},
        {54, 45000, "3月15日"},   {55, 0.25, "上午6时00分"},        {56, 0.75, "下午6时00分00秒"},
        {57, 45000, "2023年3月"}, {58, 45000, "3月15日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(Utf8(*app::FormatDateSerial(c.Serial, xls::ChineseBuiltInFormatText(c.Id), false)), c.Shown);
    }
}

} // namespace
