#include "ui/grid/control/uiCustomGrid.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/grid/control/uiGridNavigator.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridChanges.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "vcl/forms/Form.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

bool IsBeingFreed(const TuiCustomGridView* gridView) {
    return gridView->ComponentState().Contains(rtl::TComponentState::csDestroying);
}

} // namespace

TuiCustomGrid::TuiCustomGrid(rtl::TComponent* owner)
    : TuiControl(owner), FChanges(this), FLevelTabs(std::make_unique<TuiGridLevelTabs>(*this)),
      FRootLevel(std::make_unique<TuiGridRootLevel>(this)), FController(std::make_unique<TuiGridController>(*this)),
      FPainter(std::make_unique<TuiGridPainter>(*this)), FViewInfo(std::make_unique<TuiGridViewInfo>(*this)) {
    SetBorderStyle(uicbsDefault);
    // The focused view's site is the tab stop, as the grid's TabStop tells it.
    SetTabStop(false);
    SetBounds(Left(), Top(), 250, 200);
}

TuiCustomGrid::~TuiCustomGrid() {
    ForgetRootLookAndFeelChangeAction(this);
    Destroying();
    FChanges.SetDestroying();
    FViewInfo.reset();
    FPainter.reset();
    FController.reset();
    // The levels go while the root still stands: a leaving level asks the grid for its root.
    while (FRootLevel->Count() > 0) {
        Free(FRootLevel->Items(FRootLevel->Count() - 1));
    }
    FRootLevel.reset();
    // The views go with their grid, last first (each leaves its owner's list as it goes).
    while (!FViews.empty()) {
        Free(FViews.back());
    }
}

void TuiCustomGrid::AddChange(std::unique_ptr<TuiCustomGridChange> change) {
    FChanges.AddChange(std::move(change));
}

void TuiCustomGrid::LayoutChanged() {
    if (ComponentState().Contains(rtl::TComponentState::csLoading)) {
        return;
    }
    AddChange(std::make_unique<TuiGridLayoutChange>(nullptr));
}

void TuiCustomGrid::SizeChanged() {
    if (ComponentState().Contains(rtl::TComponentState::csLoading)) {
        return;
    }
    HoldChangesThroughRootLookChange();
    AddChange(std::make_unique<TuiGridSizeChange>(nullptr, false, false));
}

// A look put on the root reaches the grid both as its own notice and as a move by a parent taking the new look: the
// changes wait for the end of it, so that the grid is laid out once, in the new look.
void TuiCustomGrid::HoldChangesThroughRootLookChange() {
    if (FHoldingChangesForLook) {
        return;
    }
    FHoldingChangesForLook = true;
    BeginUpdate();
    RunAfterRootLookAndFeelChange(this, [this] {
        FHoldingChangesForLook = false;
        EndUpdate();
    });
}

bool TuiCustomGrid::TabsDependOnData() const {
    const TuiGridLevelOptions& options = RootLevelOptions();
    return options.DetailTabsPosition() != dtpNone && !options.TabsForEmptyDetails();
}

void TuiCustomGrid::RootLevelDataChanged() {
    if (TabsDependOnData()) {
        LayoutChanged();
    }
}

void TuiCustomGrid::CalculateLayout() {
    FViewInfo->Calculate();
    FPainter->Invalidate(true);
}

void TuiCustomGrid::CreateWnd() {
    TuiControl::CreateWnd();
    SizeChanged();
}

void TuiCustomGrid::BoundsChanged() {
    if (!FViewInfo->IsCalculating()) {
        SizeChanged();
    }
    TuiControl::BoundsChanged();
}

void TuiCustomGrid::LookAndFeelChanged(TuiLookAndFeel* sender, TuiLookAndFeelValues changed) {
    TuiControl::LookAndFeelChanged(sender, changed);
    SizeChanged();
}

void TuiCustomGrid::RefreshState() {
    SizeChanged();
}

bool TuiCustomGrid::IsFocused() const {
    if (TuiControl::IsFocused()) {
        return true;
    }
    const vcl::TCustomForm* form = vcl::GetParentForm(this);
    const vcl::TWinControl* active = form != nullptr ? form->ActiveControl() : nullptr;
    if (active == nullptr || active == this || !ContainsControl(active)) {
        return false;
    }
    const auto* control = dynamic_cast<const TuiControl*>(active);
    return control != nullptr ? control->IsFocused() : active->Focused();
}

void TuiCustomGrid::FocusChanged() {
    TuiControl::FocusChanged();
    if (IsDestroying()) {
        return;
    }
    if (Focused() && FFocusedView) {
        FFocusedView->FocusChanged(true);
    }
    if (TuiCustomGridView* view = ActiveView()) {
        view->Controller().NotifyControlFocusChanged();
    }
}

void TuiCustomGrid::CancelMouseOperations() {
    TuiControl::CancelMouseOperations();
    FController->CancelMouseOperations();
}

void TuiCustomGrid::DoExit() {
    if (!IsDestroying() && FFocusedView) {
        FFocusedView->Controller().GridExit();
    }
    TuiControl::DoExit();
}

// A site hears that it lost the focus while the form still names it its active control: the window that has the
// focus now tells whether the focus stayed inside the grid.
bool TuiCustomGrid::HoldsFocusedWindow() const {
    const HWND focus = GetFocus();
    return HandleAllocated() && focus != nullptr && (focus == WindowHandle() || IsChild(WindowHandle(), focus));
}

void TuiCustomGrid::SetControlFocused(bool focused) {
    if (IsDestroying() || focused == FControlFocused || (!focused && HoldsFocusedWindow())) {
        return;
    }
    FControlFocused = focused;
    FController->ControlFocusChanged();
}

void TuiCustomGrid::Dispatch(vcl::TMessage& message) {
    if (message.Msg == vcl::CM_DIALOGCHAR && ProcessDialogChar(static_cast<char16_t>(message.WParam))) {
        message.Result = 1;
        return;
    }
    TuiControl::Dispatch(message);
}

bool TuiCustomGrid::ProcessDialogChar(char16_t key) {
    if (FViewInfo->DetailsSite() && FViewInfo->DetailsSite()->ProcessDialogChar(key)) {
        return true;
    }
    // Then the focused view's rows' tabs, and up its masters.
    for (TuiCustomGridView* view = FFocusedView; view; view = view->MasterGridView()) {
        if (view->Controller().ProcessDialogChar(key)) {
            return true;
        }
    }
    return false;
}

void TuiCustomGrid::Paint() {
    TuiControl::Paint();
    FPainter->Paint();
}

void TuiCustomGrid::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseDown(button, shift, x, y);
    FController->MouseDown(button, shift, x, y);
}

void TuiCustomGrid::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseMove(shift, x, y);
    FController->MouseMove(shift, x, y);
}

void TuiCustomGrid::DoLayoutChanged(TuiCustomGridView* gridView) {
    if (FOnLayoutChanged) {
        FOnLayoutChanged(*this, gridView);
    }
}

void TuiCustomGrid::SetActiveLevel(TuiGridLevel* level) {
    if (level == nullptr) {
        level = FRootLevel->FirstVisibleItem();
    }
    if (FActiveLevel == level || (level != nullptr && !level->Visible())) {
        return;
    }
    TuiGridLevel* previousLevel = FActiveLevel;
    TuiCustomGridView* previousView = ActiveView();
    FActiveLevel = level;
    if (previousView && previousView != ActiveView()) {
        previousView->ViewInfo().UpdateVisibility(false);
    }
    SizeChanged();
    const bool loading = ComponentState().Contains(rtl::TComponentState::csLoading);
    if (!loading && level != nullptr && FOnActiveTabChanged) {
        FOnActiveTabChanged(*this, level);
    }
    try {
        SetFocusedView(level ? level->GridView() : nullptr);
    } catch (...) {
        // The focused view kept the focus (its record could not be posted): its level stays the one shown.
        if (FFocusedView == previousView && previousLevel != nullptr && previousLevel->Visible()) {
            FActiveLevel = previousLevel;
            if (previousView) {
                previousView->ViewInfo().UpdateVisibility(true);
            }
            SizeChanged();
        }
        throw;
    }
}

TuiCustomGridView* TuiCustomGrid::FocusSubstitute(const TuiCustomGridView* previous) const {
    if (previous) {
        for (TuiCustomGridView* master = previous->MasterGridView(); master; master = master->MasterGridView()) {
            if (!IsBeingFreed(master)) {
                return master;
            }
        }
    }
    for (int32_t index = 0; index < FRootLevel->Count(); ++index) {
        TuiCustomGridView* view = FRootLevel->Items(index)->GridView();
        if (view && !IsBeingFreed(view)) {
            return view;
        }
    }
    return nullptr;
}

void TuiCustomGrid::SetFocusedView(TuiCustomGridView* gridView) {
    if ((gridView != nullptr && !gridView->CanFocus()) || gridView == FFocusedView) {
        return;
    }
    if (!IsDestroying() &&
        ((gridView == nullptr && ActiveView() != nullptr) || (gridView != nullptr && IsBeingFreed(gridView)))) {
        gridView = FocusSubstitute(FFocusedView);
        if (gridView == FFocusedView) {
            return;
        }
    }
    ChangeFocusedView(FFocusedView, gridView);
}

void TuiCustomGrid::ChangeFocusedView(TuiCustomGridView* previous, TuiCustomGridView* gridView) {
    FFocusedView = gridView;
    if (previous) {
        const bool wasFocused = IsFocused();
        try {
            previous->FocusChanged(false);
        } catch (...) {
            FFocusedView = previous;
            throw;
        }
        // The leaving site gives the keyboard focus up (a view no longer shown also loses its parent): the grid holds
        // it until the new view's site takes it, so that the keys still reach the grid.
        if (wasFocused && !IsFocused()) {
            TakeFocus();
        }
    }
    if (gridView) {
        gridView->FocusChanged(true);
        if (gridView->Level()) {
            gridView->Level()->SetActive(true);
        }
        // Each master up the chain hears of it: its record that shows the detail becomes its focused one.
        for (TuiCustomGridView* detail = gridView; TuiCustomGridView* master = detail->MasterGridView();
             detail = master) {
            master->DetailFocused(*detail);
        }
    } else if (IsFocused()) {
        TakeFocus();
    }
    if (IsDestroying()) {
        return;
    }
    FNavigatorNotifier.RefreshNavigators();
    SendNotifications(gnkFocusedViewChanged);
    if (FOnFocusedViewChanged) {
        FOnFocusedViewChanged(*this, previous, gridView);
    }
}

// The grid's own window holds the keyboard focus while no site of it takes it.
void TuiCustomGrid::TakeFocus() {
    if (!IsDestroying() && CanFocusNow()) {
        SetFocus();
    }
}

bool TuiCustomGrid::QueryInterface(const rtl::TGUID& iid, void** object) {
    if (iid == IuiNavigator::IID) {
        if (!FNavigator) {
            FNavigator = std::make_unique<TuiGridNavigator>(*this);
        }
        return FNavigator->QueryInterface(iid, object);
    }
    return TuiControl::QueryInterface(iid, object);
}

bool TuiCustomGrid::SendNotifications(TuiGridNotificationKind kind, const TuiGridNotificationParam& param) {
    if (kind == gnkContextPopup && ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        return false;
    }
    return FNotifications.Send(kind, param);
}

void TuiCustomGrid::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
    FContextPopupKeyboardInvoked = mousePos == uiInvalidPoint;
    TuiControl::DoContextPopup(mousePos, handled);
}

bool TuiCustomGrid::ShowContextMenu(rtl::TComponent* menu, int32_t x, int32_t y) {
    return SendNotifications(gnkContextPopup, {.KeyboardInvoked = FContextPopupKeyboardInvoked}) ||
           TuiControl::ShowContextMenu(menu, x, y);
}

void TuiCustomGrid::UpdateFocusedView() {
    if (FFocusedView == nullptr || FFocusedView->CanFocus()) {
        return;
    }
    TuiCustomGridView* active = ActiveView();
    if (active && active->CanFocus()) {
        active->SetFocused(true);
    } else {
        SetFocusedView(nullptr);
    }
}

void TuiCustomGrid::AddChildComponent(TuiControlChildComponent* child) {
    TuiControl::AddChildComponent(child);
    auto* view = dynamic_cast<TuiCustomGridView*>(child);
    if (view && std::find(FViews.begin(), FViews.end(), view) == FViews.end()) {
        FViews.push_back(view);
    }
}

void TuiCustomGrid::RemoveChildComponent(TuiControlChildComponent* child) {
    auto* view = dynamic_cast<TuiCustomGridView*>(child);
    if (view) {
        FChanges.RemoveViewChanges(view);
        std::erase(FViews, view);
        if (FFocusedView == view) {
            FFocusedView = nullptr;
        }
    }
    TuiControl::RemoveChildComponent(child);
}

namespace {

// The view's layout or repaint, and the same for the views of its visible detail levels, down the tree; a pattern
// passes it to its clones.
void RefreshViewAndDetails(TuiCustomGridView& view, bool recalculate) {
    view.RefreshRecursive(recalculate);
    const TuiGridLevel* level = view.Level();
    for (int32_t index = 0; level && index < level->VisibleCount(); ++index) {
        if (TuiCustomGridView* detail = level->VisibleItems(index)->GridView()) {
            RefreshViewAndDetails(*detail, recalculate);
        }
    }
}

// component takes newPrefix in place of oldPrefix at the start of its name, when its name starts so.
void RenameByPrefix(rtl::TComponent& component, rtl::UnicodeStringView oldPrefix, rtl::UnicodeStringView newPrefix) {
    const rtl::UnicodeString& name = component.Name();
    if (name.size() >= oldPrefix.size() && rtl::UnicodeStringView(name).substr(0, oldPrefix.size()) == oldPrefix) {
        component.SetName(rtl::UnicodeString(newPrefix) + name.substr(oldPrefix.size()));
    }
}

// The named levels under level, depth first.
void RenameLevels(const TuiGridLevel& level, rtl::UnicodeStringView oldPrefix, rtl::UnicodeStringView newPrefix) {
    for (int32_t index = 0; index < level.Count(); ++index) {
        TuiGridLevel& child = *level.Items(index);
        if (!child.Name().empty()) {
            RenameByPrefix(child, oldPrefix, newPrefix);
        }
        RenameLevels(child, oldPrefix, newPrefix);
    }
}

} // namespace

void TuiCustomGrid::InvalidateAll(bool recalculate) {
    if (IsDestroying()) {
        return;
    }
    if (recalculate) {
        LayoutChanged();
    } else {
        Invalidate();
    }
    if (TuiCustomGridView* view = ActiveView()) {
        RefreshViewAndDetails(*view, recalculate);
    }
}

void TuiCustomGrid::SetName(rtl::UnicodeStringView name) {
    const rtl::UnicodeString oldName = Name();
    TuiControl::SetName(name);
    if (oldName.empty() || oldName == Name()) {
        return;
    }
    for (TuiCustomGridView* view : std::vector<TuiCustomGridView*>(FViews)) {
        if (!view->IsClone()) {
            RenameByPrefix(*view, oldName, Name());
        }
    }
    RenameLevels(*FRootLevel, oldName, Name());
}

void TuiCustomGrid::DragOver(rtl::TObject* source, int32_t x, int32_t y, vcl::TDragState state, bool& accept) {
    TuiControl::DragOver(source, x, y, state, accept);
    if (FDragOpening) {
        FController->DragOver(x, y, state);
    }
}

void TuiCustomGrid::DoEndDrag(rtl::TObject* target, int32_t x, int32_t y) {
    TuiControl::DoEndDrag(target, x, y);
    FController->EndDrag();
}

void TuiCustomGrid::SetDragOpeningWaitTime(int32_t value) {
    FDragOpeningWaitTime = std::max(value, 0);
}

void TuiCustomGrid::SetGridTabStop(bool value) {
    FTabStop = value;
    if (FFocusedView) {
        FFocusedView->UpdateSiteTabStop(true);
    }
}

} // namespace ui
