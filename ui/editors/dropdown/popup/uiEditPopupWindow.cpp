/*
 * A popup window belonging to a drop-down editor, which hands its layout and painting to a view
 * info object created on first use. Sizing and placing first refresh the owner bounds from the
 * editor, then pass the numbers to the EditPopup helper functions and store the grip corner they
 * return. A resize drag starts in MouseDown when a press hits a sizing zone, draws a screen frame
 * through TuiSizeFrame in MouseMove, and is applied by MouseUp through ResizeTo, which re-lays out
 * the content and stores the size in the editor. The close button's state lives in the view info,
 * and a release over the pressed button closes the editor's popup.
 */
#include "ui/editors/dropdown/popup/uiEditPopupWindow.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/containers/uiContainerPainting.h"
#include "ui/core/controls/dragdrop/uiDragImages.h"
#include "ui/core/controls/popups/uiPopupHooks.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/editors/dropdown/edit/uiDropDownEdit.h"
#include "vcl/system/Messages.h"

#include <algorithm>

namespace ui {

// FEdit is nullptr when the owner is not a TuiCustomDropDownEdit, and each method that calls the
// editor checks it first.
TuiCustomEditPopupWindow::TuiCustomEditPopupWindow(rtl::TComponent* owner)
    : TuiCustomPopupWindow(dynamic_cast<vcl::TControl*>(owner)), FEdit(dynamic_cast<TuiCustomDropDownEdit*>(owner)) {}

TuiCustomEditPopupWindow::~TuiCustomEditPopupWindow() = default;

TuiCustomEditPopupWindowViewInfo& TuiCustomEditPopupWindow::ViewInfo() {
    // The object is built on first use through the virtual CreateViewInfo, so a derived window's
    // override supplies the view info it needs.
    if (!FViewInfo) {
        FViewInfo = CreateViewInfo();
    }
    return *FViewInfo;
}

std::unique_ptr<TuiCustomEditPopupWindowViewInfo> TuiCustomEditPopupWindow::CreateViewInfo() const {
    return std::make_unique<TuiCustomEditPopupWindowViewInfo>();
}

// The looks come first: the skin's border is part of the layout.
void TuiCustomEditPopupWindow::CalculateViewInfo() {
    ViewInfo().SkinPainter = Style().LookAndFeel().SkinPainter();
    if (FEdit != nullptr) {
        ViewInfo().LookAndFeelKind = FEdit->PopupLookAndFeel().Kind();
    }
    // Each paint and resize calls this again, so the layout always matches the current window size
    // and look.
    ViewInfo().Calculate({Width(), Height()});
}

vcl::TSize TuiCustomEditPopupWindow::GetMinimumSize() {
    TuiCustomEditPopupWindowViewInfo& info = ViewInfo();
    // The grip counts toward the minimum only in a sizeable window that has a panel. For example,
    // a measured panel height of 17 gives a close width of 13 and passes 15 as the last argument.
    const bool sizeableWithPanel = info.Sizeable && info.SysPanelStyle;
    const int32_t measured = info.MeasuredSysPanelHeight();
    const int32_t closeWidth = info.CloseButton ? measured - 4 : 0;
    return EditPopupMinimumSize(info.GetClientExtent(), sizeableWithPanel, closeWidth, measured - 2);
}

vcl::TSize TuiCustomEditPopupWindow::GetMaxPopupContentSize() {
    // The owner bounds are refreshed first, because the limit depends on the work area nearest the
    // owner's top-left corner, the opening direction and the shadow.
    if (FEdit != nullptr) {
        SetOwnerBounds(FEdit->GetPopupOwnerBounds());
    }
    const vcl::TRect owner = GetOwnerScreenBounds();
    return EditPopupMaxContentSize(owner, WorkAreaNearest({owner.Left, owner.Top}), Direction(), Shadow(),
                                   ViewInfo().GetClientExtent());
}

void TuiCustomEditPopupWindow::CalculateSize() {
    // Sizing always uses the bottom-right layout. CalculatePosition then sets the grip corner from
    // where the popup actually opens.
    ViewInfo().GripCorner = epgcBottomRight;
    // Without an editor, the window keeps its current size.
    if (FEdit == nullptr) {
        return;
    }
    SetOwnerBounds(FEdit->GetPopupOwnerBounds());
    // EditPopupSize chooses the size from the stored popup size, the minimums, the owner's width,
    // the margins and the editor's content size. Only width and height change here, and the
    // position is kept.
    TuiEditPopupSizeRule rule;
    rule.AutoSize = FAutoSize;
    rule.Sizeable = Sizeable();
    rule.PopupWidth = FPopupWidth;
    rule.PopupHeight = FPopupHeight;
    rule.MinWidth = FMinWidth;
    rule.MinHeight = FMinHeight;
    rule.OwnerWidth = OwnerBounds().Width();
    rule.Extent = ViewInfo().GetClientExtent();
    rule.MinimumSize = GetMinimumSize();
    rule.ContentSize = FEdit->GetPopupContentSize();
    const vcl::TSize size = EditPopupSize(rule);
    SetBounds(Left(), Top(), size.cx, size.cy);
}

vcl::TPoint TuiCustomEditPopupWindow::CalculatePosition() {
    if (FEdit != nullptr) {
        SetOwnerBounds(FEdit->GetPopupOwnerBounds());
    }
    TuiEditPopupPlacement placement;
    // The base class's position is the starting point, and EditPopupOpening may adjust it for the
    // work area, alignment and shadow.
    placement.Position = TuiCustomPopupWindow::CalculatePosition();
    placement.Size = {Width(), Height()};
    placement.OwnerBounds = GetOwnerScreenBounds();
    placement.WorkArea = WorkAreaNearest(placement.Position);
    placement.AlignHorz = AlignHorz();
    placement.AlignVert = AlignVert();
    placement.Shadow = Shadow();
    const TuiEditPopupOpening opening = EditPopupOpening(placement);
    // The stored corner places the grip and panel on the side that faces away from the opening,
    // the next time the layout is calculated.
    ViewInfo().GripCorner = opening.GripCorner;
    return opening.Position;
}

bool TuiCustomEditPopupWindow::IsSizingAllowed() const {
    return FEdit != nullptr && FEdit->GetDropDownProperties().IsPopupSizingAllowed();
}

// This method always returns false, so it never takes a message. A left press or double click over
// the editor's own bounds only marks the popup as closed by that press.
bool TuiCustomEditPopupWindow::AcceptsMessage(HWND, uint32_t message, vcl::TPoint point, vcl::TShiftState) {
    if (FEdit != nullptr && (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) &&
        GetOwnerScreenBounds().Contains(point)) {
        FEdit->SetPopupClosedByPress();
    }
    return false;
}

// The steps run in order: refresh the owner bounds, lay out the view info, let the editor place
// its content in the new client rect, then invalidate the window and repaint it at once.
void TuiCustomEditPopupWindow::RecalculateContent() {
    if (FEdit != nullptr) {
        SetOwnerBounds(FEdit->GetPopupOwnerBounds());
    }
    CalculateViewInfo();
    if (FEdit != nullptr) {
        FEdit->PositionPopupContent(ViewInfo().ClientRect);
    }
    InvalidateArea(ViewInfo().Bounds);
    Update();
}

void TuiCustomEditPopupWindow::ResizeTo(int32_t left, int32_t top, int32_t width, int32_t height) {
    if (FEdit != nullptr) {
        // The editor is marked as resized before the bounds change. Its size is stored only after
        // the content has been laid out again.
        FEdit->SetPopupResized(true);
    }
    SetBounds(left, top, width, height);
    RecalculateContent();
    if (FEdit != nullptr) {
        FEdit->StorePopupSize();
    }
}

void TuiCustomEditPopupWindow::InvalidateArea(const vcl::TRect& rect) {
    // Before the window handle exists, this does nothing. TRUE also erases the background.
    if (HandleAllocated()) {
        const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
        InvalidateRect(WindowHandle(), &area, TRUE);
    }
}

// The frame and the drag live in screen coordinates; the frame is as wide as the border, at least two pixels.
void TuiCustomEditPopupWindow::ShowSizingFrame(const vcl::TRect& rect) {
    if (rect.IsEmpty()) {
        // std::exchange clears FSizeFrame before the frame is freed, so the pointer never dangles.
        rtl::TComponent::Free(std::exchange(FSizeFrame, nullptr));
    } else if (FSizingDrag.Active()) {
        if (FSizeFrame == nullptr) {
            FSizeFrame = new TuiSizeFrame(this, std::max(ViewInfo().BorderWidth(false), 2));
        }
        FSizeFrame->DrawSizeFrame(rect);
    }
    FSizingDrag.SetFrame(rect);
}

void TuiCustomEditPopupWindow::SendCharToFocused(char16_t character) {
    // When no window has the focus, the character is dropped.
    if (HWND focus = GetFocus()) {
        SendMessageW(focus, WM_CHAR, character, 0);
    }
}

bool TuiCustomEditPopupWindow::CanResize(int32_t& newWidth, int32_t& newHeight) {
    // A non-sizeable window, a size being calculated, or an unchanged size goes straight to the
    // base class.
    if (!Sizeable() || FCalculatingSize || (newWidth == Width() && newHeight == Height())) {
        return TuiCustomPopupWindow::CanResize(newWidth, newHeight);
    }
    const vcl::TSize minimum = GetMinimumSize();
    newWidth = std::max(newWidth, std::max(minimum.cx, FMinWidth));
    newHeight = std::max(newHeight, std::max(minimum.cy, FMinHeight));
    if ((newWidth != Width() || newHeight != Height()) && FEdit != nullptr) {
        const vcl::TRect extent = ViewInfo().GetClientExtent();
        const int32_t extentWidth = extent.Left + extent.Right;
        const int32_t extentHeight = extent.Top + extent.Bottom;
        // The margins come off to give the content size. For example, with extent {2,2,2,20} a
        // request of 150x100 becomes 146x78, and an editor answer of 140x78 gives 144x100, raised
        // to the minimum if needed.
        vcl::TSize content{newWidth - extentWidth, newHeight - extentHeight};
        if (FEdit->AdjustPopupContentSize(content, GetMaxPopupContentSize())) {
            newWidth = std::max(content.cx + extentWidth, minimum.cx);
            newHeight = std::max(content.cy + extentHeight, minimum.cy);
        } else {
            // When the editor refuses, the window keeps its current size.
            newWidth = Width();
            newHeight = Height();
        }
    }
    return TuiCustomPopupWindow::CanResize(newWidth, newHeight);
}

void TuiCustomEditPopupWindow::CreateParams(vcl::TCreateParams& params) {
    TuiCustomPopupWindow::CreateParams(params);
    // The system drop shadow is used only with native style on Vista or later.
    if (NativeStyle() && OSFlags().IsWinVistaOrLater) {
        params.WindowClass.Style |= CS_DROPSHADOW;
        // A class name of its own: the class style is fixed when the class is registered.
        params.WinClassName += u"Shadowed";
    }
}

void TuiCustomEditPopupWindow::AdjustClientRect(vcl::TRect& rect) {
    TuiCustomPopupWindow::AdjustClientRect(rect);
    const vcl::TRect extent = ViewInfo().GetClientExtent();
    // The client rect shrinks by the four margins, so child content sits inside the border, shadow
    // and panel.
    rect = {rect.Left + extent.Left, rect.Top + extent.Top, rect.Right - extent.Right, rect.Bottom - extent.Bottom};
}

// The region takes in the shadow; over the editor an upward popup's bottom shadow is left out, so the editor shows.
void TuiCustomEditPopupWindow::Resize() {
    TuiCustomPopupWindow::Resize();
    if (!HandleAllocated()) {
        return;
    }
    CalculateViewInfo();
    // The region's base rectangle leaves out the shadow strips, and SetPopupShadowRegion adds the
    // shadow back.
    const vcl::TRect bounds{0, 0, Width() - EditPopupShadowSize, Height() - EditPopupShadowSize};
    vcl::TRect excluded;
    if (!NativeStyle() && Shadow() && IsEditPopupGripAtTop(ViewInfo().GripCorner)) {
        const vcl::TRect owner = GetOwnerScreenBounds();
        // For example, with the popup at Left 80 and the editor spanning 100 to 300 on screen, the
        // cut-out runs from x 20 to 220 minus EditPopupShadowSize, over the last
        // EditPopupShadowSize rows.
        excluded = {owner.Left - Left(), Height() - EditPopupShadowSize, owner.Right - EditPopupShadowSize - Left(),
                    Height()};
    }
    SetPopupShadowRegion(WindowHandle(), bounds, {}, NativeStyle(), Shadow(), excluded);
}

void TuiCustomEditPopupWindow::Paint() {
    // The layout is recalculated before every paint, so the painting uses the current size and
    // look.
    CalculateViewInfo();
    ViewInfo().PaintContents(PopupCanvas());
}

void TuiCustomEditPopupWindow::SetCloseButtonState(uint8_t state) {
    TuiCustomEditPopupWindowViewInfo& info = ViewInfo();
    // An unchanged state causes no repaint. The theme state follows the button state only while it
    // is non-zero, so 0 keeps meaning that the theme does not draw the button.
    if (info.CloseButtonState == state) {
        return;
    }
    info.CloseButtonState = state;
    if (info.CloseButtonThemeState != 0) {
        info.CloseButtonThemeState = state;
    }
    InvalidateArea(info.CloseButtonRect);
}

void TuiCustomEditPopupWindow::SetSizingCursor(TuiEditPopupSizingDirections directions) {
    const vcl::TCursor cursor = EditPopupSizingCursor(directions);
    // FCursorSet records a non-default cursor, so MouseMove and MouseLeft reset the cursor only
    // when one was set.
    FCursorSet = cursor != vcl::crDefault;
    SetCursor(cursor);
}

void TuiCustomEditPopupWindow::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomPopupWindow::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) {
        return;
    }
    TuiCustomEditPopupWindowViewInfo& info = ViewInfo();
    // A press on the close button only presses it. The popup closes on the release.
    if (info.CloseButtonRect.Contains({x, y})) {
        SetCloseButtonState(epcbsPressed);
        return;
    }
    TuiEditPopupSizingDirections directions;
    // Sizing starts only while the mouse is captured and the press hits a sizing zone. The first
    // frame shows the current screen bounds.
    if (!MouseCapture() || !info.GetSizingHitTest({x, y}, directions)) {
        return;
    }
    FSizingDrag.Start({x, y}, {Width(), Height()}, directions);
    SetSizingCursor(directions);
    ShowSizingFrame({Left(), Top(), Left() + Width(), Top() + Height()});
}

TuiEditPopupDragContext TuiCustomEditPopupWindow::DragContext(vcl::TPoint screenPoint) {
    TuiEditPopupDragContext context;
    context.Bounds = {Left(), Top(), Left() + Width(), Top() + Height()};
    context.GripHitRect = ViewInfo().GripHitRect;
    context.GripCorner = ViewInfo().GripCorner;
    context.OwnerBounds = GetOwnerScreenBounds();
    context.WorkArea = WorkAreaNearest(screenPoint);
    // The lambda runs this window's CanResize on copies, so each drag frame gets a clamped size.
    // It captures this, so the context must not outlive the window.
    context.CanResize = [this](vcl::TSize& size) {
        int32_t width = size.cx;
        int32_t height = size.cy;
        if (!CanResize(width, height)) {
            return false;
        }
        size = {width, height};
        return true;
    };
    return context;
}

void TuiCustomEditPopupWindow::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomPopupWindow::MouseMove(shift, x, y);
    TuiCustomEditPopupWindowViewInfo& info = ViewInfo();
    // During a drag, only the frame follows the mouse. Close-button hover and the cursor are left
    // alone.
    if (FSizingDrag.Active()) {
        vcl::TRect frame;
        if (FSizingDrag.FrameAt({x, y}, DragContext(ClientToScreen({x, y})), frame)) {
            ShowSizingFrame(frame);
        }
        return;
    }
    const bool overClose = info.CloseButtonRect.Contains({x, y});
    if (!overClose && info.CloseButtonState != epcbsNormal) {
        SetCloseButtonState(epcbsNormal);
    } else if (overClose && info.CloseButtonState == epcbsNormal && !shift.Contains(vcl::ssLeft)) {
        SetCloseButtonState(epcbsHot);
    }
    TuiEditPopupSizingDirections directions;
    if (info.GetSizingHitTest({x, y}, directions)) {
        SetSizingCursor(directions);
    } else if (FCursorSet) {
        SetSizingCursor({});
    }
}

void TuiCustomEditPopupWindow::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomPopupWindow::MouseUp(button, shift, x, y);
    if (button != vcl::mbLeft) {
        return;
    }
    TuiCustomEditPopupWindowViewInfo& info = ViewInfo();
    if (FSizingDrag.Active()) {
        // Capture is released and the last frame read before Stop. Then the frame is hidden, the
        // resize applied, and the cursor recomputed for the release point.
        SetMouseCapture(false);
        const vcl::TRect last = FSizingDrag.LastFrame();
        FSizingDrag.Stop();
        ShowSizingFrame({});
        ResizeTo(last.Left, last.Top, last.Width(), last.Height());
        TuiEditPopupSizingDirections directions;
        info.GetSizingHitTest({x, y}, directions);
        SetSizingCursor(directions);
        return;
    }
    if (info.CloseButtonState != epcbsPressed) {
        return;
    }
    // A release away from the button leaves the popup open.
    if (!info.CloseButtonRect.Contains({x, y})) {
        SetCloseButtonState(epcbsNormal);
        return;
    }
    // CloseUp can leave this window freed or hidden. The link checks that it is still alive before
    // the button state is touched.
    const vcl::TControlLink link(this);
    if (CloseQuery() && FEdit != nullptr) {
        FEdit->CloseUp(pcrNone);
    }
    if (link.Alive() && Visible()) {
        SetCloseButtonState(epcbsHot);
    }
}

void TuiCustomEditPopupWindow::MouseLeft() {
    // When the mouse leaves the window, the button goes back to normal and any sizing cursor is
    // cleared.
    SetCloseButtonState(epcbsNormal);
    if (FCursorSet) {
        SetSizingCursor({});
    }
}

// An editor out of sight gets no popup: the showing ends as a closed one, so that a popup editor's control goes back
// where it was.
void TuiCustomEditPopupWindow::PopupFocused(vcl::TWinControl* control) {
    // The popup ends unshown only when there is an editor, the popup is not shown yet, and the
    // editor has no handle or its window is not visible.
    if (FEdit != nullptr && !IsShown() && !(FEdit->HandleAllocated() && IsWindowVisible(FEdit->WindowHandle()))) {
        FEdit->EndUnshownPopup();
        return;
    }
    TuiCustomPopupWindow::PopupFocused(control);
}

void TuiCustomEditPopupWindow::CloseOnRequest() {
    if (FEdit == nullptr) {
        TuiCustomPopupWindow::CloseOnRequest();
        return;
    }
    const vcl::TModalResult result = ModalResult();
    // mrOk becomes pcrAccept, mrCancel becomes pcrCancel, and any other result becomes pcrNone.
    // Without an editor, the base class closes the popup.
    FEdit->CloseUp(result == vcl::mrOk ? pcrAccept : result == vcl::mrCancel ? pcrCancel : pcrNone);
}

void TuiCustomEditPopupWindow::FireClosingEvent() {
    TuiCustomPopupWindow::FireClosingEvent();
    // The sizing frame is removed as soon as closing begins.
    ShowSizingFrame({});
}

void TuiCustomEditPopupWindow::FireClosedEvent() {
    // The drag and cursor flag are reset before the base class reports the close.
    FSizingDrag.Stop();
    FCursorSet = false;
    TuiCustomPopupWindow::FireClosedEvent();
}

void TuiCustomEditPopupWindow::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    case UI_POPUPSENDCHAR:
        // The character in WParam goes on only while the popup is shown. It is never passed to the
        // base class.
        if (IsShown()) {
            SendCharToFocused(static_cast<char16_t>(message.WParam));
        }
        return;
    case UI_POPUPSHOWAGAIN:
        // The editor's request to show: its focus control takes the focus.
        if (FEdit != nullptr) {
            PopupFocused(FEdit->GetPopupFocusControl());
            return;
        }
        // Without an editor, the request falls through to the base class.
        break;
    case vcl::CM_MOUSELEAVE:
        // The base class handles the leave first, and then the close button and cursor are reset.
        TuiCustomPopupWindow::Dispatch(message);
        MouseLeft();
        return;
    default:
        break;
    }
    TuiCustomPopupWindow::Dispatch(message);
}

} // namespace ui
