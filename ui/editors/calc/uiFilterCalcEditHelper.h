#pragma once
// The filter edit helper of the calc editor: a condition's value is a number typed or computed in the popup, whose
// "=" closes it; numbers compare, so "like" is never offered.

#include "ui/editors/dropdown/edit/uiFilterDropDownEditHelper.h"

namespace ui {

class TuiFilterCalcEditHelper : public TuiFilterDropDownEditHelper {
    RTL_DECLARE_CLASS(TuiFilterCalcEditHelper, TuiFilterDropDownEditHelper)
public:
    static const TuiFilterCalcEditHelper& Instance();

    const rtl::TMetaclass* FilterEditClass() const override;
    // Equals, does not equal, the comparisons and the blank tests; extended also the ranges and lists.
    TuiFilterControlOperators GetSupportedOperators(TuiCustomEditProperties& properties, const TuiValueType* valueType,
                                                    bool extended) const override;
    // The mask editor's preparation, then QuickClose.
    void PrepareFilterProperties(TuiCustomEditProperties& target, const TuiCustomEditProperties& source,
                                 bool keepButtons) const override;
};

} // namespace ui
