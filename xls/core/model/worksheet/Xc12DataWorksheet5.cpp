/*
 * Makes a sheet's parts on first use. Each getter builds its member on the first call and returns
 * that same object afterwards. Most parts are built directly, some through the class factory with
 * the plain class as a fallback, and the drawing and conditional formats through the factory only.
 * The sheet list appends sheets at their position, finds them by name regardless of case, and,
 * when cleared, also resets the shared-string table and style sheet that the cells used.
 */
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include "rtl/core/MadeOnFirstUse.h"
#include "rtl/text/StringUtils.h"
#include "xls/core/model/common/Xc12FactoryObjects.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <utility>

namespace xls {

namespace {

// member, made the first time it is asked for as the class factory's object of kind (the plain class when the factory
// makes none), owned by sheet.
template <class T>
T& FactoryMadeOnFirstUse(std::unique_ptr<T>& member, TXLSClassFactory* factory, int32_t kind,
                         TXc12DataWorksheet* sheet) {
    // Only the first call creates the member. Later calls return the same object, so a reference
    // handed out stays valid for the sheet's life.
    if (member == nullptr) {
        member = CreateFactoryObjectOr<T>(factory, kind, sheet, factory);
    }
    return *member;
}

} // namespace

TXc12DataWorksheet::TXc12DataWorksheet(TXLSClassFactory* factory, TXc12DataStyleSheet* styleSheet, TXc12DataSST* sst,
                                       int32_t position)
    : FClassFactory(factory), FSST(sst), FStyleSheet(styleSheet) {
    // The position in the list becomes the sheet's index, which MakeCells later hands to the cell
    // store.
    SetIndex(position);
}

TXc12DataWorksheet::~TXc12DataWorksheet() = default;

TXLSCellMMU& TXc12DataWorksheet::MakeCells() {
    // The cell store needs the sheet's index, the style sheet's XF editor and the shared-string
    // table, so both the style sheet and the SST must exist when cells are first asked for.
    return rtl::MadeOnFirstUse(FCells, Index(), FStyleSheet->XFEditor(), *FSST);
}

TXc12Columns& TXc12DataWorksheet::GetColumns() {
    return rtl::MadeOnFirstUse(FColumns);
}

TXc12Comments& TXc12DataWorksheet::GetComments() {
    // The comments get the style sheet, which they use when a comment is destroyed to give back
    // the uses of its runs' fonts.
    return rtl::MadeOnFirstUse(FComments, FStyleSheet);
}

TXc12Tables& TXc12DataWorksheet::GetTables() {
    return rtl::MadeOnFirstUse(FTables, FClassFactory);
}

TXc12DrawingDocument* TXc12DataWorksheet::GetDrawing() {
    if (FDrawing == nullptr) {
        // There is no fallback class here. When the factory makes nothing, FDrawing stays nullptr
        // and every later call asks the factory again.
        FDrawing = FactoryObjectAs<TXc12DrawingDocument>(CreateFactoryObject(FClassFactory, xckDrawingDocument, this));
    }
    return FDrawing.get();
}

TXpgSimpleDOM& TXc12DataWorksheet::GetVmlDrawing() {
    return rtl::MadeOnFirstUse(FVmlDrawing);
}

TXc12Hyperlinks& TXc12DataWorksheet::GetHyperlinks() {
    return FactoryMadeOnFirstUse(FHyperlinks, FClassFactory, xckHyperlinks, this);
}

TXc12MergedCells& TXc12DataWorksheet::GetMergedCells() {
    return FactoryMadeOnFirstUse(FMergedCells, FClassFactory, xckMergedCells, this);
}

TXc12AutoFilter& TXc12DataWorksheet::GetAutofilter() {
    return FactoryMadeOnFirstUse(FAutofilter, FClassFactory, xckAutofilter, this);
}

TXc12CustomSheetViews& TXc12DataWorksheet::GetCustomSheetViews() {
    return rtl::MadeOnFirstUse(FCustomSheetViews, FClassFactory);
}

TXc12SheetViews& TXc12DataWorksheet::GetSheetViews() {
    if (FSheetViews == nullptr) {
        // The list is built aside and stored only once its default view is in, so a throwing Add
        // leaves FSheetViews null and the next call retries.
        auto views = std::make_unique<TXc12SheetViews>();
        views->Add();
        FSheetViews = std::move(views);
    }
    return *FSheetViews;
}

TXLSPivotTables& TXc12DataWorksheet::GetPivotTables() {
    return rtl::MadeOnFirstUse(FPivotTables);
}

TXc12SheetPr& TXc12DataWorksheet::GetSheetPr() {
    return rtl::MadeOnFirstUse(FSheetPr);
}

TXc12SheetFormatPr& TXc12DataWorksheet::GetSheetFormatPr() {
    return rtl::MadeOnFirstUse(FSheetFormatPr);
}

TXc12ProtectedRanges& TXc12DataWorksheet::GetProtectedRanges() {
    return rtl::MadeOnFirstUse(FProtectedRanges);
}

TXc12Scenarios& TXc12DataWorksheet::GetScenarios() {
    return rtl::MadeOnFirstUse(FScenarios);
}

TXc12SortState& TXc12DataWorksheet::GetSortState() {
    return rtl::MadeOnFirstUse(FSortState);
}

TXc12DataConsolidate& TXc12DataWorksheet::GetDataConsolidate() {
    return rtl::MadeOnFirstUse(FDataConsolidate);
}

TXc12ConditionalFormattings& TXc12DataWorksheet::GetConditionalFormatting() {
    if (FConditionalFormatting == nullptr) {
        // The list learns its sheet before it is stored, so no caller sees it without one. If the
        // factory or SetSheet throws, the member stays null.
        auto formats =
            CreateRequiredFactoryObject<TXc12ConditionalFormattings>(FClassFactory, xckConditionalFormats, this);
        formats->SetSheet(this);
        FConditionalFormatting = std::move(formats);
    }
    return *FConditionalFormatting;
}

TXc12DataValidations& TXc12DataWorksheet::GetDataValidations() {
    return FactoryMadeOnFirstUse(FDataValidations, FClassFactory, xckDataValidations, this);
}

TXc12PageMargins& TXc12DataWorksheet::GetPageMargins() {
    return rtl::MadeOnFirstUse(FPageMargins);
}

TXc12PageSetup& TXc12DataWorksheet::GetPageSetup() {
    return rtl::MadeOnFirstUse(FPageSetup);
}

TXc12HeaderFooter& TXc12DataWorksheet::GetHeaderFooter() {
    return rtl::MadeOnFirstUse(FHeaderFooter);
}

TXc12PageBreaks& TXc12DataWorksheet::GetRowBreaks() {
    return rtl::MadeOnFirstUse(FRowBreaks);
}

TXc12PageBreaks& TXc12DataWorksheet::GetColBreaks() {
    return rtl::MadeOnFirstUse(FColBreaks);
}

TXc12CustomProperties& TXc12DataWorksheet::GetCustomProperties() {
    return rtl::MadeOnFirstUse(FCustomProperties);
}

TCellRefs& TXc12DataWorksheet::GetCellWatches() {
    return rtl::MadeOnFirstUse(FCellWatches);
}

TXc12IgnoredErrors& TXc12DataWorksheet::GetIgnoredErrors() {
    return rtl::MadeOnFirstUse(FIgnoredErrors);
}

TXc12SmartTags& TXc12DataWorksheet::GetSmartTags() {
    return rtl::MadeOnFirstUse(FSmartTags);
}

TXc12OleObjects& TXc12DataWorksheet::GetOleObjects() {
    return rtl::MadeOnFirstUse(FOleObjects);
}

TXc12Controls& TXc12DataWorksheet::GetControls() {
    return rtl::MadeOnFirstUse(FControls);
}

TXc12WebPublishItems& TXc12DataWorksheet::GetWebPublishItems() {
    return rtl::MadeOnFirstUse(FWebPublishItems);
}

rtl::UnicodeString TXc12DataWorksheet::QuotedName() const {
    return QuoteSheetName(FName);
}

TXc12DataWorksheets::TXc12DataWorksheets(TXLSClassFactory* factory, TXc12DataStyleSheet* styleSheet, TXc12DataSST* sst)
    : FClassFactory(factory), FStyleSheet(styleSheet), FSST(sst) {}

TXc12DataWorksheet* TXc12DataWorksheets::Add(int32_t sheetId) {
    // The position is the count before appending, so the first sheet gets position 0.
    const int32_t position = Count();
    auto sheet = std::make_unique<TXc12DataWorksheet>(FClassFactory, FStyleSheet, FSST, position);
    // With three sheets present and sheetId -1, the new sheet gets position 3 and id 4. A sheetId
    // of 0 or more is kept as given.
    sheet->SetSheetId(sheetId < 0 ? position + 1 : sheetId);
    // The raw pointer is taken before the move hands ownership to the list.
    TXc12DataWorksheet* added = sheet.get();
    TIndexObjectList::Add(std::move(sheet));
    return added;
}

int32_t TXc12DataWorksheets::Find(rtl::UnicodeStringView name) const {
    // Names are compared in UTF-16: a round trip through an 8-bit code page would make distinct names that the code
    // page cannot hold equal.
    for (int32_t i = 0; i < Count(); ++i) {
        // The first match wins, so if two sheets share a name regardless of case, only the earlier
        // one is ever found.
        if (rtl::WideSameText(GetItem(i)->GetName(), name)) {
            return i;
        }
    }
    return -1;
}

void TXc12DataWorksheets::Clear() {
    // Sheets go first because their cells hold uses of strings and styles. The shared tables are
    // emptied only after no sheet refers to them.
    TIndexObjectList::Clear();
    FSST->Clear();
    FStyleSheet->Clear();
}

} // namespace xls
