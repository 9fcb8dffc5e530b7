#pragma once
// Threads started together for work apart from the calling thread and joined together, at the latest when their
// holder goes: a std::thread left running when an exception passes would end the program. A thread that cannot be
// started (no thread left, no memory: whatever its start raises) is not an error here; the work goes on with the
// threads that did start, and the caller takes the share of those that did not. How a thread is started passes
// through one seam, so that a test can make a start fail.

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace rtl {

class TThreadsApart {
public:
    // Starts up to count threads, the one of index i (from 0) running work(i), in the order of their indexes; the
    // first that cannot be started ends the starting (the next would fail as well).
    TThreadsApart(size_t count, std::function<void(size_t)> work);
    TThreadsApart(const TThreadsApart&) = delete;
    TThreadsApart& operator=(const TThreadsApart&) = delete;
    ~TThreadsApart() { Join(); }

    // The threads started: those of the indexes 0 to Started() - 1.
    size_t Started() const { return FThreads.size(); }
    // Waits until every thread started has ended.
    void Join();

private:
    std::function<void(size_t)> FWork;
    std::vector<std::thread> FThreads;
};

// Starts a thread running body: std::thread's own start, or the one a test injected.
using TThreadStart = std::function<std::thread(std::function<void()> body)>;

// Uses start (empty: std::thread's own) for every thread TThreadsApart starts from now on, and returns the one it
// replaces. Only while no thread is being started.
TThreadStart InjectThreadStart(TThreadStart start);

} // namespace rtl
