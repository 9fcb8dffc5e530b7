#include "ui/grid/common/uiGridWaitingChanges.h"

#include <utility>

namespace ui {

TuiGridWaitingChanges::TuiGridWaitingChanges() = default;

TuiGridWaitingChanges::~TuiGridWaitingChanges() = default;

void TuiGridWaitingChanges::Add(std::unique_ptr<TuiCustomGridChange> change) {
    const size_t hash = change->MatchHash();
    if (change->DropsDuplicates() && HasMatch(*change, hash)) {
        return;
    }
    FCoveringViews.clear();
    change->AddCoveringViews(FCoveringViews);
    if (IsCovered(*change)) {
        return;
    }
    TuiGridQueuedChange queued{std::move(change)};
    if (const auto* viewChange = dynamic_cast<const TuiCustomGridViewChange*>(queued.Change.get())) {
        queued.View = viewChange->GridView();
        queued.OfView = true;
    }
    if (queued.Change->MayCoverOthers()) {
        FreeCoveredBy(queued);
    }
    FChanges.push_back(std::move(queued));
    File(FChanges.size() - 1, hash);
}

// The waiting change is asked whether it matches the new one, as the order of arrival has it.
bool TuiGridWaitingChanges::HasMatch(const TuiCustomGridChange& change, size_t hash) const {
    const auto [first, last] = FByHash.equal_range(hash);
    for (auto entry = first; entry != last; ++entry) {
        if (FChanges[entry->second].Change->Matches(change)) {
            return true;
        }
    }
    return false;
}

bool TuiGridWaitingChanges::IsCovered(const TuiCustomGridChange& change) {
    for (const TuiCustomGridView* view : FCoveringViews) {
        const auto index = FByView.find(view);
        if (index == FByView.end()) {
            continue;
        }
        // Changes freed since they were filed leave the list as it is read.
        std::vector<size_t>& coverers = index->second.Coverers;
        std::erase_if(coverers, [this](size_t position) { return !IsWaiting(position); });
        for (const size_t position : coverers) {
            if (change.IsCoveredBy(*FChanges[position].Change)) {
                return true;
            }
        }
    }
    return false;
}

void TuiGridWaitingChanges::FreeCoveredBy(const TuiGridQueuedChange& queued) {
    const auto index = FByView.find(queued.View);
    if (index == FByView.end()) {
        return;
    }
    std::erase_if(index->second.Coverable, [&](size_t position) {
        if (!IsWaiting(position)) {
            return true;
        }
        if (!FChanges[position].Change->IsCoveredBy(*queued.Change)) {
            return false;
        }
        Free(position);
        return true;
    });
}

void TuiGridWaitingChanges::File(size_t position, size_t hash) {
    const TuiGridQueuedChange& queued = FChanges[position];
    FHashes.push_back(hash);
    FByHash.emplace(hash, position);
    TViewIndex& own = FByView[queued.View];
    if (queued.OfView) {
        own.ViewChanges.push_back(position);
    }
    if (queued.Change->MayCoverOthers()) {
        own.Coverers.push_back(position);
    }
    for (const TuiCustomGridView* view : FCoveringViews) {
        FByView[view].Coverable.push_back(position);
    }
    ++FCount;
}

void TuiGridWaitingChanges::Free(size_t position) {
    const auto [first, last] = FByHash.equal_range(FHashes[position]);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == position) {
            FByHash.erase(entry);
            break;
        }
    }
    FChanges[position].Change.reset();
    --FCount;
}

void TuiGridWaitingChanges::RemoveViewChanges(const TuiCustomGridView* gridView) {
    const auto index = FByView.find(gridView);
    if (index == FByView.end()) {
        return;
    }
    for (const size_t position : std::exchange(index->second.ViewChanges, {})) {
        if (IsWaiting(position)) {
            Free(position);
        }
    }
}

std::vector<TuiGridQueuedChange> TuiGridWaitingChanges::TakeAll() {
    std::vector<TuiGridQueuedChange> waiting;
    waiting.reserve(static_cast<size_t>(FCount));
    for (TuiGridQueuedChange& queued : FChanges) {
        if (queued.Change) {
            waiting.push_back(std::move(queued));
        }
    }
    Clear();
    return waiting;
}

void TuiGridWaitingChanges::Clear() {
    FChanges.clear();
    FHashes.clear();
    FByHash.clear();
    FByView.clear();
    FCount = 0;
}

} // namespace ui
