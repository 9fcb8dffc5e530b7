/*
 * Holds the spin editor's number logic. It converts variants, doubles and texts to the 64-bit
 * integer or double of the value type. TuiSpinEditRange keeps both bounds as values of that type
 * and steps, clamps or wraps a value between them. Each public step first converts the value to
 * the range's type. IncrementAs then compares the step with the saturated room to each bound, so
 * the sum is formed only when it cannot leave the range, and a step past a bound is refused,
 * clamped or wrapped by the range's mode. A bound that is not set becomes the type's limit, and
 * only set bounds clamp in ClampToRange.
 */
#include "ui/editors/spin/uiSpinEditValues.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/numbers/Rounding.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/objects/uxException.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// 2^63: the first double above the 64-bit integers.
constexpr double Int64Bound = 9223372036854775808.0;

template <class T>
T NumberOf(const rtl::Variant& value) {
    if constexpr (std::is_same_v<T, int64_t>) {
        return rtl::VarToInt64(value);
    } else {
        return rtl::VarToDouble(value);
    }
}

// The type's extremes are the full int64 range for integers and ±SpinEditFloatLimit for floats; a
// range with no bound set uses these.
template <class T>
T LimitOf(bool upper) {
    if constexpr (std::is_same_v<T, int64_t>) {
        return upper ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    } else {
        return upper ? SpinEditFloatLimit : -SpinEditFloatLimit;
    }
}

// bound - value, saturated at the type's limits.
template <class T>
T SaturatedDifference(T bound, T value) {
    if constexpr (std::is_same_v<T, int64_t>) {
        int64_t difference = 0;
        // On overflow the true difference lies beyond int64, so its sign picks the limit: bound >
        // value gives the maximum, else the minimum. For example, bound = max and value = -1
        // saturates to max.
        if (__builtin_sub_overflow(bound, value, &difference)) {
            return LimitOf<int64_t>(bound > value);
        }
        return difference;
    } else {
        // The float difference is kept within ±SpinEditFloatLimit, the same span a float value may
        // take.
        return std::clamp(bound - value, LimitOf<double>(false), LimitOf<double>(true));
    }
}

// A step past one bound comes in at the other, the range and the step between them counting as one period of
// max - min + 1; a step of more than one period goes round as often as it takes, so the value stays in the range.
int64_t WrappedInteger(int64_t increment, int64_t lowRoom, int64_t highRoom, int64_t minimum, int64_t maximum) {
    // Unsigned differences are exact here: each is of two values in order. The whole 64-bit range has a period of
    // 2^64, which no step passes.
    const uint64_t period = static_cast<uint64_t>(maximum) - static_cast<uint64_t>(minimum) + 1;
    // With period 0 (the whole 64-bit range) the modulo is skipped, since it would divide by zero,
    // and beyond is used as it stands.
    const auto within = [period](uint64_t beyond) { return period == 0 ? beyond : beyond % period; };
    if (increment < lowRoom) {
        // Below the minimum, beyond counts the units past min less one, so a step of exactly one
        // past min lands on max. For example, min 0, max 9, current 2 and step -5 give lowRoom -2,
        // beyond 2 and result 9 - 2 = 7, the same as stepping 1, 0, 9, 8, 7.
        const uint64_t beyond = static_cast<uint64_t>(lowRoom) - static_cast<uint64_t>(increment) - 1;
        return static_cast<int64_t>(static_cast<uint64_t>(maximum) - within(beyond));
    }
    // Above the maximum the same rule is mirrored: min 0, max 9, current 8 and step 3 give
    // highRoom 1, beyond 1 and result 1 (8, 9, 0, 1).
    const uint64_t beyond = static_cast<uint64_t>(increment) - static_cast<uint64_t>(highRoom) - 1;
    return static_cast<int64_t>(static_cast<uint64_t>(minimum) + within(beyond));
}

// The same for floats; a range narrower than one leaves a gap in the period, whose values go to the nearer bound.
double WrappedFloat(double value, double increment, double lowRoom, double minimum, double maximum) {
    const double period = maximum - minimum + 1;
    if (increment < lowRoom) {
        // A step less than one past min gives a negative beyond, so max - fmod exceeds max and the
        // clamp puts it on max. For example, min 0, max 10, current 0.2 and step -0.5 give beyond
        // -0.7 and 10.7, which clamps to 10.
        const double beyond = lowRoom - increment - 1;
        return std::clamp(maximum - std::fmod(beyond, period), minimum, maximum);
    }
    // The room up is recomputed here without saturation. For example, current 9.5, step 2, min 0
    // and max 10 give beyond 0.5, period 11 and result 0.5.
    const double beyond = increment - (maximum - value) - 1;
    return std::clamp(minimum + std::fmod(beyond, period), minimum, maximum);
}

template <class T>
bool IncrementAs(rtl::Variant& value, const rtl::Variant& increment, const TuiSpinEditRange& range) {
    const T current = NumberOf<T>(value);
    // The increment is converted to the range's type before the comparison, so an integer range
    // compares an integer step.
    const T step = NumberOf<T>(SpinValueAsType(increment, range.ValueType()));
    const T minimum = NumberOf<T>(range.MinValue());
    const T maximum = NumberOf<T>(range.MaxValue());
    const T lowRoom = SaturatedDifference(minimum, current);
    const T highRoom = SaturatedDifference(maximum, current);
    // Both rooms are saturated differences, so a step lying between them keeps current + step
    // within the bounds, and the sum cannot overflow. Otherwise the range's mode decides.
    if (lowRoom <= step && step <= highRoom) {
        value = rtl::Variant(static_cast<T>(current + step));
        return true;
    }
    switch (range.Mode()) {
    case srmNone:
        // False tells the caller the step was refused; value has only been converted to the type.
        return false;
    case srmClamp:
        // Clamping lands on the bound of the side the step went past: the minimum when the step is
        // below lowRoom, else the maximum.
        value = step < lowRoom ? range.MinValue() : range.MaxValue();
        return true;
    case srmWrap:
        break;
    }
    if constexpr (std::is_same_v<T, int64_t>) {
        value = rtl::Variant(WrappedInteger(step, lowRoom, highRoom, minimum, maximum));
    } else {
        value = rtl::Variant(WrappedFloat(current, step, lowRoom, minimum, maximum));
    }
    return true;
}

template <class T>
bool IsLess(const rtl::Variant& left, const rtl::Variant& right) {
    return NumberOf<T>(left) < NumberOf<T>(right);
}

} // namespace

rtl::Variant SpinValueAsType(const rtl::Variant& value, TuiSpinEditValueType valueType) {
    // Non-numeric variants such as Null, texts and dates come back unchanged for the callers to
    // handle.
    if (!rtl::VarIsNumeric(value)) {
        return value;
    }
    return rtl::VarAsType(value, valueType == vtInt ? rtl::varInt64 : rtl::varDouble);
}

rtl::Variant SpinValueToType(const rtl::Variant& value, TuiSpinEditValueType valueType) {
    const rtl::TVarType varType = value.VarType();
    // Fractional kinds going to an integer take the rounding and saturating path of
    // SpinDoubleAsValueType instead of a plain variant cast.
    const bool fractional = varType == rtl::varSingle || varType == rtl::varDouble || varType == rtl::varCurrency;
    if (valueType == vtInt && fractional) {
        return SpinDoubleAsValueType(rtl::VarToDouble(value), vtInt);
    }
    return SpinValueAsType(value, valueType);
}

rtl::Variant SpinDoubleAsValueType(double value, TuiSpinEditValueType valueType) {
    if (valueType == vtFloat) {
        return rtl::Variant(value);
    }
    // NaN has no integer value and becomes 0.
    if (std::isnan(value)) {
        return rtl::Variant(int64_t{0});
    }
    const long double whole = rtl::RoundToWhole(value);
    // 2^63 itself lies outside int64_t and its cast would be undefined, so it and anything above
    // saturate to the maximum. -2^63 is exactly the minimum, so only values below it saturate
    // down.
    if (whole >= Int64Bound) {
        return rtl::Variant(std::numeric_limits<int64_t>::max());
    }
    if (whole < -Int64Bound) {
        return rtl::Variant(std::numeric_limits<int64_t>::min());
    }
    return rtl::Variant(static_cast<int64_t>(whole));
}

rtl::Variant SpinTypeLimit(TuiSpinEditValueType valueType, bool upper) {
    return valueType == vtInt ? rtl::Variant(LimitOf<int64_t>(upper)) : rtl::Variant(LimitOf<double>(upper));
}

rtl::Variant SpinIncrement(int32_t direction, double increment, double largeIncrement, TuiSpinEditValueType valueType) {
    switch (direction) {
    case sedDown:
        return SpinDoubleAsValueType(-increment, valueType);
    case sedUp:
        return SpinDoubleAsValueType(increment, valueType);
    case sedFastDown:
        return SpinDoubleAsValueType(-largeIncrement, valueType);
    case sedFastUp:
        return SpinDoubleAsValueType(largeIncrement, valueType);
    // Only the four directions have a step; any other direction value throws.
    default:
        throw EuxException(u"TuiCustomSpinEditProperties.GetIncrement fails");
    }
}

bool SpinTextToValue(rtl::UnicodeStringView text, TuiSpinEditValueType valueType, rtl::Variant& value,
                     const rtl::TFormatSettings& settings) {
    if (valueType == vtInt) {
        int64_t number = 0;
        // Integer texts are parsed without the format settings; only the float branch uses the
        // locale.
        if (!rtl::TryStrToInt64(text, number)) {
            return false;
        }
        value = rtl::Variant(number);
        return true;
    }
    double number = 0;
    // A float that parses but lies beyond ±SpinEditFloatLimit counts as no number, so parsed
    // values stay within the float range.
    if (!rtl::TryStrToFloat(text, number, settings) || std::fabs(number) > SpinEditFloatLimit) {
        return false;
    }
    value = rtl::Variant(number);
    return true;
}

// An unset bound becomes the type's limit, so stepping always has two bounds to compare with, and
// FHasMin and FHasMax record which bounds were set for ClampToRange. Integer bounds are rounded
// and saturated by SpinDoubleAsValueType.
TuiSpinEditRange::TuiSpinEditRange(TuiSpinEditValueType valueType, std::optional<double> minValue,
                                   std::optional<double> maxValue, TuiSpinEditRangeMode mode)
    : FValueType(valueType), FMode(mode), FHasMin(minValue.has_value()), FHasMax(maxValue.has_value()),
      FMin(minValue ? SpinDoubleAsValueType(*minValue, valueType) : SpinTypeLimit(valueType, false)),
      FMax(maxValue ? SpinDoubleAsValueType(*maxValue, valueType) : SpinTypeLimit(valueType, true)) {}

bool TuiSpinEditRange::IsBelow(const rtl::Variant& value) const {
    return FValueType == vtInt ? IsLess<int64_t>(value, FMin) : IsLess<double>(value, FMin);
}

bool TuiSpinEditRange::IsAbove(const rtl::Variant& value) const {
    return FValueType == vtInt ? IsLess<int64_t>(FMax, value) : IsLess<double>(FMax, value);
}

rtl::Variant TuiSpinEditRange::RoomToBound(const rtl::Variant& value, bool upper) const {
    const rtl::Variant& bound = upper ? FMax : FMin;
    if (FValueType == vtInt) {
        return rtl::Variant(SaturatedDifference(NumberOf<int64_t>(bound), NumberOf<int64_t>(value)));
    }
    return rtl::Variant(SaturatedDifference(NumberOf<double>(bound), NumberOf<double>(value)));
}

bool TuiSpinEditRange::IncrementValue(rtl::Variant& value, const rtl::Variant& increment) const {
    value = SpinValueAsType(value, FValueType);
    return FValueType == vtInt ? IncrementAs<int64_t>(value, increment, *this)
                               : IncrementAs<double>(value, increment, *this);
}

bool TuiSpinEditRange::StepValue(int32_t direction, rtl::Variant& value, const rtl::Variant& increment) const {
    value = SpinValueAsType(value, FValueType);
    const bool up = IsSpinUpDirection(direction);
    // A value already outside the range does not add the step. Stepping towards the range jumps
    // onto the near bound. Stepping away fails unless the range wraps, in which case the value
    // lands on the far bound. For example, with 3..7 and value 1, up gives 3, and down gives
    // false, or 7 when wrapping.
    if (IsBelow(value)) {
        if (!up && FMode != srmWrap) {
            return false;
        }
        value = up ? FMin : FMax;
        return true;
    }
    // Above the maximum the rule is mirrored: down gives the maximum, and up fails or wraps to the
    // minimum.
    if (IsAbove(value)) {
        if (up && FMode != srmWrap) {
            return false;
        }
        value = up ? FMin : FMax;
        return true;
    }
    return IncrementValue(value, increment);
}

rtl::Variant TuiSpinEditRange::ClampToRange(const rtl::Variant& value) const {
    if (!rtl::VarIsNumeric(value)) {
        return value;
    }
    const rtl::Variant typed = SpinValueToType(value, FValueType);
    // Only bounds that were set clamp; an unset side leaves the converted value as it is.
    if (FHasMin && IsBelow(typed)) {
        return FMin;
    }
    if (FHasMax && IsAbove(typed)) {
        return FMax;
    }
    return typed;
}

rtl::Variant TuiSpinEditRange::ClampedZero() const {
    // Zero is brought into the range: a range of 5..10 gives 5, while -3..8 keeps 0.
    return ClampToRange(SpinDoubleAsValueType(0, FValueType));
}

} // namespace ui
