// The custom table view's commands on its items and rows: copying the rows' texts to the clipboard and fitting the
// items' widths to their content.

#include "rtl/core/FlagScope.h"
#include "rtl/text/CodePages.h"
#include "ui/core/controls/services/uiSystemControllers.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/controller/uiGridClipboardText.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "vcl/services/Clipboard.h"

namespace ui {

namespace {

// The header line's text for an item: its alternate caption when that is not empty, else its
// ordinary caption.
rtl::UnicodeString CopiedCaption(const TuiCustomGridTableItem& item) {
    return item.AlternateCaption().empty() ? item.Caption() : item.AlternateCaption();
}

// Restores the cursor however the best fit ends.
class THourglassScope {
public:
    THourglassScope() { PushHourglassCursor(); }
    ~THourglassScope() { PopHourglassCursor(); }
    // Copying is deleted, so each push of the hourglass cursor is matched by exactly one pop, when
    // the one scope object is destroyed.
    THourglassScope(const THourglassScope&) = delete;
    THourglassScope& operator=(const THourglassScope&) = delete;
};

} // namespace

// In this class copyAll has no effect: the visible items are taken in their visible order. That
// order fixes the order of the fields on every copied line.
void TuiCustomGridTableView::GetItemsForCopy(std::vector<TuiCustomGridTableItem*>& items, bool /*copyAll*/) {
    items.assign(FVisibleItems.begin(), FVisibleItems.end());
}

// The lines go into TuiGridClipboardText in the order they are added. The captions line comes
// first, when CopyCaptionsToClipboard is on. Then comes one line per row, in the order ForEachRow
// visits them.
rtl::UnicodeString TuiCustomGridTableView::ClipboardText(bool copyAll) {
    std::vector<TuiCustomGridTableItem*> items;
    GetItemsForCopy(items, copyAll);
    TuiGridClipboardText text;
    std::vector<rtl::UnicodeString> fields;
    if (OptionsBehavior().CopyCaptionsToClipboard()) {
        for (const TuiCustomGridTableItem* item : items) {
            fields.push_back(CopiedCaption(*item));
        }
        text.AddLine(fields);
    }
    TuiGridDataController& dataController = DataController();
    const int32_t groupingItemCount = dataController.Groups().GroupingFieldCount();
    // The whole row walk runs inside WithGridLocked(Grid(), ...), so every row text is read within
    // one locked span of the grid.
    WithGridLocked(Grid(), [&] {
        dataController.ForEachRow(!copyAll, [&](int32_t /*rowIndex*/, const TuiRowInfo& rowInfo) {
            fields.clear();
            // A grouping row, one whose Level is below the grouping field count, gives at most one
            // field: the first item's text. For example, with 2 grouping fields and 4 items, a
            // level-1 row yields 1 field and a level-2 row yields 4. With no items, every line is
            // empty.
            const size_t fieldCount =
                rowInfo.Level < groupingItemCount ? std::min<size_t>(items.size(), 1) : items.size();
            for (size_t index = 0; index < fieldCount; ++index) {
                // The item's Index() selects which of the row's values the data controller
                // displays. The text comes back as Ansi and is converted to Unicode.
                fields.push_back(rtl::AnsiToUnicode(dataController.GetRowDisplayText(rowInfo, items[index]->Index())));
            }
            text.AddLine(fields);
            return 0;
        });
    });
    return text.Text();
}

// The clipboard text is replaced as a whole by the built text.
void TuiCustomGridTableView::CopyToClipboard(bool copyAll) {
    vcl::Clipboard().SetAsText(ClipboardText(copyAll));
}

// Returns without doing anything when there is no master table view, when a call is already in
// progress, or when the master's data controller is expanding a detail. The flag is held set by
// the TFlagScope while MakeVisible runs, so a nested call back into this method returns at once.
void TuiCustomGridTableView::MakeMasterRecordVisible() {
    auto* master = dynamic_cast<TuiCustomGridTableView*>(MasterGridView());
    if (master == nullptr || FMakingMasterRecordVisible || master->DataController().IsDetailExpanding()) {
        return;
    }
    TuiCustomGridRecord* record = master->ViewData().GetRecordByRecordIndex(MasterRecordIndex());
    if (record == nullptr || !record->IsValid()) {
        return;
    }
    const rtl::TFlagScope making(FMakingMasterRecordVisible);
    record->MakeVisible();
}

// In this class the best fit keeps the current width, so ApplyBestFit changes no width unless this
// is given another measure.
int32_t TuiCustomGridTableView::CalculateItemBestFitWidth(TuiCustomGridTableItem& item) {
    return item.Width();
}

// The widths come back in the same order and count as the items; ApplyBestFit pairs them by
// position.
std::vector<int32_t>
TuiCustomGridTableView::CalculateItemsBestFitWidths(const std::vector<TuiCustomGridTableItem*>& items) {
    std::vector<int32_t> widths;
    widths.reserve(items.size());
    for (TuiCustomGridTableItem* item : items) {
        widths.push_back(CalculateItemBestFitWidth(*item));
    }
    return widths;
}

// Does nothing for a pattern view or while the component is loading. A nullptr item means all the
// visible items, and an empty list returns before the cursor changes.
void TuiCustomGridTableView::ApplyBestFit(TuiCustomGridTableItem* item, bool checkSizingAbility, bool fireEvents) {
    if (IsPattern() || ComponentState().Contains(rtl::TComponentState::csLoading)) {
        return;
    }
    std::vector<TuiCustomGridTableItem*> items;
    if (item != nullptr) {
        items.push_back(item);
    } else {
        items.assign(FVisibleItems.begin(), FVisibleItems.end());
    }
    if (items.empty()) {
        return;
    }
    // The hourglass is made before BeginUpdate, so it is destroyed after EndUpdate on both the
    // normal path and the exception path.
    THourglassScope hourglass;
    BeginUpdate();
    // EndUpdate runs before the rethrow, so BeginUpdate and EndUpdate stay paired when measuring
    // or sizing throws.
    try {
        // With checkSizingAbility false nothing is dropped. If every item is dropped, the widths
        // are empty and only the update bracket runs.
        std::erase_if(items,
                      [&](TuiCustomGridTableItem* fitted) { return checkSizingAbility && !CanItemHorzSize(*fitted); });
        // All widths are measured together: the records are read once for all the items.
        const std::vector<int32_t> widths = CalculateItemsBestFitWidths(items);
        for (size_t i = 0; i < items.size(); ++i) {
            items[i]->SetWidth(widths[i]);
            // fireEvents is passed through per item, after that item's width is set.
            ItemBestFitApplied(*items[i], fireEvents);
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

} // namespace ui
