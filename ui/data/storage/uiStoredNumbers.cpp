/*
 * Picks one of three number kinds by comparing the value type's address with each type's single
 * instance, then copies a record's value from the storage's value pointer into a union, widening
 * the Integer kind's 4 bytes to the 64-bit member.
 */
#include "ui/data/storage/uiStoredNumbers.h"

#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/storage/uiValueDefs.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <cstring>

namespace ui {

std::optional<TuiStoredNumberKind> StoredNumberKindOf(const TuiValueType& valueType) {
    if (&valueType == &TuiIntegerValueType::Instance()) {
        return TuiStoredNumberKind::Integer;
    }
    if (&valueType == &TuiCurrencyValueType::Instance()) {
        return TuiStoredNumberKind::Currency;
    }
    if (&valueType == &TuiFloatValueType::Instance()) {
        return TuiStoredNumberKind::Float;
    }
    return std::nullopt;
}

bool ReadStoredNumber(TuiDataStorage& storage, int32_t recordIndex, const TuiValueDef& valueDef,
                      TuiStoredNumberKind kind, TuiStoredNumber& number) {
    TuiValueReference reference = nullptr;
    // Zeroing the 64-bit member clears the whole union, so a record without a value leaves 0 in
    // Integer.
    number.Integer = 0;
    // When ReadValuePointer returns true, nothing is copied and the result is false.
    if (storage.ReadValuePointer(recordIndex, valueDef, reference)) {
        return false;
    }
    // The value types keep their values as these types, unaligned in the record's buffer.
    if (kind == TuiStoredNumberKind::Integer) {
        // An Integer keeps 4 bytes: they are read as int32_t and sign-extended, so -5 stays -5 in
        // the 64-bit member.
        int32_t value = 0;
        std::memcpy(&value, reference, sizeof value);
        number.Integer = value;
    } else if (kind == TuiStoredNumberKind::Currency) {
        std::memcpy(&number.Integer, reference, sizeof number.Integer);
    } else {
        std::memcpy(&number.Float, reference, sizeof number.Float);
    }
    return true;
}

} // namespace ui
