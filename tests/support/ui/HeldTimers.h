#pragma once
// The UI library's timers held by the test. While a THeldTimers exists no timer sets a platform timer, so none ticks
// on its own, however slow the machine; the test gives a timer a tick when it wants one, as the WM_TIMER Windows would
// give: sent to the timers' window, which hands it to the timer, or posted to the thread for a timer without a window,
// which the modal loop that set it reads. Timers set before it keep their platform timers; window timers still held
// when it goes get theirs then (a thread timer's loop must end first).

#include "ui/core/controls/services/uiTimers.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace ui_test {

// Holds every timer set while it exists and ticks them when the test says.
class THeldTimers final : public ui::TuiTimerPlatform {
public:
    THeldTimers();
    ~THeldTimers() override;
    THeldTimers(const THeldTimers&) = delete;
    THeldTimers& operator=(const THeldTimers&) = delete;

    uintptr_t Set(HWND window, uintptr_t eventID, uint32_t interval) override;
    void Kill(HWND window, uintptr_t eventID) override;

    // Whether timer's platform timer is set.
    bool IsSet(const ui::TuiTimer& timer) const;
    // The interval timer's platform timer was set with; 0 when it is not set.
    uint32_t IntervalOf(const ui::TuiTimer& timer) const;
    // The number of platform timers set.
    int32_t Count() const { return static_cast<int32_t>(FTimers.size()); }
    // The intervals of the platform timers set, in the order their timers were made: what a test can see of timers a
    // control keeps to itself.
    std::vector<uint32_t> Intervals() const;
    // How many times a platform timer was set while held; setting one again starts its interval again.
    int32_t SetCount() const { return FSetCount; }
    // One tick of timer; a timer not set fails the test.
    void Tick(const ui::TuiTimer& timer);
    // One tick of each timer set now, in the order they were made (a timer that an earlier tick kills misses its
    // tick; one set meanwhile waits for the next round); how many ticked.
    int32_t TickAll();
    // Rounds of TickAll until condition holds (checked before each round) or no timer is left or rounds run out;
    // whether it held.
    bool TickUntil(const std::function<bool()>& condition, int32_t rounds = 100);

private:
    struct THeldTimer {
        HWND Window;
        uint32_t Interval;
    };
    void Deliver(uintptr_t eventID, HWND window);

    std::map<uintptr_t, THeldTimer> FTimers; // by event ID; the IDs come from a counter, so in the order made
    int32_t FSetCount = 0;
    uintptr_t FLastThreadTimerID = 0x10000000; // away from the timers' own identifiers
    ui::TuiTimerPlatform& FOuter;              // not owned: the platform in place before, for the timers it set
    ui::TuiTimerPlatform* FPrevious;
};

} // namespace ui_test
