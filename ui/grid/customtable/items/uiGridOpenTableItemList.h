#pragma once
// TuiGridOpenTableItemList: the items a view collects by the index each asked for (a sort, group or item index set
// while the view assigns its items), so that the order in which the items come does not matter. It behaves as a
// list whose slots open up to the highest index put, most of them empty; only the filled slots are kept, so an index
// read from a stored layout costs nothing however high it is.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace ui {

class TuiCustomGridTableItem;

class TuiGridOpenTableItemList {
public:
    // A later item put at the same index takes the slot.
    void Put(int32_t index, TuiCustomGridTableItem* item);
    // Empties every slot of the item.
    void Remove(const TuiCustomGridTableItem* item);
    void Clear() { FSlots.clear(); }
    // The filled slots in index order; the list is left empty.
    std::vector<std::pair<int32_t, TuiCustomGridTableItem*>> Take();

private:
    std::map<int32_t, TuiCustomGridTableItem*> FSlots; // the items not owned
};

} // namespace ui
