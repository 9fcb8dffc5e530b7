// The embedded charts of .xls workbooks in the sheets' drawings: listed as the .xlsx twin of the workbook lists its
// charts, with the kinds and series counts their records give, the names of their shapes and the cells of their
// anchors, each in a graphic frame of the drawing that carries the shape's name and id.

#include "tests/xls/api/XLSApiTestSupport.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/drawing/xpgParseDrawing.h"

#include <gtest/gtest.h>
#include <string>

namespace xls {
namespace {

using namespace api_test;
using test_support::Utf8;

std::string KindsText(const TXLSDrawingChart& chart) {
    std::string text;
    for (const TXLSChartKind& kind : chart.GetKinds()) {
        text += (text.empty() ? "" : ", ") + Utf8(kind.Name) + " " + std::to_string(kind.SeriesCount);
    }
    return text;
}

// The fixture was saved by LibreOffice from the .xlsx: a column chart of two series and a line chart on the first
// sheet, a pie chart on the second. The .xlsx anchors its charts to one cell, to a position and between two cells;
// the .xls always between two cells.
TEST(XLSBIFFCharts, ChartsXlsListsTheChartsOfItsXlsxTwin) {
    auto xls = NewSpreadsheet();
    xls->LoadFromFile(test_support::DataPath("biff/libreoffice-charts.xls"));
    auto xlsx = NewSpreadsheet();
    xlsx->LoadFromFile(test_support::DataPath("drawing/openpyxl-drawings.xlsx"));
    ASSERT_EQ(xls->GetSheetCount(), 2);
    for (int32_t i = 0; i < xls->GetSheetCount(); ++i) {
        const TXLSDrawingCharts& got = xls->GetSheet(i)->GetDrawing().GetCharts();
        const TXLSDrawingCharts& twin = xlsx->GetSheet(i)->GetDrawing().GetCharts();
        ASSERT_EQ(got.Count(), twin.Count()) << i;
        for (int32_t j = 0; j < got.Count(); ++j) {
            const TXLSDrawingChart& chart = got.GetItem(j);
            const TXLSDrawingChart& twinChart = twin.GetItem(j);
            EXPECT_EQ(Utf8(chart.GetName()), Utf8(twinChart.GetName())) << i << ' ' << j;
            EXPECT_EQ(KindsText(chart), KindsText(twinChart)) << i << ' ' << j;
            EXPECT_EQ(chart.GetChart(), nullptr);
            ASSERT_EQ(chart.GetAnchor().GetKind(), TXLSDrawingAnchorKind::TwoCell);
            if (const auto* twinFrom = twinChart.GetAnchor().GetFrom()) {
                EXPECT_EQ(chart.GetAnchor().GetFrom()->GetCol(), twinFrom->GetCol()) << i << ' ' << j;
                EXPECT_EQ(chart.GetAnchor().GetFrom()->GetRow(), twinFrom->GetRow()) << i << ' ' << j;
            }
        }
    }
    const TXLSDrawingChart& line = xls->GetSheet(0)->GetDrawing().GetCharts().GetItem(1);
    EXPECT_EQ(line.GetAnchor().GetFrom()->GetCol(), 1);
    EXPECT_EQ(line.GetAnchor().GetFrom()->GetRow(), 13);
    EXPECT_EQ(line.GetAnchor().GetTo()->GetCol(), 6);
    EXPECT_EQ(line.GetAnchor().GetTo()->GetRow(), 24);
}

TEST(XLSBIFFCharts, EachChartSitsInAGraphicFrameNamedAfterItsShape) {
    auto xls = NewSpreadsheet();
    xls->LoadFromFile(test_support::DataPath("biff/libreoffice-charts.xls"));
    const auto& anchors = xls->GetSheet(1)->GetDrawing().GetDocument()->GetWsDr().GetAnchors().GetTwoCellAnchors();
    const xpgParseDrawing::TCT_GraphicalObjectFrame* frame = nullptr;
    for (int32_t i = 0; i < anchors.Count() && frame == nullptr; ++i) {
        frame = anchors.GetItem(i).GetObjects().GetGraphicFrame();
    }
    ASSERT_NE(frame, nullptr);
    const auto* props = frame->GetNvGraphicFramePr()->GetCNvPr();
    EXPECT_EQ(Utf8(props->GetName()), "Chart 1");
    // The shape ids of a BIFF drawing start above 1024 (MS-ODRAW spid clusters).
    EXPECT_GT(props->GetId(), 1024);
    EXPECT_FALSE(frame->HasChart());
}

} // namespace
} // namespace xls
