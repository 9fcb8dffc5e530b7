#include "rtl/core/ThreadsApart.h"

#include <utility>

namespace rtl {

namespace {

TThreadStart& InjectedThreadStart() {
    static TThreadStart start;
    return start;
}

std::thread StartThread(std::function<void()> body) {
    const TThreadStart& injected = InjectedThreadStart();
    return injected ? injected(std::move(body)) : std::thread(std::move(body));
}

} // namespace

// The room comes first: a thread started must never be left unjoined by a failing push.
TThreadsApart::TThreadsApart(size_t count, std::function<void(size_t)> work) : FWork(std::move(work)) {
    try {
        FThreads.reserve(count);
        for (size_t index = 0; index < count; ++index) {
            FThreads.push_back(StartThread([this, index] { FWork(index); }));
        }
    } catch (...) {
        // Fewer threads: the caller shares out the work of those not started.
    }
}

void TThreadsApart::Join() {
    for (std::thread& thread : FThreads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

TThreadStart InjectThreadStart(TThreadStart start) {
    return std::exchange(InjectedThreadStart(), std::move(start));
}

} // namespace rtl
