/*
 * Lets a popup editor show an existing control of the form in its popup. The properties keep a
 * pointer to the control they do not own and forget it through a free notificator. When the popup
 * opens, InitPopup rejects a control that would have to hold the editor, and PreparePopup saves
 * the control's parent, bounds, alignment, visibility and form border, then moves the control into
 * the popup window. RestorePopupControl puts all of this back when the popup closes or the editor
 * is destroyed. The popup window draws its own 3D frame.
 */
#include "ui/editors/dropdown/edit/uiPopupEdit.h"

#include "ui/core/controls/popups/uiPopupHooks.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/framework/strings/uiEditExceptions.h"

namespace ui {

TuiCustomPopupEditProperties::TuiCustomPopupEditProperties(rtl::TPersistent* owner)
    : TuiCustomPopupEditProperties(owner, TuiTextEditPropertiesValues::StaticClass()) {}

TuiCustomPopupEditProperties::TuiCustomPopupEditProperties(rtl::TPersistent* owner,
                                                           const rtl::TMetaclass& assignedValuesClass)
    : TuiCustomDropDownEditProperties(owner, assignedValuesClass),
      FControlWatcher(std::make_unique<TuiFreeNotificator>(nullptr)) {
    // Only the watched popup control is cleared; notifications for other components are ignored.
    FControlWatcher->SetOnFreeNotification([this](rtl::TComponent* component) {
        if (component == FPopupControl) {
            FPopupControl = nullptr;
        }
    });
    // The minimums are set before the sizes, so 200 and 250 are checked against 100 rather than 0.
    SetPopupAutoSize(true);
    SetPopupMinHeight(100);
    SetPopupMinWidth(100);
    SetPopupHeight(200);
    SetPopupWidth(250);
    BeginUpdate();
    SetPopupSizeable(true);
    EndUpdate(false);
}

TuiCustomPopupEditProperties::~TuiCustomPopupEditProperties() = default;

void TuiCustomPopupEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* popup = dynamic_cast<const TuiCustomPopupEditProperties*>(source);
    if (popup == nullptr) {
        TuiCustomDropDownEditProperties::Assign(source);
        return;
    }
    BeginUpdate();
    try {
        TuiCustomDropDownEditProperties::Assign(source);
        SetPopupControl(popup->FPopupControl);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomPopupEditProperties::SetPopupControl(vcl::TControl* value) {
    if (value == FPopupControl) {
        return;
    }
    // The old control is unwatched before the new one is watched, so freeing a control that has
    // been replaced no longer reaches FPopupControl.
    FControlWatcher->UnwatchComponent(FPopupControl);
    FPopupControl = value;
    FControlWatcher->WatchComponent(FPopupControl);
}

const rtl::TMetaclass& TuiCustomPopupEditProperties::GetContainerClass() const {
    return TuiPopupEdit::StaticClass();
}

const rtl::TMetaclass& TuiCustomPopupEditProperties::GetPopupWindowClass() const {
    return TuiPopupEditPopupWindow::StaticClass();
}

TuiPopupEditProperties::TuiPopupEditProperties(rtl::TPersistent* owner) : TuiCustomPopupEditProperties(owner) {
    SetImmediateDropDown(true);
    SetImmediatePopup(true);
}

const rtl::TMetaclass& TuiPopupEditProperties::GetContainerClass() const {
    return TuiPopupEdit::StaticClass();
}

TuiCustomPopupEdit::TuiCustomPopupEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomDropDownEdit(owner, propertiesClass) {}

TuiCustomPopupEdit::~TuiCustomPopupEdit() {
    // Puts the control back with its saved parent before the popup window it sits in is destroyed.
    if (IsPopupShown()) {
        RestorePopupControl();
    }
    DestroyPopupWindow();
}

TuiCustomPopupEditProperties& TuiCustomPopupEdit::GetPopupEditProperties() {
    return static_cast<TuiCustomPopupEditProperties&>(GetEffectiveProperties());
}

// The editor itself, a control holding it, or the popup window: the control would have to hold itself.
bool TuiCustomPopupEdit::IsCircularPopupControl(vcl::TControl* control) {
    if (control == this || control == PopupWindow()) {
        return true;
    }
    // Walks every ancestor of the editor, up to the topmost parent.
    for (vcl::TWinControl* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
        if (parent == control) {
            return true;
        }
    }
    return false;
}

void TuiCustomPopupEdit::InitPopup() {
    if (IsCircularPopupControl(GetPopupEditProperties().PopupControl())) {
        // Throws before the base InitPopup, so nothing of the popup has been prepared yet.
        throw EuiEditError(LoadResStringText(uiSEditPopupCircularReferencingError));
    }
    TuiCustomDropDownEdit::InitPopup();
}

void TuiCustomPopupEdit::SavePopupControlState() {
    vcl::TControl* control = GetPopupEditProperties().PopupControl();
    FSaved.Align = control->Align();
    // A form's border style is saved and then removed, so it shows inside the popup without its
    // own border.
    if (auto* form = dynamic_cast<vcl::TCustomForm*>(control)) {
        FSaved.BorderStyle = form->BorderStyle();
        form->SetBorderStyle(vcl::bsNone);
    }
    FSaved.Bounds = control->BoundsRect();
    FSaved.Parent = control->Parent();
    FSaved.Visible = control->Visible();
    // Marks the control that RestorePopupControl must put back.
    FShownControl = control;
}

void TuiCustomPopupEdit::RestorePopupControl() {
    // The marker is cleared first, so a second call does nothing. A control that is no longer the
    // PopupControl gets no saved state applied to it.
    vcl::TControl* control = std::exchange(FShownControl, nullptr);
    if (control == nullptr || control != GetPopupEditProperties().PopupControl()) {
        return;
    }
    // Hidden before it changes parent, then given its saved visibility last.
    control->Hide();
    control->SetParent(FSaved.Parent);
    control->SetAlign(FSaved.Align);
    control->SetBoundsRect(FSaved.Bounds);
    control->SetVisible(FSaved.Visible);
    if (auto* form = dynamic_cast<vcl::TCustomForm*>(control)) {
        form->SetBorderStyle(FSaved.BorderStyle);
    }
}

void TuiCustomPopupEdit::PreparePopup() {
    vcl::TControl* control = GetPopupEditProperties().PopupControl();
    // The state is saved while the control still has its own parent and bounds.
    SavePopupControlState();
    control->SetParent(PopupWindow());
    control->SetVisible(true);
    TuiCustomDropDownEdit::PreparePopup();
    // Fills the popup window only after the base preparation has run.
    control->SetAlign(vcl::alClient);
}

vcl::TSize TuiCustomPopupEdit::GetPopupContentSize() {
    const vcl::TControl* control = GetPopupEditProperties().PopupControl();
    // Without a control the content size is {0, 0}.
    return control != nullptr ? vcl::TSize{control->Width(), control->Height()} : vcl::TSize{0, 0};
}

vcl::TWinControl* TuiCustomPopupEdit::GetPopupFocusControl() {
    // nullptr when the control is not a windowed control.
    return dynamic_cast<vcl::TWinControl*>(GetPopupEditProperties().PopupControl());
}

void TuiCustomPopupEdit::PositionPopupContent(const vcl::TRect& rect) {
    if (vcl::TControl* control = GetPopupEditProperties().PopupControl()) {
        control->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    }
}

void TuiCustomPopupEdit::PopupWindowClosed() {
    RestorePopupControl();
    TuiCustomDropDownEdit::PopupWindowClosed();
}

void TuiCustomPopupEdit::ClosePopupWith(TuiPopupCloseReason reason) {
    // The reason is recorded even when there is no window. The close is posted rather than done at
    // once.
    RecordCloseReason(reason);
    if (PopupWindow() != nullptr) {
        PostPopupCloseRequest(PopupWindow());
    }
}

// Without the native look the 3D frame is two raised edges, a ring in the inactive border colour and one in the
// button face.
void TuiPopupEditPopupWindowViewInfo::DrawBorder(TuiCanvas& canvas, vcl::TRect& rect) const {
    // The rect is passed by reference, so the caller receives the inner area. Four 1-pixel rings
    // are drawn; for example (0,0,100,50) ends as (4,4,96,46).
    if (NativeStyle || PopupBorderStyle != epbsFrame3D) {
        TuiCustomEditPopupWindowViewInfo::DrawBorder(canvas, rect);
        return;
    }
    canvas.DrawEdge(rect, false, true);
    rect = InflateRectBy(rect, -1, -1);
    canvas.DrawEdge(rect, false, false);
    rect = InflateRectBy(rect, -1, -1);
    canvas.FrameRect(rect, vcl::clInactiveBorder);
    rect = InflateRectBy(rect, -1, -1);
    canvas.FrameRect(rect, vcl::clBtnFace);
    rect = InflateRectBy(rect, -1, -1);
}

} // namespace ui
