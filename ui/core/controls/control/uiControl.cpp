/*
 * Base control of the library: a custom control with a canvas wrapper, a look and feel whose
 * changes reach LookAndFeelChanged, optional scroll bars and size grip as internal child windows,
 * child components, font listeners and a popup menu component. Dispatch routes window and
 * framework messages to virtual hooks (text, visibility, font, colour, mouse enter and leave,
 * settings), answers dialog codes, passes invalidation notices up the parents and, on Windows 7,
 * composes paints in a reused bitmap. Paint frames the control with the active painter and clips
 * to the client area before the inherited paint. Free functions invalidate or update any windowed
 * control.
 */
#include "ui/core/controls/control/uiControl.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/control/uiDragObjectImages.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/controls/services/uiSystemControllers.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDCServices.h"
#include "ui/core/graphics/uiRegion.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/core/objects/uiObjectLinks.h"
#include "ui/core/system/uxSystemInfo.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// The bitmap a paint composes in, kept from one paint to the next and grown as needed: a new device bitmap and its
// device contexts asked the window server about the displays three times under Wine, on every paint. A paint inside
// another paint gets a bitmap of its own.
class TPaintBitmapLease {
public:
    TPaintBitmapLease(int32_t width, int32_t height) {
        // A paint inside another one gets an exactly sized bitmap of its own, freed with the
        // lease.
        if (SharedBusy) {
            FOwn = std::make_unique<vcl::TBitmap>(width, height);
            FBitmap = FOwn.get();
            return;
        }
        SharedBusy = true;
        FBitmap = &Shared();
        // The shared bitmap only grows: 300x50 then 100x200 leaves it 300x200; each paint uses
        // only the corner its update rectangle needs.
        if (FBitmap->Width() < width || FBitmap->Height() < height) {
            FBitmap->SetSize(std::max(FBitmap->Width(), width), std::max(FBitmap->Height(), height));
        }
    }
    ~TPaintBitmapLease() {
        // Only the lease that took the shared bitmap releases it; a nested lease leaves the flag
        // to the outer one.
        if (!FOwn) {
            SharedBusy = false;
        }
    }
    TPaintBitmapLease(const TPaintBitmapLease&) = delete;
    TPaintBitmapLease& operator=(const TPaintBitmapLease&) = delete;
    vcl::TBitmap& Bitmap() const { return *FBitmap; }

private:
    // Never destroyed: painting may go on while the process's statics are torn down.
    static vcl::TBitmap& Shared() {
        static auto* bitmap = new vcl::TBitmap();
        return *bitmap;
    }

    // Set while a lease holds the shared bitmap, for the whole process.
    static inline bool SharedBusy = false;
    std::unique_ptr<vcl::TBitmap> FOwn;
    vcl::TBitmap* FBitmap = nullptr; // not owned
};

} // namespace

TuiControl::TuiControl(rtl::TComponent* owner)
    : TCustomControl(owner), FCanvas(std::make_unique<TuiCanvas>(Canvas())),
      FLookAndFeel(std::make_unique<TuiLookAndFeel>(this)), FDefaultCursor(Cursor()) {
    // Changes arriving once destruction has begun are dropped, so LookAndFeelChanged never runs on
    // a control being torn down.
    FLookAndFeel->SetOnChanged([this](TuiLookAndFeel* sender, TuiLookAndFeelValues changed) {
        if (!IsDestroying()) {
            LookAndFeelChanged(sender, changed);
        }
    });
    CreateScrollBars();
    SetTabStop(MayFocus());
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csParentBackground);
    SetControlStyle(style);
    // The destructor removes this listener before anything else is released.
    GetResourceStringsRepository().AddListener(this);
}

TuiControlChildComponent::TuiControlChildComponent(rtl::TComponent* owner) : TuiComponent(owner) {}

// With takeControlOwner the component is owned by the control's owner, otherwise by nothing;
// registering sets the child's control.
TuiControlChildComponent::TuiControlChildComponent(TuiControl* control, bool takeControlOwner)
    : TuiComponent(takeControlOwner && control ? control->Owner() : nullptr) {
    if (control) {
        control->AddChildComponent(this);
    }
}

TuiControlChildComponent::~TuiControlChildComponent() {
    // RemoveChildComponent also clears the child's control through SetControl.
    if (FControl) {
        FControl->RemoveChildComponent(this);
    }
}

bool TuiControlChildComponent::IsDestroying() const {
    return ComponentState().Contains(rtl::TComponentState::csDestroying);
}

void TuiControl::AddChildComponent(TuiControlChildComponent* child) {
    // A child is listed once, but SetControl runs on every call.
    if (std::find(FChildComponents.begin(), FChildComponents.end(), child) == FChildComponents.end()) {
        FChildComponents.push_back(child);
    }
    child->SetControl(this);
}

void TuiControl::RemoveChildComponent(TuiControlChildComponent* child) {
    std::erase(FChildComponents, child);
    child->SetControl(nullptr);
}

TuiControl::~TuiControl() {
    GetResourceStringsRepository().RemoveListener(this);
    // Iterates a copy, as RemoveChildComponent erases from the list; each child is left without a
    // control.
    for (TuiControlChildComponent* child : std::vector<TuiControlChildComponent*>(FChildComponents)) {
        RemoveChildComponent(child);
    }
    // A drag still running is ended without a drop before the scroll bars and look and feel go.
    if (Dragging()) {
        EndDrag(false);
    }
    DestroyScrollBars();
    FFontListeners.clear();
    FLookAndFeel.reset();
    DetachObjectLinks(this);
}

bool TuiControl::IsDestroying() const {
    return ComponentState().Contains(rtl::TComponentState::csDestroying);
}

void TuiControl::SetBorderStyle(TuiControlBorderStyle value) {
    if (value != FBorderStyle) {
        FBorderStyle = value;
        BoundsChanged();
    }
}

void TuiControl::SetScrollBars(vcl::TScrollStyle value) {
    if (value != FScrollBars) {
        FScrollBars = value;
        BoundsChanged();
    }
}

TuiCustomLookAndFeelPainterClass TuiControl::GetPainter() const {
    return FLookAndFeel->ActivePainter();
}

int32_t TuiControl::GetBorderSize() const {
    // No border takes no space; any other style takes the active painter's frame width.
    return FBorderStyle == uicbsNone ? 0 : GetPainter()->FrameWidth();
}

vcl::TRect TuiControl::GetBounds() const {
    // Without a window the bounds come from Width and Height at the origin.
    return HandleAllocated() ? ClientRect() : vcl::TRect{0, 0, Width(), Height()};
}

vcl::TRect TuiControl::GetClientBounds() const {
    vcl::TRect bounds = GetBounds();
    const int32_t border = GetBorderSize();
    // Example: 100x80 bounds, border 2 and a visible horizontal bar 17 high give {2, 2, 98, 61}.
    bounds = {bounds.Left + border, bounds.Top + border, bounds.Right - border, bounds.Bottom - border};
    if (IsHScrollBarVisible()) {
        bounds.Bottom -= FHScrollBar->Height();
    }
    if (IsVScrollBarVisible()) {
        bounds.Right -= FVScrollBar->Width();
    }
    return bounds;
}

bool TuiControl::CanFocusOnClick() const {
    // Clicks never take focus at design time.
    return !ComponentState().Contains(rtl::TComponentState::csDesigning) && FFocusOnClick && MayFocus() && CanFocus();
}

bool TuiControl::IsInternalControl(const vcl::TControl* control) const {
    return control && (control == FHScrollBar || control == FVScrollBar || control == FSizeGrip);
}

TuiMouseWheelScrollingKind TuiControl::GetMouseWheelScrollingKind() const {
    return IsVScrollBarVisible() ? mwskVertical : mwskNone;
}

uint32_t TuiControl::AddFontListener(TFontListener listener) {
    // Each call takes the ID after the last one handed out; it is the key RemoveFontListener
    // removes by.
    FFontListeners.emplace_back(++FLastFontListenerID, std::move(listener));
    return FLastFontListenerID;
}

void TuiControl::RemoveFontListener(uint32_t listenerID) {
    // An unknown ID removes nothing.
    std::erase_if(FFontListeners, [listenerID](const auto& entry) { return entry.first == listenerID; });
}

void TuiControl::CreateParams(vcl::TCreateParams& params) {
    TCustomControl::CreateParams(params);
    // Keeps the control's own painting off its child windows, such as the scroll bars.
    params.Style |= WS_CLIPCHILDREN;
}

void TuiControl::CreateWnd() {
    TCustomControl::CreateWnd();
    // Runs once the window exists, so the internal controls get a parent with a handle.
    InitControl();
}

void TuiControl::InitControl() {
    // Controls that need no scroll bars never parent the internal controls.
    if (!NeedsScrollBars()) {
        return;
    }
    for (vcl::TWinControl* internal :
         {static_cast<vcl::TWinControl*>(FHScrollBar), static_cast<vcl::TWinControl*>(FVScrollBar),
          static_cast<vcl::TWinControl*>(FSizeGrip)}) {
        if (internal) {
            internal->SetParent(this);
        }
    }
}

void TuiControl::Resize() {
    TCustomControl::Resize();
    BoundsChanged();
}

void TuiControl::BoundsChanged() {
    UpdateScrollBars();
    if (NeedsRedrawOnResize()) {
        Invalidate();
    }
}

void TuiControl::FocusChanged() {
    if (FOnFocusChanged) {
        FOnFocusChanged(this);
    }
}

void TuiControl::FontChanged() {
    // A listener may remove others (or itself) while it hears the change: each is looked up before it is called.
    std::vector<uint32_t> listenerIDs;
    for (const auto& entry : FFontListeners) {
        // IDs are copied first, because a listener may change FFontListeners while it runs.
        listenerIDs.push_back(entry.first);
    }
    for (const uint32_t id : listenerIDs) {
        const auto found = std::find_if(FFontListeners.begin(), FFontListeners.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found != FFontListeners.end()) {
            // Copied out so that removing its own entry during the call does not destroy the
            // function being run.
            const TFontListener listener = found->second;
            listener(this, Font());
        }
    }
    Invalidate();
}

void TuiControl::MouseEnter(vcl::TControl*) {
    if (FOnMouseEnter) {
        FOnMouseEnter(this);
    }
}

void TuiControl::MouseLeave(vcl::TControl*) {
    if (FOnMouseLeave) {
        FOnMouseLeave(this);
    }
}

intptr_t TuiControl::DialogCode() const {
    intptr_t code = 0;
    // Example: arrows and tab wanted with Ctrl held give only DLGC_WANTARROWS, so Ctrl+Tab still
    // reaches the dialog.
    code |= FKeys.Contains(kAll) ? DLGC_WANTALLKEYS : 0;
    code |= FKeys.Contains(kArrows) ? DLGC_WANTARROWS : 0;
    code |= FKeys.Contains(kChars) ? DLGC_WANTCHARS : 0;
    code |= FKeys.Contains(kTab) && !IsControlKeyDown() ? DLGC_WANTTAB : 0;
    return code;
}

void TuiControl::EraseBackground(vcl::TMessage& message) {
    // When the control does not erase, only an erase whose LParam equals its WParam, the form
    // PaintThroughBitmap sends, goes through; a result of 0 tells Windows nothing was erased.
    if (!ErasesBackground() && message.LParam != static_cast<intptr_t>(message.WParam)) {
        message.Result = 0;
        return;
    }
    const HDC dc = reinterpret_cast<HDC>(message.WParam);
    // The device context's state is saved around the inherited erase so whatever it selects or
    // clips does not leak into the paint that follows on the same context.
    const int saved = SaveDC(dc);
    TCustomControl::Dispatch(message);
    RestoreDC(dc, saved);
}

void TuiControl::SettingsChanged() {
    if (!NeedsScrollBars() || !FHScrollBar) {
        return;
    }
    const int32_t height = GetSystemMetrics(SM_CYHSCROLL);
    const int32_t width = GetSystemMetrics(SM_CXVSCROLL);
    if (height != FHScrollBar->Height() || width != FVScrollBar->Width()) {
        FHScrollBar->SetHeight(height);
        FVScrollBar->SetWidth(width);
        BoundsChanged();
    }
}

void TuiControl::Dispatch(vcl::TMessage& message) {
    auto* messageControl = reinterpret_cast<vcl::TControl*>(message.LParam);
    switch (message.Msg) {
    case WM_CANCELMODE:
        TCustomControl::Dispatch(message);
        // After the inherited handling, drag and drop ends without a drop and mouse operations are
        // cancelled.
        FinishDragAndDrop(false);
        CancelMouseOperations();
        return;
    case WM_ERASEBKGND:
        EraseBackground(message);
        return;
    case WM_GETDLGCODE:
        message.Result = DialogCode();
        return;
    case WM_NCCALCSIZE:
        TCustomControl::Dispatch(message);
        // Posted, so the scroll bar metrics are checked after the current message is done.
        PostMessageW(WindowHandle(), UI_SETTINGSCHANGED, 0, 0);
        return;
    case WM_PAINT: {
        // The drag image is hidden while painting and shown again when this goes out of scope.
        const TuiDragImageHiding hiding;
        // WParam 0 is a paint of the window itself; a paint into a given context, such as the
        // bitmap's from PaintThroughBitmap, takes the inherited path and cannot loop back here.
        if (OSFlags().IsWin7 && message.WParam == 0 && !DoubleBuffered()) {
            PaintThroughBitmap(message);
        } else {
            TCustomControl::Dispatch(message);
        }
        return;
    }
    case vcl::CM_CURSORCHANGED:
        FDefaultCursor = Cursor();
        break;
    case vcl::CM_COLORCHANGED:
        // Handled before the message falls through to the inherited dispatch below.
        ColorChanged();
        break;
    case vcl::CM_TEXTCHANGED:
        TCustomControl::Dispatch(message);
        TextChanged();
        return;
    case vcl::CM_VISIBLECHANGED:
        TCustomControl::Dispatch(message);
        VisibleChanged();
        return;
    case vcl::CM_FONTCHANGED:
        TCustomControl::Dispatch(message);
        FontChanged();
        return;
    case vcl::CM_MOUSEENTER:
    case vcl::CM_MOUSELEAVE: {
        TCustomControl::Dispatch(message);
        vcl::TControl* control = messageControl ? messageControl : this;
        message.Msg == vcl::CM_MOUSEENTER ? MouseEnter(control) : MouseLeave(control);
        return;
    }
    case UI_SETTINGSCHANGED:
        SettingsChanged();
        return;
    case vcl::CM_INVALIDATE:
        // A child's notice (WParam 1) only passes upward: taking the children along again would send them back here.
        if (HandleAllocated() && !IsDestroying()) {
            const bool own = message.WParam == 0;
            // InvalidateControl still tells the parent, so the notice climbs to the top without
            // redrawing any parent.
            ui::InvalidateControl(this, own, own && NeedsRedrawOnResize());
        }
        return;
    case vcl::CN_KEYDOWN:
    case vcl::CN_SYSKEYDOWN:
        // A shortcut taken by a popup menu is consumed and goes no further as a key.
        if (IsPopupMenuShortCut(message)) {
            message.Result = 1;
            return;
        }
        // Any key pressed during drag and drop cancels it and is consumed; system keys are not.
        if (message.Msg == vcl::CN_KEYDOWN && FDragAndDropState != ddsNone) {
            FinishDragAndDrop(false);
            message.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(message);
}

// Windows 7 without desktop composition flickers when the background and the content reach the screen one after
// the other, so both are composed in a bitmap of the update rectangle first.
void TuiControl::PaintThroughBitmap(vcl::TMessage& message) {
    PAINTSTRUCT paint;
    const HDC windowDC = BeginPaint(WindowHandle(), &paint);
    const vcl::TRect update{paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom};
    // An empty update rectangle composes nothing, but BeginPaint and EndPaint still pair up and
    // validate the window.
    if (!update.IsEmpty()) {
        const TPaintBitmapLease lease(update.Width(), update.Height());
        const HDC bitmapDC = lease.Bitmap().Canvas().Handle();
        // The kept bitmap's device context starts every paint as a new one would.
        const int saved = SaveDC(bitmapDC);
        // The control paints in its own client coordinates while the update rectangle's corner
        // lands at the bitmap's origin; update {40, 10, 140, 60} is composed at 0,0 as 100x50.
        SetWindowOrgEx(bitmapDC, update.Left, update.Top, nullptr);
        // Equal WParam and LParam let the erase through EraseBackground even when the control does
        // not erase otherwise.
        Perform(WM_ERASEBKGND, reinterpret_cast<uintptr_t>(bitmapDC), reinterpret_cast<intptr_t>(bitmapDC));
        vcl::TMessage paintMessage{WM_PAINT, reinterpret_cast<uintptr_t>(bitmapDC), 0, 0};
        // A non-zero WParam sends this paint down the inherited path into the bitmap's context.
        Dispatch(paintMessage);
        // Restored before the copy, which also puts the window origin back so the block is read
        // from the bitmap's 0,0.
        RestoreDC(bitmapDC, saved);
        BitBlt(windowDC, update.Left, update.Top, update.Width(), update.Height(), bitmapDC, 0, 0, SRCCOPY);
    }
    EndPaint(WindowHandle(), &paint);
    message.Result = 0;
}

void TuiControl::Paint() {
    // The frame is painted over the whole bounds, then clipping keeps the inherited paint inside
    // the frame and clear of the scroll bars.
    if (FBorderStyle == uicbsDefault) {
        GetPainter()->PaintFrame(*FCanvas, GetBounds());
        const vcl::TRect client = GetClientBounds();
        IntersectClipRect(Canvas().Handle(), client.Left, client.Top, client.Right, client.Bottom);
    }
    TCustomControl::Paint();
    // Visible internal controls refresh their state after the control has painted.
    UpdateInternalControlsState();
}

void InvalidateControl(vcl::TWinControl* control, bool redraw, bool withChildren) {
    if (!control->HandleAllocated()) {
        return;
    }
    if (vcl::TWinControl* parent = control->Parent()) {
        // WParam 1 marks a child's notice: the parent only passes it upward, neither redrawing nor
        // taking its children along.
        parent->Perform(vcl::CM_INVALIDATE, 1);
    }
    if (redraw) {
        // Opaque controls skip erasing, since they cover every pixel themselves.
        InvalidateWindow(control->WindowHandle(), !control->ControlStyle().Contains(vcl::csOpaque));
    }
    if (!withChildren) {
        return;
    }
    for (int32_t index = 0; index < control->ControlCount(); ++index) {
        auto* child = dynamic_cast<vcl::TWinControl*>(control->Controls(index));
        // Only children that are not opaque or draw their parent's background show this control's
        // pixels and need painting again.
        if (child && (!child->ControlStyle().Contains(vcl::csOpaque) || child->ParentBackground())) {
            child->Invalidate();
        }
    }
}

void UpdateWindowNow(vcl::TWinControl* control) {
    if (control->HandleAllocated()) {
        // Paints every pending update now, child windows included, instead of waiting for
        // WM_PAINT.
        RedrawWindow(control->WindowHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

TuiCanvas& TuiControl::DrawingCanvas() {
    if (HandleAllocated()) {
        // Once a handle exists the screen canvas is dropped; until then one screen canvas is kept
        // and reused.
        FScreenCanvas.reset();
        return *FCanvas;
    }
    if (!FScreenCanvas) {
        FScreenCanvas = std::make_unique<TuiScreenCanvas>();
    }
    return *FScreenCanvas;
}

void TuiControl::InvalidateRect(const vcl::TRect& rect, bool erase) {
    if (HandleAllocated()) {
        const TuiDragImageHiding hiding;
        InvalidateWindowRect(WindowHandle(), rect, erase);
    }
}

void TuiControl::InvalidateRegion(const TuiRegion& region, bool erase) {
    if (HandleAllocated() && !region.IsEmpty()) {
        const TuiDragImageHiding hiding;
        InvalidateRgn(WindowHandle(), region.Handle(), erase ? TRUE : FALSE);
    }
}

void TuiControl::InvalidateWithChildren() {
    if (HandleAllocated()) {
        RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_NOERASE);
    }
}

void TuiControl::ScrollWindow(int32_t dx, int32_t dy, const vcl::TRect& rect) {
    if (HandleAllocated()) {
        const TuiDragImageHiding hiding;
        RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
        ScrollWindowEx(WindowHandle(), dx, dy, &area, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
    }
}

void TuiControl::SetPopupMenuComponent(rtl::TComponent* menu) {
    if (!IsPopupMenuComponent(menu)) {
        // A component that is not a popup menu counts as none, so the menu held so far is let go.
        menu = nullptr;
    }
    if (menu == FPopupMenuComponent) {
        return;
    }
    if (FPopupMenuComponent) {
        FPopupMenuComponent->RemoveFreeNotification(this);
    }
    FPopupMenuComponent = menu;
    if (menu) {
        // Free notification lets Notification clear the pointer when the menu is destroyed.
        menu->FreeNotification(this);
    }
}

void TuiControl::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == rtl::TOperation::opRemove && component == FPopupMenuComponent) {
        FPopupMenuComponent = nullptr;
    }
}

bool TuiControl::IsPopupMenuShortCut(const vcl::TMessage& message) const {
    if (ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        return false;
    }
    // Walks up the parents, so a parent's popup menu shortcuts also work inside its children; the
    // first control whose menu takes the key wins.
    for (const vcl::TControl* control = this; control; control = control->Parent()) {
        const auto* uiControl = dynamic_cast<const TuiControl*>(control);
        if (uiControl && ui::IsPopupMenuShortCut(uiControl->FPopupMenuComponent, message)) {
            return true;
        }
    }
    return false;
}

bool TuiControl::ShowContextMenu(rtl::TComponent* menu, int32_t x, int32_t y) {
    return PopupMenuAt(this, menu, x, y);
}

// The framework's handling (OnContextPopup) comes first; the keyboard's menu opens at the client area's corner.
void TuiControl::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
    const vcl::TControlLink link(this);
    TCustomControl::DoContextPopup(mousePos, handled);
    // The link tells whether the framework's handler destroyed the control before the menu is
    // shown.
    if (handled || !link.Alive()) {
        return;
    }
    // uiInvalidPoint marks a menu asked for from the keyboard; it opens at the client area's top
    // left corner.
    const vcl::TPoint screen = ClientToScreen(mousePos == uiInvalidPoint ? vcl::TPoint{0, 0} : mousePos);
    handled = ShowContextMenu(FPopupMenuComponent, screen.X, screen.Y);
}

void TuiControl::UpdateInternalControlsState() {
    for (vcl::TWinControl* internal :
         {static_cast<vcl::TWinControl*>(FHScrollBar), static_cast<vcl::TWinControl*>(FVScrollBar),
          static_cast<vcl::TWinControl*>(FSizeGrip)}) {
        // Hidden internal controls are left as they are.
        if (internal && internal->Visible()) {
            internal->UpdateControlState();
        }
    }
}

} // namespace ui
