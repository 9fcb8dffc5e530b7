#pragma once
// The memo and image editor page of the painter gallery.

namespace vcl {
class TPicture;
} // namespace vcl

namespace gallery {

// A 240 x 160 picture of four bands of colour, so that scrolling and fitting show.
void DrawBandedPicture(vcl::TPicture& picture);

} // namespace gallery

// Shows the memo and the image editor in every look and skin until the window closes.
int RunMemoImageGallery();
