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
// running take its share.
void RunJobsApart(size_t count, const std::function<void(size_t)>& job, const std::function<void()>& callersOwn = {});

} // namespace rtl
