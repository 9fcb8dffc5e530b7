#pragma once
// The bases of the sheet objects that cover cell ranges (conditional formats, data validations): when blocks of cells
// are copied, deleted, clipped or moved, an item passes the change on to its own areas, and a collection to its items.

#include "xls/biff/storage/BIFF_CellAreas.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

// An object over cell ranges: the operations on blocks of cells reach its areas.
class TCollectionItemMoveCopy {
public:
    virtual ~TCollectionItemMoveCopy() = default;

    // True when any of its areas shares a cell with the block.
    bool Intersects(int32_t col1, int32_t row1, int32_t col2, int32_t row2) const;
    void CopyCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2, int32_t destCol, int32_t destRow);
    void DeleteCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2);
    void ClipTo(int32_t col1, int32_t row1, int32_t col2, int32_t row2);
    void Offset(int32_t dCol, int32_t dRow);
    void MoveCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2, int32_t destCol, int32_t destRow);

    virtual TCellAreas97& Areas() = 0;
    virtual const TCellAreas97& Areas() const = 0;
};

// Raises EListError for a position outside a list of count items.
void CheckMoveCopyIndex(int32_t index, int32_t count);

// An owning list of such objects, in the order they were added.
template <class TItem>
class TCollectionMoveCopy {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // A position outside the list raises EListError.
    TItem& GetItem(int32_t index) const {
        CheckMoveCopyIndex(index, Count());
        return *FItems[static_cast<size_t>(index)];
    }
    void Clear() { FItems.clear(); }

protected:
    TItem& Append(std::unique_ptr<TItem> item) { return *FItems.emplace_back(std::move(item)); }

private:
    std::vector<std::unique_ptr<TItem>> FItems;
};

} // namespace xls
