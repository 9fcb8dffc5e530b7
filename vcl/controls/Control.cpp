/*
 * The base of visual controls. A message sent through Perform goes to WndProc, which handles mouse
 * bookkeeping and automatic dragging, then to Dispatch, which routes it to its handler or to
 * DefaultHandler. Color, font, show-hint and bidi mode can each follow the parent: a Parent...
 * flag says whether it does, and a CM_PARENT...CHANGED message copies the parent's value in.
 * Handlers that may destroy the control are followed by a TControlLink check, which reads the
 * FAlive flag the destructor clears, before anything else touches the control.
 */
#include "vcl/controls/Control.h"

#include "rtl/core/Exceptions.h"
#include "vcl/controls/ControlActionLink.h"
#include "vcl/controls/SizeConstraints.h"
#include "vcl/controls/WinControl.h"
#include "vcl/controls/drag/DragSession.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/system/Win32.h"

namespace vcl {

namespace VclMessages {
inline constexpr char16_t ControlParentSelf[] = u"A control cannot have itself as its parent";
} // namespace VclMessages

TControl::TControl(rtl::TComponent* owner)
    : TComponent(owner), FConstraints(std::make_unique<TSizeConstraints>(this)), FFont(std::make_unique<TFont>()) {
    // Any change to the font, including one made by Assign, goes through FontChanged.
    FFont->SetOnChange([this](rtl::TObject*) { FontChanged(); });
    FConstraints->SetOnChange([this](rtl::TObject*) { DoConstraintsChange(); });
}

TControl::~TControl() {
    *FAlive = false;
    ControlDestroyed(this);
    DragControlDestroyed(this);
    if (FParent) {
        FParent->RemoveControl(this);
    }
}

void TControl::BeforeDestruction() {
    TComponent::BeforeDestruction();
    // Drag code hears of the control while it is still whole, before the destructor runs.
    DragControlDestroying(this);
}

void TControl::Loaded() {
    TComponent::Loaded();
    UpdateAnchorRules();
}

intptr_t TControl::Perform(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    // Result starts at 0, so an unhandled message returns 0.
    TMessage message{msg, wParam, lParam, 0};
    const TMessageHandlingScope handling;
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
        // Translation comes before the drag check, so in a control without csDoubleClicks a double
        // click starts a drag like a single press.
        TranslateDoubleClick(message);
        if (BeginsAutoDrag(message)) {
            // An automatic drag takes the press, and it is not dispatched.
            return BeginAutoDrag();
        }
        switch (message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            FControlState.Include(csLButtonDown);
            break;
        case WM_LBUTTONUP:
            FControlState.Exclude(csLButtonDown);
            break;
        case WM_MOUSEMOVE: {
            const TControlLink link(this);
            SetMouseControl(this);
            // SetMouseControl may fire enter and leave handlers that free this control, so
            // dispatch stops when it is gone.
            if (!link.Alive()) {
                return;
            }
            break;
        }
        default:
            break;
        }
    }
    Dispatch(message);
}

bool TControl::BeginsAutoDrag(const TMessage& message) const {
    return (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) && FDragMode == dmAutomatic &&
           !ComponentState().Contains(rtl::TComponentState::csDesigning);
}

void TControl::TranslateDoubleClick(TMessage& message) const {
    if (FControlStyle.Contains(csDoubleClicks)) {
        return;
    }
    switch (message.Msg) {
    case WM_LBUTTONDBLCLK:
        message.Msg = WM_LBUTTONDOWN;
        break;
    case WM_RBUTTONDBLCLK:
        message.Msg = WM_RBUTTONDOWN;
        break;
    case WM_MBUTTONDBLCLK:
        message.Msg = WM_MBUTTONDOWN;
        break;
    default:
        break;
    }
}

void TControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        return WMMouseButtonDown(message, mbLeft, false);
    case WM_RBUTTONDOWN:
        return WMMouseButtonDown(message, mbRight, false);
    case WM_MBUTTONDOWN:
        return WMMouseButtonDown(message, mbMiddle, false);
    case WM_LBUTTONDBLCLK:
        return WMMouseButtonDown(message, mbLeft, true);
    case WM_RBUTTONDBLCLK:
        return WMMouseButtonDown(message, mbRight, true);
    case WM_MBUTTONDBLCLK:
        return WMMouseButtonDown(message, mbMiddle, true);
    case WM_LBUTTONUP:
        return WMMouseButtonUp(message, mbLeft);
    case WM_RBUTTONUP:
        return WMMouseButtonUp(message, mbRight);
    case WM_MBUTTONUP:
        return WMMouseButtonUp(message, mbMiddle);
    case WM_MOUSEMOVE:
        return WMMouseMove(message);
    case WM_MOUSEWHEEL:
        return MouseWheelHandler(message);
    case WM_CONTEXTMENU:
        return WMContextMenu(message);
    case WM_CANCELMODE:
        SetMouseCapture(false);
        return DefaultHandler(message);
    case CM_MOUSEWHEEL:
        return CMMouseWheel(message);
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        return CMMouseEnterLeave(message);
    case CM_DRAG:
        return CMDrag(message);
    case CM_PARENTCOLORCHANGED:
        return CMParentColorChanged(message);
    case CM_PARENTFONTCHANGED:
        return CMParentFontChanged(message);
    case CM_PARENTSHOWHINTCHANGED:
        return CMParentShowHintChanged();
    case CM_PARENTBIDIMODECHANGED:
        return CMParentBiDiModeChanged();
    case CM_VISIBLECHANGED:
        // A hidden control is invalidated too, because isVisible is passed as true so that its old
        // area gets repainted. The area is erased unless the control is visible and opaque.
        return InvalidateControl(true, FVisible && FControlStyle.Contains(csOpaque));
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_BIDIMODECHANGED:
        return Invalidate();
    default:
        return DefaultHandler(message);
    }
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) {
        return;
    }
    // Setting the current parent again returns early above; making the control its own parent
    // throws.
    if (parent == this) {
        throw rtl::EInvalidOperation(VclMessages::ControlParentSelf);
    }
    // The control leaves its old parent before it joins the new one, so it is never in two
    // parents' lists at once.
    if (FParent) {
        FParent->RemoveControl(this);
    }
    if (parent) {
        parent->InsertControl(this);
    }
}

// The properties a control takes from its parent are applied once its own ones are read, so that a stored
// ParentFont or ParentColor decides.
void TControl::ReadState(TWinControl* parent, const std::function<void()>& readProperties) {
    // csReadingState is held while the stored properties are read, including during the SetParent
    // call.
    FControlState.Include(csReadingState);
    SetParent(parent);
    readProperties();
    FControlState.Exclude(csReadingState);
    // The four messages are sent only with a parent. A control without one keeps its read values.
    if (FParent) {
        Perform(CM_PARENTCOLORCHANGED);
        Perform(CM_PARENTFONTCHANGED);
        Perform(CM_PARENTSHOWHINTCHANGED);
        Perform(CM_PARENTBIDIMODECHANGED);
    }
}

void TControl::Show() {
    if (FParent) {
        // The parent is asked first to make the control showable, and then the control itself
        // becomes visible.
        FParent->ShowControl(this);
    }
    SetVisible(true);
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) {
        return;
    }
    // The field changes before the message, so handlers already read the new visibility.
    FVisible = value;
    const TControlLink link(this);
    Perform(CM_VISIBLECHANGED, value);
    // A CM_VISIBLECHANGED handler may free the control, so aligning and the dock site run only
    // while it is alive.
    if (link.Alive()) {
        RequestAlign();
        NotifyHostDockSite(CM_VISIBLECHANGED);
    }
}

void TControl::SetEnabled(bool value) {
    if (value != FEnabled) {
        FEnabled = value;
        Perform(CM_ENABLEDCHANGED);
    }
}

void TControl::SetInheritance(bool& parentFlag, bool value, uint32_t parentChangedMessage) {
    if (value == parentFlag) {
        return;
    }
    parentFlag = value;
    // While a component is reading, no message is sent; ReadState sends the parent messages once
    // reading is done.
    if (FParent && !ComponentState().Contains(rtl::TComponentState::csReading)) {
        Perform(parentChangedMessage);
    }
}

void TControl::TakeParentValue(bool& parentFlag, const std::function<void()>& apply) {
    if (parentFlag && FParent) {
        apply();
        // Assigning the value clears the flag (FontChanged does so for the font), so it is set
        // back to keep following the parent.
        parentFlag = true;
    }
}

void TControl::SetColor(TColor value) {
    SetOwnValue(FColor, value, FParentColor, CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
    SetInheritance(FParentColor, value, CM_PARENTCOLORCHANGED);
}

void TControl::SetFont(const TFont& value) {
    FFont->Assign(&value);
}

void TControl::SetParentFont(bool value) {
    SetInheritance(FParentFont, value, CM_PARENTFONTCHANGED);
}

void TControl::FontChanged() {
    FParentFont = false;
    // A font set directly ends inheritance. CMParentFontChanged restores the flag after taking the
    // parent's font.
    Perform(CM_FONTCHANGED);
}

rtl::UnicodeString TControl::GetText() const {
    return FText;
}

void TControl::SetText(rtl::UnicodeStringView value) {
    // Text equal to the current text sends no message.
    if (value == GetText()) {
        return;
    }
    FText = value;
    // WM_SETTEXT gets a pointer into FText, which is valid only during that call.
    Perform(WM_SETTEXT, 0, reinterpret_cast<intptr_t>(FText.c_str()));
    const TControlLink link(this);
    Perform(CM_TEXTCHANGED);
    // A CM_TEXTCHANGED handler may free the control, so the dock site is told only while it lives.
    if (link.Alive()) {
        NotifyHostDockSite(CM_TEXTCHANGED);
    }
}

void TControl::SetCursor(TCursor value) {
    if (value != FCursor) {
        FCursor = value;
        Perform(CM_CURSORCHANGED);
    }
}

void TControl::SetShowHint(bool value) {
    SetOwnValue(FShowHint, value, FParentShowHint, CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
    SetInheritance(FParentShowHint, value, CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode value) {
    SetOwnValue(FBiDiMode, value, FParentBiDiMode, CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool value) {
    SetInheritance(FParentBiDiMode, value, CM_PARENTBIDIMODECHANGED);
}

// WParam non-zero: the colour comes in LParam instead of from the parent.
void TControl::CMParentColorChanged(TMessage& message) {
    // Runs only while ParentColor is set and there is a parent.
    TakeParentValue(FParentColor,
                    [&] { SetColor(message.WParam ? static_cast<TColor>(message.LParam) : FParent->Color()); });
}

// WParam non-zero: the font comes in LParam (a TFont) instead of from the parent.
void TControl::CMParentFontChanged(TMessage& message) {
    TakeParentValue(FParentFont, [&] {
        SetFont(message.WParam ? *reinterpret_cast<const TFont*>(message.LParam) : FParent->Font());
    });
}

void TControl::CMParentShowHintChanged() {
    TakeParentValue(FParentShowHint, [this] { SetShowHint(FParent->ShowHint()); });
}

void TControl::CMParentBiDiModeChanged() {
    TakeParentValue(FParentBiDiMode, [this] { SetBiDiMode(FParent->BiDiMode()); });
}

void TControl::InvalidateControl(bool isVisible, bool isOpaque) {
    // A control draws on its parent's window, so without a visible control, a parent or the
    // parent's handle there is nothing to invalidate.
    if (!isVisible || !FParent || !FParent->HandleAllocated()) {
        return;
    }
    const TRect area = BoundsRect();
    const bool parentOpaque = FParent->ControlStyle().Contains(csOpaque);
    // The background is erased only when neither the control nor its parent is opaque.
    InvalidateRect(FParent->WindowHandle(), AsRECT(&area), !(isOpaque || parentOpaque));
}

void TControl::Invalidate() {
    InvalidateControl(FVisible, FControlStyle.Contains(csOpaque));
}

void TControl::Update() {
    if (FParent) {
        // A control without a parent has nothing to repaint through.
        FParent->Update();
    }
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::SetZOrder(bool topMost) {
    if (!FParent) {
        return;
    }
    auto& siblings = FParent->FControls;
    std::erase(siblings, this);
    // topMost moves the control to the end of its parent's list of controls; otherwise it goes to
    // the front.
    siblings.insert(topMost ? siblings.end() : siblings.begin(), this);
    Invalidate();
}

} // namespace vcl
