/*
 * Implements the edit style's six edit values on top of the container style's per-value assignment
 * flags. Getters go through ResolveEdit: it takes the field from the edit style that
 * AssignedSource names for the value, or else asks the parent style's same getter, or else returns
 * a fixed default. Setters go through StoreEdit, which writes the field, flags the value and marks
 * the style changed. Every setter except SetButtonStyle, and the default-controller switch too,
 * writes to the style that EditMainStyle returns, so calling one on a state style changes the
 * normal style. The file also names the values, reports which stay unpublished, and supplies the
 * factory for an edit style controller's styles.
 */
#include "ui/editors/framework/properties/uiEditStyle.h"

#include "ui/editors/framework/control/uiCustomEdit.h"

namespace ui {

TuiCustomEditStyle::TuiCustomEditStyle(rtl::TPersistent* owner, bool directAccess, TuiCustomEditStyle* parentStyle,
                                       TuiEditStyleState state)
    : TuiContainerStyle(owner, directAccess, parentStyle, state) {}

void TuiCustomEditStyle::Assign(const rtl::TPersistent* source) {
    // A source that is not an edit style, including null, gets only the container assignment and
    // leaves the edit values untouched.
    const auto* style = dynamic_cast<const TuiCustomEditStyle*>(source);
    if (style == nullptr) {
        TuiContainerStyle::Assign(source);
        return;
    }
    // The bracket puts the field copy, the container assignment and MarkChanged into one update.
    BeginUpdate();
    // The whole struct is copied, PopupCloseButton included; FIgnoresDefaultController is not
    // copied.
    FEditValues = style->FEditValues;
    TuiContainerStyle::Assign(source);
    MarkChanged();
    EndUpdate();
}

bool TuiCustomEditStyle::IgnoresDefaultController() const {
    // Read from the main style, so every state style reports the normal style's flag.
    return EditMainStyle().FIgnoresDefaultController;
}

void TuiCustomEditStyle::SetIgnoresDefaultController(bool value) {
    TuiCustomEditStyle& main = EditMainStyle();
    if (main.FIgnoresDefaultController == value) {
        return;
    }
    // Attaches to or leaves the default controller, keeping a controller of its own.
    TuiStyleController* own = main.StyleController();
    main.FIgnoresDefaultController = value;
    // The same controller is set again after the flag changes, so SetStyleController runs with the
    // new flag already in place; DefaultStyleController reads that flag.
    main.SetStyleController(own);
}

TuiStyleController* TuiCustomEditStyle::DefaultStyleController() const {
    // While the flag is set, the style sees no default controller.
    return IgnoresDefaultController() ? nullptr : TuiContainerStyle::DefaultStyleController();
}

template <class T>
T TuiCustomEditStyle::ResolveEdit(TuiEditStyleValue value, T TEditValues::*field,
                                  T (TuiCustomEditStyle::*getter)() const, T defaultValue) const {
    // An unassigned value, or one whose source is not an edit style, falls through to the parent
    // or the default.
    if (const auto* source = dynamic_cast<const TuiCustomEditStyle*>(AssignedSource(value))) {
        return source->FEditValues.*field;
    }
    const TuiCustomEditStyle* parent = ParentStyle();
    // A focused style with no assigned Gradient calls the normal style's Gradient(), which
    // resolves again; the normal style has no parent, so it returns false.
    return parent != nullptr ? (parent->*getter)() : defaultValue;
}

template <class T>
void TuiCustomEditStyle::StoreEdit(TuiEditStyleValue value, T TEditValues::*field, T newValue) {
    // The early return needs both the flag and an equal value. For example, setting btsDefault on
    // a fresh style still stores it and flags it, even though the field already holds btsDefault.
    if (HoldsValue(value) && FEditValues.*field == newValue) {
        return;
    }
    FEditValues.*field = newValue;
    FlagValue(value);
    MarkChanged();
}

TuiEditButtonStyle TuiCustomEditStyle::ButtonStyle() const {
    return ResolveEdit(esvButtonStyle, &TEditValues::ButtonStyle, &TuiCustomEditStyle::ButtonStyle, btsDefault);
}

void TuiCustomEditStyle::SetButtonStyle(TuiEditButtonStyle value) {
    // Unlike the other setters, this one stores on the style it is called on, so a state style can
    // hold its own button style.
    StoreEdit(esvButtonStyle, &TEditValues::ButtonStyle, value);
}

TuiEditButtonTransparency TuiCustomEditStyle::ButtonTransparency() const {
    return ResolveEdit(esvButtonTransparency, &TEditValues::ButtonTransparency, &TuiCustomEditStyle::ButtonTransparency,
                       ebtNone);
}

void TuiCustomEditStyle::SetButtonTransparency(TuiEditButtonTransparency value) {
    EditMainStyle().StoreEdit(esvButtonTransparency, &TEditValues::ButtonTransparency, value);
}

TuiEditPopupBorderStyle TuiCustomEditStyle::PopupBorderStyle() const {
    return ResolveEdit(esvPopupBorderStyle, &TEditValues::PopupBorderStyle, &TuiCustomEditStyle::PopupBorderStyle,
                       epbsDefault);
}

void TuiCustomEditStyle::SetPopupBorderStyle(TuiEditPopupBorderStyle value) {
    EditMainStyle().StoreEdit(esvPopupBorderStyle, &TEditValues::PopupBorderStyle, value);
}

void TuiCustomEditStyle::SetPopupCloseButton(bool value) {
    TuiCustomEditStyle& main = EditMainStyle();
    // PopupCloseButton is not a style value: it is never flagged or resolved, only compared and
    // marked changed.
    if (main.FEditValues.PopupCloseButton != value) {
        main.FEditValues.PopupCloseButton = value;
        main.MarkChanged();
    }
}

bool TuiCustomEditStyle::GradientButtons() const {
    return ResolveEdit(esvGradientButtons, &TEditValues::GradientButtons, &TuiCustomEditStyle::GradientButtons, false);
}

void TuiCustomEditStyle::SetGradientButtons(bool value) {
    EditMainStyle().StoreEdit(esvGradientButtons, &TEditValues::GradientButtons, value);
}

bool TuiCustomEditStyle::Gradient() const {
    return ResolveEdit(esvGradient, &TEditValues::Gradient, &TuiCustomEditStyle::Gradient, false);
}

void TuiCustomEditStyle::SetGradient(bool value) {
    EditMainStyle().StoreEdit(esvGradient, &TEditValues::Gradient, value);
}

TuiDirection TuiCustomEditStyle::GradientDirection() const {
    return ResolveEdit(esvGradientDirection, &TEditValues::GradientDirection, &TuiCustomEditStyle::GradientDirection,
                       dirDown);
}

void TuiCustomEditStyle::SetGradientDirection(TuiDirection value) {
    EditMainStyle().StoreEdit(esvGradientDirection, &TEditValues::GradientDirection, value);
}

bool TuiCustomEditStyle::StyleValueNameOf(int32_t value, rtl::UnicodeString& name) const {
    static constexpr const char16_t* names[] = {u"ButtonStyle",     u"ButtonTransparency", u"PopupBorderStyle",
                                                u"GradientButtons", u"Gradient",           u"GradientDirection"};
    // Only indices 10 up to CountStyleValues() - 1 are named here. For example, 12 gives names[2],
    // "PopupBorderStyle", and 3 goes to the container.
    if (value < esvButtonStyle || value >= CountStyleValues()) {
        return TuiContainerStyle::StyleValueNameOf(value, name);
    }
    name = names[value - esvButtonStyle];
    return true;
}

TuiContainerStyleValues TuiCustomEditStyle::GetUnpublishedStyleValues() const {
    // An owning editor decides. Any other owner, or none, gets the edit style's own set.
    if (const auto* edit = dynamic_cast<const TuiCustomEdit*>(GetOwner())) {
        return edit->GetUnpublishedStyleValues();
    }
    return EditUnpublishedValues();
}

TuiContainerStyleValues TuiCustomEditStyle::EditUnpublishedValues() const {
    // The button style is not added, so it stays published.
    TuiContainerStyleValues values = TuiContainerStyle::GetUnpublishedStyleValues();
    for (const TuiEditStyleValue value :
         {esvButtonTransparency, esvPopupBorderStyle, esvGradientButtons, esvGradient, esvGradientDirection}) {
        values.Include(value);
    }
    return values;
}

TuiContainerStyleValues WithButtonStyleValuesPublished(TuiContainerStyleValues values) {
    // Removes three values from whatever set it is given; values already absent stay absent.
    for (const TuiEditStyleValue value : {esvButtonStyle, esvButtonTransparency, esvGradientButtons}) {
        values.Exclude(value);
    }
    return values;
}

std::unique_ptr<TuiContainerStyle> MakeEditStyle(rtl::TPersistent* owner, TuiContainerStyle* parentStyle,
                                                 TuiContainerStyleState state) {
    // parentStyle must be null or an edit style, because static_cast does not check. Styles made
    // here have directAccess false.
    return std::make_unique<TuiEditStyle>(owner, false, static_cast<TuiCustomEditStyle*>(parentStyle), state);
}

// The controller builds its four styles through MakeEditStyle.
TuiEditStyleController::TuiEditStyleController(rtl::TComponent* owner) : TuiStyleController(owner, MakeEditStyle) {}

} // namespace ui
