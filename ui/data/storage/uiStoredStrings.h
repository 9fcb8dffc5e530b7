#pragma once
// The texts of one String definition of a storage's ordinary records, read record after record with the definition's
// place in the record and the storage's table of texts looked up once: a column's best fit reads every record's text.

#include "rtl/text/StringTypes.h"
#include "ui/data/storage/uiValueDefs.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

class TuiDataStorage;

class TuiStoredStrings {
public:
    // Nothing unless valueDef is one of the ordinary records' own definitions, of the String type, that takes room
    // and keeps no display text: then its display text is the stored String itself.
    static std::optional<TuiStoredStrings> Of(TuiDataStorage& storage, const TuiValueDef& valueDef);

    // The record's text as the storage's GetDisplayTextView gives it (an index outside the records raises as there).
    std::string_view Text(int32_t recordIndex) const;

private:
    TuiStoredStrings(TuiDataStorage& storage, const TuiValueDef& valueDef);

    // Pointers, not references: the reader is kept in an optional that is assigned.
    TuiDataStorage* FStorage;
    const TuiValueDef* FValueDef;
    TuiValuePlace FPlace;
};

} // namespace ui
