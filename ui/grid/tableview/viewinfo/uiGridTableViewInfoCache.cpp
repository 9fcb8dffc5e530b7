#include "ui/grid/tableview/viewinfo/uiGridTableViewInfoCache.h"

#include "ui/core/objects/uxException.h"

#include <utility>

namespace ui {

void TuiGridTableViewInfoCacheItem::UnassignValues(bool keepMaster) {
    TuiCustomGridViewInfoCacheItem::UnassignValues(keepMaster);
    IsHeightAssigned = false;
    IsPreviewHeightAssigned = false;
}

void TuiGridTableViewInfoCacheItem::StoreDetailsSiteCachedInfo(const TuiCustomGridDetailsSiteViewInfoCachedInfo& info) {
    if (FDetailsSiteCachedInfo) {
        throw EuxException(u"CacheItem.IsDetailsSiteCachedInfoAssigned");
    }
    FDetailsSiteCachedInfo = info;
}

std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> TuiGridTableViewInfoCacheItem::TakeDetailsSiteCachedInfo() {
    return std::exchange(FDetailsSiteCachedInfo, std::nullopt);
}

TuiGridTableViewInfoCacheItem* TuiGridTableViewInfoCache::RowItem(int32_t rowIndex) {
    return static_cast<TuiGridTableViewInfoCacheItem*>(GetItem(rowIndex));
}

std::unique_ptr<TuiCustomGridViewInfoCacheItem> TuiGridTableViewInfoCache::CreateItem(int32_t index) {
    return std::make_unique<TuiGridTableViewInfoCacheItem>(*this, index);
}

} // namespace ui
