// The base control's mouse: the window procedure's work around presses, focus on click, the library's drag-and-drop
// steps, the wheel and the mouse-capture holder.

#include "rtl/WindowsApi.h"
#include "ui/core/controls/control/uiControl.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "vcl/controls/drag/DragSession.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/forms/Form.h"

namespace ui {

namespace {

// Mouse messages carry 16-bit coordinates: beyond them the press point is read from the cursor.
constexpr int32_t LargestMessageCoordinate = 32768;

} // namespace

// The framework window procedure, with left presses of an automatically dragged control handled as presses (the
// drag starts from StartDragOnMouseDown once the pointer leaves the press square), and the work that follows a
// message, unless a handler destroyed the control.
void TuiControl::WndProc(vcl::TMessage& message) {
    // The link notices if a message handler destroys this control, so HandleWindowsMessageAfter
    // can skip its work instead of touching a freed object.
    const vcl::TControlLink link(this);
    const bool leftPress = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
    // While vcl::DragControl() gives nothing, a left press of an automatically dragged control
    // outside design is dispatched as an ordinary press and never reaches the framework's drag
    // start.
    if (leftPress && !vcl::DragControl() && DragMode() == vcl::dmAutomatic &&
        !ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        DispatchDirectly(message);
    } else {
        // The flag is true only while the framework handles WM_RBUTTONUP, because
        // HandleWindowsMessageAfter clears it once that message is done.
        if (message.Msg == WM_RBUTTONUP) {
            FMouseRightButtonReleased = true;
        }
        TCustomControl::WndProc(message);
    }
    HandleWindowsMessageAfter(message, link);
}

void TuiControl::DispatchDirectly(vcl::TMessage& message) {
    vcl::TControlState state = ControlState();
    // csLButtonDown is set around Dispatch, as a press normally leaves it. It is cleared
    // afterwards only if the control survived its handlers.
    state.Include(vcl::csLButtonDown);
    SetControlState(state);
    const vcl::TControlLink link(this);
    Dispatch(message);
    if (link.Alive()) {
        state = ControlState();
        state.Exclude(vcl::csLButtonDown);
        SetControlState(state);
    }
}

vcl::TPoint TuiControl::PressPointOf(const vcl::TMessage& message) const {
    // For example, a control 40000 pixels wide cannot trust the LParam coordinates, so the cursor
    // position is converted to client coordinates instead.
    if (Width() > LargestMessageCoordinate || Height() > LargestMessageCoordinate) {
        return ScreenToClient(CursorPosOrInvalid());
    }
    return vcl::MessagePoint(message.LParam);
}

void TuiControl::HandleWindowsMessageAfter(const vcl::TMessage& message, const vcl::TControlLink& link) {
    // Nothing runs if a handler destroyed the control or while it is being destroyed.
    if (!link.Alive() || IsDestroying()) {
        return;
    }
    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        FocusChanged();
        break;
    case WM_PAINT:
        // ParentBackground is checked on each paint. FLastParentBackground starts true, so the
        // first paint with ParentBackground false already calls ParentBackgroundChanged.
        if (ParentBackground() != FLastParentBackground) {
            FLastParentBackground = ParentBackground();
            ParentBackgroundChanged();
        }
        break;
    case WM_RBUTTONUP:
        FMouseRightButtonReleased = false;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        const vcl::TMouseButton button = message.Msg == WM_LBUTTONDOWN   ? vcl::mbLeft
                                         : message.Msg == WM_RBUTTONDOWN ? vcl::mbRight
                                                                         : vcl::mbMiddle;
        // This runs after the whole press was handled, MouseDown included, so the drag or panning
        // start sees the focus and capture that the press left.
        const vcl::TPoint point = PressPointOf(message);
        StartDragOnMouseDown(button, point.X, point.Y);
        break;
    }
    default:
        break;
    }
}

// A control whose window went during the press (a grid's detail that the press hid) starts neither.
void TuiControl::StartDragOnMouseDown(vcl::TMouseButton button, int32_t x, int32_t y) {
    if (!HandleAllocated()) {
        return;
    }
    // The drag needs the capture still held (MouseDown releases it when the focus was refused),
    // CanDrag's consent and DetectDrag reporting ddrDrag. BeginDrag(true) then starts the
    // framework drag at once.
    if (button == vcl::mbLeft && DragMode() == vcl::dmAutomatic && MouseCapture() &&
        !ComponentState().Contains(rtl::TComponentState::csDesigning) && CanDrag(x, y) &&
        DetectDrag(WindowHandle(), CursorPosOrInvalid()) == ddrDrag) {
        BeginDrag(true);
    } else if (button == vcl::mbMiddle) {
        RunPanningMode();
    }
}

void TuiControl::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // The point is stored before SetFocus can move the control. IsMouseInPressedArea measures the
    // drag square from it.
    FMouseDownPos = {x, y};
    const vcl::TControlLink link(this);
    const bool doubleClick = shift.Contains(vcl::ssDouble);
    if (CanFocusOnClickAt(x, y) && !doubleClick) {
        // If SetFocus moves the control, the point is shifted by the move: Left going from 100 to
        // 60 turns x 10 into 50.
        const vcl::TRect before = BoundsRect();
        SetFocus();
        if (!link.Alive()) {
            return;
        }
        vcl::TCustomForm* form = vcl::GetParentForm(this);
        // When the form already names this control active but the focus did not arrive, the window
        // is focused directly.
        if (form && form->ActiveControl() == this && !IsFocused()) {
            ::SetFocus(WindowHandle());
        }
        // A press that could not take the focus stops here and releases the capture, unless
        // AllowMouseDownWithoutFocus.
        if (!IsFocused() && !AllowMouseDownWithoutFocus()) {
            SetMouseCapture(false);
            return;
        }
        if (AdjustsPressPoint()) {
            x += before.Left - Left();
            y += before.Top - Top();
        }
    }
    // A left single press accepted by StartDragAndDrop either begins at once or waits in
    // ddsStarting until MouseMove sees the pointer leave the press square. Any other press ends a
    // leftover drag as not accepted.
    if (button == vcl::mbLeft && !doubleClick && StartDragAndDrop({x, y})) {
        if (DragAndDropObject().StartsImmediately()) {
            BeginDragAndDrop();
        } else {
            SetDragAndDropState(ddsStarting);
        }
    } else {
        FinishDragAndDrop(false);
    }
    if (!link.Alive()) {
        return;
    }
    BeforeMouseDown(button, shift, x, y);
    if (link.Alive()) {
        TCustomControl::MouseDown(button, shift, x, y);
    }
    // Only a press whose capture survived every handler counts as pressed.
    if (link.Alive() && MouseCapture()) {
        FMouseButtonPressed = true;
    }
}

void TuiControl::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    // FDefaultCursor is saved and put back around SetCursor, so the default that GetCurrentCursor
    // falls back to does not change.
    const vcl::TCursor defaultCursor = FDefaultCursor;
    SetCursor(GetCurrentCursor(x, y));
    FDefaultCursor = defaultCursor;
    const vcl::TControlLink link(this);
    TCustomControl::MouseMove(shift, x, y);
    if (!link.Alive()) {
        return;
    }
    // The move that leaves the press square both begins the drag and is passed to DragAndDrop.
    if (FDragAndDropState == ddsStarting && !IsMouseInPressedArea(x, y)) {
        BeginDragAndDrop();
    }
    if (FDragAndDropState == ddsInProcess) {
        bool accepted = false;
        DragAndDrop({x, y}, accepted);
    }
}

void TuiControl::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    FMouseButtonPressed = false;
    // The library drag ends as accepted and the capture object is dropped before the framework's
    // MouseUp runs.
    FinishMouseInteraction();
    TCustomControl::MouseUp(button, shift, x, y);
}

void TuiControl::FinishMouseInteraction() {
    FinishDragAndDrop(true);
    SetMouseCaptureObject(nullptr);
}

void TuiControl::CancelMouseOperations() {
    // Unlike FinishMouseInteraction, this leaves any library drag-and-drop in its current state.
    FMouseButtonPressed = false;
    SetMouseCaptureObject(nullptr);
}

bool TuiControl::IsMouseInPressedArea(int32_t x, int32_t y) const {
    return IsWithinDragThreshold(FMouseDownPos, x, y);
}

bool TuiControl::IsDragStartPending(int32_t x, int32_t y) const {
    return DragMode() == vcl::dmManual || IsMouseInPressedArea(x, y);
}

bool TuiControl::CanFocusNow() const {
    if (!CanFocus()) {
        return false;
    }
    const vcl::TCustomForm* form = vcl::GetParentForm(this);
    // With no parent form, only the control's own CanFocus counts.
    return !form || (form->CanFocus() && form->Enabled() && form->Visible());
}

void TuiControl::SetMouseCaptureObject(rtl::TObject* object) {
    // Setting the current holder again does nothing, so the holder never hears DoCancelMode about
    // itself.
    if (object == FMouseCaptureObject) {
        return;
    }
    // Only a holder implementing IuiMouseCaptureObject is told it lost the capture. Other objects
    // are replaced silently.
    if (auto* previous = dynamic_cast<IuiMouseCaptureObject*>(FMouseCaptureObject)) {
        previous->DoCancelMode();
    }
    FMouseCaptureObject = object;
    const bool hadCapture = MouseCapture();
    SetMouseCapture(object != nullptr);
    // WM_CANCELMODE is sent only when a capture that existed is released while a library drag
    // still waits in ddsStarting.
    if (hadCapture && !object && FDragAndDropState == ddsStarting) {
        Perform(WM_CANCELMODE);
    }
}

bool TuiControl::DoMouseWheel(vcl::TShiftState shift, int32_t wheelDelta, vcl::TPoint mousePos) {
    if (TCustomControl::DoMouseWheel(shift, wheelDelta, mousePos)) {
        return true;
    }
    const TuiMouseWheelScrollingKind kind = GetMouseWheelScrollingKind();
    if (kind == mwskNone) {
        return false;
    }
    const bool vertical = kind == mwskVertical;
    // The magnitude of the delta is ignored. A positive delta scrolls up or left, and zero or
    // negative scrolls down or right. With WheelScrollLines 3, one message calls ScrollContent
    // three times.
    const TuiDirection direction = wheelDelta > 0 ? (vertical ? dirUp : dirLeft) : (vertical ? dirDown : dirRight);
    for (int32_t line = 0; line < vcl::Mouse().WheelScrollLines(); ++line) {
        ScrollContent(direction);
    }
    // The wheel counts as handled whenever the kind is not mwskNone, even if nothing could scroll.
    return true;
}

void TuiControl::PostMouseMove() {
    PostMouseMove(ScreenToClient(CursorPosOrInvalid()));
}

void TuiControl::PostMouseMove(vcl::TPoint point) {
    if (HandleAllocated()) {
        // The move is posted, so it is handled after the current message. Without a window,
        // nothing happens.
        PostMessageW(WindowHandle(), WM_MOUSEMOVE, 0, vcl::PointToLParam(point));
    }
}

} // namespace ui
