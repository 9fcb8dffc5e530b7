// Which cells of the columns the invoice file takes the merged areas of a sheet cover below their first rows.

#include "app/invoice/MergedCellCover.h"

#include "xls/core/model/worksheet/Xc12DataWorksheet5Areas.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct TCell {
    int32_t Col;
    int32_t Row;
};

TEST(MergedCellCover, CoversTheRowsOfAnAreaBelowItsFirstInTheColumnsTheFileTakes) {
    xls::TXc12MergedCells merged(nullptr);
    merged.AddRect({2, 4, 2, 3});    // C3:D5
    merged.AddRect({10, 10, 0, 5});  // A11:F11, one row: covers nothing below it
    merged.AddRect({20, 21, 7, 12}); // H21:M22, cut at column I
    // Areas that overlap (a hostile file; Excel writes none): the long one still covers rows past the short one.
    merged.AddRect({30, 60, 1, 1}); // B31:B61
    merged.AddRect({40, 41, 1, 1}); // B41:B42
    const app::TMergedCellCover cover(merged);

    ASSERT_FALSE(cover.Empty());
    const std::vector<TCell> covered = {{2, 3}, {2, 4}, {3, 3}, {3, 4}, {7, 21}, {8, 21}, {1, 31}, {1, 45}, {1, 60}};
    for (const TCell& cell : covered) {
        EXPECT_TRUE(cover.CoversBelowFirstRow(cell.Col, cell.Row)) << cell.Col << "," << cell.Row;
    }
    const std::vector<TCell> notCovered = {{2, 2},  {2, 5},  {4, 3},   {1, 3},  {0, 10}, {5, 11},
                                           {7, 20}, {9, 21}, {12, 21}, {1, 30}, {1, 61}, {-1, 3}};
    for (const TCell& cell : notCovered) {
        EXPECT_FALSE(cover.CoversBelowFirstRow(cell.Col, cell.Row)) << cell.Col << "," << cell.Row;
    }
}

TEST(MergedCellCover, AnAreaOutsideTheColumnsTheFileTakesLeavesItEmpty) {
    xls::TXc12MergedCells merged(nullptr);
    merged.AddRect({2, 9, 9, 12}); // J3:M10
    merged.AddRect({4, 4, 0, 8});  // A5:I5, one row
    EXPECT_TRUE(app::TMergedCellCover(merged).Empty());
}

} // namespace
