/*
 * Builds the small views of the chart model over records of a chart tree. Each constructor finds
 * the children it needs with ChildView or Find, so an absent child leaves a nullptr. TGelFrame
 * walks its record's data as OfficeArt records laid end to end and gathers the properties of each
 * OfficeArtFOPT. Axis views get their kind from ChartAxisKind, which rejects an unknown wType
 * before a view exists. Failures raise EBIFFError with the ChartMessages texts.
 */
#include "xls/biff/drawing/chart/BIFF_ChartParts.h"

#include "rtl/text/Format.h"
#include "xls/biff/drawing/BIFF_EscherRecords.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Utils.h"

#include <span>

namespace xls {

namespace {

// The OfficeArt record header (MS-ODRAW 2.2.1): the version and instance word, the record type, the body's length.
constexpr int32_t OfficeArtTypeOffset = 2;
// Offsets within each OfficeArt header: the record type at 2 and the 32-bit body length at 4.
constexpr int32_t OfficeArtLengthOffset = 4;

// AXIS (MS-XLS 2.4.11): wType.
constexpr int32_t AxisTypeOffset = 0;

} // namespace

// The font comes from the first FONTX child that Find returns; without one the text has no font.
TChartText::TChartText(TChartRecord& record) : TRecordObject(record) {
    const TChartRecord* fontX = record.Find(ChartRecordFontX);
    FFont = fontX != nullptr ? fontX->Font() : nullptr;
}

TGelFrame::TGelFrame(TChartRecord& record) : TRecordObject(record) {
    const std::vector<uint8_t>& data = record.Data();
    const auto size = static_cast<int64_t>(data.size());
    // The data must hold at least one whole header, and the first record must be an OfficeArtFOPT,
    // before any record is walked.
    if (size < MSOHeaderSize || LoadUInt16LE(data.data() + OfficeArtTypeOffset) != MSOFOPT) {
        throw EBIFFError(ChartMessages::GelFrameNotOPT);
    }
    int64_t offset = 0;
    // Records follow one another: each body starts right after its header, and the next header
    // right after that body. Trailing bytes shorter than a header are not read.
    while (offset + MSOHeaderSize <= size) {
        const uint8_t* header = data.data() + offset;
        const int64_t length = LoadUInt32LE(header + OfficeArtLengthOffset);
        const int64_t body = offset + MSOHeaderSize;
        // Comparing against the room left, rather than adding body and length, cannot overflow.
        // For example, with 40 bytes of data and a first record claiming 50 bytes, 50 exceeds the
        // room after the header, so it raises.
        if (length > size - body) {
            throw EBIFFError(rtl::Format(ChartMessages::GelFrameDamaged, {size}));
        }
        if (LoadUInt16LE(header + OfficeArtTypeOffset) == MSOFOPT) {
            // The instance declares the property count.
            TOPT table;
            // The first header word holds the version in its low 4 bits and the instance above
            // them. For example, 0x0043 gives 4 properties.
            table.ReadFromBuffer(
                std::span<const uint8_t>(data).subspan(static_cast<size_t>(body), static_cast<size_t>(length)),
                LoadUInt16LE(header) >> 4);
            FOPT.Append(table);
        }
        // Every OfficeArt record is counted, whether it is an OfficeArtFOPT or not.
        ++FOfficeArtRecordCount;
        offset = body + length;
    }
}

TPaintFrame::TPaintFrame(TChartRecord& record)
    : TRecordObject(record), FLineFormat(ChildView<TLineFormat>(record, ChartRecordLineFormat)),
      FAreaFormat(ChildView<TAreaFormat>(record, ChartRecordAreaFormat)),
      FGelFrame(ChildView<TGelFrame>(record, ChartRecordGelFrame)) {}

TPaintFrame::~TPaintFrame() = default;

TChartLegend::TChartLegend(TChartRecord& record)
    : TRecordObject(record), FFrame(ChildView<TPaintFrame>(record, ChartRecordFrame)) {}

TChartLegend::~TChartLegend() = default;

TChartAxisKind ChartAxisKind(const TChartRecord& axis) {
    const uint16_t type = axis.Word(AxisTypeOffset);
    // Only 0, 1 and 2 are valid. A wType of 3 raises, with the number shown in the message.
    if (type > static_cast<uint16_t>(TChartAxisKind::Series)) {
        throw EBIFFError(rtl::Format(ChartMessages::UnknownAxis, {type}));
    }
    return static_cast<TChartAxisKind>(type);
}

TChartAxis::TChartAxis(TChartRecord& record)
    : TRecordObject(record), FKind(ChartAxisKind(record)), FTick(ChildView<TTickFormat>(record, ChartRecordTick)) {}

TChartAxis::~TChartAxis() = default;

TCatSerAxis::TCatSerAxis(TChartRecord& record)
    : TChartAxis(record), FScaling(ChildView<TCatSerAxisScaling>(record, ChartRecordCatSerRange)) {}

TCatSerAxis::~TCatSerAxis() = default;

TValueAxis::TValueAxis(TChartRecord& record)
    : TChartAxis(record), FScaling(ChildView<TValueAxisScaling>(record, ChartRecordValueRange)) {}

TValueAxis::~TValueAxis() = default;

TDataPoint::TDataPoint(TChartRecord& record)
    : TRecordObject(record), FLineFormat(ChildView<TLineFormat>(record, ChartRecordLineFormat)),
      FAreaFormat(ChildView<TAreaFormat>(record, ChartRecordAreaFormat)),
      FMarkerFormat(ChildView<TMarkerFormat>(record, ChartRecordMarkerFormat)),
      FPieFormat(record.Find(ChartRecordPieFormat)), FAttachedLabel(record.Find(ChartRecordAttachedLabel)) {
    // This check runs after the member initializers, so the child views have already been looked
    // up by then.
    if (record.Count() == 0) {
        throw EBIFFError(ChartMessages::DataFormatEmpty);
    }
}

TDataPoint::~TDataPoint() = default;

} // namespace xls
