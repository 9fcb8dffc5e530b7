#include "xls/core/model/styles/Xc12SSTItemArena.h"

#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace xls {
namespace {

using test_support::MessageOf;
using TArena = TXc12SSTItemArena;

int32_t ChunkOf(TArena::TRef ref) {
    return static_cast<int32_t>(ref >> TArena::OffsetBits);
}

// Fills an item with its own mark, so that an item written over by another shows.
TArena::TRef AddMarked(TArena& arena, size_t size, uint8_t mark) {
    const TArena::TRef ref = arena.Allocate(size);
    const uint8_t* bytes = arena.Address(ref);
    EXPECT_TRUE(std::all_of(bytes, bytes + size, [](uint8_t byte) { return byte == 0; })) << "not zeroed";
    std::memset(arena.Address(ref), mark, size);
    return ref;
}

bool HasMark(const TArena& arena, TArena::TRef ref, size_t size, uint8_t mark) {
    const uint8_t* bytes = arena.Address(ref);
    return std::all_of(bytes, bytes + size, [mark](uint8_t byte) { return byte == mark; });
}

TEST(Xc12SSTItemArena, SmallItemsShareChunksAndLargeOnesGetTheirOwn) {
    TArena arena;
    struct TPlaced {
        size_t Size;
        TArena::TRef Ref;
    };
    std::vector<TPlaced> placed;
    const size_t sizes[] = {7, 20, TArena::LargestSharedItem, TArena::LargestSharedItem + 1, 9, 65535 * 2 + 10};
    for (size_t round = 0; round < 30; ++round) {
        for (const size_t size : sizes) {
            placed.push_back({size, AddMarked(arena, size, static_cast<uint8_t>(placed.size()))});
        }
    }
    size_t total = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        total += placed[i].Size;
        EXPECT_TRUE(HasMark(arena, placed[i].Ref, placed[i].Size, static_cast<uint8_t>(i)));
        if (placed[i].Size > TArena::LargestSharedItem) {
            EXPECT_EQ(placed[i].Ref & (TArena::ChunkSize - 1), 0U);
            EXPECT_NE(ChunkOf(placed[i].Ref), ChunkOf(placed[i - 1].Ref));
        }
    }
    EXPECT_EQ(arena.LiveBytes(), total);
    // One chunk per large item; a shared chunk fills to within a quarter chunk of its end before the next one opens.
    size_t shared = 0;
    int32_t large = 0;
    for (const TPlaced& item : placed) {
        shared += item.Size <= TArena::LargestSharedItem ? item.Size : 0;
        large += item.Size > TArena::LargestSharedItem ? 1 : 0;
    }
    EXPECT_LE(arena.ChunkCount(),
              large + static_cast<int32_t>(shared / (TArena::ChunkSize - TArena::LargestSharedItem)) + 1);

    arena.Free(placed[0].Size);
    EXPECT_EQ(arena.FreedBytes(), placed[0].Size);
    EXPECT_EQ(arena.LiveBytes(), total - placed[0].Size);
    arena.Clear();
    EXPECT_EQ(arena.ChunkCount(), 0);
    EXPECT_EQ(arena.LiveBytes(), 0U);
    EXPECT_EQ(arena.FreedBytes(), 0U);
    const TArena::TRef first = AddMarked(arena, 5, 1);
    EXPECT_EQ(first, 0U);
}

TEST(Xc12SSTItemArena, RefusesMoreChunksThanItsLimit) {
    TArena arena(2);
    const TArena::TRef small = AddMarked(arena, 10, 1);
    const TArena::TRef large = AddMarked(arena, TArena::LargestSharedItem + 1, 2);
    // The shared chunk still takes what fits, to its last byte.
    const size_t rest = TArena::ChunkSize - 10 - 3 * TArena::LargestSharedItem;
    for (uint8_t mark = 3; mark < 6; ++mark) {
        EXPECT_EQ(ChunkOf(AddMarked(arena, TArena::LargestSharedItem, mark)), ChunkOf(small));
    }
    const TArena::TRef last = AddMarked(arena, rest, 6);
    EXPECT_EQ(ChunkOf(last), ChunkOf(small));
    // A third chunk is refused, and the items stay as they were.
    EXPECT_EQ(MessageOf([&] { arena.Allocate(1); }), "Shared strings too large");
    EXPECT_EQ(MessageOf([&] { arena.Allocate(TArena::LargestSharedItem + 1); }), "Shared strings too large");
    EXPECT_EQ(arena.ChunkCount(), 2);
    EXPECT_TRUE(HasMark(arena, small, 10, 1));
    EXPECT_TRUE(HasMark(arena, large, TArena::LargestSharedItem + 1, 2));
    EXPECT_TRUE(HasMark(arena, last, rest, 6));
}

} // namespace
} // namespace xls
