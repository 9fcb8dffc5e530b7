#pragma once
// The component tour's window: the look bar above a page control with a tab per family of the UI library's controls,
// every control following the root look-and-feel that the bar switches. The tour program shows it; the grid view
// benchmark times the bar's looks over it.

namespace ui {
class TuiPageControl;
} // namespace ui

namespace vcl {
class TForm;
} // namespace vcl

namespace gallery {

// Fills form with the tour, in the first look of the bar; its page control of the families (owned by the form).
ui::TuiPageControl& FillTourWindow(vcl::TForm& form);

} // namespace gallery
