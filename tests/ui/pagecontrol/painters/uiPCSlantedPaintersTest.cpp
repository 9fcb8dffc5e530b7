// The Slanted and OneNote styles on 32-bit surfaces: the cut and the overlap of neighbouring tabs by slant kind and
// position, rotated tabs, a point shared with the active tab, OneNote's refusal of Rotate, the faces' gradients and
// highlight bands, OneNote's outlines without a colour scheme, and the base lines of several rows.

#include "rtl/WindowsApi.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/core/objects/uxException.h"
#include "ui/core/themes/uxOffice11.h"
#include "ui/pagecontrol/painters/uiPCOneNotePainter.h"
#include "ui/pagecontrol/painters/uiPCPainterColors.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace ui {
namespace {

using ui_test::Rgb;

// Painter() casts to TuiPCSlantedPainter& for both of these styles, and that cast throws
// std::bad_cast if the style's painter is of another class.
constexpr TuiPCStyleID SlantedStyle = 9;
constexpr TuiPCStyleID OneNoteStyle = 10;

// A control of a polygon style with count tabs along the top, 20 high, the first one active.
struct TPolygonTabs {
    ui_test::TTabControlForm Host;
    // Bound to Host's control. Host is declared first, so it is constructed first, and the
    // reference stays valid for as long as Host lives.
    TuiTabControl& Control;

    TPolygonTabs(TuiPCStyleID style, int count, int width = 400)
        : Host(ui_test::ShowTabControlForm(width, 160)), Control(*Host.Control) {
        Control.SetStyle(style);
        Control.SetTabHeight(20);
        ui_test::AddNumberedTabs(Control, count);
        // Tab 0 becomes the active tab, which the face and outline tests assume when they read tab
        // 0 as active.
        Control.SetTabIndex(0);
    }

    // Builds a fresh TuiTabSlants and hands it over whole, so positions from an earlier call do
    // not carry over; CutCornersFollowThePositions relies on {spLeft} dropping the right cut.
    void SetSlants(TuiTabSlantKind kind, TuiTabSlantPositions positions) {
        TuiTabSlants slants;
        slants.SetKind(kind);
        slants.SetPositions(positions);
        Control.SetTabSlants(slants);
    }

    // Indexes the visible tabs, the same list the control's hit tests and rows use.
    const TuiTab& Tab(int32_t index) const { return Control.VisibleTabs().Tab(index); }
    TuiPCSlantedPainter& Painter() const { return dynamic_cast<TuiPCSlantedPainter&>(Control.Painter()); }
    // The distance from one tab's end to the next one's start (negative where they overlap).
    int32_t Gap(int32_t index) const { return Tab(index + 1).GetNormalRect().Left - Tab(index).GetNormalRect().Right; }

    void Hover(int32_t index) {
        Control.SetHotTrack(true);
        ui_test::HoverTab(Control, index);
    }

    std::unique_ptr<ui_test::TDibSurface> Paint() { return ui_test::PaintTabControlTwice(Control); }
};

// A gradient changes a little from row to row: a colour within 5 of each channel.
bool IsNear(vcl::TColor actual, vcl::TColor expected) {
    // Extracts one 8-bit channel; shifts 0, 8 and 16 give red, green and blue.
    const auto channel = [](vcl::TColor color, int shift) { return int((uint32_t(color) >> shift) & 0xFF); };
    // Only expected goes through Rgb: actual is a pixel already read from the surface, while
    // expected may be a colour such as the control's Color().
    const vcl::TColor want = Rgb(expected);
    for (const int shift : {0, 8, 16}) {
        // A red of 130 against an expected 124 differs by 6 and fails; 129 would pass.
        if (std::abs(channel(actual, shift) - channel(want, shift)) > 5) {
            return false;
        }
    }
    return true;
}

TEST(uiPCSlantedPainters, SlantedEndsOverlapTheirNeighboursByTheCut) {
    TPolygonTabs tabs(SlantedStyle, 4);
    tabs.SetSlants(skSlant, {spLeft, spRight});
    EXPECT_EQ(tabs.Control.Tabs().NormalTabHeight(), 20);
    // With a tab height of 20 the cut is 19, and slanted neighbours overlap by one less than that:
    // 1 - 19 = -18.
    EXPECT_EQ(tabs.Painter().CutValue(), 19);
    EXPECT_EQ(tabs.Gap(1), -18);
    EXPECT_EQ(tabs.Gap(2), -18);

    // Rotated, the same tabs no longer overlap, and each top corner loses only 2 pixels: the
    // corner pixel keeps the control's colour and the pixel 2 in is already the shadow line.
    tabs.Control.SetRotate(true);
    EXPECT_EQ(tabs.Gap(1), 1) << "rotated tabs stand apart";
    const auto surface = tabs.Paint();
    const vcl::TRect rect = tabs.Tab(2).GetFullRect();
    EXPECT_EQ(surface->Pixel(rect.Left, rect.Top), Rgb(tabs.Control.Color())) << "a 2-pixel cut";
    EXPECT_EQ(surface->Pixel(rect.Left + 2, rect.Top), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(surface->Pixel(rect.Right - 1, rect.Top), Rgb(tabs.Control.Color()));
    EXPECT_EQ(surface->Pixel(rect.Right - 3, rect.Top), Rgb(vcl::clBtnShadow));
}

TEST(uiPCSlantedPainters, CutCornersFollowThePositions) {
    TPolygonTabs tabs(SlantedStyle, 3);
    // An empty position set still cuts both top corners of a middle tab, as the first four checks
    // show.
    tabs.SetSlants(skCutCorner, {});
    auto surface = tabs.Paint();
    vcl::TRect rect = tabs.Tab(1).GetFullRect();
    EXPECT_EQ(surface->Pixel(rect.Left, rect.Top), Rgb(tabs.Control.Color()));
    EXPECT_EQ(surface->Pixel(rect.Left, rect.Top + 2), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(surface->Pixel(rect.Right - 1, rect.Top), Rgb(tabs.Control.Color()));
    EXPECT_EQ(surface->Pixel(rect.Right - 1, rect.Top + 2), Rgb(vcl::clBtnShadow));

    tabs.SetSlants(skCutCorner, {spLeft});
    surface = tabs.Paint();
    rect = tabs.Tab(1).GetFullRect();
    EXPECT_EQ(surface->Pixel(rect.Right - 1, rect.Top), Rgb(vcl::clBtnShadow)) << "a square right end";
    // With no positions the shadow line already starts at Top + 2. Here the left edge still shows
    // the control's colour at Top + 3, so the left cut is deeper.
    EXPECT_EQ(surface->Pixel(rect.Left, rect.Top + 3), Rgb(tabs.Control.Color())) << "a 6-pixel cut on the left";
}

TEST(uiPCSlantedPainters, APointSharedWithTheActiveTabIsTheActiveTabs) {
    TPolygonTabs tabs(SlantedStyle, 3);
    tabs.SetSlants(skSlant, {spLeft, spRight});
    tabs.Control.SetTabIndex(1);
    const vcl::TRect first = tabs.Tab(0).GetNormalRect();
    const vcl::TRect second = tabs.Tab(1).GetNormalRect();
    // The two normal rects must overlap across, or no point could lie inside both.
    ASSERT_LT(second.Left, first.Right);
    // Near the base, inside both slanted ends.
    const vcl::TPoint shared{(second.Left + first.Right) / 2, first.Bottom - 2};
    EXPECT_EQ(tabs.Control.VisibleTabIndexAtPoint(shared.X, shared.Y), 1);
    tabs.Control.SetTabIndex(0);
    // The same point goes to whichever of the two tabs is active.
    EXPECT_EQ(tabs.Control.VisibleTabIndexAtPoint(shared.X, shared.Y), 0) << "the inactive next tab lies beneath";
}

TEST(uiPCSlantedPainters, OneNoteRefusesRotationAndOverlapsByTheCutLessFive) {
    TPolygonTabs tabs(OneNoteStyle, 3);
    // Only an EuxException is caught; reaching ADD_FAILURE means the call was accepted, and any
    // other exception type escapes and fails the test.
    try {
        tabs.Control.SetRotate(true);
        ADD_FAILURE() << "Rotate accepted";
    } catch (const EuxException& error) {
        const std::u16string message(error.Message().data(), error.Message().size());
        EXPECT_NE(message.find(u"OneNote style does not support rotation of tabs"), std::u16string::npos);
    }
    // The refused call leaves Rotate off.
    EXPECT_FALSE(tabs.Control.Rotate());
    EXPECT_EQ(tabs.Painter().CutValue(), 22);
    // At a tab height of 20 the OneNote cut is 22, and neighbours overlap by the cut less 5, which
    // gives -17.
    EXPECT_EQ(tabs.Gap(1), 5 - 22);
}

TEST(uiPCSlantedPainters, FacesRunFromLighterToDarkerUnlessActive) {
    // Both styles run the same checks. The only difference is the highlight band, which band turns
    // on for Slanted alone.
    for (const TuiPCStyleID style : {SlantedStyle, OneNoteStyle}) {
        TPolygonTabs tabs(style, 3);
        tabs.Hover(2);
        const vcl::TColor c = tabs.Control.Color();
        const auto surface = tabs.Paint();
        // The column 3 pixels left of a tab's full right edge.
        const auto middle = [&](int32_t index) { return tabs.Tab(index).GetFullRect().Right - 3; };
        // Clear of the captions and their focus frame.
        const vcl::TRect active = tabs.Tab(0).GetFullRect();
        EXPECT_EQ(surface->Pixel(middle(0), active.Bottom - 1), Rgb(c)) << "solid, no gradient's darker end: " << style;
        const vcl::TRect normal = tabs.Tab(1).GetFullRect();
        // An inactive face starts near its colour brightened by 13 percent and ends near 90
        // percent of it, so it darkens downward. IsNear allows 5 per channel for the gradient's
        // steps between rows.
        EXPECT_TRUE(IsNear(surface->Pixel(middle(1), normal.Top + 2), AdjustBrightness(c, 13))) << style;
        EXPECT_TRUE(IsNear(surface->Pixel(middle(1), normal.Bottom - 2), ScaleColorByPercent(c, 90))) << style;
        const vcl::TRect hot = tabs.Tab(2).GetFullRect();
        const bool band = style == SlantedStyle;
        // Comparing the result with band checks both ways. Slanted shows clHighlight 3 rows below
        // the top of both the hot tab and the active tab, and OneNote shows it on neither.
        EXPECT_EQ(surface->Pixel(middle(2), hot.Top + 3) == Rgb(vcl::clHighlight), band) << style;
        EXPECT_EQ(surface->Pixel(middle(0), active.Top + 3) == Rgb(vcl::clHighlight), band) << style;
        // The hot tab's gradient ends at the plain colour at its base and still differs from it 5
        // rows below the top.
        EXPECT_TRUE(IsNear(surface->Pixel(middle(2), hot.Bottom - 2), c)) << style;
        EXPECT_FALSE(IsNear(surface->Pixel(middle(2), hot.Top + 5), c)) << "lighter at the far edge: " << style;

        // Removes only pcoGradient and leaves the other options. The same tab and row positions
        // are then read again on a fresh paint.
        tabs.Control.SetOptions(tabs.Control.Options() - TuiPCOptions{pcoGradient});
        const auto solid = tabs.Paint();
        EXPECT_EQ(solid->Pixel(middle(1), normal.Top + 2), Rgb(c)) << style;
        EXPECT_EQ(solid->Pixel(middle(2), hot.Top + 5), Rgb(c)) << style;
    }
}

TEST(uiPCSlantedPainters, OneNoteOutlinesWithoutAColourScheme) {
    // The expected outlines hold only without the Office 2003 scheme, so the test stops here if a
    // scheme is active.
    ASSERT_FALSE(IsOffice11SchemeActive()) << "the test display has no colour scheme";
    TPolygonTabs tabs(OneNoteStyle, 3);
    tabs.Hover(2);
    const auto surface = tabs.Paint();
    // Tab 0 (active) and tab 1 (plain) are outlined in clBtnShadow, and tab 2 (hot) in a fixed
    // colour. Each is read on its top row, 6 pixels left of its right end.
    for (const auto& [index, color] : {std::pair{0, vcl::clBtnShadow}, std::pair{1, vcl::clBtnShadow},
                                       std::pair{2, static_cast<vcl::TColor>(0x6A240A)}}) {
        const vcl::TRect rect = tabs.Tab(index).GetFullRect();
        EXPECT_EQ(surface->Pixel(rect.Right - 6, rect.Top), Rgb(color)) << index;
    }
}

TEST(uiPCSlantedPainters, RowsNextToThePageHaveABaseLineAndTheOutermostNoEndLines) {
    // Nine tabs on a 240-wide control, with multi-line on, must fill at least two rows, as the
    // assertion requires.
    TPolygonTabs tabs(SlantedStyle, 9, 240);
    tabs.SetSlants(skSlant, {spLeft, spRight});
    tabs.Control.SetMultiLine(true);
    ASSERT_GE(tabs.Control.RowCount(), 2);
    const auto surface = tabs.Paint();
    const TuiTab& active = tabs.Tab(0);
    // The active tab's row lies next to the page. Its base line runs the full width, at x = 0 as
    // well as in the last column.
    const int32_t baseY = active.GetNormalRect().Bottom;
    EXPECT_EQ(surface->Pixel(0, baseY), Rgb(vcl::clBtnShadow));
    EXPECT_EQ(surface->Pixel(tabs.Control.Width() - 1, baseY), Rgb(vcl::clBtnShadow));
    // Ends as the last visible tab whose row index is the highest, which is the outermost row; it
    // stays -1 if no tab has that row.
    int32_t outer = -1;
    for (int32_t i = 0; i < tabs.Control.VisibleTabs().Count(); ++i) {
        if (tabs.Tab(i).VisibleRow() == tabs.Control.RowCount() - 1) {
            outer = i;
        }
    }
    ASSERT_NE(outer, -1);
    const vcl::TRect rect = tabs.Tab(outer).GetNormalRect();
    // Within that row, x = 0 still shows the control's colour.
    EXPECT_EQ(surface->Pixel(0, rect.Top + 2), Rgb(tabs.Control.Color())) << "no end line in the outermost row";
}

} // namespace
} // namespace ui
