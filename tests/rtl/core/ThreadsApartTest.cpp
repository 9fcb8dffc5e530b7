#include "rtl/core/ThreadsApart.h"

#include "tests/support/ThreadStarts.h"

#include <atomic>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace rtl {
namespace {

// What a start may raise when the machine is out of threads or memory, or anything else.
const struct {
    const char* Name;
    void (*Raise)();
} StartFailures[] = {
    {"bad_alloc", [] { throw std::bad_alloc(); }},
    {"system_error", [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
    {"runtime_error", [] { throw std::runtime_error("no thread"); }},
};

// The first start refused ends the starting; the threads started run their work and are joined, and nothing escapes.
TEST(ThreadsApart, AStartThatFailsLeavesTheThreadsStartedBeforeItToRun) {
    for (const auto& failure : StartFailures) {
        for (const size_t firstRefused : {size_t{0}, size_t{2}}) {
            SCOPED_TRACE(std::string(failure.Name) + ", refused from " + std::to_string(firstRefused));
            std::vector<std::atomic<int>> runs(4);
            size_t started = 0;
            {
                const test_support::TThreadStarts starts(firstRefused, failure.Raise);
                TThreadsApart threads(runs.size(), [&](size_t index) { ++runs[index]; });
                started = threads.Started();
                EXPECT_EQ(starts.Attempts(), firstRefused + 1);
            }
            EXPECT_EQ(started, firstRefused);
            for (size_t index = 0; index < runs.size(); ++index) {
                EXPECT_EQ(runs[index].load(), index < started ? 1 : 0) << "thread " << index;
            }
        }
    }
}

} // namespace
} // namespace rtl
