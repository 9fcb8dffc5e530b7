#pragma once
// TuiGridNewItemRowPainter: paints the new-item row or the filter row. While the row shows its info text, the text
// is centred in the row's info text style over the row's content; otherwise each column's cell shows what the row
// holds under it, the focused one selected with the focus rectangle inside its grid lines. The separator under the
// row is drawn as a header cell in the separator colour.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiGridColumn;
class TuiGridNewItemRowViewInfo;
struct TuiDrawParams;

class TuiGridNewItemRowPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridNewItemRowViewInfo& RowViewInfo() const;
    void Paint() override;
    void DrawInfoText();
    void DrawCells();
    void DrawCell(TuiGridColumn& column, const vcl::TRect& cell, const TuiDrawParams& rowParams);
    void DrawSeparator();
};

} // namespace ui
