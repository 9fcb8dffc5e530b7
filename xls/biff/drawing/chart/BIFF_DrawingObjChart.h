#pragma once
// The chart model of the charts embedded in a sheet. Each chart substream of a sheet is read into a record tree
// (TChartRecord); TEmbeddedChartTrees keeps a sheet's trees in the order the sheet holds them, which is the order of
// the sheet's chart shapes, whose OBJ record each substream follows (MS-XLS 2.1.7.20.5). TDrwCharts binds a TDrwChart
// to each chart shape the drawing reads and builds it over the shape's tree: its anchor, its series, plot area,
// labels, default texts and sheet options, which read and change the shape and the records of the tree. A tree
// belongs to its holder, a chart only references it.

#include "rtl/core/SmallSet.h"
#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_DrawingObjAnchor.h"
#include "xls/biff/drawing/chart/BIFF_ChartPlotArea.h"
#include "xls/biff/drawing/chart/BIFF_ChartSerie.h"
#include "xls/core/model/workbook/XLSBIFFServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TEscherDrawing;
class TFormulaHandler;
class TXc12Fonts;

// A TEXT of the chart with its POS, AI, OBJECTLINK and SERIESTEXT children, each nullptr when absent.
class TChartLabel : public TChartText {
public:
    explicit TChartLabel(TChartRecord& text);
    TChartRecord* Pos() const { return FPos; }
    TChartRecord* AI() const { return FAI; }
    TChartRecord* ObjectLink() const { return FObjectLink; }
    TChartRecord* SeriesText() const { return FSeriesText; }

private:
    TChartRecord* FPos;        // not owned
    TChartRecord* FAI;         // not owned
    TChartRecord* FObjectLink; // not owned
    TChartRecord* FSeriesText; // not owned
};
using TChartLabels = std::vector<std::unique_ptr<TChartLabel>>;

// SHTPROPS (MS-XLS 2.4.261) flags: only the visible cells are plotted (fPlotVisOnly), the chart is not sized with
// the window (fNotSizeWith).
enum TChartSheetOption : uint8_t { csoOnlyVisibleCells = 1, csoDoNotSize = 2 };
using TChartSheetOptions = rtl::TSmallSet<TChartSheetOption>;

// The kinds of the chart groups (CHARTFORMAT) of every axis group of a CHART record's children, in the order of the
// records, each with the number of series drawn in it (SERIES whose SERTOCRT names the group). A group of no known
// kind raises.
std::vector<TXLSChartKind> ChartGroupKinds(const TChartRecord& chart);

// An embedded chart: the anchor of its shape and the model over its records.
class TDrwChart : public TDrwAnchor {
public:
    // Binds the chart to shape and builds the model over root, the tree of the shape's chart; the failures of the
    // model's records raise. shape, root, handler and fonts are not owned and must outlive the chart.
    TDrwChart(rtl::UnicodeStringView name, TShape& shape, TChartRecord& root, TFormulaHandler& handler,
              TXc12Fonts& fonts);
    ~TDrwChart() override;
    TDrwChart(const TDrwChart&) = delete;
    TDrwChart& operator=(const TDrwChart&) = delete;

    TChartRecord& Rec() const { return FRoot; }
    TChartRecord& ChartRecord() const { return *FChart; }
    // The chart's default texts (DEFAULTTEXT 2 and 3), nullptr when absent.
    TChartText* DefaultTextA() const { return FDefaultTextA.get(); }
    TChartText* DefaultTextB() const { return FDefaultTextB.get(); }
    const TChartLabels& Labels() const { return FLabels; }
    const TXLSChartSeries& Series() const { return FSeries; }
    // nullptr for a chart without an AXISPARENT or FRAME.
    TChartPlotArea* PlotArea() const { return FPlotArea.get(); }
    TPaintFrame* Frame() const { return FFrame.get(); }
    // Without a SHTPROPS both raise "Property has no data"; writing keeps the record's other bits.
    TChartSheetOptions SheetOptions() const;
    void SetSheetOptions(TChartSheetOptions options);
    // The kinds of the chart's groups (ChartGroupKinds of its CHART record).
    std::vector<TXLSChartKind> Kinds() const { return ChartGroupKinds(*FChart); }

private:
    void Load(TFormulaHandler& handler, TXc12Fonts& fonts);
    // Takes the DEFAULTTEXT at index and the TEXT after it; returns the index of that TEXT.
    int32_t TakeDefaultText(int32_t index);

    TChartRecord& FRoot;
    TChartRecord* FChart = nullptr;    // not owned
    TChartRecord* FShtProps = nullptr; // not owned
    std::unique_ptr<TChartText> FDefaultTextA;
    std::unique_ptr<TChartText> FDefaultTextB;
    TChartLabels FLabels;
    TXLSChartSeries FSeries;
    std::unique_ptr<TChartPlotArea> FPlotArea;
    std::unique_ptr<TPaintFrame> FFrame;
};

// The record trees of the charts embedded in one sheet, one slot per chart substream in order of appearance, so
// that the slots stay in step with the sheet's chart shapes; the slot of a chart that did not read is empty.
class TEmbeddedChartTrees {
public:
    int32_t Count() const { return static_cast<int32_t>(FSlots.size()); }
    // The tree of a slot; nullptr for a chart that did not read.
    TChartRecord* GetItem(int32_t index) const;
    // The chart's own drawing, which an MSODRAWING without data stands for in its tree; nullptr when it has none.
    TEscherDrawing* Drawing(int32_t index) const;
    // Appends a slot holding root, which may be nullptr, and the chart's drawing.
    TChartRecord* Add(std::unique_ptr<TChartRecord> root, std::unique_ptr<TEscherDrawing> drawing = nullptr);
    // Empties the slot of root, which no chart may reference any more.
    void Drop(const TChartRecord& root);
    void Clear() { FSlots.clear(); }
    // The workbook fonts the trees' FONTX and FBI records name, which a chart copy reads against; not owned.
    TXc12Fonts* Fonts() const { return FFonts; }
    void SetFonts(TXc12Fonts* fonts) { FFonts = fonts; }

private:
    struct TSlot {
        std::unique_ptr<TChartRecord> Tree;
        std::unique_ptr<TEscherDrawing> Drawing;
    };
    std::vector<TSlot> FSlots;
    TXc12Fonts* FFonts = nullptr; // not owned
};

// The embedded charts of one sheet, each bound to a chart shape of the sheet's drawing and named "Chart " with its
// collection id.
class TDrwCharts {
public:
    // drawing, handler and fonts are not owned and must outlive the charts.
    TDrwCharts(TEscherDrawing& drawing, TFormulaHandler& handler, TXc12Fonts& fonts)
        : FDrawing(drawing), FHandler(handler), FFonts(fonts) {}
    TDrwCharts(const TDrwCharts&) = delete;
    TDrwCharts& operator=(const TDrwCharts&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FCharts.size()); }
    TDrwChart& GetItem(int32_t index) const;
    // Binds a chart shape read from the file and builds the chart over the tree joined to it; a shape that no chart
    // substream followed gets an empty tree of its own. A tree whose model does not read raises and adds nothing.
    TDrwChart& AddFromFile(TShape& shape);
    // A new chart shape in the drawing, anchored from C2 to I17, whose chart has no records yet.
    TDrwChart& Add();
    // Removes every chart and its shape.
    void Clear();

private:
    TDrwChart& Append(TShape& shape, TChartRecord& root);

    TEscherDrawing& FDrawing;
    TFormulaHandler& FHandler;
    TXc12Fonts& FFonts;
    std::vector<std::unique_ptr<TDrwChart>> FCharts;
    int32_t FNextId = 1;
};

} // namespace xls
