// Drag opening of the grid's level tabs: a drag held over a tab opens it after DragOpeningWaitTime, as a user drags
// something over the grid (the drag calls reach the tab strip as the framework sends them).
#include "ui/grid/control/uiGridDragOpening.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridDetailsSiteTabs.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/view/uiCustomGridView.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class GridDragOpeningTest : public ui_test::GridOnFormTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        for (const char16_t* caption : {u"Orders", u"Items", u"Notes"}) {
            TuiGridLevel& level = Grid->Levels().Add();
            level.SetCaption(caption);
            level.SetGridView(new TuiCustomGridView(Form.get()));
            Levels.push_back(&level);
        }
        Grid->RootLevelOptions().SetDetailTabsPosition(dtpTop);
        Grid->SetOnActiveTabChanged([this](TuiCustomGrid&, TuiGridLevel* level) { Opened.push_back(level); });
    }
    TuiGridLevelTabControl& Strip() const { return Grid->ViewInfo().DetailsSite()->TabsViewInfo()->TabControl(); }
    // A drag step over the middle of a level's tab, as the framework hands it to the tab strip.
    void DragOverTab(int32_t levelIndex, vcl::TDragState state = vcl::dsDragMove) {
        const vcl::TRect rect = Strip().Tabs().Tab(levelIndex).GetVisibleRect();
        bool accept = false;
        static_cast<vcl::TControl&>(Strip()).DragOver(Grid, (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2,
                                                      state, accept);
    }
    bool IsActive(int32_t levelIndex) const { return Grid->ActiveLevel() == Levels[static_cast<size_t>(levelIndex)]; }

    std::vector<TuiGridLevel*> Levels;
    std::vector<TuiGridLevel*> Opened;
};

// The waits are long beside the steps between the moves, so that a slow machine, which may add hundreds of milliseconds
// to a step, never reaches the end of a wait early; how long an opening takes at most is left to the pump's limit.
TEST_F(GridDragOpeningTest, HeldOverATabItOpensOnceAfterTheWait) {
    Grid->SetDragOpeningWaitTime(1000);
    const uint64_t arrived = GetTickCount64();
    DragOverTab(1, vcl::dsDragEnter);
    for (int step = 0; step < 3; ++step) {
        ui_test::PumpMessages(30);
        DragOverTab(1);
    }
    EXPECT_TRUE(IsActive(0));
    ASSERT_TRUE(ui_test::PumpUntil([&] { return IsActive(1); }, 3000));
    // Moving over the same tab never restarted the wait.
    EXPECT_GE(GetTickCount64() - arrived, 980u);
    ui_test::PumpMessages(500);
    EXPECT_EQ(Opened, (std::vector<TuiGridLevel*>{Levels[1]}));
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
}

TEST_F(GridDragOpeningTest, AnotherTabRestartsTheWaitAndLeavingCancelsIt) {
    Grid->SetDragOpeningWaitTime(1000);
    DragOverTab(1, vcl::dsDragEnter);
    ui_test::PumpMessages(250);
    const uint64_t moved = GetTickCount64();
    DragOverTab(2);
    ui_test::PumpMessages(250);
    EXPECT_TRUE(IsActive(0));
    ASSERT_TRUE(ui_test::PumpUntil([&] { return IsActive(2); }, 3000));
    EXPECT_GE(GetTickCount64() - moved, 980u);
    EXPECT_EQ(Opened, (std::vector<TuiGridLevel*>{Levels[2]}));

    DragOverTab(0, vcl::dsDragEnter);
    EXPECT_TRUE(Grid->Controller().IsDragOpenWaiting());
    DragOverTab(0, vcl::dsDragLeave);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    ui_test::PumpMessages(1200);
    EXPECT_TRUE(IsActive(2));
}

TEST_F(GridDragOpeningTest, OffNeverOpensAndAWaitOfNothingOpensAtTheNextTick) {
    Grid->SetDragOpeningWaitTime(0);
    Grid->SetDragOpening(false);
    DragOverTab(1, vcl::dsDragEnter);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    ui_test::PumpMessages(100);
    EXPECT_TRUE(IsActive(0));
    Grid->SetDragOpening(true);
    DragOverTab(1);
    ASSERT_TRUE(ui_test::PumpUntil([&] { return IsActive(1); }));
}

TEST_F(GridDragOpeningTest, TheTickStopsItsTimerAndADragEndingInTheOpeningIsSafe) {
    Grid->SetDragOpeningWaitTime(1);
    const int32_t timersBefore = ActiveTimerCount();
    // The opening ends the drag from inside the tick: the timer that runs the tick must outlive it.
    Grid->SetOnActiveTabChanged([this](TuiCustomGrid&, TuiGridLevel* level) {
        Opened.push_back(level);
        Grid->Controller().EndDrag();
    });
    DragOverTab(2, vcl::dsDragEnter);
    EXPECT_EQ(ActiveTimerCount(), timersBefore + 1);
    ASSERT_TRUE(ui_test::PumpUntil([&] { return IsActive(2); }));
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    EXPECT_EQ(ActiveTimerCount(), timersBefore);
    // The next drag starts a wait of its own.
    DragOverTab(1);
    ASSERT_TRUE(ui_test::PumpUntil([&] { return IsActive(1); }));
    EXPECT_EQ(Opened, (std::vector<TuiGridLevel*>{Levels[2], Levels[1]}));
}

} // namespace
} // namespace ui
