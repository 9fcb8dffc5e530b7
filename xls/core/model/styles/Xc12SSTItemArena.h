#pragma once
// The memory of the shared-string table's items. They lie side by side in chunks of 64 KB instead of in one heap block
// each: a workbook's 200,000 short strings cost the heap about as much in per-block bookkeeping as in their own
// bytes. An item is named by a 32-bit reference, its chunk number and its offset in the chunk, half the size of a
// pointer. An item larger than a quarter chunk gets a chunk of its own, so that a chunk's unused tail stays small. A
// freed item's bytes stay unused until the owner moves the live items into a new arena (the owner knows their sizes).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

// The fixed text of the arena's failure.
namespace SSTArenaMessages {
inline constexpr char16_t TooLarge[] = u"Shared strings too large";
} // namespace SSTArenaMessages

class TXc12SSTItemArena {
public:
    using TRef = uint32_t;
    // No item: a freed slot's reference.
    static constexpr TRef NoItem = 0xFFFFFFFF;
    static constexpr int32_t OffsetBits = 16;
    static constexpr size_t ChunkSize = size_t{1} << OffsetBits;
    // The largest item that shares a chunk with others.
    static constexpr size_t LargestSharedItem = ChunkSize / 4;
    // One reference is NoItem, so the last chunk number goes unused.
    static constexpr size_t MaxChunks = (size_t{1} << (32 - OffsetBits)) - 1;

    // maxChunks below MaxChunks lets a test reach the limit without a gigabyte of items.
    explicit TXc12SSTItemArena(size_t maxChunks = MaxChunks) : FMaxChunks(maxChunks) {}

    // size zeroed bytes, which stay where they are while the arena lives. More chunks than a reference can name
    // raise "Shared strings too large".
    TRef Allocate(size_t size);
    uint8_t* Address(TRef ref) const { return FChunks[ref >> OffsetBits].get() + (ref & OffsetMask); }
    // Counts size bytes of an item as no longer used.
    void Free(size_t size) { FFreedBytes += size; }
    // Bytes handed out and not freed.
    size_t LiveBytes() const { return FAllocatedBytes - FFreedBytes; }
    size_t FreedBytes() const { return FFreedBytes; }
    int32_t ChunkCount() const { return static_cast<int32_t>(FChunks.size()); }
    void Clear();

private:
    static constexpr TRef OffsetMask = ChunkSize - 1;

    TRef AddChunk(size_t size);

    size_t FMaxChunks;
    std::vector<std::unique_ptr<uint8_t[]>> FChunks;
    // The chunk that small items go to, and the bytes of it in use.
    int32_t FSharedChunk = -1;
    size_t FSharedUsed = 0;
    size_t FAllocatedBytes = 0;
    size_t FFreedBytes = 0;
};

} // namespace xls
