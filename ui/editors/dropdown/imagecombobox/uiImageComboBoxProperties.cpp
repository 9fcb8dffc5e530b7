/*
 * Holds the items, two linked image lists and the defaults used for values that match no item.
 * Changes to the settings, to the items, or to the contents of either linked list reach Changed().
 * A list that is freed is set to nullptr through FreeNotification. For display, an edit value goes
 * through FindItemByValue to GetDisplayInfo, which yields a description and an image index.
 * PrepareDisplayValue forces the description, so the display value is text even when
 * ShowDescriptions is off. The factory methods create this editor's lookup data, view data and
 * view info.
 */
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxProperties.h"

#include "rtl/text/StringUtils.h"
#include "ui/core/images/uiImageList.h"
#include "ui/core/objects/uiComponents.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxListBox.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxViewData.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxViewInfo.h"
#include "vcl/imagelists/ImageList.h"

namespace ui {

namespace {

constexpr uint32_t ImageComboBoxCapabilities = 796;
constexpr uint32_t DescriptionsCapability = 0x40;

} // namespace

TuiCustomImageComboBoxProperties::TuiCustomImageComboBoxProperties(rtl::TPersistent* owner)
    : TuiCustomComboBoxProperties(owner), FItems(std::make_unique<TuiImageComboBoxItems>(this)),
      FImagesChangeLink(std::make_unique<vcl::TChangeLink>()),
      FLargeImagesChangeLink(std::make_unique<vcl::TChangeLink>()),
      FImagesWatcher(std::make_unique<TuiFreeNotificator>(nullptr)) {
    // The change links call Changed() when a linked list's contents change; the watcher forwards a
    // linked list's destruction to FreeNotification.
    FImagesChangeLink->SetOnChange([this](rtl::TObject*) { Changed(); });
    FLargeImagesChangeLink->SetOnChange([this](rtl::TObject*) { Changed(); });
    FImagesWatcher->SetOnFreeNotification([this](rtl::TComponent* component) { FreeNotification(component); });
    SetDropDownListStyle(lsFixedList);
}

// Letting go of the lists is no change: the owner may already be going.
TuiCustomImageComboBoxProperties::~TuiCustomImageComboBoxProperties() {
    FImagesChangeLink->SetOnChange(nullptr);
    FLargeImagesChangeLink->SetOnChange(nullptr);
    AssignImageList(nullptr, FImages, FImagesChangeLink.get(), FImagesWatcher.get());
    AssignImageList(nullptr, FLargeImages, FLargeImagesChangeLink.get(), FImagesWatcher.get());
}

void TuiCustomImageComboBoxProperties::Assign(const rtl::TPersistent* source) {
    const auto* image = dynamic_cast<const TuiCustomImageComboBoxProperties*>(source);
    if (image == nullptr) {
        TuiCustomComboBoxProperties::Assign(source);
        return;
    }
    // All setters run inside one update. On an exception, EndUpdate still runs before rethrowing,
    // so the update count stays balanced.
    BeginUpdate();
    try {
        // The inherited combo box settings are copied before this class's own fields.
        TuiCustomComboBoxProperties::Assign(source);
        SetDefaultDescription(image->FDefaultDescription);
        SetDefaultImageIndex(image->FDefaultImageIndex);
        SetImageAlign(image->FImageAlign);
        SetImages(image->FImages);
        SetItems(*image->FItems);
        SetLargeImages(image->FLargeImages);
        SetMultiLineText(image->FMultiLineText);
        SetShowDescriptions(image->FShowDescriptions);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomImageComboBoxProperties::SetImages(vcl::TCustomImageList* value) {
    AssignImageList(value, FImages, FImagesChangeLink.get(), FImagesWatcher.get());
}

void TuiCustomImageComboBoxProperties::SetLargeImages(vcl::TCustomImageList* value) {
    AssignImageList(value, FLargeImages, FLargeImagesChangeLink.get(), FImagesWatcher.get());
}

void TuiCustomImageComboBoxProperties::SetItems(const TuiImageComboBoxItems& value) {
    FItems->Assign(&value);
    // Called even when the copied items equal the current ones.
    Changed();
}

void TuiCustomImageComboBoxProperties::FreeNotification(rtl::TComponent* component) {
    // The two checks are independent, so a list linked both as Images and as LargeImages is
    // cleared from both and raises Changed twice.
    if (component == FImages) {
        FImages = nullptr;
        Changed();
    }
    if (component == FLargeImages) {
        FLargeImages = nullptr;
        Changed();
    }
}

// Lookup.

TuiImageComboBoxItem* TuiCustomImageComboBoxProperties::FindItemByValue(const rtl::Variant& value) const {
    // This is a linear search in item order, so with duplicate values the first item wins.
    for (int32_t i = 0; i < FItems->Count(); ++i) {
        if (VariantsEqual(FItems->Items(i).Value(), value)) {
            return &FItems->Items(i);
        }
    }
    return nullptr;
}

TuiImageComboBoxItem* TuiCustomImageComboBoxProperties::FindItemByText(rtl::UnicodeStringView text) const {
    if (!FShowDescriptions) {
        return nullptr;
    }
    // Matching ignores case by upper-casing both sides: "yes" finds an item described "Yes".
    const rtl::UnicodeString upper = rtl::WideUpperCase(rtl::UnicodeString(text));
    for (int32_t i = 0; i < FItems->Count(); ++i) {
        if (rtl::WideUpperCase(FItems->Items(i).Description()) == upper) {
            return &FItems->Items(i);
        }
    }
    return nullptr;
}

void TuiCustomImageComboBoxProperties::GetDisplayInfo(const TuiImageComboBoxItem* item, rtl::UnicodeString& text,
                                                      bool forceText, int32_t& imageIndex) const {
    // With ShowDescriptions off and forceText false, the text is empty, but the image index is
    // still the item's or DefaultImageIndex.
    text = forceText || FShowDescriptions ? (item != nullptr ? item->Description() : FDefaultDescription)
                                          : rtl::UnicodeString();
    imageIndex = item != nullptr ? item->ImageIndex() : FDefaultImageIndex;
}

void TuiCustomImageComboBoxProperties::GetImageIndexAndText(const rtl::Variant& value, int32_t& imageIndex,
                                                            rtl::UnicodeString& text) const {
    GetDisplayInfo(FindItemByValue(value), text, false, imageIndex);
}

void TuiCustomImageComboBoxProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue,
                                                           bool) {
    rtl::UnicodeString text;
    int32_t imageIndex = -1;
    GetDisplayInfo(FindItemByValue(editValue), text, true, imageIndex);
    displayValue = rtl::Variant(text);
}

bool TuiCustomImageComboBoxProperties::AreDisplayValuesEqual(const rtl::Variant& value1, const rtl::Variant& value2) {
    rtl::UnicodeString text1;
    rtl::UnicodeString text2;
    int32_t imageIndex1 = -1;
    int32_t imageIndex2 = -1;
    GetImageIndexAndText(value1, imageIndex1, text1);
    GetImageIndexAndText(value2, imageIndex2, text2);
    // Both texts come unforced. With ShowDescriptions off they are both empty, so only the image
    // indexes tell values apart. Without Images as well, any two values compare equal.
    return text1 == text2 && (FImages == nullptr || imageIndex1 == imageIndex2);
}

uint32_t TuiCustomImageComboBoxProperties::GetCapabilities() const {
    // ImageComboBoxCapabilities is always added to the base capabilities; DescriptionsCapability
    // is added only while ShowDescriptions is on.
    return TuiCustomEditProperties::GetCapabilities() | ImageComboBoxCapabilities |
           (FShowDescriptions ? DescriptionsCapability : 0);
}

std::unique_ptr<TuiCustomTextEditLookupData>
TuiCustomImageComboBoxProperties::CreateLookupData(TuiTextEditLookupOwner* owner) const {
    return std::make_unique<TuiImageComboBoxLookupData>(owner);
}

std::unique_ptr<TuiCustomEditViewData>
TuiCustomImageComboBoxProperties::CreateViewData(TuiCustomEditStyle& style, bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiImageComboBoxViewData>(*this, style, isInplace);
    // The extra flag goes to the view data unchanged.
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomImageComboBoxProperties::CreateViewInfo() const {
    return std::make_unique<TuiImageComboBoxViewInfo>();
}

} // namespace ui
