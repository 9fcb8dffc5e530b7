#include "ui/grid/common/uiGridSortingBySummaryEngine.h"

#include "tests/ui/data/controller/ControllerTestSupport.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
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

// The regions sort by a display text that reverses their values ("a" shows as "3", "c" as "1").
class TDisplayTextSortingController : public TSortingController {
public:
    rtl::AnsiString GetDisplayText(int32_t recordIndex, int32_t itemIndex) override {
        const rtl::AnsiString text = TSortingController::GetDisplayText(recordIndex, itemIndex);
        if (itemIndex != 0 || text.size() != 1) {
            return text;
        }
        return rtl::AnsiString(1, static_cast<char>('1' + ('c' - text[0])));
    }
    bool IsFieldSortedByDisplayText(const TuiCustomDataField& field) const override {
        return field.GetPosition() == 0 || TSortingController::IsFieldSortedByDisplayText(field);
    }
};

// Equal sums are ordered as the data controller compares the groups' first records on the grouping field, here by
// its display text, not by the raw values.
TEST(GridSortingBySummaryEngineTieBreak, EqualSumsFollowTheControllersComparisonOfTheirFirstRecords) {
    TDisplayTextSortingController controller;
    controller.AddTypedItem(&TuiStringValueType::Instance());
    controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.BeginUpdate();
    for (const auto& [region, amount] : {std::pair{"a", 5}, {"b", 5}, {"c", 9}}) {
        controller.AddRecord({Text(region), rtl::Variant(amount)});
    }
    controller.Groups().ChangeItemGroupIndex(0, 0);
    TuiDataSummaryItem& sum = controller.Summary().DefaultGroupSummaryItems().AddItemForItem(1, spGroup);
    sum.SetKind(skSum);
    sum.SetSorted(true);
    controller.EndUpdate();
    controller.Groups().FullExpand();
    Texts rows;
    for (int32_t row = 0; row < controller.GetRowCount(); ++row) {
        const TuiRowInfo info = controller.GetRowInfo(row);
        if (info.Level == 0) {
            rows.push_back(controller.GetRowDisplayText(info, 0));
        }
    }
    EXPECT_EQ(rows, (Texts{"2", "3", "1"}));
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
