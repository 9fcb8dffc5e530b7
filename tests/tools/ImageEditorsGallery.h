#pragma once
// The image combo box and BLOB editor page of the painter gallery.

// Shows the image combo box and the BLOB editor in every look and skin until the window closes.
int RunImageEditorsGallery();
