/*
 * Records which cells of a sheet had formulas read without results, in a set made on first use and
 * keyed by row and column.
 */
#include "xls/core/model/worksheet/Xc12SheetReadGaps.h"

namespace xls {

namespace {

uint64_t GapCellKey(int32_t col, int32_t row) {
    // The row goes in the high 32 bits and the column in the low, so each pair, negative values
    // included, gets its own key.
    return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32) | static_cast<uint32_t>(col);
}

} // namespace

void TXc12SheetReadGaps::AddFormulaWithoutResult(int32_t col, int32_t row) {
    if (FFormulasWithoutResult == nullptr) {
        FFormulasWithoutResult = std::make_unique<std::unordered_set<uint64_t>>();
    }
    FFormulasWithoutResult->insert(GapCellKey(col, row));
}

bool TXc12SheetReadGaps::FormulaResultMissing(int32_t col, int32_t row) const {
    return FFormulasWithoutResult != nullptr && FFormulasWithoutResult->count(GapCellKey(col, row)) != 0;
}

} // namespace xls
