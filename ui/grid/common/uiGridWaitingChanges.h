#pragma once
// The changes that wait in the grid's queue while the grid is locked, coalesced as they arrive: a change equal to a
// waiting one, or covered by one, is freed at once, and a change frees the waiting changes it covers. A lock that
// fills 200,000 records or the details of thousands of master rows posts a change for nearly every value; indexes by
// hash and by view keep the cost of each arrival independent of how many wait, where comparing every pair when the
// lock ends grew with the square of their number.

#include "ui/grid/common/uiGridChange.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ui {

// A change with the view it belongs to, read once when it is queued.
struct TuiGridQueuedChange {
    std::unique_ptr<TuiCustomGridChange> Change;
    const TuiCustomGridView* View = nullptr; // not owned; nullptr for the whole grid and for a change of no view
    bool OfView = false;                     // a view change (of View, or of the whole grid when View is nullptr)
};

class TuiGridWaitingChanges {
public:
    TuiGridWaitingChanges();
    ~TuiGridWaitingChanges();
    TuiGridWaitingChanges(const TuiGridWaitingChanges&) = delete;
    TuiGridWaitingChanges& operator=(const TuiGridWaitingChanges&) = delete;

    // Queues the change unless it drops duplicates and an equal change waits, or a waiting change covers it (then it
    // is freed); the waiting changes it covers are freed.
    void Add(std::unique_ptr<TuiCustomGridChange> change);
    // Frees the waiting view changes of gridView.
    void RemoveViewChanges(const TuiCustomGridView* gridView);
    // The waiting changes in the order they came; none wait afterwards.
    std::vector<TuiGridQueuedChange> TakeAll();
    void Clear();
    int32_t Count() const { return FCount; }

private:
    // Positions in FChanges filed under a view (nullptr: the whole grid).
    struct TViewIndex {
        std::vector<size_t> ViewChanges; // the view's own view changes
        std::vector<size_t> Coverers;    // its changes that may cover others
        std::vector<size_t> Coverable;   // the changes that the view's changes may cover
    };

    bool IsWaiting(size_t position) const { return FChanges[position].Change != nullptr; }
    bool HasMatch(const TuiCustomGridChange& change, size_t hash) const;
    bool IsCovered(const TuiCustomGridChange& change);
    // Frees the waiting changes the queued one covers: those filed as coverable by its view's changes.
    void FreeCoveredBy(const TuiGridQueuedChange& queued);
    void File(size_t position, size_t hash);
    void Free(size_t position);

    // In the order they came; a freed change leaves its place empty until the changes are taken.
    std::vector<TuiGridQueuedChange> FChanges;
    std::vector<size_t> FHashes; // each change's MatchHash, by position
    std::unordered_multimap<size_t, size_t> FByHash;
    std::unordered_map<const TuiCustomGridView*, TViewIndex> FByView;
    // The covering views of the change being added.
    std::vector<const TuiCustomGridView*> FCoveringViews;
    int32_t FCount = 0;
};

} // namespace ui
