#pragma once
// The status bar page of the painter gallery: one bar per look, each with the application's text panels, a
// keyboard-state panel and a row of indicator lights.

namespace ui {
class TuxStatusBar;
} // namespace ui

namespace gallery {

// The application's text panels with name first, a keyboard-state panel and a row of indicator lights.
void AddSampleStatusPanels(ui::TuxStatusBar& bar, const char16_t* name);

// Shows the page until its window is closed; the UI core and the status bar unit are started.
int ShowStatusBarGallery();

} // namespace gallery
