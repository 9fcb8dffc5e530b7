// The calculator keypad driven by the user: a key or a typed character presses its button once however long it is
// held (Backspace repeats), a mouse press is tracked until the release, and the button under the pointer is hot
// when the painter hot-tracks buttons.

#include "rtl/WindowsApi.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/editors/calc/uiCalculator.h"

namespace ui {

namespace {

// KeyPress receives Ctrl+C and Ctrl+V as these control characters.
constexpr char16_t CtrlC = 3;
constexpr char16_t CtrlV = 22;

// The button a key presses, cbkNone for a key that presses none.
TuiCalcButtonKind CalcButtonOfKey(uint16_t key, vcl::TShiftState shift) {
    // With Ctrl, the letters L, M, P and R map to MC, MS, M+ and MR. R alone is the reciprocal.
    // Ctrl+C maps to no button, which leaves copying to KeyPress.
    const bool ctrl = shift.Contains(vcl::ssCtrl);
    switch (key) {
    case VK_RETURN:
        return cbkEquals;
    case VK_ESCAPE:
        return cbkClear;
    case VK_DELETE:
        return cbkClearEntry;
    case VK_F9:
        return cbkSign;
    case 'C':
        return ctrl ? cbkNone : cbkClear;
    case 'L':
        return ctrl ? cbkMemoryClear : cbkNone;
    case 'M':
        return ctrl ? cbkMemoryStore : cbkNone;
    case 'P':
        return ctrl ? cbkMemoryAdd : cbkNone;
    case 'R':
        return ctrl ? cbkMemoryRecall : cbkReciprocal;
    default:
        return cbkNone;
    }
}

} // namespace

void TuiCustomCalculator::PressKeyButton(TuiCalcButtonKind kind, bool act) {
    // Only one key button is held at a time, so any earlier one is let go first.
    ReleaseKeyButton();
    FKeyButton = kind;
    SetButtonDown(kind, true);
    if (HandleAllocated()) {
        // The pressed look is painted before the action runs, so it shows even when the action
        // changes the display at once.
        UpdateWindowNow(this);
    }
    if (act) {
        ButtonAction(kind);
    }
}

void TuiCustomCalculator::ReleaseKeyButton() {
    if (FKeyButton == cbkNone) {
        return;
    }
    SetButtonDown(FKeyButton, false);
    FKeyButton = cbkNone;
}

void TuiCustomCalculator::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    TuiControl::KeyDown(key, shift);
    const TuiCalcButtonKind kind = CalcButtonOfKey(key, shift);
    // Auto-repeat of a held key sends the same kind again, which is ignored until KeyUp releases
    // it.
    if (kind != cbkNone && kind != FKeyButton) {
        PressKeyButton(kind, true);
    }
}

void TuiCustomCalculator::KeyPress(char16_t& key) {
    TuiControl::KeyPress(key);
    if (key == CtrlV) {
        PasteFromClipboard();
        return;
    }
    if (key == CtrlC) {
        CopyToClipboard();
        return;
    }
    const TuiCalcButtonKind kind = CalcButtonOfChar(key);
    if (kind == cbkNone) {
        return;
    }
    // Backspace acts on every repeat of the key; any other character once until its key is released.
    if (kind != FKeyButton) {
        // Backspace is pressed here without acting, because the line below acts on it. Its first
        // press therefore deletes once, not twice.
        PressKeyButton(kind, kind != cbkBack);
    }
    if (kind == cbkBack) {
        ButtonAction(cbkBack);
    }
}

void TuiCustomCalculator::KeyUp(uint16_t& key, vcl::TShiftState shift) {
    TuiControl::KeyUp(key, shift);
    // Any key going up releases the held button, even when it is not the key that pressed it.
    ReleaseKeyButton();
}

bool TuiCustomCalculator::HotTracks() const {
    return GetPainter()->HotTracksButtons() && Enabled() && !Dragging();
}

void TuiCustomCalculator::SetHotButton(TuiCalcButtonKind kind) {
    if (kind == FHotButton) {
        return;
    }
    // Both the old and the new hot button are repainted, except grayed ones, which are drawn
    // disabled either way.
    for (const TuiCalcButtonKind changed : {FHotButton, kind}) {
        if (changed != cbkNone && !FButtons[changed].Grayed) {
            InvalidateButton(changed);
        }
    }
    FHotButton = kind;
}

void TuiCustomCalculator::MouseEnter(vcl::TControl* control) {
    TuiControl::MouseEnter(control);
    StartMouseTracking(this, GetBounds(), this);
}

void TuiCustomCalculator::MouseLeave(vcl::TControl* control) {
    TuiControl::MouseLeave(control);
    MouseLeave();
}

void TuiCustomCalculator::MouseLeave() {
    StopMouseTracking(this);
    SetHotButton(cbkNone);
}

void TuiCustomCalculator::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) {
        return;
    }
    const TuiCalcButtonKind kind = ButtonAt({x, y});
    // A click on a gap or on a grayed button starts no tracking and takes no capture.
    if (kind == cbkNone || FButtons[kind].Grayed) {
        return;
    }
    // The capture makes sure MouseUp arrives here even when the pointer is released outside the
    // control.
    SetMouseCapture(true);
    FTracking = true;
    FMouseButton = kind;
    SetButtonDown(kind, true);
}

void TuiCustomCalculator::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseMove(shift, x, y);
    const TuiCalcButtonKind kind = ButtonAt({x, y});
    if (FTracking) {
        // The tracked button shows pressed only while the pointer is over it. Moving off pops it
        // up, and moving back pushes it down again.
        SetButtonDown(FMouseButton, kind == FMouseButton);
    }
    if (HotTracks()) {
        StartMouseTracking(this, GetBounds(), this);
        SetHotButton(kind);
    }
}

void TuiCustomCalculator::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseUp(button, shift, x, y);
    if (!FTracking) {
        return;
    }
    const TuiCalcButtonKind kind = FMouseButton;
    // Read before the release. A button acts only if the pointer was still on it: press 7, drag
    // off and release, and no digit is entered.
    const bool wasDown = FButtons[kind].Down;
    FTracking = false;
    FMouseButton = cbkNone;
    SetMouseCapture(false);
    SetButtonDown(kind, false);
    if (wasDown && button == vcl::mbLeft) {
        ButtonAction(kind);
    }
}

} // namespace ui
