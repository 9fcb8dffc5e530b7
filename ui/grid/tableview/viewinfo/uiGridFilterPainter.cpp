/*
 * Paints the filter bar from its view info: first the background through the look-and-feel
 * painter, then the text, then each visible button through its own view info's Paint. The text and
 * the buttons read the rectangles the view info stored when it laid itself out, so the bar must be
 * laid out before it is painted.
 */
#include "ui/grid/tableview/viewinfo/uiGridFilterPainter.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPainterText.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

namespace {

// Draws a single line at the left, centred vertically, and cuts it with an ellipsis when the text
// is wider than its area.
constexpr uint16_t FilterBarTextFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine | tfShowEndEllipsis;

} // namespace

TuiGridFilterViewInfo& TuiGridFilterPainter::FilterViewInfo() const {
    return static_cast<TuiGridFilterViewInfo&>(ViewInfo());
}

void TuiGridFilterPainter::DrawPartContent() {
    DrawText();
    DrawButtons();
}

void TuiGridFilterPainter::DrawBackground() {
    TuiDrawParams params;
    FilterViewInfo().GetParams(params);
    FilterViewInfo().TableViewInfo().GridView().LookAndFeelPainter()->PaintFilterBoxBackground(
        Canvas(), ViewInfo().Bounds(), false, params.Color, nullptr);
}

// The text that drops the recent filters down is underlined under the pointer and while they show.
void TuiGridFilterPainter::DrawText() {
    const TuiGridFilterViewInfo& bar = FilterViewInfo();
    const TuiGridTableController& controller = bar.TableViewInfo().TableView().Controller();
    TuiDrawParams params;
    bar.GetParams(params);
    vcl::TFont underlined;
    // Only a copy of the font is underlined, and only when there is a font that is not already
    // underlined; the style's own font is left untouched.
    if ((controller.IsFilterBarTextHot() || controller.IsFilterMRUItemsPopupShown()) && params.Font != nullptr &&
        !params.Font->Style().Contains(vcl::fsUnderline)) {
        underlined.Assign(params.Font);
        underlined.SetStyle(params.Font->Style() + vcl::TFontStyles{vcl::fsUnderline});
        // underlined lives until DrawTextInParams returns, so this pointer stays valid for the
        // whole drawing.
        params.Font = &underlined;
    }
    DrawTextInParams(Canvas(), bar.Text(), bar.TextBounds(), FilterBarTextFlags, params);
}

void TuiGridFilterPainter::DrawButtons() {
    const TuiGridFilterViewInfo& bar = FilterViewInfo();
    for (const TuiGridFilterBarButtonKind kind : {fbbClose, fbbActivate, fbbCustomize, fbbDropDown}) {
        // Hidden buttons are skipped, so only the buttons the bar measured as shown are painted.
        if (bar.ButtonVisible(kind)) {
            bar.Buttons().Items(kind).Paint(Canvas());
        }
    }
}

} // namespace ui
