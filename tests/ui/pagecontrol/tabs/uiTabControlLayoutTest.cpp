// The tab control's layout: an empty control, a single line that scrolls with navigator arrows (held down, they
// repeat on a timer; hot under the pointer), the go-dialog button, balanced rows of a multi-line control with the
// selected row moved to the page or the rows after it moved to the far side, the selected tab kept in view by a
// narrower control, the wheel, rotated tabs, the length every tab needs and the first displayed tab set from outside,
// and the page area kept in form data.

#include "rtl/io/Filer.h"
#include "rtl/io/Streams.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/geometry/uiArithmetic.h"
#include "ui/pagecontrol/painters/uiPCStandardPainter.h"
#include "ui/pagecontrol/tabs/uiTabControl.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/Form.h"
#include "vcl/forms/FormLoader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using ui_test::AddNumberedTabs;
using ui_test::ShowTabControlForm;

// Returns the bounds of the first queue entry for button, or an empty rect when the painter does
// not show it. Callers assert on IsEmpty before they click.
vcl::TRect ButtonBounds(TuiCustomTabControl& control, TuiPCNavigatorButton button) {
    for (const auto& entry : dynamic_cast<TuiPCStandardPainter&>(control.Painter()).NavigatorButtonQueue()) {
        if (entry.Button == button) {
            return entry.Bounds;
        }
    }
    return {};
}

// Tabs of 60 in rows on a line of 200 (the Tabs style's line is the control's width less 4).
ui_test::TTabControlForm ShowMultiLineTabs(int height, int count, bool scrollOpposite = false) {
    // A width of 204 gives a 200-pixel line. Three 60-wide tabs fit on a row and a fourth does
    // not, so 5 tabs make rows of 3 and 2, and 8 tabs make 3 rows.
    auto host = ShowTabControlForm(204, height);
    host.Control->SetTabWidth(60);
    host.Control->SetMultiLine(true);
    host.Control->SetScrollOpposite(scrollOpposite);
    AddNumberedTabs(*host.Control, count);
    return host;
}

vcl::TPoint CenterOf(const vcl::TRect& rect) {
    // Integer halves round down, which is still inside the rect.
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

TEST(uiTabControlLayout, AnEmptyControlLaysOutAndPaintsItsFrame) {
    auto host = ShowTabControlForm(200, 120);
    TuiTabControl& control = *host.Control;
    control.RecalculateLayout();
    EXPECT_EQ(control.RowCount(), 0);
    EXPECT_TRUE(control.NavigatorButtons().IsEmpty());
    const auto surface = ui_test::PaintTabControl(control);
    // The frame's top-left corner is lit and its bottom-right corner is dark. The page area below
    // is the 200×120 control inset by 2 on each side.
    EXPECT_EQ(surface->Pixel(0, 0), ui_test::Rgb(vcl::clBtnHighlight)) << "the page frame fills the control";
    EXPECT_EQ(surface->Pixel(199, 119), ui_test::Rgb(vcl::cl3DDkShadow));
    EXPECT_EQ(control.GetPageAreaRect(), (vcl::TRect{2, 2, 198, 118}));
}

// The arrow's repeat ticks only when the test ticks it, so the press is never held longer than the test says.
TEST(uiTabControlLayout, TabsThatDoNotFitScrollWithTheArrowsHeldDown) {
    // Declared before host, so it is destroyed after the control and its timer.
    ui_test::THeldTimers timers;
    auto host = ShowTabControlForm(200, 100, ui_test::TFormPlacement::OnScreen);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 10);
    EXPECT_TRUE(control.NavigatorButtons().Contains(nbTopLeft));
    EXPECT_TRUE(control.NavigatorButtons().Contains(nbBottomRight));
    EXPECT_EQ(control.FirstDisplayedIndex(), 0);
    EXPECT_EQ(control.NavigatorButtonState(nbTopLeft), nbsDisabled);
    EXPECT_EQ(control.NavigatorButtonState(nbBottomRight), nbsNormal);
    // This equals the number of tabs shown at once only because FirstDisplayedIndex is still 0.
    // The two asserts make sure scrolling is possible yet not every tab is shown.
    const int shownAtOnce = control.LastDisplayedIndex() + 1;
    ASSERT_GT(shownAtOnce, 1);
    ASSERT_LT(shownAtOnce, 10);

    const vcl::TPoint arrow = CenterOf(ButtonBounds(control, nbBottomRight));
    ui_test::MouseDown(control, vcl::mbLeft, arrow);
    // The press itself scrolls one tab, before the timer ever ticks.
    EXPECT_EQ(control.FirstDisplayedIndex(), 1) << "the first step comes with the press";
    EXPECT_EQ(control.NavigatorButtonState(nbBottomRight), nbsPressed);
    TuiTimer* timer = control.NavigatorScrollTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timers.IntervalOf(*timer), 300u);
    timers.Tick(*timer);
    EXPECT_EQ(control.FirstDisplayedIndex(), 2);
    EXPECT_EQ(timers.IntervalOf(*timer), 150u) << "after the first pause it repeats faster";
    // The loop is capped at 20 ticks so a timer that never stops cannot hang the test. Ten tabs
    // need at most 10 - shownAtOnce steps.
    for (int tick = 0; tick < 20 && timers.IsSet(*timer); ++tick) {
        timers.Tick(*timer);
    }
    EXPECT_FALSE(timers.IsSet(*timer)) << "the timer stops at the last tab";
    EXPECT_EQ(control.LastDisplayedIndex(), 9);
    // For example, if 4 tabs fit, the strip ends with tabs 6 to 9 shown.
    EXPECT_EQ(control.FirstDisplayedIndex(), 10 - shownAtOnce);
    EXPECT_EQ(control.NavigatorButtonState(nbBottomRight), nbsDisabled);
    EXPECT_EQ(control.NavigatorButtonState(nbTopLeft), nbsNormal);
    ui_test::MouseUp(control, vcl::mbLeft, arrow);

    ui_test::Click(control, CenterOf(ButtonBounds(control, nbTopLeft)));
    // One click on the left arrow steps back a single tab. With 4 shown, FirstDisplayedIndex goes
    // from 6 to 5, and releasing the button leaves the timer stopped.
    EXPECT_EQ(control.FirstDisplayedIndex(), 9 - shownAtOnce);
    EXPECT_FALSE(timers.IsSet(*timer));
}

// Hot tracking lights the arrow under the pointer for as long as the pointer moves over it; the Ultra Flat style
// frames a hot button in black and a normal one in the shadow colour.
TEST(uiTabControlLayout, AnArrowStaysHotWhileThePointerMovesOverIt) {
    auto host = ShowTabControlForm(200, 100, ui_test::TFormPlacement::OnScreen);
    TuiTabControl& control = *host.Control;
    control.SetStyle(6);
    control.SetHotTrack(true);
    AddNumberedTabs(control, 10);
    const vcl::TRect arrow = ButtonBounds(control, nbBottomRight);
    ASSERT_FALSE(arrow.IsEmpty());
    // Each move shifts the pointer by one pixel inside the arrow, checking that the hot state
    // survives repeated moves and is not toggled off.
    for (int step = 0; step < 3; ++step) {
        ui_test::MouseMove(control, {arrow.Left + 4 + step, arrow.Top + 4});
        EXPECT_EQ(control.NavigatorButtonState(nbBottomRight), nbsHot) << "move " << step;
    }
    // The pixel on the arrow's left edge lies on the button's frame.
    EXPECT_EQ(ui_test::PaintTabControl(control)->Pixel(arrow.Left, arrow.Top + 4), ui_test::Rgb(vcl::clBlack));

    // This point is 40 left of and 20 below the arrow, outside it.
    ui_test::MouseMove(control, {arrow.Left - 40, arrow.Bottom + 20});
    EXPECT_EQ(control.NavigatorButtonState(nbBottomRight), nbsNormal) << "the pointer left it";
    EXPECT_EQ(ui_test::PaintTabControl(control)->Pixel(arrow.Left, arrow.Top + 4), ui_test::Rgb(vcl::clBtnShadow));
}

TEST(uiTabControlLayout, TheGoDialogButtonShowsOnlyWhenTheTabsDoNotFit) {
    auto host = ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 2);
    control.SetOptions({pcoGoDialog});
    // Two tabs fit the line, so even with pcoGoDialog no button appears. Adding eight more makes
    // ten, which do not fit.
    EXPECT_TRUE(control.NavigatorButtons().IsEmpty());
    AddNumberedTabs(control, 8);
    EXPECT_TRUE(control.NavigatorButtons().Contains(nbGoDialog));
    // pcoAlwaysShowGoDialogButton shows the button whether or not the tabs fit, and pcoNoArrows
    // drops the arrows, leaving only the go-dialog button.
    control.SetOptions({pcoGoDialog, pcoAlwaysShowGoDialogButton, pcoNoArrows});
    EXPECT_EQ(control.NavigatorButtons(), (TuiPCNavigatorButtons{nbGoDialog}));
    control.SetOptions(uiPCDefaultOptions);
    EXPECT_FALSE(control.NavigatorButtons().Contains(nbGoDialog)) << "177 has no go-dialog button";
}

TEST(uiTabControlLayout, MultiLineTabsGoIntoBalancedRows) {
    auto host = ShowMultiLineTabs(150, 5);
    TuiTabControl& control = *host.Control;
    control.SetRaggedRight(true);
    // 204 - 4 = 200, per the helper's rule.
    ASSERT_EQ(control.TabsPosition().LineLength, 200);
    EXPECT_EQ(control.RowCount(), 2);
    // The five tabs split into rows of 3 and 2.
    const int rows[] = {0, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(control.Tabs().Tab(i).Row(), rows[i]) << i;
        EXPECT_EQ(control.Tabs().Tab(i).NormalWidth(), 60) << "ragged rows keep their widths";
    }
    control.SetRaggedRight(false);
    // When not ragged, row 1's two tabs share the 200-pixel line, 100 each.
    EXPECT_EQ(control.Tabs().Tab(3).NormalWidth(), 100) << "the short row is stretched to the line";
    EXPECT_TRUE(control.NavigatorButtons().IsEmpty());
}

TEST(uiTabControlLayout, TheSelectedRowMovesNextToThePage) {
    auto host = ShowMultiLineTabs(150, 5);
    TuiTabControl& control = *host.Control;
    const TuiTabs& tabs = control.Tabs();
    // With the tabs on top, the selected row 0 lies lower, next to the page.
    EXPECT_GT(tabs.Tab(0).GetNormalRect().Top, tabs.Tab(3).GetNormalRect().Top) << "row 0 is selected";
    // Selecting tab 3 brings row 1 next to the page, so its tabs now lie below row 0's.
    control.SetTabIndex(3);
    EXPECT_GT(tabs.Tab(3).GetNormalRect().Top, tabs.Tab(0).GetNormalRect().Top);
    EXPECT_EQ(tabs.Tab(3).VisibleRow(), 1);
    EXPECT_EQ(control.FrontRowCount(), 2);
    EXPECT_EQ(control.GetPageAreaRect().Top, tabs.Tab(3).GetNormalRect().Bottom + 2)
        << "the page lies under the selected row (its frame 2 wide)";
}

TEST(uiTabControlLayout, ScrollOppositeMovesTheRowsAfterTheSelectedOneToTheFarSide) {
    // A height of 200 with 8 tabs gives three rows, with tab 7 alone in row 2 being checked.
    auto host = ShowMultiLineTabs(200, 8, true);
    TuiTabControl& control = *host.Control;
    ASSERT_EQ(control.RowCount(), 3);
    const TuiTabs& tabs = control.Tabs();
    const int32_t lastRowTab = 7;
    ASSERT_EQ(tabs.Tab(lastRowTab).Row(), 2);
    // Selecting tab 3 in row 1 sends row 2 past the page to the bottom edge, where its tabs take
    // the bottom position.
    control.SetTabIndex(3);
    ASSERT_EQ(tabs.Tab(3).Row(), 1);
    EXPECT_EQ(control.FrontRowCount(), 2);
    EXPECT_EQ(tabs.Tab(lastRowTab).GetNormalRect().Bottom, 200) << "the last row lies at the bottom";
    EXPECT_EQ(tabs.Tab(lastRowTab).EffectiveTabPosition(), tpBottom);
    const vcl::TRect page = control.GetPageAreaRect();
    EXPECT_GT(page.Top, tabs.Tab(3).GetNormalRect().Top);
    EXPECT_LT(page.Bottom, tabs.Tab(lastRowTab).GetNormalRect().Top);
}

TEST(uiTabControlLayout, SelectingATabOutOfViewScrollsToIt) {
    auto host = ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 10);
    // Selecting an off-strip tab scrolls until it is the last one displayed. Selecting tab 0
    // scrolls back to the start.
    control.SetTabIndex(9);
    EXPECT_EQ(control.LastDisplayedIndex(), 9);
    EXPECT_TRUE(control.Tabs().Tab(9).HasVisibleRect());
    control.SetTabIndex(0);
    EXPECT_EQ(control.FirstDisplayedIndex(), 0);
}

// A control made narrower keeps its selected tab in the strip; one the user scrolled away from stays away.
TEST(uiTabControlLayout, ANarrowerControlKeepsItsSelectedTabInView) {
    auto host = ShowTabControlForm(800, 100);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 10);
    control.SetTabIndex(7);
    // At 800 wide all ten tabs fit, so nothing is scrolled yet.
    ASSERT_TRUE(control.AllTabsFit());
    // At 200 the arrows appear, and the strip scrolls so that tab 7 stays displayed.
    control.SetWidth(200);
    EXPECT_LE(control.FirstDisplayedIndex(), 7);
    EXPECT_GE(control.LastDisplayedIndex(), 7);
    const vcl::TRect tab = control.Tabs().Tab(7).GetVisibleRect();
    EXPECT_TRUE(control.Tabs().Tab(7).HasVisibleRect());
    EXPECT_GE(tab.Left, 0);
    EXPECT_LE(tab.Right, ButtonBounds(control, nbTopLeft).Left) << "the tab lies before the arrows";

    // Scrolling to 0 by hand pushes tab 7 out of the strip. The next narrowing must not pull it
    // back.
    control.SetFirstDisplayedIndex(0);
    ASSERT_LT(control.LastDisplayedIndex(), 7);
    control.SetWidth(180);
    EXPECT_EQ(control.FirstDisplayedIndex(), 0) << "scrolled away by the user";
}

TEST(uiTabControlLayout, TheWheelOverTheTabLineScrollsOneTab) {
    auto host = ShowTabControlForm(200, 100, ui_test::TFormPlacement::OnScreen);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 10);
    control.SetFocus();
    ui_test::ProcessPendingMessages();
    const vcl::TPoint onTabs = ui_test::TabCenter(control, 0);
    // A delta of -120, one notch toward the user, scrolls forward one tab, and +120 scrolls back.
    ui_test::MouseWheel(control, -120, onTabs);
    EXPECT_EQ(control.FirstDisplayedIndex(), 1);
    // y = 80 lies in the page area of the 100-high control.
    ui_test::MouseWheel(control, -120, {onTabs.X, 80});
    EXPECT_EQ(control.FirstDisplayedIndex(), 1) << "below the tab line the wheel does not scroll the tabs";
    ui_test::MouseWheel(control, 120, onTabs);
    EXPECT_EQ(control.FirstDisplayedIndex(), 0);
}

TEST(uiTabControlLayout, RotatedRowsAreAsHighAsTheWidestTabUpToTheirLimit) {
    auto host = ShowTabControlForm(300, 200);
    TuiTabControl& control = *host.Control;
    ui_test::AddTabs(control, {u"A", u"A much longer caption", u"B"});
    control.SetRotate(true);
    // Rotation stands each tab across the line, so the row is as high as the widest caption's
    // normal width.
    const int32_t widest = control.Tabs().Tab(1).NormalWidth();
    EXPECT_EQ(control.RowHeight(), widest);
    const vcl::TRect tab = control.Tabs().Tab(0).GetNormalRect();
    EXPECT_EQ(tab.Height(), widest) << "rotated tabs stand across the line";
    EXPECT_EQ(tab.Width(), control.Tabs().NormalTabHeight());
    // The limit caps the row height below the widest tab.
    control.SetMaxRotatedTabWidth(60);
    EXPECT_EQ(control.RowHeight(), 60);
    // A limit under the painter's minimum tab width is raised to that minimum.
    control.SetMaxRotatedTabWidth(1);
    EXPECT_EQ(control.MaxRotatedTabWidth(), control.Painter().GetTabMinWidth(-1)) << "raised to the minimum";
}

TEST(uiTabControlLayout, TabsOnEachSideLieAlongThatSide) {
    struct TCase {
        TuiTabPosition Position;
        bool Vertical;
    };
    // One control is reused, and each SetTabPosition lays the tabs out again.
    auto host = ShowTabControlForm(300, 200);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 3);
    // The top and bottom sides line tabs up left to right. The left and right sides stack them.
    // The strict comparisons below put each tab wholly outside the page area on its own side.
    for (const TCase test : {TCase{tpTop, false}, TCase{tpBottom, false}, TCase{tpLeft, true}, TCase{tpRight, true}}) {
        control.SetTabPosition(test.Position);
        const vcl::TRect first = control.Tabs().Tab(0).GetNormalRect();
        const vcl::TRect second = control.Tabs().Tab(1).GetNormalRect();
        const vcl::TRect page = control.GetPageAreaRect();
        if (test.Vertical) {
            EXPECT_EQ(first.Left, second.Left) << int(test.Position);
            EXPECT_NE(first.Top, second.Top) << int(test.Position);
        } else {
            EXPECT_EQ(first.Top, second.Top) << int(test.Position);
            EXPECT_LT(first.Left, second.Left) << int(test.Position);
        }
        switch (test.Position) {
        case tpTop:
            EXPECT_LT(first.Bottom, page.Top);
            break;
        case tpBottom:
            EXPECT_GT(first.Top, page.Bottom);
            break;
        case tpLeft:
            EXPECT_LT(first.Right, page.Left);
            break;
        case tpRight:
            EXPECT_GT(first.Left, page.Right);
            break;
        }
    }
}

// A control as long as the tabs' full length shows them all without arrows; a pixel less needs the arrows.
TEST(uiTabControlLayout, TheFullTabsLengthIsTheLeastLengthThatShowsEveryTab) {
    struct TCase {
        TuiTabPosition Position;
        bool Rotate;
    };
    for (const TCase test : {TCase{tpTop, false}, TCase{tpLeft, true}, TCase{tpLeft, false}}) {
        // Each case gets a new control, so no earlier position or rotation carries over.
        auto host = ShowTabControlForm(300, 300);
        TuiTabControl& control = *host.Control;
        control.SetTabPosition(test.Position);
        control.SetRotate(test.Rotate);
        AddNumberedTabs(control, 6);
        const int32_t fullLength = control.CalcFullTabsLength();
        // The length tested is the width for tabs on top and the height for tabs on the left,
        // rotated or not.
        const bool horizontal = test.Position == tpTop;
        // At fullLength every tab fits. At one pixel less the right arrow appears.
        for (const int32_t length : {fullLength, fullLength - 1}) {
            if (horizontal) {
                control.SetWidth(length);
            } else {
                control.SetHeight(length);
            }
            EXPECT_EQ(control.AllTabsFit(), length == fullLength) << int(test.Position) << test.Rotate << length;
            EXPECT_EQ(control.NavigatorButtons().Contains(nbBottomRight), length < fullLength);
            EXPECT_EQ(control.CalcFullTabsLength(), fullLength) << "whatever the control's own length";
        }
    }
}

TEST(uiTabControlLayout, TheFullTabsLengthLeavesStretchedRowsAsTheyAre) {
    // Ragged rows are not set here, so the two-row layout stretches its tabs past their 60.
    auto host = ShowMultiLineTabs(200, 5);
    TuiTabControl& control = *host.Control;
    const int32_t stretched = control.Tabs().Tab(0).NormalWidth();
    ASSERT_GT(stretched, 60);
    // For a width of 204 this is 4: the line's ends outside the 200-pixel line.
    const int32_t lineEnds = control.Width() - control.TabsPosition().LineLength;
    const int32_t gaps = 4 * control.Painter().GetTabsDistance().First;
    // The expected value is 4 + 300 + 4 gaps of the painter's first tabs distance, counted from
    // the tabs' own widths and not the stretched ones. The computation also must not change the
    // stretched widths.
    EXPECT_EQ(control.CalcFullTabsLength(), lineEnds + 5 * 60 + gaps) << "the tabs' own widths";
    EXPECT_EQ(control.Tabs().Tab(0).NormalWidth(), stretched);
}

TEST(uiTabControlLayout, TheFirstDisplayedTabSetFromOutsideHoldsWhileTheTabsDoNotFit) {
    auto host = ShowTabControlForm(200, 100);
    TuiTabControl& control = *host.Control;
    AddNumberedTabs(control, 10);
    // Four tabs before the displayed one are hidden: tab 4 shows and tab 3 has no visible rect.
    control.SetFirstDisplayedIndex(4);
    EXPECT_EQ(control.FirstDisplayedIndex(), 4);
    EXPECT_TRUE(control.Tabs().Tab(4).HasVisibleRect());
    EXPECT_FALSE(control.Tabs().Tab(3).HasVisibleRect());
    // 99 is clamped to the first index from which the last tabs still fill the line, ending at tab
    // 9.
    control.SetFirstDisplayedIndex(99);
    EXPECT_GT(control.FirstDisplayedIndex(), 4) << "as far as the last tabs fill the line";
    EXPECT_EQ(control.LastDisplayedIndex(), 9);
    // At 2000 wide every tab fits, and then any first index set from outside falls back to 0.
    control.SetWidth(2000);
    control.SetFirstDisplayedIndex(4);
    EXPECT_EQ(control.FirstDisplayedIndex(), 0) << "every tab fits";
}

// The names of the page area's edges that form data written against ancestor (nullptr: none) holds.
std::string PageAreaEdgesWritten(TuiCustomTabControl& control, const TuiCustomTabControl* ancestor,
                                 rtl::TMemoryStream& stream) {
    // Writes the control's properties, leaving out values equal to ancestor's, then searches the
    // raw bytes for the names ClientRectBottom, Left, Right and Top. The found names are joined in
    // that order by single spaces, giving "" when none are found. The caller's stream is kept so
    // it can be read back later.
    rtl::TWriter(stream).WriteProperties(control, ancestor);
    const std::string bytes(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
    std::string edges;
    for (const char* edge : {"Bottom", "Left", "Right", "Top"}) {
        if (bytes.find(std::string("ClientRect") + edge) != std::string::npos) {
            edges += edges.empty() ? edge : std::string(" ") + edge;
        }
    }
    return edges;
}

TEST(uiTabControlLayout, FormDataKeepsThePageAreaForThePagesControlsUntilTheTabsAreLaidOut) {
    auto written = ShowTabControlForm(600, 400);
    // Tabs on the left give a page area unlike the one the reading control gets with its tabs on
    // top.
    written.Control->SetTabPosition(tpLeft);
    AddNumberedTabs(*written.Control, 2);
    const vcl::TRect area = written.Control->GetPageAreaRect();
    rtl::TMemoryStream stream;
    EXPECT_EQ(PageAreaEdgesWritten(*written.Control, nullptr, stream), "Bottom Left Right Top");
    rtl::TMemoryStream againstItself;
    EXPECT_EQ(PageAreaEdgesWritten(*written.Control, written.Control, againstItself), "")
        << "edges equal to the ancestor's are left out";

    // Read by a control with its tabs on top, on a form laid out at twice the screen's resolution.
    TuiTabControl* read = nullptr;
    std::vector<vcl::TRect> pageBounds;
    auto form = ui_test::CreateTestForm<vcl::TForm>();
    // This runs while the form loads. It sizes the control, adds tabs, reads the stored
    // properties, then adds a client-aligned panel that records its bounds on every resize.
    const auto readTabs = [&](vcl::TForm& root, TuiTabControl& control) {
        read = &control;
        control.LookAndFeel().SetKind(lfStandard);
        control.SetBounds(0, 0, 1200, 800);
        AddNumberedTabs(control, 2);
        // The write left the stream at its end, so it is rewound before reading.
        stream.SetPosition(0);
        rtl::TReader(stream).ReadProperties(control);
        auto* page = new vcl::TPanel(&root);
        page->SetParent(&control);
        page->SetAlign(vcl::alClient);
        page->SetOnResize([&pageBounds, page](rtl::TObject*) { pageBounds.push_back(page->BoundsRect()); });
    };
    vcl::LoadForm<vcl::TForm>(*form,
                              {.Root =
                                   [](vcl::TForm& root) {
                                       root.SetPixelsPerInch(192);
                                       root.SetClientWidth(1200);
                                       root.SetClientHeight(800);
                                   },
                               .Components = {vcl::Component<TuiTabControl, vcl::TForm>(u"Tabs", u"", readTabs)}});
    ASSERT_NE(read, nullptr);
    // There must be at least two resizes: one for the area read from the stream and one for the
    // control's own layout.
    ASSERT_GE(pageBounds.size(), 2u);
    // The expected values scale coordinates from 192 down to 96 pixels per inch, so 600 becomes
    // 300. MulDiv rounds the quotient.
    const auto half = [](int32_t value) { return MulDiv(value, 96, 192); };
    EXPECT_EQ(pageBounds[pageBounds.size() - 2],
              vcl::TRect(half(area.Left), half(area.Top), half(area.Right), half(area.Bottom)))
        << "first the area read, scaled with the form";
    EXPECT_EQ(pageBounds.back(), read->GetPageAreaRect()) << "then the control's own, once the tabs are laid out";
    // Tabs on the left and tabs on the top give different areas, so the order checked above is
    // real.
    EXPECT_NE(pageBounds.back(), pageBounds[pageBounds.size() - 2]);
}

} // namespace
} // namespace ui
