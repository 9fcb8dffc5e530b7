#pragma once
// The values of an Integer, Currency or Float definition read from the storage as plain numbers, without a Variant:
// what a fold or a sort over many records reads of each.

#include <cstdint>
#include <optional>

namespace ui {

class TuiDataStorage;
class TuiValueDef;
class TuiValueType;

enum class TuiStoredNumberKind : uint8_t { Integer, Currency, Float };

// An Integer's value or a Currency's scaled value in Integer, a Float's in Float.
union TuiStoredNumber {
    int64_t Integer;
    double Float;
};

// Nothing unless the value type is one of the three.
std::optional<TuiStoredNumberKind> StoredNumberKindOf(const TuiValueType& valueType);
// The record's value of the definition: false for a null one (number 0 then).
bool ReadStoredNumber(TuiDataStorage& storage, int32_t recordIndex, const TuiValueDef& valueDef,
                      TuiStoredNumberKind kind, TuiStoredNumber& number);

} // namespace ui
