#pragma once
// TuiCustomGroupBoxProperties: the description of a group box. A box holds no value and has no settings of its own
// here; the properties make the view data that lays a box out and the view info that paints it, standalone or in a
// host's cell.

#include "ui/editors/framework/properties/uiEditProperties.h"

namespace ui {

class TuiCustomGroupBoxProperties : public TuiCustomEditProperties {
    RTL_DECLARE_CLASS(TuiCustomGroupBoxProperties, TuiCustomEditProperties)
public:
    using TuiCustomEditProperties::TuiCustomEditProperties;

    std::unique_ptr<TuiCustomEditViewData> CreateViewData(TuiCustomEditStyle& style, bool isInplace,
                                                          bool extraFlag = false) override;
    std::unique_ptr<TuiCustomEditViewInfo> CreateViewInfo() const override;
    const rtl::TMetaclass& GetContainerClass() const override;
};

} // namespace ui
