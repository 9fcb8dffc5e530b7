// The grid's change classes as the queue coalesces them: it looks for a change's equals by its hash and for its
// coverers among the changes of the views it names, so both must agree with Matches and IsCoveredBy.
#include "ui/grid/view/uiGridChanges.h"

#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "ui/grid/customtable/data/uiGridDataChanges.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace ui {
namespace {

using TChangeList = std::vector<std::unique_ptr<TuiCustomGridChange>>;

class GridChangesTest : public ui_test::MasterDetailTest {
protected:
    // Every kind of change for the whole grid, the master, the detail pattern and a detail clone.
    TChangeList AllChanges(TuiGridTableView* clone) const {
        TChangeList changes;
        for (TuiGridTableView* view : {static_cast<TuiGridTableView*>(nullptr), Orders, Lines, clone}) {
            changes.push_back(std::make_unique<TuiGridLayoutChange>(view));
            for (const bool onlyThisView : {false, true}) {
                for (const bool keepMaster : {false, true}) {
                    changes.push_back(std::make_unique<TuiGridSizeChange>(view, onlyThisView, keepMaster));
                }
            }
            changes.push_back(std::make_unique<TuiGridViewChange>(view, vcl::TRect{}));
            changes.push_back(std::make_unique<TuiGridViewChange>(view, vcl::Rect(0, 20, 100, 40)));
            changes.push_back(std::make_unique<TuiGridControlFocusChange>(view));
            if (view == nullptr) {
                continue;
            }
            changes.push_back(std::make_unique<TuiGridDataChange>(view));
            for (const int32_t row : {0, 1}) {
                changes.push_back(std::make_unique<TuiGridRecordChange>(view, nullptr, row));
                changes.push_back(std::make_unique<TuiGridRecordChange>(view, view->Columns(0), row));
            }
            changes.push_back(std::make_unique<TuiGridFocusedRecordChange>(view, 0, 1, 0, 1, false));
        }
        return changes;
    }
};

const TuiCustomGridView* ViewOf(const TuiCustomGridChange& change) {
    return static_cast<const TuiCustomGridViewChange&>(change).GridView();
}

TEST_F(GridChangesTest, EqualChangesShareTheirHashAndEveryCoveringChangeIsOneTheQueueAsks) {
    TuiGridTableView* clone = LinesOf(1);
    ASSERT_NE(clone, nullptr);
    const TChangeList changes = AllChanges(clone);
    const TChangeList copies = AllChanges(clone);
    int coveringPairs = 0;
    for (const auto& change : changes) {
        std::vector<const TuiCustomGridView*> coveringViews;
        change->AddCoveringViews(coveringViews);
        for (const auto& other : copies) {
            if (change->Matches(*other)) {
                EXPECT_EQ(change->MatchHash(), other->MatchHash()) << typeid(*change).name();
            }
            if (!change->IsCoveredBy(*other)) {
                continue;
            }
            ++coveringPairs;
            EXPECT_TRUE(other->MayCoverOthers()) << typeid(*other).name();
            EXPECT_NE(std::find(coveringViews.begin(), coveringViews.end(), ViewOf(*other)), coveringViews.end())
                << typeid(*change).name() << " of " << ViewOf(*change) << " covered by " << typeid(*other).name()
                << " of " << ViewOf(*other);
        }
    }
    EXPECT_GT(coveringPairs, 0);
    // A clone's layout waits for nothing a layout or size change of its master does.
    EXPECT_TRUE(TuiGridLayoutChange(clone).IsCoveredBy(TuiGridSizeChange(Orders, false, false)));
}

} // namespace
} // namespace ui
