/*
 * Items sit in an ordered map by the index each asked for, so Take returns them in ascending index
 * order and empties it. Remove drops every slot holding the item.
 */
#include "ui/grid/customtable/items/uiGridOpenTableItemList.h"

namespace ui {

void TuiGridOpenTableItemList::Put(int32_t index, TuiCustomGridTableItem* item) {
    FSlots[index] = item;
}

void TuiGridOpenTableItemList::Remove(const TuiCustomGridTableItem* item) {
    std::erase_if(FSlots, [item](const auto& slot) { return slot.second == item; });
}

std::vector<std::pair<int32_t, TuiCustomGridTableItem*>> TuiGridOpenTableItemList::Take() {
    std::vector<std::pair<int32_t, TuiCustomGridTableItem*>> taken(FSlots.begin(), FSlots.end());
    FSlots.clear();
    return taken;
}

} // namespace ui
