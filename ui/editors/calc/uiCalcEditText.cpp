/*
 * Formats and checks the calc editor's number text. CalcEditValueText either passes the value to
 * the calculator's general display form, adding thousand separators on request, or formats it in
 * exponent form and trims the mantissa's trailing zeros before putting the exponent back.
 * IsCalcEditNumberChar only tests single characters. IsAcceptableCalcEditText removes thousand
 * separators from a copy, parses it as an extended value and then applies the same range test as
 * IsCalcEditValueInRange.
 */
#include "ui/editors/calc/uiCalcEditText.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "ui/editors/calc/uiCalculatorArithmetic.h"
#include "ui/editors/text/numbers/uiTextEditNumberText.h"

#include <cmath>

namespace ui {

namespace {

// The mantissa loses its trailing zeros, then a separator left at its end.
rtl::UnicodeString WithoutTrailingZeros(rtl::UnicodeString mantissa, char16_t decimalSeparator) {
    // Zeros go first and the separator after them, so "2.000" becomes "2" and "1.500" becomes
    // "1.5".
    while (!mantissa.empty() && mantissa.back() == u'0') {
        mantissa.pop_back();
    }
    // Only one separator is removed, and only once no zeros are left after it, so digits before
    // the separator are never trimmed.
    if (!mantissa.empty() && mantissa.back() == decimalSeparator) {
        mantissa.pop_back();
    }
    return mantissa;
}

} // namespace

bool IsCalcEditValueInRange(long double value) {
    const long double magnitude = std::fabs(value);
    // Zero is tested on its own because it lies below the smallest magnitude. For example, 1E-400
    // and 1.8E308 both fail, even though a long double can hold them.
    return magnitude == 0 || (magnitude >= CalcEditSmallestMagnitude && magnitude <= CalcEditLargestMagnitude);
}

rtl::UnicodeString CalcEditValueText(long double value, int32_t precision, bool scientific, bool thousands,
                                     const rtl::TFormatSettings& settings) {
    // A precision of 0 gives the full 15 digits.
    if (precision == 0) {
        precision = CalcEditMaxPrecision;
    }
    if (!scientific) {
        rtl::UnicodeString text = CalcDisplayText(value, precision, settings);
        if (thousands) {
            InsertThousandSeparators(text, settings);
        }
        return text;
    }
    rtl::UnicodeString text = rtl::FloatToStrF(value, rtl::TFloatFormat::ffExponent, precision, 0, settings);
    // Without a decimal separator there are no fractional digits to trim, so the formatter's text
    // is returned as it is.
    if (text.find(settings.DecimalSeparator) == rtl::UnicodeString::npos) {
        return text;
    }
    // The exponent is split off first, so the zero trimming sees only the mantissa.
    const rtl::UnicodeString exponent = ExtractExponentPart(text);
    return WithoutTrailingZeros(text, settings.DecimalSeparator) + exponent;
}

bool IsCalcEditNumberChar(char16_t character, const rtl::TFormatSettings& settings) {
    // This tests one character at a time, so signs and "e" pass wherever they appear. Whether the
    // whole text is a number is left to IsAcceptableCalcEditText.
    return (character >= u'0' && character <= u'9') || character == u'+' || character == u'-' || character == u'e' ||
           character == u'E' || character == settings.DecimalSeparator;
}

bool IsAcceptableCalcEditText(const rtl::UnicodeString& text, const rtl::TFormatSettings& settings) {
    rtl::UnicodeString number = text;
    // The separators are removed from a copy, so "1,234.5" parses and the caller's text stays
    // unchanged.
    RemoveThousandSeparators(number, settings);
    long double value = 0;
    return rtl::TryStrToExtended(number, value, settings) && IsCalcEditValueInRange(value);
}

} // namespace ui
