#pragma once
// The items of an image combo box: each has the value it stands for, a description and the index of its image in the
// properties' image lists. The collection belongs to the properties and reports each change to them.

#include "rtl/core/Collection.h"
#include "rtl/variants/Variant.h"

#include <cstdint>

namespace ui {

class TuiCustomImageComboBoxProperties;

class TuiImageComboBoxItem : public rtl::TCollectionItem {
    RTL_DECLARE_CLASS(TuiImageComboBoxItem, rtl::TCollectionItem)
public:
    // A new item's image is the one at its own index when the properties' Images hold that many, else none.
    explicit TuiImageComboBoxItem(rtl::TCollection* collection);

    // From another image combo box item: the description, image index, tag and value.
    void Assign(const rtl::TPersistent* source) override;

    const rtl::UnicodeString& Description() const { return FDescription; }
    void SetDescription(rtl::UnicodeStringView value);
    // -1: no image.
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t value);
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t value) { FTag = value; }
    bool IsTagStored() const { return FTag != 0; }
    const rtl::Variant& Value() const { return FValue; }
    // An exactly equal value is no change.
    void SetValue(const rtl::Variant& value);
    bool IsValueStored() const { return !FValue.IsNull(); }

private:
    rtl::UnicodeString FDescription;
    int32_t FImageIndex = -1;
    int32_t FTag = 0;
    rtl::Variant FValue = rtl::Variant::Null();
};

class TuiImageComboBoxItems : public rtl::TOwnedCollection {
    RTL_DECLARE_CLASS(TuiImageComboBoxItems, rtl::TOwnedCollection)
public:
    explicit TuiImageComboBoxItems(TuiCustomImageComboBoxProperties* owner);

    TuiImageComboBoxItem& Add() { return static_cast<TuiImageComboBoxItem&>(*rtl::TCollection::Add()); }
    TuiImageComboBoxItem& Items(int32_t index) const {
        return static_cast<TuiImageComboBoxItem&>(*rtl::TCollection::Items(index));
    }
    TuiCustomImageComboBoxProperties* Properties() const;

protected:
    void Update(rtl::TCollectionItem* item) override;
};

} // namespace ui
