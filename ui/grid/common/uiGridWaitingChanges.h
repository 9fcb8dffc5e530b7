#pragma once
// The changes that wait in the grid's queue while the grid is locked, coalesced as they arrive: a change equal to a
// waiting one is freed at once, a change frees the waiting changes it covers, and a change that a waiting one covers
// waits parked behind it. Covering is not transitive (a detail's layout covers its repaint; its master's layout
// covers the detail's layout, not the repaint), so a parked change whose coverer is freed is looked at again and
// runs unless another waiting change covers it: every change that comparing all of them when the lock ended kept
// still runs. A lock that fills 200,000 records or the details of thousands of master rows posts a change for nearly
// every value; indexes by hash and by view keep the cost of each arrival independent of how many wait.

#include "ui/grid/common/uiGridChange.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

    // Frees the change when it drops duplicates and an equal change waits or is parked, or when a waiting change
    // that nothing covers covers it; parks it behind another waiting change that covers it; otherwise queues it and
    // frees the waiting changes it covers.
    void Add(std::unique_ptr<TuiCustomGridChange> change);
    // Frees the waiting and parked view changes of gridView.
    void RemoveViewChanges(const TuiCustomGridView* gridView);
    // The waiting changes in the order they came (parked ones stay behind and are freed); none wait afterwards.
    std::vector<TuiGridQueuedChange> TakeAll();
    void Clear();
    // The changes that would run: the parked ones are not counted.
    int32_t Count() const { return FCount; }

private:
    // Positions in FChanges filed under a view (nullptr: the whole grid).
    struct TViewIndex {
        std::vector<size_t> ViewChanges; // the view's own view changes, waiting or parked
        std::vector<size_t> Coverers;    // its waiting changes that may cover others
        std::vector<size_t> Coverable;   // the waiting changes that the view's changes may cover
    };
    // What the queue keeps of each change, by position.
    struct TSlot {
        size_t Hash = 0;          // its MatchHash
        bool Parked = false;      // behind a waiting change that covers it
        bool Uncoverable = false; // no change covers it: what it covers never runs
    };

    bool IsWaiting(size_t position) const { return FChanges[position].Change && !FSlots[position].Parked; }
    bool HasMatch(const TuiCustomGridChange& change, size_t hash) const;
    // A waiting change that covers change, one that nothing covers before any other.
    std::optional<size_t> FindCoverer(const TuiCustomGridChange& change);
    // Frees the waiting changes the queued one covers: those filed as coverable by its view's changes.
    void FreeCoveredBy(const TuiGridQueuedChange& queued);
    size_t Append(TuiGridQueuedChange queued, size_t hash);
    // Waiting from now on, or parked behind coverer.
    void Place(size_t position, std::optional<size_t> coverer);
    void File(size_t position);
    void Free(size_t position);
    // The parked changes whose coverers were freed, in the order they came.
    void PlaceUnparked();

    // In the order they came; a freed change leaves its place empty until the changes are taken.
    std::vector<TuiGridQueuedChange> FChanges;
    std::vector<TSlot> FSlots;
    std::unordered_multimap<size_t, size_t> FByHash; // waiting and parked changes
    std::unordered_map<const TuiCustomGridView*, TViewIndex> FByView;
    // The changes parked behind a waiting change, by the waiting change's position.
    std::unordered_map<size_t, std::vector<size_t>> FParkedBehind;
    // Parked changes whose coverer was freed, to be placed again.
    std::vector<size_t> FUnparked;
    // The covering views of the change being placed.
    std::vector<const TuiCustomGridView*> FCoveringViews;
    int32_t FCount = 0;
};

} // namespace ui
