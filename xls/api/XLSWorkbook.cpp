#include "xls/api/XLSWorkbook.h"

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/api/XLSNames.h"
#include "xls/api/wrappers/XLSClipboard.h"
#include "xls/api/wrappers/XLSCmdFormat.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <utility>

namespace xls {

namespace {

// How many default names UniqueSheetName tries.
constexpr int32_t UniqueNameTries = 1001;

} // namespace

TXLSWorkbook::TXLSWorkbook(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TXLSWorkbook::~TXLSWorkbook() = default;

void TXLSWorkbook::Init(TXc12Manager* manager, TXLSFormulaHandler* handler) {
    FManager = manager;
    FFormulaHandler = handler;
}

void TXLSWorkbook::InitFormats() {
    FCmdFormat = std::make_unique<TXLSCmdFormat>(FManager->StyleSheet());
    FClipboard = std::make_unique<TXLSClipboard>(*FManager);
}

void TXLSWorkbook::SetCurrentFormat(TXc12XF* format) {
    if (format != nullptr) {
        CheckCellFormat(FManager->StyleSheet(), format);
    }
    FCurrentFormat = format;
}

bool TXLSWorkbook::AddPicture(const TXLSDrawingImage& /*picture*/, int32_t /*sheetIndex*/, int32_t /*bottomRowOffset*/,
                              int32_t /*rightColOffset*/) {
    return false;
}

TXLSWorksheet* TXLSWorkbook::GetSheet(int32_t index) const {
    CheckSheetIndex(index);
    TSheetEntry& entry = FSheets[static_cast<size_t>(index)];
    if (entry.Wrapper == nullptr) {
        // The drawing of a sheet wrapped only now had nothing to list after the read (RebuildSheets wrapped every sheet
        // whose read made one), so the wrapper reads as one made then.
        std::unique_ptr<TXLSWorksheet> sheet = MakeWrapper(entry.DataSheet, index);
        if (entry.BIFFSheet >= 0) {
            sheet->GetDrawing().SetBIFFObjects(FBIFFDocument->GetDrawingObjects(entry.BIFFSheet));
        }
        entry.Wrapper = std::move(sheet);
        entry.BIFFSheet = -1;
    }
    return entry.Wrapper.get();
}

TXLSWorksheet* TXLSWorkbook::GetMadeSheet(int32_t index) const {
    CheckSheetIndex(index);
    return FSheets[static_cast<size_t>(index)].Wrapper.get();
}

void TXLSWorkbook::CheckSheetIndex(int32_t index) const {
    if (index < 0 || index >= GetSheetCount()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {index}));
    }
}

std::unique_ptr<TXLSWorksheet> TXLSWorkbook::MakeWrapper(TXc12DataWorksheet* dataSheet, int32_t index) const {
    // The workbook is never itself const: a const getter makes the wrappers too.
    auto sheet =
        std::make_unique<TXLSWorksheet>(dataSheet, FManager, FFormulaHandler, const_cast<TXLSWorkbook&>(*this));
    sheet->SetIndex(index);
    return sheet;
}

void TXLSWorkbook::SetBIFFSheet(int32_t index, int32_t biffSheet) {
    CheckSheetIndex(index);
    TSheetEntry& entry = FSheets[static_cast<size_t>(index)];
    std::unique_ptr<TXLSBIFFDrawingObjects> objects = FBIFFDocument->GetDrawingObjects(biffSheet);
    if (entry.Wrapper == nullptr && objects->PictureCount() == 0 && objects->ChartCount() == 0) {
        entry.BIFFSheet = biffSheet;
        return;
    }
    entry.BIFFSheet = -1;
    GetSheet(index)->GetDrawing().SetBIFFObjects(std::move(objects));
}

TXLSWorksheet* TXLSWorkbook::AddSheet() {
    TXc12DataWorksheets& worksheets = FManager->Worksheets();
    TXc12DataWorksheet* added = worksheets.Add(-1);
    try {
        added->SetName(UniqueSheetName());
        TXLSWorksheet* sheet = AddSheetWrapper(added->Index());
        if (FBIFFDocument != nullptr) {
            sheet->GetDrawing().SetBIFFObjects(FBIFFDocument->AddSheet());
        }
        return sheet;
    } catch (...) {
        // A sheet the facade could not finish goes again, so that model, wrappers and BIFF sheets stay in step.
        if (GetSheetCount() > added->Index()) {
            FSheets.erase(FSheets.begin() + added->Index());
        }
        worksheets.Delete(added->Index());
        throw;
    }
}

TXLSWorksheet* TXLSWorkbook::FindSheet(rtl::UnicodeStringView name) const {
    // The names are the model's: looking a name up makes no wrapper but the one found.
    for (int32_t i = 0; i < GetSheetCount(); ++i) {
        if (rtl::WideSameText(FSheets[static_cast<size_t>(i)].DataSheet->GetName(), name)) {
            return GetSheet(i);
        }
    }
    return nullptr;
}

rtl::UnicodeString TXLSWorkbook::UniqueSheetName() const {
    const int32_t first = FManager->Worksheets().Count();
    for (int32_t i = 0; i < UniqueNameTries; ++i) {
        rtl::UnicodeString candidate = FDefaultSheetName + rtl::IntToStr(static_cast<int64_t>(first) + i);
        if (FindSheet(candidate) == nullptr) {
            return candidate;
        }
    }
    throw rtl::Exception(XLSCanNotCreateUniqueSheetName);
}

void TXLSWorkbook::RebuildSheets() {
    FCurrentFormat = nullptr;
    FCmdFormat->Clear();
    FSheets.clear();
    const TXc12DataWorksheets& worksheets = FManager->Worksheets();
    FSheets.reserve(static_cast<size_t>(worksheets.Count()));
    for (int32_t i = 0; i < worksheets.Count(); ++i) {
        FSheets.push_back({worksheets.GetItem(i)});
    }
    // The drawings are listed now, before the model's after-read event, whose handler may look at them.
    for (int32_t i = 0; i < GetSheetCount(); ++i) {
        if (worksheets.GetItem(i)->HasDrawing()) {
            GetSheet(i)->AfterRead();
        }
    }
    if (TXLSNames* names = GetNames()) {
        names->Refresh();
    }
}

TXLSNames* TXLSWorkbook::GetNames() const {
    return dynamic_cast<TXLSNames*>(&FManager->Workbook().GetDefinedNames());
}

TXLSWorkbookData TXLSWorkbook::GetWorkbookData() const {
    return TXLSWorkbookData(FManager->Workbook());
}

TXLSOptionsDialog TXLSWorkbook::GetOptions() const {
    return TXLSOptionsDialog(FManager->Workbook());
}

uint8_t TXLSWorkbook::GetDefaultPaperSize() const {
    return FManager->GetDefaultPaperSize();
}

TXLSWorksheet* TXLSWorkbook::AddSheetWrapper(int32_t index) {
    TXc12DataWorksheet* dataSheet = FManager->Worksheets().GetItem(index);
    std::unique_ptr<TXLSWorksheet> sheet = MakeWrapper(dataSheet, GetSheetCount());
    TXLSWorksheet* added = sheet.get();
    FSheets.push_back({dataSheet, std::move(sheet)});
    return added;
}

void TXLSWorkbook::Clear() {
    FSheets.clear();
    FCurrentFormat = nullptr;
    DropBIFFDocument();
    FCmdFormat->Clear();
}

void TXLSWorkbook::SetBIFFDocument(std::unique_ptr<TXLSBIFFDocument> document) {
    DropBIFFDocument();
    FBIFFDocument = std::move(document);
    FManager->SetExternalNames(FBIFFDocument->GetExternalNames());
}

void TXLSWorkbook::DropBIFFDocument() {
    // Everything that looks into the document or the kept names lets go of them first: the model's external names
    // and each sheet's view of its BIFF sheet's drawing objects.
    FManager->SetExternalNames(nullptr);
    FKeptExternalNames.reset();
    if (FBIFFDocument == nullptr) {
        return;
    }
    for (TSheetEntry& entry : FSheets) {
        entry.BIFFSheet = -1;
        if (entry.Wrapper != nullptr) {
            entry.Wrapper->GetDrawing().SetBIFFObjects(nullptr);
        }
    }
    FBIFFDocument.reset();
}

void TXLSWorkbook::DropBIFFDocumentKeepingExternalNames() {
    if (FBIFFDocument == nullptr) {
        return;
    }
    std::unique_ptr<TExternalNames> names = FBIFFDocument->TakeExternalNames();
    DropBIFFDocument();
    FKeptExternalNames = std::move(names);
    FManager->SetExternalNames(FKeptExternalNames.get());
}

} // namespace xls
