#include "xls/core/model/styles/Xc12SSTItemArena.h"

#include "rtl/core/Exceptions.h"

#include <cstring>

namespace xls {

TXc12SSTItemArena::TRef TXc12SSTItemArena::Allocate(size_t size) {
    TRef ref = 0;
    if (size > LargestSharedItem) {
        ref = AddChunk(size);
    } else {
        if (FSharedChunk < 0 || FSharedUsed + size > ChunkSize) {
            FSharedChunk = ChunkCount();
            AddChunk(ChunkSize);
            FSharedUsed = 0;
        }
        ref = (static_cast<TRef>(FSharedChunk) << OffsetBits) | static_cast<TRef>(FSharedUsed);
        FSharedUsed += size;
    }
    // Zeroed item by item: the pages of a chunk's unused tail are never touched.
    std::memset(Address(ref), 0, size);
    FAllocatedBytes += size;
    return ref;
}

TXc12SSTItemArena::TRef TXc12SSTItemArena::AddChunk(size_t size) {
    if (FChunks.size() >= FMaxChunks) {
        throw rtl::EOutOfMemory(SSTArenaMessages::TooLarge);
    }
    FChunks.emplace_back(new uint8_t[size]);
    return static_cast<TRef>(FChunks.size() - 1) << OffsetBits;
}

void TXc12SSTItemArena::Clear() {
    FChunks.clear();
    FSharedChunk = -1;
    FSharedUsed = 0;
    FAllocatedBytes = 0;
    FFreedBytes = 0;
}

} // namespace xls
