#pragma once
// What the Windows benchmark programs share: the clock they time with, handling the messages that wait and the form
// they place their controls on.

#include "rtl/WindowsApi.h"
#include "vcl/forms/Form.h"

#include <chrono>
#include <memory>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

} // namespace bench
