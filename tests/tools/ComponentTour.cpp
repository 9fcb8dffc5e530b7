// The component tour: the UI library shown whole in one window, as its users would want to see it before choosing
// it. A page control holds a tab per family of controls, each control live and editable with sample values; the look
// bar above switches the whole window between the four looks, the native look and each built-in skin through the
// root look-and-feel, which every control of the tour follows. `make gallery` builds it and starts it under Wine.

#include "app/main/ProgramUnits.h"
#include "tests/tools/GalleryLooks.h"
#include "tests/tools/TourWindow.h"

int main() {
    app::InitializeProgramUnits();
    const int result =
        gallery::RunGalleryForm(u"Component tour", [](vcl::TForm& form) { gallery::FillTourWindow(form); });
    app::FinalizeProgramUnits();
    return result;
}
