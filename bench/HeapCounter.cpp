#include "bench/HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#ifndef _WIN32
#include <malloc.h>
#endif

namespace {

std::atomic<int64_t> LiveBytes{0};
std::atomic<int64_t> PeakBytes{0};

void CountBytes(int64_t bytes) {
    const int64_t live = LiveBytes += bytes;
    int64_t peak = PeakBytes.load();
    while (live > peak && !PeakBytes.compare_exchange_weak(peak, live)) {
    }
}

#ifdef _WIN32
// Windows' heap answers _msize under its lock, a second trip to it for each allocation and each free that the program
// itself never makes: the block carries its size in a header instead, the size _msize would give (the size asked for).
constexpr size_t HeaderSize = 16; // keeps the block aligned as operator new must

void* CountedAllocate(size_t size) {
    auto* header = static_cast<size_t*>(std::malloc(HeaderSize + (size == 0 ? 1 : size)));
    if (header == nullptr) {
        throw std::bad_alloc();
    }
    *header = size;
    CountBytes(static_cast<int64_t>(size));
    return reinterpret_cast<char*>(header) + HeaderSize;
}

[[gnu::noinline]] void CountedFree(void* block) {
    if (block != nullptr) {
        void* header = static_cast<char*>(block) - HeaderSize;
        LiveBytes -= static_cast<int64_t>(*static_cast<size_t*>(header));
        std::free(header);
    }
}
#else
void* CountedAllocate(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    CountBytes(static_cast<int64_t>(malloc_usable_size(block)));
    return block;
}

// Kept out of line: inlined into a caller that got the block from operator new, GCC takes the free() for a
// mismatched deallocation.
[[gnu::noinline]] void CountedFree(void* block) {
    if (block != nullptr) {
        LiveBytes -= static_cast<int64_t>(malloc_usable_size(block));
        std::free(block);
    }
}
#endif

} // namespace

namespace bench {

int64_t LiveHeapBytes() {
    return LiveBytes.load();
}

int64_t PeakHeapBytes() {
    return PeakBytes.load();
}

void ResetPeakHeapBytes() {
    PeakBytes = LiveBytes.load();
}

} // namespace bench

void* operator new(size_t size) {
    return CountedAllocate(size);
}
void* operator new[](size_t size) {
    return CountedAllocate(size);
}
void operator delete(void* block) noexcept {
    CountedFree(block);
}
void operator delete[](void* block) noexcept {
    CountedFree(block);
}
void operator delete(void* block, size_t) noexcept {
    CountedFree(block);
}
void operator delete[](void* block, size_t) noexcept {
    CountedFree(block);
}
