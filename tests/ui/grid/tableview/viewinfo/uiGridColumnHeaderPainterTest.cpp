/*
 * Tests that a grid table view can swap its column-header painter through view info classes of its
 * own. TPaintedHeadersTableView builds a TPaintedHeadersViewInfo, whose header band builds
 * TPaintedColumnHeaderViewInfo items that report the painter class held on the view info. The
 * fixture sets HeaderPainterClass, lays out and paints, and then compares the painted pixels.
 * Further tests check the class a custom-draw handler receives, a hidden caption against an empty
 * one, and the areas a header lays out together with their hit tests.
 */
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderPainter.h"

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "vcl/graphics/images/Bitmap.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;

// A program's own header painter: the header all lime.
class TLimeColumnHeaderPainter : public TuiGridColumnHeaderPainter {
public:
    using TuiGridColumnHeaderPainter::TuiGridColumnHeaderPainter;

protected:
    // Fills all of the header's paint bounds with lime and draws no caption, mark or border, so a
    // test can count lime pixels.
    void DrawContent() override { Canvas().FillRectColor(HeaderViewInfo().PaintBounds(), vcl::clLime); }
};

// The header kind of a view that puts the painter class its layout names in.
class TPaintedColumnHeaderViewInfo : public TuiGridColumnHeaderViewInfo {
    RTL_DECLARE_CLASS(TPaintedColumnHeaderViewInfo, TuiGridColumnHeaderViewInfo)
public:
    TPaintedColumnHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo, TuiGridColumn& column,
                                 TuiCustomGridCellPainterClass painterClass)
        : TuiGridColumnHeaderViewInfo(tableViewInfo, column, ckHeader), FPainterClass(painterClass) {}
    // A null class falls back to the base class's painter, which is why nullptr stands for the
    // headers' own painter.
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FPainterClass ? FPainterClass : TuiGridColumnHeaderViewInfo::GetPainterClass();
    }

private:
    // Copied when the header is made, so a later change to HeaderPainterClass reaches only headers
    // made after it.
    TuiCustomGridCellPainterClass FPainterClass;
};

// The header band of a view that makes its column headers of that kind.
class TPaintedHeaderBandViewInfo : public TuiGridHeaderViewInfo {
public:
    // Keeps a reference to the view info's HeaderPainterClass field rather than its value, so the
    // view info must outlive the band.
    TPaintedHeaderBandViewInfo(TuiGridTableViewInfo& tableViewInfo, const TuiCustomGridCellPainterClass& painterClass)
        : TuiGridHeaderViewInfo(tableViewInfo), FPainterClass(painterClass) {}

protected:
    // Each header gets the painter class the field holds at the moment the header is created.
    std::unique_ptr<TuiGridColumnHeaderViewInfo> CreateItem(TuiGridColumn& column) override {
        return std::make_unique<TPaintedColumnHeaderViewInfo>(TableViewInfo(), column, FPainterClass);
    }

private:
    const TuiCustomGridCellPainterClass& FPainterClass;
};

class TPaintedHeadersViewInfo : public TuiGridTableViewInfo {
public:
    using TuiGridTableViewInfo::TuiGridTableViewInfo;
    // nullptr: the headers' own painter.
    TuiCustomGridCellPainterClass HeaderPainterClass = nullptr;

protected:
    // The band is handed the field itself, so an assignment to HeaderPainterClass takes effect at
    // the next layout that creates headers.
    std::unique_ptr<TuiGridHeaderViewInfo> CreateHeaderViewInfo() override {
        return std::make_unique<TPaintedHeaderBandViewInfo>(*this, HeaderPainterClass);
    }
};

class TPaintedHeadersTableView : public TuiGridTableView {
public:
    using TuiGridTableView::TuiGridTableView;

protected:
    // This override is what brings the test's header classes into the view.
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        return std::make_unique<TPaintedHeadersViewInfo>(*this);
    }
};

class GridColumnHeaderPainterTest : public ui_test::GridTableLayoutTest {
protected:
    // Builds a view of the painted kind in place of the default view; the group-by box starts off,
    // and the caption test turns it back on.
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TPaintedHeadersTableView(Form.get());
        View->OptionsView().SetGroupByBox(false);
        Grid->Levels().Add().SetGridView(View);
    }
    // The cast holds because this view's CreateViewInfo always makes a TPaintedHeadersViewInfo.
    TPaintedHeadersViewInfo& HeadersViewInfo() const { return static_cast<TPaintedHeadersViewInfo&>(View->ViewInfo()); }
    // The view laid out and painted with the header painter class named (nullptr: the headers' own).
    std::unique_ptr<ui_test::TGridCanvasSurface> PaintWith(TuiCustomGridCellPainterClass painterClass) {
        // The order matters: the class is set first, then Layout creates headers that copy it,
        // then Paint draws with them.
        HeadersViewInfo().HeaderPainterClass = painterClass;
        Layout();
        return Paint();
    }
    // Checks against each header's paint bounds, the same area the lime painter fills.
    bool InSomeHeader(int x, int y) const {
        const TuiGridTableViewInfo& viewInfo = HeadersViewInfo();
        for (int32_t i = 0; i < viewInfo.ColumnHeaderCount(); ++i) {
            if (viewInfo.ColumnHeaders(i).PaintBounds().Contains(vcl::Point(x, y))) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GridColumnHeaderPainterTest, AViewsOwnHeaderPainterChangesTheColumnHeadersAndNothingElse) {
    Fill(6);
    // The sort mark gives the standard header more to draw, and the own painter must cover that as
    // well.
    View->Columns(0)->SetSortOrder(soAscending);
    const auto standard = PaintWith(nullptr);
    const auto own = PaintWith(&CellPainterOf<TLimeColumnHeaderPainter>);
    const TuiGridTableViewInfo& viewInfo = HeadersViewInfo();
    ASSERT_EQ(viewInfo.ColumnHeaderCount(), 3);
    const vcl::TColor lime = RgbOf(vcl::clLime);
    // No lime anywhere in the standard painting, so every lime pixel counted below comes from the
    // own painter.
    EXPECT_EQ(CountPixels(standard->Surface, viewInfo.ClientBounds(), lime), 0);
    for (int32_t i = 0; i < viewInfo.ColumnHeaderCount(); ++i) {
        const vcl::TRect header = viewInfo.ColumnHeaders(i).Bounds();
        // Every pixel of each header's bounds is lime, for example 100 by 20 bounds give 2000
        // pixels.
        EXPECT_EQ(CountPixels(own->Surface, header, lime), header.Width() * header.Height()) << i;
    }
    int differing = 0;
    for (int y = 0; y < DefaultBounds.Bottom; ++y) {
        for (int x = 0; x < DefaultBounds.Right; ++x) {
            if (standard->Surface.Pixel(x, y) != own->Surface.Pixel(x, y)) {
                ++differing;
                // Any pixel changed by the painter must lie inside some header, so nothing outside
                // the headers is touched.
                EXPECT_TRUE(InSomeHeader(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(differing, 0);
    // Painting again with nullptr reproduces the standard pixels exactly, so the own painter
    // leaves nothing behind.
    EXPECT_EQ(PaintWith(nullptr)->Surface.Pixels(), standard->Surface.Pixels()) << "the headers' own painter again";
}

TEST_F(GridColumnHeaderPainterTest, ACustomDrawHandlerGetsTheHeaderAsTheClassTheLayoutMadeIt) {
    Fill(3);
    std::vector<const rtl::TMetaclass*> classes;
    // Records the runtime class of each header the handler is given.
    View->SetOnCustomDrawColumnHeader([&classes](TuiGridTableView&, TuiCanvas&, TuiGridColumnHeaderViewInfo* header,
                                                 bool&) { classes.push_back(&header->ClassType()); });
    PaintWith(nullptr);
    // One entry for each of the three columns, every one of the derived class the layout built.
    const std::vector<const rtl::TMetaclass*> expected(3, &TPaintedColumnHeaderViewInfo::StaticClass());
    EXPECT_EQ(classes, expected);
    EXPECT_TRUE(TPaintedColumnHeaderViewInfo::StaticClass().InheritsFrom(TuiGridColumnHeaderViewInfo::StaticClass()));
}

// A column that hides its caption paints its header as one without a caption, and hints nothing; the group-by box
// still names the group by the caption.
TEST_F(GridColumnHeaderPainterTest, AColumnThatHidesItsCaptionPaintsTheHeaderWithoutIt) {
    Fill(3);
    View->OptionsView().SetGroupByBox(true);
    TuiGridColumn& column = *View->Columns(1);
    const rtl::UnicodeString caption = column.Caption();
    // Three paintings: with the caption, with an empty caption, and with the caption restored but
    // ShowCaption off.
    const auto shown = PaintWith(nullptr);
    column.SetCaption(u"");
    const auto empty = PaintWith(nullptr);
    column.SetCaption(caption);
    column.Options().SetShowCaption(false);
    const auto hidden = PaintWith(nullptr);
    const vcl::TRect header = HeadersViewInfo().ColumnHeaders(1).Bounds();
    EXPECT_EQ(HeadersViewInfo().ColumnHeaders(1).Text(), u"");
    int differingFromShown = 0;
    for (int y = header.Top; y < header.Bottom; ++y) {
        for (int x = header.Left; x < header.Right; ++x) {
            // A hidden caption must paint exactly like an empty one.
            EXPECT_EQ(hidden->Surface.Pixel(x, y), empty->Surface.Pixel(x, y)) << x << ", " << y;
            differingFromShown += hidden->Surface.Pixel(x, y) != shown->Surface.Pixel(x, y) ? 1 : 0;
        }
    }
    // The caption really was drawn at first; otherwise the equality above would prove nothing.
    EXPECT_GT(differingFromShown, 0);
    // Grouping by the column shows it in the group-by box, which still names it by its caption.
    column.SetGroupIndex(0);
    Layout();
    EXPECT_EQ(HeadersViewInfo().GroupByBox().Items(0).Text(), caption);
}

// The areas a header lays out follow the column, in their order, each a view info of its kind; the sizing edge
// straddles the right border and the filter button answers the pointer as the button.
TEST_F(GridColumnHeaderPainterTest, AHeaderLaysOutTheAreasItsColumnShows) {
    Fill(3);
    View->OptionsCustomize().SetColumnFiltering(true);
    // Filter buttons always show, so a button area appears whenever the column allows filtering.
    View->OptionsView().SetShowColumnFilterButtons(sfbAlways);
    vcl::TBitmap glyph;
    glyph.SetSize(8, 8);
    const rtl::TMetaclass& edge = TuiGridColumnHeaderHorzSizingEdgeViewInfo::StaticClass();
    const rtl::TMetaclass& button = TuiGridColumnHeaderFilterButtonViewInfo::StaticClass();
    const rtl::TMetaclass& mark = TuiGridColumnHeaderSortingMarkViewInfo::StaticClass();
    const rtl::TMetaclass& picture = TuiGridColumnHeaderGlyphViewInfo::StaticClass();
    struct TCase {
        bool Sizing;
        bool Filtering;
        bool Sorted;
        bool Glyph;
        std::vector<const rtl::TMetaclass*> Areas;
    };
    // Expected areas, in layout order: sizing edge, filter button, sorting mark, glyph.
    const TCase cases[] = {
        {true, false, false, false, {&edge}},
        {false, true, true, false, {&button, &mark}},
        {true, true, true, true, {&edge, &button, &mark, &picture}},
        {false, false, false, true, {&picture}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Sizing << c.Filtering << c.Sorted << c.Glyph);
        TuiGridColumn& column = *View->Columns(1);
        column.Options().SetHorzSizing(c.Sizing);
        column.Options().SetFiltering(c.Filtering);
        // Sort order is set in every case, so a mark left from the previous case is cleared.
        column.SetSortOrder(c.Sorted ? soDescending : soNone);
        column.SetHeaderGlyph(c.Glyph ? &glyph : nullptr);
        const TuiGridColumnHeaderViewInfo& header = Layout().ColumnHeaders(1);
        std::vector<const rtl::TMetaclass*> areas;
        for (int32_t i = 0; i < header.AreaCount(); ++i) {
            areas.push_back(&header.Areas(i).ClassType());
            // Only areas that take room from the text are held inside the header; the sizing edge,
            // which straddles the border, may reach past it.
            if (header.Areas(i).TakesRoomFromText()) {
                EXPECT_FALSE(header.Areas(i).Bounds().IsEmpty());
                EXPECT_LE(header.Areas(i).Bounds().Right, header.Bounds().Right);
            }
        }
        EXPECT_EQ(areas, c.Areas);
        const vcl::TRect& bounds = header.Bounds();
        const int midY = (bounds.Top + bounds.Bottom) / 2;
        // A point 3 pixels right of the header's right border, at mid height, hits the sizing edge
        // only when sizing is on.
        TuiCustomGridHitTest& onBorder = View->ViewInfo().GetHitTest(vcl::Point(bounds.Right + 3, midY));
        EXPECT_EQ(dynamic_cast<TuiGridColumnHeaderHorzSizingEdgeHitTest*>(&onBorder) != nullptr, c.Sizing);
        if (c.Filtering) {
            const vcl::TRect buttonBounds = header.FilterButtonBounds();
            // The centre of the filter button must hit as the button, not as the header.
            TuiCustomGridHitTest& onButton = View->ViewInfo().GetHitTest(
                vcl::Point((buttonBounds.Left + buttonBounds.Right) / 2, (buttonBounds.Top + buttonBounds.Bottom) / 2));
            EXPECT_NE(dynamic_cast<TuiGridColumnHeaderFilterButtonHitTest*>(&onButton), nullptr);
        }
    }
}

} // namespace
} // namespace ui
