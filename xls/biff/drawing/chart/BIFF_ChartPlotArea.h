#pragma once
// The plot area of a chart (AXISPARENT, MS-XLS 2.4.12, with its axes, frame and chart group) and the chart group's
// style: a CHARTFORMAT (2.4.35) whose first child names the kind of chart, one class per kind.

#include "xls/biff/drawing/chart/BIFF_ChartParts.h"

#include <memory>

namespace xls {

// A CHARTFORMAT with its LEGEND, CHART3D and the chart group's default data point (a DATAFORMAT whose iss is above
// 0xF000); each is nullptr when absent.
class TChartStyle : public TRecordObject {
public:
    explicit TChartStyle(TChartRecord& record);
    ~TChartStyle() override;
    TChart3D* Chart3D() const { return FChart3D.get(); }
    TChartLegend* Legend() const { return FLegend.get(); }
    TDataPoint* DefDataPoint() const { return FDefDataPoint.get(); }

private:
    std::unique_ptr<TChart3D> FChart3D;
    std::unique_ptr<TChartLegend> FLegend;
    std::unique_ptr<TDataPoint> FDefDataPoint;
};

// The kinds, by the first child of the CHARTFORMAT: BAR, LINE, PIE, AREA, SCATTER, RADAR, SURF, RADARAREA, BOPPOP.
class TChartStyleBarColumn : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStyleLine : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStylePie : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStyleArea : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStyleScatter : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStyleRadar : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStyleSurface : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStyleRadarArea : public TChartStyle {
    using TChartStyle::TChartStyle;
};
class TChartStyleBopPop : public TChartStyle {
    using TChartStyle::TChartStyle;
};

// The style of a CHARTFORMAT: one without children raises "Chart style record is missing", one whose first child
// names no kind "Unknown chart style %.4X".
std::unique_ptr<TChartStyle> NewChartStyle(TChartRecord& chartFormat);

// An AXISPARENT with its axes by kind (each nullptr when absent), the style of its last CHARTFORMAT (a combination
// chart has several) and its FRAME.
class TChartPlotArea : public TRecordObject {
public:
    explicit TChartPlotArea(TChartRecord& record);
    ~TChartPlotArea() override;
    TCategoryAxis* CategoryAxis() const { return FCategoryAxis.get(); }
    TValueAxis* ValueAxis() const { return FValueAxis.get(); }
    TSerieAxis* SerieAxis() const { return FSerieAxis.get(); }
    TChartStyle* Style() const { return FStyle.get(); }
    TPaintFrame* Frame() const { return FFrame.get(); }

private:
    void AddAxis(TChartRecord& record);

    std::unique_ptr<TCategoryAxis> FCategoryAxis;
    std::unique_ptr<TValueAxis> FValueAxis;
    std::unique_ptr<TSerieAxis> FSerieAxis;
    std::unique_ptr<TChartStyle> FStyle;
    std::unique_ptr<TPaintFrame> FFrame;
};

} // namespace xls
