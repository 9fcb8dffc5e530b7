#pragma once
// TuiGridSortingBySummaryEngine: the grid views' order of groups by a group summary. The row information keeps its
// groups as a flat list in tree order; the engine rebuilds the tree, sorts the children of every node whose level has
// a sorting summary item by that item's value (descending where the level's order says so), and writes the tree back
// in depth-first order. Groups of equal values are ordered by the data controller's comparison of their first records
// on their level's grouping field, so that the result never depends on the sort's whims; levels without a sorting item
// keep their order.

#include "ui/data/controller/rows/uiSortingBySummaryEngine.h"
#include "ui/data/controller/uiDataControllerTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

// What orders the groups of one grouping level: the index of its sorting item among the level's summary values (-1:
// the level keeps its order) and the direction.
struct TuiSortingBySummaryInfo {
    int32_t SummaryItemIndex = -1;
    TuiDataSortOrder SortOrder = soAscending;
};

// One group of the tree (the root stands for none) and its sub-groups.
struct TuiDataGroupNode {
    int32_t GroupIndex = -1; // in the flat list before sorting; -1 for the root
    std::vector<std::unique_ptr<TuiDataGroupNode>> Children;
};

class TuiGridSortingBySummaryEngine : public TuiSortingBySummaryEngine {
    RTL_DECLARE_CLASS(TuiGridSortingBySummaryEngine, TuiSortingBySummaryEngine)
public:
    using TuiSortingBySummaryEngine::TuiSortingBySummaryEngine;
    // Nothing when there are no groups.
    void Sort() override;

private:
    void BuildTree(TuiDataGroupNode& node, int32_t level, int32_t& index) const;
    void PrepareInfos();
    void SortNodes(TuiDataGroupNode& node, int32_t level);
    // Below 0 when a goes before b, two groups of level.
    int Compare(const TuiDataGroupNode& a, const TuiDataGroupNode& b, const TuiSortingBySummaryInfo& info,
                int32_t level) const;
    void WriteBack();

    std::vector<TuiSortingBySummaryInfo> FInfos;
    TuiDataGroupNode FRoot;
};

} // namespace ui
