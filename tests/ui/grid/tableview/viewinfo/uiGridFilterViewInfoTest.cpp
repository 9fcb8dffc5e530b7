/*
 * Tests the filter bar of a grid table view: when its visibility setting and the filter's
 * conditions let it show, where it sits, what text and buttons it lays out, which hit-test codes
 * they answer, how it paints, and what clicks on it do to the filter. Each test starts from the
 * fixture's filled view and changes state through the view's data controller or filter box. It
 * then rebuilds the table view info with Layout, or lets the view rebuild itself by pumping
 * messages, and reads the bar from that view info. Painting checks compare surfaces returned by
 * Paint, and interaction checks send synthetic clicks to the view's site.
 */
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"

#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// View, Layout, Paint and Fill come from the shared grid table layout fixture; this class only
// adds a filter condition helper and a rectangle centre helper.
class GridFilterViewInfoTest : public ui_test::GridTableLayoutTest {
protected:
    void SetUp() override {
        GridTableLayoutTest::SetUp();
        // Every test starts from the same view holding Fill(30).
        Fill(30);
    }
    void FilterOnTheNumbers() {
        // Adds one condition on column 2, greater than 3, displayed as "3". After this the filter
        // has conditions, which fvNonEmpty and the close and activate buttons depend on below.
        View->DataController().Filter().AddItem(nullptr, View->Columns(2), fokGreater, rtl::Variant(3), u"3");
    }
    static vcl::TPoint CentreOf(const vcl::TRect& rect) {
        // Integer division truncates, so Left 10 and Right 15 give 12; that still lands inside any
        // non-empty rectangle, which is all a click or hit test needs.
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }
};

TEST_F(GridFilterViewInfoTest, TheBarShowsAsFilterBoxVisibleSays) {
    struct Case {
        TuiGridFilterVisible Visible;
        bool Conditions;
        bool Shown;
    };
    // fvNever hides the bar even with a condition, fvNonEmpty shows it only when a condition
    // exists, and fvAlways shows it even with none.
    const Case cases[] = {
        {fvNever, true, false}, {fvNonEmpty, false, false}, {fvNonEmpty, true, true}, {fvAlways, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "visible " << int{c.Visible} << (c.Conditions ? " with" : " without")
                                        << " conditions");
        // Clearing first keeps the condition added by an earlier case from leaking into a case
        // that expects none.
        View->DataController().Filter().ClearConditions();
        if (c.Conditions) {
            FilterOnTheNumbers();
        }
        View->FilterBox().SetVisible(c.Visible);
        TuiGridTableViewInfo& viewInfo = Layout();
        ui_test::ExpectLayoutInvariants(viewInfo);
        EXPECT_EQ(viewInfo.FilterBar().Bounds().Height() > 0, c.Shown);
        // A hidden bar has height 0, so the rows area reaches the client bottom; with client
        // bottom 400 and a bar 20 high, the rows area ends at 380.
        EXPECT_EQ(viewInfo.Placement().RowsAreaBounds.Bottom,
                  viewInfo.ClientBounds().Bottom - viewInfo.FilterBar().Bounds().Height())
            << "at the bottom by default, the rows area gives it its height";
    }
}

TEST_F(GridFilterViewInfoTest, AnEmptyFilterShowsItsPromptAndTheCustomizeButtonOnly) {
    View->FilterBox().SetVisible(fvAlways);
    TuiGridTableViewInfo& viewInfo = Layout();
    const TuiGridFilterViewInfo& bar = viewInfo.FilterBar();
    EXPECT_EQ(bar.Text(), u"<Filter is Empty>");
    EXPECT_FALSE(bar.ButtonVisible(fbbClose));
    EXPECT_FALSE(bar.ButtonVisible(fbbActivate));
    EXPECT_TRUE(bar.ButtonVisible(fbbCustomize));
    EXPECT_FALSE(bar.ButtonVisible(fbbDropDown)) << "no recently used filters";
    // The customize button is right aligned, ending 4 pixels in from the bar's right edge.
    EXPECT_EQ(bar.ButtonBounds(fbbCustomize).Right, bar.Bounds().Right - 4);
    EXPECT_EQ(bar.Bounds().Width(), viewInfo.ClientBounds().Width());

    // With the dialog switched off, the empty bar is left with none of the four buttons checked
    // here.
    View->FilterBox().SetCustomizeDialog(false);
    EXPECT_FALSE(Layout().FilterBar().ButtonVisible(fbbCustomize));
}

TEST_F(GridFilterViewInfoTest, AFilterShowsItsTextWithCloseAndActivateButtonsAndAnswersTheirHitTests) {
    FilterOnTheNumbers();
    // fpTop moves the bar above the header, so the header starts where the bar ends.
    View->FilterBox().SetPosition(fpTop);
    TuiGridTableViewInfo& viewInfo = Layout();
    ui_test::ExpectLayoutInvariants(viewInfo);
    const TuiGridFilterViewInfo& bar = viewInfo.FilterBar();
    EXPECT_EQ(bar.Text(), View->DataController().Filter().GetFilterCaption());
    EXPECT_EQ(bar.Bounds().Top, viewInfo.ClientBounds().Top) << "at the top";
    EXPECT_EQ(viewInfo.Placement().HeaderBounds.Top, bar.Bounds().Bottom);
    struct Case {
        TuiGridFilterBarButtonKind Button;
        int32_t Code;
    };
    // Each visible button answers its own hit-test code, and the text area a further one, so a
    // point in the bar maps to one target.
    for (const Case& c : {Case{fbbClose, 103}, Case{fbbActivate, 102}, Case{fbbCustomize, 105}}) {
        ASSERT_TRUE(bar.ButtonVisible(c.Button));
        EXPECT_EQ(viewInfo.GetHitTest(CentreOf(bar.ButtonBounds(c.Button))).GetHitTestCode(), c.Code);
    }
    EXPECT_EQ(viewInfo.GetHitTest(CentreOf(bar.TextBounds())).GetHitTestCode(), 101);
    // Left to right, the bar runs close, activate, then the text.
    EXPECT_LT(bar.ButtonBounds(fbbClose).Right, bar.ButtonBounds(fbbActivate).Left);
    EXPECT_LT(bar.ButtonBounds(fbbActivate).Right, bar.TextBounds().Left);
}

// Each button is a view info of its own kind, laid out where the bar puts it (a hidden one in empty bounds), and
// each kind names its own painter.
TEST_F(GridFilterViewInfoTest, EachButtonIsAViewInfoOfItsKindInTheButtonsPlace) {
    FilterOnTheNumbers();
    const TuiGridFilterViewInfo& bar = Layout().FilterBar();
    const struct {
        TuiGridFilterBarButtonKind Button;
        const rtl::TMetaclass* Class;
        bool RightAligned;
    } cases[] = {
        {fbbClose, &TuiGridFilterCloseButtonViewInfo::StaticClass(), false},
        {fbbActivate, &TuiGridFilterActivateButtonViewInfo::StaticClass(), false},
        {fbbCustomize, &TuiGridFilterCustomizeButtonViewInfo::StaticClass(), true},
        {fbbDropDown, &TuiGridFilterDropDownButtonViewInfo::StaticClass(), true},
    };
    std::vector<TuiCustomGridCellPainterClass> painters;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Button));
        // Buttons are looked up by kind, and a hidden button is still present, with empty bounds.
        const TuiCustomGridFilterButtonViewInfo& button = bar.Buttons().Items(c.Button);
        EXPECT_EQ(&button.ClassType(), c.Class);
        EXPECT_EQ(button.Kind(), c.Button);
        EXPECT_EQ(button.RightAligned(), c.RightAligned);
        EXPECT_EQ(button.IsShown(), bar.ButtonVisible(c.Button));
        EXPECT_EQ(button.Bounds(), bar.ButtonBounds(c.Button));
        EXPECT_EQ(button.Bounds().IsEmpty(), !bar.ButtonVisible(c.Button));
        // Each painter class is searched for among the earlier ones before it is added, so any two
        // kinds sharing a painter fail here.
        EXPECT_EQ(std::find(painters.begin(), painters.end(), button.GetPainterClass()), painters.end());
        painters.push_back(button.GetPainterClass());
    }
    EXPECT_FALSE(bar.ButtonVisible(fbbDropDown)) << "no recently used filter yet";
}

TEST_F(GridFilterViewInfoTest, PaintingTwiceGivesTheSamePixelsAndTheActivateBoxShowsTheFiltersState) {
    FilterOnTheNumbers();
    TuiGridTableViewInfo& viewInfo = Layout();
    // Painting the same layout twice must give identical pixels, so the later difference can only
    // come from the filter's state.
    const auto inactive = Paint();
    EXPECT_EQ(inactive->Surface.Pixels(), Paint()->Surface.Pixels());
    // The box is read before the toggle and compared in the same place on both surfaces.
    const vcl::TRect box = viewInfo.FilterBar().ButtonBounds(fbbActivate);
    // Toggling rather than setting makes the check hold whatever state the filter starts in.
    View->DataController().Filter().SetActive(!View->DataController().Filter().Active());
    const vcl::TRect& bar = Layout().FilterBar().Bounds();
    const auto toggled = Paint();
    EXPECT_FALSE(ui_test::SameArea(inactive->Surface, toggled->Surface, box)) << "the check follows the filter";
    // ASSERT_NE stops at the first matching pixel, so a bad bar fails once rather than once per
    // pixel.
    for (int y = bar.Top; y < bar.Bottom; ++y) {
        for (int x = bar.Left; x < bar.Right; ++x) {
            ASSERT_NE(toggled->Surface.Pixel(x, y), static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clFuchsia)));
        }
    }
}

TEST_F(GridFilterViewInfoTest, ThePartBackgroundHandlerPaintsTheBarsBackgroundOnlyAndDoneSkipsTheDefault) {
    View->FilterBox().SetVisible(fvAlways);
    const auto lime = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clLime));
    // Counts lime pixels outside the bar, which must stay 0: the handler is given the bar's bounds
    // and must not paint past them.
    const auto limeOutside = [lime](const ui_test::TDibSurface& surface, const vcl::TRect& bar) {
        int count = 0;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                count += !bar.Contains({x, y}) && surface.Pixel(x, y) == lime ? 1 : 0;
            }
        }
        return count;
    };
    TuiGridTableViewInfo& viewInfo = Layout();
    EXPECT_FALSE(viewInfo.FilterBar().HasCustomDrawBackground());
    const auto plain = Paint();
    // With drawn set to true the handler's fill stays and the default background is skipped; with
    // false the default is painted over it.
    for (const bool done : {true, false}) {
        SCOPED_TRACE(done ? "done" : "not done");
        std::vector<TuiCustomGridPartViewInfo*> parts;
        View->SetOnCustomDrawPartBackground(
            [&, done](TuiCustomGridTableView& sender, TuiCanvas& canvas, TuiCustomGridPartViewInfo* part, bool& drawn) {
                EXPECT_EQ(&sender, View);
                parts.push_back(part);
                canvas.FillRectColor(part->Bounds(), vcl::clLime);
                drawn = done;
            });
        TuiGridFilterViewInfo& bar = Layout().FilterBar();
        EXPECT_TRUE(bar.HasCustomDrawBackground());
        const auto drawn = Paint();
        // The handler must run exactly once, with the bar's own view info as the part.
        EXPECT_EQ(parts, std::vector<TuiCustomGridPartViewInfo*>{&bar}) << "the filter bar's view info, once";
        EXPECT_EQ(limeOutside(drawn->Surface, bar.Bounds()), 0);
        EXPECT_EQ(drawn->Surface.Pixel(bar.Bounds().Left, bar.Bounds().Top) == lime, done)
            << "the default background covers the handler's unless it was done";
        // When the default covers the handler's fill, the bar area matches the plain paint; when
        // it doesn't, the bar differs.
        EXPECT_EQ(ui_test::SameArea(plain->Surface, drawn->Surface, bar.Bounds()), !done);
    }
    // This handler only records its calls, so an empty list shows that the hidden bar was never
    // offered for custom drawing.
    std::vector<TuiCustomGridPartViewInfo*> parts;
    View->SetOnCustomDrawPartBackground([&parts](TuiCustomGridTableView&, TuiCanvas&, TuiCustomGridPartViewInfo* part,
                                                 bool&) { parts.push_back(part); });
    View->FilterBox().SetVisible(fvNever);
    Layout();
    Paint();
    EXPECT_TRUE(parts.empty()) << "a hidden bar paints nothing";
    EXPECT_TRUE(viewInfo.FilterBar().Bounds().IsEmpty());
    EXPECT_EQ(viewInfo.FilterBar().Height(), 0);
}

// The bar names the filtered column by its filter caption, also when the column is hidden.
TEST_F(GridFilterViewInfoTest, TheBarFollowsTheFilteredColumnsCaptionEvenWhenTheColumnIsHidden) {
    FilterOnTheNumbers();
    View->Columns(2)->SetVisible(false);
    // Pumping messages lets the view rebuild its own view info after the column change, instead of
    // calling Layout.
    ui_test::ProcessPendingMessages();
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
    ASSERT_GT(viewInfo.FilterBarHeight(), 0);
    // The caption changes after the column is hidden, so the bar text can only pick it up if
    // hidden columns still feed the filter caption.
    View->Columns(2)->SetAlternateCaption(u"Quantity");
    ui_test::ProcessPendingMessages();
    EXPECT_NE(viewInfo.FilterBar().Text().find(u"Quantity"), rtl::UnicodeString::npos);
}

TEST_F(GridFilterViewInfoTest, TheControllerPagesTheRowsBetweenTheBands) {
    View->FilterBox().SetVisible(fvAlways);
    Layout(View->Site().ClientRect());
    // Only the second layout's result is checked against the controller.
    TuiGridTableViewInfo& viewInfo = Layout(View->Site().ClientRect());
    ASSERT_GT(viewInfo.FilterBarHeight(), 0);
    // The controller must see the same rows area as the view info, the one without the bar's
    // height, so its page count agrees with the visible rows below.
    EXPECT_EQ(View->Controller().Placement().RowsAreaBounds, viewInfo.Placement().RowsAreaBounds);
    EXPECT_EQ(View->Controller().PageVisibleRecordCount(0, true), viewInfo.VisibleRows().VisibleCount);
}

TEST_F(GridFilterViewInfoTest, ItsButtonsSwitchTheFilterOnAndOffAndClearIt) {
    FilterOnTheNumbers();
    TuiDataFilterCriteria& filter = View->DataController().Filter();
    // Activating explicitly means the first click on the activate button must switch the filter
    // off.
    filter.SetActive(true);
    // Pumping lets the view lay out the bar before its button bounds are read for clicking.
    ui_test::PumpMessages(50);
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
    ASSERT_TRUE(viewInfo.FilterBar().ButtonVisible(fbbActivate));
    // The filter is off as soon as the click returns; the pump that follows refreshes the bar
    // before the next click.
    ui_test::Click(View->Site(), CentreOf(viewInfo.FilterBar().ButtonBounds(fbbActivate)));
    EXPECT_FALSE(filter.Active());
    ui_test::PumpMessages(50);
    ui_test::Click(View->Site(), CentreOf(viewInfo.FilterBar().TextBounds()));
    EXPECT_FALSE(filter.Active()) << "the text alone does nothing";
    EXPECT_FALSE(filter.HasNoConditions());
    // The close button removes the conditions, unlike the text click before it, which left both
    // the conditions and the inactive state alone.
    ui_test::Click(View->Site(), CentreOf(viewInfo.FilterBar().ButtonBounds(fbbClose)));
    EXPECT_TRUE(filter.HasNoConditions());
    ui_test::PumpMessages(50);
    // Under the fixture's default visibility, once the last condition is gone the bar lays out
    // with no height after the next pump.
    EXPECT_EQ(viewInfo.FilterBar().Bounds().Height(), 0) << "without conditions the bar hides";
}

} // namespace
} // namespace ui
