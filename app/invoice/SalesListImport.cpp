#include "app/invoice/SalesListImport.h"

#include "app/invoice/ConvertedRows.h"
#include "app/invoice/DecimalText.h"
#include "app/invoice/EmptyCells.h"
#include "app/invoice/InvoiceMessages.h"
#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/RefusedCells.h"
#include "app/invoice/SalesListRows.h"
#include "app/invoice/TextBlanks.h"
#include "app/invoice/UserMessages.h"
#include "rtl/core/Exceptions.h"
#include "rtl/core/ThreadsApart.h"
#include "rtl/io/FileUtils.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/cells/XLSCellCursor.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace app {

namespace {

// Whether a cell of the sheet holds a value (EmptyCells.h): a sheet of blank cells is a table frame drawn, or a range
// formatted, before anything was typed, and one of empty texts (="") or blanks shows nothing either. A cell that
// cannot be read may hold one, as at the list's end.
bool HoldsAnyValue(xls::TXc12DataWorksheet& sheet) {
    const xls::TXLSCellMMU& cells = sheet.GetCells();
    const xls::TXc12SheetReadGaps& gaps = sheet.GetReadGaps();
    xls::TXLSCellCursor cursor(cells);
    rtl::UnicodeString text;
    for (bool hasRow = cursor.BeginIterate(0); hasRow; hasRow = cursor.NextRow()) {
        while (cursor.NextCell()) {
            try {
                if (!HoldsNoValue(cells, cursor, gaps, cells.GetKind(cursor.IterCell()), text)) {
                    return true;
                }
            } catch (const std::exception&) {
                return true;
            }
        }
    }
    return false;
}

// The list is on the first worksheet the user sees that holds a value: a hidden sheet before it (a template's hidden
// sheet that holds last month's list) is passed over, and so is a chart sheet, which holds no cells (Excel inserts one
// before the sheet in use), and a sheet without a value (a list pasted into the second sheet of a new workbook, whose
// first sheet is empty or holds only a table frame drawn with no value typed). The first visible worksheet when none
// holds a value; null for a workbook without a visible worksheet. The sheets are looked at in the read's model,
// position for position, so that only the sheet read is wrapped.
xls::TXLSWorksheet* FirstVisibleWorksheet(xls::TXLSSpreadsheet& spreadsheet) {
    xls::TXc12DataWorksheets& sheets = spreadsheet.GetManager()->Worksheets();
    int32_t firstVisible = -1;
    for (int32_t index = 0; index < spreadsheet.GetSheetCount(); ++index) {
        xls::TXc12DataWorksheet& sheet = *sheets.GetItem(index);
        if (sheet.GetIsChartsheet() || sheet.GetState() != xls::x12ssVisible) {
            continue;
        }
        // A sheet cut short may have held the list in the rows lost: it is no empty sheet.
        if (HoldsAnyValue(sheet) || sheet.GetReadGaps().GetCutShort()) {
            return spreadsheet.GetSheet(index);
        }
        firstVisible = firstVisible < 0 ? index : firstVisible;
    }
    return firstVisible >= 0 ? spreadsheet.GetSheet(firstVisible) : nullptr;
}

int32_t WorksheetCount(xls::TXLSSpreadsheet& spreadsheet) {
    const xls::TXc12DataWorksheets& sheets = spreadsheet.GetManager()->Worksheets();
    int32_t count = 0;
    for (int32_t index = 0; index < spreadsheet.GetSheetCount(); ++index) {
        count += sheets.GetItem(index)->GetIsChartsheet() ? 0 : 1;
    }
    return count;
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

// How each item takes a text, read from the records before their rows are converted apart.
TItemTextKinds ItemTextKindsOf(const ui::TuiCustomDataController& records) {
    TItemTextKinds kinds{};
    for (int32_t item = 0; item < InvoiceItemCount; ++item) {
        const ui::TuiValueTypeClass valueType = records.GetItemValueTypeClass(item);
        kinds[static_cast<size_t>(item)] = valueType == nullptr || !valueType->IsStringType() ? TItemTextKind::Converted
                                           : valueType->VariantTypeCode() == rtl::varString
                                               ? TItemTextKind::AnsiText
                                               : TItemTextKind::OtherString;
    }
    return kinds;
}

// The threads that convert the rows, each with rows of its own; stopped and joined whatever happens on the thread
// that stores them. A thread that cannot be started leaves its share to those that did start, or to the storing
// thread when none could start.
class TConvertingThreads {
public:
    // Starts count threads, each converting through one of the first count converters.
    TConvertingThreads(const std::vector<std::unique_ptr<TSalesListRows>>& converters, int32_t count,
                       TConvertedRowQueue& queue)
        : FQueue(queue),
          FThreads(static_cast<size_t>(count), [this, &converters](size_t index) { Run(*converters[index]); }) {
        // A converter without its thread will not close its part of the queue itself.
        for (size_t index = FThreads.Started(); index < static_cast<size_t>(count); ++index) {
            FQueue.Close();
        }
    }
    TConvertingThreads(const TConvertingThreads&) = delete;
    TConvertingThreads& operator=(const TConvertingThreads&) = delete;
    ~TConvertingThreads() { Join(); }

    bool AnyStarted() const { return FThreads.Started() > 0; }

    // Waits for the end of the converting, stopping it where it is; raises what a converting thread raised first.
    void Finish() {
        Join();
        if (FError) {
            std::rethrow_exception(std::exchange(FError, nullptr));
        }
    }

private:
    void Run(TSalesListRows& rows) {
        try {
            rows.Convert(FQueue);
        } catch (...) {
            {
                const std::lock_guard lock(FErrorLock);
                if (!FError) {
                    FError = std::current_exception();
                }
            }
            FQueue.Stop();
        }
        FQueue.Close();
    }

    void Join() {
        FQueue.Stop();
        FThreads.Join();
    }

    TConvertedRowQueue& FQueue;
    std::mutex FErrorLock;
    std::exception_ptr FError;
    rtl::TThreadsApart FThreads; // last: its threads use the members above
};

// The word of each column of numbers that a caption of the column holds: the template's own captions, and those of
// lists of the user's own ("数量(个)", "含税金额").
struct TCaptionWord {
    int32_t Item;
    const char16_t* Word;
};
constexpr TCaptionWord NumberCaptionWords[] = {
    {iiQuantity, u"数量"}, {iiUnitPrice, u"单价"}, {iiAmount, u"金额"}, {iiTaxRate, u"税率"}};

// A list written without the template's header row lost its first line without a word, taken for the header. The
// amount and the rate are the columns every line fills with a number (typed as a text too) and a header with its
// caption.
std::optional<int32_t> NumberInHeaderRow(xls::TXLSWorksheet& sheet, int32_t headerRow) {
    for (const int32_t item : {iiAmount, iiTaxRate}) {
        const int32_t col = item - 1;
        const int32_t kind = sheet.GetCellType(col, headerRow);
        double number = 0;
        if (kind == xls::XLSKindFloat || kind == xls::XLSResultFloat ||
            (IsTextKind(kind) && rtl::TryStrToFloat(TrimBlanks(sheet.GetAsString(col, headerRow)), number))) {
            return item;
        }
    }
    return std::nullopt;
}

// A caption of the header row that names another column of numbers than its own: its sheet column, the caption and
// the word of the column's own caption.
struct TMisplacedCaption {
    int32_t Col;
    rtl::UnicodeString Caption;
    const char16_t* Expected;
};

// A list whose columns of numbers lie in another order than the template's went to the invoice with each value in
// the other's place: quantities and unit prices swapped make lines whose amounts still agree. A caption that names
// its column's number, or none of them ("税额"), is the list's own.
std::optional<TMisplacedCaption> MisplacedCaption(xls::TXLSWorksheet& sheet, int32_t headerRow) {
    for (const auto& [item, word] : NumberCaptionWords) {
        const int32_t col = item - 1;
        if (!IsTextKind(sheet.GetCellType(col, headerRow))) {
            continue;
        }
        const rtl::UnicodeString caption(TrimBlanks(sheet.GetAsString(col, headerRow)));
        // A caption spaced out as forms space them ("单 价", "数　量") holds its word all the same.
        rtl::UnicodeString words = caption;
        std::erase_if(words, IsBlank);
        if (words.find(word) != rtl::UnicodeString::npos) {
            continue;
        }
        for (const TCaptionWord& other : NumberCaptionWords) {
            if (words.find(other.Word) != rtl::UnicodeString::npos) {
                return TMisplacedCaption{col, caption, word};
            }
        }
    }
    return std::nullopt;
}

// Why the sheet's first row is no header of the template's columns, as the error box says it; empty for one that is.
rtl::UnicodeString HeaderRefusal(xls::TXLSWorksheet& sheet, int32_t headerRow, bool amountsIncludeTax) {
    const rtl::UnicodeString row = InvoiceTexts::CellPositionRow + rtl::IntToStr(headerRow + 1);
    if (const std::optional<int32_t> item = NumberInHeaderRow(sheet, headerRow)) {
        return row + InvoiceTexts::HeaderMissingStart + InvoiceItemCaption(*item, amountsIncludeTax) +
               InvoiceTexts::HeaderMissingEnd;
    }
    if (const std::optional<TMisplacedCaption> misplaced = MisplacedCaption(sheet, headerRow)) {
        return row + InvoiceTexts::CellPositionColumn + rtl::IntToStr(misplaced->Col + 1) +
               InvoiceTexts::MisplacedCaptionStart + misplaced->Caption + InvoiceTexts::MisplacedCaptionMiddle +
               misplaced->Expected + InvoiceTexts::MisplacedCaptionEnd;
    }
    return {};
}

// The converting threads: as many as the cores beside the window's thread, up to three, beyond which the storing is
// the slower side; none for a list shorter than fewestRows.
constexpr int32_t MostConvertingThreads = 3;

int32_t ConvertingThreadCount(int32_t recordCount, int64_t batchCount, int32_t fewestRows) {
    if (recordCount < fewestRows) {
        return 0;
    }
    const auto cores = static_cast<int32_t>(std::max(2u, std::thread::hardware_concurrency()));
    return static_cast<int32_t>(std::min<int64_t>({cores - 1, MostConvertingThreads, batchCount}));
}

// The next batch to store, converted here first when no thread converts.
TConvertedBatch* NextToStore(TConvertedRowQueue& queue, TSalesListRows* convertingHere) {
    if (convertingHere != nullptr) {
        convertingHere->ConvertNext(queue);
    }
    return queue.NextToStore();
}

} // namespace

rtl::UnicodeString RowsNotReadMessage(int32_t endRow, int32_t rowsBelow) {
    return InvoiceTexts::CellPositionRow + rtl::IntToStr(endRow + 1) + InvoiceTexts::RowsNotReadStart +
           rtl::IntToStr(rowsBelow) + InvoiceTexts::RowsNotReadEnd;
}

rtl::UnicodeString UncomputedFormulasMessage(const std::vector<rtl::UnicodeString>& namedCells, int64_t count,
                                             rtl::UnicodeStringView ending) {
    rtl::UnicodeString message;
    for (size_t index = 0; index < namedCells.size(); ++index) {
        message += (index > 0 ? InvoiceTexts::LeftOutSeparator : u"") + namedCells[index];
    }
    if (count > static_cast<int64_t>(namedCells.size())) {
        message += InvoiceTexts::UncomputedMoreStart + rtl::IntToStr(count) + InvoiceTexts::UncomputedMoreEnd;
    }
    return message + rtl::UnicodeString(ending) + InvoiceTexts::UncomputedAdvice;
}

void TSalesListImport::TUncomputedCells::Add(rtl::UnicodeString cell) {
    if (Named.size() < FormulaCellsNamed) {
        Named.push_back(std::move(cell));
    }
    ++Count;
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
    FSheetNamed.clear();
    if (!ReadWorkbook(fileName)) {
        FProgress.Finish();
        FMessages.ShowBox(mkError, FNotRead);
        return std::nullopt;
    }
    xls::TXLSWorksheet* sheet = FirstVisibleWorksheet(FSpreadsheet);
    if (sheet == nullptr) {
        FProgress.Finish();
        FMessages.ShowBox(mkError, InvoiceTexts::NoVisibleWorksheetStart + rtl::UnicodeString(fileName) +
                                       InvoiceTexts::NoVisibleWorksheetEnd);
        return std::nullopt;
    }
    // Which sheet was read, where the user could take another for the list: every box names it.
    const rtl::UnicodeString sheetName = WorksheetCount(FSpreadsheet) > 1 ? sheet->GetName() : rtl::UnicodeString();
    FSheetNamed = SheetNamePrefix(sheetName);
    // The rows after the cut are lost: a list read so would leave lines out of the invoices without a word.
    if (DataWorksheetOf(*sheet).GetReadGaps().GetCutShort()) {
        FProgress.Finish();
        FMessages.ShowBox(mkError, InvoiceTexts::WorksheetCutShortStart + sheet->GetName() +
                                       InvoiceTexts::WorksheetCutShortMiddle + rtl::UnicodeString(fileName) +
                                       InvoiceTexts::WorksheetCutShortEnd);
        return std::nullopt;
    }
    FView.BeginUpdate();
    FRecords.BeginUpdate();
    std::optional<TInvoiceTotals> totals;
    try {
        totals = ReadRecords(*sheet, amountsIncludeTax);
    } catch (...) {
        FRecords.EndUpdate();
        FView.EndUpdate();
        throw;
    }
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
    if (!FHeaderRefusal.empty()) {
        FProgress.Finish();
        FMessages.ShowBox(mkError, FSheetNamed + FHeaderRefusal);
        return std::nullopt;
    }
    const bool hasLines = totals && FRecords.GetRecordCount() > 0;
    if (hasLines) {
        FView.ApplyBestFit();
    }
    // The boxes that tell how the import went come once the window is free again.
    FProgress.Finish();
    ReportUncomputedFormulas();
    ReportRowsNotRead();
    if (!hasLines) {
        FMessages.ShowBox(mkWarning, FSheetNamed + InvoiceTexts::NoLines);
        return std::nullopt;
    }
    return ReportTotals(FMessages, *totals, limitIndex, limitText, sheetName);
}

// Records are filled from record 0, whatever sheet row the header is in; the line number item keeps the sheet row.
std::optional<TInvoiceTotals> TSalesListImport::ReadRecords(xls::TXLSWorksheet& sheet, bool amountsIncludeTax) {
    FBadCellsShown = 0;
    FBadCellsQuiet = false;
    FStopped = false;
    FEndRow = -1;
    FRowsBelowEnd = 0;
    FUncomputed = {};
    FSavedZeros = {};
    FAmountsIncludeTax = amountsIncludeTax;
    sheet.CalcDimensions();
    const int32_t headerRow = sheet.GetFirstRow();
    const int32_t lastRow = sheet.GetLastRow();
    FHeaderRefusal = HeaderRefusal(sheet, headerRow, amountsIncludeTax);
    if (!FHeaderRefusal.empty()) {
        return std::nullopt;
    }
    if (lastRow <= headerRow) {
        return std::nullopt;
    }
    const int32_t recordCount = lastRow - headerRow;
    FRecords.SetRecordCount(recordCount);
    const int64_t batchCount = (recordCount + TConvertedBatch::RowsPerBatch - 1) / TConvertedBatch::RowsPerBatch;
    const int32_t threadCount = ConvertingThreadCount(recordCount, batchCount, FFewestRowsConvertedApart);
    const TItemTextKinds itemKinds = ItemTextKindsOf(FRecords);
    std::vector<std::unique_ptr<TSalesListRows>> converters;
    for (int32_t index = 0; index < std::max(threadCount, 1); ++index) {
        converters.push_back(std::make_unique<TSalesListRows>(FSpreadsheet, sheet, headerRow + 1, lastRow, itemKinds,
                                                              amountsIncludeTax, FSharedStringTextsKept));
    }
    TConvertedRowQueue queue(batchCount, threadCount);
    TConvertingThreads converting(converters, threadCount, queue);
    TSalesListRows* convertingHere = converting.AnyStarted() ? nullptr : converters.front().get();
    TInvoiceTotals totals;
    if (!StoreBatches(queue, convertingHere, headerRow, recordCount, totals)) {
        return std::nullopt;
    }
    converting.Finish();
    return totals;
}

// The batches in their order, up to the one that holds the list's end.
bool TSalesListImport::StoreBatches(TConvertedRowQueue& queue, TSalesListRows* convertingHere, int32_t headerRow,
                                    int32_t recordCount, TInvoiceTotals& totals) {
    for (TConvertedBatch* batch = NextToStore(queue, convertingHere); batch != nullptr;
         batch = NextToStore(queue, convertingHere)) {
        if (!StoreRows(*batch, recordCount, totals)) {
            return false;
        }
        if (batch->EndRow >= 0) {
            FRecords.SetRecordCount(batch->EndRow - headerRow - 1);
            FEndRow = batch->EndRow;
            FRowsBelowEnd = batch->RowsBelowEnd;
            return true;
        }
        queue.GiveBack(*batch);
    }
    return true;
}

bool TSalesListImport::StoreRows(TConvertedBatch& batch, int32_t recordCount, TInvoiceTotals& totals) {
    size_t value = 0;
    for (const TConvertedRow& row : batch.Rows) {
        TRowAmounts amounts;
        FRecords.SetValue(row.Record, iiLineNumber, rtl::Variant(row.Row));
        for (; value < row.ValuesEnd; ++value) {
            StoreValue(batch, batch.Values[value], row, amounts);
            if (FStopped) {
                return false;
            }
        }
        // A line without its amount or rate is no line of the totals: counted as empty or without tax, it looked whole.
        if (amounts.Refused) {
            totals.LeaveOutLine(row.Row + 1);
        } else {
            totals.AddLine(amounts.Amount, amounts.Rate, FAmountsIncludeTax);
        }
        FProgress.Step(row.Record + 1, recordCount);
    }
    return true;
}

// A value the item cannot take (a text in a number item, an amount too large for a Currency) is a cell that cannot
// be taken as much as one the conversion refused: it is reported (after the handler: the report shows a message
// box), and marked when the invoice file takes its column.
void TSalesListImport::StoreValue(const TConvertedBatch& batch, TCellValue& value, const TConvertedRow& row,
                                  TRowAmounts& amounts) {
    const int32_t item = value.Col + 1;
    rtl::UnicodeString message;
    try {
        switch (value.Kind) {
        case TCellValue::TKind::AnsiText:
            FRecords.SetStringValue(row.Record, item, rtl::AnsiString(batch.AnsiTextOf(value)));
            break;
        case TCellValue::TKind::Number:
            FRecords.SetValue(row.Record, item, rtl::Variant(value.Number));
            break;
        case TCellValue::TKind::Text:
            FRecords.SetValue(row.Record, item, rtl::Variant(value.Text));
            break;
        case TCellValue::TKind::Refused:
            message = std::move(value.Text);
            break;
        case TCellValue::TKind::Uncomputed:
        case TCellValue::TKind::SavedZero:
            // Told in one box once the list is stored.
            (value.Kind == TCellValue::TKind::Uncomputed ? FUncomputed : FSavedZeros).Add(std::move(value.Text));
            RefuseCell(row.Record, item, {});
            amounts.Refused |= IsAmountOrRateColumn(value.Col);
            return;
        }
    } catch (const std::exception&) {
        message = UntakenValueMessage(row.Row, value);
    }
    if (message.empty()) {
        // An amount or a rate counts for its line only once it is stored.
        if (IsAmountOrRateColumn(value.Col)) {
            (value.Col == iiAmount - 1 ? amounts.Amount : amounts.Rate) = value.Number;
        }
        return;
    }
    RefuseCell(row.Record, item, WrittenText(batch, value));
    amounts.Refused |= IsAmountOrRateColumn(value.Col);
    ReportBadCell(message);
}

// The item's value type refused the value: an amount beyond what a Currency holds, a text in the deduction's number.
rtl::UnicodeString TSalesListImport::UntakenValueMessage(int32_t row, const TCellValue& value) const {
    const char16_t* caption = InvoiceItemCaption(value.Col + 1, FAmountsIncludeTax);
    if (value.Kind == TCellValue::TKind::Text) {
        return RefusedValueMessage(row, value.Col, caption, value.Text, InvoiceTexts::NotANumberInColumnEnd);
    }
    if (value.Kind == TCellValue::TKind::Number && value.Col == iiAmount - 1) {
        return RefusedValueMessage(row, value.Col, caption, SpreadsheetGeneralText(value.Number),
                                   InvoiceTexts::AmountTooLargeEnd);
    }
    return BadCellMessage(row, value.Col, value.NumberCell);
}

// What a refused cell holds as text: what the converting kept of it, or the value its item could not take.
rtl::UnicodeString TSalesListImport::WrittenText(const TConvertedBatch& batch, const TCellValue& value) {
    switch (value.Kind) {
    case TCellValue::TKind::Number:
        return SpreadsheetGeneralText(value.Number);
    case TCellValue::TKind::Text:
        return value.Text;
    case TCellValue::TKind::AnsiText:
        return rtl::AnsiToUnicode(batch.AnsiTextOf(value));
    default:
        return value.Written;
    }
}

// A refused cell of a column the invoice file takes is marked, with the text it holds, for the export to refuse and
// for the grid to show in place of the empty item.
void TSalesListImport::RefuseCell(int32_t record, int32_t item, const rtl::UnicodeString& written) {
    if (IsWrittenToInvoiceFile(item)) {
        FRefusedCells.Add(record, item, written);
    }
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
        FMessages.ShowBox(mkWarning, FSheetNamed + RowsNotReadMessage(FEndRow, FRowsBelowEnd));
    }
}

// The formulas without their results are one fault of the workbook, not one of each cell: they are told in one box
// and do not count among the bad cells. The saved 0s of a workbook that asks to be calculated are told in a box of
// their own, as 0s that may be no results: the file holds them, and saying that it holds no result was false.
void TSalesListImport::ReportUncomputedFormulas() {
    const std::pair<const TUncomputedCells*, const char16_t*> reasons[] = {{&FUncomputed, InvoiceTexts::UncomputedEnd},
                                                                           {&FSavedZeros, InvoiceTexts::SavedZeroEnd}};
    for (const auto& [cells, ending] : reasons) {
        if (cells->Count > 0) {
            FMessages.ShowBox(mkWarning, FSheetNamed + UncomputedFormulasMessage(cells->Named, cells->Count, ending));
        }
    }
}

void TSalesListImport::ReportBadCell(const rtl::UnicodeString& message) {
    if (FBadCellsQuiet) {
        return;
    }
    FMessages.ShowMessage(FSheetNamed + message);
    if (++FBadCellsShown < BadCellsBeforeQuestion) {
        return;
    }
    if (!FMessages.AskYesNo(FSheetNamed + InvoiceTexts::ManyBadCellsStart + rtl::IntToStr(FBadCellsShown) +
                            InvoiceTexts::ManyBadCellsEnd)) {
        FStopped = true;
        return;
    }
    FBadCellsQuiet = true;
}

} // namespace app
