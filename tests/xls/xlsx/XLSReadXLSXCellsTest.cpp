#include "xls/xlsx/XLSReadXLSXCells.h"

#include "XLSReadXLSXTestSupport.h"
#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace xls {
namespace {

using test_support::NumberText;
using test_support::Utf8;
using xlsx_test::ReadBytes;
using xlsx_test::TModel;
using xlsx_test::TPackage;

// Three cell formats besides the default, so that s="3" names one.
constexpr std::string_view FourXfs = R"(<cellXfs count="4"><xf/><xf/><xf/><xf/></cellXfs>)";

// An error by its index, and one of no known kind (index 0) with its own text too.
std::string ErrorDescription(TXLSCellMMU& cells, int32_t index, const TXLSCellHandle& handle) {
    return "error " + std::to_string(index) + (index == 0 ? " '" + Utf8(cells.GetErrorText(handle)) + "'" : "");
}

std::string FormulaResult(TXLSCellMMU& cells, const TXLSCellHandle& handle) {
    switch (cells.GetKind(handle)) {
    case XLSResultFloat:
        return NumberText(cells.GetFormulaFloatResult(handle));
    case XLSResultString:
        return "'" + Utf8(cells.GetFormulaStringResult(handle)) + "'";
    case XLSResultBoolean:
        return cells.GetFormulaBoolResult(handle) ? "TRUE" : "FALSE";
    default:
        return ErrorDescription(cells, cells.GetFormulaErrorResult(handle), handle);
    }
}

// A compiled formula as "f=" and its decoded text, one kept as text as "text=" and that text.
std::string FormulaCell(TModel& model, TXLSCellMMU& cells, const TXLSCellHandle& handle) {
    cells.LoadFormula(handle);
    const TXLSFormulaHelper& helper = cells.FormulaHelper();
    std::string text = "formula " + FormulaResult(cells, handle);
    if (helper.FormulaKind() == XLSFormulaArrayMember || helper.FormulaKind() == XLSFormulaTableMember) {
        return text + " member " + std::to_string(helper.FormulaKind()) + " of " +
               Utf8(ColRowToStr(helper.MasterCol(), helper.MasterRow()));
    }
    text += " kind " + std::to_string(helper.FormulaKind());
    if (!cells.IsFormulaCompiled(handle)) {
        return text + " text=" + Utf8(cells.GetFormulaText(handle));
    }
    int32_t length = 0;
    const uint8_t* ptgs = cells.GetFormulaPtgs(handle, length);
    rtl::UnicodeString formula;
    model.Handler.DecodeFormula(&cells, 0, formula, false, {ptgs, static_cast<size_t>(length)});
    return text + " f=" + Utf8(formula);
}

// The cell at (col, row) of the first sheet in words, with its cell format when it has one.
std::string Describe(TModel& model, int32_t col, int32_t row) {
    TXLSCellMMU& cells = model.Sheet(0).GetCells();
    TXLSCellHandle handle;
    if (!cells.FindCell(col, row, handle)) {
        return "none";
    }
    const std::string xf = cells.GetXF(handle) != 0 ? " xf" + std::to_string(cells.GetXF(handle)) : "";
    switch (cells.GetKind(handle)) {
    case XLSKindBlank:
        return "blank" + xf;
    case XLSKindBoolean:
        return std::string(cells.GetBoolean(handle) ? "TRUE" : "FALSE") + xf;
    case XLSKindError:
        return ErrorDescription(cells, cells.GetError(handle), handle) + xf;
    case XLSKindString:
        return "string '" + Utf8(cells.GetString(handle)) + "'" + xf;
    case XLSKindFloat:
        return "float " + NumberText(cells.GetFloat(handle)) + xf;
    default:
        return FormulaCell(model, cells, handle) + xf;
    }
}

// Each A1 cell of the first sheet described as expected.
void ExpectCells(TModel& model, std::span<const std::pair<const char*, const char*>> expected) {
    for (const auto& [cell, description] : expected) {
        int32_t col = 0;
        int32_t row = 0;
        ASSERT_TRUE(ParseCellRef(rtl::Utf8ToUnicode(cell), col, row));
        EXPECT_EQ(Describe(model, col, row), description) << cell;
    }
}

constexpr std::string_view SharedStrings = "<si><t>zero</t></si><si><t>one</t></si><si><t>two</t></si>"
                                           "<si><t>three</t></si><si><t>four</t></si><si><t>five</t></si>";

struct CellCase {
    std::string Name;
    std::string SheetData;
    std::string Cell; // A1 reference of the cell looked at
    std::string Expected;
};

TEST(XLSReadXLSXCells, CellElementsStoreTheValuesTheyCarry) {
    // Excel's longest cell text, and a longer error text than any version writes.
    const std::string longest(32767, 'a');
    const std::string longError = "#" + std::string(40000, 'E');
    const std::vector<CellCase> cases = {
        {"style without value", R"(<row r="2"><c r="B2" s="3"/></row>)", "B2", "blank xf3"},
        {"shared string", R"(<row r="1"><c r="A1" t="s"><v>5</v></c></row>)", "A1", "string 'five'"},
        {"shared string index not a number", R"(<row r="1"><c r="A1" t="s"><v>x</v></c></row>)", "A1", "error 4"},
        {"shared string index out of range", R"(<row r="1"><c r="A1" t="s"><v>6</v></c></row>)", "A1", "error 4"},
        {"negative shared string index", R"(<row r="1"><c r="A1" t="s"><v>-1</v></c></row>)", "A1", "error 4"},
        {"boolean 1", R"(<row r="1"><c r="A1" t="b"><v>1</v></c></row>)", "A1", "TRUE"},
        {"boolean yes", R"(<row r="1"><c r="A1" t="b"><v>yes</v></c></row>)", "A1", "error 6"},
        // Booleans and numbers are XML Schema values, whose blanks and line breaks around them do not count.
        {"boolean with blanks around it", R"(<row r="1"><c r="A1" t="b"><v> 1 </v></c></row>)", "A1", "TRUE"},
        {"boolean on a line of its own", "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>\n\ttrue\n</v></c></row>", "A1", "TRUE"},
        {"number on a line of its own", "<row r=\"1\"><c r=\"A1\"><v>\r\n 2.5\r\n</v></c></row>", "A1", "float 2.5"},
        {"number", R"(<row r="1"><c r="A1"><v>1.5</v></c></row>)", "A1", "float 1.5"},
        {"number with exponent", R"(<row r="1"><c r="A1" s="2"><v>1.2345678901234567E+18</v></c></row>)", "A1",
         "float 1.23456789012346e+18 xf2"},
        // A t that names no type leaves the cell of the default type, a number.
        {"type no type", R"(<row r="1"><c r="A1" t="x"><v>3</v></c></row>)", "A1", "float 3"},
        {"empty type", R"(<row r="1"><c r="A1" t=""><v>1.5</v></c></row>)", "A1", "float 1.5"},
        {"known error", R"(<row r="1"><c r="A1" t="e"><v>#DIV/0!</v></c></row>)", "A1", "error 2"},
        {"unknown error", R"(<row r="1"><c r="A1" t="e"><v>#BOGUS!</v></c></row>)", "A1", "error 0 '#BOGUS!'"},
        {"plain formula string", R"(<row r="1"><c r="A1" t="str"><v>text</v></c></row>)", "A1", "string 'text'"},
        {"text on two lines", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>two\r\nlines</t></is></c></row>", "A1",
         "string 'two\nlines'"},
        {"date", R"(<row r="1"><c r="A1" t="d"><v>2024-03-01T12:00:00</v></c></row>)", "A1", "float 45352.5"},
        {"date before March 1900", R"(<row r="1"><c r="A1" t="d"><v>1900-01-01</v></c></row>)", "A1", "float 1"},
        {"time of day without a date", R"(<row r="1"><c r="A1" t="d"><v>18:00:00</v></c></row>)", "A1", "float 0.75"},
        {"unreadable date keeps its text", R"(<row r="1"><c r="A1" t="d"><v>soon</v></c></row>)", "A1",
         "string 'soon'"},
        {"inline string", R"(<row r="1"><c r="A1" t="inlineStr"><is><t>inline</t></is></c></row>)", "A1",
         "string 'inline'"},
        {"inline string with runs",
         R"(<row r="1"><c r="A1" t="inlineStr"><is><r><t>ab</t></r><r><rPr><b/></rPr>)"
         R"(<t>cd</t></r></is></c></row>)",
         "A1", "string 'abcd'"},
        {"inline string with a text before its runs",
         R"(<row r="1"><c r="A1" t="inlineStr"><is><t>ab</t><r><t>cd</t></r><r><rPr><b/></rPr>)"
         R"(<t>ef</t></r></is></c></row>)",
         "A1", "string 'abcdef'"},
        {"cell without r follows the previous cell", R"(<row r="3"><c r="B3"><v>1</v></c><c><v>2</v></c></row>)", "C3",
         "float 2"},
        {"row without r follows the previous row",
         R"(<row r="4"><c r="A4"><v>1</v></c></row><row><c><v>7</v></c></row>)", "A5", "float 7"},
        {"first row without r", R"(<row><c><v>3</v></c></row>)", "A1", "float 3"},
        {"reference to the sheet's last cell", R"(<row r="1048576"><c r="XFD1048576"><v>4</v></c></row>)", "XFD1048576",
         "float 4"},
        {"reference with dollars", R"(<row r="2"><c r="$C$2"><v>4</v></c></row>)", "C2", "float 4"},
        {"row number with a leading zero", R"(<row r="7"><c r="AB07"><v>4</v></c></row>)", "AB7", "float 4"},
        {"style index beyond the cell formats", R"(<row r="1"><c r="A1" s="99"><v>1</v></c></row>)", "A1", "float 1"},
        {"normal formula", R"(<row r="1"><c r="A1"><f>SUM(B1:B3)</f><v>6</v></c></row>)", "A1",
         "formula 6 kind 0 f=SUM(B1:B3)"},
        {"formula with string result", R"(<row r="1"><c r="A1" t="str"><f>B1&amp;"x"</f><v>yx</v></c></row>)", "A1",
         "formula 'yx' kind 0 f=B1&\"x\""},
        {"formula with boolean result", R"(<row r="1"><c r="A1" t="b"><f>1=1</f><v>1</v></c></row>)", "A1",
         "formula TRUE kind 0 f=1=1"},
        {"formula with a boolean result among blanks",
         "<row r=\"1\"><c r=\"A1\" t=\"b\"><f>1=1</f><v>\n 1</v></c></row>", "A1", "formula TRUE kind 0 f=1=1"},
        {"formula with a number result on a line of its own",
         "<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>\n2\n</v></c></row>", "A1", "formula 2 kind 0 f=1+1"},
        {"formula with error result", R"(<row r="1"><c r="A1" t="e"><f>1/0</f><v>#DIV/0!</v></c></row>)", "A1",
         "formula error 2 kind 0 f=1/0"},
        {"formula with a later error", R"(<row r="1"><c r="A1" t="e"><f>SEQUENCE(2)</f><v>#SPILL!</v></c></row>)", "A1",
         "formula error 0 '#SPILL!' kind 0 f=SEQUENCE(2)"},
        {"formula with date result", R"(<row r="1"><c r="A1" t="d"><f>TODAY()</f><v>2024-03-01</v></c></row>)", "A1",
         "formula 45352 kind 0 f=TODAY()"},
        // Results longer than a formula cell holds are kept beside it.
        {"formula with the longest string result",
         R"(<row r="1"><c r="A1" t="str"><f>REPT("a",32767)</f><v>)" + longest + "</v></c></row>", "A1",
         "formula '" + longest + "' kind 0 f=REPT(\"a\",32767)"},
        {"formula with a later error of a long text",
         R"(<row r="1"><c r="A1" t="e"><f>SEQUENCE(2)</f><v>)" + longError + "</v></c></row>", "A1",
         "formula error 0 '" + longError + "' kind 0 f=SEQUENCE(2)"},
        {"array member with the longest string result",
         R"(<row r="1"><c r="A1" t="str"><f t="array" ref="A1:A2">REPT("a",32767)</f><v>)" + longest +
             R"(</v></c></row><row r="2"><c r="A2" t="str"><v>)" + longest + "</v></c></row>",
         "A2", "formula '" + longest + "' member 3 of A1"},
        {"shared master", R"(<row r="2"><c r="B2"><f t="shared" ref="B2:B4" si="0">A2*2</f><v>2</v></c></row>)", "B2",
         "formula 2 kind 0 f=A2*2"},
        {"shared dependent takes the master's formula moved to its cell",
         R"(<row r="2"><c r="B2"><f t="shared" ref="B2:C4" si="0">A2*$A$1+Sheet1!A2</f><v>2</v></c></row>)"
         R"(<row r="4"><c r="C4"><f t="shared" si="0"/><v>4</v></c></row>)",
         "C4", "formula 4 kind 0 f=B4*$A$1+Sheet1!B4"},
        {"shared dependent whose reference leaves the sheet",
         R"(<row r="2"><c r="B2"><f t="shared" ref="B1:B4" si="0">A1*2</f><v>2</v></c></row>)"
         R"(<row r="1"><c r="B1"><f t="shared" si="0"/><v>4</v></c></row>)",
         "B1", "formula 4 kind 0 f=#REF!*2"},
        {"shared dependent outside its master's area",
         R"(<row r="2"><c r="B2"><f t="shared" ref="B2:B4" si="0">A2*2</f><v>2</v></c></row>)"
         R"(<row r="5"><c r="B5"><f t="shared" si="0"/><v>4</v></c></row>)",
         "B5", "formula 4 kind 0 text="},
        {"shared dependent without master", R"(<row r="3"><c r="B3"><f t="shared" si="7"/><v>4</v></c></row>)", "B3",
         "formula 4 kind 0 text="},
        {"shared dependent with a huge index",
         R"(<row r="3"><c r="B3"><f t="shared" si="2147483647"/><v>4</v></c></row>)", "B3", "formula 4 kind 0 text="},
        {"array master", R"(<row r="1"><c r="A1"><f t="array" ref="A1:A3">B1:B3*2</f><v>2</v></c></row>)", "A1",
         "formula 2 kind 1 f=B1:B3*2"},
        {"array member",
         R"(<row r="1"><c r="A1"><f t="array" ref="A1:A3">B1:B3*2</f><v>2</v></c></row>)"
         R"(<row r="2"><c r="A2"><v>4</v></c></row>)",
         "A2", "formula 4 member 3 of A1"},
        {"cell beside an array",
         R"(<row r="1"><c r="A1"><f t="array" ref="A1:A3">B1:B3*2</f><v>2</v></c></row>)"
         R"(<row r="2"><c r="B2"><v>4</v></c></row>)",
         "B2", "float 4"},
        {"data table member",
         R"(<row r="1"><c r="B1"><f t="dataTable" ref="B1:B2" dt2D="0" dtr="0" r1="A1"/><v>1</v></c></row>)"
         R"(<row r="2"><c r="B2"><v>5</v></c></row>)",
         "B2", "formula 5 member 5 of B1"},
    };
    for (const CellCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TPackage package = TPackage::WithSheets({{"Sheet1", test.SheetData}});
        package.SetSharedStrings(std::string(SharedStrings));
        package.SetStyles(std::string(FourXfs));
        TModel model;
        model.Read(package.Zip());
        int32_t col = 0;
        int32_t row = 0;
        ASSERT_TRUE(ParseCellRef(rtl::UnicodeString(test.Cell.begin(), test.Cell.end()), col, row));
        EXPECT_EQ(Describe(model, col, row), test.Expected);
    }
}

// Array areas that stay open to the last row, overlapping, with many plain cells below their masters (a file that
// once took time growing with cells times areas; tests/data/fuzz/make_array_areas.py writes it).
TEST(XLSReadXLSXCells, ArrayAreasOpenToTheLastRowLeaveTheCellsBesideThemPlain) {
    TModel model;
    model.Read(ReadBytes("fuzz/xlsx-array-areas.xlsx"));
    const std::pair<const char*, const char*> expected[] = {
        {"A1", "formula 1 kind 1 f=1"},
        {"A2000", "formula 2000 kind 1 f=2000"},
        {"B2000", "none"},
        // Inside every area: a member of the first.
        {"A2001", "formula 2001 member 3 of A1"},
        {"B4000", "formula 4000 member 3 of A1"},
        {"C2001", "float 2001"},
        {"J4000", "float 4000"},
    };
    ExpectCells(model, expected);
}

// A formula that does not compile keeps its text and cached result and is reported as a warning naming the cell; a
// shared formula whose master does not compile leaves its other cells with their results only. Nothing of it ends
// the read, even with an error manager that raises errors.
TEST(XLSReadXLSXCells, FormulasThatDoNotCompileKeepTheirTextAndWarn) {
    const std::string sheetData =
        R"(<row r="1"><c r="A1"><f>Nosuch!A1</f><v>1</v></c><c r="B1"><f>SUM(</f><v>2</v></c>)"
        R"(<c r="C1"><f t="shared" ref="C1:C2" si="0">[1]Book!A1</f><v>3</v></c>)"
        R"(<c r="D1"><f t="array" ref="D1">1+</f><v>4</v></c><c r="E1"><f>(1,2)</f><v>5</v></c>)"
        R"(<c r="F1"><v>6</v></c></row><row r="2"><c r="C2"><f t="shared" si="0"/><v>7</v></c></row>)";
    const std::string package = TPackage::WithSheets({{"Sheet1", sheetData}}).Zip();
    TModel model;
    model.Read(package);
    const std::pair<const char*, const char*> expected[] = {
        {"A1", "formula 1 kind 0 text=Nosuch!A1"},  {"B1", "formula 2 kind 0 text=SUM("},
        {"C1", "formula 3 kind 0 text=[1]Book!A1"}, {"D1", "formula 4 kind 1 text=1+"},
        {"E1", "formula 5 kind 0 text=(1,2)"},      {"F1", "float 6"},
        {"C2", "formula 7 kind 0 text="},
    };
    ExpectCells(model, expected);
    EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>(5, XLSWarningFormulaNotCompiled));
    EXPECT_EQ(Utf8(model.Errors.Messages()[0].Text),
              "W2006: Formula not compiled \"Sheet1!A1: E4016: Uknown sheet name \"Nosuch\"\"");
    EXPECT_EQ(model.Errors.LastError(), 0);

    TModel raising;
    raising.Errors.SetSaveToList(false);
    raising.Read(package);
    EXPECT_EQ(raising.Errors.WarningCount(), 5);
    EXPECT_EQ(raising.Errors.ErrorCount(), 0);
}

TEST(XLSReadXLSXCells, DamagedValuesWarnAndTheRestReads) {
    const std::vector<CellCase> cases = {
        {"shared string index out of range", R"(<row r="1"><c r="A1" t="s"><v>9</v></c><c r="B1"><v>1</v></c></row>)",
         "B1", "float 1"},
        {"cell format out of range", R"(<row r="1"><c r="A1" s="40"><v>2</v></c><c r="B1"><v>1</v></c></row>)", "B1",
         "float 1"},
    };
    const std::vector<int32_t> expectedWarnings[] = {{XLSWarningSharedStringIndex}, {XLSWarningStyleIndex}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        TPackage package = TPackage::WithSheets({{"Sheet1", cases[i].SheetData}});
        package.SetSharedStrings("<si><t>only</t></si>");
        TModel model;
        model.Read(package.Zip());
        EXPECT_EQ(Describe(model, 1, 0), cases[i].Expected);
        EXPECT_EQ(model.WarningNumbers(), expectedWarnings[i]);
    }
}

// No cell can hold a NaN or an infinity: a number's text that is none of the finite numbers reads as #NUM! (error 6)
// with warning 2013, in a plain cell and as a formula's result, as the .xls reader reads such bits.
TEST(XLSReadXLSXCells, NumbersThatAreNotFiniteReadAsNumErrorsWithAWarning) {
    for (const char* text : {"NaN", "nan", "INF", "-INF", "Infinity", "1e999", "-1E+400", "12abc"}) {
        SCOPED_TRACE(text);
        const std::string v = std::string("<v>") + text + "</v>";
        TModel model;
        model.Read(TPackage::WithSheets(
                       {{"Sheet1", R"(<row r="1"><c r="A1">)" + v + R"(</c><c r="B1"><f>1/0</f>)" + v +
                                       R"(</c><c r="C1"><v>1e308</v></c><c r="D1"><f>1+1</f><v/></c></row>)"}})
                       .Zip());
        EXPECT_EQ(Describe(model, 0, 0), "error 6");
        EXPECT_EQ(Describe(model, 1, 0), "formula error 6 kind 0 f=1/0");
        EXPECT_EQ(Describe(model, 2, 0), "float 1e+308");
        // A formula without a cached result is 0, no warning.
        EXPECT_EQ(Describe(model, 3, 0), "formula 0 kind 0 f=1+1");
        EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>(2, XLSWarningNumberNotFinite));
        ASSERT_EQ(model.Errors.Messages().size(), 2u);
        EXPECT_EQ(Utf8(model.Errors.Messages()[1].Text), "W2013: Number not finite, read as #NUM! \"Sheet1!B1\"");
    }
}

// A value that names no value of its cell's type is not read as some other value without a word: a truth value other
// than 0, 1, true and false reads as #NUM! with the warning of a number's text that is no number; an error text the
// library does not know reads as an error of no known kind (index 0) that keeps its text, never as a text; a t that
// names no type reads its value as a number, the default type, with warning 2014. Each names the cell, in a plain cell
// and as a formula's result, whichever way the cell is read, and the read-cell event sees the same kinds.
TEST(XLSReadXLSXCells, ValuesThatAreNoneOfTheirTypeAreNotReadAsAnotherWithoutAWord) {
    const struct {
        const char* Type;
        const char* Value;
        const char* Plain;             // the plain cell A1 described
        const char* Formula;           // the result of the formula cell B1 described
        std::vector<int32_t> Warnings; // of each of the two cells
    } cases[] = {
        {"b", "2", "error 6", "formula error 6", {XLSWarningNumberNotFinite}},
        {"b", "-1", "error 6", "formula error 6", {XLSWarningNumberNotFinite}},
        {"b", "yes", "error 6", "formula error 6", {XLSWarningNumberNotFinite}},
        {"b", " ", "error 6", "formula error 6", {XLSWarningNumberNotFinite}},
        {"b", "1.0", "error 6", "formula error 6", {XLSWarningNumberNotFinite}},
        {"b", "TRUE", "TRUE", "formula TRUE", {}},
        {"b", " 0 ", "FALSE", "formula FALSE", {}},
        {"e", "#SPILL!", "error 0 '#SPILL!'", "formula error 0 '#SPILL!'", {}},
        {"e", "#CALC!", "error 0 '#CALC!'", "formula error 0 '#CALC!'", {}},
        {"e", "#FIELD!", "error 0 '#FIELD!'", "formula error 0 '#FIELD!'", {}},
        {"e", "#BUSY!", "error 0 '#BUSY!'", "formula error 0 '#BUSY!'", {}},
        {"e", "#BLOCKED!", "error 0 '#BLOCKED!'", "formula error 0 '#BLOCKED!'", {}},
        {"e", "#CONNECT!", "error 0 '#CONNECT!'", "formula error 0 '#CONNECT!'", {}},
        {"e", "#UNKNOWN!", "error 0 '#UNKNOWN!'", "formula error 0 '#UNKNOWN!'", {}},
        {"e", "#bogus", "error 0 '#bogus'", "formula error 0 '#bogus'", {}},
        {"e", "#N/A", "error 7", "formula error 7", {}},
        {"x", "3", "float 3", "formula 3", {XLSWarningUnknownCellType}},
        {"", "2.5", "float 2.5", "formula 2.5", {XLSWarningUnknownCellType}},
        {"x", "abc", "error 6", "formula error 6", {XLSWarningUnknownCellType, XLSWarningNumberNotFinite}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.Type) + " " + test.Value);
        const std::string t = std::string(" t=\"") + test.Type + "\"";
        const std::string v = std::string("<v>") + test.Value + "</v>";
        const std::string package =
            TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1")" + t + ">" + v + R"(</c><c r="B1")" + t +
                                                 "><f>C1</f>" + v + "</c></row>"}})
                .Zip();
        std::vector<int32_t> warnings = test.Warnings;
        warnings.insert(warnings.end(), test.Warnings.begin(), test.Warnings.end());
        for (const bool plainCellsStraight : {true, false}) {
            SCOPED_TRACE(plainCellsStraight);
            TModel model;
            model.Read(package, plainCellsStraight);
            EXPECT_EQ(Describe(model, 0, 0), test.Plain);
            EXPECT_EQ(Describe(model, 1, 0), std::string(test.Formula) + " kind 0 f=C1");
            EXPECT_EQ(model.WarningNumbers(), warnings);
            if (!warnings.empty() && model.Errors.Messages().size() == warnings.size()) {
                EXPECT_NE(Utf8(model.Errors.Messages().back().Text).find("\"Sheet1!B1\""), std::string::npos);
            }
            EXPECT_FALSE(model.Sheet(0).GetReadGaps().HasFormulasWithoutResult());
        }
        TModel events;
        events.Manager.SetDirectRead(true);
        std::vector<TXLSEventCellType> seen;
        events.Manager.SetOnReadCell([&](TXLSEventCell* cell) {
            seen.push_back(cell->GetCellType());
            if (cell->GetCellType() == xectError || cell->GetCellType() == xectErrorFormula) {
                const std::string plain(test.Plain);
                EXPECT_EQ("error " + std::to_string(cell->GetError()) +
                              (cell->GetError() == 0 ? " '" + Utf8(cell->GetString()) + "'" : ""),
                          plain);
            }
        });
        events.Read(package);
        ASSERT_EQ(seen.size(), 2U);
        EXPECT_EQ(seen[0] == xectError, seen[1] == xectErrorFormula);
        EXPECT_EQ(seen[0] == xectError, std::string(test.Plain).starts_with("error"));
        EXPECT_EQ(events.WarningNumbers(), warnings);
    }
}

// Reads the sheet (the worksheet part's content) on the style sheet's cell formats, both ways a cell may be read,
// and expects its cells, its warnings 2002 in order, and the cell format of each of its columns.
void ExpectCellFormats(const std::string& sheet, const std::string& formats,
                       std::span<const std::pair<const char*, const char*>> cells,
                       const std::vector<std::string>& warnings, const std::vector<int32_t>& columnFormats) {
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, sheet);
    package.SetStyles(formats);
    const std::string bytes = package.Zip();
    for (const bool plainCellsStraight : {true, false}) {
        SCOPED_TRACE(plainCellsStraight);
        TModel model;
        model.Read(bytes, plainCellsStraight);
        ExpectCells(model, cells);
        std::vector<std::string> messages;
        for (const TXLSErrorMessage& message : model.Errors.Messages()) {
            if (message.Number == XLSWarningStyleIndex) {
                messages.push_back(Utf8(message.Text));
            }
        }
        EXPECT_EQ(messages, warnings);
        const TXc12Columns& columns = model.Sheet(0).GetColumns();
        ASSERT_EQ(columns.Count(), static_cast<int32_t>(columnFormats.size()));
        for (size_t i = 0; i < columnFormats.size(); ++i) {
            EXPECT_EQ(columns.GetItem(static_cast<int32_t>(i))->GetStyle(),
                      model.Manager.StyleSheet().XFs().GetItem(columnFormats[i]))
                << i;
        }
    }
}

// A cell or row names its cell format in 16 bits of the cell store: an index past them reads as the default format
// with warning 2002 naming the cell or row, as an index past the style sheet's cell formats does; a column, which
// holds the format itself, takes any of the style sheet's. Nothing of it refuses the workbook.
TEST(XLSReadXLSXCells, CellFormatIndexesTheCellsCannotHoldWarnNamingTheCell) {
    std::string formats = R"(<cellXfs count="70001">)";
    for (int32_t i = 0; i < 70001; ++i) {
        formats += "<xf/>";
    }
    formats += "</cellXfs>";
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "float 1 xf65535"},      {"B1", "float 2"}, {"C1", "float 3"}, {"D1", "float 4"},
        {"E1", "formula 5 kind 0 f=1"}, {"A2", "float 6"},
    };
    ExpectCellFormats(R"(<cols><col min="2" max="3" style="70000"/><col min="4" max="4" style="80000"/></cols>)"
                      R"(<sheetData><row r="1"><c r="A1" s="65535"><v>1</v></c><c r="B1" s="65536"><v>2</v></c>)"
                      R"(<c r="C1" s="70000"><v>3</v></c><c r="D1" s="70001"><v>4</v></c>)"
                      R"(<c r="E1" s="70000"><f>1</f><v>5</v></c></row>)"
                      R"(<row r="2" s="70000" customFormat="1"><c r="A2"><v>6</v></c></row></sheetData>)",
                      formats, cells,
                      {
                          "W2002: Style index out of range \"Sheet1 columns 4-4: s=80000\"",
                          "W2002: Style index out of range \"Sheet1!B1: s=65536\"",
                          "W2002: Style index out of range \"Sheet1!C1: s=70000\"",
                          "W2002: Style index out of range \"Sheet1!D1: s=70001\"",
                          "W2002: Style index out of range \"Sheet1!E1: s=70000\"",
                          "W2002: Style index out of range \"Sheet1!2:2: s=70000\"",
                      },
                      {70000, 0});
}

// An index too large for 32 bits names no cell format either, however it would wrap (2^32 to the default format,
// 2^32 + 3 and 2^64 + 3 to the third): the cell, row or column reads with the default format and warning 2002 names
// it with the index as written. One written as no number at all has no format of its own, as ever.
TEST(XLSReadXLSXCells, CellFormatIndexesPast32BitsWarnNamingTheCell) {
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "float 1"},     {"B1", "float 2"}, {"C1", "float 3"}, {"D1", "float 4"}, {"E1", "formula 5 kind 0 f=1"},
        {"F1", "float 6 xf3"}, {"G1", "float 7"}, {"A2", "float 8"},
    };
    ExpectCellFormats(R"(<cols><col min="2" max="2" style="4294967299"/></cols>)"
                      R"(<sheetData><row r="1"><c r="A1" s="4294967296"><v>1</v></c>)"
                      R"(<c r="B1" s="4294967299"><v>2</v></c><c r="C1" s="18446744073709551619"><v>3</v></c>)"
                      R"(<c r="D1" s="2147483648"><v>4</v></c><c r="E1" s="4294967299"><f>1</f><v>5</v></c>)"
                      R"(<c r="F1" s="3"><v>6</v></c><c r="G1" s="x"><v>7</v></c></row>)"
                      R"(<row r="2" s="4294967299" customFormat="1"><c r="A2"><v>8</v></c></row></sheetData>)",
                      std::string(FourXfs), cells,
                      {
                          "W2002: Style index out of range \"Sheet1 columns 2-2: s=4294967299\"",
                          "W2002: Style index out of range \"Sheet1!A1: s=4294967296\"",
                          "W2002: Style index out of range \"Sheet1!B1: s=4294967299\"",
                          "W2002: Style index out of range \"Sheet1!C1: s=18446744073709551619\"",
                          "W2002: Style index out of range \"Sheet1!D1: s=2147483648\"",
                          "W2002: Style index out of range \"Sheet1!E1: s=4294967299\"",
                          "W2002: Style index out of range \"Sheet1!2:2: s=4294967299\"",
                      },
                      {0});
}

TEST(XLSReadXLSXCells, PackageWithoutSharedStringsGivesErrorCells) {
    TModel model;
    model.Read(TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"}}).Zip());
    EXPECT_EQ(Describe(model, 0, 0), "error 4");
    EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningSharedStringIndex});
}

// A cell of type s names a string by its position in the table, an unsigned number (blanks may surround it, and a sign
// or leading zeros may spell it); any other text names no string and reads as #REF! (error 4) with warning 2004, in a
// plain cell and as a formula's result, whichever way the cell is read, as a position past the table does.
TEST(XLSReadXLSXCells, SharedStringIndexesThatNameNoStringReadAsRefErrors) {
    const struct {
        const char* Index;
        const char* Text; // the string named, nullptr for none
    } cases[] = {
        {"1", "one"},
        {"01", "one"},
        {"+1", "one"},
        {" 1", "one"},
        {"1 ", "one"},
        {"\t5\r\n", "five"},
        {"0000000000005", "five"},
        {"-0", "zero"},
        {"-1", nullptr},
        {"6", nullptr},
        {"4294967296", nullptr},
        {"4294967297", nullptr},
        {"4294967295", nullptr},
        {"2147483648", nullptr},
        {"99999999999999999999", nullptr},
        {"0.5", nullptr},
        {"1.0", nullptr},
        {"1e300", nullptr},
        {"1e0", nullptr},
        {"abc", nullptr},
        {"1a", nullptr},
        {"$1", nullptr},
        {"0x1", nullptr},
        {"+", nullptr},
        {"++1", nullptr},
        {"-+1", nullptr},
        {"1 1", nullptr},
        {" ", nullptr},
        {"&#49;", "one"},
        {"&#x31;x", nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Index);
        const std::string v = std::string("<v>") + test.Index + "</v>";
        TPackage package =
            TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1" t="s">)" + v +
                                                 R"(</c><c r="B1" t="s"><f>"x"</f>)" + v + "</c></row>"}});
        package.SetSharedStrings(std::string(SharedStrings));
        const std::string text = test.Text != nullptr ? test.Text : "";
        const std::vector<int32_t> warnings(test.Text != nullptr ? 0 : 2, XLSWarningSharedStringIndex);
        for (const bool plainCellsStraight : {true, false}) {
            SCOPED_TRACE(plainCellsStraight);
            TModel model;
            model.Read(package.Zip(), plainCellsStraight);
            EXPECT_EQ(Describe(model, 0, 0), test.Text != nullptr ? "string '" + text + "'" : "error 4");
            EXPECT_EQ(Describe(model, 1, 0),
                      (test.Text != nullptr ? "formula '" + text + "'" : "formula error 4") + " kind 0 f=\"x\"");
            EXPECT_EQ(model.WarningNumbers(), warnings);
        }
        TModel events;
        events.Manager.SetDirectRead(true);
        std::vector<std::string> seen;
        events.Manager.SetOnReadCell([&seen](TXLSEventCell* cell) {
            seen.push_back(cell->GetCellType() == xectString || cell->GetCellType() == xectStringFormula
                               ? "'" + Utf8(cell->GetString()) + "'"
                               : "error " + std::to_string(cell->GetError()));
        });
        events.Read(package.Zip());
        const std::string expected = test.Text != nullptr ? "'" + text + "'" : "error 4";
        EXPECT_EQ(seen, std::vector<std::string>(2, expected));
        EXPECT_EQ(events.WarningNumbers(), warnings);
    }
}

// An index names a string of the file's shared-string table: the texts the cells add to the model's table while they
// are read (inline strings, texts kept as text), on their own sheet or another, are none of them, and an index past the
// file's table reads as #REF! with warning 2004 whatever was read before, in a plain cell and as a formula's result.
TEST(XLSReadXLSXCells, AStringIndexPastTheFilesTableNamesNoTextTheCellsAdded) {
    constexpr std::string_view Inline = R"(<c r="A1" t="inlineStr"><is><t>inline</t></is></c>)";
    constexpr std::string_view Text = R"(<c r="A1" t="str"><v>text</v></c>)";
    const struct {
        const char* Name;
        std::string Sheet1; // the cells of row 1
        std::string Sheet2;
        const char* Index;
        const char* Plain;   // the plain cell B1 of the sheet of the indexes described
        const char* Formula; // the result of C1
    } cases[] = {
        {"after an inline string", std::string(Inline), "", "6", "error 4", "formula error 4"},
        {"after a text kept as text", std::string(Text), "", "6", "error 4", "formula error 4"},
        {"on the sheet after an inline string's", std::string(Inline), "<c r=\"A1\"/>", "6", "error 4",
         "formula error 4"},
        {"within the table", std::string(Inline), "", "5", "string 'five'", "formula 'five'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::string v = std::string("<v>") + test.Index + "</v>";
        const std::string indexes = R"(<c r="B1" t="s">)" + v + R"(</c><c r="C1" t="s"><f>"x"</f>)" + v + "</c>";
        const bool second = !test.Sheet2.empty();
        TPackage package = TPackage::WithSheets(
            {{"Sheet1", "<row r=\"1\">" + test.Sheet1 + (second ? "" : indexes) + "</row>"},
             {"Sheet2", "<row r=\"1\">" + (second ? test.Sheet2 + indexes : std::string()) + "</row>"}});
        package.SetSharedStrings(std::string(SharedStrings));
        const std::vector<int32_t> warnings(std::string(test.Plain) == "error 4" ? 2 : 0, XLSWarningSharedStringIndex);
        for (const bool plainCellsStraight : {true, false}) {
            SCOPED_TRACE(plainCellsStraight);
            TModel model;
            model.Read(package.Zip(), plainCellsStraight);
            TXLSCellMMU& cells = model.Sheet(second ? 1 : 0).GetCells();
            TXLSCellHandle handle;
            ASSERT_TRUE(cells.FindCell(1, 0, handle));
            EXPECT_EQ(cells.GetKind(handle) == XLSKindError ? "error " + std::to_string(cells.GetError(handle))
                                                            : "string '" + Utf8(cells.GetString(handle)) + "'",
                      test.Plain);
            ASSERT_TRUE(cells.FindCell(2, 0, handle));
            EXPECT_EQ("formula " + FormulaResult(cells, handle), test.Formula);
            EXPECT_EQ(model.WarningNumbers(), warnings);
        }
    }
}

TEST(XLSReadXLSXCells, FailuresEndTheReadWithTheirMessage) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<row r="1"><c r="XFD1"><v>1</v></c><c><v>2</v></c></row>)", "Invalid cell column 16384"},
        {R"(<row r="1048577"><c><v>1</v></c></row>)", "Invalid cell row 1048576"},
    };
    for (const auto& [sheetData, message] : cases) {
        SCOPED_TRACE(sheetData);
        TModel model;
        try {
            model.Read(TPackage::WithSheets({{"Sheet1", sheetData}}).Zip());
            ADD_FAILURE() << "no exception";
        } catch (const rtl::Exception& error) {
            EXPECT_EQ(Utf8(error.Message()), message);
        }
        EXPECT_EQ(model.Manager.Worksheets().Count(), 0);
    }
}

TEST(XLSReadXLSXCells, ReferencesThatNameNoCellAreErrors) {
    const std::vector<std::string> references = {"A0",    "XFE1", "a1",        "1A",  "A1048577",
                                                 "AAAA1", "A1B",  "A12345678", "A-1", "B"};
    for (const std::string& reference : references) {
        SCOPED_TRACE(reference);
        const std::string package =
            TPackage::WithSheets(
                {{"Sheet1", "<row r=\"1\"><c r=\"" + reference + "\"><v>1</v></c><c r=\"B1\"><v>2</v></c></row>"}})
                .Zip();
        TModel raising;
        raising.Errors.SetSaveToList(false);
        try {
            raising.Read(package);
            ADD_FAILURE() << "no exception";
        } catch (const rtl::Exception& error) {
            EXPECT_EQ(Utf8(error.Message()), "E3004: Invalid cell reference \"" + reference + "\"");
        }
        // An error manager that keeps its errors in a list lets the read go on without the cell.
        TModel listing;
        listing.Read(package);
        EXPECT_EQ(listing.WarningNumbers(), std::vector<int32_t>{3004});
        EXPECT_EQ(Describe(listing, 1, 0), "float 2");
        EXPECT_EQ(Describe(listing, 0, 0), "none");
    }
}

// Plain cells read straight from the sheet part must be stored as their elements store them: each sheet is read both
// ways, with an error manager that lists its errors and with one that raises them, and the cells of A1:H6, the
// messages and the failure compared.
std::string ReadAndDescribe(const std::string& package, bool plainCellsStraight, bool raising) {
    TModel model;
    model.Errors.SetSaveToList(!raising);
    std::string log;
    try {
        model.Read(package, plainCellsStraight);
    } catch (const rtl::Exception& error) {
        return "failed: " + Utf8(error.Message());
    }
    for (int32_t row = 0; row < 6; ++row) {
        for (int32_t col = 0; col < 8; ++col) {
            log += Describe(model, col, row) + "|";
        }
        log += "\n";
    }
    for (const TXLSErrorMessage& message : model.Errors.Messages()) {
        log += Utf8(message.Text) + "\n";
    }
    return log;
}

TEST(XLSReadXLSXCells, PlainCellsStoreWhatTheirElementsStore) {
    const std::pair<const char*, const char*> sheets[] = {
        {"numbers and shared strings",
         R"(<row r="1"><c r="A1" t="s"><v>5</v></c><c r="B1" s="2"><v>1.5E-3</v></c><c r="C1" t="n"><v>-7</v></c>)"
         R"(<c r="D1" s="3" t="s"><v>0</v></c><c t="s" r="E1" s="1"><v> 2</v></c><c r="F1"><v>1e308</v></c></row>)"},
        {"empty values and cells", R"(<row r="1"><c r="A1" s="3"/><c r="B1"><v></v></c><c r="C1" t="s"/></row>)"},
        {"cells and rows without references",
         R"(<row r="2"><c r="B2"><v>1</v></c><c><v>2</v></c></row><row><c t="s"><v>1</v></c></row>)"},
        {"references with dollars and leading zeros",
         R"(<row r="2"><c r="$C$2"><v>4</v></c><c r="D02"><v>5</v></c></row>)"},
        {"damaged values",
         R"(<row r="1"><c r="A1" t="s"><v>6</v></c><c r="B1" t="s"><v>-1</v></c><c r="C1" t="s"><v>x</v></c>)"
         R"(<c r="D1"><v>NaN</v></c><c r="E1"><v>12abc</v></c><c r="F1" s="99"><v>1</v></c><c r="G1" s="-"><v>2</v></c>)"
         R"(<c r="H1" s="0x2"><v>0x10</v></c></row>)"},
        {"references that name no cell",
         R"(<row r="1"><c r="1A"><v>1</v></c><c r="B1"><v>2</v></c><c r="XFD1"><v>3</v></c><c><v>4</v></c></row>)"
         R"(<row r="2"><c r="c2"><v>5</v></c><c r="XFE2"><v>6</v></c><c r="A1048577"><v>7</v></c><c r="$E2"><v>8</v></c></row>)"},
        {"cells out of order", R"(<row r="3"><c r="C3"><v>1</v></c><c r="A3"><v>2</v></c></row>)"
                               R"(<row r="2"><c r="A2" t="s"><v>1</v></c></row>)"},
        {"cells left to their elements among plain ones",
         R"(<row r="1"><c r="A1" t="b"><v>1</v></c><c r="B1" cm="1"><v>2</v></c><c r="C1" r="C1"><v>3</v></c>)"
         R"(<c r="D1" t="str"><v>text</v></c><c r="E1"><v>&#49;</v></c><c r="F1" t="s"><v>)"
         "\xEF\xBC\x91"
         R"(</v></c><c r="G1"><v>1.000000000000000000000000000000000000000000000000000000000000000000001</v></c>)"
         R"(<c r="H1" bogus="x"><v>4</v></c></row>)"},
        {"a sheet with an array formula",
         R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1"><f t="array" ref="B1:B3">A1:A3</f><v>1</v></c></row>)"
         R"(<row r="2"><c r="A2"><v>2</v></c><c r="B2"><v>2</v></c><c r="C2" t="s"><v>3</v></c></row>)"},
    };
    for (const auto& [name, sheetData] : sheets) {
        SCOPED_TRACE(name);
        TPackage package = TPackage::WithSheets({{"Sheet1", sheetData}});
        package.SetSharedStrings(std::string(SharedStrings));
        package.SetStyles(std::string(FourXfs));
        const std::string bytes = package.Zip();
        for (const bool raising : {false, true}) {
            EXPECT_EQ(ReadAndDescribe(bytes, true, raising), ReadAndDescribe(bytes, false, raising)) << raising;
        }
    }
}

// Each row is read with its attributes straight from their bytes and through its element: both give the record
// expected and the same messages. Forms other than the plain ones (a boolean in capitals, blanks around a number, a
// reference, a repeated or unknown attribute) leave the row to its element.
TEST(XLSReadXLSXCells, RowsGetTheirRecords) {
    struct RowCase {
        std::string Attributes;
        int32_t Height;
        uint8_t Flags;
        uint8_t OutlineLevel;
        int32_t XF;
    };
    const std::vector<RowCase> cases = {
        {R"(ht="15")", 300, 0, 0, 0},
        {R"(ht="0")", -1, 0, 0, 0},
        {"", -1, 0, 0, 0},
        {R"(ht="12.525")", 250, 0, 0, 0},
        {R"(ht="1e9")", 32767, 0, 0, 0},
        {R"(ht="-3")", -1, 0, 0, 0},
        {R"(ht=" 15")", 300, 0, 0, 0},
        {R"(ht="high")", -1, 0, 0, 0},
        {R"(hidden="1" customHeight="1" collapsed="1" thickTop="1" thickBot="1" ph="1")", -1, 63, 0, 0},
        {R"(hidden="true" customHeight="false" collapsed="TRUE" thickTop="0" thickBot="yes")", -1, 5, 0, 0},
        {R"(s="2" customFormat="1" outlineLevel="3")", -1, 0, 3, 2},
        {R"(s="&#50;" outlineLevel="+3")", -1, 0, 3, 2},
        {R"(s="9")", -1, 0, 0, 0},
        {R"(outlineLevel="200")", -1, 0, 7, 0},
        {R"(spans="1:13" ht="15" ht="20" x14ac:dyDescent="0.25")", 400, 0, 0, 0},
        {R"(spans="1:13" hidden="1" bogus="x")", -1, 1, 0, 0},
    };
    for (const RowCase& test : cases) {
        SCOPED_TRACE(test.Attributes);
        TPackage package = TPackage::WithSheets({{"Sheet1", "<row r=\"5\" " + test.Attributes + "/>"}});
        package.SetStyles(std::string(FourXfs));
        std::vector<std::string> messages[2];
        for (const bool plainCellsStraight : {true, false}) {
            SCOPED_TRACE(plainCellsStraight);
            TModel model;
            model.Errors.SetDropXMLWarnings(false);
            model.Read(package.Zip(), plainCellsStraight);
            const TXLSRowRecord record = model.Sheet(0).GetCells().GetRowRecord(4);
            ASSERT_TRUE(static_cast<bool>(record));
            EXPECT_EQ(record.Height(), test.Height);
            EXPECT_EQ(record.Flags(), test.Flags);
            EXPECT_EQ(record.OutlineLevel(), test.OutlineLevel);
            EXPECT_EQ(record.XF(), test.XF);
            for (const TXLSErrorMessage& message : model.Errors.Messages()) {
                messages[plainCellsStraight ? 1 : 0].push_back(Utf8(message.Text));
            }
        }
        EXPECT_EQ(messages[0], messages[1]);
    }
}

TEST(XLSReadXLSXCells, ColumnsGetTheirRecords) {
    struct ColCase {
        std::string Col;
        int32_t First;
        int32_t Last;
        double Width;
        uint64_t Options;
    };
    const std::vector<ColCase> cases = {
        {R"(<col min="2" max="4" width="12.5" hidden="1"/>)", 1, 3, 12.5, TXc12ColumnOptions{xcoHidden}.Bits()},
        {R"(<col min="1" max="16384" width="9" bestFit="1" customWidth="1"/>)", 0, 16383, 9,
         TXc12ColumnOptions{xcoBestFit, xcoCustomWidth}.Bits()},
        {R"(<col min="3" max="99999" phonetic="1" collapsed="1"/>)", 2, 16383, 0,
         TXc12ColumnOptions{xcoPhonetic, xcoCollapsed}.Bits()},
    };
    for (const ColCase& test : cases) {
        SCOPED_TRACE(test.Col);
        TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
        package.SetWorksheet(1, "<cols>" + test.Col + "</cols><sheetData/>");
        TModel model;
        model.Read(package.Zip());
        TXc12Columns& columns = model.Sheet(0).GetColumns();
        ASSERT_EQ(columns.Count(), 1);
        EXPECT_EQ(columns.GetItem(0)->GetFirstCol(), test.First);
        EXPECT_EQ(columns.GetItem(0)->GetLastCol(), test.Last);
        EXPECT_EQ(columns.GetItem(0)->GetWidth(), test.Width);
        EXPECT_EQ(columns.GetItem(0)->GetOptions().Bits(), test.Options);
        EXPECT_EQ(columns.GetItem(0)->GetStyle(), model.Manager.StyleSheet().XFs().GetItem(0));
    }
}

TEST(XLSReadXLSXCells, ColumnsOutsideTheSheetAreLeftOut) {
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, R"(<cols><col min="5" max="4"/><col min="20000" max="20001"/></cols><sheetData/>)");
    TModel model;
    model.Read(package.Zip());
    EXPECT_EQ(model.Sheet(0).GetColumns().Count(), 0);
}

// A date counts its days from 1904 in a workbook of that date system; a time of day without a date is a fraction of a
// day in either system.
TEST(XLSReadXLSXCells, DatesOfThe1904SystemCountFromIt) {
    TPackage package = TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1" t="d"><v>1904-01-02T06:00:00</v></c>)"
                                                        R"(<c r="B1" t="d"><v>06:00:00</v></c></row>)"}});
    package.Parts["xl/workbook.xml"] =
        TPackage::Workbook(R"(<sheet name="Sheet1" sheetId="1" r:id="rId1"/>)", R"(<workbookPr date1904="1"/>)");
    TModel model;
    model.Read(package.Zip());
    EXPECT_EQ(Describe(model, 0, 0), "float 1.25");
    EXPECT_EQ(Describe(model, 1, 0), "float 0.25");
}

// A formula without its result reads as a stand-in (0, FALSE, an empty text); the cell is kept among its sheet's read
// gaps and the sheet asks to be calculated when opened, so that a reader of the results can tell the stand-in from a
// result. A result of 0 or an empty text result (<v></v> or <v/>) is a result. Every way a formula cell is read
// records it: a cell read through its element, a row read straight from the part (whose members of an array formula
// go through their elements), the read-cell event, a shared formula's other cells and the members of an array formula
// or data table (which raise no event).
TEST(XLSReadXLSXCells, AFormulaSavedWithoutItsResultIsKeptAsAGapOfItsSheet) {
    constexpr std::string_view ArrayMaster =
        R"(<row r="1"><c r="A1"><f t="array" ref="A1:A2">B1:B2</f><v>1</v></c></row>)";
    constexpr std::string_view SharedMaster =
        R"(<row r="1"><c r="A1"><f t="shared" ref="A1:A2" si="0">B1</f><v>1</v></c></row>)";
    constexpr std::string_view TableMaster =
        R"(<row r="1"><c r="A1"><f t="dataTable" ref="A1:A2" dt2D="0" dtr="0" r1="C1"/><v>1</v></c></row>)";
    const struct {
        std::string Before; // rows above row 2
        const char* Cell;   // A2
        bool ResultMissing;
        bool RaisesEvent = true;
    } cases[] = {
        {"", R"(<c r="A2"><f>B1*2</f></c>)", true},
        {"", R"(<c r="A2"><f>B1*2</f><v></v></c>)", true},
        {"", R"(<c r="A2" t="n"><f>B1*2</f><v/></c>)", true},
        {"", R"(<c r="A2" t="b"><f>ISNUMBER(B1)</f></c>)", true},
        {"", R"(<c r="A2" t="e"><f>1/0</f></c>)", true},
        {"", R"(<c r="A2" t="s"><f>B1</f></c>)", true},
        {"", R"(<c r="A2" t="d"><f>TODAY()</f></c>)", true},
        {"", R"(<c r="A2" t="inlineStr"><f>B1</f></c>)", true},
        {"", R"(<c r="A2" t="str"><f>B1</f></c>)", true},
        {"", R"(<c r="A2" t="x"><f>B1</f></c>)", true},
        {"", R"(<c r="A2"><f>B1*2</f><v>0</v></c>)", false},
        {"", R"(<c r="A2" t="b"><f>ISNUMBER(B1)</f><v>0</v></c>)", false},
        {"", R"(<c r="A2" t="str"><f>""</f><v></v></c>)", false},
        {"", R"(<c r="A2" t="str"><f>""</f><v/></c>)", false},
        {"", R"(<c r="A2" t="inlineStr"><f>B1</f><is><t>x</t></is></c>)", false},
        {"", R"(<c r="A2"><v></v></c>)", false},
        {std::string(SharedMaster), R"(<c r="A2"><f t="shared" si="0"/></c>)", true},
        {std::string(SharedMaster), R"(<c r="A2" t="str"><f t="shared" si="0"/></c>)", true},
        {std::string(SharedMaster), R"(<c r="A2" t="str"><f t="shared" si="0"/><v></v></c>)", false},
        {std::string(SharedMaster), R"(<c r="A2"><f t="shared" si="0"/><v>2</v></c>)", false},
        {std::string(ArrayMaster), R"(<c r="A2"/>)", true, false},
        {std::string(ArrayMaster), R"(<c r="A2" t="str"/>)", true, false},
        {std::string(ArrayMaster), R"(<c r="A2" t="str"><v></v></c>)", false, false},
        {std::string(ArrayMaster), R"(<c r="A2" t="str"><v/></c>)", false, false},
        {std::string(ArrayMaster), R"(<c r="A2"><v>4</v></c>)", false, false},
        {std::string(TableMaster), R"(<c r="A2"/>)", true, false},
        {std::string(TableMaster), R"(<c r="A2"><v>4</v></c>)", false, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Before + testCase.Cell);
        const std::string package =
            TPackage::WithSheets({{"Sheet1", testCase.Before + R"(<row r="2">)" + testCase.Cell +
                                                 R"(</row><row r="3"><c r="B3"><f>1</f><v>1</v></c></row>)"},
                                  {"Sheet2", R"(<row r="1"><c r="A1"><f>1</f><v>1</v></c></row>)"}})
                .Zip();
        for (const bool plainCellsStraight : {true, false}) {
            SCOPED_TRACE(plainCellsStraight);
            TModel model;
            model.Read(package, plainCellsStraight);
            const TXc12SheetReadGaps& gaps = model.Sheet(0).GetReadGaps();
            EXPECT_EQ(gaps.FormulaResultMissing(0, 1), testCase.ResultMissing);
            EXPECT_EQ(gaps.HasFormulasWithoutResult(), testCase.ResultMissing);
            EXPECT_FALSE(gaps.FormulaResultMissing(1, 2));
            EXPECT_FALSE(gaps.FormulaResultMissing(0, 0));
            EXPECT_EQ(model.Sheet(0).GetSheetCalcPr().GetFullCalcOnLoad(), testCase.ResultMissing);
            EXPECT_FALSE(model.Sheet(1).GetReadGaps().HasFormulasWithoutResult());
            EXPECT_FALSE(model.Sheet(1).GetSheetCalcPr().GetFullCalcOnLoad());
        }
        // The read-cell event reports no value for the members of an array formula or data table.
        TModel events;
        events.Manager.SetDirectRead(true);
        events.Read(package);
        EXPECT_EQ(events.Sheet(0).GetReadGaps().FormulaResultMissing(0, 1),
                  testCase.ResultMissing && testCase.RaisesEvent);
        EXPECT_FALSE(events.Sheet(0).GetReadGaps().FormulaResultMissing(1, 2));
    }
}

TEST(XLSReadXLSXCells, SharedStringItemsKeepTheirRuns) {
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetSharedStrings(R"(<si><t>plain</t></si>)"
                             R"(<si><r><t>ab</t></r><r><rPr><b/><sz val="11"/></rPr><t>cd</t></r></si>)"
                             R"(<si><r><rPr><i/><rFont val="Nowhere Sans"/></rPr><t>x</t></r><r><t>y</t></r></si>)"
                             R"(<si><t>plain </t><r><rPr><b/></rPr><t>bold</t></r><r><t> again</t></r></si>)");
    TModel model;
    model.Read(package.Zip());
    TXc12DataSST& sst = model.Manager.SST();
    ASSERT_EQ(sst.Count(), 4);
    EXPECT_EQ(Utf8(sst.GetString(0)), "plain");
    EXPECT_EQ(TXc12DataSST::ItemRunCount(sst.Item(0)), 0);

    EXPECT_EQ(Utf8(sst.GetString(1)), "abcd");
    ASSERT_EQ(TXc12DataSST::ItemRunCount(sst.Item(1)), 1);
    const TXc12FontRun bold = TXc12DataSST::ItemFontRun(sst.Item(1), 0);
    EXPECT_EQ(bold.Position, 2);
    ASSERT_NE(bold.Font, nullptr);

    // A run font the styles part does not list is added to the style sheet, not refused.
    EXPECT_EQ(Utf8(sst.GetString(2)), "xy");
    ASSERT_EQ(TXc12DataSST::ItemRunCount(sst.Item(2)), 2);
    const TXc12FontRun italic = TXc12DataSST::ItemFontRun(sst.Item(2), 0);
    EXPECT_EQ(italic.Position, 0);
    ASSERT_NE(italic.Font, nullptr);
    EXPECT_EQ(Utf8(italic.Font->GetName()), "Nowhere Sans");
    const TXc12FontRun plainRun = TXc12DataSST::ItemFontRun(sst.Item(2), 1);
    EXPECT_EQ(plainRun.Position, 1);
    EXPECT_EQ(plainRun.Font, nullptr);

    // A text of its own before the runs starts the string, in the cell's font.
    EXPECT_EQ(Utf8(sst.GetString(3)), "plain bold again");
    ASSERT_EQ(TXc12DataSST::ItemRunCount(sst.Item(3)), 2);
    EXPECT_EQ(TXc12DataSST::ItemFontRun(sst.Item(3), 0).Position, 6);
    EXPECT_NE(TXc12DataSST::ItemFontRun(sst.Item(3), 0).Font, nullptr);
    EXPECT_EQ(TXc12DataSST::ItemFontRun(sst.Item(3), 1).Position, 10);
    EXPECT_EQ(TXc12DataSST::ItemFontRun(sst.Item(3), 1).Font, nullptr);
}

// Texts write characters XML cannot hold as _xHHHH_ (ECMA-376 Part 1, 22.9.2.19); an escaped underscore keeps what
// follows it as written.
TEST(XLSReadXLSXCells, EscapedCharactersOfTextsAreDecoded) {
    TPackage package =
        TPackage::WithSheets({{"Sheet1", R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>)"
                                         R"(<c r="C1" t="inlineStr"><is><t>in_x000D_line</t></is></c>)"
                                         R"(<c r="D1" t="str"><v>tab_x0009_</v></c>)"
                                         R"(<c r="E1" t="str"><f>"a"</f><v>_x005F_x000D_</v></c></row>)"}});
    package.SetSharedStrings(R"(<si><t>line_x000D_break</t></si>)"
                             R"(<si><r><t>a_x000a_</t></r><r><rPr><b/></rPr><t>b</t></r></si>)");
    TModel model;
    model.Read(package.Zip());
    TXc12DataSST& sst = model.Manager.SST();
    // Inline strings join the table after the shared strings.
    ASSERT_GE(sst.Count(), 2);
    EXPECT_EQ(Utf8(sst.GetString(0)), "line\rbreak");
    EXPECT_EQ(Utf8(sst.GetString(1)), "a\nb");
    ASSERT_EQ(TXc12DataSST::ItemRunCount(sst.Item(1)), 1);
    EXPECT_EQ(TXc12DataSST::ItemFontRun(sst.Item(1), 0).Position, 2);
    EXPECT_EQ(Describe(model, 2, 0), "string 'in\rline'");
    EXPECT_EQ(Describe(model, 3, 0), "string 'tab\t'");
    EXPECT_EQ(Describe(model, 4, 0), "formula '_x000D_' kind 0 f=\"a\"");
}

} // namespace
} // namespace xls
