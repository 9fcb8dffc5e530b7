// The sheet objects and settings of a read workbook as the facade's wrappers show them: conditional formats,
// validations, hyperlinks, comments, tables, print settings, panes, autofilters, defined names and external links,
// read from workbooks that LibreOffice and openpyxl wrote.

#include "xls/api/XLSSheetObjects.h"

#include "rtl/text/CodePages.h"
#include "tests/xls/api/XLSApiTestSupport.h"
#include "tests/xls/core/formula/XLSFormulaTestSupport.h"
#include "tests/xls/xlsx/XLSReadXLSXTestSupport.h"
#include "xls/api/XLSHyperlinks.h"
#include "xls/api/XLSMoveCopyObjects.h"
#include "xls/api/XLSNames.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12DataXLinks5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/xlsx/xpgParserXLSX.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using api_test::DataSheet;
using api_test::NewSpreadsheet;
using api_test::TSpreadsheetPtr;
using formula_test::TSeparatorsScope;
using test_support::Utf8;
namespace schema = xpgParserXLSX;

// "B2:B4", or "A7" for one cell.
std::string AreaText(const TXLSCellAreaRec& rect) {
    // A rectangle of one cell is written as a single reference, so a hyperlink's cell reads "A7"
    // rather than "A7:A7".
    if (rect.Col1 == rect.Col2 && rect.Row1 == rect.Row2) {
        return Utf8(ColRowToStr(rect.Col1, rect.Row1));
    }
    // With the four flags false the text carries no "$", as in the expected "B2:B5".
    return Utf8(AreaRefToStr(rect.Col1, rect.Row1, rect.Col2, rect.Row2, false, false, false, false));
}

// Joins the areas with single spaces, the form of a selection's sqref such as "C3:D4 F1"; a list
// without areas gives an empty string.
std::string AreasText(const TBaseCellAreas& areas) {
    std::string text;
    for (int32_t i = 0; i < areas.Count(); ++i) {
        text += (i > 0 ? " " : "") + AreaText(areas.GetItem(i)->GetRect());
    }
    return text;
}

// A workbook of the fixtures, read with its messages listed.
TSpreadsheetPtr ReadFixture(const std::string& name) {
    // Saving messages to the list keeps the read's warnings, so MessageNumbers can show that a
    // fixture read without any.
    auto book = NewSpreadsheet();
    book->GetErrors().SetSaveToList(true);
    book->LoadFromFile(api_test::FixturePath(name));
    return book;
}

// The numbers keep the order the messages were listed in; an empty vector means the read raised
// none.
std::vector<int32_t> MessageNumbers(const TXLSSpreadsheet& book) {
    std::vector<int32_t> numbers;
    for (const TXLSErrorMessage& message : book.GetErrors().Messages()) {
        numbers.push_back(message.Number);
    }
    return numbers;
}

class LibreOfficeSheetObjects : public testing::Test {
protected:
    // Declared first, so by the declaration order of member initialisation the scope is in place
    // before Book reads the fixture, and it stays until the test ends.
    TSeparatorsScope Separators;
    TSpreadsheetPtr Book = ReadFixture("libreoffice-sheet-objects.xlsx");
    // Bound after Book is read, again by declaration order; the second sheet of this fixture is
    // Notes.
    TXLSWorksheet& Sales = *Book->GetSheet(0);
};

TEST_F(LibreOfficeSheetObjects, TheWorkbookReadsWithoutWarnings) {
    EXPECT_EQ(MessageNumbers(*Book), std::vector<int32_t>{});
    ASSERT_EQ(Book->GetSheetCount(), 2);
    EXPECT_EQ(Utf8(Book->GetSheet(1)->GetName()), "Notes");
}

TEST_F(LibreOfficeSheetObjects, ConditionalFormatsAndValidations) {
    TXLSConditionalFormats& formats = *Sales.GetConditionalFormats();
    ASSERT_EQ(formats.Count(), 1);
    TXc12ConditionalFormatting& format = *formats.GetItem(0);
    // The rule covers the quantities B2:B5, the same cells that the whole-number validation below
    // covers.
    EXPECT_EQ(AreasText(format.GetRanges()), "B2:B5");
    ASSERT_EQ(format.GetRules().Count(), 1);
    const TXc12CfRule& rule = *format.GetRules().GetItem(0);
    EXPECT_EQ(rule.GetType(), schema::TST_CfType::CellIs);
    EXPECT_EQ(rule.GetOperator(), schema::TST_ConditionalFormattingOperator::GreaterThan);
    EXPECT_EQ(Utf8(rule.GetFormula(0)), "5");
    ASSERT_NE(rule.GetDXF(), nullptr);
    ASSERT_NE(rule.GetDXF()->GetFill(), nullptr);
    // The area in braces lies inside B2:B5, so the format intersects it.
    EXPECT_TRUE(format.Intersects({3, 3, 1, 1}));

    TXLSDataValidations& validations = *Sales.GetDataValidations();
    ASSERT_EQ(validations.Count(), 2);
    const TXc12DataValidation& whole = *validations.GetItem(0);
    EXPECT_EQ(whole.GetType(), schema::TST_DataValidationType::Whole);
    EXPECT_EQ(whole.GetOperator(), schema::TST_DataValidationOperator::Between);
    // Between keeps both bounds, Formula1 the lower and Formula2 the upper, so the joined text is
    // "1 100".
    EXPECT_EQ(Utf8(whole.GetFormula1()) + " " + Utf8(whole.GetFormula2()), "1 100");
    EXPECT_EQ(Utf8(whole.GetErrorTitle()) + ": " + Utf8(whole.GetError()), "Quantity: A whole number from 1 to 100");
    EXPECT_EQ(AreasText(const_cast<TXc12DataValidation&>(whole).GetRanges()), "B2:B5");
    const TXc12DataValidation& list = *validations.GetItem(1);
    EXPECT_EQ(list.GetType(), schema::TST_DataValidationType::List);
    // A literal list stays one quoted formula with its items separated by commas; it is not split
    // into items.
    EXPECT_EQ(Utf8(list.GetFormula1()), "\"Apple,Pear,Plum,Fig\"");
}

TEST_F(LibreOfficeSheetObjects, HyperlinksLeadToTheWebAndIntoTheWorkbook) {
    TXLSHyperlinks& links = *Sales.GetHyperlinks();
    ASSERT_EQ(links.Count(), 2);
    const TXc12Hyperlink& web = *links.GetItem(0);
    // The web link sits on the single cell A7, below the table's rows A1:D5.
    EXPECT_EQ(AreaText(web.GetRect()), "A7");
    EXPECT_EQ(web.GetKind(), xhkWeb);
    // The query's separators are part of the address and stay as they are.
    EXPECT_EQ(Utf8(web.GetAddress()), "https://example.com/catalogue?kind=fruit&page=2");
    EXPECT_EQ(Utf8(web.GetDisplay()), "Catalogue");
    const TXc12Hyperlink& place = *links.GetItem(1);
    EXPECT_EQ(place.GetKind(), xhkPlace);
    // A link into the workbook gives the same sheet and cell both as its address and as its
    // location.
    EXPECT_EQ(Utf8(place.GetAddress()), "Notes!B2");
    EXPECT_EQ(Utf8(place.GetLocation()), "Notes!B2");
}

TEST_F(LibreOfficeSheetObjects, CommentsKeepTheirRichTextAndNoteBoxes) {
    TXLSComments& comments = Sales.GetComments();
    ASSERT_EQ(comments.Count(), 2);
    TXLSComment* fresh = comments.Find(0, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Utf8(fresh->GetText()), "Fresh apples from the north");
    const TXc12DynFontRunArray& runs = fresh->GetFontRuns();
    ASSERT_EQ(runs.size(), 2u);
    // The first run covers "Fresh", characters 0 to 4, in bold; the plain run starts at 5, just
    // after those five characters.
    EXPECT_EQ(runs[0].Position, 0);
    EXPECT_TRUE(runs[0].Font->GetStyle().Contains(xfsBold));
    EXPECT_EQ(runs[1].Position, 5);
    EXPECT_FALSE(runs[1].Font->GetStyle().Contains(xfsBold));
    EXPECT_EQ(fresh->GetNoteAnchor(), (TXc12NoteAnchor{0, 79, 0, 2, 2, 64, 4, 1}));
    EXPECT_EQ(fresh->GetFillColor(), 0xFFFFE1);
    // The note keeps, in its model, the shape it was read with.
    EXPECT_NE(fresh->GetModel().GetShape(), nullptr);
    ASSERT_NE(comments.Find(1, 2), nullptr);
    EXPECT_EQ(Utf8(comments.Find(1, 2)->GetText()), "Count again");
    // A cell without a note gives null rather than an empty comment.
    EXPECT_EQ(comments.Find(2, 2), nullptr);
}

TEST_F(LibreOfficeSheetObjects, TheTableAndItsStructuredReferences) {
    // Tables are held by the sheet's data model, reached through DataSheet, not by the facade
    // sheet.
    TXc12Tables& tables = DataSheet(Sales).GetTables();
    ASSERT_EQ(tables.Count(), 1);
    TXc12Table& table = *tables.GetItem(0);
    EXPECT_EQ(Utf8(table.GetName()), "Prices");
    EXPECT_EQ(AreaText(table.GetArea()), "A1:D5");
    // The table's own autofilter spans the whole table, header row included.
    EXPECT_EQ(AreaText(table.GetAutoFilter().GetArea()), "A1:D5");
    ASSERT_EQ(table.GetColumns().Count(), 4);
    // Columns are counted from zero: item 3 is the fourth, D, whose cells hold the product
    // formulas.
    EXPECT_EQ(Utf8(table.GetColumns().GetItem(3)->GetName()), "Amount");
    // The table is read before the cells, so the formulas that name it compile.
    EXPECT_EQ(Utf8(Sales.GetFormulaText(3, 1)), "Prices[[#This Row],[Qty]]*Prices[[#This Row],[Price]]");
    // Column 5, row 1 is F2, outside the table, and it sums the whole Amount column.
    EXPECT_EQ(Utf8(Sales.GetFormulaText(5, 1)), "SUM(Prices[Amount])");
    EXPECT_EQ(Sales.GetAsFloat(5, 1), 68.25);
}

TEST_F(LibreOfficeSheetObjects, PrintSettingsWithHeaderAndFooter) {
    TXLSPrintSettings& print = Sales.GetPrintSettings();
    EXPECT_EQ(print.GetPaperSize(), 9);
    EXPECT_EQ(print.GetOrientation(), schema::TST_Orientation::Landscape);
    EXPECT_EQ(print.GetMargins().GetLeft(), 0.5);
    TXLSHeaderFooter& headerFooter = print.GetHeaderFooter();
    // Section cuts one part out of the header text by its code letter, L for left, C for centre
    // and R for right; field codes such as "&P" stay in the text.
    EXPECT_EQ(Utf8(TXLSHeaderFooter::Section(headerFooter.GetOddHeader(), u'L')), "Sales");
    EXPECT_EQ(Utf8(TXLSHeaderFooter::Section(headerFooter.GetOddHeader(), u'R')), "Page &P");
    EXPECT_EQ(Utf8(TXLSHeaderFooter::Section(headerFooter.GetOddFooter(), u'C')), "Confidential");
    // The print area and the titles come back as sheet-qualified references: the area as absolute
    // cells, the titles as whole rows.
    EXPECT_EQ(Utf8(print.GetPrintArea()), "Sales!$A$1:$D$5");
    EXPECT_EQ(Utf8(print.GetPrintTitles()), "Sales!1:1");
    // A sheet without a print area gives an empty text rather than failing.
    EXPECT_EQ(Utf8(Book->GetSheet(1)->GetPrintSettings().GetPrintArea()), "");
}

class OpenpyxlNames : public testing::Test {
protected:
    TSeparatorsScope Separators;
    TSpreadsheetPtr Book = ReadFixture("openpyxl-names.xlsx");
    TXLSWorksheet& Data = *Book->GetSheet(0);
    TXLSWorksheet& Summary = *Book->GetSheet(1);

    // Looks a name up in the scope given by sheet, with -1 standing for the workbook; a failed
    // lookup puts the text into the message.
    const TXc12DefinedName& Name(rtl::UnicodeStringView text, int32_t sheet) const {
        const int32_t index = Book->GetNames()->Find(text, sheet);
        EXPECT_GE(index, 0) << Utf8(text);
        return *Book->GetNames()->GetItem(index);
    }
};

TEST_F(OpenpyxlNames, NamesOfTheWorkbookAndOfASheetResolve) {
    EXPECT_EQ(MessageNumbers(*Book), std::vector<int32_t>{});
    // The lookup ignores case: "QUANTITIES" finds the name that the formulas write as
    // "Quantities".
    const TXc12DefinedName& quantities = Name(u"QUANTITIES", -1);
    EXPECT_EQ(quantities.GetDefinitionKind(), xndkArea);
    // The name is workbook-wide, yet its sheet index is 0, the sheet on which its cells B2:B4 lie.
    EXPECT_EQ(quantities.GetSheetIndex(), 0);
    EXPECT_EQ(AreaText(quantities.GetArea()), "B2:B4");
    const TXc12DefinedName& discount = Name(u"Discount", 1);
    EXPECT_EQ(discount.GetLocalSheetId(), 1);
    EXPECT_EQ(discount.GetDefinitionKind(), xndkCell);
    EXPECT_EQ(Utf8(discount.GetDefinition()), "Summary!$C$1");
    // A name local to sheet 1 is not found in the scope of sheet 0.
    EXPECT_EQ(Book->GetNames()->Find(u"Discount", 0), -1);
    // A name of an external book keeps the book's number.
    EXPECT_EQ(Utf8(Name(u"Rate", -1).GetDefinition()), "[1]Rates!$B$1");
    EXPECT_EQ(Utf8(Data.GetPrintSettings().GetPrintArea()), "Data!$A$1:$C$4");
    // The rows and columns to repeat are two references joined by a comma: row 1 and column A.
    EXPECT_EQ(Utf8(Data.GetPrintSettings().GetPrintTitles()), "Data!1:1,Data!A:A");
    // Column then row: (1, 1) is B2 and (1, 2) is B3 of Summary.
    EXPECT_EQ(Utf8(Summary.GetFormulaText(1, 1)), "SUM(Quantities)");
    EXPECT_EQ(Utf8(Summary.GetFormulaText(1, 2)), "Discount*2");
}

TEST_F(OpenpyxlNames, TheExternalBookKeepsItsCachedValues) {
    TXc12DataXLinks& links = Book->GetManager()->XLinks();
    ASSERT_EQ(links.Count(), 1);
    TXc12XExternalBook& book = links.GetItem(0)->GetExternalBook();
    // The external book is known by the path it was saved with, which the formula text then shows
    // in brackets.
    EXPECT_EQ(Utf8(book.GetPath()), "rates.xlsx");
    ASSERT_EQ(book.GetSheetNames().Count(), 1);
    // Sheet lookup ignores case too: "RATES" finds Rates at index 0.
    EXPECT_EQ(book.FindSheet(u"RATES"), 0);
    ASSERT_EQ(book.GetDefinedNames().Count(), 1);
    EXPECT_EQ(Utf8(book.GetDefinedNames().GetItem(0)->GetRefersTo()), "Rates!$B$1");
    ASSERT_EQ(book.GetSheetDataSet().Count(), 1);
    // Takes the first sheet of the cached data and its first cached row; row 0 is the first row of
    // Rates.
    TXc12XRow& row = *book.GetSheetDataSet().GetItem(0)->GetItem(0);
    EXPECT_EQ(row.GetRow(), 0);
    ASSERT_EQ(row.Count(), 3);
    EXPECT_EQ(row.GetItem(0)->GetValueType(), xvtString);
    EXPECT_EQ(Utf8(row.GetItem(0)->GetString()), "VAT");
    EXPECT_EQ(row.GetItem(1)->GetValueType(), xvtNumber);
    EXPECT_EQ(row.GetItem(1)->GetNumber(), 0.13);
    // Cached cells keep their zero-based columns: the third cell, at column 2, is C1 and holds a
    // true boolean.
    EXPECT_EQ(row.GetItem(2)->GetCol(), 2);
    EXPECT_TRUE(row.GetItem(2)->GetBoolean());
    // The formula that names the book compiles, and shows the book by its path.
    EXPECT_EQ(Utf8(Summary.GetFormulaText(1, 0)), "[rates.xlsx]Rates!$B$1*Data!C2");
}

TEST_F(OpenpyxlNames, FrozenPanesAndTheAutofilterWithItsSortState) {
    TXLSPane& pane = Data.GetPane();
    EXPECT_TRUE(pane.IsFrozen());
    // A split of one column and one row freezes column A and row 1; the top-left values 1 and 1,
    // counted from zero, name B2.
    EXPECT_EQ(pane.GetXSplit(), 1);
    EXPECT_EQ(pane.GetYSplit(), 1);
    EXPECT_EQ(pane.GetTopLeftCol(), 1);
    EXPECT_EQ(pane.GetTopLeftRow(), 1);
    EXPECT_FALSE(Summary.GetPane().IsFrozen());
    EXPECT_EQ(AreasText(Data.GetSelectedAreas()), "A1");

    TXLSAutofilter& filter = *Data.GetAutofilter();
    EXPECT_EQ(AreaText(filter.GetArea()), "A1:C4");
    // The sort state belongs to the autofilter; its key B2:B4 is one column of the filtered area
    // A1:C4, without the header row.
    TXc12SortConditions& conditions = filter.GetSortState().GetSortConditions();
    ASSERT_EQ(conditions.Count(), 1);
    EXPECT_TRUE(conditions.GetItem(0)->GetDescending());
    EXPECT_EQ(AreaText(conditions.GetItem(0)->GetArea()), "B2:B4");
}

// Custom views, calculation options, protection and page breaks, from a package written here: LibreOffice writes no
// custom views.
TEST(XLSSheetSettings, WorkbookAndSheetSettingsShowThroughTheWrappers) {
    xlsx_test::TPackage package = xlsx_test::TPackage::WithSheets({{"Sheet1", ""}});
    std::string& workbook = package.Parts["xl/workbook.xml"];
    // workbookPr goes before <sheets>, and calcPr and the custom views go before the closing tag,
    // where the workbook schema orders them.
    workbook.insert(workbook.find("<sheets>"), R"(<workbookPr date1904="1"/>)");
    workbook.insert(workbook.find("</workbook>"),
                    R"(<calcPr calcMode="manual" iterateCount="50"/><customWorkbookViews><customWorkbookView )"
                    R"(name="Wide" guid="{1}" windowWidth="900" activeSheetId="1"/><customWorkbookView )"
                    R"(name="Narrow" guid="{2}" windowWidth="300" activeSheetId="1"/></customWorkbookViews>)");
    package.SetWorksheet(1, R"(<sheetViews><sheetView workbookViewId="0"><selection activeCell="C3" )"
                            R"(sqref="C3:D4 F1"/></sheetView></sheetViews><sheetData/><sheetProtection )"
                            R"(password="CC1A" sheet="1"/><rowBreaks count="2"><brk id="10" man="1"/><brk id="20"/>)"
                            R"(</rowBreaks><colBreaks count="1"><brk id="4" man="1"/></colBreaks>)");
    auto book = NewSpreadsheet();
    rtl::TStringStream stream(package.Zip());
    book->LoadFromStream(stream, true);
    TXLSWorkbookData data = book->GetWorkbookData();
    // date1904="1" in workbookPr is what turns on the 1904 date system.
    EXPECT_TRUE(data.GetDate1904());
    ASSERT_EQ(data.GetCustomViewCount(), 2);
    // Custom views are found by name ignoring case, at their index in file order, so Narrow, the
    // second, is 1.
    EXPECT_EQ(data.FindCustomView(u"NARROW"), 1);
    EXPECT_EQ(data.GetCustomView(1).GetWindow().GetWindowWidth(), 300);
    // A name that no view has gives -1.
    EXPECT_EQ(data.FindCustomView(u"Tall"), -1);
    TXLSOptionsDialog options = book->GetOptions();
    // calcMode="manual" shows as 0 through the options.
    EXPECT_EQ(options.GetCalcMode(), 0);
    EXPECT_EQ(options.GetIterateCount(), 50);

    TXLSWorksheet& sheet = *book->GetSheet(0);
    EXPECT_TRUE(sheet.GetProtection().IsProtected());
    // The password attribute holds hex digits, so "CC1A" reads as the number 0xCC1A.
    EXPECT_EQ(sheet.GetProtection().GetPasswordHash(), 0xCC1A);
    TXLSHorizPagebreaks& rows = sheet.GetPrintSettings().GetHorizPagebreaks();
    ASSERT_EQ(rows.Count(), 2);
    // Item 1 is the second break, id 20; it has no man attribute, so it reads as not manual.
    EXPECT_EQ(rows.GetItem(1).GetPosition(), 20);
    EXPECT_FALSE(rows.GetItem(1).GetManual());
    // Indexes are checked against the count: index 2 of two breaks throws instead of reading past
    // the list.
    EXPECT_THROW(rows.GetItem(2), rtl::EListError);
    EXPECT_EQ(sheet.GetPrintSettings().GetVertPagebreaks().GetItem(0).GetPosition(), 4);
    TXLSSelectedAreas& selection = sheet.GetSelectedAreas();
    EXPECT_EQ(AreasText(selection), "C3:D4 F1");
    // The active cell C3 gives column 2 and row 2, counted from zero.
    EXPECT_EQ(selection.GetActiveCol(), 2);
    EXPECT_EQ(selection.GetActiveRow(), 2);
    // A sheet without a paper size takes the locale's.
    EXPECT_EQ(sheet.GetPrintSettings().GetPaperSize(), book->GetDefaultPaperSize());
}

// The span a break covers, read from the file and set through the facade, is the model's: the other readers of the
// sheet see what the facade set.
TEST(XLSSheetSettings, PageBreakSpanSetThroughTheWrapperIsTheModels) {
    xlsx_test::TPackage package = xlsx_test::TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, R"(<sheetData/><rowBreaks count="1"><brk id="10" min="2" max="16383" man="1"/>)"
                            R"(</rowBreaks><colBreaks count="1"><brk id="4" max="1048575" man="1"/></colBreaks>)");
    auto book = NewSpreadsheet();
    rtl::TStringStream stream(package.Zip());
    book->LoadFromStream(stream, true);
    TXLSWorksheet& sheet = *book->GetSheet(0);
    TXLSPrintSettings& print = sheet.GetPrintSettings();

    // The cases hold references, so each pass of the loop sets the span through the wrapper and
    // reads it back from the model break underneath.
    struct TCase {
        const char* Direction;
        TXLSPagebreak& Wrapper;
        TXc12Break& Model;
        int32_t FileMin;
        int32_t FileMax;
    };
    // The column break has no min attribute in the file, so its expected FileMin is 0.
    const TCase cases[] = {
        {"row break", print.GetHorizPagebreaks().GetItem(0), *DataSheet(sheet).GetRowBreaks().GetItem(0), 2, 16383},
        {"column break", print.GetVertPagebreaks().GetItem(0), *DataSheet(sheet).GetColBreaks().GetItem(0), 0, 1048575},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Direction);
        EXPECT_EQ(test.Wrapper.GetMin(), test.FileMin);
        EXPECT_EQ(test.Wrapper.GetMax(), test.FileMax);
        // 3 and 7 differ from both spans in the file, so finding them in the model shows that the
        // wrapper wrote to it.
        test.Wrapper.SetMin(3);
        test.Wrapper.SetMax(7);
        EXPECT_EQ(test.Model.GetMin(), 3);
        EXPECT_EQ(test.Model.GetMax(), 7);
        EXPECT_EQ(test.Wrapper.GetMin(), 3);
        EXPECT_EQ(test.Wrapper.GetMax(), 7);
        EXPECT_TRUE(test.Model.GetMan()) << "setting the span leaves the rest of the break alone";
    }
    // The ids, 10 and 4 as in the file, are left unchanged by the span setters.
    EXPECT_EQ(DataSheet(sheet).GetRowBreaks().GetItem(0)->GetId(), 10);
    EXPECT_EQ(DataSheet(sheet).GetColBreaks().GetItem(0)->GetId(), 4);
}

} // namespace
} // namespace xls
