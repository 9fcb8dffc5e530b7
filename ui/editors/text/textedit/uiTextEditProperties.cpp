/*
 * Implements the settings of text-showing editors: the display format, the edit format and the
 * maximum length, plus the path from an edit value to the text an editor shows. Each of the three
 * settings has an assigned flag in TuiTextEditPropertiesValues, and the getters fall back to the
 * defaults provider and then to virtual defaults while the flag is clear. Display text goes
 * through GetDisplayText, then EditValueToDisplayText, which validates through IsEditValueValid
 * and CheckTextValue and then calls PrepareDisplayValue and FormatNumericValue, and finally
 * PrepareDisplayText applies echo and character case. Copying and multi-step setters run between
 * BeginUpdate and EndUpdate, so observers see one change.
 */
#include "ui/editors/text/textedit/uiTextEditProperties.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "rtl/numbers/Bcd.h"
#include "rtl/numbers/Currency.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/numbers/NumberFormat.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/text/lookup/uiTextEditLookupData.h"
#include "ui/editors/text/numbers/uiTextEditNumberText.h"
#include "ui/editors/text/textedit/uiTextEditViewData.h"

namespace ui {

namespace {

// GetCapabilities ORs these bits into the base class's set.
constexpr uint32_t TextEditCapabilities = 0x15E;

// Null when the owner is not text properties; SetMaxLength then skips the notification.
TuiCustomTextEditProperties* TextPropertiesOwner(rtl::TPersistent* owner) {
    return dynamic_cast<TuiCustomTextEditProperties*>(owner);
}

// Null and the empty string both count as blank, and PrepareDisplayValue shows either one as empty
// text instead of formatting it.
bool IsBlankEditValue(const rtl::Variant& value) {
    return value.IsNull() || (rtl::VarIsStr(value) && rtl::VarToStr(value).empty());
}

// A number or a date the range check can compare.
bool IsRangeCheckedValue(const rtl::Variant& value) {
    return rtl::VarIsNumeric(value) || value.VarType() == rtl::varDate;
}

// Amounts under 10^11 (10^15 ten-thousandths): their exact digits are the 15 significant digits that their double
// shows.
constexpr int64_t ExactlyShownScaledAmount = 1'000'000'000'000'000;

// Both bounds are exclusive. For example, 12.3456 is scaled to 123456 and passes, while exactly
// 10^11 (scaled to 10^15) fails and is formatted through its double.
bool IsExactlyShownAmount(const rtl::Variant& value) {
    return value.VarType() == rtl::varCurrency && value.StoredCurrency().Scaled() > -ExactlyShownScaledAmount &&
           value.StoredCurrency().Scaled() < ExactlyShownScaledAmount;
}

// A number's text by a display format, as its double shows it. An amount whose double shows its exact digits is
// formatted from them: the same text without taking the double apart (a column's best fit formats every record).
rtl::UnicodeString FormatNumber(const rtl::UnicodeString& format, const rtl::Variant& value,
                                const rtl::TFormatSettings& settings) {
    if (IsExactlyShownAmount(value)) {
        return rtl::FormatCurr(format, value.StoredCurrency(), settings);
    }
    // Any other value is formatted from its double, strings included.
    return rtl::FormatFloat(format, rtl::VarToDouble(value), settings);
}

} // namespace

// The three flags are copied only from another TuiTextEditPropertiesValues; for any other source,
// only the base flags are copied, without an update bracket.
void TuiTextEditPropertiesValues::Assign(const rtl::TPersistent* source) {
    const auto* values = dynamic_cast<const TuiTextEditPropertiesValues*>(source);
    if (values == nullptr) {
        TuiCustomEditPropertiesValues::Assign(source);
        return;
    }
    // Null when the values have no owning properties; the flags are then copied without batching
    // their notifications.
    TuiCustomEditProperties* properties = Properties();
    if (properties != nullptr) {
        properties->BeginUpdate();
    }
    TuiCustomEditPropertiesValues::Assign(source);
    SetDisplayFormat(values->FDisplayFormat);
    SetEditFormat(values->FEditFormat);
    SetMaxLength(values->FMaxLength);
    if (properties != nullptr) {
        properties->EndUpdate();
    }
}

// Clearing all three flags makes DisplayFormat, the edit format and MaxLength fall back to the
// provider and the virtual defaults.
void TuiTextEditPropertiesValues::ResetAssigned() {
    TuiCustomEditProperties* properties = Properties();
    if (properties != nullptr) {
        properties->BeginUpdate();
    }
    TuiCustomEditPropertiesValues::ResetAssigned();
    SetDisplayFormat(false);
    SetEditFormat(false);
    SetMaxLength(false);
    if (properties != nullptr) {
        properties->EndUpdate();
    }
}

// Setting the same value does nothing. A change notifies only an owner that is text properties,
// and it goes through MaxLengthChanged.
void TuiTextEditPropertiesValues::SetMaxLength(bool value) {
    if (FMaxLength == value) {
        return;
    }
    FMaxLength = value;
    if (TuiCustomTextEditProperties* properties = TextPropertiesOwner(GetOwner())) {
        properties->MaxLengthChanged();
    }
}

TuiCustomTextEditProperties::TuiCustomTextEditProperties(rtl::TPersistent* owner)
    : TuiCustomTextEditProperties(owner, TuiTextEditPropertiesValues::StaticClass()) {}

// The lookup list keeps duplicates, and each change to it calls Changed. Registering as a format
// listener is what lets FormatChanged run when the locale's formats change.
TuiCustomTextEditProperties::TuiCustomTextEditProperties(rtl::TPersistent* owner,
                                                         const rtl::TMetaclass& assignedValuesClass)
    : TuiCustomEditProperties(owner, assignedValuesClass), FLookupItems(std::make_unique<rtl::TStringList>()) {
    FLookupItems->SetDuplicates(rtl::TDuplicates::dupAccept);
    FLookupItems->SetOnChange([this](rtl::TObject*) { Changed(); });
    GetFormatController().AddListener(this);
}

// The list member outlives this body until members are destroyed; clearing its handler keeps it
// from calling Changed on properties that are being destroyed.
TuiCustomTextEditProperties::~TuiCustomTextEditProperties() {
    GetFormatController().RemoveListener(this);
    FLookupItems->SetOnChange({});
}

// IuiFormatListener is answered here first; every other interface is left to the base class.
bool TuiCustomTextEditProperties::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiFormatListener>(this, iid, object) ||
           TuiCustomEditProperties::QueryInterface(iid, object);
}

// The downcast holds only if the values class passed at construction derives from
// TuiTextEditPropertiesValues.
TuiTextEditPropertiesValues& TuiCustomTextEditProperties::AssignedValues() const {
    return static_cast<TuiTextEditPropertiesValues&>(TuiCustomEditProperties::AssignedValues());
}

// The lookup items keep the source's order: sorting is off while they are copied and then takes the source's flag.
// A format or length the source did not assign stays unassigned here.
void TuiCustomTextEditProperties::DefineProperties(rtl::TFiler& filer) {
    TuiCustomEditProperties::DefineProperties(filer);
    filer.DefineProperty(
        u"IsDisplayFormatAssigned",
        [this](rtl::TReader& reader) { AssignedValues().SetDisplayFormat(reader.ReadBoolean()); }, nullptr, false);
}

// Sources that are not text properties copy only the base properties, with no extra bracket.
void TuiCustomTextEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* text = dynamic_cast<const TuiCustomTextEditProperties*>(source);
    if (text == nullptr) {
        TuiCustomEditProperties::Assign(source);
        return;
    }
    // The catch calls EndUpdate before rethrowing, so a failed copy still leaves the update count
    // balanced.
    BeginUpdate();
    try {
        TuiCustomEditProperties::Assign(source);
        SetCharCase(text->FCharCase);
        SetEchoMode(text->FEchoMode);
        // This field, FImmediateTextSync, FAcceptedChars and the event are copied straight into
        // the fields and raise no notification of their own.
        FListPrefixSelection = text->FListPrefixSelection;
        SetHideCursor(text->FHideCursor);
        SetHideSelection(text->FHideSelection);
        FImmediateTextSync = text->FImmediateTextSync;
        SetIncrementalSearch(text->FIncrementalSearch);
        SetRecentItemsMode(text->FRecentItemsMode);
        FAcceptedChars = text->FAcceptedChars;
        SetLookupItemsSorted(false);
        FLookupItems->Assign(*text->FLookupItems);
        SetLookupItemsSorted(text->LookupItemsSorted());
        // Each flag is cleared first, and the matching setter sets it again only when the source
        // had assigned the value. If the source's display format is unassigned, this one reads the
        // provider default afterwards, even though its old FDisplayFormat text stays in the field.
        AssignedValues().SetDisplayFormat(false);
        if (text->AssignedValues().DisplayFormat()) {
            SetDisplayFormat(text->FDisplayFormat);
        }
        AssignedValues().SetEditFormat(false);
        if (text->AssignedValues().EditFormat()) {
            SetEditFormat(text->FEditFormat);
        }
        // Clearing an assigned flag already calls MaxLengthChanged through the values' setter.
        AssignedValues().SetMaxLength(false);
        if (text->AssignedValues().MaxLength()) {
            SetMaxLength(text->FMaxLength);
        }
        SetOEMConvert(text->FOEMConvert);
        SetImeMode(text->FImeMode);
        SetImeName(text->FImeName);
        SetPasswordChar(text->FPasswordChar);
        SetDisplayFormatWhileEditing(text->FDisplayFormatWhileEditing);
        FOnNewLookupDisplayText = text->FOnNewLookupDisplayText;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomTextEditProperties::SetCharCase(vcl::TEditCharCase value) {
    SetAndNotify(FCharCase, value);
}

// Only the list-only editing style uses prefix selection, so in any other style the change is
// stored silently.
void TuiCustomTextEditProperties::SetListPrefixSelection(bool value) {
    if (FListPrefixSelection == value) {
        return;
    }
    FListPrefixSelection = value;
    if (GetEditingStyle() == tesListOnly) {
        Changed();
    }
}

// For example, with the flag clear and a provider format of "0.00", the result is "0.00"; with an
// empty provider format, the result is GetDefaultDisplayFormat.
rtl::UnicodeString TuiCustomTextEditProperties::DisplayFormat() {
    if (AssignedValues().DisplayFormat()) {
        return FDisplayFormat;
    }
    if (IuiEditDefaultValuesProvider* provider = DefaultValuesProvider()) {
        rtl::UnicodeString format = provider->DefaultDisplayFormat();
        if (!format.empty()) {
            return format;
        }
    }
    return GetDefaultDisplayFormat();
}

// The early return needs the flag to be set as well, so setting "" on an unassigned format still
// assigns it and hides the provider's default.
void TuiCustomTextEditProperties::SetDisplayFormat(const rtl::UnicodeString& value) {
    if (AssignedValues().DisplayFormat() && FDisplayFormat == value) {
        return;
    }
    BeginUpdate();
    AssignedValues().SetDisplayFormat(true);
    FDisplayFormat = value;
    Changed();
    EndUpdate();
}

// No editor is passed, so dataText may be set, but it is discarded along with currencyFormat.
rtl::UnicodeString TuiCustomTextEditProperties::GetEditFormat() {
    bool currencyFormat = false;
    bool dataText = false;
    return GetFormatText(currencyFormat, dataText, nullptr);
}

void TuiCustomTextEditProperties::SetEditFormat(const rtl::UnicodeString& value) {
    if (AssignedValues().EditFormat() && FEditFormat == value) {
        return;
    }
    BeginUpdate();
    AssignedValues().SetEditFormat(true);
    FEditFormat = value;
    Changed();
    EndUpdate();
}

int32_t TuiCustomTextEditProperties::MaxLength() {
    return AssignedValues().MaxLength() ? FMaxLength : GetDefaultMaxLength();
}

// For example, SetMaxLength(-5) stores 0, which means no limit.
void TuiCustomTextEditProperties::SetMaxLength(int32_t value) {
    value = std::max(value, 0);
    if (AssignedValues().MaxLength() && FMaxLength == value) {
        return;
    }
    BeginUpdate();
    // The field is written before any notification, so MaxLength already returns the new value
    // when MaxLengthChanged runs. When the flag was clear, setting it notifies through the values'
    // SetMaxLength instead.
    FMaxLength = value;
    if (AssignedValues().MaxLength()) {
        MaxLengthChanged();
    } else {
        AssignedValues().SetMaxLength(true);
    }
    EndUpdate();
}

// With no provider the default is 0, which means no limit.
int32_t TuiCustomTextEditProperties::GetDefaultMaxLength() {
    IuiEditDefaultValuesProvider* provider = DefaultValuesProvider();
    return provider != nullptr ? provider->DefaultMaxLength() : 0;
}

// A buttons-only mode of 1 or 2 takes precedence; otherwise the hide-cursor flag decides between
// the two normal styles.
TuiTextEditViewStyle TuiCustomTextEditProperties::ViewStyle() const {
    switch (ButtonsOnlyMode()) {
    case 1:
        return vsButtonsOnly;
    case 2:
        return vsButtonsAutoWidth;
    default:
        return FHideCursor ? vsHideCursor : vsNormal;
    }
}

// Every style except vsNormal hides the cursor. For example, vsButtonsOnly sets mode 1 and hides
// the cursor, and ViewStyle reports it by its mode.
void TuiCustomTextEditProperties::SetViewStyle(TuiTextEditViewStyle value) {
    if (ViewStyle() == value) {
        return;
    }
    BeginUpdate();
    SetButtonsOnlyMode(value == vsButtonsOnly ? 1 : value == vsButtonsAutoWidth ? 2 : 0);
    SetHideCursor(value != vsNormal);
    EndUpdate();
}

// Both list styles always search, the free style searches only with the flag set, and the locked
// style never does.
bool TuiCustomTextEditProperties::IsIncrementalSearchActive() {
    const TuiTextEditingStyle style = GetEditingStyle();
    return style == tesListAssisted || style == tesListOnly || (style == tesFree && FIncrementalSearch);
}

// The flag is cleared on every exit, including when Changed throws, so readers see it raised only
// during this notification.
void TuiCustomTextEditProperties::FormatChanged() {
    FLocaleFormatChanging = true;
    try {
        Changed();
    } catch (...) {
        FLocaleFormatChanging = false;
        throw;
    }
    FLocaleFormatChanging = false;
}

std::unique_ptr<TuiCustomTextEditLookupData>
TuiCustomTextEditProperties::CreateLookupData(TuiTextEditLookupOwner* owner) const {
    return std::make_unique<TuiCustomTextEditLookupData>(owner);
}

// A linear scan that upper-cases each item on each call; the first case-insensitive match is
// enough.
bool TuiCustomTextEditProperties::FindLookupItem(rtl::UnicodeStringView text) const {
    const rtl::UnicodeString upper = rtl::WideUpperCase(text);
    for (int32_t i = 0; i < FLookupItems->Count(); ++i) {
        if (rtl::WideUpperCase(FLookupItems->Get(i)) == upper) {
            return true;
        }
    }
    return false;
}

// The explicit edit format first; then the provider's; then the display format, which serves editing only with
// DisplayFormatWhileEditing. Without any format a currency field of the provider is edited as currency.
rtl::UnicodeString TuiCustomTextEditProperties::GetFormatText(bool& currencyFormat, bool& dataText,
                                                              const TuiCustomEdit* edit) {
    // Both out flags are cleared up front, so an explicit edit format always reports them as
    // false.
    currencyFormat = false;
    dataText = false;
    if (AssignedValues().EditFormat()) {
        return FEditFormat;
    }
    IuiEditDefaultValuesProvider* provider = DefaultValuesProvider();
    // dataText is set before the provider's format is checked, so it is reported even when that
    // format is returned.
    if (edit == nullptr && provider != nullptr && provider->HasCustomDisplayText()) {
        dataText = true;
    }
    if (provider != nullptr && !provider->DefaultEditFormat().empty()) {
        return provider->DefaultEditFormat();
    }
    rtl::UnicodeString result = DisplayFormat();
    if (result.empty() && provider != nullptr) {
        // The currency flag is computed only when no display format exists, unless the options
        // exclude currency values.
        currencyFormat = !GetDisplayFormatOptions().Contains(dfoNoCurrencyValue) && provider->IsCurrency();
    }
    // Without DisplayFormatWhileEditing the edit form gets no format, but currencyFormat keeps the
    // value computed above.
    return FDisplayFormatWhileEditing ? result : rtl::UnicodeString();
}

// When exactly one bound is assigned, only that bound applies. When both or neither are assigned,
// both apply only if max > min; for example, min 0 and max 0 means no range.
bool TuiCustomTextEditProperties::IsRangeBoundSet(int32_t bound) {
    const bool minAssigned = AssignedValues().MinValue();
    const bool maxAssigned = AssignedValues().MaxValue();
    if (minAssigned != maxAssigned) {
        return bound == 0 ? minAssigned : maxAssigned;
    }
    return GetMaxValue() > GetMinValue();
}

void TuiCustomTextEditProperties::PrepareDisplayText(rtl::UnicodeString& text) const {
    // Every character is replaced and the length is kept: with no password character, "abc"
    // becomes "***".
    if (FEchoMode != eemNormal) {
        text.assign(text.size(), FPasswordChar != 0 ? FPasswordChar : u'*');
        return;
    }
    // A column's best fit prepares every record's text: one in its own case is left as it is, not copied.
    if (FCharCase != vcl::ecNormal) {
        text = ApplyCharCase(text, FCharCase);
    }
}

// Rejected text leaves value untouched. Accepted text is written back in the character case, for
// example "abc" as "ABC" under ecUpperCase.
bool TuiCustomTextEditProperties::CheckTextValue(rtl::Variant& value, bool) {
    const rtl::UnicodeString text = rtl::VarToStr(value);
    const TuiTextEditingStyle style = GetEditingStyle();
    const bool acceptable =
        text.empty() || (style != tesListAssisted && style != tesListOnly) || !UsesLookupData() || FindLookupItem(text);
    if (acceptable) {
        value = rtl::Variant(ApplyCharCase(text, FCharCase));
    }
    return acceptable;
}

// error is only ever set, never cleared, so the caller has to initialise it. Dates are compared as
// doubles; for example, with a min of 1 and a max of 10, the value 11 sets error.
void TuiCustomTextEditProperties::CheckRange(const rtl::Variant& editValue, rtl::UnicodeString& errorText,
                                             bool& error) {
    if (!SupportsRange() || !HasRange() || !IsRangeCheckedValue(editValue)) {
        return;
    }
    const double value = rtl::VarToDouble(editValue);
    if ((IsRangeBoundSet(0) && value < GetMinValue()) || (IsRangeBoundSet(1) && value > GetMaxValue())) {
        error = true;
        errorText = GetValidateErrorText(1);
    }
}

rtl::UnicodeString TuiCustomTextEditProperties::EditValueToDisplayText(const rtl::Variant& value, bool editForm) {
    // Validation runs on a copy, so CheckTextValue's case rewrite does not reach the value that is
    // formatted. Text that fails validation is shown raw.
    rtl::Variant checked = value;
    if (!IsEditValueValid(checked, editForm)) {
        return rtl::VarToStr(value);
    }
    rtl::Variant displayValue;
    PrepareDisplayValue(value, displayValue, editForm);
    return rtl::VarToStr(std::move(displayValue));
}

int32_t TuiCustomTextEditProperties::ProviderPrecision() const {
    IuiEditDefaultValuesProvider* provider = DefaultValuesProvider();
    // Without a provider, 15 significant digits are used.
    return provider != nullptr ? provider->DefaultPrecision() : 15;
}

rtl::UnicodeString TuiCustomTextEditProperties::FormatNumericValue(const rtl::Variant& value, bool editForm) {
    const rtl::TFormatSettings& settings = rtl::FormatSettings();
    // The display form uses the display format in use, or the value's plain text when there is
    // none.
    if (!editForm) {
        rtl::UnicodeString provided;
        const rtl::UnicodeString& format = DisplayFormatInUse(provided);
        return format.empty() ? rtl::VarToStr(value) : FormatNumber(format, value, settings);
    }
    bool currencyFormat = false;
    bool dataText = false;
    const rtl::UnicodeString format = GetFormatText(currencyFormat, dataText, nullptr);
    rtl::UnicodeString text = rtl::VarToStr(value);
    rtl::TBcd number;
    if (currencyFormat) {
        // The currency form parses the text and lays it out fixed, for example "12.5" becomes
        // "12.50" with two currency decimals. Text that does not parse is returned as it is.
        return rtl::TryStrToBcd(text, number, settings)
                   ? rtl::BcdToStrF(number, rtl::TFloatFormat::ffFixed, ProviderPrecision(), settings.CurrencyDecimals,
                                    settings)
                   : text;
    }
    if (!format.empty()) {
        return FormatNumber(format, value, settings);
    }
    // With no format at all, parsable text is normalised to general form within the precision, and
    // separators are added only if a descendant asks for them.
    if (rtl::TryStrToBcd(text, number, settings)) {
        text = rtl::BcdToStrF(number, rtl::TFloatFormat::ffGeneral, ProviderPrecision(), 0, settings);
    }
    if (UsesThousandSeparator(false)) {
        InsertThousandSeparators(text, settings);
    }
    return text;
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomTextEditProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                   bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiCustomTextEditViewData>(*this, style, isInplace);
    // The flag is set after construction; the view data's constructor does not receive it.
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomTextEditProperties::CreateViewInfo() const {
    return std::make_unique<TuiCustomTextEditViewInfo>();
}

rtl::UnicodeString TuiCustomTextEditProperties::GetValidateErrorText(int32_t errorKind) const {
    // Kind 1 is the out-of-bounds error that CheckRange reports.
    return errorKind == 1 ? LoadResStringText(uiSEditValueOutOfBounds)
                          : TuiCustomEditProperties::GetValidateErrorText(errorKind);
}

bool TuiCustomTextEditProperties::AreDisplayValuesEqual(const rtl::Variant& value1, const rtl::Variant& value2) {
    // Echo applies too: in password mode, "abc" and "xyz" both give "***" and count as equal.
    return GetDisplayText(value1, true, true) == GetDisplayText(value2, true, true);
}

// An assigned format is read where it is kept, not copied: a column's best fit formats every record with it.
const rtl::UnicodeString& TuiCustomTextEditProperties::DisplayFormatInUse(rtl::UnicodeString& provided) {
    // provided receives the fallback copy; the returned reference is valid only while provided
    // lives.
    return AssignedValues().DisplayFormat() ? FDisplayFormat : (provided = DisplayFormat());
}

bool TuiCustomTextEditProperties::FormatDisplayAmount(const rtl::Variant& value, rtl::UnicodeString& text) {
    if (!IsExactlyShownAmount(value)) {
        return false;
    }
    rtl::UnicodeString provided;
    const rtl::UnicodeString& format = DisplayFormatInUse(provided);
    if (format.empty()) {
        return false;
    }
    // FormatCurr writes the amount's text straight into text.
    rtl::FormatCurr(format, value.StoredCurrency(), rtl::FormatSettings(), text);
    return true;
}

// All four conditions must hold: display formats are supported, the editor cannot show the value's
// own data text but the data can, and the provider defines a display format.
bool TuiCustomTextEditProperties::ShowsValueAsDataText() {
    return GetDisplayFormatOptions().Contains(dfoSupports) && !CanShowDataDisplayText(true) &&
           CanShowDataDisplayText(false) && IsProviderDisplayFormatDefined(false);
}

rtl::UnicodeString TuiCustomTextEditProperties::GetDisplayText(const rtl::Variant& editValue, bool, bool isInplace) {
    rtl::UnicodeString text;
    if (ShowsValueAsDataText()) {
        text = rtl::VarToStr(editValue);
    } else {
        // The edit form applies only outside in-place use, and only when the properties have no
        // separate display form. The second parameter is ignored.
        text = EditValueToDisplayText(editValue, !isInplace && !HasSeparateDisplayForm());
    }
    // Echo and case are applied to both kinds of text, data text included.
    PrepareDisplayText(text);
    return text;
}

uint32_t TuiCustomTextEditProperties::GetCapabilities() const {
    return TuiCustomEditProperties::GetCapabilities() | TextEditCapabilities;
}

// Null and non-string values always pass. Strings go through CheckTextValue, which may rewrite
// value in place.
bool TuiCustomTextEditProperties::IsEditValueValid(rtl::Variant& value, bool editing) {
    if (value.IsNull() || !rtl::VarIsStr(value)) {
        return true;
    }
    return CheckTextValue(value, editing);
}

void TuiCustomTextEditProperties::PrepareDisplayValue(const rtl::Variant& editValue, rtl::Variant& displayValue,
                                                      bool editing) {
    // In range-capable descendants, blank values give empty text, numbers and strings are
    // formatted, and any other type throws EConvertError.
    if (SupportsRange()) {
        if (IsBlankEditValue(editValue)) {
            displayValue = rtl::Variant(rtl::UnicodeString());
        } else if (rtl::VarIsNumeric(editValue) || rtl::VarIsStr(editValue)) {
            displayValue = rtl::Variant(FormatNumericValue(editValue, editing));
        } else {
            throw rtl::EConvertError(LoadResStringText(uiSEditNumericValueConvertError));
        }
        return;
    }
    // Arrays show as empty text; every other value shows as its string.
    displayValue = rtl::Variant(editValue.IsArray() ? rtl::UnicodeString() : rtl::VarToStr(editValue));
}

void TuiCustomTextEditProperties::AlignmentChanged() {
    // The bracket makes the base's alignment notifications arrive as one update.
    BeginUpdate();
    TuiCustomEditProperties::AlignmentChanged();
    EndUpdate();
}

rtl::UnicodeString ApplyCharCase(rtl::UnicodeStringView text, vcl::TEditCharCase charCase) {
    switch (charCase) {
    case vcl::ecUpperCase:
        return rtl::WideUpperCase(text);
    case vcl::ecLowerCase:
        return rtl::WideLowerCase(text);
    // ecNormal and any other case return an unchanged copy.
    default:
        return rtl::UnicodeString(text);
    }
}

} // namespace ui
