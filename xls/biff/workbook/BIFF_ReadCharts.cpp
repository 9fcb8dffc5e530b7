#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/biff/workbook/BIFF5.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"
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
    const bool listed = FBoundSheetIndex < FSheetNames.Count();
    const rtl::UnicodeString name = listed ? FSheetNames.GetString(FBoundSheetIndex) : UnnamedChartSheet;
    auto drawing = std::make_unique<TEscherDrawing>(FBIFF.Pictures(), FBIFF.FormulaHandler());
    std::unique_ptr<TChartRecord> root = ReadChartTree(name, *drawing);
    if (root == nullptr) {
        return;
    }
    const int32_t sheet = listed ? FSheetEntryModels[static_cast<size_t>(FBoundSheetIndex)] : -1;
    const TSheetChart& chart =
        FBIFF.SheetCharts().Add(std::make_unique<TSheetChart>(name, sheet, std::move(root), std::move(drawing)));
    // The records stay whatever they hold, but a chart that the workbook's sheet cannot show is reported, as an
    // embedded chart whose model does not read is.
    try {
        chart.Kinds();
        chart.Area();
    } catch (const std::exception& error) {
        ReportChartLeftOut(name, error);
    }
}

void TXLSReadBIFF::ReadEmbeddedChart() {
    if (!IsBIFF8()) {
        SkipSubstream();
        return;
    }
    TSheet& sheet = FBIFF.GetSheet(FSheetIndex);
    sheet.ChartTrees().SetFonts(&FManager.StyleSheet().Fonts());
    // A chart that does not read keeps its slot empty. The chart over the tree is built when the sheet's drawing
    // reads the chart's shape, which the substream follows.
    auto drawing = std::make_unique<TEscherDrawing>(FBIFF.Pictures(), FBIFF.FormulaHandler());
    std::unique_ptr<TChartRecord> root = ReadChartTree(sheet.Name(), *drawing);
    sheet.ChartTrees().Add(std::move(root), std::move(drawing));
}

std::unique_ptr<TChartRecord> TXLSReadBIFF::ReadChartTree(rtl::UnicodeStringView owner, TEscherDrawing& drawing) {
    // A drawing that does not read stays raw in the tree, as a sheet's does in its storage; so does one without
    // shapes, which would write nothing.
    const TChartDrawingReader readDrawing = [this, owner, &drawing](std::span<const TDrawingRecord> records) {
        return ReadChartDrawing(drawing, records, [this, owner](const rtl::UnicodeString& message) {
            FManager.Errors()->ReportWarning(rtl::Format(BIFFDrawingMessages::DrawingLeftOut, {owner, message}),
                                             XLSWarningPartNotRead);
        });
    };
    // Like a sheet's, the drawing stays raw in raw-objects mode or without the drawing group, its ids taken.
    const TChartDrawingReader keepRaw = [this](std::span<const TDrawingRecord> records) {
        FBIFF.Pictures().ReserveRawDrawing(records);
        return false;
    };
    try {
        return ReadChartSubstream(FStream, FManager.StyleSheet().Fonts(), Body().Bytes(),
                                  FRawObjects || FDrawingGroupFailed ? keepRaw : readDrawing);
    } catch (const std::exception& error) {
        // The tree's reading has passed over the substream to its EOF.
        ReportChartLeftOut(owner, error);
        return nullptr;
    }
}

} // namespace xls
