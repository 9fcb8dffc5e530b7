/*
 * Runs a drop-down editor's popup: the popup window is made at construction, opened in steps and
 * closed with a recorded reason. DropDown fires the init event, asks CanDropDown, prepares the
 * content and bounds, then posts UI_POPUPSHOWAGAIN, so the window shows later from the message
 * queue. PopupWindowShown then places the content and fires OnPopup. For an accepting reason,
 * CloseUp takes and posts the selection, and in every case it hides the window; PopupWindowClosed
 * then fires the finishing events and may post a deferred value. FDroppedDown pairs InitPopup with
 * PopupClosed, and a discarded queued show counts as a closed popup.
 */
#include "ui/editors/dropdown/edit/uiDropDownEdit.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/popups/uiPopupHooks.h"
#include "ui/editors/dropdown/edit/uiDropDownEditViewData.h"
#include "ui/editors/dropdown/edit/uiDropDownInnerEdit.h"
#include "ui/editors/dropdown/edit/uiEditPopupControlLookAndFeel.h"
#include "ui/editors/dropdown/popup/uiEditPopupWindow.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "ui/editors/framework/view/uiEditViewData.h"
#include "ui/editors/text/lookup/uiEditListBox.h"
#include "vcl/system/Messages.h"

#include <utility>

namespace ui {

namespace {

// pwhLeft and any unlisted value give pahLeft.
TuiPopupAlignHorz PopupAlignHorzOf(TuiPopupWindowHorzAlign align) {
    switch (align) {
    case pwhCenter:
        return pahCenter;
    case pwhRight:
        return pahRight;
    case pwhLeft:
        break;
    }
    return pahLeft;
}

// pwvBottom and any unlisted value give pavBottom.
TuiPopupAlignVert PopupAlignVertOf(TuiPopupWindowVertAlign align) {
    switch (align) {
    case pwvTop:
        return pavTop;
    case pwvCenter:
        return pavCenter;
    case pwvBottom:
        break;
    }
    return pavBottom;
}

} // namespace

// Tab, the toggle key and accept take the popup's selection; every other reason leaves it.
bool IsAcceptingCloseReason(TuiPopupCloseReason reason) {
    return reason == pcrTab || reason == pcrToggleKey || reason == pcrAccept;
}

const rtl::TMetaclass& TuiCustomDropDownEditProperties::GetPopupWindowClass() const {
    return TuiCustomEditPopupWindow::StaticClass();
}

const rtl::TMetaclass& TuiCustomDropDownEditProperties::GetContainerClass() const {
    return TuiCustomDropDownEdit::StaticClass();
}

TuiCustomDropDownEdit::TuiCustomDropDownEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomDropDownEdit(owner, propertiesClass, [](TuiCustomTextEdit& edit) -> TuiCustomInnerTextEdit* {
          return new TuiCustomDropDownInnerEdit(&edit, edit);
      }) {}

TuiCustomDropDownEdit::TuiCustomDropDownEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass,
                                             TInnerEditFactory makeInnerEdit)
    : TuiCustomMaskEdit(owner, propertiesClass, makeInnerEdit) {
    // While designing no popup is made, so FPopupWindow stays nullptr.
    if (!ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        CreatePopupWindow();
    }
    // The look and feel reports its changes to PopupLookAndFeelChanged.
    FPopupLookAndFeel = std::make_unique<TuiEditPopupControlLookAndFeel>(*this);
    FPopupLookAndFeel->SetOnChanged(
        [this](TuiLookAndFeel* sender, TuiLookAndFeelValues changed) { PopupLookAndFeelChanged(sender, changed); });
}

TuiCustomDropDownEdit::~TuiCustomDropDownEdit() {
    DestroyPopupWindow();
}

// A shown popup goes without its closing events: the editor is going too.
void TuiCustomDropDownEdit::DestroyPopupWindow() {
    DiscardQueuedShow();
    // std::exchange nulls FPopupWindow before the free, so IsPopupShown reads false during and
    // after it.
    rtl::TComponent::Free(std::exchange(FPopupWindow, nullptr));
}

TuiLookAndFeel& TuiCustomDropDownEdit::PopupLookAndFeel() const {
    return *FPopupLookAndFeel;
}

void TuiCustomDropDownEdit::ContainerStyleChanged() {
    // The refresh needs a window handle; the base's handling follows in either case.
    if (HandleAllocated() && FPopupLookAndFeel) {
        FPopupLookAndFeel->Refresh();
    }
    TuiCustomMaskEdit::ContainerStyleChanged();
}

void TuiCustomDropDownEdit::InvalidateRecalculated(vcl::TPoint point, int32_t button, vcl::TShiftState shift) {
    TuiCustomMaskEdit::InvalidateRecalculated(point, button, shift);
    FPopupLookAndFeel->Refresh();
}

TuiCustomDropDownEditProperties& TuiCustomDropDownEdit::GetDropDownProperties() {
    return static_cast<TuiCustomDropDownEditProperties&>(GetEffectiveProperties());
}

void TuiCustomDropDownEdit::CreatePopupWindow() {
    const rtl::TMetaclass& windowClass = GetDropDownProperties().GetPopupWindowClass();
    // The window's class comes from the properties in force at construction; the editor is its
    // owner.
    FPopupWindow = static_cast<TuiCustomEditPopupWindow*>(windowClass.CreateInstance(this));
    FPopupWindow->SetCaptureFocus(GetDropDownProperties().PopupCapturesFocus());
    // An in-place editor's popup does not follow its parent's topmost state.
    FPopupWindow->SetFollowParentTopMost(!IsInplace());
    // The popup looks as the editor does.
    FPopupWindow->Style().LookAndFeel().SetMaster(&EditStyle(essNormal).LookAndFeel());
    // The popup's show, close and close query come back to the editor through these callbacks.
    FPopupWindow->SetOnShowed([this](rtl::TObject*) { PopupWindowShown(); });
    FPopupWindow->SetOnClosed([this](rtl::TObject*) { PopupWindowClosed(); });
    FPopupWindow->SetOnCloseQuery([this](rtl::TObject*, bool& canClose) { canClose = PopupCloseQuery(); });
}

bool TuiCustomDropDownEdit::IsPopupShown() const {
    return FPopupWindow != nullptr && FPopupWindow->IsShown();
}

bool TuiCustomDropDownEdit::Focused() const {
    // An open popup counts as focus for the editor.
    return TuiCustomMaskEdit::Focused() || IsPopupShown();
}

// A show request still in the queue is taken out; it counts as a closed popup.
bool TuiCustomDropDownEdit::DiscardQueuedShow() {
    if (FPopupWindow == nullptr || !FPopupWindow->HandleAllocated()) {
        return false;
    }
    MSG message;
    // PM_REMOVE takes the message out; a non-zero result means one was there.
    return PeekMessageW(&message, FPopupWindow->WindowHandle(), UI_POPUPSHOWAGAIN, UI_POPUPSHOWAGAIN, PM_REMOVE) != 0;
}

bool TuiCustomDropDownEdit::IsShowQueued() const {
    MSG message;
    // PM_NOREMOVE only looks and leaves the message queued.
    return FPopupWindow != nullptr && FPopupWindow->HandleAllocated() &&
           PeekMessageW(&message, FPopupWindow->WindowHandle(), UI_POPUPSHOWAGAIN, UI_POPUPSHOWAGAIN, PM_NOREMOVE);
}

void TuiCustomDropDownEdit::SetDroppedDown(bool value) {
    // Nothing happens when the state already matches.
    if (value == IsPopupShown()) {
        return;
    }
    if (!value) {
        CloseUp(pcrNone);
    } else if (!IsShowQueued()) {
        DropDown();
    }
}

vcl::TRect TuiCustomDropDownEdit::GetPopupOwnerBounds() {
    vcl::TRect bounds{0, 0, Width(), Height()};
    // The shadow's width is added on the right, and the rectangle is then moved by the editor's
    // Left and Top.
    if (CreateViewData()->HasShadow()) {
        bounds.Right += EditPopupShadowSize;
    }
    return {bounds.Left + Left(), bounds.Top + Top(), bounds.Right + Left(), bounds.Bottom + Top()};
}

void TuiCustomDropDownEdit::FireEvent(const rtl::TNotifyEvent& (TuiCustomDropDownEditProperties::*event)() const) {
    // The editor's own properties fire first, then the repository item's, each only when it has a
    // handler.
    const auto& own = static_cast<TuiCustomDropDownEditProperties&>(Properties());
    // The handler may free the editor.
    const vcl::TControlLink link(this);
    if (const rtl::TNotifyEvent& handler = (own.*event)()) {
        handler(this);
    }
    // The repository item's handler is skipped when the first handler freed the editor.
    if (!link.Alive() || RepositoryItem() == nullptr) {
        return;
    }
    const auto& item = static_cast<TuiCustomDropDownEditProperties&>(RepositoryItem()->Properties());
    if (const rtl::TNotifyEvent& handler = (item.*event)()) {
        handler(this);
    }
}

bool TuiCustomDropDownEdit::PopupCloseQuery() {
    // Both handlers share canClose; the repository item's runs second and can overrule the first
    // answer.
    bool canClose = true;
    const auto& own = static_cast<TuiCustomDropDownEditProperties&>(Properties());
    if (own.OnCloseQuery()) {
        own.OnCloseQuery()(this, canClose);
    }
    if (RepositoryItem() != nullptr) {
        const auto& item = static_cast<TuiCustomDropDownEditProperties&>(RepositoryItem()->Properties());
        if (item.OnCloseQuery()) {
            item.OnCloseQuery()(this, canClose);
        }
    }
    return canClose;
}

// Opening.

void TuiCustomDropDownEdit::DropDown() {
    // Only a visible editor with a window opens its popup.
    if (!HandleAllocated() || !IsWindowVisible(WindowHandle())) {
        return;
    }
    InitPopup();
    // InitPopup has set FDroppedDown, so a refusal goes through PopupClosed to clear it and fire
    // OnPopupFinished.
    if (!CanDropDown()) {
        PopupClosed();
        return;
    }
    PreparePopup();
    FPopupWindow->HandleNeeded();
    // Nothing is shown here: the posted message is what IsShowQueued and DiscardQueuedShow look
    // for until it is handled.
    PostMessageW(FPopupWindow->WindowHandle(), UI_POPUPSHOWAGAIN, 0, 0);
}

void TuiCustomDropDownEdit::InitPopup() {
    // A second InitPopup before PopupClosed fires nothing.
    if (FDroppedDown) {
        return;
    }
    FDroppedDown = true;
    try {
        FireEvent(&TuiCustomDropDownEditProperties::OnInitPopup);
    } catch (...) {
        // A throwing OnInitPopup handler leaves the editor not dropped down.
        FDroppedDown = false;
        throw;
    }
}

void TuiCustomDropDownEdit::SetupPopupWindow() {
    TuiCustomDropDownEditProperties& properties = GetDropDownProperties();
    TuiCustomEditPopupWindow& window = *FPopupWindow;
    window.SetOwnerParent(Parent());
    window.SetBiDiMode(BiDiMode());
    window.SetDirection(properties.PopupOpenDirection() == pwdHorizontal ? pdHorizontal : pdVertical);
    window.SetAlignHorz(PopupAlignHorzOf(properties.PopupHorzAlign()));
    window.SetAlignVert(PopupAlignVertOf(properties.PopupVertAlign()));
    window.SetClientEdge(properties.PopupClientEdge());
    window.SetMinHeight(properties.PopupMinHeight());
    window.SetMinWidth(properties.PopupMinWidth());
    window.SetAutoSize(properties.PopupAutoSize());
    window.SetSizeable(properties.PopupSizeable());
    window.SetSysPanelStyle(properties.PopupSysPanelStyle());
    const TuiCustomDropDownEditData* data = InplaceDropDownData();
    // An in-place editor reuses the size last dragged into its host's data, but only while the
    // popup is sizeable.
    const bool columnSize = data != nullptr && properties.PopupSizeable() && data->Resized;
    window.SetPopupWidth(columnSize ? data->PopupWidth : properties.PopupWidth());
    window.SetPopupHeight(columnSize ? data->PopupHeight : properties.PopupHeight());
    window.SetCloseButton(ActiveEditStyle().PopupCloseButton());
    // The popup takes what the editor's picture resolved: a default border style, the theme only without a skin.
    const TuiCustomEditViewInfo& viewInfo = ShownViewInfo();
    window.SetPopupBorderStyle(viewInfo.PopupBorderStyle);
    window.SetNativeStyle(viewInfo.NativeStyle);
    window.SetShadow(viewInfo.Shadow);
}

void TuiCustomDropDownEdit::PreparePopup() {
    TuiCustomEditPopupWindow& window = *FPopupWindow;
    window.SetCaptureFocus(GetDropDownProperties().PopupCapturesFocus());
    // Order: the lookup list first, then the window's settings, then the size and position that
    // depend on both.
    InitLookupPopup();
    SetupPopupWindow();
    vcl::TPoint position;
    // The calculating flag is cleared on both the normal and the throwing path.
    window.SetCalculatingSize(true);
    try {
        window.CalculateSize();
        position = window.CalculatePosition();
        window.CorrectBoundsToScreen(position);
    } catch (...) {
        window.SetCalculatingSize(false);
        throw;
    }
    window.SetCalculatingSize(false);
    // Only the position is new here; the width and height are those CalculateSize set.
    window.SetBounds(position.X, position.Y, window.Width(), window.Height());
    window.RecalculateContent();
}

void TuiCustomDropDownEdit::InitLookupPopup() {
    // Only at run time, with lookup data and a popup, and when the properties make the popup an
    // editor.
    if (LookupData() != nullptr && FPopupWindow != nullptr &&
        !ComponentState().Contains(rtl::TComponentState::csDesigning) && GetDropDownProperties().IsPopupEditor()) {
        LookupData()->InitializeList(FPopupWindow);
    }
}

// A popup that captures the focus gives it to the lookup list it shows.
vcl::TWinControl* TuiCustomDropDownEdit::GetPopupFocusControl() {
    TuiCustomDropDownEditProperties& properties = GetDropDownProperties();
    if (LookupData() != nullptr && properties.IsPopupEditor() && properties.PopupCapturesFocus()) {
        if (TuiCustomEditListBox* list = LookupData()->GetListControl()) {
            return list;
        }
    }
    // Otherwise the inner edit keeps the focus.
    return &InnerEdit();
}

// The base places nothing; a descendant places its content in the popup's client rectangle.
void TuiCustomDropDownEdit::PositionPopupContent(const vcl::TRect&) {}

void TuiCustomDropDownEdit::PopupWindowShown() {
    // The view info is recalculated first, so ClientRect is current when the content is placed.
    FPopupWindow->CalculateViewInfo();
    PositionPopupContent(FPopupWindow->ViewInfo().ClientRect);
    DoPopup();
    Invalidate();
}

void TuiCustomDropDownEdit::DoPopup() {
    // The reason is reset on each show, so later it holds only the reasons recorded while this
    // popup was open.
    FCloseReason = pcrNone;
    FireEvent(&TuiCustomDropDownEditProperties::OnPopup);
}

// Closing.

// The change events stay held while the selection is taken and posted, and are released, and the window hidden,
// also when taking or posting raises: the error reaches the caller with the popup closed.
void TuiCustomDropDownEdit::CloseUp(TuiPopupCloseReason reason) {
    // A closed popup records no reason.
    if (!IsPopupShown()) {
        return;
    }
    RecordCloseReason(reason);
    // A handler that closes again while the selection is taken or posted only adds its reason.
    if (FClosingUp) {
        return;
    }
    // The handlers of the change and of the closing may free the editor, and its popup with it: each step runs only
    // while the editor is there.
    const vcl::TControlLink link(this);
    // Each step checks the link again because the step before it can free the editor.
    const auto endCloseUp = [this, &link] {
        if (link.Alive()) {
            LockChangeEvents(false);
        }
        if (link.Alive()) {
            FPopupWindow->CloseUp();
        }
        if (link.Alive()) {
            FClosingUp = false;
        }
    };
    // FClosingUp is set before the change events are locked, so any re-entry from here on only
    // records its reason.
    FClosingUp = true;
    LockChangeEvents(true);
    try {
        // Only an accepting reason takes the list's selection and may post it; other reasons just
        // hide the popup.
        if (IsAcceptingCloseReason(FCloseReason)) {
            ApplyPopupSelection();
            CommitAcceptedValue();
        }
    } catch (...) {
        endCloseUp();
        throw;
    }
    endCloseUp();
}

void TuiCustomDropDownEdit::CommitAcceptedValue() {
    TuiCustomDropDownEditProperties& properties = GetDropDownProperties();
    // Posted here only when the post is not deferred to PopupWindowClosed, ImmediatePost is set
    // and a value waits.
    if (!properties.DefersPostOnCloseUp() && properties.ImmediatePost() && IsPostPending()) {
        CommitValue(true);
    }
}

void TuiCustomDropDownEdit::PopupWindowClosed() {
    // The closing's handlers may free the editor.
    const vcl::TControlLink link(this);
    // PopupClosed fires OnPopupFinished first; DoCloseUp then runs the close-popup callback and
    // OnCloseUp.
    PopupClosed();
    if (!link.Alive()) {
        return;
    }
    DoCloseUp();
    if (!link.Alive()) {
        return;
    }
    TuiCustomDropDownEditProperties& properties = GetDropDownProperties();
    // The deferred post: the text is validated first and posted only when valid, with change
    // events held and released on both paths.
    if (properties.DefersPostOnCloseUp() && properties.ImmediatePost() && IsPostPending()) {
        LockChangeEvents(true);
        try {
            if (ValidateEnteredText(true)) {
                CommitValue(false);
            }
        } catch (...) {
            LockChangeEvents(false);
            throw;
        }
        LockChangeEvents(false);
    }
    // The focus may have gone elsewhere while the popup held it for the editor.
    FocusChanged();
    Invalidate();
}

void TuiCustomDropDownEdit::PopupClosed() {
    // Pairs with InitPopup: OnPopupFinished fires once per opening.
    if (!FDroppedDown) {
        return;
    }
    FDroppedDown = false;
    FireEvent(&TuiCustomDropDownEditProperties::OnPopupFinished);
}

void TuiCustomDropDownEdit::DoCloseUp() {
    const vcl::TControlLink link(this);
    DoClosePopup(FCloseReason);
    if (!link.Alive()) {
        return;
    }
    FireEvent(&TuiCustomDropDownEditProperties::OnCloseUp);
}

void TuiCustomDropDownEdit::DoClosePopup(TuiPopupCloseReason reason) {
    // The editor's own callback runs before the base's handling.
    if (FOnClosePopup) {
        FOnClosePopup(*this, reason);
    }
    TuiCustomMaskEdit::DoClosePopup(reason);
}

TuiCustomDropDownEditData* TuiCustomDropDownEdit::InplaceDropDownData() const {
    // nullptr for a standalone editor or for host data of another kind.
    return IsInplace() ? dynamic_cast<TuiCustomDropDownEditData*>(ActiveEditData()) : nullptr;
}

bool TuiCustomDropDownEdit::PopupResized() const {
    if (const TuiCustomDropDownEditData* data = InplaceDropDownData()) {
        // In place, the host's Resized flag counts only while the popup is sizeable; standalone,
        // FPopupResized answers.
        return data->Resized && const_cast<TuiCustomDropDownEdit*>(this)->GetDropDownProperties().PopupSizeable();
    }
    return FPopupResized;
}

// In place the size belongs to the host's column, standalone to the properties.
void TuiCustomDropDownEdit::StorePopupSize() {
    TuiCustomDropDownEditProperties& properties = GetDropDownProperties();
    // A fixed-size popup, or no popup, stores nothing.
    if (!properties.PopupSizeable() || FPopupWindow == nullptr) {
        return;
    }
    if (TuiCustomDropDownEditData* data = InplaceDropDownData()) {
        data->Resized = true;
        data->PopupWidth = FPopupWindow->Width();
        data->PopupHeight = FPopupWindow->Height();
        return;
    }
    // Standalone, the dragged size becomes the properties' popup size, which SetupPopupWindow uses
    // at the next opening.
    properties.SetPopupWidth(FPopupWindow->Width());
    properties.SetPopupHeight(FPopupWindow->Height());
}

void TuiCustomDropDownEdit::Activated() {
    TuiCustomMaskEdit::Activated();
    // With ImmediatePopup, the popup opens as soon as the host activates the editor.
    if (GetDropDownProperties().ImmediatePopup()) {
        SetDroppedDown(true);
    }
}

// The host ends the activation: the popup goes as when the editor is left, and a show still in the queue with it.
bool TuiCustomDropDownEdit::Deactivate() {
    CloseUp(pcrNone);
    const bool valid = TuiCustomMaskEdit::Deactivate();
    // A show discarded here never reached PopupWindowClosed, so EndUnshownPopup runs those closing
    // steps.
    if (DiscardQueuedShow()) {
        EndUnshownPopup();
    }
    return valid;
}

void TuiCustomDropDownEdit::EndUnshownPopup() {
    // With no reason, the closing takes no selection.
    FCloseReason = pcrNone;
    PopupWindowClosed();
}

void TuiCustomDropDownEdit::SaveEditData(TuiCustomEditData& data) {
    if (auto* dropDown = dynamic_cast<TuiCustomDropDownEditData*>(&data)) {
        // Each save resets Resized and starts from the properties' popup size.
        dropDown->Resized = false;
        dropDown->PopupWidth = GetDropDownProperties().PopupWidth();
        dropDown->PopupHeight = GetDropDownProperties().PopupHeight();
    }
}

void TuiCustomDropDownEdit::DestroyWnd() {
    // PopupClosed also clears FDroppedDown for an opening that never showed, and does nothing when
    // it is already clear.
    CloseUp(pcrNone);
    PopupClosed();
    TuiCustomMaskEdit::DestroyWnd();
}

TuiContainerStyleValues TuiCustomDropDownEdit::GetUnpublishedStyleValues() const {
    TuiContainerStyleValues values = TuiCustomMaskEdit::GetUnpublishedStyleValues();
    // These four style values are taken out of the base's unpublished set.
    for (const TuiEditStyleValue value :
         {esvButtonStyle, esvButtonTransparency, esvPopupBorderStyle, esvGradientButtons}) {
        values.Exclude(value);
    }
    return values;
}

void TuiCustomDropDownEdit::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomMaskEdit::InitViewData(viewData);
    if (auto* dropDown = dynamic_cast<TuiCustomDropDownEditViewData*>(&viewData)) {
        // The view data takes these editor states for the picture.
        dropDown->PopupShown = IsPopupShown();
        dropDown->CompletionActive = CompletionActive();
        dropDown->Transparent = Transparent();
    }
}

void TuiCustomDropDownEdit::Dispatch(vcl::TMessage& message) {
    // No hint while the popup is open: the message is answered with 1 and not passed on.
    if (message.Msg == vcl::CM_HINTSHOW && IsPopupShown()) {
        message.Result = 1;
        return;
    }
    TuiCustomMaskEdit::Dispatch(message);
}

void TuiCustomDropDownEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    // A popup made fixed-size forgets that it was resized.
    if (!GetDropDownProperties().PopupSizeable()) {
        FPopupResized = false;
    }
    // An open popup takes the changed settings at once.
    if (IsPopupShown()) {
        SetupPopupWindow();
    }
    TuiCustomMaskEdit::PropertiesChanged(properties);
}

} // namespace ui
