/*
 * Owns a 32-bit bitmap that starts empty; Prepare invalidates the picture, resizes the bitmap to
 * the key's rectangle and records the key.
 */
#include "ui/editors/text/label/uiLabelPictureCache.h"

#include "vcl/graphics/images/Bitmap.h"

namespace ui {

TuiLabelPictureCache::TuiLabelPictureCache() : FBitmap(std::make_unique<vcl::TBitmap>(0, 0, vcl::pf32bit)) {}
TuiLabelPictureCache::~TuiLabelPictureCache() = default;

vcl::TBitmap& TuiLabelPictureCache::Prepare(const TuiLabelPictureKey& key) {
    FValid = false;
    FBitmap->SetSize(key.Rect.Width(), key.Rect.Height());
    FKey = key;
    return *FBitmap;
}

} // namespace ui
