/*
 * Builds the small window the helper shows while the upgraded program has shown nothing yet: a
 * captioned, topmost popup that takes no focus, holding one centered static text in the system's
 * message font. The constructor creates it hidden, and SetVisible then shows it centered on the
 * work area or hides it; the trial's wait loop calls SetVisible after each wait slice. The
 * destructor destroys the window and then frees the font.
 */
#include "upgrade/auHelperWindow.h"

#include "rtl/WindowsApi.h"
#include "upgrade/auUpdaterLanguage.h"

namespace au {

namespace {

// Client-area size in pixels; AdjustWindowRectEx adds the frame around it, and the text control
// spans 360 - 2 * 12 = 336 pixels of its width.
constexpr int ClientWidth = 360;
constexpr int ClientHeight = 80;
constexpr int TextMargin = 12;

// The text is a static control, so that it is painted as the system paints dialogs' texts and read as theirs.
LRESULT CALLBACK StartingWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning a brush for a static control makes the system fill the control's background with
    // it, so the text sits on the same face colour as the window's class brush.
    if (message == WM_CTLCOLORSTATIC) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterStartingWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = StartingWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = TauStartingWindow::ClassName;
    // Registered once per process; a second registration fails harmlessly.
    RegisterClassExW(&windowClass);
}

// Returns nullptr when the metrics cannot be read; the text then keeps the control's default font.
// The font belongs to the window object and is freed in its destructor.
HFONT MessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return nullptr;
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

} // namespace

// Over the other windows without a close box, and with a button on the task bar, which a window that takes no focus
// would otherwise lack.
TauStartingWindow::TauStartingWindow() : FWindow(nullptr), FFont(MessageFont()) {
    RegisterStartingWindowClass();
    constexpr DWORD Style = WS_POPUP | WS_CAPTION;
    constexpr DWORD ExtendedStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_APPWINDOW;
    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&frame, Style, FALSE, ExtendedStyle);
    const HWND window = CreateWindowExW(ExtendedStyle, ClassName, UpdaterText(TauUpdaterText::WizardCaption).c_str(),
                                        Style, 0, 0, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    // Stored even when nullptr, so that SetVisible, Visible and the destructor all do nothing for
    // a window that could not be made.
    FWindow = window;
    if (window == nullptr) {
        return;
    }
    const HWND text = CreateWindowExW(0, L"STATIC", UpdaterText(TauUpdaterText::StartingNewVersion).c_str(),
                                      WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, TextMargin, 0,
                                      ClientWidth - 2 * TextMargin, ClientHeight, window, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    if (text != nullptr && FFont != nullptr) {
        SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(FFont), FALSE);
    }
}

TauStartingWindow::~TauStartingWindow() {
    if (FWindow != nullptr) {
        DestroyWindow(static_cast<HWND>(FWindow));
    }
    // Freed only after the window is destroyed, because the text control draws with this font
    // until then.
    if (FFont != nullptr) {
        DeleteObject(static_cast<HFONT>(FFont));
    }
}

void TauStartingWindow::SetVisible(bool visible) {
    const auto window = static_cast<HWND>(FWindow);
    // Called after every wait slice, so an unchanged state returns here without re-centering or
    // repainting.
    if (window == nullptr || visible == Visible()) {
        return;
    }
    if (!visible) {
        ShowWindow(window, SW_HIDE);
        return;
    }
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centers on the work area: for a work area from 0 to 1920 and a width of 376, left = (0 +
    // 1920 - 376) / 2 = 772.
    SetWindowPos(window, HWND_TOPMOST, (workArea.left + workArea.right - width) / 2,
                 (workArea.top + workArea.bottom - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Paints at once, because the wait loop serves the window's messages only between waits.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool TauStartingWindow::Visible() const {
    return FWindow != nullptr && IsWindowVisible(static_cast<HWND>(FWindow));
}

} // namespace au
