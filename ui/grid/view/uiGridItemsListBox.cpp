/*
 * Tells a press on a list line from the start of its drag and hands the drag to the grid site. The
 * inner list box remembers the line and point of a left press. The first move that leaves the drag
 * threshold or the pressed line selects that line and calls the outer list's DragItem, which turns
 * the press point into site coordinates and begins the site's drag with the object the list's kind
 * creates. A mouse-up or WM_CANCELMODE forgets the press, and Esc while a site drag runs cancels
 * that drag.
 */
#include "ui/grid/view/uiGridItemsListBox.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

TuiCustomGridItemsListBox* OuterListBox(const TuiInnerListBox& inner) {
    // Any other container gives nullptr; the inner box then starts no drag and cancels none.
    return dynamic_cast<TuiCustomGridItemsListBox*>(inner.ListContainer());
}

} // namespace

void TuiCustomGridItemsInnerListBox::WndProc(vcl::TMessage& message) {
    if (message.Msg == WM_CANCELMODE) {
        // The mouse capture was cancelled, so the pending press can no longer start a drag.
        FDragItemIndex = -1;
    }
    TuiInnerListBox::WndProc(message);
}

void TuiCustomGridItemsInnerListBox::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    if (button == vcl::mbLeft) {
        // A negative index, as for a press on no line, starts no drag in MouseMove.
        FDragItemIndex = ItemAtPos(vcl::Point(x, y), true);
        FPressPoint = vcl::Point(x, y);
    }
    TuiInnerListBox::MouseDown(button, shift, x, y);
}

void TuiCustomGridItemsInnerListBox::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiInnerListBox::MouseMove(shift, x, y);
    if (FDragItemIndex < 0) {
        return;
    }
    // Small moves over the pressed line keep waiting. Leaving the threshold, or reaching another
    // line even inside it, starts the drag.
    if (IsWithinDragThreshold(FPressPoint, x, y) && ItemAtPos(vcl::Point(x, y), true) == FDragItemIndex) {
        return;
    }
    // The index is cleared before the drag begins, so moves during the drag do not start it again.
    const int32_t index = std::exchange(FDragItemIndex, -1);
    SetItemIndex(index);
    if (TuiCustomGridItemsListBox* outer = OuterListBox(*this)) {
        outer->DragItem(index, FPressPoint);
    }
}

void TuiCustomGridItemsInnerListBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // The release of any button forgets the press.
    FDragItemIndex = -1;
    TuiInnerListBox::MouseUp(button, shift, x, y);
}

void TuiCustomGridItemsInnerListBox::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiCustomGridItemsListBox* outer = OuterListBox(*this);
    // Esc is taken only while a site drag runs; clearing key keeps the base from handling it as
    // well.
    if (key == VK_ESCAPE && outer && outer->GridView().Site().DragAndDropState() != ddsNone) {
        outer->GridView().Site().FinishDragAndDrop(false);
        key = 0;
        return;
    }
    TuiInnerListBox::KeyDown(key, shift);
}

TuiCustomGridItemsListBox::TuiCustomGridItemsListBox(rtl::TComponent* owner, TuiCustomGridView& gridView)
    : TuiListBox(owner, TuiCustomGridItemsInnerListBox::StaticClass(), TuiDataBinding::StaticClass()),
      FGridView(gridView) {
    // All lines share one height, set through ApplyLineHeight, and each is drawn through
    // DoDrawItem.
    SetListStyle(vcl::lbOwnerDrawFixed);
}

int32_t TuiCustomGridItemsListBox::IndexOfObject(const rtl::TObject* item) const {
    return Items().IndexOfObject(item);
}

vcl::TRect TuiCustomGridItemsListBox::ItemBoundsIn(const vcl::TControl& control, const rtl::TObject* item) const {
    const int32_t index = IndexOfObject(item);
    // Without the inner window's handle there are no line rectangles to read.
    if (index < 0 || !InnerListBox().HandleAllocated()) {
        return {};
    }
    const vcl::TRect line = InnerListBox().ItemRect(index);
    // The line's top-left corner goes from the inner box's client coordinates to the screen, then
    // into control's; the size is kept. Example: a line at (0,36), inner client origin at screen
    // (500,200), control origin at screen (300,100) gives (200,136).
    const vcl::TPoint topLeft = control.ScreenToClient(InnerListBox().ClientToScreen(line.TopLeft()));
    return vcl::Bounds(topLeft.X, topLeft.Y, line.Width(), line.Height());
}

void TuiCustomGridItemsListBox::DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect, const rtl::TObject* item) {
    const int32_t index = IndexOfObject(item);
    if (index >= 0) {
        DrawLine(canvas, rect, false, index);
    }
}

void TuiCustomGridItemsListBox::ApplyLineHeight() {
    SetItemHeight(LineHeight());
}

// The top line and the selection stay, the selection on the last line when its line went.
void TuiCustomGridItemsListBox::RefreshItems() {
    const int32_t topIndex = TopIndex();
    const int32_t itemIndex = ItemIndex();
    rtl::TStringList& items = Items();
    items.BeginUpdate();
    try {
        items.Clear();
        FillItems(items);
    } catch (...) {
        // EndUpdate also runs when FillItems throws, so the list is not left locked.
        items.EndUpdate();
        throw;
    }
    items.EndUpdate();
    // Example: a top line of 8 and a selection of 9, with 5 lines after the refill, give 4 and 4.
    // With no lines, both become -1.
    SetTopIndex(std::min(topIndex, Count() - 1));
    SetItemIndex(std::min(itemIndex, Count() - 1));
}

void TuiCustomGridItemsListBox::DragItem(int32_t index, vcl::TPoint pressPoint) {
    // The index is checked against the lines there now.
    if (index < 0 || index >= Count()) {
        return;
    }
    TuiGridSite& site = FGridView.Site();
    const vcl::TPoint point = site.ScreenToClient(InnerListBox().ClientToScreen(pressPoint));
    std::unique_ptr<TuiDragAndDropObject> object = CreateDragAndDropObject(Items().GetObject(index), point);
    // The kind may return nullptr for an item that cannot be dragged, and then nothing starts.
    if (object) {
        site.BeginDragAndDropOf(std::move(object));
    }
}

bool TuiCustomGridItemsListBox::DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect,
                                           vcl::TOwnerDrawState state) {
    DrawLine(canvas, rect, state.Contains(vcl::odSelected), index);
    // The focus rectangle is drawn over the line once the line is drawn.
    if (state.Contains(vcl::odFocused)) {
        canvas.DrawFocusRect(rect);
    }
    return true;
}

} // namespace ui
