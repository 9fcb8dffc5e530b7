#include "ui/grid/common/uiGridChangeQueue.h"

#include <utility>

namespace ui {

namespace {

// Pops the running list even when a change raises.
class TRunningListGuard {
public:
    TRunningListGuard(std::vector<std::vector<TuiGridQueuedChange>*>& running, std::vector<TuiGridQueuedChange>& list)
        : FRunning(running) {
        FRunning.push_back(&list);
    }
    ~TRunningListGuard() { FRunning.pop_back(); }
    TRunningListGuard(const TRunningListGuard&) = delete;
    TRunningListGuard& operator=(const TRunningListGuard&) = delete;

private:
    std::vector<std::vector<TuiGridQueuedChange>*>& FRunning;
};

} // namespace

TuiGridChangeQueue::~TuiGridChangeQueue() = default;

void TuiGridChangeQueue::EndUpdate() {
    if (FLockCount == 0) {
        return;
    }
    if (--FLockCount == 0) {
        ProcessQueue();
    }
}

void TuiGridChangeQueue::CancelUpdate() {
    if (FLockCount == 0) {
        return;
    }
    if (--FLockCount == 0) {
        FQueue.Clear();
    }
}

void TuiGridChangeQueue::AddChange(std::unique_ptr<TuiCustomGridChange> change) {
    if (change->IsPostponable() && FLockCount != 0) {
        FQueue.Add(std::move(change));
    } else {
        ExecuteChange(std::move(change));
    }
}

void TuiGridChangeQueue::RemoveViewChanges(const TuiCustomGridView* gridView) {
    FQueue.RemoveViewChanges(gridView);
    for (TChangeList* running : FRunning) {
        for (TuiGridQueuedChange& queued : *running) {
            if (queued.OfView && queued.View == gridView) {
                queued.Change.reset();
            }
        }
    }
}

void TuiGridChangeQueue::ExecuteChange(std::unique_ptr<TuiCustomGridChange> change) {
    if (FDestroying) {
        return;
    }
    change->SetControl(FControl);
    change->Execute();
}

void TuiGridChangeQueue::ProcessQueue() {
    TChangeList changes = FQueue.TakeAll();
    Run(changes);
}

void TuiGridChangeQueue::Run(TChangeList& changes) {
    if (changes.empty()) {
        return;
    }
    if (changes.size() == 1) {
        ExecuteChange(std::move(changes.front().Change));
        return;
    }
    RunInBatch(changes);
}

void TuiGridChangeQueue::RunInBatch(TChangeList& changes) {
    const TRunningListGuard guard(FRunning, changes);
    BeginUpdate();
    try {
        for (TuiGridQueuedChange& listed : changes) {
            if (!listed.Change) {
                continue;
            }
            std::unique_ptr<TuiCustomGridChange> change = std::move(listed.Change);
            if (change->RunsInsideBatchLock()) {
                ExecuteChange(std::move(change));
                continue;
            }
            EndUpdate();
            ExecuteChange(std::move(change));
            if (FLockCount == 0) {
                BeginUpdate();
            }
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

} // namespace ui
