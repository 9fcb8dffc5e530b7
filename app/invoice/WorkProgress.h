#pragma once
// How a long import or export keeps the window it runs in alive: the work says how far it has come, and the window
// paints and answers its messages meanwhile instead of standing frozen. Without a window (tests, benchmarks) the work
// simply runs.

#include <cstdint>
#include <functional>

namespace app {

class IWorkProgress {
public:
    // Runs work that touches nothing the window shows (the read of a workbook) while the window goes on answering,
    // and meanwhile, on the calling thread once the work has started, the window's own share (clearing what the work
    // will replace), so that the two take the time of the longer; returns when both are done, raising what the work
    // raised, else what meanwhile raised.
    virtual void RunApart(const std::function<void()>& work, const std::function<void()>& meanwhile) = 0;
    // done of count steps (rows read, lines written) are behind.
    virtual void Step(int32_t done, int32_t count) = 0;
    // The work is over: the window is given back before the boxes that tell how it went, so that none shows over
    // buttons still disabled. Nothing to give back without a window.
    virtual void Finish() {}

protected:
    ~IWorkProgress() = default;
};

// Work that nothing watches: RunApart runs meanwhile, then the work, in place, and Step does nothing.
IWorkProgress& NoWorkProgress();

} // namespace app
