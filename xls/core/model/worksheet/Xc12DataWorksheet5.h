#pragma once
// The sheets of the workbook model: each holds its cell store, columns, comments, tables, drawing and every sheet-level
// setting a package or binary workbook carries; the list finds sheets by name and empties the cell-wide tables with
// them.

#include "rtl/core/Metaclass.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/cells/XLSCellAreas.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/common/XLSClassFactory.h"
#include "xls/core/model/common/XLSIndexObjects.h"
#include "xls/core/model/package/Xc12DrawingDocument.h"
#include "xls/core/model/package/Xc12FileData5.h"
#include "xls/core/model/worksheet/Xc12DataAutofilter5.h"
#include "xls/core/model/worksheet/Xc12DataComments5.h"
#include "xls/core/model/worksheet/Xc12DataTable5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Areas.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5CondFmts.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Printing.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Props.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Protection.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Settings.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Views.h"
#include "xls/core/model/worksheet/Xc12SheetReadGaps.h"
#include "xls/core/xml/XpgSimpleDOM.h"

#include <cstdint>
#include <memory>

namespace xls {

class TXc12DataSST;
class TXc12DataStyleSheet;

// Whether a sheet shows in the workbook's tab bar.
enum TXc12SheetState : uint8_t {
    x12ssVisible = 0,
    x12ssHidden = 1,
    x12ssVeryHidden = 2,
};

// One sheet of the workbook model with everything it owns. A workbook may list tens of thousands of sheets that
// hold nothing, so the parts most sheets never fill (lists, print settings, views, the facade's members) are made when
// first asked for: what a getter hands out then reads as the fresh part that a new sheet had, and keeps its address
// for the sheet's life.
class TXc12DataWorksheet : public TIndexObject {
    RTL_DECLARE_CLASS(TXc12DataWorksheet, TIndexObject)
public:
    // The class factory makes the facade's classes of the hyperlinks, merged cells, autofilter, conditional formats,
    // data validations and drawing document, each when first asked for; a factory that makes no conditional formats
    // raises EInvalidCast then. None of the three references is owned.
    TXc12DataWorksheet(TXLSClassFactory* factory, TXc12DataStyleSheet* styleSheet, TXc12DataSST* sst, int32_t position);
    TXc12DataWorksheet(const TXc12DataWorksheet&) = delete;
    TXc12DataWorksheet& operator=(const TXc12DataWorksheet&) = delete;
    ~TXc12DataWorksheet() override;

    // Appends a new, cleared sheet view and returns it.
    TXc12SheetView* AddSheetView() { return GetSheetViews().Add(); }
    // The used area as last computed by the cell store or set by a reader; all -1 until then.
    const TXLSCellAreaRec& GetDimension() const { return FDimension; }
    void SetDimension(const TXLSCellAreaRec& value) { FDimension = value; }
    // The name as a formula writes it before "!" (QuoteSheetName): 'My Sheet', 'Bob''s'; empty for an empty name.
    rtl::UnicodeString QuotedName() const;

    TXLSClassFactory* GetClassFactory() const { return FClassFactory; }
    TXc12DataSST* GetSST() const { return FSST; }
    TXc12DataStyleSheet* GetStyleSheet() const { return FStyleSheet; }
    // The cell store, made when first asked for: a sheet listed but never filled has none.
    TXLSCellMMU& GetCells() { return FCells != nullptr ? *FCells : MakeCells(); }
    TXc12Columns& GetColumns();
    TXc12Comments& GetComments();
    TXc12Tables& GetTables();
    // The drawing-part document, made through the class factory when first asked for, as a drawing is read or added
    // (a sheet may never have one); nullptr when the factory makes none.
    TXc12DrawingDocument* GetDrawing();
    // Whether GetDrawing has made the document.
    bool HasDrawing() const { return FDrawing != nullptr; }
    // The legacy (VML) drawing part as read, made when first asked for.
    TXpgSimpleDOM& GetVmlDrawing();
    TXc12Hyperlinks& GetHyperlinks();
    TXc12MergedCells& GetMergedCells();
    TXc12AutoFilter& GetAutofilter();
    TXc12CustomSheetViews& GetCustomSheetViews();
    // The sheet's views; a sheet has one default view until a reader replaces the list's views.
    TXc12SheetViews& GetSheetViews();
    TXLSPivotTables& GetPivotTables();
    TXc12SheetPr& GetSheetPr();
    TXc12SheetFormatPr& GetSheetFormatPr();
    TXc12SheetCalcPr& GetSheetCalcPr() { return FSheetCalcPr; }
    // What the reader found missing from the sheet's part: formulas without results, a part cut short.
    TXc12SheetReadGaps& GetReadGaps() { return FReadGaps; }
    const TXc12SheetReadGaps& GetReadGaps() const { return FReadGaps; }
    TXc12SheetProtection& GetSheetProtection() { return FSheetProtection; }
    TXc12ProtectedRanges& GetProtectedRanges();
    TXc12Scenarios& GetScenarios();
    TXc12SortState& GetSortState();
    TXc12DataConsolidate& GetDataConsolidate();
    TXc12PhoneticPr& GetPhoneticPr() { return FPhoneticPr; }
    TXc12ConditionalFormattings& GetConditionalFormatting();
    TXc12DataValidations& GetDataValidations();
    TXc12PrintOptions& GetPrintOptions() { return FPrintOptions; }
    TXc12PageMargins& GetPageMargins();
    TXc12PageSetup& GetPageSetup();
    TXc12HeaderFooter& GetHeaderFooter();
    TXc12PageBreaks& GetRowBreaks();
    TXc12PageBreaks& GetColBreaks();
    TXc12CustomProperties& GetCustomProperties();
    TCellRefs& GetCellWatches();
    TXc12IgnoredErrors& GetIgnoredErrors();
    TXc12SmartTags& GetSmartTags();
    TXc12OleObjects& GetOleObjects();
    TXc12Controls& GetControls();
    TXc12WebPublishItems& GetWebPublishItems();

    const rtl::UnicodeString& GetName() const { return FName; }
    void SetName(rtl::UnicodeStringView value) { FName = value; }
    int32_t GetSheetId() const { return FSheetId; }
    void SetSheetId(int32_t value) { FSheetId = value; }
    // A TXc12SheetState.
    uint8_t GetState() const { return FState; }
    void SetState(uint8_t value) { FState = value; }
    // The id under which the sheet part hangs in the workbook part.
    const rtl::AnsiString& GetRId() const { return FRId; }
    void SetRId(std::string_view value) { FRId = value; }
    // The sheet part is a chartsheet.
    bool GetIsChartsheet() const { return FIsChartsheet; }
    void SetIsChartsheet(bool value) { FIsChartsheet = value; }

private:
    TXLSCellMMU& MakeCells();

    TXLSClassFactory* FClassFactory;  // not owned
    TXc12DataSST* FSST;               // not owned
    TXc12DataStyleSheet* FStyleSheet; // not owned
    // The parts made when first asked for (nullptr until then); the few bytes of the small settings are kept inline.
    std::unique_ptr<TXLSCellMMU> FCells;
    std::unique_ptr<TXc12Columns> FColumns;
    std::unique_ptr<TXc12Comments> FComments;
    std::unique_ptr<TXc12DrawingDocument> FDrawing;
    std::unique_ptr<TXpgSimpleDOM> FVmlDrawing;
    std::unique_ptr<TXc12Tables> FTables;
    std::unique_ptr<TXc12Hyperlinks> FHyperlinks;
    std::unique_ptr<TXc12MergedCells> FMergedCells;
    std::unique_ptr<TXc12AutoFilter> FAutofilter;
    std::unique_ptr<TXc12CustomSheetViews> FCustomSheetViews;
    std::unique_ptr<TXc12SheetViews> FSheetViews;
    std::unique_ptr<TXLSPivotTables> FPivotTables;
    std::unique_ptr<TXc12SheetPr> FSheetPr;
    std::unique_ptr<TXc12SheetFormatPr> FSheetFormatPr;
    std::unique_ptr<TXc12ProtectedRanges> FProtectedRanges;
    std::unique_ptr<TXc12Scenarios> FScenarios;
    std::unique_ptr<TXc12SortState> FSortState;
    std::unique_ptr<TXc12DataConsolidate> FDataConsolidate;
    std::unique_ptr<TXc12ConditionalFormattings> FConditionalFormatting;
    std::unique_ptr<TXc12DataValidations> FDataValidations;
    std::unique_ptr<TXc12PageMargins> FPageMargins;
    std::unique_ptr<TXc12PageSetup> FPageSetup;
    std::unique_ptr<TXc12HeaderFooter> FHeaderFooter;
    std::unique_ptr<TXc12PageBreaks> FRowBreaks;
    std::unique_ptr<TXc12PageBreaks> FColBreaks;
    std::unique_ptr<TXc12CustomProperties> FCustomProperties;
    std::unique_ptr<TCellRefs> FCellWatches;
    std::unique_ptr<TXc12IgnoredErrors> FIgnoredErrors;
    std::unique_ptr<TXc12SmartTags> FSmartTags;
    std::unique_ptr<TXc12OleObjects> FOleObjects;
    std::unique_ptr<TXc12Controls> FControls;
    std::unique_ptr<TXc12WebPublishItems> FWebPublishItems;
    TXc12SheetProtection FSheetProtection;
    TXc12PhoneticPr FPhoneticPr;
    TXc12PrintOptions FPrintOptions;
    TXc12SheetCalcPr FSheetCalcPr;
    TXc12SheetReadGaps FReadGaps;
    uint8_t FState = x12ssVisible;
    bool FIsChartsheet = false;
    int32_t FSheetId = 0;
    TXLSCellAreaRec FDimension;
    rtl::UnicodeString FName;
    rtl::AnsiString FRId;
};

// The sheets of the workbook model, in workbook order.
class TXc12DataWorksheets : public TIndexObjectList {
public:
    // None of the references is owned; they are handed to every sheet. styleSheet and sst must not be nullptr.
    TXc12DataWorksheets(TXLSClassFactory* factory, TXc12DataStyleSheet* styleSheet, TXc12DataSST* sst);

    // A new sheet at position Count(), appended. Its sheet id is sheetId, or Count() + 1 (counted before appending)
    // when sheetId is negative.
    TXc12DataWorksheet* Add(int32_t sheetId);
    // The position of the first sheet whose name equals name regardless of case (in any script), or -1.
    int32_t Find(rtl::UnicodeStringView name) const;
    TXc12DataWorksheet* GetItem(int32_t index) const {
        return static_cast<TXc12DataWorksheet*>(TIndexObjectList::GetItem(index));
    }
    // Frees every sheet, then empties the shared-string table and puts the style sheet back to its defaults: the
    // cells held uses of both.
    void Clear();

    TXLSClassFactory* GetClassFactory() const { return FClassFactory; }
    TXc12DataStyleSheet* GetStyleSheet() const { return FStyleSheet; }
    TXc12DataSST* GetSST() const { return FSST; }

private:
    TXLSClassFactory* FClassFactory;  // not owned
    TXc12DataStyleSheet* FStyleSheet; // not owned
    TXc12DataSST* FSST;               // not owned
};

} // namespace xls
