#include "app/invoice/DecimalText.h"

#include "rtl/numbers/DecimalDigits.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The digits of a non-zero magnitude laid out without an exponent.
rtl::UnicodeString PlainMagnitudeText(const rtl::detail::TDecimal& decimal, char16_t separator) {
    const auto digits = static_cast<int>(decimal.Digits.size());
    rtl::UnicodeString text;
    if (decimal.Exponent <= 0) {
        text = u"0";
        text += separator;
        text.append(static_cast<size_t>(-decimal.Exponent), u'0');
        text.append(decimal.Digits.begin(), decimal.Digits.end());
        return text;
    }
    const int whole = std::min(decimal.Exponent, digits);
    text.append(decimal.Digits.begin(), decimal.Digits.begin() + whole);
    text.append(static_cast<size_t>(decimal.Exponent - whole), u'0');
    if (whole < digits) {
        text += separator;
        text.append(decimal.Digits.begin() + whole, decimal.Digits.end());
    }
    return text;
}

} // namespace

rtl::UnicodeString PlainDecimalText(long double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return rtl::FloatToStrF(value, rtl::TFloatFormat::ffGeneral, significantDigits, 0);
    }
    const rtl::detail::TDecimal decimal =
        rtl::detail::TFloatDigits(std::fabs(value)).Rounded(rtl::detail::TRounding::Significant, significantDigits);
    if (decimal.IsZero()) {
        return u"0";
    }
    const rtl::UnicodeString sign = std::signbit(value) ? u"-" : u"";
    return sign + PlainMagnitudeText(decimal, rtl::FormatSettings().DecimalSeparator);
}

} // namespace app
