#pragma once
// TuiGridGroupByBoxColumnHeaderViewInfo: a grouped column's header in the group-by box: it stands alone on its step
// of the staircase, so it has no neighbours and draws all four borders, never sizes its column, and is as wide as its
// caption and every area it may show need (its filter button's room kept while the button is hidden); it shows the
// sorting mark, filter button and glyph as a header band's column does.

#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"

namespace ui {

class TuiGridGroupByBoxColumnHeaderViewInfo : public TuiGridColumnHeaderViewInfo {
    RTL_DECLARE_CLASS(TuiGridGroupByBoxColumnHeaderViewInfo, TuiGridColumnHeaderViewInfo)
public:
    TuiGridGroupByBoxColumnHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo, TuiGridColumn& column);

    // Lays the header out on its step, without neighbours.
    void CalculateInBox(const vcl::TRect& bounds);
};

} // namespace ui
