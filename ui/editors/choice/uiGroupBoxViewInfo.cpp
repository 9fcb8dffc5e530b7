/*
 * Paints a group box from the layout its view data computed, leaving each drawing step to the box
 * itself, and keeps that layout in step with the view info when it moves.
 */
#include "ui/editors/choice/uiGroupBoxViewInfo.h"

#include "ui/editors/choice/uiGroupBox.h"
#include "ui/editors/choice/uiGroupBoxButtonViewInfo.h"

namespace ui {

TuiCustomGroupBox* TuiGroupBoxViewInfo::GroupBox() const {
    return dynamic_cast<TuiCustomGroupBox*>(Edit);
}

void TuiGroupBoxViewInfo::PaintContent(TuiCanvas& canvas) {
    // In a host's cell, or for an editor that is not a group box, only the background and the
    // items are drawn.
    TuiCustomGroupBox* box = IsInplace ? nullptr : GroupBox();
    if (box == nullptr) {
        PaintBackground(canvas, Bounds, true, {});
        DrawButtons(canvas);
        return;
    }
    // The clip is saved because the caption exclusion below would otherwise stay in force after
    // painting; the catch restores it when a step throws too.
    canvas.PushClipRegion();
    try {
        box->PaintBackground(canvas, Layout);
        DrawCaption(canvas);
        // Outside panel mode the frame must not run through the caption, so the caption's area is
        // cut out of the clip before the frame is painted.
        if (!box->IsPanel() && !Layout.CaptionRect.IsEmpty()) {
            canvas.ExcludeClipArea(Layout.CaptionRect);
        }
        box->PaintFrame(canvas, Layout);
        if (IsPaintCopy) {
            DrawButtons(canvas);
        }
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
}

void TuiGroupBoxViewInfo::DrawCaption(TuiCanvas& canvas) {
    if (TuiCustomGroupBox* box = GroupBox()) {
        box->DrawCaption(canvas, Layout);
    }
}

std::unique_ptr<TuiEditButtonViewInfo> TuiGroupBoxViewInfo::CreateButtonViewInfo() const {
    return std::make_unique<TuiGroupBoxButtonViewInfo>();
}

void TuiGroupBoxViewInfo::Offset(int32_t dx, int32_t dy) {
    TuiCustomEditViewInfo::Offset(dx, dy);
    // All three layout rectangles move with the view info, so caption, text and frame stay where
    // the base rectangles went.
    for (vcl::TRect* rect : {&Layout.CaptionRect, &Layout.TextRect, &Layout.FrameRect}) {
        *rect = vcl::OffsetRect(*rect, dx, dy);
    }
}

} // namespace ui
