#include "xls/biff/drawing/chart/BIFF_SheetCharts.h"

#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

namespace xls {

TSheetChart::TSheetChart(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root,
                         std::unique_ptr<TEscherDrawing> drawing)
    : FName(name), FSheetIndex(sheetIndex), FRoot(std::move(root)), FDrawing(std::move(drawing)) {}

void TSheetChart::WriteToStream(TXLSStream& stream) const {
    WriteChartRecords(*FRoot, stream, [this](TXLSStream& target) { FDrawing->WriteToStream(target); });
}

TSheetChart& TSheetCharts::GetItem(int32_t index) const {
    CheckListIndex(index, Count());
    return *FItems[static_cast<size_t>(index)];
}

TSheetChart& TSheetCharts::Add(rtl::UnicodeStringView name, int32_t sheetIndex, std::unique_ptr<TChartRecord> root,
                               std::unique_ptr<TEscherDrawing> drawing) {
    return *FItems.emplace_back(std::make_unique<TSheetChart>(name, sheetIndex, std::move(root), std::move(drawing)));
}

} // namespace xls
