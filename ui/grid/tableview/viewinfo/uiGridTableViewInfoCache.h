#pragma once
// TuiGridTableViewInfoCache: what a table view keeps measured per row between layouts: the height of a row whose cells
// set it, and the height of its preview. A value stays until the view's size or data change unassigns it.

#include "ui/grid/control/uiGridDetailsSite.h"
#include "ui/grid/view/uiGridViewInfoCache.h"

#include <optional>

namespace ui {

class TuiGridTableViewInfoCacheItem : public TuiCustomGridViewInfoCacheItem {
public:
    using TuiCustomGridViewInfoCacheItem::TuiCustomGridViewInfoCacheItem;

    int32_t Height = 0;
    bool IsHeightAssigned = false;
    int32_t PreviewHeight = 0;
    bool IsPreviewHeightAssigned = false;

    void UnassignValues(bool keepMaster) override;

    // The state of an expanded master row's details site (its tab strip's position), kept from one layout of the row
    // to the next. Handing a state to an item that still holds one raises EuxException
    // "CacheItem.IsDetailsSiteCachedInfoAssigned": two sites of one row at once mean a broken hand-over.
    bool IsDetailsSiteCachedInfoAssigned() const { return FDetailsSiteCachedInfo.has_value(); }
    void StoreDetailsSiteCachedInfo(const TuiCustomGridDetailsSiteViewInfoCachedInfo& info);
    // The kept state, which the item no longer holds afterwards; none when it holds none.
    std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> TakeDetailsSiteCachedInfo();

private:
    std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> FDetailsSiteCachedInfo;
};

class TuiGridTableViewInfoCache : public TuiCustomGridViewInfoCache {
public:
    using TuiCustomGridViewInfoCache::TuiCustomGridViewInfoCache;
    // The row's item, made when missing; nullptr outside the rows.
    TuiGridTableViewInfoCacheItem* RowItem(int32_t rowIndex);

protected:
    std::unique_ptr<TuiCustomGridViewInfoCacheItem> CreateItem(int32_t index) override;
};

} // namespace ui
