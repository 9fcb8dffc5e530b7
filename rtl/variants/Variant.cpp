#include "rtl/variants/Variant.h"

#include "rtl/numbers/NumberConversions.h"
#include "rtl/variants/CustomVariantType.h"
#include "rtl/variants/VariantConversions.h"

#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

namespace rtl {

namespace {

bool IsSignedCode(TVarType varType) {
    return varType == varSmallint || varType == varInteger || varType == varShortInt || varType == varInt64;
}

bool IsUnsignedCode(TVarType varType) {
    return varType == varByte || varType == varWord || varType == varLongWord || varType == varUInt64;
}

// The names the platform gives its type codes; empty where a code has none.
constexpr const char16_t* StandardTypeNames[] = {
    u"Empty",    u"Null", u"Smallint", u"Integer",  u"Single",  u"Double", u"Currency", u"Date",
    u"OleStr",   u"",     u"",         u"Boolean",  u"Variant", u"",       u"",         u"",
    u"ShortInt", u"Byte", u"Word",     u"LongWord", u"Int64",   u"UInt64"};

// Blocks of freed heap values kept for the next ones on the same thread: a load passes every text of a table through
// a Variant made and dropped at once, and the heap's own path costs more than the rest of making it. Under
// AddressSanitizer every block goes back to the heap at once, so a value read after it was freed is still reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t SpareVariantBlockCount = 0;
#else
constexpr size_t SpareVariantBlockCount = 16;
#endif

class TSpareVariantBlocks {
public:
    ~TSpareVariantBlocks() {
        Closed = true;
        while (FCount > 0) {
            ::operator delete(FBlocks[--FCount]);
        }
    }

    // Blocks of one size only: the heap value's.
    void* Take(size_t size) { return FCount == 0 ? ::operator new(size) : FBlocks[--FCount]; }

    void Give(void* block) noexcept {
        if (FCount == FBlocks.size()) {
            ::operator delete(block);
            return;
        }
        FBlocks[FCount++] = block;
    }

    // Set once the thread's spare blocks are gone: a Variant dropped after that frees its block itself.
    static thread_local bool Closed;

private:
    std::array<void*, SpareVariantBlockCount> FBlocks{};
    size_t FCount = 0;
};

thread_local bool TSpareVariantBlocks::Closed = false;

TSpareVariantBlocks& SpareVariantBlocks() {
    thread_local TSpareVariantBlocks spare;
    return spare;
}

} // namespace

// What does not fit in the scalar: a string, an array's elements or bytes, or a custom value. Only that one is built
// and dropped: a load passes every text of a table through a Variant made and dropped at once, and building and
// dropping the other four cost as much as the text itself.
struct Variant::THeapValue {
    enum class TKind : uint8_t { OleStr, Ansi, Elements, Bytes, Custom };

    explicit THeapValue(UnicodeString&& oleStr) noexcept : Kind(TKind::OleStr), OleStr(std::move(oleStr)) {}
    explicit THeapValue(const AnsiString& ansi) : Kind(TKind::Ansi), Ansi(ansi) {}
    explicit THeapValue(AnsiString&& ansi) noexcept : Kind(TKind::Ansi), Ansi(std::move(ansi)) {}
    THeapValue(int32_t lowBound, std::vector<Variant>&& elements) noexcept
        : Kind(TKind::Elements), LowBound(lowBound), Elements(std::move(elements)) {}
    THeapValue(int32_t lowBound, std::string&& bytes) noexcept
        : Kind(TKind::Bytes), LowBound(lowBound), Bytes(std::move(bytes)) {}
    explicit THeapValue(std::unique_ptr<TCustomVariantValue>&& custom) noexcept
        : Kind(TKind::Custom), Custom(std::move(custom)) {}
    THeapValue(const THeapValue& other) : Kind(other.Kind), LowBound(other.LowBound) {
        switch (Kind) {
        case TKind::OleStr:
            std::construct_at(&OleStr, other.OleStr);
            break;
        case TKind::Ansi:
            std::construct_at(&Ansi, other.Ansi);
            break;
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
    THeapValue& operator=(const THeapValue&) = delete;
    ~THeapValue() {
        switch (Kind) {
        case TKind::OleStr:
            std::destroy_at(&OleStr);
            break;
        case TKind::Ansi:
            std::destroy_at(&Ansi);
            break;
        case TKind::Elements:
            DestroyElements();
            break;
        case TKind::Bytes:
            std::destroy_at(&Bytes);
            break;
        case TKind::Custom:
            std::destroy_at(&Custom);
            break;
        }
    }
    // Not inlined into the destructor: the elements' own destructors would make dropping every Variant save and
    // restore registers that only an array needs.
    [[gnu::noinline]] void DestroyElements() { std::destroy_at(&Elements); }

    static void* operator new(size_t size) {
        return TSpareVariantBlocks::Closed ? ::operator new(size) : SpareVariantBlocks().Take(size);
    }
    static void operator delete(void* block) noexcept {
        if (TSpareVariantBlocks::Closed) {
            ::operator delete(block);
        } else {
            SpareVariantBlocks().Give(block);
        }
    }

    const TKind Kind;
    int32_t LowBound = 0; // an array's
    union {
        UnicodeString OleStr;
        AnsiString Ansi;
        std::vector<Variant> Elements;
        std::string Bytes;
        std::unique_ptr<TCustomVariantValue> Custom;
    };
};

Variant::Variant() noexcept = default;

Variant::Variant(const Variant& other)
    : FVarType(other.FVarType), FBits(other.FBits),
      FHeap(other.FHeap ? std::make_unique<THeapValue>(*other.FHeap) : nullptr) {}

Variant::Variant(Variant&& other) noexcept
    : FVarType(std::exchange(other.FVarType, varEmpty)), FBits(std::exchange(other.FBits, 0)),
      FHeap(std::move(other.FHeap)) {}

Variant& Variant::operator=(const Variant& other) {
    if (this != &other) {
        *this = Variant(other);
    }
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    FVarType = std::exchange(other.FVarType, varEmpty);
    FBits = std::exchange(other.FBits, 0);
    FHeap = std::move(other.FHeap);
    return *this;
}

Variant::~Variant() = default;

Variant::Variant(TVarType varType, uint64_t bits) : FVarType(varType), FBits(bits) {}

Variant::Variant(TVarType varType, std::unique_ptr<THeapValue> heap) noexcept
    : FVarType(varType), FHeap(std::move(heap)) {}

Variant Variant::Null() {
    Variant result;
    result.FVarType = varNull;
    return result;
}

Variant::Variant(float value) : FVarType(varSingle), FBits(std::bit_cast<uint32_t>(value)) {}

Variant::Variant(double value) : FVarType(varDouble), FBits(std::bit_cast<uint64_t>(value)) {}

Variant::Variant(Currency value) : FVarType(varCurrency), FBits(static_cast<uint64_t>(value.Scaled())) {}

Variant::Variant(UnicodeString value) : Variant(varOleStr, std::make_unique<THeapValue>(std::move(value))) {}

Variant::Variant(UnicodeStringView value) : Variant(UnicodeString(value)) {}

Variant::Variant(const char16_t* value) : Variant(UnicodeString(value ? value : u"")) {}

Variant Variant::FromDateTime(TDateTime value) {
    Variant result(value);
    result.FVarType = varDate;
    return result;
}

Variant Variant::FromAnsiString(const AnsiString& value) {
    return Variant(varString, std::make_unique<THeapValue>(value));
}

Variant Variant::FromAnsiString(AnsiString&& value) {
    return Variant(varString, std::make_unique<THeapValue>(std::move(value)));
}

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
    CheckKind(FVarType == varOleStr);
    return FHeap->OleStr;
}

const AnsiString& Variant::StoredAnsiString() const {
    CheckKind(FVarType == varString);
    return FHeap->Ansi;
}

const TCustomVariantValue& Variant::StoredCustom() const {
    CheckKind(FHeap != nullptr && FHeap->Kind == THeapValue::TKind::Custom);
    return *FHeap->Custom;
}

Variant::THeapValue& Variant::ArrayValue() const {
    CheckKind(IsArray());
    return *FHeap;
}

int32_t Variant::ArrayLowBound() const {
    return ArrayValue().LowBound;
}

int32_t Variant::ArrayHighBound() const {
    return ArrayLowBound() + ArrayCount() - 1;
}

int32_t Variant::ArrayCount() const {
    const THeapValue& array = ArrayValue();
    return static_cast<int32_t>(FVarType == (varArray | varByte) ? array.Bytes.size() : array.Elements.size());
}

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
        return Variant(static_cast<uint8_t>(FHeap->Bytes[offset]));
    }
    return FHeap->Elements[offset];
}

void Variant::SetArrayElement(int32_t index, const Variant& value) {
    const int32_t offset = CheckedOffset(index);
    if (FVarType == (varArray | varByte)) {
        FHeap->Bytes[offset] = static_cast<char>(VarAsType(value, varByte).StoredUnsigned());
    } else {
        FHeap->Elements[offset] = value;
    }
}

std::string_view Variant::ArrayBytes() const {
    CheckKind(FVarType == (varArray | varByte));
    return FHeap->Bytes;
}

bool VarIsNumeric(const Variant& value) {
    const TVarType varType = value.VarType();
    if ((varType >= varSmallint && varType <= varCurrency) || varType == varBoolean ||
        (varType >= varShortInt && varType <= varUInt64)) {
        return true;
    }
    const TCustomVariantType* custom = FindCustomVariantType(varType);
    return custom != nullptr && custom->IsNumeric();
}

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
