/*
 * Builds the BIFF workbook object around a formula handler whose sheet-lookup callbacks come back
 * into this object, and runs a read of an .xls file into the model and the object's own stores.
 * The constructor makes the handler first and hands it, with the picture store and the model's
 * fonts, to the sheet list. It then follows the deletion of names, so that sheet controls can move
 * their macros. LoadFromStream empties everything, runs TXLSReadBIFF and keeps a sheet whatever
 * happens. It then finishes the globals, links drawings to pictures, finishes each sheet and calls
 * the after-read handler, in that order.
 */
#include "xls/biff/workbook/BIFF5.h"

#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/vba/BIFF_VBA.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

namespace xls {

TBIFF5::TBIFF5(TXc12Manager& manager)
    : FManager(manager),
      FFormulaHandler(std::make_unique<TFormulaHandler>(
          manager, [this](rtl::UnicodeStringView name, int32_t& count) { return DoGetSheetIndex(name, count); },
          [this](int32_t index) { return DoGetSheetName(index); })),
      FSheets(*FFormulaHandler, FPictures, manager.StyleSheet().Fonts()) {
    // The shift that the names list reports is dropped; only the position of the deleted name is
    // passed on.
    GetInternalNames().SetOnChange(
        [this](TInternalNames&, int32_t deleted, int32_t /*shift*/) { DoNameDeleted(deleted); });
    // Clear also clears the formula handler, so it can run only once the handler above exists.
    Clear();
    SetVersion(xvExcel97);
    FManager.Palette().Reset();
}

TBIFF5::~TBIFF5() = default;

TBIFFExternalNames& TBIFF5::GetExternalNames() const {
    return FFormulaHandler->ExternalNames();
}

TInternalNames& TBIFF5::GetInternalNames() const {
    return FFormulaHandler->InternalNames();
}

int32_t TBIFF5::DoGetSheetIndex(rtl::UnicodeStringView name, int32_t& sheetCount) const {
    // A caller may ask for the file's own sheet list, which can differ from the model's while sheets are changed.
    if (FManager.GetBIFFSheetLookup()) {
        const TSheet* sheet = FSheets.FindByName(name);
        sheetCount = sheet != nullptr ? FSheets.Count() : 0;
        return sheet != nullptr ? sheet->Index() : -1;
    }
    const TXc12DataWorksheets& sheets = FManager.Worksheets();
    sheetCount = sheets.Count();
    for (int32_t i = 0; i < sheets.Count(); ++i) {
        if (rtl::WideCompareText(sheets.GetItem(i)->GetName(), name) == 0) {
            return i;
        }
    }
    return -1;
}

rtl::UnicodeString TBIFF5::DoGetSheetName(int32_t index) const {
    const TXc12DataWorksheets& sheets = FManager.Worksheets();
    return index >= 0 && index < sheets.Count() ? sheets.GetItem(index)->GetName()
                                                : rtl::UnicodeString(XLSErrorTexts[XLSErrorIndexRef]);
}

void TBIFF5::DoNameDeleted(int32_t position) {
    // Controls name macros by their 1-based position among the model's names and then the BIFF side's.
    const int32_t deleted = FManager.Workbook().GetDefinedNames().Count() + position + 1;
    for (int32_t i = 0; i < FSheets.Count(); ++i) {
        if (TSheet& sheet = FSheets.GetItem(i); sheet.HasDrawing()) {
            sheet.ControlsObjects().NameDeleted(deleted);
        }
    }
}

void TBIFF5::SetTrueText(rtl::UnicodeStringView text) {
    FFormulaHandler->SetTrueText(text);
}

void TBIFF5::SetFalseText(rtl::UnicodeStringView text) {
    FFormulaHandler->SetFalseText(text);
}

void TBIFF5::SetKeepVBA(bool keep) {
    if (!keep) {
        FVBA.reset();
    } else if (FVBA == nullptr) {
        FVBA = std::make_unique<TXLSVBA>();
    }
}

void TBIFF5::SetVersion(TExcelVersion version) {
    FVersion = version;
    FMaxBodySize = version < xvExcel97 ? BIFFMaxRecordBody5 : BIFFMaxRecordBody8;
}

void TBIFF5::Clear() {
    FGlobals.SetDefaults();
    FEmpty = true;
    FSheets.Reset();
    FPictures.Clear();
    FStyles.clear();
    FSheetCharts.Clear();
    FExtraObjects.Clear();
    // The VBA holder is emptied but kept, so KeepVBA stays true across Clear.
    if (FVBA != nullptr) {
        FVBA->Clear();
    }
    FFileSharing.clear();
    FPasswordInUse.clear();
    FAborted = false;
    FLastReadVersion = xvNone;
    FFormulaHandler->Clear();
}

void TBIFF5::LoadFromFile() {
    LoadFromStream(nullptr);
    // Set only when the read returns. LoadFromStream starts with Clear, which sets xvNone, so a
    // read that throws leaves xvNone.
    FLastReadVersion = FVersion;
}

void TBIFF5::LinkDrawingsToPictures() {
    // The picture ids are gathered once, before any drawing is renumbered. A drawing whose
    // renumbering fails is reported as a warning naming its owner, and the other drawings go on.
    std::vector<uint32_t> ids;
    FPictures.CollectPictureIds(ids);
    // The sheets' drawings and the chart sheets' alike.
    const auto link = [this, &ids](TEscherDrawing& drawing, const rtl::UnicodeString& owner) {
        drawing.RenumberBlipIds(ids, [this, &owner](const rtl::UnicodeString& message) {
            FManager.Errors()->ReportWarning(rtl::Format(BIFFMessages::SheetGroupLeftOut, {owner, message}),
                                             XLSWarningPartNotRead);
        });
    };
    for (int32_t i = 0; i < FSheets.Count(); ++i) {
        TSheet& sheet = FSheets.GetItem(i);
        // A sheet whose drawing was never made has no shape and no chart tree.
        if (!sheet.HasDrawing()) {
            continue;
        }
        link(sheet.Drawing(), sheet.Name());
        for (int32_t j = 0; j < sheet.ChartTrees().Count(); ++j) {
            if (TEscherDrawing* chartDrawing = sheet.ChartTrees().Drawing(j)) {
                link(*chartDrawing, sheet.Name());
            }
        }
    }
    for (int32_t i = 0; i < FSheetCharts.Count(); ++i) {
        link(FSheetCharts.GetItem(i).Drawing(), FSheetCharts.GetItem(i).Name());
    }
    // Runs only after every drawing, chart trees and chart sheets included, has been renumbered.
    FPictures.NumberPicturesByPosition();
}

void TBIFF5::LoadFromStream(rtl::TStream* stream) {
    Clear();
    // Clear leaves one empty sheet; emptying the list lets the reader's sheets start from none,
    // and the sheet counts below rely on that.
    FSheets.Clear();
    FManager.Palette().Reset();
    try {
        TXLSReadBIFF reader(*this);
        reader.LoadFromStream(stream);
    } catch (...) {
        // What was read stays for the caller to judge, but the object always holds a sheet.
        if (FSheets.Count() == 0) {
            Clear();
        }
        throw;
    }
    // When nothing at all was read, the workbook goes back to the empty one of Clear, with Empty
    // true again.
    if (FSheets.Count() == 0 && FSheetCharts.Count() == 0) {
        Clear();
    } else if (FSheets.Count() == 0) {
        // A workbook of chart sheets alone keeps them with what they draw; the object holds a sheet all the same.
        FSheets.Reset();
    }
    // These steps run after either branch, on an emptied workbook as well.
    FGlobals.AfterRead();
    LinkDrawingsToPictures();
    for (int32_t i = 0; i < FSheets.Count(); ++i) {
        FSheets.GetItem(i).AfterRead();
    }
    if (FOnAfterRead) {
        FOnAfterRead(*this);
    }
}

} // namespace xls
