// The record groups a BIFF sheet keeps, as the reader meets them in files: conditional formats, autofilters and
// validations, a damaged group left out with a warning while the cells still arrive; and the sheet storages written
// back.

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/sheet/SheetGroupTestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::CellRecord;
using test::CellWorkbook8;
using test::Concat;
using test::DoubleOf;
using test::DWord;
using test::Record;
using test::TBIFFModel;
using test::TBytes;
using test::Word;
using test_support::Utf8;

// The cell is built with 5, 0 and looked up by `HasNumberCell` as 0, 5. Its presence shows that
// the cells past a group were still read.
const TBytes NumberCell = CellRecord(BIFFRecordNumber, 5, 0, 0, DoubleOf(42));

// Finds the one number cell on model sheet 0 and returns only whether it was found.
bool HasNumberCell(TBIFFModel& model) {
    TXLSCellHandle cell;
    return model.Sheet(0).GetCells().FindCell(0, 5, cell);
}

// The body is the flags 0x000C0183, four strings each of length 1 holding a zero character, two
// zero-size formulas, a range count of 1, and one all-zero range.
const TBytes EmptyDV =
    Record(BIFFRecordDV, Concat({DWord(0x000C0183), Concat({Word(1), {0, 0}}), Concat({Word(1), {0, 0}}),
                                 Concat({Word(1), {0, 0}}), Concat({Word(1), {0, 0}}), Word(0), Word(0), Word(0),
                                 Word(0), Word(1), Word(0), Word(0), Word(0), Word(0)}));

// The last `DWord` is the number of `DV` records the reader expects next. `DVal(2)` followed by a
// single `DV` makes the "DV missing" case.
TBytes DVal(uint32_t count) {
    return Record(BIFFRecordDVal, Concat({Word(0), DWord(0), DWord(0), DWord(0xFFFFFFFF), DWord(count)}));
}

// `ccf` is the number of `CF` records that follow. The rest is a zero word, an 8-byte zero
// bounding area, a range count of 1 and one zero range.
TBytes CondFmt(uint16_t ccf) {
    return Record(BIFFRecordCondFmt,
                  Concat({Word(ccf), Word(0), TBytes(8, 0), Word(1), Word(0), Word(0), Word(0), Word(0)}));
}

// The body is 2+2+2+4+2 = 12 bytes, which is the size the short `CF` case expects to run past its
// 5 bytes.
const TBytes EmptyCF = Record(BIFFRecordCF, Concat({{1, 3}, Word(0), Word(0), DWord(0x003FFFFF), Word(0)}));

// `AUTOFILTERINFO` `Word(2)` gives `DropDownCount` 2. One `AUTOFILTER` for entry 1 makes `Count`
// 2, and entry 0 stays empty.
TEST(TXLSReadBIFF, SheetGroupsGoToTheBIFFSheet) {
    TBIFFModel model;
    model.ReadWorkbook8(
        CellWorkbook8({CondFmt(1), EmptyCF, DVal(1), EmptyDV, Record(BIFFRecordFilterMode, {}),
                       Record(BIFFRecordAutoFilterInfo, Word(2)),
                       Record(BIFFRecordAutoFilter, Concat({Word(1), Word(0), TBytes(20, 0)})), NumberCell}));
    const TSheet& sheet = model.Biff.GetSheet(0);
    EXPECT_EQ(sheet.ConditionalFormats().Count(), 1);
    EXPECT_EQ(sheet.Validations().Count(), 1);
    EXPECT_EQ(sheet.AutoFilters().DropDownCount(), 2);
    EXPECT_EQ(sheet.AutoFilters().Count(), 2);
    EXPECT_TRUE(HasNumberCell(model));
    EXPECT_TRUE(model.WarningNumbers().empty());
    // None of the group's records is kept raw.
    for (const uint16_t id : {BIFFRecordCondFmt, BIFFRecordCF, BIFFRecordDVal, BIFFRecordDV, BIFFRecordFilterMode,
                              BIFFRecordAutoFilterInfo, BIFFRecordAutoFilter}) {
        EXPECT_EQ(sheet.Storage().Find(id), -1) << id;
    }
}

TEST(TXLSReadBIFF, ADamagedGroupIsLeftOutWithAWarningAndTheCellsArrive) {
    struct TCase {
        const char* Name;
        TBytes Records;
        const char* Message;
        int32_t Formats;
        int32_t Validations;
    };
    // With `ccf` 4, the reader rejects the group even though four `CF` records follow. In "DV
    // missing", the one `DV` that is present is still kept, so `Validations` is 1.
    const TCase cases[] = {
        {"ccf 4", Concat({CondFmt(4), EmptyCF, EmptyCF, EmptyCF, EmptyCF}), "sheet \"S\": Bad number of CF records.", 0,
         0},
        {"DV missing", Concat({DVal(2), EmptyDV}), "sheet \"S\": Excpected record missing: DV", 0, 1},
        {"short CF", Concat({CondFmt(2), EmptyCF, Record(BIFFRecordCF, TBytes(5, 0))}),
         "sheet \"S\": Record 01B1 is damaged: 12 bytes from offset 0 run past its 5 bytes", 0, 0},
    };
    // Each case must give exactly one `XLSWarningPartNotRead` naming sheet "S", with no exception,
    // and still read the number cell after the group.
    for (const TCase& test : cases) {
        TBIFFModel model;
        model.ReadWorkbook8(CellWorkbook8({test.Records, NumberCell}));
        EXPECT_TRUE(HasNumberCell(model)) << test.Name;
        ASSERT_EQ(model.Errors.Messages().size(), 1u) << test.Name;
        EXPECT_EQ(model.Errors.Messages()[0].Number, XLSWarningPartNotRead) << test.Name;
        EXPECT_NE(Utf8(model.Errors.Messages()[0].Text).find(test.Message), std::string::npos)
            << test.Name << ": " << Utf8(model.Errors.Messages()[0].Text);
        const TSheet& sheet = model.Biff.GetSheet(0);
        EXPECT_EQ(sheet.ConditionalFormats().Count(), test.Formats) << test.Name;
        EXPECT_EQ(sheet.Validations().Count(), test.Validations) << test.Name;
    }
}

TEST(TXLSReadBIFF, ConditionsValidationsAndAFilterOfLibreOffice) {
    TBIFFModel model;
    // The file comes from the test data directory, not the external files, so this test always
    // runs.
    model.Read(test::FileBytes(test_support::DataPath("biff/libreoffice-conditions.xls")));
    EXPECT_TRUE(model.WarningNumbers().empty());
    const TSheet& sheet = model.Biff.GetSheet(0);

    ASSERT_EQ(sheet.ConditionalFormats().Count(), 2);
    const TConditionalFormat& between = sheet.ConditionalFormats().GetItem(0);
    ASSERT_EQ(between.Areas().Count(), 1);
    EXPECT_TRUE(between.Areas().Get(0).SameCells({0, 2, 1, 2, 3}));
    const TCondFmtData& hot = between.Condition(0);
    EXPECT_TRUE(hot.CompareCell());
    EXPECT_EQ(hot.CompOperator(), coBetween);
    EXPECT_EQ(Utf8(hot.Formula1()), "1");
    EXPECT_EQ(Utf8(hot.Formula2()), "10");
    EXPECT_TRUE(hot.FmtFont().Assigned());
    EXPECT_TRUE(hot.FmtFont().FontStyle().Contains(xfsBold));
    EXPECT_EQ(hot.FmtFont().Color(), 10); // red of the default palette
    EXPECT_EQ(hot.FmtPattern().FillPattern(), efpSolid);
    EXPECT_TRUE(hot.FmtPattern().PatternAssigned());
    const TCondFmtData& formula = sheet.ConditionalFormats().GetItem(1).Condition(0);
    EXPECT_FALSE(formula.CompareCell());
    EXPECT_EQ(Utf8(formula.Formula1()), "C2>D2");
    EXPECT_TRUE(formula.FmtFont().FontStyle().Contains(xfsBold));

    ASSERT_EQ(sheet.Validations().Count(), 2);
    const TDataValidation& list = sheet.Validations().GetItem(0);
    EXPECT_EQ(list.ValidationType(), vtList);
    EXPECT_EQ(list.Options(), TValidationOptions{voAllowEmptyCells});
    EXPECT_TRUE(list.Areas().Get(0).SameCells({0, 1, 1, 1, 3}));
    // The choices are separated by a NUL character. The explicit length 8 keeps the string from
    // ending at that NUL.
    EXPECT_EQ(Utf8(list.Expression1()), std::string("\"pcs\0kg\"", 8));
    const TDataValidation& whole = sheet.Validations().GetItem(1);
    EXPECT_EQ(whole.ValidationType(), vtInteger);
    EXPECT_EQ(whole.ValidationOperator(), vopBetween);
    EXPECT_EQ(whole.ValidationStyle(), vsStop);
    EXPECT_EQ(whole.Options(), (TValidationOptions{voShowPromptBox, voShowErrorBox}));
    EXPECT_EQ(Utf8(whole.InputTitle()), "Quantity");
    EXPECT_EQ(Utf8(whole.InputMsg()), "Enter 1 to 10");
    EXPECT_EQ(Utf8(whole.ErrorTitle()), "Wrong quantity");
    EXPECT_EQ(Utf8(whole.ErrorMsg()), "Only 1 to 10");
    EXPECT_EQ(Utf8(whole.Expression1()), "1");
    EXPECT_EQ(Utf8(whole.Expression2()), "10");

    const TAutoFilters& filters = sheet.AutoFilters();
    EXPECT_EQ(filters.DropDownCount(), 4);
    ASSERT_EQ(filters.Count(), 2);
    // Filter entry 0 has no condition, so its slot is null while entry 1 holds the string
    // condition.
    EXPECT_EQ(filters.GetItem(0), nullptr);
    const TAutoFilterCondition& unit = filters.GetItem(1)->Condition[0];
    EXPECT_EQ(unit.Kind, afkString);
    EXPECT_EQ(unit.Operator, 2);
    EXPECT_EQ(Utf8(unit.Text), "pcs");
}

TEST(TXLSReadBIFF, ListValidationsOfTheCorpus) {
    // The path is built before the skip check, so it is built even when the test is then skipped.
    const rtl::UnicodeString path = test_support::CorpusDir() + u"/calamine/tests/issue_271.xls";
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    TBIFFModel model;
    model.Biff.SetFilename(path);
    model.Biff.LoadFromFile();
    int32_t lists = 0;
    // All validations in the file are checked alike: same flags, list type and options, no title
    // or message, and a quoted expression. The file must have two in all.
    for (int32_t s = 0; s < model.Biff.Sheets().Count(); ++s) {
        const TDataValidations& validations = model.Biff.GetSheet(s).Validations();
        for (int32_t i = 0; i < validations.Count(); ++i) {
            const TDataValidation& validation = validations.GetItem(i);
            EXPECT_EQ(validation.Flags(), 0x000C0183u);
            EXPECT_EQ(validation.ValidationType(), vtList);
            EXPECT_EQ(validation.Options(), (TValidationOptions{voAllowEmptyCells, voShowPromptBox, voShowErrorBox}));
            EXPECT_TRUE(validation.InputTitle().empty());
            EXPECT_TRUE(validation.ErrorMsg().empty());
            const std::string expression = Utf8(validation.Expression1());
            EXPECT_TRUE(expression.size() >= 2 && expression.front() == '"' && expression.back() == '"') << expression;
            ++lists;
        }
    }
    EXPECT_EQ(lists, 2);
}

TEST(TXLSReadBIFF, AutofilterArrowsOfTheCorpus) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    TBIFFModel model;
    model.Biff.SetFilename(test_support::CorpusDir() + u"/calamine/tests/gh548_incorrect_sst_unique_count.xls");
    model.Biff.LoadFromFile();
    std::vector<int32_t> arrows;
    // Only sheets with at least one filter arrow add to the list, so the expected counts are per
    // sheet in order.
    for (int32_t s = 0; s < model.Biff.Sheets().Count(); ++s) {
        if (model.Biff.GetSheet(s).AutoFilters().DropDownCount() > 0) {
            arrows.push_back(model.Biff.GetSheet(s).AutoFilters().DropDownCount());
        }
    }
    EXPECT_EQ(arrows, (std::vector<int32_t>{8, 17}));
}

TEST(TRecordStorageSheet, ASalesSheetStorageWrittenAndReadAgainHoldsTheSameRecords) {
    TBIFFModel model;
    model.Read(test::FileBytes(test_support::DataPath("biff/libreoffice-sales.xls")));
    const TRecordStorageSheet& storage = model.Biff.GetSheet(0).Storage();
    test::TGroupStream written({});
    // `WriteAll` must write exactly `TotalSize()` bytes.
    storage.WriteAll(written.Stream);
    EXPECT_EQ(written.Stream.Size(), storage.TotalSize());
    written.Stream.Seek(0, rtl::soBeginning);
    TBaseRecordStorage again;
    TBIFFHeader header;
    std::vector<uint8_t> body;
    // Reading stops when a full 4-byte header can no longer be read. Each body is added back under
    // its id.
    while (written.Stream.ReadHeader(header) == 4) {
        written.Stream.ReadBody(header, body);
        again.Add(header.RecID, body);
    }
    ASSERT_EQ(again.Count(), storage.Count());
    // The ids and bodies must match in order, so writing loses, adds or reorders no record.
    for (int32_t i = 0; i < storage.Count(); ++i) {
        EXPECT_EQ(again.Get(i).Id, storage.Get(i).Id) << i;
        EXPECT_EQ(again.Get(i).Body, storage.Get(i).Body) << i;
    }
}

} // namespace
} // namespace xls
