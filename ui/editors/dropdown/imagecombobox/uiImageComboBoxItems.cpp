/*
 * Each setter below returns early when the new value equals the stored one and otherwise calls
 * Changed(false). The collection's Update override passes every item change on to the owning
 * properties as one Changed() call, so the editor hears of any edit to an item. Tag is the only
 * field that bypasses this, both in SetTag and in Assign.
 */
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxItems.h"

#include "rtl/variants/VariantCompare.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxProperties.h"
#include "vcl/imagelists/ImageList.h"

namespace ui {

// The image index starts at -1 and takes the item's own Index() only when the collection belongs
// to image combo box properties whose Images hold at least as many images as the collection
// counts. For example, with 3 images and a count of 3, the item at index 2 gets image 2. Items in
// any other collection keep -1.
TuiImageComboBoxItem::TuiImageComboBoxItem(rtl::TCollection* collection) : rtl::TCollectionItem(collection) {
    const auto* items = dynamic_cast<const TuiImageComboBoxItems*>(collection);
    TuiCustomImageComboBoxProperties* properties = items != nullptr ? items->Properties() : nullptr;
    vcl::TCustomImageList* images = properties != nullptr ? properties->Images() : nullptr;
    if (images != nullptr && images->Count() >= collection->Count()) {
        FImageIndex = Index();
    }
}

// A source that is not an image combo box item goes to the base Assign. The tag is copied directly
// and so raises no change. Each other field goes through its setter, so only the fields that
// differ raise Changed.
void TuiImageComboBoxItem::Assign(const rtl::TPersistent* source) {
    const auto* item = dynamic_cast<const TuiImageComboBoxItem*>(source);
    if (item == nullptr) {
        rtl::TCollectionItem::Assign(source);
        return;
    }
    SetDescription(item->FDescription);
    SetImageIndex(item->FImageIndex);
    FTag = item->FTag;
    SetValue(item->FValue);
}

void TuiImageComboBoxItem::SetDescription(rtl::UnicodeStringView value) {
    if (value == FDescription) {
        return;
    }
    FDescription = rtl::UnicodeString(value);
    Changed(false);
}

void TuiImageComboBoxItem::SetImageIndex(int32_t value) {
    if (value == FImageIndex) {
        return;
    }
    FImageIndex = value;
    Changed(false);
}

// Both the variant type and the value must match for this to count as no change. A value of
// another type is stored and reported even where VarSameValue alone would match.
void TuiImageComboBoxItem::SetValue(const rtl::Variant& value) {
    if (value.VarType() == FValue.VarType() && rtl::VarSameValue(value, FValue)) {
        return;
    }
    FValue = value;
    Changed(false);
}

TuiImageComboBoxItems::TuiImageComboBoxItems(TuiCustomImageComboBoxProperties* owner)
    : rtl::TOwnedCollection(owner, TuiImageComboBoxItem::StaticClass()) {}

// Returns nullptr when the owner is not image combo box properties; Update then reports nothing.
TuiCustomImageComboBoxProperties* TuiImageComboBoxItems::Properties() const {
    return dynamic_cast<TuiCustomImageComboBoxProperties*>(GetOwner());
}

void TuiImageComboBoxItems::Update(rtl::TCollectionItem*) {
    if (TuiCustomImageComboBoxProperties* properties = Properties()) {
        properties->Changed();
    }
}

} // namespace ui
