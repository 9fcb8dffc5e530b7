/*
 * Turns closing keys into a popup modal result, and drives the BLOB editor's popup from opening to
 * closing. Each InitPopup builds or reuses a pane for the resolved kind (a memo or a picture
 * editor) and fills it from the value. It then makes Cancel (or Close) and, when editable, OK, and
 * records their shared width; PreparePopup later reads that width and Cancel's height, so it must
 * run after InitPopup. Keys in the pane and the buttons' modal results end the popup.
 * PopupWindowClosed then runs AcceptPopupValue under locked change events, and the edit becomes
 * the value only when the result keeps it. FChildWatcher clears the pane and button fields
 * whenever one of them is freed.
 */
#include "ui/editors/dropdown/blob/uiBlobEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/controls/routines/uiWindowRoutines.h"
#include "ui/core/graphics/uiDCServices.h"
#include "ui/core/objects/uiComponents.h"
#include "ui/editors/dropdown/popup/uiEditPopupGeometry.h"
#include "ui/editors/dropdown/popup/uiEditPopupWindowViewInfo.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/image/uiImagePictureValue.h"
#include "ui/editors/text/textedit/uiTextEditScopeExit.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/images/Picture.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Neither mrOk nor mrCancel is 0, so callers can test a result against NoClose to tell a closing
// key from any other key.
constexpr int32_t NoClose = 0;

} // namespace

// Traced: Escape gives mrCancel even with alwaysSave; F4 without Alt gives mrOk with alwaysSave
// and mrCancel without it; Alt+F4 matches no branch and passes on untouched; Enter without Ctrl
// and with enterCloses false gives NoClose and keeps the key.
int32_t BlobPopupCloseKey(uint16_t& key, vcl::TShiftState shift, bool enterCloses, bool alwaysSave) {
    const bool alt = shift.Contains(vcl::ssAlt);
    int32_t result = NoClose;
    if ((key == VK_F4 && !alt) || key == VK_ESCAPE || ((key == VK_UP || key == VK_DOWN) && alt)) {
        // Escape never keeps the edit; the other closing keys keep it only when alwaysSave is set.
        result = alwaysSave && key != VK_ESCAPE ? vcl::mrOk : vcl::mrCancel;
    } else if (key == VK_RETURN && (enterCloses || shift.Contains(vcl::ssCtrl))) {
        result = vcl::mrOk;
    }
    if (result != NoClose) {
        // The key is zeroed only when it closes, so the caller's handlers after this see no key.
        key = 0;
    }
    return result;
}

// A closing key leaves no character behind in the memo.
void TuiPopupMemo::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // A memo with no BlobEdit set behaves as a plain memo.
    if (BlobEdit != nullptr) {
        // enterCloses is the reverse of WantReturns: a memo that takes Enter as a line break
        // closes only on Ctrl+Enter.
        const int32_t result = BlobPopupCloseKey(key, shift, !ActiveProperties().WantReturns(),
                                                 BlobEdit->GetBlobProperties().AlwaysSaveData());
        if (result != NoClose) {
            // Without a window handle no character messages can be queued, so there is nothing to
            // discard.
            if (InnerEdit().HandleAllocated()) {
                DiscardPendingMessages(InnerEdit().Handle(), WM_CHAR, WM_CHAR, true);
            }
            // Returning here skips TuiMemo::KeyDown, so the memo itself never handles the closing
            // key.
            BlobEdit->RequestPopupClose(result);
            return;
        }
    }
    TuiMemo::KeyDown(key, shift);
}

void TuiPopupImage::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // For the image, Enter always closes with mrOk, since enterCloses is passed as true.
    const int32_t result = BlobEdit != nullptr
                               ? BlobPopupCloseKey(key, shift, true, BlobEdit->GetBlobProperties().AlwaysSaveData())
                               : NoClose;
    // Unlike the memo, the base handler runs before the close request; for a closing key it
    // receives the zeroed key, so the image does not act on it.
    TuiImage::KeyDown(key, shift);
    if (result != NoClose) {
        BlobEdit->RequestPopupClose(result);
    }
}

void TuiBlobEditPopupWindow::SendCharToFocused(char16_t character) {
    auto* edit = dynamic_cast<TuiCustomBlobEdit*>(GetEditControl());
    TuiPopupMemo* memo = edit != nullptr ? edit->PopupMemo() : nullptr;
    // With no memo (a picture pane or another kind) or with a read-only memo, the typed character
    // is dropped.
    if (memo == nullptr || memo->Properties().GetReadOnly()) {
        return;
    }
    if (!edit->GetBlobProperties().MemoAutoReplace()) {
        TuiPopupEditPopupWindow::SendCharToFocused(character);
        return;
    }
    // The single character becomes the whole text. The caret goes after it (SelStart 1), and the
    // change counts as the user's.
    memo->InnerEdit().SetInnerText(rtl::UnicodeString(1, character));
    memo->SetSelStart(1);
    memo->SetChangedByUser(true);
}

// The editor.

const rtl::TMetaclass& TuiCustomBlobEditProperties::GetContainerClass() const {
    return TuiBlobEdit::StaticClass();
}

const rtl::TMetaclass& TuiCustomBlobEditProperties::GetPopupWindowClass() const {
    return TuiBlobEditPopupWindow::StaticClass();
}

TuiCustomBlobEdit::TuiCustomBlobEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomPopupEdit(owner, propertiesClass), FChildWatcher(std::make_unique<TuiFreeNotificator>(nullptr)) {
    // The watcher has no owner. Its handler clears whichever of the three fields names the freed
    // component, so no field points at a pane or button freed elsewhere.
    FChildWatcher->SetOnFreeNotification([this](rtl::TComponent* component) {
        if (component == FPopupControl) {
            FPopupControl = nullptr;
        }
        if (component == FOkButton) {
            FOkButton = nullptr;
        }
        if (component == FCancelButton) {
            FCancelButton = nullptr;
        }
    });
    SetTabStop(true);
}

TuiCustomBlobEdit::~TuiCustomBlobEdit() {
    DestroyPopupControls();
}

void TuiCustomBlobEdit::DestroyPopupControls() {
    // The properties stop referring to the pane before it is freed.
    GetBlobProperties().SetPopupControl(nullptr);
    // std::exchange nulls each field before Free runs, so the watcher's notification finds nothing
    // left to clear.
    rtl::TComponent::Free(std::exchange(FOkButton, nullptr));
    rtl::TComponent::Free(std::exchange(FCancelButton, nullptr));
    rtl::TComponent::Free(std::exchange(FPopupControl, nullptr));
}

void TuiCustomBlobEdit::InitPopup() {
    TuiCustomPopupEdit::InitPopup();
    InitializePopupControl();
}

void TuiCustomBlobEdit::InitializePopupControl() {
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    // An automatic kind is resolved from the data before the switch, so bekAuto reaches the
    // default branch only while it cannot be resolved.
    properties.ResolveAutoBlobKind();
    switch (properties.BlobEditKind()) {
    case bekMemo:
        CreatePopupMemo();
        break;
    case bekPict:
        CreatePopupImage();
        break;
    // For the generic BLOB, OLE or an unresolved kind, there is no pane and no buttons, and any
    // left from an earlier opening are freed.
    default:
        DestroyPopupControls();
        return;
    }
    // Buttons come after the pane because CreatePopupButtons reads the pane's ChangedSinceEnter.
    CreatePopupButtons();
}

TuiCustomEdit& TuiCustomBlobEdit::CreatePopupControl(const rtl::TMetaclass& controlClass) {
    // Switching between memo and picture frees the old pane and both buttons, and the pane is
    // rebuilt below.
    if (FPopupControl != nullptr && &FPopupControl->ClassType() != &controlClass) {
        DestroyPopupControls();
    }
    if (FPopupControl == nullptr) {
        // The pane has no owner: it lives until DestroyPopupControls frees it or the watcher
        // reports it freed.
        FPopupControl = static_cast<TuiCustomEdit*>(controlClass.CreateInstance(nullptr));
        FChildWatcher->WatchComponent(FPopupControl);
        // The pane permits editing only while the editor itself can modify its value.
        FPopupControl->SetOnEditing([this](rtl::TObject*, bool& canEdit) { canEdit = CanModify(); });
        FPopupControl->EditStyle(essNormal).SetBorderStyle(ebsNone);
        FPopupControl->Properties().SetOnChange([this](rtl::TObject*) { PopupControlChanged(); });
    }
    // Read-only is set again at every opening, so it follows CanModify as it stands then and not
    // only at creation.
    FPopupControl->Properties().SetReadOnly(!CanModify());
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    properties.SetPopupControl(FPopupControl);
    properties.SetPopupSysPanelStyle(true);
    FPopupControl->SetParent(PopupWindow());
    return *FPopupControl;
}

void TuiCustomBlobEdit::CreatePopupMemo() {
    // CreatePopupControl returns an instance of exactly this class, so the cast holds.
    auto& memo = static_cast<TuiPopupMemo&>(CreatePopupControl(TuiPopupMemo::StaticClass()));
    memo.BlobEdit = this;
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    TuiMemoProperties& memoProperties = memo.MemoProperties();
    memoProperties.SetCharCase(properties.MemoCharCase());
    memoProperties.SetMaxLength(properties.MemoMaxLength());
    memoProperties.SetOEMConvert(properties.MemoOEMConvert());
    memoProperties.SetScrollBars(properties.MemoScrollBars());
    memoProperties.SetWantReturns(properties.MemoWantReturns());
    memoProperties.SetWantTabs(properties.MemoWantTabs());
    memoProperties.SetWordWrap(properties.MemoWordWrap());
    // A memo popup is never auto-sized; a picture popup follows PictureAutoSize instead.
    properties.SetPopupAutoSize(false);
    // The memo always gets the value as a string, whatever variant type it held.
    memo.SetEditValue(rtl::Variant(rtl::VarToStr(EditValue())));
    // Cleared after filling, so AcceptPopupValue sees only what the user changes during this
    // opening.
    memo.SetChangedSinceEnter(false);
    memo.EditStyle(essNormal).LookAndFeel().SetMaster(&PopupWindow()->Style().LookAndFeel());
    ApplyEditorToPopupMemo(memo);
}

void TuiCustomBlobEdit::ApplyEditorToPopupMemo(TuiPopupMemo& memo) {
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    memo.MemoProperties().SetImeMode(properties.ImeMode());
    memo.MemoProperties().SetImeName(properties.ImeName());
    TuiEditStyle& style = memo.EditStyle(essNormal);
    style.Font().Assign(&EffectiveFont());
    style.SetColor(BackgroundColor());
}

void TuiCustomBlobEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    // During destruction nothing is forwarded, not even to the base class.
    if (ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    TuiCustomPopupEdit::PropertiesChanged(properties);
    // A closed popup needs no update: the next InitPopup refills the pane from the properties.
    if (!DroppedDown()) {
        return;
    }
    // The picture pane is checked first; only one of the two casts can succeed.
    if (TuiPopupImage* image = PopupImage()) {
        image->ImageProperties().SetGraphicClass(GetBlobProperties().PictureGraphicClass());
    } else if (TuiPopupMemo* memo = PopupMemo()) {
        ApplyEditorToPopupMemo(*memo);
    }
}

void TuiCustomBlobEdit::ColorChanged() {
    TuiCustomPopupEdit::ColorChanged();
    TuiPopupMemo* memo = PopupMemo();
    if (memo != nullptr && DroppedDown() && !ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        memo->EditStyle(essNormal).SetColor(BackgroundColor());
    }
}

void TuiCustomBlobEdit::FontChanged() {
    TuiCustomPopupEdit::FontChanged();
    if (!DroppedDown() || ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    if (TuiPopupMemo* memo = PopupMemo()) {
        memo->EditStyle(essNormal).Font().Assign(&EffectiveFont());
    }
    // Either button may be missing; OK is absent while the editor is read-only.
    for (TuiButton* button : {FOkButton, FCancelButton}) {
        if (button != nullptr) {
            button->Font().Assign(&EffectiveFont());
        }
    }
}

void TuiCustomBlobEdit::CreatePopupImage() {
    auto& image = static_cast<TuiPopupImage&>(CreatePopupControl(TuiPopupImage::StaticClass()));
    image.BlobEdit = this;
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    TuiImageProperties& imageProperties = image.ImageProperties();
    imageProperties.SetShowFocusRect(false);
    imageProperties.SetStretch(true);
    imageProperties.SetCustomFilter(properties.PictureFilter());
    imageProperties.SetGraphicTransparency(properties.PictureTransparency());
    TuiPopupMenuItems items = imageProperties.PopupMenuLayout().MenuItems();
    if (!properties.ShowPicturePopup()) {
        // With ShowPicturePopup off the menu is emptied; with it on but ShowExPopupItems off, only
        // Load and Save are dropped.
        items = {};
    } else if (!properties.ShowExPopupItems()) {
        items.Exclude(pmiLoad);
        items.Exclude(pmiSave);
    }
    imageProperties.PopupMenuLayout().SetMenuItems(items);
    imageProperties.SetGraphicClass(properties.PictureGraphicClass());
    vcl::TPicture picture;
    // The value is decoded into a local picture, using the graphic class for no item and record
    // index -1, and then handed to the image.
    LoadPictureFromValue(picture, properties.GetGraphicClass(nullptr, -1, false), EditValue());
    image.SetPicture(picture);
    image.SetChangedSinceEnter(false);
    image.EditStyle(essNormal).LookAndFeel().SetMaster(&PopupWindow()->Style().LookAndFeel());
    // The image's own popup closing is routed to PopupImageClosePopup.
    image.SetOnClosePopup([this](TuiCustomImage&, TuiPopupCloseReason reason) { PopupImageClosePopup(reason); });
    properties.SetPopupAutoSize(properties.PictureAutoSize());
}

bool TuiCustomBlobEdit::IsReadOnlyForPopup() {
    // This decides both the Cancel button's caption (Close when read-only) and whether an OK
    // button exists.
    return GetBlobProperties().GetReadOnly() || !DataBinding().IsDataEditable();
}

TuiButton& TuiCustomBlobEdit::CreatePopupButton(TuiButton*& button, const rtl::UnicodeString& caption, int32_t width,
                                                int32_t height) {
    // Buttons are made once and reused. Caption and size are set on every call, while the position
    // is left for PreparePopup.
    if (button == nullptr) {
        button = new TuiButton(nullptr);
        FChildWatcher->WatchComponent(button);
        button->LookAndFeel().SetMaster(&PopupLookAndFeel());
    }
    button->SetCaption(caption);
    button->SetBounds(button->Left(), button->Top(), width, height);
    button->SetParent(PopupWindow());
    return *button;
}

void TuiCustomBlobEdit::CreatePopupButtons() {
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    TuiCustomEditPopupWindow& window = *PopupWindow();
    const bool readOnly = IsReadOnlyForPopup();
    const rtl::UnicodeString cancelCaption = LoadResStringText(readOnly ? uiSBlobButtonClose : uiSBlobButtonCancel);
    const rtl::UnicodeString okCaption = LoadResStringText(uiSBlobButtonOK);
    if (properties.ApplyStyleToButtons()) {
        // Only the size of the editor's font is taken, not the rest of it.
        window.Font().SetSize(Font().Size());
    }
    // Both buttons share the width of the wider caption plus the width of "00" as padding.
    const int32_t width = std::max(GetFontTextWidth(window.Font(), okCaption + u"00"),
                                   GetFontTextWidth(window.Font(), cancelCaption + u"00"));
    FPopupButtonWidth = width;
    window.Canvas().Font().Assign(&window.Font());
    // MulDiv scales and rounds, so a text height of 13 gives a button height of 20, and 26 gives
    // 40.
    const int32_t height = MulDiv(window.Canvas().TextHeight(u"Wg"), 20, 13);
    TuiButton& cancel = CreatePopupButton(FCancelButton, cancelCaption, width, height);
    cancel.SetCancel(true);
    cancel.SetModalResult(vcl::mrCancel);
    if (readOnly) {
        // An OK button left from an earlier editable opening is freed.
        rtl::TComponent::Free(std::exchange(FOkButton, nullptr));
    } else {
        TuiButton& ok = CreatePopupButton(FOkButton, okCaption, width, height);
        // OK starts enabled only if the pane already counts as changed; PopupControlChanged
        // enables it on the first change.
        ok.SetEnabled(FPopupControl->ChangedSinceEnter());
        ok.SetModalResult(vcl::mrOk);
    }
    // The panel is a third taller than a button; with height 20 it is 20 + 6 = 26.
    window.SetMinSysPanelHeight(height + height / 3);
    const int32_t buttons = FOkButton != nullptr ? 2 : 1;
    // With a scroll bar width of 17, height 20, width 60 and two buttons, the minimum is 17 + (6 +
    // 60) * 2 + 10 = 159.
    properties.SetPopupMinWidth(GetSystemMetrics(SM_CXVSCROLL) + (height / 3 + width) * buttons + height / 2);
}

void TuiCustomBlobEdit::PopupControlChanged() {
    if (FOkButton != nullptr) {
        FOkButton->SetEnabled(true);
        // The first change to the pane enables OK and makes it the default button.
        FOkButton->SetDefault(true);
    }
}

// The panel's own buttons replace the popup's close box; they keep to the grip's side of the panel, vertically
// centred in it.
void TuiCustomBlobEdit::PreparePopup() {
    // Without buttons (no pane for this kind), the popup keeps the base layout and its close
    // button.
    if (FCancelButton == nullptr) {
        TuiCustomPopupEdit::PreparePopup();
        return;
    }
    // The close button is switched off before the base PreparePopup lays out the popup.
    ActiveEditStyle().SetPopupCloseButton(false);
    TuiCustomPopupEdit::PreparePopup();
    TuiCustomEditPopupWindow& window = *PopupWindow();
    // The view info is calculated first, so the grip rectangle read below is current.
    window.CalculateViewInfo();
    const TuiCustomEditPopupWindowViewInfo& view = window.ViewInfo();
    const int32_t a = FCancelButton->Height();
    const int32_t w = FPopupButtonWidth;
    const vcl::TRect grip = view.GripRect;
    const int32_t panel = window.GetMinSysPanelHeight();
    const int32_t windowWidth = window.Width();
    int32_t margin = 0;
    // margin is the distance from the window's right edge to Cancel's left edge. With the grip at
    // left and a = 20, the gap is 2 * 3 = 6, so margin is w + 6 unless grip.Left is larger than 6.
    if (IsEditPopupGripAtLeft(view.GripCorner)) {
        margin = 2 * (a / 6) < grip.Left ? grip.Left + w : 2 * (a / 6) + w;
    } else {
        // With the grip at right, Cancel ends a / 6 before the grip. For width 300, grip.Left 284,
        // a 20 and w 60, margin is 79, so Cancel spans 221 to 281.
        margin = a / 6 + w + (windowWidth - grip.Left);
    }
    const bool bottom = view.GripCorner == epgcBottomLeft || view.GripCorner == epgcBottomRight;
    // The buttons are centred in the panel next to the grip's edge and shifted 2 pixels toward it.
    // For a 20, panel 26 and grip.Bottom 200 at the bottom, top is 200 - 20 - 3 + 2 = 179.
    const int32_t top = bottom ? grip.Bottom - a - (panel - a) / 2 + 2 : grip.Top + (panel - a) / 2 - 2;
    // The anchors keep the buttons on the right and on the panel's edge when the popup is resized.
    const vcl::TAnchors anchors =
        bottom ? vcl::TAnchors{vcl::akRight, vcl::akBottom} : vcl::TAnchors{vcl::akTop, vcl::akRight};
    FCancelButton->SetBounds(windowWidth - margin, top, w, a);
    FCancelButton->SetAnchors(anchors);
    if (FOkButton != nullptr) {
        // OK sits left of Cancel with a gap of a / 3.
        FOkButton->SetBounds(FCancelButton->Left() - (a / 3 + w), top, w, a);
        FOkButton->SetAnchors(anchors);
    }
}

vcl::TSize TuiCustomBlobEdit::GetPopupContentSize() {
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    TuiPopupImage* image = PopupImage();
    // Auto-size applies only once a picture pane exists; the extra 4 is added to each dimension.
    if (properties.BlobEditKind() == bekPict && properties.PictureAutoSize() && image != nullptr) {
        return {image->Picture().Width() + 4, image->Picture().Height() + 4};
    }
    return TuiCustomPopupEdit::GetPopupContentSize();
}

vcl::TWinControl* TuiCustomBlobEdit::GetPopupFocusControl() {
    // Focus goes to the pane when there is one.
    return FPopupControl != nullptr ? FPopupControl : TuiCustomPopupEdit::GetPopupFocusControl();
}

void TuiCustomBlobEdit::RequestPopupClose(int32_t modalResult) {
    TuiCustomEditPopupWindow* window = PopupWindow();
    if (window == nullptr) {
        return;
    }
    window->SetModalResult(static_cast<vcl::TModalResult>(modalResult));
    // Inside a modal loop the modal result alone ends the loop; otherwise the window is closed
    // explicitly.
    if (!window->ModalLoop()) {
        window->CloseOnRequest();
    }
}

void TuiCustomBlobEdit::PopupWindowClosed() {
    // Change events stay locked across the accept and the base closing; the catch unlocks before
    // rethrowing, so the lock never outlives the call.
    LockChangeEvents(true, true);
    try {
        AcceptPopupValue();
        TuiCustomPopupEdit::PopupWindowClosed();
    } catch (...) {
        LockChangeEvents(false, true);
        throw;
    }
    LockChangeEvents(false, true);
}

// The memo's text is stored as it stands: joining its lines would end it with a line break it never had.
void TuiCustomBlobEdit::AcceptPopupValue() {
    TuiCustomBlobEditProperties& properties = GetBlobProperties();
    const vcl::TModalResult result = PopupWindow() != nullptr ? PopupWindow()->ModalResult() : vcl::mrNone;
    // The edit is kept on OK, or on any result but Cancel when AlwaysSaveData is set, which
    // includes mrNone when there is no window.
    const bool keeps = result == vcl::mrOk || (result != vcl::mrCancel && properties.AlwaysSaveData());
    // Nothing unchanged, nothing discarded, and nothing the editor refuses to edit reaches the
    // value.
    if (FPopupControl == nullptr || !FPopupControl->ChangedSinceEnter() || !keeps || !TryBeginEdit()) {
        return;
    }
    if (TuiPopupMemo* memo = PopupMemo()) {
        // The memo's display text becomes the value.
        TuiCustomEdit::AssignEditValue(rtl::Variant(memo->GetDisplayText()));
        SetChangedByUser(true);
    } else if (TuiPopupImage* image = PopupImage()) {
        TuiCustomEdit::AssignEditValue(image->GetEditValue());
        SetChangedByUser(true);
        AssignPicture(image->Picture());
        // Clearing the flag makes a second AcceptPopupValue in the same opening return early, so
        // the picture is not assigned twice.
        FPopupControl->SetChangedSinceEnter(false);
    }
    // With ImmediatePost, a pending change is committed at once, but only if the text validates.
    if (properties.ImmediatePost() && IsPostPending() && ValidateEnteredText(false)) {
        CommitValue(false);
    }
}

// The handlers of the editor's own properties, then of its repository item's, see the picture stored.
void TuiCustomBlobEdit::AssignPicture(vcl::TPicture& picture) {
    LockEditingEvent(true);
    // The unlock runs on scope exit, so the editing event is unlocked even when a handler throws.
    const TuiTextEditScopeExit unlock([this] { LockEditingEvent(false); });
    // Properties() here is the editor's own description, not the effective one, so both handlers
    // can run.
    if (const auto& handler = static_cast<TuiCustomBlobEditProperties&>(Properties()).OnAssignPicture()) {
        handler(this, picture);
    }
    if (TuiEditRepositoryItem* item = RepositoryItem()) {
        if (const auto& handler = static_cast<TuiCustomBlobEditProperties&>(item->Properties()).OnAssignPicture()) {
            handler(this, picture);
        }
    }
}

// A picture loaded while the popup is closed is taken at once; in the open popup it waits for OK.
void TuiCustomBlobEdit::PopupImageClosePopup(TuiPopupCloseReason reason) {
    // While the popup is open, the image's close is ignored, and the popup's OK or closing decides
    // instead.
    if (DroppedDown()) {
        return;
    }
    // Only an accepting close stores the picture; any other reason just closes.
    if (reason == pcrAccept) {
        AcceptPopupValue();
    }
    DoClosePopup(reason);
}

} // namespace ui
