/*
 * Runs the application's message handling from tests, and schedules actions on thread timers that
 * fire inside whatever loop dispatches messages then. Pending actions live in one map keyed by
 * timer identifier; a listener added on the first RunLater clears that map after each test.
 */
#include "tests/support/ui/MessagePump.h"

#include "rtl/WindowsApi.h"
#include "vcl/forms/Application.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>

namespace ui_test {

namespace {

void RunOneRound() {
    vcl::Application().ProcessMessages();
    vcl::Application().DoIdle();
}

std::map<UINT_PTR, std::function<void()>>& PendingActions() {
    static std::map<UINT_PTR, std::function<void()>> actions;
    return actions;
}

void CALLBACK RunPendingAction(HWND, UINT, UINT_PTR timer, DWORD) {
    // Thread timers repeat, so the timer is killed first; the action is moved out and erased
    // before it runs, so it may call RunLater again without touching the entry being run.
    KillTimer(nullptr, timer);
    const auto found = PendingActions().find(timer);
    if (found == PendingActions().end()) {
        return;
    }
    const std::function<void()> action = std::move(found->second);
    PendingActions().erase(found);
    action();
}

// An action still waiting when its test ends is dropped: run in a later test, it would act on that test's windows
// and on what its own test has freed.
class TDropPendingActions final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        for (const auto& pending : PendingActions()) {
            KillTimer(nullptr, pending.first);
            std::printf("an action of %s.%s that never ran is dropped\n", test.test_suite_name(), test.name());
        }
        PendingActions().clear();
    }
};

} // namespace

void RunLater(int milliseconds, std::function<void()> action) {
    [[maybe_unused]] static const bool dropsInstalled = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new TDropPendingActions);
        return true;
    }();
    // With no window and identifier 0, SetTimer makes a new identifier, which then keys the
    // action.
    const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), RunPendingAction);
    PendingActions()[timer] = std::move(action);
}

void ProcessPendingMessages() {
    RunOneRound();
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMilliseconds);
    for (;;) {
        RunOneRound();
        // A null condition never holds, so PumpMessages runs until the deadline.
        if (condition && condition()) {
            return true;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return false;
        }
        // Sleeps until input arrives or the deadline passes: with a 2000 ms timeout and 1500 ms
        // gone, at most 500 ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
    }
}

void PumpMessages(int milliseconds) {
    PumpUntil(nullptr, milliseconds);
}

} // namespace ui_test
