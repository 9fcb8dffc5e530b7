/*
 * Checks RowFooterLevels, which lists the group footers shown below a row. Its inputs are the
 * row's level, whether footers are always visible, whether the row is a collapsed group row, and
 * the indent cap. Two callbacks answer per group level whether the group closes at this row and
 * whether that level has footers.
 */
#include "ui/grid/tableview/layout/uiGridRowFooterLevels.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace ui {
namespace {

struct FooterCase {
    const char* Name;
    int RecordLevel;
    bool AlwaysVisible;
    bool CollapsedGroupRow;
    std::set<int> ClosedGroups;
    std::set<int> LevelsWithoutFooters;
    int MaxIndentCount;
    std::vector<TuiGridRowFooterLevel> Expected;
};

TEST(GridRowFooterLevelsTest, ARowShowsAFooterForEachGroupItClosesInnermostFirst) {
    // In expanded-only cases each entry's first number is the record level minus one minus the
    // group level. The last number is the group level plus one, capped by MaxIndentCount. With
    // footers always visible, the first grows by one, the last drops by one, and a collapsed group
    // row adds its own level.
    const FooterCase cases[] = {
        {"a data row closing nothing", 2, false, false, {}, {}, 2, {}},
        {"a data row closing both groups", 2, false, false, {0, 1}, {}, 2, {{0, 1, 2}, {1, 0, 1}}},
        {"a data row closing the inner group", 2, false, false, {1}, {}, 2, {{0, 1, 2}}},
        {"a level without footers", 2, false, false, {0, 1}, {1}, 2, {{1, 0, 1}}},
        {"a collapsed group row when expanded only", 1, false, true, {0}, {}, 2, {{0, 0, 1}}},
        {"a collapsed group row always visible", 1, true, true, {0}, {}, 2, {{0, 1, 1}, {1, 0, 0}}},
        {"a collapsed top group always visible", 0, true, true, {}, {}, 2, {{0, 0, 0}}},
        {"an expanded group row always visible", 1, true, false, {}, {}, 2, {}},
        {"a data row always visible", 2, true, false, {0, 1}, {}, 2, {{1, 1, 1}, {2, 0, 0}}},
        {"Office 2003 rows lose an indent", 2, false, false, {0, 1}, {}, 1, {{0, 1, 1}, {1, 0, 1}}},
    };
    for (const FooterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto levels = RowFooterLevels(
            c.RecordLevel, c.AlwaysVisible, c.CollapsedGroupRow, c.MaxIndentCount,
            [&](int level) { return c.ClosedGroups.count(level) > 0; },
            [&](int level) { return c.LevelsWithoutFooters.count(level) == 0; });
        EXPECT_EQ(levels, c.Expected);
    }
}

} // namespace
} // namespace ui
