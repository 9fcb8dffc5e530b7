/*
 * Tests the footers that group rows show under the last row of each group. They are built from the
 * default group summary items placed in footer position, and the checks cover their stacking,
 * indents, multi-summary rows, auto height, best fit, hit tests and custom drawing. The fixture
 * groups twelve records on two levels and expands them all. It then adds a sum under column 1 and
 * a count under column 0, so each footer has the sum cell first and the count cell second. Each
 * test may change the footer mode or options and then lays out into TallBounds, whose height is
 * meant to keep all eighteen rows in view, before checking the rows' footer view infos.
 */
#include "rtl/variants/VariantConversions.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

using ui_test::RgbOf;

// Twelve records grouped by "Name" (A for the first six, B for the rest) and within it by "No" (three records each):
// rows A, No 0, three records, No 1, three records, B, No 2, ..., eighteen rows. Row 8 closes both groups of A.
class GridGroupFootersTest : public ui_test::GridTableLayoutTest {
protected:
    // A client tall enough that row 8 and the rows after it are laid out.
    static constexpr vcl::TRect TallBounds{0, 0, 400, 700};
    static constexpr int32_t LastRowOfA = 8;
    // Row 0 is group A and row 1 is group No 0, so the first record is row 2. Row 4 is the last
    // record of No 0, and row 5 is the group row of No 1.
    static constexpr int32_t FirstRecordRow = 2;
    static constexpr int32_t GroupNoOne = 5;

    void SetUp() override {
        GridTableLayoutTest::SetUp();
        Fill(12);
        // The value writes are bracketed by BeginUpdate and EndUpdate, so the view refreshes once
        // after all of them.
        View->BeginUpdate();
        for (int record = 0; record < 12; ++record) {
            View->DataController().SetValue(record, 0, rtl::Variant(rtl::UnicodeString(record < 6 ? u"A" : u"B")));
            // Column 2 gets record / 3, so records 0 to 2 have No 0, 3 to 5 have No 1, and so on
            // up to No 3.
            View->DataController().SetValue(record, 2, rtl::Variant(record / 3));
        }
        View->EndUpdate();
        View->Columns(0)->SetGroupIndex(0);
        View->Columns(2)->SetGroupIndex(1);
        // Grouping is set after the values, and everything is expanded, so every record row is
        // laid out.
        View->DataController().Groups().FullExpand();
        View->OptionsView().SetGroupFooters(gfVisibleWhenExpanded);
        Sum = &AddFooterItem(1, skSum);
        Count = &AddFooterItem(0, skCount);
    }

    // Group summaries go into the default group summary items, and only spFooter puts them in the
    // group footers.
    TuiGridTableSummaryItem& AddFooterItem(int32_t column, TuiSummaryKind kind) {
        TuiDataGroupSummaryItems& items = View->DataController().Summary().DefaultGroupSummaryItems();
        auto& item = static_cast<TuiGridTableSummaryItem&>(items.AddItem());
        item.SetColumn(View->Columns(column));
        item.SetKind(kind);
        item.SetPosition(spFooter);
        return item;
    }

    TuiGridTableViewInfo& TallLayout() { return Layout(TallBounds); }

    // Flags a row without footers as a test failure and then dereferences the result.
    static TuiGridRowFootersViewInfo& FootersOf(const TuiCustomGridRowViewInfo& row) {
        EXPECT_NE(row.Footers(), nullptr);
        return *row.Footers();
    }

    static vcl::TPoint CentreOf(const vcl::TRect& rect) {
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }

    TuiGridTableSummaryItem* Sum = nullptr;
    TuiGridTableSummaryItem* Count = nullptr;
};

TEST_F(GridGroupFootersTest, TheLastRecordOfTwoExpandedGroupsShowsTwoFootersIndentedByTheirLevels) {
    TuiGridTableViewInfo& viewInfo = TallLayout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    ASSERT_GT(viewInfo.RowCount(), LastRowOfA);
    const TuiCustomGridRowViewInfo& row = viewInfo.Rows(LastRowOfA);
    TuiGridRowFootersViewInfo& footers = FootersOf(row);
    ASSERT_EQ(footers.Count(), 2);
    const int32_t levelIndent = viewInfo.LevelIndent();
    const TuiDataSummary& summary = View->DataController().Summary();
    struct Expected {
        int32_t GroupLevel;
        int32_t Indents;
    };
    // Footer 0 is the inner No group (group level 1, indented two levels) and footer 1 is the
    // outer Name group (group level 0, indented one level).
    const Expected expected[] = {{1, 2}, {0, 1}};
    // The first footer starts at the bottom of the row's body, and each next one starts where the
    // previous one ends.
    int32_t top = row.BodyBounds().Bottom;
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TuiGridRowFooterViewInfo& footer = footers.Footers(i);
        EXPECT_EQ(footer.Level(), i) << "innermost first";
        EXPECT_EQ(footer.GroupLevel(), expected[i].GroupLevel);
        EXPECT_EQ(footer.Bounds().Left, row.Bounds().Left + expected[i].Indents * levelIndent);
        EXPECT_EQ(footer.Bounds().Top, top) << "stacked under the row's body";
        top = footer.Bounds().Bottom;
        // Group footers have no separator, unlike the view footer.
        EXPECT_EQ(footer.SeparatorBounds().Height(), 0);
        ASSERT_EQ(footer.CellCount(), 2);
        for (int32_t c = 0; c < footer.CellCount(); ++c) {
            const TuiGridFooterCell& cell = footer.Cells(c);
            EXPECT_EQ(cell.Text,
                      summary.GetGroupSummaryItemText(LastRowOfA, footer.GroupLevel(), cell.SummaryItem->Index()));
            EXPECT_FALSE(cell.Text.empty());
        }
        // Cells(1) is the count on column 0, since the count was added second.
        const TuiGridFooterCell& first = footer.Cells(1);
        ASSERT_EQ(first.Column, View->Columns(0));
        const vcl::TRect& header = viewInfo.ColumnHeaders(0).Bounds();
        EXPECT_LE(first.Bounds.Right, header.Right);
        EXPECT_GE(first.Bounds.Left, footer.Bounds().Left)
            << "the first column's cell narrower by the indent: it starts right of it";
    }
    EXPECT_EQ(top, row.Bounds().Bottom) << "the footers count in the row's height";
    // Row 7 is a plain record row, so row 8 is taller by exactly the height of its footers.
    EXPECT_EQ(row.Bounds().Height(), viewInfo.Rows(LastRowOfA - 1).Bounds().Height() + footers.Height());

    // An indent left of a footer reaches down beside it; one above it stops at its top.
    const auto indentBottom = [&](int32_t level) {
        // The lowest bottom among an indent's background and its two lines.
        const TuiGridLevelIndentRects rects = row.LevelIndent(level);
        return std::max({rects.Background.Bottom, rects.RightLine.Bottom, rects.BottomLine.Bottom});
    };
    EXPECT_EQ(indentBottom(0), row.Bounds().Bottom);
    // The indent of level 1 stops at the top of the outer footer, which is indented by only one
    // level.
    EXPECT_EQ(indentBottom(1), footers.Footers(1).Bounds().Top);

    for (const int32_t plain : {FirstRecordRow, FirstRecordRow + 1, GroupNoOne}) {
        EXPECT_EQ(viewInfo.Rows(plain).Footers(), nullptr) << "row " << plain << " closes no group";
    }
    // Row 4 is the last record of No 0 and only closes that inner group.
    const TuiCustomGridRowViewInfo& lastOfNoZero = viewInfo.Rows(FirstRecordRow + 2);
    ASSERT_EQ(FootersOf(lastOfNoZero).Count(), 1);
    EXPECT_EQ(FootersOf(lastOfNoZero).Footers(0).GroupLevel(), 1);
}

TEST_F(GridGroupFootersTest, ACollapsedGroupRowShowsItsOwnFooterOnlyWhenFootersAreAlwaysVisible) {
    // Everything is collapsed, then only group A (row 0) is expanded again.
    View->DataController().Groups().FullCollapse();
    View->DataController().Groups().SetRowExpansion(0, true, false);
    // Rows: A (expanded), No 0 and No 1 (collapsed), B (collapsed).
    struct Case {
        TuiGridGroupFootersMode Mode;
        std::vector<int32_t> FootersOfRow; // rows 0 to 3
    };
    // When expanded, only row 2 (No 1, the last row of A) shows A's footer. When always visible,
    // collapsed No 0 shows its own, No 1 shows its own plus A's, and collapsed B shows its own.
    for (const Case& c : {Case{gfVisibleWhenExpanded, {0, 0, 1, 0}}, Case{gfAlwaysVisible, {0, 1, 2, 1}}}) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        View->OptionsView().SetGroupFooters(c.Mode);
        TuiGridTableViewInfo& viewInfo = TallLayout();
        ui_test::ExpectLayoutInvariants(viewInfo);
        ASSERT_EQ(viewInfo.RowCount(), 4);
        for (int32_t row = 0; row < 4; ++row) {
            const TuiGridRowFootersViewInfo* footers = viewInfo.Rows(row).Footers();
            EXPECT_EQ(footers ? footers->Count() : 0, c.FootersOfRow[static_cast<size_t>(row)]) << "row " << row;
        }
    }
    // The loop ended on gfAlwaysVisible, so this layout still uses that mode.
    const TuiGridTableViewInfo& viewInfo = TallLayout();
    const TuiCustomGridRowViewInfo& noOne = viewInfo.Rows(2);
    const TuiGridRowFooterViewInfo& own = FootersOf(noOne).Footers(0);
    EXPECT_EQ(own.Level(), 0);
    EXPECT_EQ(own.GroupLevel(), 1) << "its own group's summaries";
    // A collapsed group row's own footer starts where its group cell starts.
    EXPECT_EQ(own.Bounds().Left, ui_test::GroupRowAt(viewInfo, 2).GroupCellBounds().Left)
        << "aligned with the group row";
    EXPECT_EQ(FootersOf(noOne).Footers(1).GroupLevel(), 0) << "then the footer of A, which it closes";
    EXPECT_EQ(FootersOf(viewInfo.Rows(3)).Footers(0).GroupLevel(), 0);
}

TEST_F(GridGroupFootersTest, NoFootersWhenInvisibleOrForAGroupedColumnWithoutThem) {
    View->OptionsView().SetGroupFooters(gfInvisible);
    EXPECT_EQ(TallLayout().Rows(LastRowOfA).Footers(), nullptr);
    View->OptionsView().SetGroupFooters(gfVisibleWhenExpanded);
    // This turns group footers off for column 2, the No grouping, while the Name level keeps its
    // footers.
    View->Columns(2)->Options().SetGroupFooters(false);
    const TuiGridTableViewInfo& viewInfo = TallLayout();
    TuiGridRowFootersViewInfo& footers = FootersOf(viewInfo.Rows(LastRowOfA));
    ASSERT_EQ(footers.Count(), 1) << "only the Name level keeps its footer";
    EXPECT_EQ(footers.Footers(0).GroupLevel(), 0);
    // With the No level's footer gone, row 4 closes no group that shows one.
    EXPECT_EQ(viewInfo.Rows(FirstRecordRow + 2).Footers(), nullptr);
}

TEST_F(GridGroupFootersTest, GroupFooterMultiSummariesStacksTheSummariesOfAColumn) {
    // A second item on column 1, so column 1 has sum and max.
    AddFooterItem(1, skMax);
    for (const bool multiple : {false, true}) {
        SCOPED_TRACE(multiple);
        View->OptionsView().SetGroupFooterMultiSummaries(multiple);
        const TuiGridTableViewInfo& viewInfo = TallLayout();
        ui_test::ExpectLayoutInvariants(viewInfo);
        const TuiGridRowFooterViewInfo& footer = FootersOf(viewInfo.Rows(LastRowOfA)).Footers(0);
        // Off, column 1 shows only its first item, the sum (2 cells in 1 row). On, max stacks
        // under it (3 cells in 2 rows).
        EXPECT_EQ(footer.RowCount(), multiple ? 2 : 1);
        EXPECT_EQ(footer.CellCount(), multiple ? 3 : 2);
        // A group footer is frame plus items, with no separator term as in the view footer's
        // height.
        EXPECT_EQ(footer.Bounds().Height(),
                  2 * View->LookAndFeelPainter()->FooterFrameWidth() + footer.RowCount() * footer.ItemHeight());
    }
}

// A group footer's text is its group's own: only the footers whose text takes two lines grow.
TEST_F(GridGroupFootersTest, FooterAutoHeightGrowsTheGroupFootersWhoseTextTakesTwoLines) {
    Sum->SetOnGetText([](TuiDataSummaryItem&, const rtl::Variant& value, bool, rtl::UnicodeString& text) {
        // Sums below 1000, or a null value, give one line and larger ones give two, so auto height
        // can grow some footers and leave others alone.
        text = value.IsNull() || rtl::VarToDouble(value) < 1000 ? u"small" : u"large\r\nsum";
    });
    const auto footerOf = [](const TuiGridTableViewInfo& viewInfo, int32_t row, int32_t index) -> const auto& {
        return FootersOf(viewInfo.Rows(row)).Footers(index);
    };
    // The inner footer of row 8 without auto height is the one-line reference.
    const int32_t oneLine = footerOf(TallLayout(), LastRowOfA, 0).Bounds().Height();
    View->OptionsView().SetFooterAutoHeight(true);
    const TuiGridTableViewInfo& viewInfo = TallLayout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    const TuiGridRowFooterViewInfo& noZero = footerOf(viewInfo, FirstRecordRow + 2, 0);
    ASSERT_EQ(noZero.Cells(0).Text, u"small") << "125 + 250";
    // With auto height on, the cell is marked as multi-line even though its text has one line, and
    // the footer stays at one line's height.
    EXPECT_TRUE(noZero.MultiLineCells());
    EXPECT_EQ(noZero.Bounds().Height(), oneLine);
    // Footer 1 of row 8 is group A, and its sum takes two lines.
    const TuiGridRowFooterViewInfo& groupA = footerOf(viewInfo, LastRowOfA, 1);
    ASSERT_EQ(groupA.Cells(0).Text, u"large\r\nsum");
    TuiDrawParams params;
    // The extra line is measured with the font of the cell's own draw params.
    groupA.Cells(0).ViewInfo->GetCellParams(params);
    EXPECT_EQ(groupA.Bounds().Height(), oneLine + viewInfo.MeasureText(u"Qq", params.Font).cy) << "one more line";
    // Painting twice must give identical pixels.
    EXPECT_EQ(Paint(TallBounds)->Surface.Pixels(), Paint(TallBounds)->Surface.Pixels());
}

TEST_F(GridGroupFootersTest, ABestFitColumnShowsItsGroupFootersSummariesWhole) {
    Sum->SetOnGetText([](TuiDataSummaryItem&, const rtl::Variant&, bool, rtl::UnicodeString& text) {
        text = u"a summary text far wider than any amount";
    });
    TuiGridTableViewInfo& viewInfo = TallLayout();
    const TuiGridFooterCell& cell = FootersOf(viewInfo.Rows(LastRowOfA)).Footers(0).Cells(0);
    ASSERT_EQ(cell.Column, View->Columns(1));
    // The text is measured with the default font, and it must be wider than the column for best
    // fit to have anything to widen.
    const int32_t textWidth = viewInfo.MeasureText(cell.Text, nullptr).cx;
    ASSERT_GT(textWidth, View->Columns(1)->Width());
    View->ApplyBestFit(View->Columns(1), false, false);
    EXPECT_GE(View->Columns(1)->Width(), textWidth);
    // Best fit sets the width exactly to what the footers need for this column.
    EXPECT_EQ(View->Columns(1)->Width(), viewInfo.FootersBestFitWidth(*View->Columns(1)));
}

TEST_F(GridGroupFootersTest, HitTestsNameTheGroupFooterItsCellsAndTheirColumns) {
    TuiGridTableViewInfo& viewInfo = TallLayout();
    const TuiGridRowFooterViewInfo& footer = FootersOf(viewInfo.Rows(LastRowOfA)).Footers(0);
    for (int32_t i = 0; i < footer.CellCount(); ++i) {
        const TuiGridFooterCell& cell = footer.Cells(i);
        // Every group footer cell, hit at its centre, gives a group footer cell hit test with code
        // 208 that names its summary and column.
        auto* hitTest = dynamic_cast<TuiGridGroupFooterCellHitTest*>(&viewInfo.GetHitTest(CentreOf(cell.Bounds)));
        ASSERT_NE(hitTest, nullptr);
        EXPECT_EQ(hitTest->GetHitTestCode(), 208);
        EXPECT_EQ(hitTest->SummaryItem(), cell.SummaryItem);
        EXPECT_EQ(hitTest->Column(), cell.Column);
    }
    // The No column has no footer summary: its slot names it alone.
    const vcl::TRect& noHeader = viewInfo.ColumnHeaders(2).Bounds();
    auto* slot = dynamic_cast<TuiGridGroupFooterCellHitTest*>(
        &viewInfo.GetHitTest({CentreOf(noHeader).X, CentreOf(footer.Bounds()).Y}));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Column(), View->Columns(2));
    EXPECT_EQ(slot->SummaryItem(), nullptr);
    const int32_t frame = View->LookAndFeelPainter()->FooterFrameWidth();
    // With no frame, the top edge of the footer would be a cell, not a frame.
    ASSERT_GT(frame, 0);
    EXPECT_EQ(viewInfo.GetHitTest({footer.Bounds().Left + 20, footer.Bounds().Top}).GetHitTestCode(), 207)
        << "the footer's frame";
    const vcl::TRect& indent = viewInfo.Rows(LastRowOfA).LevelIndent(0).Background;
    // A point inside the level 0 indent, level with the footer's top, answers 213.
    EXPECT_EQ(viewInfo.GetHitTest({indent.Left + 1, footer.Bounds().Top + 1}).GetHitTestCode(), 213)
        << "left of the footer the row's level indent";
}

TEST_F(GridGroupFootersTest, AGroupFooterCellGoesToItsColumnsHandlerFirstThenToTheViews) {
    std::vector<std::string> calls;
    // The column handler records the footer's row index and group level, fills the cell red and
    // sets done.
    View->Columns(1)->SetOnCustomDrawFooterCell([&](TuiGridTableView&, TuiCanvas& canvas,
                                                    TuiGridColumnHeaderViewInfo* cell, bool& done) {
        // Cells come to the handler as column header view infos, so a cast is needed to reach the
        // footer they belong to.
        auto* footerCell = dynamic_cast<TuiGridFooterCellViewInfo*>(cell);
        ASSERT_NE(footerCell, nullptr);
        const auto* footer = dynamic_cast<const TuiGridRowFooterViewInfo*>(&footerCell->Footer());
        ASSERT_NE(footer, nullptr) << "a group footer's cell";
        calls.push_back("column " + std::to_string(footer->RowIndex()) + "/" + std::to_string(footer->GroupLevel()));
        canvas.FillRectColor(cell->Bounds(), vcl::clRed);
        done = true;
    });
    // The view's handler records only cells of column 0, so each footer adds one "view" entry and
    // one entry from column 1's handler.
    View->SetOnCustomDrawFooterCell([&](TuiGridTableView&, TuiCanvas&, TuiGridColumnHeaderViewInfo* cell, bool&) {
        if (&cell->Column() == View->Columns(0)) {
            calls.emplace_back("view");
        }
    });
    TuiGridTableViewInfo& viewInfo = TallLayout();
    const auto painted = Paint(TallBounds);
    const TuiGridRowFootersViewInfo& footers = FootersOf(viewInfo.Rows(LastRowOfA));
    // Row 8's inner footer (group level 1) comes before its outer one (group level 0). std::search
    // only needs these entries to appear in a row somewhere among all the calls.
    const std::vector<std::string> ofRowEight{"view", "column 8/1", "view", "column 8/0"};
    const auto found = std::search(calls.begin(), calls.end(), ofRowEight.begin(), ofRowEight.end());
    EXPECT_NE(found, calls.end()) << "each footer's cells in order, the view's handler only where not done";
    const vcl::TPoint sum = CentreOf(footers.Footers(0).Cells(0).Bounds);
    // The red fill set by the column handler stays, because done stops the default painting of
    // that cell.
    EXPECT_EQ(painted->Surface.Pixel(sum.X, sum.Y), RgbOf(vcl::clRed));
}

// The footers paint in every look: framed in the footer's colours, beside the level indents, the same twice.
TEST_F(GridGroupFootersTest, GroupFootersPaintInTheLooks) {
    // The lambda lays out, paints twice and checks footer 1 of row 8 (group A) in the current
    // look.
    const auto paintIn = [&](const char* name, bool skin) {
        SCOPED_TRACE(name);
        TuiGridTableViewInfo& viewInfo = TallLayout();
        const auto first = Paint(TallBounds);
        const auto second = Paint(TallBounds);
        const TuiCustomGridRowViewInfo& row = viewInfo.Rows(LastRowOfA);
        const TuiGridRowFooterViewInfo& footer = FootersOf(row).Footers(1);
        EXPECT_TRUE(ui_test::SameArea(first->Surface, second->Surface, row.Bounds()));
        const vcl::TRect cell = footer.Cells(0).Bounds;
        EXPECT_EQ(ui_test::CountPixels(first->Surface, footer.Bounds(), RgbOf(vcl::clFuchsia)), 0)
            << "nothing left unpainted";
        TuiDrawParams params;
        footer.GetBandParams(params);
        // Skins may draw the footer in their own colours, so the style background is only looked
        // for in the plain looks.
        if (!skin) {
            EXPECT_GT(ui_test::CountPixels(first->Surface, footer.Bounds(), RgbOf(params.Color)), 0)
                << "the footer's background";
        }
        // The footer cell's corner pixel is compared with a pixel near the top of the same row, to
        // show that the cell does not take the data cell's colour.
        EXPECT_NE(first->Surface.Pixel(cell.Left + 1, cell.Top + 1),
                  first->Surface.Pixel(cell.Left + 1, row.Bounds().Top + 1))
            << "not the data cell's colour";
        const vcl::TRect indent = row.LevelIndent(0).Background;
        TuiDrawParams group;
        View->Styles().GetGroupParams(nullptr, 0, group);
        // The level 0 indent, level with the footer's top, takes the group style's colour for
        // level 0.
        EXPECT_EQ(first->Surface.Pixel(indent.Left + 1, footer.Bounds().Top + 1), RgbOf(group.Color))
            << "the level indent left of the footer";
    };
    // Native style is switched off so that the look kinds set in the loop take effect.
    Grid->LookAndFeel().SetNativeStyle(false);
    for (const auto& [kind, name] : {std::pair{lfStandard, "standard"}, std::pair{lfFlat, "flat"},
                                     std::pair{lfUltraFlat, "ultra flat"}, std::pair{lfOffice11, "office 2003"}}) {
        Grid->LookAndFeel().SetKind(kind);
        paintIn(name, false);
    }
    // The skin case goes last, with the native setting still off from above.
    Grid->LookAndFeel().SetSkinName(u"Blue");
    paintIn("skin", true);
}

// A custom-draw handler tells a group footer's cell from the view footer's by its class.
TEST_F(GridGroupFootersTest, TheFooterCellHandlerGetsAGroupFootersCellsAsRowFooterCells) {
    // The view footer is turned on with one sum, so the handler gets exactly one cell from it next
    // to the group footer cells.
    View->OptionsView().SetFooter(true);
    auto& total =
        static_cast<TuiGridTableSummaryItem&>(View->DataController().Summary().FooterSummaryItems().AddItem());
    total.SetColumn(View->Columns(1));
    total.SetKind(skSum);
    std::vector<TuiGridColumnHeaderViewInfo*> handed;
    View->SetOnCustomDrawFooterCell(
        [&](TuiGridTableView&, TuiCanvas&, TuiGridColumnHeaderViewInfo* cell, bool&) { handed.push_back(cell); });
    const TuiGridTableViewInfo& viewInfo = TallLayout();
    Paint(TallBounds);
    const TuiGridRowFooterViewInfo& groupA = FootersOf(viewInfo.Rows(LastRowOfA)).Footers(1);
    int rowFooterCells = 0;
    int viewFooterCells = 0;
    for (TuiGridColumnHeaderViewInfo* cell : handed) {
        // The class is matched exactly, so a group footer's cell counts only as a row footer cell,
        // never as a view footer cell.
        if (&cell->ClassType() == &TuiGridRowFooterCellViewInfo::StaticClass()) {
            ++rowFooterCells;
        } else {
            EXPECT_EQ(&cell->ClassType(), &TuiGridFooterCellViewInfo::StaticClass());
            EXPECT_EQ(&static_cast<TuiGridFooterCellViewInfo*>(cell)->Footer(), &viewInfo.Footer());
            ++viewFooterCells;
        }
    }
    EXPECT_EQ(viewFooterCells, 1);
    EXPECT_GT(rowFooterCells, 0);
    // The group A footer's first cell must be among those handed over, passed as its own view info
    // object.
    EXPECT_NE(std::find(handed.begin(), handed.end(), groupA.Cells(0).ViewInfo.get()), handed.end());
}

} // namespace
} // namespace ui
