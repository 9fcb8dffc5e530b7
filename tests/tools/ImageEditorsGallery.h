#pragma once
// The image combo box and BLOB editor page of the painter gallery.

namespace ui {
class TuiImageComboBoxProperties;
} // namespace ui

namespace gallery {

// The BLOB editor's eight icons with their descriptions, valued 0 to 7.
void FillBlobKindItems(ui::TuiImageComboBoxProperties& properties);

} // namespace gallery

// Shows the image combo box and the BLOB editor in every look and skin until the window closes.
int RunImageEditorsGallery();
