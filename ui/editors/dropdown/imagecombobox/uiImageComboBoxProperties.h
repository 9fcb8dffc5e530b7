#pragma once
// TuiCustomImageComboBoxProperties: the combo box properties of an editor that chooses a value from a fixed list of
// items, each shown by its image and description. The edit value is the chosen item's Value; a value that no item has
// shows DefaultDescription and DefaultImageIndex. Without ShowDescriptions the editor shows only the image, yet the
// value's display text for other controls (filtering, hints) stays the description.

#include "ui/editors/dropdown/combobox/uiComboBoxProperties.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxItems.h"

#include <cstdint>
#include <memory>

namespace vcl {
class TChangeLink;
class TCustomImageList;
} // namespace vcl

namespace ui {

class TuiFreeNotificator;

enum TuiImageAlign : uint8_t { iaLeft, iaRight };

class TuiCustomImageComboBoxProperties : public TuiCustomComboBoxProperties {
    RTL_DECLARE_CLASS(TuiCustomImageComboBoxProperties, TuiCustomComboBoxProperties)
public:
    explicit TuiCustomImageComboBoxProperties(rtl::TPersistent* owner);
    ~TuiCustomImageComboBoxProperties() override;

    // From image combo box properties, inside one update.
    void Assign(const rtl::TPersistent* source) override;

    const rtl::UnicodeString& DefaultDescription() const { return FDefaultDescription; }
    void SetDefaultDescription(const rtl::UnicodeString& value) { SetAndNotify(FDefaultDescription, value); }
    int32_t DefaultImageIndex() const { return FDefaultImageIndex; }
    void SetDefaultImageIndex(int32_t value) { SetAndNotify(FDefaultImageIndex, value); }
    TuiImageAlign ImageAlign() const { return FImageAlign; }
    void SetImageAlign(TuiImageAlign value) { SetAndNotify(FImageAlign, value); }
    // Not owned; forgotten when freed.
    vcl::TCustomImageList* Images() const { return FImages; }
    void SetImages(vcl::TCustomImageList* value);
    TuiImageComboBoxItems& Items() const { return *FItems; }
    // Copies the items; always a change.
    void SetItems(const TuiImageComboBoxItems& value);
    // The drop-down list's images when set (not owned; forgotten when freed).
    vcl::TCustomImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(vcl::TCustomImageList* value);
    bool MultiLineText() const { return FMultiLineText; }
    void SetMultiLineText(bool value) { SetAndNotify(FMultiLineText, value); }
    bool ShowDescriptions() const { return FShowDescriptions; }
    void SetShowDescriptions(bool value) { SetAndNotify(FShowDescriptions, value); }

    // The first item whose Value equals value; nullptr when none.
    TuiImageComboBoxItem* FindItemByValue(const rtl::Variant& value) const;
    // With ShowDescriptions, the first item whose description equals text ignoring case; nullptr otherwise.
    TuiImageComboBoxItem* FindItemByText(rtl::UnicodeStringView text) const;
    // The item's (nullptr: the defaults') description, when forced or ShowDescriptions (else empty), and image index.
    void GetDisplayInfo(const TuiImageComboBoxItem* item, rtl::UnicodeString& text, bool forceText,
                        int32_t& imageIndex) const;
    // The unforced display info of value's item.
    void GetImageIndexAndText(const rtl::Variant& value, int32_t& imageIndex, rtl::UnicodeString& text) const;

    bool FindLookupItem(rtl::UnicodeStringView text) const override { return FindItemByText(text) != nullptr; }
    // The forced description, as a string.
    void PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue, bool editing) override;
    // Equal unforced texts (with case) and, with Images, equal image indexes.
    bool AreDisplayValuesEqual(const rtl::Variant& value1, const rtl::Variant& value2) override;
    TuiEditDisplayFormatOptions GetDisplayFormatOptions() const override { return {}; }
    bool IsChangeEventFromText() const override { return false; }
    bool IsEditValueValid(rtl::Variant&, bool) override { return true; }
    bool CanShowDataDisplayText(bool) override { return false; }
    uint32_t GetCapabilities() const override;
    std::unique_ptr<TuiCustomTextEditLookupData> CreateLookupData(TuiTextEditLookupOwner* owner) const override;
    std::unique_ptr<TuiCustomEditViewData> CreateViewData(TuiCustomEditStyle& style, bool isInplace,
                                                          bool extraFlag = false) override;
    std::unique_ptr<TuiCustomEditViewInfo> CreateViewInfo() const override;
    const rtl::TMetaclass& GetContainerClass() const override;
    // A linked image list that goes is forgotten.
    void FreeNotification(rtl::TComponent* component) override;

private:
    rtl::UnicodeString FDefaultDescription;
    int32_t FDefaultImageIndex = -1;
    TuiImageAlign FImageAlign = iaLeft;
    vcl::TCustomImageList* FImages = nullptr; // not owned
    std::unique_ptr<TuiImageComboBoxItems> FItems;
    vcl::TCustomImageList* FLargeImages = nullptr; // not owned
    std::unique_ptr<vcl::TChangeLink> FImagesChangeLink;
    std::unique_ptr<vcl::TChangeLink> FLargeImagesChangeLink;
    // Tells when a linked image list goes.
    std::unique_ptr<TuiFreeNotificator> FImagesWatcher;
    bool FMultiLineText = false;
    bool FShowDescriptions = true;
};

// The stored properties of the image combo box and of its repository item.
class TuiImageComboBoxProperties : public TuiCustomImageComboBoxProperties {
    RTL_DECLARE_CLASS(TuiImageComboBoxProperties, TuiCustomImageComboBoxProperties)
public:
    explicit TuiImageComboBoxProperties(rtl::TPersistent* owner) : TuiCustomImageComboBoxProperties(owner) {}
};

} // namespace ui
