/*
 * Holds each chart sheet as its name, its sheet position, its record tree and its own drawing, and
 * keeps them in an owning list. Kinds and Area both read the first CHART record among the root's
 * children, and that record must be long enough for every field read. WriteToStream hands the tree
 * to WriteChartRecords and has the drawing written wherever a data-less MSODRAWING record stands.
 */
#include "xls/biff/drawing/chart/BIFF_SheetCharts.h"

#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

namespace xls {

namespace {

// CHART (MS-XLS 2.4.45): x, y, dx and dy, each a FixedPoint (MS-OSHARED 2.2.1.6): a 16-bit fraction, then a signed
// 16-bit integral part.
constexpr int32_t ChartAreaXOffset = 0;
constexpr int32_t ChartAreaYOffset = 4;
constexpr int32_t ChartAreaWidthOffset = 8;
constexpr int32_t ChartAreaHeightOffset = 12;

constexpr double FixedPointOne = 65536.0;

// The integral word is cast to int16_t so that its sign holds: a fraction word 0x8000 with an
// integral word 0xFFFF gives -1 + 32768 / 65536 = -0.5.
double FixedPoint(const TChartRecord& record, int32_t offset) {
    const auto integral = static_cast<int16_t>(record.Word(offset + 2));
    return integral + record.Word(offset) / FixedPointOne;
}

} // namespace

TSheetChart::TSheetChart(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root,
                         std::unique_ptr<TEscherDrawing> drawing)
    : FName(name), FSheetIndex(sheetIndex), FRoot(std::move(root)), FDrawing(std::move(drawing)) {}

// Looks only among the root's direct children and takes the first CHART it meets.
TChartRecord& TSheetChart::ChartRecord() const {
    TChartRecord* chart = FRoot->Find(ChartRecordChart);
    if (chart == nullptr) {
        throw EBIFFError(ChartMessages::ChartMissing);
    }
    return *chart;
}

std::vector<TXLSChartKind> TSheetChart::Kinds() const {
    return ChartGroupKinds(ChartRecord());
}

TChartSheetArea TSheetChart::Area() const {
    const TChartRecord& chart = ChartRecord();
    return {FixedPoint(chart, ChartAreaXOffset), FixedPoint(chart, ChartAreaYOffset),
            FixedPoint(chart, ChartAreaWidthOffset), FixedPoint(chart, ChartAreaHeightOffset)};
}

void TSheetChart::WriteToStream(TXLSStream& stream) const {
    // The writer is called once for each empty MSODRAWING record the walk meets at any level.
    WriteChartRecords(*FRoot, stream, [this](TXLSStream& target) { FDrawing->WriteToStream(target); });
}

TSheetChart& TSheetCharts::GetItem(int32_t index) const {
    CheckListIndex(index, Count());
    return *FItems[static_cast<size_t>(index)];
}

// The list owns the chart; the reference stays valid until Clear or the list's destruction.
TSheetChart& TSheetCharts::Add(std::unique_ptr<TSheetChart> chart) {
    return *FItems.emplace_back(std::move(chart));
}

} // namespace xls
