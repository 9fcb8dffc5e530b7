/*
 * Stores numeric, boolean, date and time values directly in the record buffer, and treats a
 * reference as the address of the value's bytes. VariantToBuffer converts an incoming Variant to
 * the type's own representation and writes its bytes. GetStoredValue builds a Variant back from
 * those bytes, and CompareStoredValues orders two stored values with a comparison suited to the
 * representation. The shared stream methods copy the value's bytes as they are, while the boolean,
 * float and object types stream in their own way. Only the object type keeps a heap value, in the
 * slots' object list, which it releases by handle.
 */
#include "ui/data/values/uiScalarValueTypes.h"

#include "rtl/numbers/Bcd.h"
#include "rtl/numbers/Extended80.h"
#include "rtl/text/CodePages.h"
#include "rtl/time/DateTimeFormat.h"
#include "rtl/variants/BcdVariant.h"
#include "rtl/variants/SqlTimeStampVariant.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/encoding/uxStream.h"
#include "ui/data/values/uiBufferBytes.h"
#include "ui/data/values/uiVariantStreams.h"

#include <array>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

template <typename T>
T StoredAs(TuiValueReference reference) {
    // The reference is taken as the address of the value's bytes and read as a T by
    // ReadBufferBytes.
    return ReadBufferBytes<T>(static_cast<const uint8_t*>(reference));
}

template <typename T>
int CompareOrdered(T a, T b) {
    // Uses only operator< to give -1, 0 or 1; for a NaN double this would give 0 against every
    // value, which is why CompareFloats exists.
    return a < b ? -1 : b < a ? 1 : 0;
}

// A Variant of the type itself is read as it is, without the conversion's copy: a load sets most values from Variants
// of their own type.
int32_t IntegerOfVariant(const rtl::Variant& value) {
    // For example, a varInteger Variant holding 42 is read straight from its stored signed value,
    // while a string "42" goes through VarToInteger.
    return value.VarType() == rtl::varInteger ? static_cast<int32_t>(value.StoredSigned()) : rtl::VarToInteger(value);
}

rtl::Currency CurrencyOfVariant(const rtl::Variant& value) {
    return value.VarType() == rtl::varCurrency ? value.StoredCurrency() : rtl::VarToCurrency(value);
}

// Not-a-number first, so the order stays total when a stream brought one in.
int CompareFloats(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        // The flags mean "is a number": NaN against 1.5 compares false with true and gives -1, so
        // NaN sorts first; two NaNs give 0.
        return CompareOrdered(!std::isnan(a), !std::isnan(b));
    }
    return CompareOrdered(a, b);
}

template <typename T>
int CompareDifference(TuiValueReference a, TuiValueReference b) {
    // Both values are widened to int before subtracting, so the result is the difference, not -1,
    // 0 or 1: 300 and 100 give 200. Only its sign carries meaning, and with the 8- and 16-bit
    // types used here the difference cannot overflow int.
    return static_cast<int>(StoredAs<T>(a)) - static_cast<int>(StoredAs<T>(b));
}

} // namespace

void TuiFixedSizeValueType::ReadValueFromStream(TuiValueSlots&, uint8_t* buffer, TuxStream& stream) const {
    // Read aside first: a stream that ends early leaves the value as it was.
    std::array<uint8_t, sizeof(int64_t)> bytes{};
    // The array holds eight bytes, so a type that uses this method must have a ValueSize of eight
    // or less.
    stream.ReadBuffer(bytes.data(), ValueSize());
    std::memcpy(buffer, bytes.data(), static_cast<size_t>(ValueSize()));
}

void TuiFixedSizeValueType::WriteValueToStream(const TuiValueSlots&, const uint8_t* buffer, TuxStream& stream) const {
    // Writes the buffer's bytes as they are, the same count that ReadValueFromStream reads back.
    stream.WriteBuffer(buffer, ValueSize());
}

const TuiSmallintValueType& TuiSmallintValueType::Instance() {
    static const TuiSmallintValueType instance{};
    return instance;
}

rtl::Variant TuiSmallintValueType::GetStoredValue(TuiValueReference reference) const {
    return rtl::Variant(StoredAs<int16_t>(reference));
}

int TuiSmallintValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return CompareDifference<int16_t>(a, b);
}

void TuiSmallintValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    // The Variant is first converted to a smallint Variant by VarAsType, and its stored signed
    // value is then narrowed to 16 bits.
    WriteBufferBytes(buffer, static_cast<int16_t>(rtl::VarAsType(value, rtl::varSmallint).StoredSigned()));
}

const TuiIntegerValueType& TuiIntegerValueType::Instance() {
    static const TuiIntegerValueType instance{};
    return instance;
}

rtl::Variant TuiIntegerValueType::GetStoredValue(TuiValueReference reference) const {
    return rtl::Variant(StoredAs<int32_t>(reference));
}

int TuiIntegerValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    // Compared, not subtracted: the difference of two 32-bit values can overflow int.
    return CompareOrdered(StoredAs<int32_t>(a), StoredAs<int32_t>(b));
}

void TuiIntegerValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, IntegerOfVariant(value));
}

const TuiWordValueType& TuiWordValueType::Instance() {
    static const TuiWordValueType instance{};
    return instance;
}

rtl::Variant TuiWordValueType::GetStoredValue(TuiValueReference reference) const {
    return rtl::Variant(StoredAs<uint16_t>(reference));
}

int TuiWordValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return CompareDifference<uint16_t>(a, b);
}

void TuiWordValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    // Converted to a word Variant first, then its stored unsigned value is narrowed to 16 bits.
    WriteBufferBytes(buffer, static_cast<uint16_t>(rtl::VarAsType(value, rtl::varWord).StoredUnsigned()));
}

const TuiBooleanValueType& TuiBooleanValueType::Instance() {
    static const TuiBooleanValueType instance{};
    return instance;
}

rtl::Variant TuiBooleanValueType::GetStoredValue(TuiValueReference reference) const {
    // Any non-zero byte reads as true, though VariantToBuffer and the stream reader only write 0
    // or 1.
    return rtl::Variant(StoredAs<uint8_t>(reference) != 0);
}

int TuiBooleanValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return CompareDifference<uint8_t>(a, b);
}

void TuiBooleanValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, static_cast<uint8_t>(rtl::VarToBoolean(value) ? 1 : 0));
}

void TuiBooleanValueType::ReadValueFromStream(TuiValueSlots&, uint8_t* buffer, TuxStream& stream) const {
    // Read through ReadStreamBoolean rather than as a raw byte, and stored as 0 or 1.
    WriteBufferBytes(buffer, static_cast<uint8_t>(ReadStreamBoolean(stream) ? 1 : 0));
}

const TuiFloatValueType& TuiFloatValueType::Instance() {
    static const TuiFloatValueType instance{};
    return instance;
}

rtl::Variant TuiFloatValueType::GetStoredValue(TuiValueReference reference) const {
    return rtl::Variant(StoredAs<double>(reference));
}

int TuiFloatValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return CompareFloats(StoredAs<double>(a), StoredAs<double>(b));
}

void TuiFloatValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, rtl::VarToDouble(value));
}

void TuiFloatValueType::ReadValueFromStream(TuiValueSlots&, uint8_t* buffer, TuxStream& stream) const {
    rtl::TExtended80Bytes bytes;
    // Streamed in the 80-bit extended form and narrowed to a double on read; WriteValueToStream
    // widens it again.
    stream.ReadBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    WriteBufferBytes(buffer, rtl::Extended80ToDouble(bytes));
}

void TuiFloatValueType::WriteValueToStream(const TuiValueSlots&, const uint8_t* buffer, TuxStream& stream) const {
    WriteStreamExtended(stream, ReadBufferBytes<double>(buffer));
}

const TuiCurrencyValueType& TuiCurrencyValueType::Instance() {
    static const TuiCurrencyValueType instance{};
    return instance;
}

rtl::Variant TuiCurrencyValueType::GetStoredValue(TuiValueReference reference) const {
    // The 64-bit integer holds the currency in scaled form, and FromScaled rebuilds the value
    // without a conversion.
    return rtl::Variant(rtl::Currency::FromScaled(StoredAs<int64_t>(reference)));
}

int TuiCurrencyValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    // Comparing the scaled integers orders the amounts, since both carry the same scale.
    return CompareOrdered(StoredAs<int64_t>(a), StoredAs<int64_t>(b));
}

void TuiCurrencyValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, CurrencyOfVariant(value).Scaled());
}

const TuiDateTimeValueType& TuiDateTimeValueType::Instance() {
    static const TuiDateTimeValueType instance{};
    return instance;
}

rtl::Variant TuiDateTimeValueType::GetStoredValue(TuiValueReference reference) const {
    return rtl::Variant::FromDateTime(StoredAs<double>(reference));
}

int TuiDateTimeValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    // Dates are doubles, so a NaN brought in by a stream sorts first, as it does for floats.
    return CompareFloats(StoredAs<double>(a), StoredAs<double>(b));
}

void TuiDateTimeValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, rtl::VarToDateTime(value));
}

rtl::AnsiString TuiDateTimeValueType::DefaultDisplayText(const TuiValueSlots& slots, const uint8_t* buffer) const {
    // Tries the usual Variant text first; if that conversion raises EVariantError, the stored
    // double is formatted directly by DateTimeToStr.
    try {
        return rtl::VarToAnsiStr(BufferToVariant(slots, buffer));
    } catch (const rtl::EVariantError&) {
        return rtl::UnicodeToAnsi(rtl::DateTimeToStr(ReadBufferBytes<double>(buffer)));
    }
}

const TuiLargeIntValueType& TuiLargeIntValueType::Instance() {
    static const TuiLargeIntValueType instance{};
    return instance;
}

rtl::Variant TuiLargeIntValueType::GetStoredValue(TuiValueReference reference) const {
    return rtl::Variant(StoredAs<int64_t>(reference));
}

int TuiLargeIntValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return CompareOrdered(StoredAs<int64_t>(a), StoredAs<int64_t>(b));
}

void TuiLargeIntValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, rtl::VarToInt64(value));
}

const TuiFMTBcdValueType& TuiFMTBcdValueType::Instance() {
    static const TuiFMTBcdValueType instance{};
    return instance;
}

rtl::TVarType TuiFMTBcdValueType::VariantTypeCode() const {
    return rtl::VarFMTBcd();
}

rtl::Variant TuiFMTBcdValueType::GetStoredValue(TuiValueReference reference) const {
    return rtl::VarFMTBcdCreate(StoredAs<rtl::TBcd>(reference));
}

int TuiFMTBcdValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return rtl::BcdCompare(StoredAs<rtl::TBcd>(a), StoredAs<rtl::TBcd>(b));
}

void TuiFMTBcdValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, rtl::VarToBcd(value));
}

rtl::AnsiString TuiFMTBcdValueType::DefaultDisplayText(const TuiValueSlots&, const uint8_t* buffer) const {
    // Formats the stored BCD directly, without building a Variant first.
    return rtl::UnicodeToAnsi(rtl::BcdToStrF(ReadBufferBytes<rtl::TBcd>(buffer), rtl::TFloatFormat::ffGeneral, 0, 0));
}

const TuiSQLTimeStampValueType& TuiSQLTimeStampValueType::Instance() {
    static const TuiSQLTimeStampValueType instance{};
    return instance;
}

rtl::TVarType TuiSQLTimeStampValueType::VariantTypeCode() const {
    return rtl::VarSQLTimeStamp();
}

rtl::Variant TuiSQLTimeStampValueType::GetStoredValue(TuiValueReference reference) const {
    // The time stamp is handed out as a varDate Variant converted from an SQL time stamp Variant,
    // while comparisons still use the full TSQLTimeStamp through CompareSQLTimeStamps.
    return rtl::VarAsType(rtl::VarSQLTimeStampCreate(StoredAs<rtl::TSQLTimeStamp>(reference)), rtl::varDate);
}

int TuiSQLTimeStampValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return rtl::CompareSQLTimeStamps(StoredAs<rtl::TSQLTimeStamp>(a), StoredAs<rtl::TSQLTimeStamp>(b));
}

void TuiSQLTimeStampValueType::VariantToBuffer(TuiValueSlots&, uint8_t* buffer, const rtl::Variant& value) const {
    WriteBufferBytes(buffer, rtl::VarToSQLTimeStamp(value));
}

const TuiObjectValueType& TuiObjectValueType::Instance() {
    static const TuiObjectValueType instance{};
    return instance;
}

void TuiObjectValueType::ReleaseValueBuffer(TuiValueSlots& slots, uint8_t* buffer) const {
    // Removing handle 0 or an already freed handle does nothing in the object list; zeroing the
    // handle makes a second release a no-op as well.
    slots.Objects().Remove(ReadHandle(buffer));
    WriteHandle(buffer, 0);
}

// Objects are not streamed: reading takes nothing from the stream and leaves the buffer untouched,
// and writing adds nothing.
void TuiObjectValueType::ReadValueFromStream(TuiValueSlots&, uint8_t*, TuxStream&) const {}

void TuiObjectValueType::WriteValueToStream(const TuiValueSlots&, const uint8_t*, TuxStream&) const {}

} // namespace ui
