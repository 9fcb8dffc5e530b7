#pragma once
// TuiRadioButton: the framework's radio button drawn by the button itself, so that its glyph follows a look and feel
// (standard, flat, ultra-flat, Office 2003, the theme or a skin) and its background may show what lies under it. The
// glyph shows the pointer: hot over the button, pressed while the button holds the mouse with the pointer over it;
// only the glyph is repainted when that changes. Descendants (a radio group's buttons) change where the caption goes
// and how it looks through the virtual operations.

#include "ui/core/controls/services/uiMouseTracking.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "vcl/stdctrls/RadioButton.h"

#include <memory>

namespace ui {

class TuiCanvas;

class TuiRadioButton : public vcl::TRadioButton, public IuiMouseTrackingCaller {
    RTL_DECLARE_CLASS(TuiRadioButton, vcl::TRadioButton)
public:
    explicit TuiRadioButton(rtl::TComponent* owner);
    ~TuiRadioButton() override;
    void Dispatch(vcl::TMessage& message) override;

    TuiLookAndFeel& LookAndFeel() const { return *FLookAndFeel; }
    void SetLookAndFeel(const TuiLookAndFeel& value) { FLookAndFeel->Assign(&value); }
    // The context menu: a TPopupMenu or a component offering IuiPopupMenu; anything else, or a freed menu, reads
    // nullptr.
    rtl::TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(rtl::TComponent* value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // The glyph's look for the pointer: uibsNormal, uibsHot, uibsPressed or uibsDisabled.
    TuiButtonState ButtonState() const { return FState; }
    // Where the last paint put the glyph.
    const vcl::TRect& GlyphRect() const { return FGlyphRect; }
    // The glyph's place in the client area for the current look and size.
    vcl::TRect CalculateGlyphRect() const;

    virtual bool IsInplace() const { return false; }
    // The look asks for the theme and the button theme opens.
    virtual bool IsNativeStyle() const;
    virtual bool UsesParentThemedBackground() const;
    virtual bool IsTransparentBackground() const { return FTransparent && !IsInplace(); }
    bool HasTransparentBackground() const { return IsTransparentBackground() || UsesParentThemedBackground(); }
    // The painter of the glyph and the caption colours: the skin's, else the look's.
    TuiCustomLookAndFeelPainterClass Painter() const;

    // IuiMouseTrackingCaller: the pointer left the button.
    void MouseLeave() override;

protected:
    void CreateParams(vcl::TCreateParams& params) override;
    void CreateWnd() override;
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    void DoContextPopup(vcl::TPoint mousePos, bool& handled) override;
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;

    // The caption's margins inside the client area beside the glyph.
    virtual void AdjustCaptionRect(vcl::TRect& rect, bool native) const;
    virtual bool ShowPopupMenu(rtl::TComponent* menu, int32_t x, int32_t y);
    // The client area in Color, unless the background is see-through.
    virtual void FillBackground(TuiCanvas& canvas);
    // The caption beside the glyph, and the focus rectangle round it when focused.
    virtual void DrawCaption(TuiCanvas& canvas, bool native);
    virtual void LookAndFeelChanged();
    // The whole button: background, glyph, caption and focus frame.
    virtual void DrawItem(TuiCanvas& canvas);
    // The glyph's look for the pointer at point (client coordinates) with shift held; a change repaints the glyph.
    virtual void UpdateState(vcl::TShiftState shift, vcl::TPoint point);

private:
    void DrawItemRequest(const void* drawItem);
    void UpdateStateFromCursor();
    void InvalidateGlyph();
    vcl::TRect FocusRectFor(TuiCanvas& canvas, const vcl::TRect& captionRect, uint16_t flags) const;

    vcl::TRect FGlyphRect;
    std::unique_ptr<TuiLookAndFeel> FLookAndFeel;
    rtl::TComponent* FPopupMenu = nullptr; // not owned
    TuiButtonState FState = uibsNormal;
    bool FTransparent = false;
};

} // namespace ui
