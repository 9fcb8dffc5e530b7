#pragma once
// The chart sheets of a workbook. A chart sheet is a substream of its own (BOF of type chart, MS-XLS 2.1.7.20.1)
// named by its BOUNDSHEET; its records are kept as a tree, and its drawing (the shapes drawn on the chart, with their
// OBJ and TXO records) as a drawing of its own, which an MSODRAWING record without data stands for in the tree.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TSheetChart {
public:
    // sheetIndex is the position of the chart sheet among the file's sheets (its BOUNDSHEET); root is its tree and
    // drawing its drawing, empty when it has none.
    TSheetChart(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root,
                std::unique_ptr<TEscherDrawing> drawing);
    const rtl::UnicodeString& Name() const { return FName; }
    int32_t SheetIndex() const { return FSheetIndex; }
    TChartRecord& Rec() const { return *FRoot; }
    TEscherDrawing& Drawing() const { return *FDrawing; }
    // Writes the chart sheet's records, its drawing in the place of its drawing records.
    void WriteToStream(TXLSStream& stream) const;

private:
    rtl::UnicodeString FName;
    int32_t FSheetIndex;
    std::unique_ptr<TChartRecord> FRoot;
    std::unique_ptr<TEscherDrawing> FDrawing;
};

class TSheetCharts {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TSheetChart& GetItem(int32_t index) const;
    // Appends the chart sheet of that name and sheet index with its tree and drawing.
    TSheetChart& Add(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root,
                     std::unique_ptr<TEscherDrawing> drawing);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TSheetChart>> FItems;
};

} // namespace xls
