#include "rtl/core/JobsApart.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace rtl {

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
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread is one of the cores' threads: it takes jobs too, once its own work is done.
    const size_t threadCount =
        callersOwn ? std::min(count, cores - 1) : std::min(count, cores) - std::min(count, size_t{1});
    std::vector<std::thread> threads;
    threads.reserve(threadCount);
    for (size_t started = 0; started < threadCount; ++started) {
        try {
            threads.emplace_back(runJobs);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (callersOwn) {
        guarded(callersOwn);
    }
    runJobs();
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

} // namespace rtl
