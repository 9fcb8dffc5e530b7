/*
 * Remembers which cells an import refused. FFirstItems holds the lowest refused item of each
 * record, and FWritten holds the text kept for each (record, item) pair. Clear empties both before
 * a new import.
 */
#include "app/invoice/RefusedCells.h"

#include <algorithm>

namespace app {

void TRefusedCells::Clear() {
    FFirstItems.clear();
    FWritten.clear();
}

void TRefusedCells::Add(int32_t record, int32_t item, rtl::UnicodeStringView written) {
    // The first refused item of a record is stored as it comes. Later ones can only lower it; for
    // example, items 6 then 5 leave 5.
    const auto [entry, added] = FFirstItems.try_emplace(record, item);
    if (!added) {
        entry->second = std::min(entry->second, item);
    }
    // Refusing the same cell again replaces its text.
    FWritten[{record, item}] = written;
}

std::optional<int32_t> TRefusedCells::FirstItem(int32_t record) const {
    const auto entry = FFirstItems.find(record);
    return entry != FFirstItems.end() ? std::optional<int32_t>(entry->second) : std::nullopt;
}

const rtl::UnicodeString* TRefusedCells::Written(int32_t record, int32_t item) const {
    const auto entry = FWritten.find({record, item});
    // Null when the cell was not refused.
    return entry != FWritten.end() ? &entry->second : nullptr;
}

bool TRefusedCells::HasItem(int32_t item) const {
    // Scans every refused cell for the item.
    return std::any_of(FWritten.begin(), FWritten.end(),
                       [item](const auto& entry) { return entry.first.second == item; });
}

} // namespace app
