// The sort by ranks: ranks kept from one sort to the next only while the records' values and the listed records stay,
// keys packed from several fields' ranks (or compared rank by rank when they do not fit), and groups told apart by
// the ranks. Each is checked against the order the comparison of records gives: an OnCompare handler that compares as
// the storage does makes the controller sort and group by comparisons alone.

#include "../ControllerTestSupport.h"
#include "rtl/numbers/Currency.h"
#include "rtl/variants/VariantCompare.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ui {
namespace {

using rtl::Variant;
using test::Text;
using test::TTestDataController;

// Rows as "level:record", group rows with their expansion.
std::vector<std::string> RowsOf(TTestDataController& controller) {
    std::vector<std::string> rows;
    for (int32_t row = 0; row < controller.GetRowCount(); ++row) {
        const TuiRowInfo info = controller.GetRowInfo(row);
        rows.push_back(std::to_string(info.Level) + (info.Expanded ? "+:" : ":") + std::to_string(info.RecordIndex));
    }
    return rows;
}

// The rows as the ranks made them, against the rows the comparisons make.
void ExpectAsCompared(TTestDataController& controller, const std::string& step) {
    const std::vector<std::string> ranked = RowsOf(controller);
    controller.SetOnCompare([](TuiCustomDataController&, int32_t, int32_t, int32_t, const Variant& a, const Variant& b,
                               int32_t& compare) { compare = rtl::VarCompare(a, b); });
    controller.DataControllerInfo().DataChanged();
    EXPECT_EQ(ranked, RowsOf(controller)) << step;
    controller.SetOnCompare(nullptr);
}

// Items 0 and 1 Integers of few values, 2 a text.
class ControllerRanks : public ::testing::Test {
protected:
    ControllerRanks() {
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.BeginUpdate();
        for (int32_t record = 0; record < 40; ++record) {
            FController.AddRecord(
                {Variant(Draw(6)), Variant(Draw(4)), Text(std::string(1, char('a' + Draw(5))).c_str())});
        }
        FController.EndUpdate();
    }
    int32_t Draw(uint32_t count) { return static_cast<int32_t>(FRandom() % count); }

    std::mt19937 FRandom{4242};
    TTestDataController FController;
};

// Sorted one way the field's ranks are kept; after each change the sort the other way must rank the field anew.
TEST_F(ControllerRanks, KeptRanksGoWhenTheRecordsTheyDescribeChange) {
    TTestDataController& c = FController;
    const auto filterBy1 = [&](bool active) {
        if (c.Filter().HasNoConditions()) {
            c.Filter().AddItem(nullptr, c.GetItem(1), fokGreater, 1, u"");
        }
        c.Filter().SetActive(active);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"values set in a lock",
         [&] {
             c.BeginUpdate();
             for (int32_t record = 0; record < c.GetRecordCount(); record += 3) {
                 c.SetValue(record, 0, Variant(Draw(6) + 10));
             }
             c.EndUpdate();
         }},
        {"one value set", [&] { c.SetValue(11, 0, Variant(-3)); }},
        {"a record added",
         [&] {
             c.AddRecord({Variant(-4), Variant(1), Text("q")});
         }},
        {"a record deleted", [&] { c.DeleteRecord(7); }},
        {"filtered", [&] { filterBy1(true); }},
        {"unfiltered", [&] { filterBy1(false); }},
    };
    for (const int32_t grouped : {-1, 2}) {
        if (grouped >= 0) {
            c.Groups().ChangeItemGroupIndex(grouped, 0);
            c.Groups().FullExpand();
        }
        for (const auto& [name, change] : changes) {
            c.ChangeSortOrder(0, soAscending);
            change();
            c.ChangeSortOrder(0, soDescending);
            ExpectAsCompared(c, std::string(name) + (grouped >= 0 ? ", grouped" : ""));
        }
    }
}

// A grouping field's ranks tell its groups apart; after a change of its values the grouping ranks it anew.
TEST_F(ControllerRanks, GroupsFollowTheirFieldsRanksAsTheyChange) {
    TTestDataController& c = FController;
    c.BeginUpdate();
    c.Groups().ChangeItemGroupIndex(1, 0);
    c.Groups().ChangeItemGroupIndex(2, 1);
    c.ChangeSortOrder(0, soAscending);
    c.EndUpdate();
    c.Groups().FullExpand();
    ExpectAsCompared(c, "two levels");
    for (const int32_t record : {3, 17, 30}) {
        c.ChangeSortOrder(2, soAscending);
        c.SetValue(record, 1, Variant(record % 3 + 1));
        c.SetValue(record, 2, Text("b"));
        c.ChangeSortOrder(2, soDescending);
        c.Groups().FullExpand();
        ExpectAsCompared(c, "record " + std::to_string(record) + " regrouped");
    }
}

// Nine fields of 300 values each need more than 64 bits of packed ranks: the records are compared rank by rank.
TEST_F(ControllerRanks, FieldsWhoseRanksDoNotFitOneKeyAreComparedRankByRank) {
    TTestDataController controller;
    for (int32_t item = 0; item < 9; ++item) {
        controller.AddTypedItem(&TuiIntegerValueType::Instance());
    }
    controller.BeginUpdate();
    controller.SetRecordCount(600);
    for (int32_t record = 0; record < 600; ++record) {
        for (int32_t item = 0; item < 9; ++item) {
            controller.SetValue(record, item, Variant(Draw(300)));
        }
    }
    for (int32_t item = 0; item < 9; ++item) {
        controller.ChangeSortOrder(item, item % 2 ? soDescending : soAscending);
    }
    controller.EndUpdate();
    ExpectAsCompared(controller, "nine fields");
}

// Numbers rank as their value type orders them: nulls first, a Float's NaN before the numbers, -0 equal to 0; ties
// keep the records' order in both directions.
TEST(ControllerNumberRanks, NullsNaNsAndZerosRankAsTheValueTypeOrdersThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        const char* Name;
        TuiValueTypeClass ValueType;
        std::vector<Variant> Values;
        std::vector<int32_t> Ascending;
        std::vector<int32_t> Descending;
    };
    const TCase cases[] = {
        {"floats",
         &TuiFloatValueType::Instance(),
         {Variant(3.5), Variant(nan), Variant::Null(), Variant(-0.0), Variant(0.0), Variant(-2.0), Variant(nan),
          Variant::Null()},
         {2, 7, 1, 6, 5, 3, 4, 0},
         {0, 3, 4, 5, 1, 6, 2, 7}},
        {"integers",
         &TuiIntegerValueType::Instance(),
         {Variant(4), Variant::Null(), Variant(-4), Variant(4), Variant(0)},
         {1, 2, 4, 0, 3},
         {0, 3, 4, 2, 1}},
        {"currency",
         &TuiCurrencyValueType::Instance(),
         {Variant(rtl::Currency::FromScaled(-1)), Variant::Null(), Variant(rtl::Currency::FromScaled(1)),
          Variant(rtl::Currency::FromScaled(-1))},
         {1, 0, 3, 2},
         {2, 0, 3, 1}},
    };
    for (const TCase& c : cases) {
        TTestDataController controller;
        controller.AddTypedItem(c.ValueType);
        controller.BeginUpdate();
        for (const Variant& value : c.Values) {
            controller.AddRecord({value});
        }
        controller.EndUpdate();
        controller.ChangeSortOrder(0, soAscending);
        EXPECT_EQ(controller.FilteredRecords(), c.Ascending) << c.Name;
        controller.ChangeSortOrder(0, soDescending);
        EXPECT_EQ(controller.FilteredRecords(), c.Descending) << c.Name;
    }
}

// Keys already in order are ranked and sorted in one pass; any other list goes the general way. Each list, sorted both
// ways, alone and under a grouping, filtered, and refilled in a lock in the order it was sorted (as a list is imported
// into a grid sorted by line number), gives the rows of the comparisons.
TEST(ControllerNumberRanks, KeysAlreadyInOrderSortAsCompared) {
    const Variant null = Variant::Null();
    const std::vector<std::pair<const char*, std::vector<Variant>>> lists = {
        {"in order", {Variant(1), Variant(2), Variant(3), Variant(5), Variant(8), Variant(13)}},
        {"reversed", {Variant(13), Variant(8), Variant(5), Variant(3), Variant(2), Variant(1)}},
        {"ties in order", {Variant(1), Variant(1), Variant(2), Variant(2), Variant(2), Variant(3)}},
        {"one out of place", {Variant(1), Variant(2), Variant(9), Variant(3), Variant(4), Variant(5)}},
        {"the last out of place", {Variant(1), Variant(2), Variant(3), Variant(4), Variant(5), Variant(0)}},
        {"nulls first", {null, null, Variant(-1), Variant(0), Variant(0), Variant(7)}},
        {"a null among them", {Variant(-1), Variant(0), null, Variant(0), Variant(7), Variant(8)}},
    };
    for (const auto& [name, keys] : lists) {
        for (const bool grouped : {false, true}) {
            TTestDataController c;
            c.AddTypedItem(&TuiIntegerValueType::Instance());
            c.AddTypedItem(&TuiIntegerValueType::Instance());
            c.BeginUpdate();
            for (size_t record = 0; record < keys.size(); ++record) {
                c.AddRecord({keys[record], Variant(static_cast<int32_t>(record % 2))});
            }
            if (grouped) {
                c.Groups().ChangeItemGroupIndex(1, 0);
            }
            c.EndUpdate();
            c.Groups().FullExpand();
            const std::string step = std::string(name) + (grouped ? ", grouped" : "");
            for (const TuiDataSortOrder order : {soAscending, soDescending}) {
                c.ChangeSortOrder(0, order);
                ExpectAsCompared(c, step + (order == soAscending ? ", ascending" : ", descending"));
            }
            c.ChangeSortOrder(0, soAscending);
            const std::vector<int32_t> sorted = c.FilteredRecords();
            c.BeginUpdate();
            c.SetRecordCount(0);
            c.SetRecordCount(static_cast<int32_t>(sorted.size()));
            for (size_t record = 0; record < sorted.size(); ++record) {
                c.SetValue(static_cast<int32_t>(record), 0, keys[static_cast<size_t>(sorted[record])]);
                c.SetValue(static_cast<int32_t>(record), 1, Variant(sorted[record] % 2));
            }
            c.EndUpdate();
            c.Groups().FullExpand();
            ExpectAsCompared(c, step + ", refilled in order");
            c.Filter().AddItem(nullptr, c.GetItem(0), fokNotEqual, 2, u"");
            c.Filter().SetActive(true);
            ExpectAsCompared(c, step + ", filtered");
        }
    }
}

} // namespace
} // namespace ui
