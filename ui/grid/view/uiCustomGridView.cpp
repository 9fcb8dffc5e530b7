#include "ui/grid/view/uiCustomGridView.h"

#include "ui/core/painters/looks/uiStandardPainter.h"
#include "ui/data/controller/links/uiUpdateControlInfo.h"
#include "ui/data/controller/uiDataController.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"
#include "ui/grid/view/uiGridChanges.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewData.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "ui/grid/view/uiGridViewInfoCache.h"
#include "ui/grid/view/uiGridViewOptions.h"
#include "ui/grid/view/uiGridViewStyles.h"

#include <algorithm>

namespace ui {

namespace {

// The data controller of a view whose items are fields without item objects (the table view's items come with it).
class TuiGridViewDataController final : public TuiDataController {
public:
    using TuiDataController::TuiDataController;
    rtl::TObject* GetItem(int32_t /*index*/) const override { return nullptr; }
};

} // namespace

TuiGridListenerLink::TuiGridListenerLink(TuiCustomGridView* gridView) : FGridView(gridView) {
    if (FGridView) {
        FGridView->FListenerLinks.push_back(this);
    }
}

TuiGridListenerLink::~TuiGridListenerLink() {
    if (FGridView) {
        std::erase(FGridView->FListenerLinks, this);
    }
}

namespace {

std::unique_ptr<TuiCustomDataController> MakeGridViewDataController(TuiCustomGridView& gridView) {
    return std::make_unique<TuiGridViewDataController>(&gridView);
}

} // namespace

TuiCustomGridView::TuiCustomGridView(rtl::TComponent* owner) : TuiCustomGridView(owner, MakeGridViewDataController) {}

TuiCustomGridView::TuiCustomGridView(rtl::TComponent* owner, TDataControllerMaker make)
    : TuiControlChildComponent(owner), FDataController(make(*this)) {
    FDataController->SetControlNotification([this](TuiUpdateControlInfo& info) { DataChanged(info); });
}

TuiCustomGridView::~TuiCustomGridView() {
    Destroying();
    SetFocused(false);
    LeavePatternAndClones();
    if (FLevel && FLevel->GridView() == this) {
        FLevel->SetGridView(nullptr);
    }
    if (TuiCustomGrid* grid = Grid()) {
        grid->RemoveChildComponent(this);
    }
    FDataController->SetControlNotification(nullptr);
    FDataController.reset();
    FBackgroundBitmaps.reset();
    DetachStylesFromControlFont();
    FStyles.reset();
    FOptionsView.reset();
    FOptionsSelection.reset();
    FOptionsData.reset();
    FOptionsBehavior.reset();
    FViewInfo.reset();
    FViewInfoCache.reset();
    FPainter.reset();
    FController.reset();
    FViewData.reset();
    for (TuiGridListenerLink* link : FListenerLinks) {
        link->FGridView = nullptr;
    }
}

namespace {

// The handler or options object in holder, made through create on first use.
template <class T, class TCreate>
T& MadeOnFirstUse(std::unique_ptr<T>& holder, TCreate&& create) {
    if (!holder) {
        holder = create();
    }
    return *holder;
}

} // namespace

TuiCustomGridController& TuiCustomGridView::Controller() {
    return MadeOnFirstUse(FController, [this] { return CreateController(); });
}

TuiCustomGridPainter& TuiCustomGridView::Painter() {
    return MadeOnFirstUse(FPainter, [this] { return CreatePainter(); });
}

TuiCustomGridViewInfo& TuiCustomGridView::ViewInfo() {
    return MadeOnFirstUse(FViewInfo, [this] { return CreateViewInfo(); });
}

const TuiCustomGridViewInfo& TuiCustomGridView::ViewInfo() const {
    return const_cast<TuiCustomGridView*>(this)->ViewInfo();
}

TuiCustomGridViewInfoCache* TuiCustomGridView::ViewInfoCache() {
    if (!FViewInfoCacheCreated) {
        FViewInfoCacheCreated = true;
        FViewInfoCache = CreateViewInfoCache();
    }
    return FViewInfoCache.get();
}

TuiCustomGridOptionsBehavior& TuiCustomGridView::OptionsBehavior() {
    return MadeOnFirstUse(FOptionsBehavior, [this] { return CreateOptionsBehavior(); });
}

TuiCustomGridOptionsData& TuiCustomGridView::OptionsData() {
    return MadeOnFirstUse(FOptionsData, [this] { return CreateOptionsData(); });
}

TuiCustomGridOptionsSelection& TuiCustomGridView::OptionsSelection() {
    return MadeOnFirstUse(FOptionsSelection, [this] { return CreateOptionsSelection(); });
}

void TuiCustomGridView::SetControl(TuiControl* control) {
    if (control == Control()) {
        return;
    }
    DetachStylesFromControlFont();
    TuiControlChildComponent::SetControl(control);
    if (control) {
        // Styles not made yet have asked no defaults, so nothing of theirs can follow the font.
        FStylesFontListenerID = control->AddFontListener([this](TuiControl*, vcl::TFont& font) {
            if (FStyles) {
                FStyles->DefaultFontUpdated(&font);
            }
        });
    }
}

void TuiCustomGridView::DetachStylesFromControlFont() {
    if (FStylesFontListenerID != 0 && Control()) {
        Control()->RemoveFontListener(FStylesFontListenerID);
    }
    FStylesFontListenerID = 0;
}

TuiCustomGridOptionsView& TuiCustomGridView::OptionsView() {
    return MadeOnFirstUse(FOptionsView, [this] { return CreateOptionsView(); });
}

TuiCustomGridViewStyles& TuiCustomGridView::Styles() {
    return MadeOnFirstUse(FStyles, [this] { return CreateStyles(); });
}

TuiCustomGridBackgroundBitmaps& TuiCustomGridView::BackgroundBitmaps() {
    return MadeOnFirstUse(FBackgroundBitmaps, [this] { return CreateBackgroundBitmaps(); });
}

std::unique_ptr<TuiCustomGridOptionsBehavior> TuiCustomGridView::CreateOptionsBehavior() {
    return std::make_unique<TuiCustomGridOptionsBehavior>(*this);
}

std::unique_ptr<TuiCustomGridOptionsData> TuiCustomGridView::CreateOptionsData() {
    return std::make_unique<TuiCustomGridOptionsData>(*this);
}

std::unique_ptr<TuiCustomGridOptionsSelection> TuiCustomGridView::CreateOptionsSelection() {
    return std::make_unique<TuiCustomGridOptionsSelection>(*this);
}

std::unique_ptr<TuiCustomGridOptionsView> TuiCustomGridView::CreateOptionsView() {
    return std::make_unique<TuiCustomGridOptionsView>(*this);
}

std::unique_ptr<TuiCustomGridViewStyles> TuiCustomGridView::CreateStyles() {
    return std::make_unique<TuiCustomGridViewStyles>(*this);
}

std::unique_ptr<TuiCustomGridBackgroundBitmaps> TuiCustomGridView::CreateBackgroundBitmaps() {
    return std::make_unique<TuiCustomGridBackgroundBitmaps>(*this);
}

void TuiCustomGridView::AddOptions(TuiCustomGridOptions* options) {
    FOptionsList.push_back(options);
}

void TuiCustomGridView::RemoveOptions(TuiCustomGridOptions* options) {
    std::erase(FOptionsList, options);
}

void TuiCustomGridView::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiControlChildComponent::Notification(component, operation);
    for (TuiCustomGridOptions* options : FOptionsList) {
        options->Notification(component, operation);
    }
}

const TuiCustomLookAndFeelPainter* TuiCustomGridView::LookAndFeelPainter() const {
    const TuiCustomGrid* grid = Grid();
    return grid ? grid->GetPainter() : &TuiStandardLookAndFeelPainter::Instance();
}

TuiGridSite& TuiCustomGridView::Site() const {
    return ViewInfo().Site();
}

std::unique_ptr<TuiCustomGridController> TuiCustomGridView::CreateController() {
    return std::make_unique<TuiCustomGridController>(*this);
}

std::unique_ptr<TuiCustomGridPainter> TuiCustomGridView::CreatePainter() {
    return std::make_unique<TuiCustomGridPainter>(*this);
}

std::unique_ptr<TuiCustomGridViewInfo> TuiCustomGridView::CreateViewInfo() {
    return std::make_unique<TuiCustomGridViewInfo>(*this);
}

std::unique_ptr<TuiCustomGridViewInfoCache> TuiCustomGridView::CreateViewInfoCache() {
    return nullptr;
}

TuiCustomGridViewData& TuiCustomGridView::ViewData() {
    if (!FViewData) {
        FViewData = CreateViewData();
    }
    return *FViewData;
}

std::unique_ptr<TuiCustomGridViewData> TuiCustomGridView::CreateViewData() {
    return std::make_unique<TuiCustomGridViewData>(*this);
}

void TuiCustomGridView::DestroyViewData() {
    FViewData.reset();
}

TuiCustomGrid* TuiCustomGridView::Grid() const {
    return dynamic_cast<TuiCustomGrid*>(Control());
}

void TuiCustomGridView::BeginUpdate() {
    if (TuiCustomGrid* grid = Grid()) {
        grid->BeginUpdate();
    }
    ++FUpdateLockCount;
    FDataController->LockInfoUpdate();
}

void TuiCustomGridView::EndUpdate() {
    // Without a lock of its own the view would release a lock another holder took.
    if (FUpdateLockCount == 0) {
        return;
    }
    FDataController->UnlockInfoUpdate();
    try {
        if (FUpdateLockCount == 1 && FSynchronizationNeeded) {
            Synchronize(false);
        }
    } catch (...) {
        --FUpdateLockCount;
        if (TuiCustomGrid* grid = Grid()) {
            grid->EndUpdate();
        }
        throw;
    }
    --FUpdateLockCount;
    if (TuiCustomGrid* grid = Grid()) {
        grid->EndUpdate();
    }
    if (FUpdateLockCount == 0 && FCustomizationFormRefreshPending) {
        RefreshCustomizationForm();
    }
}

void TuiCustomGridView::RefreshCustomizationForm() {
    FCustomizationFormRefreshPending = IsUpdateLocked();
    if (!FCustomizationFormRefreshPending && FController) {
        FController->RefreshCustomizationForm();
    }
}

void TuiCustomGridView::DoCustomization() {
    if (FOnCustomization) {
        FOnCustomization(this);
    }
}

void TuiCustomGridView::CancelUpdate() {
    if (FUpdateLockCount == 0) {
        return;
    }
    FDataController->UnlockInfoUpdate();
    if (--FUpdateLockCount == 0) {
        FSynchronizationNeeded = false;
    }
    if (TuiCustomGrid* grid = Grid()) {
        grid->CancelUpdate();
    }
}

bool TuiCustomGridView::PostChange(std::unique_ptr<TuiCustomGridChange> change) {
    const rtl::TComponentStates state = ComponentState();
    if (state.Contains(rtl::TComponentState::csLoading) || state.Contains(rtl::TComponentState::csDestroying) ||
        IsCalculating()) {
        return false;
    }
    if (TuiCustomGrid* grid = Grid()) {
        grid->AddChange(std::move(change));
    } else {
        change->Execute();
    }
    return true;
}

void TuiCustomGridView::LayoutChanged(bool onlyThisView) {
    PostChange(std::make_unique<TuiGridLayoutChange>(onlyThisView ? this : nullptr));
}

bool TuiCustomGridView::SizeChanged(bool onlyThisView, bool keepMaster) {
    return PostChange(std::make_unique<TuiGridSizeChange>(this, onlyThisView || Grid() == nullptr, keepMaster));
}

void TuiCustomGridView::Invalidate() {
    PostChange(std::make_unique<TuiGridViewChange>(this, vcl::TRect{}));
}

void TuiCustomGridView::InvalidateRect(const vcl::TRect& rect) {
    if (!rect.IsEmpty()) {
        PostChange(std::make_unique<TuiGridViewChange>(this, rect));
    }
}

void TuiCustomGridView::SiteSizeChanged() {
    LayoutChanged(true);
}

void TuiCustomGridView::AssignSiteSettings(const TuiCustomGridView& source) {
    TuiGridSite& site = Site();
    const TuiGridSite& from = source.Site();
    site.SetDragMode(from.DragMode());
    site.SetPopupMenuComponent(from.PopupMenuComponent());
    site.SetOnDblClick(from.OnDblClick());
    site.SetOnDragDrop(from.OnDragDrop());
    site.SetOnDragOver(from.OnDragOver());
    site.SetOnEndDrag(from.OnEndDrag());
    site.SetOnKeyDown(from.OnKeyDown());
    site.SetOnKeyPress(from.OnKeyPress());
    site.SetOnKeyUp(from.OnKeyUp());
    site.SetOnMouseDown(from.OnMouseDown());
    site.SetOnMouseEnter(from.OnMouseEnter());
    site.SetOnMouseLeave(from.OnMouseLeave());
    site.SetOnMouseMove(from.OnMouseMove());
    site.SetOnMouseUp(from.OnMouseUp());
    site.SetOnMouseWheel(from.OnMouseWheel());
    site.SetOnMouseWheelDown(from.OnMouseWheelDown());
    site.SetOnMouseWheelUp(from.OnMouseWheelUp());
    site.SetOnStartDrag(from.OnStartDrag());
    Changed(0);
}

void TuiCustomGridView::Changed(int32_t kind) {
    StampChange();
    if (FDataController->IsProviderLocked()) {
        return;
    }
    BeginUpdate();
    try {
        if (kind == 1) {
            LayoutChanged(true);
        } else if (kind == 2) {
            SizeChanged(false, false);
        }
        Synchronize(true);
        RefreshCustomizationForm();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

bool TuiCustomGridView::IsFocused() const {
    const TuiCustomGrid* grid = Grid();
    return grid && grid->FocusedView() == this;
}

void TuiCustomGridView::SetFocused(bool value) {
    TuiCustomGrid* grid = Grid();
    if (grid && value != IsFocused()) {
        grid->SetFocusedView(value ? this : nullptr);
    }
}

bool TuiCustomGridView::CanFocus() const {
    return IsAvailable(FLevel && FLevel->IsVisibleInTree());
}

void TuiCustomGridView::FocusChanged(bool focused) {
    if (focused) {
        Controller().MakeFocused();
    } else {
        Controller().LoseFocus();
    }
}

bool TuiCustomGridView::HasFocus() const {
    const TuiCustomGrid* grid = Grid();
    return grid && grid->IsFocused();
}

bool TuiCustomGridView::GetTabStop() const {
    const TuiCustomGrid* grid = Grid();
    return grid && grid->GridTabStop();
}

void TuiCustomGridView::UpdateSiteTabStop(bool allow) {
    Site().SetTabStop(allow && GetTabStop());
}

bool TuiCustomGridView::CanUpdateLayout() const {
    return (IsVisible() || IsPattern()) && Control() != nullptr;
}

bool TuiCustomGridView::IsVisible() const {
    return !ComponentState().Contains(rtl::TComponentState::csDestroying) && IsAvailable(FLevel && FLevel->IsShown());
}

bool TuiCustomGridView::IsAvailable(bool levelShown) const {
    if (!levelShown || IsPattern()) {
        return false;
    }
    const TuiCustomGridView* master = MasterGridView();
    return master == nullptr || (master->IsVisible() && master->IsDetailVisible(*this));
}

bool TuiCustomGridView::IsCalculating() const {
    return FViewInfo && FViewInfo->IsCalculating();
}

void TuiCustomGridView::Repaint(const vcl::TRect& rect) {
    if (rect.IsEmpty()) {
        Painter().Invalidate();
    } else {
        Painter().InvalidateRect(rect);
    }
}

bool TuiCustomGridView::IsPattern() const {
    return FDataController->IsTemplateController();
}

bool TuiCustomGridView::IsDetail() const {
    return FDataController->IsDetailMode();
}

bool TuiCustomGridView::IsDetailOf(const TuiCustomGridView* gridView) const {
    for (const TuiCustomGridView* master = MasterGridView(); master; master = master->MasterGridView()) {
        if (master == gridView) {
            return true;
        }
    }
    return false;
}

void TuiCustomGridView::DataChanged(TuiUpdateControlInfo& info) {
    const rtl::TComponentStates state = ComponentState();
    if (state.Contains(rtl::TComponentState::csLoading) || state.Contains(rtl::TComponentState::csDestroying) ||
        IsPattern() || dynamic_cast<TuiDataChangedInfo*>(&info) == nullptr) {
        return;
    }
    if (IsDetail()) {
        TuiCustomGridView* master = MasterGridView();
        if (master && !master->IsUpdateLocked() && master->DataController().GetInfoLockCount() == 0 && IsClone()) {
            master->DetailDataChanged(*this);
        }
    } else if (TuiCustomGrid* grid = Grid()) {
        grid->RootLevelDataChanged();
    }
}

} // namespace ui
