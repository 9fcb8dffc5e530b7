/*
 * Tests the sheets of a BIFF workbook. They check how a sheet's options map to and from the bits
 * of its WINDOW2 and WSBOOL records, how sheet names stay unique, how the used area follows
 * DIMENSIONS, and what Assign and Clear copy or empty. Most tests build a TSheets from the model's
 * formula handler, pictures and fonts, then add sheets that start from the template's records.
 * Record bodies are placed with Storage().UpdateDefault before the sheet reads them back.
 * TSelectedAreas is checked on its own at the end.
 */
#include "xls/biff/sheet/BIFF5Sheets.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/formula/BIFF_Names.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <gtest/gtest.h>

namespace xls {
namespace {

using test::Concat;
using test::DWord;
using test::TBytes;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

TBytes Window2(uint16_t options) {
    // The options word followed by 16 zero bytes for the rest of the record.
    return Concat({Word(options), TBytes(16, 0)});
}

TEST(TSheet, OptionsComeFromWindow2AndGoBackLeavingItsOtherBits) {
    test::TBIFFModel model;
    TSheets sheets(model.Biff.FormulaHandler(), model.Biff.Pictures(), model.Manager.StyleSheet().Fonts());
    TSheet& sheet = sheets.Add();
    // 0x06B6 holds gridlines, headings and zeros (0x0016) plus the bits 0x06A0, which Options does
    // not report.
    sheet.Storage().UpdateDefault(BIFFRecordWindow2, Window2(0x06B6));
    EXPECT_EQ(sheet.Options(), (TSheetOptions{soGridlines, soRowColHeadings, soShowZeros}));
    // soProtected has no WINDOW2 bit, so it is not written and does not read back.
    sheet.SetOptions({soShowFormulas, soFrozenPanes, soProtected});
    // The three old option bits give way to formulas 0x0001 and frozen panes 0x0008, while 0x06A0
    // stays.
    EXPECT_EQ(sheet.Storage().Window2Options(), 0x06A0 | 0x0001 | 0x0008);
    EXPECT_EQ(sheet.Options(), (TSheetOptions{soShowFormulas, soFrozenPanes}));
    // A right-to-left sheet in page-break preview with its own gridline colour and no outline symbols stays so.
    sheet.Storage().UpdateDefault(BIFFRecordWindow2, Window2(0x0A46));
    sheet.SetOptions({soGridlines});
    // Only headings 0x0004 is cleared, so 0x0A46 becomes 0x0A42 and gridlines 0x0002 stays set.
    EXPECT_EQ(sheet.Storage().Window2Options(), 0x0A42);
}

TEST(TSheet, WorkspaceOptionsComeFromWsBoolAndLeaveItsOtherBits) {
    test::TBIFFModel model;
    TSheets sheets(model.Biff.FormulaHandler(), model.Biff.Pictures(), model.Manager.StyleSheet().Fonts());
    TSheet& sheet = sheets.Add();
    // The template's WSBOOL: automatic breaks, row and column sums, outline symbols.
    EXPECT_EQ(sheet.WorkspaceOptions(),
              (TWorkspaceOptions{woShowAutoBreaks, woRowSumsBelow, woColSumsRight, woOutlineSymbols}));
    // Fit to page is 0x0100 and apply styles is 0x0020; all of the template's option bits are
    // replaced.
    sheet.SetWorkspaceOptions({woFitToPage, woApplyStyles});
    EXPECT_EQ(sheet.Storage().WsBool(), 0x0100 | 0x0020);
    sheet.Storage().UpdateDefault(BIFFRecordWsBool, Word(0x1000 | 0x0001));
    // 0x0001, automatic breaks, is an option bit and gets cleared. 0x1000 is not an option bit and
    // stays, beside outline symbols 0x0400.
    sheet.SetWorkspaceOptions({woOutlineSymbols});
    EXPECT_EQ(sheet.Storage().WsBool(), 0x1000 | 0x0400);
}

// The name and its rule live in the sheets' base, which the collection's other sheets are checked through.
TEST(TBasicSheet, NamesAreUniqueInAnyCaseUnlessAFileGivesThem) {
    test::TBIFFModel model;
    TSheets sheets(model.Biff.FormulaHandler(), model.Biff.Pictures(), model.Manager.StyleSheet().Fonts());
    TBasicSheet& first = sheets.Add();
    TBasicSheet& second = sheets.Add();
    // New sheets are named SheetN after their position.
    EXPECT_EQ(Utf8(first.Name()), "Sheet1");
    EXPECT_EQ(Utf8(second.Name()), "Sheet2");
    first.SetName(u"销售");
    // The check runs against the collection's other sheets.
    EXPECT_EQ(MessageOf([&] { second.SetName(u"销售"); }), "Sheet name \"销售\" allready exists");
    // Sheet1 became free once the first sheet was renamed, so SHEET1 is accepted.
    EXPECT_EQ(MessageOf([&] { second.SetName(u"SHEET1"); }), "no exception");
    second.SetName(u"sheet1");
    EXPECT_EQ(Utf8(second.Name()), "SHEET1") << "the same name in other case keeps the old spelling";
    // FindByName ignores case.
    EXPECT_EQ(sheets.FindByName(u"Sheet1"), &second);
    EXPECT_EQ(sheets.FindByName(u"none"), nullptr);
    EXPECT_EQ(second.Index(), 1);
    // A file's names are taken as they stand, even one another sheet has.
    second.SetNameFromFile(u"销售");
    EXPECT_EQ(Utf8(second.Name()), "销售");
}

TEST(TSheet, TheUsedAreaComesFromDimensions) {
    test::TBIFFModel model;
    TSheets sheets(model.Biff.FormulaHandler(), model.Biff.Pictures(), model.Manager.StyleSheet().Fonts());
    TSheet& sheet = sheets.Add();
    // First row 2, last row plus one 10, first column 1, last column plus one 4, then a zero word.
    sheet.Storage().UpdateDefault(BIFFRecordDimensions, Concat({DWord(2), DWord(10), Word(1), Word(4), Word(0)}));
    // AfterRead turns the record into the used area: rows 2 to 9 and columns 1 to 3.
    sheet.AfterRead();
    EXPECT_EQ(sheet.FirstRow(), 2);
    EXPECT_EQ(sheet.LastRow(), 9);
    EXPECT_EQ(sheet.FirstCol(), 1);
    EXPECT_EQ(sheet.LastCol(), 3);
    TSheet& empty = sheets.Add();
    // Without DIMENSIONS, the last row and column read 0.
    empty.AfterRead();
    EXPECT_EQ(empty.LastRow(), 0);
    EXPECT_EQ(empty.LastCol(), 0);
}

TEST(TSheet, AssignCopiesTheSettingsAndTheMergedCells) {
    test::TBIFFModel model;
    TSheets sheets(model.Biff.FormulaHandler(), model.Biff.Pictures(), model.Manager.StyleSheet().Fonts());
    TSheet& source = sheets.Add();
    source.SetZoom(120);
    source.SetDefaultColWidth(12);
    source.SetOptions({soGridlines});
    source.SetHidden(hsVeryHidden);
    source.SetSheetProtection({spDeleteRows});
    source.MergedCells().Add(1, 1, 2, 2);
    TSheet& target = sheets.Add();
    target.MergedCells().Add(5, 5, 6, 6);
    // Assign copies the settings and replaces the target's merged cells but keeps the target's own
    // name.
    target.Assign(source);
    EXPECT_EQ(target.Zoom(), 120);
    EXPECT_EQ(target.DefaultColWidth(), 12);
    EXPECT_EQ(target.Options(), TSheetOptions{soGridlines});
    EXPECT_EQ(target.Hidden(), hsVeryHidden);
    EXPECT_EQ(target.SheetProtection(), TSheetProtections{spDeleteRows});
    ASSERT_EQ(target.MergedCells().Count(), 1);
    EXPECT_EQ(target.MergedCells().Get(0).Col2, 2);
    EXPECT_EQ(Utf8(target.Name()), "Sheet2");
    // A source never given merged cells or settings has none and the template's.
    target.Assign(sheets.Add());
    EXPECT_EQ(target.MergedCells().Count(), 0);
    // sheets.Add() makes a further sheet only to read the template's zoom.
    EXPECT_EQ(target.Zoom(), sheets.Add().Zoom());
    EXPECT_EQ(target.Hidden(), hsVisible);
}

// Clear empties a part whether it was made or never asked for: the template's settings, nothing merged, no pane, no
// selected area (where a new list selects A1), no drawing, and the sheet's filter database name deleted.
TEST(TSheet, ClearEmptiesThePartsMadeOrNot) {
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "never asked for");
        test::TBIFFModel model;
        TInternalNames& names = model.Biff.FormulaHandler().InternalNames();
        TInternalName& name = names.Add();
        // A built-in name keeps the one character of its number: 13, the filter database.
        name.SetStoredName({0, 13});
        // Stored sheet index 1 means sheet 0, the sheet cleared below.
        name.SetSheetIndex(1);
        TSheet& sheet = model.Biff.GetSheet(0);
        // In the other pass, none of these parts is touched before Clear.
        if (filled) {
            sheet.SetZoom(150);
            sheet.MergedCells().Add(1, 1, 2, 2);
            sheet.Pane().SetPaneType(ptFrozen);
            sheet.SelectedAreas().Add(3, 3, 4, 4);
            sheet.ConditionalFormats().Add();
            sheet.Validations().Add();
            sheet.Drawing().AddLine();
            sheet.ChartTrees().Add(nullptr);
            sheet.SetIsRead(true);
        }
        sheet.Clear();
        EXPECT_EQ(sheet.Zoom(), model.Biff.Sheets().Add().Zoom());
        EXPECT_EQ(sheet.MergedCells().Count(), 0);
        EXPECT_EQ(sheet.Pane().PaneType(), ptNone);
        EXPECT_EQ(sheet.SelectedAreas().Count(), 0);
        EXPECT_EQ(sheet.ConditionalFormats().Count(), 0);
        EXPECT_EQ(sheet.Validations().Count(), 0);
        EXPECT_EQ(sheet.AutoFilters().Count(), 0);
        EXPECT_EQ(sheet.Drawing().ShapeCount(), 0);
        EXPECT_EQ(sheet.ChartTrees().Count(), 0);
        EXPECT_FALSE(sheet.IsRead());
        // Clear has deleted sheet 0's filter database name.
        EXPECT_EQ(names.FindBuiltin(13, 0), nullptr);
    }
}

TEST(TSelectedAreas, ANewListSelectsA1AndASingleCellReplacesTheAreas) {
    TSelectedAreas areas;
    // A new list already holds one area, A1.
    ASSERT_EQ(areas.Count(), 1);
    EXPECT_EQ(areas.Get(0).Col2, 0);
    areas.Add(3, 3, 5, 5);
    // Column 7, row 9: the earlier areas are dropped and the single cell also becomes the active
    // cell.
    areas.SetSingleCell(7, 9);
    ASSERT_EQ(areas.Count(), 1);
    EXPECT_EQ(areas.Get(0).Col1, 7);
    EXPECT_EQ(areas.Get(0).Row2, 9);
    EXPECT_EQ(areas.ActiveCol(), 7);
    EXPECT_EQ(areas.ActiveRow(), 9);
}

} // namespace
} // namespace xls
