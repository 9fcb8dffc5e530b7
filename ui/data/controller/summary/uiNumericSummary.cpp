#include "ui/data/controller/summary/uiNumericSummary.h"

#include "rtl/numbers/Currency.h"
#include "rtl/variants/VariantCompare.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/storage/uiValueDefs.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <cstring>

namespace ui {

std::optional<TuiSummaryNumberKind> TuiSummaryNumbers::KindOf(const TuiValueType& valueType) {
    if (&valueType == &TuiIntegerValueType::Instance()) {
        return TuiSummaryNumberKind::Integer;
    }
    if (&valueType == &TuiCurrencyValueType::Instance()) {
        return TuiSummaryNumberKind::Currency;
    }
    if (&valueType == &TuiFloatValueType::Instance()) {
        return TuiSummaryNumberKind::Float;
    }
    return std::nullopt;
}

TuiSummaryNumbers::TuiSummaryNumbers(TuiDataStorage& storage, const TuiValueDef& valueDef, TuiSummaryNumberKind kind,
                                     bool gather)
    : FStorage(storage), FValueDef(valueDef), FKind(kind) {
    if (!gather) {
        return;
    }
    const auto count = static_cast<size_t>(storage.GetRecordCount());
    FNumbers.resize(count);
    FNulls.resize(count);
    for (size_t record = 0; record < count; ++record) {
        FNulls[record] = !ReadStored(static_cast<int32_t>(record), FNumbers[record]);
    }
}

bool TuiSummaryNumbers::Read(int32_t recordIndex, TuiSummaryNumber& number) const {
    const auto record = static_cast<size_t>(recordIndex);
    if (recordIndex < 0 || record >= FNumbers.size()) {
        return ReadStored(recordIndex, number);
    }
    number = FNumbers[record];
    return !FNulls[record];
}

bool TuiSummaryNumbers::ReadStored(int32_t recordIndex, TuiSummaryNumber& number) const {
    TuiValueReference reference = nullptr;
    if (FStorage.ReadValuePointer(recordIndex, FValueDef, reference)) {
        number.Integer = 0;
        return false;
    }
    // The value types keep their values as these types, unaligned in the record's buffer.
    if (FKind == TuiSummaryNumberKind::Integer) {
        int32_t value = 0;
        std::memcpy(&value, reference, sizeof value);
        number.Integer = value;
    } else if (FKind == TuiSummaryNumberKind::Currency) {
        std::memcpy(&number.Integer, reference, sizeof number.Integer);
    } else {
        std::memcpy(&number.Float, reference, sizeof number.Float);
    }
    return true;
}

std::optional<TuiNumericSummaryFold> TuiNumericSummaryFold::Resume(TuiSummaryNumberKind numberKind, TuiSummaryKind kind,
                                                                   bool ignoreNulls, const rtl::Variant& value,
                                                                   int32_t count) {
    TuiNumericSummaryFold fold(numberKind, kind, ignoreNulls);
    fold.FCount = count;
    if (value.IsEmpty()) {
        return fold;
    }
    const rtl::TVarType type = value.VarType();
    fold.FState = TState::Number;
    if (numberKind == TuiSummaryNumberKind::Integer && (type == rtl::varInteger || type == rtl::varInt64)) {
        // A sum's 0 started at a null adds as a single Integer 0 would.
        fold.FNumber.Integer = rtl::VarToInt64(value);
        fold.FSummed = type == rtl::varInt64;
        return fold;
    }
    if (type == rtl::varInteger && rtl::VarToInt64(value) == 0 && fold.IsAdding()) {
        fold.FState = TState::IntegerZero;
        return fold;
    }
    if (numberKind == TuiSummaryNumberKind::Currency && type == rtl::varCurrency) {
        fold.FNumber.Integer = value.StoredCurrency().Scaled();
        return fold;
    }
    if (numberKind == TuiSummaryNumberKind::Float && type == rtl::varDouble) {
        fold.FNumber.Float = value.StoredDouble();
        return fold;
    }
    return std::nullopt;
}

bool TuiNumericSummaryFold::Add(bool isNull, TuiSummaryNumber number) {
    if (FKind == skNone || (FIgnoreNulls && isNull)) {
        return true;
    }
    if (FState == TState::Empty) {
        // A count counts, a minimum or maximum waits for a value, a sum starts at 0.
        if (FKind != skCount && !((FKind == skMin || FKind == skMax) && isNull)) {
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
    ++FCount;
    return true;
}

bool TuiNumericSummaryFold::AddToSum(TuiSummaryNumber number) {
    if (FState == TState::IntegerZero) {
        // 0 + the value, in the value's type: an Integer's as a 64-bit sum.
        FState = TState::Number;
        FSummed = true;
        if (FNumberKind == TuiSummaryNumberKind::Float) {
            FNumber.Float = 0.0 + number.Float;
        } else {
            FNumber = number;
        }
        return true;
    }
    if (FNumberKind == TuiSummaryNumberKind::Float) {
        FNumber.Float += number.Float;
        return true;
    }
    int64_t sum = 0;
    if (__builtin_add_overflow(FNumber.Integer, number.Integer, &sum)) {
        return false;
    }
    FNumber.Integer = sum;
    FSummed = true;
    return true;
}

bool TuiNumericSummaryFold::Replaces(TuiSummaryNumber number) const {
    int order = 0;
    if (FNumberKind == TuiSummaryNumberKind::Float) {
        order = rtl::VarCompare(rtl::Variant(number.Float), rtl::Variant(FNumber.Float));
    } else {
        order = (number.Integer > FNumber.Integer) - (number.Integer < FNumber.Integer);
    }
    return FKind == skMin ? order < 0 : order > 0;
}

rtl::Variant TuiNumericSummaryFold::Value() const {
    switch (FState) {
    case TState::Empty:
        return rtl::Variant();
    case TState::IntegerZero:
        return rtl::Variant(0);
    default:
        return NumberValue(FNumber, FSummed);
    }
}

rtl::Variant TuiNumericSummaryFold::NumberValue(TuiSummaryNumber number, bool summed) const {
    switch (FNumberKind) {
    case TuiSummaryNumberKind::Integer:
        return summed ? rtl::Variant(number.Integer) : rtl::Variant(static_cast<int32_t>(number.Integer));
    case TuiSummaryNumberKind::Currency:
        return rtl::Variant(rtl::Currency::FromScaled(number.Integer));
    default:
        return rtl::Variant(number.Float);
    }
}

} // namespace ui
