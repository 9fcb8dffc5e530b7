#include "ui/data/storage/uiRecordBufferPool.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

bool AllBytesAre(const uint8_t* buffer, size_t size, uint8_t value) {
    return std::all_of(buffer, buffer + size, [value](uint8_t byte) { return byte == value; });
}

// Sizes that are not multiples of the pointer's size, enough buffers to fill several growing blocks.
TEST(uiRecordBufferPool, BuffersAreZeroedAndApart) {
    for (const size_t size : {size_t{1}, size_t{13}, size_t{83}}) {
        TuiRecordBufferPool pool;
        std::vector<uint8_t*> buffers;
        for (int i = 0; i < 3000; ++i) {
            uint8_t* buffer = pool.Allocate(size);
            ASSERT_TRUE(AllBytesAre(buffer, size, 0)) << size;
            std::memset(buffer, i % 251 + 1, size);
            buffers.push_back(buffer);
        }
        for (size_t i = 0; i < buffers.size(); ++i) {
            ASSERT_TRUE(AllBytesAre(buffers[i], size, static_cast<uint8_t>(i % 251 + 1))) << size << " " << i;
        }
        for (uint8_t* buffer : buffers) {
            pool.Release(buffer, size);
        }
    }
}

TEST(uiRecordBufferPool, GivenBackBuffersServeTheNextOnesZeroed) {
    TuiRecordBufferPool pool;
    std::vector<uint8_t*> buffers;
    for (int i = 0; i < 100; ++i) {
        buffers.push_back(pool.Allocate(20));
        std::memset(buffers.back(), 0xAB, 20);
    }
    const size_t held = pool.HeldBytes();
    for (int i = 1; i < 100; ++i) {
        pool.Release(buffers[static_cast<size_t>(i)], 20);
    }
    for (int i = 1; i < 100; ++i) {
        EXPECT_TRUE(AllBytesAre(pool.Allocate(20), 20, 0));
    }
    EXPECT_EQ(pool.HeldBytes(), held);
    EXPECT_TRUE(AllBytesAre(buffers[0], 20, 0xAB));
}

// The blocks of a size go once its last buffer is back (the storage reshapes every record into a new size); those of
// another size stay, with their values.
TEST(uiRecordBufferPool, ASizesBlocksGoWithItsLastBuffer) {
    TuiRecordBufferPool pool;
    EXPECT_EQ(pool.HeldBytes(), 0u);
    pool.Release(nullptr, 20);
    uint8_t* kept = pool.Allocate(9);
    std::memset(kept, 0x5A, 9);
    const size_t keptHeld = pool.HeldBytes();
    std::vector<uint8_t*> old;
    for (int i = 0; i < 50; ++i) {
        old.push_back(pool.Allocate(20));
    }
    EXPECT_GT(pool.HeldBytes(), keptHeld + 50 * 20);
    for (uint8_t* buffer : old) {
        pool.Release(buffer, 20);
    }
    EXPECT_EQ(pool.HeldBytes(), keptHeld);
    EXPECT_TRUE(AllBytesAre(kept, 9, 0x5A));
    pool.Release(kept, 9);
    EXPECT_EQ(pool.HeldBytes(), 0u);
}

} // namespace
} // namespace ui
