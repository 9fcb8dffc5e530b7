// Copying a chart's records, and the chart shape's outside object writing and copying its chart. A chart is copied
// as a file carries it: its tree is written into a memory stream and read back, so the copy holds fresh records with
// their fonts looked up again, whatever the model over the source had changed.

#include "rtl/core/Exceptions.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_OutsideObj.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/base/XLSErrorManager.h"

namespace xls {

void CopyChartRecords(const TChartRecord& source, TChartRecord& destination, TXc12Fonts& fonts) {
    TXLSErrorManager errors;
    TXLSStream stream(errors);
    stream.CreateMemoryStream();
    WriteChartRecords(source, stream);
    stream.Seek(0, rtl::soBeginning);
    ReadChartRecords(destination, stream, fonts);
}

void TShapeOutsideMsoChart::WriteObj(TXLSStream& stream) {
    if (FChartRecords != nullptr) {
        WriteChartRecords(*FChartRecords, stream);
    }
}

TShapeOutsideMsoChart::TShapeOutsideMsoChart() : TShapeOutsideMso(okChart) {}

TShapeOutsideMsoChart::~TShapeOutsideMsoChart() = default;

void TShapeOutsideMsoChart::AssignTo(TShapeOutsideMso& destination) const {
    auto* chart = dynamic_cast<TShapeOutsideMsoChart*>(&destination);
    TXc12Fonts* fonts = chart != nullptr && chart->FFonts != nullptr ? chart->FFonts : FFonts;
    if (chart == nullptr || fonts == nullptr) {
        throw rtl::Exception(BIFFDrawingMessages::WrongShapeInAssign);
    }
    if (chart->FChartRecords == nullptr) {
        chart->FOwnRecords = NewChartRoot();
        chart->FChartRecords = chart->FOwnRecords.get();
    }
    if (FChartRecords != nullptr) {
        CopyChartRecords(*FChartRecords, *chart->FChartRecords, *fonts);
    }
}

} // namespace xls
