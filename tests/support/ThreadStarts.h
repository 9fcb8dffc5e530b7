#pragma once
// The starts of threads apart counted, and refused from one of them on, for the scope's life: a machine out of
// threads or memory, as a test makes it.

#include "rtl/core/ThreadsApart.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

namespace test_support {

class TThreadStarts {
public:
    // Refuses the start of index firstRefused (from 0) and every later one by raise(); with the default, none.
    explicit TThreadStarts(size_t firstRefused = std::numeric_limits<size_t>::max(), std::function<void()> raise = {})
        : FFirstRefused(firstRefused), FRaise(std::move(raise)) {
        FPrevious = rtl::InjectThreadStart([this](std::function<void()> body) {
            if (FAttempts++ >= FFirstRefused) {
                FRaise();
            }
            return std::thread(std::move(body));
        });
    }
    TThreadStarts(const TThreadStarts&) = delete;
    TThreadStarts& operator=(const TThreadStarts&) = delete;
    ~TThreadStarts() { rtl::InjectThreadStart(std::move(FPrevious)); }

    // The starts asked for, refused ones included.
    size_t Attempts() const { return FAttempts; }

private:
    const size_t FFirstRefused;
    const std::function<void()> FRaise;
    std::atomic<size_t> FAttempts{0};
    rtl::TThreadStart FPrevious;
};

} // namespace test_support
