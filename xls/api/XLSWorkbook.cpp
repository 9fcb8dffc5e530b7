#include "xls/api/XLSWorkbook.h"

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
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
    return static_cast<TXLSWorksheet*>(FSheets.GetItem(index));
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
        if (FSheets.Count() > added->Index()) {
            FSheets.Delete(added->Index());
        }
        worksheets.Delete(added->Index());
        throw;
    }
}

TXLSWorksheet* TXLSWorkbook::FindSheet(rtl::UnicodeStringView name) const {
    for (int32_t i = 0; i < FSheets.Count(); ++i) {
        TXLSWorksheet* sheet = GetSheet(i);
        if (rtl::WideSameText(sheet->GetName(), name)) {
            return sheet;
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
    FSheets.Clear();
    for (int32_t i = 0; i < FManager->Worksheets().Count(); ++i) {
        AddSheetWrapper(i);
    }
    for (int32_t i = 0; i < FSheets.Count(); ++i) {
        GetSheet(i)->AfterRead();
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
    auto sheet =
        std::make_unique<TXLSWorksheet>(FManager->Worksheets().GetItem(index), FManager, FFormulaHandler, *this);
    TXLSWorksheet* added = sheet.get();
    FSheets.Add(std::move(sheet));
    return added;
}

void TXLSWorkbook::Clear() {
    FSheets.Clear();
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
    for (int32_t i = 0; i < FSheets.Count(); ++i) {
        GetSheet(i)->GetDrawing().SetBIFFObjects(nullptr);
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
