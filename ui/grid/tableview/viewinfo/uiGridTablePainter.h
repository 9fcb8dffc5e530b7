#pragma once
// TuiGridTablePainter: paints a table view from its layout: the bands (group-by box, filter bar, indicator, header
// band, footer) each through the painter class its view info names, the rows through their own painters (every data
// cell by its column's editor view info) with the grid lines of all cells in one pass, the focus rectangle and the
// no-data text; and scrolls by moving the pixels already painted when it can.

#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/view/uiGridPainter.h"
#include "vcl/graphics/Colors.h"

#include <cstdint>

namespace vcl {
class TBitmap;
}

namespace ui {

struct TuiDrawParams;
class TuiCustomGridCellViewInfo;
class TuiCustomGridRowViewInfo;
class TuiGridLineCollection;
class TuiGridTableViewInfo;

class TuiGridTablePainter : public TuiCustomGridPainter {
public:
    using TuiCustomGridPainter::TuiCustomGridPainter;

    // Moving the painted pixels is possible: the site has a window, no no-data text shows and no part's bitmap lies
    // under what moves (the view's background, group rows, the footer, sideways the header); vertically also no
    // visible column merges cells, sideways also no special row shows its info text (centred in what shows).
    bool CanScrollByPixels(bool vertical) const;
    // The view follows the table controller's top record (left position), moving the pixels of what stays shown
    // when it can; otherwise it repaints. A view not laid out yet, or locked, lays itself out anew.
    void ScrollToTopRecord();
    void ScrollToLeftPos();
    // The painter of the view viewInfo lays out.
    static TuiGridTablePainter& Of(TuiGridTableViewInfo& viewInfo);
    // A cell's borders as grid lines: while the records paint they join the lines drawn after them in one pass;
    // otherwise they are drawn on canvas at once.
    void AddGridLines(TuiCanvas& canvas, const vcl::TRect& bounds, TuiBorders borders);
    // The group footers under a row.
    void DrawRowFooters(const TuiCustomGridRowViewInfo& row);

protected:
    void PaintContent() override;

private:
    TuiGridTableViewInfo& TableViewInfo() const;
    // A band that paints itself through its painter class, within the client bounds, kept off the background.
    void DrawPart(TuiCustomGridCellViewInfo& part);
    // The rows through the rows area's painter, with the grid lines of their cells drawn after them in one pass; then
    // the focus rectangle.
    void DrawRecords();
    void DrawRowFocusRect(const TuiCustomGridRowViewInfo& row);
    void DrawNoDataText();
    // The client bounds right of the indicator: what scrolls sideways.
    vcl::TRect ContentBounds() const;
    // The rows area within the client bounds (between header and footer): what moves when the records scroll.
    vcl::TRect RecordsScrollBounds() const;
    // The layout can follow a scroll in place.
    bool CanOffsetLayout() const;
    // A part's style bitmap lies under what a scroll would move.
    bool HasBitmapUnderMovingParts(bool vertical) const;
    // The picture of a background bitmap index, or nullptr.
    vcl::TBitmap* Bitmap(int32_t index) const;
    // With the part's bitmap tiled when it has one, else its colour.
    void FillBackground(const vcl::TRect& rect, vcl::TColor color, vcl::TBitmap* bitmap);

    TuiGridLineCollection* FGridLines = nullptr; // not owned; only while the records paint
};

} // namespace ui
