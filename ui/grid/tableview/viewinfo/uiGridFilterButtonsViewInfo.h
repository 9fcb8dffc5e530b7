#pragma once
// TuiGridFilterButtonsViewInfo: the filter bar's buttons in their order (close, activate, customize, drop-down), one
// view info of each kind, made by the bar's CreateButtonViewInfo, for the bar's life: what each asks for when the bar
// is measured, and each laid out where the bar's arithmetic puts it (a hidden one in empty bounds).

#include "ui/grid/tableview/layout/uiGridFilterBarPlacement.h"

#include <array>
#include <memory>

namespace ui {

class TuiCustomGridFilterButtonViewInfo;
class TuiGridFilterViewInfo;
enum TuiGridFilterBarButtonKind : uint8_t;

class TuiGridFilterButtonsViewInfo {
public:
    static constexpr size_t Count = 4;

    explicit TuiGridFilterButtonsViewInfo(TuiGridFilterViewInfo& filterBar);
    ~TuiGridFilterButtonsViewInfo();
    TuiGridFilterButtonsViewInfo(const TuiGridFilterButtonsViewInfo&) = delete;
    TuiGridFilterButtonsViewInfo& operator=(const TuiGridFilterButtonsViewInfo&) = delete;

    TuiGridFilterViewInfo& FilterBar() const { return FFilterBar; }
    TuiCustomGridFilterButtonViewInfo& Items(TuiGridFilterBarButtonKind kind) const;
    // Each button's size, side and whether it shows, in the buttons' order.
    std::array<TuiGridFilterBarButton, Count> Measure() const;
    // Each button in its place of layout.
    void Calculate(const TuiGridFilterBarLayout& layout);

private:
    TuiGridFilterViewInfo& FFilterBar;
    std::array<std::unique_ptr<TuiCustomGridFilterButtonViewInfo>, Count> FItems;
};

} // namespace ui
