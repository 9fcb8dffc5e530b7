#pragma once
// The small pieces of the chart model: views over one record of a chart tree and the records below it (formats,
// frames, texts, legends, axes, data points). They reference the records of the tree and own nothing of it; the tree
// must outlive them.

#include "xls/biff/drawing/BIFF_EscherRecords.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"

#include <cstdint>
#include <memory>

namespace xls {

class TXc12Font;

// A view of one record.
class TRecordObject {
public:
    explicit TRecordObject(TChartRecord& record) : FRecord(record) {}
    virtual ~TRecordObject() = default;
    TRecordObject(const TRecordObject&) = delete;
    TRecordObject& operator=(const TRecordObject&) = delete;
    TChartRecord& Record() const { return FRecord; }

private:
    TChartRecord& FRecord;
};

// LINEFORMAT, AREAFORMAT, MARKERFORMAT, TICK, CATSERRANGE, VALUERANGE and CHART3D (MS-XLS 2.4.156, 2.4.20, 2.4.160,
// 2.4.323, 2.4.38, 2.4.341, 2.4.44).
class TLineFormat : public TRecordObject {
    using TRecordObject::TRecordObject;
};
class TAreaFormat : public TRecordObject {
    using TRecordObject::TRecordObject;
};
class TMarkerFormat : public TRecordObject {
    using TRecordObject::TRecordObject;
};
class TTickFormat : public TRecordObject {
    using TRecordObject::TRecordObject;
};
class TCatSerAxisScaling : public TRecordObject {
    using TRecordObject::TRecordObject;
};
class TValueAxisScaling : public TRecordObject {
    using TRecordObject::TRecordObject;
};
class TChart3D : public TRecordObject {
    using TRecordObject::TRecordObject;
};

// A TEXT record with the font of its FONTX child (nullptr without one).
class TChartText : public TRecordObject {
public:
    explicit TChartText(TChartRecord& record);
    TXc12Font* Font() const { return FFont; }

private:
    TXc12Font* FFont; // not owned
};

// A GELFRAME (MS-XLS 2.4.128): the fill of a frame as OfficeArt records, an OfficeArtFOPT first, often an
// OfficeArtTertiaryFOPT after it. The data stays whole in the record, so that writing keeps every OfficeArt record;
// a first record that is not an OfficeArtFOPT raises "First MSO record in Gelframe is not OPT".
class TGelFrame : public TRecordObject {
public:
    explicit TGelFrame(TChartRecord& record);
    // The fill properties: those of every OfficeArtFOPT of the data, with their complex data (gradient colours,
    // picture names).
    const TOPT& OPT() const { return FOPT; }
    // The OfficeArt records of the data, the OfficeArtFOPT included.
    int32_t OfficeArtRecordCount() const { return FOfficeArtRecordCount; }

private:
    TOPT FOPT;
    int32_t FOfficeArtRecordCount = 0;
};

// A FRAME with its LINEFORMAT, AREAFORMAT and GELFRAME children; each is nullptr when absent.
class TPaintFrame : public TRecordObject {
public:
    explicit TPaintFrame(TChartRecord& record);
    ~TPaintFrame() override;
    TLineFormat* LineFormat() const { return FLineFormat.get(); }
    TAreaFormat* AreaFormat() const { return FAreaFormat.get(); }
    TGelFrame* GelFrame() const { return FGelFrame.get(); }

private:
    std::unique_ptr<TLineFormat> FLineFormat;
    std::unique_ptr<TAreaFormat> FAreaFormat;
    std::unique_ptr<TGelFrame> FGelFrame;
};

// A LEGEND with its FRAME (nullptr without one).
class TChartLegend : public TRecordObject {
public:
    explicit TChartLegend(TChartRecord& record);
    ~TChartLegend() override;
    TPaintFrame* Frame() const { return FFrame.get(); }

private:
    std::unique_ptr<TPaintFrame> FFrame;
};

// The kinds of an AXIS record's wType (MS-XLS 2.4.11).
enum class TChartAxisKind : uint8_t { Category = 0, Value = 1, Series = 2 };

// An AXIS with its TICK (nullptr when absent).
class TChartAxis : public TRecordObject {
public:
    explicit TChartAxis(TChartRecord& record);
    ~TChartAxis() override;
    TChartAxisKind Kind() const { return FKind; }
    TTickFormat* Tick() const { return FTick.get(); }

private:
    TChartAxisKind FKind;
    std::unique_ptr<TTickFormat> FTick;
};

// A category or series axis with its CATSERRANGE (nullptr when absent).
class TCatSerAxis : public TChartAxis {
public:
    explicit TCatSerAxis(TChartRecord& record);
    ~TCatSerAxis() override;
    TCatSerAxisScaling* Scaling() const { return FScaling.get(); }

private:
    std::unique_ptr<TCatSerAxisScaling> FScaling;
};
class TCategoryAxis : public TCatSerAxis {
    using TCatSerAxis::TCatSerAxis;
};
class TSerieAxis : public TCatSerAxis {
    using TCatSerAxis::TCatSerAxis;
};

// A value axis with its VALUERANGE (nullptr when absent).
class TValueAxis : public TChartAxis {
public:
    explicit TValueAxis(TChartRecord& record);
    ~TValueAxis() override;
    TValueAxisScaling* Scaling() const { return FScaling.get(); }

private:
    std::unique_ptr<TValueAxisScaling> FScaling;
};

// An AXIS record's kind; another wType raises "Unknown axis type %d".
TChartAxisKind ChartAxisKind(const TChartRecord& axis);

// A DATAFORMAT (MS-XLS 2.4.74) with its formats; one without children raises "DATAFORMAT has no child records".
class TDataPoint : public TRecordObject {
public:
    explicit TDataPoint(TChartRecord& record);
    ~TDataPoint() override;
    TLineFormat* LineFormat() const { return FLineFormat.get(); }
    TAreaFormat* AreaFormat() const { return FAreaFormat.get(); }
    TMarkerFormat* MarkerFormat() const { return FMarkerFormat.get(); }
    TChartRecord* PieFormat() const { return FPieFormat; }
    TChartRecord* AttachedLabel() const { return FAttachedLabel; }

private:
    std::unique_ptr<TLineFormat> FLineFormat;
    std::unique_ptr<TAreaFormat> FAreaFormat;
    std::unique_ptr<TMarkerFormat> FMarkerFormat;
    TChartRecord* FPieFormat = nullptr;     // not owned
    TChartRecord* FAttachedLabel = nullptr; // not owned
};

// A view of the child of that id, nullptr when record has none.
template <class TView>
std::unique_ptr<TView> ChildView(const TChartRecord& record, uint16_t id) {
    TChartRecord* child = record.Find(id);
    return child != nullptr ? std::make_unique<TView>(*child) : nullptr;
}

} // namespace xls
