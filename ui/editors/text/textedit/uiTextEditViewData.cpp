/*
 * Computes a text editor's view info for a value and measures that value's text for sizing.
 * Calculate runs the base calculation, then fills the text fields: editing style, text rectangle,
 * line limit and text flags. ApplyDisplayValue sets the text and selection colours, and reclears
 * the layout's Done mark so the view info lays the rows out again when it paints. The text flags
 * start as one aligned row. PrepareTextOutput switches them to word-broken rows when wrapping is
 * on and a trial layout gives more than one row. CalculateEditTextSize measures with the same Zg
 * row height and content offsets that the text rectangle uses.
 */
#include "ui/editors/text/textedit/uiTextEditViewData.h"

#include "rtl/variants/VariantConversions.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/text/uiDrawTextUtils.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "ui/editors/text/textedit/uiTextEditProperties.h"
#include "vcl/graphics/Colors.h"

#include <climits>

namespace ui {

namespace {

// The host's paint option of bit value 8 asks the text for an end ellipsis.
constexpr TuiEditPaintOption EndEllipsisOption = epoFocused;
// The properties' capability of text in several rows.
constexpr uint32_t MultiRowCapability = 2;

uint32_t HorzTextFlag(vcl::TAlignment alignment) {
    switch (alignment) {
    case vcl::taRightJustify:
        return thaRight;
    case vcl::taCenter:
        return thaCenter;
    default:
        return thaLeft;
    }
}

uint32_t VertTextFlag(TuiEditVertAlignment alignment) {
    switch (alignment) {
    case taBottomJustify:
        return static_cast<uint32_t>(tvaBottom) << tlVertAlignShift;
    case taVCenter:
        return static_cast<uint32_t>(tvaCenter) << tlVertAlignShift;
    default:
        return 0;
    }
}

// Single-row flags turned into the flags of rows broken at words, as an edit control breaks them.
uint32_t RowFlags(uint32_t flags) {
    // Drops the single-line bit and adds word breaking in edit-control style, keeping the
    // alignment bits, so one call turns the single-row flags from GetTextFlags into row flags.
    return (flags & ~tlSingleLine) | tlWordBreak | tlEditControl;
}

} // namespace

TuiCustomTextEditViewData::TuiCustomTextEditViewData(TuiCustomEditProperties& properties, TuiCustomEditStyle& style,
                                                     bool isInplace)
    : TuiCustomEditViewData(properties, style, isInplace) {
    // Copies the alignment and display-text choice from the properties at once, so a new view data
    // has them before any calculation.
    InitFromProperties();
}

void TuiCustomTextEditViewData::InitFromProperties() {
    TuiCustomEditViewData::InitFromProperties();
    UsesDataDisplayText = Properties().UsesDataDisplayFormatWhenIdle();
    const TuiEditAlignment& alignment = Properties().GetAlignment();
    HorzAlignment = alignment.Horz();
    VertAlignment = alignment.Vert();
}

TuiCustomTextEditProperties* TuiCustomTextEditViewData::TextProperties() const {
    return dynamic_cast<TuiCustomTextEditProperties*>(&Properties());
}

TuiTextEditingStyle TuiCustomTextEditViewData::EditingStyle() const {
    const TuiCustomTextEditProperties* properties = TextProperties();
    // Without text properties the style counts as free, so the list-only and locked paths (offset
    // shift, pad, combo background) stay off.
    return properties != nullptr ? properties->GetEditingStyle() : tesFree;
}

void TuiCustomTextEditViewData::CalculateButtonNativeInfo(TuiEditButtonViewInfo& info) const {
    TuiCustomEditViewData::CalculateButtonNativeInfo(info);
    // The newer combo-box theme's drop-down parts (right and left), used only standalone.
    const bool newerDropDown = info.ThemePart == 6 || info.ThemePart == 7;
    constexpr int32_t themeStateDisabled = 4;
    constexpr int32_t themeStateNormal = 1;
    if (newerDropDown && EditingStyle() == tesListOnly && info.ThemeState != themeStateDisabled) {
        info.ThemeState = themeStateNormal;
    }
}

vcl::TRect TuiCustomTextEditViewData::CalculateClientRect(const TuiCustomEditViewInfo& viewInfo) const {
    vcl::TRect extent = TuiCustomEditViewData::CalculateClientRect(viewInfo);
    if (!IsInplace() && HasListSelection() && IsNativeStyle(Style().LookAndFeel())) {
        --extent.Right;
    }
    return extent;
}

void TuiCustomTextEditViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                          TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                          std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    TuiCustomEditViewData::Calculate(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    // Other view info types get only the base calculation.
    auto* textViewInfo = dynamic_cast<TuiCustomTextEditViewInfo*>(&viewInfo);
    if (textViewInfo == nullptr) {
        return;
    }
    // Resets the per-calculation flags, which a host may set afterwards, before the text rectangle
    // and flags are worked out from the new client rectangle.
    textViewInfo->SelectionBarVisible = false;
    textViewInfo->EditingStyle = EditingStyle();
    textViewInfo->InnerEditShown = IsInnerEditShown();
    textViewInfo->PopupShown = false;
    textViewInfo->TextRect = CalculateTextEditTextRect(canvas, *textViewInfo);
    textViewInfo->LineLimit = GetMaxLineCount();
    // Clearing Done makes the view info break the text into rows again at the next paint, because
    // the rectangle or flags may have changed.
    textViewInfo->TextLayout.Done = false;
    PrepareTextOutput(canvas, *textViewInfo);
}

// The rows depend on the text: after a calculation they are prepared again for the new one.
void TuiCustomTextEditViewData::ApplyDisplayValue(TuiCanvas& canvas, const rtl::Variant& value,
                                                  TuiCustomEditViewInfo& viewInfo) {
    auto* textViewInfo = dynamic_cast<TuiCustomTextEditViewInfo*>(&viewInfo);
    if (textViewInfo == nullptr) {
        return;
    }
    textViewInfo->Text = ExtraFlag ? rtl::UnicodeString() : GetDisplayTextFor(value);
    textViewInfo->TextLayout.Done = false;
    // Copied after the text is set, so the selection refers to the new text.
    ApplySelection(*textViewInfo);
    // An empty text rectangle means Calculate has not yet laid out this view info, so the flags
    // are left for it to prepare.
    if (!IsRectEmptyArea(textViewInfo->TextRect)) {
        PrepareTextOutput(canvas, *textViewInfo);
    }
}

bool TuiCustomTextEditViewData::ShowsValue(const TuiCustomEditViewInfo& viewInfo) const {
    const TuiCustomTextEditProperties* properties = TextProperties();
    return !IsInnerEditShown() || viewInfo.IsPaintCopy || properties == nullptr || !properties->IsMultiLineText();
}

void TuiCustomTextEditViewData::SetViewInfoText(const rtl::Variant& value, TuiCustomTextEditViewInfo& viewInfo) const {
    rtl::UnicodeString text = rtl::VarToStr(value);
    if (const TuiCustomTextEditProperties* properties = TextProperties()) {
        // Applies the properties' display rules to the string in place; without text properties
        // the plain string is shown.
        properties->PrepareDisplayText(text);
    }
    viewInfo.Text = std::move(text);
    viewInfo.TextLayout.Done = false;
}

rtl::UnicodeString TuiCustomTextEditViewData::GetDisplayText(const rtl::Variant& value) {
    TuiCustomTextEditProperties* properties = TextProperties();
    if (properties == nullptr) {
        return Properties().GetDisplayText(value);
    }
    rtl::UnicodeString text;
    try {
        // With UsesDataDisplayText the value's own string is shown; otherwise the properties'
        // edit-value conversion makes it.
        text = UsesDataDisplayText ? rtl::VarToStr(value) : properties->EditValueToDisplayText(value, false);
    } catch (...) {
        properties->PrepareDisplayText(text);
        throw;
    }
    properties->PrepareDisplayText(text);
    return text;
}

rtl::UnicodeString TuiCustomTextEditViewData::GetDisplayTextFor(const rtl::Variant& value) {
    rtl::UnicodeString text = GetDisplayText(value);
    // The host's handler gets the prepared text and may replace it before it is shown or measured.
    if (OnGetDisplayText) {
        OnGetDisplayText(*this, text);
    }
    return text;
}

uint32_t TuiCustomTextEditViewData::GetTextFlags() const {
    // For right and bottom alignment this gives thaRight, tvaBottom shifted to the
    // vertical-alignment bits, the single-line bit and tefAlwaysSet; left and top give zero bits
    // for the alignment.
    return HorzTextFlag(HorzAlignment) | VertTextFlag(VertAlignment) | tlSingleLine | tefAlwaysSet;
}

vcl::TRect TuiCustomTextEditViewData::GetContentOffsets() const {
    vcl::TRect offsets = ContentOffsets();
    const TuiTextEditingStyle style = EditingStyle();
    if (!IsInplace() && (style == tesListOnly || style == tesLocked)) {
        ++offsets.Top;
        --offsets.Bottom;
        // The horizontal pixel goes on the aligned side. With left offsets 2 and right offsets 2,
        // right alignment gives right 1 and left stays 2.
        ++(HorzAlignment == vcl::taRightJustify ? offsets.Right : offsets.Left);
    }
    return offsets;
}

int32_t TuiCustomTextEditViewData::ZgHeight(TuiCanvas& canvas) const {
    canvas.SetFont(Style().Font());
    // A capital and a descender give the full height of a row in the style's font.
    return canvas.GetTextHeight(u"Zg");
}

vcl::TRect TuiCustomTextEditViewData::CalculateTextEditTextRect(TuiCanvas& canvas,
                                                                const TuiCustomTextEditViewInfo& viewInfo) const {
    vcl::TRect rect = DeflateRectByMargins(viewInfo.ClientRect, GetContentOffsets());
    if (!IsInplace()) {
        const int32_t height = ZgHeight(canvas);
        // A standalone editor keeps at least one row. With a client rectangle 0..20 high, a
        // deflated rectangle 12 high and a row height of 15, the bottom becomes min(top + 15, 20).
        if (rect.Height() < height) {
            rect.Bottom = std::min(rect.Top + height, viewInfo.ClientRect.Bottom);
        }
    }
    return rect;
}

void TuiCustomTextEditViewData::PrepareTextOutput(TuiCanvas& canvas, TuiCustomTextEditViewInfo& viewInfo) {
    const TuiCustomTextEditProperties* properties = TextProperties();
    const bool multiLineText = properties != nullptr && properties->IsMultiLineText();
    // Rows are tried only for text that is not multi-line, when the properties report the
    // multi-row capability and the host has turned wrapping on.
    if (!multiLineText && (Properties().GetCapabilities() & MultiRowCapability) != 0 && WrapsText) {
        PrepareTextEditTextRows(canvas, viewInfo);
    } else {
        viewInfo.TextFlags = GetTextFlags();
    }
    // Applied after either branch, so both single-row and row flags get the ellipsis.
    if (PaintOptions.Contains(EndEllipsisOption)) {
        viewInfo.TextFlags |= tlEndEllipsis;
    }
    viewInfo.HasListSelection = HasListSelection();
}

// Breaks the text at the text rectangle's width: more than one row switches to row flags, and rows taller than the
// rectangle start at its top.
void TuiCustomTextEditViewData::PrepareTextEditTextRows(TuiCanvas& canvas, TuiCustomTextEditViewInfo& viewInfo) const {
    viewInfo.TextFlags = GetTextFlags();
    // An empty text keeps the single-row flags.
    if (viewInfo.Text.empty()) {
        return;
    }
    canvas.SetFont(Style().Font());
    canvas.Canvas().RequireFont();
    const uint32_t trialFlags = RowFlags(viewInfo.TextFlags) | tlCalcRowCount;
    // Inner offsets are taken off the width, and right alignment gets one pixel back.
    const int32_t width = viewInfo.TextRect.Width() - InplaceContentOffsets.Left - InplaceContentOffsets.Right +
                          (HorzAlignment == vcl::taRightJustify ? 1 : 0);
    const TuiTextParams params = InitTextParams(canvas.Handle(), trialFlags);
    // Without a row height or a usable width no trial is possible, so the single-row flags stay.
    if (params.FullRowHeight <= 0 || width <= 0) {
        return;
    }
    const int32_t textHeight = std::max(viewInfo.TextRect.Height(), 0);
    TuiDrawTextOptions options;
    // Asks for only one row more than fit. With a height of 40 and rows 16 high, (40 + 15) / 16 +
    // 1 = 4, which is enough to tell whether the rows overflow.
    options.MaxRows = (textHeight + params.FullRowHeight - 1) / params.FullRowHeight + 1;
    // A near-unbounded height lets the trial count rows without the rectangle cutting them off.
    vcl::TRect trial{0, 0, width, INT_MAX / 2};
    const int32_t rows = DrawTextWide(canvas.Handle(), viewInfo.Text, trial, trialFlags, options);
    if (rows > 1) {
        viewInfo.TextFlags = RowFlags(viewInfo.TextFlags);
        if (rows * params.FullRowHeight > textHeight) {
            // When the rows are taller than the rectangle, vertical centring or bottom alignment
            // would push the first rows out, so the alignment bits are cleared.
            viewInfo.TextFlags &= ~tlVertAlignMask;
        }
    }
}

void TuiCustomTextEditViewData::ApplySelection(TuiCustomTextEditViewInfo& viewInfo) const {
    viewInfo.SelStart = SelStart;
    viewInfo.SelLength = SelLength;
    if (SelLength == 0) {
        // With no selection the colours are left as they were, since nothing is highlighted.
        return;
    }
    const bool hasBack = SelBackgroundColor != vcl::clDefault;
    const bool hasText = SelTextColor != vcl::clDefault;
    if (hasBack || hasText) {
        const vcl::TColor given = hasBack ? SelBackgroundColor : SelTextColor;
        // XOR with 0xFFFFFF inverts every RGB channel, so one given colour sets its pair. For
        // example, 0x0000FF gives 0xFFFF00.
        const auto inverse = static_cast<vcl::TColor>(vcl::ColorToRGB(given) ^ 0xFFFFFF);
        viewInfo.SelectionBackColor = hasBack ? SelBackgroundColor : inverse;
        viewInfo.SelectionTextColor = hasText ? SelTextColor : inverse;
    } else if (Style().Color() == vcl::clHighlight) {
        viewInfo.SelectionBackColor = vcl::clBlack;
        viewInfo.SelectionTextColor = vcl::clWhite;
    } else {
        viewInfo.SelectionBackColor = vcl::clHighlight;
        viewInfo.SelectionTextColor = vcl::clHighlightText;
    }
}

bool TuiCustomTextEditViewData::MeasuresWithPad() const {
    const TuiTextEditingStyle style = EditingStyle();
    // The one-pixel pad matches the horizontal shift that GetContentOffsets gives these styles.
    return !IsInplace() && (style == tesListOnly || style == tesLocked) && !HasListSelection();
}

vcl::TSize TuiCustomTextEditViewData::GetContentSize(TuiCanvas& canvas, const rtl::Variant& value,
                                                     const TuiEditSizeRequest& request) {
    const vcl::TSize base = TuiCustomEditViewData::GetContentSize(canvas, value, request);
    const vcl::TSize text = CalculateEditTextSize(canvas, GetDisplayTextFor(value), GetTextFlags(), request, 0, true);
    // Each dimension takes the larger of the base content size and the text's size, so buttons or
    // other base content are not cut.
    return {std::max(base.cx, text.cx), std::max(base.cy, text.cy)};
}

// A single row measures its own width; rows measure the longest one; a width limit breaks the text at that width.
vcl::TSize TuiCustomTextEditViewData::CalculateEditTextSize(TuiCanvas& canvas, rtl::UnicodeStringView text,
                                                            uint32_t flags, const TuiEditSizeRequest& request,
                                                            int32_t rowCount, bool addOffsets) {
    const int32_t pad = MeasuresWithPad() ? 1 : 0;
    const int32_t rowHeight = ZgHeight(canvas);
    canvas.Canvas().RequireFont();
    const vcl::TRect offsets = GetContentOffsets();
    const int32_t verticalOffsets = std::max(offsets.Top + offsets.Bottom, 0);
    // Rows come from flags that are already multi-row, or from wrapping with the multi-row
    // capability.
    const bool severalRows =
        (flags & tlSingleLine) == 0 || (WrapsText && (Properties().GetCapabilities() & MultiRowCapability) != 0);
    // An explicit rowCount takes precedence over the request's line count.
    const int32_t maxRows = rowCount > 0 ? rowCount : request.MaxLineCount;
    vcl::TSize size;
    // A negative request width means the text sets its own width.
    if (request.Width < 0) {
        if (text.empty()) {
            size = {0, EmptyTextMeasuresZero ? 0 : rowHeight};
        } else if (severalRows) {
            vcl::TRect rect{0, 0, INT_MAX / 2, INT_MAX / 2};
            TuiDrawTextOptions options;
            options.MaxRows = maxRows;
            DrawTextWide(canvas.Handle(), text, rect, RowFlags(flags) | tlCalcRect, options);
            // A fixed rowCount fixes the height. Otherwise the measured rows count, but never less
            // than one row.
            size = {rect.Width(), rowCount > 0 ? rowHeight * rowCount : std::max(rect.Height(), rowHeight)};
        } else {
            vcl::TRect rect{0, 0, INT_MAX / 2, INT_MAX / 2};
            DrawTextWide(canvas.Handle(), text, rect, flags | tlCalcRect);
            size = {rect.Width(), rowHeight};
        }
        // The pad and the horizontal offsets widen only the width; the vertical offsets are always
        // added.
        size.cx += pad + (addOffsets ? offsets.Left + offsets.Right : 0);
        size.cy += verticalOffsets;
        return size;
    }
    if (rowCount > 0) {
        // With a fixed row count and a known width, no measuring is needed.
        return {request.Width, rowHeight * rowCount + verticalOffsets};
    }
    // An inplace editor loses two more pixels. A request width of 100, inplace, with no pad,
    // leaves 98.
    const int32_t usable = request.Width - (IsInplace() ? 2 : 0) - pad;
    if (usable <= 0 || text.empty()) {
        // No usable width gives a zero width, but still one row's height unless an empty text
        // measures zero.
        size = {usable <= 0 ? 0 : request.Width, text.empty() && EmptyTextMeasuresZero ? 0 : rowHeight};
    } else {
        vcl::TRect rect{0, 0, usable, INT_MAX / 2};
        TuiDrawTextOptions options;
        options.MaxRows = request.MaxLineCount;
        const int32_t rows =
            DrawTextWide(canvas.Handle(), text, rect, (RowFlags(flags) & ~tlVertAlignMask) | tlCalcRowCount, options);
        // The given width is kept, and the height is at least one row even if the count comes back
        // zero.
        size = {request.Width, std::max(rows, 1) * rowHeight};
    }
    size.cy += verticalOffsets;
    return size;
}

} // namespace ui
