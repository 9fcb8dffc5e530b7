#pragma once
// The edge between Windows and our code inside a callback that Windows makes: a window procedure, a hook, an
// enumeration callback. No C++ exception may leave such a callback into Windows: 64-bit Windows drops it, or ends the
// process, when the callback came through the kernel (as window procedures and hooks often do), and the C frames of
// user32 and gdi32 are left half done. Wine lets it pass, so the tests under Wine never show the fault: every
// callback runs its work inside one of these two boundaries instead.
//
// - A callback made while our own call into Windows runs (EnumFontFamiliesEx, EnumThreadWindows,
//   EnumDisplayMonitors, ...) keeps the exception in a TCallbackBoundary, tells Windows to stop, and the caller raises
//   it again once that call has returned: the failure reaches the caller as if Windows were not in between.
// - A callback made from the message loop (window procedures, hooks) has no caller of ours to carry the failure to:
//   RunFromWindows gives the exception to the exception hook, as the controls' window procedure does.

#include "vcl/system/ExceptionHook.h"

#include <exception>
#include <utility>

namespace rtl {
class TObject;
} // namespace rtl

namespace vcl {

class TCallbackBoundary {
public:
    // Runs one callback's work. Returns false when the work raised, or an earlier one did: the callback then tells
    // Windows to stop calling. Only the first exception is kept.
    template <typename TWork>
    bool Run(TWork&& work) noexcept {
        if (FFailure) {
            return false;
        }
        try {
            work();
            return true;
        } catch (...) {
            FFailure = std::current_exception();
            return false;
        }
    }

    // Call once the platform call that made the callbacks has returned: raises the exception a callback kept.
    void RaiseKept() {
        if (FFailure) {
            std::rethrow_exception(std::exchange(FFailure, nullptr));
        }
    }

private:
    std::exception_ptr FFailure;
};

// Runs the work of a window procedure or hook; an exception it raises goes to the exception hook with sender.
template <typename TWork>
void RunFromWindows(rtl::TObject* sender, TWork&& work) noexcept {
    try {
        work();
    } catch (...) {
        HandleCurrentException(sender);
    }
}

} // namespace vcl
