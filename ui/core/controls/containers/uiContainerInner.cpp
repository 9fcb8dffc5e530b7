// TuiContainer and the native control it hosts: the two act as one control for the focus, the keys and the scroll
// bars, and the inner control always fills the container's client rectangle in the container's colours and font.

#include "rtl/WindowsApi.h"
#include "ui/core/controls/containers/uiContainer.h"
#include "ui/core/controls/popups/uiControlQueries.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/controls/routines/uiWindowRoutines.h"
#include "vcl/controls/FormRoot.h"
#include "vcl/controls/WindowProcedure.h"
#include "vcl/system/Messages.h"

#include <algorithm>

namespace ui {

namespace {

// Windows refuses captions of 64 K characters and more in CreateWindowEx.
constexpr size_t LongestCreationCaption = 65535;

// The container's request to update its bars after the messages waiting now.
constexpr uint32_t UI_UPDATESCROLLBARS = 0x8080;

// Matches the plain key messages from WM_KEYDOWN through WM_CHAR (key down, key up and character)
// and the same range moved up by CN_BASE, so WndProc hands both the window's key messages and
// their CN_ notifications to the inner control.
bool IsKeyMessage(uint32_t message) {
    return (message >= WM_KEYDOWN && message <= WM_CHAR) ||
           (message >= vcl::CN_BASE + WM_KEYDOWN && message <= vcl::CN_BASE + WM_CHAR);
}

// Element 0 of rgstate is the state of the bar as a whole; the bar counts as shown unless that
// state is invisible or offscreen.
bool IsNativeScrollBarVisible(const SCROLLBARINFO& info) {
    return (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) == 0;
}

} // namespace

// A post needs the container's window, and a bar update has nothing to read without an inner
// control, so both are required; a container being destroyed never posts.
void PostScrollBarsUpdate(TuiContainer& container) {
    if (!container.IsDestroying() && container.HandleAllocated() && container.InnerControl() != nullptr) {
        container.PostScrollBarsUpdateOnce();
    }
}

// Every key and change of an inner list asks for the update: a post is a trip to the window server under Wine.
void TuiContainer::PostScrollBarsUpdateOnce() {
    // The marker holds a window handle rather than a flag, so a window made anew (a different
    // handle) is never blocked by a request that waited on the old one.
    const HWND window = WindowHandle();
    // The marker is set only when the post succeeds, so a failed post leaves the next call free to
    // try again; UpdateScrollBarsAndGrip clears it when the request is handled.
    if (FScrollBarsUpdatePostedTo != window && PostMessageW(window, UI_UPDATESCROLLBARS, 0, 0)) {
        FScrollBarsUpdatePostedTo = window;
    }
}

// dynamic_cast of a null pointer gives null, so a null control falls through both casts and yields
// nullptr.
TuiContainer* FindContainerOfControl(vcl::TControl* control) {
    if (auto* container = dynamic_cast<TuiContainer*>(control)) {
        return container;
    }
    auto* inner = dynamic_cast<IuiContainerInnerControl*>(control);
    return inner != nullptr ? inner->GetControlContainer() : nullptr;
}

bool IsContainerPopupShown(vcl::TControl* control) {
    const TuiContainer* container = FindContainerOfControl(control);
    return container != nullptr && container->IsPopupShown();
}

void ApplyWindowRegion(vcl::TWinControl& control, const TuiContainerClipState& clip) {
    if (!control.HandleAllocated()) {
        return;
    }
    // Whole passes a null region, which removes any earlier one. Example: Visible {0,0,10,30}
    // leaves a 10 by 30 strip at the child's top left showing; TRUE redraws the window at once.
    const HRGN region =
        clip.Whole ? nullptr
                   : CreateRectRgn(clip.Visible.Left, clip.Visible.Top, clip.Visible.Right, clip.Visible.Bottom);
    // The window owns the region from here on.
    SetWindowRgn(control.WindowHandle(), region, TRUE);
}

// The null and destroying checks come first, so the virtual hook never runs without an inner
// control or during destruction.
bool ContainerHandlesInnerMessage(TuiContainer& container, vcl::TMessage& message) {
    return container.FInnerControl != nullptr && !container.IsDestroying() &&
           container.HandleInnerControlMessage(message);
}

// MouseDown can run user event handlers that free the container; the link tells afterwards whether
// members may still be written.
void TuiContainer::InnerMouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    // While set, CanFocusOnClick answers false, so the press handled as the container's own does
    // not pull the focus off the inner control.
    FInnerClick = true;
    MouseDown(button, shift, x, y);
    if (link.Alive()) {
        FInnerClick = false;
    }
}

// Only the two reflected key-down messages are considered; Result 1 marks the message as handled
// for the caller.
bool TuiContainer::HandleDialogKey(vcl::TMessage& message) {
    if ((message.Msg != vcl::CN_KEYDOWN && message.Msg != vcl::CN_SYSKEYDOWN) || !IsPopupMenuShortCut(message)) {
        return false;
    }
    message.Result = 1;
    return true;
}

// All three must hold: the base allows it, no press is being passed on from the inner control, and
// the inner control's window does not already hold the focus.
bool TuiContainer::CanFocusOnClick() const {
    return TuiControl::CanFocusOnClick() && !FInnerClick &&
           !(HasInnerWindow() && vcl::FocusedWindow() == FInnerControl->WindowHandle());
}

void TuiContainer::Invalidate() {
    TuiControl::Invalidate();
    if (FInnerControl != nullptr) {
        FInnerControl->Invalidate();
    }
}

void TuiContainer::Update() {
    TuiControl::Update();
    if (FInnerControl != nullptr) {
        FInnerControl->Update();
    }
}

void TuiContainer::SetDragMode(vcl::TDragMode value) {
    TuiControl::SetDragMode(value);
    if (FInnerControl != nullptr) {
        FInnerControl->SetDragMode(value);
    }
}

void TuiContainer::DragCanceled() {
    TuiControl::DragCanceled();
    if (FInnerControl != nullptr) {
        FInnerControl->DragCanceled();
    }
}

// The inner control's drag images replace the container's rather than adding to them.
vcl::TDragImageList* TuiContainer::GetDragImages() {
    return FInnerControl != nullptr ? FInnerControl->GetDragImages() : TuiControl::GetDragImages();
}

void TuiContainer::CreateHandle() {
    // A new window has no region yet.
    FAppliedRegionKnown = false;
    TuiControl::CreateHandle();
    // The inner control is a child window, so its window can only be made once the container's
    // exists.
    if (FInnerControl != nullptr && CanAllocateHandle(FInnerControl)) {
        FInnerControl->HandleNeeded();
    }
    // The new window starts with the hot state recalculated at the pointer, without hot tracking.
    UpdateContainerHotState(false);
}

void TuiContainer::AdjustClientRect(vcl::TRect& rect) {
    TuiControl::AdjustClientRect(rect);
    // While destroying, the base rectangle stands as is and the view info is not asked.
    if (!IsDestroying()) {
        rect = FViewInfo->ClientRectWithin(rect);
    }
}

void TuiContainer::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
    // The invalid point marks a menu asked for from the keyboard, which always opens; a point the
    // container refuses sets handled so no menu shows.
    if (mousePos == uiInvalidPoint || AllowsContextPopupAt(mousePos)) {
        TuiControl::DoContextPopup(mousePos, handled);
    } else {
        handled = true;
    }
}

void TuiContainer::SetInnerControl(vcl::TWinControl* control) {
    // Returning on the same control keeps the free notification from being registered twice.
    if (control == FInnerControl) {
        return;
    }
    if (FInnerControl != nullptr) {
        FInnerControl->RemoveFreeNotification(this);
    }
    FInnerControl = control;
    if (FInnerControl != nullptr) {
        FInnerControl->FreeNotification(this);
    }
    // Recalculated so the view and the new inner control's colours and bounds match at once.
    UpdateContainerHotState(false);
}

void TuiContainer::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiControl::Notification(component, operation);
    // Clears the pointer when the inner control is freed, so no later call reaches it.
    if (operation == rtl::TOperation::opRemove && component == FInnerControl) {
        FInnerControl = nullptr;
    }
}

// Locks nest by count; an unlock with no lock held is ignored instead of going negative.
void TuiContainer::LockInnerBoundsChange(bool lock) {
    if (lock) {
        ++FInnerBoundsLockCount;
    } else if (FInnerBoundsLockCount > 0) {
        --FInnerBoundsLockCount;
    }
}

void TuiContainer::ApplyStyleToInnerControl() {
    if (FInnerControl == nullptr) {
        return;
    }
    FInnerControl->SetColor(FViewInfo->BackgroundColor);
    FInnerControl->Font().Assign(&EffectiveFont());
}

void TuiContainer::AlignInnerControl() {
    if (FInnerControl == nullptr || FInnerBoundsLockCount > 0) {
        return;
    }
    // Example: client {2,2,98,48} and an inner control at left 2, top 2, width 96, height 46 give
    // equal rectangles, so nothing moves and no bar update is posted.
    const vcl::TRect client = FViewInfo->ClientRect;
    const vcl::TRect bounds{FInnerControl->Left(), FInnerControl->Top(), FInnerControl->Left() + FInnerControl->Width(),
                            FInnerControl->Top() + FInnerControl->Height()};
    if (bounds == client) {
        return;
    }
    // While the count is up the container's own WM_NCCALCSIZE answers 0 without the default
    // handling.
    ++FLayoutLockCount;
    FInnerControl->SetBounds(client.Left, client.Top, client.Width(), client.Height());
    --FLayoutLockCount;
    // The inner control's native bars moved with it, so the built-in bars are laid over them again
    // after the pending messages.
    PostScrollBarsUpdate(*this);
}

bool TuiContainer::Focused() const {
    if (ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        return false;
    }
    // The container also counts as focused while the focused window is its inner control's.
    return TuiControl::Focused() || (HasInnerWindow() && vcl::FocusedWindow() == FInnerControl->WindowHandle());
}

void TuiContainer::SetFocus() {
    if (ComponentState().Contains(rtl::TComponentState::csDesigning) || Focused()) {
        return;
    }
    const vcl::TControlLink link(this);
    // While set, PassFocusToInnerWhenMoved does nothing, so the base call's own window moves
    // cannot hand the focus on midway.
    FFocusing = true;
    try {
        TuiControl::SetFocus();
    } catch (...) {
        // On an exception the flag is cleared only if the container still exists, then the
        // exception goes on.
        if (link.Alive()) {
            FFocusing = false;
        }
        throw;
    }
    if (!link.Alive()) {
        return;
    }
    FFocusing = false;
    // Only when the container's own window ended up with the focus is it passed into the inner
    // control.
    if (HasInnerWindow() && vcl::FocusedWindow() == WindowHandle()) {
        FocusInner();
    }
}

void TuiContainer::FocusInner() {
    if (FInnerControl != nullptr && FInnerControl->CanFocus()) {
        FInnerControl->SetFocus();
    }
}

bool TuiContainer::HandleFocusMessage(vcl::TMessage& message) {
    // For both focus messages WParam names the other window: the one losing the focus on
    // WM_SETFOCUS, the one gaining it on WM_KILLFOCUS.
    const auto other = reinterpret_cast<HWND>(message.WParam);
    if (message.Msg == WM_SETFOCUS) {
        // A hidden container swallows the focus with result 0 and does no focus handling.
        if (!Visible()) {
            message.Result = 0;
            return true;
        }
        // Returning false lets WndProc dispatch the message the ordinary way.
        if (IsDestroying() || !HasInnerWindow()) {
            return false;
        }
        // Focus coming back from the inner control stays where it was meant to go.
        if (other == FInnerControl->WindowHandle()) {
            return true;
        }
        // The container first handles gaining the focus itself, then moves it on into the inner
        // control.
        TuiControl::WndProc(message);
        FocusInner();
        return true;
    }
    // Losing the focus to its own inner control is swallowed, so the container does not behave as
    // if it lost the focus.
    return message.Msg == WM_KILLFOCUS && HasInnerWindow() && other == FInnerControl->WindowHandle();
}

void TuiContainer::PassFocusToInnerWhenMoved() {
    if (FFocusing || !HandleAllocated() || vcl::FocusedWindow() != WindowHandle() || !HasInnerWindow() ||
        !FInnerControl->CanFocus()) {
        return;
    }
    // Focusing through the form also makes the inner control the form's active control.
    if (vcl::TFormRoot* form = vcl::ParentFormRoot(this)) {
        form->FocusControl(FInnerControl);
    }
}

// The frame around an inner control shows the arrow, whatever the inner control shows.
bool TuiContainer::IsPointerOnFrame(const vcl::TMessage& message) const {
    // Only WM_SETCURSOR for the container's own window with the HTCLIENT hit-test code is
    // considered; WParam names the window and LOWORD(LParam) carries the code.
    if (FInnerControl == nullptr || reinterpret_cast<HWND>(message.WParam) != WindowHandle() ||
        LOWORD(message.LParam) != HTCLIENT) {
        return false;
    }
    vcl::TPoint point = CursorPosOrInvalid();
    // Screen position into the container's client coordinates.
    MapPointBetweenWindows(nullptr, WindowHandle(), point);
    const vcl::TRect& client = FViewInfo->ClientRect;
    // Example: with client {2,2,98,48}, the point (1,10) lies on the frame, and so does (98,10),
    // since Right and Bottom are exclusive.
    return point.X < client.Left || point.Y < client.Top || point.X >= client.Right || point.Y >= client.Bottom;
}

void TuiContainer::WndProc(vcl::TMessage& message) {
    if (IsKeyMessage(message.Msg) && FInnerControl != nullptr && HasInnerWindow()) {
        // Key messages never reach the container's own handling while an inner window exists; the
        // inner control's result is returned as the container's.
        message.Result = SendMessageW(FInnerControl->WindowHandle(), message.Msg, message.WParam, message.LParam);
        return;
    }
    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (!HandleFocusMessage(message)) {
            // Cleared before dispatch so that the form's CM_FOCUSCHANGED within this message can
            // set it anew.
            FLaidOutForFocus = false;
            DispatchMarked(message, FFocusMessageArriving);
        }
        return;
    case WM_NCCALCSIZE:
        if (FLayoutLockCount > 0) {
            message.Result = 0;
            return;
        }
        break;
    case WM_NCPAINT:
        // The default non-client painting never runs; the container's frame comes from its own
        // painting.
        message.Result = 0;
        return;
    case WM_WINDOWPOSCHANGING:
        // While destroying, position changes get result 0 and skip the base handling.
        if (IsDestroying()) {
            message.Result = 0;
            return;
        }
        TuiControl::WndProc(message);
        // After the base handled the move, the focus the container holds is handed on to the inner
        // control.
        PassFocusToInnerWhenMoved();
        return;
    case WM_WINDOWPOSCHANGED:
        TuiControl::WndProc(message);
        // A move shows another part of the parent around the inner control.
        if (!IsDestroying() && NeedsParentColorForInner()) {
            UpdateContainerHotState(false);
        }
        // Windows moves the control's pixels along, which showed the parent where it was.
        if (!IsDestroying() && NeedsParentBackground()) {
            Invalidate();
        }
        return;
    case WM_SETCURSOR:
        if (IsPointerOnFrame(message)) {
            ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            message.Result = 1;
            return;
        }
        break;
    // The posted request: the bars are laid out anew over the inner control's native ones.
    case UI_UPDATESCROLLBARS:
        UpdateScrollBarsAndGrip(false);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press on the frame drags the container as the framework drags its controls.
        if (DragMode() == vcl::dmAutomatic && !ComponentState().Contains(rtl::TComponentState::csDesigning)) {
            BeginAutoDrag();
            return;
        }
        break;
    case WM_MOUSEMOVE:
        // The flag tells the rest of the handling that the pointer's position comes with this
        // message.
        DispatchMarked(message, FMouseMoveArriving);
        return;
    case vcl::CM_CURSORCHANGED:
        TuiControl::WndProc(message);
        if (FInnerControl != nullptr) {
            // The inner control shows the container's cursor.
            FInnerControl->SetCursor(Cursor());
        }
        return;
    default:
        break;
    }
    TuiControl::WndProc(message);
}

TuiContainerClipState TuiContainer::ControlClipInfo(const vcl::TRect& rect, const vcl::TControl* control) const {
    if (control == nullptr) {
        return {};
    }
    // Example: rect {0,0,100,50} and child bounds {90,10,120,40} give whole {0,0,30,30}; only the
    // right edge sticks out, by 20, so visible is {0,0,10,30} and Whole is false.
    const vcl::TRect whole{0, 0, control->Width(), control->Height()};
    const vcl::TRect bounds = control->BoundsRect();
    vcl::TRect visible = whole;
    visible.Left += std::max(rect.Left - bounds.Left, 0);
    visible.Top += std::max(rect.Top - bounds.Top, 0);
    visible.Right -= std::max(bounds.Right - rect.Right, 0);
    visible.Bottom -= std::max(bounds.Bottom - rect.Bottom, 0);
    return {visible == whole, visible};
}

void TuiContainer::AlignControls(vcl::TControl* control, vcl::TRect& rect) {
    // Such containers align their children the ordinary way, without regions.
    if (KeepsTabOrder()) {
        TuiControl::AlignControls(control, rect);
        return;
    }
    // The built-in internal controls and an inner control changing its own bounds are left alone.
    if (FInnerBoundsLockCount > 0 || IsInternalControl(control)) {
        return;
    }
    // A null control means a full alignment, done by the base.
    if (control == nullptr) {
        TuiControl::AlignControls(control, rect);
        return;
    }
    auto* windowed = dynamic_cast<vcl::TWinControl*>(control);
    // A region needs a window, so children without one, or any child during construction, are
    // skipped.
    if (FConstructing || windowed == nullptr || !windowed->HandleAllocated()) {
        return;
    }
    const TuiContainerClipState clip = ControlClipInfo(rect, control);
    // Only the inner control's last clip is kept; an unchanged clip spares a SetWindowRgn, while
    // other children get theirs again each time.
    if (control == FInnerControl && clip == FInnerClip) {
        return;
    }
    ui::ApplyWindowRegion(*windowed, clip);
    if (control == FInnerControl) {
        FInnerClip = clip;
    }
}

void TuiContainer::GetTabOrderList(std::vector<vcl::TWinControl*>& list) const {
    const vcl::TFormRoot* form = vcl::ParentFormRoot(this);
    const bool innerStandsIn = !KeepsTabOrder() && FInnerControl != nullptr && form != nullptr &&
                               form->ActiveControl() == FInnerControl && CanFocus();
    if (!innerStandsIn) {
        TuiControl::GetTabOrderList(list);
        return;
    }
    // The inner control takes the container's place in the list; the container's children are not
    // added.
    if (!list.empty() && list.back() == this) {
        list.back() = FInnerControl;
    } else {
        list.push_back(FInnerControl);
    }
}

void TuiContainer::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // The base runs first, so its event handlers can consume the key before Tab is considered.
    TuiControl::KeyDown(key, shift);
    if (key != VK_TAB || shift.Contains(vcl::ssCtrl) || shift.Contains(vcl::ssAlt) || !Focused() || !TabMovesFocus()) {
        return;
    }
    // Tab is consumed here, so it never reaches the inner control.
    key = 0;
    if (vcl::TFormRoot* form = vcl::ParentFormRoot(this)) {
        // Starting from the inner control makes the search continue after it; forward unless Shift
        // is held.
        form->SelectNext(FInnerControl != nullptr ? FInnerControl : this, !shift.Contains(vcl::ssShift), true);
    }
    // If the focus is still in the container, no other control took it, so it goes to the inner
    // control.
    if (Focused()) {
        FocusInner();
    }
}

void TuiContainer::CreateWindowHandle(const vcl::TCreateParams& params) {
    // Captions up to the limit pass unchanged.
    if (params.Caption.size() <= LongestCreationCaption) {
        TuiControl::CreateWindowHandle(params);
        return;
    }
    vcl::TCreateParams shortened = params;
    shortened.Caption.clear();
    TuiControl::CreateWindowHandle(shortened);
    if (WindowHandle() != nullptr) {
        // The default window procedure is called directly instead of sending WM_SETTEXT, so the
        // window's own procedure does not see the caption being set.
        DefWindowProcW(WindowHandle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(params.Caption.c_str()));
    }
}

void TuiContainer::UpdateScrollBars() {
    TuiControl::UpdateScrollBars();
    UpdateScrollBarsAndGrip(false);
}

bool TuiContainer::InnerScrollBarInfo(tagSCROLLBARINFO& info, TScrollBarKind kind) const {
    if (IsDestroying() || Parent() == nullptr || !HandleAllocated() || !HasInnerWindow()) {
        return false;
    }
    // Asks for the inner window's native horizontal or vertical bar, by the built-in bar's kind.
    return QueryScrollBarInfo(FInnerControl->WindowHandle(), kind == sbHorizontal ? OBJID_HSCROLL : OBJID_VSCROLL,
                              info);
}

void TuiContainer::SyncScrollBarFromInner(TuiControlScrollBar& bar) {
    SCROLLBARINFO info{};
    if (!InnerScrollBarInfo(info, bar.Kind()) || !IsNativeScrollBarVisible(info)) {
        bar.SetVisible(false);
        return;
    }
    // The bar is enabled only while the container is and the native bar is not unavailable.
    bar.SetEnabled(Enabled() && (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) == 0);
    vcl::TRect bounds{info.rcScrollBar.left, info.rcScrollBar.top, info.rcScrollBar.right, info.rcScrollBar.bottom};
    // Screen coordinates into the container's client coordinates.
    MapRectBetweenWindows(nullptr, WindowHandle(), bounds);
    // Example: a container 100 wide and 50 high takes bounds {80,0,97,50}; a bar reaching above or
    // left of the origin, or larger than the container, is hidden.
    const bool fits = bounds.Left >= 0 && bounds.Top >= 0 && bounds.Width() <= Width() && bounds.Height() <= Height();
    if (!fits || bounds.Width() <= 0 || bounds.Height() <= 0) {
        bar.SetVisible(false);
        return;
    }
    bar.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    bar.SetVisible(true);
    // Placed above the inner control so it covers the native bar.
    bar.BringToFront();
}

void TuiContainer::UpdateScrollBarsAndGrip(bool keepBounds) {
    // An update of any cause serves a request still waiting, and lets the next change post its own.
    FScrollBarsUpdatePostedTo = nullptr;
    if (FInnerControl == nullptr || !NeedsScrollBars() || IsDestroying() || !IsScrollBarInfoAvailable() ||
        HScrollBar() == nullptr || VScrollBar() == nullptr) {
        return;
    }
    for (TuiControlScrollBar* bar : {HScrollBar(), VScrollBar()}) {
        // keepBounds keeps the bars where they are and only refreshes their values.
        if (!keepBounds) {
            SyncScrollBarFromInner(*bar);
        }
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        if (bar->Visible() && HasInnerWindow() &&
            GetScrollInfo(FInnerControl->WindowHandle(), bar->Kind() == sbHorizontal ? SB_HORZ : SB_VERT, &info)) {
            // Example: nMax 10 with nPage 20 sets the page to 10.
            bar->SetScrollValues(info.nMin, info.nMax, info.nPos,
                                 std::min(static_cast<int32_t>(info.nPage), static_cast<int32_t>(info.nMax)));
        }
    }
    UpdateInnerSizeGrip();
}

vcl::TRect TuiContainer::InnerScrollBarsCorner() const {
    TuiControlScrollBar* horizontal = HScrollBar();
    TuiControlScrollBar* vertical = VScrollBar();
    if (!HasInnerWindow() || horizontal == nullptr || vertical == nullptr || !horizontal->Visible() ||
        !vertical->Visible()) {
        return {};
    }
    // The corner takes the vertical bar's horizontal extent and the horizontal bar's vertical
    // extent.
    vcl::TRect corner{vertical->Left(), horizontal->Top(), vertical->Left() + vertical->Width(),
                      horizontal->Top() + horizontal->Height()};
    // Container client coordinates into the inner control's client coordinates.
    MapRectBetweenWindows(WindowHandle(), FInnerControl->WindowHandle(), corner);
    // Window coordinates of the inner control: its non-client frame counts.
    const vcl::TRect window = WindowRectOrEmpty(FInnerControl->WindowHandle());
    vcl::TPoint clientOrigin{0, 0};
    MapPointBetweenWindows(FInnerControl->WindowHandle(), nullptr, clientOrigin);
    // Example: an inner window whose left edge is at screen x 100 and client origin at 102 gives
    // dx 2, so a corner at client x 80 lies at window x 82.
    const int32_t dx = clientOrigin.X - window.Left;
    const int32_t dy = clientOrigin.Y - window.Top;
    return {corner.Left + dx, corner.Top + dy, corner.Right + dx, corner.Bottom + dy};
}

void TuiContainer::UpdateInnerSizeGrip() {
    // Only inner controls that implement the inner-control interface get the corner.
    const bool visible = dynamic_cast<IuiContainerInnerControl*>(FInnerControl) != nullptr && HasInnerWindow();
    const vcl::TRect corner = visible ? InnerScrollBarsCorner() : vcl::TRect{};
    const bool shown = !corner.IsEmpty();
    // WM_NCPAINT is sent only when the corner first shows or moves, not on every update.
    if (shown && (!FInnerSizeGripVisible || corner != FInnerSizeGripRect)) {
        // WM_NCPAINT takes its region in screen coordinates.
        const vcl::TRect window = WindowRectOrEmpty(FInnerControl->WindowHandle());
        // Window coordinates plus the window's screen origin give screen coordinates; the handle
        // wrapper keeps the region for the duration of the send.
        const vcl::TRegionHandle region(CreateRectRgn(window.Left + corner.Left, window.Top + corner.Top,
                                                      window.Left + corner.Right, window.Top + corner.Bottom));
        SendMessageW(FInnerControl->WindowHandle(), WM_NCPAINT, reinterpret_cast<WPARAM>(region.Get()), 0);
    }
    // The state is stored even when hidden, so the next time it shows it is painted again.
    FInnerSizeGripVisible = shown;
    FInnerSizeGripRect = corner;
}

} // namespace ui
