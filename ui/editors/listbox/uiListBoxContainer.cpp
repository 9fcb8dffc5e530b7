/*
 * Implements two classes that work together. The inner list box hands its focus, clicks, presses
 * and item drawing to the container that hosts it. The container owns that inner list box and a
 * data binding, and the binding's callbacks drive the selection: a new value selects the item
 * whose text matches it, and a write-back stores the selected item's text. While the binding
 * refuses changes, the inner box turns button presses into focus plus MouseDown, and the container
 * swallows navigation keys and typing. The container also forwards list-box messages to the inner
 * window and snaps its height to whole rows.
 */
#include "ui/editors/listbox/uiListBoxContainer.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/controls/routines/uiWindowRoutines.h"
#include "ui/editors/listbox/uiListBoxIntegralHeight.h"
#include "vcl/actions/BasicAction.h"
#include "vcl/system/Messages.h"

namespace ui {

namespace {

// The list-box messages a list box's container answers for its inner window.
constexpr uint32_t FirstListBoxMessage = LB_ADDSTRING;
// This is the upper bound of the forwarded range: WndProc passes every message from LB_ADDSTRING
// up to and including this value to the inner window.
constexpr uint32_t LastListBoxMessage = 0x1B0;

// Relies on the virtual-key codes from VK_PRIOR to VK_DOWN being contiguous, which covers Page Up,
// Page Down, End, Home and the four arrows.
bool IsNavigationKey(uint16_t key) {
    return key >= VK_PRIOR && key <= VK_DOWN;
}

TuiInnerListBox* CreateInnerListBox(const rtl::TMetaclass& innerListBoxClass, rtl::TComponent* owner) {
    // Checked before creation, so a metaclass outside the TuiInnerListBox hierarchy raises
    // EInvalidCast instead of being downcast by static_cast.
    if (!innerListBoxClass.InheritsFrom(TuiInnerListBox::StaticClass())) {
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    return static_cast<TuiInnerListBox*>(innerListBoxClass.CreateInstance(owner));
}

vcl::TShiftState ShiftStateOfKeyFlags(uintptr_t flags) {
    // Starts from ssLeft because it is only built for left-button messages; the MK_SHIFT and
    // MK_CONTROL bits of WParam add Shift and Ctrl.
    vcl::TShiftState shift{vcl::ssLeft};
    if (flags & MK_SHIFT) {
        shift.Include(vcl::ssShift);
    }
    if (flags & MK_CONTROL) {
        shift.Include(vcl::ssCtrl);
    }
    return shift;
}

} // namespace

TuiListBoxContainer* TuiInnerListBox::ListContainer() const {
    return dynamic_cast<TuiListBoxContainer*>(Container());
}

// A list box with no container always allows selection changes.
bool TuiInnerListBox::AllowsSelectionChange() const {
    const TuiListBoxContainer* container = ListContainer();
    return !container || container->AllowsSelectionChange();
}

bool TuiInnerListBox::CanFocus() const {
    const TuiListBoxContainer* container = ListContainer();
    return container ? container->CanFocus() : TuiCustomInnerListBox::CanFocus();
}

void TuiInnerListBox::CreateWindowHandle(const vcl::TCreateParams& params) {
    TuiCustomInnerListBox::CreateWindowHandle(params);
    // Refreshed once the native window exists, so the bars match its first content.
    UpdateScrollBars();
}

void TuiInnerListBox::Click() {
    if (AllowsSelectionChange()) {
        TuiCustomInnerListBox::Click();
    }
}

void TuiInnerListBox::DrawItem(int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
    TuiListBoxContainer* container = ListContainer();
    // Falls back to the default drawing when there is no container, when DrawsThroughOnDrawItem is
    // false, or when the container's DoDrawItem answers false.
    if (!container || !DrawsThroughOnDrawItem() || !container->DoDrawItem(InnerCanvas(), index, rect, state)) {
        TuiCustomInnerListBox::DrawItem(index, rect, state);
    }
}

void TuiInnerListBox::PressWithoutSelecting(const vcl::TMessage& message) {
    // SetFocus can run handlers that destroy this control; the link tells whether it still exists
    // before MouseDown is raised.
    const vcl::TControlLink link(this);
    SetFocus();
    if (!link.Alive()) {
        return;
    }
    const auto flags = static_cast<uintptr_t>(message.WParam);
    // Cast to int16_t so that positions left of or above the client area, packed as 16-bit values,
    // come out negative.
    const auto x = static_cast<int16_t>(vcl::LoWord(static_cast<uintptr_t>(message.LParam)));
    const auto y = static_cast<int16_t>(vcl::HiWord(static_cast<uintptr_t>(message.LParam)));
    MouseDown(vcl::mbLeft, ShiftStateOfKeyFlags(flags), x, y);
}

// A double click presses the button too: the native list box would select with either.
void TuiInnerListBox::WndProc(vcl::TMessage& message) {
    // The native list box never receives the press, so the selection cannot move.
    // PressWithoutSelecting still takes the focus and raises MouseDown.
    if ((message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) && !AllowsSelectionChange()) {
        PressWithoutSelecting(message);
        return;
    }
    TuiCustomInnerListBox::WndProc(message);
}

TuiListBoxContainer::TuiListBoxContainer(rtl::TComponent* owner, const rtl::TMetaclass& innerListBoxClass,
                                         const rtl::TMetaclass& dataBindingClass)
    : TuiContainer(owner), FDataBinding(CreateDataBinding(dataBindingClass, this, this)) {
    // Connects the binding to the list. A new value reselects the matching item, a state change
    // refreshes the hot state, and a write-back stores the selected text.
    FDataBinding->SetOnValueChanged([this](rtl::TObject*, int32_t) { SyncInnerControlHook(); });
    FDataBinding->SetOnStateChanged([this](rtl::TObject*, int32_t) { UpdateContainerHotState(false); });
    FDataBinding->SetOnWriteBack([this] { AfterRegionHook(); });
    FInnerListBox = CreateInnerListBox(innerListBoxClass, this);
    // Setting the parent and the container link, and registering it as the inner control, lets
    // ListContainer find this container and lets the container lay the inner list box out.
    FInnerListBox->SetParent(this);
    FInnerListBox->SetContainer(this);
    SetInnerControl(FInnerListBox);
    // The inner list box takes its look from the container's style, so changes to that style reach
    // it.
    FInnerListBox->LookAndFeel().SetMaster(&Style().LookAndFeel());
    SetBounds(Left(), Top(), 121, 97);
}

TuiListBoxContainer::~TuiListBoxContainer() {
    // Freed through the component system first and then set to null, so methods that test
    // FInnerListBox see none while the binding is reset.
    rtl::TComponent::Free(FInnerListBox);
    FInnerListBox = nullptr;
    FDataBinding.reset();
}

void TuiListBoxContainer::SetIntegralHeight(bool value) {
    // Laying out again only on a real change avoids needless height snapping.
    if (value == FIntegralHeight) {
        return;
    }
    FIntegralHeight = value;
    AlignInnerControl();
}

void TuiListBoxContainer::SetColumns(int32_t value) {
    FInnerListBox->SetColumns(value);
    // Changing the column count changes the layout, so the bars are refreshed right after.
    FInnerListBox->UpdateScrollBars();
}

int32_t TuiListBoxContainer::ItemAtPos(vcl::TPoint point, bool existing) const {
    // Converts from the container's client coordinates by subtracting the inner list box's offset.
    // For example, point (30, 20) with the list box at (2, 2) is asked as (28, 18).
    return FInnerListBox->ItemAtPos({point.X - FInnerListBox->Left(), point.Y - FInnerListBox->Top()}, existing);
}

vcl::TRect TuiListBoxContainer::GetItemRectInContainer(int32_t index) const {
    const vcl::TRect rect = FInnerListBox->ItemRect(index);
    const int32_t left = FInnerListBox->Left();
    const int32_t top = FInnerListBox->Top();
    // Adds the inner list box's offset to every edge. For example, item rect (0, 0, 100, 16) with
    // the list box at (2, 2) becomes (2, 2, 102, 18).
    return {rect.Left + left, rect.Top + top, rect.Right + left, rect.Bottom + top};
}

bool TuiListBoxContainer::DoDrawItem(TuiCanvas&, int32_t, const vcl::TRect&, vcl::TOwnerDrawState) {
    // The base draws nothing, so the inner list box falls back to its default drawing; TuiListBox
    // overrides this with its OnDrawItem.
    return false;
}

void TuiListBoxContainer::WndProc(vcl::TMessage& message) {
    if (message.Msg >= FirstListBoxMessage && message.Msg <= LastListBoxMessage && FInnerListBox) {
        // Sent synchronously, so message.Result carries the inner window's answer; for example,
        // LB_GETCOUNT sent to the container returns the inner list's count.
        message.Result = SendMessageW(FInnerListBox->Handle(), message.Msg, static_cast<WPARAM>(message.WParam),
                                      static_cast<LPARAM>(message.LParam));
        return;
    }
    // The base window procedure may destroy the control; the link guards the scroll-bar update
    // that follows.
    const vcl::TControlLink link(this);
    TuiContainer::WndProc(message);
    if (link.Alive() && message.Msg == WM_COMMAND &&
        vcl::HiWord(static_cast<uintptr_t>(message.WParam)) == LBN_SELCHANGE && FInnerListBox) {
        FInnerListBox->UpdateScrollBars();
    }
}

bool TuiListBoxContainer::IsInternalControl(const vcl::TControl* control) const {
    if (!FInnerListBox) {
        // Without an inner list box, every control counts as internal.
        return true;
    }
    return control && (control == FInnerListBox->HScrollBar() || control == FInnerListBox->VScrollBar() ||
                       TuiContainer::IsInternalControl(control));
}

bool TuiListBoxContainer::SnapsHeight() const {
    // Not while csLoading is set, and not when alignment to the left, right or client area sets
    // the height.
    return FIntegralHeight && !ComponentState().Contains(rtl::TComponentState::csLoading) && Align() != vcl::alLeft &&
           Align() != vcl::alRight && Align() != vcl::alClient;
}

void TuiListBoxContainer::CalcIntegralHeight(int32_t& height) {
    const vcl::TRect borders = BorderExtensionRect();
    TuiListBoxHeightMetrics metrics;
    metrics.VerticalBorders = borders.Top + borders.Bottom;
    metrics.HorizontalBorders = borders.Left + borders.Right;
    metrics.Width = Width();
    metrics.VScrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    metrics.HScrollBarHeight = GetSystemMetrics(SM_CYHSCROLL);
    metrics.ItemCount = FInnerListBox->Count();
    metrics.ScrollWidth = FInnerListBox->ScrollWidth();
    // Each row's height comes from the virtual IntegralRowHeight, which may also be asked for the
    // row past the last item.
    metrics.ItemHeight = [this](int32_t index) { return IntegralRowHeight(index); };
    height = SnapToWholeItems(height, metrics);
}

bool TuiListBoxContainer::CanResize(int32_t& newWidth, int32_t& newHeight) {
    const bool resize = TuiContainer::CanResize(newWidth, newHeight);
    // Only the proposed height is adjusted, and only when the base allows the resize.
    if (resize && FInnerListBox && SnapsHeight()) {
        CalcIntegralHeight(newHeight);
    }
    return resize;
}

// A move of the inner window under a still pointer makes Windows post a move the user did not make.
void TuiListBoxContainer::AlignInnerControl() {
    // Skips layout while loading and before the inner list box exists.
    if (!FInnerListBox || ComponentState().Contains(rtl::TComponentState::csLoading)) {
        return;
    }
    const vcl::TRect before = FInnerListBox->BoundsRect();
    // Compares the bounds before and after, so pending WM_MOUSEMOVE messages are dropped only when
    // the inner window actually moved.
    const auto discardMoves = [this, before] {
        if (FInnerListBox->BoundsRect() != before && FInnerListBox->HandleAllocated()) {
            DiscardPendingMessages(FInnerListBox->WindowHandle(), WM_MOUSEMOVE, WM_MOUSEMOVE, true);
        }
    };
    try {
        if (SnapsHeight()) {
            int32_t height = Height();
            CalcIntegralHeight(height);
            SetHeight(height);
        }
        TuiContainer::AlignInnerControl();
    } catch (...) {
        // The moves are discarded even when layout throws, and the exception is then raised again.
        discardMoves();
        throw;
    }
    discardMoves();
}

void TuiListBoxContainer::FontChanged() {
    TuiContainer::FontChanged();
    if (!FInnerListBox) {
        return;
    }
    AlignInnerControl();
    if (FInnerListBox->HandleAllocated()) {
        // Recreating the window lets the native list box take the new font's item height.
        FInnerListBox->RecreateWnd();
    }
}

void TuiListBoxContainer::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiContainer::KeyDown(key, shift);
    // The base handling sees the key first; zeroing it afterwards keeps the held selection from
    // moving.
    if (IsNavigationKey(key) && !AllowsSelectionChange()) {
        key = 0;
    }
}

void TuiListBoxContainer::KeyPress(char16_t& key) {
    TuiContainer::KeyPress(key);
    // Any character at or above space is dropped, so typing cannot move a held selection.
    if (key >= u' ' && !AllowsSelectionChange()) {
        key = 0;
    }
    // Escape is below space and is never zeroed above, so it resets the binding even while the
    // selection is held.
    if (key == VK_ESCAPE) {
        FDataBinding->ResetDisplay();
    }
}

void TuiListBoxContainer::DoExit() {
    // FExiting stops a re-entrant DoExit, for example when the commit itself moves the focus.
    if (IsDestroying() || FExiting) {
        return;
    }
    FExiting = true;
    try {
        FDataBinding->CommitOnExit();
    } catch (...) {
        // The flag is cleared before SetFocus, so the later exit can commit again.
        FExiting = false;
        SetFocus();
        throw;
    }
    FExiting = false;
    TuiContainer::DoExit();
}

rtl::UnicodeString TuiListBoxContainer::BoundText() {
    return rtl::VarToStr(FDataBinding->GetStoredValue(dbvsText, Focused()));
}

void TuiListBoxContainer::SyncInnerControlHook() {
    // With no data value, the selection is cleared to -1 rather than left on an item.
    const int32_t found = FDataBinding->HasDataValue() ? FInnerListBox->FindItemText(BoundText()) : -1;
    FInnerListBox->SetItemIndex(found);
}

void TuiListBoxContainer::AfterRegionHook() {
    const int32_t index = FInnerListBox->ItemIndex();
    // With no selection (-1), empty text is stored, so a cleared selection writes back an empty
    // value.
    const rtl::UnicodeString text =
        index >= 0 ? rtl::UnicodeString(FInnerListBox->ItemText(index)) : rtl::UnicodeString();
    FDataBinding->SetStoredValue(dbvsText, rtl::Variant(text));
}

bool TuiInnerListBox::ExecuteAction(vcl::TBasicAction* action) {
    if (TuiCustomInnerListBox::ExecuteAction(action)) {
        return true;
    }
    const TuiListBoxContainer* container = ListContainer();
    // The container's binding is asked only when the inner list box's own handling declined the
    // action.
    return container != nullptr && container->DataBinding().ExecuteDataAction(action);
}

bool TuiInnerListBox::UpdateAction(vcl::TBasicAction* action) {
    if (TuiCustomInnerListBox::UpdateAction(action)) {
        return true;
    }
    const TuiListBoxContainer* container = ListContainer();
    return container != nullptr && container->DataBinding().UpdateDataAction(action);
}

bool TuiListBoxContainer::ExecuteAction(vcl::TBasicAction* action) {
    // Short-circuits, so the binding sees the action only when the base did not handle it.
    return TuiContainer::ExecuteAction(action) || FDataBinding->ExecuteDataAction(action);
}

bool TuiListBoxContainer::UpdateAction(vcl::TBasicAction* action) {
    return TuiContainer::UpdateAction(action) || FDataBinding->UpdateDataAction(action);
}

} // namespace ui
