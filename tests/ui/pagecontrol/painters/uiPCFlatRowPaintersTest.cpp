// The ExtraFlat, UltraFlat and Office11 styles on 32-bit surfaces: the row edges by row, separators between inactive
// neighbours only, tab sizes from TabWidth and TabHeight, navigator buttons disabled and hot, and the Office 2003
// gradients: mixed without pcoGradient, a tab's own colour with its gradient line, the frame, captions turned on the
// gradient, and a close button without any row.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/pagecontrol/painters/uiPCOffice11Painter.h"
#include "ui/pagecontrol/painters/uiPCPainterColors.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/imagelists/ImageList.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::Rgb;

constexpr TuiPCStyleID ExtraFlatStyle = 5;
constexpr TuiPCStyleID UltraFlatStyle = 6;
constexpr TuiPCStyleID Office11Style = 8;

// A control of a flat-row style with count tabs 60 wide along the top, the first one active.
struct TFlatRowTabs {
    ui_test::TTabControlForm Host;
    TuiTabControl& Control;

    // A form of the given width and 160 high. The 60-pixel tab width is set before the tabs are
    // added, and tab 0 is made active.
    TFlatRowTabs(TuiPCStyleID style, int width, int count)
        : Host(ui_test::ShowTabControlForm(width, 160)), Control(*Host.Control) {
        Control.SetStyle(style);
        Control.SetTabWidth(60);
        ui_test::AddNumberedTabs(Control, count);
        Control.SetTabIndex(0);
    }

    // Reads from VisibleTabs, while the tests' setters go through Tabs().
    const TuiTab& Tab(int32_t index) const { return Control.VisibleTabs().Tab(index); }

    // Paints twice and expects the same pixels, so any painter that keeps state between paints
    // fails every test that uses this.
    std::unique_ptr<ui_test::TDibSurface> Paint() {
        auto surface = ui_test::PaintTabControl(Control);
        EXPECT_EQ(ui_test::PaintTabControl(Control)->Pixels(), surface->Pixels()) << "painting twice";
        return surface;
    }

    // Looks up the button in the standard painter's navigator queue. A missing button fails the
    // test and returns a default position. The cast to a reference throws if the painter is not a
    // TuiPCStandardPainter.
    TuiPCNavigatorButtonPosition Button(TuiPCNavigatorButton button) const {
        for (const auto& entry : dynamic_cast<TuiPCStandardPainter&>(Control.Painter()).NavigatorButtonQueue()) {
            if (entry.Button == button) {
                return entry;
            }
        }
        ADD_FAILURE() << "no navigator button " << int(button);
        return {};
    }
};

// The 50 percent mix of two colours as RGB, the value the Office11 tests expect wherever a
// gradient is replaced by its mix.
vcl::TColor Mix(vcl::TColor first, vcl::TColor second) {
    return Rgb(MixColors(first, second, 50));
}

TEST(uiPCFlatRowPainters, UltraFlatRowsEdgeIsBlackNextToThePageRowsTabs) {
    // Nine tabs 60 wide in 200 pixels give three rows. In multi-line mode the active tab's row 0
    // is drawn next to the page as visible row 2.
    TFlatRowTabs tabs(UltraFlatStyle, 200, 9);
    tabs.Control.SetMultiLine(true);
    ASSERT_EQ(tabs.Control.RowCount(), 3);
    ASSERT_EQ(tabs.Tab(0).Row(), 0);
    EXPECT_EQ(tabs.Tab(0).VisibleRow(), 2) << "the active tab's row lies next to the page";
    const auto surface = tabs.Paint();
    // Samples tabs 1, 4 and 7 and uses each tab's Row() to decide whether it lies on the page row.
    for (const int32_t index : {1, 4, 7}) {
        const TuiTab& tab = tabs.Tab(index);
        const vcl::TRect rect = tab.GetNormalRect();
        const int32_t x = (rect.Left + rect.Right) / 2;
        const bool pageRow = tab.Row() == 0;
        // Under a page-row tab the black edge is at Bottom with face colour below it. Under other
        // rows the face comes first and the black line is one pixel lower. The third pixel is face
        // colour either way.
        EXPECT_EQ(surface->Pixel(x, rect.Bottom), Rgb(pageRow ? vcl::clBlack : vcl::clBtnFace)) << index;
        EXPECT_EQ(surface->Pixel(x, rect.Bottom + 1), Rgb(pageRow ? vcl::clBtnFace : vcl::clBlack)) << index;
        EXPECT_EQ(surface->Pixel(x, rect.Bottom + 2), Rgb(vcl::clBtnFace)) << index;
        // A tab's inside, two pixels in from its corner, is LightFaceColor whatever its row.
        EXPECT_EQ(surface->Pixel(rect.Left + 2, rect.Top + 2), Rgb(LightFaceColor())) << "a tab's face: " << index;
    }
}

TEST(uiPCFlatRowPainters, OnlyInactiveNeighboursAreSeparated) {
    for (const TuiPCStyleID style : {ExtraFlatStyle, UltraFlatStyle}) {
        TFlatRowTabs tabs(style, 300, 3);
        // With tab 2 active, tabs 0 and 1 are inactive neighbours, and tabs 1 and 2 are not.
        tabs.Control.SetTabIndex(2);
        const auto surface = tabs.Paint();
        const vcl::TRect first = tabs.Tab(0).GetNormalRect();
        const vcl::TRect second = tabs.Tab(1).GetNormalRect();
        const int32_t y = (first.Top + first.Bottom) / 2;
        EXPECT_EQ(second.Left - first.Right, 1) << "a one-pixel gap: " << style;
        // The one-pixel gap between two inactive tabs holds a shadow line at mid-height, but at
        // Top+1 it is still face colour.
        EXPECT_EQ(surface->Pixel(first.Right, y), Rgb(vcl::clBtnShadow)) << style;
        EXPECT_EQ(surface->Pixel(first.Right, first.Top + 1), Rgb(LightFaceColor())) << "kept 2 from the top";
        // The gap beside the active tab gets no separator.
        EXPECT_NE(surface->Pixel(second.Right, y), Rgb(vcl::clBtnShadow)) << "beside the active tab: " << style;
        const vcl::TRect active = tabs.Tab(2).GetFullRect();
        // The active tab's full rect is its normal rect grown by one pixel on every side.
        EXPECT_EQ(active, InflateRectBy(tabs.Tab(2).GetNormalRect(), 1, 1));
        // The left edge of the active tab is black in UltraFlat and white in ExtraFlat; its right
        // edge is black in both.
        EXPECT_EQ(surface->Pixel(active.Left, y), Rgb(style == UltraFlatStyle ? vcl::clBlack : vcl::clWhite))
            << "the active tab's accent";
        EXPECT_EQ(surface->Pixel(active.Right - 1, y), Rgb(vcl::clBlack));
    }
}

TEST(uiPCFlatRowPainters, TabWidthAndTabHeightGiveWayToTheMinimums) {
    TFlatRowTabs tabs(ExtraFlatStyle, 300, 2);
    vcl::TImageList images(nullptr);
    vcl::TBitmap image(16, 16);
    images.Add(image, nullptr);
    tabs.Control.SetImages(&images);
    tabs.Control.Tabs().Tab(0).SetImageIndex(0);
    tabs.Control.Tabs().Tab(1).SetImageIndex(-1);
    // A tab width of 1 is less than an imaged tab needs. The tab with image 0 widens to its
    // 16-pixel image plus 4, and the tab without an image keeps the 1 it asked for.
    tabs.Control.SetTabWidth(1);
    EXPECT_EQ(tabs.Tab(0).NormalWidth(), 16 + 4) << "the image area";
    EXPECT_EQ(tabs.Tab(1).NormalWidth(), 1) << "no image, no area";
    tabs.Control.SetImages(nullptr);

    // TabHeight 0 gives the natural height, which is at least 17.
    tabs.Control.SetTabHeight(0);
    const int32_t natural = tabs.Control.Tabs().NormalTabHeight();
    EXPECT_GE(natural, 17);
    // A requested height counts 4 less toward the tab. 20 gives 16, below the natural height, so
    // the natural height stays. 25 gives 21, kept only if it exceeds the natural height. 40 gives
    // 36.
    tabs.Control.SetTabHeight(20);
    EXPECT_EQ(tabs.Control.Tabs().NormalTabHeight(), natural) << "20 - 4 is below the minimum";
    tabs.Control.SetTabHeight(25);
    EXPECT_EQ(tabs.Control.Tabs().NormalTabHeight(), std::max(natural, 21));
    tabs.Control.SetTabHeight(40);
    EXPECT_EQ(tabs.Control.Tabs().NormalTabHeight(), 36);
}

TEST(uiPCFlatRowPainters, ExtraFlatArrowsAreHollowWhileTheControlIsDisabled) {
    // Eight tabs 60 wide cannot fit in 200 pixels, so the navigator buttons appear; the right one
    // must exist and start in the normal state.
    TFlatRowTabs tabs(ExtraFlatStyle, 200, 8);
    ASSERT_TRUE(tabs.Control.NavigatorButtons().Contains(nbBottomRight));
    ASSERT_EQ(tabs.Control.NavigatorButtonState(nbBottomRight), nbsNormal);
    tabs.Control.SetEnabled(false);
    const auto disabled = tabs.Paint();
    const vcl::TRect right = tabs.Button(nbBottomRight).Bounds;
    // The disabled button is 13 wide and draws no frame, so both of its corners show the face
    // colour.
    EXPECT_EQ(right.Width(), 13);
    EXPECT_EQ(disabled->Pixel(right.Left, right.Top), Rgb(LightFaceColor())) << "no frame";
    EXPECT_EQ(disabled->Pixel(right.Right - 1, right.Bottom - 1), Rgb(LightFaceColor()));
    // The right arrow's triangle: (0, 0) (4, 4) (0, 8) from the glyph offset (3, 2).
    const vcl::TPoint origin{right.Left + 3, right.Top + 2};
    // On the triangle's middle row, four down from the glyph offset, the leftmost pixel is shadow
    // colour and the one to its right is face colour. The disabled arrow is only an outline.
    EXPECT_EQ(disabled->Pixel(origin.X, origin.Y + 4), Rgb(vcl::clBtnShadow)) << "the outline";
    EXPECT_EQ(disabled->Pixel(origin.X + 1, origin.Y + 4), Rgb(LightFaceColor())) << "hollow";

    tabs.Control.SetEnabled(true);
    const auto enabled = tabs.Paint();
    // Enabled, the same row is filled with the button text colour.
    EXPECT_EQ(enabled->Pixel(origin.X + 1, origin.Y + 4), Rgb(vcl::clBtnText)) << "a plain arrow";
    EXPECT_EQ(enabled->Pixel(origin.X, origin.Y + 4), Rgb(vcl::clBtnText));
}

TEST(uiPCFlatRowPainters, AHotExtraFlatButtonHasARaisedFrame) {
    // A separate form 200 by 120 with no tab width or tab index set, since only the button's look
    // matters here.
    ui_test::TTabControlForm host = ui_test::ShowTabControlForm(200, 120);
    TuiTabControl& control = *host.Control;
    control.SetStyle(ExtraFlatStyle);
    ui_test::AddNumberedTabs(control, 8);
    control.SetHotTrack(true);
    const auto& queue = dynamic_cast<TuiPCStandardPainter&>(control.Painter()).NavigatorButtonQueue();
    ASSERT_FALSE(queue.empty());
    // Uses the last button in the queue. MAKELPARAM packs x low and y high, so the mouse move
    // lands on the button's centre and makes it hot while hot tracking is on.
    const vcl::TRect button = queue.back().Bounds;
    control.Perform(WM_MOUSEMOVE, 0, MAKELPARAM((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2));
    ASSERT_EQ(control.NavigatorButtonState(queue.back().Button), nbsHot);
    const auto surface = ui_test::PaintTabControl(control);
    // A raised frame: 3D light at the top-left, dark shadow at the bottom-right, and face colour
    // just inside.
    EXPECT_EQ(surface->Pixel(button.Left, button.Top), Rgb(vcl::cl3DLight));
    EXPECT_EQ(surface->Pixel(button.Right - 1, button.Bottom - 1), Rgb(vcl::cl3DDkShadow));
    EXPECT_EQ(surface->Pixel(button.Left + 1, button.Top + 1), Rgb(vcl::clBtnFace));
}

TEST(uiPCFlatRowPainters, Office11WithoutGradientsPaintsTheirMixes) {
    TFlatRowTabs tabs(Office11Style, 300, 3);
    // Default options without pcoGradient, so every gradient pair is expected to show as its 50
    // percent mix.
    tabs.Control.SetOptions(uiPCDefaultOptions - TuiPCOptions{pcoGradient});
    const TuxOffice11Colors& colors = Office11Colors();
    const vcl::TColor bar = Mix(colors.Office11BarLightColor, colors.Office11BarDarkColor);
    const auto surface = tabs.Paint();
    const vcl::TRect inactive = tabs.Tab(1).GetNormalRect();
    // The top, three rows down and the bottom row of an inactive tab all show the bar mix. So does
    // x 280, past three 60-wide tabs, in the free part of the row.
    for (const int32_t y : {inactive.Top, inactive.Top + 3, inactive.Bottom - 1}) {
        EXPECT_EQ(surface->Pixel(inactive.Left + 1, y), bar) << y;
        EXPECT_EQ(surface->Pixel(280, y), bar) << "the free part of the row: " << y;
    }
    const vcl::TRect page = tabs.Control.Painter().GetPageClientRect();
    // Both corners of the page's client rect show the same bar mix.
    EXPECT_EQ(surface->Pixel(page.Left, page.Top), bar);
    EXPECT_EQ(surface->Pixel(page.Right - 1, page.Bottom - 1), bar);
    const vcl::TRect active = tabs.Tab(0).GetFullRect();
    // Four pixels inside the active tab show the mix of the two hot colours.
    EXPECT_EQ(surface->Pixel(active.Left + 4, active.Top + 4), Mix(colors.Office11HotColor1, colors.Office11HotColor2));
}

TEST(uiPCFlatRowPainters, AnOffice11TabKeepsItsOwnColourAboveAGradientLine) {
    TFlatRowTabs tabs(Office11Style, 300, 3);
    tabs.Control.Tabs().Tab(1).SetColor(vcl::clAqua);
    tabs.Control.Tabs().Tab(0).SetColor(vcl::clYellow);
    const auto surface = tabs.Paint();
    const vcl::TRect inactive = tabs.Tab(1).GetFullRect();
    // The inactive tab paints its own aqua at the top, but its bottom row of pixels is the bar
    // dark colour.
    EXPECT_EQ(surface->Pixel(inactive.Left + 1, inactive.Top + 1), Rgb(vcl::clAqua));
    EXPECT_EQ(surface->Pixel(inactive.Left + 1, inactive.Bottom - 1), Rgb(Office11Colors().Office11BarDarkColor))
        << "the line on the page side";
    const vcl::TRect active = tabs.Tab(0).GetFullRect();
    // The active tab has no such line, and its own yellow reaches its bottom row.
    EXPECT_EQ(surface->Pixel(active.Left + 2, active.Bottom - 1), Rgb(vcl::clYellow)) << "no line on the active tab";
    // The rows area rect comes from the Office11 painter. At x 200, past the tabs, its top row
    // shows the active tab's yellow.
    const vcl::TRect rows = dynamic_cast<TuiPCOffice11Painter&>(tabs.Control.Painter()).GetRowsAreaRect();
    EXPECT_EQ(surface->Pixel(200, rows.Top), Rgb(vcl::clYellow)) << "the rows area takes the active tab's colour";
}

TEST(uiPCFlatRowPainters, TheOffice11FrameIsTheSelectionFrameColour) {
    ASSERT_FALSE(IsOffice11SchemeActive()) << "the test display has no colour scheme";
    TFlatRowTabs tabs(Office11Style, 300, 3);
    // With the frame shown, the frame lies one pixel outside the page's client rect.
    tabs.Control.SetShowFrame(true);
    const auto surface = tabs.Paint();
    const vcl::TRect frame = InflateRectBy(tabs.Control.Painter().GetPageClientRect(), 1, 1);
    // Sampled 20 pixels below the frame's top on its left edge, and at its bottom-right corner.
    EXPECT_EQ(surface->Pixel(frame.Left, frame.Top + 20), Rgb(vcl::clHighlight));
    EXPECT_EQ(surface->Pixel(frame.Right - 1, frame.Bottom - 1), Rgb(vcl::clHighlight));
    const vcl::TRect active = tabs.Tab(0).GetFullRect();
    // The active tab's left edge, five pixels down, also takes the highlight colour.
    EXPECT_EQ(surface->Pixel(active.Left, active.Top + 5), Rgb(vcl::clHighlight)) << "the active tab's accent";
}

// A caption of blanks shows only what lies under it: the row's gradient, turned with the caption.
TEST(uiPCFlatRowPainters, AnOffice11CaptionTurnedWithLeftTabsSitsOnTheGradient) {
    // Runs once for each text direction of left tabs.
    for (const bool topToBottom : {false, true}) {
        TFlatRowTabs tabs(Office11Style, 300, 0);
        tabs.Control.SetTabPosition(tpLeft);
        if (topToBottom) {
            tabs.Control.SetOptions(uiPCDefaultOptions + TuiPCOptions{pcoTopToBottomText});
        }
        // TabWidth 0 lifts the fixed 60 width, so tabs are sized by their captions; the second
        // caption is all blanks.
        tabs.Control.SetTabWidth(0);
        ui_test::AddTabs(tabs.Control, {u"Active", u"          "});
        const auto surface = tabs.Paint();
        TuiPCCustomPainter& painter = tabs.Control.Painter();
        // SetTabImageAndTextRects(1) fills TabContentData for tab 1, and its TextRect is where the
        // blank caption is drawn.
        painter.SetTabImageAndTextRects(1);
        const vcl::TRect text = painter.TabContentData().TextRect;
        ASSERT_FALSE(text.IsEmpty());
        const vcl::TRect tab = tabs.Tab(1).GetNormalRect();
        // The caption must start below the tab's top, so tab.Top+1 is a pixel outside the caption
        // to compare against.
        ASSERT_GT(text.Top, tab.Top);
        // Across the caption, its middle row matches the tab's second row in every column, so the
        // caption hides nothing of the turned gradient.
        for (int32_t x = text.Left; x < text.Right; ++x) {
            EXPECT_EQ(surface->Pixel(x, (text.Top + text.Bottom) / 2), surface->Pixel(x, tab.Top + 1))
                << x << (topToBottom ? " top to bottom" : " bottom to top");
        }
    }
}

// A turned image's see-through pixels show the tab's gradient under it, as the upright image's do; its own pixels
// stay.
TEST(uiPCFlatRowPainters, AnOffice11ImageTurnedWithLeftTabsSitsOnTheGradient) {
    // A 16 by 16 image of fuchsia with a red square from (6, 6) to (10, 10). AddMasked makes the
    // fuchsia see-through.
    vcl::TImageList images(nullptr);
    vcl::TBitmap image(16, 16);
    image.Canvas().Brush().SetColor(vcl::clFuchsia);
    image.Canvas().FillRect({0, 0, 16, 16});
    image.Canvas().Brush().SetColor(vcl::clRed);
    image.Canvas().FillRect({6, 6, 10, 10});
    images.AddMasked(image, vcl::clFuchsia);
    for (const bool topToBottom : {false, true}) {
        SCOPED_TRACE(topToBottom ? "top to bottom" : "bottom to top");
        TFlatRowTabs tabs(Office11Style, 300, 0);
        tabs.Control.SetTabPosition(tpLeft);
        if (topToBottom) {
            tabs.Control.SetOptions(uiPCDefaultOptions + TuiPCOptions{pcoTopToBottomText});
        }
        tabs.Control.SetTabWidth(0);
        ui_test::AddTabs(tabs.Control, {u"Active", u"Other"});
        tabs.Control.SetImages(&images);
        tabs.Control.Tabs().Tab(1).SetImageIndex(0);
        const auto surface = tabs.Paint();
        TuiPCCustomPainter& painter = tabs.Control.Painter();
        painter.SetTabImageAndTextRects(1);
        const vcl::TRect picture = painter.TabContentData().ImageRect;
        // ImageRect for tab 1 must be the image's full 16 pixels wide.
        ASSERT_EQ(picture.Width(), 16);
        const vcl::TRect tab = tabs.Tab(1).GetNormalRect();
        // Every fifth column of the image's second row, all fuchsia in the image, matches the
        // tab's second row, so the gradient shows through.
        for (int32_t x = picture.Left; x < picture.Right; x += 5) {
            EXPECT_EQ(surface->Pixel(x, picture.Top + 1), surface->Pixel(x, tab.Top + 1)) << x;
        }
        // The centre pixel at (8, 8) lies inside the red square and keeps its colour.
        EXPECT_EQ(surface->Pixel(picture.Left + 8, picture.Top + 8), Rgb(vcl::clRed));
        tabs.Control.SetImages(nullptr);
    }
}

TEST(uiPCFlatRowPainters, AnOffice11CloseButtonWithoutRowsHasAGradientOfItsOwn) {
    TFlatRowTabs tabs(Office11Style, 300, 0);
    // Only the close button is shown: with no tabs there are no rows.
    tabs.Control.SetOptions(uiPCDefaultOptions + TuiPCOptions{pcoCloseButton});
    ASSERT_EQ(tabs.Control.RowCount(), 0);
    // The face is the close button's bounds shrunk by one pixel, read from the navigator queue
    // before painting.
    const vcl::TRect face = InflateRectBy(tabs.Button(nbClose).Bounds, -1, -1);
    const auto surface = tabs.Paint();
    // Paints the expected gradient from bar light to bar dark, with false as the last argument,
    // into a surface the size of the face. The face's left column is then compared with it row by
    // row.
    ui_test::TDibSurface expected(face.Width(), face.Height());
    const TuxOffice11Colors& colors = Office11Colors();
    PaintGradientRect(expected.DC(), {0, 0, face.Width(), face.Height()}, colors.Office11BarLightColor,
                      colors.Office11BarDarkColor, false);
    for (int32_t y = 0; y < face.Height(); ++y) {
        EXPECT_EQ(surface->Pixel(face.Left, face.Top + y), expected.Pixel(0, y)) << y;
    }
    // The pixel just outside the face at its top-left belongs to the frame.
    EXPECT_EQ(surface->Pixel(face.Left - 1, face.Top), Rgb(colors.Office11DisabledGlyphColor))
        << "the frame of a button that has no tab to close";
}

} // namespace
} // namespace ui
