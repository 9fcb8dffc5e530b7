/*
 * Paints the image combo box value: the base text view first, then the item's image, clipped to
 * the part of ImageRect inside BorderRect. Assign copies the image fields before the base fields,
 * and Offset moves ImageRect together with the rest of the view.
 */
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxViewInfo.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "vcl/imagelists/ImageList.h"

namespace ui {

void TuiImageComboBoxViewInfo::Assign(const rtl::TPersistent* source) {
    // Only another image view info supplies the image fields; any other source copies just the
    // base fields.
    if (const auto* other = dynamic_cast<const TuiImageComboBoxViewInfo*>(source)) {
        ImageRect = other->ImageRect;
        ShowDescriptions = other->ShowDescriptions;
        ImageAlign = other->ImageAlign;
        ImageIndex = other->ImageIndex;
        Images = other->Images;
    }
    TuiCustomTextEditViewInfo::Assign(source);
}

bool TuiImageComboBoxViewInfo::HasDrawableImage() const {
    // The index must fall inside the list's count.
    return Images != nullptr && ImageIndex >= 0 && ImageIndex < Images->Count();
}

void TuiImageComboBoxViewInfo::PaintContent(TuiCanvas& canvas) {
    if (!canvas.RectVisible(Bounds)) {
        return;
    }
    TuiCustomTextEditViewInfo::PaintContent(canvas);
    if (!HasDrawableImage()) {
        return;
    }
    vcl::TRect clip;
    // An image wholly outside the border is not drawn.
    if (!IntersectRects(clip, ImageRect, BorderRect)) {
        return;
    }
    // The push and pop pair restores the clip that was in force before.
    canvas.PushClipRegion();
    canvas.IntersectClipArea(clip);
    // Transparent or native editors on Vista and later draw straight onto the canvas; the others
    // draw through a bitmap filled with BackgroundColor.
    if (Transparent || (NativeStyle && OSFlags().IsWinVistaOrLater)) {
        Images->Draw(canvas.Canvas(), ImageRect.Left, ImageRect.Top, ImageIndex, Enabled);
    } else {
        DrawImageThroughBitmap(canvas, *Images, ImageIndex, ImageRect, BackgroundColor, Enabled);
    }
    canvas.PopClipRegion();
}

void TuiImageComboBoxViewInfo::Offset(int32_t dx, int32_t dy) {
    TuiCustomTextEditViewInfo::Offset(dx, dy);
    ImageRect = ShiftRect(ImageRect, dx, dy);
}

} // namespace ui
