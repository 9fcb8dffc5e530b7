#include "vcl/controls/pointer/Mouse.h"

#include "vcl/controls/WinControl.h"
#include "vcl/controls/WindowProcedure.h"
#include "vcl/system/Win32.h"

namespace vcl {

namespace {

TControl* GraphicCaptureControl = nullptr; // not owned
TControl* PointerControl = nullptr;        // not owned

// The capture as this thread last set or heard of it; asked again while not known.
thread_local bool CaptureKnown = false;
thread_local HWND KnownCapture = nullptr;

// A framework window hears when the capture leaves it; another window's losing it goes unseen, so such a holder is
// asked about again next time.
void RememberCapture(HWND window) {
    KnownCapture = window;
    CaptureKnown = !window || FindControl(window);
}

// Messages after which a native procedure may hold the capture: presses in the client or the frame, and the system
// commands (moving, sizing and the window menu track the mouse).
bool MayTakeCapture(uint32_t msg) {
    switch (msg) {
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_NCXBUTTONDOWN:
    case WM_NCXBUTTONDBLCLK:
    case WM_SYSCOMMAND:
        return true;
    default:
        return IsMouseButtonPress(msg);
    }
}

} // namespace

bool IsMouseButtonPress(uint32_t msg) {
    switch (msg) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

TMouse::TMouse() {
    SettingChanged();
}

void TMouse::SettingChanged() {
    FDragThreshold = GetSystemMetrics(SM_CXDRAG) > 0 ? GetSystemMetrics(SM_CXDRAG) : 5;
    UINT lines = 3;
    if (SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) {
        FWheelScrollLines = static_cast<int32_t>(lines);
    }
    FWheelPresent = GetSystemMetrics(SM_MOUSEWHEELPRESENT) != 0;
}

TPoint TMouse::CursorPos() const {
    POINT point{};
    if (!GetCursorPos(&point)) {
        return {-1, -1};
    }
    return ToPoint(point);
}

void TMouse::SetCursorPos(TPoint point) {
    ::SetCursorPos(point.X, point.Y);
}

HWND TMouse::Capture() const {
    if (!CaptureKnown) {
        RememberCapture(GetCapture());
    }
    return CaptureKnown ? KnownCapture : nullptr;
}

void TMouse::SetCapture(HWND window) {
    if (window) {
        ::SetCapture(window);
    } else {
        ReleaseCapture();
    }
    RememberCapture(window);
}

void TMouse::ReleaseCaptureFrom(HWND holder) {
    if (holder && Capture() == holder) {
        SetCapture(nullptr);
    }
}

void TrackCaptureMessage(HWND window, uint32_t msg, intptr_t lParam) {
    if (msg == WM_CAPTURECHANGED) {
        RememberCapture(reinterpret_cast<HWND>(lParam));
    } else if (msg == WM_NCDESTROY && KnownCapture == window) {
        CaptureKnown = false;
    }
}

void NativeProcedureHandled(uint32_t msg) {
    if (MayTakeCapture(msg)) {
        CaptureKnown = false;
    }
}

TMouse& Mouse() {
    static TMouse mouse;
    return mouse;
}

TControl* CaptureControl() {
    TWinControl* holder = FindControl(Mouse().Capture());
    if (holder && GraphicCaptureControl && GraphicCaptureControl->Parent() == holder) {
        return GraphicCaptureControl;
    }
    return holder;
}

void SetCaptureControl(TControl* control) {
    GraphicCaptureControl = nullptr;
    if (!control) {
        Mouse().SetCapture(nullptr);
        return;
    }
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (!windowed) {
        if (!control->Parent()) {
            return;
        }
        windowed = control->Parent();
    }
    Mouse().SetCapture(windowed->Handle());
    if (windowed != control) {
        GraphicCaptureControl = control;
    }
}

TControl* MouseControl() {
    return PointerControl;
}

// The pointer is moved on before the messages go out, so a handler that asks sees the new control.
void SetMouseControl(TControl* control) {
    if (control == PointerControl) {
        return;
    }
    TControl* previous = PointerControl;
    PointerControl = control;
    if (previous) {
        previous->Perform(CM_MOUSELEAVE);
    }
    if (control && PointerControl == control) {
        control->Perform(CM_MOUSEENTER);
    }
}

TWinControl* FindVCLWindow(TPoint screenPoint) {
    HWND window = WindowFromPoint(POINT{screenPoint.X, screenPoint.Y});
    while (window) {
        if (TWinControl* control = FindControl(window)) {
            return control;
        }
        window = GetParent(window);
    }
    return nullptr;
}

TControl* FindDragTarget(TPoint screenPoint, bool allowDisabled) {
    TWinControl* window = FindVCLWindow(screenPoint);
    if (!window) {
        return nullptr;
    }
    TControl* graphic = window->ControlAtPos(window->ScreenToClient(screenPoint), allowDisabled);
    return graphic ? graphic : window;
}

void ControlDestroyed(TControl* control) {
    if (GraphicCaptureControl == control) {
        GraphicCaptureControl = nullptr;
    }
    if (PointerControl == control) {
        PointerControl = nullptr;
    }
}

} // namespace vcl
