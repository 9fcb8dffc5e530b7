#include "ui/editors/choice/radiogroup/uiRadioGroupViewData.h"

#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/properties/uiEditStyle.h"

namespace ui {

bool TuiCustomRadioGroupViewData::IsItemNativeStyle() const {
    return Style().LookAndFeel().NativeStyle() && AreVisualStylesActive({totButton});
}

TuiButtonGroupItemMetrics TuiCustomRadioGroupViewData::GetItemMetrics(bool forWidth) const {
    TuiButtonGroupItemMetrics metrics;
    metrics.LeftOffset = IsInplace() ? 1 : 6;
    metrics.BoundsWidthCorrection = IsInplace() ? -2 : -6;
    metrics.ColumnSpacing = 0;
    if (!forWidth) {
        return metrics;
    }
    const bool native = IsItemNativeStyle();
    const TuiLookAndFeel& lookAndFeel = Style().LookAndFeel();
    const TuiLookAndFeelPainterClass painter =
        lookAndFeel.SkinPainter() != nullptr ? lookAndFeel.SkinPainter() : lookAndFeel.ActivePainter();
    const vcl::TSize glyph = painter->RadioGlyphSize();
    metrics.CaptionWidthReduction = native ? 1 : 3;
    metrics.SizeWidthCorrection = IsInplace() ? -5 : -6;
    metrics.ItemSpacingWidth = native ? 5 : 7;
    metrics.GroupExtraWidth = IsInplace() ? 1 : 6;
    metrics.GlyphWidth = glyph.cx;
    metrics.GlyphHeight = glyph.cy;
    return metrics;
}

} // namespace ui
