/*
 * Every block operation on an item goes straight to the TCellAreas97 returned by the subclass's
 * Areas override. The areas alone decide how a copy, delete, clip, offset or move changes the
 * item, and this code adds no checks of its own.
 */
#include "xls/biff/storage/BIFF_MoveCopy.h"

#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

namespace xls {

// This uses the same rule as CheckListIndex, so a bad position raises the same EListError that any
// other list raises.
void CheckMoveCopyIndex(int32_t index, int32_t count) {
    CheckListIndex(index, count);
}

bool TCollectionItemMoveCopy::Intersects(int32_t col1, int32_t row1, int32_t col2, int32_t row2) const {
    const TCellAreas97& areas = Areas();
    // The loop stops at the first area that overlaps the block. An item with no areas never
    // intersects.
    for (int32_t i = 0; i < areas.Count(); ++i) {
        if (areas.Get(i).Intersects(col1, row1, col2, row2)) {
            return true;
        }
    }
    return false;
}

void TCollectionItemMoveCopy::CopyCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2, int32_t destCol,
                                        int32_t destRow) {
    Areas().CopyCells(col1, row1, col2, row2, destCol, destRow);
}

void TCollectionItemMoveCopy::DeleteCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2) {
    Areas().DeleteCells(col1, row1, col2, row2);
}

void TCollectionItemMoveCopy::ClipTo(int32_t col1, int32_t row1, int32_t col2, int32_t row2) {
    Areas().ClipTo(col1, row1, col2, row2);
}

void TCollectionItemMoveCopy::Offset(int32_t dCol, int32_t dRow) {
    Areas().Offset(dCol, dRow);
}

void TCollectionItemMoveCopy::MoveCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2, int32_t destCol,
                                        int32_t destRow) {
    Areas().MoveCells(col1, row1, col2, row2, destCol, destRow);
}

} // namespace xls
