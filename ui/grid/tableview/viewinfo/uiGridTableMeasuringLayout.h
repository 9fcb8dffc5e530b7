#pragma once
// TuiGridTableMeasuringLayout: a layout of a table view's rows that is never shown. From its anchor record down (or
// up to it) it stacks each row at the height the row needs whole, an expanded master row with its details uncut, and
// counts the rows a rows area of a given height shows whole. Page keys and the scroll range ask it, as previews,
// cells that set their rows' heights and details make rows of different heights. It measures through the view's
// present layout, whose own rows, direction and windows it leaves as they are.

#include <cstdint>

namespace ui {

class TuiGridTableViewInfo;

class TuiGridTableMeasuringLayout {
public:
    TuiGridTableMeasuringLayout(TuiGridTableViewInfo& viewInfo, int32_t anchorRecordIndex, bool layoutDownward)
        : FViewInfo(viewInfo), FAnchorRecordIndex(anchorRecordIndex), FLayoutDownward(layoutDownward) {}

    int32_t AnchorRecordIndex() const { return FAnchorRecordIndex; }
    bool LayoutDownward() const { return FLayoutDownward; }
    // The rows shown whole from the anchor in rowsAreaHeight; the anchor's row alone when it is cut. 0 without a
    // height or for an anchor outside the rows. Only while the view's layout CanMeasureRows.
    int32_t VisibleCount(int32_t rowsAreaHeight) const;

private:
    TuiGridTableViewInfo& FViewInfo;
    int32_t FAnchorRecordIndex;
    bool FLayoutDownward;
};

} // namespace ui
