// The rounding of amounts and taxes, the totals in 80-bit precision, the invoice limit and the texts that report them.

#include "app/invoice/InvoiceTotals.h"

#include "app/invoice/RoundDecimal.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/numbers/NumberFormat.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using test_support::Utf8;

TEST(RoundDecimal, RoundsTheFifteenDigitFormHalvesAwayFromZero) {
    const struct {
        double Value;
        double Rounded;
    } cases[] = {
        {1.005, 1.01},   {2.675, 2.68},  {12.345, 12.35}, {-0.5, -0.5},   {0, 0},
        {-1.005, -1.01}, {0.004, 0},     {0.995, 1},      {-0.004999, 0}, {1234567.125, 1234567.13},
        {100, 100},      {1e300, 1e300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::RoundDecimal(2, c.Value), c.Rounded) << c.Value;
    }
    EXPECT_EQ(app::RoundDecimal(0, 2.5), 3);
    EXPECT_EQ(app::RoundDecimal(3, 0.0005), 0.001);
}

// The rounding as it is defined: the 15-digit text read as a long double, laid out with "#." and n zeros, read back.
double RoundDecimalThroughText(int n, double x) {
    rtl::UnicodeString pattern = u"#.";
    pattern.append(static_cast<size_t>(n), u'0');
    return rtl::StrToFloat(rtl::FormatFloat(pattern, rtl::StrToExtended(rtl::FloatToStr(x))));
}

// RoundDecimal rounds most values in binary and the rest on their digits, without the texts: it must give the same
// double, bit for bit, over amounts of every kind (halves, values just beside them, many digits, tiny and large
// magnitudes, both signs).
TEST(RoundDecimal, GivesTheDoubleOfTheRoundingThroughText) {
    std::vector<double> values = {0.005, 0.015, 1.005, 2.675, 1.0049999999999999, 0.125, 0.0005, 1e-10, 5e-324, 0.1,
                                  123.4449, 99999999999999.95, 1e14, 999999999999.995, 1e15, 1e300, 0.995, 1234567.125,
                                  0.30000000000000004, 4.35, 1.115,
                                  // a sixty-fourth and a 128th of a cent either side of a half, a hundredth, and
                                  // either side of 10^13 cents
                                  1.00484375, 1.00515625, 1.004921875, 1.005078125, 1.0049, 1.0051, 99999999999.994,
                                  100000000000.006, 335333.27 * 0.13};
    for (int k = 0; k < 5000; ++k) {
        values.push_back(k / 1000.0);
        values.push_back(k / 7.0);
        values.push_back(k * 0.0125);
    }
    std::mt19937_64 random(72);
    std::uniform_real_distribution<double> amount(0, 1e7);
    for (int k = 0; k < 5000; ++k) {
        values.push_back(amount(random));
        values.push_back(static_cast<double>(static_cast<int64_t>(amount(random) * 1000)) / 1000);
    }
    // A line's tax, as the totals compute it from an amount in cents: at a whole rate in percent, one line in a
    // hundred lies at exactly half a cent, and as many at a hundredth of a cent either side of it.
    std::uniform_int_distribution<int64_t> cents(1, 100'000'000);
    for (const long double rate : {0.13L, 0.09L, 0.06L, 0.03L, 0.17L, 0.01L}) {
        for (int k = 0; k < 2000; ++k) {
            const long double lineAmount = static_cast<long double>(cents(random)) / 100;
            values.push_back(static_cast<double>(lineAmount * rate));
            values.push_back(static_cast<double>(lineAmount / (rate + 1) * rate));
        }
    }
    int mismatches = 0;
    for (const double value : values) {
        for (const double x : {value, -value}) {
            for (const int n : {1, 2, 3, 6}) {
                const double quick = app::RoundDecimal(n, x);
                const double throughText = RoundDecimalThroughText(n, x);
                if (std::bit_cast<uint64_t>(quick) != std::bit_cast<uint64_t>(throughText) && ++mismatches <= 5) {
                    ADD_FAILURE() << x << " to " << n << " decimals: " << quick << " instead of " << throughText;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(RoundDecimal, TheTextsWithoutLeadingZeroReadBack) {
    // Between -1 and 1 the pattern "#.00" writes ".00" and "-.50"; the conversion must take them.
    EXPECT_EQ(rtl::StrToFloat(u".00"), 0);
    EXPECT_EQ(rtl::StrToFloat(u"-.50"), -0.5);
    EXPECT_EQ(app::RoundDecimal(2, 0.001), 0);
    EXPECT_EQ(app::RoundDecimal(2, -0.499), -0.5);
}

TEST(InvoiceTotals, TaxInclusiveAndExclusiveAmountsGiveTheSameInvoice) {
    app::TInvoiceTotals inclusive;
    inclusive.AddLine(113, 0.13, true);
    app::TInvoiceTotals exclusive;
    exclusive.AddLine(100, 0.13, false);
    for (const app::TInvoiceTotals* totals : {&inclusive, &exclusive}) {
        const app::TTotalsTexts texts = app::FormatTotals(*totals);
        EXPECT_EQ(Utf8(texts.WithTax), "113.00");
        EXPECT_EQ(Utf8(texts.WithoutTax), "100.00");
        EXPECT_EQ(Utf8(texts.Tax), "13.00");
    }
}

TEST(InvoiceTotals, EachLineTaxIsRoundedToCentsAndTheTotalsAreNot) {
    app::TInvoiceTotals totals;
    // 10 / 1.13 * 0.13 = 1.1504...
    totals.AddLine(10, 0.13, true);
    totals.AddLine(10, 0.13, true);
    EXPECT_EQ(totals.Tax(), static_cast<long double>(1.15) + static_cast<long double>(1.15));
    EXPECT_EQ(totals.WithTax(), 20.0L);
    app::TInvoiceTotals exclusive;
    exclusive.AddLine(0.01, 0.13, false);
    exclusive.AddLine(0.01, 0.13, false);
    EXPECT_EQ(exclusive.Tax(), 0);
    EXPECT_EQ(exclusive.WithoutTax(), static_cast<long double>(0.01) * 2) << "amounts add up in 80 bits, unrounded";
    const app::TTotalsTexts texts = app::FormatTotals(exclusive);
    EXPECT_EQ(Utf8(texts.WithTax), "0.02");
}

TEST(InvoiceTotals, TheLimitOfEachIndexAndNoneOutsideTheList) {
    const int32_t limits[] = {1000, 10000, 100000, 1000000, 10000000};
    for (int32_t index = 0; index < 5; ++index) {
        EXPECT_EQ(app::InvoiceLimit(index), limits[index]);
    }
    EXPECT_EQ(app::InvoiceLimit(-1), 0);
    EXPECT_EQ(app::InvoiceLimit(5), 0);
}

TEST(InvoiceTotals, TheMessagesLineUpTheirLabelsAndTrimTheLimitText) {
    const app::TTotalsTexts texts{u"113.00", u"100.00", u"13.00"};
    EXPECT_EQ(Utf8(app::TotalsMessage(texts)), "本开票清单合计数\r\n\r\n"
                                               "　含税金额合计：113.00\r\n"
                                               "不含税金额合计：100.00\r\n"
                                               "　　　税额合计：13.00");
    EXPECT_EQ(Utf8(app::LimitWarning(u" 一千 ")), "请注意，这张发票的金额合计数超过了设置的发票开票限额【一千】!");
}

// The limit is compared with the total as the box shows it: lines of 999.99 and 0.01 add up, in 80 bits, to a hair
// above 1000 and are shown as 1000.00, which is no excess.
TEST(InvoiceTotals, TheReportWarnsOnlyAboveTheLimit) {
    const struct {
        std::vector<double> Amounts;
        int32_t LimitIndex;
        bool Warns;
    } cases[] = {
        {{1000.00}, 0, false},     {{1000.01}, 0, true},   {{999.99, 0.01}, 0, false},
        {{999.99, 0.02}, 0, true}, {{99999.99}, 2, false}, {{0.01}, 7, true},
        {{0}, 7, false},
    };
    for (const auto& c : cases) {
        app::TInvoiceTotals totals;
        for (const double amount : c.Amounts) {
            totals.AddLine(amount, 0.13, false);
        }
        app_test::TScriptedMessages messages;
        const app::TTotalsTexts texts = app::ReportTotals(messages, totals, c.LimitIndex, u" 一千 ");
        ASSERT_EQ(messages.Shown.size(), c.Warns ? 2u : 1u) << c.Amounts.size() << " lines, " << Utf8(texts.WithoutTax);
        EXPECT_EQ(messages.Shown[0], "information: " + Utf8(app::TotalsMessage(texts)));
        if (c.Warns) {
            EXPECT_EQ(messages.Shown[1], "warning: 请注意，这张发票的金额合计数超过了设置的发票开票限额【一千】!");
        }
    }
}

// The lines left out of the totals for a refused amount or rate are named below them, the first ten by their rows
// and the rest by their count; none, no note.
TEST(InvoiceTotals, TheReportNamesTheLinesLeftOutOfTheTotals) {
    const struct {
        std::vector<int32_t> Rows;
        std::string Note;
    } cases[] = {
        {{}, ""},
        {{3}, "\r\n\r\n第3行的金额或税率在导入时被拒绝，合计数不含这些行。"},
        {{3, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         "\r\n\r\n第3、5、6、7、8、9、10、11、12、13行的金额或税率在导入时被拒绝，合计数不含这些行。"},
        {{3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21},
         "\r\n\r\n第3、5、6、7、8、9、10、11、12、13行等12行的金额或税率在导入时被拒绝，合计数不含这些行。"},
    };
    for (const auto& c : cases) {
        app::TInvoiceTotals totals;
        totals.AddLine(113, 0.13, true);
        for (const int32_t row : c.Rows) {
            totals.LeaveOutLine(row);
        }
        app_test::TScriptedMessages messages;
        const app::TTotalsTexts texts = app::ReportTotals(messages, totals, 4, u" 千万", u"本月");
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0], "information: 本开票清单（工作表“本月”）合计数\r\n\r\n　含税金额合计：113.00\r\n"
                                     "不含税金额合计：100.00\r\n　　　税额合计：13.00" +
                                         c.Note);
    }
}

} // namespace
