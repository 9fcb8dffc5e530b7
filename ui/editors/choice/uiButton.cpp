/*
 * Implements an owner-drawn push button that can also act as a speed button in a group, a
 * drop-down button or a split button with an arrow part. Painting runs from CN_DRAWITEM through
 * DrawItem, which decides the pressed and default looks, on to Paint, DrawBackground and the
 * glyph, with colours taken from TuiButtonColors and its fallbacks for each state. Speed button
 * groups stay consistent by broadcasting CM_BUTTONPRESSED through the parent; each other button of
 * the same group takes on the sender's settings and releases itself in GroupButtonPressed. Menus
 * open through a message the button posts to itself, and FStateFlags carries the hot,
 * pressed-part, menu and accelerator bits between these steps.
 */
#include "ui/editors/choice/uiButton.h"

#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/controls/routines/uiInputRoutines.h"
#include "ui/core/controls/routines/uiWindowRoutines.h"
#include "ui/core/geometry/uiArithmetic.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiControlBackground.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/painters/looks/uiStandardPainter.h"
#include "ui/core/themes/uxThemeManager.h"
#include "vcl/actions/ActionList.h"
#include "vcl/actions/CustomAction.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/stdctrls/Mnemonics.h"
#include "vcl/system/Messages.h"
#include "vcl/system/Win32.h"

namespace ui {

namespace {

// The button's own requests, posted to itself: open the drop-down menu, and the menu has closed.
constexpr uint32_t buttonDropDownMessage = 0x8065;
constexpr uint32_t buttonCloseUpMessage = 0x8066;
// The arrow part of a split button; the main part ends 2 pixels inside it, so the two share an edge.
constexpr int32_t dropDownArrowWidth = 15;
// On a 100-pixel client the arrow part spans 85 to 100, and a split button's main part ends at 87.
constexpr int32_t dropDownContentIndent = 13;

bool IsDesigning(const rtl::TComponent& component) {
    return component.ComponentState().Contains(rtl::TComponentState::csDesigning);
}

// The face and text members of each state, in the order of TuiButtonState.
constexpr TuiButtonAssignedColor buttonFaceMembers[] = {uibcDefault, uibcNormal, uibcHot, uibcPressed, uibcDisabled};
constexpr TuiButtonAssignedColor buttonTextMembers[] = {uibcDefaultText, uibcNormalText, uibcHotText, uibcPressedText,
                                                        uibcDisabledText};

} // namespace

// TuiButtonColors

void TuiButtonColors::Assign(const rtl::TPersistent* source) {
    const auto* colors = dynamic_cast<const TuiButtonColors*>(source);
    if (colors == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // Both the colours and the mask of assigned members are copied, so unassigned members fall
    // back just as they do in the source.
    FColors = colors->FColors;
    FAssignedColors = colors->FAssignedColors;
    Changed();
}

vcl::TColor TuiButtonColors::Resolve(TuiButtonAssignedColor member, TuiButtonAssignedColor fallback) const {
    // An unassigned member takes the colour held in its fallback's slot, whether or not that
    // fallback is itself assigned.
    return IsAssigned(member) ? FColors[member] : FColors[fallback];
}

vcl::TColor TuiButtonColors::GetColor(TuiButtonState state) const {
    const TuiButtonAssignedColor member = buttonFaceMembers[state];
    // Normal falls back to Default and every other state to Normal, one level only: an unassigned
    // Hot colour takes the Normal slot even when Normal is unassigned.
    return Resolve(member, member == uibcNormal ? uibcDefault : uibcNormal);
}

vcl::TColor TuiButtonColors::GetTextColor(TuiButtonState state) const {
    const TuiButtonAssignedColor member = buttonTextMembers[state];
    return Resolve(member, member == uibcNormalText ? uibcDefaultText : uibcNormalText);
}

void TuiButtonColors::SetColor(TuiButtonAssignedColor member, vcl::TColor value) {
    // One bit per member in a 16-bit mask, so member values must stay below 16.
    const uint16_t bit = static_cast<uint16_t>(1u << member);
    // clDefault and clNone both reset the member: its slot returns to clDefault and its bit
    // clears; resetting an unassigned member changes nothing.
    if (value == vcl::clDefault || value == vcl::clNone) {
        if (!IsAssigned(member)) {
            return;
        }
        FColors[member] = vcl::clDefault;
        FAssignedColors &= static_cast<uint16_t>(~bit);
    } else {
        // Setting an assigned member to the colour it already has is no change, so there is no
        // repaint.
        if (IsAssigned(member) && FColors[member] == value) {
            return;
        }
        FColors[member] = value;
        FAssignedColors |= bit;
    }
    Changed();
}

void TuiButtonColors::Changed() {
    if (FOwner != nullptr) {
        // The only effect of a change here is a repaint of the owner.
        FOwner->Invalidate();
    }
}

// TuiSpeedButtonOptions

void TuiSpeedButtonOptions::Assign(const rtl::TPersistent* source) {
    const auto* options = dynamic_cast<const TuiSpeedButtonOptions*>(source);
    if (options == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // The group index is set first, so the SetDown that follows sees it; SetDown forces false
    // while the index is 0.
    SetGroupIndex(options->GroupIndex());
    SetAllowAllUp(options->AllowAllUp());
    SetCanBeFocused(options->CanBeFocused());
    SetDown(options->Down());
    SetFlat(options->Flat());
    SetTransparent(options->Transparent());
}

bool TuiSpeedButtonOptions::Down() const {
    // The down state lives in the owner's flags, so without an owner it is false.
    return FOwner != nullptr && FOwner->DownBit();
}

void TuiSpeedButtonOptions::SetDown(bool value) {
    // Only a button in a group can stay down.
    if (FGroupIndex == 0) {
        value = false;
    }
    const bool down = Down();
    // A down button of a group that forbids all up cannot be released directly; GroupButtonPressed
    // releases it while FLockCount is raised, when another button of the group goes down.
    if (value == down || (down && !FAllowAllUp && FGroupIndex != 0 && FLockCount == 0) || FOwner == nullptr) {
        return;
    }
    FOwner->SetDownBit(value);
    if (value) {
        // Going down tells the other buttons of the group, so they release themselves.
        UpdateGroup();
    }
    InvalidateOwner();
}

void TuiSpeedButtonOptions::SetGroupIndex(int32_t value) {
    if (value == FGroupIndex) {
        return;
    }
    FGroupIndex = value;
    if (value != 0) {
        UpdateGroup();
    } else {
        // Leaving every group releases the button.
        SetDown(false);
    }
}

void TuiSpeedButtonOptions::SetAllowAllUp(bool value) {
    if (value != FAllowAllUp) {
        FAllowAllUp = value;
        UpdateGroup();
    }
}

void TuiSpeedButtonOptions::SetCanBeFocused(bool value) {
    if (value == FCanBeFocused) {
        return;
    }
    FCanBeFocused = value;
    UpdateGroup();
    if (FOwner != nullptr) {
        FOwner->Repaint();
    }
}

void TuiSpeedButtonOptions::SetFlat(bool value) {
    if (value != FFlat) {
        FFlat = value;
        UpdateGroup();
        InvalidateOwner();
    }
}

void TuiSpeedButtonOptions::SetTransparent(bool value) {
    if (value != FTransparent) {
        FTransparent = value;
        UpdateGroup();
        InvalidateOwner();
    }
}

bool TuiSpeedButtonOptions::IsSpeedButtonMode() const {
    // Speed button mode means the button is in a group or cannot take the focus.
    return FOwner != nullptr && (FGroupIndex != 0 || !FCanBeFocused);
}

void TuiSpeedButtonOptions::InvalidateOwner() {
    if (IsSpeedButtonMode()) {
        FOwner->Invalidate();
    }
}

void TuiSpeedButtonOptions::UpdateGroup() {
    // Nothing is broadcast while a group's settings are being applied (FLockCount), outside speed
    // button mode, without a group, or before the button has a parent to broadcast through.
    if (FLockCount != 0 || !IsSpeedButtonMode() || FGroupIndex == 0 || FOwner->Parent() == nullptr) {
        return;
    }
    // WParam carries the group index and LParam the sender, and Dispatch checks both on the
    // receiving buttons.
    vcl::TMessage message{vcl::CM_BUTTONPRESSED, static_cast<uintptr_t>(FGroupIndex),
                          reinterpret_cast<intptr_t>(FOwner), 0};
    FOwner->Parent()->Broadcast(message);
}

void TuiSpeedButtonOptions::GroupButtonPressed(TuiCustomButton& sender) {
    const TuiSpeedButtonOptions& from = sender.SpeedButtonOptions();
    // The lock lets SetDown release a down button even when AllowAllUp is off, and keeps the
    // setters from broadcasting back to the group.
    ++FLockCount;
    try {
        SetCanBeFocused(from.CanBeFocused());
        SetAllowAllUp(from.AllowAllUp());
        SetFlat(from.Flat());
        SetTransparent(from.Transparent());
        // When the sender has gone down, this button comes up, and an action linked to it is
        // unchecked as well.
        if (from.Down() && Down()) {
            SetDown(false);
            if (auto* action = dynamic_cast<vcl::TCustomAction*>(FOwner->Action())) {
                action->SetChecked(false);
            }
        }
    } catch (...) {
        --FLockCount;
        throw;
    }
    --FLockCount;
    FOwner->Invalidate();
}

// TuiCustomButton

TuiCustomButton::TuiCustomButton(rtl::TComponent* owner)
    : vcl::TButton(owner), FColors(std::make_unique<TuiButtonColors>(this)),
      FLookAndFeel(std::make_unique<TuiLookAndFeel>(this)),
      FSpeedButtonOptions(std::make_unique<TuiSpeedButtonOptions>(this)) {
    // Any change of the look either recreates the window, for system painting, or repaints the
    // button.
    FLookAndFeel->SetOnChanged([this](TuiLookAndFeel*, TuiLookAndFeelValues) { LookAndFeelChanged(); });
    // Double buffered and opaque, since Dispatch skips WM_ERASEBKGND and Paint covers the client.
    SetDoubleBuffered(true);
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csOpaque);
    SetControlStyle(style);
}

// The action link goes first, while the glyph it would tidy up still exists; as the button is going, it leaves the
// glyph alone.
TuiCustomButton::~TuiCustomButton() {
    // Destroying sets the destroying state, which the action link's destructor checks before it
    // would clear the glyph.
    Destroying();
    ReleaseActionLink();
    // Ends any mouse tracking begun on hover before the button goes.
    StopMouseTracking(this);
}

void TuiCustomButton::SetKind(TuiButtonKind value) {
    if (value != FKind) {
        FKind = value;
        RecreateWnd();
    }
}

// Both menus are watched, so that a menu freed elsewhere is never opened through a stale reference.
void TuiCustomButton::SetDropDownMenu(vcl::TPopupMenu* value) {
    if (value == FDropDownMenu) {
        return;
    }
    // The old menu keeps its free notification while it is still the popup menu, which needs it;
    // the same holds the other way round in SetPopupMenu.
    if (FDropDownMenu != nullptr && FDropDownMenu != FPopupMenu) {
        FDropDownMenu->RemoveFreeNotification(this);
    }
    FDropDownMenu = value;
    if (value != nullptr) {
        value->FreeNotification(this);
    }
}

void TuiCustomButton::SetPopupMenu(rtl::TComponent* value) {
    // A component that is not a popup menu is stored as none.
    if (!IsPopupMenuComponent(value)) {
        value = nullptr;
    }
    if (value == FPopupMenu) {
        return;
    }
    if (FPopupMenu != nullptr && FPopupMenu != FDropDownMenu) {
        FPopupMenu->RemoveFreeNotification(this);
    }
    FPopupMenu = value;
    if (value != nullptr) {
        value->FreeNotification(this);
    }
}

void TuiCustomButton::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    vcl::TButton::Notification(component, operation);
    if (operation != rtl::TOperation::opRemove) {
        return;
    }
    // Both slots are checked, because they may hold the same menu.
    if (component == FDropDownMenu) {
        FDropDownMenu = nullptr;
    }
    if (component == FPopupMenu) {
        FPopupMenu = nullptr;
    }
}

void TuiCustomButton::SetDownBit(bool value) {
    FStateFlags = value ? (FStateFlags | stateDown) : (FStateFlags & ~stateDown);
}

void TuiCustomButton::SetLayout(TButtonLayout value) {
    if (value != FLayout) {
        FLayout = value;
        Invalidate();
    }
}

void TuiCustomButton::SetMargin(int32_t value) {
    // Margins below -1 are ignored.
    if (value != FMargin && value >= -1) {
        FMargin = value;
        Invalidate();
    }
}

void TuiCustomButton::SetSpacing(int32_t value) {
    if (value != FSpacing) {
        FSpacing = value;
        Invalidate();
    }
}

void TuiCustomButton::SetPaintStyle(TuiButtonPaintStyle value) {
    if (value != ButtonGlyph().PaintStyle()) {
        ButtonGlyph().SetPaintStyle(value);
        Invalidate();
    }
}

TuiButtonGlyph& TuiCustomButton::ButtonGlyph() {
    // The glyph is made on first use from GetGlyphClass, and any change to it repaints the button.
    if (!FGlyph) {
        FGlyph.reset(static_cast<TuiButtonGlyph*>(GetGlyphClass().CreateInstance(nullptr)));
        FGlyph->SetOnChange([this](rtl::TObject*) { Invalidate(); });
    }
    return *FGlyph;
}

void TuiCustomButton::LookAndFeelChanged() {
    if (FUseSystemPaint) {
        RecreateWnd();
    } else {
        Invalidate();
    }
}

TuiCustomLookAndFeelPainterClass TuiCustomButton::GetPainterClass() const {
    // A skin wins; an Office 11 look uses the XP painter where the button theme is available and
    // the standard painter otherwise; any other look keeps its own painter.
    if (TuiCustomLookAndFeelPainterClass skin = FLookAndFeel->SkinPainter()) {
        return skin;
    }
    TuiCustomLookAndFeelPainterClass painter = FLookAndFeel->ActivePainter();
    if (painter->StyleKind() != pskOffice11) {
        return painter;
    }
    if (IsThemedObjectTypeAvailable(totButton)) {
        return &TuiWinXPLookAndFeelPainter::Instance();
    }
    return &TuiStandardLookAndFeelPainter::Instance();
}

bool TuiCustomButton::HasToolButtonFace() const {
    // A tool button face means a button that cannot take the focus and is flat or transparent.
    return !FSpeedButtonOptions->CanBeFocused() && (FSpeedButtonOptions->Flat() || FSpeedButtonOptions->Transparent());
}

bool TuiCustomButton::IsSpeedButton() const {
    // Every button is a speed button unless it can take the focus and is in no group.
    return !(FSpeedButtonOptions->CanBeFocused() && FSpeedButtonOptions->GroupIndex() == 0);
}

vcl::TSize TuiCustomButton::GetOptimalSize() const {
    TuiScreenCanvas* canvas = GetSharedScreenCanvas();
    if (canvas == nullptr) {
        // Without a shared canvas the current size stands.
        return {Width(), Height()};
    }
    const rtl::UnicodeString caption = StripAccelCharsWide(Caption(), false);
    canvas->Font().Assign(&Font());
    // An empty caption is measured as one space.
    const int captionWidth = canvas->GetTextWidth(caption.empty() ? rtl::UnicodeString(u" ") : caption);
    // The width is the caption plus three widths of "R"; the height is 14/8 of the text height, so
    // 16 pixels give 28.
    return {captionWidth + 3 * canvas->GetTextWidth(u"R"), MulDiv(canvas->GetTextHeight(u"Wg"), 14, 8)};
}

void TuiCustomButton::SetAutoSizeToCaption(bool value) {
    if (value != FAutoSizeToCaption) {
        FAutoSizeToCaption = value;
        AdjustSizeToCaption();
    }
}

bool TuiCustomButton::CanResize(int32_t& newWidth, int32_t& newHeight) {
    // With auto size every resize is replaced by the caption's size, so the width and height asked
    // for are ignored.
    if (FAutoSizeToCaption) {
        const vcl::TSize optimal = GetOptimalSize();
        newWidth = optimal.cx;
        newHeight = optimal.cy;
    }
    return vcl::TButton::CanResize(newWidth, newHeight);
}

// Setting the bounds again lets CanResize apply the size the caption now asks for.
void TuiCustomButton::AdjustSizeToCaption() {
    if (FAutoSizeToCaption) {
        SetBounds(Left(), Top(), Width(), Height());
    }
}

TuiButtonState TuiCustomButton::GetButtonState() const {
    // Checked in priority order: disabled, then pressed, then hot (only for an owner-drawn button
    // whose painter hot-tracks), then default or normal.
    if (!Enabled()) {
        return uibsDisabled;
    }
    if (FPressedLook) {
        return uibsPressed;
    }
    if (IsHot() && !IsSystemPainted() && GetPainterClass()->HotTracksButtons()) {
        return uibsHot;
    }
    return FDefaultLook ? uibsDefault : uibsNormal;
}

void TuiCustomButton::CreateParams(vcl::TCreateParams& params) {
    vcl::TButton::CreateParams(params);
    if (!IsSystemPainted()) {
        // Owner draw unless the system paints the button, so that Paint does all the drawing from
        // CN_DRAWITEM.
        params.Style |= BS_OWNERDRAW;
    }
}

void TuiCustomButton::CreateWnd() {
    vcl::TButton::CreateWnd();
    // The glyph is rebuilt for the enabled state each time a window is made.
    ButtonGlyph().CreateButtonGlyph(Enabled() ? uibsNormal : uibsDisabled);
}

// An owner-drawn window stays so; the default frame is the button's own to paint.
void TuiCustomButton::SetButtonStyle(bool isDefault) {
    if (IsSystemPainted()) {
        vcl::TButton::SetButtonStyle(isDefault);
    } else if (isDefault != FActiveDefault) {
        FActiveDefault = isDefault;
        Invalidate();
    }
}

bool TuiCustomButton::CanFocus() const {
    // A button that cannot take the focus still takes it while being designed.
    return vcl::TButton::CanFocus() && (FSpeedButtonOptions->CanBeFocused() || IsDesigning(*this));
}

void TuiCustomButton::Click() {
    // A click counts as on the main part unless only the arrow part was pressed.
    const bool mainPart = (FStateFlags & stateMainPressed) != 0 || (FStateFlags & stateArrowPressed) == 0;
    // A focusable button toggles its own down state on a click, but not on one from its
    // accelerator; SetDown keeps it up outside a group.
    if (FSpeedButtonOptions->CanBeFocused() && mainPart && (FStateFlags & stateAccelerator) == 0) {
        SetDown(!Down());
    }
    if (FKind == uibkDropDown) {
        // A drop-down button opens its menu instead of firing the click.
        DropDown();
        return;
    }
    vcl::TButton::Click();
}

vcl::TRect TuiCustomButton::GetDropDownRect() const {
    const vcl::TRect client = ClientRect();
    switch (FKind) {
    case uibkDropDown:
        return client;
    case uibkDropDownButton:
        // On a 100-pixel client the arrow part spans 85 to 100.
        return {client.Right - dropDownArrowWidth, client.Top, client.Right, client.Bottom};
    default:
        return {};
    }
}

void TuiCustomButton::DropDown() {
    if (!IsMenuShowing() && !FSuppressNextDropDown && HandleAllocated()) {
        // Posted rather than performed, so the menu opens after the current message returns; no
        // request is made while a menu shows or right after a press that closed the menu.
        PostMessageW(WindowHandle(), buttonDropDownMessage, 0, 0);
    }
}

bool TuiCustomButton::DoDropDownMenuPopup(vcl::TPopupMenu*& menu) {
    // The handler may swap the menu through the reference, or set handled to stop the default
    // menu.
    bool handled = false;
    if (FOnDropDownMenuPopup) {
        FOnDropDownMenuPopup(this, menu, handled);
    }
    return handled;
}

bool TuiCustomButton::ShowPopupMenu(rtl::TComponent* menu, int32_t x, int32_t y) {
    return PopupMenuAt(this, menu, x, y);
}

// Below the button as PopupAlignment says; above it when the menu would pass the bottom of the work area.
vcl::TPoint TuiCustomButton::GetMenuPoint(vcl::TPopupMenu& menu) const {
    const int32_t x = FPopupAlignment == vcl::paRight ? Width() : FPopupAlignment == vcl::paCenter ? Width() / 2 : 0;
    vcl::TPoint point = ClientToScreen({x, Height()});
    const int32_t height = PopupMenuHeight(menu);
    if (DesktopWorkAreaAt(point).Bottom < point.Y + height) {
        // Moves the menu so that it ends 2 pixels above the button: a 24-pixel button and a
        // 200-pixel menu move the point up by 226.
        point.Y -= height + Height() + 2;
    }
    return point;
}

vcl::TPopupAlignment TuiCustomButton::GetMenuAlignment(vcl::TPoint point) const {
    const vcl::TRect workArea = DesktopWorkAreaAt(point);
    // At or beyond the work area's left or right edge the alignment turns, so the menu opens
    // inward.
    if (point.X <= workArea.Left) {
        return vcl::paRight;
    }
    if (point.X >= workArea.Right) {
        return vcl::paLeft;
    }
    return FPopupAlignment;
}

void TuiCustomButton::CMDropDown() {
    if (FKind == uibkStandard) {
        return;
    }
    vcl::TPopupMenu* menu = FDropDownMenu;
    // A handled event or a missing menu ends here, with the state flags untouched.
    if (DoDropDownMenuPopup(menu) || menu == nullptr) {
        return;
    }
    // The menu state is set before the repaint and the popup, and CMCloseUp clears it again.
    FStateFlags = (FStateFlags & ~stateArrowPressed) | stateMenu;
    FSuppressNextDropDown = false;
    Repaint();
    const vcl::TPoint point = GetMenuPoint(*menu);
    // The menu's own alignment is restored afterwards, also after an exception.
    const vcl::TPopupAlignment saved = menu->Alignment();
    menu->SetAlignment(GetMenuAlignment(point));
    menu->SetPopupComponent(this);
    // The chosen item's handler may free the button.
    const vcl::TControlLink link(this);
    try {
        menu->Popup(point.X, point.Y);
    } catch (...) {
        menu->SetAlignment(saved);
        throw;
    }
    menu->SetAlignment(saved);
    if (link.Alive() && HandleAllocated()) {
        // The close-up is posted, so it runs after any press still queued from closing the menu,
        // which CMCloseUp then looks at.
        PostMessageW(WindowHandle(), buttonCloseUpMessage, 0, 0);
    }
}

// A press over the drop-down part that is waiting in the queue closed the menu; it must not open it again.
bool TuiCustomButton::ClickWaitsOnDropDownPart() const {
    MSG message{};
    if (!PeekMessageW(&message, WindowHandle(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE) &&
        !PeekMessageW(&message, WindowHandle(), WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK, PM_NOREMOVE)) {
        return false;
    }
    // The queued press's screen point is turned into client coordinates and tested against the
    // drop-down part.
    return GetDropDownRect().Contains(ScreenToClient({message.pt.x, message.pt.y}));
}

void TuiCustomButton::CMCloseUp() {
    // The next drop-down is suppressed when the arrow was still pressed or a press on the
    // drop-down part is waiting, so that press only closes the menu; MouseUp lifts it again once
    // no menu shows.
    FSuppressNextDropDown = (FStateFlags & stateArrowPressed) != 0 || (HandleAllocated() && ClickWaitsOnDropDownPart());
    FStateFlags &= ~stateMenu;
    Repaint();
}

void TuiCustomButton::DestroyWindowHandle() {
    if (IsMenuShowing()) {
        // Ends the menu state at once, before the window goes.
        Perform(buttonCloseUpMessage, 0, 0);
    }
    vcl::TButton::DestroyWindowHandle();
}

void TuiCustomButton::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    vcl::TButton::KeyDown(key, shift);
    const bool arrowKey = key == VK_UP || key == VK_DOWN;
    // Alt or Shift with Up or Down opens a split button's menu; the key is consumed even when the
    // menu already shows.
    if (FKind == uibkDropDownButton && arrowKey && (shift.Contains(vcl::ssAlt) || shift.Contains(vcl::ssShift))) {
        if (!IsMenuShowing()) {
            DropDown();
        }
        key = 0;
    }
}

void TuiCustomButton::DoContextPopup(vcl::TPoint mousePos, bool& handled) {
    vcl::TButton::DoContextPopup(mousePos, handled);
    if (handled || FPopupMenu == nullptr) {
        return;
    }
    // The point -1,-1, a context menu asked for from the keyboard, opens the menu at the button's
    // top-left corner.
    const vcl::TPoint screen = ClientToScreen(mousePos == vcl::TPoint{-1, -1} ? vcl::TPoint{0, 0} : mousePos);
    handled = ShowPopupMenu(FPopupMenu, screen.X, screen.Y);
}

void TuiCustomButton::SetPressedPart(vcl::TPoint point) {
    // The press records which part it hit; CN_COMMAND, Click and MouseUp read these bits.
    if (FKind != uibkStandard && GetDropDownRect().Contains(point)) {
        FStateFlags |= stateArrowPressed;
    } else {
        FStateFlags |= stateMainPressed;
    }
}

void TuiCustomButton::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        // The background erase is skipped, since Paint covers the client.
        message.Result = 1;
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A speed button that cannot take the focus handles the press itself, and the message
        // never reaches the default handling.
        if (IsSpeedButton() && !FSpeedButtonOptions->CanBeFocused() && !IsDesigning(*this)) {
            // The coordinates are signed 16-bit values, so points left of or above the client stay
            // negative.
            const vcl::TPoint point{static_cast<int16_t>(LOWORD(message.LParam)),
                                    static_cast<int16_t>(HIWORD(message.LParam))};
            MouseDown(vcl::mbLeft, vcl::KeysToShiftState(static_cast<uint32_t>(message.WParam)), point.X, point.Y);
            return;
        }
        if (message.Msg == WM_LBUTTONDBLCLK) {
            // A double click is passed on as a second press, so each fast click counts.
            message.Msg = WM_LBUTTONDOWN;
        }
        return vcl::TButton::Dispatch(message);
    case WM_CAPTURECHANGED:
        vcl::TButton::Dispatch(message);
        // Losing the capture clears the hot and pressed states unless the cursor is still over the
        // button.
        return CaptureChanged();
    case vcl::CN_DRAWITEM:
        DrawItem(reinterpret_cast<const void*>(message.LParam));
        message.Result = 1;
        return;
    case vcl::CM_MOUSEENTER:
        vcl::TButton::Dispatch(message);
        if (!IsDesigning(*this)) {
            DoMouseEnter();
            MouseEnterHandling();
        }
        return;
    case vcl::CM_MOUSELEAVE:
        vcl::TButton::Dispatch(message);
        if (!IsDesigning(*this)) {
            DoMouseLeave();
            MouseLeaveHandling();
        }
        return;
    case vcl::CM_ENABLEDCHANGED:
        vcl::TButton::Dispatch(message);
        if (!Enabled()) {
            // A disabled button is never hot.
            FStateFlags &= ~stateHot;
        }
        Invalidate();
        return;
    case vcl::CM_FONTCHANGED:
        vcl::TButton::Dispatch(message);
        // A font or text change applies the caption size again.
        AdjustSizeToCaption();
        Invalidate();
        return;
    case vcl::CM_TEXTCHANGED:
        vcl::TButton::Dispatch(message);
        AdjustSizeToCaption();
        return;
    case vcl::CM_DIALOGCHAR:
        return DialogChar(message);
    case vcl::CN_KEYDOWN:
    case vcl::CN_SYSKEYDOWN:
        // The context menu's short-cuts work while the button has the focus.
        if (FPopupMenu != nullptr && IsPopupMenuShortCut(FPopupMenu, message)) {
            message.Result = 1;
            return;
        }
        return vcl::TButton::Dispatch(message);
    case buttonDropDownMessage:
        return CMDropDown();
    case buttonCloseUpMessage:
        return CMCloseUp();
    case vcl::CN_COMMAND:
        // A press on the arrow part alone opened the menu; it is no click.
        if (vcl::HiWord(message.WParam) == BN_CLICKED && FKind == uibkDropDownButton &&
            (FStateFlags & (stateArrowPressed | stateMainPressed)) == stateArrowPressed) {
            return;
        }
        return vcl::TButton::Dispatch(message);
    case vcl::CM_BUTTONPRESSED: {
        auto* sender = dynamic_cast<TuiCustomButton*>(reinterpret_cast<rtl::TObject*>(message.LParam));
        const int32_t group = static_cast<int32_t>(message.WParam);
        // Only the other buttons of the same non-zero group that are in speed button mode react;
        // the sender skips itself.
        if (sender != nullptr && sender != this && FSpeedButtonOptions->IsSpeedButtonMode() && group != 0 &&
            group == GroupIndex()) {
            FSpeedButtonOptions->GroupButtonPressed(*sender);
        }
        return;
    }
    default:
        return vcl::TButton::Dispatch(message);
    }
}

void TuiCustomButton::DialogChar(vcl::TMessage& message) {
    // The accelerator bit keeps Click from toggling the down state, and it is cleared only if the
    // button survived the click.
    if (vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption()) && CanFocus()) {
        FStateFlags |= stateAccelerator;
        const vcl::TControlLink link(this);
        Click();
        if (link.Alive()) {
            FStateFlags &= ~stateAccelerator;
        }
        message.Result = 1;
        return;
    }
    vcl::TButton::Dispatch(message);
}

void TuiCustomButton::CaptureChanged() {
    if (IsDesigning(*this)) {
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    // With no window, or with the cursor elsewhere, the hot and pressed states end.
    if (!HandleAllocated() || WindowFromPoint(cursor) != WindowHandle()) {
        FStateFlags &= ~(stateHot | stateMainPressed | stateArrowPressed);
        Invalidate();
    }
}

void TuiCustomButton::DrawItem(const void* drawItem) {
    // Nothing is drawn while the button is being destroyed.
    if (ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    const auto& item = *static_cast<const DRAWITEMSTRUCT*>(drawItem);
    const bool speed = IsSpeedButton();
    // The pressed look comes from the system's selected state, or for a speed button from being
    // down or from being pressed with the mouse over it.
    FPressedLook =
        (item.itemState & ODS_SELECTED) != 0 ||
        (speed && (Down() || (FStateFlags & (stateHot | stateMainPressed)) == (stateHot | stateMainPressed)));
    // The default look needs the focus, the default button at design time or the active default,
    // and never shows on a button that cannot take the focus.
    FDefaultLook = ((item.itemState & ODS_FOCUS) != 0 || (Default() && IsDesigning(*this)) || FActiveDefault) &&
                   FSpeedButtonOptions->CanBeFocused();
    vcl::TCanvas frame;
    // The canvas borrows the draw item's DC and is detached from it before returning, also after
    // an exception.
    frame.SetHandle(item.hDC);
    TuiCanvas canvas(frame);
    try {
        Paint(canvas);
    } catch (...) {
        frame.SetHandle(nullptr);
        throw;
    }
    frame.SetHandle(nullptr);
}

vcl::TColor TuiCustomButton::GetDrawParams(TuiCanvas& canvas, TuiButtonState state) {
    canvas.Font().Assign(&Font());
    vcl::TColor face = FColors->GetColor(state);
    vcl::TColor text = FColors->GetTextColor(state);
    // Without an assigned text colour the painter derives one from the font colour, for a tool
    // face or a normal face.
    if (text == vcl::clDefault) {
        const TuiCustomLookAndFeelPainterClass painter = GetPainterClass();
        text = HasToolButtonFace() ? painter->ToolButtonGlyphColor(state, canvas.Font().Color())
                                   : painter->ButtonGlyphColor(state, canvas.Font().Color());
    }
    canvas.Font().SetColor(text);
    if (FOnGetDrawParams) {
        // The handler may change the font after the colours are set; the face colour is returned
        // afterwards.
        FOnGetDrawParams(this, state, face, canvas.Font());
    }
    return face;
}

vcl::TRect TuiCustomButton::GetContentRect(TuiButtonState state) const {
    const int32_t frame = GetPainterClass()->ButtonFrameWidth(state);
    const vcl::TRect client = ClientRect();
    const int32_t arrowPart = FKind == uibkDropDownButton ? dropDownContentIndent : 0;
    // The frame is trimmed on every side, and a split button's arrow part from the right: a frame
    // of 2 on a 100 by 30 client gives 2 to 85 across and 2 to 28 down.
    return {client.Left + frame, client.Top + frame, client.Right - frame - arrowPart, client.Bottom - frame};
}

void TuiCustomButton::Paint(TuiCanvas& canvas) {
    if (IsSystemPainted()) {
        return;
    }
    const TuiCustomLookAndFeelPainterClass painter = GetPainterClass();
    vcl::TRect rect = ClientRect();
    // Themed and skinned faces may leave parts open; what lies under the button shows there.
    const bool skinned = painter == FLookAndFeel->SkinPainter() && painter != nullptr;
    if (skinned || painter == &TuiWinXPLookAndFeelPainter::Instance()) {
        DrawTransparentControlBackground(*this, canvas, rect, false);
    }
    // The arrow rect is taken before rect is narrowed; the main face ends 2 pixels inside the
    // arrow part, which is painted over it later.
    const vcl::TRect arrow{rect.Right - dropDownArrowWidth, rect.Top, rect.Right, rect.Bottom};
    if (FKind == uibkDropDownButton) {
        rect.Right -= dropDownContentIndent;
    }
    const TuiButtonState state = GetButtonState();
    const vcl::TColor faceColor = GetDrawParams(canvas, state);
    DrawBackground(canvas, rect, state, faceColor);
    // The content shifts by the painter's amount only while pressed.
    const int32_t shift = state == uibsPressed ? painter->PressedCaptionShift() : 0;

    UpdateImageInfo();
    TuiButtonGlyphDrawArgs args;
    // The layout uses the default state's content rect, so the glyph and caption keep their place
    // in every state; the clipping below uses the actual state's rect.
    args.ContentRect = GetContentRect(uibsDefault);
    args.Offset = {shift, shift};
    args.Caption = Caption();
    args.Layout = FLayout;
    args.Margin = FMargin;
    args.Spacing = FSpacing;
    args.State = state;
    args.BiDiFlags = UseRightToLeftAlignment() ? (DT_RIGHT | DT_RTLREADING) : 0;
    args.NativePainter = painter == &TuiWinXPLookAndFeelPainter::Instance();
    args.WordWrap = WordWrap();
    args.Skin = FLookAndFeel->SkinPainter() != nullptr;
    canvas.PushClipRegion();
    try {
        canvas.IntersectClipArea(GetContentRect(state));
        ButtonGlyph().Draw(canvas, args);
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
    if (FKind == uibkDropDownButton) {
        PaintArrowPart(canvas, arrow, state, faceColor);
    }
    // No focus frame is drawn while a menu shows.
    if (CanFocus() && Focused() && !IsMenuShowing()) {
        canvas.DrawFocusRect(painter->FocusRectOfButton(canvas, rect));
    }
}

// The arrow part shows pressed while the menu is open; a press of the main part does not press it.
void TuiCustomButton::PaintArrowPart(TuiCanvas& canvas, const vcl::TRect& arrow, TuiButtonState state,
                                     vcl::TColor faceColor) {
    TuiButtonState arrowState = state;
    if (IsMenuShowing()) {
        arrowState = uibsPressed;
    } else if (state == uibsPressed) {
        arrowState = FActiveDefault ? uibsHot : uibsNormal;
    }
    DrawBackground(canvas, arrow, arrowState, faceColor);
    GetPainterClass()->PaintStateArrow(canvas, arrow, arrowState, adDown);
}

void TuiCustomButton::DrawBackground(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                     vcl::TColor faceColor) {
    const TuiCustomLookAndFeelPainterClass painter = GetPainterClass();
    const TuiSpeedButtonOptions& options = *FSpeedButtonOptions;
    const vcl::TColor textColor = canvas.Font().Color();
    // A normal face is painted whole; only a tool button face follows the frame and transparency
    // rules below.
    if (!HasToolButtonFace()) {
        painter->PaintButton(canvas, rect, u"", state, true, faceColor, textColor, WordWrap(), false);
        return;
    }
    vcl::TRect face = rect;
    const bool hot = IsHot();
    // A frame is drawn only without a skin, native style or Office 11 look, and on a flat button
    // only when it is enabled and hot or not normal, or at design time.
    const bool framed =
        FLookAndFeel->SkinPainter() == nullptr &&
        (!options.Flat() || IsDesigning(*this) || (state != uibsDisabled && (hot || state != uibsNormal))) &&
        !FLookAndFeel->NativeStyle() && FLookAndFeel->Kind() != lfOffice11;
    if (framed) {
        painter->PaintButtonFrame(canvas, face, state);
        const int32_t width = painter->ButtonFrameWidth(state);
        // The face then fills only the space inside the frame.
        face = {face.Left + width, face.Top + width, face.Right - width, face.Bottom - width};
    }
    canvas.PushClipRegion();
    try {
        canvas.IntersectClipArea(face);
        // A transparent face shows what lies under the button, except when hot with a hot-tracking
        // painter, or when default or pressed while not hot.
        const bool paintFace = !options.Transparent() || (hot && painter->HotTracksButtons()) ||
                               (!hot && (state == uibsDefault || state == uibsPressed));
        if (paintFace) {
            painter->PaintButton(canvas, face, u"", state, false, faceColor, textColor, WordWrap(), true);
        } else {
            DrawTransparentControlBackground(*this, canvas, ClientRect(), false);
        }
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
}

void TuiCustomButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // A button that cannot take the focus captures the mouse itself, and MouseUp releases it.
    if (!FSpeedButtonOptions->CanBeFocused() && HandleAllocated()) {
        vcl::Mouse().SetCapture(WindowHandle());
    }
    const vcl::TControlLink link(this);
    vcl::TButton::MouseDown(button, shift, x, y);
    // The base handlers may have freed the button.
    if (!link.Alive()) {
        return;
    }
    if (button == vcl::mbLeft) {
        SetPressedPart({x, y});
        // A press on a split button's arrow part opens the menu at once, not on release.
        if (FKind == uibkDropDownButton && GetDropDownRect().Contains({x, y}) && !IsMenuShowing() &&
            !FSuppressNextDropDown) {
            DropDown();
        }
    }
    Invalidate();
}

void TuiCustomButton::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    vcl::TButton::MouseMove(shift, x, y);
    if (ClientRect().Contains({x, y})) {
        MouseEnterHandling();
    } else if (IsHot()) {
        MouseLeaveHandling();
    }
}

void TuiCustomButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // Toggles on release over the button, for a button that cannot take the focus, when the main
    // part was pressed or, on a drop-down button, either part.
    const bool toggle =
        !FSpeedButtonOptions->CanBeFocused() && button == vcl::mbLeft && IsHot() &&
        ((FStateFlags & stateMainPressed) != 0 || ((FStateFlags & stateArrowPressed) != 0 && FKind == uibkDropDown));
    if (toggle) {
        SetDown(!Down());
    }
    // The handlers may free the button.
    const vcl::TControlLink link(this);
    vcl::TButton::MouseUp(button, shift, x, y);
    if (!link.Alive()) {
        return;
    }
    // The pressed bits clear before Click, which then treats it as a main-part click; because a
    // toggle needs a button that cannot take the focus, Click does not toggle again.
    FStateFlags &= ~(stateMainPressed | stateArrowPressed);
    if (!FSpeedButtonOptions->CanBeFocused()) {
        vcl::Mouse().ReleaseCaptureFrom(WindowHandle());
    }
    if (toggle) {
        Click();
        if (!link.Alive()) {
            return;
        }
    }
    Invalidate();
    if (!IsMenuShowing()) {
        // Once no menu shows, the suppression set in CMCloseUp has served its one press.
        FSuppressNextDropDown = false;
    }
}

void TuiCustomButton::DoMouseEnter() {
    if (FOnMouseEnter) {
        FOnMouseEnter(this);
    }
}

void TuiCustomButton::DoMouseLeave() {
    if (FOnMouseLeave) {
        FOnMouseLeave(this);
    }
}

void TuiCustomButton::MouseEnterHandling() {
    // Tracking the whole button reports when the cursor leaves it.
    StartMouseTracking(this, {0, 0, Width(), Height()}, this);
    FStateFlags |= stateHot;
    if (Enabled()) {
        Repaint();
    }
}

void TuiCustomButton::MouseLeaveHandling() {
    StopMouseTracking(this);
    FStateFlags &= ~stateHot;
    if (Enabled()) {
        Invalidate();
    }
}

void TuiCustomButton::ActionChange(vcl::TBasicAction* sender, bool checkDefaults) {
    vcl::TButton::ActionChange(sender, checkDefaults);
    // The glyph follows the action's images after every change of the action.
    UpdateImageInfo();
}

const rtl::TMetaclass& TuiCustomButton::GetActionLinkClass() const {
    return TuiButtonActionLink::StaticClass();
}

bool TuiCustomButton::UpdateAction(vcl::TBasicAction* action) {
    const bool handled = vcl::TButton::UpdateAction(action);
    UpdateImageInfo();
    return handled;
}

void TuiCustomButton::UpdateImageInfo() {
    const auto* action = dynamic_cast<const vcl::TCustomAction*>(Action());
    // The images come from the action's list and the index from the action; without a custom
    // action both are cleared.
    ButtonGlyph().SetImages(action && action->ActionList() ? action->ActionList()->Images() : nullptr);
    ButtonGlyph().SetImageIndex(action ? action->ImageIndex() : -1);
}

// TuiButtonActionLink

TuiButtonActionLink::TuiButtonActionLink(rtl::TObject* client)
    : vcl::TButtonActionLink(client), FButton(&dynamic_cast<TuiCustomButton&>(*client)) {}

TuiButtonActionLink::~TuiButtonActionLink() {
    // While the button is being destroyed the glyph is left alone; the destructor releases the
    // link first, while the glyph still exists.
    if (!FButton->ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        FButton->ButtonGlyph().SetImages(nullptr);
        FButton->ButtonGlyph().SetImageIndex(-1);
    }
}

void TuiButtonActionLink::SetImageIndex(int32_t value) {
    vcl::TButtonActionLink::SetImageIndex(value);
    // The glyph follows the action's index only while the image index is linked.
    if (IsImageIndexLinked()) {
        FButton->ButtonGlyph().SetImageIndex(value);
    }
}

} // namespace ui
