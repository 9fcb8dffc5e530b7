/*
 * Builds the chart model over a chart's record tree. TDrwChart finds the CHART record and walks
 * its children once, wrapping series, labels, default texts, the frame and the plot area, and
 * keeping a pointer to SHTPROPS. ChartGroupKinds reads a CHART record's chart groups and counts
 * the series drawn in each. TEmbeddedChartTrees holds one slot per substream so that indices stay
 * matched to chart shapes. TDrwCharts creates each TDrwChart over a shape's tree and names it with
 * a running id.
 */
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"

#include "rtl/numbers/NumberConversions.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherShapes.h"
#include "xls/biff/drawing/BIFF_OutsideObj.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

#include <algorithm>

namespace xls {

namespace {

// DEFAULTTEXT (MS-XLS 2.4.88): id, 2 for the texts of the whole chart, 3 for those of the chart group.
constexpr int32_t DefaultTextIdOffset = 0;
constexpr uint16_t DefaultTextOfChart = 2;
constexpr uint16_t DefaultTextOfGroup = 3;
// SHTPROPS (2.4.261): the flags word and the two this model shows.
constexpr int32_t ShtPropsFlagsOffset = 0;
// Reads and writes of SHTPROPS touch only these bits of the flags word.
constexpr uint16_t ShtPropsOptionBits = 0x0006;
// SERTOCRT (2.4.256): id, the index of the chart group (CHARTFORMAT, counted over the chart) that draws the series.
constexpr int32_t SerToCrtGroupOffset = 0;

// The chart group index of a SERIES; -1 for a trendline's or an error bar's, which draws in its parent series' group.
int32_t SeriesGroup(const TChartRecord& series) {
    // Series without a SERTOCRT return -1, and ChartGroupKinds leaves them uncounted.
    const TChartRecord* link = series.Find(ChartRecordSerToCrt);
    return link != nullptr ? link->Word(SerToCrtGroupOffset) : -1;
}

} // namespace

// The child pointers are looked up once, here, so children added later are not seen by the label.
TChartLabel::TChartLabel(TChartRecord& text)
    : TChartText(text), FPos(text.Find(ChartRecordPos)), FAI(text.Find(ChartRecordAI)),
      FObjectLink(text.Find(ChartRecordObjectLink)), FSeriesText(text.Find(ChartRecordSeriesText)) {}

TDrwChart::TDrwChart(rtl::UnicodeStringView name, TShape& shape, TChartRecord& root, TFormulaHandler& handler,
                     TXc12Fonts& fonts)
    : TDrwAnchor(name, shape), FRoot(root) {
    Load(handler, fonts);
}

TDrwChart::~TDrwChart() = default;

void TDrwChart::Load(TFormulaHandler& handler, TXc12Fonts& fonts) {
    // A whole substream has its records below CHART; a tree of chart records alone is walked as it is.
    const bool substream = FRoot.Count() > 0 && FRoot.Child(0).Id() == ChartRecordBOF;
    FChart = substream ? FRoot.Find(ChartRecordChart) : &FRoot;
    if (FChart == nullptr) {
        throw EBIFFError(ChartMessages::ChartMissing);
    }
    // FRAME, AXISPARENT and SHTPROPS are reassigned on each match, so the last one of each kind
    // wins.
    for (int32_t i = 0; i < FChart->Count(); ++i) {
        TChartRecord& record = FChart->Child(i);
        switch (record.Id()) {
        case ChartRecordSeries:
            FSeries.push_back(std::make_unique<TXLSChartSerie>(record, handler, fonts));
            break;
        case ChartRecordDefaultText:
            // TakeDefaultText returns the TEXT's index, so the loop's increment steps past it and
            // that TEXT is not also kept as a label. For example, a DEFAULTTEXT at 4 sets i to 5,
            // and the walk resumes at 6.
            i = TakeDefaultText(i);
            break;
        case ChartRecordText:
            FLabels.push_back(std::make_unique<TChartLabel>(record));
            break;
        case ChartRecordFrame:
            FFrame = std::make_unique<TPaintFrame>(record);
            break;
        case ChartRecordAxisParent:
            FPlotArea = std::make_unique<TChartPlotArea>(record);
            break;
        case ChartRecordShtProps:
            FShtProps = &record;
            break;
        default:
            break;
        }
    }
}

int32_t TDrwChart::TakeDefaultText(int32_t index) {
    const TChartRecord& defaultText = FChart->Child(index);
    const int32_t textIndex = index + 1;
    // A DEFAULTTEXT not directly followed by a TEXT raises TextMissing, which aborts building the
    // chart.
    if (textIndex >= FChart->Count() || FChart->Child(textIndex).Id() != ChartRecordText) {
        throw EBIFFError(ChartMessages::TextMissing);
    }
    TChartRecord& text = FChart->Child(textIndex);
    const uint16_t id = defaultText.Word(DefaultTextIdOffset);
    if (id == DefaultTextOfChart) {
        FDefaultTextA = std::make_unique<TChartText>(text);
    } else if (id == DefaultTextOfGroup) {
        FDefaultTextB = std::make_unique<TChartText>(text);
    }
    return textIndex;
}

TChartSheetOptions TDrwChart::SheetOptions() const {
    if (FShtProps == nullptr) {
        throw EBIFFError(ChartMessages::NoData);
    }
    return TChartSheetOptions::FromBits(FShtProps->Word(ShtPropsFlagsOffset) & ShtPropsOptionBits);
}

void TDrwChart::SetSheetOptions(TChartSheetOptions options) {
    if (FShtProps == nullptr) {
        throw EBIFFError(ChartMessages::NoData);
    }
    const uint16_t flags = FShtProps->Word(ShtPropsFlagsOffset);
    // For example, flags 0x000B with option bits 0x0004 give (0x000B & ~0x0006) | 0x0004 = 0x000D.
    FShtProps->SetWord(ShtPropsFlagsOffset,
                       static_cast<uint16_t>((flags & ~ShtPropsOptionBits) | (options.Bits() & ShtPropsOptionBits)));
}

// The first pass lists every CHARTFORMAT across the AXISPARENT children in record order, building
// a temporary style only to get its name, so an unknown kind raises. The second pass adds each
// series to the group its SERTOCRT names. For example, two groups and a series with group 1 count
// that series into kinds[1]; -1 and out-of-range groups are skipped.
std::vector<TXLSChartKind> ChartGroupKinds(const TChartRecord& chart) {
    std::vector<TXLSChartKind> kinds;
    for (int32_t i = 0; i < chart.Count(); ++i) {
        const TChartRecord& axisGroup = chart.Child(i);
        for (int32_t j = 0; axisGroup.Id() == ChartRecordAxisParent && j < axisGroup.Count(); ++j) {
            if (axisGroup.Child(j).Id() == ChartRecordChartFormat) {
                kinds.push_back({NewChartStyle(axisGroup.Child(j))->KindName(), 0});
            }
        }
    }
    for (int32_t i = 0; i < chart.Count(); ++i) {
        const TChartRecord& record = chart.Child(i);
        const int32_t group = record.Id() == ChartRecordSeries ? SeriesGroup(record) : -1;
        if (group >= 0 && group < static_cast<int32_t>(kinds.size())) {
            ++kinds[static_cast<size_t>(group)].SeriesCount;
        }
    }
    return kinds;
}

TChartRecord* TEmbeddedChartTrees::GetItem(int32_t index) const {
    CheckListIndex(index, Count());
    return FSlots[static_cast<size_t>(index)].Tree.get();
}

TEscherDrawing* TEmbeddedChartTrees::Drawing(int32_t index) const {
    CheckListIndex(index, Count());
    return FSlots[static_cast<size_t>(index)].Drawing.get();
}

TChartRecord* TEmbeddedChartTrees::Add(std::unique_ptr<TChartRecord> root, std::unique_ptr<TEscherDrawing> drawing) {
    FSlots.push_back({std::move(root), std::move(drawing)});
    return FSlots.back().Tree.get();
}

// The slot stays in the list and is only emptied, so the indices of later slots still match their
// shapes.
void TEmbeddedChartTrees::Drop(const TChartRecord& root) {
    for (TSlot& slot : FSlots) {
        if (slot.Tree.get() == &root) {
            slot.Tree.reset();
            slot.Drawing.reset();
        }
    }
}

TDrwChart& TDrwCharts::GetItem(int32_t index) const {
    CheckListIndex(index, Count());
    return *FCharts[static_cast<size_t>(index)];
}

TDrwChart& TDrwCharts::AddFromFile(TShape& shape) {
    // The shape must be a chart shape, since its outside object is cast to TShapeOutsideMsoChart
    // without a check.
    auto& chart = static_cast<TShapeOutsideMsoChart&>(*shape.Outside());
    return Append(shape, chart.EnsureChartRecords());
}

TDrwChart& TDrwCharts::Add() {
    TShapeClientAnchor& shape = FDrawing.AddChart();
    auto& chart = static_cast<TShapeOutsideMsoChart&>(*shape.Outside());
    // A copy into the chart reads its fonts against the workbook's.
    chart.SetFonts(&FFonts);
    return Append(shape, chart.EnsureChartRecords());
}

TDrwChart& TDrwCharts::Append(TShape& shape, TChartRecord& root) {
    // FNextId rises only after the chart has built, so a constructor that throws uses no id and
    // appends nothing.
    auto chart = std::make_unique<TDrwChart>(u"Chart " + rtl::IntToStr(FNextId), shape, root, FHandler, FFonts);
    ++FNextId;
    return *FCharts.emplace_back(std::move(chart));
}

void TDrwCharts::Clear() {
    for (const auto& chart : FCharts) {
        FDrawing.RemoveShape(chart->Shape());
    }
    // FNextId is not reset here, so charts added afterwards keep counting from where the old ids
    // stopped.
    FCharts.clear();
}

} // namespace xls
