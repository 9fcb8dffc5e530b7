#include "app/invoice/RoundDecimal.h"

#include "rtl/numbers/DecimalDigits.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/numbers/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

namespace {

using rtl::detail::TDecimal;
using rtl::detail::TRounding;

// Below this the 15-digit form and its rounding stay well inside what the long double path lays out.
constexpr double QuickMagnitudeLimit = 1e15;
constexpr int QuickDecimalsLimit = 15;
// The significant digits of the number's text form.
constexpr int FormDigits = 15;

// The rounding done on the 15-digit form's own digits, without the trip through text and long double: the pattern
// lays out the long double's own 15-digit rounding, which gives the form back (the long double lies within 10^-4 of
// its last digit's unit), so both round the same digits, an exact half included. A zero result, a large value, no
// decimals (whose pattern "#." writes nothing below one half) or many decimals are left to the long way.
std::optional<double> RoundedOnDigits(int n, double x) {
    if (!std::isfinite(x) || std::fabs(x) >= QuickMagnitudeLimit || n < 1 || n > QuickDecimalsLimit) {
        return std::nullopt;
    }
    const TDecimal digits = rtl::detail::TFloatDigits(std::fabs(x)).Rounded(TRounding::Significant, FormDigits);
    const TDecimal rounded = rtl::detail::RoundDecimal(digits, TRounding::Decimals, n);
    if (rounded.IsZero()) {
        return std::nullopt;
    }
    const std::string text = rtl::detail::ScientificText(rounded);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return std::signbit(x) ? -magnitude : magnitude;
}

// Beneath this the scaled value, its 15-digit form and their distance stay small against a unit: x 10^n below 10^13
// puts the form within 0.005 of the scaled value and the multiplication's error within 0.001.
constexpr double ScaledMagnitudeLimit = 1e13;
// Farther than this from a half, the form and the scaled value round to the same whole number of units: together they
// lie at most 0.006 apart. A tax at a whole rate in percent lies a hundredth of a unit or more from a half.
constexpr double HalfMargin = 1.0 / 128;

// The rounding done in binary, as nearly every amount and tax takes it: x 10^n rounds to the whole number k it lies
// nearest to, and k / 10^n (exact operands, one correctly rounded division) is the double that reading the digits of
// k at n decimals gives. Near a half, at zero and for large values the digits decide.
std::optional<double> RoundedInBinary(int n, double x) {
    if (n < 1 || n > QuickDecimalsLimit) {
        return std::nullopt;
    }
    double scale = 1;
    for (int i = 0; i < n; ++i) {
        scale *= 10; // exact up to 10^22
    }
    const double scaled = x * scale;
    if (!(std::fabs(scaled) < ScaledMagnitudeLimit)) {
        return std::nullopt;
    }
    // Truncating after adding a half rounds to the nearest whole number away from a half, which is all this takes.
    const auto units = static_cast<double>(static_cast<int64_t>(scaled + std::copysign(0.5, scaled)));
    const double fromHalf = std::fabs(std::fabs(scaled - units) - 0.5);
    if (units == 0 || fromHalf <= HalfMargin) {
        return std::nullopt;
    }
    return units / scale;
}

} // namespace

double RoundDecimal(int n, double x) {
    if (const std::optional<double> rounded = RoundedInBinary(n, x)) {
        return *rounded;
    }
    if (const std::optional<double> rounded = RoundedOnDigits(n, x)) {
        return *rounded;
    }
    const long double decimalForm = rtl::StrToExtended(rtl::FloatToStr(x));
    rtl::UnicodeString pattern = u"#.";
    pattern.append(static_cast<size_t>(n > 0 ? n : 0), u'0');
    // Between -1 and 1 the pattern writes no leading zero (".00", "-.50"), which the conversion reads back.
    return rtl::StrToFloat(rtl::FormatFloat(pattern, decimalForm));
}

} // namespace app
