/*
 * Implements the tagged value. A Variant keeps its type code plus a storage tag that says which
 * union member is alive: raw bits for scalars, an in-place ANSI or UTF-16 string, or an owned heap
 * block for arrays and custom values. Copying switches on the storage tag and deep-copies heap
 * blocks, while moving steals the live member and leaves the source Empty through ReleaseValue.
 * The Stored accessors check the type code with CheckKind before reading the bits back. Array
 * access maps a caller's index against the low bound through CheckedOffset.
 */
#include "rtl/variants/Variant.h"

#include "rtl/numbers/NumberConversions.h"
#include "rtl/variants/CustomVariantType.h"
#include "rtl/variants/VariantConversions.h"

#include <bit>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace rtl {

namespace {

// The constructor converts a signed C++ value to uint64_t, which sign-extends it, so casting back
// to int64_t restores it: int16_t -5 is kept as 0xFFFFFFFFFFFFFFFB and reads back as -5.
bool IsSignedCode(TVarType varType) {
    return varType == varSmallint || varType == varInteger || varType == varShortInt || varType == varInt64;
}

// Unsigned values are zero-extended into the bits, so they read back unchanged.
bool IsUnsignedCode(TVarType varType) {
    return varType == varByte || varType == varWord || varType == varLongWord || varType == varUInt64;
}

// The names the platform gives its type codes; empty where a code has none.
constexpr const char16_t* StandardTypeNames[] = {
    u"Empty",    u"Null", u"Smallint", u"Integer",  u"Single",  u"Double", u"Currency", u"Date",
    u"OleStr",   u"",     u"",         u"Boolean",  u"Variant", u"",       u"",         u"",
    u"ShortInt", u"Byte", u"Word",     u"LongWord", u"Int64",   u"UInt64"};

} // namespace

// An array's elements or bytes, or a custom value.
struct Variant::THeapValue {
    // Kind is const, so a block never changes kind and the destructor can trust it to name the
    // live union member.
    enum class TKind : uint8_t { Elements, Bytes, Custom };

    THeapValue(int32_t lowBound, std::vector<Variant>&& elements) noexcept
        : Kind(TKind::Elements), LowBound(lowBound), Elements(std::move(elements)) {}
    THeapValue(int32_t lowBound, std::string&& bytes) noexcept
        : Kind(TKind::Bytes), LowBound(lowBound), Bytes(std::move(bytes)) {}
    explicit THeapValue(std::unique_ptr<TCustomVariantValue>&& custom) noexcept
        : Kind(TKind::Custom), Custom(std::move(custom)) {}
    // Builds only the member that Kind names; a custom value is copied through Clone, so the copy
    // never shares it with the original.
    THeapValue(const THeapValue& other) : Kind(other.Kind), LowBound(other.LowBound) {
        switch (Kind) {
        case TKind::Elements:
            std::construct_at(&Elements, other.Elements);
            break;
        case TKind::Bytes:
            std::construct_at(&Bytes, other.Bytes);
            break;
        case TKind::Custom:
            std::construct_at(&Custom, other.Custom->Clone());
            break;
        }
    }
    // The union members differ by kind, so a block is never assigned; Variant replaces whole
    // blocks instead.
    THeapValue& operator=(const THeapValue&) = delete;
    ~THeapValue() {
        switch (Kind) {
        case TKind::Elements:
            std::destroy_at(&Elements);
            break;
        case TKind::Bytes:
            std::destroy_at(&Bytes);
            break;
        case TKind::Custom:
            std::destroy_at(&Custom);
            break;
        }
    }

    const TKind Kind;
    int32_t LowBound = 0; // an array's
    // The members have nontrivial constructors, so each one is built with construct_at and torn
    // down with destroy_at by hand.
    union {
        std::vector<Variant> Elements;
        std::string Bytes;
        std::unique_ptr<TCustomVariantValue> Custom;
    };
};

// The union starts as FBits = 0 from its default member initializer. The live member is then built
// from other, and FStorage is set to match afterwards.
Variant::Variant(const Variant& other) : FVarType(other.FVarType) {
    switch (other.FStorage) {
    case TStorage::Bits:
        FBits = other.FBits;
        break;
    case TStorage::Ansi:
        std::construct_at(&FAnsi, other.FAnsi);
        break;
    case TStorage::OleStr:
        std::construct_at(&FOleStr, other.FOleStr);
        break;
    case TStorage::Heap:
        // A fresh block for the copy keeps any two Variants from sharing an array or a custom
        // value.
        FHeap = new THeapValue(*other.FHeap);
        break;
    }
    FStorage = other.FStorage;
}

// Precondition: this holds no string or heap block, or it would leak. other's member is moved out,
// and ReleaseValue then resets other to Empty with Bits storage.
void Variant::TakeValue(Variant& other) noexcept {
    switch (other.FStorage) {
    case TStorage::Bits:
        FBits = other.FBits;
        break;
    case TStorage::Ansi:
        std::construct_at(&FAnsi, std::move(other.FAnsi));
        break;
    case TStorage::OleStr:
        std::construct_at(&FOleStr, std::move(other.FOleStr));
        break;
    case TStorage::Heap:
        // Nulling other's pointer makes its ReleaseValue delete nullptr, which does nothing, so
        // the block has one owner.
        FHeap = std::exchange(other.FHeap, nullptr);
        break;
    }
    FVarType = other.FVarType;
    FStorage = other.FStorage;
    other.ReleaseValue();
}

// Leaves FStorage and FVarType untouched, so callers must reset them or stop using the Variant.
void Variant::DestroyValue() noexcept {
    switch (FStorage) {
    case TStorage::Bits:
        break;
    case TStorage::Ansi:
        std::destroy_at(&FAnsi);
        break;
    case TStorage::OleStr:
        std::destroy_at(&FOleStr);
        break;
    case TStorage::Heap:
        DestroyHeapValue();
        break;
    }
}

void Variant::ReleaseValue() noexcept {
    DestroyValue();
    FVarType = varEmpty;
    FStorage = TStorage::Bits;
    FBits = 0;
}

void Variant::DestroyHeapValue() noexcept {
    delete FHeap;
}

// Builds the copy before touching *this. If copying throws, *this keeps its old value; otherwise
// the temporary is move-assigned in.
Variant& Variant::operator=(const Variant& other) {
    if (this != &other) {
        *this = Variant(other);
    }
    return *this;
}

// The self check matters because ReleaseValue would empty the source before TakeValue reads it.
Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) {
        ReleaseValue();
        TakeValue(other);
    }
    return *this;
}

Variant::Variant(TVarType varType, uint64_t bits) : FVarType(varType), FBits(bits) {}

Variant::Variant(TVarType varType, std::unique_ptr<THeapValue> heap) noexcept
    : FVarType(varType), FStorage(TStorage::Heap), FHeap(heap.release()) {}

// Null carries no payload: only the code differs from a default Variant.
Variant Variant::Null() {
    Variant result;
    result.FVarType = varNull;
    return result;
}

// Only the low 32 bits hold the float's pattern; StoredSingle truncates back to them.
Variant::Variant(float value) : FVarType(varSingle), FBits(std::bit_cast<uint32_t>(value)) {}

Variant::Variant(double value) : FVarType(varDouble), FBits(std::bit_cast<uint64_t>(value)) {}

// The Currency is kept as its scaled integer, and StoredCurrency rebuilds it with FromScaled.
Variant::Variant(Currency value) : FVarType(varCurrency), FBits(static_cast<uint64_t>(value.Scaled())) {}

Variant::Variant(UnicodeString value) : FVarType(varOleStr), FStorage(TStorage::OleStr), FOleStr(std::move(value)) {}

Variant::Variant(UnicodeStringView value) : Variant(UnicodeString(value)) {}

// A null pointer yields an empty string rather than a fault.
Variant::Variant(const char16_t* value) : Variant(UnicodeString(value ? value : u"")) {}

// Only the type code is changed after construction; StoredDouble reads varDate bits the same way
// it reads varDouble.
Variant Variant::FromDateTime(TDateTime value) {
    Variant result(value);
    result.FVarType = varDate;
    return result;
}

// result starts with Bits storage, which needs no freeing. FStorage is switched to Ansi only after
// the string is built, so a throwing copy leaves an Empty result that its destructor handles.
Variant Variant::FromAnsiString(const AnsiString& value) {
    Variant result;
    std::construct_at(&result.FAnsi, value);
    result.FVarType = varString;
    result.FStorage = TStorage::Ansi;
    return result;
}

Variant Variant::FromAnsiString(AnsiString&& value) {
    Variant result;
    std::construct_at(&result.FAnsi, std::move(value));
    result.FVarType = varString;
    result.FStorage = TStorage::Ansi;
    return result;
}

// StoredCustom dereferences Custom without a null check, so both an unregistered code and a null
// value are refused here.
Variant Variant::FromCustom(TVarType varType, std::unique_ptr<TCustomVariantValue> value) {
    if (FindCustomVariantType(varType) == nullptr || value == nullptr) {
        throw EVariantBadVarTypeError(RtlMessages::VarBadType);
    }
    return Variant(varType, std::make_unique<THeapValue>(std::move(value)));
}

Variant Variant::CreateArray(int32_t lowBound, int32_t highBound, TVarType elementType) {
    if (elementType != varVariant && elementType != varByte) {
        throw EVariantBadVarTypeError(RtlMessages::VarBadType);
    }
    // Computed in 64 bits so the span cannot overflow: bounds 1..0 give 0 (an empty array), while
    // 5..3 give -1 and raise.
    const int64_t count = int64_t{highBound} - lowBound + 1;
    if (count < 0) {
        throw EVariantInvalidArgError(RtlMessages::VarInvalidArgument);
    }
    if (elementType == varByte) {
        return Variant(varArray | varByte,
                       std::make_unique<THeapValue>(lowBound, std::string(static_cast<size_t>(count), '\0')));
    }
    return Variant(varArray | varVariant,
                   std::make_unique<THeapValue>(lowBound, std::vector<Variant>(static_cast<size_t>(count))));
}

// Bounds 0..size-1, so an empty list gives high bound -1 and an empty array; each element is then
// copied in.
Variant Variant::ArrayOf(std::initializer_list<Variant> elements) {
    Variant result = CreateArray(0, static_cast<int32_t>(elements.size()) - 1, varVariant);
    result.FHeap->Elements.assign(elements.begin(), elements.end());
    return result;
}

Variant Variant::ByteArrayOf(std::string_view bytes) {
    Variant result = CreateArray(0, static_cast<int32_t>(bytes.size()) - 1, varByte);
    result.FHeap->Bytes.assign(bytes);
    return result;
}

void Variant::CheckKind(bool matches) const {
    if (!matches) {
        throw EVariantInvalidArgError(RtlMessages::VarInvalidArgument);
    }
}

int64_t Variant::StoredSigned() const {
    CheckKind(IsSignedCode(FVarType));
    return static_cast<int64_t>(FBits);
}

uint64_t Variant::StoredUnsigned() const {
    CheckKind(IsUnsignedCode(FVarType));
    return FBits;
}

float Variant::StoredSingle() const {
    CheckKind(FVarType == varSingle);
    return std::bit_cast<float>(static_cast<uint32_t>(FBits));
}

double Variant::StoredDouble() const {
    CheckKind(FVarType == varDouble || FVarType == varDate);
    return std::bit_cast<double>(FBits);
}

Currency Variant::StoredCurrency() const {
    CheckKind(FVarType == varCurrency);
    return Currency::FromScaled(static_cast<int64_t>(FBits));
}

bool Variant::StoredBoolean() const {
    CheckKind(FVarType == varBoolean);
    return FBits != 0;
}

const UnicodeString& Variant::StoredOleStr() const {
    CheckKind(FStorage == TStorage::OleStr);
    return FOleStr;
}

// Moves the text out first; ReleaseValue then destroys the moved-from string and leaves the
// Variant Empty.
UnicodeString Variant::TakeOleStr() {
    CheckKind(FStorage == TStorage::OleStr);
    UnicodeString text = std::move(FOleStr);
    ReleaseValue();
    return text;
}

const AnsiString& Variant::StoredAnsiString() const {
    CheckKind(FStorage == TStorage::Ansi);
    return FAnsi;
}

const TCustomVariantValue& Variant::StoredCustom() const {
    // Storage is tested first because FHeap is only valid, and Kind only readable, when the
    // storage is Heap.
    CheckKind(FStorage == TStorage::Heap && FHeap->Kind == THeapValue::TKind::Custom);
    return *FHeap->Custom;
}

Variant::THeapValue& Variant::ArrayValue() const {
    CheckKind(IsArray());
    return *FHeap;
}

int32_t Variant::ArrayLowBound() const {
    return ArrayValue().LowBound;
}

// Low 1 with 3 elements gives 3; an empty array with low 0 gives -1.
int32_t Variant::ArrayHighBound() const {
    return ArrayLowBound() + ArrayCount() - 1;
}

int32_t Variant::ArrayCount() const {
    const THeapValue& array = ArrayValue();
    // Byte arrays count their bytes, Variant arrays their elements.
    return static_cast<int32_t>(FVarType == (varArray | varByte) ? array.Bytes.size() : array.Elements.size());
}

// The offset is computed in 64 bits, since index minus low bound can overflow int32. With low 1
// and 3 elements, index 3 gives offset 2, and index 4 gives 3 and raises.
int32_t Variant::CheckedOffset(int32_t index) const {
    const int64_t offset = int64_t{index} - ArrayLowBound();
    if (offset < 0 || offset >= ArrayCount()) {
        throw EVariantBadIndexError(RtlMessages::VarArrayBounds);
    }
    return static_cast<int32_t>(offset);
}

Variant Variant::ArrayElement(int32_t index) const {
    const int32_t offset = CheckedOffset(index);
    if (FVarType == (varArray | varByte)) {
        // Going through uint8_t yields a varByte value of 0 to 255 whatever the signedness of
        // char.
        return Variant(static_cast<uint8_t>(FHeap->Bytes[offset]));
    }
    return FHeap->Elements[offset];
}

void Variant::SetArrayElement(int32_t index, const Variant& value) {
    const int32_t offset = CheckedOffset(index);
    if (FVarType == (varArray | varByte)) {
        // VarAsType makes a varByte Variant, so the StoredUnsigned check passes. Anything it
        // raises leaves the array unchanged, because the write comes after the conversion.
        FHeap->Bytes[offset] = static_cast<char>(VarAsType(value, varByte).StoredUnsigned());
    } else {
        // Assignment deep-copies value into the slot.
        FHeap->Elements[offset] = value;
    }
}

std::string_view Variant::ArrayBytes() const {
    CheckKind(FVarType == (varArray | varByte));
    return FHeap->Bytes;
}

// Smallint..Currency covers Integer, Single and Double but stops before Date, so dates and strings
// are not numeric.
bool VarIsNumeric(const Variant& value) {
    const TVarType varType = value.VarType();
    if ((varType >= varSmallint && varType <= varCurrency) || varType == varBoolean ||
        (varType >= varShortInt && varType <= varUInt64)) {
        return true;
    }
    const TCustomVariantType* custom = FindCustomVariantType(varType);
    return custom != nullptr && custom->IsNumeric();
}

// The array flag is masked off first, so varArray | varVariant finds "Variant" at index 0x000C and
// becomes "Array Variant". varString lies beyond the table and is named here. Other codes go to
// the custom registry, and a code with no name shows as "$" and its hex digits.
UnicodeString VarTypeAsText(TVarType varType) {
    const TVarType element = varType & varTypeMask;
    UnicodeString name;
    if (element < std::size(StandardTypeNames) && *StandardTypeNames[element] != u'\0') {
        name = StandardTypeNames[element];
    } else if (element == varString) {
        name = u"String";
    } else if (const TCustomVariantType* custom = FindCustomVariantType(element)) {
        name = custom->Name();
    } else {
        name = u"$" + IntToHex(element, 4);
    }
    return (varType & varArray) != 0 ? u"Array " + name : name;
}

} // namespace rtl
