#pragma once
// TuiTimer: a timer component that can be switched on and off freely. Every timer's platform timer is set on one
// shared hidden window under an identifier of its own, taken from a counter and never reused, so a WM_TIMER queued
// for a timer that has stopped or gone since is recognised as stale and dropped, and never reaches a later timer.
// Every platform timer is set and killed through one seam, so a test can hold the timers and deliver their ticks
// itself instead of racing the clock.

#include "rtl/core/Component.h"
#include "rtl/core/Events.h"
#include "vcl/system/Seam.h"
#include "vcl/system/WinTypes.h"

#include <cstdint>

namespace ui {

// A window-message timer: fires OnTimer every Interval milliseconds while enabled and assigned.
class TuiTimer : public rtl::TComponent {
    RTL_DECLARE_CLASS(TuiTimer, rtl::TComponent)
public:
    explicit TuiTimer(rtl::TComponent* owner);
    ~TuiTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    uint32_t Interval() const { return FInterval; }
    // 0 is ignored: the timer keeps its interval.
    void SetInterval(uint32_t value);
    const rtl::TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(rtl::TNotifyEvent handler);
    // Whether a platform timer is set now.
    bool Running() const { return FRunning; }
    // The platform timer's identifier on the timers' window.
    uintptr_t EventID() const { return FEventID; }

    // Calls OnTimer; the timers' window calls it on each tick.
    virtual void FireTimer();

protected:
    // Whether there is something to fire: here OnTimer is assigned.
    virtual bool HasTickHandler() const { return static_cast<bool>(FOnTimer); }
    // Stops and starts again, so the next tick comes one full interval from now.
    void Restart();

private:
    void Start();
    void Stop();

    bool FEnabled = true;
    uintptr_t FEventID;
    uint32_t FInterval = 1000;
    rtl::TNotifyEvent FOnTimer;
    bool FRunning = false;
};

// The number of timers whose platform timer is set.
int32_t ActiveTimerCount();

// Sets and kills the platform timers of the library: here Windows' own (SetTimer, KillTimer), on the timers' window,
// which hands each WM_TIMER to its timer, or with no window for a modal loop that reads its ticks itself. A test puts
// its own in place to hold the timers and deliver their WM_TIMER itself when it wants a tick.
class TuiTimerPlatform {
public:
    virtual ~TuiTimerPlatform() = default;
    // Sets, or sets again, the platform timer eventID of window to tick every interval milliseconds, as SetTimer does
    // (with no window and eventID 0 a new timer of the thread); its identifier, 0 when it is not set.
    virtual uintptr_t Set(HWND window, uintptr_t eventID, uint32_t interval);
    virtual void Kill(HWND window, uintptr_t eventID);
};
vcl::TSeam<TuiTimerPlatform>& TimerPlatform();

namespace detail {
// The timers' window, for tests that post it a stale WM_TIMER; nullptr before the first timer started.
HWND TimerWindowHandle();
// Frees the timers' window and forgets the active timers (the controls unit's shut-down).
void FreeTimerWindow();
} // namespace detail

} // namespace ui
