#pragma once
// TuiGridColumnHeaderAreaPainter and its kinds: paint one area of a column header through the look-and-feel painter,
// clipped to the area's bounds. The base paints nothing of its own; the sorting mark, the filter button and the
// glyph each paint their element.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiCustomLookAndFeelPainter;
class TuiGridColumnHeaderAreaViewInfo;
class TuiGridColumnHeaderViewInfo;

class TuiGridColumnHeaderAreaPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiGridColumnHeaderAreaViewInfo& AreaViewInfo() const;
    const TuiGridColumnHeaderViewInfo& ColumnHeader() const;
    const TuiCustomLookAndFeelPainter& LookAndFeelPainter() const;
    // The content within the area's bounds, the clip region kept around it; an area has no borders.
    void Paint() override;
    void DrawContent() override {}
};

class TuiGridColumnHeaderSortingMarkPainter : public TuiGridColumnHeaderAreaPainter {
public:
    using TuiGridColumnHeaderAreaPainter::TuiGridColumnHeaderAreaPainter;

protected:
    // The arrow of the column's sort order.
    void DrawContent() override;
};

class TuiGridColumnHeaderFilterButtonPainter : public TuiGridColumnHeaderAreaPainter {
public:
    using TuiGridColumnHeaderAreaPainter::TuiGridColumnHeaderAreaPainter;

protected:
    // The drop-down button in its own state, looking active while the column is filtered.
    void DrawContent() override;
};

class TuiGridColumnHeaderGlyphPainter : public TuiGridColumnHeaderAreaPainter {
public:
    using TuiGridColumnHeaderAreaPainter::TuiGridColumnHeaderAreaPainter;

protected:
    // The column's HeaderGlyph at the area's top left.
    void DrawContent() override;
};

} // namespace ui
