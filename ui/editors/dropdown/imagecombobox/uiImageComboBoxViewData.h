#pragma once
// TuiImageComboBoxViewData: lays out an image combo box's value: the item's image 2 pixels inside the client area at
// the side ImageAlign names (centred without descriptions), the description a gap after it (2 pixels standalone, 4 in
// place), no text at all when the image fills the room; and measures the editor with room for the image.

#include "ui/editors/dropdown/combobox/uiComboBoxViewData.h"

namespace ui {

class TuiCustomImageComboBoxProperties;
class TuiImageComboBoxViewInfo;

class TuiImageComboBoxViewData : public TuiCustomComboBoxViewData {
    RTL_DECLARE_CLASS(TuiImageComboBoxViewData, TuiCustomComboBoxViewData)
public:
    using TuiCustomComboBoxViewData::TuiCustomComboBoxViewData;

    void Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed, TuiCustomEditViewInfo& viewInfo,
                   vcl::TShiftState shift, std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) override;
    // The text and image of the editor's current item (or of value's item), the text through the display-text event.
    void ApplyDisplayValue(TuiCanvas& canvas, const rtl::Variant& value, TuiCustomEditViewInfo& viewInfo) override;
    // The unforced description of value's item.
    rtl::UnicodeString GetDisplayText(const rtl::Variant& value) override;

protected:
    // Room for the image beside the text, and at least its height.
    vcl::TSize GetContentSize(TuiCanvas& canvas, const rtl::Variant& value, const TuiEditSizeRequest& request) override;

private:
    TuiCustomImageComboBoxProperties& ImageProperties() const;
    // Places the image in the client area and returns the room left for the text.
    vcl::TRect PlaceImage(TuiImageComboBoxViewInfo& viewInfo, vcl::TRect textArea) const;
};

} // namespace ui
