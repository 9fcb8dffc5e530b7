#pragma once
// TuiCustomGridTableViewInfoCache: what a table-like view keeps measured per row between layouts. Each row's item is
// of the class the row's record makes (TuiCustomGridRecord::CreateViewInfoCacheItem); the base item keeps the height
// of a row whose cells set it, until the view's size or data change unassigns it.

#include "ui/grid/view/uiGridViewInfoCache.h"

#include <cstdint>
#include <memory>

namespace ui {

class TuiCustomGridTableViewInfoCacheItem : public TuiCustomGridViewInfoCacheItem {
public:
    using TuiCustomGridViewInfoCacheItem::TuiCustomGridViewInfoCacheItem;

    int32_t Height = 0;
    bool IsHeightAssigned = false;

    void UnassignValues(bool keepMaster) override;
};

class TuiCustomGridTableViewInfoCache : public TuiCustomGridViewInfoCache {
public:
    using TuiCustomGridViewInfoCache::TuiCustomGridViewInfoCache;
    // The row's item, made when missing; nullptr outside the rows.
    TuiCustomGridTableViewInfoCacheItem* RowItem(int32_t rowIndex);

protected:
    // Of the class the row's record makes.
    std::unique_ptr<TuiCustomGridViewInfoCacheItem> CreateItem(int32_t index) override;
};

} // namespace ui
