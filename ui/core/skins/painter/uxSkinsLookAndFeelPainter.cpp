/*
 * Paints interface parts from a loaded skin and answers colour, size and flag queries from the
 * same skin. Whenever the skin lacks what is asked for, it falls back to one of three other looks.
 * Each query finds the skin data registered for this painter, then looks up an element, a colour
 * or a colour property by id. A missing skin, a missing entry or an unset colour sends the call to
 * the default, ultra-flat or inherited look's own method. Drawing usually narrows the canvas clip
 * inside a scope that restores it, and often enlarges the element's rectangle so frames on sides
 * without a border fall outside the clip. Macros generate the many queries that differ only in id,
 * value and fallback look.
 */
#include "ui/core/skins/painter/uxSkinsLookAndFeelPainter.h"

#include "rtl/WindowsApi.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/images/uiAlphaBlend.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace ui {

namespace {

using TSkinDefaultLook = TuiCustomLookAndFeelPainter;
using TSkinUltraFlatLook = TuiUltraFlatLookAndFeelPainter;
using TSkinInheritedLook = TuiOffice11LookAndFeelPainter;

// Both clNone and clDefault count as no colour of the skin's own, so either one sends the caller
// to its fallback.
bool SkinColorSet(vcl::TColor color) {
    return color != vcl::clNone && color != vcl::clDefault;
}

// The colour when the property exists and holds a colour of its own, else fallback.
vcl::TColor SkinColorIfSet(const TuxSkinColor* color, vcl::TColor fallback) {
    // Example: a null pointer gives fallback without touching the property, a property holding
    // clDefault gives fallback, and a property holding clRed gives clRed.
    return color && SkinColorSet(color->Value()) ? color->Value() : fallback;
}

// The colour when the property exists, whatever it holds, else fallback.
vcl::TColor SkinColorIfPresent(const TuxSkinColor* color, vcl::TColor fallback) {
    // Unlike SkinColorIfSet, a present property holding clNone or clDefault is returned as it
    // stands, so the caller draws with that value rather than the fallback.
    return color ? color->Value() : fallback;
}

// The clip region kept while a drawing narrows it, and given back also when drawing raises.
class TSkinClipScope {
public:
    // The push happens at construction. Every IntersectClipArea or ExcludeClipArea made while the
    // scope lives is undone by the pop in the destructor, on normal return or on an exception.
    explicit TSkinClipScope(TuiCanvas& canvas) : FCanvas(canvas) { FCanvas.PushClipRegion(); }
    ~TSkinClipScope() { FCanvas.PopClipRegion(); }
    // Copying is deleted so that one push can never be matched by two pops.
    TSkinClipScope(const TSkinClipScope&) = delete;
    TSkinClipScope& operator=(const TSkinClipScope&) = delete;

private:
    // Held by reference, so the canvas must outlive the scope; here every scope is a local of the
    // painting method that owns the canvas reference.
    TuiCanvas& FCanvas;
};

// Edit-button kinds index the two tables below. PaintEditButton sends any kind outside 0 to 7 to
// the default look, which keeps those lookups in range.
constexpr int32_t SkinEditButtonKinds = 8;
// For each kind, the element whose glyph picture it draws. Kinds 2 and 3 both use the editor
// button's own glyph, and kind 0 uses the close button's.
constexpr std::array<TuxSkinElementId, SkinEditButtonKinds> SkinEditButtonGlyphs{
    seiEditorsCloseButton, seiEditorsComboButtonGlyph, seiEditorsEditorButton,  seiEditorsEditorButton,
    seiEditorsSpinUpGlyph, seiEditorsSpinDownGlyph,    seiEditorsSpinLeftGlyph, seiEditorsSpinRightGlyph};
// The ellipsis kind draws three dots itself; PaintEditButton returns before this kind's glyph or
// arrow entry is read.
constexpr int32_t SkinEllipsisButtonKind = 3;
// The arrow each edit-button kind shows when its glyph element holds no picture; the close and plain kinds show none.
// The smallest content, across and along, that holds such an arrow.
constexpr int32_t MinEditButtonArrowRoom = 5;
// Indexed by kind like SkinEditButtonGlyphs: kind 1 points down, kinds 4 and 5 up and down, kinds
// 6 and 7 left and right. An empty entry means no arrow is drawn when the glyph is empty.
constexpr std::array<std::optional<TuiArrowDirection>, SkinEditButtonKinds> SkinEditButtonArrows{
    std::nullopt, adDown, std::nullopt, std::nullopt, adUp, adDown, adLeft, adRight};

// Indexed by caption position in the order top, bottom, left, right; the frame table that follows
// keeps the same order.
constexpr std::array<TuxSkinElementId, 4> SkinGroupCaptionElements{
    seiCommonGroupPanelCaptionTop, seiCommonGroupPanelCaptionBottom, seiCommonGroupPanelCaptionLeft,
    seiCommonGroupPanelCaptionRight};
constexpr std::array<TuxSkinElementId, 4> SkinGroupFrameElements{seiCommonGroupPanelTop, seiCommonGroupPanelBottom,
                                                                 seiCommonGroupPanelLeft, seiCommonGroupPanelRight};
// Layout-record captions by side, in the same top, bottom, left, right order.
constexpr std::array<TuxSkinElementId, 4> SkinLayoutCaptionElements{
    seiGridLayoutViewRecordCaptionTop, seiGridLayoutViewRecordCaptionBottom, seiGridLayoutViewRecordCaptionLeft,
    seiGridLayoutViewRecordCaptionRight};
// The fifth entry lies beyond the four sides, so side index 4 gives the whole-record element in
// PaintLayoutRecordBody.
constexpr std::array<TuxSkinElementId, 5> SkinLayoutRecordElements{
    seiGridLayoutViewRecordTop, seiGridLayoutViewRecordBottom, seiGridLayoutViewRecordLeft,
    seiGridLayoutViewRecordRight, seiGridLayoutViewRecord};

// The side element of a layout side or a caption position; seiCount beyond the table.
template <size_t N>
TuxSkinElementId SkinSideElement(const std::array<TuxSkinElementId, N>& table, int32_t index) {
    // The seiCount result feeds SkinElement, whose id < seiCount test turns it into nullptr, so an
    // out-of-range side or position always reaches the fallback look. Example: index 4 into a
    // four-entry table gives seiCount, and so does index -1.
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : seiCount;
}

// The group-box element of a caption position: the caption's when there is a caption, else the frame's.
TuxSkinElementId SkinGroupElement(bool hasCaption, TuiGroupCaptionPosition position) {
    // A position outside the four sides falls through SkinSideElement to seiCount, and so to no
    // element.
    return SkinSideElement(hasCaption ? SkinGroupCaptionElements : SkinGroupFrameElements, position);
}

// The element's image size serves as its frame size in every size query here; the reference is
// non-const, so callers must hold a non-const element.
vcl::TSize SkinFrameSize(TuxSkinElement& element) {
    return element.GetImageSize();
}

} // namespace

// The default button draws as active. Any state not named, normal included, draws as normal.
TuxSkinElementState SkinElementState(TuiButtonState state) {
    switch (state) {
    case uibsDefault:
        return esActive;
    case uibsHot:
        return esHot;
    case uibsPressed:
        return esPressed;
    case uibsDisabled:
        return esDisabled;
    default:
        return esNormal;
    }
}

// One shared painter is built on first use, and a function-local static is initialised once even
// if first calls are concurrent. No skin data is kept in the object; it is looked up anew on every
// query.
const TuxSkinLookAndFeelPainter& TuxSkinLookAndFeelPainter::Instance() {
    static const TuxSkinLookAndFeelPainter instance;
    return instance;
}

// Gives nullptr when no extended-style registry exists or when the registry holds no data for this
// painter. Every element and colour query below then degrades to its fallback instead of failing.
TuxSkinInfo* TuxSkinLookAndFeelPainter::SkinInfo() const {
    rtl::TObject* data = nullptr;
    const TuiExtendedStylePainters* registry = ExtendedStylePainters();
    if (!registry || !registry->DataOfPainter(this, data)) {
        return nullptr;
    }
    // dynamic_cast yields nullptr for data of any other type, which every caller treats the same
    // as having no skin.
    return dynamic_cast<TuxSkinInfo*>(data);
}

rtl::UnicodeString TuxSkinLookAndFeelPainter::OwnerUnitName() const {
    return u"uxSkinsLookAndFeelPainter";
}

TuxSkinElement* TuxSkinLookAndFeelPainter::SkinElement(TuxSkinElementId id) const {
    const TuxSkinInfo* info = SkinInfo();
    // Ids at or beyond seiCount, such as the seiCount that SkinSideElement returns for bad
    // indexes, give nullptr without asking the skin.
    return info && id < seiCount ? info->Element(id) : nullptr;
}

void TuxSkinLookAndFeelPainter::DrawElement(TuiCanvas& canvas, TuxSkinElement& element, const vcl::TRect& rect,
                                            int32_t imageIndex, TuxSkinElementState state) {
    // Draws through the canvas's device handle rather than through the canvas's own drawing
    // methods.
    element.Draw(canvas.Handle(), rect, imageIndex, state);
}

TuxSkinColor* TuxSkinLookAndFeelPainter::SkinColor(TuxSkinColorId id) const {
    const TuxSkinInfo* info = SkinInfo();
    return info ? info->Color(id) : nullptr;
}

// Colour ids and colour-property ids are separate sets: SkinColor reads the former and
// SkinPropertyColor the latter, each giving nullptr without a skin.
TuxSkinColor* TuxSkinLookAndFeelPainter::SkinPropertyColor(TuxSkinPropertyId id) const {
    const TuxSkinInfo* info = SkinInfo();
    return info ? info->ColorProperty(id) : nullptr;
}

// Colours.

vcl::TColor TuxSkinLookAndFeelPainter::ContentColor() const {
    // Content colours use SkinColorIfSet, so a skin colour of clNone or clDefault also yields the
    // default look's value.
    return SkinColorIfSet(SkinColor(sciContentColor), TSkinDefaultLook::ContentColor());
}

vcl::TColor TuxSkinLookAndFeelPainter::ContentEvenColor() const {
    return SkinColorIfSet(SkinColor(sciContentEvenColor), TSkinDefaultLook::ContentEvenColor());
}

vcl::TColor TuxSkinLookAndFeelPainter::ContentOddColor() const {
    return SkinColorIfSet(SkinColor(sciContentOddColor), TSkinDefaultLook::ContentOddColor());
}

vcl::TColor TuxSkinLookAndFeelPainter::ContentTextColor() const {
    return SkinColorIfSet(SkinColor(sciContentTextColor), TSkinDefaultLook::ContentTextColor());
}

namespace {

// Indexed by editor state in the order normal, disabled, inactive, read-only; the state macro
// below depends on this order for its fallback to index 0.
constexpr std::array<TuxSkinPropertyId, 4> SkinEditorBackgroundColors{
    spiEditorBackgroundColor, spiEditorBackgroundDisabledColor, spiEditorBackgroundInactiveColor,
    spiEditorBackgroundReadOnlyColor};
constexpr std::array<TuxSkinPropertyId, 4> SkinEditorTextColors{spiEditorTextColor, spiEditorTextDisabledColor,
                                                                spiEditorTextInactiveColor, spiEditorTextReadOnlyColor};

} // namespace

// An editor state's colour when set; an inactive or read-only editor without its own takes the normal one.
#define UX_SKIN_EDITOR_STATE_COLOR(Operation, Table)                                                                   \
    vcl::TColor TuxSkinLookAndFeelPainter::Operation(int32_t state) const {                                            \
        if (state >= 0 && state < static_cast<int32_t>(Table.size())) {                                                \
            const vcl::TColor color =                                                                                  \
                SkinColorIfSet(SkinPropertyColor(Table[static_cast<size_t>(state)]), vcl::clNone);                     \
            if (color != vcl::clNone) {                                                                                \
                return color;                                                                                          \
            }                                                                                                          \
            if (state >= 2) {                                                                                          \
                return Operation(0);                                                                                   \
            }                                                                                                          \
        }                                                                                                              \
        return TSkinDefaultLook::Operation(state);                                                                     \
    }
// Trace for EditorTextColorForState. State 3 with no read-only text colour recurses with state 0
// and returns the skin's normal text colour, or else the default look's colour for state 0. State
// 1 with none returns the default look's disabled colour. State 7 skips the table entirely.
UX_SKIN_EDITOR_STATE_COLOR(EditorBackgroundColorForState, SkinEditorBackgroundColors)
UX_SKIN_EDITOR_STATE_COLOR(EditorTextColorForState, SkinEditorTextColors)
#undef UX_SKIN_EDITOR_STATE_COLOR

// An element's colour or text colour when the element exists, else the fallback look's.
#define UX_SKIN_ELEMENT_COLOR(Operation, Element, Value, Fallback)                                                     \
    vcl::TColor TuxSkinLookAndFeelPainter::Operation() const {                                                         \
        if (const TuxSkinElement* element = SkinElement(Element)) {                                                    \
            return element->Value();                                                                                   \
        }                                                                                                              \
        return Fallback::Operation();                                                                                  \
    }
UX_SKIN_ELEMENT_COLOR(FilterBoxTextColor, seiGridGridFilterPanel, TextColor, TSkinInheritedLook)
UX_SKIN_ELEMENT_COLOR(FixedSeparatorColor, seiGridGridFixedLine, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(GridLineColor, seiGridGridLine, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(GroupByBoxTextColor, seiGridGridGroupPanel, TextColor, TSkinInheritedLook)
UX_SKIN_ELEMENT_COLOR(GroupRowColor, seiGridGroupRow, Color, TSkinInheritedLook)
UX_SKIN_ELEMENT_COLOR(GroupRowTextColor, seiGridGroupRow, TextColor, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(HeaderColor, seiCommonHeader, Color, TSkinInheritedLook)
UX_SKIN_ELEMENT_COLOR(HeaderTextColor, seiCommonHeader, TextColor, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(FixedGridLineColor, seiGridGridFixedLine, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(BandBorderColor, seiVerticalGridBandBorder, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(CategoryColor, seiVerticalGridCategory, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(CategoryTextColor, seiVerticalGridCategory, TextColor, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(RowHeaderColor, seiVerticalGridRowHeader, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(RowHeaderTextColor, seiVerticalGridRowHeader, TextColor, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(VerticalGridLineColor, seiVerticalGridGridLine, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(AppointmentTextColor, seiSchedulerAppointment, TextColor, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(CardSeparatorColor, seiGridCardSeparator, Color, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(EditButtonCaptionColor, seiEditorsEditorButton, TextColor, TSkinDefaultLook)
UX_SKIN_ELEMENT_COLOR(GroupTextColor, seiCommonGroupPanelNoBorder, TextColor, TSkinDefaultLook)
#undef UX_SKIN_ELEMENT_COLOR

// An element's colour or text colour when the element exists and the value is set, else the default look's.
#define UX_SKIN_ELEMENT_SET_COLOR(Operation, Element, Value)                                                           \
    vcl::TColor TuxSkinLookAndFeelPainter::Operation() const {                                                         \
        const TuxSkinElement* element = SkinElement(Element);                                                          \
        if (element && SkinColorSet(element->Value())) {                                                               \
            return element->Value();                                                                                   \
        }                                                                                                              \
        return TSkinDefaultLook::Operation();                                                                          \
    }
UX_SKIN_ELEMENT_SET_COLOR(RulerColor, seiSchedulerRuler, Color)
UX_SKIN_ELEMENT_SET_COLOR(RulerTextColor, seiSchedulerRuler, TextColor)
UX_SKIN_ELEMENT_SET_COLOR(TimeGridHeaderTextColor, seiSchedulerTimeGridHeader, TextColor)
UX_SKIN_ELEMENT_SET_COLOR(GroupByPanelColor, seiGridGridGroupPanel, Color)
UX_SKIN_ELEMENT_SET_COLOR(GroupByPanelTextColor, seiGridGridGroupPanel, TextColor)
#undef UX_SKIN_ELEMENT_SET_COLOR

// A colour property used when set (Set) or when present (Present), else the fallback look's.
#define UX_SKIN_PROPERTY_COLOR(Operation, Lookup, Id, Use, Fallback)                                                   \
    vcl::TColor TuxSkinLookAndFeelPainter::Operation() const {                                                         \
        return SkinColorIf##Use(Lookup(Id), Fallback::Operation());                                                    \
    }
UX_SKIN_PROPERTY_COLOR(GridAreaColor, SkinColor, sciContentColor, Set, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(HeaderBackgroundColor, SkinColor, sciHeaderBackgroundColor, Present, TSkinInheritedLook)
UX_SKIN_PROPERTY_COLOR(HeaderBackgroundTextColor, SkinColor, sciHeaderBackgroundTextColor, Present, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(HyperLinkTextColor, SkinPropertyColor, spiHyperLinkTextColor, Set, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalendarHolidayTextColor, SkinPropertyColor, spiCalendarHolidayTextColor, Set, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalendarInactiveDayTextColor, SkinPropertyColor, spiCalendarInactiveDayTextColor, Set,
                       TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalendarSeparatorColor, SkinPropertyColor, spiCalendarSeparatorColor, Set, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalendarDayTextColor, SkinPropertyColor, spiCalendarDayTextColor, Set, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalendarTodayFrameColor, SkinPropertyColor, spiCalendarTodayFrameColor, Set, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalendarTodayTextColor, SkinPropertyColor, spiCalendarTodayTextColor, Set, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalendarSelectedDayColor, SkinPropertyColor, spiCalendarSelectedDayColor, Set,
                       TSkinInheritedLook)
UX_SKIN_PROPERTY_COLOR(CalendarSelectedDayTextColor, SkinPropertyColor, spiCalendarSelectedDayTextColor, Set,
                       TSkinInheritedLook)
UX_SKIN_PROPERTY_COLOR(ControlBackgroundColor, SkinColor, sciContentColor, Present, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(ContainerFrameColor, SkinColor, sciContainerBorderColor, Present, TSkinInheritedLook)
UX_SKIN_PROPERTY_COLOR(PaneColor, SkinColor, sciContentColor, Present, TSkinInheritedLook)
UX_SKIN_PROPERTY_COLOR(NavigatorPaneColor, SkinPropertyColor, spiSchedulerNavigatorColor, Present, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(SelectionColor, SkinColor, sciSelectionColor, Present, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(SelectionTextColor, SkinColor, sciSelectionTextColor, Present, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(Office11GroupSeparatorColor, SkinPropertyColor, spiGroupRowOffice11SeparatorColor, Present,
                       TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(Office11GroupTextColor, SkinPropertyColor, spiGroupRowOffice11TextColor, Present,
                       TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(LayoutColor, SkinColor, sciLayoutControlColor, Present, TSkinDefaultLook)
UX_SKIN_PROPERTY_COLOR(CalculatorFaceColor, SkinColor, sciContentColor, Set, TSkinDefaultLook)
#undef UX_SKIN_PROPERTY_COLOR

vcl::TColor TuxSkinLookAndFeelPainter::FooterColor() const {
    // Footers take the header element's colour, so they follow whatever fallback HeaderColor
    // chooses.
    return HeaderColor();
}

vcl::TColor TuxSkinLookAndFeelPainter::LinkColor() const {
    // Follows HyperLinkTextColor, so an unset skin property gives the default look's hyperlink
    // colour.
    return HyperLinkTextColor();
}

vcl::TColor TuxSkinLookAndFeelPainter::FormContentColor() const {
    const TuxSkinElement* element = SkinElement(seiFormFormContent);
    // Only clDefault counts as unset here; a skin colour of clNone is returned as clNone, unlike
    // the SkinColorIfSet queries.
    if (element && element->Color() != vcl::clDefault) {
        return element->Color();
    }
    return TSkinDefaultLook::FormContentColor();
}

vcl::TColor TuxSkinLookAndFeelPainter::CalendarHeaderColor() const {
    return HeaderColor();
}

// The accent flag has no effect: accented and plain calendar headers share the header text colour.
vcl::TColor TuxSkinLookAndFeelPainter::CalendarHeaderTextColor(bool /*accent*/) const {
    return HeaderTextColor();
}

vcl::TColor TuxSkinLookAndFeelPainter::CalendarSeparatorHighlightColor() const {
    return vcl::clNone;
}

vcl::TColor TuxSkinLookAndFeelPainter::EventTextColor() const {
    return AppointmentTextColor();
}

vcl::TColor TuxSkinLookAndFeelPainter::AltText2Color() const {
    return TimeGridHeaderTextColor();
}

vcl::TColor TuxSkinLookAndFeelPainter::Office11GroupRowColor(bool windowColor) const {
    // Presence is enough: a property holding clNone or clDefault is returned as it stands, and the
    // windowColor flag reaches only the default look.
    return SkinColorIfPresent(SkinPropertyColor(spiGroupRowOffice11ContentColor),
                              TSkinDefaultLook::Office11GroupRowColor(windowColor));
}

vcl::TColor TuxSkinLookAndFeelPainter::FooterSeparatorColor() const {
    return GridLineColor();
}

vcl::TColor TuxSkinLookAndFeelPainter::NavigationButtonTextColor(bool isNext, TuiButtonState state,
                                                                 vcl::TColor color) const {
    // Next and previous buttons are separate elements, each holding a text colour per button
    // state.
    const TuxSkinElement* element = SkinElement(isNext ? seiSchedulerNavButtonNext : seiSchedulerNavButtonPrev);
    if (!element) {
        return TSkinDefaultLook::NavigationButtonTextColor(isNext, state, color);
    }
    const vcl::TColor textColor = element->GetTextColor(state);
    // clDefault from the element means it has no colour for this state, so the caller's colour is
    // used instead.
    return textColor == vcl::clDefault ? color : textColor;
}

vcl::TColor TuxSkinLookAndFeelPainter::ContainerBorderColorFor(bool highlighted) const {
    // A highlighted border reads its own colour id; whichever id is read wins when present, even
    // holding clNone.
    return SkinColorIfPresent(SkinColor(highlighted ? sciContainerHighlightBorderColor : sciContainerBorderColor),
                              TSkinDefaultLook::ContainerBorderColorFor(highlighted));
}

vcl::TColor TuxSkinLookAndFeelPainter::ProgressTextColorFor(bool overFilledPart) const {
    // Text over the filled part and text over the empty part read separate properties, each
    // falling back on its own.
    return SkinColorIfSet(
        SkinPropertyColor(overFilledPart ? spiProgressBarFilledTextColor : spiProgressBarEmptyTextColor),
        TSkinDefaultLook::ProgressTextColorFor(overFilledPart));
}

vcl::TColor TuxSkinLookAndFeelPainter::GroupCaptionTextColor(bool enabled,
                                                             TuiGroupCaptionPosition captionPosition) const {
    // With no caption, the borderless group face's text colour is used rather than any caption
    // element's.
    if (captionPosition == gcpNone) {
        return GroupTextColor();
    }
    // A position outside the four sides finds no caption element and takes the inherited look's
    // colour.
    if (const TuxSkinElement* element = SkinElement(SkinGroupElement(true, captionPosition))) {
        return element->TextColor();
    }
    return TSkinInheritedLook::GroupCaptionTextColor(enabled, captionPosition);
}

vcl::TColor TuxSkinLookAndFeelPainter::CalculatorTextColor(int32_t buttonKind) const {
    const TuxSkinInfo* info = SkinInfo();
    // A missing skin passes nullptr, which SkinColorIfSet turns into the default look's colour for
    // the same button kind.
    return SkinColorIfSet(info ? info->CalculatorColor(buttonKind) : nullptr,
                          TSkinDefaultLook::CalculatorTextColor(buttonKind));
}

vcl::TColor TuxSkinLookAndFeelPainter::ButtonGlyphColor(TuiButtonState state, vcl::TColor color) const {
    // The caller's colour is not used once the skin has a button element: glyphs then follow the
    // skin button's text colour.
    const TuxSkinElement* button = SkinElement(seiCommonButton);
    if (!button) {
        return TSkinInheritedLook::ButtonGlyphColor(state, color);
    }
    if (state == uibsDisabled) {
        // A disabled glyph prefers the disabled-text property when present and otherwise takes the
        // enabled text colour, not the inherited look's.
        return SkinColorIfPresent(SkinPropertyColor(spiButtonDisabledText), button->TextColor());
    }
    return button->TextColor();
}

// Sizes and flags.

int32_t TuxSkinLookAndFeelPainter::ButtonFrameWidth(TuiButtonState state) const {
    return SkinElement(seiCommonButton) ? 0 : TSkinUltraFlatLook::ButtonFrameWidth(state);
}

vcl::TRect TuxSkinLookAndFeelPainter::ButtonGroupFrameWidths(int32_t buttonCount, int32_t buttonIndex) const {
    TuxSkinElement* button = SkinElement(seiEditorsEditorButton);
    if (!button) {
        return TSkinUltraFlatLook::ButtonGroupFrameWidths(buttonCount, buttonIndex);
    }
    const vcl::TSize glyph = NavigatorGlyphSize();
    const vcl::TSize frame = SkinFrameSize(*button);
    // Centres the navigator glyph in the editor button's frame. Example: a 22x22 frame and a 16x16
    // glyph give 3 on every side; a 21-wide frame gives (21 - 16) / 2 = 2, integer division
    // dropping the odd pixel. A glyph larger than the frame gives negative widths.
    const int32_t dx = (frame.cx - glyph.cx) / 2;
    const int32_t dy = (frame.cy - glyph.cy) / 2;
    return {dx, dy, dx, dy};
}

// The frame size of an element when it exists, else the fallback.
#define UX_SKIN_FRAME_SIZE(Type, Operation, Element, Part, Fallback)                                                   \
    Type TuxSkinLookAndFeelPainter::Operation() const {                                                                \
        if (TuxSkinElement* element = SkinElement(Element)) {                                                          \
            return SkinFrameSize(*element) Part;                                                                       \
        }                                                                                                              \
        return Fallback::Operation();                                                                                  \
    }
// Part picks a field of the frame size: .cy returns the frame height, and an empty Part returns
// the whole TSize. Example: ExpandBoxSize of a 9x11 plus-minus element is 11.
UX_SKIN_FRAME_SIZE(int32_t, ExpandBoxSize, seiGridPlusMinus, .cy, TSkinInheritedLook)
UX_SKIN_FRAME_SIZE(vcl::TSize, CheckBoxSize, seiEditorsCheckbox, , TSkinDefaultLook)
UX_SKIN_FRAME_SIZE(vcl::TSize, RadioGlyphSize, seiEditorsRadioButton, , TSkinDefaultLook)
UX_SKIN_FRAME_SIZE(vcl::TSize, SizeGripExtent, seiCommonSizeGrip, , TSkinDefaultLook)
UX_SKIN_FRAME_SIZE(vcl::TSize, EditButtonMinSize, seiEditorsEditorButton, , TSkinDefaultLook)
UX_SKIN_FRAME_SIZE(vcl::TSize, NavigatorGlyphSize, seiEditorsNavigator, , TSkinDefaultLook)
UX_SKIN_FRAME_SIZE(int32_t, TrackBarTrackWidth, seiEditorsTrackBarTrack, .cy, TSkinDefaultLook)
#undef UX_SKIN_FRAME_SIZE

// An element's content offset when it exists, else the fallback.
#define UX_SKIN_CONTENT_OFFSET(Operation, Element, Fallback)                                                           \
    vcl::TRect TuxSkinLookAndFeelPainter::Operation() const {                                                          \
        if (const TuxSkinElement* element = SkinElement(Element)) {                                                    \
            return element->ContentOffset();                                                                           \
        }                                                                                                              \
        return Fallback::Operation();                                                                                  \
    }
UX_SKIN_CONTENT_OFFSET(ProgressStripInsets, seiEditorsProgressBorder, TSkinInheritedLook)
UX_SKIN_CONTENT_OFFSET(PreviewPageInsets, seiPrintingSystemPageBorder, TSkinDefaultLook)
#undef UX_SKIN_CONTENT_OFFSET

int32_t TuxSkinLookAndFeelPainter::EtchedLineWidth() const {
    if (const TuxSkinElement* line = SkinElement(seiEditorsLabelLine)) {
        // The horizontal line element's minimum height is the line width; the vertical line
        // element is not consulted.
        return line->MinSize().cy;
    }
    return TSkinDefaultLook::EtchedLineWidth();
}

TuiBorders TuxSkinLookAndFeelPainter::HeaderEdges(TuiBorders neighbours) const {
    // Starts from the inherited look's edges, then drops the left and top edges wherever a
    // neighbour lies on that side, so only one of two adjacent cells keeps the shared edge.
    // Example: neighbours {bLeft, bBottom} remove bLeft only, and bBottom stays if the inherited
    // look kept it.
    TuiBorders edges = TSkinInheritedLook::HeaderEdges(neighbours);
    if (neighbours.Contains(bLeft)) {
        edges.Exclude(bLeft);
    }
    if (neighbours.Contains(bTop)) {
        edges.Exclude(bTop);
    }
    return edges;
}

bool TuxSkinLookAndFeelPainter::HasOpaqueHeaders() const {
    // Always false, whatever the skin; IsHeaderOpaque below does look at the skin's header
    // element.
    return false;
}

bool TuxSkinLookAndFeelPainter::IsHeaderOpaque() const {
    if (const TuxSkinElement* header = SkinElement(seiCommonHeader)) {
        // A header image that uses alpha can let what lies beneath show through, so only an
        // alpha-free image counts as opaque.
        return !header->IsAlphaUsed();
    }
    return TSkinDefaultLook::IsHeaderOpaque();
}

int32_t TuxSkinLookAndFeelPainter::FooterCellFrameWidth() const {
    if (const TuxSkinElement* cell = SkinElement(seiGridFooterCell)) {
        const vcl::TRect& offset = cell->ContentOffset();
        // The frame width is the widest of the four content offsets. Example: offsets 1, 2, 1 and
        // 3 give 3.
        return std::max({offset.Left, offset.Top, offset.Right, offset.Bottom});
    }
    return TSkinUltraFlatLook::FooterCellFrameWidth();
}

bool TuxSkinLookAndFeelPainter::PaintsFooterCellsFirst() const {
    return false;
}

vcl::TSize TuxSkinLookAndFeelPainter::FilterCloseBoxSize() const {
    if (TuxSkinElement* close = SkinElement(seiEditorsCloseButton)) {
        return SkinFrameSize(*close);
    }
    return TSkinUltraFlatLook::FilterCloseBoxSize();
}

bool TuxSkinLookAndFeelPainter::IndicatorFlag() const {
    return true;
}

int32_t TuxSkinLookAndFeelPainter::ScrollBarThumbMinSize(bool vertical) const {
    const TuxSkinInfo* info = SkinInfo();
    // ScrollInfo's first argument is the horizontal flag, hence the negation. The thumb's frame
    // height gives the vertical minimum and its frame width the horizontal one.
    const TuxSkinScrollInfo* thumb = info ? info->ScrollInfo(!vertical, sbpThumb) : nullptr;
    if (!thumb || !thumb->Element()) {
        return TSkinDefaultLook::ScrollBarThumbMinSize(vertical);
    }
    const vcl::TSize size = SkinFrameSize(*thumb->Element());
    return vertical ? size.cy : size.cx;
}

void TuxSkinLookAndFeelPainter::NavigationButtonLayout(bool isNext, bool textHidden, int32_t textExtent1,
                                                       int32_t textExtent2, vcl::TRect& bounds, vcl::TRect& textRect,
                                                       vcl::TRect& arrowRect) const {
    if (const TuxSkinElement* button = SkinElement(isNext ? seiSchedulerNavButtonNext : seiSchedulerNavButtonPrev)) {
        // Widens the bounds to the element's minimum width while keeping the outer edge fixed: a
        // next button grows leftwards and a previous one rightwards. Example: next bounds 100..110
        // with a minimum of 16 become 94..110. A minimum of zero or less and bounds already wide
        // enough are left alone.
        const int32_t width = button->MinSize().cx;
        if (width > 0 && bounds.Width() < width) {
            if (isNext) {
                bounds.Left = bounds.Right - width;
            } else {
                bounds.Right = bounds.Left + width;
            }
        }
    }
    // The default look then lays out text and arrow inside the bounds, widened or not, whether or
    // not a skin exists.
    TSkinDefaultLook::NavigationButtonLayout(isNext, textHidden, textExtent1, textExtent2, bounds, textRect, arrowRect);
}

void TuxSkinLookAndFeelPainter::NavigationButtonMetrics(bool isNext, vcl::TRect& borders, bool& hasTextArea,
                                                        vcl::TSize& arrowSize) const {
    const TuxSkinElement* button = SkinElement(isNext ? seiSchedulerNavButtonNext : seiSchedulerNavButtonPrev);
    TuxSkinElement* arrow = SkinElement(isNext ? seiSchedulerNavButtonNextArrow : seiSchedulerNavButtonPrevArrow);
    // Both the button and its arrow element are needed; if either is missing, every output comes
    // from the default look.
    if (!button || !arrow) {
        TSkinDefaultLook::NavigationButtonMetrics(isNext, borders, hasTextArea, arrowSize);
        return;
    }
    borders = button->ContentOffset();
    arrowSize = SkinFrameSize(*arrow);
    // Borders are the button's content offset and the arrow size is the arrow's frame size; a
    // button element with a non-empty image has a text area.
    hasTextArea = !button->Image().GetEmpty();
}

int32_t TuxSkinLookAndFeelPainter::EditButtonCaptionIndent() const {
    return 1;
}

vcl::TRect TuxSkinLookAndFeelPainter::ProgressFrameInsets(bool vertical) const {
    // Vertical bars read their own border element, while ProgressStripInsets, generated above,
    // reads only the horizontal one.
    if (const TuxSkinElement* border =
            SkinElement(vertical ? seiEditorsProgressBorderVert : seiEditorsProgressBorder)) {
        return border->ContentOffset();
    }
    return TSkinDefaultLook::ProgressFrameInsets(vertical);
}

vcl::TRect TuxSkinLookAndFeelPainter::GroupFrameInsets(bool hasCaption, TuiGroupCaptionPosition captionPosition) const {
    // The caption element's offset is used when there is a caption, otherwise the frame element's;
    // an unknown position reaches the default look.
    if (const TuxSkinElement* element = SkinElement(SkinGroupElement(hasCaption, captionPosition))) {
        return element->ContentOffset();
    }
    return TSkinDefaultLook::GroupFrameInsets(hasCaption, captionPosition);
}

int32_t TuxSkinLookAndFeelPainter::GroupCaptionTailWidth(bool hasCaption,
                                                         TuiGroupCaptionPosition captionPosition) const {
    if (const TuxSkinElement* element = SkinElement(SkinGroupElement(hasCaption, captionPosition))) {
        // One pixel for an element that uses alpha, none otherwise.
        return element->IsAlphaUsed() ? 1 : 0;
    }
    return TSkinDefaultLook::GroupCaptionTailWidth(hasCaption, captionPosition);
}

vcl::TSize TuxSkinLookAndFeelPainter::TrackBarThumbSize(bool horizontal) const {
    // The plain thumb elements measured here are the middle shape, the one PaintTrackBarThumb
    // draws for shape 1.
    if (TuxSkinElement* thumb = SkinElement(horizontal ? seiEditorsTrackBarThumb : seiEditorsTrackBarThumbVert)) {
        return SkinFrameSize(*thumb);
    }
    return TSkinDefaultLook::TrackBarThumbSize(horizontal);
}

vcl::TSize TuxSkinLookAndFeelPainter::SplitterGripSize(bool horizontal) const {
    TuxSkinElement* splitter = SkinElement(horizontal ? seiCommonSplitterHorz : seiCommonSplitter);
    if (!splitter) {
        return TSkinInheritedLook::SplitterGripSize(horizontal);
    }
    const vcl::TSize frame = SkinFrameSize(*splitter);
    // Each axis takes the larger of the element's minimum size and its frame size. Example: a
    // minimum of 5x0 with a 3x20 frame gives 5x20.
    return {std::max(splitter->MinSize().cx, frame.cx), std::max(splitter->MinSize().cy, frame.cy)};
}

// Drawing.

void TuxSkinLookAndFeelPainter::PaintContentWithText(TuiCanvas& canvas, const vcl::TRect& /*rect*/,
                                                     const vcl::TRect& textRect, TuiButtonState /*state*/,
                                                     const TuiTextLayout& layout, rtl::UnicodeStringView text,
                                                     vcl::TFont* font, vcl::TColor textColor,
                                                     vcl::TColor /*backgroundColor*/, const TuiBackgroundHook& /*hook*/,
                                                     bool /*plain*/) const {
    // Only text is drawn: the background, state, hook and plain arguments play no part, and
    // PaintHeaderCell draws the header element before calling here.
    DrawContentText(canvas, textRect, layout, text, font, textColor);
}

void TuxSkinLookAndFeelPainter::PaintFooterSeparator(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiBorders edges) const {
    TuxSkinElement* panel = SkinElement(seiGridFooterPanel);
    if (!panel) {
        TSkinUltraFlatLook::PaintFooterSeparator(canvas, rect, edges);
        return;
    }
    // The band along the top is FooterSeparatorWidth deep; the left, right and bottom bands are
    // the panel's content offsets.
    const vcl::TRect& offset = panel->ContentOffset();
    const int32_t separator = FooterSeparatorWidth();
    TSkinClipScope clip(canvas);
    // Clipping to rect and then cutting out the inner area leaves only the four bands to paint.
    canvas.IntersectClipArea(rect);
    canvas.ExcludeClipArea(
        {rect.Left + offset.Left, rect.Top + separator, rect.Right - offset.Right, rect.Bottom - offset.Bottom});
    // Each side without an edge pushes the panel out by that side's band, so the band there falls
    // outside the clip. Example: edges {bTop} keep the top band and push the left, right and
    // bottom bands off the rect.
    DrawElement(canvas, *panel,
                InflateRectSides(rect, edges.Contains(bLeft) ? 0 : offset.Left, edges.Contains(bTop) ? 0 : separator,
                                 edges.Contains(bRight) ? 0 : offset.Right,
                                 edges.Contains(bBottom) ? 0 : offset.Bottom));
}

void TuxSkinLookAndFeelPainter::PaintNavigationButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                      const vcl::TRect& arrowRect, bool isNext,
                                                      TuiButtonState state) const {
    TuxSkinElement* button = SkinElement(isNext ? seiSchedulerNavButtonNext : seiSchedulerNavButtonPrev);
    if (!button) {
        TSkinInheritedLook::PaintNavigationButton(canvas, rect, arrowRect, isNext, state);
        return;
    }
    {
        // The inner block ends the clip scope before the arrow is drawn, so the arrow is not
        // limited to rect.
        TSkinClipScope clip(canvas);
        canvas.IntersectClipArea(rect);
        // One extra pixel on the inner side, right for next and left for previous, moves that
        // side's frame outside the clip, so no frame line shows there.
        DrawElement(canvas, *button, InflateRectSides(rect, isNext ? 0 : 1, 0, isNext ? 1 : 0, 0), 0,
                    SkinElementState(state));
    }
    if (TuxSkinElement* arrow = SkinElement(isNext ? seiSchedulerNavButtonNextArrow : seiSchedulerNavButtonPrevArrow)) {
        // Without an arrow element, the button is drawn with no arrow and the inherited look is
        // not asked.
        DrawElement(canvas, *arrow, arrowRect, 0, SkinElementState(state));
    }
}

void TuxSkinLookAndFeelPainter::PaintFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    if (const TuxSkinColor* border = SkinColor(sciContainerBorderColor)) {
        // A present border colour is drawn as it stands, clNone included; without one, the
        // inherited look draws its own frame.
        canvas.FrameRect(rect, border->Value());
        return;
    }
    TSkinInheritedLook::PaintFrame(canvas, rect);
}

void TuxSkinLookAndFeelPainter::PaintSeparatorLine(TuiCanvas& canvas, const vcl::TRect& rect, bool horizontal) const {
    // A band 2 across is centred in rect. A horizontal separator is drawn as a non-vertical etched
    // line, and clDefault leaves both colours to PaintEtchedLine's fallback.
    PaintEtchedLine(canvas, CenteredBandRect(rect, 2, horizontal), vcl::clDefault, vcl::clDefault, !horizontal);
}

void TuxSkinLookAndFeelPainter::PaintButton(TuiCanvas& canvas, const vcl::TRect& rect, rtl::UnicodeStringView caption,
                                            TuiButtonState state, bool drawFrame, vcl::TColor faceColor,
                                            vcl::TColor textColor, bool wordWrap, bool toolButton) const {
    TuxSkinElement* button = SkinElement(seiCommonButton);
    if (!button) {
        TSkinDefaultLook::PaintButton(canvas, rect, caption, state, drawFrame, faceColor, textColor, wordWrap,
                                      toolButton);
        return;
    }
    // The skin element draws the face; faceColor, drawFrame and toolButton reach only the default
    // look's path.
    DrawElement(canvas, *button, rect, 0, SkinElementState(state));
    // Text lies inside the button's content offset.
    vcl::TRect textRect = DeflateRectByMargins(rect, button->ContentOffset());
    if (textColor == vcl::clDefault) {
        textColor = ButtonGlyphColor(state, vcl::clDefault);
    }
    // An odd text height loses its bottom row, and a height under 18 then gains a row at the top.
    // Example: 17 becomes 16 and then 17 again, one pixel higher; 19 becomes 18 and stays; 20
    // stays 20.
    if (textRect.Height() % 2 != 0) {
        --textRect.Bottom;
    }
    if (textRect.Height() < 18) {
        --textRect.Top;
    }
    if (state == uibsPressed) {
        // A pressed caption moves right and down by PressedCaptionShift.
        textRect = ShiftRect(textRect, PressedCaptionShift(), PressedCaptionShift());
    }
    // The face is drawn even with an empty caption; only the text step is skipped.
    if (caption.empty()) {
        return;
    }
    canvas.Font().SetColor(textColor);
    // A clear brush keeps DrawText from filling behind the text, and the brush is set back to
    // solid afterwards, whatever style it had before.
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(caption, textRect,
                    tfAlignHCenter | tfAlignVCenter | tfShowPrefix | (wordWrap ? tfWordBreak : tfSingleLine),
                    state != uibsDisabled);
    canvas.Brush().SetStyle(vcl::bsSolid);
}

void TuxSkinLookAndFeelPainter::PaintPlainButton(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                 int32_t /*buttonCount*/, int32_t /*buttonIndex*/,
                                                 vcl::TColor /*color*/) const {
    // Drawn as edit-button kind 2 at a right-hand position (1), so a merged-border skin extends it
    // over the editor's frame on its right, top and bottom. The button count, index and colour are
    // not used.
    PaintEditButton(canvas, rect, 2, state, 1);
}

// Draws nothing, with or without a skin.
void TuxSkinLookAndFeelPainter::PaintGroupedButtonFrame(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/,
                                                        bool /*highlighted*/, bool /*dark*/) const {}

void TuxSkinLookAndFeelPainter::PaintExpandBox(TuiCanvas& canvas, const vcl::TRect& rect, bool expanded,
                                               vcl::TColor color) const {
    if (TuxSkinElement* box = SkinElement(seiGridPlusMinus)) {
        // Image 1 is the expanded box and image 0 the collapsed one.
        DrawElement(canvas, *box, rect, expanded ? 1 : 0);
        return;
    }
    TSkinInheritedLook::PaintExpandBox(canvas, rect, expanded, color);
}

void TuxSkinLookAndFeelPainter::PaintExpandChevronButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                         TuiRotationAngle /*rotation*/, bool up,
                                                         TuiButtonState /*state*/) const {
    // The chevron is the plus-minus box, with up shown as expanded. Rotation and state do not
    // change it, and clDefault goes to the inherited look when there is no skin.
    PaintExpandBox(canvas, rect, up, vcl::clDefault);
}

void TuxSkinLookAndFeelPainter::PaintSmallExpandBox(TuiCanvas& canvas, const vcl::TRect& rect, bool expanded,
                                                    vcl::TColor borderColor, vcl::TColor fillColor) const {
    if (TuxSkinElement* box = SkinElement(seiGridPlusMinus)) {
        DrawElement(canvas, *box, rect, expanded ? 1 : 0);
        return;
    }
    TSkinInheritedLook::PaintSmallExpandBox(canvas, rect, expanded, borderColor, fillColor);
}

void TuxSkinLookAndFeelPainter::PaintCheckBox(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                              TuiCheckBoxState checkState) const {
    TuxSkinElement* box = SkinElement(seiEditorsCheckbox);
    // The check state itself is the image index, so states above cbsGrayed have no skin image and
    // go to the default look.
    if (!box || checkState > cbsGrayed) {
        TSkinDefaultLook::PaintCheckBox(canvas, rect, state, checkState);
        return;
    }
    DrawElement(canvas, *box, rect, checkState, SkinElementState(state));
}

void TuxSkinLookAndFeelPainter::PaintRadioGlyph(TuiCanvas& canvas, int32_t x, int32_t y, TuiButtonState state,
                                                bool checked, bool emphasisA, vcl::TColor backgroundColor,
                                                bool emphasisB) const {
    TuxSkinElement* radio = SkinElement(seiEditorsRadioButton);
    if (!radio) {
        TSkinDefaultLook::PaintRadioGlyph(canvas, x, y, state, checked, emphasisA, backgroundColor, emphasisB);
        return;
    }
    const vcl::TSize size = SkinFrameSize(*radio);
    // The glyph sits at (x, y) with the element's own frame size rather than being fitted to a
    // given rectangle.
    const vcl::TRect glyph{x, y, x + size.cx, y + size.cy};
    // With clDefault the area under the glyph is left as it is; any other colour fills it first.
    if (backgroundColor != vcl::clDefault) {
        canvas.FillRectColor(glyph, backgroundColor);
    }
    DrawElement(canvas, *radio, glyph, checked ? 1 : 0, SkinElementState(state));
}

void TuxSkinLookAndFeelPainter::PaintEtchedLine(TuiCanvas& canvas, const vcl::TRect& rect, vcl::TColor shadowColor,
                                                vcl::TColor highlightColor, bool vertical) const {
    if (TuxSkinElement* line = SkinElement(vertical ? seiEditorsLabelLineVert : seiEditorsLabelLine)) {
        // The shadow and highlight colours are not used once a line element exists.
        DrawElement(canvas, *line, rect);
        return;
    }
    TSkinDefaultLook::PaintEtchedLine(canvas, rect, shadowColor, highlightColor, vertical);
}

// The element reaches one pixel beyond every side without an edge, so that side's own frame falls outside the clip
// and neighbouring cells share one divider.
void TuxSkinLookAndFeelPainter::PaintHeaderCell(TuiCanvas& canvas, const vcl::TRect& rect, const vcl::TRect& textRect,
                                                TuiBorders neighbours, TuiBorders edges, TuiButtonState state,
                                                const TuiTextLayout& layout, rtl::UnicodeStringView text,
                                                vcl::TFont* font, vcl::TColor textColor, vcl::TColor backgroundColor,
                                                const TuiBackgroundHook& hook, bool rightmost, bool special) const {
    // Special header cells read their own element.
    TuxSkinElement* header = SkinElement(special ? seiCommonHeaderSpecial : seiCommonHeader);
    if (!header) {
        TSkinInheritedLook::PaintHeaderCell(canvas, rect, textRect, neighbours, edges, state, layout, text, font,
                                            textColor, backgroundColor, hook, rightmost, special);
        return;
    }
    TSkinClipScope clip(canvas);
    canvas.IntersectClipArea(rect);
    DrawElement(canvas, *header,
                InflateRectSides(rect, edges.Contains(bLeft) ? 0 : 1, edges.Contains(bTop) ? 0 : 1,
                                 edges.Contains(bRight) ? 0 : 1, edges.Contains(bBottom) ? 0 : 1),
                0, SkinElementState(state));
    // The content area comes from HeaderContentRect for the cell's edges, and only the text is
    // drawn there.
    PaintContentWithText(canvas, HeaderContentRect(rect, edges), textRect, state, layout, text, font, textColor,
                         backgroundColor, hook, false);
}

void TuxSkinLookAndFeelPainter::PaintHeaderCellPlain(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     const vcl::TRect& textRect, TuiBorders neighbours,
                                                     TuiBorders edges, TuiButtonState state,
                                                     const TuiTextLayout& layout, rtl::UnicodeStringView text,
                                                     vcl::TFont* font, vcl::TColor textColor,
                                                     vcl::TColor backgroundColor, bool rightmost, bool special) const {
    // The same as PaintHeaderCell, with an empty background hook.
    PaintHeaderCell(canvas, rect, textRect, neighbours, edges, state, layout, text, font, textColor, backgroundColor,
                    {}, rightmost, special);
}

void TuxSkinLookAndFeelPainter::PaintHeaderDivider(TuiCanvas& canvas, const vcl::TRect& bounds, int32_t indent,
                                                   vcl::TColor color, const TuiDrawParams& viewParams) const {
    if (const TuxSkinColor* background = SkinColor(sciHeaderBackgroundColor)) {
        // A present background colour fills the divider bounds, narrowed by indent on the left and
        // right; the caller's colour and view params reach only the default look.
        canvas.FillRectColor(InflateRectBy(bounds, -indent, 0), background->Value());
        return;
    }
    TSkinDefaultLook::PaintHeaderDivider(canvas, bounds, indent, color, viewParams);
}

void TuxSkinLookAndFeelPainter::PaintGroupByBox(TuiCanvas& canvas, const vcl::TRect& rect, bool transparent,
                                                vcl::TColor color, vcl::TBitmap* bitmap) const {
    if (TuxSkinElement* panel = SkinElement(seiGridGridGroupPanel)) {
        // The panel element fills the whole box; transparency, colour and bitmap then play no
        // part.
        DrawElement(canvas, *panel, rect);
        return;
    }
    TSkinDefaultLook::PaintGroupByBox(canvas, rect, transparent, color, bitmap);
}

void TuxSkinLookAndFeelPainter::PaintLayoutRecordCaption(TuiCanvas& canvas, const vcl::TRect& rect, int32_t side,
                                                         TuiButtonState state) const {
    TuxSkinElement* caption = SkinElement(SkinSideElement(SkinLayoutCaptionElements, side));
    if (!caption) {
        TSkinInheritedLook::PaintLayoutRecordCaption(canvas, rect, side, state);
        return;
    }
    // Hot and pressed captions both show as active, and any state other than disabled shows as
    // normal. This differs from SkinElementState, which maps the default state to active and hot
    // to hot.
    TuxSkinElementState elementState = esNormal;
    if (state == uibsHot || state == uibsPressed) {
        elementState = esActive;
    } else if (state == uibsDisabled) {
        elementState = esDisabled;
    }
    DrawElement(canvas, *caption, rect, 0, elementState);
}

void TuxSkinLookAndFeelPainter::PaintLayoutRecordBody(TuiCanvas& canvas, const vcl::TRect& rect, int32_t side,
                                                      TuiButtonState state, TuiBorders edges) const {
    // Side 4 selects the whole-record element through the fifth table entry.
    if (TuxSkinElement* body = SkinElement(SkinSideElement(SkinLayoutRecordElements, side))) {
        DrawElement(canvas, *body, rect);
        return;
    }
    TSkinDefaultLook::PaintLayoutRecordBody(canvas, rect, side, state, edges);
}

void TuxSkinLookAndFeelPainter::PaintLayoutExpandButton(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                        bool expanded) const {
    if (TuxSkinElement* button = SkinElement(seiGridLayoutViewRecordExpandButton)) {
        // Here image 0 is the expanded state, the reverse of the plus-minus box.
        DrawElement(canvas, *button, rect, expanded ? 0 : 1, SkinElementState(state));
        return;
    }
    TSkinDefaultLook::PaintLayoutExpandButton(canvas, rect, state, expanded);
}

void TuxSkinLookAndFeelPainter::PaintFooterCellContent(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       const TuiTextLayout& layout, rtl::UnicodeStringView text,
                                                       vcl::TFont* font, vcl::TColor textColor,
                                                       vcl::TColor backgroundColor,
                                                       const TuiBackgroundHook& hook) const {
    if (TuxSkinElement* cell = SkinElement(seiGridFooterCell)) {
        // The cell element goes underneath, and the default look's content is then painted over
        // it.
        DrawElement(canvas, *cell, rect);
    }
    TSkinDefaultLook::PaintFooterCellContent(canvas, rect, layout, text, font, textColor, backgroundColor, hook);
}

// Only the panel's right and bottom bands show.
void TuxSkinLookAndFeelPainter::PaintFooterFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    TuxSkinElement* panel = SkinElement(seiGridFooterPanel);
    if (!panel) {
        TSkinUltraFlatLook::PaintFooterFrame(canvas, rect);
        return;
    }
    const vcl::TRect& offset = panel->ContentOffset();
    TSkinClipScope clip(canvas);
    canvas.IntersectClipArea(rect);
    canvas.ExcludeClipArea({rect.Left, rect.Top, rect.Right - offset.Right, rect.Bottom - offset.Bottom});
    // The element is shifted left by its left band and up one pixel, so its left band and top line
    // lie outside rect and the clip.
    DrawElement(canvas, *panel, {rect.Left - offset.Left, rect.Top - 1, rect.Right, rect.Bottom});
}

void TuxSkinLookAndFeelPainter::PaintFooterCellFrame(TuiCanvas& canvas, const vcl::TRect& rect) const {
    // A skinned cell gets no separate frame here; its cell element is drawn in
    // PaintFooterCellContent.
    if (!SkinElement(seiGridFooterCell)) {
        TSkinUltraFlatLook::PaintFooterCellFrame(canvas, rect);
    }
}

void TuxSkinLookAndFeelPainter::PaintFooterBackground(TuiCanvas& canvas, const vcl::TRect& rect,
                                                      const TuiDrawParams& viewParams) const {
    TuxSkinElement* panel = SkinElement(seiGridFooterPanel);
    // A non-empty background bitmap in the view params takes precedence over the skin panel.
    if (!panel || (viewParams.Bitmap && !viewParams.Bitmap->Empty())) {
        TSkinDefaultLook::PaintFooterBackground(canvas, rect, viewParams);
        return;
    }
    const vcl::TRect& offset = panel->ContentOffset();
    TSkinClipScope clip(canvas);
    canvas.IntersectClipArea(rect);
    // The panel is pushed out by its side and bottom bands and by the separator depth at the top,
    // so after clipping to rect only the face inside the bands shows.
    DrawElement(canvas, *panel,
                InflateRectSides(rect, offset.Left, FooterSeparatorWidth(), offset.Right, offset.Bottom));
}

void TuxSkinLookAndFeelPainter::PaintFilterCloseBox(TuiCanvas& canvas, const vcl::TRect& rect,
                                                    TuiButtonState state) const {
    if (TuxSkinElement* close = SkinElement(seiEditorsCloseButton)) {
        DrawElement(canvas, *close, rect, 0, SkinElementState(state));
        return;
    }
    TSkinDefaultLook::PaintFilterCloseBox(canvas, rect, state);
}

void TuxSkinLookAndFeelPainter::PaintFilterDropDown(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                    bool active) const {
    // Active filter buttons read their own element.
    TuxSkinElement* button = SkinElement(active ? seiGridFilterButtonActive : seiGridFilterButton);
    if (!button) {
        TSkinInheritedLook::PaintFilterDropDown(canvas, rect, state, active);
        return;
    }
    DrawElement(canvas, *button, rect, 0, SkinElementState(state));
    // A skin may give the button a face only (the built-in ones do): the arrow is then drawn as the other looks
    // draw it, in the button's text colour.
    if (button->Glyph().GetEmpty()) {
        // The state's text colour when set, else the skin button glyph colour; the triangle sits
        // one pixel inside rect on every side.
        const vcl::TColor textColor = button->GetTextColor(state);
        PaintDropTriangle(canvas, InflateRectBy(rect, -1, -1),
                          textColor != vcl::clDefault ? textColor : ButtonGlyphColor(state, vcl::clDefault));
    }
}

void TuxSkinLookAndFeelPainter::PaintFilterBoxBackground(TuiCanvas& canvas, const vcl::TRect& rect, bool transparent,
                                                         vcl::TColor color, vcl::TBitmap* bitmap) const {
    if (TuxSkinElement* panel = SkinElement(seiGridGridFilterPanel)) {
        DrawElement(canvas, *panel, rect);
        return;
    }
    TSkinDefaultLook::PaintFilterBoxBackground(canvas, rect, transparent, color, bitmap);
}

void TuxSkinLookAndFeelPainter::PaintWindowFace(TuiCanvas& canvas, const vcl::TRect& rect) const {
    if (const TuxSkinElement* content = SkinElement(seiFormFormContent)) {
        // The element's colour is used as it stands, clDefault included, whereas FormContentColor
        // falls back on clDefault.
        canvas.FillRectColor(rect, content->Color());
        return;
    }
    TSkinDefaultLook::PaintWindowFace(canvas, rect);
}

void TuxSkinLookAndFeelPainter::PaintIndicatorCustomizeMark(TuiCanvas& canvas, const vcl::TRect& rect,
                                                            vcl::TColor color) const {
    if (TuxSkinElement* images = SkinElement(seiGridIndicatorImages)) {
        // Image 2 of the indicator strip is drawn at its frame size, centred in rect rather than
        // stretched.
        DrawElement(canvas, *images, CenterSizeInRect(rect, SkinFrameSize(*images)), 2);
        return;
    }
    TSkinDefaultLook::PaintIndicatorCustomizeMark(canvas, rect, color);
}

void TuxSkinLookAndFeelPainter::PaintIndicatorGlyph(TuiCanvas& canvas, const vcl::TRect& rect, int32_t kind) const {
    // Maps kinds 1 to 5 to strip images, with kinds 4 and 5 sharing image 0 with kind 1; kind 0
    // draws nothing.
    static constexpr int32_t imageOfKind[] = {0, 1, 2, 0, 0};
    TuxSkinElement* images = SkinElement(seiGridIndicatorImages);
    // The high bit marks the row; it takes no part in the glyph.
    kind &= 127;
    // Kinds 6 to 127 go to the default look with the high bit already removed.
    if (!images || kind > 5) {
        TSkinDefaultLook::PaintIndicatorGlyph(canvas, rect, kind);
        return;
    }
    if (kind != 0) {
        // kind is 1 to 5 here, so imageOfKind[kind - 1] stays within the five entries.
        DrawElement(canvas, *images, CenterSizeInRect(rect, SkinFrameSize(*images)), imageOfKind[kind - 1]);
    }
}

void TuxSkinLookAndFeelPainter::PaintIndicatorCell(TuiCanvas& canvas, const vcl::TRect& rect, int32_t kind,
                                                   vcl::TColor backgroundColor, const TuiBackgroundHook& hook) const {
    // The cell grows upward by the header frame width. HeaderEdges with top and bottom neighbours
    // drops the top edge, so PaintHeaderCell also pushes the top frame out of the clip.
    const vcl::TRect cell = InflateRectSides(rect, 0, HeaderFrameWidth(), 0, 0);
    // No text, layout or font is given, so only the header face is drawn beneath the glyph.
    PaintHeaderCell(canvas, cell, cell, {}, HeaderEdges({bTop, bBottom}), uibsNormal, {}, {}, nullptr, vcl::clNone,
                    backgroundColor, hook, false, false);
    // The glyph uses the original rect, not the grown cell.
    PaintIndicatorGlyph(canvas, rect, kind);
}

void TuxSkinLookAndFeelPainter::PaintIndicatorCellPlain(TuiCanvas& canvas, const vcl::TRect& rect, int32_t kind,
                                                        vcl::TColor backgroundColor) const {
    PaintIndicatorCell(canvas, rect, kind, backgroundColor, {});
}

void TuxSkinLookAndFeelPainter::PaintScrollBarBackground(TuiCanvas& canvas, const vcl::TRect& rect,
                                                         bool horizontal) const {
    const TuxSkinInfo* info = SkinInfo();
    // The page-up part's element serves as the background of the whole track.
    const TuxSkinScrollInfo* page = info ? info->ScrollInfo(horizontal, sbpPageUp) : nullptr;
    if (!page || !page->Element()) {
        TSkinDefaultLook::PaintScrollBarBackground(canvas, rect, horizontal);
        return;
    }
    page->Element()->ChangeCaching(true);
    DrawElement(canvas, *page->Element(), rect);
}

void TuxSkinLookAndFeelPainter::PaintScrollBarElement(TuiCanvas& canvas, bool horizontal, const vcl::TRect& rect,
                                                      TuiScrollBarPart part, TuiButtonState state) const {
    const TuxSkinInfo* info = SkinInfo();
    const TuxSkinScrollInfo* scroll = info ? info->ScrollInfo(horizontal, part) : nullptr;
    if (!scroll || !scroll->Element()) {
        TSkinInheritedLook::PaintScrollBarElement(canvas, horizontal, rect, part, state);
        return;
    }
    // Page parts in the normal state draw nothing and leave the track painted by
    // PaintScrollBarBackground; hot, pressed or disabled page parts are drawn.
    if ((part == sbpPageUp || part == sbpPageDown) && state == uibsNormal) {
        return;
    }
    // The scroll info draws the part itself, with the mapped state, instead of going through
    // DrawElement.
    scroll->DrawWithState(canvas.Handle(), rect, SkinElementState(state));
}

void TuxSkinLookAndFeelPainter::PaintSizeGrip(TuiCanvas& canvas, const vcl::TRect& rect, int32_t corner,
                                              vcl::TColor backgroundColor) const {
    TuxSkinElement* grip = SkinElement(seiCommonSizeGrip);
    if (!grip) {
        TSkinDefaultLook::PaintSizeGrip(canvas, rect, corner, backgroundColor);
        return;
    }
    // Filled first, so any area the grip image leaves undrawn shows backgroundColor; corner is not
    // used on this path.
    canvas.FillRectColor(rect, backgroundColor);
    DrawElement(canvas, *grip, rect);
}

void TuxSkinLookAndFeelPainter::PaintProgressStrip(TuiCanvas& canvas, const vcl::TRect& bounds,
                                                   const vcl::TRect& progressRect, const TuiDrawParams& viewParams,
                                                   bool frameOnly) const {
    TuxSkinElement* border = SkinElement(seiEditorsProgressBorder);
    TuxSkinElement* chunk = SkinElement(seiEditorsProgressChunk);
    if (!border || !chunk) {
        TSkinDefaultLook::PaintProgressStrip(canvas, bounds, progressRect, viewParams, frameOnly);
        return;
    }
    // Only the horizontal elements are used: the border covers bounds and the chunk only the
    // progress part.
    DrawElement(canvas, *border, bounds);
    DrawElement(canvas, *chunk, progressRect);
}

void TuxSkinLookAndFeelPainter::PaintNavigatorButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiButtonState state) const {
    if (TuxSkinElement* button = SkinElement(seiEditorsEditorButton)) {
        DrawElement(canvas, *button, rect, 0, SkinElementState(state));
        return;
    }
    TSkinInheritedLook::PaintNavigatorButton(canvas, rect, state);
}

// Buttons on the right-hand side have a non-zero position; with merged borders a button covers the editor's frame on
// its outer side and above and below.
void TuxSkinLookAndFeelPainter::PaintEditButton(TuiCanvas& canvas, const vcl::TRect& rect, int32_t buttonKind,
                                                TuiButtonState state, int32_t position) const {
    TuxSkinElement* close = SkinElement(seiEditorsCloseButton);
    TuxSkinElement* editor = SkinElement(seiEditorsEditorButton);
    // Every kind needs both the close and the editor button elements.
    if (!close || !editor || buttonKind < 0 || buttonKind >= SkinEditButtonKinds) {
        TSkinDefaultLook::PaintEditButton(canvas, rect, buttonKind, state, position);
        return;
    }
    // Everything the button draws, including a face grown for merged borders, is clipped to rect.
    TSkinClipScope clip(canvas);
    canvas.IntersectClipArea(rect);
    TuxSkinElement& face = buttonKind == 0 ? *close : *editor;
    // SkinInfo cannot be null here, because SkinElement has just returned elements, which it does
    // only with a skin.
    const bool merged = SkinInfo()->MergeBorders();
    const bool rightHand = position != 0;
    vcl::TRect faceRect = rect;
    if (merged) {
        // With merged borders the face gains one pixel on top, bottom and the outer side (right
        // for a right-hand button, left otherwise), and the clip then cuts that pixel away, hiding
        // the face's frame on those sides.
        faceRect = InflateRectSides(rect, rightHand ? 0 : 1, 1, rightHand ? 1 : 0, 1);
    }
    DrawElement(canvas, face, faceRect, 0, SkinElementState(state));
    const vcl::TRect& offset = face.ContentOffset();
    vcl::TRect content = DeflateRectByMargins(faceRect, offset);
    // With merged borders the content's outer edge moves back out over the offset band and ends at
    // rect's own outer edge. Example: rect.Right 20 and offset.Right 3 give faceRect.Right 21 and
    // content.Right 18, then 18 + 2 = 20.
    if (merged) {
        if (rightHand) {
            content.Right += offset.Right - 1;
        } else {
            content.Left -= offset.Left - 1;
        }
    }
    if (buttonKind == SkinEllipsisButtonKind) {
        // Dots are 2 pixels for content at least 12 wide, else 1, set in a row of three with
        // 2-pixel gaps. Example: content 14 wide gives a 10x2 row with dots at 0, 4 and 8; content
        // 10 wide gives a 7x1 row with dots at 0, 3 and 6.
        const int32_t side = content.Width() >= 12 ? 2 : 1;
        const vcl::TRect row = CenterRectInRect(content, 3 * side + 4, side);
        for (int32_t dot = 0; dot < 3; ++dot) {
            const int32_t left = row.Left + dot * (side + 2);
            // Dots take the editor button's text colour, whatever the state.
            canvas.FillRectColor({left, row.Top, left + side, row.Top + side}, editor->TextColor());
        }
        return;
    }
    TuxSkinElement* glyph = SkinElement(SkinEditButtonGlyphs[static_cast<size_t>(buttonKind)]);
    // A glyph picture, when present, fills the content and is drawn in the normal state, whatever
    // the button's state.
    if (glyph && !glyph->Glyph().GetEmpty()) {
        glyph->Glyph().Draw(canvas.Handle(), content, 0, esNormal);
        return;
    }
    // A skin may give the glyph element no picture (the built-in ones do): the arrow is then drawn as the other looks
    // draw it, in the button's text colour.
    if (const std::optional<TuiArrowDirection> arrow = SkinEditButtonArrows[static_cast<size_t>(buttonKind)]) {
        // The halves of a vertical spin button leave their content offsets no room: the arrow then takes the face.
        const vcl::TRect room = content.Width() >= MinEditButtonArrowRoom && content.Height() >= MinEditButtonArrowRoom
                                    ? content
                                    : InflateRectBy(faceRect, -1, -1);
        // Example: a spin half whose content is 12x3 is under the minimum, so its arrow fills the
        // face less one pixel per side. The arrow colour is the state's text colour when set, else
        // the button glyph colour.
        const vcl::TColor textColor = editor->GetTextColor(state);
        PaintDirectionArrow(canvas, room, *arrow,
                            textColor != vcl::clDefault ? textColor : ButtonGlyphColor(state, vcl::clDefault));
    }
}

void TuxSkinLookAndFeelPainter::PaintHeaderPanel(TuiCanvas& canvas, vcl::TRect& rect) const {
    // rect is widened by a pixel on the left and right and handed back widened to the caller.
    rect = InflateRectSides(rect, 1, 0, 1, 0);
    // With no edges given, every side reaches a pixel further out and is clipped, so only the
    // header face shows.
    PaintHeaderCell(canvas, rect, rect, {}, {}, uibsNormal, {}, {}, nullptr, vcl::clNone, vcl::clDefault, {}, false,
                    false);
}

void TuxSkinLookAndFeelPainter::PaintProgressFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool vertical) const {
    if (TuxSkinElement* border = SkinElement(vertical ? seiEditorsProgressBorderVert : seiEditorsProgressBorder)) {
        DrawElement(canvas, *border, rect);
        return;
    }
    TSkinDefaultLook::PaintProgressFrame(canvas, rect, vertical);
}

void TuxSkinLookAndFeelPainter::PaintProgressChunk(TuiCanvas& canvas, const vcl::TRect& rect, bool vertical) const {
    if (TuxSkinElement* chunk = SkinElement(vertical ? seiEditorsProgressChunkVert : seiEditorsProgressChunk)) {
        DrawElement(canvas, *chunk, rect);
        return;
    }
    TSkinDefaultLook::PaintProgressChunk(canvas, rect, vertical);
}

void TuxSkinLookAndFeelPainter::PaintGroupBoxBackground(TuiCanvas& canvas, const vcl::TRect& rect,
                                                        const vcl::TRect& captionRect) const {
    // The borderless face is drawn in captionRect only; rect reaches only the default look.
    if (TuxSkinElement* panel = SkinElement(seiCommonGroupPanelNoBorder)) {
        DrawElement(canvas, *panel, captionRect);
        return;
    }
    TSkinDefaultLook::PaintGroupBoxBackground(canvas, rect, captionRect);
}

void TuxSkinLookAndFeelPainter::PaintGroupBoxCaption(TuiCanvas& canvas, const vcl::TRect& rect,
                                                     TuiGroupCaptionPosition captionPosition) const {
    // A position outside the four sides finds no caption element and goes to the default look.
    if (TuxSkinElement* caption = SkinElement(SkinGroupElement(true, captionPosition))) {
        DrawElement(canvas, *caption, rect);
        return;
    }
    TSkinDefaultLook::PaintGroupBoxCaption(canvas, rect, captionPosition);
}

// The plain face fills the box, then the frame element draws only its bands on the sides in borders.
void TuxSkinLookAndFeelPainter::PaintGroupBoxCaptionText(TuiCanvas& canvas, const vcl::TRect& rect,
                                                         TuiGroupCaptionPosition captionPosition,
                                                         TuiBorders borders) const {
    TuxSkinElement* frame = SkinElement(SkinGroupElement(false, captionPosition));
    TuxSkinElement* face = SkinElement(seiCommonGroupPanelNoBorder);
    if (!frame || !face) {
        // The fallback is given every border, whatever borders asked for.
        TSkinDefaultLook::PaintGroupBoxCaptionText(canvas, rect, captionPosition, uiAllBorders);
        return;
    }
    // An empty rect draws nothing, even when both elements exist.
    if (IsRectEmptyArea(rect)) {
        return;
    }
    TSkinClipScope clip(canvas);
    canvas.IntersectClipArea(rect);
    const vcl::TRect& offset = frame->ContentOffset();
    const TuxSkinBorders& bands = frame->Borders();
    // A side in borders is inset by the frame's content offset plus that band's thin size. A side
    // not in borders is not inset, so the cut-out reaches the edge and no band shows there.
    // Example: a left offset of 2 and a thin left band of 1 give an inset of 3.
    auto inset = [&](TuiBorder side, int32_t contentOffset, TuxSkinBorderSide band) {
        return borders.Contains(side) ? contentOffset + bands.Side(band).Thin() : 0;
    };
    const vcl::TRect inner{rect.Left + inset(bLeft, offset.Left, sbLeft), rect.Top + inset(bTop, offset.Top, sbTop),
                           rect.Right - inset(bRight, offset.Right, sbRight),
                           rect.Bottom - inset(bBottom, offset.Bottom, sbBottom)};
    DrawElement(canvas, *face, rect);
    // The order matters: cutting out inner before drawing the face would leave the middle of the
    // box unpainted.
    canvas.ExcludeClipArea(inner);
    DrawElement(canvas, *frame, rect);
}

void TuxSkinLookAndFeelPainter::PaintGroupFrame(TuiCanvas& canvas, const vcl::TRect& rect, bool /*highlighted*/,
                                                TuiGroupCaptionPosition captionPosition, TuiBorders borders) const {
    // The highlight flag has no effect; a group frame is the caption-text painting with the given
    // borders.
    PaintGroupBoxCaptionText(canvas, rect, captionPosition, borders);
}

// A panel's face is the skin's borderless group face.
void TuxSkinLookAndFeelPainter::PaintPanelFace(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state) const {
    if (TuxSkinElement* face = SkinElement(seiCommonGroupPanelNoBorder)) {
        DrawElement(canvas, *face, rect);
        return;
    }
    TSkinDefaultLook::PaintPanelFace(canvas, rect, state);
}

void TuxSkinLookAndFeelPainter::PaintGroupPanel(TuiCanvas& canvas, const vcl::TRect& rect) const {
    TuxSkinElement* panel = SkinElement(seiCommonGroupPanel);
    if (!panel) {
        TSkinDefaultLook::PaintGroupPanel(canvas, rect);
        return;
    }
    TSkinClipScope clip(canvas);
    // Cutting out the area inside the content offset leaves only the frame bands to paint; the
    // clip is not narrowed to rect.
    canvas.ExcludeClipArea(DeflateRectByMargins(rect, panel->ContentOffset()));
    DrawElement(canvas, *panel, rect);
}

void TuxSkinLookAndFeelPainter::PaintTrackBarTrack(TuiCanvas& canvas, const vcl::TRect& rect,
                                                   const vcl::TRect& selectionRect, bool showSelection, bool variant,
                                                   bool horizontal, vcl::TColor color) const {
    TuxSkinElement* track = SkinElement(horizontal ? seiEditorsTrackBarTrack : seiEditorsTrackBarTrackVert);
    if (!track) {
        TSkinDefaultLook::PaintTrackBarTrack(canvas, rect, selectionRect, showSelection, variant, horizontal, color);
        return;
    }
    // Image pairs: 0 and 1 for the variant track, 2 and 3 otherwise, with the second of each pair
    // drawn over the selection.
    const int32_t imageIndex = variant ? 0 : 2;
    DrawElement(canvas, *track, rect, imageIndex);
    if (showSelection) {
        DrawElement(canvas, *track, selectionRect, imageIndex + 1);
    }
}

void TuxSkinLookAndFeelPainter::PaintTrackBarThumb(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                   bool horizontal, int32_t shape, vcl::TColor color) const {
    // Indexed by shape: 0 up, 1 plain, 2 both. Any other shape reaches the default look through
    // seiCount.
    static constexpr std::array<TuxSkinElementId, 3> horizontalThumbs{
        seiEditorsTrackBarThumbUp, seiEditorsTrackBarThumb, seiEditorsTrackBarThumbBoth};
    static constexpr std::array<TuxSkinElementId, 3> verticalThumbs{
        seiEditorsTrackBarThumbVertUp, seiEditorsTrackBarThumbVert, seiEditorsTrackBarThumbVertBoth};
    if (TuxSkinElement* thumb = SkinElement(SkinSideElement(horizontal ? horizontalThumbs : verticalThumbs, shape))) {
        DrawElement(canvas, *thumb, rect, 0, SkinElementState(state));
        return;
    }
    TSkinDefaultLook::PaintTrackBarThumb(canvas, rect, state, horizontal, shape, color);
}

void TuxSkinLookAndFeelPainter::PaintSplitter(TuiCanvas& canvas, const vcl::TRect& rect, bool highlighted,
                                              bool horizontal) const {
    if (TuxSkinElement* splitter = SkinElement(horizontal ? seiCommonSplitterHorz : seiCommonSplitter)) {
        // A highlighted splitter draws hot.
        DrawElement(canvas, *splitter, rect, 0, highlighted ? esHot : esNormal);
        return;
    }
    TSkinDefaultLook::PaintSplitter(canvas, rect, highlighted, horizontal);
}

void TuxSkinLookAndFeelPainter::PaintLayoutBackground(TuiCanvas& canvas, const vcl::TRect& rect) const {
    // Always fills with LayoutColor, so without a skin the default look's colour is used but its
    // layout painting is not.
    canvas.FillRectColor(rect, LayoutColor());
}

void TuxSkinLookAndFeelPainter::PaintPreviewBackground(TuiCanvas& canvas, const vcl::TRect& rect) const {
    TuxSkinElement* background = SkinElement(seiPrintingSystemPreviewBackground);
    if (!background) {
        TSkinUltraFlatLook::PaintPreviewBackground(canvas, rect);
        return;
    }
    background->ChangeCaching(true);
    DrawElement(canvas, *background, rect);
}

void TuxSkinLookAndFeelPainter::PaintLayoutItemFace(TuiCanvas& canvas, const vcl::TRect& rect, TuiButtonState state,
                                                    TuiBorders borders) const {
    TuxSkinElement* item = SkinElement(seiGridLayoutViewItem);
    if (!item) {
        TSkinDefaultLook::PaintLayoutItemFace(canvas, rect, state, borders);
        return;
    }
    // Any state other than normal draws the whole element, whatever borders ask for.
    if (state != uibsNormal) {
        DrawElement(canvas, *item, rect, 0, SkinElementState(state));
        return;
    }
    // A normal item with no borders draws nothing at all.
    if (borders.IsEmpty()) {
        return;
    }
    // The sides without a border push the element's frame out of the clip.
    const vcl::TRect& margins = item->Image().Margins();
    TSkinClipScope clip(canvas);
    canvas.IntersectClipArea(rect);
    // The push-out uses the image margins, not the content offset. Example: borders {bBottom} with
    // margins of 3 push the left, top and right out by 3, leaving only the bottom band inside
    // rect.
    DrawElement(canvas, *item,
                InflateRectSides(rect, borders.Contains(bLeft) ? 0 : margins.Left,
                                 borders.Contains(bTop) ? 0 : margins.Top, borders.Contains(bRight) ? 0 : margins.Right,
                                 borders.Contains(bBottom) ? 0 : margins.Bottom));
}

void TuxSkinLookAndFeelPainter::PaintMonthTitle(TuiCanvas& canvas, const vcl::TRect& rect, rtl::UnicodeStringView text,
                                                TuiBorders neighbours, const TuiDrawParams& viewParams, int32_t arrows,
                                                int32_t arrowOffset, const TuiBackgroundHook& hook) const {
    // The title text is centred horizontally and vertically.
    const TuiTextLayout centred{vcl::taCenter, vaCenter, false, false};
    // The title is a header cell whose edges come from its neighbours, drawn in the calendar
    // header text colour; the arrows then go over it in the same colour.
    PaintHeaderCell(canvas, rect, rect, neighbours, HeaderEdges(neighbours), uibsNormal, centred, text, viewParams.Font,
                    CalendarHeaderTextColor(false), viewParams.Color, hook, false, false);
    PaintMonthTitleArrows(canvas, rect, arrows, arrowOffset, CalendarHeaderTextColor(false));
}

namespace {

// A point at angle (radians, clockwise from three o'clock) and factor of the radii from the centre, rounded half to
// even.
vcl::TPoint SkinClockPoint(double cx, double cy, double rx, double ry, double angle) {
    // Example: angle 0 gives (cx + rx, cy), and angle pi/2 gives (cx, cy + ry), below the centre,
    // since screen y grows downward.
    return {static_cast<int32_t>(std::nearbyint(cx + rx * std::cos(angle))),
            static_cast<int32_t>(std::nearbyint(cy + ry * std::sin(angle)))};
}

// A hand: a filled four-point shape from its tip through its two sides and its tail.
void PaintSkinClockHand(TuiCanvas& canvas, double cx, double cy, double rx, double ry, double angle, double width,
                        double tail, double tip, vcl::TColor color) {
    constexpr double pi = std::numbers::pi;
    // The side points lie half the width from the centre in pixels, at right angles to the hand
    // and not scaled by the radii; tip and tail are fractions of the radii.
    const double half = width / 2;
    const vcl::TPoint points[] = {
        SkinClockPoint(cx, cy, tip * rx, tip * ry, angle),
        SkinClockPoint(cx, cy, half, half, angle + pi / 2),
        SkinClockPoint(cx, cy, tail * rx, tail * ry, angle + pi),
        SkinClockPoint(cx, cy, half, half, angle + 3 * pi / 2),
    };
    const vcl::TColor teal = vcl::clTeal;
    canvas.SetPixel(points[0].X, points[0].Y, teal);
    canvas.Pen().SetColor(teal);
    canvas.Brush().SetColor(color);
    canvas.BeginPath();
    canvas.Polygon(points);
    canvas.EndPath();
    // FillPath fills the recorded polygon on the device handle with the brush colour set above.
    FillPath(canvas.Handle());
}

} // namespace

void TuxSkinLookAndFeelPainter::PaintClockFace(TuiCanvas& canvas, const vcl::TRect& rect, double time,
                                               vcl::TColor backgroundColor) const {
    TuxSkinElement* face = SkinElement(seiEditorsClockFace);
    TuxSkinElement* glass = SkinElement(seiEditorsClockGlass);
    // An empty rect would make a zero-sized bitmap, so it goes to the default look along with a
    // missing face or glass.
    if (!face || !glass || IsRectEmptyArea(rect)) {
        TSkinDefaultLook::PaintClockFace(canvas, rect, time, backgroundColor);
        return;
    }
    // Layers are built off screen in order (background, face, hour, minute and second hands,
    // glass), and the result is copied over rect in one blit.
    TuiBitmap32 bitmap(rect.Width(), rect.Height());
    TuiCanvas& target = bitmap.Canvas();
    const vcl::TRect area = bitmap.GetClientRect();
    target.FillRectColor(area, backgroundColor);
    face->Draw(target.Handle(), area);

    // Only the fraction of the day counts. Example: 0.75 gives 64800 seconds, hour 18. The % 86400
    // turns a fraction that rounds up to a full day into 0.
    const double dayFraction = time - std::floor(time);
    const int32_t seconds = static_cast<int32_t>(std::lround(dayFraction * 86400)) % 86400;
    const int32_t h = seconds / 3600;
    const int32_t m = seconds / 60 % 60;
    const int32_t s = seconds % 60;
    constexpr double pi = std::numbers::pi;
    // The integer division happens before conversion: an area 0..31 wide gives cx 15, while rx is
    // 31 / 2.0 - 2 = 13.5.
    const double cx = (area.Left + area.Right) / 2;
    const double cy = (area.Top + area.Bottom) / 2;
    const double rx = area.Width() / 2.0 - 2;
    const double ry = area.Height() / 2.0 - 2;
    const vcl::TColor handColor = face->TextColor();
    // The hour angle is measured from three o'clock. Example: 3:00 gives 0, 12:00 gives -pi/2
    // (straight up), and 6:30 gives (23400 - 10800) * 2pi / 43200 = 7pi/12, between six and seven.
    PaintSkinClockHand(target, cx, cy, rx, ry, ((h % 12) * 3600 + m * 60 + s - 10800) * 2 * pi / 43200, 9, 0.15, 0.75,
                       handColor);
    // The minute hand uses the same scheme over an hour: minute 15 gives 0 and minute 0 gives
    // -pi/2. It is narrower than the hour hand (7 against 9) and longer (0.85 against 0.75 of the
    // radii).
    PaintSkinClockHand(target, cx, cy, rx, ry, (m * 60 + s - 900) * 2 * pi / 3600, 7, 0.2, 0.85, handColor);
    // The second hand is a single line from the centre to 0.9 of the radii: second 15 points to
    // three o'clock.
    const vcl::TPoint secondTip = SkinClockPoint(cx, cy, 0.9 * rx, 0.9 * ry, (s - 15) * 2 * pi / 60);
    target.Pen().SetColor(handColor);
    target.MoveTo(static_cast<int32_t>(cx), static_cast<int32_t>(cy));
    target.LineTo(secondTip.X, secondTip.Y);

    // The glass goes on last, over the hands.
    glass->Draw(target.Handle(), area);
    // SRCCOPY replaces rect outright, so backgroundColor, filled into the bitmap first, shows
    // wherever the face leaves gaps.
    BitBltRect(canvas.Handle(), target.Handle(), rect, {0, 0}, SRCCOPY);
}

void TuxSkinLookAndFeelPainter::PaintNavigatorGlyph(TuiCanvas& canvas, vcl::TCustomImageList* images,
                                                    int32_t imageIndex, int32_t buttonIndex, const vcl::TRect& rect,
                                                    bool enabled, bool userGlyphs) const {
    TuxSkinElement* element = SkinElement(seiEditorsNavigator);
    TuxSkinElement* vertical = SkinElement(seiEditorsNavigatorVert);
    // The elements are a strip of glyphs only when they hold more than one image (the built-in skins' hold one
    // panel); a glyph the strip lacks is the navigator's own too.
    const bool glyphStrip = element && vertical && element->ImageCount() + vertical->ImageCount() > 2;
    // User glyphs, negative indexes, and indexes beyond the two strips together go to the default
    // look.
    if (!glyphStrip || userGlyphs || imageIndex < 0 || imageIndex >= element->ImageCount() + vertical->ImageCount()) {
        TSkinDefaultLook::PaintNavigatorGlyph(canvas, images, imageIndex, buttonIndex, rect, enabled, userGlyphs);
        return;
    }
    int32_t index = imageIndex;
    // Indexes run through the horizontal strip first, then the vertical one. Example: with 6
    // images in each, index 8 draws vertical image 2.
    if (index >= element->ImageCount()) {
        index -= element->ImageCount();
        element = vertical;
    }
    if (enabled) {
        DrawElement(canvas, *element, rect, index);
        return;
    }
    // An empty rect gives no bitmap to grey, so nothing is drawn.
    if (IsRectEmptyArea(rect)) {
        return;
    }
    // Disabled: every pixel grey by (blue + green + red + 2 alpha) / 5, its alpha kept.
    TuiAlphaBitmap bitmap(rect.Width(), rect.Height());
    // Cleared before the element draws into it, so only the element's own pixels reach the greying
    // and the blend.
    bitmap.Clear();
    element->Draw(bitmap.Canvas().Handle(), bitmap.GetClientRect(), index);
    TRGBColors pixels;
    bitmap.GetBitmapColors(pixels);
    for (uint32_t& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        // Example: blue 30, green 60, red 90 and alpha 255 give (180 + 510) / 5 = 138 in all three
        // channels.
        const uint32_t grey = ((pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF) + 2 * alpha) / 5;
        pixel = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
    }
    bitmap.SetBitmapColors(pixels);
    AlphaBlendAlphaBitmap(canvas.Handle(), bitmap, rect, bitmap.GetClientRect(), false, 255);
}

void TuxSkinLookAndFeelPainter::PaintGroupBoxExpandButton(TuiCanvas& canvas, const vcl::TRect& rect,
                                                          TuiRotationAngle rotation, bool up,
                                                          TuiButtonState state) const {
    TuxSkinElement* button = SkinElement(seiCommonGroupExpandButton);
    if (!button) {
        TSkinDefaultLook::PaintGroupBoxExpandButton(canvas, rect, rotation, up, state);
        return;
    }
    const int32_t imageIndex = up ? 0 : 1;
    // An unturned button draws straight onto the canvas.
    if (rotation == TuiRotationAngle::None) {
        DrawElement(canvas, *button, rect, imageIndex, SkinElementState(state));
        return;
    }
    if (IsRectEmptyArea(rect)) {
        return;
    }
    // Drawn upright into a bitmap of the turned size, then turned into place.
    const bool quarterTurn = rotation != TuiRotationAngle::HalfTurn;
    // Example: a 20x10 rect turned a quarter gives a 10x20 bitmap, while a half turn keeps it
    // 20x10.
    TuiAlphaBitmap bitmap(quarterTurn ? rect.Height() : rect.Width(), quarterTurn ? rect.Width() : rect.Height());
    bitmap.Clear();
    button->Draw(bitmap.Canvas().Handle(), bitmap.GetClientRect(), imageIndex, SkinElementState(state));
    bitmap.Rotate(rotation);
    AlphaBlendAlphaBitmap(canvas.Handle(), bitmap, rect, bitmap.GetClientRect(), false, 255);
}

void TuxSkinLookAndFeelPainter::PaintPreviewPage(TuiCanvas& canvas, const vcl::TRect& pageRect, bool fillContent,
                                                 bool selected, const vcl::TRect& contentRect) const {
    TuxSkinElement* border = SkinElement(seiPrintingSystemPageBorder);
    if (!border) {
        TSkinDefaultLook::PaintPreviewPage(canvas, pageRect, fillContent, selected, contentRect);
        return;
    }
    TSkinClipScope clip(canvas);
    // The content is filled white before it is cut out of the clip; the border element then draws
    // around it, active when the page is selected.
    if (fillContent) {
        canvas.FillRectColor(contentRect, vcl::clWhite);
    }
    canvas.ExcludeClipArea(contentRect);
    DrawElement(canvas, *border, pageRect, 0, selected ? esActive : esNormal);
}

} // namespace ui
