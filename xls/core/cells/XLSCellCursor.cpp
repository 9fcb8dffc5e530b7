/*
 * Walks a cell store's rows and cells with a position and a block manager of its own, reading the
 * store's blocks without moving the store's own walk or lookups. BeginIterate must come first.
 * NextRow passes over blocks that hold no rows and leaves FBlockManager on the found row, which
 * NextCell then reads cell by cell.
 */
#include "xls/core/cells/XLSCellCursor.h"

#include <algorithm>

namespace xls {

TXLSCellCursor::TXLSCellCursor(const TXLSCellMMU& cells) : FCells(cells), FBlockManager(TXLSCellMMU::Layout()) {}

bool TXLSCellCursor::BeginIterate(int32_t row) {
    FRow = row - 1;
    // The last row is taken once here, so rows added beyond it later are not visited.
    FLastRow = FCells.LastRow();
    FCol = -1;
    return NextRow();
}

bool TXLSCellCursor::NextRow() {
    for (int32_t row = std::max(FRow + 1, 0); row <= FLastRow;) {
        const int32_t block = row / XLSMMUBlockRows;
        const int32_t nextBlock = (block + 1) * XLSMMUBlockRows;
        if (!FCells.HasRows(static_cast<size_t>(block))) {
            row = nextBlock;
            continue;
        }
        FBlockManager.SetBlock(FCells.FBlocks[static_cast<size_t>(block)].get());
        int32_t slot = row % XLSMMUBlockRows;
        if (FBlockManager.NextRow(slot) != nullptr) {
            FRow = block * XLSMMUBlockRows + slot;
            FCol = -1;
            FCell = TXLSCellHandle{};
            return true;
        }
        row = nextBlock;
    }
    // With FRow at -1, NextCell returns false until NextRow finds a row.
    FRow = -1;
    return false;
}

bool TXLSCellCursor::NextCell() {
    if (FRow < 0) {
        return false;
    }
    int32_t col = FCol + 1;
    uint8_t type = 0;
    uint8_t* data = FBlockManager.NextCell(col, type);
    if (data == nullptr) {
        return false;
    }
    FCol = col;
    const TXLSRowRecord record(FBlockManager.VectorManager().Vector() + XLSMMUVectorHeaderSize);
    FCell = {type, data, record.CellXF()};
    return true;
}

} // namespace xls
