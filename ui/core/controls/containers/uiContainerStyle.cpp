/*
 * Resolves each value of a container's style in four states: normal, focused, disabled and hot.
 * The normal-state style, built with no parent, owns the font and look-and-feel, and the other
 * states forward to it. Getters walk AssignedSource: this style's assigned values first, then the
 * same-state style of the active style controller, and on along that controller's own chain. When
 * nothing is assigned, a Fallback method derives the value from the look, the host or the parent
 * style. Setters use Store, which flags the value and calls MarkChanged. Nested
 * BeginUpdate/EndUpdate calls hold back OnChanged until the outermost EndUpdate, and direct-access
 * styles skip controllers and notifications.
 */
#include "ui/core/controls/containers/uiContainerStyle.h"

#include "rtl/io/Filer.h"
#include "rtl/text/StringUtils.h"
#include "ui/core/controls/containers/uiStyleController.h"
#include "ui/core/painters/uiLookAndFeels.h"

#include <algorithm>

namespace ui {

namespace {

// How a focused or hot style's border answers for the main style's while hot tracking is on.
TuiContainerBorderStyle EmphasisedBorderStyle(TuiContainerBorderStyle style) {
    // Example: a hot style over a cbsSingle main style shows cbsThick; thick, 3-D and the other
    // styles stay as they are.
    switch (style) {
    case cbsNone:
        return cbsFlat;
    case cbsSingle:
        return cbsThick;
    case cbsFlat:
        return cbs3D;
    default:
        return style;
    }
}

// A direct-access style marks these four values assigned from construction.
constexpr TuiContainerStyleValues DirectAccessValues{csvColor, csvFont, csvTextColor, csvTextStyle};

} // namespace

// Only non-normal states keep a parent; a normal style gets nullptr even when a parent is passed.
TuiContainerStyle::TuiContainerStyle(rtl::TPersistent* owner, bool directAccess, TuiContainerStyle* parentStyle,
                                     TuiContainerStyleState state)
    : TuiInterfacedPersistent(owner), FDirectAccess(directAccess),
      FParentStyle(state == cssNormal ? nullptr : parentStyle), FState(state),
      FDisplayFont(std::make_unique<vcl::TFont>()) {
    if (FDirectAccess) {
        FAssignedValues = DirectAccessValues;
    }
    // Styles for the other states own no font or look-and-feel: their Font() and LookAndFeel()
    // reach the main style.
    if (!IsMainStyle()) {
        return;
    }
    FOwnFont = std::make_unique<vcl::TFont>();
    FFont = FOwnFont.get();
    if (!FDirectAccess) {
        // Edits to the owned font flag csvFont through FontChanged, unless the flag is locked.
        FOwnFont->SetOnChange([this](rtl::TObject*) { FontChanged(); });
    }
    FLookAndFeel = std::make_unique<TuiLookAndFeel>(this);
    FLookAndFeel->SetOnChanged([this](TuiLookAndFeel*, TuiLookAndFeelValues) { MarkChanged(); });
    if (!FDirectAccess) {
        // A null controller is replaced by the default one, so a new main style listens to the
        // global controller.
        SetStyleController(nullptr);
    }
}

TuiContainerStyle::~TuiContainerStyle() {
    // Set first so that CheckChanged raises no OnChanged during teardown.
    FDestroying = true;
    if (IsMainStyle() && FStyleController != nullptr) {
        FStyleController->RemoveStyleListener(this);
        FStyleController = nullptr;
    }
    if (FOwnFont) {
        // The handler captures this, so it is cleared before the style goes away.
        FOwnFont->SetOnChange({});
    }
}

IuiContainerStyleHost* TuiContainerStyle::Host() const {
    // Null when the owner is no host; callers then use defaults.
    return dynamic_cast<IuiContainerStyleHost*>(GetOwner());
}

void TuiContainerStyle::Assign(const rtl::TPersistent* source) {
    const auto* style = dynamic_cast<const TuiContainerStyle*>(source);
    if (style == nullptr) {
        TuiInterfacedPersistent::Assign(source);
        return;
    }
    // The update bracket turns the copies below into a single OnChanged.
    BeginUpdate();
    if (IsMainStyle() && !FDirectAccess) {
        SetStyleController(style->StyleController());
        FLookAndFeel->Assign(&style->LookAndFeel());
    }
    // The assigned set is copied last, after the font copy, so the result matches the source's set
    // exactly.
    FValues = style->FValues;
    AssignFontFrom(*style);
    FAssignedValues = style->FAssignedValues;
    // Forces a notification at EndUpdate even when no copied value differed.
    MarkChanged();
    EndUpdate();
}

void TuiContainerStyle::AssignFontFrom(const TuiContainerStyle& source) {
    if (FDirectAccess) {
        // A direct-access style refers to the source's font instead of copying it.
        FFont = &source.Font();
        FValues.TextColor = source.TextColor();
        return;
    }
    // Locking keeps the font copy from flagging csvFont; the assigned set comes from the source
    // instead.
    LockFontFlag(true);
    Font().Assign(&source.Font());
    if (source.FDirectAccess) {
        // A direct-access source keeps its text color apart from its font, so the color is written
        // into the copy.
        Font().SetColor(source.TextColor());
    }
    LockFontFlag(false);
    FValues.TextColor = source.TextColor();
    FValues.TextStyle = source.TextStyle();
}

void TuiContainerStyle::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never goes below zero.
    if (FUpdateCount > 0) {
        --FUpdateCount;
        CheckChanged();
    }
}

void TuiContainerStyle::MarkChanged() {
    FModified = true;
    CheckChanged();
}

void TuiContainerStyle::CheckChanged() {
    // A pending change waits in FModified until the last update ends.
    if (!FModified || FUpdateCount > 0) {
        return;
    }
    FModified = false;
    // Direct-access styles never notify.
    if (!FDestroying && !FDirectAccess && FOnChanged) {
        FOnChanged(this);
    }
}

TuiContainerStyleValues TuiContainerStyle::AssignedValues() const {
    if (!FDirectAccess) {
        return FAssignedValues;
    }
    // A direct-access style reports every value as assigned, whatever FAssignedValues holds.
    TuiContainerStyleValues all;
    for (int32_t value = 0; value < CountStyleValues(); ++value) {
        all.Include(static_cast<TuiContainerStyleValue>(value));
    }
    return all;
}

void TuiContainerStyle::SetAssignedValues(TuiContainerStyleValues values) {
    if (values == FAssignedValues) {
        return;
    }
    FAssignedValues = values;
    if (IsMainStyle()) {
        // csvFont may just have been cleared, so the main style fetches its font again from the
        // chain or the defaults.
        RefreshFont();
    }
    MarkChanged();
}

TuiStyleController* TuiContainerStyle::ActiveStyleController() const {
    return FDirectAccess ? nullptr : MainStyle().FStyleController;
}

TuiStyleController* TuiContainerStyle::StyleController() const {
    TuiStyleController* controller = ActiveStyleController();
    // Being attached to the default controller is reported the same as having none.
    return controller == DefaultStyleController() ? nullptr : controller;
}

TuiStyleController* TuiContainerStyle::DefaultStyleController() const {
    return GlobalStyleController();
}

bool TuiContainerStyle::ChainReaches(const TuiStyleController* controller) const {
    // Chains are acyclic (every link passes this test), so the walk ends; the count only bounds a damaged chain.
    for (size_t step = 0; controller != nullptr && step < 10000; ++step) {
        // Example: if this style's main uses C1 and C1's style uses C2, whose style is this main,
        // then attaching to C1 is refused.
        const TuiContainerStyle& main = controller->Style();
        if (&main == &MainStyle()) {
            return true;
        }
        controller = main.FStyleController;
    }
    // A walk that is still going after the bound is treated as reaching this style.
    return controller != nullptr;
}

void TuiContainerStyle::SetStyleController(TuiStyleController* controller) {
    TuiContainerStyle& main = MainStyle();
    // Controllers attach only to the main style, so other states forward.
    if (&main != this) {
        main.SetStyleController(controller);
        return;
    }
    TuiStyleController* global = GlobalStyleController();
    // The global controller's own style never attaches to any controller.
    if (FDirectAccess || (global != nullptr && GetOwner() == global)) {
        return;
    }
    if (controller == nullptr) {
        controller = DefaultStyleController();
    }
    // A controller that is going, or whose styles lead back here, is never attached to.
    if (controller != nullptr && (controller->IsDestroying() || ChainReaches(controller))) {
        return;
    }
    // Re-attaching the current controller does nothing and raises no change.
    if (controller == FStyleController) {
        return;
    }
    if (FStyleController != nullptr) {
        FStyleController->RemoveStyleListener(this);
    }
    FStyleController = controller;
    if (controller != nullptr) {
        controller->AddStyleListener(this);
    }
    // The font is re-derived from the new chain, then a change is marked.
    StyleControllerChanged();
}

void TuiContainerStyle::StyleControllerChanged() {
    RefreshFont();
    MarkChanged();
}

void TuiContainerStyle::StyleControllerFreed(TuiStyleController* controller) {
    TuiContainerStyle& main = MainStyle();
    // The notice concerns another controller, so it is ignored.
    if (main.FStyleController != controller) {
        return;
    }
    controller->RemoveStyleListener(&main);
    // Clearing the pointer first lets SetStyleController(nullptr) see a change and attach the
    // default controller.
    main.FStyleController = nullptr;
    main.SetStyleController(nullptr);
    // When the freed controller is the default one, it is refused as destroying, so the change is
    // raised here instead.
    if (main.FStyleController == nullptr) {
        main.StyleControllerChanged();
    }
}

const TuiContainerStyle* TuiContainerStyle::AssignedSource(TuiContainerStyleValue value) const {
    const TuiContainerStyle* style = this;
    for (size_t step = 0; style != nullptr && step < 10000; ++step) {
        if (style->FAssignedValues.Contains(value)) {
            return style;
        }
        const TuiStyleController* controller = style->ActiveStyleController();
        if (controller == nullptr) {
            return nullptr;
        }
        // Each step moves to the controller's style for this style's own state, e.g. focused to
        // the controller's focused style.
        const TuiContainerStyle* next = &controller->Styles(FState);
        // A controller whose style for this state is the current style ends the walk, so it cannot
        // spin.
        style = next == style ? nullptr : next;
    }
    return nullptr;
}

bool TuiContainerStyle::IsStyleValueAssigned(TuiContainerStyleValue value) const {
    return AssignedSource(value) != nullptr;
}

template <class T, class TFallback>
T TuiContainerStyle::Resolve(TuiContainerStyleValue value, T TValues::*field, TFallback fallback) const {
    const TuiContainerStyle* source = AssignedSource(value);
    // The fallback is a callable so it runs only when no assigned source exists.
    return source != nullptr ? source->FValues.*field : fallback();
}

template <class T>
T TuiContainerStyle::ResolveOnMain(TuiContainerStyleValue value, T TValues::*field, T fallback,
                                   T directAccessValue) const {
    // Edges, hot tracking, shadow and transparent border exist only on the main style, so every
    // state reads them there.
    if (FDirectAccess) {
        return directAccessValue;
    }
    return MainStyle().Resolve(value, field, [fallback] { return fallback; });
}

template <class T>
void TuiContainerStyle::Store(TuiContainerStyleValue value, T TValues::*field, T newValue) {
    // An equal but unassigned value still becomes assigned and notifies.
    if (FAssignedValues.Contains(value) && FValues.*field == newValue) {
        return;
    }
    FValues.*field = newValue;
    FAssignedValues.Include(value);
    MarkChanged();
}

vcl::TColor TuiContainerStyle::FallbackBorderColor() const {
    // Disabled borders are shadow-colored; the main style defaults to the window frame color;
    // other states take the parent's resolved color.
    if (FState == cssDisabled) {
        return vcl::clBtnShadow;
    }
    return IsMainStyle() ? vcl::clWindowFrame : FParentStyle->BorderColor();
}

TuiContainerBorderStyle TuiContainerStyle::FallbackBorderStyle() const {
    if (IsMainStyle()) {
        switch (LookAndFeel().Kind()) {
        case lfFlat:
            return cbsFlat;
        case lfStandard:
            return cbs3D;
        case lfUltraFlat:
            return cbsUltraFlat;
        case lfOffice11:
            return cbsOffice11;
        }
        // Any other look kind gets a 3-D frame.
        return cbs3D;
    }
    const TuiContainerBorderStyle parent = FParentStyle->BorderStyle();
    // Focused and hot states are emphasised only while the parent's hot tracking is on.
    const bool emphasised = (FState == cssFocused || FState == cssHot) && FParentStyle->HotTrack();
    return emphasised ? EmphasisedBorderStyle(parent) : parent;
}

vcl::TColor TuiContainerStyle::FallbackColor() const {
    const IuiContainerStyleHost* host = Host();
    // Without a host, the style behaves as if the parent color is preferred.
    const bool prefersParentColor = host == nullptr || host->PrefersParentColor();
    if (IsMainStyle()) {
        return prefersParentColor ? vcl::clBtnFace : vcl::clWindow;
    }
    // A disabled style falls back to button face only for hosts that don't prefer the parent
    // color.
    if (FState == cssDisabled && !prefersParentColor) {
        return vcl::clBtnFace;
    }
    return FParentStyle->Color();
}

vcl::TColor TuiContainerStyle::FallbackTextColor() const {
    if (FState == cssDisabled) {
        return vcl::clBtnShadow;
    }
    return IsMainStyle() ? Font().Color() : FParentStyle->TextColor();
}

vcl::TFontStyles TuiContainerStyle::FallbackTextStyle() const {
    return IsMainStyle() ? Font().Style() : FParentStyle->TextStyle();
}

vcl::TColor TuiContainerStyle::BorderColor() const {
    if (FDirectAccess) {
        return vcl::clDefault;
    }
    return Resolve(csvBorderColor, &TValues::BorderColor, [this] { return FallbackBorderColor(); });
}

void TuiContainerStyle::SetBorderColor(vcl::TColor value) {
    Store(csvBorderColor, &TValues::BorderColor, value);
}

TuiContainerBorderStyle TuiContainerStyle::BorderStyle() const {
    if (FDirectAccess) {
        return FAssignedValues.Contains(csvBorderStyle) ? FValues.BorderStyle : FallbackBorderStyle();
    }
    return Resolve(csvBorderStyle, &TValues::BorderStyle, [this] { return FallbackBorderStyle(); });
}

void TuiContainerStyle::SetBorderStyle(TuiContainerBorderStyle value) {
    Store(csvBorderStyle, &TValues::BorderStyle, value);
}

vcl::TColor TuiContainerStyle::Color() const {
    if (FDirectAccess) {
        return FValues.Color;
    }
    const IuiContainerStyleHost* host = Host();
    // For Color, the parent control's color wins even over an assigned color.
    if (IsMainStyle() && host != nullptr && host->ParentColor() && host->HasParentControl()) {
        return host->ParentControlColor();
    }
    return Resolve(csvColor, &TValues::Color, [this] { return FallbackColor(); });
}

vcl::TColor TuiContainerStyle::PaintColor() const {
    if (FDirectAccess) {
        return FValues.Color;
    }
    // For painting, an assigned color wins, and in-place hosts never take the parent control's
    // color.
    if (const TuiContainerStyle* source = AssignedSource(csvColor)) {
        return source->FValues.Color;
    }
    const IuiContainerStyleHost* host = Host();
    if (IsMainStyle() && host != nullptr && !host->IsInplace() && host->ParentColor() && host->HasParentControl()) {
        return host->ParentControlColor();
    }
    return FallbackColor();
}

void TuiContainerStyle::SetColor(vcl::TColor value) {
    Store(csvColor, &TValues::Color, value);
}

TuiBorders TuiContainerStyle::Edges() const {
    // All borders by default; direct-access styles report none.
    return ResolveOnMain(csvEdges, &TValues::Edges, uiAllBorders, TuiBorders{});
}

void TuiContainerStyle::SetEdges(TuiBorders value) {
    // Written on the main style so every state shares one value.
    MainStyle().Store(csvEdges, &TValues::Edges, value);
}

vcl::TFont& TuiContainerStyle::Font() const {
    return IsMainStyle() ? *FFont : FParentStyle->Font();
}

void TuiContainerStyle::SetFont(vcl::TFont& value) {
    if (!IsMainStyle()) {
        FParentStyle->SetFont(value);
        return;
    }
    if (FDirectAccess) {
        // Direct access refers to the given font instead of copying it.
        FFont = &value;
        return;
    }
    BeginUpdate();
    FOwnFont->Assign(&value);
    // Flagged here too because an assignment that leaves the font unchanged raises no OnChange.
    FAssignedValues.Include(csvFont);
    MarkChanged();
    EndUpdate();
}

// A font read equal to the default one reports no change and so would not flag itself: the entry flags it, whatever
// it holds.
void TuiContainerStyle::DefineProperties(rtl::TFiler& filer) {
    TuiInterfacedPersistent::DefineProperties(filer);
    // The marker is written only when the font is stored; reading it calls FlagValue(csvFont).
    filer.DefineMarkerProperty(
        u"IsFontAssigned", [this] { FlagValue(csvFont); }, IsStyleValueStored(csvFont));
}

bool TuiContainerStyle::IsStyleValueStored(TuiContainerStyleValue value) const {
    // Values this style does not hold are never stored.
    if (!HoldsValue(value)) {
        return false;
    }
    rtl::UnicodeString name;
    StyleValueNameOf(value, name);
    const IuiContainerStyleHost* host = Host();
    // The host decides by property name; the flag tells it the style is not the main one. With no
    // host, the value is stored.
    return host == nullptr || host->IsStylePropertyApplicable(name, !IsMainStyle());
}

void TuiContainerStyle::FontChanged() {
    // Internal copies run under the lock so they don't mark the font as the user's.
    if (FFontAssignedLockCount == 0) {
        FAssignedValues.Include(csvFont);
    }
    MarkChanged();
}

void TuiContainerStyle::LockFontFlag(bool lock) {
    if (lock) {
        ++FFontAssignedLockCount;
    } else if (FFontAssignedLockCount > 0) {
        --FFontAssignedLockCount;
    }
}

void TuiContainerStyle::ResetOwnFont() {
    // A default-constructed font supplies the reset values.
    const vcl::TFont defaults;
    FOwnFont->Assign(&defaults);
}

void TuiContainerStyle::RefreshFont() {
    // Only an unassigned font on a non-direct main style is derived.
    if (FDirectAccess || !IsMainStyle() || FAssignedValues.Contains(csvFont)) {
        return;
    }
    LockFontFlag(true);
    // csvFont is not in this style's own set, so the search reaches the controller chain.
    const TuiContainerStyle* source = AssignedSource(csvFont);
    const IuiContainerStyleHost* host = Host();
    if (source != nullptr) {
        FOwnFont->Assign(&source->Font());
    } else if (host == nullptr || !host->ParentFont()) {
        ResetOwnFont();
    }
    LockFontFlag(false);
}

bool TuiContainerStyle::HotTrack() const {
    // Direct-access example: unassigned gives true, assigned false gives false.
    const bool directAccessValue = !FAssignedValues.Contains(csvHotTrack) || FValues.HotTrack;
    return ResolveOnMain(csvHotTrack, &TValues::HotTrack, true, directAccessValue);
}

void TuiContainerStyle::SetHotTrack(bool value) {
    MainStyle().Store(csvHotTrack, &TValues::HotTrack, value);
}

bool TuiContainerStyle::Shadow() const {
    return ResolveOnMain(csvShadow, &TValues::Shadow, false, false);
}

void TuiContainerStyle::SetShadow(bool value) {
    MainStyle().Store(csvShadow, &TValues::Shadow, value);
}

vcl::TColor TuiContainerStyle::TextColor() const {
    if (FDirectAccess) {
        return FValues.TextColor;
    }
    return Resolve(csvTextColor, &TValues::TextColor, [this] { return FallbackTextColor(); });
}

void TuiContainerStyle::SetTextColor(vcl::TColor value) {
    Store(csvTextColor, &TValues::TextColor, value);
}

vcl::TFontStyles TuiContainerStyle::TextStyle() const {
    if (FDirectAccess) {
        // Direct-access text style comes from the font itself.
        return Font().Style();
    }
    return Resolve(csvTextStyle, &TValues::TextStyle, [this] { return FallbackTextStyle(); });
}

void TuiContainerStyle::SetTextStyle(vcl::TFontStyles value) {
    Store(csvTextStyle, &TValues::TextStyle, value);
}

bool TuiContainerStyle::TransparentBorder() const {
    return ResolveOnMain(csvTransparentBorder, &TValues::TransparentBorder, true, true);
}

void TuiContainerStyle::SetTransparentBorder(bool value) {
    MainStyle().Store(csvTransparentBorder, &TValues::TransparentBorder, value);
}

TuiLookAndFeel& TuiContainerStyle::LookAndFeel() const {
    return *MainStyle().FLookAndFeel;
}

vcl::TFont& TuiContainerStyle::DisplayFont() const {
    // Rebuilt on every call from Font() with the resolved text color and style. The returned
    // reference is overwritten by the next call.
    FDisplayFont->Assign(&Font());
    FDisplayFont->SetColor(TextColor());
    FDisplayFont->SetStyle(TextStyle());
    return *FDisplayFont;
}

bool TuiContainerStyle::StyleValueNameOf(int32_t value, rtl::UnicodeString& name) const {
    static constexpr const char16_t* names[] = {u"BorderColor", u"BorderStyle",      u"Color",  u"Edges",
                                                u"Font",        u"HotTrack",         u"Shadow", u"TextColor",
                                                u"TextStyle",   u"TransparentBorder"};
    // Out of range clears the name and fails; the table has ten entries.
    if (value < 0 || value >= 10) {
        name.clear();
        return false;
    }
    name = names[value];
    return true;
}

bool TuiContainerStyle::FindStyleValue(rtl::UnicodeStringView name, int32_t& value) const {
    rtl::UnicodeString candidate;
    for (int32_t index = 0; index < CountStyleValues(); ++index) {
        // Case-insensitive; the first match wins.
        if (StyleValueNameOf(index, candidate) && rtl::SameText(candidate, name)) {
            value = index;
            return true;
        }
    }
    return false;
}

TuiContainerStyleValues TuiContainerStyle::GetUnpublishedStyleValues() const {
    return {csvEdges, csvFont, csvHotTrack, csvShadow, csvTransparentBorder};
}

bool TuiContainerStyle::IsStylePropertyVisible(rtl::UnicodeStringView name) const {
    if (rtl::SameText(name, u"LookAndFeel") || rtl::SameText(name, u"StyleController")) {
        return false;
    }
    int32_t value = 0;
    // Unknown names, and indices of 32 or more, count as visible.
    if (!FindStyleValue(name, value) || value >= 32) {
        return true;
    }
    return !GetUnpublishedStyleValues().Contains(static_cast<TuiContainerStyleValue>(value));
}

void TuiContainerStyle::ResetToDefaults() {
    BeginUpdate();
    // Clearing every flag also re-derives the main style's font.
    SetAssignedValues({});
    if (IsMainStyle()) {
        FLookAndFeel->ResetAssignedValues();
        IuiContainerStyleHost* host = Host();
        if (host != nullptr) {
            host->SetParentColor(false);
            host->SetParentFont(true);
        } else if (!FDirectAccess) {
            LockFontFlag(true);
            // Without a host, the owned font returns to defaults under the lock, so it stays
            // unassigned.
            ResetOwnFont();
            LockFontFlag(false);
        }
        const TuiStyleController* controller = ActiveStyleController();
        // Parent color is switched back on for hosts that prefer it, unless the controller's style
        // assigns a color.
        if (host != nullptr && host->PrefersParentColor() &&
            !(controller != nullptr && controller->Style().IsStyleValueAssigned(csvColor))) {
            host->SetParentColor(true);
        }
    }
    EndUpdate();
}

TuiContainerStyles::TuiContainerStyles(rtl::TPersistent* owner, const TuiContainerStyleFactory& factory) {
    const auto make = [&](TuiContainerStyle* parent, TuiContainerStyleState state) {
        // An empty factory yields plain non-direct styles.
        return factory ? factory(owner, parent, state)
                       : std::make_unique<TuiContainerStyle>(owner, false, parent, state);
    };
    // The normal style is made first because the other three take it as their parent.
    FStyles[cssNormal] = make(nullptr, cssNormal);
    for (const TuiContainerStyleState state : {cssFocused, cssDisabled, cssHot}) {
        FStyles[state] = make(FStyles[cssNormal].get(), state);
    }
}

TuiContainerStyles::~TuiContainerStyles() {
    for (size_t i = FStyles.size(); i-- > 0;) {
        FStyles[i].reset();
    }
}

void TuiContainerStyles::SetOnChanged(const rtl::TNotifyEvent& handler) {
    // All four styles report to the same handler.
    for (const std::unique_ptr<TuiContainerStyle>& style : FStyles) {
        style->SetOnChanged(handler);
    }
}

} // namespace ui
