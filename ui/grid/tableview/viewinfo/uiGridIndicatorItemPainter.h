#pragma once
// TuiCustomGridIndicatorItemPainter and its kinds: paint one item of the indicator. The view's
// OnCustomDrawIndicatorCell goes first, clipped to the item; unless it painted the item, the kind paints it through the
// look-and-feel painter in the colour the item has then: the header item as a header cell with the quick
// customization mark and, while its drop-down shows, pressed; a row item as an indicator cell with its row's glyph;
// the footer item with the footer's separator and frame. The base paints nothing of its own.

#include "ui/grid/cells/uiGridCellPainter.h"

namespace ui {

class TuiCustomGridIndicatorItemViewInfo;
class TuiCustomLookAndFeelPainter;

class TuiCustomGridIndicatorItemPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    TuiCustomGridIndicatorItemViewInfo& ItemViewInfo() const;
    const TuiCustomLookAndFeelPainter& LookAndFeelPainter() const;
    // Laid out in bounds that are not empty.
    bool CanPaint() const override;
    void Paint() override;
    void DrawContent() override {}

private:
    // Answers whether the handler painted the item.
    bool CustomDrawn();
};

class TuiGridIndicatorHeaderItemPainter : public TuiCustomGridIndicatorItemPainter {
public:
    using TuiCustomGridIndicatorItemPainter::TuiCustomGridIndicatorItemPainter;

protected:
    void DrawContent() override;
};

class TuiGridIndicatorRowItemPainter : public TuiCustomGridIndicatorItemPainter {
public:
    using TuiCustomGridIndicatorItemPainter::TuiCustomGridIndicatorItemPainter;

protected:
    void DrawContent() override;
};

class TuiGridIndicatorFooterItemPainter : public TuiCustomGridIndicatorItemPainter {
public:
    using TuiCustomGridIndicatorItemPainter::TuiCustomGridIndicatorItemPainter;

protected:
    void DrawContent() override;
};

} // namespace ui
