#pragma once
// The button page of the painter gallery.

#include <memory>

namespace vcl {
class TBitmap;
} // namespace vcl

namespace gallery {

// A glyph of two images: a green disk for the up image and a grey one for the disabled image.
std::unique_ptr<vcl::TBitmap> TwoImageGlyph();

} // namespace gallery

// Shows the push button in every look and skin until the window closes.
int RunButtonGallery();
