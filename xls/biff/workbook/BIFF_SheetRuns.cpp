#include "xls/biff/workbook/BIFF_SheetRuns.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/workbook/BIFF_CellRecords.h"
#include "xls/core/cells/XLSCellMMU.h"

#include <algorithm>
#include <cstdint>

namespace xls {

namespace {

constexpr int32_t RunHeaderSize = 4;
constexpr int32_t RunBOFTypeOffset = 2;
constexpr uint16_t RunBOFTypeWorksheet = 0x0010;
constexpr int32_t RunPercentDone = 100;
// The record bytes a worker takes from the workers' shared allowance at a time.
constexpr int64_t RunAllowanceChunk = 64 * 1024;

// The records that write cells other than the run's: one of them before the run would write before the run's cells.
bool WritesOtherCells(uint16_t id) {
    switch (id) {
    case BIFFRecordFormula:
    case BIFFRecordFormula3:
    case BIFFRecordFormula4:
    case BIFFRecordLabel:
    case BIFFRecordRString:
    case BIFFRecordArray:
    case BIFFRecordShrFmla:
    case BIFFRecordTable:
    case BIFFRecordString:
    case BIFFRecordBlank2:
    case BIFFRecordInteger2:
    case BIFFRecordNumber2:
    case BIFFRecordLabel2:
    case BIFFRecordBoolErr2:
        return true;
    default:
        return false;
    }
}

bool IsRunRecord(uint16_t id) {
    return IsValueCellRecord(id) || id == BIFFRecordRow || id == BIFFRecordDBCell;
}

template <typename TCount>
void CountUp(std::vector<TCount>& counts, int32_t index, int32_t change) {
    if (static_cast<size_t>(index) >= counts.size()) {
        counts.resize(static_cast<size_t>(index) + 1);
    }
    counts[static_cast<size_t>(index)] = static_cast<TCount>(counts[static_cast<size_t>(index)] + change);
}

// Reads one substream's run on a worker.
class TSheetRunReader {
public:
    TSheetRunReader(const TBIFFSheetRunContext& context, rtl::TStream& stream, const std::atomic<bool>& stopping,
                    std::atomic<int64_t>& allowance)
        : FContext(context), FStream(stream), FStopping(stopping), FAllowance(allowance) {}

    void Read(TBIFFSheetRun& run) {
        FStream.Seek(run.SubstreamStart, rtl::soBeginning);
        if (!NextRecord() || !IsBIFFBOF(FId) || TBIFFBody(FBody).Word(RunBOFTypeOffset) != RunBOFTypeWorksheet ||
            !FindRunStart(run)) {
            return;
        }
        run.Cells = std::make_unique<TXLSCellMMU>(0, run.Uses, run.Uses);
        FLastRow = -1;
        int32_t lastPercent = -1;
        run.End = run.Start;
        while (!FStopping.load(std::memory_order_relaxed) && NextRecord() && Allowed() && Take(run, TBIFFBody(FBody))) {
            const int64_t bodyEnd = FStream.Position();
            const int32_t percent = BIFFProgressPercent(bodyEnd, FContext.StreamSize);
            if (percent != lastPercent) {
                lastPercent = percent;
                run.ProgressPositions.push_back(bodyEnd);
                run.ProgressRecords.push_back(run.RecordCount);
            }
            ++run.RecordCount;
            run.End = bodyEnd;
        }
    }

private:
    // Reads the next record whole; false at the end of the stream or when its body is cut short.
    bool NextRecord() {
        uint8_t header[RunHeaderSize];
        if (FStream.Read(header, RunHeaderSize) != RunHeaderSize) {
            return false;
        }
        FId = LoadUInt16LE(header);
        const uint16_t length = LoadUInt16LE(header + 2);
        FBody.resize(length);
        return FStream.Read(FBody.data(), length) == length;
    }

    // Takes the bytes of the record read from the allowance: all workers together take little more than the record
    // stream's bytes, so that sheet list entries pointing into each other's substreams cannot have the same bytes read
    // into cells over and over; false when the allowance is spent.
    bool Allowed() {
        const int64_t size = RunHeaderSize + static_cast<int64_t>(FBody.size());
        int64_t left = FAllowance.load(std::memory_order_relaxed);
        while (FLocalAllowance < size && left > 0) {
            const int64_t taken = std::min(left, RunAllowanceChunk);
            if (FAllowance.compare_exchange_weak(left, left - taken, std::memory_order_relaxed)) {
                FLocalAllowance += taken;
                left -= taken;
            }
        }
        if (FLocalAllowance < size) {
            return false;
        }
        FLocalAllowance -= size;
        return true;
    }

    // Finds the first run record after the BOF; false when another record writes cells first or the substream ends.
    bool FindRunStart(TBIFFSheetRun& run) {
        for (;;) {
            const int64_t start = FStream.Position();
            if (!NextRecord() || IsBIFFBOF(FId) || FId == BIFFRecordEOF || WritesOtherCells(FId)) {
                return false;
            }
            if (IsRunRecord(FId)) {
                run.Start = start;
                FStream.Seek(start, rtl::soBeginning);
                return true;
            }
        }
    }

    int32_t ModelXF(int32_t xfNumber) const {
        const int32_t xf = xfNumber + 1;
        return xf < FContext.XFCount ? xf : -1;
    }

    // Stores the record's cells or row as the reader would; false, storing nothing, for a record the reader must read.
    bool Take(TBIFFSheetRun& run, const TBIFFBody& body) {
        if (!IsRunRecord(FId) || body.Size() < FContext.FixedFields(FId)) {
            return false;
        }
        if (FId == BIFFRecordDBCell) {
            return true;
        }
        if (FId == BIFFRecordRow) {
            const int32_t xfNumber = RowXFNumber(body);
            const int32_t xf = xfNumber >= 0 ? ModelXF(xfNumber) : 0;
            if (xf < 0) {
                return false;
            }
            StoreRowRecord(*run.Cells, body, xf);
            return true;
        }
        if (!HoldsOnlyNewCells(body, *run.Cells)) {
            return false;
        }
        ForEachRecordCell(FId, body, [&](const TBIFFRecordCell& cell) {
            StoreCellValue(*run.Cells, cell.Col, cell.Row, ModelXF(cell.XFNumber), cell.Value);
            FLastRow = cell.Row;
            FLastColumn = cell.Col;
        });
        return true;
    }

    // Whether each cell of the record lies past the cells its row holds, in the sheet, with a cell format and a value
    // the reader takes without a word.
    bool HoldsOnlyNewCells(const TBIFFBody& body, TXLSCellMMU& cells) {
        bool sound = true;
        ForEachRecordCell(FId, body, [&](const TBIFFRecordCell& cell) {
            const TXLSCellValue& value = cell.Value;
            const bool knownString = value.Kind != TXLSCellValue::vkSharedString ||
                                     (value.Index >= 0 && static_cast<size_t>(value.Index) < FContext.Strings.size() &&
                                      FContext.Strings[static_cast<size_t>(value.Index)]);
            sound = sound && cell.Col <= BIFFMaxColumn && cell.Col > LastColumn(cells, cell.Row) &&
                    ModelXF(cell.XFNumber) >= 0 && knownString && !IsNonFiniteNumber(value);
        });
        return sound;
    }

    // The last column holding a cell in row: the store's answer, kept for the row written last.
    int32_t LastColumn(TXLSCellMMU& cells, int32_t row) {
        if (row != FLastRow) {
            FLastRow = row;
            FLastColumn = cells.LastColumn(row);
        }
        return FLastColumn;
    }

    const TBIFFSheetRunContext& FContext;
    rtl::TStream& FStream;
    const std::atomic<bool>& FStopping;
    std::atomic<int64_t>& FAllowance;
    int64_t FLocalAllowance = 0;
    uint16_t FId = 0;
    std::vector<uint8_t> FBody;
    // The row cells were last written to or looked at, and its last column (-1: none).
    int32_t FLastRow = -1;
    int32_t FLastColumn = -1;
};

} // namespace

int32_t BIFFProgressPercent(int64_t position, int64_t size) {
    return static_cast<int32_t>(std::clamp<int64_t>((position * 200 + size) / (2 * size), 0, RunPercentDone));
}

void TBIFFSheetRunUses::UseXFIndex(int32_t index) {
    CountUp(XFUses, index, 1);
}

void TBIFFSheetRunUses::ReleaseXFIndex(int32_t index) {
    CountUp(XFUses, index, -1);
}

int32_t TBIFFSheetRunUses::FindOrAddString(rtl::UnicodeStringView /*text*/) {
    throw rtl::Exception(u"A sheet run holds no texts");
}

rtl::UnicodeString TBIFFSheetRunUses::GetString(int32_t /*index*/) const {
    throw rtl::Exception(u"A sheet run holds no texts");
}

void TBIFFSheetRunUses::CheckString(int32_t /*index*/) const {}

uint8_t* TBIFFSheetRunUses::AddRef(int32_t index) {
    const auto slot = static_cast<size_t>(index);
    if (slot >= StringRefs.size()) {
        StringRefs.resize(std::max(FStringCount, slot + 1));
    }
    uint8_t& count = StringRefs[slot];
    if (count == RefsPerOverflow) {
        StringRefOverflows.push_back(index);
        count = 0;
    }
    ++count;
    return nullptr;
}

void TBIFFSheetRunUses::Release(int32_t /*index*/) {
    throw rtl::Exception(u"A sheet run releases no string");
}

TBIFFSheetRun::TBIFFSheetRun(size_t stringCount) : Uses(stringCount) {}
TBIFFSheetRun::~TBIFFSheetRun() = default;

TBIFFSheetRuns::~TBIFFSheetRuns() {
    Stop();
}

void TBIFFSheetRuns::Start(TBIFFSheetRunContext context, const std::vector<int64_t>& substreamStarts, int32_t threads,
                           const TOpenStream& openStream) {
    FContext = std::move(context);
    for (const int64_t start : substreamStarts) {
        FRuns.push_back(std::make_unique<TBIFFSheetRun>(FContext.Strings.size()));
        FRuns.back()->SubstreamStart = start;
    }
    FDone.assign(FRuns.size(), false);
    const auto workers = std::min<size_t>(static_cast<size_t>(std::max(threads, 1)), FRuns.size());
    std::vector<std::unique_ptr<rtl::TStream>> streams;
    try {
        while (streams.size() < workers) {
            std::unique_ptr<rtl::TStream> stream = openStream();
            if (!stream) {
                break;
            }
            streams.push_back(std::move(stream));
        }
    } catch (const std::exception&) {
        // The workers that have a stream read all the substreams; without one the reader reads them itself.
    }
    if (streams.empty()) {
        FDone.assign(FRuns.size(), true);
        return;
    }
    // What a worker holds of the allowance and has not used is never more than a chunk: the runs of a sound file,
    // which never share a byte, never run out.
    FAllowance = FContext.StreamSize + static_cast<int64_t>(streams.size()) * RunAllowanceChunk;
    for (std::unique_ptr<rtl::TStream>& stream : streams) {
        FWorkers.emplace_back([this, owned = std::move(stream)]() mutable { Work(std::move(owned)); });
    }
}

void TBIFFSheetRuns::Work(std::unique_ptr<rtl::TStream> stream) {
    TSheetRunReader reader(FContext, *stream, FStopping, FAllowance);
    for (size_t index = FNext++; index < FRuns.size(); index = FNext++) {
        TBIFFSheetRun& run = *FRuns[index];
        try {
            reader.Read(run);
        } catch (...) {
            // The reader reads what the worker could not.
            run.RecordCount = 0;
            run.Cells.reset();
        }
        const std::lock_guard lock(FMutex);
        FDone[index] = true;
        FDoneChanged.notify_all();
    }
}

std::unique_ptr<TBIFFSheetRun> TBIFFSheetRuns::Take(int64_t substreamStart) {
    for (size_t index = 0; index < FRuns.size(); ++index) {
        if (FRuns[index] == nullptr || FRuns[index]->SubstreamStart != substreamStart) {
            continue;
        }
        std::unique_lock lock(FMutex);
        FDoneChanged.wait(lock, [&] { return static_cast<bool>(FDone[index]); });
        std::unique_ptr<TBIFFSheetRun> run = std::move(FRuns[index]);
        return run->Empty() ? nullptr : std::move(run);
    }
    return nullptr;
}

int32_t TBIFFSheetRuns::HardwareThreads() {
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

void TBIFFSheetRuns::Stop() {
    FStopping = true;
    for (std::thread& worker : FWorkers) {
        worker.join();
    }
    FWorkers.clear();
}

} // namespace xls
