#pragma once
// The fast fold of a summary item over plain numbers: a sum, average, count, minimum or maximum of an Integer, Currency
// or Float item that the storage keeps, with no OnSummary handler to see the values. It gives exactly what
// TuiDataSummary's Variant fold gives (the same additions in the same order and the same types: an integer sum as a
// 64-bit integer, a currency sum as currency, a float sum as a double, 0 for a sum that met only nulls) without a
// Variant per record, from the values gathered once in record order: a sorted record list reaches the records'
// buffers in no order in memory, and a fold that read them there missed the caches at nearly every record. A sum that
// would overflow hands its running value back to the Variant fold, which goes on as a double.

#include "rtl/variants/Variant.h"
#include "ui/data/controller/summary/uiDataSummaryItems.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

class TuiDataStorage;
class TuiValueDef;
class TuiValueType;

enum class TuiSummaryNumberKind : uint8_t { Integer, Currency, Float };

// A stored value: an Integer's value or a Currency's scaled value in Integer, a Float's in Float.
union TuiSummaryNumber {
    int64_t Integer;
    double Float;
};

// The values of one item's definition: read from the records' buffers, or with gather read once, one entry per data
// record, when made (for a fold over most of the records).
class TuiSummaryNumbers {
public:
    // Nothing unless the value type is one of the three.
    static std::optional<TuiSummaryNumberKind> KindOf(const TuiValueType& valueType);

    TuiSummaryNumbers(TuiDataStorage& storage, const TuiValueDef& valueDef, TuiSummaryNumberKind kind, bool gather);

    const TuiValueDef& ValueDef() const { return FValueDef; }
    TuiSummaryNumberKind Kind() const { return FKind; }
    // A record's value: false for a null one. Records not gathered (internal records, or all without gather) are read
    // from the storage.
    bool Read(int32_t recordIndex, TuiSummaryNumber& number) const;

private:
    bool ReadStored(int32_t recordIndex, TuiSummaryNumber& number) const;

    TuiDataStorage& FStorage;
    const TuiValueDef& FValueDef;
    TuiSummaryNumberKind FKind;
    std::vector<TuiSummaryNumber> FNumbers;
    std::vector<bool> FNulls;
};

// One item's running value over plain numbers of one kind.
class TuiNumericSummaryFold {
public:
    // Takes up the running value and count of the Variant fold; nothing when that value is none this fold can hold
    // (a sum gone on as a double).
    static std::optional<TuiNumericSummaryFold> Resume(TuiSummaryNumberKind numberKind, TuiSummaryKind kind,
                                                       bool ignoreNulls, const rtl::Variant& value, int32_t count);

    // Adds a record's value (isNull: a null one): false, with nothing added, when a sum would overflow.
    bool Add(bool isNull, TuiSummaryNumber number);
    // The running value as the Variant fold holds it (Empty before anything counted), and its count.
    rtl::Variant Value() const;
    int32_t Count() const { return FCount; }

private:
    // What the Variant fold's running value holds: nothing, the 0 a sum starts from at a null, or a number.
    enum class TState : uint8_t { Empty, IntegerZero, Number };

    TuiNumericSummaryFold(TuiSummaryNumberKind numberKind, TuiSummaryKind kind, bool ignoreNulls)
        : FNumberKind(numberKind), FKind(kind), FIgnoreNulls(ignoreNulls) {}
    bool IsAdding() const { return FKind == skSum || FKind == skAverage; }
    bool AddToSum(TuiSummaryNumber number);
    rtl::Variant NumberValue(TuiSummaryNumber number, bool summed) const;
    // Minimum and maximum compare as the Variant fold compares.
    bool Replaces(TuiSummaryNumber number) const;

    TuiSummaryNumberKind FNumberKind;
    TuiSummaryKind FKind;
    bool FIgnoreNulls;
    TState FState = TState::Empty;
    TuiSummaryNumber FNumber{0};
    // An Integer's sum is a 64-bit integer from the first addition on; a single value keeps its own type.
    bool FSummed = false;
    int32_t FCount = 0;
};

} // namespace ui
