#pragma once
// Numbers as plain decimals: the invoicing software's importer takes a number only without an exponent.

#include "rtl/text/StringTypes.h"

namespace app {

// value rounded to at most significantDigits significant digits (halves away from zero) and written without trailing
// zeros and without an exponent, with the process's decimal separator: "0.000001", "-12.35", "1200", "0". Not a
// number and infinities read "NAN", "INF" and "-INF".
rtl::UnicodeString PlainDecimalText(long double value, int significantDigits);

// FloatToStr's text of value (the general format of 15 digits), with a number of whole cents, as a tax rate or a price
// is, laid out from its count of cents instead of through the general rounding.
rtl::UnicodeString GeneralDecimalText(double value);

// GeneralDecimalText's text of value with its exponent written as a spreadsheet program's general format writes it,
// signed and of two digits at least: 1.06050301E+18 and 1E-05, where the runtime writes 1.06050301E18 and 1E-5, a
// text the user sees nowhere. The one text of a number taken in the general format, wherever the program writes one
// (a text column, the general format among literals, a rate) or names one refused.
rtl::UnicodeString SpreadsheetGeneralText(double value);

} // namespace app
