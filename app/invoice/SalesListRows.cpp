#include "app/invoice/SalesListRows.h"

#include "app/invoice/DateFormats.h"
#include "app/invoice/DecimalText.h"
#include "app/invoice/EmptyCells.h"
#include "app/invoice/InvoiceMessages.h"
#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/RoundDecimal.h"
#include "app/invoice/TextBlanks.h"
#include "app/invoice/TextEncoding.h"
#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/cells/XLSCellCursor.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/cells/XLSFormulaHelper.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5NumFmts.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5XFs.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace app {

namespace {

// The sheet columns whose cells are converted to numbers.
constexpr int32_t AmountColumn = iiAmount - 1;
constexpr int32_t RateColumn = iiTaxRate - 1;
constexpr int32_t DeductionColumn = iiDeduction - 1;

bool IsNumberKind(int32_t kind) {
    return kind == xls::XLSKindFloat || kind == xls::XLSResultFloat;
}

bool IsErrorKind(int32_t kind) {
    return kind == xls::XLSKindError || kind == xls::XLSResultError;
}

bool IsBooleanKind(int32_t kind) {
    return kind == xls::XLSKindBoolean || kind == xls::XLSResultBoolean;
}

bool IsFormulaKind(int32_t kind) {
    return kind >= xls::XLSResultFloat && kind <= xls::XLSResultError;
}

// A workbook asks to be calculated when it is opened where its writer did not calculate its formulas: XlsxWriter
// asks so, and writes 0 for each result its caller did not give.
bool AsksToBeCalculated(xls::TXLSSpreadsheet& spreadsheet) {
    return spreadsheet.GetManager()->Workbook().GetCalcPr().GetFullCalcOnLoad();
}

// The texts of the booleans as Excel shows them.
rtl::UnicodeString BooleanText(bool value) {
    return value ? u"TRUE" : u"FALSE";
}

// The text columns where a number belongs: the invoice file writes their texts as they are.
bool IsQuantityOrPriceColumn(int32_t col) {
    return col == iiQuantity - 1 || col == iiUnitPrice - 1;
}

// The sheet columns whose values the invoice file takes as numbers.
bool IsNumberColumn(int32_t col) {
    return IsAmountOrRateColumn(col) || IsQuantityOrPriceColumn(col);
}

// A rate is a fraction below 1: 13 written for 13 % would take the tax for thirteen times the amount, and 1 written
// for 1 % would halve a tax-inclusive amount. No value-added tax is 100 %.
bool IsFractionRate(double rate) {
    return rate >= 0 && rate < 1;
}

// The significant digits of a number written as text, as the general format writes them, and the most a number cell
// holds.
constexpr int GeneralDigits = 15;
// The greatest and the least magnitude of a number cell other than 0, and the least whose whole part a number cell
// cannot hold digit for digit.
constexpr double GreatestCellNumber = 9.99999999999999e307;
constexpr double LeastCellNumber = 2.2250738585072e-308;
constexpr double LeastInexactWholeNumber = 1e15;

// The significant digits a number text writes: from its first digit other than 0 to its last one, before an
// exponent. "1200" has two, as the number holds them; "0.000123" three.
int SignificantDigitsOf(rtl::UnicodeStringView text) {
    const rtl::UnicodeStringView mantissa = text.substr(0, text.find_first_of(u"eE"));
    const size_t first = mantissa.find_first_of(u"123456789");
    if (first == rtl::UnicodeStringView::npos) {
        return 0;
    }
    const size_t last = mantissa.find_last_of(u"123456789");
    const rtl::UnicodeStringView digits = mantissa.substr(first, last - first + 1);
    return static_cast<int>(
        std::count_if(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }));
}

// The sheet column of the product name, whose empty cell ends the list.
constexpr int32_t ProductNameColumn = iiProductName - 1;

// A text cell holding a character that the process code page cannot hold: the cell cannot be taken, and its message
// names the character.
class EUnwritableCellText : public rtl::EConvertError {
public:
    EUnwritableCellText(rtl::UnicodeStringView text, size_t index)
        : rtl::EConvertError(u"The text cannot hold the character " + CharacterCode(text, index)),
          FCharacterName(CharacterName(text, index)), FText(text) {}

    const rtl::UnicodeString& CharacterNameText() const { return FCharacterName; }
    const rtl::UnicodeString& Text() const { return FText; }

private:
    rtl::UnicodeString FCharacterName;
    rtl::UnicodeString FText;
};

// A cell that cannot be taken for a reason its message, shown as it is, gives; with the text the cell holds, which
// the grid shows in the value's place.
class ECellRefused : public rtl::Exception {
public:
    ECellRefused(const rtl::UnicodeString& message, rtl::UnicodeStringView written)
        : rtl::Exception(message), FWritten(written) {}

    const rtl::UnicodeString& Written() const { return FWritten; }

private:
    rtl::UnicodeString FWritten;
};

// A formula without a result to take in a column the invoice file takes; the message names the cell, the kind says
// why (TCellValue::TKind::Uncomputed or SavedZero).
class EUncomputedFormula : public rtl::Exception {
public:
    EUncomputedFormula(const rtl::UnicodeString& cell, TCellValue::TKind kind) : rtl::Exception(cell), FKind(kind) {}

    TCellValue::TKind Kind() const { return FKind; }

private:
    TCellValue::TKind FKind;
};

// The text of a number format as the workbook shows it: a built-in format whose text depends on the language as a
// Chinese spreadsheet program shows it, unless the workbook gave it a text of its own. (The readers already give the
// East Asian dates that text; the short date keeps its US text in the model.)
rtl::UnicodeStringView NumberFormatText(const xls::TXc12NumberFormat& format) {
    const bool builtIn = format.Index() < xls::TXc12NumberFormats::BuiltInCount && !format.BuiltInChanged();
    const rtl::UnicodeStringView chinese = xls::ChineseBuiltInFormatText(format.Index());
    return builtIn && !chinese.empty() ? chinese : rtl::UnicodeStringView(format.GetText());
}

// The text columns whose numbers are kept as plain decimals: the invoicing software's importer takes a quantity or a
// unit price only without an exponent (the general form writes 0.000001 as 1E-06), and a tax classification code is
// its digits as the cell shows them (the general form writes 1060201070000000000 as 1.06020107E+18).
bool KeepsPlainDecimals(int32_t col) {
    return col == iiQuantity - 1 || col == iiUnitPrice - 1 || col == iiTaxCode - 1;
}

// "第" row "行第" column "列", both counted from 1 as a spreadsheet program counts them.
rtl::UnicodeString CellPosition(int32_t row, int32_t col) {
    return InvoiceTexts::CellPositionRow + rtl::IntToStr(row + 1) + InvoiceTexts::CellPositionColumn +
           rtl::IntToStr(col + 1) + InvoiceTexts::CellPositionEnd;
}

// The cell's position and its column's caption: "第3行第7列“税率”".
rtl::UnicodeString CellName(int32_t row, int32_t col, rtl::UnicodeStringView caption) {
    return CellPosition(row, col) + ValueName(NoRow, caption);
}

} // namespace

xls::TXc12DataWorksheet& DataWorksheetOf(xls::TXLSWorksheet& sheet) {
    return *static_cast<xls::TXc12DataWorksheet*>(sheet.GetObject(xls::TXc12DataWorksheet::StaticClass()));
}

rtl::UnicodeString RefusedValueMessage(int32_t row, int32_t col, rtl::UnicodeStringView caption,
                                       rtl::UnicodeStringView value, rtl::UnicodeStringView ending) {
    return CellName(row, col, caption) + InvoiceTexts::NotANumberStart + rtl::UnicodeString(value) +
           rtl::UnicodeString(ending);
}

rtl::UnicodeString BadCellMessage(int32_t row, int32_t col, bool numberCell) {
    return CellPosition(row, col) + (numberCell ? InvoiceTexts::BadNumberCell : InvoiceTexts::BadTextCell);
}

rtl::UnicodeString UnwritableCellMessage(int32_t row, int32_t col, rtl::UnicodeStringView caption,
                                         rtl::UnicodeStringView characterName) {
    return CellName(row, col, caption) + rtl::UnicodeString(characterName) + InvoiceTexts::UnwritableCellEnd;
}

TSalesListRows::TSalesListRows(xls::TXLSSpreadsheet& spreadsheet, xls::TXLSWorksheet& sheet, int32_t firstRow,
                               int32_t lastRow, const TItemTextKinds& itemKinds, bool amountsIncludeTax,
                               bool keepSharedStringTexts)
    : FSpreadsheet(spreadsheet), FFirstRow(firstRow), FLastRow(lastRow), FItemKinds(itemKinds),
      FAmountsIncludeTax(amountsIncludeTax), FKeepSharedStringTexts(keepSharedStringTexts),
      FCells(DataWorksheetOf(sheet).GetCells()), FXFs(DataWorksheetOf(sheet).GetStyleSheet()->XFs()),
      FStrings(DataWorksheetOf(sheet).GetSST()), FReadGaps(DataWorksheetOf(sheet).GetReadGaps()),
      FAsksToBeCalculated(AsksToBeCalculated(spreadsheet)), FMergedCover(DataWorksheetOf(sheet).GetMergedCells()),
      FCursor(FCells) {}

TSalesListRows::~TSalesListRows() = default;

void TSalesListRows::Convert(TConvertedRowQueue& queue) {
    while (ConvertNext(queue)) {
    }
}

// The shared strings' texts are made ready by the first batch, on the converting thread.
bool TSalesListRows::ConvertNext(TConvertedRowQueue& queue) {
    TConvertedBatch* batch = queue.NextToFill();
    if (batch == nullptr) {
        return false;
    }
    if (!FSharedTextsReady) {
        FSharedTexts.Reset(FKeepSharedStringTexts && FStrings != nullptr ? FStrings->Count() : 0);
        FSharedTextsReady = true;
    }
    FBatch = batch;
    ConvertBatch(*batch);
    FBatch = nullptr;
    queue.Hand(*batch);
    return true;
}

// The cursor gives each row's cells in order; columns without a cell are not asked for. A row the store does not
// hold has no name.
void TSalesListRows::ConvertBatch(TConvertedBatch& batch) {
    const int32_t first = FFirstRow + static_cast<int32_t>(batch.Index) * TConvertedBatch::RowsPerBatch;
    const int32_t last = std::min(FLastRow, first + TConvertedBatch::RowsPerBatch - 1);
    bool hasRow = FCursor.BeginIterate(first);
    for (int32_t row = first; row <= last; ++row) {
        bool hasCell = hasRow && FCursor.IterRow() == row && NextCell();
        // The list ends where the workbook has no product name, not where the name could not be taken: a name that
        // cannot be taken is reported, and its line stays. The row that ends the list is not read: a totals row
        // below the lines would count every amount twice.
        if (GivesNoProductName(hasCell)) {
            batch.EndRow = row;
            batch.RowsBelowEnd = CountRowsBelow(row);
            return;
        }
        for (; hasCell; hasCell = NextCell()) {
            ReadCell(FCursor.IterCol(), row);
        }
        RefuseMergedCells(row);
        batch.Rows.push_back({row, row - FFirstRow, batch.Values.size()});
        hasRow = FCursor.NextRow();
    }
}

// Taken as they read, the unit or model of every row of the area but the first went to the invoice file empty, and an
// amount over two rows counted once although the user sees it on both.
void TSalesListRows::RefuseMergedCells(int32_t row) {
    FNumberCell = false;
    if (FMergedCover.Empty()) {
        return;
    }
    for (int32_t col = 0; IsWrittenToInvoiceFile(col + 1); ++col) {
        if (FMergedCover.CoversBelowFirstRow(col, row)) {
            AddRefused(
                col, TCellValue::TKind::Refused,
                CellName(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax)) + InvoiceTexts::MergedCellEnd, {});
        }
    }
}

bool TSalesListRows::NextCell() {
    FCellTextRead = false;
    return FCursor.NextCell();
}

// Whether the product-name cell, the row's first cell when it is in column A, gives its line no name, which ends the
// list: a cell without a value (EmptyCells.h). Any other value is a name or a name refused: a boolean or an error
// value (a VLOOKUP that found nothing) ended the list, and a last line lost that way went without a word. A cell that
// cannot be read, and a formula without its result, give a name: they are reported when their row is read.
bool TSalesListRows::GivesNoProductName(bool hasCell) {
    if (!hasCell || FCursor.IterCol() != ProductNameColumn) {
        return true;
    }
    try {
        const int32_t kind = FCells.GetKind(FCursor.IterCell());
        if (const auto text = SharedText(kind, ProductNameColumn)) {
            // A text is blank exactly when its code page text is empty: every character gives a byte at least.
            return text->Ansi.empty();
        }
        const bool noName = HoldsNoValue(FCells, FCursor, FReadGaps, kind, FCellText);
        FCellTextRead = IsTextKind(kind);
        return noName;
    } catch (const std::exception&) {
        return false;
    }
}

// Counted over the rows and cells the cell store holds: a sheet formatted down to its last row would otherwise be
// asked for a million empty rows cell by cell. A cell that cannot be read is not empty: it is reported when its row
// is read.
int32_t TSalesListRows::CountRowsBelow(int32_t endRow) {
    int32_t count = 0;
    for (bool hasRow = FCursor.BeginIterate(endRow + 1); hasRow; hasRow = FCursor.NextRow()) {
        bool empty = true;
        while (empty && NextCell()) {
            try {
                empty = HoldsNoValue(FCells, FCursor, FReadGaps, FCells.GetKind(FCursor.IterCell()), FCellText);
            } catch (const std::exception&) {
                empty = false;
            }
        }
        count += empty ? 0 : 1;
    }
    return count;
}

// The product name is read to find the list's end and again as its line's cell: the text is kept until the cursor
// moves on.
const rtl::UnicodeString& TSalesListRows::CellText(int32_t kind) {
    if (!FCellTextRead) {
        ReadCellText(FCells, FCursor, kind, FCellText);
        FCellTextRead = true;
    }
    return FCellText;
}

double TSalesListRows::CellNumber(int32_t kind) const {
    return kind == xls::XLSKindFloat ? FCells.GetFloat(FCursor.IterCell())
                                     : FCells.GetFormulaFloatResult(FCursor.IterCell());
}

// Each cell is converted inside its own guard: a cell that cannot be taken gives its message instead of a value, and
// the row goes on.
void TSalesListRows::ReadCell(int32_t col, int32_t row) {
    int32_t kind = xls::XLSKindNone;
    FNumberCell = false;
    try {
        kind = FCells.GetKind(FCursor.IterCell());
        if (TakesBlankTextFormula(kind)) {
            ConvertValue(xls::XLSResultString, col, row);
            return;
        }
        FNumberCell = IsNumberKind(kind) && IsAmountOrRateColumn(col);
        ConvertCell(kind, col, row);
    } catch (const ECellRefused& error) {
        AddRefused(col, TCellValue::TKind::Refused, error.Message(), error.Written());
    } catch (const EUncomputedFormula& error) {
        AddRefused(col, error.Kind(), error.Message(), {});
    } catch (const EUnwritableCellText& error) {
        // Only the items of the columns A to M take text.
        AddRefused(col, TCellValue::TKind::Refused,
                   col + 1 < InvoiceItemCount
                       ? UnwritableCellMessage(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax),
                                               error.CharacterNameText())
                       : BadCellMessage(row, col, false),
                   error.Text());
    } catch (const std::exception&) {
        AddRefused(col, TCellValue::TKind::Refused,
                   BadCellMessage(row, col, IsNumberKind(kind) && IsAmountOrRateColumn(col)), {});
    }
}

// A formula of a text of blanks alone (="") gives that text whatever result the file holds for it (EmptyCells.h), as
// its product name ends the list: LibreOffice keeps XlsxWriter's stand-in 0 when it saves the workbook again, and such
// a rate ="" went to the invoice as a rate of 0 without a word. Its text, empty, is taken as a typed blank is. A
// formula whose tokens cannot be read is taken by its result, as before.
bool TSalesListRows::TakesBlankTextFormula(int32_t kind) {
    try {
        if (!IsFormulaKind(kind) || !IsBlankTextFormula(FCells, FCursor)) {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    FCellText.clear();
    FCellTextRead = true;
    return true;
}

void TSalesListRows::ConvertCell(int32_t kind, int32_t col, int32_t row) {
    // A formula saved without its result reads as a stand-in (0, FALSE, an empty text): taken, it wrote an amount of
    // 0, a rate of 0 and a product name "0". A column the file never takes keeps nothing of it.
    if (const auto uncomputed = IsFormulaKind(kind) ? UncomputedKind(kind, col, row) : std::nullopt) {
        if (IsWrittenToInvoiceFile(col + 1)) {
            throw EUncomputedFormula(CellName(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax)), *uncomputed);
        }
        return;
    }
    if (IsBooleanKind(kind) || IsErrorKind(kind)) {
        ConvertBooleanOrError(kind, col, row);
        return;
    }
    // A date typed where a number belongs would count as its serial number (2024/3/15 an amount of 45366).
    if (IsNumberKind(kind) && IsNumberColumn(col)) {
        if (const auto date = DateOrTimeText(kind)) {
            RefuseValue(row, col, *date, InvoiceTexts::DateInNumberColumnEnd);
        }
    }
    ConvertValue(kind, col, row);
}

void TSalesListRows::ConvertValue(int32_t kind, int32_t col, int32_t row) {
    const bool textKind = IsTextKind(kind);
    // A formula's text in the amount or rate column is the line's amount or rate as much as a typed text is: kept as
    // text it reached the file unrounded and left the totals without the line's amount.
    if ((textKind || IsNumberKind(kind)) && IsAmountOrRateColumn(col)) {
        ConvertNumber(kind, col, row);
    } else if (textKind && IsQuantityOrPriceColumn(col)) {
        ConvertNumberText(col, row, TrimBlanks(CellText(kind)));
    } else if (const auto text = SharedText(kind, col)) {
        ConvertSharedText(*text, col, row, kind);
    } else if (textKind) {
        ConvertText(col, row, TrimBlanks(CellText(kind)));
    } else if (IsNumberKind(kind) && col == DeductionColumn) {
        ConvertDeduction(kind, col, row);
    } else if (IsNumberKind(kind)) {
        ConvertText(col, row, NumberCellText(col, row, kind));
    }
}

// The deduction is a number: the cell's, not the text its format shows, which converted back refused 1234.5 under
// #,##0.00 ("1,234.50") and made 1230 of 1234 under 0.00E+00. A date there is its text, refused as no number.
void TSalesListRows::ConvertDeduction(int32_t kind, int32_t col, int32_t row) {
    if (auto date = DateOrTimeText(kind)) {
        ConvertText(col, row, *date);
        return;
    }
    AddValue(col, TCellValue::TKind::Number).Number = CellNumber(kind);
}

void TSalesListRows::RefuseValue(int32_t row, int32_t col, rtl::UnicodeStringView value,
                                 rtl::UnicodeStringView ending) const {
    throw ECellRefused(RefusedValueMessage(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax), value, ending),
                       value);
}

// XlsxWriter writes 0 for each result its caller did not give, and so does a 0 its caller gave: the two cannot be
// told apart, and the workbook's request to be calculated says that its results may be none.
std::optional<TCellValue::TKind> TSalesListRows::UncomputedKind(int32_t kind, int32_t col, int32_t row) {
    if (FReadGaps.HasFormulasWithoutResult() && FReadGaps.FormulaResultMissing(col, row)) {
        return TCellValue::TKind::Uncomputed;
    }
    if (FAsksToBeCalculated && kind == xls::XLSResultFloat && IsWrittenToInvoiceFile(col + 1) &&
        CellNumber(kind) == 0) {
        return TCellValue::TKind::SavedZero;
    }
    return std::nullopt;
}

// A boolean (TRUE of an ISNUMBER, typed) or an error value (#N/A of a VLOOKUP that found nothing, #REF!) is no value
// the user meant for the invoice: taken as an empty cell, a TRUE quantity went to the file as none, and a TRUE amount
// left the totals without a word. A column the file never takes shows it as Excel does.
void TSalesListRows::ConvertBooleanOrError(int32_t kind, int32_t col, int32_t row) {
    const bool boolean = IsBooleanKind(kind);
    const rtl::UnicodeString text = !boolean ? ErrorText()
                                    : kind == xls::XLSKindBoolean
                                        ? BooleanText(FCells.GetBoolean(FCursor.IterCell()))
                                        : BooleanText(FCells.GetFormulaBoolResult(FCursor.IterCell()));
    if (IsWrittenToInvoiceFile(col + 1)) {
        RefuseValue(row, col, text, boolean ? InvoiceTexts::BooleanValueEnd : InvoiceTexts::ErrorValueEnd);
    }
    if (col + 1 < InvoiceItemCount && ItemTextKindOf(col) != TItemTextKind::Converted) {
        ConvertText(col, row, text);
    }
}

rtl::UnicodeString TSalesListRows::ErrorText() const {
    return FCells.GetErrorText(FCursor.IterCell());
}

// A number typed as text where the invoice file writes the text (a quantity, a unit price) is held to what a number
// cell there holds, and written as the number cell would be: "1e308" became a price of 309 digits, and a quantity
// of 20 digits went to the file whole. Digits past the 15th are rounded away as a number cell rounds them, unless the
// whole part would lose one (a quantity of 20 digits would become another). An empty text stays empty.
void TSalesListRows::ConvertNumberText(int32_t col, int32_t row, rtl::UnicodeStringView text) {
    if (text.empty()) {
        ConvertText(col, row, text);
        return;
    }
    double number = 0;
    if (!rtl::TryStrToFloat(text, number)) {
        RefuseValue(row, col, text, InvoiceTexts::NotANumberInColumnEnd);
    }
    const int digits = SignificantDigitsOf(text);
    const double magnitude = std::fabs(number);
    if (magnitude > GreatestCellNumber || (digits > 0 && magnitude < LeastCellNumber)) {
        RefuseValue(row, col, text, InvoiceTexts::NumberOutOfRangeEnd);
    }
    if (digits > GeneralDigits && magnitude >= LeastInexactWholeNumber) {
        RefuseValue(row, col, text, InvoiceTexts::TooManyDigitsEnd);
    }
    ConvertText(col, row, PlainDecimalText(number, GeneralDigits));
}

// A number as the workbook shows it in a text column: a date or a time under its format, since its serial number
// means nothing to the user, and any other number as its format shows it (a code typed as 1 and shown as BG-0001
// became 1, a 75 % alcohol 0.75); in the general format (a plain decimal where KeepsPlainDecimals says so) where its
// format says no more. A date in a number column kept as text (the quantity, the price) was refused before: its format
// is not asked about again.
rtl::UnicodeString TSalesListRows::NumberCellText(int32_t col, int32_t row, int32_t kind) {
    if (!IsNumberColumn(col)) {
        if (auto date = DateOrTimeText(kind)) {
            return std::move(*date);
        }
        if (auto formatted = FormattedText(CellNumber(kind), col, row)) {
            return std::move(*formatted);
        }
    }
    const double number = CellNumber(kind);
    return KeepsPlainDecimals(col) ? PlainDecimalText(number, GeneralDigits) : SpreadsheetGeneralText(number);
}

// The format of the current cell, found through the store.
const xls::TXc12NumberFormat* TSalesListRows::NumberFormatOf() const {
    const xls::TXc12XF* xf = FXFs.GetItem(FCells.GetXF(FCursor.IterCell()));
    return xf != nullptr ? xf->GetNumberFormat() : nullptr;
}

// The cells of a list share a few formats, and reading one is no small work for every number of 200,000 lines: what
// the format last asked about shows is kept.
bool TSalesListRows::ReadNumberFormat() {
    const xls::TXc12NumberFormat* format = NumberFormatOf();
    if (format == nullptr) {
        return false;
    }
    if (format != FLastFormat) {
        FLastFormat = format;
        const rtl::UnicodeStringView text = NumberFormatText(*format);
        FLastFormatShowsDate = IsDateOrTimeFormat(text);
        FLastShown.emplace(text);
    }
    return true;
}

std::optional<rtl::UnicodeString> TSalesListRows::DateOrTimeText(int32_t kind) {
    if (!ReadNumberFormat() || !FLastFormatShowsDate) {
        return std::nullopt;
    }
    const double number = CellNumber(kind);
    return FormatDateSerial(number, NumberFormatText(*FLastFormat), FSpreadsheet.GetWorkbookData().GetDate1904())
        .value_or(SpreadsheetGeneralText(number));
}

// A format the program does not follow is named where the invoice file takes the cell, and gives the general text
// where it does not. A built-in format whose text depends on the language (a currency's), which the workbook names by
// its number alone, is followed by none.
std::optional<rtl::UnicodeString> TSalesListRows::FormattedText(double number, int32_t col, int32_t row) {
    if (!ReadNumberFormat()) {
        return std::nullopt;
    }
    const rtl::UnicodeStringView format = NumberFormatText(*FLastFormat);
    rtl::UnicodeString text;
    const TShownAs shown = format.empty() && FLastFormat->Index() != 0
                               ? TShownAs::NotFollowed
                               : FLastShown->Show(number, KeepsPlainDecimals(col), text);
    if (shown == TShownAs::Text) {
        return text;
    }
    if (shown == TShownAs::NotFollowed && IsWrittenToInvoiceFile(col + 1)) {
        const rtl::UnicodeString name = format.empty()
                                            ? InvoiceTexts::BuiltInFormatStart + rtl::IntToStr(FLastFormat->Index())
                                            : rtl::UnicodeString(format);
        RefuseValue(row, col, SpreadsheetGeneralText(number),
                    InvoiceTexts::UnfollowedFormatStart + name + InvoiceTexts::UnfollowedFormatEnd);
    }
    return std::nullopt;
}

// An amount is rounded to cents, a rate kept as it is.
void TSalesListRows::ConvertNumber(int32_t kind, int32_t col, int32_t row) {
    double number = 0;
    if (IsNumberKind(kind)) {
        number = CellNumber(kind);
    } else if (!rtl::TryStrToFloat(TrimBlanks(CellText(kind)), number)) {
        // A rate written as "13%" is told how a rate is written.
        RefuseValue(row, col, TrimBlanks(CellText(kind)),
                    col == RateColumn ? InvoiceTexts::RateOutsideFractionEnd : InvoiceTexts::NotANumberInColumnEnd);
    }
    if (col == RateColumn) {
        // The rate is checked, summed and written as the file writes it, in 15 digits: 1.13 - 0.13
        // (0.99999999999999989) was taken below 1 and written as 1, a tax-inclusive amount halved.
        number = rtl::StrToFloat(GeneralDecimalText(number));
        if (!IsFractionRate(number)) {
            // The value as the user wrote it: a text trimmed, a number in the general format.
            RefuseValue(row, col, IsTextKind(kind) ? TrimBlanks(CellText(kind)) : SpreadsheetGeneralText(number),
                        InvoiceTexts::RateOutsideFractionEnd);
        }
    }
    if (col == AmountColumn) {
        number = RoundDecimal(2, number);
    }
    // A text item holds the number's general text.
    if (ItemTextKindOf(col) == TItemTextKind::AnsiText) {
        rtl::AssignUnicodeToAnsi(SpreadsheetGeneralText(number), FAnsiText, rtl::cpProcessAnsi);
        AddAnsiText(col, FAnsiText).Number = number;
    } else {
        AddValue(col, TCellValue::TKind::Number).Number = number;
    }
}

// A text cell of the shared strings (a formula's text has none) in an item of ANSI text, while the texts are kept.
std::optional<TSharedStringTexts::TText> TSalesListRows::SharedText(int32_t kind, int32_t col) {
    if (kind != xls::XLSKindString || col + 1 >= InvoiceItemCount || ItemTextKindOf(col) != TItemTextKind::AnsiText) {
        return std::nullopt;
    }
    const int32_t index = FCells.GetSSTIndex(FCursor.IterCell());
    if (!FSharedTexts.HasRoomFor(index)) {
        return std::nullopt;
    }
    if (const auto kept = FSharedTexts.Find(index)) {
        return kept;
    }
    // A string of one cell (an order number) is read as any other text: keeping it would only cost.
    if (FStrings->RefCount(index) < 2) {
        return std::nullopt;
    }
    return FSharedTexts.Add(index, TrimBlanks(CellText(kind)));
}

// The kept text goes to the item as the general way would convert it; a text the invoice file cannot take as it is,
// where the file takes it, takes the general way, which refuses it with its message.
void TSalesListRows::ConvertSharedText(const TSharedStringTexts::TText& text, int32_t col, int32_t row, int32_t kind) {
    if (!text.Holds && IsWrittenToInvoiceFile(col + 1)) {
        ConvertText(col, row, TrimBlanks(CellText(kind)));
        return;
    }
    AddAnsiText(col, text.Ansi);
}

TItemTextKind TSalesListRows::ItemTextKindOf(int32_t col) const {
    if (col + 1 >= InvoiceItemCount) {
        throw std::out_of_range("no item takes the column");
    }
    return FItemKinds[static_cast<size_t>(col + 1)];
}

// A text item keeps ANSI text: a character that the code page cannot hold would become another one (a '?' on a tax
// invoice), so such a text is a cell that cannot be taken where the invoice file takes it, as is a text with a control
// character (a line break: the grid showed the first line, the file took all). A column the file never takes keeps
// what the code page gives.
void TSalesListRows::ConvertText(int32_t col, int32_t row, rtl::UnicodeStringView text) {
    const TItemTextKind kind = ItemTextKindOf(col);
    const size_t control = FindControlCharacter(text);
    if (control != rtl::UnicodeStringView::npos && IsWrittenToInvoiceFile(col + 1)) {
        throw ECellRefused(CellName(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax)) +
                               ControlCharacterName(text, control) + InvoiceTexts::ControlCharacterEnd,
                           text);
    }
    if (kind == TItemTextKind::Converted) {
        // An empty text holds no value (EmptyCells.h): the deduction of a blank typed, or of ="", is none, where it was
        // named in a box as a value that is no number.
        if (!text.empty()) {
            AddValue(col, TCellValue::TKind::Text).Text = text;
        }
        return;
    }
    // Converted once, for the check and for the item, which would otherwise convert the text again.
    rtl::AssignUnicodeToAnsi(text, FAnsiText, rtl::cpProcessAnsi);
    if (IsWrittenToInvoiceFile(col + 1) && !HoldsText(text, FAnsiText, rtl::cpProcessAnsi)) {
        throw EUnwritableCellText(text, FindCharacterNotInCodePage(text, rtl::cpProcessAnsi));
    }
    if (kind == TItemTextKind::AnsiText) {
        AddAnsiText(col, FAnsiText);
    } else {
        AddValue(col, TCellValue::TKind::Text).Text = text;
    }
}

TCellValue& TSalesListRows::AddAnsiText(int32_t col, std::string_view text) {
    TCellValue& value = AddValue(col, TCellValue::TKind::AnsiText);
    value.AnsiOffset = static_cast<uint32_t>(FBatch->AnsiBytes.size());
    value.AnsiLength = static_cast<uint32_t>(text.size());
    FBatch->AnsiBytes += text;
    return value;
}

void TSalesListRows::AddRefused(int32_t col, TCellValue::TKind kind, rtl::UnicodeString message,
                                rtl::UnicodeStringView written) {
    TCellValue& value = AddValue(col, kind);
    value.Text = std::move(message);
    value.Written = written;
}

TCellValue& TSalesListRows::AddValue(int32_t col, TCellValue::TKind kind) {
    TCellValue& value = FBatch->Values.emplace_back();
    value.Kind = kind;
    value.NumberCell = FNumberCell;
    value.Col = col;
    return value;
}

} // namespace app
