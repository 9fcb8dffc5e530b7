/*
 * Implements the group box properties' three factories: view data over these properties and the
 * given style, a group box view info, and the group box class as the container these properties
 * belong to.
 */
#include "ui/editors/choice/uiGroupBoxProperties.h"

#include "ui/editors/choice/uiGroupBox.h"
#include "ui/editors/choice/uiGroupBoxViewData.h"

namespace ui {

std::unique_ptr<TuiCustomEditViewData> TuiCustomGroupBoxProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                   bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiGroupBoxViewData>(*this, style, isInplace);
    // The flag is set on the view data after it is made, since its constructor here takes only
    // properties, style and in-place state.
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomGroupBoxProperties::CreateViewInfo() const {
    return std::make_unique<TuiGroupBoxViewInfo>();
}

const rtl::TMetaclass& TuiCustomGroupBoxProperties::GetContainerClass() const {
    return TuiCustomGroupBox::StaticClass();
}

} // namespace ui
