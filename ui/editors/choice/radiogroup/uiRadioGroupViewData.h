#pragma once
// TuiCustomRadioGroupViewData: the measures of a radio group's items: a radio glyph and its caption, indented from the
// group's client area (less in a host's cell).

#include "ui/editors/choice/uiButtonGroupViewData.h"

namespace ui {

class TuiCustomRadioGroupViewData : public TuiButtonGroupViewData {
    RTL_DECLARE_CLASS(TuiCustomRadioGroupViewData, TuiButtonGroupViewData)
public:
    using TuiButtonGroupViewData::TuiButtonGroupViewData;

    TuiButtonGroupItemMetrics GetItemMetrics(bool forWidth) const override;
    // The look asks for the theme and the button theme opens.
    bool IsItemNativeStyle() const;
};

} // namespace ui
