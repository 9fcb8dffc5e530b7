#pragma once
// Which cells of the columns the invoice file takes a merged area covers below its first row: a value shows on every
// row of such an area, but only its first row holds it.

#include <array>
#include <cstdint>
#include <vector>

namespace xls {
class TXc12MergedCells;
} // namespace xls

namespace app {

class TMergedCellCover {
public:
    explicit TMergedCellCover(const xls::TXc12MergedCells& merged);

    bool Empty() const { return FEmpty; }
    // Whether an area covers the cell of the sheet's col and row in a row below the area's first; false for a column
    // the invoice file does not take.
    bool CoversBelowFirstRow(int32_t col, int32_t row) const;

private:
    // An area's first row, and the last row that it and every area of the column starting before it reach.
    struct TRowSpan {
        int32_t FirstRow;
        int32_t ReachedRow;
    };
    // Per sheet column the file takes, its spans in the order of their first rows: a look-up a row, however many
    // areas a sheet has.
    std::array<std::vector<TRowSpan>, 9> FColumns;
    bool FEmpty = true;
};

} // namespace app
