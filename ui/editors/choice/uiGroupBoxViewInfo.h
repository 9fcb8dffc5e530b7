#pragma once
// TuiGroupBoxViewInfo: a group box's picture. It paints a standalone box in order: background, caption, the frame
// with the caption left out of it, and in a paint copy the items a descendant shows as edit buttons; the drawing of
// each step follows the box's look and is the box's. In a host's cell a box has no caption and no frame: the host's
// background handler paints it, or the background colour fills its bounds, and the items are drawn over it.

#include "ui/editors/choice/uiGroupBoxLayout.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"

namespace ui {

class TuiCustomGroupBox;

class TuiGroupBoxViewInfo : public TuiCustomEditViewInfo {
    RTL_DECLARE_CLASS(TuiGroupBoxViewInfo, TuiCustomEditViewInfo)
public:
    void PaintContent(TuiCanvas& canvas) override;
    void Offset(int32_t dx, int32_t dy) override;
    // A group's items are drawn as group box button view infos.
    std::unique_ptr<TuiEditButtonViewInfo> CreateButtonViewInfo() const override;
    // The caption in its text rectangle, clipped to its caption rectangle.
    virtual void DrawCaption(TuiCanvas& canvas);
    // The box painted; nullptr in a host's cell.
    TuiCustomGroupBox* GroupBox() const;

    // The caption's area (clipped to the box in panel mode), where its text goes, and the frame; empty in a cell.
    TuiGroupBoxLayout Layout;
};

} // namespace ui
