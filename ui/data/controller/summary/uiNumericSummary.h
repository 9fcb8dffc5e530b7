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
#include "ui/data/storage/uiStoredNumbers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

// The values of one item's definition: read from the records' buffers, or with gather read once, one entry per data
// record (for a fold over most of the records). Read again for each calculation, into the room of the last one: a
// summary of 200,000 records gathers 1.6 MB a value, which fresh memory would have the system clear page by page.
class TuiSummaryNumbers {
public:
    void Read(TuiDataStorage& storage, const TuiValueDef& valueDef, TuiStoredNumberKind kind, bool gather);

    const TuiValueDef* ValueDef() const { return FValueDef; }
    TuiStoredNumberKind Kind() const { return FKind; }
    // A record's value: false for a null one. Records not gathered (internal records, or all without gather) are read
    // from the storage.
    bool Read(int32_t recordIndex, TuiStoredNumber& number) const;

private:
    TuiDataStorage* FStorage = nullptr;     // not owned
    const TuiValueDef* FValueDef = nullptr; // not owned
    TuiStoredNumberKind FKind = TuiStoredNumberKind::Integer;
    bool FGathered = false;
    std::vector<TuiStoredNumber> FNumbers;
    std::vector<uint8_t> FNulls;
};

// One item's running value over plain numbers of one kind.
class TuiNumericSummaryFold {
public:
    // Takes up the running value and count of the Variant fold; nothing when that value is none this fold can hold
    // (a sum gone on as a double).
    static std::optional<TuiNumericSummaryFold> Resume(TuiStoredNumberKind numberKind, TuiSummaryKind kind,
                                                       bool ignoreNulls, const rtl::Variant& value, int32_t count);

    // Adds a record's value (isNull: a null one): false, with nothing added, when a sum would overflow.
    bool Add(bool isNull, TuiStoredNumber number);
    // The running value as the Variant fold holds it (Empty before anything counted), and its count.
    rtl::Variant Value() const;
    int32_t Count() const { return FCount; }

private:
    // What the Variant fold's running value holds: nothing, the 0 a sum starts from at a null, or a number.
    enum class TState : uint8_t { Empty, IntegerZero, Number };

    TuiNumericSummaryFold(TuiStoredNumberKind numberKind, TuiSummaryKind kind, bool ignoreNulls)
        : FNumberKind(numberKind), FKind(kind), FIgnoreNulls(ignoreNulls) {}
    bool IsAdding() const { return FKind == skSum || FKind == skAverage; }
    bool AddToSum(TuiStoredNumber number);
    rtl::Variant NumberValue(TuiStoredNumber number, bool summed) const;
    // Minimum and maximum compare as the Variant fold compares.
    bool Replaces(TuiStoredNumber number) const;

    TuiStoredNumberKind FNumberKind;
    TuiSummaryKind FKind;
    bool FIgnoreNulls;
    TState FState = TState::Empty;
    TuiStoredNumber FNumber{0};
    // An Integer's sum is a 64-bit integer from the first addition on; a single value keeps its own type.
    bool FSummed = false;
    int32_t FCount = 0;
};

} // namespace ui
