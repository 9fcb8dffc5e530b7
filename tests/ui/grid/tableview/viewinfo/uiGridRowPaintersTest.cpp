/*
 * Tests that a table view can put in its own painters for data cells, group rows and the rows
 * area, and that custom-draw handlers meet each row and cell as the class the layout made it. One
 * TOwnPainters value travels down a chain of subclasses: TOwnRowsTableView creates
 * TOwnRowsTableViewInfo, which holds Painters and creates TOwnRowsViewInfo, which makes a group or
 * data row view info per record, and each data row makes TOwnDataCellViewInfo cells only when a
 * data cell painter is set. Every level keeps a reference to that one Painters value, so PaintWith
 * assigns it and then lays out again before painting. Each painter test compares a stock painting
 * with a lime one, requiring lime in the painted part and pixel differences only inside given
 * areas.
 */
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;

// A program's own painters: each paints its element all lime.
class TLimeDataCellPainter : public TuiGridDataCellPainter {
public:
    using TuiGridDataCellPainter::TuiGridDataCellPainter;

protected:
    // Fills the whole cell bounds, not just the content, which is why the test requires full lime
    // in ContentBounds but allows differences anywhere in Bounds.
    void DrawContent() override { Canvas().FillRectColor(ViewInfo().Bounds(), vcl::clLime); }
};

class TLimeGroupRowPainter : public TuiGridGroupRowPainter {
public:
    using TuiGridGroupRowPainter::TuiGridGroupRowPainter;

protected:
    // Only the group cell is filled, so the rest of the group row keeps its stock look;
    // differences are still allowed anywhere in the row's bounds.
    void DrawContent() override { Canvas().FillRectColor(GroupRowViewInfo().GroupCellBounds(), vcl::clLime); }
};

// Paints the rows as the view's own does, then covers each row's body in lime.
class TLimeRowsPainter : public TuiGridRowsPainter {
public:
    using TuiGridRowsPainter::TuiGridRowsPainter;

    void Paint() override {
        // The stock painting runs first so the lime lies over the row backgrounds; the cells' grid
        // lines are drawn over it later, so the test only requires more than half of each body to
        // be lime.
        TuiGridRowsPainter::Paint();
        for (int32_t position = 0; position < RowsViewInfo().Count(); ++position) {
            Canvas().FillRectColor(RowsViewInfo().Rows(position).BodyBounds(), vcl::clLime);
        }
    }
};

// The painter classes a view puts in; nullptr keeps the element's own (and its own kind of view info).
struct TOwnPainters {
    TuiCustomGridCellPainterClass DataCell = nullptr;
    TuiCustomGridCellPainterClass GroupRow = nullptr;
    TuiCustomGridRecordsPainterClass Rows = nullptr;
};

class TOwnDataCellViewInfo : public TuiGridDataCellViewInfo {
    // Gives this class its own metaclass, so ClassType reports TOwnDataCellViewInfo rather than
    // the base; the custom-draw test checks exactly that.
    RTL_DECLARE_CLASS(TOwnDataCellViewInfo, TuiGridDataCellViewInfo)
public:
    TOwnDataCellViewInfo(TuiGridDataRowViewInfo& row, TuiGridColumnCellEditor& editor, bool isLastColumn,
                         const TOwnPainters& painters)
        : TuiGridDataCellViewInfo(row, editor, isLastColumn), FPainters(painters) {}
    // Returns DataCell without a fallback, which holds because CreateCell makes this kind only
    // when DataCell is non-null.
    TuiCustomGridCellPainterClass GetPainterClass() const override { return FPainters.DataCell; }

private:
    // Refers to the Painters member of TOwnRowsTableViewInfo, so a new assignment there is seen by
    // every view info that holds the reference.
    const TOwnPainters& FPainters;
};

class TOwnDataRowViewInfo : public TuiGridDataRowViewInfo {
public:
    TOwnDataRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex, const TOwnPainters& painters)
        : TuiGridDataRowViewInfo(rowsViewInfo, rowIndex), FPainters(painters) {}

protected:
    std::unique_ptr<TuiGridDataCellViewInfo> CreateCell(TuiGridColumnCellEditor& editor, bool isLastColumn) override {
        // With no data cell painter the stock cell kind is kept, so handlers see
        // TuiGridDataCellViewInfo; the custom-draw test expects 18 of those with empty painters.
        if (FPainters.DataCell == nullptr) {
            return TuiGridDataRowViewInfo::CreateCell(editor, isLastColumn);
        }
        return std::make_unique<TOwnDataCellViewInfo>(*this, editor, isLastColumn, FPainters);
    }

private:
    const TOwnPainters& FPainters;
};

class TOwnGroupRowViewInfo : public TuiGridGroupRowViewInfo {
public:
    TOwnGroupRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex, const TOwnPainters& painters)
        : TuiGridGroupRowViewInfo(rowsViewInfo, rowIndex), FPainters(painters) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        // A null GroupRow keeps the stock group row painter.
        return FPainters.GroupRow ? FPainters.GroupRow : TuiGridGroupRowViewInfo::GetPainterClass();
    }

private:
    const TOwnPainters& FPainters;
};

class TOwnRowsViewInfo : public TuiGridRowsViewInfo {
public:
    TOwnRowsViewInfo(TuiGridTableViewInfo& tableViewInfo, const TOwnPainters& painters)
        : TuiGridRowsViewInfo(tableViewInfo), FPainters(painters) {}
    TuiCustomGridRecordsPainterClass GetPainterClass() const override {
        // A null Rows keeps the stock rows painter.
        return FPainters.Rows ? FPainters.Rows : TuiGridRowsViewInfo::GetPainterClass();
    }

protected:
    std::unique_ptr<TuiCustomGridRowViewInfo> CreateRow(int32_t rowIndex) override {
        // The record decides the row kind: a TuiGridGroupRow record gets a group row view info and
        // any other record a data row. Neither own row class declares its own metaclass, and the
        // layout test expects ClassType to report the base classes.
        if (dynamic_cast<TuiGridGroupRow*>(TableView().ViewData().GetRecordAt(rowIndex))) {
            return std::make_unique<TOwnGroupRowViewInfo>(*this, rowIndex, FPainters);
        }
        return std::make_unique<TOwnDataRowViewInfo>(*this, rowIndex, FPainters);
    }

private:
    const TOwnPainters& FPainters;
};

class TOwnRowsTableViewInfo : public TuiGridTableViewInfo {
public:
    using TuiGridTableViewInfo::TuiGridTableViewInfo;
    // Set by PaintWith before each layout; the default, all nullptr, gives the stock painters and
    // view info kinds.
    TOwnPainters Painters;

protected:
    std::unique_ptr<TuiGridRowsViewInfo> CreateRowsViewInfo() override {
        // Hands the rows view info a reference to Painters, not a copy, so later assignments reach
        // it.
        return std::make_unique<TOwnRowsViewInfo>(*this, Painters);
    }
};

class TOwnRowsTableView : public TuiGridTableView {
public:
    using TuiGridTableView::TuiGridTableView;

protected:
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        // This override is what puts the whole own view info chain in place; RowsViewInfo()
        // static_casts on the strength of it.
        return std::make_unique<TOwnRowsTableViewInfo>(*this);
    }
};

// Six records in two groups of three, both expanded: a group row, three data rows, a group row, three data rows.
class GridRowPaintersTest : public ui_test::GridTableLayoutTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TOwnRowsTableView(Form.get());
        View->OptionsView().SetGroupByBox(false);
        Grid->Levels().Add().SetGridView(View);
        // Six records grouped by threes and fully expanded give eight rows, group rows at
        // positions 0 and 4, which is why the layout test uses position % 4 == 0.
        Fill(6);
        GroupByThrees();
        View->DataController().Groups().FullExpand();
    }
    TOwnRowsTableViewInfo& RowsViewInfo() const { return static_cast<TOwnRowsTableViewInfo&>(View->ViewInfo()); }
    // Painters must be assigned before Layout, because the cell and row kinds, and so their
    // painter classes, are chosen while laying out.
    std::unique_ptr<ui_test::TGridCanvasSurface> PaintWith(const TOwnPainters& painters) {
        RowsViewInfo().Painters = painters;
        Layout();
        return Paint();
    }
    // Every pixel that differs between the two paintings lies in one of areas; answers how many differ.
    static int ExpectDifferencesOnlyIn(const ui_test::TGridCanvasSurface& a, const ui_test::TGridCanvasSurface& b,
                                       const std::vector<vcl::TRect>& areas) {
        // Scans all of DefaultBounds from its origin; each differing pixel outside every area
        // fails with its coordinates. The count is returned so callers can also require that the
        // own painter changed something.
        int differing = 0;
        for (int y = 0; y < DefaultBounds.Bottom; ++y) {
            for (int x = 0; x < DefaultBounds.Right; ++x) {
                if (a.Surface.Pixel(x, y) == b.Surface.Pixel(x, y)) {
                    continue;
                }
                ++differing;
                // With an empty areas list no pixel is inside, so any difference at all fails.
                const bool inArea = std::any_of(areas.begin(), areas.end(), [&](const vcl::TRect& area) {
                    return area.Contains(vcl::Point(x, y));
                });
                EXPECT_TRUE(inArea) << x << ", " << y;
            }
        }
        return differing;
    }
    std::vector<const TuiGridGroupRowViewInfo*> GroupRows() const {
        std::vector<const TuiGridGroupRowViewInfo*> rows;
        for (int32_t position = 0; position < RowsViewInfo().RowCount(); ++position) {
            // dynamic_cast skips data rows and keeps group rows in row order; with the fixture's
            // data this yields two.
            if (const auto* row = dynamic_cast<const TuiGridGroupRowViewInfo*>(&RowsViewInfo().Rows(position))) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    std::vector<const TuiGridDataCellViewInfo*> DataCells() const {
        std::vector<const TuiGridDataCellViewInfo*> cells;
        for (int32_t position = 0; position < RowsViewInfo().RowCount(); ++position) {
            const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(&RowsViewInfo().Rows(position));
            // row is null for group rows, which ends the inner loop at once; six data rows of
            // three cells give 18.
            for (int32_t i = 0; row && i < row->CellCount(); ++i) {
                cells.push_back(&row->Cells(i));
            }
        }
        return cells;
    }
};

TEST_F(GridRowPaintersTest, RowsAreLaidOutAsTheViewInfoKindsOfTheirRecords) {
    TuiGridTableViewInfo& viewInfo = Layout();
    // Two group rows plus six data rows.
    ASSERT_EQ(viewInfo.RowCount(), 8);
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const TuiCustomGridRowViewInfo& row = viewInfo.Rows(position);
        const bool group = position % 4 == 0;
        EXPECT_EQ(&row.ClassType(),
                  group ? &TuiGridGroupRowViewInfo::StaticClass() : &TuiGridDataRowViewInfo::StaticClass())
            << position;
        // The row's record kind must match its view info kind: group rows hold TuiGridGroupRow
        // records and data rows do not.
        EXPECT_EQ(dynamic_cast<TuiGridGroupRow*>(row.GridRecord()) != nullptr, group) << position;
        if (!group) {
            EXPECT_EQ(ui_test::DataRowAt(viewInfo, position).CellCount(), 3) << position;
        }
    }
}

TEST_F(GridRowPaintersTest, AViewsOwnDataCellPainterChangesTheDataCellsAndNothingElse) {
    // The stock painting has no lime, checked below, so every lime pixel of the second painting
    // comes from the own painter.
    const auto standard = PaintWith({});
    // Aggregate order is DataCell then GroupRow; Rows stays nullptr.
    const auto own = PaintWith({&CellPainterOf<TLimeDataCellPainter>, nullptr});
    const std::vector<const TuiGridDataCellViewInfo*> cells = DataCells();
    ASSERT_EQ(cells.size(), 18u);
    const vcl::TColor lime = RgbOf(vcl::clLime);
    EXPECT_EQ(CountPixels(standard->Surface, DefaultBounds, lime), 0);
    std::vector<vcl::TRect> areas;
    for (const TuiGridDataCellViewInfo* cell : cells) {
        const vcl::TRect content = cell->ContentBounds();
        EXPECT_EQ(CountPixels(own->Surface, content, lime), content.Width() * content.Height());
        areas.push_back(cell->Bounds());
    }
    EXPECT_GT(ExpectDifferencesOnlyIn(*standard, *own, areas), 0);
    // Going back to empty painters must give exactly the first painting, so the own painter leaves
    // nothing behind.
    EXPECT_EQ(PaintWith({})->Surface.Pixels(), standard->Surface.Pixels()) << "the cells' own painter again";
}

TEST_F(GridRowPaintersTest, AViewsOwnGroupRowPainterChangesTheGroupRowsAndNothingElse) {
    const auto standard = PaintWith({});
    // Only GroupRow is set, so data cells and the rows painter stay stock.
    const auto own = PaintWith({nullptr, &CellPainterOf<TLimeGroupRowPainter>});
    const std::vector<const TuiGridGroupRowViewInfo*> groups = GroupRows();
    ASSERT_EQ(groups.size(), 2u);
    const vcl::TColor lime = RgbOf(vcl::clLime);
    EXPECT_EQ(CountPixels(standard->Surface, DefaultBounds, lime), 0);
    std::vector<vcl::TRect> areas;
    for (const TuiGridGroupRowViewInfo* row : groups) {
        const vcl::TRect cell = row->GroupCellBounds();
        // The group cell must be wholly lime; differences may reach the rest of the row.
        EXPECT_EQ(CountPixels(own->Surface, cell, lime), cell.Width() * cell.Height());
        areas.push_back(row->Bounds());
    }
    EXPECT_GT(ExpectDifferencesOnlyIn(*standard, *own, areas), 0);
}

TEST_F(GridRowPaintersTest, AViewsOwnRowsPainterChangesTheRowsAndNothingElse) {
    const auto standard = PaintWith({});
    TOwnPainters painters;
    painters.Rows = &RecordsPainterOf<TLimeRowsPainter>;
    const auto own = PaintWith(painters);
    const vcl::TColor lime = RgbOf(vcl::clLime);
    EXPECT_EQ(CountPixels(standard->Surface, DefaultBounds, lime), 0);
    std::vector<vcl::TRect> areas;
    for (int32_t position = 0; position < RowsViewInfo().RowCount(); ++position) {
        const vcl::TRect body = RowsViewInfo().Rows(position).BodyBounds();
        // The grid lines of the cells are drawn over the rows afterwards.
        EXPECT_GT(CountPixels(own->Surface, body, lime), body.Width() * body.Height() / 2) << position;
        areas.push_back(body);
    }
    EXPECT_GT(ExpectDifferencesOnlyIn(*standard, *own, areas), 0);
    // Painters reset: pixel-identical to the first painting again.
    EXPECT_EQ(PaintWith({})->Surface.Pixels(), standard->Surface.Pixels()) << "the rows' own painter again";
}

// The indicator's handler meets each row as the kind the layout made for it: a group row is no data row.
TEST_F(GridRowPaintersTest, IndicatorHandlersGetEachRowAsTheClassTheLayoutMadeIt) {
    // Indicator row items exist only with the indicator shown.
    View->OptionsView().SetIndicator(true);
    std::vector<const rtl::TMetaclass*> rows;
    View->SetOnCustomDrawIndicatorCell([&rows](TuiGridTableView&, TuiCanvas&, TuiCustomGridCellViewInfo* item, bool&) {
        // Only row items are recorded; other indicator items reach the handler too and are
        // skipped.
        if (const auto* rowItem = dynamic_cast<TuiGridIndicatorRowItemViewInfo*>(item)) {
            rows.push_back(&rowItem->Row().ClassType());
        }
    });
    PaintWith({});
    const rtl::TMetaclass* group = &TuiGridGroupRowViewInfo::StaticClass();
    const rtl::TMetaclass* data = &TuiGridDataRowViewInfo::StaticClass();
    // Row order matches the fixture: group, three data, group, three data.
    EXPECT_EQ(rows, (std::vector<const rtl::TMetaclass*>{group, data, data, data, group, data, data, data}));
    // The group row view info does not inherit from the data row view info, so a handler casting
    // every row to a data row would fail on group rows.
    EXPECT_FALSE(group->InheritsFrom(*data));
    EXPECT_TRUE(group->InheritsFrom(TuiCustomGridRowViewInfo::StaticClass()));
}

// A handler tells a group cell from a data cell by its class, and meets a view's own cell kind as that kind.
TEST_F(GridRowPaintersTest, CustomDrawHandlersGetEachCellAsTheClassTheLayoutMadeIt) {
    std::vector<const rtl::TMetaclass*> groupCells;
    std::vector<const rtl::TMetaclass*> dataCells;
    View->SetOnCustomDrawGroupCell([&groupCells](TuiGridTableView&, TuiCanvas&, TuiGridTableCellViewInfo* cell, bool&) {
        groupCells.push_back(&cell->ClassType());
    });
    View->SetOnCustomDrawCell([&dataCells](TuiCustomGridTableView&, TuiCanvas&, TuiGridTableDataCellViewInfo* cell,
                                           bool&) { dataCells.push_back(&cell->ClassType()); });
    PaintWith({});
    // One group cell per group row, and 18 data cells with stock painters.
    EXPECT_EQ(groupCells, std::vector<const rtl::TMetaclass*>(2, &TuiGridGroupCellViewInfo::StaticClass()));
    EXPECT_EQ(dataCells, std::vector<const rtl::TMetaclass*>(18, &TuiGridDataCellViewInfo::StaticClass()));
    // Cleared so the second painting's cells are counted alone.
    dataCells.clear();
    PaintWith({&CellPainterOf<TLimeDataCellPainter>, nullptr});
    // With a data cell painter set, every data cell is the own kind, and still a
    // TuiGridDataCellViewInfo by inheritance.
    EXPECT_EQ(dataCells, std::vector<const rtl::TMetaclass*>(18, &TOwnDataCellViewInfo::StaticClass()));
    EXPECT_TRUE(TOwnDataCellViewInfo::StaticClass().InheritsFrom(TuiGridDataCellViewInfo::StaticClass()));
    // A group cell is never a data cell, so the class tells the two apart.
    EXPECT_FALSE(TuiGridGroupCellViewInfo::StaticClass().InheritsFrom(TuiGridTableDataCellViewInfo::StaticClass()));
}

} // namespace
} // namespace ui
