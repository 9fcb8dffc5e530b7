#include "app/invoice/DecimalText.h"

#include "rtl/numbers/DecimalDigits.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The magnitudes whose shortest digits the fixed form writes without a long run of zeros, well inside the normal
// range of a double.
constexpr double ShortestFixedLowest = 1e-15;
constexpr double ShortestFixedHighest = 1e15;

// A double's shortest digits are the digits of its value rounded to n <= DBL_DIG significant digits whenever they
// are no more than n: a decimal of DBL_DIG digits survives the way to a double and back. A cell's number, an
// integer or a price in cents, takes this way without the general rounding and its digit list; nullopt where the
// rounding must be done.
std::optional<rtl::UnicodeString> ShortestPlainText(long double value, int significantDigits, char16_t separator) {
    const auto number = static_cast<double>(value);
    const double magnitude = std::fabs(number);
    if (significantDigits > DBL_DIG || static_cast<long double>(number) != value || magnitude < ShortestFixedLowest ||
        magnitude >= ShortestFixedHighest) {
        return std::nullopt;
    }
    char bytes[48];
    const std::to_chars_result written =
        std::to_chars(std::begin(bytes), std::end(bytes), number, std::chars_format::fixed);
    const std::string_view fixed(bytes, static_cast<size_t>(written.ptr - bytes));
    const size_t first = fixed.find_first_not_of("-0.");
    const auto digits = std::count_if(fixed.begin() + static_cast<std::ptrdiff_t>(first), fixed.end(),
                                      [](char byte) { return byte != '.'; });
    if (digits > significantDigits) {
        return std::nullopt;
    }
    rtl::UnicodeString text(fixed.begin(), fixed.end());
    std::replace(text.begin(), text.end(), u'.', separator);
    return text;
}

// Below this a number of whole cents has at most 15 significant digits, and the 15-digit rounding of the double read
// from it gives those digits back (the double lies within a fifth of that rounding's half unit).
constexpr double CentsLimit = 1e13;

// A whole number or a price in cents, as nearly every quantity and price of a list is, laid out from its count of
// cents: the count nearest to value x 100, when it reads back as the value, holds the value's 15-digit rounding,
// without the search for the shortest digits. nullopt for any other value.
std::optional<rtl::UnicodeString> CentsText(long double value, int significantDigits, char16_t separator) {
    const auto number = static_cast<double>(value);
    if (significantDigits != DBL_DIG || static_cast<long double>(number) != value ||
        !(std::fabs(number) < CentsLimit)) {
        return std::nullopt;
    }
    const auto cents = static_cast<int64_t>(number * 100 + std::copysign(0.5, number));
    if (static_cast<double>(cents) / 100 != number) {
        return std::nullopt;
    }
    const uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    char bytes[24];
    char* end = bytes;
    if (cents < 0) {
        *end++ = '-';
    }
    end = std::to_chars(end, std::end(bytes), magnitude / 100).ptr;
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    rtl::UnicodeString text(bytes, end);
    if (fraction != 0) {
        text += separator;
        text += static_cast<char16_t>(u'0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char16_t>(u'0' + fraction % 10);
        }
    }
    return text;
}

} // namespace

rtl::UnicodeString PlainDecimalText(long double value, int significantDigits) {
    const char16_t separator = rtl::FormatSettings().DecimalSeparator;
    if (auto cents = CentsText(value, significantDigits, separator)) {
        return std::move(*cents);
    }
    if (auto shortest = ShortestPlainText(value, significantDigits, separator)) {
        return std::move(*shortest);
    }
    if (!std::isfinite(value)) {
        return rtl::FloatToStrF(value, rtl::TFloatFormat::ffGeneral, significantDigits, 0);
    }
    const rtl::detail::TDecimal decimal =
        rtl::detail::TFloatDigits(std::fabs(value)).Rounded(rtl::detail::TRounding::Significant, significantDigits);
    if (decimal.IsZero()) {
        return u"0";
    }
    const rtl::UnicodeString sign = std::signbit(value) ? u"-" : u"";
    return sign + PlainMagnitudeText(decimal, separator);
}

// Below 10^13 the general format writes no exponent and drops trailing zeros, as the cents' text does.
rtl::UnicodeString GeneralDecimalText(double value) {
    if (auto cents = CentsText(value, DBL_DIG, rtl::FormatSettings().DecimalSeparator)) {
        return std::move(*cents);
    }
    return rtl::FloatToStr(value);
}

rtl::UnicodeString SpreadsheetGeneralText(double value) {
    rtl::UnicodeString text = GeneralDecimalText(value);
    const size_t exponent = text.find(u'E');
    if (exponent == rtl::UnicodeString::npos) {
        return text;
    }
    const bool negative = text[exponent + 1] == u'-';
    const rtl::UnicodeString digits = text.substr(exponent + (negative ? 2 : 1));
    text.resize(exponent + 1);
    text += negative ? u'-' : u'+';
    if (digits.size() < 2) {
        text += u'0';
    }
    return text + digits;
}

} // namespace app
