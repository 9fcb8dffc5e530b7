#pragma once
// The import of a sales list: the first worksheet of a workbook filled in from the template (a header row, then one row
// per product in columns A to M) becomes the records of a data controller, one record per row. Amount and rate cells
// are checked and converted, each cell that cannot be taken is reported and skipped (and marked, in a column the
// invoice file takes, for the export to refuse), and the three totals are summed, shown and checked against the
// invoice limit. The list ends at the first row whose product-name cell gives no name (empty, a boolean or an error
// value); rows below it that hold something are reported once, as is a list without lines.

#include "app/invoice/InvoiceTotals.h"
#include "app/invoice/SharedStringTexts.h"
#include "app/invoice/WorkProgress.h"
#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <optional>

namespace ui {
class TuiCustomDataController;
} // namespace ui

namespace xls {
class TXLSCellMMU;
class TXc12DataSST;
class TXLSSpreadsheet;
class TXLSWorksheet;
class TXc12NumberFormat;
} // namespace xls

namespace app {

class IUserMessages;
class TRefusedCells;

// What an import asks of the view that shows the records.
class ISalesListView {
public:
    // A batch of changes: the view does not repaint until its end. Batches nest.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Fits the width of every column to its contents.
    virtual void ApplyBestFit() = 0;

protected:
    ~ISalesListView() = default;
};

// The cells that cannot be taken whose messages an import shows before it asks whether to go on: a workbook that is
// no sales list would otherwise hold the user in thousands of message boxes.
inline constexpr int32_t BadCellsBeforeQuestion = 10;

// The format message of a cell that cannot be taken, naming its row and column as a spreadsheet program numbers
// them (from 1); numberCell says it is a number in the amount or rate column.
rtl::UnicodeString BadCellMessage(int32_t row, int32_t col, bool numberCell);
// The message of a text cell holding a character the records cannot keep: its row and column, its column's caption
// and the character's name (CharacterName).
rtl::UnicodeString UnwritableCellMessage(int32_t row, int32_t col, rtl::UnicodeStringView caption,
                                         rtl::UnicodeStringView characterName);
// The warning that the list ended at endRow (a sheet row from 0) with rowsBelow rows below it that hold something.
rtl::UnicodeString RowsNotReadMessage(int32_t endRow, int32_t rowsBelow);

class TSalesListImport {
public:
    // Nothing is owned; records' items are typed as InvoiceItemValueType says. refusedCells receives the cells the
    // import refuses in the records. The workbook is read apart from the window (progress's RunApart), and progress
    // hears of each row read.
    TSalesListImport(xls::TXLSSpreadsheet& spreadsheet, ui::TuiCustomDataController& records,
                     TRefusedCells& refusedCells, ISalesListView& view, IUserMessages& messages,
                     IWorkProgress& progress = NoWorkProgress());

    // Asks whether the amounts of the list include tax.
    bool AskAmountsIncludeTax();

    // Reads the workbook into the records and reports the totals, with a warning when the total without tax exceeds
    // the limit of limitIndex (limitText names it). Returns the totals as the window shows them, or nullopt for a
    // list without lines (a warning says so) and for an import the user stopped at the question after
    // BadCellsBeforeQuestion bad cells (no records then), and for a workbook that cannot be read, which an error box
    // names (missing, not opened, protected by a password, or damaged or of another kind), with no records left.
    std::optional<TTotalsTexts> Import(rtl::UnicodeStringView fileName, bool amountsIncludeTax, int32_t limitIndex,
                                       rtl::UnicodeStringView limitText);

    // Whether a text cell of the workbook's shared strings takes its text as its string's first cell had it converted
    // and checked (the default), or is read and converted on its own as every other text is. Both give the same
    // records and messages.
    void SetSharedStringTextsKept(bool kept) { FSharedStringTextsKept = kept; }

private:
    // The amount and rate of the row being read, from its number-converted cells.
    struct TRowAmounts {
        double Amount = 0;
        double Rate = 0;
    };

    // Returns false, with FNotRead set, for a workbook that cannot be read; the records are empty either way.
    bool ReadWorkbook(rtl::UnicodeStringView fileName);
    // Fills the records from the workbook read.
    std::optional<TInvoiceTotals> ReadRecords(bool amountsIncludeTax);
    void ReportRowsNotRead();
    bool GivesNoProductName(xls::TXLSWorksheet& sheet, int32_t row);
    // Finds the sheet's cell store and what the items keep, and makes room for the shared strings' texts.
    void PrepareCellReads(xls::TXLSWorksheet& sheet);
    // The text of a text cell, read once for the product name's two uses.
    const rtl::UnicodeString& CellText(xls::TXLSWorksheet& sheet, int32_t col, int32_t row);
    void ReadCell(xls::TXLSWorksheet& sheet, int32_t col, int32_t row, int32_t record, TRowAmounts& amounts);
    void ReportBadCell(const rtl::UnicodeString& message);
    void StoreCell(xls::TXLSWorksheet& sheet, int32_t kind, int32_t col, int32_t row, int32_t record,
                   TRowAmounts& amounts);
    void StoreNumber(xls::TXLSWorksheet& sheet, int32_t kind, int32_t col, int32_t row, int32_t record,
                     TRowAmounts& amounts);
    // Refuses the cell, naming it, its value and, in ending, what is wrong with the value.
    [[noreturn]] void RefuseValue(int32_t row, int32_t col, rtl::UnicodeStringView value, const char16_t* ending) const;
    rtl::UnicodeString NumberCellText(xls::TXLSWorksheet& sheet, int32_t col, int32_t row);
    // The number of a cell whose format shows a date or a time, as the format shows it; nullopt for another format.
    std::optional<rtl::UnicodeString> DateOrTimeText(xls::TXLSWorksheet& sheet, int32_t col, int32_t row);
    void StoreText(int32_t record, int32_t item, rtl::UnicodeStringView text);
    // The kept text of the shared string of the cell of kind at the position, converted and checked on the string's
    // first cell; nullopt for a cell whose text is read on its own.
    std::optional<TSharedStringTexts::TText> SharedText(xls::TXLSWorksheet& sheet, int32_t kind, int32_t col,
                                                        int32_t row);
    void StoreSharedText(const TSharedStringTexts::TText& text, xls::TXLSWorksheet& sheet, int32_t col, int32_t row,
                         int32_t record);
    // Whether the item keeps ANSI text (a String value).
    bool KeepsAnsiText(int32_t item) const;

    xls::TXLSSpreadsheet& FSpreadsheet;
    ui::TuiCustomDataController& FRecords;
    TRefusedCells& FRefusedCells;
    ISalesListView& FView;
    IUserMessages& FMessages;
    IWorkProgress& FProgress;
    // The bad cells of this import shown so far, and whether the user chose to go on without their messages.
    int32_t FBadCellsShown = 0;
    bool FBadCellsQuiet = false;
    // Set when the user stops the import at the question about many bad cells. A flag, not an exception: under Wine
    // a stop thrown from the cell guard reached Import with its totals local overwritten (engaged and garbage).
    bool FStopped = false;
    // Why the workbook could not be read, as the error box says it; empty when it was read.
    rtl::UnicodeString FNotRead;
    // The sheet row that ended the list (-1 when the lines reach the last row) and the rows below it that hold
    // something.
    int32_t FEndRow = -1;
    int32_t FRowsBelowEnd = 0;
    // Whether the amounts of this import include tax: the captions of the price and amount columns say it.
    bool FAmountsIncludeTax = true;
    // The number format last asked whether it shows a date or a time, and the answer.
    const xls::TXc12NumberFormat* FLastFormat = nullptr;
    bool FLastFormatShowsDate = false;
    // The cells of the sheet being read and the workbook's shared strings (not owned), and the items (a bit each)
    // that keep ANSI text.
    xls::TXLSCellMMU* FCells = nullptr;
    const xls::TXc12DataSST* FStrings = nullptr;
    uint32_t FAnsiTextItems = 0;
    bool FSharedStringTextsKept = true;
    // The shared strings' texts as this import stores them; emptied at its end.
    TSharedStringTexts FSharedTexts;
    // The text cell read last (FCellTextRow -1: none), and its text.
    int32_t FCellTextCol = -1;
    int32_t FCellTextRow = -1;
    rtl::UnicodeString FCellText;
};

} // namespace app
