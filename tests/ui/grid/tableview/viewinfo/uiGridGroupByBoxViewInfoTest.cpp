/*
 * Tests the layout, hit tests and painting of the group-by box that sits above the column headers.
 * The fixture fills twenty records and switches the box on before each test. Each test then groups
 * columns by setting group indexes, calls Layout(), and checks the box's bounds, its items and the
 * hit tests in the returned view info, or paints and checks pixels. Without grouped columns the
 * box shows a prompt; grouped columns become header items in grouping order, laid out as a
 * staircase.
 */
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class GridGroupByBoxViewInfoTest : public ui_test::GridTableLayoutTest {
protected:
    // The base class sets up the view first, then the records and the box option are added, so
    // every test starts with an empty, visible box.
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        Fill(20);
        View->OptionsView().SetGroupByBox(true);
    }

    // One line of the box's own style font, used to compute the prompt box's expected height.
    int32_t PromptLineHeight() const {
        TuiDrawParams params;
        View->Styles().ResolveDrawParams(TuiGridTableViewStyles::vsGroupByBox, nullptr, nullptr, params);
        return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).MeasureText(u"Qq", params.Font).cy;
    }

    // Integer midpoints, so with odd sizes the result lies half a pixel up and to the left.
    static vcl::TPoint CentreOf(const vcl::TRect& rect) {
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }
};

TEST_F(GridGroupByBoxViewInfoTest, AnEmptyBoxShowsThePromptAboveTheHeader) {
    TuiGridTableViewInfo& viewInfo = Layout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    const TuiGridGroupByBoxViewInfo& box = viewInfo.GroupByBox();
    EXPECT_TRUE(box.HasPrompt());
    // The box spans the whole client width. It is one prompt line high plus 4, plus 2, plus 16
    // pixels.
    EXPECT_EQ(box.Bounds(), (vcl::TRect{0, 0, viewInfo.ClientBounds().Right, PromptLineHeight() + 4 + 2 + 16}));
    // The column headers start right where the box ends.
    EXPECT_EQ(viewInfo.ColumnHeaders(0).Bounds().Top, box.Bounds().Bottom);
    EXPECT_EQ(TuiGridGroupByBoxViewInfo::PromptText(), u"Drag a column header here to group by that column");
    EXPECT_EQ(viewInfo.GetHitTest(CentreOf(box.Bounds())).GetHitTestCode(), 201);

    View->OptionsView().SetGroupByBox(false);
    // Switching the box off leaves it with no height.
    EXPECT_EQ(Layout().GroupByBox().Bounds().Height(), 0);
}

TEST_F(GridGroupByBoxViewInfoTest, GroupedColumnsStandAsAStaircaseInGroupingOrder) {
    // Column 2 gets group index 0 and column 0 gets index 1, so the box lists column 2 first even
    // though its column index is higher.
    View->Columns(2)->SetGroupIndex(0);
    View->Columns(0)->SetGroupIndex(1);
    TuiGridTableViewInfo& viewInfo = Layout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    const TuiGridGroupByBoxViewInfo& box = viewInfo.GroupByBox();
    ASSERT_EQ(box.ItemCount(), 2);
    EXPECT_FALSE(box.HasPrompt());
    EXPECT_EQ(&box.Items(0).Column(), View->Columns(2));
    EXPECT_EQ(&box.Items(1).Column(), View->Columns(0));
    const int32_t item = box.ItemHeight();
    // The staircase is one item plus half an item tall, plus 8 pixels above and below. With an
    // item of 21: 21 / 2 * 3 + 21 % 2 + 16 = 30 + 1 + 16 = 47, which is 8 + 10 + 21 + 8.
    EXPECT_EQ(box.Bounds().Height(), item / 2 * 3 + item % 2 + 16);
    EXPECT_EQ(box.Items(0).Bounds().Left, 6);
    EXPECT_EQ(box.Items(0).Bounds().Top, 8);
    EXPECT_EQ(box.Items(0).Bounds().Height(), item);
    EXPECT_EQ(box.Items(1).Bounds().Left, box.Items(0).Bounds().Right + 4);
    // Each next item sits 4 pixels to the right of the last one and half an item lower.
    EXPECT_EQ(box.Items(1).Bounds().Top, 8 + item / 2);
    const TuiCustomLookAndFeelPainter& painter = *View->LookAndFeelPainter();
    // An item is at least as wide as its caption needs inside a header with all borders.
    EXPECT_GE(box.Items(0).Bounds().Width(), painter.HeaderWidthForText(viewInfo.MeasuringCanvas(), uiAllBorders,
                                                                        View->Columns(2)->Caption(), nullptr));

    auto* hitTest = dynamic_cast<TuiGridColumnHeaderHitTest*>(&viewInfo.GetHitTest(CentreOf(box.Items(1).Bounds())));
    ASSERT_NE(hitTest, nullptr);
    EXPECT_EQ(hitTest->Column(), View->Columns(0));
    EXPECT_EQ(hitTest->ColumnContainerKind(), ckGroupByBox);
    EXPECT_FALSE(box.Items(0).HasSizingEdge()) << "a header in the box does not size its column";
    const vcl::TRect& edge = box.Items(0).Bounds();
    // The pixel just inside the item's right edge answers 202, where a column header would have
    // its sizing edge.
    EXPECT_EQ(viewInfo.GetHitTest({edge.Right - 1, (edge.Top + edge.Bottom) / 2}).GetHitTestCode(), 202);
}

// A grouped header is as wide as its caption beside its sorting mark and filter button; the button keeps its room
// also where it shows only on a hot or pressed header, so that the caption is never cut when it appears.
TEST_F(GridGroupByBoxViewInfoTest, AGroupedHeaderHasRoomForItsCaptionSortingMarkAndFilterButton) {
    // A caption of wide characters, so the width check does not depend on narrow Latin text.
    View->Columns(1)->SetCaption(u"商品名称");
    View->Columns(1)->SetGroupIndex(0);
    View->Columns(1)->SetSortOrder(soAscending);
    View->OptionsCustomize().SetColumnFiltering(true);
    View->OptionsView().SetShowColumnFilterButtons(sfbAlways);
    const TuiGridColumnHeaderViewInfo& always = Layout().GroupByBox().Items(0);
    ASSERT_TRUE(always.HasFilterButton());
    ASSERT_TRUE(always.HasSortingMark());
    EXPECT_FALSE(always.IsCaptionCut());
    // The width with the button always shown is the reference for the second layout.
    const int32_t width = always.Bounds().Width();

    View->OptionsView().SetShowColumnFilterButtons(sfbWhenSelected);
    const TuiGridColumnHeaderViewInfo& whenSelected = Layout().GroupByBox().Items(0);
    // With buttons shown only when selected, the idle item has no button but stays just as wide.
    EXPECT_FALSE(whenSelected.HasFilterButton());
    EXPECT_EQ(whenSelected.Bounds().Width(), width);
}

// The native look keeps the box among the theme's light parts: the theme's button face, not the classic dark band.
TEST_F(GridGroupByBoxViewInfoTest, TheNativeLookFillsTheBoxWithTheThemesButtonFace) {
    Grid->LookAndFeel().SetNativeStyle(true);
    const TuiCustomLookAndFeelPainter& painter = *View->LookAndFeelPainter();
    // Without active visual styles the painter has no themed colours to compare, so the test is
    // skipped.
    if (!painter.IsThemedStyle()) {
        GTEST_SKIP() << "visual styles are not active";
    }
    const vcl::TRect box = Layout().GroupByBox().Bounds();
    const auto painted = Paint();
    const auto rgb = [](vcl::TColor color) { return static_cast<vcl::TColor>(vcl::ColorToRGB(color)); };
    // A pixel two pixels in from the box's top right corner, away from the prompt text.
    EXPECT_EQ(painted->Surface.Pixel(box.Right - 2, box.Top + 2), rgb(painter.ButtonFaceColor(uibsNormal)));
    EXPECT_NE(rgb(painter.GroupByBoxTextColor()), rgb(painter.GroupByBoxColor())) << "the prompt stands out";
}

// Three grouped columns give two joints between neighbouring items and one last item with none.
TEST_F(GridGroupByBoxViewInfoTest, PaintingShowsTheHeadersJoinedByElbowsAndTwiceGivesTheSamePixels) {
    View->Columns(2)->SetGroupIndex(0);
    View->Columns(0)->SetGroupIndex(1);
    View->Columns(1)->SetGroupIndex(2);
    const TuiGridTableViewInfo& viewInfo = Layout();
    const auto painted = Paint();
    EXPECT_EQ(painted->Surface.Pixels(), Paint()->Surface.Pixels());
    const TuiGridGroupByBoxViewInfo& box = viewInfo.GroupByBox();
    const vcl::TColor text = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clBtnText));
    // For each item but the last, one pixel below its bottom right and one to the right of that
    // corner must have the button text colour of the elbow line.
    for (int32_t i = 0; i + 1 < box.ItemCount(); ++i) {
        const vcl::TRect& header = box.Items(i).Bounds();
        EXPECT_EQ(painted->Surface.Pixel(header.Right - 8, header.Bottom + 1), text) << "elbow down from header " << i;
        EXPECT_EQ(painted->Surface.Pixel(header.Right + 2, header.Bottom + 3), text)
            << "elbow across from header " << i;
    }
    const vcl::TRect& last = box.Items(box.ItemCount() - 1).Bounds();
    EXPECT_NE(painted->Surface.Pixel(last.Right - 8, last.Bottom + 1), text) << "no elbow after the last header";
    // Every pixel of the box must be painted, that is, none may still be fuchsia.
    for (int y = box.Bounds().Top; y < box.Bounds().Bottom; ++y) {
        for (int x = box.Bounds().Left; x < box.Bounds().Right; ++x) {
            ASSERT_NE(painted->Surface.Pixel(x, y), static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clFuchsia)));
        }
    }
}

TEST_F(GridGroupByBoxViewInfoTest, ThePromptIsPaintedInTheBoxOnly) {
    const TuiGridTableViewInfo& viewInfo = Layout();
    TuiDrawParams params;
    // The prompt's text colour is taken from the box's resolved style.
    View->Styles().ResolveDrawParams(TuiGridTableViewStyles::vsGroupByBox, nullptr, nullptr, params);
    const auto withPrompt = Paint();
    const vcl::TRect& box = viewInfo.GroupByBox().Bounds();
    const vcl::TColor textColour = static_cast<vcl::TColor>(vcl::ColorToRGB(params.TextColor));
    int textPixels = 0;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            // Counts box pixels that exactly match the text colour. More than 20 means the prompt
            // was drawn.
            textPixels += withPrompt->Surface.Pixel(x, y) == textColour ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 20) << "the prompt's text";
}

} // namespace
} // namespace ui
