/*
 * Gathers an item's stored numbers and folds them into a summary value without building a Variant
 * for each record. When TuiSummaryNumbers::Read is called with gather, it copies each data
 * record's number and null flag into two parallel vectors. The per-record Read then serves values
 * from those vectors and falls back to the storage for any other index. Resume rebuilds a
 * TuiNumericSummaryFold from the Variant fold's running value and count; the caller then calls Add
 * once per record and reads Value and Count. A false from Add means the sum would overflow, and
 * the caller must go on with the Variant fold.
 */
#include "ui/data/controller/summary/uiNumericSummary.h"

#include "rtl/numbers/Currency.h"
#include "rtl/variants/VariantCompare.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/storage/uiDataStorage.h"

namespace ui {

// Every call rebinds the storage, definition and kind. resize reuses the capacity the vectors
// already have, so repeated calculations of the same size allocate nothing new.
void TuiSummaryNumbers::Read(TuiDataStorage& storage, const TuiValueDef& valueDef, TuiStoredNumberKind kind,
                             bool gather) {
    FStorage = &storage;
    FValueDef = &valueDef;
    FKind = kind;
    FGathered = gather;
    // Without gather, the vectors keep their old contents, but FGathered being false makes every
    // per-record Read go to the storage.
    if (!gather) {
        return;
    }
    const auto count = static_cast<size_t>(storage.GetRecordCount());
    FNumbers.resize(count);
    FNulls.resize(count);
    for (size_t record = 0; record < count; ++record) {
        // A false from ReadStoredNumber (a null) is kept as 1, and the per-record Read turns it
        // back into false.
        FNulls[record] = !ReadStoredNumber(storage, static_cast<int32_t>(record), valueDef, kind, FNumbers[record]);
    }
}

bool TuiSummaryNumbers::Read(int32_t recordIndex, TuiStoredNumber& number) const {
    const auto record = static_cast<size_t>(recordIndex);
    // Negative indexes and indexes past the gathered count are read from the storage. The negative
    // check comes first, because the size_t cast of a negative index is huge.
    if (!FGathered || recordIndex < 0 || record >= FNumbers.size()) {
        return ReadStoredNumber(*FStorage, recordIndex, *FValueDef, FKind, number);
    }
    number = FNumbers[record];
    return FNulls[record] == 0;
}

std::optional<TuiNumericSummaryFold> TuiNumericSummaryFold::Resume(TuiStoredNumberKind numberKind, TuiSummaryKind kind,
                                                                   bool ignoreNulls, const rtl::Variant& value,
                                                                   int32_t count) {
    TuiNumericSummaryFold fold(numberKind, kind, ignoreNulls);
    fold.FCount = count;
    if (value.IsEmpty()) {
        return fold;
    }
    const rtl::TVarType type = value.VarType();
    fold.FState = TState::Number;
    // For example, an Integer sum resumed from varInt64 5 sets FSummed, so Value returns a 64-bit
    // integer again. A minimum resumed from varInteger 7 keeps the 32-bit type.
    if (numberKind == TuiStoredNumberKind::Integer && (type == rtl::varInteger || type == rtl::varInt64)) {
        // A sum's 0 started at a null adds as a single Integer 0 would.
        fold.FNumber.Integer = rtl::VarToInt64(value);
        fold.FSummed = type == rtl::varInt64;
        return fold;
    }
    // A varInteger 0 for a Currency or Float sum is the 0 that a sum starting at a null holds, so
    // it resumes as IntegerZero.
    if (type == rtl::varInteger && rtl::VarToInt64(value) == 0 && fold.IsAdding()) {
        fold.FState = TState::IntegerZero;
        return fold;
    }
    if (numberKind == TuiStoredNumberKind::Currency && type == rtl::varCurrency) {
        fold.FNumber.Integer = value.StoredCurrency().Scaled();
        return fold;
    }
    if (numberKind == TuiStoredNumberKind::Float && type == rtl::varDouble) {
        fold.FNumber.Float = value.StoredDouble();
        return fold;
    }
    // Any other pairing, such as a double for an Integer sum that has gone on as a double, cannot
    // be held here.
    return std::nullopt;
}

bool TuiNumericSummaryFold::Add(bool isNull, TuiStoredNumber number) {
    // Neither a skNone item nor an ignored null changes the count.
    if (FKind == skNone || (FIgnoreNulls && isNull)) {
        return true;
    }
    if (FState == TState::Empty) {
        // A count counts, a minimum or maximum waits for a value, a sum starts at 0.
        if (FKind != skCount && !((FKind == skMin || FKind == skMax) && isNull)) {
            // A count never leaves Empty, so its result comes from Count alone. For a null
            // starting a sum, FNumber is stored but unused while the state is IntegerZero.
            FState = IsAdding() && isNull ? TState::IntegerZero : TState::Number;
            FNumber = number;
        }
    } else if (!isNull) {
        if (IsAdding()) {
            if (!AddToSum(number)) {
                return false;
            }
        } else if (Replaces(number)) {
            FNumber = number;
        }
    }
    // Counted nulls included: an average divides by this count.
    ++FCount;
    return true;
}

bool TuiNumericSummaryFold::AddToSum(TuiStoredNumber number) {
    if (FState == TState::IntegerZero) {
        // 0 + the value, in the value's type: an Integer's as a 64-bit sum.
        FState = TState::Number;
        FSummed = true;
        if (FNumberKind == TuiStoredNumberKind::Float) {
            // 0.0 + matches the Variant addition of an integer 0 to a double.
            FNumber.Float = 0.0 + number.Float;
        } else {
            FNumber = number;
        }
        return true;
    }
    if (FNumberKind == TuiStoredNumberKind::Float) {
        FNumber.Float += number.Float;
        return true;
    }
    int64_t sum = 0;
    // Currency values are scaled integers, so they share this check. For example, INT64_MAX + 1
    // returns false with FNumber unchanged, and Add then skips ++FCount.
    if (__builtin_add_overflow(FNumber.Integer, number.Integer, &sum)) {
        return false;
    }
    FNumber.Integer = sum;
    FSummed = true;
    return true;
}

bool TuiNumericSummaryFold::Replaces(TuiStoredNumber number) const {
    int order = 0;
    if (FNumberKind == TuiStoredNumberKind::Float) {
        order = rtl::VarCompare(rtl::Variant(number.Float), rtl::Variant(FNumber.Float));
    } else {
        order = (number.Integer > FNumber.Integer) - (number.Integer < FNumber.Integer);
    }
    // Ties return false, so the first of equal values is kept.
    return FKind == skMin ? order < 0 : order > 0;
}

rtl::Variant TuiNumericSummaryFold::Value() const {
    switch (FState) {
    case TState::Empty:
        return rtl::Variant();
    case TState::IntegerZero:
        // Always a 32-bit integer 0, whatever the number kind.
        return rtl::Variant(0);
    default:
        return NumberValue(FNumber, FSummed);
    }
}

rtl::Variant TuiNumericSummaryFold::NumberValue(TuiStoredNumber number, bool summed) const {
    switch (FNumberKind) {
    case TuiStoredNumberKind::Integer:
        // A value that was never summed is narrowed back to 32 bits, the type it was read with.
        return summed ? rtl::Variant(number.Integer) : rtl::Variant(static_cast<int32_t>(number.Integer));
    case TuiStoredNumberKind::Currency:
        return rtl::Variant(rtl::Currency::FromScaled(number.Integer));
    default:
        return rtl::Variant(number.Float);
    }
}

} // namespace ui
