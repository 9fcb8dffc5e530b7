#pragma once
// TuiImageComboBoxViewInfo: the picture of an image combo box's value: the text view, plus the item's image in its
// rectangle, drawn over the editor's background (or straight onto the canvas when the editor is transparent or
// native), in the disabled look when the editor is disabled.

#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxProperties.h"
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"

#include <cstdint>

namespace ui {

class TuiImageComboBoxViewInfo : public TuiCustomTextEditViewInfo {
    RTL_DECLARE_CLASS(TuiImageComboBoxViewInfo, TuiCustomTextEditViewInfo)
public:
    void Assign(const rtl::TPersistent* source) override;
    void PaintContent(TuiCanvas& canvas) override;
    // The image moves with the view.
    void Offset(int32_t dx, int32_t dy) override;

    vcl::TRect ImageRect;
    bool ShowDescriptions = true;
    TuiImageAlign ImageAlign = iaLeft;
    // -1: none.
    int32_t ImageIndex = -1;
    vcl::TCustomImageList* Images = nullptr; // not owned

private:
    bool HasDrawableImage() const;
};

} // namespace ui
