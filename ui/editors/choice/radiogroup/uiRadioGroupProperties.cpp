/*
 * Implements the radio group's properties: items that carry a value, the lookup between an edit
 * value and an item, the display text, and the view objects a host or paint copy uses.
 * GetItemIndexOfValue is the one matching rule; GetDisplayText, PrepareDisplayValue and the view
 * data's checked index all go through it. GetEditValueOfItem goes the other way and finds its item
 * again unless an earlier item matches the same value. A change to an item's value is reported
 * through the item collection; a change to the group's own values goes through Changed.
 */
#include "ui/editors/choice/radiogroup/uiRadioGroupProperties.h"

#include "rtl/variants/VariantConversions.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/choice/radiogroup/uiRadioGroup.h"
#include "ui/editors/choice/radiogroup/uiRadioGroupViewData.h"
#include "ui/editors/framework/properties/uiEditValueRoutines.h"
#include "ui/editors/framework/strings/uiEditConsts.h"

#include <algorithm>

namespace ui {

// TuiRadioGroupItem

void TuiRadioGroupItem::Assign(const rtl::TPersistent* source) {
    // Only another radio item brings a value; any other source leaves FValue as it is and still
    // goes on to the base Assign.
    if (const auto* item = dynamic_cast<const TuiRadioGroupItem*>(source)) {
        SetValue(item->Value());
    }
    TuiButtonGroupItem::Assign(source);
}

void TuiRadioGroupItem::SetValue(const rtl::Variant& value) {
    // The same value held in another type still counts as a change here.
    if (!VariantsEqualSameType(value, FValue)) {
        FValue = value;
        // Tells the collection which item changed, by its index.
        NotifyChanged(Index(), bgioChange);
    }
}

// TuiCustomRadioGroupProperties

TuiCustomRadioGroupProperties::TuiCustomRadioGroupProperties(rtl::TPersistent* owner)
    : TuiCustomButtonGroupProperties(
          owner,
          [](TuiCustomButtonGroupProperties& properties) -> std::unique_ptr<TuiButtonGroupItems> {
              // The base class gets a factory, not an items object, so the collection it builds
              // makes radio items, whose Value the lookups below read.
              return std::make_unique<TuiRadioGroupItems>(&properties);
          }),
      FDefaultCaption(LoadResStringText(uiSRadioGroupDefaultCaption)) {}

void TuiCustomRadioGroupProperties::Assign(const rtl::TPersistent* source) {
    const auto* other = dynamic_cast<const TuiCustomRadioGroupProperties*>(source);
    // Any other source goes to the base alone, outside an update.
    if (other == nullptr) {
        TuiCustomButtonGroupProperties::Assign(source);
        return;
    }
    // All four steps run in one update, so owners hear of a single change; the catch ends the
    // update before rethrowing, so a failing step still leaves the update count balanced.
    BeginUpdate();
    try {
        TuiCustomButtonGroupProperties::Assign(source);
        SetDefaultCaption(other->DefaultCaption());
        SetDefaultValue(other->DefaultValue());
        SetWordWrap(other->WordWrap());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

bool TuiCustomRadioGroupProperties::IsDefaultCaptionStored() const {
    // The caption is stored only when it differs from the resource text.
    return FDefaultCaption != LoadResStringText(uiSRadioGroupDefaultCaption);
}

void TuiCustomRadioGroupProperties::SetDefaultValue(const rtl::Variant& value) {
    if (!VariantsEqualSameType(value, FDefaultValue)) {
        FDefaultValue = value;
        Changed();
    }
}

int32_t TuiCustomRadioGroupProperties::GetItemIndexOfValue(const rtl::Variant& value) const {
    // Linear scan in item order where the first match wins, so of two items with equal values the
    // second is never selected by value.
    for (int32_t i = 0; i < Items().Count(); ++i) {
        const TuiRadioGroupItem& item = *GetRadioItem(i);
        // An item without a value matches by caption, the value's text compared exactly: "Yes"
        // matches the caption "Yes" but not "yes". An item with a value matches by VariantsEqual,
        // not by the same-type check the setters use.
        const bool matches =
            item.Value().IsNull() ? rtl::VarToStr(value) == item.Caption() : VariantsEqual(value, item.Value());
        if (matches) {
            return i;
        }
    }
    return -1;
}

rtl::Variant TuiCustomRadioGroupProperties::GetEditValueOfItem(int32_t index) const {
    // Out of range, including -1, gives DefaultValue, the value that stands for no item.
    if (index < 0 || index >= Items().Count()) {
        return FDefaultValue;
    }
    const TuiRadioGroupItem& item = *GetRadioItem(index);
    // Mirrors the caption match above: an item without a value hands out its caption, which
    // GetItemIndexOfValue matches again.
    return item.Value().IsNull() ? rtl::Variant(item.Caption()) : item.Value();
}

rtl::UnicodeString TuiCustomRadioGroupProperties::GetDisplayText(const rtl::Variant& value) const {
    const int32_t index = GetItemIndexOfValue(value);
    // No matching item gives DefaultCaption, including for a DefaultValue that no item carries.
    return index >= 0 ? GetRadioItem(index)->Caption() : FDefaultCaption;
}

void TuiCustomRadioGroupProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue,
                                                        bool) {
    // The display value is the item index, -1 for none, not the edit value; the focus flag is
    // ignored.
    displayValue = rtl::Variant(GetItemIndexOfValue(editValue));
}

int32_t TuiCustomRadioGroupProperties::GetColumnCount() const {
    // Clamped between 1 and the item count: Columns 3 with 2 items gives 2, and no items gives 1.
    return std::max(std::min(Columns(), Items().Count()), 1);
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomRadioGroupProperties::CreateViewInfo() const {
    return std::make_unique<TuiCustomRadioGroupViewInfo>();
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomRadioGroupProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                     bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiCustomRadioGroupViewData>(*this, style, isInplace);
    // ExtraFlag is only passed on to the view data.
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

const rtl::TMetaclass& TuiCustomRadioGroupProperties::GetContainerClass() const {
    // An editor that these properties build as a container is a TuiRadioGroup.
    return TuiRadioGroup::StaticClass();
}

} // namespace ui
