#pragma once
// TuiButtonGroupViewData and TuiButtonGroupViewInfo: where a button group's items lie. The items fill the client area
// (the box less border and caption) in columns of equal width and rows of equal height, a column filled from top to
// bottom before the next one begins; the height that does not divide goes half above the first row. Descendants give
// the metrics of their kind of item.

#include "ui/editors/choice/uiGroupBoxButtonViewInfo.h"
#include "ui/editors/choice/uiGroupBoxViewData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

class TuiCustomButtonGroupProperties;

// The measures of a group's items (the ones a layout for a width needs too are filled only when asked for).
struct TuiButtonGroupItemMetrics {
    int32_t CaptionWidthReduction = 0;
    int32_t SizeWidthCorrection = 0;
    int32_t ItemSpacingWidth = 0;
    int32_t GroupExtraWidth = 0;
    int32_t LeftOffset = 0;
    int32_t BoundsWidthCorrection = 0;
    int32_t ColumnSpacing = 0;
    int32_t GlyphWidth = 0;
    int32_t GlyphHeight = 0;
};

class TuiButtonGroupViewInfo : public TuiGroupBoxViewInfo {
    RTL_DECLARE_CLASS(TuiButtonGroupViewInfo, TuiGroupBoxViewInfo)
public:
    void Offset(int32_t dx, int32_t dy) override;
    // The drawn item at index.
    TuiGroupBoxButtonViewInfo& ItemInfo(int32_t index) const;
    // Where the item's glyph goes, as its item view info places it.
    vcl::TRect GetItemGlyphRect(int32_t index) const;

    // The items' rectangles, by item index. In a host's cell and a paint copy each item is also a button of the view
    // info (Buttons), in the same place; a live group has none, as its child buttons show the items.
    std::vector<vcl::TRect> ItemBounds;
    // The size of an item's glyph.
    vcl::TSize GlyphSize;

protected:
    // An item: its background (unless painted as a copy, where the group's background is already there), its glyph
    // and its caption.
    void DrawButton(TuiCanvas& canvas, int32_t index) override;
    // The kind of item draws these; a group of no particular kind draws only the items' background.
    virtual void DrawItemGlyph(TuiCanvas&, int32_t, const vcl::TRect&) {}
    virtual void DrawItemCaption(TuiCanvas&, int32_t, const vcl::TRect&) {}
    virtual bool IsItemBackgroundTransparent(int32_t) const { return Transparent; }
};

class TuiButtonGroupViewData : public TuiGroupBoxViewData {
    RTL_DECLARE_CLASS(TuiButtonGroupViewData, TuiGroupBoxViewData)
public:
    using TuiGroupBoxViewData::TuiGroupBoxViewData;

    // The items' rectangles in bounds whose client margins are margins.
    std::vector<vcl::TRect> CalculateItemBounds(const vcl::TRect& bounds, const vcl::TRect& margins) const;
    // The room the items need: without a width, each column as wide as the widest caption with its glyph, each row
    // a line high (or a glyph, when higher); for a width, that width, with the rows as high as the tallest caption
    // wrapped in a column's width when WordWrap is set. A standalone group adds what its client margins take beyond
    // the editor's frame, so that each item gets that height in the group's own layout.
    vcl::TSize GetContentSize(TuiCanvas& canvas, const rtl::Variant& value, const TuiEditSizeRequest& request) override;
    // The item measures; with forWidth also those a layout for a given width needs.
    virtual TuiButtonGroupItemMetrics GetItemMetrics(bool forWidth) const;
    // The items are drawn by the visual styles.
    virtual bool IsItemNativeStyle() const { return false; }
    // The edit button style of the items: in a host's cell by the look, else by the border style.
    TuiEditButtonStyle GetItemButtonStyle() const;
    TuiCustomButtonGroupProperties& GroupProperties() const;

    // A standalone group's client margins (its border and caption), given by the group before it measures itself.
    std::optional<vcl::TRect> StandaloneClientMargins;

protected:
    // One button view info per item, over the item's rectangle, with its caption and its state for the pointer.
    void CalculateButtons(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                          TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                          std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) override;
    bool IsButtonEnabled(const TuiEditButtonViewInfo& info) const override;

private:
    // The height of a caption wrapped into width, with the content offsets above and below.
    int32_t WrappedCaptionHeight(TuiCanvas& canvas, const rtl::UnicodeString& caption, int32_t width) const;
    // What the client margins take beyond the editor's own frame.
    vcl::TSize MarginsBeyondFrame() const;
};

} // namespace ui
