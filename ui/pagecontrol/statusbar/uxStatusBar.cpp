/*
 * Implements the status bar's layout, painting and input. Setters, messages, image list changes
 * and look-and-feel changes end in Recalculate, which runs UpdateLayout and CalculateLayout, and
 * so TuxStatusBarViewInfo::Calculate over the panel area GetPanelsBounds leaves inside the
 * painter's border. Paint and the mouse hit test both read the same view info, its visible panels
 * and the interleaved panel and separator widths, so they agree on where each panel sits. The
 * painter is chosen in UpdatePainter from the paint style, the theme state and any registered skin
 * painter. Layout is skipped until a painter is set and once destruction starts.
 */
#include "ui/pagecontrol/statusbar/uxStatusBar.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "ui/core/geometry/uiAutoWidth.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/pagecontrol/statusbar/uxStatusBarPainters.h"
#include "ui/pagecontrol/statusbar/uxStatusBarTextPanelStyle.h"
#include "vcl/controls/WinControl.h"
#include "vcl/forms/Form.h"
#include "vcl/forms/HintAction.h"
#include "vcl/imagelists/ImageList.h"
#include "vcl/system/Messages.h"

namespace ui {

TuxStatusBarPainterClass StatusBarSkinPainterClass = nullptr;

namespace {

constexpr int32_t DefaultStatusBarHeight = 20;
// Filled with the bar's Name when ClientToParentForm's walk up the parents runs out before it
// reaches the given form.
constexpr char16_t ParentIsNotParent[] = u"Parent given is not a parent of '%s'";

// The look and feel's painter is one of the registered skins' painters.
bool HasSkinPainter(const TuiLookAndFeel& lookAndFeel) {
    rtl::TObject* data = nullptr;
    TuiExtendedStylePainters* painters = ExtendedStylePainters();
    // Only the registry's yes or no matters here, and data is not read. With no registry or no
    // active painter, the look and feel has no skin.
    return painters && lookAndFeel.ActivePainter() && painters->DataOfPainter(lookAndFeel.ActivePainter(), data);
}

} // namespace

// View info.

void TuxStatusBarViewInfo::Calculate(const vcl::TRect& rect) {
    // Both lists are cleared first, so with no visible panels both stay empty. Paint then draws
    // the empty panel and PanelAtPoint finds nothing.
    FVisiblePanels.clear();
    FWidths.clear();
    TuxStatusBarPanels& panels = FStatusBar.Panels();
    for (int32_t i = 0; i < panels.Count(); ++i) {
        if (panels.Item(i).Visible()) {
            FVisiblePanels.push_back(&panels.Item(i));
        }
    }
    const auto count = static_cast<int32_t>(FVisiblePanels.size());
    if (count == 0) {
        return;
    }
    // Panels and separators alternate in one list. For example, 3 visible panels give 5 items: P S
    // P S P.
    TuiAutoWidthObject widths(2 * count - 1);
    const int32_t separatorWidth = FStatusBar.Painter().GetSeparatorWidth(FStatusBar);
    bool someMayGrow = false;
    for (int32_t i = 0; i < count; ++i) {
        const TuxStatusBarPanel& panel = *FVisiblePanels[i];
        TuiAutoWidthItem& item = widths.AppendItem();
        item.MinWidth = panel.GetRealMinWidth();
        item.Width = panel.GetRealWidth();
        const bool last = i == count - 1;
        // A non-fixed panel marks the bar as able to grow, so later fixed panels stay fixed. If
        // every panel is fixed, the last one is made non-fixed and takes the leftover width. For
        // example, with fixed panels of 100 and 50 in a 300-wide area, the second panel grows.
        if (!panel.Fixed()) {
            someMayGrow = true;
            item.Fixed = false;
        } else {
            // The last panel takes the rest when no earlier one may grow.
            item.Fixed = !(last && !someMayGrow);
        }
        if (!last) {
            TuiAutoWidthItem& separator = widths.AppendItem();
            // Minimum equals width, so separators keep the painter's separator width and never
            // shrink.
            separator.MinWidth = separatorWidth;
            separator.Width = separatorWidth;
            separator.Fixed = true;
        }
    }
    widths.SetAvailableWidth(rect.Width());
    widths.Calculate();
    // For example, widths of 100 + 1 + 199 in a 300-wide rect sum to 300, so the grip counts as
    // overlapped.
    FSizeGripOverlapped = widths.SumItemWidths() >= rect.Width();
    for (int32_t i = 0; i < widths.GetCount(); ++i) {
        FWidths.push_back(widths.GetItem(i).AutoWidth);
    }
}

// Walks the cells in the same order and with the same widths that DrawPanels uses, so a hit
// matches what is drawn.
TuxStatusBarPanel* TuxStatusBarViewInfo::PanelAtPoint(const vcl::TRect& rect, int32_t x, int32_t y) const {
    int32_t left = rect.Left;
    for (size_t i = 0; i < FWidths.size(); ++i) {
        const vcl::TRect cell{left, rect.Top, left + FWidths[i], rect.Bottom};
        // Even indexes are panels and odd ones are separators. Index 4 maps to panel 2, and any
        // index on a separator yields nothing.
        if (i % 2 == 0 && cell.Contains({x, y})) {
            return FVisiblePanels[i / 2];
        }
        left = cell.Right;
    }
    return nullptr;
}

// Bar.

TuxCustomStatusBar::TuxCustomStatusBar(rtl::TComponent* owner)
    : TuiControl(owner), FImageChangeLink(std::make_unique<vcl::TChangeLink>()) {
    // Virtual calls made during construction reach this class's own CreateViewInfo and
    // CreatePanels, not a derived class's overrides.
    FViewInfo = CreateViewInfo();
    vcl::TControlStyle style = ControlStyle();
    style.Exclude(vcl::csSetCaption);
    // Click and double-click styles feed MouseDown and MouseUp, which turn them into panel events.
    style.Include(vcl::csCaptureMouse).Include(vcl::csClickEvents).Include(vcl::csOpaque).Include(vcl::csDoubleClicks);
    SetControlStyle(style);
    SetScrollBars(vcl::ssNone);
    SetDoubleBuffered(true);
    SetColor(vcl::clBtnFace);
    SetHeight(DefaultStatusBarHeight);
    SetAlign(vcl::alBottom);
    SetParentFont(false);
    // The base's construction could only ask its own MayFocus: the bar, which never takes the focus, is no tab stop.
    SetTabStop(MayFocus());
    // FPainter is still null at this point, so any Recalculate triggered while the panels are
    // built skips the layout.
    FPanels = CreatePanels();
    // A change to the watched image list lays the panels out again and repaints.
    FImageChangeLink->SetOnChange([this](rtl::TObject*) { Recalculate(); });
    FThemeChangedNotificator = std::make_unique<TuxThemeChangedNotificator>();
    FThemeChangedNotificator->SetOnThemeChanged([this] { ThemeChanged(); });
    // Sets FPainter and FThemedStatus, then computes the first layout. This is the first point
    // where UpdateLayout actually runs.
    LookAndFeelChangedHook();
    AcquireOffice11Colors();
}

TuxCustomStatusBar::~TuxCustomStatusBar() {
    // Set first so the Recalculate that SetImages(nullptr) triggers during teardown skips the
    // layout. SetImages still needs FImageChangeLink, so the link is released only afterwards.
    FDestroying = true;
    DropOffice11Colors();
    FThemeChangedNotificator.reset();
    SetImages(nullptr);
    FImageChangeLink.reset();
    FPanels.reset();
    FViewInfo.reset();
}

bool TuxCustomStatusBar::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiSkinDrawnMarker>(this, iid, object) || TuiControl::QueryInterface(iid, object);
}

void TuxCustomStatusBar::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    // The base handles the message first, so the new layout sees the changed colour, font or
    // settings.
    case vcl::CM_COLORCHANGED:
    case vcl::CM_PARENTFONTCHANGED:
    case vcl::CM_WININICHANGE:
        TuiControl::Dispatch(message);
        Recalculate();
        return;
    case vcl::CM_ENABLEDCHANGED:
        TuiControl::Dispatch(message);
        Invalidate();
        return;
    case vcl::CM_SYSCOLORCHANGE:
        TuiControl::Dispatch(message);
        // The Office 11 colours are reloaded before the layout and repaint.
        ReloadOffice11Colors();
        Recalculate();
        return;
    case vcl::CM_BIDIMODECHANGED:
        TuiControl::Dispatch(message);
        // Panels that follow their parent take the bar's new mode. ParentBiDiMode is set again
        // after SetBiDiMode.
        if (HandleAllocated()) {
            for (int32_t i = 0; i < FPanels->Count(); ++i) {
                TuxStatusBarPanel& panel = FPanels->Item(i);
                if (panel.ParentBiDiMode()) {
                    panel.SetBiDiMode(BiDiMode());
                    panel.SetParentBiDiMode(true);
                }
            }
            Recalculate();
        }
        return;
    case WM_NCHITTEST:
        TuiControl::Dispatch(message);
        // The base's answer stands unless the point falls on the visible grip, which turns it into
        // HTBOTTOMRIGHT.
        NonClientHitTest(message);
        return;
    case WM_NCLBUTTONDOWN:
        // Only a corner press that was handed to the form is kept from the base.
        if (message.WParam == HTBOTTOMRIGHT && HandOverGripPress(message)) {
            return;
        }
        TuiControl::Dispatch(message);
        return;
    default:
        TuiControl::Dispatch(message);
    }
}

void TuxCustomStatusBar::Loaded() {
    TuiControl::Loaded();
    // Panel styles finish loading before the layout, so widths reflect their loaded state.
    ForEachPanelStyle([](TuxStatusBarPanelStyle& style) { style.Loaded(); });
    UpdateLayout();
}

void TuxCustomStatusBar::SetBorderWidth(int32_t value) {
    value = std::max(0, value);
    if (FBorderWidth != value) {
        FBorderWidth = value;
        Recalculate();
    }
}

void TuxCustomStatusBar::SetImages(vcl::TCustomImageList* value) {
    if (FImages == value) {
        return;
    }
    // The old list is unhooked from both change and free notices before the pointer switches, so
    // it stops calling into the bar.
    if (FImages) {
        FImages->UnRegisterChanges(*FImageChangeLink);
        FImages->RemoveFreeNotification(this);
    }
    FImages = value;
    if (FImages) {
        FImages->RegisterChanges(*FImageChangeLink);
        FImages->FreeNotification(this);
    }
    Recalculate();
}

void TuxCustomStatusBar::SetPaintStyle(TuxStatusBarPaintStyle value) {
    if (FPaintStyle != value) {
        FPaintStyle = value;
        // The paint style decides the painter, so this goes through the hook rather than a plain
        // Recalculate.
        LookAndFeelChangedHook();
    }
}

void TuxCustomStatusBar::SetSizeGrip(bool value) {
    if (FSizeGrip != value) {
        FSizeGrip = value;
        Recalculate();
    }
}

bool TuxCustomStatusBar::ExecuteAction(vcl::TBasicAction* action) {
    const auto* hint = dynamic_cast<const vcl::THintAction*>(action);
    // Only a hint action outside the designer is routed to a panel.
    if (!hint || ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        return TuiControl::ExecuteAction(action);
    }
    TuxStatusBarPanel* hintPanel = nullptr;
    // The loop never stops early, so the last AutoHint text panel wins. For example, if panels 1
    // and 3 carry AutoHint, panel 3 gets the hint.
    for (int32_t i = 0; i < FPanels->Count(); ++i) {
        const auto* style = dynamic_cast<const TuxStatusBarTextPanelStyle*>(FPanels->Item(i).PanelStyle());
        if (style && style->AutoHint()) {
            hintPanel = &FPanels->Item(i);
        }
    }
    // When OnHint is assigned, DoHint fires it and returns true, so the action goes to the base
    // and no panel text changes.
    if (!hintPanel || DoHint()) {
        return TuiControl::ExecuteAction(action);
    }
    hintPanel->SetText(hint->Hint());
    return true;
}

TuxStatusBarPanel& TuxCustomStatusBar::CreatePanel() {
    return FPanels->Add();
}

const rtl::TMetaclass& TuxCustomStatusBar::GetDefaultPanelStyleClass() const {
    return TuxStatusBarTextPanelStyle::StaticClass();
}

bool TuxCustomStatusBar::AcceptsPanelStyleClass(TuiClass styleClass) const {
    // A null class, meaning no style, is always accepted.
    return !styleClass || !IsPanelStyleRestrictedToSpecialHosts(*styleClass);
}

TuxStatusBarPaintStyle TuxCustomStatusBar::GetEffectivePaintStyle() const {
    // An explicit style is used as it stands. Only stpsUseLookAndFeel is derived.
    if (FPaintStyle != stpsUseLookAndFeel) {
        return FPaintStyle;
    }
    // A native look and feel shows as XP only when visual styles actually theme the status class.
    // Otherwise the kind decides.
    if (LookAndFeel().NativeStyle() && FThemedStatus) {
        return stpsXP;
    }
    switch (LookAndFeel().Kind()) {
    case lfUltraFlat:
        return stpsFlat;
    case lfOffice11:
        return stpsOffice11;
    default:
        return stpsStandard;
    }
}

bool TuxCustomStatusBar::IsSizeGripVisible() const {
    const vcl::TCustomForm* form = SizeGripForm();
    if (!form) {
        return false;
    }
    // The bar's bottom-right corner in form coordinates. For example, with a 400x300 client area
    // and a bar at top 280, width 400 and height 20, the corner is (400, 300), so the grip shows.
    const vcl::TPoint corner = ClientToParentForm({Width(), Height()}, form);
    return corner.X == form->ClientWidth() && corner.Y >= form->ClientHeight();
}

const vcl::TCustomForm* TuxCustomStatusBar::SizeGripForm() const {
    if (!FSizeGrip) {
        return nullptr;
    }
    const vcl::TCustomForm* form = vcl::GetParentForm(this);
    // Only forms the user can size need a grip.
    if (!form || (form->BorderStyle() != vcl::bsSizeable && form->BorderStyle() != vcl::bsSizeToolWin)) {
        return nullptr;
    }
    if (form->WindowState() != vcl::wsNormal) {
        return nullptr;
    }
    // The state the window has, which a user's maximising changes without the form's property.
    if (form->HandleAllocated() && (IsZoomed(form->WindowHandle()) || IsIconic(form->WindowHandle()))) {
        return nullptr;
    }
    return form;
}

vcl::TPoint TuxCustomStatusBar::ClientToParentForm(vcl::TPoint point, const vcl::TWinControl* form) const {
    if (!Parent()) {
        // Without a parent there is nothing to measure against, even when form is given.
        throw rtl::EInvalidOperation(rtl::Format(vcl::VclMessages::ParentRequired, {Name()}));
    }
    if (!form) {
        form = Parent();
    }
    point.X += Left();
    point.Y += Top();
    // Adds each parent's offset until form is reached. Running out of parents first means form is
    // not an ancestor.
    for (const vcl::TWinControl* parent = Parent(); parent != form; parent = parent->Parent()) {
        if (!parent) {
            throw rtl::EInvalidOperation(rtl::Format(ParentIsNotParent, {Name()}));
        }
        if (parent->Parent()) {
            point.X += parent->Left();
            point.Y += parent->Top();
        }
    }
    return point;
}

void TuxCustomStatusBar::Recalculate() {
    UpdateLayout();
    Invalidate();
}

TuxStatusBarPanel* TuxCustomStatusBar::HitTestPanel(int32_t x, int32_t y) const {
    return FViewInfo->PanelAtPoint(GetPanelsBounds(), x, y);
}

vcl::TRect TuxCustomStatusBar::GetPanelsBounds() const {
    const vcl::TRect bounds = GetClientBounds();
    // The painter returns four border widths packed in a rect, one per side.
    const vcl::TRect borders = FPainter->GetBorderWidths(*this);
    return {bounds.Left + borders.Left, bounds.Top + borders.Top, bounds.Right - borders.Right,
            bounds.Bottom - borders.Bottom};
}

bool TuxCustomStatusBar::IsLoadingOrUpdating() const {
    const rtl::TComponentStates states = ComponentState();
    // FPanels may be null during construction or destruction, so it is checked before its update
    // count is read.
    return FDestroying || states.Contains(rtl::TComponentState::csLoading) ||
           states.Contains(rtl::TComponentState::csReading) || states.Contains(rtl::TComponentState::csDestroying) ||
           (FPanels && FPanels->UpdateCount() > 0);
}

void TuxCustomStatusBar::Paint() {
    TuiControl::Paint();
    TuiCanvas& canvas = UICanvas();
    vcl::TRect rect = GetClientBounds();
    // DrawBorder shrinks rect to the panel area, and the clip keeps panel drawing off the border.
    FPainter->DrawBorder(*this, canvas, rect);
    canvas.IntersectClipArea(rect);
    const bool anyVisible = !FViewInfo->VisiblePanels().empty();
    // With no panels, the grip never counts as overlapped.
    const bool overlapped = anyVisible && FViewInfo->SizeGripOverlapped();
    // The painter decides whether the grip is drawn before or after the panels, and so which one
    // ends up on top.
    if (FPainter->DrawsSizeGripFirst()) {
        DrawSizeGripIfVisible(canvas, overlapped, rect);
    }
    if (anyVisible) {
        DrawPanels(canvas, rect);
    } else {
        FPainter->DrawEmptyPanel(*this, canvas, rect);
    }
    if (!FPainter->DrawsSizeGripFirst()) {
        DrawSizeGripIfVisible(canvas, overlapped, rect);
    }
}

void TuxCustomStatusBar::DrawPanels(TuiCanvas& canvas, const vcl::TRect& rect) {
    const std::vector<TuxStatusBarPanel*>& panels = FViewInfo->VisiblePanels();
    const std::vector<int32_t>& widths = FViewInfo->Widths();
    int32_t left = rect.Left;
    for (size_t i = 0; i < panels.size(); ++i) {
        // Panel i uses width 2i and the separator after it uses 2i + 1, matching the layout's
        // interleaved list.
        const vcl::TRect cell{left, rect.Top, left + widths[2 * i], rect.Bottom};
        FPainter->DrawPanel(*this, panels[i], cell, canvas);
        left = cell.Right;
        if (i + 1 < panels.size()) {
            const vcl::TRect separator{left, rect.Top, left + widths[2 * i + 1], rect.Bottom};
            FPainter->DrawPanelSeparator(*this, canvas, separator);
            left = separator.Right;
        }
    }
}

void TuxCustomStatusBar::DrawSizeGripIfVisible(TuiCanvas& canvas, bool overlapped, const vcl::TRect& rect) {
    if (IsSizeGripVisible()) {
        FPainter->DrawSizeGrip(*this, canvas, overlapped, rect);
    }
}

void TuxCustomStatusBar::Resize() {
    TuiControl::Resize();
    UpdateLayout();
    Invalidate();
}

void TuxCustomStatusBar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseDown(button, shift, x, y);
    // Only a left double-click reaches a panel, as DoDblClick.
    if (button != vcl::mbLeft || !shift.Contains(vcl::ssDouble)) {
        return;
    }
    if (TuxStatusBarPanel* panel = HitTestPanel(x, y)) {
        panel->DoDblClick();
    }
}

void TuxCustomStatusBar::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiControl::MouseUp(button, shift, x, y);
    // Every left-button release over a panel is a click. Separators and the border produce none.
    if (button != vcl::mbLeft) {
        return;
    }
    if (TuxStatusBarPanel* panel = HitTestPanel(x, y)) {
        panel->DoClick();
    }
}

void TuxCustomStatusBar::FontChanged() {
    TuiControl::FontChanged();
    ForEachPanelStyle([](TuxStatusBarPanelStyle& style) { style.ParentFontChanged(); });
    Recalculate();
}

void TuxCustomStatusBar::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiControl::Notification(component, operation);
    // The watched image list is going away, so the bar drops it and unhooks its change link first.
    if (operation == rtl::TOperation::opRemove && component == FImages) {
        SetImages(nullptr);
    }
}

void TuxCustomStatusBar::LookAndFeelChanged(TuiLookAndFeel* /*sender*/, TuiLookAndFeelValues /*changed*/) {
    LookAndFeelChangedHook();
}

std::unique_ptr<TuxStatusBarViewInfo> TuxCustomStatusBar::CreateViewInfo() {
    return std::make_unique<TuxStatusBarViewInfo>(*this);
}

void TuxCustomStatusBar::CalculateLayout() {
    FViewInfo->Calculate(GetPanelsBounds());
}

std::unique_ptr<TuxStatusBarPanels> TuxCustomStatusBar::CreatePanels() {
    return std::make_unique<TuxStatusBarPanels>(this, GetPanelClass());
}

bool TuxCustomStatusBar::DoHint() {
    if (!FOnHint) {
        return false;
    }
    FOnHint(this);
    return true;
}

TuxStatusBarPainterClass TuxCustomStatusBar::GetPainterClass() const {
    // A skin painter overrides every other choice only under stpsUseLookAndFeel, with a registered
    // skin painter class and a skin as the active painter.
    if (FPaintStyle == stpsUseLookAndFeel && StatusBarSkinPainterClass && HasSkinPainter(LookAndFeel())) {
        return StatusBarSkinPainterClass;
    }
    switch (GetEffectivePaintStyle()) {
    case stpsFlat:
        return &TuxStatusBarFlatPainter::Instance();
    case stpsXP:
        // An explicit stpsXP can be chosen without visual styles, and it then falls back to the
        // standard painter.
        if (FThemedStatus) {
            return &TuxStatusBarXPPainter::Instance();
        }
        return &TuxStatusBarStandardPainter::Instance();
    case stpsOffice11:
        return &TuxStatusBarOffice11Painter::Instance();
    default:
        return &TuxStatusBarStandardPainter::Instance();
    }
}

const rtl::TMetaclass& TuxCustomStatusBar::GetPanelClass() const {
    return TuxStatusBarPanel::StaticClass();
}

void TuxCustomStatusBar::UpdatePainter() {
    // Updated before GetPainterClass, which reads FThemedStatus.
    FThemedStatus = AreVisualStylesActive({totStatus});
    FPainter = GetPainterClass();
}

void TuxCustomStatusBar::LookAndFeelChangedHook() {
    UpdatePainter();
    Recalculate();
}

void TuxCustomStatusBar::UpdateLayout() {
    // Layout needs both the panels and a painter, and is skipped while the bar is being destroyed.
    if (!FDestroying && FPanels && FPainter) {
        CalculateLayout();
    }
}

void TuxCustomStatusBar::NonClientHitTest(vcl::TMessage& message) {
    if (ComponentState().Contains(rtl::TComponentState::csDesigning) || !IsSizeGripVisible()) {
        return;
    }
    // LParam packs screen coordinates as two 16-bit words. The signed casts keep negative
    // coordinates on monitors left of or above the primary.
    POINT point{static_cast<int16_t>(LOWORD(message.LParam)), static_cast<int16_t>(HIWORD(message.LParam))};
    ::ScreenToClient(WindowHandle(), &point);
    const vcl::TRect bounds = GetClientBounds();
    const vcl::TSize size = FPainter->GetSizeGripSize();
    // The hit area is the painter's grip size plus 2 pixels, measured from the bottom-right. For
    // example, with 400x20 bounds and a 12x12 grip, it runs from (386, 6) to (400, 20).
    const vcl::TRect grip{bounds.Right - size.cx - 2, bounds.Bottom - size.cy - 2, bounds.Right, bounds.Bottom};
    if (grip.Contains({point.x, point.y})) {
        message.Result = HTBOTTOMRIGHT;
    }
}

// A child window is not sized from its own corner: the press goes to the form, which sizes itself from the corner
// the grip sits in.
bool TuxCustomStatusBar::HandOverGripPress(const vcl::TMessage& message) {
    if (!IsSizeGripVisible()) {
        return false;
    }
    // A visible grip implies SizeGripForm found a form, so GetParentForm is not null here. The
    // same hit code and screen point make the form size itself from its corner.
    PostMessageW(vcl::GetParentForm(this)->WindowHandle(), WM_NCLBUTTONDOWN, message.WParam, message.LParam);
    return true;
}

void TuxCustomStatusBar::ForEachPanelStyle(const std::function<void(TuxStatusBarPanelStyle&)>& action) {
    // Panels without a style are skipped.
    for (int32_t i = 0; i < FPanels->Count(); ++i) {
        if (TuxStatusBarPanelStyle* style = FPanels->Item(i).PanelStyle()) {
            action(*style);
        }
    }
}

} // namespace ui
