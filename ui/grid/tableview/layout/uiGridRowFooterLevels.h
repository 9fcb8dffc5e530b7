#pragma once
// Which group footers a row shows under itself. A row closes the groups it is the last row of; each closed group
// whose grouped column allows it gets a footer, innermost first. With footers always visible a collapsed group row
// also shows its own group's footer, aligned with the row; otherwise a footer is indented as its group's content.

#include <functional>
#include <vector>

namespace ui {

struct TuiGridRowFooterLevel {
    int FooterLevel = 0; // 0: the innermost footer of the row
    int GroupLevel = 0;  // the grouping level whose summaries it shows
    int IndentCount = 0; // the level indents left of it
    bool operator==(const TuiGridRowFooterLevel&) const = default;
};

// recordLevel is the row's level (a data row's is the grouping count); closesGroup(level) tells whether the row is
// the last one of its group at that grouping level, showsFooters(level) whether that level's grouped column shows
// footers. maxIndentCount caps the indents (the group rows' own indents, one less in the Office 2003 style).
std::vector<TuiGridRowFooterLevel> RowFooterLevels(int recordLevel, bool alwaysVisible, bool collapsedGroupRow,
                                                   int maxIndentCount, const std::function<bool(int)>& closesGroup,
                                                   const std::function<bool(int)>& showsFooters);

} // namespace ui
