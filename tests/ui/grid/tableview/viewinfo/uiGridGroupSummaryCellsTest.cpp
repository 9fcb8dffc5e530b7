/*
 * Checks how group summary cells are built, placed, custom-drawn and hit-tested on the group rows
 * of a table grouped by "No". Each test adds items to the data controller's default group summary
 * items through AddGroupItem, calls Layout() and reads the first group row's summaries. By default
 * the summaries run as text after the group caption, between begin and end spacers. With the
 * align-with-columns layouts, items bound to a column move under that column's header instead. One
 * test also checks that an exception raised by a formatter is held back during layout and painting
 * and reported once later through the message pump.
 */
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowSummaries.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupSummaryCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "vcl/system/ExceptionHook.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {
namespace {

// Six records grouped by "No" (0, 0, 0, 1, 1, 1); group summaries added per test.
class GridGroupSummaryCellsTest : public ui_test::GridTableLayoutTest {
protected:
    // No summary items are added here; each test adds the ones it checks.
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        Fill(6);
        GroupByThrees();
    }

    // A negative column gives an item with no column. The static cast relies on the default group
    // items creating TuiGridTableSummaryItem objects.
    TuiGridTableSummaryItem& AddGroupItem(int32_t column, TuiSummaryKind kind) {
        TuiDataGroupSummaryItems& items = View->DataController().Summary().DefaultGroupSummaryItems();
        auto& item = static_cast<TuiGridTableSummaryItem&>(items.AddItem());
        item.SetColumn(column >= 0 ? View->Columns(column) : nullptr);
        item.SetKind(kind);
        return item;
    }

    // Gives the summary layout of the group row at a visible row index, which is the first group
    // by default.
    TuiGridGroupRowSummaries& Summaries(TuiGridTableViewInfo& viewInfo, int32_t row = 0) {
        return ui_test::GroupRowAt(viewInfo, row).GroupSummaries();
    }

    // The header of a visible column.
    static const vcl::TRect& HeaderOf(TuiGridTableViewInfo& viewInfo, const TuiGridColumn* column) {
        // Columns are matched by identity. If none matches, the test is marked failed and the
        // first header is returned, so a reference can still be given back.
        for (int32_t i = 0; i < viewInfo.ColumnHeaderCount(); ++i) {
            if (&viewInfo.ColumnHeaders(i).Column() == column) {
                return viewInfo.ColumnHeaders(i).Bounds();
            }
        }
        ADD_FAILURE() << "no header";
        return viewInfo.ColumnHeaders(0).Bounds();
    }

    static vcl::TPoint CentreOf(const vcl::TRect& rect) {
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }
};

TEST_F(GridGroupSummaryCellsTest, TextSummariesFollowTheCaptionOpenedSeparatedAndClosed) {
    TuiDataGroupSummaryItems& items = View->DataController().Summary().DefaultGroupSummaryItems();
    // Only "[" is given as begin text, but the beginning spacer shows " [", with a space added
    // before it.
    items.SetBeginText(u"[");
    items.SetEndText(u"]");
    // The separator ";" is shown as "; " after each cell except the last, which gets an empty
    // separator.
    items.SetSeparator(u";");
    AddGroupItem(1, skSum);
    AddGroupItem(-1, skCount);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridGroupRowViewInfo& row = ui_test::GroupRowAt(viewInfo, 0);
    EXPECT_EQ(row.GroupCell().Text(), u"No : 0");
    TuiGridGroupRowSummaries& summaries = Summaries(viewInfo);
    ASSERT_EQ(summaries.CellCount(), 2);
    ASSERT_NE(summaries.BeginningSpacer(), nullptr);
    ASSERT_NE(summaries.EndingSpacer(), nullptr);
    EXPECT_EQ(summaries.BeginningSpacer()->Text(), u" [");
    EXPECT_EQ(summaries.EndingSpacer()->Text(), u"]");
    TuiGridGroupSummaryCellViewInfo& sum = summaries.Cells(0);
    TuiGridGroupSummaryCellViewInfo& count = summaries.Cells(1);
    EXPECT_EQ(sum.Separator().Text(), u"; ");
    EXPECT_EQ(count.Separator().Text(), u"");
    EXPECT_EQ(sum.Text(), sum.SummaryItem().FormatSummaryText(sum.Value(), false));
    EXPECT_FALSE(sum.Text().empty());
    // Each group has three records, so the count is 3.
    EXPECT_EQ(rtl::VarToStr(count.Value()), u"3");

    // One run from the caption's end: beginning text, the sum and its separator, the count, the ending text.
    const int32_t captionRight = row.GroupCell().TextBounds(true, false).Right;
    // The run starts exactly where the caption text ends, and each part starts where the one
    // before it stops.
    EXPECT_EQ(summaries.BeginningSpacer()->Bounds().Left, captionRight);
    EXPECT_EQ(sum.Bounds().Left, summaries.BeginningSpacer()->Bounds().Right);
    // A cell's bounds include its separator, so the separator's right edge is the cell's right
    // edge.
    EXPECT_EQ(sum.Separator().Bounds().Right, sum.Bounds().Right);
    EXPECT_GT(sum.Separator().Bounds().Width(), 0);
    EXPECT_EQ(count.Bounds().Left, sum.Bounds().Right);
    EXPECT_EQ(summaries.EndingSpacer()->Bounds().Left, count.Bounds().Right);
    EXPECT_GT(summaries.EndingSpacer()->Bounds().Width(), 0);
    // The whole run has to fit inside the group row's text area.
    EXPECT_LE(summaries.EndingSpacer()->Bounds().Right, row.GroupTextBounds().Right);
    EXPECT_EQ(Paint()->Surface.Pixels(), Paint()->Surface.Pixels());
}

TEST_F(GridGroupSummaryCellsTest, AGroupedColumnCaptionedEmptyShowsTheValueAlone) {
    View->Columns(2)->SetCaption(u"");
    // With an empty caption, the " : " joiner is left out as well and only the group value shows.
    EXPECT_EQ(ui_test::GroupRowAt(Layout(), 0).GroupCell().Text(), u"0");
}

TEST_F(GridGroupSummaryCellsTest, SummariesAlignedWithColumnsStandUnderTheirHeadersByTheColumnsAlignment) {
    View->OptionsView().SetGroupSummaryLayout(gslAlignWithColumns);
    TuiGridColumn* amount = View->Columns(1);
    amount->SetWidth(200);
    AddGroupItem(1, skSum);
    AddGroupItem(1, skCount);
    struct Case {
        vcl::TAlignment Alignment;
        bool Right;
        bool Centred;
    };
    // For example, a header spanning 100 to 300 gives the range 102 to 298. A 50-pixel run then
    // starts at 102 when left aligned, at 248 when right aligned, and at (102 + 298 - 50) / 2 =
    // 175 when centred.
    for (const Case& c : {Case{vcl::taLeftJustify, false, false}, Case{vcl::taRightJustify, true, false},
                          Case{vcl::taCenter, false, true}}) {
        amount->SetGroupSummaryAlignment(c.Alignment);
        TuiGridTableViewInfo& viewInfo = Layout();
        TuiGridGroupRowSummaries& summaries = Summaries(viewInfo);
        // Both items are bound to a column, so nothing is left to follow the caption and no
        // spacers are made.
        EXPECT_EQ(summaries.BeginningSpacer(), nullptr) << "nothing after the caption";
        EXPECT_EQ(summaries.EndingSpacer(), nullptr);
        ASSERT_EQ(summaries.CellCount(), 2);
        const TuiGridGroupSummaryCellViewInfo& first = summaries.Cells(0);
        const TuiGridGroupSummaryCellViewInfo& last = summaries.Cells(1);
        // Cells under the same column are joined by the default ", " separator.
        EXPECT_EQ(first.Separator().Text(), u", ");
        EXPECT_EQ(last.Bounds().Left, first.Bounds().Right);
        const vcl::TRect& header = HeaderOf(viewInfo, amount);
        const int32_t left = header.Left + 2;
        const int32_t right = header.Right - 2;
        const int32_t sum = last.Bounds().Right - first.Bounds().Left;
        EXPECT_LT(sum, right - left);
        const int32_t expectedLeft = c.Right ? right - sum : c.Centred ? (left + right - sum) / 2 : left;
        EXPECT_EQ(first.Bounds().Left, expectedLeft) << static_cast<int>(c.Alignment);
        EXPECT_EQ(first.AlignmentHorz(), c.Alignment);
    }
    // With distribution, the two cells are spread across the header: the first starts at the left
    // inset and the last ends at the right inset.
    View->OptionsView().SetGroupSummaryLayout(gslAlignWithColumnsAndDistribute);
    TuiGridTableViewInfo& viewInfo = Layout();
    TuiGridGroupRowSummaries& shared = Summaries(viewInfo);
    const vcl::TRect& header = HeaderOf(viewInfo, amount);
    EXPECT_EQ(shared.Cells(0).Bounds().Left, header.Left + 2);
    EXPECT_EQ(shared.Cells(1).Bounds().Right, header.Right - 2);
}

TEST_F(GridGroupSummaryCellsTest, AlignedAnItemWithoutColumnStaysInTheTextAndAlignedOnesStartAfterIt) {
    View->OptionsView().SetGroupSummaryLayout(gslAlignWithColumns);
    AddGroupItem(1, skSum);
    AddGroupItem(-1, skCount);
    TuiGridTableViewInfo& viewInfo = Layout();
    TuiGridGroupRowSummaries& summaries = Summaries(viewInfo);
    ASSERT_NE(summaries.EndingSpacer(), nullptr);
    const TuiGridGroupSummaryCellViewInfo& count = summaries.Cells(1);
    // The item with no column stays in the text run right after the beginning spacer, keeps left
    // alignment and, as the last item in the run, has no separator.
    EXPECT_EQ(count.Bounds().Left, summaries.BeginningSpacer()->Bounds().Right);
    EXPECT_EQ(count.Separator().Text(), u"");
    EXPECT_EQ(count.AlignmentHorz(), vcl::taLeftJustify);
    const TuiGridGroupSummaryCellViewInfo& sum = summaries.Cells(0);
    EXPECT_EQ(sum.Separator().Text(), u"") << "the last of its column";
    // The sum is aligned under column 1. It starts at least 4 pixels past the text run's end
    // spacer and stays within the header's right inset.
    EXPECT_GE(sum.Bounds().Left, summaries.EndingSpacer()->Bounds().Right + 4);
    EXPECT_LE(sum.Bounds().Right, HeaderOf(viewInfo, View->Columns(1)).Right - 2);
}

TEST_F(GridGroupSummaryCellsTest, CustomDrawingAsksTheColumnThenTheViewWithRowColumnItemAndCell) {
    AddGroupItem(1, skSum);
    TuiGridTableSummaryItem& count = AddGroupItem(-1, skCount);
    std::vector<std::string> calls;
    // The column handler should run for the sum cell, with the column itself as sender.
    View->Columns(1)->SetOnCustomDrawGroupSummaryCell([&](rtl::TObject& sender, TuiCanvas&, TuiCustomGridRow*,
                                                          TuiGridColumn*, TuiDataSummaryItem*,
                                                          TuiCustomGridCellViewInfo*, bool&) {
        EXPECT_EQ(&sender, View->Columns(1));
        calls.push_back("column");
    });
    TuiDataSummaryItem* countSeen = nullptr;
    View->SetOnCustomDrawGroupSummaryCell([&](rtl::TObject&, TuiCanvas&, TuiCustomGridRow* row, TuiGridColumn* column,
                                              TuiDataSummaryItem* item, TuiCustomGridCellViewInfo* cell, bool& done) {
        // Records in what order the handlers are called, and tells apart the sum cell, which has a
        // column, from the count cell, which has none.
        calls.push_back(column ? "view with column" : "view without column");
        EXPECT_NE(dynamic_cast<TuiGridGroupRow*>(row), nullptr);
        auto* summaryCell = dynamic_cast<TuiGridGroupSummaryCellViewInfo*>(cell);
        ASSERT_NE(summaryCell, nullptr);
        EXPECT_EQ(&summaryCell->SummaryItem(), item);
        if (column == nullptr) {
            countSeen = item;
            // Setting done for the count cell marks its drawing as handled by this handler.
            done = true;
        }
    });
    TuiGridTableViewInfo& viewInfo = Layout();
    // The cell is marked for custom drawing at layout time, because a handler is assigned.
    ASSERT_TRUE(Summaries(viewInfo).Cells(0).HasCustomDraw());
    Paint();
    // The column handler, the view handler for the sum and the view handler for the count must
    // come first, in that order.
    ASSERT_GE(calls.size(), 3U);
    EXPECT_EQ(calls[0], "column");
    EXPECT_EQ(calls[1], "view with column");
    EXPECT_EQ(calls[2], "view without column");
    EXPECT_EQ(countSeen, &count);
}

TEST_F(GridGroupSummaryCellsTest, ASummaryCellIsHitAsItsRowWithItsItemAndTheEmptyHeaderBandAsTheHeader) {
    AddGroupItem(1, skSum);
    TuiGridTableSummaryItem& count = AddGroupItem(-1, skCount);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridGroupSummaryCellViewInfo& cell = Summaries(viewInfo).Cells(1);
    auto* hitTest = dynamic_cast<TuiGridGroupSummaryHitTest*>(&viewInfo.GetHitTest(CentreOf(cell.Bounds())));
    ASSERT_NE(hitTest, nullptr);
    EXPECT_EQ(hitTest->GetHitTestCode(), 215);
    EXPECT_EQ(hitTest->SummaryItem(), &count);
    EXPECT_EQ(hitTest->GridRecord(), View->ViewData().GetRecordAt(0));
    // The hit test points at the group row's view info, so clicks there are handled as clicks on
    // the row.
    EXPECT_EQ(hitTest->ViewInfo(), &viewInfo.Rows(0)) << "a click acts on the row";

    const vcl::TRect& lastHeader = viewInfo.ColumnHeaders(viewInfo.ColumnHeaderCount() - 1).Bounds();
    // Makes sure the point right of the last header is still inside the grid's bounds.
    ASSERT_LT(lastHeader.Right + 5, DefaultBounds.Right);
    const vcl::TPoint beyond{lastHeader.Right + 5, CentreOf(lastHeader).Y};
    EXPECT_EQ(viewInfo.GetHitTest(beyond).GetHitTestCode(), 214);
    EXPECT_EQ(viewInfo.GetHitTest(CentreOf(lastHeader)).GetHitTestCode(), 202);
}

TEST_F(GridGroupSummaryCellsTest, ARaisingFormatterLeavesItsCellEmptyAndIsReportedOnceAfterTheLayout) {
    TuiGridTableSummaryItem& sum = AddGroupItem(1, skSum);
    AddGroupItem(-1, skCount);
    int handled = 0;
    const vcl::TExceptionHandler previous =
        vcl::SetExceptionHandler([&](rtl::TObject*, std::exception_ptr) { ++handled; });
    sum.SetOnGetText([](TuiDataSummaryItem&, const rtl::Variant&, bool, rtl::UnicodeString&) {
        throw std::runtime_error("no text");
    });
    TuiGridTableViewInfo& viewInfo = Layout();
    Paint();
    Paint();
    // Even after one layout and two paints, the handler has not been called: the failure is only
    // reported later.
    EXPECT_EQ(handled, 0) << "nothing inside the layout or the painting";
    TuiGridGroupRowSummaries& summaries = Summaries(viewInfo);
    // The sum whose formatter threw gets empty text, while the count, which has no formatter,
    // still has its text.
    EXPECT_TRUE(summaries.Cells(0).Text().empty());
    EXPECT_FALSE(summaries.Cells(1).Text().empty());
    // Pumps messages until the report arrives, then pumps 30 more so that any second report would
    // have time to show up.
    EXPECT_TRUE(ui_test::PumpUntil([&] { return handled > 0; }));
    ui_test::PumpMessages(30);
    EXPECT_EQ(handled, 1) << "both groups' failures in one report";
    vcl::SetExceptionHandler(previous);
}

} // namespace
} // namespace ui
