// Amounts typed into the column a table view is sorted by, as someone fills them in row by row: Enter posts the amount
// and the record takes its place in the order, keeping the focus; Down posts it and focuses the record that stood
// right below the edited one, wherever the edited record went (on the last row it posts as Enter does); the view
// scrolls only as far as keeping the focused row in sight needs. With and without the records grouped.

#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/controller/GridTableOnScreenTest.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ui {
namespace {

constexpr int32_t RecordCount = 30;
constexpr int32_t NameColumn = 0;
constexpr int32_t AmountColumn = 1;
constexpr int32_t GroupColumn = 2;

// Record i is named "r" and its two digits, holds the amount (i + 1) * 10 and belongs to group "A" when i is even,
// "B" when odd.
std::u16string NameOf(int32_t record) {
    const std::string name = (record < 10 ? "r0" : "r") + std::to_string(record);
    return {name.begin(), name.end()};
}

class GridSortedColumnEditingTest : public ui_test::GridTableOnScreenTest {
protected:
    void SetUp() override {
        GridTableOnScreenTest::SetUp();
        const struct {
            const char16_t* Caption;
            const TuiValueType* Type;
        } columns[] = {{u"Name", &TuiStringValueType::Instance()},
                       {u"Amount", &TuiIntegerValueType::Instance()},
                       {u"Group", &TuiStringValueType::Instance()}};
        for (const auto& column : columns) {
            TuiGridColumn* created = View->CreateColumn();
            Data().ChangeValueTypeClass(created->Index(), column.Type);
            created->SetCaption(column.Caption);
            created->SetWidth(100);
        }
        View->BeginUpdate();
        Data().SetRecordCount(RecordCount);
        for (int32_t record = 0; record < RecordCount; ++record) {
            Data().SetValue(record, NameColumn, rtl::Variant(NameOf(record).c_str()));
            Data().SetValue(record, AmountColumn, rtl::Variant((record + 1) * 10));
            Data().SetValue(record, GroupColumn, rtl::Variant(record % 2 == 0 ? u"A" : u"B"));
        }
        View->Columns(AmountColumn)->SetSortOrder(soAscending);
        View->EndUpdate();
        ShowData();
        ASSERT_TRUE(View->Site().Focused());
    }

    void GroupByTheGroupColumn() {
        View->Columns(GroupColumn)->SetGroupIndex(0);
        Data().Groups().FullExpand();
        ui_test::ProcessPendingMessages();
    }
    TuiGridTableController& Controller() { return View->Controller(); }
    // The name a row shows: its record's name, or the group row's "[" group "]".
    std::u16string NameAt(int32_t row) {
        const TuiRowInfo info = Data().GetRowInfo(row);
        if (Data().Groups().GroupingFieldCount() > info.Level) {
            return u"[" + rtl::VarToStr(Data().GetValue(info.RecordIndex, GroupColumn)) + u"]";
        }
        return rtl::VarToStr(Data().GetValue(info.RecordIndex, NameColumn)).c_str();
    }
    int32_t RowOf(const std::u16string& name) {
        for (int32_t row = 0; row < Data().GetRowCount(); ++row) {
            if (NameAt(row) == name) {
                return row;
            }
        }
        return -1;
    }
    std::u16string FocusedName() { return NameAt(Data().GetFocusedRowIndex()); }
    // The amounts down the rows, each record's own: the sorted order holds when they ascend within each group.
    bool AmountsAscendInEachGroup() {
        int32_t previous = -1;
        for (int32_t row = 0; row < Data().GetRowCount(); ++row) {
            const TuiRowInfo info = Data().GetRowInfo(row);
            if (Data().Groups().GroupingFieldCount() > info.Level) {
                previous = -1;
                continue;
            }
            const int32_t amount = rtl::VarToInteger(Data().GetValue(info.RecordIndex, AmountColumn));
            if (amount < previous) {
                return false;
            }
            previous = amount;
        }
        return true;
    }
    // The user scrolls the top row to top, puts the focus on the named record's amount and types the text there.
    void TypeAmount(int32_t top, const std::u16string& name, const char16_t* text) {
        Controller().SetTopRecordIndex(top);
        ASSERT_TRUE(Controller().FocusRowAt(RowOf(name)));
        Controller().SetFocusedItem(View->Columns(AmountColumn));
        ui_test::ProcessPendingMessages();
        ASSERT_EQ(Controller().TopRecordIndex(), top) << "the edited row is in sight";
        Type(text);
    }
    // One character at a time, each to the window that has the focus when it comes (the first opens the editor).
    void Type(const std::u16string& text) {
        for (const char16_t character : text) {
            const char16_t one[] = {character, 0};
            ui_test::TypeText(one);
        }
        ASSERT_TRUE(Controller().EditingController().IsEditing());
    }
    // Where the top row must be to show the focused row when it was at top before: unchanged while the row is in
    // sight, else just far enough that it shows first or last; never so far down that the last page is not full.
    int32_t TopShowing(int32_t top, int32_t visible, int32_t row) {
        if (row < top) {
            return row;
        }
        return std::min(row < top + visible ? top : row - visible + 1, std::max(Data().GetRowCount() - visible, 0));
    }
};

struct TSortedEditCase {
    const char* What;
    bool Grouped;
    bool Filtered;          // only amounts below 500 pass
    int32_t Top;            // the top row the user scrolled to
    const char16_t* Edited; // the record whose amount is typed
    const char16_t* Typed;
    uint16_t Key;
    const char16_t* Focused; // the record that has the focus afterwards
    int32_t EditedRow;       // where the edited record stands afterwards
};

void PrintTo(const TSortedEditCase& test, std::ostream* out) {
    *out << test.What;
}

constexpr uint16_t Enter = VK_RETURN;
constexpr uint16_t Down = VK_DOWN;

// Ungrouped, r14 (150) stands at row 14; grouped, group A's row is 0 and r14 stands at row 8 (the seven even records
// before it), group B's row is 16.
const TSortedEditCase SortedEditCases[] = {
    {"Enter, moves up in sight", false, false, 10, u"r14", u"115", Enter, u"r14", 11},
    {"Enter, moves up out of sight to the first row", false, false, 10, u"r14", u"5", Enter, u"r14", 0},
    {"Enter, moves down in sight", false, false, 10, u"r14", u"175", Enter, u"r14", 16},
    {"Enter, moves down out of sight to the last row", false, false, 10, u"r14", u"999", Enter, u"r14", 29},
    {"Enter, stays", false, false, 10, u"r14", u"155", Enter, u"r14", 14},
    {"Down, moves up in sight", false, false, 10, u"r14", u"115", Down, u"r15", 11},
    {"Down, moves up out of sight to the first row", false, false, 10, u"r14", u"5", Down, u"r15", 0},
    {"Down, moves down in sight", false, false, 10, u"r14", u"175", Down, u"r15", 16},
    {"Down, moves down out of sight to the last row", false, false, 10, u"r14", u"999", Down, u"r15", 29},
    {"Down, moves one place down", false, false, 10, u"r14", u"165", Down, u"r15", 15},
    {"Down, stays", false, false, 10, u"r14", u"155", Down, u"r15", 14},
    {"Down from the first row to the last", false, false, 0, u"r00", u"999", Down, u"r01", 29},
    {"grouped, Enter, to the first of its group", true, false, 0, u"r14", u"5", Enter, u"r14", 1},
    {"grouped, Enter, to the last of its group", true, false, 0, u"r14", u"999", Enter, u"r14", 15},
    {"grouped, Down, to the first of its group", true, false, 0, u"r14", u"5", Down, u"r16", 1},
    {"grouped, Down, to the last of its group", true, false, 0, u"r14", u"999", Down, u"r16", 15},
    {"grouped, Down from the last of a group to the next group's row", true, false, 8, u"r28", u"5", Down, u"[B]", 1},
    // An amount the filter refuses takes the record out of the rows: Enter focuses what Down focuses, the record that
    // stood right below; below the last row, the one above.
    {"filtered, Enter, leaves", false, true, 10, u"r14", u"999", Enter, u"r15", -1},
    {"filtered, Down, leaves", false, true, 10, u"r14", u"999", Down, u"r15", -1},
    {"filtered, Enter on the first row, leaves", false, true, 0, u"r00", u"999", Enter, u"r01", -1},
    {"filtered, Enter on the last row, leaves", false, true, 19, u"r29", u"999", Enter, u"r28", -1},
    {"filtered, Down on the last row, leaves", false, true, 19, u"r29", u"999", Down, u"r28", -1},
    {"filtered, Down on the last row, stays", false, true, 19, u"r29", u"295", Down, u"r29", 29},
    {"grouped, filtered, Enter, leaves", true, true, 0, u"r14", u"999", Enter, u"r16", -1},
    {"grouped, filtered, Down, leaves", true, true, 0, u"r14", u"999", Down, u"r16", -1},
    {"grouped, filtered, Enter on the last of a group, leaves", true, true, 8, u"r28", u"999", Enter, u"[B]", -1},
    {"grouped, filtered, Down on the last of a group, leaves", true, true, 8, u"r28", u"999", Down, u"[B]", -1},
};

class GridSortedColumnEditingCases : public GridSortedColumnEditingTest,
                                     public testing::WithParamInterface<TSortedEditCase> {};

TEST_P(GridSortedColumnEditingCases, APostedAmountTakesItsPlaceAndTheFocusGoesWhereTheKeySays) {
    const TSortedEditCase& test = GetParam();
    if (test.Grouped) {
        GroupByTheGroupColumn();
    }
    if (test.Filtered) {
        Data().Filter().AddItem(nullptr, View->Columns(AmountColumn), fokLess, rtl::Variant(500), u"500");
        Data().Filter().SetActive(true);
        ui_test::ProcessPendingMessages();
    }
    const int32_t visible = Controller().VisibleRecordCount();
    ASSERT_GE(visible, 8);
    TypeAmount(test.Top, test.Edited, test.Typed);
    ui_test::PressKey(test.Key);
    EXPECT_FALSE(Data().IsEditingRecord()) << "the amount is posted";
    EXPECT_EQ(RowOf(test.Edited), test.EditedRow);
    EXPECT_TRUE(AmountsAscendInEachGroup());
    EXPECT_EQ(FocusedName(), test.Focused);
    const int32_t focusedRow = Data().GetFocusedRowIndex();
    EXPECT_EQ(Controller().TopRecordIndex(), TopShowing(test.Top, visible, focusedRow))
        << "focused row " << focusedRow << ", " << visible << " rows in sight";
}

INSTANTIATE_TEST_SUITE_P(Moves, GridSortedColumnEditingCases, testing::ValuesIn(SortedEditCases),
                         [](const testing::TestParamInfo<TSortedEditCase>& info) {
                             std::string name;
                             for (const char* c = info.param.What; *c != 0; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// The last group holds one record, whose edit takes it out of the filter: Enter, and Down on that last row, post the
// record (Escape then takes nothing back) and focus the nearest row above that shows another record, the last of the
// group before; the group's own row, which names the same record, goes with it.
TEST_F(GridSortedColumnEditingTest, EnterOrDownPostsTheOnlyRecordOfTheLastGroupAnEditTakesOutOfTheFilter) {
    Data().SetValue(29, GroupColumn, rtl::Variant(u"C"));
    GroupByTheGroupColumn();
    Data().Filter().AddItem(nullptr, View->Columns(AmountColumn), fokLess, rtl::Variant(500), u"500");
    Data().Filter().SetActive(true);
    ui_test::ProcessPendingMessages();
    for (const uint16_t key : {Enter, Down}) {
        SCOPED_TRACE(key == Enter ? "Enter" : "Down");
        Controller().SetTopRecordIndex(Data().GetRowCount());
        TypeAmount(Controller().TopRecordIndex(), u"r29", u"999");
        ui_test::PressKey(key);
        EXPECT_FALSE(Data().IsEditingRecord()) << "the amount is posted";
        EXPECT_EQ(RowOf(u"r29"), -1);
        EXPECT_EQ(RowOf(u"[C]"), -1) << "the group goes with its only record";
        EXPECT_EQ(FocusedName(), u"r27");
        ui_test::PressKey(VK_ESCAPE);
        EXPECT_EQ(rtl::VarToInteger(Data().GetValue(29, AmountColumn)), 999) << "Escape takes nothing back";
        Data().SetValue(29, AmountColumn, rtl::Variant(300));
        Data().Groups().FullExpand();
        ui_test::ProcessPendingMessages();
    }
}

// Amounts that send each record far down or to the top in turn, typed row by row from the first row with Down: every
// record has the focus at some step, and each step focuses the record that stood right below the edited one.
TEST_F(GridSortedColumnEditingTest, TypingAmountsRowByRowReachesEveryRecord) {
    std::set<std::u16string> reached;
    Controller().FocusRowAt(0);
    Controller().SetFocusedItem(View->Columns(AmountColumn));
    for (int32_t step = 0; step < 3 * RecordCount && Data().GetFocusedRowIndex() < RecordCount - 1; ++step) {
        const int32_t row = Data().GetFocusedRowIndex();
        reached.insert(FocusedName());
        const std::u16string below = NameAt(row + 1);
        const std::string amount = std::to_string(step % 2 == 0 ? 1000 + step : step);
        Type(std::u16string(amount.begin(), amount.end()));
        ui_test::PressKey(VK_DOWN);
        ASSERT_EQ(FocusedName(), below) << "step " << step;
        ASSERT_TRUE(AmountsAscendInEachGroup()) << "step " << step;
    }
    reached.insert(FocusedName());
    EXPECT_EQ(reached.size(), static_cast<size_t>(RecordCount));
}

// Ins opens a new record above the focused one; a key that leaves it with nothing typed drops it, and the focus
// goes where it would have gone from the row the new record stood on had it never been opened.
struct TLeftEmptyCase {
    const char* What;
    bool Grouped;
    const char16_t* Inserted; // the record Ins is pressed on
    uint16_t Key;
    vcl::TShiftState Shift;
    const char16_t* Focused;
};

TEST_F(GridSortedColumnEditingTest, ANewRecordLeftEmptyIsDroppedAndTheFocusMovesFromWhereItStood) {
    const TLeftEmptyCase cases[] = {
        {"Down", false, u"r14", VK_DOWN, {}, u"r14"},
        {"Up", false, u"r14", VK_UP, {}, u"r13"},
        {"Down on the last record", false, u"r29", VK_DOWN, {}, u"r29"},
        {"Down on the first record", false, u"r00", VK_DOWN, {}, u"r00"},
        {"Ctrl+End", false, u"r14", VK_END, {vcl::ssCtrl}, u"r29"},
        {"grouped, Down", true, u"r14", VK_DOWN, {}, u"r14"},
        {"grouped, Up", true, u"r14", VK_UP, {}, u"r12"},
    };
    for (const TLeftEmptyCase& test : cases) {
        SCOPED_TRACE(test.What);
        if (test.Grouped) {
            GroupByTheGroupColumn();
        }
        ASSERT_TRUE(Controller().FocusRowAt(RowOf(test.Inserted)));
        Controller().SetFocusedItem(View->Columns(AmountColumn));
        ui_test::ProcessPendingMessages();
        ui_test::PressKey(VK_INSERT);
        ASSERT_TRUE(Data().IsEditingRecord());
        ASSERT_EQ(Data().GetRecordCount(), RecordCount + 1);
        ui_test::PressKey(test.Key, test.Shift);
        EXPECT_FALSE(Data().IsEditingRecord());
        EXPECT_EQ(Data().GetRecordCount(), RecordCount) << "the empty record is dropped";
        EXPECT_EQ(FocusedName(), test.Focused);
    }
}

} // namespace
} // namespace ui
