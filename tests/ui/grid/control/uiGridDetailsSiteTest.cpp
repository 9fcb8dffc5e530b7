/*
 * Tests of the grid's details site: how it lays itself out around a level's frame and tab strip,
 * how tall content is capped, how its painter classes run, and what hit test the grid returns when
 * no top level is visible. Each test gets a fresh level from the fixture, builds a site through
 * the Create factory and calls Calculate before asking for bounds or painting. The recording
 * painters share one static step list, which a test clears just before it paints.
 */
#include "ui/grid/control/uiGridDetailsSite.h"

#include "tests/support/ui/DibSurface.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridDetailsSiteTabs.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace ui {
namespace {

// A view info whose content wants a fixed height and does not fit.
class TTallViewInfo : public TuiCustomGridViewInfo {
public:
    using TuiCustomGridViewInfo::TuiCustomGridViewInfo;

protected:
    // Always asks for 500 pixels and reports the content as not fitting, so the site has to cut it
    // down to its maximum height.
    void CalculateHeight(const vcl::TSize& /*maxSize*/, int32_t& height, bool& fullyVisible) override {
        height = 500;
        fullyVisible = false;
    }
};

// A grid view whose view info is TTallViewInfo, so a site showing it is handed the 500-pixel
// content height.
class TTallView : public TuiCustomGridView {
    RTL_DECLARE_CLASS(TTallView, TuiCustomGridView)
public:
    explicit TTallView(rtl::TComponent* owner) : TuiCustomGridView(owner) {}

protected:
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override { return std::make_unique<TTallViewInfo>(*this); }
};

// A details site on the grid with the limits the test gives; its first child level is the active one.
class TTestDetailsSite : public TuiCustomGridDetailsSiteViewInfo {
public:
    TTestDetailsSite(TuiGridLevel& level, TuiCustomGridView* view)
        : TuiCustomGridDetailsSiteViewInfo(level), View(view) {}
    // Called here, VisibilityChanged still dispatches to this class's overrides such as
    // GetContainer and GetActiveLevel; from the base destructor it would not.
    ~TTestDetailsSite() override { VisibilityChanged(false); }

    // May be null: the site then has no active view and sizes itself to its empty default.
    TuiCustomGridView* View;

    // Null when the level has no children, which is the case unless a test adds detail levels for
    // tabs.
    TuiGridLevel* GetActiveLevel() const override { return Level().Count() > 0 ? Level().Items(0) : nullptr; }
    // The tabs test expects the tab control's parent to be the grid, so Control() is the grid
    // here.
    vcl::TWinControl* GetContainer() const override { return Control(); }
    rtl::TObject* GetMasterRecord() const override { return nullptr; }
    void InitTabHitTest(TuiGridDetailsSiteTabHitTest& /*hitTest*/) const override {}
    void ActiveLevelChanged(TuiGridLevel& /*level*/, bool /*focusView*/) override {}

protected:
    TuiCustomGridView* GetActiveGridViewValue() const override { return View; }
    bool HasDetailData(const TuiGridLevel& /*level*/) const override { return false; }
    // Only the height limit is ever reached in these tests: 500 of content is cut to this 300.
    int32_t GetMaxHeight() const override { return 300; }
    int32_t GetMaxWidth() const override { return 1000; }
    // With no minimum width, the width comes from the content or from the tabs' full length.
    int32_t GetMinWidth() const override { return 0; }
};

using TTestDetailsSitePtr = std::unique_ptr<TTestDetailsSite, rtl::TComponentDeleter>;

// What the painters below did, in order.
std::vector<std::string>& SitePaintSteps() {
    // A function-local static, so it is shared by every painter and survives between tests; each
    // painting test clears it first.
    static std::vector<std::string> steps;
    return steps;
}

// A site painter of a program's own: the background in red, every step recorded.
class TRedBackgroundSitePainter : public TuiGridDetailsSitePainter {
public:
    using TuiGridDetailsSitePainter::TuiGridDetailsSitePainter;

protected:
    // The step is recorded before filling, so the recorded order is the order of the calls even if
    // filling fails.
    void DrawBackground() override {
        SitePaintSteps().push_back("background");
        Canvas().FillRectColor(ViewInfo().GetClientBounds(), vcl::clRed);
    }
    void DrawFrame() override {
        SitePaintSteps().push_back("frame");
        TuiGridDetailsSitePainter::DrawFrame();
    }
    void DrawTabs() override {
        SitePaintSteps().push_back("tabs");
        TuiGridDetailsSitePainter::DrawTabs();
    }
};

class TRecordingTabsPainter : public TuiGridDetailsSiteTabsPainter {
public:
    using TuiGridDetailsSiteTabsPainter::TuiGridDetailsSiteTabsPainter;

protected:
    void Paint() override {
        SitePaintSteps().push_back("strip");
        TuiGridDetailsSiteTabsPainter::Paint();
    }
};

class TRecordingTopTabs : public TuiGridDetailsSiteTopTabsViewInfo {
public:
    using TuiGridDetailsSiteTopTabsViewInfo::TuiGridDetailsSiteTopTabsViewInfo;
    // Tab strips of this class are painted by the recording painter, which adds "strip" to the
    // steps.
    TuiGridDetailsSiteTabsPainterClass GetPainterClass() const override {
        return DetailsSiteTabsPainterOf<TRecordingTabsPainter>;
    }
};

class TRedBackgroundSite : public TTestDetailsSite {
public:
    using TTestDetailsSite::TTestDetailsSite;
    TuiGridDetailsSitePainterClass GetPainterClass() const override {
        return DetailsSitePainterOf<TRedBackgroundSitePainter>;
    }
};

TTestDetailsSitePtr CreateTestSite(TuiGridLevel& level, TuiCustomGridView* view) {
    // The deleter in TTestDetailsSitePtr frees the site as a component when the pointer goes out
    // of scope.
    return TuiCustomGridDetailsSiteViewInfo::Create<TTestDetailsSite>(level, view);
}

class GridDetailsSiteTest : public ui_test::GridOnFormTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        Level = &Grid->Levels().Add();
        // A frame of 2 on every side adds 4 to each dimension: the empty 200 by 100 client becomes
        // a 204 by 104 site.
        Level->Options().SetDetailFrameWidth(2);
    }

    TuiGridLevel* Level = nullptr;
};

TEST_F(GridDetailsSiteTest, WithoutAViewItIs100By200InsideItsFrame) {
    const TTestDetailsSitePtr site = CreateTestSite(*Level, nullptr);
    EXPECT_EQ(site->TabsViewInfo(), nullptr);
    // Calculate(5, 7) puts the top left corner at (5, 7): the bounds end at 5 + 204 = 209 and 7 +
    // 104 = 111, and the client, inset by 2, is (7, 9, 207, 109).
    site->Calculate(5, 7);
    EXPECT_EQ(site->Bounds(), vcl::Rect(5, 7, 5 + 204, 7 + 104));
    EXPECT_EQ(site->GetClientBounds(), vcl::Rect(7, 9, 207, 109));
    EXPECT_EQ(site->GetFrameBounds(), site->Bounds());
    EXPECT_TRUE(site->FullyVisible());
    EXPECT_EQ(site->NormalHeight(), 104);
    EXPECT_EQ(site->GetHitTest(vcl::Point(10, 10)), nullptr);
}

TEST_F(GridDetailsSiteTest, TallerContentGetsExactlyTheMaximumHeight) {
    auto* view = new TTallView(Form.get());
    const TTestDetailsSitePtr site = CreateTestSite(*Level, view);
    site->Calculate(0, 0);
    EXPECT_EQ(site->Height(), 300);
    EXPECT_FALSE(site->FullyVisible());
    // The normal height is the full content plus frame, 500 + 4 = 504, while the actual height
    // stays at 300.
    EXPECT_EQ(site->NormalHeight(), 504);
    rtl::TComponent::Free(view);
    // The site still holds the freed pointer in View, yet the test expects it to stop reporting
    // the view once that view is freed.
    EXPECT_EQ(site->GetActiveGridView(), nullptr);
}

// The strip takes its thickness off the client area; along the tabs the site is at least as long as they are.
TEST_F(GridDetailsSiteTest, TabsTakeTheirStripAndStretchTheSiteToTheirFullLength) {
    struct TCase {
        TuiGridDetailTabsPosition Position;
        int TabCount;
    };
    // Children are only ever added, never removed, so the 8-tab cases reuse the child added for
    // the 1-tab case and the order of the cases matters.
    for (const TCase& test : {TCase{dtpTop, 1}, TCase{dtpLeft, 1}, TCase{dtpTop, 8}, TCase{dtpLeft, 8}}) {
        while (Level->Count() < test.TabCount) {
            Level->Add().SetCaption(u"Details");
        }
        Level->Options().SetDetailTabsPosition(test.Position);
        const TTestDetailsSitePtr site = CreateTestSite(*Level, nullptr);
        ASSERT_NE(site->TabsViewInfo(), nullptr);
        TuiCustomGridDetailsSiteTabsViewInfo& tabs = *site->TabsViewInfo();
        EXPECT_EQ(tabs.TabControl().Tabs().Count(), test.TabCount);
        const int32_t fullLength = tabs.TabControl().CalcFullTabsLength();
        site->Calculate(0, 0);
        const bool top = test.Position == dtpTop;
        const int32_t strip = top ? tabs.Height() : tabs.Width();
        EXPECT_GT(strip, 0);
        // Along the tabs the site is stretched to their full length: with left tabs of full length
        // 300, the height is max(104, 300) = 300.
        EXPECT_EQ(site->Height(), top ? 104 + strip : std::max(104, fullLength)) << test.TabCount;
        EXPECT_EQ(site->Width(), top ? std::max(204, fullLength) : 204 + strip) << test.TabCount;
        const vcl::TRect client = site->GetClientBounds();
        EXPECT_EQ(client.Left, top ? 2 : strip + 2);
        EXPECT_EQ(client.Top, top ? strip + 2 : 2);
        // The non-client width covers both the frame and, for left tabs, the strip, so the client
        // keeps whatever width is left over.
        EXPECT_EQ(client.Width(), site->Width() - site->NonClientWidth());
        if (top) {
            EXPECT_EQ(client.Height(), 100) << "the tabs add their strip to the empty client height";
        } else {
            EXPECT_EQ(client.Width(), 200) << "the tabs add their strip to the empty client width";
        }
        EXPECT_EQ(tabs.TabControl().Parent(), Grid);
        EXPECT_EQ(tabs.TabControl().BoundsRect(), tabs.Bounds());
        EXPECT_EQ(tabs.TabControl().Rotate(), !top);
    }
}

TEST_F(GridDetailsSiteTest, ThePainterOfTheSitesClassPaintsItsBackgroundInsideTheFrameItDrawsFirst) {
    // Width 2 comes first to check the frame; width 0 then checks that the client fills the bounds
    // and no frame step is recorded.
    for (const int32_t frameWidth : {2, 0}) {
        Level->Options().SetDetailFrameWidth(frameWidth);
        Level->Options().SetDetailFrameColor(vcl::clBlue);
        const auto site = TuiCustomGridDetailsSiteViewInfo::Create<TRedBackgroundSite>(*Level, nullptr);
        site->Calculate(5, 5);
        ui_test::TDibSurface surface(240, 140);
        surface.Fill(vcl::clLime);
        vcl::TCanvas frame;
        frame.SetHandle(surface.DC());
        TuiCanvas canvas(frame);
        SitePaintSteps().clear();
        site->Paint(canvas);
        frame.SetHandle(nullptr);

        const vcl::TRect client = site->GetClientBounds();
        EXPECT_EQ(surface.Pixel(client.Left, client.Top), vcl::clRed);
        EXPECT_EQ(surface.Pixel(client.Right - 1, client.Bottom - 1), vcl::clRed);
        // Just past the client's corner lies the blue frame when the width is 2; with no frame
        // that pixel is already outside the site and keeps the lime fill.
        EXPECT_EQ(surface.Pixel(client.Right, client.Bottom), frameWidth ? vcl::clBlue : vcl::clLime);
        EXPECT_EQ(surface.Pixel(site->Bounds().Right, site->Bounds().Bottom), vcl::clLime);
        // With a frame of 0, DrawFrame is not called at all, and the tabs are painted before the
        // background in both cases.
        const std::vector<std::string> expected = frameWidth ? std::vector<std::string>{"frame", "tabs", "background"}
                                                             : std::vector<std::string>{"tabs", "background"};
        EXPECT_EQ(SitePaintSteps(), expected);
    }
}

TEST_F(GridDetailsSiteTest, TheSitesPainterHasTheTabsPaintedByThePainterOfTheStripsClass) {
    Level->Add().SetCaption(u"Details");
    Level->Options().SetDetailTabsPosition(dtpTop);
    const TTestDetailsSitePtr site = CreateTestSite(*Level, nullptr);
    site->Calculate(0, 0);
    // A second strip built on the site, apart from the site's own TabsViewInfo, so that its
    // painter class can be swapped for the recording one.
    TRecordingTopTabs tabs(*site);
    tabs.Calculate(site->Bounds());
    ui_test::TDibSurface surface(300, 200);
    vcl::TCanvas frame;
    frame.SetHandle(surface.DC());
    TuiCanvas canvas(frame);
    SitePaintSteps().clear();
    // The painter class works as a factory taking the canvas and the strip; MainPaint runs the
    // recording Paint.
    tabs.GetPainterClass()(canvas, tabs)->MainPaint();
    // Filling the whole surface after painting reaches the far corner only if MainPaint gave the
    // clip region back.
    canvas.FillRectColor(vcl::Rect(0, 0, 300, 200), vcl::clYellow);
    frame.SetHandle(nullptr);
    EXPECT_EQ(surface.Pixel(299, 199), vcl::clYellow) << "the clip region is back";
    EXPECT_EQ(SitePaintSteps(), std::vector<std::string>{"strip"});
    EXPECT_EQ(tabs.TabControl().Showing(), Grid->Showing());
}

TEST_F(GridDetailsSiteTest, WithoutVisibleTopLevelsTheGridAnswersTheNoneHitTest) {
    auto* view = new TTallView(Form.get());
    Level->SetGridView(view);
    // While the level is visible, a point inside the view hits that view's own none hit test.
    TuiCustomGridHitTest& inView = Grid->ViewInfo().GetHitTestAt(20, 20);
    EXPECT_EQ(typeid(inView), typeid(TuiGridViewNoneHitTest));
    EXPECT_EQ(static_cast<TuiGridViewNoneHitTest&>(inView).GridView(), view);

    // With its only top level hidden, the grid falls back to its own none hit test, which keeps
    // the point and returns code 0.
    Level->SetVisible(false);
    for (const vcl::TPoint point : {vcl::Point(20, 20), vcl::Point(240, 190)}) {
        TuiCustomGridHitTest& hitTest = Grid->ViewInfo().GetHitTestAt(point.X, point.Y);
        EXPECT_EQ(typeid(hitTest), typeid(TuiGridNoneHitTest));
        EXPECT_EQ(hitTest.Pos(), point);
        EXPECT_EQ(hitTest.GetHitTestCode(), 0);
    }
    EXPECT_FALSE(Grid->ViewInfo().IsDetailsSiteVisible());
}

} // namespace
} // namespace ui
