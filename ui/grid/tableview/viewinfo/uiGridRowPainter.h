#pragma once
// The painters of a table view's rows. TuiCustomGridRowPainter paints what every row has: the level indents at its
// left in the colours of their levels with their grid lines, its expand button over them, the separator and the
// closing line at its bottom and the group footers under it; then the row's content. A row paints whatever the clip
// region: a merging cell reaches below its row. TuiGridDataRowPainter paints the data cells (or, with no column shown,
// the cells area) and the preview;
// TuiGridMasterDataRowPainter also the expand-button cell over its indent (TuiGridExpandButtonCellPainter: the look's
// expand box while the row can expand); TuiGridGroupRowPainter the group cell, the summaries and an Office 2003 group
// row's separator.

#include "ui/grid/customtable/viewinfo/uiCustomGridRecordPainter.h"

namespace ui {

class TuiCustomGridRowViewInfo;
class TuiGridDataRowViewInfo;
class TuiGridExpandButtonCellViewInfo;
class TuiGridGroupRowViewInfo;
class TuiGridMasterDataRowViewInfo;
class TuiGridTablePainter;

class TuiCustomGridRowPainter : public TuiCustomGridRecordPainter {
public:
    using TuiCustomGridRecordPainter::TuiCustomGridRecordPainter;

protected:
    TuiCustomGridRowViewInfo& RowViewInfo() const;
    TuiGridTablePainter& TablePainter() const;
    bool CanPaint() const override;
    // The level indents, then the record: the expand button over them, the row's bottom and footers, its content.
    void Paint() override;
    void DrawRecord() override;
    // The button lies in an indent, left of the content.
    bool ExpandButtonBeforeRecord() const override { return true; }
    virtual void DrawLevelIndents();
    // The separator in the separator colour and the closing line in the grid line colour.
    virtual void DrawRowBottom();
    virtual void DrawFooters();
};

class TuiGridDataRowPainter : public TuiCustomGridRowPainter {
public:
    using TuiCustomGridRowPainter::TuiCustomGridRowPainter;

protected:
    TuiGridDataRowViewInfo& DataRowViewInfo() const;
    // The cells that no merging cell covers, the cells area while no column shows, then the preview when it has a
    // height.
    void DrawContent() override;
};

class TuiGridGroupRowPainter : public TuiCustomGridRowPainter {
public:
    using TuiCustomGridRowPainter::TuiCustomGridRowPainter;

protected:
    TuiGridGroupRowViewInfo& GroupRowViewInfo() const;
    // The group cell shows the expand button over its own colour.
    void DrawExpandButton() override {}
    void DrawContent() override;
};

class TuiGridMasterDataRowPainter : public TuiGridDataRowPainter {
public:
    using TuiGridDataRowPainter::TuiGridDataRowPainter;

protected:
    TuiGridMasterDataRowViewInfo& MasterRowViewInfo() const;
    // Through the expand-button cell, which reaches down beside the details and leaves the background with them.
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
