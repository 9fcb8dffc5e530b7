#pragma once
// What the Windows benchmark programs share: the clock they time with, handling the messages that wait, the form they
// place their controls on and the units the editors' benchmarks start.

#include "rtl/WindowsApi.h"
#include "ui/core/uiCoreUnits.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "vcl/forms/Form.h"

#include <chrono>
#include <commctrl.h>
#include <memory>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time the process has used, user and kernel, in milliseconds: on a machine that other work loads, it
// swings far less than the wall time (the window server's and the X server's share is not in it).
inline double ProcessCpuMilliseconds() {
    FILETIME creation{}, exit{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    const auto ticks = [](const FILETIME& time) {
        return static_cast<double>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 10000.0;
}

// Pumps until no message waits.
inline void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

using TFormPtr = std::unique_ptr<vcl::TForm, rtl::TComponentDeleter>;

// A form at the screen's top left whose client area is width x height, not yet shown.
inline TFormPtr NewBenchForm(int width, int height) {
    TFormPtr form(new vcl::TForm(nullptr));
    form->SetPosition(vcl::poDesigned);
    form->SetBounds(0, 0, width + 16, height + 40);
    form->SetClientWidth(width);
    form->SetClientHeight(height);
    return form;
}

// The platform's standard common controls (the peers), the UI core and the editor framework, started for the guard's
// life and stopped in the reverse order.
class TEditorBenchUnits {
public:
    TEditorBenchUnits() {
        INITCOMMONCONTROLSEX init{sizeof(init), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&init);
        ui::InitializeUICore();
        ui::InitializeEditFrameworkUnit();
    }
    ~TEditorBenchUnits() {
        ui::FinalizeEditFrameworkUnit();
        ui::FinalizeUICore();
    }
    TEditorBenchUnits(const TEditorBenchUnits&) = delete;
    TEditorBenchUnits& operator=(const TEditorBenchUnits&) = delete;
};

} // namespace bench
