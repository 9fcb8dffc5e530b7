#include "app/invoice/MergedCellCover.h"

#include "app/invoice/InvoiceRecords.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5Areas.h"

#include <algorithm>
#include <iterator>

namespace app {

static_assert(iiOwnProductCode - iiProductName + 1 == 9, "one list of spans per column the invoice file takes");

TMergedCellCover::TMergedCellCover(const xls::TXc12MergedCells& merged) {
    // lastCol is 8 (column I). Area columns are clamped to 0 through 8, and columns outside that
    // range are dropped.
    const int32_t lastCol = static_cast<int32_t>(FColumns.size()) - 1;
    for (int32_t index = 0; index < merged.Count(); ++index) {
        const xls::TXc12MergedCell& area = *merged.GetItem(index);
        // An area of one row covers no cell below its first row, so it is skipped.
        if (area.GetRow2() <= area.GetRow1()) {
            continue;
        }
        for (int32_t col = std::max(area.GetCol1(), 0); col <= std::min(area.GetCol2(), lastCol); ++col) {
            FColumns[static_cast<size_t>(col)].push_back({area.GetRow1(), area.GetRow2()});
            FEmpty = false;
        }
    }
    for (std::vector<TRowSpan>& spans : FColumns) {
        std::sort(spans.begin(), spans.end(),
                  [](const TRowSpan& a, const TRowSpan& b) { return a.FirstRow < b.FirstRow; });
        for (size_t i = 1; i < spans.size(); ++i) {
            // Running maximum example: spans (2,10), (4,5) and (7,8) end with reached rows 10, 10
            // and 10. A look-up for row 9 that lands on (7,8) still sees row 10 from the first
            // area.
            spans[i].ReachedRow = std::max(spans[i].ReachedRow, spans[i - 1].ReachedRow);
        }
    }
}

bool TMergedCellCover::CoversBelowFirstRow(int32_t col, int32_t row) const {
    if (col < 0 || col >= static_cast<int32_t>(FColumns.size())) {
        return false;
    }
    const std::vector<TRowSpan>& spans = FColumns[static_cast<size_t>(col)];
    // The last span that starts above the row: it, or one before it, reaches the row when any does.
    const auto after =
        std::partition_point(spans.begin(), spans.end(), [row](const TRowSpan& span) { return span.FirstRow < row; });
    // For span (2,10), row 2 finds no span starting above it and gives false, row 3 gives true,
    // and row 11 gives false.
    return after != spans.begin() && std::prev(after)->ReachedRow >= row;
}

} // namespace app
