/*
 * Tests that the grid table view, shown on a form on the display, leaves its site's window looking
 * exactly like a fresh full paint of its current state after data changes, clicks, pointer moves
 * and vertical or sideways scrolls. Each check reads the window back with ReadSite, paints the
 * view anew off screen with Repaint, and expects DifferenceBox over the client bounds to be empty.
 * Right after a scroll, Pending inspects the window's update region to tell whether the painter
 * moved existing pixels or invalidated them, a choice CanScrollByPixels makes per direction.
 * ShowRecords must run before any layout or pixels are read.
 */
#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/GeometryPrinting.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace ui {
namespace {

// The smallest rectangle holding every pixel of area in which two surfaces differ; empty when none.
vcl::TRect DifferenceBox(const ui_test::TDibSurface& a, const ui_test::TDibSurface& b, const vcl::TRect& area) {
    // The box starts inverted, with its left and top at the area's right and bottom, so the first
    // differing pixel sets all four edges through min and max. For example, an area of 0,0,100,50
    // with one difference at (10,20) ends as 10,20,11,21.
    vcl::TRect box{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                // Right and bottom are exclusive, hence x + 1 and y + 1.
                box = vcl::Rect(std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                                std::max(box.Bottom, y + 1));
            }
        }
    }
    // With no difference, or an empty area, the box is still inverted and is returned as the
    // default rectangle, so callers can compare against TRect{}.
    return box.IsEmpty() ? vcl::TRect{} : box;
}

// The view on a form on the display, where scrolling moves the pixels of the site's window.
class GridTableScrollingTest : public ui_test::GridTableLayoutTest {
protected:
    // The form is placed on the display so that ReadSite can copy the window's pixels from its
    // device context.
    GridTableScrollingTest() : GridTableLayoutTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        Grid->SetAlign(vcl::alClient);
        // As in the application: a click focuses and selects, and no in-place editor covers the cell's pixels.
        View->OptionsData().SetEditing(false);
    }
    // Fills the data, widens column 2 to 500 so the columns outrun the client width and sideways
    // scrolls have room, then pumps messages and forces any pending paint so the screen matches
    // the state before anything is read.
    void ShowRecords(int records) {
        Fill(records);
        View->Columns(2)->SetWidth(500);
        ui_test::PumpMessages(100);
        UpdateWindow(Site().Handle());
    }
    TuiGridSite& Site() const { return View->Site(); }
    // Both casts assume the view's painter and view info are the table kinds.
    TuiGridTablePainter& Painter() const { return static_cast<TuiGridTablePainter&>(View->Painter()); }
    TuiGridTableViewInfo& ViewInfo() const { return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()); }
    vcl::TRect ClientRect() const {
        // Client coordinates start at 0,0, so the rectangle's width and height are the window's
        // client size.
        RECT client{};
        GetClientRect(Site().Handle(), &client);
        return vcl::Rect(client.left, client.top, client.right, client.bottom);
    }
    // What the site's window shows now, read back from the display.
    std::unique_ptr<ui_test::TDibSurface> ReadSite() const {
        const vcl::TRect client = ClientRect();
        auto surface = std::make_unique<ui_test::TDibSurface>(client.Width(), client.Height());
        HDC dc = GetDC(Site().Handle());
        // Copies from the window's own device context at its origin, which lines up with the
        // surface's origin and so with Repaint's surface.
        BitBlt(surface->DC(), 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
        ReleaseDC(Site().Handle(), dc);
        // Waits for batched GDI work to finish, so the surface's pixels are complete before they
        // are compared.
        GdiFlush();
        return surface;
    }
    // The present state painted whole on a surface.
    std::unique_ptr<ui_test::TGridCanvasSurface> Repaint() const {
        const vcl::TRect client = ClientRect();
        auto on = std::make_unique<ui_test::TGridCanvasSurface>(client.Width(), client.Height());
        // Paints onto the off-screen canvas only, so the window's update region and pixels are
        // left as they were.
        View->Painter().Paint(&on->Canvas);
        GdiFlush();
        return on;
    }
    // Whether the point waits to be painted again.
    bool Pending(vcl::TPoint point) const {
        // An empty region to receive the update region; FALSE asks GetUpdateRgn not to erase the
        // background, and the region is deleted after the test.
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(Site().Handle(), region, FALSE);
        const bool pending = PtInRegion(region, point.X, point.Y) != FALSE;
        DeleteObject(region);
        return pending;
    }
    // The middle of the rows area, which a scroll by two records moves rather than paints.
    vcl::TPoint MiddleOfRows() const {
        // With 40 records, a two-row scroll fills this point with pixels moved from two rows
        // below, so it stays valid only when the scroll moved pixels.
        const vcl::TRect client = ViewInfo().ClientBounds();
        return {(client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2};
    }
};

TEST_F(GridTableScrollingTest, TheSiteShowsWhatThePainterDraws) {
    ShowRecords(40);
    // More than four rows must show, so that the later scroll tests have rows to move.
    ASSERT_GT(ViewInfo().RowCount(), 4);
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, TheLayoutAndThePictureFollowTheData) {
    ShowRecords(3);
    // Changes record 1's first value and grows the data from 3 to 5 records; pumping messages lets
    // the layout catch up before rows are counted.
    View->DataController().SetValue(1, 0, rtl::Variant(rtl::UnicodeString(u"Changed")));
    View->DataController().SetRecordCount(5);
    ui_test::PumpMessages(50);
    UpdateWindow(Site().Handle());
    ASSERT_EQ(ViewInfo().RowCount(), 5);
    EXPECT_EQ(rtl::VarToStr(ui_test::DataRowAt(ViewInfo(), 1).Cells(0).CellDisplayValue()), u"Changed");
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, AClickFindsTheRowAndCellWherePainted) {
    ShowRecords(40);
    // After scrolling to record 3, visible row 4 holds record 3 + 4 = 7, which the click below
    // must focus.
    ScrollTo(3);
    UpdateWindow(Site().Handle());
    const TuiGridDataCellViewInfo& cell = ui_test::DataRowAt(ViewInfo(), 4).Cells(1);
    const vcl::TRect& bounds = cell.Bounds();
    // The click lands 2 pixels above the cell's bottom edge, so hit testing is checked near a row
    // boundary and not only at the centre.
    ui_test::Click(Site(), {(bounds.Left + bounds.Right) / 2, bounds.Bottom - 2});
    EXPECT_EQ(View->DataController().GetFocusedRowIndex(), 7);
    EXPECT_EQ(View->Controller().FocusedItem(), View->Columns(1));
    ui_test::PumpMessages(20);
    UpdateWindow(Site().Handle());
    EXPECT_TRUE(ui_test::DataRowAt(ViewInfo(), 4).Cells(1).IsFocusedCell());
    EXPECT_TRUE(ui_test::DataRowAt(ViewInfo(), 4).Cells(0).Selected()) << "the focused record is drawn selected";
    EXPECT_FALSE(ui_test::DataRowAt(ViewInfo(), 4).Cells(1).Selected())
        << "but not its focused cell, under InvertSelect";
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, AColumnHeaderLightsUpUnderThePointerWhenTheLookSaysSo) {
    // The Office11 kind without native style makes the painter hot-track headers, which the assert
    // below requires.
    Grid->LookAndFeel().SetKind(lfOffice11);
    Grid->LookAndFeel().SetNativeStyle(false);
    ShowRecords(5);
    ASSERT_TRUE(View->LookAndFeelPainter()->HotTracksHeaders());
    const vcl::TRect header = ViewInfo().ColumnHeaders(1).Bounds();
    // Read before the pointer arrives, so the header's change can be measured inside its own
    // bounds.
    const auto before = ReadSite();
    ui_test::MouseMove(Site(), {(header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2});
    EXPECT_EQ(ViewInfo().ColumnHeaders(1).State(), cmsHot);
    UpdateWindow(Site().Handle());
    const auto hot = ReadSite();
    EXPECT_NE(DifferenceBox(*before, *hot, header), vcl::TRect{}) << "the header is painted hot";
    EXPECT_EQ(DifferenceBox(*hot, Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
    const vcl::TRect cell = ui_test::DataRowAt(ViewInfo(), 2).Cells(1).Bounds();
    // Moving onto a data cell must return the header to its normal state.
    ui_test::MouseMove(Site(), {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
    ui_test::PumpMessages(50);
    EXPECT_EQ(ViewInfo().ColumnHeaders(1).State(), cmsNormal);
}

TEST_F(GridTableScrollingTest, AFilterButtonComesWithThePointerOverItsHeaderAndGoesWithIt) {
    // Filtering is on but the default look does not hot-track headers, so any change inside the
    // button's bounds comes from the button alone.
    View->OptionsCustomize().SetColumnFiltering(true);
    ShowRecords(5);
    ASSERT_FALSE(View->LookAndFeelPainter()->HotTracksHeaders());
    const vcl::TRect header = ViewInfo().ColumnHeaders(1).Bounds();
    const auto before = ReadSite();
    // The pointer enters the header 5 pixels from its left edge; the button's bounds are read only
    // after it appears.
    ui_test::MouseMove(Site(), {header.Left + 5, (header.Top + header.Bottom) / 2});
    ASSERT_TRUE(ViewInfo().ColumnHeaders(1).HasFilterButton());
    const vcl::TRect button = ViewInfo().ColumnHeaders(1).FilterButtonBounds();
    UpdateWindow(Site().Handle());
    const auto hot = ReadSite();
    EXPECT_NE(DifferenceBox(*before, *hot, button), vcl::TRect{}) << "the button is painted";
    EXPECT_EQ(DifferenceBox(*hot, Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});

    // Over the button itself, its own state turns hot, and the window must still match a full
    // repaint.
    ui_test::MouseMove(Site(), {(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
    EXPECT_EQ(ViewInfo().ColumnHeaders(1).FilterButtonState(), uibsHot);
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});

    const vcl::TRect cell = ui_test::DataRowAt(ViewInfo(), 2).Cells(1).Bounds();
    ui_test::MouseMove(Site(), {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
    ui_test::PumpMessages(50);
    EXPECT_EQ(ViewInfo().ColumnHeaders(1).State(), cmsNormal);
    EXPECT_FALSE(ViewInfo().ColumnHeaders(1).HasFilterButton());
    UpdateWindow(Site().Handle());
    // Once the pointer leaves, the button is gone and the whole client area must match the picture
    // taken before the pointer came.
    EXPECT_EQ(DifferenceBox(*ReadSite(), *before, ViewInfo().ClientBounds()), vcl::TRect{})
        << "the header looks as before the pointer came";
}

TEST_F(GridTableScrollingTest, AVerticalPixelScrollEqualsAFullRepaintOfTheNewState) {
    ShowRecords(40);
    ASSERT_TRUE(Painter().CanScrollByPixels(true));
    // Read before scrolling, so client.Bottom - rowHeight falls inside the last row, which the
    // scroll brings in.
    const int32_t rowHeight = ViewInfo().DataRowHeight();
    ScrollTo(2);
    EXPECT_FALSE(Pending(MiddleOfRows())) << "the rows still shown move with their pixels";
    const vcl::TRect client = ViewInfo().ClientBounds();
    EXPECT_TRUE(Pending({client.Left + 5, client.Bottom - rowHeight})) << "the rows coming in are painted";
    UpdateWindow(Site().Handle());
    EXPECT_EQ(ViewInfo().Rows(0).RowIndex(), 2);
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});

    // A one-row scroll back up checks the opposite direction.
    ScrollTo(1);
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, AHorizontalPixelScrollEqualsAFullRepaintOfTheNewState) {
    ShowRecords(10);
    ScrollLeftTo(30);
    EXPECT_EQ(ViewInfo().LeftPos(), 30);
    // The headers shift left by the scroll, so column 0's header starts 30 pixels left of the
    // client edge.
    EXPECT_EQ(ViewInfo().ColumnHeaders(0).Bounds().Left, -30);
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, PixelScrollsLeaveTheIndicatorAndTheFooterAsAFullRepaintDraws) {
    // The indicator and footer do not move with the records, so pixel scrolls in both directions
    // must leave them as a full repaint draws them.
    View->OptionsView().SetIndicator(true);
    View->OptionsView().SetFooter(true);
    ShowRecords(40);
    ASSERT_GT(ViewInfo().FooterHeight(), 0);
    ASSERT_GT(ViewInfo().Indicator().Width(), 0);
    ScrollTo(3);
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
    ScrollLeftTo(30);
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
    ScrollTo(1);
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, AMergingColumnMakesVerticalScrollsRepaint) {
    ShowRecords(40);
    // Merged cells span rows, so moving pixels vertically would be wrong; sideways scrolls may
    // still move pixels.
    View->Columns(0)->Options().SetCellMerging(true);
    ui_test::PumpMessages(50);
    EXPECT_FALSE(Painter().CanScrollByPixels(true));
    EXPECT_TRUE(Painter().CanScrollByPixels(false));
    ScrollTo(2);
    EXPECT_TRUE(Pending(MiddleOfRows()));
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, SpecialRowsInfoTextsMakeSidewaysScrollsRepaintAndStayWhileRecordsScroll) {
    ShowRecords(40);
    View->FilterRow().SetVisible(true);
    View->NewItemRow().SetVisible(true);
    ui_test::PumpMessages(50);
    UpdateWindow(Site().Handle());
    EXPECT_TRUE(Painter().CanScrollByPixels(true));
    // Vertical pixel scrolls stay allowed with these rows, while sideways ones are refused.
    EXPECT_FALSE(Painter().CanScrollByPixels(false)) << "the info texts are centred in what shows";
    ScrollTo(2);
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
    ScrollLeftTo(30);
    // The sideways scroll therefore invalidates the rows area.
    EXPECT_TRUE(Pending(MiddleOfRows()));
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, AHeaderBitmapMakesSidewaysScrollsRepaintWhileRecordsStillMovePixels) {
    // A 5 by 5 lime tile with one olive pixel, so the tiling's phase shows in the pixels.
    vcl::TBitmap tile;
    tile.SetSize(5, 5);
    tile.Canvas().Brush().SetColor(vcl::clLime);
    tile.Canvas().FillRect(vcl::Rect(0, 0, 5, 5));
    tile.Canvas().SetPixel(0, 0, vcl::clOlive);
    auto* style = new TuiStyle(Form.get());
    style->SetBitmap(&tile);
    View->Styles().SetStyle(TuiGridTableViewStyles::vsHeader, style);
    ShowRecords(40);
    EXPECT_TRUE(Painter().CanScrollByPixels(true));
    EXPECT_FALSE(Painter().CanScrollByPixels(false)) << "the tiles stay while the headers would move";
    ScrollLeftTo(30);
    EXPECT_TRUE(Pending(MiddleOfRows()));
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
    ScrollTo(2);
    // Vertical scrolls still move pixels despite the header bitmap.
    EXPECT_FALSE(Pending(MiddleOfRows())) << "the rows still shown move with their pixels";
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});

    // Each of these styles with a bitmap must turn off pixel scrolling in both directions; each is
    // cleared before the next, so only one is set at a time.
    View->Styles().SetStyle(TuiGridTableViewStyles::vsHeader, nullptr);
    for (const int32_t index :
         {TuiGridTableViewStyles::vsBackground, TuiGridTableViewStyles::vsFooter, TuiGridTableViewStyles::vsGroup}) {
        View->Styles().SetStyle(index, style);
        EXPECT_FALSE(Painter().CanScrollByPixels(true)) << index;
        EXPECT_FALSE(Painter().CanScrollByPixels(false)) << index;
        View->Styles().SetStyle(index, nullptr);
    }
    // With every style cleared, sideways pixel scrolls are allowed again.
    EXPECT_TRUE(Painter().CanScrollByPixels(false));
}

// The content's picture is tiled from the canvas origin under the rows' cells areas of a view that shows no column:
// moved pixels would leave the tiles out of step with a repaint.
TEST_F(GridTableScrollingTest, AContentPictureMakesScrollsRepaint) {
    // A 5 by 7 tile with one olive pixel marks where the tiling starts.
    vcl::TBitmap tile;
    tile.SetSize(5, 7);
    tile.Canvas().Brush().SetColor(vcl::clLime);
    tile.Canvas().FillRect(vcl::Rect(0, 0, 5, 7));
    tile.Canvas().SetPixel(0, 0, vcl::clOlive);
    auto* style = new TuiStyle(Form.get());
    style->SetBitmap(&tile);
    View->Styles().SetStyle(TuiGridTableViewStyles::vsContent, style);
    View->OptionsView().SetColumnAutoWidth(true);
    ShowRecords(40);
    // With every column hidden, only the content picture fills the rows.
    for (int32_t i = 0; i < View->ItemCount(); ++i) {
        View->Columns(i)->SetVisible(false);
    }
    ui_test::PumpMessages(100);
    UpdateWindow(Site().Handle());
    // The olive pixel on screen confirms that the tiles are drawn.
    ASSERT_GT(ui_test::CountPixels(*ReadSite(), ViewInfo().ClientBounds(), ui_test::RgbOf(vcl::clOlive)), 0);
    EXPECT_FALSE(Painter().CanScrollByPixels(true));
    EXPECT_FALSE(Painter().CanScrollByPixels(false));
    ScrollTo(1);
    EXPECT_TRUE(Pending(MiddleOfRows()));
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

TEST_F(GridTableScrollingTest, AnEmptyViewRepaintsInsteadOfMovingPixels) {
    // With no records there are no rows, and the painter refuses pixel scrolls.
    ShowRecords(0);
    ASSERT_FALSE(Painter().CanScrollByPixels(true));
    // Even a sideways scroll of 10 invalidates the middle of the rows area, which is then
    // repainted whole.
    ScrollLeftTo(10);
    EXPECT_TRUE(Pending(MiddleOfRows()));
    UpdateWindow(Site().Handle());
    EXPECT_EQ(DifferenceBox(*ReadSite(), Repaint()->Surface, ViewInfo().ClientBounds()), vcl::TRect{});
}

} // namespace
} // namespace ui
