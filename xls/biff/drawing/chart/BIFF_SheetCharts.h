#pragma once
// The chart sheets of a workbook. A chart sheet is a substream of its own (BOF of type chart, MS-XLS 2.1.7.20.1)
// named by its BOUNDSHEET; its records are kept as a tree, its drawing records among them as they are.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TXc12Fonts;
class TXLSStream;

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
    // Reads the chart sheet whose BOF (with body bof) was just read, up to its EOF. A chart sheet that does not read
    // raises and is not added.
    TSheetChart& ReadChartSheet(TXLSStream& stream, rtl::UnicodeStringView name, int32_t sheetIndex, TXc12Fonts& fonts,
                                std::span<const uint8_t> bof);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TSheetChart>> FItems;
};

} // namespace xls
