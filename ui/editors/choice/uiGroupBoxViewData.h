#pragma once
// TuiGroupBoxViewData: lays a group box out: the editor's base picture and, for a standalone box (reached through the
// view info's editor), where its caption, caption text and frame go for its size, font, alignment and look.

#include "ui/editors/choice/uiGroupBoxViewInfo.h"
#include "ui/editors/framework/view/uiEditViewData.h"

namespace ui {

class TuiGroupBoxViewData : public TuiCustomEditViewData {
    RTL_DECLARE_CLASS(TuiGroupBoxViewData, TuiCustomEditViewData)
public:
    using TuiCustomEditViewData::TuiCustomEditViewData;

    void Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed, TuiCustomEditViewInfo& viewInfo,
                   vcl::TShiftState shift, std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) override;
};

} // namespace ui
