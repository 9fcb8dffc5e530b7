/*
 * Provides the shared fixture and checks for the table view's layout and painting tests. SetUp
 * puts a 400 by 300 grid on the form and shows a table view with the group-by box off on a new
 * level. Fill then adds three typed columns and their records, and GroupByThrees can regroup them.
 * Layout calculates the view info in given bounds, and Paint draws the view on a fresh DIB-backed
 * canvas. The tests call Layout before Paint, because Paint itself only hands the canvas to the
 * view's painter. The free helpers compare and count pixels, cast laid-out rows, and check that
 * the bands and rows stack without gaps.
 */
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"

#include "rtl/numbers/Currency.h"
#include "rtl/numbers/NumberConversions.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/view/uiGridPainter.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ui_test {

// The base SetUp runs first, so that Form and Grid exist before the grid is sized and the view is
// made on the form.
void GridTableLayoutTest::SetUp() {
    GridOnFormTest::SetUp();
    Grid->SetBounds(0, 0, 400, 300);
    View = new ui::TuiGridTableView(Form.get());
    // As in the application: the layout starts with the header; the box has tests of its own.
    View->OptionsView().SetGroupByBox(false);
    // The view is shown only once a level of the grid holds it, so this comes after the options
    // are set.
    Grid->Levels().Add().SetGridView(View);
}

// Assumes the view has no columns yet, because values are written to column indexes 0 to 2. The
// columns are 60, 80 and 100 wide, and record 3 gets "Item 3", 3 * 1250000 as a scaled currency,
// and the number 4.
void GridTableLayoutTest::Fill(int records) {
    const ui::TuiValueTypeClass types[] = {&ui::TuiStringValueType::Instance(), &ui::TuiCurrencyValueType::Instance(),
                                           &ui::TuiIntegerValueType::Instance()};
    const char16_t* captions[] = {u"Name", u"Amount", u"No"};
    // The columns and records are built inside one update, so the view sees the whole set only at
    // EndUpdate.
    View->BeginUpdate();
    for (int i = 0; i < 3; ++i) {
        ui::TuiGridColumn* column = View->CreateColumn();
        View->DataController().ChangeValueTypeClass(column->Index(), types[i]);
        column->SetCaption(captions[i]);
        column->SetWidth(60 + 20 * i);
    }
    // The record count is set before any SetValue, so that every record index written below
    // exists.
    View->DataController().SetRecordCount(records);
    for (int record = 0; record < records; ++record) {
        View->DataController().SetValue(record, 0, rtl::Variant(rtl::UnicodeString(u"Item ") + rtl::IntToStr(record)));
        View->DataController().SetValue(record, 1, rtl::Variant(rtl::Currency::FromScaled(record * 1250000)));
        View->DataController().SetValue(record, 2, rtl::Variant(record + 1));
    }
    View->EndUpdate();
}

// Overwrites the "No" values with record / 3, so four records give 0, 0, 0, 1: two groups, of
// three records and one record.
void GridTableLayoutTest::GroupByThrees() {
    View->BeginUpdate();
    for (int record = 0; record < View->DataController().GetRecordCount(); ++record) {
        View->DataController().SetValue(record, 2, rtl::Variant(record / 3));
    }
    View->EndUpdate();
    // Grouping by column 2 comes after EndUpdate, so it groups the values just written.
    View->Columns(2)->SetGroupIndex(0);
}

// Assumes the view's view info is a table view info, and recalculates the whole layout in bounds
// on each call.
ui::TuiGridTableViewInfo& GridTableLayoutTest::Layout(const vcl::TRect& bounds) {
    auto& viewInfo = static_cast<ui::TuiGridTableViewInfo&>(View->ViewInfo());
    viewInfo.CalculateInBounds(bounds);
    return viewInfo;
}

// top is a record index, which is handed to the table controller as the top record.
void GridTableLayoutTest::ScrollTo(int top) {
    View->Controller().SetTopRecordIndex(top);
}

void GridTableLayoutTest::ScrollLeftTo(int leftPos) {
    View->Controller().SetLeftPos(leftPos);
}

// Only the size of bounds is used, and the surface is filled fuchsia first, so any pixel the
// painter leaves alone keeps that colour.
std::unique_ptr<TGridCanvasSurface> GridTableLayoutTest::Paint(const vcl::TRect& bounds) {
    auto on = std::make_unique<TGridCanvasSurface>(bounds.Width(), bounds.Height());
    View->Painter().Paint(&on->Canvas);
    return on;
}

// Right and Bottom are excluded, and an empty area gives true. Both surfaces must cover the area,
// because nothing here checks their sizes.
bool SameArea(const TDibSurface& a, const TDibSurface& b, const vcl::TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Resolves a colour through ColorToRGB, so that it compares equal to the pixel value a surface
// reports.
vcl::TColor RgbOf(vcl::TColor color) {
    return static_cast<vcl::TColor>(vcl::ColorToRGB(color));
}

// The reference cast throws std::bad_cast when the row at position is a data row.
const ui::TuiGridGroupRowViewInfo& GroupRowAt(const ui::TuiGridTableViewInfo& viewInfo, int32_t position) {
    return dynamic_cast<const ui::TuiGridGroupRowViewInfo&>(viewInfo.Rows(position));
}

ui::TuiGridDataRowViewInfo& DataRowAt(const ui::TuiGridTableViewInfo& viewInfo, int32_t position) {
    return dynamic_cast<ui::TuiGridDataRowViewInfo&>(viewInfo.Rows(position));
}

// The pointer cast gives nullptr whenever RowOfRecord returns something other than a data row view
// info.
ui::TuiGridDataRowViewInfo* DataRowOfRecord(const ui::TuiGridTableViewInfo& viewInfo, int32_t rowIndex) {
    return dynamic_cast<ui::TuiGridDataRowViewInfo*>(viewInfo.RowOfRecord(rowIndex));
}

// The colour must match exactly, so callers pass it through RgbOf. Right and Bottom are excluded,
// and an empty area counts 0.
int CountPixels(const TDibSurface& surface, const vcl::TRect& area, vcl::TColor rgb) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            count += surface.Pixel(x, y) == rgb ? 1 : 0;
        }
    }
    return count;
}

namespace {

// The footer closes the rows area at the bottom of the bands; each cell lies in the band under its column's header.
void ExpectFooterInvariants(const ui::TuiGridTableViewInfo& viewInfo) {
    // The footer's top sits on the rows area's bottom whether the footer shows or not.
    const ui::TuiGridFooterViewInfo& footer = viewInfo.Footer();
    EXPECT_EQ(footer.Bounds().Top, viewInfo.Placement().RowsAreaBounds.Bottom);
    if (!footer.Visible()) {
        EXPECT_EQ(footer.Bounds().Height(), 0) << "a hidden footer takes no room";
        return;
    }
    // The indicator ends where the footer ends, so a filter bar at the bottom lies under both.
    EXPECT_EQ(footer.Bounds().Bottom, viewInfo.Placement().IndicatorBounds.Bottom) << "above a bottom filter bar";
    // Each footer cell must stay within its column header horizontally, and between the top of the
    // footer borders and the footer's bottom.
    for (int i = 0; i < footer.CellCount(); ++i) {
        const ui::TuiGridFooterCell& cell = footer.Cells(i);
        const vcl::TRect& header = viewInfo.ColumnHeaders(cell.ColumnIndex).Bounds();
        EXPECT_GE(cell.Bounds.Left, header.Left) << "footer cell " << i;
        EXPECT_LE(cell.Bounds.Right, header.Right) << "footer cell " << i;
        EXPECT_GE(cell.Bounds.Top, footer.BordersBounds().Top) << "footer cell " << i;
        EXPECT_LE(cell.Bounds.Bottom, footer.Bounds().Bottom) << "footer cell " << i;
    }
}

} // namespace

// contentLeft is where the header and rows start after horizontal scrolling. For example, client
// left 0, an indicator 12 wide and LeftPos 30 give -18.
void ExpectLayoutInvariants(const ui::TuiGridTableViewInfo& viewInfo) {
    const ui::TuiGridTablePlacement& placement = viewInfo.Placement();
    const vcl::TRect client = viewInfo.ClientBounds();
    const int contentLeft = client.Left + viewInfo.Indicator().Width() - viewInfo.LeftPos();
    EXPECT_EQ(placement.IndicatorBounds.Left, client.Left);
    EXPECT_EQ(placement.IndicatorBounds.Width(), viewInfo.Indicator().Width());
    // Top down: the group-by box, the filter bar at the top, the header; at the bottom the filter bar there.
    const bool barAtTop = viewInfo.FilterBar().AtTop();
    // With the bar at the top, the bands start under it; otherwise they start right under the
    // group-by box. A box of zero height makes that client.Top.
    const int bandsTop = barAtTop ? placement.FilterBarBounds.Bottom : placement.GroupByBoxBounds.Bottom;
    // A bar at the bottom ends the bands at its top; otherwise they reach the client's bottom.
    const int bandsBottom = barAtTop ? client.Bottom : placement.FilterBarBounds.Top;
    EXPECT_EQ(placement.GroupByBoxBounds.Top, client.Top);
    // A bottom filter bar must sit flush with the client's bottom edge.
    EXPECT_EQ(placement.FilterBarBounds.Top,
              barAtTop ? placement.GroupByBoxBounds.Bottom : client.Bottom - placement.FilterBarBounds.Height());
    EXPECT_EQ(placement.HeaderBounds.Top, bandsTop);
    EXPECT_EQ(placement.IndicatorBounds.Top, bandsTop);
    EXPECT_EQ(placement.IndicatorBounds.Bottom, bandsBottom);
    // Each header starts where the one before it ended, so headers neither overlap nor leave gaps,
    // starting from contentLeft.
    int left = contentLeft;
    for (int i = 0; i < viewInfo.ColumnHeaderCount(); ++i) {
        const vcl::TRect& header = viewInfo.ColumnHeaders(i).Bounds();
        EXPECT_EQ(header.Left, left) << "header " << i;
        left = header.Right;
    }
    EXPECT_EQ(placement.RowsAreaBounds.Left, contentLeft);
    EXPECT_EQ(placement.RowsAreaBounds.Right, placement.RowsAreaBounds.Left + viewInfo.DataWidth());
    // Rows are chained the same way: each row's top is the previous row's bottom, and the first
    // row starts at the rows area's top.
    int top = placement.RowsAreaBounds.Top;
    for (int position = 0; position < viewInfo.RowCount(); ++position) {
        const ui::TuiCustomGridRowViewInfo& row = viewInfo.Rows(position);
        EXPECT_EQ(row.Bounds().Top, top) << "row " << position;
        top = row.Bounds().Bottom;
        // Only the last row may reach past the rows area, because it can be shown in part.
        if (position + 1 < viewInfo.RowCount()) {
            EXPECT_LE(row.Bounds().Bottom, placement.RowsAreaBounds.Bottom) << "row " << position;
        }
        // Group rows get only the group-cell checks; every other row is treated as a data row
        // below.
        if (const auto* group = dynamic_cast<const ui::TuiGridGroupRowViewInfo*>(&row)) {
            // A group row is one cell inside its bounds, right of its level indents.
            EXPECT_NE(group->GroupRow(), nullptr) << "row " << position;
            EXPECT_GE(group->GroupCellBounds().Left, row.Bounds().Left) << "row " << position;
            EXPECT_EQ(group->GroupCellBounds().Right, row.Bounds().Right) << "row " << position;
            continue;
        }
        const auto& dataRow = dynamic_cast<const ui::TuiGridDataRowViewInfo&>(row);
        EXPECT_EQ(dynamic_cast<ui::TuiGridGroupRow*>(row.GridRecord()), nullptr) << "row " << position;
        // An ASSERT here ends the whole check, because the loop below indexes cells by header
        // index.
        ASSERT_EQ(dataRow.CellCount(), viewInfo.ColumnHeaderCount());
        // A preview spans the row right of its indents above or below the cells; the row's separator and closing
        // line lie under both, its group footers under them.
        int cellsTop = row.Bounds().Top;
        // The cells end above the row's bottom part: with a body bottom of 60 and a
        // RowBottomHeight of 1, the cells end at 59.
        int cellsBottom = row.BodyBounds().Bottom - viewInfo.RowBottomHeight(row.RowIndex());
        if (const ui::TuiGridPreviewCellViewInfo* preview = dataRow.Preview()) {
            const vcl::TRect& bounds = preview->Bounds();
            EXPECT_EQ(bounds.Left, row.Bounds().Left + viewInfo.LevelIndentsWidth()) << "row " << position;
            EXPECT_EQ(bounds.Right, row.Bounds().Right) << "row " << position;
            // A top preview pushes the cells down to its bottom; a bottom preview ends at the
            // cells' bottom, and the cells end at its top.
            if (viewInfo.TableView().Preview().Place() == ui::ppTop) {
                EXPECT_EQ(bounds.Top, row.Bounds().Top) << "row " << position;
                cellsTop = bounds.Bottom;
            } else {
                EXPECT_EQ(bounds.Bottom, cellsBottom) << "row " << position;
                cellsBottom = bounds.Top;
            }
        }
        for (int i = 0; i < dataRow.CellCount(); ++i) {
            // The bounds before merging are used, so merged cells still have to line up with their
            // own header.
            const vcl::TRect& cell = dataRow.Cells(i).UnmergedBounds();
            const vcl::TRect& header = viewInfo.ColumnHeaders(i).Bounds();
            // The first column's header also spans the level indents left of its cells.
            const int indents = i == 0 ? viewInfo.LevelIndentsWidth() : 0;
            // std::min keeps the cell's Left from passing its header's Right when the indents are
            // wider than the column. For example, a header from 0 to 60 with indents of 80 gives a
            // cell from 60 to 60.
            EXPECT_EQ(cell.Left, std::min(header.Left + indents, header.Right)) << "row " << position << " cell " << i;
            EXPECT_EQ(cell.Right, header.Right) << "row " << position << " cell " << i;
            EXPECT_EQ(cell.Top, cellsTop);
            EXPECT_EQ(cell.Bottom, cellsBottom);
        }
    }
    // The footer is checked last, against the rows area bounds already checked above.
    ExpectFooterInvariants(viewInfo);
}

} // namespace ui_test
