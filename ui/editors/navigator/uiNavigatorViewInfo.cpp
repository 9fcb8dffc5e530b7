/*
 * Computes the navigator bar's layout and per-button display state, and tracks hot, pressed and
 * focused buttons along with a hint timer and a press timer. Calculate lays the bar out through
 * ArrangeButtons, which first rebinds view infos to the visible buttons, and then stores each
 * button's enabled flag and hint. Later enable changes repaint single buttons through
 * InvalidateButton, and UpdateSelected repaints only the bar's one-pixel ring. FHotButton and
 * FPressedButton point into FButtons; they are re-found by button identity on every layout and
 * dropped by Clear.
 */
#include "ui/editors/navigator/uiNavigatorViewInfo.h"

#include "ui/core/controls/containers/uiContainerPainting.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/navigator/uiNavigatorButtons.h"
#include "vcl/controls/WinControl.h"

#include <algorithm>

namespace ui {

namespace {

// Milliseconds the hint timer waits before ShowHint(true) runs.
constexpr uint32_t HintPause = 500;

// The frame of every button is measured as a middle button's of three.
constexpr int32_t MeasuredGroupCount = 3;
constexpr int32_t MeasuredGroupIndex = 1;

} // namespace

TuiNavigatorViewInfo::TuiNavigatorViewInfo(IuiNavigatorOwner& owner, bool inPlace)
    : FOwner(owner), FIsInPlace(inPlace), FPressTimer(new TuiTimer(nullptr)), FHintTimer(new TuiTimer(nullptr)) {
    // Both timers start disabled and run only once enabled.
    FPressTimer->SetEnabled(false);
    FPressTimer->SetOnTimer([this](rtl::TObject*) { PressTimerTick(); });
    FHintTimer->SetEnabled(false);
    FHintTimer->SetInterval(HintPause);
    FHintTimer->SetOnTimer([this](rtl::TObject*) { ShowHint(true); });
}

TuiNavigatorViewInfo::~TuiNavigatorViewInfo() = default;

TuiCustomLookAndFeelPainterClass TuiNavigatorViewInfo::Painter() const {
    return FOwner.GetNavigatorLookAndFeel().ActivePainter();
}

vcl::TSize TuiNavigatorViewInfo::ButtonSize(const TuiNavigatorButton& button, bool withGlyphHeight) const {
    const vcl::TSize glyph = button.GetGlyphSize();
    const vcl::TRect frame = Painter()->ButtonGroupFrameWidths(MeasuredGroupCount, MeasuredGroupIndex);
    // With a 12 by 11 glyph and frame widths of 2 on every side, the button is 12 + 2 + 2 + 1 = 17
    // wide, and 16 high with the glyph height or 5 without it.
    const int32_t height = frame.Top + frame.Bottom + 1 + (withGlyphHeight ? glyph.cy : 0);
    return {glyph.cx + frame.Left + frame.Right + 1, height};
}

void TuiNavigatorViewInfo::BindVisibleButtons() {
    // Hot and pressed are remembered by button before rebinding, because the reused view infos may
    // now stand for different buttons; a button that is now hidden leaves its pointer null.
    const TuiNavigatorButton* hot = FHotButton ? FHotButton->Button : nullptr;
    const TuiNavigatorButton* pressed = FPressedButton ? FPressedButton->Button : nullptr;
    FHotButton = nullptr;
    FPressedButton = nullptr;
    const TuiCustomNavigatorButtons& buttons = FOwner.GetNavigatorButtons();
    size_t count = 0;
    for (int32_t index = 0; index < uiNavigatorButtonCount; ++index) {
        TuiNavigatorButton& button = buttons.Buttons(index);
        if (!button.Visible()) {
            continue;
        }
        // Existing view infos are reused and new ones are made only when more are needed; the
        // resize below trims those left over.
        if (count == FButtons.size()) {
            FButtons.push_back(std::make_unique<TuiNavigatorButtonViewInfo>());
        }
        TuiNavigatorButtonViewInfo& viewInfo = *FButtons[count++];
        viewInfo.Button = &button;
        if (&button == hot) {
            FHotButton = &viewInfo;
        }
        if (&button == pressed) {
            FPressedButton = &viewInfo;
        }
    }
    FButtons.resize(count);
}

void TuiNavigatorViewInfo::ArrangeButtons(int32_t& width, int32_t& height, bool withGlyphHeight) {
    // The rebound view infos have stale enabled flags and hints until Calculate fills them and
    // clears the flag.
    FIsDirty = true;
    BindVisibleButtons();
    std::vector<vcl::TSize> sizes;
    int32_t total = 0;
    int32_t largestHeight = 0;
    for (const auto& viewInfo : FButtons) {
        sizes.push_back(ButtonSize(*viewInfo->Button, withGlyphHeight));
        total += sizes.back().cx;
        largestHeight = std::max(largestHeight, sizes.back().cy);
    }
    // The height only grows, to fit the tallest button.
    height = std::max(height, largestHeight);
    int32_t extra = 0;
    // A narrow bar is widened to fit all the buttons. Otherwise the spare space is split evenly:
    // width 100 with buttons totalling 80 over three buttons gives an extra 6 each and a width of
    // 98, and the 2 leftover pixels go unused.
    if (width < total) {
        width = total;
    } else {
        const auto count = static_cast<int32_t>(FButtons.size());
        extra = count == 0 ? 0 : (width - total) / count;
        width = extra * count + total;
    }
    const vcl::TRect bounds = FOwner.GetNavigatorBounds();
    int32_t x = bounds.Left;
    for (size_t index = 0; index < FButtons.size(); ++index) {
        const int32_t buttonWidth = sizes[index].cx + extra;
        // Buttons are placed left to right from the bar's left edge, each one the full height.
        FButtons[index]->Bounds = {x, bounds.Top, x + buttonWidth, bounds.Top + height};
        x += buttonWidth;
    }
}

void TuiNavigatorViewInfo::Calculate() {
    const vcl::TRect bounds = FOwner.GetNavigatorBounds();
    int32_t width = bounds.Width();
    int32_t height = bounds.Height();
    ArrangeButtons(width, height, false);
    for (const auto& viewInfo : FButtons) {
        viewInfo->Enabled = viewInfo->Button->IsEnabled();
        viewInfo->Hint = viewInfo->Button->GetHintText();
    }
    FIsDirty = false;
}

void TuiNavigatorViewInfo::Clear() {
    FButtons.clear();
    FHotButton = nullptr;
    FPressedButton = nullptr;
    FIsDirty = true;
}

TuiNavigatorButtonViewInfo* TuiNavigatorViewInfo::HitTest(vcl::TPoint point) const {
    for (const auto& viewInfo : FButtons) {
        if (viewInfo->Bounds.Contains(point)) {
            return viewInfo.get();
        }
    }
    return nullptr;
}

// Returns null when the button is hidden and so has no view info.
TuiNavigatorButtonViewInfo* TuiNavigatorViewInfo::FindViewInfo(const TuiNavigatorButton* button) const {
    for (const auto& viewInfo : FButtons) {
        if (viewInfo->Button == button) {
            return viewInfo.get();
        }
    }
    return nullptr;
}

void TuiNavigatorViewInfo::UpdateButtonsEnabled() {
    for (const auto& viewInfo : FButtons) {
        const bool enabled = viewInfo->Button->IsEnabled();
        // Only buttons whose flag changed are repainted.
        if (viewInfo->Enabled != enabled) {
            viewInfo->Enabled = enabled;
            InvalidateButton(*viewInfo);
        }
    }
}

void TuiNavigatorViewInfo::InvalidateButton(const TuiNavigatorButtonViewInfo& viewInfo) const {
    vcl::TWinControl& control = FOwner.GetNavigatorControl();
    // Without a window handle there is nothing to repaint yet.
    if (control.HandleAllocated()) {
        InvalidateRectExcept(control.Handle(), viewInfo.Bounds, {}, false);
    }
}

TuiButtonState TuiNavigatorViewInfo::GetButtonState(const TuiNavigatorButtonViewInfo& viewInfo) const {
    // Disabled wins over hot and pressed, and pressed shows only while the button is also hot, so
    // dragging off a pressed button shows it as normal.
    if (!viewInfo.Enabled) {
        return uibsDisabled;
    }
    if (&viewInfo == FHotButton) {
        return &viewInfo == FPressedButton ? uibsPressed : uibsHot;
    }
    return uibsNormal;
}

TuiNavigatorButton* TuiNavigatorViewInfo::FocusedButton() const {
    // The remembered button is used only while visible; otherwise the first visible button is
    // used, and null is returned when all are hidden.
    if (FFocusedButton != nullptr && FFocusedButton->Visible()) {
        return FFocusedButton;
    }
    const TuiCustomNavigatorButtons& buttons = FOwner.GetNavigatorButtons();
    for (int32_t index = 0; index < uiNavigatorButtonCount; ++index) {
        if (buttons.Buttons(index).Visible()) {
            return &buttons.Buttons(index);
        }
    }
    return nullptr;
}

// Under a look that hot-tracks buttons, the bar's one-pixel ring shows whether the user works on it.
void TuiNavigatorViewInfo::UpdateSelected() {
    if (!Painter()->HotTracksButtons()) {
        return;
    }
    // The bar counts as selected while a button is hot or pressed, or while the bar has focus.
    const bool selected = FHotButton != nullptr || FPressedButton != nullptr || FOwner.GetNavigatorFocused();
    if (selected == FIsSelected) {
        return;
    }
    FIsSelected = selected;
    vcl::TWinControl& control = FOwner.GetNavigatorControl();
    if (control.HandleAllocated()) {
        const vcl::TRect bounds = FOwner.GetNavigatorBounds();
        // Invalidates the bar's bounds less the rectangle inset by one pixel, which leaves only
        // the ring.
        InvalidateRectExcept(control.Handle(), bounds, InflateRectBy(bounds, -1, -1), false);
    }
}

} // namespace ui
