#include "ui/grid/common/uiGridWaitingChanges.h"

#include <algorithm>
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
    const std::optional<size_t> coverer = FindCoverer(*change);
    if (coverer && FSlots[*coverer].Uncoverable) {
        return;
    }
    TuiGridQueuedChange queued{std::move(change)};
    if (const auto* viewChange = dynamic_cast<const TuiCustomGridViewChange*>(queued.Change.get())) {
        queued.View = viewChange->GridView();
        queued.OfView = true;
    }
    if (!coverer && queued.Change->MayCoverOthers()) {
        FreeCoveredBy(queued);
    }
    Place(Append(std::move(queued), hash), coverer);
    PlaceUnparked();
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

std::optional<size_t> TuiGridWaitingChanges::FindCoverer(const TuiCustomGridChange& change) {
    std::optional<size_t> found;
    for (const TuiCustomGridView* view : FCoveringViews) {
        const auto index = FByView.find(view);
        if (index == FByView.end()) {
            continue;
        }
        // Changes freed since they were filed leave the list as it is read.
        std::vector<size_t>& coverers = index->second.Coverers;
        std::erase_if(coverers, [this](size_t position) { return !IsWaiting(position); });
        for (const size_t position : coverers) {
            if (!change.IsCoveredBy(*FChanges[position].Change)) {
                continue;
            }
            if (FSlots[position].Uncoverable) {
                return position;
            }
            found = found.value_or(position);
        }
    }
    return found;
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

size_t TuiGridWaitingChanges::Append(TuiGridQueuedChange queued, size_t hash) {
    const size_t position = FChanges.size();
    if (queued.OfView) {
        FByView[queued.View].ViewChanges.push_back(position);
    }
    FChanges.push_back(std::move(queued));
    FSlots.push_back({hash, false, FCoveringViews.empty()});
    FByHash.emplace(hash, position);
    return position;
}

void TuiGridWaitingChanges::Place(size_t position, std::optional<size_t> coverer) {
    FSlots[position].Parked = coverer.has_value();
    if (coverer) {
        FParkedBehind[*coverer].push_back(position);
    } else {
        File(position);
    }
}

void TuiGridWaitingChanges::File(size_t position) {
    const TuiGridQueuedChange& queued = FChanges[position];
    if (queued.Change->MayCoverOthers()) {
        FByView[queued.View].Coverers.push_back(position);
    }
    for (const TuiCustomGridView* view : FCoveringViews) {
        FByView[view].Coverable.push_back(position);
    }
    ++FCount;
}

void TuiGridWaitingChanges::Free(size_t position) {
    TSlot& slot = FSlots[position];
    const auto [first, last] = FByHash.equal_range(slot.Hash);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == position) {
            FByHash.erase(entry);
            break;
        }
    }
    FChanges[position].Change.reset();
    if (!slot.Parked) {
        --FCount;
    }
    slot.Parked = false;
    if (const auto behind = FParkedBehind.find(position); behind != FParkedBehind.end()) {
        FUnparked.insert(FUnparked.end(), behind->second.begin(), behind->second.end());
        FParkedBehind.erase(behind);
    }
}

void TuiGridWaitingChanges::PlaceUnparked() {
    while (!FUnparked.empty()) {
        std::vector<size_t> unparked = std::exchange(FUnparked, {});
        // An earlier change that waits again may cover a later one, as the order of arrival has it.
        std::sort(unparked.begin(), unparked.end());
        for (const size_t position : unparked) {
            const TuiCustomGridChange* change = FChanges[position].Change.get();
            if (change == nullptr) {
                continue;
            }
            FCoveringViews.clear();
            change->AddCoveringViews(FCoveringViews);
            const std::optional<size_t> coverer = FindCoverer(*change);
            if (coverer && FSlots[*coverer].Uncoverable) {
                Free(position);
            } else {
                Place(position, coverer);
            }
        }
    }
}

void TuiGridWaitingChanges::RemoveViewChanges(const TuiCustomGridView* gridView) {
    const auto index = FByView.find(gridView);
    if (index == FByView.end()) {
        return;
    }
    for (const size_t position : std::exchange(index->second.ViewChanges, {})) {
        if (FChanges[position].Change) {
            Free(position);
        }
    }
    PlaceUnparked();
}

std::vector<TuiGridQueuedChange> TuiGridWaitingChanges::TakeAll() {
    std::vector<TuiGridQueuedChange> waiting;
    waiting.reserve(static_cast<size_t>(FCount));
    for (size_t position = 0; position < FChanges.size(); ++position) {
        if (IsWaiting(position)) {
            waiting.push_back(std::move(FChanges[position]));
        }
    }
    Clear();
    return waiting;
}

void TuiGridWaitingChanges::Clear() {
    FChanges.clear();
    FSlots.clear();
    FByHash.clear();
    FByView.clear();
    FParkedBehind.clear();
    FUnparked.clear();
    FCount = 0;
}

} // namespace ui
