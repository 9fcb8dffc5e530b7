/*
 * Implements the tab control that the page control builds on: it owns the tabs, the list of
 * visible tabs, an image list wrapper, tab slants, a style-chosen painter and, at run time, a go
 * dialog menu. Property setters store their value and then either recalculate the layout, realign
 * children or just repaint, depending on what the value affects. Painting, measuring and hit
 * testing go through the painter, which a painters factory creates for the explicit style or, with
 * style 0, for the look and feel. Selection runs through SetTabIndex: CanChange may refuse, then
 * the hot, pressed, focused and selected visible indexes are updated and reported to the painter,
 * and TabIndexChanged precedes DoChange. Change events are suppressed while a change lock is held
 * or the component is loading.
 */
#include "ui/pagecontrol/tabs/uiTabControl.h"

#include "rtl/WindowsApi.h"
#include "rtl/io/Filer.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/geometry/uiArithmetic.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/pagecontrol/tabs/uiPCGoDialog.h"
#include "ui/pagecontrol/tabs/uiPCImageList.h"
#include "ui/pagecontrol/tabs/uiPCPaintersFactory.h"
#include "ui/pagecontrol/tabs/uiPCStrs.h"
#include "vcl/controls/ControlCanvas.h"
#include "vcl/controls/WindowProcedure.h"
#include "vcl/imagelists/ImageList.h"
#include "vcl/system/Messages.h"

#include <algorithm>

namespace ui {

namespace {

// The class name under which SetRotate reports its error.
constexpr char16_t TabControlClassName[] = u"TuiCustomTabControl";
constexpr int32_t DefaultWidth = 289;
constexpr int32_t DefaultHeight = 193;
// Tab widths and heights are 16-bit values.
constexpr int32_t LargestTabSize = 32767;

// Saves the canvas's clip region and puts it back, also when painting throws.
class TClipRegionKeeper {
public:
    // Each keeper pushes once and pops once, at scope exit; copying is deleted so no pop is
    // doubled.
    explicit TClipRegionKeeper(TuiCanvas& canvas) : FCanvas(canvas) { FCanvas.PushClipRegion(); }
    ~TClipRegionKeeper() { FCanvas.PopClipRegion(); }
    TClipRegionKeeper(const TClipRegionKeeper&) = delete;
    TClipRegionKeeper& operator=(const TClipRegionKeeper&) = delete;

private:
    TuiCanvas& FCanvas;
};

} // namespace

TuiCustomTabControl::TuiCustomTabControl(rtl::TComponent* owner)
    : TuiControl(owner), FImages(std::make_unique<TuiPCImageList>()), FTabs(std::make_unique<TuiTabs>(*this)),
      FTabSlants(std::make_unique<TuiTabSlants>()), FVisibleTabs(std::make_unique<TuiVisibleTabList>(*this)) {
    // csOpaque pairs with the WM_ERASEBKGND handling in Dispatch, which skips erasing.
    SetControlStyle({vcl::csAcceptsControls, vcl::csCaptureMouse, vcl::csClickEvents, vcl::csOpaque,
                     vcl::csDoubleClicks, vcl::csParentBackground});
    SetBounds(Left(), Top(), DefaultWidth, DefaultHeight);
    SetTabStop(true);
    SetColor(vcl::clWindow);
    // A change to the images re-lays all tabs through TabsChanged, since image sizes change tab
    // sizes; a slant change only recalculates the layout.
    FImages->SetOnChange([this](rtl::TObject*) { TabsChanged(); });
    FTabSlants->SetOnChange([this](rtl::TObject*) { RecalculateLayout(); });
    // A painter exists before the control is laid out or painted; with FStyle still 0 it follows
    // the look and feel.
    ChoosePainterOfLookAndFeel();
    // The go dialog exists only at run time; without it ShowGoDialog just releases the navigator
    // state.
    if (!ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        FGoDialog.reset(new TuiPCGoDialog(nullptr));
        // Choosing an item goes through SetMainTabIndex, so it takes the same SetTabIndex path
        // with its change events.
        FGoDialog->SetOnGoTo([this](int32_t tabIndex) { SetMainTabIndex(tabIndex); });
    }
}

TuiCustomTabControl::~TuiCustomTabControl() {
    // Set first so IsLoadingOrDestroying and ClearFocusedTab ignore the notifications that freeing
    // the members below may bring.
    FDestroying = true;
    FScrollTimer.reset();
    FGoDialog.reset();
    FTabs.reset();
    FImages.reset();
    FPainter.reset();
}

bool TuiCustomTabControl::QueryInterface(const rtl::TGUID& iid, void** object) {
    // IuiSkinDrawnMarker is answered here before the base class is asked.
    return rtl::QueryInterfaceOf<IuiSkinDrawnMarker>(this, iid, object) || TuiControl::QueryInterface(iid, object);
}

void TuiCustomTabControl::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        // The control is opaque and its painting covers every pixel, so nothing is erased first.
        message.Result = 1;
        return;
    case WM_GETDLGCODE:
        TuiControl::Dispatch(message);
        // The base dialog code is kept and arrow keys are added, so arrows reach the control for
        // tab navigation instead of moving dialog focus.
        message.Result |= DLGC_WANTARROWS;
        return;
    case vcl::CM_DIALOGCHAR:
        // A handled accelerator returns 1 to stop dialog processing; an unhandled one falls
        // through to the base.
        if (HandleAccelerator(static_cast<char16_t>(message.WParam))) {
            message.Result = 1;
            return;
        }
        break;
    case vcl::CM_DIALOGKEY:
        // Dialog keys are taken only while the control or a control inside it has the focus.
        if ((Focused() || ContainsControl(vcl::FindControl(GetFocus()))) &&
            HandleKeyNavigation(static_cast<uint16_t>(message.WParam), vcl::KeyDataToShiftState(message.LParam))) {
            message.Result = 1;
            return;
        }
        break;
    case vcl::CM_DESIGNHITTEST:
        DesignHitTest(message);
        return;
    case vcl::CM_ENABLEDCHANGED:
        TuiControl::Dispatch(message);
        // Navigator buttons are re-evaluated because tab selection depends on the control's
        // Enabled.
        UpdateNavigatorButtonStates();
        Invalidate();
        return;
    case vcl::CM_PARENTCOLORCHANGED:
        TuiControl::Dispatch(message);
        Invalidate();
        return;
    default:
        break;
    }
    TuiControl::Dispatch(message);
}

void TuiCustomTabControl::DesignHitTest(vcl::TMessage& message) {
    const vcl::TPoint point = vcl::MessagePoint(message.LParam);
    TuiPCNavigatorButton button;
    // At design time a result of 1 lets the control take the click: on a shown navigator button
    // other than the go-dialog and close buttons, or on a tab other than the selected one;
    // anything else goes to the designer.
    if (FPainter->GetNavigatorButtonAt(point.X, point.Y, button) && FNavigatorButtons.Contains(button)) {
        message.Result = button != nbGoDialog && button != nbClose ? 1 : 0;
        return;
    }
    const int32_t visibleIndex = VisibleTabIndexAtPoint(point.X, point.Y);
    message.Result = visibleIndex != -1 && visibleIndex != FSelectedVisibleIndex ? 1 : 0;
}

void TuiCustomTabControl::Loaded() {
    TuiControl::Loaded();
    // Dropping the streamed page area makes AdjustClientRect ask the painter from now on.
    FStoredPageArea.reset();
    FVisibleTabs->Refresh();
    {
        // During loading SetTabIndex only stored the index; setting FTabIndex to -1 makes the
        // stored value a real change, applied with OnChanging and OnChange locked out. An
        // out-of-range stored index leaves TabIndex at -1.
        const TChangeLock lock(*this);
        const int32_t stored = FTabIndex;
        FTabIndex = -1;
        SetTabIndex(stored);
    }
    RecalculateLayout();
}

void TuiCustomTabControl::DefineProperties(rtl::TFiler& filer) {
    TuiControl::DefineProperties(filer);
    struct TEdge {
        const char16_t* Name;
        int32_t vcl::TRect::*Field;
        // Without an ancestor the edge is written even when it is 0.
        bool AlwaysWritten;
    };
    // Without an ancestor, Right and Top are always written and Bottom and Left only when not 0;
    // with one, an edge is written only when it differs from the ancestor's.
    static constexpr TEdge Edges[] = {{u"ClientRectBottom", &vcl::TRect::Bottom, false},
                                      {u"ClientRectLeft", &vcl::TRect::Left, false},
                                      {u"ClientRectRight", &vcl::TRect::Right, true},
                                      {u"ClientRectTop", &vcl::TRect::Top, true}};
    // The cast removes const because GetPageAreaRect is not const.
    auto* ancestor = const_cast<TuiCustomTabControl*>(dynamic_cast<const TuiCustomTabControl*>(filer.Ancestor()));
    // While reading no rectangle is computed; the values only serve the writer and hasData.
    const vcl::TRect area = filer.IsReading() ? vcl::TRect{} : GetPageAreaRect();
    const vcl::TRect ancestorArea = ancestor && !filer.IsReading() ? ancestor->GetPageAreaRect() : vcl::TRect{};
    for (const TEdge& edge : Edges) {
        const int32_t value = area.*edge.Field;
        const bool hasData = ancestor ? value != ancestorArea.*edge.Field : edge.AlwaysWritten || value != 0;
        filer.DefineProperty(
            edge.Name,
            [this, field = edge.Field](rtl::TReader& reader) {
                // An edge left out of data written without an ancestor is 0.
                vcl::TRect& stored = FStoredPageArea ? *FStoredPageArea : FStoredPageArea.emplace();
                stored.*field = reader.ReadInteger();
            },
            [value](rtl::TWriter& writer) { writer.WriteInteger(value); }, hasData);
    }
}

// Properties.

vcl::TCustomImageList* TuiCustomTabControl::Images() const {
    return FImages->BaseImages();
}

void TuiCustomTabControl::SetImages(vcl::TCustomImageList* value) {
    // The wrapper reports the change through the OnChange hooked up in the constructor.
    FImages->SetBaseImages(value);
}

void TuiCustomTabControl::SetHideTabs(bool value) {
    if (FHideTabs != value) {
        FHideTabs = value;
        // Hiding tabs changes the page area, so children are realigned as well as repainted.
        Realign();
        Invalidate();
    }
}

void TuiCustomTabControl::SetHotTrack(bool value) {
    if (FHotTrack != value) {
        FHotTrack = value;
        UpdateHotTrack();
    }
}

void TuiCustomTabControl::SetImageBorder(int32_t value) {
    // A negative border becomes 0; the layout is redone only when some tab is visible.
    value = std::max(value, 0);
    if (FImageBorder != value) {
        FImageBorder = value;
        if (FVisibleTabs->Count() > 0) {
            RecalculateLayout();
        }
    }
}

void TuiCustomTabControl::SetMaxRotatedTabWidth(int32_t value) {
    // A positive width is raised to the painter's smallest tab width, anything else becomes 0:
    // with a smallest width of 20, 5 gives 20 and -3 gives 0. The layout only changes while tabs
    // are rotated.
    value = value > 0 ? std::max(value, FPainter->GetTabMinWidth(-1)) : 0;
    if (FMaxRotatedTabWidth != value) {
        FMaxRotatedTabWidth = value;
        if (FRotate && FTabs->Count() > 0) {
            RecalculateLayout();
        }
    }
}

void TuiCustomTabControl::SetMultiLine(bool value) {
    if (FMultiLine != value) {
        FMultiLine = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetMultiSelect(bool value) {
    // Stored only: no layout or repaint follows.
    FMultiSelect = value;
}

void TuiCustomTabControl::SetNavigatorPosition(TuiPCNavigatorPosition value) {
    if (FNavigatorPosition != value) {
        FNavigatorPosition = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetOptions(TuiPCOptions value) {
    // Options switched off plus options switched on: from {a, b} to {b, c} gives {a, c}.
    const TuiPCOptions changed = (FOptions - value) + (value - FOptions);
    FOptions = value;
    const TuiPCOptions layoutOptions{
        pcoAlwaysShowGoDialogButton, pcoCloseButton, pcoFixedTabWidthWhenRotated, pcoGoDialog, pcoGradient,
        pcoGradientClientArea,       pcoNoArrows,    pcoTopToBottomText};
    // Options that move tabs need a full layout; pcoUsePageColorForTab alone only needs a repaint.
    if (!(changed * layoutOptions).IsEmpty()) {
        RecalculateLayout();
    } else if (changed.Contains(pcoUsePageColorForTab)) {
        Invalidate();
    }
}

void TuiCustomTabControl::SetOwnerDraw(bool value) {
    if (FOwnerDraw != value) {
        FOwnerDraw = value;
        Invalidate();
    }
}

void TuiCustomTabControl::SetRaggedRight(bool value) {
    if (FRaggedRight != value) {
        FRaggedRight = value;
        // Ragged right only matters to a multi-line layout.
        if (FMultiLine) {
            RecalculateLayout();
        }
    }
}

void TuiCustomTabControl::SetRotate(bool value) {
    if (FRotate == value) {
        return;
    }
    // A painter class that does not allow rotation raises an error naming its style, and FRotate
    // keeps its value.
    if (value && !FPainter->ClassType().AllowsRotate()) {
        RaisePCError(TabControlClassName, u"SetRotate", suiPCAllowRotateError, {FPainter->ClassType().GetStyleName()});
    }
    FRotate = value;
    RecalculateLayout();
}

void TuiCustomTabControl::SetScrollOpposite(bool value) {
    if (FScrollOpposite != value) {
        FScrollOpposite = value;
        // Scrolling opposite only matters to a multi-line layout.
        if (FMultiLine) {
            RecalculateLayout();
        }
    }
}

void TuiCustomTabControl::SetShowFrame(bool value) {
    if (FShowFrame != value) {
        FShowFrame = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetStyle(TuiPCStyleID value) {
    // Style 0 means following the look and feel, which LookAndFeelChanged checks again later.
    if (value == 0) {
        FStyle = 0;
        ChoosePainterOfLookAndFeel();
        return;
    }
    const TuiPCPainterClass painterClass = FindPCPainterClass(value);
    // An unknown style id is ignored and FStyle keeps its value.
    if (!painterClass) {
        return;
    }
    FStyle = value;
    // The painter is recreated only when the style maps to another painter class.
    if (&FPainter->ClassType() != painterClass) {
        CreatePainter(painterClass);
    }
}

void TuiCustomTabControl::SetTabCaptionAlignment(vcl::TAlignment value) {
    if (FTabCaptionAlignment != value) {
        FTabCaptionAlignment = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetTabPosition(TuiTabPosition value) {
    if (FTabPosition != value) {
        FTabPosition = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetTabWidth(int32_t value) {
    // Values are clamped into the 16-bit range: 40000 gives 32767, -5 gives 0.
    value = std::clamp(value, 0, LargestTabSize);
    if (FTabWidth != value) {
        FTabWidth = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetTabHeight(int32_t value) {
    value = std::clamp(value, 0, LargestTabSize);
    if (FTabHeight != value) {
        FTabHeight = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetTabStripMode(bool value) {
    if (FTabStripMode != value) {
        FTabStripMode = value;
        RecalculateLayout();
    }
}

void TuiCustomTabControl::SetTabIndex(int32_t value) {
    // While loading the index is only stored; Loaded applies it.
    if (ComponentState().Contains(rtl::TComponentState::csLoading)) {
        FTabIndex = value;
        return;
    }
    // Out-of-range values are ignored; -1 is allowed and clears the selection.
    if (value < -1 || value >= FTabs->Count()) {
        return;
    }
    // In a page control a hidden tab cannot be selected: its index turns into -1.
    if (value != -1 && IsPageControl() && !FTabs->Tab(value).Visible()) {
        value = -1;
    }
    if (value == FTabIndex) {
        return;
    }
    // The handlers asked may free the control.
    const vcl::TControlLink link(this);
    if (!CanChange(value) || !link.Alive()) {
        return;
    }
    // Every tab's selected flag is cleared before the new index is set.
    for (int32_t i = 0; i < FTabs->Count(); ++i) {
        FTabs->Tab(i).FSelected = false;
    }
    // Keyboard focus leaves the tab it was on before the selection moves.
    ChangeFocusedTab(-1);
    FTabIndex = value;
    RefreshSelectedVisibleIndex();
    // A single line scrolls the selected tab into view; a multi-line layout shows every row.
    if (!FMultiLine) {
        MakeTabVisible(FSelectedVisibleIndex);
    }
    RecalculateLayout();
    UpdateNavigatorButtonStates();
    UpdateHotTrack();
    // TabIndexChanged runs before DoChange, so a derived control has acted on the new index before
    // OnChange fires.
    TabIndexChanged();
    DoChange();
}

void TuiCustomTabControl::ClearTabIndex() {
    // Clears both indexes without events, repaint or layout.
    FTabIndex = -1;
    FSelectedVisibleIndex = -1;
}

// Queries.

bool TuiCustomTabControl::IsVerticalText() const {
    // Text is vertical on a horizontal line that is rotated and on a vertical line that is not;
    // tabs on the left, unrotated, give vertical text.
    return IsHorizontalLine() == FRotate;
}

TuiPCTextDirection TuiCustomTabControl::TextDirection() const {
    if (!IsVerticalText()) {
        return tdHorizontal;
    }
    return FOptions.Contains(pcoTopToBottomText) ? tdTopToBottom : tdBottomToTop;
}

bool TuiCustomTabControl::IsLineFilledBackward() const {
    const bool topToBottom = FOptions.Contains(pcoTopToBottomText);
    // On a horizontal line only rotated top-to-bottom text fills backward; on a vertical line only
    // unrotated bottom-to-top text does.
    return IsHorizontalLine() ? FRotate && topToBottom : !FRotate && !topToBottom;
}

bool TuiCustomTabControl::IsLoadingOrDestroying() const {
    const rtl::TComponentStates states = ComponentState();
    return FDestroying || states.Contains(rtl::TComponentState::csLoading) ||
           states.Contains(rtl::TComponentState::csDestroying);
}

bool TuiCustomTabControl::IsChangeLocked() const {
    // Loading counts as locked, so streamed values fire no change events.
    return FChangeLockCount > 0 || ComponentState().Contains(rtl::TComponentState::csLoading);
}

vcl::TRect TuiCustomTabControl::GetPageAreaRect() {
    return FPainter->GetPageClientRect();
}

int32_t TuiCustomTabControl::GetTabImageIndex(int32_t tabIndex) const {
    // The handler may replace the tab's image index before it is checked.
    int32_t imageIndex = FTabs->Tab(tabIndex).ImageIndex();
    if (FOnGetImageIndex) {
        FOnGetImageIndex(const_cast<TuiCustomTabControl*>(this), tabIndex, imageIndex);
    }
    vcl::TCustomImageList* images = Images();
    // -1 for a negative index, no image list, a list with no width or height, or an index past the
    // list; with 3 images, index 3 gives -1.
    if (imageIndex < 0 || !images || images->Width() <= 0 || images->Height() <= 0 || imageIndex >= images->Count()) {
        return -1;
    }
    return imageIndex;
}

void TuiCustomTabControl::PrepareTabFont(TuiTab& tab, TuiCanvas& canvas) {
    canvas.SetFont(Font());
    const int32_t visibleIndex = tab.VisibleIndex();
    // Text colours come from the painter per visible index; a tab with none gets clBtnText.
    canvas.Font().SetColor(visibleIndex >= 0 ? FPainter->GetTabTextColor(visibleIndex) : vcl::clBtnText);
    if (FOnDrawTabEx) {
        // The handler may change any of the font after its colour was set.
        FOnDrawTabEx(this, &tab, canvas.Font());
    }
}

void TuiCustomTabControl::PrepareMeasuringFont(TuiTab& tab, TuiCanvas& canvas) {
    // Measuring uses the drawing font only when a handler might change it, so measured and drawn
    // sizes agree.
    if (FOnDrawTabEx) {
        PrepareTabFont(tab, canvas);
    } else {
        canvas.SetFont(Font());
    }
}

bool TuiCustomTabControl::CanSelectTab(int32_t tabIndex) const {
    const TuiTab& tab = FTabs->Tab(tabIndex);
    // The control itself must be enabled too.
    return tab.Visible() && tab.Enabled() && Enabled();
}

// Changes and events.

bool TuiCustomTabControl::CanChange(int32_t /*newIndex*/) {
    bool allow = true;
    // While locked OnChanging is not asked and the change is allowed.
    if (!IsChangeLocked() && FOnChanging) {
        FOnChanging(this, allow);
    }
    return allow;
}

void TuiCustomTabControl::DoChange() {
    if (!IsChangeLocked() && FOnChange) {
        FOnChange(this);
    }
}

bool TuiCustomTabControl::CanCloseTab() {
    bool canClose = true;
    // Without a handler a tab may always close.
    if (FOnCanClose) {
        FOnCanClose(this, canClose);
    }
    return canClose;
}

void TuiCustomTabControl::CloseActiveTab() {
    if (FTabIndex != -1) {
        // DoChange follows the deletion but respects the change lock.
        FTabs->Delete(FTabIndex);
        DoChange();
    }
}

void TuiCustomTabControl::ShowGoDialog() {
    if (!FGoDialog) {
        ReleaseNavigatorState();
        return;
    }
    FGoDialog->BuildItems(*this, FOptions.Contains(pcoSort));
    const vcl::TRect button = FPainter->GetGoDialogButtonBounds();
    // The menu opens below the go button's bottom-left corner, in screen coordinates.
    const vcl::TPoint corner = ClientToScreen({button.Left, button.Bottom});
    const vcl::TControlLink link(this);
    // The chosen item's tab is selected (through SetMainTabIndex) once the menu has closed.
    FGoDialog->Popup(corner.X, corner.Y);
    // The menu's handlers may free the control.
    if (!link.Alive()) {
        return;
    }
    ReleaseNavigatorState();
    NoteClickThatClosedGoDialog();
}

// A press outside the menu closes it and then reaches the window under the pointer: on the go-dialog button it would
// open the menu again at once.
void TuiCustomTabControl::NoteClickThatClosedGoDialog() {
    // PM_NOREMOVE leaves the press in the queue; FGoDialogJustClosed is set only for a left press
    // on this window that lands on the go-dialog button.
    MSG pending{};
    if (!HandleAllocated() || !PeekMessageW(&pending, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE) ||
        pending.hwnd != WindowHandle()) {
        return;
    }
    const vcl::TPoint point = vcl::MessagePoint(pending.lParam);
    TuiPCNavigatorButton button;
    FGoDialogJustClosed = FPainter->GetNavigatorButtonAt(point.X, point.Y, button) && button == nbGoDialog;
}

void TuiCustomTabControl::SetMainTabIndex(int32_t index) {
    ReleaseNavigatorState();
    SetTabIndex(index);
}

void TuiCustomTabControl::TabChanged(int32_t visibleIndex, TuiTabChangeKind kind) {
    // A visibility change refreshes the visible list even while updating or loading, so visible
    // indexes stay right.
    if (kind == tckLayout && visibleIndex == -1 && FVisibleTabs) {
        FVisibleTabs->Refresh();
    }
    // While updating, loading or destroying nothing is laid out or repainted; otherwise a layout
    // change redoes every tab and another change repaints one tab.
    if (!FTabs || FTabs->IsUpdating() || IsLoadingOrDestroying()) {
        return;
    }
    if (visibleIndex == -1 || kind == tckLayout) {
        TabsChanged();
    } else {
        FPainter->TabChanged(visibleIndex, kind);
    }
}

void TuiCustomTabControl::TabVisibilityChanged(TuiTab& tab, bool visible) {
    // The selected visible position is taken before the visible list changes.
    const int32_t selectedPosition = FSelectedVisibleIndex;
    if (visible) {
        FVisibleTabs->Add(tab.Index());
    } else {
        FVisibleTabs->Remove(tab.Index());
    }
    TabChanged(-1, tckLayout);
    if (!visible && IsPageControl() && tab.Index() == FTabIndex && !IsLoadingOrDestroying()) {
        // The tab that now stands where the hidden one stood takes its place; after the last one, the one before it.
        const int32_t position = std::min(selectedPosition, FVisibleTabs->Count() - 1);
        SetTabIndex(position >= 0 ? FVisibleTabs->TabIndex(position) : -1);
    }
}

void TuiCustomTabControl::ReportTabChange(int32_t visibleIndex, TuiTabChangeKind kind) {
    // Indexes out of range, such as a previous -1, are ignored, so callers can report the old and
    // new index without checks.
    if (visibleIndex >= 0 && visibleIndex < FVisibleTabs->Count() && !IsLoadingOrDestroying()) {
        FPainter->TabChanged(visibleIndex, kind);
    }
}

void TuiCustomTabControl::ChangeHotTab(int32_t visibleIndex) {
    if (FHotVisibleIndex != visibleIndex) {
        const int32_t previous = std::exchange(FHotVisibleIndex, visibleIndex);
        // Both the old and the new tab are reported so the painter redraws both.
        ReportTabChange(previous, tckHot);
        ReportTabChange(visibleIndex, tckHot);
    }
}

void TuiCustomTabControl::ChangePressedTab(int32_t visibleIndex) {
    if (FPressedVisibleIndex != visibleIndex) {
        const int32_t previous = std::exchange(FPressedVisibleIndex, visibleIndex);
        ReportTabChange(previous, tckPressed);
        ReportTabChange(visibleIndex, tckPressed);
    }
}

void TuiCustomTabControl::ChangeFocusedTab(int32_t visibleIndex) {
    if (FFocusedVisibleIndex == visibleIndex) {
        return;
    }
    const int32_t previous = std::exchange(FFocusedVisibleIndex, visibleIndex);
    ReportTabChange(previous, tckFocused);
    ReportTabChange(visibleIndex, tckFocused);
    // In a single line a tab that gets the focus is scrolled into view.
    if (visibleIndex != -1 && !FMultiLine) {
        MakeTabVisible(visibleIndex);
        RecalculateLayout();
    }
}

void TuiCustomTabControl::RefreshSelectedVisibleIndex() {
    // -1 when no tab is selected or the selected tab is hidden.
    const int32_t selected = FTabIndex >= 0 ? FVisibleTabs->VisibleIndexOf(FTabIndex) : -1;
    if (selected != FSelectedVisibleIndex) {
        const int32_t previous = std::exchange(FSelectedVisibleIndex, selected);
        ReportTabChange(previous, tckActive);
        ReportTabChange(selected, tckActive);
        // Navigator buttons depend on which tab is selected.
        UpdateNavigatorButtonStates();
    }
}

void TuiCustomTabControl::ClearFocusedTab(const TuiTab& tab) {
    // The focus index is cleared only when it points at this tab, and not while the control is
    // being destroyed.
    if (!FDestroying && FFocusedVisibleIndex != -1 &&
        FVisibleTabs->VisibleIndexOf(tab.Index()) == FFocusedVisibleIndex) {
        FFocusedVisibleIndex = -1;
    }
}

// Style and painter.

void TuiCustomTabControl::ChoosePainterOfLookAndFeel() {
    // A control that outlives the styles (freed after the unit shut down) keeps its painter: the look changes its
    // going brings, a master look and feel gone before it, reach it inside destructors, which must not raise.
    if (FPainter && !PCPaintersFactory()) {
        return;
    }
    // The painter is recreated only when the look and feel maps to another painter class.
    const TuiPCPainterClass painterClass = FindPCPainterClass(GetPCDefaultStyle(LookAndFeel()));
    if (!FPainter || &FPainter->ClassType() != painterClass) {
        CreatePainter(painterClass);
    }
}

void TuiCustomTabControl::CreatePainter(TuiPCPainterClass painterClass) {
    const TuiPCPaintersFactory* factory = PCPaintersFactory();
    // Without a factory or an instance the old painter stays.
    std::unique_ptr<TuiPCCustomPainter> painter = factory ? factory->GetPainterInstance(painterClass, *this) : nullptr;
    if (!painter) {
        return;
    }
    FPainter = std::move(painter);
    // Rotation is turned off quietly here, unlike in SetRotate.
    if (!painterClass->AllowsRotate()) {
        FRotate = false;
    }
    SetDoubleBuffered(FPainter->NeedsDoubleBuffering());
    // Vertical text bitmaps made for the old painter are freed so the new one draws its own.
    for (int32_t i = 0; i < FTabs->Count(); ++i) {
        FTabs->Tab(i).FreeVerticalTextBitmap();
    }
    RecalculateLayout();
}

// Painting.

void TuiCustomTabControl::Paint() {
    TuiControl::Paint();
    PaintThroughPainter();
}

void TuiCustomTabControl::PaintThroughPainter() {
    // The clip region is restored even when the painter throws.
    const TClipRegionKeeper keeper(UICanvas());
    FPainter->Paint();
}

void TuiCustomTabControl::PaintToDC(HDC dc) {
    // The painter draws onto the given device context through the control's canvas.
    dynamic_cast<vcl::TControlCanvas&>(Canvas()).PaintOn(dc, [this] { PaintThroughPainter(); });
}

// Framework overrides.

void TuiCustomTabControl::AdjustClientRect(vcl::TRect& rect) {
    // While a streamed page area exists it is the client rectangle, so children align to it before
    // the painter has laid out.
    if (FStoredPageArea) {
        rect = *FStoredPageArea;
    } else if (FPainter) {
        rect = GetPageAreaRect();
    }
}

void TuiCustomTabControl::ChangeScale(int32_t multiplier, int32_t divisor) {
    // The streamed area scales with the control: at 144/96, a Top of 20 becomes 30.
    if (FStoredPageArea && multiplier != divisor) {
        vcl::TRect& area = *FStoredPageArea;
        area = {MulDiv(area.Left, multiplier, divisor), MulDiv(area.Top, multiplier, divisor),
                MulDiv(area.Right, multiplier, divisor), MulDiv(area.Bottom, multiplier, divisor)};
    }
    TuiControl::ChangeScale(multiplier, divisor);
}

void TuiCustomTabControl::CreateHandle() {
    TuiControl::CreateHandle();
    // The layout needs a window, so it is redone once the handle exists, and the children are
    // realigned to the new page area.
    RecalculateLayout();
    Realign();
}

// The painter repaints what a size change needs; the window class would invalidate all of it.
void TuiCustomTabControl::CreateParams(vcl::TCreateParams& params) {
    TuiControl::CreateParams(params);
    params.WindowClass.Style &= ~static_cast<uint32_t>(CS_HREDRAW | CS_VREDRAW);
}

bool TuiCustomTabControl::CanFocusOnClickAt(int32_t x, int32_t y) const {
    // A click focuses the control only on the selected tab; the cast is needed because
    // VisibleTabIndexAtPoint is not const.
    return TuiControl::CanFocusOnClickAt(x, y) && FSelectedVisibleIndex != -1 &&
           const_cast<TuiCustomTabControl*>(this)->VisibleTabIndexAtPoint(x, y) == FSelectedVisibleIndex;
}

bool TuiCustomTabControl::NeedsRedrawOnResize() const {
    // Needs pcoRedrawOnResize, plus either a painter that asks for it or active visual styles.
    return FOptions.Contains(pcoRedrawOnResize) && FPainter &&
           (FPainter->NeedsRedrawOnResize() || AreVisualStylesActive());
}

void TuiCustomTabControl::LookAndFeelChanged(TuiLookAndFeel* sender, TuiLookAndFeelValues changed) {
    TuiControl::LookAndFeelChanged(sender, changed);
    // Only a control without an explicit style changes painter; the layout is recalculated either
    // way.
    if (FStyle == 0) {
        ChoosePainterOfLookAndFeel();
    }
    RecalculateLayout();
}

void TuiCustomTabControl::GetTabOrderList(std::vector<vcl::TWinControl*>& list) const {
    TuiControl::GetTabOrderList(list);
    // A control that is not focusable drops out of the tab order, matching CanFocus.
    if (!FFocusable) {
        std::erase(list, static_cast<const vcl::TWinControl*>(this));
    }
}

bool TuiCustomTabControl::CanFocus() const {
    return TuiControl::CanFocus() && FFocusable;
}

// A selected tab in view stays in view however the line shrinks; one the user scrolled away from is left away.
void TuiCustomTabControl::Resize() {
    const bool selectedShown = FSelectedVisibleIndex != -1 && FSelectedVisibleIndex >= FFirstDisplayedIndex &&
                               FSelectedVisibleIndex <= FLastDisplayedIndex;
    RecalculateLayout();
    // Example: the selected tab was shown, and after shrinking it lies past the last shown tab, so
    // it is scrolled back into view.
    if (selectedShown && !FMultiLine && FSelectedVisibleIndex > FLastDisplayedIndex) {
        MakeTabVisible(FSelectedVisibleIndex);
        RecalculateLayout();
    }
    TuiControl::Resize();
}

void TuiCustomTabControl::FontChanged() {
    TuiControl::FontChanged();
    RecalculateLayout();
}

void TuiCustomTabControl::FocusChanged() {
    TuiControl::FocusChanged();
    // Only a selected tab that is shown is redrawn for the focus change.
    if (FSelectedVisibleIndex != -1 && FVisibleTabs->Tab(FSelectedVisibleIndex).HasVisibleRect()) {
        ReportTabChange(FSelectedVisibleIndex, tckControlFocus);
    }
}

} // namespace ui
