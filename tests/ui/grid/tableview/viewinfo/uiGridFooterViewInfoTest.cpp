/*
 * Tests how the table view lays out, hit-tests and paints its footer band of summaries. Each test
 * sets the view up through the fixture's helpers: it fills records, switches the footer on and
 * adds footer summary items. It then calls Layout() for a fresh TuiGridTableViewInfo and checks
 * the footer's part of it against painter metrics, the data summary's texts, hit tests or painted
 * pixels. Footer cells follow the order in which the summary items were added, so the helpers'
 * order of AddFooterItem calls fixes which cell index holds which summary. Options have to be set
 * before Layout(), because the checks read the layout that call returns.
 */
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"

#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridColumnSummary.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/system/ExceptionHook.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ui {
namespace {

class GridFooterViewInfoTest : public ui_test::GridTableLayoutTest {
protected:
    // The view footer's summaries are kept in the data controller's footer summary items, not in
    // the view's columns.
    TuiDataSummaryItems& FooterItems() const { return View->DataController().Summary().FooterSummaryItems(); }

    // The collection's AddItem returns a base item, and the cast relies on it creating
    // TuiGridTableSummaryItem objects. The column is taken by its index in View->Columns.
    TuiGridTableSummaryItem& AddFooterItem(int column, TuiSummaryKind kind) {
        auto& item = static_cast<TuiGridTableSummaryItem&>(FooterItems().AddItem());
        item.SetColumn(View->Columns(column));
        item.SetKind(kind);
        return item;
    }

    // A footer shown with a sum under the amounts and a count under the names.
    TuiGridTableViewInfo& LayoutWithSummaries() {
        // The sum under column 1 is added first and the count under column 0 second, so Cells(0)
        // is the sum and Cells(1) the count.
        Fill(40);
        View->OptionsView().SetFooter(true);
        AddFooterItem(1, skSum);
        AddFooterItem(0, skCount);
        return Layout();
    }

    // The footer's item height includes the painter's cell spacing above and below, so removing it
    // twice leaves the height of the cell itself.
    int32_t ItemHeightWithoutSpacing() const {
        return FooterViewInfo().ItemHeight() - 2 * View->LookAndFeelPainter()->FooterCellSpacing();
    }
    // The view's ViewInfo is cast to the table view info, which is the only place that reaches the
    // footer.
    TuiGridFooterViewInfo& FooterViewInfo() const {
        return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).Footer();
    }
};

// SetFooter is never called here, so the summary item exists but the footer stays hidden.
TEST_F(GridFooterViewInfoTest, AHiddenFooterTakesNoRoomAndAnswersNoHitTest) {
    Fill(40);
    AddFooterItem(1, skSum);
    TuiGridTableViewInfo& viewInfo = Layout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    EXPECT_EQ(viewInfo.Footer().Bounds().Height(), 0);
    EXPECT_EQ(viewInfo.Footer().CellCount(), 0);
    // With no footer, the rows area reaches the client's bottom edge.
    EXPECT_EQ(viewInfo.Placement().RowsAreaBounds.Bottom, viewInfo.ClientBounds().Bottom);
    const vcl::TPoint bottom{10, viewInfo.ClientBounds().Bottom - 2};
    // A point two pixels above the bottom must not answer 206, the code the footer cell hit tests
    // below return.
    EXPECT_NE(viewInfo.GetHitTest(bottom).GetHitTestCode(), 206);
}

// The footer is on but has no summary items, and it still takes one row.
TEST_F(GridFooterViewInfoTest, AnEmptyFooterIsOneItemHighAndTheRowsStopAboveIt) {
    Fill(40);
    View->OptionsView().SetFooter(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    const TuiGridFooterViewInfo& footer = viewInfo.Footer();
    const TuiCustomLookAndFeelPainter& painter = *View->LookAndFeelPainter();
    EXPECT_EQ(footer.RowCount(), 1);
    // The band is the item height plus a frame above and below and one separator. For example,
    // with a frame of 1, an item of 20 and a separator of 1, it is 23 high.
    EXPECT_EQ(footer.Bounds().Height(),
              2 * painter.FooterFrameWidth() + footer.ItemHeight() + painter.FooterSeparatorWidth());
    // The cell holds one line of text measured with the default font, plus 4 pixels of padding and
    // the cell frame on both sides.
    EXPECT_EQ(ItemHeightWithoutSpacing(),
              viewInfo.MeasureText(u"Qq", nullptr).cy + 4 + 2 * painter.FooterCellFrameWidth())
        << "a line of the footer's font within the cell frame";
    EXPECT_LT(viewInfo.Rows(0).Bounds().Top, footer.Bounds().Top);
    // The last row may reach under the footer, so only the rows before it are checked to end above
    // the footer's top.
    for (int32_t position = 0; position + 1 < viewInfo.RowCount(); ++position) {
        EXPECT_LE(viewInfo.Rows(position).Bounds().Bottom, footer.Bounds().Top);
    }
}

// Column 1 gets two summaries (sum, then count) and column 0 gets one.
TEST_F(GridFooterViewInfoTest, ColumnsShowOneSummaryEachUnlessMultipleSummariesAreOn) {
    Fill(40);
    View->OptionsView().SetFooter(true);
    TuiGridTableSummaryItem& sum = AddFooterItem(1, skSum);
    TuiGridTableSummaryItem& count = AddFooterItem(1, skCount);
    TuiGridTableSummaryItem& names = AddFooterItem(0, skCount);
    struct Case {
        bool Multiple;
        int Rows;
        std::vector<TuiDataSummaryItem*> Shown;
    };
    // Without multiple summaries only the first item of each column shows, which leaves sum and
    // names in one row. With them on, count stacks under sum and the band is two items high.
    for (const Case& c : {Case{false, 1, {&sum, &names}}, Case{true, 2, {&sum, &count, &names}}}) {
        SCOPED_TRACE(c.Multiple ? "multiple summaries" : "one summary per column");
        // The same view is reused for both cases, so the option is set before each new layout.
        View->OptionsView().SetFooterMultiSummaries(c.Multiple);
        TuiGridTableViewInfo& viewInfo = Layout();
        ui_test::ExpectLayoutInvariants(viewInfo);
        const TuiGridFooterViewInfo& footer = viewInfo.Footer();
        EXPECT_EQ(footer.RowCount(), c.Rows);
        const TuiCustomLookAndFeelPainter& painter = *View->LookAndFeelPainter();
        // The band grows by one item height for each summary row, while the frame and separator
        // are counted once.
        EXPECT_EQ(footer.Bounds().Height(),
                  2 * painter.FooterFrameWidth() + c.Rows * footer.ItemHeight() + painter.FooterSeparatorWidth());
        ASSERT_EQ(footer.CellCount(), static_cast<int32_t>(c.Shown.size()));
        for (int32_t i = 0; i < footer.CellCount(); ++i) {
            EXPECT_EQ(footer.Cells(i).SummaryItem, c.Shown[static_cast<size_t>(i)]) << "in the items' order";
        }
        if (c.Multiple) {
            // In the multiple case Cells(1) is the count, stacked exactly one item height below
            // the sum in the same column.
            EXPECT_EQ(footer.Cells(1).Bounds.Top - footer.Cells(0).Bounds.Top, footer.ItemHeight())
                << "the second summary of a column a row lower";
        }
    }
}

TEST_F(GridFooterViewInfoTest, SummariesOfHiddenColumnsOrWithoutAColumnAreNotShown) {
    Fill(10);
    View->OptionsView().SetFooter(true);
    // The item is added while column 2 is still visible, and the column is hidden afterwards.
    AddFooterItem(2, skSum);
    View->Columns(2)->SetVisible(false);
    // An item whose column is never set.
    auto& noColumn = static_cast<TuiGridTableSummaryItem&>(FooterItems().AddItem());
    noColumn.SetKind(skCount);
    const TuiGridTableViewInfo& viewInfo = Layout();
    EXPECT_EQ(viewInfo.Footer().CellCount(), 0);
    // Neither item gives a cell, yet the footer keeps its single row.
    EXPECT_EQ(viewInfo.Footer().RowCount(), 1);
}

TEST_F(GridFooterViewInfoTest, CellsShowTheSummariesTexts) {
    const TuiGridTableViewInfo& viewInfo = LayoutWithSummaries();
    const TuiDataSummary& summary = View->DataController().Summary();
    ASSERT_EQ(viewInfo.Footer().CellCount(), 2);
    // Cell indexes match the summary's footer text indexes because both follow the order in which
    // the items were added.
    EXPECT_EQ(viewInfo.Footer().Cells(0).Text, summary.GetFooterSummaryText(0));
    EXPECT_EQ(viewInfo.Footer().Cells(1).Text, summary.GetFooterSummaryText(1));
    // The count's text must not be empty, so the equality above compares real text and not two
    // empty strings.
    EXPECT_FALSE(viewInfo.Footer().Cells(1).Text.empty());
    EXPECT_EQ(viewInfo.Footer().Cells(1).Column, View->Columns(0));
    EXPECT_EQ(viewInfo.Footer().Cells(1).ColumnIndex, 0);
}

// A box opened inside the layout would paint the view again and open the next one.
TEST_F(GridFooterViewInfoTest, ATextThatRaisesLeavesTheCellEmptyAndIsReportedOnceAfterTheLayout) {
    Fill(10);
    View->OptionsView().SetFooter(true);
    TuiGridTableSummaryItem& item = AddFooterItem(1, skSum);
    item.SetOnGetText([](TuiDataSummaryItem&, const rtl::Variant&, bool, rtl::UnicodeString&) {
        throw std::runtime_error("no text");
    });
    // The installed handler counts each exception reported to it. The previous handler is kept so
    // it can be restored at the end.
    int handled = 0;
    const vcl::TExceptionHandler previous =
        vcl::SetExceptionHandler([&](rtl::TObject*, std::exception_ptr) { ++handled; });
    const TuiGridTableViewInfo& viewInfo = Layout();
    Paint();
    // The exception thrown from the text handler must not reach the handler while Layout() or
    // Paint() are still running.
    EXPECT_EQ(handled, 0) << "nothing inside the layout or the painting";
    ASSERT_EQ(viewInfo.Footer().CellCount(), 1);
    // The cell whose text raised the exception is laid out with an empty text.
    EXPECT_TRUE(viewInfo.Footer().Cells(0).Text.empty());
    // The report arrives through the message queue, so messages are pumped until it shows up. The
    // extra 30 pumps then check that it comes only once.
    EXPECT_TRUE(ui_test::PumpUntil([&] { return handled > 0; }));
    ui_test::PumpMessages(30);
    EXPECT_EQ(handled, 1);
    vcl::SetExceptionHandler(previous);
}

TEST_F(GridFooterViewInfoTest, HitTestsNameTheCellsSummaryOrTheColumnOfAnEmptySlot) {
    TuiGridTableViewInfo& viewInfo = LayoutWithSummaries();
    const TuiGridFooterViewInfo& footer = viewInfo.Footer();
    // Each cell's centre is found by integer midpoints, and it must give a footer cell hit test
    // that names that cell's summary and column.
    for (int32_t i = 0; i < footer.CellCount(); ++i) {
        const TuiGridFooterCell& cell = footer.Cells(i);
        const vcl::TPoint centre{(cell.Bounds.Left + cell.Bounds.Right) / 2,
                                 (cell.Bounds.Top + cell.Bounds.Bottom) / 2};
        auto* hitTest = dynamic_cast<TuiGridFooterCellHitTest*>(&viewInfo.GetHitTest(centre));
        ASSERT_NE(hitTest, nullptr) << "cell " << i;
        EXPECT_EQ(hitTest->GetHitTestCode(), 206);
        EXPECT_EQ(hitTest->SummaryItem(), cell.SummaryItem);
        EXPECT_EQ(hitTest->Column(), cell.Column);
        EXPECT_EQ(hitTest->ColumnContainerKind(), ckFooter);
    }
    // Column 2 has no footer summary, so its slot in the footer is hit-tested between the top of
    // the footer's borders and its bottom.
    const vcl::TRect& emptyColumn = viewInfo.ColumnHeaders(2).Bounds();
    const vcl::TPoint emptySlot{(emptyColumn.Left + emptyColumn.Right) / 2,
                                (footer.BordersBounds().Top + footer.Bounds().Bottom) / 2};
    auto* slot = dynamic_cast<TuiGridFooterCellHitTest*>(&viewInfo.GetHitTest(emptySlot));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Column(), View->Columns(2));
    // An empty slot still names its column but gives no summary item.
    EXPECT_EQ(slot->SummaryItem(), nullptr);
    const vcl::TPoint pastTheColumns{footer.Bounds().Right + 5, emptySlot.Y};
    // A point 5 pixels right of the footer is only tried when it still lies inside the client.
    if (pastTheColumns.X < viewInfo.ClientBounds().Right) {
        EXPECT_NE(viewInfo.GetHitTest(pastTheColumns).GetHitTestCode(), 206);
    }
    const vcl::TRect& lastRow = viewInfo.Rows(viewInfo.RowCount() - 1).Bounds();
    // This is only checked when the last row's bounds really reach below the footer's top edge.
    if (lastRow.Bottom > footer.Bounds().Top) {
        EXPECT_NE(viewInfo.GetHitTest({emptySlot.X, footer.Bounds().Top}).GetHitTestCode(), 107)
            << "the footer lies over a last row reaching under it";
    }
}

TEST_F(GridFooterViewInfoTest, TheFooterScrollsSidewaysWithTheHeaders) {
    LayoutWithSummaries();
    // The wider column makes the view scroll sideways, so the later ScrollLeftTo(30) has room to
    // move.
    View->Columns(0)->SetWidth(300); // wider than the view, so that it scrolls
    TuiGridTableViewInfo& viewInfo = Layout();
    const vcl::TRect before = viewInfo.Footer().Cells(0).Bounds;
    // After scrolling, the same view info is checked again without calling Layout().
    ScrollLeftTo(30);
    ui_test::ExpectLayoutInvariants(viewInfo);
    // The cell moves 30 pixels left, the same distance as the scroll.
    EXPECT_EQ(viewInfo.Footer().Cells(0).Bounds, vcl::OffsetRect(before, -30, 0));
    const TuiGridTableViewInfo& laidOutAnew = Layout();
    // A fresh layout at the scrolled position must put the cell in the same place as the scroll
    // did.
    EXPECT_EQ(laidOutAnew.Footer().Cells(0).Bounds, vcl::OffsetRect(before, -30, 0)) << "as a new layout places it";
}

TEST_F(GridFooterViewInfoTest, TheControllerPlacesAndPagesTheRowsAboveTheFooter) {
    Fill(40);
    View->OptionsView().SetFooter(true);
    AddFooterItem(1, skSum);
    Layout(View->Site().ClientRect()); // the scroll bars it shows narrow the client
    TuiGridTableViewInfo& viewInfo = Layout(View->Site().ClientRect());
    // The footer must take room, or the placements compared below would not show that the rows
    // stop above it.
    ASSERT_GT(viewInfo.FooterHeight(), 0);
    // The rows' places; the controller measures the site's client, which the layout narrows by its scroll bars.
    const TuiGridTablePlacement placement = View->Controller().Placement();
    EXPECT_EQ(placement.RowsAreaBounds, viewInfo.Placement().RowsAreaBounds);
    EXPECT_EQ(placement.FooterBounds, viewInfo.Placement().FooterBounds);
    EXPECT_EQ(placement.Rows, viewInfo.Placement().Rows);
    EXPECT_EQ(placement.VisibleRows, viewInfo.Placement().VisibleRows);
    // The controller's page size for the first record must match the visible count of the layout,
    // so paging stops at the footer as well.
    EXPECT_EQ(View->Controller().PageVisibleRecordCount(0, true), viewInfo.VisibleRows().VisibleCount);
}

TEST_F(GridFooterViewInfoTest, PaintingTheFooterCoversItAndTwiceGivesTheSamePixels) {
    const TuiGridTableViewInfo& viewInfo = LayoutWithSummaries();
    // Painting twice must give the same pixels, so a paint may not depend on what an earlier paint
    // left behind.
    const auto first = Paint();
    const auto second = Paint();
    EXPECT_EQ(first->Surface.Pixels(), second->Surface.Pixels());
    const vcl::TRect& band = viewInfo.Footer().Bounds();
    // Any pixel still fuchsia inside the band counts as unpainted, as the assertion's message
    // says.
    for (int y = band.Top; y < band.Bottom; ++y) {
        for (int x = band.Left; x < band.Right; ++x) {
            ASSERT_NE(first->Surface.Pixel(x, y), static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clFuchsia)))
                << "unpainted at " << x << "," << y;
        }
    }
}

TEST_F(GridFooterViewInfoTest, ACellLooksAsTheFooterCellPaintedAloneWithItsTextAndStyle) {
    const TuiGridTableViewInfo& viewInfo = LayoutWithSummaries();
    const auto painted = Paint();
    const TuiCustomLookAndFeelPainter& painter = *View->LookAndFeelPainter();
    for (int32_t i = 0; i < viewInfo.Footer().CellCount(); ++i) {
        const TuiGridFooterCell& cell = viewInfo.Footer().Cells(i);
        // Each cell is painted again on its own surface of the default size, using the style's
        // footer params for its column and summary item, with -1 passed as the row.
        ui_test::TGridCanvasSurface alone(DefaultBounds.Width(), DefaultBounds.Height());
        TuiDrawParams params;
        View->Styles().GetFooterCellParams(nullptr, cell.Column, -1, cell.SummaryItem, params);
        // The horizontal alignment comes from the column's footer setting and the vertical one
        // from its header setting.
        const TuiTextLayout layout{cell.Column->FooterAlignmentHorz(), cell.Column->HeaderAlignmentVert(), false, true};
        painter.PaintFooterCell(alone.Canvas, cell.Bounds, layout, cell.Text, params.Font, params.TextColor,
                                params.Color, {});
        // Only the cell's rectangle is compared, so the rest of the separate surface is ignored.
        EXPECT_TRUE(ui_test::SameArea(painted->Surface, alone.Surface, cell.Bounds)) << "cell " << i;
    }
}

TEST_F(GridFooterViewInfoTest, FooterAutoHeightGrowsAOneRowBandToATwoLineTextButNotATwoRowBand) {
    Fill(4);
    View->OptionsView().SetFooter(true);
    TuiGridTableSummaryItem& sum = AddFooterItem(1, skSum);
    // A text with a line break takes two lines.
    sum.SetOnGetText(
        [](TuiDataSummaryItem&, const rtl::Variant&, bool, rtl::UnicodeString& text) { text = u"first\r\nsecond"; });
    // This height is measured before auto height is on, while the two-line text is still shown in
    // one line.
    const int32_t oneLine = Layout().Footer().ItemHeight();
    View->OptionsView().SetFooterAutoHeight(true);
    const TuiGridFooterViewInfo& grown = Layout().Footer();
    EXPECT_TRUE(grown.MultiLineCells());
    EXPECT_EQ(grown.RowCount(), 1);
    TuiDrawParams params;
    View->Styles().GetFooterCellParams(nullptr, View->Columns(1), -1, &sum, params);
    const int32_t lineHeight = Layout().MeasureText(u"Qq", params.Font).cy;
    // The grown item is exactly one line taller, measured with the font the styles give this
    // footer cell.
    EXPECT_EQ(grown.ItemHeight(), oneLine + lineHeight) << "one more line";
    EXPECT_EQ(Paint()->Surface.Pixels(), Paint()->Surface.Pixels());

    // Column 1 gets a second summary and multiple summaries are switched on.
    View->OptionsView().SetFooterMultiSummaries(true);
    AddFooterItem(1, skCount);
    const TuiGridFooterViewInfo& twoRows = Layout().Footer();
    // With two summary rows, auto height no longer grows the cells, and the item height returns to
    // one line.
    EXPECT_EQ(twoRows.RowCount(), 2);
    EXPECT_FALSE(twoRows.MultiLineCells());
    EXPECT_EQ(twoRows.ItemHeight(), oneLine);
}

} // namespace
} // namespace ui
