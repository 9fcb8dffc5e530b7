/*
 * Tests how the reader turns the globals substream of a workbook into the data model and into the
 * BIFF-side storage. The data model is `model.Manager` and the BIFF-side storage is `model.Biff`.
 * Each test builds record bytes with the test helpers and reads them into a fresh `TBIFFModel`
 * through `ReadWorkbook8`, `ReadBook5` or `Read`. It then checks the data model and the raw
 * records kept per sheet or in `Globals()`. Damaged input is checked by searching the text that
 * `MessageOf` catches. `ReadGlobals8` saves tests from building substreams, and `DoubleBytes`
 * gives the byte layout of a floating-point record body.
 */
#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <bit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::BOF5;
using test::BoundSheet5;
using test::BoundSheet8;
using test::Bytes8;
using test::Concat;
using test::DWord;
using test::EOFRecord;
using test::Flagged16;
using test::Record;
using test::StoredBody;
using test::StoredIds;
using test::Substream5;
using test::Substream8;
using test::SubstreamGlobals;
using test::SubstreamWorksheet;
using test::TBIFFModel;
using test::TBytes;
using test::Word;
using test::WordRecord;
using test_support::MessageOf;
using test_support::Utf8;

// Passes the records to `Workbook8WithSheet` and reads its result, so a test lists only the
// globals records it checks.
void ReadGlobals8(TBIFFModel& model, std::initializer_list<TBytes> records) {
    model.ReadWorkbook8(test::Workbook8WithSheet(records));
}

// Takes the IEEE bits of value with `bit_cast` and writes the low 32 bits before the high 32 bits.
// Swapping the halves would make the reader see another number, so the `DELTA` check would fail.
TBytes DoubleBytes(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    return Concat({DWord(static_cast<uint32_t>(bits)), DWord(static_cast<uint32_t>(bits >> 32))});
}

// The third `BOUNDSHEET8` has type 2 and is matched to the chart substream, which holds no
// records. Each worksheet substream holds one `Marked(n)` record, so the marks show which
// substream each BIFF sheet took.
TEST(TXLSReadBIFF, TheSheetListGivesNamesAndVisibilityAndPlacesChartSheetsWithoutBIFFSheets) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat({
        Substream8(SubstreamGlobals, {BoundSheet8(u"可见"), BoundSheet8(u"Hidden", 1), BoundSheet8(u"Chart", 1, 2),
                                      BoundSheet8(u"Very", 2)}),
        Substream8(SubstreamWorksheet, {test::Marked(1)}),
        Substream8(SubstreamWorksheet, {test::Marked(2)}),
        Substream8(test::SubstreamChart, {}),
        Substream8(SubstreamWorksheet, {test::Marked(4)}),
    }));
    // The chart sheet counts here but gets no BIFF sheet, so the next line expects 3.
    ASSERT_EQ(model.Manager.Worksheets().Count(), 4);
    ASSERT_EQ(model.Biff.Sheets().Count(), 3);
    // `BIFFSheet` is the index in `model.Biff`. "Very" is model sheet 3 but BIFF sheet 2, because
    // the chart sheet is skipped.
    const struct {
        const char* Name;
        uint8_t State;
        bool Chart;
        int32_t BIFFSheet;
        THiddenState Hidden;
        uint8_t Mark;
    } expected[] = {{"可见", 0, false, 0, hsVisible, 1},
                    {"Hidden", 1, false, 1, hsHidden, 2},
                    {"Chart", 1, true, -1, hsVisible, 0},
                    {"Very", 2, false, 2, hsVeryHidden, 4}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Utf8(model.Sheet(i).GetName()), expected[i].Name);
        EXPECT_EQ(model.Sheet(i).GetState(), expected[i].State);
        EXPECT_EQ(model.Sheet(i).GetIsChartsheet(), expected[i].Chart);
        // A `BIFFSheet` of -1 marks the chart sheet, which has nothing to check on the BIFF side.
        if (expected[i].BIFFSheet >= 0) {
            const TSheet& sheet = model.Biff.GetSheet(expected[i].BIFFSheet);
            EXPECT_EQ(Utf8(sheet.Name()), expected[i].Name);
            EXPECT_EQ(sheet.Hidden(), expected[i].Hidden);
            // One mark per sheet, equal to the mark of its own substream, shows that the
            // substreams are paired with the `BOUNDSHEET` entries in order with the chart left
            // out.
            EXPECT_EQ(test::MarksIn(sheet.Storage()), (std::vector<uint8_t>{expected[i].Mark}));
        }
    }
}

// In BIFF5, the 8-bit `BOUNDSHEET` name is decoded with the code page from the `CODEPAGE` record
// read before it. The cases show that 32769 maps 0xE9 as 1252 does, and 32768 maps 0x8E as 10000
// does.
TEST(TXLSReadBIFF, EightBitTextBeforeBIFF8FollowsTheCodePageRecord) {
    const struct {
        uint16_t CodePage;
        TBytes Name;
        std::u16string Expected;
    } cases[] = {
        {936, {0xCF, 0xFA, 0xCA, 0xDB}, u"销售"},
        {1252, {'c', 'a', 'f', 0xE9, 0x80}, u"caf\u00E9\u20AC"},
        {32769, {0xE9}, u"\u00E9"},
        {10000, {'c', 'a', 'f', 0x8E}, u"caf\u00E9"},
        {32768, {0x8E}, u"\u00E9"},
    };
    // A new model per case, so no code page carries over from an earlier case.
    for (const auto& c : cases) {
        TBIFFModel model;
        model.ReadBook5(
            Concat({Substream5(SubstreamGlobals, {WordRecord(BIFFRecordCodePage, c.CodePage), BoundSheet5(c.Name)}),
                    Substream5(SubstreamWorksheet, {})}));
        ASSERT_EQ(model.Manager.Worksheets().Count(), 1);
        EXPECT_EQ(model.Sheet(0).GetName(), c.Expected) << c.CodePage;
    }
}

// The name here has a length of 2 and an option byte of 0, so its two bytes are 8-bit text. The
// test expects them as U+00CF U+00FA even though `CODEPAGE` says 936.
TEST(TXLSReadBIFF, EightBitTextOfBIFF8IsLatin1WhateverTheCodePage) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat(
        {Substream8(SubstreamGlobals, {WordRecord(BIFFRecordCodePage, 936),
                                       Record(BIFFRecordBoundSheet, Concat({DWord(0), {0, 0, 2, 0, 0xCF, 0xFA}}))}),
         Substream8(SubstreamWorksheet, {})}));
    EXPECT_EQ(model.Sheet(0).GetName(), u"\u00CF\u00FA");
}

// Excel on the Macintosh counted dates from 1904 before BIFF5 too: a worksheet file of BIFF2 to BIFF4 says so in its
// DATEMODE.
TEST(TXLSReadBIFF, TheDateSystemOfABIFF2To4WorksheetReachesTheModel) {
    // Each of the three BOF ids carries a version word of 0 and the worksheet type, with no
    // globals substream. The `DATEMODE` of that one worksheet still sets `Date1904` on the
    // workbook.
    for (const uint16_t bofId : {BIFFRecordBOF2, BIFFRecordBOF3, BIFFRecordBOF4}) {
        SCOPED_TRACE(bofId);
        TBIFFModel model;
        model.Read(Concat({Record(bofId, Concat({Word(0), Word(SubstreamWorksheet)})),
                           WordRecord(BIFFRecordDateMode, 1), EOFRecord()}));
        EXPECT_TRUE(model.Manager.Workbook().GetWorkbookPr().GetDate1904());
    }
}

// `PASSWORD` arrives unchanged as 0xCE4B. `PRECISION` 0 clears `FullPrecision`. `BOOKBOOL` 0x0041
// has bit 0 set, which gives `SaveExternalLinkValues` false, and (0x41 >> 5) & 3 = 2 for
// `UpdateLinks`.
TEST(TXLSReadBIFF, WorkbookSettingsReachTheModel) {
    TBIFFModel model;
    ReadGlobals8(model, {WordRecord(BIFFRecordDateMode, 1), WordRecord(BIFFRecordBackup, 1),
                         WordRecord(BIFFRecordPrecision, 0), WordRecord(BIFFRecordRefreshAll, 1),
                         WordRecord(BIFFRecordWindowProtect, 1), WordRecord(BIFFRecordPassword, 0xCE4B),
                         WordRecord(BIFFRecordBookBool, 0x0041)});
    TXc12DataWorkbook& workbook = model.Manager.Workbook();
    EXPECT_TRUE(workbook.GetWorkbookPr().GetDate1904());
    EXPECT_TRUE(workbook.GetWorkbookPr().GetBackupFile());
    EXPECT_FALSE(workbook.GetCalcPr().GetFullPrecision());
    EXPECT_TRUE(workbook.GetWorkbookPr().GetRefreshAllConnections());
    EXPECT_TRUE(workbook.GetWorkbookProtection().GetLockWindows());
    EXPECT_EQ(workbook.GetWorkbookProtection().GetWorkbookPassword(), 0xCE4B);
    EXPECT_FALSE(workbook.GetWorkbookPr().GetSaveExternalLinkValues());
    EXPECT_EQ(workbook.GetWorkbookPr().GetUpdateLinks(), 2);
}

// These records sit in the worksheet substream yet set the workbook's `CalcPr`. A `CALCMODE` of
// 0xFFFF gives 2 and a `CALCMODE` of 0 gives 0. With no `CALCMODE`, the mode stays 1. `REFMODE` 0
// gives `RefMode` 1, and with no `REFMODE` it stays 0.
TEST(TXLSReadBIFF, CalculationSettingsOfTheSheetsReachTheModel) {
    const struct {
        TBytes Record;
        uint8_t CalcMode;
        uint8_t RefMode;
    } cases[] = {
        {WordRecord(BIFFRecordCalcMode, 0xFFFF), 2, 0},
        {WordRecord(BIFFRecordCalcMode, 0), 0, 0},
        {WordRecord(BIFFRecordRefMode, 0), 1, 1},
    };
    for (const auto& c : cases) {
        TBIFFModel model;
        model.ReadWorkbook8(
            Concat({Substream8(SubstreamGlobals, {BoundSheet8(u"S")}), Substream8(SubstreamWorksheet, {c.Record})}));
        EXPECT_EQ(model.Manager.Workbook().GetCalcPr().GetCalcMode(), c.CalcMode);
        EXPECT_EQ(model.Manager.Workbook().GetCalcPr().GetRefMode(), c.RefMode);
    }
    // `DELTA` carries an 8-byte double built by `DoubleBytes`. `SAVERECALC` 0 turns `CalcOnSave`
    // off.
    TBIFFModel model;
    model.ReadWorkbook8(
        Concat({Substream8(SubstreamGlobals, {BoundSheet8(u"S")}),
                Substream8(SubstreamWorksheet,
                           {WordRecord(BIFFRecordCalcCount, 7), WordRecord(BIFFRecordIteration, 1),
                            Record(BIFFRecordDelta, DoubleBytes(0.25)), WordRecord(BIFFRecordSaveRecalc, 0)})}));
    const TXc12CalcPr& calc = model.Manager.Workbook().GetCalcPr();
    EXPECT_EQ(calc.GetIterateCount(), 7);
    EXPECT_TRUE(calc.GetIterate());
    EXPECT_EQ(calc.GetIterateDelta(), 0.25);
    EXPECT_FALSE(calc.GetCalcOnSave());
    // The sheet keeps them as its default records.
    EXPECT_EQ(StoredBody(model.Biff.GetSheet(0).Storage(), BIFFRecordCalcCount), Word(7));
}

TEST(TXLSReadBIFF, Window1GivesTheBookView) {
    // Active sheet 2 at offset 10, first visible tab 1 at offset 12; hidden, tabs shown, no date grouping.
    const TBytes window1 =
        Concat({Word(10), Word(20), Word(3000), Word(2000), Word(0x0061), Word(2), Word(1), Word(1), Word(500)});
    TBIFFModel model;
    ReadGlobals8(model, {Record(BIFFRecordWindow1, window1)});
    // A single `WINDOW1` yields book view 0.
    const TXc12BookView& view = *model.Manager.Workbook().GetBookViews().GetItem(0);
    EXPECT_EQ(view.GetActiveTab(), 2);
    EXPECT_EQ(view.GetFirstSheet(), 1);
    EXPECT_EQ(view.GetVisibility(), 1);
    EXPECT_FALSE(view.GetMinimized());
    EXPECT_TRUE(view.GetWindow().GetShowSheetTabs());
    EXPECT_FALSE(view.GetWindow().GetShowHorizontalScroll());
    EXPECT_FALSE(view.GetAutoFilterDateGrouping());
    EXPECT_EQ(view.GetWindow().GetXWindow(), 10);
    EXPECT_EQ(view.GetWindow().GetWindowHeight(), 2000);
    EXPECT_EQ(view.GetWindow().GetTabRatio(), 500);
    // The globals keep the body byte for byte next to the parsed view.
    EXPECT_EQ(StoredBody(model.Biff.Globals(), BIFFRecordWindow1), window1);
}

// A WINDOW1 longer than its 18 bytes after one of the usual size, and one that ends after its options: the fields a
// record holds are read, the bytes beyond dropped, and the fields it lacks keep their defaults.
TEST(TXLSReadBIFF, Window1OfAnotherSizeGivesTheFieldsItHolds) {
    // Options 0x0038 leave bit 0 clear, so both records are visible. Only the later record's
    // values show in view 0: x 30, active tab 2, ratio 700.
    const TBytes usual =
        Concat({Word(10), Word(20), Word(3000), Word(2000), Word(0x0038), Word(1), Word(0), Word(1), Word(500)});
    const TBytes longer = Concat(
        {Word(30), Word(40), Word(5000), Word(4000), Word(0x0038), Word(2), Word(1), Word(1), Word(700), Word(0xFFFF)});
    TBIFFModel model;
    ReadGlobals8(model, {Record(BIFFRecordWindow1, usual), Record(BIFFRecordWindow1, longer)});
    const TXc12BookView& view = *model.Manager.Workbook().GetBookViews().GetItem(0);
    EXPECT_EQ(view.GetWindow().GetXWindow(), 30);
    EXPECT_EQ(view.GetActiveTab(), 2);
    EXPECT_EQ(view.GetWindow().GetTabRatio(), 700);
    // The stored body is cut to 18 bytes, dropping the trailing `Word(0xFFFF)`.
    EXPECT_EQ(StoredBody(model.Biff.Globals(), BIFFRecordWindow1), TBytes(longer.begin(), longer.end() - 2));

    TBIFFModel shorter;
    // The body is 9 bytes: four words and a single option byte with bit 0 set, which makes the
    // view hidden.
    ReadGlobals8(shorter, {Record(BIFFRecordWindow1, Concat({Word(10), Word(20), Word(3000), Word(2000), {0x01}}))});
    const TXc12BookView& hidden = *shorter.Manager.Workbook().GetBookViews().GetItem(0);
    EXPECT_EQ(hidden.GetVisibility(), 1);
    EXPECT_EQ(hidden.GetWindow().GetWindowWidth(), 3000);
    // The active tab and the tab ratio are absent, so their defaults 0 and 600 remain.
    EXPECT_EQ(hidden.GetActiveTab(), 0);
    EXPECT_EQ(hidden.GetWindow().GetTabRatio(), 600);
    // Even the short record is stored at the full 18 bytes.
    EXPECT_EQ(StoredBody(shorter.Biff.Globals(), BIFFRecordWindow1).size(), 18u);
}

TEST(TXLSReadBIFF, WriteAccessGivesTheLastUserInEitherLayout) {
    TBIFFModel model8;
    // The BIFF8 layout is a word length of 2, the flagged UTF-16 name, and space padding.
    model8.ReadWorkbook8(test::Workbook8WithSheet(
        {Record(BIFFRecordWriteAccess, Concat({Word(2), Flagged16(u"张三"), TBytes(105, ' ')}))}));
    EXPECT_EQ(model8.Manager.Workbook().GetLastUserName(), u"张三");

    // BIFF5 writes it before CODEPAGE; the name is read in the code page all the same, and kept in the BIFF8 layout
    // padded with spaces.
    TBIFFModel model5;
    // The BIFF5 body starts with a length byte of 4 and its four name bytes. The test expects them
    // decoded with the 936 of the `CODEPAGE` that follows.
    model5.ReadBook5(
        Concat({Substream5(SubstreamGlobals, {Record(BIFFRecordWriteAccess, {4, 0xD5, 0xC5, 0xC8, 0xFD, ' '}),
                                              WordRecord(BIFFRecordCodePage, 936), BoundSheet5(Bytes8("S"))}),
                Substream5(SubstreamWorksheet, {})}));
    EXPECT_EQ(model5.Manager.Workbook().GetLastUserName(), u"张三");
    const TBytes stored = StoredBody(model5.Biff.Globals(), BIFFRecordWriteAccess);
    // The stored form has a word length of 4, a zero option byte, the same four bytes and 105
    // spaces.
    EXPECT_EQ(stored, Concat({{4, 0, 0, 0xD5, 0xC5, 0xC8, 0xFD}, TBytes(105, ' ')}));

    // Text that is no counted string leaves the name empty.
    TBIFFModel broken;
    broken.ReadWorkbook8(
        test::Workbook8WithSheet({Record(BIFFRecordWriteAccess, Concat({Bytes8("None"), TBytes(108, ' ')}))}));
    EXPECT_EQ(broken.Manager.Workbook().GetLastUserName(), u"");
}

// A BIFF8 NAME with a UTF-16 name (or built-in code) and tokens.
TBytes NameRecord(uint16_t options, std::u16string_view name, uint16_t sheet, const TBytes& tokens,
                  const TBytes& texts = {}, TBytes textLengths = {0, 0, 0, 0}) {
    // The body is, in order: options, a zero byte and the name length in characters, the token
    // byte count, a zero word, the sheet, four length bytes for the trailing texts, the flagged
    // name, the tokens and the texts. In the "Total" case, `textLengths` {0, 3, 0, 0} gives the
    // description "Sum".
    return Record(BIFFRecordName, Concat({Word(options),
                                          {0, static_cast<uint8_t>(name.size())},
                                          Word(static_cast<uint16_t>(tokens.size())),
                                          Word(0),
                                          Word(sheet),
                                          textLengths,
                                          Flagged16(name),
                                          tokens,
                                          texts}));
}

// Option 0x0020 makes each one-character name a built-in code. A record sheet of 2 becomes
// `LocalSheetId` 1, and sheet 0 becomes -1. In the model, every token list gains a leading 0xFF.
TEST(TXLSReadBIFF, NamesGiveDefinedNamesWithTheirTokens) {
    const TBytes area = {0x3B, 0, 0, 0, 0, 1, 0, 0, 0};
    TBIFFModel model;
    ReadGlobals8(model, {
                            NameRecord(0x0020, u"\x06", 2, area),
                            NameRecord(0x0020, u"\x0D", 1, area),
                            NameRecord(0x0020, u"\x01", 0, {}),
                            NameRecord(0x0002 | 0x0001 | (3 << 6), u"Total", 0, {0x1E, 7, 0},
                                       Concat({Flagged16(u"Sum")}), {0, 3, 0, 0}),
                        });
    TXc12DefinedNames& names = model.Manager.Workbook().GetDefinedNames();
    ASSERT_EQ(names.Count(), 4);
    EXPECT_EQ(names.GetItem(0)->GetBuiltIn(), 4) << "Print_Area";
    EXPECT_EQ(names.GetItem(0)->GetLocalSheetId(), 1);
    EXPECT_EQ(names.GetItem(0)->GetPtgs(), Concat({{0xFF}, area}));
    EXPECT_EQ(names.GetItem(1)->GetBuiltIn(), 7) << "_FilterDatabase";
    EXPECT_EQ(Utf8(names.GetItem(2)->GetName()), "Auto_Open");
    EXPECT_EQ(names.GetItem(2)->GetBuiltInCode(), 1);
    EXPECT_EQ(names.GetItem(2)->GetLocalSheetId(), -1);
    const TXc12DefinedName& total = *names.GetItem(3);
    EXPECT_EQ(Utf8(total.GetName()), "Total");
    EXPECT_TRUE(total.GetHidden());
    EXPECT_TRUE(total.GetFunction());
    EXPECT_EQ(total.GetFunctionGroupId(), 3);
    EXPECT_EQ(Utf8(total.GetDescription()), "Sum");
    EXPECT_EQ(total.GetPtgs(), (TBytes{0xFF, 0x1E, 7, 0}));
}

// The body is 2+2+2+2+2+4 bytes, plus 3 for the flagged one-character name and 3 token bytes: 20
// bytes. So the tokens start at offset 17, and the claimed 40 bytes run past the end, which the
// reader must reject.
TEST(TXLSReadBIFF, NameCountsMustFitTheRecord) {
    const TBytes tooManyTokens =
        Record(BIFFRecordName,
               Concat({Word(0), {0, 1}, Word(40), Word(0), Word(0), TBytes(4, 0), Flagged16(u"N"), TBytes(3, 0)}));
    TBIFFModel model;
    EXPECT_NE(MessageOf([&] {
                  ReadGlobals8(model, {tooManyTokens});
              }).find("Record 0018 is damaged: 40 bytes from offset 17 run past its 20 bytes"),
              std::string::npos);
}

TEST(TXLSReadBIFF, ExternalReferencesStayRawWithTheirCrnRecords) {
    // The `XCT` announces 2 `CRN` records for sheet index 0. The full workbook supplies both.
    const TBytes xct = Record(BIFFRecordXct, Concat({Word(2), Word(0)}));
    const TBytes crn = Record(BIFFRecordCrn, {0, 0, 0, 0});
    TBIFFModel model;
    // Another workbook "b" with its one sheet "S", whose cells the CRN records cache.
    const TBytes otherBook = Concat({Word(1), Word(1), {0, 'b'}, Word(1), {0, 'S'}});
    model.ReadWorkbook8(test::Workbook8WithSheet({Record(BIFFRecordSupBook, otherBook), xct, crn, crn}));
    const std::vector<uint16_t> ids = StoredIds(model.Biff.Globals());
    const auto supBook = std::find(ids.begin(), ids.end(), BIFFRecordSupBook);
    ASSERT_NE(supBook, ids.end());
    // A `BIFFMarkerExternals` entry stands just before `SUPBOOK`, and the external records follow
    // it raw and in file order.
    EXPECT_EQ(
        std::vector<uint16_t>(supBook - 1, supBook + 4),
        (std::vector<uint16_t>{BIFFMarkerExternals, BIFFRecordSupBook, BIFFRecordXct, BIFFRecordCrn, BIFFRecordCrn}));
    TBIFFModel cut;
    EXPECT_NE(
        MessageOf([&] {
            // This stream has a BOF but no `EOF`, and only one of the two `CRN` records the `XCT`
            // announced, so reading must fail.
            cut.ReadWorkbook8(Concat({test::BOF8(SubstreamGlobals), Record(BIFFRecordSupBook, otherBook), xct, crn}));
        }).find("CRN record missing"),
        std::string::npos);
}

TEST(TXLSReadBIFF, FileSharingAndStylesAreKeptForTheWorkbookObject) {
    // `FILESHARING` is kept byte for byte.
    const TBytes sharing = {1, 0, 0x4B, 0xCE, 0, 0};
    // Bit 15 of 0x8010 marks a built-in style, whose body is the flags word and two bytes.
    const TBytes builtIn = Concat({Word(0x8010), {3, 0xFF}});
    const TBytes own = Concat({Word(0x0015), Word(2), Flagged16(u"Mo")});
    TBIFFModel model;
    model.ReadWorkbook8(
        test::Workbook8WithSheet({Record(BIFFRecordFileSharing, sharing), Record(BIFFRecordStyle, builtIn),
                                  Record(BIFFRecordStyle, Concat({own, TBytes{9, 9}}))}));
    EXPECT_EQ(model.Biff.FileSharing(), sharing);
    ASSERT_EQ(model.Biff.Styles().size(), 2u);
    EXPECT_EQ(model.Biff.Styles()[0], builtIn);
    EXPECT_EQ(model.Biff.Styles()[1], own);
    TBIFFModel cut;
    EXPECT_NE(MessageOf([&] {
                  cut.ReadWorkbook8(
                      test::Workbook8WithSheet({Record(BIFFRecordStyle, Concat({Word(0x0015), Word(9), {0}}))}));
              }).find("String of 9 characters"),
              std::string::npos);
}

TEST(TXLSReadBIFF, BookBoolPutsTheStylesPlaceAfterIt) {
    TBIFFModel model;
    // 0x0063 is simply a record that follows `BOOKBOOL` in the stream.
    model.ReadWorkbook8(test::Workbook8WithSheet({WordRecord(BIFFRecordBookBool, 0), Record(0x0063, {1})}));
    const std::vector<uint16_t> ids = StoredIds(model.Biff.Globals());
    const auto bookBool = std::find(ids.begin(), ids.end(), BIFFRecordBookBool);
    ASSERT_NE(bookBool, ids.end());
    // The reader puts a `BIFFMarkerStyles` entry straight after `BOOKBOOL`, ahead of the next
    // record.
    EXPECT_EQ(*(bookBool + 1), BIFFMarkerStyles);
    EXPECT_EQ(*(bookBool + 2), 0x0063);
}

TEST(TXLSReadBIFF, CorpusWorkbooksGiveTheirSheets) {
    // The test is skipped, not failed, when the external files are absent.
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    const struct {
        const char* File;
        std::vector<std::string> Names;
        std::vector<uint8_t> States;
    } cases[] = {
        // A chart sheet among them has its place and no BIFF sheet.
        {"calamine/tests/any_sheets.xls", {"Visible", "Hidden", "VeryHidden", "Chart"}, {0, 1, 2, 0}},
        {"calamine/tests/xls_cross_sheet_chart.xls", {"Report", "Data"}, {0, 0}},
        {"generated/gbk_biff7_gnumeric_zh.xls", {"gbk_test.csv"}, {0}},
    };
    for (const auto& c : cases) {
        TBIFFModel model;
        // `LoadFromFile` reads the file that `SetFilename` names.
        model.Biff.SetFilename(test_support::CorpusDir() + u"/" + rtl::Utf8ToUnicode(c.File));
        model.Biff.LoadFromFile();
        std::vector<std::string> names;
        std::vector<uint8_t> states;
        for (int32_t i = 0; i < model.Manager.Worksheets().Count(); ++i) {
            names.push_back(Utf8(model.Sheet(i).GetName()));
            states.push_back(model.Sheet(i).GetState());
        }
        // Every BIFF sheet, not only the first, must be fully read.
        for (int32_t i = 0; i < model.Biff.Sheets().Count(); ++i) {
            EXPECT_TRUE(model.Biff.GetSheet(i).IsRead()) << c.File << " " << i;
        }
        EXPECT_EQ(names, c.Names) << c.File;
        EXPECT_EQ(states, c.States) << c.File;
    }
}

} // namespace
} // namespace xls
