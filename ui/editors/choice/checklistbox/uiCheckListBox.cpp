/*
 * Implements the check list box container, which keeps one Variant, FEditValue, in step with the
 * items' check states; FValueFromStates records which side changed last. SetEditValue clears that
 * flag and decodes the value into states, through the custom handler or the format's decoder.
 * ApplyStatesToEditValue, run when a check toggles, sets the flag and encodes the states back into
 * the value. ItemsChanged and SetEditValueFormat replay whichever direction was last, and the item
 * count is then checked against the integer format's bit limit. With checks shown, the data
 * binding exchanges EditValue rather than the selection, and the sizing helpers add frame, check
 * region, text width and margin.
 */
#include "ui/editors/choice/checklistbox/uiCheckListBox.h"

#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/core/images/uiImageList.h"
#include "ui/core/objects/uxException.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/choice/uiEditSupportRoutines.h"
#include "ui/editors/framework/properties/uiEditValueRoutines.h"
#include "ui/editors/framework/strings/uiExtEditConsts.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "vcl/imagelists/ImageList.h"

#include <algorithm>

namespace ui {

namespace {

// Guards the protected constructor: a class that is not a TuiCustomInnerCheckListBox raises
// EInvalidCast before the base container is built, which is what lets InnerCheckListBox rely on a
// static_cast.
const rtl::TMetaclass& CheckedInnerClass(const rtl::TMetaclass& innerListBoxClass) {
    if (!innerListBoxClass.InheritsFrom(TuiCustomInnerCheckListBox::StaticClass())) {
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    return innerListBoxClass;
}

// Maps the look's kind to the frame drawn round each check; every other kind, such as the standard
// look, gets cbs3D.
TuiContainerBorderStyle CheckBorderStyleOfKind(TuiLookAndFeelKind kind) {
    switch (kind) {
    case lfFlat:
        return cbsFlat;
    case lfUltraFlat:
        return cbsUltraFlat;
    case lfOffice11:
        return cbsOffice11;
    default:
        return cbs3D;
    }
}

} // namespace

TuiCustomCheckListBox::TuiCustomCheckListBox(rtl::TComponent* owner)
    : TuiCustomCheckListBox(owner, TuiCustomInnerCheckListBox::StaticClass(), TuiCustomDataBinding::StaticClass()) {}

TuiCustomCheckListBox::TuiCustomCheckListBox(rtl::TComponent* owner, const rtl::TMetaclass& innerListBoxClass,
                                             const rtl::TMetaclass& dataBindingClass)
    : TuiListBoxContainer(owner, CheckedInnerClass(innerListBoxClass), dataBindingClass), FEditValue(int64_t{0}),
      FImageChangeLink(std::make_unique<vcl::TChangeLink>()) {
    // Any change in the watched image list lays the rows out again; the handler captures this.
    FImageChangeLink->SetOnChange([this](rtl::TObject*) { InnerCheckListBox().LayoutChanged(); });
    // Native style and the check border style are settled before the first layout is asked for.
    UpdateNativeStyle();
    InnerCheckListBox().LayoutChanged();
}

TuiCustomCheckListBox::~TuiCustomCheckListBox() {
    // Clears the image list through the same routine that attached it, while FImageChangeLink,
    // whose handler captures this, still exists.
    SetImages(nullptr);
}

TuiCustomInnerCheckListBox& TuiCustomCheckListBox::InnerCheckListBox() const {
    return static_cast<TuiCustomInnerCheckListBox&>(InnerListBox());
}

void TuiCustomCheckListBox::SetItems(const TuiCheckListBoxItems& items) {
    Items().Assign(&items);
    // Afterwards either the last direction is replayed (unbound) or the bound value is taken.
    SyncInnerControlHook();
}

bool TuiCustomCheckListBox::EditValueChangeFires(const rtl::Variant& value) const {
    // True only when a handler is set and the new value differs from the held one; setting the
    // same value again raises no event.
    return FOnEditValueChanged && !VariantsEqualSameType(value, FEditValue);
}

void TuiCustomCheckListBox::SetEditValue(const rtl::Variant& value) {
    // From now on, item and format changes re-decode the states from this value instead of
    // rebuilding it.
    FValueFromStates = false;
    // Compared before FEditValue is overwritten, since afterwards the two would always match.
    const bool changed = EditValueChangeFires(value);
    FEditValue = value;
    // The states are set before the event, so a handler sees states that match the new value.
    ApplyEditValueToStates();
    if (changed) {
        DoEditValueChanged();
    }
}

void TuiCustomCheckListBox::DoEditValueChanged() {
    if (FOnEditValueChanged) {
        FOnEditValueChanged(this);
    }
}

// A value the format cannot decode leaves every item unchecked; the decoder says so, nothing else needs to know.
void TuiCustomCheckListBox::ApplyEditValueToStates() {
    // Starts with one unchecked state per item; a custom handler may leave the vector longer or
    // shorter, so it is resized to the item count before indexing, e.g. 3 items and 5 returned
    // states keep the first 3, 1 returned state pads two unchecked.
    TuiCheckStates states(static_cast<size_t>(Items().Count()), cbsUnchecked);
    if (FOnEditValueToCheckStates) {
        FOnEditValueToCheckStates(this, FEditValue, states);
        states.resize(static_cast<size_t>(Items().Count()), cbsUnchecked);
    } else {
        EditValueToCheckStates(FEditValue, Items(), FEditValueFormat, states);
    }
    // Item change notification is locked while the states are set and unlocked on both the normal
    // and the exception path, so a throwing SetState never leaves it locked.
    Items().LockChanged(true);
    try {
        for (int32_t i = 0; i < Items().Count(); ++i) {
            Items().GetItem(i)->SetState(states[static_cast<size_t>(i)]);
        }
    } catch (...) {
        Items().LockChanged(false);
        throw;
    }
    Items().LockChanged(false);
}

void TuiCustomCheckListBox::ApplyStatesToEditValue() {
    // Collects the states in item order, the order ApplyEditValueToStates writes them in.
    TuiCheckStates states;
    states.reserve(static_cast<size_t>(Items().Count()));
    for (int32_t i = 0; i < Items().Count(); ++i) {
        states.push_back(Items().GetItem(i)->State());
    }
    rtl::Variant value;
    if (FOnCheckStatesToEditValue) {
        FOnCheckStatesToEditValue(this, states, value);
    } else {
        value = CheckStatesToEditValue(states, Items(), FEditValueFormat);
    }
    const bool changed = EditValueChangeFires(value);
    FEditValue = std::move(value);
    // Marks the states as the source, so later item or format changes re-encode instead of
    // re-decode.
    FValueFromStates = true;
    if (changed) {
        DoEditValueChanged();
    }
}

void TuiCustomCheckListBox::ItemsChanged() {
    if (FValueFromStates) {
        ApplyStatesToEditValue();
    } else {
        ApplyEditValueToStates();
    }
    // The count check runs after the sync, so a list grown past the integer limit is already
    // synchronised when the exception is raised.
    ValidateItemCount(GetEffectiveEditValueFormat());
}

TuiCheckStatesValueFormatEx TuiCustomCheckListBox::GetEffectiveEditValueFormat() const {
    // Both handlers are needed; with only one, the built-in format still governs the count check.
    return FOnEditValueToCheckStates && FOnCheckStatesToEditValue ? cvfCustom : FEditValueFormat;
}

void TuiCustomCheckListBox::ValidateItemCount(TuiCheckStatesValueFormatEx format) const {
    // For example, 65 items under cvfInteger raise EuxException; under any other format the count
    // is never limited.
    if (format == cvfInteger && Items().Count() > uiCheckStatesIntegerBits) {
        throw EuxException(LoadResStringText(uiSCheckControlIncorrectItemCount));
    }
}

// The format is checked before it is taken, so that a refused one leaves the list as it was.
void TuiCustomCheckListBox::SetEditValueFormat(TuiCheckStatesValueFormat value) {
    // Values past cvfStatesString, such as cvfCustom, are ignored.
    if (value == FEditValueFormat || value > cvfStatesString) {
        return;
    }
    // While both handlers are set the effective format stays custom, so the new built-in format is
    // not checked against the count; the check runs before FEditValueFormat changes, so a raise
    // leaves it as it was.
    const bool custom = GetEffectiveEditValueFormat() == cvfCustom;
    ValidateItemCount(custom ? cvfCustom : value);
    FEditValueFormat = value;
    if (!FValueFromStates) {
        ApplyEditValueToStates();
        return;
    }
    // Grayed items are turned unchecked before the states are encoded in the integer format.
    if (value == cvfInteger) {
        Items().LockChanged(true);
        for (int32_t i = 0; i < Items().Count(); ++i) {
            if (Items().GetItem(i)->State() == cbsGrayed) {
                Items().GetItem(i)->SetState(cbsUnchecked);
            }
        }
        Items().LockChanged(false);
    }
    ApplyStatesToEditValue();
}

bool TuiCustomCheckListBox::IsValidEditValue(const rtl::Variant& value, bool allowEmpty) {
    // Null or Empty defers to allowEmpty; any numeric Variant passes; a string passes only as
    // integer or float text ("12", "1.5" yes, "abc" no); every other type fails.
    if (IsVarNullOrEmpty(value)) {
        return allowEmpty;
    }
    if (rtl::VarIsNumeric(value)) {
        return true;
    }
    if (!rtl::VarIsStr(value)) {
        return false;
    }
    const rtl::UnicodeString text = rtl::VarToStr(value);
    return IsValidIntegerText(text) || IsValidFloatText(text);
}

void TuiCustomCheckListBox::SetOnCheckStatesToEditValue(TuiCheckStatesToEditValueEvent handler) {
    FOnCheckStatesToEditValue = std::move(handler);
}

void TuiCustomCheckListBox::SetOnEditValueToCheckStates(TuiEditValueToCheckStatesEvent handler) {
    FOnEditValueToCheckStates = std::move(handler);
}

void TuiCustomCheckListBox::SetShowChecks(bool value) {
    if (value == FShowChecks) {
        return;
    }
    FShowChecks = value;
    // The check region appears or goes, so rows are laid out again; the binding's display is reset
    // because what it exchanges switches between EditValue and the selection.
    InnerCheckListBox().LayoutChanged();
    DataBinding().ResetDisplay();
}

void TuiCustomCheckListBox::SetImageLayout(TuiCheckListBoxImageLayout value) {
    if (value != FImageLayout) {
        FImageLayout = value;
        InnerCheckListBox().InvalidateClient();
    }
}

void TuiCustomCheckListBox::SetImages(vcl::TCustomImageList* value) {
    AssignImageList(value, FImages, FImageChangeLink.get(), this);
}

void TuiCustomCheckListBox::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiListBoxContainer::Notification(component, operation);
    // A destroyed image list is forgotten here, so rows no longer draw from it.
    if (operation == rtl::TOperation::opRemove && component == FImages) {
        FImages = nullptr;
        InnerCheckListBox().LayoutChanged();
    }
}

bool TuiCustomCheckListBox::Sorted() const {
    // While the form loads, the pending value is reported, since the items are sorted only at
    // Loaded.
    return ComponentState().Contains(rtl::TComponentState::csLoading) ? FSortedWhileLoading : Items().Sorted();
}

void TuiCustomCheckListBox::SetSorted(bool value) {
    if (ComponentState().Contains(rtl::TComponentState::csLoading)) {
        FSortedWhileLoading = value;
        return;
    }
    Items().SetSortedMode(value);
}

void TuiCustomCheckListBox::Loaded() {
    TuiListBoxContainer::Loaded();
    DataBinding().ResetDisplay();
    // Sorting the streamed items once, after they have all arrived.
    SetSorted(FSortedWhileLoading);
    if (InnerCheckListBox().HandleAllocated()) {
        InnerCheckListBox().RecreateWnd();
    }
}

void TuiCustomCheckListBox::UpdateNativeStyle() {
    const TuiLookAndFeel& look = LookAndFeel();
    // Native only when the look asks for it and visual styles are active for both buttons and
    // combo boxes; when native, FCheckBorderStyle keeps its last value.
    FNativeStyle = look.NativeStyle() && AreVisualStylesActive({totButton, totComboBox});
    if (!FNativeStyle) {
        FCheckBorderStyle = CheckBorderStyleOfKind(look.Kind());
    }
}

void TuiCustomCheckListBox::LookAndFeelChanged(TuiLookAndFeel* sender, TuiLookAndFeelValues changed) {
    TuiListBoxContainer::LookAndFeelChanged(sender, changed);
    UpdateNativeStyle();
    InnerCheckListBox().LayoutChanged();
}

// An unbound list has no value from elsewhere: its own EditValue stays and the states follow it.
void TuiCustomCheckListBox::SyncInnerControlHook() {
    if (!FShowChecks) {
        TuiListBoxContainer::SyncInnerControlHook();
        return;
    }
    if (!DataBinding().IsDataActive()) {
        ItemsChanged();
        return;
    }
    // A bound list takes the stored value through SetEditValue, which makes the value the source
    // again.
    SetEditValue(DataBinding().GetStoredValue(dbvsValue, Focused()));
}

void TuiCustomCheckListBox::AfterRegionHook() {
    if (FShowChecks) {
        DataBinding().SetStoredValue(dbvsValue, FEditValue);
    } else {
        TuiListBoxContainer::AfterRegionHook();
    }
}

int32_t TuiCustomCheckListBox::IntegralRowHeight(int32_t) {
    return InnerCheckListBox().GetStandardItemHeight();
}

int32_t TuiCustomCheckListBox::GetHeightForRows(int32_t rows) const {
    const vcl::TRect borders = BorderExtensionRect();
    // For example 5 rows of height 17 with top and bottom borders of 2 give 5 * 17 + 4 = 89.
    return rows * InnerCheckListBox().GetStandardItemHeight() + borders.Top + borders.Bottom;
}

int32_t TuiCustomCheckListBox::GetItemWidth(int32_t index) const {
    const vcl::TRect borders = BorderExtensionRect();
    TuiCanvas& canvas = *GetSharedScreenCanvas();
    canvas.SetFont(EffectiveFont());
    return borders.Left + borders.Right + InnerCheckListBox().GetCheckRegionWidth() +
           canvas.GetTextWidth(Items().GetItem(index)->Text()) +
           TuiCustomInnerCheckListBox::GetMetrics().TextRightMargin;
}

int32_t TuiCustomCheckListBox::CalcOptimalWidth() const {
    const vcl::TRect borders = BorderExtensionRect();
    TuiCanvas& canvas = *GetSharedScreenCanvas();
    canvas.SetFont(EffectiveFont());
    // Only the widest text varies; frame, check region and margin are added once, so an empty list
    // still gets those.
    int32_t widest = 0;
    for (int32_t i = 0; i < Items().Count(); ++i) {
        widest = std::max(widest, canvas.GetTextWidth(Items().GetItem(i)->Text()));
    }
    return borders.Left + borders.Right + InnerCheckListBox().GetCheckRegionWidth() +
           TuiCustomInnerCheckListBox::GetMetrics().TextRightMargin + widest;
}

bool TuiCustomCheckListBox::DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect,
                                       vcl::TOwnerDrawState state) {
    // An index outside the items, e.g. -1, draws nothing but still reaches OnDrawItem; true is
    // returned in every case.
    if (index >= 0 && index < Items().Count()) {
        DrawRow(canvas, *Items().GetItem(index), rect, state);
    }
    if (FOnDrawItem) {
        FOnDrawItem(*this, index, state, rect);
    }
    return true;
}

} // namespace ui
