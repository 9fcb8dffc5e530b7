#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"
#include "tests/xls/biff/drawing/chart/ChartTestSupport.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/drawing/BIFF_EscherShapes.h"
#include "xls/biff/drawing/BIFF_OutsideObj.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"

#include <algorithm>
#include <cstddef>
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

// A sheet's drawing of one chart shape (shape ids from 1025, anchored B2 to D6) per entry, each followed by its OBJ
// record and the entry's chart substream, as Excel writes them; an empty entry stands for a shape that no substream
// follows.
TBytes ChartsInDrawing(std::initializer_list<TBytes> substreams) {
    std::vector<TBytes> shapes;
    TBytes allShapes;
    for (size_t i = 0; i < substreams.size(); ++i) {
        shapes.push_back(
            test::AnchoredShape(1025 + static_cast<uint32_t>(i), 201, test::OPTRecord({{0x007F, 0x01040104}})));
        allShapes.insert(allShapes.end(), shapes.back().begin(), shapes.back().end());
    }
    // The first MSODRAWING holds the drawing up to the end of the first shape, each other shape one of its own.
    const TBytes drawing = test::DgContainer(1, allShapes);
    TBytes records;
    size_t at = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const size_t end = i == 0 ? drawing.size() - (allShapes.size() - shapes[0].size()) : at + shapes[i].size();
        const TBytes part(drawing.begin() + static_cast<std::ptrdiff_t>(at),
                          drawing.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
        const TBytes& substream = substreams.begin()[i];
        for (const TBytes& record :
             {Record(BIFFRecordMsoDrawing, part), Record(BIFFRecordObj, test::ObjBody(5, static_cast<uint16_t>(i + 1))),
              substream}) {
            records.insert(records.end(), record.begin(), record.end());
        }
    }
    return records;
}

// A workbook of one worksheet "S" holding records.
TBytes SheetWorkbook(std::initializer_list<TBytes> records) {
    return Concat({Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"S"), EOFRecord()}),
                   Substream8(SubstreamWorksheet, records)});
}

const TShapeOutsideMsoChart& ChartOfShape(const TShape& shape) {
    return static_cast<const TShapeOutsideMsoChart&>(*shape.Outside());
}

TEST(TXLSReadBIFF, ChartSheetsAndEmbeddedChartsAreReadIntoTrees) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"Pie", 0, 2), BoundSheet8(u"S"), EOFRecord()}),
        Substream8(SubstreamChart, {Record(ChartRecordChart, TBytes(16))}),
        Substream8(SubstreamWorksheet, {Marked(1), ChartsInDrawing({GoodChart, GoodChart}), Marked(3)}),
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
    EXPECT_EQ(MarksIn(sheet.Storage()), (std::vector<uint8_t>{1, 3}));
    ASSERT_EQ(sheet.ChartTrees().Count(), 2);
    ASSERT_EQ(sheet.Charts().Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const TDrwChart& chart = sheet.Charts().GetItem(i);
        EXPECT_EQ(Utf8(chart.Name()), "Chart " + std::to_string(i + 1));
        EXPECT_EQ(&chart.Shape(), &sheet.Drawing().Root().Child(i));
        EXPECT_EQ(&chart.Rec(), sheet.ChartTrees().GetItem(i));
        EXPECT_EQ(chart.Series().size(), 1u);
        EXPECT_EQ(std::vector<int32_t>({chart.GetCol1(), chart.GetRow1(), chart.GetCol2(), chart.GetRow2()}),
                  std::vector<int32_t>({1, 1, 3, 5}));
    }
}

// Chart shapes and chart substreams pair in order; a shape left without one has a chart of no records, which writes
// nothing, and a substream without a shape (no drawing at all) keeps its tree and has no chart.
TEST(TXLSReadBIFF, EveryChartShapeHasAChartAndOnlyAChartShape) {
    TBIFFModel model;
    model.ReadWorkbook8(SheetWorkbook({ChartsInDrawing({GoodChart, {}})}));
    EXPECT_TRUE(model.WarningNumbers().empty());
    const TSheet& sheet = model.Biff.GetSheet(0);
    ASSERT_EQ(sheet.Charts().Count(), 2);
    EXPECT_EQ(sheet.Charts().GetItem(0).Series().size(), 1u);
    const TDrwChart& empty = sheet.Charts().GetItem(1);
    EXPECT_EQ(empty.SpId(), 1026u);
    EXPECT_EQ(empty.Rec().Count(), 0);
    EXPECT_TRUE(empty.Series().empty());
    EXPECT_EQ(ChartOfShape(empty.Shape()).ChartRecords(), &empty.Rec());

    TBIFFModel withoutDrawing;
    withoutDrawing.ReadWorkbook8(SheetWorkbook({GoodChart}));
    EXPECT_TRUE(withoutDrawing.WarningNumbers().empty());
    EXPECT_EQ(withoutDrawing.Biff.GetSheet(0).ChartTrees().Count(), 1);
    EXPECT_EQ(withoutDrawing.Biff.GetSheet(0).Charts().Count(), 0);
}

// A chart grouped with other shapes is anchored in its group, not to cells: it takes its records, and is not listed.
TEST(TXLSReadBIFF, AChartInAGroupTakesItsRecordsButIsNotListed) {
    const TBytes group = test::Container(
        0xF003,
        {test::Container(0xF004, {test::MSO(1, 0, 0xF009, test::Rect(0, 0, 100, 50)), test::FSP(1025, 0x0201, 0),
                                  test::ClientAnchor(0, 0, 4, 4), test::ClientData()}),
         test::Container(0xF004, {test::FSP(1026, 0x0A02, 201), test::OPTRecord({{0x007F, 0x01040104}}),
                                  test::MSO(0, 0, 0xF00F, test::Rect(0, 0, 50, 50)), test::ClientData()})});
    TBIFFModel model;
    model.ReadWorkbook8(SheetWorkbook({Record(BIFFRecordMsoDrawing, test::DgContainer(1, group)),
                                       Record(BIFFRecordObj, test::ObjBody(0, 1)),
                                       Record(BIFFRecordObj, test::ObjBody(5, 2)), GoodChart, Marked(1)}));
    EXPECT_TRUE(model.WarningNumbers().empty());
    const TSheet& sheet = model.Biff.GetSheet(0);
    EXPECT_EQ(MarksIn(sheet.Storage()), std::vector<uint8_t>{1});
    ASSERT_EQ(sheet.Drawing().ShapeCount(), 1);
    const auto& read = static_cast<const TShapeGroup&>(sheet.Drawing().Root().Child(0));
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(ChartOfShape(read.Child(0)).ChartRecords(), sheet.ChartTrees().GetItem(0));
    EXPECT_EQ(sheet.Charts().Count(), 0);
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
        model.ReadWorkbook8(SheetWorkbook({Marked(1), ChartsInDrawing({c.Chart, GoodChart}), Marked(3)}));
        ASSERT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningPartNotRead}) << c.Name;
        EXPECT_NE(Utf8(model.Errors.Messages()[0].Text).find(c.Message), std::string::npos) << c.Name;
        const TSheet& sheet = model.Biff.GetSheet(0);
        EXPECT_EQ(MarksIn(sheet.Storage()), (std::vector<uint8_t>{1, 3})) << c.Name;
        // The chart that did not read keeps an empty slot, so the slots stay in step with the chart shapes; its shape
        // stays in the drawing without records, and the next shape has the next chart.
        ASSERT_EQ(sheet.ChartTrees().Count(), 2) << c.Name;
        EXPECT_EQ(sheet.ChartTrees().GetItem(0), nullptr) << c.Name;
        ASSERT_EQ(sheet.Drawing().ShapeCount(), 2) << c.Name;
        EXPECT_EQ(ChartOfShape(sheet.Drawing().Root().Child(0)).ChartRecords(), nullptr) << c.Name;
        ASSERT_EQ(sheet.Charts().Count(), 1) << c.Name;
        const TDrwChart& chart = sheet.Charts().GetItem(0);
        EXPECT_EQ(&chart.Rec(), sheet.ChartTrees().GetItem(1)) << c.Name;
        EXPECT_EQ(&chart.Shape(), &sheet.Drawing().Root().Child(1)) << c.Name;
        EXPECT_EQ(Utf8(chart.Name()), "Chart 1") << c.Name;
    }
}

// A workbook whose chart sheet "Pie" holds the drawing records given before its CHART, with one PNG in the drawing
// group.
void ReadChartSheet(TBIFFModel& model, std::initializer_list<TBytes> drawing) {
    const TBytes group =
        Record(BIFFRecordMsoDrawingGroup, test::DggContainer({test::BSE(6, 1, test::PNGBlip({1, 2, 3}))}));
    model.ReadWorkbook8(Concat({
        Concat(
            {BOF8(SubstreamGlobals), CellGlobals(), group, BoundSheet8(u"Pie", 0, 2), BoundSheet8(u"S"), EOFRecord()}),
        Substream8(SubstreamChart, {Concat(drawing), Record(ChartRecordChart, TBytes(16))}),
        Substream8(SubstreamWorksheet, {Marked(1)}),
    }));
}

std::vector<uint16_t> TopIds(const TChartRecord& root) {
    std::vector<uint16_t> ids;
    for (int32_t i = 0; i < root.Count(); ++i) {
        ids.push_back(root.Child(i).Id());
    }
    return ids;
}

// The drawing ids (FDG instances) and shape ids (FSP) of every MSODRAWING that a drawing writes, its embedded charts'
// drawings included.
struct TDrawingIds {
    std::vector<uint32_t> DrawingIds;
    std::vector<uint32_t> ShapeIds;
};

TDrawingIds WrittenDrawingIds(TEscherDrawing& drawing) {
    TXLSErrorManager errors;
    TXLSStream stream(errors);
    stream.CreateMemoryStream();
    drawing.WriteToStream(stream);
    stream.Seek(0, rtl::soBeginning);
    TDrawingIds ids;
    TBIFFHeader header;
    std::vector<uint8_t> body;
    while (stream.ReadHeader(header) == 4) {
        stream.ReadBody(header, body);
        if (header.RecID != BIFFRecordMsoDrawing) {
            continue;
        }
        // Containers are entered, atoms passed over; a container's length may run on into later records.
        for (size_t at = 0; at + 8 <= body.size();) {
            const uint16_t verInstance = LoadUInt16LE(&body[at]);
            const uint16_t type = LoadUInt16LE(&body[at + 2]);
            const uint32_t length = LoadUInt32LE(&body[at + 4]);
            at += 8;
            if (type == 0xF008) {
                ids.DrawingIds.push_back(verInstance >> 4);
            } else if (type == 0xF00A && at + 4 <= body.size()) {
                ids.ShapeIds.push_back(LoadUInt32LE(&body[at]));
            }
            if ((verInstance & 0x0F) != 0x0F) {
                at += length;
            }
        }
    }
    return ids;
}

TEST(TXLSReadBIFF, AChartSheetKeepsItsDrawingApartAndWritesItBackInItsPlace) {
    TBIFFModel model;
    // Two pictures: one names the store's PNG, the other a picture the store does not hold.
    const TBytes shapes = Concat({test::AnchoredShape(1025, 75, test::OPTRecord({{0x4104, 1}})),
                                  test::AnchoredShape(1026, 75, test::OPTRecord({{0x4104, 3}}))});
    ReadChartSheet(model, {Record(BIFFRecordMsoDrawing, test::DgContainer(1, shapes)),
                           Record(BIFFRecordObj, test::ObjBody(8, 1)), Record(BIFFRecordMsoDrawing, {}),
                           Record(BIFFRecordObj, test::ObjBody(8, 2))});
    ASSERT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningPartNotRead});
    EXPECT_NE(Utf8(model.Errors.Messages()[0].Text).find("Pie"), std::string::npos);
    ASSERT_EQ(model.Biff.SheetCharts().Count(), 1);
    const TSheetChart& pie = model.Biff.SheetCharts().GetItem(0);
    // The drawing's records have one MSODRAWING without data standing for them in the tree.
    EXPECT_EQ(TopIds(pie.Rec()),
              (std::vector<uint16_t>{ChartRecordBOF, BIFFRecordMsoDrawing, ChartRecordChart, ChartRecordEOF}));
    EXPECT_EQ(pie.Rec().Child(1).Length(), 0);
    ASSERT_EQ(pie.Drawing().ShapeCount(), 2);
    // Its picture ids are the store's positions, as a sheet's are after the read.
    EXPECT_EQ(pie.Drawing().Root().Child(0).OPT().GetBlipId(), 1);
    EXPECT_EQ(pie.Drawing().Root().Child(1).OPT().GetBlipId(), 0);

    // Written, the drawing's records stand where they stood and read back into the same drawing.
    TXLSStream stream(*model.Manager.Errors());
    stream.CreateMemoryStream();
    pie.WriteToStream(stream);
    stream.Seek(0, rtl::soBeginning);
    TBIFFHeader header;
    std::vector<uint8_t> bof;
    stream.ReadHeader(header);
    stream.ReadBody(header, bof);
    TMSOPictures store;
    TEscherDrawing drawing(store, model.Biff.FormulaHandler());
    const auto again = ReadChartSubstream(stream, model.Manager.StyleSheet().Fonts(), bof,
                                          [&drawing](std::span<const TDrawingRecord> records) {
                                              drawing.LoadFromRecords(records);
                                              return true;
                                          });
    EXPECT_EQ(TopIds(*again), TopIds(pie.Rec()));
    ASSERT_EQ(drawing.ShapeCount(), 2);
    EXPECT_EQ(drawing.Root().Child(1).SpId(), 1026u);
    EXPECT_EQ(drawing.Root().Child(0).ObjectId(), 1);
}

TEST(TXLSReadBIFF, AChartSheetDrawingThatDoesNotReadStaysInTheTreeWithAWarning) {
    TBIFFModel model;
    ReadChartSheet(model, {Record(BIFFRecordMsoDrawing, TBytes(12, 0)), Record(BIFFRecordObj, test::ObjBody(8, 1))});
    ASSERT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningPartNotRead});
    EXPECT_NE(Utf8(model.Errors.Messages()[0].Text).find("sheet \"Pie\": drawing left out"), std::string::npos);
    const TSheetChart& pie = model.Biff.SheetCharts().GetItem(0);
    EXPECT_EQ(TopIds(pie.Rec()), (std::vector<uint16_t>{ChartRecordBOF, BIFFRecordMsoDrawing, BIFFRecordObj,
                                                        ChartRecordChart, ChartRecordEOF}));
    EXPECT_EQ(pie.Rec().Child(1).Length(), 12);
    EXPECT_EQ(pie.Drawing().ShapeCount(), 0);
}

// In raw-objects mode a chart's drawing stays in its tree as records, and still holds its ids: a drawing made later on
// a sheet takes none of them, here past line 2049 of the chart sheet's drawing 2.
TEST(TXLSReadBIFF, AChartDrawingKeptRawKeepsItsIds) {
    TBIFFModel model;
    model.Biff.SetRawObjects(true);
    const TBytes lines = Concat(
        {test::AnchoredShape(1025, 20, test::OPTRecord({})), test::AnchoredShape(2049, 20, test::OPTRecord({}))});
    ReadChartSheet(model, {Record(BIFFRecordMsoDrawing, test::DgContainer(2, lines)),
                           Record(BIFFRecordObj, test::ObjBody(1, 1)), Record(BIFFRecordObj, test::ObjBody(1, 2))});
    const TSheetChart& pie = model.Biff.SheetCharts().GetItem(0);
    EXPECT_EQ(TopIds(pie.Rec()), (std::vector<uint16_t>{ChartRecordBOF, BIFFRecordMsoDrawing, BIFFRecordObj,
                                                        BIFFRecordObj, ChartRecordChart, ChartRecordEOF}));
    EXPECT_EQ(pie.Drawing().ShapeCount(), 0);
    TEscherDrawing& added = model.Biff.GetSheet(0).Drawing();
    EXPECT_EQ(added.AddLine().SpId(), 3073u);
    EXPECT_EQ(added.DgId(), 3u);
}

// A CHART record (MS-XLS 2.4.45) at x 1.5, y 2, 100.25 wide and 50 high (FixedPoint: fraction, then integral part),
// holding a pie chart group and one series drawn in it.
TBytes PieChartSheet() {
    const TBytes area = Concat({test::Word(0x8000), test::Word(1), test::Word(0), test::Word(2), test::Word(0x4000),
                                test::Word(100), test::Word(0), test::Word(50)});
    const TBytes group =
        WithChildren(Record(ChartRecordAxisParent, TBytes(18)),
                     {WithChildren(Record(ChartRecordChartFormat, TBytes(20)), {Record(ChartRecordPie, TBytes(6))})});
    return Concat({BOF8(SubstreamChart),
                   WithChildren(Record(ChartRecordChart, area),
                                {SeriesRecord({Record(ChartRecordSerToCrt, test::Word(0))}), group}),
                   EOFRecord()});
}

TEST(TXLSReadBIFF, AChartSheetGivesTheKindsAndAreaOfItsChartAndItsPlaceAmongTheSheets) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"S"), BoundSheet8(u"Module", 0, 6),
                BoundSheet8(u"Pie", 0, 2), EOFRecord()}),
        Substream8(SubstreamWorksheet, {Marked(1)}),
        Substream8(test::SubstreamVBModule, {}),
        PieChartSheet(),
    }));
    EXPECT_TRUE(model.WarningNumbers().empty());
    ASSERT_EQ(model.Manager.Worksheets().Count(), 2);
    EXPECT_TRUE(model.Sheet(1).GetIsChartsheet());
    ASSERT_EQ(model.Biff.SheetCharts().Count(), 1);
    const TSheetChart& pie = model.Biff.SheetCharts().GetItem(0);
    // Its place among the workbook's sheets, which the VB module before it has none in.
    EXPECT_EQ(pie.SheetIndex(), 1);
    const std::vector<TXLSChartKind> kinds = pie.Kinds();
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(Utf8(kinds[0].Name), "pieChart");
    EXPECT_EQ(kinds[0].SeriesCount, 1);
    const TChartSheetArea area = pie.Area();
    EXPECT_EQ(area.X, 1.5);
    EXPECT_EQ(area.Y, 2);
    EXPECT_EQ(area.Width, 100.25);
    EXPECT_EQ(area.Height, 50);
}

TEST(TXLSReadBIFF, AWorkbookOfAChartSheetAloneKeepsItsChartSheet) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat(
        {Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"Pie", 0, 2), EOFRecord()}), PieChartSheet()}));
    ASSERT_EQ(model.Manager.Worksheets().Count(), 1);
    EXPECT_TRUE(model.Sheet(0).GetIsChartsheet());
    ASSERT_EQ(model.Biff.SheetCharts().Count(), 1);
    EXPECT_EQ(model.Biff.SheetCharts().GetItem(0).SheetIndex(), 0);
    // The object holds its one empty BIFF sheet, as it does after any read.
    EXPECT_EQ(model.Biff.Sheets().Count(), 1);
}

// A chart sheet whose chart group is of no known kind keeps its records, but its chart is reported as left out.
TEST(TXLSReadBIFF, AChartSheetOfAnUnknownChartKindKeepsItsRecordsWithAWarning) {
    TBIFFModel model;
    const TBytes unknown =
        WithChildren(Record(ChartRecordAxisParent, TBytes(18)),
                     {WithChildren(Record(ChartRecordChartFormat, TBytes(20)), {Record(0x1099, TBytes(2))})});
    model.ReadWorkbook8(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"Odd", 0, 2), BoundSheet8(u"S"), EOFRecord()}),
        ChartSubstream({unknown}),
        Substream8(SubstreamWorksheet, {Marked(1)}),
    }));
    ASSERT_EQ(model.WarningNumbers(), std::vector<int32_t>{XLSWarningPartNotRead});
    EXPECT_NE(Utf8(model.Errors.Messages()[0].Text).find("Unknown chart style 1099"), std::string::npos);
    ASSERT_EQ(model.Biff.SheetCharts().Count(), 1);
    EXPECT_EQ(model.Biff.SheetCharts().GetItem(0).Rec().Count(), 3);
    EXPECT_EQ(MarksIn(model.Biff.GetSheet(0).Storage()), (std::vector<uint8_t>{1}));
}

// Gnumeric writes a chart sheet as a chart BOF, the BOF of the chart in it, and one EOF: the next sheet's BOF ends the
// chart sheet, and that sheet reads as usual; so does one after an embedded chart that lacks its EOF.
TEST(TXLSReadBIFF, TheBOFOfASheetEndsAChartThatLacksItsEOF) {
    TBIFFModel model;
    const TBytes chartWithoutEOF = Concat({BOF8(SubstreamChart), Record(ChartRecordChart, TBytes(16))});
    model.ReadWorkbook8(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), BoundSheet8(u"Chart", 0, 2), BoundSheet8(u"S"),
                BoundSheet8(u"T"), EOFRecord()}),
        BOF8(SubstreamChart),
        chartWithoutEOF,
        EOFRecord(),
        Substream8(SubstreamWorksheet, {Marked(1), chartWithoutEOF}),
        Substream8(SubstreamWorksheet, {Marked(2)}),
    }));
    EXPECT_TRUE(model.WarningNumbers().empty());
    ASSERT_EQ(model.Biff.SheetCharts().Count(), 1);
    // The nested chart's records, its EOF among them, then the EOF that closes the chart sheet.
    EXPECT_EQ(
        TopIds(model.Biff.SheetCharts().GetItem(0).Rec()),
        (std::vector<uint16_t>{ChartRecordBOF, ChartRecordBOF, ChartRecordChart, ChartRecordEOF, ChartRecordEOF}));
    ASSERT_EQ(model.Biff.Sheets().Count(), 2);
    EXPECT_EQ(MarksIn(model.Biff.GetSheet(0).Storage()), (std::vector<uint8_t>{1}));
    ASSERT_EQ(model.Biff.GetSheet(0).ChartTrees().Count(), 1);
    EXPECT_EQ(TopIds(*model.Biff.GetSheet(0).ChartTrees().GetItem(0)),
              (std::vector<uint16_t>{ChartRecordBOF, ChartRecordChart, ChartRecordEOF}));
    EXPECT_EQ(MarksIn(model.Biff.GetSheet(1).Storage()), (std::vector<uint8_t>{2}));
    EXPECT_TRUE(model.Biff.GetSheet(1).IsRead());
}

TEST(TXLSReadBIFF, AnEmbeddedChartKeepsItsDrawingOnItsShapeAndCopiesIt) {
    TBIFFModel model;
    const TBytes group =
        Record(BIFFRecordMsoDrawingGroup, test::DggContainer({test::BSE(6, 1, test::PNGBlip({1, 2, 3}))}));
    const TBytes chartShape = test::AnchoredShape(1025, 201, test::OPTRecord({{0x007F, 0x01040104}}));
    const TBytes pictureInChart = test::AnchoredShape(2049, 75, test::OPTRecord({{0x4104, 1}}));
    // An empty chart drawing (the patriarch alone) in a second chart stays raw.
    const TBytes emptyChartDrawing = Record(BIFFRecordMsoDrawing, test::DgContainer(3, {}));
    model.ReadWorkbook8(Concat({
        Concat({BOF8(SubstreamGlobals), CellGlobals(), group, BoundSheet8(u"S"), EOFRecord()}),
        Substream8(SubstreamWorksheet,
                   {Record(BIFFRecordMsoDrawing, test::DgContainer(1, chartShape)),
                    Record(BIFFRecordObj, test::ObjBody(5, 1)),
                    Substream8(SubstreamChart,
                               {Record(BIFFRecordMsoDrawing, test::DgContainer(2, pictureInChart)),
                                Record(BIFFRecordObj, test::ObjBody(8, 1)), Record(ChartRecordChart, TBytes(16))}),
                    Substream8(SubstreamChart, {emptyChartDrawing, Record(ChartRecordChart, TBytes(16))}), Marked(1)}),
    }));
    EXPECT_TRUE(model.WarningNumbers().empty());
    TSheet& sheet = model.Biff.GetSheet(0);
    ASSERT_EQ(sheet.ChartTrees().Count(), 2);
    TEscherDrawing* drawing = sheet.ChartTrees().Drawing(0);
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->ShapeCount(), 1);
    EXPECT_EQ(drawing->Root().Child(0).OPT().GetBlipId(), 1);
    EXPECT_EQ(TopIds(*sheet.ChartTrees().GetItem(0)),
              (std::vector<uint16_t>{ChartRecordBOF, BIFFRecordMsoDrawing, ChartRecordChart, ChartRecordEOF}));
    EXPECT_EQ(sheet.ChartTrees().Drawing(1)->ShapeCount(), 0);
    EXPECT_EQ(sheet.ChartTrees().GetItem(1)->Child(1).Length(), static_cast<int32_t>(emptyChartDrawing.size()) - 4);
    TShape& shape = sheet.Drawing().Root().Child(0);
    const auto& chart = static_cast<const TShapeOutsideMsoChart&>(*shape.Outside());
    EXPECT_EQ(chart.ChartDrawing(), drawing);

    // The chart's shape writes the chart with its drawing after its OBJ.
    TXLSStream stream(*model.Manager.Errors());
    stream.CreateMemoryStream();
    sheet.Drawing().WriteToStream(stream);
    stream.Seek(0, rtl::soBeginning);
    std::vector<uint16_t> ids;
    TBIFFHeader header;
    std::vector<uint8_t> body;
    while (stream.ReadHeader(header) == 4) {
        stream.ReadBody(header, body);
        ids.push_back(header.RecID);
    }
    EXPECT_EQ(ids, (std::vector<uint16_t>{BIFFRecordMsoDrawing, BIFFRecordObj, ChartRecordBOF, BIFFRecordMsoDrawing,
                                          BIFFRecordObj, ChartRecordChart, ChartRecordEOF}));

    // A copy into a new chart takes a drawing of its own with the picture.
    TShapeClientAnchor& copy = sheet.Drawing().AddChart();
    shape.AssignTo(copy, [&sheet] { return sheet.Drawing().NextShapeId(); });
    const auto& copied = static_cast<const TShapeOutsideMsoChart&>(*copy.Outside());
    ASSERT_NE(copied.ChartDrawing(), nullptr);
    EXPECT_NE(copied.ChartDrawing(), drawing);
    ASSERT_EQ(copied.ChartDrawing()->ShapeCount(), 1);
    EXPECT_EQ(copied.ChartDrawing()->Root().Child(0).ShapeType(), 75u);
    EXPECT_EQ(TopIds(*copied.ChartRecords()), TopIds(*sheet.ChartTrees().GetItem(0)));

    // The copy registers on its own: the source keeps its entry, and no shape id is used twice.
    TEscherDrawing& copiedDrawing = *copied.ChartDrawing();
    TDGG& dgg = model.Biff.Pictures().DGG();
    EXPECT_NE(copiedDrawing.DgId(), drawing->DgId());
    ASSERT_NE(dgg.Find(drawing->DgId()), nullptr);
    EXPECT_EQ(dgg.Find(drawing->DgId())->Drawing, drawing);
    ASSERT_NE(dgg.Find(copiedDrawing.DgId()), nullptr);
    EXPECT_EQ(dgg.Find(copiedDrawing.DgId())->Drawing, &copiedDrawing);
    EXPECT_EQ(drawing->Root().Child(0).SpId(), 2049u);
    EXPECT_EQ(copiedDrawing.Root().SpId(), 3072u);
    EXPECT_EQ(copiedDrawing.Root().Child(0).SpId(), 3073u);
    EXPECT_EQ(copiedDrawing.SpIdCur(), 3074u);
    // Written with the sheet's drawing, each id of the copy comes once (the fixture's patriarchs all have 1024).
    const TDrawingIds written = WrittenDrawingIds(sheet.Drawing());
    for (const uint32_t id : {3072u, 3073u, 2049u}) {
        EXPECT_EQ(std::count(written.ShapeIds.begin(), written.ShapeIds.end(), id), 1) << id;
    }
    EXPECT_EQ(written.DrawingIds, (std::vector<uint32_t>{1, 2, copiedDrawing.DgId()}));
}

} // namespace
} // namespace xls
