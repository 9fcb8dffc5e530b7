/*
 * Gives the calc editor its filter behaviour through one shared helper. The filter editor is the
 * calc edit class, and the operators offered are the numeric set. Filter properties get the
 * inherited drop-down preparation and then quick close.
 */
#include "ui/editors/calc/uiFilterCalcEditHelper.h"

#include "ui/editors/calc/uiCalcEdit.h"

namespace ui {

const TuiFilterCalcEditHelper& TuiFilterCalcEditHelper::Instance() {
    // A function-local static, built on the first call and shared by every caller after it.
    static const TuiFilterCalcEditHelper helper;
    return helper;
}

const rtl::TMetaclass* TuiFilterCalcEditHelper::FilterEditClass() const {
    return &TuiCalcEdit::StaticClass();
}

TuiFilterControlOperators TuiFilterCalcEditHelper::GetSupportedOperators(TuiCustomEditProperties&, const TuiValueType*,
                                                                         bool extended) const {
    return NumericFilterControlOperators(extended);
}

void TuiFilterCalcEditHelper::PrepareFilterProperties(TuiCustomEditProperties& target,
                                                      const TuiCustomEditProperties& source, bool keepButtons) const {
    TuiFilterDropDownEditHelper::PrepareFilterProperties(target, source, keepButtons);
    // Only calc properties take quick close; any other properties keep just the base preparation.
    if (auto* calc = dynamic_cast<TuiCustomCalcEditProperties*>(&target)) {
        calc->SetQuickClose(true);
    }
}

} // namespace ui
