#pragma once
// The filter edit helper of the radio group: a condition's value is picked in a fixed-list combo box of the items'
// captions; no item stands for the default value with the default caption. Conditions on a radio group compare
// display texts.

#include "ui/editors/dropdown/combobox/uiFilterComboBoxHelper.h"

namespace ui {

class TuiFilterRadioGroupHelper : public TuiFilterComboBoxHelper {
    RTL_DECLARE_CLASS(TuiFilterRadioGroupHelper, TuiFilterComboBoxHelper)
public:
    static const TuiFilterRadioGroupHelper& Instance();

    bool KeepsDefaultValuesProvider(const TuiCustomEditProperties&) const override { return false; }
    // The combo box's operators, and with extended the two more of the extended set.
    TuiFilterControlOperators GetSupportedOperators(TuiCustomEditProperties& properties, const TuiValueType* valueType,
                                                    bool extended) const override;
    // The combo box's preparation, then the items' captions as a fixed list.
    void PrepareFilterProperties(TuiCustomEditProperties& target, const TuiCustomEditProperties& source,
                                 bool keepButtons) const override;
    // properties are the column's radio group properties: the chosen item's value and caption, or without one the
    // default value and caption.
    void GetFilterValue(TuiCustomEdit& editor, TuiCustomEditProperties& properties, rtl::UnicodeString& displayText,
                        rtl::Variant& value) const override;
    // Selects the item the value selects.
    void ApplyFilterValue(TuiCustomEdit& editor, TuiCustomEditProperties& properties,
                          const rtl::Variant& value) const override;
    bool FilterByDisplayText() const override { return true; }
};

} // namespace ui
