#include "ui/grid/view/uiGridSite.h"

#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridDragAndDrop.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/system/Messages.h"
#include "vcl/system/Win32.h"

#include <algorithm>

namespace ui {

TuiGridSite::TuiGridSite(TuiCustomGridViewInfo& viewInfo) : TuiControl(nullptr), FViewInfo(viewInfo) {
    SetKeys(TuiControlKeys{kArrows, kChars});
    SetBorderStyle(uicbsNone);
}

TuiGridSite::~TuiGridSite() = default;

TuiCustomGridView& TuiGridSite::GridView() const {
    return FViewInfo.GridView();
}

vcl::TCursor TuiGridSite::GetCurrentCursor(int32_t x, int32_t y) const {
    const vcl::TCursor cursor = GridView().Controller().GetCursor(x, y);
    return cursor != 0 ? cursor : TuiControl::GetCurrentCursor(x, y);
}

vcl::TRect TuiGridSite::GetClientBounds() const {
    vcl::TRect bounds = TuiControl::GetClientBounds();
    FViewInfo.AdjustClientBounds(bounds);
    return bounds;
}

vcl::TRect TuiGridSite::GetHScrollBarBounds() const {
    vcl::TRect bounds = TuiControl::GetHScrollBarBounds();
    FViewInfo.AdjustHScrollBarBounds(bounds);
    return bounds;
}

void TuiGridSite::SetParent(vcl::TWinControl* parent) {
    vcl::TWinControl* oldParent = Parent();
    if (parent != oldParent) {
        TuiCustomGrid* grid = GridView().Grid();
        if (parent && grid) {
            LookAndFeel().SetMaster(&grid->LookAndFeel());
        }
        if (!parent && oldParent && grid && grid->FocusedView() == &GridView() && Focused() &&
            !oldParent->ComponentState().Contains(rtl::TComponentState::csDestroying) && oldParent->CanFocus()) {
            oldParent->SetFocus();
        }
    }
    TuiControl::SetParent(parent);
}

void TuiGridSite::KeepPaintedPixels() {
    if (!FShownFrame) {
        FShownFrame = std::make_unique<vcl::TBitmap>(Width(), Height());
    } else if (FShownFrame->Width() != Width() || FShownFrame->Height() != Height()) {
        FShownFrame->SetSize(Width(), Height());
    }
    // Only what this paint could reach: beyond it the device context holds another window's pixels, or none.
    RECT box;
    if (GetClipBox(UICanvas().Handle(), &box) == ERROR) {
        return;
    }
    const vcl::TRect painted =
        vcl::Rect(std::max<int32_t>(box.left, 0), std::max<int32_t>(box.top, 0), std::min<int32_t>(box.right, Width()),
                  std::min<int32_t>(box.bottom, Height()));
    if (!painted.IsEmpty()) {
        FShownFrame->Canvas().CopyRect(painted, UICanvas().Canvas(), painted);
    }
}

void TuiGridSite::PaintShownFrame() {
    TuiControl::Paint();
    // The view's parts (a navigator bar) included.
    const vcl::TRect area = TuiControl::GetClientBounds();
    const bool covered = FShownFrame && area.Right <= FShownFrame->Width() && area.Bottom <= FShownFrame->Height();
    if (!covered) {
        UICanvas().FillRectColor(area, FViewInfo.GetBackgroundColor());
    }
    if (FShownFrame) {
        const vcl::TRect kept = vcl::Rect(area.Left, area.Top, std::min(area.Right, FShownFrame->Width()),
                                          std::min(area.Bottom, FShownFrame->Height()));
        UICanvas().Canvas().CopyRect(kept, FShownFrame->Canvas(), kept);
    }
}

// Wine hands a window's painting to the display only when the thread looks for input: a wait of no time does it.
void TuiGridSite::ShowPaintingNow(const std::vector<vcl::TRect>& screenRects) {
    if (!HandleAllocated()) {
        return;
    }
    const HWND form = GetAncestor(WindowHandle(), GA_ROOT);
    for (const vcl::TRect& bounds : screenRects) {
        RECT rect{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
        MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&rect), 2);
        RedrawWindow(form, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

void TuiGridSite::ScrollPixels(int32_t dx, int32_t dy, const vcl::TRect& rect) {
    ScrollWindowEx(Handle(), dx, dy, vcl::AsRECT(&rect), vcl::AsRECT(&rect), nullptr, nullptr,
                   SW_INVALIDATE | SW_ERASE);
    if (FShownFrame) {
        TuiCanvas frame(FShownFrame->Canvas());
        frame.PushClipRegion();
        frame.IntersectClipArea(rect);
        const vcl::TRect moved = vcl::Rect(rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy);
        frame.Canvas().CopyRect(moved, frame.Canvas(), rect);
        frame.PopClipRegion();
    }
}

void TuiGridSite::Paint() {
    if (Left() == GridSiteParkingLeft) {
        return;
    }
    // A message box over a locked view asks for paints the layout cannot answer yet.
    if (GridView().IsUpdateLocked() || FViewInfo.IsCalculating()) {
        PaintShownFrame();
        return;
    }
    auto* drag = DragAndDropState() == ddsInProcess
                     ? dynamic_cast<TuiCustomGridDragAndDropObject*>(&DragAndDropObject())
                     : nullptr;
    if (drag != nullptr) {
        drag->BeforePaint();
    }
    TuiControl::Paint();
    GridView().Painter().Paint();
    KeepPaintedPixels();
    if (drag != nullptr) {
        drag->AfterPaint();
    }
}

void TuiGridSite::BoundsChanged() {
    if (ControlState().Contains(vcl::csCreating)) {
        TuiControl::BoundsChanged();
        return;
    }
    const vcl::TSize oldSize = FClientSize;
    const vcl::TRect client = GetClientBounds();
    FClientSize = vcl::TSize{client.Right, client.Bottom};
    if (FViewInfo.IsVisibilityChanging()) {
        return;
    }
    const bool changed = oldSize.cx != FClientSize.cx || oldSize.cy != FClientSize.cy;
    // A layout follows the bars it shows itself.
    const bool layoutFollows = FViewInfo.IsCalculating() || FViewInfo.IsFollowingScrollBars();
    if (oldSize.cx > 0 && oldSize.cy > 0 && changed && !layoutFollows) {
        if (UpdatingScrollBars()) {
            StartDeferredSizeChanged();
        } else if (CanTakeSizeChange()) {
            GridView().SiteSizeChanged();
        }
    }
    TuiControl::BoundsChanged();
}

bool TuiGridSite::CanTakeSizeChange() const {
    for (const TuiCustomGridView* view = &GridView(); view != nullptr; view = view->MasterGridView()) {
        const TuiCustomGridViewInfo& viewInfo = view->ViewInfo();
        if (viewInfo.IsCalculating() || viewInfo.IsVisibilityChanging()) {
            return false;
        }
    }
    return true;
}

void TuiGridSite::StartDeferredSizeChanged() {
    if (!FDeferredSizeTimer) {
        FDeferredSizeTimer = std::make_unique<TuiTimer>(nullptr);
        FDeferredSizeTimer->SetInterval(1);
        FDeferredSizeTimer->SetOnTimer([this](rtl::TObject*) {
            FDeferredSizeTimer->SetEnabled(false);
            GridView().SiteSizeChanged();
        });
    }
    FDeferredSizeTimer->SetEnabled(false);
    FDeferredSizeTimer->SetEnabled(true);
}

bool TuiGridSite::CanFocusOnClickAt(int32_t x, int32_t y) const {
    return TuiControl::CanFocusOnClickAt(x, y) && !GridView().Controller().KeepsFocusForPressAt(vcl::Point(x, y));
}

void TuiGridSite::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    const vcl::TPoint screenPoint = ClientToScreen(vcl::Point(x, y));
    const HWND window = Handle();
    if (GridView().Controller().PrepareForPress(button, shift, vcl::Point(x, y))) {
        TuiControl::MouseDown(button, shift, x, y);
        if (link.Alive() && HandleAllocated() &&
            (Handle() != window || ClientToScreen(vcl::Point(x, y)) != screenPoint)) {
            GridView().Controller().PressMovedSite(button, screenPoint, window);
        }
    } else if (link.Alive()) {
        SetMouseCapture(false);
    }
}

void TuiGridSite::BeforeMouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::BeforeMouseDown(button, shift, x, y);
    if (HandleAllocated()) {
        GridView().Controller().MouseDown(button, shift, x, y);
    }
}

void TuiGridSite::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseMove(shift, x, y);
    if (DragAndDropState() == ddsNone) {
        GridView().Controller().MouseMove(shift, x, y);
    }
}

void TuiGridSite::MouseLeave(vcl::TControl* control) {
    TuiControl::MouseLeave(control);
    if (HandleAllocated()) {
        GridView().Controller().MouseLeave();
    }
}

// A click's handlers (a cell's click) may free the grid, and the site with it.
void TuiGridSite::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    if (DragAndDropState() != ddsNone) {
        TuiControl::MouseUp(button, shift, x, y);
        if (link.Alive()) {
            GridView().Controller().MouseUp(button, shift, x, y);
        }
        return;
    }
    GridView().Controller().MouseUp(button, shift, x, y);
    if (link.Alive()) {
        TuiControl::MouseUp(button, shift, x, y);
    }
}

void TuiGridSite::CancelMouseOperations() {
    TuiControl::CancelMouseOperations();
    GridView().Controller().CancelMouseOperations();
}

void TuiGridSite::DragOver(rtl::TObject* source, int32_t x, int32_t y, vcl::TDragState state, bool& accept) {
    TuiControl::DragOver(source, x, y, state, accept);
    GridView().Controller().DragOver(vcl::Point(x, y), state);
}

void TuiGridSite::DoStartDrag(vcl::TDragObject*& dragObject) {
    GridView().Controller().BeforeStartDrag();
    TuiControl::DoStartDrag(dragObject);
}

bool TuiGridSite::HasDragImages() const {
    const vcl::TSize size = GetDragImagesSize();
    return size.cx > 0 && size.cy > 0;
}

vcl::TSize TuiGridSite::GetDragImagesSize() const {
    return GridView().Controller().DragImageSize();
}

void TuiGridSite::DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect) {
    GridView().Controller().DrawDragImage(canvas, rect);
}

void TuiGridSite::DragDrop(rtl::TObject* source, int32_t x, int32_t y) {
    TuiControl::DragDrop(source, x, y);
    GridView().Controller().DragDrop(vcl::Point(x, y));
}

void TuiGridSite::DoEndDrag(rtl::TObject* target, int32_t x, int32_t y) {
    GridView().Controller().EndDrag(target, vcl::Point(x, y));
    TuiControl::DoEndDrag(target, x, y);
}

void TuiGridSite::EndDragAndDrop(bool accepted) {
    GridView().Controller().EndDragAndDrop(accepted);
    TuiControl::EndDragAndDrop(accepted);
}

bool TuiGridSite::IsSysCharHandledByMaster(char16_t key) {
    TuiCustomGridView* master = GridView().MasterGridView();
    return master != nullptr && master->Controller().ProcessDetailSysChar(GridView(), key);
}

void TuiGridSite::Dispatch(vcl::TMessage& message) {
    if (message.Msg == vcl::CM_WANTSPECIALKEY) {
        message.Result = GridView().Controller().WantsDialogKey(static_cast<uint16_t>(message.WParam)) ? 1 : 0;
        return;
    }
    // A detail's master may claim a system character for its own tabs: the site never sees it then.
    if (message.Msg == vcl::CN_SYSCHAR && IsSysCharHandledByMaster(static_cast<char16_t>(message.WParam))) {
        message.Result = 1;
        return;
    }
    // The grid's listeners may keep a key from the site.
    if ((message.Msg == vcl::CN_KEYDOWN || message.Msg == vcl::CN_SYSKEYDOWN) && GridView().Grid() != nullptr &&
        GridView().Grid()->SendNotifications(gnkKeyDown, {.GridView = &GridView(), .Message = &message})) {
        message.Result = 1;
        return;
    }
    TuiControl::Dispatch(message);
}

void TuiGridSite::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
    FContextPopupKeyboardInvoked = mousePos == uiInvalidPoint;
    TuiControl::DoContextPopup(mousePos, handled);
}

bool TuiGridSite::ShowContextMenu(rtl::TComponent* menu, int32_t x, int32_t y) {
    TuiCustomGrid* grid = GridView().Grid();
    if (grid != nullptr &&
        grid->SendNotifications(gnkContextPopup,
                                {.GridView = &GridView(), .KeyboardInvoked = FContextPopupKeyboardInvoked})) {
        return true;
    }
    return TuiControl::ShowContextMenu(menu, x, y);
}

void TuiGridSite::InitScrollBarsParameters() {
    GridView().Controller().InitScrollBarsParameters();
}

void TuiGridSite::Scroll(TScrollBarKind kind, TScrollCode code, int32_t& position) {
    GridView().Controller().Scroll(kind, code, position);
}

bool TuiGridSite::StartDragAndDrop(vcl::TPoint point) {
    FStartingDragAndDropObject = GridView().Controller().CreateDragAndDropObject(point);
    return FStartingDragAndDropObject != nullptr;
}

void TuiGridSite::BeginDragAndDropOf(std::unique_ptr<TuiDragAndDropObject> object) {
    FinishDragAndDrop(false);
    FStartingDragAndDropObject = std::move(object);
    BeginDragAndDrop();
}

std::unique_ptr<TuiDragAndDropObject> TuiGridSite::CreateDragAndDropObject() {
    if (FStartingDragAndDropObject) {
        return std::move(FStartingDragAndDropObject);
    }
    return TuiControl::CreateDragAndDropObject();
}

void TuiGridSite::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiControl::KeyDown(key, shift);
    if (key != 0) {
        GridView().Controller().KeyDown(key, shift);
    }
}

// The controller first: a character it swallows (the space of Ctrl+Space) reaches no OnKeyPress handler.
void TuiGridSite::KeyPress(char16_t& key) {
    GridView().Controller().KeyPress(key);
    if (key != 0) {
        TuiControl::KeyPress(key);
    }
}

void TuiGridSite::FocusChanged() {
    const vcl::TControlLink link(this);
    TuiControl::FocusChanged();
    if (link.Alive() && Focused()) {
        GridView().SetFocused(true);
    }
    // The view's focus handlers may have freed the site.
    if (TuiCustomGrid* grid = link.Alive() ? GridView().Grid() : nullptr) {
        grid->SetControlFocused(Focused());
    }
}

} // namespace ui
