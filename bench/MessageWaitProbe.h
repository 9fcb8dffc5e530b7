#pragma once
// How long the window's thread leaves a message waiting while it works: a thread of the probe's own posts a message to
// a hidden window of that thread every few milliseconds, waits for its answer and keeps the longest wait. A user's
// click or key waits as long in the same queue.

#include "rtl/WindowsApi.h"

#include <atomic>
#include <thread>

namespace bench {

class TMessageWaitProbe {
public:
    // Probes the calling thread's messages from now on.
    TMessageWaitProbe();
    TMessageWaitProbe(const TMessageWaitProbe&) = delete;
    TMessageWaitProbe& operator=(const TMessageWaitProbe&) = delete;
    ~TMessageWaitProbe();

    // Ends the probing: the message still waiting is left out. Call it once the messages that came are answered.
    void Stop();
    // The longest wait of a message from its post to its answer, in milliseconds.
    double LongestMilliseconds() const { return FLongestMicroseconds / 1000.0; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Probe();

    HWND FWindow = nullptr;
    HANDLE FAnswered = nullptr; // set by the window's thread as it answers
    HANDLE FStopped = nullptr;
    std::atomic<long long> FLongestMicroseconds{0};
    std::thread FProber;
};

} // namespace bench
