#pragma once
// The chart sheets of a workbook. A chart sheet is a substream of its own (BOF of type chart, MS-XLS 2.1.7.20.1)
// named by its BOUNDSHEET; its records are kept as a tree, and its drawing (the shapes drawn on the chart, with their
// OBJ and TXO records) as a drawing of its own, which an MSODRAWING record without data stands for in the tree.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"
#include "xls/core/model/workbook/XLSBIFFServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

// Where a chart sheet's chart area sits and how large it is, in points (the CHART record, MS-XLS 2.4.45).
struct TChartSheetArea {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

class TSheetChart {
public:
    // sheetIndex is the position of the chart sheet among the workbook's sheets, the model worksheet its BOUNDSHEET
    // made; root is its tree and drawing its drawing, empty when it has none.
    TSheetChart(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root,
                std::unique_ptr<TEscherDrawing> drawing);
    const rtl::UnicodeString& Name() const { return FName; }
    int32_t SheetIndex() const { return FSheetIndex; }
    TChartRecord& Rec() const { return *FRoot; }
    TEscherDrawing& Drawing() const { return *FDrawing; }
    // The kinds of the chart's groups with their series (ChartGroupKinds), and the chart area. A tree without a CHART
    // record raises "Can not find CHART record.", one whose CHART is cut short or whose group is of no known kind
    // raises as the records do.
    std::vector<TXLSChartKind> Kinds() const;
    TChartSheetArea Area() const;
    // Writes the chart sheet's records, its drawing in the place of its drawing records.
    void WriteToStream(TXLSStream& stream) const;

private:
    TChartRecord& ChartRecord() const;

    rtl::UnicodeString FName;
    int32_t FSheetIndex;
    std::unique_ptr<TChartRecord> FRoot;
    std::unique_ptr<TEscherDrawing> FDrawing;
};

class TSheetCharts {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TSheetChart& GetItem(int32_t index) const;
    TSheetChart& Add(std::unique_ptr<TSheetChart> chart);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TSheetChart>> FItems;
};

} // namespace xls
