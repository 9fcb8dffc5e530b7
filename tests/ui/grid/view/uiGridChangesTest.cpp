// The grid's change classes as the queue coalesces them: it looks for a change's equals by its hash and for its
// coverers among the changes of the views it names, so both must agree with Matches and IsCoveredBy; and whatever
// order they come in, every change that comparing all of them when the lock ended kept still runs.
#include "ui/grid/view/uiGridChanges.h"

#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "ui/grid/common/uiGridWaitingChanges.h"
#include "ui/grid/customtable/data/uiGridDataChanges.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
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
    std::string Describe(const std::array<const TuiCustomGridChange*, 3>& sequence,
                         const TuiGridTableView* clone) const {
        std::string text;
        for (const TuiCustomGridChange* change : sequence) {
            const auto* view = static_cast<const TuiCustomGridViewChange&>(*change).GridView();
            const char* name = view == Orders ? "orders" : view == Lines ? "lines" : view == clone ? "clone" : "grid";
            text += std::string(typeid(*change).name()) + " of " + name + "; ";
        }
        return text;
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

// Stands in the waiting changes for a change of a list made once, and says where it came in a sequence.
class TStandIn : public TuiCustomGridViewChange {
public:
    TStandIn(const TuiCustomGridChange& change, size_t position)
        : TuiCustomGridViewChange(const_cast<TuiCustomGridView*>(ViewOf(change))), FChange(change),
          FPosition(position) {}
    void Execute() override {}
    bool IsCoveredBy(const TuiCustomGridChange& other) const override { return FChange.IsCoveredBy(Of(other)); }
    bool DropsDuplicates() const override { return FChange.DropsDuplicates(); }
    bool Matches(const TuiCustomGridChange& other) const override { return FChange.Matches(Of(other)); }
    size_t MatchHash() const override { return FChange.MatchHash(); }
    void AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const override {
        FChange.AddCoveringViews(views);
    }
    bool MayCoverOthers() const override { return FChange.MayCoverOthers(); }
    size_t Position() const { return FPosition; }

private:
    static const TuiCustomGridChange& Of(const TuiCustomGridChange& other) {
        return static_cast<const TStandIn&>(other).FChange;
    }

    const TuiCustomGridChange& FChange;
    size_t FPosition;
};

using TSequence = std::array<const TuiCustomGridChange*, 3>;

// What the queue kept when it compared the waiting changes at the end of the lock: the first of equal changes, of
// those the ones no later change covers, and of these the ones no earlier one covers; by position in the sequence.
std::vector<size_t> KeptByTheEndOfLockPass(const TSequence& sequence) {
    std::vector<size_t> distinct;
    for (size_t position = 0; position < sequence.size(); ++position) {
        const TuiCustomGridChange& change = *sequence[position];
        const bool duplicate = change.DropsDuplicates() && std::any_of(distinct.begin(), distinct.end(), [&](size_t p) {
                                   return sequence[p]->Matches(change);
                               });
        if (!duplicate) {
            distinct.push_back(position);
        }
    }
    const auto coveredBy = [&](size_t position, auto first, auto last) {
        return std::any_of(first, last,
                           [&](size_t other) { return sequence[position]->IsCoveredBy(*sequence[other]); });
    };
    std::vector<size_t> notCoveredLater;
    for (auto at = distinct.begin(); at != distinct.end(); ++at) {
        if (!coveredBy(*at, at + 1, distinct.end())) {
            notCoveredLater.push_back(*at);
        }
    }
    std::vector<size_t> kept;
    for (auto at = notCoveredLater.begin(); at != notCoveredLater.end(); ++at) {
        if (!coveredBy(*at, notCoveredLater.begin(), at)) {
            kept.push_back(*at);
        }
    }
    return kept;
}

// What the waiting changes run, by position in the sequence.
std::vector<size_t> KeptByTheWaitingChanges(const TSequence& sequence) {
    TuiGridWaitingChanges waiting;
    for (size_t position = 0; position < sequence.size(); ++position) {
        waiting.Add(std::make_unique<TStandIn>(*sequence[position], position));
    }
    std::vector<size_t> kept;
    for (const TuiGridQueuedChange& queued : waiting.TakeAll()) {
        kept.push_back(static_cast<const TStandIn&>(*queued.Change).Position());
    }
    return kept;
}

// A detail's layout covers the detail's repaint; its master's layout then covers the detail's layout, not the
// repaint, which the end-of-lock pass ran. Every sequence of three changes (any view, any kind the queue holds back)
// keeps what that pass kept, in the order the changes came.
TEST_F(GridChangesTest, EverySequenceOfThreeRunsWhatTheEndOfLockPassKept) {
    TuiGridTableView* clone = LinesOf(1);
    ASSERT_NE(clone, nullptr);
    TChangeList changes = AllChanges(clone);
    std::erase_if(changes, [](const auto& change) { return !change->IsPostponable(); });
    const size_t count = changes.size();
    for (size_t first = 0; first < count; ++first) {
        for (size_t second = 0; second < count; ++second) {
            for (size_t third = 0; third < count; ++third) {
                const TSequence sequence{changes[first].get(), changes[second].get(), changes[third].get()};
                const std::vector<size_t> expected = KeptByTheEndOfLockPass(sequence);
                const std::vector<size_t> kept = KeptByTheWaitingChanges(sequence);
                ASSERT_TRUE(std::is_sorted(kept.begin(), kept.end())) << Describe(sequence, clone);
                ASSERT_TRUE(std::includes(kept.begin(), kept.end(), expected.begin(), expected.end()))
                    << Describe(sequence, clone);
            }
        }
    }
}

} // namespace
} // namespace ui
