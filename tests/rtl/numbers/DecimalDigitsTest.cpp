// The digits of binary floating-point values rounded as people round: checked against the exact decimal value of each
// rounded, over values of every magnitude, the short ones (amounts, rates) and the long ones.

#include "rtl/numbers/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>

namespace {

using rtl::detail::TDecimal;
using rtl::detail::TFloatDigits;
using rtl::detail::TRounding;

// The exact decimal value of a double or an extended (printf prints every digit when asked for enough), rounded at the
// count.
TDecimal ExactlyRounded(long double value, TRounding rounding, int count) {
    std::string buffer(1200, '\0');
    buffer.resize(static_cast<size_t>(std::snprintf(buffer.data(), buffer.size(), "%.1100Le", value)));
    TDecimal exact;
    const size_t e = buffer.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (buffer[i] >= '0' && buffer[i] <= '9') {
            exact.Digits += buffer[i];
        }
    }
    exact.Exponent = 1 + std::atoi(buffer.c_str() + e + 1);
    rtl::detail::Normalise(exact);
    return rtl::detail::RoundDecimal(exact, rounding, count);
}

TEST(DecimalDigits, FloatDigitsAreTheExactValueRounded) {
    std::mt19937_64 random(20261212);
    std::uniform_int_distribution<int64_t> cents(1, 99999999999);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 1000; ++i) {
        // Short decimals (a sales list's amounts) and full-length doubles of any magnitude.
        const double value =
            i % 2 == 0 ? static_cast<double>(cents(random)) / 100 : mantissa(random) * std::pow(10.0, exponent(random));
        for (const auto& [rounding, count] :
             {std::pair{TRounding::Significant, 15}, std::pair{TRounding::Significant, 7},
              std::pair{TRounding::Significant, 19}, std::pair{TRounding::Decimals, 2},
              std::pair{TRounding::Decimals, 4}, std::pair{TRounding::Decimals, 19}}) {
            const TDecimal rounded = TFloatDigits(value).Rounded(rounding, count);
            const TDecimal expected = ExactlyRounded(value, rounding, count);
            EXPECT_EQ(rounded.Digits, expected.Digits) << value << " " << count;
            EXPECT_EQ(rounded.Exponent, expected.Exponent) << value << " " << count;
        }
    }
}

// Prices and amounts read from their texts into 80 bits, and the same divided by 1 + rate as a tax-inclusive export
// does, written with 18 significant digits: the short ones from their own digits, the long ones the long way.
TEST(DecimalDigits, ExtendedValuesReadFromTextAreTheirExactValueRoundedTo18Digits) {
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int64_t> mantissa(1, 99999999999999999);
    std::uniform_int_distribution<int> decimals(0, 8);
    for (int i = 0; i < 2000; ++i) {
        const std::string text = std::to_string(mantissa(random) >> (i % 40)) + "e-" + std::to_string(decimals(random));
        const long double read = std::strtold(text.c_str(), nullptr);
        for (const long double value : {read, read / (1 + 0.13L)}) {
            const TDecimal rounded = TFloatDigits(value).Rounded(TRounding::Significant, 18);
            const TDecimal expected = ExactlyRounded(value, TRounding::Significant, 18);
            EXPECT_EQ(rounded.Digits, expected.Digits) << text;
            EXPECT_EQ(rounded.Exponent, expected.Exponent) << text;
        }
    }
}

TEST(DecimalDigits, ShortAndExtremeValues) {
    struct TCase {
        long double Value;
        TRounding Rounding;
        int Count;
        const char* Digits;
        int Exponent;
    };
    const TCase cases[] = {
        {0.1L, TRounding::Significant, 15, "1", 0},
        {0.13, TRounding::Significant, 15, "13", 0},
        {123.45, TRounding::Decimals, 2, "12345", 3},
        {2.5, TRounding::Decimals, 0, "3", 1},                         // a half goes away from zero
        {5e-324, TRounding::Significant, 15, "494065645841247", -323}, // subnormal: its exact digits
        {0.1L, TRounding::Significant, 18, "1", 0},                    // an extended value: its own digits
        {1e300, TRounding::Significant, 15, "1", 301},
        {0.125, TRounding::Decimals, 2, "13", 0},                                    // a binary half, exactly
        {9.5, TRounding::Decimals, 0, "1", 2},                                       // the carry past the last digit
        {1.005, TRounding::Decimals, 2, "1", 1},                                     // the double just below the half
        {9223372036854775808.0L, TRounding::Significant, 15, "922337203685478", 19}, // 2^63
        {9223372036854775807.0L, TRounding::Significant, 19, "9223372036854775807", 19},
        {0x1p-64L, TRounding::Significant, 15, "542101086242752", -19},
    };
    for (const TCase& c : cases) {
        const TDecimal rounded = TFloatDigits(c.Value).Rounded(c.Rounding, c.Count);
        EXPECT_EQ(rounded.Digits, c.Digits) << static_cast<double>(c.Value);
        EXPECT_EQ(rounded.Exponent, c.Exponent) << static_cast<double>(c.Value);
    }
}

} // namespace
