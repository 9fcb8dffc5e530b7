/*
 * Replaces the global operator delete so that, while a TFreedMemoryWatch lives, each freed block
 * is filled with a pattern byte and held in one static fixed-size array instead of being freed.
 * The watch's constructor points ActiveFreedBlocks at that array, and every delete form routes
 * through the single-pointer operator delete, which asks KeepFreedBlock first.
 * BlocksWrittenAfterFree scans the held blocks for any byte that lost the pattern. The destructor
 * detaches the array before freeing the held blocks, so deletes from then on go straight to
 * std::free.
 */
#include "tests/ui/support/FreedMemoryWatch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace ui_test {
namespace {

constexpr unsigned char FreedPattern = 0xDD;

struct TKeptFreedBlock {
    void* Memory;
    size_t Size;
};

// Fixed room, so that keeping a block never allocates; blocks past it are freed as usual.
struct TKeptFreedBlocks {
    std::array<TKeptFreedBlock, 65536> Blocks;
    size_t Count = 0;
};

TKeptFreedBlocks KeptFreedBlocks;
TKeptFreedBlocks* ActiveFreedBlocks = nullptr;

bool KeepFreedBlock(void* memory) {
    if (!ActiveFreedBlocks || ActiveFreedBlocks->Count == ActiveFreedBlocks->Blocks.size()) {
        return false;
    }
    // The unsized delete carries no size, so the heap is asked for it; the whole block is then
    // filled and later checked.
    const size_t size = _msize(memory);
    std::memset(memory, FreedPattern, size);
    ActiveFreedBlocks->Blocks[ActiveFreedBlocks->Count++] = {memory, size};
    return true;
}

bool IsStillFilledWithPattern(const TKeptFreedBlock& block) {
    const auto* bytes = static_cast<const unsigned char*>(block.Memory);
    return std::all_of(bytes, bytes + block.Size, [](unsigned char byte) { return byte == FreedPattern; });
}

} // namespace

TFreedMemoryWatch::TFreedMemoryWatch() {
    // Count is reset so a new watch starts with none of an earlier watch's blocks.
    KeptFreedBlocks.Count = 0;
    ActiveFreedBlocks = &KeptFreedBlocks;
}

TFreedMemoryWatch::~TFreedMemoryWatch() {
    // The array is detached first, so a delete arriving while the kept blocks are freed is not
    // appended to the list being emptied.
    TKeptFreedBlocks* blocks = ActiveFreedBlocks;
    ActiveFreedBlocks = nullptr;
    for (size_t i = 0; i < blocks->Count; ++i) {
        std::free(blocks->Blocks[i].Memory);
    }
}

int32_t TFreedMemoryWatch::BlocksWrittenAfterFree() const {
    const TKeptFreedBlock* begin = ActiveFreedBlocks->Blocks.data();
    return static_cast<int32_t>(
        std::count_if(begin, begin + ActiveFreedBlocks->Count,
                      [](const TKeptFreedBlock& block) { return !IsStillFilledWithPattern(block); }));
}

} // namespace ui_test

// The program's deletes come here; without a watch they free as the library's would.
void operator delete(void* memory) noexcept {
    if (memory && !ui_test::KeepFreedBlock(memory)) {
        std::free(memory);
    }
}

void operator delete[](void* memory) noexcept {
    operator delete(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    operator delete(memory);
}
