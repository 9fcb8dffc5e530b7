// The component tour: the UI library shown whole in one window, as its users would want to see it before choosing
// it. A page control holds a tab per family of controls, each control live and editable with sample values; the look
// bar above switches the whole window between the four looks, the native look and each built-in skin through the
// root look-and-feel, which every control of the tour follows. `make gallery` builds it and starts it under Wine.

#include "app/main/ProgramUnits.h"
#include "tests/tools/GalleryLooks.h"
#include "tests/tools/TourPages.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/extctrls/Panel.h"

namespace {

constexpr int32_t TourWidth = 1240;
constexpr int32_t TourHeight = 900;
constexpr int32_t LookBarHeight = 40;
constexpr int32_t LookButtonWidth = 130;

// A button per look, pressed for the look in force; a click puts its look on the root.
void AddLookBar(vcl::TForm& form, ui::TuiLookAndFeelController& looks) {
    auto* bar = new vcl::TPanel(&form);
    bar->SetAlign(vcl::alTop);
    bar->SetHeight(LookBarHeight);
    bar->SetBevelOuter(vcl::bvNone);
    bar->SetParent(&form);
    int32_t left = gallery::TourGap;
    for (const gallery::TGalleryLook& look : gallery::GalleryLooks) {
        auto* button = ui_test::PlaceOnForm<ui::TuiButton>(*bar, left, 6, LookButtonWidth, 28);
        button->SetCaption(look.Name);
        button->SetGroupIndex(1);
        button->SetCanBeFocused(false);
        button->SetDown(left == gallery::TourGap);
        button->SetOnClick([&looks, &look](rtl::TObject*) { gallery::ApplyGalleryLook(looks, look); });
        left += LookButtonWidth + gallery::TourGap / 2;
    }
}

void AddFamilyPages(vcl::TForm& form) {
    auto* pages = new ui::TuiPageControl(&form);
    pages->SetAlign(vcl::alClient);
    pages->SetParent(&form);
    for (const gallery::TTourPage& family : gallery::TourPages) {
        auto* sheet = new ui::TuiTabSheet(&form);
        sheet->SetCaption(family.Caption);
        sheet->SetPageControl(pages);
        family.Fill(*sheet);
    }
}

void FillTour(vcl::TForm& form) {
    form.SetPosition(vcl::poDesigned);
    form.SetBounds(0, 0, TourWidth, TourHeight);
    auto* looks = new ui::TuiLookAndFeelController(&form);
    gallery::ApplyGalleryLook(*looks, gallery::GalleryLooks[0]);
    AddLookBar(form, *looks);
    AddFamilyPages(form);
}

} // namespace

int main() {
    app::InitializeProgramUnits();
    const int result = gallery::RunGalleryForm(u"Component tour", FillTour);
    app::FinalizeProgramUnits();
    return result;
}
