/*
 * Lists the pictures, text boxes, charts, preset shapes and word art of a sheet's parsed drawing
 * document in typed collections, and tracks the highest shape id met. AfterRead rebuilds every
 * list from scratch, walking two-cell, then one-cell, then absolute anchors. For each anchor,
 * collectors are tried in turn, and each returns nullptr when the object is not of its kind. BIFF
 * imports first write a new anchor and object into the drawing document, then collect it like a
 * read one. Anchor positions go between EMU offsets and fractions of a cell. Cell sizes come from
 * the rows and columns given by SetCellSizes, or from fixed defaults until it is called.
 */
#include "xls/api/wrappers/XLSDrawing.h"

#include "rtl/text/Format.h"
#include "xls/api/wrappers/XLSRowsColumns.h"
#include "xls/core/model/package/Xc12GraphicManager.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Props.h"
#include "xls/drawing/xpgParseDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace xls {

using namespace xpgParseDrawing;
using xpgParseDrawingCommon::TCT_Shape;

namespace {

// What the drawing classes keep for an integer attribute that was not given.
constexpr int32_t UnsetId = 0x7FFFFFF0;

// The name of a chart sheet's chart, the first and only chart of its sheet, as a chartsheet's drawing names it.
constexpr char16_t ChartSheetChartName[] = u"Chart 1";

// The sizes of a cell where the sheet gives none: a 64-pixel column and a 15-point row.
constexpr int64_t DefaultColumnWidthEmu = 609600;
// 64 pixels at 9525 EMU each is 609600, and 15 points at 12700 EMU each is 190500.
constexpr int64_t DefaultRowHeightEmu = 190500;

// The fraction of size that offset (EMU) covers, within 0 to 1; 0 for a cell of no size.
double FractionOf(int32_t offset, int64_t size) {
    // For example, an offset of 304800 in a 609600-wide column gives 0.5. A negative offset clamps
    // to 0, and one past the cell's size clamps to 1.
    if (size <= 0 || offset == TCT_Marker_Pos::MarkerUnset) {
        return 0;
    }
    return std::clamp(static_cast<double>(offset) / static_cast<double>(size), 0.0, 1.0);
}

// The non-visual properties' id and name of whatever holds them; nullptr when absent.
template <class T>
const TCT_NonVisualDrawingProps* DrawingProps(const T* nonVisual) {
    return nonVisual != nullptr ? nonVisual->GetCNvPr() : nullptr;
}

const TCT_NonVisualDrawingProps* ShapeProps(const TCT_Shape* shape) {
    return shape != nullptr ? DrawingProps(shape->GetNvSpPr()) : nullptr;
}

// A missing props gives an empty name, so every listed object gets a name string.
rtl::UnicodeString NameOf(const TCT_NonVisualDrawingProps* props) {
    return props != nullptr ? props->GetName() : rtl::UnicodeString();
}

// The id that a shape, else a group shape, else a picture of the objects carries (graphic frames and connectors take
// no part); nullptr when the first of them present has no non-visual properties.
const TCT_NonVisualDrawingProps* IdHolder(const TEG_ObjectChoices& objects) {
    // The first object present decides: a shape with no non-visual properties returns nullptr
    // without trying the group or the picture.
    if (objects.GetSp() != nullptr) {
        return ShapeProps(objects.GetSp());
    }
    if (objects.GetGrpSp() != nullptr) {
        return DrawingProps(objects.GetGrpSp()->GetNvGrpSpPr());
    }
    if (objects.GetPic() != nullptr) {
        return DrawingProps(objects.GetPic()->GetNvPicPr());
    }
    return nullptr;
}

// Adds one entry per group of a list of chart-kind groups; a kind's series sit in its shared settings or in itself.
template <class TList>
void AddKinds(std::vector<TXLSChartKind>& kinds, const char16_t* name, const TList& list) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        const auto& group = list.GetItem(i);
        int32_t series = 0;
        // The test is resolved at compile time for each list's item type. It picks the groups that
        // hold series directly or through their shared settings.
        if constexpr (requires { group.GetSers(); }) {
            series = group.GetSers().Count();
        } else {
            series = group.GetShared().GetSers().Count();
        }
        // One entry per group, so a plot area with two bar chart groups gives two barChart
        // entries.
        kinds.push_back({name, series});
    }
}

// The order in which a chart part's plot area holds its kinds, and so lists them; an .xls chart's groups, which come
// in the order of its records, are put in it.
constexpr std::array<std::u16string_view, 16> ChartKindOrder = {
    u"areaChart",    u"area3DChart",  u"lineChart",      u"line3DChart",   u"stockChart", u"radarChart",
    u"scatterChart", u"pieChart",     u"pie3DChart",     u"doughnutChart", u"barChart",   u"bar3DChart",
    u"ofPieChart",   u"surfaceChart", u"surface3DChart", u"bubbleChart"};

void SortChartKinds(std::vector<TXLSChartKind>& kinds) {
    // A name not in ChartKindOrder ranks 16 and so sorts after every known kind.
    const auto rank = [](const TXLSChartKind& kind) {
        return std::find(ChartKindOrder.begin(), ChartKindOrder.end(), kind.Name) - ChartKindOrder.begin();
    };
    // The sort is stable, so groups of the same kind keep the order of their records.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&rank](const TXLSChartKind& a, const TXLSChartKind& b) { return rank(a) < rank(b); });
}

} // namespace

TXLSDrawingAnchor::TXLSDrawingAnchor(const TCT_TwoCellAnchor& anchor)
    : FKind(TXLSDrawingAnchorKind::TwoCell), FFrom(&anchor.GetFrom()), FTo(&anchor.GetTo()) {}

TXLSDrawingAnchor::TXLSDrawingAnchor(const TCT_OneCellAnchor& anchor)
    : FKind(TXLSDrawingAnchorKind::OneCell), FFrom(anchor.GetFrom()), FExt(anchor.GetExt()) {}

TXLSDrawingAnchor::TXLSDrawingAnchor(const TCT_AbsoluteAnchor& anchor)
    : FKind(TXLSDrawingAnchorKind::Absolute), FPos(anchor.GetPos()), FExt(anchor.GetExt()) {}

TXLSDrawingImage::TXLSDrawingImage(const TXLSDrawingAnchor& anchor, const TCT_Picture& picture)
    : TXLSDrwTwoPosShape(anchor, NameOf(DrawingProps(picture.GetNvPicPr()))), FPicture(picture) {}

TXc12GraphicImage* TXLSDrawingImage::GetImage() const {
    // Images are only collected when the picture has both a blip fill and a blip, so this chain is
    // set for every listed image.
    return FPicture.GetBlipFill()->GetBlip()->GetPicture();
}

TXLSDrawingChart::TXLSDrawingChart(const TXLSDrawingAnchor& anchor, rtl::UnicodeString name,
                                   std::vector<TXLSChartKind> kinds)
    : TXLSDrwTwoPosShape(anchor, std::move(name)), FBIFFKinds(std::move(kinds)) {
    // Sorting here makes a BIFF chart list its kinds in the same order that GetKinds gives for a
    // chart part.
    SortChartKinds(FBIFFKinds);
}

std::vector<TXLSChartKind> TXLSDrawingChart::GetKinds() const {
    // A chart with no chart part came from BIFF records, and its kinds were sorted when it was
    // built.
    if (FChart == nullptr) {
        return FBIFFKinds;
    }
    std::vector<TXLSChartKind> kinds;
    const xpgParseChart::TCT_Chart* chart = FChart->GetChartSpace().GetChart();
    const xpgParseChart::TCT_PlotArea* area = chart != nullptr ? chart->GetPlotArea() : nullptr;
    if (area == nullptr) {
        return kinds;
    }
    // The calls follow ChartKindOrder, so the result needs no sort.
    AddKinds(kinds, u"areaChart", area->GetAreaCharts());
    AddKinds(kinds, u"area3DChart", area->GetArea3DCharts());
    AddKinds(kinds, u"lineChart", area->GetLineCharts());
    AddKinds(kinds, u"line3DChart", area->GetLine3DCharts());
    AddKinds(kinds, u"stockChart", area->GetStockCharts());
    AddKinds(kinds, u"radarChart", area->GetRadarCharts());
    AddKinds(kinds, u"scatterChart", area->GetScatterCharts());
    AddKinds(kinds, u"pieChart", area->GetPieCharts());
    AddKinds(kinds, u"pie3DChart", area->GetPie3DCharts());
    AddKinds(kinds, u"doughnutChart", area->GetDoughnutCharts());
    AddKinds(kinds, u"barChart", area->GetBarCharts());
    AddKinds(kinds, u"bar3DChart", area->GetBar3DCharts());
    AddKinds(kinds, u"ofPieChart", area->GetOfPieCharts());
    AddKinds(kinds, u"surfaceChart", area->GetSurfaceCharts());
    AddKinds(kinds, u"surface3DChart", area->GetSurface3DCharts());
    AddKinds(kinds, u"bubbleChart", area->GetBubbleCharts());
    return kinds;
}

TXLSDrawingShape::TXLSDrawingShape(const TXLSDrawingAnchor& anchor, const TCT_Shape& shape)
    : TXLSDrwTwoPosShape(anchor, NameOf(ShapeProps(&shape))), FShape(shape) {}

TXLSDrawingImage* TXLSDrawingImages::Collect(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    const TCT_Picture* picture = objects.GetPic();
    // Only a picture that has a blip counts. Anything else returns nullptr so the caller can try
    // the next collector.
    if (picture == nullptr || picture->GetBlipFill() == nullptr || picture->GetBlipFill()->GetBlip() == nullptr) {
        return nullptr;
    }
    return Add(std::make_unique<TXLSDrawingImage>(anchor, *picture));
}

TXLSDrawingShape* TXLSDrawingShapes::Collect(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    const TCT_Shape* shape = objects.GetSp();
    // Only a shape with a preset geometry is listed; a shape with no preset geometry returns
    // nullptr.
    if (shape == nullptr || shape->GetSpPr() == nullptr || shape->GetSpPr()->GetGeometry().GetPrstGeom() == nullptr) {
        return nullptr;
    }
    return Add(std::make_unique<TXLSDrawingShape>(anchor, *shape));
}

TXLSDrawingWordArt* TXLSDrawingWordArts::Collect(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    const TCT_Shape* shape = objects.GetSp();
    const xpgParseDrawingCommon::TCT_TextBody* text = shape != nullptr ? shape->GetTxBody() : nullptr;
    // Word art is recognised by a 3D scene in its text body's properties.
    if (text == nullptr || text->GetBodyPr() == nullptr || text->GetBodyPr()->GetScene3d() == nullptr) {
        return nullptr;
    }
    return Add(std::make_unique<TXLSDrawingWordArt>(anchor, *shape));
}

TXLSDrawingTextBox* TXLSDrawingTextBoxes::Collect(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    const TCT_Shape* shape = objects.GetSp();
    const xpgParseDrawingCommon::TCT_ShapeNonVisual* nonVisual = shape != nullptr ? shape->GetNvSpPr() : nullptr;
    // A text box is a shape whose non-visual shape properties carry the txBox flag.
    if (nonVisual == nullptr || nonVisual->GetCNvSpPr() == nullptr || !nonVisual->GetCNvSpPr()->GetTxBox()) {
        return nullptr;
    }
    return Add(std::make_unique<TXLSDrawingTextBox>(anchor, *shape));
}

TXLSDrawingChart* TXLSDrawingCharts::Collect(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    const TCT_GraphicalObjectFrame* frame = objects.GetGraphicFrame();
    if (frame == nullptr || !frame->HasChart()) {
        return nullptr;
    }
    return Add(std::make_unique<TXLSDrawingChart>(anchor, NameOf(DrawingProps(frame->GetNvGraphicFramePr())),
                                                  *frame->GetChart()));
}

TXLSDrawingChart* TXLSDrawingCharts::CollectBIFF(const TXLSDrawingAnchor& anchor, rtl::UnicodeString name,
                                                 std::vector<TXLSChartKind> kinds) {
    return Add(std::make_unique<TXLSDrawingChart>(anchor, std::move(name), std::move(kinds)));
}

void TXLSDrawing::Clear() {
    // The ids seen so far are forgotten, so a re-read starts counting again from FirstShapeId.
    FNextShapeId = FirstShapeId;
    FImages.Clear();
    FShapes.Clear();
    FWordArts.Clear();
    FTextBoxes.Clear();
    FCharts.Clear();
}

TXPGDocXLSXDrawing* TXLSDrawing::GetDocument() const {
    // The document is looked up once and cached. The dynamic_cast yields nullptr when the sheet's
    // drawing is not an xlsx drawing document, and a null result is looked up again on the next
    // call.
    if (FDocument == nullptr && FSheet != nullptr) {
        FDocument = dynamic_cast<TXPGDocXLSXDrawing*>(FSheet->GetDrawing());
    }
    return FDocument;
}

void TXLSDrawing::AfterRead() {
    Clear();
    // A sheet whose read made no drawing document has nothing to list.
    const bool made = FDocument != nullptr || (FSheet != nullptr && FSheet->HasDrawing());
    TXPGDocXLSXDrawing* document = made ? GetDocument() : nullptr;
    if (document == nullptr) {
        return;
    }
    const TEG_Anchor& anchors = document->GetWsDr().GetAnchors();
    // The lists follow anchor kind first and document order second: every two-cell object comes
    // before every one-cell one.
    for (int32_t i = 0; i < anchors.GetTwoCellAnchors().Count(); ++i) {
        const TCT_TwoCellAnchor& anchor = anchors.GetTwoCellAnchors().GetItem(i);
        CollectTwoCell(TXLSDrawingAnchor(anchor), anchor.GetObjects());
    }
    for (int32_t i = 0; i < anchors.GetOneCellAnchors().Count(); ++i) {
        const TCT_OneCellAnchor& anchor = anchors.GetOneCellAnchors().GetItem(i);
        CollectOneCell(TXLSDrawingAnchor(anchor), anchor.GetObjects());
    }
    for (int32_t i = 0; i < anchors.GetAbsoluteAnchors().Count(); ++i) {
        const TCT_AbsoluteAnchor& anchor = anchors.GetAbsoluteAnchors().GetItem(i);
        // The absolute path calls CollectImageOrChart directly, which raises no id, so the id is
        // raised here.
        RaiseNextShapeId(anchor.GetObjects());
        CollectImageOrChart(TXLSDrawingAnchor(anchor), anchor.GetObjects());
    }
}

// An id left unset (the element had none) raises nothing.
void TXLSDrawing::RaiseNextShapeId(const TEG_ObjectChoices& objects) {
    const TCT_NonVisualDrawingProps* props = IdHolder(objects);
    if (props != nullptr && props->GetId() != UnsetId) {
        // FNextShapeId keeps the largest id seen, not one past it. For example, ids 3 and 7 leave
        // it at 7 when FirstShapeId is below 7.
        FNextShapeId = std::max(FNextShapeId, props->GetId());
    }
}

// First match wins: a picture, a text box, a chart, a shape with a preset geometry; anything else is not listed.
void TXLSDrawing::CollectTwoCell(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    RaiseNextShapeId(objects);
    // The && stops at the first collector that takes the object, so a text box shape never reaches
    // the shape list. Two-cell anchors are not checked for word art.
    if (FImages.Collect(anchor, objects) == nullptr && FTextBoxes.Collect(anchor, objects) == nullptr &&
        FCharts.Collect(anchor, objects) == nullptr) {
        FShapes.Collect(anchor, objects);
    }
}

// Word art, then the pictures and charts that writers anchor to one cell.
void TXLSDrawing::CollectOneCell(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    RaiseNextShapeId(objects);
    // A shape taken as word art is not offered to the picture and chart collectors.
    if (FWordArts.Collect(anchor, objects) == nullptr) {
        CollectImageOrChart(anchor, objects);
    }
}

void TXLSDrawing::CollectImageOrChart(const TXLSDrawingAnchor& anchor, const TEG_ObjectChoices& objects) {
    if (FImages.Collect(anchor, objects) == nullptr) {
        FCharts.Collect(anchor, objects);
    }
}

void TXLSDrawing::SetCellSizes(TXLSColumns& columns, TXLSRows& rows, const TXc12SheetFormatPr& format) {
    // The objects are kept by pointer, not owned, and must outlive their use here; FFormat is read
    // whenever the columns or rows are set.
    FColumns = &columns;
    FRows = &rows;
    FFormat = &format;
}

int64_t TXLSDrawing::ColumnWidthEmu(int32_t col) const {
    if (FColumns == nullptr) {
        return DefaultColumnWidthEmu;
    }
    // The column width depends on the sheet's format properties as well as on the column.
    return FColumns->GetWidthEmu(col, *FFormat);
}

int64_t TXLSDrawing::RowHeightEmu(int32_t row) const {
    return FRows != nullptr ? FRows->GetHeightEmu(row, FFormat->GetDefaultRowHeight()) : DefaultRowHeightEmu;
}

void TXLSDrawing::PlaceMarker(TCT_Marker_Pos& marker, int32_t col, double colFraction, int32_t row,
                              double rowFraction) {
    marker.SetCol(col);
    // The fraction is clamped and rounded to whole EMU, so 0.5 of a default column gives 304800.
    marker.SetColOff(static_cast<int32_t>(std::llround(std::clamp(colFraction, 0.0, 1.0) * ColumnWidthEmu(col))));
    marker.SetRow(row);
    marker.SetRowOff(static_cast<int32_t>(std::llround(std::clamp(rowFraction, 0.0, 1.0) * RowHeightEmu(row))));
}

TXLSBIFFAnchor TXLSDrawing::ToBIFFAnchor(const TXLSDrawingAnchor& anchor, int32_t rightColOffset,
                                         int32_t bottomRowOffset) {
    TXLSBIFFAnchor result;
    // An absolute anchor has no From, so Col1 and Row1 and their offsets keep TXLSBIFFAnchor's
    // initial values.
    if (const TCT_Marker_Pos* from = anchor.GetFrom()) {
        result.Col1 = from->GetCol();
        result.Col1Offset = FractionOf(from->GetColOff(), ColumnWidthEmu(from->GetCol()));
        result.Row1 = from->GetRow();
        result.Row1Offset = FractionOf(from->GetRowOff(), RowHeightEmu(from->GetRow()));
    }
    // A one-cell anchor has no bottom-right cell: the picture ends in its top-left one rather than before it, in A1.
    const TCT_Marker_Pos* to = anchor.GetTo();
    result.Col2 = to != nullptr ? to->GetCol() : result.Col1;
    result.Row2 = to != nullptr ? to->GetRow() : result.Row1;
    // rightColOffset and bottomRowOffset are EMU offsets into the end cell. For example, 304800 in
    // a default-width column gives 0.5.
    result.Col2Offset = FractionOf(rightColOffset, ColumnWidthEmu(result.Col2));
    result.Row2Offset = FractionOf(bottomRowOffset, RowHeightEmu(result.Row2));
    return result;
}

TXLSDrawingImage* TXLSDrawing::ImportBIFFPicture(rtl::UnicodeStringView name, rtl::TStream& stream,
                                                 const TXLSBIFFAnchor& anchor) {
    const TXPGDocXLSXDrawing* document = GetDocument();
    TXc12GraphicManager* store = document != nullptr ? document->GetPictureStore() : nullptr;
    // The image enters the document's picture store under name. Without a document, a store or an
    // added image, nothing is written to the drawing.
    TXc12GraphicImage* image = store != nullptr ? store->Images().AddImage(stream, name) : nullptr;
    if (image == nullptr) {
        return nullptr;
    }
    // The anchor is added to the document before the picture is built inside it.
    TCT_TwoCellAnchor& added = AddBIFFAnchor(anchor);
    TCT_Picture& picture = added.GetObjects().CreatePic();
    TCT_PictureNonVisual& nonVisual = picture.CreateNvPicPr();
    TCT_NonVisualDrawingProps& props = nonVisual.CreateCNvPr();
    // The id and name follow the image's place in the store: index 0 gives id 1 and the name
    // Picture 1. The description is the image's name.
    const int32_t number = image->Index() + 1;
    props.SetId(number);
    props.SetName(rtl::Format(u"Picture %d", {number}));
    props.SetDescr(image->Name());
    // The aspect ratio is locked, the blip stretches to fill the anchor, and the geometry is a
    // rectangle.
    nonVisual.CreateCNvPicPr().CreatePicLocks().SetNoChangeAspect(true);
    xpgParseDrawingCommon::TCT_BlipFillProperties& fill = picture.CreateBlipFill();
    fill.CreateBlip();
    fill.GetBlip()->SetPicture(image);
    fill.GetFillMode().CreateStretch();
    picture.CreateSpPr().GetGeometry().CreatePrstGeom().SetPrst(xpgParseDrawingCommon::TST_ShapeType::rect);
    // The picture was given a blip fill and a blip, so the same collector used for read pictures
    // takes it.
    return FImages.Collect(TXLSDrawingAnchor(added), added.GetObjects());
}

TXLSDrawingChart* TXLSDrawing::ImportBIFFChart(const TXLSBIFFChart& chart) {
    // The check comes before AddBIFFAnchor, which dereferences the document without testing it.
    if (GetDocument() == nullptr) {
        return nullptr;
    }
    TCT_TwoCellAnchor& added = AddBIFFAnchor(chart.Anchor);
    TCT_NonVisualDrawingProps& props = added.GetObjects().CreateGraphicFrame().CreateNvGraphicFramePr().CreateCNvPr();
    // The id and name come from the BIFF record. The frame gets no chart part, so the chart is
    // listed from the record's kinds.
    props.SetId(chart.ShapeId);
    props.SetName(chart.Name);
    return FCharts.CollectBIFF(TXLSDrawingAnchor(added), chart.Name, chart.Kinds);
}

TXLSDrawingChart* TXLSDrawing::ImportBIFFChartSheet(const TXLSBIFFChartSheet& chart) {
    TXPGDocXLSXDrawing* document = GetDocument();
    if (document == nullptr) {
        return nullptr;
    }
    // A chart sheet's chart sits at an absolute position and size rather than between cells.
    TCT_AbsoluteAnchor& added = document->GetWsDr().GetAnchors().GetAbsoluteAnchors().Add();
    xpgParseDrawingCommon::TCT_Point2D& pos = added.CreatePos();
    pos.SetX(chart.X);
    pos.SetY(chart.Y);
    // An extent is never negative.
    xpgParseDrawingCommon::TCT_PositiveSize2D& ext = added.CreateExt();
    ext.SetCx(std::max(chart.Width, 0));
    ext.SetCy(std::max(chart.Height, 0));
    TCT_NonVisualDrawingProps& props = added.GetObjects().CreateGraphicFrame().CreateNvGraphicFramePr().CreateCNvPr();
    // The chart is the sheet's one object.
    props.SetId(1);
    props.SetName(ChartSheetChartName);
    // The listed chart gets the same fixed name that its drawing props carry.
    return FCharts.CollectBIFF(TXLSDrawingAnchor(added), ChartSheetChartName, chart.Kinds);
}

TCT_TwoCellAnchor& TXLSDrawing::AddBIFFAnchor(const TXLSBIFFAnchor& anchor) {
    // Callers make sure the document exists before calling this.
    TCT_TwoCellAnchor& added = GetDocument()->GetWsDr().GetAnchors().GetTwoCellAnchors().Add();
    PlaceMarker(added.GetFrom(), anchor.Col1, anchor.Col1Offset, anchor.Row1, anchor.Row1Offset);
    PlaceMarker(added.GetTo(), anchor.Col2, anchor.Col2Offset, anchor.Row2, anchor.Row2Offset);
    return added;
}

} // namespace xls
