// A thread hook installed, refused a second time while the first goes on seeing messages, and removed, as the popups
// and any other owner of a hook variable meet it.

#include "ui/core/system/uiThreadHooks.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"

#include <gtest/gtest.h>
#include <memory>

namespace ui {
namespace {

constexpr UINT ThreadHookProbeMessage = WM_APP + 0x31;

// Counts the probe messages sent to the thread's windows, as a window-procedure hook sees them.
struct TThreadHookProbe {
    static inline int Calls = 0;
    static LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == ThreadHookProbeMessage) {
            ++Calls;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

struct TThreadHookWindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};

// How many times the hook saw one probe sent to window.
int ProbeCallsOfOneSend(HWND window) {
    const int before = TThreadHookProbe::Calls;
    SendMessageW(window, ThreadHookProbeMessage, 0, 0);
    return TThreadHookProbe::Calls - before;
}

TEST(uiThreadHooks, InstalledOnceRefusedWhileInstalledAndRemovedThroughItsVariable) {
    const std::unique_ptr<HWND__, TThreadHookWindowDeleter> window(
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    ASSERT_TRUE(window);
    HHOOK hook = nullptr;

    InstallThreadHook(hook, WH_CALLWNDPROC, &TThreadHookProbe::Procedure);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(ProbeCallsOfOneSend(window.get()), 1);

    const HHOOK first = hook;
    EXPECT_THROW(InstallThreadHook(hook, WH_CALLWNDPROC, &TThreadHookProbe::Procedure), rtl::EAssertionFailed);
    EXPECT_EQ(hook, first) << "the installed hook stays in its variable";
    EXPECT_EQ(ProbeCallsOfOneSend(window.get()), 1) << "no second hook was installed beside it";

    RemoveThreadHook(hook);
    EXPECT_EQ(hook, nullptr);
    EXPECT_EQ(ProbeCallsOfOneSend(window.get()), 0);
    RemoveThreadHook(hook);
    EXPECT_EQ(hook, nullptr);

    InstallThreadHook(hook, WH_CALLWNDPROC, &TThreadHookProbe::Procedure);
    EXPECT_EQ(ProbeCallsOfOneSend(window.get()), 1) << "a removed hook's variable takes a new one";
    RemoveThreadHook(hook);
}

} // namespace
} // namespace ui
