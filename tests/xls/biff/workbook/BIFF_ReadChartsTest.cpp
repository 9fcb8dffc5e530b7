#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/chart/ChartTestSupport.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::AIBody;
using test::BOF8;
using test::BoundSheet8;
using test::CellGlobals;
using test::ChartSubstream;
using test::Concat;
using test::EndRecord;
using test::EOFRecord;
using test::Marked;
using test::MarksIn;
using test::Record;
using test::SeriesRecord;
using test::Substream8;
using test::SubstreamChart;
using test::SubstreamGlobals;
using test::SubstreamWorksheet;
using test::TBIFFModel;
using test::TBytes;
using test::WithChildren;
using test_support::Utf8;

const TBytes GoodChart = ChartSubstream({SeriesRecord({Record(ChartRecordAI, AIBody(1, 2))})});

TEST(TXLSReadBIFF, ChartSheetsAndEmbeddedChartsAreReadIntoTrees) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"Pie", 0, 2), BoundSheet8(u"S"), EOFRecord()}),
        Substream8(SubstreamChart, {Record(ChartRecordChart, TBytes(16))}),
        Substream8(SubstreamWorksheet, {Marked(1), GoodChart, Marked(2), GoodChart, Marked(3)}),
    }));
    EXPECT_TRUE(model.WarningNumbers().empty());
    ASSERT_EQ(model.Biff.SheetCharts().Count(), 1);
    const TSheetChart& pie = model.Biff.SheetCharts().GetItem(0);
    EXPECT_EQ(Utf8(pie.Name()), "Pie");
    EXPECT_EQ(pie.SheetIndex(), 0);
    ASSERT_EQ(pie.Rec().Count(), 3);
    EXPECT_EQ(pie.Rec().Child(0).Id(), ChartRecordBOF);
    EXPECT_EQ(pie.Rec().Child(0).Length(), 16);

    const TSheet& sheet = model.Biff.GetSheet(0);
    EXPECT_EQ(MarksIn(sheet.Storage()), (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_EQ(sheet.ChartTrees().Count(), 2);
    ASSERT_EQ(sheet.Charts().Count(), 2);
    EXPECT_EQ(&sheet.Charts().GetItem(1).Rec(), sheet.ChartTrees().GetItem(1));
    EXPECT_EQ(sheet.Charts().GetItem(0).Series().size(), 1u);
}

TEST(TXLSReadBIFF, AChartThatDoesNotReadIsLeftOutWithAWarningAndTheSheetReadsOn) {
    const struct {
        const char* Name;
        TBytes Chart;
        const char* Message;
    } cases[] = {
        {"END at the top", Substream8(SubstreamChart, {Record(0x1002, TBytes(16)), EndRecord(), Marked(9)}),
         "sheet \"S\": END record at the top level of a chart"},
        {"END inside a nested substream",
         Substream8(SubstreamChart,
                    {Record(0x1002, TBytes(16)), BOF8(SubstreamChart), EndRecord(), Marked(9), EOFRecord(), Marked(9)}),
         "sheet \"S\": END record at the top level of a chart"},
        {"no CHART", Substream8(SubstreamChart, {Marked(9), Substream8(SubstreamChart, {})}),
         "sheet \"S\": Can not find CHART record."},
        {"unknown style",
         ChartSubstream(
             {WithChildren(Record(ChartRecordAxisParent, TBytes(18)),
                           {WithChildren(Record(ChartRecordChartFormat, TBytes(20)), {Record(0x0999, {})})})}),
         "sheet \"S\": Unknown chart style 0999"},
    };
    for (const auto& c : cases) {
        TBIFFModel model;
        model.ReadWorkbook8(Concat({
            Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"S"), EOFRecord()}),
            Substream8(SubstreamWorksheet, {Marked(1), c.Chart, Marked(2), GoodChart, Marked(3)}),
        }));
        ASSERT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningPartNotRead}) << c.Name;
        EXPECT_NE(Utf8(model.Errors.Messages()[0].Text).find(c.Message), std::string::npos) << c.Name;
        const TSheet& sheet = model.Biff.GetSheet(0);
        EXPECT_EQ(MarksIn(sheet.Storage()), (std::vector<uint8_t>{1, 2, 3})) << c.Name;
        // The chart that did not read keeps an empty slot, so the slots stay in step with the chart shapes.
        ASSERT_EQ(sheet.ChartTrees().Count(), 2) << c.Name;
        EXPECT_EQ(sheet.ChartTrees().GetItem(0), nullptr) << c.Name;
        EXPECT_EQ(&sheet.Charts().GetItem(0).Rec(), sheet.ChartTrees().GetItem(1)) << c.Name;
        EXPECT_EQ(sheet.Charts().Count(), 1) << c.Name;
    }
}

} // namespace
} // namespace xls
