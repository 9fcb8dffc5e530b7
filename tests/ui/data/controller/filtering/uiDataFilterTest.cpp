/*
 * Tests the filter criteria of a data controller: when conditions narrow the filtered records, how
 * typed condition values are converted to the item's value type, how change notices are batched,
 * and how criteria travel through filter streams, form data and component streams. The fixtures
 * give items names, IDs and display names with a "The " prefix, so expressions and streams can be
 * checked as text. Each test adds its own records with AddRecord and reads results back through
 * FilteredRecords, a notice log or the value list's entries. The date test swaps the global clock
 * and restores it at the end.
 */
#include "ui/data/controller/filtering/uiDataFilter.h"

#include "../ControllerTestSupport.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "rtl/io/Streams.h"
#include "rtl/numbers/Currency.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/data/dates/DateTestSupport.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/dates/uiDateClock.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/data/values/uiVariants.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace ui {
namespace {

using test::Text;
using test::TNoticeLog;
using test::TTestDataController;
using test_support::Utf8;
using Records = std::vector<int32_t>;

// Items with names, IDs (their position + 1) and display names, as a view gives them.
class TNamedItemsController : public TTestDataController {
public:
    // The name is pushed before the item is added, so FNames[i] stays the name of item i; the
    // returned index is AddTypedItem's.
    int32_t AddNamedItem(const char16_t* name, TuiValueTypeClass valueType) {
        FNames.emplace_back(name);
        return AddTypedItem(valueType);
    }
    // An item at index 0 gets ID 1, and an item that is not found gets 0, because IndexOfItem
    // gives -1.
    int32_t GetItemID(rtl::TObject* item) const override { return IndexOfItem(item) + 1; }
    rtl::UnicodeString GetItemName(rtl::TObject* item) const override {
        const int32_t index = IndexOfItem(item);
        // An item this controller does not hold gets an empty name rather than an out-of-range
        // read.
        return index >= 0 ? FNames[static_cast<size_t>(index)] : rtl::UnicodeString();
    }
    // at() throws std::out_of_range for an index with no name, such as an item added with
    // AddTypedItem alone; "Amount" becomes "The Amount", the text the expected expressions
    // contain.
    rtl::UnicodeString GetItemDisplayName(int32_t itemIndex) const override {
        return u"The " + FNames.at(static_cast<size_t>(itemIndex));
    }

private:
    // Compares pointers one by one, so the cost grows with the item count; -1 means the item is
    // not held.
    int32_t IndexOfItem(const rtl::TObject* item) const {
        for (int32_t index = 0; index < GetItemCount(); ++index) {
            if (GetItem(index) == item) {
                return index;
            }
        }
        return -1;
    }

    // Parallel to the controller's items by index; only AddNamedItem appends to it.
    std::vector<rtl::UnicodeString> FNames;
};

// Name (String) and Amount (Integer).
class DataFilter : public ::testing::Test {
protected:
    // Item 0 is Name and item 1 is Amount, so the tests' Item(1) is always the integer column.
    DataFilter() {
        FController.AddNamedItem(u"Name", &TuiStringValueType::Instance());
        FController.AddNamedItem(u"Amount", &TuiIntegerValueType::Instance());
    }

    TuiDataFilterCriteria& Filter() { return FController.Filter(); }
    rtl::TObject* Item(int32_t index) { return FController.GetItem(index); }
    // Every record's Name is "x", so a condition Name = 'x' passes all of them and only Amount
    // decides.
    void AddAmounts(std::initializer_list<rtl::Variant> amounts) {
        for (const rtl::Variant& amount : amounts) {
            FController.AddRecord({Text("x"), amount});
        }
    }
    // The cast reaches LoadValues, which the base list type does not offer; values come from item
    // 1, and fromFilteredRecords picks between all records and the filtered ones. The texts are
    // collected in list order, special entries included.
    std::vector<std::string> ValueListTexts(bool fromFilteredRecords) {
        auto list = Filter().CreateValueList();
        static_cast<TuiDataFilterValueList&>(*list).LoadValues(1, true, fromFilteredRecords);
        std::vector<std::string> texts;
        for (int32_t index = 0; index < list->GetCount(); ++index) {
            texts.push_back(Utf8(list->GetItem(index).DisplayText));
        }
        return texts;
    }

    TNamedItemsController FController;
};

// Filtering needs both: an active criteria and at least one condition.
TEST_F(DataFilter, AnActiveCriteriaWithConditionsFiltersTheRows) {
    AddAmounts({1, 5, 9});
    Filter().SetActive(true);
    EXPECT_FALSE(Filter().IsFiltering()) << "active without conditions";
    EXPECT_EQ(FController.FilteredRecords(), (Records{0, 1, 2}));
    Filter().SetActive(false);
    // The condition is added while the criteria is inactive, so the records stay unfiltered until
    // SetActive(true) below.
    Filter().AddItem(nullptr, Item(1), fokGreater, 3, u"3");
    EXPECT_FALSE(Filter().IsFiltering()) << "conditions, but inactive";
    EXPECT_EQ(FController.FilteredRecords(), (Records{0, 1, 2}));
    Filter().SetActive(true);
    EXPECT_TRUE(Filter().IsFiltering());
    // Only the amounts 5 and 9 pass "> 3"; record 0 (amount 1) drops out.
    EXPECT_EQ(FController.FilteredRecords(), (Records{1, 2}));
    EXPECT_EQ(Utf8(Filter().GetFilterExpression()), "(The Amount > 3)");
    EXPECT_EQ(Utf8(Filter().GetFilterCaption()), "(The Amount > 3)");
}

// The runtime's order never finds a text equal to a number: a typed "3" must become the item's Integer first.
TEST_F(DataFilter, ConditionValuesTakeTheItemsValueType) {
    // Records 0 to 3 hold 3, 10, 12 and 30; each case below is traced against these.
    AddAmounts({3, 10, 12, 30});
    Filter().SetActive(true);
    struct TCase {
        TuiFilterOperatorKind Kind;
        rtl::Variant Value;
        Records Passing;
    };
    // Between "4" and "12" keeps 10 and 12; the list "30" and 3 keeps records 3 and 0; "1%" keeps
    // 10 and 12, whose texts start with 1, but not 3 or 30; "three" converts to no integer, so no
    // record passes.
    const TCase cases[] = {
        {fokEqual, Text("3"), {0}},
        {fokLess, Text("10"), {0}},
        {fokBetween, rtl::Variant::ArrayOf({Text("4"), Text("12")}), {1, 2}},
        {fokInList, rtl::Variant::ArrayOf({Text("30"), 3}), {0, 3}},
        {fokLike, Text("1%"), {1, 2}},
        {fokEqual, Text("three"), {}},
    };
    for (const TCase& c : cases) {
        // The trace labels a failure with the operator kind's number.
        SCOPED_TRACE(static_cast<int>(c.Kind));
        // Clearing first leaves exactly one condition for each case, so no earlier case narrows
        // the next.
        Filter().ClearConditions();
        Filter().AddItem(nullptr, Item(1), c.Kind, c.Value, u"");
        EXPECT_EQ(FController.FilteredRecords(), c.Passing);
    }
    // The condition keeps the value as it was given.
    EXPECT_EQ(static_cast<TuiFilterCriteriaItem&>(*Filter().Root().GetItem(0)).Value().VarType(), rtl::varString);
}

TEST_F(DataFilter, EveryChangeFiltersOnceAndExtraFiltersNever) {
    AddAmounts({1, 5, 9});
    TNoticeLog log(FController);
    int32_t changes = 0;
    Filter().SetOnChanged([&](rtl::TObject*) { ++changes; });
    // While changes are locked, setting Active and adding two conditions must not refilter or
    // notify.
    Filter().LockChanges();
    Filter().SetActive(true);
    Filter().AddItem(nullptr, Item(1), fokGreater, 3, u"3");
    Filter().AddItem(nullptr, Item(1), fokLess, 9, u"9");
    EXPECT_TRUE(log.Entries.empty());
    // Unlocking sends the collected changes as a single OnChanged call and one refiltering.
    Filter().UnlockChanges();
    EXPECT_EQ(changes, 1);
    // One refiltering; the focused record went with it, so the focus moved to the first row.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"data 4 -1 -1", "row 0 -1", "record 1 -1"}));
    // Only amount 5 satisfies both "> 3" and "< 9".
    EXPECT_EQ(FController.FilteredRecords(), Records{1});

    // The controller takes ownership of the extra criteria; the reference stays usable because
    // moving the unique_ptr does not move the criteria object.
    auto extra = std::make_unique<TuiDataFilterCriteria>(&FController);
    TuiDataFilterCriteria& extraFilter = *extra;
    FController.ExtraFilters().Add(std::move(extra));
    int32_t extraChanges = 0;
    extraFilter.SetOnChanged([&](rtl::TObject*) { ++extraChanges; });
    log.Entries.clear();
    // Changes to an extra filter neither notify the controller nor fire the extra filter's own
    // OnChanged.
    extraFilter.SetActive(true);
    extraFilter.AddItem(nullptr, Item(1), fokEqual, 1, u"1");
    EXPECT_TRUE(log.Entries.empty());
    EXPECT_EQ(extraChanges, 0);
    // "Amount = 1" would exclude record 1 if it were applied, so the unchanged result shows extra
    // filters caused no refiltering.
    EXPECT_EQ(FController.FilteredRecords(), Records{1});
}

TEST_F(DataFilter, ConditionsOfARemovedItemGo) {
    AddAmounts({1, 5});
    auto extra = std::make_unique<TuiDataFilterCriteria>(&FController);
    // The condition is added before the controller owns the criteria; it still has to go when its
    // item is removed.
    extra->AddItem(nullptr, Item(1), fokEqual, 1, u"1");
    TuiDataFilterCriteria& extraFilter = *extra;
    FController.ExtraFilters().Add(std::move(extra));
    Filter().SetActive(true);
    Filter().AddItem(nullptr, Item(0), fokEqual, Text("x"), u"x");
    // The condition is given the item's field instead of the item; the next check shows both find
    // the same condition.
    Filter().AddItem(nullptr, &FController.GetItemField(1), fokEqual, 5, u"5");
    EXPECT_EQ(Filter().FindConditionForItem(Item(1)), Filter().FindConditionForItem(&FController.GetItemField(1)));
    // Name = 'x' passes both records and Amount = 5 only record 1.
    EXPECT_EQ(FController.FilteredRecords(), Records{1});
    // Removing the item drops its conditions from the main and the extra filter; the remaining
    // Name condition passes both records.
    FController.RemoveItem(Item(1));
    EXPECT_EQ(Utf8(Filter().GetFilterExpression()), "(The Name = 'x')");
    EXPECT_TRUE(extraFilter.HasNoConditions());
    EXPECT_EQ(FController.FilteredRecords(), (Records{0, 1}));
}

// A stream names items by name and ID; another controller with the same items reads it back.
TEST_F(DataFilter, AFilterSavedByOneControllerLoadsIntoAnother) {
    // An OR root shows in the expression as " OR " between the conditions.
    Filter().Root().ChangeBoolOperator(fboOr);
    Filter().AddItem(nullptr, Item(0), fokLike, Text("a%"), u"a%");
    // A Null value renders as "<> NULL" in the expression.
    Filter().AddItem(nullptr, Item(1), fokNotEqual, rtl::Variant::Null(), u"");
    rtl::TStringStream stream;
    Filter().SaveToStream(stream);

    // The items come in reverse order: Name's ID is now 2, not the 1 it was saved with, yet the
    // check below finds the LIKE condition on Name.
    TNamedItemsController other;
    other.AddNamedItem(u"Amount", &TuiIntegerValueType::Instance());
    other.AddNamedItem(u"Name", &TuiStringValueType::Instance());
    // The stream must be rewound, because saving left its position at the end.
    stream.SetPosition(0);
    other.Filter().ReadCriteriaStream(stream);
    EXPECT_EQ(Utf8(other.Filter().GetFilterExpression()), "(The Name LIKE 'a%') OR (The Amount <> NULL)");
    EXPECT_EQ(other.Filter().FindConditionForItem(other.GetItem(1))->OperatorKind(), fokLike);

    // An unbound controller's items have no IDs: its stream binds by names alone, and nameless items are lost.
    TTestDataController unnamed;
    // This controller has one integer item without a name or ID.
    unnamed.AddTypedItem(&TuiIntegerValueType::Instance());
    stream.SetPosition(0);
    // Neither condition finds an item, so both are dropped and counted, and nothing is added.
    const TuiFilterDroppedEntries dropped = unnamed.Filter().ReadCriteriaStream(stream);
    EXPECT_EQ(dropped.Conditions, 2);
    EXPECT_TRUE(unnamed.Filter().HasNoConditions());
}

TEST_F(DataFilter, AssigningAFilterTakesItsConditionsAndActiveInOneChange) {
    AddAmounts({1, 5, 9});
    // The source criteria belongs to the same controller but is not its filter, so changing it
    // filters nothing.
    TuiDataFilterCriteria source(&FController);
    source.AddItem(nullptr, Item(1), fokGreaterEqual, 5, u"5");
    source.SetActive(true);
    TNoticeLog log(FController);
    // SetFilter takes the conditions and Active together: the log shows one refiltering, not one
    // per property.
    FController.SetFilter(source);
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"data 4 -1 -1", "row 0 -1", "record 1 -1"}));
    // Amounts 5 and 9 satisfy ">= 5".
    EXPECT_EQ(FController.FilteredRecords(), (Records{1, 2}));
}

// Writes the instance's published properties as form data and returns the raw bytes, embedded zero
// bytes included.
std::string FilterFormData(rtl::TPersistent& instance) {
    rtl::TStringStream stream;
    rtl::TWriter(stream).WriteProperties(instance);
    return stream.DataString();
}

// Gives the filter stream on its own, so it can be compared with the bytes embedded in form data.
std::string FilterStreamOf(const TuiFilterCriteria& criteria) {
    rtl::TStringStream stream;
    criteria.SaveToStream(stream);
    return stream.DataString();
}

// The tree goes into form data as the binary "Criteria" entry holding the filter stream, only while there is a tree
// to keep: an empty AND root is the criteria every controller starts with.
TEST_F(DataFilter, FormDataKeepsTheTreeWhileThereIsOne) {
    // A fresh criteria writes no Criteria entry, only the single closing zero byte.
    EXPECT_EQ(FilterFormData(Filter()), std::string(1, '\0'));
    Filter().Root().ChangeBoolOperator(fboNotOr);
    // An empty NOT OR root differs from the default empty AND root, so it has to be stored.
    EXPECT_TRUE(Filter().HasDataToStore()) << "an empty NOT OR root passes no record";
    Filter().Root().ChangeBoolOperator(fboAnd);
    Filter().AddItem(nullptr, Item(1), fokGreater, 3, u"3");
    // The tree's bytes are built separately so that the form data can be checked for embedding
    // them whole.
    const std::string tree = FilterStreamOf(Filter());
    const auto size = static_cast<uint32_t>(tree.size());
    const std::string bytes = FilterFormData(Filter());
    // The length is built from the low two bytes of size with two zero bytes above them, so this
    // expectation holds only for trees under 65536 bytes.
    EXPECT_EQ(bytes, std::string("\x08"
                                 "Criteria\x0A") +
                         static_cast<char>(size) + static_cast<char>(size >> 8) + std::string(2, '\0') + tree + '\0');

    TNamedItemsController other;
    other.AddNamedItem(u"Name", &TuiStringValueType::Instance());
    other.AddNamedItem(u"Amount", &TuiIntegerValueType::Instance());
    // Reading the bytes back into a controller with the same item names must give the same
    // condition.
    rtl::TStringStream stream(bytes);
    rtl::TReader(stream).ReadProperties(other.Filter());
    EXPECT_EQ(Utf8(other.Filter().GetFilterExpression()), "(The Amount > 3)");
}

// A component stream carries the settings, Active and the tree, an empty tree too: the criteria read into ends up as
// the one written, in one change.
TEST_F(DataFilter, AComponentStreamGivesBackTheWholeCriteria) {
    AddAmounts({1, 5, 9});
    TNamedItemsController other;
    other.AddNamedItem(u"Name", &TuiStringValueType::Instance());
    other.AddNamedItem(u"Amount", &TuiIntegerValueType::Instance());
    for (const int32_t amount : {1, 5, 9}) {
        other.AddRecord({Text("x"), amount});
    }
    // The other controller starts with a condition, Active and an option set, so loading the empty
    // stream below has something to reset.
    other.Filter().AddItem(nullptr, other.GetItem(1), fokEqual, 1, u"1");
    other.Filter().SetActive(true);
    other.Filter().SetOptions({fcoSoftNull});
    int32_t changes = 0;
    other.Filter().SetOnChanged([&](rtl::TObject*) { ++changes; });

    rtl::TStringStream empty;
    // Nothing has been set on this criteria yet, so the stream carries the defaults and an empty
    // tree.
    Filter().SaveToComponentStream(empty);
    EXPECT_FALSE(Filter().HasDataToStore()) << "only while it saves";
    empty.SetPosition(0);
    // Loading replaces the condition, Active and options in one OnChanged call.
    other.Filter().LoadFromStream(empty);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(other.Filter().HasNoConditions());
    EXPECT_FALSE(other.Filter().Active());
    EXPECT_TRUE(other.Filter().Options().IsEmpty());

    // Every setting is changed from its default, so each one is checked after the round trip.
    Filter().AddItem(nullptr, Item(1), fokGreater, 3, u"3");
    Filter().SetActive(true);
    Filter().SetOptions({fcoCaseInsensitive, fcoIgnoreNull});
    Filter().SetPercentWildcard(u'*');
    Filter().SetUnderscoreWildcard(u'?');
    Filter().SetMaxValueListCount(50);
    rtl::TStringStream full;
    Filter().SaveToComponentStream(full);
    full.SetPosition(0);
    other.Filter().LoadFromStream(full);
    // The second load adds exactly one more change.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Utf8(other.Filter().GetFilterExpression()), "(The Amount > 3)");
    // The other controller holds the same amounts 1, 5 and 9, so 5 and 9 pass "> 3".
    EXPECT_EQ(other.FilteredRecords(), (Records{1, 2}));
    EXPECT_EQ(other.Filter().Options(), (TuiFilterCriteriaOptions{fcoCaseInsensitive, fcoIgnoreNull}));
    EXPECT_EQ(other.Filter().PercentWildcard(), u'*');
    EXPECT_EQ(other.Filter().UnderscoreWildcard(), u'?');
    EXPECT_EQ(other.Filter().MaxValueListCount(), 50);
}

TEST_F(DataFilter, ValuesNoSettingTakesAreRefusedFromAComponentStream) {
    // The length is given explicitly so the string keeps its embedded zero bytes instead of
    // stopping at the first one.
    const std::string optionsOfNoKind = std::string("\x07Options\x02\x40\0", 10);
    const std::string twoWildcards = std::string("\x0FPercentWildcard\x14\x02\0\0\0%%\0", 24);
    // Each stream names a real property with a value it cannot take, so loading must throw
    // EReadError.
    for (const std::string& bytes : {optionsOfNoKind, twoWildcards}) {
        rtl::TStringStream stream(bytes);
        EXPECT_THROW(Filter().LoadFromStream(stream), rtl::EReadError);
    }
    // The refused streams leave the options empty and the percent wildcard at '%'.
    EXPECT_TRUE(Filter().Options().IsEmpty());
    EXPECT_EQ(Filter().PercentWildcard(), u'%');
}

TEST_F(DataFilter, TheValueListOffersTheSpecialEntriesThenTheValues) {
    // Amounts 3, null, 5 and 3: the duplicate 3 is listed once, and the null adds the blank
    // entries.
    AddAmounts({3, rtl::Variant::Null(), 5, 3});
    using Texts = std::vector<std::string>;
    // The special entries come first, then the distinct values sorted; "(Blanks)" and
    // "(NonBlanks)" appear because one record is null.
    EXPECT_EQ(ValueListTexts(false), (Texts{"(All)", "(Custom...)", "(Blanks)", "(NonBlanks)", "3", "5"}));

    // No blanks: neither special entry, unless the list comes from the filtered records of an item filtered by
    // "is not blank".
    Filter().AddItem(nullptr, Item(1), fokNotEqual, rtl::Variant::Null(), u"");
    Filter().SetActive(true);
    // The null record 1 fails "is not blank".
    EXPECT_EQ(FController.FilteredRecords(), (Records{0, 2, 3}));
    EXPECT_EQ(ValueListTexts(true), (Texts{"(All)", "(Custom...)", "(NonBlanks)", "3", "5"}));
    Filter().ClearConditions();
    // With "> 4" only the amount 5 remains among the filtered records and no blank is left, so
    // both blank entries are gone.
    Filter().AddItem(nullptr, Item(1), fokGreater, 4, u"4");
    EXPECT_EQ(ValueListTexts(true), (Texts{"(All)", "(Custom...)", "5"}));

    int32_t calls = 0;
    // The handler runs once for each load, after the list is filled, and may change it; here it
    // removes the first entry, "(All)".
    Filter().SetOnGetValueList([&](TuiFilterCriteria& sender, int32_t itemIndex, TuiDataFilterValueList& list) {
        EXPECT_EQ(&sender, &Filter());
        EXPECT_EQ(itemIndex, 1);
        list.DeleteItem(0);
        ++calls;
    });
    EXPECT_EQ(ValueListTexts(true), (Texts{"(Custom...)", "5"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(DataFilter, TheValueListKeepsTheFirstDistinctValuesSorted) {
    // The list keeps at most three distinct values.
    Filter().SetMaxValueListCount(3);
    // In record order the distinct values are 9, 4, 7, 1, 2; the first three are kept and then
    // sorted as 4, 7, 9, while 1 and 2 come too late.
    AddAmounts({9, 4, 9, 7, 1, 4, 2});
    EXPECT_EQ(ValueListTexts(false), (std::vector<std::string>{"(All)", "(Custom...)", "4", "7", "9"}));
}

// Each record's text names its record, so that a list shows which of equal values it kept.
class TRecordTextController : public TTestDataController {
public:
    rtl::AnsiString GetDisplayTextForFilter(int32_t recordIndex, int32_t itemIndex) override {
        // Record 3 with text "x" is shown as "x#3", so a list entry tells which of several equal
        // values it kept.
        return TTestDataController::GetDisplayTextForFilter(recordIndex, itemIndex) + "#" + std::to_string(recordIndex);
    }
};

// Each entry's display text as the list shows it before the entry is asked for, then the entry itself.
std::vector<std::string> EntriesOf(const TuiFilterValueList& list) {
    std::vector<std::string> entries;
    for (int32_t index = 0; index < list.GetCount(); ++index) {
        // The display text is taken before GetItem so that it is checked before the entry is asked
        // for.
        const std::string shown = Utf8(list.GetDisplayText(index));
        const TuiFilterValueItem& entry = list.GetItem(index);
        // Kind and VarType appear as numbers, so a wrong kind or Variant type fails the comparison
        // just as a wrong text does.
        entries.push_back(shown + " | " + std::to_string(entry.Kind) + " " + std::to_string(entry.Value.VarType()) +
                          " " + Utf8(entry.DisplayText));
    }
    return entries;
}

// The list read from the records holds what adding the records' values one by one gives: the first read of equal
// values with its own text, sorted as the Variant order sorts them, up to the limit, the blanks apart. Whole columns
// of one kind of value are sorted without the Variant order, any mix through it.
TEST(DataFilterValueList, ReadingTheRecordsKeepsWhatAddingEachValueKeeps) {
    // NaN values appear twice in the doubles case, so the comparison has to keep equal NaNs as one
    // entry.
    const rtl::Variant nan = rtl::Variant(std::nan(""));
    const std::string longHead(20, 'k');
    // More distinct texts than a column of a few values holds (at least 16, and one record in eight), so that every
    // text is sorted: texts alike in their 12 or 16 first bytes, a zero byte, bytes above 127, empty, each read
    // twice in a mixed order; and one more distinct text than such a column takes, coming only at the end.
    std::vector<rtl::Variant> manyTexts;
    // Round 0 takes which = 0..19 in order; round 1 takes (index * 7) % 20, and since 7 and 20
    // share no factor, each value of which appears again once, in a new order.
    for (int32_t round = 0; round < 2; ++round) {
        for (int32_t index = 0; index < 20; ++index) {
            const int32_t which = round == 0 ? index : (index * 7) % 20;
            const std::string heads[] = {longHead.substr(0, 12), longHead, std::string("ab\0", 3), "\xb1\xe0", ""};
            manyTexts.push_back(
                rtl::Variant::FromAnsiString(heads[which % 5] + (which < 5 ? "" : std::string(1, char('a' + which)))));
        }
    }
    std::vector<rtl::Variant> oneTooManyLast;
    for (int32_t index = 0; index < 40; ++index) {
        // index % 16 * 3 gives the 16 texts "0", "3", up to "45", each repeated, in 40 records.
        oneTooManyLast.push_back(Text(std::to_string(index % 16 * 3).c_str()));
    }
    // The last record, which would have been "21", becomes "10", a distinct text seen only at the
    // very end.
    oneTooManyLast.back() = Text("10");
    struct TCase {
        const char* Name;
        TuiValueTypeClass ValueType;
        std::vector<rtl::Variant> Values;
        // Zero and empty options are the values the plain cases leave set.
        int32_t MaxCount = 0;
        TuiFilterCriteriaOptions Options = {};
    };
    const TCase cases[] = {
        {"ANSI texts: the same 16 first bytes, a zero byte, bytes above 127, case, empty",
         &TuiStringValueType::Instance(),
         {Text((longHead + "b").c_str()), Text("ab"), rtl::Variant::FromAnsiString(std::string("ab\0", 3)),
          Text((longHead + "a").c_str()), Text("\xb1\xe0"), Text("ab"), rtl::Variant::Null(), Text("AB"), Text(""),
          Text(longHead.c_str()), Text("\xb1\xe0"), Text("a\xff")}},
        {"ANSI texts, the first three distinct",
         &TuiStringValueType::Instance(),
         {Text("d"), Text("b"), Text("d"), Text("c"), Text("a"), Text("b")},
         3},
        {"ANSI texts, every one sorted", &TuiStringValueType::Instance(), manyTexts},
        {"ANSI texts, every one sorted, the first five distinct", &TuiStringValueType::Instance(), manyTexts, 5},
        {"ANSI texts, one distinct text too many last", &TuiStringValueType::Instance(), oneTooManyLast},
        {"texts ignoring case",
         &TuiStringValueType::Instance(),
         {Text("abc"), Text("ABC"), Text("Abd"), Text("abD"), Text("aBc")},
         0,
         {fcoCaseInsensitive}},
        {"empty texts blank",
         &TuiStringValueType::Instance(),
         {Text("x"), Text(""), Text("w"), Text("x")},
         0,
         {fcoSoftNull}},
        {"integers", &TuiIntegerValueType::Instance(), {7, -3, 7, 0, rtl::Variant::Null(), -2147483647 - 1, 2, -3}, 2},
        {"doubles and dates", &TuiFloatValueType::Instance(), {1.5, -0.0, 0.0, nan, -1e300, 1.5, nan, 2.25}},
        {"dates",
         &TuiDateTimeValueType::Instance(),
         {rtl::Variant::FromDateTime(46000.5), rtl::Variant::FromDateTime(45999.0),
          rtl::Variant::FromDateTime(46000.5)}},
        {"currency, compared as doubles",
         &TuiCurrencyValueType::Instance(),
         {rtl::Variant(rtl::Currency::FromScaled(25000)), rtl::Variant(rtl::Currency::FromScaled(1000)),
          rtl::Variant(rtl::Currency::FromScaled(25000))}},
        {"UTF-16 texts", &TuiWideStringValueType::Instance(), {u"\u7f16", u"b", u"\u7f16", u"B"}},
        {"a mix of kinds",
         &TuiVariantValueType::Instance(),
         {1, 1.0, u"1", Text("1"), true, rtl::Variant(int64_t{1}), rtl::Variant(uint64_t{18446744073709551615u}),
          rtl::Variant(int64_t{-1}), rtl::Variant::Null(), 0.5, rtl::Variant(uint8_t{1}), u"1"}},
        {"integers of two signs",
         &TuiVariantValueType::Instance(),
         {rtl::Variant(uint64_t{3}), rtl::Variant(int64_t{3}), rtl::Variant(int32_t{-4}), rtl::Variant(uint8_t{4})}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh controller for each case, so records and settings never carry over.
        TRecordTextController controller;
        controller.AddTypedItem(c.ValueType);
        for (const rtl::Variant& value : c.Values) {
            controller.AddRecord({value});
        }
        TuiDataFilterCriteria& criteria = controller.Filter();
        criteria.SetMaxValueListCount(c.MaxCount);
        criteria.SetOptions(c.Options);
        auto read = criteria.CreateValueList();
        // The list under test, loaded from every record of item 0.
        static_cast<TuiDataFilterValueList&>(*read).LoadValues(0, false, false);

        // The expected list is built entry by entry from the same records: the special entries
        // first, then each non-blank value with its own record text, then the blank entries when
        // any blank was seen.
        auto added = criteria.CreateValueList();
        added->AddValueEntry(fviAll, rtl::Variant::Null(), u"(All)", false);
        added->AddValueEntry(fviCustom, rtl::Variant::Null(), u"(Custom...)", false);
        bool blanks = false;
        for (int32_t record = 0; record < controller.GetRecordCount(); ++record) {
            const rtl::Variant value = controller.GetFilterValue(record, controller.GetItemField(0));
            // Blankness comes from the criteria, so with fcoSoftNull an empty text counts as blank
            // and is not added as a value.
            blanks = blanks || criteria.IsNullValue(value);
            if (!criteria.IsNullValue(value)) {
                added->AddValueEntry(fviValue, value, rtl::AnsiToUnicode(controller.GetDisplayTextForFilter(record, 0)),
                                     false);
            }
        }
        if (blanks) {
            added->AddValueEntry(fviBlanks, rtl::Variant::Null(), u"(Blanks)", false);
            added->AddValueEntry(fviNonBlanks, rtl::Variant::Null(), u"(NonBlanks)", false);
        }
        EXPECT_EQ(EntriesOf(*read), EntriesOf(*added));
        // At least two values are needed, or the sort order is never exercised.
        EXPECT_GT(read->GetCount() - read->IndexOfFirstValue(), 1) << "the case has values to order";
        for (int32_t index = read->IndexOfFirstValue(); index < read->GetCount(); ++index) {
            // Equal display texts do not prove equal values, so each value pair is also compared
            // with CompareVariants.
            EXPECT_EQ(CompareVariants(read->GetItem(index).Value, added->GetItem(index).Value), 0) << index;
        }
    }
}

// Values read from stored texts are made when their entries are first asked for: entries put above them or taken out
// before them move them, and each entry still makes its own value.
TEST(DataFilterValueList, AValueReadFromAStoredTextFollowsItsEntryAsEntriesComeAndGo) {
    TTestDataController controller;
    controller.AddTypedItem(&TuiStringValueType::Instance());
    // The null record adds no value entry; the empty text does, since no option makes it blank.
    for (const rtl::Variant& value : {Text("pear"), Text("fig"), rtl::Variant::Null(), Text(""), Text("apple")}) {
        controller.AddRecord({value});
    }
    auto list = controller.Filter().CreateValueList();
    static_cast<TuiDataFilterValueList&>(*list).LoadValues(0, false, false);
    // An entry added above the values shifts every value's index by one.
    list->AddValueEntry(fviRecent, Text("fig"), u"fig", false);
    // Removing "(All)" shifts them back, so each value entry has to follow its own position.
    list->DeleteItem(list->IndexOfKind(fviAll));
    list->AddValueEntry(fviValue, Text("zz"), u"zz", true);
    // "pear" comes second to last because "zz", added after loading, sorts after it.
    EXPECT_EQ(list->IndexOfValue(Text("pear")), list->GetCount() - 2);
    std::vector<std::string> values;
    for (int32_t index = list->IndexOfFirstValue(); index < list->GetCount(); ++index) {
        // The text shown before the entry is asked for, then the entry made of it.
        const std::string shown = Utf8(list->GetDisplayText(index));
        const TuiFilterValueItem& entry = list->GetItem(index);
        // Each entry made from a stored text is an ANSI string Variant.
        EXPECT_EQ(entry.Value.VarType(), rtl::varString) << index;
        EXPECT_EQ(Utf8(entry.DisplayText), shown) << index;
        values.push_back(entry.Value.StoredAnsiString() + "|" + shown);
    }
    // The empty text sorts first with an empty display text, and "zz" last; the "fig" of the
    // recent entry is not among the values.
    EXPECT_EQ(values, (std::vector<std::string>{"|", "apple|apple", "fig|fig", "pear|pear", "zz|zz"}));
    // With "(All)" removed, the recent entry is now at index 0 and keeps its own "fig".
    EXPECT_EQ(list->GetItem(0).Kind, fviRecent);
    EXPECT_EQ(list->GetItem(0).Value.StoredAnsiString(), "fig");
}

// Only a plain string item's filter values are its stored strings: the list reads those without a Variant each.
TEST(DataFilterValueList, OnlyStringItemsFilterByTheirStoredTexts) {
    TTestDataController controller;
    const int32_t text = controller.AddTypedItem(&TuiStringValueType::Instance());
    const int32_t wideText = controller.AddTypedItem(&TuiWideStringValueType::Instance());
    const int32_t number = controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.AddRecord({Text("ab"), u"cd", 1});
    controller.AddRecord({rtl::Variant::Null(), u"ef", 2});
    // Only the plain string item qualifies; neither the wide string item nor the integer item
    // does.
    EXPECT_TRUE(controller.FiltersByStoredText(controller.GetItemField(text)));
    EXPECT_FALSE(controller.FiltersByStoredText(controller.GetItemField(wideText)));
    EXPECT_FALSE(controller.FiltersByStoredText(controller.GetItemField(number)));
    // Record 0's stored text is returned by pointer, with no Variant made for it.
    const rtl::AnsiString* stored = controller.StoredFilterText(0, controller.GetItemField(text));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, "ab");
    // A null value has no stored text, so the pointer is null.
    EXPECT_EQ(controller.StoredFilterText(1, controller.GetItemField(text)), nullptr);
}

// The range of "is today" is that of the day the rows are filtered on.
TEST(DataFilterDates, IsTodayFollowsTheClockPastMidnight) {
    ui_test::TTestLocale locale;
    // The clock is set one hour before midnight on the first record's day.
    rtl::TDateTime now = rtl::EncodeDate(2026, 6, 10) + rtl::EncodeTime(23, 0, 0, 0);
    // SetClock returns the clock it replaces, so it can be put back at the end.
    const TuiDateClock previous = SetClock([&now] { return now; });
    {
        TTestDataController controller;
        controller.AddTypedItem(&TuiDateTimeValueType::Instance());
        controller.AddRecord({rtl::Variant::FromDateTime(rtl::EncodeDate(2026, 6, 10))});
        // The second record is the following day.
        controller.AddRecord({rtl::Variant::FromDateTime(rtl::EncodeDate(2026, 6, 11))});
        controller.Filter().AddItem(nullptr, controller.GetItem(0), fokToday, rtl::Variant::Null(), u"");
        controller.Filter().SetActive(true);
        // At 23:00 only the first record's day is today.
        EXPECT_EQ(controller.FilteredRecords(), Records{0});
        // Two hours later is 01:00 of the next day, so "today" moves to record 1.
        now += 2.0 / 24;
        // Refresh has the rows filtered again, and the range of today is taken from the clock at
        // that moment.
        controller.Refresh();
        EXPECT_EQ(controller.FilteredRecords(), Records{1});
    }
    // Runs after the controller's scope ends, so the restored clock is in place for the tests that
    // follow.
    SetClock(previous);
}

} // namespace
} // namespace ui
