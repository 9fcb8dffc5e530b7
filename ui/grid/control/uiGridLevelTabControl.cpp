/*
 * Implements the strip of level tabs that a grid details site shows, plus the hit test for a point
 * on one of its tabs. Each tab holds its level as its object, and the level's free notification
 * deletes that tab. Captions come from GetLevelCaption, and selecting a tab is reported to the
 * site through DoChange unless SetActiveLevel is the one selecting. Every message runs inside
 * RunAsMessage, which counts nesting in FMessageDepth, so a Discard made during a message only
 * sets FDiscardPending and the strip frees itself when the outermost message ends. Mouse and drag
 * events run the tab control's own handling first, then go to the parent in the parent's
 * coordinates.
 */
#include "ui/grid/control/uiGridLevelTabControl.h"

#include "rtl/core/FlagScope.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridDetailsSite.h"
#include "ui/grid/control/uiGridLevel.h"
#include "vcl/system/Messages.h"

#include <utility>

namespace ui {

// The base fields are always copied. The level and control are copied only when source is also a
// tab hit test; any other source leaves FLevel and FControl as they were.
void TuiGridDetailsSiteTabHitTest::Assign(const TuiCustomGridHitTest* source) {
    TuiCustomGridHitTest::Assign(source);
    if (const auto* tabHitTest = dynamic_cast<const TuiGridDetailsSiteTabHitTest*>(source)) {
        FLevel = tabHitTest->FLevel;
        FControl = tabHitTest->FControl;
    }
}

// The control is made with a nullptr owner. The site pointer is kept until Discard clears it.
TuiGridLevelTabControl::TuiGridLevelTabControl(TuiCustomGridDetailsSiteViewInfo& site)
    : TuiTabControl(nullptr), FSiteViewInfo(&site) {
    SetFocusable(false);
    SetTabStripMode(true);
    SetOptions(Options() + TuiPCOptions{pcoFixedTabWidthWhenRotated});
    SetParentBackground(false);
}

TuiGridLevelTabControl::~TuiGridLevelTabControl() = default;

// An unchanged value returns before touching any tab. Otherwise each tab that carries a level has
// its caption rebuilt, and tabs with no level keep their text.
void TuiGridLevelTabControl::SetShowAccelerators(bool value) {
    if (FShowAccelerators == value) {
        return;
    }
    FShowAccelerators = value;
    for (int32_t i = 0; i < Tabs().Count(); ++i) {
        if (const TuiGridLevel* level = LevelOfTab(i)) {
            Tabs().SetStrings(i, GetLevelCaption(*level));
        }
    }
}

// With accelerators shown, the raw caption is used, so an "&" marks the accelerator letter.
// Otherwise the display caption is copied with each "&" doubled: for example "A&B" becomes "A&&B",
// which the tab shows as "A&B" with no accelerator.
rtl::UnicodeString TuiGridLevelTabControl::GetLevelCaption(const TuiGridLevel& level) const {
    if (FShowAccelerators) {
        return level.Caption();
    }
    rtl::UnicodeString caption;
    for (const char16_t character : level.GetDisplayCaption()) {
        caption += character;
        if (character == u'&') {
            caption += u'&';
        }
    }
    return caption;
}

// The level becomes the tab's object, which is what LevelOfTab and TabOfLevel read.
// FreeNotification makes Notification delete the tab when the level is freed.
void TuiGridLevelTabControl::AddLevel(TuiGridLevel& level) {
    const int32_t index = Tabs().Add(GetLevelCaption(level));
    TuiTab& tab = Tabs().Tab(index);
    tab.SetObject(&level);
    tab.SetImageIndex(level.ImageIndex());
    level.FreeNotification(this);
}

// Any negative index gives nullptr, so a TabIndex() of -1 (no tab selected) maps to no level.
TuiGridLevel* TuiGridLevelTabControl::LevelOfTab(int32_t tabIndex) const {
    return tabIndex < 0 ? nullptr : static_cast<TuiGridLevel*>(Tabs().Objects(tabIndex));
}

// This is a linear search. A null level never matches, not even a tab without an object, so it
// gives -1.
int32_t TuiGridLevelTabControl::TabOfLevel(const TuiGridLevel* level) const {
    for (int32_t i = 0; i < Tabs().Count(); ++i) {
        if (level != nullptr && LevelOfTab(i) == level) {
            return i;
        }
    }
    return -1;
}

// A level without a tab selects the first tab, or -1 when there are no tabs. FSettingActiveLevel
// keeps DoChange from reporting to the site, and it is reset on both the normal and the throwing
// path.
void TuiGridLevelTabControl::SetActiveLevel(const TuiGridLevel* level) {
    const int32_t index = TabOfLevel(level);
    FSettingActiveLevel = true;
    try {
        SetTabIndex(index == -1 && Tabs().Count() > 0 ? 0 : index);
    } catch (...) {
        FSettingActiveLevel = false;
        throw;
    }
    FSettingActiveLevel = false;
}

// Gives nullptr when no tab lies at point or when the strip has been discarded. The view info is
// cleared and the level set before InitTabHitTest, so the site completes the hit test from these
// values.
TuiGridDetailsSiteTabHitTest* TuiGridLevelTabControl::GetHitTest(vcl::TPoint point) {
    const int32_t tabIndex = TabIndexAtPoint(point.X, point.Y);
    if (tabIndex == -1 || FSiteViewInfo == nullptr) {
        return nullptr;
    }
    auto& hitTest = TuiCustomGridHitTest::Instance<TuiGridDetailsSiteTabHitTest>(point);
    hitTest.SetViewInfo(nullptr);
    hitTest.SetLevel(LevelOfTab(tabIndex));
    FSiteViewInfo->InitTabHitTest(hitTest);
    return &hitTest;
}

// Running inside RunAsMessage means that a Discard caused by the tab change is deferred until this
// call has returned. For the duration of the call, FAcceleratorFromFocusedView is true only when
// the grid's focused view is the view the site shows; DoChange passes that flag on to
// ActiveLevelChanged.
bool TuiGridLevelTabControl::HandleAccelerator(char16_t key) {
    bool handled = false;
    RunAsMessage([&] {
        const TuiCustomGridView* shown = FSiteViewInfo ? FSiteViewInfo->GetActiveGridView() : nullptr;
        const TuiCustomGrid* grid = FSiteViewInfo ? FSiteViewInfo->Control() : nullptr;
        const rtl::TFlagScope fromFocusedView(FAcceleratorFromFocusedView,
                                              shown != nullptr && grid != nullptr && grid->FocusedView() == shown);
        handled = TuiTabControl::HandleAccelerator(key);
    });
    return handled;
}

// The qualified call runs TWinControl's own CanFocus, not any override of it in TuiTabControl or
// in this class.
bool TuiGridLevelTabControl::CanTakeAccelerators() const {
    return vcl::TWinControl::CanFocus();
}

// The base runs first so the tab control's own change handling happens before the site hears of
// it. Nothing is reported after Discard, while SetActiveLevel is selecting, or when no tab is
// selected.
void TuiGridLevelTabControl::DoChange() {
    TuiTabControl::DoChange();
    if (FSiteViewInfo && !FSettingActiveLevel) {
        if (TuiGridLevel* level = ActiveLevel()) {
            // The site may be rebuilt, and this strip discarded, by what follows: nothing is touched after it.
            FSiteViewInfo->ActiveLevelChanged(*level, FAcceleratorFromFocusedView);
        }
    }
}

// The site is forgotten at once, so DoChange, GetHitTest and PrepareTabFont stop using it even
// while freeing is deferred.
void TuiGridLevelTabControl::Discard() {
    FSiteViewInfo = nullptr;
    if (FMessageDepth > 0) {
        FDiscardPending = true;
        return;
    }
    rtl::TComponent::Free(this);
}

template <class TAction>
void TuiGridLevelTabControl::RunAsMessage(TAction&& action) {
    // The parent going meanwhile takes the strip with it.
    const vcl::TControlLink link(this);
    // The depth is counted so that Discard knows a message is still running on this object.
    ++FMessageDepth;
    try {
        action();
    } catch (...) {
        // MessageDone is called only while the strip lives. If the parent freed it during action,
        // the counter no longer exists.
        if (link.Alive()) {
            MessageDone();
        }
        throw;
    }
    if (link.Alive()) {
        MessageDone();
    }
}

void TuiGridLevelTabControl::MessageDone() {
    // Cleared first: the window's destruction brings messages of its own.
    if (--FMessageDepth == 0 && std::exchange(FDiscardPending, false)) {
        rtl::TComponent::Free(this);
    }
}

// Routing every window message through here is what makes a Discard during a click wait until the
// click is finished.
void TuiGridLevelTabControl::WndProc(vcl::TMessage& message) {
    RunAsMessage([&] { TuiTabControl::WndProc(message); });
}

void TuiGridLevelTabControl::Dispatch(vcl::TMessage& message) {
    // The grid hands its accelerators to the tabs itself.
    if (message.Msg == vcl::CM_DIALOGCHAR) {
        return;
    }
    TuiTabControl::Dispatch(message);
}

// The base prepares the font first, then the level's tab style overrides it. Nothing is overridden
// when a skin paints, when the strip is discarded, or when the tab has no level. A TextColor of
// clDefault keeps the colour the font already has.
void TuiGridLevelTabControl::PrepareTabFont(TuiTab& tab, TuiCanvas& canvas) {
    TuiTabControl::PrepareTabFont(tab, canvas);
    auto* level = static_cast<TuiGridLevel*>(tab.Object());
    if (level == nullptr || FSiteViewInfo == nullptr || LookAndFeel().SkinPainter() != nullptr) {
        return;
    }
    TuiDrawParams params;
    FSiteViewInfo->GetTabParams(*level, params);
    if (params.Font) {
        canvas.SetFont(*params.Font);
    }
    if (params.TextColor != vcl::clDefault) {
        canvas.Font().SetColor(params.TextColor);
    }
}

void TuiGridLevelTabControl::PrepareMeasuringFont(TuiTab& tab, TuiCanvas& canvas) {
    // Measuring with the drawing font keeps tab widths matched to the captions as they are
    // painted.
    PrepareTabFont(tab, canvas);
}

void TuiGridLevelTabControl::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiTabControl::Notification(component, operation);
    if (operation != rtl::TOperation::opRemove) {
        return;
    }
    // A level tells from its last destructor, where only its component part is left: compared as an object.
    const rtl::TObject* object = component;
    // The loop runs backwards so that Delete shifts only indices already visited. Every tab with
    // that object goes, so a level added twice loses both tabs.
    for (int32_t i = Tabs().Count() - 1; i >= 0; --i) {
        if (Tabs().Objects(i) == object) {
            Tabs().Delete(i);
        }
    }
}

template <class TTarget, class THandle, class TPass>
void TuiGridLevelTabControl::HandleAndPass(THandle&& handle, TPass&& pass) {
    // The link is checked after handle because the strip's own handling can lead to a Discard that
    // frees it.
    const vcl::TControlLink link(this);
    handle();
    if (!link.Alive()) {
        return;
    }
    // A parent of any other type gets nothing.
    if (auto* target = dynamic_cast<TTarget*>(Parent())) {
        pass(*target);
    }
}

void TuiGridLevelTabControl::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // Strip coordinates are shifted by the strip's position: x = 10 on a strip at Left 100 reaches
    // the grid as 110.
    HandleAndPass<TuiCustomGrid>([&] { TuiTabControl::MouseDown(button, shift, x, y); },
                                 [&](TuiCustomGrid& grid) { grid.MouseDown(button, shift, x + Left(), y + Top()); });
}

void TuiGridLevelTabControl::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    HandleAndPass<TuiCustomGrid>([&] { TuiTabControl::MouseMove(shift, x, y); },
                                 [&](TuiCustomGrid& grid) { grid.MouseMove(shift, x + Left(), y + Top()); });
}

void TuiGridLevelTabControl::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    HandleAndPass<TuiCustomGrid>([&] { TuiTabControl::MouseUp(button, shift, x, y); },
                                 [&](TuiCustomGrid& grid) { grid.MouseUp(button, shift, x + Left(), y + Top()); });
}

void TuiGridLevelTabControl::DragOver(rtl::TObject* source, int32_t x, int32_t y, vcl::TDragState state, bool& accept) {
    // Any TControl parent is told, and it may change accept after the strip has set it.
    HandleAndPass<vcl::TControl>(
        [&] { TuiTabControl::DragOver(source, x, y, state, accept); },
        [&](vcl::TControl& parent) { parent.DragOver(source, x + Left(), y + Top(), state, accept); });
}

void TuiGridLevelTabControl::DblClick() {
    // A double click carries no point, so nothing is shifted.
    HandleAndPass<TuiCustomGrid>([&] { TuiTabControl::DblClick(); }, [](TuiCustomGrid& grid) { grid.DblClick(); });
}

} // namespace ui
