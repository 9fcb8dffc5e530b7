// The cell and formula records, built byte by byte where the point is a record's edge, and read into the cell store
// or the read-cell event.

#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::BoundSheet5;
using test::BoundSheet8;
using test::Bytes8;
using test::CellRecord;
using test::CellWorkbook8;
using test::Concat;
using test::DoubleOf;
using test::DWord;
using test::EOFRecord;
using test::Flagged16;
using test::Record;
using test::Substream5;
using test::Substream8;
using test::SubstreamGlobals;
using test::SubstreamWorksheet;
using test::TBIFFModel;
using test::TBytes;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// RK of an integer.
uint32_t IntegerRK(int32_t value) {
    return static_cast<uint32_t>(value) << 2 | 2;
}

// A BIFF8 FORMULA of a cell: result bytes, option word, tokens and what follows them.
TBytes Formula8(uint16_t row, uint16_t col, const TBytes& result, uint16_t options, const TBytes& tokens,
                const TBytes& extra = {}) {
    return CellRecord(
        BIFFRecordFormula, row, col, 0,
        Concat({result, Word(options), DWord(0), Word(static_cast<uint16_t>(tokens.size())), tokens, extra}));
}

// A result that is no number: its type, its value byte.
TBytes SpecialResult(uint8_t type, uint8_t value = 0) {
    return {type, 0, value, 0, 0, 0, 0xFF, 0xFF};
}

// The tokens of =B1, a formula whose result may be of any kind.
TBytes ReferenceB1() {
    return {0x24, 0, 0, 1, 0xC0};
}

TBytes StringRecord8(std::u16string_view text) {
    return Record(BIFFRecordString, Concat({Word(static_cast<uint16_t>(text.size())), Flagged16(text)}));
}

// The pointer of a cell to the shared or array formula of the cell at row, col.
TBytes PtgExp(uint16_t row, uint16_t col) {
    return Concat({{0x01}, Word(row), Word(col)});
}

// FORMULA of BIFF3 or BIFF4 in column A: the result at 6, 16-bit options at 14 and token length at 16, then the
// tokens (here TRUE, whose text BIFF3 and BIFF4 cells do not keep).
TBytes Formula34(uint16_t id, uint16_t row, const TBytes& result) {
    return Record(id, Concat({Word(row), Word(0), Word(0), result, Word(0), Word(2), {0x1D, 1}}));
}

TXLSCellMMU& Cells(TBIFFModel& model) {
    return model.Sheet(0).GetCells();
}

// What a cell shows: its kind, its value, and for a formula its formula text after "=".
std::string Shown(TBIFFModel& model, int32_t col, int32_t row) {
    TXLSCellMMU& cells = Cells(model);
    TXLSCellHandle cell;
    if (!cells.FindCell(col, row, cell)) {
        return "none";
    }
    const int32_t kind = cells.GetKind(cell);
    std::string shown = std::to_string(kind) + ":";
    switch (kind) {
    case XLSKindBoolean:
        return shown + (cells.GetBoolean(cell) ? "TRUE" : "FALSE");
    case XLSKindError:
        return shown + Utf8(cells.GetErrorText(cell));
    case XLSKindString:
        return shown + Utf8(cells.GetString(cell));
    case XLSKindFloat:
        return shown + test_support::NumberText(cells.GetFloat(cell));
    case XLSResultFloat:
        shown += test_support::NumberText(cells.GetFormulaFloatResult(cell));
        break;
    case XLSResultString:
        shown += Utf8(cells.GetFormulaStringResult(cell));
        break;
    case XLSResultBoolean:
        shown += cells.GetFormulaBoolResult(cell) ? "TRUE" : "FALSE";
        break;
    case XLSResultError:
        shown += Utf8(cells.GetErrorText(cell));
        break;
    default:
        return shown;
    }
    if (!cells.IsFormulaCompiled(cell)) {
        return shown + "=" + Utf8(cells.GetFormulaText(cell));
    }
    int32_t length = 0;
    const uint8_t* ptgs = cells.GetFormulaPtgs(cell, length);
    rtl::UnicodeString text;
    DecodeBIFFFormula({ptgs, static_cast<size_t>(length)}, 0, 0, 0, {}, {}, text);
    return shown + "=" + Utf8(text);
}

int32_t XFOf(TBIFFModel& model, int32_t col, int32_t row) {
    TXLSCellHandle cell;
    Cells(model).FindCell(col, row, cell);
    return Cells(model).GetXF(cell);
}

TEST(TXLSReadBIFF, CellRecordsStoreTheirValuesWithTheirCellFormats) {
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        CellRecord(BIFFRecordNumber, 0, 0, 1, DoubleOf(2.5)),
        CellRecord(BIFFRecordRK, 0, 1, 2, DWord(IntegerRK(-7))),
        CellRecord(BIFFRecordLabel, 0, 2, 3, Concat({Word(2), Flagged16(u"中文")})),
        CellRecord(BIFFRecordBoolErr, 0, 3, 0, {1, 0}),
        CellRecord(BIFFRecordBlank, 0, 4, 1, {}),
        CellRecord(BIFFRecordBoolErr, 1, 0, 0, {0x2A, 1}),
    }));
    EXPECT_EQ(Shown(model, 0, 0), "5:2.5");
    EXPECT_EQ(Shown(model, 1, 0), "5:-7");
    EXPECT_EQ(Shown(model, 2, 0), "4:中文");
    EXPECT_EQ(Shown(model, 3, 0), "2:TRUE");
    EXPECT_EQ(Shown(model, 4, 0), "1:");
    EXPECT_EQ(Shown(model, 0, 1), "3:#N/A");
    // BIFF XF n is the model's cell format n + 1.
    EXPECT_EQ(XFOf(model, 0, 0), 2);
    EXPECT_EQ(XFOf(model, 1, 0), 3);
    EXPECT_EQ(XFOf(model, 4, 0), 2);
    EXPECT_TRUE(model.WarningNumbers().empty());
}

TEST(TXLSReadBIFF, MulRKAndMulBlankFillConsecutiveColumnsWithTheirOwnFormats) {
    const TBytes mulRK =
        Record(BIFFRecordMulRK, Concat({Word(3), Word(2), Word(1), DWord(IntegerRK(10)), Word(2), DWord(IntegerRK(20)),
                                        Word(3), DWord(IntegerRK(30)), Word(4)}));
    const TBytes mulBlank = Record(BIFFRecordMulBlank, Concat({Word(4), Word(0), Word(2), Word(3), Word(1)}));
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({mulRK, mulBlank}));
    EXPECT_EQ(Shown(model, 2, 3), "5:10");
    EXPECT_EQ(Shown(model, 3, 3), "5:20");
    EXPECT_EQ(Shown(model, 4, 3), "5:30");
    EXPECT_EQ(Shown(model, 5, 3), "none");
    EXPECT_EQ(XFOf(model, 2, 3), 2);
    EXPECT_EQ(XFOf(model, 3, 3), 3);
    EXPECT_EQ(XFOf(model, 4, 3), 4);
    EXPECT_EQ(Shown(model, 0, 4), "1:");
    EXPECT_EQ(XFOf(model, 1, 4), 4);
    EXPECT_EQ(Shown(model, 2, 4), "none");
}

// A short body counts no cells, and a long one never reaches past the last column.
TEST(TXLSReadBIFF, MulRecordsStayWithinTheirBodyAndTheRow) {
    TBytes longRK = Concat({Word(0), Word(250)});
    for (int32_t i = 0; i < 10; ++i) {
        longRK = Concat({longRK, Word(0), DWord(IntegerRK(i))});
    }
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        Record(BIFFRecordMulRK, Concat({Word(0), Word(0), Word(0)})),
        Record(BIFFRecordMulBlank, {1, 0}),
        Record(BIFFRecordMulRK, Concat({longRK, Word(259)})),
    }));
    EXPECT_EQ(Shown(model, 0, 0), "none");
    EXPECT_EQ(Shown(model, 255, 0), "5:5");
    TXLSCellHandle cell;
    EXPECT_FALSE(Cells(model).FindCell(256, 0, cell));
}

TEST(TXLSReadBIFF, ADamagedStringIndexOrCellFormatBecomesAWarning) {
    const TBytes sst = Record(BIFFRecordSST, Concat({DWord(1), DWord(1), Word(2), {0}, Bytes8("ok")}));
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({CellRecord(BIFFRecordLabelSST, 0, 0, 0, DWord(0)),
                                       CellRecord(BIFFRecordLabelSST, 0, 1, 0, DWord(1)),
                                       CellRecord(BIFFRecordNumber, 0, 2, 40, DoubleOf(1))},
                                      sst));
    EXPECT_EQ(Shown(model, 0, 0), "4:ok");
    EXPECT_EQ(Shown(model, 1, 0), "3:#REF!");
    EXPECT_EQ(XFOf(model, 2, 0), 0);
    EXPECT_EQ(model.WarningNumbers(), (std::vector<int32_t>{XLSWarningSharedStringIndex, XLSWarningStyleIndex}));
}

TEST(TXLSReadBIFF, FormulaResultsOfEveryType) {
    const TBytes cellB1 = ReferenceB1();
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        Formula8(0, 0, DoubleOf(3), 0, cellB1),
        Formula8(1, 0, SpecialResult(1, 1), 0, cellB1),
        Formula8(2, 0, SpecialResult(2, 0x07), 0, cellB1),
        Formula8(3, 0, SpecialResult(3), 0, cellB1),
        // A string result with its STRING record, and one without: that formula is kept with an empty text.
        Formula8(4, 0, SpecialResult(0), 0, cellB1),
        StringRecord8(u"三"),
        Formula8(5, 0, SpecialResult(0), 0, cellB1),
        // An error code that names no error is an error of no known kind, and the read goes on.
        Formula8(6, 0, SpecialResult(2, 0x99), 0, cellB1),
        CellRecord(BIFFRecordNumber, 7, 0, 0, DoubleOf(8)),
        // A formula saved without tokens keeps its result, whatever its type.
        Formula8(8, 0, DoubleOf(9), 0, {}),
        Formula8(9, 0, SpecialResult(1, 0), 0, {}),
    }));
    EXPECT_EQ(Shown(model, 0, 0), "6:3=B1");
    EXPECT_EQ(Shown(model, 0, 1), "8:TRUE=B1");
    EXPECT_EQ(Shown(model, 0, 2), "9:#DIV/0!=B1");
    EXPECT_EQ(Shown(model, 0, 3), "7:=B1");
    EXPECT_EQ(Shown(model, 0, 4), "7:三=B1");
    EXPECT_EQ(Shown(model, 0, 5), "7:=B1");
    EXPECT_EQ(Shown(model, 0, 6), "9:#???"
                                  "=B1");
    EXPECT_EQ(Shown(model, 0, 7), "5:8");
    EXPECT_EQ(Shown(model, 0, 8), "6:9=");
    EXPECT_EQ(Shown(model, 0, 9), "8:FALSE=");
    EXPECT_EQ(model.WarningNumbers(), (std::vector<int32_t>{XLSWarningFormulaResultMissing}));
    // The STRING record never reached the dispatch, which would have kept it raw.
    EXPECT_EQ(model.Biff.GetSheet(0).Storage().Find(BIFFRecordString), -1);
}

// A truth value is 0 or 1: a BOOLERR or a formula's result whose byte names neither (or whose error flag is neither 0
// nor 1) reads as #NUM! with warning 2013 naming the cell, as a NaN's bits do, whether stored or handed to the
// read-cell event. An error code that names none of the error values reads as an error of no known kind (index 0)
// with the text "#???", as an .xlsx error text the library does not know reads as one with its own text: a caller
// tells it from a text and refuses it as any error. The values that are sound read without a word.
TEST(TXLSReadBIFF, BytesThatNameNoTruthValueReadAsNumErrorsWithAWarningAndUnknownErrorCodesAsErrors) {
    const TBytes cellB1 = ReferenceB1();
    const auto boolErr = [](uint8_t value, uint8_t error) {
        return CellRecord(BIFFRecordBoolErr, 0, 0, 0, {value, error});
    };
    const auto formula = [&](uint8_t type, uint8_t value) {
        return Formula8(0, 0, SpecialResult(type, value), 0, cellB1);
    };
    struct TCase {
        std::string Name;
        TBytes Record;
        std::string Shown;
        bool Warned;
        bool UnknownKind = false;
    };
    std::vector<TCase> cases = {
        {"false", boolErr(0, 0), "2:FALSE", false},
        {"true", boolErr(1, 0), "2:TRUE", false},
        {"a truth value of 2", boolErr(2, 0), "3:#NUM!", true},
        {"a truth value of 255", boolErr(0xFF, 0), "3:#NUM!", true},
        {"an error code that names no error", boolErr(0x99, 1), "3:#???", false, true},
        {"an error code between two", boolErr(0x01, 1), "3:#???", false, true},
        {"an error flag of 2", boolErr(1, 2), "3:#NUM!", true},
        {"an error flag of 255 on an error code", boolErr(0x07, 0xFF), "3:#NUM!", true},
        {"a formula's truth value", formula(1, 1), "8:TRUE=B1", false},
        {"a formula's truth value of 2", formula(1, 2), "9:#NUM!=B1", true},
        {"a formula's error code", formula(2, 0x2B), "9:#GETTING_DATA=B1", false},
        {"a formula's error code that names no error", formula(2, 0x99),
         "9:#???"
         "=B1",
         false, true},
    };
    const std::pair<uint8_t, const char*> errors[] = {{0x00, "#NULL!"}, {0x07, "#DIV/0!"},      {0x0F, "#VALUE!"},
                                                      {0x17, "#REF!"},  {0x1D, "#NAME?"},       {0x24, "#NUM!"},
                                                      {0x2A, "#N/A"},   {0x2B, "#GETTING_DATA"}};
    for (const auto& [code, text] : errors) {
        cases.push_back({text, boolErr(code, 1), std::string("3:") + text, false});
    }
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::vector<int32_t> warnings =
            test.Warned ? std::vector<int32_t>{XLSWarningNumberNotFinite} : std::vector<int32_t>{};
        TBIFFModel model;
        model.ReadWorkbook8(CellWorkbook8({test.Record}));
        EXPECT_EQ(Shown(model, 0, 0), test.Shown);
        EXPECT_EQ(model.WarningNumbers(), warnings);
        TXLSCellHandle cell;
        ASSERT_TRUE(Cells(model).FindCell(0, 0, cell));
        const int32_t kind = Cells(model).GetKind(cell);
        if (kind == XLSKindError || kind == XLSResultError) {
            const int32_t index =
                kind == XLSKindError ? Cells(model).GetError(cell) : Cells(model).GetFormulaErrorResult(cell);
            EXPECT_EQ(index == 0, test.UnknownKind);
        }
        if (test.Warned && model.Errors.Messages().size() == 1) {
            EXPECT_EQ(Utf8(model.Errors.Messages()[0].Text), "W2013: Number not finite, read as #NUM! \"S!A1\"");
        }

        TBIFFModel event;
        event.Manager.SetDirectRead(true);
        std::vector<int32_t> fired;
        std::string firedText;
        event.Manager.SetOnReadCell([&](TXLSEventCell* cell) {
            fired.push_back(cell->GetError());
            firedText = Utf8(cell->GetString());
        });
        event.ReadWorkbook8(CellWorkbook8({test.Record}));
        EXPECT_EQ(event.WarningNumbers(), warnings);
        if (test.Warned) {
            EXPECT_EQ(fired, std::vector<int32_t>{XLSErrorIndexNum});
        }
        if (test.UnknownKind) {
            EXPECT_EQ(fired, std::vector<int32_t>{0});
            EXPECT_EQ(firedText, "#???");
        }
    }
}

// A formula whose result is a text is followed by the STRING record that holds it. Without that record the formula is
// kept with an empty text in place of its result: the cell is among its sheet's read gaps, the sheet asks to be
// calculated when opened, and warning 2016 names the cell, whichever way the cell gets its tokens (its own, a shared
// formula's, an array formula's, a data table's) and also in read-cell mode. So is a formula whose result is of a kind
// its last operation cannot give: the stand-in of a writer that calculates nothing (xlwt's empty text for a sum,
// LibreOffice's number 0 for a text joined with &). An empty text result of a text, a text with its STRING record, a
// truth value of a comparison, an error of any formula and any result of a function are results.
TEST(TXLSReadBIFF, AResultMissingOrOfAnotherKindThanItsFormulaGivesKeepsTheFormulaAmongTheSheetsReadGaps) {
    const TBytes onePlusTwo = {0x1E, 1, 0, 0x1E, 2, 0, 0x03};
    const TBytes joined = {0x17, 1, 0, 'a', 0x17, 1, 0, 'b', 0x08};
    const TBytes compared = {0x1E, 1, 0, 0x1E, 2, 0, 0x09};
    const TBytes function = {0x1E, 1, 0, 0x21, 0x18, 0};
    const TBytes text = SpecialResult(0);
    const TBytes shared = Concat({{0x4C}, Word(0), Word(0xC001), {0x1E, 2, 0, 0x05}});
    const TBytes shrfmla =
        Record(BIFFRecordShrFmla,
               Concat({Word(0), Word(1), {0, 0, 0, 2}, Word(static_cast<uint16_t>(shared.size())), shared}));
    const TBytes arrayTokens = Concat({{0x25}, Word(0), Word(2), Word(0xC000), Word(0xC000), {0x1E, 0, 0, 0x0D}});
    const TBytes array = Record(BIFFRecordArray, Concat({Word(0),
                                                         Word(1),
                                                         {1, 1},
                                                         Word(0),
                                                         DWord(0),
                                                         Word(static_cast<uint16_t>(arrayTokens.size())),
                                                         arrayTokens}));
    const TBytes table =
        Record(BIFFRecordTable, Concat({Word(0), Word(3), {1, 2}, Word(0), Word(0), Word(0), Word(0), Word(0)}));
    // Shown: what the cell shows; nullptr for a cell whose tokens the test's decoding does not show (an array's member,
    // a data table's cell), which is to hold an empty text.
    struct TCell {
        int32_t Col;
        int32_t Row;
        const char* Shown;
        bool Gap;
    };
    const struct {
        const char* Name;
        std::vector<TBytes> Records;
        std::vector<TCell> Cells;
    } cases[] = {
        {"a formula before another cell",
         {Formula8(0, 0, text, 0, onePlusTwo), CellRecord(BIFFRecordNumber, 1, 0, 0, DoubleOf(8))},
         {{0, 0, "7:=1+2", true}, {0, 1, "5:8", false}}},
        {"a formula that ends its sheet", {Formula8(0, 0, text, 0, onePlusTwo)}, {{0, 0, "7:=1+2", true}}},
        {"a formula with its STRING record",
         {Formula8(0, 0, text, 0, joined), StringRecord8(u"三")},
         {{0, 0, "7:三=\"a\"&\"b\"", false}}},
        {"an empty text result", {Formula8(0, 0, SpecialResult(3), 0, joined)}, {{0, 0, "7:=\"a\"&\"b\"", false}}},
        {"an empty text in place of a sum's result",
         {Formula8(0, 0, SpecialResult(3), 0, onePlusTwo)},
         {{0, 0, "7:=1+2", true}}},
        {"a number in place of a joined text",
         {Formula8(0, 0, DoubleOf(0), 0, joined)},
         {{0, 0, "7:=\"a\"&\"b\"", true}}},
        {"a text with its STRING record in place of a sum's result",
         {Formula8(0, 0, text, 0, onePlusTwo), StringRecord8(u"三")},
         {{0, 0, "7:=1+2", true}}},
        {"a truth value of a comparison, an error of a sum, a text of a function",
         {Formula8(0, 0, SpecialResult(1, 1), 0, compared), Formula8(1, 0, SpecialResult(2, 0x07), 0, onePlusTwo),
          Formula8(2, 0, text, 0, function), StringRecord8(u"三")},
         {{0, 0, "8:TRUE=1<2", false}, {0, 1, "9:#DIV/0!=1+2", false}, {0, 2, "7:三=ABS(1)", false}}},
        {"the cells of a shared formula",
         {Formula8(0, 0, text, 0x0008, PtgExp(0, 0)), shrfmla, Formula8(1, 0, text, 0x0008, PtgExp(0, 0))},
         {{0, 0, "7:=B1*2", true}, {0, 1, "7:=B2*2", true}}},
        {"the master and a member of an array formula",
         {Formula8(0, 1, text, 0, PtgExp(0, 1)), array, Formula8(1, 1, text, 0, PtgExp(0, 1))},
         {{1, 0, "7:=A1:A3>0", true}, {1, 1, nullptr, true}}},
        {"a cell of a data table",
         {Formula8(0, 1, text, 0, Concat({{0x02}, Word(0), Word(1)})), table},
         {{1, 0, nullptr, true}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TBytes records;
        for (const TBytes& record : test.Records) {
            records = Concat({records, record});
        }
        std::vector<int32_t> warnings;
        for (const TCell& cell : test.Cells) {
            if (cell.Gap) {
                warnings.push_back(XLSWarningFormulaResultMissing);
            }
        }
        for (const bool directRead : {false, true}) {
            SCOPED_TRACE(directRead);
            TBIFFModel model;
            model.Manager.SetDirectRead(directRead);
            std::vector<std::string> fired;
            model.Manager.SetOnReadCell([&](TXLSEventCell* cell) { fired.push_back(Utf8(cell->GetString())); });
            model.ReadWorkbook8(CellWorkbook8({records}));
            const TXc12DataWorksheet& sheet = model.Sheet(0);
            for (const TCell& cell : test.Cells) {
                if (!directRead) {
                    const std::string shown = Shown(model, cell.Col, cell.Row);
                    EXPECT_EQ(cell.Shown != nullptr ? shown : shown.substr(0, 3),
                              cell.Shown != nullptr ? cell.Shown : "7:=")
                        << cell.Col << "," << cell.Row;
                }
                EXPECT_EQ(sheet.GetReadGaps().FormulaResultMissing(cell.Col, cell.Row), cell.Gap)
                    << cell.Col << "," << cell.Row;
            }
            EXPECT_EQ(model.Sheet(0).GetSheetCalcPr().GetFullCalcOnLoad(), !warnings.empty());
            EXPECT_EQ(model.WarningNumbers(), warnings);
            if (!warnings.empty() && !model.Errors.Messages().empty()) {
                const TCell& first = test.Cells[0];
                EXPECT_EQ(Utf8(model.Errors.Messages()[0].Text),
                          "W2016: Formula result missing, read as an empty text \"S!" +
                              Utf8(ColRowToStr(first.Col, first.Row)) + "\"");
            }
            if (directRead && test.Cells[0].Gap) {
                ASSERT_FALSE(fired.empty());
                EXPECT_EQ(fired[0], "");
            }
        }
    }
}

// A writer that calculates nothing leaves every formula without its result: each cell is among the read gaps, the
// first ten are named in warning 2016 and one more warning counts the rest.
TEST(TXLSReadBIFF, FormulasWithoutTheirResultAreNamedTenAtMostAndCountedBeyond) {
    const TBytes onePlusTwo = {0x1E, 1, 0, 0x1E, 2, 0, 0x03};
    TBytes records;
    constexpr uint16_t Formulas = 13;
    for (uint16_t row = 0; row < Formulas; ++row) {
        records = Concat({records, Formula8(row, 0, SpecialResult(3), 0, onePlusTwo)});
    }
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({records}));
    for (uint16_t row = 0; row < Formulas; ++row) {
        EXPECT_TRUE(model.Sheet(0).GetReadGaps().FormulaResultMissing(0, row)) << row;
    }
    EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>(11, XLSWarningFormulaResultMissing));
    ASSERT_EQ(model.Errors.Messages().size(), 11u);
    EXPECT_EQ(Utf8(model.Errors.Messages()[9].Text), "W2016: Formula result missing, read as an empty text \"S!A10\"");
    EXPECT_EQ(Utf8(model.Errors.Messages()[10].Text),
              "W2016: Formula result missing, read as an empty text \"3 more formulas\"");
}

// A BIFF sheet has 256 columns: a cell record whose column lies past the last (IV) is left out with warning 2017
// naming the cell, whichever record holds it, also the entries of a MULRK or MULBLANK that reach past it and a
// formula, whose STRING record is read all the same. Columns far past it do not fail the read.
TEST(TXLSReadBIFF, ACellPastTheSheetsLastColumnIsLeftOutWithAWarning) {
    const TBytes sst = Record(BIFFRecordSST, Concat({DWord(1), DWord(1), Word(2), {0}, Bytes8("ok")}));
    const struct {
        const char* Name;
        TBytes Record;
        std::vector<const char*> LeftOut;
        std::vector<int32_t> Kept;
    } cases[] = {
        {"NUMBER", CellRecord(BIFFRecordNumber, 0, 256, 0, DoubleOf(1)), {"IW1"}, {}},
        {"RK", CellRecord(BIFFRecordRK, 0, 300, 0, DWord(IntegerRK(1))), {"KO1"}, {}},
        {"LABEL", CellRecord(BIFFRecordLabel, 0, 256, 0, Concat({Word(1), Flagged16(u"a")})), {"IW1"}, {}},
        {"LABELSST", CellRecord(BIFFRecordLabelSST, 0, 20000, 0, DWord(0)), {"ACOG1"}, {}},
        {"BOOLERR", CellRecord(BIFFRecordBoolErr, 0, 65535, 0, {1, 0}), {"CRXP1"}, {}},
        {"BLANK", CellRecord(BIFFRecordBlank, 0, 256, 0, {}), {"IW1"}, {}},
        {"FORMULA", Concat({Formula8(0, 256, SpecialResult(0), 0, {0x1E, 1, 0}), StringRecord8(u"x")}), {"IW1"}, {}},
        {"MULRK",
         Record(BIFFRecordMulRK, Concat({Word(0), Word(254), Word(0), DWord(IntegerRK(1)), Word(0), DWord(IntegerRK(2)),
                                         Word(0), DWord(IntegerRK(3)), Word(256)})),
         {"IW1"},
         {254, 255}},
        {"MULBLANK",
         Record(BIFFRecordMulBlank, Concat({Word(0), Word(255), Word(0), Word(0), Word(256)})),
         {"IW1"},
         {255}},
        {"the last column", CellRecord(BIFFRecordNumber, 0, 255, 0, DoubleOf(1)), {}, {255}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TBIFFModel model;
        model.ReadWorkbook8(CellWorkbook8({test.Record, CellRecord(BIFFRecordNumber, 1, 0, 0, DoubleOf(2))}, sst));
        std::vector<std::string> messages;
        for (const char* cell : test.LeftOut) {
            messages.push_back(std::string("W2017: Cell past the sheet's last column, left out \"S!") + cell + "\"");
        }
        std::vector<std::string> reported;
        for (const TXLSErrorMessage& message : model.Errors.Messages()) {
            reported.push_back(Utf8(message.Text));
        }
        EXPECT_EQ(reported, messages);
        std::vector<int32_t> kept;
        TXLSCellMMU& cells = Cells(model);
        for (bool row = cells.BeginIterate(0); row && cells.IterRow() == 0; row = cells.NextRow()) {
            while (cells.NextCell()) {
                kept.push_back(cells.IterCol());
            }
        }
        EXPECT_EQ(kept, test.Kept);
        EXPECT_EQ(Shown(model, 0, 1), "5:2");
        EXPECT_EQ(model.Biff.GetSheet(0).Storage().Find(BIFFRecordString), -1);
    }
}

// A MULRK or MULBLANK is its row and first column, whole entries and the last column they reach. One that lost an
// entry or part of one, or whose last column is not its entries', reads the entries it holds whole before its last two
// bytes, with warning 2018 naming the record: a value it lost is not lost without a word.
TEST(TXLSReadBIFF, AMulRecordThatLostPartOfItselfReadsWhatItHoldsWithAWarning) {
    const auto entries = [](int32_t count) {
        TBytes bytes;
        for (int32_t i = 0; i < count; ++i) {
            bytes = Concat({bytes, Word(0), DWord(IntegerRK(i + 1))});
        }
        return bytes;
    };
    const TBytes start = Concat({Word(0), Word(0)});
    const struct {
        const char* Name;
        TBytes Record;
        int32_t Cells;
        const char* Damage;
    } cases[] = {
        {"a whole MULRK", Record(BIFFRecordMulRK, Concat({start, entries(3), Word(2)})), 3, nullptr},
        {"no last column", Record(BIFFRecordMulRK, Concat({start, entries(3)})), 2, "record 00BD of 22 bytes"},
        {"one entry and no last column", Record(BIFFRecordMulRK, Concat({start, entries(1)})), 0,
         "record 00BD of 10 bytes"},
        {"part of an entry", Record(BIFFRecordMulRK, Concat({start, entries(3), {0, 0, 1}, Word(3)})), 3,
         "record 00BD of 27 bytes"},
        {"another last column", Record(BIFFRecordMulRK, Concat({start, entries(3), Word(7)})), 3,
         "record 00BD of 24 bytes"},
        {"no entry", Record(BIFFRecordMulRK, Concat({start, Word(0)})), 0, "record 00BD of 6 bytes"},
        {"a whole MULBLANK", Record(BIFFRecordMulBlank, Concat({start, Word(0), Word(0), Word(1)})), 2, nullptr},
        {"a MULBLANK without its last column", Record(BIFFRecordMulBlank, Concat({start, Word(0), Word(0), Word(0)})),
         2, "record 00BE of 10 bytes"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TBIFFModel model;
        model.ReadWorkbook8(CellWorkbook8({test.Record}));
        for (int32_t col = 0; col < 4; ++col) {
            EXPECT_EQ(Shown(model, col, 0) != "none", col < test.Cells) << col;
        }
        std::vector<std::string> reported;
        for (const TXLSErrorMessage& message : model.Errors.Messages()) {
            reported.push_back(Utf8(message.Text));
        }
        EXPECT_EQ(reported, test.Damage == nullptr
                                ? std::vector<std::string>{}
                                : std::vector<std::string>{
                                      std::string("W2018: Record damaged, read as far as it holds \"S!A1: ") +
                                      test.Damage + "\""});
    }
}

// No cell can hold a NaN or an infinity: the bits of one in a NUMBER, an RK, a MULRK entry or a FORMULA result read
// as #NUM! with warning 2013, as the .xlsx reader reads the texts of such numbers.
TEST(TXLSReadBIFF, NumbersThatAreNotFiniteReadAsNumErrorsWithAWarning) {
    const TBytes onePlusTwo = {0x1E, 1, 0, 0x1E, 2, 0, 0x03};
    for (const uint64_t bits : {0x7FF8000000000000ULL, 0xFFF8000000000001ULL, 0x7FF0000000000001ULL,
                                0x7FF0000000000000ULL, 0xFFF0000000000000ULL}) {
        SCOPED_TRACE(::testing::PrintToString(bits));
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // An RK keeps the high 30 bits of a double; its flag 1 divides by 100, which leaves these as they are.
        const auto rk = static_cast<uint32_t>(bits >> 32) & ~3U;
        const TBytes mulRK =
            Record(BIFFRecordMulRK, Concat({Word(0), Word(4), Word(0), DWord(rk), Word(0), DWord(rk | 1), Word(5)}));
        TBIFFModel model;
        model.ReadWorkbook8(CellWorkbook8({
            CellRecord(BIFFRecordNumber, 0, 0, 0, DoubleOf(value)),
            Formula8(0, 1, DoubleOf(value), 0, onePlusTwo),
            CellRecord(BIFFRecordRK, 0, 2, 0, DWord(rk)),
            CellRecord(BIFFRecordRK, 0, 3, 0, DWord(rk | 1)),
            mulRK,
            CellRecord(BIFFRecordNumber, 1, 0, 0, DoubleOf(1e308)),
        }));
        EXPECT_EQ(Shown(model, 0, 0), "3:#NUM!");
        EXPECT_EQ(Shown(model, 1, 0), "9:#NUM!=1+2");
        for (int32_t col = 2; col <= 5; ++col) {
            EXPECT_EQ(Shown(model, col, 0), "3:#NUM!") << col;
        }
        EXPECT_EQ(Shown(model, 0, 1), "5:1e+308");
        EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>(6, XLSWarningNumberNotFinite));
        ASSERT_EQ(model.Errors.Messages().size(), 6u);
        EXPECT_EQ(Utf8(model.Errors.Messages()[1].Text), "W2013: Number not finite, read as #NUM! \"S!B1\"");
    }
}

// A string result longer than one record goes on in CONTINUE records, each starting with the option byte of its
// characters there: here 8-bit, then UTF-16, then 8-bit again.
TEST(TXLSReadBIFF, AStringResultGoesOnInContinueRecords) {
    constexpr size_t FirstPiece = 8224 - 3;
    constexpr size_t SecondPiece = (8224 - 1) / 2;
    constexpr size_t Length = 24732;
    std::u16string text;
    for (size_t i = 0; i < Length; ++i) {
        text.push_back(i >= FirstPiece && i < FirstPiece + SecondPiece ? u'\u4E00' + (i % 50) : u'a' + (i % 26));
    }
    const auto eightBit = [&](size_t from, size_t count) {
        TBytes bytes;
        for (size_t i = from; i < from + count; ++i) {
            bytes.push_back(static_cast<uint8_t>(text[i]));
        }
        return bytes;
    };
    const TBytes string = Concat({
        Record(BIFFRecordString, Concat({Word(static_cast<uint16_t>(Length)), {0}, eightBit(0, FirstPiece)})),
        Record(BIFFRecordContinue, Flagged16(std::u16string_view(text).substr(FirstPiece, SecondPiece))),
        Record(BIFFRecordContinue,
               Concat({{0}, eightBit(FirstPiece + SecondPiece, Length - FirstPiece - SecondPiece)})),
    });
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        Formula8(0, 0, SpecialResult(0), 0, ReferenceB1()),
        string,
        CellRecord(BIFFRecordNumber, 1, 0, 0, DoubleOf(2)),
    }));
    TXLSCellHandle cell;
    ASSERT_TRUE(Cells(model).FindCell(0, 0, cell));
    EXPECT_TRUE(Cells(model).GetFormulaStringResult(cell) == text);
    EXPECT_EQ(Shown(model, 0, 1), "5:2");
    EXPECT_EQ(model.Biff.GetSheet(0).Storage().Find(BIFFRecordContinue), -1);

    // Characters that run past the last CONTINUE record fail the read as a damaged record.
    TBIFFModel cut;
    const std::string message = MessageOf([&] {
        cut.ReadWorkbook8(CellWorkbook8({Formula8(0, 0, SpecialResult(0), 0, {0x1E, 1, 0}),
                                         Record(BIFFRecordString, Concat({Word(10), {0}, Bytes8("abc")})),
                                         Record(BIFFRecordContinue, Concat({{0}, Bytes8("def")}))}));
    });
    EXPECT_NE(message.find("\rCONTINUE record is missing"), std::string::npos) << message;
}

// A cell of a data table: the TABLE record after its FORMULA comes before the STRING of its result.
TEST(TXLSReadBIFF, ATableFormulaKeepsItsStringResult) {
    const TBytes ptgTbl = Concat({{0x02}, Word(0), Word(1)});
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        Formula8(0, 1, SpecialResult(0), 0, ptgTbl),
        Record(BIFFRecordTable, Concat({Word(0), Word(3), {1, 2}, Word(0), Word(0), Word(0), Word(0), Word(0)})),
        StringRecord8(u"high"),
    }));
    TXLSCellHandle cell;
    ASSERT_TRUE(Cells(model).FindCell(1, 0, cell));
    EXPECT_EQ(Utf8(Cells(model).GetFormulaStringResult(cell)), "high");
    EXPECT_GE(model.Biff.GetSheet(0).Storage().Find(BIFFRecordTable), 0);
}

TEST(TXLSReadBIFF, AStringResultFollowedByASharedFormulaFails) {
    TBIFFModel model;
    const std::string message = MessageOf([&] {
        model.ReadWorkbook8(CellWorkbook8(
            {Formula8(0, 0, SpecialResult(0), 0, {0x1E, 1, 0}), Record(BIFFRecordShrFmla, TBytes(10, 0))}));
    });
    EXPECT_NE(message.find("\rUnxepected SHRFMLA"), std::string::npos) << message;
}

// SHRFMLA after the first FORMULA of A1:A10 holds B1*2 relative to each cell; every cell points at A1.
TEST(TXLSReadBIFF, ASharedFormulaGivesEachCellItsOwnTokens) {
    const TBytes shared = Concat({{0x4C}, Word(0), Word(0xC001), {0x1E, 2, 0, 0x05}});
    const TBytes shrfmla =
        Record(BIFFRecordShrFmla,
               Concat({Word(0), Word(9), {0, 0, 0, 10}, Word(static_cast<uint16_t>(shared.size())), shared}));
    std::vector<TBytes> records = {Formula8(0, 0, DoubleOf(2), 0x0008, PtgExp(0, 0)), shrfmla};
    for (uint16_t row = 1; row < 10; ++row) {
        records.push_back(Formula8(row, 0, DoubleOf(2.0 * (row + 1)), 0x0008, PtgExp(0, 0)));
    }
    TBytes sheet;
    for (const TBytes& record : records) {
        sheet = Concat({sheet, record});
    }
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({sheet}));
    EXPECT_EQ(Shown(model, 0, 0), "6:2=B1*2");
    EXPECT_EQ(Shown(model, 0, 4), "6:10=B5*2");
    EXPECT_EQ(Shown(model, 0, 9), "6:20=B10*2");

    // A cell that points at no shared formula's area.
    TBIFFModel stray;
    const std::string message =
        MessageOf([&] { stray.ReadWorkbook8(CellWorkbook8({Formula8(4, 0, DoubleOf(2), 0x0008, PtgExp(20, 3))})); });
    EXPECT_NE(message.find("\rFixup error in shared formula at C=0,R=4 (A5)"), std::string::npos) << message;
}

// ARRAY after the FORMULA of B1 covers B1:B3; B2 and B3 point at B1.
TEST(TXLSReadBIFF, AnArrayFormulaStoresItsMasterAndMembers) {
    const TBytes tokens = Concat({{0x25}, Word(0), Word(2), Word(0xC000), Word(0xC000), {0x1E, 0, 0, 0x0D}});
    const TBytes array = Record(
        BIFFRecordArray,
        Concat({Word(0), Word(2), {1, 1}, Word(1), DWord(0), Word(static_cast<uint16_t>(tokens.size())), tokens}));
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        Formula8(0, 1, SpecialResult(1, 1), 0, PtgExp(0, 1)),
        array,
        Formula8(1, 1, SpecialResult(1, 1), 0, PtgExp(0, 1)),
        Formula8(2, 1, SpecialResult(1, 0), 0, PtgExp(0, 1)),
        // Outside the area the pending array is dropped.
        Formula8(3, 1, DoubleOf(4), 0, {0x1E, 4, 0}),
    }));
    TXLSCellMMU& cells = Cells(model);
    TXLSCellHandle cell;
    ASSERT_TRUE(cells.FindCell(1, 0, cell));
    cells.LoadFormula(cell);
    EXPECT_EQ(cells.FormulaHelper().FormulaKind(), XLSFormulaArray);
    EXPECT_EQ(cells.FormulaHelper().AreaRow2(), 2);
    EXPECT_TRUE(cells.FormulaHelper().BooleanResult());
    EXPECT_EQ(Shown(model, 1, 0), "8:TRUE=A1:A3>0");
    for (int32_t row = 1; row <= 2; ++row) {
        ASSERT_TRUE(cells.FindCell(1, row, cell));
        cells.LoadFormula(cell);
        EXPECT_EQ(cells.FormulaHelper().FormulaKind(), XLSFormulaArrayMember);
        EXPECT_EQ(cells.FormulaHelper().MasterCol(), 1);
        EXPECT_EQ(cells.FormulaHelper().MasterRow(), 0);
        EXPECT_EQ(cells.GetKind(cell), XLSResultBoolean);
    }
    EXPECT_EQ(Shown(model, 1, 3), "6:4=4");
}

TEST(TXLSReadBIFF, FormulaTokensCutShortFailTheRecord) {
    TBIFFModel model;
    const TBytes record =
        CellRecord(BIFFRecordFormula, 0, 0, 0, Concat({DoubleOf(1), Word(0), DWord(0), Word(40), {0x1E, 1, 0}}));
    const std::string message = MessageOf([&] { model.ReadWorkbook8(CellWorkbook8({record})); });
    EXPECT_NE(message.find("\rRecord 0006 is damaged: 40 bytes from offset 22 run past its 25 bytes"),
              std::string::npos)
        << message;
}

// In read-cell mode every cell but the blank ones goes to the event, a formula with its text.
TEST(TXLSReadBIFF, DirectReadFiresCellsAndStoresOnlyBlanks) {
    std::vector<std::string> fired;
    TBIFFModel model;
    model.Manager.SetDirectRead(true);
    model.Manager.SetOnReadCell([&](TXLSEventCell* cell) {
        fired.push_back(std::to_string(cell->GetCol()) + "," + std::to_string(cell->GetRow()) + ":" +
                        std::to_string(cell->GetCellType()) + ":" + Utf8(cell->GetFormula()));
    });
    model.ReadWorkbook8(CellWorkbook8({
        CellRecord(BIFFRecordNumber, 0, 0, 0, DoubleOf(1)),
        CellRecord(BIFFRecordBlank, 0, 1, 0, {}),
        Formula8(1, 0, SpecialResult(0), 0, {0x1E, 7, 0}),
        StringRecord8(u"x"),
    }));
    EXPECT_EQ(fired, (std::vector<std::string>{"0,0:5:", "0,1:7:7"}));
    EXPECT_EQ(Shown(model, 1, 0), "1:");
    EXPECT_EQ(Shown(model, 0, 0), "none");
}

// BIFF5 keeps a formula's result but not its tokens, whose sizes differ from BIFF8's; its text is in the code page. A
// rich-text string cell (RSTRING) reads as its text: the font runs after it are not kept.
TEST(TXLSReadBIFF, BIFF5CellsKeepTheirTextsInTheCodePageAndFormulasTheirResults) {
    const TBytes biff5Ref = {0x44, 0x00, 0xC0, 0x00};
    const TBytes runs = {2, 0, 1, 2, 0};
    const TBytes formula =
        CellRecord(BIFFRecordFormula, 1, 0, 0, Concat({DoubleOf(42), Word(0), DWord(0), Word(4), biff5Ref}));
    TBIFFModel model;
    model.ReadBook5(Concat({
        test::BOF5(SubstreamGlobals),
        Record(BIFFRecordCodePage, Word(936)),
        BoundSheet5(Bytes8("S")),
        EOFRecord(),
        Substream5(SubstreamWorksheet,
                   {CellRecord(BIFFRecordLabel, 0, 0, 0, Concat({Word(4), {0xC9, 0xCC, 0xC6, 0xB7}})), formula,
                    CellRecord(BIFFRecordRString, 0, 1, 0, Concat({Word(5), {0xC9, 0xCC, 0xC6, 0xB7, 'x'}, runs}))}),
    }));
    EXPECT_EQ(Shown(model, 0, 0), "4:商品");
    EXPECT_EQ(Shown(model, 0, 1), "6:42=");
    EXPECT_EQ(Shown(model, 1, 0), "4:商品x");
}

// Writers of BIFF5 and BIFF8 files that use the FORMULA id of BIFF4 (0x0406) still write the fields of their version.
TEST(TXLSReadBIFF, AFormulaOfTheBIFF4IdInABIFF8FileReadsItsFields) {
    const TBytes onePlusTwo = {0x1E, 1, 0, 0x1E, 2, 0, 0x03};
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        CellRecord(
            BIFFRecordFormula4, 0, 0, 0,
            Concat({DoubleOf(3), Word(0), DWord(0), Word(static_cast<uint16_t>(onePlusTwo.size())), onePlusTwo})),
        CellRecord(BIFFRecordFormula3, 1, 0, 0, Concat({SpecialResult(0), Word(0), DWord(0), Word(5), ReferenceB1()})),
        StringRecord8(u"s"),
    }));
    EXPECT_EQ(Shown(model, 0, 0), "6:3=1+2");
    EXPECT_EQ(Shown(model, 0, 1), "7:s=B1");
}

// A record cut short inside its fixed fields is skipped with a warning: no cell stands for a value it lacks.
TEST(TXLSReadBIFF, CellRecordsCutShortInsideTheirFieldsAreSkipped) {
    TBIFFModel model;
    model.ReadWorkbook8(CellWorkbook8({
        Record(BIFFRecordRK, Concat({Word(0), Word(0), Word(0), Word(7)})),
        Record(BIFFRecordLabelSST, Concat({Word(0), Word(1), Word(0), Word(0)})),
        Record(BIFFRecordNumber, Concat({Word(0), Word(2), Word(0), DWord(0)})),
        Record(BIFFRecordBoolErr, Concat({Word(0), Word(3), Word(0), {1}})),
        Record(BIFFRecordFormula, Concat({Word(0), Word(4), Word(0), DoubleOf(5), Word(0), DWord(0)})),
        Record(BIFFRecordRow, Concat({Word(3), Word(0), Word(1), Word(300)})),
        CellRecord(BIFFRecordRK, 1, 0, 0, DWord(IntegerRK(4))),
    }));
    for (int32_t col = 0; col <= 4; ++col) {
        EXPECT_EQ(Shown(model, col, 0), "none") << col;
    }
    EXPECT_EQ(Shown(model, 0, 1), "5:4");
    EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>(6, XLSWarningRecordSkipped));
    EXPECT_EQ(Utf8(model.Errors.Messages()[0].Text),
              "W2012: Record too short, skipped \"record 007E of 8 bytes, its fields take 10\"");

    // The same in a BIFF4 worksheet file, read by its own loop.
    TBIFFModel biff4;
    biff4.Read(Concat({Record(BIFFRecordBOF4, Concat({Word(0), Word(SubstreamWorksheet)})),
                       Record(BIFFRecordRK3, Concat({Word(0), Word(0), Word(0)})),
                       CellRecord(BIFFRecordRK3, 0, 1, 0, DWord(IntegerRK(2))), EOFRecord()}));
    EXPECT_EQ(Shown(biff4, 0, 0), "none");
    EXPECT_EQ(Shown(biff4, 1, 0), "5:2");
    EXPECT_EQ(biff4.WarningNumbers().front(), XLSWarningRecordSkipped);
}

// BIFF2 and BIFF3 worksheet files: a plain record stream with one sheet.
TEST(TXLSReadBIFF, BIFF2AndBIFF3SheetsRead) {
    const auto worksheet = [](uint16_t bofId, std::initializer_list<TBytes> records) {
        return Concat({Record(bofId, Concat({Word(0), Word(SubstreamWorksheet)})), Concat(records), EOFRecord()});
    };
    const TBytes attributes = {0, 0, 0};
    TBIFFModel biff2;
    biff2.Read(worksheet(
        BIFFRecordBOF2,
        {
            Record(BIFFRecordInteger2, Concat({Word(0), Word(0), attributes, Word(7)})),
            Record(BIFFRecordNumber2, Concat({Word(0), Word(1), attributes, DoubleOf(1.5)})),
            Record(BIFFRecordLabel2, Concat({Word(1), Word(0), attributes, {2}, Bytes8("ab")})),
            // FORMULA of BIFF2: its result at 7, a one-byte token length at 16.
            Record(BIFFRecordFormula, Concat({Word(2), Word(0), attributes, DoubleOf(9), {0}, {2}, {0x1E, 0}})),
            // BLANK and BOOLERR of BIFF2: the value byte and the error flag after the attribute bytes.
            Record(BIFFRecordBlank2, Concat({Word(3), Word(0), attributes})),
            Record(BIFFRecordBoolErr2, Concat({Word(3), Word(1), attributes, {1, 0}})),
            Record(BIFFRecordBoolErr2, Concat({Word(3), Word(2), attributes, {0x07, 1}})),
            // A truth value of 2 is none.
            Record(BIFFRecordBoolErr2, Concat({Word(3), Word(3), attributes, {2, 0}})),
        }));
    EXPECT_EQ(Shown(biff2, 0, 3), "1:");
    EXPECT_EQ(Shown(biff2, 1, 3), "2:TRUE");
    EXPECT_EQ(Shown(biff2, 2, 3), "3:#DIV/0!");
    EXPECT_EQ(Shown(biff2, 3, 3), "3:#NUM!");
    EXPECT_EQ(biff2.WarningNumbers(), std::vector<int32_t>{XLSWarningNumberNotFinite});
    EXPECT_EQ(Shown(biff2, 0, 0), "5:7");
    EXPECT_EQ(Shown(biff2, 1, 0), "5:1.5");
    EXPECT_EQ(Shown(biff2, 0, 1), "4:ab");
    EXPECT_EQ(Shown(biff2, 0, 2), "6:9=");
    EXPECT_EQ(XFOf(biff2, 1, 0), 0);

    TBIFFModel biff3;
    biff3.Read(worksheet(BIFFRecordBOF3, {
                                             CellRecord(BIFFRecordNumber, 0, 0, 0, DoubleOf(3)),
                                             CellRecord(BIFFRecordRK3, 0, 1, 0, DWord(IntegerRK(4))),
                                             CellRecord(BIFFRecordLabel, 1, 0, 0, Concat({Word(3), Bytes8("abc")})),
                                             Formula34(BIFFRecordFormula3, 2, SpecialResult(1, 1)),
                                         }));
    EXPECT_EQ(Utf8(biff3.Sheet(0).GetName()), "Sheet1");
    EXPECT_EQ(Shown(biff3, 0, 0), "5:3");
    EXPECT_EQ(Shown(biff3, 1, 0), "5:4");
    EXPECT_EQ(Shown(biff3, 0, 1), "4:abc");
    EXPECT_EQ(Shown(biff3, 0, 2), "8:TRUE=");

    // A BIFF4 worksheet file is read by its own loop; a string result follows in a STRING record of 8-bit text.
    TBIFFModel biff4;
    biff4.Read(worksheet(BIFFRecordBOF4, {
                                             Formula34(BIFFRecordFormula4, 0, DoubleOf(2.5)),
                                             Formula34(BIFFRecordFormula4, 1, SpecialResult(0)),
                                             Record(BIFFRecordString, Concat({Word(2), Bytes8("ok")})),
                                             Formula34(BIFFRecordFormula4, 2, SpecialResult(2, 0x2A)),
                                         }));
    EXPECT_EQ(Shown(biff4, 0, 0), "6:2.5=");
    EXPECT_EQ(Shown(biff4, 0, 1), "7:ok=");
    EXPECT_EQ(Shown(biff4, 0, 2), "9:#N/A=");
}

} // namespace
} // namespace xls
