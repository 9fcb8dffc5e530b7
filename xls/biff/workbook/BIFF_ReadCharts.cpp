#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

namespace xls {

namespace {

// The name of a chart sheet the sheet list does not name.
constexpr char16_t UnnamedChartSheet[] = u"Chart";

} // namespace

void TXLSReadBIFF::ReadChartSheet() {
    if (!IsBIFF8()) {
        SkipSubstream();
        return;
    }
    const rtl::UnicodeString name =
        FBoundSheetIndex < FSheetNames.Count() ? FSheetNames.GetString(FBoundSheetIndex) : UnnamedChartSheet;
    std::unique_ptr<TChartRecord> root = ReadChartTree(name);
    if (root != nullptr) {
        FBIFF.SheetCharts().Add(name, FBoundSheetIndex, std::move(root));
    }
}

void TXLSReadBIFF::ReadEmbeddedChart() {
    if (!IsBIFF8()) {
        SkipSubstream();
        return;
    }
    TSheet& sheet = FBIFF.GetSheet(FSheetIndex);
    sheet.ChartTrees().SetFonts(&FManager.StyleSheet().Fonts());
    // A chart that does not read keeps its slot empty.
    TChartRecord* tree = sheet.ChartTrees().Add(ReadChartTree(sheet.Name()));
    if (tree == nullptr) {
        return;
    }
    try {
        sheet.Charts().AddFromFile(*tree, FManager.StyleSheet().Fonts());
    } catch (const std::exception& error) {
        // The substream is read to its EOF already.
        sheet.ChartTrees().Drop(*tree);
        ReportChartLeftOut(sheet.Name(), error);
    }
}

std::unique_ptr<TChartRecord> TXLSReadBIFF::ReadChartTree(rtl::UnicodeStringView owner) {
    try {
        return ReadChartSubstream(FStream, FManager.StyleSheet().Fonts(), Body().Bytes());
    } catch (const std::exception& error) {
        // The tree's reading has passed over the substream to its EOF.
        ReportChartLeftOut(owner, error);
        return nullptr;
    }
}

} // namespace xls
