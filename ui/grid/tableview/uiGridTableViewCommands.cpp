// The table view's part of the commands on its columns: the columns copying lists, a column's best fit measured in
// the font of the site's canvas, and the controller that works them.

#include "rtl/core/JobsApart.h"
#include "rtl/text/CodePages.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDCServices.h"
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
#include "vcl/graphics/Font.h"

#include <algorithm>
#include <functional>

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

namespace {

// Below this many rows a fit takes a few milliseconds, less than starting threads for its columns would cost.
constexpr int32_t RowsFittedApart = 10000;
// The rows the window's thread measures between two answers of its waiter: about a millisecond.
constexpr int32_t RowsBetweenAnswers = 4096;

// One item's part of a best fit: its texts and the widest cell so far.
struct TFittedItem {
    TFittedItem(TuiGridDataController& dataController, TuiCustomGridTableItem& item)
        : Item(item), Texts(dataController, item.Index()) {}

    // Whether the item's texts may be read and measured on a thread of their own: what its properties or a handler
    // make of a value stays on the window's thread.
    bool FitsApart() const { return !Item.HasGetDisplayTextHandler() && Texts.ReadsStoredValuesOnly(); }
    // Whether the item's texts may be read on the window's thread while other items' are read apart: nothing of
    // them may write to the records (a provider loads them) or run the application's code.
    bool FitsBesideOthers() const {
        return !Item.HasGetDisplayTextHandler() && (Texts.ReadsStoredValuesOnly() || Texts.ConvertsStoredValuesOnly());
    }

    TuiCustomGridTableItem& Item;
    TuiGridItemTexts Texts;
    int32_t WidestCell = 0;
};

} // namespace

int32_t TuiGridTableView::CalculateItemBestFitWidth(TuiCustomGridTableItem& item) {
    return CalculateItemsBestFitWidths({&item}).front();
}

// A list of 200,000 records is fitted column by column, the columns on threads of their own where each reads only
// its stored values: each record's text is read and measured, and the widest column takes a fraction of the sum.
// Every thread measures on a device context of its own in a copy of the canvas's font, the window's thread too: the
// canvas's device context (and the window it belongs to) must never be taken on a thread that ends with the fit, and
// where the window's thread answers its messages meanwhile (its jobs waiter), a paint may change the canvas's font.
std::vector<int32_t> TuiGridTableView::CalculateItemsBestFitWidths(const std::vector<TuiCustomGridTableItem*>& items) {
    TuiGridDataController& dataController = DataController();
    std::vector<TFittedItem> fitted;
    fitted.reserve(items.size());
    for (TuiCustomGridTableItem* item : items) {
        fitted.emplace_back(dataController, *item);
    }
    const TuiGridBestFitRows rows = BestFitRows(dataController.GetRowCount(), Controller().TopRecordIndex(),
                                                OptionsBehavior().BestFitMaxRecordCount());
    const vcl::TFontHandle font = CopyOfFont(ViewInfo().Canvas().Font().Handle());
    // Few texts are measured, most are found or summed.
    const auto fitItem = [&](size_t index) {
        TFittedItem& item = fitted[index];
        const TuiMeasuringDC dc(font.Get());
        TuiBestFitTextWidths widths(
            [&dc](const rtl::AnsiString& text) { return dc.TextWidth(rtl::AnsiToUnicode(text)); }, true);
        // Every record's text is read, most of them stored as they show: read in place, not copied out.
        rtl::AnsiString converted;
        for (int32_t row = rows.First; row <= rows.Last; ++row) {
            const TuiRowInfo rowInfo = dataController.GetRowInfo(row);
            const std::string_view displayText = item.Texts.Text(rowInfo, converted);
            int32_t width;
            if (item.Item.HasGetDisplayTextHandler()) {
                // The handler may give each record its own text.
                rtl::UnicodeString text = rtl::AnsiToUnicode(displayText);
                item.Item.DoGetDisplayText(ViewData().GetRecordAt(row), text);
                width = dc.TextWidth(text);
            } else {
                width = widths.Width(displayText);
            }
            item.WidestCell = std::max(item.WidestCell, CellBestFitWidth(width));
            // On the window's thread, what waits for it is answered now and then (on another thread, nothing).
            if ((row - rows.First) % RowsBetweenAnswers == RowsBetweenAnswers - 1) {
                rtl::LetJobsWaiterAnswer();
            }
        }
    };
    // A short list, or one item that must stay on this thread alone, is fitted here whole.
    const bool fitsApart =
        rows.Last - rows.First + 1 >= RowsFittedApart &&
        std::all_of(fitted.begin(), fitted.end(), [](const TFittedItem& item) { return item.FitsBesideOthers(); });
    std::vector<size_t> apart;
    std::vector<size_t> onThisThread;
    for (size_t index = 0; index < fitted.size(); ++index) {
        (fitsApart && fitted[index].FitsApart() ? apart : onThisThread).push_back(index);
    }
    // Without items of its own, this thread takes a job too: a single column is fitted here, no thread started.
    std::function<void()> fitOnThisThread;
    if (!onThisThread.empty()) {
        fitOnThisThread = [&] {
            for (const size_t index : onThisThread) {
                fitItem(index);
            }
        };
    }
    rtl::RunJobsApart(
        apart.size(), [&](size_t job) { fitItem(apart[job]); }, fitOnThisThread);
    std::vector<int32_t> widths;
    widths.reserve(fitted.size());
    for (const TFittedItem& item : fitted) {
        widths.push_back(ItemBestFitWidth(static_cast<TuiGridColumn&>(item.Item), item.WidestCell));
    }
    return widths;
}

// The widest cell's width set against the header's and the footers' (whose summaries want to be read whole too).
int32_t TuiGridTableView::ItemBestFitWidth(TuiGridColumn& column, int32_t widestCell) {
    auto& tableViewInfo = static_cast<TuiGridTableViewInfo&>(ViewInfo());
    const int32_t headerWidth = TuiGridColumnHeaderViewInfo(tableViewInfo, column, ckHeader).BestFitWidth();
    const int32_t footersWidth = tableViewInfo.FootersBestFitWidth(column);
    const int32_t contentWidth = tableViewInfo.ClientBounds().Width() - tableViewInfo.Indicator().Width();
    return ColumnBestFitWidth(std::max(headerWidth, footersWidth), widestCell, column.BestFitMaxWidth(), contentWidth);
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
