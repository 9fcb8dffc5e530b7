/*
 * Implements the check box properties: three values that map an edit value to a state, the display
 * texts of the states, an optional glyph, and a caption read from older form data.
 * SetValueChecked, SetValueGrayed and SetValueUnchecked all go through SetValue and
 * IsNewValueAcceptable, which keep the three values distinct by type and value, though anything is
 * taken while the owning component loads. GetStateByValue maps a value to a state by loose
 * equality. GetValueByState and GetDisplayTextByState map back by switch, with grayed as the
 * fallback. Assign copies the three values as one set instead of using the setters.
 */
#include "ui/editors/choice/checkbox/uiCheckBoxProperties.h"

#include "rtl/core/Component.h"
#include "rtl/io/Filer.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/choice/checkbox/uiCheckBox.h"
#include "ui/editors/choice/checkbox/uiCheckBoxViewData.h"
#include "ui/editors/framework/properties/uiEditValueRoutines.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "vcl/graphics/images/Bitmap.h"

namespace ui {

// The display texts start as resource strings. The values start as true, false and Null, so a Null
// Boolean value shows grayed.
TuiCustomCheckBoxProperties::TuiCustomCheckBoxProperties(rtl::TPersistent* owner)
    : TuiCustomEditProperties(owner), FDisplayChecked(LoadResStringText(uiSEditCheckBoxChecked)),
      FDisplayGrayed(LoadResStringText(uiSEditCheckBoxGrayed)),
      FDisplayUnchecked(LoadResStringText(uiSEditCheckBoxUnchecked)), FValueChecked(true),
      FValueGrayed(rtl::Variant::Null()), FValueUnchecked(false) {}

TuiCustomCheckBoxProperties::~TuiCustomCheckBoxProperties() = default;

void TuiCustomCheckBoxProperties::Assign(const rtl::TPersistent* source) {
    const auto* other = dynamic_cast<const TuiCustomCheckBoxProperties*>(source);
    if (other == nullptr) {
        TuiCustomEditProperties::Assign(source);
        return;
    }
    // The try/catch ends the update before rethrowing, so a setter that throws does not leave the
    // properties inside an unfinished update.
    BeginUpdate();
    try {
        TuiCustomEditProperties::Assign(source);
        SetAllowGrayed(other->FAllowGrayed);
        SetDisplayChecked(other->FDisplayChecked);
        SetDisplayUnchecked(other->FDisplayUnchecked);
        SetDisplayGrayed(other->FDisplayGrayed);
        SetFullFocusRect(other->FFullFocusRect);
        SetGlyph(other->GlyphOrNull());
        SetGlyphCount(other->FGlyphCount);
        SetMultiLine(other->FMultiLine);
        SetNullStyle(other->FNullStyle);
        SetUseAlignmentWhenInplace(other->FUseAlignmentWhenInplace);
        // The values bypass the setters because setting them one at a time can be refused midway:
        // with this object at true/false and the source at false/true, SetValueChecked(false)
        // would clash with the current unchecked false.
        const bool acceptable = !other->FValueChecked.IsNull() && !other->FValueUnchecked.IsNull() &&
                                !VariantsEqualSameType(other->FValueChecked, other->FValueUnchecked) &&
                                !VariantsEqualSameType(other->FValueChecked, other->FValueGrayed) &&
                                !VariantsEqualSameType(other->FValueUnchecked, other->FValueGrayed);
        if (acceptable) {
            FValueChecked = other->FValueChecked;
            FValueGrayed = other->FValueGrayed;
            FValueUnchecked = other->FValueUnchecked;
            Changed();
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomCheckBoxProperties::DefineProperties(rtl::TFiler& filer) {
    TuiCustomEditProperties::DefineProperties(filer);
    // Only a reader is given and no writer, so Caption comes in from old form data but is never
    // stored again.
    filer.DefineProperty(
        u"Caption", [this](rtl::TReader& reader) { SetCaption(reader.ReadString()); }, nullptr, false);
}

void TuiCustomCheckBoxProperties::SetCaption(rtl::UnicodeStringView value) {
    FCaption = rtl::UnicodeString(value);
    // The flag stays set until ClearCaptionAssigned resets it.
    FCaptionAssigned = true;
    Changed();
}

vcl::TBitmap& TuiCustomCheckBoxProperties::GetGlyph() {
    if (FGlyph == nullptr) {
        FGlyph = std::make_unique<vcl::TBitmap>();
        // The bitmap's change event calls Changed, so editing the glyph in place also counts as a
        // change of the properties.
        FGlyph->SetOnChange([this](rtl::TObject*) { Changed(); });
    }
    return *FGlyph;
}

void TuiCustomCheckBoxProperties::SetGlyph(const vcl::TBitmap* value) {
    if (value == nullptr) {
        if (FGlyph != nullptr) {
            FGlyph.reset();
            Changed();
        }
        return;
    }
    // A non-null bitmap is copied into the glyph, which GetGlyph creates first if needed; this
    // line calls no Changed itself.
    GetGlyph().Assign(value);
}

// The count only matters to a glyph.
void TuiCustomCheckBoxProperties::SetGlyphCount(int32_t value) {
    if (value == FGlyphCount) {
        return;
    }
    FGlyphCount = value;
    // Without a glyph the count affects nothing shown, so no Changed fires.
    if (FGlyph != nullptr) {
        Changed();
    }
}

bool TuiCustomCheckBoxProperties::IsOwnerLoading() const {
    const auto* owner = dynamic_cast<const rtl::TComponent*>(GetOwner());
    return owner != nullptr && owner->ComponentState().Contains(rtl::TComponentState::csLoading);
}

bool TuiCustomCheckBoxProperties::IsNewValueAcceptable(const rtl::Variant& value, bool nullAllowed) const {
    // While loading, values arrive one at a time and may briefly clash, for example a checked
    // value read as false before the unchecked value leaves false, so every value is taken.
    if (IsOwnerLoading()) {
        return true;
    }
    if (value.IsNull() && !nullAllowed) {
        return false;
    }
    // The field being set is included in the check, so setting a value to what it already holds is
    // refused and fires no Changed.
    for (const rtl::Variant* current : {&FValueChecked, &FValueGrayed, &FValueUnchecked}) {
        if (VariantsEqualSameType(value, *current)) {
            return false;
        }
    }
    return true;
}

void TuiCustomCheckBoxProperties::SetValue(rtl::Variant& field, const rtl::Variant& value, bool nullAllowed) {
    if (IsNewValueAcceptable(value, nullAllowed)) {
        field = value;
        Changed();
    }
}

void TuiCustomCheckBoxProperties::SetValueChecked(const rtl::Variant& value) {
    SetValue(FValueChecked, value, false);
}

void TuiCustomCheckBoxProperties::SetValueGrayed(const rtl::Variant& value) {
    SetValue(FValueGrayed, value, true);
}

void TuiCustomCheckBoxProperties::SetValueUnchecked(const rtl::Variant& value) {
    SetValue(FValueUnchecked, value, false);
}

// A Boolean meets a value of another type as the text that shows it.
TuiCheckBoxState TuiCustomCheckBoxProperties::GetStateByValue(const rtl::Variant& value) const {
    // The checked value is tested first, so a value loosely equal to both the checked and
    // unchecked values shows checked. A value matching neither, Null included, falls to grayed.
    if (VariantsEqual(value, FValueChecked)) {
        return cbsChecked;
    }
    return VariantsEqual(value, FValueUnchecked) ? cbsUnchecked : cbsGrayed;
}

rtl::Variant TuiCustomCheckBoxProperties::GetValueByState(TuiCheckBoxState state) const {
    switch (state) {
    case cbsChecked:
        return FValueChecked;
    case cbsUnchecked:
        return FValueUnchecked;
    case cbsGrayed:
        // Grayed shares the return after the switch, which also covers any state outside the
        // three.
        break;
    }
    return FValueGrayed;
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomCheckBoxProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                   bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiCustomCheckBoxViewData>(*this, style, isInplace);
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomCheckBoxProperties::CreateViewInfo() const {
    return std::make_unique<TuiCustomCheckBoxViewInfo>();
}

const rtl::TMetaclass& TuiCustomCheckBoxProperties::GetContainerClass() const {
    return TuiCheckBox::StaticClass();
}

// After the base check, equality here is by type and value, so a value GetStateByValue would match
// loosely but with a different type is invalid.
bool TuiCustomCheckBoxProperties::IsEditValueValid(rtl::Variant& value, bool editing) {
    if (!TuiCustomEditProperties::IsEditValueValid(value, editing)) {
        return false;
    }
    return VariantsEqualSameType(value, FValueChecked) || VariantsEqualSameType(value, FValueUnchecked) ||
           VariantsEqualSameType(value, FValueGrayed);
}

void TuiCustomCheckBoxProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue, bool) {
    // The state's enum ordinal is stored as an Integer Variant.
    displayValue = rtl::Variant(static_cast<int32_t>(GetStateByValue(editValue)));
}

rtl::UnicodeString TuiCustomCheckBoxProperties::GetDisplayText(const rtl::Variant& editValue, bool, bool) {
    return GetDisplayTextByState(GetStateByValue(editValue));
}

const rtl::UnicodeString& TuiCustomCheckBoxProperties::GetDisplayTextByState(TuiCheckBoxState state) const {
    switch (state) {
    case cbsChecked:
        return FDisplayChecked;
    case cbsUnchecked:
        return FDisplayUnchecked;
    case cbsGrayed:
        break;
    }
    return FDisplayGrayed;
}

} // namespace ui
