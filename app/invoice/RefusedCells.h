#pragma once
// The cells of a sales list that the import refused in the columns the invoice file takes. The import leaves such a
// cell's item empty and its line in the list; the export refuses while a line holds one, so that the file never
// takes a line whose value the user wrote but the import dropped.

#include <cstdint>
#include <map>
#include <optional>

namespace app {

class TRefusedCells {
public:
    void Clear() { FFirstItems.clear(); }
    // Marks the item of the record as refused.
    void Add(int32_t record, int32_t item);
    // The first item of the record, in item order, that was refused; nullopt for a record without one.
    std::optional<int32_t> FirstItem(int32_t record) const;

private:
    // Per record its first refused item: the messages name one cell of a line.
    std::map<int32_t, int32_t> FFirstItems;
};

} // namespace app
