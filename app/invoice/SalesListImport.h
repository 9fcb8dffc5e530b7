#pragma once
// The import of a sales list: the first visible worksheet that holds a value, of a workbook filled in from the template
// (a header row, then one row per product in columns A to M), becomes the records of a data controller, one record per
// row. The rows are read and converted apart from the window's thread (SalesListRows.h) while this thread stores them
// (a short list's in turn with the storing, on this thread): each cell that cannot be taken is reported (the formulas
// without results together) and skipped (and marked with the text it holds, in a column the invoice file takes, for
// the export to refuse and the grid to show), and the three totals are summed, shown and checked against the invoice
// limit. Rows below the end of the list that hold something are reported once, as is a list without lines. Every box
// names the sheet read when the workbook has several worksheets.

#include "app/invoice/InvoiceTotals.h"
#include "app/invoice/WorkProgress.h"
#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {
class TuiCustomDataController;
} // namespace ui

namespace xls {
class TXLSSpreadsheet;
class TXLSWorksheet;
} // namespace xls

namespace app {

class IUserMessages;
class TRefusedCells;
struct TCellValue;
struct TConvertedBatch;
struct TConvertedRow;
class TConvertedRowQueue;
class TSalesListRows;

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

// A list of fewer lines is converted on the window's thread between the storing of its batches: starting threads
// would cost it more than they gain (a thread's first batch comes several milliseconds after its start under Wine,
// and the threads gain about half a microsecond a line on a quiet machine).
inline constexpr int32_t FewestRowsConvertedApart = 50000;

// The cells that cannot be taken whose messages an import shows before it asks whether to go on: a workbook that is
// no sales list would otherwise hold the user in thousands of message boxes.
inline constexpr int32_t BadCellsBeforeQuestion = 10;

// The warning that the list ended at endRow (a sheet row from 0) with rowsBelow rows below it that hold something.
rtl::UnicodeString RowsNotReadMessage(int32_t endRow, int32_t rowsBelow);

// The formula cells without results that the one box about them names; the others it counts.
inline constexpr size_t FormulaCellsNamed = 5;
// Such a box: the first cells ("第3行第6列“金额(含税)”") of the formulas refused for one reason, their count, and
// ending, which says the reason, followed by what to do.
rtl::UnicodeString UncomputedFormulasMessage(const std::vector<rtl::UnicodeString>& namedCells, int64_t count,
                                             rtl::UnicodeStringView ending);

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

    // Reads the workbook into the records and reports the totals (naming the sheet read when the workbook holds
    // another worksheet, and the lines left out of them for a refused amount or rate), with a warning when the total
    // without tax exceeds the limit of limitIndex (limitText names it). The boxes that tell how the import went come
    // after progress's Finish. Returns the totals as the window shows them, or nullopt for a list without lines (a
    // warning says so) and for an import the user stopped at the question after BadCellsBeforeQuestion bad cells (no
    // records then), and for a workbook that cannot be read or has no visible worksheet, which an error box names
    // (missing, not opened, protected by a password, damaged or of another kind), and for a sheet whose first row is
    // no header of the template's columns (a line's numbers, or columns of numbers in another order), which an error
    // box says; no records are left then.
    std::optional<TTotalsTexts> Import(rtl::UnicodeStringView fileName, bool amountsIncludeTax, int32_t limitIndex,
                                       rtl::UnicodeStringView limitText);

    // Whether a text cell of the workbook's shared strings takes its text as its string's first cell had it converted
    // and checked (the default), or is read and converted on its own as every other text is. Both give the same
    // records and messages.
    void SetSharedStringTextsKept(bool kept) { FSharedStringTextsKept = kept; }
    // The fewest lines a list has for its rows to be converted on threads of their own (FewestRowsConvertedApart by
    // default); either way gives the same records and messages.
    void SetFewestRowsConvertedApart(int32_t rows) { FFewestRowsConvertedApart = rows; }

private:
    // The amount and rate of the row being stored, from its number-converted cells.
    struct TRowAmounts {
        double Amount = 0;
        double Rate = 0;
        // Whether the amount's or the rate's cell was refused.
        bool Refused = false;
    };

    // Returns false, with FNotRead set, for a workbook that cannot be read; the records are empty either way.
    bool ReadWorkbook(rtl::UnicodeStringView fileName);
    // Fills the records from the sheet of the workbook read.
    std::optional<TInvoiceTotals> ReadRecords(xls::TXLSWorksheet& sheet, bool amountsIncludeTax);
    void ReportRowsNotRead();
    // Stores the converted rows, converting each batch first through convertingHere when no thread converts them;
    // false when the user stopped the import.
    bool StoreBatches(TConvertedRowQueue& queue, TSalesListRows* convertingHere, int32_t headerRow, int32_t recordCount,
                      TInvoiceTotals& totals);
    // Stores the rows of a batch; false when the user stopped the import.
    bool StoreRows(TConvertedBatch& batch, int32_t recordCount, TInvoiceTotals& totals);
    void StoreValue(const TConvertedBatch& batch, TCellValue& value, const TConvertedRow& row, TRowAmounts& amounts);
    rtl::UnicodeString UntakenValueMessage(int32_t row, const TCellValue& value) const;
    static rtl::UnicodeString WrittenText(const TConvertedBatch& batch, const TCellValue& value);
    // Marks a refused cell (of a column the file takes) and shows the text it holds, written.
    void RefuseCell(int32_t record, int32_t item, const rtl::UnicodeString& written);
    void ReportBadCell(const rtl::UnicodeString& message);
    void ReportUncomputedFormulas();

    // The formula cells refused for one reason: the first of them, named as their box names them, and their count.
    struct TUncomputedCells {
        std::vector<rtl::UnicodeString> Named;
        int64_t Count = 0;

        void Add(rtl::UnicodeString cell);
    };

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
    // Why the header row was refused (HeaderRefusal); empty for a header.
    rtl::UnicodeString FHeaderRefusal;
    // Why the workbook could not be read, as the error box says it; empty when it was read.
    rtl::UnicodeString FNotRead;
    // The sheet row that ended the list (-1 when the lines reach the last row) and the rows below it that hold
    // something.
    int32_t FEndRow = -1;
    int32_t FRowsBelowEnd = 0;
    // The formulas saved without their results, and those of a workbook that asks to be calculated when opened whose
    // saved result is 0.
    TUncomputedCells FUncomputed;
    TUncomputedCells FSavedZeros;
    // The start of every box that names the sheet read ("工作表“销货清单”："), empty for a workbook of one worksheet.
    rtl::UnicodeString FSheetNamed;
    // Whether the amounts of this import include tax: the captions of the price and amount columns say it.
    bool FAmountsIncludeTax = true;
    bool FSharedStringTextsKept = true;
    int32_t FFewestRowsConvertedApart = FewestRowsConvertedApart;
};

} // namespace app
