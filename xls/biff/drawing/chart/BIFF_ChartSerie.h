#pragma once
// The series of a chart (SERIES, MS-XLS 2.4.252): its data as formulas (the AI records of 2.4.15 below it), its name,
// its default data point with the bar shape, and its other data points. The setters change the records of the tree.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/chart/BIFF_ChartParts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TFormulaHandler;
class TXc12Fonts;

// The bar shape of CHART3DBARSHAPE (MS-XLS 2.4.41): riser in the low byte, taper in the high one.
enum TSerieItemGeomtery : uint8_t {
    sigDefault,
    sigCylinder,
    sigPyramid,
    sigChoppedPyramid,
    sigCone,
    sigChoppedCone,
    sigLast
};

using TDataPoints = std::vector<std::unique_ptr<TDataPoint>>;

class TXLSChartSerie {
public:
    // series is a SERIES record of a tree; handler and fonts are not owned and must outlive the series.
    TXLSChartSerie(TChartRecord& series, TFormulaHandler& handler, TXc12Fonts& fonts);
    ~TXLSChartSerie();
    TXLSChartSerie(const TXLSChartSerie&) = delete;
    TXLSChartSerie& operator=(const TXLSChartSerie&) = delete;

    TChartRecord& Record() const { return FSeries; }

    // The formula texts of the values, the bubble sizes (Values2) and the categories. Reading one whose AI the
    // series lacks raises "Property has no data"; writing encodes the text, and writing Values with an area also
    // sets the series' value count to the area's cells.
    rtl::UnicodeString Values() const { return FormulaOf(AIValues); }
    void SetValues(rtl::UnicodeStringView text);
    rtl::UnicodeString Values2() const { return FormulaOf(AIBubbleSizes); }
    void SetValues2(rtl::UnicodeStringView text) { SetFormula(AIBubbleSizes, text); }
    rtl::UnicodeString Category() const { return FormulaOf(AICategories); }
    void SetCategory(rtl::UnicodeStringView text) { SetFormula(AICategories, text); }
    // The name: a formula text, or a literal between double quotes. A text written with a leading double quote is
    // a literal, kept in a SERIESTEXT after the name's AI (inserted when there is none).
    rtl::UnicodeString SerieName() const;
    void SetSerieName(rtl::UnicodeStringView text);

    const TDataPoints& DataPoints() const { return FDataPoints; }
    TDataPoint* DefDataPoint() const { return FDefDataPoint.get(); }
    // True when the default DATAFORMAT has at least 3 children. Setting true gives one with fewer the default
    // formats (bar shape, line, area, pie and marker formats); setting false changes nothing.
    bool HasDefDataPoint() const;
    void SetHasDefDataPoint(bool value);
    // The bar shape; sigDefault without a CHART3DBARSHAPE, where writing changes nothing.
    TSerieItemGeomtery Geomtery() const;
    void SetGeomtery(TSerieItemGeomtery value);

private:
    // The AI ids (MS-XLS 2.4.15).
    enum TAIId : uint8_t { AIName, AIValues, AICategories, AIBubbleSizes, AICount };

    void Build();
    void TakeDefDataPoint(TChartRecord& dataFormat);
    TChartRecord& AI(TAIId id) const;
    rtl::UnicodeString FormulaOf(TAIId id) const;
    void SetFormula(TAIId id, rtl::UnicodeStringView text);
    void SetLiteralName(rtl::UnicodeStringView name);

    TChartRecord& FSeries;
    TFormulaHandler& FHandler;
    TXc12Fonts& FFonts;
    // The child positions of the AI records by id, -1 when absent.
    std::array<int32_t, AICount> FAIPositions{-1, -1, -1, -1};
    TChartRecord* FBarShape = nullptr; // not owned
    std::unique_ptr<TDataPoint> FDefDataPoint;
    TDataPoints FDataPoints;
};

using TXLSChartSeries = std::vector<std::unique_ptr<TXLSChartSerie>>;

} // namespace xls
