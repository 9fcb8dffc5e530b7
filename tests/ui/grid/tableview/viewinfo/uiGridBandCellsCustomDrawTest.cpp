// The custom drawing of a table view's cells besides its data cells: each handler is handed the real cell view info
// it paints, whose bounds are what it may paint.

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;

using GridBandCellsCustomDrawTest = ui_test::GridTableLayoutTest;

// Integer division rounds the centre down, so a rect from 10 to 21 gives 15.
vcl::TPoint CentreOf(const vcl::TRect& rect) {
    return vcl::Point((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
}

// Fill gives the "No" column the distinct values 1 to 4, so grouping by it makes four group rows
// of one record each.
TEST_F(GridBandCellsCustomDrawTest, AGroupRowsHandlerIsHandedItsGroupCellAndPaintsIt) {
    Fill(4);
    View->Columns(2)->SetGroupIndex(0);
    std::vector<TuiGridTableCellViewInfo*> handed;
    View->SetOnCustomDrawGroupCell(
        [&](TuiGridTableView&, TuiCanvas& canvas, TuiGridTableCellViewInfo* cell, bool& done) {
            handed.push_back(cell);
            // Only the group whose record index is 0 is left to the standard painting, with done
            // still false; every other group cell is filled lime and marked done.
            done = cell->GridRecord()->RecordIndex() != 0;
            if (done) {
                canvas.FillRectColor(cell->Bounds(), vcl::clLime);
            }
        });
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto painted = Paint();
    std::vector<TuiGridTableCellViewInfo*> groupCells;
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const auto* row = dynamic_cast<const TuiGridGroupRowViewInfo*>(&viewInfo.Rows(position));
        if (row == nullptr) {
            continue;
        }
        groupCells.push_back(&row->GroupCell());
        EXPECT_EQ(row->GroupCell().Bounds(), row->GroupCellBounds());
        // The pixel is taken two below the cell's top at its horizontal centre, and it must be
        // lime exactly where the handler painted.
        const vcl::TColor centre =
            painted->Surface.Pixel(CentreOf(row->GroupCellBounds()).X, row->GroupCellBounds().Top + 2);
        const bool handlerPainted = row->GroupCell().GridRecord()->RecordIndex() != 0;
        EXPECT_EQ(centre == RgbOf(vcl::clLime), handlerPainted) << "row " << position;
    }
    // Four group rows are expected, one per distinct value.
    ASSERT_EQ(groupCells.size(), 4u);
    // The handler must have been called once per group cell, in row order, with the very objects
    // the layout holds.
    EXPECT_EQ(handed, groupCells);
}

// Two count summaries, on columns 0 and 1, give the footer two cells.
TEST_F(GridBandCellsCustomDrawTest, AFooterCellGoesToItsColumnsHandlerFirstAndToTheViewsOnlyWhenNotDone) {
    Fill(10);
    View->OptionsView().SetFooter(true);
    TuiDataSummaryItems& items = View->DataController().Summary().FooterSummaryItems();
    for (const int column : {0, 1}) {
        auto& item = static_cast<TuiGridTableSummaryItem&>(items.AddItem());
        item.SetColumn(View->Columns(column));
        item.SetKind(skCount);
    }
    std::vector<std::string> calls;
    std::vector<vcl::TRect> bounds;
    // The column's handler marks its cell done, so the view's handler must not be called for
    // column 1.
    View->Columns(1)->SetOnCustomDrawFooterCell(
        [&](TuiGridTableView&, TuiCanvas& canvas, TuiGridColumnHeaderViewInfo* cell, bool& done) {
            calls.push_back("column");
            bounds.push_back(cell->Bounds());
            EXPECT_NE(dynamic_cast<TuiGridFooterCellViewInfo*>(cell), nullptr);
            canvas.FillRectColor(cell->Bounds(), vcl::clRed);
            done = true;
        });
    // The view's handler leaves done alone, so column 0's cell still gets the standard painting.
    View->SetOnCustomDrawFooterCell([&](TuiGridTableView&, TuiCanvas&, TuiGridColumnHeaderViewInfo* cell, bool&) {
        calls.push_back(&cell->Column() == View->Columns(0) ? "view 0" : "view 1");
        bounds.push_back(cell->Bounds());
    });
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto painted = Paint();
    const TuiGridFooterViewInfo& footer = viewInfo.Footer();
    ASSERT_EQ(footer.CellCount(), 2);
    // The cells are painted in column order, so the view's call for column 0 comes before column
    // 1's own handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"view 0", "column"}));
    EXPECT_EQ(bounds, (std::vector<vcl::TRect>{footer.Cells(0).Bounds, footer.Cells(1).Bounds}));
    EXPECT_EQ(painted->Surface.Pixel(CentreOf(footer.Cells(1).Bounds).X, CentreOf(footer.Cells(1).Bounds).Y),
              RgbOf(vcl::clRed));
    // Cell 0 is sampled one pixel below its top, where no red may show.
    EXPECT_NE(painted->Surface.Pixel(CentreOf(footer.Cells(0).Bounds).X, footer.Cells(0).Bounds.Top + 1),
              RgbOf(vcl::clRed))
        << "the view's handler left the other cell to the look";
}

// With the indicator and footer both on, the indicator has a header item, one item per laid-out
// row, and a footer item.
TEST_F(GridBandCellsCustomDrawTest, TheIndicatorsItemsAreHandedToTheViewsHandlerAsTheirOwnClassesWithTheirBounds) {
    Fill(3);
    View->OptionsView().SetIndicator(true);
    View->OptionsView().SetFooter(true);
    std::vector<vcl::TRect> handed;
    std::vector<const rtl::TMetaclass*> classes;
    View->SetOnCustomDrawIndicatorCell(
        [&](TuiGridTableView&, TuiCanvas& canvas, TuiCustomGridCellViewInfo* cell, bool& done) {
            handed.push_back(cell->Bounds());
            classes.push_back(&cell->ClassType());
            // Only row items are filled blue and marked done, so header and footer items keep
            // their standard look.
            if (const auto* row = dynamic_cast<TuiGridIndicatorRowItemViewInfo*>(cell)) {
                EXPECT_EQ(row->Row().Bounds().Top, cell->Bounds().Top);
                canvas.FillRectColor(cell->Bounds(), vcl::clBlue);
                done = true;
            }
        });
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto painted = Paint();
    const TuiGridIndicatorViewInfo& indicator = viewInfo.Indicator();
    // The expected order is the header item, then each row's item in row order, then the footer
    // item.
    std::vector<vcl::TRect> expected{indicator.HeaderItemBounds()};
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        expected.push_back(indicator.RowItemBounds(viewInfo.Rows(position)));
    }
    expected.push_back(indicator.FooterItemBounds());
    EXPECT_EQ(handed, expected);
    std::vector<const rtl::TMetaclass*> expectedClasses{&TuiGridIndicatorHeaderItemViewInfo::StaticClass()};
    // One row item class is expected per laid-out row.
    expectedClasses.insert(expectedClasses.end(), static_cast<size_t>(viewInfo.RowCount()),
                           &TuiGridIndicatorRowItemViewInfo::StaticClass());
    expectedClasses.push_back(&TuiGridIndicatorFooterItemViewInfo::StaticClass());
    EXPECT_EQ(classes, expectedClasses);
    // Each row item's centre must be blue, which shows the handler painted inside the bounds it
    // was handed.
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const vcl::TRect item = indicator.RowItemBounds(viewInfo.Rows(position));
        EXPECT_EQ(painted->Surface.Pixel(CentreOf(item).X, CentreOf(item).Y), RgbOf(vcl::clBlue));
    }
}

} // namespace
} // namespace ui
