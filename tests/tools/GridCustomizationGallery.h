#pragma once
// The grid customization page of the painter gallery.

namespace gallery {

// Shows a grid and its hidden columns' list in every look and skin until the window closes.
int ShowGridCustomizationGallery();

} // namespace gallery
