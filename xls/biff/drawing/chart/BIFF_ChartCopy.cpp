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

bool ReadChartDrawing(TEscherDrawing& drawing, std::span<const TDrawingRecord> records,
                      const TDrawingWarningEvent& warn) {
    try {
        drawing.LoadFromRecords(records);
        if (drawing.ShapeCount() > 0) {
            return true;
        }
    } catch (const rtl::Exception& error) {
        warn(error.Message());
    }
    drawing.Clear();
    return false;
}

void CopyChartRecords(const TChartRecord& source, TChartRecord& destination, TXc12Fonts& fonts,
                      TEscherDrawing* sourceDrawing, TEscherDrawing* destinationDrawing) {
    TXLSErrorManager errors;
    TXLSStream stream(errors);
    stream.CreateMemoryStream();
    TChartDrawingWriter writeDrawing;
    if (sourceDrawing != nullptr) {
        writeDrawing = [sourceDrawing](TXLSStream& target) { sourceDrawing->WriteToStream(target); };
    }
    WriteChartRecords(source, stream, writeDrawing);
    stream.Seek(0, rtl::soBeginning);
    TChartDrawingReader readDrawing;
    if (destinationDrawing != nullptr) {
        // The drawing was written from a drawing that read: a failure here keeps its records in the tree.
        readDrawing = [destinationDrawing](std::span<const TDrawingRecord> records) {
            return ReadChartDrawing(*destinationDrawing, records, [](const rtl::UnicodeString&) {});
        };
    }
    // A whole substream's BOF is read first, as the sheet's reader reads it, so that the records after it are the
    // substream's own rather than a substream nested in it.
    if (source.Count() > 0 && source.Child(0).Id() == ChartRecordBOF) {
        TBIFFHeader header;
        std::vector<uint8_t> bof;
        stream.ReadHeader(header);
        stream.ReadBody(header, bof);
        destination.Append(header.RecID, std::move(bof));
    }
    ReadChartRecords(destination, stream, fonts, readDrawing);
    if (sourceDrawing != nullptr && destinationDrawing != nullptr) {
        destinationDrawing->RegisterAsCopyOf(*sourceDrawing);
    }
}

void TShapeOutsideMsoChart::WriteObj(TXLSStream& stream) {
    if (FChartRecords == nullptr) {
        return;
    }
    TChartDrawingWriter writeDrawing;
    if (FChartDrawing != nullptr) {
        writeDrawing = [this](TXLSStream& target) { FChartDrawing->WriteToStream(target); };
    }
    WriteChartRecords(*FChartRecords, stream, writeDrawing);
}

TShapeOutsideMsoChart::TShapeOutsideMsoChart() : TShapeOutsideMso(okChart) {}

TShapeOutsideMsoChart::~TShapeOutsideMsoChart() = default;

TChartRecord& TShapeOutsideMsoChart::EnsureChartRecords() {
    if (FChartRecords == nullptr) {
        FOwnRecords = NewChartRoot();
        FChartRecords = FOwnRecords.get();
    }
    return *FChartRecords;
}

void TShapeOutsideMsoChart::AssignTo(TShapeOutsideMso& destination) const {
    auto* chart = dynamic_cast<TShapeOutsideMsoChart*>(&destination);
    TXc12Fonts* fonts = chart != nullptr && chart->FFonts != nullptr ? chart->FFonts : FFonts;
    if (chart == nullptr || fonts == nullptr) {
        throw rtl::Exception(BIFFDrawingMessages::WrongShapeInAssign);
    }
    chart->EnsureChartRecords();
    if (FChartDrawing != nullptr && chart->FChartDrawing == nullptr) {
        chart->FOwnDrawing = std::make_unique<TEscherDrawing>(FChartDrawing->Group(), FChartDrawing->FormulaHandler());
        chart->FChartDrawing = chart->FOwnDrawing.get();
    }
    if (FChartRecords != nullptr) {
        CopyChartRecords(*FChartRecords, *chart->FChartRecords, *fonts, FChartDrawing,
                         FChartDrawing != nullptr ? chart->FChartDrawing : nullptr);
    }
}

} // namespace xls
