#pragma once
// TuiCustomGridRecordsPainter: paints the records of a records area in position order, each laid-out record through
// the painter its view info names. A descendant paints more of the area around them.

namespace ui {

class TuiCanvas;
class TuiCustomGridRecordsViewInfo;

class TuiCustomGridRecordsPainter {
public:
    TuiCustomGridRecordsPainter(TuiCanvas& canvas, TuiCustomGridRecordsViewInfo& viewInfo)
        : FCanvas(canvas), FViewInfo(viewInfo) {}
    virtual ~TuiCustomGridRecordsPainter() = default;
    TuiCustomGridRecordsPainter(const TuiCustomGridRecordsPainter&) = delete;
    TuiCustomGridRecordsPainter& operator=(const TuiCustomGridRecordsPainter&) = delete;

    virtual void Paint();

protected:
    TuiCanvas& Canvas() const { return FCanvas; }
    TuiCustomGridRecordsViewInfo& ViewInfo() const { return FViewInfo; }
    void DrawRecords();

private:
    TuiCanvas& FCanvas;
    TuiCustomGridRecordsViewInfo& FViewInfo;
};

} // namespace ui
