// A view as a pattern of clones, and as a clone of a pattern: creation, synchronisation and the master it shows
// details of.
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridViewOptions.h"

#include <algorithm>

namespace ui {

namespace {

// Runs action inside view's BeginUpdate/EndUpdate; the lock is released when action raises.
template <class TAction>
void InsideViewUpdate(TuiCustomGridView& view, TAction&& action) {
    // BeginUpdate sits outside the try, so the catch only ever closes a lock that was actually
    // taken.
    view.BeginUpdate();
    try {
        action();
    } catch (...) {
        view.EndUpdate();
        throw;
    }
    view.EndUpdate();
}

// Sets flag for the run of action, also when it raises.
template <class TAction>
void WithFlagSet(bool& flag, TAction&& action) {
    flag = true;
    try {
        action();
    } catch (...) {
        flag = false;
        throw;
    }
    flag = false;
}

} // namespace

TuiCustomGridView* TuiCustomGridView::MasterGridView() const {
    // Patterns and views that are not details have no master view, and for them the data
    // controller is not consulted.
    if (!IsDetail() || IsPattern()) {
        return nullptr;
    }
    TuiCustomDataController* master = FDataController->GetMasterDataController();
    // The master view is the component that owns the master data controller. Having no master
    // controller, or an owner that is not a grid view, gives nullptr.
    return master ? dynamic_cast<TuiCustomGridView*>(master->OwnerComponent()) : nullptr;
}

int32_t TuiCustomGridView::MasterRecordIndex() const {
    // Gives -1 whenever MasterGridView gives nullptr, so a pattern or a top-level view never
    // reports a master record.
    return MasterGridView() ? FDataController->GetMasterRecordIndex() : -1;
}

TuiCustomGridView* TuiCustomGridView::CreateClone(TuiControl* control) {
    // The clone is made from this view's own runtime class with no owner. It is linked back to
    // this view as its pattern and listed in FClones, which is how Synchronize and
    // LeavePatternAndClones reach it.
    auto* clone = static_cast<TuiCustomGridView*>(rtl::TComponent::Create(ClassType(), nullptr));
    clone->FPatternGridView = this;
    FClones.push_back(clone);
    // Without a control the clone has no control set and belongs to no control; with one, it is
    // set on the control and added as its child component.
    if (control) {
        clone->SetControl(control);
        control->AddChildComponent(clone);
    }
    return clone;
}

void TuiCustomGridView::LeavePatternAndClones() {
    // Unlinking runs for both roles a view can hold: as a clone it leaves its pattern's list, and
    // as a pattern it lets go of every clone.
    if (FPatternGridView) {
        std::erase(FPatternGridView->FClones, this);
        FPatternGridView = nullptr;
    }
    // Clones belong to their masters' detail objects and may outlive the pattern: they stand alone then.
    for (TuiCustomGridView* clone : FClones) {
        clone->FPatternGridView = nullptr;
    }
    FClones.clear();
}

void TuiCustomGridView::SetSynchronization(bool value) {
    // Clones never hold a switch of their own, because the setting lives on the pattern; setting
    // the current value again does nothing.
    if (IsClone() || FSynchronization == value) {
        return;
    }
    FSynchronization = value;
    if (value) {
        // Turning the switch on synchronises at once, or only records the need while the view is
        // update-locked; turning it off drops any pending request.
        Synchronize(true);
    } else {
        FSynchronizationNeeded = false;
    }
}

bool TuiCustomGridView::IsSynchronizationActive() const {
    // Design-time views count as synchronising even with the switch off.
    return Synchronization() || ComponentState().Contains(rtl::TComponentState::csDesigning);
}

void TuiCustomGridView::Synchronize(bool postpone) {
    const rtl::TComponentStates state = ComponentState();
    // No synchronisation while loading or destroying, without a control, while inactive, while a
    // pattern is being assigned into this view (the assignment's own changes would echo back), or
    // while a postponed assign is still owed to this clone.
    if (state.Contains(rtl::TComponentState::csLoading) || state.Contains(rtl::TComponentState::csDestroying) ||
        Control() == nullptr || !IsSynchronizationActive() || FAssigningPattern || FSynchronizationAssignNeeded) {
        return;
    }
    // Under an update lock the work is only recorded in FSynchronizationNeeded, not done.
    if (postpone && IsUpdateLocked()) {
        FSynchronizationNeeded = true;
        return;
    }
    FSynchronizationNeeded = false;
    // While FSynchronizing is set, SynchronizeFrom on this view returns at once. This stops the
    // pattern's fan-out from copying settings back into the view that started it.
    WithFlagSet(FSynchronizing, [&] {
        // A clone sends its settings up to the pattern. The pattern's SynchronizeFrom then calls
        // its own Synchronize(true), which fans them out; the originating clone skips that copy
        // because its FSynchronizing is still set.
        if (IsClone()) {
            FPatternGridView->SynchronizeFrom(*this);
            return;
        }
        if (FClones.empty()) {
            return;
        }
        InsideViewUpdate(*this, [&] {
            // A clone may be freed while another takes the settings (its master's details change).
            const std::vector<TuiCustomGridView*> clones = FClones;
            for (TuiCustomGridView* clone : clones) {
                // Works on a copy of the list and skips any clone no longer in FClones, so a clone
                // that leaves the list during the loop is not touched.
                if (std::find(FClones.begin(), FClones.end(), clone) != FClones.end()) {
                    clone->SynchronizeFrom(*this);
                }
            }
        });
    });
}

void TuiCustomGridView::SynchronizeFrom(TuiCustomGridView& source) {
    // A view that is pushing its own settings, or is already being assigned, is not overwritten.
    if (!IsSynchronizationActive() || FSynchronizing || FAssigningPattern) {
        return;
    }
    const bool isPattern = !IsClone();
    // A pattern always takes the settings at once. A clone does too, unless postponed
    // synchronisation is on and it is hidden; then it only sets FSynchronizationAssignNeeded,
    // which also blocks its own Synchronize until CheckSynchronization catches up.
    if (!OptionsBehavior().PostponedSynchronization() || isPattern || IsVisible()) {
        FSynchronizationAssignNeeded = false;
        InsideViewUpdate(*this, [&] {
            // This runs inside BeginUpdate, so when IsUpdateLocked reports that lock, the
            // pattern's Synchronize(true) takes its postpone path and only records
            // FSynchronizationNeeded.
            AssignPattern(source);
            if (isPattern) {
                Synchronize(true);
            }
        });
    } else {
        FSynchronizationAssignNeeded = true;
    }
}

void TuiCustomGridView::CheckSynchronization() {
    // Only a clone with a postponed assign has anything to do here.
    if (!FSynchronizationAssignNeeded || !IsClone()) {
        return;
    }
    BeginUpdate();
    try {
        // Cleared before the call; SynchronizeFrom sets the flag again if the clone is still
        // hidden under postponed synchronisation.
        FSynchronizationAssignNeeded = false;
        SynchronizeFrom(*FPatternGridView);
    } catch (...) {
        CancelUpdate();
        throw;
    }
    CancelUpdate();
}

void TuiCustomGridView::AssignPattern(const TuiCustomGridView& source) {
    // FAssigningPattern stays set through Assign, so Synchronize and SynchronizeFrom return early
    // for changes that Assign itself triggers.
    WithFlagSet(FAssigningPattern, [&] { Assign(&source); });
}

void TuiCustomGridView::RefreshRecursive(bool recalculate) {
    // A pattern passes the refresh on to each of its clones. Any other view either lays itself out
    // again (recalculate) or only invalidates.
    if (IsPattern()) {
        for (TuiCustomGridView* clone : FClones) {
            clone->RefreshRecursive(recalculate);
        }
    } else if (recalculate) {
        LayoutChanged(true);
    } else {
        Invalidate();
    }
}

} // namespace ui
