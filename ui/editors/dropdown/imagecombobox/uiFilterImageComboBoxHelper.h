#pragma once
// The filter edit helper of the image combo box: a condition's value is picked from the column's images with their
// descriptions, from a fixed list that opens at once.

#include "ui/editors/dropdown/combobox/uiFilterComboBoxHelper.h"

namespace ui {

class TuiFilterImageComboBoxHelper : public TuiFilterComboBoxHelper {
    RTL_DECLARE_CLASS(TuiFilterImageComboBoxHelper, TuiFilterComboBoxHelper)
public:
    static const TuiFilterImageComboBoxHelper& Instance();

    const rtl::TMetaclass* FilterEditClass() const override;
    // Equals, does not equal, is blank and is not blank; with extended, also the two list operators.
    TuiFilterControlOperators GetSupportedOperators(TuiCustomEditProperties& properties, const TuiValueType* valueType,
                                                    bool extended) const override;
    // The combo box preparation, then a fixed list that drops down at once and shows the descriptions.
    void PrepareFilterProperties(TuiCustomEditProperties& target, const TuiCustomEditProperties& source,
                                 bool keepButtons) const override;
};

} // namespace ui
