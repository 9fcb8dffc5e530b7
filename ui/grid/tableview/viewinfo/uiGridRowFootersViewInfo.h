#pragma once
// TuiGridRowFootersViewInfo: the group footers under one row, innermost first, stacked at the row's bottom. The
// row's level indents reach down beside them: an indent stops at the top of the first footer that starts left of it.

#include "ui/grid/tableview/layout/uiGridRowFooterLevels.h"
#include "vcl/system/Types.h"

#include <memory>
#include <span>
#include <vector>

namespace ui {

class TuiCustomGridHitTest;
class TuiGridColumn;
class TuiGridRowFooterViewInfo;
class TuiGridTableViewInfo;

class TuiGridRowFootersViewInfo {
public:
    // Makes and measures a footer per level.
    TuiGridRowFootersViewInfo(TuiGridTableViewInfo& tableViewInfo, int32_t rowIndex,
                              std::span<const TuiGridRowFooterLevel> levels);
    ~TuiGridRowFootersViewInfo();
    TuiGridRowFootersViewInfo(const TuiGridRowFootersViewInfo&) = delete;
    TuiGridRowFootersViewInfo& operator=(const TuiGridRowFootersViewInfo&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FFooters.size()); }
    TuiGridRowFooterViewInfo& Footers(int32_t index) const { return *FFooters.at(static_cast<size_t>(index)); }
    // The footers' heights together.
    int32_t Height() const { return FHeight; }
    // Stacks the footers downward from top under a row from rowLeft to rowRight.
    void Calculate(int32_t rowLeft, int32_t top, int32_t rowRight);
    void Offset(int32_t dx, int32_t dy);
    // Where the level indent at indentIndex ends: the top of the first footer starting left of it, else rowBottom.
    int32_t IndentBottom(int32_t indentIndex, int32_t rowBottom) const;
    TuiCustomGridHitTest* HitTestAt(vcl::TPoint point) const;
    // The widest of the column's cells in the footers (0 without one).
    int32_t BestFitWidth(const TuiGridColumn& column) const;

private:
    std::vector<std::unique_ptr<TuiGridRowFooterViewInfo>> FFooters;
    int32_t FHeight = 0;
};

} // namespace ui
