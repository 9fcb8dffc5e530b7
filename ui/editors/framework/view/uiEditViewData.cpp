/*
 * Works out how an editor looks before it is painted: Calculate fills a TuiCustomEditViewInfo with
 * the container state, the edit style for that state, border extents and colours, the laid-out
 * buttons with their visual states, and the client rectangle left for the value. Between these
 * steps the view data keeps the current style pointer, container state, native-style flag, stretch
 * flag and outermost-button slots, so the order inside Calculate matters: first state and style,
 * then colours, then buttons, and last the client rectangle, which is cut back by the button
 * bounds. GetEditSize runs the same calculation on an unbounded rectangle to find the frame round
 * the content, then adds the content's own size.
 */
#include "ui/editors/framework/view/uiEditViewData.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "vcl/controls/SizeConstraints.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace ui {

namespace {

// A standalone editor's shadow widens its border extent by this many pixels on the right and
// bottom.
constexpr int32_t editShadowSize = 3;
// Theme parts and the fill-colour property.
constexpr int32_t themeEditText = 1;
constexpr int32_t themeButtonPushButton = 1;
constexpr int32_t themeComboDropDown = 1;
constexpr int32_t themeComboDropDownRight = 6;
constexpr int32_t themeComboDropDownLeft = 7;
constexpr int32_t themeFillColor = 3802;

// The theme's margins round part 1's content in a 100 x 100 rectangle.
vcl::TRect ThemeContentMargins(HTHEME theme, int32_t part) {
    // A fixed box lets each margin be read as the distance between the content edge and the box
    // edge; for example, content {2, 3, 97, 96} gives margins {2, 3, 3, 4}.
    const vcl::TRect bounds{0, 0, 100, 100};
    vcl::TRect content = bounds;
    UxTheme().GetThemeBackgroundContentRect(theme, nullptr, part, 1, bounds, content);
    return {content.Left, content.Top, 100 - content.Right, 100 - content.Bottom};
}

// The only visible button is a drop-down: it draws as a combo box's.
bool HasComboLook(const TuiEditButtons& buttons) {
    const TuiEditButton* only = nullptr;
    for (int32_t i = 0; i < buttons.Count(); ++i) {
        if (buttons.Items(i).Visible()) {
            // A second visible button rules out the combo look at once.
            if (only != nullptr) {
                return false;
            }
            only = &buttons.Items(i);
        }
    }
    // Having no visible button also means no combo look.
    return only != nullptr && only->Kind() == bkDown;
}

// True while any of the three mouse buttons is held, whatever the keyboard modifiers.
bool HoldsMouseButton(vcl::TShiftState shift) {
    return shift.Contains(vcl::ssLeft) || shift.Contains(vcl::ssRight) || shift.Contains(vcl::ssMiddle);
}

// The left button alone: left plus right counts as not left-only.
bool OnlyLeftButton(vcl::TShiftState shift) {
    return shift.Contains(vcl::ssLeft) && !shift.Contains(vcl::ssRight) && !shift.Contains(vcl::ssMiddle);
}

// A half-open test: the right and bottom edges lie outside, so a point at rect.Right misses.
bool PointInRect(const vcl::TRect& rect, vcl::TPoint point) {
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top && point.Y < rect.Bottom;
}

} // namespace

// Keeps properties and style by address, so both must outlive the view data; the offsets are set
// at once, so GetContentOffsetsSize can be used before any Calculate.
TuiCustomEditViewData::TuiCustomEditViewData(TuiCustomEditProperties& properties, TuiCustomEditStyle& style,
                                             bool isInplace)
    : FProperties(&properties), FStyle(&style), FIsInplace(isInplace) {
    InitFromProperties();
}

void TuiCustomEditViewData::InitFromProperties() {
    // The default content offsets, by whether the value is painted in place.
    FContentOffsets = FIsInplace ? vcl::TRect{1, 1, 1, 1} : vcl::TRect{1, 1, 1, 3};
}

// Themed buttons in a cell need a pixel more height than the line of text beside them.
vcl::TSize TuiCustomEditViewData::GetContentOffsetsSize() const {
    const bool themedButtonsInplace =
        FIsInplace && FProperties->Buttons().Count() > 0 && IsNativeStyle(FStyle->LookAndFeel());
    // The width is a fixed 3. The height is top plus bottom offset: 1 + 3 = 4 standalone, or 1 + 1
    // + 1 = 3 in place with themed buttons.
    return {3, FContentOffsets.Top + FContentOffsets.Bottom + (themedButtonsInplace ? 1 : 0)};
}

TuiContainerState TuiCustomEditViewData::GetContainerState(const vcl::TRect& bounds, vcl::TPoint mousePos,
                                                           vcl::TShiftState shift) const {
    // In place, the hot area is the bounds less InplaceContentOffsets; standalone, it is HotArea
    // when set, else the whole bounds.
    return ContainerStateIn(FIsInplace ? DeflateRectByMargins(bounds, InplaceContentOffsets) : HotArea.value_or(bounds),
                            mousePos, shift);
}

TuiContainerState TuiCustomEditViewData::ContainerStateIn(const vcl::TRect& hotArea, vcl::TPoint mousePos,
                                                          vcl::TShiftState shift) const {
    // Precedence runs as follows: disabled beats everything, design time gives plain normal with
    // no hot tracking, and focus gives active, with hot tracking added on top of that.
    if (!Enabled) {
        return {csDisabled};
    }
    if (IsDesigning) {
        return {csNormal};
    }
    TuiContainerState state{Focused ? csActive : csNormal};
    // The pointer makes the editor hot only while no mouse button is held, unless the editor holds
    // the capture, so a drag that enters from elsewhere does not light it.
    if (PointInRect(hotArea, mousePos) && (!HoldsMouseButton(shift) || HoldsMouseCapture)) {
        state.Include(csHotTrack);
    }
    return state;
}

TuiEditBorderStyle TuiCustomEditViewData::GetBorderStyleForExtent() const {
    // In place there is no border extent; standalone, ultra-flat and Office 2003 borders take the
    // space of a single border.
    if (FIsInplace) {
        return ebsNone;
    }
    const TuiEditBorderStyle style = FStyle->BorderStyle();
    return style == ebsUltraFlat || style == ebsOffice11 ? ebsSingle : style;
}

vcl::TRect TuiCustomEditViewData::GetBorderExtentByEdges(int32_t width) const {
    // Each side named in the style's edges gets width and the others get 0; for example, width 2
    // with left and bottom edges gives {2, 0, 0, 2}.
    const TuiBorders edges = FStyle->Edges();
    return {edges.Contains(bLeft) ? width : 0, edges.Contains(bTop) ? width : 0, edges.Contains(bRight) ? width : 0,
            edges.Contains(bBottom) ? width : 0};
}

bool TuiCustomEditViewData::HasShadow() const {
    // A themed editor never draws the style's shadow.
    return FStyle->Shadow() && !IsNativeStyle(FStyle->LookAndFeel());
}

bool TuiCustomEditViewData::IsNativeStyle(const TuiLookAndFeel& lookAndFeel) {
    // Native style needs both the look-and-feel's request and an edit theme that actually opens.
    return lookAndFeel.NativeStyle() && OpenThemeOfType(totEdit) != nullptr;
}

int32_t TuiCustomEditViewData::GetEditNativeState() const {
    // The checks run in order (disabled, hot, focused, then read-only or plain), so a hot, focused
    // editor returns the hot value.
    if (!Enabled) {
        return 4;
    }
    if (FContainerState.Contains(csHotTrack)) {
        return 2;
    }
    if (Focused) {
        return 5;
    }
    return FProperties->GetReadOnly() ? 6 : 1;
}

// Standalone, the extent is the border plus 3 shadow pixels on the right and bottom; for example,
// a {1, 1, 1, 1} border with a shadow becomes {1, 1, 4, 4}.
vcl::TRect TuiCustomEditViewData::GetBorderExtent() const {
    if (FIsInplace) {
        return InplaceContentOffsets;
    }
    vcl::TRect extent = GetStandaloneBorderExtent();
    if (HasShadow()) {
        extent.Right += editShadowSize;
        extent.Bottom += editShadowSize;
    }
    return extent;
}

vcl::TRect TuiCustomEditViewData::GetStandaloneBorderExtent() const {
    // The checks run in order: skin first, then a see-through border, then the theme, then
    // per-edge widths of the extent's border style.
    if (FStyle->LookAndFeel().SkinPainter() != nullptr) {
        return GetSkinBorderExtent();
    }
    if (FStyle->TransparentBorder()) {
        return {2, 2, 2, 2};
    }
    // The theme's frame is two pixels whatever border the style names; only no border at all takes none.
    if (IsNativeStyle(FStyle->LookAndFeel())) {
        return FStyle->MainStyle().BorderStyle() == ebsNone ? vcl::TRect{} : vcl::TRect{2, 2, 2, 2};
    }
    return GetBorderExtentByEdges(EditBorderWidth(GetBorderStyleForExtent()));
}

// The distance from the bounds to where content may begin. For a non-native standalone editor it
// equals the border extent, shadow included; for a native one with a border it is the edit theme's
// own content margins.
vcl::TRect TuiCustomEditViewData::GetClientExtent() const {
    if (FIsInplace) {
        return InplaceContentOffsets;
    }
    if (!IsNativeStyle(FStyle->LookAndFeel())) {
        return GetBorderExtent();
    }
    const TuiEditBorderStyle baseBorder = FStyle->MainStyle().BorderStyle();
    if (baseBorder == ebsNone) {
        return FStyle->TransparentBorder() ? vcl::TRect{2, 2, 2, 2} : vcl::TRect{};
    }
    return ThemeContentMargins(OpenThemeOfType(totEdit), themeEditText);
}

// Under a skin every border is one ring (the thick one two), a see-through border counting as thick; none is drawn
// only for ebsNone with an opaque border.
vcl::TRect TuiCustomEditViewData::GetSkinBorderExtent() const {
    // The extent's border style already maps ultra-flat and Office 2003 to single before the skin
    // width is chosen.
    const TuiEditBorderStyle style = GetBorderStyleForExtent();
    if (style == ebsNone && !FStyle->TransparentBorder()) {
        return {};
    }
    return GetBorderExtentByEdges(SkinEditBorderWidth(FStyle->TransparentBorder() ? ebsThick : style));
}

vcl::TColor TuiCustomEditViewData::GetBorderColor() const {
    // Active means focused, or hot when the style hot-tracks; a skin picks its colour from that
    // alone.
    const bool active =
        FContainerState.Contains(csActive) || (FContainerState.Contains(csHotTrack) && FStyle->HotTrack());
    if (const TuiCustomLookAndFeelPainterClass skin = FStyle->LookAndFeel().SkinPainter()) {
        return skin->ContainerBorderColorFor(active);
    }
    const TuiEditBorderStyle style = FStyle->BorderStyle();
    // Only the two flat looks change colour with state; every other border keeps the style's
    // border colour.
    if (style != ebsUltraFlat && style != ebsOffice11) {
        return FStyle->BorderColor();
    }
    // At design time an enabled flat editor is shown highlighted, as if active.
    if (active || (IsDesigning && Enabled)) {
        return GetHighlightBorderColor(style == ebsOffice11);
    }
    return vcl::clBtnShadow;
}

// The state's colour (a skin's), unless the editor shows its parent's colour; else a disabled native editor without a
// colour of its own takes the edit field's themed fill.
vcl::TColor TuiCustomEditViewData::BackgroundColor(const TuiCustomEditViewInfo& viewInfo,
                                                   vcl::TColor stateBackground) const {
    if (viewInfo.EditPrefersParentColor()) {
        return FStyle->Color();
    }
    if (stateBackground != vcl::clDefault) {
        return stateBackground;
    }
    if (FNativeStyle && !Enabled && !FStyle->IsStyleValueAssigned(esvColor)) {
        uint32_t fill = 0;
        // The part depends on the system version. A nonzero result from GetThemeColor falls
        // through to the style's colour.
        const int32_t part = OSFlags().IsWinVistaOrLater ? 3 : 1;
        if (UxTheme().GetThemeColor(OpenThemeOfType(totEdit), part, GetEditNativeState(), themeFillColor, fill) == 0) {
            return static_cast<vcl::TColor>(fill);
        }
    }
    return FStyle->Color();
}

TuiEditButtonStyle TuiCustomEditViewData::GetButtonStyle() const {
    // An explicit button style always wins.
    const TuiEditButtonStyle own = FStyle->ButtonStyle();
    if (own != btsDefault) {
        return own;
    }
    const TuiEditBorderStyle border = FStyle->BorderStyle();
    // In place, or borderless without hot tracking, the kind clamped to 3 picks the style, so
    // every kind past the fourth gets the Office 2003 buttons.
    if (FIsInplace || (border == ebsNone && !FStyle->HotTrack())) {
        static constexpr TuiEditButtonStyle byKind[] = {btsFlat, bts3D, btsUltraFlat, btsOffice11};
        return byKind[std::min<int>(FStyle->LookAndFeel().Kind(), 3)];
    }
    // The table is read by the border style's ordinal, so its entries must line up with that
    // enum's order.
    static constexpr TuiEditButtonStyle byBorder[] = {btsSimple, btsHotFlat,   bts3D,      btsFlat,
                                                      bts3D,     btsUltraFlat, btsOffice11};
    return byBorder[border];
}

bool TuiCustomEditViewData::ButtonsStretch(const vcl::TRect& bounds) const {
    const uint8_t mode = FProperties->ButtonsOnlyMode();
    // In place, any nonzero buttons-only mode stretches unless the bounds reach INT_MAX, as in
    // GetEditSize's measuring pass; standalone, only mode 1 stretches.
    return FIsInplace ? bounds.Right != INT_MAX && mode != 0 : mode == 1;
}

void TuiCustomEditViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                      TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                      std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    // Only mouse buttons are kept, so the hot and pressed tests below see no Shift, Alt or Ctrl.
    shift.Exclude(vcl::ssShift).Exclude(vcl::ssAlt).Exclude(vcl::ssCtrl);
    // A skin paints the editor itself, so the theme does not.
    FNativeStyle = IsNativeStyle(FStyle->LookAndFeel()) && FStyle->LookAndFeel().SkinPainter() == nullptr;
    viewInfo.SkinPainter = FStyle->LookAndFeel().SkinPainter();
    // The width of the border as last framed (FramedBorderStyle if set, else the previous style in
    // the view info) is taken before the new state is applied, so the two can be compared below.
    const int32_t previousBorderWidth = EditBorderWidth(FramedBorderStyle.value_or(viewInfo.EditBorderStyle));
    // Applying the state also swaps FStyle to that state's style, so every FStyle read below sees
    // the hot, focused or disabled style.
    ApplyStateAndBorderStyle(viewInfo, GetContainerState(bounds, mousePos, shift));
    // A state's style may frame the editor thinner than the picture before (a hot style's single border after a thick
    // one), which moves a see-through border's inner edge outwards: the pointer is tested against the final border.
    if (!FIsInplace && !FNativeStyle && EditBorderWidth(viewInfo.EditBorderStyle) < previousBorderWidth) {
        // HotAreaWithBorder, when set, gives the hot area for the new, thinner border style;
        // otherwise HotArea or the bounds are used.
        const vcl::TRect hotArea =
            HotAreaWithBorder ? HotAreaWithBorder(viewInfo.EditBorderStyle) : HotArea.value_or(bounds);
        ApplyStateAndBorderStyle(viewInfo, ContainerStateIn(hotArea, mousePos, shift));
    }
    viewInfo.Properties = FProperties;
    // Must come before CalculateButtons, whose layout and outermost flags read FStretchButtons.
    FStretchButtons = ButtonsStretch(bounds);

    viewInfo.Bounds = bounds;
    viewInfo.Enabled = Enabled;
    viewInfo.Focused = Focused;
    viewInfo.IsDesigning = IsDesigning;
    viewInfo.IsInplace = FIsInplace;
    viewInfo.Selected = Selected;
    viewInfo.ErasesBackground = Edit != nullptr && Edit->ErasesBackground();
    viewInfo.PaintOptions = PaintOptions;
    viewInfo.Edges = FStyle->Edges();
    viewInfo.Font = &FStyle->Font();
    viewInfo.Shadow = !FIsInplace && HasShadow();
    viewInfo.Transparent = FProperties->Transparent();

    viewInfo.NativeStyle = FNativeStyle;
    // The theme state is 0 whenever the theme is not used.
    viewInfo.ThemeState = FNativeStyle ? GetEditNativeState() : 0;
    viewInfo.BorderExtent = GetBorderExtent();
    // BorderRect is the area inside both the border and the shadow.
    viewInfo.BorderRect = DeflateRectByMargins(bounds, viewInfo.BorderExtent);
    // In-place offsets that are all zero count as none.
    viewInfo.HasInplaceOffsets = InplaceContentOffsets != vcl::TRect{};
    if (!FIsInplace) {
        viewInfo.BorderColor = GetBorderColor();
    }
    // GetColorSettings leaves clDefault when the state sets no colour; the style's colours then
    // apply.
    vcl::TColor stateBackground = vcl::clDefault;
    vcl::TColor stateText = vcl::clDefault;
    viewInfo.GetColorSettings(stateBackground, stateText);
    viewInfo.TextColor = stateText != vcl::clDefault ? stateText : FStyle->TextColor();
    viewInfo.BackgroundColor = BackgroundColor(viewInfo, stateBackground);

    // Each button copies the background colour computed above, so buttons come after the colours,
    // and the client rectangle comes after the buttons because their bounds cut it back.
    CalculateButtons(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    viewInfo.ClientRect = DeflateRectByMargins(bounds, CalculateClientRect(viewInfo));
    viewInfo.PopupBorderStyle = FStyle->PopupBorderStyle();
    // A default popup border is implied only when an editor control is attached.
    if (viewInfo.PopupBorderStyle == epbsDefault && viewInfo.Edit != nullptr) {
        viewInfo.PopupBorderStyle = ImpliedPopupBorderStyle(viewInfo);
    }
}

void TuiCustomEditViewData::ApplyStateAndBorderStyle(TuiCustomEditViewInfo& viewInfo, TuiContainerState state) {
    FContainerState = state;
    viewInfo.ContainerState = state;
    if (Edit != nullptr) {
        // Without an editor control, FStyle stays the style given at construction.
        FStyle = &EditStyleFor(state);
    }
    const bool hotOrFocused = state.Contains(csActive) || state.Contains(csHotTrack);
    // 0 when hot tracking does not apply (design time, in place, or a style without it); 2 when
    // hot or focused; otherwise 1.
    viewInfo.HotTrackMode = (IsDesigning || !FStyle->HotTrack() || FIsInplace) ? 0 : (hotOrFocused ? 2 : 1);
    // In place or non-native, the editor frames by the extent's border style; a native standalone
    // editor keeps the main style's border, which the theme draws. FNativeStyle must already be
    // set by Calculate.
    viewInfo.EditBorderStyle =
        FIsInplace || !FNativeStyle ? GetBorderStyleForExtent() : FStyle->MainStyle().BorderStyle();
}

TuiCustomEditStyle& TuiCustomEditViewData::EditStyleFor(TuiContainerState state) const {
    // Disabled beats focused, which beats hot. The hot style is taken only when the normal style
    // hot-tracks, so the hot style's own setting does not decide it.
    if (state.Contains(csDisabled)) {
        return Edit->EditStyle(essDisabled);
    }
    if (state.Contains(csActive)) {
        return Edit->EditStyle(essFocused);
    }
    if (state.Contains(csHotTrack) && Edit->EditStyle(essNormal).HotTrack()) {
        return Edit->EditStyle(essHot);
    }
    return Edit->EditStyle(essNormal);
}

// An editor's popup frames itself as the editor is framed: by its border, or by the look its buttons or its host
// imply when it has none.
TuiEditPopupBorderStyle TuiCustomEditViewData::ImpliedPopupBorderStyle(const TuiCustomEditViewInfo& viewInfo) const {
    // Indexed by look-and-feel kind clamped to 3, as in GetButtonStyle.
    static constexpr TuiEditPopupBorderStyle byKind[] = {epbsFlat, epbsFrame3D, epbsSingle, epbsSingle};
    if (FIsInplace) {
        return byKind[std::min<int>(FStyle->LookAndFeel().Kind(), 3)];
    }
    // With a border, or without buttons, the popup is flat for no border or a flat border, and
    // single for any other border.
    if (viewInfo.EditBorderStyle != ebsNone || viewInfo.ButtonCount() == 0) {
        return viewInfo.EditBorderStyle == ebsNone || viewInfo.EditBorderStyle == ebsFlat ? epbsFlat : epbsSingle;
    }
    // Borderless with buttons: the button style's ordinal picks a kind here, and that kind picks
    // the popup border.
    static constexpr TuiLookAndFeelKind kindOfButtons[] = {lfStandard, lfStandard,  lfFlat,    lfFlat,
                                                           lfFlat,     lfUltraFlat, lfOffice11};
    return byKind[kindOfButtons[GetButtonStyle()]];
}

void TuiCustomEditViewData::CalculateButtons(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                             TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                             std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    const TuiEditButtons& buttons = FProperties->Buttons();
    const TuiEditButtonTransparency transparency = FStyle->ButtonTransparency();
    const bool active = FContainerState.Contains(csActive);
    const bool hot = FContainerState.Contains(csHotTrack);
    const int32_t visibleCount = buttons.VisibleCount();
    // No buttons are shown when none is visible, when they hide while inactive and the editor is
    // not focused, or when they hide unless selected and the editor is neither focused nor hot.
    if (visibleCount == 0 || (!active && transparency == ebtHideInactive) ||
        (!active && !hot && transparency == ebtHideUnselected)) {
        viewInfo.SetButtonCount(0);
        return;
    }
    viewInfo.SetButtonCount(visibleCount);
    viewInfo.ButtonCaptured = false;
    // keepPressed carries the last pressed slot into this pass, so a held press survives a
    // recalculation; -1 matches no slot.
    const int32_t previousPressed = keepPressed ? viewInfo.PressedIndex : -1;
    // ButtonStateAt sets these again for the slots it finds hot or pressed.
    viewInfo.PressedIndex = viewInfo.HotIndex = -1;
    LayOutButtons(canvas, bounds, viewInfo);
    for (int32_t i = 0; i < visibleCount; ++i) {
        TuiEditButtonViewInfo& info = viewInfo.Buttons(i);
        TuiEditButtonVisualState state = ButtonStateAt(viewInfo, i, shift, button, mousePos, previousPressed);
        // The handler may change the computed state before it is stored.
        if (viewInfo.OnGetButtonState) {
            viewInfo.OnGetButtonState(viewInfo, info, state);
        }
        info.State = state;
        // Runs after the state is stored, because the theme state is derived from it.
        CalculateButtonNativeInfo(info);
    }
    // Relies on FSides as filled in by LayOutButtons.
    FlagOutermostButtons(viewInfo);
}

void TuiCustomEditViewData::LayOutButtons(TuiCanvas& canvas, const vcl::TRect& bounds,
                                          TuiCustomEditViewInfo& viewInfo) {
    const TuiEditButtons& buttons = FProperties->Buttons();
    // Cleared before LayOutEditButton records each side's outermost slots.
    FSides = {};
    // A native drop-down of the newer themes covers the whole editor's height and its own edge.
    const bool comboOverBounds = !FIsInplace && FNativeStyle && OSFlags().IsWinVistaOrLater && HasComboLook(buttons);
    vcl::TRect rect = comboOverBounds ? bounds : DeflateRectByMargins(bounds, GetClientExtent());
    // The width before any button is placed, clamped at 0 for an inverted rectangle.
    const int32_t fullWidth = std::max(rect.Right - rect.Left, 0);
    const TuiEditButtonStyle style = GetButtonStyle();
    bool fontSet = false;
    // Buttons are walked from last to first and fill slots from the end, so slots keep the visible
    // order; for example, visible buttons 0, 2 and 3 of four take slots 0, 1 and 2, and button 3
    // is laid out first.
    int32_t slot = viewInfo.ButtonCount();
    for (int32_t index = buttons.Count() - 1; index >= 0; --index) {
        if (!buttons.Items(index).Visible()) {
            continue;
        }
        --slot;
        if (buttons.Items(index).Kind() == bkText && !fontSet) {
            // Captions are measured in the font they are drawn in, which the picture may still change.
            canvas.SetFont(FStyle->Font());
            viewInfo.AdjustTextParams(canvas);
            fontSet = true;
        }
        TuiEditButtonViewInfo& info = viewInfo.Buttons(slot);
        info.Style = style;
        CalculateButtonViewInfo(viewInfo, slot, index);
        // The width left in rect after the loop is passed on as the free width for stretching.
        LayOutEditButton(info, slot, CalculateEditButtonWidth(canvas, info), rect, FSides);
    }
    StretchButtons(viewInfo, fullWidth, std::max(rect.Right - rect.Left, 0));
}

void TuiCustomEditViewData::StretchButtons(TuiCustomEditViewInfo& viewInfo, int32_t fullWidth,
                                           int32_t freeWidth) const {
    if (!FStretchButtons) {
        return;
    }
    // Pointers to every slot's info in slot order; IsButtonWidthFixed decides, by index, which
    // slots keep their width.
    std::vector<TuiEditButtonViewInfo*> laid;
    for (int32_t i = 0; i < viewInfo.ButtonCount(); ++i) {
        laid.push_back(&viewInfo.Buttons(i));
    }
    AdjustEditButtonWidths(laid, fullWidth, freeWidth, [this](int32_t index) { return IsButtonWidthFixed(index); });
}

void TuiCustomEditViewData::CalculateButtonViewInfo(TuiCustomEditViewInfo& viewInfo, int32_t slot,
                                                    int32_t buttonIndex) {
    TuiEditButton& button = FProperties->Buttons().Items(buttonIndex);
    TuiEditButtonViewInfo& info = viewInfo.Buttons(slot);
    info.ButtonIndex = buttonIndex;
    info.Kind = button.Kind();
    // The slot count equals the visible count here, so the combo look means a single visible
    // drop-down button.
    info.ComboLook = viewInfo.ButtonCount() == 1 && button.Kind() == bkDown;
    if (button.Kind() == bkText) {
        info.Caption = button.Caption();
        const TuiCustomLookAndFeelPainterClass skin = FStyle->LookAndFeel().SkinPainter();
        // A skin's caption colour replaces the button's own.
        info.TextColor = skin != nullptr ? skin->EditButtonCaptionColor() : button.TextColor();
        info.VisibleCaption = button.ShownCaption();
    }
    info.ContentAlignment = button.ContentAlignment();
    info.Default = button.Default();
    info.EraseBackground = viewInfo.ErasesBackground;
    info.Glyph = button.HasGlyph() ? &button.Glyph() : nullptr;
    info.Gradient = FStyle->GradientButtons();
    info.Hint = button.Hint();
    info.Inplace = FIsInplace;
    info.LeftAlignment = button.LeftAlignment();
    // Cleared here and set later by FlagOutermostButtons.
    info.Leftmost = info.Rightmost = false;
    info.Native = viewInfo.NativeStyle;
    info.Stretchable = button.Stretchable();
    info.Width = button.Width();
    // A zero width asks OnGetDefaultButtonWidth, which may leave it at 0.
    if (info.Width == 0 && OnGetDefaultButtonWidth) {
        OnGetDefaultButtonWidth(*this, buttonIndex, info.Width);
    }
    const TuiEditButtonTransparency transparency = FStyle->ButtonTransparency();
    const bool hotOrFocused = FContainerState.Contains(csActive) || FContainerState.Contains(csHotTrack);
    // Transparent always, or only while the editor is neither focused nor hot.
    info.Transparent = transparency == ebtAlways || (transparency == ebtInactive && !hotOrFocused);
    info.BackgroundColor = viewInfo.BackgroundColor;
}

bool TuiCustomEditViewData::IsButtonEnabled(const TuiEditButtonViewInfo& info) const {
    return FProperties->Buttons().Items(info.ButtonIndex).Enabled();
}

TuiEditButtonVisualState TuiCustomEditViewData::ButtonStateAt(TuiCustomEditViewInfo& viewInfo, int32_t slot,
                                                              vcl::TShiftState shift,
                                                              std::optional<vcl::TMouseButton> button,
                                                              vcl::TPoint mousePos, int32_t previousPressed) {
    TuiEditButtonViewInfo& info = viewInfo.Buttons(slot);
    // A disabled editor or button is disabled whatever the mouse does.
    if (!Enabled || !IsButtonEnabled(info)) {
        return ebvsDisabled;
    }
    const bool down = IsButtonDown(viewInfo, slot);
    // A button not forced down is normal at design time or while the pointer is outside its
    // visible bounds.
    if (!down && (IsDesigning || !PointInRect(info.VisibleBounds, mousePos))) {
        return ebvsNormal;
    }
    const bool wasPressed = info.State == ebvsPressed;
    const bool leftEvent = button == vcl::mbLeft;
    // The control's mouse-pressed button held on a fresh calculation is the pending click of that press.
    const bool heldPress = button == std::nullopt && OnlyLeftButton(shift) && slot == previousPressed;
    // Capture is taken for any press that belongs to this button: forced down, a fresh left-only
    // click, a pressed state kept with the left button held, or the pending held click.
    if (down || (leftEvent && OnlyLeftButton(shift)) || (wasPressed && shift.Contains(vcl::ssLeft)) || heldPress) {
        viewInfo.ButtonCaptured = true;
    }
    // With no mouse button held over it, the button is hot and becomes the hot slot.
    if (!down && !HoldsMouseButton(shift)) {
        viewInfo.HotIndex = slot;
        return ebvsHot;
    }
    // Pressed when forced down, on a left-only fresh click the button allows, on a left-only hold
    // of the slot pressed before, or when already pressed with left still held; for example, a
    // right-button press over an enabled button ends up normal.
    const bool pressed =
        down || (OnlyLeftButton(shift) && ((leftEvent && CanPressButton(viewInfo, slot)) || slot == previousPressed)) ||
        (wasPressed && shift.Contains(vcl::ssLeft));
    if (pressed) {
        viewInfo.PressedIndex = slot;
        return ebvsPressed;
    }
    return ebvsNormal;
}

void TuiCustomEditViewData::CalculateButtonNativeInfo(TuiEditButtonViewInfo& info) const {
    // A combo-look button uses the combo box theme and others use the button theme; if no theme
    // opens, part, state and transparency are all cleared.
    const HTHEME theme = info.Native ? OpenThemeOfType(info.ComboLook ? totComboBox : totButton) : nullptr;
    if (theme == nullptr) {
        info.ThemePart = info.ThemeState = 0;
        info.PartlyTransparent = false;
        return;
    }
    // A standalone combo-look button on the newer themes takes the left or right drop-down part by
    // the side it sits on.
    if (info.ComboLook && OSFlags().IsWinVistaOrLater && !FIsInplace) {
        info.ThemePart = info.LeftAlignment ? themeComboDropDownLeft : themeComboDropDownRight;
    } else {
        info.ThemePart = info.ComboLook ? themeComboDropDown : themeButtonPushButton;
    }
    info.PartlyTransparent = UxTheme().IsThemeBackgroundPartiallyTransparent(theme, info.ThemePart, info.ThemeState);
    info.ThemeState = EditButtonThemeState(info.State);
}

void TuiCustomEditViewData::FlagOutermostButtons(TuiCustomEditViewInfo& viewInfo) const {
    const bool hasLeft = FSides.LeftLeftmost >= 0;
    const bool hasRight = FSides.RightRightmost >= 0;
    if (hasLeft) {
        viewInfo.Buttons(FSides.LeftLeftmost).Leftmost = true;
        // When stretching with buttons on both sides, the inner ends of the two groups are left
        // unmarked.
        viewInfo.Buttons(FSides.LeftRightmost).Rightmost = !(FStretchButtons && hasRight);
    }
    if (hasRight) {
        viewInfo.Buttons(FSides.RightLeftmost).Leftmost = !(FStretchButtons && hasLeft);
        viewInfo.Buttons(FSides.RightRightmost).Rightmost = true;
    }
    // Stretched buttons all count as right-aligned, so CalculateClientRect measures each of them
    // from the right edge.
    if (FStretchButtons) {
        for (int32_t i = 0; i < viewInfo.ButtonCount(); ++i) {
            viewInfo.Buttons(i).LeftAlignment = false;
        }
    }
}

vcl::TRect TuiCustomEditViewData::CalculateClientRect(const TuiCustomEditViewInfo& viewInfo) const {
    vcl::TRect extent = GetBorderExtent();
    // In buttons-only mode with buttons, the sides start from the client extent rather than the
    // border extent.
    if (FProperties->ButtonsOnlyMode() != 0 && viewInfo.ButtonCount() > 0) {
        const vcl::TRect client = GetClientExtent();
        extent.Left = client.Left;
        extent.Right = client.Right;
    }
    for (int32_t i = 0; i < viewInfo.ButtonCount(); ++i) {
        const TuiEditButtonViewInfo& button = viewInfo.Buttons(i);
        // Each left button pushes the left margin to its right edge, and each right button pushes
        // the right margin to its left edge; for example, bounds 0..200 with a right button
        // starting at 180 give a right margin of at least 20.
        if (button.LeftAlignment) {
            extent.Left = std::max(extent.Left, button.Bounds.Right - viewInfo.Bounds.Left);
        } else {
            extent.Right = std::max(extent.Right, viewInfo.Bounds.Right - button.Bounds.Left);
        }
    }
    return extent;
}

vcl::TSize TuiCustomEditViewData::GetEditSize(TuiCanvas& canvas, const rtl::Variant& editValue,
                                              const TuiEditSizeRequest& request) {
    TuiCustomEditViewInfo viewInfo;
    // Measures with unbounded bounds, no pressed state and the pointer outside, so in-place
    // buttons do not stretch.
    Calculate(canvas, {0, 0, INT_MAX, INT_MAX}, false, viewInfo, {}, std::nullopt, {-1, -1});
    // The frame is everything outside the client rectangle; for example, a client from 2 to
    // INT_MAX - 22 across bounds 0..INT_MAX gives a frame width of 24.
    const vcl::TSize frame{
        viewInfo.Bounds.Right - viewInfo.Bounds.Left - (viewInfo.ClientRect.Right - viewInfo.ClientRect.Left),
        viewInfo.Bounds.Bottom - viewInfo.Bounds.Top - (viewInfo.ClientRect.Bottom - viewInfo.ClientRect.Top)};
    TuiEditSizeRequest contentRequest = request;
    // A requested width narrower than the frame is returned just as asked, whatever the content
    // needs.
    const bool tooNarrow = request.Width >= 0 && request.Width < frame.cx;
    if (request.Width >= 0) {
        // The content gets what remains of a requested width; a negative request means no limit
        // and passes through unchanged.
        contentRequest.Width = std::max(request.Width - frame.cx, 0);
    }
    vcl::TSize content;
    if (FProperties->ButtonsOnlyMode() != 0) {
        canvas.SetFont(FStyle->Font());
        // Buttons-only content is one line of text, measured on a sample with both ascender and
        // descender, plus the content offsets.
        content = {0, GetContentOffsetsSize().cy + canvas.GetTextHeight(u"Zg")};
    } else {
        content = GetContentSize(canvas, editValue, contentRequest);
    }
    // Glyphs and in-place captions may need more height than the content itself.
    content.cy = std::max(content.cy, MinContentHeight(canvas, viewInfo, frame.cy));
    vcl::TSize size{tooNarrow ? request.Width : frame.cx + content.cx, frame.cy + content.cy};
    // Constraints apply only to a standalone editor that has a control.
    if (!FIsInplace && Edit != nullptr) {
        ApplySizeConstraints(size);
    }
    return size;
}

// Each limit counts only when positive. Minimums are applied after maximums, so a minimum wins a
// conflict; for example, MaxHeight 20 with MinHeight 25 gives 25.
void TuiCustomEditViewData::ApplySizeConstraints(vcl::TSize& size) const {
    const vcl::TSizeConstraints& limits = Edit->Constraints();
    if (limits.MaxHeight() > 0) {
        size.cy = std::min(size.cy, limits.MaxHeight());
    }
    if (limits.MinHeight() > 0) {
        size.cy = std::max(size.cy, limits.MinHeight());
    }
    if (limits.MaxWidth() > 0) {
        size.cx = std::min(size.cx, limits.MaxWidth());
    }
    if (limits.MinWidth() > 0) {
        size.cx = std::max(size.cx, limits.MinWidth());
    }
}

int32_t TuiCustomEditViewData::MinContentHeight(TuiCanvas& canvas, const TuiCustomEditViewInfo& viewInfo,
                                                int32_t frameHeight) const {
    int32_t height = 0;
    for (int32_t i = 0; i < viewInfo.ButtonCount(); ++i) {
        const TuiEditButtonViewInfo& button = viewInfo.Buttons(i);
        // Only drawable glyph buttons, and in-place text buttons with a caption, have a height to
        // meet.
        if (button.Kind == bkGlyph && IsBitmapDrawable(button.Glyph)) {
            height = std::max(height, button.Glyph->Height());
        } else if (FIsInplace && button.Kind == bkText && !button.VisibleCaption.empty()) {
            canvas.SetFont(FStyle->Font());
            height = std::max(height, canvas.GetTextHeight(button.VisibleCaption));
        }
    }
    // When no such button exists, no extra height is needed.
    if (height == 0) {
        return 0;
    }
    // A skin's buttons take the whole height inside the border, which the frame counts already.
    if (viewInfo.SkinPainter == nullptr) {
        const vcl::TRect client = GetClientExtent();
        height += client.Top + client.Bottom;
    }
    // Subtracts the frame already counted; for example, a 16-pixel glyph with client extent 2 + 2,
    // inset 4 and frame 6 needs 16 + 4 + 4 - 6 = 18 content pixels, and the result is never below
    // 0.
    return std::max(0, height + ButtonContentVerticalInset(viewInfo) - frameHeight);
}

// The buttons' own frame round their content: the theme's margins round a themed button's.
int32_t TuiCustomEditViewData::ButtonContentVerticalInset(const TuiCustomEditViewInfo& viewInfo) const {
    // Reads the first slot only; every slot's Native flag comes from the same
    // viewInfo.NativeStyle.
    if (viewInfo.ButtonCount() > 0 && viewInfo.Buttons(0).Native) {
        if (const HTHEME theme = OpenThemeOfType(totButton)) {
            const vcl::TRect margins = ThemeContentMargins(theme, themeButtonPushButton);
            return margins.Top + margins.Bottom;
        }
    }
    // Without a theme, the inset is 4 pixels for 3D buttons and 2 for every other style.
    return GetButtonStyle() == bts3D ? 4 : 2;
}

} // namespace ui
