/*
 * Checks how each value type stores a Variant in a fixed buffer plus a shared TuiValueSlots for
 * heap values, and how it reads, compares, streams, coerces, shows and releases that value.
 * TValueCell pairs the slots with a buffer and sends Set, Get and Release to the type.
 * ThroughStream writes a value, rewinds and reads it back into a fresh cell. Most tests release
 * every value and then expect the slots to be empty. The last tests check that TuiSlotList keeps
 * values in place, gives freed handles out again and stays unchanged when copying a value fails.
 */
#include "rtl/core/Exceptions.h"
#include "rtl/numbers/Bcd.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/BcdVariant.h"
#include "rtl/variants/CustomVariantType.h"
#include "rtl/variants/SqlTimeStampVariant.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/data/DataTestSupport.h"
#include "ui/core/encoding/uxStream.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/data/values/uiValueTypeClassList.h"
#include "ui/data/values/uiVariants.h"

#include <array>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ui {
namespace {

using rtl::Variant;

// One value's buffer and the heap values it may hold.
struct TValueCell {
    // Holds the heap values the buffer refers to, so a cell only works with the slots it was set
    // with; the buffer's 34 bytes match the largest ValueSize checked below, the FMTBcd type's.
    TuiValueSlots Slots;
    std::array<uint8_t, 34> Buffer{};

    // The type lays out the buffer, so a cell must be read and released with the type it was set
    // with.
    void Set(const TuiValueType& type, const Variant& value) { type.VariantToBuffer(Slots, Buffer.data(), value); }
    Variant Get(const TuiValueType& type) const { return type.BufferToVariant(Slots, Buffer.data()); }
    void Release(const TuiValueType& type) { type.ReleaseValueBuffer(Slots, Buffer.data()); }
};

// Writes a value of type through its stream form and reads it into a fresh cell.
Variant ThroughStream(const TuiValueType& type, const Variant& value, bool wideBlock = false) {
    // The written cell is a separate cell from the read one, so the read value can only come from
    // the stream bytes.
    TValueCell written;
    written.Set(type, value);
    rtl::TStringStream stream;
    // wideBlock picks the block's text form; a String value read from a wide block comes back as
    // ANSI, as WideTextsStreamUnitForUnit shows.
    TuxStream output(stream, wideBlock);
    type.WriteValueToStream(written.Slots, written.Buffer.data(), output);
    // Rewinds so the reader starts on the first byte that was written.
    stream.SetPosition(0);
    TuxStream input(stream, wideBlock);
    TValueCell read;
    type.ReadValueFromStream(read.Slots, read.Buffer.data(), input);
    // The reader must consume exactly the bytes the writer produced, neither stopping short nor
    // reading past them.
    EXPECT_EQ(stream.Position(), stream.Size());
    // The result is taken before the releases below, which drop the cells' heap values.
    const Variant result = read.Get(type);
    written.Release(type);
    read.Release(type);
    return result;
}

// The list gives the types in registration order, and its caption lookup is exact: a different
// case or an empty caption finds nothing. The same type registered twice counts once.
TEST(uiValueTypes, RegistryFindsTypesByExactCaption) {
    const TuiValueTypeClassList& list = GetValueTypeClassList();
    const char16_t* captions[] = {u"String",  u"WideString",   u"Smallint", u"Integer",  u"Word",
                                  u"Boolean", u"Float",        u"Currency", u"DateTime", u"LargeInt",
                                  u"FMTBcd",  u"SQLTimeStamp", u"Variant",  u"Object"};
    // ASSERT rather than EXPECT, so the loop cannot index past the fourteen captions.
    ASSERT_EQ(list.Count(), 14);
    for (int32_t i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(test_support::Utf8(list.Items(i)->GetCaption()), test_support::Utf8(captions[i]));
    }
    EXPECT_EQ(list.FindByCaption(u"Currency"), &TuiCurrencyValueType::Instance());
    EXPECT_EQ(list.FindByCaption(u"currency"), nullptr);
    EXPECT_EQ(list.FindByCaption(u""), nullptr);
    // Only DateTime and SQLTimeStamp count as date types; Float, also a double, does not.
    EXPECT_TRUE(IsDateValueType(&TuiDateTimeValueType::Instance()));
    EXPECT_TRUE(IsDateValueType(&TuiSQLTimeStampValueType::Instance()));
    EXPECT_FALSE(IsDateValueType(&TuiFloatValueType::Instance()));

    TuiValueTypeClassList own;
    own.Register(&TuiIntegerValueType::Instance());
    own.Register(&TuiIntegerValueType::Instance());
    EXPECT_EQ(own.Count(), 1);
    own.Unregister(&TuiIntegerValueType::Instance());
    EXPECT_EQ(own.FindByCaption(u"Integer"), nullptr);
}

// Each case stores one Variant, reads it back and checks the Variant kind, the value and the
// buffer size. For example, Integer turns 7.5 into 8, String turns 12 into the ANSI text "12", and
// Currency keeps the largest scaled int64.
TEST(uiValueTypes, EachTypeKeepsItsValuesInItsOwnKind) {
    const rtl::TBcd bcd = rtl::StrToBcd(u"-123.4500", rtl::TFormatSettings::Invariant());
    struct Case {
        const TuiValueType& type;
        Variant stored;
        rtl::TVarType readType;
        Variant expected;
        int32_t size;
    };
    const Case cases[] = {
        {TuiStringValueType::Instance(), Variant(12), rtl::varString, Variant::FromAnsiString("12"), 4},
        {TuiWideStringValueType::Instance(), Variant(u"€中𝄞"), rtl::varOleStr, Variant(u"€中𝄞"), 4},
        {TuiSmallintValueType::Instance(), Variant(u"-300"), rtl::varSmallint, Variant(int16_t{-300}), 2},
        {TuiIntegerValueType::Instance(), Variant(7.5), rtl::varInteger, Variant(8), 4},
        {TuiWordValueType::Instance(), Variant(65535), rtl::varWord, Variant(uint16_t{65535}), 2},
        {TuiBooleanValueType::Instance(), Variant(u"True"), rtl::varBoolean, Variant(true), 1},
        {TuiFloatValueType::Instance(), Variant(0.1), rtl::varDouble, Variant(0.1), 8},
        {TuiCurrencyValueType::Instance(), Variant(u"922337203685477.5807"), rtl::varCurrency,
         Variant(rtl::Currency::FromScaled(std::numeric_limits<int64_t>::max())), 8},
        {TuiDateTimeValueType::Instance(), Variant(45000.5), rtl::varDate, Variant::FromDateTime(45000.5), 8},
        {TuiLargeIntValueType::Instance(), Variant(int64_t{-1} << 40), rtl::varInt64, Variant(int64_t{-1} << 40), 8},
        {TuiFMTBcdValueType::Instance(), rtl::VarFMTBcdCreate(bcd), rtl::VarFMTBcd(), rtl::VarFMTBcdCreate(bcd), 34},
        {TuiSQLTimeStampValueType::Instance(), Variant::FromDateTime(1.5), rtl::varDate, Variant::FromDateTime(1.5),
         16},
        {TuiVariantValueType::Instance(), Variant::ArrayOf({Variant(1)}), rtl::varArray | rtl::varVariant,
         Variant::ArrayOf({Variant(1)}), 4},
        {TuiObjectValueType::Instance(), Variant(3), rtl::varInteger, Variant(3), 4},
    };
    // Each case gets a fresh cell, so no leftover value from an earlier type affects it.
    for (const Case& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.type.GetCaption()));
        EXPECT_EQ(c.type.ValueSize(), c.size);
        TValueCell cell;
        cell.Set(c.type, c.stored);
        const Variant read = cell.Get(c.type);
        EXPECT_EQ(read.VarType(), c.readType);
        EXPECT_EQ(CompareVariants(read, c.expected), 0) << test_support::Utf8(rtl::VarToStr(read));
        // The Object type is skipped, because its stream form carries no object (see
        // ObjectValuesOwnTheirObject).
        if (&c.type != &TuiObjectValueType::Instance()) {
            EXPECT_EQ(CompareVariants(ThroughStream(c.type, c.expected), c.expected), 0);
        }
        cell.Release(c.type);
        // Releasing must free any heap value the type added, or the slots would grow with every
        // stored value.
        EXPECT_EQ(cell.Slots.Count(), 0);
    }
}

// CompareBuffers orders values by their type's rules. String puts "a" after "B" by byte value,
// WideString compares UTF-16 units, Float puts NaN before -1e300, and FMTBcd finds the text "1.50"
// equal to 1.5.
TEST(uiValueTypes, StoredValuesCompareByTheirType) {
    struct Case {
        const TuiValueType& type;
        Variant a, b;
        int expectedSign;
    };
    const Case cases[] = {
        {TuiIntegerValueType::Instance(), Variant(2000000000), Variant(-2000000000), 1},
        {TuiStringValueType::Instance(), Variant(u"a"), Variant(u"B"), 1},
        {TuiWideStringValueType::Instance(), Variant(u"a"), Variant(u"B"), 1},
        {TuiWideStringValueType::Instance(), Variant(u"中"), Variant(u"啊"), -1}, // by UTF-16 unit
        {TuiSmallintValueType::Instance(), Variant(-32768), Variant(32767), -1},
        {TuiWordValueType::Instance(), Variant(65535), Variant(0), 1},
        {TuiBooleanValueType::Instance(), Variant(false), Variant(true), -1},
        {TuiFloatValueType::Instance(), Variant(std::nan("")), Variant(-1e300), -1},
        {TuiCurrencyValueType::Instance(), Variant(rtl::Currency::FromScaled(-1)), Variant(0), -1},
        {TuiLargeIntValueType::Instance(), Variant(int64_t{1} << 40), Variant(int64_t{-1}), 1},
        {TuiDateTimeValueType::Instance(), Variant::FromDateTime(2), Variant::FromDateTime(1.5), 1},
        {TuiSQLTimeStampValueType::Instance(), Variant::FromDateTime(1.25), Variant::FromDateTime(1.5), -1},
        {TuiFMTBcdValueType::Instance(), Variant(u"1.50"), Variant(1.5), 0},
        {TuiVariantValueType::Instance(), Variant(u"x"), Variant(5), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.type.GetCaption()));
        TuiValueSlots slots;
        // Both buffers share one slots list, so the Count check at the end proves that both heap
        // values were freed.
        std::array<uint8_t, 34> a{};
        std::array<uint8_t, 34> b{};
        c.type.VariantToBuffer(slots, a.data(), c.a);
        c.type.VariantToBuffer(slots, b.data(), c.b);
        const int order = c.type.CompareBuffers(slots, a.data(), b.data());
        // Turns any order into its sign: 42 becomes 1, -7 becomes -1, 0 stays 0.
        EXPECT_EQ((order > 0) - (order < 0), c.expectedSign);
        c.type.ReleaseValueBuffer(slots, a.data());
        c.type.ReleaseValueBuffer(slots, b.data());
        EXPECT_EQ(slots.Count(), 0);
    }
}

// A heap value that is absent (nullptr) sorts before any stored one, even an empty text or an
// empty Variant, and two absent values are equal.
TEST(uiValueTypes, AbsentHeapValuesSortFirst) {
    TValueCell present;
    present.Set(TuiStringValueType::Instance(), Variant(u""));
    const TuiStringValueType& string = TuiStringValueType::Instance();
    EXPECT_EQ(string.CompareStoredValues(nullptr, string.ResolveValueBuffer(present.Slots, present.Buffer.data())), -1);
    EXPECT_EQ(string.CompareStoredValues(nullptr, nullptr), 0);
    // Unlike a WideString, an empty String keeps a stored value, which is why the comparison above
    // returns -1.
    EXPECT_EQ(CompareVariants(present.Get(string), Variant::FromAnsiString("")), 0); // an empty text is stored

    const TuiVariantValueType& variant = TuiVariantValueType::Instance();
    TValueCell empty;
    empty.Set(variant, Variant());
    // An empty Variant is still stored, so it resolves to a present value and sorts after an
    // absent one.
    EXPECT_EQ(variant.CompareStoredValues(nullptr, variant.ResolveValueBuffer(empty.Slots, empty.Buffer.data())), -1);
    EXPECT_TRUE(empty.Get(variant).IsEmpty());
    empty.Release(variant);
    present.Release(string);
}

// Storing an empty wide text frees the text the cell held: the slot count drops from 1 to 0. The
// empty value reads back as Null, compares equal to an absent value and also streams back as Null.
TEST(uiValueTypes, EmptyWideTextKeepsNoBlock) {
    const TuiWideStringValueType& type = TuiWideStringValueType::Instance();
    TValueCell cell;
    cell.Set(type, Variant(u"abc"));
    EXPECT_EQ(cell.Slots.WideTexts().Count(), 1);
    cell.Set(type, Variant(u""));
    EXPECT_EQ(cell.Slots.WideTexts().Count(), 0);
    EXPECT_TRUE(cell.Get(type).IsNull());
    EXPECT_EQ(type.CompareStoredValues(nullptr, type.ResolveValueBuffer(cell.Slots, cell.Buffer.data())), 0);
    EXPECT_TRUE(ThroughStream(type, Variant(u"")).IsNull());
}

// A WideString streams UTF-16 unit for unit, so the euro sign, the clef and the Hangul syllable
// come back unchanged.
TEST(uiValueTypes, WideTextsStreamUnitForUnit) {
    // Characters outside code page 936 survive the wide form.
    const Variant text(u"€中𝄞\u00E9\uAC00");
    EXPECT_EQ(rtl::VarToStr(ThroughStream(TuiWideStringValueType::Instance(), text)), text.StoredOleStr());
    // A String value in a UTF-16 block: the wide form, turned into ANSI.
    EXPECT_EQ(ThroughStream(TuiStringValueType::Instance(), Variant(u"abc"), true).StoredAnsiString(), "abc");
}

// The stream form of a Float must keep every bit, for ordinary, largest and subnormal values
// alike, so the check is exact equality and no tolerance applies.
TEST(uiValueTypes, FloatsAreExactThroughTenBytes) {
    for (const double value : {0.1, 1e308, std::numeric_limits<double>::denorm_min(), -2.5e-310}) {
        SCOPED_TRACE(value);
        const Variant read = ThroughStream(TuiFloatValueType::Instance(), Variant(value));
        EXPECT_EQ(read.StoredDouble(), value);
    }
}

// CoerceVariant converts in place and returns true, or returns false and leaves the value as it
// was. Null passes unchanged with true, 40000 does not fit a Smallint, and the Variant type
// accepts anything.
TEST(uiValueTypes, CoerceVariantConvertsOrLeavesAlone) {
    struct Case {
        const TuiValueType& type;
        Variant value;
        bool expected;
        Variant expectedValue;
    };
    const Case cases[] = {
        {TuiIntegerValueType::Instance(), Variant(u"12"), true, Variant(12)},
        {TuiIntegerValueType::Instance(), Variant(u"x"), false, Variant(u"x")},
        {TuiIntegerValueType::Instance(), Variant::Null(), true, Variant::Null()},
        {TuiSmallintValueType::Instance(), Variant(40000), false, Variant(40000)},
        {TuiVariantValueType::Instance(), Variant(u"x"), true, Variant(u"x")},
        {TuiBooleanValueType::Instance(), Variant(u"false"), true, Variant(false)},
        {TuiDateTimeValueType::Instance(), Variant(2.5), true, Variant::FromDateTime(2.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.type.GetCaption()) + " " + test_support::Utf8(rtl::VarToStr(c.value)));
        Variant value = c.value;
        EXPECT_EQ(c.type.CoerceVariant(value), c.expected);
        // The VarType check makes sure the kind really changed: "12" must become an integer, not
        // just compare equal to 12.
        EXPECT_EQ(value.VarType(), c.expectedValue.VarType());
        EXPECT_EQ(CompareVariants(value, c.expectedValue), 0);
    }
}

// A conversion that fails throws EVariantError and leaves the old value in the buffer. Examples
// are a text for an Integer, 70000 for a Smallint, -1 for a Word, 1e30 for Currency, and an array
// for either text type.
TEST(uiValueTypes, FailedConversionsLeaveTheBufferAlone) {
    struct Case {
        const TuiValueType& type;
        Variant good, bad;
    };
    const Case cases[] = {
        {TuiIntegerValueType::Instance(), Variant(5), Variant(u"abc")},
        {TuiSmallintValueType::Instance(), Variant(5), Variant(70000)},
        {TuiWordValueType::Instance(), Variant(5), Variant(-1)},
        {TuiCurrencyValueType::Instance(), Variant(5), Variant(1e30)},
        {TuiStringValueType::Instance(), Variant(u"kept"), Variant::ArrayOf({})},
        {TuiWideStringValueType::Instance(), Variant(u"kept"), Variant::ArrayOf({})},
        {TuiSQLTimeStampValueType::Instance(), Variant::FromDateTime(2), Variant(1e9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test_support::Utf8(c.type.GetCaption()));
        TValueCell cell;
        cell.Set(c.type, c.good);
        // The value read before the failed Set is the reference the buffer must still match
        // afterwards.
        const Variant before = cell.Get(c.type);
        EXPECT_THROW(cell.Set(c.type, c.bad), rtl::EVariantError);
        EXPECT_EQ(CompareVariants(cell.Get(c.type), before), 0);
        cell.Release(c.type);
    }
}

// DefaultDisplayText shows a Boolean as True or False and an array as empty text, and shows either
// text type from an ANSI or a wide Variant.
TEST(uiValueTypes, DisplayTexts) {
    struct Case {
        const TuiValueType& type;
        Variant value;
        std::string expected;
    };
    const Case cases[] = {
        {TuiBooleanValueType::Instance(), Variant(true), "True"},
        {TuiBooleanValueType::Instance(), Variant(false), "False"},
        {TuiIntegerValueType::Instance(), Variant(-5), "-5"},
        {TuiFMTBcdValueType::Instance(), Variant(u"1234567890123456789.25"), "1234567890123456789.25"},
        {TuiVariantValueType::Instance(), Variant::ArrayOf({}), ""}, // an array has no text
        // Texts show themselves, ANSI and wide alike, stored from either kind of Variant.
        {TuiStringValueType::Instance(), Variant::FromAnsiString("Zhang 3"), "Zhang 3"},
        {TuiStringValueType::Instance(), Variant(u"Li 4"), "Li 4"},
        {TuiStringValueType::Instance(), Variant(u""), ""},
        {TuiWideStringValueType::Instance(), Variant(u"Wang 5"), "Wang 5"},
        {TuiWideStringValueType::Instance(), Variant::FromAnsiString("Zhao 6"), "Zhao 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TValueCell cell;
        cell.Set(c.type, c.value);
        EXPECT_EQ(c.type.DefaultDisplayText(cell.Slots, cell.Buffer.data()), c.expected);
        cell.Release(c.type);
    }
    // The expected date text comes from the library's own conversion of the same date, not from a
    // literal.
    TValueCell date;
    date.Set(TuiDateTimeValueType::Instance(), Variant::FromDateTime(1.5));
    EXPECT_EQ(TuiDateTimeValueType::Instance().DefaultDisplayText(date.Slots, date.Buffer.data()),
              rtl::VarToAnsiStr(Variant::FromDateTime(1.5)));
}

// An object value holds a handle to an object in the slots. The Variant shows that handle as an
// integer. Releasing the value frees the object once and drops its handle.
TEST(uiValueTypes, ObjectValuesOwnTheirObject) {
    int frees = 0;
    const TuiObjectValueType& type = TuiObjectValueType::Instance();
    TValueCell cell;
    const uint32_t handle = cell.Slots.Objects().Add(std::make_unique<test::TFreeCountingObject>(frees));
    cell.Set(type, Variant(static_cast<int32_t>(handle)));
    EXPECT_EQ(rtl::VarToInteger(cell.Get(type)), static_cast<int32_t>(handle));
    rtl::TStringStream stream;
    TuxStream output(stream, false);
    type.WriteValueToStream(cell.Slots, cell.Buffer.data(), output);
    // Only the handle lives in the buffer, and the stream form writes nothing for it.
    EXPECT_EQ(stream.Size(), 0); // streams carry no object
    cell.Release(type);
    EXPECT_EQ(frees, 1);
    EXPECT_EQ(cell.Slots.Objects().Find(handle), nullptr);
}

// Values keep their addresses while the list grows, a removed handle is the next one given out,
// and removing a handle twice or removing an unknown handle changes nothing.
TEST(uiValueTypes, SlotListKeepsValuesInPlaceAndGivesFreedHandlesAgain) {
    TuiSlotList<rtl::AnsiString> texts;
    const uint32_t first = texts.Add("first");
    const rtl::AnsiString* firstValue = texts.Find(first);
    // Past one chunk of values: the first one stays where it was.
    std::vector<uint32_t> handles;
    for (int index = 0; index < 3000; ++index) {
        handles.push_back(texts.Add(std::to_string(index)));
    }
    EXPECT_EQ(texts.Find(first), firstValue);
    EXPECT_EQ(*texts.Find(handles[2500]), "2500");
    // One value from the first Add plus 3000 from the loop makes 3001.
    EXPECT_EQ(texts.Count(), 3001);

    texts.Remove(handles[1500]);
    texts.Remove(handles[1500]); // a second removal does nothing
    EXPECT_EQ(texts.Find(handles[1500]), nullptr);
    EXPECT_EQ(texts.Count(), 3000);
    EXPECT_EQ(texts.Add("again"), handles[1500]);
    EXPECT_EQ(*texts.Find(handles[1500]), "again");

    // Handle 0 and the handle after the last one given out find nothing.
    EXPECT_EQ(texts.Find(0), nullptr);
    EXPECT_EQ(texts.Find(handles.back() + 1), nullptr);
    texts.Remove(0);
    EXPECT_EQ(texts.Count(), 3001);
}

// A custom value whose copies fail: the list copies a value given by reference.
class TUncopyableSlotValue : public rtl::TCustomVariantValue {
public:
    // Any copy of this value throws, so an Add that copies it fails part way through.
    std::unique_ptr<rtl::TCustomVariantValue> Clone() const override { throw std::runtime_error("no copy"); }
};

class TUncopyableSlotType : public rtl::TCustomVariantType {
public:
    // The casts throw and Compare returns 0, so only Clone matters to the test.
    TUncopyableSlotType() : rtl::TCustomVariantType(u"UncopyableSlot") {}
    Variant CastTo(const Variant&, rtl::TVarType) const override { throw rtl::EVariantTypeCastError(u"no"); }
    Variant CastFrom(const Variant&) const override { throw rtl::EVariantTypeCastError(u"no"); }
    int Compare(const Variant&, const Variant&) const override { return 0; }
};

// A failed Add takes no handle: with 1024 values held, the next handle 1025 is still free
// afterwards, and after handle 11 is removed, the failed Add leaves it free for the next Add.
TEST(uiValueTypes, SlotListCopyThatFailsLeavesTheListAsItWas) {
    const TUncopyableSlotType type;
    const Variant uncopyable = Variant::FromCustom(type.VarType(), std::make_unique<TUncopyableSlotValue>());
    TuiSlotList<Variant> values;
    // The copy fails where a new chunk starts, then where a freed handle is given again.
    std::vector<uint32_t> handles;
    for (int index = 0; index < 1024; ++index) {
        handles.push_back(values.Add(Variant(index)));
    }
    EXPECT_THROW(values.Add(uncopyable), std::runtime_error);
    EXPECT_EQ(values.Count(), 1024);
    EXPECT_EQ(values.Find(1025), nullptr);
    EXPECT_EQ(values.Add(Variant(u"next")), 1025u);
    EXPECT_EQ(values.Find(1025)->StoredOleStr(), u"next");
    EXPECT_EQ(values.Add(Variant(7)), 1026u);

    values.Remove(handles[10]);
    EXPECT_THROW(values.Add(uncopyable), std::runtime_error);
    EXPECT_EQ(values.Find(handles[10]), nullptr);
    EXPECT_EQ(values.Count(), 1025);
    EXPECT_EQ(values.Add(Variant(u"again")), handles[10]);
    EXPECT_EQ(values.Find(handles[10])->StoredOleStr(), u"again");
    // The value under handle 11 is still index 11's, so the failed Add wrote into no other entry
    // either.
    EXPECT_EQ(values.Find(handles[11])->StoredSigned(), 11);
}

} // namespace
} // namespace ui
