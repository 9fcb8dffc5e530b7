#include "ui/grid/control/uiGridDragOpening.h"

#include "rtl/core/FlagScope.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"

#include <algorithm>
#include <typeinfo>

namespace ui {

bool TuiGridDragOpenInfoTab::Equals(const TuiCustomGridDragOpenInfo& other) const {
    const auto* tab = dynamic_cast<const TuiGridDragOpenInfoTab*>(&other);
    return tab && typeid(*tab) == typeid(*this) && &tab->FLevel == &FLevel;
}

void TuiGridDragOpenInfoTab::Run() {
    FLevel.SetActive(true);
}

TuiGridDragOpening::TuiGridDragOpening(TuiCustomGrid& grid) : FGrid(grid) {}

TuiGridDragOpening::~TuiGridDragOpening() = default;

void TuiGridDragOpening::Start(std::unique_ptr<TuiCustomGridDragOpenInfo> info) {
    if (FInfo && FInfo->Equals(*info) && FTimer && FTimer->Enabled()) {
        return;
    }
    FInfo = std::move(info);
    if (!FTimer) {
        FTimer = std::make_unique<TuiTimer>(nullptr);
        FTimer->SetOnTimer([this](rtl::TObject*) { Tick(); });
    }
    // The timer ignores an interval of 0: a wait of 0 runs at the next tick.
    FTimer->SetEnabled(false);
    FTimer->SetInterval(static_cast<uint32_t>(std::max(FGrid.DragOpeningWaitTime(), 1)));
    FTimer->SetEnabled(true);
}

void TuiGridDragOpening::Stop() {
    FInfo.reset();
    if (FTicking) {
        FTimer->SetEnabled(false);
    } else {
        FTimer.reset();
    }
}

void TuiGridDragOpening::Tick() {
    // Freeing the timer inside its own tick would pull it from under the call that fires it: the tick only stops
    // it, and the next Stop, or the owner, frees it.
    FTimer->SetEnabled(false);
    std::unique_ptr<TuiCustomGridDragOpenInfo> info = std::move(FInfo);
    if (!info) {
        return;
    }
    const rtl::TFlagScope ticking(FTicking);
    info->Run();
}

} // namespace ui
