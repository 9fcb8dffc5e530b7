/*
 * Carries a time editor's value as a date-time whose whole days are a kept date part and whose
 * fraction is the time of day, and converts between that value, the masked display text and
 * seconds of the day. PrepareEditValue turns text into a value, and WithDatePart completes it with
 * the FDatePart that ApplyEditValue stores. ReadValue and GetIncrement work in seconds, while Spin
 * and AcceptTimeChar move the caret and selection over the mask's parts. While the editor has
 * focus, Time and ReadValue read the text rather than the edit value. A unit counter starts the
 * format listener and the registrations on the first InitializeTimeEditUnit and undoes them on the
 * last balancing FinalizeTimeEditUnit.
 */
#include "ui/editors/spin/uiTimeEdit.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/time/DateTimeFormat.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/objects/uiComponents.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/editors/framework/strings/uiEditConsts.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {

namespace {

// A value counts as blank when it is null or an empty string; a 12-hour editor then shows nothing.
bool IsBlankTimeValue(const rtl::Variant& value) {
    return value.IsNull() || (rtl::VarIsStr(value) && rtl::VarToStr(value).empty());
}

// The time of day a value holds, whatever the sign of its date.
rtl::TDateTime TimeOfValue(rtl::TDateTime value) {
    // This is the fraction left after truncating toward zero, made positive: -2.25 gives 0.25, as
    // does 2.25.
    return std::fabs(value - std::trunc(value));
}

// Builds the 12-hour masks again whenever the locale's formats change; not reference counted, it lives from the unit's
// start to its end.
class TuiTimeEditFormatListener final : public TuiInterfacedPersistent, public IuiFormatListener {
public:
    // The listener has no owner, and it registers itself and builds the masks at once, so the
    // 12-hour masks exist before any format change arrives.
    TuiTimeEditFormatListener() : TuiInterfacedPersistent(nullptr) {
        GetFormatController().AddListener(this);
        FormatChanged();
    }
    TuiTimeEditFormatListener(const TuiTimeEditFormatListener&) = delete;
    TuiTimeEditFormatListener& operator=(const TuiTimeEditFormatListener&) = delete;
    // The listener removes itself on destruction, so the controller never calls it once the unit
    // releases it.
    ~TuiTimeEditFormatListener() override { GetFormatController().RemoveListener(this); }

    // IuiFormatListener is answered first; any other interface goes to the base class.
    bool QueryInterface(const rtl::TGUID& iid, void** object) override {
        return rtl::QueryInterfaceOf<IuiFormatListener>(this, iid, object) ||
               TuiInterfacedPersistent::QueryInterface(iid, object);
    }
    int32_t AddRef() override { return TuiInterfacedPersistent::AddRef(); }
    int32_t Release() override { return TuiInterfacedPersistent::Release(); }
    // The current format settings are read on each call, so the masks follow the locale as it is
    // now.
    void FormatChanged() override { TimeEditFormats().UpdateTwelveHourMasks(rtl::FormatSettings()); }
};

// Starts counts initialisations not yet finalised, and Listener exists only while Starts is above
// zero.
struct TTimeEditUnit {
    int32_t Starts = 0;
    std::unique_ptr<TuiTimeEditFormatListener> Listener;
};

// A function-local static built on first use, so the state exists whichever unit function runs
// first.
TTimeEditUnit& TimeEditUnit() {
    static TTimeEditUnit unit;
    return unit;
}

} // namespace

TuiCustomTimeEdit::TuiCustomTimeEdit(rtl::TComponent* owner)
    : TuiCustomTimeEdit(owner, TuiCustomTimeEditProperties::StaticClass()) {}

TuiCustomTimeEdit::TuiCustomTimeEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomSpinEdit(owner, propertiesClass) {
    vcl::TControlStyle style = ControlStyle();
    style.Exclude(vcl::csSetCaption);
    SetControlStyle(style);
}

// Time and value.

rtl::Variant TuiCustomTimeEdit::WithDatePart(rtl::TDateTime time) const {
    // The time goes on the side away from zero: a date part of -2 and a time of 0.25 give -2.25,
    // from which TimeOfValue gets 0.25 back. A date part of 0 counts as positive.
    const double sign = FDatePart >= 0 ? 1 : -1;
    return rtl::Variant::FromDateTime(FDatePart + sign * TimeOfValue(time));
}

// On the 12-hour clock only the numbers and the designator the text holds count: the rest of the text is the mask's.
rtl::Variant TuiCustomTimeEdit::PrepareEditValue(const rtl::UnicodeString& displayText) {
    TuiCustomTimeEditProperties& properties = GetTimeProperties();
    const bool twelveHours = !properties.Use24HourFormat();
    // On the 12-hour clock only the first TimeNumbersLength characters are the numbers; with 24
    // hours the whole text is parsed.
    const auto numbers = static_cast<size_t>(TimeNumbersLength(properties.TimeFormat()));
    rtl::UnicodeString text = twelveHours ? displayText.substr(0, numbers) : displayText;
    // Two characters hold only the hours, so minutes are added: "07" becomes "07:00".
    if (text.size() == 2) {
        text += u":00";
    }
    if (twelveHours) {
        const rtl::UnicodeString am = TuiCustomTimeEditProperties::AmDesignator();
        // min keeps the start inside the text when the text is shorter than the numbers.
        const rtl::UnicodeString rest = displayText.substr(std::min(numbers, displayText.size()));
        // Any rest without the AM designator counts as PM, a blank rest too: "07:30 PM" with five
        // numbers becomes "07:30", then "07:30 PM".
        text += u' ' + (rest.find(am) != rtl::UnicodeString::npos ? am : TuiCustomTimeEditProperties::PmDesignator());
    }
    rtl::TDateTime time = 0;
    // Text that does not parse is midnight, so the value falls back to the date part alone.
    if (!rtl::TryStrToTime(text, time)) {
        time = 0;
    }
    return WithDatePart(time);
}

rtl::TDateTime TuiCustomTimeEdit::Time() {
    // While focused, the text may differ from the edit value, so the time is read from the text.
    if (HandleAllocated() && Focused()) {
        return TimeOfValue(rtl::VarToDateTime(PrepareEditValue(GetDisplayText())));
    }
    const rtl::Variant& value = EditValue();
    rtl::TDateTime dateTime = 0;
    // A string is parsed as a date-time, null or empty gives 0, and anything else is converted;
    // only the time of day is returned.
    if (rtl::VarIsStr(value)) {
        rtl::TryStrToDateTime(rtl::VarToStr(value), dateTime);
    } else if (!value.IsNull() && !value.IsEmpty()) {
        dateTime = rtl::VarToDateTime(value);
    }
    return TimeOfValue(dateTime);
}

void TuiCustomTimeEdit::SetTime(rtl::TDateTime value) {
    SetEditValue(WithDatePart(value));
}

void TuiCustomTimeEdit::SetValue(const rtl::Variant& seconds) {
    if (rtl::VarIsNumeric(seconds)) {
        // Seconds over the seconds per day give the day fraction; a non-numeric variant leaves the
        // value unchanged.
        SetTime(rtl::VarToDouble(seconds) / TimeEditSecondsPerDay);
    }
}

// Unfocused the text may show the date or the locale's own time format: the value tells the seconds then.
rtl::Variant TuiCustomTimeEdit::ReadValue(bool) {
    TuiCustomTimeEditProperties& properties = GetTimeProperties();
    if (HandleAllocated() && Focused()) {
        return rtl::Variant(
            static_cast<double>(TimeTextSeconds(GetDisplayText(), properties.TimeFormat(), properties.Use24HourFormat(),
                                                TuiCustomTimeEditProperties::PmDesignator())));
    }
    // Rounding can reach a whole day, for example at 23:59:59.7; the limit keeps the result at the
    // day's last second.
    const double seconds = std::round(Time() * TimeEditSecondsPerDay);
    return rtl::Variant(std::min(seconds, static_cast<double>(TimeEditSecondsPerDay - 1)));
}

rtl::UnicodeString TuiCustomTimeEdit::GetValueDisplayText(const rtl::Variant& seconds) {
    rtl::Variant displayValue;
    // Seconds become a day fraction, and the properties format it for editing when the editor is
    // focused.
    GetTimeProperties().PrepareDisplayValue(
        rtl::Variant::FromDateTime(rtl::VarToDouble(seconds) / TimeEditSecondsPerDay), displayValue,
        HandleAllocated() && Focused());
    return rtl::VarToStr(displayValue);
}

rtl::Variant TuiCustomTimeEdit::GetEditValueFromDisplay() {
    return PrepareEditValue(GetDisplayText());
}

rtl::Variant TuiCustomTimeEdit::GetClearValue() const {
    // Clearing keeps the date part and sets the time to midnight.
    return WithDatePart(0);
}

// The value's whole days are kept as the date part the edited time goes with.
void TuiCustomTimeEdit::ApplyEditValue(const rtl::Variant& value, bool validated) {
    rtl::Variant checked = value;
    // A null or invalid value has no date to keep, so the date part is 0. Truncation goes toward
    // zero, so -2.25 keeps -2.
    if (value.IsNull() || !GetTimeProperties().IsEditValueValid(checked, false)) {
        FDatePart = 0;
    } else if (rtl::VarIsStr(value)) {
        rtl::TDateTime dateTime = 0;
        rtl::TryStrToDateTime(rtl::VarToStr(value), dateTime);
        FDatePart = std::trunc(dateTime);
    } else {
        FDatePart = std::trunc(rtl::VarToDateTime(value));
    }
    // FDatePart is set first, so any WithDatePart during the base's application already uses the
    // new date.
    TuiCustomSpinEdit::ApplyEditValue(value, validated);
}

// An empty 12-hour value shows empty: the mask would lay out blanks and a designator.
void TuiCustomTimeEdit::WriteDisplayValue(const rtl::Variant& value) {
    // A blank 12-hour value skips the spin editor's writing for the plain text editor's.
    if (GetTimeProperties().Use24HourFormat() || !IsBlankTimeValue(value)) {
        TuiCustomSpinEdit::WriteDisplayValue(value);
    } else {
        TuiCustomTextEdit::WriteDisplayValue(value);
    }
}

// The text is a time by its mask: no numeric check, and a failure names the time.
void TuiCustomTimeEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) {
    // A caller's own error text is kept; only an empty one gets the time conversion message.
    if (errorText.empty()) {
        errorText = LoadResStringText(uiSEditTimeConvertError);
    }
    // The mask editor's check is called directly, passing over the spin editor's level.
    TuiCustomMaskEdit::ValidateDisplayValue(displayValue, errorText, error);
}

void TuiCustomTimeEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    // Unfocused, the display is rebuilt from the binding, and a focused user's text is left alone.
    // With a window, the caret then goes to the end of the text.
    if (!(HandleAllocated() && Focused())) {
        DataBinding().UpdateDisplayValue();
    }
    if (HandleAllocated()) {
        SetSelStart(static_cast<int32_t>(GetDisplayText().size()));
    }
    TuiCustomSpinEdit::PropertiesChanged(properties);
}

// Spinning.

TuiTimeEditPart TuiCustomTimeEdit::CaretPart() {
    return GetTimeProperties().GetTimePart(SelStart());
}

rtl::Variant TuiCustomTimeEdit::GetIncrement(int32_t direction) {
    // The base step times the seconds of the caret's part. On the designator, TimeDesignatorStep
    // of the current seconds is used instead.
    const double step = rtl::VarToDouble(TuiCustomSpinEdit::GetIncrement(direction));
    const TuiTimeEditPart part = CaretPart();
    if (part == tepDesignator) {
        const auto seconds = static_cast<int32_t>(rtl::VarToDouble(ReadValue(false)));
        return rtl::Variant(static_cast<double>(TimeDesignatorStep(seconds)));
    }
    return rtl::Variant(step * TimePartSeconds(part));
}

bool TuiCustomTimeEdit::Spin(int32_t direction) {
    if (!HandleAllocated()) {
        return TuiCustomSpinEdit::Spin(direction);
    }
    const TuiTimeEditPart part = CaretPart();
    // Part k's second digit is at index 3k+1, so part 1 gives index 4.
    int32_t start = 3 * part + 1;
    int32_t length = 1;
    if (part == tepDesignator) {
        // Afternoon is read before the step flips the designator, so an afternoon value selects
        // the length of AM, the designator shown afterwards.
        const bool afternoon = rtl::VarToDouble(ReadValue(false)) >= TimeEditSecondsPerHalfDay;
        start = TimeDesignatorTextStart(GetDisplayText(), GetTimeProperties().TimeFormat());
        length = static_cast<int32_t>(
            (afternoon ? TuiCustomTimeEditProperties::AmDesignator() : TuiCustomTimeEditProperties::PmDesignator())
                .size());
    }
    // The selection is set only after the spin has changed the text.
    const bool changed = TuiCustomSpinEdit::Spin(direction);
    SetSelStart(start);
    SetSelLength(length);
    return changed;
}

// Typing.

bool TuiCustomTimeEdit::AcceptsMaskChar(char16_t& character, int32_t position) {
    TuiCustomTimeEditProperties& properties = GetTimeProperties();
    // Mask positions are 1-based, and parts and typing use 0-based indexes.
    const int32_t index = position - 1;
    const TuiTimeEditPart part = properties.GetTimePart(index);
    return AcceptTimeChar(*this, part, TimePartStart(part, properties.TimeFormat()), properties.Use24HourFormat(),
                          index, character);
}

bool AcceptTimeChar(TuiCustomMaskEdit& edit, TuiTimeEditPart part, int32_t partStart, bool use24Hours, int32_t index,
                    char16_t& character) {
    const rtl::UnicodeString text = edit.GetDisplayText();
    TuiTimeTyping typing;
    // A designator letter is matched against AM and PM; a digit is checked against the part's
    // limits for the clock in use.
    if (part == tepDesignator) {
        typing = TypeTimeDesignator(text, index, partStart, TuiCustomTimeEditProperties::AmDesignator(),
                                    TuiCustomTimeEditProperties::PmDesignator(), character);
    } else {
        int32_t minimum = 0;
        int32_t maximum = 0;
        TimePartLimits(part, use24Hours, minimum, maximum);
        typing = TypeTimeDigit(text, index, partStart, minimum, maximum, character);
    }
    switch (typing.Kind) {
    case TuiTimeTyping::ttAccept:
        // On acceptance, a corrected text that differs is written and the caret is put back at the
        // index; the mask then takes the corrected character.
        if (!typing.Text.empty() && typing.Text != text) {
            edit.SetDisplayValue(typing.Text);
            edit.SetSelStart(index);
        }
        character = typing.Character;
        return true;
    case TuiTimeTyping::ttRewrite:
        // On a rewrite, the typing's text and caret replace the editor's, PressRight moves on, and
        // false is answered because the text is already complete.
        edit.SetDisplayValue(typing.Text);
        edit.SetSelStart(typing.Caret);
        edit.Mode().PressRight();
        return false;
    case TuiTimeTyping::ttRefuse:
        break;
    }
    // A refusal clears the character.
    character = 0;
    return true;
}

const TuiFilterTimeEditHelper& TuiFilterTimeEditHelper::Instance() {
    // The helper is built on first call, and the same object is passed to registration and
    // unregistration.
    static const TuiFilterTimeEditHelper helper;
    return helper;
}

const rtl::TMetaclass* TuiFilterTimeEditHelper::FilterEditClass() const {
    return &TuiTimeEdit::StaticClass();
}

void TuiFilterTimeEditHelper::InitializeFilterEdit(TuiCustomEdit& editor, const TuiCustomEditProperties& source) const {
    TuiFilterSpinEditHelper::InitializeFilterEdit(editor, source);
    // Editors of another class get only the base initialisation; a time editor is set to midnight
    // on its date part.
    if (auto* timeEdit = dynamic_cast<TuiCustomTimeEdit*>(&editor)) {
        timeEdit->SetTime(0);
    }
}

const rtl::TMetaclass& TuiTimeEditProperties::GetContainerClass() const {
    return TuiTimeEdit::StaticClass();
}

void InitializeTimeEditUnit() {
    TTimeEditUnit& unit = TimeEditUnit();
    // Only the first of nested calls does the work; later calls just count.
    if (unit.Starts++ != 0) {
        return;
    }
    unit.Listener = std::make_unique<TuiTimeEditFormatListener>();
    GetEditPropertiesRegistry().Register(&TuiTimeEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryTimeItem));
    GetFilterEditsController().RegisterHelper(TuiTimeEditProperties::StaticClass(),
                                              TuiFilterTimeEditHelper::Instance());
}

void FinalizeTimeEditUnit() {
    TTimeEditUnit& unit = TimeEditUnit();
    // A finalisation without a start does nothing. Only the call that brings the count to zero
    // unregisters, in the reverse order of registration, and then frees the listener, which
    // removes itself from the format controller.
    if (unit.Starts == 0 || --unit.Starts != 0) {
        return;
    }
    UnregisterFilterEditHelper(TuiTimeEditProperties::StaticClass(), TuiFilterTimeEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiTimeEditProperties::StaticClass());
    unit.Listener.reset();
}

} // namespace ui
