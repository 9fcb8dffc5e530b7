// Drag opening of the grid's level tabs: a drag held over a tab opens it after DragOpeningWaitTime, as a user drags
// something over the grid (the drag calls reach the tab strip as the framework sends them).
#include "ui/grid/control/uiGridDragOpening.h"

#include "tests/support/ui/HeldTimers.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridDetailsSiteTabs.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/view/uiCustomGridView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// The wait's timer ticks only when a test ticks it: however slow the machine, the wait never ends between two steps.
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
    // Whether a timer of that interval is set.
    bool Waits(uint32_t interval) const {
        const std::vector<uint32_t> intervals = Timers.Intervals();
        return std::find(intervals.begin(), intervals.end(), interval) != intervals.end();
    }

    ui_test::THeldTimers Timers;
    std::vector<TuiGridLevel*> Levels;
    std::vector<TuiGridLevel*> Opened;
};

TEST_F(GridDragOpeningTest, HeldOverATabItOpensOnceAfterTheWait) {
    Grid->SetDragOpeningWaitTime(1000);
    DragOverTab(1, vcl::dsDragEnter);
    EXPECT_TRUE(Waits(1000));
    const int32_t sets = Timers.SetCount();
    for (int step = 0; step < 3; ++step) {
        DragOverTab(1);
    }
    EXPECT_EQ(Timers.SetCount(), sets) << "moving over the same tab never starts the wait again";
    EXPECT_TRUE(IsActive(0));
    ASSERT_TRUE(Timers.TickUntil([&] { return IsActive(1); }));
    Timers.TickAll();
    EXPECT_EQ(Opened, (std::vector<TuiGridLevel*>{Levels[1]}));
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    EXPECT_FALSE(Waits(1000));
}

TEST_F(GridDragOpeningTest, AnotherTabRestartsTheWaitAndLeavingCancelsIt) {
    Grid->SetDragOpeningWaitTime(1000);
    DragOverTab(1, vcl::dsDragEnter);
    const int32_t sets = Timers.SetCount();
    DragOverTab(2);
    EXPECT_GT(Timers.SetCount(), sets) << "another tab starts the wait again";
    EXPECT_TRUE(Waits(1000));
    EXPECT_TRUE(IsActive(0));
    ASSERT_TRUE(Timers.TickUntil([&] { return IsActive(2); }));
    EXPECT_EQ(Opened, (std::vector<TuiGridLevel*>{Levels[2]}));

    DragOverTab(0, vcl::dsDragEnter);
    EXPECT_TRUE(Grid->Controller().IsDragOpenWaiting());
    EXPECT_TRUE(Waits(1000));
    DragOverTab(0, vcl::dsDragLeave);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    EXPECT_FALSE(Waits(1000));
    Timers.TickAll();
    EXPECT_TRUE(IsActive(2));
}

TEST_F(GridDragOpeningTest, OffNeverOpensAndAWaitOfNothingOpensAtTheNextTick) {
    Grid->SetDragOpeningWaitTime(0);
    Grid->SetDragOpening(false);
    DragOverTab(1, vcl::dsDragEnter);
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    Timers.TickAll();
    EXPECT_TRUE(IsActive(0));
    Grid->SetDragOpening(true);
    DragOverTab(1);
    EXPECT_TRUE(Waits(1)) << "the shortest wait the timer takes";
    ASSERT_TRUE(Timers.TickUntil([&] { return IsActive(1); }));
}

TEST_F(GridDragOpeningTest, TheTickStopsItsTimerAndADragEndingInTheOpeningIsSafe) {
    Grid->SetDragOpeningWaitTime(1);
    // The opening ends the drag from inside the tick: the timer that runs the tick must outlive it.
    Grid->SetOnActiveTabChanged([this](TuiCustomGrid&, TuiGridLevel* level) {
        Opened.push_back(level);
        Grid->Controller().EndDrag();
    });
    DragOverTab(2, vcl::dsDragEnter);
    EXPECT_TRUE(Waits(1));
    ASSERT_TRUE(Timers.TickUntil([&] { return IsActive(2); }));
    EXPECT_FALSE(Grid->Controller().IsDragOpenWaiting());
    EXPECT_FALSE(Waits(1));
    // The next drag starts a wait of its own.
    DragOverTab(1);
    ASSERT_TRUE(Timers.TickUntil([&] { return IsActive(1); }));
    EXPECT_EQ(Opened, (std::vector<TuiGridLevel*>{Levels[2], Levels[1]}));
}

} // namespace
} // namespace ui
