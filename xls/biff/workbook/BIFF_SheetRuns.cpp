#include "xls/biff/workbook/BIFF_SheetRuns.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_CompoundStream.h"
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
// The bytes a worker takes from one of the workers' shared allowances at a time.
constexpr int64_t RunAllowanceChunk = 64 * 1024;
// The bytes of a run's count of one shared string.
constexpr int64_t RunStringCountSize = sizeof(uint8_t);

// A worker's share of an allowance the workers take from together: bytes it took and has not spent yet.
struct TAllowanceShare {
    std::atomic<int64_t>& Shared;
    int64_t Held = 0;

    // Spends size bytes, taking chunks from the shared allowance as needed; false when it is spent.
    bool Spend(int64_t size) {
        int64_t left = Shared.load(std::memory_order_relaxed);
        while (Held < size && left > 0) {
            const int64_t taken = std::min(left, std::max(RunAllowanceChunk, size - Held));
            if (Shared.compare_exchange_weak(left, left - taken, std::memory_order_relaxed)) {
                Held += taken;
                left -= taken;
            }
        }
        if (Held < size) {
            return false;
        }
        Held -= size;
        return true;
    }
};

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

// The highest id of a run record.
constexpr uint16_t LastRunRecordId = BIFFRecordRK3;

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
                    std::atomic<int64_t>& recordAllowance, std::atomic<int64_t>& countAllowance)
        : FContext(context), FStream(stream), FWindowed(dynamic_cast<TCompoundStream*>(&stream)),
          FStopping(stopping), FRecordBytes{recordAllowance}, FCountBytes{countAllowance},
          FRunFields(LastRunRecordId + 1, -1) {
        for (uint16_t id = 0; id <= LastRunRecordId; ++id) {
            if (IsRunRecord(id)) {
                FRunFields[id] = FContext.FixedFields(id);
            }
        }
    }

    void Read(TBIFFSheetRun& run) {
        SeekTo(run.SubstreamStart);
        if (!NextRecord() || !IsBIFFBOF(FId) || FBody.Word(RunBOFTypeOffset) != RunBOFTypeWorksheet ||
            !FindRunStart(run)) {
            return;
        }
        run.Cells = std::make_unique<TXLSCellMMU>(0, run.Uses, run.Uses);
        FLastRow = -1;
        int64_t nextProgress = 0;
        run.End = run.Start;
        while (!FStopping.load(std::memory_order_relaxed) && NextRecord() &&
               FRecordBytes.Spend(RunHeaderSize + static_cast<int64_t>(FBody.Size())) && Take(run)) {
            const int64_t bodyEnd = FPosition;
            if (bodyEnd >= nextProgress) {
                const int32_t percent = BIFFProgressPercent(bodyEnd, FContext.StreamSize);
                nextProgress = BIFFProgressPosition(percent + 1, FContext.StreamSize);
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
        const uint8_t* header = NextBytes(RunHeaderSize);
        if (header == nullptr) {
            return false;
        }
        FId = LoadUInt16LE(header);
        const uint16_t length = LoadUInt16LE(header + 2);
        const uint8_t* body = NextBytes(length);
        FBody = TBIFFBody({body, body != nullptr ? length : size_t{0}});
        return body != nullptr;
    }

    // The next count bytes, where the stream's window holds them without a copy; nullptr when fewer are left. They
    // stay valid until the next call.
    const uint8_t* NextBytes(int32_t count) {
        const uint8_t* bytes = FWindowed != nullptr ? FWindowed->View(count) : nullptr;
        if (bytes == nullptr) {
            FCopy.resize(static_cast<size_t>(count));
            bytes = FStream.Read(FCopy.data(), count) == count ? FCopy.data() : nullptr;
        }
        FPosition += count;
        return bytes;
    }

    void SeekTo(int64_t position) { FPosition = FStream.Seek(position, rtl::soBeginning); }

    // A run's string counts are made at its first LABELSST record, one for each string the table can hold, and spent
    // from their allowance then; false when the allowance is spent.
    bool AffordStringCount(const TBIFFSheetRunUses& uses) {
        return FId != BIFFRecordLabelSST || uses.HasStringRefs() ||
               FCountBytes.Spend(static_cast<int64_t>(FContext.StringBound) * RunStringCountSize);
    }

    // Finds the first run record after the BOF; false when another record writes cells first or the substream ends.
    bool FindRunStart(TBIFFSheetRun& run) {
        for (;;) {
            const int64_t start = FPosition;
            if (!NextRecord() || IsBIFFBOF(FId) || FId == BIFFRecordEOF || WritesOtherCells(FId)) {
                return false;
            }
            if (IsRunRecord(FId)) {
                run.Start = start;
                SeekTo(start);
                return true;
            }
        }
    }

    int32_t ModelXF(int32_t xfNumber) const {
        const int32_t xf = xfNumber + 1;
        return xf < FContext.XFCount ? xf : -1;
    }

    // Stores the record's cells or row as the reader would; false, storing nothing, for a record the reader must read.
    bool Take(TBIFFSheetRun& run) {
        if (FId > LastRunRecordId || FRunFields[FId] < 0 || FBody.Size() < FRunFields[FId]) {
            return false;
        }
        if (FId == BIFFRecordDBCell) {
            return true;
        }
        if (FId == BIFFRecordRow) {
            const int32_t xfNumber = RowXFNumber(FBody);
            const int32_t xf = xfNumber >= 0 ? ModelXF(xfNumber) : 0;
            if (xf < 0) {
                return false;
            }
            StoreRowRecord(*run.Cells, FBody, xf);
            return true;
        }
        // A MULRK or MULBLANK that lost part of itself is reported by the reader.
        const bool damaged = IsMulRecord(FId) && !MulRecordWhole(FBody, MulEntrySize(FId));
        if (damaged || !HoldsOnlyNewCells(*run.Cells) || !AffordStringCount(run.Uses)) {
            return false;
        }
        ForEachRecordCell(FId, FBody, [&](const TBIFFRecordCell& cell) {
            StoreCellValue(*run.Cells, cell.Col, cell.Row, ModelXF(cell.XFNumber), cell.Value);
            FLastRow = cell.Row;
            FLastColumn = cell.Col;
        });
        return true;
    }

    // Whether each cell of the record lies past the cells its row holds, in the sheet, with a cell format and a value
    // the reader takes without a word and that needs no text of the shared strings (an error of no known kind does).
    bool HoldsOnlyNewCells(TXLSCellMMU& cells) {
        bool sound = true;
        ForEachRecordCell(FId, FBody, [&](const TBIFFRecordCell& cell) {
            const TXLSCellValue& value = cell.Value;
            const bool knownString =
                value.Kind != TXLSCellValue::vkSharedString || (value.Index >= 0 && value.Index < FContext.StringBound);
            sound = sound && cell.Col <= BIFFMaxColumn && cell.Col > LastColumn(cells, cell.Row) &&
                    ModelXF(cell.XFNumber) >= 0 && knownString && !IsNonFiniteNumber(value) && !IsUnknownError(value);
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
    // FStream when it is read in windows, whose bytes can be had in place; else nullptr.
    TCompoundStream* FWindowed;
    // FStream's position, kept here rather than asked for at each record; past a record cut short by the end of the
    // stream it runs ahead, and nothing is read after that.
    int64_t FPosition = 0;
    const std::atomic<bool>& FStopping;
    // All workers together read little more than the record stream's bytes into cells, so that sheet list entries
    // pointing into each other's substreams cannot have the same bytes read into cells over and over, and keep string
    // counts of at most twice its bytes, so that many sheets referring to a string far down a large table cannot
    // each keep counts for the whole table.
    TAllowanceShare FRecordBytes;
    TAllowanceShare FCountBytes;
    // The bytes of the fixed fields of each run record, by id; -1 for the ids of other records.
    std::vector<int32_t> FRunFields;
    uint16_t FId = 0;
    TBIFFBody FBody;
    // The bytes of a header or body that the window did not hold whole.
    std::vector<uint8_t> FCopy;
    // The row cells were last written to or looked at, and its last column (-1: none).
    int32_t FLastRow = -1;
    int32_t FLastColumn = -1;
};

} // namespace

int32_t BIFFProgressPercent(int64_t position, int64_t size) {
    return static_cast<int32_t>(std::clamp<int64_t>((position * 200 + size) / (2 * size), 0, RunPercentDone));
}

int64_t BIFFProgressPosition(int32_t percent, int64_t size) {
    if (percent > RunPercentDone) {
        return INT64_MAX;
    }
    // The percentage is rounded: percent is reached at (percent - 0.5) per cent of the size, rounded up.
    return percent <= 0 ? 0 : ((2 * static_cast<int64_t>(percent) - 1) * size + 199) / 200;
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
    if (FStringPages.empty()) {
        FStringPages.resize((std::max(FStringCount, slot + 1) + StringsPerPage - 1) / StringsPerPage);
    } else if (slot / StringsPerPage >= FStringPages.size()) {
        FStringPages.resize(slot / StringsPerPage + 1);
    }
    std::unique_ptr<uint8_t[]>& page = FStringPages[slot / StringsPerPage];
    if (!page) {
        page = std::make_unique<uint8_t[]>(StringsPerPage);
    }
    uint8_t& count = page[slot % StringsPerPage];
    if (count == RefsPerOverflow) {
        StringRefOverflows.push_back(index);
        count = 0;
    }
    ++count;
    return nullptr;
}

size_t TBIFFSheetRunUses::StringRefBytes() const {
    const auto made = std::count_if(FStringPages.begin(), FStringPages.end(), [](const auto& page) { return !!page; });
    return static_cast<size_t>(made) * StringsPerPage + FStringPages.size() * sizeof(FStringPages[0]);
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
        FRuns.push_back(std::make_unique<TBIFFSheetRun>(static_cast<size_t>(FContext.StringBound)));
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
    // What a worker holds of the record allowance and has not used is never more than a chunk: the runs of a sound
    // file, which never share a byte, never run out of it. The table's strings take at least 3 bytes each, so with a
    // byte of count per string the counts run out only when more than six sheets refer to strings.
    const int64_t slack = static_cast<int64_t>(streams.size()) * RunAllowanceChunk;
    FRecordAllowance = FContext.StreamSize + slack;
    FCountAllowance = 2 * FContext.StreamSize + slack;
    for (std::unique_ptr<rtl::TStream>& stream : streams) {
        FWorkers.emplace_back([this, owned = std::move(stream)]() mutable { Work(std::move(owned)); });
    }
}

void TBIFFSheetRuns::Work(std::unique_ptr<rtl::TStream> stream) {
    TSheetRunReader reader(FContext, *stream, FStopping, FRecordAllowance, FCountAllowance);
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
