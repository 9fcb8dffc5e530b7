/*
 * Tests the record storage of ui data through its public calls. Value definitions set each
 * record's byte layout, and the tests check record and internal-record values, display texts,
 * record IDs and freed objects as that layout changes. Most tests write a record to a string
 * stream or read one back from hex bytes. This pins the stream format byte by byte: a marker, a
 * flag byte that says whether the record has a buffer, an optional ID, then a null byte and a
 * value for each streamed definition. Each test builds its own storage, so no state is shared
 * between tests.
 */
#include "ui/data/storage/uiDataStorage.h"

#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/data/DataTestSupport.h"
#include "ui/data/storage/uiStoredStrings.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/data/values/uiVariants.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace ui {
namespace {

using rtl::Variant;
using test::BytesOfHex;
using test::HexOf;

// The marker that every record written here starts with; the wide-form marker read in
// WideBlocksAreReadAsAnsiTexts differs from it in its third byte.
const std::string AnsiMarkerHex = "55 58 41 46 4D 54";

// Writes one record to a fresh string stream and returns the raw bytes, so tests can compare them
// as hex.
std::string RecordBytes(TuiDataStorage& storage, int32_t recordIndex) {
    rtl::TStringStream stream;
    storage.WriteData(recordIndex, stream);
    return stream.DataString();
}

// Loads a record from raw bytes. The stream starts at its beginning, so the bytes must include the
// marker.
void ReadRecord(TuiDataStorage& storage, int32_t recordIndex, const std::string& bytes) {
    rtl::TStringStream stream(bytes);
    storage.ReadData(recordIndex, stream);
}

TEST(uiDataStorage, DefinitionsLayOutTheRecords) {
    TuiDataStorage storage;
    // Three integer definitions, each four bytes wide with no display text.
    for (int i = 0; i < 3; ++i) {
        storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    }
    // The flag byte, one byte of null flags, the values.
    EXPECT_EQ(storage.ValueDefs().RecordSize(), 14);
    // The third value starts after the flag byte, the null byte and two four-byte values: 1 + 1 +
    // 4 + 4 = 10.
    EXPECT_EQ(storage.ValueDefs().GetItem(2).Offset(), 10);
    storage.ChangeUseRecordIds(true);
    // An ID adds four bytes to each main record: 14 + 4 = 18.
    EXPECT_EQ(storage.ValueDefs().RecordSize(), 18);
    EXPECT_EQ(storage.InternalValueDefs().RecordSize(), 14); // internal records keep no ID

    TuiValueDef& text = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, true, nullptr);
    // A String with a kept display text takes 8 bytes. ChangingTheTextFlagReshapesTheRecords shows
    // a String alone takes 4 and an integer with a text takes 8, so the text adds 4.
    EXPECT_EQ(text.BufferSize(), 8);
    EXPECT_EQ(storage.InternalValueDefs().GetCount(), 4);

    storage.ChangeStoredValuesOnly(true);
    // With stored-values-only on, an unstored definition loses its room, so its buffer size drops
    // to zero.
    storage.ValueDefs().GetItem(0).ChangeStoredFlag(false);
    EXPECT_EQ(storage.ValueDefs().GetItem(0).BufferSize(), 0);
    EXPECT_EQ(storage.ValueDefs().StoredValueDefCount(), 3);
    // 5 is the flag byte plus the four-byte ID. One null byte covers the three stored definitions,
    // then come two integers and the 8-byte String; the unstored first definition adds nothing.
    EXPECT_EQ(storage.ValueDefs().RecordSize(), 5 + 1 + 4 + 4 + 8);
    for (int i = 0; i < 6; ++i) {
        storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    }
    EXPECT_EQ(storage.ValueDefs().RecordSize(), 5 + 2 + 4 + 4 + 8 + 6 * 4); // nine null flags take two bytes
}

TEST(uiDataStorage, NewRecordsReadAsNull) {
    TuiDataStorage storage;
    TuiValueDef& number = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    TuiValueDef& text = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, true, nullptr);
    // Growing the count adds records without buffers. This is why each one writes only the marker
    // and the flag 01 below.
    storage.SetRecordCount(3);
    ASSERT_EQ(storage.GetRecordCount(), 3);
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_TRUE(storage.GetValue(r, number).IsNull());
        // A record without a buffer reads as Null and as an empty display text, not as an error.
        EXPECT_EQ(storage.GetDisplayText(r, text), "");
        EXPECT_EQ(HexOf(RecordBytes(storage, r)), AnsiMarkerHex + " 01"); // no buffer
    }
    // Valid main indexes are 0 to count - 1. One past the end and -1 both throw, because -1 only
    // exists once an internal record is appended.
    EXPECT_THROW(storage.GetValue(3, number), rtl::EListError);
    EXPECT_THROW(storage.GetValue(-1, number), rtl::EListError);
    // A negative count is clamped, so it clears the storage instead of throwing.
    storage.SetRecordCount(-5);
    EXPECT_EQ(storage.GetRecordCount(), 0);
}

TEST(uiDataStorage, ValuesAndTextsLiveSideBySide) {
    TuiDataStorage storage;
    // The currency keeps its own display text; the String below does not.
    TuiValueDef& amount = storage.ValueDefs().Add(TuiCurrencyValueType::Instance(), true, true, nullptr);
    TuiValueDef& name = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, false, nullptr);
    storage.SetRecordCount(2);
    storage.SetValue(0, amount, Variant(u"0.01"));
    storage.SetDisplayText(0, amount, "one cent");
    storage.SetValue(1, name, Variant(u"Zhang"));
    // The text "0.01" is converted to Currency. FromScaled(100) equal to 0.01 means the scaled
    // unit is one ten-thousandth.
    EXPECT_EQ(rtl::VarToCurrency(storage.GetValue(0, amount)), rtl::Currency::FromScaled(100));
    EXPECT_EQ(storage.GetDisplayText(0, amount), "one cent");
    EXPECT_EQ(storage.GetDisplayText(1, name), "Zhang"); // the value's own text
    // Record 1 has no amount value or text, so its display text is empty.
    EXPECT_EQ(storage.GetDisplayText(1, amount), "");

    storage.SetValue(0, amount, Variant::Null());
    // Nulling the value leaves the separately kept display text in place.
    EXPECT_EQ(storage.GetDisplayText(0, amount), "one cent"); // the text outlives the value
    // SetDisplayText on a definition without a kept text is ignored silently and does not throw.
    storage.SetDisplayText(1, name, "ignored");               // name keeps no text
    EXPECT_EQ(storage.GetDisplayText(1, name), "Zhang");

    // Slots().Texts() counts the texts kept on the heap, so freeing one shows up as a drop of one.
    const int32_t textsBefore = storage.Slots().Texts().Count();
    storage.SetValue(1, name, Variant::Null());
    EXPECT_EQ(storage.Slots().Texts().Count(), textsBefore - 1); // Null frees the heap text
    storage.SetValue(1, name, Variant(u""));
    EXPECT_FALSE(storage.GetValue(1, name).IsNull()); // an empty text is a value
    // Record 0's name is Null and record 1's is an empty text. The -1 shows that Null sorts before
    // "".
    EXPECT_EQ(storage.CompareRecords(0, 1, name), -1);
}

TEST(uiDataStorage, AFailedConversionKeepsTheValue) {
    TuiDataStorage storage;
    TuiValueDef& number = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    storage.SetRecordCount(1);
    // The conversion is tried before anything is stored, so a failing text leaves the old Null in
    // place.
    EXPECT_THROW(storage.SetValue(0, number, Variant(u"abc")), rtl::EVariantError);
    EXPECT_TRUE(storage.GetValue(0, number).IsNull()); // Null did not turn into 0
    storage.SetValue(0, number, Variant(5));
    // The same holds over an existing value: 5 survives the failed "x".
    EXPECT_THROW(storage.SetValue(0, number, Variant(u"x")), rtl::EVariantError);
    EXPECT_EQ(rtl::VarToInteger(storage.GetValue(0, number)), 5);
}

TEST(uiDataStorage, RecordIdsCountFromOne) {
    TuiDataStorage storage;
    storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    // IDs apply only to records created after this point. Each AddRecordAtEnd takes the next
    // number from a counter that starts at 1.
    storage.ChangeUseRecordIds(true);
    for (int32_t expected = 1; expected <= 3; ++expected) {
        EXPECT_EQ(storage.GetRecordID(storage.AddRecordAtEnd()), expected);
    }
    // Clearing every record resets the counter, so the next record gets 1 again.
    storage.SetRecordCount(0);
    EXPECT_EQ(storage.GetRecordID(storage.AddRecordAtEnd()), 1);

    // Bytes after the marker: flag 00 (buffer), ID 0A 00 00 00 = 10 little-endian, then the
    // integer's null flag 01.
    ReadRecord(storage, 0, BytesOfHex(AnsiMarkerHex + " 00 0A 00 00 00 01"));
    EXPECT_EQ(storage.GetRecordID(0), 10);
    // Reading an ID pushes the counter past it, so the next new record gets 11, not 2.
    EXPECT_EQ(storage.GetRecordID(storage.AddRecordAtEnd()), 11);
    storage.InsertRecordAt(0);
    // An inserted record also takes the next ID, 12. Removing it below does not give 12 back, so
    // the next add gets 13.
    EXPECT_EQ(storage.GetRecordID(0), 12);
    storage.RemoveRecordAt(0);
    EXPECT_EQ(storage.GetRecordID(storage.AddRecordAtEnd()), 13);
}

TEST(uiDataStorage, SwitchingIdsOnGivesThemOnlyToNewRecordsUntilCleared) {
    TuiDataStorage storage;
    TuiValueDef& number = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    storage.SetRecordCount(2);
    storage.SetValue(0, number, Variant(7));
    // Turning IDs on reshapes every record, and the existing buffers, with their values, are
    // dropped.
    storage.ChangeUseRecordIds(true);
    EXPECT_TRUE(storage.GetValue(0, number).IsNull()); // buffers freed
    // A record without a buffer reports ID 0; IDs start at 1 for records that have one.
    EXPECT_EQ(storage.GetRecordID(0), 0);
    EXPECT_EQ(storage.GetRecordID(storage.AddRecordAtEnd()), 1);
    EXPECT_EQ(storage.GetRecordID(1), 0);
    storage.ClearRecordBuffers(false); // every buffer goes, so every record takes the next ID
    // The counter is not reset by clearing buffers. After ID 1 went to record 2, the records get
    // 2, 3 and 4 in index order.
    EXPECT_EQ(storage.GetRecordID(0), 2);
    EXPECT_EQ(storage.GetRecordID(1), 3);
    EXPECT_EQ(storage.GetRecordID(2), 4);
}

TEST(uiDataStorage, HostileIdsFailAndNoIdIsGivenTwice) {
    TuiDataStorage storage;
    storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    storage.ChangeUseRecordIds(true);
    storage.AddRecordAtEnd();
    // The IDs are the largest int32 and, read as signed little-endian, -1. Both are rejected,
    // since neither leaves room for the counter to give a new ID.
    for (const char* id : {"FF FF FF 7F", "FF FF FF FF"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(
            test_support::MessageOf([&] { ReadRecord(storage, 0, BytesOfHex(AnsiMarkerHex + " 00 " + id + " 01")); }),
            "Stream read error");
    }
    // Max - 1 is accepted, so the next add takes the last possible ID, the largest int32.
    ReadRecord(storage, 0, BytesOfHex(AnsiMarkerHex + " 00 FE FF FF 7F 01"));
    EXPECT_EQ(storage.GetRecordID(storage.AddRecordAtEnd()), std::numeric_limits<int32_t>::max());
    // With the counter exhausted, adding fails. The count stays 2, so the failed add leaves no
    // half-made record behind.
    EXPECT_THROW(storage.AddRecordAtEnd(), rtl::EInvalidOperation);
    EXPECT_EQ(storage.GetRecordCount(), 2);
}

TEST(uiDataStorage, AddingAndRemovingDefinitionsKeepsTheOtherValues) {
    TuiDataStorage storage;
    TuiValueDef& first = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, false, nullptr);
    storage.SetRecordCount(3);
    storage.SetValue(1, first, Variant(u"one"));
    // Adding a definition reshapes the existing records, and the String "one" must survive the
    // move.
    TuiValueDef& second = storage.ValueDefs().Add(TuiFloatValueType::Instance(), true, true, nullptr);
    EXPECT_EQ(rtl::VarToStr(storage.GetValue(1, first)), u"one");
    EXPECT_TRUE(storage.GetValue(1, second).IsNull());
    storage.SetValue(1, second, Variant(2.5));
    storage.SetDisplayText(1, second, "2,5");

    // Removing the first definition frees its heap text "one". Only the Float's display text "2,5"
    // stays on the heap, which is why the slot count below is 1.
    storage.ValueDefs().Remove(first);
    EXPECT_EQ(rtl::VarToDouble(storage.GetValue(1, second)), 2.5);
    EXPECT_EQ(storage.GetDisplayText(1, second), "2,5");
    EXPECT_EQ(storage.Slots().Count(), 1); // only the display text is left

    storage.ValueDefs().Remove(second); // the only definition with room: every buffer goes
    // With no definition left that needs room, record 1 has no buffer and writes only flag 01.
    EXPECT_EQ(HexOf(RecordBytes(storage, 1)), AnsiMarkerHex + " 01");
    EXPECT_EQ(storage.Slots().Count(), 0);
    // The internal twins of the removed definitions are removed as well.
    EXPECT_EQ(storage.InternalValueDefs().GetCount(), 0);
}

// The null flags share bytes: each reshape must carry every value's flag to its new bit, also when the flags grow
// into a second byte or shrink back, and leave the flag of new room clear.
TEST(uiDataStorage, ReshapesCarryEveryNullFlagToItsNewBit) {
    TuiDataStorage storage;
    storage.ChangeStoredValuesOnly(true); // a definition can leave the records
    std::vector<TuiValueDef*> defs;
    for (int i = 0; i < 8; ++i) {
        defs.push_back(&storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr));
    }
    // Only records 0 and 1 get values, so record 2 never gets a buffer and must read all Null
    // after every step.
    storage.SetRecordCount(3); // the last record keeps no buffer
    for (int i = 0; i < 8; ++i) {
        // Record 0 gets values at indexes 0, 2, 3, 5 and 6; indexes 1, 4 and 7 stay Null. This
        // makes a mixed bit pattern in the first flag byte.
        if (i % 3 != 1) {
            storage.SetValue(0, *defs[static_cast<size_t>(i)], Variant(i));
        }
        // Record 1 is the reverse: every flag is set except the one for index 7, which holds -7,
        // the last bit of the first byte.
        storage.SetValue(1, *defs[static_cast<size_t>(i)], i == 7 ? Variant(-7) : Variant::Null());
    }
    // The values a record should read, definition by definition: nullopt for Null.
    const auto expectValues = [&](int32_t record, const std::vector<std::optional<int32_t>>& expected) {
        SCOPED_TRACE(record);
        // Each expected vector must track the defs list, which the steps grow and shrink.
        ASSERT_EQ(defs.size(), expected.size());
        for (size_t i = 0; i < defs.size(); ++i) {
            SCOPED_TRACE(i);
            const Variant value = storage.GetValue(record, *defs[i]);
            EXPECT_EQ(value.IsNull(), !expected[i].has_value());
            if (expected[i]) {
                EXPECT_EQ(rtl::VarToInteger(value), *expected[i]);
            }
        }
    };
    // An empty optional, so the tables below can write Null as a plain word.
    const std::optional<int32_t> null;
    const struct {
        const char* Step;
        std::function<void()> Change;
        std::vector<std::optional<int32_t>> Record0;
        std::vector<std::optional<int32_t>> Record1;
    } steps[] = {
        {"a ninth definition: the flags take a second byte",
         [&] { defs.push_back(&storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, true, nullptr)); },
         {0, null, 2, 3, null, 5, 6, null, null},
         {null, null, null, null, null, null, null, -7, null}},
        {"the ninth set",
         [&] { storage.SetValue(0, *defs[8], Variant(8)); },
         {0, null, 2, 3, null, 5, 6, null, 8},
         {null, null, null, null, null, null, null, -7, null}},
        {"the first removed: back to one byte",
         [&] {
             // Removing index 0 moves every later flag down one bit, and the ninth flag moves back
             // into the first byte.
             storage.ValueDefs().Remove(*defs[0]);
             defs.erase(defs.begin());
         },
         {null, 2, 3, null, 5, 6, null, 8},
         {null, null, null, null, null, null, -7, null}},
        {"one leaves the records",
         [&] {
             // The value 22 is written just before the definition leaves the records, and it must
             // not reach any neighbour's bit or value.
             storage.SetValue(0, *defs[1], Variant(22));
             defs[1]->ChangeStoredFlag(false);
             // Erasing from defs keeps the expected vectors lined up with the definitions that are
             // still stored.
             defs.erase(defs.begin() + 1);
         },
         {null, 3, null, 5, 6, null, 8},
         {null, null, null, null, null, -7, null}},
        {"the last one's display text goes",
         [&] { defs.back()->ChangeTextStored(false); },
         {null, 3, null, 5, 6, null, 8},
         {null, null, null, null, null, -7, null}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        step.Change();
        expectValues(0, step.Record0);
        expectValues(1, step.Record1);
        // A vector of empty optionals: every definition of record 2 must stay Null.
        expectValues(2, std::vector<std::optional<int32_t>>(defs.size()));
    }
}

TEST(uiDataStorage, ChangingTheTextFlagReshapesTheRecords) {
    TuiDataStorage storage;
    TuiValueDef& first = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    TuiValueDef& second = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, false, nullptr);
    storage.SetRecordCount(1);
    storage.SetValue(0, first, Variant(1));
    storage.SetValue(0, second, Variant(u"two"));
    // Internal records get negative indexes; this one shares the definitions' reshapes with the
    // main records.
    const int32_t internal = storage.AppendInternalRecord();
    storage.SetValue(internal, second, Variant(u"edit"));

    first.ChangeTextStored(true);
    // Flag byte, null byte, the integer now with a text (4 + 4) and the String (4). No ID, so no
    // four-byte ID field.
    EXPECT_EQ(storage.ValueDefs().RecordSize(), 1 + 1 + 8 + 4);
    storage.SetDisplayText(0, first, "one");
    // A display text on an internal record lands through the internal twin of the first
    // definition.
    storage.SetDisplayText(internal, first, "internal one");
    EXPECT_EQ(rtl::VarToStr(storage.GetValue(0, second)), u"two");
    EXPECT_EQ(rtl::VarToStr(storage.GetValue(internal, second)), u"edit");
    EXPECT_EQ(storage.GetDisplayText(internal, first), "internal one");

    first.ChangeTextStored(false);
    // Once the text is no longer kept, the display text falls back to the value's own text.
    EXPECT_EQ(storage.GetDisplayText(0, first), "1");
    EXPECT_EQ(rtl::VarToInteger(storage.GetValue(0, first)), 1);
    EXPECT_EQ(rtl::VarToStr(storage.GetValue(0, second)), u"two");
    // The two display texts are freed with the text flag. Only "two" and "edit" stay on the heap.
    EXPECT_EQ(storage.Slots().Texts().Count(), 2); // the two String values
}

TEST(uiDataStorage, InternalRecordsReuseFreeIndexes) {
    TuiDataStorage storage;
    TuiValueDef& number = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    // Internal indexes count down from -1.
    EXPECT_EQ(storage.AppendInternalRecord(), -1);
    EXPECT_EQ(storage.AppendInternalRecord(), -2);
    storage.SetValue(-1, number, Variant(4)); // the main definition serves through its twin
    EXPECT_EQ(rtl::VarToInteger(storage.GetValue(-1, number)), 4);
    storage.RemoveInternalRecord(-1);
    // The freed -1 is reused before a new index is taken, and it comes back without the old 4.
    EXPECT_EQ(storage.AppendInternalRecord(), -1);
    EXPECT_TRUE(storage.GetValue(-1, number).IsNull());
    // -2 is still in use, so the next new internal record gets -3.
    EXPECT_EQ(storage.AppendInternalRecord(), -3);

    int cleared = 0;
    storage.SetOnInternalRecordsCleared([&cleared](TuiDataStorage&) { ++cleared; });
    // Clear(false) drops the internal records too and calls the callback once. After that, -1 is
    // an invalid index again.
    storage.Clear(false);
    EXPECT_EQ(cleared, 1);
    EXPECT_THROW(storage.GetValue(-1, number), rtl::EListError);
}

TEST(uiDataStorage, RecordStreamBytes) {
    TuiDataStorage storage;
    TuiValueDef& number = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    storage.SetRecordCount(3);
    storage.SetValue(1, number, Variant(5));
    storage.SetValue(2, number, Variant(6));
    storage.SetValue(2, number, Variant::Null());
    // Record 0 has no buffer (01). Record 1 has its buffer, a null byte 00 and 05 00 00 00
    // little-endian. Record 2 has a buffer but its value was nulled, so only the null byte 01
    // follows.
    EXPECT_EQ(HexOf(RecordBytes(storage, 0)), AnsiMarkerHex + " 01");
    EXPECT_EQ(HexOf(RecordBytes(storage, 1)), AnsiMarkerHex + " 00 00 05 00 00 00");
    EXPECT_EQ(HexOf(RecordBytes(storage, 2)), AnsiMarkerHex + " 00 01");

    TuiValueDef& object = storage.ValueDefs().Add(TuiObjectValueType::Instance(), true, false, nullptr);
    TuiValueDef& text = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, true, nullptr);
    // The integer is no longer streamed, so record 1's bytes below carry no integer at all.
    number.SetStreamStored(false);
    // AddObject returns an integer handle, and the value stores that handle.
    storage.SetValue(1, object, Variant(storage.AddObject(std::make_unique<rtl::TObject>())));
    storage.SetValue(1, text, Variant(u"v"));
    storage.SetDisplayText(1, text, "t");
    // The Object value gives only its null flag; the text value and its display text follow.
    EXPECT_EQ(HexOf(RecordBytes(storage, 1)), AnsiMarkerHex + " 00 00 00 01 00 00 00 76 01 00 00 00 74");
}

TEST(uiDataStorage, RecordsRoundTripThroughTheStream) {
    TuiDataStorage storage;
    // IDs are switched on before any record exists, so both records get IDs (1 and 2).
    storage.ChangeUseRecordIds(true);
    TuiValueDefs& defs = storage.ValueDefs();
    const TuiValueType* types[] = {
        &TuiStringValueType::Instance(),   &TuiWideStringValueType::Instance(), &TuiSmallintValueType::Instance(),
        &TuiIntegerValueType::Instance(),  &TuiWordValueType::Instance(),       &TuiBooleanValueType::Instance(),
        &TuiFloatValueType::Instance(),    &TuiCurrencyValueType::Instance(),   &TuiDateTimeValueType::Instance(),
        &TuiLargeIntValueType::Instance(), &TuiFMTBcdValueType::Instance(),     &TuiSQLTimeStampValueType::Instance(),
        &TuiVariantValueType::Instance()};
    // Each value lines up with the type at the same index. The Variant definition gets an array,
    // so nested variants also go through the stream.
    const Variant values[] = {Variant(u"abc"),
                              Variant(u"€中𝄞"),
                              Variant(-7),
                              Variant(123456),
                              Variant(65000),
                              Variant(true),
                              Variant(0.1),
                              Variant(u"0.0001"),
                              Variant::FromDateTime(45000.5),
                              Variant(int64_t{1} << 50),
                              Variant(u"-1.25"),
                              Variant::FromDateTime(45000.25),
                              Variant::ArrayOf({Variant(1), Variant(u"x")})};
    for (const TuiValueType* type : types) {
        defs.Add(*type, true, true, nullptr);
    }
    storage.SetRecordCount(2);
    for (int32_t i = 0; i < defs.GetCount(); ++i) {
        storage.SetValue(0, defs.GetItem(i), values[i]);
        storage.SetDisplayText(0, defs.GetItem(i), "text " + std::to_string(i));
    }
    // The Integer at index 3 is nulled, so the round trip must also keep a Null next to a display
    // text.
    storage.SetValue(0, defs.GetItem(3), Variant::Null());

    // Copying record 0 into record 1 through the stream overwrites record 1's own ID.
    ReadRecord(storage, 1, RecordBytes(storage, 0));
    EXPECT_EQ(storage.GetRecordID(1), 1); // the ID travels with the record
    for (int32_t i = 0; i < defs.GetCount(); ++i) {
        SCOPED_TRACE(test_support::Utf8(defs.GetItem(i).ValueType().GetCaption()));
        // CompareRecords returning 0 is used as value equality, so it works for types such as
        // arrays and BCD.
        EXPECT_EQ(storage.CompareRecords(0, 1, defs.GetItem(i)), 0);
        EXPECT_EQ(storage.GetDisplayText(1, defs.GetItem(i)), "text " + std::to_string(i));
    }
    EXPECT_TRUE(storage.GetValue(1, defs.GetItem(3)).IsNull());
    // Writing the copy gives the same bytes, ID included, so reading and writing are exact
    // inverses for this record.
    EXPECT_EQ(RecordBytes(storage, 1), RecordBytes(storage, 0));

    // Reading the no-buffer flag drops the buffer that record 1 had.
    ReadRecord(storage, 1, BytesOfHex(AnsiMarkerHex + " 01"));
    EXPECT_TRUE(storage.GetValue(1, defs.GetItem(0)).IsNull());
}

TEST(uiDataStorage, WideBlocksAreReadAsAnsiTexts) {
    TuiDataStorage storage;
    TuiValueDef& text = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, true, nullptr);
    storage.AddRecordAtEnd();
    // "UXUFMT", a buffer, a value "ab" and the display text "c", both in the wide form.
    ReadRecord(storage, 0, BytesOfHex("55 58 55 46 4D 54 00 00 02 00 00 00 61 00 62 00 01 00 00 00 63 00"));
    // The wide value is narrowed to the ANSI String's stored form.
    EXPECT_EQ(storage.GetValue(0, text).StoredAnsiString(), "ab");
    EXPECT_EQ(storage.GetDisplayText(0, text), "c");
}

TEST(uiDataStorage, MalformedRecordsFailWithAReadError) {
    TuiDataStorage storage;
    storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    storage.AddRecordAtEnd();
    // A flag byte of neither kind, a null byte of neither kind, a value cut short, a record cut short.
    for (const char* hex : {"02", "00 05", "00 00 01 02", "00"}) {
        SCOPED_TRACE(hex);
        EXPECT_EQ(test_support::MessageOf([&] { ReadRecord(storage, 0, BytesOfHex(AnsiMarkerHex + " " + hex)); }),
                  "Stream read error");
    }
    // The record index is checked, and out of range it fails with a list error rather than a read
    // error.
    EXPECT_THROW(ReadRecord(storage, 1, BytesOfHex(AnsiMarkerHex + " 01")), rtl::EListError);
}

TEST(uiDataStorage, StreamModeOrdersTheDefinitions) {
    TuiDataStorage storage;
    TuiValueDef& first = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    TuiValueDef& second = storage.ValueDefs().Add(TuiBooleanValueType::Instance(), true, false, nullptr);
    storage.AddRecordAtEnd();
    storage.SetValue(0, first, Variant(1));
    storage.SetValue(0, second, Variant(true));
    // The comparator returns index(b) - index(a), which sorts the definitions in reverse: the
    // Boolean first.
    storage.EnterStreamMode([&](const TuiValueDef& a, const TuiValueDef& b) {
        return storage.ValueDefs().IndexOf(b) - storage.ValueDefs().IndexOf(a);
    });
    EXPECT_EQ(&storage.ValueDefs().GetItem(0), &second);
    // In stream mode the Boolean is written first (null 00, 01), then the integer (null 00, 01 00
    // 00 00).
    EXPECT_EQ(HexOf(RecordBytes(storage, 0)), AnsiMarkerHex + " 00 00 01 00 01 00 00 00");
    storage.LeaveStreamMode();
    // Leaving stream mode restores the definition order, so the integer comes first again.
    EXPECT_EQ(HexOf(RecordBytes(storage, 0)), AnsiMarkerHex + " 00 00 01 00 00 00 00 01");
}

TEST(uiDataStorage, ObjectsAreFreedWithTheirValue) {
    int frees = 0;
    {
        TuiDataStorage storage;
        TuiValueDef& object = storage.ValueDefs().Add(TuiObjectValueType::Instance(), true, false, nullptr);
        storage.SetRecordCount(3);
        const int32_t handles[] = {storage.AddObject(std::make_unique<test::TFreeCountingObject>(frees)),
                                   storage.AddObject(std::make_unique<test::TFreeCountingObject>(frees)),
                                   storage.AddObject(std::make_unique<test::TFreeCountingObject>(frees))};
        for (int32_t r = 0; r < 3; ++r) {
            storage.SetValue(r, object, Variant(handles[r]));
        }
        // The stored value is the handle; ResolveObject maps it back to the live object.
        EXPECT_NE(storage.ResolveObject(rtl::VarToInteger(storage.GetValue(1, object))), nullptr);
        storage.SetValue(0, object, Variant::Null());
        // Nulling the value frees its object at once, and the handle no longer resolves.
        EXPECT_EQ(frees, 1);
        EXPECT_EQ(storage.ResolveObject(handles[0]), nullptr);
        // Removing a record frees the object its value held, which is the second free.
        storage.RemoveRecordAt(1);
        EXPECT_EQ(frees, 2);
        // Handles 0 and -4 were never given out here, and they resolve to null instead of
        // throwing.
        EXPECT_EQ(storage.ResolveObject(0), nullptr);
        EXPECT_EQ(storage.ResolveObject(-4), nullptr);
    }
    // The storage's destruction frees the last object, on record 2.
    EXPECT_EQ(frees, 3);
}

// When every record goes, their texts and Variants are freed table by table, unless an internal record or an object
// still holds a value of the tables: then record by record. Either way the internal record keeps its values, every
// other value is freed (the sanitizer build reports a leak), and the records filled afterwards read back.
TEST(uiDataStorage, ClearingEveryRecordFreesTheirValuesAndKeepsTheInternalRecords) {
    struct TCase {
        const char* Name;
        std::function<void(TuiDataStorage&, int32_t internal)> HoldInInternalRecord;
        // The number of heap slots the internal record holds on its own. A number lives in the
        // record buffer, so it keeps none.
        int32_t ValuesKept;
    };
    const TCase cases[] = {
        {"no internal record", nullptr, 0},
        {"an internal record without values", [](TuiDataStorage&, int32_t) {}, 0},
        {"an internal record with a number",
         [](TuiDataStorage& storage, int32_t internal) {
             storage.SetValue(internal, storage.ValueDefs().GetItem(0), Variant(7));
         },
         0},
        {"an internal record with a text",
         [](TuiDataStorage& storage, int32_t internal) {
             storage.SetValue(internal, storage.ValueDefs().GetItem(1), Variant(u"kept"));
         },
         1},
        {"an internal record with a display text only",
         [](TuiDataStorage& storage, int32_t internal) {
             storage.SetDisplayText(internal, storage.ValueDefs().GetItem(0), "kept");
         },
         1},
    };
    for (const TCase& c : cases) {
        for (const bool withObject : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (withObject ? ", an object" : ""));
            int frees = 0;
            TuiDataStorage storage;
            // Only the integer keeps a display text, which is the text the display-text-only case
            // sets.
            TuiValueDef& number = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, true, nullptr);
            TuiValueDef& text = storage.ValueDefs().Add(TuiStringValueType::Instance(), true, false, nullptr);
            TuiValueDef& wide = storage.ValueDefs().Add(TuiWideStringValueType::Instance(), true, false, nullptr);
            TuiValueDef& variant = storage.ValueDefs().Add(TuiVariantValueType::Instance(), true, false, nullptr);
            TuiValueDef& object = storage.ValueDefs().Add(TuiObjectValueType::Instance(), true, false, nullptr);
            storage.SetRecordCount(3);
            for (int32_t record = 0; record < 3; ++record) {
                storage.SetValue(record, number, Variant(record));
                // Texts longer than a short string's room are used so that they go to the heap.
                storage.SetDisplayText(record, number, "a display text longer than a short string's room");
                storage.SetValue(record, text, Variant(u"a text longer than a short string's room"));
                storage.SetValue(record, wide, Variant(u"a wide text"));
                storage.SetValue(record, variant, Variant(u"a Variant"));
            }
            if (withObject) {
                // The object goes only to record 1, so exactly one free is expected once the
                // records go.
                storage.SetValue(1, object,
                                 Variant(storage.AddObject(std::make_unique<test::TFreeCountingObject>(frees))));
            }
            // The internal record is appended after the main records are filled, so it is the one
            // that holds values while they are cleared.
            const int32_t internal = c.HoldInInternalRecord ? storage.AppendInternalRecord() : 0;
            if (c.HoldInInternalRecord) {
                c.HoldInInternalRecord(storage, internal);
            }

            storage.SetRecordCount(0);
            EXPECT_EQ(storage.GetRecordCount(), 0);
            // Every main record's heap value must be freed; what is left is what the internal
            // record holds.
            EXPECT_EQ(storage.Slots().Count(), c.ValuesKept);
            EXPECT_EQ(frees, withObject ? 1 : 0);
            if (c.ValuesKept != 0) {
                // Each case sets only one of the two texts, so joining them gives "kept" whichever
                // one it is.
                EXPECT_EQ(storage.GetDisplayText(internal, number) + storage.GetDisplayText(internal, text), "kept");
            }

            storage.SetRecordCount(2);
            storage.SetValue(1, text, Variant(u"again"));
            storage.SetValue(1, variant, Variant(2.5));
            EXPECT_EQ(rtl::VarToStr(storage.GetValue(1, text)), u"again");
            EXPECT_EQ(rtl::VarToDouble(storage.GetValue(1, variant)), 2.5);
            EXPECT_TRUE(storage.GetValue(0, text).IsNull());
            // "again" and the Variant 2.5 take two new slots; the number 0 and Null values take
            // none.
            EXPECT_EQ(storage.Slots().Count(), c.ValuesKept + 2);
        }
    }
}

TEST(uiDataStorage, FillingFromAReader) {
    class TReader : public TuiValueDefReader {
    public:
        explicit TReader(const TuiValueDef& skipped) : FSkipped(skipped) {}
        Variant GetValue(const TuiValueDef& valueDef) override {
            // Each value is the definition's index plus 10, so the first definition reads 10.
            return Variant(valueDef.ValueDefs().IndexOf(valueDef) + 10);
        }
        rtl::AnsiString GetDisplayText(const TuiValueDef&) override { return "shown"; }
        // Definitions reported as internal are skipped by the fill, so they stay Null.
        bool IsInternalDefinition(const TuiValueDef& valueDef) override { return &valueDef == &FSkipped; }

    private:
        const TuiValueDef& FSkipped;
    };
    TuiDataStorage storage;
    TuiValueDef& first = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, true, nullptr);
    TuiValueDef& second = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    storage.AddRecordAtEnd();
    TReader reader(second);
    storage.FillRecordFromReader(0, reader);
    EXPECT_EQ(rtl::VarToInteger(storage.GetValue(0, first)), 10);
    EXPECT_EQ(storage.GetDisplayText(0, first), "shown");
    EXPECT_TRUE(storage.GetValue(0, second).IsNull());

    int visited = 0;
    storage.ForEachValueDefOfRecord(0, [&visited](TuiValueDef&) { ++visited; });
    // The visit covers both definitions, including the one the reader skipped.
    EXPECT_EQ(visited, 2);
}

TEST(uiDataStorage, StoredValuesOnlyLeavesOutUnstoredDefinitions) {
    TuiDataStorage storage;
    TuiValueDef& kept = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    TuiValueDef& sourced = storage.ValueDefs().Add(TuiIntegerValueType::Instance(), false, false, nullptr);
    storage.AddRecordAtEnd();
    // Before stored-values-only, even an unstored definition has room in the record.
    storage.SetValue(0, sourced, Variant(3)); // takes room until stored-values-only
    // Switching on drops the room, and with it the 3 that was set.
    storage.ChangeStoredValuesOnly(true);
    EXPECT_FALSE(sourced.IsStored());
    storage.SetValue(0, kept, Variant(1));
    // With no room, the write is dropped without an exception.
    storage.SetValue(0, sourced, Variant(2)); // no room: nothing happens
    EXPECT_TRUE(storage.GetValue(0, sourced).IsNull());
    // Only the stored integer is written: flag 00, null byte 00, 01 00 00 00.
    EXPECT_EQ(HexOf(RecordBytes(storage, 0)), AnsiMarkerHex + " 00 00 01 00 00 00");
    // Storing it again gives it room, and this reshape keeps the existing value of kept.
    sourced.ChangeStoredFlag(true);
    EXPECT_EQ(rtl::VarToInteger(storage.GetValue(0, kept)), 1);
    storage.SetValue(0, sourced, Variant(2));
    EXPECT_EQ(rtl::VarToInteger(storage.GetValue(0, sourced)), 2);
}

// A String column's texts read straight from the records must be the storage's own display texts: values, empty
// and null texts, records without a buffer, records behind a removal's gap; definitions whose text is not the stored
// String as it is (a kept display text, the wide type, another type, no room, an internal one) get no such reader.
TEST(uiDataStorage, StoredStringsReadAsTheStoragesDisplayTexts) {
    TuiDataStorage storage;
    TuiValueDefs& defs = storage.ValueDefs();
    defs.Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    TuiValueDef& name = defs.Add(TuiStringValueType::Instance(), true, false, nullptr);
    TuiValueDef& unit = defs.Add(TuiStringValueType::Instance(), true, false, nullptr);
    const TuiValueDef& kept = defs.Add(TuiStringValueType::Instance(), true, true, nullptr);
    const TuiValueDef& wide = defs.Add(TuiWideStringValueType::Instance(), true, false, nullptr);
    const TuiValueDef& number = defs.Add(TuiIntegerValueType::Instance(), true, false, nullptr);
    TuiValueDef& sourced = defs.Add(TuiStringValueType::Instance(), false, false, nullptr);
    // Record 5 is never written, so it keeps no buffer. Record 2 is Null and is removed below.
    storage.SetRecordCount(9);
    const char* const names[] = {
        "\xD6\xD0\xD0\xD4\xB1\xCA", "", nullptr, "pen", "a text longer than a short string", nullptr, "x", "", "last"};
    for (int32_t record = 0; record < 9; ++record) {
        if (record == 5) {
            continue; // no buffer
        }
        storage.SetValue(record, name, names[record] ? Variant::FromAnsiString(names[record]) : Variant::Null());
        storage.SetValue(record, unit, Variant::FromAnsiString(std::to_string(record)));
    }
    // Removing record 2 shifts later records down by one, so the old record 4, "a text longer…",
    // is read at index 3.
    storage.RemoveRecordAt(2); // a gap in the middle of the buffers
    for (TuiValueDef* def : {&name, &unit}) {
        const std::optional<TuiStoredStrings> strings = TuiStoredStrings::Of(storage, *def);
        ASSERT_TRUE(strings.has_value());
        for (int32_t record = 0; record < storage.GetRecordCount(); ++record) {
            rtl::AnsiString text;
            // GetDisplayTextView may fill the given buffer; the stored strings must match whatever
            // it returns.
            EXPECT_EQ(strings->Text(record), storage.GetDisplayTextView(record, *def, text)) << record;
        }
        // One past the last record throws the same list error as the storage itself.
        EXPECT_THROW(strings->Text(storage.GetRecordCount()), rtl::EListError);
    }
    EXPECT_EQ(TuiStoredStrings::Of(storage, name)->Text(1), "");
    EXPECT_EQ(TuiStoredStrings::Of(storage, name)->Text(3), "a text longer than a short string");
    for (const TuiValueDef* def : {&kept, &wide, &number}) {
        EXPECT_FALSE(TuiStoredStrings::Of(storage, *def).has_value());
    }
    // While stored-values-only is off, the unstored String still has room, so it gets a reader.
    EXPECT_TRUE(TuiStoredStrings::Of(storage, sourced).has_value()); // room while every value is kept
    storage.ChangeStoredValuesOnly(true);
    EXPECT_FALSE(TuiStoredStrings::Of(storage, sourced).has_value());
    // Internal twins never get a reader, even for a String that qualifies on the main side.
    EXPECT_FALSE(TuiStoredStrings::Of(storage, *storage.InternalValueDefs().ValueDefForLink(name)).has_value());
}

} // namespace
} // namespace ui
