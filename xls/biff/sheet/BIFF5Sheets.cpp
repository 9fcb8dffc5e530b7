#include "xls/biff/sheet/BIFF5Sheets.h"

#include "rtl/core/Exceptions.h"
#include "rtl/core/MadeOnFirstUse.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace xls {

namespace {

// The bits of WINDOW2's option word (MS-XLS 2.4.346) that the sheet options show.
constexpr std::pair<TSheetOption, uint16_t> Window2OptionBits[] = {
    {soShowFormulas, 0x0001}, {soGridlines, 0x0002}, {soRowColHeadings, 0x0004},
    {soFrozenPanes, 0x0008},  {soShowZeros, 0x0010},
};

// The bits of WSBOOL (MS-XLS 2.4.351) that the workspace options show.
constexpr std::pair<TWorkspaceOption, uint16_t> WsBoolOptionBits[] = {
    {woShowAutoBreaks, 0x0001}, {woApplyStyles, 0x0020}, {woRowSumsBelow, 0x0040},
    {woColSumsRight, 0x0080},   {woFitToPage, 0x0100},   {woOutlineSymbols, 0x0400},
};

// One less than a DIMENSIONS field that counts one past the last row or column; 0 when it is 0.
int32_t LastOf(uint32_t plus1) {
    return plus1 > 0 ? static_cast<int32_t>(std::min<uint32_t>(plus1 - 1, INT32_MAX)) : 0;
}

template <class TEnum, size_t N>
rtl::TSmallSet<TEnum> OptionsOfWord(uint16_t word, const std::pair<TEnum, uint16_t> (&bits)[N]) {
    rtl::TSmallSet<TEnum> options;
    for (const auto& [option, bit] : bits) {
        if ((word & bit) != 0) {
            options.Include(option);
        }
    }
    return options;
}

// word with the bits of the options in it set and the bits of the others cleared.
template <class TEnum, size_t N>
uint16_t WordWithOptions(uint16_t word, rtl::TSmallSet<TEnum> options, const std::pair<TEnum, uint16_t> (&bits)[N]) {
    for (const auto& [option, bit] : bits) {
        word = options.Contains(option) ? word | bit : word & ~bit;
    }
    return word;
}

} // namespace

void TPane::Clear() {
    *this = TPane();
}

void TSelectedAreas::SetSingleCell(int32_t col, int32_t row) {
    std::vector<TCellArea97>& areas = Areas();
    if (areas.empty()) {
        Add(col, row, col, row);
    } else {
        areas.resize(1);
        areas.front().Col1 = areas.front().Col2 = col;
        areas.front().Row1 = areas.front().Row2 = row;
    }
    FActiveCol = col;
    FActiveRow = row;
}

// The sheet's drawing and what is bound to its shapes: the controls, the drawing objects and the charts, each chart
// over one of the record trees of the charts embedded in the sheet.
class TSheet::TDrawingParts {
public:
    explicit TDrawingParts(const TSheets& sheets)
        : Drawing(sheets.Group(), sheets.FormulaHandler()), Controls(Drawing), Objects(Drawing),
          Charts(Drawing, sheets.FormulaHandler(), sheets.Fonts()) {
        Drawing.SetOnShapeRead([this](TEscherDrawing&, TShape& shape) { ShapeRead(shape); });
    }
    TDrawingParts(const TDrawingParts&) = delete;
    TDrawingParts& operator=(const TDrawingParts&) = delete;

    // Empties the charts, controls and drawing objects, then the drawing whose shapes they hold; the trees stay.
    void ClearDrawing() {
        Charts.Clear();
        Controls.Clear();
        Objects.Clear();
        Drawing.Clear();
    }

    // Empties the drawing and the trees.
    void Clear() {
        ClearDrawing();
        ChartTrees.Clear();
        FChartShapesJoined = 0;
    }

    void ReadDrawing(std::span<const TDrawingRecord> records, const TChartLeftOutEvent& chartLeftOut) {
        ClearDrawing();
        FChartLeftOut = &chartLeftOut;
        try {
            Drawing.LoadFromRecords(records);
        } catch (...) {
            FChartLeftOut = nullptr;
            // The shapes read before the fault have joined the objects.
            ClearDrawing();
            throw;
        }
        FChartLeftOut = nullptr;
    }

    // The drawing before the controls, the drawing objects and the charts, which are bound to its shapes, and the
    // trees before the charts, which reference them.
    TEscherDrawing Drawing;
    TControlObjects Controls;
    TDrawingObjects Objects;
    TEmbeddedChartTrees ChartTrees;
    TDrwCharts Charts;

private:
    // Sorts a shape read into the drawing into the lists by its kind.
    void ShapeRead(TShape& shape);
    // Joins a chart shape to the next record tree of the embedded charts; false when that chart was left out.
    bool JoinNextChartTree(TShapeOutsideMsoChart& chart);
    // Binds a chart to a chart shape read; a chart whose model does not read is left out.
    void AddChartFromFile(TShape& shape);

    // How many of the drawing's chart shapes have been joined to a tree.
    int32_t FChartShapesJoined = 0;
    // Set while the drawing reads.
    const TChartLeftOutEvent* FChartLeftOut = nullptr;
};

void TSheet::TDrawingParts::ShapeRead(TShape& shape) {
    // Host controls join the control collections; pictures, text boxes and notes the drawing objects.
    if (shape.ShapeType() == ShapeTypeHostControl) {
        Controls.AddFromFile(shape);
    } else {
        Objects.AddFromFile(shape);
    }
    // A chart in a group is placed by the group rather than by cells: it takes its records but is not listed.
    if (shape.Outside() != nullptr && shape.Outside()->Kind() == okChart &&
        JoinNextChartTree(static_cast<TShapeOutsideMsoChart&>(*shape.Outside())) && shape.ClientAnchor() != nullptr) {
        AddChartFromFile(shape);
    }
}

bool TSheet::TDrawingParts::JoinNextChartTree(TShapeOutsideMsoChart& chart) {
    // The chart substreams lie between the drawing's records, so every tree is read before the drawing ends; the
    // n-th chart shape takes the n-th tree. A shape past the last substream is left unjoined.
    const int32_t slot = FChartShapesJoined++;
    if (slot >= ChartTrees.Count()) {
        return true;
    }
    chart.SetChartRecords(ChartTrees.GetItem(slot));
    chart.SetFonts(ChartTrees.Fonts());
    chart.SetChartDrawing(ChartTrees.Drawing(slot));
    return chart.ChartRecords() != nullptr;
}

void TSheet::TDrawingParts::AddChartFromFile(TShape& shape) {
    try {
        Charts.AddFromFile(shape);
    } catch (const std::exception& error) {
        if (FChartLeftOut == nullptr) {
            throw;
        }
        // The shape stays in the drawing, as a chart whose substream did not read.
        auto& chart = static_cast<TShapeOutsideMsoChart&>(*shape.Outside());
        ChartTrees.Drop(*chart.ChartRecords());
        chart.SetChartRecords(nullptr);
        chart.SetChartDrawing(nullptr);
        (*FChartLeftOut)(error);
    }
}

TSheet::TSheet(TSheets& collection, int32_t index) : TBasicSheet(collection, rtl::Format(u"Sheet%d", {index + 1})) {}

TSheet::~TSheet() = default;

int32_t TBasicSheet::Index() const {
    for (int32_t i = 0; i < FCollection.Count(); ++i) {
        if (&FCollection.GetItem(i) == this) {
            return i;
        }
    }
    return -1;
}

TRecordStorageSheet& TSheet::Storage() {
    return rtl::MadeOnFirstUse(FStorage);
}

const TRecordStorageSheet& TSheet::Storage() const {
    return FStorage != nullptr ? *FStorage : TRecordStorageSheet::Untouched();
}

TMergedCells& TSheet::MergedCells() {
    return rtl::MadeOnFirstUse(FMergedCells);
}

const TMergedCells& TSheet::MergedCells() const {
    return rtl::MadeOnFirstUse(FMergedCells);
}

TPane& TSheet::Pane() {
    return rtl::MadeOnFirstUse(FPane);
}

TSelectedAreas& TSheet::SelectedAreas() {
    return rtl::MadeOnFirstUse(FSelectedAreas);
}

TConditionalFormats& TSheet::ConditionalFormats() {
    return rtl::MadeOnFirstUse(FConditionalFormats, Collection().FormulaHandler());
}

const TConditionalFormats& TSheet::ConditionalFormats() const {
    return rtl::MadeOnFirstUse(FConditionalFormats, Collection().FormulaHandler());
}

TDataValidations& TSheet::Validations() {
    return rtl::MadeOnFirstUse(FValidations, Collection().FormulaHandler());
}

const TDataValidations& TSheet::Validations() const {
    return rtl::MadeOnFirstUse(FValidations, Collection().FormulaHandler());
}

TAutoFilters& TSheet::AutoFilters() {
    return MadeAutoFilters();
}

const TAutoFilters& TSheet::AutoFilters() const {
    return MadeAutoFilters();
}

TAutoFilters& TSheet::MadeAutoFilters() const {
    return rtl::MadeOnFirstUse(FAutoFilters, *this, Collection().FormulaHandler().InternalNames(),
                               DrawingParts().Controls.ComboBoxes());
}

TSheet::TDrawingParts& TSheet::DrawingParts() const {
    return rtl::MadeOnFirstUse(FDrawingParts, Collection());
}

TEscherDrawing& TSheet::Drawing() {
    return DrawingParts().Drawing;
}

const TEscherDrawing& TSheet::Drawing() const {
    return DrawingParts().Drawing;
}

TControlObjects& TSheet::ControlsObjects() {
    return DrawingParts().Controls;
}

TDrawingObjects& TSheet::DrawingObjects() {
    return DrawingParts().Objects;
}

TEmbeddedChartTrees& TSheet::ChartTrees() const {
    return DrawingParts().ChartTrees;
}

TDrwCharts& TSheet::Charts() const {
    return DrawingParts().Charts;
}

void TSheet::Clear() {
    // A part freed reads as a new sheet's. The selected areas are emptied, where a new list selects A1, and the
    // autofilter also deletes the sheet's filter database name, which the file may have given without a filter.
    FStorage.reset();
    FMergedCells.reset();
    FPane.reset();
    SelectedAreas().Clear();
    FConditionalFormats.reset();
    FValidations.reset();
    AutoFilters().Clear();
    DrawingParts().Clear();
    FSheetProtection = AllSheetProtections;
    FIsRead = false;
    FFirstRow = FLastRow = FFirstCol = FLastCol = 0;
}

void TSheet::ClearDrawing() {
    if (FDrawingParts != nullptr) {
        FDrawingParts->ClearDrawing();
    }
}

void TSheet::ReadDrawing(std::span<const TDrawingRecord> records, const TChartLeftOutEvent& chartLeftOut) {
    DrawingParts().ReadDrawing(records, chartLeftOut);
}

void TSheet::AfterRead() {
    const TRecordStorageSheet& storage = std::as_const(*this).Storage();
    FFirstRow = static_cast<int32_t>(std::min<uint32_t>(storage.FirstRow(), INT32_MAX));
    FFirstCol = storage.FirstCol();
    FLastRow = LastOf(storage.LastRowPlus1());
    FLastCol = LastOf(storage.LastColPlus1());
}

void TSheet::Assign(const TSheet& source) {
    SetDefaultColWidth(source.DefaultColWidth());
    SetOptions(source.Options());
    SetWorkspaceOptions(source.WorkspaceOptions());
    FSheetProtection = source.FSheetProtection;
    SetZoom(source.Zoom());
    SetZoomPreview(source.ZoomPreview());
    FRecalcFormulas = source.FRecalcFormulas;
    FHidden = source.FHidden;
    FMergedCells.reset();
    if (source.FMergedCells != nullptr) {
        for (int32_t i = 0; i < source.FMergedCells->Count(); ++i) {
            const TCellArea97& area = source.FMergedCells->Get(i);
            MergedCells().Add(area.Col1, area.Row1, area.Col2, area.Row2);
        }
    }
}

void TBasicSheet::SetName(rtl::UnicodeStringView name) {
    if (rtl::WideSameText(name, FName)) {
        return;
    }
    const TBasicSheet* other = FCollection.FindByName(name);
    if (other != nullptr && other != this) {
        throw EBIFFError(rtl::Format(BIFFMessages::SheetNameExists, {name}));
    }
    FName = name;
}

TSheetOptions TSheet::Options() const {
    return OptionsOfWord(Storage().Window2Options(), Window2OptionBits);
}

void TSheet::SetOptions(TSheetOptions options) {
    // The word's other bits (right to left, the selected tab, the gridline colour, outline symbols, page-break
    // preview) are the file's and stay.
    TRecordStorageSheet& storage = Storage();
    storage.SetWindow2Options(WordWithOptions(storage.Window2Options(), options, Window2OptionBits));
}

TWorkspaceOptions TSheet::WorkspaceOptions() const {
    return OptionsOfWord(Storage().WsBool(), WsBoolOptionBits);
}

void TSheet::SetWorkspaceOptions(TWorkspaceOptions options) {
    TRecordStorageSheet& storage = Storage();
    storage.SetWsBool(WordWithOptions(storage.WsBool(), options, WsBoolOptionBits));
}

TSheet& TSheets::Add() {
    return *FSheets.emplace_back(std::make_unique<TSheet>(*this, Count()));
}

TSheet& TSheets::GetItem(int32_t index) const {
    CheckListIndex(index, Count());
    return *FSheets[index];
}

TSheet* TSheets::FindByName(rtl::UnicodeStringView name) const {
    const auto found = std::find_if(FSheets.begin(), FSheets.end(),
                                    [name](const auto& s) { return rtl::WideSameText(s->Name(), name); });
    return found == FSheets.end() ? nullptr : found->get();
}

TSheet& TSheets::Reset() {
    Clear();
    return Add();
}

} // namespace xls
