#pragma once
// TuiBlobEditViewData: lays out a BLOB editor's value for painting. Under bpsIcon it chooses the kind's icon (the
// empty one for Null and for an empty text), centred in the client area; otherwise the value's text on one row,
// ending in an ellipsis where it is cut (in a cell only when the cell is focused). An automatic kind is resolved
// first; one that stays unresolved shows neither icon nor text.

#include "ui/editors/dropdown/edit/uiDropDownEditViewData.h"

namespace ui {

class TuiCustomBlobEditProperties;

class TuiBlobEditViewData : public TuiCustomDropDownEditViewData {
    RTL_DECLARE_CLASS(TuiBlobEditViewData, TuiCustomDropDownEditViewData)
public:
    using TuiCustomDropDownEditViewData::TuiCustomDropDownEditViewData;

    void Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed, TuiCustomEditViewInfo& viewInfo,
                   vcl::TShiftState shift, std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) override;
    void ApplyDisplayValue(TuiCanvas& canvas, const rtl::Variant& value, TuiCustomEditViewInfo& viewInfo) override;
    rtl::UnicodeString GetDisplayText(const rtl::Variant& value) override;

protected:
    void PrepareTextOutput(TuiCanvas& canvas, TuiCustomTextEditViewInfo& viewInfo) override;
    // Room for the icon beside the content under bpsIcon.
    vcl::TSize GetContentSize(TuiCanvas& canvas, const rtl::Variant& value, const TuiEditSizeRequest& request) override;

private:
    TuiCustomBlobEditProperties& BlobProperties() const;
};

} // namespace ui
