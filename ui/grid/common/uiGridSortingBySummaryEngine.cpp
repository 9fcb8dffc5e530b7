#include "ui/grid/common/uiGridSortingBySummaryEngine.h"

#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiSortingFieldList.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/values/uiVariants.h"

#include <algorithm>

namespace ui {

namespace {

rtl::Variant SummaryValueOf(const TuiDataGroupInfo& group, int32_t itemIndex) {
    const rtl::Variant& values = group.SummaryValues;
    if (!values.IsArray() || itemIndex >= values.ArrayCount()) {
        return {};
    }
    return values.ArrayElement(values.ArrayLowBound() + itemIndex);
}

// The groups in the flat list they are written back to, with their first and last descendants' places.
struct TWriter {
    const TuiDataGroups& Source;
    std::vector<TuiDataGroupInfo> Written;

    void Write(const TuiDataGroupNode& node) {
        const auto place = static_cast<int32_t>(Written.size());
        Written.push_back(Source.GetItem(node.GroupIndex));
        if (node.Children.empty()) {
            return;
        }
        Written[static_cast<size_t>(place)].Begin = place + 1;
        for (const auto& child : node.Children) {
            Write(*child);
        }
        Written[static_cast<size_t>(place)].End = static_cast<int32_t>(Written.size()) - 1;
    }
};

} // namespace

void TuiGridSortingBySummaryEngine::Sort() {
    const TuiDataGroups& groups = Info().Groups();
    if (groups.GroupCount() == 0) {
        return;
    }
    FRoot.Children.clear();
    int32_t index = 0;
    BuildTree(FRoot, 0, index);
    PrepareInfos();
    // Equal summaries fall back to the data controller's comparison of the groups' first records, which compares
    // the fields as the grouping did (display texts where the field is sorted by them) only while prepared.
    Info().PrepareSorting();
    try {
        SortNodes(FRoot, 0);
    } catch (...) {
        Info().UnprepareSorting();
        throw;
    }
    Info().UnprepareSorting();
    WriteBack();
}

void TuiGridSortingBySummaryEngine::BuildTree(TuiDataGroupNode& node, int32_t level, int32_t& index) const {
    const TuiDataGroups& groups = Info().Groups();
    while (index < groups.GroupCount() && groups.GetLevel(index) == level) {
        auto child = std::make_unique<TuiDataGroupNode>();
        child->GroupIndex = index++;
        if (level < groups.LevelCount() - 1) {
            BuildTree(*child, level + 1, index);
        }
        node.Children.push_back(std::move(child));
    }
}

void TuiGridSortingBySummaryEngine::PrepareInfos() {
    FInfos.clear();
    TuiCustomDataController& controller = DataController();
    const TuiDataGroups& groups = Info().Groups();
    for (int32_t level = 0; level < groups.LevelCount(); ++level) {
        TuiSortingBySummaryInfo info;
        const TuiDataGroupSummaryItems* items = controller.Summary().GroupSummaryItemsOfLevel(level);
        if (TuiDataSummaryItem* item = items ? items->SortingSummaryItem() : nullptr) {
            info.SummaryItemIndex = item->Index();
            const int32_t sortingItem = controller.SortingBySummaryItemIndex();
            info.SortOrder = sortingItem == uiNoIndex ? Info().GroupingList().GetSortOrder(groups.GetField(level))
                                                      : controller.GetItemSortOrder(sortingItem);
        }
        FInfos.push_back(info);
    }
}

void TuiGridSortingBySummaryEngine::SortNodes(TuiDataGroupNode& node, int32_t level) {
    const TuiSortingBySummaryInfo& info = FInfos.at(static_cast<size_t>(level));
    if (info.SummaryItemIndex != -1) {
        // Stable: groups that compare equal even on their first records (a record being edited sorts with any
        // group) keep their order.
        std::stable_sort(node.Children.begin(), node.Children.end(),
                         [&](const auto& a, const auto& b) { return Compare(*a, *b, info, level) < 0; });
    }
    if (level + 1 < static_cast<int32_t>(FInfos.size())) {
        for (const auto& child : node.Children) {
            SortNodes(*child, level + 1);
        }
    }
}

int TuiGridSortingBySummaryEngine::Compare(const TuiDataGroupNode& a, const TuiDataGroupNode& b,
                                           const TuiSortingBySummaryInfo& info, int32_t level) const {
    const TuiDataGroups& groups = Info().Groups();
    const int result = CompareVariants(SummaryValueOf(groups.GetItem(a.GroupIndex), info.SummaryItemIndex),
                                       SummaryValueOf(groups.GetItem(b.GroupIndex), info.SummaryItemIndex));
    if (result != 0) {
        return info.SortOrder == soDescending ? -result : result;
    }
    const int32_t firstA = Info().GetRecordListItem(groups.GetGroupFirstDataRecord(a.GroupIndex));
    const int32_t firstB = Info().GetRecordListItem(groups.GetGroupFirstDataRecord(b.GroupIndex));
    return Info().CompareRecordsForEditing(firstA, firstB, level);
}

void TuiGridSortingBySummaryEngine::WriteBack() {
    TuiDataGroups& groups = Info().Groups();
    TWriter writer{groups, {}};
    for (const auto& child : FRoot.Children) {
        writer.Write(*child);
    }
    for (size_t i = 0; i < writer.Written.size(); ++i) {
        groups.SetItem(static_cast<int32_t>(i), writer.Written[i]);
    }
    groups.RebuildRowIndexes();
}

} // namespace ui
