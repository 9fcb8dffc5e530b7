// The filter bar's Customize... button as a user presses it: a handler of OnFilterCustomization that is done ends it,
// otherwise the filter builder opens over the whole view (the view lists its filterable items to it) in the grid's
// look and font, and what Apply or OK applies becomes the active filter and a recent one.

#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/ui/editors/filterdialog/ScriptedFilterBuilder.h"
#include "tests/ui/grid/tableview/FruitGridSupport.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/filter/uiFilterControlOperators.h"
#include "ui/editors/filtercontrol/uiFilterControl.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/popups/uiGridFilterMRUItemsPopup.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"

#include <gtest/gtest.h>
#include <tuple>

namespace ui {
namespace {

// What the user enters in the filter builder: one condition, the name equals Cherry.
void EnterNameIsCherry(TuiFilterControl& control) {
    // Adds a single condition under the builder's root group and sets it to item 0, the first
    // filterable item the view lists, which the items test below shows to be the Fruit column.
    TuiConditionViewInfo& condition = control.AddConditionRow(control.Root());
    control.SetConditionItem(condition, 0);
    control.SetConditionOperator(condition, fcopEqual);
    // The value is given twice, as the variant compared against and as the text the condition
    // shows.
    control.SetConditionValue(condition, 0, rtl::Variant(u"Cherry"), u"Cherry");
}

// Runs on FruitGridTest's grid, where View is a table view. Bar, RecentPopup and AreaPixels read
// its layout, its popup and the pixels on screen, so most helpers process pending messages first.
class GridFilterBarInputTest : public FruitGridTest {
protected:
    void SetUp() override {
        FruitGridTest::SetUp();
        // With fvAlways the filter bar and its buttons are laid out even before any filter exists,
        // so PressCustomize finds the Customize button in a fresh grid.
        View->FilterBox().SetVisible(fvAlways);
        ui_test::ProcessPendingMessages();
    }
    // Clicks the midpoint of the Customize button's bounds, found in the laid-out bar; for bounds
    // Left 10, Right 31, Top 4, Bottom 20 it clicks (20, 12), with integer division. The assertion
    // stops the test when the bar has no such button, so an empty rectangle is never clicked.
    void PressCustomize() {
        const vcl::TRect button =
            static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).FilterBar().ButtonBounds(fbbCustomize);
        ASSERT_FALSE(button.IsEmpty());
        ui_test::Click(View->Site(), vcl::Point((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2));
        ui_test::ProcessPendingMessages();
    }
    // The cast assumes the view's layout is a table view's, which the fixture's grid provides.
    TuiGridFilterViewInfo& Bar() { return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).FilterBar(); }
    // The view filtered by each fruit in turn, each filter kept among the recent ones.
    void FilterInTurn(std::initializer_list<const char16_t*> fruits) {
        for (const char16_t* fruit : fruits) {
            // The conditions are cleared before each fruit so that every recent filter holds one
            // equality condition and filters are not combined. After {Apple, Cherry, Banana} the
            // active filter is Banana's, the most recent.
            Data().Filter().ClearConditions();
            Data().Filter().AddItem(nullptr, &Fruit(), fokEqual, rtl::Variant(fruit), fruit);
            View->Filtering().AddFilterToMRU();
        }
        // Pending messages are processed once, after the last filter, so the bar shows it and lays
        // out its text and buttons again.
        ui_test::ProcessPendingMessages();
    }
    TuiGridFilterMRUItemsPopup& RecentPopup() { return View->Controller().FilterMRUItemsPopup(); }
    // Returns the popup's list lines in order, and an empty vector when the list holds no line.
    std::vector<std::u16string> RecentLines() {
        std::vector<std::u16string> lines;
        for (int32_t i = 0; i < RecentPopup().ListBox().Count(); ++i) {
            lines.push_back(RecentPopup().ListBox().Items().Get(i));
        }
        return lines;
    }
    // What the display shows of an area of the site, after the pending paints.
    std::vector<vcl::TColor> AreaPixels(const vcl::TRect& area) {
        // The pending messages and Update let outstanding paints reach the window before its
        // pixels are copied. Otherwise two reads of the same state could differ.
        ui_test::ProcessPendingMessages();
        View->Site().Update();
        ui_test::TDibSurface surface(View->Site().ClientWidth(), View->Site().ClientHeight());
        ui_test::CopyWindowPixels(View->Site().WindowHandle(), surface);
        std::vector<vcl::TColor> pixels;
        // Rows go from top to bottom and each row from left to right, with Right and Bottom
        // excluded. A 4 by 2 area gives 8 colours, so two reads are equal only when they cover the
        // same area and match pixel for pixel.
        for (int32_t y = area.Top; y < area.Bottom; ++y) {
            for (int32_t x = area.Left; x < area.Right; ++x) {
                pixels.push_back(surface.Pixel(x, y));
            }
        }
        return pixels;
    }
    std::vector<vcl::TColor> TextPixels() { return AreaPixels(Bar().TextBounds()); }
    // Integer midpoint: the rectangle (0, 0, 5, 3) gives (2, 1).
    static vcl::TPoint Centre(const vcl::TRect& rect) {
        return vcl::Point((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }
};

TEST_F(GridFilterBarInputTest, AnOnFilterCustomizationHandlerThatIsDoneEndsCustomize) {
    // An empty script list means no builder run is expected, and Shown counts every builder that
    // opens anyway.
    ui_test::TScriptedFilterBuilder builders({});
    int customizations = 0;
    View->SetOnFilterCustomization([&](TuiCustomGridTableView&, bool& done) {
        ++customizations;
        done = true;
    });
    PressCustomize();
    EXPECT_EQ(customizations, 1);
    EXPECT_EQ(builders.Shown, 0);
}

TEST_F(GridFilterBarInputTest, WithoutAHandlerTheBuilderOpensInTheGridsLookAndOKActivatesItsFilter) {
    // Non-default look and font are set on the grid so the builder's copies of them can be told
    // from its own defaults.
    Grid->LookAndFeel().SetKind(lfFlat);
    Grid->Font().SetName(u"Tahoma");
    Grid->Font().SetSize(11);
    int shows = 0;
    View->SetOnFilterControlDialogShow([&](rtl::TObject*) { ++shows; });
    bool flatButtons = false;
    rtl::UnicodeString fontName;
    int32_t fontSize = 0;
    // The script runs while the builder is open. It records the OK button's look and the dialog
    // font, enters the condition and then presses OK, which returns control to PressCustomize.
    ui_test::TScriptedFilterBuilder builders({[&](TfmFilterControlDialog& dialog) {
        flatButtons = dialog.btOk->LookAndFeel().Kind() == lfFlat;
        fontName = dialog.Font().Name();
        fontSize = dialog.Font().Size();
        EnterNameIsCherry(dialog.FilterControl());
        ui_test::ClickDialogButton(*dialog.btOk);
    }});
    // The filter is turned off first, so Active afterwards shows that OK turned it on.
    Data().Filter().SetActive(false);
    PressCustomize();
    EXPECT_EQ(builders.Shown, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(flatButtons);
    EXPECT_EQ(fontName, u"Tahoma");
    EXPECT_EQ(fontSize, 11);
    EXPECT_TRUE(Data().Filter().Active());
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Cherry"}));
    EXPECT_EQ(Data().GetRowCount(), 1);
    EXPECT_EQ(RecentFilterCount(), 1);
}

TEST_F(GridFilterBarInputTest, ApplyInTheBuilderActivatesItsFilterThoughTheBuilderIsThenCancelled) {
    // -1 marks a script that never ran, so a builder that did not open fails the check below.
    int32_t rowsAfterApply = -1;
    ui_test::TScriptedFilterBuilder builders({[&](TfmFilterControlDialog& dialog) {
        EnterNameIsCherry(dialog.FilterControl());
        ui_test::ClickDialogButton(*dialog.btApply);
        rowsAfterApply = Data().GetRowCount();
        ui_test::ClickDialogButton(*dialog.btCancel);
    }});
    Data().Filter().SetActive(false);
    PressCustomize();
    // Apply has already filtered the grid to one row before Cancel. Cancel then leaves that
    // applied filter active and recorded.
    EXPECT_EQ(rowsAfterApply, 1) << "the grid shows the applied filter while the builder is open";
    EXPECT_TRUE(Data().Filter().Active());
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Cherry"}));
    EXPECT_EQ(RecentFilterCount(), 1);
}

TEST_F(GridFilterBarInputTest, ACancelledBuilderLeavesTheFilterAndTheRecentFilters) {
    ui_test::TScriptedFilterBuilder builders(
        {[](TfmFilterControlDialog& dialog) { ui_test::ClickDialogButton(*dialog.btCancel); }});
    PressCustomize();
    EXPECT_EQ(builders.Shown, 1);
    EXPECT_TRUE(FilteredValues().empty());
    EXPECT_EQ(RecentFilterCount(), 0);
}

TEST_F(GridFilterBarInputTest, TheViewListsItsFilterableItemsToTheBuilder) {
    // Column 1 gets an alternate caption, and the added Notes column may not be filtered. That
    // gives the view three items, of which the builder's interface lists two.
    View->Columns(1)->SetAlternateCaption(u"No.");
    TuiGridColumn* notes = View->CreateColumn();
    notes->SetCaption(u"Notes");
    notes->Options().SetFiltering(false);
    Fruit().SetName(u"colFruit");
    // ASSERT stops the test when the view does not expose the builder's interface, so the
    // reference on the next line is never made from a null pointer.
    const rtl::TInterfacePtr<IuiFilterControl> supported = rtl::Supports<IuiFilterControl>(View);
    ASSERT_TRUE(supported);
    IuiFilterControl& link = *supported;
    ASSERT_EQ(link.ItemCount(), 2) << "the column that may not be filtered is left out";
    EXPECT_EQ(link.ItemCaption(0), u"Fruit");
    EXPECT_EQ(link.ItemCaption(1), u"No.") << "the alternate caption first";
    EXPECT_EQ(link.ItemLinkAt(1), View->Columns(1));
    EXPECT_EQ(link.ItemIDAt(1), View->Columns(1)->ID());
    EXPECT_EQ(link.ItemNameAt(0), u"colFruit");
    EXPECT_EQ(link.ItemValueType(0), &TuiStringValueType::Instance());
    EXPECT_EQ(link.FilterCriteria(), &Data().Filter());
    EXPECT_EQ(View->ItemCount(), 3) << "the view's own count stays that of all its items";
}

TEST_F(GridFilterBarInputTest, TheDropDownButtonListsTheOtherRecentFiltersWithTheirTextUnderTheBarsText) {
    // Banana, applied last, is the active filter. Only Cherry and Apple remain as other recent
    // filters, newest first.
    FilterInTurn({u"Apple", u"Cherry", u"Banana"});
    const TuiGridFilterMRUItems& recent = View->Filtering().MRUItems();
    ASSERT_EQ(recent.VisibleItemCount(), 2);
    ASSERT_TRUE(Bar().ButtonVisible(fbbDropDown));
    ui_test::Click(View->Site(), Centre(Bar().ButtonBounds(fbbDropDown)));
    ASSERT_TRUE(RecentPopup().IsShown());
    EXPECT_EQ(RecentLines(),
              (std::vector<std::u16string>{recent.VisibleItem(0).Caption(), recent.VisibleItem(1).Caption()}));
    EXPECT_NE(RecentLines()[0].find(u"Cherry"), std::u16string::npos) << "the most recent first";
    const vcl::TPoint text = View->Site().ClientToScreen(vcl::Point(Bar().TextBounds().Left, 0));
    // In screen coordinates, the popup's left edge plus its text offset lines its text up with the
    // bar's text.
    EXPECT_EQ(RecentPopup().Left() + RecentPopup().TextOffset(), text.X);
    EXPECT_TRUE(View->Controller().IsFilterMRUItemsPopupShown());

    const vcl::TRect line = RecentPopup().ListBox().GetItemRectInContainer(1);
    TuiInnerListBox& inner = RecentPopup().ListBox().InnerListBox();
    const vcl::TPoint onLine = inner.ScreenToClient(RecentPopup().ListBox().ClientToScreen(Centre(line)));
    ui_test::MouseMove(inner, onLine);
    ui_test::Click(inner, onLine);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(RecentPopup().IsShown());
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Apple"}));
    // Three rows are left by the Apple filter in the fruit grid's data.
    EXPECT_EQ(Data().GetRowCount(), 3);
    // Item(0) is the front of all recent items, not of the visible ones, so the chosen Apple
    // filter now heads the list.
    EXPECT_EQ(recent.Item(0).Caption(), Data().Filter().GetFilterCaption()) << "the chosen filter moves to the front";
}

TEST_F(GridFilterBarInputTest, PressingTheFilterTextDropsTheRecentFiltersDownAndASecondPressTakesThemAway) {
    // With a drop-down count of 1, the popup's list is one line high although two filters are
    // listed.
    View->FilterBox().SetMRUItemsListDropDownCount(1);
    FilterInTurn({u"Apple", u"Cherry", u"Banana"});
    // Three pixels inside the text's left edge, at its vertical centre, is over the text for any
    // caption length.
    const vcl::TPoint onText = vcl::Point(Bar().TextBounds().Left + 3, Centre(Bar().TextBounds()).Y);
    ui_test::Click(View->Site(), onText);
    ASSERT_TRUE(RecentPopup().IsShown());
    EXPECT_EQ(RecentPopup().ListBox().ClientHeight(), RecentPopup().ListBox().ItemHeight())
        << "MRUItemsListDropDownCount lines";
    // A second click on the same point closes the popup without choosing, so Banana stays the
    // filter.
    ui_test::Click(View->Site(), onText);
    EXPECT_FALSE(RecentPopup().IsShown());
    EXPECT_EQ(FilteredValues(), (std::vector<std::u16string>{u"Banana"}));
}

TEST_F(GridFilterBarInputTest, ThePointerOverTheFilterTextUnderlinesItUntilItLeaves) {
    FilterInTurn({u"Apple", u"Cherry"});
    const vcl::TRect text = Bar().TextBounds();
    // A point left of and below the text keeps the pointer off it, giving the unhovered pixels as
    // the baseline.
    ui_test::MouseMove(View->Site(), vcl::Point(text.Left - 1, text.Bottom + 20));
    const std::vector<vcl::TColor> plain = TextPixels();
    ui_test::MouseMove(View->Site(), vcl::Point(text.Left + 3, Centre(text).Y));
    EXPECT_TRUE(View->Controller().IsFilterBarTextHot());
    const std::vector<vcl::TColor> hot = TextPixels();
    EXPECT_NE(hot, plain) << "the text is underlined";
    EXPECT_EQ(TextPixels(), hot) << "painting again gives the same pixels";
    ui_test::MouseMove(View->Site(), vcl::Point(text.Left - 1, text.Bottom + 20));
    EXPECT_FALSE(View->Controller().IsFilterBarTextHot());
    EXPECT_EQ(TextPixels(), plain);
}

TEST_F(GridFilterBarInputTest, AnUnderlinedFilterTextStaysAsItIsUnderThePointer) {
    // The style is owned by Form. Its underlined copy of the grid font makes the bar's text
    // underlined already, so hovering has nothing to add to its pixels.
    auto* style = new TuiStyle(Form.get());
    vcl::TFont font;
    font.Assign(&Grid->Font());
    font.SetStyle(vcl::TFontStyles{vcl::fsUnderline});
    style->SetFont(font);
    View->Styles().SetStyle(TuiCustomGridTableViewStyles::vsFilterBox, style);
    FilterInTurn({u"Apple", u"Cherry"});
    const vcl::TRect text = Bar().TextBounds();
    ui_test::MouseMove(View->Site(), vcl::Point(text.Left - 1, text.Bottom + 20));
    const std::vector<vcl::TColor> away = TextPixels();
    ui_test::MouseMove(View->Site(), vcl::Point(text.Left + 3, Centre(text).Y));
    ASSERT_TRUE(View->Controller().IsFilterBarTextHot());
    EXPECT_EQ(TextPixels(), away);
}

TEST_F(GridFilterBarInputTest, EachButtonIsHotUnderThePointerPressedWhileHeldAndClicksOnlyWhenReleasedOverIt) {
    Grid->LookAndFeel().SetKind(lfOffice11);
    int customizations = 0;
    View->SetOnFilterCustomization([&](TuiCustomGridTableView&, bool& done) {
        ++customizations;
        done = true;
    });
    // What each button's click changes.
    const auto state = [&] {
        return std::tuple(Data().Filter().HasNoConditions(), Data().Filter().Active(), customizations);
    };
    // Each turn checks one button: hot under the pointer, pressed while held, normal when dragged
    // away, no click when released away, and a click only when released over it.
    for (const TuiGridFilterBarButtonKind kind : {fbbCustomize, fbbActivate, fbbClose}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The filter is rebuilt and reactivated at the start of every turn, because the click
        // ending the previous turn may have cleared it or turned it off.
        FilterInTurn({u"Apple"});
        Data().Filter().SetActive(true);
        ui_test::ProcessPendingMessages();
        const vcl::TRect button = Bar().ButtonBounds(kind);
        ASSERT_FALSE(button.IsEmpty());
        // Thirty pixels below the button's bottom edge is off every bar button, giving the normal
        // look as the baseline.
        const vcl::TPoint away = vcl::Point(button.Left, button.Bottom + 30);
        ui_test::MouseMove(View->Site(), away);
        const std::vector<vcl::TColor> normal = AreaPixels(button);
        ui_test::MouseMove(View->Site(), Centre(button));
        EXPECT_EQ(View->Controller().FilterBarButtonState(kind), uibsHot);
        const std::vector<vcl::TColor> hot = AreaPixels(button);
        EXPECT_NE(hot, normal) << "the button under the pointer turns hot";
        EXPECT_EQ(AreaPixels(button), hot) << "painting again gives the same pixels";

        // The tuple compares every effect of the three buttons at once, so each check works
        // whichever button kind is tested.
        const auto before = state();
        ui_test::MouseDown(View->Site(), vcl::mbLeft, Centre(button));
        EXPECT_EQ(View->Controller().FilterBarButtonState(kind), uibsPressed);
        EXPECT_NE(AreaPixels(button), hot) << "held, it shows pressed";
        EXPECT_EQ(state(), before) << "a press alone clicks nothing";
        // The move is sent with the left button still held, as a drag off the pressed button.
        ui_test::MouseMove(View->Site(), away, vcl::TShiftState{vcl::ssLeft});
        EXPECT_EQ(AreaPixels(button), normal) << "the pointer left the held button";
        ui_test::MouseUp(View->Site(), vcl::mbLeft, away);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(state(), before) << "released away from it, the button clicks nothing";

        ui_test::Click(View->Site(), Centre(button));
        ui_test::ProcessPendingMessages();
        EXPECT_NE(state(), before) << "released over it, the button clicks";
    }
    // Only the Customize turn calls the handler. Because the handler sets done, no builder opens
    // during the loop.
    EXPECT_EQ(customizations, 1);
}

TEST_F(GridFilterBarInputTest, WithoutMRUItemsListTheBarHasNoDropDownAndItsTextDropsNothing) {
    // Turning the recent list off removes the drop-down button, and the text is no longer hot
    // under the pointer.
    View->Filtering().SetMRUItemsList(false);
    FilterInTurn({u"Apple", u"Cherry"});
    const vcl::TRect text = Bar().TextBounds();
    ui_test::MouseMove(View->Site(), vcl::Point(text.Left + 3, Centre(text).Y));
    EXPECT_FALSE(View->Controller().IsFilterBarTextHot());
    EXPECT_FALSE(Bar().ButtonVisible(fbbDropDown));
    ui_test::Click(View->Site(), Centre(Bar().TextBounds()));
    // Null means the click on the text never created the recent-filters popup at all.
    EXPECT_EQ(View->Controller().ExistingFilterMRUItemsPopup(), nullptr);
}

} // namespace
} // namespace ui
