// The chart sheets of .xls workbooks on the facade: sheets of the workbook in their places, marked as chart sheets,
// each listing its chart as an .xlsx chartsheet does; the worksheets after them keep their cells, their formulas'
// sheet names and their own BIFF sheets.

#include "tests/xls/api/XLSApiTestSupport.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace xls {
namespace {

using namespace api_test;
using test_support::Utf8;

// Written by Gnumeric and by openpyxl from one workbook: Data, the chart sheet Sales Chart (columns of two series),
// Notes, the hidden chart sheet Trend (a line of one series).
constexpr char XlsFixture[] = "biff/gnumeric-chartsheets.xls";
constexpr char XlsxFixture[] = "biff/openpyxl-chartsheets.xlsx";

TSpreadsheetPtr ReadFixture(const char* name) {
    auto book = NewSpreadsheet();
    book->LoadFromFile(test_support::DataPath(name));
    return book;
}

std::string ChartText(const TXLSDrawingChart& chart) {
    std::string text = Utf8(chart.GetName());
    for (const TXLSChartKind& kind : chart.GetKinds()) {
        text += " " + Utf8(kind.Name) + " " + std::to_string(kind.SeriesCount);
    }
    return text;
}

TEST(XLSBIFFChartSheets, TheXlsListsTheSheetsAndChartsOfItsXlsxTwin) {
    auto xls = ReadFixture(XlsFixture);
    auto xlsx = ReadFixture(XlsxFixture);
    ASSERT_EQ(xls->GetSheetCount(), 4);
    ASSERT_EQ(xlsx->GetSheetCount(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        TXLSWorksheet& sheet = *xls->GetSheet(i);
        TXLSWorksheet& twin = *xlsx->GetSheet(i);
        SCOPED_TRACE(Utf8(twin.GetName()));
        EXPECT_EQ(Utf8(sheet.GetName()), Utf8(twin.GetName()));
        EXPECT_EQ(sheet.IsChartSheet(), twin.IsChartSheet());
        EXPECT_EQ(DataSheet(sheet).GetState(), DataSheet(twin).GetState());
        const TXLSDrawingCharts& charts = sheet.GetDrawing().GetCharts();
        const TXLSDrawingCharts& twinCharts = twin.GetDrawing().GetCharts();
        ASSERT_EQ(charts.Count(), twinCharts.Count());
        for (int32_t j = 0; j < charts.Count(); ++j) {
            const TXLSDrawingAnchor& anchor = charts.GetItem(j).GetAnchor();
            EXPECT_EQ(ChartText(charts.GetItem(j)), ChartText(twinCharts.GetItem(j)));
            EXPECT_EQ(anchor.GetKind(), twinCharts.GetItem(j).GetAnchor().GetKind());
            ASSERT_NE(anchor.GetPos(), nullptr);
            EXPECT_EQ(anchor.GetPos()->GetX(), 0);
            EXPECT_EQ(anchor.GetPos()->GetY(), 0);
        }
    }
    EXPECT_TRUE(xls->GetSheet(1)->IsChartSheet());
    EXPECT_EQ(ChartText(xls->GetSheet(1)->GetDrawing().GetCharts().GetItem(0)), "Chart 1 barChart 2");
    EXPECT_EQ(ChartText(xls->GetSheet(3)->GetDrawing().GetCharts().GetItem(0)), "Chart 1 lineChart 1");
    EXPECT_EQ(DataSheet(*xls->GetSheet(3)).GetState(), 1);
    // The extent is that of the chart area the CHART record gives (546 by 391 points); openpyxl writes none.
    const TXLSDrawingAnchor& area = xls->GetSheet(1)->GetDrawing().GetCharts().GetItem(0).GetAnchor();
    EXPECT_EQ(area.GetKind(), TXLSDrawingAnchorKind::Absolute);
    EXPECT_NEAR(area.GetExt()->GetCx(), 546 * 12700, 12700);
    EXPECT_NEAR(area.GetExt()->GetCy(), 391 * 12700, 12700);
}

// The sheet numbers of the formulas count the chart sheets, and Gnumeric leaves out a chart sheet's own EOF: the
// worksheet after it keeps its cells all the same.
TEST(XLSBIFFChartSheets, TheWorksheetsAfterAChartSheetKeepTheirCellsAndFormulas) {
    auto xls = ReadFixture(XlsFixture);
    auto xlsx = ReadFixture(XlsxFixture);
    const struct {
        int32_t Sheet;
        int32_t Col;
        const char* Formula;
    } formulas[] = {{0, 4, "Notes!B1"}, {2, 1, "SUM(Data!B2:C4)"}};
    for (const auto& [sheet, col, formula] : formulas) {
        EXPECT_EQ(Utf8(xls->GetSheet(sheet)->GetFormulaText(col, 0)), formula);
        EXPECT_EQ(Utf8(xlsx->GetSheet(sheet)->GetFormulaText(col, 0)), formula);
    }
    TXLSWorksheet& notes = *xls->GetSheet(2);
    EXPECT_EQ(Utf8(notes.GetAsString(0, 0)), "total");
    EXPECT_EQ(notes.GetAsFloat(1, 0), 21);
    EXPECT_EQ(notes.GetDrawing().GetCharts().Count(), 0);
    EXPECT_TRUE(xls->GetSheet(1)->IsEmpty());
}

TEST(XLSBIFFChartSheets, ReadCellEventsNameTheSheetsAsTheWorkbookCountsThem) {
    std::map<std::string, int32_t> sheetOf;
    auto book = NewSpreadsheet();
    book->SetDirectRead(true);
    book->SetOnReadCell([&](TXLSEventCell* cell) {
        if (cell->GetCellType() == xectString) {
            sheetOf[Utf8(cell->GetString())] = cell->GetSheetIndex();
        }
    });
    book->LoadFromFile(test_support::DataPath(XlsFixture));
    EXPECT_EQ(sheetOf.at("Item"), 0);
    EXPECT_EQ(sheetOf.at("total"), 2);
}

// A chart sheet has no BIFF sheet: the picture hook places nothing there, and a worksheet after it places its
// pictures on its own BIFF sheet.
TEST(XLSBIFFChartSheets, ThePictureHookPlacesNothingOnAChartSheet) {
    auto book = ReadFixture(XlsFixture);
    auto pictures = NewSpreadsheet();
    pictures->LoadFromFile(test_support::DataPath("biff/libreoffice-pictures.xls"));
    const TXLSDrawingImage& jpeg = pictures->GetSheet(0)->GetDrawing().GetImages().GetItem(1);
    EXPECT_EQ(book->GetSheet(1)->GetDrawing().GetBIFFObjects(), nullptr);
    EXPECT_FALSE(book->AddPicture(jpeg, 1, 0, 0));
    ASSERT_TRUE(book->AddPicture(jpeg, 2, 0, 0));
    EXPECT_EQ(book->GetSheet(0)->GetDrawing().GetBIFFObjects()->PictureCount(), 0);
    EXPECT_EQ(book->GetSheet(2)->GetDrawing().GetBIFFObjects()->PictureCount(), 1);
    // A sheet added after the read has a BIFF sheet of its own too.
    TXLSWorksheet* added = book->AddSheet();
    ASSERT_NE(added->GetDrawing().GetBIFFObjects(), nullptr);
    EXPECT_TRUE(book->AddPicture(pictures->GetSheet(0)->GetDrawing().GetImages().GetItem(0), 4, 0, 0));
    EXPECT_EQ(added->GetDrawing().GetBIFFObjects()->PictureCount(), 1);
}

} // namespace
} // namespace xls
