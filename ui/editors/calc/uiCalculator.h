#pragma once
// TuiCustomCalculator: the pocket-calculator keypad as a control. It draws its 27 buttons through the look and
// feel's painter, sizes them from its own size (AutoFontSize) or from its font, and presses them by mouse, by key
// and by typed character; the working of each button is TuiCalculatorArithmetic's. It shows no display of its own:
// a descendant supplies the display text (the calc editor's popup keypad shows the editor's text). Painting and input
// live in uiCalculatorPaint.cpp and uiCalculatorInput.cpp beside this file.

#include "ui/core/controls/control/uiControl.h"
#include "ui/core/controls/services/uiMouseTracking.h"
#include "ui/editors/calc/uiCalculatorArithmetic.h"
#include "ui/editors/calc/uiCalculatorKeypad.h"
#include "ui/editors/framework/control/uiPopupCloseReason.h"
#include "vcl/stdctrls/StdCtrlTypes.h"

#include <array>
#include <functional>

namespace ui {

// One button's state: drawn pressed, and grayed (disabled).
struct TuiCalcButton {
    vcl::TRect Bounds;
    bool Down = false;
    bool Grayed = false;
};

using TuiCalcButtonPressedEvent = std::function<void(rtl::TObject* sender, TuiCalcButtonKind& kind)>;
using TuiCalcCloseRequestEvent = std::function<void(rtl::TObject* sender, TuiPopupCloseReason reason)>;

class TuiCustomCalculator : public TuiControl, public TuiCalculatorArithmetic, public IuiMouseTrackingCaller {
    RTL_DECLARE_CLASS(TuiCustomCalculator, TuiControl)
public:
    explicit TuiCustomCalculator(rtl::TComponent* owner);
    ~TuiCustomCalculator() override;

    // The buttons follow the control's size; otherwise twice the font's height.
    bool AutoFontSize() const { return FAutoFontSize; }
    void SetAutoFontSize(bool value);
    // bsSingle gives a client edge (a plain border without the 3-D look).
    vcl::TBorderStyle KeypadBorderStyle() const { return FKeypadBorderStyle; }
    void SetKeypadBorderStyle(vcl::TBorderStyle value);
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool value);

    // Works the metrics out for the client size (or the font) and holds the client to the keypad's size; every
    // resize does it.
    void FitToKeypad();
    const TuiCalcMetrics& Metrics() const { return FMetrics; }
    const TuiCalcButton& Button(TuiCalcButtonKind kind) const { return FButtons[kind]; }
    // The first button whose rectangle holds the client point; cbkNone for none.
    TuiCalcButtonKind ButtonAt(vcl::TPoint point) const;
    TuiCalcButtonKind HotButton() const { return FHotButton; }
    TuiCalcButtonKind MouseButton() const { return FMouseButton; }
    TuiCalcButtonKind KeyButton() const { return FKeyButton; }
    // The state a button is drawn in.
    TuiButtonState ButtonState(TuiCalcButtonKind kind) const;

    // The display through the clipboard: copied as text; pasted as the number being typed.
    void CopyToClipboard();
    void PasteFromClipboard();

    const rtl::TNotifyEvent& OnDisplayChanged() const { return FOnDisplayChanged; }
    void SetOnDisplayChanged(rtl::TNotifyEvent handler) { FOnDisplayChanged = std::move(handler); }
    const TuiCalcButtonPressedEvent& OnButtonPressed() const { return FOnButtonPressed; }
    void SetOnButtonPressed(TuiCalcButtonPressedEvent handler) { FOnButtonPressed = std::move(handler); }
    const rtl::TNotifyEvent& OnResultComputed() const { return FOnResultComputed; }
    void SetOnResultComputed(rtl::TNotifyEvent handler) { FOnResultComputed = std::move(handler); }
    const TuiCalcCloseRequestEvent& OnCloseRequest() const { return FOnCloseRequest; }
    void SetOnCloseRequest(TuiCalcCloseRequestEvent handler) { FOnCloseRequest = std::move(handler); }

    // The display's text; here none, and writing it does nothing.
    rtl::UnicodeString GetDisplayText() override { return {}; }
    void SetDisplayText(const rtl::UnicodeString& /*text*/) override {}
    // Fires OnCloseRequest.
    virtual void RequestClose(TuiPopupCloseReason reason);
    void SetEnabled(bool value) override;

    // IuiMouseTrackingCaller: the pointer left the control.
    void MouseLeave() override;

protected:
    // The popup keypad is borderless and takes no focus on a click.
    virtual bool IsPopup() const { return false; }

    void CreateParams(vcl::TCreateParams& params) override;
    void Paint() override;
    void Resize() override;
    void FontChanged() override;
    void FocusChanged() override;
    bool CanFocusOnClick() const override;
    void MouseEnter(vcl::TControl* control) override;
    void MouseLeave(vcl::TControl* control) override;
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    void KeyUp(uint16_t& key, vcl::TShiftState shift) override;

    void ButtonPressed(TuiCalcButtonKind& kind) override;
    void DisplayChanged() override;
    void ResultComputed() override;
    void MemoryChanged() override;
    void ErrorBeep() override;

    // Lets go of the button a key holds down.
    void ReleaseKeyButton();

private:
    // Works out the metrics for a client of width x height and lays the buttons out.
    void CalcMetrics(int32_t width, int32_t height);
    void LayoutButtons();
    void InvalidateButton(TuiCalcButtonKind kind);
    void SetButtonDown(TuiCalcButtonKind kind, bool down);
    void SetHotButton(TuiCalcButtonKind kind);
    bool HotTracks() const;
    // A key's button shown pressed, the window painted at once, then the button acts (unless act is off).
    void PressKeyButton(TuiCalcButtonKind kind, bool act);
    void PaintButton(TuiCanvas& canvas, TuiCalcButtonKind kind);

    TuiCalcMetrics FMetrics;
    std::array<TuiCalcButton, CalcButtonCount> FButtons{};
    TuiCalcButtonKind FHotButton = cbkNone;
    TuiCalcButtonKind FMouseButton = cbkNone;
    TuiCalcButtonKind FKeyButton = cbkNone;
    bool FTracking = false;
    bool FAutoFontSize = true;
    bool FShowFocusRect = true;
    bool FResizing = false;
    vcl::TBorderStyle FKeypadBorderStyle = vcl::bsNone;
    rtl::TNotifyEvent FOnDisplayChanged;
    TuiCalcButtonPressedEvent FOnButtonPressed;
    rtl::TNotifyEvent FOnResultComputed;
    TuiCalcCloseRequestEvent FOnCloseRequest;
};

} // namespace ui
