/*
 * Implements the image editor, whose value is the picture held in FPicture and converted by
 * PictureToValue and LoadPictureFromValue. Every change of the picture, whether it comes from a
 * value, the clipboard, a file or a delete, reaches PictureChanged through the picture's OnChange.
 * PictureChanged resets the view, reports the change and may post it. FApplyingValue marks a value
 * coming in, so that it is not reported as an edit. RunUserEdit marks key actions, so that they
 * count as the user's edit. The scroll offsets live here and reach the painting through
 * InitViewData.
 */
#include "ui/editors/image/uiImage.h"

#include "rtl/WindowsApi.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/image/uiImagePictureValue.h"
#include "ui/editors/image/uiImageViewData.h"
#include "ui/editors/image/uiImageViewInfo.h"
#include "ui/editors/text/textedit/uiTextEditScopeExit.h"
#include "vcl/dialogs/FileDialogs.h"
#include "vcl/forms/Application.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/graphics/images/Icon.h"
#include "vcl/graphics/images/JpegImage.h"
#include "vcl/graphics/images/Metafile.h"
#include "vcl/graphics/images/Picture.h"
#include "vcl/graphics/images/PictureClipboard.h"
#include "vcl/menus/Menus.h"
#include "vcl/services/Clipboard.h"

#include <algorithm>

namespace ui {

namespace {

// A line of either bar moves the picture this far.
constexpr int32_t ScrollStep = 8;
// The character codes KeyPress receives for Ctrl+C, Ctrl+V and Ctrl+X.
constexpr uint16_t CtrlC = 3;
constexpr uint16_t CtrlV = 22;
constexpr uint16_t CtrlX = 24;

} // namespace

TuiCustomImage::TuiCustomImage(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
    : TuiCustomEdit(owner, propertiesClass), FPicture(std::make_unique<vcl::TPicture>()) {
    // Auto size is switched off first, so the default 140 by 100 size is kept.
    SetAutoSize(false);
    SetBounds(Left(), Top(), 140, 100);
    FPicture->SetOnChange([this](rtl::TObject*) { PictureChanged(); });
}

TuiCustomImage::~TuiCustomImage() {
    // Drops the handler, so a change the picture reports while the editor is being destroyed no
    // longer reaches PictureChanged.
    FPicture->SetOnChange({});
}

void TuiCustomImage::SetPicture(const vcl::TPicture& value) {
    // Not guarded by FApplyingValue, so PictureChanged reports this as a change through DoChange.
    FPicture->Assign(&value);
}

// Value.

rtl::Variant TuiCustomImage::GetEditValue() const {
    return PictureToValue(*FPicture);
}

rtl::UnicodeString TuiCustomImage::GetDisplayText() const {
    // GetEffectiveProperties is not const, hence the cast; the text is derived from the current
    // value.
    return const_cast<TuiCustomImage*>(this)->GetEffectiveProperties().GetDisplayText(GetEditValue());
}

void TuiCustomImage::ApplyEditValue(const rtl::Variant& value, bool) {
    {
        // While the flag is raised, PictureChanged neither marks a user change nor calls DoChange.
        // The flag drops before SetChangedSinceEnter(false), so a loaded value counts as
        // unchanged.
        const auto applying = RaiseForScope(FApplyingValue);
        LoadPictureFromValue(*FPicture, GetGraphicClass(false), value);
    }
    SetChangedSinceEnter(false);
}

void TuiCustomImage::ValidateDisplayValue(rtl::Variant&, rtl::UnicodeString&, bool&) {
    // The scope guards run in reverse order at the end: the change flags are restored first, then
    // editing events are unlocked.
    LockEditingEvent(true);
    const TuiTextEditScopeExit unlock([this] { LockEditingEvent(false); });
    // The editor's own handler runs first, then the repository item's; both receive the same
    // picture.
    if (const auto& handler = static_cast<TuiCustomImageProperties&>(Properties()).OnAssignPicture()) {
        handler(this, *FPicture);
    }
    if (TuiEditRepositoryItem* item = RepositoryItem()) {
        if (const auto& handler = static_cast<TuiCustomImageProperties&>(item->Properties()).OnAssignPicture()) {
            handler(this, *FPicture);
        }
    }
    SaveChangeFlags();
    const TuiTextEditScopeExit restore([this] { RestoreChangeFlags(); });
    SetChangedSinceEnter(false);
    TryBeginEdit();
}

// The picture changed: the view returns to its corner and takes the picture's size; the user's change is the
// editor's change, posted at once with ImmediatePost.
void TuiCustomImage::PictureChanged() {
    // Runs on every change, so a new graphic takes the properties' transparency.
    ApplyGraphicTransparency();
    // While the component loads, the loaded offsets and size are kept.
    if (!ComponentState().Contains(rtl::TComponentState::csLoading)) {
        FHorzOffset = 0;
        FVertOffset = 0;
        AdjustSize();
    }
    if (!FApplyingValue) {
        if (UserEditInProgress()) {
            SetChangedByUser(true);
        }
        DoChange();
    }
    // Posts only when ImmediatePost is set, a post is pending and the text validates.
    if (GetEffectiveProperties().ImmediatePost() && IsPostPending() && ValidateEnteredText(true)) {
        CommitValue(false);
    }
    UpdateScrollBars();
    Invalidate();
}

void TuiCustomImage::ApplyGraphicTransparency() {
    const TuiImageTransparency transparency = ActiveProperties().GraphicTransparency();
    // gtDefault leaves the graphic's own transparency; an empty picture has no graphic to set.
    if (transparency == gtDefault || IsPictureEmpty(*FPicture)) {
        return;
    }
    // The handler is detached around the change, so that any change notice does not re-enter
    // PictureChanged, which calls this method.
    const rtl::TNotifyEvent handler = FPicture->OnChange();
    FPicture->SetOnChange({});
    FPicture->Graphic()->SetTransparent(transparency == gtTransparent);
    FPicture->SetOnChange(handler);
}

void TuiCustomImage::PropertiesChanged(TuiCustomEditProperties* properties) {
    // Nothing is recalculated while the editor is being destroyed.
    if (IsDestroying()) {
        return;
    }
    ApplyGraphicTransparency();
    UpdateScrollBars();
    TuiCustomEdit::PropertiesChanged(properties);
}

void TuiCustomImage::InitViewData(TuiCustomEditViewData& viewData) {
    TuiCustomEdit::InitViewData(viewData);
    auto* image = dynamic_cast<TuiImageViewData*>(&viewData);
    // View data of another class only gets the base fields.
    if (image == nullptr) {
        return;
    }
    image->EditorPicture = FPicture.get();
    image->HorzOffset = FHorzOffset;
    image->VertOffset = FVertOffset;
    // In place, VisibleArea keeps the view data's value.
    if (!IsInplace()) {
        image->VisibleArea = PictureArea();
    }
}

bool TuiCustomImage::CanAutoSizeEditor() const {
    // An empty picture never auto-sizes the editor.
    return TuiCustomEdit::CanAutoSizeEditor() && !IsPictureEmpty(*FPicture);
}

// Graphic class.

vcl::TGraphicClass TuiCustomImage::PropertiesGraphicClass() {
    return ActiveProperties().GraphicClass();
}

vcl::TGraphicClass TuiCustomImage::GetGraphicClass(bool pastingFromClipboard) {
    // In place, the properties answer with no record (nullptr, -1). Standalone, a missing class
    // becomes TBitmap only when pasting. The handler may still replace the result: for example, a
    // null class pasted yields TBitmap unless the handler changes it.
    if (IsInplace()) {
        return ActiveProperties().GetGraphicClass(nullptr, -1, pastingFromClipboard);
    }
    vcl::TGraphicClass graphicClass = PropertiesGraphicClass();
    if (graphicClass == nullptr && pastingFromClipboard) {
        graphicClass = &vcl::TBitmap::StaticClass();
    }
    if (FOnGetGraphicClass) {
        FOnGetGraphicClass(this, pastingFromClipboard, graphicClass);
    }
    return graphicClass;
}

bool TuiCustomImage::IsIconClass() {
    return PropertiesGraphicClass() == &vcl::TIcon::StaticClass();
}

bool TuiCustomImage::CanPasteFromClipboard() {
    const vcl::TGraphicClass graphicClass = PropertiesGraphicClass();
    const vcl::TClipboard& clipboard = vcl::Clipboard();
    // A JPEG class pastes from a bitmap, which PasteFromClipboard compresses. An icon class never
    // pastes. Any other class, including none, needs the program's picture format.
    if (graphicClass == &vcl::TBitmap::StaticClass() || graphicClass == &vcl::TJPEGImage::StaticClass()) {
        return clipboard.HasFormat(CF_BITMAP);
    }
    if (graphicClass == &vcl::TMetafile::StaticClass()) {
        return clipboard.HasFormat(CF_METAFILEPICT);
    }
    if (graphicClass == &vcl::TIcon::StaticClass()) {
        return false;
    }
    return clipboard.HasFormat(vcl::PictureClipboardFormat());
}

void TuiCustomImage::DoCustomClick() {
    // The editor's own handler first, then the repository item's.
    if (const rtl::TNotifyEvent& handler = static_cast<TuiCustomImageProperties&>(Properties()).OnCustomClick()) {
        handler(this);
    }
    if (TuiEditRepositoryItem* item = RepositoryItem()) {
        if (const auto& handler = static_cast<TuiCustomImageProperties&>(item->Properties()).OnCustomClick()) {
            handler(this);
        }
    }
}

// Clipboard and files.

// An icon is neither copied nor cut, by keys as by the menu.
void TuiCustomImage::CopyToClipboard() {
    if (!IsPictureEmpty(*FPicture) && !IsIconClass()) {
        vcl::PutGraphicOnClipboard(vcl::Clipboard(), *FPicture->Graphic());
    }
}

void TuiCustomImage::CutToClipboard() {
    if (IsIconClass()) {
        return;
    }
    // If TryBeginEdit fails in DeletePicture, the picture is copied but stays.
    CopyToClipboard();
    DeletePicture();
}

void TuiCustomImage::DeletePicture() {
    if (TryBeginEdit()) {
        // Assigning nullptr empties the picture, and PictureChanged then reports it.
        FPicture->Assign(nullptr);
    }
}

// A bitmap on the clipboard becomes the picture's bitmap, or a JPEG image compressed from it; anything else comes in
// its own class.
void TuiCustomImage::PasteFromClipboard() {
    // Readiness is judged by PropertiesGraphicClass, while the JPEG choice below uses
    // GetGraphicClass(true), which a handler may change.
    if (!CanPasteFromClipboard() || !TryBeginEdit()) {
        return;
    }
    vcl::TClipboard& clipboard = vcl::Clipboard();
    if (!clipboard.HasFormat(CF_BITMAP)) {
        return vcl::TakePictureFromClipboard(clipboard, *FPicture);
    }
    if (GetGraphicClass(true) != &vcl::TJPEGImage::StaticClass()) {
        return vcl::TakeBitmapFromClipboard(clipboard, FPicture->Bitmap());
    }
    // The bitmap is compressed into a separate JPEG image and assigned once, so PictureChanged
    // sees only the final graphic.
    vcl::TBitmap bitmap;
    vcl::TakeBitmapFromClipboard(clipboard, bitmap);
    vcl::TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.Compress();
    FPicture->Assign(&jpeg);
}

void TuiCustomImage::LoadPicture() {
    if (!CanModify()) {
        return;
    }
    // Stays pcrCancel unless the dialog returns a file and an edit begins.
    TuiPopupCloseReason reason = pcrCancel;
    {
        // FDialogOpen keeps Focused true while the dialog holds the focus.
        const auto dialogOpen = RaiseForScope(FDialogOpen);
        vcl::TOpenDialog dialog(nullptr);
        const rtl::UnicodeString& filter = ActiveProperties().CustomFilter();
        // An empty custom filter yields a filter built from the properties' graphic class.
        dialog.SetFilter(filter.empty() ? vcl::GraphicFilter(PropertiesGraphicClass()) : filter);
        if (dialog.Execute() && TryBeginEdit()) {
            FPicture->LoadFromFile(dialog.FileName());
            reason = pcrAccept;
        }
    }
    // Called after the dialog is freed and FDialogOpen has dropped.
    DoClosePopup(reason);
    vcl::Application().ProcessMessages();
}

void TuiCustomImage::SavePicture() {
    if (IsPictureEmpty(*FPicture)) {
        return;
    }
    {
        const auto dialogOpen = RaiseForScope(FDialogOpen);
        // The default extension and filter follow the class of the graphic actually held, not the
        // properties' class.
        const vcl::TGraphicClass graphicClass = &FPicture->Graphic()->ClassType();
        vcl::TSaveDialog dialog(&vcl::Application());
        const rtl::UnicodeString& filter = ActiveProperties().CustomFilter();
        dialog.SetFilter(filter.empty() ? vcl::GraphicFilter(graphicClass) : filter);
        dialog.SetDefaultExt(vcl::GraphicExtension(graphicClass));
        if (dialog.Execute()) {
            FPicture->SaveToFile(dialog.FileName());
        }
    }
    vcl::Application().ProcessMessages();
}

void TuiCustomImage::DoClosePopup(TuiPopupCloseReason reason) {
    if (FOnClosePopup) {
        // The image's own handler runs before the base class's handling.
        FOnClosePopup(*this, reason);
    }
    TuiCustomEdit::DoClosePopup(reason);
}

bool TuiCustomImage::Focused() const {
    return FDialogOpen || TuiCustomEdit::Focused();
}

// Keys.

void TuiCustomImage::RunUserEdit(const std::function<void()>& action) {
    // The previous flag is restored afterwards, so nested calls keep the outer state.
    // PictureChanged reads this flag to mark the user's change.
    const bool wasUserEdit = UserEditInProgress();
    SetUserEditInProgress(true);
    const TuiTextEditScopeExit restore([this, wasUserEdit] { SetUserEditInProgress(wasUserEdit); });
    action();
}

bool TuiCustomImage::WantsAfterKeyEvent(uint16_t key, vcl::TShiftState shift) const {
    if (key == VK_INSERT) {
        return !shift.Contains(vcl::ssShift) && !shift.Contains(vcl::ssCtrl);
    }
    if (key == VK_DELETE) {
        return !shift.Contains(vcl::ssShift);
    }
    return TuiCustomEdit::WantsAfterKeyEvent(key, shift);
}

void TuiCustomImage::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // The base class runs first and may change key. Shift is tested before Ctrl, so
    // Shift+Ctrl+Insert pastes.
    TuiCustomEdit::KeyDown(key, shift);
    const bool withShift = shift.Contains(vcl::ssShift);
    const bool withCtrl = shift.Contains(vcl::ssCtrl);
    if (key == VK_INSERT && withShift) {
        RunUserEdit([this] { PasteFromClipboard(); });
    } else if (key == VK_INSERT && withCtrl) {
        RunUserEdit([this] { CopyToClipboard(); });
    } else if (key == VK_DELETE && withShift) {
        RunUserEdit([this] { CutToClipboard(); });
    }
}

void TuiCustomImage::KeyPress(char16_t& key) {
    TuiCustomEdit::KeyPress(key);
    switch (key) {
    case CtrlC:
        return RunUserEdit([this] { CopyToClipboard(); });
    case CtrlV:
        return RunUserEdit([this] { PasteFromClipboard(); });
    case CtrlX:
        return RunUserEdit([this] { CutToClipboard(); });
    default:
        return;
    }
}

// Scrolling.

vcl::TRect TuiCustomImage::GetVScrollBarBounds() const {
    // The vertical bar stops above a visible horizontal bar. For example, a client rectangle of
    // {0,0,100,80} with bars 16 pixels thick gives {84,0,100,64}.
    const vcl::TRect client = ViewInfo().ClientRect;
    const int32_t bottom = client.Bottom - (HScrollBar()->Data().Visible ? HScrollBar()->Height() : 0);
    return {client.Right - VScrollBar()->Width(), client.Top, client.Right, bottom};
}

vcl::TRect TuiCustomImage::GetHScrollBarBounds() const {
    const vcl::TRect client = ViewInfo().ClientRect;
    const int32_t right = client.Right - (VScrollBar()->Data().Visible ? VScrollBar()->Width() : 0);
    return {client.Left, client.Bottom - HScrollBar()->Height(), right, client.Bottom};
}

vcl::TRect TuiCustomImage::PictureArea() const {
    vcl::TRect area = ViewInfo().ClientRect;
    // Either bar may be missing; a missing bar takes no room.
    if (HScrollBar() != nullptr && HScrollBar()->Data().Visible) {
        area.Bottom -= HScrollBar()->Height();
    }
    if (VScrollBar() != nullptr && VScrollBar()->Data().Visible) {
        area.Right -= VScrollBar()->Width();
    }
    return area;
}

bool TuiCustomImage::Scrolls() const {
    const auto& properties =
        static_cast<TuiCustomImageProperties&>(const_cast<TuiCustomImage*>(this)->GetEffectiveProperties());
    const vcl::TRect area = PictureArea();
    // Scrolling needs a standalone editor without auto size, a non-empty area, and a picture that
    // is neither centred nor fitted into that area.
    return !IsInplace() && !AutoSize() && !area.IsEmpty() && !IsPictureEmpty(*FPicture) && !properties.Center() &&
           !properties.IsFitted(FPicture->Width(), FPicture->Height(), area.Width(), area.Height());
}

void TuiCustomImage::InitScrollBarsParameters() {
    if (!Scrolls()) {
        // Both bars are hidden with empty ranges.
        SetScrollBarInfo(sbHorizontal, 0, 0, 0, 0, 0, false, true);
        SetScrollBarInfo(sbVertical, 0, 0, 0, 0, 0, false, true);
        return;
    }
    const vcl::TRect area = PictureArea();
    // The range runs from 0 to the extent minus 1, the page is the visible area, and the position
    // is the current offset.
    SetScrollBarInfo(sbHorizontal, 0, FPicture->Width() - 1, ScrollStep, area.Width(), FHorzOffset, true, true);
    SetScrollBarInfo(sbVertical, 0, FPicture->Height() - 1, ScrollStep, area.Height(), FVertOffset, true, true);
}

// A line moves the picture by ScrollStep; no position shows past the picture's end.
void TuiCustomImage::Scroll(TScrollBarKind kind, TScrollCode code, int32_t& position) {
    const bool horizontal = kind == sbHorizontal;
    int32_t& offset = horizontal ? FHorzOffset : FVertOffset;
    if (code == scLineUp) {
        position = offset - ScrollStep;
    } else if (code == scLineDown) {
        position = offset + ScrollStep;
    }
    const vcl::TRect area = PictureArea();
    const int32_t extent = horizontal ? FPicture->Width() : FPicture->Height();
    const int32_t page = horizontal ? area.Width() : area.Height();
    // For example, with width 300, page 100 and offset 196, a line down gives 204, which is
    // clamped to 200. A picture smaller than the page clamps to 0.
    position = std::clamp(position, 0, std::max(extent - page, 0));
    TuiControlScrollBar* bar = horizontal ? HScrollBar() : VScrollBar();
    bar->SetPosition(position);
    // The position is read back from the bar, in case the bar adjusts it.
    position = bar->Position();
    UpdateOffsets();
}

void TuiCustomImage::UpdateOffsets() {
    // A hidden bar resets its offset to 0.
    FHorzOffset = IsHScrollBarVisible() ? HScrollBar()->Position() : 0;
    FVertOffset = IsVScrollBarVisible() ? VScrollBar()->Position() : 0;
    Invalidate();
}

const rtl::TMetaclass& TuiCustomImageProperties::GetContainerClass() const {
    // Properties of this class belong to TuiImage.
    return TuiImage::StaticClass();
}

} // namespace ui
