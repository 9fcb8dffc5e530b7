/*
 * Paints a BLOB editor's value from the IconRect and IconIndex that its view data set. With no
 * icon but some text it draws the text over the background; otherwise it draws the icon, if any,
 * and then the background. Assign and Offset carry the icon fields along with the inherited text
 * fields.
 */
#include "ui/editors/dropdown/blob/uiBlobEditViewInfo.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "vcl/imagelists/ImageList.h"

namespace ui {

void TuiBlobEditViewInfo::Assign(const rtl::TPersistent* source) {
    // The icon fields are copied only from another BLOB view info; the base Assign then runs for
    // any source.
    if (const auto* other = dynamic_cast<const TuiBlobEditViewInfo*>(source)) {
        IconRect = other->IconRect;
        IconIndex = other->IconIndex;
    }
    TuiCustomTextEditViewInfo::Assign(source);
}

// The icon first, then the background around it, so that the icon's own pixels are painted once.
void TuiBlobEditViewInfo::PaintContent(TuiCanvas& canvas) {
    if (!canvas.RectVisible(Bounds)) {
        return;
    }
    // With no icon and no text, only the background and buttons are painted.
    if (IconIndex == -1 && !Text.empty()) {
        DrawEditBackgroundAndButtons(canvas, true);
        DrawText(canvas);
    } else {
        if (IconIndex != -1) {
            DrawIcon(canvas);
        }
        DrawEditBackgroundAndButtons(canvas, true);
    }
    // The focus rectangle sits one pixel inside the client area.
    if (Focused && !IsInplace && !PopupShown) {
        canvas.DrawFocusRect(InflateRectBy(ClientRect, -1, -1));
    }
}

void TuiBlobEditViewInfo::DrawIcon(TuiCanvas& canvas) {
    vcl::TRect visible;
    // An icon lying wholly outside the client area draws nothing and leaves the clip unchanged.
    if (!IntersectRects(visible, IconRect, ClientRect)) {
        return;
    }
    vcl::TCustomImageList& images = BlobImages();
    // The clip is pushed so that an overhanging icon is cut at the client edge. It is popped
    // before the exclusion below, so that exclusion outlasts this method.
    canvas.PushClipRegion();
    canvas.IntersectClipArea(visible);
    if (Transparent) {
        images.Draw(canvas.Canvas(), IconRect.Left, IconRect.Top, IconIndex, Enabled);
    } else {
        // An opaque icon is drawn through a bitmap filled with the background colour, so the icon
        // covers its area on its own.
        DrawImageThroughBitmap(canvas, images, IconIndex, IconRect, BackgroundColor, Enabled);
    }
    canvas.PopClipRegion();
    if (!Transparent) {
        // Excluding the painted area keeps the background drawn afterwards from overwriting the
        // opaque icon.
        canvas.ExcludeClipArea(visible);
    }
}

void TuiBlobEditViewInfo::Offset(int32_t dx, int32_t dy) {
    TuiCustomTextEditViewInfo::Offset(dx, dy);
    IconRect = ShiftRect(IconRect, dx, dy);
}

} // namespace ui
