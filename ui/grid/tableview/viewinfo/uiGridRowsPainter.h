#pragma once
// TuiGridRowsPainter: paints the rows area of a table view: the filter row and the new-item row above the records,
// then every laid-out row in position order, each through the painter its view info names. The special rows, which
// stay while the records scroll under them, leave the view's background.

namespace ui {

class TuiCanvas;
class TuiGridTableViewInfo;

class TuiGridRowsPainter {
public:
    TuiGridRowsPainter(TuiCanvas& canvas, TuiGridTableViewInfo& viewInfo) : FCanvas(canvas), FViewInfo(viewInfo) {}
    virtual ~TuiGridRowsPainter() = default;
    TuiGridRowsPainter(const TuiGridRowsPainter&) = delete;
    TuiGridRowsPainter& operator=(const TuiGridRowsPainter&) = delete;

    virtual void Paint();

protected:
    TuiCanvas& Canvas() const { return FCanvas; }
    TuiGridTableViewInfo& ViewInfo() const { return FViewInfo; }
    void DrawSpecialRows();
    void DrawRows();

private:
    TuiCanvas& FCanvas;
    TuiGridTableViewInfo& FViewInfo;
};

} // namespace ui
