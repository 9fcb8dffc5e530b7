#include "app/invoice/SalesListRows.h"

#include "app/invoice/DateFormats.h"
#include "app/invoice/DecimalText.h"
#include "app/invoice/InvoiceMessages.h"
#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/RoundDecimal.h"
#include "app/invoice/TextEncoding.h"
#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/StringUtils.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/cells/XLSFormulaHelper.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5NumFmts.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5XFs.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <exception>
#include <stdexcept>

namespace app {

namespace {

// The sheet columns whose cells are converted to numbers.
constexpr int32_t AmountColumn = iiAmount - 1;
constexpr int32_t RateColumn = iiTaxRate - 1;

// The rows handed over at once: a batch is stored while the next is converted.
constexpr size_t RowsPerBatch = 512;

bool IsNumberKind(int32_t kind) {
    return kind == xls::XLSKindFloat || kind == xls::XLSResultFloat;
}

bool IsTextKind(int32_t kind) {
    return kind == xls::XLSKindString || kind == xls::XLSResultString;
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

// The value of a number or text cell as the user wrote it, for a message: a text trimmed, a number in the general
// format.
rtl::UnicodeString CellValueText(xls::TXLSWorksheet& sheet, int32_t kind, int32_t col, int32_t row) {
    if (IsTextKind(kind)) {
        return rtl::Trim(sheet.GetAsString(col, row));
    }
    return rtl::FloatToStr(sheet.GetAsFloat(col, row));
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

bool IsAmountOrRateColumn(int32_t col) {
    return col == AmountColumn || col == RateColumn;
}

TSalesListRows::TSalesListRows(xls::TXLSSpreadsheet& spreadsheet, xls::TXLSWorksheet& sheet,
                               const TItemTextKinds& itemKinds, bool amountsIncludeTax, bool keepSharedStringTexts)
    : FSpreadsheet(spreadsheet), FSheet(sheet), FItemKinds(itemKinds), FAmountsIncludeTax(amountsIncludeTax),
      FKeepSharedStringTexts(keepSharedStringTexts), FCells(DataOf(sheet).GetCells()),
      FXFs(DataOf(sheet).GetStyleSheet()->XFs()), FStrings(DataOf(sheet).GetSST()) {}

TSalesListRows::~TSalesListRows() = default;

// The store's iteration gives each row's cells in order, and leaves each where the reads of the cell find it without
// a search; columns without a cell are not asked for. A row the store does not hold has no name.
void TSalesListRows::Convert(int32_t firstRow, int32_t lastRow, TConvertedRowQueue& queue) {
    FSharedTexts.Reset(FKeepSharedStringTexts && FStrings != nullptr ? FStrings->Count() : 0);
    FBatch = nullptr;
    bool hasRow = FCells.BeginIterate(firstRow);
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        bool hasCell = hasRow && FCells.IterRow() == row && FCells.NextCell();
        // The list ends where the workbook has no product name, not where the name could not be taken: a name that
        // cannot be taken is reported, and its line stays. The row that ends the list is not read: a totals row
        // below the lines would count every amount twice.
        if (GivesNoProductName(row)) {
            FEndRow = row;
            FRowsBelowEnd = CountRowsBelow(FSheet, row);
            break;
        }
        if (FBatch == nullptr && (FBatch = queue.NextToFill()) == nullptr) {
            return;
        }
        for (; hasCell; hasCell = FCells.NextCell()) {
            ReadCell(FCells.IterCol(), row);
        }
        FBatch->Rows.push_back({row, row - firstRow, FBatch->Values.size()});
        if (FBatch->Rows.size() == RowsPerBatch) {
            queue.Hand(*FBatch);
            FBatch = nullptr;
        }
        hasRow = FCells.NextRow();
    }
    if (FBatch != nullptr) {
        queue.Hand(*FBatch);
        FBatch = nullptr;
    }
}

// Whether the product-name cell gives its line no name, which ends the list: an empty cell, and also a boolean or an
// error value, which the import takes in no column. A row kept for such a cell would show a line without a name that
// the export then refuses, with no message at the import to say why. A cell that cannot be read gives a name: it is
// reported when its row is read.
bool TSalesListRows::GivesNoProductName(int32_t row) {
    try {
        const int32_t kind = FSheet.GetCellType(ProductNameColumn, row);
        if (const auto text = SharedText(kind, ProductNameColumn, row)) {
            // A text is blank exactly when its code page text is empty: every character gives a byte at least.
            return text->Ansi.empty();
        }
        if (IsTextKind(kind)) {
            return rtl::TrimmedView(CellText(ProductNameColumn, row)).empty();
        }
        return kind == xls::XLSKindNone || kind == xls::XLSKindBlank || kind == xls::XLSKindBoolean ||
               kind == xls::XLSKindError || kind == xls::XLSResultBoolean || kind == xls::XLSResultError;
    } catch (const std::exception&) {
        return false;
    }
}

// The product name is read to find the list's end and again as its line's cell: the text read last is kept, in one
// string whose room every text cell of the list uses again.
const rtl::UnicodeString& TSalesListRows::CellText(int32_t col, int32_t row) {
    if (col != FCellTextCol || row != FCellTextRow) {
        FCellTextRow = -1;
        FSheet.ReadAsString(col, row, FCellText);
        FCellTextCol = col;
        FCellTextRow = row;
    }
    return FCellText;
}

// Each cell is converted inside its own guard: a cell that cannot be taken gives its message instead of a value, and
// the row goes on.
void TSalesListRows::ReadCell(int32_t col, int32_t row) {
    int32_t kind = xls::XLSKindNone;
    rtl::UnicodeString message;
    FNumberCell = false;
    try {
        kind = FSheet.GetCellType(col, row);
        FNumberCell = IsNumberKind(kind) && IsAmountOrRateColumn(col);
        ConvertCell(kind, col, row);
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
    if (!message.empty()) {
        AddValue(col, TCellValue::TKind::Refused).Text = std::move(message);
    }
}

void TSalesListRows::ConvertCell(int32_t kind, int32_t col, int32_t row) {
    const bool textKind = IsTextKind(kind);
    // A date typed where a number belongs would count as its serial number (2024/3/15 an amount of 45366).
    if (IsNumberKind(kind) && IsNumberColumn(col)) {
        if (const auto date = DateOrTimeText(col, row)) {
            RefuseValue(row, col, *date, InvoiceTexts::DateInNumberColumnEnd);
        }
    }
    // A formula's text in the amount or rate column is the line's amount or rate as much as a typed text is: kept as
    // text it reached the file unrounded and left the totals without the line's amount.
    if ((textKind || IsNumberKind(kind)) && IsAmountOrRateColumn(col)) {
        ConvertNumber(kind, col, row);
    } else if (const auto text = SharedText(kind, col, row)) {
        ConvertSharedText(*text, col, row);
    } else if (textKind) {
        ConvertText(col, rtl::TrimmedView(CellText(col, row)));
    } else if (IsNumberKind(kind)) {
        ConvertText(col, NumberCellText(col, row));
    }
}

void TSalesListRows::RefuseValue(int32_t row, int32_t col, rtl::UnicodeStringView value, const char16_t* ending) const {
    throw ECellRefused(CellName(row, col, InvoiceItemCaption(col + 1, FAmountsIncludeTax)) +
                       InvoiceTexts::NotANumberStart + rtl::UnicodeString(value) + ending);
}

// A number as the workbook shows it in a text column: a date or a time under its format, since its serial number
// means nothing to the user; else in the general format (a plain decimal where KeepsPlainDecimals says so). A date in
// a number column kept as text (the quantity, the price) was refused before: its format is not asked about again.
rtl::UnicodeString TSalesListRows::NumberCellText(int32_t col, int32_t row) {
    if (!IsNumberColumn(col)) {
        if (auto date = DateOrTimeText(col, row)) {
            return std::move(*date);
        }
    }
    const double number = FSheet.GetAsFloat(col, row);
    return KeepsPlainDecimals(col) ? PlainDecimalText(number, GeneralDigits) : GeneralDecimalText(number);
}

// The format of a number cell, found through the store at the cell its iteration stands on: the worksheet's cell
// object would search the store for the cell again.
const xls::TXc12NumberFormat* TSalesListRows::NumberFormatOf(int32_t col, int32_t row) {
    const xls::TXc12XF* xf = FXFs.GetItem(FCells.GetXF(FCells.CellAt(col, row)));
    return xf != nullptr ? xf->GetNumberFormat() : nullptr;
}

// The cells of a list share a few formats, and reading one is no small work for every number of 200,000 lines: the
// answer for the format last asked about is kept.
std::optional<rtl::UnicodeString> TSalesListRows::DateOrTimeText(int32_t col, int32_t row) {
    const xls::TXc12NumberFormat* format = NumberFormatOf(col, row);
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
    const double number = FSheet.GetAsFloat(col, row);
    return FormatDateSerial(number, NumberFormatText(*format), FSpreadsheet.GetWorkbookData().GetDate1904())
        .value_or(rtl::FloatToStr(number));
}

// An amount is rounded to cents, a rate kept as it is.
void TSalesListRows::ConvertNumber(int32_t kind, int32_t col, int32_t row) {
    double number =
        IsNumberKind(kind) ? FSheet.GetAsFloat(col, row) : rtl::StrToFloat(rtl::Trim(FSheet.GetAsString(col, row)));
    if (col == RateColumn && !IsFractionRate(number)) {
        RefuseValue(row, col, CellValueText(FSheet, kind, col, row), InvoiceTexts::RateOutsideFractionEnd);
    }
    if (col == AmountColumn) {
        number = RoundDecimal(2, number);
    }
    // A text item holds the number's general text, which the item would make from the number itself.
    if (ItemTextKindOf(col) == TItemTextKind::AnsiText) {
        rtl::AnsiString text = rtl::UnicodeToAnsi(GeneralDecimalText(number), rtl::cpProcessAnsi);
        TCellValue& value = AddValue(col, TCellValue::TKind::AnsiText);
        value.Ansi = std::move(text);
        value.Number = number;
    } else {
        AddValue(col, TCellValue::TKind::Number).Number = number;
    }
}

// A text cell of the shared strings (a formula's text has none) in an item of ANSI text, while the texts are kept.
std::optional<TSharedStringTexts::TText> TSalesListRows::SharedText(int32_t kind, int32_t col, int32_t row) {
    if (kind != xls::XLSKindString || col + 1 >= InvoiceItemCount || ItemTextKindOf(col) != TItemTextKind::AnsiText) {
        return std::nullopt;
    }
    const int32_t index = FCells.GetSSTIndex(FCells.CellAt(col, row));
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
    return FSharedTexts.Add(index, rtl::TrimmedView(CellText(col, row)));
}

// The kept text goes to the item as the general way would convert it; a text the code page cannot hold, where the
// invoice file takes it, takes the general way, which refuses it with its message.
void TSalesListRows::ConvertSharedText(const TSharedStringTexts::TText& text, int32_t col, int32_t row) {
    if (!text.Holds && IsWrittenToInvoiceFile(col + 1)) {
        ConvertText(col, rtl::TrimmedView(CellText(col, row)));
        return;
    }
    AddValue(col, TCellValue::TKind::AnsiText).Ansi = text.Ansi;
}

TItemTextKind TSalesListRows::ItemTextKindOf(int32_t col) const {
    if (col + 1 >= InvoiceItemCount) {
        throw std::out_of_range("no item takes the column");
    }
    return FItemKinds[static_cast<size_t>(col + 1)];
}

// A text item keeps ANSI text: a character that the code page cannot hold would become another one (a '?' on a tax
// invoice), so such a text is a cell that cannot be taken where the invoice file takes it. A column the file never
// takes keeps what the code page gives.
void TSalesListRows::ConvertText(int32_t col, rtl::UnicodeStringView text) {
    const TItemTextKind kind = ItemTextKindOf(col);
    if (kind == TItemTextKind::Converted) {
        AddValue(col, TCellValue::TKind::Text).Text = text;
        return;
    }
    // Converted once, for the check and for the item, which would otherwise convert the text again.
    rtl::AnsiString ansi = rtl::UnicodeToAnsi(text, rtl::cpProcessAnsi);
    if (IsWrittenToInvoiceFile(col + 1) && !HoldsText(text, ansi, rtl::cpProcessAnsi)) {
        throw EUnwritableCellText(text, FindCharacterNotInCodePage(text, rtl::cpProcessAnsi));
    }
    if (kind == TItemTextKind::AnsiText) {
        AddValue(col, TCellValue::TKind::AnsiText).Ansi = std::move(ansi);
    } else {
        AddValue(col, TCellValue::TKind::Text).Text = text;
    }
}

TCellValue& TSalesListRows::AddValue(int32_t col, TCellValue::TKind kind) {
    TCellValue& value = FBatch->Values.emplace_back();
    value.Kind = kind;
    value.NumberCell = FNumberCell;
    value.Col = col;
    return value;
}

} // namespace app
