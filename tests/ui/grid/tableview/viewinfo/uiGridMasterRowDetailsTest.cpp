// Expanded master rows showing their details: where the details go, how high they are, what survives a new layout,
// and what they paint.
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/objects/uxException.h"
#include "ui/grid/control/uiGridDetailsSiteTabs.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowDetailsSiteTabs.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfoCache.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridSite.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class GridMasterRowDetailsTest : public ui_test::MasterDetailTest {
protected:
    static constexpr vcl::TRect Bounds{0, 0, 400, 300};

    // A level of one column under the lines, so that lines have details of their own.
    void AddPartsLevelUnderLines() {
        auto* partsPattern = new TuiGridTableView(Form.get());
        LinesLevel->Add().SetGridView(partsPattern);
        partsPattern->CreateColumn();
    }

    TuiGridTableViewInfo& Layout() {
        auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
        viewInfo.CalculateInBounds(Bounds);
        return viewInfo;
    }
    TuiGridDetailsSiteViewInfo* DetailsOf(int32_t row) {
        return static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo()).MasterRowDetails().SiteOfRow(row);
    }
};

TEST_F(GridMasterRowDetailsTest, AnExpandedRowShowsItsDetailUnderItsDataOneIndentIn) {
    TuiGridTableView* lines = FillLines(0, 3);
    Expand(0);
    TuiGridTableViewInfo& viewInfo = Layout();
    ASSERT_GE(viewInfo.RowCount(), 3);
    const TuiGridDataRowViewInfo& expanded = ui_test::DataRowAt(viewInfo, 0);
    const TuiCustomGridRowViewInfo& collapsed = viewInfo.Rows(1);
    EXPECT_EQ(DetailsOf(1), nullptr);
    TuiGridDetailsSiteViewInfo* details = DetailsOf(0);
    ASSERT_NE(details, nullptr);
    // The data part keeps a collapsed row's height; cells and expand button stay in it.
    EXPECT_EQ(expanded.Bounds().Height(), collapsed.Bounds().Height());
    EXPECT_EQ(expanded.Cells(0).Bounds().Bottom, expanded.Bounds().Bottom);
    EXPECT_LE(expanded.ExpandButtonBounds().Bottom, expanded.Bounds().Bottom);
    EXPECT_EQ(details->Bounds().Top, expanded.Bounds().Bottom);
    EXPECT_EQ(details->Bounds().Left, expanded.Bounds().Left + viewInfo.LevelIndentsWidth());
    // The grid lines (both by default) close the details with a line.
    EXPECT_EQ(collapsed.Bounds().Top, details->Bounds().Bottom + TuiGridTableViewInfo::GridLineWidth);
    EXPECT_GT(details->Height(), 3 * collapsed.Bounds().Height());
    EXPECT_TRUE(details->FullyVisible());
    // The record's clone lies in the details' client bounds on the master's window.
    EXPECT_EQ(details->GetActiveGridView(), lines);
    EXPECT_TRUE(lines->IsVisible());
    EXPECT_EQ(lines->Site().Parent(), &Orders->Site());
    EXPECT_EQ(lines->Site().BoundsRect(), details->GetClientBounds());
    EXPECT_EQ(static_cast<TuiGridTableViewInfo&>(lines->ViewInfo()).RowCount(), 3);
    // Collapsing takes the details away and hides the clone.
    Expand(0, false);
    Layout();
    EXPECT_EQ(DetailsOf(0), nullptr);
    EXPECT_FALSE(lines->IsVisible());
    EXPECT_NE(lines->Site().Parent(), &Orders->Site());
}

// The details site asks the detail view for its size: three lines take the group-by box, the header and three rows,
// what the lines' HeightForRowCount(3) gives; measured in less, the lines report that not all fit and what they would
// take. Without lines the detail keeps one row's height.
TEST_F(GridMasterRowDetailsTest, ADetailOfThreeLinesIsAsHighAsItsHeaderAndThreeRows) {
    TuiGridTableView* lines = FillLines(0, 3);
    Expand(0);
    Layout();
    TuiGridDetailsSiteViewInfo* details = DetailsOf(0);
    ASSERT_NE(details, nullptr);
    auto& linesInfo = static_cast<TuiGridTableViewInfo&>(lines->ViewInfo());
    ASSERT_GT(linesInfo.GroupByBoxHeight(), 0);
    const int32_t threeRows = linesInfo.GroupByBoxHeight() + linesInfo.HeaderHeight() + 3 * linesInfo.DataRowHeight();
    EXPECT_EQ(details->ClientHeight(), threeRows);
    EXPECT_EQ(linesInfo.HeightForRowCount(3), threeRows);
    EXPECT_TRUE(details->FullyVisible());
    const TuiGridTableViewInfo::TuiGridMeasuredHeight cut =
        linesInfo.MeasureHeight(details->ClientWidth(), threeRows - linesInfo.DataRowHeight());
    EXPECT_FALSE(cut.AllRowsFit);
    EXPECT_EQ(cut.UncutHeight, threeRows);
    // A detail without lines keeps one row's height under its bands.
    FillLines(1, 0);
    Expand(1);
    Layout();
    ASSERT_NE(DetailsOf(1), nullptr);
    EXPECT_EQ(DetailsOf(1)->ClientHeight(), threeRows - 2 * linesInfo.DataRowHeight());
    EXPECT_TRUE(DetailsOf(1)->FullyVisible());
}

TEST_F(GridMasterRowDetailsTest, MaxDetailHeightCapsTheDetails) {
    FillLines(0, 40);
    Expand(0);
    Layout();
    ASSERT_NE(DetailsOf(0), nullptr);
    EXPECT_FALSE(DetailsOf(0)->FullyVisible());
    EXPECT_LT(DetailsOf(0)->Height(), Bounds.Height());
    EXPECT_FALSE(DetailsOf(0)->IsAtMaxDetailHeight());
    OrdersLevel->SetMaxDetailHeight(150);
    Layout();
    EXPECT_EQ(DetailsOf(0)->Height(), 150);
    EXPECT_TRUE(DetailsOf(0)->IsAtMaxDetailHeight());
}

TEST_F(GridMasterRowDetailsTest, ASecondRowWhoseDetailsDoNotFitDoesNotFitAtAll) {
    FillLines(1, 40);
    Expand(1);
    TuiGridTableViewInfo& viewInfo = Layout();
    ASSERT_NE(DetailsOf(1), nullptr);
    ASSERT_FALSE(DetailsOf(1)->FullyVisible());
    const int32_t dataHeight = viewInfo.Rows(0).Bounds().Height();
    const TuiGridMasterRowDetails& details = viewInfo.MasterRowDetails();
    EXPECT_EQ(details.NormalHeight(1, 20), 1073741823);
    EXPECT_EQ(details.NormalHeight(0, 20), 20);
    // Shown first, the row keeps the height it needs: its data and the details uncut with their grid line.
    Orders->Controller().SetTopRecordIndex(1);
    Layout();
    ASSERT_NE(DetailsOf(1), nullptr);
    EXPECT_FALSE(DetailsOf(1)->FullyVisible());
    EXPECT_EQ(details.NormalHeight(1, 20), dataHeight + DetailsOf(1)->NormalHeight() + 1);
    EXPECT_GT(DetailsOf(1)->NormalHeight(), DetailsOf(1)->Height());
    // Details that the level's MaxDetailHeight cut fit as they are.
    Orders->Controller().SetTopRecordIndex(0);
    OrdersLevel->SetMaxDetailHeight(150);
    Layout();
    ASSERT_TRUE(DetailsOf(1)->IsAtMaxDetailHeight());
    EXPECT_EQ(details.NormalHeight(1, 20), dataHeight + 150 + 1);
}

TEST_F(GridMasterRowDetailsTest, PagesCountTheRowsShownWholeWithTheirDetailsUncut) {
    Orders->DataController().SetRecordCount(30);
    FillLines(1, 3);
    FillLines(28, 3);
    Expand(1);
    Expand(28);
    TuiGridTableViewInfo& viewInfo = Layout();
    TuiGridTableController& controller = Orders->Controller();
    const int32_t rowsBottom = viewInfo.Placement().RowsAreaBounds.Bottom;
    int32_t whole = 0;
    while (whole < viewInfo.RowCount() && viewInfo.Rows(whole).Bounds().Bottom <= rowsBottom &&
           (DetailsOf(whole) == nullptr || DetailsOf(whole)->Bounds().Bottom < rowsBottom)) {
        ++whole;
    }
    ASSERT_GT(whole, 2);
    EXPECT_EQ(controller.PageVisibleRecordCount(0, true), whole);
    // Up to the last row the expanded row 28 takes its details' room: fewer rows than a page of data rows.
    const int32_t dataRowsPage = viewInfo.Placement().RowsAreaBounds.Height() / viewInfo.Rows(0).Bounds().Height();
    const int32_t upward = controller.PageVisibleRecordCount(29, false);
    EXPECT_LT(upward, dataRowsPage);
    EXPECT_GE(upward, 2);
    EXPECT_EQ(controller.MaxTopRecordIndex(), 30 - upward);
    // Measuring laid nothing out: the shown rows and the shown detail stay as they were.
    const TuiCustomGridRowViewInfo* firstRow = &viewInfo.Rows(0);
    const vcl::TRect detailsBounds = DetailsOf(1)->Bounds();
    controller.PageVisibleRecordCount(20, true);
    controller.PageVisibleRecordCount(29, false);
    EXPECT_EQ(&viewInfo.Rows(0), firstRow);
    EXPECT_EQ(DetailsOf(1)->Bounds(), detailsBounds);
    EXPECT_TRUE(LinesOf(1)->IsVisible());
    EXPECT_NE(LinesOf(28)->Site().Parent(), &Orders->Site());
    EXPECT_EQ(LinesOf(1)->Site().BoundsRect(), DetailsOf(1)->GetClientBounds());
    // Scrolled to the end, the expanded row and the rows after it show whole.
    controller.SetTopRecordIndex(100);
    EXPECT_EQ(controller.TopRecordIndex(), 30 - upward);
    ASSERT_NE(DetailsOf(28), nullptr);
    EXPECT_TRUE(DetailsOf(28)->FullyVisible());
}

TEST_F(GridMasterRowDetailsTest, ACutLastDetailLetsTheTopGoOneFurtherAndGivesTheBarOneMorePosition) {
    Grid->SetAlign(vcl::alClient);
    FillLines(0, 1);
    TuiGridTableView* lastLines = FillLines(OrderCount - 1, 40);
    ui_test::PumpMessages(50);
    TuiGridTableController& controller = Orders->Controller();
    EXPECT_FALSE(controller.IsLastDetailPartlyVisible(false));
    Expand(OrderCount - 1);
    ui_test::PumpMessages(50);
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
    ASSERT_EQ(viewInfo.RowCount(), OrderCount);
    ASSERT_TRUE(lastLines->IsVisible());
    EXPECT_FALSE(lastLines->Controller().IsDataFullyVisible());
    EXPECT_TRUE(controller.IsLastDetailPartlyVisible(false));
    EXPECT_EQ(controller.MaxTopRecordIndex(), controller.TopRecordIndex() + 1);
    ASSERT_NE(Orders->Site().VScrollBar(), nullptr);
    EXPECT_EQ(Orders->Site().VScrollBar()->Max(), OrderCount);
    // The top goes one row further at a time while the detail stays cut.
    controller.SetTopRecordIndex(OrderCount - 1);
    EXPECT_EQ(controller.TopRecordIndex(), 1);
    ui_test::PumpMessages(50);
    controller.SetTopRecordIndex(OrderCount - 1);
    EXPECT_EQ(controller.TopRecordIndex(), OrderCount - 1);
    ui_test::PumpMessages(50);
    // The last row alone counts only when asked to.
    ASSERT_EQ(viewInfo.RowCount(), 1);
    EXPECT_FALSE(controller.IsLastDetailPartlyVisible(false));
    EXPECT_TRUE(controller.IsLastDetailPartlyVisible(true));
    // A detail that shows all its lines is not cut.
    lastLines->DataController().SetRecordCount(1);
    controller.SetTopRecordIndex(0);
    ui_test::PumpMessages(50);
    EXPECT_TRUE(lastLines->Controller().IsDataFullyVisible());
    EXPECT_FALSE(controller.IsLastDetailPartlyVisible(true));
}

TEST_F(GridMasterRowDetailsTest, ADragHeldOverARowsTabShowsThatTabsDetailInTheRow) {
    Grid->SetAlign(vcl::alClient);
    TuiGridLevel& notes = OrdersLevel->Add();
    notes.SetCaption(u"Notes");
    auto* notesPattern = new TuiGridTableView(Form.get());
    notes.SetGridView(notesPattern);
    notesPattern->CreateColumn();
    OrdersLevel->Options().SetDetailTabsPosition(dtpTop);
    FillLines(0, 2);
    Expand(0);
    ui_test::PumpMessages(50);
    ASSERT_NE(DetailsOf(0), nullptr);
    ASSERT_EQ(DetailsOf(0)->GetActiveLevel(), LinesLevel);
    // A drag step over the middle of the row's tab of a level, as the framework hands it to the row's tab strip.
    const auto dragOverTab = [&](int32_t levelIndex, vcl::TDragState state) {
        TuiGridLevelTabControl& strip = DetailsOf(0)->TabsViewInfo()->TabControl();
        const vcl::TRect rect = strip.Tabs().Tab(levelIndex).GetVisibleRect();
        bool accept = false;
        static_cast<vcl::TControl&>(strip).DragOver(Grid, (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2,
                                                    state, accept);
    };
    Grid->SetDragOpeningWaitTime(150);
    dragOverTab(1, vcl::dsDragEnter);
    EXPECT_TRUE(Grid->Controller().IsDragOpenWaiting());
    dragOverTab(1, vcl::dsDragLeave);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    ui_test::PumpMessages(300);
    EXPECT_EQ(Orders->DataController().GetDetailActiveRelationIndex(0), 0);

    const uint64_t arrived = GetTickCount64();
    dragOverTab(1, vcl::dsDragEnter);
    ASSERT_TRUE(ui_test::PumpUntil([&] { return Orders->DataController().GetDetailActiveRelationIndex(0) == 1; }));
    EXPECT_GE(GetTickCount64() - arrived, 140u);
    ui_test::PumpMessages(50);
    ASSERT_NE(DetailsOf(0), nullptr);
    EXPECT_EQ(DetailsOf(0)->GetActiveLevel(), &notes);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    // With DragOpening off the tabs of rows stay as they are.
    Grid->SetDragOpening(false);
    dragOverTab(0, vcl::dsDragEnter);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
}

TEST_F(GridMasterRowDetailsTest, ScrollingTheMasterMovesTheDetailWithoutLayingItOut) {
    Orders->DataController().SetRecordCount(30);
    FillLines(0, 1);
    TuiGridTableView* lines = FillLines(1, 2);
    Expand(1);
    TuiGridTableViewInfo& viewInfo = Layout();
    const int32_t firstRowHeight = viewInfo.Rows(0).Bounds().Height();
    auto& linesInfo = static_cast<TuiGridTableViewInfo&>(lines->ViewInfo());
    const TuiCustomGridRowViewInfo* lineRow = &linesInfo.Rows(0);
    const vcl::TRect siteBefore = lines->Site().BoundsRect();
    Orders->Controller().SetTopRecordIndex(1);
    ASSERT_EQ(viewInfo.TopRecordIndex(), 1);
    ASSERT_NE(DetailsOf(1), nullptr);
    EXPECT_EQ(lines->Site().BoundsRect(), vcl::OffsetRect(siteBefore, 0, -firstRowHeight));
    EXPECT_EQ(&linesInfo.Rows(0), lineRow);
    EXPECT_EQ(lines->Site().BoundsRect(), DetailsOf(1)->GetClientBounds());
}

TEST_F(GridMasterRowDetailsTest, ADetailWithoutDataGivesWayToTheFirstWithData) {
    TuiGridLevel& notes = OrdersLevel->Add();
    notes.SetCaption(u"Notes");
    auto* notesPattern = new TuiGridTableView(Form.get());
    notes.SetGridView(notesPattern);
    notesPattern->CreateColumn();
    auto* orderNotes = dynamic_cast<TuiGridTableView*>(Orders->DataController().GetDetailLinkObject(0, 1));
    ASSERT_NE(orderNotes, nullptr);
    orderNotes->DataController().SetRecordCount(2);
    Expand(0);
    OrdersLevel->Options().SetDetailTabsPosition(dtpTop);
    Layout();
    EXPECT_EQ(DetailsOf(0)->GetActiveLevel(), LinesLevel);
    OrdersLevel->Options().SetTabsForEmptyDetails(false);
    Layout();
    EXPECT_EQ(DetailsOf(0)->GetActiveLevel(), &notes);
    EXPECT_EQ(DetailsOf(0)->GetActiveGridView(), orderNotes);
}

TEST_F(GridMasterRowDetailsTest, TheTabStateGoesFromOneLayoutToTheNextThroughTheRowsCacheItem) {
    FillLines(0, 1);
    Expand(0);
    OrdersLevel->Options().SetDetailTabsPosition(dtpLeft);
    Layout();
    TuiCustomGridDetailsSiteTabsViewInfo* tabs = DetailsOf(0)->TabsViewInfo();
    ASSERT_NE(tabs, nullptr);
    tabs->SetFirstTabIndex(0);
    const auto before = DetailsOf(0)->GetCachedInfo();
    ASSERT_TRUE(before.has_value());
    Layout();
    ASSERT_NE(DetailsOf(0), nullptr);
    EXPECT_EQ(DetailsOf(0)->GetCachedInfo()->FirstTabIndex, before->FirstTabIndex);
    auto* cache = static_cast<TuiGridTableViewInfoCache*>(Orders->ViewInfoCache());
    // A master row's item keeps the state; a plain view's rows have plain items.
    TuiGridMasterTableViewInfoCacheItem* item = cache->MasterRowItem(0);
    ASSERT_NE(item, nullptr);
    auto* lineCache = static_cast<TuiGridTableViewInfoCache*>(LinesOf(0)->ViewInfoCache());
    ASSERT_NE(lineCache->RowItem(0), nullptr);
    EXPECT_EQ(lineCache->MasterRowItem(0), nullptr);
    EXPECT_FALSE(item->IsDetailsSiteCachedInfoAssigned());
    // A second state for one row means two sites at once: the hand-over refuses it.
    item->StoreDetailsSiteCachedInfo({});
    try {
        item->StoreDetailsSiteCachedInfo({});
        ADD_FAILURE() << "a second state was taken";
    } catch (const EuxException& error) {
        EXPECT_EQ(error.Message(), u"CacheItem.IsDetailsSiteCachedInfoAssigned");
    }
    EXPECT_TRUE(item->TakeDetailsSiteCachedInfo().has_value());
    EXPECT_FALSE(item->IsDetailsSiteCachedInfoAssigned());
}

TEST_F(GridMasterRowDetailsTest, TheDetailsPaintTheirFrameAndPaintingTwiceGivesTheSamePixels) {
    FillLines(0, 2);
    Expand(0);
    OrdersLevel->Options().SetDetailFrameWidth(2);
    OrdersLevel->Options().SetDetailFrameColor(vcl::clRed);
    TuiGridTableViewInfo& viewInfo = Layout();
    const vcl::TRect frame = DetailsOf(0)->GetFrameBounds();
    ui_test::TGridCanvasSurface first(Bounds.Width(), Bounds.Height());
    Orders->Painter().Paint(&first.Canvas);
    const vcl::TColor red = ui_test::RgbOf(vcl::clRed);
    EXPECT_EQ(first.Surface.Pixel(frame.Left, (frame.Top + frame.Bottom) / 2), red);
    EXPECT_EQ(first.Surface.Pixel(frame.Right - 1, (frame.Top + frame.Bottom) / 2), red);
    EXPECT_EQ(first.Surface.Pixel((frame.Left + frame.Right) / 2, frame.Top + 1), red);
    EXPECT_EQ(first.Surface.Pixel((frame.Left + frame.Right) / 2, frame.Bottom - 1), red);
    // Nothing of the rows is painted over the details.
    EXPECT_EQ(ui_test::CountPixels(first.Surface, vcl::Rect(frame.Left, frame.Top, frame.Right, frame.Top + 2), red),
              frame.Width() * 2);
    EXPECT_EQ(viewInfo.Rows(1).Bounds().Top, DetailsOf(0)->Bounds().Bottom + TuiGridTableViewInfo::GridLineWidth);
    ui_test::TGridCanvasSurface second(Bounds.Width(), Bounds.Height());
    Orders->Painter().Paint(&second.Canvas);
    EXPECT_TRUE(ui_test::SameArea(first.Surface, second.Surface, Bounds));
}

// A grid-lines setting and whether the master's rows close their details with a line under them.
struct TClosingLineCase {
    TuiGridLines Lines;
    bool Closed;
};

TEST_F(GridMasterRowDetailsTest, TheDetailsCloseWithAGridLineOnlyWithHorizontalGridLines) {
    FillLines(0, 1);
    Expand(0);
    for (const TClosingLineCase& c : {TClosingLineCase{glNone, false}, TClosingLineCase{glHorizontal, true},
                                      TClosingLineCase{glVertical, false}, TClosingLineCase{glBoth, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Lines));
        Orders->OptionsView().SetGridLines(c.Lines);
        TuiGridTableViewInfo& viewInfo = Layout();
        const std::vector<vcl::TRect> lines = viewInfo.MasterRowDetails().BottomLines();
        const vcl::TRect details = DetailsOf(0)->Bounds();
        ASSERT_EQ(lines.size(), c.Closed ? 1u : 0u);
        // The details' area is the site with its closing line.
        const std::vector<TuiGridDetailsAreaViewInfo*> areas = viewInfo.MasterRowDetails().Areas();
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0]->Bounds(),
                  vcl::Rect(details.Left, details.Top, details.Right, details.Bottom + (c.Closed ? 1 : 0)));
        EXPECT_EQ(viewInfo.Rows(1).Bounds().Top, details.Bottom + (c.Closed ? 1 : 0));
        if (!c.Closed) {
            continue;
        }
        EXPECT_EQ(lines[0], vcl::Rect(details.Left, details.Bottom, details.Right, details.Bottom + 1));
        ui_test::TGridCanvasSurface surface(Bounds.Width(), Bounds.Height());
        Orders->Painter().Paint(&surface.Canvas);
        const vcl::TColor line = ui_test::RgbOf(viewInfo.GridLineColor());
        EXPECT_EQ(ui_test::CountPixels(surface.Surface, lines[0], line), lines[0].Width());
    }
}

// A row's left tab strip is a window over the details: it leaves the master's closing grid line under it free and
// paints it there itself, the one line under the strip and the details; its tab control stays as high as the site.
TEST_F(GridMasterRowDetailsTest, LeftTabsInARowPaintTheClosingGridLineUnderThemOnlyWithHorizontalGridLines) {
    for (const char16_t* caption : {u"Notes", u"Payments"}) {
        TuiGridLevel& level = OrdersLevel->Add();
        level.SetCaption(caption);
        auto* pattern = new TuiGridTableView(Form.get());
        level.SetGridView(pattern);
        pattern->CreateColumn();
    }
    OrdersLevel->Options().SetDetailTabsPosition(dtpLeft);
    FillLines(0, 1);
    Expand(0);
    for (const TClosingLineCase& c : {TClosingLineCase{glBoth, true}, TClosingLineCase{glHorizontal, true},
                                      TClosingLineCase{glVertical, false}, TClosingLineCase{glNone, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Lines));
        Orders->OptionsView().SetGridLines(c.Lines);
        TuiGridTableViewInfo& viewInfo = Layout();
        TuiGridDetailsSiteViewInfo* details = DetailsOf(0);
        ASSERT_NE(details, nullptr);
        auto* tabs = dynamic_cast<TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo*>(details->TabsViewInfo());
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->HasBottomGridLine(), c.Closed);
        const int32_t band = c.Closed ? 1 : 0;
        const vcl::TRect site = details->Bounds();
        const vcl::TRect strip = tabs->Bounds();
        // Three tabs are longer than the one line's detail: the site is as high as the tabs without their band.
        const int32_t tabsLength = tabs->TabControl().CalcFullTabsLength();
        EXPECT_EQ(tabs->Height(), tabsLength + band);
        EXPECT_EQ(site.Height(), tabsLength);
        EXPECT_EQ(viewInfo.Rows(1).Bounds().Top, site.Bottom + band);
        EXPECT_EQ(strip, vcl::Rect(site.Left, site.Top, strip.Right, site.Bottom + band));
        EXPECT_EQ(tabs->TabControl().BoundsRect(), vcl::Rect(strip.Left, site.Top, strip.Right, site.Bottom));
        const vcl::TRect bandBounds = tabs->GetBottomGridLineBounds();
        if (!c.Closed) {
            EXPECT_TRUE(bandBounds.IsEmpty());
            continue;
        }
        EXPECT_EQ(bandBounds, vcl::Rect(strip.Left, site.Bottom, strip.Right, site.Bottom + 1));
        // The area's line goes on right of the band: each pixel of the closing line is painted once.
        const std::vector<TuiGridDetailsAreaViewInfo*> areas = viewInfo.MasterRowDetails().Areas();
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0]->ClosingLineBounds(), vcl::Rect(bandBounds.Right, site.Bottom, site.Right, site.Bottom + 1));
        ui_test::TGridCanvasSurface surface(Bounds.Width(), Bounds.Height());
        Orders->Painter().Paint(&surface.Canvas);
        const vcl::TColor line = ui_test::RgbOf(viewInfo.GridLineColor());
        const vcl::TRect closingLine{site.Left, site.Bottom, site.Right, site.Bottom + 1};
        EXPECT_EQ(ui_test::CountPixels(surface.Surface, closingLine, line), closingLine.Width());
        const vcl::TRect aboveBand = vcl::OffsetRect(bandBounds, 0, -1);
        EXPECT_EQ(ui_test::CountPixels(surface.Surface, aboveBand, line), 0) << "one line, not two";
    }
    // Top tabs in a row are the common ones.
    OrdersLevel->Options().SetDetailTabsPosition(dtpTop);
    Layout();
    ASSERT_NE(DetailsOf(0)->TabsViewInfo(), nullptr);
    EXPECT_EQ(dynamic_cast<TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo*>(DetailsOf(0)->TabsViewInfo()), nullptr);
    EXPECT_NE(dynamic_cast<TuiGridDetailsSiteTopTabsViewInfo*>(DetailsOf(0)->TabsViewInfo()), nullptr);
}

// Every row of a master view is a master row whose expand-button cell is its innermost indent beside its data part,
// the expand button inside it.
TEST_F(GridMasterRowDetailsTest, MasterRowsHaveAnExpandButtonCellAroundTheirButton) {
    FillLines(0, 2);
    Expand(0);
    TuiGridTableViewInfo& viewInfo = Layout();
    ASSERT_GE(viewInfo.RowCount(), 2);
    for (int32_t position = 0; position < 2; ++position) {
        const auto& row = dynamic_cast<const TuiGridMasterDataRowViewInfo&>(viewInfo.Rows(position));
        const vcl::TRect cell = row.ExpandButtonCell().Bounds();
        EXPECT_EQ(cell.Left, row.Bounds().Left) << position;
        EXPECT_EQ(cell.Width(), viewInfo.LevelIndent()) << position;
        EXPECT_EQ(cell.Top, row.Bounds().Top) << position;
        EXPECT_EQ(cell.Bottom, row.BodyBounds().Bottom) << position;
        EXPECT_TRUE(cell.Contains(row.ExpandButtonBounds().TopLeft())) << position;
        EXPECT_EQ(row.ExpandCellBounds().Top, cell.Top) << position;
        EXPECT_GE(row.ExpandCellBounds().Bottom, cell.Bottom) << position;
    }
    // The cell's painter draws the look's box over the indent.
    ui_test::TGridCanvasSurface surface(Bounds.Width(), Bounds.Height());
    Orders->Painter().Paint(&surface.Canvas);
    TuiDrawParams params;
    Orders->Styles().GetGroupParams(nullptr, 0, params);
    const vcl::TRect button = viewInfo.Rows(1).ExpandButtonBounds();
    ASSERT_FALSE(button.IsEmpty());
    EXPECT_GT(button.Width() * button.Height() -
                  ui_test::CountPixels(surface.Surface, button, ui_test::RgbOf(params.Color)),
              button.Width() * 2);
}

TEST_F(GridMasterRowDetailsTest, TheExpandColumnRunsDownBesideTheDetails) {
    FillLines(0, 2);
    Expand(0);
    for (const TClosingLineCase& c :
         {TClosingLineCase{glNone, false}, TClosingLineCase{glHorizontal, true}, TClosingLineCase{glBoth, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Lines));
        Orders->OptionsView().SetGridLines(c.Lines);
        TuiGridTableViewInfo& viewInfo = Layout();
        const vcl::TRect details = DetailsOf(0)->Bounds();
        // A collapsed row's expand cell is its indent, as high as its data.
        const vcl::TRect collapsed = viewInfo.Rows(1).ExpandCellBounds();
        EXPECT_EQ(collapsed,
                  vcl::Rect(viewInfo.Rows(1).Bounds().Left, viewInfo.Rows(1).Bounds().Top,
                            viewInfo.Rows(1).Bounds().Left + viewInfo.LevelIndent(), viewInfo.Rows(1).Bounds().Bottom));
        const vcl::TRect expanded = viewInfo.Rows(0).ExpandCellBounds();
        EXPECT_EQ(expanded.Top, viewInfo.Rows(0).Bounds().Top);
        EXPECT_EQ(expanded.Right, details.Left);
        EXPECT_EQ(expanded.Bottom, details.Bottom + (c.Closed ? 1 : 0));

        ui_test::TGridCanvasSurface surface(Bounds.Width(), Bounds.Height());
        Orders->Painter().Paint(&surface.Canvas);
        TuiDrawParams params;
        Orders->Styles().GetGroupParams(nullptr, 0, params);
        const vcl::TColor indent = ui_test::RgbOf(params.Color);
        const vcl::TColor line = ui_test::RgbOf(viewInfo.GridLineColor());
        const int32_t besideDetails = (details.Top + details.Bottom) / 2;
        EXPECT_EQ(surface.Surface.Pixel(expanded.Left + 2, besideDetails), indent);
        EXPECT_EQ(surface.Surface.Pixel(expanded.Right - 1, besideDetails), c.Closed ? line : indent);
        EXPECT_EQ(surface.Surface.Pixel(expanded.Left + 2, expanded.Bottom - 1), c.Closed ? line : indent);
    }
}

TEST_F(GridMasterRowDetailsTest, KeypadMultiplyExpandsARowAndItsDetailsDownTheLevels) {
    AddPartsLevelUnderLines();
    TuiGridTableView* lines = FillLines(0, 2);
    auto* row = dynamic_cast<TuiGridMasterDataRow*>(Orders->ViewData().GetRecordAt(0));
    ASSERT_NE(row, nullptr);
    uint16_t key = VK_MULTIPLY;
    row->KeyDown(key, {});
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(Orders->DataController().IsDetailExpanded(0));
    EXPECT_TRUE(lines->DataController().IsDetailExpanded(0));
    EXPECT_TRUE(lines->DataController().IsDetailExpanded(1));
    EXPECT_FALSE(Orders->DataController().IsDetailExpanded(1));
    key = VK_LEFT;
    row = dynamic_cast<TuiGridMasterDataRow*>(Orders->ViewData().GetRecordAt(0));
    row->KeyDown(key, {});
    EXPECT_FALSE(Orders->DataController().IsDetailExpanded(0));
    key = VK_RIGHT;
    row = dynamic_cast<TuiGridMasterDataRow*>(Orders->ViewData().GetRecordAt(0));
    row->KeyDown(key, {});
    EXPECT_TRUE(Orders->DataController().IsDetailExpanded(0));
}

TEST_F(GridMasterRowDetailsTest, ARecursiveCollapseClosesTheDetailsRowsDownTheLevelsToo) {
    AddPartsLevelUnderLines();
    TuiGridTableView* lines = FillLines(0, 2);
    Orders->ViewData().GetRecordAt(0)->ExpandRecord(true);
    ASSERT_TRUE(lines->DataController().IsDetailExpanded(1));
    Orders->ViewData().GetRecordAt(0)->CollapseRecord(false);
    Orders->ViewData().GetRecordAt(0)->ExpandRecord(false);
    EXPECT_TRUE(lines->DataController().IsDetailExpanded(1)) << "a plain collapse leaves the lines as they were";
    Orders->ViewData().CollapseAll(true);
    EXPECT_FALSE(Orders->DataController().IsDetailExpanded(0));
    EXPECT_FALSE(lines->DataController().IsDetailExpanded(0));
    EXPECT_FALSE(lines->DataController().IsDetailExpanded(1));
}

// Hiding the only detail level turns a view's master rows into plain data rows: no expand buttons, no indent for
// them, the cells from the left edge; showing it again brings them back. The lines' pattern hears of its level and
// every clone follows.
class GridDetailVisibilityTest : public GridMasterRowDetailsTest {
protected:
    void ExpectExpandButtons(TuiGridTableView& view, bool shown) {
        ui_test::ProcessPendingMessages();
        Layout();
        auto& viewInfo = static_cast<TuiGridTableViewInfo&>(view.ViewInfo());
        ASSERT_GE(viewInfo.RowCount(), 1);
        const TuiCustomGridRowViewInfo& row = viewInfo.Rows(0);
        EXPECT_EQ(dynamic_cast<const TuiGridMasterDataRowViewInfo*>(&row) != nullptr, shown);
        EXPECT_EQ(row.ExpandButtonBounds().IsEmpty(), !shown);
        EXPECT_EQ(viewInfo.LevelIndentsWidth(), shown ? viewInfo.LevelIndent() : 0);
        EXPECT_EQ(ui_test::DataRowAt(viewInfo, 0).Cells(0).Bounds().Left - row.Bounds().Left,
                  shown ? viewInfo.LevelIndent() : 0);
    }
};

TEST_F(GridDetailVisibilityTest, HidingTheOnlyVisibleDetailLevelTakesTheMasterRowsExpandButtonsAway) {
    FillLines(0, 2);
    ExpectExpandButtons(*Orders, true);
    LinesLevel->SetVisible(false);
    ExpectExpandButtons(*Orders, false);
    LinesLevel->SetVisible(true);
    ExpectExpandButtons(*Orders, true);
}

TEST_F(GridDetailVisibilityTest, ALevelUnderAPatternHiddenAndShownTakesAndGivesEveryClonesExpandButtons) {
    AddPartsLevelUnderLines();
    TuiGridTableView* lines = FillLines(0, 2);
    Expand(0);
    ExpectExpandButtons(*lines, true);
    LinesLevel->Items(0)->SetVisible(false);
    ExpectExpandButtons(*lines, false);
    // Shown again, the level's relation changes and the orders' lines are made anew.
    LinesLevel->Items(0)->SetVisible(true);
    ExpectExpandButtons(*FillLines(0, 2), true);
}

TEST_F(GridMasterRowDetailsTest, OrdersAndTheirLinesOnAFormShowEveryExpandedOrdersLinesUnderIt) {
    Grid->SetAlign(vcl::alClient);
    OrdersLevel->Options().SetDetailTabsPosition(dtpTop);
    Orders->OptionsView().SetIndicator(true);
    TuiGridLevel& payments = OrdersLevel->Add();
    payments.SetCaption(u"&Payments");
    auto* paymentsPattern = new TuiGridTableView(Form.get());
    payments.SetGridView(paymentsPattern);
    paymentsPattern->CreateColumn();
    Orders->BeginUpdate();
    Orders->DataController().SetRecordCount(12);
    for (int32_t order = 0; order < 12; ++order) {
        Orders->DataController().GetDetailDataController(order, 0)->SetRecordCount(1 + order % 3);
        Orders->DataController().GetDetailDataController(order, 1)->SetRecordCount(1);
    }
    Orders->EndUpdate();
    for (int32_t order = 0; order < 12; order += 2) {
        Expand(order);
    }
    ui_test::PumpMessages(100);
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(Orders->ViewInfo());
    ASSERT_GE(viewInfo.RowCount(), 3);
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const TuiCustomGridRowViewInfo& row = viewInfo.Rows(position);
        TuiGridDetailsSiteViewInfo* details = DetailsOf(row.RowIndex());
        ASSERT_EQ(details != nullptr, row.RowIndex() % 2 == 0) << row.RowIndex();
        if (details == nullptr) {
            continue;
        }
        auto* lines = LinesOf(row.RowIndex());
        EXPECT_EQ(details->GetActiveGridView(), lines);
        EXPECT_TRUE(lines->Site().HandleAllocated());
        EXPECT_TRUE(lines->Site().Visible());
        EXPECT_EQ(lines->Site().Top(), details->GetClientBounds().Top);
        EXPECT_EQ(details->TabsViewInfo()->TabControl().Parent(), &Orders->Site());
    }
}

} // namespace
} // namespace ui
