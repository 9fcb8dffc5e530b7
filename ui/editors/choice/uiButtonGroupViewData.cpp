/*
 * Places a button group's items and describes them for drawing. CalculateItemBounds splits the
 * client area into GetColumnCount columns and GetRowCount rows from the properties, numbering
 * items down each column. CalculateButtons stores those rectangles on the view info and, for a
 * host's cell or a paint copy, makes one button per item with its caption, style and pointer
 * state. GetContentSize measures the room the items need, with or without a given width. Both use
 * GetItemMetrics, which descendants fill (all zero here). The view info moves the rectangles with
 * the box and paints each item's background, glyph and caption through hooks that descendants
 * provide.
 */
#include "ui/editors/choice/uiButtonGroupViewData.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/editors/choice/uiButtonGroupProperties.h"
#include "ui/editors/choice/uiGroupBox.h"
#include "ui/editors/framework/properties/uiEditStyle.h"

#include <algorithm>

namespace ui {

void TuiButtonGroupViewInfo::Offset(int32_t dx, int32_t dy) {
    TuiGroupBoxViewInfo::Offset(dx, dy);
    // ItemBounds is kept apart from the base's data, so it is moved here by the same dx and dy.
    for (vcl::TRect& rect : ItemBounds) {
        rect = vcl::OffsetRect(rect, dx, dy);
    }
}

TuiCustomButtonGroupProperties& TuiButtonGroupViewData::GroupProperties() const {
    return static_cast<TuiCustomButtonGroupProperties&>(Properties());
}

TuiGroupBoxButtonViewInfo& TuiButtonGroupViewInfo::ItemInfo(int32_t index) const {
    return static_cast<TuiGroupBoxButtonViewInfo&>(Buttons(index));
}

vcl::TRect TuiButtonGroupViewInfo::GetItemGlyphRect(int32_t index) const {
    return ItemInfo(index).GetGlyphRect(GlyphSize, IsPaintCopy);
}

void TuiButtonGroupViewInfo::DrawButton(TuiCanvas& canvas, int32_t index) {
    const TuiEditButtonViewInfo& item = Buttons(index);
    if (!IsPaintCopy && !IsItemBackgroundTransparent(index)) {
        canvas.FillRectColor(item.Bounds, item.BackgroundColor);
    }
    // The glyph rectangle is worked out once and also passed to the caption, so the caption can be
    // placed beside the glyph.
    const vcl::TRect glyph = GetItemGlyphRect(index);
    DrawItemGlyph(canvas, index, glyph);
    DrawItemCaption(canvas, index, glyph);
}

TuiEditButtonStyle TuiButtonGroupViewData::GetItemButtonStyle() const {
    if (IsInplace()) {
        static constexpr TuiEditButtonStyle byKind[] = {btsFlat, bts3D, btsUltraFlat, btsOffice11};
        // The look's kind picks the style by its place in the table; any kind past the fourth is
        // capped to the last entry.
        return byKind[std::min<int>(Style().LookAndFeel().Kind(), 3)];
    }
    switch (Style().BorderStyle()) {
    case ebsUltraFlat:
        return btsUltraFlat;
    case ebsOffice11:
        return btsOffice11;
    case ebsSingle:
    case ebsThick:
    case ebsFlat:
        return btsFlat;
    default:
        return bts3D;
    }
}

void TuiButtonGroupViewData::CalculateButtons(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                              TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                              std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    auto* group = dynamic_cast<TuiButtonGroupViewInfo*>(&viewInfo);
    if (group == nullptr) {
        return;
    }
    // A host's cell has no group box, so its margins are the editor's border extent.
    TuiCustomGroupBox* box = IsInplace() ? nullptr : group->GroupBox();
    const vcl::TRect margins = box != nullptr ? box->ClientMargins(canvas) : GetBorderExtent();
    group->ItemBounds = CalculateItemBounds(bounds, margins);
    // A live group shows its items as child buttons; a host's cell and a paint copy draw them.
    const bool drawsItems = viewInfo.Edit == nullptr || viewInfo.IsPaintCopy;
    const int32_t count = drawsItems ? static_cast<int32_t>(group->ItemBounds.size()) : 0;
    // A live group gets no buttons here, because its child buttons show the items.
    viewInfo.SetButtonCount(count);
    viewInfo.ButtonCaptured = false;
    // The old pressed index survives only when keepPressed is set; ButtonStateAt gets it after hot
    // and pressed are reset.
    const int32_t previousPressed = keepPressed ? viewInfo.PressedIndex : -1;
    viewInfo.PressedIndex = viewInfo.HotIndex = -1;
    const TuiCustomButtonGroupProperties& properties = GroupProperties();
    const TuiEditButtonStyle style = GetItemButtonStyle();
    // A skin turns off native drawing of the items even when the kind asks for it.
    const bool native = IsItemNativeStyle() && Style().LookAndFeel().SkinPainter() == nullptr;
    const int32_t rows = properties.GetRowCount();
    for (int32_t i = 0; i < count; ++i) {
        TuiGroupBoxButtonViewInfo& item = group->ItemInfo(i);
        item.ButtonIndex = i;
        // Items run down a column first. Example: with 2 rows, item 4 is at column 2, row 0.
        item.Column = i / rows;
        item.Row = i % rows;
        item.Bounds = item.VisibleBounds = group->ItemBounds[static_cast<size_t>(i)];
        item.Caption = item.VisibleCaption = properties.Items().GetItem(i)->Caption();
        item.Style = style;
        item.Native = native;
        item.Inplace = IsInplace();
        item.Transparent = viewInfo.Transparent;
        item.BackgroundColor = viewInfo.BackgroundColor;
        item.State = ButtonStateAt(viewInfo, i, shift, button, mousePos, previousPressed);
        item.ThemePart = item.ThemeState = 0;
    }
}

bool TuiButtonGroupViewData::IsButtonEnabled(const TuiEditButtonViewInfo& info) const {
    return GroupProperties().Items().GetItem(info.ButtonIndex)->Enabled();
}

std::vector<vcl::TRect> TuiButtonGroupViewData::CalculateItemBounds(const vcl::TRect& bounds,
                                                                    const vcl::TRect& margins) const {
    const TuiCustomButtonGroupProperties& properties = GroupProperties();
    const int32_t count = properties.Items().Count();
    std::vector<vcl::TRect> items;
    if (count == 0) {
        return items;
    }
    const TuiButtonGroupItemMetrics metrics = GetItemMetrics(false);
    const int32_t columns = properties.GetColumnCount();
    const int32_t rows = properties.GetRowCount();
    // Example: bounds 200 wide, margins 10 and 10, no correction, 2 columns, column spacing 6
    // gives (180 - 6) / 2 = 87 per item.
    const int32_t width = (bounds.Width() - margins.Left - margins.Right + metrics.BoundsWidthCorrection -
                           (columns - 1) * metrics.ColumnSpacing) /
                          columns;
    const int32_t usable = bounds.Height() - margins.Top - margins.Bottom;
    const int32_t height = usable / rows;
    // Every row has the same height, and the leftover pixels are split around the rows. Example:
    // usable 95 over 3 rows gives height 31 with 2 left over, so the first row starts 1 pixel
    // lower.
    const int32_t firstTop = bounds.Top + margins.Top + (usable % rows) / 2;
    items.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t column = i / rows;
        const int32_t row = i % rows;
        const int32_t left = bounds.Left + margins.Left + (width + metrics.ColumnSpacing) * column + metrics.LeftOffset;
        const int32_t top = firstTop + height * row;
        items.push_back({left, top, left + width, top + height});
    }
    return items;
}

TuiButtonGroupItemMetrics TuiButtonGroupViewData::GetItemMetrics(bool) const {
    // Every measure is zero here; descendants return the sizes of their own glyphs and spacing.
    return {};
}

vcl::TSize TuiButtonGroupViewData::GetContentSize(TuiCanvas& canvas, const rtl::Variant&,
                                                  const TuiEditSizeRequest& request) {
    canvas.SetFont(Style().Font());
    const TuiButtonGroupItemMetrics metrics = GetItemMetrics(true);
    const vcl::TRect offsets = ContentOffsets();
    // One line of caption text plus the content offsets above and below it.
    const int32_t lineHeight = canvas.GetTextHeight(u"Zg") + offsets.Top + offsets.Bottom;
    const TuiCustomButtonGroupProperties& properties = GroupProperties();
    const int32_t count = properties.Items().Count();
    if (count == 0) {
        // With no items the size is the requested width (a negative one becomes 0) and one line.
        return {std::max(request.Width, 0), lineHeight};
    }
    const int32_t columns = properties.GetColumnCount();
    const int32_t rows = properties.GetRowCount();
    const vcl::TSize margins = MarginsBeyondFrame();
    // A negative width means that no width is given, so the width is measured from the captions.
    if (request.Width < 0) {
        int32_t widest = 0;
        for (int32_t i = 0; i < count; ++i) {
            widest = std::max(widest, canvas.MeasureText(properties.Items().GetItem(i)->Caption()).cx);
        }
        // Example: widest caption 50, item spacing 4, glyph 13, 2 columns, column spacing 6 and no
        // extra give (67 * 2) + 6 = 140.
        const int32_t width = (widest + metrics.ItemSpacingWidth + metrics.GlyphWidth) * columns +
                              (columns - 1) * metrics.ColumnSpacing + metrics.GroupExtraWidth;
        return {width + margins.cx, std::max(metrics.GlyphHeight, lineHeight) * rows + margins.cy};
    }
    // At least 1, so wrapping always measures against a positive width, however narrow the
    // request.
    const int32_t captionWidth = std::max((request.Width + metrics.SizeWidthCorrection - offsets.Left - offsets.Right -
                                           (columns - 1) * metrics.ColumnSpacing) /
                                                  columns -
                                              metrics.GlyphWidth - metrics.CaptionWidthReduction,
                                          1);
    int32_t itemHeight = lineHeight;
    // Without WordWrap every row is one line high, whatever the captions are. With it, empty
    // captions are skipped.
    if (properties.WordWrap()) {
        for (int32_t i = 0; i < count; ++i) {
            const rtl::UnicodeString& caption = properties.Items().GetItem(i)->Caption();
            if (!caption.empty()) {
                itemHeight = std::max(itemHeight, WrappedCaptionHeight(canvas, caption, captionWidth));
            }
        }
    }
    return {request.Width, itemHeight * rows + margins.cy};
}

int32_t TuiButtonGroupViewData::WrappedCaptionHeight(TuiCanvas& canvas, const rtl::UnicodeString& caption,
                                                     int32_t width) const {
    // Measured from the top: a vertically centred text measures no taller than its first line.
    constexpr uint16_t measuringFlags = tfAlignLeft | tfAlignTop | tfDontClip | tfShowPrefix | tfWordBreak;
    // The height starts at zero, and MeasureTextRect extends the bottom to the wrapped text.
    vcl::TRect rect{0, 0, width, 0};
    canvas.MeasureTextRect(caption, rect, measuringFlags);
    return rect.Height() + ContentOffsets().Top + ContentOffsets().Bottom;
}

vcl::TSize TuiButtonGroupViewData::MarginsBeyondFrame() const {
    // Zero in a host's cell, and zero until the group has given its margins.
    if (IsInplace() || !StandaloneClientMargins) {
        return {0, 0};
    }
    const vcl::TRect& margins = *StandaloneClientMargins;
    const vcl::TRect frame = GetClientExtent();
    // Each axis counts only what the margins exceed the frame by, never less than zero. Example:
    // margins 4 across and 20 down over a frame of 2 on each side give {0, 16}.
    return {std::max(margins.Left + margins.Right - frame.Left - frame.Right, 0),
            std::max(margins.Top + margins.Bottom - frame.Top - frame.Bottom, 0)};
}

} // namespace ui
