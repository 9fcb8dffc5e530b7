#include "app/invoice/RoundDecimal.h"

#include "rtl/numbers/DecimalDigits.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/numbers/NumberFormat.h"

#include <charconv>
#include <cmath>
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

// Whether rounding the digits at n decimals drops exactly a half: the one case where the long double of the 15-digit
// form, which lies a hair beside it, may round the other way.
bool DropsExactlyAHalf(const TDecimal& digits, int n) {
    const int kept = digits.Exponent + n;
    return kept >= 0 && kept + 1 == static_cast<int>(digits.Digits.size()) && digits.Digits.back() == '5';
}

// The rounding done on the 15-digit form's own digits, without the trip through text and long double. Away from an
// exact half, the long double of that form lies within 10^-4 of its last digit's unit, so both round the same way; a
// half, a zero result, a large value, no decimals (whose pattern "#." writes nothing below one half) or many decimals
// are left to the long way.
std::optional<double> RoundedOnDigits(int n, double x) {
    if (!std::isfinite(x) || std::fabs(x) >= QuickMagnitudeLimit || n < 1 || n > QuickDecimalsLimit) {
        return std::nullopt;
    }
    const TDecimal digits = rtl::detail::TFloatDigits(std::fabs(x)).Rounded(TRounding::Significant, FormDigits);
    if (DropsExactlyAHalf(digits, n)) {
        return std::nullopt;
    }
    const TDecimal rounded = rtl::detail::RoundDecimal(digits, TRounding::Decimals, n);
    if (rounded.IsZero()) {
        return std::nullopt;
    }
    const std::string text = rtl::detail::ScientificText(rounded);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return std::signbit(x) ? -magnitude : magnitude;
}

} // namespace

double RoundDecimal(int n, double x) {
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
