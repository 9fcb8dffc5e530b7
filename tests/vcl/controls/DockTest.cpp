// Docking, driven by the program and by the mouse and keys: controls docked into a dock site and floated by
// ManualDock, what cannot dock or float, a site refusing to let a control go, and dock drags: the dock rectangle on
// the screen, the drop docking into the site that takes the control or floating the form where it is dropped, and
// Escape leaving everything where it was.

#include "rtl/WindowsApi.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/FailureScreenshot.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/vcl/TestControls.h"
#include "vcl/controls/drag/DragObjects.h"
#include "vcl/controls/drag/DragSession.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vcl::Point;
using vcl_test::AddControl;
using vcl_test::TColorControl;

std::string DockPartyName(rtl::TObject* object) {
    auto* component = dynamic_cast<rtl::TComponent*>(object);
    return component ? test_support::Utf8(component->Name()) : "nothing";
}

// A form with a yellow dock site on its right, and a lime form floating beside it that docks when dragged.
struct TDockForm {
    ui_test::TFormPtr<vcl::TForm> Form = ui_test::ShowNewTestForm(400, 240);
    TColorControl* Site = AddControl<TColorControl>(*Form, u"Site", vcl::Bounds(200, 10, 150, 150));
    vcl::TForm* Floater = new vcl::TForm(Form.get());
    std::vector<std::string> Log;

    TDockForm() {
        Site->SetColor(vcl::clYellow);
        Site->SetDockSite(true);
        Floater->SetName(u"Floater");
        Floater->SetColor(vcl::clLime);
        Floater->SetBounds(Form->Left() + Form->Width() + 20, Form->Top(), 120, 100);
        Floater->SetDragKind(vcl::dkDock);
        Floater->SetDragMode(vcl::dmAutomatic);
        Floater->Show();
        Floater->SetOnStartDock([this](rtl::TObject*, vcl::TDragDockObject*&) { Log.push_back("start dock"); });
        Floater->SetOnEndDock([this](rtl::TObject*, rtl::TObject* target, int32_t, int32_t) {
            Log.push_back("end dock " + DockPartyName(target));
        });
        Site->SetOnDockDrop([this](rtl::TObject*, vcl::TDragDockObject* source, int32_t, int32_t) {
            Log.push_back("dock drop " + DockPartyName(source->Control()));
        });
        ui_test::PumpMessages(50);
    }

    // A press in the floating form and moves of the pointer to the site's point; the drag runs on.
    void DragFloaterTo(vcl::TPoint sitePoint) {
        ui_test::MouseDown(*Floater, vcl::mbLeft, Point(20, 20));
        ui_test::MouseMove(*Site, Point(sitePoint.X - 10, sitePoint.Y - 10), {vcl::ssLeft});
        ui_test::MouseMove(*Site, sitePoint, {vcl::ssLeft});
    }

    // The floating form's screen rectangle moved as the pointer moved from the press to sitePoint.
    vcl::TRect FloaterMovedTo(vcl::TPoint sitePoint) const {
        const vcl::TPoint pressed = Floater->ClientToScreen(Point(20, 20));
        const vcl::TPoint now = Site->ClientToScreen(sitePoint);
        const vcl::TRect rect = Floater->BoundsRect();
        return vcl::Bounds(rect.Left + now.X - pressed.X, rect.Top + now.Y - pressed.Y, rect.Width(), rect.Height());
    }
};

vcl::TColor ScreenPixel(vcl::TPoint point) {
    const std::vector<uint32_t> pixels = ui_test::ReadScreen(point.X, point.Y, 1, 1);
    return pixels.empty() ? 0xFFFFFFFF : pixels.front();
}

TEST(Docking, ManualDockPlacesAControlInASiteAndRefusesWhatCannotDockOrFloat) {
    TDockForm dock;
    auto* loose = AddControl<TColorControl>(*dock.Form, u"Loose", vcl::Bounds(10, 10, 50, 40));
    EXPECT_FALSE(loose->ManualDock(dock.Form.get())) << "the form is no dock site";
    EXPECT_FALSE(loose->ManualDock(nullptr)) << "a control on a form cannot float";
    EXPECT_EQ(loose->Parent(), dock.Form.get());

    ASSERT_TRUE(loose->ManualDock(dock.Site));
    EXPECT_EQ(loose->Parent(), dock.Site);
    EXPECT_EQ(loose->HostDockSite(), dock.Site);
    EXPECT_EQ(loose->BoundsRect(), vcl::Bounds(10 - 200, 0, 50, 40)) << "where it stood on the screen";

    std::vector<std::string> undocks;
    bool allow = false;
    dock.Site->SetOnUnDock([&](rtl::TObject*, vcl::TControl* client, vcl::TWinControl* target, bool& allowed) {
        undocks.push_back(DockPartyName(client) + " to " + DockPartyName(target));
        allowed = allow;
    });
    ASSERT_TRUE(dock.Floater->ManualDock(dock.Site));
    EXPECT_EQ(dock.Floater->Parent(), dock.Site);
    EXPECT_NE(GetWindowLongW(dock.Floater->Handle(), GWL_STYLE) & WS_CHILD, 0);
    EXPECT_FALSE(dock.Floater->ManualDock(nullptr)) << "the site keeps it";
    EXPECT_EQ(dock.Floater->HostDockSite(), dock.Site);
    allow = true;
    EXPECT_TRUE(dock.Floater->ManualDock(nullptr));
    EXPECT_EQ(undocks, (std::vector<std::string>{"Floater to nothing", "Floater to nothing"}));
    EXPECT_EQ(dock.Floater->Parent(), nullptr);
    EXPECT_EQ(dock.Floater->HostDockSite(), nullptr);
    EXPECT_EQ(GetWindowLongW(dock.Floater->Handle(), GWL_STYLE) & WS_CHILD, 0) << "a window of its own again";
    EXPECT_TRUE(IsWindowVisible(dock.Floater->Handle()));
    EXPECT_EQ(dock.Floater->Width(), 120);
}

TEST(Docking, ADockDragShowsItsRectangleAndDocksIntoTheSiteItIsDroppedOn) {
    TDockForm dock;
    const vcl::TPoint target = Point(60, 60);
    const vcl::TRect dockRect = dock.FloaterMovedTo(target);
    const vcl::TPoint frame{dockRect.Left + dockRect.Width() / 2, dockRect.Top + 1};
    const vcl::TColor before = ScreenPixel(frame);
    std::vector<vcl::TRect> dockOver;
    dock.Site->SetOnDockOver([&](rtl::TObject*, vcl::TDragDockObject* source, int32_t, int32_t, vcl::TDragState,
                                 bool&) { dockOver.push_back(source->DockRect()); });

    dock.DragFloaterTo(target);
    ASSERT_TRUE(dock.Floater->Dragging());
    EXPECT_EQ(dockOver.back(), dockRect) << "the form where the pointer took it";
    EXPECT_EQ(ScreenPixel(frame), before ^ 0xFFFFFF) << "the frame, inverted on the screen";
    ui_test::MouseUp(*dock.Site, vcl::mbLeft, target);

    EXPECT_FALSE(dock.Floater->Dragging());
    EXPECT_EQ(dock.Floater->HostDockSite(), dock.Site);
    EXPECT_EQ(dock.Floater->Parent(), dock.Site);
    EXPECT_EQ(dock.Site->ClientToScreen(dock.Floater->BoundsRect().TopLeft()), dockRect.TopLeft())
        << "at the dock rectangle";
    EXPECT_EQ(dock.Log, (std::vector<std::string>{"start dock", "dock drop Floater", "end dock Site"}));
}

// A site that does not take the form, or refuses the drop, leaves it floating where it was dropped.
TEST(Docking, ADockDragThatNoSiteTakesFloatsTheFormWhereItIsDropped) {
    struct TCase {
        const char* Name;
        bool SiteTakes;
        bool SiteAccepts;
    };
    for (const TCase& refusal : {TCase{"site info", false, true}, TCase{"dock over", true, false}}) {
        SCOPED_TRACE(refusal.Name);
        TDockForm dock;
        dock.Site->SetOnGetSiteInfo([&](rtl::TObject*, vcl::TControl*, vcl::TRect&, vcl::TPoint, bool& canDock) {
            canDock = refusal.SiteTakes;
        });
        dock.Site->SetOnDockOver([&](rtl::TObject*, vcl::TDragDockObject*, int32_t, int32_t, vcl::TDragState,
                                     bool& accept) { accept = refusal.SiteAccepts; });
        const vcl::TPoint target = Point(60, 60);
        const vcl::TRect floated = dock.FloaterMovedTo(target);
        dock.DragFloaterTo(target);
        ui_test::MouseUp(*dock.Site, vcl::mbLeft, target);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(dock.Floater->Parent(), nullptr);
        EXPECT_EQ(dock.Floater->HostDockSite(), nullptr);
        EXPECT_EQ(dock.Floater->BoundsRect(), floated);
        EXPECT_EQ(dock.Log, (std::vector<std::string>{"start dock", "end dock nothing"}));
    }
}

TEST(Docking, EscapeEndsADockDragWithTheFormWhereItWas) {
    TDockForm dock;
    const vcl::TPoint target = Point(60, 60);
    const vcl::TRect dockRect = dock.FloaterMovedTo(target);
    const vcl::TPoint frame{dockRect.Left + dockRect.Width() / 2, dockRect.Top + 1};
    const vcl::TColor before = ScreenPixel(frame);
    const vcl::TRect where = dock.Floater->BoundsRect();
    dock.DragFloaterTo(target);
    ui_test::PressKey(VK_ESCAPE, {vcl::ssLeft});
    EXPECT_FALSE(dock.Floater->Dragging());
    EXPECT_EQ(ScreenPixel(frame), before) << "the frame is gone";
    ui_test::MouseUp(*dock.Site, vcl::mbLeft, target);
    EXPECT_EQ(dock.Floater->BoundsRect(), where);
    EXPECT_EQ(dock.Floater->HostDockSite(), nullptr);
    EXPECT_EQ(dock.Log, (std::vector<std::string>{"start dock", "end dock nothing"}));
}

} // namespace
