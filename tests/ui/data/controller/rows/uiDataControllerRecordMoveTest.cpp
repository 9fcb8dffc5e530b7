// One record's values changed while the rows are sorted, grouped, filtered and summed: the record moves to its place
// without the other records being sorted again, and the rows, the groups, the summaries, the focus and the selection
// come out as a full recalculation of every record gives them.

#include "../ControllerTestSupport.h"
#include "rtl/numbers/Currency.h"
#include "rtl/variants/VariantCompare.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataGroups.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace ui {
namespace {

using rtl::Variant;
using test::Text;
using test::TTestDataController;

// Items of the records.
enum TItem : int32_t { itAmount, itRegion, itCity, itPrice, itWeight };

// Both the fixture's record count and the index of the last edited record (RecordCount - 1) are
// derived from this.
constexpr int32_t RecordCount = 48;

// Builds a std::string from the text one character at a time, each narrowed to a char; every text
// in these records is plain ASCII letters.
std::string Utf8(const rtl::UnicodeString& text) {
    return {text.begin(), text.end()};
}

// A value as text with its type, so that a sum that became a double where it was an integer shows.
std::string Describe(const Variant& value) {
    // Group summaries come back as an array, so each element is described in turn from the array's
    // low bound, giving "[v:t v:t ]".
    if (value.IsArray()) {
        std::string text = "[";
        for (int32_t index = 0; index < value.ArrayCount(); ++index) {
            text += Describe(value.ArrayElement(value.ArrayLowBound() + index)) + " ";
        }
        return text + "]";
    }
    // Empty and null have no text of their own, so they are told apart by name; a summary left
    // empty then differs from one that is null.
    if (value.IsEmpty() || value.IsNull()) {
        return value.IsNull() ? "null" : "empty";
    }
    // The variant type code after the colon makes an integer 3 and a double 3 compare as different
    // lines.
    return Utf8(rtl::VarToStr(value)) + ":" + std::to_string(value.VarType());
}

// What a view shows of the controller, and what it keeps of the groups.
std::vector<std::string> Snapshot(TTestDataController& controller) {
    // Lines come in a fixed order: the filtered records, one line per row, one per kept group, the
    // footer, the focus and the selection. Two snapshots are equal only when all of these agree.
    std::vector<std::string> lines;
    std::string records = "records";
    for (const int32_t record : controller.FilteredRecords()) {
        records += " " + std::to_string(record);
    }
    lines.push_back(records);
    for (int32_t row = 0; row < controller.GetRowCount(); ++row) {
        const TuiRowInfo info = controller.GetRowInfo(row);
        lines.push_back("row " + std::to_string(info.Level) + (info.Expanded ? "+ " : " ") +
                        std::to_string(info.RecordIndex));
    }
    // The groups are read from the controller's own group list rather than from the rows, so a
    // group's Begin..End range, row index, expansion, key or summaries that went stale shows even
    // when the visible rows look right.
    const TuiDataGroups& groups = controller.DataControllerInfo().Groups();
    for (int32_t index = 0; index < groups.GroupCount(); ++index) {
        const TuiDataGroupInfo& group = groups.GetItem(index);
        lines.push_back("group " + std::to_string(group.Level) + " " + std::to_string(group.Begin) + ".." +
                        std::to_string(group.End) + " row " + std::to_string(group.RowIndex) +
                        (group.Expanded ? " + " : " ") + Describe(group.KeyValue) + " " +
                        Describe(group.SummaryValues));
    }
    std::string footer = "footer";
    for (int32_t index = 0; index < controller.Summary().FooterSummaryItems().Count(); ++index) {
        footer += " " + Describe(controller.Summary().GetFooterSummaryValue(index));
    }
    lines.push_back(footer);
    // Both the focused row and the focused record are recorded, so a focus that stayed on its
    // record but points at an old row shows.
    lines.push_back("focus " + std::to_string(controller.GetFocusedRowIndex()) + " " +
                    std::to_string(controller.GetFocusedRecordIndex()));
    std::string selection = "selection";
    for (int32_t index = 0; index < controller.GetSelectedRowCount(); ++index) {
        selection += " " + std::to_string(controller.GetSelectedRowIndex(index));
    }
    lines.push_back(selection);
    return lines;
}

// The records with their summaries.
class TSummedRecords {
public:
    // Items must be added in the order of TItem, because every later call addresses them by those
    // enum values.
    TSummedRecords() {
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.AddTypedItem(&TuiCurrencyValueType::Instance());
        FController.AddTypedItem(&TuiFloatValueType::Instance());
        TuiDataSummary& summary = FController.Summary();
        // The footer sums a Float field with nulls, counts and sums the Integer amounts, and takes
        // the Currency minimum. An integer sum that turned into a double is caught by Describe.
        summary.FooterSummaryItems().AddItemForItem(itWeight, spFooter).SetKind(skSum);
        summary.FooterSummaryItems().AddItemForItem(itAmount, spFooter).SetKind(skCount);
        summary.FooterSummaryItems().AddItemForItem(itPrice, spFooter).SetKind(skMin);
        summary.FooterSummaryItems().AddItemForItem(itAmount, spFooter).SetKind(skSum);
        // These summaries are computed per group. They only show in the snapshot for views that
        // group.
        summary.DefaultGroupSummaryItems().AddItemForItem(itWeight, spGroup).SetKind(skSum);
        summary.DefaultGroupSummaryItems().AddItemForItem(itPrice, spGroup).SetKind(skAverage);
        summary.DefaultGroupSummaryItems().AddItemForItem(itAmount, spGroup).SetKind(skMax);
        // Few amounts (ties) and some nulls, three regions, four cities.
        std::mt19937 random(20261213);
        FController.BeginUpdate();
        FController.SetRecordCount(RecordCount);
        for (int32_t record = 0; record < RecordCount; ++record) {
            // One draw feeds every field from different bits. An amount is null when draw % 7 == 0
            // and otherwise 0..4. The region comes from draw % 3, the city from bits 4 up, and the
            // price from bits 8 up (40 values). The weight is null when (draw >> 12) % 9 == 0;
            // otherwise (draw >> 12) % 97 == 20 gives 20 / 8 = 2.5.
            const uint32_t draw = random();
            FController.SetValue(record, itAmount, draw % 7 == 0 ? Variant::Null() : Variant(int32_t(draw % 5)));
            FController.SetValue(record, itRegion, Text(std::vector<const char*>{"east", "north", "south"}[draw % 3]));
            FController.SetValue(record, itCity, Text(std::vector<const char*>{"a", "b", "c", "d"}[(draw >> 4) % 4]));
            FController.SetValue(record, itPrice, Variant(rtl::Currency::FromScaled(int64_t((draw >> 8) % 40) * 2500)));
            FController.SetValue(record, itWeight,
                                 (draw >> 12) % 9 == 0 ? Variant::Null() : Variant(double((draw >> 12) % 97) / 8));
        }
        FController.EndUpdate();
    }

    // The rows as the incremental step left them, against the same rows recalculated from every record.
    void ExpectAsRecalculated(const std::string& step) {
        // The snapshot must be taken before DataChanged, which recalculates every record and would
        // overwrite the state the incremental step left.
        const std::vector<std::string> moved = Snapshot(FController);
        FController.DataControllerInfo().DataChanged();
        EXPECT_EQ(moved, Snapshot(FController)) << step;
    }

    TTestDataController FController;
};

// The last two tests use this fixture's FController. The first builds a fresh TSummedRecords per
// view instead.
class ControllerRecordMove : public ::testing::Test, protected TSummedRecords {};

struct TEdit {
    int32_t Record;
    int32_t Item;
    Variant Value;
};

// Ties, nulls, the least and the greatest value, the same value again, values that take a record out of the filter
// and back, into another city or another region (another group), and a group's key changed where it begins.
const std::vector<TEdit> Edits = {
    {5, itAmount, Variant(3)},       {6, itAmount, Variant::Null()},
    {7, itAmount, Variant(-100)},    {8, itAmount, Variant(1000)},
    {9, itAmount, Variant(2)},       {9, itAmount, Variant(2)},
    {10, itWeight, Variant(0.5)},    {11, itPrice, Variant(rtl::Currency::FromScaled(1))},
    {12, itCity, Text("b")},         {13, itRegion, Text("north")},
    {14, itAmount, Variant(0)},      {14, itAmount, Variant(4)},
    {15, itCity, Text("zz")},        {16, itRegion, Text("west")},
    {17, itWeight, Variant::Null()}, {18, itPrice, Variant::Null()},
    {0, itAmount, Variant(-1)},      {RecordCount - 1, itAmount, Variant(1)},
};

struct TView {
    const char* Name;
    std::function<void(TTestDataController&)> Show;
};

// Changes each item's sort order in the order the pairs are listed.
void SortBy(TTestDataController& controller, std::initializer_list<std::pair<int32_t, TuiDataSortOrder>> items) {
    for (const auto& [item, order] : items) {
        controller.ChangeSortOrder(item, order);
    }
}

// The first item listed groups at level 0, the next at level 1, and so on.
void GroupBy(TTestDataController& controller, std::initializer_list<int32_t> items) {
    int32_t level = 0;
    for (const int32_t item : items) {
        controller.Groups().ChangeItemGroupIndex(item, level++);
    }
}

// Adds one condition, amount greater than least, and switches the filter on.
void KeepAmountsAbove(TTestDataController& controller, int32_t least) {
    controller.Filter().AddItem(nullptr, controller.GetItem(itAmount), fokGreater, least, u"");
    controller.Filter().SetActive(true);
}

const std::vector<TView> Views = {
    {"ascending",
     [](TTestDataController& c) {
         SortBy(c, {{itAmount, soAscending}});
     }},
    {"descending",
     [](TTestDataController& c) {
         SortBy(c, {{itAmount, soDescending}});
     }},
    {"two columns",
     [](TTestDataController& c) {
         SortBy(c, {{itCity, soAscending}, {itAmount, soDescending}});
     }},
    {"by a text",
     [](TTestDataController& c) {
         SortBy(c, {{itRegion, soDescending}});
     }},
    {"unsorted", [](TTestDataController&) {}},
    {"grouped",
     [](TTestDataController& c) {
         GroupBy(c, {itRegion});
         SortBy(c, {{itWeight, soAscending}});
         c.Groups().FullExpand();
     }},
    {"two levels, some collapsed",
     [](TTestDataController& c) {
         GroupBy(c, {itRegion, itCity});
         SortBy(c, {{itPrice, soDescending}, {itAmount, soAscending}});
         // Only row 0's expansion is set and no FullExpand follows, so the other groups keep the
         // expansion the grouping left them.
         c.Groups().SetRowExpansion(0, true, true);
     }},
    {"filtered",
     [](TTestDataController& c) {
         KeepAmountsAbove(c, 1);
         SortBy(c, {{itAmount, soAscending}});
     }},
    {"filtered, unsorted", [](TTestDataController& c) { KeepAmountsAbove(c, 1); }},
    {"filtered and grouped",
     [](TTestDataController& c) {
         KeepAmountsAbove(c, 1);
         GroupBy(c, {itCity});
         SortBy(c, {{itAmount, soDescending}});
         c.Groups().FullExpand();
     }},
};

TEST_F(ControllerRecordMove, AChangedRecordTakesThePlaceAFullRecalculationGivesIt) {
    for (const TView& view : Views) {
        // A fresh instance per view means each view starts from the same 48 records, with no edits
        // carried over from the view before.
        TSummedRecords records;
        TTestDataController& controller = records.FController;
        controller.BeginUpdate();
        view.Show(controller);
        controller.EndUpdate();
        // The focus and a selection of a few rows follow their records.
        controller.SetMultiSelect(true);
        // Record 5 is also the first one edited, so the first edit moves the focused record.
        controller.ChangeFocusedRecordIndex(5);
        // The check skips any of these rows that a view does not have.
        for (const int32_t row : {1, 2, 4}) {
            if (row < controller.GetRowCount()) {
                controller.ChangeRowSelection(row, true);
            }
        }
        // Edits build on one another, so each step starts from rows an earlier step already moved.
        // Steps 4 and 5 both set record 9's amount to 2; the second writes a value it already
        // holds.
        for (size_t step = 0; step < Edits.size(); ++step) {
            const TEdit& edit = Edits[step];
            controller.SetValue(edit.Record, edit.Item, edit.Value);
            records.ExpectAsRecalculated(std::string(view.Name) + ", edit " + std::to_string(step));
        }
    }
}

TEST_F(ControllerRecordMove, AnEditedRecordMovesWhileItsValuesAreTypedAndAgainWhenPosted) {
    FController.BeginUpdate();
    GroupBy(FController, {itRegion});
    SortBy(FController, {{itAmount, soAscending}});
    FController.Groups().FullExpand();
    FController.EndUpdate();
    for (const int32_t record : {3, 20, 31}) {
        FController.ChangeFocusedRecordIndex(record);
        // record % 4 gives amounts 3, 0 and 3 for records 3, 20 and 31.
        FController.SetEditValue(itAmount, Variant(record % 4), evsValue);
        ExpectAsRecalculated("typed into " + std::to_string(record));
        // The region changes only when posted: while edited the record stays in the group it came from.
        FController.SetEditValue(itRegion, Text(record == 20 ? "west" : "east"), evsValue);
        ExpectAsRecalculated("region typed into " + std::to_string(record));
        // Post is the point where the typed region is expected to take effect.
        FController.Post();
        ExpectAsRecalculated("posted " + std::to_string(record));
    }
}

// A sort of 2,000 records compares tens of thousands of pairs; a posted value is compared with a few records.
TEST_F(ControllerRecordMove, APostedValueIsComparedWithAFewRecordsNotSortedWithAll) {
    // 7919 shares no factor with 1000, so records 0..999 take each amount 0..999 once and records
    // 1000..1999 take them again: every amount occurs exactly twice.
    FController.BeginUpdate();
    FController.SetRecordCount(2000);
    for (int32_t record = 0; record < 2000; ++record) {
        FController.SetValue(record, itAmount, Variant(int32_t(record * 7919 % 1000)));
        // Odd records go to "east" and even ones to "west", giving two groups of 1000.
        FController.SetValue(record, itRegion, Text(record % 2 ? "east" : "west"));
    }
    GroupBy(FController, {itRegion});
    SortBy(FController, {{itAmount, soAscending}});
    FController.EndUpdate();
    int comparisons = 0;
    // The handler counts every comparison. With it set, the DataChanged below re-sorts all records
    // through it, so the count taken after that call is the cost of a full sort.
    FController.SetOnCompare(
        [&](TuiCustomDataController&, int32_t, int32_t, int32_t, const Variant& a, const Variant& b, int32_t& compare) {
            ++comparisons;
            compare = rtl::VarCompare(a, b);
        });
    FController.DataControllerInfo().DataChanged();
    const int sortComparisons = comparisons;
    comparisons = 0;
    // After the full-sort count is saved, only the comparisons made to place record 777 are
    // counted.
    FController.SetValue(777, itAmount, Variant(5));
    EXPECT_GT(sortComparisons, 10000);
    // A search among the 1000 records of one group needs about ten comparisons, well under this
    // bound. A full sort of 2000 records needs over 10000.
    EXPECT_LT(comparisons, 100);
    ExpectAsRecalculated("posted");
}

} // namespace
} // namespace ui
