#include "xls/biff/drawing/chart/BIFF_SheetCharts.h"

#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

namespace xls {

TSheetChart::TSheetChart(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root)
    : FName(name), FSheetIndex(sheetIndex), FRoot(std::move(root)) {}

TSheetChart& TSheetCharts::GetItem(int32_t index) const {
    CheckListIndex(index, Count());
    return *FItems[static_cast<size_t>(index)];
}

TSheetChart& TSheetCharts::Add(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root) {
    return *FItems.emplace_back(std::make_unique<TSheetChart>(name, sheetIndex, std::move(root)));
}

} // namespace xls
