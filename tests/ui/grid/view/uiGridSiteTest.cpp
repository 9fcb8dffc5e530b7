/*
 * Tests the grid site, the control a grid view paints on and takes keys through. It checks that
 * the site fills the grid's client area and paints parts over a background. It also checks that
 * the site keeps its old frame while the view is locked, and that it is parked or removed when
 * hidden with the focus. Size changes made while the view comes or goes are ignored, and those
 * made while scroll bars appear are deferred. TPartView builds a painter that fills two fixed red
 * parts and draws focus rectangles, a controller that shows a vertical bar on request, and a view
 * info that counts layouts and can shrink the site. GridSiteTest paints the site into an
 * off-screen DIB surface so that pixels can be compared.
 */
#include "ui/grid/view/uiGridSite.h"

#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "ui/grid/view/uiGridViewInfoCache.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// The two fixed parts as left, top, right, bottom. FocusedPart covers columns 50 to 89 and rows 20
// to 59.
const vcl::TRect PaintedPart = vcl::Rect(10, 10, 40, 30);
const vcl::TRect FocusedPart = vcl::Rect(50, 20, 90, 60);

// Paints two red parts, and the focus rectangle of the second as often as asked.
class TPartPainter : public TuiCustomGridPainter {
public:
    using TuiCustomGridPainter::TuiCustomGridPainter;
    // How often PaintContent draws FocusedPart's focus rectangle: the focus test sets 1 to see it
    // and 2 to see it cancel out.
    int FocusRects = 0;
    // Locks the view meanwhile, as a custom-draw handler may.
    bool LocksTheView = false;

protected:
    void PaintContent() override {
        // An update lock taken and released during painting; the lock test expects the painted
        // result to be unchanged by it.
        if (LocksTheView) {
            GridView().BeginUpdate();
            GridView().EndUpdate();
        }
        for (const vcl::TRect& part : {PaintedPart, FocusedPart}) {
            Canvas().FillRectColor(part, vcl::clRed);
            // Each red part is excluded from the background, so the background fill leaves it
            // untouched.
            ExcludeFromBackground(part);
        }
        for (int count = 0; count < FocusRects; ++count) {
            DrawFocusRect(FocusedPart, false);
        }
    }
};

// Shows a vertical bar on the site when asked to.
class TBarController : public TuiCustomGridController {
public:
    using TuiCustomGridController::TuiCustomGridController;
    bool WantsBar = false;
    void InitScrollBarsParameters() override {
        // Gives the vertical bar a range of 0 to 100 when WantsBar is set and 0 to 0 otherwise;
        // the other arguments stay the same either way.
        GridView().Site().SetScrollBarInfo(sbVertical, 0, WantsBar ? 100 : 0, 1, 10, 0, true, true);
    }
};

// Sizes its site while the view is shown or hidden when asked to, and counts its layouts.
class TResizingViewInfo : public TuiCustomGridViewInfo {
public:
    using TuiCustomGridViewInfo::TuiCustomGridViewInfo;
    bool ResizeWhileShown = false;
    int Layouts = 0;

protected:
    // Counts layouts without laying anything out, so a test can tell whether a layout ran.
    void Calculate() override { ++Layouts; }
    // After the base handling, shrinks the site by 20 in each direction, a size change made while
    // visibility is being updated.
    void VisibilityChanged(bool visible) override {
        TuiCustomGridViewInfo::VisibilityChanged(visible);
        if (ResizeWhileShown) {
            Site().SetBounds(Site().Left(), Site().Top(), Site().Width() - 20, Site().Height() - 20);
        }
    }
};

class TPartView : public TuiCustomGridView {
    RTL_DECLARE_CLASS(TPartView, TuiCustomGridView)
public:
    explicit TPartView(rtl::TComponent* owner) : TuiCustomGridView(owner) {}
    // These casts hold because the Create overrides below make exactly these types.
    TPartPainter& PartPainter() { return static_cast<TPartPainter&>(Painter()); }
    TBarController& BarController() { return static_cast<TBarController&>(Controller()); }
    TResizingViewInfo& ResizingViewInfo() { return static_cast<TResizingViewInfo&>(ViewInfo()); }
    int SiteSizeChanges = 0;
    // Counts size changes before the base handling, so the counter includes changes the base then
    // acts on.
    void SiteSizeChanged() override {
        ++SiteSizeChanges;
        TuiCustomGridView::SiteSizeChanged();
    }

protected:
    std::unique_ptr<TuiCustomGridPainter> CreatePainter() override { return std::make_unique<TPartPainter>(*this); }
    std::unique_ptr<TuiCustomGridController> CreateController() override {
        return std::make_unique<TBarController>(*this);
    }
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        return std::make_unique<TResizingViewInfo>(*this);
    }
};

class GridSiteTest : public ui_test::GridOnFormTest {
protected:
    GridSiteTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBorderStyle(uicbsNone);
        View = new TPartView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        Site = &View->Site();
    }
    // Paints the whole site into a new DIB of the site's size. SitePixel does the same and reads
    // one pixel, so each call paints again.
    std::vector<uint32_t> PaintSite() {
        ui_test::TDibSurface surface(Site->Width(), Site->Height());
        ui_test::PaintControl(*Site, surface);
        return surface.Pixels();
    }
    vcl::TColor SitePixel(int x, int y) {
        ui_test::TDibSurface surface(Site->Width(), Site->Height());
        ui_test::PaintControl(*Site, surface);
        return surface.Pixel(x, y);
    }

    TPartView* View = nullptr;
    TuiGridSite* Site = nullptr;
};

TEST_F(GridSiteTest, TheSiteFillsTheGridAndTheBackgroundFillsWhatThePartsLeave) {
    ASSERT_EQ(Site->Parent(), Grid);
    ASSERT_EQ(Site->BoundsRect(), Grid->GetClientBounds());
    EXPECT_EQ(Site->LookAndFeel().Master(), &Grid->LookAndFeel());
    ui_test::TDibSurface surface(Site->Width(), Site->Height());
    ui_test::PaintControl(*Site, surface);
    const vcl::TColor background = vcl::ColorToRGB(View->ViewInfo().GetBackgroundColor());
    // Samples every third pixel each way. Each one must be red inside either part and the view
    // info's background colour everywhere else.
    for (int y = 0; y < surface.Height(); y += 3) {
        for (int x = 0; x < surface.Width(); x += 3) {
            const bool inPart = PaintedPart.Contains(vcl::Point(x, y)) || FocusedPart.Contains(vcl::Point(x, y));
            ASSERT_EQ(surface.Pixel(x, y), inPart ? vcl::clRed : background) << x << "," << y;
        }
    }
    // A second paint gives the same pixels, so painting leaves no state that changes the next
    // result.
    EXPECT_EQ(PaintSite(), surface.Pixels());
}

// Only the window's erase shows: one colour everywhere.
bool ShowsNothingPainted(const std::vector<uint32_t>& pixels) {
    // True when every pixel equals the first one, that is, one uniform colour.
    return std::all_of(pixels.begin(), pixels.end(), [&](uint32_t pixel) { return pixel == pixels.front(); });
}

TEST_F(GridSiteTest, AResizedGridLaysTheSiteOverItsNewClientArea) {
    Grid->SetBounds(10, 10, 180, 120);
    EXPECT_EQ(Site->BoundsRect(), Grid->GetClientBounds());
    EXPECT_EQ(Site->Width(), Grid->GetClientBounds().Width());
}

TEST_F(GridSiteTest, ALockedViewShowsItsFrameFromBeforeTheLockAndAParkedSiteNothing) {
    const std::vector<uint32_t> before = PaintSite();
    // The unlocked frame must show the parts, so that a uniform surface later means nothing was
    // painted.
    ASSERT_FALSE(ShowsNothingPainted(before));
    View->BeginUpdate();
    // While locked, a painter change such as one focus rectangle does not show; the site repaints
    // the frame from before BeginUpdate.
    View->PartPainter().FocusRects = 1;
    EXPECT_EQ(PaintSite(), before) << "not the parts as they would paint now";
    View->EndUpdate();
    // After EndUpdate the focus rectangle appears.
    EXPECT_NE(PaintSite(), before);
    // At GridSiteParkingLeft the site paints nothing of its own, only one colour.
    Site->SetLeft(GridSiteParkingLeft);
    EXPECT_TRUE(ShowsNothingPainted(PaintSite()));
}

TEST_F(GridSiteTest, ALockTakenWhileTheViewPaintsLeavesThatPaintAlone) {
    const std::vector<uint32_t> plain = PaintSite();
    // The view takes and releases a lock in the middle of its own paint, and the pixels still
    // match a plain paint.
    View->PartPainter().LocksTheView = true;
    EXPECT_EQ(PaintSite(), plain);
}

TEST_F(GridSiteTest, TheUnfocusedFocusRectangleIsFourInvertedLinesThatTwiceLeaveNoTrace) {
    ASSERT_FALSE(View->HasFocus());
    const std::vector<uint32_t> plain = PaintSite();
    View->PartPainter().FocusRects = 1;
    const vcl::TColor red = vcl::ColorToRGB(vcl::clRed);
    // XOR with 0xFFFFFF inverts each colour channel, so clRed's RGB value 0x0000FF becomes
    // 0xFFFF00.
    const vcl::TColor inverted = red ^ 0xFFFFFF;
    // Four points on the rectangle's edges: the top-left corner, the bottom-right pixel at Right-1
    // and Bottom-1, and the left and right edges at row 40, halfway between 20 and 60.
    for (const vcl::TPoint corner : {FocusedPart.TopLeft(), vcl::Point(FocusedPart.Right - 1, FocusedPart.Bottom - 1),
                                     vcl::Point(FocusedPart.Left, 40), vcl::Point(FocusedPart.Right - 1, 40)}) {
        EXPECT_EQ(SitePixel(corner.X, corner.Y), inverted) << corner.X << "," << corner.Y;
    }
    // One pixel inside the top and left edges is still red, so each line is one pixel wide.
    EXPECT_EQ(SitePixel(70, FocusedPart.Top + 1), red);
    EXPECT_EQ(SitePixel(FocusedPart.Left + 1, 40), red);
    View->PartPainter().FocusRects = 2;
    // Inverting twice restores every pixel, so two rectangles leave the plain frame.
    EXPECT_EQ(PaintSite(), plain);
}

TEST_F(GridSiteTest, AHiddenViewWhoseSiteHasTheFocusIsParked) {
    Site->SetFocus();
    ASSERT_TRUE(Site->Focused());
    // Hidden while it holds the focus, the site is moved to the parking position but stays a child
    // of the grid.
    View->ViewInfo().UpdateVisibility(false);
    EXPECT_EQ(Site->Left(), GridSiteParkingLeft);
    EXPECT_EQ(Site->Parent(), Grid);
    // Once the focus is on the grid and the level is hidden, hiding the view takes the site out of
    // the grid.
    Grid->SetFocus();
    View->Level()->SetVisible(false);
    View->ViewInfo().UpdateVisibility(false);
    EXPECT_EQ(Site->Parent(), nullptr);
}

TEST(GridViewInfoCache, GetItemMakesItemsOnlyInsideItsPlaces) {
    auto form = ui_test::CreateTestForm();
    auto* view = new TPartView(form.get());
    TuiCustomGridViewInfoCache cache(*view);
    // SetCount makes five empty places. Items returns nullptr until GetItem creates an item, and
    // GetItem outside 0 to 4 returns nullptr.
    cache.SetCount(5);
    EXPECT_EQ(cache.Count(), 5);
    for (int32_t index = 0; index < 5; ++index) {
        EXPECT_EQ(cache.Items(index), nullptr);
    }
    EXPECT_EQ(cache.GetItem(-1), nullptr);
    EXPECT_EQ(cache.GetItem(5), nullptr);
    TuiCustomGridViewInfoCacheItem* item = cache.GetItem(2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Index(), 2);
    // A second GetItem(2) returns the same item, and the count stays at five.
    EXPECT_EQ(cache.GetItem(2), item);
    EXPECT_EQ(cache.Count(), 5);
}

TEST_F(GridSiteTest, ASizeChangeWhileTheViewComesOrGoesIsLeftAlone) {
    TResizingViewInfo& viewInfo = View->ResizingViewInfo();
    const int layouts = viewInfo.Layouts;
    // The flag is set only around UpdateVisibility(true), so the shrink happens only while the
    // view is being shown.
    viewInfo.ResizeWhileShown = true;
    viewInfo.UpdateVisibility(true);
    viewInfo.ResizeWhileShown = false;
    ui_test::PumpMessages(20);
    // Even after messages are pumped, the shrink reaches neither SiteSizeChanged nor a new layout.
    EXPECT_EQ(View->SiteSizeChanges, 0);
    EXPECT_EQ(viewInfo.Layouts, layouts) << "nothing laid out again";
}

TEST_F(GridSiteTest, ASizeChangeOutsideALayoutLaysTheViewOutAtOnceAndOneWhileTheBarsComeAMillisecondLater) {
    TResizingViewInfo& viewInfo = View->ResizingViewInfo();
    int layouts = viewInfo.Layouts;
    // A new border style changes the site's client size outside any layout, so the view hears of
    // it once and lays out once, right away.
    Site->SetBorderStyle(uicbsDefault);
    EXPECT_EQ(View->SiteSizeChanges, 1);
    EXPECT_EQ(viewInfo.Layouts, layouts + 1);

    View->SiteSizeChanges = 0;
    layouts = viewInfo.Layouts;
    // The later size change ticks when the test says, not when a loaded machine gets round to it.
    ui_test::THeldTimers timers;
    // Showing the bar also changes the client size, but this change is deferred. Nothing reaches
    // the view during the message pass, and a single 1 ms timer is queued.
    View->BarController().WantsBar = true;
    Site->UpdateScrollBars();
    ASSERT_TRUE(Site->IsVScrollBarVisible());
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(View->SiteSizeChanges, 0) << "not while the bars are being shown";
    EXPECT_EQ(viewInfo.Layouts, layouts);
    EXPECT_EQ(timers.Intervals(), std::vector<uint32_t>{1});
    // Ticks the held timers until the change arrives. TickAll and one more message pass show that
    // it arrives only once.
    ASSERT_TRUE(timers.TickUntil([&] { return View->SiteSizeChanges > 0; }));
    timers.TickAll();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(View->SiteSizeChanges, 1) << "once";
    EXPECT_GT(viewInfo.Layouts, layouts);
}

TEST_F(GridSiteTest, TheViewsSiteEventsDragModeAndContextMenuAreTheSites) {
    int keys = 0;
    // The key handler set on the view is the one the site holds, so calling the site's handler
    // counts a key.
    View->SetOnKeyDown([&](rtl::TObject*, uint16_t&, vcl::TShiftState) { ++keys; });
    ASSERT_TRUE(static_cast<bool>(Site->OnKeyDown()));
    uint16_t key = 'A';
    Site->OnKeyDown()(Site, key, {});
    EXPECT_EQ(keys, 1);
    View->SetDragMode(vcl::dmAutomatic);
    // A drag mode set on the view is stored on the site, and the view reads it back from there.
    EXPECT_EQ(Site->DragMode(), vcl::dmAutomatic);
    EXPECT_EQ(View->DragMode(), vcl::dmAutomatic);

    auto* copy = new TPartView(Form.get());
    Grid->Levels().Add().SetGridView(copy);
    // AssignSiteSettings copies the drag mode and the key handler to the second view's site. The
    // copied handler is the same counter, so it reaches 2.
    copy->AssignSiteSettings(*View);
    EXPECT_EQ(copy->DragMode(), vcl::dmAutomatic);
    ASSERT_TRUE(static_cast<bool>(copy->Site().OnKeyDown()));
    copy->Site().OnKeyDown()(&copy->Site(), key, {});
    EXPECT_EQ(keys, 2);
}

} // namespace
} // namespace ui
