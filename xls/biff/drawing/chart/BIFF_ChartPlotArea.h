#pragma once
// The plot area of a chart (AXISPARENT, MS-XLS 2.4.12, with its axes, frame and chart group) and the chart group's
// style: a CHARTFORMAT (2.4.35) whose first child names the kind of chart, one class per kind.

#include "rtl/text/StringTypes.h"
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
    // The chart group's kind as a chart part's plot area names its element, without the prefix: "barChart",
    // "pie3DChart", "doughnutChart" ...
    virtual rtl::UnicodeString KindName() const = 0;

protected:
    // The kind record, the CHARTFORMAT's first child.
    const TChartRecord& KindRecord() const { return Record().Child(0); }
    // name2D, or name3D when the group has a CHART3D.
    rtl::UnicodeString PlainOr3D(const char16_t* name2D, const char16_t* name3D) const {
        return FChart3D != nullptr ? name3D : name2D;
    }

private:
    std::unique_ptr<TChart3D> FChart3D;
    std::unique_ptr<TChartLegend> FLegend;
    std::unique_ptr<TDataPoint> FDefDataPoint;
};

// The kinds, by the first child of the CHARTFORMAT: BAR, LINE, PIE, AREA, SCATTER, RADAR, SURF, RADARAREA, BOPPOP.
class TChartStyleBarColumn : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override { return PlainOr3D(u"barChart", u"bar3DChart"); }
};
class TChartStyleLine : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override { return PlainOr3D(u"lineChart", u"line3DChart"); }
};
// A pie with a hole (PIE's pcDonut above 0) is a doughnut.
class TChartStylePie : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override;
};
class TChartStyleArea : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override { return PlainOr3D(u"areaChart", u"area3DChart"); }
};
// A scatter whose points are bubbles (SCATTER's fBubbles) is a bubble chart.
class TChartStyleScatter : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override;
};
class TChartStyleRadar : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override { return u"radarChart"; }
};
class TChartStyleSurface : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override { return PlainOr3D(u"surfaceChart", u"surface3DChart"); }
};
// A filled radar: a chart part keeps it as a radar chart of the filled style.
class TChartStyleRadarArea : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override { return u"radarChart"; }
};
// A pie of a pie or a bar of a pie.
class TChartStyleBopPop : public TChartStyle {
public:
    using TChartStyle::TChartStyle;
    rtl::UnicodeString KindName() const override { return u"ofPieChart"; }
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
