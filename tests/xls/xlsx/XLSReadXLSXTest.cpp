/*
 * Checks the XLSX reader by building packages in memory with the TPackage helper, or loading files
 * from the test data, then reading them into a TModel and checking its worksheets, cells, workbook
 * settings, warnings and errors. Two read modes are covered. The default mode stores cells in each
 * sheet's cell store, and direct read hands each cell to the read-cell event and stores none.
 * Shown renders one cell as text, ShownCells gathers every stored cell of a model, and Repacked
 * rewrites a real package with parts dropped or replaced. Damaged, oversized and out-of-order
 * inputs must end in a clear exception or a warning, and after a failure the model must stay empty
 * and usable for the next read.
 */
#include "xls/xlsx/XLSReadXLSX.h"

#include "XLSReadXLSXTestSupport.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/FileStream.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/package/Xc12FileData5.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/opc/OPCPackage.h"
#include "xls/core/xml/XpgSimpleDOM.h"
#include "xls/core/zip/XLSZip.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace xls {
namespace {

using test_support::NumberText;
using test_support::Utf8;
using xlsx_test::ReadBytes;
using xlsx_test::TModel;
using xlsx_test::TPackage;

// What a spreadsheet program shows in the cell: text, or the number to 15 significant digits; "" for no value.
std::string Shown(TXLSCellMMU& cells, int32_t col, int32_t row) {
    // FindCell fills the handle only when a cell is stored at that column and row; both are
    // zero-based.
    TXLSCellHandle handle;
    // A cell that is not stored shows as "". An empty expected entry therefore asserts that no
    // cell was stored there, not that a blank one was.
    if (!cells.FindCell(col, row, handle)) {
        return "";
    }
    switch (cells.GetKind(handle)) {
    case XLSKindString:
        return Utf8(cells.GetString(handle));
    case XLSKindFloat:
        return NumberText(cells.GetFloat(handle));
    // A formula cell with a float result shows its cached result, not its formula text.
    case XLSResultFloat:
        return NumberText(cells.GetFormulaFloatResult(handle));
    // Any other kind, such as a boolean or an error, gives "kind N", so a mismatch names the kind
    // in the failure message.
    default:
        return "kind " + std::to_string(cells.GetKind(handle));
    }
}

TEST(XLSReadXLSX, SalesListReadsToTheValuesShown) {
    TModel model;
    // ReadBytes loads the fixture from the test data; Read parses it into the model's manager.
    model.Read(ReadBytes("xlsx/sales.xlsx"));
    ASSERT_EQ(model.Manager.Worksheets().Count(), 1);
    TXc12DataWorksheet& sheet = model.Sheet(0);
    EXPECT_EQ(Utf8(sheet.GetName()), "销售");
    // "00123" and the 19-digit value in row 3 can only be text, because NumberText gives 15
    // significant digits. The number in row 5 shows rounded to "1.23456789012346e+18". Row 4 holds
    // no cells at all.
    const std::vector<std::vector<std::string>> expected = {
        {"产品", "编号", "数量", "单价", "金额"},
        {"苹果", "00123", "10", "2.5", "25"},
        {"香蕉", "4567890123456789012", "3", "1.25", "3.75"},
        {"", "", "", "", ""},
        {"橙子", "1.23456789012346e+18", "7", "0.1", "0.7"},
    };
    for (int32_t row = 0; row < static_cast<int32_t>(expected.size()); ++row) {
        for (int32_t col = 0; col < 5; ++col) {
            // The trace names the cell in A1 style, such as E2 for column 4, row 1, so a failing
            // comparison says where it failed.
            SCOPED_TRACE(Utf8(ColRowToStr(col, row)));
            EXPECT_EQ(Shown(sheet.GetCells(), col, row), expected[row][col]);
        }
    }
    TXLSCellHandle formula;
    // E2 (column 4, row 1) holds the formula whose cached value 25 the grid already checked.
    ASSERT_TRUE(sheet.GetCells().FindCell(4, 1, formula));
    int32_t length = 0;
    // GetFormulaPtgs returns the stored token bytes and sets length. DecodeFormula then turns
    // those bytes back into text against this sheet's cells.
    const uint8_t* ptgs = sheet.GetCells().GetFormulaPtgs(formula, length);
    rtl::UnicodeString text;
    model.Handler.DecodeFormula(&sheet.GetCells(), 0, text, false, {ptgs, static_cast<size_t>(length)});
    EXPECT_EQ(Utf8(text), "C2*D2");
    // The area is rows 0..4 and then columns 0..4, zero-based, in the row-first order traced in
    // DimensionAndSheetFormatAreCopied.
    EXPECT_EQ(sheet.GetDimension(), (TXLSCellAreaRec{0, 4, 0, 4}));
    // The default row height is kept as the attribute times 20, so 12.8 gives 256.
    EXPECT_EQ(sheet.GetSheetFormatPr().GetDefaultRowHeight(), 12.8 * 20);
    EXPECT_TRUE(model.WarningNumbers().empty());
}

TEST(XLSReadXLSX, SheetEntriesBecomeSheets) {
    // WithSheets({}) starts from a package with no sheets. The workbook part and its relationships
    // are then replaced by hand.
    TPackage package = TPackage::WithSheets({});
    package.Parts["xl/workbook.xml"] =
        TPackage::Workbook(R"(<sheet name="First" sheetId="3" r:id="rId1"/>)"
                           R"(<sheet name="Chart" sheetId="1" state="hidden" r:id="rId2"/>)"
                           R"(<sheet name="Secret" state="veryHidden" r:id="rId3"/>)");
    package.WorkbookRels = TPackage::Relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                           TPackage::Relationship("rId2", "chartsheet", "chartsheets/sheet1.xml") +
                           TPackage::Relationship("rId3", "worksheet", "worksheets/sheet2.xml");
    package.SetWorksheet(1, R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)");
    package.SetWorksheet(2, "<sheetData/>");
    package.Parts["xl/chartsheets/sheet1.xml"] =
        "<chartsheet xmlns=\"" + std::string(xlsx_test::MainNs) + "\"><sheetViews/></chartsheet>";
    TModel model;
    model.Read(package.Zip());

    struct Expected {
        std::string Name;
        int32_t SheetId;
        uint8_t State;
        std::string RId;
        bool Chartsheet;
    };
    // The stored id is one less than the attribute: 3 gives 2 for First and 1 gives 0 for Chart.
    // Secret has no sheetId and expects 3. The order follows the workbook entries, not the ids.
    const std::vector<Expected> sheets = {
        {"First", 2, x12ssVisible, "rId1", false},
        {"Chart", 0, x12ssHidden, "rId2", true},
        {"Secret", 3, x12ssVeryHidden, "rId3", false},
    };
    // Each of the three entries becomes a worksheet, the chartsheet included, marked by
    // GetIsChartsheet.
    ASSERT_EQ(model.Manager.Worksheets().Count(), static_cast<int32_t>(sheets.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(sheets.size()); ++i) {
        SCOPED_TRACE(sheets[i].Name);
        TXc12DataWorksheet& sheet = model.Sheet(i);
        EXPECT_EQ(Utf8(sheet.GetName()), sheets[i].Name);
        EXPECT_EQ(sheet.GetSheetId(), sheets[i].SheetId);
        EXPECT_EQ(sheet.GetState(), sheets[i].State);
        EXPECT_EQ(sheet.GetRId(), sheets[i].RId);
        EXPECT_EQ(sheet.GetIsChartsheet(), sheets[i].Chartsheet);
    }
    TXLSCellHandle handle;
    // Only First's part has a cell. The chartsheet part has none, so its sheet has no row to
    // iterate.
    EXPECT_TRUE(model.Sheet(0).GetCells().FindCell(0, 0, handle));
    EXPECT_FALSE(model.Sheet(1).GetCells().BeginIterate(0));
    // After the read the workbook's own sheet list is expected to be empty, so the entries live
    // only in the worksheet list.
    EXPECT_EQ(model.Manager.Workbook().GetSheets().Count(), 0);
}

// A part is read once, for the first sheet entry that names it, by the same relationship or another, by whichever
// spelling of its path: its cells and tables go to that sheet, and each further entry stays an empty sheet in its
// place with warning 2008 naming the sheet that read the part; so does an entry on a part of another kind read before
// (the workbook part). Alike in read-cell mode.
TEST(XLSReadXLSX, APartThatSeveralSheetEntriesNameIsReadOnce) {
    // rId1 is named by two entries. rId3 spells sheet1.xml another way, as an absolute path with a
    // "." segment and other letter case. rId5 points at the workbook part itself, and only Other
    // (rId4) names a part of its own.
    TPackage package = TPackage::WithSheets({});
    package.Parts["xl/workbook.xml"] = TPackage::Workbook(
        R"(<sheet name="First" sheetId="1" r:id="rId1"/><sheet name="Again" sheetId="2" r:id="rId1"/>)"
        R"(<sheet name="Spelt" sheetId="3" r:id="rId3"/><sheet name="Other" sheetId="4" r:id="rId4"/>)"
        R"(<sheet name="Book" sheetId="5" r:id="rId5"/>)");
    package.WorkbookRels = TPackage::Relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                           TPackage::Relationship("rId3", "worksheet", "/xl/Worksheets/./SHEET1.xml") +
                           TPackage::Relationship("rId4", "worksheet", "worksheets/sheet2.xml") +
                           TPackage::Relationship("rId5", "worksheet", "workbook.xml");
    package.SetWorksheet(1, R"(<sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>2</v></c></row></sheetData>)"
                            R"(<tableParts count="1"><tablePart r:id="rIdT"/></tableParts>)");
    package.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        TPackage::Relationships(TPackage::Relationship("rIdT", "table", "../tables/table1.xml"));
    package.Parts["xl/tables/table1.xml"] =
        "<table xmlns=\"" + std::string(xlsx_test::MainNs) +
        R"(" id="1" name="T1" displayName="T1" ref="A1:B1"><tableColumns count="2"><tableColumn id="1" name="a"/>)"
        R"(<tableColumn id="2" name="b"/></tableColumns></table>)";
    package.SetWorksheet(2, R"(<sheetData><row r="1"><c r="A1"><v>3</v></c></row></sheetData>)");
    // The package is zipped once and then read in both modes.
    const std::string bytes = package.Zip();
    // With direct set, the manager hands cells only to the event and stores none, so the
    // stored-cell checks below run only when direct is false.
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        TModel model;
        model.Manager.SetDirectRead(direct);
        std::vector<std::string> events;
        // Each event is recorded as sheet index and cell. For example, "3:A1" is cell A1 of the
        // fourth entry, Other.
        model.Manager.SetOnReadCell([&events](TXLSEventCell* cell) {
            events.push_back(std::to_string(cell->GetSheetIndex()) + ":" +
                             Utf8(ColRowToStr(cell->GetCol(), cell->GetRow())));
        });
        // The reader is built here rather than through model.Read, so that CellCount can be
        // checked after LoadFromStream.
        TXLSReadXLSX reader(model.Manager, model.Handler);
        rtl::TStringStream stream(bytes);
        reader.LoadFromStream(stream);
        // All five entries become sheets, including the three whose parts are not read again.
        ASSERT_EQ(model.Manager.Worksheets().Count(), 5);
        std::vector<std::string> messages;
        for (const TXLSErrorMessage& message : model.Errors.Messages()) {
            messages.push_back(Utf8(message.Text));
        }
        // Each warning names the skipped sheet. For a shared worksheet part it also names the
        // sheet that read it. Book's part is the workbook part, already read, so its text says
        // only that.
        EXPECT_EQ(messages, (std::vector<std::string>{"W2008: Sheet not read \"Again: the part of First\"",
                                                      "W2008: Sheet not read \"Spelt: the part of First\"",
                                                      "W2008: Sheet not read \"Book: a part read already\""}));
        // Three cells are counted: A1 and B1 of sheet1.xml once, and A1 of sheet2.xml. A second
        // read of sheet1.xml would have made five.
        EXPECT_EQ(reader.CellCount(), 3);
        if (direct) {
            // Indices 0 and 3 are First and Other, the only entries whose parts were read.
            EXPECT_EQ(events, (std::vector<std::string>{"0:A1", "0:B1", "3:A1"}));
            continue;
        }
        EXPECT_EQ(Shown(model.Sheet(0).GetCells(), 1, 0), "2");
        EXPECT_EQ(Shown(model.Sheet(3).GetCells(), 0, 0), "3");
        // The table named by sheet1.xml's relationships goes only to First, the sheet that read
        // the part.
        EXPECT_EQ(model.Sheet(0).GetTables().Count(), 1);
        // 1, 2 and 4 are Again, Spelt and Book. Each stays with no rows and no tables.
        for (const int32_t empty : {1, 2, 4}) {
            EXPECT_FALSE(model.Sheet(empty).GetCells().BeginIterate(0)) << empty;
            EXPECT_EQ(model.Sheet(empty).GetTables().Count(), 0) << empty;
        }
    }
}

// A worksheet part whose XML stops between its constructs before its document element closes (a writer that failed
// midway and still closed the archive) is cut short: the rows before the cut are read, each cell that ended, the
// sheet keeps the mark and warning 2015 names it. A part that stops inside a tag fails the read, as broken XML does.
// Alike whichever way the rows are read: straight from the part, through their elements, to the read-cell event.
TEST(XLSReadXLSX, AWorksheetPartThatEndsBeforeItsRootClosesIsCutShort) {
    // head opens the root and sheetData and closes neither. Each case appends what its writer got
    // through before stopping.
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"" +
                             std::string(xlsx_test::MainNs) + "\"><sheetData>";
    const std::string firstRow = R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>2</v></c></row>)";
    const struct {
        const char* Name;
        std::string Part;
        bool CutShort;
        const char* B2; // B2 as shown, "" for none
        // Failure is the expected exception message, or "" when the read must succeed.
        const char* Failure = "";
    } cases[] = {
        {"whole", head + firstRow + R"(<row r="2"><c r="B2"><v>3</v></c></row></sheetData></worksheet>)", false, "3"},
        {"whole with blanks after its root", head + firstRow + "</sheetData></worksheet>\n\n", false, ""},
        {"after a row", head + firstRow, true, ""},
        {"after a cell of a row", head + firstRow + R"(<row r="2"><c r="B2"><v>3</v></c>)", true, "3"},
        {"inside a value", head + firstRow + R"(<row r="2"><c r="B2"><v>34)", true, ""},
        {"after the sheet data", head + firstRow + "</sheetData>", true, ""},
        {"inside a tag", head + firstRow + R"(<row r="2"><c r="B)", false, "", "Unexcpected end of file in XML"},
        {"without its root", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", true, ""},
        {"empty", "", true, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Sheet Cut gets the case's part. Sheet Whole holds A1 and B1 in a complete part, to show
        // that a cut in one part still leaves the next part read.
        TPackage package = TPackage::WithSheets({{"Cut", ""}, {"Whole", firstRow}});
        package.Parts["xl/worksheets/sheet1.xml"] = test.Part;
        const std::string bytes = package.Zip();
        // A1 is expected only when the read succeeds and the part holds the whole first row. The
        // "empty" and "without its root" cases lack that row.
        const bool readsA1 = std::string(test.Failure).empty() && test.Part.find(firstRow) != std::string::npos;
        // Way 2 is direct read. Ways 0 and 1 store cells and differ only in the flag passed to
        // Read.
        for (const int32_t way : {0, 1, 2}) {
            SCOPED_TRACE(way);
            TModel model;
            model.Manager.SetDirectRead(way == 2);
            int32_t events = 0;
            model.Manager.SetOnReadCell([&events](TXLSEventCell*) { ++events; });
            try {
                model.Read(bytes, way == 0);
            } catch (const rtl::Exception& error) {
                EXPECT_EQ(Utf8(error.Message()), test.Failure);
                // A case that throws ends here for this way. The check below makes sure that a
                // read which did not throw was expected to succeed.
                continue;
            }
            EXPECT_EQ(std::string(test.Failure), "");
            // Only the first sheet can be marked cut short; Whole never is.
            EXPECT_EQ(model.Sheet(0).GetReadGaps().GetCutShort(), test.CutShort);
            EXPECT_FALSE(model.Sheet(1).GetReadGaps().GetCutShort());
            // The cut-short warning is the only one expected, and only for parts that stop early.
            EXPECT_EQ(model.WarningNumbers(),
                      test.CutShort ? std::vector<int32_t>{XLSWarningSheetCutShort} : std::vector<int32_t>{});
            if (test.CutShort) {
                EXPECT_EQ(Utf8(model.Errors.Messages().at(0).Text),
                          "W2015: Sheet cut short, the rows after the cut are lost \"Cut\"");
            }
            if (way == 2) {
                // Worked example: "after a cell of a row" has A1 and B1 (2) plus B2 (1), giving 3.
                // "inside a value" loses the unfinished B2, giving 2.
                const int32_t cells = (readsA1 ? 2 : 0) + (std::string(test.B2).empty() ? 0 : 1);
                // The 2 added are A1 and B1 of sheet Whole, read in every successful case.
                EXPECT_EQ(events, cells + 2);
                continue;
            }
            TXLSCellMMU& cells = model.Sheet(0).GetCells();
            EXPECT_EQ(Shown(cells, 0, 0), readsA1 ? "1" : "");
            EXPECT_EQ(Shown(cells, 1, 1), test.B2);
            // B1 of Whole is checked even when Cut lost all its rows.
            EXPECT_EQ(Shown(model.Sheet(1).GetCells(), 1, 0), "2");
        }
    }
}

TEST(XLSReadXLSX, DimensionAndSheetFormatAreCopied) {
    // Each pair is a dimension element and the area it should give, as zero-based row1, row2,
    // col1, col2. B3:D7 gives rows 2..6 and columns 1..3. C2 is one cell, at row 1 and column 2. A
    // missing element or an unparsable ref leaves all four at -1.
    const std::vector<std::pair<std::string, TXLSCellAreaRec>> cases = {
        {R"(<dimension ref="B3:D7"/>)", {2, 6, 1, 3}},
        {R"(<dimension ref="C2"/>)", {1, 1, 2, 2}},
        {"", {-1, -1, -1, -1}},
        {R"(<dimension ref="nonsense"/>)", {-1, -1, -1, -1}},
    };
    for (const auto& [element, area] : cases) {
        SCOPED_TRACE(element);
        TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
        package.SetWorksheet(1, element + R"(<sheetFormatPr defaultRowHeight="15" baseColWidth="10"/><sheetData/>)");
        TModel model;
        model.Read(package.Zip());
        EXPECT_EQ(model.Sheet(0).GetDimension(), area);
        // defaultRowHeight 15 is stored as 15 × 20 = 300, while baseColWidth stays as written.
        EXPECT_EQ(model.Sheet(0).GetSheetFormatPr().GetDefaultRowHeight(), 300);
        EXPECT_EQ(model.Sheet(0).GetSheetFormatPr().GetBaseColWidth(), 10);
    }
}

TEST(XLSReadXLSX, MergedRangesAreKeptInBothModes) {
    // Merged ranges are read in direct mode as well, where no cells are stored.
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
        package.SetWorksheet(
            1, R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)"
               R"(<mergeCells count="2"><mergeCell ref="A1:C2"/><mergeCell ref="$E$5:F9"/></mergeCells>)");
        TModel model;
        model.Manager.SetDirectRead(direct);
        model.Read(package.Zip());
        TXc12MergedCells& merged = model.Sheet(0).GetMergedCells();
        ASSERT_EQ(merged.Count(), 2);
        // A1:C2 ends at column 2, row 1, zero-based.
        EXPECT_EQ(merged.GetItem(0)->GetCol2(), 2);
        EXPECT_EQ(merged.GetItem(0)->GetRow2(), 1);
        // The dollar signs in $E$5:F9 are accepted, giving column 4 and rows 4..8.
        EXPECT_EQ(merged.GetItem(1)->GetCol1(), 4);
        EXPECT_EQ(merged.GetItem(1)->GetRow1(), 4);
        EXPECT_EQ(merged.GetItem(1)->GetRow2(), 8);
    }
}

TEST(XLSReadXLSX, AMergedRangeThatNamesNoCellsIsAnInvalidReference) {
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, R"(<sheetData/><mergeCells><mergeCell ref="nonsense"/><mergeCell ref="B2:B3"/>)"
                            R"(</mergeCells>)");
    TModel model;
    model.Read(package.Zip());
    // The range "nonsense" is dropped and B2:B3 is kept.
    EXPECT_EQ(model.Sheet(0).GetMergedCells().Count(), 1);
    const std::vector<TXLSErrorMessage>& messages = model.Manager.Errors()->Messages();
    ASSERT_EQ(messages.size(), 1u);
    // Exactly one message, number 3004, comes for the dropped range. It is read from the manager's
    // error list.
    EXPECT_EQ(messages[0].Number, 3004);
}

TEST(XLSReadXLSX, DirectReadHandsEveryCellToTheEventAndStoresNone) {
    // B1 has no r and takes the column after A1. The second row element has no r and follows row 1
    // as row 2. C1 carries only a style, so it gives no event. C4 points at shared string 8, while
    // the package gives only one.
    TPackage package = TPackage::WithSheets(
        {{"Sheet1", R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c t="b"><v>1</v></c><c s="1"/></row>)"
                    R"(<row><c r="A2" t="e"><v>#N/A</v></c><c r="B2"><f>A1</f><v>3</v></c>)"
                    R"(<c r="C2" t="inlineStr"><is><r><t>in</t></r><r><t>line</t></r></is></c></row>)"
                    R"(<row r="3"><c r="A3"><f t="array" ref="A3:A4">B3:B4</f><v>1</v></c>)"
                    R"(<c r="B3" t="str"><f t="shared" ref="B3:B4" si="0">"x"&amp;A3</f><v>x1</v></c></row>)"
                    R"(<row r="4"><c r="A4"><v>2</v></c><c r="B4" t="str"><f t="shared" si="0"/><v>x2</v></c>)"
                    R"(<c r="C4" t="s"><v>8</v></c></row>)"},
         {"Sheet2", R"(<row r="1"><c r="A1" t="d"><v>2024-03-01</v></c></row>)"}});
    package.SetSharedStrings("<si><t>name</t></si>");
    TModel model;
    // Direct read with an event set: every cell goes to the lambda and none reaches a cell store.
    model.Manager.SetDirectRead(true);
    std::vector<std::string> seen;
    // Each event becomes "sheet!cell type N value". The value is read with the accessor that
    // matches the type, and the formula text is appended for formula cells.
    model.Manager.SetOnReadCell([&seen](TXLSEventCell* cell) {
        std::string text = std::to_string(cell->GetSheetIndex()) + "!" +
                           Utf8(ColRowToStr(cell->GetCol(), cell->GetRow())) + " type " +
                           std::to_string(cell->GetCellType()) + " ";
        switch (cell->GetCellType()) {
        case xectBoolean:
        case xectBooleanFormula:
            text += cell->GetBoolean() ? "TRUE" : "FALSE";
            break;
        case xectError:
        case xectErrorFormula:
            text += std::to_string(cell->GetError());
            break;
        case xectString:
        case xectStringFormula:
            text += "'" + Utf8(cell->GetString()) + "'";
            break;
        default:
            text += NumberText(cell->GetFloat());
            break;
        }
        if (cell->IsFormula()) {
            text += " f=" + Utf8(cell->GetFormula());
        }
        seen.push_back(text);
    });
    model.Read(package.Zip());
    // Traced: A1's index 0 gives 'name', and C2's two runs join as 'inline'. B4 shares B3's
    // formula through si 0 and gets it shifted one row, to "x"&A4. C4's out-of-range index arrives
    // as type 3, the type of the #N/A cell, with the warning checked below. Sheet2's date cell
    // arrives as type 5 with serial 45352. There is no entry for A3 or A4, the cells of the array
    // range A3:A4.
    const std::vector<std::string> expected = {
        "0!A1 type 4 'name'",          "0!B1 type 2 TRUE",     "0!A2 type 3 7",
        "0!B2 type 6 3 f=A1",          "0!C2 type 4 'inline'", "0!B3 type 7 'x1' f=\"x\"&A3",
        "0!B4 type 7 'x2' f=\"x\"&A4", "0!C4 type 3 4",        "1!A1 type 5 45352",
    };
    EXPECT_EQ(seen, expected);
    // After a direct read no sheet holds a stored row.
    for (int32_t i = 0; i < model.Manager.Worksheets().Count(); ++i) {
        EXPECT_FALSE(model.Sheet(i).GetCells().BeginIterate(0));
    }
    // The out-of-range shared string index in C4 is the only warning.
    EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningSharedStringIndex});
}

TEST(XLSReadXLSX, WorkbookSettingsAndDefinedNamesAreCopied) {
    // The workbook part is rebuilt with fileVersion, workbookPr with date1904, and two book views.
    // definedNames and calcPr are then inserted before its closing tag.
    TPackage package = TPackage::WithSheets({{"Data", R"(<row r="1"><c r="A1" t="d"><v>1904-01-02</v></c></row>)"}});
    package.Parts["xl/workbook.xml"] = TPackage::Workbook(
        R"(<sheet name="Data" sheetId="1" r:id="rId1"/>)",
        R"(<fileVersion appName="" lastEdited="7" codeName="{X}"/><workbookPr date1904="1" codeName="Book"/>)"
        R"(<bookViews><workbookView activeTab="1" tabRatio="700"/><workbookView visibility="hidden"/></bookViews>)");
    package.Parts["xl/workbook.xml"].insert(package.Parts["xl/workbook.xml"].find("</workbook>"),
                                            R"(<definedNames><definedName name="Rate">Data!$A$1</definedName>)"
                                            R"(<definedName name="Local" localSheetId="0" hidden="1">)"
                                            R"(Data!$B$1:$B$9</definedName></definedNames>)"
                                            R"(<calcPr calcId="191029" calcMode="manual" iterateCount="5"/>)");
    TModel model;
    model.Read(package.Zip());
    TXc12DataWorkbook& workbook = model.Manager.Workbook();
    // The app name is expected as "xl" here, as it is in the next test, where the workbook part
    // has no fileVersion.
    EXPECT_EQ(Utf8(workbook.GetFileVersion().GetAppName()), "xl");
    EXPECT_EQ(Utf8(workbook.GetFileVersion().GetLastEdited()), "7");
    EXPECT_EQ(Utf8(workbook.GetFileVersion().GetCodeName()), "{X}");
    EXPECT_TRUE(workbook.GetWorkbookPr().GetDate1904());
    EXPECT_EQ(Utf8(workbook.GetWorkbookPr().GetCodeName()), "Book");
    ASSERT_EQ(workbook.GetBookViews().Count(), 2);
    EXPECT_EQ(workbook.GetBookViews().GetItem(0)->GetActiveTab(), 1);
    EXPECT_EQ(workbook.GetBookViews().GetItem(0)->GetWindow().GetTabRatio(), 700);
    // visibility="hidden" is read as 1, and calcMode="manual" below as 0.
    EXPECT_EQ(workbook.GetBookViews().GetItem(1)->GetVisibility(), 1);
    EXPECT_EQ(workbook.GetCalcPr().GetCalcId(), 191029);
    EXPECT_EQ(workbook.GetCalcPr().GetCalcMode(), 0);
    EXPECT_EQ(workbook.GetCalcPr().GetIterateCount(), 5);

    TXc12DefinedNames& names = workbook.GetDefinedNames();
    ASSERT_EQ(names.Count(), 2);
    // Looking up "RATE" finds the name "Rate", so case does not matter. -1 is the workbook scope,
    // which GetLocalSheetId also returns for a name without localSheetId.
    const int32_t rate = names.Find(u"RATE", -1);
    ASSERT_EQ(rate, 0);
    EXPECT_EQ(names.GetItem(rate)->GetLocalSheetId(), -1);
    EXPECT_EQ(Utf8(names.GetItem(rate)->GetDefinition()), "Data!$A$1");
    // FindLocal with sheet 0 finds the name scoped by localSheetId="0", looked up in lower case.
    EXPECT_EQ(names.FindLocal(u"local", 0), 1);
    EXPECT_TRUE(names.GetItem(1)->GetHidden());

    // Dates count from 1904 in such a workbook.
    TXLSCellHandle date;
    ASSERT_TRUE(model.Sheet(0).GetCells().FindCell(0, 0, date));
    // Under date1904 this date cell reads as serial 1.
    EXPECT_EQ(model.Sheet(0).GetCells().GetFloat(date), 1);
}

TEST(XLSReadXLSX, WorkbookWithoutBookViewsKeepsTheDefaultView) {
    TModel model;
    model.Read(TPackage::WithSheets({{"Sheet1", ""}}).Zip());
    // A workbook part without bookViews still leaves one view in the model.
    EXPECT_EQ(model.Manager.Workbook().GetBookViews().Count(), 1);
    EXPECT_EQ(Utf8(model.Manager.Workbook().GetFileVersion().GetAppName()), "xl");
}

TEST(XLSReadXLSX, UnknownElementsAreWarningsAndTheReadGoesOn) {
    TPackage package = TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1"><v>1</v><future/></c></row>)"}});
    TModel model;
    // Keeps XML warnings in the list, so the unknown <future/> element gives warning 2001. The
    // cell's value is read all the same.
    model.Errors.SetDropXMLWarnings(false);
    model.Read(package.Zip());
    EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>{2001});
    EXPECT_EQ(Shown(model.Sheet(0).GetCells(), 0, 0), "1");
}

// Each cell or row that comes before an earlier one makes the cell store move a row or a block of rows.
TEST(XLSReadXLSX, CellsAndRowsOutOfOrderAreStoredWithinABudget) {
    // A few stray cells and rows read as if they were in order.
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, R"(<sheetData><row r="3"><c r="C3"><v>3</v></c><c r="A3"><v>1</v></c></row>)"
                            R"(<row r="1" ht="30" customHeight="1"><c r="B1"><v>2</v></c></row></sheetData>)");
    // Row 3 comes first and holds C3 before A3, then row 1 follows it. These are two moves, well
    // within the budget, so all three cells are stored.
    TModel model;
    model.Read(package.Zip());
    TXLSCellMMU& cells = model.Sheet(0).GetCells();
    TXLSCellHandle handle;
    // The pairs are zero-based column and row of C3, A3 and B1.
    for (const auto& [col, row] : {std::pair{2, 2}, std::pair{0, 2}, std::pair{1, 0}}) {
        EXPECT_TRUE(cells.FindCell(col, row, handle)) << col << "," << row;
    }

    // A sheet written backwards, as a hostile file would be, ends the read once the budget is spent.
    std::string backwards;
    // Rows run from XLSMaxOutOfOrder + 10 down to 1. Each comes before every row already stored,
    // so each costs a move and the budget runs out before the last row.
    for (int32_t row = XLSMaxOutOfOrder + 10; row >= 1; --row) {
        const std::string r = std::to_string(row);
        backwards += "<row r=\"" + r + "\"><c r=\"A" + r + "\"><v>" + r + "</v></c></row>";
    }
    package.SetWorksheet(1, "<sheetData>" + backwards + "</sheetData>");
    TModel strict;
    // With no error list the out-of-order error becomes an exception that ends the read.
    strict.Errors.SetSaveToList(false);
    try {
        strict.Read(package.Zip());
        ADD_FAILURE() << "no exception";
    } catch (const rtl::Exception& error) {
        EXPECT_NE(Utf8(error.Message()).find("Too many cells out of order"), std::string::npos)
            << Utf8(error.Message());
    }

    // When the error manager keeps its errors the read goes on and the late cells are left out.
    TModel lenient;
    // The default error manager keeps its list, so the same package reads without throwing.
    lenient.Read(package.Zip());
    // The first row written, XLSMaxOutOfOrder + 10, is at zero-based row XLSMaxOutOfOrder + 9. Row
    // 1, written last, comes after the budget ran out and is missing.
    EXPECT_TRUE(lenient.Sheet(0).GetCells().FindCell(0, XLSMaxOutOfOrder + 9, handle));
    EXPECT_FALSE(lenient.Sheet(0).GetCells().FindCell(0, 0, handle));
    // The out-of-order error is the first entry in the list.
    EXPECT_EQ(lenient.WarningNumbers().at(0), XLSErrorOutOfOrder);

    // The budget at its edge: one cell far down, then cells above it in the same row element.
    const auto strayCells = [](int32_t count) {
        TPackage stray = TPackage::WithSheets({{"Sheet1", ""}});
        std::string cells = R"(<row r="1000"><c r="XFD1000"><v>0</v></c>)";
        for (int32_t row = 1; row <= count; ++row) {
            cells += "<c r=\"A" + std::to_string(row) + "\"><v>1</v></c>";
        }
        stray.SetWorksheet(1, "<sheetData>" + cells + "</row></sheetData>");
        return stray.Zip();
    };
    TModel edge;
    edge.Errors.SetSaveToList(false);
    edge.Read(strayCells(XLSMaxOutOfOrder));
    // Exactly XLSMaxOutOfOrder stray cells are all read. The last, A<XLSMaxOutOfOrder>, is at
    // zero-based row XLSMaxOutOfOrder - 1.
    EXPECT_TRUE(edge.Sheet(0).GetCells().FindCell(0, XLSMaxOutOfOrder - 1, handle));
    TModel beyond;
    beyond.Errors.SetSaveToList(false);
    // One stray cell more than the budget throws.
    EXPECT_THROW(beyond.Read(strayCells(XLSMaxOutOfOrder + 1)), rtl::Exception);
}

// Inputs the fuzzer found slow: a full row followed by thousands of cells that fall into it again.
TEST(XLSReadXLSX, FuzzedPackagesFailWithoutHanging) {
    // The list holds one fuzz input. Each one must end in an exception.
    for (const char* name : {"xlsx-cells-out-of-order.xlsx"}) {
        SCOPED_TRACE(name);
        TModel model;
        model.Errors.SetSaveToList(false);
        EXPECT_THROW(model.Read(ReadBytes(std::string("fuzz/") + name)), rtl::Exception);
    }
}

TEST(XLSReadXLSX, DamagedPackagesFailClearlyAndLeaveAnEmptyModel) {
    // The good package is zipped once. It is read after each failure to show the model is still
    // usable.
    const std::string good = TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"}}).Zip();
    TPackage missingPart = TPackage::WithSheets({{"Sheet1", ""}});
    // The worksheet part is removed while the workbook and its relationships still name it.
    missingPart.Parts.erase("xl/worksheets/sheet1.xml");

    struct DamageCase {
        std::string Name;
        std::string Bytes;
        std::string Message;
    };
    // For the first two cases the message text is not fixed; it only has to be non-empty.
    const std::vector<DamageCase> cases = {
        {"truncated zip", good.substr(0, good.size() / 2), ""},
        {"no zip at all", "not a package", ""},
        {"missing worksheet part", missingPart.Zip(), "Can not find file xl/worksheets/sheet1.xml in ZIP"},
    };
    for (const DamageCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TModel model;
        try {
            model.Read(test.Bytes);
            ADD_FAILURE() << "no exception";
        } catch (const rtl::Exception& error) {
            EXPECT_FALSE(error.Message().empty());
            if (!test.Message.empty()) {
                EXPECT_EQ(Utf8(error.Message()), test.Message);
            }
        }
        // After a failed read nothing of the package remains in the model: no sheets and no shared
        // strings.
        EXPECT_EQ(model.Manager.Worksheets().Count(), 0);
        EXPECT_EQ(model.Manager.SST().Count(), 0);
        // The model stays usable: a good package reads into it afterwards.
        model.Read(good);
        EXPECT_EQ(Shown(model.Sheet(0).GetCells(), 0, 0), "1");
    }
}

// Packages whose root relationships part holds text that is no XML, with the content types given.
TPackage DamagedRootPackage(const std::string& overrides) {
    // Two sheets let the test check that both are found. The root relationships get text that
    // cannot parse as XML. The content types get defaults for rels and xml plus the overrides,
    // which decide whether a workbook part can be found.
    TPackage package = TPackage::WithSheets({{"First", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"},
                                             {"Second", R"(<row r="1"><c r="A1"><v>2</v></c></row>)"}});
    package.Parts["_rels/.rels"] = "this is no XML";
    package.Parts["[Content_Types].xml"] =
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)" +
        overrides + "</Types>";
    return package;
}

TEST(XLSReadXLSX, ADamagedRootFindsTheWorkbookByItsContentTypeWithAWarning) {
    // Both the plain and the macro-enabled workbook content types must lead to the workbook.
    for (const char* contentType : {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
                                    "application/vnd.ms-excel.sheet.macroEnabled.main+xml"}) {
        SCOPED_TRACE(contentType);
        TModel model;
        model.Read(DamagedRootPackage(R"(<Override PartName="/xl/workbook.xml" ContentType=")" +
                                      std::string(contentType) + R"("/>)")
                       .Zip());
        ASSERT_EQ(model.Manager.Worksheets().Count(), 2);
        EXPECT_EQ(Utf8(model.Sheet(1).GetName()), "Second");
        EXPECT_EQ(Shown(model.Sheet(0).GetCells(), 0, 0), "1");
        EXPECT_EQ(Shown(model.Sheet(1).GetCells(), 0, 0), "2");
        // The read gives a single warning: the root relationships part was not read. Its text
        // carries that part's syntax error.
        EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningPartNotRead});
        ASSERT_FALSE(model.Errors.Messages().empty());
        EXPECT_NE(Utf8(model.Errors.Messages()[0].Text).find("_rels/.rels: Syntax error in XML"), std::string::npos);
    }
}

TEST(XLSReadXLSX, ADamagedRootWithoutAWorkbookContentTypeFailsCleanly) {
    const std::string worksheetOnly = R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType=")"
                                      R"(application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)";
    const std::string workbook = R"(<Override PartName="/xl/workbook.xml" ContentType=")"
                                 R"(application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)";
    const std::string secondWorkbook =
        R"(<Override PartName="/xl/other.xml" ContentType=")"
        R"(application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)";
    const struct {
        const char* Name;
        std::string Overrides;
        std::string Message;
    } cases[] = {
        {"no workbook content type", worksheetOnly, "_rels/.rels: Syntax error in XML"},
        {"two workbook content types", workbook + secondWorkbook, "More than one workbook in OPC"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TModel model;
        const std::string message =
            test_support::MessageOf([&] { model.Read(DamagedRootPackage(test.Overrides).Zip()); });
        // rfind(x, 0) == 0 checks that the message starts with the expected text.
        EXPECT_EQ(message.rfind(test.Message, 0), 0u) << message;
        EXPECT_EQ(model.Manager.Worksheets().Count(), 0);
        // After the failure the package container is left closed.
        EXPECT_EQ(model.Manager.FileData().GetPackage().GetMode(), TOPCContainer::omClosed);
    }
}

// The bytes of a real package with parts left out (no text) or given new text.
std::string Repacked(const std::string& bytes, const std::map<std::string, std::optional<std::string>>& changes) {
    rtl::TStringStream in(bytes);
    TXLSZipArchive archive;
    // Entries are copied in archive order into a new archive written to out.
    archive.OpenRead(in);
    rtl::TStringStream out;
    TXLSZipArchive repacked;
    repacked.OpenWrite(out);
    for (int32_t i = 0; i < archive.Count(); ++i) {
        TXLSZipFile& file = archive.GetFile(i);
        // Entry names are matched as UTF-8 paths such as "docProps/core.xml".
        const auto change = changes.find(rtl::UnicodeToUtf8(file.Name()));
        rtl::TStringStream data;
        if (change == changes.end()) {
            file.CopyToStream(data);
        } else if (change->second) {
            data.WriteString(*change->second);
        } else {
            // An entry mapped to nullopt is left out of the new archive.
            continue;
        }
        // Rewinds the buffer, which was left at its end by the write, before it is handed to
        // AddFile.
        data.SetPosition(0);
        repacked.AddFile(file.Name(), data);
    }
    // The archive is closed first, so out holds the finished archive when its bytes are returned.
    repacked.Close();
    return out.DataString();
}

// Every cell of every sheet as shown, by sheet and position.
std::map<std::string, std::string> ShownCells(TModel& model) {
    // Keys look like "Sheet1!0,0": sheet name, then zero-based column and row.
    std::map<std::string, std::string> shown;
    for (int32_t i = 0; i < model.Manager.Worksheets().Count(); ++i) {
        TXLSCellMMU& cells = model.Sheet(i).GetCells();
        // BeginIterate(0) is false for a sheet with no rows. NextCell walks the cells of the
        // current row until it returns false.
        for (bool hasRow = cells.BeginIterate(0); hasRow; hasRow = cells.NextRow()) {
            while (cells.NextCell()) {
                shown[Utf8(model.Sheet(i).GetName()) + "!" + std::to_string(cells.IterCol()) + "," +
                      std::to_string(cells.IterRow())] = Shown(cells, cells.IterCol(), cells.IterRow());
            }
        }
    }
    return shown;
}

// A sheet index of an .xls workbook is 16 bits, and the model keeps what either format can hold: a sheet list longer
// than that is refused before its sheets are made; one of exactly that many reads (each entry here without a part).
TEST(XLSReadXLSX, ASheetListLongerThanAWorkbookMayHaveIsRefused) {
    // Checks both the largest list allowed and one entry more.
    for (const int32_t count : {XLSMaxSheets, XLSMaxSheets + 1}) {
        SCOPED_TRACE(count);
        std::string entries;
        for (int32_t i = 1; i <= count; ++i) {
            // The entries have no r:id, so each sheet is made with no part to read.
            entries += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\"/>";
        }
        TPackage package = TPackage::WithSheets({});
        package.Parts["xl/workbook.xml"] = TPackage::Workbook(entries);
        TModel model;
        const std::string failure = test_support::MessageOf([&] { model.Read(package.Zip()); });
        if (count > XLSMaxSheets) {
            // The message gives the limit as 65536. No sheet is made, because the list is refused
            // first.
            EXPECT_EQ(failure, "The workbook lists more than 65536 sheets");
            EXPECT_EQ(model.Manager.Worksheets().Count(), 0);
        } else {
            EXPECT_EQ(failure, "no exception");
            EXPECT_EQ(model.Manager.Worksheets().Count(), XLSMaxSheets);
            // The last of the 65536 sheets is at index XLSMaxSheets - 1 and keeps its name.
            EXPECT_EQ(Utf8(model.Sheet(XLSMaxSheets - 1).GetName()), "S65536");
        }
    }
}

// A package that lost a metadata part its root relationships name, or holds one damaged, gives the cells of the whole
// package, with a warning for each such part.
TEST(XLSReadXLSX, AWorkbookThatLostAMetadataPartReadsWithAWarning) {
    const std::string fixture = ReadBytes("xlsx/libreoffice-elements.xlsx");
    TModel whole;
    whole.Read(fixture);
    // The fixture reads with no messages, so any message in the cases below comes from the part
    // that was changed.
    ASSERT_TRUE(whole.Errors.Messages().empty());
    const std::map<std::string, std::string> cells = ShownCells(whole);
    // More than 10 cells make the comparison of whole packages meaningful.
    ASSERT_GT(cells.size(), 10u);
    // For core properties the message carries the cause. For app.xml and custom.xml it names only
    // the path.
    const std::string coreLost = "W2007: Part not read \"core properties: Can not find file docProps/core.xml in ZIP\"";
    const std::string appLost = "W2007: Part not read \"docProps/app.xml\"";
    const std::string customLost = "W2007: Part not read \"docProps/custom.xml\"";
    const struct {
        const char* Name;
        std::map<std::string, std::optional<std::string>> Changes;
        std::vector<std::string> Warnings;
    } cases[] = {
        {"core properties lost", {{"docProps/core.xml", std::nullopt}}, {coreLost}},
        {"core properties no XML",
         {{"docProps/core.xml", "this is no XML"}},
         {"W2007: Part not read \"core properties: Syntax error in XML: can not find \"<\"\""}},
        {"extended properties lost", {{"docProps/app.xml", std::nullopt}}, {appLost}},
        {"custom properties lost", {{"docProps/custom.xml", std::nullopt}}, {customLost}},
        {"all three lost",
         {{"docProps/core.xml", std::nullopt},
          {"docProps/app.xml", std::nullopt},
          {"docProps/custom.xml", std::nullopt}},
         {coreLost, appLost, customLost}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TModel model;
        model.Read(Repacked(fixture, test.Changes));
        // Every case must give the same cells as the unchanged fixture.
        EXPECT_EQ(ShownCells(model), cells);
        std::vector<std::string> warnings;
        for (const TXLSErrorMessage& message : model.Errors.Messages()) {
            warnings.push_back(Utf8(message.Text));
        }
        // Warnings come in the order core, app, custom when all three parts are lost.
        EXPECT_EQ(warnings, test.Warnings);
        if (test.Changes.contains("docProps/core.xml")) {
            // Nothing of the part stays: the core properties are those of a workbook never saved.
            const TXpgDOMNode& core = model.Manager.FileData().GetCoreProperties().Root().GetChild(0);
            EXPECT_EQ(Utf8(core.FindPath(u"dcterms:created", true)->Text()), "2000-01-01T12:00:00Z");
        }
    }
}

} // namespace
} // namespace xls
