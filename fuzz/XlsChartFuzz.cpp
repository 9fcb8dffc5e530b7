// Reads the input as the records of a chart substream after its BOF: they are put into a BIFF8 workbook twice, once
// as a chart sheet and once as the chart of a worksheet's chart shape, and the workbook is read and walked as the
// import does, so that mutations reach the chart records, the chart's own drawing and the chart model rather than the
// workbook around them. Seeded with the chart substreams of the .xls workbooks (xls_record_stream --charts).

#include "FuzzInput.h"
#include "WorkbookRead.h"
#include "tests/xls/biff/drawing/DrawingTestSupport.h"

#include <vector>

namespace {

using xls::test::Concat;
using xls::test::Record;
using xls::test::TBytes;

// Fonts enough for the FONTX and FBI records of real charts, which name the workbook's fonts by index.
constexpr int32_t FontCount = 10;
constexpr uint16_t ChartShapeType = 201;
constexpr uint16_t ObjectTypeChart = 5;

TBytes Globals() {
    TBytes fonts;
    for (int32_t i = 1; i < FontCount; ++i) {
        fonts = Concat({fonts, Record(0x0031, Concat({xls::test::Word(200),
                                                      xls::test::Word(0),
                                                      xls::test::Word(0x7FFF),
                                                      xls::test::Word(400),
                                                      xls::test::Word(0),
                                                      {0, 0, 0, 0, 5},
                                                      xls::test::Flagged16(u"Arial")}))});
    }
    return Concat({xls::test::BOF8(xls::test::SubstreamGlobals), xls::test::CellGlobals(), fonts,
                   Record(xls::BIFFRecordMsoDrawingGroup, xls::test::DggContainer({})),
                   xls::test::BoundSheet8(u"Chart", 0, 2), xls::test::BoundSheet8(u"Sheet"), xls::test::EOFRecord()});
}

// The worksheet's drawing: one chart shape, whose OBJ the chart substream follows.
TBytes ChartShape() {
    const TBytes shape = xls::test::AnchoredShape(1025, ChartShapeType, xls::test::OPTRecord({}));
    return Concat({Record(xls::BIFFRecordMsoDrawing, xls::test::DgContainer(1, shape)),
                   Record(xls::BIFFRecordObj, xls::test::ObjBody(ObjectTypeChart, 1))});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TBytes globals = Globals();
    static const TBytes chartShape = ChartShape();
    const TBytes chart = Concat({xls::test::BOF8(xls::test::SubstreamChart), TBytes(data, data + size)});
    const TBytes records =
        Concat({globals, chart, xls::test::EOFRecord(), xls::test::BOF8(xls::test::SubstreamWorksheet), chartShape,
                chart, xls::test::EOFRecord(), xls::test::EOFRecord()});
    const std::vector<uint8_t> document = xls::test::CompoundWorkbook(records);
    fuzz::TInputStream input(document.data(), document.size());
    fuzz::ReadAndVisitWorkbook(input);
    return 0;
}
