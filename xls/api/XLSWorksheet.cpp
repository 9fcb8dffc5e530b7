/*
 * Implements the wrapper over one model worksheet. The constructor wires each sub-wrapper (cell,
 * rows, columns, comments, selection, pane, protection, drawing) to the model sheet's parts and
 * the workbook's style sheet. Every cell reader looks up a handle in the sheet's cell store and
 * switches on its kind. Formulas are either decoded from compiled tokens by the formula handler or
 * returned as stored text, with the external book number resolved through the manager's external
 * links. The formatted cell, range, areas and print settings are created on first request, and the
 * picture hook goes to the owning workbook with this sheet's index.
 */
#include "xls/api/XLSWorksheet.h"

#include "rtl/core/Exceptions.h"
#include "rtl/core/MadeOnFirstUse.h"
#include "rtl/numbers/NumberConversions.h"
#include "xls/api/XLSHyperlinks.h"
#include "xls/api/XLSMoveCopyObjects.h"
#include "xls/api/XLSNames.h"
#include "xls/api/XLSSheetObjects.h"
#include "xls/api/XLSWorkbook.h"
#include "xls/core/formula/XLSFormulaHandler.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5XFs.h"
#include "xls/core/model/workbook/Xc12DataXLinks5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

namespace xls {

namespace {

// Marked noreturn so a switch default that calls it can end a value-returning function without a
// return statement.
[[noreturn]] void RaiseCellMissingOrWrongType() {
    throw rtl::Exception(XLSCellMissingOrWrongType);
}

rtl::UnicodeString NumberText(double value) {
    return rtl::FloatToStr(value);
}

rtl::UnicodeString BooleanText(bool value) {
    return rtl::UnicodeString(value ? XLSTrueText : XLSFalseText);
}

// The positive decimal number that digits spells, or 0 when it spells none.
int32_t PositiveNumber(rtl::UnicodeStringView digits) {
    // At most 9 digits keeps the value within int32_t, since the largest is 999,999,999; empty
    // input also gives 0.
    if (digits.empty() || digits.size() > 9) {
        return 0;
    }
    int32_t value = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') {
            return 0;
        }
        // Worked example: "12" gives 0*10+1 = 1, then 1*10+2 = 12; "1a" stops at 'a' and gives 0.
        value = value * 10 + (c - u'0');
    }
    return value;
}

// A view of the wrapper's own for a sheet whose model has none.
std::unique_ptr<TXc12SheetView> OwnViewFor(TXc12DataWorksheet& sheet) {
    // Returns nullptr when the model has a view, so the constructor then uses the model's first
    // view; FView is therefore never null.
    return sheet.GetSheetViews().Count() == 0 ? std::make_unique<TXc12SheetView>() : nullptr;
}

} // namespace

// Members initialise in header declaration order. FCells, FOwnView and FView must come before the
// wrappers that take them (FCell, FRows, FSelectedAreas, FPane), so reordering the header fields
// would hand those wrappers unset pointers.
TXLSWorksheet::TXLSWorksheet(TXc12DataWorksheet* dataWorksheet, TXc12Manager* manager, TXLSFormulaHandler* handler,
                             TXLSWorkbook& workbook)
    : FManager(manager), FWorkbook(workbook), FFormulaHandler(handler), FDataSheet(dataWorksheet),
      FCells(&dataWorksheet->GetCells()), FOwnView(OwnViewFor(*dataWorksheet)),
      FView(FOwnView != nullptr ? FOwnView.get() : dataWorksheet->GetSheetViews().GetItem(0)),
      FCell(manager->StyleSheet(), *FCells), FRows(manager->StyleSheet(), *FCells),
      FColumns(manager->StyleSheet(), dataWorksheet->GetColumns()), FComments(dataWorksheet->GetComments()),
      FSelectedAreas(*FView), FPane(FView->GetPane()), FProtection(dataWorksheet->GetSheetProtection()),
      FDrawing(*dataWorksheet) {
    // A change of a column's format may move the notes anchored to it.
    FColumns.SetOnChange([this](int32_t, int32_t) { FComments.Refresh(); });
    // FColumns and FRows are declared before FDrawing, so both are fully built by the time the
    // drawing receives them here.
    FDrawing.SetCellSizes(FColumns, FRows, dataWorksheet->GetSheetFormatPr());
}

TXLSWorksheet::~TXLSWorksheet() = default;

void TXLSWorksheet::AfterRead() {
    FDrawing.AfterRead();
}

bool TXLSWorksheet::AddPicture(const TXLSDrawingImage& picture, int32_t bottomRowOffset, int32_t rightColOffset) {
    // Index() is the position the workbook set through SetIndex. The workbook's virtual hook
    // decides the result; the facade's own version returns false.
    return FWorkbook.AddPicture(picture, Index(), bottomRowOffset, rightColOffset);
}

void TXLSWorksheet::CalcDimensions() {
    // The store recomputes its bounds first; the copy then replaces any dimension a reader stored,
    // which the getters below return.
    FCells->CalcDimension();
    FDataSheet->SetDimension(FCells->Dimension());
}

int32_t TXLSWorksheet::GetFirstRow() const {
    // Reads the stored dimension rather than scanning cells, so the value can be stale until
    // CalcDimensions runs.
    return FDataSheet->GetDimension().Row1;
}

int32_t TXLSWorksheet::GetLastRow() const {
    return FDataSheet->GetDimension().Row2;
}

int32_t TXLSWorksheet::GetFirstCol() const {
    return FDataSheet->GetDimension().Col1;
}

int32_t TXLSWorksheet::GetLastCol() const {
    return FDataSheet->GetDimension().Col2;
}

int32_t TXLSWorksheet::GetCellType(int32_t col, int32_t row) {
    return FCells->GetKind(FCells->CellAt(col, row));
}

double TXLSWorksheet::GetAsFloat(int32_t col, int32_t row) {
    const TXLSCellHandle& cell = FCells->CellAt(col, row);
    // Only plain numbers and numeric formula results qualify; strings, booleans, blanks and
    // missing cells raise instead of converting.
    switch (FCells->GetKind(cell)) {
    case XLSKindFloat:
        return FCells->GetFloat(cell);
    case XLSResultFloat:
        return FCells->GetFormulaFloatResult(cell);
    default:
        RaiseCellMissingOrWrongType();
    }
}

rtl::UnicodeString TXLSWorksheet::GetAsString(int32_t col, int32_t row) {
    rtl::UnicodeString text;
    ReadAsString(col, row, text);
    return text;
}

// Error constants and error formula results share GetErrorText. Blank cells, missing cells and any
// unlisted kind fall to the default branch and leave text empty.
void TXLSWorksheet::ReadAsString(int32_t col, int32_t row, rtl::UnicodeString& text) {
    const TXLSCellHandle& cell = FCells->CellAt(col, row);
    switch (FCells->GetKind(cell)) {
    case XLSKindBoolean:
        text = BooleanText(FCells->GetBoolean(cell));
        return;
    case XLSKindError:
    case XLSResultError:
        text = FCells->GetErrorText(cell);
        return;
    case XLSKindString:
        FCells->ReadString(cell, text);
        return;
    case XLSKindFloat:
        text = NumberText(FCells->GetFloat(cell));
        return;
    case XLSResultFloat:
        text = NumberText(FCells->GetFormulaFloatResult(cell));
        return;
    case XLSResultString:
        text = FCells->GetFormulaStringResult(cell);
        return;
    case XLSResultBoolean:
        text = BooleanText(FCells->GetFormulaBoolResult(cell));
        return;
    default:
        text.clear();
    }
}

rtl::UnicodeString TXLSWorksheet::GetFormulaText(int32_t col, int32_t row) {
    // A copy: decoding a shared formula looks up other cells.
    const TXLSCellHandle cell = FCells->CellAt(col, row);
    const int32_t kind = FCells->GetKind(cell);
    // Formula kinds form the contiguous range XLSResultFloat..XLSResultError, so this single range
    // check rejects missing, blank and plain value cells.
    if (kind < XLSResultFloat || kind > XLSResultError) {
        RaiseCellMissingOrWrongType();
    }
    // An uncompiled formula is returned as its stored text. A compiled one is decoded from its
    // token bytes, and the sheet index is passed for resolving its references.
    if (!FCells->IsFormulaCompiled(cell)) {
        return ReplaceExternalBook(FCells->GetFormulaText(cell));
    }
    int32_t length = 0;
    const uint8_t* ptgs = FCells->GetFormulaPtgs(cell, length);
    rtl::UnicodeString text;
    FFormulaHandler->DecodeFormula(FCells, FDataSheet->Index(), text, false, {ptgs, static_cast<size_t>(length)});
    return text;
}

// Formulas keep external books as "[n]" (1-based in the external links); the text shows the book's path. A number
// that names no link leaves the text as it is.
rtl::UnicodeString TXLSWorksheet::ReplaceExternalBook(const rtl::UnicodeString& formula) const {
    // Worked example: "[2]Sheet1!A1" with two links gives close = 2 and digits "2", so book = 2.
    // The result is "[" + path of link item 1 + "]Sheet1!A1". Non-digit text gives book 0, which
    // fails the range check.
    if (formula.empty() || formula.front() != u'[') {
        return formula;
    }
    const size_t close = formula.find(u']');
    if (close == rtl::UnicodeString::npos) {
        return formula;
    }
    const int32_t book = PositiveNumber(rtl::UnicodeStringView(formula).substr(1, close - 1));
    const TXc12DataXLinks& links = FManager->XLinks();
    if (book < 1 || book > links.Count()) {
        return formula;
    }
    return u"[" + links.GetItem(book - 1)->GetExternalBook().GetPath() + formula.substr(close);
}

int32_t TXLSWorksheet::GetDefaultXF(int32_t col, int32_t row) {
    // A column format of 0 counts as "none", so the row's format is consulted next; a missing row
    // record yields 0.
    const int32_t columnXF = FColumns.GetColumn(col).GetXFIndex();
    if (columnXF != 0) {
        return columnXF;
    }
    const TXLSRowRecord record = FCells->GetRowRecord(row);
    return record ? record.XF() : 0;
}

void TXLSWorksheet::SetAsString(int32_t col, int32_t row, rtl::UnicodeStringView text) {
    // The workbook's current format overrides the position's default for every cell written this
    // way.
    const TXc12XF* current = FWorkbook.GetCurrentFormat();
    FCells->StoreString(col, row, text, current != nullptr ? current->Index() : GetDefaultXF(col, row));
}

bool TXLSWorksheet::IsEmpty() {
    // A failed BeginIterate means there is nothing to iterate; otherwise the first NextCell
    // decides.
    return !FCells->BeginIterate(0) || !FCells->NextCell();
}

bool TXLSWorksheet::IsChartSheet() const {
    return FDataSheet->GetIsChartsheet();
}

const rtl::UnicodeString& TXLSWorksheet::GetName() const {
    return FDataSheet->GetName();
}

rtl::TObject* TXLSWorksheet::GetObject(const rtl::TMetaclass& metaclass) {
    if (metaclass == TXc12DataWorksheet::StaticClass()) {
        return FDataSheet;
    }
    if (metaclass == TCellAreas::StaticClass()) {
        return &FSelectedAreas;
    }
    if (metaclass == TXLSColumns::StaticClass()) {
        return &FColumns;
    }
    if (metaclass == TXLSRows::StaticClass()) {
        return &FRows;
    }
    return nullptr;
}

TXLSCell& TXLSWorksheet::GetCell(int32_t col, int32_t row) {
    // Returns the same object on every call, only repositioned. A reference kept from an earlier
    // call now points at the new position.
    FCell.SetPosition(col, row);
    return FCell;
}

TXLSFormattedCell& TXLSWorksheet::GetFormattedCell(int32_t col, int32_t row) {
    if (FFormattedCell == nullptr) {
        FFormattedCell = std::make_unique<TXLSFormattedCell>(FManager->StyleSheet(), *FCells);
    }
    FFormattedCell->SetPosition(col, row);
    return *FFormattedCell;
}

TXLSRange& TXLSWorksheet::GetRange() {
    // FRange is built once from the manager and the shared cell object, then reused on later
    // calls.
    return rtl::MadeOnFirstUse(FRange, *FManager, FCell);
}

TCellAreas& TXLSWorksheet::GetAreas() {
    return rtl::MadeOnFirstUse(FAreas);
}

TXLSPrintSettings& TXLSWorksheet::GetPrintSettings() {
    if (FPrintSettings == nullptr) {
        // The dynamic_cast passes nullptr when the defined names are not the facade's class.
        // FPrintSettings is assigned only after the paper-size default succeeds, so a throw leaves
        // it empty and the next call retries.
        auto settings = std::make_unique<TXLSPrintSettings>(
            *FDataSheet, dynamic_cast<TXLSNames*>(&FManager->Workbook().GetDefinedNames()));
        if (settings->GetPaperSize() == TXc12PageSetup::PaperSizeNotSet) {
            settings->SetPaperSize(FManager->GetDefaultPaperSize());
        }
        FPrintSettings = std::move(settings);
    }
    return *FPrintSettings;
}

TXLSHyperlinks* TXLSWorksheet::GetHyperlinks() const {
    // Each of these getters casts the model's object and returns nullptr when it is not of the
    // facade's class.
    return dynamic_cast<TXLSHyperlinks*>(&FDataSheet->GetHyperlinks());
}

TXLSMergedCells* TXLSWorksheet::GetMergedCells() const {
    return dynamic_cast<TXLSMergedCells*>(&FDataSheet->GetMergedCells());
}

TXLSDataValidations* TXLSWorksheet::GetDataValidations() const {
    return dynamic_cast<TXLSDataValidations*>(&FDataSheet->GetDataValidations());
}

TXLSConditionalFormats* TXLSWorksheet::GetConditionalFormats() const {
    return dynamic_cast<TXLSConditionalFormats*>(&FDataSheet->GetConditionalFormatting());
}

TXLSAutofilter* TXLSWorksheet::GetAutofilter() const {
    return dynamic_cast<TXLSAutofilter*>(&FDataSheet->GetAutofilter());
}

} // namespace xls
