/*
 * Runs every TuiTimer's platform timer on one hidden window, which is created lazily and hands
 * each WM_TIMER to the running timer whose identifier matches, found through a map. Start sets the
 * platform timer through the seam and lists the timer only if that succeeded. Stop kills and
 * unlists it. Every setter calls Restart, which is Stop then Start. The window is made on first
 * Start unless the controls unit has shut down, and freed at shut-down.
 */
#include "ui/core/controls/services/uiTimers.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/services/uiMessageWindows.h"
#include "ui/core/controls/uiControlsUnit.h"

#include <map>
#include <memory>

namespace ui {

namespace {

// The window that owns every timer's platform timer; WM_TIMER reaches the timer whose identifier is active.
class TuiTimerWindow final : public TuiMessageWindow {
public:
    std::map<uintptr_t, TuiTimer*> ActiveTimers; // not owned

protected:
    void HandleMessage(vcl::TMessage& message) override {
        if (message.Msg != WM_TIMER) {
            DefaultHandling(message);
            return;
        }
        // A timer that stopped or was freed after its message was queued is no longer in the map,
        // so the stale tick is dropped here.
        const auto active = ActiveTimers.find(message.WParam);
        if (active != ActiveTimers.end()) {
            active->second->FireTimer();
        }
    }
};

std::unique_ptr<TuiTimerWindow> TimersWindow;
// Identifiers start high, away from the small ones other code may set on windows by hand.
uintptr_t LastTimerID = 0x1000;

TuiTimerWindow* GetTimerWindow() {
    // After shut-down no window is made, so Start leaves the timer not running.
    if (!TimersWindow && !IsControlsUnitFinalized()) {
        TimersWindow = std::make_unique<TuiTimerWindow>();
    }
    return TimersWindow.get();
}

} // namespace

// Each timer takes the next identifier at construction: the first gets 0x1001.
TuiTimer::TuiTimer(rtl::TComponent* owner) : TComponent(owner), FEventID(++LastTimerID) {}

TuiTimer::~TuiTimer() {
    Stop();
}

void TuiTimer::SetEnabled(bool value) {
    if (value != FEnabled) {
        FEnabled = value;
        Restart();
    }
}

void TuiTimer::SetInterval(uint32_t value) {
    // SetInterval(0), or the value it already has, leaves the platform timer untouched, so its
    // next tick is not pushed back.
    if (value != 0 && value != FInterval) {
        FInterval = value;
        Restart();
    }
}

void TuiTimer::SetOnTimer(rtl::TNotifyEvent handler) {
    FOnTimer = std::move(handler);
    Restart();
}

void TuiTimer::FireTimer() {
    if (FOnTimer) {
        FOnTimer(this);
    }
}

void TuiTimer::Restart() {
    Stop();
    Start();
}

void TuiTimer::Start() {
    if (!FEnabled || FRunning || !HasTickHandler()) {
        return;
    }
    TuiTimerWindow* window = GetTimerWindow();
    if (!window) {
        return;
    }
    // A zero from Set leaves the timer not running and unlisted, so Stop will not kill it.
    FRunning = TimerPlatform().Current().Set(window->Handle(), FEventID, FInterval) != 0;
    if (FRunning) {
        window->ActiveTimers[FEventID] = this;
    }
}

void TuiTimer::Stop() {
    if (!FRunning) {
        return;
    }
    FRunning = false;
    // Once the window is freed no platform timer is left to kill; FRunning is still cleared above.
    if (TimersWindow) {
        TimerPlatform().Current().Kill(TimersWindow->Handle(), FEventID);
        TimersWindow->ActiveTimers.erase(FEventID);
    }
}

uintptr_t TuiTimerPlatform::Set(HWND window, uintptr_t eventID, uint32_t interval) {
    return SetTimer(window, eventID, interval, nullptr);
}

void TuiTimerPlatform::Kill(HWND window, uintptr_t eventID) {
    KillTimer(window, eventID);
}

vcl::TSeam<TuiTimerPlatform>& TimerPlatform() {
    static TuiTimerPlatform standard;
    static vcl::TSeam<TuiTimerPlatform> seam(standard);
    return seam;
}

int32_t ActiveTimerCount() {
    return TimersWindow ? static_cast<int32_t>(TimersWindow->ActiveTimers.size()) : 0;
}

HWND detail::TimerWindowHandle() {
    return TimersWindow ? TimersWindow->Handle() : nullptr;
}

void detail::FreeTimerWindow() {
    TimersWindow.reset();
}

} // namespace ui
