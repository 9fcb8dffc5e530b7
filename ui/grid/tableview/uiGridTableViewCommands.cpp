// The table view's part of the commands on its columns: the columns copying lists, a column's best fit measured on
// the site's canvas, and the controller that works them.

#include "rtl/text/CodePages.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/controller/links/uiUpdateControlInfo.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridItemTexts.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/layout/uiGridColumnBestFit.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <algorithm>

namespace ui {

TuiGridTableController& TuiGridTableView::Controller() {
    return static_cast<TuiGridTableController&>(TuiCustomGridView::Controller());
}

std::unique_ptr<TuiCustomGridController> TuiGridTableView::CreateController() {
    return std::make_unique<TuiGridTableController>(*this);
}

void TuiGridTableView::GetItemsForCopy(std::vector<TuiCustomGridTableItem*>& items, bool copyAll) {
    TuiCustomGridTableView::GetItemsForCopy(items, copyAll);
    if (!copyAll && OptionsSelection().CellMultiSelect()) {
        const TuiGridTableController& controller = Controller();
        std::erase_if(items, [&](TuiCustomGridTableItem* item) {
            return !controller.IsColumnSelected(static_cast<TuiGridColumn*>(item));
        });
    }
    // The preview column is none of the visible columns, yet its text shows with every record.
    if (OptionsBehavior().CopyPreviewToClipboard() && Preview().Active()) {
        items.push_back(Preview().Column());
    }
}

int32_t TuiGridTableView::CalculateItemBestFitWidth(TuiCustomGridTableItem& item) {
    TuiCanvas& canvas = ViewInfo().Canvas();
    auto& tableViewInfo = static_cast<TuiGridTableViewInfo&>(ViewInfo());
    const int32_t headerWidth =
        TuiGridColumnHeaderViewInfo(tableViewInfo, static_cast<TuiGridColumn&>(item), ckHeader).BestFitWidth();
    TuiGridDataController& dataController = DataController();
    const TuiGridBestFitRows rows = BestFitRows(dataController.GetRowCount(), Controller().TopRecordIndex(),
                                                OptionsBehavior().BestFitMaxRecordCount());
    TuiBestFitTextWidths widths(
        [&canvas](const rtl::AnsiString& text) { return canvas.GetTextWidth(rtl::AnsiToUnicode(text)); }, true);
    int32_t widestCell = 0;
    // Every record's text is read, most of them stored as they show: read in place, not copied out.
    TuiGridItemTexts texts(dataController, item.Index());
    rtl::AnsiString converted;
    for (int32_t row = rows.First; row <= rows.Last; ++row) {
        const std::string_view displayText = texts.Text(row, converted);
        int32_t width;
        if (item.HasGetDisplayTextHandler()) {
            // The handler may give each record its own text.
            rtl::UnicodeString text = rtl::AnsiToUnicode(displayText);
            item.DoGetDisplayText(ViewData().GetRecordAt(row), text);
            width = canvas.GetTextWidth(text);
        } else {
            width = widths.Width(displayText);
        }
        widestCell = std::max(widestCell, CellBestFitWidth(width));
    }
    // The footers' summaries want to be read whole too.
    const int32_t footersWidth = tableViewInfo.FootersBestFitWidth(static_cast<TuiGridColumn&>(item));
    const int32_t contentWidth = tableViewInfo.ClientBounds().Width() - tableViewInfo.Indicator().Width();
    return ColumnBestFitWidth(std::max(headerWidth, footersWidth), widestCell, item.BestFitMaxWidth(), contentWidth);
}

bool TuiGridTableView::CanItemHorzSize(TuiCustomGridTableItem& item) {
    return OptionsCustomize().ColumnHorzSizing() && static_cast<TuiGridColumn&>(item).Options().HorzSizing();
}

void TuiGridTableView::ItemBestFitApplied(TuiCustomGridTableItem& item, bool fireEvents) {
    if (fireEvents) {
        DoColumnSizeChanged(static_cast<TuiGridColumn*>(&item));
    }
}

void TuiGridTableView::ItemRemoving(TuiCustomGridTableItem* item) {
    Controller().ItemRemoved(item);
    if (!ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        static_cast<TuiGridTableViewInfo&>(ViewInfo()).ItemRemoving(item);
    }
}

vcl::TRect TuiGridTableView::RecalculateRecord(int32_t rowIndex, const TuiCustomGridTableItem* item) {
    TuiGridTableViewInfo& viewInfo = static_cast<TuiGridTableViewInfo&>(ViewInfo());
    TuiCustomGridRowViewInfo* laidOut = viewInfo.RowOfRecord(rowIndex);
    if (!laidOut) {
        return {};
    }
    auto* row = dynamic_cast<TuiGridDataRowViewInfo*>(laidOut);
    if (!item) {
        if (row) {
            row->RecalculateCells();
        }
        // The indicator's glyph shows the record's edit state and selection.
        vcl::TRect bounds = laidOut->Bounds();
        const vcl::TRect indicatorItem = viewInfo.Indicator().RowItemBounds(*laidOut);
        if (!indicatorItem.IsEmpty()) {
            bounds.Left = std::min(bounds.Left, indicatorItem.Left);
            bounds.Right = std::max(bounds.Right, indicatorItem.Right);
        }
        return bounds;
    }
    for (int32_t i = 0; row && i < row->CellCount(); ++i) {
        if (&row->Cells(i).Column() == item) {
            row->Cells(i).RecalculateInPlace();
            return row->Cells(i).Bounds();
        }
    }
    return {};
}

bool TuiGridTableView::IsRecordHeightDependsOnData() const {
    return static_cast<const TuiGridTableViewInfo&>(ViewInfo()).MeasuresRecordHeights();
}

bool TuiGridTableView::ShowsValueChangeInPlace(const TuiDataChangedInfo& info) {
    return TuiCustomGridTableView::ShowsValueChangeInPlace(info) &&
           !static_cast<TuiGridTableViewInfo&>(ViewInfo()).HasMergingColumn();
}

void TuiGridTableView::RepaintSelectionChange(const TuiSelectionChangedInfo& info) {
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(ViewInfo());
    const bool showsGroupRows = DataController().Groups().GroupingFieldCount() > 0;
    if (viewInfo.HasMergingColumn() || (info.GetRowIndexCount() == 0 && showsGroupRows)) {
        LayoutChanged(true);
        return;
    }
    if (info.GetRowIndexCount() > 0) {
        TuiCustomGridTableView::RepaintSelectionChange(info);
        return;
    }
    // A row laid out before records went shows none now; the layout that follows takes its place.
    for (int32_t rowIndex : viewInfo.RowsViewInfo().RowsWithOutdatedSelection()) {
        if (TuiCustomGridRecord* record = ViewData().GetRecordAt(rowIndex)) {
            record->Invalidate();
        }
    }
}

} // namespace ui
