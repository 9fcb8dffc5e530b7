/*
 * Builds the component tour on a given form. It sizes the form and creates a look-and-feel
 * controller owned by the form. It applies the first gallery look to the root, then adds a top bar
 * of look buttons and a client-filling page control. The page control gets one tab sheet per
 * TourPages entry, and each entry's Fill populates its own sheet. The first look is applied before
 * the bar exists, which matches the bar's first button starting pressed.
 */
#include "tests/tools/TourWindow.h"

#include "tests/tools/GalleryLooks.h"
#include "tests/tools/TourPages.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/extctrls/Panel.h"

namespace gallery {

namespace {

constexpr int32_t TourWidth = 1240;
constexpr int32_t TourHeight = 900;
constexpr int32_t LookBarHeight = 40;
constexpr int32_t LookButtonWidth = 130;

// A button per look, pressed for the look in force; a click puts its look on the root.
void AddLookBar(vcl::TForm& form) {
    auto* bar = new vcl::TPanel(&form);
    bar->SetAlign(vcl::alTop);
    bar->SetHeight(LookBarHeight);
    bar->SetBevelOuter(vcl::bvNone);
    bar->SetParent(&form);
    int32_t left = TourGap;
    for (const TGalleryLook& look : GalleryLooks) {
        auto* button = ui_test::PlaceOnForm<ui::TuiButton>(*bar, left, 6, LookButtonWidth, 28);
        button->SetCaption(look.Name);
        button->SetGroupIndex(1);
        button->SetCanBeFocused(false);
        // Only the first button starts at TourGap, so only it starts down, matching
        // GalleryLooks[0] applied in FillTourWindow; group index 1 makes pressing another release
        // it.
        button->SetDown(left == TourGap);
        // The lambda holds a reference to this GalleryLooks element, not a copy.
        button->SetOnClick([&look](rtl::TObject*) { ApplyGalleryLookToRoot(look); });
        left += LookButtonWidth + TourGap / 2;
    }
}

ui::TuiPageControl* AddFamilyPages(vcl::TForm& form) {
    auto* pages = new ui::TuiPageControl(&form);
    pages->SetAlign(vcl::alClient);
    pages->SetParent(&form);
    for (const TTourPage& family : TourPages) {
        auto* sheet = new ui::TuiTabSheet(&form);
        sheet->SetCaption(family.Caption);
        sheet->SetPageControl(pages);
        family.Fill(*sheet);
    }
    return pages;
}

} // namespace

ui::TuiPageControl& FillTourWindow(vcl::TForm& form) {
    form.SetPosition(vcl::poDesigned);
    form.SetBounds(0, 0, TourWidth, TourHeight);
    // The root keeps the bar's look while the controller exists.
    new ui::TuiLookAndFeelController(&form);
    ApplyGalleryLookToRoot(GalleryLooks[0]);
    AddLookBar(form);
    return *AddFamilyPages(form);
}

} // namespace gallery
