/*
 * Makes the per-row cache items of a table-like view: a row's record makes its own item, so the
 * item's class fits that record's kind. The table item adds a row height with a flag telling
 * whether it has been set.
 */
#include "ui/grid/customtable/viewinfo/uiCustomGridTableViewInfoCache.h"

#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

namespace ui {

void TuiCustomGridTableViewInfoCacheItem::UnassignValues(bool keepMaster) {
    TuiCustomGridViewInfoCacheItem::UnassignValues(keepMaster);
    // Along with the base values the height flag drops, so the height must be set again; Height
    // keeps its old number.
    IsHeightAssigned = false;
}

TuiCustomGridTableViewInfoCacheItem* TuiCustomGridTableViewInfoCache::RowItem(int32_t rowIndex) {
    return static_cast<TuiCustomGridTableViewInfoCacheItem*>(GetItem(rowIndex));
}

std::unique_ptr<TuiCustomGridViewInfoCacheItem> TuiCustomGridTableViewInfoCache::CreateItem(int32_t index) {
    // The view is taken to be a table view; the cast does no check.
    TuiCustomGridRecord* record = static_cast<TuiCustomGridTableView&>(GridView()).ViewData().GetRecordAt(index);
    // A row with no record gets the plain table item.
    if (record == nullptr) {
        return std::make_unique<TuiCustomGridTableViewInfoCacheItem>(*this, index);
    }
    return record->CreateViewInfoCacheItem(*this, index);
}

} // namespace ui
