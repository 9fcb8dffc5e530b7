#include "app/invoice/RefusedCells.h"

#include <algorithm>

namespace app {

void TRefusedCells::Add(int32_t record, int32_t item) {
    const auto [entry, added] = FFirstItems.try_emplace(record, item);
    if (!added) {
        entry->second = std::min(entry->second, item);
    }
}

std::optional<int32_t> TRefusedCells::FirstItem(int32_t record) const {
    const auto entry = FFirstItems.find(record);
    return entry != FFirstItems.end() ? std::optional<int32_t>(entry->second) : std::nullopt;
}

} // namespace app
