#pragma once
// The cells of a sales list that the import refused in the columns the invoice file takes, with the text each holds.
// The import leaves such a cell's item empty and its line in the list, and the grid shows the text in the item's place;
// the export refuses while a line holds one, so that the file never takes a line whose value the user wrote but the
// import did not take.

#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace app {

class TRefusedCells {
public:
    void Clear();
    // Marks the item of the record as refused; written is the text the cell holds (empty for none).
    void Add(int32_t record, int32_t item, rtl::UnicodeStringView written = {});
    // The first item of the record, in item order, that was refused; nullopt for a record without one.
    std::optional<int32_t> FirstItem(int32_t record) const;
    // The text a refused cell holds; nullptr for a cell that was not refused.
    const rtl::UnicodeString* Written(int32_t record, int32_t item) const;
    // Whether a cell of the item was refused.
    bool HasItem(int32_t item) const;

private:
    // Per record its first refused item: the messages name one cell of a line.
    std::map<int32_t, int32_t> FFirstItems;
    // The texts of the refused cells by record and item.
    std::map<std::pair<int32_t, int32_t>, rtl::UnicodeString> FWritten;
};

} // namespace app
