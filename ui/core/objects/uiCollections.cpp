#include "ui/core/objects/uiCollections.h"

#include "rtl/core/Lists.h"
#include "rtl/numbers/NumberConversions.h"
#include "ui/core/objects/uiFlagGuard.h"
#include "ui/core/objects/uiStringList.h"

#include <algorithm>

namespace ui {

namespace {

// The sort list holds each item as the object of its entry.
rtl::TCollectionItem& CollectionItemOfEntry(const rtl::TStringList& list, int32_t index) {
    return static_cast<rtl::TCollectionItem&>(*list.GetObject(index));
}

} // namespace

void TuiOwnedInterfacedCollection::SetSortedMode(bool value) {
    if (value == FSorted) {
        return;
    }
    FSorted = value;
    if (FSorted) {
        SortItems();
    }
}

int TuiOwnedInterfacedCollection::CompareByIndex(rtl::TCollectionItem& item1, rtl::TCollectionItem& item2) const {
    const int32_t difference = item1.Index() - item2.Index();
    return (difference > 0) - (difference < 0);
}

void TuiOwnedInterfacedCollection::Update(rtl::TCollectionItem* item) {
    if (FUpdating) {
        return;
    }
    const TuiFlagGuard updating(FUpdating);
    if (FSorted && !item) {
        SortItems();
    }
    TOwnedCollection::Update(item);
    if (FOnChange) {
        FOnChange(*this, item);
    }
}

int TuiOwnedInterfacedCollection::CompareListEntries(rtl::TCollectionItem& item1, rtl::TCollectionItem& item2) {
    return FOnCompare ? FOnCompare(*this, item1, item2) : CompareByIndex(item1, item2);
}

void TuiOwnedInterfacedCollection::SortItems() {
    if (UpdateCount() > 0 || FSorting) {
        return;
    }
    const TuiFlagGuard sorting(FSorting);
    TuiStringList entries;
    for (int32_t i = 0; i < Count(); ++i) {
        entries.AddObject(rtl::IntToStr(i), Items(i));
    }
    entries.SetCompare([this](const rtl::TStringList& list, int32_t index1, int32_t index2) {
        return CompareListEntries(CollectionItemOfEntry(list, index1), CollectionItemOfEntry(list, index2));
    });
    entries.Sort();
    BeginUpdate();
    try {
        for (int32_t i = 0; i < entries.Count(); ++i) {
            CollectionItemOfEntry(entries, i).SetIndex(i);
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void SetListItemGrowing(rtl::TList& list, int32_t index, void* item) {
    list.SetCount(std::max(list.Count(), index + 1));
    list.Put(index, item);
}

} // namespace ui
