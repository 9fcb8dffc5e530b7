/*
 * Tests the value list behind a date-time grid item's filter drop-down, and the item's data
 * binding that builds the list and turns its entries into conditions. The fixture gives the view
 * one date-time item over five records: four dates out of order and a null. LoadList sets the
 * view's date-time filters and then loads the list directly. GridItemFilteringTest instead goes
 * through the binding, which also brings in recent values and the item's handlers. KeysOf reduces
 * each entry to its kind and one identifying value, so a whole list can be compared with a single
 * expected vector.
 */
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"

#include "rtl/text/StringList.h"
#include "rtl/time/DateTime.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/ui/grid/customtable/PlainTableViewSupport.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridDateRanges.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ui {
namespace {

// One list entry as the tests compare it: a period keeps its operator kind as an integer, a range
// keeps only its first day, and other entries keep their value.
struct TFilterEntryKey {
    TuiFilterValueItemKind Kind;
    rtl::Variant Value; // the operator kind of a period, the first day of a range, the value itself
};

// Values compare by their ANSI text, so two variants match whenever they convert to the same
// string, whatever variant types they hold.
bool operator==(const TFilterEntryKey& a, const TFilterEntryKey& b) {
    return a.Kind == b.Kind && rtl::VarToAnsiStr(a.Value) == rtl::VarToAnsiStr(b.Value);
}

// Lets gtest print a key in failure messages as the kind's number and the value's text.
void PrintTo(const TFilterEntryKey& key, std::ostream* os) {
    *os << "{" << int{key.Kind} << ", " << rtl::VarToAnsiStr(key.Value) << "}";
}

// A date-only variant, with no time part.
rtl::Variant DateValue(int32_t year, int32_t month, int32_t day) {
    return rtl::Variant::FromDateTime(rtl::EncodeDate(year, month, day));
}

class GridFilterValueListTest : public ui_test::PlainTableViewTest {
protected:
    // Dates are stored out of order with a null in row 2, so the expected list shows sorting and
    // leaves the null out. They span two years (2025, 2026) and three months: December 2025, March
    // 2026 (the 5th and the 20th share one range) and May 2026.
    void SetUp() override {
        PlainTableViewTest::SetUp();
        Item = View->CreateItem();
        // The value type must be date-time for date entries to appear; the string-typed check in
        // OnlyADateTimeItem... gets none over the same records.
        Item->DataBinding().SetValueTypeClass(&TuiDateTimeValueType::Instance());
        const rtl::Variant values[] = {DateValue(2026, 3, 5), DateValue(2025, 12, 31), rtl::Variant::Null(),
                                       DateValue(2026, 5, 1), DateValue(2026, 3, 20)};
        // The record count is set before values are written to rows 0 to 4.
        Data().SetRecordCount(5);
        for (int32_t i = 0; i < 5; ++i) {
            Data().SetValue(i, 0, values[i]);
        }
    }
    TuiGridDataController& Data() const { return View->DataController(); }
    // The filters are set on the view before the list is created and loaded, so the loaded entries
    // reflect them.
    std::unique_ptr<TuiGridFilterValueList> LoadList(TuiGridDateTimeFilters filters) {
        View->DateTimeHandling().SetFilters(filters);
        auto list = View->ViewData().CreateFilterValueList();
        list->LoadItemValues(*Item, false, false);
        return list;
    }
    // A range is a date entry whose value is an array of first and last day; a period is a date
    // entry whose value is not an array.
    static std::vector<TFilterEntryKey> KeysOf(const TuiGridFilterValueList& list) {
        std::vector<TFilterEntryKey> keys;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const TuiFilterValueItem& entry = list.GetItem(i);
            const bool range = entry.Kind == fviDate && entry.Value.IsArray();
            keys.push_back({entry.Kind, range ? entry.Value.ArrayElement(0) : entry.Value});
        }
        return keys;
    }

    // Created in SetUp and reused by every test; the tests change its value type and options in
    // place.
    TuiCustomGridTableItem* Item = nullptr;
};

// Expected order: four special entries, then the relative-day periods followed by past and future,
// then a separator, then year ranges, then month ranges, then the distinct non-null values in
// ascending order.
TEST_F(GridFilterValueListTest, PeriodsAndRangesComeBetweenTheSpecialEntriesAndTheValues) {
    const auto list = LoadList({dtfRelativeDays, dtfPastFuture, dtfYears, dtfMonths});
    const rtl::Variant null = rtl::Variant::Null();
    const std::vector<TFilterEntryKey> expected = {
        {fviAll, null},
        {fviCustom, null},
        {fviBlanks, null},
        {fviNonBlanks, null},
        {fviDate, rtl::Variant(int32_t{fokYesterday})},
        {fviDate, rtl::Variant(int32_t{fokToday})},
        {fviDate, rtl::Variant(int32_t{fokTomorrow})},
        {fviDate, rtl::Variant(int32_t{fokInPast})},
        {fviDate, rtl::Variant(int32_t{fokInFuture})},
        {fviSeparator, null},
        {fviDate, DateValue(2025, 1, 1)},
        {fviDate, DateValue(2026, 1, 1)},
        {fviDate, DateValue(2025, 12, 1)},
        {fviDate, DateValue(2026, 3, 1)},
        {fviDate, DateValue(2026, 5, 1)},
        {fviValue, DateValue(2025, 12, 31)},
        {fviValue, DateValue(2026, 3, 5)},
        {fviValue, DateValue(2026, 3, 20)},
        {fviValue, DateValue(2026, 5, 1)},
    };
    EXPECT_EQ(KeysOf(*list), expected);
    // Index 13 is reached as 4 special entries plus 5 periods plus the separator, which gives 10.
    // Years sit at 10 and 11, December 2025 at 12 and March 2026 at 13.
    const TuiFilterValueItem& march = list->GetItem(13);
    ASSERT_EQ(march.Value.ArrayCount(), 2);
    // DateOf drops any time part, so the upper bound is checked as the last day of March.
    EXPECT_EQ(rtl::DateOf(rtl::VarToDateTime(march.Value.ArrayElement(1))), rtl::EncodeDate(2026, 3, 31));
    EXPECT_FALSE(march.DisplayText.empty());
    // Index 5 is Today: Yesterday takes index 4, right after the four special entries.
    EXPECT_EQ(list->GetItem(5).DisplayText, u"Today");
}

// Date entries depend on both the value type and the view's filters.
TEST_F(GridFilterValueListTest, OnlyADateTimeItemWithDateFiltersGetsDateEntries) {
    const auto noFilters = LoadList({});
    EXPECT_EQ(noFilters->IndexOfKind(fviDate), -1);
    EXPECT_EQ(noFilters->IndexOfKind(fviSeparator), -1);

    const auto yearsOnly = LoadList({dtfYears});
    EXPECT_EQ(yearsOnly->IndexOfKind(fviSeparator), -1) << "no periods, no separator below them";
    // Years alone add no period and no separator. The first date entry follows the four special
    // entries at 4, and the two years fill indexes 4 and 5, so values start at 6.
    EXPECT_EQ(yearsOnly->IndexOfKind(fviDate), 4);
    EXPECT_EQ(yearsOnly->IndexOfFirstValue(), 6) << "two years";

    // The same records under a string type get no date entries, even with filters set.
    Item->DataBinding().SetValueTypeClass(&TuiStringValueType::Instance());
    const auto text = LoadList({dtfRelativeDays, dtfYears});
    EXPECT_EQ(text->IndexOfKind(fviDate), -1);
}

// Rows 1 and 4 become 6:00 and 18:00 on one day (a quarter and three quarters of a day). That
// leaves four distinct non-null values, two of them on the same date.
TEST_F(GridFilterValueListTest, IgnoringTheTimeTwoTimesOfOneDayAreOneEntryShownWithoutTime) {
    const rtl::TDateTime day = rtl::EncodeDate(2026, 4, 9);
    Data().SetValue(1, 0, rtl::Variant::FromDateTime(day + 0.25));
    Data().SetValue(4, 0, rtl::Variant::FromDateTime(day + 0.75));
    // Collects the texts of value entries from the first value on; the loop does nothing if
    // IndexOfFirstValue is negative.
    const auto valuesOf = [&] {
        std::vector<std::u16string> texts;
        const auto list = LoadList({});
        for (int32_t i = list->IndexOfFirstValue(); i >= 0 && i < list->GetCount(); ++i) {
            if (list->GetItem(i).Kind == fviValue) {
                texts.push_back(list->GetItem(i).DisplayText.c_str());
            }
        }
        return texts;
    };
    ASSERT_NE(Item->GetProperties(), nullptr);
    // The text the item's properties give the bare day, used as the form a merged entry must show.
    const std::u16string dayText = Item->GetProperties()->GetDisplayText(rtl::Variant::FromDateTime(day), true);
    const std::vector<std::u16string> withTimes = valuesOf();
    ASSERT_EQ(withTimes.size(), 4u) << "each time its own entry";
    // A colon in a text is the test's sign of a shown time; exactly the two timed entries carry
    // one.
    EXPECT_EQ(std::count(withTimes.begin(), withTimes.end(), dayText), 0) << "both show their time";
    EXPECT_EQ(std::count_if(withTimes.begin(), withTimes.end(),
                            [](const std::u16string& text) { return text.find(u':') != std::u16string::npos; }),
              2);

    // A view-wide setting: the two times on 9 April fold into one entry, so four values become
    // three days.
    View->DateTimeHandling().SetIgnoreTimeForFiltering(true);
    const std::vector<std::u16string> ignoring = valuesOf();
    ASSERT_EQ(ignoring.size(), 3u) << "the three days";
    EXPECT_EQ(std::count(ignoring.begin(), ignoring.end(), dayText), 1) << "the day, shown without its time";
    EXPECT_TRUE(std::none_of(ignoring.begin(), ignoring.end(),
                             [](const std::u16string& text) { return text.find(u':') != std::u16string::npos; }));

    // With the view still ignoring times, the item's own option set to false brings back four
    // entries.
    Item->Options().SetIgnoreTimeForFiltering(false);
    EXPECT_EQ(valuesOf().size(), 4u) << "the item's own option too";
}

// IndexForCriteriaItem maps a condition back to the entry that stands for it, and falls back to
// the Custom entry.
TEST_F(GridFilterValueListTest, DateConditionsStandForTheirPeriodOrRangeEntry) {
    const auto list = LoadList({dtfRelativeWeeks, dtfYears});
    TuiFilterCriteria& filter = Data().Filter();
    // A period condition carries no value; its operator kind alone matches the period entry.
    const TuiFilterCriteriaItem& thisWeek = filter.AddItem(nullptr, Item, fokThisWeek, rtl::Variant::Null(), u"");
    const int32_t thisWeekIndex = list->IndexOfKindValue(fviDate, rtl::Variant(int32_t{fokThisWeek}));
    ASSERT_GE(thisWeekIndex, 0);
    EXPECT_EQ(list->IndexForCriteriaItem(&thisWeek), thisWeekIndex);

    // With only years as ranges, the entry just before the first value is the 2026 year; its index
    // is looked up again by that array value.
    const int32_t yearIndex = list->IndexOfKindValue(fviDate, list->GetItem(list->IndexOfFirstValue() - 1).Value);
    const TuiFilterCriteriaItem& year =
        filter.AddItem(nullptr, Item, fokBetween, list->GetItem(yearIndex).Value, u"2026");
    EXPECT_EQ(list->IndexForCriteriaItem(&year), yearIndex);

    const TuiFilterCriteriaItem& lastMonth = filter.AddItem(nullptr, Item, fokLastMonth, rtl::Variant::Null(), u"");
    // Last month is not among the periods that weeks and years provide, so the condition maps to
    // Custom.
    EXPECT_EQ(list->IndexForCriteriaItem(&lastMonth), list->IndexOfKind(fviCustom)) << "a period the list lacks";
    const TuiFilterCriteriaItem& value = filter.AddItem(nullptr, Item, fokEqual, DateValue(2026, 3, 5), u"");
    EXPECT_EQ(list->IndexForCriteriaItem(&value), list->IndexOfValue(DateValue(2026, 3, 5)));
}

// The drop-down of the item as the user sees it, with the view's date-time filters given.
class GridItemFilteringTest : public GridFilterValueListTest {
protected:
    // Goes through the binding rather than LoadItemValues, so recent values and the item's
    // OnGetFilterValues additions appear as the user would see them.
    std::unique_ptr<TuiGridFilterValueList> DropDown(TuiGridDateTimeFilters filters = {}) {
        View->DateTimeHandling().SetFilters(filters);
        auto list = View->ViewData().CreateFilterValueList();
        Binding().GetFilterValues(*list, false, false, false);
        return list;
    }
    TuiGridItemDataBinding& Binding() const { return Item->DataBinding(); }
    TuiDataFilterCriteria& Filter() const { return Data().Filter(); }
};

// Picking 5 March and 1 May leaves 2 of the 5 rows. Picking again replaces the earlier pick, and
// the All entry removes the item's filtering.
TEST_F(GridItemFilteringTest, PickedValuesBecomeEqualConditionsJoinedByOrAndReadBackAsPicked) {
    const auto list = DropDown();
    const int32_t march5 = list->IndexOfValue(DateValue(2026, 3, 5));
    const int32_t may1 = list->IndexOfValue(DateValue(2026, 5, 1));
    // The picks are positions in the list, and reading back returns the same positions.
    Binding().ApplyFilterSelectedValues(*list, {march5, may1});
    EXPECT_TRUE(Filter().Active());
    EXPECT_EQ(Data().GetRowCount(), 2);
    EXPECT_EQ(Binding().GetFilterSelectedValueIndexes(*list), (std::vector<int32_t>{march5, may1}));
    ASSERT_EQ(Filter().Root().GetCount(), 1) << "one OR group under the AND root";

    Binding().ApplyFilterSelectedValues(*list, {may1});
    EXPECT_EQ(Data().GetRowCount(), 1);
    EXPECT_EQ(Binding().GetFilterSelectedValueIndexes(*list), std::vector<int32_t>{may1});

    Binding().ApplyFilterValueEntry(*list, list->IndexOfKind(fviAll), false, true, nullptr);
    EXPECT_FALSE(Binding().Filtered());
    EXPECT_EQ(Data().GetRowCount(), 5);
    // An empty pick leaves no entry selected.
    Binding().ApplyFilterSelectedValues(*list, {});
    EXPECT_TRUE(Binding().GetFilterSelectedValueIndexes(*list).empty());
}

// Blanks match the single null row. The 2026 year matches 5 March, 20 March and 1 May, which is 3
// rows.
TEST_F(GridItemFilteringTest, BlanksRangesAndPeriodsBecomeTheirConditions) {
    const auto list = DropDown({dtfRelativeDays, dtfYears});
    Binding().ApplyFilterValueEntry(*list, list->IndexOfKind(fviBlanks), false, true, nullptr);
    EXPECT_EQ(Data().GetRowCount(), 1);
    ASSERT_NE(Binding().FilterCriteriaItem(), nullptr);
    EXPECT_EQ(Binding().FilterCriteriaItem()->DisplayValue(), u"blank");

    // With only years as ranges, the entry before the first value is the 2026 year.
    const int32_t year2026 = list->IndexOfFirstValue() - 1;
    ASSERT_TRUE(list->GetItem(year2026).Value.IsArray());
    Binding().ApplyFilterValueEntry(*list, year2026, false, true, nullptr);
    const TuiFilterCriteriaItem* between = Binding().FilterCriteriaItem();
    ASSERT_NE(between, nullptr);
    EXPECT_EQ(between->OperatorKind(), fokBetween);
    EXPECT_NE(between->DisplayValue().find(u';'), rtl::UnicodeString::npos) << "the two bounds";
    EXPECT_EQ(Data().GetRowCount(), 3) << "the three dates of 2026";
    EXPECT_EQ(Binding().GetFilterSelectedValueIndexes(*list), std::vector<int32_t>{year2026});

    const int32_t today = list->IndexOfKindValue(fviDate, rtl::Variant(int32_t{fokToday}));
    // Only the operator and the selection are checked for Today, since which rows match depends on
    // the current date.
    Binding().ApplyFilterValueEntry(*list, today, false, true, nullptr);
    ASSERT_NE(Binding().FilterCriteriaItem(), nullptr);
    EXPECT_EQ(Binding().FilterCriteriaItem()->OperatorKind(), fokToday);
    EXPECT_EQ(Binding().GetFilterSelectedValueIndexes(*list), std::vector<int32_t>{today});
}

// Multi-select is off so one entry applies alone; applying 20 March with the third argument true
// makes it lead the next drop-down as a recent value.
TEST_F(GridItemFilteringTest, RecentValuesComeFirstAndValuesOnlyKeepsThePlainValues) {
    View->Filtering().ItemPopup().SetMultiSelect(false);
    const auto first = DropDown();
    Binding().ApplyFilterValueEntry(*first, first->IndexOfValue(DateValue(2026, 3, 20)), true, true, nullptr);
    const auto again = DropDown();
    ASSERT_EQ(again->GetItem(0).Kind, fviRecent);
    EXPECT_EQ(rtl::VarToDateTime(again->GetItem(0).Value), rtl::EncodeDate(2026, 3, 20));
    // Order at the top: the recent value, a separator, then the All entry.
    EXPECT_EQ(again->GetItem(1).Kind, fviSeparator);
    EXPECT_EQ(again->GetItem(2).Kind, fviAll);

    auto values = View->ViewData().CreateFilterValueList();
    // With the first flag true the list holds only the four plain values: no special, date or
    // recent entries.
    Binding().GetFilterValues(*values, true, false, false);
    ASSERT_EQ(values->GetCount(), 4);
    for (int32_t i = 0; i < values->GetCount(); ++i) {
        EXPECT_EQ(values->GetItem(i).Kind, fviValue) << i;
    }
}

// An entry a handler adds as fviUser goes to OnUserFiltering with the entry's text, and the item
// gets no condition. OnGetFilterDisplayText wraps each condition's display text in angle brackets.
TEST_F(GridItemFilteringTest, AHandlersEntryGoesToItsUserFilteringAndTheItemRewritesConditionTexts) {
    Item->SetOnGetFilterValues([](TuiCustomGridTableItem&, TuiGridFilterValueList& list) {
        list.AddValueEntry(fviUser, rtl::Variant(int32_t{7}), u"Seven", false);
    });
    rtl::UnicodeString filteredBy;
    Item->SetOnUserFiltering([&](TuiCustomGridTableItem&, const rtl::Variant&, rtl::UnicodeStringView text) {
        filteredBy = rtl::UnicodeString(text);
    });
    Item->SetOnGetFilterDisplayText(
        [](TuiCustomGridTableItem&, const rtl::Variant&, rtl::UnicodeString& text) { text = u"<" + text + u">"; });
    const auto list = DropDown();
    const int32_t user = list->IndexOfKind(fviUser);
    ASSERT_GE(user, 0);
    Binding().ApplyFilterValueEntry(*list, user, false, true, nullptr);
    EXPECT_EQ(filteredBy, u"Seven");
    EXPECT_FALSE(Binding().Filtered()) << "the handler filters, no condition is added";

    // The non-blanks condition shows "blank" as its value, which the handler wraps.
    Binding().ApplyFilterValueEntry(*list, list->IndexOfKind(fviNonBlanks), false, true, nullptr);
    ASSERT_NE(Binding().FilterCriteriaItem(), nullptr);
    EXPECT_EQ(Binding().FilterCriteriaItem()->DisplayValue(), u"<blank>");
    // Clearing the item's filtered state removes its condition.
    Binding().SetFiltered(false);
    EXPECT_FALSE(Binding().Filtered());
}

// GetFilterStrings replaces the list's old contents with one line per entry. Each line is the
// entry's text as rewritten by the item's handler, and the change event fires once for the whole
// list.
TEST_F(GridItemFilteringTest, FilterStringsAreTheDropDownsEntriesAsTheItemShowsThem) {
    View->Filtering().ItemPopup().SetMultiSelect(false);
    const auto first = DropDown();
    Binding().ApplyFilterValueEntry(*first, first->IndexOfValue(DateValue(2026, 3, 20)), true, true, nullptr);
    Item->SetOnGetFilterDisplayText(
        [](TuiCustomGridTableItem&, const rtl::Variant&, rtl::UnicodeString& text) { text = u"<" + text + u">"; });
    rtl::TStringList strings;
    // A leftover line that must not survive, as the count check shows.
    strings.Add(u"stale");
    int32_t changes = 0;
    strings.SetOnChange([&](rtl::TObject*) { ++changes; });
    auto list = View->ViewData().CreateFilterValueList();
    Binding().GetFilterStrings(strings, *list);
    ASSERT_EQ(strings.Count(), list->GetCount());
    EXPECT_EQ(list->GetItem(0).Kind, fviRecent) << "the recently used value leads";
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        EXPECT_EQ(strings.Get(i), u"<" + list->GetItem(i).DisplayText + u">") << i;
    }
    EXPECT_EQ(changes, 1) << "one change for the whole list";
}

// The view's init handler runs before the item's. Each adds one range class, so year and month
// ranges appear without any date-time filters set.
TEST_F(GridItemFilteringTest, TheViewsAndThenTheItemsInitHandlersAddRangesAfterEachSetUp) {
    std::vector<const char*> calls;
    View->SetOnInitFilteringDateRanges([&](TuiCustomGridTableItem& item, TuiGridDateRanges& ranges) {
        EXPECT_EQ(&item, Item);
        calls.push_back("view");
        ranges.AddOfClass<TuiGridYearRange>();
    });
    Item->SetOnInitFilteringDateRanges([&](TuiCustomGridTableItem&, TuiGridDateRanges& ranges) {
        calls.push_back("item");
        ranges.AddOfClass<TuiGridMonthRange>();
    });
    EXPECT_TRUE(Item->SupportsDateTimeFilters(false)) << "a handler may add ranges without year or month filters";
    const auto list = DropDown();
    EXPECT_EQ(calls, (std::vector<const char*>{"view", "item"}));
    ASSERT_EQ(Item->FilteringDateRanges().Count(), 2);
    const int32_t firstValue = list->IndexOfFirstValue();
    std::vector<rtl::TDateTime> rangeStarts;
    // With no periods there is no separator, so every entry between Non-blanks and the first value
    // is a range.
    for (int32_t i = list->IndexOfKind(fviNonBlanks) + 1; i < firstValue; ++i) {
        ASSERT_TRUE(list->GetItem(i).Value.IsArray());
        rangeStarts.push_back(rtl::VarToDateTime(list->GetItem(i).Value.ArrayElement(0)));
    }
    EXPECT_EQ(rangeStarts, (std::vector<rtl::TDateTime>{rtl::EncodeDate(2025, 1, 1), rtl::EncodeDate(2026, 1, 1),
                                                        rtl::EncodeDate(2025, 12, 1), rtl::EncodeDate(2026, 3, 1),
                                                        rtl::EncodeDate(2026, 5, 1)}))
        << "the years, then the months among the values";

    // Grouping by date and time uses no grouping date ranges until a handler exists.
    Item->SetDateTimeGrouping(dtgByDateAndTime);
    EXPECT_FALSE(Item->UsesGroupingDateRanges());
    int32_t groupingSetUps = 0;
    // Refreshed before the grouping handler is set, so this set-up is not counted.
    Item->RefreshHandlerDateRanges();
    View->SetOnInitGroupingDateRanges([&](TuiCustomGridTableItem&, TuiGridDateRanges& ranges) {
        ++groupingSetUps;
        ranges.AddOfClass<TuiGridTodayRange>();
    });
    EXPECT_TRUE(Item->UsesGroupingDateRanges(true));
    Item->RefreshHandlerDateRanges();
    // Only the refresh after the handler was set counts, giving one set-up that adds one Today
    // range.
    EXPECT_EQ(groupingSetUps, 1) << "set up again only once a handler decides the ranges";
    EXPECT_TRUE(Item->UsesGroupingDateRanges());
    EXPECT_EQ(Item->GroupingDateRanges().Count(), 1);
}

// A grid item gives an empty field name for filter expressions.
TEST_F(GridItemFilteringTest, TheFieldNameOfAFilterExpressionIsEmptyForAGridItem) {
    EXPECT_EQ(Binding().GetFilterFieldName(), u"");
}

} // namespace
} // namespace ui
