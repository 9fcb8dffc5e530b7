/*
 * Pixel-level tests of the grid table view's painter: each test fills the fixture's view with
 * records, lays it out, paints it onto a canvas surface and checks pixels against rectangles taken
 * from the view info. They cover grid lines, merged cells, cells matching their editors painted
 * alone, focus and selection, the no-data text, header sorting marks, filter buttons and glyphs,
 * style colours and tiled bitmaps, and the order of header custom-draw handlers. After an option
 * change Layout() must run before Paint(), since painting uses the bounds the layout computed. A
 * second fixture loads an application grid in a skin and checks that it paints fully and
 * repeatably.
 */
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"

#include "tests/ui/grid/tableview/ApplicationGridView.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "ui/editors/framework/view/uiEditViewData.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/editors/text/currency/uiCurrencyEditProperties.h"
#include "ui/editors/text/label/uiLabelProperties.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "vcl/graphics/images/Bitmap.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;

using GridTablePainterTest = ui_test::GridTableLayoutTest;
using ui_test::SameArea;
using ui_test::TDibSurface;
using ui_test::TGridCanvasSurface;

TEST_F(GridTablePainterTest, PaintingCoversTheViewAndTwiceGivesTheSamePixels) {
    Fill(30);
    const TuiGridTableViewInfo& viewInfo = Layout();
    // Two paintings of one layout must match pixel for pixel, so painting keeps no state that
    // changes its output.
    const auto first = Paint();
    const auto second = Paint();
    EXPECT_EQ(first->Surface.Pixels(), second->Surface.Pixels());
    EXPECT_EQ(CountPixels(first->Surface, viewInfo.ClientBounds(), RgbOf(vcl::clFuchsia)), 0)
        << "every pixel of the client bounds is painted";
}

TEST_F(GridTablePainterTest, EveryDataCellShowsOneVerticalAndOneHorizontalGridLine) {
    Fill(5);
    const vcl::TColor line = RgbOf(View->LookAndFeelPainter()->GridLineColor());
    // Both settings go through the same checks; only the expectation flips.
    for (TuiGridLines lines : {glBoth, glNone}) {
        View->OptionsView().SetGridLines(lines);
        TuiGridTableViewInfo& viewInfo = Layout();
        const auto on = Paint();
        for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
            // No grouping here, so every row position is a data row.
            const TuiGridDataRowViewInfo& row = ui_test::DataRowAt(viewInfo, position);
            for (int32_t i = 0; i < row.CellCount(); ++i) {
                const vcl::TRect& cell = row.Cells(i).Bounds();
                const bool expected = lines == glBoth;
                // The line pixels are tested at the cell's last column and last row, halfway along
                // each edge; e.g. a cell from x 0 to 100 and y 20 to 40 is tested at (99, 30) and
                // (50, 39).
                const int midX = (cell.Left + cell.Right) / 2;
                const int midY = (cell.Top + cell.Bottom) / 2;
                EXPECT_EQ(on->Surface.Pixel(cell.Right - 1, midY) == line, expected) << position << ", " << i;
                EXPECT_EQ(on->Surface.Pixel(midX, cell.Bottom - 1) == line, expected) << position << ", " << i;
            }
        }
    }
}

TEST_F(GridTablePainterTest, AMergingCellIsPaintedOnceOverTheRowsItCovers) {
    Fill(4);
    // All four values are set inside one update, so the view recalculates once.
    View->BeginUpdate();
    for (int32_t record = 0; record < 4; ++record) {
        View->DataController().SetValue(record, 0, rtl::Variant(rtl::UnicodeString(u"Same")));
    }
    View->EndUpdate();
    // Merging joins the four equal values of column 0 into one cell.
    View->Columns(0)->Options().SetCellMerging(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto on = Paint();
    const vcl::TColor line = RgbOf(View->LookAndFeelPainter()->GridLineColor());
    const vcl::TRect merged = ui_test::DataRowAt(viewInfo, 0).Cells(0).Bounds();
    // The first row's cell in column 0 must reach the bottom of the fourth row, i.e. one cell over
    // all four rows.
    ASSERT_EQ(merged.Bottom, viewInfo.Rows(3).Bounds().Bottom);
    const vcl::TRect firstRow = viewInfo.Rows(0).Bounds();
    const int midMerged = (merged.Left + merged.Right) / 2;
    const vcl::TRect& other = ui_test::DataRowAt(viewInfo, 0).Cells(1).Bounds();
    // Between rows 0 and 1 the merged column has no grid line, while the unmerged column beside it
    // does, and the merged cell's own bottom does.
    EXPECT_NE(on->Surface.Pixel(midMerged, firstRow.Bottom - 1), line) << "no line between merged rows";
    EXPECT_EQ(on->Surface.Pixel((other.Left + other.Right) / 2, firstRow.Bottom - 1), line);
    EXPECT_EQ(on->Surface.Pixel(midMerged, merged.Bottom - 1), line);
    const vcl::TColor text = RgbOf(ui_test::DataRowAt(viewInfo, 0).Cells(0).EditViewInfo().TextColor);
    // The merged value's text is painted somewhere inside the merged bounds.
    EXPECT_EQ(CountPixels(on->Surface, merged, text) > 0, true);
}

// The editor of a cell painted alone, with the cell's value, content bounds and style, on a surface of size.
std::unique_ptr<TGridCanvasSurface> PaintEditorAlone(TuiCustomEditProperties& properties, TuiGridTableView& view,
                                                     const TuiGridDataCellViewInfo& cell, const vcl::TRect& size) {
    // The surface is size wide and high, so the cell's content bounds fall at the same coordinates
    // as in the grid painting and SameArea can compare the same rectangle on both.
    auto on = std::make_unique<TGridCanvasSurface>(size.Width(), size.Height());
    TuiDrawParams params;
    // The editor gets the colours and font the view's styles give this cell, so its painting can
    // match the grid's pixel for pixel.
    view.Styles().GetDataCellParams(cell.Row().GridRecord(), &cell.Column(), params);
    TuiEditStyle style(nullptr, false);
    style.SetIgnoresDefaultController(true);
    style.SetBorderStyle(ebsNone);
    style.SetHotTrack(true);
    style.SetColor(params.Color);
    style.SetTextColor(params.TextColor);
    style.Font().Assign(params.Font);
    std::unique_ptr<TuiCustomEditViewData> data = properties.CreateViewData(style, true);
    std::unique_ptr<TuiCustomEditViewInfo> info = properties.CreateViewInfo();
    data->InplaceContentOffsets = vcl::Rect(1, 1, 1, 1);
    // The display value is applied before Calculate, and Calculate runs before Paint, because
    // painting uses the view info both fill in.
    data->ApplyDisplayValue(on->Canvas, cell.CellDisplayValue(), *info);
    data->Calculate(on->Canvas, cell.ContentBounds(), false, *info, {}, std::nullopt, {-1, -1});
    info->Paint(on->Canvas);
    return on;
}

TEST_F(GridTablePainterTest, ALabelOrCurrencyCellLooksAsItsEditorPaintedAlone) {
    Fill(4);
    View->Columns(0)->SetPropertiesClass(&TuiLabelProperties::StaticClass());
    ASSERT_NE(dynamic_cast<TuiLabelProperties*>(View->Columns(0)->GetProperties()), nullptr);
    ASSERT_NE(dynamic_cast<TuiCurrencyEditProperties*>(View->Columns(1)->GetProperties()), nullptr)
        << "the currency editor is the default of Currency values";
    // The focus goes to row 3, so row 1, the one compared, is not drawn in focus or selection
    // colours.
    View->DataController().ChangeFocusedRowIndex(3);
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto grid = Paint();
    const TuiGridDataRowViewInfo& row = ui_test::DataRowAt(viewInfo, 1);
    for (int32_t column : {0, 1}) {
        const TuiGridDataCellViewInfo& cell = row.Cells(column);
        const auto alone = PaintEditorAlone(*View->Columns(column)->GetProperties(), *View, cell, DefaultBounds);
        // Only the content bounds are compared; the grid lines and margins around them come from
        // the grid, not the editor.
        EXPECT_TRUE(SameArea(grid->Surface, alone->Surface, cell.ContentBounds())) << "column " << column;
        const vcl::TColor text = RgbOf(cell.EditViewInfo().TextColor);
        EXPECT_GT(CountPixels(alone->Surface, cell.ContentBounds(), text), 0)
            << "the value is drawn, column " << column;
    }
}

TEST_F(GridTablePainterTest, TheFocusRectangleFollowsTheFocusRectOption) {
    Fill(4);
    View->DataController().ChangeFocusedRowIndex(1);
    // The focus rectangle stays drawn even though the view is not focused here.
    static_cast<TuiCustomGridTableOptionsSelection&>(View->OptionsSelection()).SetHideFocusRectOnExit(false);
    TuiGridTableViewInfo& viewInfo = Layout();
    const vcl::TRect focused = viewInfo.Rows(1).Bounds();
    const auto with = Paint();
    View->OptionsView().SetFocusRect(false);
    Layout();
    const auto without = Paint();
    // A 17-pixel, one-pixel-high strip along the focused row's top edge, 3 pixels in from its
    // left.
    const vcl::TRect topEdge = vcl::Rect(focused.Left + 3, focused.Top, focused.Left + 20, focused.Top + 1);
    EXPECT_FALSE(SameArea(with->Surface, without->Surface, topEdge)) << "the focus rectangle is drawn";
    const vcl::TColor background = RgbOf(ui_test::DataRowAt(viewInfo, 1).Cells(0).EditViewInfo().BackgroundColor);
    // Without the focus rectangle every pixel of the strip is the cell's background, a count equal
    // to the strip's width.
    EXPECT_EQ(CountPixels(without->Surface, topEdge, background), topEdge.Width());
    const vcl::TRect unfocused = viewInfo.Rows(2).Bounds();
    // A row without focus must not change at all.
    EXPECT_TRUE(SameArea(with->Surface, without->Surface, unfocused));
}

TEST_F(GridTablePainterTest, TheFocusedRecordIsPaintedInTheSelectionColours) {
    Fill(4);
    // The view gets the grid's focus so the focused record is drawn as selected.
    Grid->SetFocusedView(View);
    View->DataController().ChangeFocusedRowIndex(1);
    auto& selection = static_cast<TuiCustomGridTableOptionsSelection&>(View->OptionsSelection());
    selection.SetInvertSelect(false);
    // With neither inverted nor cell selection, the whole focused record, focused cell included,
    // is drawn in the selection colours.
    selection.SetCellSelect(false);
    TuiGridTableViewInfo& viewInfo = Layout();
    TuiDrawParams selected;
    View->Styles().GetSelectionParams(viewInfo.Rows(1).GridRecord(), View->Columns(0), selected);
    TuiDrawParams content;
    View->Styles().GetDataCellParams(viewInfo.Rows(2).GridRecord(), View->Columns(0), content);
    // The check needs the two colours to differ, or a selected and a plain cell could not be told
    // apart.
    ASSERT_NE(RgbOf(selected.Color), RgbOf(content.Color));
    const auto on = Paint();
    // The top left pixel of a cell's content lies inside its editor's margin: the cell's background.
    const auto background = [&](int32_t position, int32_t column) {
        const vcl::TRect content = ui_test::DataRowAt(viewInfo, position).Cells(column).ContentBounds();
        return on->Surface.Pixel(content.Left, content.Top);
    };
    for (int32_t column = 0; column < 3; ++column) {
        EXPECT_TRUE(ui_test::DataRowAt(viewInfo, 1).Cells(column).Selected()) << column;
        EXPECT_EQ(background(1, column), RgbOf(selected.Color)) << column;
        EXPECT_FALSE(ui_test::DataRowAt(viewInfo, 2).Cells(column).Selected()) << column;
        EXPECT_EQ(background(2, column), RgbOf(content.Color)) << column;
    }

    // With InvertSelect on and column 0 focused, the focused cell is no longer selected while the
    // rest of its record still is.
    selection.SetInvertSelect(true);
    View->Controller().SetFocusedItem(View->Columns(0));
    Layout();
    EXPECT_FALSE(ui_test::DataRowAt(viewInfo, 1).Cells(0).Selected()) << "the focused cell stands out";
    EXPECT_TRUE(ui_test::DataRowAt(viewInfo, 1).Cells(1).Selected());
    EXPECT_TRUE(ui_test::DataRowAt(viewInfo, 1).Cells(0).IsFocusedCell());
}

TEST_F(GridTablePainterTest, AnEmptyViewShowsTheNoDataTextInTheRecordsAreaOnly) {
    Fill(0);
    TuiGridTableViewInfo& viewInfo = Layout();
    // No records: the layout has a no-data text to show.
    ASSERT_TRUE(viewInfo.HasNoDataText());
    const auto on = Paint();
    TuiDrawParams params;
    // The text is drawn in the text colour of the view's background style.
    View->Styles().ResolveDrawParams(TuiCustomGridViewStyles::vsBackground, nullptr, nullptr, params);
    const vcl::TColor text = RgbOf(params.TextColor);
    const int rowsTop = viewInfo.Placement().RowsAreaBounds.Top;
    EXPECT_GT(CountPixels(on->Surface, vcl::Rect(0, rowsTop, DefaultBounds.Right, DefaultBounds.Bottom), text), 0);
    // The text colour appears below the top of the rows area and never above it.
    EXPECT_EQ(CountPixels(on->Surface, vcl::Rect(0, 0, DefaultBounds.Right, rowsTop), text), 0);
    EXPECT_FALSE(static_cast<TuiGridTablePainter&>(View->Painter()).CanScrollByPixels(true));

    // Setting an empty text gives back the default text.
    View->OptionsView().SetNoDataToDisplayInfoText(u" ");
    View->OptionsView().SetNoDataToDisplayInfoText(u"");
    Layout();
    EXPECT_EQ(View->OptionsView().NoDataToDisplayInfoText(), u"<No data to display>");
}

TEST_F(GridTablePainterTest, ColumnHeadersShowTheirSortingMarkBesideTheCaption) {
    Fill(2);
    View->Columns(1)->SetSortOrder(soDescending);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridColumnHeaderViewInfo& sorted = viewInfo.ColumnHeaders(1);
    ASSERT_TRUE(sorted.HasSortingMark());
    // Column 0 is unsorted and gets empty mark bounds.
    EXPECT_TRUE(viewInfo.ColumnHeaders(0).SortingMarkBounds().IsEmpty());
    const vcl::TRect mark = sorted.SortingMarkBounds();
    EXPECT_EQ(mark.Width(), View->LookAndFeelPainter()->SortArrowAreaSize().cx);
    // The caption stops 2 pixels short of the mark, and the mark stays inside the header.
    EXPECT_EQ(sorted.CaptionBounds().Right, mark.Left - 2) << "the caption keeps 2 pixels from the mark";
    EXPECT_LE(mark.Right, sorted.Bounds().Right);
    const auto on = Paint();
    const auto again = Paint();
    EXPECT_TRUE(SameArea(on->Surface, again->Surface, sorted.Bounds()));

    // Clearing the caption drops the 2-pixel gap: the caption's right edge meets the mark.
    View->Columns(1)->SetCaption(u"");
    Layout();
    const TuiGridColumnHeaderViewInfo& empty = viewInfo.ColumnHeaders(1);
    ASSERT_TRUE(empty.Text().empty());
    EXPECT_EQ(empty.CaptionBounds().Right, empty.SortingMarkBounds().Left) << "an empty caption keeps no gap";
}

TEST_F(GridTablePainterTest, ColumnHeadersAndCellsTakeTheirStylesColours) {
    Fill(3);
    auto* header = new TuiStyle(Form.get());
    header->SetColor(vcl::clYellow);
    auto* content = new TuiStyle(Form.get());
    content->SetColor(vcl::clAqua);
    // Each style is created with Form as its owner and set for its part of the view.
    View->Styles().SetStyle(TuiGridTableViewStyles::vsHeader, header);
    View->Styles().SetStyle(TuiCustomGridTableViewStyles::vsContent, content);
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto on = Paint();
    const vcl::TRect caption = viewInfo.ColumnHeaders(0).CaptionBounds();
    // More than half the caption is yellow and more than half the cell content aqua; the text
    // covers the rest.
    EXPECT_GT(CountPixels(on->Surface, caption, RgbOf(vcl::clYellow)), caption.Width() * caption.Height() / 2);
    const vcl::TRect cell = ui_test::DataRowAt(viewInfo, 2).Cells(1).ContentBounds();
    EXPECT_GT(CountPixels(on->Surface, cell, RgbOf(vcl::clAqua)), cell.Width() * cell.Height() / 2);
}

TEST_F(GridTablePainterTest, AColumnHeaderIsCustomDrawnByItsColumnThenByTheViewUnlessDone) {
    Fill(3);
    std::vector<std::string> calls;
    // Makes a handler that records who drew it, for column 1 only, fills the header's PaintBounds
    // with lime and sets drawn to done.
    auto drawing = [&](const char* who, bool done) -> TuiGridColumnCustomDrawHeaderEvent {
        return [this, &calls, who, done](TuiGridTableView&, TuiCanvas& canvas, TuiGridColumnHeaderViewInfo* header,
                                         bool& drawn) {
            if (&header->Column() == View->Columns(1)) {
                calls.push_back(who);
            }
            canvas.FillRectColor(header->PaintBounds(), vcl::clLime);
            drawn = done;
        };
    };
    struct Case {
        bool ColumnDraws;
        bool ColumnDone;
        bool ViewDraws;
        std::vector<std::string> Calls;
        bool CustomDrawn;
    };
    // Each case: does the column draw, does it mark done, does the view draw, which calls are made
    // for column 1, and does the lime stay. A column handler that marks done keeps the view's
    // handler from being called; otherwise both run, column first, and the default painting then
    // covers the lime.
    const Case cases[] = {
        {true, true, true, {"column"}, true},
        {true, false, true, {"column", "view"}, false},
        {false, false, true, {"view"}, false},
        {false, false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ColumnDraws << c.ColumnDone << c.ViewDraws);
        View->Columns(1)->SetOnCustomDrawHeader(c.ColumnDraws ? drawing("column", c.ColumnDone)
                                                              : TuiGridColumnCustomDrawHeaderEvent{});
        View->SetOnCustomDrawColumnHeader(c.ViewDraws ? drawing("view", false) : TuiGridColumnCustomDrawHeaderEvent{});
        TuiGridTableViewInfo& viewInfo = Layout();
        // Cleared after Layout so only the calls made while painting are counted.
        calls.clear();
        const auto on = Paint();
        EXPECT_EQ(calls, c.Calls);
        const vcl::TRect caption = viewInfo.ColumnHeaders(1).CaptionBounds();
        const int lime = CountPixels(on->Surface, caption, RgbOf(vcl::clLime));
        EXPECT_EQ(lime == caption.Width() * caption.Height(), c.CustomDrawn)
            << "the default painting covers what the handlers drew unless one was done";
        // The view's handler fills every header but never sets done, so the default painting
        // covers the other headers too.
        EXPECT_EQ(CountPixels(on->Surface, viewInfo.ColumnHeaders(2).CaptionBounds(), RgbOf(vcl::clLime)), 0)
            << "the view's handler leaves done unset here, so the other headers look as always";
    }
}

TEST_F(GridTablePainterTest, AFilterableColumnsHeaderShowsItsFilterButtonBesideTheCaption) {
    Fill(3);
    // Filtering is turned on for the view, buttons are shown always, and only column 1 is
    // filterable.
    View->OptionsCustomize().SetColumnFiltering(true);
    View->OptionsView().SetShowColumnFilterButtons(sfbAlways);
    View->Columns(0)->Options().SetFiltering(false);
    View->Columns(1)->Options().SetFiltering(true);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridColumnHeaderViewInfo& header = viewInfo.ColumnHeaders(1);
    ASSERT_TRUE(header.HasFilterButton());
    EXPECT_FALSE(viewInfo.ColumnHeaders(0).HasFilterButton()) << "the column is not filterable";
    EXPECT_LE(header.FilterButtonBounds().Right, header.Bounds().Right);
    // The caption ends at least 2 pixels before the button.
    EXPECT_LE(header.CaptionBounds().Right + 2, header.FilterButtonBounds().Left) << "the caption gives it room";
    const vcl::TPoint centre{(header.FilterButtonBounds().Left + header.FilterButtonBounds().Right) / 2,
                             (header.FilterButtonBounds().Top + header.FilterButtonBounds().Bottom) / 2};
    // The hit test at the button's centre must be the filter button kind and name column 1.
    auto* hitTest = dynamic_cast<TuiGridColumnHeaderFilterButtonHitTest*>(&viewInfo.GetHitTest(centre));
    ASSERT_NE(hitTest, nullptr);
    EXPECT_EQ(hitTest->GetHitTestCode(), 204);
    EXPECT_EQ(hitTest->Column(), View->Columns(1));

    const vcl::TRect button = header.FilterButtonBounds();
    const auto unfiltered = Paint();
    EXPECT_FALSE(header.IsFiltered());
    // A filter item on column 1 makes that header filtered and leaves column 2 unfiltered.
    View->DataController().Filter().AddItem(nullptr, View->Columns(1), fokGreater, rtl::Variant(1), u"1");
    TuiGridTableViewInfo& filtered = Layout();
    EXPECT_TRUE(filtered.ColumnHeaders(1).IsFiltered());
    EXPECT_FALSE(filtered.ColumnHeaders(2).IsFiltered());
    // A filtered column's button looks different from the unfiltered one.
    EXPECT_FALSE(SameArea(unfiltered->Surface, Paint()->Surface, button)) << "an active button on a filtered column";
}

TEST_F(GridTablePainterTest, AFilterButtonShowsOnlyWhileThePointerIsOverItsHeader) {
    Fill(3);
    View->OptionsCustomize().SetColumnFiltering(true);
    // The default is sfbWhenSelected: a button appears only on the header under the pointer.
    ASSERT_EQ(View->OptionsView().ShowColumnFilterButtons(), sfbWhenSelected);
    TuiGridTableViewInfo& viewInfo = Layout();
    TuiGridColumnHeaderViewInfo& header = viewInfo.ColumnHeaders(1);
    const vcl::TRect captionAlone = header.CaptionBounds();
    EXPECT_FALSE(header.HasFilterButton()) << "no button while the pointer is elsewhere";
    const auto away = Paint();
    EXPECT_EQ(away->Surface.Pixels(), Paint()->Surface.Pixels());

    const vcl::TRect& bounds = header.Bounds();
    // The pointer lands 10 pixels left of the header's centre, on the header but not on the
    // button.
    View->Controller().MouseMove({}, (bounds.Left + bounds.Right) / 2 - 10, (bounds.Top + bounds.Bottom) / 2);
    EXPECT_EQ(header.State(), cmsHot) << "the header follows the pointer whatever the look";
    ASSERT_TRUE(header.HasFilterButton());
    EXPECT_EQ(header.FilterButtonState(), uibsNormal);
    // The button takes room from the caption, so the caption ends further left than with no
    // button.
    EXPECT_LT(header.CaptionBounds().Right, captionAlone.Right) << "the caption makes room for the button";
    EXPECT_FALSE(viewInfo.ColumnHeaders(0).HasFilterButton()) << "only the header under the pointer";
    const auto hot = Paint();
    EXPECT_EQ(hot->Surface.Pixels(), Paint()->Surface.Pixels());
    // The painting with the pointer over the header is repeatable and differs from the first one
    // where the button sits.
    EXPECT_FALSE(SameArea(away->Surface, hot->Surface, header.FilterButtonBounds()));

    const vcl::TRect button = header.FilterButtonBounds();
    // Moving onto the button makes the button hot while the header stays hot.
    View->Controller().MouseMove({}, (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
    EXPECT_EQ(header.FilterButtonState(), uibsHot);
    EXPECT_EQ(header.State(), cmsHot);

    // Leaving brings back the state, caption bounds and pixels of the first painting.
    header.MouseLeave();
    EXPECT_EQ(header.State(), cmsNormal);
    EXPECT_FALSE(header.HasFilterButton());
    EXPECT_EQ(header.CaptionBounds(), captionAlone) << "the caption takes the button's room back";
    EXPECT_EQ(header.FilterButtonState(), uibsNormal);
    EXPECT_EQ(Paint()->Surface.Pixels(), away->Surface.Pixels()) << "the header looks as before";

    // With filtering off for the column, even a pointer in the header's middle shows no button.
    View->Columns(1)->Options().SetFiltering(false);
    Layout();
    View->Controller().MouseMove({}, (bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2);
    EXPECT_FALSE(viewInfo.ColumnHeaders(1).HasFilterButton()) << "a column that cannot be filtered has none";
}

TEST_F(GridTablePainterTest, APartsStyleBitmapIsTiledUnderThatPartOnly) {
    Fill(2);
    View->OptionsView().SetFooter(true);
    View->OptionsView().SetIndicator(true);
    View->OptionsView().SetGroupByBox(true);
    // Lime with an olive corner: the tiles start at the canvas origin.
    vcl::TBitmap tile;
    // A 4x4 lime tile whose only olive pixel is its top left corner; tiled from the canvas origin,
    // olive falls only where x and y are both multiples of 4, e.g. (8, 12) but never (9, 12).
    tile.SetSize(4, 4);
    tile.Canvas().Brush().SetColor(vcl::clLime);
    tile.Canvas().FillRect(vcl::Rect(0, 0, 4, 4));
    tile.Canvas().SetPixel(0, 0, vcl::clOlive);
    struct TCase {
        int32_t StyleIndex;
        vcl::TRect (*Area)(const TuiGridTableViewInfo&);
    };
    const TCase cases[] = {
        {TuiGridTableViewStyles::vsHeader, [](const TuiGridTableViewInfo& v) { return v.Placement().HeaderBounds; }},
        {TuiGridTableViewStyles::vsFooter, [](const TuiGridTableViewInfo& v) { return v.Placement().FooterBounds; }},
        // The row items; the indicator's own background is the view's.
        {TuiGridTableViewStyles::vsIndicator,
         [](const TuiGridTableViewInfo& v) {
             vcl::TRect items = v.Placement().IndicatorBounds;
             // The indicator area is cut down to the span from the first row's top to the last
             // row's bottom.
             items.Top = v.Rows(0).Bounds().Top;
             items.Bottom = v.Rows(v.RowCount() - 1).Bounds().Bottom;
             return items;
         }},
        {TuiGridTableViewStyles::vsGroupByBox,
         [](const TuiGridTableViewInfo& v) { return v.Placement().GroupByBoxBounds; }},
        // Under the last row, where the view shows its background.
        {TuiGridTableViewStyles::vsBackground,
         [](const TuiGridTableViewInfo& v) {
             vcl::TRect below = v.Placement().RowsAreaBounds;
             // From the last row's bottom to the bottom of the rows area.
             below.Top = v.Rows(v.RowCount() - 1).Bounds().Bottom;
             return below;
         }},
    };
    TuiGridTableViewInfo& viewInfo = Layout();
    const auto plain = Paint();
    for (const TCase& c : cases) {
        // A style change lays the view out again in the site's bounds.
        Layout();
        const vcl::TRect area = c.Area(viewInfo);
        ASSERT_FALSE(area.IsEmpty()) << c.StyleIndex;
        // The unstyled painting has no lime at all, so any lime later comes from the tile.
        EXPECT_EQ(CountPixels(plain->Surface, viewInfo.ClientBounds(), RgbOf(vcl::clLime)), 0);
        auto* style = new TuiStyle(Form.get());
        style->SetBitmap(&tile);
        // Each style is created with Form as its owner and holds the tile bitmap.
        View->Styles().SetStyle(c.StyleIndex, style);
        Layout();
        const auto tiled = Paint();
        EXPECT_EQ(tiled->Surface.Pixels(), Paint()->Surface.Pixels()) << c.StyleIndex;
        // The tiled painting is repeatable and more than a quarter of the part is lime.
        EXPECT_GT(CountPixels(tiled->Surface, area, RgbOf(vcl::clLime)), area.Width() * area.Height() / 4)
            << c.StyleIndex;
        int olive = 0;
        int misplaced = 0;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                if (tiled->Surface.Pixel(x, y) == RgbOf(vcl::clOlive)) {
                    ++olive;
                    // Counts olive pixels off the 4-pixel grid that starts at the canvas origin;
                    // any such pixel means the tiles started elsewhere.
                    misplaced += x % 4 != 0 || y % 4 != 0 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(olive, 0) << c.StyleIndex;
        EXPECT_EQ(misplaced, 0) << c.StyleIndex << ": tiled from the origin";
        // Spans the whole client area; lime anywhere may exceed the part's lime by less than an
        // eighth of the part's area.
        vcl::TRect rest = viewInfo.ClientBounds();
        if (c.StyleIndex != TuiGridTableViewStyles::vsBackground) {
            EXPECT_LT(CountPixels(tiled->Surface, rest, RgbOf(vcl::clLime)),
                      CountPixels(tiled->Surface, area, RgbOf(vcl::clLime)) + area.Width() * area.Height() / 8)
                << c.StyleIndex << ": little lime outside the part";
        }
        // The style is taken out of the view before it is deleted, so the view keeps no pointer to
        // it.
        View->Styles().SetStyle(c.StyleIndex, nullptr);
        delete style;
    }
}

TEST_F(GridTablePainterTest, AHeaderGlyphStandsAtItsAlignedSideOfTheCaption) {
    Fill(3);
    vcl::TBitmap glyph;
    glyph.SetSize(8, 8);
    glyph.Canvas().Brush().SetColor(vcl::clRed);
    glyph.Canvas().FillRect(vcl::Rect(0, 0, 8, 8));
    // An 8x8 all-red glyph on column 2's header.
    View->Columns(2)->SetHeaderGlyph(&glyph);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridColumnHeaderViewInfo& header = viewInfo.ColumnHeaders(2);
    ASSERT_TRUE(header.HasGlyph());
    EXPECT_FALSE(viewInfo.ColumnHeaders(1).HasGlyph());
    const vcl::TRect place = header.GlyphBounds();
    EXPECT_EQ(place.Width(), 8);
    EXPECT_EQ(place.Height(), 8);
    // With the glyph on the left, the caption starts at least 2 pixels after it.
    EXPECT_GE(header.CaptionBounds().Left, place.Right + 2) << "left-justified, the caption after it";
    const auto on = Paint();
    // All 64 glyph pixels are red.
    EXPECT_EQ(CountPixels(on->Surface, place, RgbOf(vcl::clRed)), 64);
}

TEST_F(GridTablePainterTest, ACentredCaptionAndItsSortingMarkStandTogetherInTheMiddleWhenTheyFit) {
    Fill(2);
    TuiGridColumn& column = *View->Columns(2);
    column.SetHeaderAlignmentHorz(vcl::taCenter);
    column.SetSortOrder(soAscending);
    // 200 pixels is wide enough for the caption and its mark side by side.
    column.SetWidth(200);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridColumnHeaderViewInfo& header = viewInfo.ColumnHeaders(2);
    const vcl::TRect mark = header.SortingMarkBounds();
    const vcl::TRect caption = header.CaptionBounds();
    TuiDrawParams params;
    View->Styles().GetHeaderParams(&column, params);
    // The caption width is the measured width of "No" in the header font, plus 4.
    const int captionWidth = viewInfo.MeasureText(u"No", params.Font).cx;
    EXPECT_EQ(caption.Left, mark.Right) << "the caption stands right beside the mark";
    EXPECT_EQ(caption.Width(), captionWidth + 4);
    const int leftGap = mark.Left - header.Bounds().Left;
    const int rightGap = header.Bounds().Right - caption.Right;
    // The gaps left of the mark and right of the caption differ by at most 4 pixels.
    EXPECT_LE(std::abs(leftGap - rightGap), 4) << "the pair stands in the middle";

    // Only 12 pixels wider than the sort arrow area: too narrow for both, so the mark alone is
    // centred, within 2 pixels.
    column.SetWidth(View->LookAndFeelPainter()->SortArrowAreaSize().cx + 12);
    Layout();
    const TuiGridColumnHeaderViewInfo& narrow = viewInfo.ColumnHeaders(2);
    const int markMiddle = (narrow.SortingMarkBounds().Left + narrow.SortingMarkBounds().Right) / 2;
    EXPECT_LE(std::abs(markMiddle - (narrow.Bounds().Left + narrow.Bounds().Right) / 2), 2)
        << "too narrow for both: the mark alone in the middle";
}

class ApplicationGridPaintingTest : public testing::Test {
protected:
    void SetUp() override {
        // Each test gets a form with the application grid loaded, sized and set to the "Blue"
        // skin.
        Form = ui_test::CreateTestForm<ui_test::TApplicationGridForm>();
        ui_test::LoadApplicationGridView(*Form);
        Form->SetBounds(0, 0, 1000, 300);
        Form->Grid->LookAndFeel().SetSkinName(u"Blue");
    }
    ui_test::TFormPtr<ui_test::TApplicationGridForm> Form;
};

TEST_F(ApplicationGridPaintingTest, TheApplicationsGridPaintsItsFourteenCaptionsAndItsRowsInTheBlueSkin) {
    // Without a skin painter the test would not be painting in the skin, so it stops.
    ASSERT_NE(Form->Grid->LookAndFeel().SkinPainter(), nullptr) << "the built-in skin \"Blue\" is registered";
    TuiGridTableView& view = *Form->View;
    view.BeginUpdate();
    // Six records, with columns 0, 1 and 6 filled, inside one update.
    view.DataController().SetRecordCount(6);
    for (int32_t record = 0; record < 6; ++record) {
        view.DataController().SetValue(record, 0, rtl::Variant(record + 1));
        view.DataController().SetValue(record, 1, rtl::Variant(rtl::UnicodeString(u"商品")));
        view.DataController().SetValue(record, 6, rtl::Variant(rtl::Currency::FromScaled(123450000)));
    }
    view.EndUpdate();
    const vcl::TRect bounds = vcl::Rect(0, 0, 980, 260);
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(view.ViewInfo());
    // Lays out directly in a fixed 980x260 rectangle; the surfaces below have the same size.
    viewInfo.CalculateInBounds(bounds);
    ASSERT_EQ(viewInfo.ColumnHeaderCount(), 14);
    EXPECT_EQ(viewInfo.RowCount(), 6);
    EXPECT_TRUE(viewInfo.ColumnHeaders(0).HasSortingMark());
    ui_test::ExpectLayoutInvariants(viewInfo);

    TGridCanvasSurface first(bounds.Width(), bounds.Height());
    // Two separate surfaces painted from one layout must match, and no fuchsia may be left in the
    // client area.
    view.Painter().Paint(&first.Canvas);
    TGridCanvasSurface second(bounds.Width(), bounds.Height());
    view.Painter().Paint(&second.Canvas);
    EXPECT_EQ(first.Surface.Pixels(), second.Surface.Pixels());
    EXPECT_EQ(CountPixels(first.Surface, viewInfo.ClientBounds(), RgbOf(vcl::clFuchsia)), 0);
    const TuiGridDataCellViewInfo& name = ui_test::DataRowAt(viewInfo, 0).Cells(1);
    // Text colour pixels inside the first row's column 1 content show that its value is drawn.
    EXPECT_GT(CountPixels(first.Surface, name.ContentBounds(), RgbOf(name.EditViewInfo().TextColor)), 0)
        << "the row's text is drawn";
}

} // namespace
} // namespace ui
