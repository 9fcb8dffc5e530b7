#pragma once
// TuiGridTableViewInfoCache: what a table view keeps measured per row between layouts: a row's height and its
// preview's height (TuiGridTableViewInfoCacheItem), and for a master row also its details site's state
// (TuiGridMasterTableViewInfoCacheItem). A value stays until the view's size or data change unassigns it.

#include "ui/grid/control/uiGridDetailsSite.h"
#include "ui/grid/customtable/viewinfo/uiCustomGridTableViewInfoCache.h"

#include <optional>

namespace ui {

class TuiGridTableViewInfoCacheItem : public TuiCustomGridTableViewInfoCacheItem {
public:
    using TuiCustomGridTableViewInfoCacheItem::TuiCustomGridTableViewInfoCacheItem;

    int32_t PreviewHeight = 0;
    bool IsPreviewHeightAssigned = false;

    void UnassignValues(bool keepMaster) override;
};

class TuiGridMasterTableViewInfoCacheItem : public TuiGridTableViewInfoCacheItem {
public:
    using TuiGridTableViewInfoCacheItem::TuiGridTableViewInfoCacheItem;

    // The state of the row's details site (its tab strip's position), kept from one layout of the row to the next.
    // Handing a state to an item that still holds one raises EuxException "CacheItem.IsDetailsSiteCachedInfoAssigned":
    // two sites of one row at once mean a broken hand-over.
    bool IsDetailsSiteCachedInfoAssigned() const { return FDetailsSiteCachedInfo.has_value(); }
    void StoreDetailsSiteCachedInfo(const TuiCustomGridDetailsSiteViewInfoCachedInfo& info);
    // The kept state, which the item no longer holds afterwards; none when it holds none.
    std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> TakeDetailsSiteCachedInfo();

private:
    std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> FDetailsSiteCachedInfo;
};

class TuiGridTableViewInfoCache : public TuiCustomGridTableViewInfoCache {
public:
    using TuiCustomGridTableViewInfoCache::TuiCustomGridTableViewInfoCache;
    // The row's item, made when missing; nullptr outside the rows.
    TuiGridTableViewInfoCacheItem* RowItem(int32_t rowIndex);
    // The item of a master row, made when missing; nullptr for any other row and outside the rows.
    TuiGridMasterTableViewInfoCacheItem* MasterRowItem(int32_t rowIndex);
};

} // namespace ui
