// The autofilter of a BIFF sheet: AUTOFILTERINFO and AUTOFILTER records with their DOPER conditions.

#include "xls/biff/sheet/BIFF_Autofilter.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/sheet/SheetGroupTestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::Bytes8;
using test::Concat;
using test::DoubleOf;
using test::DWord;
using test::Record;
using test::TBytes;
using test::TGroupStream;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// A DOPER of a string of length characters.
TBytes StringDoper(uint8_t op, uint8_t length) {
    // Type 6 and the operator, a zero DWord, the character count, a byte of 1 and a zero word. The
    // characters themselves follow after both DOPERs.
    return Concat({{6, op}, DWord(0), {length, 1}, Word(0)});
}

// Column word, a zero options word, the two 10-byte DOPERs and any string characters.
TBytes AutoFilter(uint16_t column, const TBytes& doper1, const TBytes& doper2, const TBytes& strings = {}) {
    return Record(BIFFRecordAutoFilter, Concat({Word(column), Word(0), doper1, doper2, strings}));
}

// Ten zero bytes read as a condition of kind afkNone.
const TBytes NoDoper(10, 0);

struct TAutoFilterFixture : test::TBIFFModel {
    // Sheet 0's filters; the base has already read its workbook when this reference is bound.
    TAutoFilters& Filters = Biff.GetSheet(0).AutoFilters();

    // Reads the group that starts with a FILTERMODE and goes on with following.
    std::string ReadGroup(const TBytes& following) {
        TGroupStream group(following);
        std::vector<uint8_t> buffer;
        // MessageOf gives "no exception" when nothing is raised, so callers compare a string
        // either way.
        return MessageOf([&] { Filters.ReadAutoFilter(group.Stream, buffer); });
    }
};

TEST(TAutoFilters, FiltersStandAtTheirColumnsWithTheArrowCount) {
    TAutoFilterFixture fixture;
    // AUTOFILTERINFO gives 3 arrows and only column 2 has an AUTOFILTER; the NUMBER record ends
    // the group without error.
    const TBytes following = Concat({Record(BIFFRecordAutoFilterInfo, Word(3)), AutoFilter(2, NoDoper, NoDoper),
                                     Record(BIFFRecordNumber, TBytes(14, 0))});
    EXPECT_EQ(fixture.ReadGroup(following), "no exception");
    EXPECT_EQ(fixture.Filters.DropDownCount(), 3);
    ASSERT_EQ(fixture.Filters.Count(), 3);
    // Columns without an AUTOFILTER hold nullptr, and the list spans all three arrows.
    EXPECT_EQ(fixture.Filters.GetItem(0), nullptr);
    EXPECT_EQ(fixture.Filters.GetItem(1), nullptr);
    ASSERT_NE(fixture.Filters.GetItem(2), nullptr);
    EXPECT_EQ(fixture.Filters.GetItem(2)->Column, 2);
    EXPECT_EQ(fixture.Filters.GetItem(2)->Condition[0].Kind, afkNone);
}

TEST(TAutoFilter, ConditionsReadTheirValues) {
    TAutoFilterFixture fixture;
    // Each string starts with a flag byte, 0 for one-byte and 1 for two-byte characters, in the
    // order of the DOPERs that claim them.
    const TBytes strings = Concat({{0}, Bytes8("abc"), {1}, test::Utf16(u"xyz")});
    // Type 2 is an RK value: (25 << 2) | 2 is 102, whose bit 1 marks an integer, so 102 shifted
    // right by 2 reads as 25.
    const TBytes rk = Concat({{2, 4}, DWord((25u << 2) | 2), Word(0), Word(0)});
    // Type 4 holds an IEEE double.
    const TBytes number = Concat({{4, 3}, DoubleOf(2.5)});
    // Type 8: a first byte of 1 makes 7 an error code, and a first byte of 0 makes 1 a boolean.
    const TBytes error = Concat({{8, 2}, {1, 7}, TBytes(6, 0)});
    const TBytes boolean = Concat({{8, 2}, {0, 1}, TBytes(6, 0)});
    const TBytes following = Concat({AutoFilter(0, StringDoper(2, 3), StringDoper(4, 3), strings),
                                     AutoFilter(1, rk, number), AutoFilter(2, error, boolean)});
    EXPECT_EQ(fixture.ReadGroup(following), "no exception");
    ASSERT_EQ(fixture.Filters.Count(), 3);
    const TAutoFilter& texts = *fixture.Filters.GetItem(0);
    EXPECT_EQ(texts.Condition[0].Kind, afkString);
    EXPECT_EQ(texts.Condition[0].Operator, 2);
    EXPECT_EQ(Utf8(texts.Condition[0].Text), "abc");
    EXPECT_EQ(texts.Condition[1].Operator, 4);
    EXPECT_EQ(Utf8(texts.Condition[1].Text), "xyz");
    const TAutoFilter& numbers = *fixture.Filters.GetItem(1);
    EXPECT_EQ(numbers.Condition[0].Kind, afkNumber);
    EXPECT_EQ(numbers.Condition[0].Number, 25);
    EXPECT_EQ(numbers.Condition[1].Number, 2.5);
    const TAutoFilter& codes = *fixture.Filters.GetItem(2);
    EXPECT_EQ(codes.Condition[0].Kind, afkError);
    EXPECT_EQ(codes.Condition[0].BoolErr, 7);
    EXPECT_EQ(codes.Condition[1].Kind, afkBoolean);
    EXPECT_EQ(codes.Condition[1].BoolErr, 1);
}

TEST(TAutoFilters, DamagedRecordsFail) {
    struct TCase {
        const char* Name;
        TBytes Following;
        const char* Message;
    };
    // First case: 24 fixed bytes and a flag byte put the text at offset 25, where 30 characters
    // cannot fit in 28 bytes. Second case: a 2-byte record ends before the word at offset 2. Third
    // case: column 300 is past a sheet's columns.
    const TCase cases[] = {
        {"string past the end", AutoFilter(0, StringDoper(2, 30), NoDoper, Concat({{0}, Bytes8("abc")})),
         "Record 009E is damaged: 30 bytes from offset 25 run past its 28 bytes"},
        {"short record", Record(BIFFRecordAutoFilter, Word(1)),
         "Record 009E is damaged: 2 bytes from offset 2 run past its 2 bytes"},
        {"column past the sheet", AutoFilter(300, NoDoper, NoDoper),
         "AUTOFILTER for column 300 lies beyond the last column of a sheet"},
    };
    for (const TCase& test : cases) {
        // A fresh fixture for each case, so no case sees another case's filters.
        TAutoFilterFixture fixture;
        EXPECT_EQ(fixture.ReadGroup(test.Following), test.Message) << test.Name;
    }
}

TEST(TAutoFilters, ClearDeletesTheSheetsFilterDatabaseName) {
    TAutoFilterFixture fixture;
    TInternalNames& names = fixture.Biff.FormulaHandler().InternalNames();
    TInternalName& name = names.Add();
    // A built-in name keeps the one character of its number: 13, the filter database.
    name.SetStoredName({0, 13});
    // Stored index 1 means sheet 0, the sheet whose filters are read here.
    name.SetSheetIndex(1);
    ASSERT_NE(names.FindBuiltin(13, 0), nullptr);
    EXPECT_EQ(fixture.ReadGroup(AutoFilter(0, NoDoper, NoDoper)), "no exception");
    // Clearing the sheet empties its filters and deletes that name.
    fixture.Biff.GetSheet(0).Clear();
    EXPECT_EQ(fixture.Filters.Count(), 0);
    EXPECT_EQ(names.FindBuiltin(13, 0), nullptr);
}

} // namespace
} // namespace xls
