// A column edited by a radio group: its rows are as high as the group's items need, each item a line of text high.

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/editors/choice/radiogroup/uiRadioGroupProperties.h"
#include "ui/editors/choice/uiButtonGroupViewData.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Uses the base layout fixture as it is; the test fills and lays out the view itself.
class GridRadioGroupColumnTest : public ui_test::GridTableLayoutTest {};

TEST_F(GridRadioGroupColumnTest, TheRowsAreAsHighAsTheGroupsItems) {
    Fill(3);
    // The height of a plain text row, taken before column 0 becomes a radio group, is the baseline
    // for the growth check.
    const int32_t lineRow = Layout().DataRowHeight();
    TuiGridColumn* kind = View->Columns(0);
    // The cast below relies on this call having made the column's properties a radio group.
    kind->SetPropertiesClass(&TuiRadioGroupProperties::StaticClass());
    auto& radio = static_cast<TuiRadioGroupProperties&>(*kind->Properties());
    for (const char16_t* caption : {u"Goods", u"Service", u"Other"}) {
        static_cast<TuiButtonGroupItem*>(radio.Items().Add())->SetCaption(caption);
    }
    TuiGridTableViewInfo& viewInfo = Layout();
    // Three items, each a text line high, need more than two plain rows.
    EXPECT_GT(viewInfo.DataRowHeight(), 2 * lineRow);
    const int32_t line = View->ViewInfo().FontHeight(nullptr);
    for (int32_t row = 0; row < 3; ++row) {
        const TuiGridDataCellViewInfo& cell = ui_test::DataRowAt(viewInfo, row).Cells(0);
        // Each cell's edit view info must be a button group with one bound per item, each at least
        // a line high and inside the cell.
        const auto* group = dynamic_cast<const TuiButtonGroupViewInfo*>(&cell.EditViewInfo());
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->ItemBounds.size(), 3u);
        for (const vcl::TRect& item : group->ItemBounds) {
            EXPECT_GE(item.Height(), line) << "row " << row;
            EXPECT_GE(item.Top, cell.Bounds().Top) << "row " << row;
            EXPECT_LE(item.Bottom, cell.Bounds().Bottom) << "row " << row;
        }
    }
}

} // namespace
} // namespace ui
