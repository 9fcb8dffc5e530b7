#include "app/invoice/SalesListImport.h"

#include "app/invoice/DateFormats.h"
#include "app/invoice/DecimalText.h"
#include "app/invoice/InvoiceMessages.h"
#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/RefusedCells.h"
#include "app/invoice/RoundDecimal.h"
#include "app/invoice/TextEncoding.h"
#include "app/invoice/UserMessages.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/FileUtils.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/StringUtils.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/cells/XLSFormulaHelper.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5NumFmts.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5XFs.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <exception>

namespace app {

namespace {

// The sheet columns whose cells are converted to numbers.
constexpr int32_t AmountColumn = iiAmount - 1;
constexpr int32_t RateColumn = iiTaxRate - 1;

bool IsNumberKind(int32_t kind) {
    return kind == xls::XLSKindFloat || kind == xls::XLSResultFloat;
}

bool IsTextKind(int32_t kind) {
    return kind == xls::XLSKindString || kind == xls::XLSResultString;
}

bool IsAmountOrRateColumn(int32_t col) {
    return col == AmountColumn || col == RateColumn;
}

// The sheet columns whose values the invoice file takes as numbers.
bool IsNumberColumn(int32_t col) {
    return IsAmountOrRateColumn(col) || col == iiQuantity - 1 || col == iiUnitPrice - 1;
}

// A rate is a fraction: 13 written for 13 % would take the tax for thirteen times the amount.
bool IsFractionRate(double rate) {
    return rate >= 0 && rate <= 1;
}

// The significant digits of a number written as text, as the general format writes them.
constexpr int GeneralDigits = 15;

// The sheet column of the product name, whose empty cell ends the list.
constexpr int32_t ProductNameColumn = iiProductName - 1;

// A text cell holding a character that the process code page cannot hold: the cell cannot be taken, and its message
// names the character.
class EUnwritableCellText : public rtl::EConvertError {
public:
    EUnwritableCellText(rtl::UnicodeStringView text, size_t index)
        : rtl::EConvertError(u"The text cannot hold the character " + CharacterCode(text, index)),
          FCharacterName(CharacterName(text, index)) {}

    const rtl::UnicodeString& CharacterNameText() const { return FCharacterName; }

private:
    rtl::UnicodeString FCharacterName;
};

// A cell that cannot be taken for a reason its message, shown as it is, gives.
class ECellRefused : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// Whether the cell shows nothing: no cell, a blank one, or a text of blanks only. A cell that cannot be read is not
// empty: it is reported when its row is read.
bool IsEmptyCell(xls::TXLSWorksheet& sheet, int32_t col, int32_t row) {
    try {
        const int32_t kind = sheet.GetCellType(col, row);
        if (IsTextKind(kind)) {
            return rtl::TrimmedView(sheet.GetAsString(col, row)).empty();
        }
        return kind == xls::XLSKindNone || kind == xls::XLSKindBlank;
    } catch (const std::exception&) {
        return false;
    }
}

xls::TXc12DataWorksheet& DataOf(xls::TXLSWorksheet& sheet) {
    return *static_cast<xls::TXc12DataWorksheet*>(sheet.GetObject(xls::TXc12DataWorksheet::StaticClass()));
}

// The rows below endRow that hold a cell that is not empty, counted over the rows and cells the cell store holds: a
// sheet formatted down to its last row would otherwise be asked for a million empty rows cell by cell.
int32_t CountRowsBelow(xls::TXLSWorksheet& sheet, int32_t endRow) {
    xls::TXLSCellMMU& cells = DataOf(sheet).GetCells();
    int32_t count = 0;
    for (bool hasRow = cells.BeginIterate(endRow + 1); hasRow; hasRow = cells.NextRow()) {
        bool empty = true;
        while (empty && cells.NextCell()) {
            empty = IsEmptyCell(sheet, cells.IterCol(), cells.IterRow());
        }
        count += empty ? 0 : 1;
    }
    return count;
}

// The list is on the first worksheet: a chart sheet before it (Excel inserts one before the sheet in use) holds no
// cells. Null for a workbook of chart sheets only.
xls::TXLSWorksheet* FirstWorksheet(xls::TXLSSpreadsheet& spreadsheet) {
    for (int32_t index = 0; index < spreadsheet.GetSheetCount(); ++index) {
        xls::TXLSWorksheet* sheet = spreadsheet.GetSheet(index);
        if (!sheet->IsChartSheet()) {
            return sheet;
        }
    }
    return nullptr;
}

// The text of a number format as the workbook shows it: a built-in format whose text depends on the language as a
// Chinese spreadsheet program shows it, unless the workbook gave it a text of its own. (The readers already give the
// East Asian dates that text; the short date keeps its US text in the model.)
rtl::UnicodeStringView NumberFormatText(const xls::TXc12NumberFormat& format) {
    const bool builtIn = format.Index() < xls::TXc12NumberFormats::BuiltInCount && !format.BuiltInChanged();
    const rtl::UnicodeStringView chinese = xls::ChineseBuiltInFormatText(format.Index());
    return builtIn && !chinese.empty() ? chinese : rtl::UnicodeStringView(format.GetText());
}

// The text columns whose numbers are kept as plain decimals: the invoicing software's importer takes a quantity or a
// unit price only without an exponent (the general form writes 0.000001 as 1E-6), and a tax classification code is
// its digits as the cell shows them (the general form wrote 1060201070000000000 as 1.06020107E18).
bool KeepsPlainDecimals(int32_t col) {
    return col == iiQuantity - 1 || col == iiUnitPrice - 1 || col == iiTaxCode - 1;
}

const xls::TXc12NumberFormat* NumberFormatOf(xls::TXLSWorksheet& sheet, int32_t col, int32_t row) {
    const xls::TXc12XF* xf = sheet.GetCell(col, row).GetXF();
    return xf != nullptr ? xf->GetNumberFormat() : nullptr;
}

// The value of a number or text cell as the user wrote it, for a message: a text trimmed, a number in the general
// format.
rtl::UnicodeString CellValueText(xls::TXLSWorksheet& sheet, int32_t kind, int32_t col, int32_t row) {
    if (IsTextKind(kind)) {
        return rtl::Trim(sheet.GetAsString(col, row));
    }
    return rtl::FloatToStr(sheet.GetAsFloat(col, row));
}

// Why the workbook could not be read, from what is known without the library's text: an error number of the
// library's decryption, whether the file is there, and whether it could be opened.
rtl::UnicodeString WorkbookNotReadMessage(rtl::UnicodeStringView fileName, const rtl::Exception& error,
                                          int32_t libraryError) {
    const rtl::UnicodeString path(fileName);
    if (libraryError == xls::XLSErrorUnknownEncryption || libraryError == xls::XLSErrorPasswordMissing ||
        libraryError == xls::XLSErrorPasswordWrong) {
        return InvoiceTexts::WorkbookEncryptedStart + path + InvoiceTexts::WorkbookEncryptedEnd;
    }
    if (!rtl::FileExists(path)) {
        return InvoiceTexts::WorkbookMissingStart + path + InvoiceTexts::WorkbookMissingEnd;
    }
    if (dynamic_cast<const rtl::EFOpenError*>(&error) != nullptr) {
        return InvoiceTexts::WorkbookNotOpenedStart + path + InvoiceTexts::WorkbookNotOpenedEnd;
    }
    return InvoiceTexts::WorkbookDamagedStart + path + InvoiceTexts::WorkbookDamagedEnd;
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

rtl::UnicodeString BadCellMessage(int32_t row, int32_t col, bool numberCell) {
    return CellPosition(row, col) + (numberCell ? InvoiceTexts::BadNumberCell : InvoiceTexts::BadTextCell);
}

rtl::UnicodeString UnwritableCellMessage(int32_t row, int32_t col, rtl::UnicodeStringView caption,
                                         rtl::UnicodeStringView characterName) {
    return CellName(row, col, caption) + rtl::UnicodeString(characterName) + InvoiceTexts::UnwritableCellEnd;
}

rtl::UnicodeString RowsNotReadMessage(int32_t endRow, int32_t rowsBelow) {
    return InvoiceTexts::CellPositionRow + rtl::IntToStr(endRow + 1) + InvoiceTexts::RowsNotReadStart +
           rtl::IntToStr(rowsBelow) + InvoiceTexts::RowsNotReadEnd;
}

TSalesListImport::TSalesListImport(xls::TXLSSpreadsheet& spreadsheet, ui::TuiCustomDataController& records,
                                   TRefusedCells& refusedCells, ISalesListView& view, IUserMessages& messages,
                                   IWorkProgress& progress)
    : FSpreadsheet(spreadsheet), FRecords(records), FRefusedCells(refusedCells), FView(view), FMessages(messages),
      FProgress(progress) {}

bool TSalesListImport::AskAmountsIncludeTax() {
    return FMessages.AskYesNo(InvoiceTexts::AmountsIncludeTaxQuestion);
}

std::optional<TTotalsTexts> TSalesListImport::Import(rtl::UnicodeStringView fileName, bool amountsIncludeTax,
                                                     int32_t limitIndex, rtl::UnicodeStringView limitText) {
    if (!ReadWorkbook(fileName)) {
        FMessages.ShowBox(mkError, FNotRead);
        return std::nullopt;
    }
    FView.BeginUpdate();
    FRecords.BeginUpdate();
    std::optional<TInvoiceTotals> totals;
    try {
        totals = ReadRecords(amountsIncludeTax);
    } catch (...) {
        FSharedTexts.Clear();
        FRecords.EndUpdate();
        FView.EndUpdate();
        throw;
    }
    FSharedTexts.Clear();
    if (FStopped) {
        // Nothing of a stopped import stays: no records, and no totals (ReadRecords gave none).
        FRecords.SetRecordCount(0);
        FRefusedCells.Clear();
    }
    FRecords.EndUpdate();
    FView.EndUpdate();
    if (FStopped) {
        return std::nullopt;
    }
    ReportRowsNotRead();
    if (!totals || FRecords.GetRecordCount() == 0) {
        FMessages.ShowBox(mkWarning, InvoiceTexts::NoLines);
        return std::nullopt;
    }
    FView.ApplyBestFit();
    return ReportTotals(FMessages, *totals, limitIndex, limitText);
}

// Records are filled from record 0, whatever sheet row the header is in; the line number item keeps the sheet row.
std::optional<TInvoiceTotals> TSalesListImport::ReadRecords(bool amountsIncludeTax) {
    FBadCellsShown = 0;
    FBadCellsQuiet = false;
    FStopped = false;
    FEndRow = -1;
    FRowsBelowEnd = 0;
    FAmountsIncludeTax = amountsIncludeTax;
    FLastFormat = nullptr;
    FCellTextRow = -1;
    xls::TXLSWorksheet* worksheet = FirstWorksheet(FSpreadsheet);
    if (worksheet == nullptr) {
        return std::nullopt;
    }
    xls::TXLSWorksheet& sheet = *worksheet;
    sheet.CalcDimensions();
    const int32_t headerRow = sheet.GetFirstRow();
    const int32_t lastRow = sheet.GetLastRow();
    if (lastRow <= headerRow) {
        return std::nullopt;
    }
    FRecords.SetRecordCount(lastRow - headerRow);
    PrepareCellReads(sheet);
    xls::TXLSCellMMU& cells = *FCells;
    TInvoiceTotals totals;
    // The store's iteration gives each row's cells in order, and leaves each where the reads of the cell find it
    // without a search; columns without a cell are not asked for. A row the store does not hold has no name.
    bool hasRow = cells.BeginIterate(headerRow + 1);
    for (int32_t row = headerRow + 1; row <= lastRow; ++row) {
        const int32_t record = row - headerRow - 1;
        bool hasCell = hasRow && cells.IterRow() == row && cells.NextCell();
        // The list ends where the workbook has no product name, not where the name could not be taken: a name that
        // cannot be taken is reported, and its line stays. The row that ends the list is not read: a totals row
        // below the lines would count every amount twice.
        if (GivesNoProductName(sheet, row)) {
            FRecords.SetRecordCount(record);
            FEndRow = row;
            FRowsBelowEnd = CountRowsBelow(sheet, row);
            break;
        }
        TRowAmounts amounts;
        FRecords.SetValue(record, iiLineNumber, rtl::Variant(row));
        for (; hasCell; hasCell = cells.NextCell()) {
            ReadCell(sheet, cells.IterCol(), row, record, amounts);
            if (FStopped) {
                return std::nullopt;
            }
        }
        totals.AddLine(amounts.Amount, amounts.Rate, amountsIncludeTax);
        FProgress.Step(record + 1, lastRow - headerRow);
        hasRow = cells.NextRow();
    }
    return totals;
}

void TSalesListImport::PrepareCellReads(xls::TXLSWorksheet& sheet) {
    xls::TXc12DataWorksheet& data = DataOf(sheet);
    FCells = &data.GetCells();
    FAnsiTextItems = 0;
    for (int32_t item = 0; item < InvoiceItemCount; ++item) {
        FAnsiTextItems |= KeepsAnsiText(item) ? 1u << item : 0u;
    }
    FStrings = data.GetSST();
    FSharedTexts.Reset(FSharedStringTextsKept && FStrings != nullptr ? FStrings->Count() : 0);
}

// Whether the product-name cell gives its line no name, which ends the list: an empty cell, and also a boolean or an
// error value, which the import takes in no column. A row kept for such a cell would show a line without a name that
// the export then refuses, with no message at the import to say why. A cell that cannot be read gives a name: it is
// reported when its row is read.
bool TSalesListImport::GivesNoProductName(xls::TXLSWorksheet& sheet, int32_t row) {
    try {
        const int32_t kind = sheet.GetCellType(ProductNameColumn, row);
        if (const auto text = SharedText(sheet, kind, ProductNameColumn, row)) {
            // A text is blank exactly when its code page text is empty: every character gives a byte at least.
            return text->Ansi.empty();
        }
        if (IsTextKind(kind)) {
            return rtl::TrimmedView(CellText(sheet, ProductNameColumn, row)).empty();
        }
        return kind == xls::XLSKindNone || kind == xls::XLSKindBlank || kind == xls::XLSKindBoolean ||
               kind == xls::XLSKindError || kind == xls::XLSResultBoolean || kind == xls::XLSResultError;
    } catch (const std::exception&) {
        return false;
    }
}

// The product name is read to find the list's end and again as its line's cell: the text read last is kept, in one
// string whose room every text cell of the list uses again.
const rtl::UnicodeString& TSalesListImport::CellText(xls::TXLSWorksheet& sheet, int32_t col, int32_t row) {
    if (col != FCellTextCol || row != FCellTextRow) {
        FCellTextRow = -1;
        sheet.ReadAsString(col, row, FCellText);
        FCellTextCol = col;
        FCellTextRow = row;
    }
    return FCellText;
}

// The library's errors are its own, in English, and speak of records and streams: the user gets the program's
// message of why the workbook could not be read. The list before goes while the workbook is read, whatever the read
// gives: its records (200,000 of them take a while to free) and the cells it refused.
bool TSalesListImport::ReadWorkbook(rtl::UnicodeStringView fileName) {
    FNotRead.clear();
    FSpreadsheet.SetFilename(fileName);
    xls::TXLSErrorManager& errors = FSpreadsheet.GetErrors();
    errors.SetLastError(0);
    try {
        FProgress.RunApart([this] { FSpreadsheet.Read(); },
                           [this] {
                               FRecords.SetRecordCount(0);
                               FRefusedCells.Clear();
                           });
        return true;
    } catch (const rtl::Exception& error) {
        FNotRead = WorkbookNotReadMessage(fileName, error, errors.LastError());
        return false;
    }
}

// Rows below the end of the list would otherwise be lost without a word (a blank row in the middle of a list).
void TSalesListImport::ReportRowsNotRead() {
    if (FRowsBelowEnd > 0) {
        FMessages.ShowBox(mkWarning, RowsNotReadMessage(FEndRow, FRowsBelowEnd));
    }
}

// Each cell is read inside its own guard: a cell that cannot be taken is reported (after the handler: the report shows
// a message box), marked when the invoice file takes its column, and the row goes on.
void TSalesListImport::ReadCell(xls::TXLSWorksheet& sheet, int32_t col, int32_t row, int32_t record,
                                TRowAmounts& amounts) {
    int32_t kind = xls::XLSKindNone;
    rtl::UnicodeString message;
    try {
        kind = sheet.GetCellType(col, row);
        StoreCell(sheet, kind, col, row, record, amounts);
    } catch (const ECellRefused& error) {
        message = error.Message();
    } catch (const EUnwritableCellText& error) {
        // Only the items of the columns A to M take text.
        message = col + 1 < InvoiceItemCount
                      ? UnwritableCellMessage(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax),
                                              error.CharacterNameText())
                      : BadCellMessage(row, col, false);
    } catch (const std::exception&) {
        message = BadCellMessage(row, col, IsNumberKind(kind) && IsAmountOrRateColumn(col));
    }
    if (message.empty()) {
        return;
    }
    if (IsWrittenToInvoiceFile(col + 1)) {
        FRefusedCells.Add(record, col + 1);
    }
    ReportBadCell(message);
}

void TSalesListImport::ReportBadCell(const rtl::UnicodeString& message) {
    if (FBadCellsQuiet) {
        return;
    }
    FMessages.ShowMessage(message);
    if (++FBadCellsShown < BadCellsBeforeQuestion) {
        return;
    }
    if (!FMessages.AskYesNo(InvoiceTexts::ManyBadCellsStart + rtl::IntToStr(FBadCellsShown) +
                            InvoiceTexts::ManyBadCellsEnd)) {
        FStopped = true;
        return;
    }
    FBadCellsQuiet = true;
}

void TSalesListImport::StoreCell(xls::TXLSWorksheet& sheet, int32_t kind, int32_t col, int32_t row, int32_t record,
                                 TRowAmounts& amounts) {
    const bool textKind = IsTextKind(kind);
    // A date typed where a number belongs would count as its serial number (2024/3/15 an amount of 45366).
    if (IsNumberKind(kind) && IsNumberColumn(col)) {
        if (const auto date = DateOrTimeText(sheet, col, row)) {
            RefuseValue(row, col, *date, InvoiceTexts::DateInNumberColumnEnd);
        }
    }
    // A formula's text in the amount or rate column is the line's amount or rate as much as a typed text is: kept as
    // text it reached the file unrounded and left the totals without the line's amount.
    if ((textKind || IsNumberKind(kind)) && IsAmountOrRateColumn(col)) {
        StoreNumber(sheet, kind, col, row, record, amounts);
    } else if (const auto text = SharedText(sheet, kind, col, row)) {
        StoreSharedText(*text, sheet, col, row, record);
    } else if (textKind) {
        StoreText(record, col + 1, rtl::TrimmedView(CellText(sheet, col, row)));
    } else if (IsNumberKind(kind)) {
        StoreText(record, col + 1, NumberCellText(sheet, col, row));
    }
}

void TSalesListImport::RefuseValue(int32_t row, int32_t col, rtl::UnicodeStringView value,
                                   const char16_t* ending) const {
    throw ECellRefused(CellName(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax)) +
                       InvoiceTexts::NotANumberStart + rtl::UnicodeString(value) + ending);
}

// A number as the workbook shows it in a text column: a date or a time under its format, since its serial number
// means nothing to the user; else in the general format (a plain decimal where KeepsPlainDecimals says so). A date in
// a number column kept as text (the quantity, the price) was refused before: its format is not asked about again.
rtl::UnicodeString TSalesListImport::NumberCellText(xls::TXLSWorksheet& sheet, int32_t col, int32_t row) {
    if (!IsNumberColumn(col)) {
        if (auto date = DateOrTimeText(sheet, col, row)) {
            return std::move(*date);
        }
    }
    const double number = sheet.GetAsFloat(col, row);
    return KeepsPlainDecimals(col) ? PlainDecimalText(number, GeneralDigits) : GeneralDecimalText(number);
}

// The cells of a list share a few formats, and reading one is no small work for every number of 200,000 lines: the
// answer for the format last asked about is kept.
std::optional<rtl::UnicodeString> TSalesListImport::DateOrTimeText(xls::TXLSWorksheet& sheet, int32_t col,
                                                                   int32_t row) {
    const xls::TXc12NumberFormat* format = NumberFormatOf(sheet, col, row);
    if (format == nullptr) {
        return std::nullopt;
    }
    if (format != FLastFormat) {
        FLastFormat = format;
        FLastFormatShowsDate = IsDateOrTimeFormat(NumberFormatText(*format));
    }
    if (!FLastFormatShowsDate) {
        return std::nullopt;
    }
    const double number = sheet.GetAsFloat(col, row);
    return FormatDateSerial(number, NumberFormatText(*format), FSpreadsheet.GetWorkbookData().GetDate1904())
        .value_or(rtl::FloatToStr(number));
}

// An amount is rounded to cents, a rate stored as it is; either counts for the row only once it is stored.
void TSalesListImport::StoreNumber(xls::TXLSWorksheet& sheet, int32_t kind, int32_t col, int32_t row, int32_t record,
                                   TRowAmounts& amounts) {
    double number =
        IsNumberKind(kind) ? sheet.GetAsFloat(col, row) : rtl::StrToFloat(rtl::Trim(sheet.GetAsString(col, row)));
    if (col == RateColumn && !IsFractionRate(number)) {
        RefuseValue(row, col, CellValueText(sheet, kind, col, row), InvoiceTexts::RateOutsideFractionEnd);
    }
    if (col == AmountColumn) {
        number = RoundDecimal(2, number);
    }
    // A text item holds the number's general text, which the item would make from the number itself.
    if (KeepsAnsiText(col + 1)) {
        FRecords.SetStringValue(record, col + 1, rtl::UnicodeToAnsi(GeneralDecimalText(number), rtl::cpProcessAnsi));
    } else {
        FRecords.SetValue(record, col + 1, rtl::Variant(number));
    }
    (col == AmountColumn ? amounts.Amount : amounts.Rate) = number;
}

// A text cell of the shared strings (a formula's text has none) in an item of ANSI text, while the texts are kept.
std::optional<TSharedStringTexts::TText> TSalesListImport::SharedText(xls::TXLSWorksheet& sheet, int32_t kind,
                                                                      int32_t col, int32_t row) {
    const int32_t item = col + 1;
    if (kind != xls::XLSKindString || item >= InvoiceItemCount || (FAnsiTextItems >> item & 1u) == 0) {
        return std::nullopt;
    }
    const int32_t index = FCells->GetSSTIndex(FCells->CellAt(col, row));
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
    return FSharedTexts.Add(index, rtl::TrimmedView(CellText(sheet, col, row)));
}

// The kept text goes to the item as the general way would store it; a text the code page cannot hold, where the
// invoice file takes it, takes the general way, which refuses it with its message.
void TSalesListImport::StoreSharedText(const TSharedStringTexts::TText& text, xls::TXLSWorksheet& sheet, int32_t col,
                                       int32_t row, int32_t record) {
    if (!text.Holds && IsWrittenToInvoiceFile(col + 1)) {
        StoreText(record, col + 1, rtl::TrimmedView(CellText(sheet, col, row)));
        return;
    }
    FRecords.SetStringValue(record, col + 1, rtl::AnsiString(text.Ansi));
}

bool TSalesListImport::KeepsAnsiText(int32_t item) const {
    const ui::TuiValueTypeClass valueType = FRecords.GetItemValueTypeClass(item);
    return valueType != nullptr && valueType->IsStringType() && valueType->VariantTypeCode() == rtl::varString;
}

// A text item keeps ANSI text: a character that the code page cannot hold would become another one (a '?' on a tax
// invoice), so such a text is a cell that cannot be taken where the invoice file takes it. A column the file never
// takes keeps what the code page gives.
void TSalesListImport::StoreText(int32_t record, int32_t item, rtl::UnicodeStringView text) {
    const ui::TuiValueTypeClass valueType = FRecords.GetItemValueTypeClass(item);
    if (valueType == nullptr || !valueType->IsStringType()) {
        FRecords.SetValue(record, item, rtl::Variant(text));
        return;
    }
    // Converted once, for the check and for the item, which would otherwise convert the text again.
    rtl::AnsiString ansi = rtl::UnicodeToAnsi(text, rtl::cpProcessAnsi);
    if (IsWrittenToInvoiceFile(item) && !HoldsText(text, ansi, rtl::cpProcessAnsi)) {
        throw EUnwritableCellText(text, FindCharacterNotInCodePage(text, rtl::cpProcessAnsi));
    }
    if (valueType->VariantTypeCode() == rtl::varString) {
        FRecords.SetStringValue(record, item, std::move(ansi));
    } else {
        FRecords.SetValue(record, item, rtl::Variant(text));
    }
}

} // namespace app
