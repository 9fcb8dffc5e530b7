// The tour's pages of list boxes, tab and page controls, the status bar, and the navigator with the filter control.

#include "tests/support/ui/NavigatorTestHost.h"
#include "tests/tools/FilterControlGallery.h"
#include "tests/tools/ListBoxGallery.h"
#include "tests/tools/StatusBarGallery.h"
#include "tests/tools/TabsGallery.h"
#include "tests/tools/TourPages.h"
#include "tests/ui/editors/filtercontrol/FilterTestLink.h"
#include "ui/editors/choice/checklistbox/uiCheckListBox.h"
#include "ui/editors/filtercontrol/uiFilterControl.h"
#include "ui/editors/listbox/uiListBox.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"

namespace gallery {

void FillListBoxesPage(vcl::TWinControl& sheet) {
    // The list box and the check list box are each 200 by 140 pixels. The second starts at 2 * 12
    // + 200 = 224, one gap to the right of the first.
    FillSampleListBox(*ui_test::PlaceOnForm<ui::TuiListBox>(sheet, TourGap, TourGap, 200, 140));
    FillSampleCheckListBox(*ui_test::PlaceOnForm<ui::TuiCheckListBox>(sheet, 2 * TourGap + 200, TourGap, 200, 140));
}

void FillTabsPage(vcl::TWinControl& sheet) {
    auto* tabs = ui_test::PlaceOnForm<ui::TuiTabControl>(sheet, TourGap, TourGap, 420, 120);
    tabs->SetHotTrack(true);
    AddSampleTabs(*tabs);
    // The page control goes one gap below the 120-pixel tab control, at 2 * 12 + 120 = 144.
    auto* pages = ui_test::PlaceOnForm<ui::TuiPageControl>(sheet, TourGap, 2 * TourGap + 120, 420, 140);
    for (const char16_t* caption : {u"购买方", u"&Lines", u"Totals"}) {
        // Pages are owned by the sheet and attached through SetPageControl. Each page's text edit
        // shows the page's caption.
        auto* page = new ui::TuiTabSheet(&sheet);
        page->SetCaption(caption);
        page->SetPageControl(pages);
        ui_test::PlaceOnForm<ui::TuiTextEdit>(*page, TourGap, TourGap, 160, 22)->SetEditValue(rtl::Variant(caption));
    }
}

void FillStatusBarPage(vcl::TWinControl& sheet) {
    auto* bar = new ui::TuxStatusBar(&sheet);
    // alNone keeps the bounds set below instead of docking the bar. The bar keeps its own height.
    bar->SetAlign(vcl::alNone);
    bar->SetBounds(TourGap, TourGap, 900, bar->Height());
    bar->SetParent(&sheet);
    // stpsUseLookAndFeel makes the bar paint by its look-and-feel rather than by a fixed style.
    bar->SetPaintStyle(ui::stpsUseLookAndFeel);
    AddSampleStatusPanels(*bar, u"就绪: 200000 行");
}

void FillNavigatorPage(vcl::TWinControl& sheet) {
    // The filter link is filled once and shared: the navigator gets it through FilterLink and the
    // filter control through SetLinkComponent.
    auto* link = new ui_test::TTestFilterLink(&sheet);
    FillSampleFilter(*link);
    auto* bar = ui_test::PlaceOnForm<ui_test::TNavigatorTestHost>(sheet, TourGap, TourGap, 300, 22);
    bar->SetShowHint(true);
    bar->SetTabStop(true);
    bar->FillRecords(12);
    bar->FilterLink = link;
    // The filter control sits below the 22-pixel navigator, at 2 * 12 + 22 = 46.
    ui_test::PlaceOnForm<ui::TuiFilterControl>(sheet, TourGap, 2 * TourGap + 22, 420, 200)->SetLinkComponent(link);
}

} // namespace gallery
