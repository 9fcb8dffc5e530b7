#include "vcl/forms/Application.h"

#include "rtl/core/Exceptions.h"
#include "rtl/core/FlagScope.h"
#include "vcl/controls/ControlCanvas.h"
#include "vcl/controls/WindowProcedure.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/forms/Form.h"
#include "vcl/forms/MessageBoxSeam.h"
#include "vcl/forms/Screen.h"
#include "vcl/system/CallbackBoundary.h"
#include "vcl/system/ExceptionHook.h"
#include "vcl/system/UtilWindow.h"
#include "vcl/system/Win32.h"

#include <utility>

namespace vcl {

TApplication& Application() {
    static TApplication application(nullptr);
    return application;
}

// The screen is made first, so that it outlives the application, whose forms leave the screen's list as they go.
TApplication::TApplication(rtl::TComponent* owner) : TComponent(owner), FHints(std::make_unique<THintController>()) {
    Screen();
    SetExceptionHandler([this](rtl::TObject* sender, std::exception_ptr error) { HandleException(sender, error); });
}

TApplication::~TApplication() {
    SetExceptionHandler({});
    FHints.reset();
    DestroyComponents();
    DeallocateHWnd(FHandle);
}

void TApplication::Initialize() {
    Handle();
}

HWND TApplication::Handle() {
    if (!FHandle) {
        FHandle = AllocateHWnd([this](TMessage& message) { WndProc(message); });
        SetWindowTextW(FHandle, AsWide(FTitle.c_str()));
    }
    return FHandle;
}

void TApplication::SetTitle(rtl::UnicodeStringView value) {
    FTitle = value;
    if (FHandle) {
        SetWindowTextW(FHandle, AsWide(FTitle.c_str()));
    }
}

TCustomForm* TApplication::CreateForm(const rtl::TMetaclass& formClass) {
    auto* form = dynamic_cast<TCustomForm*>(TComponent::Create(formClass, this));
    if (!form) {
        throw rtl::EInvalidCast(u"Invalid class typecast");
    }
    if (!FMainForm) {
        FMainForm = form;
        form->FreeNotification(this);
    }
    return form;
}

void TApplication::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == rtl::TOperation::opRemove && component == FMainForm) {
        FMainForm = nullptr;
    }
}

void TApplication::Run() {
    if (FMainForm && FShowMainForm) {
        FMainForm->Show();
    }
    while (!FTerminated) {
        try {
            HandleMessage();
        } catch (...) {
            HandleException(this, std::current_exception());
        }
    }
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::HandleMessage() {
    if (!ProcessMessage() && DoIdle()) {
        WaitMessage();
    }
}

void TApplication::ProcessMessages() {
    while (ProcessMessage()) {
    }
}

bool TApplication::ProcessMessage() {
    MSG msg{};
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    if (msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    FHints->MessageArrived(msg.message);
    const bool combinedAltRelease = NoteAltCombination(msg);
    if (!IsKeyMessage(msg)) {
        const rtl::TFlagScope releasing(FReleasingCombinedAlt, combinedAltRelease);
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

// Counts every key, also one a control takes: that one never reaches Wine's default window procedure.
bool TApplication::NoteAltCombination(const tagMSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        // Alt repeats while held: only its first press starts again.
        constexpr LPARAM WasDownFlag = 0x40000000;
        FAltCombined = msg.wParam != VK_MENU || (FAltCombined && (msg.lParam & WasDownFlag) != 0);
        return false;
    }
    if ((msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) && msg.wParam == VK_MENU) {
        return std::exchange(FAltCombined, false);
    }
    return false;
}

// Before Windows translates a key, the control it is for (or the nearest control around a foreign child window, or
// the one holding the capture, which may be a hidden window of the framework: the drag's) hears it as a CN_ message;
// a non-zero answer takes the key away.
bool TApplication::IsKeyMessage(const tagMSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
        return false;
    }
    HWND target = GetCapture();
    if (!target) {
        target = msg.hwnd;
        while (target && !FindControl(target) && (GetWindowLongW(target, GWL_STYLE) & WS_CHILD)) {
            target = GetParent(target);
        }
    }
    if (!FindControl(target) && !IsAllocatedHWnd(target)) {
        return false;
    }
    return SendMessageW(target, CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

bool TApplication::DoIdle() {
    UpdateMouseControl();
    FreeDeviceContexts();
    bool done = true;
    try {
        if (FOnIdle) {
            FOnIdle(this, done);
        }
    } catch (...) {
        HandleException(this, std::current_exception());
    }
    return done;
}

namespace {

bool IsAbort(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const rtl::EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The hint of a control, or of its nearest parent that has one.
rtl::UnicodeString HintOf(const TControl* control) {
    while (control && control->Hint().empty()) {
        control = control->Parent();
    }
    return control ? control->Hint() : rtl::UnicodeString();
}

} // namespace

// While a control holds the capture it keeps the mouse; otherwise the control under the pointer takes it.
void TApplication::UpdateMouseControl() {
    if (!CaptureControl()) {
        SetMouseControl(FindDragTarget(Mouse().CursorPos(), false));
    }
    SetHint(GetLongHint(HintOf(MouseControl())));
    FHints->MouseControlChanged(MouseControl());
}

void TApplication::SetHint(rtl::UnicodeStringView value) {
    if (value == FHint) {
        return;
    }
    FHint = value;
    if (FOnHint) {
        FOnHint(this);
    }
}

void TApplication::HandleException(rtl::TObject* sender, std::exception_ptr error) {
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    }
    if (FOnException) {
        FOnException(sender, error);
    } else {
        ShowException(error);
    }
}

void TApplication::ShowException(std::exception_ptr error) {
    if (IsAbort(error)) {
        return;
    }
    rtl::UnicodeString text = ExceptionMessage(error);
    if (!text.empty() && text.back() > u'.') {
        text += u'.';
    }
    MessageBox(text, FTitle, MB_OK | MB_ICONSTOP);
}

int32_t TApplication::MessageBox(rtl::UnicodeStringView text, rtl::UnicodeStringView caption, uint32_t flags) {
    int32_t answer = 0;
    RunTaskModal([&](HWND owner) { answer = MessageBoxPresenter().ShowMessageBox(owner, text, caption, flags); });
    return answer;
}

void TApplication::RunTaskModal(const std::function<void(HWND owner)>& show) {
    HWND active = GetActiveWindow();
    const std::vector<HWND> disabled = DisableTaskWindows(nullptr);
    try {
        show(active ? active : Handle());
    } catch (...) {
        EnableTaskWindows(disabled);
        throw;
    }
    EnableTaskWindows(disabled);
    if (active && IsWindow(active)) {
        SetActiveWindow(active);
    }
}

void TApplication::SetActive(bool value) {
    if (value == FActive) {
        return;
    }
    FActive = value;
    const rtl::TNotifyEvent& handler = value ? FOnActivate : FOnDeactivate;
    if (handler) {
        handler(this);
    }
}

void TApplication::NotifyForms(uint32_t msg) {
    for (int32_t i = Screen().FormCount() - 1; i >= 0; --i) {
        if (i < Screen().FormCount()) {
            Screen().Forms(i)->Perform(msg);
        }
    }
}

void TApplication::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ACTIVATEAPP:
        SetActive(message.WParam != 0);
        break;
    case WM_SETTINGCHANGE:
        Mouse().SettingChanged();
        NotifyForms(CM_WININICHANGE);
        break;
    case WM_SYSCOLORCHANGE:
        NotifyForms(CM_SYSCOLORCHANGE);
        break;
    case WM_CLOSE:
        if (FMainForm) {
            FMainForm->Close();
        }
        return;
    default:
        break;
    }
    message.Result = DefWindowProcW(FHandle, message.Msg, message.WParam, message.LParam);
}

namespace {

struct TTaskWindowScan {
    HWND Keep;
    std::vector<HWND> Disabled;
    TCallbackBoundary Boundary;
};

// Listed before it is disabled: a window that could not be listed would stay disabled for good.
BOOL CALLBACK DisableTaskWindow(HWND window, LPARAM scan) {
    auto& state = *reinterpret_cast<TTaskWindowScan*>(scan);
    return state.Boundary.Run([&] {
        if (window != state.Keep && IsWindowVisible(window) && IsWindowEnabled(window)) {
            state.Disabled.push_back(window);
            EnableWindow(window, FALSE);
        }
    });
}

} // namespace

std::vector<HWND> DisableTaskWindows(HWND keep) {
    TTaskWindowScan scan{keep, {}, {}};
    EnumThreadWindows(GetCurrentThreadId(), DisableTaskWindow, reinterpret_cast<LPARAM>(&scan));
    try {
        scan.Boundary.RaiseKept();
    } catch (...) {
        EnableTaskWindows(scan.Disabled);
        throw;
    }
    return scan.Disabled;
}

void EnableTaskWindows(const std::vector<HWND>& windows) {
    for (HWND window : windows) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
}

rtl::UnicodeString GetShortHint(rtl::UnicodeStringView hint) {
    const size_t bar = hint.find(u'|');
    return rtl::UnicodeString(bar == rtl::UnicodeStringView::npos ? hint : hint.substr(0, bar));
}

rtl::UnicodeString GetLongHint(rtl::UnicodeStringView hint) {
    const size_t bar = hint.find(u'|');
    return rtl::UnicodeString(bar == rtl::UnicodeStringView::npos ? hint : hint.substr(bar + 1));
}

} // namespace vcl
