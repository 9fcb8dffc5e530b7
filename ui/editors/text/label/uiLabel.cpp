/*
 * Implements the standalone label on top of the custom edit, keeping its caption and its edit
 * value in step in both directions; FTextSettingFlag breaks the loop while the caption drives the
 * value. Every change that alters what the label shows (properties, container style, bounds,
 * colour, font, look and feel, enabled state, system colours, a new display value) invalidates
 * FPictureCache. InitViewData hands that cache, the control and its transparency to the label view
 * data, which paints from them. Accelerator letters arrive as CM_DIALOGCHAR and move the focus to
 * FocusControl, tracked through free notification. The unit functions register the properties
 * class and its filter helper, and unregister them in reverse order.
 */
#include "ui/editors/text/label/uiLabel.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/framework/strings/uiExtEditConsts.h"
#include "ui/editors/text/label/uiLabelViewData.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"
#include "vcl/stdctrls/Mnemonics.h"
#include "vcl/system/Messages.h"

namespace ui {

// The parent style is cast statically, so the caller must pass a TuiCustomEditStyle or null.
std::unique_ptr<TuiContainerStyle> MakeLabelEditStyle(rtl::TPersistent* owner, TuiContainerStyle* parentStyle,
                                                      TuiContainerStyleState state) {
    return std::make_unique<TuiLabelEditStyle>(owner, false, static_cast<TuiCustomEditStyle*>(parentStyle), state);
}

// Dropping csCaptureMouse keeps a press on the label from capturing the mouse; the default size is
// 121 by 21 at the current position.
TuiCustomLabel::TuiCustomLabel(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomEdit(owner, propertiesClass, MakeLabelEditStyle) {
    vcl::TControlStyle style = ControlStyle();
    style.Exclude(vcl::csCaptureMouse);
    SetControlStyle(style);
    SetBounds(Left(), Top(), 121, 21);
    TakePreferredColor();
}

// Self and an unchanged value are ignored; the old control's free notification is removed before
// the new one is registered, so Notification can clear FFocusControl when the held control is
// destroyed.
void TuiCustomLabel::SetFocusControl(vcl::TWinControl* value) {
    if (value == this || value == FFocusControl) {
        return;
    }
    if (FFocusControl != nullptr) {
        FFocusControl->RemoveFreeNotification(this);
    }
    FFocusControl = value;
    if (FFocusControl != nullptr) {
        FFocusControl->FreeNotification(this);
    }
}

void TuiCustomLabel::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TuiCustomEdit::Notification(component, operation);
    if (operation == rtl::TOperation::opRemove && component == FFocusControl) {
        FFocusControl = nullptr;
    }
}

// A new caption is measured again: an auto-sized label grows or shrinks to it.
void TuiCustomLabel::SetDisplayValue(const rtl::Variant&) {
    FPictureCache.Invalidate();
    AdjustSize();
    Invalidate();
}

bool TuiCustomLabel::CanFocus() const {
    // A standalone label never takes the focus; in place it follows the edit's own rules.
    return IsInplace() && TuiCustomEdit::CanFocus();
}

// The caption follows the value, unless the value follows the caption.
void TuiCustomLabel::ApplyEditValue(const rtl::Variant& value, bool validated) {
    TuiCustomEdit::ApplyEditValue(value, validated);
    // The flag is set only while CM_TEXTCHANGED assigns the caption as the value; the caption is
    // then not written back to itself. Either way the caption is passed on, so the picture is
    // dropped and the size adjusted.
    if (!FTextSettingFlag) {
        SetText(rtl::VarToStr(value));
    }
    SetDisplayValue(rtl::Variant(Caption()));
}

void TuiCustomLabel::SetAutoSize(bool value) {
    // Turning auto size on hides the line first; PropertiesChanged does the reverse through the
    // base setter, so a visible line turns auto size off without being hidden again.
    if (value) {
        Properties().LineOptions().SetVisible(false);
    }
    TuiCustomEdit::SetAutoSize(value);
}

void TuiCustomLabel::PropertiesChanged(TuiCustomEditProperties* properties) {
    FPictureCache.Invalidate();
    if (Properties().LineOptions().Visible() && AutoSize()) {
        TuiCustomEdit::SetAutoSize(false);
    }
    TuiCustomEdit::PropertiesChanged(properties);
}

void TuiCustomLabel::ContainerStyleChanged() {
    FPictureCache.Invalidate();
    TuiCustomEdit::ContainerStyleChanged();
}

void TuiCustomLabel::BoundsChanged() {
    FPictureCache.Invalidate();
    TuiCustomEdit::BoundsChanged();
}

void TuiCustomLabel::ColorChanged() {
    FPictureCache.Invalidate();
    TuiCustomEdit::ColorChanged();
}

void TuiCustomLabel::FontChanged() {
    FPictureCache.Invalidate();
    TuiCustomEdit::FontChanged();
}

void TuiCustomLabel::LookAndFeelChanged(TuiLookAndFeel* sender, TuiLookAndFeelValues changed) {
    FPictureCache.Invalidate();
    TuiCustomEdit::LookAndFeelChanged(sender, changed);
}

void TuiCustomLabel::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomEdit::InitViewData(viewData);
    // Only label view data takes the standalone control, its transparency and the address of
    // FPictureCache; Calculate copies them into the view info only when the label is not in place.
    if (auto* label = dynamic_cast<TuiCustomLabelViewData*>(&viewData)) {
        label->StandaloneControl = this;
        label->StandaloneTransparent = IsTransparentStandalone();
        label->StandaloneCache = &FPictureCache;
    }
}

bool TuiCustomLabel::IsTransparentStandalone() const {
    return TuiCustomEdit::IsTransparentStandalone() || (!IsInplace() && ParentColor() && ParentBackground());
}

bool TuiCustomLabel::KeepsWidthWhenAutoSizing() const {
    // A word-wrapping label keeps its width when auto sizing.
    return Properties().WordWrap();
}

// Any alignment other than left (here) or top (below) uses an anchor on that axis; the centred
// checks follow taCenter and taVCenter.
bool TuiCustomLabel::UsesAnchorX() const {
    return Properties().GetAlignment().Horz() != vcl::taLeftJustify;
}

bool TuiCustomLabel::UsesAnchorY() const {
    return Properties().GetAlignment().Vert() != taTopJustify;
}

bool TuiCustomLabel::IsHorzAnchorCentred() const {
    return Properties().GetAlignment().Horz() == vcl::taCenter;
}

bool TuiCustomLabel::IsVertAnchorCentred() const {
    return Properties().GetAlignment().Vert() == taVCenter;
}

bool TuiCustomLabel::HandleDialogChar(char16_t key) {
    // Declines, so the message goes on to the base, when there is no focus control, the label is
    // disabled, accelerators are not shown, the key is not the caption's accelerator, or the
    // target cannot take the focus.
    if (FFocusControl == nullptr || !Enabled() || !ActiveProperties().ShowAccelChar() ||
        !vcl::IsAccel(key, Caption()) || !FFocusControl->CanFocus()) {
        return false;
    }
    FFocusControl->SetFocus();
    return true;
}

void TuiCustomLabel::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    // The disabled style and the system colours change the picture too.
    case vcl::CM_ENABLEDCHANGED:
    case WM_SYSCOLORCHANGE:
        FPictureCache.Invalidate();
        break;
    case vcl::CM_DIALOGCHAR:
        // A handled accelerator answers 1 and returns without the base Dispatch; an unhandled one
        // falls through to it.
        if (HandleDialogChar(static_cast<char16_t>(message.WParam))) {
            message.Result = 1;
            return;
        }
        break;
    case vcl::CM_TEXTCHANGED:
        // The base handles the text change first; then the caption becomes the edit value with the
        // flag set. The flag is cleared on the normal path and before an exception is rethrown, so
        // a failed assignment never leaves it set.
        TuiCustomEdit::Dispatch(message);
        FTextSettingFlag = true;
        try {
            AssignEditValue(rtl::Variant(Caption()));
        } catch (...) {
            FTextSettingFlag = false;
            throw;
        }
        FTextSettingFlag = false;
        return;
    default:
        break;
    }
    TuiCustomEdit::Dispatch(message);
}

void InitializeLabelUnit() {
    // The properties class is registered under the label's resource string name, then the text
    // edit's filter helper is registered for it.
    GetEditPropertiesRegistry().Register(&TuiLabelProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryLabelItem));
    GetFilterEditsController().RegisterHelper(TuiLabelProperties::StaticClass(), TuiFilterTextEditHelper::Instance());
}

void FinalizeLabelUnit() {
    UnregisterFilterEditHelper(TuiLabelProperties::StaticClass(), TuiFilterTextEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiLabelProperties::StaticClass());
}

} // namespace ui
