#pragma once
// TuiCustomRadioGroupViewData and TuiCustomRadioGroupViewInfo: a radio group's items as a host's cell and a paint copy
// show them: a radio glyph and its caption each, indented from the group's client area (less in a host's cell), the
// glyph by the visual styles (BP_RADIOBUTTON), a skin or the painter of the items' button style, checked for the
// item the value selects.

#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/editors/choice/uiButtonGroupViewData.h"

namespace ui {

// The BP_RADIOBUTTON state of an item: unchecked disabled 4, normal 1, pressed 3, hot 2; checked 8, 5, 7, 6.
int32_t RadioItemThemeState(TuiEditButtonVisualState state, bool checked);

// One radio item as a cell or a paint copy draws it.
class TuiRadioGroupButtonViewInfo : public TuiGroupBoxButtonViewInfo {
    RTL_DECLARE_CLASS(TuiRadioGroupButtonViewInfo, TuiGroupBoxButtonViewInfo)
public:
    // A paint copy's glyph that the theme does not draw sits a pixel to the right, where the radio button draws it.
    vcl::TRect GetGlyphRect(vcl::TSize glyphSize, bool isPaintCopy) const override;
};

class TuiCustomRadioGroupViewInfo : public TuiButtonGroupViewInfo {
    RTL_DECLARE_CLASS(TuiCustomRadioGroupViewInfo, TuiButtonGroupViewInfo)
public:
    std::unique_ptr<TuiEditButtonViewInfo> CreateButtonViewInfo() const override;

    // The item the value selects; -1 for none.
    int32_t CheckedIndex = -1;

protected:
    void DrawItemGlyph(TuiCanvas& canvas, int32_t index, const vcl::TRect& glyph) override;
    void DrawItemCaption(TuiCanvas& canvas, int32_t index, const vcl::TRect& glyph) override;
    // A see-through view, or a themed glyph the theme draws partly transparent.
    bool IsItemBackgroundTransparent(int32_t index) const override;

private:
    void DrawCaptionFocusRect(TuiCanvas& canvas, const rtl::UnicodeString& caption, const vcl::TRect& rect);
};

class TuiCustomRadioGroupViewData : public TuiButtonGroupViewData {
    RTL_DECLARE_CLASS(TuiCustomRadioGroupViewData, TuiButtonGroupViewData)
public:
    using TuiButtonGroupViewData::TuiButtonGroupViewData;

    void Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed, TuiCustomEditViewInfo& viewInfo,
                   vcl::TShiftState shift, std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) override;
    // The item the edit value selects is checked; a host gives the value before the calculation, an editor after it.
    void ApplyDisplayValue(TuiCanvas& canvas, const rtl::Variant& value, TuiCustomEditViewInfo& viewInfo) override;
    TuiButtonGroupItemMetrics GetItemMetrics(bool forWidth) const override;
    // The look asks for the theme and the button theme opens.
    bool IsItemNativeStyle() const override;

private:
    // The painter whose glyph size the items take: the skin's or the look's.
    TuiCustomLookAndFeelPainterClass ItemPainter() const;
    // The theme part and state of the themed items, which follow their state and whether they are checked.
    void UpdateItemThemes(TuiCustomRadioGroupViewInfo& viewInfo) const;
};

} // namespace ui
