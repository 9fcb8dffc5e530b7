#pragma once
// What a drag held over a collapsed row's expand button opens: that row, expanded.

#include "ui/grid/control/uiGridDragOpening.h"
#include "ui/grid/view/uiCustomGridView.h"

#include <cstdint>

namespace ui {

class TuiCustomGridTableView;

class TuiGridDragOpenInfoExpand : public TuiCustomGridDragOpenInfo {
public:
    TuiGridDragOpenInfoExpand(TuiCustomGridTableView& gridView, int32_t rowIndex);
    // The same row of the same view.
    bool Equals(const TuiCustomGridDragOpenInfo& other) const override;
    // Nothing when the view went or has no such row any more.
    void Run() override;

private:
    TuiGridListenerLink FLink;
    int32_t FRowIndex;
};

} // namespace ui
