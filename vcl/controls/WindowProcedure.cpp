#include "vcl/controls/WindowProcedure.h"

#include "rtl/core/Exceptions.h"
#include "vcl/controls/WinControl.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/system/ExceptionHook.h"
#include "vcl/system/Win32.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace vcl {

namespace {

thread_local TWinControl* CreationControl = nullptr;
thread_local HWND KnownFocusWindow = nullptr;

// The control of each of this process's control windows. Not a window property: under Wine those live in the window
// server, and reading one on every message made each message cost a round trip to it.
struct TWindowControls {
    std::mutex Lock;
    std::unordered_map<HWND, TWinControl*> Controls;
};

// Never destroyed: a window may still get messages while the process's statics are torn down.
TWindowControls& WindowControls() {
    static auto* controls = new TWindowControls;
    return *controls;
}

TWinControl* BoundControl(HWND window) {
    TWindowControls& controls = WindowControls();
    const std::lock_guard<std::mutex> guard(controls.Lock);
    const auto found = controls.Controls.find(window);
    return found != controls.Controls.end() ? found->second : nullptr;
}

// Every move of the focus onto or off a control's window passes here: the window losing it is told which window
// gains it, and the window gaining it hears so.
void TrackFocus(HWND window, UINT msg, WPARAM wParam) {
    switch (msg) {
    case WM_SETFOCUS:
        // Read, not assumed: a control may send the message itself to hand the focus on.
        KnownFocusWindow = GetFocus();
        break;
    case WM_KILLFOCUS:
        KnownFocusWindow = reinterpret_cast<HWND>(wParam);
        break;
    case WM_NCDESTROY:
        if (KnownFocusWindow == window) {
            KnownFocusWindow = nullptr;
        }
        break;
    default:
        break;
    }
}

LRESULT CALLBACK ControlWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    TrackFocus(window, msg, wParam);
    TrackCaptureMessage(window, msg, lParam);
    TWinControl* control = BoundControl(window);
    if (!control) {
        control = std::exchange(CreationControl, nullptr);
        if (!control) {
            return DefWindowProcW(window, msg, wParam, lParam);
        }
        BindWindowToControl(window, control);
    }
    TMessage message{msg, wParam, lParam, 0};
    const TControlLink link(control);
    const TMessageHandlingScope handling;
    try {
        control->WndProc(message);
    } catch (...) {
        HandleCurrentException(link.Alive() ? control : nullptr);
    }
    if (msg == WM_NCDESTROY) {
        UnbindWindowFromControl(window, link.Alive() ? control : nullptr);
    }
    return message.Result;
}

} // namespace

TWinControl* FindControl(HWND window) {
    return window ? BoundControl(window) : nullptr;
}

HWND FocusedWindow() {
    return KnownFocusWindow;
}

void RegisterControlWindowClass(const TCreateParams& params) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const wchar_t* name = AsWide(params.WinClassName.c_str());
    WNDCLASSW existing{};
    if (GetClassInfoW(instance, name, &existing)) {
        if (existing.lpfnWndProc == ControlWindowProc) {
            return;
        }
        UnregisterClassW(name, instance);
    }
    WNDCLASSW windowClass{};
    windowClass.style = params.WindowClass.Style;
    windowClass.lpfnWndProc = ControlWindowProc;
    windowClass.cbClsExtra = params.WindowClass.ClassExtraBytes;
    windowClass.cbWndExtra = params.WindowClass.WindowExtraBytes;
    windowClass.hInstance = instance;
    windowClass.hIcon = params.WindowClass.Icon;
    windowClass.hCursor = params.WindowClass.Cursor;
    windowClass.hbrBackground = params.WindowClass.Background;
    windowClass.lpszClassName = name;
    if (!RegisterClassW(&windowClass)) {
        throw rtl::EOSError(VclMessages::WindowCreateError);
    }
}

void SetCreationControl(TWinControl* control) {
    CreationControl = control;
}

void BindWindowToControl(HWND window, TWinControl* control) {
    {
        TWindowControls& controls = WindowControls();
        const std::lock_guard<std::mutex> guard(controls.Lock);
        controls.Controls[window] = control;
    }
    control->FHandle = window;
}

void UnbindWindowFromControl(HWND window, TWinControl* control) {
    {
        TWindowControls& controls = WindowControls();
        const std::lock_guard<std::mutex> guard(controls.Lock);
        controls.Controls.erase(window);
    }
    if (control && control->FHandle == window) {
        control->FHandle = nullptr;
        control->FShowing = false;
    }
}

} // namespace vcl
