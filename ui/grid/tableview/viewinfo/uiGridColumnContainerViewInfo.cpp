/*
 * Owns one column header view info per column it is given, rebuilt from scratch by CreateItems
 * through the descendant's CreateItem, and moves or releases those items as a group. Its painter
 * class is the column container painter.
 */
#include "ui/grid/tableview/viewinfo/uiGridColumnContainerViewInfo.h"

#include "ui/grid/tableview/viewinfo/uiGridColumnContainerPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"

namespace ui {

TuiGridColumnContainerViewInfo::TuiGridColumnContainerViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridPartViewInfo(tableViewInfo) {}

TuiGridColumnContainerViewInfo::~TuiGridColumnContainerViewInfo() = default;

void TuiGridColumnContainerViewInfo::CreateItems(std::span<TuiGridColumn* const> columns) {
    FItems.clear();
    for (TuiGridColumn* column : columns) {
        // Each column is dereferenced, so the span must hold no null pointers.
        FItems.push_back(CreateItem(*column));
    }
}

void TuiGridColumnContainerViewInfo::ClearItems() {
    FItems.clear();
}

void TuiGridColumnContainerViewInfo::ReleasePressedItems() {
    for (const auto& item : FItems) {
        if (item->State() == cmsPressed) {
            item->SetState(cmsNormal);
        }
    }
}

void TuiGridColumnContainerViewInfo::OffsetItems(int32_t dx) {
    // Only a band that is already laid out is recalculated at the shifted bounds; the items are
    // shifted either way.
    if (Calculated()) {
        const vcl::TRect& bounds = Bounds();
        CalculateInRect(vcl::Rect(bounds.Left + dx, bounds.Top, bounds.Right + dx, bounds.Bottom));
    }
    for (const auto& item : FItems) {
        item->OffsetHeader(dx);
    }
}

TuiCustomGridCellPainterClass TuiGridColumnContainerViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridColumnContainerPainter>;
}

} // namespace ui
