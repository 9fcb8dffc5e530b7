// The calculator keypad's state: its settings, metrics and button layout, the buttons' states and the clipboard.

#include "ui/editors/calc/uiCalculator.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/FormatSettings.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "vcl/services/Beeper.h"
#include "vcl/services/Clipboard.h"

#include <utility>

namespace ui {

// Double clicks are excluded here and in the window class (see CreateParams), so quick clicks on
// one button count as separate presses.
TuiCustomCalculator::TuiCustomCalculator(rtl::TComponent* owner) : TuiControl(owner) {
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csCaptureMouse);
    style.Include(vcl::csOpaque);
    style.Exclude(vcl::csDoubleClicks);
    SetControlStyle(style);
    SetColor(vcl::clBtnFace);
    SetParentColor(false);
    SetTabStop(true);
    SetKeys({kAll, kArrows, kChars});
    // The first size comes from the default metrics, before any font has been measured.
    SetBounds(Left(), Top(), FMetrics.CalcWidth, FMetrics.CalcHeight);
    LayoutButtons();
}

TuiCustomCalculator::~TuiCustomCalculator() {
    // Ends any mouse tracking that MouseEnter or MouseMove started for this control.
    StopMouseTracking(this);
}

void TuiCustomCalculator::SetAutoFontSize(bool value) {
    if (value == FAutoFontSize) {
        return;
    }
    FAutoFontSize = value;
    FontChanged();
}

void TuiCustomCalculator::SetKeypadBorderStyle(vcl::TBorderStyle value) {
    if (value == FKeypadBorderStyle) {
        return;
    }
    FKeypadBorderStyle = value;
    // The border comes from the window styles set in CreateParams, so the window must be created
    // again.
    RecreateWnd();
}

void TuiCustomCalculator::SetShowFocusRect(bool value) {
    if (value == FShowFocusRect) {
        return;
    }
    FShowFocusRect = value;
    // Only "=" draws the focus rectangle, so only that button is repainted.
    InvalidateButton(cbkEquals);
}

void TuiCustomCalculator::RequestClose(TuiPopupCloseReason reason) {
    if (FOnCloseRequest) {
        FOnCloseRequest(this, reason);
    }
}

void TuiCustomCalculator::SetEnabled(bool value) {
    TuiControl::SetEnabled(value);
    Invalidate();
}

void TuiCustomCalculator::CreateParams(vcl::TCreateParams& params) {
    TuiControl::CreateParams(params);
    params.Style |= WS_TABSTOP;
    params.WindowClass.Style &= ~static_cast<uint32_t>(CS_DBLCLKS);
    // A popup keypad never gets a border, whatever the style.
    if (IsPopup() || FKeypadBorderStyle != vcl::bsSingle) {
        return;
    }
    // With Ctl3D the border is a client edge; without it, a plain border.
    if (Ctl3D()) {
        params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
        params.Style |= WS_BORDER;
    }
}

void TuiCustomCalculator::Resize() {
    TuiControl::Resize();
    FitToKeypad();
}

// The keypad's own size gives the same metrics again, so the resize that holding the client causes settles.
void TuiCustomCalculator::FitToKeypad() {
    // Setting the client size below raises Resize, which calls this method again. The flag ends
    // that second call at once.
    if (FResizing) {
        return;
    }
    FResizing = true;
    // The metrics come from the client size, and the client is then set to the keypad's own size.
    // That size can differ, for example when the client is wider than a whole number of buttons.
    CalcMetrics(ClientWidth(), ClientHeight());
    SetClientWidth(FMetrics.CalcWidth);
    SetClientHeight(FMetrics.CalcHeight);
    FResizing = false;
}

void TuiCustomCalculator::FontChanged() {
    // While loading, ParentFont keeps its streamed value. Any later font change means the
    // control's own font.
    if (!ComponentState().Contains(rtl::TComponentState::csLoading)) {
        SetParentFont(false);
    }
    TuiControl::FontChanged();
}

void TuiCustomCalculator::FocusChanged() {
    TuiControl::FocusChanged();
    // "=" draws differently when focused (default state and focus rectangle), so it is repainted.
    InvalidateButton(cbkEquals);
}

bool TuiCustomCalculator::CanFocusOnClick() const {
    // A popup keypad leaves focus where it is when clicked.
    return !IsPopup() && TuiControl::CanFocusOnClick();
}

void TuiCustomCalculator::CalcMetrics(int32_t width, int32_t height) {
    // Without AutoFontSize, buttons are twice the font's height; a 13-pixel font gives 26-pixel
    // buttons.
    const int32_t buttonHeight =
        FAutoFontSize ? CalcAutoButtonHeight(width, height) : 2 * DrawingCanvas().FontHeight(Font());
    FMetrics = CalcMetricsForButtonHeight(buttonHeight);
    LayoutButtons();
}

void TuiCustomCalculator::LayoutButtons() {
    const TuiCalcButtonRects rects = CalcButtonLayout(FMetrics);
    // The new rectangles also clear every Down and Grayed flag.
    for (int32_t kind = 0; kind < CalcButtonCount; ++kind) {
        FButtons[kind] = {rects[kind], false, false};
    }
    ResetState();
    // Applies again the graying of the memory buttons that the loop above cleared.
    MemoryChanged();
    Invalidate();
}

TuiCalcButtonKind TuiCustomCalculator::ButtonAt(vcl::TPoint point) const {
    // When rectangles overlap, the lowest kind wins.
    for (int32_t kind = 0; kind < CalcButtonCount; ++kind) {
        if (FButtons[kind].Bounds.Contains(point)) {
            return static_cast<TuiCalcButtonKind>(kind);
        }
    }
    return cbkNone;
}

TuiButtonState TuiCustomCalculator::ButtonState(TuiCalcButtonKind kind) const {
    const TuiCalcButton& button = FButtons[kind];
    // Disabled comes first, then pressed, then hot, then default or normal.
    if (button.Grayed || !Enabled()) {
        return uibsDisabled;
    }
    if (button.Down) {
        return uibsPressed;
    }
    // The button the mouse holds is never drawn hot. It is either pressed, or normal while the
    // pointer is off it.
    if (kind == FHotButton && kind != FMouseButton) {
        return uibsHot;
    }
    return kind == cbkEquals && Focused() ? uibsDefault : uibsNormal;
}

void TuiCustomCalculator::InvalidateButton(TuiCalcButtonKind kind) {
    // Kinds at or past cbkNone have no rectangle, and there is nothing to invalidate without a
    // window.
    if (kind < cbkNone && HandleAllocated()) {
        InvalidateRect(FButtons[kind].Bounds, false);
    }
}

void TuiCustomCalculator::SetButtonDown(TuiCalcButtonKind kind, bool down) {
    // An unchanged state is not repainted.
    if (kind >= cbkNone || FButtons[kind].Down == down) {
        return;
    }
    FButtons[kind].Down = down;
    InvalidateButton(kind);
}

void TuiCustomCalculator::CopyToClipboard() {
    vcl::Clipboard().SetAsText(GetDisplayText());
}

void TuiCustomCalculator::PasteFromClipboard() {
    // Only Unicode text on the clipboard is pasted; any other content leaves the calculator
    // unchanged.
    if (vcl::Clipboard().HasFormat(CF_UNICODETEXT)) {
        PasteText(vcl::Clipboard().AsText());
    }
}

void TuiCustomCalculator::ButtonPressed(TuiCalcButtonKind& kind) {
    if (FOnButtonPressed) {
        FOnButtonPressed(this, kind);
    }
}

void TuiCustomCalculator::DisplayChanged() {
    if (FOnDisplayChanged) {
        FOnDisplayChanged(this);
    }
}

void TuiCustomCalculator::ResultComputed() {
    if (FOnResultComputed) {
        FOnResultComputed(this);
    }
}

void TuiCustomCalculator::MemoryChanged() {
    // A memory of 0 grays both MC and MR.
    const bool empty = Memory() == 0;
    for (const TuiCalcButtonKind kind : {cbkMemoryClear, cbkMemoryRecall}) {
        FButtons[kind].Grayed = empty;
        InvalidateButton(kind);
    }
}

void TuiCustomCalculator::ErrorBeep() {
    vcl::Beep();
}

} // namespace ui
