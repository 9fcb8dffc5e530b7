#pragma once
// The image combo box: a combo box whose value is the Value of the item chosen from a fixed list of images with
// descriptions. It shows the item's image and, with ShowDescriptions, its description; the list shows both per item.
// A value that no item has shows the properties' defaults.

#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxListBox.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxProperties.h"
#include "ui/editors/framework/repository/uiEditRepository.h"

namespace ui {

class TuiCustomImageComboBox : public TuiCustomComboBox {
    RTL_DECLARE_CLASS(TuiCustomImageComboBox, TuiCustomComboBox)
public:
    const rtl::TMetaclass& GetPropertiesClass() const override {
        return TuiCustomImageComboBoxProperties::StaticClass();
    }
    // The properties in force.
    TuiCustomImageComboBoxProperties& GetImageComboProperties() {
        return static_cast<TuiCustomImageComboBoxProperties&>(GetEffectiveProperties());
    }
    TuiImageComboBoxLookupData& ImageLookupData() const {
        return static_cast<TuiImageComboBoxLookupData&>(LookupData());
    }
    // Raised while the editor takes its value from the current item.
    bool IsSettingValueFromItem() const { return LookupUpdating(); }

    // The current item follows the value; the editor shows the item's description (nothing without descriptions).
    void UpdateDisplay() override;
    // Widened to the list's widest row; none with MultiLineText, whose rows wrap to the popup's width.
    vcl::TSize GetPopupContentSize() override;

protected:
    TuiCustomImageComboBox(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
        : TuiCustomComboBox(owner, propertiesClass) {}

    // The current item's Value; Null without one.
    rtl::Variant GetEditValueFromDisplay() override { return LookupItemToValue(GetItemIndex()); }
    rtl::Variant LookupItemToValue(int32_t index) override;
};

class TuiImageComboBox : public TuiCustomImageComboBox {
    RTL_DECLARE_CLASS(TuiImageComboBox, TuiCustomImageComboBox)
public:
    explicit TuiImageComboBox(rtl::TComponent* owner)
        : TuiCustomImageComboBox(owner, TuiImageComboBoxProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiImageComboBoxProperties::StaticClass(); }
    TuiImageComboBoxProperties& ImageComboBoxProperties() const {
        return static_cast<TuiImageComboBoxProperties&>(Properties());
    }
};

// The repository item of the image combo box.
class TuiEditRepositoryImageComboBoxItem : public TuiEditRepositoryItemOf<TuiImageComboBoxProperties> {
    RTL_DECLARE_CLASS(TuiEditRepositoryImageComboBoxItem, TuiEditRepositoryItemOf<TuiImageComboBoxProperties>)
public:
    using TuiEditRepositoryItemOf::TuiEditRepositoryItemOf;
};

// Registers the image combo box's properties with their description and its filter helper, once however often it is
// called; the balancing finalisation removes both.
void InitializeImageComboBoxUnit();
void FinalizeImageComboBoxUnit();

} // namespace ui
