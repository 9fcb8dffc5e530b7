// The rows of a filter control: where each part of a row goes, and which part lies under a point.

#include "rtl/variants/VariantConversions.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/filter/uiFilterConsts.h"
#include "ui/editors/filter/uiFilterControlOperators.h"
#include "ui/editors/filter/uiFilterControlStrs.h"
#include "ui/editors/filtercontrol/uiFilterControl.h"
#include "ui/editors/filtercontrol/uiFilterControlRows.h"
#include "ui/editors/filtercontrol/uiFilterControlViewInfo.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "ui/editors/framework/view/uiEditViewData.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "vcl/graphics/Font.h"

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Gaps of the layout, in pixels.
constexpr int32_t ButtonLeftGap = 4;
// Buttons are this many pixels shorter than the row, and PlaceButton centres them: a 24-pixel row
// gets a 20-pixel button that starts 2 pixels below the row's top.
constexpr int32_t ButtonHeightLoss = 4;
constexpr int32_t TextGap = 8;
constexpr int32_t TextMargin = 2;
// Added once, in the base RowWidth, so each row kind reports its width with this margin on the
// right.
constexpr int32_t RowWidthMargin = 5;
constexpr int32_t ListValueGap = 8;
constexpr int32_t SingleValueGap = 4;

// Measures a value as its editor shows it: the properties' change notices are held and their default-values
// provider left out meanwhile, and both come back after.
class TValueMeasuringScope {
public:
    // The current lock state and provider are saved before they are changed. The destructor can
    // then put back exactly what was there, so a lock that a caller already held stays held.
    explicit TValueMeasuringScope(TuiCustomEditProperties& properties)
        : FProperties(properties), FChangeLocked(properties.IsChangeLocked()),
          FProvider(properties.DefaultValuesProvider()) {
        FProperties.SetChangeLock(true);
        FProperties.AssignDefaultValuesProvider(nullptr);
    }
    // The provider is restored first and the lock last, so the provider is re-attached while
    // change notices are still held.
    ~TValueMeasuringScope() {
        FProperties.AssignDefaultValuesProvider(FProvider.Get());
        FProperties.SetChangeLock(FChangeLocked);
    }
    // Copying is deleted because two copies would each restore the saved state.
    TValueMeasuringScope(const TValueMeasuringScope&) = delete;
    TValueMeasuringScope& operator=(const TValueMeasuringScope&) = delete;

private:
    TuiCustomEditProperties& FProperties;
    bool FChangeLocked;
    rtl::TInterfacePtr<IuiEditDefaultValuesProvider> FProvider;
};

// The canvas keeps the given font after this call, so callers that paint afterwards must set their
// own font.
int32_t TextWidth(TuiCanvas& canvas, const vcl::TFont& font, rtl::UnicodeStringView text) {
    canvas.SetFont(font);
    return canvas.GetTextWidth(text);
}

} // namespace

// All row measuring goes through the control view info's canvas, which PaintControl also uses as
// its drawing buffer.
TuiCanvas& TuiCustomRowViewInfo::MeasuringCanvas() const {
    return FControl.ViewInfo().Canvas();
}

// The rectangle is the text size plus TextMargin in both directions, centred vertically in the
// row. For example, 40x14 text in a row at Top 100 with height 24 gives height 16, top 104, and
// {left, 104, left+42, 120}.
vcl::TRect TuiCustomRowViewInfo::PlaceText(const vcl::TFont& font, rtl::UnicodeStringView text, int32_t left) const {
    TuiCanvas& canvas = MeasuringCanvas();
    canvas.SetFont(font);
    const vcl::TSize size = canvas.MeasureText(text);
    const int32_t height = size.cy + TextMargin;
    const int32_t top = FRowRect.Top + (FRowRect.Height() - height) / 2;
    return {left, top, left + size.cx + TextMargin, top + height};
}

vcl::TRect TuiCustomRowViewInfo::PlaceButton(int32_t left, int32_t width) const {
    const int32_t height = FRowRect.Height() - ButtonHeightLoss;
    const int32_t top = FRowRect.Top + (FRowRect.Height() - height) / 2;
    return {left, top, left + width, top + height};
}

// The checks run in priority order: disabled, then focused, then hot, then normal. Focus and
// hot-tracking match only when this very row object and this part are the control's current ones.
TuiButtonState TuiCustomRowViewInfo::PartButtonState(TuiFilterControlPart part) const {
    if (!FControl.ViewInfo().IsEnabled()) {
        return uibsDisabled;
    }
    if (FControl.FocusedRow() == this && FControl.FocusedPart() == part) {
        return uibsDefault;
    }
    if (FControl.IsHotTrackAllowed() && FControl.HotRow() == this && FControl.HotPart() == part) {
        return uibsHot;
    }
    return uibsNormal;
}

// The base row knows only its button; any other part gets an empty rectangle unless a subclass
// overrides this.
vcl::TRect TuiCustomRowViewInfo::PartRect(TuiFilterControlPart part, int32_t /*valueIndex*/) const {
    return part == fcpButton ? FButtonRect : vcl::TRect{};
}

// The width is measured from the row's left edge, so it counts the indent. Subclasses add the
// widths of their own parts on top of it.
int32_t TuiCustomRowViewInfo::RowWidth() const {
    return FButtonRect.Width() + FIndent + RowWidthMargin;
}

// It reads RowHeight, so CalculateRowHeight must have run first. The indent is one row height per
// level: height 24 at level 2 gives 48, and the button's left edge is rowRect.Left+52. The root
// button is as wide as its caption plus "00"; other buttons are three "0" widths wide. The button
// state is taken here, so focus or hot changes show only after the layout is recalculated.
void TuiCustomRowViewInfo::CalculateRow(const vcl::TRect& rowRect) {
    FRowRect = rowRect;
    FIndent = FControl.ViewInfo().RowHeight() * Level();
    FButtonText = IsRoot() ? LoadResStringText(uiSFilterRootButtonCaption) : rtl::UnicodeString(u"...");
    TuiCanvas& canvas = MeasuringCanvas();
    const vcl::TFont& font = FControl.Font();
    const int32_t width = IsRoot() ? TextWidth(canvas, font, FButtonText + u"00") : TextWidth(canvas, font, u"0") * 3;
    FButtonRect = PlaceButton(rowRect.Left + FIndent + ButtonLeftGap, width);
    FButtonState = PartButtonState(fcpButton);
}

// hit.Row is set even when nothing is hit, so the caller still learns which row lies under the
// point. Subclasses call this first, so the button takes precedence over every other part.
bool TuiCustomRowViewInfo::HitTest(TuiFilterControlHitTest& hit) {
    hit.Row = this;
    if (FButtonRect.Contains(hit.Point)) {
        hit.Part = fcpButton;
        return true;
    }
    return false;
}

vcl::TRect TuiGroupViewInfo::PartRect(TuiFilterControlPart part, int32_t valueIndex) const {
    return part == fcpBoolOperator ? FBoolOperatorRect : TuiCustomRowViewInfo::PartRect(part, valueIndex);
}

// The two TextGaps are the gap before the bool operator and the gap before the caption, matching
// CalculateRow.
int32_t TuiGroupViewInfo::RowWidth() const {
    return TuiCustomRowViewInfo::RowWidth() + FBoolOperatorRect.Width() + FCaptionRect.Width() + 2 * TextGap;
}

// The base goes first because the bool operator is placed from ButtonRect().Right, and the caption
// is placed from the bool operator's right edge.
void TuiGroupViewInfo::CalculateRow(const vcl::TRect& rowRect) {
    TuiCustomRowViewInfo::CalculateRow(rowRect);
    FBoolOperatorText = FilterBoolOperatorCaption(FBoolOperator);
    FBoolOperatorRect = PlaceText(Control().FontBoolOperator(), FBoolOperatorText, ButtonRect().Right + TextGap);
    FCaption = LoadResStringText(IsRoot() ? uiSFilterRootGroupCaption : uiSFilterGroupCaption);
    FCaptionRect = PlaceText(Control().Font(), FCaption, FBoolOperatorRect.Right + TextGap);
}

// The caption is painted but never hit, so only the button and the bool operator react to the
// mouse.
bool TuiGroupViewInfo::HitTest(TuiFilterControlHitTest& hit) {
    if (TuiCustomRowViewInfo::HitTest(hit)) {
        return true;
    }
    if (FBoolOperatorRect.Contains(hit.Point)) {
        hit.Part = fcpBoolOperator;
        return true;
    }
    return false;
}

// Values are tested before the add button. ValueIndex is set only on a value hit, and the add
// button counts only for list operators.
bool TuiValuesViewInfo::HitTest(TuiFilterControlHitTest& hit) {
    for (int32_t index = 0; index < Count(); ++index) {
        if (Value(index).ValueRect.Contains(hit.Point)) {
            hit.Part = fcpValue;
            hit.ValueIndex = index;
            return true;
        }
    }
    if (FCondition.IsListOperator() && AddButtonRect.Contains(hit.Point)) {
        hit.Part = fcpAddValue;
        return true;
    }
    return false;
}

vcl::TRect TuiConditionViewInfo::PartRect(TuiFilterControlPart part, int32_t valueIndex) const {
    switch (part) {
    case fcpItem:
        return FItemRect;
    case fcpOperator:
        return FOperatorRect;
    case fcpValue:
        // An index outside the value list gives an empty rectangle instead of reading out of
        // range.
        return valueIndex >= 0 && valueIndex < FValues.Count() ? FValues.Value(valueIndex).ValueRect : vcl::TRect{};
    case fcpAddValue:
        return FValues.AddButtonRect;
    default:
        return TuiCustomRowViewInfo::PartRect(part, valueIndex);
    }
}

// valuesRight is the rightmost thing drawn after the operator: the add button for lists, the last
// value for other operators that take values, and the operator itself otherwise. The width adds
// the distance from the operator's right edge to that point.
int32_t TuiConditionViewInfo::RowWidth() const {
    int32_t valuesRight = FOperatorRect.Right;
    if (IsListOperator()) {
        valuesRight = FValues.AddButtonRect.Right;
    } else if (TakesValues()) {
        valuesRight = FValues.Value(FValues.Count() - 1).ValueRect.Right;
    }
    return TuiCustomRowViewInfo::RowWidth() + FItemRect.Width() + FOperatorRect.Width() + 2 * TextGap +
           (valuesRight - FOperatorRect.Right);
}

// Each part is placed right of the one before: item after button, operator after item, values
// after operator.
void TuiConditionViewInfo::CalculateRow(const vcl::TRect& rowRect) {
    TuiCustomRowViewInfo::CalculateRow(rowRect);
    FItemRect = PlaceText(Control().FontItem(), FItemText, ButtonRect().Right + TextGap);
    FOperatorRect = PlaceText(Control().FontCondition(), OperatorText(), FItemRect.Right + TextGap);
    CalculateValues();
}

// Every value's rectangle and view info are cleared first, so a condition whose operator takes no
// values keeps no stale layout. The separator text is the resource caption for ranges, ", " for
// lists, and empty otherwise. A list starts after the width of "(". Its add button goes after the
// width of ")0" past the last value and is three "0" widths wide in the control font.
void TuiConditionViewInfo::CalculateValues() {
    FValues.AddButtonRect = {};
    for (int32_t index = 0; index < FValues.Count(); ++index) {
        FValues.Value(index).ValueRect = {};
        FValues.Value(index).ViewInfo.reset();
    }
    if (!TakesValues()) {
        FValues.SetSeparatorText({});
        return;
    }
    TuiCanvas& canvas = MeasuringCanvas();
    const bool list = IsListOperator();
    FValues.SetSeparatorText(IsRangeOperator() ? GetFilterResourceString(uiSFilterAndCaption)
                                               : rtl::UnicodeString(list ? u", " : u""));
    int32_t left = FOperatorRect.Right + TextGap;
    if (list) {
        left += TextWidth(canvas, Control().FontValue(), u"(");
    }
    for (int32_t index = 0; index < FValues.Count(); ++index) {
        left = CalculateValue(FValues.Value(index), index, left);
    }
    if (list) {
        const int32_t lastRight = FValues.Value(FValues.Count() - 1).ValueRect.Right;
        const int32_t buttonLeft = lastRight + TextWidth(canvas, Control().FontValue(), u")0");
        FValues.AddButtonRect = PlaceButton(buttonLeft, TextWidth(canvas, Control().Font(), u"000"));
        FValues.AddButtonState = PartButtonState(fcpAddValue);
    }
}

// A null value is measured with the control's default value properties and shown as its null
// string. Other values use the condition's properties and show their display text when the helper
// filters by it. An active value is widened to at least MinValueWidth. The measuring scope covers
// view-data creation, sizing and view-info calculation. The result is the next value's left edge:
// right 200 with a 10-pixel separator gives 218, and an unseparated value gives right + 4.
int32_t TuiConditionViewInfo::CalculateValue(TuiValueInfo& value, int32_t index, int32_t left) {
    TuiCustomFilterControl& control = Control();
    TuiCanvas& canvas = MeasuringCanvas();
    const bool isNull = value.Value.IsNull();
    TuiCustomEditProperties& properties = isNull ? control.DefaultValueProperties() : *FProperties;
    rtl::Variant shown = value.Value;
    if (isNull) {
        shown = rtl::Variant(control.NullString());
    } else if (FHelper->FilterByDisplayText()) {
        shown = rtl::Variant(value.DisplayText);
    }
    const bool active = control.IsValueActive(*this, index);
    TuiEditStyle& style = control.ValueStyle(active, FHelper->GetOption());
    const TValueMeasuringScope measuring(properties);
    const std::unique_ptr<TuiCustomEditViewData> viewData = properties.CreateViewData(style, true);
    const vcl::TSize size = viewData->GetEditSize(canvas, shown, {});
    const int32_t width = active ? std::max(size.cx, control.ViewInfo().MinValueWidth()) : size.cx;
    const int32_t top = RowRect().Top + (RowRect().Height() - size.cy) / 2;
    value.ValueRect = {left, top, left + width, top + size.cy};
    value.ViewInfo = properties.CreateViewInfo();
    viewData->ApplyDisplayValue(canvas, shown, *value.ViewInfo);
    // This fills the value's view info for its rectangle; PaintCondition later paints that view
    // info.
    viewData->Calculate(canvas, value.ValueRect, false, *value.ViewInfo, {}, std::nullopt, {-1, -1});
    const bool separated = IsRangeOperator() || IsListOperator();
    const vcl::TFont& separatorFont = IsRangeOperator() ? control.FontCondition() : control.FontValue();
    const int32_t gap =
        separated ? TextWidth(canvas, separatorFont, FValues.SeparatorText()) + ListValueGap : SingleValueGap;
    return value.ValueRect.Right + gap;
}

bool TuiConditionViewInfo::HitTest(TuiFilterControlHitTest& hit) {
    if (TuiCustomRowViewInfo::HitTest(hit)) {
        return true;
    }
    if (FItemRect.Contains(hit.Point)) {
        hit.Part = fcpItem;
        return true;
    }
    if (FOperatorRect.Contains(hit.Point)) {
        hit.Part = fcpOperator;
        return true;
    }
    // Values are tested only when the operator takes them, because CalculateValues leaves their
    // rectangles empty otherwise.
    return TakesValues() && FValues.HitTest(hit);
}

} // namespace ui
