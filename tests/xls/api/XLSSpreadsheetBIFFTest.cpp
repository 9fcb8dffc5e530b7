// The component's reading of .xls workbooks, through the calls the import makes: each fixture gives what its .xlsx
// twin gives, and the real-world files of the corpus read or fail with a clear error.

#include "XLSApiTestSupport.h"
#include "rtl/io/FileUtils.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/CompoundFileWriter.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/api/XLSNames.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace xls {
namespace {

using api_test::DataSheet;
using api_test::NewSpreadsheet;
using api_test::TSpreadsheetPtr;
using test_support::MessageOf;
using test_support::Utf8;

// The kinds of formula cells start here.
constexpr int32_t FirstFormulaKind = 6;

TSpreadsheetPtr ReadDataWorkbook(const std::string& relative) {
    auto book = NewSpreadsheet();
    book->SetFilename(test_support::DataPath(relative));
    book->Read();
    return book;
}

// A cell as the import reads it: its kind and text, and its number where it has one.
struct TReadCell {
    int32_t Kind = 0;
    std::string Text;
    double Number = 0;
    std::string Formula;

    bool operator==(const TReadCell&) const = default;
};

using TReadSheet = std::map<std::pair<int32_t, int32_t>, TReadCell>;

// Every cell of the used area that is neither missing nor blank, by row and column. Formula cells keep their text
// where withFormulas says so.
TReadSheet ReadSheet(TXLSWorksheet& sheet, bool withFormulas) {
    TReadSheet cells;
    sheet.CalcDimensions();
    for (int32_t row = sheet.GetFirstRow(); row <= sheet.GetLastRow(); ++row) {
        for (int32_t col = sheet.GetFirstCol(); col <= sheet.GetLastCol(); ++col) {
            TReadCell cell;
            cell.Kind = sheet.GetCellType(col, row);
            if (cell.Kind <= 1) {
                continue;
            }
            cell.Text = Utf8(sheet.GetAsString(col, row));
            if (cell.Kind == 5 || cell.Kind == 6) {
                cell.Number = sheet.GetAsFloat(col, row);
            }
            if (withFormulas && cell.Kind >= FirstFormulaKind) {
                cell.Formula = Utf8(sheet.GetFormulaText(col, row));
            }
            cells[{row, col}] = cell;
        }
    }
    return cells;
}

void ExpectSameSheets(TXLSSpreadsheet& xls, TXLSSpreadsheet& xlsx, bool withFormulas) {
    ASSERT_EQ(xls.GetSheetCount(), xlsx.GetSheetCount());
    for (int32_t i = 0; i < xls.GetSheetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Utf8(xls.GetSheet(i)->GetName()), Utf8(xlsx.GetSheet(i)->GetName()));
        const TReadSheet fromXls = ReadSheet(*xls.GetSheet(i), withFormulas);
        const TReadSheet fromXlsx = ReadSheet(*xlsx.GetSheet(i), withFormulas);
        EXPECT_FALSE(fromXls.empty());
        for (const auto& [position, cell] : fromXlsx) {
            SCOPED_TRACE(Utf8(ColRowToStr(position.second, position.first)));
            const auto found = fromXls.find(position);
            ASSERT_NE(found, fromXls.end());
            EXPECT_EQ(found->second.Kind, cell.Kind);
            EXPECT_EQ(found->second.Text, cell.Text);
            EXPECT_DOUBLE_EQ(found->second.Number, cell.Number);
            EXPECT_EQ(found->second.Formula, cell.Formula);
        }
        EXPECT_EQ(fromXls.size(), fromXlsx.size());
    }
}

TEST(XLSSpreadsheetBIFF, ABIFF8WorkbookGivesTheCellsAndFormulasOfItsXlsxTwin) {
    auto xls = ReadDataWorkbook("biff/libreoffice-sales.xls");
    auto xlsx = ReadDataWorkbook("biff/libreoffice-sales.xlsx");
    EXPECT_EQ(xls->GetVersion(), xvExcel97);
    ExpectSameSheets(*xls, *xlsx, true);
}

// A formula whose cached text result is Excel's longest cell text (=REPT("a",32767)) reads with its result in either
// format, as the cells beside it do: it refused the whole workbook ("Formula cell too large (65553 bytes)").
TEST(XLSSpreadsheetBIFF, AFormulaWithTheLongestTextResultReadsInEitherFormat) {
    auto xls = ReadDataWorkbook("api/long-results.xls");
    auto xlsx = ReadDataWorkbook("api/long-results.xlsx");
    ExpectSameSheets(*xls, *xlsx, true);
    const TReadSheet cells = ReadSheet(*xls->GetSheet(0), true);
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_EQ(cells.at({0, 0}).Kind, XLSResultString);
    EXPECT_EQ(cells.at({0, 0}).Text, std::string(32767, 'a'));
    EXPECT_EQ(cells.at({0, 0}).Formula, "REPT(\"a\",32767)");
    EXPECT_EQ(cells.at({0, 1}).Number, 17);
    EXPECT_EQ(cells.at({1, 0}).Text, "beside");
    EXPECT_EQ(cells.at({1, 1}).Number, 34);
}

// A component that reads another workbook after the cells of the first were looked up gives the second one's cells,
// as a fresh component does.
TEST(XLSSpreadsheetBIFF, AWorkbookReadAfterAnotherGivesItsOwnCells) {
    auto book = ReadDataWorkbook("biff/libreoffice-sales.xls");
    for (int32_t i = 0; i < book->GetSheetCount(); ++i) {
        EXPECT_FALSE(ReadSheet(*book->GetSheet(i), false).empty());
    }
    book->SetFilename(test_support::DataPath("biff/xlwt-sales.xls"));
    book->Read();
    auto fresh = ReadDataWorkbook("biff/xlwt-sales.xls");
    ExpectSameSheets(*book, *fresh, true);
}

// LibreOffice writes its default column width, 10.08 characters with the padding, into the .xlsx as the sheets'
// defaultColWidth and into the .xls as a COLINFO over every column, with DEFCOLWIDTH 8 (characters without the
// padding, an .xlsx's baseColWidth): every column of the twins is as wide.
TEST(XLSSpreadsheetBIFF, TheColumnsOfAnXlsAreAsWideAsThoseOfItsXlsxTwin) {
    auto xls = ReadDataWorkbook("biff/libreoffice-sales.xls");
    auto xlsx = ReadDataWorkbook("biff/libreoffice-sales.xlsx");
    ASSERT_EQ(xls->GetSheetCount(), xlsx->GetSheetCount());
    for (int32_t i = 0; i < xls->GetSheetCount(); ++i) {
        SCOPED_TRACE(i);
        TXLSWorksheet& fromXls = *xls->GetSheet(i);
        TXLSWorksheet& fromXlsx = *xlsx->GetSheet(i);
        const TXc12SheetFormatPr& xlsFormat = DataSheet(fromXls).GetSheetFormatPr();
        const TXc12SheetFormatPr& xlsxFormat = DataSheet(fromXlsx).GetSheetFormatPr();
        EXPECT_EQ(xlsFormat.GetBaseColWidth(), xlsxFormat.GetBaseColWidth());
        for (int32_t col = 0; col <= 255; ++col) {
            ASSERT_EQ(fromXls.GetColumns().GetWidthEmu(col, xlsFormat),
                      fromXlsx.GetColumns().GetWidthEmu(col, xlsxFormat))
                << col;
        }
    }
}

// Formulas that reach other sheets, a range of sheets and defined names read as the .xlsx gives them, through the
// file's EXTERNSHEET, SUPBOOK and NAME records.
TEST(XLSSpreadsheetBIFF, FormulasNamingOtherSheetsNamesAndBooksGiveTheTextsOfTheXlsxTwin) {
    auto xls = ReadDataWorkbook("biff/libreoffice-references.xls");
    auto xlsx = ReadDataWorkbook("biff/libreoffice-references.xlsx");
    ExpectSameSheets(*xls, *xlsx, true);
    const std::vector<std::tuple<int32_t, int32_t, std::string>> cases = {
        {0, 2, "'My Sheet'!A1*2"},
        {0, 3, "SUM('My Sheet'!A1:B2)"},
        {0, 4, "SUM(Sheet1:Sheet3!A1:A1)"},
        {0, 5, "Totals+1"},
        {0, 6, "Sheet3!B2"},
        {0, 7, "SUM(Sheet3!A1:B2,'My Sheet'!B2)"},
        {2, 1, "Local+Sheet1!B1"},
    };
    for (const auto& [sheet, col, formula] : cases) {
        EXPECT_EQ(Utf8(xls->GetSheet(sheet)->GetFormulaText(col, 0)), formula);
    }
}

// The switch to .xlsx frees the BIFF document, but every formula read from it keeps its text: the tokens of the cells
// name other sheets, books and names through the document's external names, which stay until the next read or clear.
TEST(XLSSpreadsheetBIFF, FormulasKeepTheirTextsAfterTheSwitchToXlsx) {
    for (const char* fixture : {"biff/libreoffice-references.xls", "biff/gnumeric-chartsheets.xls"}) {
        SCOPED_TRACE(fixture);
        auto book = ReadDataWorkbook(fixture);
        const auto formulas = [&book] {
            std::map<std::tuple<int32_t, int32_t, int32_t>, std::string> texts;
            for (int32_t i = 0; i < book->GetSheetCount(); ++i) {
                for (const auto& [position, cell] : ReadSheet(*book->GetSheet(i), true)) {
                    if (cell.Kind >= FirstFormulaKind) {
                        texts[{i, position.first, position.second}] = cell.Formula;
                    }
                }
            }
            return texts;
        };
        const auto read = formulas();
        ASSERT_FALSE(read.empty());
        book->SetVersion(xvExcel2007);
        EXPECT_EQ(book->GetVersion(), xvExcel2007);
        EXPECT_EQ(formulas(), read);
        book->ClearSheets(1);
        EXPECT_EQ(book->GetManager()->GetExternalNames(), nullptr);
    }
}

// The defined names of an .xls, a workbook name and a name local to a sheet, tell what they refer to as those of the
// .xlsx twin do: the same kind, sheet, cells and definition text.
TEST(XLSSpreadsheetBIFF, DefinedNamesResolveAsThoseOfTheXlsxTwin) {
    auto xls = ReadDataWorkbook("biff/libreoffice-references.xls");
    auto xlsx = ReadDataWorkbook("biff/libreoffice-references.xlsx");
    const TXLSNames& expected = *xlsx->GetNames();
    ASSERT_EQ(expected.Count(), 2);
    for (int32_t i = 0; i < expected.Count(); ++i) {
        const TXc12DefinedName& twin = *expected.GetItem(i);
        SCOPED_TRACE(Utf8(twin.GetName()));
        const int32_t index = xls->GetNames()->Find(twin.GetName(), twin.GetLocalSheetId());
        ASSERT_GE(index, 0);
        const TXc12DefinedName& name = *xls->GetNames()->GetItem(index);
        EXPECT_EQ(name.GetLocalSheetId(), twin.GetLocalSheetId());
        EXPECT_EQ(name.GetDefinitionKind(), twin.GetDefinitionKind());
        EXPECT_EQ(name.GetSheetIndex(), twin.GetSheetIndex());
        EXPECT_EQ(name.GetArea(), twin.GetArea());
        EXPECT_EQ(Utf8(name.GetDefinition()), Utf8(twin.GetDefinition()));
    }
}

// A BIFF reference marks a relative column and row by bits 14 and 15 of its column word, the other way round from
// "$": names over relative and mixed references of sheet S, built record by record, keep the "$" where they have it.
TEST(XLSSpreadsheetBIFF, DefinedNamesKeepTheDollarSignsOfTheirReferences) {
    using namespace test;
    const auto name = [](std::u16string_view text, const TBytes& tokens) {
        return Record(BIFFRecordName, Concat({Word(0),
                                              {0, static_cast<uint8_t>(text.size())},
                                              Word(static_cast<uint16_t>(tokens.size())),
                                              Word(0),
                                              Word(0),
                                              {0, 0, 0, 0},
                                              Flagged16(text),
                                              tokens}));
    };
    // The workbook's own SUPBOOK of one sheet and one EXTERNSHEET entry for sheet S.
    const TBytes globals =
        Concat({Record(BIFFRecordSupBook, Concat({Word(1), Word(0x0401)})),
                Record(BIFFRecordExternSheet, Concat({Word(1), Word(0), Word(0), Word(0)})),
                name(u"Relative", Concat({{0x3A}, Word(0), Word(2), Word(0xC001)})),
                name(u"Absolute", Concat({{0x3A}, Word(0), Word(2), Word(0x0001)})),
                name(u"Mixed", Concat({{0x3B}, Word(0), Word(0), Word(4), Word(0x4000), Word(0x8002)}))});
    rtl::TMemoryStream stream;
    const TBytes document = CompoundWorkbook(Workbook8WithSheet({globals}));
    stream.Write(document.data(), static_cast<int32_t>(document.size()));
    stream.SetPosition(0);
    auto book = NewSpreadsheet();
    book->LoadFromStream(stream, true);
    const struct {
        const char16_t* Name;
        TXc12NameDefinitionKind Kind;
        TXLSCellAreaRec Area;
        const char* Definition;
    } cases[] = {
        {u"Relative", xndkCell, {2, 2, 1, 1}, "S!B3"},
        {u"Absolute", xndkCell, {2, 2, 1, 1}, "S!$B$3"},
        {u"Mixed", xndkArea, {0, 4, 0, 2}, "S!A$1:$C5"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Utf8(test.Name));
        const int32_t index = book->GetNames()->Find(test.Name, -1);
        ASSERT_GE(index, 0);
        const TXc12DefinedName& defined = *book->GetNames()->GetItem(index);
        EXPECT_EQ(defined.GetDefinitionKind(), test.Kind);
        EXPECT_EQ(defined.GetSheetIndex(), 0);
        EXPECT_EQ(defined.GetArea(), test.Area);
        EXPECT_EQ(Utf8(defined.GetDefinition()), test.Definition);
    }
}

// Gnumeric wrote the BIFF7 file from the LibreOffice twin, in code page 936; its formulas keep their results only.
TEST(XLSSpreadsheetBIFF, ABIFF7WorkbookInCodePage936GivesTheCellsOfItsTwin) {
    auto xls = ReadDataWorkbook("biff/gnumeric-sales.xls");
    auto xlsx = ReadDataWorkbook("biff/libreoffice-sales.xlsx");
    ExpectSameSheets(*xls, *xlsx, false);
    EXPECT_EQ(Utf8(xls->GetSheet(0)->GetFormulaText(4, 1)), "");
}

// xlwt stores no formula results: its formula cells hold an empty text where openpyxl's hold nothing (0).
TEST(XLSSpreadsheetBIFF, AnXlwtWorkbookGivesTheCellsOfItsOpenpyxlTwin) {
    auto xls = ReadDataWorkbook("biff/xlwt-sales.xls");
    auto xlsx = ReadDataWorkbook("api/openpyxl-sales.xlsx");
    ASSERT_EQ(xls->GetSheetCount(), 1);
    EXPECT_EQ(Utf8(xls->GetSheet(0)->GetName()), "销货清单");
    TReadSheet fromXls = ReadSheet(*xls->GetSheet(0), true);
    TReadSheet fromXlsx = ReadSheet(*xlsx->GetSheet(0), true);
    for (TReadSheet* sheet : {&fromXls, &fromXlsx}) {
        for (auto& [position, cell] : *sheet) {
            if (cell.Kind >= FirstFormulaKind) {
                cell = {FirstFormulaKind, "", 0, cell.Formula};
            }
        }
    }
    ASSERT_EQ(fromXls.size(), fromXlsx.size());
    for (const auto& [position, cell] : fromXlsx) {
        SCOPED_TRACE(Utf8(ColRowToStr(position.second, position.first)));
        const TReadCell& read = fromXls.at(position);
        EXPECT_EQ(read.Kind, cell.Kind);
        EXPECT_EQ(read.Text, cell.Text);
        EXPECT_DOUBLE_EQ(read.Number, cell.Number);
        EXPECT_EQ(read.Formula, cell.Formula);
    }
    EXPECT_EQ(fromXls.at({1, 4}).Formula, "C2*D2");
    EXPECT_EQ(fromXls.at({4, 2}).Formula, "SUM(C2:C3)");
}

TEST(XLSSpreadsheetBIFF, DirectReadHandsTheStoredCellsToTheEvent) {
    auto stored = ReadDataWorkbook("biff/libreoffice-sales.xls");
    TReadSheet expected = ReadSheet(*stored->GetSheet(0), true);
    TReadSheet fired;
    auto book = NewSpreadsheet();
    book->SetDirectRead(true);
    book->SetOnReadCell([&](TXLSEventCell* cell) {
        if (cell->GetSheetIndex() != 0) {
            return;
        }
        TReadCell& read = fired[{cell->GetRow(), cell->GetCol()}];
        read.Kind = cell->GetCellType();
        read.Formula = Utf8(cell->GetFormula());
        switch (cell->GetCellType()) {
        case xectFloat:
        case xectFloatFormula:
            read.Number = cell->GetFloat();
            read.Text = test_support::NumberText(read.Number);
            break;
        case xectBoolean:
        case xectBooleanFormula:
            read.Text = cell->GetBoolean() ? "TRUE" : "FALSE";
            break;
        case xectError:
        case xectErrorFormula:
            read.Text = Utf8(XLSErrorTexts[cell->GetError()]);
            break;
        default:
            read.Text = Utf8(cell->GetString());
            break;
        }
    });
    book->LoadFromFile(test_support::DataPath("biff/libreoffice-sales.xls"));
    EXPECT_EQ(fired, expected);
    ASSERT_EQ(book->GetSheetCount(), 3);
    EXPECT_TRUE(book->GetSheet(0)->IsEmpty());
}

// A BIFF workbook after a lead byte: the zip test leaves the stream where it was, and the BIFF read starts there.
TEST(XLSSpreadsheetBIFF, ReadsAStreamFromItsPosition) {
    const std::vector<uint8_t> bytes = api_test::FixtureBytes("../biff/xlwt-sales.xls");
    rtl::TMemoryStream stream;
    const uint8_t lead = 7;
    stream.Write(&lead, 1);
    stream.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.SetPosition(1);
    auto book = NewSpreadsheet();
    book->LoadFromStream(stream, true);
    ASSERT_EQ(book->GetSheetCount(), 1);
    EXPECT_EQ(Utf8(book->GetSheet(0)->GetAsString(0, 1)), "笔记本电脑");
}

TEST(XLSSpreadsheetBIFF, SwitchingToBIFFStartsFromTheEmptyWorkbook) {
    auto book = NewSpreadsheet();
    book->GetErrors().SetSaveToList(true);
    api_test::Cells(*book->GetSheet(0)).StoreString(2, 3, u"dropped", 0);
    book->SetVersion(xvExcel97);
    EXPECT_EQ(book->GetVersion(), xvExcel97);
    ASSERT_EQ(book->GetErrors().Messages().size(), 1U);
    EXPECT_EQ(book->GetErrors().Messages()[0].Number, XLSWarningDataDiscarded);
    ASSERT_EQ(book->GetSheetCount(), 1);
    EXPECT_EQ(Utf8(book->GetSheet(0)->GetName()), "Sheet1");
    EXPECT_TRUE(book->GetSheet(0)->IsEmpty());
    TXc12DataStyleSheet& styles = book->GetManager()->StyleSheet();
    ASSERT_GT(styles.XFs().Count(), 1);
    EXPECT_TRUE(styles.XFs().GetItem(styles.XFs().Count() - 1)->Predefined());
    book->SetVersion(xvExcel2007);
    EXPECT_EQ(book->GetVersion(), xvExcel2007);
}

// Gnumeric's BIFF7 in code page 936, a Mac Roman BIFF5 file, and xlrd's BIFF4 worksheet.
TEST(XLSSpreadsheetBIFF, CorpusFilesOfEarlierVersionsRead) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus at " << Utf8(test_support::CorpusDir());
    }
    const struct {
        const char* File;
        int32_t Col;
        int32_t Row;
        const char* Text;
    } cases[] = {
        {"generated/gbk_biff7_gnumeric_zh.xls", 0, 0, "商品名称"},
        {"generated/gbk_biff7_gnumeric_zh.xls", 1, 0, "数量"},
        {"generated/gbk_biff7_gnumeric_zh.xls", 2, 0, "单价"},
        {"generated/gbk_biff7_gnumeric_zh.xls", 0, 1, "电脑显示器"},
        {"generated/gbk_biff7_gnumeric_zh.xls", 1, 1, "2"},
        {"generated/gbk_biff7_gnumeric_zh.xls", 2, 1, "1500.5"},
        {"calamine/tests/biff5_write.xls", 0, 0, "1"},
        {"calamine/tests/biff5_write.xls", 0, 1, "TRUE"},
        {"calamine/tests/biff5_write.xls", 3, 1, "sheetjs"},
        {"calamine/tests/biff5_write.xls", 2, 2, "41689.6041666667"},
        {"xlrd/tests/samples/biff4_no_format_no_window2.xls", 1, 0, "TOTAL"},
        {"xlrd/tests/samples/biff4_no_format_no_window2.xls", 1, 1, "DOG & CAT PRODUCTS"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.File);
        auto book = NewSpreadsheet();
        book->SetFilename(test_support::CorpusDir() + u"/" + rtl::Utf8ToUnicode(test.File));
        book->Read();
        EXPECT_EQ(Utf8(book->GetSheet(0)->GetAsString(test.Col, test.Row)), test.Text);
    }
}

// Every real-world .xls reads, except those listed here, which fail with a clear error.
TEST(XLSSpreadsheetBIFF, CorpusReadsOrFailsCleanly) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus at " << Utf8(test_support::CorpusDir());
    }
    const struct {
        const char* Name;
        const char* Message;
    } failing[] = {
        {"rc4cryptoapi_password.xls", "File is encrypted, password missing"},
        {"xor_password_123456789012345.xls", "Unknown type of encryption"},
        {"too_small.xls", "The file is not an Excel workbook"},
        {"OOM_alloc3.xls", "Damaged compound document"},
        {"xls2csv_ole_ole2_fread_327.xls", "Damaged compound document"},
        {"xls2csv_ole_read_MSAT_772.xls", "Damaged compound document"},
        {"xls2csv_ole_read_MSAT_body_637.xls", "Damaged compound document"},
        {"xls2csv_ole_read_MSAT_body_687.xls", "Damaged compound document"},
    };
    const std::vector<rtl::UnicodeString> files = test_support::CorpusFiles({u".xls"});
    EXPECT_FALSE(files.empty());
    for (const rtl::UnicodeString& file : files) {
        SCOPED_TRACE(Utf8(file));
        const std::string name = Utf8(rtl::ExtractFileName(file));
        const char* expected = nullptr;
        for (const auto& known : failing) {
            if (name == known.Name) {
                expected = known.Message;
            }
        }
        auto book = NewSpreadsheet();
        const std::string outcome = MessageOf([&] {
            book->LoadFromFile(file);
            for (int32_t i = 0; i < book->GetSheetCount(); ++i) {
                ReadSheet(*book->GetSheet(i), false);
            }
        });
        if (expected == nullptr) {
            EXPECT_EQ(outcome, "no exception");
        } else {
            EXPECT_NE(outcome.find(expected), std::string::npos) << outcome;
            EXPECT_EQ(book->GetSheetCount(), 0);
        }
    }
}

// Record streams the record-stream fuzzer found faults with, each put into a compound document as it does it: they
// read through the component, as the import reads them, with the outcome given.
TEST(XLSSpreadsheetBIFF, FuzzedRecordStreamsReadOrFailCleanly) {
    const struct {
        const char* Name;
        const char* Outcome;
    } cases[] = {
        // A sheet without its EOF, its drawing still gathered when the next sheet began: that sheet's own drawing
        // freed the shapes of its pictures, which the pictures' import then read.
        {"xls-records-sheet-without-eof.bin", "no exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<uint8_t> document = test::WriteCompoundFile(
            {{u"Workbook", false, -1, api_test::FixtureBytes(std::string("../fuzz/") + c.Name)}});
        rtl::TMemoryStream stream;
        stream.Write(document.data(), static_cast<int32_t>(document.size()));
        stream.SetPosition(0);
        auto book = NewSpreadsheet();
        EXPECT_EQ(MessageOf([&] {
                      book->LoadFromStream(stream, true);
                      for (int32_t i = 0; i < book->GetSheetCount(); ++i) {
                          ReadSheet(*book->GetSheet(i), true);
                      }
                  }),
                  c.Outcome);
    }
}

} // namespace
} // namespace xls
