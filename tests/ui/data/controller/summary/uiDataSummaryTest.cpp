/*
 * Tests the summary of a data controller through a fixture controller with one string and two
 * integer items. The summary covers footer totals over the filtered or selected records, group
 * totals shown as display texts, summary groups bound to grouped items, deferred recalculation,
 * per-item property accessors and sorting groups by a summary item. The fixture adds summary items
 * with a kind, loads records inside one update lock, and reads the footer values back as texts. No
 * test calls Recalculate, so each expectation read after a change also checks that the change
 * itself brought the summary up to date.
 */
#include "ui/data/controller/summary/uiDataSummary.h"

#include "../ControllerTestSupport.h"
#include "rtl/time/DateTimeFormat.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiSortingBySummaryEngine.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using test::Text;
using test::TNoticeLog;
using test::TTestDataController;
using test_support::Utf8;

// Items: 0 a group name (String), 1 an amount (Integer), 2 another amount (Integer).
class DataSummary : public ::testing::Test {
protected:
    DataSummary() {
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
    }

    TuiDataSummary& Summary() { return FController.Summary(); }
    // Footer items always take the footer position; the reference is returned so a test can change
    // the item's kind or read its field later.
    TuiDataSummaryItem& AddFooterItem(int32_t itemIndex, TuiSummaryKind kind) {
        TuiDataSummaryItem& item = Summary().FooterSummaryItems().AddItemForItem(itemIndex, spFooter);
        item.SetKind(kind);
        return item;
    }
    TuiDataSummaryItem& AddGroupItem(TuiDataSummaryItems& items, int32_t itemIndex, TuiSummaryKind kind) {
        TuiDataSummaryItem& item = items.AddItemForItem(itemIndex, spGroup);
        item.SetKind(kind);
        return item;
    }
    // Each tuple is the group text and the two amounts, either of which may be Null; the update
    // lock around the loop lets the controller take all records in one change.
    void AddRecords(std::initializer_list<std::tuple<const char*, rtl::Variant, rtl::Variant>> records) {
        FController.BeginUpdate();
        for (const auto& [group, amount, other] : records) {
            FController.AddRecord({Text(group), amount, other});
        }
        FController.EndUpdate();
    }
    // The footer values as their texts (Null: "null").
    std::vector<std::string> FooterValues() {
        std::vector<std::string> values;
        for (int32_t index = 0; index < Summary().FooterSummaryItems().Count(); ++index) {
            const rtl::Variant value = Summary().GetFooterSummaryValue(index);
            // Null is written as "null" so it stays apart from a value whose text is empty.
            values.push_back(value.IsNull() ? "null" : Utf8(rtl::VarToStr(value)));
        }
        return values;
    }

    TTestDataController FController;
};

TEST_F(DataSummary, FooterItemsSummariseTheFilteredRecords) {
    // The five items all summarise item 1, so FooterValues returns them in this order: sum,
    // average, count, min, max.
    for (const TuiSummaryKind kind : {skSum, skAverage, skCount, skMin, skMax}) {
        AddFooterItem(1, kind);
    }
    AddRecords({{"a", 1, 0}, {"a", rtl::Variant::Null(), 0}, {"a", 2, 0}});
    using Values = std::vector<std::string>;
    // With nulls counted, the values 1, Null and 2 give sum 3, average 3 / 3 = 1, count 3, min 1
    // and max 2.
    EXPECT_EQ(FooterValues(), (Values{"3", "1", "3", "1", "2"}));
    Summary().SetOptions({soNullIgnore});
    // Ignoring nulls drops the Null record from count and average: count 2, average 3 / 2 = 1.5;
    // sum, min and max do not change.
    EXPECT_EQ(FooterValues(), (Values{"3", "1.5", "2", "1", "2"}));
    // The average's footer text carries its prefix and two decimals, while the count's text is the
    // plain number.
    EXPECT_EQ(Utf8(Summary().GetFooterSummaryText(1)), "AVG=1.50");
    EXPECT_EQ(Utf8(Summary().GetFooterSummaryText(2)), "2");

    // With nulls still ignored, rejecting record 0 leaves Null and 2: sum 2, average 2 / 1 = 2,
    // count 1, min and max 2.
    FController.SetOnFilterRecord([](TuiCustomDataController&, int32_t record, bool& accept) { accept = record != 0; });
    EXPECT_EQ(FooterValues(), (Values{"2", "2", "1", "2", "2"}));
}

TEST_F(DataSummary, OnlyNullsSumToZeroUnlessNullsAreIgnored) {
    AddFooterItem(1, skSum);
    AddFooterItem(1, skMin);
    AddFooterItem(1, skMax);
    AddFooterItem(1, skAverage);
    AddRecords({{"a", rtl::Variant::Null(), 0}, {"a", rtl::Variant::Null(), 0}});
    using Values = std::vector<std::string>;
    // With nulls counted, sum and average of only nulls are 0, while min and max have no value and
    // stay Null.
    EXPECT_EQ(FooterValues(), (Values{"0", "null", "null", "0"}));
    Summary().SetOptions({soNullIgnore});
    // Ignoring nulls leaves nothing to fold, so every kind is Null, and a Null footer value shows
    // as an empty text.
    EXPECT_EQ(FooterValues(), (Values{"null", "null", "null", "null"}));
    EXPECT_EQ(Utf8(Summary().GetFooterSummaryText(0)), "");
}

TEST_F(DataSummary, SumsKeepTheirKindOfNumber) {
    TTestDataController controller;
    controller.AddTypedItem(&TuiCurrencyValueType::Instance());
    controller.AddTypedItem(&TuiDateTimeValueType::Instance());
    controller.AddTypedItem(&TuiLargeIntValueType::Instance());
    TuiDataSummaryItems& footer = controller.Summary().FooterSummaryItems();
    // The four footer items are a currency sum, a date average, a large integer sum and a currency
    // average.
    for (const auto& [item, kind] : {std::pair{0, skSum}, {1, skAverage}, {2, skSum}, {0, skAverage}}) {
        footer.AddItemForItem(item, spFooter).SetKind(kind);
    }
    controller.AddRecord({rtl::Currency::FromScaled(12345), rtl::Variant::FromDateTime(rtl::EncodeDate(2026, 6, 10)),
                          int64_t{INT64_MAX}});
    controller.AddRecord(
        {rtl::Currency::FromScaled(10000), rtl::Variant::FromDateTime(rtl::EncodeDate(2026, 6, 12)), int64_t{1}});
    const TuiDataSummary& summary = controller.Summary();
    EXPECT_EQ(summary.GetFooterSummaryValue(0).VarType(), rtl::varCurrency);
    // 12345 + 10000 = 22345 scaled units, and the sum stays a currency value.
    EXPECT_EQ(summary.GetFooterSummaryValue(0).StoredCurrency(), rtl::Currency::FromScaled(22345));
    // The average of dates is a date.
    EXPECT_EQ(summary.GetFooterSummaryValue(1).VarType(), rtl::varDate);
    // Two dates two days apart average to the day between them, and the result is still a date.
    EXPECT_EQ(rtl::VarToDateTime(summary.GetFooterSummaryValue(1)), rtl::EncodeDate(2026, 6, 11));
    EXPECT_EQ(Utf8(summary.GetFooterSummaryText(1)), "AVG=" + Utf8(rtl::DateToStr(rtl::EncodeDate(2026, 6, 11))));
    // Integers that overflow go on as a double.
    EXPECT_EQ(summary.GetFooterSummaryValue(2).VarType(), rtl::varDouble);
    // The currency average is (12345 + 10000) / 2 = 11172.5 scaled units, and the half is rounded
    // up to 11173.
    EXPECT_EQ(summary.GetFooterSummaryValue(3).StoredCurrency(), rtl::Currency::FromScaled(11173));
}

TEST_F(DataSummary, GroupsShowTheirItemsValuesInParentheses) {
    TuiDataGroupSummaryItems& items = Summary().DefaultGroupSummaryItems();
    AddGroupItem(items, 1, skSum);
    AddGroupItem(items, 2, skSum);
    AddRecords({{"a", 1, 3}, {"a", 2, 4}, {"b", 5, 0}});
    // Grouping by item 0 gives two group rows, one for "a" and one for "b".
    FController.Groups().ChangeItemGroupIndex(0, 0);
    ASSERT_EQ(FController.GetRowCount(), 2);
    // Group "a" sums 1 + 2 = 3 on item 1 and 3 + 4 = 7 on item 2; group "b" gives 5 and 0. The
    // texts are joined by a comma inside parentheses.
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryDisplayText(0)), "(SUM=3.00, SUM=7.00)");
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryDisplayText(1)), "(SUM=5.00, SUM=0.00)");
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryItemText(1, 0, 0)), "5.00");
    // Only two summary items exist, so index 2 reads no item and gives an empty text.
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryItemText(1, 0, 2)), "");

    items.SetBeginText(u"[");
    items.SetSeparator(u";");
    items.GetItem(1).SetPosition(spFooter);
    // Moving item 1's summary to the footer position leaves one item in the row text, so the new
    // separator is not used. The new begin text replaces the opening parenthesis, and the closing
    // one stays because the end text is unchanged.
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryDisplayText(0)), "[SUM=3.00)");
}

// A count without a field counts the records of a group; in the footer it has nothing to count.
TEST_F(DataSummary, ACountWithoutAFieldCountsGroupRecords) {
    // AddItem binds no field, so a count item made this way has no item to read.
    TuiDataSummaryItem& groupCount = Summary().DefaultGroupSummaryItems().AddItem();
    groupCount.SetKind(skCount);
    TuiDataSummaryItem& footerCount = Summary().FooterSummaryItems().AddItem();
    footerCount.SetKind(skCount);
    // A field-less count is calculated among group items, where it counts records, but not among
    // footer items.
    EXPECT_TRUE(groupCount.IsCalculated());
    EXPECT_FALSE(footerCount.IsCalculated());
    AddRecords({{"a", 1, 0}, {"a", 2, 0}, {"b", 5, 0}});
    FController.Groups().ChangeItemGroupIndex(0, 0);
    // Group "a" holds two records.
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryDisplayText(0)), "(COUNT=2)");
    // The uncalculated footer count stays Empty, not Null, and its text is empty.
    EXPECT_TRUE(Summary().GetFooterSummaryValue(0).IsEmpty()) << "not calculated";
    EXPECT_EQ(Utf8(Summary().GetFooterSummaryText(0)), "");
}

TEST_F(DataSummary, ASummaryGroupGivesTheGroupsOfItsItemsTheirOwnItems) {
    AddGroupItem(Summary().DefaultGroupSummaryItems(), 1, skSum);
    // The summary group is linked to item 2 and carries its own max over item 1, apart from the
    // default sum.
    TuiDataSummaryGroup& group = Summary().SummaryGroups().AddGroup();
    group.Links().AddLink().SetLinkedItem(FController.GetItem(2));
    AddGroupItem(group.SummaryItems(), 1, skMax);
    AddRecords({{"a", 1, 7}, {"a", 2, 7}});
    FController.Groups().ChangeItemGroupIndex(0, 0);
    // Item 0 is linked to no summary group, so its groups use the default items: 1 + 2 = 3.
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryDisplayText(0)), "(SUM=3.00)");
    // With item 2 grouped at level 0, its linked summary group supplies the items: the max of 1
    // and 2 is 2.
    FController.Groups().ChangeItemGroupIndex(2, 0);
    EXPECT_EQ(Utf8(Summary().GetGroupSummaryDisplayText(0)), "(MAX=2.00)");

    // An item belongs to one summary group at most.
    TuiDataSummaryGroup& other = Summary().SummaryGroups().AddGroup();
    // Linking item 2 in a second group unbinds the first group's link, and level 0 now takes the
    // second group's items.
    other.Links().AddLink().SetLinkedItem(FController.GetItem(2));
    EXPECT_EQ(group.Links().GetItem(0).Field(), nullptr);
    EXPECT_EQ(Summary().GroupSummaryItemsOfLevel(0), &other.SummaryItems());
}

TEST_F(DataSummary, RemovingAnItemUnbindsItsSummaries) {
    TuiDataSummaryItem& item = AddFooterItem(1, skSum);
    AddRecords({{"a", 1, 0}});
    // The log is attached after loading, so it sees only the notices of the removal.
    TNoticeLog log(FController);
    FController.RemoveItem(FController.GetItem(1));
    // The removed item's footer summary loses its field, stops being calculated, and the removal
    // sends at least one notice.
    EXPECT_EQ(item.Field(), nullptr);
    EXPECT_TRUE(Summary().GetFooterSummaryValue(0).IsEmpty()) << "not calculated";
    EXPECT_FALSE(log.Entries.empty());
}

TEST_F(DataSummary, OnSummaryMayTakeOverTheAccumulation) {
    AddFooterItem(1, skSum);
    // Setting Done makes the summary skip its own accumulation for that record. Records 0 and 2
    // are folded normally to 1 + 100, and record 1 adds 2 × 10 = 20, which gives 121.
    Summary().FooterSummaryItems().SetOnSummary([](TuiDataSummaryItems&, const TuiSummaryEventArguments& arguments,
                                                   TuiSummaryEventOutArguments& out) {
        // Odd records count double and are done here.
        if (arguments.RecordIndex % 2 == 1) {
            // The guard treats an accumulator that is still Empty as 0 before adding.
            out.SummaryValue =
                rtl::VarToInteger(out.SummaryValue.IsEmpty() ? 0 : out.SummaryValue) + 2 * rtl::VarToInteger(out.Value);
            out.Done = true;
        }
    });
    AddRecords({{"a", 1, 0}, {"a", 10, 0}, {"a", 100, 0}});
    EXPECT_EQ(FooterValues(), std::vector<std::string>{"121"});
}

TEST_F(DataSummary, SelectionSummariesCountTheFocusedOrSelectedRecords) {
    AddFooterItem(1, skSum);
    AddRecords({{"a", 1, 0}, {"a", 10, 0}, {"a", 100, 0}});
    // Without multi-select, soSelectedRecords folds only the focused row, here row 1 holding 10.
    Summary().SetOptions({soSelectedRecords});
    FController.ChangeFocusedRowIndex(1);
    EXPECT_EQ(FooterValues(), std::vector<std::string>{"10"});
    FController.SetMultiSelect(true);
    FController.ClearSelection();
    // With rows 0 and 2 selected, the sum is 1 + 100 = 101.
    FController.ChangeRowSelection(0, true);
    FController.ChangeRowSelection(2, true);
    EXPECT_EQ(FooterValues(), std::vector<std::string>{"101"});
}

TEST_F(DataSummary, RecalculationRequestsWaitForTheEndOfAnUpdate) {
    TuiDataSummaryItem& item = AddFooterItem(1, skSum);
    AddRecords({{"a", 1, 0}, {"a", 2, 0}});
    int32_t afterSummary = 0;
    Summary().SetOnAfterSummary([&](TuiDataSummary&) { ++afterSummary; });
    TNoticeLog log(FController);
    // Inside the summary's own update lock, the kind changes only request a recalculation, so the
    // footer still shows the old sum 3.
    Summary().BeginUpdate();
    item.SetKind(skMax);
    item.SetKind(skMin);
    EXPECT_EQ(FooterValues(), std::vector<std::string>{"3"});
    // EndUpdate runs one recalculation for both requests: the min 1, one OnAfterSummary call and a
    // single layout notice.
    Summary().EndUpdate();
    EXPECT_EQ(FooterValues(), std::vector<std::string>{"1"});
    EXPECT_EQ(afterSummary, 1);
    EXPECT_EQ(log.Entries, std::vector<std::string>{"layout"});
}

// A template controller (a detail level's pattern) holds no records of its own: its summaries are no one's totals.
TEST_F(DataSummary, ATemplateControllerFiresNoAfterSummaryEvent) {
    TuiDataSummaryItem& item = AddFooterItem(1, skSum);
    int32_t afterSummary = 0;
    Summary().SetOnAfterSummary([&](TuiDataSummary&) { ++afterSummary; });
    FController.SetIsTemplate(true);
    // The count is reset after the switch, so only the kind change below is measured.
    afterSummary = 0;
    // On a template controller a kind change fires no OnAfterSummary.
    item.SetKind(skMax);
    EXPECT_EQ(afterSummary, 0);
    FController.SetIsTemplate(false);
    item.SetKind(skMin);
    EXPECT_GT(afterSummary, 0);
}

TEST_F(DataSummary, PerItemAccessorsMakeAnItemForAValueAndFreeItWhenNothingIsLeft) {
    TuiDataSummaryItems& group = Summary().DefaultGroupSummaryItems();
    // An empty format and a false sorted flag are empty values, so neither creates an item.
    group.SetItemFormat(1, spGroup, u"");
    group.SetItemSorted(1, spGroup, false);
    EXPECT_EQ(group.Count(), 0) << "an empty value makes no item";

    group.SetItemKind(1, spGroup, skSum);
    // Setting a kind for item 1 at two positions makes two items, one for each position.
    group.SetItemKind(1, spFooter, skMax);
    ASSERT_EQ(group.Count(), 2) << "one item per position";
    EXPECT_EQ(group.GetItem(0).Field(), &FController.GetItemField(1));
    EXPECT_EQ(group.GetItemKind(1, spGroup), skSum);
    EXPECT_EQ(group.GetItemKind(1, spFooter), skMax);
    // An item with no summary at a position reads as skNone.
    EXPECT_EQ(group.GetItemKind(2, spGroup), skNone);

    // Each of format, kind and sorting keeps the item alive on its own.
    group.SetItemFormat(1, spGroup, u"0.0");
    group.SetItemSorted(1, spGroup, true);
    // The format and the sorted flag still hold a value, so clearing the kind keeps the item.
    group.SetItemKind(1, spGroup, skNone);
    EXPECT_EQ(group.Count(), 2);
    EXPECT_TRUE(group.IsItemSorted(1, spGroup));
    group.SetItemFormat(1, spGroup, u"");
    EXPECT_EQ(group.Count(), 2);
    // Clearing the last non-empty value frees the group-position item, leaving only the footer
    // one.
    group.SetItemSorted(1, spGroup, false);
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.GetItem(0).Position(), spFooter);
}

TEST_F(DataSummary, ItemPropertiesReadAndWriteOnlyTheFlaggedOnes) {
    TuiDataSummaryItems& footer = Summary().FooterSummaryItems();
    TuiSummaryItemProperties values;
    values.Format = u"0.00";
    values.Kind = skAverage;
    values.Sorted = true;
    // Only format and kind are flagged, so the Sorted value passed in is not written.
    footer.SetItemProperties(2, spFooter, sipFormat | sipKind, values);
    const TuiSummaryItemProperties all = footer.GetItemProperties(2, spFooter, sipAll);
    EXPECT_EQ(all.Format, u"0.00");
    EXPECT_EQ(all.Kind, skAverage);
    EXPECT_FALSE(all.Sorted) << "not flagged, not written";
    // Reading with only the kind flag leaves the format at its default empty text.
    const TuiSummaryItemProperties kindOnly = footer.GetItemProperties(2, spFooter, sipKind);
    EXPECT_EQ(kindOnly.Format, u"");
    EXPECT_EQ(kindOnly.Kind, skAverage);
    // Item 1 has no footer item, so every property reads as its default.
    const TuiSummaryItemProperties missing = footer.GetItemProperties(1, spFooter, sipAll);
    EXPECT_EQ(missing.Format, u"");
    EXPECT_EQ(missing.Kind, skNone);
    EXPECT_FALSE(missing.Sorted);

    // Clearing both written properties at once frees the item.
    footer.SetItemProperties(2, spFooter, sipFormat | sipKind, {});
    EXPECT_EQ(footer.Count(), 0);
}

TEST_F(DataSummary, AnItemIsEmptyWhenEveryFlaggedPropertyIsEmpty) {
    const TuiDataSummaryItems& items = Summary().FooterSummaryItems();
    struct TCase {
        uint8_t Flags;
        const char16_t* Format;
        bool Sorted;
        TuiSummaryKind Kind;
        bool Empty;
    };
    // Only flagged properties decide emptiness: a set kind under sipFormat | sipSorted still
    // counts as empty, and flags of 0 make every item empty.
    for (const TCase& c : {TCase{sipAll, u"", false, skNone, true}, TCase{sipAll, u"0", false, skNone, false},
                           TCase{sipAll, u"", true, skNone, false}, TCase{sipAll, u"", false, skCount, false},
                           TCase{sipKind, u"0", true, skNone, true},
                           TCase{sipFormat | sipSorted, u"", false, skSum, true}, TCase{0, u"0", true, skSum, true}}) {
        EXPECT_EQ(items.IsItemEmpty(c.Flags, c.Format, c.Sorted, c.Kind), c.Empty)
            << "flags " << int(c.Flags) << ", kind " << int(c.Kind);
    }
}

TEST_F(DataSummary, OnlyGroupFooterItemsStoreTheirPosition) {
    TuiDataSummaryItems& group = Summary().DefaultGroupSummaryItems();
    TuiDataSummaryItem& inRow = group.AddItemForItem(1, spGroup);
    TuiDataSummaryItem& inGroupFooter = group.AddItemForItem(1, spFooter);
    TuiDataSummaryItem& inFooter = Summary().FooterSummaryItems().AddItemForItem(1, spFooter);
    // Only a group item at the footer position reports that its position needs storing.
    EXPECT_FALSE(inRow.PositionNeedsStoring());
    EXPECT_TRUE(inGroupFooter.PositionNeedsStoring());
    EXPECT_FALSE(inFooter.PositionNeedsStoring()) << "a footer item is always at the footer";
}

// Records the sorts it was asked for.
class TRecordingSortEngine : public TuiSortingBySummaryEngine {
    RTL_DECLARE_CLASS(TRecordingSortEngine, TuiSortingBySummaryEngine)
public:
    using TuiSortingBySummaryEngine::TuiSortingBySummaryEngine;
    // Sort only counts its calls and does not reorder groups. The counter is static because the
    // controller creates the engine from its class, so tests reset it before each check.
    void Sort() override { ++Sorts; }
    static inline int32_t Sorts = 0;
};

class TSortingBySummaryController : public TTestDataController {
public:
    // Returning the recording engine's class makes this controller's sorting by summary use that
    // engine.
    const rtl::TMetaclass* GetSortingBySummaryEngineClass() const override {
        return &TRecordingSortEngine::StaticClass();
    }
};

TEST(DataSummarySorting, ASortedGroupItemHasTheGroupsSortedByItsEngine) {
    TSortingBySummaryController controller;
    controller.AddTypedItem(&TuiStringValueType::Instance());
    controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.AddRecord({Text("a"), 1});
    controller.AddRecord({Text("b"), 2});
    // The controller is grouped by item 0 before any summary item exists.
    controller.Groups().ChangeItemGroupIndex(0, 0);
    TuiDataGroupSummaryItems& items = controller.Summary().DefaultGroupSummaryItems();
    TuiDataSummaryItem& sum = items.AddItemForItem(1, spGroup);
    sum.SetKind(skSum);
    TuiDataSummaryItem& max = items.AddItemForItem(1, spGroup);
    max.SetKind(skMax);
    int32_t sortingChanged = 0;
    controller.SetOnSortingChanged([&](rtl::TObject*) { ++sortingChanged; });
    TRecordingSortEngine::Sorts = 0;

    // Marking an item sorted makes it the collection's sorting item, runs the engine at least once
    // and fires OnSortingChanged exactly once.
    sum.SetSorted(true);
    EXPECT_EQ(items.SortingSummaryItem(), &sum);
    EXPECT_GE(TRecordingSortEngine::Sorts, 1);
    EXPECT_EQ(sortingChanged, 1);
    // Marking a second item sorted clears the flag on the first.
    max.SetSorted(true);
    EXPECT_FALSE(sum.Sorted()) << "one sorted item per collection";
    EXPECT_EQ(items.SortingSummaryItem(), &max);

    // Selection summaries never sort groups.
    TRecordingSortEngine::Sorts = 0;
    // With soSelectedRecords the engine is not run, and clearing the options runs it again.
    controller.Summary().SetOptions({soSelectedRecords});
    EXPECT_EQ(TRecordingSortEngine::Sorts, 0);
    controller.Summary().SetOptions({});
    EXPECT_GE(TRecordingSortEngine::Sorts, 1);

    // The controller's own sorting item wins and locks the items' flags.
    controller.SetSortingBySummaryItemIndex(1);
    EXPECT_EQ(controller.SortingBySummaryItemIndex(), 1);
    EXPECT_EQ(items.SortingSummaryItem(), &sum);
    max.SetSorted(false);
    EXPECT_TRUE(max.Sorted());
    // Removing the item the index points at resets the index to -1.
    controller.RemoveItem(controller.GetItem(1));
    EXPECT_EQ(controller.SortingBySummaryItemIndex(), -1);
}

} // namespace
} // namespace ui
