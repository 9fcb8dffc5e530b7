/*
 * Draws the images of an unowned, watched base list, turned by the rotation. SetBaseImages ties
 * the list's change link and its free notification to BaseImagesChanged, which drops the cached
 * turned copies and then fires OnChange. Draw takes one of three paths: the image turned over what
 * the canvas already holds when the background is clNone, a cached turned copy kept per image for
 * one background and enabled state, or the base list drawn directly over an optional fill.
 */
#include "ui/pagecontrol/tabs/uiPCImageList.h"

#include "rtl/WindowsApi.h"
#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/objects/uiComponents.h"
#include "ui/pagecontrol/tabs/uiPCStrs.h"
#include "vcl/imagelists/ImageList.h"

namespace ui {

namespace {

constexpr char16_t ImageListClassName[] = u"TuiPCImageList";

// For these turns GetImageSize swaps width and height.
bool IsQuarterTurn(TuiRotationAngle angle) {
    return angle == TuiRotationAngle::CounterClockwise || angle == TuiRotationAngle::Clockwise;
}

} // namespace

TuiPCImageList::TuiPCImageList()
    : FChangeLink(std::make_unique<vcl::TChangeLink>()),
      FFreeNotificator(std::make_unique<TuiFreeNotificator>(nullptr)) {
    // Any change to the base list (images added, removed or resized) resets the turned copies and
    // notifies the owner.
    FChangeLink->SetOnChange([this](rtl::TObject*) { BaseImagesChanged(); });
    FFreeNotificator->SetOnFreeNotification([this](rtl::TComponent* component) {
        // Only the watched base list is dropped. The pointer is cleared before BaseImagesChanged
        // so that ResetRotatedImages reads no count from a list being freed.
        if (component == FBaseImages) {
            FBaseImages = nullptr;
            BaseImagesChanged();
        }
    });
}

TuiPCImageList::~TuiPCImageList() {
    // Cleared first so that SetBaseImages(nullptr), which ends in BaseImagesChanged, fires no
    // handler while the object is being destroyed. That call also removes the change link and the
    // watch from the base list.
    FOnChange = nullptr;
    SetBaseImages(nullptr);
}

void TuiPCImageList::SetBaseImages(vcl::TCustomImageList* value) {
    if (value == FBaseImages) {
        return;
    }
    if (FBaseImages) {
        FBaseImages->UnRegisterChanges(*FChangeLink);
        FFreeNotificator->UnwatchComponent(FBaseImages);
    }
    FBaseImages = value;
    if (FBaseImages) {
        FBaseImages->RegisterChanges(*FChangeLink);
        FFreeNotificator->WatchComponent(FBaseImages);
    }
    BaseImagesChanged();
}

void TuiPCImageList::SetRotation(TuiRotationAngle value) {
    // There is no check for an unchanged value: every call drops the cached copies and fires
    // OnChange.
    FRotation = value;
    BaseImagesChanged();
}

vcl::TSize TuiPCImageList::GetImageSize() const {
    if (!FBaseImages || FBaseImages->Width() <= 0 || FBaseImages->Height() <= 0) {
        return {0, 0};
    }
    if (IsQuarterTurn(FRotation)) {
        return {FBaseImages->Height(), FBaseImages->Width()};
    }
    return {FBaseImages->Width(), FBaseImages->Height()};
}

void TuiPCImageList::BaseImagesChanged() {
    ResetRotatedImages();
    if (FOnChange) {
        FOnChange(nullptr);
    }
}

void TuiPCImageList::ResetRotatedImages() {
    // Without a rotation the cache stays empty. Otherwise it holds one slot per image, each
    // invalid, and a slot's bitmap is made only when RotatedImage first asks for it.
    FRotatedImages.clear();
    if (FBaseImages && FRotation != TuiRotationAngle::None) {
        FRotatedImages.resize(static_cast<size_t>(FBaseImages->Count()));
    }
}

void TuiPCImageList::Draw(TuiCanvas& canvas, int32_t x, int32_t y, int32_t index, bool enabled,
                          vcl::TColor background) {
    if (!FBaseImages) {
        RaisePCError(ImageListClassName, u"Draw", suiPCNoBaseImages);
    }
    const int32_t count = FBaseImages->Count();
    // The error reports the valid range as 0 to count - 1. For example, index 5 in a list of 3
    // reports 5 and 2.
    if (index < 0 || index >= count) {
        RaisePCError(ImageListClassName, u"Draw", suiPCImageListIndexError, {index, count - 1});
    }
    // A see-through background cannot be cached, because it depends on what lies beneath; so the
    // turned image is composed over the canvas on every draw.
    if (FRotation != TuiRotationAngle::None && background == vcl::clNone) {
        DrawTurnedOverCanvas(canvas, x, y, index, enabled);
        return;
    }
    if (FRotation != TuiRotationAngle::None) {
        canvas.DrawGraphic(x, y, RotatedImage(index, enabled, background));
        return;
    }
    if (background != vcl::clNone) {
        canvas.FillRectColor({x, y, x + FBaseImages->Width(), y + FBaseImages->Height()}, background);
    }
    FBaseImages->Draw(canvas.Canvas(), x, y, index, enabled);
}

// What the canvas already holds under the image (a tab's gradient, drawn before its content) is turned back, the
// image drawn over it and the whole turned into place again: the image's see-through pixels keep that background.
void TuiPCImageList::DrawTurnedOverCanvas(TuiCanvas& canvas, int32_t x, int32_t y, int32_t index, bool enabled) {
    const vcl::TSize size = GetImageSize();
    TuiBitmap32 turned(size.cx, size.cy);
    // Copies the canvas area the turned image will cover, which is already at the turned size,
    // before turning it back to the image's own orientation.
    BitBlt(turned.Canvas().Handle(), 0, 0, size.cx, size.cy, canvas.Handle(), x, y, SRCCOPY);
    turned.Rotate(InverseRotation(FRotation));
    FBaseImages->Draw(turned.Canvas().Canvas(), 0, 0, index, enabled);
    turned.Rotate(FRotation);
    canvas.DrawGraphic(x, y, turned);
}

TuiBitmap32& TuiPCImageList::RotatedImage(int32_t index, bool enabled, vcl::TColor background) {
    // A cache whose size no longer matches the list's count is rebuilt before indexing, which
    // keeps the subscript in range.
    if (FRotatedImages.size() != static_cast<size_t>(FBaseImages->Count())) {
        ResetRotatedImages();
    }
    TuiPCImageListRotatedImagesElementArray& image = FRotatedImages[static_cast<size_t>(index)];
    // A cached copy is reused only for the same background and enabled state; any other pair
    // redraws the slot and replaces the bitmap.
    if (image.Valid && image.Background == background && image.Enabled == enabled) {
        return *image.Bitmap;
    }
    // Made at the unturned size and filled with the background, so the image's see-through pixels
    // take that colour; the copy is turned only after the image is drawn.
    image.Bitmap = std::make_unique<TuiBitmap32>(FBaseImages->Width(), FBaseImages->Height());
    image.Bitmap->Canvas().FillRectColor(image.Bitmap->GetClientRect(), background);
    FBaseImages->Draw(image.Bitmap->Canvas().Canvas(), 0, 0, index, enabled);
    image.Bitmap->Rotate(FRotation);
    image.Background = background;
    image.Enabled = enabled;
    image.Valid = true;
    return *image.Bitmap;
}

} // namespace ui
