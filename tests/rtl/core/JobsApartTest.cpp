#include "rtl/core/JobsApart.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rtl {
namespace {

TEST(JobsApart, EveryJobRunsOnceWhateverTheCount) {
    for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{1000}}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(count);
        RunJobsApart(count, [&](size_t index) { ++runs.at(index); });
        for (size_t index = 0; index < count; ++index) {
            EXPECT_EQ(runs[index].load(), 1) << "job " << index;
        }
    }
}

TEST(JobsApart, ASingleJobRunsOnTheCallingThread) {
    std::thread::id ranOn;
    RunJobsApart(1, [&](size_t) { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// The calling thread's own work runs on it, beside the jobs, which the calling thread takes too once done.
TEST(JobsApart, TheCallersOwnWorkRunsOnTheCallingThreadBesideTheJobs) {
    for (const size_t count : {size_t{0}, size_t{1}, size_t{100}}) {
        SCOPED_TRACE(count);
        std::thread::id ownRanOn;
        std::vector<std::atomic<int>> runs(count);
        RunJobsApart(
            count, [&](size_t index) { ++runs[index]; }, [&] { ownRanOn = std::this_thread::get_id(); });
        EXPECT_EQ(ownRanOn, std::this_thread::get_id());
        for (size_t index = 0; index < count; ++index) {
            EXPECT_EQ(runs[index].load(), 1) << "job " << index;
        }
    }
    EXPECT_THROW(RunJobsApart(
                     3, [](size_t) {}, [] { throw std::runtime_error("own"); }),
                 std::runtime_error);
}

// Two jobs that each wait for the other to have started end only when they run at once. The wait is bounded so that
// running them one after the other fails rather than hangs.
TEST(JobsApart, JobsRunAtOnceOnAMachineOfSeveralCores) {
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one core";
    }
    std::mutex lock;
    std::condition_variable changed;
    int started = 0;
    std::atomic<int> metTheOther{0};
    RunJobsApart(2, [&](size_t) {
        std::unique_lock guard(lock);
        ++started;
        changed.notify_all();
        if (changed.wait_for(guard, std::chrono::seconds(10), [&] { return started == 2; })) {
            ++metTheOther;
        }
    });
    EXPECT_EQ(metTheOther.load(), 2);
}

TEST(JobsApart, AJobThatRaisesLeavesTheOthersToRunAndItsErrorIsRaised) {
    std::vector<std::atomic<int>> runs(50);
    EXPECT_THROW(RunJobsApart(runs.size(),
                              [&](size_t index) {
                                  ++runs[index];
                                  if (index == 7) {
                                      throw std::runtime_error("job 7");
                                  }
                              }),
                 std::runtime_error);
    for (size_t index = 0; index < runs.size(); ++index) {
        EXPECT_EQ(runs[index].load(), 1) << "job " << index;
    }
}

} // namespace
} // namespace rtl
