// The cells area of a data row: while the view shows no column it takes the place of the row's cells, painted in the
// row's content colours with a last column's grid lines; while a column shows, nothing of it is there.
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowCellsAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "vcl/graphics/images/Bitmap.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;

// A program's own cells area: painted all lime.
class TLimeCellsAreaPainter : public TuiCustomGridCellPainter {
public:
    using TuiCustomGridCellPainter::TuiCustomGridCellPainter;

protected:
    // Fills the whole bounds with lime and ignores the styles and the grid lines, so any lime
    // pixel can only come from this painter.
    void Paint() override { Canvas().FillRectColor(ViewInfo().Bounds(), vcl::clLime); }
};

// A cells area that differs from the standard one only in the painter class it gives back.
class TLimeCellsAreaViewInfo : public TuiGridDataRowCellsAreaViewInfo {
    RTL_DECLARE_CLASS(TLimeCellsAreaViewInfo, TuiGridDataRowCellsAreaViewInfo)
public:
    using TuiGridDataRowCellsAreaViewInfo::TuiGridDataRowCellsAreaViewInfo;
    TuiCustomGridCellPainterClass GetPainterClass() const override { return &CellPainterOf<TLimeCellsAreaPainter>; }
};

// A rows area that makes the lime cells area once asked to.
class TLimeCellsAreaRowsViewInfo : public TuiGridRowsViewInfo {
public:
    // Keeps a reference to the table view info's Lime flag, so changing that flag affects every
    // cells area created after it.
    TLimeCellsAreaRowsViewInfo(TuiGridTableViewInfo& tableViewInfo, const bool& lime)
        : TuiGridRowsViewInfo(tableViewInfo), FLime(lime) {}
    // Called for each data row; while the flag is false it makes the standard area, as the base
    // class does.
    std::unique_ptr<TuiGridDataRowCellsAreaViewInfo> CreateDataRowCellsArea(TuiGridDataRowViewInfo& row) override {
        if (!FLime) {
            return TuiGridRowsViewInfo::CreateDataRowCellsArea(row);
        }
        return std::make_unique<TLimeCellsAreaViewInfo>(row);
    }

private:
    // Refers to TLimeCellsAreaTableViewInfo::Lime, which that view info passes in when it creates
    // this rows area.
    const bool& FLime;
};

class TLimeCellsAreaTableViewInfo : public TuiGridTableViewInfo {
public:
    using TuiGridTableViewInfo::TuiGridTableViewInfo;
    // Read each time a row's cells area is created, so setting it before a layout is enough.
    bool Lime = false;

protected:
    // Hands its own Lime flag to the rows view info by reference.
    std::unique_ptr<TuiGridRowsViewInfo> CreateRowsViewInfo() override {
        return std::make_unique<TLimeCellsAreaRowsViewInfo>(*this, Lime);
    }
};

class TLimeCellsAreaTableView : public TuiGridTableView {
public:
    using TuiGridTableView::TuiGridTableView;

protected:
    // The view makes the table view info that brings in the lime rows area.
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        return std::make_unique<TLimeCellsAreaTableViewInfo>(*this);
    }
};

// Four records in aqua content over a yellow view background; the columns fill the content width.
class GridDataRowCellsAreaTest : public ui_test::GridTableLayoutTest {
protected:
    // Builds its own view of the lime kind on a 400 by 300 grid, so every layout in these tests
    // goes through the lime classes.
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TLimeCellsAreaTableView(Form.get());
        View->OptionsView().SetGroupByBox(false);
        View->OptionsView().SetColumnAutoWidth(true);
        Grid->Levels().Add().SetGridView(View);
        Fill(4);
        // Both styles are owned by the form; aqua marks the row content and yellow marks the view
        // background below the rows.
        auto* content = new TuiStyle(Form.get());
        content->SetColor(vcl::clAqua);
        auto* background = new TuiStyle(Form.get());
        background->SetColor(vcl::clYellow);
        View->Styles().SetStyle(TuiCustomGridTableViewStyles::vsContent, content);
        View->Styles().SetStyle(TuiGridTableViewStyles::vsBackground, background);
    }
    // Hides or shows every column; with none showing, the rows are left with no cells.
    void ShowColumns(bool visible) {
        for (int32_t i = 0; i < View->ItemCount(); ++i) {
            View->Columns(i)->SetVisible(visible);
        }
    }
    // The cast holds because this fixture's view always creates a TLimeCellsAreaTableViewInfo.
    TLimeCellsAreaTableViewInfo& OwnViewInfo() const {
        return static_cast<TLimeCellsAreaTableViewInfo&>(View->ViewInfo());
    }
};

TEST_F(GridDataRowCellsAreaTest, WithEveryColumnHiddenEachRowShowsItsContentColourClosedByALastColumnsGridLines) {
    ShowColumns(false);
    struct TCase {
        TuiGridLines Lines;
        bool Right;
        bool Bottom;
    };
    // Right and Bottom tell whether the last pixel column and the last pixel row of the area carry
    // the grid line colour under each grid-line setting.
    for (const TCase& c : {TCase{glBoth, true, true}, TCase{glHorizontal, true, true}, TCase{glVertical, true, false},
                           TCase{glNone, false, false}}) {
        // Failures are labelled with the grid-line value of the case.
        SCOPED_TRACE(static_cast<int>(c.Lines));
        View->OptionsView().SetGridLines(c.Lines);
        TuiGridTableViewInfo& viewInfo = Layout();
        ASSERT_EQ(viewInfo.ColumnHeaderCount(), 0);
        ASSERT_GE(viewInfo.RowCount(), 4);
        const auto painted = Paint();
        const vcl::TColor content = RgbOf(vcl::clAqua);
        const vcl::TColor line = RgbOf(viewInfo.GridLineColor());
        for (int32_t position = 0; position < 4; ++position) {
            const TuiGridDataRowViewInfo& row = ui_test::DataRowAt(viewInfo, position);
            ASSERT_EQ(row.CellCount(), 0);
            const TuiGridDataRowCellsAreaViewInfo* area = row.CellsArea();
            ASSERT_NE(area, nullptr);
            ASSERT_TRUE(area->Visible());
            // With Lime left false the area is of the standard class.
            EXPECT_EQ(&area->ClassType(), &TuiGridDataRowCellsAreaViewInfo::StaticClass());
            // It takes the rectangle it is laid out in: the row's content, which fills the content width.
            const vcl::TRect bounds = area->Bounds();
            EXPECT_EQ(bounds, row.CellsAreaBounds());
            // When the row has a closing line, the area stops one pixel short of it: a row from 20
            // to 40 gives an area from 20 to 39.
            EXPECT_EQ(bounds, vcl::Rect(row.Bounds().Left, row.Bounds().Top, row.Bounds().Right,
                                        row.Bounds().Bottom - (row.ClosingLineBounds().IsEmpty() ? 0 : 1)));
            EXPECT_EQ(bounds.Width(), viewInfo.Placement().RowsAreaBounds.Width());
            const vcl::TRect client = area->ClientBounds();
            EXPECT_EQ(CountPixels(painted->Surface, client, content), client.Width() * client.Height());
            const int32_t middleY = (bounds.Top + bounds.Bottom) / 2;
            const int32_t middleX = (bounds.Left + bounds.Right) / 2;
            EXPECT_EQ(painted->Surface.Pixel(bounds.Right - 1, middleY), c.Right ? line : content);
            EXPECT_EQ(painted->Surface.Pixel(middleX, bounds.Bottom - 1), c.Bottom ? line : content);
        }
        // Below the last row the view's background shows.
        const vcl::TRect last = viewInfo.Rows(viewInfo.RowCount() - 1).Bounds();
        // Two pixels below the last row the view background shows.
        EXPECT_EQ(painted->Surface.Pixel(last.Left + 5, last.Bottom + 2), RgbOf(vcl::clYellow));
    }
}

// Records grouped by threes and expanded, the first column as a preview, and every column hidden:
// the data row at position 1 has its cells area start after the level indents and end where the
// preview starts, and the area is tiled with a 4 by 4 maroon picture.
TEST_F(GridDataRowCellsAreaTest, ItLiesRightOfTheLevelIndentsAndAboveThePreviewAndTilesTheContentPicture) {
    GroupByThrees();
    View->DataController().Groups().FullExpand();
    View->Preview().SetColumn(View->Columns(0));
    View->Preview().SetVisible(true);
    ShowColumns(false);
    vcl::TBitmap& tile = View->BackgroundBitmaps().Content();
    tile.SetSize(4, 4);
    tile.Canvas().Brush().SetColor(vcl::clMaroon);
    tile.Canvas().FillRect(vcl::Rect(0, 0, 4, 4));
    TuiGridTableViewInfo& viewInfo = Layout();
    ASSERT_EQ(viewInfo.LevelCount(), 1);
    const TuiGridDataRowViewInfo& row = ui_test::DataRowAt(viewInfo, 1);
    ASSERT_NE(row.Preview(), nullptr);
    const vcl::TRect bounds = row.CellsArea()->Bounds();
    EXPECT_EQ(bounds.Left, row.Bounds().Left + viewInfo.LevelIndentsWidth());
    EXPECT_EQ(bounds.Top, row.Bounds().Top);
    EXPECT_EQ(bounds.Bottom, row.Preview()->Bounds().Top);
    // The area takes the view's content bitmap as its background.
    EXPECT_EQ(row.CellsArea()->GetBackgroundBitmap(), &tile);
    const auto painted = Paint();
    const vcl::TRect client = row.CellsArea()->ClientBounds();
    EXPECT_EQ(CountPixels(painted->Surface, client, RgbOf(vcl::clMaroon)), client.Width() * client.Height());
}

// With Lime set and no column showing, each row's area is the lime kind and paints all lime; once
// one column shows, the area stays but is neither visible nor calculated, and no lime is painted
// anywhere.
TEST_F(GridDataRowCellsAreaTest, TheRowsAreasOwnKindPaintsOnlyWhileNoColumnShows) {
    OwnViewInfo().Lime = true;
    const vcl::TColor lime = RgbOf(vcl::clLime);
    ShowColumns(false);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridDataRowViewInfo& hidden = ui_test::DataRowAt(viewInfo, 0);
    ASSERT_NE(hidden.CellsArea(), nullptr);
    EXPECT_EQ(&hidden.CellsArea()->ClassType(), &TLimeCellsAreaViewInfo::StaticClass());
    const vcl::TRect area = hidden.CellsArea()->Bounds();
    EXPECT_EQ(CountPixels(Paint()->Surface, area, lime), area.Width() * area.Height());

    View->Columns(1)->SetVisible(true);
    Layout();
    const TuiGridDataRowViewInfo& shown = ui_test::DataRowAt(viewInfo, 0);
    // Only column 1 is shown again, so the row has one cell.
    ASSERT_EQ(shown.CellCount(), 1);
    ASSERT_NE(shown.CellsArea(), nullptr);
    EXPECT_FALSE(shown.CellsArea()->Visible());
    EXPECT_FALSE(shown.CellsArea()->Calculated());
    // DefaultBounds covers the whole painted surface.
    EXPECT_EQ(CountPixels(Paint()->Surface, DefaultBounds, lime), 0);
}

} // namespace
} // namespace ui
