/*
 * Tests how a table view turns its records into rows. With no grouping, each record is shown as a
 * data row. Grouping by a column puts group rows on top, and expanding a group reveals its data
 * rows. The tests also cover which keys a row consumes and when data rows become master rows
 * because the level has detail levels. Each test starts from the same four-record view built in
 * SetUp. Row() reads the rows back through the view data in their displayed order.
 */
#include "ui/grid/tableview/uiGridRows.h"

#include "rtl/WindowsApi.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Four records grouped by a "Region" column: two groups ("East", "West"), collapsed.
class GridRowsTest : public ui_test::GridOnFormTest {
protected:
    // Column 0 holds the region text and column 1 holds the integers 1 to 4. Grouping column 0
    // yields two groups, and each group holds two records.
    void SetUp() override {
        GridOnFormTest::SetUp();
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        TuiGridColumn* region = View->CreateColumn();
        region->SetCaption(u"Region");
        TuiGridColumn* amount = View->CreateColumn();
        View->DataController().ChangeValueTypeClass(amount->Index(), &TuiIntegerValueType::Instance());
        const char16_t* regions[] = {u"West", u"East", u"West", u"East"};
        // Wrapping the record count and the eight SetValue calls in BeginUpdate and EndUpdate lets
        // the view take the loaded data as one change.
        View->BeginUpdate();
        View->DataController().SetRecordCount(4);
        for (int32_t record = 0; record < 4; ++record) {
            View->DataController().SetValue(record, 0, rtl::Variant(regions[record]));
            View->DataController().SetValue(record, 1, rtl::Variant(record + 1));
        }
        View->EndUpdate();
    }
    // Looks up the row shown at a display index, not at a record index, so the index depends on
    // grouping and on whether groups are expanded.
    TuiCustomGridRow* Row(int32_t index) const {
        return dynamic_cast<TuiCustomGridRow*>(View->ViewData().GetRecordAt(index));
    }
    // Grouping starts with every group collapsed, so only the group rows are displayed.
    void Group() { View->Columns(0)->SetGroupIndex(0); }

    TuiGridTableView* View = nullptr;
};

TEST_F(GridRowsTest, RowsBelowTheGroupedItemCountAreGroupRowsTheOthersDataRows) {
    ASSERT_NE(dynamic_cast<TuiGridDataRow*>(Row(0)), nullptr);
    EXPECT_TRUE(Row(0)->SupportsCellSelection());
    EXPECT_TRUE(Row(0)->GetHasCells());
    Group();
    // The two groups ("East" and "West") collapse the four records to two displayed rows.
    ASSERT_EQ(View->ViewData().RecordCount(), 2);
    auto* group = dynamic_cast<TuiGridGroupRow*>(Row(0));
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->GetIsData());
    EXPECT_FALSE(group->SupportsCellSelection());
    EXPECT_EQ(group->GroupedColumn(), View->Columns(0));
    // Expanding the first group adds its two East records, so 2 + 2 = 4 rows; the West group row
    // moves down to index 3.
    Row(0)->SetExpanded(true);
    ASSERT_EQ(View->ViewData().RecordCount(), 4);
    EXPECT_NE(dynamic_cast<TuiGridGroupRow*>(Row(0)), nullptr);
    EXPECT_NE(dynamic_cast<TuiGridDataRow*>(Row(1)), nullptr);
}

TEST_F(GridRowsTest, ArrowsAndKeypadKeysExpandAndCollapseAGroupRowAndAreConsumed) {
    Group();
    struct Case {
        uint16_t Key;
        int32_t RowCount;
    };
    for (const Case& c : {Case{VK_RIGHT, 4}, Case{VK_LEFT, 2}, Case{VK_ADD, 4}, Case{VK_SUBTRACT, 2}}) {
        uint16_t key = c.Key;
        // KeyDown takes the key by reference, and a row that handles the key sets it to 0. The
        // loop cycles the same group row expanded, collapsed, expanded and collapsed, so each key
        // starts from the state the previous key left.
        Row(0)->KeyDown(key, {});
        EXPECT_EQ(key, 0) << c.Key;
        EXPECT_EQ(View->ViewData().RecordCount(), c.RowCount) << c.Key;
    }
    // VK_DOWN is not an expand or collapse key, so the row leaves it set for normal navigation.
    uint16_t other = VK_DOWN;
    Row(0)->KeyDown(other, {});
    EXPECT_EQ(other, VK_DOWN);
}

TEST_F(GridRowsTest, WithGroupsAlwaysExpandedNoKeyDoesAnythingAndDataRowsPassThemOn) {
    Group();
    // Groups that are always expanded cannot be collapsed, so the group row reports itself as not
    // expandable. Because the row count is read only after this, it already includes every data
    // row.
    View->DataController().SetOptions(View->DataController().Options() +
                                      TuiDataControllerOptions{dcoGroupsAlwaysExpanded});
    const int32_t rowCount = View->ViewData().RecordCount();
    ASSERT_NE(dynamic_cast<TuiGridGroupRow*>(Row(0)), nullptr);
    EXPECT_FALSE(Row(0)->GetExpandable());
    // With all groups expanded, the last displayed row is the last record of the last group, so it
    // is a data row.
    const int32_t dataRow = rowCount - 1;
    ASSERT_NE(dynamic_cast<TuiGridDataRow*>(Row(dataRow)), nullptr);
    for (uint16_t pressed : {uint16_t{VK_RIGHT}, uint16_t{VK_LEFT}, uint16_t{VK_ADD}, uint16_t{VK_SUBTRACT}}) {
        for (int32_t row : {0, dataRow}) {
            uint16_t key = pressed;
            Row(row)->KeyDown(key, {});
            // Neither the fixed group row nor the data row consumes the key, and the row count
            // checked below stays unchanged.
            EXPECT_EQ(key, pressed) << row;
        }
        EXPECT_EQ(View->ViewData().RecordCount(), rowCount);
    }
}

TEST_F(GridRowsTest, AGroupRowShowsTheCaptionAndTheGroupText) {
    Group();
    auto* east = dynamic_cast<TuiGridGroupRow*>(Row(0));
    ASSERT_NE(east, nullptr);
    // The caption is the column caption, then " : ", then the group's value. East is the first
    // group row, as in the first test.
    EXPECT_EQ(east->GetDisplayCaption(), u"Region : East");
    View->Columns(0)->SetAlternateCaption(u"Area");
    // The alternate caption replaces the column caption in the group row's text.
    EXPECT_EQ(east->GetDisplayCaption(), u"Area : East");
}

TEST_F(GridRowsTest, DataRowsOfAViewWithDetailLevelsAreMasterRows) {
    // Adding a child level below the view's level is enough to make the data rows master rows.
    View->Level()->Add();
    auto* master = dynamic_cast<TuiGridMasterDataRow*>(Row(0));
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->SupportsCellSelection());
    EXPECT_FALSE(master->GetExpanded());
    EXPECT_FALSE(master->HasDetailsWithData());
    EXPECT_TRUE(master->GetExpandable());
    EXPECT_TRUE(master->ExpandsOnDblClick());
    View->OptionsBehavior().SetExpandMasterRowOnDblClick(false);
    EXPECT_FALSE(master->ExpandsOnDblClick());
    // The master row has no details with data, so once the level hides tabs for empty details the
    // row is no longer expandable.
    View->Level()->Options().SetTabsForEmptyDetails(false);
    EXPECT_FALSE(master->GetExpandable());
    uint16_t key = VK_RIGHT;
    master->KeyDown(key, {});
    // A master row that cannot expand leaves VK_RIGHT untouched.
    EXPECT_EQ(key, VK_RIGHT);
}

} // namespace
} // namespace ui
