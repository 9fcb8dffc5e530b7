/*
 * Computes and draws the radio items of a group shown in a host's cell or as a paint copy.
 * Calculate lays out the items through the button group view data, then records the glyph size and
 * background colour and gives each themed item its BP_RADIOBUTTON state. ApplyDisplayValue sets
 * CheckedIndex from the value and refreshes those states, so whichever of the two runs last leaves
 * them consistent. The view info draws each glyph through the button theme when the item has a
 * theme part, else through the skin or a look-and-feel painter, and then draws its caption to the
 * right of the glyph.
 */
#include "ui/editors/choice/radiogroup/uiRadioGroupViewData.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/painters/looks/uiNativeParts.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/choice/radiogroup/uiRadioGroupProperties.h"
#include "ui/editors/framework/control/uiEditControlRoutines.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "vcl/graphics/Font.h"

namespace ui {

namespace {

// Every themed item gets this part, so a ThemePart other than 0 is what DrawItemGlyph and the
// transparency check read as drawn by the theme.
constexpr int32_t themeRadioButtonPart = 2; // BP_RADIOBUTTON
// Left, vertically centred, one line, "&" marking the mnemonic.
constexpr uint16_t itemCaptionFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine | tfShowPrefix;

TuiButtonState PainterStateOf(TuiEditButtonVisualState state) {
    // Indexed by position, so the table must follow the order of TuiEditButtonVisualState:
    // disabled, normal, pressed, hot.
    static constexpr TuiButtonState states[] = {uibsDisabled, uibsNormal, uibsPressed, uibsHot};
    return states[state];
}

} // namespace

int32_t RadioItemThemeState(TuiEditButtonVisualState state, bool checked) {
    static constexpr int32_t unchecked[] = {4, 1, 3, 2};
    // Checked states are the unchecked ones plus 4: hot is 2 unchecked and 6 checked.
    return unchecked[state] + (checked ? 4 : 0);
}

// TuiRadioGroupButtonViewInfo

vcl::TRect TuiRadioGroupButtonViewInfo::GetGlyphRect(vcl::TSize glyphSize, bool isPaintCopy) const {
    const vcl::TRect rect = TuiGroupBoxButtonViewInfo::GetGlyphRect(glyphSize, isPaintCopy);
    // Only a paint copy's unthemed glyph moves; a themed glyph keeps the base rect.
    return isPaintCopy && ThemePart == 0 ? vcl::OffsetRect(rect, 1, 0) : rect;
}

// TuiCustomRadioGroupViewInfo

std::unique_ptr<TuiEditButtonViewInfo> TuiCustomRadioGroupViewInfo::CreateButtonViewInfo() const {
    return std::make_unique<TuiRadioGroupButtonViewInfo>();
}

void TuiCustomRadioGroupViewInfo::DrawItemGlyph(TuiCanvas& canvas, int32_t index, const vcl::TRect& glyph) {
    const TuiEditButtonViewInfo& item = Buttons(index);
    // The glyph is clipped to its own item's bounds, so it cannot paint past the item.
    canvas.PushClipRegion();
    try {
        canvas.IntersectClipArea(item.Bounds);
        // An item without a theme part draws through a painter even when the button theme is open.
        const HTHEME theme = item.ThemePart != 0 ? NativeTheme(totButton) : nullptr;
        if (theme != nullptr) {
            DrawNativePart(theme, canvas, item.ThemePart, item.ThemeState, glyph);
        } else {
            // The skin's painter wins; otherwise the painter of the look-and-feel kind that the
            // item's button style maps to is used.
            const TuiCustomLookAndFeelPainterClass painter =
                SkinPainter != nullptr ? SkinPainter
                                       : LookAndFeelPainterOfKind(LookAndFeelKindOfButtonStyle(item.Style));
            // Here the checked mark comes from CheckedIndex, not from ThemeState; a transparent
            // view passes clDefault in place of the item's background colour.
            painter->PaintRadioGlyph(canvas, glyph.Left, glyph.Top, PainterStateOf(item.State), index == CheckedIndex,
                                     false, Transparent ? vcl::clDefault : item.BackgroundColor, false);
        }
    } catch (...) {
        // The clip region is restored before rethrowing, so the canvas's clip stack stays
        // balanced.
        canvas.PopClipRegion();
        throw;
    }
    canvas.PopClipRegion();
}

void TuiCustomRadioGroupViewInfo::DrawItemCaption(TuiCanvas& canvas, int32_t index, const vcl::TRect& glyph) {
    const TuiEditButtonViewInfo& item = Buttons(index);
    vcl::TRect rect = item.Bounds;
    // The caption starts where the glyph ends.
    rect.Left = glyph.Right;
    // Themed and painter-drawn glyphs leave different gaps around the caption, so each kind gets
    // its own inset.
    rect = item.ThemePart != 0 ? InflateRectSides(rect, -3, 1, 0, 1) : InflateRectSides(rect, -5, 0, -1, 0);
    if (IsPaintCopy) {
        // A paint copy draws its captions one pixel higher.
        rect = vcl::OffsetRect(rect, 0, -1);
    }
    if (Font != nullptr) {
        canvas.SetFont(*Font);
    }
    canvas.Font().SetColor(TextColor);
    // A clear brush lets the item's background show around the text.
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(item.Caption, rect, itemCaptionFlags);
    // Only a focused group outside a host's cell draws a focus frame, and only round the checked
    // item; with no item checked there is none.
    if (!IsInplace && Focused && index == CheckedIndex) {
        DrawCaptionFocusRect(canvas, item.Caption, rect);
    }
}

// A focused group drawn as a copy of itself shows its focus where its checked button shows it: round that caption.
void TuiCustomRadioGroupViewInfo::DrawCaptionFocusRect(TuiCanvas& canvas, const rtl::UnicodeString& caption,
                                                       const vcl::TRect& rect) {
    vcl::TRect extent = rect;
    // Measured with the same flags as the drawing, so the frame fits the drawn text.
    canvas.MeasureTextRect(caption, extent, itemCaptionFlags);
    // Centres the measured height in the caption rect, as tfAlignVCenter does: a 20-pixel rect and
    // 14-pixel text give rect.Top + 3.
    const int32_t top = rect.Top + (rect.Height() - extent.Height()) / 2;
    canvas.Brush().SetStyle(vcl::bsSolid);
    canvas.Brush().SetColor(BackgroundColor);
    // The frame reaches one pixel past the text on the left and right, one pixel above it and two
    // pixels below it.
    canvas.DrawFocusRect({rect.Left - 1, top - 1, rect.Left + extent.Width() + 1, top + extent.Height() + 2});
}

bool TuiCustomRadioGroupViewInfo::IsItemBackgroundTransparent(int32_t index) const {
    // A themed item counts as transparent only when the theme reports its part as partly
    // transparent; an unthemed item is transparent only in a transparent view.
    return Transparent || (Buttons(index).ThemePart != 0 && Buttons(index).PartlyTransparent);
}

// TuiCustomRadioGroupViewData

bool TuiCustomRadioGroupViewData::IsItemNativeStyle() const {
    // Both conditions are needed: a native look without active visual styles still draws its items
    // through a painter.
    return Style().LookAndFeel().NativeStyle() && AreVisualStylesActive({totButton});
}

TuiCustomLookAndFeelPainterClass TuiCustomRadioGroupViewData::ItemPainter() const {
    const TuiLookAndFeel& lookAndFeel = Style().LookAndFeel();
    return lookAndFeel.SkinPainter() != nullptr ? lookAndFeel.SkinPainter() : lookAndFeel.ActivePainter();
}

void TuiCustomRadioGroupViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                            TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                            std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    // The base lays out the items and their states first; the radio values are added only when the
    // view info is a radio one.
    TuiButtonGroupViewData::Calculate(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    auto* radio = dynamic_cast<TuiCustomRadioGroupViewInfo*>(&viewInfo);
    if (radio == nullptr) {
        return;
    }
    // Takes the glyph size from the same painter that GetItemMetrics measures with.
    radio->GlyphSize = ItemPainter()->RadioGlyphSize();
    radio->BackgroundColor = Style().Color();
    // The theme states are refreshed here and also in ApplyDisplayValue, because a host gives the
    // value before the calculation and an editor after it.
    UpdateItemThemes(*radio);
}

void TuiCustomRadioGroupViewData::ApplyDisplayValue(TuiCanvas&, const rtl::Variant& value,
                                                    TuiCustomEditViewInfo& viewInfo) {
    auto* radio = dynamic_cast<TuiCustomRadioGroupViewInfo*>(&viewInfo);
    if (radio == nullptr) {
        return;
    }
    // Uses the properties' matching rule; a value that matches no item gives -1, so no item is
    // checked.
    radio->CheckedIndex = static_cast<const TuiCustomRadioGroupProperties&>(Properties()).GetItemIndexOfValue(value);
    UpdateItemThemes(*radio);
}

void TuiCustomRadioGroupViewData::UpdateItemThemes(TuiCustomRadioGroupViewInfo& viewInfo) const {
    const HTHEME theme = NativeTheme(totButton);
    for (int32_t i = 0; i < viewInfo.ButtonCount(); ++i) {
        TuiEditButtonViewInfo& item = viewInfo.Buttons(i);
        // Items that are not native, or every item when the button theme cannot be opened, get
        // part 0, which DrawItemGlyph reads as drawn by a painter.
        if (!item.Native || theme == nullptr) {
            item.ThemePart = item.ThemeState = 0;
            item.PartlyTransparent = false;
            continue;
        }
        item.ThemePart = themeRadioButtonPart;
        // A pressed, checked item gets 3 + 4 = 7.
        item.ThemeState = RadioItemThemeState(item.State, i == viewInfo.CheckedIndex);
        // Stored per item, so the transparency check while painting needs no theme call.
        item.PartlyTransparent =
            UxTheme().IsThemeBackgroundPartiallyTransparent(theme, item.ThemePart, item.ThemeState);
    }
}

TuiButtonGroupItemMetrics TuiCustomRadioGroupViewData::GetItemMetrics(bool forWidth) const {
    TuiButtonGroupItemMetrics metrics;
    // A host's cell indents less than a paint copy: 1 pixel against 6.
    metrics.LeftOffset = IsInplace() ? 1 : 6;
    metrics.BoundsWidthCorrection = IsInplace() ? -2 : -6;
    metrics.ColumnSpacing = 0;
    // Without the width pass only the offsets are set, and the other metrics keep their defaults.
    if (!forWidth) {
        return metrics;
    }
    const bool native = IsItemNativeStyle();
    const vcl::TSize glyph = ItemPainter()->RadioGlyphSize();
    // Native glyphs sit closer to their captions: 1 and 5 pixels, against 3 and 7 for
    // painter-drawn glyphs.
    metrics.CaptionWidthReduction = native ? 1 : 3;
    metrics.SizeWidthCorrection = IsInplace() ? -5 : -6;
    metrics.ItemSpacingWidth = native ? 5 : 7;
    metrics.GroupExtraWidth = IsInplace() ? 1 : 6;
    metrics.GlyphWidth = glyph.cx;
    metrics.GlyphHeight = glyph.cy;
    return metrics;
}

} // namespace ui
