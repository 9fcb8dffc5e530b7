#include "ui/grid/common/uiGridSortingBySummaryEngine.h"

#include "tests/ui/data/controller/ControllerTestSupport.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace ui {
namespace {

using test::Text;

class TSortingController : public test::TTestDataController {
public:
    const rtl::TMetaclass* GetSortingBySummaryEngineClass() const override {
        return &TuiGridSortingBySummaryEngine::StaticClass();
    }
};

using Texts = std::vector<std::string>;

// Records of a region, a city and an amount; groups by region and city summed by amount.
class GridSortingBySummaryEngine : public testing::Test {
protected:
    void SetUp() override {
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
    }

    void Add(std::initializer_list<std::tuple<const char*, const char*, int32_t>> records) {
        FController.BeginUpdate();
        for (const auto& [region, city, amount] : records) {
            FController.AddRecord({Text(region), Text(city), rtl::Variant(amount)});
        }
        FController.EndUpdate();
    }

    void GroupBy(std::initializer_list<int32_t> items) {
        FController.BeginUpdate();
        int32_t level = 0;
        for (const int32_t item : items) {
            FController.Groups().ChangeItemGroupIndex(item, level++);
        }
        FController.EndUpdate();
    }

    TuiDataSummaryItem& SortedSum(TuiDataGroupSummaryItems& items) {
        TuiDataSummaryItem& sum = items.AddItemForItem(2, spGroup);
        sum.SetKind(skSum);
        sum.SetSorted(true);
        return sum;
    }

    // Every row expanded: group rows as their level's value, data rows as the record's amount.
    Texts Rows() {
        FController.Groups().FullExpand();
        Texts rows;
        for (int32_t row = 0; row < FController.GetRowCount(); ++row) {
            const TuiRowInfo info = FController.GetRowInfo(row);
            const bool groupRow = info.Level < FController.Groups().GroupingFieldCount();
            const int32_t item = groupRow ? FController.Groups().GroupingItemIndexOfLevel(info.Level) : 2;
            rows.push_back(std::string(info.Level, ' ') + FController.GetRowDisplayText(info, item));
        }
        return rows;
    }

    TSortingController FController;
};

TEST_F(GridSortingBySummaryEngine, GroupsFollowTheirSumsAtEveryLevelWithTheirRecords) {
    Add({{"north", "x", 1}, {"north", "y", 10}, {"south", "x", 4}, {"south", "z", 2}, {"east", "x", 3}});
    GroupBy({0, 1});
    SortedSum(FController.Summary().DefaultGroupSummaryItems());
    EXPECT_EQ(Rows(),
              (Texts{"east", " x", "  3", "south", " z", "  2", " x", "  4", "north", " x", "  1", " y", "  10"}));
}

TEST_F(GridSortingBySummaryEngine, ADescendingGroupingLevelReversesThatLevelOnly) {
    Add({{"north", "x", 1}, {"north", "y", 10}, {"south", "x", 4}, {"south", "z", 2}, {"east", "x", 3}});
    GroupBy({0, 1});
    FController.ChangeSortOrder(0, soDescending);
    SortedSum(FController.Summary().DefaultGroupSummaryItems());
    EXPECT_EQ(Rows(),
              (Texts{"north", " x", "  1", " y", "  10", "south", " z", "  2", " x", "  4", "east", " x", "  3"}));
}

TEST_F(GridSortingBySummaryEngine, EqualSumsKeepTheOrderOfTheirFirstRecords) {
    Add({{"c", "x", 5}, {"a", "x", 2}, {"a", "y", 3}, {"b", "x", 5}, {"d", "x", 1}});
    GroupBy({0});
    SortedSum(FController.Summary().DefaultGroupSummaryItems());
    // a, b and c sum to 5 and stay in their grouping order.
    EXPECT_EQ(Rows(), (Texts{"d", " 1", "a", " 2", " 3", "b", " 5", "c", " 5"}));
}

TEST_F(GridSortingBySummaryEngine, ALevelWithoutSortingItemKeepsItsOrderWhileTheLevelBelowSorts) {
    Add({{"north", "x", 7}, {"north", "y", 1}, {"east", "x", 9}, {"east", "z", 2}});
    GroupBy({0, 1});
    TuiDataSummaryGroup& byCity = FController.Summary().SummaryGroups().AddGroup();
    byCity.Links().AddLink().SetLinkedItem(FController.GetItem(1));
    SortedSum(byCity.SummaryItems());
    EXPECT_EQ(Rows(), (Texts{"east", " z", "  2", " x", "  9", "north", " y", "  1", " x", "  7"}));
}

TEST_F(GridSortingBySummaryEngine, WithoutGroupsNothingChanges) {
    Add({{"b", "x", 5}, {"a", "x", 2}});
    SortedSum(FController.Summary().DefaultGroupSummaryItems());
    EXPECT_EQ(Rows(), (Texts{"5", "2"}));
    EXPECT_EQ(FController.FilteredRecords(), (std::vector<int32_t>{0, 1}));
}

} // namespace
} // namespace ui
