// The page control as a dock site, driven as a program and a user drive it: forms docked by ManualDock and by a drag
// of the form dropped on the control, each on a page of its own that it fills; their captions and visibility
// following to the tabs; a double click on a docked page's tab, and a drag of the tab out of the control, floating
// the form again; a form docked again moving its page to the end. And the dock events of the tab control and the
// status bar, as a user drags the bar into the tab control.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "vcl/controls/drag/DragObjects.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

// A page control that is a dock site with one page of its own ("One"), and forms of a colour of their own to dock.
struct TDockingHost {
    ui_test::TPageControlForm Host;
    TuiPageControl& Control;
    // Log collects the dock events that the dockable form and the control report, in the order
    // they fire.
    std::vector<std::string> Log;

    // Shows a 300 by 200 page control with its one page, and only then makes it a dock site.
    explicit TDockingHost(ui_test::TFormPlacement placement = ui_test::TFormPlacement::OffScreen)
        : Host(ui_test::ShowPageControlForm(300, 200, {u"One"}, placement)), Control(*Host.Control) {
        Control.SetDockSite(true);
    }

    // A visible form floating beside the host, owned by the host form.
    vcl::TForm* NewForm(const char16_t* caption, vcl::TColor color) {
        auto* form = new vcl::TForm(Host.Form.get());
        form->SetCaption(caption);
        form->SetColor(color);
        // Each new form floats 20 pixels to the right of the host form, level with its top, at 150
        // by 120; that is the size a form returns to when it floats again.
        form->SetBounds(Host.Form->Left() + Host.Form->Width() + 20, Host.Form->Top(), 150, 120);
        form->Show();
        // Pending messages are handled so the form is shown before a test uses it.
        ui_test::ProcessPendingMessages();
        return form;
    }

    // The captions of the visible tabs, joined by "|".
    std::string TabCaptions() const {
        // Each UTF-16 unit is narrowed to a char, so captions compare exactly only when they are
        // ASCII; three tabs read as "One|First|Second".
        std::string captions;
        for (int32_t i = 0; i < Control.VisibleTabs().Count(); ++i) {
            const rtl::UnicodeString caption = Control.VisibleTabs().Tab(i).Caption();
            captions += (i ? "|" : "") + std::string(caption.begin(), caption.end());
        }
        return captions;
    }
};

// The control's window on the screen.
vcl::TRect WindowRectOf(vcl::TWinControl& control) {
    // GetWindowRect gives screen coordinates, the same frame the dock rectangles are compared in.
    RECT window{};
    GetWindowRect(control.Handle(), &window);
    return {window.left, window.top, window.right, window.bottom};
}

bool FloatsAsWindowOfItsOwn(vcl::TForm& form) {
    // A floating form has no parent and no host dock site, and its window exists, is visible and
    // is not a child window.
    const HWND window = form.WindowHandle();
    return !form.Parent() && !form.HostDockSite() && window && IsWindowVisible(window) &&
           (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0;
}

// The pixels of the page area, inside its edges, all of the colour.
void ExpectPageAreaFilledWith(TuiPageControl& control, vcl::TColor color) {
    // The points checked lie one pixel inside the top-left corner, at the centre, and one pixel
    // inside the bottom-right corner, since Right and Bottom are exclusive.
    const auto surface = ui_test::PaintTabControl(control);
    const vcl::TRect area = control.GetPageAreaRect();
    for (const vcl::TPoint point : {vcl::TPoint{area.Left + 1, area.Top + 1}, ui_test::CentreOf(area),
                                    vcl::TPoint{area.Right - 2, area.Bottom - 2}}) {
        EXPECT_EQ(surface->Pixel(point.X, point.Y), ui_test::Rgb(color)) << point.X << "," << point.Y;
    }
}

TEST(uiPageControlDocking, AFormDockedByManualDockBecomesTheActivePageItFills) {
    TDockingHost dock;
    // The caption spans two lines, and only the first line, "Invoices", becomes the tab's text.
    vcl::TForm* form = dock.NewForm(u"Invoices\r\nof December", vcl::clLime);
    // Docking adds a page after One, at index 1, makes it active, and puts the form on it as a
    // client-aligned child window that fills the page.
    ASSERT_TRUE(form->ManualDock(&dock.Control));

    TuiTabSheet* page = dock.Control.DockedPageOf(form);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dock.Control.PageCount(), 2);
    EXPECT_EQ(page->PageIndex(), 1);
    EXPECT_EQ(dock.TabCaptions(), "One|Invoices") << "the caption's first line";
    EXPECT_EQ(dock.Control.ActivePage(), page);
    EXPECT_EQ(dock.Control.TabIndex(), 1);
    EXPECT_EQ(form->HostDockSite(), &dock.Control);
    EXPECT_EQ(form->Parent(), page);
    EXPECT_EQ(form->Align(), vcl::alClient);
    EXPECT_EQ(form->BoundsRect(), page->ClientRect());
    EXPECT_NE(GetWindowLongW(form->Handle(), GWL_STYLE) & WS_CHILD, 0) << "a child window of the page";
    ExpectPageAreaFilledWith(dock.Control, vcl::clLime);
}

TEST(uiPageControlDocking, TheDockedFormsCaptionAndVisibilityFollowToItsTab) {
    TDockingHost dock;
    vcl::TForm* form = dock.NewForm(u"Sales", vcl::clLime);
    form->ManualDock(&dock.Control);
    TuiTabSheet* page = dock.Control.DockedPageOf(form);

    // A caption changed after docking reaches the tab, again cut at the line break.
    form->SetCaption(u"Buyers\nand sellers");
    EXPECT_EQ(dock.TabCaptions(), "One|Buyers");

    // Hiding the form hides its tab, and the active page falls back to One.
    form->Hide();
    EXPECT_FALSE(page->TabVisible());
    EXPECT_EQ(dock.TabCaptions(), "One");
    EXPECT_EQ(dock.Control.ActivePage(), dock.Host.Pages[0]) << "the hidden tab's page gives way";

    form->Show();
    EXPECT_TRUE(page->TabVisible());
    EXPECT_EQ(dock.TabCaptions(), "One|Buyers");

    // A hidden form docks with its tab hidden, and its page is not shown.
    vcl::TForm* hidden = dock.NewForm(u"Hidden", vcl::clRed);
    hidden->Hide();
    // The hidden form's page is counted by PageCount, which makes three, while the visible tabs
    // and the active page stay as they were.
    hidden->ManualDock(&dock.Control);
    EXPECT_EQ(dock.TabCaptions(), "One|Buyers");
    EXPECT_EQ(dock.Control.PageCount(), 3);
    EXPECT_EQ(dock.Control.ActivePage(), dock.Host.Pages[0]);
}

TEST(uiPageControlDocking, ADoubleClickOnADockedTabFloatsTheFormAndTheNextPageBecomesActive) {
    TDockingHost dock(ui_test::TFormPlacement::OnScreen);
    vcl::TForm* first = dock.NewForm(u"First", vcl::clLime);
    vcl::TForm* second = dock.NewForm(u"Second", vcl::clYellow);
    first->ManualDock(&dock.Control);
    second->ManualDock(&dock.Control);
    // Making First's page active puts it under tab 1, the tab that is double-clicked below.
    dock.Control.SetActivePage(dock.Control.DockedPageOf(first));
    std::vector<vcl::TWinControl*> undockTargets;
    bool allowUndock = false;
    // The handler records each undock target, where null means the form is to float, and allows
    // the undock only when allowUndock says so.
    dock.Control.SetOnUnDock([&](rtl::TObject*, vcl::TControl* client, vcl::TWinControl* target, bool& allow) {
        EXPECT_EQ(client, first);
        undockTargets.push_back(target);
        allow = allowUndock;
    });

    // With the undock refused, the double click leaves the form docked and all three tabs in
    // place.
    ui_test::DoubleClick(dock.Control, ui_test::TabCenter(dock.Control, 1));
    EXPECT_EQ(undockTargets, std::vector<vcl::TWinControl*>{nullptr});
    EXPECT_EQ(first->HostDockSite(), &dock.Control) << "refused: it stays";
    EXPECT_EQ(dock.TabCaptions(), "One|First|Second");

    allowUndock = true;
    // The link reports whether the page has been freed once the form floats.
    const vcl::TControlLink page(dock.Control.DockedPageOf(first));
    ui_test::DoubleClick(dock.Control, ui_test::TabCenter(dock.Control, 1));
    EXPECT_TRUE(FloatsAsWindowOfItsOwn(*first));
    EXPECT_EQ(first->Align(), vcl::alNone);
    EXPECT_EQ(first->Width(), 150) << "the size it had before it was docked";
    EXPECT_EQ(first->Height(), 120);
    EXPECT_FALSE(page.Alive()) << "its page goes with it";
    EXPECT_EQ(dock.TabCaptions(), "One|Second");
    // With the active page gone, Second's page, the next in order, becomes active, and its yellow
    // fills the page area.
    EXPECT_EQ(dock.Control.ActivePage(), dock.Control.DockedPageOf(second));
    ExpectPageAreaFilledWith(dock.Control, vcl::clYellow);
}

TEST(uiPageControlDocking, AFormDockedAgainMovesItsPageToTheEnd) {
    TDockingHost dock;
    vcl::TForm* first = dock.NewForm(u"First", vcl::clLime);
    vcl::TForm* second = dock.NewForm(u"Second", vcl::clYellow);
    first->ManualDock(&dock.Control);
    second->ManualDock(&dock.Control);
    TuiTabSheet* page = dock.Control.DockedPageOf(first);

    vcl::TRect influence;
    bool canDock = true;
    // Asked about a form already docked on it, the site answers that it cannot dock it.
    dock.Control.GetSiteInfo(first, influence, {}, canDock);
    EXPECT_FALSE(canDock) << "a drag does not dock it where it is";
    vcl::TForm* third = dock.NewForm(u"Third", vcl::clRed);
    canDock = true;
    // For a new form it can dock, and the rectangle it offers is the control's whole window in
    // screen coordinates.
    dock.Control.GetSiteInfo(third, influence, {}, canDock);
    EXPECT_TRUE(canDock);
    EXPECT_EQ(influence, WindowRectOf(dock.Control));

    // Docking First again reuses its page but moves it to the end, at index 2 behind Second's, and
    // the page count stays three.
    EXPECT_TRUE(first->ManualDock(&dock.Control));
    EXPECT_EQ(dock.Control.DockedPageOf(first), page) << "the same page";
    EXPECT_EQ(page->PageIndex(), 2);
    EXPECT_EQ(dock.TabCaptions(), "One|Second|First");
    EXPECT_EQ(dock.Control.PageCount(), 3);
}

// A form that docks when dragged: a press in it begins the drag.
vcl::TForm* NewDockableForm(TDockingHost& dock) {
    vcl::TForm* form = dock.NewForm(u"Dragged", vcl::clLime);
    // The dock drag kind and automatic drag mode make a left press in the form start a docking
    // drag with no code of the program's own.
    form->SetDragKind(vcl::dkDock);
    form->SetDragMode(vcl::dmAutomatic);
    // The logging lambdas capture the host by reference, so they stay valid only while the host
    // lives, which here is the whole test.
    auto log = [&dock](std::string entry) { dock.Log.push_back(std::move(entry)); };
    form->SetOnStartDock([log](rtl::TObject*, vcl::TDragDockObject*&) { log("start dock"); });
    form->SetOnEndDock([log, &dock](rtl::TObject*, rtl::TObject* target, int32_t, int32_t) {
        log(target == &dock.Control ? "end dock on the page control" : target ? "end dock elsewhere" : "end dock");
    });
    // The dock-over handler belongs to the control, so it logs only while the dragged form is over
    // it, and it notes whether the offered dock rectangle is the control's window.
    dock.Control.SetOnDockOver(
        [log, &dock](rtl::TObject*, vcl::TDragDockObject* source, int32_t, int32_t, vcl::TDragState, bool&) {
            log(source->DockRect() == WindowRectOf(dock.Control) ? "dock over, the control's rectangle"
                                                                 : "dock over, elsewhere");
        });
    dock.Control.SetOnDockDrop([log](rtl::TObject*, vcl::TDragDockObject* source, int32_t, int32_t) {
        log("dock drop " + std::string(source->Control()->ClassName().begin(), source->Control()->ClassName().end()));
    });
    return form;
}

TEST(uiPageControlDocking, AFormDraggedOntoThePageControlDocksAndItsTabDragsItOut) {
    TDockingHost dock(ui_test::TFormPlacement::OnScreen);
    vcl::TForm* form = NewDockableForm(dock);

    // The press in the form begins the drag, and the release over the control drops it there.
    ui_test::MouseDown(*form, vcl::mbLeft, {40, 40});
    ui_test::MouseMove(dock.Control, {150, 100});
    ui_test::MouseMove(dock.Control, {160, 110});
    ui_test::MouseUp(dock.Control, vcl::mbLeft, {160, 110});
    ui_test::ProcessPendingMessages();
    TuiTabSheet* page = dock.Control.DockedPageOf(form);
    ASSERT_NE(page, nullptr) << "docked by the drop";
    EXPECT_EQ(dock.Control.ActivePage(), page);
    EXPECT_EQ(dock.TabCaptions(), "One|Dragged");
    // Only the first two and the last two entries are checked; the entries between them are left
    // unchecked.
    EXPECT_EQ(dock.Log.front(), "start dock");
    EXPECT_EQ(dock.Log[1], "dock over, the control's rectangle");
    EXPECT_EQ(std::vector<std::string>(dock.Log.end() - 2, dock.Log.end()),
              (std::vector<std::string>{"dock drop TForm", "end dock on the page control"}));
    ExpectPageAreaFilledWith(dock.Control, vcl::clLime);

    // The tab drags the form out: dropped outside any dock site, it floats where it was dropped.
    dock.Log.clear();
    const vcl::TPoint from = ui_test::TabCenter(dock.Control, 1);
    // The drop point lies 120 pixels to the right of the control, outside any dock site.
    const vcl::TPoint to{dock.Control.Width() + 120, 60};
    // The page's client corner on screen is where the docked form sat; the floated form is
    // expected there, moved by the drag's offset, so a drag from (50, 10) to (420, 60) moves it
    // 370 right and 50 down, at its old 150 by 120.
    const vcl::TPoint formCorner = page->ClientToScreen({0, 0});
    const vcl::TControlLink pageLink(page);
    ui_test::MouseDown(dock.Control, vcl::mbLeft, from);
    ui_test::MouseMove(dock.Control, {from.X + 40, from.Y + 20});
    ui_test::MouseMove(dock.Control, to);
    ui_test::MouseUp(dock.Control, vcl::mbLeft, to);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(FloatsAsWindowOfItsOwn(*form));
    EXPECT_FALSE(pageLink.Alive());
    EXPECT_EQ(dock.TabCaptions(), "One");
    EXPECT_EQ(form->BoundsRect(), vcl::Bounds(formCorner.X + to.X - from.X, formCorner.Y + to.Y - from.Y, 150, 120));
    // Dropped outside, the form logs only its start and an end with no target; the control's
    // dock-over handler never runs.
    EXPECT_EQ(dock.Log, (std::vector<std::string>{"start dock", "end dock"}));
}

TEST(uiPageControlDocking, AStatusBarDraggedIntoATabControlTellsBothTheirDockEvents) {
    auto form = ui_test::ShowNewTestForm(300, 260);
    auto* tabs = new TuiTabControl(form.get());
    tabs->SetBounds(0, 0, 300, 150);
    tabs->SetParent(form.get());
    // The tab control takes the top 150 pixels of the 260-high form and accepts docking.
    tabs->SetDockSite(true);
    auto* bar = new TuxStatusBar(form.get());
    bar->SetParent(form.get());
    bar->SetDragKind(vcl::dkDock);
    // The program begins the drag when the bar is pressed.
    bar->SetOnMouseDown(
        [bar](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int32_t, int32_t) { bar->BeginDrag(false); });
    std::vector<std::string> log;
    bar->SetOnStartDock([&](rtl::TObject*, vcl::TDragDockObject*&) { log.push_back("bar start dock"); });
    bar->SetOnEndDock([&](rtl::TObject*, rtl::TObject* target, int32_t, int32_t) {
        log.push_back(target == tabs ? "bar end dock on the tabs" : "bar end dock elsewhere");
    });
    tabs->SetOnGetSiteInfo([&](rtl::TObject*, vcl::TControl* client, vcl::TRect&, vcl::TPoint, bool&) {
        log.push_back(client == bar ? "tabs site info for the bar" : "tabs site info");
    });
    tabs->SetOnDockOver([&](rtl::TObject*, vcl::TDragDockObject*, int32_t, int32_t, vcl::TDragState state, bool&) {
        log.push_back(state == vcl::dsDragEnter ? "tabs dock enter" : "tabs dock over");
    });
    tabs->SetOnDockDrop(
        [&](rtl::TObject*, vcl::TDragDockObject*, int32_t, int32_t) { log.push_back("tabs dock drop"); });
    // Messages are pumped so the form and both controls are shown before the synthetic input is
    // sent.
    ui_test::PumpMessages(50);

    ui_test::MouseDown(*bar, vcl::mbLeft, {40, 5});
    ui_test::MouseMove(*tabs, {100, 70});
    ui_test::MouseUp(*tabs, vcl::mbLeft, {100, 70});
    // The drop parents the bar to the tab control itself.
    EXPECT_EQ(bar->HostDockSite(), tabs);
    EXPECT_EQ(bar->Parent(), tabs);
    // The log must hold at least five entries; its first three and last two are checked in order,
    // which leaves the number of dock-over entries free.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"bar start dock", "tabs site info for the bar", "tabs dock enter"}));
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
              (std::vector<std::string>{"tabs dock drop", "bar end dock on the tabs"}));
}

} // namespace
} // namespace ui
