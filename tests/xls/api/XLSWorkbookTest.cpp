/*
 * Tests for the workbook layer, which keeps one wrapper for each model worksheet. The model list,
 * reached through GetManager()->Worksheets(), is the source: RebuildSheets, AddSheet and
 * AddSheetWrapper bring the wrappers in line with it, while Clear drops only the wrappers. Other
 * tests cover index checks, the naming of added sheets, lookup by name in any case and script, and
 * the drawing lists that rebuilt wrappers collect.
 */
#include "xls/api/XLSWorkbook.h"

#include "XLSApiTestSupport.h"
#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using api_test::NewSpreadsheet;
using test_support::MessageOf;
using test_support::Utf8;

// Wrapper names in index order, so whole lists can be compared at once.
std::vector<std::string> SheetNames(const TXLSWorkbook& book) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < book.GetSheetCount(); ++i) {
        names.push_back(Utf8(book.GetSheet(i)->GetName()));
    }
    return names;
}

TEST(XLSWorkbook, ANewComponentHasOneEmptySheet) {
    auto book = NewSpreadsheet();
    ASSERT_EQ(book->GetSheetCount(), 1);
    EXPECT_EQ(Utf8(book->GetSheet(0)->GetName()), "Sheet1");
    EXPECT_EQ(book->GetSheet(0)->Index(), 0);
    EXPECT_TRUE(book->GetSheet(0)->IsEmpty());
    EXPECT_EQ(book->GetManager()->Worksheets().Count(), 1);
}

TEST(XLSWorkbook, GetSheetChecksTheIndex) {
    auto book = NewSpreadsheet();
    for (const int32_t index : {-1, 1}) {
        SCOPED_TRACE(index);
        // An index below zero or past the last sheet raises EListError; a new workbook has only
        // index 0.
        EXPECT_THROW(book->GetSheet(index), rtl::EListError);
    }
}

// The number tried first is one past the model's sheet count, and it goes up while the name is
// taken in any case. With Sheet1 and sheet3 it tries Sheet3 and takes Sheet4; with Data and Prices
// it takes Sheet3.
TEST(XLSWorkbook, AddSheetNamesFromTheModelCount) {
    const struct {
        const char* Name;
        std::vector<const char16_t*> Existing;
        const char* Added;
    } cases[] = {
        {"after Sheet1", {u"Sheet1"}, "Sheet2"},
        {"the next name taken, any case", {u"Sheet1", u"sheet3"}, "Sheet4"},
        {"names of another kind", {u"Data", u"Prices"}, "Sheet3"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        auto book = NewSpreadsheet();
        book->ClearSheets(static_cast<int32_t>(test.Existing.size()));
        for (int32_t i = 0; i < book->GetSheetCount(); ++i) {
            // DataSheet reaches the model sheet under the wrapper; the wrapper then reports the
            // new name.
            api_test::DataSheet(*book->GetSheet(i)).SetName(test.Existing[static_cast<size_t>(i)]);
        }
        TXLSWorksheet* added = book->AddSheet();
        EXPECT_EQ(Utf8(added->GetName()), test.Added);
        EXPECT_EQ(added, book->GetSheet(book->GetSheetCount() - 1));
        EXPECT_EQ(book->GetManager()->Worksheets().Count(), book->GetSheetCount());
    }
}

// When all 1,001 names are taken nothing is added: model and wrappers stay in step.
TEST(XLSWorkbook, AddSheetFailsWhenEveryNameIsTaken) {
    auto book = NewSpreadsheet();
    book->ClearSheets(0);
    constexpr int32_t taken = 1001;
    for (int32_t i = 0; i < taken; ++i) {
        book->AddSheet();
    }
    // The next sheet would be number 1002 and try up to Sheet2002.
    for (int32_t i = 0; i < taken; ++i) {
        // The names are in capitals to show that the taken-name check ignores case.
        api_test::DataSheet(*book->GetSheet(i)).SetName(u"SHEET" + rtl::IntToStr(1002 + i));
    }
    // The failure adds nothing to either list.
    EXPECT_EQ(MessageOf([&] { book->AddSheet(); }), "Can not create unique worksheet name");
    EXPECT_EQ(book->GetSheetCount(), taken);
    EXPECT_EQ(book->GetManager()->Worksheets().Count(), taken);
    // Freeing SHEET1002, the first name in the range, lets the next add succeed with that number.
    api_test::DataSheet(*book->GetSheet(0)).SetName(u"Data");
    EXPECT_EQ(Utf8(book->AddSheet()->GetName()), "Sheet1002");
}

TEST(XLSWorkbook, FindSheetIgnoresCaseInAnyScript) {
    // Matching ignores case for Latin letters with umlauts and for accented Greek, and it finds
    // CJK names, which have no case. A bare prefix or an empty name finds nothing.
    const struct {
        const char16_t* Sought;
        int32_t Expected;
    } cases[] = {
        {u"sheet1", 0}, {u"SHEET1", 0}, {u"ÄRGER", 1}, {u"ΣΎΝΟΛΟ", 2}, {u"销售", 3}, {u"sheet", -1}, {u"", -1},
    };
    auto book = NewSpreadsheet();
    book->ClearSheets(4);
    api_test::DataSheet(*book->GetSheet(1)).SetName(u"ärger");
    api_test::DataSheet(*book->GetSheet(2)).SetName(u"σύνολο");
    api_test::DataSheet(*book->GetSheet(3)).SetName(u"销售");
    for (const auto& test : cases) {
        SCOPED_TRACE(Utf8(test.Sought));
        TXLSWorksheet* found = book->FindSheet(test.Sought);
        EXPECT_EQ(found, test.Expected < 0 ? nullptr : book->GetSheet(test.Expected));
    }
}

TEST(XLSWorkbook, RebuildSheetsWrapsEveryModelSheet) {
    auto book = NewSpreadsheet();
    // A sheet added to the model alone gets no wrapper until RebuildSheets runs.
    book->GetManager()->Worksheets().Add(-1)->SetName(u"Added");
    book->RebuildSheets();
    EXPECT_EQ(SheetNames(*book), (std::vector<std::string>{"Sheet1", "Added"}));
    EXPECT_EQ(book->GetSheet(1)->Index(), 1);
    // Clear drops only the wrappers: the model keeps both sheets, and AddSheetWrapper wraps one of
    // them by its model index.
    book->Clear();
    EXPECT_EQ(book->GetSheetCount(), 0);
    EXPECT_EQ(book->GetManager()->Worksheets().Count(), 2);
    EXPECT_EQ(book->AddSheetWrapper(1)->GetName(), u"Added");
    EXPECT_EQ(book->GetSheetCount(), 1);
}

// A sheet whose wrapper nobody has asked for yet is found by its name all the same, as the wrapper at its position.
TEST(XLSWorkbook, FindSheetFindsASheetNotAskedForYet) {
    auto book = NewSpreadsheet();
    book->GetManager()->Worksheets().Add(-1)->SetName(u"Added");
    book->RebuildSheets();
    // An upper-case form of the name finds the second sheet.
    TXLSWorksheet* found = book->FindSheet(u"ADDED");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Index(), 1);
    EXPECT_EQ(found, book->GetSheet(1));
}

// The wrappers RebuildSheets makes have collected their sheets' drawings, and the model's after-read event, which
// comes after them in a read, finds the lists filled.
TEST(XLSWorkbook, RebuiltSheetsListTheirDrawingsBeforeTheAfterReadEvent) {
    auto book = NewSpreadsheet();
    std::vector<int32_t> seen;
    // The event stores the image count that the first wrapper lists at the moment the model
    // finishes reading.
    book->GetManager()->SetOnAfterRead(
        [&](rtl::TObject*) { seen.push_back(book->GetSheet(0)->GetDrawing().GetImages().Count()); });
    book->LoadFromFile(test_support::DataPath("drawing/openpyxl-drawings.xlsx"));
    const int32_t images = book->GetSheet(0)->GetDrawing().GetImages().Count();
    ASSERT_GT(images, 0);
    EXPECT_EQ(seen, std::vector<int32_t>{images});
    // A second rebuild gives the same count, so the drawings are collected once for each wrapper
    // and not added to the old list.
    book->RebuildSheets();
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetImages().Count(), images);
}

} // namespace
} // namespace xls
