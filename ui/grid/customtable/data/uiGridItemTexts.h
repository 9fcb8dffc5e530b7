#pragma once
// One item's display texts read row after row, as the data controller's row display text gives them, with what is
// the same for every row (the item, its properties, its field's value definition, whether rows are grouped) looked up
// once: a column's best fit reads all of a list's records.

#include "rtl/text/StringTypes.h"
#include "ui/data/storage/uiStoredStrings.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

class TuiCustomEditProperties;
class TuiGridDataController;
class TuiValueDef;
struct TuiRowInfo;

class TuiGridItemTexts {
public:
    TuiGridItemTexts(TuiGridDataController& dataController, int32_t itemIndex);

    // The text of the row: a view of the stored text where it shows as stored, else of text, into which it is
    // written (reused from row to row).
    std::string_view Text(const TuiRowInfo& rowInfo, rtl::AnsiString& text);
    // Whether Text reads the data storage's values and nothing else (no handler, no properties, no provider, no
    // group rows), so that several items' texts may be read at once on threads of their own while nothing changes
    // the records.
    bool ReadsStoredValuesOnly() const { return FSource == TSource::Stored || FSource == TSource::StoredString; }
    // Whether Text converts the records' values by the item's properties and does nothing else: it writes nothing
    // that another item's Text reads, while the properties' own work stays on the calling thread.
    bool ConvertsStoredValuesOnly() const { return FSource == TSource::Converted && !FReadsProvider; }

private:
    enum class TSource : uint8_t { Row, Converted, Stored, StoredString };
    TSource SourceOf(int32_t itemIndex);

    TuiGridDataController& FDataController;
    int32_t FItemIndex;
    TuiCustomEditProperties* FProperties = nullptr;
    const TuiValueDef* FValueDef = nullptr;
    std::optional<TuiStoredStrings> FStoredStrings; // a String column's texts as stored
    rtl::UnicodeString FConverted;                  // a converted text, its room reused from row to row
    bool FReadsProvider = false;                    // the values come from a provider, which may load them
    TSource FSource;                                // last: SourceOf sets the members above
};

} // namespace ui
