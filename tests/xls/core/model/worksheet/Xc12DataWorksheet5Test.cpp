/*
 * Tests the sheet list and a single sheet of the spreadsheet model. It covers how Add places and
 * numbers sheets, how Find and QuotedName treat names, and which parts a new sheet starts with and
 * how they are made on first use. It also covers how a sheet copes with whatever its class factory
 * returns, and how Clear resets the list together with the shared style and string tables. Every
 * test builds its own TSheetsFixture, so no sheet, string or format carries over from one case to
 * the next.
 */
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include "rtl/core/Exceptions.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/core/model/worksheet/Xc12DataWorksheet5TestSupport.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace xls {
namespace {

using test_support::Utf8;
using worksheet_test::TTestFactory;

// A sheet list over its own style sheet and string table.
struct TSheetsFixture {
    // Declared before the sheet list on purpose: members are built in declaration order, and
    // Sheets is handed the addresses of Factory, StyleSheet and SST, so moving it up would give
    // its constructor objects not yet built.
    TTestFactory Factory;
    TXc12DataStyleSheet StyleSheet;
    TXc12DataSST SST{&StyleSheet};
    TXc12DataWorksheets Sheets{&Factory, &StyleSheet, &SST};

    // Adds one sheet per name in the order given, each with id -1, so a sheet's position equals
    // its index in the vector; the Find cases rely on that for their expected positions.
    void AddNamed(const std::vector<std::u16string>& names) {
        for (const auto& name : names) {
            Sheets.Add(-1)->SetName(name);
        }
    }
};

// Add appends the sheet, passes its position to both the sheet and its cell store, and keeps the
// id it is given unless that id is -1.
TEST(Xc12DataWorksheet5, AddNumbersTheSheetAndGivesItsId) {
    // The earlier sheets get ids 100, 101 and so on, which shows how -1 is resolved. With two
    // earlier sheets, -1 gives position 2 and id 3, not one past the largest id, 101. Id 0 is kept
    // as given rather than treated as unset.
    const struct {
        const char* Name;
        int32_t Before;
        int32_t SheetId;
        int32_t ExpectedPosition;
        int32_t ExpectedId;
    } cases[] = {
        {"-1 on an empty list", 0, -1, 0, 1},
        {"an id given", 0, 7, 0, 7},
        {"-1 after two sheets", 2, -1, 2, 3},
        {"id 0 is an id", 1, 0, 1, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // A fresh fixture per case, so sheets added by an earlier case cannot shift this case's
        // position or id.
        TSheetsFixture fixture;
        for (int32_t i = 0; i < test.Before; ++i) {
            fixture.Sheets.Add(100 + i);
        }
        TXc12DataWorksheet* sheet = fixture.Sheets.Add(test.SheetId);
        EXPECT_EQ(sheet->Index(), test.ExpectedPosition);
        EXPECT_EQ(sheet->GetCells().SheetIndex(), test.ExpectedPosition);
        EXPECT_EQ(sheet->GetSheetId(), test.ExpectedId);
        // GetItem at the reported position must hand back the very pointer Add returned.
        EXPECT_EQ(fixture.Sheets.GetItem(test.ExpectedPosition), sheet);
        EXPECT_EQ(fixture.Sheets.Count(), test.Before + 1);
    }
}

// Find returns the position of the first sheet whose name matches the wanted one without regard to
// case, or -1 when none does.
TEST(Xc12DataWorksheet5, FindComparesNamesInUtf16IgnoringCase) {
    // The two-equal-names case shows the search stops at the first match. The Sheet10 case shows
    // that sharing a prefix is not a match, and the empty list gives -1 rather than raising.
    const struct {
        const char* Name;
        std::vector<std::u16string> Sheets;
        std::u16string Wanted;
        int32_t Expected;
    } cases[] = {
        {"upper case finds mixed case", {u"Data", u"Sheet1"}, u"SHEET1", 1},
        {"a missing name", {u"Sheet1"}, u"Sheet2", -1},
        {"an empty list", {}, u"Sheet1", -1},
        {"Chinese name as such", {u"Sheet1", u"销货清单"}, u"销货清单", 1},
        // Both names become "????" in an 8-bit Latin code page; they must stay apart.
        {"another Chinese name is not the same", {u"销货清单"}, u"进货清单", -1},
        {"Cyrillic letters ignore case", {u"Продажи"}, u"ПРОДАЖИ", 0},
        {"Greek letters ignore case", {u"Σύνολο"}, u"σύνολο", 0},
        {"accented Latin ignores case", {u"Résumé"}, u"RÉSUMÉ", 0},
        {"the first of two equal names", {u"a", u"A"}, u"a", 0},
        {"a longer name is another name", {u"Sheet1"}, u"Sheet10", -1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TSheetsFixture fixture;
        fixture.AddNamed(test.Sheets);
        EXPECT_EQ(fixture.Sheets.Find(test.Wanted), test.Expected);
    }
}

// The name as the formula tokenizer reads it back: quoted unless it is ASCII letters and digits starting with a
// letter and not with a constant; a quote inside is written twice.
TEST(Xc12DataWorksheet5, QuotedNameQuotesAllButAsciiLettersAndDigits) {
    // TRUE1 and FALSEHOOD are quoted but True1 is not, so the test for a leading constant is
    // case-sensitive. The underscore in Q1_2024 also forces quotes, and an empty name comes back
    // empty, without a pair of quotes.
    const struct {
        std::u16string Name;
        std::u16string Expected;
    } cases[] = {
        {u"Sheet1", u"Sheet1"},
        {u"Q2024", u"Q2024"},
        {u"2024", u"'2024'"},
        {u"TRUE1", u"'TRUE1'"},
        {u"FALSEHOOD", u"'FALSEHOOD'"},
        {u"True1", u"True1"},
        {u"My Sheet", u"'My Sheet'"},
        {u"销货清单", u"'销货清单'"},
        // U+4E41 has 'A' as its low byte: it is still not an ASCII letter.
        {u"\u4E41", u"'\u4E41'"},
        {u"Q1_2024", u"'Q1_2024'"},
        {u"Bob's", u"'Bob''s'"},
        {u"", u""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Utf8(test.Name));
        TSheetsFixture fixture;
        // The name is set after Add, so it replaces whatever name the sheet started with.
        TXc12DataWorksheet* sheet = fixture.Sheets.Add(-1);
        sheet->SetName(test.Name);
        EXPECT_EQ(Utf8(sheet->QuotedName()), Utf8(test.Expected));
    }
}

// The parts a sheet makes when first asked for read as a new sheet's parts always did.
TEST(Xc12DataWorksheet5, ANewSheetHasOneDefaultViewAndNothingElse) {
    TSheetsFixture fixture;
    TXc12DataWorksheet* sheet = fixture.Sheets.Add(-1);
    // ASSERT rather than EXPECT, because the next line reads item 0 and would fail badly on an
    // empty list.
    ASSERT_EQ(sheet->GetSheetViews().Count(), 1);
    TXc12SheetView* view = sheet->GetSheetViews().GetItem(0);
    EXPECT_EQ(view->GetZoomScale(), 100);
    EXPECT_EQ(view->GetColorId(), 64);
    EXPECT_EQ(view->GetPane().GetActivePane(), x12pTopLeft);
    EXPECT_EQ(view->GetSelections().Count(), 0);
    // Each of these lists is checked in the same loop: a new sheet holds no entry in any of them.
    for (const rtl::TObjectList* list : std::initializer_list<const rtl::TObjectList*>{
             &sheet->GetColumns(), &sheet->GetComments(), &sheet->GetTables(), &sheet->GetMergedCells(),
             &sheet->GetHyperlinks(), &sheet->GetCustomSheetViews(), &sheet->GetProtectedRanges(),
             &sheet->GetScenarios(), &sheet->GetDataValidations(), &sheet->GetConditionalFormatting(),
             &sheet->GetRowBreaks(), &sheet->GetColBreaks(), &sheet->GetCustomProperties(), &sheet->GetCellWatches(),
             &sheet->GetIgnoredErrors(), &sheet->GetSmartTags(), &sheet->GetOleObjects(), &sheet->GetControls(),
             &sheet->GetWebPublishItems()}) {
        EXPECT_EQ(list->Count(), 0);
    }
    EXPECT_EQ(sheet->GetPivotTables().Count(), 0);
    // The dimension starts as a value-initialised area, and so does the autofilter's area below.
    EXPECT_EQ(sheet->GetDimension(), TXLSCellAreaRec{});
    EXPECT_EQ(sheet->GetState(), x12ssVisible);
    EXPECT_FALSE(sheet->GetIsChartsheet());
    EXPECT_EQ(sheet->GetPageSetup().GetPaperSize(), TXc12PageSetup::PaperSizeNotSet);
    EXPECT_EQ(sheet->GetPageSetup().GetScale(), 100);
    EXPECT_EQ(sheet->GetPageMargins().GetLeft(), 0.7);
    EXPECT_EQ(sheet->GetPageMargins().GetTop(), 0.75);
    EXPECT_TRUE(sheet->GetHeaderFooter().GetScaleWithDoc());
    EXPECT_EQ(sheet->GetHeaderFooter().GetOddHeader(), u"");
    EXPECT_EQ(sheet->GetSheetFormatPr().GetBaseColWidth(), 8);
    EXPECT_EQ(sheet->GetSheetPr().GetCodeName(), u"");
    EXPECT_EQ(sheet->GetAutofilter().GetArea(), TXLSCellAreaRec{});
    EXPECT_EQ(sheet->GetSortState().GetSortConditions().Count(), 0);
    TXLSCellHandle handle;
    // The cell store holds no cell, so even the first cell position is not found.
    EXPECT_FALSE(sheet->GetCells().FindCell(0, 0, handle));

    // AddSheetView appends after the default view instead of replacing it.
    TXc12SheetView* added = sheet->AddSheetView();
    EXPECT_EQ(sheet->GetSheetViews().Count(), 2);
    EXPECT_EQ(sheet->GetSheetViews().GetItem(1), added);
}

// A part made when first asked for is the one every later call gives, whichever call made it.
TEST(Xc12DataWorksheet5, APartMadeOnFirstUseKeepsWhatIsSetInIt) {
    TSheetsFixture fixture;
    TXc12DataWorksheet* sheet = fixture.Sheets.Add(-1);
    // Kept as a reference, so the checks below can show that later calls return the same object
    // and not a fresh default.
    TXc12PageSetup& setup = sheet->GetPageSetup();
    setup.SetPaperSize(9);
    EXPECT_EQ(&sheet->GetPageSetup(), &setup);
    EXPECT_EQ(sheet->GetPageSetup().GetPaperSize(), 9);
    // Adding a row break must leave the column breaks empty: the two are separate lists, even
    // though both are made on first use.
    sheet->GetRowBreaks().Add()->SetId(20);
    EXPECT_EQ(sheet->GetColBreaks().Count(), 0);
    ASSERT_EQ(sheet->GetRowBreaks().Count(), 1);
    EXPECT_EQ(sheet->GetRowBreaks().GetItem(0)->GetId(), 20);

    // A view added before the views were asked for comes after the default view.
    TXc12DataWorksheet* other = fixture.Sheets.Add(-1);
    TXc12SheetView* added = other->AddSheetView();
    ASSERT_EQ(other->GetSheetViews().Count(), 2);
    EXPECT_EQ(other->GetSheetViews().GetItem(1), added);
    // Item 0 is still the default view, with its zoom of 100, even though AddSheetView was the
    // first call on this sheet.
    EXPECT_EQ(other->GetSheetViews().GetItem(0)->GetZoomScale(), 100);
}

TEST(Xc12DataWorksheet5, TheFactoryMakesTheFacadeMembersForTheSheetWhenFirstAskedFor) {
    TSheetsFixture fixture;
    TXc12DataWorksheet* sheet = fixture.Sheets.Add(-1);
    const int32_t kinds[] = {xckHyperlinks,      xckMergedCells,        xckAutofilter,
                             xckDataValidations, xckConditionalFormats, xckDrawingDocument};
    // A sheet that holds nothing asks the factory for nothing: most sheets have none of these.
    for (const int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        // OwnerOf gives nullptr when the factory never received a request of that kind, so merely
        // adding a sheet made none of these parts.
        EXPECT_EQ(fixture.Factory.OwnerOf(kind), nullptr);
    }
    EXPECT_FALSE(sheet->HasDrawing());
    // Each getter must hand back the factory's facade subclass, which dynamic_cast confirms;
    // calling the getters is what triggers the requests checked below.
    EXPECT_NE(dynamic_cast<worksheet_test::TFacadeHyperlinks*>(&sheet->GetHyperlinks()), nullptr);
    EXPECT_NE(dynamic_cast<worksheet_test::TFacadeMergedCells*>(&sheet->GetMergedCells()), nullptr);
    EXPECT_NE(dynamic_cast<worksheet_test::TFacadeAutoFilter*>(&sheet->GetAutofilter()), nullptr);
    EXPECT_NE(dynamic_cast<worksheet_test::TFacadeDataValidations*>(&sheet->GetDataValidations()), nullptr);
    EXPECT_NE(dynamic_cast<worksheet_test::TFacadeConditionalFormattings*>(&sheet->GetConditionalFormatting()),
              nullptr);
    EXPECT_NE(dynamic_cast<worksheet_test::TStandInDrawing*>(sheet->GetDrawing()), nullptr);
    // The conditional formats are told which sheet they belong to.
    EXPECT_EQ(sheet->GetConditionalFormatting().GetSheet(), sheet);
    for (const int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        // Every request was made with this sheet as the owner, which OwnerOf reads from the last
        // request of that kind.
        EXPECT_EQ(fixture.Factory.OwnerOf(kind), sheet);
    }
    // The custom sheet views list is given the factory itself rather than an object made by it.
    EXPECT_EQ(sheet->GetCustomSheetViews().GetClassFactory(), &fixture.Factory);
}

TEST(Xc12DataWorksheet5, ASheetCopesWithWhatTheFactoryMakes) {
    enum TOutcome { ocPlainMembers, ocNoDrawing, ocInvalidCast };
    const struct {
        const char* Name;
        std::set<int32_t> Refused;
        std::set<int32_t> WrongClass;
        // Refused makes the factory return nullptr, and WrongClass makes it return a plain
        // TObject. A refused drawing leaves GetDrawing null, and refused facade lists fall back to
        // the plain model classes. Refused conditional formats, or any object of the wrong class,
        // raise EInvalidCast.
        TOutcome Outcome;
        // The member that raises when first asked for, with ocInvalidCast.
        void (*AskFor)(TXc12DataWorksheet&);
    } cases[] = {
        {"no drawing document", {xckDrawingDocument}, {}, ocNoDrawing, nullptr},
        {"no facade lists",
         {xckHyperlinks, xckMergedCells, xckAutofilter, xckDataValidations},
         {},
         ocPlainMembers,
         nullptr},
        {"no conditional formats",
         {xckConditionalFormats},
         {},
         ocInvalidCast,
         [](TXc12DataWorksheet& sheet) { sheet.GetConditionalFormatting(); }},
        {"a wrong hyperlink list",
         {},
         {xckHyperlinks},
         ocInvalidCast,
         [](TXc12DataWorksheet& sheet) { sheet.GetHyperlinks(); }},
        {"a wrong drawing document",
         {},
         {xckDrawingDocument},
         ocInvalidCast,
         [](TXc12DataWorksheet& sheet) { sheet.GetDrawing(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TSheetsFixture fixture;
        fixture.Factory.Refused = test.Refused;
        fixture.Factory.WrongClass = test.WrongClass;
        TXc12DataWorksheet* sheet = fixture.Sheets.Add(-1);
        if (test.Outcome == ocInvalidCast) {
            // Asked again, the factory is asked again: nothing half-made is kept.
            for (int32_t attempt = 0; attempt < 2; ++attempt) {
                EXPECT_THROW(test.AskFor(*sheet), rtl::EInvalidCast);
            }
            // A member that failed does not disturb the rest: the drawing is still absent and the
            // merged cells are still usable and empty.
            EXPECT_FALSE(sheet->HasDrawing());
            EXPECT_EQ(sheet->GetMergedCells().Count(), 0);
            continue;
        }
        // GetDrawing is null only in the case where the drawing document was refused.
        EXPECT_EQ(sheet->GetDrawing() == nullptr, test.Outcome == ocNoDrawing);
        const bool plain = test.Outcome == ocPlainMembers;
        const auto& hyperlinks = sheet->GetHyperlinks();
        const auto& mergedCells = sheet->GetMergedCells();
        const auto& autofilter = sheet->GetAutofilter();
        const auto& validations = sheet->GetDataValidations();
        // typeid compares exact classes, so it equals the plain class only when the factory
        // refused and the sheet made the member itself; a facade subclass compares unequal.
        EXPECT_EQ(typeid(hyperlinks) == typeid(TXc12Hyperlinks), plain);
        EXPECT_EQ(typeid(mergedCells) == typeid(TXc12MergedCells), plain);
        EXPECT_EQ(typeid(autofilter) == typeid(TXc12AutoFilter), plain);
        EXPECT_EQ(typeid(validations) == typeid(TXc12DataValidations), plain);
        // The members work whichever class they are.
        sheet->GetHyperlinks().Add()->SetRect({0, 1, 0, 1});
        EXPECT_EQ(sheet->GetHyperlinks().GetItem(0)->GetRow2(), 1);
        sheet->GetMergedCells().AddRect({0, 1, 0, 1});
        EXPECT_EQ(sheet->GetMergedCells().GetItem(0)->GetCol2(), 1);
        EXPECT_EQ(sheet->GetAutofilter().GetArea(), TXLSCellAreaRec{});
    }
}

TEST(Xc12DataWorksheet5, DimensionIsKeptAsSet) {
    TSheetsFixture fixture;
    TXc12DataWorksheet* sheet = fixture.Sheets.Add(-1);
    // The sheet does not work out its dimension from its cells. The test has the cell store
    // calculate it, then copies it in with SetDimension.
    sheet->GetCells().StoreFloat(3, 9, 0, 1.5);
    sheet->GetCells().CalcDimension();
    sheet->SetDimension(sheet->GetCells().Dimension());
    // A single cell gives an area whose first and last bounds coincide.
    EXPECT_EQ(sheet->GetDimension(), (TXLSCellAreaRec{9, 9, 3, 3}));
    // A larger area than the cells cover is kept as set, not recalculated.
    sheet->SetDimension({0, 119, 0, 12});
    EXPECT_EQ(sheet->GetDimension(), (TXLSCellAreaRec{0, 119, 0, 12}));
}

TEST(Xc12DataWorksheet5, ClearFreesTheSheetsAndEmptiesTheirTables) {
    TSheetsFixture fixture;
    // Counts the formats the style sheet starts with, so Clear can be checked against that count
    // rather than against zero.
    const int32_t defaultXFs = fixture.StyleSheet.XFs().Count();
    TXc12DataWorksheet* sheet = fixture.Sheets.Add(-1);
    // Storing a string cell puts one entry in the shared string table, which the ASSERT below
    // confirms before Clear.
    sheet->GetCells().StoreString(0, 0, u"销货清单", 0);
    fixture.StyleSheet.XFs().Add();
    fixture.Sheets.Add(-1);
    ASSERT_EQ(fixture.SST.Count(), 1);

    // Clear empties the list and also resets the shared strings and the added format, though they
    // belong to the fixture rather than to the sheets.
    fixture.Sheets.Clear();
    EXPECT_EQ(fixture.Sheets.Count(), 0);
    EXPECT_EQ(fixture.SST.Count(), 0);
    EXPECT_EQ(fixture.StyleSheet.XFs().Count(), defaultXFs);
    EXPECT_THROW(fixture.Sheets.GetItem(0), rtl::EListError);

    // A second Clear on an empty list does not raise, and afterwards numbering starts again at
    // position 0 and id 1.
    fixture.Sheets.Clear();
    TXc12DataWorksheet* again = fixture.Sheets.Add(-1);
    EXPECT_EQ(again->Index(), 0);
    EXPECT_EQ(again->GetSheetId(), 1);
}

// GetItem raises EListError for -1 and for Count, the first position past the end.
TEST(Xc12DataWorksheet5, PositionsOutsideTheListRaise) {
    TSheetsFixture fixture;
    fixture.Sheets.Add(-1);
    for (const int32_t index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(fixture.Sheets.GetItem(index), rtl::EListError);
    }
}

} // namespace
} // namespace xls
