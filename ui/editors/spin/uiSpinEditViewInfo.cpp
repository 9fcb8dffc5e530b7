/*
 * Paints the spin editor's buttons and separator and answers hit tests. DrawButton hands
 * DrawEditButton three hooks. The border hook asks the border handler first, draws nothing for a
 * themed button, and otherwise frames the button by style through FrameKind and DrawFrameKind or
 * through DrawUltraFlatBorder. The background hook draws the theme part, and the content hook
 * draws the arrows, through the skin painter when one is set. Frames and arrows depend on
 * ButtonsPosition, the role in each button's ButtonIndex and whether four buttons are shown.
 * PaintContent fills the separator with the background colour after the text editor's own
 * painting.
 */
#include "ui/editors/spin/uiSpinEditViewInfo.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/buttons/uiEditButtonPainting.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "ui/editors/text/textedit/uiTextEditScopeExit.h"

#include <algorithm>

namespace ui {

namespace {

// The skin's edit-button kinds of the spin glyphs follow the arrow directions from here.
constexpr int32_t SkinSpinUpButtonKind = 4;

// The canvas draws only inside rect until the scope the answer lives in ends.
auto ClipForScope(TuiCanvas& canvas, const vcl::TRect& rect) {
    // The result must be kept in a named variable: it pops the clip region when destroyed, so a
    // discarded temporary would undo the clip at once. It holds the canvas by reference, so the
    // canvas must outlive it.
    canvas.PushClipRegion();
    canvas.IntersectClipArea(rect);
    return TuiTextEditScopeExit([&canvas] { canvas.PopClipRegion(); });
}

bool IsPressedOrHot(const TuiEditButtonViewInfo& button) {
    return button.State == ebvsPressed || button.State == ebvsHot;
}

// The border kind of a 3D or hot-flat button: which of its edges are drawn in the shadow colour and which in its own
// colour, so that neighbouring buttons share one line.
int32_t FrameKind(TuiSpinEditButtonsPosition position, int32_t role, bool fast) {
    // The kinds are the cases of DrawFrameKind: in a vertical column without fast buttons, up gets
    // 6 and down gets 7.
    switch (role) {
    case sedFastDown:
        return position == sbpHorzLeftRight ? 0 : 3;
    case sedFastUp:
        return 2;
    case sedDown:
        if (position == sbpHorzLeftRight) {
            return 1;
        }
        if (position == sbpHorzRight) {
            return fast ? 2 : 3;
        }
        return fast ? 5 : 7;
    default:
        if (position == sbpHorzLeftRight) {
            return 3;
        }
        if (position == sbpHorzRight) {
            return 2;
        }
        return fast ? 4 : 6;
    }
}

void DrawFrameKind(TuiCanvas& canvas, vcl::TRect& rect, int32_t kind, vcl::TColor own) {
    // Kinds without a case (1, 3, 6) draw all four edges in the shadow colour. Kind 7 keeps its
    // top in the face colour, so under a kind-6 up button only up's bottom edge shows as the line
    // between the two.
    TuiBorders shadowEdges = uiAllBorders;
    TuiBorders ownEdges;
    switch (kind) {
    case 0:
        shadowEdges = {bLeft, bTop, bBottom};
        ownEdges = {bRight};
        break;
    case 2:
    case 4:
        shadowEdges = {bTop, bRight, bBottom};
        ownEdges = {bLeft};
        break;
    case 5:
        shadowEdges = {bRight, bBottom};
        ownEdges = {bLeft, bTop};
        break;
    case 7:
        shadowEdges = {bLeft, bRight, bBottom};
        ownEdges = {bTop};
        break;
    default:
        break;
    }
    DrawRectEdges(canvas, rect, shadowEdges, vcl::clBtnShadow);
    DrawRectEdges(canvas, rect, ownEdges, own);
}

// The placement kind of a pressed or hot ultra-flat button inside a highlighted editor frame.
int32_t UltraFlatKind(TuiSpinEditButtonsPosition position, int32_t role, bool fast) {
    // In a vertical column without fast buttons, up gives 5 and down gives 6 (the default of
    // UltraFlatEdges). Kind 0 is the leftmost button of sbpHorzLeftRight.
    switch (role) {
    case sedFastDown:
        return position == sbpHorzLeftRight ? 0 : 1;
    case sedFastUp:
        return 2;
    case sedDown:
        if (position == sbpVert) {
            return fast ? 4 : 6;
        }
        return position == sbpHorzLeftRight && !fast ? 0 : 1;
    default:
        if (position == sbpVert) {
            return fast ? 3 : 5;
        }
        return fast ? 1 : 2;
    }
}

// The edges that separate the button from its neighbours; the editor's frame draws the others.
TuiBorders UltraFlatEdges(int32_t kind, bool onBorderLeft) {
    // A button whose left edge lies on the editor's border leaves that edge to the frame: kind 5
    // then draws only its bottom.
    switch (kind) {
    case 0:
        return {bRight};
    case 1:
        return onBorderLeft ? TuiBorders{bRight} : TuiBorders{bLeft, bRight};
    case 2:
        return {bLeft};
    case 3:
        return {bLeft, bRight, bBottom};
    case 4:
        return {bLeft, bTop, bRight};
    case 5:
        return onBorderLeft ? TuiBorders{bBottom} : TuiBorders{bLeft, bBottom};
    default:
        return onBorderLeft ? TuiBorders{bTop} : TuiBorders{bLeft, bTop};
    }
}

vcl::TColor HotFlatArrowColor(const TuiEditButtonViewInfo& button) {
    if (!IsPressedOrHot(button)) {
        return vcl::clBtnText;
    }
    // Pressed or hot arrows take the highlight colour, except on a transparent hot button, which
    // uses the shadow colour.
    return button.Transparent && button.State == ebvsHot ? vcl::clBtnShadow : vcl::clBtnHighlight;
}

TuiEditArrowDirection ArrowDirection(TuiSpinEditButtonsPosition position, int32_t role) {
    // Vertical up and down buttons point up and down. Horizontally they point left and right, as
    // the fast buttons always do.
    const bool vertical = position == sbpVert;
    switch (role) {
    case sedDown:
        return vertical ? eadDown : eadLeft;
    case sedUp:
        return vertical ? eadUp : eadRight;
    case sedFastDown:
        return eadLeft;
    default:
        return eadRight;
    }
}

} // namespace

void TuiSpinEditViewInfo::PaintContent(TuiCanvas& canvas) {
    TuiCustomTextEditViewInfo::PaintContent(canvas);
    // The separator is filled only where PlaceButtons recorded one and the first button is themed
    // and not custom drawn.
    if (!HasSeparator || ButtonCount() == 0 || Buttons(0).ThemePart == 0 || IsCustomDrawButton(0)) {
        return;
    }
    const auto clip = ClipForScope(canvas, BorderRect);
    // The endpoints are inclusive, hence the + 1. For example, a column separator from (L, B) to
    // (R - 1, B) fills L..R by B..B + 1, one pixel row.
    FillRectByColor(canvas,
                    {std::min(SeparatorStart.X, SeparatorEnd.X), std::min(SeparatorStart.Y, SeparatorEnd.Y),
                     std::max(SeparatorStart.X, SeparatorEnd.X) + 1, std::max(SeparatorStart.Y, SeparatorEnd.Y) + 1},
                    BackgroundColor);
}

int32_t TuiSpinEditViewInfo::GetPartAt(vcl::TPoint point) const {
    // Any point inside BorderRect, right and bottom edges excluded, counts as the text part,
    // buttons included.
    return point.X >= BorderRect.Left && point.X < BorderRect.Right && point.Y >= BorderRect.Top &&
                   point.Y < BorderRect.Bottom
               ? ephtText
               : ephtNone;
}

vcl::TRect TuiSpinEditViewInfo::GetPartRect(int32_t part) const {
    return part == ephtText ? BorderRect : vcl::TRect{};
}

void TuiSpinEditViewInfo::Offset(int32_t dx, int32_t dy) {
    TuiCustomTextEditViewInfo::Offset(dx, dy);
    // The separator moves with the rest, so a later PaintContent fills the shifted line.
    for (vcl::TPoint* point : {&SeparatorStart, &SeparatorEnd}) {
        point->X += dx;
        point->Y += dy;
    }
}

void TuiSpinEditViewInfo::SetSeparator(vcl::TPoint start, vcl::TPoint end) {
    HasSeparator = true;
    SeparatorStart = start;
    SeparatorEnd = end;
}

void TuiSpinEditViewInfo::DrawButton(TuiCanvas& canvas, int32_t index) {
    const TuiEditButtonViewInfo& button = Buttons(index);
    const TuiEditButtonPaintContext context = ButtonPaintContext();
    TuiEditButtonDrawHooks hooks;
    hooks.DrawBorder = [&](vcl::TColor& back, vcl::TColor& text, vcl::TRect& content, vcl::TRect& face) {
        if (AskBorderHandler(&canvas, index, face, content)) {
            return true;
        }
        // A themed button draws no border of its own: the theme's part is all of it.
        if (button.ThemePart != 0) {
            // The content box is the whole button only when the first button is custom drawn;
            // otherwise it is empty.
            content = context.CustomDrawsFirstButton ? button.Bounds : vcl::TRect{};
            return true;
        }
        // With a skin painter, false tells DrawEditButton that this hook drew no border.
        return context.SkinPainter == nullptr &&
               DrawSpinButtonBorder(canvas, context, button, back, text, content, face);
    };
    hooks.DrawBackground = [&](const vcl::TRect& face) {
        if (AskBackgroundHandler(&canvas, face, index)) {
            return true;
        }
        // An unthemed button returns false, because this hook draws only the theme part, over the
        // whole bounds.
        if (button.ThemePart == 0) {
            return false;
        }
        UxTheme().DrawThemeBackground(OpenThemeOfType(totSpin), canvas.Handle(), button.ThemePart, button.ThemeState,
                                      button.Bounds);
        return true;
    };
    hooks.DrawContent = [&](vcl::TColor text, const vcl::TRect& content) {
        DrawArrows(canvas, context, button, text, content);
        return true;
    };
    DrawEditButton(canvas, context, button, hooks);
}

bool TuiSpinEditViewInfo::DrawSpinButtonBorder(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                                               const TuiEditButtonViewInfo& button, vcl::TColor& back,
                                               vcl::TColor& text, vcl::TRect& content, vcl::TRect& face) const {
    // fast is true only when all four buttons are shown, which changes the frame kinds.
    const bool fast = ButtonCount() == 4;
    vcl::TRect rect = button.Bounds;
    text = vcl::clBtnText;
    switch (EffectiveEditButtonStyle(button)) {
    case bts3D:
        back = EditButtonFaceColor(button);
        break;
    case btsHotFlat:
        back = EditButtonHotFlatFaceColor(button);
        text = HotFlatArrowColor(button);
        break;
    case btsUltraFlat:
    case btsOffice11:
        back = EditButtonUltraFlatFaceColor(button, button.Style == btsOffice11);
        DrawUltraFlatBorder(canvas, context, button, content, face);
        return true;
    // Any other style returns false without drawing.
    default:
        return false;
    }
    // The frame is drawn in the shadow colour and the face colour; whatever DrawRectEdges leaves
    // in rect becomes both content and face.
    DrawFrameKind(canvas, rect, FrameKind(ButtonsPosition, button.ButtonIndex, fast), back);
    content = face = rect;
    return true;
}

void TuiSpinEditViewInfo::DrawUltraFlatBorder(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                                              const TuiEditButtonViewInfo& button, vcl::TRect& content,
                                              vcl::TRect& face) const {
    const vcl::TColor highlight = GetHighlightBorderColor(button.Style == btsOffice11);
    const bool editorHighlighted = context.Inplace ? context.HostHasOuterBorder : context.HasEditBorder;
    // Content and face start one pixel inside the bounds.
    content = InflateRectBy(button.Bounds, -1, -1);
    face = content;
    if (!IsPressedOrHot(button)) {
        // A button that is neither pressed nor hot is framed in its own background, unless the
        // context is transparent.
        if (!context.Transparent) {
            canvas.FrameRect(button.Bounds, button.BackgroundColor);
        }
        return;
    }
    // In an editor whose frame is not highlighted, a hot or pressed button is framed all round.
    // Otherwise only the edges towards its neighbours are drawn, and the face keeps the full
    // bounds.
    if (!editorHighlighted) {
        canvas.FrameRect(button.Bounds, highlight);
        return;
    }
    face = button.Bounds;
    const int32_t kind = UltraFlatKind(ButtonsPosition, button.ButtonIndex, ButtonCount() == 4);
    DrawRectEdges(canvas, face, UltraFlatEdges(kind, button.Bounds.Left == BorderRect.Left), highlight);
}

void TuiSpinEditViewInfo::DrawArrows(TuiCanvas& canvas, const TuiEditButtonPaintContext& context,
                                     const TuiEditButtonViewInfo& button, vcl::TColor color,
                                     const vcl::TRect& content) const {
    const TuiEditArrowDirection direction = ArrowDirection(ButtonsPosition, button.ButtonIndex);
    const auto clip = ClipForScope(canvas, content);
    if (context.SkinPainter != nullptr) {
        // The skin kind is offset by the arrow direction; a left-aligned button passes 0, others
        // 1.
        context.SkinPainter->PaintEditButton(canvas, content, SkinSpinUpButtonKind + direction,
                                             EditButtonPainterState(button.State), button.LeftAlignment ? 0 : 1);
        return;
    }
    // Arrow boxes are 2 * ArrowSize - 1 wide across the arrow: ArrowSize 4 gives 7 by 4 for up and
    // down, and 4 by 7 for left and right.
    const int32_t width = 2 * ArrowSize - 1;
    const bool vertical = direction == eadUp || direction == eadDown;
    const vcl::TSize size = vertical ? vcl::TSize{width, ArrowSize} : vcl::TSize{ArrowSize, width};
    // Fast buttons, the roles from sedFastDown up, pass 1 as the extra arrow count; others pass 0.
    const int32_t extraArrows = button.ButtonIndex >= sedFastDown ? 1 : 0;
    const bool pressed = button.State == ebvsPressed;
    // A disabled arrow is drawn twice: first in the highlight colour one pixel right and down,
    // then in the shadow colour on top, which gives an engraved look.
    if (button.State == ebvsDisabled) {
        DrawEditArrows(canvas, ShiftRect(content, 1, 1), size, false, vcl::clBtnHighlight, extraArrows, direction);
        DrawEditArrows(canvas, content, size, false, vcl::clBtnShadow, extraArrows, direction);
    } else {
        DrawEditArrows(canvas, content, size, pressed, color, extraArrows, direction);
    }
}

} // namespace ui
