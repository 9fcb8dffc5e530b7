/*
 * Decides once per item where its display text comes from, then reads each row's text that way.
 * The sources are the data controller's whole row path, the item's properties converting the
 * value, the data storage's display text, or a String column's stored texts. The constructor calls
 * SourceOf, which fills the lookup members. FSource is declared last, so those members already
 * hold their defaults when SourceOf writes them.
 */
#include "ui/grid/customtable/data/uiGridItemTexts.h"

#include "rtl/text/CodePages.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"

namespace ui {

TuiGridItemTexts::TuiGridItemTexts(TuiGridDataController& dataController, int32_t itemIndex)
    : FDataController(dataController), FItemIndex(itemIndex), FSource(SourceOf(itemIndex)) {}

// Grouped rows show their group's item, handlers and per-record properties may give each record its own text, and a
// provider answers for its own fields: those rows take the data controller's whole way.
TuiGridItemTexts::TSource TuiGridItemTexts::SourceOf(int32_t itemIndex) {
    // A non-table item, any data-text or per-record properties handler, or any grouping field
    // sends every row down the data controller's row path.
    const auto* item = dynamic_cast<TuiCustomGridTableItem*>(FDataController.GetItem(itemIndex));
    if (item == nullptr || item->HasGetDataTextHandler() || item->HasGetPropertiesHandler() ||
        FDataController.Groups().GroupingFieldCount() > 0) {
        return TSource::Row;
    }
    FProperties = item->GetProperties();
    const TuiCustomDataField& field = FDataController.GetItemField(itemIndex);
    FReadsProvider = FDataController.IsProviderField(field) &&
                     (FDataController.IsProviderMode() || FDataController.IsProviderNavigation());
    // Properties that cannot show the data's own text win over a provider field. Such an item is
    // Converted with FReadsProvider set, so ConvertsStoredValuesOnly reports false for it.
    if (FProperties != nullptr && !FProperties->CanShowDataDisplayText(false)) {
        return TSource::Converted;
    }
    if (FReadsProvider) {
        return TSource::Row;
    }
    // Without a value definition the source stays Stored, and Text then gives an empty view for
    // every row.
    FValueDef = field.EffectiveValueDef();
    if (FValueDef != nullptr) {
        FStoredStrings = TuiStoredStrings::Of(FDataController.DataStorage(), *FValueDef);
    }
    return FStoredStrings ? TSource::StoredString : TSource::Stored;
}

std::string_view TuiGridItemTexts::Text(const TuiRowInfo& rowInfo, rtl::AnsiString& text) {
    switch (FSource) {
    case TSource::Converted:
        // The converted text goes into FConverted, whose buffer is reused for each row, and is
        // then narrowed into the caller's text.
        FProperties->ReadCellDisplayText(FDataController.GetValue(rowInfo.RecordIndex, FItemIndex), FConverted);
        text = rtl::UnicodeToAnsi(FConverted);
        return text;
    case TSource::Stored:
        return FValueDef ? FDataController.DataStorage().GetDisplayTextView(rowInfo.RecordIndex, *FValueDef, text)
                         : std::string_view();
    case TSource::StoredString:
        return FStoredStrings->Text(rowInfo.RecordIndex);
    case TSource::Row:
        break;
    }
    return FDataController.GetRowDisplayTextView(rowInfo, FItemIndex, text);
}

} // namespace ui
