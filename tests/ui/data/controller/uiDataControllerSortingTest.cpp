/*
 * Tests a data controller's sorting and grouping. Each test fills four typed items with records
 * inside a BeginUpdate/EndUpdate lock, changes sort orders, sorting indexes or grouping, and then
 * reads the record order back from FilteredRecords or from the row infos. The checks cover stable
 * order among equal values, where Null and empty values go, text comparison under the controller
 * options, the OnCompare event, grouped rows, notices and events, and the focus after a sort.
 * Several tests build seeded random data and expect the same order that std::stable_sort gives for
 * the same keys.
 */
#include "../locale/LocaleTestSupport.h"
#include "ControllerTestSupport.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <random>
#include <string>

namespace ui {
namespace {

using rtl::Variant;
using test::Text;
using test::TNoticeLog;
using test::TTestDataController;

using Records = std::vector<int32_t>;
using StringList = std::vector<std::string>;

// Items: 0 Integer, 1 String, 2 Currency, 3 Variant.
class ControllerSorting : public ::testing::Test {
protected:
    // Every test starts with no records. The items take their indexes from the order of these
    // calls, and the tests use those numbers throughout.
    ControllerSorting() {
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.AddTypedItem(&TuiCurrencyValueType::Instance());
        FController.AddTypedItem(&TuiVariantValueType::Instance());
    }

    // Sets the record count to the number of values, so the column alone decides how many records
    // there are. Other items keep whatever the new records hold. The lock collects every SetValue,
    // so the rows are rebuilt once, at EndUpdate.
    void FillColumn(int32_t item, std::initializer_list<Variant> values) {
        FController.BeginUpdate();
        FController.SetRecordCount(static_cast<int32_t>(values.size()));
        int32_t record = 0;
        for (const Variant& value : values) {
            FController.SetValue(record++, item, value);
        }
        FController.EndUpdate();
    }

    // FilteredRecords lists record indexes in row order. Calls for different items add further
    // sorting entries unless one is first reset with soNone; the count of 2 at the end of
    // CurrencyAndTextColumnsSortByTheirValues shows this.
    Records SortedBy(int32_t item, TuiDataSortOrder order) {
        FController.ChangeSortOrder(item, order);
        return FController.FilteredRecords();
    }

    TTestDataController FController;
};

// The values 2,1,2,1,2 give the 1s at records 1 and 3 and the 2s at records 0, 2 and 4. Descending
// moves the groups but not the records inside them, so the sort is stable and not a reversed list.
// soNone restores the record order.
TEST_F(ControllerSorting, EqualValuesKeepTheirRecordOrderInBothDirections) {
    FillColumn(0, {Variant(2), Variant(1), Variant(2), Variant(1), Variant(2)});
    EXPECT_EQ(SortedBy(0, soAscending), (Records{1, 3, 0, 2, 4}));
    EXPECT_EQ(SortedBy(0, soDescending), (Records{0, 2, 4, 1, 3}));
    EXPECT_EQ(SortedBy(0, soNone), (Records{0, 1, 2, 3, 4}));
}

// Null counts as lower than any value. Ascending gives the Nulls (1, 3), then 3 (record 2), then 5
// (record 0). Descending puts the Nulls last and still keeps 1 before 3.
TEST_F(ControllerSorting, NullsComeFirstAscendingAndLastDescending) {
    FillColumn(0, {Variant(5), Variant::Null(), Variant(3), Variant::Null()});
    EXPECT_EQ(SortedBy(0, soAscending), (Records{1, 3, 2, 0}));
    EXPECT_EQ(SortedBy(0, soDescending), (Records{0, 2, 1, 3}));
}

// Item 3 holds Variants. With compare by values on, the empty Variant (record 2) comes before Null
// (record 1), which comes before 1 (record 3) and 3 (record 0).
TEST_F(ControllerSorting, ComparedByValueEmptyComesBeforeNullAndNullBeforeValues) {
    FillColumn(3, {Variant(3), Variant::Null(), Variant(), Variant(1)});
    FController.SetItemCompareByValues(3, true);
    EXPECT_EQ(SortedBy(3, soAscending), (Records{2, 1, 3, 0}));
    EXPECT_TRUE(FController.GetItemCompareByValues(3));
    FController.SetItemCompareByValues(3, false);
    EXPECT_FALSE(FController.GetItemCompareByValues(3));
}

// The scaled amounts -100 < 7 < 25000 give records 1,2,0. The texts apple < fig < pear give the
// same order.
TEST_F(ControllerSorting, CurrencyAndTextColumnsSortByTheirValues) {
    FController.AddRecord({Variant(0), Text("pear"), Variant(rtl::Currency::FromScaled(25000))});
    FController.AddRecord({Variant(1), Text("apple"), Variant(rtl::Currency::FromScaled(-100))});
    FController.AddRecord({Variant(2), Text("fig"), Variant(rtl::Currency::FromScaled(7))});
    EXPECT_EQ(SortedBy(2, soAscending), (Records{1, 2, 0}));
    // Removes the currency entry, so the next sort uses the text alone.
    FController.ChangeSortOrder(2, soNone);
    EXPECT_EQ(SortedBy(1, soAscending), (Records{1, 2, 0}));
    // A second sorting column decides where the first has equal values.
    FController.SetValue(2, 1, Text("apple"));
    // Records 1 and 2 now tie on "apple", and the integer item, added as the second entry, puts 2
    // before 1. Record 0, "pear", stays last.
    EXPECT_EQ(SortedBy(0, soDescending), (Records{2, 1, 0}));
    EXPECT_EQ(FController.GetSortingItemCount(), 2);
    // The entry at position 1 is item 0, so the text item keeps position 0.
    EXPECT_EQ(FController.GetSortingItemIndex(1), 0);
}

// A locale that tells which of its text services the controller asked for.
class TRecordingLocale : public ui_test::TTestLocale {
public:
    // Records each text service the controller calls, then answers as the base locale does. Calls
    // is mutable because these overrides are const.
    int CompareText(rtl::UnicodeStringView a, rtl::UnicodeStringView b, bool ignoreCase) const override {
        Calls.push_back(ignoreCase ? "compare ignoring case" : "compare");
        return TTestLocale::CompareText(a, b, ignoreCase);
    }
    rtl::UnicodeString UpperCase(rtl::UnicodeStringView text) const override {
        Calls.push_back("upper");
        return TTestLocale::UpperCase(text);
    }

    mutable StringList Calls;
};

// Compares "abc" with "ABD". By bytes 'a' (0x61) is above 'A' (0x41), so the sign is positive.
// Ignoring case alone upper-cases each text once and compares "ABC" < "ABD". With dcoAnsiSort a
// single locale comparison decides, with or without case.
TEST_F(ControllerSorting, TextsCompareByTheOptions) {
    TRecordingLocale locale;
    FController.AddRecord({Variant(0), Text("abc")});
    FController.AddRecord({Variant(1), Text("ABD")});
    const TuiCustomDataField& field = FController.GetItemField(1);
    struct TCase {
        TuiDataControllerOptions Options;
        bool CompareByValues;
        int Sign;
        StringList Calls;
    };
    const TCase cases[] = {
        // By the stored bytes, then by the Variant order: 'a' comes after 'A'.
        {{}, false, 1, {}},
        {{}, true, 1, {}},
        {{dcoCaseInsensitive}, false, -1, {"upper", "upper"}},
        {{dcoAnsiSort}, false, 1, {"compare"}},
        {{dcoAnsiSort, dcoCaseInsensitive}, false, -1, {"compare ignoring case"}},
    };
    for (const TCase& c : cases) {
        // Labels each failure with the option bits of its case.
        SCOPED_TRACE(c.Options.Bits());
        FController.SetOptions(c.Options);
        FController.SetItemCompareByValues(1, c.CompareByValues);
        // Clears the log so that only this comparison's calls are checked.
        locale.Calls.clear();
        const int result = FController.CompareByField(0, 1, field);
        // Only the sign counts, so any magnitude passes.
        EXPECT_EQ((result > 0) - (result < 0), c.Sign);
        EXPECT_EQ(locale.Calls, c.Calls);
    }
}

// The handler gets compare preset to 0, the item index and both records' values, which are record
// + 1 here. It answers b - a, which turns the order around, so an ascending sort of 1 and 2 gives
// records {1, 0}.
TEST_F(ControllerSorting, OnCompareDecidesForItemsButNotForInternalFields) {
    FController.AddRecord({Variant(1)});
    FController.AddRecord({Variant(2)});
    int calls = 0;
    FController.SetOnCompare([&](TuiCustomDataController&, int32_t a, int32_t b, int32_t item, const Variant& x,
                                 const Variant& y, int32_t& compare) {
        ++calls;
        EXPECT_EQ(compare, 0);
        EXPECT_EQ(item, 0);
        EXPECT_EQ(rtl::VarType(x), rtl::varInteger);
        EXPECT_EQ(x.StoredSigned(), a + 1);
        EXPECT_EQ(y.StoredSigned(), b + 1);
        compare = b - a;
    });
    EXPECT_EQ(SortedBy(0, soAscending), (Records{1, 0}));
    EXPECT_GT(calls, 0);

    calls = 0;
    // The internal field holds nothing for either record, so they compare equal, and the handler
    // is not asked for a field that is no item.
    TuiCustomDataField& internal = FController.CreateInternalField();
    internal.AssignValueTypeClass(&TuiIntegerValueType::Instance());
    EXPECT_EQ(FController.CompareByField(0, 1, internal), 0);
    EXPECT_EQ(calls, 0);
}

// Ten thousand records with values 0..9, and handlers that are no order at all: one always answers
// "less", the other answers at random with -1, 0 or 1. Whatever order comes out, the rows must be
// a permutation of the records.
TEST_F(ControllerSorting, AnOnCompareThatIsNoOrderKeepsEveryRecordOnce) {
    constexpr int32_t count = 10000;
    FController.BeginUpdate();
    FController.SetRecordCount(count);
    for (int32_t record = 0; record < count; ++record) {
        FController.SetValue(record, 0, Variant(record % 10));
    }
    FController.EndUpdate();
    // A fixed seed makes the random answers repeat from run to run.
    std::mt19937 random(7);
    const std::function<int32_t()> answers[] = {[] { return -1; },
                                                [&random] { return static_cast<int32_t>(random() % 3) - 1; }};
    for (const auto& answer : answers) {
        FController.SetOnCompare([&](TuiCustomDataController&, int32_t, int32_t, int32_t, const Variant&,
                                     const Variant&, int32_t& compare) { compare = answer(); });
        // Resets the item first so that the next ascending sort is a real change and sorts again
        // with the new handler.
        FController.ChangeSortOrder(0, soNone);
        Records records = SortedBy(0, soAscending);
        // After sorting, a list with no adjacent duplicates, count entries and count - 1 as its
        // largest holds each record once, provided the indexes are not negative.
        std::sort(records.begin(), records.end());
        ASSERT_EQ(records.size(), static_cast<size_t>(count));
        EXPECT_EQ(std::adjacent_find(records.begin(), records.end()), records.end());
        EXPECT_EQ(records.back(), count - 1);
    }
}

// Sorted and grouped by a text with Nulls and repeats, then by an amount: the same order as a stable sort of the
// records with Null first, in both directions, however often the same records are sorted again.
TEST_F(ControllerSorting, SortsAndGroupsAsAStableSortWithNullsFirst) {
    // pick % 40 == 0 leaves about 1 record in 40 Null. Any other pick gives one of "t0".."t12", so
    // texts repeat. Amounts run from 0 to 6.
    constexpr int32_t count = 3000;
    std::mt19937 random(11);
    std::vector<std::optional<std::string>> texts(count);
    std::vector<int64_t> amounts(count);
    FController.BeginUpdate();
    FController.SetRecordCount(count);
    for (int32_t record = 0; record < count; ++record) {
        const uint32_t pick = random() % 40;
        auto& text = texts[static_cast<size_t>(record)];
        if (pick != 0) {
            text = "t" + std::to_string(pick % 13);
        }
        amounts[static_cast<size_t>(record)] = static_cast<int64_t>(random() % 7);
        FController.SetValue(record, 1, text ? Text(text->c_str()) : Variant::Null());
        FController.SetValue(record, 2, Variant(rtl::Currency::FromScaled(amounts[static_cast<size_t>(record)])));
    }
    FController.EndUpdate();
    // std::optional orders nullopt below any text, so ascending puts Nulls first. The reversed y <
    // x puts them last in descending order. std::string compares by bytes, so "t10" sorts before
    // "t2", as the controller does.
    const auto expected = [&](bool descendingText, bool byAmount) {
        Records records(count);
        std::iota(records.begin(), records.end(), 0);
        std::stable_sort(records.begin(), records.end(), [&](int32_t a, int32_t b) {
            const auto& x = texts[static_cast<size_t>(a)];
            const auto& y = texts[static_cast<size_t>(b)];
            if (x != y) {
                return descendingText ? y < x : x < y; // std::nullopt orders first
            }
            return byAmount && amounts[static_cast<size_t>(a)] < amounts[static_cast<size_t>(b)];
        });
        return records;
    };
    // Two rounds check that sorting the same records again, after a reset to soNone, gives the
    // same order.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(SortedBy(1, soAscending), expected(false, false));
        EXPECT_EQ(SortedBy(1, soDescending), expected(true, false));
        FController.ChangeSortOrder(1, soNone);
    }
    // Groups by the text and sorts ascending by the amount, so records are ordered by text group
    // and then by amount. The group itself orders ascending because item 1 has no sort entry of
    // its own.
    FController.Groups().ChangeItemGroupIndex(1, 0);
    FController.ChangeSortOrder(2, soAscending);
    const Records grouped = expected(false, true);
    EXPECT_EQ(FController.FilteredRecords(), grouped);
    // One group row per distinct text (Null its own), in the records' order.
    std::vector<std::optional<std::string>> groupTexts;
    for (const int32_t record : grouped) {
        if (groupTexts.empty() || groupTexts.back() != texts[static_cast<size_t>(record)]) {
            groupTexts.push_back(texts[static_cast<size_t>(record)]);
        }
    }
    // With one grouping field, rows at level 0 are the group rows; their value of item 1 is the
    // group's text, or Null for the Null group.
    std::vector<std::optional<std::string>> rowTexts;
    for (int32_t row = 0; row < FController.GetRowCount(); ++row) {
        const TuiRowInfo info = FController.GetRowInfo(row);
        if (info.Level < FController.Groups().GroupingFieldCount()) {
            const Variant value = FController.GetRowValue(info, 1);
            rowTexts.push_back(value.IsNull() ? std::nullopt : std::optional(rtl::VarToAnsiStr(value)));
        }
    }
    EXPECT_EQ(rowTexts, groupTexts);
}

// Texts that share their first 16 bytes or differ only past them, that hold zero bytes or bytes above 127, and empty
// texts and nulls among them, few distinct (a search among them) and many (a sort): ordered by their bytes as
// unsigned characters, the shorter first, in both directions, as a stable sort.
TEST_F(ControllerSorting, TextsOrderByTheirBytesWhereverTheyDiffer) {
    using namespace std::string_literals;
    // The stems share 16-byte heads, differ just past them, hold zero bytes, bytes above 127 and
    // 0x7f, and include the empty text.
    const std::string head = "0123456789abcdef";
    const std::vector<std::string> stems = {
        ""s,  "a"s,         "a\0"s,      "\xd5\xc5"s,    "\xd5\xc5\xce\xb0"s, "\x7f"s,
        head, head + "\0"s, head + "g"s, head + "\xff"s, head + "gh"s,        head.substr(0, 15) + "\0g"s};
    // With 1 suffix every text is a bare stem, so there are few distinct values. With 40, suffix
    // bytes 0x7d..0xa3 are appended, and some of them lie above 127.
    for (const int distinctSuffixes : {1, 40}) {
        SCOPED_TRACE(::testing::Message() << distinctSuffixes << " suffixes");
        constexpr int32_t count = 1500;
        // The seed follows the pass, so each pass gets its own fixed data.
        std::mt19937 random(static_cast<uint32_t>(distinctSuffixes));
        std::vector<std::optional<std::string>> texts(count);
        FController.BeginUpdate();
        FController.SetRecordCount(count);
        for (int32_t record = 0; record < count; ++record) {
            auto& text = texts[static_cast<size_t>(record)];
            // About 1 record in 30 stays Null.
            if (random() % 30 != 0) {
                const std::string& stem = stems[random() % stems.size()];
                const int suffix = static_cast<int>(random() % static_cast<uint32_t>(distinctSuffixes));
                text = suffix == 0 ? stem : stem + static_cast<char>(0x7c + suffix);
            }
            // Passes the std::string itself, length included, rather than a C string, which could
            // not carry the zero bytes of stems such as "a\0".
            FController.SetValue(record, 1, text ? Variant::FromAnsiString(*text) : Variant::Null());
        }
        FController.EndUpdate();
        for (const TuiDataSortOrder order : {soAscending, soDescending}) {
            Records expected(count);
            std::iota(expected.begin(), expected.end(), 0);
            std::stable_sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) {
                const auto& x = texts[static_cast<size_t>(a)];
                const auto& y = texts[static_cast<size_t>(b)];
                // std::string compares through char_traits<char>, which orders bytes as unsigned
                // char and puts a prefix first, the order the controller must match.
                return order == soDescending ? y < x : x < y; // std::nullopt orders first
            });
            EXPECT_EQ(SortedBy(1, order), expected) << "order " << order;
        }
        // Drops the text sort so that the next pass starts with no sorting entry.
        FController.ChangeSortOrder(1, soNone);
    }
}

// Texts of many distinct values (a code), integers of a few with nulls and amounts, by two and three fields in
// both directions: the order of a stable sort by the same keys, nulls first.
TEST_F(ControllerSorting, SortsByManyDistinctTextsAndSeveralFieldsAsAStableSort) {
    // Integers run from -2 to 3, with about 1 in 9 Null. Texts are drawn from 3000 codes, with
    // about 1 in 50 Null, and are compared as bytes, not as numbers. Amounts run from -50000 to
    // 49999.
    constexpr int32_t count = 4000;
    std::mt19937 random(5);
    struct TKeys {
        std::optional<int32_t> Integer;
        std::optional<std::string> Text;
        int64_t Amount;
    };
    std::vector<TKeys> keys(count);
    FController.BeginUpdate();
    FController.SetRecordCount(count);
    for (int32_t record = 0; record < count; ++record) {
        TKeys& key = keys[static_cast<size_t>(record)];
        if (random() % 9 != 0) {
            key.Integer = static_cast<int32_t>(random() % 6) - 2;
        }
        if (random() % 50 != 0) {
            key.Text = "10900000" + std::to_string(random() % 3000);
        }
        key.Amount = static_cast<int64_t>(random() % 100000) - 50000;
        FController.SetValue(record, 0, key.Integer ? Variant(*key.Integer) : Variant::Null());
        FController.SetValue(record, 1, key.Text ? Text(key.Text->c_str()) : Variant::Null());
        FController.SetValue(record, 2, Variant(rtl::Currency::FromScaled(key.Amount)));
    }
    FController.EndUpdate();
    struct TCase {
        bool GroupByInteger;
        TuiDataSortOrder TextOrder;
        TuiDataSortOrder AmountOrder;
    };
    for (const TCase& c :
         {TCase{false, soAscending, soNone}, TCase{false, soDescending, soAscending}, TCase{true, soAscending, soNone},
          TCase{true, soDescending, soDescending}, TCase{true, soNone, soAscending}}) {
        SCOPED_TRACE(::testing::Message()
                     << "grouped " << c.GroupByInteger << ", text " << c.TextOrder << ", amount " << c.AmountOrder);
        // Each case starts clean inside one lock. It clears all sorting entries, including those
        // of grouped items, and the grouping, then sets the case's grouping and orders.
        FController.BeginUpdate();
        FController.ClearSortingExceptGrouping(false);
        FController.Groups().ClearGrouping();
        if (c.GroupByInteger) {
            FController.Groups().ChangeItemGroupIndex(0, 0);
        }
        FController.ChangeSortOrder(1, c.TextOrder);
        FController.ChangeSortOrder(2, c.AmountOrder);
        FController.EndUpdate();
        Records expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) {
            const TKeys& x = keys[static_cast<size_t>(a)];
            const TKeys& y = keys[static_cast<size_t>(b)];
            // The grouped integer comes first and ascending, since no case gives it a sort order,
            // with Nulls first.
            if (c.GroupByInteger && x.Integer != y.Integer) {
                return x.Integer < y.Integer;
            }
            if (c.TextOrder != soNone && x.Text != y.Text) {
                return c.TextOrder == soDescending ? y.Text < x.Text : x.Text < y.Text;
            }
            if (c.AmountOrder != soNone && x.Amount != y.Amount) {
                return c.AmountOrder == soDescending ? y.Amount < x.Amount : x.Amount < y.Amount;
            }
            return false;
        });
        EXPECT_EQ(FController.FilteredRecords(), expected);
    }
}

TEST_F(ControllerSorting, AGroupingFieldSortedDescendingGivesDescendingGroups) {
    // Grouping alone orders the groups ascending: the 1s (records 1, 3), then 2 (record 0), then 3
    // (record 2). The item reports soAscending but gets no sorting entry.
    FillColumn(0, {Variant(2), Variant(1), Variant(3), Variant(1)});
    FController.Groups().ChangeItemGroupIndex(0, 0);
    EXPECT_EQ(FController.FilteredRecords(), (Records{1, 3, 0, 2}));
    EXPECT_EQ(FController.GetItemSortOrder(0), soAscending);
    EXPECT_EQ(FController.GetItemSortingIndex(0), -1);

    // A descending order on the grouped item turns the groups: 3 (record 2), 2 (record 0), then
    // the 1s (records 1, 3) in record order.
    FController.ChangeSortOrder(0, soDescending);
    EXPECT_EQ(FController.FilteredRecords(), (Records{2, 0, 1, 3}));
    EXPECT_EQ(FController.GetItemSortOrder(0), soDescending);
    EXPECT_EQ(FController.GetRowValue(FController.GetRowInfo(0), 1).StoredSigned(), 3);

    // Losing its sorting entry, the grouped item groups ascending again.
    FController.ChangeSortingIndex(0, -1);
    // Right after it loses its entry, the item still reports soDescending.
    EXPECT_EQ(FController.GetItemSortOrder(0), soDescending);
    FController.ChangeSortOrder(0, soAscending);
    FController.ChangeSortingIndex(0, -1);
    EXPECT_EQ(FController.GetItemSortingIndex(0), -1);
    // Once the order is back to ascending and the entry is gone, the groups return to their first
    // order.
    EXPECT_EQ(FController.FilteredRecords(), (Records{1, 3, 0, 2}));
}

TEST_F(ControllerSorting, SortingIndexMovesOnlyItemsWithAnOrder) {
    FillColumn(0, {Variant(1), Variant(1), Variant(0)});
    // Item 0 has no order yet, so moving its sorting index adds no entry.
    FController.ChangeSortingIndex(0, 0);
    EXPECT_EQ(FController.GetSortingItemCount(), 0);

    FController.ChangeSortOrder(1, soAscending);
    FController.ChangeSortOrder(0, soDescending);
    // Item 1 holds position 0 and item 0 position 1 until this move puts item 0 first and pushes
    // item 1 to position 1.
    FController.ChangeSortingIndex(0, 0);
    EXPECT_EQ(FController.GetItemSortingIndex(0), 0);
    EXPECT_EQ(FController.GetItemSortingIndex(1), 1);
    // An index past the end puts the item at the last position, 1.
    FController.ChangeSortingIndex(0, 9);
    EXPECT_EQ(FController.GetItemSortingIndex(0), 1);

    // Clearing with false leaves no entry, so the rows go back to record order.
    FController.ClearSortingExceptGrouping(false);
    EXPECT_EQ(FController.GetSortingItemCount(), 0);
    EXPECT_EQ(FController.FilteredRecords(), (Records{0, 1, 2}));
}

TEST_F(ControllerSorting, ClearingSortingCanKeepTheGroupedItems) {
    FillColumn(0, {Variant(1), Variant(2)});
    FController.Groups().ChangeItemGroupIndex(0, 0);
    FController.ChangeSortOrder(0, soDescending);
    FController.ChangeSortOrder(1, soAscending);
    // true keeps the grouped item's entry and its descending order and drops item 1's entry.
    FController.ClearSortingExceptGrouping(true);
    EXPECT_EQ(FController.GetSortingItemCount(), 1);
    EXPECT_EQ(FController.GetItemSortOrder(0), soDescending);
    // false drops it too, and the grouped item falls back to ascending.
    FController.ClearSortingExceptGrouping(false);
    EXPECT_EQ(FController.GetItemSortOrder(0), soAscending);
}

TEST_F(ControllerSorting, TheEventsOfGroupingAndSortingFollowTheDataAndLayoutNotices) {
    FillColumn(0, {Variant(2), Variant(1)});
    StringList events;
    FController.SetControlNotification(
        [&](TuiUpdateControlInfo& info) { events.push_back(TNoticeLog::Describe(info)); });
    FController.SetOnGroupingChanged([&](rtl::TObject*) { events.push_back("OnGroupingChanged"); });
    FController.SetOnSortingChanged([&](rtl::TObject*) { events.push_back("OnSortingChanged"); });

    // A sort change sends a layout notice and then OnSortingChanged.
    FController.ChangeSortOrder(0, soAscending);
    EXPECT_EQ(events, (StringList{"layout", "OnSortingChanged"}));
    events.clear();
    // The same order again changes nothing and raises no event.
    FController.ChangeSortOrder(0, soAscending);
    EXPECT_TRUE(events.empty());

    // Inside one lock, the sort and the grouping change give a single grouping-changing notice and
    // one data notice, with no layout notice. OnGroupingChanged follows, then OnSortingChanged.
    FController.BeginUpdate();
    FController.ChangeSortOrder(1, soDescending);
    FController.Groups().ChangeItemGroupIndex(0, 0);
    FController.EndUpdate();
    EXPECT_EQ(events, (StringList{"TuiGroupingChangingInfo", "data 4 -1 -1", "OnGroupingChanged", "OnSortingChanged"}));
}

// A load inside a lock sets many values, most of them after the change is already pending: the rows follow the values
// at the end of each lock, also of a lock after another and when the order came in the middle of the values.
TEST_F(ControllerSorting, ValuesSetInsideALockReorderTheRowsWhenItEnds) {
    struct TCase {
        const char* Name;
        std::vector<int32_t> Values;
        std::optional<TuiDataSortOrder> OrderMidway;
        Records Expected;
    };
    // The record count is set once and the sorting carries from case to case. In "sorted midway",
    // 3,1,2,0 ascending gives records 3,1,2,0. In "the next lock", the ascending order still
    // holds, so 0,3,1,2 gives 0,2,3,1. In "the order turned midway", 2,0,1,3 descending gives
    // 3,0,2,1.
    const TCase cases[] = {
        {"not sorted", {3, 1, 2, 0}, std::nullopt, {0, 1, 2, 3}},
        {"sorted midway", {3, 1, 2, 0}, soAscending, {3, 1, 2, 0}},
        {"the next lock", {0, 3, 1, 2}, std::nullopt, {0, 2, 3, 1}},
        {"the order turned midway", {2, 0, 1, 3}, soDescending, {3, 0, 2, 1}},
    };
    FController.SetRecordCount(4);
    TNoticeLog log(FController);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        log.Entries.clear();
        FController.BeginUpdate();
        for (int32_t record = 0; record < 4; ++record) {
            // The order changes after two of the four values are set, so later values arrive while
            // the change is pending.
            if (record == 2 && c.OrderMidway) {
                FController.ChangeSortOrder(0, *c.OrderMidway);
            }
            FController.SetValue(record, 0, Variant(c.Values[static_cast<size_t>(record)]));
        }
        FController.EndUpdate();
        EXPECT_EQ(FController.FilteredRecords(), c.Expected);
        // Each lock, whatever changed inside it, ends in exactly one data notice.
        EXPECT_EQ(std::count(log.Entries.begin(), log.Entries.end(), "data 4 -1 -1"), 1);
    }
}

TEST_F(ControllerSorting, TheFocusedRecordKeepsTheFocusAfterASort) {
    // Row 0 is record 0, which holds 3. Ascending moves it to row 2, and the focus goes with the
    // record.
    FillColumn(0, {Variant(3), Variant(1), Variant(2)});
    FController.ChangeFocusedRowIndex(0);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0);
    FController.ChangeSortOrder(0, soAscending);
    EXPECT_EQ(FController.GetFocusedRowIndex(), 2);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0);

    // With dcoFocusTopRowAfterSorting the first row takes it.
    FController.SetOptions(FController.Options().Include(dcoFocusTopRowAfterSorting));
    // Descending puts the 3, record 0, at row 0, so the record does not change. The next ascending
    // sort puts record 1, which holds 1, at row 0, and it takes the focus.
    FController.ChangeSortOrder(0, soDescending);
    EXPECT_EQ(FController.GetFocusedRowIndex(), 0);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0);
    FController.ChangeSortOrder(0, soAscending);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 1);
}

TEST_F(ControllerSorting, RemovingAnItemDropsItsSortingAndGrouping) {
    FillColumn(1, {Text("b"), Text("a")});
    // Item 1 gets a sorting entry and item 0 a grouping.
    FController.ChangeSortOrder(1, soAscending);
    FController.Groups().ChangeItemGroupIndex(0, 0);
    // Removing the sorted item drops its entry, while the grouping on item 0 stays.
    FController.RemoveItem(FController.GetItem(1));
    EXPECT_EQ(FController.GetSortingItemCount(), 0);
    EXPECT_EQ(FController.Groups().GroupingFieldCount(), 1);
    // Removing the grouped item ends the grouping, and both records come back as plain rows.
    FController.RemoveItem(FController.GetItem(0));
    EXPECT_EQ(FController.Groups().GroupingFieldCount(), 0);
    EXPECT_EQ(FController.GetRowCount(), 2);
}

} // namespace
} // namespace ui
