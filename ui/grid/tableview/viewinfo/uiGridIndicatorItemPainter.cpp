/*
 * Paints one indicator item. Paint first gives the table view's indicator-cell handler a chance,
 * with the canvas clipped to the item; only when the handler reports it did not paint does the
 * kind's DrawContent run. The header and row kinds paint through the grid view's look-and-feel
 * painter, handing it a hook for the background bitmap in their own slot, and the footer kind
 * draws the footer's frame. The base kind's DrawContent paints nothing, so an item of the base
 * kind shows only what the handler draws.
 */
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemPainter.h"

#include "ui/core/graphics/uiCanvasClip.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"

namespace ui {

namespace {

// Wraps whatever bitmap the grid view holds at bitmapIndex. The header item passes bbHeader and a
// row item passes bbIndicator, so each can carry a picture of its own.
TuiBackgroundHook IndicatorItemBitmapHook(const TuiCustomGridIndicatorItemViewInfo& item, int32_t bitmapIndex) {
    return BitmapBackgroundHook(item.TableViewInfo().GridView().BackgroundBitmaps().GetBitmap(bitmapIndex));
}

} // namespace

TuiCustomGridIndicatorItemViewInfo& TuiCustomGridIndicatorItemPainter::ItemViewInfo() const {
    return static_cast<TuiCustomGridIndicatorItemViewInfo&>(ViewInfo());
}

const TuiCustomLookAndFeelPainter& TuiCustomGridIndicatorItemPainter::LookAndFeelPainter() const {
    return *ItemViewInfo().TableViewInfo().GridView().LookAndFeelPainter();
}

// Skips items that are not laid out yet and items with empty bounds, such as the item beside a
// header band laid out 0 high.
bool TuiCustomGridIndicatorItemPainter::CanPaint() const {
    return ViewInfo().Calculated() && !ViewInfo().Bounds().IsEmpty();
}

void TuiCustomGridIndicatorItemPainter::Paint() {
    if (!CustomDrawn()) {
        DrawContent();
    }
}

// Returns false at once when the view has no handler, so DrawContent then runs without a clip
// being set up.
bool TuiCustomGridIndicatorItemPainter::CustomDrawn() {
    TuiCustomGridIndicatorItemViewInfo& item = ItemViewInfo();
    if (!item.HasCustomDraw()) {
        return false;
    }
    // The clip lasts for this scope, so the handler's drawing is held to the item's bounds.
    const TuiCanvasClip clip(Canvas(), item.Bounds(), TuiCanvasClip::TState::Kept);
    return item.CustomDraw(Canvas());
}

// Pressed while its drop-down shows, hot under the pointer.
void TuiGridIndicatorHeaderItemPainter::DrawContent() {
    const TuiCustomGridIndicatorItemViewInfo& item = ItemViewInfo();
    TuiGridTableView& view = item.TableViewInfo().TableView();
    const TuiGridTableController& controller = view.Controller();
    // Pressed wins over hot: while the customization popup shows, the cell stays pressed even
    // under the pointer.
    const bool pressed = controller.IsColumnsCustomizationPopupShown();
    const TuiButtonState state = pressed ? uibsPressed : controller.IsIndicatorHeaderHot() ? uibsHot : uibsNormal;
    TuiBorders neighbours;
    neighbours.Include(bRight);
    const vcl::TRect& bounds = item.Bounds();
    const TuiDrawParams& params = item.Params();
    const TuiCustomLookAndFeelPainter& painter = LookAndFeelPainter();
    // params.Color is read after the handler has run, so a colour the handler set on the item is
    // the one painted.
    painter.PaintHeaderCell(Canvas(), bounds, bounds, neighbours, uiAllBorders, state, {}, {}, nullptr, vcl::clNone,
                            params.Color, IndicatorItemBitmapHook(item, TuiGridTableBackgroundBitmaps::bbHeader), false,
                            false);
    // The mark is drawn in the header style's text colour, and only when quick customization is
    // on.
    if (view.OptionsCustomize().ColumnsQuickCustomization()) {
        painter.PaintIndicatorCustomizeMark(Canvas(), bounds, params.TextColor);
    }
    // The pressed overlay comes last, so it lies over both the cell and the mark.
    if (pressed) {
        painter.PaintPressedHeader(Canvas(), bounds);
    }
}

void TuiGridIndicatorRowItemPainter::DrawContent() {
    // The cast holds because only TuiGridIndicatorRowItemViewInfo names this painter in its
    // GetPainterClass.
    const auto& item = static_cast<const TuiGridIndicatorRowItemViewInfo&>(ItemViewInfo());
    LookAndFeelPainter().PaintIndicatorCell(Canvas(), item.Bounds(), item.IndicatorKind(), item.Params().Color,
                                            IndicatorItemBitmapHook(item, TuiGridTableBackgroundBitmaps::bbIndicator));
}

void TuiGridIndicatorFooterItemPainter::DrawContent() {
    const TuiCustomGridIndicatorItemViewInfo& item = ItemViewInfo();
    // The footer's frame is drawn within the item's bounds, which lets the indicator's part line
    // up with the footer band beside it.
    TuiGridFooterPainter::DrawFrame(Canvas(), item.TableViewInfo().Footer(), item.Bounds());
}

} // namespace ui
