/*
 * Checks the two special rows of a grid table view, the filter row and the new item row, after
 * both are made visible over twenty filled records. Each test lays the view out through the
 * GridTableLayoutTest fixture and inspects the resulting view info. It checks where the special
 * rows sit between the header and the first data row, what their hit tests name, and which pixels
 * a paint gives their content, info text and separators. It also checks how the filter row changes
 * once a filter condition exists. The fixture's helpers find a rectangle's centre and count the
 * pixels of one colour in a painted surface.
 */
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Fixture whose SetUp fills the view and shows both special rows, so each test starts with the
// filter row at position 0 and the new item row at position 1.
class GridNewItemRowViewInfoTest : public ui_test::GridTableLayoutTest {
protected:
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        // Twenty records give the layout data rows below the special rows, which the tests measure
        // against.
        Fill(20);
        View->FilterRow().SetVisible(true);
        View->NewItemRow().SetVisible(true);
    }

    // The view's data is cast to TuiGridViewData to reach the filter row record and the new item
    // record that the hit tests expect.
    TuiGridViewData& ViewData() const { return static_cast<TuiGridViewData&>(View->ViewData()); }

    // Integer halving rounds down for positive sums, so a rect from 0 to 5 has its centre at 2.
    static vcl::TPoint CentreOf(const vcl::TRect& rect) {
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }

    // Pixels of area in painted that have colour.
    static int CountOf(const ui_test::TDibSurface& painted, const vcl::TRect& area, vcl::TColor color) {
        int count = 0;
        // Right and Bottom are excluded, so an area from 0,0 to 4,3 checks 12 pixels.
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                count += painted.Pixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    // Turns a colour that may be a system colour into its plain RGB value so it compares equal to
    // pixels read from the painted surface.
    static vcl::TColor Rgb(vcl::TColor color) { return static_cast<vcl::TColor>(vcl::ColorToRGB(color)); }
};

// Checks the stacking of header, filter row, new item row and rows area, and that hiding each
// special row drops it from the next layout.
TEST_F(GridNewItemRowViewInfoTest, TheFilterRowThenTheNewItemRowStandUnderTheHeaderAboveTheRecords) {
    TuiGridTableViewInfo& viewInfo = Layout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    ASSERT_EQ(viewInfo.SpecialRowCount(), 2);
    const TuiGridNewItemRowViewInfo& filter = viewInfo.SpecialRows(0);
    const TuiGridNewItemRowViewInfo& newItem = viewInfo.SpecialRows(1);
    EXPECT_EQ(filter.Kind(), TuiGridSpecialRowKind::Filter);
    EXPECT_EQ(newItem.Kind(), TuiGridSpecialRowKind::NewItem);
    // Both rows are read through the new item row type, but the filter row's view info must be of
    // the filter row class.
    EXPECT_EQ(&filter.ClassType(), &TuiGridFilterRowViewInfo::StaticClass());
    EXPECT_EQ(&newItem.ClassType(), &TuiGridNewItemRowViewInfo::StaticClass());
    // Each special row is one data row high plus a 6 pixel separator; with a 20 pixel data row
    // each is 26 high, and the filter row then spans from the header's bottom to 26 below it.
    const int32_t height = viewInfo.DataRowHeight() + 6;
    EXPECT_EQ(filter.Bounds(),
              (vcl::TRect{0, viewInfo.HeaderHeight(), viewInfo.DataWidth(), viewInfo.HeaderHeight() + height}));
    EXPECT_EQ(newItem.Bounds().Top, filter.Bounds().Bottom);
    EXPECT_EQ(newItem.Bounds().Height(), height);
    EXPECT_EQ(filter.SeparatorBounds().Height(), 6);
    // The records start right under the new item row, and the first row shown is record 0.
    EXPECT_EQ(viewInfo.Placement().RowsAreaBounds.Top, newItem.Bounds().Bottom);
    EXPECT_EQ(viewInfo.Rows(0).Bounds().Top, newItem.Bounds().Bottom);
    EXPECT_EQ(viewInfo.Rows(0).RowIndex(), 0);
    // With no filter defined, the filter row shows its prompt text.
    EXPECT_TRUE(filter.ShowsInfoText());
    EXPECT_EQ(filter.InfoText(), u"Click here to define a filter");
    EXPECT_EQ(newItem.InfoText(), u"Click here to add a new row");

    // Hiding a special row is enough for the next Layout to drop it; with both hidden, the first
    // data row sits directly under the header.
    View->FilterRow().SetVisible(false);
    ASSERT_EQ(Layout().SpecialRowCount(), 1);
    EXPECT_EQ(Layout().SpecialRows(0).Kind(), TuiGridSpecialRowKind::NewItem);
    View->NewItemRow().SetVisible(false);
    EXPECT_EQ(Layout().SpecialRowCount(), 0);
    EXPECT_EQ(Layout().Rows(0).Bounds().Top, Layout().HeaderHeight());
}

// Points in each special row, one of them inside the filter row's separator, must hit that row's
// record and the column under them.
TEST_F(GridNewItemRowViewInfoTest, HitTestsNameTheSpecialRowsRecordsAndCellsAndThoseBelowTheirs) {
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto underColumn = [&](int32_t column, int32_t y) {
        return vcl::Point(CentreOf(viewInfo.ColumnHeaders(column).Bounds()).X, y);
    };
    struct Case {
        vcl::TPoint Point;
        TuiCustomGridRecord* Record;
        TuiGridColumn* Column;
    } const cases[] = {
        {underColumn(1, CentreOf(viewInfo.SpecialRows(0).Bounds()).Y), ViewData().FilterRow(), View->Columns(1)},
        {{2, viewInfo.SpecialRows(0).SeparatorBounds().Top + 1}, ViewData().FilterRow(), View->Columns(0)},
        {underColumn(0, CentreOf(viewInfo.SpecialRows(1).Bounds()).Y), ViewData().NewItemRecord(), View->Columns(0)},
    };
    for (const Case& c : cases) {
        TuiCustomGridHitTest& hitTest = viewInfo.GetHitTest(c.Point);
        // Each hit must report code 107 before it is cast to the record cell hit test; the point
        // is printed on failure.
        ASSERT_EQ(hitTest.GetHitTestCode(), 107) << c.Point.X << "," << c.Point.Y;
        EXPECT_EQ(static_cast<TuiGridRecordCellHitTest&>(hitTest).GridRecord(), c.Record);
        EXPECT_EQ(static_cast<TuiGridRecordCellHitTest&>(hitTest).Item(), c.Column);
    }
    // A point in the first data row gives the same code and names record 0.
    TuiCustomGridHitTest& cell = viewInfo.GetHitTest(CentreOf(viewInfo.Rows(0).Bounds()));
    EXPECT_EQ(cell.GetHitTestCode(), 107);
    EXPECT_EQ(static_cast<TuiGridRecordHitTest&>(cell).GridRecord(), View->ViewData().GetRecordAt(0));
}

// Painting twice must give the same pixels, so a paint changes nothing it later depends on; then
// each special row's background, info text and separator colours are checked.
TEST_F(GridNewItemRowViewInfoTest, PaintingShowsTheInfoTextsAndTheSeparatorsAndTwiceGivesTheSamePixels) {
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto painted = Paint();
    EXPECT_EQ(painted->Surface.Pixels(), Paint()->Surface.Pixels());
    for (int32_t position = 0; position < 2; ++position) {
        const TuiGridNewItemRowViewInfo& row = viewInfo.SpecialRows(position);
        TuiDrawParams params;
        // The row's own info text parameters give the expected background and text colours.
        row.GetInfoTextParams(params);
        const vcl::TRect content = row.ContentBounds();
        EXPECT_EQ(painted->Surface.Pixel(content.Left + 2, content.Top + 2), Rgb(params.Color)) << position;
        // More than ten pixels in the text colour show that the info text was drawn inside its
        // bounds.
        EXPECT_GT(CountOf(painted->Surface, row.InfoTextBounds(), Rgb(params.TextColor)), 10) << position;
        const vcl::TRect separator = row.SeparatorBounds();
        EXPECT_EQ(painted->Surface.Pixel(CentreOf(separator).X, CentreOf(separator).Y), Rgb(row.SeparatorColor()))
            << position;
        EXPECT_EQ(CountOf(painted->Surface, row.Bounds(), vcl::clFuchsia), 0) << position;
    }
}

// A filter condition on column 2 makes the filter row show cells instead of its prompt, while the
// new item row keeps its text.
TEST_F(GridNewItemRowViewInfoTest, WithAFilterSetTheFilterRowShowsItsCellsWithGridLinesInsteadOfTheText) {
    View->DataController().Filter().AddItem(nullptr, View->Columns(2), fokGreater, rtl::Variant(3), u"3");
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridNewItemRowViewInfo& filter = viewInfo.SpecialRows(0);
    EXPECT_FALSE(filter.ShowsInfoText());
    EXPECT_TRUE(viewInfo.SpecialRows(1).ShowsInfoText());
    const auto painted = Paint();
    const vcl::TColor line = Rgb(viewInfo.GridLineColor());
    const vcl::TRect content = filter.ContentBounds();
    // Each filter cell must have a grid line pixel at its right edge near the top and at the
    // content's bottom edge, so every cell is outlined.
    for (const vcl::TRect& cell : viewInfo.Placement().SpecialRows[0].Cells) {
        EXPECT_EQ(painted->Surface.Pixel(cell.Right - 1, content.Top + 2), line);
        EXPECT_EQ(painted->Surface.Pixel(cell.Left + 2, content.Bottom - 1), line);
    }
    // Repainting with a filter set must still give identical pixels.
    EXPECT_EQ(painted->Surface.Pixels(), Paint()->Surface.Pixels());
}

} // namespace
} // namespace ui
