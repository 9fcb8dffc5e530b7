#include "tests/support/ui/HeldTimers.h"

#include "rtl/WindowsApi.h"

#include <gtest/gtest.h>

namespace ui_test {

THeldTimers::THeldTimers() : FOuter(ui::TimerPlatform().Current()), FPrevious(ui::TimerPlatform().Inject(this)) {}

// A thread timer cannot be handed over: Windows would give it another identifier than the one its loop reads.
THeldTimers::~THeldTimers() {
    ui::TimerPlatform().Inject(FPrevious);
    for (const auto& [eventID, timer] : FTimers) {
        if (timer.Window == nullptr) {
            ADD_FAILURE() << "a thread timer is still held: its loop outlives the hold";
            continue;
        }
        FOuter.Set(timer.Window, eventID, timer.Interval);
    }
}

uintptr_t THeldTimers::Set(HWND window, uintptr_t eventID, uint32_t interval) {
    if (window == nullptr && eventID == 0) {
        eventID = ++FLastThreadTimerID;
    }
    FTimers[eventID] = {window, interval};
    ++FSetCount;
    return eventID;
}

void THeldTimers::Kill(HWND window, uintptr_t eventID) {
    if (FTimers.erase(eventID) == 0) {
        FOuter.Kill(window, eventID);
    }
}

bool THeldTimers::IsSet(const ui::TuiTimer& timer) const {
    return FTimers.contains(timer.EventID());
}

uint32_t THeldTimers::IntervalOf(const ui::TuiTimer& timer) const {
    const auto found = FTimers.find(timer.EventID());
    return found == FTimers.end() ? 0 : found->second.Interval;
}

std::vector<uint32_t> THeldTimers::Intervals() const {
    std::vector<uint32_t> intervals;
    for (const auto& entry : FTimers) {
        intervals.push_back(entry.second.Interval);
    }
    return intervals;
}

void THeldTimers::Tick(const ui::TuiTimer& timer) {
    const auto found = FTimers.find(timer.EventID());
    if (found == FTimers.end()) {
        ADD_FAILURE() << "a tick of a timer that is not set";
        return;
    }
    Deliver(found->first, found->second.Window);
}

int32_t THeldTimers::TickAll() {
    std::vector<uintptr_t> due;
    for (const auto& entry : FTimers) {
        due.push_back(entry.first);
    }
    int32_t ticked = 0;
    for (const uintptr_t eventID : due) {
        const auto found = FTimers.find(eventID);
        if (found != FTimers.end()) {
            Deliver(found->first, found->second.Window);
            ++ticked;
        }
    }
    return ticked;
}

bool THeldTimers::TickUntil(const std::function<bool()>& condition, int32_t rounds) {
    for (; rounds > 0; --rounds) {
        if (condition()) {
            return true;
        }
        if (TickAll() == 0) {
            break;
        }
    }
    return condition();
}

// The WM_TIMER of a timer set without a callback. A window's is sent rather than posted: the messages still queued (a
// move of the real pointer among them) wait, as they would for a tick that came first. A thread timer's is posted, for
// the loop that reads it, behind what is queued already.
void THeldTimers::Deliver(uintptr_t eventID, HWND window) {
    if (window == nullptr) {
        PostMessageW(nullptr, WM_TIMER, eventID, 0);
        return;
    }
    SendMessageW(window, WM_TIMER, eventID, 0);
}

} // namespace ui_test
