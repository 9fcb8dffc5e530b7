/*
 * Implements the combo box editor on top of the drop-down edit. The properties name the popup
 * window and container classes. The control passes owner-draw and measure events to its own
 * properties and then to its repository item's, and keeps the lookup list, the item index and the
 * typed text in step around the popup. A paste that opens the popup posts a private message, so
 * the list is synced with the pasted text later, from Dispatch. The popup window sizes itself from
 * the list content, the owner width and the popup size properties.
 */
#include "ui/editors/dropdown/combobox/uiComboBox.h"

#include "rtl/WindowsApi.h"
#include "rtl/text/StringUtils.h"
#include "ui/editors/dropdown/combobox/uiComboBoxInnerEdit.h"
#include "ui/editors/dropdown/combobox/uiComboBoxViewData.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "vcl/controls/pointer/Mouse.h"

#include <algorithm>

namespace ui {

const rtl::TMetaclass& TuiCustomComboBoxProperties::GetPopupWindowClass() const {
    return TuiComboBoxPopupWindow::StaticClass();
}

const rtl::TMetaclass& TuiCustomComboBoxProperties::GetContainerClass() const {
    return TuiComboBox::StaticClass();
}

const rtl::TMetaclass& TuiComboBoxProperties::GetContainerClass() const {
    return TuiComboBox::StaticClass();
}

TuiCustomComboBox::TuiCustomComboBox(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomDropDownEdit(owner, propertiesClass, [](TuiCustomTextEdit& edit) -> TuiCustomInnerTextEdit* {
          // The inner text edit is created as a combo-box inner edit bound to this control.
          return new TuiCustomComboBoxInnerEdit(&edit, edit);
      }) {
    vcl::TControlStyle style = ControlStyle();
    // The control does not get click events from the control style.
    style.Exclude(vcl::csClickEvents);
    SetControlStyle(style);
}

TuiCustomComboBox::~TuiCustomComboBox() {
    DestroyPopupWindow();
}

TuiCustomComboBoxProperties& TuiCustomComboBox::GetComboProperties() {
    return static_cast<TuiCustomComboBoxProperties&>(GetEffectiveProperties());
}

// Owner drawing.

TuiCustomComboBoxProperties& TuiCustomComboBox::OwnComboProperties() const {
    return static_cast<TuiCustomComboBoxProperties&>(Properties());
}

// Returns nullptr when there is no repository item or its properties are not combo-box properties.
TuiCustomComboBoxProperties* TuiCustomComboBox::ItemComboProperties() const {
    return RepositoryItem() != nullptr ? dynamic_cast<TuiCustomComboBoxProperties*>(&RepositoryItem()->Properties())
                                       : nullptr;
}

bool TuiCustomComboBox::IsOwnerDrawn() {
    const TuiCustomComboBoxProperties* item = ItemComboProperties();
    return OwnComboProperties().OnDrawItem() || (item != nullptr && item->OnDrawItem());
}

bool TuiCustomComboBox::HasVariableItemHeights() {
    const TuiCustomComboBoxProperties* item = ItemComboProperties();
    return OwnComboProperties().OnMeasureItem() || (item != nullptr && item->OnMeasureItem());
}

void TuiCustomComboBox::DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect,
                                   vcl::TOwnerDrawState state) {
    // Both handlers run, own first; either may draw the item.
    if (const auto& handler = OwnComboProperties().OnDrawItem()) {
        handler(this, canvas, index, rect, state);
    }
    const TuiCustomComboBoxProperties* item = ItemComboProperties();
    if (item != nullptr && item->OnDrawItem()) {
        item->OnDrawItem()(this, canvas, index, rect, state);
    }
}

void TuiCustomComboBox::DoMeasureItem(int32_t index, int32_t& height) {
    // The height passes through both handlers in turn, so the item's handler sees, and may
    // override, the own handler's result.
    if (const auto& handler = OwnComboProperties().OnMeasureItem()) {
        handler(this, index, height);
    }
    const TuiCustomComboBoxProperties* item = ItemComboProperties();
    if (item != nullptr && item->OnMeasureItem()) {
        item->OnMeasureItem()(this, index, height);
    }
}

void TuiCustomComboBox::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomDropDownEdit::InitViewData(viewData);
    if (auto* combo = dynamic_cast<TuiCustomComboBoxViewData*>(&viewData)) {
        combo->Editor = this;
        // The view data takes the item index at the time it is initialised.
        combo->EditorItemIndex = GetItemIndex();
    }
}

// Items and text.

// The list styles paint the text themselves rather than through the inner edit.
void TuiCustomComboBox::SetDisplayValue(const rtl::Variant& value) {
    TuiCustomDropDownEdit::SetDisplayValue(value);
    if (!IsInnerEditShown()) {
        Invalidate();
    }
}

void TuiCustomComboBox::NotifyIfKeyChanged(int32_t oldKey) {
    // Hosts are told of a user change only when the item index differs from oldKey.
    if (GetItemIndex() != oldKey) {
        DataBinding().NotifyUserChange();
    }
}

// A free text follows the items only while the list shows or when the user typed another text than the item's.
bool TuiCustomComboBox::ShouldSyncList() {
    // The base class can veto syncing in every style.
    if (!TuiCustomDropDownEdit::ShouldSyncList()) {
        return false;
    }
    // An open popup, or any style other than tesFree, always syncs.
    if (IsPopupShown() || GetComboProperties().GetEditingStyle() != tesFree) {
        return true;
    }
    if (!HandleAllocated() || !Focused()) {
        return false;
    }
    // The comparison ignores case: typed "abc" against the item "ABC" does not sync.
    return rtl::WideUpperCase(GetDisplayText()) !=
           rtl::WideUpperCase(LookupData().GetItemDisplayText(LookupData().GetCurrentKey()));
}

bool TuiCustomComboBox::IsEditableText() {
    return TuiCustomDropDownEdit::IsEditableText() && GetComboProperties().DropDownListStyle() == lsEditList;
}

// The popup.

void TuiCustomComboBox::InitLookupPopup() {
    TuiCustomDropDownEdit::InitLookupPopup();
    if (TuiComboBoxListBox* list = LookupData().ComboListBox()) {
        // The list's look and feel follows the popup's.
        list->LookAndFeel().SetMaster(&PopupLookAndFeel());
    }
}

vcl::TSize TuiCustomComboBox::GetPopupContentSize() {
    const vcl::TSize maxSize = PopupWindow()->GetMaxPopupContentSize();
    TuiCustomComboBoxProperties& properties = GetComboProperties();
    int32_t maxWidth = maxSize.cx;
    // A popup that is neither sizeable nor auto-sized has a fixed width: DropDownWidth when it is
    // at least 1, else the editor's width, less the client extents and capped at the maximum.
    // Example: width 120 with extents 2 and 2 leaves 116.
    if (!properties.PopupSizeable() && !properties.PopupAutoSize()) {
        const vcl::TRect extent = PopupWindow()->ViewInfo().GetClientExtent();
        const int32_t width = properties.DropDownWidth() >= 1 ? properties.DropDownWidth() : Width();
        maxWidth = std::min(width - extent.Left - extent.Right, maxSize.cx);
    }
    return LookupData().GetListContentSize(maxSize.cy, maxWidth);
}

void TuiCustomComboBox::PositionPopupContent(const vcl::TRect& rect) {
    LookupData().PositionList(rect);
}

// Only a list shown in the popup has rows to snap the size to.
bool TuiCustomComboBox::AdjustPopupContentSize(vcl::TSize& size, vcl::TSize maxSize) {
    // Without a popup editor the size is accepted unchanged; otherwise the list snaps it to its
    // rows.
    return !GetComboProperties().IsPopupEditor() || LookupData().AdjustListSize(size, maxSize.cy, maxSize.cx);
}

void TuiCustomComboBox::SetupPopupWindow() {
    TuiCustomDropDownEdit::SetupPopupWindow();
    PopupWindow()->SetSysPanelStyle(GetComboProperties().DropDownSizeable());
}

void TuiCustomComboBox::PreparePopup() {
    TuiCustomDropDownEdit::PreparePopup();
    if (TuiComboBoxListBox* list = LookupData().ComboListBox()) {
        list->Invalidate();
    }
}

void TuiCustomComboBox::PopupWindowShown() {
    TuiCustomDropDownEdit::PopupWindowShown();
    TuiComboBoxListBox* list = LookupData().ComboListBox();
    // When the mouse is already over the list as the popup appears, the list-selection flag is
    // raised.
    if (list != nullptr && list->HandleAllocated() && LookupData().IsPointInList(vcl::Mouse().CursorPos())) {
        SetListSelection(true);
    }
}

bool TuiCustomComboBox::TakeListSelectionFlag() {
    // Reads and clears the flag, so a second call returns false until the flag is raised again.
    const bool raised = ListSelection();
    SetListSelection(false);
    return raised;
}

void TuiCustomComboBox::ApplyPopupSelection() {
    const int32_t oldKey = GetItemIndex();
    LookupData().SelectItem();
    // The key change is reported only for a user's change.
    if (ChangedByUser()) {
        NotifyIfKeyChanged(oldKey);
    }
}

namespace {

// Posted to the combo box after a paste opened its popup.
constexpr uint32_t UI_COMBOBOXPASTED = 0x8097;

} // namespace

void TuiCustomComboBox::PopupOpenedByPaste() {
    // Without a window handle no message is posted, and the list is not synced with the paste.
    if (HandleAllocated()) {
        PostMessageW(WindowHandle(), UI_COMBOBOXPASTED, 0, 0);
    }
}

void TuiCustomComboBox::SyncListWithPastedText() {
    // A popup closed before the message arrives leaves the list as it is.
    if (!IsPopupShown()) {
        return;
    }
    const int32_t oldKey = GetItemIndex();
    LookupData().TextChanged();
    NotifyIfKeyChanged(oldKey);
    const rtl::UnicodeString text = GetDisplayText();
    switch (GetComboProperties().GetEditingStyle()) {
    case tesFree:
        // Free text turns completion on only when the caret is at the end of the text and an item
        // has exactly that text; list-only editing always turns it on.
        SetCompletionActive(static_cast<int32_t>(text.size()) == SelStart() && LookupData().HasItemWithText(text));
        break;
    case tesListOnly:
        SetCompletionActive(true);
        break;
    default:
        break;
    }
}

void TuiCustomComboBox::Dispatch(vcl::TMessage& message) {
    if (message.Msg == UI_COMBOBOXPASTED) {
        SyncListWithPastedText();
        return;
    }
    TuiCustomDropDownEdit::Dispatch(message);
}

void TuiCustomComboBox::PopupClosed() {
    // While the dropped-down flag is set, the list goes back to the current key before the base
    // class closes the popup.
    if (IsDroppedDownFlag()) {
        LookupData().SyncListWithCurrentKey();
    }
    TuiCustomDropDownEdit::PopupClosed();
}

// The popup window.

void TuiComboBoxPopupWindow::CalculateSize() {
    // The grip corner is set even when there is no edit control.
    ViewInfo().GripCorner = epgcBottomRight;
    TuiCustomDropDownEdit* edit = GetEditControl();
    if (edit == nullptr) {
        return;
    }
    SetOwnerBounds(edit->GetPopupOwnerBounds());
    const vcl::TRect extent = ViewInfo().GetClientExtent();
    const vcl::TSize minimum = GetMinimumSize();
    const vcl::TSize content = edit->GetPopupContentSize();
    const int32_t ownerWidth = OwnerBounds().Width();
    const bool resized = edit->PopupResized() && Sizeable();
    int32_t width = ownerWidth;
    // A user-resized sizeable popup, or a fixed PopupWidth without auto-size, takes PopupWidth.
    // Auto-size takes the content plus extents but never less than the owner's width. Example:
    // content 200, extents 2 and 2, owner 150 gives 204.
    if (resized || (!AutoSize() && PopupWidth() > 0)) {
        width = PopupWidth();
    } else if (AutoSize()) {
        width = std::max(content.cx + extent.Left + extent.Right, ownerWidth);
    }
    int32_t height = content.cy + extent.Top + extent.Bottom;
    // PopupHeight replaces the content height after a resize, or when it is set, but only for a
    // sizeable popup or one that is not auto-sized.
    if ((resized || PopupHeight() != 0) && (Sizeable() || !AutoSize())) {
        height = PopupHeight();
    }
    if (Sizeable()) {
        width = std::max(width, MinWidth());
        height = std::max(height, MinHeight());
    }
    // The minimum size is a final floor, applied after the sizeable popup's MinWidth and
    // MinHeight.
    SetBounds(Left(), Top(), std::max(width, minimum.cx), std::max(height, minimum.cy));
}

} // namespace ui
