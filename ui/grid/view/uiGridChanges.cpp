/*
 * Carries out the grid's deferred changes. Execute does the work, while IsCoveredBy, Matches,
 * MatchHash and AddCoveringViews say which other pending change makes one redundant or equal. A
 * null GridView stands for the whole grid. Layout changes recalculate the view info and repaint,
 * size changes clear cached values and pass up the master chain, view changes repaint a rectangle,
 * and focus changes reach the view's controller.
 */
#include "ui/grid/view/uiGridChanges.h"

#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "ui/grid/view/uiGridViewInfoCache.h"

#include <functional>

namespace ui {

namespace {

// gridView itself, or a master of it at any depth.
bool IsSameOrMaster(const TuiCustomGridView* candidate, const TuiCustomGridView* gridView) {
    return candidate == gridView || (gridView != nullptr && gridView->IsDetailOf(candidate));
}

} // namespace

void TuiGridLayoutChange::Execute() {
    TuiCustomGridView* view = GridView();
    if (view == nullptr) {
        // With no view, the whole grid lays itself out.
        Control()->CalculateLayout();
    } else if (view->CanUpdateLayout() && !view->Site().BoundsRect().IsEmpty()) {
        view->ViewInfo().Recalculate();
        view->Repaint(vcl::TRect{});
    }
    // A view without a grid runs its changes at once, with no control to tell.
    if (TuiCustomGrid* grid = Control()) {
        grid->DoLayoutChanged(view);
    }
}

bool TuiGridLayoutChange::IsCoveredBy(const TuiCustomGridChange& other) const {
    if (const auto* layout = dynamic_cast<const TuiGridLayoutChange*>(&other)) {
        // Another layout change covers this one only when it is grid-wide or belongs to a master
        // of this view. A layout change of the same view does not count here.
        return layout->GridView() == nullptr || (GridView() != nullptr && GridView()->IsDetailOf(layout->GridView()));
    }
    if (const auto* size = dynamic_cast<const TuiGridSizeChange*>(&other)) {
        // A size change covers this one when it is grid-wide or belongs to this view or any master
        // of it.
        return size->GridView() == nullptr || IsSameOrMaster(size->GridView(), GridView());
    }
    return false;
}

void TuiGridLayoutChange::AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const {
    // Walks from master to master until MasterGridView gives nullptr, then adds nullptr for the
    // grid. For example, a detail of a top view lists detail, top view, nullptr.
    for (const TuiCustomGridView* view = GridView(); view != nullptr; view = view->MasterGridView()) {
        views.push_back(view);
    }
    views.push_back(nullptr);
}

void TuiGridSizeChange::Execute() {
    TuiCustomGridView* view = GridView();
    if (view == nullptr) {
        // A grid-wide size change goes through the active view, or becomes a layout of the grid
        // when no view is active.
        if (TuiCustomGridView* active = Control()->ActiveView()) {
            active->SizeChanged(false, FKeepMaster);
        } else {
            Control()->LayoutChanged();
        }
        return;
    }
    if (!view->CanUpdateLayout()) {
        return;
    }
    if (TuiCustomGridViewInfoCache* cache = view->ViewInfoCache()) {
        // Cached values are dropped before any layout, and FKeepMaster is handed on to the cache.
        cache->UnassignValues(FKeepMaster);
    }
    // A change limited to this view that keeps the master stops at this view's own layout.
    if (FOnlyThisView && FKeepMaster) {
        view->LayoutChanged(true);
        return;
    }
    TuiCustomGridView* master = view->MasterGridView();
    if (master == nullptr) {
        // With no master, a pattern lays out only itself, while any other view lays out the whole
        // grid.
        if (view->IsPattern()) {
            view->LayoutChanged(true);
        } else {
            Control()->LayoutChanged();
        }
    } else if (!view->IsPattern() && !master->SizeChanged(false, FKeepMaster)) {
        view->LayoutChanged(true);
    }
}

bool TuiGridSizeChange::IsCoveredBy(const TuiCustomGridChange& other) const {
    const auto* size = dynamic_cast<const TuiGridSizeChange*>(&other);
    // Only a change limited to its view can be covered, and only by a size change of the same view
    // with the same FKeepMaster.
    return size != nullptr && FOnlyThisView && size->GridView() == GridView() && size->FKeepMaster == FKeepMaster;
}

bool TuiGridSizeChange::Matches(const TuiCustomGridChange& other) const {
    if (!TuiCustomGridViewChange::Matches(other)) {
        return false;
    }
    const auto& size = static_cast<const TuiGridSizeChange&>(other);
    return size.FOnlyThisView == FOnlyThisView && size.FKeepMaster == FKeepMaster;
}

void TuiGridSizeChange::AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const {
    views.push_back(GridView());
}

void TuiGridViewChange::Execute() {
    if (GridView()) {
        GridView()->Repaint(FUpdateBounds);
    }
}

bool TuiGridViewChange::IsCoveredBy(const TuiCustomGridChange& other) const {
    const auto* viewChange = dynamic_cast<const TuiCustomGridViewChange*>(&other);
    // Only a layout or size change of the same view covers a repaint; changes of a master do not.
    return viewChange != nullptr && viewChange->GridView() == GridView() &&
           (dynamic_cast<const TuiGridLayoutChange*>(&other) || dynamic_cast<const TuiGridSizeChange*>(&other));
}

bool TuiGridViewChange::Matches(const TuiCustomGridChange& other) const {
    return TuiCustomGridViewChange::Matches(other) &&
           static_cast<const TuiGridViewChange&>(other).FUpdateBounds == FUpdateBounds;
}

size_t TuiGridViewChange::MatchHash() const {
    // A repaint of each of many rows waits as a change of its own.
    size_t hash = TuiCustomGridViewChange::MatchHash();
    // Each edge is folded into the base hash, so changes with equal rectangles on one view hash
    // alike and Matches then compares them.
    for (const int32_t edge : {FUpdateBounds.Left, FUpdateBounds.Top, FUpdateBounds.Right, FUpdateBounds.Bottom}) {
        hash = MixHash(hash, std::hash<int32_t>{}(edge));
    }
    return hash;
}

void TuiGridViewChange::AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const {
    views.push_back(GridView());
}

void TuiGridControlFocusChange::Execute() {
    TuiCustomGridView* view = GridView();
    // Skipped for a hidden view or for one that is no longer in a grid.
    if (view && view->IsVisible() && view->Grid()) {
        view->Controller().ControlFocusChanged();
    }
}

} // namespace ui
