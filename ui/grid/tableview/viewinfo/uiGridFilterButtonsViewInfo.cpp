/*
 * Holds one view info per filter bar button, stored at the index of its kind and made once by the
 * bar. Measure reports what each button needs before layout, and Calculate then gives each button
 * its rectangle, so in each pass Measure comes before Calculate.
 */
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonsViewInfo.h"

#include "ui/grid/tableview/viewinfo/uiGridFilterButtonViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"

namespace ui {

TuiGridFilterButtonsViewInfo::TuiGridFilterButtonsViewInfo(TuiGridFilterViewInfo& filterBar) : FFilterBar(filterBar) {
    for (const TuiGridFilterBarButtonKind kind : {fbbClose, fbbActivate, fbbCustomize, fbbDropDown}) {
        // This goes through the bar's virtual factory, so a descendant bar can supply its own
        // kinds of button.
        FItems[kind] = filterBar.CreateButtonViewInfo(*this, kind);
    }
}

TuiGridFilterButtonsViewInfo::~TuiGridFilterButtonsViewInfo() = default;

TuiCustomGridFilterButtonViewInfo& TuiGridFilterButtonsViewInfo::Items(TuiGridFilterBarButtonKind kind) const {
    // at throws std::out_of_range for any kind past the four stored buttons.
    return *FItems.at(kind);
}

std::array<TuiGridFilterBarButton, TuiGridFilterButtonsViewInfo::Count> TuiGridFilterButtonsViewInfo::Measure() const {
    std::array<TuiGridFilterBarButton, Count> buttons{};
    for (size_t i = 0; i < Count; ++i) {
        buttons[i] = {FItems[i]->Size(), FItems[i]->RightAligned(), FItems[i]->IsShown()};
    }
    return buttons;
}

void TuiGridFilterButtonsViewInfo::Calculate(const TuiGridFilterBarLayout& layout) {
    for (size_t i = 0; i < Count; ++i) {
        // A layout holding fewer rectangles than buttons leaves the remaining buttons with empty
        // bounds.
        FItems[i]->CalculateInRect(i < layout.Buttons.size() ? layout.Buttons[i] : vcl::TRect{});
    }
}

} // namespace ui
