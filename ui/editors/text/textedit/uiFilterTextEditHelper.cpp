/*
 * Provides two single-instance filter helpers and two functions for wildcard characters. The text
 * helper sets up a filter value editor that selects its text on entry, hides the selection on
 * exit, uses the normal view, and takes the condition's value directly as its edit value. The
 * currency helper reuses that setup, limits the operators to the numeric set, and lets the value
 * be empty. The two free functions set, clear or list characters in a text editor's
 * accepted-character set.
 */
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"

#include "ui/editors/text/currency/uiCurrencyEdit.h"
#include "ui/editors/text/textedit/uiTextEdit.h"

namespace ui {

// A function-local static is built on the first call and returned by reference from then on, so
// the filter controller always receives the same object.
const TuiFilterTextEditHelper& TuiFilterTextEditHelper::Instance() {
    static const TuiFilterTextEditHelper helper;
    return helper;
}

const rtl::TMetaclass* TuiFilterTextEditHelper::FilterEditClass() const {
    return &TuiTextEdit::StaticClass();
}

// The base preparation runs first so these settings override it. Properties that are not
// text-editor properties get only AutoSelect.
void TuiFilterTextEditHelper::PrepareFilterProperties(TuiCustomEditProperties& target,
                                                      const TuiCustomEditProperties& source, bool keepButtons) const {
    TuiCustomFilterEditHelper::PrepareFilterProperties(target, source, keepButtons);
    target.SetAutoSelect(true);
    if (auto* text = dynamic_cast<TuiCustomTextEditProperties*>(&target)) {
        text->SetHideSelection(true);
        text->SetViewStyle(vsNormal);
    }
}

// The properties argument is ignored, and the value goes straight into the editor as its edit
// value with no conversion here.
void TuiFilterTextEditHelper::ApplyFilterValue(TuiCustomEdit& editor, TuiCustomEditProperties&,
                                               const rtl::Variant& value) const {
    editor.SetEditValue(value);
}

// A copy of the accepted set is changed and written back through the setter. A wildcard whose code
// is at or beyond the set's size is skipped without error, and properties of other editors are
// left untouched.
void AcceptFilterWildcards(TuiCustomEditProperties& properties, char16_t percent, char16_t underscore, bool accept) {
    auto* text = dynamic_cast<TuiCustomTextEditProperties*>(&properties);
    if (text == nullptr) {
        return;
    }
    TuiCustomTextEditProperties::TCharSet accepted = text->AcceptedChars();
    for (const char16_t wildcard : {underscore, percent}) {
        if (wildcard < accepted.size()) {
            accepted.set(wildcard, accept);
        }
    }
    text->SetAcceptedChars(accepted);
}

// Collects every character set in the accepted set, in ascending code order, rather than only the
// two wildcards.
rtl::UnicodeString AcceptedFilterWildcards(const TuiCustomEditProperties& properties) {
    const auto* text = dynamic_cast<const TuiCustomTextEditProperties*>(&properties);
    rtl::UnicodeString wildcards;
    if (text == nullptr) {
        return wildcards;
    }
    const TuiCustomTextEditProperties::TCharSet& accepted = text->AcceptedChars();
    for (size_t ch = 0; ch < accepted.size(); ++ch) {
        if (accepted.test(ch)) {
            wildcards += static_cast<char16_t>(ch);
        }
    }
    return wildcards;
}

const TuiFilterCurrencyEditHelper& TuiFilterCurrencyEditHelper::Instance() {
    static const TuiFilterCurrencyEditHelper helper;
    return helper;
}

const rtl::TMetaclass* TuiFilterCurrencyEditHelper::FilterEditClass() const {
    return &TuiCurrencyEdit::StaticClass();
}

TuiFilterControlOperators TuiFilterCurrencyEditHelper::GetSupportedOperators(TuiCustomEditProperties&,
                                                                             const TuiValueType*, bool extended) const {
    return NumericFilterControlOperators(extended);
}

// The text preparation runs first. Then both bounds are set to 0, and currency properties become
// nullable with an empty null string.
void TuiFilterCurrencyEditHelper::PrepareFilterProperties(TuiCustomEditProperties& target,
                                                          const TuiCustomEditProperties& source,
                                                          bool keepButtons) const {
    TuiFilterTextEditHelper::PrepareFilterProperties(target, source, keepButtons);
    target.SetMinValue(0);
    target.SetMaxValue(0);
    if (auto* currency = dynamic_cast<TuiCustomCurrencyEditProperties*>(&target)) {
        currency->SetNullable(true);
        currency->SetNullString({});
    }
}

} // namespace ui
