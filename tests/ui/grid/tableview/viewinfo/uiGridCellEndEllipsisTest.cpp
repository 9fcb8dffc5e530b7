// CellEndEllipsis read from the pixels of a narrow cell of long texts: with it the cut text ends in three dots on the
// base line, without it the last letter is cut at the cell's edge.

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

using GridCellEndEllipsisTest = ui_test::GridTableLayoutTest;

// The rows of one column of area that hold a pixel other than the background.
struct TInkColumn {
    int X = 0;
    int Top = 0;    // the first inked row
    int Bottom = 0; // past the last inked row
};

// The columns of area holding ink, from the right edge leftward.
std::vector<TInkColumn> InkColumnsFromTheRight(const ui_test::TDibSurface& surface, const vcl::TRect& area,
                                               vcl::TColor background) {
    std::vector<TInkColumn> columns;
    for (int x = area.Right - 1; x >= area.Left; --x) {
        TInkColumn column{x, area.Bottom, area.Top};
        for (int y = area.Top; y < area.Bottom; ++y) {
            if (surface.Pixel(x, y) != background) {
                column.Top = std::min(column.Top, y);
                column.Bottom = std::max(column.Bottom, y + 1);
            }
        }
        if (column.Top < column.Bottom) {
            columns.push_back(column);
        }
    }
    return columns;
}

// Runs of neighbouring inked columns from the right: a dot is one run.
std::vector<std::vector<TInkColumn>> InkRuns(const std::vector<TInkColumn>& columns) {
    std::vector<std::vector<TInkColumn>> runs;
    for (const TInkColumn& column : columns) {
        if (runs.empty() || runs.back().back().X != column.X + 1) {
            runs.emplace_back();
        }
        runs.back().push_back(column);
    }
    return runs;
}

TEST_F(GridCellEndEllipsisTest, ACutTextEndsInThreeDotsOnItsBaseLineOnlyWithTheOption) {
    Fill(3);
    View->Columns(0)->SetWidth(40);
    View->BeginUpdate();
    for (int record = 0; record < 3; ++record) {
        View->DataController().SetValue(record, 0, rtl::Variant(u"WWWWWWWWWWWW"));
    }
    View->EndUpdate();
    for (const bool ellipsis : {true, false}) {
        SCOPED_TRACE(ellipsis ? "CellEndEllipsis" : "without CellEndEllipsis");
        View->OptionsView().SetCellEndEllipsis(ellipsis);
        TuiGridTableViewInfo& viewInfo = Layout();
        const TuiGridDataCellViewInfo& cell = ui_test::DataRowAt(viewInfo, 1).Cells(0);
        const auto on = Paint();
        const vcl::TRect content = cell.ContentBounds();
        const vcl::TColor background = ui_test::RgbOf(cell.EditViewInfo().BackgroundColor);
        const std::vector<TInkColumn> ink = InkColumnsFromTheRight(on->Surface, content, background);
        ASSERT_FALSE(ink.empty()) << "the text is drawn";
        int textTop = content.Bottom;
        int textBottom = content.Top;
        for (const TInkColumn& column : ink) {
            textTop = std::min(textTop, column.Top);
            textBottom = std::max(textBottom, column.Bottom);
        }
        const int middle = (textTop + textBottom) / 2;
        const std::vector<std::vector<TInkColumn>> runs = InkRuns(ink);
        if (ellipsis) {
            ASSERT_GE(runs.size(), 4u);
            for (int dot = 0; dot < 3; ++dot) {
                for (const TInkColumn& column : runs[dot]) {
                    EXPECT_GE(column.Top, middle) << "dot " << dot << " lies on the base line";
                    EXPECT_LE(column.Bottom - column.Top, 3) << "dot " << dot;
                }
            }
            EXPECT_LT(runs[3].back().Top, middle) << "a letter stands before the dots";
        } else {
            int rightmostTop = textBottom;
            for (const TInkColumn& column : runs.front()) {
                rightmostTop = std::min(rightmostTop, column.Top);
            }
            EXPECT_LT(rightmostTop, middle) << "the text ends in a letter, cut at the edge";
            EXPECT_GE(ink.front().X, content.Right - 3);
        }
    }
}

} // namespace
} // namespace ui
