/*
 * Paints one editor button in three stages (border, face, then content), each of which a hook can
 * replace by returning true. A themed button uses the platform theme, a skinned one uses the skin
 * painter, and any other draws frames in its style. The frame functions draw into a rectangle and
 * shrink it in place, leaving a face rectangle to fill and a content rectangle for the button's
 * mark. The face and text colours chosen in the border stage carry on into the later stages.
 * DrawEditButtonContent draws the ellipsis, arrow, glyph or caption clipped to the content, and
 * restores the canvas afterwards.
 */
#include "ui/editors/framework/buttons/uiEditButtonPainting.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/images/uiGlyphDrawing.h"
#include "ui/core/painters/looks/uiStandardPainter.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "ui/editors/framework/view/uiSolidBrushCache.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>

namespace ui {

namespace {

bool IsPressedOrHot(const TuiEditButtonViewInfo& button) {
    return button.State == ebvsPressed || button.State == ebvsHot;
}

// The button lies next to the editor's text: the innermost button of its side.
bool IsNextToText(const TuiEditButtonViewInfo& button) {
    // For a left-aligned button the rightmost one touches the text; for a right-aligned button the
    // leftmost one does.
    return button.LeftAlignment ? button.Rightmost : button.Leftmost;
}

void FillColumn(TuiCanvas& canvas, const vcl::TRect& rect, int32_t x, vcl::TColor color) {
    // The column is one pixel wide and spans rect's full height.
    FillRectByColor(canvas, {x, rect.Top, x + 1, rect.Bottom}, color);
}

// A one-pixel column in color at each side of rect, which narrows by them.
void DrawSideColumnsAndShrink(TuiCanvas& canvas, vcl::TRect& rect, vcl::TColor color) {
    FillColumn(canvas, rect, rect.Left, color);
    FillColumn(canvas, rect, rect.Right - 1, color);
    ++rect.Left;
    --rect.Right;
}

void Draw3DBorder(TuiCanvas& canvas, const TuiEditButtonViewInfo& button, vcl::TColor back, vcl::TRect& rect) {
    // Each frame shrinks rect by one pixel on every side, so the content ends two pixels inside
    // the bounds. For example, a 17-pixel-wide button leaves 13 pixels. A pressed button gets a
    // shadow frame and then a frame in the face colour; an unpressed one gets two two-colour
    // frames.
    if (button.State == ebvsPressed) {
        DrawSolidFrameAndShrink(canvas, rect, vcl::clBtnShadow);
        DrawSolidFrameAndShrink(canvas, rect, back);
    } else {
        DrawFrameAndShrink(canvas, rect, vcl::cl3DLight, vcl::cl3DDkShadow);
        DrawFrameAndShrink(canvas, rect, vcl::clBtnHighlight, vcl::clBtnShadow);
    }
}

void DrawFlatBorder(TuiCanvas& canvas, const TuiEditButtonViewInfo& button, vcl::TColor back, vcl::TRect& rect) {
    // The net inset is two pixels at each side and one at the top and bottom: a face-coloured
    // column, a frame whose colours swap when pressed, then a face-coloured column inside the
    // frame.
    FillColumn(canvas, rect, rect.Left, back);
    ++rect.Left;
    if (button.State == ebvsPressed) {
        DrawFrameAndShrink(canvas, rect, vcl::clBtnShadow, vcl::clBtnHighlight);
    } else {
        DrawFrameAndShrink(canvas, rect, vcl::clBtnHighlight, vcl::clBtnShadow);
    }
    FillColumn(canvas, rect, rect.Right - 1, back);
    --rect.Right;
}

void DrawSimpleBorder(TuiCanvas& canvas, const TuiEditButtonPaintContext& context, const TuiEditButtonViewInfo& button,
                      vcl::TColor back, vcl::TRect& rect) {
    // The rectangle shrinks by one pixel whether or not the frame is drawn, so transparent and
    // opaque buttons get the same content size.
    if (!context.Transparent) {
        canvas.FrameRect(rect, button.BackgroundColor);
    }
    rect = InflateRectBy(rect, -1, -1);
    DrawSideColumnsAndShrink(canvas, rect, back);
}

vcl::TColor HotFlatText(const TuiEditButtonViewInfo& button) {
    if (!IsPressedOrHot(button)) {
        return vcl::clBtnText;
    }
    // Pressed buttons and opaque hot buttons get window-coloured text to stand out on the dark
    // faces that EditButtonHotFlatFaceColor gives them. A transparent hot button keeps its
    // background, so its text is shadow-coloured instead.
    return button.Transparent && button.State == ebvsHot ? vcl::clBtnShadow : vcl::clWindow;
}

void DrawHotFlatBorder(TuiCanvas& canvas, const TuiEditButtonViewInfo& button, vcl::TColor back, vcl::TRect& rect) {
    // The button next to the text gets a full shadow frame. Any other button's frame leaves out
    // its inner side, which takes the face colour, so the shadow line is not doubled where buttons
    // meet.
    if (IsNextToText(button)) {
        DrawSolidFrameAndShrink(canvas, rect, vcl::clBtnShadow);
    } else {
        const TuiBorder outer = button.LeftAlignment ? bLeft : bRight;
        canvas.FrameRect(rect, vcl::clBtnShadow, 1, {bTop, bBottom, outer});
        FillColumn(canvas, rect, button.LeftAlignment ? rect.Right - 1 : rect.Left, back);
        rect = InflateRectBy(rect, -1, -1);
    }
    DrawSideColumnsAndShrink(canvas, rect, back);
}

// Returns the face rectangle; rect becomes the content.
vcl::TRect DrawUltraFlatBorder(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                               const TuiEditButtonViewInfo& button, bool office11, vcl::TRect& rect) {
    const vcl::TColor frameColor = GetHighlightBorderColor(office11);
    // A full frame is drawn when the button is neither pressed nor hot, when a standalone editor
    // has no border, or when a host around an in-place editor has no outer border. In every other
    // case the editor's border already frames the button.
    const bool framedAllRound = !IsPressedOrHot(button) || (!context.Inplace && !context.HasEditBorder) ||
                                (context.Inplace && !context.HostHasOuterBorder);
    if (framedAllRound) {
        if (IsPressedOrHot(button)) {
            canvas.FrameRect(rect, frameColor);
        } else if (!context.Transparent) {
            canvas.FrameRect(rect, button.BackgroundColor);
        }
        // The face lies inside the frame, and the content is one more pixel narrower at each side.
        rect = InflateRectBy(rect, -1, -1);
        const vcl::TRect face = rect;
        ++rect.Left;
        --rect.Right;
        return face;
    }
    // The editor's border frames the button: only its vertical edges are drawn, none on the editor's border. An edge
    // left out still takes its pixel from the content, which stays where the framed button's is.
    vcl::TRect face = rect;
    // A left-aligned button draws its left edge unless it is the leftmost, which sits on the
    // editor's border. A right-aligned button draws its left edge unless that edge lies on the
    // border rectangle's left. The right edge mirrors this.
    const bool drawLeft = button.LeftAlignment ? !button.Leftmost : rect.Left != context.BorderRect.Left;
    const bool drawRight = button.LeftAlignment ? rect.Right != context.BorderRect.Right : !button.Rightmost;
    if (drawLeft) {
        FillColumn(canvas, rect, rect.Left, frameColor);
    }
    if (drawRight) {
        FillColumn(canvas, rect, rect.Right - 1, frameColor);
    }
    face.Left += drawLeft ? 1 : 0;
    face.Right -= drawRight ? 1 : 0;
    // The content shrinks by two pixels at each side and one at the top and bottom, the same as in
    // the framed case above.
    rect = {rect.Left + 2, rect.Top + 1, rect.Right - 2, rect.Bottom - 1};
    return face;
}

// rect grown to the button's width (and in place its height), centred on the button as the arrow sits.
vcl::TRect DownArrowRect(const TuiEditButtonViewInfo& button, const vcl::TRect& content, bool pressedShift) {
    vcl::TRect rect = content;
    // Example: content 12 wide in a 17-wide button gives dw 5 and half 2. Unpressed, Left moves by
    // -2+1 and Right by +2, giving 15 wide; pressed, Right moves by +3 instead, giving 17. When dw
    // is even, pressing shifts both edges right by one.
    const int32_t dw = (button.Bounds.Right - button.Bounds.Left) - (content.Right - content.Left);
    const int32_t half = dw / 2;
    rect.Left -= half;
    rect.Right += half;
    if (dw % 2 != 0) {
        (pressedShift ? rect.Right : rect.Left) += dw > 0 ? 1 : -1;
    } else if (pressedShift) {
        ++rect.Left;
        ++rect.Right;
    }
    if (button.Inplace) {
        const int32_t dh = (button.Bounds.Bottom - button.Bounds.Top) - (content.Bottom - content.Top);
        rect.Top -= dh / 2;
        // Any odd extra pixel of height goes to the bottom; for example, dh 5 gives top -2 and
        // bottom +3.
        rect.Bottom += dh - dh / 2;
    }
    if (pressedShift) {
        ++rect.Top;
        ++rect.Bottom;
    }
    return rect;
}

// Enabled: once in color; disabled: embossed.
template <class TDraw>
void DrawEmbossable(bool enabled, vcl::TColor color, TDraw draw) {
    if (enabled) {
        draw(0, color);
    } else {
        // The highlight copy is drawn one pixel down and right, then the shadow copy on top of it
        // at the original place.
        draw(1, vcl::clBtnHighlight);
        draw(0, vcl::clBtnShadow);
    }
}

void DrawEditButtonGlyph(TuiCanvas& canvas, const TuiEditButtonViewInfo& button, bool pressedShift,
                         const vcl::TRect& content) {
    if (!IsBitmapDrawable(button.Glyph)) {
        return;
    }
    // A glyph larger than the content is clipped to the content's size and then centred.
    const int32_t width = std::min(content.Right - content.Left, button.Glyph->Width());
    const int32_t height = std::min(content.Bottom - content.Top, button.Glyph->Height());
    vcl::TRect rect{(content.Left + content.Right - width) / 2, (content.Top + content.Bottom - height) / 2, 0, 0};
    rect.Right = rect.Left + width;
    rect.Bottom = rect.Top + height;
    // The pressed shift happens only when a pixel of room is left to the right and below. For
    // example, a 16x16 glyph in 16x16 content never shifts.
    if (pressedShift && rect.Right < content.Right && rect.Bottom < content.Bottom) {
        rect = ShiftRect(rect, 1, 1);
    }
    DrawGlyphOrImage(canvas.Handle(), rect, rect, button.Glyph, nullptr, -1,
                     button.State == ebvsDisabled ? gdmDisabled : gdmNormal, false, nullptr, vcl::clNone, true);
}

void DrawEditButtonCaption(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                           const TuiEditButtonViewInfo& button, bool pressedShift, vcl::TColor text,
                           const vcl::TRect& content) {
    if (context.Font != nullptr) {
        canvas.SetFont(*context.Font);
    }
    canvas.Brush().SetStyle(vcl::bsClear);
    // The text keeps one pixel clear on the left and two on the right. Only a standalone button is
    // also inset by one pixel at the top and bottom.
    vcl::TRect rect{content.Left + 1, content.Top, content.Right - 2, content.Bottom};
    if (!button.Inplace) {
        ++rect.Top;
        --rect.Bottom;
    }
    if (pressedShift) {
        rect = ShiftRect(rect, 1, 1);
    }
    vcl::TColor color = text;
    // Only a hot-flat button that is pressed or hot keeps the text colour passed in. Otherwise the
    // button's own colour is used, falling back to the context's when the button's is clDefault.
    if (!(button.Style == btsHotFlat && IsPressedOrHot(button))) {
        color = button.TextColor == vcl::clDefault ? context.TextColor : button.TextColor;
    }
    static constexpr uint16_t alignments[] = {tfAlignLeft, tfAlignRight, tfAlignHCenter};
    // ContentAlignment 0 aligns left, 1 aligns right, and 2 or more centres; values are clamped so
    // they never index past the table.
    const uint16_t flags = tfSingleLine | tfAlignVCenter | tfShowPrefix | tfShowEndEllipsis |
                           alignments[std::min<int>(button.ContentAlignment, 2)];
    canvas.Font().SetColor(color);
    canvas.DrawText(button.Caption, rect, flags, button.State != ebvsDisabled);
}

HTHEME NativeButtonTheme(const TuiEditButtonViewInfo& button) {
    return OpenThemeOfType(button.ComboLook ? totComboBox : totButton);
}

// A themed button's content: nothing for a drop-down, else the push button's content rectangle.
vcl::TRect NativeButtonContent(TuiCanvas& canvas, const TuiEditButtonViewInfo& button) {
    if (button.ComboLook) {
        return {};
    }
    vcl::TRect content = button.Bounds;
    // The theme part and state are those of a push button, with the button's bounds as the outer
    // rectangle.
    UxTheme().GetThemeBackgroundContentRect(NativeButtonTheme(button), canvas.Handle(), 1, button.ThemeState,
                                            button.Bounds, content);
    return content;
}

bool HasGradientFace(const TuiEditButtonViewInfo& button) {
    // A gradient is drawn only for the Office 2003 style with its gradient flag set, on an opaque,
    // enabled button.
    return button.Style == btsOffice11 && button.Gradient && !button.Transparent && button.State != ebvsDisabled;
}

// The Office 2003 face: a gradient from top to bottom over the button's column of the editor's border rectangle (a
// normal button's one pixel taller at both ends), seen through face.
void DrawGradientFace(TuiCanvas& canvas, const TuiEditButtonPaintContext& context, const TuiEditButtonViewInfo& button,
                      const vcl::TRect& face) {
    const TuxOffice11Colors& colors = Office11Colors();
    vcl::TColor top = colors.Office11BarLightColor;
    vcl::TColor bottom = colors.Office11BarDarkColor;
    // A normal button's gradient runs one pixel past the border rectangle at each end, while hot
    // and pressed buttons use its exact height. Clipping to the face then shows only the face's
    // part.
    int32_t grow = 1;
    if (button.State == ebvsHot) {
        top = colors.Office11HotColor1;
        bottom = colors.Office11HotColor2;
        grow = 0;
    } else if (button.State == ebvsPressed) {
        top = colors.Office11PressedColor1;
        bottom = colors.Office11PressedColor2;
        grow = 0;
    }
    const vcl::TRect column{button.Bounds.Left, context.BorderRect.Top - grow, button.Bounds.Right,
                            context.BorderRect.Bottom + grow};
    canvas.PushClipRegion();
    canvas.IntersectClipArea(face);
    PaintGradientRect(canvas.Handle(), column, top, bottom, false);
    canvas.PopClipRegion();
}

// A skinned button's colours: the control's state colours; else under its element the editor's colour, or in a host's
// cell the window's (the face's when disabled), and the button text colour for its content.
void SkinButtonColors(const TuiEditButtonPaintContext& context, const TuiEditButtonViewInfo& button, vcl::TColor& back,
                      vcl::TColor& text) {
    if (context.StateBackground != vcl::clDefault) {
        back = context.StateBackground;
    } else if (context.HasEditor) {
        back = button.BackgroundColor;
    } else {
        back = button.State == ebvsDisabled ? vcl::clBtnFace : vcl::clWindow;
    }
    text = context.StateText != vcl::clDefault ? context.StateText : vcl::clBtnText;
}

// The skin's editor-button element (1 drop-down, 2 glyph or caption, 3 ellipsis; side 0 left, 1 right), then a
// glyph or caption of the button's own over it.
void DrawSkinEditButton(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                        const TuiEditButtonViewInfo& button, vcl::TColor text, const vcl::TRect& content) {
    const int32_t kind = button.Kind == bkEllipsis ? 3 : button.Kind == bkDown ? 1 : 2;
    // The clip region is popped even when the skin painter throws, and the exception is then
    // rethrown.
    canvas.PushClipRegion();
    try {
        canvas.IntersectClipArea(content);
        context.SkinPainter->PaintEditButton(canvas, content, kind, EditButtonPainterState(button.State),
                                             button.LeftAlignment ? 0 : 1);
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
    if (button.Kind == bkGlyph || button.Kind == bkText) {
        DrawEditButtonContent(canvas, context, button, ShiftsPressedContent(context, button), text, content);
    }
}

} // namespace

bool ShiftsPressedContent(const TuiEditButtonPaintContext& context, const TuiEditButtonViewInfo& button) {
    // A pressed button shifts its content when it belongs to no editor, or when its editor has
    // captured the button.
    return button.State == ebvsPressed && (!context.HasEditor || context.ButtonCaptured);
}

TuiEditButtonStyle EffectiveEditButtonStyle(const TuiEditButtonViewInfo& button) {
    // A simple button is drawn as a flat one while it is pressed or hot.
    return button.Style == btsSimple && IsPressedOrHot(button) ? btsFlat : button.Style;
}

vcl::TColor EditButtonFaceColor(const TuiEditButtonViewInfo& button) {
    return button.Transparent ? button.BackgroundColor : vcl::clBtnFace;
}

vcl::TColor EditButtonHotFlatFaceColor(const TuiEditButtonViewInfo& button) {
    if (button.Transparent) {
        return button.BackgroundColor;
    }
    // Opaque hot-flat faces darken as the state deepens: clBtnFace when normal, clBtnShadow when
    // hot, clBtnText when pressed.
    switch (button.State) {
    case ebvsPressed:
        return vcl::clBtnText;
    case ebvsHot:
        return vcl::clBtnShadow;
    default:
        return vcl::clBtnFace;
    }
}

vcl::TColor EditButtonUltraFlatFaceColor(const TuiEditButtonViewInfo& button, bool office11) {
    if (button.Transparent) {
        return button.BackgroundColor;
    }
    if (IsPressedOrHot(button)) {
        return GetFlatButtonColor(button.State == ebvsPressed, office11);
    }
    // A normal Office 2003 button takes the theme's face colour. Disabled buttons, and normal
    // buttons of plain ultra-flat style, take clBtnFace.
    if (button.State == ebvsNormal && office11) {
        return Office11Colors().Office11FaceColor;
    }
    return vcl::clBtnFace;
}

TuiButtonState EditButtonPainterState(TuiEditButtonVisualState state) {
    switch (state) {
    case ebvsDisabled:
        return uibsDisabled;
    case ebvsPressed:
        return uibsPressed;
    case ebvsHot:
        return uibsHot;
    default:
        return uibsNormal;
    }
}

void DrawEditButtonBorder(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                          const TuiEditButtonViewInfo& button, vcl::TColor& back, vcl::TColor& text,
                          vcl::TRect& content, vcl::TRect& face) {
    vcl::TRect rect = button.Bounds;
    // Every style starts with the button text colour; only the hot-flat style changes it.
    text = vcl::clBtnText;
    switch (EffectiveEditButtonStyle(button)) {
    case btsHotFlat:
        back = EditButtonHotFlatFaceColor(button);
        text = HotFlatText(button);
        DrawHotFlatBorder(canvas, button, back, rect);
        break;
    case btsUltraFlat:
    // These styles return their own face and content: the face lies inside the frame, while the
    // content is narrower by one more pixel at each side. Every other style leaves face and
    // content equal.
    case btsOffice11: {
        const bool office11 = button.Style == btsOffice11;
        back = EditButtonUltraFlatFaceColor(button, office11);
        face = DrawUltraFlatBorder(canvas, context, button, office11, rect);
        content = rect;
        return;
    }
    case btsFlat:
        back = EditButtonFaceColor(button);
        DrawFlatBorder(canvas, button, back, rect);
        break;
    case btsSimple:
        back = EditButtonFaceColor(button);
        DrawSimpleBorder(canvas, context, button, back, rect);
        break;
    default:
        back = EditButtonFaceColor(button);
        Draw3DBorder(canvas, button, back, rect);
        break;
    }
    face = rect;
    content = rect;
}

void DrawEditEllipsis(TuiCanvas& canvas, const vcl::TRect& rect, bool shift, vcl::TColor color) {
    // Dots are two pixels wide in buttons wider than 11 pixels and one pixel otherwise. Each gap
    // is two pixels. For example, a 17-wide rect gives dot 2 and total 10, with dots at x, x+4 and
    // x+8.
    const int32_t dot = rect.Right - rect.Left > 11 ? 2 : 1;
    const int32_t total = 3 * dot + 4;
    int32_t x = (rect.Left + rect.Right - total) / 2;
    int32_t y = (rect.Top + rect.Bottom - dot) / 2;
    // The pressed shift applies only when the shifted dots still fit inside rect.
    if (shift && x + total < rect.Right && y + dot < rect.Bottom) {
        ++x;
        ++y;
    }
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t left = x + i * (dot + 2);
        FillRectByColor(canvas, {left, y, left + dot, y + dot}, color);
    }
}

void DrawEditButtonContent(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                           const TuiEditButtonViewInfo& button, bool pressedShift, vcl::TColor text,
                           const vcl::TRect& content) {
    const bool enabled = button.State != ebvsDisabled;
    // Canvas state and clip are pushed together and popped in reverse order, so font, brush and
    // clip return to what they were before this call.
    canvas.PushState();
    canvas.PushClipRegion();
    canvas.IntersectClipArea(content);
    switch (button.Kind) {
    case bkEllipsis:
        DrawEmbossable(enabled, text, [&](int32_t d, vcl::TColor color) {
            DrawEditEllipsis(canvas, ShiftRect(content, d, d), pressedShift, color);
        });
        break;
    case bkDown: {
        const vcl::TRect arrow = DownArrowRect(button, content, pressedShift);
        DrawEmbossable(enabled, text, [&](int32_t d, vcl::TColor color) {
            TuiStandardLookAndFeelPainter::Instance().PaintDirectionArrow(canvas, ShiftRect(arrow, d, d), adDown,
                                                                          color);
        });
        break;
    }
    // Glyphs and captions handle the disabled look themselves, so they skip the emboss pass.
    case bkGlyph:
        DrawEditButtonGlyph(canvas, button, pressedShift, content);
        break;
    case bkText:
        DrawEditButtonCaption(canvas, context, button, pressedShift, text, content);
        break;
    }
    canvas.PopClipRegion();
    canvas.PopState();
}

void DrawEditButton(TuiCanvas& canvas, const TuiEditButtonPaintContext& context, const TuiEditButtonViewInfo& button,
                    const TuiEditButtonDrawHooks& hooks) {
    const TuiSolidBrushPaintScope paint;
    vcl::TColor back = vcl::clBtnFace;
    vcl::TColor text = vcl::clBtnText;
    vcl::TRect content = button.Bounds;
    vcl::TRect face = button.Bounds;
    // A nonzero theme part selects theme drawing, and a skin is used only when no theme part is
    // set. The hooks are consulted first at each of the three stages.
    const bool themed = button.ThemePart != 0;
    const bool skinned = !themed && context.SkinPainter != nullptr;
    if (!(hooks.DrawBorder && hooks.DrawBorder(back, text, content, face))) {
        if (themed) {
            // A face or frame of the program's own may leave out the theme's arrow: the content takes the button.
            content = context.CustomDrawsFirstButton ? button.Bounds : NativeButtonContent(canvas, button);
        } else if (skinned) {
            SkinButtonColors(context, button, back, text);
        } else {
            DrawEditButtonBorder(canvas, context, button, back, text, content, face);
        }
    }
    if (!(hooks.DrawBackground && hooks.DrawBackground(face))) {
        if (themed) {
            UxTheme().DrawThemeBackground(NativeButtonTheme(button), canvas.Handle(), button.ThemePart,
                                          button.ThemeState, button.Bounds);
        } else if (HasGradientFace(button) && !skinned) {
            DrawGradientFace(canvas, context, button, face);
        } else {
            FillRectByColor(canvas, face, back);
        }
    }
    // Empty content, or a content hook that takes over, ends painting after the face.
    if (content.Left >= content.Right || content.Top >= content.Bottom ||
        (hooks.DrawContent && hooks.DrawContent(text, content))) {
        return;
    }
    if (skinned) {
        // A skinned button draws its skin element and its own mark in one step, so the generic
        // content drawing is skipped.
        DrawSkinEditButton(canvas, context, button, text, content);
        return;
    }
    DrawEditButtonContent(canvas, context, button, ShiftsPressedContent(context, button), text, content);
}

} // namespace ui
