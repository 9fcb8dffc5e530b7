#pragma once
// TuiGridTablePainter: paints a table view from its layout: to the custom table's order it adds the group-by box and
// the indicator before it, and paints the header band, the rows and the footer band as the records: the rows through
// their own painters (every data cell by its column's editor view info) with the grid lines of all cells in one pass,
// then the focus rectangle. Every band paints through the painter class its view info names. It scrolls by moving the
// pixels already painted when it can.

#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridTablePainter.h"

#include <cstdint>

namespace ui {

class TuiCustomGridRowViewInfo;
class TuiGridLineCollection;
class TuiGridTableViewInfo;

class TuiGridTablePainter : public TuiCustomGridTablePainter {
public:
    using TuiCustomGridTablePainter::TuiCustomGridTablePainter;

    // Moving the painted pixels is possible: the site has a window, no no-data text shows and no part's bitmap lies
    // under what moves (the view's background, the content, group rows, the footer, sideways the header); vertically
    // also no visible column merges cells, sideways also no special row shows its info text (centred in what shows).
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
    // A focus or selection change repaints without a new layout: the cells take their look first.
    void PaintContent() override;
    // The header band; the rows, each through its own painter, with the grid lines of their cells drawn after them in
    // one pass, then the focus rectangle; the footer band over the rows' end.
    void DrawRecords() override;
    // The client bounds right of the indicator: what scrolls sideways.
    vcl::TRect RecordsClipBounds() const override { return ContentBounds(); }

private:
    TuiGridTableViewInfo& TableViewInfo() const;
    // The rows through the rows area's painter, with the grid lines of their cells drawn after them in one pass; then
    // the focus rectangle and the master rows' details.
    void DrawRows();
    void DrawRowFocusRect(const TuiCustomGridRowViewInfo& row);
    vcl::TRect ContentBounds() const;
    // The rows area within the client bounds (between header and footer): what moves when the records scroll.
    vcl::TRect RecordsScrollBounds() const;
    // The layout can follow a scroll in place.
    bool CanOffsetLayout() const;
    // A part's style bitmap lies under what a scroll would move.
    bool HasBitmapUnderMovingParts(bool vertical) const;

    TuiGridLineCollection* FGridLines = nullptr; // not owned; only while the records paint
};

} // namespace ui
