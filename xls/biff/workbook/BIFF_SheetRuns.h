#pragma once
// The cells of a BIFF8 workbook's worksheets read ahead on worker threads. As soon as the sheet list is known (at the
// shared-string table, or else at the end of the globals) each worksheet substream it points at gets a worker, which
// reads the first run of its records that hold only value cells and rows (BLANK, NUMBER, RK, MULRK, MULBLANK,
// LABELSST, BOOLERR, ROW, DBCELL) into a cell store of its own, counting the uses of cell formats and the
// shared-string references instead of taking them, while the reader reads the strings. The reader, on its thread,
// takes a run when it reaches the run's first record: it reports the progress the run's records would have reported,
// moves the rows into the sheet's store, takes the counted uses and goes on after the run. Nothing of the workbook
// changes on a worker, so the result, each message and each event are those of a read on one thread.
//
// A run ends before the first record that could give a different result on the reader's thread, which then reads it
// and the rest of the sheet itself: any other record, a record too short for its fields, a MULRK or MULBLANK that lost
// part of itself, a cell format the workbook did not have when the workers started, a string index beyond what the
// table can hold, a number no cell can hold (or a BOOLERR byte that names no value), a cell written twice, a column
// past the sheet's last. Warnings and failures therefore always come from the reader's
// thread, in order, with its record count and position. Before the run's first record no record may write cells; a
// run whose sheet already holds cells, that refers to a string the table does not hold, or whose reader's state
// differs from the one the worker assumed, is not taken and its records are read again.
//
// Memory: the workers together read at most the record stream's bytes into cells, each record once in a sound file,
// so they hold no more than a read of the whole file on one thread; beside the cells a run keeps an 8-bit count per
// shared string (spent from an allowance at the most strings the table can hold when the run first refers to a
// string), all runs' counts together at most twice the stream's bytes; the last column of a row comes from the run's
// cell store. The counts outlive the worker's cell blocks in the worker's heap, where they stay as a hole once the
// run is taken: a byte each, in pages made only for the strings the run refers to (a sheet of a long list refers to
// a stretch of the table), keeps that hole small. A failed read stops the workers at their next record.

#include "xls/core/cells/XLSCellUses.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace rtl {
class TStream;
} // namespace rtl

namespace xls {

class TXLSCellMMU;

// The progress percentage of a read at position of a record stream of size bytes (more than 0).
int32_t BIFFProgressPercent(int64_t position, int64_t size);
// The first position whose progress percentage is percent or more, where a read's progress next changes; INT64_MAX
// for a percentage above 100, which no position reaches.
int64_t BIFFProgressPosition(int32_t percent, int64_t size);

// What a worker knows of the workbook: taken on the reader's thread when the workers start, read-only afterwards.
struct TBIFFSheetRunContext {
    // The record stream's size, for the progress of the run's records.
    int64_t StreamSize = 0;
    // The cell formats of the style sheet; a cell's model XF is its BIFF XF number + 1.
    int32_t XFCount = 0;
    // Above the highest shared-string index the table can hold: the workers may start before the table is read, so
    // whether a string exists is checked when the run is taken; this bounds the counts a run keeps.
    int32_t StringBound = 0;
    // The bytes of the fixed fields of a record, below which the reader skips it with a warning.
    int32_t (*FixedFields)(uint16_t id) = nullptr;
};

// The uses a run's cells hold, counted: by model XF, and by shared-string index. A worker never releases a string
// (a cell written twice ends the run); that the strings it refers to exist is checked when the run is taken. A
// string's count is 8-bit, to keep the counts of a table of many strings small: each time it would pass 255 the
// string's index goes to a list of 255 more references and its count starts again, so a string that is referred to
// at all has a count of 1 or more. The counts lie in pages of StringsPerPage strings, made at the first reference to
// one of their strings.
class TBIFFSheetRunUses : public TXLSCellFormatUses, public TXLSCellStrings {
public:
    static constexpr int32_t RefsPerOverflow = UINT8_MAX;
    static constexpr size_t StringsPerPage = 4096;

    // stringCount: the most strings the table can hold, which the worker refers to only below.
    explicit TBIFFSheetRunUses(size_t stringCount = 0) : FStringCount(stringCount) {}

public:
    void UseXFIndex(int32_t index) override;
    void ReleaseXFIndex(int32_t index) override;
    // Run cells hold no texts of their own: these raise.
    int32_t FindOrAddString(rtl::UnicodeStringView text) override;
    rtl::UnicodeString GetString(int32_t index) const override;
    void CheckString(int32_t index) const override;
    uint8_t* AddRef(int32_t index) override;
    void Release(int32_t index) override;

    // Whether the run has referred to a string yet.
    bool HasStringRefs() const { return !FStringPages.empty(); }
    // Calls visit(index, count) for each string the run refers to, in index order.
    template <typename TVisit>
    void ForEachStringRef(TVisit visit) const {
        for (size_t page = 0; page < FStringPages.size(); ++page) {
            if (const uint8_t* counts = FStringPages[page].get()) {
                for (size_t slot = 0; slot < StringsPerPage; ++slot) {
                    if (counts[slot] > 0) {
                        visit(static_cast<int32_t>(page * StringsPerPage + slot), counts[slot]);
                    }
                }
            }
        }
    }
    // The bytes the string counts take: their pages and the list of them.
    size_t StringRefBytes() const;

    std::vector<int32_t> XFUses;
    // Each entry: RefsPerOverflow more references to the string at that index.
    std::vector<int32_t> StringRefOverflows;

private:
    size_t FStringCount;
    // By index / StringsPerPage; nullptr for a page without a referred string.
    std::vector<std::unique_ptr<uint8_t[]>> FStringPages;
};

// One worksheet's run, read on a worker.
struct TBIFFSheetRun {
    // stringCount: the most strings the table can hold (TBIFFSheetRunContext::StringBound).
    explicit TBIFFSheetRun(size_t stringCount);
    ~TBIFFSheetRun();
    TBIFFSheetRun(const TBIFFSheetRun&) = delete;
    TBIFFSheetRun& operator=(const TBIFFSheetRun&) = delete;

    // Where the sheet's BOF starts, where the run's first record starts and where the record after its last starts.
    int64_t SubstreamStart = 0;
    int64_t Start = -1;
    int64_t End = -1;
    int32_t RecordCount = 0;
    // For the progress: the end of the body of each record of the run after which the percentage changes, with the
    // record's number in the run.
    std::vector<int64_t> ProgressPositions;
    std::vector<int32_t> ProgressRecords;
    // The cells, whose store counts its uses in Uses.
    TBIFFSheetRunUses Uses;
    std::unique_ptr<TXLSCellMMU> Cells;

    bool Empty() const { return RecordCount == 0; }
};

// The workers of one read.
class TBIFFSheetRuns {
public:
    // Opens a reader of the record stream for each worker.
    using TOpenStream = std::function<std::unique_ptr<rtl::TStream>()>;

    TBIFFSheetRuns() = default;
    TBIFFSheetRuns(const TBIFFSheetRuns&) = delete;
    TBIFFSheetRuns& operator=(const TBIFFSheetRuns&) = delete;
    // Stops the workers at their next record and waits for them.
    ~TBIFFSheetRuns();

    // Starts reading the substreams that begin at substreamStarts (distinct, as the sheet list gives them) on at most
    // threads workers, never more than there are substreams. A stream that cannot be opened starts nothing.
    void Start(TBIFFSheetRunContext context, const std::vector<int64_t>& substreamStarts, int32_t threads,
               const TOpenStream& openStream);
    // The run of the substream that begins at substreamStart, once its worker is done with it; nullptr when no worker
    // read that substream. The run is the caller's from then on.
    std::unique_ptr<TBIFFSheetRun> Take(int64_t substreamStart);
    const TBIFFSheetRunContext& Context() const { return FContext; }
    // The workers of a machine: its hardware threads, at least 1.
    static int32_t HardwareThreads();

private:
    void Work(std::unique_ptr<rtl::TStream> stream);
    void Stop();

    TBIFFSheetRunContext FContext;
    std::vector<std::unique_ptr<TBIFFSheetRun>> FRuns;
    std::vector<std::thread> FWorkers;
    std::atomic<size_t> FNext{0};
    std::atomic<bool> FStopping{false};
    // The record bytes the workers may still read into cells, and the bytes of string counts they may still keep.
    std::atomic<int64_t> FRecordAllowance{0};
    std::atomic<int64_t> FCountAllowance{0};
    std::mutex FMutex;
    std::condition_variable FDoneChanged;
    std::vector<bool> FDone;
};

} // namespace xls
