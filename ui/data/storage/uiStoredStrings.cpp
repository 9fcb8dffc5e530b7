/*
 * Builds a reader for a String definition whose display text is its stored value, keeping the
 * definition's place so each record's text comes from its null bit and the slot in its value
 * bytes. Indices outside the record range go to the storage's own display-text call.
 */
#include "ui/data/storage/uiStoredStrings.h"

#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/values/uiReferenceValueTypes.h"

namespace ui {

std::optional<TuiStoredStrings> TuiStoredStrings::Of(TuiDataStorage& storage, const TuiValueDef& valueDef) {
    // The wide String type derives from the String type and shows its texts through a Variant: the type itself.
    if (&valueDef.ValueDefs() != &storage.ValueDefs() || !valueDef.IsStored() || valueDef.IsTextStored() ||
        &valueDef.ValueType() != &TuiStringValueType::Instance()) {
        return std::nullopt;
    }
    return TuiStoredStrings(storage, valueDef);
}

TuiStoredStrings::TuiStoredStrings(TuiDataStorage& storage, const TuiValueDef& valueDef)
    : FStorage(&storage), FValueDef(&valueDef), FPlace(valueDef.Place()) {}

std::string_view TuiStoredStrings::Text(int32_t recordIndex) const {
    // For a bad index the storage's call runs instead, so the error is the same as there.
    if (recordIndex < 0 || recordIndex >= FStorage->GetRecordCount()) {
        rtl::AnsiString unused;
        return FStorage->GetDisplayTextView(recordIndex, *FValueDef, unused);
    }
    const uint8_t* record = FStorage->OrdinaryRecordBuffer(recordIndex);
    // No buffer, or a clear null bit, gives an empty view, as GetDisplayTextView gives for a null
    // value.
    if (record == nullptr || (record[FPlace.NullFlagOffset] & FPlace.NullFlagMask) == 0) {
        return {};
    }
    // A String's value bytes hold a text slot, so the text is viewed in place without a copy.
    return TuiValueType::TextSlotView(FStorage->Slots(), record + FPlace.Offset);
}

} // namespace ui
