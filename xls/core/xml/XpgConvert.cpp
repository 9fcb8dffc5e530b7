/*
 * Converts the texts of XML values in spreadsheet parts to integers, decimals, booleans and dates,
 * writes decimals and dates back, and decodes the _xHHHH_ escapes and line breaks of text.
 * Integers and decimals first try a fast path for the plain forms parts write (TryPlainInteger,
 * and TryPlainFloat with TryExactDecimal) and fall back to the runtime's reading with invariant
 * settings for every other form. The byte overloads take raw ASCII the same way and widen it to
 * UTF-16 only when the fast path declines. Dates read as an ISO date, an optional "T" time and an
 * optional zone that is checked but not applied.
 */
#include "xls/core/xml/XpgConvert.h"

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/core/xml/XpgMessages.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>

namespace xls {

namespace {

// The invariant settings, so that "." is the decimal separator whatever the machine's locale.
const rtl::TFormatSettings& XmlSettings() {
    return rtl::TFormatSettings::Invariant();
}

bool IsLineBreak(char16_t character) {
    return character == u'\r' || character == u'\n';
}

// Reads count digits (or, with maximum above count, up to maximum digits) at position into value.
bool ReadNumber(rtl::UnicodeStringView text, size_t& position, size_t count, size_t maximum, int32_t& value) {
    value = 0;
    size_t read = 0;
    // Stops at the first non-digit or after maximum digits; position stays after the digits read
    // even when fewer than count were read and false is returned. For example, "2024-03" with
    // count 4 and maximum 4 gives 2024 and leaves position at 4.
    while (read < maximum && position < text.size() && text[position] >= u'0' && text[position] <= u'9') {
        value = value * 10 + (text[position] - u'0');
        ++position;
        ++read;
    }
    return read >= count;
}

bool ReadLiteral(rtl::UnicodeStringView text, size_t& position, char16_t literal) {
    if (position < text.size() && text[position] == literal) {
        ++position;
        return true;
    }
    return false;
}

// The milliseconds of a fraction of a second after its ".", rounded down; any number of digits is read.
int32_t ReadMilliseconds(rtl::UnicodeStringView text, size_t& position) {
    int32_t milliseconds = 0;
    // The first digit counts hundreds of milliseconds and scale falls to 0 after the third, so
    // later digits are consumed but add nothing: ".5" gives 500 and ".1239" gives 123.
    int32_t scale = 100;
    while (position < text.size() && text[position] >= u'0' && text[position] <= u'9') {
        milliseconds += (text[position] - u'0') * scale;
        scale /= 10;
        ++position;
    }
    return milliseconds;
}

bool ReadTime(rtl::UnicodeStringView text, size_t& position, rtl::TTimeParts& time) {
    if (!ReadNumber(text, position, 2, 2, time.Hour) || !ReadLiteral(text, position, u':') ||
        !ReadNumber(text, position, 2, 2, time.Minute)) {
        return false;
    }
    // Seconds are optional: "10:20" is accepted with Second left untouched.
    if (!ReadLiteral(text, position, u':')) {
        return true;
    }
    if (!ReadNumber(text, position, 2, 2, time.Second)) {
        return false;
    }
    if (ReadLiteral(text, position, u'.')) {
        time.Millisecond = ReadMilliseconds(text, position);
    }
    return true;
}

// "Z", or "+hh:mm" / "-hh:mm"; checked, not applied.
bool ReadZone(rtl::UnicodeStringView text, size_t& position) {
    if (ReadLiteral(text, position, u'Z')) {
        return true;
    }
    // The offset must be 00:00 to 14:59; it is read and dropped, so the time stays as written, and
    // "+05:30" passes while "+15:00" fails.
    if (!ReadLiteral(text, position, u'+') && !ReadLiteral(text, position, u'-')) {
        return false;
    }
    int32_t hours = 0;
    int32_t minutes = 0;
    return ReadNumber(text, position, 2, 2, hours) && ReadLiteral(text, position, u':') &&
           ReadNumber(text, position, 2, 2, minutes) && hours <= 14 && minutes <= 59;
}

// The four words of XML booleans, letters in any case; the forms parts write are told without lowering a copy.
bool ReadBooleanWord(rtl::UnicodeStringView text, bool& value) {
    if (text == u"1" || text == u"0" || text == u"true" || text == u"false") {
        value = text == u"1" || text == u"true";
        return true;
    }
    // Only texts that are not one of the four exact forms pay for a lowered copy, so "TRUE" and
    // "False" are still read.
    const rtl::UnicodeString lowered = rtl::LowerCase(text);
    if (lowered == u"true" || lowered == u"1" || lowered == u"false" || lowered == u"0") {
        value = lowered == u"true" || lowered == u"1";
        return true;
    }
    return false;
}

template <class TChar>
bool IsDigit(TChar character) {
    return character >= '0' && character <= '9';
}

// Most numbers in a part are a few plain digits (indices, sizes); those are read here, and every other form is left
// to the runtime's general reading, which gives the same value for these. Nine digits cannot overflow. Each reads
// UTF-16 text and raw ASCII bytes alike.
constexpr size_t PlainIntegerDigits = 9;

template <class TView>
bool TryPlainInteger(TView text, int32_t& value) {
    // Signs, blanks, empty text and ten or more digits all go to the general reading; "007" gives
    // 7 here.
    if (text.empty() || text.size() > PlainIntegerDigits ||
        !std::all_of(text.begin(), text.end(), IsDigit<typename TView::value_type>)) {
        return false;
    }
    value = 0;
    for (const auto digit : text) {
        value = value * 10 + (digit - '0');
    }
    return true;
}

// Decimal numbers as spreadsheet parts write them ("-12.5", "1.5E-05") are narrowed and read by std::from_chars
// here, which the runtime's general reading also ends in; any other form (blanks, a leading "+" or ".", a result
// out of range) is left to it.
constexpr size_t PlainFloatLength = 40;

template <class TView>
size_t CopyDigits(TView text, size_t position, char*& out) {
    // Copies the run of digits at position into out and advances out; returns how many, zero when
    // none. Each copied unit is an ASCII digit, so narrowing it to char keeps its value.
    const size_t start = position;
    for (; position < text.size() && IsDigit(text[position]); ++position) {
        *out++ = static_cast<char>(text[position]);
    }
    return position - start;
}

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> ExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Every integer up to this one is a double.
constexpr uint64_t ExactMantissaLimit = uint64_t{1} << 53;

// A number narrowed by TryPlainFloat whose digits form an integer a double holds, scaled by a power of ten a double
// holds: one multiplication or division of two exact values, which IEEE arithmetic rounds correctly, gives the value
// std::from_chars gives. False for any other number, and where the arithmetic is wider than double (x87), whose
// double rounding could differ.
bool TryExactDecimal(const char* first, const char* last, double& value) {
    if constexpr (FLT_EVAL_METHOD != 0) {
        return false;
    }
    // The input is TryPlainFloat's narrowed form: an optional "-", digits, an optional "." with
    // digits, and an optional "e", "-" and digits, never "+" or "E".
    const bool negative = *first == '-';
    const char* p = first + (negative ? 1 : 0);
    uint64_t mantissa = 0;
    int32_t scale = 0;
    bool fraction = false;
    // Every digit goes into the mantissa, the point is skipped, and each digit after it lowers
    // scale by one: "-12.5" gives mantissa 125, scale -1, and -125 / 10 = -12.5.
    for (; p < last && *p != 'e'; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        // Below the limit before, the mantissa cannot overflow here.
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        // Above 2^53 not every integer is a double, so the mantissa would already be rounded.
        if (mantissa > ExactMantissaLimit) {
            return false;
        }
        scale -= fraction ? 1 : 0;
    }
    if (p < last) {
        // An "e" is always followed by at least one digit in the narrowed form, so p[1] is inside
        // the text.
        const bool negativeExponent = p[1] == '-';
        int32_t exponent = 0;
        for (p += negativeExponent ? 2 : 1; p < last; ++p) {
            // Stops before the exponent can grow past the powers the table holds. "1.5E-05" gives
            // mantissa 15, scale -1 - 5 = -6, and 15 / 1e6.
            if (exponent >= static_cast<int32_t>(ExactPowersOfTen.size())) {
                return false;
            }
            exponent = exponent * 10 + (*p - '0');
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    // Only scales from -22 to 22 have an exact power of ten in the table.
    if (scale < -static_cast<int32_t>(ExactPowersOfTen.size() - 1) ||
        scale > static_cast<int32_t>(ExactPowersOfTen.size() - 1)) {
        return false;
    }
    const double digits = static_cast<double>(mantissa);
    const double power = ExactPowersOfTen[static_cast<size_t>(scale < 0 ? -scale : scale)];
    // Dividing by an exact 10^n, rather than multiplying by 10^-n, which no double holds exactly,
    // keeps the one rounding correct.
    const double magnitude = scale < 0 ? digits / power : digits * power;
    value = negative ? -magnitude : magnitude;
    return true;
}

template <class TView>
bool TryPlainFloat(TView text, double& value) {
    if (text.size() > PlainFloatLength) {
        return false;
    }
    // The narrowed text never grows: the "+" of an exponent is dropped and "E" becomes "e", so 40
    // units fit.
    std::array<char, PlainFloatLength> ascii;
    char* out = ascii.data();
    size_t position = 0;
    if (position < text.size() && text[position] == '-') {
        *out++ = '-';
        ++position;
    }
    size_t digits = CopyDigits(text, position, out);
    if (digits == 0) {
        return false;
    }
    position += digits;
    // A "." must be followed by a digit, so "12." goes to the general reading.
    if (position < text.size() && text[position] == '.') {
        *out++ = '.';
        digits = CopyDigits(text, position + 1, out);
        if (digits == 0) {
            return false;
        }
        position += 1 + digits;
    }
    // Only a "-" exponent sign is copied, which is all TryExactDecimal reads.
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        *out++ = 'e';
        ++position;
        if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
            if (text[position] == '-') {
                *out++ = '-';
            }
            ++position;
        }
        digits = CopyDigits(text, position, out);
        if (digits == 0) {
            return false;
        }
        position += digits;
    }
    // Any unit left over, such as a trailing blank, sends the text to the general reading.
    if (position != text.size()) {
        return false;
    }
    if (TryExactDecimal(ascii.data(), out, value)) {
        return true;
    }
    const auto [stop, error] = std::from_chars(ascii.data(), out, value);
    return error == std::errc() && stop == out;
}

// Each byte becomes one UTF-16 unit, which keeps ASCII as it is.
rtl::UnicodeString WidenedAscii(std::string_view bytes) {
    return rtl::UnicodeString(bytes.begin(), bytes.end());
}

} // namespace

int32_t XmlStrToIntDef(rtl::UnicodeStringView text, int32_t defaultValue) {
    int32_t value = 0;
    return TryPlainInteger(text, value) ? value : rtl::StrToIntDef(text, defaultValue);
}

int32_t XmlBytesToIntDef(std::string_view text, int32_t defaultValue) {
    int32_t value = 0;
    // A plain number is read from the bytes without a copy; only declined text is widened.
    return TryPlainInteger(text, value) ? value : XmlStrToIntDef(WidenedAscii(text), defaultValue);
}

bool TryXmlStrToInt(rtl::UnicodeStringView text, int32_t& value) {
    return TryPlainInteger(text, value) || rtl::TryStrToInt(text, value);
}

void XmlStrToAdjustable(rtl::UnicodeStringView text, TXpgAdjustable& value) {
    int32_t number = 0;
    // A number sets Value and Kind 0, other non-empty text sets Name and Kind 1; empty text leaves
    // value unchanged.
    if (TryXmlStrToInt(text, number)) {
        value.Value = number;
        value.Kind = 0;
    } else if (!text.empty()) {
        value.Name = text;
        value.Kind = 1;
    }
}

bool TryXmlStrToLongword(rtl::UnicodeStringView text, uint32_t& value) {
    int64_t wide = 0;
    // The range int32 minimum to uint32 maximum takes negative texts as their 32-bit pattern: "-1"
    // and "4294967295" both give 0xFFFFFFFF.
    if (!rtl::TryStrToInt64(text, wide) || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    value = static_cast<uint32_t>(wide);
    return true;
}

int32_t XmlHexStrToIntDef(rtl::UnicodeStringView text, int32_t defaultValue) {
    // Without "#" the text is a decimal number.
    if (!text.starts_with(u'#')) {
        return XmlStrToIntDef(text, defaultValue);
    }
    // "#" with one to eight hexadecimal digits: "#FF0000" becomes "$FF0000" and 16711680.
    if (text.size() < 2 || text.size() > 9) {
        return defaultValue;
    }
    rtl::UnicodeString hexadecimal(u"$");
    hexadecimal += text.substr(1);
    int32_t value = 0;
    // The runtime's "$" form takes hexadecimal digits only (no blanks or sign after it).
    return rtl::TryStrToInt(hexadecimal, value) ? value : defaultValue;
}

int32_t XmlPercentStrToIntDef(rtl::UnicodeStringView text, int32_t defaultValue) {
    // One trailing "%" is dropped: "50%" gives 50.
    const rtl::UnicodeStringView number = text.ends_with(u'%') ? text.substr(0, text.size() - 1) : text;
    return XmlStrToIntDef(number, defaultValue);
}

double XmlStrToFloat(rtl::UnicodeStringView text) {
    return XmlStrToFloatDef(text, 0);
}

double XmlStrToFloatDef(rtl::UnicodeStringView text, double defaultValue) {
    double value = 0;
    return TryXmlStrToFloat(text, value) ? value : defaultValue;
}

bool TryXmlStrToFloat(rtl::UnicodeStringView text, double& value) {
    return TryPlainFloat(text, value) || rtl::TryStrToFloat(text, value, XmlSettings());
}

bool TryXmlBytesToFloat(std::string_view text, double& value) {
    return TryPlainFloat(text, value) || TryXmlStrToFloat(WidenedAscii(text), value);
}

bool TryXmlStrToFloat(rtl::UnicodeStringView text, long double& value) {
    // The long double overload has no fast path; the runtime reads every form.
    return rtl::TryStrToExtended(text, value, XmlSettings());
}

rtl::UnicodeString XmlFloatToStr(long double value) {
    // General format with 15 significant digits.
    return rtl::FloatToStrF(value, rtl::TFloatFormat::ffGeneral, 15, 0, XmlSettings());
}

bool XmlStrToBool(rtl::UnicodeStringView text) {
    bool value = false;
    if (!ReadBooleanWord(text, value)) {
        throw rtl::EConvertError(rtl::Format(XpgMessages::InvalidBoolean, {text}));
    }
    return value;
}

bool XmlStrToBoolDef(rtl::UnicodeStringView text, bool defaultValue) {
    bool value = false;
    return ReadBooleanWord(text, value) ? value : defaultValue;
}

bool TryXmlStrToBool(rtl::UnicodeStringView text, bool& value) {
    // Accepts only the words true and false, in any case, not "1" or "0" as ReadBooleanWord does.
    const rtl::UnicodeString lowered = rtl::LowerCase(text);
    if (lowered != u"true" && lowered != u"false") {
        return false;
    }
    value = lowered == u"true";
    return true;
}

rtl::TDateTime XmlStrToDateTime(rtl::UnicodeStringView text) {
    rtl::TDateTime value = 0;
    // A failed reading gives 0, which cannot be told apart from the date 0 itself.
    return TryXmlStrToDateTime(text, value) ? value : 0;
}

bool TryXmlStrToDateTime(rtl::UnicodeStringView text, rtl::TDateTime& value) {
    // Blanks around the value are removed before it is read.
    const rtl::UnicodeString trimmed = rtl::Trim(text);
    const rtl::UnicodeStringView view = trimmed;
    size_t position = 0;
    rtl::TDateParts date;
    rtl::TTimeParts time;
    // The year takes exactly four digits, month and day exactly two: "2024-3-05" fails.
    if (!ReadNumber(view, position, 4, 4, date.Year) || !ReadLiteral(view, position, u'-') ||
        !ReadNumber(view, position, 2, 2, date.Month) || !ReadLiteral(view, position, u'-') ||
        !ReadNumber(view, position, 2, 2, date.Day)) {
        return false;
    }
    if (ReadLiteral(view, position, u'T') && !ReadTime(view, position, time)) {
        return false;
    }
    // Anything after the date and time must be a zone, which must end the text.
    if (position < view.size() && !ReadZone(view, position)) {
        return false;
    }
    // TryEncodeDateTime rejects values out of range, such as month 13 or 25:00.
    return position == view.size() && rtl::TryEncodeDateTime(date, time, value);
}

rtl::UnicodeString XmlDateTimeToStr(rtl::TDateTime value) {
    const rtl::TDateParts date = rtl::DecodeDate(value);
    const rtl::TTimeParts time = rtl::DecodeTime(value);
    // Always written in UTC form with "Z" and whole seconds; milliseconds are dropped.
    return rtl::Format(u"%d-%.2d-%.2dT%.2d:%.2d:%.2dZ",
                       {date.Year, date.Month, date.Day, time.Hour, time.Minute, time.Second}, XmlSettings());
}

namespace {

// The value of a hexadecimal digit, or -1.
int32_t XstringHexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    return c >= u'A' && c <= u'F' ? c - u'A' + 10 : -1;
}

// The length of an escape _xHHHH_.
constexpr size_t XstringEscapeLength = 7;

// The unit of the escape _xHHHH_ at position, or -1 when none starts there.
int32_t XstringEscapeAt(rtl::UnicodeStringView text, size_t position) {
    // Called at an underscore, so only the "x" and the closing "_" are checked here and the four
    // units between must be hexadecimal: "_x000D_" gives 13.
    if (text.size() - position < XstringEscapeLength || text[position + 1] != u'x' || text[position + 6] != u'_') {
        return -1;
    }
    int32_t unit = 0;
    for (size_t i = position + 2; i < position + 6; ++i) {
        const int32_t digit = XstringHexDigit(text[i]);
        if (digit < 0) {
            return -1;
        }
        unit = unit * 16 + digit;
    }
    return unit;
}

} // namespace

rtl::UnicodeStringView XmlDecodeXstring(rtl::UnicodeStringView text, rtl::UnicodeString& scratch) {
    // Skips underscores that start no valid escape; when none does, text itself comes back and
    // scratch is not touched, so the caller must keep alive whichever of the two the result views.
    size_t underscore = text.find(u'_');
    while (underscore != rtl::UnicodeStringView::npos && XstringEscapeAt(text, underscore) < 0) {
        underscore = text.find(u'_', underscore + 1);
    }
    if (underscore == rtl::UnicodeStringView::npos) {
        return text;
    }
    // The part before the first escape is copied whole; after it each escape becomes one unit and
    // anything else is copied. Decoding is one pass, so "_x005F_x0041_" gives "_x0041_", not "_A".
    scratch.assign(text.substr(0, underscore));
    size_t i = underscore;
    while (i < text.size()) {
        const int32_t unit = text[i] == u'_' ? XstringEscapeAt(text, i) : -1;
        if (unit >= 0) {
            scratch += static_cast<char16_t>(unit);
            i += XstringEscapeLength;
        } else {
            scratch += text[i++];
        }
    }
    return scratch;
}

rtl::UnicodeString XmlNormalizeText(rtl::UnicodeStringView text) {
    // Line breaks at either end are removed, not turned into spaces.
    while (!text.empty() && IsLineBreak(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsLineBreak(text.back())) {
        text.remove_suffix(1);
    }
    rtl::UnicodeString result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t character = text[i];
        if (character == u'\t') {
            continue;
        }
        if (!IsLineBreak(character)) {
            result += character;
            continue;
        }
        // Each inner line break becomes one space and tabs vanish: "a\r\nb" gives "a b", while
        // "a\n\nb" gives "a  b", since two equal breaks are two lines.
        result += u' ';
        // CR LF and LF CR are one line break.
        if (i + 1 < text.size() && IsLineBreak(text[i + 1]) && text[i + 1] != character) {
            ++i;
        }
    }
    return result;
}

int32_t CharPosW(char16_t character, rtl::UnicodeStringView text) {
    const size_t position = text.find(character);
    // Zero-based position of the first occurrence, or -1 when absent.
    return position == text.npos ? -1 : static_cast<int32_t>(position);
}

int32_t CharLastPosW(char16_t character, rtl::UnicodeStringView text) {
    // Zero-based position of the last occurrence, or -1 when absent.
    const size_t position = text.rfind(character);
    return position == text.npos ? -1 : static_cast<int32_t>(position);
}

void SplitAtChar(char16_t character, rtl::UnicodeString& text, rtl::UnicodeString& head) {
    const size_t position = text.find(character);
    if (position == text.npos) {
        head = std::move(text);
        // Clearing after the move gives text a known empty state, as the move alone does not
        // promise one.
        text.clear();
        return;
    }
    // Text keeps only what follows the character: "a,b,c" split at "," gives head "a" and text
    // "b,c".
    head = text.substr(0, position);
    text.erase(0, position + 1);
}

} // namespace xls
