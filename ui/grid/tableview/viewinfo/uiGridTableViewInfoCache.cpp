/*
 * Keeps per-row measures of a table view between layouts. A row item also forgets its preview
 * height when it is unassigned. A master row item holds one details-site state at a time, until
 * that state is taken.
 */
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfoCache.h"

#include "ui/core/objects/uxException.h"

#include <utility>

namespace ui {

void TuiGridTableViewInfoCacheItem::UnassignValues(bool keepMaster) {
    TuiCustomGridTableViewInfoCacheItem::UnassignValues(keepMaster);
    IsPreviewHeightAssigned = false;
}

void TuiGridMasterTableViewInfoCacheItem::StoreDetailsSiteCachedInfo(
    const TuiCustomGridDetailsSiteViewInfoCachedInfo& info) {
    if (FDetailsSiteCachedInfo) {
        throw EuxException(u"CacheItem.IsDetailsSiteCachedInfoAssigned");
    }
    FDetailsSiteCachedInfo = info;
}

std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo>
TuiGridMasterTableViewInfoCacheItem::TakeDetailsSiteCachedInfo() {
    // std::exchange leaves the item empty, so a later store does not throw.
    return std::exchange(FDetailsSiteCachedInfo, std::nullopt);
}

TuiGridTableViewInfoCacheItem* TuiGridTableViewInfoCache::RowItem(int32_t rowIndex) {
    return dynamic_cast<TuiGridTableViewInfoCacheItem*>(TuiCustomGridTableViewInfoCache::RowItem(rowIndex));
}

TuiGridMasterTableViewInfoCacheItem* TuiGridTableViewInfoCache::MasterRowItem(int32_t rowIndex) {
    // dynamic_cast yields nullptr both for a missing row and for an item that is not a master row.
    return dynamic_cast<TuiGridMasterTableViewInfoCacheItem*>(RowItem(rowIndex));
}

} // namespace ui
