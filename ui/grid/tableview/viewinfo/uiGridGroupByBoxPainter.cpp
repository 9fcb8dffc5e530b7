#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxPainter.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/layout/uiGridGroupByBoxPlacement.h"
#include "ui/grid/tableview/viewinfo/uiGridPainterText.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"

namespace ui {

namespace {

// One line, vertically centred.
constexpr uint16_t GroupByBoxPromptFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine;

} // namespace

TuiGridGroupByBoxViewInfo& TuiGridGroupByBoxPainter::BoxViewInfo() const {
    return static_cast<TuiGridGroupByBoxViewInfo&>(ViewInfo());
}

bool TuiGridGroupByBoxPainter::ItemsFirst() const {
    return LookAndFeelPainter().HasOpaqueHeaders();
}

void TuiGridGroupByBoxPainter::Paint() {
    TuiGridColumnContainerPainter::Paint();
    DrawConnectors();
}

void TuiGridGroupByBoxPainter::DrawContent() {
    const TuiGridGroupByBoxViewInfo& box = BoxViewInfo();
    TuiDrawParams params;
    box.GetBandParams(params);
    LookAndFeelPainter().PaintGroupByBox(Canvas(), box.Bounds(), params.Bitmap != nullptr, params.Color, params.Bitmap);
    if (box.HasPrompt()) {
        DrawTextInParams(Canvas(), TuiGridGroupByBoxViewInfo::PromptText(), box.PromptBounds(), GroupByBoxPromptFlags,
                         params);
    }
}

void TuiGridGroupByBoxPainter::DrawConnectors() {
    const TuiGridGroupByBoxViewInfo& box = BoxViewInfo();
    for (int32_t i = 0; i + 1 < box.ItemCount(); ++i) {
        const TuiGridGroupByBoxConnector connector = GroupByBoxConnector(box.Items(i).Bounds());
        Canvas().FillRectColor(connector.Down, vcl::clBtnText);
        Canvas().FillRectColor(connector.Across, vcl::clBtnText);
    }
}

} // namespace ui
