#include "rtl/variants/Variant.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/BcdVariant.h"
#include "rtl/variants/VariantConversions.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace rtl {
namespace {

TEST(Variant, EmptyAndNullAreDistinct) {
    const Variant empty;
    const Variant null = Variant::Null();
    EXPECT_TRUE(VarIsEmpty(empty));
    EXPECT_FALSE(VarIsNull(empty));
    EXPECT_TRUE(VarIsNull(null));
    EXPECT_FALSE(VarIsEmpty(null));
    EXPECT_EQ(VarType(empty), varEmpty);
    EXPECT_EQ(VarType(null), varNull);
}

TEST(Variant, ConstructorsChooseTheTypeCode) {
    struct Case {
        Variant value;
        TVarType varType;
    };
    const Case cases[] = {
        {Variant(int8_t{-5}), varShortInt},
        {Variant(uint8_t{5}), varByte},
        {Variant(int16_t{-5}), varSmallint},
        {Variant(uint16_t{5}), varWord},
        {Variant(-5), varInteger},
        {Variant(5u), varLongWord},
        {Variant(int64_t{-5}), varInt64},
        {Variant(uint64_t{5}), varUInt64},
        {Variant(1.5f), varSingle},
        {Variant(1.5), varDouble},
        {Variant(Currency::FromScaled(15000)), varCurrency},
        {Variant::FromDateTime(45000.5), varDate},
        {Variant(u"text"), varOleStr},
        {Variant(UnicodeString(u"text")), varOleStr},
        {Variant(UnicodeStringView(u"text")), varOleStr},
        {Variant::FromAnsiString("text"), varString},
        {Variant(true), varBoolean},
        {VarFMTBcdCreate(StrToBcd(u"1.5", TFormatSettings::Invariant())), VarFMTBcd()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(UnicodeToUtf8(VarTypeAsText(c.varType)));
        EXPECT_EQ(VarType(c.value), c.varType);
        EXPECT_FALSE(VarIsArray(c.value));
    }
}

TEST(Variant, StoredValuesReadOnlyTheirOwnKind) {
    EXPECT_EQ(Variant(int16_t{-32768}).StoredSigned(), -32768);
    EXPECT_EQ(Variant(std::numeric_limits<uint64_t>::max()).StoredUnsigned(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Variant(0.1f).StoredSingle(), 0.1f);
    EXPECT_EQ(Variant::FromDateTime(-1.25).StoredDouble(), -1.25);
    EXPECT_EQ(Variant(Currency::FromScaled(-7)).StoredCurrency().Scaled(), -7);
    EXPECT_TRUE(Variant(true).StoredBoolean());
    EXPECT_EQ(Variant(u"中文").StoredOleStr(), u"中文");
    EXPECT_EQ(Variant::FromAnsiString("\xD6\xD0").StoredAnsiString(), "\xD6\xD0");
    EXPECT_THROW(Variant(5).StoredUnsigned(), EVariantInvalidArgError);
    EXPECT_THROW(Variant(5u).StoredSigned(), EVariantInvalidArgError);
    EXPECT_THROW(Variant(1.5).StoredSingle(), EVariantInvalidArgError);
    EXPECT_THROW(Variant::Null().StoredOleStr(), EVariantInvalidArgError);
    EXPECT_THROW(Variant(u"x").StoredCustom(), EVariantInvalidArgError);
}

TEST(Variant, CopiesAreDeepAndMovesLeaveEmpty) {
    Variant original = Variant::ArrayOf({Variant(1), Variant(u"two")});
    Variant copy = original;
    copy.SetArrayElement(0, Variant(u"changed"));
    EXPECT_EQ(VarType(original.ArrayElement(0)), varInteger);
    EXPECT_EQ(copy.ArrayElement(0).StoredOleStr(), u"changed");

    Variant moved = std::move(copy);
    EXPECT_TRUE(VarIsEmpty(copy)); // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
    EXPECT_EQ(moved.ArrayCount(), 2);
    const Variant& same = moved;
    moved = same; // self-assignment keeps the value
    EXPECT_EQ(moved.ArrayElement(1).StoredOleStr(), u"two");
    moved = Variant(3.5);
    EXPECT_EQ(moved.StoredDouble(), 3.5);
}

// The text of a value, an array's element by element.
UnicodeString HeapKindText(const Variant& value) {
    if (!value.IsArray()) {
        return VarToStr(value);
    }
    UnicodeString text = u"[";
    for (int32_t index = value.ArrayLowBound(); index <= value.ArrayHighBound(); ++index) {
        text += HeapKindText(value.ArrayElement(index)) + u";";
    }
    return text + u"]";
}

TEST(Variant, EachKindOfHeapValueCopiesWholeAndOutlivesItsOriginal) {
    const AnsiString ansi = "\xD6\xD0\xCE\xC4 a text past the short-string room";
    const Variant kinds[] = {Variant(u"a wide text past the short-string room"), Variant::FromAnsiString(ansi),
                             Variant::ArrayOf({Variant(1), Variant::ArrayOf({Variant(u"nested")})}),
                             Variant::ByteArrayOf(std::string_view("\x00\x01\xFF", 3)),
                             VarFMTBcdCreate(StrToBcd(u"-12.5", TFormatSettings::Invariant()))};
    EXPECT_EQ(ansi, "\xD6\xD0\xCE\xC4 a text past the short-string room"); // copied in, not taken over
    for (const Variant& kind : kinds) {
        SCOPED_TRACE(UnicodeToUtf8(VarTypeAsText(VarType(kind))));
        auto original = std::make_unique<Variant>(kind);
        const Variant copy = *original;
        original.reset();
        EXPECT_EQ(VarType(copy), VarType(kind));
        EXPECT_EQ(HeapKindText(copy), HeapKindText(kind));
    }
    EXPECT_EQ(kinds[2].ArrayElement(1).ArrayElement(0).StoredOleStr(), u"nested");
    EXPECT_EQ(kinds[3].ArrayBytes(), std::string_view("\x00\x01\xFF", 3));
    // Only a custom value answers as one.
    EXPECT_NO_THROW(kinds[4].StoredCustom());
    for (const Variant& kind : {kinds[0], kinds[1], kinds[2], kinds[3]}) {
        EXPECT_THROW(kind.StoredCustom(), EVariantInvalidArgError);
    }
}

// Texts live in the Variant itself, arrays and custom values on the heap: every kind must replace every other.
TEST(Variant, EveryKindReplacesEveryOtherByCopyAndByMove) {
    const Variant kinds[] = {Variant(7),
                             Variant::FromAnsiString("\xD6\xD0"),
                             Variant::FromAnsiString(std::string(40, 'a')),
                             Variant(u"a wide text past the short-string room"),
                             Variant::ArrayOf({Variant(u"nested")}),
                             VarFMTBcdCreate(StrToBcd(u"-12.5", TFormatSettings::Invariant()))};
    for (const Variant& target : kinds) {
        for (const Variant& source : kinds) {
            SCOPED_TRACE(UnicodeToUtf8(VarTypeAsText(VarType(target)) + u" <- " + VarTypeAsText(VarType(source))));
            Variant copied = target;
            copied = source;
            EXPECT_EQ(VarType(copied), VarType(source));
            EXPECT_EQ(HeapKindText(copied), HeapKindText(source));

            Variant moved = target;
            Variant taken = source;
            moved = std::move(taken);
            EXPECT_TRUE(
                VarIsEmpty(taken)); // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
            EXPECT_EQ(HeapKindText(moved), HeapKindText(source));
            const Variant constructed(std::move(moved));
            EXPECT_TRUE(VarIsEmpty(moved)); // NOLINT(bugprone-use-after-move)
            EXPECT_EQ(HeapKindText(constructed), HeapKindText(source));
        }
    }
    AnsiString text = std::string(40, 'b');
    EXPECT_EQ(Variant::FromAnsiString(std::move(text)).StoredAnsiString(), std::string(40, 'b'));
}

TEST(Variant, ArraysOfVariantsAndOfBytes) {
    Variant array = Variant::CreateArray(-1, 1, varVariant);
    EXPECT_EQ(VarType(array), varArray | varVariant);
    EXPECT_TRUE(VarIsArray(array));
    EXPECT_EQ(array.ArrayLowBound(), -1);
    EXPECT_EQ(array.ArrayHighBound(), 1);
    EXPECT_TRUE(VarIsEmpty(array.ArrayElement(-1)));
    array.SetArrayElement(1, Variant::ArrayOf({Variant::Null()}));
    EXPECT_TRUE(VarIsNull(array.ArrayElement(1).ArrayElement(0)));
    EXPECT_THROW(array.ArrayElement(2), EVariantBadIndexError);
    EXPECT_THROW(array.SetArrayElement(-2, Variant(1)), EVariantBadIndexError);

    Variant bytes = Variant::ByteArrayOf(std::string_view("\x00\xFF", 2));
    EXPECT_EQ(VarType(bytes), varArray | varByte);
    EXPECT_EQ(bytes.ArrayElement(1).StoredUnsigned(), 255u);
    bytes.SetArrayElement(0, Variant(u"65"));
    EXPECT_EQ(bytes.ArrayBytes(), std::string_view("A\xFF", 2));
    EXPECT_THROW(bytes.SetArrayElement(0, Variant(256)), EVariantOverflowError);
    EXPECT_THROW(array.ArrayBytes(), EVariantInvalidArgError);

    const Variant empty = Variant::ArrayOf({});
    EXPECT_EQ(empty.ArrayCount(), 0);
    EXPECT_EQ(empty.ArrayHighBound(), -1);
    EXPECT_THROW(Variant::CreateArray(0, -2, varVariant), EVariantInvalidArgError);
    EXPECT_THROW(Variant::CreateArray(0, 1, varInteger), EVariantBadVarTypeError);
    EXPECT_THROW(Variant(1).ArrayCount(), EVariantInvalidArgError);
}

TEST(Variant, TypeTestsAndNames) {
    EXPECT_TRUE(VarIsStr(Variant(u"")));
    EXPECT_TRUE(VarIsStr(Variant::FromAnsiString("")));
    EXPECT_FALSE(VarIsStr(Variant(1)));
    const Variant numeric[] = {Variant(int8_t{1}),   Variant(1),
                               Variant(1.0f),        Variant(1.0),
                               Variant(Currency()),  Variant(true),
                               Variant(uint64_t{1}), VarFMTBcdCreate(StrToBcd(u"1", TFormatSettings::Invariant()))};
    for (const Variant& value : numeric) {
        EXPECT_TRUE(VarIsNumeric(value)) << UnicodeToUtf8(VarTypeAsText(VarType(value)));
    }
    const Variant other[] = {Variant(), Variant::Null(), Variant::FromDateTime(1), Variant(u"1"),
                             Variant::ArrayOf({Variant(1)})};
    for (const Variant& value : other) {
        EXPECT_FALSE(VarIsNumeric(value)) << UnicodeToUtf8(VarTypeAsText(VarType(value)));
    }
    EXPECT_EQ(VarTypeAsText(varOleStr), u"OleStr");
    EXPECT_EQ(VarTypeAsText(varString), u"String");
    EXPECT_EQ(VarTypeAsText(varArray | varVariant), u"Array Variant");
    EXPECT_EQ(VarTypeAsText(VarFMTBcd()), u"FMTBcd");
    EXPECT_EQ(VarTypeAsText(0x0E), u"$000E");
}

} // namespace
} // namespace rtl
