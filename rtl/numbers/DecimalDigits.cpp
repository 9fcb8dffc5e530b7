#include "rtl/numbers/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace rtl::detail {

namespace {

// Reads printf's %e or %f output; any character between the digits is the C locale's decimal point.
TDecimal ParsePrinted(const char* text) {
    TDecimal decimal;
    int integerDigits = 0;
    bool inFraction = false;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            decimal.Digits += *p;
            integerDigits += inFraction ? 0 : 1;
        } else {
            inFraction = true;
        }
    }
    decimal.Exponent = integerDigits + (*p == 'e' ? std::atoi(p + 1) : 0);
    Normalise(decimal);
    return decimal;
}

// The magnitude rounded by printf to `count` significant digits or decimals. Decimals need a magnitude below 10^19
// to fit the buffer.
TDecimal Printed(long double magnitude, TRounding rounding, int count) {
    char buffer[64];
    if (rounding == TRounding::Significant) {
        std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*Lf", count, magnitude);
    }
    return ParsePrinted(buffer);
}

// Whether a positive magnitude lies exactly halfway between two multiples of 10^unit. fmodl and ldexpl are exact, so
// the answer is too.
bool IsHalfway(long double magnitude, int unit) {
    if (unit >= 28) {
        // Halfway there is an odd multiple of 5^unit x 2^(unit-1): its odd part needs more than 64 mantissa bits.
        return false;
    }
    if (unit >= 0) {
        long double power = 1;
        for (int i = 0; i < unit; ++i) {
            power *= 10; // exact up to 10^27
        }
        return std::fmod(magnitude, power) == power / 2;
    }
    // Below 1, the halfway points a binary fraction can hit are exactly the odd multiples of 2^(unit-1).
    const long double scaled = std::ldexp(magnitude, 1 - unit);
    return scaled == std::trunc(scaled) && std::fmod(scaled, 2.0L) == 1;
}

// The decimal truncated to its first `kept` digits, plus one in the last of them.
TDecimal TruncatedPlusOne(TDecimal decimal, int kept) {
    if (kept <= 0) {
        return {"1", decimal.Exponent - kept + 1};
    }
    decimal.Digits.resize(static_cast<size_t>(kept), '0');
    int i = kept - 1;
    for (; i >= 0 && decimal.Digits[i] == '9'; --i) {
        decimal.Digits[i] = '0';
    }
    if (i < 0) {
        decimal.Digits.insert(0, 1, '1');
        ++decimal.Exponent;
    } else {
        ++decimal.Digits[i];
    }
    Normalise(decimal);
    return decimal;
}

// Far beyond any exponent a value of ours can have; the cap keeps the exponent arithmetic small.
constexpr int ExponentLimit = 100000;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Skips an optional sign at pos; true when it was a minus.
bool ReadSign(UnicodeStringView text, size_t& pos) {
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        return text[pos++] == u'-';
    }
    return false;
}

// Reads e|E [sign] digits at pos into exponent; false when the digits are missing.
bool ReadExponentPart(UnicodeStringView text, size_t& pos, int& exponent) {
    ++pos;
    const bool negative = ReadSign(text, pos);
    const size_t start = pos;
    int value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        value = std::min(value * 10 + (text[pos] - u'0'), ExponentLimit);
    }
    exponent = negative ? -value : value;
    return pos != start;
}

template <typename T>
TDecimal ShortestOf(T magnitude) {
    char buffer[40];
    char* end = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific).ptr;
    *end = '\0';
    return ParsePrinted(buffer);
}

int UnitOf(const TDecimal& decimal, TRounding rounding, int count) {
    return rounding == TRounding::Significant ? decimal.Exponent - count : -count;
}

// The powers of ten that a 64-bit integer holds.
constexpr uint64_t PowersOfTen[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000,
                                    1000000000000000000,
                                    10000000000000000000u};
constexpr int MostPowerOfTen = 19;

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 TWideUnsigned;

// log10(2), for the place of a magnitude's first digit from its binary exponent.
constexpr double Log10Of2 = 0.30102999566398120;

// The rounding computed exactly in integers, as nearly every amount, price and rate takes it: the magnitude is its
// 64-bit mantissa over a power of two, times the power of ten that brings the rounding's unit to 1 makes a 128-bit
// product, and the bits shifted out below the unit decide the rounding, a half exactly. Magnitudes of 2^63 and more,
// below 2^-63, or whose rounding needs more than 19 digits or a power of ten beyond 10^19 are left to the digits.
std::optional<TDecimal> RoundedInIntegers(long double magnitude, TRounding rounding, int count) {
    if (!(magnitude > 0) || !std::isfinite(magnitude) || count < 1 || count > MostPowerOfTen) {
        return std::nullopt;
    }
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<uint64_t>(fraction * 0x1p64L); // exact: 64 significant bits
    const int shift = 64 - binaryExponent;                           // magnitude = mantissa / 2^shift
    if (shift < 1 || shift > 127) {
        return std::nullopt;
    }
    // The estimate of the first digit's place is right or one too low: the loop corrects it once.
    int scale = rounding == TRounding::Decimals
                    ? count
                    : count - 1 - static_cast<int>(std::floor((binaryExponent - 1) * Log10Of2));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (scale < 0 || scale > MostPowerOfTen) {
            return std::nullopt;
        }
        const TWideUnsigned product = static_cast<TWideUnsigned>(mantissa) * PowersOfTen[scale];
        const TWideUnsigned whole = product >> shift;
        if (rounding == TRounding::Significant && whole < PowersOfTen[count - 1]) {
            ++scale;
            continue;
        }
        if (rounding == TRounding::Significant && whole >= PowersOfTen[count - 1] * TWideUnsigned{10}) {
            --scale;
            continue;
        }
        const TWideUnsigned below = product & ((TWideUnsigned{1} << shift) - 1);
        const TWideUnsigned rounded = whole + (below >= (TWideUnsigned{1} << (shift - 1)) ? 1 : 0);
        if (rounded >= PowersOfTen[MostPowerOfTen]) {
            return std::nullopt;
        }
        char buffer[24];
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(rounded)).ptr;
        const auto length = static_cast<int>(end - buffer);
        TDecimal decimal{std::string(buffer, static_cast<size_t>(length)), length - scale};
        Normalise(decimal);
        return decimal;
    }
    return std::nullopt;
}
#else
// A 32-bit build has no 128-bit integers: its roundings all take the way of the shortest digits.
std::optional<TDecimal> RoundedInIntegers(long double, TRounding, int) {
    return std::nullopt;
}
#endif

} // namespace

char TDecimal::DigitAt(int index) const {
    return index >= 0 && index < static_cast<int>(Digits.size()) ? Digits[index] : '0';
}

void Normalise(TDecimal& decimal) {
    const size_t leading = std::min(decimal.Digits.find_first_not_of('0'), decimal.Digits.size());
    decimal.Digits.erase(0, leading);
    decimal.Exponent -= static_cast<int>(leading);
    const size_t last = decimal.Digits.find_last_not_of('0');
    decimal.Digits.resize(last == std::string::npos ? 0 : last + 1);
    if (decimal.Digits.empty()) {
        decimal.Exponent = 0;
    }
}

// Correctly rounded digits, halves away from zero as people round money and measurements; printf would round
// halves to even.
TDecimal TFloatDigits::Rounded(TRounding rounding, int count) const {
    if (std::optional<TDecimal> exact = RoundedInIntegers(FMagnitude, rounding, count)) {
        return std::move(*exact);
    }
    if (std::optional<TDecimal> shortest = ShortestWithin(rounding, count)) {
        return std::move(*shortest);
    }
    TDecimal decimal = Printed(FMagnitude, rounding, count);
    const int unit = UnitOf(decimal, rounding, count);
    if (FMagnitude == 0 || !IsHalfway(FMagnitude, unit)) {
        return decimal;
    }
    // A halfway value has exactly one digit more than the rounding keeps.
    const TDecimal longer = Printed(FMagnitude, rounding, count + 1);
    return TruncatedPlusOne(longer, longer.Exponent - unit);
}

namespace {

// The shortest digits are the rounding when they end at or above the rounding's unit and the rounding keeps at most
// mostDigitsKept digits.
std::optional<TDecimal> ShortestIfRounding(TDecimal shortest, TRounding rounding, int count, int mostDigitsKept) {
    const int unit = UnitOf(shortest, rounding, count);
    const int lastDigitPlace = shortest.Exponent - static_cast<int>(shortest.Digits.size());
    if (lastDigitPlace < unit || shortest.Exponent - unit > mostDigitsKept) {
        return std::nullopt;
    }
    return shortest;
}

} // namespace

// A value's shortest digits are its rounding whenever they end at or above the rounding's unit and the rounding keeps
// few enough digits: the value then lies within half a unit in its last bit of those digits (a relative 1.2e-16 for a
// double, 5.5e-20 for the 64 bits of an extended), far nearer than half the rounding's unit (at least a relative
// 5e-16 for 15 digits, 5e-19 for 18), so no other result and no halfway case is possible. That holds for the common
// values (amounts, rates, quantities, and prices read from their texts) and spares printf's long arithmetic.
std::optional<TDecimal> TFloatDigits::ShortestWithin(TRounding rounding, int count) const {
    constexpr int MostDigitsKeptOfDouble = 15;
    constexpr int MostDigitsKeptOfExtended = 18;
    const auto asDouble = static_cast<double>(FMagnitude);
    // Subnormal values carry fewer digits than the argument needs.
    if (std::isfinite(asDouble) && asDouble >= std::numeric_limits<double>::min() &&
        static_cast<long double>(asDouble) == FMagnitude) {
        if (auto rounded = ShortestIfRounding(ShortestOf(asDouble), rounding, count, MostDigitsKeptOfDouble)) {
            return rounded;
        }
    }
    if (!std::isfinite(FMagnitude) || FMagnitude < std::numeric_limits<long double>::min()) {
        return std::nullopt;
    }
    return ShortestIfRounding(ShortestOf(FMagnitude), rounding, count, MostDigitsKeptOfExtended);
}

TDecimal TExactDigits::Rounded(TRounding rounding, int count) const {
    return RoundDecimal(FDecimal, rounding, count);
}

TDecimal RoundDecimal(const TDecimal& decimal, TRounding rounding, int count) {
    return RoundDecimalAt(decimal, UnitOf(decimal, rounding, count), false);
}

TDecimal RoundDecimalAt(const TDecimal& decimal, int unit, bool halvesToEven) {
    const int kept = decimal.Exponent - unit;
    const int digits = static_cast<int>(decimal.Digits.size());
    if (decimal.IsZero() || kept >= digits) {
        return decimal;
    }
    if (kept < 0) {
        return {};
    }
    const char first = decimal.Digits[kept];
    const bool half = first == '5' && kept + 1 == digits;
    const bool lastKeptOdd = (decimal.DigitAt(kept - 1) - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && !half) || (half && (!halvesToEven || lastKeptOdd));
    if (up) {
        return TruncatedPlusOne(decimal, kept);
    }
    TDecimal truncated{decimal.Digits.substr(0, static_cast<size_t>(kept)), decimal.Exponent};
    Normalise(truncated);
    return truncated;
}

TDecimal DecimalOfScaled(uint64_t magnitude, int decimals) {
    char buffer[24];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    const int length = static_cast<int>(end - buffer);
    TDecimal decimal{std::string(buffer, static_cast<size_t>(length)), length - decimals};
    Normalise(decimal);
    return decimal;
}

bool TryParseDecimal(UnicodeStringView text, char16_t decimalSeparator, TDecimal& magnitude, bool& negative) {
    TDecimal decimal;
    size_t i = 0;
    negative = ReadSign(text, i);
    bool anyDigit = false;
    bool seenSeparator = false;
    for (; i < text.size(); ++i) {
        if (text[i] == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else if (IsDigit(text[i])) {
            anyDigit = true;
            decimal.Digits += static_cast<char>(text[i]);
            decimal.Exponent += seenSeparator ? 0 : 1;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (anyDigit && i < text.size() && (text[i] == u'e' || text[i] == u'E') && !ReadExponentPart(text, i, exponent)) {
        return false;
    }
    if (!anyDigit || i != text.size()) {
        return false;
    }
    decimal.Exponent += exponent;
    Normalise(decimal);
    magnitude = std::move(decimal);
    return true;
}

TDecimal ShortestDecimal(double magnitude) {
    return ShortestOf(magnitude);
}

TDecimal ShortestDecimal(float magnitude) {
    return ShortestOf(magnitude);
}

int CompareMagnitudes(const TDecimal& left, const TDecimal& right) {
    if (left.IsZero() || right.IsZero()) {
        return (left.IsZero() ? 0 : 1) - (right.IsZero() ? 0 : 1);
    }
    if (left.Exponent != right.Exponent) {
        return left.Exponent < right.Exponent ? -1 : 1;
    }
    const int digits = left.Digits.compare(right.Digits);
    return digits < 0 ? -1 : digits > 0 ? 1 : 0;
}

std::string ScientificText(const TDecimal& decimal) {
    if (decimal.IsZero()) {
        return "0";
    }
    return "0." + decimal.Digits + "e" + std::to_string(decimal.Exponent);
}

} // namespace rtl::detail
