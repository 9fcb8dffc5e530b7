/*
 * Implements the navigator bar's buttons. Each TuiNavigatorButton sits at a fixed default index
 * and layers its own settings (enabled, hint, image index, visibility, click handler) over
 * defaults from the owning TuiCustomNavigatorButtons. Every change is reported to the
 * IuiNavigatorOwner with a change kind: paint, properties or layout. A glyph comes from the user's
 * image list when one is set and the button's image index is not negative; otherwise it comes from
 * a shared built-in strip, loaded on first use and indexed by the button's default index.
 * TuiNavigatorControlButtons ties enabling to an IuiNavigator's position and edit state, and makes
 * clicks run the navigator's actions, asking first before a delete when that is configured.
 */
#include "ui/editors/navigator/uiNavigatorButtons.h"

#include "ui/core/images/uiImageList.h"
#include "ui/core/objects/uiComponents.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "vcl/controls/WinControl.h"
#include "vcl/dialogs/MessageDialogs.h"
#include "vcl/graphics/images/Bitmap.h"

namespace ui {

namespace {

// GetButtonHint indexes this table by a button's default index, so its order must follow the
// button indices.
constexpr const TuxResourceString* ButtonHints[uiNavigatorButtonCount] = {
    &uiNavigatorHint_First,    &uiNavigatorHint_PriorPage,    &uiNavigatorHint_Prior,        &uiNavigatorHint_Next,
    &uiNavigatorHint_NextPage, &uiNavigatorHint_Last,         &uiNavigatorHint_Insert,       &uiNavigatorHint_Append,
    &uiNavigatorHint_Delete,   &uiNavigatorHint_Edit,         &uiNavigatorHint_Post,         &uiNavigatorHint_Cancel,
    &uiNavigatorHint_Refresh,  &uiNavigatorHint_SaveBookmark, &uiNavigatorHint_GotoBookmark, &uiNavigatorHint_Filter};

// The built-in strip is cut into cells of this size, and cell k is the glyph of the button at
// default index k.
constexpr vcl::TSize BuiltInGlyphSize{12, 11};

// Shared by every navigator. It is created by NavigatorBuiltInImages on first use and freed by
// FinalizeNavigatorUnit.
std::unique_ptr<TuiImageList> BuiltInImages;

} // namespace

// The library's image list, so that a disabled glyph takes the library's disabled look whatever its colours.
vcl::TCustomImageList& NavigatorBuiltInImages() {
    if (!BuiltInImages) {
        vcl::TBitmap strip;
        strip.LoadFromResourceName(nullptr, u"UINAVIGATORBUTTONS");
        auto images = std::make_unique<TuiImageList>(nullptr, BuiltInGlyphSize.cx, BuiltInGlyphSize.cy);
        // Pixels of clOlive in the strip become the mask, so those pixels draw transparent.
        images->AddBitmapMasked(strip, vcl::clOlive);
        // The list is stored only after it has loaded and been masked, so a throwing load leaves
        // BuiltInImages empty and the next call tries again.
        BuiltInImages = std::move(images);
    }
    return *BuiltInImages;
}

void FinalizeNavigatorUnit() {
    // After this, the next NavigatorBuiltInImages call loads the strip again; references taken
    // earlier point at the freed list.
    BuiltInImages.reset();
}

// TuiNavigatorButton

TuiNavigatorButton::TuiNavigatorButton(TuiCustomNavigatorButtons& buttons, int32_t index, bool defaultVisible)
    : FButtons(buttons), FDefaultIndex(index), FVisible(defaultVisible) {}

void TuiNavigatorButton::Assign(const rtl::TPersistent* source) {
    const auto* button = dynamic_cast<const TuiNavigatorButton*>(source);
    if (button == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // The values go through the setters so that each one that changes notifies the owner.
    // FDefaultIndex is not copied, so the button keeps its own position.
    SetEnabled(button->FEnabled);
    SetHint(button->FHint);
    SetImageIndex(button->FImageIndex);
    SetVisible(button->FVisible);
    SetOnClick(button->FOnClick);
}

void TuiNavigatorButton::StateChanged() {
    // The owner hears of a state change only for a visible button, but a repaint is asked for
    // either way.
    if (FVisible) {
        FButtons.Owner().NavigatorButtonsStateChanged();
    }
    FButtons.Owner().NavigatorChanged(nckPaint);
}

void TuiNavigatorButton::SetEnabled(bool value) {
    if (FEnabled != value) {
        FEnabled = value;
        StateChanged();
    }
}

void TuiNavigatorButton::SetHint(rtl::UnicodeStringView value) {
    if (FHint != value) {
        FHint = value;
        FButtons.Owner().NavigatorChanged(nckProperties);
    }
}

void TuiNavigatorButton::SetImageIndex(int32_t value) {
    if (FImageIndex != value) {
        FImageIndex = value;
        StateChanged();
    }
}

void TuiNavigatorButton::SetVisible(bool value) {
    if (FVisible != value) {
        FVisible = value;
        // Visibility changes which buttons are laid out, so the owner gets both the state change
        // and the layout change.
        FButtons.Owner().NavigatorButtonsStateChanged();
        FButtons.Owner().NavigatorChanged(nckLayout);
    }
}

void TuiNavigatorButton::SetOnClick(rtl::TNotifyEvent handler) {
    // There is no equality test, so every call notifies the owner.
    FOnClick = std::move(handler);
    FButtons.Owner().NavigatorChanged(nckProperties);
}

bool TuiNavigatorButton::IsEnabled() const {
    // Both the button's own flag and the container's verdict must allow it; the container may also
    // consult the control or the navigator.
    return FEnabled && FButtons.IsButtonEnabled(FDefaultIndex);
}

rtl::UnicodeString TuiNavigatorButton::GetHintText() const {
    // An empty hint falls back to the built-in hint for the default index.
    return FHint.empty() ? FButtons.GetButtonHint(FDefaultIndex) : FHint;
}

bool TuiNavigatorButton::UsesUserGlyph() const {
    // A user list with a negative image index still draws the built-in glyph; for example, an
    // index of -1 gives cell FDefaultIndex of the built-in strip.
    return FButtons.Images() != nullptr && FImageIndex >= 0;
}

vcl::TCustomImageList& TuiNavigatorButton::GlyphImages() const {
    return UsesUserGlyph() ? *FButtons.Images() : NavigatorBuiltInImages();
}

int32_t TuiNavigatorButton::GlyphIndex() const {
    return UsesUserGlyph() ? FImageIndex : FDefaultIndex;
}

vcl::TSize TuiNavigatorButton::GetGlyphSize() const {
    if (!UsesUserGlyph()) {
        // For a built-in glyph, a skin painter's glyph size wins over the strip's 12 by 11 cells.
        if (TuiCustomLookAndFeelPainterClass skin = FButtons.Owner().GetNavigatorLookAndFeel().SkinPainter()) {
            return skin->NavigatorGlyphSize();
        }
    }
    const vcl::TCustomImageList& images = GlyphImages();
    return {images.Width(), images.Height()};
}

void TuiNavigatorButton::DoClick() {
    IuiNavigatorOwner& owner = FButtons.Owner();
    try {
        // A button's own handler replaces the container's handling entirely. Otherwise the
        // container's event runs first and may set done to skip DoButtonClick.
        if (FOnClick) {
            FOnClick(this);
        } else {
            bool done = false;
            if (FButtons.OnButtonClick()) {
                FButtons.OnButtonClick()(&FButtons, FDefaultIndex, done);
            }
            if (!done) {
                FButtons.DoButtonClick(FDefaultIndex);
            }
        }
    } catch (...) {
        // The navigator is refreshed on both success and failure, so the bar shows what the action
        // changed before the exception goes on.
        owner.RefreshNavigator();
        throw;
    }
    owner.RefreshNavigator();
}

// TuiCustomNavigatorButtons

TuiCustomNavigatorButtons::TuiCustomNavigatorButtons(IuiNavigatorOwner& owner)
    : FOwner(owner), FImagesWatcher(std::make_unique<TuiFreeNotificator>(nullptr)) {
    for (int32_t index = 0; index < uiNavigatorButtonCount; ++index) {
        // Only the append button starts hidden.
        FButtons[static_cast<size_t>(index)] = std::make_unique<TuiNavigatorButton>(*this, index, index != nbiAppend);
    }
    // Changes made inside the assigned image list reach the owner through this link.
    FImageChangeLink.SetOnChange([this](rtl::TObject*) { FOwner.NavigatorButtonsStateChanged(); });
    // The list is past its own destructor when the watcher hears of it, so only the field is cleared.
    FImagesWatcher->SetOnFreeNotification([this](rtl::TComponent*) {
        FImages = nullptr;
        ImagesChanged();
    });
}

// The change link leaves the list it is registered with as it goes.
TuiCustomNavigatorButtons::~TuiCustomNavigatorButtons() = default;

void TuiCustomNavigatorButtons::Assign(const rtl::TPersistent* source) {
    const auto* buttons = dynamic_cast<const TuiCustomNavigatorButtons*>(source);
    if (buttons == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    for (int32_t index = 0; index < uiNavigatorButtonCount; ++index) {
        // Buttons are copied index by index, so each one takes the settings of the button at the
        // same position.
        Buttons(index).Assign(&buttons->Buttons(index));
    }
    SetConfirmDelete(buttons->FConfirmDelete);
    SetImages(buttons->FImages);
    SetOnButtonClick(buttons->FOnButtonClick);
}

void TuiCustomNavigatorButtons::SetImages(vcl::TCustomImageList* value) {
    if (FImages == value) {
        return;
    }
    // The watcher moves from the old list to the new one, so freeing the new list clears FImages.
    FImagesWatcher->UnwatchComponent(FImages);
    AssignImageList(value, FImages, &FImageChangeLink, nullptr);
    FImagesWatcher->WatchComponent(FImages);
    FOwner.NavigatorChanged(nckPaint);
}

void TuiCustomNavigatorButtons::ImagesChanged() {
    FOwner.NavigatorButtonsStateChanged();
    FOwner.NavigatorChanged(nckPaint);
}

void TuiCustomNavigatorButtons::SetConfirmDelete(bool value) {
    if (FConfirmDelete != value) {
        FConfirmDelete = value;
        FOwner.NavigatorChanged(nckProperties);
    }
}

void TuiCustomNavigatorButtons::SetOnButtonClick(TuiNavigatorButtonClickEvent handler) {
    FOnButtonClick = std::move(handler);
    FOwner.NavigatorChanged(nckProperties);
}

// The index is ignored: here every button is enabled exactly when the control is.
bool TuiCustomNavigatorButtons::IsButtonEnabled(int32_t /*index*/) const {
    return FOwner.GetNavigatorControl().Enabled();
}

rtl::UnicodeString TuiCustomNavigatorButtons::GetButtonHint(int32_t index) const {
    // An out-of-range index gives an empty hint instead of reading past ButtonHints.
    if (index < 0 || index >= uiNavigatorButtonCount) {
        return {};
    }
    return LoadResStringText(*ButtonHints[index]);
}

// TuiNavigatorControlButtons

void TuiNavigatorControlButtons::DoButtonClick(int32_t index) {
    IuiNavigator* navigator = Navigator();
    // Without a navigator, clicks do nothing.
    if (navigator == nullptr) {
        return;
    }
    // When ConfirmDelete is set, any answer but OK, including closing the dialog, cancels the
    // delete.
    if (index == nbiDelete && ConfirmDelete() &&
        vcl::MessageDlg(LoadResStringText(uiNavigator_DeleteRecordQuestion), vcl::mtConfirmation,
                        {vcl::mbOK, vcl::mbCancel}) != vcl::mrOk) {
        return;
    }
    navigator->DoAction(index);
}

bool TuiNavigatorControlButtons::IsButtonEnabled(int32_t index) const {
    IuiNavigator* navigator = Navigator();
    if (navigator == nullptr || !TuiCustomNavigatorButtons::IsButtonEnabled(index)) {
        return false;
    }
    if (!navigator->IsActive()) {
        // While the navigator is inactive, only the filter button can be enabled.
        return index == nbiFilter;
    }
    return IsEnabledFor(*navigator, index);
}

bool TuiNavigatorControlButtons::IsEnabledFor(IuiNavigator& navigator, int32_t index) const {
    switch (index) {
    case nbiFirst:
    case nbiPriorPage:
    case nbiPrior:
        return !navigator.IsBof();
    case nbiNext:
    case nbiNextPage:
    case nbiLast:
        return !navigator.IsEof();
    case nbiInsert:
        return navigator.CanInsert();
    case nbiAppend:
        return navigator.CanAppend();
    case nbiDelete:
        return navigator.CanDelete();
    case nbiEdit:
        // Edit needs an editable record that is not already being edited; Post and Cancel are
        // enabled only during an edit.
        return navigator.CanEdit() && !navigator.IsEditing();
    case nbiPost:
    case nbiCancel:
        return navigator.IsEditing();
    case nbiGotoBookmark:
        return navigator.IsBookmarkAvailable();
    default:
        // Indices not listed above, such as refresh, save bookmark and filter, stay enabled while
        // the navigator is active.
        return true;
    }
}

void TuiNavigatorControlButtons::ClearBookmark() {
    IuiNavigator* navigator = Navigator();
    // The bookmark is cleared only when one exists.
    if (navigator != nullptr && navigator->IsBookmarkAvailable()) {
        navigator->ClearBookmark();
    }
}

} // namespace ui
