#include "ui/data/storage/uiRecordBufferPool.h"

#include <algorithm>
#include <cstring>

// Under AddressSanitizer the bytes of a block outside the buffers in use are poisoned: an access past a record's end or
// to a record given back is still reported, as it was with a heap block per record. Elsewhere the marks do nothing.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace ui {

namespace {

// Buffers are whole multiples of a pointer's size, at least one: a free buffer holds the next free one's address.
constexpr size_t PooledBufferAlignment = sizeof(uint8_t*);
constexpr size_t FirstBlockBuffers = 8;
constexpr size_t LargestBlockBuffers = 1024;

size_t PooledBufferSize(size_t size) {
    const size_t rounded = (size + PooledBufferAlignment - 1) / PooledBufferAlignment * PooledBufferAlignment;
    return std::max(rounded, PooledBufferAlignment);
}

uint8_t* NextFreeBuffer(const uint8_t* buffer) {
    uint8_t* next;
    std::memcpy(&next, buffer, sizeof(next));
    return next;
}

void LinkFreeBuffer(uint8_t* buffer, uint8_t* next) {
    std::memcpy(buffer, &next, sizeof(next));
}

} // namespace

struct TuiRecordBufferPool::TSizeClass {
    explicit TSizeClass(size_t size) : Size(size), Stride(PooledBufferSize(size)) {}
    TSizeClass(const TSizeClass&) = delete;
    TSizeClass& operator=(const TSizeClass&) = delete;
    ~TSizeClass() {
        for (size_t block = 0; block < Blocks.size(); ++block) {
            ASAN_UNPOISON_MEMORY_REGION(Blocks[block].get(), Stride * BlockBuffers(block));
        }
    }

    // A buffer of Size bytes, not zeroed.
    uint8_t* Take() {
        if (FreeList != nullptr) {
            uint8_t* buffer = FreeList;
            ASAN_UNPOISON_MEMORY_REGION(buffer, sizeof(uint8_t*));
            FreeList = NextFreeBuffer(buffer);
            ASAN_POISON_MEMORY_REGION(buffer, Stride);
            ASAN_UNPOISON_MEMORY_REGION(buffer, Size);
            return buffer;
        }
        if (Blocks.empty() || UsedInLastBlock == BlockBuffers(Blocks.size() - 1)) {
            AddBlock();
        }
        uint8_t* buffer = Blocks.back().get() + Stride * UsedInLastBlock++;
        ASAN_UNPOISON_MEMORY_REGION(buffer, Size);
        return buffer;
    }

    void Give(uint8_t* buffer) {
        ASAN_UNPOISON_MEMORY_REGION(buffer, sizeof(uint8_t*));
        LinkFreeBuffer(buffer, FreeList);
        ASAN_POISON_MEMORY_REGION(buffer, Stride);
        FreeList = buffer;
    }

    // The buffers of a block: the first few, then twice as many as the block before, up to the largest block.
    static size_t BlockBuffers(size_t block) {
        return std::min(FirstBlockBuffers << std::min<size_t>(block, 8), LargestBlockBuffers);
    }

    void AddBlock() {
        const size_t bytes = Stride * BlockBuffers(Blocks.size());
        // Raw bytes: each buffer is zeroed when it is given out.
        Blocks.push_back(std::unique_ptr<uint8_t[]>(new uint8_t[bytes]));
        ASAN_POISON_MEMORY_REGION(Blocks.back().get(), bytes);
        HeldBytes += bytes;
        UsedInLastBlock = 0;
    }

    const size_t Size;
    const size_t Stride;
    std::vector<std::unique_ptr<uint8_t[]>> Blocks;
    size_t UsedInLastBlock = 0;
    size_t HeldBytes = 0;
    uint8_t* FreeList = nullptr;
    size_t Live = 0;
};

TuiRecordBufferPool::TuiRecordBufferPool() = default;

TuiRecordBufferPool::~TuiRecordBufferPool() = default;

uint8_t* TuiRecordBufferPool::Allocate(size_t size) {
    TSizeClass* sizeClass = FindClass(size);
    if (sizeClass == nullptr) {
        sizeClass = FClasses.emplace_back(std::make_unique<TSizeClass>(size)).get();
    }
    uint8_t* buffer = sizeClass->Take();
    ++sizeClass->Live;
    std::memset(buffer, 0, size);
    return buffer;
}

void TuiRecordBufferPool::Release(uint8_t* buffer, size_t size) noexcept {
    if (buffer == nullptr) {
        return;
    }
    TSizeClass* sizeClass = FindClass(size);
    sizeClass->Give(buffer);
    if (--sizeClass->Live == 0) {
        std::erase_if(FClasses, [sizeClass](const auto& held) { return held.get() == sizeClass; });
    }
}

size_t TuiRecordBufferPool::HeldBytes() const {
    size_t bytes = 0;
    for (const auto& sizeClass : FClasses) {
        bytes += sizeClass->HeldBytes;
    }
    return bytes;
}

TuiRecordBufferPool::TSizeClass* TuiRecordBufferPool::FindClass(size_t size) const {
    for (const auto& sizeClass : FClasses) {
        if (sizeClass->Size == size) {
            return sizeClass.get();
        }
    }
    return nullptr;
}

} // namespace ui
