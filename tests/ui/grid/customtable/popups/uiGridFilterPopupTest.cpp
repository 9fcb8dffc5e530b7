// A column's filter drop-down as a user drives it: the header's filter button drops it down below the header and a
// second press takes it away, a layout made while it shows keeps it with its button pressed, a line filters at once
// (or, with check boxes, on the ticks or on "Apply Filter"), and what it applies joins the recent filters.

#include "ui/grid/customtable/popups/uiGridFilterPopup.h"

#include "rtl/WindowsApi.h"
#include "rtl/text/StringList.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/FruitGridSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using GridFilterPopupTest = FruitGridTest;

// The popup's right edge and top meet the header's bottom-right corner in screen coordinates. Its
// lines are All, Custom and the three distinct fruits, and opening it leaves the sort order
// unchanged.
TEST_F(GridFilterPopupTest, TheFilterButtonDropsTheValuesDownBelowTheHeaderRightAlignedWithoutSorting) {
    const vcl::TRect header = Header().Bounds();
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    EXPECT_EQ(Popup().Item(), &Fruit());
    EXPECT_EQ(Fruit().SortOrder(), soNone);
    // Header bounds are in the site's client coordinates while popup bounds are on the screen, so
    // the corner is converted.
    const vcl::TPoint headerBottomRight = View->Site().ClientToScreen(vcl::Point(header.Right, header.Bottom));
    EXPECT_EQ(Popup().Left() + Popup().Width(), headerBottomRight.X);
    EXPECT_EQ(Popup().Top(), headerBottomRight.Y);
    EXPECT_GE(Popup().Width(), header.Width()) << "never narrower than the header";
    const std::vector<std::u16string> expected{u"(All)", u"(Custom...)", u"Apple", u"Banana", u"Cherry"};
    std::vector<std::u16string> lines;
    for (int32_t i = 0; i < List().Count(); ++i) {
        lines.push_back(List().Items().Get(i));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(Header().IsShownPressed());
    EXPECT_EQ(Header().FilterButtonState(), uibsPressed);
    EXPECT_TRUE(View->HasFocus()) << "the view keeps its focused look while the popup has the focus";
}

// Grouping puts the level indents before the first column and widens its header by them: a press on a header's
// filter button drops that column's values down, never sorting its right neighbour.
TEST_F(GridFilterPopupTest, WhileGroupedEachFilterButtonDropsDownItsOwnColumn) {
    // Without column hiding on grouping, the grouped column keeps its header, so both headers stay
    // and the first one is widened by the level indents.
    View->OptionsCustomize().SetColumnHidingOnGrouping(false);
    View->Columns(1)->SetGroupIndex(0);
    ui_test::ProcessPendingMessages();
    // The view info is cast to the table view's type to reach its headers.
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
    ASSERT_GT(viewInfo.LevelIndentsWidth(), 0);
    ASSERT_EQ(viewInfo.ColumnHeaderCount(), 2);
    std::vector<TuiGridColumn*> clicked;
    View->SetOnColumnHeaderClick([&](TuiGridTableView&, TuiGridColumn* column) { clicked.push_back(column); });
    for (int32_t index = 0; index < viewInfo.ColumnHeaderCount(); ++index) {
        SCOPED_TRACE(index);
        const TuiGridColumnHeaderViewInfo& header = viewInfo.ColumnHeaders(index);
        const vcl::TRect button = header.FilterButtonBounds();
        // Clicks the centre of each header's own filter button in site coordinates.
        ui_test::Click(View->Site(), vcl::Point((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2));
        ASSERT_TRUE(Popup().IsShown());
        EXPECT_EQ(Popup().Item(), &header.Column());
        Popup().CloseUp();
        ui_test::PumpMessages(600); // no double click
    }
    // A header click handler would record any sort click; none arrives.
    EXPECT_TRUE(clicked.empty()) << "a filter button sorts nothing";
}

TEST_F(GridFilterPopupTest, ASecondPressOnTheButtonClosesThePopupAndLeavesTheButtonHot) {
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    // The pointer rests on the button before the second press, and again afterwards, so the
    // button's hot state is recomputed once the popup is gone.
    ui_test::MouseMove(View->Site(), FilterButtonCentre());
    PressFilterButton();
    EXPECT_FALSE(Popup().IsShown());
    ui_test::MouseMove(View->Site(), FilterButtonCentre());
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Header().FilterButtonState(), uibsHot);
    EXPECT_FALSE(Header().IsShownPressed());
    EXPECT_EQ(Fruit().SortOrder(), soNone);
    PressFilterButton();
    EXPECT_TRUE(Popup().IsShown()) << "a third press drops it down again";
}

TEST_F(GridFilterPopupTest, ADataChangeWhileItShowsKeepsItWithTheNewHeaderPressed) {
    // With this setting the button shows only on the hot header, so the pointer is moved over the
    // header first.
    View->OptionsView().SetShowColumnFilterButtons(sfbWhenSelected);
    ui_test::ProcessPendingMessages();
    const vcl::TRect header = Header().Bounds();
    ui_test::MouseMove(View->Site(), vcl::Point(header.Left + 10, (header.Top + header.Bottom) / 2));
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Header().HasFilterButton()) << "the hot header shows its button";
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    // New records lay the header out again while the popup is still open.
    SetRecords({u"Apple", u"Cherry", u"Damson"});
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_TRUE(Header().HasFilterButton()) << "the header laid out anew shows the button of the open popup";
    EXPECT_TRUE(Header().IsShownPressed());
    EXPECT_EQ(Header().FilterButtonState(), uibsPressed);
}

// Without checks a click on Banana filters at once: 2 of the 6 rows remain, and one recent filter
// is added.
TEST_F(GridFilterPopupTest, WithoutMultiSelectAValueFiltersAtOnceClosesAndJoinsTheRecentFilters) {
    Fruit().Options().SetFilteringPopupMultiSelect(false);
    PressFilterButton();
    EXPECT_FALSE(List().ShowChecks());
    EXPECT_FALSE(Popup().ApplyButton().Visible());
    ClickLine(LineOf(u"Banana"));
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Banana"}));
    EXPECT_EQ(Data().GetRowCount(), 2);
    EXPECT_EQ(RecentFilterCount(), 1);

    PressFilterButton();
    // Reopening selects the current filter's line; clicking All removes the filter and brings back
    // all 6 rows.
    EXPECT_EQ(List().ItemIndex(), LineOf(u"Banana")) << "the line of the current filter is selected";
    ClickLine(LineOf(u"(All)"));
    EXPECT_TRUE(FilteredValues().empty());
    EXPECT_EQ(Data().GetRowCount(), 6);
}

TEST_F(GridFilterPopupTest, CustomOpensTheCustomFilterDialogAndAddsNoRecentFilter) {
    Fruit().Options().SetFilteringPopupMultiSelect(false);
    std::vector<TuiCustomGridTableItem*> asked;
    // Records which item the custom filter dialog was asked for.
    View->SetOnFilterDialogShow([&](TuiCustomGridTableView&, TuiCustomGridTableItem* item, bool& done) {
        asked.push_back(item);
        done = true;
    });
    PressFilterButton();
    ClickLine(LineOf(u"(Custom...)"));
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(asked, (std::vector<TuiCustomGridTableItem*>{&Fruit()}));
    EXPECT_EQ(RecentFilterCount(), 0);
}

// Cherry is applied through the binding with the recent flag set while the popup is closed, so the
// next drop-down has a recent value followed by a separator.
TEST_F(GridFilterPopupTest, TheSeparatorBelowTheRecentValuesIsTwoShadowLinesThatCanNeitherBeSelectedNorTicked) {
    Fruit().Options().SetFilteringPopupMultiSelect(false);
    PressFilterButton();
    Popup().CloseUp();
    Fruit().DataBinding().ApplyFilterValueEntry(Popup().ValueList(), LineOf(u"Cherry"), true, true, nullptr);
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    int32_t separator = -1;
    for (int32_t i = 0; i < List().Count(); ++i) {
        if (List().IsSeparator(i)) {
            separator = i;
        }
    }
    ASSERT_GT(separator, 0) << "a recent value and its separator";
    EXPECT_FALSE(Popup().IsEntryCheckable(separator));
    // Hovering the separator selects no line.
    ui_test::MouseMove(List().InnerListBox(), LinePoint(separator));
    EXPECT_EQ(List().ItemIndex(), -1);
    ClickLine(separator);
    EXPECT_TRUE(Popup().IsShown()) << "a click on the separator does nothing";

    const int32_t height = List().ItemHeight();
    ui_test::TDibSurface surface(60, height);
    surface.Fill(vcl::clWhite);
    vcl::TCanvas frame;
    frame.SetHandle(surface.DC());
    TuiCanvas canvas(frame);
    // Draws the separator alone on a white strip 60 pixels wide and one line high.
    List().DoDrawItem(canvas, separator, vcl::Rect(0, 0, 60, height), {});
    frame.SetHandle(nullptr);
    const int32_t upper = (height - 3) / 2;
    const vcl::TColor shadow = vcl::ColorToRGB(vcl::clBtnShadow);
    for (int32_t y = 0; y < height; ++y) {
        const bool line = y == upper || y == upper + 2;
        EXPECT_EQ(surface.Pixel(30, y) == shadow, line) << "row " << y;
    }
}

// Two equal conditions on this column under an OR root open the popup with checks, both lines
// ticked and no line selected.
TEST_F(GridFilterPopupTest, TwoValuesOfTheColumnJoinedByOrOpenTicked) {
    TuiDataFilterCriteria& filter = Data().Filter();
    filter.Root().ChangeBoolOperator(fboOr);
    filter.AddItem(nullptr, &Fruit(), fokEqual, rtl::Variant(u"Apple"), u"Apple");
    filter.AddItem(nullptr, &Fruit(), fokEqual, rtl::Variant(u"Cherry"), u"Cherry");
    PressFilterButton();
    ASSERT_TRUE(List().ShowChecks());
    EXPECT_EQ(List().GetCheckedIndexes(), (TuiGridIndexes{LineOf(u"Apple"), LineOf(u"Cherry")}));
    EXPECT_EQ(List().ItemIndex(), -1);
}

// In this mode the Apply Filter button sits directly under the list at the list's width. It is
// disabled until a tick and filters only on its click: Apple and Cherry leave 4 rows.
TEST_F(GridFilterPopupTest, OnButtonClickTicksWaitForApplyFilter) {
    View->Filtering().ItemPopup().SetApplyMultiSelectChanges(fpacOnButtonClick);
    PressFilterButton();
    TuiButton& apply = Popup().ApplyButton();
    ASSERT_TRUE(apply.Visible());
    EXPECT_FALSE(apply.Enabled());
    EXPECT_EQ(apply.Top(), List().Top() + List().Height()) << "directly below the list";
    EXPECT_EQ(apply.Width(), List().Width());
    ClickCheckBox(LineOf(u"Apple"));
    EXPECT_TRUE(apply.Enabled());
    ClickCheckBox(LineOf(u"Cherry"));
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_TRUE(FilteredValues().empty()) << "nothing filters before the button";
    ui_test::Click(apply, vcl::Point(apply.Width() / 2, apply.Height() / 2));
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Apple", u"Cherry"}));
    EXPECT_EQ(Data().GetRowCount(), 4);
    EXPECT_EQ(RecentFilterCount(), 1);
}

// Each tick filters at once, but the recent filter is added only when the popup closes, here by
// Escape.
TEST_F(GridFilterPopupTest, ImmediatelyEachTickFiltersAndClosingAddsOneRecentFilter) {
    PressFilterButton();
    EXPECT_FALSE(Popup().ApplyButton().Visible());
    ClickCheckBox(LineOf(u"Apple"));
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Apple"}));
    ClickCheckBox(LineOf(u"Banana"));
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Apple", u"Banana"}));
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_EQ(RecentFilterCount(), 0);
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(RecentFilterCount(), 1);
}

// Each case clears the conditions and the recent filters first, so one recent filter comes from
// this click alone.
TEST_F(GridFilterPopupTest, AClickOnALinesTextOutsideItsCheckBoxFiltersByThatLineAloneAndCloses) {
    struct TCase {
        TuiGridItemFilterPopupApplyChangesMode Mode;
        const char16_t* Ticked; // before the click on the text, or nothing
    };
    for (const TCase& c :
         {TCase{fpacImmediately, nullptr}, TCase{fpacImmediately, u"Apple"}, TCase{fpacOnButtonClick, u"Apple"}}) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << static_cast<int>(c.Mode) << ", ticked " << (c.Ticked != nullptr));
        View->Filtering().ItemPopup().SetApplyMultiSelectChanges(c.Mode);
        Data().Filter().ClearConditions();
        View->Filtering().MRUItems().Clear();
        PressFilterButton();
        ASSERT_TRUE(List().ShowChecks());
        if (c.Ticked != nullptr) {
            ClickCheckBox(LineOf(c.Ticked));
            ASSERT_TRUE(Popup().IsShown());
        }
        ClickLine(LineOf(u"Cherry"));
        EXPECT_FALSE(Popup().IsShown());
        EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Cherry"}));
        EXPECT_EQ(RecentFilterCount(), 1) << "the line's filter alone joins the recent filters";
        ui_test::PumpMessages(600); // the next press on the filter button is no double click
    }
    // With the popup open again the box of the line filtered by is ticked; Space still ticks the selected line.
    PressFilterButton();
    // The line the popup last filtered by opens ticked.
    EXPECT_EQ(List().GetCheckedIndexes(), (TuiGridIndexes{LineOf(u"Cherry")}));
    // Hovering selects Banana; Space ticks it and the popup stays open.
    ui_test::MouseMove(List().InnerListBox(), LinePoint(LineOf(u"Banana")));
    ui_test::PressKey(VK_SPACE);
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_EQ(List().GetCheckedIndexes(), (TuiGridIndexes{LineOf(u"Banana"), LineOf(u"Cherry")}));
}

// Thirty distinct names: i modulo 26 gives the first letter and i divided by 26 the second, so 0
// is "Fruit Aa" and 26 is "Fruit Ab". The list still shows only 15 lines.
TEST_F(GridFilterPopupTest, FifteenLinesShowAtMostByDefault) {
    std::vector<std::u16string> fruits;
    for (int32_t i = 0; i < 30; ++i) {
        fruits.push_back(u"Fruit " + std::u16string(1, u'A' + i % 26) + std::u16string(1, u'a' + i / 26));
    }
    SetRecords(fruits);
    PressFilterButton();
    EXPECT_EQ(List().VisibleRowCount(), 15);
    EXPECT_EQ(List().ClientHeight(), 15 * List().ItemHeight());
}

// Deleting the column while its popup shows closes the popup and clears its item.
TEST_F(GridFilterPopupTest, AColumnThatLeavesClosesItsPopup) {
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    delete &Fruit();
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Popup().Item(), nullptr);
}

} // namespace
} // namespace ui
