// The grid's start-up as a program that uses the grid alone makes it: the level tabs' painters come with it.

#include "ui/grid/uiGridUnit.h"

#include "ui/pagecontrol/tabs/uiPCPaintersFactory.h"
#include "ui/pagecontrol/uiPageControlUnit.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// The test program starts the grid, not the tab control unit: the grid's start-up holds the tab control's painters,
// and a caller's balanced start and shut-down of either unit leaves them registered.
TEST(GridUnit, TheGridStartsTheTabControlPaintersItsLevelTabsNeed) {
    ASSERT_NE(PCPaintersFactory(), nullptr);
    InitializePageControlUnit();
    FinalizePageControlUnit();
    InitializeGridUnit();
    FinalizeGridUnit();
    EXPECT_NE(PCPaintersFactory(), nullptr);
}

} // namespace
} // namespace ui
