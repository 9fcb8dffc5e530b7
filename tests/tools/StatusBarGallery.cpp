/*
 * Builds a window that stacks seven status bars, one for each paint style or skin in the looks
 * table, each showing that look's name in its first panel. AddSampleStatusPanels gives every bar
 * the same five panels: the name, a centred path with smart-path ellipsis, a keyboard-state panel,
 * seven indicator lights and a "Ready" text. ShowStatusBarGallery holds the form in a unique_ptr
 * with the component deleter, creates each bar with the form as owner and parent, and returns what
 * ShowUntilClosed returns.
 */
#include "tests/tools/StatusBarGallery.h"

#include "rtl/core/Component.h"
#include "tests/tools/GalleryWindow.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "ui/pagecontrol/statusbar/uxStatusBarIndicatorPanelStyles.h"
#include "ui/pagecontrol/statusbar/uxStatusBarTextPanelStyle.h"
#include "vcl/forms/Form.h"

#include <iterator>
#include <memory>

namespace gallery {

namespace {

// Width of the form's client area and of every bar.
constexpr int32_t GalleryWidth = 914;
// Height of each bar's slot in the form.
constexpr int32_t BarSpacing = 40;

} // namespace

void AddSampleStatusPanels(ui::TuxStatusBar& bar, const char16_t* name) {
    ui::TuxStatusBarPanel& first = bar.CreatePanel();
    first.SetWidth(350);
    first.SetText(name);
    ui::TuxStatusBarPanel& path = bar.CreatePanel();
    path.SetWidth(120);
    // The cast assumes a newly created panel's style object is the text panel style, which is the
    // only style this panel is given.
    auto& pathStyle = static_cast<ui::TuxStatusBarTextPanelStyle&>(*path.PanelStyle());
    pathStyle.SetAlignment(vcl::taCenter);
    pathStyle.SetEllipsisType(ui::uxetSmartPath);
    path.SetText(u"C:\\用户\\财务部\\销售清单\\开票明细.xlsx");
    // The keyboard-state panel is chosen by its style class name and keeps that style's defaults.
    bar.CreatePanel().SetPanelStyleClassName(u"TuxStatusBarKeyboardStatePanelStyle");
    ui::TuxStatusBarPanel& lights = bar.CreatePanel();
    lights.SetPanelStyleClassName(u"TuxStatusBarStateIndicatorPanelStyle");
    // The class name is set before this cast, so PanelStyle() is read after the style change. The
    // loop below then adds one light per type in the list, sitOff first, seven in all.
    auto& indicators = static_cast<ui::TuxStatusBarStateIndicatorPanelStyle&>(*lights.PanelStyle()).Indicators();
    for (ui::TuxStatusBarStateIndicatorType type :
         {ui::sitOff, ui::sitYellow, ui::sitBlue, ui::sitGreen, ui::sitRed, ui::sitTeal, ui::sitPurple}) {
        indicators.Add().SetIndicatorType(type);
    }
    bar.CreatePanel().SetText(u"Ready");
}

int ShowStatusBarGallery() {
    struct TLook {
        const char16_t* Name;
        ui::TuxStatusBarPaintStyle PaintStyle;
        const char16_t* Skin;
    };
    const TLook looks[] = {{u"Standard", ui::stpsStandard, u""},
                           {u"Flat", ui::stpsFlat, u""},
                           {u"Office 2003", ui::stpsOffice11, u""},
                           {u"Themed", ui::stpsXP, u""},
                           {u"Blue", ui::stpsUseLookAndFeel, u"Blue"},
                           {u"Office2007Blue", ui::stpsUseLookAndFeel, u"Office2007Blue"},
                           {u"UserSkin", ui::stpsUseLookAndFeel, u"UserSkin"}};
    std::unique_ptr<vcl::TForm, rtl::TComponentDeleter> form(new vcl::TForm(nullptr));
    form->SetCaption(u"Painter gallery, status bars: four looks and the three built-in skins");
    form->SetClientWidth(GalleryWidth);
    // Seven looks at 40 pixels each give a client area 280 pixels high.
    form->SetClientHeight(BarSpacing * static_cast<int32_t>(std::size(looks)));
    int32_t top = 0;
    for (const TLook& look : looks) {
        auto* bar = new ui::TuxStatusBar(form.get());
        bar->SetAlign(vcl::alNone);
        // Each bar sits at the bottom of its 40-pixel slot: with top at 80 and a bar height h, its
        // top edge is 120 - h. alNone keeps these bounds instead of aligning the bar.
        bar->SetBounds(0, top + BarSpacing - bar->Height(), GalleryWidth, bar->Height());
        bar->SetParent(form.get());
        bar->SetPaintStyle(look.PaintStyle);
        // The first four looks pass an empty skin name and differ only by paint style. The last
        // three pair stpsUseLookAndFeel with a skin name.
        bar->LookAndFeel().SetSkinName(look.Skin);
        AddSampleStatusPanels(*bar, look.Name);
        top += BarSpacing;
    }
    return ShowUntilClosed(*form);
}

} // namespace gallery
