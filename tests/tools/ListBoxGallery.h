#pragma once
// The list box page of the painter gallery.

namespace ui {
class TuiListBox;
class TuiCheckListBox;
} // namespace ui

namespace gallery {

// Six items, the second selected.
void FillSampleListBox(ui::TuiListBox& list);
// The same items in every check state, a disabled one and a tabbed text.
void FillSampleCheckListBox(ui::TuiCheckListBox& list);

// Shows the styled list box and the check list box in every look and skin until the window closes.
int ShowListBoxGallery();

} // namespace gallery
