#include "xls/core/cells/XLSCellCursor.h"

#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <gtest/gtest.h>
#include <thread>
#include <tuple>
#include <vector>

namespace xls {
namespace {

// Where a walk found each cell: its row, its column and the cell's bytes.
using TWalk = std::vector<std::tuple<int32_t, int32_t, const uint8_t*>>;

// The store's own walk from row first.
TWalk WalkOfTheStore(TXLSCellMMU& cells, int32_t first) {
    TWalk walk;
    for (bool hasRow = cells.BeginIterate(first); hasRow; hasRow = cells.NextRow()) {
        while (cells.NextCell()) {
            walk.emplace_back(cells.IterRow(), cells.IterCol(), cells.IterCell().Data);
        }
    }
    return walk;
}

TWalk WalkOfACursor(const TXLSCellMMU& cells, int32_t first) {
    TXLSCellCursor cursor(cells);
    TWalk walk;
    for (bool hasRow = cursor.BeginIterate(first); hasRow; hasRow = cursor.NextRow()) {
        while (cursor.NextCell()) {
            walk.emplace_back(cursor.IterRow(), cursor.IterCol(), cursor.IterCell().Data);
        }
    }
    return walk;
}

// Rows in several blocks with gaps, a row of its record alone, cells that share their row's format and cells of
// their own: the cursors, each on a thread of its own at once, walk them as the store itself does, from any row.
TEST(XLSCellCursor, CursorsOnSeveralThreadsWalkTheRowsAsTheStoreDoes) {
    TXc12DataStyleSheet styles;
    styles.XFs().Add();
    TXc12DataSST strings(&styles);
    TXLSCellMMU cells(0, styles.XFEditor(), strings);
    cells.SetRowFormat(2, 1);
    for (int32_t row = 3; row < 1200; row += row % 7 == 0 ? 5 : 1) {
        if (row / XLSMMUBlockRows == 2) {
            continue; // a block without rows
        }
        cells.StoreFloat(0, row, 0, row);
        cells.StoreString(3, row, u"text", row % 3 == 0 ? 1 : 0);
        cells.StoreBoolean(7 + row % 4, row, 0, true);
    }
    for (const int32_t first : {0, 2, 600, 1199, 1200}) {
        SCOPED_TRACE(first);
        const TWalk expected = WalkOfTheStore(cells, first);
        std::vector<TWalk> walks(4);
        std::vector<std::thread> threads;
        for (TWalk& walk : walks) {
            threads.emplace_back([&cells, &walk, first] { walk = WalkOfACursor(cells, first); });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (const TWalk& walk : walks) {
            EXPECT_EQ(walk, expected);
        }
    }
    // A cursor's cell reads through the store's getters as the store's own.
    TXLSCellCursor cursor(cells);
    ASSERT_TRUE(cursor.BeginIterate(600));
    ASSERT_TRUE(cursor.NextCell());
    EXPECT_EQ(cells.GetKind(cursor.IterCell()), XLSKindFloat);
    EXPECT_EQ(cells.GetFloat(cursor.IterCell()), cursor.IterRow());
    ASSERT_TRUE(cursor.NextCell());
    EXPECT_EQ(cells.GetKind(cursor.IterCell()), XLSKindString);
    EXPECT_EQ(cells.GetXF(cursor.IterCell()), cursor.IterRow() % 3 == 0 ? 1 : 0);
}

} // namespace
} // namespace xls
