/*
 * Tests the layout functions that size grid columns. They cover stored widths, where the first
 * column also spans the level indents, and automatic widths, which share a content width exactly
 * while keeping fixed columns and minimums. They also cover resizing one column while the others
 * share what remains, and the data width of the rows area. The sizing test feeds each result back
 * through automatic sharing to check that the layout is stable.
 */
#include "ui/grid/tableview/layout/uiGridColumnWidths.h"

#include "ui/grid/tableview/layout/uiGridTableMetrics.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <vector>

namespace ui {
namespace {

// Stored widths at the int limit check that sums and indents clamp instead of wrapping.
constexpr int WidthsMaxInt = std::numeric_limits<int>::max();

// Sums in int, so it is only used where the widths total a small content width.
int SumOf(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

TEST(GridColumnWidths, StoredWidthsStandWithTheFirstSpanningTheLevelIndents) {
    // Each request reads as stored width, minimum width and fixed flag, as the minimum-width
    // expectations below bear out.
    const std::vector<TuiGridColumnWidthRequest> columns{{60, 20, false}, {80, 20, false}, {100, 20, true}};
    // A content width of -1 turns automatic sharing off, so the stored widths come back as they
    // are; with indents of 16 the first becomes 60 + 16 = 76.
    EXPECT_EQ(ColumnHeaderWidths(columns, 0, -1), (std::vector<int>{60, 80, 100}));
    EXPECT_EQ(ColumnHeaderWidths(columns, 16, -1), (std::vector<int>{76, 80, 100}));
    // The second argument marks the first column, whose minimum gains the indents: 20 + 16 = 36. A
    // fixed column's minimum is its stored width, so 100, or 116 when first.
    EXPECT_EQ(ColumnHeaderMinWidth(columns[0], true, 16), 36);
    EXPECT_EQ(ColumnHeaderMinWidth(columns[1], false, 16), 20);
    EXPECT_EQ(ColumnHeaderMinWidth(columns[2], false, 16), 100) << "a fixed column keeps its width";
    EXPECT_EQ(ColumnHeaderMinWidth(columns[2], true, 16), 116);
}

TEST(GridColumnWidths, AutomaticWidthsFillTheContentExactly) {
    const std::vector<TuiGridColumnWidthRequest> columns{{60, 20, false}, {80, 20, false}, {100, 20, false}};
    // Odd contents such as 241 and 361 do not divide evenly, so the rounding remainder must still
    // land in some column for the sum to be exact.
    for (const int content : {240, 480, 241, 361, 97}) {
        const std::vector<int> widths = ColumnHeaderWidths(columns, 0, content);
        ASSERT_EQ(widths.size(), 3U);
        EXPECT_EQ(SumOf(widths), content) << content;
        EXPECT_LE(widths[0], widths[1]) << "shares follow the stored widths";
        EXPECT_LE(widths[1], widths[2]);
    }
    // 480 is twice the stored total of 240, so each share doubles exactly.
    EXPECT_EQ(ColumnHeaderWidths(columns, 0, 480), (std::vector<int>{120, 160, 200}));
}

TEST(GridColumnWidths, AutomaticWidthsKeepFixedColumnsAndMinimumWidths) {
    const std::vector<TuiGridColumnWidthRequest> columns{{60, 20, false}, {80, 20, true}, {100, 50, false}};
    const std::vector<int> grown = ColumnHeaderWidths(columns, 0, 400);
    EXPECT_EQ(grown[1], 80) << "a fixed column keeps its width";
    EXPECT_EQ(SumOf(grown), 400);

    // Below the sum of the minimum widths every column takes its minimum, whatever room there is.
    EXPECT_EQ(ColumnHeaderWidths(columns, 0, 10), (std::vector<int>{20, 80, 50}));
    // The first column's minimum spans the level indents too.
    EXPECT_EQ(ColumnHeaderWidths(columns, 12, 10), (std::vector<int>{32, 80, 50}));
    // The last column may grow to what the others' minimums leave.
    const std::vector<int> minWidths{20, 80, 50};
    // The limit for column 2 is 400 minus the minimums 20 and 80 of the columns before it, so 300.
    EXPECT_EQ(ColumnHeaderMaxWidth(2, grown, minWidths, 400), 400 - 20 - 80);
}

TEST(GridColumnWidths, AutomaticWidthsSurviveHugeAndEmptyWidths) {
    const std::vector<TuiGridColumnWidthRequest> huge{{WidthsMaxInt, 20, false}, {WidthsMaxInt, 20, false}};
    const std::vector<int> widths = ColumnHeaderWidths(huge, 16, 300);
    EXPECT_EQ(SumOf(widths), 300);
    EXPECT_GE(widths[0], 36);
    EXPECT_EQ(ColumnHeaderWidths(huge, 16, -1)[0], WidthsMaxInt) << "a stored width clamps, never wraps";

    const std::vector<TuiGridColumnWidthRequest> empty{{0, 20, false}, {0, 0, false}};
    EXPECT_EQ(ColumnHeaderWidths(empty, 0, 300), (std::vector<int>{20, 0}));
    EXPECT_TRUE(ColumnHeaderWidths({}, 0, 300).empty());
}

TEST(GridColumnWidths, SizingOneSharedColumnKeepsTheKeptOnesAndSharesTheRest) {
    const std::vector<int> shown{100, 100, 100, 100};
    const std::vector<int> minWidths{20, 20, 20, 20};
    struct TCase {
        size_t Sized;
        int Width;
        std::vector<bool> Kept;
        std::vector<int> Expected;
    };
    // First case traced: columns 0 and 1 are kept at 100 and 160, leaving 400 - 260 = 140, which
    // is split as 70 and 70. In the third case, 900 clamps to 400 - 100 - 20 - 20 = 260.
    const TCase cases[] = {
        {1, 160, {true, true, false, false}, {100, 160, 70, 70}},  // those after share what remains
        {1, 10, {true, true, false, false}, {100, 20, 140, 140}},  // not below its minimum
        {1, 900, {true, true, false, false}, {100, 260, 20, 20}},  // nor above what the others' minimums leave
        {3, 160, {false, false, false, true}, {80, 80, 80, 160}},  // the last: those before it share
        {0, 400, {true, false, false, false}, {340, 20, 20, 20}},  //
        {1, 160, {true, true, false, true}, {100, 160, 40, 100}},  // a kept one after it keeps its width too
        {1, 160, {false, false, false, false}, {80, 160, 80, 80}}, // the sized one keeps its new width anyway
    };
    for (const TCase& c : cases) {
        const std::vector<int> widths = ColumnHeaderWidthsAfterSizing(shown, minWidths, c.Kept, c.Sized, c.Width, 400);
        EXPECT_EQ(widths, c.Expected) << c.Sized << " to " << c.Width;
        std::vector<TuiGridColumnWidthRequest> stored;
        for (const int width : widths) {
            stored.push_back({width, 20, false});
        }
        EXPECT_EQ(ColumnHeaderWidths(stored, 0, 400), widths) << "sharing the content again changes nothing";
    }
}

TEST(GridColumnWidths, DataWidthSpansTheContentWithoutColumns) {
    // With no columns, the width is the content width, or 0 when the content is -1. With columns,
    // it is their sum of 250 either way.
    EXPECT_EQ(ColumnsDataWidth({}, 300), 300) << "the rows area still spans the content";
    EXPECT_EQ(ColumnsDataWidth({}, -1), 0);
    const std::vector<int> widths{100, 150};
    EXPECT_EQ(ColumnsDataWidth(widths, 300), 250);
    EXPECT_EQ(ColumnsDataWidth(widths, -1), 250);
}

} // namespace
} // namespace ui
