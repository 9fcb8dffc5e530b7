#include "rtl/core/JobsApart.h"

#include "tests/support/BlockingJobsWaiter.h"
#include "tests/support/ThreadStarts.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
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

// A machine out of threads or memory: a thread whose start raises (whatever it raises) leaves its jobs to the threads
// that did start, or to the calling thread when none did; the program goes on.
TEST(JobsApart, AThreadThatCannotStartLeavesItsJobsToTheOthers) {
    const struct {
        const char* Name;
        void (*Raise)();
    } failures[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }},
        {"system_error",
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
    };
    for (const auto& failure : failures) {
        for (const size_t firstRefused : {size_t{0}, size_t{1}}) {
            SCOPED_TRACE(std::string(failure.Name) + ", refused from " + std::to_string(firstRefused));
            const test_support::TThreadStarts starts(firstRefused, failure.Raise);
            std::vector<std::atomic<int>> runs(100);
            RunJobsApart(runs.size(), [&](size_t index) { ++runs[index]; });
            for (size_t index = 0; index < runs.size(); ++index) {
                EXPECT_EQ(runs[index].load(), 1) << "job " << index;
            }
        }
    }
}

// With a waiter (a window's thread that answers its messages), the calling thread runs its own work, letting the
// waiter answer between its steps, then waits through the waiter while the jobs run on threads of their own: a job
// that waits for the waiter to be entered ends only when the calling thread waits while it runs.
TEST(JobsApart, WithAWaiterTheCallingThreadRunsItsOwnWorkAndWaitsWhileTheJobsRunApart) {
    for (const size_t count : {size_t{1}, size_t{20}}) {
        SCOPED_TRACE(count);
        test_support::TBlockingJobsWaiter waiter;
        const TJobsWaiterScope scope(waiter);
        std::vector<std::atomic<int>> runs(count);
        std::atomic<int> onTheCallingThread{0};
        std::atomic<bool> metTheWaiter{false};
        const std::thread::id caller = std::this_thread::get_id();
        std::thread::id ownRanOn;
        RunJobsApart(
            count,
            [&](size_t index) {
                ++runs[index];
                onTheCallingThread += std::this_thread::get_id() == caller ? 1 : 0;
                if (index == 0) {
                    metTheWaiter = waiter.AwaitEntered();
                }
                // A thread apart has no waiter to answer through.
                LetJobsWaiterAnswer();
            },
            [&] {
                ownRanOn = std::this_thread::get_id();
                LetJobsWaiterAnswer();
            });
        EXPECT_EQ(ownRanOn, caller);
        EXPECT_EQ(waiter.Answers, 1) << "the calling thread's own work let the waiter answer";
        EXPECT_TRUE(metTheWaiter.load());
        EXPECT_EQ(onTheCallingThread.load(), 0);
        for (size_t index = 0; index < count; ++index) {
            EXPECT_EQ(runs[index].load(), 1) << "job " << index;
        }
    }
}

// Without a thread to wait for, the calling thread runs the jobs itself, and the waiter goes with its scope.
TEST(JobsApart, WithAWaiterAndNoThreadStartedTheCallingThreadRunsTheJobs) {
    test_support::TBlockingJobsWaiter waiter;
    {
        const TJobsWaiterScope scope(waiter);
        const test_support::TThreadStarts starts(0, [] { throw std::bad_alloc(); });
        std::vector<std::thread::id> ranOn(5);
        RunJobsApart(ranOn.size(), [&](size_t index) { ranOn[index] = std::this_thread::get_id(); });
        for (const std::thread::id id : ranOn) {
            EXPECT_EQ(id, std::this_thread::get_id());
        }
        EXPECT_FALSE(waiter.Entered());
    }
    std::thread::id ranOn;
    RunJobsApart(1, [&](size_t) { ranOn = std::this_thread::get_id(); });
    LetJobsWaiterAnswer();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(waiter.Entered());
    EXPECT_EQ(waiter.Answers, 0);
}

} // namespace
} // namespace rtl
