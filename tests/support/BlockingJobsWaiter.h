#pragma once
// A waiter for the jobs a thread runs apart that blocks until they are done (a window's thread would answer its
// messages meanwhile), and says whether it was asked to wait.

#include "rtl/core/JobsApart.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace test_support {

class TBlockingJobsWaiter final : public rtl::IJobsWaiter {
public:
    void WaitUntil(const std::function<bool()>& finished) override {
        std::unique_lock guard(FLock);
        FEntered = true;
        FChanged.notify_all();
        FChanged.wait(guard, finished);
    }
    void Wake() override {
        // Under the lock: a wake between the waiting thread's test and its wait would be lost.
        const std::lock_guard guard(FLock);
        FChanged.notify_all();
    }
    void Answer() override { ++Answers; }

    // Waits, at most 10 s, until WaitUntil is entered; whether it was.
    bool AwaitEntered() {
        std::unique_lock guard(FLock);
        return FChanged.wait_for(guard, std::chrono::seconds(10), [this] { return FEntered; });
    }
    bool Entered() {
        const std::lock_guard guard(FLock);
        return FEntered;
    }

    // The calls of Answer (on the waiting thread only).
    int Answers = 0;

private:
    std::mutex FLock;
    std::condition_variable FChanged;
    bool FEntered = false;
};

} // namespace test_support
