// The facade's rows, columns and cells: the format that applies where they stand and the giving of another, with a
// column's record split so that its neighbours keep theirs.

#include "tests/xls/api/XLSApiTestSupport.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace xls {
namespace {

using api_test::DataSheet;
using api_test::NewSpreadsheet;
using api_test::TSpreadsheetPtr;

// Every test gets a fresh book, and the tests expect Old at index 1 and New at index 2, with
// format 0 the default. Old gets a quote prefix so that the two added formats are not alike.
class RowsColumns : public testing::Test {
protected:
    RowsColumns() {
        // Two formats beside format 0; the column records hold uses of theirs as a reader leaves them.
        TXc12XFs& xfs = StyleSheet().XFs();
        Old = xfs.Add();
        New = xfs.Add();
        StyleSheet().ResetXF(*Old);
        StyleSheet().ResetXF(*New);
        Old->SetQuotePrefix(true);
    }

    TXc12DataStyleSheet& StyleSheet() const { return Book->GetManager()->StyleSheet(); }
    // The model's records, which outlive the wrappers that RebuildSheets makes anew.
    TXc12Columns& Records() const { return Book->GetManager()->Worksheets().GetItem(0)->GetColumns(); }

    // One record over columns first to last with format xf, as a file gives it.
    void AddRecord(int32_t first, int32_t last, TXc12XF* xf) const {
        // The record is added straight to the model and takes one use of xf through UseXF, as a
        // file reader leaves it. Width 12 lets a test check that split pieces keep the width.
        TXc12Column* record = Records().Add(xf);
        record->SetFirstCol(first);
        record->SetLastCol(last);
        record->SetWidth(12);
        StyleSheet().XFEditor().UseXF(xf);
    }

    // Lists each record in list order as first-last:index, separated by spaces, for example "3-4:1
    // 5-5:2 6-8:1".
    std::string RecordsText() const {
        std::string text;
        for (int32_t i = 0; i < Records().Count(); ++i) {
            const TXc12Column& record = *Records().GetItem(i);
            text += (i > 0 ? " " : "") + std::to_string(record.GetFirstCol()) + "-" +
                    std::to_string(record.GetLastCol()) + ":" + std::to_string(record.GetStyle()->Index());
        }
        return text;
    }

    // Book is declared before Sheet because Sheet is bound to Book's first sheet at construction.
    // After RebuildSheets a test must fetch the sheet again rather than use Sheet.
    TSpreadsheetPtr Book = NewSpreadsheet();
    TXLSWorksheet& Sheet = *Book->GetSheet(0);
    TXc12XF* Old = nullptr;
    TXc12XF* New = nullptr;
};

TEST_F(RowsColumns, AColumnInsideARecordGetsARecordOfItsOwn) {
    AddRecord(3, 8, Old);
    // Records must exist before RebuildSheets so that the new wrappers find them. The sheet is
    // then fetched anew because rebuilding replaces the wrappers.
    const int32_t oldUses = Old->UseCount();
    Book->RebuildSheets();
    TXLSWorksheet& sheet = *Book->GetSheet(0);
    sheet.GetColumns().GetColumn(5).SetXF(New);
    // Columns 3 to 8 split at 5 into three records. 3-4 and 6-8 keep Old, and 5-5 takes New.
    EXPECT_EQ(RecordsText(), "3-4:1 5-5:2 6-8:1");
    // Each piece of the old record holds a use of the old format, the column one of the new.
    EXPECT_EQ(Old->UseCount(), oldUses + 1);
    EXPECT_EQ(New->UseCount(), 1);
    // The middle piece keeps the width of the record it came from.
    EXPECT_EQ(Records().GetItem(1)->GetWidth(), 12);
    // GetDefaultXF takes the column first, then the row.
    EXPECT_EQ(sheet.GetDefaultXF(5, 0), 2);
    EXPECT_EQ(sheet.GetDefaultXF(4, 0), 1);
}

TEST_F(RowsColumns, TheFirstOrLastColumnOfARecordSplitsItInTwo) {
    AddRecord(3, 8, Old);
    AddRecord(10, 12, Old);
    Book->RebuildSheets();
    TXLSColumns& columns = Book->GetSheet(0)->GetColumns();
    columns.GetColumn(3).SetXF(New);
    columns.GetColumn(12).SetXF(New);
    // At an edge column there are only two pieces. Column 3 splits 3-8 into 3-3 and 4-8, and
    // column 12 splits 10-12 into 10-11 and 12-12.
    EXPECT_EQ(RecordsText(), "3-3:2 4-8:1 10-11:1 12-12:2");
}

TEST_F(RowsColumns, AColumnWithoutARecordGetsOneOfTheDefaultWidth) {
    AddRecord(3, 3, Old);
    Book->RebuildSheets();
    TXLSColumns& columns = Book->GetSheet(0)->GetColumns();
    TXLSColumn& column = columns.GetColumn(7);
    EXPECT_EQ(column.GetRecord(), nullptr);
    EXPECT_EQ(column.GetXFIndex(), 0);
    column.SetXF(New);
    // A second SetXF with the same format adds neither a record nor a use, as the expectations
    // below show.
    column.SetXF(New);
    EXPECT_EQ(RecordsText(), "3-3:1 7-7:2");
    EXPECT_EQ(Records().GetItem(1)->GetWidth(), TXLSColumns::DefaultWidth);
    EXPECT_EQ(New->UseCount(), 1);
    // Format 0 on a column without a record changes nothing.
    columns.GetColumn(9).SetXF(StyleSheet().XFs().GetDefaultXF());
    EXPECT_EQ(Records().Count(), 2);
}

TEST_F(RowsColumns, RecordsGivenOutOfOrderAreFound) {
    AddRecord(20, 25, New);
    AddRecord(0, 4, Old);
    AddRecord(10, 10, Old);
    Book->RebuildSheets();
    TXLSColumns& columns = Book->GetSheet(0)->GetColumns();
    // The records were added as 20-25, 0-4 and 10-10, but after RebuildSheets the list reads in
    // column order.
    EXPECT_EQ(RecordsText(), "0-4:1 10-10:1 20-25:2");
    // Each record's first and last columns take its format. Columns in a gap or past the last
    // record fall back to 0.
    for (const auto& [col, xf] : {std::pair{0, 1}, {4, 1}, {5, 0}, {10, 1}, {11, 0}, {22, 2}, {26, 0}}) {
        EXPECT_EQ(columns.GetColumn(col).GetXFIndex(), xf) << col;
    }
}

TEST_F(RowsColumns, RowsAndCellsTakeAFormatAndKeepTheRest) {
    TXLSCellMMU& cells = DataSheet(Sheet).GetCells();
    // Row 4 gets a record with format 0. Its height of 600 lets the test check that SetXF changes
    // only the format.
    TXLSRowRecord record = cells.SetRowFormat(4, 0);
    record.SetHeight(600);
    cells.StoreFloat(2, 4, 0, 1.5);
    TXLSRow& row = Sheet.GetRows().GetRow(4);
    EXPECT_EQ(row.GetXFIndex(), 0);
    row.SetXF(Old);
    EXPECT_EQ(cells.GetRowRecord(4).XF(), 1);
    EXPECT_EQ(cells.GetRowRecord(4).Height(), 600);
    // There are no column records, so row 4's format is the default at each column of that row.
    EXPECT_EQ(Sheet.GetDefaultXF(0, 4), 1);

    TXLSCell& cell = Sheet.GetCell(2, 4);
    ASSERT_TRUE(cell.Exists());
    cell.SetXF(New);
    EXPECT_EQ(Sheet.GetCell(2, 4).GetXFIndex(), 2);
    // Changing a cell's format leaves its value as it was.
    EXPECT_EQ(Sheet.GetAsFloat(2, 4), 1.5);
    // A format alone makes no cell.
    TXLSCell& empty = Sheet.GetCell(3, 4);
    EXPECT_FALSE(empty.Exists());
    empty.SetXF(New);
    EXPECT_EQ(Sheet.GetCellType(3, 4), 0);
}

// Unlike the cell object, the formatted cell makes a blank cell where a format other than the default goes.
TEST_F(RowsColumns, AFormattedCellKeepsItsFormatWhereNoCellWas) {
    TXLSCellMMU& cells = DataSheet(Sheet).GetCells();
    cells.StoreFloat(2, 4, 0, 1.5);
    // On a cell that exists, the formatted cell changes only the format and keeps the value.
    Sheet.GetFormattedCell(2, 4).SetXF(Old);
    EXPECT_EQ(Sheet.GetCell(2, 4).GetXFIndex(), 1);
    EXPECT_EQ(Sheet.GetAsFloat(2, 4), 1.5);

    TXLSFormattedCell& empty = Sheet.GetFormattedCell(3, 4);
    ASSERT_FALSE(empty.Exists());
    // Where no cell was, a format other than the default makes a blank cell, whose type is 1.
    empty.SetXF(New);
    EXPECT_TRUE(empty.Exists());
    EXPECT_EQ(Sheet.GetCellType(3, 4), 1);
    EXPECT_EQ(Sheet.GetCell(3, 4).GetXFIndex(), 2);

    // The default format on an empty place makes no cell.
    Sheet.GetFormattedCell(5, 5).SetXF(StyleSheet().XFs().GetDefaultXF());
    EXPECT_EQ(Sheet.GetCellType(5, 5), 0);
}

TEST_F(RowsColumns, SetAsStringTakesTheCurrentFormatElseThePositionsDefault) {
    // With no current format set, a new string cell takes the position's default, here row 4's
    // format Old.
    DataSheet(Sheet).GetCells().SetRowFormat(4, Old->Index());
    ASSERT_EQ(Book->GetCurrentFormat(), nullptr);
    Sheet.SetAsString(0, 4, u"row format");
    EXPECT_EQ(Sheet.GetCell(0, 4).GetXFIndex(), Sheet.GetDefaultXF(0, 4));
    EXPECT_EQ(Sheet.GetCell(0, 4).GetXFIndex(), 1);

    // A current format wins over the row's format. It applies in rows that have no format of their
    // own too.
    Book->SetCurrentFormat(New);
    Sheet.SetAsString(1, 4, u"current");
    Sheet.SetAsString(1, 9, u"current, no row format");
    EXPECT_EQ(Sheet.GetCell(1, 4).GetXFIndex(), 2);
    EXPECT_EQ(Sheet.GetCell(1, 9).GetXFIndex(), 2);
    EXPECT_EQ(Sheet.GetAsString(1, 4), u"current");

    // Clearing the current format brings back the position's default.
    Book->SetCurrentFormat(nullptr);
    Sheet.SetAsString(2, 4, u"back to the row's");
    EXPECT_EQ(Sheet.GetCell(2, 4).GetXFIndex(), 1);
}

// An index of another list would give the cells some other format, or one that is not there; nothing changes.
TEST_F(RowsColumns, FormatsComeFromTheWorkbooksCellFormats) {
    // Three kinds of format are wrong here: a free-standing object, a style format from StyleXFs,
    // and one from another book's list. The other book's format has an index that this book also
    // has, so the index alone cannot tell it apart.
    TXc12XF freeStanding;
    TSpreadsheetPtr other = NewSpreadsheet();
    other->GetManager()->StyleSheet().XFs().Add();
    TXc12XF* notOfThisBook = other->GetManager()->StyleSheet().XFs().Add();
    DataSheet(Sheet).GetCells().StoreFloat(2, 4, Old->Index(), 1.5);
    // New is set first so that the end of the test can show a rejected format left it in place.
    Book->SetCurrentFormat(New);
    const std::function<void(TXc12XF*)> setters[] = {
        [&](TXc12XF* format) { Book->SetCurrentFormat(format); },
        [&](TXc12XF* format) { Sheet.GetCell(2, 4).SetXF(format); },
        [&](TXc12XF* format) { Sheet.GetFormattedCell(3, 4).SetXF(format); },
        [&](TXc12XF* format) { Sheet.GetRows().GetRow(4).SetXF(format); },
        [&](TXc12XF* format) { Sheet.GetColumns().GetColumn(2).SetXF(format); },
    };
    for (size_t i = 0; i < std::size(setters); ++i) {
        for (TXc12XF* format : {&freeStanding, StyleSheet().StyleXFs().GetDefaultXF(), notOfThisBook}) {
            // MessageOf runs the setter and returns the message it fails with. Every setter must
            // reject every wrong format.
            EXPECT_EQ(test_support::MessageOf([&] { setters[i](format); }), "Not a cell format of this workbook") << i;
        }
    }
    // After all the rejections nothing has changed: the current format, the cell's format, the
    // empty place, the row and the column records.
    EXPECT_EQ(Book->GetCurrentFormat(), New);
    EXPECT_EQ(Sheet.GetCell(2, 4).GetXFIndex(), Old->Index());
    EXPECT_EQ(Sheet.GetCellType(3, 4), 0);
    EXPECT_EQ(Sheet.GetRows().GetRow(4).GetXFIndex(), 0);
    EXPECT_EQ(Records().Count(), 0);
}

TEST_F(RowsColumns, RebuildingOrClearingTheSheetsDropsTheCurrentFormat) {
    // RebuildSheets and Clear each reset the current format to null.
    Book->SetCurrentFormat(New);
    Book->RebuildSheets();
    EXPECT_EQ(Book->GetCurrentFormat(), nullptr);
    Book->SetCurrentFormat(New);
    Book->Clear();
    EXPECT_EQ(Book->GetCurrentFormat(), nullptr);
}

TEST_F(RowsColumns, TheSheetsRangeReachesItsCells) {
    TXLSRange& range = Sheet.GetRange();
    // The sheet's range starts as the single cell at 0,0.
    EXPECT_TRUE(range.Equals(0, 0, 0, 0));
    // The range returns the very cell object the sheet gives for 0,0, not another one.
    EXPECT_EQ(&range.GetCell(), &Sheet.GetCell(0, 0));
    EXPECT_EQ(&range.GetManager(), Book->GetManager());
    EXPECT_EQ(Sheet.GetAreas().Count(), 0);
}

} // namespace
} // namespace xls
