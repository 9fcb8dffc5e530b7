/*
 * Gives radio group columns their filter editing. Operators are the combo box's, widened under
 * extended. The value is picked in a fixed-list combo box filled with the items' captions. Values
 * map to and from the item index through the radio group properties. A single shared instance is
 * registered and unregistered by the radio group unit.
 */
#include "ui/editors/choice/radiogroup/uiFilterRadioGroupHelper.h"

#include "ui/editors/choice/radiogroup/uiRadioGroupProperties.h"
#include "ui/editors/dropdown/combobox/uiComboBoxProperties.h"
#include "ui/editors/filter/uiFilterControlOperators.h"
#include "ui/editors/text/textedit/uiTextEdit.h"

namespace ui {

const TuiFilterRadioGroupHelper& TuiFilterRadioGroupHelper::Instance() {
    // The one static instance is the object that both registration and unregistration pass.
    static const TuiFilterRadioGroupHelper helper;
    return helper;
}

TuiFilterControlOperators TuiFilterRadioGroupHelper::GetSupportedOperators(TuiCustomEditProperties& properties,
                                                                           const TuiValueType* valueType,
                                                                           bool extended) const {
    TuiFilterControlOperators operators =
        TuiFilterComboBoxHelper::GetSupportedOperators(properties, valueType, extended);
    if (extended) {
        // Adds the operator range from fcopInList to fcopNotInList.
        operators |= FilterControlOperatorRange(fcopInList, fcopNotInList);
    }
    return operators;
}

// The combo box's own preparation comes first: it would otherwise make the list editable again.
void TuiFilterRadioGroupHelper::PrepareFilterProperties(TuiCustomEditProperties& target,
                                                        const TuiCustomEditProperties& source, bool keepButtons) const {
    TuiFilterComboBoxHelper::PrepareFilterProperties(target, source, keepButtons);
    auto* comboBox = dynamic_cast<TuiCustomComboBoxProperties*>(&target);
    auto* radioGroup = dynamic_cast<const TuiCustomRadioGroupProperties*>(&source);
    // The captions are copied only when the target is combo box properties and the source is radio
    // group properties; otherwise only the combo box preparation applies.
    if (comboBox == nullptr || radioGroup == nullptr) {
        return;
    }
    // The clear, the refill and the style change run inside one BeginUpdate/EndUpdate bracket.
    comboBox->BeginUpdate();
    comboBox->Items().Clear();
    for (int32_t i = 0; i < radioGroup->Items().Count(); ++i) {
        comboBox->Items().Add(radioGroup->GetRadioItem(i)->Caption());
    }
    comboBox->SetDropDownListStyle(lsFixedList);
    comboBox->EndUpdate();
}

void TuiFilterRadioGroupHelper::GetFilterValue(TuiCustomEdit& editor, TuiCustomEditProperties& properties,
                                               rtl::UnicodeString& displayText, rtl::Variant& value) const {
    auto* radioGroup = dynamic_cast<TuiCustomRadioGroupProperties*>(&properties);
    const auto* list = dynamic_cast<TuiCustomTextEdit*>(&editor);
    // Anything other than radio group properties edited in a text edit falls back to the combo box
    // behaviour.
    if (radioGroup == nullptr || list == nullptr) {
        TuiFilterComboBoxHelper::GetFilterValue(editor, properties, displayText, value);
        return;
    }
    const int32_t index = list->GetItemIndex();
    // An index outside the items counts as no choice. For example, index 4 with 3 items gives the
    // value of -1 and the default caption.
    const bool chosen = index >= 0 && index < radioGroup->Items().Count();
    value = radioGroup->GetEditValueOfItem(chosen ? index : -1);
    displayText = chosen ? radioGroup->GetRadioItem(index)->Caption() : radioGroup->DefaultCaption();
}

void TuiFilterRadioGroupHelper::ApplyFilterValue(TuiCustomEdit& editor, TuiCustomEditProperties& properties,
                                                 const rtl::Variant& value) const {
    auto* radioGroup = dynamic_cast<TuiCustomRadioGroupProperties*>(&properties);
    auto* list = dynamic_cast<TuiCustomTextEdit*>(&editor);
    if (radioGroup == nullptr || list == nullptr) {
        TuiFilterComboBoxHelper::ApplyFilterValue(editor, properties, value);
        return;
    }
    // The item index the value maps to is set directly on the edit.
    list->SetItemIndex(radioGroup->GetItemIndexOfValue(value));
}

} // namespace ui
