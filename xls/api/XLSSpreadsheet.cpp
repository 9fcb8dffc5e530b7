#include "xls/api/XLSSpreadsheet.h"

#include "rtl/io/FileStream.h"
#include "rtl/io/FileUtils.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/api/XLSEmptyWorkbook.h"
#include "xls/api/XLSHyperlinks.h"
#include "xls/api/XLSMoveCopyObjects.h"
#include "xls/api/XLSNames.h"
#include "xls/api/XLSSheetObjects.h"
#include "xls/api/wrappers/XLSCmdFormat.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/XLSUtils.h"
#include "xls/core/model/package/Xc12GraphicManager.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/XLSBIFFServices.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"
#include "xls/core/zip/DeflateStreams.h"
#include "xls/drawing/xpgParseDrawing.h"
#include "xls/xlsx/XLSReadXLSX.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace xls {

namespace {

// The most sheets ClearSheets adds.
constexpr int32_t MaxClearSheets = 255;

// The names of BIFF files, which the BIFF reader opens by name unless the file is a package.
bool IsBIFFFileName(rtl::UnicodeStringView fileName) {
    const rtl::UnicodeString extension = rtl::LowerCase(rtl::ExtractFileExt(fileName));
    return extension == u".xls" || extension == u".xlm";
}

// The extension of the picture file a stored BIFF picture is copied as; nullptr for a kind that is not copied.
const char16_t* BIFFPictureExtension(TXLSBIFFPictureType type) {
    switch (type) {
    case xbpEMF:
        return u"emf";
    case xbpWMF:
        return u"wmf";
    case xbpJPEG:
        return u"jpg";
    case xbpPNG:
        return u"png";
    case xbpDIB:
        return u"bmp";
    default:
        return nullptr;
    }
}

// Whether data begins with the bytes of signature.
bool StartsWith(std::span<const uint8_t> data, std::string_view signature) {
    return data.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), data.begin(),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// The BIFF picture kind of a stored image. The store keeps GIF, TIFF, bitmap and any other picture file as one type:
// their signatures tell a bitmap and a TIFF picture apart, and any other kind goes over as an unknown picture, kept as
// its file is.
TXLSBIFFPictureType BIFFPictureType(const TXc12GraphicImage& image) {
    switch (image.ImageType()) {
    case xgitJPEG:
        return xbpJPEG;
    case xgitPNG:
        return xbpPNG;
    case xgitEMF:
        return xbpEMF;
    case xgitWMF:
        return xbpWMF;
    default:
        break;
    }
    using namespace std::string_view_literals;
    if (StartsWith(image.Data(), "BM"sv)) {
        return xbpDIB;
    }
    if (StartsWith(image.Data(), "II*\0"sv) || StartsWith(image.Data(), "MM\0*"sv)) {
        return xbpTIFF;
    }
    return xbpUnknown;
}

// A sheet's drawing document on the workbook's picture store, handed out as its model interface (the document has
// two object bases, and the model knows it by that one).
std::unique_ptr<rtl::TObject> CreateDrawingDocument(TXc12GraphicManager& store) {
    std::unique_ptr<TXc12DrawingDocument> document = std::make_unique<xpgParseDrawing::TXPGDocXLSXDrawing>(&store);
    return document;
}

} // namespace

std::unique_ptr<rtl::TObject> TXLSClassFactoryImpl::CreateObject(int32_t kind, rtl::TObject* owner) {
    switch (kind) {
    case xckNames:
        return std::make_unique<TXLSNames>(this, FComponent.GetFormulaHandler(), *FComponent.GetManager());
    case xckName: {
        // Names of a list the facade did not make stay the model's own.
        auto* names = dynamic_cast<TXLSNames*>(owner);
        return names != nullptr ? std::make_unique<TXLSName>(*names) : nullptr;
    }
    case xckMergedCells:
        return std::make_unique<TXLSMergedCells>(this);
    case xckMergedCell:
        return std::make_unique<TXLSMergedCell>();
    case xckHyperlinks:
        return std::make_unique<TXLSHyperlinks>(this, FComponent.GetFormulaHandler(),
                                                dynamic_cast<TXc12DataWorksheet*>(owner));
    case xckHyperlink:
        return std::make_unique<TXLSHyperlink>(dynamic_cast<TXLSHyperlinks*>(owner));
    case xckAutofilter:
        return std::make_unique<TXLSAutofilter>(this);
    case xckAutofilterColumn:
        return std::make_unique<TXLSAutofilterColumn>();
    case xckDataValidations:
        return std::make_unique<TXLSDataValidations>(this);
    case xckDataValidation:
        return std::make_unique<TXLSDataValidation>();
    case xckConditionalFormat:
        return std::make_unique<TXLSConditionalFormat>();
    case xckConditionalFormats:
        return std::make_unique<TXLSConditionalFormats>(this);
    case xckDrawingDocument:
        return CreateDrawingDocument(FComponent.GetManager()->GraphicManager());
    default:
        return nullptr;
    }
}

TXLSSpreadsheet::TXLSSpreadsheet(rtl::TComponent* owner)
    : TXLSWorkbook(owner), FErrors(std::make_unique<TXLSErrorManager>()),
      FClassFactory(std::make_unique<TXLSClassFactoryImpl>(*this)),
      FManager(std::make_unique<TXc12Manager>(FClassFactory.get(), FErrors.get())),
      FFormulaHandler(std::make_unique<TXLSFormulaHandler>(*FManager)),
      FBIFFDecoder(CreateBIFFFormulaDecoder(*FManager)) {
    FFormulaHandler->SetBIFFDecoder(FBIFFDecoder.get());
    // The defined names that the workbook part makes reach the model and the formula handler through the facade: it
    // knows both before the parts are made.
    Init(FManager.get(), FFormulaHandler.get());
    FManager->CreateParts();
    InitFormats();
    ClearSheets(1);
}

TXLSSpreadsheet::~TXLSSpreadsheet() {
    // The wrappers and the BIFF document refer to the model: they go before it.
    Clear();
}

void TXLSSpreadsheet::ClearSheets(int32_t count) {
    Clear();
    FManager->Clear();
    // The format command stands at the defaults of the style sheet just emptied.
    GetCmdFormat().Clear();
    FManager->SetBIFFSheetLookup(false);
    for (int32_t i = std::clamp(count, 0, MaxClearSheets); i > 0; --i) {
        AddSheet();
    }
}

void TXLSSpreadsheet::Read() {
    LoadFromFile(GetFilename());
}

void TXLSSpreadsheet::LoadFromFile(rtl::UnicodeStringView fileName) {
    // A copy: fileName may be the Filename that it replaces.
    const rtl::UnicodeString name(fileName);
    SetFilename(name);
    FManager->SetFileType(xvExcel2007);
    // A file that cannot be opened fails the read like any other failure: the old workbook is gone.
    ClearSheets(0);
    // Excel keeps a workbook it has open locked against other writers only: reading must not ask for more.
    rtl::TFileStream stream(name, rtl::fmOpenRead | rtl::fmShareDenyNone);
    // The file's first bytes tell a package from a BIFF file, not its name: a package saved under the name ".xls"
    // (as a user renames a file, or a program names its export) is read as the package it is.
    if (IsBIFFFileName(name) && !IsZipStream(stream)) {
        ReadBIFF([&](TXLSBIFFDocument& document) {
            document.SetFilename(name);
            // The component only reads: a VBA project has nothing to go back into.
            document.SetKeepVBA(false);
            document.LoadFromFile();
        });
        return;
    }
    LoadFromStream(stream, true);
}

void TXLSSpreadsheet::LoadFromStream(rtl::TStream& stream, bool test) {
    if (!test || IsZipStream(stream)) {
        ReadXLSX(stream);
    } else {
        LoadFromStreamBIFF(stream);
    }
}

void TXLSSpreadsheet::ReadXLSX(rtl::TStream& stream) {
    FManager->SetFileType(xvExcel2007);
    TXLSReadXLSX reader(*FManager, *FFormulaHandler);
    RunRead([&] { reader.LoadFromStream(stream); });
}

void TXLSSpreadsheet::LoadFromStreamBIFF(rtl::TStream& stream) {
    ReadBIFF([&](TXLSBIFFDocument& document) { document.LoadFromStream(stream); });
}

void TXLSSpreadsheet::ReadBIFF(const std::function<void(TXLSBIFFDocument&)>& load) {
    FManager->SetFileType(xvExcel97);
    RunRead([&] {
        SetBIFFDocument(CreateBIFFDocument(*FManager));
        TXLSBIFFDocument& document = *GetBIFFDocument();
        document.SetOnPassword(FOnPassword);
        document.SetReaderFlag(false);
        load(document);
    });
}

void TXLSSpreadsheet::RunRead(const std::function<void()>& read) {
    ClearSheets(0);
    BeforeRead();
    try {
        read();
        AfterRead();
    } catch (...) {
        // Nothing of a failed read stays: the workbook is empty and ready for the next one.
        ClearSheets(0);
        FManager->CancelRead();
        throw;
    }
    FManager->SetBIFFSheetLookup(false);
}

void TXLSSpreadsheet::BeforeRead() {
    FManager->BeforeRead();
}

void TXLSSpreadsheet::AfterRead() {
    // The model's after-read event comes once the sheets have collected their drawings, so that its handler finds them.
    RebuildSheets();
    FManager->AfterRead();
    TXLSBIFFDocument* document = GetBIFFDocument();
    if (document == nullptr) {
        return;
    }
    // The BIFF sheets are those of the sheets but the chart sheets, in order.
    const TXc12DataWorksheets& worksheets = FManager->Worksheets();
    for (int32_t i = 0, biffSheet = 0; i < GetSheetCount() && biffSheet < document->SheetCount(); ++i) {
        if (!worksheets.GetItem(i)->GetIsChartsheet()) {
            SetBIFFSheet(i, biffSheet++);
        }
    }
    ImportBIFFPictures();
    ImportBIFFCharts();
}

// A sheet whose wrapper is not made yet has no pictures or charts in its BIFF objects (SetBIFFSheet), so the imports
// pass it over.
void TXLSSpreadsheet::ImportBIFFPictures() {
    for (int32_t i = 0; i < GetSheetCount(); ++i) {
        TXLSWorksheet* sheet = GetMadeSheet(i);
        if (sheet == nullptr) {
            continue;
        }
        TXLSDrawing& drawing = sheet->GetDrawing();
        const TXLSBIFFDrawingObjects* objects = drawing.GetBIFFObjects();
        for (int32_t j = 0; objects != nullptr && j < objects->PictureCount(); ++j) {
            TXLSBIFFPicture picture;
            const char16_t* extension =
                objects->GetPicture(j, picture) ? BIFFPictureExtension(picture.PictureType) : nullptr;
            if (extension == nullptr) {
                continue;
            }
            rtl::TMemoryStream stream;
            stream.WriteBuffer(picture.File.data(), static_cast<int32_t>(picture.File.size()));
            stream.Seek(0, rtl::soBeginning);
            drawing.ImportBIFFPicture(rtl::Format(u"Pict%d_%d.%s", {i + 1, j + 1, extension}), stream, picture.Anchor);
        }
    }
}

void TXLSSpreadsheet::ImportBIFFCharts() {
    for (int32_t i = 0; i < GetSheetCount(); ++i) {
        TXLSWorksheet* sheet = GetMadeSheet(i);
        if (sheet == nullptr) {
            continue;
        }
        TXLSDrawing& drawing = sheet->GetDrawing();
        const TXLSBIFFDrawingObjects* objects = drawing.GetBIFFObjects();
        for (int32_t j = 0; objects != nullptr && j < objects->ChartCount(); ++j) {
            drawing.ImportBIFFChart(objects->GetChart(j));
        }
    }
    const TXLSBIFFDocument* document = GetBIFFDocument();
    for (int32_t i = 0; document != nullptr && i < document->ChartSheetCount(); ++i) {
        TXLSBIFFChartSheet chart;
        // A chart substream the sheet list names no chart sheet for shows nowhere.
        if (document->GetChartSheet(i, chart) && chart.SheetIndex >= 0 && chart.SheetIndex < GetSheetCount() &&
            GetSheet(chart.SheetIndex)->IsChartSheet()) {
            GetSheet(chart.SheetIndex)->GetDrawing().ImportBIFFChartSheet(chart);
        }
    }
}

bool TXLSSpreadsheet::AddPicture(const TXLSDrawingImage& picture, int32_t sheetIndex, int32_t bottomRowOffset,
                                 int32_t rightColOffset) {
    TXLSDrawing& drawing = GetSheet(sheetIndex)->GetDrawing();
    TXLSBIFFDrawingObjects* objects = drawing.GetBIFFObjects();
    const TXc12GraphicImage* image = picture.GetImage();
    if (objects == nullptr || image == nullptr) {
        return false;
    }
    const TXLSBIFFAnchor anchor = drawing.ToBIFFAnchor(picture.GetAnchor(), rightColOffset, bottomRowOffset);
    objects->AddPicture(picture.GetName(), BIFFPictureType(*image), image->Data(), anchor);
    return true;
}

TExcelVersion TXLSSpreadsheet::GetVersion() const {
    return GetBIFFDocument() != nullptr ? xvExcel97 : xvExcel2007;
}

void TXLSSpreadsheet::SetVersion(TExcelVersion value) {
    if (value == GetVersion()) {
        return;
    }
    if (value != xvExcel97) {
        // The cells and names read from the BIFF document keep its tokens, which name other sheets through its
        // external names.
        DropBIFFDocumentKeepingExternalNames();
        FManager->SetFileType(xvExcel2007);
        return;
    }
    if (GetSheetCount() > 1 || (GetSheetCount() == 1 && !GetSheet(0)->IsEmpty())) {
        FErrors->ReportWarning(u"", XLSWarningDataDiscarded);
    }
    const std::span<const uint8_t> compressed = EmptyWorkbookCompressed();
    const std::vector<uint8_t> workbook = InflateBuffer(compressed.data(), static_cast<uint32_t>(compressed.size()),
                                                        static_cast<uint32_t>(EmptyWorkbookSize()));
    rtl::TMemoryStream stream;
    stream.WriteBuffer(workbook.data(), static_cast<int32_t>(workbook.size()));
    stream.Seek(0, rtl::soBeginning);
    LoadFromStreamBIFF(stream);
    FManager->StyleSheet().XFEditor().MarkAllPredefined();
}

} // namespace xls
