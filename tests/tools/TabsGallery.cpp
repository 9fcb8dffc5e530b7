/*
 * Builds one window of tab controls. Each entry of the looks table makes a row of eight controls,
 * single-line then multi-line, with their tabs on the top, bottom, left and right. Every one gets
 * the six tabs from AddSampleTabs, hot tracking, and the go-dialog and close buttons. A last row
 * holds two page controls from AddPageControl, one with no skin and one in the Blue skin, each
 * with three pages that hold an edit. The form owns every control and is held by a unique_ptr with
 * the component deleter until ShowUntilClosed returns.
 */
#include "tests/tools/TabsGallery.h"

#include "rtl/core/Component.h"
#include "tests/tools/GalleryWindow.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/forms/Form.h"
#include "vcl/stdctrls/Edit.h"

#include <iterator>
#include <memory>

namespace gallery {

namespace {

// Size of one tab control cell; a page control spans two cells plus the gap between them.
constexpr int32_t CellWidth = 150;
constexpr int32_t CellHeight = 100;
// Gap between cells and around the form's edge.
constexpr int32_t Spacing = 8;

// One row of the gallery: the style ID passed to SetStyle, whether the look-and-feel uses the
// native style, and a skin name.
struct TTabsGalleryStyle {
    ui::TuiPCStyleID Style;
    bool NativeStyle;
    // The skin that chooses the style itself, or none.
    const char16_t* Skin = u"";
};

} // namespace

void AddSampleTabs(ui::TuiTabControl& control) {
    const char16_t* const captions[] = {u"&General", u"销售清单", u"Invoice", u"税率", u"Options", u"Help"};
    for (const char16_t* caption : captions) {
        // Tabs are appended in caption order, so the indexes below are zero-based positions in
        // captions: 3 is the fourth caption and 4 is the fifth.
        control.Tabs().Add(caption);
    }
    // These indexes need at least five tabs, which the six captions above supply.
    control.Tabs().Tab(3).SetHighlighted(true);
    control.Tabs().Tab(4).SetEnabled(false);
    control.SetTabIndex(1);
}

namespace {

// A page control of the default look or of a skin with three pages, each holding an edit, and its go-dialog button.
void AddPageControl(vcl::TForm& form, int32_t left, int32_t top, const char16_t* skin) {
    auto* control = new ui::TuiPageControl(&form);
    // Width is 2 * 150 + 8 = 308, two cells and the gap between them.
    control->SetBounds(left, top, 2 * CellWidth + Spacing, CellHeight);
    control->SetParent(&form);
    control->LookAndFeel().SetSkinName(skin);
    // The default options plus the go-dialog button.
    control->SetOptions(ui::uiPCDefaultOptions + ui::TuiPCOptions{ui::pcoGoDialog});
    for (const char16_t* caption : {u"购买方", u"&Lines", u"Totals"}) {
        // Each page is owned by the form and joined to the control by SetPageControl. Its edit is
        // also owned by the form, is parented to the page, and shows the page's caption as its
        // text.
        auto* page = new ui::TuiTabSheet(&form);
        page->SetCaption(caption);
        page->SetPageControl(control);
        auto* edit = new vcl::TEdit(&form);
        edit->SetBounds(8, 8, 120, 22);
        edit->SetText(caption);
        edit->SetParent(page);
    }
}

} // namespace

int ShowTabsGallery() {
    // The entries with a skin leave Style at 0. Only the second entry turns NativeStyle on.
    const TTabsGalleryStyle looks[] = {{1, false},
                                       {1, true},
                                       {7, false},
                                       {2, false},
                                       {3, false},
                                       {5, false},
                                       {6, false},
                                       {8, false},
                                       {9, false},
                                       {10, false},
                                       {0, false, u"Blue"},
                                       {0, false, u"Office2007Blue"},
                                       {0, false, u"UserSkin"}};
    const ui::TuiTabPosition sides[] = {ui::tpTop, ui::tpBottom, ui::tpLeft, ui::tpRight};
    std::unique_ptr<vcl::TForm, rtl::TComponentDeleter> form(new vcl::TForm(nullptr));
    form->SetCaption(
        u"Painter gallery, tabs: Tabs, Tabs themed, Flat, Buttons, FlatButtons, ExtraFlat, UltraFlat, "
        u"Office11, Slanted, OneNote, the skins Blue, Office2007Blue and UserSkin; single line, then multi-line; "
        u"page controls plain and in Blue");
    // Eight cells per row, two line modes times four sides: 8 * 158 + 8 = 1272 pixels.
    form->SetClientWidth(8 * (CellWidth + Spacing) + Spacing);
    // A row per look, then the page controls.
    form->SetClientHeight(static_cast<int32_t>(std::size(looks) + 1) * (CellHeight + Spacing) + Spacing);
    int32_t top = Spacing;
    for (const TTabsGalleryStyle& look : looks) {
        // Each row starts again at the left edge.
        int32_t left = Spacing;
        for (const bool multiLine : {false, true}) {
            for (const ui::TuiTabPosition side : sides) {
                auto* control = new ui::TuiTabControl(form.get());
                control->SetBounds(left, top, CellWidth, CellHeight);
                control->SetParent(form.get());
                control->LookAndFeel().SetKind(ui::lfStandard);
                control->LookAndFeel().SetNativeStyle(look.NativeStyle);
                control->LookAndFeel().SetSkinName(look.Skin);
                control->SetStyle(look.Style);
                control->SetTabPosition(side);
                control->SetMultiLine(multiLine);
                control->SetHotTrack(true);
                // Unlike the page controls below, these controls also get the close button.
                control->SetOptions(ui::uiPCDefaultOptions + ui::TuiPCOptions{ui::pcoGoDialog, ui::pcoCloseButton});
                AddSampleTabs(*control);
                left += CellWidth + Spacing;
            }
        }
        // Rows are 108 pixels apart. After the thirteen looks, top is 8 + 13 * 108 = 1412, the row
        // where the page controls go, and they end 8 pixels above the client height.
        top += CellHeight + Spacing;
    }
    AddPageControl(*form, Spacing, top, u"");
    // The second page control starts at 2 * 158 + 8 = 324, one gap to the right of the first one's
    // 308-pixel width.
    AddPageControl(*form, 2 * (CellWidth + Spacing) + Spacing, top, u"Blue");
    return ShowUntilClosed(*form);
}

} // namespace gallery
