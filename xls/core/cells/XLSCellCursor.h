#pragma once
// A reader of a cell store's rows and cells with a position of its own: the store's own iteration and lookups keep
// their position in the store, so only one thread may read through them, while several threads may each read the
// same store through a cursor of their own at once, as long as nothing changes the store meanwhile. The cells it
// gives are read with the store's getters (GetKind, GetFloat, ReadString ...), which change nothing.

#include "xls/core/cells/XLSCellMMU.h"

#include <cstdint>

namespace xls {

class TXLSCellCursor {
public:
    explicit TXLSCellCursor(const TXLSCellMMU& cells);

    // As the store's iteration: the first row at or after row that the store holds, then the next ones in order, and
    // the cells of the current row in column order (NextCell never moves to another row).
    bool BeginIterate(int32_t row);
    bool NextRow();
    bool NextCell();
    int32_t IterRow() const { return FRow; }
    int32_t IterCol() const { return FCol; }
    const TXLSCellHandle& IterCell() const { return FCell; }

private:
    const TXLSCellMMU& FCells;
    TXLSMMUBlockManager FBlockManager;
    int32_t FRow = -1;
    int32_t FCol = -1;
    int32_t FLastRow = -1;
    TXLSCellHandle FCell;
};

} // namespace xls
