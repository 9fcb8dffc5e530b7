#include "ui/core/controls/services/uiMouseTracking.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/controls/uiControlsUnit.h"
#include "vcl/controls/WinControl.h"
#include "vcl/system/Messages.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

namespace {

// The close watch while the pointer moves, and the seldom one once it has rested there for RestingTicks ticks: each
// tick wakes the program (and runs its idle work), a hundred times a second would keep it busy while the user only
// looks at the control. A move is seen at the next tick, or at once when the caller tracks again from a mouse move.
constexpr uint32_t MovingInterval = 10;
constexpr uint32_t RestingInterval = 250;
constexpr int32_t RestingTicks = 20;

// The watch of one caller's area.
class TMouseTrackingTimer final : public TuiTimer {
public:
    TMouseTrackingTimer(vcl::TWinControl* control, const vcl::TRect& screenArea, IuiMouseTrackingCaller* caller)
        : TuiTimer(nullptr) {
        // Held back until the interval is set, so the platform timer is set once, not set, killed and set again.
        SetEnabled(false);
        SetInterval(MovingInterval);
        Watch(control, screenArea, caller);
        SetEnabled(true);
    }

    // The caller whose area the timer watches from now on; nullptr: none, the timer is spare.
    void Watch(vcl::TWinControl* control, const vcl::TRect& screenArea, IuiMouseTrackingCaller* caller) {
        FCaller = caller;
        FControl = control;
        FControlLink.reset();
        if (control) {
            FControlLink.emplace(control);
        }
        FArea = screenArea;
        WatchClosely();
    }
    IuiMouseTrackingCaller* Caller() const { return FCaller; }
    // The pointer moved: the close watch again.
    void WatchClosely() {
        FStillTicks = 0;
        if (Interval() != MovingInterval) {
            SetInterval(MovingInterval);
        }
    }
    void FireTimer() override;

protected:
    bool HasTickHandler() const override { return true; }

private:
    // The control while it exists.
    vcl::TWinControl* LiveControl() const { return FControlLink && FControlLink->Alive() ? FControl : nullptr; }
    bool PointerInside(vcl::TWinControl* control, vcl::TPoint cursor) const;
    // Counts the ticks the pointer stays at cursor, and watches seldom once it has rested.
    void NotePointerAt(vcl::TPoint cursor);

    IuiMouseTrackingCaller* FCaller = nullptr; // not owned
    vcl::TWinControl* FControl = nullptr;      // not owned
    std::optional<vcl::TControlLink> FControlLink;
    vcl::TRect FArea;
    vcl::TPoint FLastCursor = uiInvalidPoint;
    int32_t FStillTicks = 0;
};

std::vector<std::unique_ptr<TMouseTrackingTimer>> TrackingTimers;
// The timer of a tracking just stopped, still set until its next tick: the pointer leaving one control for the next
// hands it over instead of killing the platform timer and setting another.
std::unique_ptr<TMouseTrackingTimer> SpareTimer;
// The caller whose leave is being reported; cleared when that caller is destroyed meanwhile.
IuiMouseTrackingCaller* LeavingCaller = nullptr;

auto FindTrackingTimer(IuiMouseTrackingCaller* caller) {
    return std::find_if(TrackingTimers.begin(), TrackingTimers.end(),
                        [caller](const auto& timer) { return timer->Caller() == caller; });
}

std::unique_ptr<TMouseTrackingTimer> TakeTrackingTimer(IuiMouseTrackingCaller* caller) {
    const auto found = FindTrackingTimer(caller);
    if (found == TrackingTimers.end()) {
        return nullptr;
    }
    std::unique_ptr<TMouseTrackingTimer> timer = std::move(*found);
    TrackingTimers.erase(found);
    return timer;
}

bool TMouseTrackingTimer::PointerInside(vcl::TWinControl* control, vcl::TPoint cursor) const {
    if (auto* area = dynamic_cast<IuiMouseTrackingCallerArea*>(FCaller)) {
        return control && control->HandleAllocated() && area->PtInCaller(control->ScreenToClient(cursor));
    }
    return FArea.Contains(cursor);
}

void TMouseTrackingTimer::NotePointerAt(vcl::TPoint cursor) {
    if (cursor != FLastCursor) {
        FLastCursor = cursor;
        WatchClosely();
    } else if (++FStillTicks == RestingTicks) {
        SetInterval(RestingInterval);
    }
}

// The timer leaves the list before anyone hears of the leave, so a caller may stop or start its tracking again
// from MouseLeave; the timer itself is freed when this tick returns.
void TMouseTrackingTimer::FireTimer() {
    if (this == SpareTimer.get()) {
        // Freed when this tick returns.
        const std::unique_ptr<TMouseTrackingTimer> self = std::move(SpareTimer);
        return;
    }
    // Read once a tick: the test inside, the rest and the leave all see the same place.
    const vcl::TPoint cursor = CursorPosOrInvalid();
    vcl::TWinControl* control = LiveControl();
    const bool unusable = !control || !control->HandleAllocated() || !IsWindowEnabledDeep(control->WindowHandle());
    if (PointerInside(control, cursor) && !unusable) {
        NotePointerAt(cursor);
        return;
    }
    const std::unique_ptr<TMouseTrackingTimer> self = TakeTrackingTimer(FCaller);
    IuiMouseTrackingCaller* caller = FCaller;
    LeavingCaller = caller;
    if (control && control->HandleAllocated()) {
        if (unusable || !control->ClientRect().Contains(control->ScreenToClient(cursor))) {
            SendMessageW(control->WindowHandle(), vcl::CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(control));
        }
    }
    if (LeavingCaller == caller) {
        LeavingCaller = nullptr;
        caller->MouseLeave();
    }
}

} // namespace

IuiMouseTrackingCaller::~IuiMouseTrackingCaller() {
    if (LeavingCaller == this) {
        LeavingCaller = nullptr;
    }
    StopMouseTracking(this);
}

void StartMouseTracking(vcl::TWinControl* control, const vcl::TRect& area, IuiMouseTrackingCaller* caller) {
    if (IsControlsUnitFinalized() || !caller) {
        return;
    }
    // Tracked already: the caller tracks again from a mouse move, so the pointer moves.
    if (const auto tracked = FindTrackingTimer(caller); tracked != TrackingTimers.end()) {
        (*tracked)->WatchClosely();
        return;
    }
    vcl::TRect screenArea = area;
    if (control) {
        const vcl::TPoint origin = control->ClientOrigin();
        screenArea = vcl::OffsetRect(area, origin.X, origin.Y);
    }
    if (SpareTimer) {
        SpareTimer->Watch(control, screenArea, caller);
        TrackingTimers.push_back(std::move(SpareTimer));
        return;
    }
    TrackingTimers.push_back(std::make_unique<TMouseTrackingTimer>(control, screenArea, caller));
}

void StopMouseTracking(IuiMouseTrackingCaller* caller) {
    std::unique_ptr<TMouseTrackingTimer> timer = TakeTrackingTimer(caller);
    if (timer && !SpareTimer) {
        timer->Watch(nullptr, {}, nullptr);
        SpareTimer = std::move(timer);
    }
}

bool IsMouseTracking(IuiMouseTrackingCaller* caller) {
    return FindTrackingTimer(caller) != TrackingTimers.end();
}

int32_t MouseTrackingCount() {
    return static_cast<int32_t>(TrackingTimers.size());
}

void detail::StopAllMouseTracking() {
    TrackingTimers.clear();
    SpareTimer.reset();
}

} // namespace ui
