// The members of the drawing part's classes written by hand: the drawing document with its reading of charts, the
// cell markers, the graphic data that opens a chart, and the operations with which the workbook model builds
// pictures.

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "xls/core/model/package/Xc12GraphicManager.h"
#include "xls/core/opc/OPCPackage.h"
#include "xls/drawing/xpgParseDrawing.h"

#include <utility>

namespace xls::xpgParseDrawing {

using xpgParseChart::TXPGDocXLSXChart;

namespace {

// Gives a document's load its warning handler, and takes it back when the load ends.
class TWarningScope {
public:
    TWarningScope(TXc12DrawingDocument::TWarningHandler& slot, TXpgPErrors& errors,
                  const TXc12DrawingDocument::TWarningHandler& warning)
        : FSlot(slot), FErrors(errors) {
        FSlot = warning;
        FErrors.SetErrorHandler([&slot](TXpgPErrors& reported) {
            slot(TXc12DrawingDocument::TWarningKind::UnknownContent, reported.Message());
        });
    }
    ~TWarningScope() {
        FErrors.SetErrorHandler({});
        FSlot = {};
    }
    TWarningScope(const TWarningScope&) = delete;
    TWarningScope& operator=(const TWarningScope&) = delete;

private:
    TXc12DrawingDocument::TWarningHandler& FSlot;
    TXpgPErrors& FErrors;
};

// A new member in place of the one it had.
template <class T>
T& Remade(std::unique_ptr<T>& member, TXPGDocBase& owner) {
    member = std::make_unique<T>(owner);
    return *member;
}

// The marker value an element's text gives: 0 for a text that is no 32-bit integer.
int32_t MarkerValue(TXPGReader& reader) {
    return XmlStrToIntDef(reader.GetText(), 0);
}

} // namespace

TXPGDocXLSXDrawing::TXPGDocXLSXDrawing(TXc12GraphicManager* store) {
    SetPictureStore(store);
}

void TXPGDocXLSXDrawing::LoadFromStream(rtl::TStream& stream, const TWarningHandler& warning) {
    const TWarningScope scope(FWarning, Errors(), warning);
    LoadFromStream(stream);
}

// Reads the chart part, counting its bytes against the drawing's limit before it is parsed, and takes its style parts,
// which every chart naming them shares and which are parsed only when asked for (a style part that many charts name,
// parsed for each, made a workbook of a few kilobytes take gigabytes). A chart that fails is dropped whole; during a
// load with a warning handler the failure is a warning and reading goes on, otherwise it raises as unknown content
// does.
std::unique_ptr<TXPGDocXLSXChart> TXPGDocXLSXDrawing::ReadChart(rtl::UnicodeStringView relId) {
    auto chart = std::make_unique<TXPGDocXLSXChart>(Errors().OnError());
    const rtl::AnsiString id = rtl::UnicodeToAnsi(relId);
    TOPC_XLSX* package = GetPictureStore() != nullptr ? GetPictureStore()->GetPackage() : nullptr;
    const auto take = [&](rtl::TStream& stream) {
        const int64_t size = stream.Size();
        if (size > FChartByteLimit - FChartBytes) {
            throw rtl::Exception(u"more than " + rtl::IntToStr(FChartByteLimit) + u" chart bytes in one drawing");
        }
        FChartBytes += size;
    };
    try {
        if (package == nullptr || package->GetCurrentDrawing() == nullptr) {
            throw rtl::Exception(u"Can not find Chart in OPC");
        }
        TOPCItem& item = package->OpenChartItem(id);
        for (int32_t i = 0; i < item.GetChildCount(); ++i) {
            const TOPCItem& related = item.GetChild(i);
            if (related.GetRelType() == OPCRelTypes::ChartStyle) {
                chart->SetStylePart(package->ShareChartStyle(item, related.GetRelId()));
            } else if (related.GetRelType() == OPCRelTypes::ChartColorStyle) {
                chart->SetColorStylePart(package->ShareChartColorStyle(item, related.GetRelId()));
            }
        }
        item.ResetOpenState();
        const std::unique_ptr<rtl::TStream> stream = package->OpenChart(id);
        take(*stream);
        chart->LoadFromStream(*stream);
    } catch (const rtl::Exception& e) {
        if (!FWarning) {
            throw;
        }
        FWarning(TWarningKind::ChartLeftOut, u"chart " + rtl::UnicodeString(relId) + u": " + e.Message());
        return nullptr;
    }
    return chart;
}

TXPGBase* TCT_Marker_Pos::HandleElement(TXPGReader& reader) {
    if (reader.IsElement("xdr:col")) {
        FCol = MarkerValue(reader);
    } else if (reader.IsElement("xdr:colOff")) {
        FColOff = MarkerValue(reader);
    } else if (reader.IsElement("xdr:row")) {
        FRow = MarkerValue(reader);
    } else if (reader.IsElement("xdr:rowOff")) {
        FRowOff = MarkerValue(reader);
    } else {
        reader.ReportUnknownElement();
        return nullptr;
    }
    return this;
}

int32_t TCT_Marker_Pos::CheckAssigned() {
    int32_t values = 0;
    for (const int32_t value : {FCol, FColOff, FRow, FRowOff}) {
        values += value != MarkerUnset ? 1 : 0;
    }
    return SetAssigned(0, 0, values);
}

xpgParseDrawingCommon::TCT_Point2D& TCT_AbsoluteAnchor::CreatePos() {
    return Remade(FPos, Owner());
}

xpgParseDrawingCommon::TCT_PositiveSize2D& TCT_AbsoluteAnchor::CreateExt() {
    return Remade(FExt, Owner());
}

TCT_Shape& TEG_ObjectChoices::CreateSp() {
    return Remade(FSp, Owner());
}

TCT_GraphicalObjectFrame& TEG_ObjectChoices::CreateGraphicFrame() {
    return Remade(FGraphicFrame, Owner());
}

TCT_Picture& TEG_ObjectChoices::CreatePic() {
    return Remade(FPic, Owner());
}

TCT_GraphicalObjectFrameNonVisual& TCT_GraphicalObjectFrame::CreateNvGraphicFramePr() {
    return Remade(FNvGraphicFramePr, Owner());
}

TCT_NonVisualDrawingProps& TCT_GraphicalObjectFrameNonVisual::CreateCNvPr() {
    return Remade(FCNvPr, Owner());
}

bool TCT_GraphicalObjectFrame::HasChart() const {
    return GetChart() != nullptr;
}

TXPGDocXLSXChart* TCT_GraphicalObjectFrame::GetChart() const {
    const TCT_GraphicalObjectData* data = FGraphic != nullptr ? FGraphic->GetGraphicData() : nullptr;
    return data != nullptr ? data->GetChart() : nullptr;
}

// A c:chart reads the chart its r:id names at once, through the drawing document; its content and every other
// child (a table, a diagram) is passed over without a report.
TXPGBase* TCT_GraphicalObjectData::HandleElement(TXPGReader& reader) {
    auto* drawing = dynamic_cast<TXPGDocXLSXDrawing*>(&Owner());
    if (drawing == nullptr || !reader.IsElement("c:chart")) {
        return nullptr;
    }
    const TXpgXMLAttributeList& attributes = reader.ElementAttributes();
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        if (attributes.GetItem(i).NameIs("r:id")) {
            FChart = drawing->ReadChart(attributes.GetValue(i));
        }
    }
    return nullptr;
}

int32_t TCT_GraphicalObjectData::CheckAssigned() {
    return SetAssigned(FUri.empty() ? 0 : 1, 0, FChart != nullptr ? 1 : 0);
}

TCT_PictureNonVisual& TCT_Picture::CreateNvPicPr() {
    return Remade(FNvPicPr, Owner());
}

TCT_BlipFillProperties& TCT_Picture::CreateBlipFill() {
    return Remade(FBlipFill, Owner());
}

TCT_ShapeProperties& TCT_Picture::CreateSpPr() {
    return Remade(FSpPr, Owner());
}

TCT_NonVisualDrawingProps& TCT_PictureNonVisual::CreateCNvPr() {
    return Remade(FCNvPr, Owner());
}

TCT_NonVisualPictureProperties& TCT_PictureNonVisual::CreateCNvPicPr() {
    return Remade(FCNvPicPr, Owner());
}

TCT_PictureLocking& TCT_NonVisualPictureProperties::CreatePicLocks() {
    return Remade(FPicLocks, Owner());
}

} // namespace xls::xpgParseDrawing
