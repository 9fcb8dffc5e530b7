#pragma once
// The rows of a sales list read from its worksheet and each cell converted into what its record keeps: amount and
// rate cells checked and converted to numbers, numbers in text columns given the text the workbook shows (or refused
// naming a number format the program does not follow), number texts of the quantity and the unit price held to what a
// number cell holds, texts trimmed of their blanks (TextBlanks.h), converted to the process code page and checked that
// it holds them, booleans, error values, control characters and formulas without their results refused where the
// invoice file takes the cell, and each cell that cannot be taken given its message and the text it holds. The list
// ends at the first row whose product-name cell holds no value (EmptyCells.h). Nothing here
// touches the records or the window, and the cell store is read through a cursor of its own: the rows are converted on
// several threads at once, each with its own TSalesListRows, and handed over (ConvertedRows.h) to be stored (a short
// list's on the thread that stores them).

#include "app/invoice/ConvertedRows.h"
#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/MergedCellCover.h"
#include "app/invoice/SharedStringTexts.h"
#include "app/invoice/ShownNumberFormat.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/cells/XLSCellCursor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace xls {
class TXc12DataSST;
class TXc12DataWorksheet;
class TXLSSpreadsheet;
class TXLSWorksheet;
class TXc12NumberFormat;
class TXc12SheetReadGaps;
class TXc12XFs;
} // namespace xls

namespace app {

// The model's sheet behind a worksheet of the facade.
xls::TXc12DataWorksheet& DataWorksheetOf(xls::TXLSWorksheet& sheet);

// The message of a cell refused for its value: "第3行第7列“税率”的值“13" followed by ending, which says what is
// wrong with the value and what is wanted.
rtl::UnicodeString RefusedValueMessage(int32_t row, int32_t col, rtl::UnicodeStringView caption,
                                       rtl::UnicodeStringView value, rtl::UnicodeStringView ending);
// The format message of a cell that cannot be taken, naming its row and column as a spreadsheet program numbers
// them (from 1); numberCell says it is a number in the amount or rate column.
rtl::UnicodeString BadCellMessage(int32_t row, int32_t col, bool numberCell);
// The message of a text cell holding a character the records cannot keep: its row and column, its column's caption
// and the character's name (CharacterName).
rtl::UnicodeString UnwritableCellMessage(int32_t row, int32_t col, rtl::UnicodeStringView caption,
                                         rtl::UnicodeStringView characterName);

// Whether the sheet column (column A = 0) is the amount's or the rate's, whose cells are converted to numbers.
constexpr bool IsAmountOrRateColumn(int32_t col) {
    return col == iiAmount - 1 || col == iiTaxRate - 1;
}

// How an item of the records takes a text: as ANSI text (a String value), as another string, or converted to its
// own type. Read from the records on the thread that stores them, before the rows are converted.
enum class TItemTextKind : uint8_t { AnsiText, OtherString, Converted };
using TItemTextKinds = std::array<TItemTextKind, InvoiceItemCount>;

class TSalesListRows {
public:
    // Nothing is owned; the list's rows are firstRow (record 0) to lastRow. keepSharedStringTexts: whether a text cell
    // of the workbook's shared strings takes its text as its string's first cell had it converted and checked, or is
    // read and converted on its own as every other text is; both give the same values and messages.
    TSalesListRows(xls::TXLSSpreadsheet& spreadsheet, xls::TXLSWorksheet& sheet, int32_t firstRow, int32_t lastRow,
                   const TItemTextKinds& itemKinds, bool amountsIncludeTax, bool keepSharedStringTexts);
    ~TSalesListRows();

    // Converts the batches the queue gives, up to the one that holds the row that ends the list, and hands them over.
    void Convert(TConvertedRowQueue& queue);
    // The same, one batch at a time, for the thread that stores them: false when the queue gave none.
    bool ConvertNext(TConvertedRowQueue& queue);

private:
    void ConvertBatch(TConvertedBatch& batch);
    // The cursor's next cell of its row; the text read of the cell before is forgotten.
    bool NextCell();
    bool GivesNoProductName(bool hasCell);
    // The rows below endRow that hold a cell that is not empty.
    int32_t CountRowsBelow(int32_t endRow);
    // The text of the current cell, a text cell of kind, read once for the product name's two uses.
    const rtl::UnicodeString& CellText(int32_t kind);
    double CellNumber(int32_t kind) const;
    void ReadCell(int32_t col, int32_t row);
    // Whether the current cell, of kind, is a formula of a text of blanks alone, taken as its empty text (read as the
    // cell's text).
    bool TakesBlankTextFormula(int32_t kind);
    void ConvertCell(int32_t kind, int32_t col, int32_t row);
    // The value of a cell of kind whose formula, if any, has its result, and that is no boolean, error or refused date.
    void ConvertValue(int32_t kind, int32_t col, int32_t row);
    void ConvertNumber(int32_t kind, int32_t col, int32_t row);
    // The deduction of a number cell of kind: its number, or a date's text.
    void ConvertDeduction(int32_t kind, int32_t col, int32_t row);
    // Refuses the cells of the row in columns the invoice file takes that a merged area covers below its first row.
    void RefuseMergedCells(int32_t row);
    // Refuses the cell, naming it, its value and, in ending, what is wrong with the value; the value is the text the
    // cell holds.
    [[noreturn]] void RefuseValue(int32_t row, int32_t col, rtl::UnicodeStringView value,
                                  rtl::UnicodeStringView ending) const;
    // Why the current formula cell, of kind, holds no result the import takes: the file saved it without one
    // (TCellValue::TKind::Uncomputed), or (in a column the invoice file takes) a workbook that asks to be calculated
    // when opened holds 0 for it (TCellValue::TKind::SavedZero), the value writers which calculate nothing put in a
    // result's place; nullopt for a result to take.
    std::optional<TCellValue::TKind> UncomputedKind(int32_t kind, int32_t col, int32_t row);
    // The error value of the current cell, typed or a formula's result, as Excel shows it ("#N/A"), also one of a
    // later version that the workbook model keeps by its text alone ("#SPILL!").
    rtl::UnicodeString ErrorText() const;
    // A boolean or an error value: refused where the invoice file takes it, else its text where the item takes one.
    void ConvertBooleanOrError(int32_t kind, int32_t col, int32_t row);
    void ConvertNumberText(int32_t col, int32_t row, rtl::UnicodeStringView text);
    rtl::UnicodeString NumberCellText(int32_t col, int32_t row, int32_t kind);
    const xls::TXc12NumberFormat* NumberFormatOf() const;
    // Reads what the current cell's number format shows into FLastFormat and the answers kept with it; false for a
    // cell without a format.
    bool ReadNumberFormat();
    // The number of a number cell of kind whose format shows a date or a time, as the format shows it; nullopt for
    // another format.
    std::optional<rtl::UnicodeString> DateOrTimeText(int32_t kind);
    // The number of a number cell as its format shows it: its text, or nullopt for the general format; raises
    // (in a column the invoice file takes) for a format the program does not follow.
    std::optional<rtl::UnicodeString> FormattedText(double number, int32_t col, int32_t row);
    void ConvertText(int32_t col, int32_t row, rtl::UnicodeStringView text);
    // The kept text of the shared string of the current cell, of kind, in column col, converted and checked on the
    // string's first cell; nullopt for a cell whose text is read on its own.
    std::optional<TSharedStringTexts::TText> SharedText(int32_t kind, int32_t col);
    void ConvertSharedText(const TSharedStringTexts::TText& text, int32_t col, int32_t row, int32_t kind);
    // How the item of the column takes a text; raises for a column right of the items.
    TItemTextKind ItemTextKindOf(int32_t col) const;
    // A new value of the cell being converted, in the batch being filled.
    TCellValue& AddValue(int32_t col, TCellValue::TKind kind);
    // A new value of ANSI text, its bytes copied into the batch's.
    TCellValue& AddAnsiText(int32_t col, std::string_view text);
    // A new refused value: its message, and the text the cell holds.
    void AddRefused(int32_t col, TCellValue::TKind kind, rtl::UnicodeString message, rtl::UnicodeStringView written);

    xls::TXLSSpreadsheet& FSpreadsheet;
    const int32_t FFirstRow;
    const int32_t FLastRow;
    const TItemTextKinds FItemKinds;
    const bool FAmountsIncludeTax;
    const bool FKeepSharedStringTexts;
    const xls::TXLSCellMMU& FCells;
    xls::TXc12XFs& FXFs;
    const xls::TXc12DataSST* FStrings;
    // The formulas the file saved without their results.
    const xls::TXc12SheetReadGaps& FReadGaps;
    // Whether the workbook asks to be calculated when it is opened, as writers that calculate nothing ask.
    const bool FAsksToBeCalculated;
    // The cells the sheet's merged areas cover below their first rows, read on the thread that makes this object: the
    // sheet makes its list of them when first asked for.
    const TMergedCellCover FMergedCover;
    xls::TXLSCellCursor FCursor;
    TConvertedBatch* FBatch = nullptr;
    // Whether the cell being converted is a number of the amount or rate column.
    bool FNumberCell = false;
    // The number format last read, whether it shows a date or a time, and how it shows other numbers.
    const xls::TXc12NumberFormat* FLastFormat = nullptr;
    bool FLastFormatShowsDate = false;
    std::optional<TShownNumberFormat> FLastShown;
    // The shared strings' texts as the records keep them, once ready.
    TSharedStringTexts FSharedTexts;
    bool FSharedTextsReady = false;
    // The text of the current cell once read (FCellTextRead), in one string whose room every text cell uses again.
    bool FCellTextRead = false;
    rtl::UnicodeString FCellText;
    // A text in the process code page, its room used again from cell to cell.
    rtl::AnsiString FAnsiText;
};

} // namespace app
