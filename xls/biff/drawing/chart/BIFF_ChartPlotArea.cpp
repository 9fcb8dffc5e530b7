/*
 * Builds the plot area view of a chart by walking its record's children in order. CHARTFORMAT gets
 * a style, chosen by the id of its first child. Each AXIS gets a view chosen by its wType, and
 * FRAME gets a paint frame. TChartStyle walks its own children the same way for the legend, the
 * 3-D record and the default DATAFORMAT. When a kind repeats, the later child replaces the earlier
 * view. KindName reads a field of the style's kind record to tell pie from doughnut and scatter
 * from bubble.
 */
#include "xls/biff/drawing/chart/BIFF_ChartPlotArea.h"

#include "rtl/text/Format.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/biff/stream/BIFF_Utils.h"

namespace xls {

namespace {

// DATAFORMAT (MS-XLS 2.4.74): iss; above this it formats the whole chart group.
constexpr int32_t DataFormatIssOffset = 4;
// An iss strictly above 0xF000 marks a default data format. For example, 0xFFFD counts, but 0xF000
// itself does not.
constexpr uint16_t ChartGroupIss = 0xF000;

// PIE (MS-XLS 2.4.195): pcDonut, the size of the hole in percent of the pie.
constexpr int32_t PieDonutOffset = 2;
// SCATTER (2.4.243): its flags; bit 0 fBubbles.
constexpr int32_t ScatterFlagsOffset = 4;
constexpr uint16_t ScatterBubbles = 0x0001;

} // namespace

TChartStyle::TChartStyle(TChartRecord& record) : TRecordObject(record) {
    // A later LEGEND, CHART3D or chart-wide DATAFORMAT replaces the view built for an earlier one.
    for (int32_t i = 0; i < record.Count(); ++i) {
        TChartRecord& child = record.Child(i);
        if (child.Id() == ChartRecordLegend) {
            FLegend = std::make_unique<TChartLegend>(child);
        } else if (child.Id() == ChartRecordChart3D) {
            FChart3D = std::make_unique<TChart3D>(child);
        } else if (child.Id() == ChartRecordDataFormat && child.Word(DataFormatIssOffset) > ChartGroupIss) {
            FDefDataPoint = std::make_unique<TDataPoint>(child);
        }
    }
}

TChartStyle::~TChartStyle() = default;

rtl::UnicodeString TChartStylePie::KindName() const {
    // Any pcDonut above zero means a doughnut, whether or not the chart is 3-D. For example,
    // pcDonut 50 gives "doughnutChart", and 0 falls to PlainOr3D.
    return KindRecord().Word(PieDonutOffset) > 0 ? u"doughnutChart" : PlainOr3D(u"pieChart", u"pie3DChart");
}

rtl::UnicodeString TChartStyleScatter::KindName() const {
    // Only bit 0 matters. Flags 0x0003 give "bubbleChart", and 0x0002 gives "scatterChart".
    return (KindRecord().Word(ScatterFlagsOffset) & ScatterBubbles) != 0 ? u"bubbleChart" : u"scatterChart";
}

std::unique_ptr<TChartStyle> NewChartStyle(TChartRecord& chartFormat) {
    // The first child decides the style, so an empty CHARTFORMAT cannot have one. An unlisted
    // first id raises with that id in hex.
    if (chartFormat.Count() == 0) {
        throw EBIFFError(ChartMessages::StyleMissing);
    }
    const uint16_t kind = chartFormat.Child(0).Id();
    switch (kind) {
    case ChartRecordBar:
        return std::make_unique<TChartStyleBarColumn>(chartFormat);
    case ChartRecordLine:
        return std::make_unique<TChartStyleLine>(chartFormat);
    case ChartRecordPie:
        return std::make_unique<TChartStylePie>(chartFormat);
    case ChartRecordArea:
        return std::make_unique<TChartStyleArea>(chartFormat);
    case ChartRecordScatter:
        return std::make_unique<TChartStyleScatter>(chartFormat);
    case ChartRecordRadar:
        return std::make_unique<TChartStyleRadar>(chartFormat);
    case ChartRecordSurf:
        return std::make_unique<TChartStyleSurface>(chartFormat);
    case ChartRecordRadarArea:
        return std::make_unique<TChartStyleRadarArea>(chartFormat);
    case ChartRecordBopPop:
        return std::make_unique<TChartStyleBopPop>(chartFormat);
    default:
        throw EBIFFError(rtl::Format(ChartMessages::UnknownStyle, {kind}));
    }
}

TChartPlotArea::TChartPlotArea(TChartRecord& record) : TRecordObject(record) {
    for (int32_t i = 0; i < record.Count(); ++i) {
        TChartRecord& child = record.Child(i);
        // Each CHARTFORMAT, FRAME or axis of a given kind replaces the view an earlier one built.
        if (child.Id() == ChartRecordChartFormat) {
            FStyle = NewChartStyle(child);
        } else if (child.Id() == ChartRecordAxis) {
            AddAxis(child);
        } else if (child.Id() == ChartRecordFrame) {
            FFrame = std::make_unique<TPaintFrame>(child);
        }
    }
}

TChartPlotArea::~TChartPlotArea() = default;

void TChartPlotArea::AddAxis(TChartRecord& record) {
    // ChartAxisKind raises on any wType above Series, so the switch covers every value that
    // returns.
    switch (ChartAxisKind(record)) {
    case TChartAxisKind::Category:
        FCategoryAxis = std::make_unique<TCategoryAxis>(record);
        break;
    case TChartAxisKind::Value:
        FValueAxis = std::make_unique<TValueAxis>(record);
        break;
    case TChartAxisKind::Series:
        FSerieAxis = std::make_unique<TSerieAxis>(record);
        break;
    }
}

} // namespace xls
