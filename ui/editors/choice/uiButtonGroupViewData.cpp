#include "ui/editors/choice/uiButtonGroupViewData.h"

#include "ui/editors/choice/uiButtonGroupProperties.h"
#include "ui/editors/choice/uiGroupBox.h"

namespace ui {

void TuiButtonGroupViewInfo::Offset(int32_t dx, int32_t dy) {
    TuiGroupBoxViewInfo::Offset(dx, dy);
    for (vcl::TRect& rect : ItemBounds) {
        rect = vcl::OffsetRect(rect, dx, dy);
    }
}

TuiCustomButtonGroupProperties& TuiButtonGroupViewData::GroupProperties() const {
    return static_cast<TuiCustomButtonGroupProperties&>(Properties());
}

void TuiButtonGroupViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                       TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                       std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    TuiGroupBoxViewData::Calculate(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    auto* group = dynamic_cast<TuiButtonGroupViewInfo*>(&viewInfo);
    if (group == nullptr) {
        return;
    }
    TuiCustomGroupBox* box = IsInplace() ? nullptr : group->GroupBox();
    const vcl::TRect margins = box != nullptr ? box->ClientMargins(canvas) : GetBorderExtent();
    group->ItemBounds = CalculateItemBounds(bounds, margins);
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
    const int32_t width = (bounds.Width() - margins.Left - margins.Right + metrics.BoundsWidthCorrection -
                           (columns - 1) * metrics.ColumnSpacing) /
                          columns;
    const int32_t usable = bounds.Height() - margins.Top - margins.Bottom;
    const int32_t height = usable / rows;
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
    return {};
}

} // namespace ui
