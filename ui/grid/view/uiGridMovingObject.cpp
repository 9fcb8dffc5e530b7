/*
 * Runs the picture side of a move drag. BeginDragAndDrop releases the picked-up element's pressed
 * state, builds the drag image and two arrow windows, then starts the base drag. Each DragAndDrop
 * step moves the image to the pointer, and each change of dirtiness hides or shows the image and
 * arrows together. EndDragAndDrop collects the screen bounds of whichever of them were showing,
 * frees them, and has the site repaint those areas at once.
 */
#include "ui/grid/view/uiGridMovingObject.h"

#include "rtl/WindowsApi.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/cells/uiGridCellViewInfo.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "vcl/controls/pointer/Cursors.h"

namespace ui {

TuiCustomGridMovingObject::~TuiCustomGridMovingObject() = default;

vcl::TCursor TuiCustomGridMovingObject::CursorFor(bool accepted) const {
    // Over a place that accepts, the plain arrow shows; elsewhere CanRemove picks the remove
    // cursor or the no-drop cursor.
    if (accepted) {
        return vcl::crArrow;
    }
    return CanRemove() ? crGridRemove : crGridNoDrop;
}

vcl::TRect TuiCustomGridMovingObject::ArrowsClientRect() const {
    return GridView().ViewInfo().ClientBounds();
}

// The element picked up was pressed by the mouse: it is moved, not clicked, and its picture shows it at rest (a
// skin's pressed header is another picture altogether).
void TuiCustomGridMovingObject::BeginDragAndDrop() {
    TuiCustomGridCellViewInfo* pickedUp = GridView().ViewInfo().GetHitTest(SourcePoint()).ViewInfo();
    // Only an element in the pressed state loses its capture.
    if (pickedUp != nullptr && pickedUp->State() == cmsPressed) {
        pickedUp->CaptureLost();
    }
    FDragImage.reset(new TuiDragImage(nullptr));
    InitDragImage();
    for (auto& arrow : FArrows) {
        // The arrows are made after the image because they take its alpha-blending setting.
        arrow.reset(new TuiDragAndDropArrow(nullptr, FDragImage->IsAlphaBlended()));
    }
    TuiCustomGridDragAndDropObject::BeginDragAndDrop();
}

// The view paints itself into the image with the element's top-left corner at the image's origin.
void TuiCustomGridMovingObject::InitDragImage() {
    const vcl::TRect bounds = SourceItemBounds();
    FDragImage->Init(bounds, SourcePoint());
    // An empty element leaves the image set up but unpainted.
    if (bounds.IsEmpty()) {
        return;
    }
    if (ComesFromCustomizationForm()) {
        DrawDragImage(FDragImage->ImageCanvas(), vcl::Rect(0, 0, bounds.Width(), bounds.Height()));
        return;
    }
    const HDC image = FDragImage->ImageCanvas().Handle();
    POINT previous{};
    // Moving the image's window origin to the element's top-left corner makes the view's paint
    // land with that corner at the image's (0,0). Example: an element at (120,30), 80 by 20, fills
    // the image with the view's pixels from (120,30) to (200,50).
    SetWindowOrgEx(image, bounds.Left, bounds.Top, &previous);
    try {
        GridView().Painter().Paint(&FDragImage->ImageCanvas());
    } catch (...) {
        // The origin is restored on a throw as well.
        SetWindowOrgEx(image, previous.x, previous.y, nullptr);
        throw;
    }
    SetWindowOrgEx(image, previous.x, previous.y, nullptr);
}

void TuiCustomGridMovingObject::ShowArrows(bool value) {
    const bool show = value && ShowsArrows();
    // Index 0 is the top or left place, index 1 the bottom or right one.
    const TuiArrowPlace places[2] = {AreArrowsVertical() ? apTop : apLeft, AreArrowsVertical() ? apBottom : apRight};
    for (size_t i = 0; i < FArrows.size(); ++i) {
        // The arrows exist only between BeginDragAndDrop and EndDragAndDrop; outside that they are
        // null and skipped.
        if (!FArrows[i]) {
            continue;
        }
        if (show) {
            // Each arrow that shows is placed again, since the place it points at may have
            // changed.
            FArrows[i]->Init(&Control(), ArrowAreaBounds(places[i]), ArrowsClientRect(), places[i]);
        }
        FArrows[i]->SetImageVisible(show);
    }
}

void TuiCustomGridMovingObject::ShowDragImage(bool value) {
    if (!FDragImage) {
        return;
    }
    if (value) {
        // CurMousePos is in the control's client coordinates, while the image moves in screen
        // coordinates.
        FDragImage->MoveTo(Control().ClientToScreen(CurMousePos()));
    }
    FDragImage->SetImageVisible(value);
}

void TuiCustomGridMovingObject::DirtyChanged() {
    TuiCustomGridDragAndDropObject::DirtyChanged();
    ShowArrows(!Dirty());
    ShowDragImage(!Dirty());
}

void TuiCustomGridMovingObject::DragAndDrop(vcl::TPoint point, bool& accepted) {
    TuiCustomGridDragAndDropObject::DragAndDrop(point, accepted);
    ShowDragImage(true);
}

void TuiCustomGridMovingObject::EndDragAndDrop(bool accepted) {
    TuiCustomGridDragAndDropObject::EndDragAndDrop(accepted);
    std::vector<vcl::TRect> covered;
    for (auto& arrow : FArrows) {
        AddShownBounds(arrow.get(), covered);
        arrow.reset();
    }
    AddShownBounds(FDragImage.get(), covered);
    FDragImage.reset();
    // What they covered shows again before the drop's work (a regrouping) runs, not once it is done.
    GridView().Site().ShowPaintingNow(covered);
}

void TuiCustomGridMovingObject::AddShownBounds(const vcl::TWinControl* window, std::vector<vcl::TRect>& bounds) {
    RECT rect{};
    if (window != nullptr && window->HandleAllocated() && IsWindowVisible(window->WindowHandle()) &&
        GetWindowRect(window->WindowHandle(), &rect)) {
        bounds.push_back({rect.left, rect.top, rect.right, rect.bottom});
    }
}

} // namespace ui
