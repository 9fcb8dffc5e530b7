/*
 * Measures how long the constructing thread leaves messages waiting. A second thread posts a
 * message to a message-only window owned by that thread, then waits for the window procedure to
 * set the answer event as the thread dispatches it. It keeps the longest such wait.
 */
#include "bench/MessageWaitProbe.h"

#include "bench/WindowsBenchSupport.h"

#include <algorithm>
#include <chrono>

namespace bench {

namespace {

constexpr UINT ProbeMessage = WM_APP + 0x51;
constexpr DWORD ProbeIntervalMilliseconds = 5;
const wchar_t ProbeWindowClass[] = L"TallyvaneMessageWaitProbe";

} // namespace

TMessageWaitProbe::TMessageWaitProbe()
    : FAnswered(CreateEventW(nullptr, FALSE, FALSE, nullptr)), FStopped(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = ProbeWindowClass;
    RegisterClassW(&windowClass);
    FWindow =
        CreateWindowExW(0, ProbeWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
    // The static window procedure gets only the window handle, so the answer event is reached
    // through GWLP_USERDATA.
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(FAnswered));
    FProber = std::thread([this] { Probe(); });
}

TMessageWaitProbe::~TMessageWaitProbe() {
    Stop();
    DestroyWindow(FWindow);
    CloseHandle(FAnswered);
    CloseHandle(FStopped);
}

void TMessageWaitProbe::Stop() {
    SetEvent(FStopped);
    // Import calls Stop and the destructor calls it again; the second call only sets the event
    // again.
    if (FProber.joinable()) {
        FProber.join();
    }
}

LRESULT CALLBACK TMessageWaitProbe::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ProbeMessage) {
        SetEvent(reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_USERDATA)));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The answer is looked at before the stop: a message answered as the probing stops still counts.
void TMessageWaitProbe::Probe() {
    const HANDLE events[] = {FAnswered, FStopped};
    for (;;) {
        const Clock::time_point posted = Clock::now();
        PostMessageW(FWindow, ProbeMessage, 0, 0);
        if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) {
            return;
        }
        // For example, an answer 12,345 µs after the post raises the longest wait to 12,345, which
        // LongestMilliseconds reports as 12.345.
        const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - posted).count();
        FLongestMicroseconds = std::max<long long>(FLongestMicroseconds, waited);
        // The pause between probes doubles as the stop check.
        if (WaitForSingleObject(FStopped, ProbeIntervalMilliseconds) == WAIT_OBJECT_0) {
            return;
        }
    }
}

} // namespace bench
