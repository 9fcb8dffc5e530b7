#include "ui/grid/control/uiGridHandlers.h"

#include "ui/grid/cells/uiGridCellViewInfo.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewData.h"

namespace ui {

TuiGridTopDetailsSiteViewInfo::TuiGridTopDetailsSiteViewInfo(TuiCustomGrid& grid)
    : TuiCustomGridDetailsSiteViewInfo(grid.Levels()), FGrid(grid) {}

TuiGridTopDetailsSiteViewInfo::~TuiGridTopDetailsSiteViewInfo() {
    VisibilityChanged(false);
}

int32_t TuiGridTopDetailsSiteViewInfo::CalculateHeight() {
    return GetMaxHeight();
}

int32_t TuiGridTopDetailsSiteViewInfo::CalculateWidth() {
    return GetMaxWidth();
}

void TuiGridTopDetailsSiteViewInfo::VisibilityChanged(bool visible) {
    if (FGrid.IsDestroying() || (!visible && GetActiveGridView() == FGrid.ActiveView())) {
        return;
    }
    TuiCustomGridDetailsSiteViewInfo::VisibilityChanged(visible);
}

TuiCustomGridView* TuiGridTopDetailsSiteViewInfo::GetActiveGridViewValue() const {
    return FGrid.ActiveView();
}

TuiGridLevel* TuiGridTopDetailsSiteViewInfo::GetActiveLevel() const {
    return FGrid.ActiveLevel();
}

vcl::TWinControl* TuiGridTopDetailsSiteViewInfo::GetContainer() const {
    return &FGrid;
}

void TuiGridTopDetailsSiteViewInfo::InitTabHitTest(TuiGridDetailsSiteTabHitTest& hitTest) const {
    hitTest.SetControl(&FGrid);
}

void TuiGridTopDetailsSiteViewInfo::ActiveLevelChanged(TuiGridLevel& level, bool /*focusView*/) {
    FGrid.SetActiveLevel(&level);
}

bool TuiGridTopDetailsSiteViewInfo::HasDetailData(const TuiGridLevel& level) const {
    TuiCustomGridView* view = level.GridView();
    return view && !view->ViewData().IsEmpty();
}

int32_t TuiGridTopDetailsSiteViewInfo::GetMaxHeight() const {
    return FGrid.GetClientBounds().Height();
}

int32_t TuiGridTopDetailsSiteViewInfo::GetMaxWidth() const {
    return FGrid.GetClientBounds().Width();
}

TuiCustomGridView* TuiCustomGridHandler::ActiveView() const {
    return FGrid.ActiveView();
}

TuiCustomGridController* TuiCustomGridHandler::ActiveController() const {
    TuiCustomGridView* view = ActiveView();
    return view != nullptr ? &view->Controller() : nullptr;
}

TuiGridViewInfo& TuiCustomGridHandler::ViewInfo() const {
    return FGrid.ViewInfo();
}

TuiGridViewInfo::~TuiGridViewInfo() = default;

bool TuiGridViewInfo::IsDetailsSiteVisible() const {
    return Grid().Levels().VisibleCount() > 0;
}

void TuiGridViewInfo::Calculate() {
    if (FCalculating) {
        return;
    }
    FCalculating = true;
    try {
        Recalculate();
        if (IsDetailsSiteVisible()) {
            const vcl::TRect client = Grid().GetClientBounds();
            FDetailsSite->Calculate(client.Left, client.Top);
        }
    } catch (...) {
        FCalculating = false;
        throw;
    }
    FCalculating = false;
}

void TuiGridViewInfo::Recalculate() {
    std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> cachedInfo;
    if (FDetailsSite) {
        cachedInfo = FDetailsSite->GetCachedInfo();
        FDetailsSite.reset();
    }
    FDetailsSite = TuiCustomGridDetailsSiteViewInfo::Create<TuiGridTopDetailsSiteViewInfo>(Grid());
    FDetailsSite->SetCachedInfo(cachedInfo);
}

TuiCustomGridHitTest& TuiGridViewInfo::GetHitTestAt(int32_t x, int32_t y) {
    const vcl::TPoint point = vcl::Point(x, y);
    if (FDetailsSite && IsDetailsSiteVisible()) {
        if (TuiCustomGridHitTest* hitTest = FDetailsSite->GetHitTest(point)) {
            return *hitTest;
        }
    }
    auto& none = TuiCustomGridHitTest::Instance<TuiGridNoneHitTest>(point);
    none.SetViewInfo(nullptr);
    return none;
}

void TuiGridController::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomGridHitTest& hitTest = ViewInfo().GetHitTestAt(x, y);
    if (TuiCustomGridCellViewInfo* cell = hitTest.ViewInfo()) {
        cell->MouseDown(hitTest, button, shift);
    }
}

void TuiGridController::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomGridHitTest& hitTest = ViewInfo().GetHitTestAt(x, y);
    if (TuiCustomGridCellViewInfo* cell = hitTest.ViewInfo()) {
        cell->MouseMove(hitTest, shift);
    }
}

void TuiGridController::DragOver(int32_t x, int32_t y, vcl::TDragState state) {
    std::unique_ptr<TuiCustomGridDragOpenInfo> info;
    if (state != vcl::dsDragLeave) {
        info = GetDragOpenInfo(ViewInfo().GetHitTestAt(x, y));
    }
    DragOpen(std::move(info));
}

void TuiGridController::ControlFocusChanged() {
    if (TuiCustomGridController* controller = ActiveController()) {
        controller->NotifyControlFocusChanged();
    }
}

void TuiGridController::CancelMouseOperations() {
    if (TuiCustomGridController* controller = ActiveController()) {
        controller->CancelMouseOperations();
    }
}

void TuiGridController::DragOpen(std::unique_ptr<TuiCustomGridDragOpenInfo> info) {
    if (info) {
        FDragOpening.Start(std::move(info));
    } else {
        FDragOpening.Stop();
    }
}

std::unique_ptr<TuiCustomGridDragOpenInfo> TuiGridController::GetDragOpenInfo(TuiCustomGridHitTest& hitTest) {
    auto* tab = dynamic_cast<TuiGridDetailsSiteTabHitTest*>(&hitTest);
    if (tab == nullptr || tab->Level() == nullptr) {
        return nullptr;
    }
    return std::make_unique<TuiGridDragOpenInfoTab>(*tab->Level());
}

void TuiGridPainter::Paint() {
    TuiGridViewInfo& viewInfo = ViewInfo();
    if (viewInfo.DetailsSite() && viewInfo.IsDetailsSiteVisible()) {
        viewInfo.DetailsSite()->Paint(Grid().UICanvas());
    }
}

void TuiGridPainter::Invalidate(bool withSites) {
    TuiCustomGrid& grid = Grid();
    grid.Invalidate();
    if (!withSites) {
        return;
    }
    for (int32_t index = 0; index < grid.ControlCount(); ++index) {
        if (auto* site = dynamic_cast<TuiGridSite*>(grid.Controls(index))) {
            site->Invalidate();
        }
    }
}

} // namespace ui
