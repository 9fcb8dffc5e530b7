#include "rtl/core/JobsApart.h"

#include "rtl/core/ThreadsApart.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace rtl {

namespace {

thread_local IJobsWaiter* CurrentJobsWaiter = nullptr;

} // namespace

TJobsWaiterScope::TJobsWaiterScope(IJobsWaiter& waiter) : FPrevious(std::exchange(CurrentJobsWaiter, &waiter)) {}

TJobsWaiterScope::~TJobsWaiterScope() {
    CurrentJobsWaiter = FPrevious;
}

void LetJobsWaiterAnswer() {
    if (CurrentJobsWaiter != nullptr) {
        CurrentJobsWaiter->Answer();
    }
}

void RunJobsApart(size_t count, const std::function<void(size_t)>& job, const std::function<void()>& callersOwn) {
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::exception_ptr error;
    const auto guarded = [&](const auto& work) {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(errorLock);
            if (!error) {
                error = std::current_exception();
            }
        }
    };
    const auto runJobs = [&] {
        for (size_t index = next++; index < count; index = next++) {
            guarded([&] { job(index); });
        }
    };
    IJobsWaiter* const waiter = CurrentJobsWaiter;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread is one of the cores' threads: it takes jobs too, once its own work is done; with a waiter it
    // takes none, since a job may hold it for seconds.
    const size_t threadCount = waiter       ? std::min(count, cores)
                               : callersOwn ? std::min(count, cores - 1)
                                            : std::min(count, cores) - std::min(count, size_t{1});
    std::atomic<size_t> ended{0};
    TThreadsApart threads(threadCount, [&](size_t) {
        runJobs();
        ++ended;
        if (waiter) {
            waiter->Wake();
        }
    });
    if (callersOwn) {
        guarded(callersOwn);
    }
    if (waiter && threads.Started() > 0) {
        waiter->WaitUntil([&] { return ended == threads.Started(); });
    } else {
        runJobs();
    }
    threads.Join();
    if (error) {
        std::rethrow_exception(error);
    }
}

} // namespace rtl
