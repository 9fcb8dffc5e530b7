// The reader's side of the worksheet cells read ahead on workers: starting the workers once the sheet list is read,
// and taking a worksheet's run when the reader reaches its first record.

#include "xls/biff/workbook/BIFF5.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <algorithm>

namespace xls {

bool TXLSReadBIFF::MayStartSheetRuns() const {
    // One worksheet gains nothing from a worker; read-cell mode hands each cell to the caller as it is read, and a
    // worker cannot decrypt.
    return IsBIFF8() && FSubstream == TSubstream::Globals && !FSheetRuns && !FBIFF.OneThread() &&
           !FManager.GetDirectRead() && !FStream.Encrypted() && FStream.Size() > 0 && FWorksheetStarts.size() >= 2;
}

void TXLSReadBIFF::StartSheetRuns(int32_t stringBound) {
    std::vector<int64_t> starts = FWorksheetStarts;
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.size() < 2) {
        return;
    }
    TBIFFSheetRunContext context;
    context.StreamSize = FStream.Size();
    context.XFCount = FManager.StyleSheet().XFs().Count();
    context.StringBound = stringBound;
    context.FixedFields = &TXLSReadBIFF::FixedFields;
    FSheetRuns = std::make_unique<TBIFFSheetRuns>();
    const rtl::UnicodeString fileName = FBIFF.Filename();
    FSheetRuns->Start(std::move(context), starts, TBIFFSheetRuns::HardwareThreads(),
                      [&] { return FStream.OpenAgain(fileName); });
}

int32_t TXLSReadBIFF::SSTStringBound() {
    // Each string takes at least its 16-bit character count and its option byte: the SST record and the CONTINUE
    // records after it cannot add more strings than a third of their bytes, nor more than the table's unique count.
    constexpr int64_t LeastStringBytes = 3;
    // The SST's unique count follows its total count of string uses (MS-XLS 2.4.265).
    constexpr int32_t UniqueCountOffset = 4;
    const int64_t unique = Body().DWord(UniqueCountOffset);
    const int64_t bytes = static_cast<int64_t>(Body().Size()) + ContinueRecordBytes();
    return FManager.SST().Count() + static_cast<int32_t>(std::min(unique, bytes / LeastStringBytes));
}

bool TXLSReadBIFF::CanTake(const TBIFFSheetRun& run) {
    if (!InSheet() || FDrawingPending || FSkippingCustomView || FStream.Encrypted() ||
        FManager.StyleSheet().XFs().Count() != FSheetRuns->Context().XFCount) {
        return false;
    }
    // A string the SST did not give, or one an earlier sheet freed, would have been reported by the reader.
    bool known = true;
    run.Uses.ForEachStringRef(
        [&](int32_t index, int32_t /*count*/) { known = known && IsSSTString(static_cast<uint32_t>(index)); });
    return known;
}

bool TXLSReadBIFF::TakeSheetRun(void (TXLSReadBIFF::*handleRecord)()) {
    const std::unique_ptr<TBIFFSheetRun> run = std::move(FSheetRun);
    if (!CanTake(*run)) {
        return false;
    }
    // The progress the run's records report, as they would one by one; a handler that fails or aborts the read has
    // the run's records up to its own read again, as the reader would have read them.
    for (size_t point = 0; point < run->ProgressPositions.size(); ++point) {
        const int32_t record = run->ProgressRecords[point];
        try {
            ReportProgressAt(run->ProgressPositions[point]);
        } catch (const std::exception&) {
            ReadRunAgain(*run, record, std::current_exception(), handleRecord);
        }
        if (FBIFF.Aborted()) {
            ReadRunAgain(*run, record, nullptr, handleRecord);
            return true;
        }
    }
    // Rows already in the sheet would be written over by the run's in another order: the reader reads the records.
    if (!FCurrentWorksheet->GetCells().TakeRows(*run->Cells)) {
        return false;
    }
    TakeRunUses(*run);
    FRecordCount += run->RecordCount;
    FBIFF.SetSheetRunsTaken(FBIFF.SheetRunsTaken() + 1);
    FStream.Seek(run->End, rtl::soBeginning);
    return true;
}

void TXLSReadBIFF::ReadRunAgain(const TBIFFSheetRun& run, int32_t last, const std::exception_ptr& failure,
                                void (TXLSReadBIFF::*handleRecord)()) {
    FStream.Seek(run.Start, rtl::soBeginning);
    for (int32_t record = 0; record <= last; ++record) {
        FStream.ReadHeader(FHeader);
        if (record == last && failure) {
            try {
                ReadRecordBody();
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                RaiseReadingRecord(error);
            }
        }
        HandleRead(handleRecord);
    }
}

void TXLSReadBIFF::TakeRunUses(const TBIFFSheetRun& run) {
    TXc12XFEditor& formats = FManager.StyleSheet().XFEditor();
    const std::vector<int32_t>& xfUses = run.Uses.XFUses;
    for (size_t xf = 0; xf < xfUses.size(); ++xf) {
        if (xfUses[xf] > 0) {
            formats.UseXFIndex(static_cast<int32_t>(xf), xfUses[xf]);
        }
    }
    TXc12DataSST& sst = FManager.SST();
    run.Uses.ForEachStringRef([&](int32_t index, int32_t count) { sst.AddRefs(index, count); });
    for (const int32_t index : run.Uses.StringRefOverflows) {
        sst.AddRefs(index, TBIFFSheetRunUses::RefsPerOverflow);
    }
}

} // namespace xls
