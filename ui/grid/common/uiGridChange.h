#pragma once
// The queued change objects of the grid: a view (or the whole grid) must be laid out, sized or repainted. Code that
// reports a change creates one; the grid's change queue (uiGridChangeQueue.h) runs it, or drops it when an equal or a
// wider change waits beside it, and frees it.

#include <cstddef>
#include <vector>

namespace ui {

class TuiCustomGrid;
class TuiCustomGridView;

class TuiCustomGridChange {
public:
    virtual ~TuiCustomGridChange() = default;

    // The grid the change runs for; set by the queue just before Execute.
    TuiCustomGrid* Control() const { return FControl; }
    void SetControl(TuiCustomGrid* control) { FControl = control; }

    // False makes the queue release the grid's lock while this change runs and take it again afterwards.
    virtual bool RunsInsideBatchLock() const { return true; }
    virtual void Execute() = 0;
    // True when other makes this change unnecessary.
    virtual bool IsCoveredBy(const TuiCustomGridChange& /*other*/) const { return false; }
    // True: the change is dropped when an equal change already waits.
    virtual bool DropsDuplicates() const { return true; }
    // Whether other is the same change: here, of the same class.
    virtual bool Matches(const TuiCustomGridChange& other) const;
    // False: the change runs at once even while the grid is locked.
    virtual bool IsPostponable() const { return true; }

    // What lets the queue coalesce changes as they arrive instead of comparing each pair when the lock ends; each
    // answer must agree with Matches and IsCoveredBy.
    // Changes that match give the same hash.
    virtual size_t MatchHash() const;
    // The views whose changes may cover this one (nullptr: the changes of the whole grid); the queue asks
    // IsCoveredBy of theirs only. Here the whole grid's.
    virtual void AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const;
    // False when no change is covered by this one: the queue never asks it.
    virtual bool MayCoverOthers() const { return true; }

protected:
    static size_t MixHash(size_t seed, size_t value);

private:
    TuiCustomGrid* FControl = nullptr; // not owned
};

// A change of one view; a nullptr view stands for the whole grid.
class TuiCustomGridViewChange : public TuiCustomGridChange {
public:
    explicit TuiCustomGridViewChange(TuiCustomGridView* gridView) : FGridView(gridView) {}

    TuiCustomGridView* GridView() const { return FGridView; }
    // The same class and the same view.
    bool Matches(const TuiCustomGridChange& other) const override;
    size_t MatchHash() const override;
    // Its own view's changes and the whole grid's.
    void AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const override;

private:
    TuiCustomGridView* FGridView; // not owned
};

} // namespace ui
