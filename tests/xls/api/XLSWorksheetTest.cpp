/*
 * Tests for the worksheet wrapper's reads of cells: kind codes and shown text, numbers as text,
 * GetAsFloat, formula text with external book names, the used area, default formats, and lookups
 * after the cells change. Cells are written straight into the model through Cells(sheet) and read
 * back through the wrapper, so each test checks what the wrapper makes of the stored model.
 * Positions are given column first, then row, both zero based.
 */
#include "xls/api/XLSWorksheet.h"

#include "XLSApiTestSupport.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12DataXLinks5.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace xls {
namespace {

using api_test::Cells;
using api_test::NewSpreadsheet;
using test_support::MessageOf;
using test_support::TDecimalSeparator;
using test_support::Utf8;

// Stores a formula cell at B2 with the text and the result that set gives it.
void StoreFormula(TXLSCellMMU& cells, rtl::UnicodeStringView text, const std::function<void(TXLSFormulaHelper&)>& set) {
    // The helper is cleared first so nothing from an earlier formula is stored with this one.
    TXLSFormulaHelper& helper = cells.FormulaHelper();
    helper.Clear();
    // Always B2: column 1, row 1.
    helper.SetCell(1, 1);
    helper.SetFormulaText(text);
    set(helper);
    cells.StoreFormula();
}

TEST(XLSWorksheet, KindsAndTexts) {
    // Each case stores one cell at B2 and states its kind code and shown text. Error code 2 shows
    // as #DIV/0!, and error code 0 shows as _ERROR_ERROR_. The last four cases are formulas, whose
    // kinds run from 6 to 9 by the type of their result.
    const struct {
        const char* Name;
        std::function<void(TXLSCellMMU&)> Store;
        int32_t Kind;
        const char* Text;
    } cases[] = {
        {"no cell", [](TXLSCellMMU&) {}, 0, ""},
        {"blank", [](TXLSCellMMU& cells) { cells.StoreBlank(1, 1, 0); }, 1, ""},
        {"true", [](TXLSCellMMU& cells) { cells.StoreBoolean(1, 1, 0, true); }, 2, "TRUE"},
        {"false", [](TXLSCellMMU& cells) { cells.StoreBoolean(1, 1, 0, false); }, 2, "FALSE"},
        {"division by zero", [](TXLSCellMMU& cells) { cells.StoreError(1, 1, 0, 2); }, 3, "#DIV/0!"},
        {"error index 0", [](TXLSCellMMU& cells) { cells.StoreError(1, 1, 0, 0); }, 3, "_ERROR_ERROR_"},
        {"text", [](TXLSCellMMU& cells) { cells.StoreString(1, 1, u"产品 A", 0); }, 4, "产品 A"},
        {"text of 8-bit characters", [](TXLSCellMMU& cells) { cells.StoreString(1, 1, u"SO20260000049", 0); }, 4,
         "SO20260000049"},
        {"number", [](TXLSCellMMU& cells) { cells.StoreFloat(1, 1, 0, -12.25); }, 5, "-12.25"},
        {"float formula",
         [](TXLSCellMMU& cells) { StoreFormula(cells, u"A1*2", [](TXLSFormulaHelper& f) { f.SetFloatResult(4.5); }); },
         6, "4.5"},
        {"string formula",
         [](TXLSCellMMU& cells) {
             StoreFormula(cells, u"A1&\"!\"", [](TXLSFormulaHelper& f) { f.SetStringResult(u"橙子!"); });
         },
         7, "橙子!"},
        {"boolean formula false",
         [](TXLSCellMMU& cells) {
             StoreFormula(cells, u"A1>2", [](TXLSFormulaHelper& f) { f.SetBooleanResult(false); });
         },
         8, "FALSE"},
        {"error formula",
         [](TXLSCellMMU& cells) { StoreFormula(cells, u"1/0", [](TXLSFormulaHelper& f) { f.SetErrorResult(2); }); }, 9,
         "#DIV/0!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        auto book = NewSpreadsheet();
        TXLSWorksheet& sheet = *book->GetSheet(0);
        // A new workbook for each case, so no case sees another's cell.
        test.Store(Cells(sheet));
        EXPECT_EQ(sheet.GetCellType(1, 1), test.Kind);
        EXPECT_EQ(Utf8(sheet.GetAsString(1, 1)), test.Text);
        // Read into a string that held an earlier cell's longer text, as a reader of many cells reads them.
        rtl::UnicodeString text = u"an earlier cell's longer text";
        // ReadAsString must replace the whole string, so none of the earlier, longer text remains
        // after the shorter one.
        sheet.ReadAsString(1, 1, text);
        EXPECT_EQ(Utf8(text), test.Text);
    }
}

TEST(XLSWorksheet, PositionsOutsideTheSheetHoldNoCell) {
    // Positions outside the sheet, up to the largest int32 values, answer like a missing cell:
    // kind 0, empty text, and GetAsFloat's missing-cell error.
    const struct {
        const char* Name;
        int32_t Col;
        int32_t Row;
    } cases[] = {
        {"negative column", -1, 0},
        {"negative row", 0, -1},
        {"beyond the last column", XLSMaxCol + 1, 0},
        {"beyond the last row", 0, XLSMaxRow + 1},
        {"largest integers", 2147483647, 2147483647},
    };
    auto book = NewSpreadsheet();
    TXLSWorksheet& sheet = *book->GetSheet(0);
    // A1 holds a number, so the answers below cannot come from an empty sheet.
    Cells(sheet).StoreFloat(0, 0, 0, 1);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(sheet.GetCellType(test.Col, test.Row), 0);
        EXPECT_EQ(Utf8(sheet.GetAsString(test.Col, test.Row)), "");
        EXPECT_EQ(MessageOf([&] { sheet.GetAsFloat(test.Col, test.Row); }), "Cell is missing/is of wrong type");
    }
}

// Numbers of text columns end up as this text: 15 significant digits, the locale's decimal separator, exponent
// form for large and small magnitudes.
TEST(XLSWorksheet, NumberText) {
    // Rounding to 15 significant digits turns 0.1 + 0.2 into 0.3 and 1234567890123456789 into
    // 1.23456789012346E18. A number with exactly 15 digits stays in plain form.
    const struct {
        double Value;
        char16_t Separator;
        const char* Text;
    } cases[] = {
        {1.5, u'.', "1.5"},
        {1.5, u',', "1,5"},
        {0.1 + 0.2, u'.', "0.3"},
        {100, u',', "100"},
        {-0.5, u'.', "-0.5"},
        {1e20, u'.', "1E20"},
        {1e-7, u'.', "1E-7"},
        {1234567890123456789.0, u'.', "1.23456789012346E18"},
        {1234567890123456789.0, u',', "1,23456789012346E18"},
        {123456789012345.0, u'.', "123456789012345"},
    };
    auto book = NewSpreadsheet();
    TXLSWorksheet& sheet = *book->GetSheet(0);
    // Each case stores the value twice, as a number in A1 and as a float formula result in B2, and
    // both must show the same text.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text);
        // Sets the decimal separator that this case's text uses.
        TDecimalSeparator separator(test.Separator);
        Cells(sheet).StoreFloat(0, 0, 0, test.Value);
        StoreFormula(Cells(sheet), u"A1", [&](TXLSFormulaHelper& f) { f.SetFloatResult(test.Value); });
        EXPECT_EQ(Utf8(sheet.GetAsString(0, 0)), test.Text);
        EXPECT_EQ(Utf8(sheet.GetAsString(1, 1)), test.Text);
    }
}

TEST(XLSWorksheet, GetAsFloatTakesNumbersOnly) {
    const struct {
        const char* Name;
        std::function<void(TXLSCellMMU&)> Store;
        bool Number;
    } cases[] = {
        {"number", [](TXLSCellMMU& cells) { cells.StoreFloat(1, 1, 0, 2.75); }, true},
        {"float formula",
         [](TXLSCellMMU& cells) { StoreFormula(cells, u"A1", [](TXLSFormulaHelper& f) { f.SetFloatResult(2.75); }); },
         true},
        {"no cell", [](TXLSCellMMU&) {}, false},
        {"blank", [](TXLSCellMMU& cells) { cells.StoreBlank(1, 1, 0); }, false},
        {"text of a number", [](TXLSCellMMU& cells) { cells.StoreString(1, 1, u"2.75", 0); }, false},
        {"boolean", [](TXLSCellMMU& cells) { cells.StoreBoolean(1, 1, 0, true); }, false},
        {"error", [](TXLSCellMMU& cells) { cells.StoreError(1, 1, 0, 7); }, false},
        {"string formula",
         [](TXLSCellMMU& cells) { StoreFormula(cells, u"A1", [](TXLSFormulaHelper& f) { f.SetStringResult(u"2"); }); },
         false},
    };
    // Only a number or a float formula gives a value. A numeric-looking text and a string formula
    // made of digits are refused like a missing cell.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        auto book = NewSpreadsheet();
        TXLSWorksheet& sheet = *book->GetSheet(0);
        test.Store(Cells(sheet));
        if (test.Number) {
            EXPECT_EQ(sheet.GetAsFloat(1, 1), 2.75);
        } else {
            EXPECT_EQ(MessageOf([&] { sheet.GetAsFloat(1, 1); }), "Cell is missing/is of wrong type");
        }
    }
}

TEST(XLSWorksheet, FormulaTextNamesExternalBooks) {
    const struct {
        const char* Formula;
        const char* Text;
    } cases[] = {
        {"SUM(A1:A3)", "SUM(A1:A3)"},
        {"[1]Sheet1!A1", "[C:\\Books\\Prices.xlsx]Sheet1!A1"},
        {"[2]Sheet1!A1*2", "[价格.xlsx]Sheet1!A1*2"},
        {"[3]Sheet1!A1", "[3]Sheet1!A1"},
        {"[0]Sheet1!A1", "[0]Sheet1!A1"},
        {"[]Sheet1!A1", "[]Sheet1!A1"},
        {"[-1]Sheet1!A1", "[-1]Sheet1!A1"},
        {"[1x]Sheet1!A1", "[1x]Sheet1!A1"},
        {"[99999999999]Sheet1!A1", "[99999999999]Sheet1!A1"},
        {"[1", "[1"},
        {"A1&\"[1]\"", "A1&\"[1]\""},
    };
    // Two external links: [1] becomes the first book's path and [2] the second's. Bracketed forms
    // that are not a whole number matching a link stay as written, and so does [1] inside a string
    // literal.
    auto book = NewSpreadsheet();
    TXc12DataXLinks& links = book->GetManager()->XLinks();
    links.Add()->GetExternalBook().SetPath(u"C:\\Books\\Prices.xlsx");
    links.Add()->GetExternalBook().SetPath(u"价格.xlsx");
    TXLSWorksheet& sheet = *book->GetSheet(0);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Formula);
        // The same B2 is overwritten for each case, and the result is only there so the cell is a
        // formula.
        StoreFormula(Cells(sheet), rtl::U16(test.Formula), [](TXLSFormulaHelper& f) { f.SetFloatResult(1); });
        EXPECT_EQ(Utf8(sheet.GetFormulaText(1, 1)), test.Text);
    }
}

TEST(XLSWorksheet, FormulaTextOfOtherCellsIsRefused) {
    auto book = NewSpreadsheet();
    TXLSWorksheet& sheet = *book->GetSheet(0);
    Cells(sheet).StoreFloat(0, 0, 0, 1);
    Cells(sheet).StoreString(1, 0, u"=A1", 0);
    // Only formula cells have formula text: a number, a text that begins with an equals sign, and
    // an empty cell are all refused.
    for (const int32_t col : {0, 1, 2}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(MessageOf([&] { sheet.GetFormulaText(col, 0); }), "Cell is missing/is of wrong type");
    }
}

TEST(XLSWorksheet, UsedArea) {
    // With no cell the area is all zeros, the same as with A1 alone, so the bounds cannot tell
    // those two apart.
    const struct {
        const char* Name;
        std::function<void(TXLSCellMMU&)> Store;
        TXLSCellAreaRec Expected; // rows, then columns
    } cases[] = {
        {"no cell", [](TXLSCellMMU&) {}, {0, 0, 0, 0}},
        {"only A1", [](TXLSCellMMU& cells) { cells.StoreFloat(0, 0, 0, 1); }, {0, 0, 0, 0}},
        {"B3 and D7",
         [](TXLSCellMMU& cells) {
             cells.StoreString(1, 2, u"x", 0);
             cells.StoreFloat(3, 6, 0, 1.5);
             // C5 lies inside B3 to D7, so it widens nothing.
             cells.StoreBoolean(2, 4, 0, false);
         },
         {2, 6, 1, 3}},
        {"rows 300 to 310 only",
         [](TXLSCellMMU& cells) {
             // Rows 300 to 310 are stored in column F, so the area starts at row 299, not at 0.
             for (int32_t row = 299; row <= 309; ++row) {
                 cells.StoreFloat(5, row, 0, row);
             }
         },
         {299, 309, 5, 5}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        auto book = NewSpreadsheet();
        TXLSWorksheet& sheet = *book->GetSheet(0);
        test.Store(Cells(sheet));
        sheet.CalcDimensions();
        EXPECT_EQ(sheet.GetFirstRow(), test.Expected.Row1);
        EXPECT_EQ(sheet.GetLastRow(), test.Expected.Row2);
        EXPECT_EQ(sheet.GetFirstCol(), test.Expected.Col1);
        EXPECT_EQ(sheet.GetLastCol(), test.Expected.Col2);
    }
}

// The getters answer the stored area (a reader's dimension) until CalcDimensions replaces it.
TEST(XLSWorksheet, UsedAreaIsStoredNotComputed) {
    auto book = NewSpreadsheet();
    TXLSWorksheet& sheet = *book->GetSheet(0);
    TXLSCellAreaRec dimension;
    // The stored area ends at row 99 even though no cell lies there.
    SetCellArea(dimension, 0, 0, 9, 99);
    api_test::DataSheet(sheet).SetDimension(dimension);
    Cells(sheet).StoreFloat(2, 3, 0, 1);
    EXPECT_EQ(sheet.GetLastRow(), 99);
    sheet.CalcDimensions();
    // Computed from the single cell at C4: last row 3, and first column 2 written back into the
    // model's dimension.
    EXPECT_EQ(sheet.GetLastRow(), 3);
    EXPECT_EQ(api_test::DataSheet(sheet).GetDimension().Col1, 2);
}

TEST(XLSWorksheet, DefaultXFAndSetAsString) {
    auto book = NewSpreadsheet();
    TXLSWorksheet& sheet = *book->GetSheet(0);
    TXc12XFs& xfs = book->GetManager()->StyleSheet().XFs();
    // The first added format is index 1, which the row format below refers to; the second belongs
    // to the styled column.
    xfs.Add();
    TXc12XF* columnXF = xfs.Add();
    TXc12Columns& columns = api_test::DataSheet(sheet).GetColumns();
    // In file order a record may come after the one to its right.
    TXc12Column* styled = columns.Add(columnXF);
    styled->SetFirstCol(5);
    styled->SetLastCol(7);
    TXc12Column* plain = columns.Add(nullptr);
    plain->SetFirstCol(1);
    plain->SetLastCol(2);
    // Row 5 gets format index 1.
    Cells(sheet).SetRowFormat(4, 1);
    const struct {
        const char* Name;
        int32_t Col;
        int32_t Row;
        int32_t XF;
    } cases[] = {
        {"a styled column", 6, 0, columnXF->Index()},
        {"a styled column over a formatted row", 5, 4, columnXF->Index()},
        {"a plain column over a formatted row", 1, 4, 1},
        {"a formatted row", 10, 4, 1},
        {"neither", 10, 3, 0},
        {"a row beyond the sheet", 0, -5, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // A column with its own format wins over the row format; a column without one lets the row
        // format through; with neither, and for a negative row, the result is 0.
        EXPECT_EQ(sheet.GetDefaultXF(test.Col, test.Row), test.XF);
        // For the negative row only the default is checked; no cell is written there.
        if (test.Row < 0) {
            continue;
        }
        // SetAsString stores the text with the default format of its position, which FindCell then
        // shows.
        sheet.SetAsString(test.Col, test.Row, u"值");
        TXLSCellHandle cell;
        ASSERT_TRUE(Cells(sheet).FindCell(test.Col, test.Row, cell));
        EXPECT_EQ(Cells(sheet).GetXF(cell), test.XF);
        EXPECT_EQ(Utf8(sheet.GetAsString(test.Col, test.Row)), "值");
    }
}

// The import asks for a cell's kind and then its text by position; whatever the store did in between, both answers
// are those of the cell there now. Each change comes after the position was asked for.
TEST(XLSWorksheet, LookupsSeeEveryChangeOfTheCells) {
    const struct {
        const char* Name;
        int32_t Col;
        int32_t Row;
        std::function<void(TXLSWorksheet&, TXc12XF&)> Change;
        int32_t Kind;
        const char* Text;
        bool OwnXF; // the cell has the format the test added
    } cases[] = {
        {"a text over a number", 0, 0, [](TXLSWorksheet& sheet, TXc12XF&) { sheet.SetAsString(0, 0, u"新"); }, 4, "新",
         false},
        {"a text where there was no cell", 5, 2, [](TXLSWorksheet& sheet, TXc12XF&) { sheet.SetAsString(5, 2, u"乙"); },
         4, "乙", false},
        {"a cell put into the gap before it moves it", 4, 0,
         [](TXLSWorksheet& sheet, TXc12XF&) { sheet.SetAsString(3, 0, u"插"); }, 5, "5", false},
        {"a cell far down, in another block", 4, 0,
         [](TXLSWorksheet& sheet, TXc12XF&) { sheet.SetAsString(0, 5000, u"远"); }, 5, "5", false},
        {"every row of the block formatted", 2, 0,
         [](TXLSWorksheet& sheet, TXc12XF& xf) {
             // Rows 2 to 256 each get the format, which must not disturb C1's answer.
             for (int32_t row = 1; row < 256; ++row) {
                 sheet.GetRows().GetRow(row).SetXF(&xf);
             }
         },
         5, "3", false},
        {"a format given through the cell object", 1, 0,
         [](TXLSWorksheet& sheet, TXc12XF& xf) { sheet.GetCell(1, 0).SetXF(&xf); }, 4, "甲", true},
        {"a blank made by formatting an empty position", 3, 0,
         [](TXLSWorksheet& sheet, TXc12XF& xf) { sheet.GetFormattedCell(3, 0).SetXF(&xf); }, 1, "", true},
        {"the cells cleared", 1, 0, [](TXLSWorksheet& sheet, TXc12XF&) { Cells(sheet).Clear(); }, 0, "", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        auto book = NewSpreadsheet();
        TXLSWorksheet& sheet = *book->GetSheet(0);
        // A new format whose index the two format cases must find on the cell afterwards.
        TXc12XF& xf = *book->GetManager()->StyleSheet().XFs().Add();
        TXLSCellMMU& cells = Cells(sheet);
        cells.StoreFloat(0, 0, 0, 1);
        cells.StoreString(1, 0, u"甲", 0);
        cells.StoreFloat(2, 0, 0, 3);
        cells.StoreFloat(4, 0, 0, 5);
        // Both lookups happen before the change, so the answers after it must reflect the cells as
        // they are then.
        static_cast<void>(sheet.GetCellType(test.Col, test.Row));
        static_cast<void>(sheet.GetAsString(test.Col, test.Row));
        test.Change(sheet, xf);
        EXPECT_EQ(sheet.GetCellType(test.Col, test.Row), test.Kind);
        EXPECT_EQ(Utf8(sheet.GetAsString(test.Col, test.Row)), test.Text);
        // Only the two cases that format a cell through GetCell or GetFormattedCell give it the
        // added format; every other cell keeps format 0.
        EXPECT_EQ(sheet.GetCell(test.Col, test.Row).GetXFIndex(), test.OwnXF ? xf.Index() : 0);
    }
}

// Each sheet answers for its own cells, however the lookups alternate between them.
TEST(XLSWorksheet, LookupsAlternatingBetweenSheets) {
    auto book = NewSpreadsheet();
    TXLSWorksheet& first = *book->GetSheet(0);
    Cells(first).StoreString(0, 0, u"一", 0);
    EXPECT_EQ(Utf8(first.GetAsString(0, 0)), "一");
    TXLSWorksheet& second = *book->AddSheet();
    // The new sheet has no cell yet, though the first sheet was asked about the same position just
    // before.
    EXPECT_EQ(second.GetCellType(0, 0), 0);
    Cells(second).StoreFloat(0, 0, 0, 2);
    // Two rounds, so each sheet answers right after the other sheet was asked as well as right
    // after itself.
    for (int32_t round = 0; round < 2; ++round) {
        EXPECT_EQ(first.GetCellType(0, 0), 4);
        EXPECT_EQ(second.GetCellType(0, 0), 5);
        EXPECT_EQ(Utf8(first.GetAsString(0, 0)), "一");
        EXPECT_EQ(Utf8(second.GetAsString(0, 0)), "2");
    }
}

TEST(XLSWorksheet, IsEmptyLooksAtTheFirstRowOnly) {
    // A single blank at row 70001 makes the sheet non-empty. A formatted first row holding no cell
    // counts as empty even with a number in A2.
    const struct {
        const char* Name;
        std::function<void(TXLSCellMMU&)> Store;
        bool Empty;
    } cases[] = {
        {"nothing", [](TXLSCellMMU&) {}, true},
        {"one blank far down", [](TXLSCellMMU& cells) { cells.StoreBlank(3, 70000, 0); }, false},
        {"a text in A1", [](TXLSCellMMU& cells) { cells.StoreString(0, 0, u"a", 0); }, false},
        {"a formatted first row before the cells",
         [](TXLSCellMMU& cells) {
             cells.SetRowFormat(0, 0);
             cells.StoreFloat(0, 1, 0, 1);
         },
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        auto book = NewSpreadsheet();
        TXLSWorksheet& sheet = *book->GetSheet(0);
        test.Store(Cells(sheet));
        EXPECT_EQ(sheet.IsEmpty(), test.Empty);
    }
}

TEST(XLSWorksheet, GetObjectGivesThePartOfTheClassAsked) {
    auto book = NewSpreadsheet();
    TXLSWorksheet& sheet = *book->GetSheet(0);
    TXc12DataWorksheet* data = book->GetManager()->Worksheets().GetItem(0);
    // Each of the four classes gets its own part: the model sheet, and the wrapper's selected
    // areas, columns and rows.
    EXPECT_EQ(sheet.GetObject(TXc12DataWorksheet::StaticClass()), data);
    EXPECT_EQ(sheet.GetObject(TCellAreas::StaticClass()), &sheet.GetSelectedAreas());
    EXPECT_EQ(sheet.GetObject(TXLSColumns::StaticClass()), &sheet.GetColumns());
    EXPECT_EQ(sheet.GetObject(TXLSRows::StaticClass()), &sheet.GetRows());
    // Only those classes: neither an ancestor nor another class.
    EXPECT_EQ(sheet.GetObject(rtl::TObject::StaticClass()), nullptr);
    EXPECT_EQ(sheet.GetObject(TXLSWorkbook::StaticClass()), nullptr);
    // The sheet is unchanged by the lookups.
    EXPECT_EQ(Utf8(sheet.GetName()), "Sheet1");
}

} // namespace
} // namespace xls
