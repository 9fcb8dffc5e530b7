#pragma once
// The painters of a table view's rows. TuiCustomGridRowPainter paints what every row has: the level indents at its
// left in the colours of their levels with their grid lines, the separator and the closing line at its bottom and the
// group footers under it; then the row's content. A row paints whatever the clip region: a merging cell reaches
// below its row. TuiGridDataRowPainter paints the data cells and the preview; TuiGridMasterDataRowPainter also the
// expand-button cell over its indent (TuiGridExpandButtonCellPainter: the look's expand box while the row can
// expand); TuiGridGroupRowPainter the group cell, the summaries and an Office 2003 group row's separator.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiGridDataRowViewInfo;
class TuiGridExpandButtonCellViewInfo;
class TuiGridGroupRowViewInfo;
class TuiGridMasterDataRowViewInfo;
class TuiGridTablePainter;

class TuiCustomGridRowPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridDataRowViewInfo& RowViewInfo() const;
    TuiGridTablePainter& TablePainter() const;
    bool CanPaint() const override;
    // The row's part, then its content.
    void Paint() override;
    void DrawRowPart();
    virtual void DrawLevelIndents();
    // Over the indents: a row that has its expand button beside its content draws it here.
    virtual void DrawExpandButton() {}
    // The separator in the separator colour and the closing line in the grid line colour.
    virtual void DrawRowBottom();
    virtual void DrawFooters();
};

class TuiGridDataRowPainter : public TuiCustomGridRowPainter {
public:
    using TuiCustomGridRowPainter::TuiCustomGridRowPainter;

protected:
    // The cells that no merging cell covers, then the preview when it has a height.
    void DrawContent() override;
};

class TuiGridGroupRowPainter : public TuiCustomGridRowPainter {
public:
    using TuiCustomGridRowPainter::TuiCustomGridRowPainter;

protected:
    TuiGridGroupRowViewInfo& GroupRowViewInfo() const;
    // The group cell shows the expand button over its own colour.
    void DrawContent() override;
};

class TuiGridMasterDataRowPainter : public TuiGridDataRowPainter {
public:
    using TuiGridDataRowPainter::TuiGridDataRowPainter;

protected:
    TuiGridMasterDataRowViewInfo& MasterRowViewInfo() const;
    void DrawExpandButton() override;
};

class TuiGridExpandButtonCellPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridExpandButtonCellViewInfo& CellViewInfo() const;
    // The indent under it is the row's.
    void Paint() override;
    void DrawExpandButton();
};

} // namespace ui
