/*
 * Adapts the image combo box for use as a filter value editor. It adds the list operators in
 * extended mode and turns the target properties into a fixed, immediately dropping list that shows
 * descriptions.
 */
#include "ui/editors/dropdown/imagecombobox/uiFilterImageComboBoxHelper.h"

#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"
#include "ui/editors/filter/uiFilterControlOperators.h"

namespace ui {

const TuiFilterImageComboBoxHelper& TuiFilterImageComboBoxHelper::Instance() {
    // A single shared instance, created on first use.
    static const TuiFilterImageComboBoxHelper helper;
    return helper;
}

const rtl::TMetaclass* TuiFilterImageComboBoxHelper::FilterEditClass() const {
    return &TuiImageComboBox::StaticClass();
}

TuiFilterControlOperators TuiFilterImageComboBoxHelper::GetSupportedOperators(TuiCustomEditProperties& properties,
                                                                              const TuiValueType* valueType,
                                                                              bool extended) const {
    TuiFilterControlOperators operators =
        TuiFilterComboBoxHelper::GetSupportedOperators(properties, valueType, extended);
    if (extended) {
        // The in-list and not-in-list operators are added only in extended mode.
        operators |= FilterControlOperatorRange(fcopInList, fcopNotInList);
    }
    return operators;
}

void TuiFilterImageComboBoxHelper::PrepareFilterProperties(TuiCustomEditProperties& target,
                                                           const TuiCustomEditProperties& source,
                                                           bool keepButtons) const {
    TuiFilterComboBoxHelper::PrepareFilterProperties(target, source, keepButtons);
    auto* imageComboBox = dynamic_cast<TuiCustomImageComboBoxProperties*>(&target);
    // When the target is not an image combo box, only the combo box preparation applies.
    if (imageComboBox == nullptr) {
        return;
    }
    imageComboBox->SetDropDownListStyle(lsFixedList);
    imageComboBox->SetImmediateDropDown(true);
    imageComboBox->SetShowDescriptions(true);
}

} // namespace ui
