/*
 * Holds the status bar's panel model: each panel owns one style object created from a registered
 * class, and the style draws the panel's content and gives non-sizable panels their width. The
 * setters of panels and styles funnel into TCollectionItem::Changed, which reaches the panels
 * collection's Update and makes the bar recalculate. Width and minimum width are the panel's own
 * only once assigned and only for a sizable style; otherwise the style decides, and the Real
 * variants add the border allowance and the size grip. A registry built on first use maps style
 * classes to descriptions and to a query saying whether a style is restricted to special hosts.
 */
#include "ui/pagecontrol/statusbar/uxStatusBarPanels.h"

#include "rtl/core/ClassRegistry.h"
#include "ui/core/objects/uxException.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "ui/pagecontrol/statusbar/uxStatusBarContainerPanelStyle.h"
#include "ui/pagecontrol/statusbar/uxStatusBarIndicatorPanelStyles.h"
#include "ui/pagecontrol/statusbar/uxStatusBarStrs.h"
#include "ui/pagecontrol/statusbar/uxStatusBarTextPanelStyle.h"
#include "vcl/graphics/Font.h"

#include <algorithm>
#include <map>

namespace ui {

namespace {

constexpr int32_t DefaultPanelMinWidth = 20;
constexpr int32_t DefaultPanelWidth = 50;
// The bevel a style that draws no borders of its own leaves room for.
constexpr int32_t PanelBorderAllowance = 2;

// The panel styles, and the class query each registration recorded.
struct TStatusBarPanelStyleRegistry {
    TuiRegisteredClasses Classes{false};
    std::map<TuiClass, TuxPanelStyleClassQuery> RestrictedToSpecialHosts;
};

std::unique_ptr<TStatusBarPanelStyleRegistry>& PanelStyleRegistry() {
    // Kept behind a pointer so FinalizeStatusBarUnit can drop the whole registry; lookups that
    // must not create it read this directly.
    static std::unique_ptr<TStatusBarPanelStyleRegistry> registry;
    return registry;
}

TStatusBarPanelStyleRegistry& MadePanelStyleRegistry() {
    std::unique_ptr<TStatusBarPanelStyleRegistry>& registry = PanelStyleRegistry();
    // Built on first use, whichever registration or lookup comes first.
    if (!registry) {
        registry = std::make_unique<TStatusBarPanelStyleRegistry>();
    }
    return *registry;
}

} // namespace

// Panel style.

TuxStatusBarPanelStyle::TuxStatusBarPanelStyle(TuxStatusBarPanel* owner)
    : FOwner(owner), FFont(std::make_unique<vcl::TFont>()) {
    // Any change to the style's font goes through FontChanged, which turns ParentFont off unless
    // the change came from ParentFontChanged.
    FFont->SetOnChange([this](rtl::TObject*) { FontChanged(); });
    ParentFontChanged();
}

TuxStatusBarPanelStyle::~TuxStatusBarPanelStyle() = default;

void TuxStatusBarPanelStyle::Assign(const rtl::TPersistent* source) {
    const auto* style = dynamic_cast<const TuxStatusBarPanelStyle*>(source);
    if (!style) {
        rtl::TPersistent::Assign(source);
        return;
    }
    TuxStatusBarPanels& panels = StatusBar().Panels();
    // Batches the many Changed calls of DoAssign; EndUpdate also runs before a rethrow, so the
    // panels are not left in update mode.
    panels.BeginUpdate();
    try {
        DoAssign(*style);
    } catch (...) {
        panels.EndUpdate();
        throw;
    }
    panels.EndUpdate();
}

TuxCustomStatusBar& TuxStatusBarPanelStyle::StatusBar() const {
    return FOwner->StatusBar();
}

void TuxStatusBarPanelStyle::SetAlignment(vcl::TAlignment value) {
    if (FAlignment != value) {
        FAlignment = value;
        Changed();
    }
}

vcl::TColor TuxStatusBarPanelStyle::Color() const {
    // Until a colour is assigned, the style follows the bar's colour.
    return FColorAssigned ? FColor : GetDefaultColor();
}

void TuxStatusBarPanelStyle::SetColor(vcl::TColor value) {
    // Setting a value equal to the default still marks the colour as assigned, so it stops
    // following the bar.
    if (FColorAssigned && FColor == value) {
        return;
    }
    FColor = value;
    FColorAssigned = true;
    Changed();
}

void TuxStatusBarPanelStyle::SetFont(const vcl::TFont& value) {
    // Assigning raises the font's OnChange, so setting a font turns ParentFont off.
    FFont->Assign(&value);
}

void TuxStatusBarPanelStyle::SetParentFont(bool value) {
    if (FParentFont == value) {
        return;
    }
    FParentFont = value;
    ParentFontChanged();
    Changed();
}

void TuxStatusBarPanelStyle::AdjustTextColor(vcl::TColor& color, bool active) const {
    // Only clDefault is replaced, by the bar's text colour for the active or inactive state; any
    // other colour is kept.
    if (color == vcl::clDefault) {
        StatusBar().AdjustDefaultTextColor(color, active);
    }
}

void TuxStatusBarPanelStyle::Changed() {
    FOwner->Changed();
}

void TuxStatusBarPanelStyle::AdjustRectForSizeGrip(vcl::TRect& rect) const {
    // Only the last panel makes room for a visible size grip, shrinking by the grip's width.
    if (FOwner->IsLastPanel() && StatusBar().IsSizeGripVisible()) {
        rect.Right -= StatusBar().Painter().GetSizeGripSize().cx;
    }
}

vcl::TColor TuxStatusBarPanelStyle::GetDefaultColor() const {
    return StatusBar().Color();
}

void TuxStatusBarPanelStyle::DrawContent(TuiCanvas& canvas, const vcl::TRect& rect,
                                         const TuxStatusBarPainter& painter) {
    painter.DrawPanelBackground(StatusBar(), FOwner, rect, canvas);
}

void TuxStatusBarPanelStyle::ParentFontChanged() {
    if (!FParentFont) {
        return;
    }
    // FSettingFont keeps FontChanged from treating this copy as a user change and clearing
    // ParentFont.
    FSettingFont = true;
    FFont->Assign(&StatusBar().Font());
    FSettingFont = false;
}

void TuxStatusBarPanelStyle::RestoreDefaults() {
    FAlignment = vcl::taLeftJustify;
    FColorAssigned = false;
    FColor = vcl::clDefault;
    FParentFont = true;
    ParentFontChanged();
    FOwner->Changed();
}

void TuxStatusBarPanelStyle::DoAssign(const TuxStatusBarPanelStyle& source) {
    // Starts from the defaults so that fields the source left at their default are reset too;
    // colour and font are copied only when the source set its own.
    RestoreDefaults();
    FAlignment = source.FAlignment;
    if (source.FColorAssigned) {
        SetColor(source.FColor);
    }
    if (!source.FParentFont) {
        // Copying the source's own font turns ParentFont off here as well, through FontChanged.
        SetFont(*source.FFont);
    }
}

void TuxStatusBarPanelStyle::FontChanged() {
    if (FSettingFont) {
        return;
    }
    FParentFont = false;
    Changed();
}

// Panel.

TuxStatusBarPanel::TuxStatusBarPanel(rtl::TCollection* collection) : rtl::TCollectionItem(collection) {
    if (!collection) {
        return;
    }
    TuxCustomStatusBar& bar = StatusBar();
    const rtl::TComponentStates states = bar.ComponentState();
    // While the bar loads or reads, no default style is created here.
    if (!states.Contains(rtl::TComponentState::csLoading) && !states.Contains(rtl::TComponentState::csReading)) {
        SetPanelStyleClass(&bar.GetDefaultPanelStyleClass());
    }
    FBiDiMode = bar.BiDiMode();
}

TuxStatusBarPanel::~TuxStatusBarPanel() = default;

void TuxStatusBarPanel::Assign(const rtl::TPersistent* source) {
    const auto* panel = dynamic_cast<const TuxStatusBarPanel*>(source);
    if (!panel) {
        rtl::TCollectionItem::Assign(source);
        return;
    }
    rtl::TCollection& panels = *Collection();
    panels.BeginUpdate();
    try {
        // Order matters: the class is set before the style is copied, so SetPanelStyle assigns
        // into a style of the source's class. MinWidth comes before Width because SetWidth clamps
        // to the minimum. ParentBiDiMode comes after BiDiMode because SetBiDiMode clears it.
        ResetDefaults();
        SetPanelStyleClassName(panel->PanelStyleClassName());
        SetPanelStyle(panel->PanelStyle());
        SetVisible(panel->FVisible);
        SetBevel(panel->FBevel);
        SetBiDiMode(panel->FBiDiMode);
        SetFixed(panel->FFixed);
        if (panel->FMinWidthAssigned) {
            SetMinWidth(panel->FMinWidth);
        }
        SetParentBiDiMode(panel->FParentBiDiMode);
        SetText(panel->FText);
        if (panel->FWidthAssigned) {
            SetWidth(panel->FWidth);
        }
        FOnClick = panel->FOnClick;
        FOnDblClick = panel->FOnDblClick;
        FOnDrawPanel = panel->FOnDrawPanel;
    } catch (...) {
        panels.EndUpdate();
        throw;
    }
    panels.EndUpdate();
}

rtl::UnicodeString TuxStatusBarPanel::GetDisplayName() const {
    // An empty caption falls back to the collection item's default name.
    return FText.empty() ? rtl::TCollectionItem::GetDisplayName() : FText;
}

TuxCustomStatusBar& TuxStatusBarPanel::StatusBar() const {
    // The owning collection must be a TuxStatusBarPanels.
    return static_cast<TuxStatusBarPanels*>(Collection())->StatusBar();
}

void TuxStatusBarPanel::SetBevel(TuxStatusBarPanelBevel value) {
    if (FBevel != value) {
        FBevel = value;
        Changed();
    }
}

void TuxStatusBarPanel::SetBiDiMode(vcl::TBiDiMode value) {
    // An explicit mode always unlinks the panel from the bar, even when it equals the current one.
    FParentBiDiMode = false;
    if (FBiDiMode != value) {
        FBiDiMode = value;
        Changed();
    }
}

void TuxStatusBarPanel::SetParentBiDiMode(bool value) {
    if (FParentBiDiMode == value) {
        return;
    }
    if (value) {
        // SetBiDiMode clears the flag, so the flag is set only after the bar's mode is copied.
        SetBiDiMode(StatusBar().BiDiMode());
    }
    FParentBiDiMode = value;
    Changed();
}

bool TuxStatusBarPanel::Fixed() const {
    // A style that is not sizable always makes the panel fixed.
    return IsSizableStyle() ? FFixed : true;
}

void TuxStatusBarPanel::SetFixed(bool value) {
    if (FFixed != value) {
        FFixed = value;
        Changed();
    }
}

int32_t TuxStatusBarPanel::MinWidth() const {
    // The stored minimum counts only once assigned and with a sizable style; otherwise the style's
    // minimum applies, or 20 without a style.
    return FMinWidthAssigned && IsSizableStyle() ? FMinWidth : GetDefaultMinWidth();
}

void TuxStatusBarPanel::SetMinWidth(int32_t value) {
    FMinWidth = std::max(0, value);
    FMinWidthAssigned = true;
    // A raised width is the panel's own from now on, so Width reads the new minimum rather than the default.
    if ((FWidthAssigned ? FWidth : DefaultPanelWidth) < FMinWidth) {
        FWidth = FMinWidth;
        FWidthAssigned = true;
    }
    Changed();
}

int32_t TuxStatusBarPanel::Width() const {
    return FWidthAssigned && IsSizableStyle() ? FWidth : GetDefaultWidth();
}

void TuxStatusBarPanel::SetWidth(int32_t value) {
    // Clamped to the stored minimum even if it was never assigned: SetWidth(10) with FMinWidth 20
    // stores 20.
    FWidth = std::max(value, FMinWidth);
    FWidthAssigned = true;
    Changed();
}

void TuxStatusBarPanel::SetText(rtl::UnicodeStringView value) {
    if (FText != value) {
        FText = value;
        Changed();
    }
}

void TuxStatusBarPanel::SetVisible(bool value) {
    if (FVisible == value) {
        return;
    }
    FVisible = value;
    if (FPanelStyle) {
        // Lets the style follow, e.g. the container style shows or hides its control.
        FPanelStyle->VisibleChanged();
    }
    Changed();
}

void TuxStatusBarPanel::SetPanelStyle(const TuxStatusBarPanelStyle* value) {
    // Only copies settings into the current style and never changes the class; a null value, or no
    // current style, does nothing.
    if (FPanelStyle && value) {
        FPanelStyle->Assign(value);
    }
}

void TuxStatusBarPanel::SetPanelStyleClass(TuiClass value) {
    // The same class, or one the bar refuses, leaves everything as it is.
    if (value == FPanelStyleClass || !StatusBar().AcceptsPanelStyleClass(value)) {
        return;
    }
    // The old style is freed before the class changes, so if FreePanelStyle throws, the panel
    // keeps its old class and style.
    FreePanelStyle();
    FPanelStyleClass = value;
    CreatePanelStyle();
    StatusBar().Invalidate();
}

rtl::UnicodeString TuxStatusBarPanel::PanelStyleClassName() const {
    return FPanelStyle ? rtl::UnicodeString(FPanelStyle->ClassType().ClassName()) : rtl::UnicodeString();
}

void TuxStatusBarPanel::SetPanelStyleClassName(rtl::UnicodeStringView value) {
    SetPanelStyleClass(GetRegisteredStatusBarPanelStyles().FindClassByName(value));
}

void TuxStatusBarPanel::DoClick() {
    if (FOnClick) {
        FOnClick(this);
    }
}

void TuxStatusBarPanel::DoDblClick() {
    if (FOnDblClick) {
        FOnDblClick(this);
    }
}

int32_t TuxStatusBarPanel::GetRealMinWidth() const {
    return AdjustWidthForStyle(MinWidth());
}

int32_t TuxStatusBarPanel::GetRealWidth() const {
    return AdjustWidthForStyle(Width());
}

void TuxStatusBarPanel::Changed() {
    // Changed(false) reports this item alone; the panels' Update then recalculates the bar.
    rtl::TCollectionItem::Changed(false);
}

void TuxStatusBarPanel::ResetDefaults() {
    FVisible = true;
    FMinWidth = DefaultPanelMinWidth;
    FWidth = DefaultPanelWidth;
    FFixed = true;
    FParentBiDiMode = true;
    FBevel = uxpbLowered;
    FMinWidthAssigned = false;
    FWidthAssigned = false;
    // Reports a change to all items, since the defaults were written straight to the fields.
    rtl::TCollectionItem::Changed(true);
}

void TuxStatusBarPanel::CreatePanelStyle() {
    if (FPanelStyleClass) {
        // The panel is passed to CreateInstance as the new style's owner; a null class leaves the
        // panel without a style.
        FPanelStyle.reset(static_cast<TuxStatusBarPanelStyle*>(FPanelStyleClass->CreateInstance(this)));
    }
}

void TuxStatusBarPanel::FreePanelStyle() {
    if (!FPanelStyle) {
        return;
    }
    // Outside loading and updating, a style that cannot be deleted (an inherited container) raises
    // an exception and stays in place.
    if (!StatusBar().IsLoadingOrUpdating() && !FPanelStyle->CanDelete()) {
        throw EuxException(LoadResStringText(suxStatusBarCannotDeleteAncestorStyle));
    }
    FPanelStyle.reset();
}

int32_t TuxStatusBarPanel::GetDefaultMinWidth() const {
    return FPanelStyle ? FPanelStyle->GetMinWidth() : DefaultPanelMinWidth;
}

int32_t TuxStatusBarPanel::GetDefaultWidth() const {
    // A sizable style starts at 50; otherwise the style's minimum is also the width.
    return IsSizableStyle() ? DefaultPanelWidth : GetDefaultMinWidth();
}

// e.g. width 50 in a style that draws no borders gives 52, or 68 for the last panel with a visible
// 16-pixel size grip.
int32_t TuxStatusBarPanel::AdjustWidthForStyle(int32_t width) const {
    if (!FPanelStyle) {
        return width;
    }
    if (!FPanelStyle->DrawsOwnBorders()) {
        width += PanelBorderAllowance;
    }
    if (IsLastPanel() && StatusBar().IsSizeGripVisible()) {
        width += StatusBar().Painter().GetSizeGripSize().cx;
    }
    return width;
}

bool TuxStatusBarPanel::IsLastPanel() const {
    // Counts by position in the collection, hidden panels included.
    return Index() == Collection()->Count() - 1;
}

// Panels.

TuxStatusBarPanels::TuxStatusBarPanels(TuxCustomStatusBar* bar, const rtl::TMetaclass& panelClass)
    : rtl::TOwnedCollection(bar, panelClass), FStatusBar(bar) {}

void TuxStatusBarPanels::Update(rtl::TCollectionItem* /*item*/) {
    // Any panel change lays the bar out again; which item changed is not used.
    FStatusBar->Recalculate();
}

// Registry.

const TuiRegisteredClasses& GetRegisteredStatusBarPanelStyles() {
    return MadePanelStyleRegistry().Classes;
}

void RegisterStatusBarPanelStyleClass(const rtl::TMetaclass& styleClass, rtl::UnicodeStringView description,
                                      TuxPanelStyleClassQuery isRestrictedToSpecialHosts) {
    TStatusBarPanelStyleRegistry& registry = MadePanelStyleRegistry();
    // A class already registered is ignored, and it keeps its first description and query.
    if (registry.Classes.IndexOfClass(&styleClass) != -1) {
        return;
    }
    registry.Classes.Register(&styleClass, description);
    registry.RestrictedToSpecialHosts.emplace(&styleClass, isRestrictedToSpecialHosts);
}

void UnregisterStatusBarPanelStyle(const rtl::TMetaclass& styleClass) {
    if (const std::unique_ptr<TStatusBarPanelStyleRegistry>& registry = PanelStyleRegistry()) {
        registry->Classes.Unregister(&styleClass);
        registry->RestrictedToSpecialHosts.erase(&styleClass);
    }
}

bool IsPanelStyleRestrictedToSpecialHosts(const rtl::TMetaclass& styleClass) {
    if (const std::unique_ptr<TStatusBarPanelStyleRegistry>& registry = PanelStyleRegistry()) {
        const auto& answers = registry->RestrictedToSpecialHosts;
        // Walks from the class up through its parents; the nearest one with a recorded query
        // decides, by calling that query.
        for (TuiClass ancestor = &styleClass; ancestor; ancestor = ancestor->ClassParent()) {
            if (const auto found = answers.find(ancestor); found != answers.end()) {
                return found->second();
            }
        }
    }
    // With no registry or no registered ancestor, the base style's answer is used.
    return TuxStatusBarPanelStyle::IsRestrictedToSpecialHosts();
}

void InitializeStatusBarUnit() {
    // The strings go first because the style descriptions are loaded from them.
    RegisterStatusBarStrs();
    RegisterStatusBarPanelStyle<TuxStatusBarTextPanelStyle>(LoadResStringText(suxStatusBarTextPanelStyleDescription));
    RegisterStatusBarPanelStyle<TuxStatusBarContainerPanelStyle>(
        LoadResStringText(suxStatusBarContainerPanelStyleDescription));
    RegisterStatusBarPanelStyle<TuxStatusBarKeyboardStatePanelStyle>(
        LoadResStringText(suxStatusBarKeyboardStatePanelStyleDescription));
    RegisterStatusBarPanelStyle<TuxStatusBarStateIndicatorPanelStyle>(
        LoadResStringText(suxStatusBarStateIndicatorPanelStyleDescription));
    // A stored bar names its panels' containers by class (RegisterClasses: windows.h may rename RegisterClass).
    rtl::RegisterClasses({&TuxStatusBarContainerControl::StaticClass()});
}

void FinalizeStatusBarUnit() {
    rtl::UnRegisterClass(TuxStatusBarContainerControl::StaticClass());
    UnregisterStatusBarStrs();
    UnregisterStatusBarPanelStyle(TuxStatusBarTextPanelStyle::StaticClass());
    UnregisterStatusBarPanelStyle(TuxStatusBarContainerPanelStyle::StaticClass());
    UnregisterStatusBarPanelStyle(TuxStatusBarKeyboardStatePanelStyle::StaticClass());
    UnregisterStatusBarPanelStyle(TuxStatusBarStateIndicatorPanelStyle::StaticClass());
    // Drops the registry, so a later registration builds a new one.
    PanelStyleRegistry().reset();
}

} // namespace ui
