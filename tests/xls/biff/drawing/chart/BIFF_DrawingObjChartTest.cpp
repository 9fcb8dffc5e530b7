#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"

#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/chart/ChartTestSupport.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherShapes.h"
#include "xls/biff/drawing/BIFF_OutsideObj.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/core/base/XLSErrorManager.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::AIBody;
using test::ChartSubstream;
using test::Concat;
using test::DWord;
using test::Record;
using test::SeriesRecord;
using test::TBIFFModel;
using test::TBytes;
using test::TChartFixture;
using test::WithChildren;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// An OfficeArt record header (MS-ODRAW 2.2.1).
TBytes OfficeArtHeader(uint16_t versionAndInstance, uint16_t type, uint32_t length) {
    return Concat({Word(versionAndInstance), Word(type), DWord(length)});
}
// The complex data of a gradient's colours (fillShadeColors, MS-ODRAW 2.3.7.31): an array of one 8-byte element.
const TBytes ShadeColors = Concat({Word(1), Word(1), Word(8), DWord(0x00FF0000), DWord(0)});
// An OfficeArtFOPT of the fill colour and the gradient's colours.
const TBytes FillOPT =
    Concat({OfficeArtHeader(0x0023, 0xF00B, 12 + static_cast<uint32_t>(ShadeColors.size())), Word(0x0181),
            DWord(0x00FF0000), Word(0x8197), DWord(static_cast<uint32_t>(ShadeColors.size())), ShadeColors});
// A GELFRAME holding that OfficeArtFOPT and an OfficeArtTertiaryFOPT of one property.
const TBytes GelFrameData = Concat({FillOPT, OfficeArtHeader(0x0013, 0xF122, 6), Word(0x0200), DWord(7)});

TBytes ChartFormat(uint16_t kind, std::initializer_list<TBytes> more = {}) {
    return WithChildren(Record(ChartRecordChartFormat, TBytes(20)), {Record(kind, TBytes(6)), Concat(more)});
}
TBytes Axis(uint16_t type, uint16_t range) {
    return WithChildren(Record(ChartRecordAxis, Concat({Word(type), TBytes(16)})),
                        {Record(range, TBytes(8)), Record(ChartRecordTick, TBytes(30))});
}
TBytes Frame(std::initializer_list<TBytes> formats) {
    return WithChildren(Record(ChartRecordFrame, TBytes(4)), formats);
}
TBytes DataFormat(uint16_t xi, uint16_t iss, std::initializer_list<TBytes> formats) {
    return WithChildren(Record(ChartRecordDataFormat, Concat({Word(xi), Word(0), Word(iss), Word(0)})), formats);
}

// A model over a tree, bound to a chart shape added to the first sheet's drawing.
struct TChartModelFixture : TChartFixture {
    std::unique_ptr<TChartRecord> Root;
    std::unique_ptr<TDrwChart> Chart;

    explicit TChartModelFixture(std::initializer_list<TBytes> children) {
        Root = ReadTree(Concat({ChartSubstream(children)}));
        Chart = ModelOver(*Root);
    }
    std::unique_ptr<TDrwChart> ModelOver(TChartRecord& root) {
        return std::make_unique<TDrwChart>(u"Chart 1", Biff.GetSheet(0).Drawing().AddChart(), root,
                                           Biff.FormulaHandler(), Fonts());
    }
};

TEST(TDrwChart, TheModelTakesItsTextsLabelsFramesAxesAndStyle) {
    TChartModelFixture fixture({
        Record(ChartRecordShtProps, {0x0B, 0x00}),
        Record(ChartRecordDefaultText, Word(2)),
        WithChildren(Record(ChartRecordText, TBytes(32)), {Record(ChartRecordFontX, Word(1))}),
        Record(ChartRecordDefaultText, Word(3)),
        Record(ChartRecordText, TBytes(32)),
        Record(ChartRecordFontX, Word(0)),
        Record(0x1021, TBytes(2)),
        SeriesRecord({Record(ChartRecordAI, AIBody(1, 1))}),
        Frame({Record(ChartRecordLineFormat, TBytes(12)), Record(ChartRecordAreaFormat, TBytes(16)),
               Record(ChartRecordGelFrame, GelFrameData)}),
        WithChildren(Record(ChartRecordText, TBytes(32)),
                     {Record(ChartRecordPos, TBytes(20)), Record(ChartRecordAI, AIBody(0, 1)),
                      Record(ChartRecordSeriesText, TBytes(3)), Record(ChartRecordObjectLink, TBytes(6))}),
        WithChildren(
            Record(ChartRecordAxisParent, TBytes(18)),
            {Axis(0, ChartRecordCatSerRange), Axis(1, ChartRecordValueRange), Axis(2, ChartRecordCatSerRange),
             Frame({Record(ChartRecordAreaFormat, TBytes(16))}),
             ChartFormat(ChartRecordBar, {WithChildren(Record(ChartRecordLegend, TBytes(20)),
                                                       {Frame({Record(ChartRecordLineFormat, TBytes(12))})}),
                                          Record(ChartRecordChart3D, TBytes(14)),
                                          DataFormat(0xFFFF, 0xF001, {Record(ChartRecordLineFormat, TBytes(12))})})}),
    });
    const TDrwChart& chart = *fixture.Chart;
    EXPECT_EQ(chart.ChartRecord().Id(), ChartRecordChart);
    ASSERT_NE(chart.DefaultTextA(), nullptr);
    EXPECT_EQ(chart.DefaultTextA()->Font(), fixture.Fonts().GetItem(2));
    ASSERT_NE(chart.DefaultTextB(), nullptr);
    EXPECT_EQ(chart.DefaultTextB()->Font(), nullptr);
    ASSERT_EQ(chart.Labels().size(), 1u) << "the default texts' TEXT records are no labels";
    const TChartLabel& label = *chart.Labels()[0];
    EXPECT_NE(label.Pos(), nullptr);
    EXPECT_NE(label.AI(), nullptr);
    EXPECT_NE(label.SeriesText(), nullptr);
    EXPECT_NE(label.ObjectLink(), nullptr);
    EXPECT_EQ(chart.Series().size(), 1u);

    ASSERT_NE(chart.Frame(), nullptr);
    EXPECT_NE(chart.Frame()->LineFormat(), nullptr);
    EXPECT_NE(chart.Frame()->AreaFormat(), nullptr);
    const TGelFrame* gel = chart.Frame()->GelFrame();
    ASSERT_NE(gel, nullptr);
    ASSERT_EQ(gel->OPT().Count(), 2);
    EXPECT_EQ(gel->OPT().GetValue(0x0181), 0x00FF0000);
    EXPECT_EQ(gel->OPT().Entry(1).Complex, ShadeColors) << "the gradient's colours come with their data";
    EXPECT_EQ(gel->OfficeArtRecordCount(), 2) << "the tertiary table stays in the data";
    EXPECT_EQ(chart.Frame()->Record().Find(ChartRecordGelFrame)->Data(), GelFrameData) << "written back as read";

    const TChartPlotArea* plot = chart.PlotArea();
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(plot->CategoryAxis(), nullptr);
    EXPECT_NE(plot->CategoryAxis()->Scaling(), nullptr);
    EXPECT_NE(plot->CategoryAxis()->Tick(), nullptr);
    ASSERT_NE(plot->ValueAxis(), nullptr);
    EXPECT_NE(plot->ValueAxis()->Scaling(), nullptr);
    ASSERT_NE(plot->SerieAxis(), nullptr);
    EXPECT_EQ(&plot->SerieAxis()->Scaling()->Record(), plot->SerieAxis()->Record().Find(ChartRecordCatSerRange));
    ASSERT_NE(plot->Frame(), nullptr);
    EXPECT_NE(plot->Frame()->AreaFormat(), nullptr);
    const TChartStyle* style = plot->Style();
    ASSERT_NE(dynamic_cast<const TChartStyleBarColumn*>(style), nullptr);
    ASSERT_NE(style->Legend(), nullptr);
    ASSERT_NE(style->Legend()->Frame(), nullptr);
    EXPECT_NE(style->Legend()->Frame()->LineFormat(), nullptr);
    EXPECT_NE(style->Chart3D(), nullptr);
    ASSERT_NE(style->DefDataPoint(), nullptr);
    EXPECT_NE(style->DefDataPoint()->LineFormat(), nullptr);
}

TEST(TDrwChart, ACombinationChartKeepsTheStyleOfItsLastChartFormat) {
    TChartModelFixture fixture({WithChildren(Record(ChartRecordAxisParent, TBytes(18)),
                                             {ChartFormat(ChartRecordBar), ChartFormat(ChartRecordLine)})});
    EXPECT_NE(dynamic_cast<const TChartStyleLine*>(fixture.Chart->PlotArea()->Style()), nullptr);
}

// A chart group of kind whose kind record holds word at offset (6 bytes), with more children after it.
TBytes ChartGroup(uint16_t kind, int32_t offset = 0, uint16_t word = 0, std::initializer_list<TBytes> more = {}) {
    TBytes kindBody(6);
    kindBody[static_cast<size_t>(offset)] = static_cast<uint8_t>(word);
    kindBody[static_cast<size_t>(offset) + 1] = static_cast<uint8_t>(word >> 8);
    return WithChildren(Record(ChartRecordChartFormat, TBytes(20)), {Record(kind, kindBody), Concat(more)});
}
TBytes AxisGroup(std::initializer_list<TBytes> groups) {
    return WithChildren(Record(ChartRecordAxisParent, TBytes(18)), groups);
}
// A series drawn in chart group index (SERTOCRT).
TBytes SeriesIn(uint16_t group) {
    return SeriesRecord({Record(ChartRecordSerToCrt, Word(group))});
}

std::string KindsText(const TDrwChart& chart) {
    std::string text;
    for (const TXLSChartKind& kind : chart.Kinds()) {
        text += (text.empty() ? "" : ", ") + Utf8(kind.Name) + " " + std::to_string(kind.SeriesCount);
    }
    return text;
}

TEST(TDrwChart, KindsNameEachChartGroupAsAChartPartDoes) {
    const TBytes chart3D = Record(ChartRecordChart3D, TBytes(14));
    const struct {
        const char* Name;
        TBytes Group;
        std::string Kind;
    } cases[] = {
        {"bar", ChartGroup(ChartRecordBar), "barChart 1"},
        {"3-D bar", ChartGroup(ChartRecordBar, 0, 0, {chart3D}), "bar3DChart 1"},
        {"line", ChartGroup(ChartRecordLine), "lineChart 1"},
        {"3-D line", ChartGroup(ChartRecordLine, 0, 0, {chart3D}), "line3DChart 1"},
        {"pie", ChartGroup(ChartRecordPie), "pieChart 1"},
        {"3-D pie", ChartGroup(ChartRecordPie, 0, 0, {chart3D}), "pie3DChart 1"},
        {"pie with a hole", ChartGroup(ChartRecordPie, 2, 50), "doughnutChart 1"},
        {"area", ChartGroup(ChartRecordArea), "areaChart 1"},
        {"3-D area", ChartGroup(ChartRecordArea, 0, 0, {chart3D}), "area3DChart 1"},
        {"scatter", ChartGroup(ChartRecordScatter, 4, 0x0002), "scatterChart 1"},
        {"bubbles", ChartGroup(ChartRecordScatter, 4, 0x0001), "bubbleChart 1"},
        {"radar", ChartGroup(ChartRecordRadar), "radarChart 1"},
        {"filled radar", ChartGroup(ChartRecordRadarArea), "radarChart 1"},
        {"surface", ChartGroup(ChartRecordSurf), "surfaceChart 1"},
        {"3-D surface", ChartGroup(ChartRecordSurf, 0, 0, {chart3D}), "surface3DChart 1"},
        {"pie of pie", ChartGroup(ChartRecordBopPop), "ofPieChart 1"},
    };
    for (const auto& entry : cases) {
        TChartModelFixture fixture({SeriesIn(0), AxisGroup({entry.Group})});
        EXPECT_EQ(KindsText(*fixture.Chart), entry.Kind) << entry.Name;
    }
}

// A combination chart draws its series in groups of both axis groups, which count over the whole chart; a
// trendline's series (no SERTOCRT) and a series naming no group are in none.
TEST(TDrwChart, KindsCountTheSeriesEachGroupDraws) {
    TChartModelFixture fixture({SeriesIn(0), SeriesIn(2), SeriesIn(0), SeriesRecord({}), SeriesIn(7),
                                AxisGroup({ChartGroup(ChartRecordBar), ChartGroup(ChartRecordLine)}),
                                AxisGroup({ChartGroup(ChartRecordBar)})});
    EXPECT_EQ(KindsText(*fixture.Chart), "barChart 2, lineChart 0, barChart 1");

    TChartModelFixture empty({});
    EXPECT_EQ(KindsText(*empty.Chart), "");
}

// FONTX sets the font of the records after it inside a TEXT (MS-XLS 2.1.7.20.1, ATTACHEDLABEL); one met directly
// below CHART is a record like any other, and the record after it still counts.
TEST(TDrwChart, AFontXBelowTheChartLeavesTheRecordAfterItToTheModel) {
    TChartModelFixture fixture(
        {Record(ChartRecordFontX, Word(1)), SeriesRecord({}), Record(ChartRecordFontX, Word(2)),
         WithChildren(Record(ChartRecordText, TBytes(32)), {Record(ChartRecordPos, TBytes(20))})});
    EXPECT_EQ(fixture.Chart->Series().size(), 1u);
    EXPECT_EQ(fixture.Chart->Labels().size(), 1u);
}

TEST(TDrwChart, SheetOptionsAreTwoFlagsOfShtPropsWhoseOtherBitsStay) {
    TChartModelFixture fixture({Record(ChartRecordShtProps, {0x0B, 0x10})});
    EXPECT_EQ(fixture.Chart->SheetOptions(), TChartSheetOptions{csoOnlyVisibleCells});
    fixture.Chart->SetSheetOptions({csoDoNotSize});
    EXPECT_EQ(fixture.Root->Find(ChartRecordChart)->Child(0).Word(0), 0x100D);
    EXPECT_EQ(fixture.Chart->SheetOptions(), TChartSheetOptions{csoDoNotSize});

    TChartModelFixture without({});
    EXPECT_EQ(MessageOf([&] { without.Chart->SheetOptions(); }), Utf8(ChartMessages::NoData));
    EXPECT_EQ(MessageOf([&] { without.Chart->SetSheetOptions({}); }), Utf8(ChartMessages::NoData));
}

TEST(TGelFrame, EveryOPTOfTheDataJoinsTheFillProperties) {
    const TBytes data = Concat({FillOPT, OfficeArtHeader(0x0013, 0xF122, 6), Word(0x0200), DWord(7),
                                OfficeArtHeader(0x0013, 0xF00B, 6), Word(0x01BF), DWord(0x00100010)});
    TChartModelFixture fixture({Frame({Record(ChartRecordGelFrame, data)})});
    const TGelFrame& gel = *fixture.Chart->Frame()->GelFrame();
    EXPECT_EQ(gel.OfficeArtRecordCount(), 3);
    EXPECT_EQ(gel.OPT().Count(), 3) << "the tertiary table's property is no fill property";
    EXPECT_EQ(gel.OPT().DeclaredCount(), 3);
    EXPECT_EQ(gel.OPT().GetValue(0x0181), 0x00FF0000);
    EXPECT_EQ(gel.OPT().GetValue(0x01BF), 0x00100010);
    EXPECT_EQ(gel.OPT().GetValue(0x0200), -1);
}

TEST(TDrwChart, RecordsTheModelCannotTakeRaise) {
    const struct {
        const char* Name;
        TBytes Records;
        std::string Message;
    } cases[] = {
        {"DEFAULTTEXT without TEXT", Record(ChartRecordDefaultText, Word(2)), Utf8(ChartMessages::TextMissing)},
        {"empty data point", SeriesRecord({WithChildren(Record(ChartRecordDataFormat, TBytes(8)), {})}),
         Utf8(ChartMessages::DataFormatEmpty)},
        {"style without kind",
         WithChildren(Record(ChartRecordAxisParent, TBytes(18)), {Record(ChartRecordChartFormat, TBytes(20))}),
         Utf8(ChartMessages::StyleMissing)},
        {"axis type 5", WithChildren(Record(ChartRecordAxisParent, TBytes(18)), {Axis(5, ChartRecordCatSerRange)}),
         "Unknown axis type 5"},
        {"GELFRAME without OPT", Frame({Record(ChartRecordGelFrame, OfficeArtHeader(0x13, 0xF122, 0))}),
         Utf8(ChartMessages::GelFrameNotOPT)},
        {"GELFRAME cut short", Frame({Record(ChartRecordGelFrame, OfficeArtHeader(0x13, 0xF00B, 60))}),
         "Gelframe record of 8 bytes holds an OfficeArt record that runs past it"},
        {"GELFRAME whose OPT entries overrun it",
         Frame({Record(ChartRecordGelFrame, Concat({OfficeArtHeader(0x13, 0xF00B, 6), Word(0x8197), DWord(4)}))}),
         "Error when reading OPT items, Length <> 0"},
        {"short AXIS", WithChildren(Record(ChartRecordAxisParent, TBytes(18)), {Record(ChartRecordAxis, {1})}),
         "Chart record 101D of 1 bytes has no 2-byte field at offset 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf([&] { TChartModelFixture fixture({c.Records}); }), c.Message) << c.Name;
    }
    TChartModelFixture fixture({});
    auto root = NewChartRoot();
    root->Append(ChartRecordBOF, TBytes(16));
    EXPECT_EQ(MessageOf([&] { fixture.ModelOver(*root); }), Utf8(ChartMessages::ChartMissing));
}

// Every record of two trees alike: ids, data and fonts.
void ExpectSameTree(const TChartRecord& expected, const TChartRecord& actual, const std::string& where) {
    ASSERT_EQ(expected.Count(), actual.Count()) << where;
    for (int32_t i = 0; i < expected.Count(); ++i) {
        const TChartRecord& a = expected.Child(i);
        const TChartRecord& b = actual.Child(i);
        const std::string at = where + "/" + std::to_string(i);
        EXPECT_EQ(a.Id(), b.Id()) << at;
        EXPECT_EQ(a.Data(), b.Data()) << at;
        EXPECT_EQ(a.Font(), b.Font()) << at;
        ExpectSameTree(a, b, at);
    }
}

// Reads a workbook and checks that every chart tree it gives writes records that read back into the same tree.
struct TChartFile : TChartFixture {
    explicit TChartFile(const rtl::UnicodeString& path) : TChartFixture(0) {
        Biff.SetFilename(path);
        Biff.LoadFromFile();
    }
    int32_t EmbeddedCharts() const {
        int32_t count = 0;
        for (int32_t i = 0; i < Biff.Sheets().Count(); ++i) {
            count += Biff.GetSheet(i).Charts().Count();
        }
        return count;
    }
    void ExpectTreesWriteThemselves(const std::string& name) {
        std::vector<const TChartRecord*> trees;
        for (int32_t i = 0; i < Biff.SheetCharts().Count(); ++i) {
            trees.push_back(&Biff.SheetCharts().GetItem(i).Rec());
        }
        for (int32_t i = 0; i < Biff.Sheets().Count(); ++i) {
            for (int32_t j = 0; j < Biff.GetSheet(i).ChartTrees().Count(); ++j) {
                trees.push_back(Biff.GetSheet(i).ChartTrees().GetItem(j));
            }
        }
        for (const TChartRecord* tree : trees) {
            ASSERT_NE(tree, nullptr) << name;
            // Read from its BOF on, the EOF closes that BOF and ends up as the last record all the same.
            const TBytes written = Written(*tree);
            const auto again = ReadTree(written);
            ExpectSameTree(*tree, *again, name);
        }
    }
};

TEST(TDrwChart, ChartsOfALibreOfficeWorkbook) {
    TChartFile file(test_support::DataPath("biff/libreoffice-charts.xls"));
    EXPECT_TRUE(file.WarningNumbers().empty());
    ASSERT_GE(file.Biff.Sheets().Count(), 2);
    const TDrwCharts& first = file.Biff.GetSheet(0).Charts();
    const TDrwCharts& second = file.Biff.GetSheet(1).Charts();
    ASSERT_EQ(first.Count(), 2);
    ASSERT_EQ(second.Count(), 1);
    const TDrwChart& column = first.GetItem(0);
    EXPECT_NE(dynamic_cast<const TChartStyleBarColumn*>(column.PlotArea()->Style()), nullptr);
    ASSERT_EQ(column.Series().size(), 2u);
    EXPECT_EQ(Utf8(column.Series()[0]->Values()), "Charts!$B$2:$B$4");
    EXPECT_NE(dynamic_cast<const TChartStyleLine*>(first.GetItem(1).PlotArea()->Style()), nullptr);
    // A series given a range of another size on a named sheet counts its cells.
    TXLSChartSerie& sales = *column.Series()[0];
    sales.SetValues(u"Charts!$B$2:$C$3");
    EXPECT_EQ(Utf8(sales.Values()), "Charts!$B$2:$C$3");
    EXPECT_EQ(sales.Record().Word(6), 4);
    EXPECT_NE(dynamic_cast<const TChartStylePie*>(second.GetItem(0).PlotArea()->Style()), nullptr);
    file.ExpectTreesWriteThemselves("libreoffice-charts.xls");
}

// The anchor of a chart as the file's OfficeArtClientAnchorSheet holds it, header included: flags, then each cell
// with its offset in 1/1024 of the column or 1/256 of the row.
TBytes AnchorBytes(const TDrwChart& chart) {
    const auto steps = [](double offset, double perCell) { return Word(static_cast<uint16_t>(offset * perCell)); };
    const auto cell = [](int32_t value) { return Word(static_cast<uint16_t>(value)); };
    return Concat({OfficeArtHeader(0, 0xF010, 18), Word(static_cast<uint16_t>(chart.Shape().ClientAnchor()->Flags)),
                   cell(chart.GetCol1()), steps(chart.GetCol1Offset(), 1024), cell(chart.GetRow1()),
                   steps(chart.GetRow1Offset(), 256), cell(chart.GetCol2()), steps(chart.GetCol2Offset(), 1024),
                   cell(chart.GetRow2()), steps(chart.GetRow2Offset(), 256)});
}

TEST(TDrwChart, ChartsOfALibreOfficeWorkbookTakeTheAnchorsOfTheirShapes) {
    const rtl::UnicodeString path = test_support::DataPath("biff/libreoffice-charts.xls");
    TChartFile file(path);
    const struct {
        int32_t Sheet;
        int32_t Index;
        const char* Name;
        uint32_t SpId;
        std::vector<int32_t> Cells;  // Col1, Row1, Col2, Row2
        std::vector<double> Offsets; // Col1Offset, Row1Offset, Col2Offset, Row2Offset
    } cases[] = {
        {0, 0, "Chart 1", 1026, {4, 9, 11, 23}, {0, 0, 118 / 1024.0, 44 / 256.0}},
        {0, 1, "Chart 2", 1028, {1, 13, 6, 24}, {690 / 1024.0, 85 / 256.0, 428 / 1024.0, 172 / 256.0}},
        {1, 0, "Chart 1", 2049, {4, 1, 9, 15}, {0, 0, 1023 / 1024.0, 0}},
    };
    const TBytes bytes = test::FileBytes(path);
    for (const auto& c : cases) {
        const TDrwChart& chart = file.Biff.GetSheet(c.Sheet).Charts().GetItem(c.Index);
        const std::string where = c.Name + std::string(" of sheet ") + std::to_string(c.Sheet);
        EXPECT_EQ(Utf8(chart.Name()), c.Name) << where;
        EXPECT_EQ(chart.SpId(), c.SpId) << where;
        EXPECT_EQ(std::vector<int32_t>({chart.GetCol1(), chart.GetRow1(), chart.GetCol2(), chart.GetRow2()}), c.Cells)
            << where;
        EXPECT_EQ(std::vector<double>(
                      {chart.GetCol1Offset(), chart.GetRow1Offset(), chart.GetCol2Offset(), chart.GetRow2Offset()}),
                  c.Offsets)
            << where;
        const TBytes anchor = AnchorBytes(chart);
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), anchor.begin(), anchor.end()), bytes.end())
            << where << ": the file holds that anchor";
    }
}

// The first chart of the LibreOffice workbook with its BAR record renamed 0x0999: its model does not read.
TEST(TDrwChart, ADamagedChartOfALibreOfficeWorkbookIsLeftOutAndTheSheetReadsOn) {
    const rtl::UnicodeString path = test_support::DataPath("biff/libreoffice-charts.xls");
    TChartFile intact(path);
    TBytes bytes = test::FileBytes(path);
    const TBytes bar = {0x17, 0x10, 0x06, 0x00};
    const auto at = std::search(bytes.begin(), bytes.end(), bar.begin(), bar.end());
    ASSERT_NE(at, bytes.end());
    at[0] = 0x99;
    at[1] = 0x09;
    TChartFixture damaged(0);
    damaged.Read(bytes);

    ASSERT_EQ(damaged.WarningNumbers(), std::vector<int32_t>{XLSWarningPartNotRead});
    EXPECT_NE(Utf8(damaged.Errors.Messages()[0].Text).find("sheet \"Charts\": Unknown chart style 0999"),
              std::string::npos)
        << Utf8(damaged.Errors.Messages()[0].Text);
    TSheet& sheet = damaged.Biff.GetSheet(0);
    ASSERT_EQ(sheet.Charts().Count(), 1);
    EXPECT_EQ(sheet.Charts().GetItem(0).SpId(), 1028u) << "the line chart, the sheet's second";
    EXPECT_EQ(Utf8(sheet.Charts().GetItem(0).Name()), "Chart 1");
    EXPECT_NE(dynamic_cast<const TChartStyleLine*>(sheet.Charts().GetItem(0).PlotArea()->Style()), nullptr);
    EXPECT_EQ(damaged.Biff.GetSheet(1).Charts().Count(), 1);
    // The rest of the sheet reads as the intact file's: its used area and its pictures.
    const TSheet& whole = intact.Biff.GetSheet(0);
    EXPECT_EQ(std::vector<int32_t>({sheet.FirstRow(), sheet.LastRow(), sheet.FirstCol(), sheet.LastCol()}),
              std::vector<int32_t>({whole.FirstRow(), whole.LastRow(), whole.FirstCol(), whole.LastCol()}));
    EXPECT_EQ(sheet.DrawingObjects().Pictures().Count(), 2);
}

// The records the drawing writes, its charts' substreams after their OBJ records.
TBytes WrittenDrawing(TEscherDrawing& drawing, TXLSErrorManager& errors) {
    TXLSStream stream(errors);
    stream.CreateMemoryStream();
    drawing.WriteToStream(stream);
    TBytes bytes(static_cast<size_t>(stream.Size()));
    stream.Seek(0, rtl::soBeginning);
    stream.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

TEST(TDrwChart, ChartsAddedInCodeAreWrittenWithTheSheetAndReadBack) {
    TChartFile source(test_support::DataPath("biff/libreoffice-charts.xls"));
    TChartFixture fixture;
    TSheet& sheet = fixture.Biff.GetSheet(0);
    TDrwCharts& charts = sheet.Charts();
    TDrwChart& copied = charts.Add();
    TDrwChart& empty = charts.Add();
    ASSERT_EQ(charts.Count(), 2);
    EXPECT_EQ(Utf8(copied.Name()), "Chart 1");
    EXPECT_EQ(Utf8(empty.Name()), "Chart 2");
    ASSERT_EQ(sheet.Drawing().ShapeCount(), 2);
    EXPECT_EQ(&empty.Shape(), &sheet.Drawing().Root().Child(1));
    EXPECT_EQ(empty.Shape().ShapeType(), 201u);
    EXPECT_EQ(empty.Rec().Count(), 0) << "a new chart has no records yet";
    EXPECT_TRUE(empty.Series().empty());
    // A new chart covers C2 to I17.
    EXPECT_EQ(std::vector<int32_t>({empty.GetCol1(), empty.GetRow1(), empty.GetCol2(), empty.GetRow2()}),
              std::vector<int32_t>({2, 1, 8, 16}));

    copied.SetCol1(5);
    copied.SetCol1Offset(0.5);
    copied.SetRow2(30);
    copied.SetRow2Offset(0.25);
    const TDrwChart& original = source.Biff.GetSheet(0).Charts().GetItem(0);
    original.Shape().Outside()->AssignTo(*copied.Shape().Outside());

    // Read back in a workbook with fonts enough for the copied chart's FONTX records.
    const TBytes font = Record(
        0x0031,
        Concat({Word(200), Word(0), Word(0x7FFF), Word(400), Word(0), {0, 0, 0, 0, 5}, test::Flagged16(u"Arial")}));
    TBIFFModel again;
    again.ReadWorkbook8(test::CellWorkbook8({WrittenDrawing(sheet.Drawing(), *fixture.Manager.Errors())},
                                            Concat({font, font, font, font, font, font})));
    EXPECT_TRUE(again.WarningNumbers().empty());
    const TDrwCharts& read = again.Biff.GetSheet(0).Charts();
    ASSERT_EQ(read.Count(), 2);
    const TDrwChart& back = read.GetItem(0);
    EXPECT_EQ(Utf8(back.Name()), "Chart 1");
    EXPECT_EQ(std::vector<int32_t>({back.GetCol1(), back.GetRow1(), back.GetCol2(), back.GetRow2()}),
              std::vector<int32_t>({5, 1, 8, 30}));
    EXPECT_EQ(back.GetCol1Offset(), 0.5);
    EXPECT_EQ(back.GetRow2Offset(), 0.25);
    EXPECT_EQ(back.Series().size(), original.Series().size());
    EXPECT_EQ(back.Rec().Count(), original.Rec().Count());
    EXPECT_NE(back.PlotArea(), nullptr);
    const TDrwChart& emptyBack = read.GetItem(1);
    EXPECT_EQ(emptyBack.Rec().Count(), 0);
    EXPECT_EQ(
        std::vector<int32_t>({emptyBack.GetCol1(), emptyBack.GetRow1(), emptyBack.GetCol2(), emptyBack.GetRow2()}),
        std::vector<int32_t>({2, 1, 8, 16}));

    // Clearing the charts takes their shapes out of the drawing.
    charts.Clear();
    EXPECT_EQ(charts.Count(), 0);
    EXPECT_EQ(sheet.Drawing().ShapeCount(), 0);
}

// The record trees of the chart shapes under group, in the drawing's order.
void CollectChartShapes(const TShapeGroup& group, std::vector<const TChartRecord*>& trees) {
    for (int32_t i = 0; i < group.Count(); ++i) {
        const TShape& shape = group.Child(i);
        if (const auto* inner = dynamic_cast<const TShapeGroup*>(&shape)) {
            CollectChartShapes(*inner, trees);
        } else if (shape.Outside() != nullptr && shape.Outside()->Kind() == okChart) {
            trees.push_back(static_cast<const TShapeOutsideMsoChart*>(shape.Outside())->ChartRecords());
        }
    }
}

TEST(TDrwChart, EachChartShapeOfTheDrawingHoldsItsTreeInOrder) {
    TChartFile file(test_support::DataPath("biff/libreoffice-charts.xls"));
    for (int32_t i = 0; i < file.Biff.Sheets().Count(); ++i) {
        const TSheet& sheet = file.Biff.GetSheet(i);
        std::vector<const TChartRecord*> joined;
        CollectChartShapes(sheet.Drawing().Root(), joined);
        ASSERT_EQ(static_cast<int32_t>(joined.size()), sheet.ChartTrees().Count()) << "sheet " << i;
        for (int32_t j = 0; j < sheet.ChartTrees().Count(); ++j) {
            EXPECT_NE(joined[j], nullptr) << "sheet " << i;
            EXPECT_EQ(joined[j], sheet.ChartTrees().GetItem(j)) << "sheet " << i << ", chart " << j;
        }
    }
}

TEST(TDrwChart, AChartCopiedIntoANewChartReadsBackEqual) {
    TChartFile file(test_support::DataPath("biff/libreoffice-charts.xls"));
    TShape* source = nullptr;
    for (int32_t i = 0; i < file.Biff.GetSheet(0).Drawing().ShapeCount() && source == nullptr; ++i) {
        TShape& shape = file.Biff.GetSheet(0).Drawing().Root().Child(i);
        source = shape.Outside() != nullptr && shape.Outside()->Kind() == okChart ? &shape : nullptr;
    }
    ASSERT_NE(source, nullptr);
    const TChartRecord& tree = *static_cast<const TShapeOutsideMsoChart*>(source->Outside())->ChartRecords();

    // A chart shape added to the drawing, whose chart has no records yet.
    TEscherDrawing& drawing = file.Biff.GetSheet(0).Drawing();
    TShapeClientAnchor& copy = drawing.AddChart();
    source->AssignTo(copy, [&drawing] { return drawing.NextShapeId(); });
    TChartRecord& root = *static_cast<const TShapeOutsideMsoChart*>(copy.Outside())->ChartRecords();
    ExpectSameTree(tree, root, "copy");
    EXPECT_EQ(copy.ClientAnchor()->ColR, source->ClientAnchor()->ColR);
    const TDrwChart model(u"Copy", copy, root, file.Biff.FormulaHandler(), file.Fonts());
    ASSERT_EQ(model.Series().size(), 2u);
    EXPECT_EQ(Utf8(model.Series()[1]->Values()), Utf8(file.Biff.GetSheet(0).Charts().GetItem(0).Series()[1]->Values()));

    // Only a chart takes a chart.
    TShapeOutsideMsoBaseText text(okTextBox);
    EXPECT_EQ(MessageOf([&] { source->Outside()->AssignTo(text); }), "Wrong type of shape in Assign");
}

TEST(TDrwChart, ChartsOfCorpusWorkbooks) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    const struct {
        const char* File;
        int32_t Sheets;
        std::vector<std::string> ChartSheets;
        int32_t Charts;
    } cases[] = {
        {"calamine/tests/any_sheets.xls", 3, {"Chart"}, 0}, {"calamine/tests/xls_cross_sheet_chart.xls", 2, {}, 1},
        {"calamine/tests/OOM_alloc.xls", -1, {}, 7},        {"xlrd/tests/samples/Formate.xls", -1, {}, 1},
        {"calamine/tests/picture.xls", -1, {}, 0},
    };
    for (const auto& c : cases) {
        TChartFile file(test_support::CorpusDir() + u"/" + rtl::Utf8ToUnicode(c.File));
        EXPECT_TRUE(file.WarningNumbers().empty()) << c.File;
        if (c.Sheets >= 0) {
            EXPECT_EQ(file.Biff.Sheets().Count(), c.Sheets) << c.File;
        }
        std::vector<std::string> chartSheets;
        for (int32_t i = 0; i < file.Biff.SheetCharts().Count(); ++i) {
            chartSheets.push_back(Utf8(file.Biff.SheetCharts().GetItem(i).Name()));
        }
        EXPECT_EQ(chartSheets, c.ChartSheets) << c.File;
        EXPECT_EQ(file.EmbeddedCharts(), c.Charts) << c.File;
        file.ExpectTreesWriteThemselves(c.File);
    }
}

TEST(TDrwChart, ACrossSheetChartNamesTheSheetOfItsData) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    const rtl::UnicodeString path = test_support::CorpusDir() + u"/calamine/tests/xls_cross_sheet_chart.xls";
    TChartFile file(path);
    ASSERT_EQ(Utf8(file.Biff.GetSheet(0).Name()), "Report");
    ASSERT_EQ(file.Biff.GetSheet(0).Charts().Count(), 1);
    const TDrwChart& chart = file.Biff.GetSheet(0).Charts().GetItem(0);
    // Its name is the one the shape's wzName gives it too, its anchor the file's.
    EXPECT_EQ(Utf8(chart.Name()), "Chart 1");
    EXPECT_EQ(Utf8(chart.Shape().OPT().GetString(0x0380)), "Chart 1");
    const TBytes bytes = test::FileBytes(path);
    const TBytes anchor = AnchorBytes(chart);
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), anchor.begin(), anchor.end()), bytes.end());
    ASSERT_FALSE(chart.Series().empty());
    EXPECT_EQ(Utf8(chart.Series()[0]->Values()).rfind("Data!", 0), 0u) << Utf8(chart.Series()[0]->Values());
}

} // namespace
} // namespace xls
