/*
 * Stores each row of a block as a packed byte vector and edits these vectors in place. A vector is
 * a 16-bit column count (the last used column plus one), then a row record, then items. An item is
 * one of four kinds: a single cell flagged in its first byte, a skip byte covering up to
 * XLSMMUMaxRun empty columns, a run of up to XLSMMUMaxRun fixed-size cells of one type, or one
 * variable-size cell with a 16-bit length. TXLSMMUBlockManager selects a block and a row slot and
 * lays the vectors end to end in the block's memory. TXLSMMUVectorManager reads cells through a
 * forward-moving iterator, and adds a cell by starting a new vector, by appending at the end, or
 * by unpacking the row into TXLSMMURebuildVector and packing it again. Resizing an existing vector
 * can move the vector or the block's memory, so the vector pointer is reset after each resize and
 * the iterator after each add; the space a vector leaves behind becomes a hole that Compact
 * squeezes out.
 */
#include "xls/core/cells/XLSCellMemory.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/core/cells/XLSPackedBytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace xls {

namespace {

// A first byte with this bit set is a single cell, and its remaining bits are the cell's type.
constexpr uint8_t SingleFlag = 0x80;
// With SingleFlag clear, this bit marks a skip byte whose low bits count empty columns; with both
// bits clear, the first byte is a run's cell count.
constexpr uint8_t SkipFlag = 0x40;
// A skip byte for a full XLSMMUMaxRun gap, the most that one byte can hold.
constexpr uint8_t FullSkip = SkipFlag + XLSMMUMaxRun;

[[noreturn]] void RaiseIndexOutOfRange() {
    throw rtl::Exception(MMUMessages::IndexOutOfRange);
}

bool IsSingle(uint8_t first) {
    return (first & SingleFlag) != 0;
}

bool IsSkip(uint8_t first) {
    // Both bits are tested so that a single cell whose type has bit 6 set is not read as a skip.
    return (first & (SingleFlag | SkipFlag)) == SkipFlag;
}

// ceil(gap / 63): one byte per 63 columns and one for the rest.
int32_t SkipBytes(int32_t gap) {
    // Example: a gap of 130 gives (130 + 62) / 63 = 3 bytes, two full skips and one for 4 columns;
    // a gap of 0 gives none.
    return (gap + XLSMMUMaxRun - 1) / XLSMMUMaxRun;
}

// Writes the skip bytes of gap columns; returns the address behind them.
uint8_t* WriteSkips(uint8_t* bytes, int32_t gap) {
    for (; gap >= XLSMMUMaxRun; gap -= XLSMMUMaxRun) {
        *bytes++ = FullSkip;
    }
    // A remainder of zero writes nothing, so a gap of exactly 126 is two full skip bytes.
    if (gap > 0) {
        *bytes++ = static_cast<uint8_t>(SkipFlag + gap);
    }
    return bytes;
}

int32_t ColumnCountOf(const uint8_t* vector) {
    return GetUInt16(vector);
}

// The size of the item at item: a single cell, a skip byte, a variable-size cell or a run.
int32_t PackedItemSize(const uint8_t* item, const TXLSMMULayout& layout) {
    if (IsSingle(item[0])) {
        return 1 + layout.TypeSize(item[0] & ~SingleFlag);
    }
    if (IsSkip(item[0])) {
        return 1;
    }
    const uint8_t type = item[1];
    if ((type & XLSMMUVariableType) != 0) {
        // Count byte, type byte and two length bytes, then the data.
        return GetUInt16(item + 2) + 4;
    }
    // Here item[0] is the run's cell count, and the two header bytes are added.
    return item[0] * layout.TypeSize(type) + 2;
}

// The sum of a non-empty vector's leading skips; a vector never ends with a skip, so a cell follows them.
int32_t FirstColumnOf(const uint8_t* vector, const TXLSMMULayout& layout) {
    const uint8_t* item = vector + layout.ItemsStart();
    int32_t column = 0;
    for (; IsSkip(*item); ++item) {
        column += *item & XLSMMUMaxRun;
    }
    return column;
}

// The columns an item stands for: a gap's, a run's cells, or one variable-size cell.
int32_t ItemColumns(const uint8_t* item) {
    if (IsSingle(item[0])) {
        return 1;
    }
    if (IsSkip(item[0])) {
        return item[0] & XLSMMUMaxRun;
    }
    // A variable item's first byte is also 1, but the type flag decides, so it always covers one
    // column.
    return (item[1] & XLSMMUVariableType) != 0 ? 1 : item[0];
}

// The offset of the last item of a vector holding cells: the one that reaches its column count.
int32_t LastItemOf(const uint8_t* vector, const TXLSMMULayout& layout) {
    const int32_t count = ColumnCountOf(vector);
    int32_t offset = layout.ItemsStart();
    // Sums the columns item by item and stops at the item whose columns reach the count. Example:
    // count 6 with a run of 2, a skip of 3 and one cell stops at the cell, where 2 + 3 + 1 = 6.
    // Because a vector never ends with a skip, the last item found is a cell.
    for (int32_t column = ItemColumns(vector + offset); column < count; column += ItemColumns(vector + offset)) {
        offset += PackedItemSize(vector + offset, layout);
    }
    return offset;
}

// The bytes of a vector: header and row record, then its items up to the end of the last one.
int32_t VectorSizeOf(const uint8_t* vector, const TXLSMMULayout& layout) {
    // A vector with no cells is only its header and row record, as AddEmptyVector writes it.
    if (ColumnCountOf(vector) == 0) {
        return layout.ItemsStart();
    }
    const int32_t lastItem = LastItemOf(vector, layout);
    return lastItem + PackedItemSize(vector + lastItem, layout);
}

} // namespace

// TXLSMMULayout

void TXLSMMULayout::SetTypeSize(int32_t type, int32_t size) {
    if (type < 0 || type >= static_cast<int32_t>(FTypeSizes.size()) || size < 0 || size > XLSMMUMaxVarCellLength) {
        RaiseIndexOutOfRange();
    }
    FTypeSizes[type] = size;
}

void TXLSMMULayout::SetRowRecordDefaults(int32_t size, const uint8_t* bytes) {
    if (size < 0 || size > XLSMMUMaxRowRecordSize) {
        RaiseIndexOutOfRange();
    }
    // Zero-filling first leaves any bytes past size at zero.
    FRowRecord.fill(0);
    std::memcpy(FRowRecord.data(), bytes, size);
    FRowRecordSize = size;
}

// TXLSMMUBlock

TXLSMMUBlock::TXLSMMUBlock() {
    // Every slot starts with no row.
    FNarrowOffsets.fill(NoNarrowOffset);
}

int64_t TXLSMMUBlock::HeldBytes() const {
    // The wide table is counted only once WidenOffsets has made it.
    const int64_t offsets = FWideOffsets ? XLSMMUBlockRows * static_cast<int64_t>(sizeof(int32_t)) : 0;
    return static_cast<int64_t>(sizeof(TXLSMMUBlock)) + FCapacity + offsets;
}

void TXLSMMUBlock::SetRowOffset(int32_t slot, int32_t offset) {
    if (FWideOffsets) {
        FWideOffsets[slot] = offset;
    } else {
        // In the narrow table a negative offset is stored as the NoNarrowOffset sentinel, which
        // marks the slot as having no row.
        FNarrowOffsets[slot] = offset < 0 ? NoNarrowOffset : static_cast<uint16_t>(offset);
    }
}

void TXLSMMUBlock::WidenOffsets() {
    auto wide = std::make_unique<int32_t[]>(XLSMMUBlockRows);
    for (int32_t slot = 0; slot < XLSMMUBlockRows; ++slot) {
        wide[slot] = RowOffset(slot);
    }
    // The wide table takes over only once every slot has been copied into it.
    FWideOffsets = std::move(wide);
}

void TXLSMMUBlock::Resize(int64_t size) {
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    if (size < 0 || size > limit) {
        throw rtl::EOutOfMemory(rtl::Format(MMUMessages::BlockTooLarge, {size}));
    }
    // Every offset lies below the size, so up to NoNarrowOffset bytes the narrow ones hold them all.
    if (size > NoNarrowOffset && !FWideOffsets) {
        WidenOffsets();
    }
    // Example: with capacity 1000, a size of 1100 grows the capacity to max(1237, 2000) = 2000;
    // from capacity 0, a size of 40 grows it to 45.
    if (size > FCapacity) {
        // Doubling keeps a block filled row by row from being copied more than about twice its size; the spare goes
        // back when the writer moves on (ReleaseSpare).
        SetCapacity(std::min(limit, std::max(size + size / 8, int64_t{FCapacity} * 2)));
    }
    // The bytes between the old and the new size are not cleared; callers write them.
    FSize = static_cast<int32_t>(size);
}

void TXLSMMUBlock::Compact(const TXLSMMULayout& layout) {
    if (FHoleSize == 0) {
        return;
    }
    std::array<int32_t, XLSMMUBlockRows> slots{};
    int32_t count = 0;
    // Gathers the slots that hold a vector.
    for (int32_t slot = 0; slot < XLSMMUBlockRows; ++slot) {
        if (RowOffset(slot) >= 0) {
            slots[count++] = slot;
        }
    }
    std::sort(slots.begin(), slots.begin() + count,
              [this](int32_t a, int32_t b) { return RowOffset(a) < RowOffset(b); });
    // In offset order every vector moves down or stays, so no move overwrites a vector still to come.
    int32_t end = 0;
    // Each vector is measured from its own items, so hole bytes that follow a shrunk vector are
    // left behind.
    for (int32_t i = 0; i < count; ++i) {
        uint8_t* vector = FMemory.get() + RowOffset(slots[i]);
        const int32_t size = VectorSizeOf(vector, layout);
        std::memmove(FMemory.get() + end, vector, size);
        SetRowOffset(slots[i], end);
        end += size;
    }
    // The block now ends right after the live vectors.
    FSize = end;
    FHoleSize = 0;
}

void TXLSMMUBlock::ReleaseSpare(const TXLSMMULayout& layout) {
    Compact(layout);
    // A reader rarely comes back to a block it has left: spare kept for that would be a tenth of a large sheet's
    // memory.
    if (FSize > 0 && FCapacity > FSize) {
        // An empty block keeps the memory it has.
        SetCapacity(FSize);
    }
}

void TXLSMMUBlock::SetCapacity(int64_t capacity) {
    // If realloc fails, the old memory stays owned by FMemory when the exception leaves.
    void* memory = std::realloc(FMemory.get(), static_cast<size_t>(capacity));
    if (memory == nullptr) {
        throw rtl::EOutOfMemory(rtl::RtlMessages::OutOfMemory);
    }
    // realloc has freed the old memory or kept it as the new one.
    static_cast<void>(FMemory.release());
    FMemory.reset(static_cast<uint8_t*>(memory));
    // Callers never pass more than the int32_t maximum, so the narrowing is exact.
    FCapacity = static_cast<int32_t>(capacity);
}

// TXLSMMUVectorIterator

void TXLSMMUVectorIterator::Start(uint8_t* vector) {
    FVector = vector;
    // A null item makes the next Seek start again from the first item rather than trust a position
    // in another vector.
    FItem = nullptr;
}

void TXLSMMUVectorIterator::Restart() {
    FItem = FVector + FLayout.ItemsStart();
    // Leading skips are decoded as ordinary items, so the walk starts at column 0.
    FFirstColumn = 0;
    Decode();
}

inline void TXLSMMUVectorIterator::Decode() {
    const uint8_t first = FItem[0];
    // A skip leaves FType and FPayload untouched; Seek checks FIsSkip before it reads them.
    FIsSkip = IsSkip(first);
    if (FIsSkip) {
        FColumnCount = first & XLSMMUMaxRun;
        return;
    }
    if (IsSingle(first)) {
        FType = first & ~SingleFlag;
        FColumnCount = 1;
        FPayload = FItem + 1;
        return;
    }
    FType = FItem[1];
    FColumnCount = (FType & XLSMMUVariableType) != 0 ? 1 : first;
    // For a variable cell the payload starts at its 16-bit length, with the data after it.
    FPayload = FItem + 2;
}

int32_t TXLSMMUVectorIterator::ItemSize() const {
    return PackedItemSize(FItem, FLayout);
}

uint8_t* TXLSMMUVectorIterator::Seek(int32_t& column) {
    // Columns at or past the count have no item.
    if (FVector == nullptr || column < 0 || column >= ColumnCountOf(FVector)) {
        return nullptr;
    }
    // The cursor only moves forward, so reading columns in ascending order walks the items once;
    // going back restarts from the first item.
    if (FItem == nullptr || column < FFirstColumn) {
        Restart();
    }
    // Ends within the vector, because the items cover exactly the columns below the count.
    while (column >= FFirstColumn + FColumnCount) {
        FItem += ItemSize();
        FFirstColumn += FColumnCount;
        Decode();
    }
    if (FIsSkip) {
        // Moves the column to the gap's last column, so SeekNext's increment jumps past the whole
        // skip byte. FindCell passes a copy, so its caller's column is unchanged.
        column = FFirstColumn + FColumnCount - 1;
        return nullptr;
    }
    if ((FType & XLSMMUVariableType) != 0) {
        return FPayload;
    }
    // Example: a run starting at column 10 with 8-byte cells gives column 12 the address FPayload
    // + 16.
    return FPayload + (column - FFirstColumn) * FLayout.TypeSize(FType);
}

uint8_t* TXLSMMUVectorIterator::SeekNext(int32_t& column) {
    if (FVector == nullptr) {
        return nullptr;
    }
    const int32_t count = ColumnCountOf(FVector);
    // A negative start counts as 0. When no cell is found, column ends equal to the count.
    // Example: a cell at 0, a skip over 1..3, then a cell at 4; from column 1, Seek sets column to
    // 3 and returns null, and the increment reaches 4.
    for (column = std::max(column, 0); column < count; ++column) {
        if (uint8_t* payload = Seek(column)) {
            return payload;
        }
    }
    return nullptr;
}

// TXLSMMURebuildVector

TXLSMMURebuildVector::TXLSMMURebuildVector(const TXLSMMULayout& layout) : FLayout(layout) {}

int32_t TXLSMMURebuildVector::Reserve(int32_t count) {
    // The work buffer grows in steps of 65535 bytes; rows rarely need more than the first step.
    constexpr size_t step = 65535;
    const int32_t offset = FWorkUsed;
    const size_t needed = static_cast<size_t>(offset) + static_cast<size_t>(count);
    if (needed > FWork.size()) {
        // Example: with 65530 bytes used and 9 more needed, the buffer grows to 131070 bytes.
        // Resizing can move FWork, so callers take FWork.data() only after Reserve returns.
        FWork.resize((needed + step - 1) / step * step);
    }
    // The reserved bytes are zeroed, so a new cell's payload starts at zero.
    std::memset(FWork.data() + offset, 0, count);
    FWorkUsed = static_cast<int32_t>(needed);
    return offset;
}

void TXLSMMURebuildVector::SetEntry(int32_t column, int32_t offset) {
    if (column < 0 || column >= XLSMMUMaxColumns) {
        RaiseIndexOutOfRange();
    }
    FEntries[column] = offset;
    // FEntryCount is the highest column set plus one; Unpack resets only that many entries.
    FEntryCount = std::max(FEntryCount, column + 1);
}

void TXLSMMURebuildVector::Unpack(const uint8_t* vector) {
    if (FEntries.empty()) {
        // Allocated once with a slot for every column; later unpacks reset only the used prefix.
        FEntries.assign(XLSMMUMaxColumns, NoCell);
    }
    std::fill_n(FEntries.begin(), FEntryCount, NoCell);
    FEntryCount = 0;
    FWorkUsed = 0;
    // The row record is set aside so that Pack can write it back unchanged.
    std::memcpy(FRowRecord.data(), vector + XLSMMUVectorHeaderSize, FLayout.RowRecordSize());
    const int32_t count = ColumnCountOf(vector);
    const uint8_t* item = vector + FLayout.ItemsStart();
    // Each branch advances the column, and the loop steps to the next item.
    for (int32_t column = 0; column < count; item += PackedItemSize(item, FLayout)) {
        if (IsSkip(item[0])) {
            column += item[0] & XLSMMUMaxRun;
            continue;
        }
        if (IsSingle(item[0])) {
            const uint8_t type = item[0] & ~SingleFlag;
            const int32_t size = FLayout.TypeSize(type);
            const int32_t offset = Reserve(size + 1);
            FWork[offset] = type;
            std::memcpy(FWork.data() + offset + 1, item + 1, size);
            SetEntry(column++, offset);
            continue;
        }
        const uint8_t type = item[1];
        if ((type & XLSMMUVariableType) != 0) {
            const int32_t length = GetUInt16(item + 2);
            const int32_t offset = Reserve(length + 3);
            // Copies the type byte, the length and the data, the same layout SetVarCell writes.
            std::memcpy(FWork.data() + offset, item + 1, length + 3);
            SetEntry(column++, offset);
            continue;
        }
        const int32_t size = FLayout.TypeSize(type);
        // A run is split into one entry per column, and Pack may group the cells into runs
        // differently.
        for (int32_t i = 0; i < item[0]; ++i) {
            const int32_t offset = Reserve(size + 1);
            FWork[offset] = type;
            std::memcpy(FWork.data() + offset + 1, item + 2 + i * size, size);
            SetEntry(column++, offset);
        }
    }
}

void TXLSMMURebuildVector::SetCell(int32_t column, uint8_t type) {
    // Replacing a column's entry leaves its old work bytes unused until the next Unpack.
    const int32_t offset = Reserve(FLayout.TypeSize(type) + 1);
    FWork[offset] = type;
    SetEntry(column, offset);
}

void TXLSMMURebuildVector::SetVarCell(int32_t column, uint8_t type, int32_t length) {
    if (length < 0 || length > XLSMMUMaxVarCellLength) {
        RaiseIndexOutOfRange();
    }
    const int32_t offset = Reserve(length + 3);
    // The entry is the flagged type, the length, then data that Reserve has zeroed.
    FWork[offset] = type | XLSMMUVariableType;
    PutPacked<uint16_t>(FWork.data() + offset + 1, static_cast<uint16_t>(length));
    SetEntry(column, offset);
}

int32_t TXLSMMURebuildVector::UsedColumnCount() const {
    int32_t count = FEntryCount;
    // Trailing empty entries are dropped, so a packed vector never ends with a skip.
    while (count > 0 && FEntries[count - 1] == NoCell) {
        --count;
    }
    return count;
}

TXLSMMURebuildVector::TStretch TXLSMMURebuildVector::StretchAt(int32_t column, int32_t columnCount) const {
    const int32_t entry = FEntries[column];
    if (entry == NoCell) {
        int32_t end = column + 1;
        while (end < columnCount && FEntries[end] == NoCell) {
            ++end;
        }
        // A gap is not capped here; SkipBytes and WriteSkips split it into bytes.
        return {TStretch::TKind::Gap, end - column};
    }
    const uint8_t type = FWork[entry];
    if ((type & XLSMMUVariableType) != 0) {
        return {TStretch::TKind::Variable, 1};
    }
    int32_t end = column + 1;
    // A run stops at XLSMMUMaxRun cells, at an empty column, or at another type. A variable cell
    // always stops it, because its type byte carries the flag and so differs from a fixed type.
    while (end < columnCount && end - column < XLSMMUMaxRun && FEntries[end] != NoCell &&
           FWork[FEntries[end]] == type) {
        ++end;
    }
    return {TStretch::TKind::Run, end - column};
}

int32_t TXLSMMURebuildVector::PackedSize() const {
    const int32_t count = UsedColumnCount();
    int64_t size = FLayout.ItemsStart();
    for (int32_t column = 0; column < count;) {
        const TStretch stretch = StretchAt(column, count);
        const uint8_t* cell = FWork.data() + FEntries[column];
        switch (stretch.Kind) {
        case TStretch::TKind::Gap:
            size += SkipBytes(stretch.Columns);
            break;
        case TStretch::TKind::Variable:
            // Count byte plus the work bytes (type, two length bytes, data), which matches Pack.
            size += GetUInt16(cell + 1) + 4;
            break;
        case TStretch::TKind::Run:
            // A run of one is packed as a single with a one-byte header (see PackRun); a longer
            // run has a two-byte header.
            size += int64_t{stretch.Columns} * FLayout.TypeSize(cell[0]) + (stretch.Columns == 1 ? 1 : 2);
            break;
        }
        column += stretch.Columns;
    }
    // The size is summed in 64 bits so that a row too large for an offset fails here rather than
    // wrapping.
    if (size > std::numeric_limits<int32_t>::max()) {
        throw rtl::EOutOfMemory(rtl::Format(MMUMessages::BlockTooLarge, {size}));
    }
    return static_cast<int32_t>(size);
}

int32_t TXLSMMURebuildVector::PackSingle(int32_t column, int32_t wanted) {
    const uint8_t* cell = FWork.data() + FEntries[column];
    FPacked.push_back(static_cast<uint8_t>(SingleFlag | cell[0]));
    const int32_t payload = static_cast<int32_t>(FPacked.size());
    FPacked.insert(FPacked.end(), cell + 1, cell + 1 + FLayout.TypeSize(cell[0]));
    // Returns -1 when the wanted column is elsewhere, so Pack keeps the payload it has found.
    return column == wanted ? payload : -1;
}

int32_t TXLSMMURebuildVector::PackRun(int32_t column, int32_t count, int32_t wanted) {
    if (count == 1) {
        return PackSingle(column, wanted);
    }
    const uint8_t type = FWork[FEntries[column]];
    const int32_t size = FLayout.TypeSize(type);
    int32_t payload = -1;
    // The count is at most XLSMMUMaxRun, so the flag bits stay clear.
    FPacked.push_back(static_cast<uint8_t>(count));
    FPacked.push_back(type);
    for (int32_t i = column; i < column + count; ++i) {
        if (i == wanted) {
            payload = static_cast<int32_t>(FPacked.size());
        }
        const uint8_t* cell = FWork.data() + FEntries[i] + 1;
        FPacked.insert(FPacked.end(), cell, cell + size);
    }
    return payload;
}

int32_t TXLSMMURebuildVector::Pack(int32_t column) {
    const int32_t count = UsedColumnCount();
    const int32_t itemsStart = FLayout.ItemsStart();
    // The header and row record are zero-filled; the column count is written once the items are
    // known.
    FPacked.assign(itemsStart, 0);
    std::memcpy(FPacked.data() + XLSMMUVectorHeaderSize, FRowRecord.data(), FLayout.RowRecordSize());
    int32_t lastItem = itemsStart;
    int32_t payload = -1;
    for (int32_t first = 0; first < count;) {
        const TStretch stretch = StretchAt(first, count);
        const int32_t itemStart = static_cast<int32_t>(FPacked.size());
        if (stretch.Kind == TStretch::TKind::Gap) {
            FPacked.resize(itemStart + SkipBytes(stretch.Columns));
            WriteSkips(FPacked.data() + itemStart, stretch.Columns);
        } else if (stretch.Kind == TStretch::TKind::Variable) {
            const uint8_t* cell = FWork.data() + FEntries[first];
            FPacked.push_back(1);
            FPacked.insert(FPacked.end(), cell, cell + GetUInt16(cell + 1) + 3);
            // Points at the length field, as the iterator's payload for a variable cell does.
            payload = first == column ? itemStart + 2 : payload;
            lastItem = itemStart;
        } else {
            const int32_t found = PackRun(first, stretch.Columns, column);
            payload = found >= 0 ? found : payload;
            // Only cell items update lastItem; trailing gaps were trimmed, so the last item is
            // always a cell.
            lastItem = itemStart;
        }
        first += stretch.Columns;
    }
    PutPacked<uint16_t>(FPacked.data(), static_cast<uint16_t>(count));
    FPackedLastItem = lastItem;
    return payload;
}

// TXLSMMUVectorManager

TXLSMMUVectorManager::TXLSMMUVectorManager(TXLSMMUBlockManager& blockManager, const TXLSMMULayout& layout)
    : FBlockManager(blockManager), FLayout(layout), FIterator(layout) {}

void TXLSMMUVectorManager::SetVector(uint8_t* vector) {
    FVector = vector;
    // -1 means the last item is not yet known; LastItemOffset works it out on demand.
    FLastItem = -1;
    FIterator.Start(vector);
}

void TXLSMMUVectorManager::MoveVector(uint8_t* vector) {
    FVector = vector;
    // Keeps FLastItem, because a moved vector keeps its internal offsets.
    FIterator.Start(vector);
}

int32_t TXLSMMUVectorManager::ColumnCount() const {
    return FVector != nullptr ? ColumnCountOf(FVector) : 0;
}

int32_t TXLSMMUVectorManager::LastItemOffset() {
    if (FLastItem < 0) {
        // Walks the items once and caches the result until the row changes or the header is
        // rewritten.
        FLastItem = LastItemOf(FVector, FLayout);
    }
    return FLastItem;
}

int32_t TXLSMMUVectorManager::ItemSizeAt(int32_t offset) const {
    return PackedItemSize(FVector + offset, FLayout);
}

int32_t TXLSMMUVectorManager::FirstColumn() const {
    // -1 for a vector with no cells.
    return ColumnCount() > 0 ? FirstColumnOf(FVector, FLayout) : -1;
}

int32_t TXLSMMUVectorManager::LastColumn() const {
    // The count is the last column plus one, so an empty row gives -1.
    return ColumnCount() - 1;
}

uint8_t* TXLSMMUVectorManager::FindCell(int32_t column, uint8_t& type) {
    uint8_t* payload = FIterator.Seek(column);
    // The type reads 0 when the column holds no cell.
    type = payload != nullptr ? FIterator.Type() : 0;
    return payload;
}

uint8_t* TXLSMMUVectorManager::NextCell(int32_t& column, uint8_t& type) {
    uint8_t* payload = FIterator.SeekNext(column);
    type = payload != nullptr ? FIterator.Type() : 0;
    return payload;
}

void TXLSMMUVectorManager::WriteHeader(int32_t columnCount, int32_t lastItemOffset) {
    PutPacked<uint16_t>(FVector, static_cast<uint16_t>(columnCount));
    // Records the item just written, so the next append finds the last item without a walk.
    FLastItem = lastItemOffset;
}

uint8_t* TXLSMMUVectorManager::WriteItem(int32_t offset, const TNewCell& cell) {
    uint8_t* item = FVector + offset;
    if (!cell.IsVariable()) {
        item[0] = static_cast<uint8_t>(SingleFlag | cell.Type);
        // A fixed cell is written as a single with a zeroed payload, which the caller fills.
        std::memset(item + 1, 0, cell.PayloadSize);
        return item + 1;
    }
    // A variable cell is a run of one with the flagged type, then its length.
    item[0] = 1;
    item[1] = cell.Type;
    uint8_t* payload = item + 2;
    PutPacked<uint16_t>(payload, static_cast<uint16_t>(cell.PayloadSize));
    std::memset(payload + 2, 0, cell.PayloadSize);
    return payload;
}

void TXLSMMUVectorManager::AddEmptyVector() {
    const int32_t size = FLayout.ItemsStart();
    // AppendVector points FVector at the new vector through RefreshVector, so the copy below
    // writes into it.
    FBlockManager.AppendVector(size);
    std::memcpy(FVector + XLSMMUVectorHeaderSize, FLayout.RowRecordDefaults(), FLayout.RowRecordSize());
    // A count of 0 marks a row with a record and no cells.
    WriteHeader(0, -1);
}

uint8_t* TXLSMMUVectorManager::AddCell(int32_t column, uint8_t type) {
    // The variable flag is cleared, so the cell is fixed-size with the layout's size for its type.
    return AddItem(column, {static_cast<uint8_t>(type & ~XLSMMUVariableType), FLayout.TypeSize(type)});
}

uint8_t* TXLSMMUVectorManager::AddVarCell(int32_t column, int32_t length, uint8_t type) {
    if (length < 0 || length > XLSMMUMaxVarCellLength) {
        RaiseIndexOutOfRange();
    }
    return AddItem(column, {static_cast<uint8_t>(type | XLSMMUVariableType), length});
}

uint8_t* TXLSMMUVectorManager::AddItem(int32_t column, const TNewCell& cell) {
    if (column < 0 || column >= XLSMMUMaxColumns) {
        RaiseIndexOutOfRange();
    }
    const int32_t count = ColumnCount();
    // A count of 0 means there is no vector yet or only a row record, so a new vector is started.
    // A column below the count means an insert or overwrite among existing items, so the row is
    // rebuilt. A later column is appended.
    uint8_t* payload = count == 0       ? NewVector(column, cell)
                       : column < count ? RebuildWith(column, cell)
                                        : AppendItem(column, cell);
    // The items changed under the iterator, even where the vector kept its place and size.
    FIterator.Start(FVector);
    return payload;
}

uint8_t* TXLSMMUVectorManager::NewVector(int32_t column, const TNewCell& cell) {
    const int32_t itemsStart = FLayout.ItemsStart();
    // Example: column 130 puts the item after 3 skip bytes.
    const int32_t item = itemsStart + SkipBytes(column);
    const int32_t size = item + cell.ItemSize();
    if (FVector == nullptr) {
        FBlockManager.AppendVector(size);
        std::memcpy(FVector + XLSMMUVectorHeaderSize, FLayout.RowRecordDefaults(), FLayout.RowRecordSize());
    } else {
        // An existing empty vector is ItemsStart bytes long.
        FBlockManager.ResizeVector(itemsStart, size);
    }
    WriteHeader(column + 1, item);
    WriteSkips(FVector + itemsStart, column);
    return WriteItem(item, cell);
}

uint8_t* TXLSMMUVectorManager::AppendItem(int32_t column, const TNewCell& cell) {
    // The gap is the number of empty columns between the last used column and the new one.
    const int32_t gap = column - ColumnCount();
    const int32_t lastItem = LastItemOffset();
    const int32_t end = lastItem + ItemSizeAt(lastItem);
    const uint8_t first = FVector[lastItem];
    if (gap == 0 && !cell.IsVariable() && first == (SingleFlag | cell.Type)) {
        // The single cell and the new one become a run of two: its header takes one byte more.
        FBlockManager.ResizeVector(end, end + 1 + cell.PayloadSize);
        // The item address is taken after the resize, because the resize may have moved the
        // vector.
        uint8_t* item = FVector + lastItem;
        // Shifts the old payload up one byte to make room for the type. Example: an 8-byte single
        // at L occupies L..L+8; afterwards the header is at L and L+1, the old payload at
        // L+2..L+9, and the new payload at end + 1 = L+10.
        std::memmove(item + 2, item + 1, cell.PayloadSize);
        item[0] = 2;
        item[1] = cell.Type;
        WriteHeader(column + 1, lastItem);
        std::memset(FVector + end + 1, 0, cell.PayloadSize);
        return FVector + end + 1;
    }
    if (gap == 0 && !cell.IsVariable() && !IsSingle(first) && FVector[lastItem + 1] == cell.Type &&
        first < XLSMMUMaxRun) {
        // Only a run of the same fixed type with room below XLSMMUMaxRun grows by one cell; a full
        // run falls through to a new item.
        FBlockManager.ResizeVector(end, end + cell.PayloadSize);
        ++FVector[lastItem];
        WriteHeader(column + 1, lastItem);
        std::memset(FVector + end, 0, cell.PayloadSize);
        return FVector + end;
    }
    // Otherwise skip bytes for the gap are written, then a new single or variable item.
    const int32_t item = end + SkipBytes(gap);
    FBlockManager.ResizeVector(end, item + cell.ItemSize());
    WriteSkips(FVector + end, gap);
    WriteHeader(column + 1, item);
    return WriteItem(item, cell);
}

uint8_t* TXLSMMUVectorManager::RebuildWith(int32_t column, const TNewCell& cell) {
    if (FRebuild == nullptr) {
        // Created on first use and reused for later rebuilds.
        FRebuild = std::make_unique<TXLSMMURebuildVector>(FLayout);
    }
    TXLSMMURebuildVector& rebuild = *FRebuild;
    rebuild.Unpack(FVector);
    if (cell.IsVariable()) {
        rebuild.SetVarCell(column, cell.Type, cell.PayloadSize);
    } else {
        rebuild.SetCell(column, cell.Type);
    }
    const int32_t size = rebuild.PackedSize();
    const int32_t payload = rebuild.Pack(column);
    // Checked before the block changes, so that a fault here leaves the row as it was.
    if (static_cast<int64_t>(rebuild.Packed().size()) != size || payload < 0) {
        throw rtl::Exception(MMUMessages::RebuildMemError);
    }
    const int32_t lastItem = LastItemOffset();
    // The vector's current size ends at its last item.
    FBlockManager.ResizeVector(lastItem + ItemSizeAt(lastItem), size);
    std::memcpy(FVector, rebuild.Packed().data(), size);
    // Offsets in the packed copy are vector offsets, so the cached last item carries over.
    FLastItem = rebuild.PackedLastItem();
    return FVector + payload;
}

// TXLSMMUBlockManager

TXLSMMUBlockManager::TXLSMMUBlockManager(const TXLSMMULayout& layout)
    : FLayout(layout), FVectorManager(*this, layout) {}

void TXLSMMUBlockManager::SetBlock(TXLSMMUBlock* block) {
    if (block == FBlock) {
        // Keeping the same block keeps the selected row and the iterator's position.
        return;
    }
    FBlock = block;
    FRow = -1;
    FVectorManager.SetVector(nullptr);
}

void TXLSMMUBlockManager::RefreshVector() {
    // A slot with no row gives a null vector.
    const int32_t offset = FRow >= 0 ? FBlock->RowOffset(FRow) : -1;
    FVectorManager.SetVector(offset >= 0 ? FBlock->Memory() + offset : nullptr);
}

void TXLSMMUBlockManager::FollowVector() {
    // Unlike RefreshVector, this keeps the cached last item, since only the vector's address
    // changed.
    FVectorManager.MoveVector(FBlock->Memory() + FBlock->RowOffset(FRow));
}

void TXLSMMUBlockManager::SwitchRow(int32_t slot) {
    if (slot < 0 || slot >= XLSMMUBlockRows) {
        RaiseIndexOutOfRange();
    }
    FRow = slot;
    RefreshVector();
}

uint8_t* TXLSMMUBlockManager::RowVector(int32_t slot) {
    SelectRow(slot);
    return FVectorManager.Vector();
}

uint8_t* TXLSMMUBlockManager::GetRowRecord(int32_t slot) {
    uint8_t* vector = RowVector(slot);
    // The row record follows the header.
    return vector != nullptr ? vector + XLSMMUVectorHeaderSize : nullptr;
}

uint8_t* TXLSMMUBlockManager::GetOrAddRowRecord(int32_t slot) {
    if (RowVector(slot) == nullptr) {
        // Adds an empty vector for the slot just selected, at the end of the block.
        FVectorManager.AddEmptyVector();
    }
    return FVectorManager.Vector() + XLSMMUVectorHeaderSize;
}

uint8_t* TXLSMMUBlockManager::FindCell(int32_t slot, int32_t column, uint8_t& type) {
    SelectRow(slot);
    return FVectorManager.FindCell(column, type);
}

uint8_t* TXLSMMUBlockManager::NextRow(int32_t& slot) {
    // Searches from slot onward and selects the row it finds.
    for (int32_t s = std::max(slot, 0); s < XLSMMUBlockRows; ++s) {
        if (FBlock->RowOffset(s) >= 0) {
            slot = s;
            return RowVector(s);
        }
    }
    // -1 when no later slot holds a row.
    slot = -1;
    return nullptr;
}

uint8_t* TXLSMMUBlockManager::NextCell(int32_t& column, uint8_t& type) {
    return FVectorManager.NextCell(column, type);
}

uint8_t* TXLSMMUBlockManager::AddCell(int32_t slot, int32_t column, uint8_t type) {
    SelectRow(slot);
    return FVectorManager.AddCell(column, type);
}

uint8_t* TXLSMMUBlockManager::AddVarCell(int32_t slot, int32_t column, int32_t length, uint8_t type) {
    SelectRow(slot);
    return FVectorManager.AddVarCell(column, length, type);
}

TXLSCellAreaRec TXLSMMUBlockManager::GetBlockArea() {
    TXLSCellAreaRec area{2147483647, -2147483646, 2147483647, -2147483646};
    for (int32_t slot = 0; slot < XLSMMUBlockRows; ++slot) {
        // Selects each slot in turn, so the manager is left on the last slot. A block with no rows
        // returns the starting bounds.
        uint8_t* vector = RowVector(slot);
        if (vector == nullptr) {
            continue;
        }
        area.Row1 = std::min(area.Row1, slot);
        area.Row2 = std::max(area.Row2, slot);
        // Columns come only from rows that hold cells.
        if (FVectorManager.LastColumn() >= 0) {
            area.Col1 = std::min(area.Col1, FVectorManager.FirstColumn());
            area.Col2 = std::max(area.Col2, FVectorManager.LastColumn());
        }
    }
    return area;
}

uint8_t* TXLSMMUBlockManager::AppendVector(int32_t size) {
    // New vectors always go at the block's end; holes are not reused.
    const int32_t offset = FBlock->Size();
    FBlock->Resize(int64_t{offset} + size);
    // FRow must already be selected.
    FBlock->SetRowOffset(FRow, offset);
    RefreshVector();
    return FVectorManager.Vector();
}

void TXLSMMUBlockManager::ResizeVector(int32_t oldSize, int32_t newSize) {
    const int32_t delta = newSize - oldSize;
    if (delta == 0) {
        return;
    }
    // Squeezing once the holes make up half the block keeps the memory within about twice the cells' and the copying
    // amortised: each squeeze moves no more bytes than the moves that made its holes.
    if (FBlock->HoleSize() > FBlock->Size() / 2) {
        // Compacting moves vectors, so the offset is read after it.
        FBlock->Compact(FLayout);
    }
    const int32_t offset = FBlock->RowOffset(FRow);
    // A vector at the block's end grows or shrinks in place.
    if (offset + oldSize == FBlock->Size()) {
        FBlock->Resize(int64_t{FBlock->Size()} + delta);
    } else if (delta < 0) {
        // A vector that shrinks in the middle leaves its freed tail as a hole.
        FBlock->AddHole(-delta);
    } else {
        // A vector that grows in the middle is copied to the end.
        MoveVectorToEnd(oldSize, newSize);
        FollowVector();
        return;
    }
    // The vector kept its offset; only the block's memory may have moved.
    FVectorManager.MoveVector(FBlock->Memory() + offset);
}

void TXLSMMUBlockManager::MoveVectorToEnd(int32_t oldSize, int32_t newSize) {
    const int32_t end = FBlock->Size();
    FBlock->Resize(int64_t{end} + newSize);
    // The memory is fetched after Resize, because realloc may have moved it.
    uint8_t* memory = FBlock->Memory();
    // Copies only the old bytes; the caller writes the new ones.
    std::memcpy(memory + end, memory + FBlock->RowOffset(FRow), oldSize);
    FBlock->SetRowOffset(FRow, end);
    // The old copy becomes a hole for Compact.
    FBlock->AddHole(oldSize);
}

} // namespace xls
