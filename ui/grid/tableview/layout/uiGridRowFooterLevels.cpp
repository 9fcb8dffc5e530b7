/*
 * Lists the footers a row shows, innermost first. Under always-visible footers, a collapsed group
 * row's own footer comes first at level 0. After it come the groups the row closes whose levels
 * show footers, each with its indent count.
 */
#include "ui/grid/tableview/layout/uiGridRowFooterLevels.h"

#include <algorithm>

namespace ui {

std::vector<TuiGridRowFooterLevel> RowFooterLevels(int recordLevel, bool alwaysVisible, bool collapsedGroupRow,
                                                   int maxIndentCount, const std::function<bool(int)>& closesGroup,
                                                   const std::function<bool(int)>& showsFooters) {
    std::vector<TuiGridRowFooterLevel> levels;
    const auto add = [&](int footerLevel, int groupLevel) {
        // The indent count is the row level minus the footer level, kept between 0 and
        // maxIndentCount; a row at level 3 with footer level 1 gets 2 indents.
        const int indentCount = std::clamp(recordLevel - footerLevel, 0, std::max(maxIndentCount, 0));
        levels.push_back({footerLevel, groupLevel, indentCount});
    };
    // Under always-visible footers level 0 is a collapsed group row's own footer, and the closed groups begin at 1.
    const int shift = alwaysVisible ? 1 : 0;
    if (alwaysVisible && collapsedGroupRow && showsFooters(recordLevel)) {
        add(0, recordLevel);
    }
    for (int footerLevel = shift; footerLevel < recordLevel + shift; ++footerLevel) {
        // The footer levels count outward from the innermost group: at row level 2 without
        // always-visible footers, footer 0 is group 1 and footer 1 is group 0. A skipped group
        // leaves a gap in the footer levels.
        const int groupLevel = recordLevel - 1 + shift - footerLevel;
        if (closesGroup(groupLevel) && showsFooters(groupLevel)) {
            add(footerLevel, groupLevel);
        }
    }
    return levels;
}

} // namespace ui
