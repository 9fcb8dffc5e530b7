/*
 * The group box control: lays out its frame, caption and client area, and paints them in each
 * supported look (a skin, native visual styles, Office 2003, and plain flat, 3D or line borders).
 * BorderExtent gives the border, the shadow and half the caption height on the caption's side.
 * ClientMargins adds the skin insets and the full caption on top of that. GetClientBounds and
 * AdjustClientRect turn the margins into the area that child controls fill. In panel mode the
 * caption sits inside the frame with alignment and wrap flags, takes no room from the margins, and
 * the client area shrinks by the panel border instead. Anything that moves the caption goes
 * through CaptionLayoutChanged, and every Paint lays the box out anew.
 */
#include "ui/editors/choice/uiGroupBox.h"

#include "ui/core/controls/containers/uiContainerPainting.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiControlBackground.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/core/themes/uxUxTheme.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/stdctrls/Mnemonics.h"
#include "vcl/system/Messages.h"
#include "vcl/system/Win32.h"

namespace ui {

namespace {

vcl::TRect Deflate(const vcl::TRect& rect, const vcl::TRect& margins) {
    return {rect.Left + margins.Left, rect.Top + margins.Top, rect.Right - margins.Right, rect.Bottom - margins.Bottom};
}

// The theme's group-box part of the button class.
constexpr int32_t groupBoxThemePart = 4;

TuiGroupBoxCaptionPosition OppositeCaptionPosition(TuiGroupBoxCaptionPosition position) {
    // Used to take frame insets from the side facing away from the caption; cpNone and any other
    // value give cpNone.
    switch (position) {
    case cpTop:
        return cpBottom;
    case cpBottom:
        return cpTop;
    case cpLeft:
        return cpRight;
    case cpRight:
        return cpLeft;
    default:
        return cpNone;
    }
}

vcl::TRect Intersection(const vcl::TRect& a, const vcl::TRect& b) {
    vcl::TRect result{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                      std::min(a.Bottom, b.Bottom)};
    // A rectangle with no overlap, or one that only touches, comes back empty. Example:
    // {0,0,10,10} and {10,0,20,10} meet at Left = Right = 10, which gives an empty rectangle.
    return result.Left < result.Right && result.Top < result.Bottom ? result : vcl::TRect{};
}

// The margin on the caption's side of a margin rectangle.
int32_t& CaptionSide(vcl::TRect& margins, TuiGroupBoxCaptionPosition position) {
    // cpTop, cpNone and any other value all use the top margin.
    switch (position) {
    case cpBottom:
        return margins.Bottom;
    case cpLeft:
        return margins.Left;
    case cpRight:
        return margins.Right;
    default:
        return margins.Top;
    }
}

// The colour halfway between two colours.
vcl::TColor MixColors(vcl::TColor first, vcl::TColor second) {
    const uint32_t a = vcl::ColorToRGB(first);
    const uint32_t b = vcl::ColorToRGB(second);
    uint32_t mixed = 0;
    // Each of the three colour bytes is averaged separately, rounding down. Example: 0x10 and 0x21
    // give 0x18.
    for (int shift = 0; shift < 24; shift += 8) {
        mixed |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
    }
    return static_cast<vcl::TColor>(mixed);
}

} // namespace

TuiCustomGroupBox::TuiCustomGroupBox(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomEdit(owner, propertiesClass), FPanelStyle(std::make_unique<TuiPanelStyle>()) {
    FPanelStyle->SetOnLayoutChanged([this](bool onlyWhileActive, bool onlyInOffice11) {
        const bool office11 = EditStyle(essNormal).LookAndFeel().Kind() == lfOffice11;
        // onlyWhileActive limits the change to panel mode, and onlyInOffice11 limits it to the
        // Office 2003 look; when neither limit applies, the caption layout is redone.
        if ((!onlyWhileActive || IsPanel()) && (!onlyInOffice11 || office11)) {
            CaptionLayoutChanged();
        }
    });
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csAcceptsControls);
    SetControlStyle(style);
    // The default size is 185 by 105, and the current position is kept.
    SetBounds(Left(), Top(), 185, 105);
    SetTabStop(false);
    TakePreferredColor();
}

TuiCustomGroupBox::~TuiCustomGroupBox() = default;

void TuiCustomGroupBox::SetAlignment(TuiCaptionAlignment value) {
    if (value != FAlignment) {
        FAlignment = value;
        CaptionLayoutChanged();
    }
}

void TuiCustomGroupBox::SetTransparent(bool value) {
    if (value != FTransparent) {
        FTransparent = value;
        Invalidate();
    }
}

void TuiCustomGroupBox::CaptionLayoutChanged() {
    // The non-client area is updated first, because it decides the client area; the children are
    // realigned only once a window exists, and then the whole box is repainted.
    UpdateContainerHotState(false);
    UpdateNonClientArea();
    if (HandleAllocated()) {
        Realign();
    }
    Invalidate();
}

TuiCustomLookAndFeelPainterClass TuiCustomGroupBox::Painter() const {
    const TuiLookAndFeel& lookAndFeel = EditStyle(essNormal).LookAndFeel();
    // A skin painter takes precedence over the look's active painter.
    return lookAndFeel.SkinPainter() != nullptr ? lookAndFeel.SkinPainter() : lookAndFeel.ActivePainter();
}

bool TuiCustomGroupBox::HasSkin() const {
    return EditStyle(essNormal).LookAndFeel().SkinPainter() != nullptr;
}

bool TuiCustomGroupBox::IsNativeStyle() const {
    const TuiLookAndFeel& lookAndFeel = EditStyle(essNormal).LookAndFeel();
    // The Office 2003 kind also counts as native when an edit theme opens; a skin always turns
    // native drawing off.
    return (lookAndFeel.NativeStyle() || lookAndFeel.Kind() == lfOffice11) && OpenThemeOfType(totEdit) != nullptr &&
           !HasSkin();
}

// The caption's colours come from the skin, or from the theme in the native style.
TuiCustomLookAndFeelPainterClass TuiCustomGroupBox::CaptionColorPainter() const {
    if (HasSkin()) {
        return Painter();
    }
    // A null painter leaves the caption in the style's font colour.
    return IsNativeStyle() ? &TuiWinXPLookAndFeelPainter::Instance() : nullptr;
}

// The skin caption element's insets across the band: what the band adds to the text's thickness.
int32_t TuiCustomGroupBox::CaptionExtra() const {
    if (!HasSkin() || IsPanel()) {
        return 0;
    }
    const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(FAlignment);
    return CaptionInsetsAcross(Painter()->GroupFrameInsets(true, PainterCaptionPosition(position)), position);
}

// A caption at the bottom or right would sit in the shadow, so only a top or left caption (or a panel) casts one.
bool TuiCustomGroupBox::HasCaptionShadow() const {
    const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(FAlignment);
    return ActiveEditStyle().Shadow() && (IsPanel() || position == cpTop || position == cpLeft) && !HasSkin() &&
           !IsNativeStyle();
}

vcl::TRect TuiCustomGroupBox::OuterBorderRect() const {
    // The shadow takes its depth from the right and bottom of the outer border.
    const int32_t shadow = HasCaptionShadow() ? uiContainerShadowDepth : 0;
    return {0, 0, Width() - shadow, Height() - shadow};
}

int32_t TuiCustomGroupBox::BorderWidth() const {
    return EditBorderWidth(ActiveEditStyle().BorderStyle());
}

uint32_t TuiCustomGroupBox::CaptionTextFlags() const {
    if (!IsPanel()) {
        // A framed box's caption is always one line and gets no alignment flags, because the
        // layout rectangle already places it.
        return DT_SINGLELINE;
    }
    uint32_t flags = FPanelStyle->WordWrap() ? DT_WORDBREAK : DT_SINGLELINE;
    switch (FAlignment) {
    case alTopCenter:
    case alBottomCenter:
    case alCenterCenter:
        flags |= DT_CENTER;
        break;
    case alTopRight:
    case alBottomRight:
    case alRightTop:
    case alRightCenter:
    case alRightBottom:
        flags |= DT_RIGHT;
        break;
    default:
        break;
    }
    // Example: alRightBottom gives DT_RIGHT | DT_BOTTOM together with DT_SINGLELINE or
    // DT_WORDBREAK.
    if (AlignmentToCaptionPosition(FAlignment) == cpBottom || FAlignment == alLeftBottom ||
        FAlignment == alRightBottom) {
        flags |= DT_BOTTOM;
    } else if (FAlignment == alLeftCenter || FAlignment == alRightCenter || FAlignment == alCenterCenter) {
        flags |= DT_VCENTER;
    }
    return flags;
}

void TuiCustomGroupBox::PrepareCaptionFont(TuiCanvas& canvas) const {
    canvas.Font().Assign(&ActiveEditStyle().Font());
    const TuiCustomLookAndFeelPainterClass painter = CaptionColorPainter();
    if (painter == nullptr) {
        return;
    }
    const vcl::TColor color =
        IsPanel()
            ? painter->GroupTextColor()
            : painter->GroupCaptionTextColor(Enabled(), PainterCaptionPosition(AlignmentToCaptionPosition(FAlignment)));
    if (color != vcl::clDefault) {
        canvas.Font().SetColor(color);
    }
}

vcl::TSize TuiCustomGroupBox::CaptionTextSize(TuiCanvas& canvas) const {
    // An empty caption measures zero, without setting up the font.
    if (Caption().empty()) {
        return {0, 0};
    }
    PrepareCaptionFont(canvas);
    canvas.Canvas().RequireFont();
    vcl::TRect rect{0, 0, 1, 1};
    // DT_CALCRECT does not draw; it grows the 1 by 1 rectangle to the caption's extent.
    DrawTextColored(canvas.Handle(), Caption(), rect, DT_CALCRECT | CaptionTextFlags(), vcl::clDefault, true);
    return {rect.Width(), rect.Height()};
}

int32_t TuiCustomGroupBox::CaptionFontHeight(TuiCanvas& canvas) const {
    // The font is set up first, so the height is that of the caption's own font.
    PrepareCaptionFont(canvas);
    return canvas.GetTextHeight(u"Wg");
}

// The border on the style's edges and the shadow; the frame on the caption's side runs through the caption's middle.
vcl::TRect TuiCustomGroupBox::BorderExtent(TuiCanvas& canvas) const {
    const int32_t width = BorderWidth();
    const TuiBorders edges = ActiveEditStyle().Edges();
    vcl::TRect extent{edges.Contains(bLeft) ? width : 0, edges.Contains(bTop) ? width : 0,
                      edges.Contains(bRight) ? width : 0, edges.Contains(bBottom) ? width : 0};
    if (HasCaptionShadow()) {
        extent.Right += uiContainerShadowDepth;
        extent.Bottom += uiContainerShadowDepth;
    }
    // Panels and centred captions cut no gap in the frame. Otherwise the caption side becomes half
    // the font height (plus 1 on top or bottom), replacing the border width there. Example: font
    // height 15 gives a top of 8 or a left of 7.
    if (!IsPanel() && FAlignment != alCenterCenter) {
        const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(FAlignment);
        const int32_t half = CaptionFontHeight(canvas) / 2;
        CaptionSide(extent, position) = position == cpTop || position == cpBottom ? half + 1 : half;
    }
    return extent;
}

vcl::TRect TuiCustomGroupBox::ClientMargins(TuiCanvas& canvas) const {
    vcl::TRect margins = BorderExtent(canvas);
    const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(FAlignment);
    // The skin's insets are added on every side.
    if (HasSkin()) {
        const TuiCustomLookAndFeelPainterClass painter = Painter();
        const vcl::TRect insets =
            IsPanel() ? painter->PanelInsets() : painter->GroupFrameInsets(false, PainterCaptionPosition(position));
        margins = {margins.Left + insets.Left, margins.Top + insets.Top, margins.Right + insets.Right,
                   margins.Bottom + insets.Bottom};
        // The band's growth lies before the caption, or past the far side when it reaches out of the client area.
        const bool nonClient = HasNonClientCaption();
        if (position == cpTop) {
            (nonClient ? margins.Bottom : margins.Top) += CaptionExtra();
        } else if (position == cpLeft) {
            (nonClient ? margins.Right : margins.Left) += CaptionExtra();
        }
    }
    if (!IsPanel() && FAlignment != alCenterCenter) {
        int32_t& side = CaptionSide(margins, position);
        // The caption side becomes the full font height plus the earlier side plus 3 without a
        // skin. Example: a top of 8 with font height 15 gives 26.
        side = CaptionFontHeight(canvas) + side + (HasSkin() ? 0 : 3);
    }
    return margins;
}

// Measured on the shared screen canvas: the client area is asked for before the window exists.
vcl::TRect TuiCustomGroupBox::GetClientBounds() const {
    TuiScreenCanvas* canvas = GetSharedScreenCanvas();
    // With no shared canvas the whole control is the client area, with no margins.
    if (canvas == nullptr) {
        return {0, 0, Width(), Height()};
    }
    vcl::TRect rect = Deflate({0, 0, Width(), Height()}, ClientMargins(*canvas));
    if (IsPanel()) {
        const int32_t border = FPanelStyle->BorderWidth();
        rect = Deflate(rect, {border, border, border, border});
    }
    return rect;
}

void TuiCustomGroupBox::AdjustClientRect(vcl::TRect& rect) {
    // While the control is being destroyed, the rectangle passed in is kept as it is.
    if (ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    rect = GetClientBounds();
}

TuiGroupBoxLayout TuiCustomGroupBox::CalculateSkinLayout(TuiCanvas& canvas) const {
    const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(FAlignment);
    const vcl::TSize text = CaptionTextSize(canvas);
    PrepareCaptionFont(canvas);
    // The band is at least one text line thick, even for an empty or short caption.
    const vcl::TSize size{text.cx, std::max(text.cy, canvas.GetTextHeight(u"Qq"))};
    TuiGroupBoxLayout layout =
        SkinCaptionLayout(FAlignment, {Width(), Height()}, size,
                          Painter()->GroupFrameInsets(true, PainterCaptionPosition(position)), HasNonClientCaption());
    int32_t thickness = IsVerticalCaption() ? layout.CaptionRect.Width() : layout.CaptionRect.Height();
    // The handler may change the thickness, and the caption rectangle is then set to what it
    // returns.
    if (FOnMeasureCaptionHeight) {
        FOnMeasureCaptionHeight(const_cast<TuiCustomGroupBox*>(this), Painter(), thickness);
    }
    SetCaptionThickness(layout.CaptionRect, position, thickness);
    return layout;
}

TuiGroupBoxLayout TuiCustomGroupBox::CalculateLayout(TuiCanvas& canvas) const {
    // A skinned framed box has a layout of its own; a skinned panel is laid out like the other
    // panels.
    if (HasSkin() && !IsPanel()) {
        return CalculateSkinLayout(canvas);
    }
    const int32_t shadow = HasCaptionShadow() ? uiContainerShadowDepth : 0;
    const vcl::TSize box{Width(), Height()};
    const vcl::TSize text = CaptionTextSize(canvas);
    TuiGroupBoxLayout layout;
    if (IsPanel()) {
        const int32_t border = BorderWidth();
        layout.FrameRect = {0, 0, box.cx - shadow, box.cy - shadow};
        const vcl::TRect bounds = PanelCaptionBounds(
            FAlignment, Deflate(layout.FrameRect, {border, border, border, border}), FPanelStyle->CaptionIndent());
        // A panel without a caption gets only its frame rectangle; the text and caption rectangles
        // stay at their defaults.
        if (Caption().empty()) {
            return layout;
        }
        vcl::TRect measured{0, 0, bounds.Width(), 0};
        DrawTextColored(canvas.Handle(), Caption(), measured, DT_CALCRECT | CaptionTextFlags(), vcl::clDefault, true);
        layout.TextRect = PlacePanelCaption(FAlignment, bounds, {measured.Width(), measured.Height()});
        // Long text is clipped to the caption bounds, so it never paints outside the panel's
        // border.
        layout.CaptionRect = Intersection(layout.TextRect, bounds);
        return layout;
    }
    const vcl::TRect extent = BorderExtent(canvas);
    const int32_t width = BorderWidth();
    const TuiBorders edges = ActiveEditStyle().Edges();
    // The frame sits at the extent less the border on each bordered edge, so on the caption's side
    // it runs through the caption's middle. Example: a top extent of 8 with border 1 puts the
    // frame's top at 7.
    layout.FrameRect = {extent.Left - (edges.Contains(bLeft) ? width : 0),
                        extent.Top - (edges.Contains(bTop) ? width : 0),
                        box.cx - extent.Right + (edges.Contains(bRight) ? width : 0),
                        box.cy - extent.Bottom + (edges.Contains(bBottom) ? width : 0)};
    const vcl::TSize along = IsVerticalCaption() ? vcl::TSize{text.cx, text.cy} : text;
    layout.TextRect = StandardCaptionRect(FAlignment, box, shadow, along);
    layout.CaptionRect = layout.TextRect;
    return layout;
}

vcl::TColor TuiCustomGroupBox::FrameColor() const {
    const TuiEditBorderStyle style = ActiveEditStyle().BorderStyle();
    // Disabled ultra-flat and Office 2003 frames are drawn in the button shadow colour; disabled
    // frames in other styles keep the border colour.
    if (!Enabled() && (style == ebsUltraFlat || style == ebsOffice11)) {
        return vcl::clBtnShadow;
    }
    if (style == ebsUltraFlat) {
        return vcl::clHighlight;
    }
    if (style == ebsOffice11) {
        return Office11Colors().Office11HighlightBorderColor;
    }
    return ActiveEditStyle().BorderColor();
}

// The box takes its parent's colour unless its style assigns one.
bool TuiCustomGroupBox::HasOwnColor() const {
    return ActiveEditStyle().AssignedValues().Contains(esvColor) ||
           EditStyle(essNormal).AssignedValues().Contains(esvColor);
}

vcl::TColor TuiCustomGroupBox::BackgroundColor() const {
    if (HasOwnColor()) {
        return ActiveEditStyle().Color();
    }
    // Without a parent the face falls back to clBtnFace.
    return Parent() != nullptr ? Parent()->Color() : vcl::clBtnFace;
}

void TuiCustomGroupBox::Paint() {
    if (FOnCustomDraw) {
        // The handler can take over the whole paint by setting done.
        bool done = false;
        FOnCustomDraw(this, done);
        if (done) {
            return;
        }
    }
    if (IsPaintCopy()) {
        // A paint copy is drawn by the edit base, not by the box's own layout.
        return TuiCustomEdit::Paint();
    }
    // Laid out anew for every paint: a resize that repaints only what it uncovered must not meet an old layout.
    TuiCanvas& canvas = UICanvas();
    CalculateViewInfoAt(canvas, {-1, -1})->Paint(canvas);
}

bool TuiCustomGroupBox::NeedsRedrawOnResize() const {
    // The flag alone is not enough: a redraw on resize also needs native drawing, a skin or active
    // visual styles.
    return FRedrawOnResize && (IsNativeStyle() || HasSkin() || AreVisualStylesActive());
}

void TuiCustomGroupBox::PaintBackground(TuiCanvas& canvas, const TuiGroupBoxLayout& layout) {
    const TuiLookAndFeel& lookAndFeel = EditStyle(essNormal).LookAndFeel();
    // The looks are checked in order: skin first, then native, then the plain looks.
    if (HasSkin()) {
        return PaintSkinBackground(canvas, layout);
    }
    // An Office 2003 panel without native style takes the native path as well, where it reaches
    // PaintOffice11Panel.
    if (IsNativeStyle() || (IsPanel() && lookAndFeel.Kind() == lfOffice11 && !lookAndFeel.NativeStyle())) {
        return PaintNativeBackground(canvas, layout);
    }
    if (HasCaptionShadow()) {
        // The shadow lies outside the face rectangle, so filling the face afterwards leaves the
        // shadow showing.
        PaintContainerShadow(canvas, layout.FrameRect);
    }
    if (FTransparent) {
        DrawParentBackground(canvas);
        return;
    }
    const vcl::TRect face = HasCaptionShadow()
                                ? vcl::TRect{0, 0, Width() - uiContainerShadowDepth, Height() - uiContainerShadowDepth}
                                : vcl::TRect{0, 0, Width(), Height()};
    // A box without a parent fills with clBtnFace, which BackgroundColor returns.
    if (HasOwnColor() || Parent() == nullptr) {
        canvas.FillRectColor(face, BackgroundColor());
        return;
    }
    // Without a colour of its own the box shows what its parent paints: a gradient or skinned page is no plain colour.
    canvas.PushClipRegion();
    // The clip keeps the parent's background off the shadow area; every PushClipRegion is paired
    // with PopClipRegion.
    canvas.IntersectClipArea(face);
    DrawParentBackground(canvas);
    canvas.PopClipRegion();
}

// The skin's panel face, or its group frame over the client area (what its see-through parts leave open shows the
// parent), or its borderless group face.
void TuiCustomGroupBox::PaintSkinBackground(TuiCanvas& canvas, const TuiGroupBoxLayout& layout) {
    const vcl::TRect& rect = layout.FrameRect;
    // The handler can replace the whole skin background.
    if (DoCustomDrawContentBackground(canvas, rect)) {
        return;
    }
    const TuiCustomLookAndFeelPainterClass painter = Painter();
    if (IsPanel()) {
        painter->PaintPanelFace(canvas, rect, Enabled() ? uibsNormal : uibsDisabled);
        // A borderless skinned panel gets only its face.
        if (ActiveEditStyle().BorderStyle() != ebsNone) {
            painter->PaintGroupPanel(canvas, rect);
        }
        return;
    }
    if (ActiveEditStyle().BorderStyle() == ebsNone) {
        painter->PaintGroupBoxBackground(canvas, rect, rect);
        return;
    }
    const TuiGroupCaptionPosition position =
        PainterCaptionPosition(Caption().empty() ? cpNone : AlignmentToCaptionPosition(FAlignment));
    // Caption tails leave gaps in the skin's frame, so the parent's background is painted first to
    // show through them.
    if (painter->GroupCaptionTailWidth(false, position) != 0 || painter->GroupCaptionTailWidth(true, position) != 0) {
        DrawParentBackground(canvas);
    }
    painter->PaintGroupBoxCaptionText(canvas, rect, position, ActiveEditStyle().Edges());
}

// Through the visual styles: a framed box shows its parent where the theme's group-box part is see-through; a
// native panel shows its parent's themed face, an Office 2003 panel fills by its background kind.
void TuiCustomGroupBox::PaintNativeBackground(TuiCanvas& canvas, const TuiGroupBoxLayout& layout) {
    if (!IsPanel()) {
        const vcl::TRect bounds{0, 0, Width(), Height()};
        HTHEME theme = OpenThemeOfType(totButton);
        if (FTransparent) {
            DrawParentBackground(canvas);
        } else if (theme != nullptr &&
                   UxTheme().IsThemeBackgroundPartiallyTransparent(theme, groupBoxThemePart, Enabled() ? 1 : 2)) {
            PaintParentThemedBackground(canvas, bounds);
        } else {
            canvas.FillRectColor(bounds, BackgroundColor());
        }
        return;
    }
    vcl::TRect rect = layout.FrameRect;
    if (ActiveEditStyle().BorderStyle() != ebsNone) {
        // The face is inset by the look's frame width, so it does not cover the frame drawn later.
        const int32_t frame = EditStyle(essNormal).LookAndFeel().ActivePainter()->FrameWidth();
        rect = Deflate(rect, {frame, frame, frame, frame});
    }
    if (FTransparent) {
        DrawParentBackground(canvas);
    } else if (EditStyle(essNormal).LookAndFeel().NativeStyle()) {
        PaintParentThemedBackground(canvas, rect);
    } else {
        PaintOffice11Panel(canvas, rect);
    }
}

void TuiCustomGroupBox::PaintParentThemedBackground(TuiCanvas& canvas, const vcl::TRect& rect) {
    uiDrawThemeParentBackground(*this, canvas, rect);
}

// What the parent shows under the client area, which starts inside the window past a non-client caption band.
void TuiCustomGroupBox::DrawParentBackground(TuiCanvas& canvas) {
    const vcl::TRect margins = NonClientMargins();
    DrawTransparentControlBackground(
        *this, canvas, {margins.Left, margins.Top, Width() - margins.Right, Height() - margins.Bottom}, false);
}

bool TuiCustomGroupBox::DoCustomDrawContentBackground(TuiCanvas& canvas, const vcl::TRect& rect) {
    bool done = false;
    if (FOnCustomDrawContentBackground) {
        FOnCustomDrawContentBackground(this, canvas.Canvas(), rect, Painter(), done);
    }
    return done;
}

// An Office 2003 panel: the scheme's panel gradient, the colour halfway along it, or the style's colour.
void TuiCustomGroupBox::PaintOffice11Panel(TuiCanvas& canvas, const vcl::TRect& rect) {
    const TuxOffice11Colors& colors = Office11Colors();
    // An Office background kind not listed here paints nothing.
    switch (FPanelStyle->OfficeBackgroundKind()) {
    case pobkGradient:
        PaintGradientRect(canvas.Handle(), rect, colors.Office11BarLightColor, colors.Office11BarDarkColor, false);
        return;
    case pobkOffice11Color:
        canvas.FillRectColor(rect, MixColors(colors.Office11BarLightColor, colors.Office11BarDarkColor));
        return;
    case pobkStyleColor:
        canvas.FillRectColor(rect, BackgroundColor());
        return;
    }
}

// A skin draws its frame with the background; the other looks draw it on the style's edges.
void TuiCustomGroupBox::PaintFrame(TuiCanvas& canvas, const TuiGroupBoxLayout& layout) {
    if (HasSkin()) {
        return;
    }
    if (IsNativeStyle()) {
        return PaintNativeFrame(canvas, layout);
    }
    const TuiBorders edges = ActiveEditStyle().Edges();
    switch (ActiveEditStyle().BorderStyle()) {
    case ebsNone:
        return;
    case ebsFlat:
    case ebs3D:
        // Flat and 3D frames come from the painter; every other style draws a line in FrameColor
        // on the style's edges.
        Painter()->PaintGroupFrame(canvas, layout.FrameRect, Enabled(), gcpNone, edges);
        return;
    default:
        canvas.FrameRect(layout.FrameRect, FrameColor(), BorderWidth(), edges);
        return;
    }
}

// A native panel's frame is the look's; a framed box's is the theme's group-box part, its caption side running
// through the caption's middle.
void TuiCustomGroupBox::PaintNativeFrame(TuiCanvas& canvas, const TuiGroupBoxLayout& layout) {
    if (IsPanel()) {
        if (ActiveEditStyle().BorderStyle() != ebsNone) {
            EditStyle(essNormal).LookAndFeel().ActivePainter()->PaintFrame(canvas, layout.FrameRect);
        }
        return;
    }
    PrepareCaptionFont(canvas);
    // Half the caption's text height moves the theme frame's caption side inwards, so the line
    // passes through the caption's middle.
    const int32_t half = canvas.GetTextHeight(u"Qq") / 2;
    vcl::TRect rect{0, 0, Width(), Height()};
    switch (AlignmentToCaptionPosition(FAlignment)) {
    case cpTop:
        rect.Top = half;
        break;
    case cpBottom:
        rect.Bottom -= half;
        break;
    case cpLeft:
        rect.Left = half;
        break;
    case cpRight:
        rect.Right -= half;
        break;
    default:
        break;
    }
    // The theme frame is drawn on all four sides, whatever edges the style sets.
    TuiWinXPLookAndFeelPainter::Instance().PaintGroupFrame(canvas, rect, Enabled(), gcpNone, uiAllBorders);
}

void TuiCustomGroupBox::DrawCaption(TuiCanvas& canvas, const TuiGroupBoxLayout& layout) {
    if (Caption().empty() || layout.CaptionRect.IsEmpty()) {
        return;
    }
    // The clip is restored on both the normal path and the exception path.
    canvas.PushClipRegion();
    try {
        canvas.IntersectClipArea(layout.CaptionRect);
        bool done = false;
        if (FOnCustomDrawCaption) {
            FOnCustomDrawCaption(this, canvas.Canvas(), layout.CaptionRect, Painter(), done);
        }
        if (!done) {
            PrepareCaptionFont(canvas);
            if (HasSkin() && !IsPanel()) {
                // The skin's caption band is painted before the text, so the text lies on top of
                // it.
                PaintSkinCaptionBand(canvas, layout.CaptionRect);
            }
            const uint32_t flags = CaptionTextFlags();
            if (IsVerticalCaption()) {
                // A left caption is rotated counter-clockwise, and a right one clockwise.
                const TuiRotationAngle angle = AlignmentToCaptionPosition(FAlignment) == cpLeft
                                                   ? TuiRotationAngle::CounterClockwise
                                                   : TuiRotationAngle::Clockwise;
                DrawRotatedText(canvas, Caption(), layout.TextRect, flags | DT_VCENTER, canvas.Font().Color(), angle);
            } else {
                canvas.Canvas().RequireFont();
                vcl::TRect rect = layout.TextRect;
                DrawTextColored(canvas.Handle(), Caption(), rect, flags, canvas.Font().Color(), true);
            }
        }
    } catch (...) {
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
}

// Without a border the band's element is drawn as large as the frame's insets would make it, so that its own edges
// fall outside the box.
void TuiCustomGroupBox::PaintSkinCaptionBand(TuiCanvas& canvas, const vcl::TRect& captionRect) {
    const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(FAlignment);
    vcl::TRect rect = captionRect;
    if (ActiveEditStyle().BorderStyle() == ebsNone) {
        const vcl::TRect insets =
            Painter()->GroupFrameInsets(false, PainterCaptionPosition(OppositeCaptionPosition(position)));
        rect = {rect.Left - insets.Left, rect.Top - insets.Top, rect.Right + insets.Right, rect.Bottom + insets.Bottom};
    }
    Painter()->PaintGroupBoxCaption(canvas, rect, PainterCaptionPosition(position));
}

void TuiCustomGroupBox::Dispatch(vcl::TMessage& message) {
    if (message.Msg == vcl::CM_DIALOGCHAR) {
        // Dialog characters are checked for the caption's accelerator; every other message goes to
        // the edit base.
        return DialogChar(message);
    }
    TuiCustomEdit::Dispatch(message);
}

// The caption's accelerator moves the focus to the first child inside the box.
void TuiCustomGroupBox::DialogChar(vcl::TMessage& message) {
    if (vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption()) && CanFocus()) {
        // FAcceleratorSelecting is true only while SelectNext runs.
        FAcceleratorSelecting = true;
        SelectNext(nullptr, true, true);
        FAcceleratorSelecting = false;
        // A Result of 1 marks the key as handled, so it goes no further.
        message.Result = 1;
        return;
    }
    // If the key is not this caption's accelerator, or the box cannot take focus, the edit base
    // handles the message.
    TuiCustomEdit::Dispatch(message);
}

} // namespace ui
