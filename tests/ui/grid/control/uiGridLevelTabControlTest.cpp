// The grid's top level tabs as a user meets them: one tab per top level above or beside the active view, tabs of
// empty details coming with data, clicks and accelerators that show a level, the mouse handed on to the grid, hit
// tests, colours and fonts from the levels' styles, and a strip that keeps its scroll position as the layout is
// rebuilt.

#include "ui/grid/control/uiGridLevelTabControl.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/GeometryPrinting.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridDetailsSiteTabs.h"
#include "ui/grid/control/uiGridLevelStyles.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "ui/pagecontrol/painters/uiPCPainterColors.h"
#include "vcl/system/Messages.h"

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace ui {
namespace {

// Turns a colour, which may name a system colour, into its plain RGB value, the form in which
// pixels of a painted surface are compared.
vcl::TColor Rgb(vcl::TColor color) {
    return static_cast<vcl::TColor>(vcl::ColorToRGB(color));
}

class GridTopLevelTabsTest : public ui_test::GridOnFormTest {
protected:
    // The form is placed on screen, since some tests here ask whether the strip's window is
    // visible and whether it has a pending update region.
    GridTopLevelTabsTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}

    // A top level showing a view of records rows.
    TuiGridLevel& AddLevel(const char16_t* caption, int32_t records = 0) {
        auto* view = new TuiCustomGridView(Form.get());
        TuiGridLevel& level = Grid->Levels().Add();
        level.SetCaption(caption);
        level.SetGridView(view);
        // Left at its default of zero, the view is empty; that decides whether the level gets a
        // tab when tabs for empty details are off.
        view->DataController().SetRecordCount(records);
        return level;
    }
    void AddThreeLevels() {
        // Orders is added first, so it starts as the active level, and the ampersand in its
        // caption makes o its accelerator.
        Orders = &AddLevel(u"&Orders");
        Items = &AddLevel(u"Items");
        Notes = &AddLevel(u"Notes");
    }
    void ShowTabs(TuiGridDetailTabsPosition position) { Grid->RootLevelOptions().SetDetailTabsPosition(position); }
    TuiGridTopDetailsSiteViewInfo& Site() const { return *Grid->ViewInfo().DetailsSite(); }
    // The strip is looked up through the site on every call rather than kept, because a layout can
    // replace it with a new control.
    TuiGridLevelTabControl& Strip() const { return Site().TabsViewInfo()->TabControl(); }
    // Captions are read in tab order from the strip's tab strings, which are the drawn captions:
    // with accelerators hidden, they differ from the level captions.
    std::vector<std::u16string> Captions() const {
        std::vector<std::u16string> captions;
        for (int32_t i = 0; i < Strip().Tabs().Count(); ++i) {
            captions.emplace_back(Strip().Tabs().Strings(i));
        }
        return captions;
    }
    // The middle of a tab, in the strip's coordinates and in the grid's.
    vcl::TPoint TabCenter(int32_t tabIndex) const {
        // The visible rectangle is in the strip's own coordinates; InGrid shifts a point by the
        // strip's Left and Top to give the grid client coordinates that hit tests and the grid's
        // mouse events use.
        const vcl::TRect rect = Strip().Tabs().Tab(tabIndex).GetVisibleRect();
        return vcl::Point((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }
    vcl::TPoint InGrid(vcl::TPoint point) const {
        return vcl::Point(point.X + Strip().Left(), point.Y + Strip().Top());
    }

    TuiGridLevel* Orders = nullptr;
    TuiGridLevel* Items = nullptr;
    TuiGridLevel* Notes = nullptr;
};

TEST_F(GridTopLevelTabsTest, WithoutATabsPositionThereAreNoTabs) {
    AddThreeLevels();
    // With no tabs position set, the site has no tabs view info at all.
    EXPECT_EQ(Site().TabsViewInfo(), nullptr);
    // No child control of the grid is a tab strip either.
    for (int32_t i = 0; i < Grid->ControlCount(); ++i) {
        EXPECT_EQ(dynamic_cast<TuiGridLevelTabControl*>(Grid->Controls(i)), nullptr);
    }
    // Near the top left, the hit test does not give the code that the hit test test below pairs
    // with a tab hit.
    EXPECT_NE(Grid->ViewInfo().GetHitTestAt(10, 5).GetHitTestCode(), 50);
}

TEST_F(GridTopLevelTabsTest, TopTabsShowEveryTopLevelInOrderAboveTheView) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"&Orders", u"Items", u"Notes"}));
    EXPECT_EQ(Strip().ActiveLevel(), Orders);
    EXPECT_EQ(Strip().TabPosition(), tpTop);
    EXPECT_FALSE(Strip().Rotate());
    EXPECT_TRUE(Strip().IsTabStripMode());
    EXPECT_FALSE(Strip().Focusable());
    // The fixed-width-when-rotated option is set even though top tabs are not rotated.
    EXPECT_TRUE(Strip().Options().Contains(pcoFixedTabWidthWhenRotated));

    const vcl::TRect client = Grid->GetClientBounds();
    // The strip is a band as tall as the tabs view info, across the client's top, and the active
    // site fills the rest: with a client of 0,0,400,300 and a height of 22, the strip is
    // 0,0,400,22 and the site is 0,22,400,300.
    const int32_t strip = Site().TabsViewInfo()->Height();
    EXPECT_EQ(Strip().BoundsRect(), vcl::Rect(client.Left, client.Top, client.Right, client.Top + strip));
    const TuiGridSite& site = Orders->GridView()->Site();
    EXPECT_EQ(site.BoundsRect(), vcl::Rect(client.Left, client.Top + strip, client.Right, client.Bottom));

    Items->SetActive(true);
    // Activating a level through the level itself moves the strip's selection to that level's tab.
    EXPECT_EQ(Strip().TabIndex(), 1) << "the active level's tab is selected";
}

TEST_F(GridTopLevelTabsTest, LeftTabsAreRotatedBesideTheView) {
    AddThreeLevels();
    ShowTabs(dtpLeft);
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"&Orders", u"Items", u"Notes"}));
    EXPECT_TRUE(Strip().Rotate());
    EXPECT_EQ(Strip().TabPosition(), tpLeft);
    const vcl::TRect client = Grid->GetClientBounds();
    // For left tabs, the band is as wide as the tabs view info's Width and runs the client's full
    // height, with the site to its right.
    const int32_t strip = Site().TabsViewInfo()->Width();
    EXPECT_EQ(Strip().BoundsRect(), vcl::Rect(client.Left, client.Top, client.Left + strip, client.Bottom));
    const TuiGridSite& site = Orders->GridView()->Site();
    EXPECT_EQ(site.BoundsRect(), vcl::Rect(client.Left + strip, client.Top, client.Right, client.Bottom));
}

TEST_F(GridTopLevelTabsTest, EmptyDetailsGetTheirTabWithTheirFirstRecord) {
    for (const TuiGridDetailTabsPosition position : {dtpTop, dtpLeft}) {
        // Each round starts from no levels; the loop ends because freeing a level takes it out of
        // the list, so the next level becomes item 0.
        while (Grid->Levels().Count() > 0) {
            rtl::TComponent::Free(Grid->Levels().Items(0));
        }
        // With tabs for empty details off, Empty gets no tab, while Active, though it has no
        // records either, keeps its tab as the active level.
        Grid->RootLevelOptions().SetTabsForEmptyDetails(false);
        ShowTabs(position);
        TuiGridLevel& active = AddLevel(u"Active");
        TuiGridLevel& empty = AddLevel(u"Empty");
        AddLevel(u"Full", 2);
        EXPECT_EQ(Grid->ActiveLevel(), &active);
        EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"Active", u"Full"})) << position;

        // One record is enough for Empty's tab to appear, in its level order between Active and
        // Full.
        empty.GridView()->DataController().SetRecordCount(1);
        EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"Active", u"Empty", u"Full"})) << position;
    }
}

TEST_F(GridTopLevelTabsTest, AClickShowsTheLevelAndTheOldStripGoesOnlyAfterTheClick) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    TuiGridLevelTabControl* oldStrip = &Strip();
    // The link tells later whether the old strip still exists, without touching a freed pointer.
    const vcl::TControlLink oldStripLink(oldStrip);
    const vcl::TPoint onItems = TabCenter(1);
    const vcl::TPoint onItemsInGrid = InGrid(onItems);
    bool aliveWhenShown = false;
    // The handler records whether the old strip was still alive at the moment the level changed.
    Grid->SetOnActiveTabChanged([&](TuiCustomGrid&, TuiGridLevel*) { aliveWhenShown = oldStripLink.Alive(); });
    std::vector<vcl::TPoint> presses;
    std::vector<vcl::TPoint> releases;
    Grid->SetOnMouseDown([&](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int32_t x, int32_t y) {
        presses.push_back(vcl::Point(x, y));
    });
    Grid->SetOnMouseUp([&](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int32_t x, int32_t y) {
        releases.push_back(vcl::Point(x, y));
    });

    // The press goes to the strip at the Items tab's centre; the grid's mouse-down handler should
    // see the same point in grid coordinates.
    ui_test::MouseDown(*oldStrip, vcl::mbLeft, onItems);
    EXPECT_EQ(Grid->ActiveLevel(), Items);
    EXPECT_EQ(Grid->FocusedView(), Items->GridView());
    EXPECT_TRUE(aliveWhenShown) << "the level changed inside the strip's own click";
    EXPECT_FALSE(oldStripLink.Alive()) << "freed once the press was handled";
    EXPECT_EQ(presses, std::vector<vcl::TPoint>{onItemsInGrid});
    EXPECT_EQ(Strip().ActiveLevel(), Items);
    EXPECT_TRUE(Items->GridView()->Site().Visible());
    const TuiGridSite& ordersSite = Orders->GridView()->Site();
    // The old view's site counts as gone when it is hidden or moved to the parking position at or
    // past GridSiteParkingLeft.
    EXPECT_TRUE(!ordersSite.Visible() || ordersSite.Left() >= GridSiteParkingLeft) << "the old view is gone";

    // The release goes to the new strip at the same point, and the grid again hears it once, in
    // grid coordinates.
    ui_test::MouseUp(Strip(), vcl::mbLeft, onItems);
    EXPECT_EQ(releases, std::vector<vcl::TPoint>{onItemsInGrid});
}

TEST_F(GridTopLevelTabsTest, AnUnusedWheelTurnAndADoubleClickReachTheGrid) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    std::vector<int32_t> turns;
    Grid->SetOnMouseWheel(
        [&](rtl::TObject*, vcl::TShiftState, int32_t delta, vcl::TPoint, bool&) { turns.push_back(delta); });
    int doubleClicks = 0;
    Grid->SetOnDblClick([&](rtl::TObject*) { ++doubleClicks; });

    // Far below the tab line the strip has no use for the wheel.
    const vcl::TPoint belowTheTabs = Grid->ClientToScreen(vcl::Point(20, Grid->Height() - 20));
    // The wheel delta sits in the high word of WParam as a signed 16-bit value: with a WHEEL_DELTA
    // of 120, -120 becomes 0xFF88, and shifted left by 16 it becomes 0xFF880000.
    const auto down = static_cast<uintptr_t>(static_cast<uint16_t>(-WHEEL_DELTA)) << 16;
    // The LParam carries the point in screen coordinates, taken from the grid client point 20
    // pixels above the grid's bottom.
    Strip().Perform(vcl::CM_MOUSEWHEEL, down, vcl::PointToLParam(belowTheTabs));
    EXPECT_EQ(turns, std::vector<int32_t>{-WHEEL_DELTA});

    // The double click lands on the tab of the level that is already active, so it reaches the
    // grid's handler once and the active level stays.
    ui_test::DoubleClick(Strip(), TabCenter(0));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(Grid->ActiveLevel(), Orders);
}

TEST_F(GridTopLevelTabsTest, AnAcceleratorSentToTheGridSelectsItsTab) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    Items->SetActive(true);
    // A return of 1 means the grid took the key: o matches the accelerator of &Orders even though
    // Items was active.
    EXPECT_EQ(Grid->Perform(vcl::CM_DIALOGCHAR, u'o'), 1);
    EXPECT_EQ(Grid->ActiveLevel(), Orders);
    EXPECT_EQ(Strip().ActiveLevel(), Orders);

    // Notes gets an accelerator of its own, for the strip to be tried with.
    Notes->SetCaption(u"&Notes");
    EXPECT_EQ(Strip().Perform(vcl::CM_DIALOGCHAR, u'n'), 0) << "the strip leaves accelerators to the grid";
    EXPECT_EQ(Grid->ActiveLevel(), Orders);
    // A key that matches no caption's accelerator is not taken and changes nothing.
    EXPECT_EQ(Grid->Perform(vcl::CM_DIALOGCHAR, u'x'), 0);
    EXPECT_EQ(Grid->ActiveLevel(), Orders);
}

TEST_F(GridTopLevelTabsTest, WithAcceleratorsHiddenEveryAmpersandShows) {
    // One ampersand marks b as the accelerator, and a doubled one stands for a literal ampersand.
    AddLevel(u"A&b&&c");
    ShowTabs(dtpTop);
    EXPECT_TRUE(Strip().ShowAccelerators()) << "the grid's own tabs show accelerators";
    EXPECT_EQ(Captions(), std::vector<std::u16string>{u"A&b&&c"});
    Strip().SetShowAccelerators(false);
    // Hiding accelerators drops only the single marker; the doubled ampersand stays.
    EXPECT_EQ(Captions(), std::vector<std::u16string>{u"Ab&&c"}) << "drawn as Ab&c";
    Strip().SetShowAccelerators(true);
    EXPECT_EQ(Captions(), std::vector<std::u16string>{u"A&b&&c"});
}

TEST_F(GridTopLevelTabsTest, APointOnATabHitsItsLevelAndElsewhereTheView) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    const vcl::TPoint onItems = InGrid(TabCenter(1));
    TuiCustomGridHitTest& tab = Grid->ViewInfo().GetHitTestAt(onItems.X, onItems.Y);
    // The cast to the tab hit test below is made only after this code check passes.
    ASSERT_EQ(tab.GetHitTestCode(), 50);
    EXPECT_EQ(static_cast<TuiGridDetailsSiteTabHitTest&>(tab).Level(), Items);
    // The tab hit reports the grid as its control and has no view info.
    EXPECT_EQ(static_cast<TuiGridDetailsSiteTabHitTest&>(tab).Control(), Grid);
    EXPECT_EQ(tab.ViewInfo(), nullptr);

    const TuiGridSite& site = Orders->GridView()->Site();
    // This point is 30 right and 40 down from the site's corner, in grid coordinates.
    const vcl::TPoint inView = vcl::Point(site.Left() + 30, site.Top() + 40);
    TuiCustomGridHitTest& view = Grid->ViewInfo().GetHitTestAt(inView.X, inView.Y);
    ASSERT_EQ(typeid(view), typeid(TuiGridViewNoneHitTest));
    EXPECT_EQ(static_cast<TuiGridViewNoneHitTest&>(view).GridView(), Orders->GridView());
    // The position is reported relative to the site, so the offsets come back as 30,40.
    EXPECT_EQ(view.Pos(), vcl::Point(30, 40));
}

TEST_F(GridTopLevelTabsTest, TheStripAndTabsTakeTheirStylesColours) {
    auto* background = new TuiStyle(Form.get());
    background->SetColor(vcl::clYellow);
    auto* aqua = new TuiStyle(Form.get());
    aqua->SetColor(vcl::clAqua);
    auto* sameAsStrip = new TuiStyle(Form.get());
    sameAsStrip->SetColor(vcl::clYellow);
    AddThreeLevels();
    Grid->Levels().Styles().SetTabsBackground(background);
    Items->Styles().SetOnGetOwnTabStyle([&](TuiGridLevel&, rtl::TObject*, TuiStyle*& style) { style = aqua; });
    // Notes' tab style has the strip's own colour, yellow.
    Notes->Styles().SetOnGetOwnTabStyle([&](TuiGridLevel&, rtl::TObject*, TuiStyle*& style) { style = sameAsStrip; });
    Grid->LevelTabs().SetStyle(7);
    ShowTabs(dtpTop);

    EXPECT_EQ(Strip().Painter().ClassType().GetStyleID(), 7) << "the Flat style";
    EXPECT_EQ(Strip().Color(), vcl::clYellow);
    EXPECT_EQ(Strip().Tabs().Tab(0).Color(), Grid->GetPainter()->AltFaceColor()) << "the default tab colour";
    EXPECT_EQ(Strip().Tabs().Tab(1).Color(), vcl::clAqua);
    EXPECT_EQ(Strip().Tabs().Tab(2).Color(), vcl::clDefault) << "the strip's own colour";

    // A Flat tab in a strip shows its colour in the inner line of its frame.
    ui_test::TDibSurface surface(Grid->Width(), Grid->Height());
    ui_test::PaintControl(*Grid, surface);
    // Counts the surface pixels within a tab's visible rectangle that match a colour, mapping each
    // strip point into grid coordinates because the surface holds the whole grid.
    const auto colouredPixels = [&](int32_t tabIndex, vcl::TColor color) {
        const vcl::TRect rect = Strip().Tabs().Tab(tabIndex).GetVisibleRect();
        int count = 0;
        for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
            for (int32_t x = rect.Left; x < rect.Right; ++x) {
                const vcl::TPoint point = InGrid(vcl::Point(x, y));
                count += surface.Pixel(point.X, point.Y) == Rgb(color) ? 1 : 0;
            }
        }
        return count;
    };
    // Items shows more than ten pixels of its adjusted aqua, while Orders, which has no aqua
    // style, shows none.
    EXPECT_GT(colouredPixels(1, AdjustBrightness(vcl::clAqua, 85)), 10);
    EXPECT_EQ(colouredPixels(0, AdjustBrightness(vcl::clAqua, 85)), 0);
    const vcl::TRect notes = Strip().Tabs().Tab(2).GetVisibleRect();
    // Ten pixels right of the last tab, at its middle height, lies bare strip, painted in the
    // background style's yellow.
    const vcl::TPoint pastTheTabs = InGrid(vcl::Point(notes.Right + 10, (notes.Top + notes.Bottom) / 2));
    EXPECT_EQ(surface.Pixel(pastTheTabs.X, pastTheTabs.Y), Rgb(vcl::clYellow));
}

TEST_F(GridTopLevelTabsTest, ACaptionTakesItsTabStylesFontUnlessASkinDrawsIt) {
    auto* red = new TuiStyle(Form.get());
    red->SetTextColor(vcl::clRed);
    vcl::TFont bold;
    bold.SetStyle({vcl::fsBold});
    red->SetFont(bold);
    AddThreeLevels();
    Items->Styles().SetOnGetOwnTabStyle([&](TuiGridLevel&, rtl::TObject*, TuiStyle*& style) { style = red; });
    ShowTabs(dtpTop);

    TuiCanvas& canvas = Strip().DrawingCanvas();
    // The strip is made anew by every layout: its canvas is taken again after one.
    Strip().PrepareTabFont(Strip().Tabs().Tab(1), canvas);
    EXPECT_EQ(canvas.Font().Color(), vcl::clRed);
    EXPECT_TRUE(canvas.Font().Style().Contains(vcl::fsBold));
    // Orders, with no style, gets the painter's alternate text colour and no bold, so nothing of
    // the previous tab's font lingers.
    Strip().PrepareTabFont(Strip().Tabs().Tab(0), canvas);
    EXPECT_EQ(canvas.Font().Color(), Grid->GetPainter()->AltTextColor());
    EXPECT_FALSE(canvas.Font().Style().Contains(vcl::fsBold));

    Grid->LookAndFeel().SetSkinName(u"Blue");
    // Setting a skin name does not always bring a skin painter, so the skin half of the test is
    // skipped when there is none.
    if (Strip().LookAndFeel().SkinPainter() == nullptr) {
        GTEST_SKIP() << "no skin painter without GDI+";
    }
    TuiCanvas& skinned = Strip().DrawingCanvas();
    Strip().PrepareTabFont(Strip().Tabs().Tab(1), skinned);
    // With a skin painting, the style's red and bold are not applied.
    EXPECT_NE(skinned.Font().Color(), vcl::clRed);
    EXPECT_FALSE(skinned.Font().Style().Contains(vcl::fsBold));
}

TEST_F(GridTopLevelTabsTest, TheFrameIsDrawnInItsWidthAndColourAndPaintingTwiceGivesTheSamePixels) {
    AddThreeLevels();
    Grid->RootLevelOptions().SetDetailFrameWidth(2);
    Grid->RootLevelOptions().SetDetailFrameColor(vcl::clRed);
    ShowTabs(dtpTop);
    const vcl::TRect frame = Site().GetFrameBounds();
    ui_test::TDibSurface surface(Grid->Width(), Grid->Height());
    ui_test::PaintControl(*Grid, surface);
    const int32_t middle = (frame.Left + frame.Right) / 2;
    // At the frame's horizontal middle, the top two rows are red and the third is not, so the
    // frame is exactly two pixels thick there.
    EXPECT_EQ(surface.Pixel(middle, frame.Top), Rgb(vcl::clRed));
    EXPECT_EQ(surface.Pixel(middle, frame.Top + 1), Rgb(vcl::clRed));
    EXPECT_NE(surface.Pixel(middle, frame.Top + 2), Rgb(vcl::clRed));
    // The lower left corner, one pixel in, is red too, so the frame runs around the site.
    EXPECT_EQ(surface.Pixel(frame.Left + 1, frame.Bottom - 1), Rgb(vcl::clRed));
    // The site's client area starts below both the strip and the two pixel frame.
    EXPECT_EQ(Site().GetClientBounds().Top, Grid->GetClientBounds().Top + Site().TabsViewInfo()->Height() + 2);

    // The first paint's pixels are kept, to compare with a second paint into the same surface.
    const std::vector<uint32_t> first = surface.Pixels();
    ui_test::PaintControl(*Grid, surface);
    EXPECT_EQ(surface.Pixels(), first);
}

// The grid's paint makes sure the strip shows; a strip already shown is not laid out and invalidated again, which
// painted it a second time after every paint of the grid (a look switched, a row scrolled).
TEST_F(GridTopLevelTabsTest, APaintOfTheGridLeavesAShownStripPainted) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    // Pending messages are handled so that the strip's own first paint is done before its update
    // region is checked.
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(IsWindowVisible(Strip().Handle()));
    ASSERT_FALSE(GetUpdateRect(Strip().Handle(), nullptr, FALSE));
    ui_test::TDibSurface surface(Grid->Width(), Grid->Height());
    ui_test::PaintControl(*Grid, surface);
    // After the grid paints, the strip has nothing new to paint.
    EXPECT_FALSE(GetUpdateRect(Strip().Handle(), nullptr, FALSE));
}

TEST_F(GridTopLevelTabsTest, TheRootLevelsOptionsLeaveTheTopSiteWithoutAFrameWhileAChildLevelHasOne) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    // Only the grid's top levels collection carries root level options; a level's own options are
    // the plain kind.
    EXPECT_NE(dynamic_cast<TuiGridRootLevelOptions*>(&Grid->Levels().Options()), nullptr);
    EXPECT_EQ(dynamic_cast<TuiGridRootLevelOptions*>(&Orders->Options()), nullptr);
    // The level's options ask for a one pixel frame, yet the top site takes its frame from the
    // root options and has none.
    EXPECT_EQ(Orders->Options().DetailFrameWidth(), 1);
    EXPECT_EQ(Site().GetFrameWidth(), 0);
    // With no frame, the site's client area starts right below the strip, at the grid client's
    // left edge.
    EXPECT_EQ(Site().GetClientBounds().Top, Grid->GetClientBounds().Top + Site().TabsViewInfo()->Height());
    EXPECT_EQ(Site().GetClientBounds().Left, Grid->GetClientBounds().Left);
}

TEST_F(GridTopLevelTabsTest, ARebuiltStripStillShowsTheTabItWasScrolledTo) {
    // A grid 160 pixels wide cannot show twenty tabs at once, so the strip can scroll.
    Grid->SetBounds(0, 0, 160, 200);
    for (int level = 0; level < 20; ++level) {
        // Captions run from Level A for level 0 to Level T for level 19.
        AddLevel((u"Level " + std::u16string(1, static_cast<char16_t>(u'A' + level))).c_str());
    }
    ShowTabs(dtpTop);
    Strip().SetFirstDisplayedIndex(5);
    ASSERT_EQ(Strip().FirstDisplayedIndex(), 5);
    const vcl::TControlLink oldStrip(&Strip());

    // The layout frees the strip and makes another, which must take over the first displayed tab.
    Grid->LayoutChanged();
    EXPECT_FALSE(oldStrip.Alive()) << "the layout made a new strip";
    EXPECT_EQ(Strip().FirstDisplayedIndex(), 5);
}

TEST_F(GridTopLevelTabsTest, AFreedLevelLosesItsTabAndAFreedViewLeavesTheSiteWithout) {
    AddThreeLevels();
    ShowTabs(dtpTop);
    // BeginUpdate holds the layout back until EndUpdate.
    Grid->BeginUpdate();
    // Freeing a level drops its tab at once, even while the layout is held.
    rtl::TComponent::Free(Notes);
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"&Orders", u"Items"})) << "before the layout runs";
    // Freeing the active level's view leaves the site with no active view, and a point inside the
    // site then hits nothing.
    rtl::TComponent::Free(Orders->GridView());
    EXPECT_EQ(Site().GetActiveGridView(), nullptr);
    EXPECT_EQ(Site().GetHitTest(vcl::Point(100, 150)), nullptr);
    // Once the layout runs, Orders keeps its tab even though it no longer has a view.
    Grid->EndUpdate();
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"&Orders", u"Items"}));
}

} // namespace
} // namespace ui
