#include "ui/core/system/uiThreadHooks.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"

#include <type_traits>

namespace ui {

static_assert(std::is_same_v<TuiThreadHookProcedure, HOOKPROC>, "the header's hook procedure is Windows' HOOKPROC");

void InstallThreadHook(HHOOK& hook, int32_t hookType, TuiThreadHookProcedure procedure) {
    // A second install would lose the first handle, leaving a hook nobody can remove.
    if (hook) {
        throw rtl::EAssertionFailed(u"Assertion failure: the thread hook is installed already");
    }
    hook = SetWindowsHookExW(hookType, procedure, nullptr, GetCurrentThreadId());
}

void RemoveThreadHook(HHOOK& hook) {
    if (hook) {
        UnhookWindowsHookEx(hook);
        hook = nullptr;
    }
}

} // namespace ui
