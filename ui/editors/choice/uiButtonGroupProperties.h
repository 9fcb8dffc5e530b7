#pragma once
// The description of a button group: its items (a caption, a tag and an enabled flag each), how many columns they
// take and whether their captions wrap. Items fill a column from top to bottom before the next column begins. An
// item that goes or changes tells the properties which one and how, so that a group with one child button per item
// can free exactly that button or append one; a new item is reported by its collection once it is built.

#include "ui/editors/choice/uiCaptionItems.h"
#include "ui/editors/choice/uiGroupBoxProperties.h"

#include <cstdint>
#include <memory>

namespace ui {

class TuiButtonGroupItems;

// What the last item notice reported.
enum TuiButtonGroupItemOperation : uint8_t { bgioAdd, bgioDelete, bgioChange };

class TuiButtonGroupItem : public TuiCaptionItem {
    RTL_DECLARE_CLASS(TuiButtonGroupItem, TuiCaptionItem)
public:
    explicit TuiButtonGroupItem(rtl::TCollection* collection);
    ~TuiButtonGroupItem() override;

    void Assign(const rtl::TPersistent* source) override;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);

protected:
    // Tells the collection of a change of this item.
    void NotifyChanged(int32_t index, TuiButtonGroupItemOperation operation);

private:
    TuiButtonGroupItems* GroupItems() const;

    bool FEnabled = true;
};

class TuiButtonGroupItems : public TuiCaptionItems {
    RTL_DECLARE_CLASS(TuiButtonGroupItems, TuiCaptionItems)
public:
    TuiButtonGroupItems(rtl::TPersistent* owner, const rtl::TMetaclass& itemClass);
    ~TuiButtonGroupItems() override;

    TuiButtonGroupItem* GetItem(int32_t index) const { return static_cast<TuiButtonGroupItem*>(Items(index)); }
    // The last item notice: which item, what happened, and whether the properties' change it raised is running.
    int32_t ChangedItemIndex() const { return FChangedItemIndex; }
    TuiButtonGroupItemOperation ChangedItemOperation() const { return FChangedItemOperation; }
    bool IsItemNotificationInProgress() const { return FNotificationInProgress; }
    // Records the notice and raises the properties' change, unless their changes are locked or the list goes.
    void ItemNotification(int32_t index, TuiButtonGroupItemOperation operation);
    // A new item is being built: its add is told when the list reports the item in place.
    void ItemAdding() { FAddingItem = true; }
    // The item at index is being freed: its delete is told when the list has let it go.
    void ItemDeleting(int32_t index) { FDeletingItemIndex = index; }

protected:
    void Update(rtl::TCollectionItem* item) override;

private:
    TuiCustomEditProperties* Properties() const;

    int32_t FChangedItemIndex = -1;
    int32_t FDeletingItemIndex = -1;
    bool FAddingItem = false;
    TuiButtonGroupItemOperation FChangedItemOperation = bgioChange;
    bool FNotificationInProgress = false;
    bool FDestroying = false;
};

class TuiCustomButtonGroupProperties : public TuiCustomGroupBoxProperties {
    RTL_DECLARE_CLASS(TuiCustomButtonGroupProperties, TuiCustomGroupBoxProperties)
public:
    explicit TuiCustomButtonGroupProperties(rtl::TPersistent* owner);
    ~TuiCustomButtonGroupProperties() override;

    // From other button group properties, in one update: the base, Columns, the items and WordWrap.
    void Assign(const rtl::TPersistent* source) override;

    int32_t Columns() const { return FColumns; }
    // Below 1 reads 1.
    void SetColumns(int32_t value);
    TuiButtonGroupItems& Items() const { return *FItems; }
    void SetItems(const TuiButtonGroupItems& value) { FItems->Assign(&value); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    // The columns the items take: at most Columns, balanced so that no column is emptier than needed (4 items in 3
    // columns take 2 columns of 2).
    virtual int32_t GetColumnCount() const;
    int32_t GetRowCount() const;
    uint32_t GetCapabilities() const override;
    uint32_t GetFeatureFlags() const override { return TuiCustomGroupBoxProperties::GetFeatureFlags() | 2; }
    // A designer's sample: three items "A", "B" and "C" in three columns.
    void FillEmptyCopy(TuiCustomEditProperties& copy) const override;
    std::unique_ptr<TuiCustomEditViewData> CreateViewData(TuiCustomEditStyle& style, bool isInplace,
                                                          bool extraFlag = false) override;
    std::unique_ptr<TuiCustomEditViewInfo> CreateViewInfo() const override;

protected:
    // Makes the item collection of the properties given.
    using TItemsFactory = std::unique_ptr<TuiButtonGroupItems> (*)(TuiCustomButtonGroupProperties& properties);
    // Descendants give the collection of their kind of item.
    TuiCustomButtonGroupProperties(rtl::TPersistent* owner, TItemsFactory createItems);

private:
    int32_t FColumns = 1;
    std::unique_ptr<TuiButtonGroupItems> FItems;
    bool FWordWrap = false;
};

} // namespace ui
