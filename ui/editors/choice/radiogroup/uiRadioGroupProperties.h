#pragma once
// The description of a radio group: button group items that carry a value each, and the value and caption that stand
// for no item. An edit value selects the first item whose value equals it, or, for an item without a value, whose
// caption equals its text (letter case counts); the edit value of an item is its value, or its caption when it has
// none.

#include "rtl/variants/Variant.h"
#include "ui/editors/choice/uiButtonGroupProperties.h"

namespace ui {

class TuiRadioGroupItem : public TuiButtonGroupItem {
    RTL_DECLARE_CLASS(TuiRadioGroupItem, TuiButtonGroupItem)
public:
    using TuiButtonGroupItem::TuiButtonGroupItem;

    void Assign(const rtl::TPersistent* source) override;
    const rtl::Variant& Value() const { return FValue; }
    // A value equal by type and value changes nothing.
    void SetValue(const rtl::Variant& value);
    bool IsValueStored() const { return !FValue.IsNull(); }

private:
    rtl::Variant FValue = rtl::Variant::Null();
};

// The radio group's items: it makes radio items and hands them out as such.
class TuiRadioGroupItems : public TuiButtonGroupItems {
    RTL_DECLARE_CLASS(TuiRadioGroupItems, TuiButtonGroupItems)
public:
    explicit TuiRadioGroupItems(rtl::TPersistent* owner)
        : TuiButtonGroupItems(owner, TuiRadioGroupItem::StaticClass()) {}

    TuiRadioGroupItem* GetItem(int32_t index) const { return static_cast<TuiRadioGroupItem*>(Items(index)); }
    TuiRadioGroupItem* Add() { return static_cast<TuiRadioGroupItem*>(TuiButtonGroupItems::Add()); }
};

class TuiCustomRadioGroupProperties : public TuiCustomButtonGroupProperties {
    RTL_DECLARE_CLASS(TuiCustomRadioGroupProperties, TuiCustomButtonGroupProperties)
public:
    explicit TuiCustomRadioGroupProperties(rtl::TPersistent* owner);

    // From other radio group properties, in one update: the button group's values, then DefaultCaption,
    // DefaultValue and WordWrap.
    void Assign(const rtl::TPersistent* source) override;

    TuiRadioGroupItems& RadioItems() const { return static_cast<TuiRadioGroupItems&>(Items()); }
    TuiRadioGroupItem* GetRadioItem(int32_t index) const { return RadioItems().GetItem(index); }
    const rtl::UnicodeString& DefaultCaption() const { return FDefaultCaption; }
    void SetDefaultCaption(rtl::UnicodeStringView value) { SetAndNotify(FDefaultCaption, rtl::UnicodeString(value)); }
    bool IsDefaultCaptionStored() const;
    const rtl::Variant& DefaultValue() const { return FDefaultValue; }
    // A value equal by type and value changes nothing.
    void SetDefaultValue(const rtl::Variant& value);

    // The first item the value selects; -1 for none.
    int32_t GetItemIndexOfValue(const rtl::Variant& value) const;
    // The edit value of an item; DefaultValue for -1.
    rtl::Variant GetEditValueOfItem(int32_t index) const;
    // The caption of the item the value selects, else DefaultCaption.
    rtl::UnicodeString GetDisplayText(const rtl::Variant& value) const;
    void PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue, bool editFocused) override;

    // No balancing: at most Columns columns, the last ones possibly empty.
    int32_t GetColumnCount() const override;
    uint32_t GetCapabilities() const override { return TuiCustomButtonGroupProperties::GetCapabilities() | 0x210; }
    bool NotifiesEditValueChange() const override { return true; }
    bool IsChangeEventFromText() const override { return true; }
    std::unique_ptr<TuiCustomEditViewData> CreateViewData(TuiCustomEditStyle& style, bool isInplace,
                                                          bool extraFlag = false) override;
    std::unique_ptr<TuiCustomEditViewInfo> CreateViewInfo() const override;
    const rtl::TMetaclass& GetContainerClass() const override;

private:
    rtl::UnicodeString FDefaultCaption;
    rtl::Variant FDefaultValue = rtl::Variant::Null();
};

// The radio group's properties as a form stores them.
class TuiRadioGroupProperties : public TuiCustomRadioGroupProperties {
    RTL_DECLARE_CLASS(TuiRadioGroupProperties, TuiCustomRadioGroupProperties)
public:
    using TuiCustomRadioGroupProperties::TuiCustomRadioGroupProperties;
};

} // namespace ui
