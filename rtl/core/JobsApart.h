#pragma once
// Independent jobs run on the machine's cores: a long computation over parts that share nothing they write (the
// columns of a list) takes the time of its longest part rather than of their sum.

#include <cstddef>
#include <functional>

namespace rtl {

// Runs job(0) to job(count - 1), each once, on the calling thread and on threads started for them, as many as the
// machine has cores beside the calling thread and no more than there are jobs (none for a single job alone). The
// calling thread first runs callersOwn, when given: work that must stay on it (what touches its windows) meanwhile.
// Each thread takes the next job not yet taken; returns when all has run. Where a job or callersOwn raises, the rest
// still runs and the first exception raised is raised again. Where a thread cannot be started, the threads already
// running take its share (the calling thread all of it when none could).
// While a waiter is set on the calling thread (TJobsWaiterScope), that thread runs none of the jobs, which all go to
// threads of their own (as many as the machine has cores): after callersOwn it waits for them through the waiter.
void RunJobsApart(size_t count, const std::function<void(size_t)>& job, const std::function<void()>& callersOwn = {});

// Where the calling thread has a waiter, lets it answer what waits for it now (a window's messages); nothing else.
// The calling thread's own long work beside the jobs calls it between its steps.
void LetJobsWaiterAnswer();

// How a thread waits for the jobs it runs apart: a window's thread answers its messages meanwhile.
class IJobsWaiter {
public:
    // Returns once finished() holds; Wake is called, from any thread, each time it may have come to hold.
    virtual void WaitUntil(const std::function<bool()>& finished) = 0;
    virtual void Wake() = 0;
    // Answers what waits now, and returns.
    virtual void Answer() = 0;

protected:
    ~IJobsWaiter() = default;
};

// Sets a waiter (not owned) for RunJobsApart on the thread that makes the scope, for the scope's life; the waiter set
// before comes back at its end.
class TJobsWaiterScope {
public:
    explicit TJobsWaiterScope(IJobsWaiter& waiter);
    TJobsWaiterScope(const TJobsWaiterScope&) = delete;
    TJobsWaiterScope& operator=(const TJobsWaiterScope&) = delete;
    ~TJobsWaiterScope();

private:
    IJobsWaiter* FPrevious; // not owned
};

} // namespace rtl
