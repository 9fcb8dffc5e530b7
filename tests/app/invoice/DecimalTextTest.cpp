// Numbers written as plain decimals: the texts of a quantity, a price and a tax code taken from a number cell.

#include "app/invoice/DecimalText.h"

#include "rtl/numbers/NumberConversions.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using test_support::Utf8;

TEST(PlainDecimalText, RoundsToTheSignificantDigitsWithoutAnExponent) {
    const struct {
        long double Value;
        int Digits;
        const char* Text;
    } cases[] = {
        {300, 15, "300"},
        {1234.56, 15, "1234.56"},
        {-12.35, 15, "-12.35"},
        {0.000001, 15, "0.000001"},
        {-0.0000012, 15, "-0.0000012"},
        {1e-16, 15, "0.0000000000000001"},
        {2e15, 15, "2000000000000000"},
        {1234567890123456, 15, "1234567890123460"},
        {123456789012345, 15, "123456789012345"},
        {0.1 + 0.2, 15, "0.3"},
        {1.0 / 3, 15, "0.333333333333333"},
        {100000000000000.5, 15, "100000000000001"},
        {-0.0, 15, "0"},
        {0, 15, "0"},
        {1234.5678, 6, "1234.57"},
        {1234.5, 4, "1235"},
        {0.125, 2, "0.13"},
        {1.0L / 3, 15, "0.333333333333333"},
        {1.0L + 1e-18L, 15, "1"},
        // Whole numbers and cents, and their neighbours that are neither.
        {0.05, 15, "0.05"},
        {0.01, 15, "0.01"},
        {-0.5, 15, "-0.5"},
        {-7, 15, "-7"},
        {100.1, 15, "100.1"},
        {0.005, 15, "0.005"},
        {9999999999999.99, 15, "9999999999999.99"},
        {10000000000000.5, 15, "10000000000000.5"},
        {123.45, 4, "123.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(app::PlainDecimalText(c.Value, c.Digits)), c.Text) << static_cast<double>(c.Value);
    }
}

// Whether the value lies exactly halfway between two decimals of n significant digits: the library rounds it to even,
// the invoice away from zero (the table above has such values).
bool IsHalfway(double value, int significantDigits) {
    char bytes[64];
    const auto written =
        std::to_chars(std::begin(bytes), std::end(bytes), value, std::chars_format::scientific, significantDigits);
    double back = 0;
    std::from_chars(bytes, written.ptr, back);
    const std::string digits(bytes, written.ptr);
    return back == value && digits[digits.find('e') - 1] == '5';
}

// The value's exact binary digits rounded to n significant digits by the standard library, laid out plainly.
std::string PlainLayoutOfRoundedDigits(double value, int significantDigits) {
    char bytes[64];
    const auto written = std::to_chars(std::begin(bytes), std::end(bytes), std::fabs(value),
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string scientific(bytes, written.ptr);
    const size_t exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, exponentAt);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    digits.erase(digits.find_last_not_of('0') + 1);
    const int point = std::stoi(scientific.substr(exponentAt + 1)) + 1; // digits before the decimal point
    std::string text;
    if (point <= 0) {
        text = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        text = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    return (std::signbit(value) ? "-" : "") + text;
}

// Prices in cents, quantities of up to six decimals, whole numbers and doubles of any digits over thirty decades:
// the same text as the exact rounding of the value, whichever way the text is made.
TEST(PlainDecimalText, CellNumbersReadAsTheirValueRoundedToFifteenDigits) {
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int64_t> cents(1, 999'999'999);
    std::uniform_int_distribution<int64_t> micros(1, 99'999'999'999);
    std::uniform_real_distribution<double> decade(-15, 16);
    for (int draw = 0; draw < 20'000; ++draw) {
        const double sign = draw % 2 == 0 ? 1 : -1;
        const double values[] = {
            sign * static_cast<double>(cents(random)) / 100,
            sign * static_cast<double>(micros(random)) / 1'000'000,
            sign * static_cast<double>(cents(random)),
            sign * std::pow(10.0, decade(random)),
        };
        for (const double value : values) {
            if (IsHalfway(value, 15)) {
                continue;
            }
            ASSERT_EQ(Utf8(app::PlainDecimalText(value, 15)), PlainLayoutOfRoundedDigits(value, 15)) << value;
        }
    }
}

// Rates, prices in cents, their neighbours and doubles of any digits: the text of the general format, whichever way
// it is made.
TEST(GeneralDecimalText, GivesTheTextOfTheGeneralFormat) {
    std::vector<double> values = {0,
                                  -0.0,
                                  0.13,
                                  0.09,
                                  0.06,
                                  0.01,
                                  0.005,
                                  1e-5,
                                  0.1 + 0.2,
                                  1.0 / 3,
                                  1e12,
                                  1e13,
                                  9999999999999.99,
                                  1e15,
                                  1e16,
                                  123456789012.34,
                                  5e-324,
                                  NAN,
                                  INFINITY};
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int64_t> cents(1, 999'999'999);
    std::uniform_real_distribution<double> decade(-15, 16);
    for (int draw = 0; draw < 20'000; ++draw) {
        const double centsValue = static_cast<double>(cents(random)) / 100;
        values.push_back(centsValue);
        values.push_back(std::nextafter(centsValue, 0.0));
        values.push_back(static_cast<double>(cents(random)) / 10'000);
        values.push_back(std::pow(10.0, decade(random)));
    }
    for (const double value : values) {
        for (const double signedValue : {value, -value}) {
            ASSERT_EQ(Utf8(app::GeneralDecimalText(signedValue)), Utf8(rtl::FloatToStr(signedValue))) << signedValue;
        }
    }
}

// A refused number is named as the spreadsheet program's general format writes it: the runtime's exponent (E18, E-5)
// is one the user sees nowhere.
TEST(SpreadsheetGeneralText, WritesTheExponentSignedWithTwoDigitsAtLeast) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {1060503010000000000, "1.06050301E+18"},
        {-1e20, "-1E+20"},
        {1e300, "1E+300"},
        {1e-5, "1E-05"},
        {1.5e-100, "1.5E-100"},
        {12.5, "12.5"},
        {-3, "-3"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(app::SpreadsheetGeneralText(c.Value)), c.Text) << c.Value;
    }
}

} // namespace
