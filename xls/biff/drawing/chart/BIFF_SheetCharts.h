#pragma once
// The chart sheets of a workbook. A chart sheet is a substream of its own (BOF of type chart, MS-XLS 2.1.7.20.1)
// named by its BOUNDSHEET; its records are kept as a tree, its drawing records among them as they are.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TSheetChart {
public:
    // sheetIndex is the position of the chart sheet among the file's sheets (its BOUNDSHEET); root is its tree.
    TSheetChart(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root);
    const rtl::UnicodeString& Name() const { return FName; }
    int32_t SheetIndex() const { return FSheetIndex; }
    TChartRecord& Rec() const { return *FRoot; }

private:
    rtl::UnicodeString FName;
    int32_t FSheetIndex;
    std::unique_ptr<TChartRecord> FRoot;
};

class TSheetCharts {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TSheetChart& GetItem(int32_t index) const;
    // Appends the chart sheet of that name and sheet index with its tree.
    TSheetChart& Add(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TSheetChart>> FItems;
};

} // namespace xls
