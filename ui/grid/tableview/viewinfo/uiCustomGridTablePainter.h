#pragma once
// TuiCustomGridTablePainter: paints a table-like view from its layout in a fixed order: the filter bar, the navigator
// site, then, within the records' clip, the records and the no-data text over an empty records area. Each step is a
// virtual a descendant extends or replaces; each part paints through the painter class its view info names.

#include "ui/grid/view/uiGridPainter.h"
#include "vcl/graphics/Colors.h"

#include <cstdint>

namespace vcl {
class TBitmap;
}

namespace ui {

class TuiCustomGridCellViewInfo;
class TuiCustomGridTableViewInfo;

class TuiCustomGridTablePainter : public TuiCustomGridPainter {
public:
    using TuiCustomGridPainter::TuiCustomGridPainter;

protected:
    TuiCustomGridTableViewInfo& CustomTableViewInfo() const;
    void PaintContent() override;
    virtual void DrawFilterBar();
    // The view's NoDataToDisplayInfoText, centred and broken into lines, over the background.
    virtual void DrawNoDataText();
    // The navigator site through the painter class the view info names, while it shows.
    virtual void DrawNavigator();
    virtual void DrawRecords() = 0;
    // Where the records and the no-data text paint: the client bounds.
    virtual vcl::TRect RecordsClipBounds() const;
    // A part that paints itself through its painter class, within the client bounds, kept off the background.
    void DrawPart(TuiCustomGridCellViewInfo& part);
    // The picture of a background bitmap index, or nullptr.
    vcl::TBitmap* Bitmap(int32_t index) const;
    // With the bitmap tiled when there is one, else the colour.
    void FillBackground(const vcl::TRect& rect, vcl::TColor color, vcl::TBitmap* bitmap);
};

} // namespace ui
