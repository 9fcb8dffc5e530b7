#include "ui/grid/customtable/uiGridTableViewNavigator.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/editors/filterdialog/ScriptedFilterBuilder.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/controls/control/uiControlScrollBars.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/navigator/uiNavigatorButtons.h"
#include "ui/editors/navigator/uiNavigatorViewInfo.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/hints/HintWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace ui {
namespace {

class GridTableViewNavigatorTest : public ui_test::GridOnFormTest {
protected:
    GridTableViewNavigatorTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        View->OptionsView().SetNavigator(true);
    }
    // Text columns, each width pixels wide, and records whose texts name row and column ("r3c1").
    void Fill(int32_t columnCount, int32_t recordCount, int32_t width = 100) {
        for (int32_t i = 0; i < columnCount; ++i) {
            TuiGridColumn* column = View->CreateColumn();
            Data().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetWidth(width);
        }
        View->BeginUpdate();
        Data().SetRecordCount(recordCount);
        for (int32_t record = 0; record < recordCount; ++record) {
            for (int32_t item = 0; item < columnCount; ++item) {
                Data().SetValue(record, item, rtl::Variant(Text(record, item).c_str()));
            }
        }
        View->EndUpdate();
        ui_test::ProcessPendingMessages();
    }
    static std::u16string Text(int32_t record, int32_t item) {
        const std::string text = "r" + std::to_string(record) + "c" + std::to_string(item);
        return std::u16string(text.begin(), text.end());
    }
    std::u16string ValueText(int32_t record, int32_t item) {
        return std::u16string(rtl::VarToStr(Data().GetValue(record, item)));
    }
    TuiGridDataController& Data() { return View->DataController(); }
    TuiGridTableController& Controller() { return View->Controller(); }
    TuiGridSite& Site() { return View->Site(); }
    TuiNavigatorSiteViewInfo& Navigator() { return View->NavigatorSite(); }
    TuiNavigatorControlButtons& Buttons() { return View->NavigatorButtons(); }
    vcl::TRect ClientBounds() { return View->ViewInfo().ClientBounds(); }
    vcl::TRect ButtonBounds(int32_t index) {
        const TuiNavigatorButtonViewInfo* laid = Navigator().Navigator().FindViewInfo(&Buttons().Buttons(index));
        if (laid == nullptr) {
            ADD_FAILURE() << "button " << index << " is not shown";
            return {};
        }
        return laid->Bounds;
    }
    // Prior and Next repeat while held: a click of the test is never held, however slow the machine.
    void ClickButton(int32_t index) {
        ui_test::ClickAtOnce(Site(), ui_test::CentreOf(ButtonBounds(index)));
        ui_test::ProcessPendingMessages();
    }
    // As the bar shows it, which clicks go by.
    bool Enabled(int32_t index) {
        ui_test::ProcessPendingMessages();
        const TuiNavigatorButtonViewInfo* laid = Navigator().Navigator().FindViewInfo(&Buttons().Buttons(index));
        EXPECT_EQ(laid->Enabled, Buttons().Buttons(index).IsEnabled()) << "button " << index;
        return laid->Enabled;
    }
    // The width the buttons take side by side.
    int32_t ButtonsWidth() {
        const TuiNavigatorViewInfo& bar = Navigator().Navigator();
        return bar.Buttons(bar.ButtonCount() - 1).Bounds.Right - bar.Buttons(0).Bounds.Left;
    }
    void Focus(int32_t row) {
        ASSERT_TRUE(Controller().FocusRowAt(row));
        ui_test::ProcessPendingMessages();
    }

    TuiGridTableView* View = nullptr;
};

TEST_F(GridTableViewNavigatorTest, WithAHorizontalScrollBarTheSiteTakesTheBarsLeftEnd) {
    Fill(6, 3);
    ASSERT_TRUE(Site().IsHScrollBarVisible());
    const vcl::TRect bar = Site().HScrollBarBounds();
    const vcl::TRect site = Navigator().Bounds();
    const int32_t height = Site().HScrollBar()->Height();

    EXPECT_EQ(site.Left, ClientBounds().Left);
    EXPECT_EQ(site.Top, ClientBounds().Bottom);
    EXPECT_EQ(site.Height(), height);
    EXPECT_EQ(site.Width(), ButtonsWidth() + 50);
    EXPECT_EQ(bar.Left, site.Right);
    EXPECT_EQ(bar.Height(), height);
    EXPECT_EQ(Site().HScrollBar()->BoundsRect().Left, site.Right);

    // The offset widens the site and shortens the bar.
    View->OptionsView().SetNavigatorOffset(80);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Navigator().Bounds().Width(), ButtonsWidth() + 80);
    EXPECT_EQ(Site().HScrollBar()->BoundsRect().Left, Navigator().Bounds().Right);
}

TEST_F(GridTableViewNavigatorTest, WithoutOneAStripUnderTheRowsTakesTheBarsHeightAndTheVerticalBarsWidth) {
    Fill(1, 40);
    ASSERT_FALSE(Site().IsHScrollBarVisible());
    ASSERT_TRUE(Site().IsVScrollBarVisible());
    const vcl::TRect withNavigator = ClientBounds();
    const vcl::TRect site = Navigator().Bounds();
    const int32_t height = Site().HScrollBar()->Height();

    EXPECT_EQ(site.Top, withNavigator.Bottom);
    EXPECT_EQ(site.Height(), height);
    EXPECT_EQ(site.Left, withNavigator.Left);
    EXPECT_EQ(site.Right, withNavigator.Right + Site().VScrollBarBounds().Width());

    // Navigator off gives the rows their height back and leaves no site.
    View->OptionsView().SetNavigator(false);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(ClientBounds().Bottom, withNavigator.Bottom + height);
    EXPECT_TRUE(Navigator().Bounds().IsEmpty());
}

TEST_F(GridTableViewNavigatorTest, NavigatorOffLeavesTheLayoutAsItWas) {
    View->OptionsView().SetNavigator(false);
    Fill(6, 40);
    const vcl::TRect client = ClientBounds();
    const vcl::TRect bar = Site().HScrollBarBounds();
    View->OptionsView().SetNavigator(true);
    ui_test::ProcessPendingMessages();
    View->OptionsView().SetNavigator(false);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(ClientBounds(), client);
    EXPECT_EQ(Site().HScrollBarBounds(), bar);
}

TEST_F(GridTableViewNavigatorTest, TheViewWantsTheSitesWidthAndWithoutAHorizontalBarItsHeight) {
    const vcl::TSize room{4000, 4000};
    bool fullyVisible = false;
    struct TCase {
        int32_t Columns;
        bool HorizontalBar;
    };
    for (const TCase c : {TCase{1, false}, TCase{6, true}}) {
        SCOPED_TRACE(c.Columns);
        Fill(c.Columns, 3);
        View->OptionsView().SetNavigator(true);
        ui_test::ProcessPendingMessages();
        ASSERT_EQ(Site().IsHScrollBarVisible(), c.HorizontalBar);
        const int32_t siteWidth = Navigator().Width();
        const int32_t height = View->ViewInfo().GetHeight(room, fullyVisible);
        const int32_t width = View->ViewInfo().GetWidth(room);
        View->OptionsView().SetNavigator(false);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(height - View->ViewInfo().GetHeight(room, fullyVisible),
                  c.HorizontalBar ? 0 : Site().HScrollBar()->Height());
        EXPECT_EQ(width - View->ViewInfo().GetWidth(room), siteWidth);
    }
}

TEST_F(GridTableViewNavigatorTest, TheFirstAndLastRecordsAreTheFirstAndLastThatMayTakeTheFocus) {
    Fill(1, 10);
    // Records 0 to 2 are filtered out.
    Data().Filter().AddItem(nullptr, View->Columns(0), fokGreater, rtl::Variant(u"r2c0"), u"r2c0");
    Data().Filter().SetActive(true);
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(Data().GetRowCount(), 7);
    Focus(0);
    EXPECT_TRUE(Data().IsAtFirstRecord());
    EXPECT_FALSE(Enabled(nbiPrior));
    Focus(1);
    EXPECT_FALSE(Data().IsAtFirstRecord());
    // A record that refuses the focus does not count.
    View->SetOnCanFocusRecord([](TuiCustomGridTableView&, TuiCustomGridRecord* record, bool& allow) {
        allow = record->RecordIndex() != 3 && record->RecordIndex() != 9;
    });
    EXPECT_TRUE(Data().IsAtFirstRecord());
    Focus(5);
    EXPECT_TRUE(Data().IsAtLastRecord());
    EXPECT_FALSE(Controller().GoToNextRecord(false));
}

TEST_F(GridTableViewNavigatorTest, AViewHoldingAllItsRecordsScrollsByItselfAndStartsNoRefreshTimer) {
    Fill(1, 40);
    const int32_t timers = ActiveTimerCount();
    Controller().RequestGridModeRefresh();
    EXPECT_FALSE(Controller().IsGridModeRefreshPending());
    EXPECT_EQ(ActiveTimerCount(), timers);
    EXPECT_EQ(Controller().ScrollBarRecordCount(), 40);
    Controller().ScrollToScrollBarPos(5);
    EXPECT_EQ(Controller().TopRecordIndex(), 5);
    EXPECT_EQ(Controller().ScrollBarPos(), 5);
}

TEST_F(GridTableViewNavigatorTest, TheSiteHitTestsAsTheNavigator) {
    Fill(2, 3);
    const vcl::TPoint inSite = ui_test::CentreOf(Navigator().Bounds());
    TuiCustomGridHitTest& hitTest = View->ViewInfo().GetHitTest(inSite);
    EXPECT_EQ(hitTest.GetHitTestCode(), 1);
    EXPECT_EQ(static_cast<TuiCustomGridViewHitTest&>(hitTest).GridView(), View);
    EXPECT_NE(View->ViewInfo().GetHitTest(vcl::Point(inSite.X, ClientBounds().Top + 1)).GetHitTestCode(), 1);
}

TEST_F(GridTableViewNavigatorTest, AStateChangeThatKeepsTheSizeRepaintsOnlyTheNavigator) {
    Fill(2, 3);
    ASSERT_TRUE(Enabled(nbiInsert));
    UpdateWindow(Site().WindowHandle());
    View->OptionsData().SetInserting(false);
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(Site().WindowHandle(), &update, FALSE));
    const vcl::TRect site = Navigator().Bounds();
    EXPECT_GE(update.left, site.Left);
    EXPECT_GE(update.top, site.Top);
    EXPECT_LE(update.right, site.Right);
    EXPECT_LE(update.bottom, site.Bottom);
    EXPECT_FALSE(Enabled(nbiInsert));
}

TEST_F(GridTableViewNavigatorTest, ButtonStatesFollowTheFocusedRowTheOptionsAndTheEdit) {
    Fill(2, 5);
    Focus(0);
    EXPECT_FALSE(Enabled(nbiFirst));
    EXPECT_FALSE(Enabled(nbiPriorPage));
    EXPECT_FALSE(Enabled(nbiPrior));
    EXPECT_TRUE(Enabled(nbiNext));
    EXPECT_TRUE(Enabled(nbiLast));
    Focus(4);
    EXPECT_TRUE(Enabled(nbiFirst));
    EXPECT_TRUE(Enabled(nbiPrior));
    EXPECT_FALSE(Enabled(nbiNext));
    EXPECT_FALSE(Enabled(nbiNextPage));
    EXPECT_FALSE(Enabled(nbiLast));

    EXPECT_TRUE(Enabled(nbiInsert));
    View->OptionsData().SetInserting(false);
    EXPECT_FALSE(Enabled(nbiInsert));
    View->OptionsData().SetDeleting(false);
    EXPECT_FALSE(Enabled(nbiDelete));

    EXPECT_FALSE(Enabled(nbiPost));
    EXPECT_FALSE(Enabled(nbiCancel));
    Data().Edit();
    EXPECT_TRUE(Enabled(nbiPost));
    EXPECT_TRUE(Enabled(nbiCancel));
    Data().Cancel();
    EXPECT_FALSE(Enabled(nbiPost));
    EXPECT_TRUE(Enabled(nbiFilter));
}

TEST_F(GridTableViewNavigatorTest, MovingButtonsMoveTheFocusAndNextOnTheLastRowNeverAppends) {
    Fill(2, 5);
    View->OptionsData().SetAppending(true);
    Focus(2);
    ClickButton(nbiNext);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
    ClickButton(nbiPrior);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 2);
    ClickButton(nbiFirst);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 0);
    ClickButton(nbiLast);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 4);

    // Next is disabled on the last row; the view's own action does not append either.
    IuiNavigator* navigator = nullptr;
    ASSERT_TRUE(View->QueryInterface(IuiNavigator::IID, reinterpret_cast<void**>(&navigator)));
    navigator->DoAction(nbiNext);
    EXPECT_EQ(Data().GetRecordCount(), 5);
    EXPECT_FALSE(Data().IsEditingRecord());
}

// The filter row and the new-item row above the records and the filter bar of an active filter below them take
// rows from a page: pages move by the records shown between them, down to the last record shown whole and back,
// whichever way the user pages.
TEST_F(GridTableViewNavigatorTest, PagesMoveByTheRecordsShownBetweenTheSpecialRowsAndTheFilterBar) {
    const struct {
        const char* Way;
        std::function<void(bool)> Page;
    } ways[] = {
        {"keys", [](bool down) { ui_test::PressKey(down ? VK_NEXT : VK_PRIOR); }},
        {"navigator", [this](bool down) { ClickButton(down ? nbiNextPage : nbiPriorPage); }},
    };
    Fill(2, 40);
    View->FilterRow().SetVisible(true);
    View->NewItemRow().SetVisible(true);
    Data().Filter().AddItem(nullptr, View->Columns(0), fokNotEqual, rtl::Variant(u"r1c0"), u"r1c0");
    Data().Filter().SetActive(true);
    ui_test::ProcessPendingMessages();
    const int32_t rowCount = Data().GetRowCount();
    ASSERT_EQ(rowCount, 39);
    auto& viewInfo = static_cast<TuiGridTableViewInfo&>(View->ViewInfo());
    ASSERT_GT(viewInfo.FilterBarHeight(), 0);
    const int32_t shown = viewInfo.VisibleRows().VisibleCount;
    ASSERT_GT(shown, 3);
    const auto lastShownWhole = [&] { return viewInfo.Rows(viewInfo.VisibleRows().VisibleCount - 1).RowIndex(); };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        Focus(0);
        Site().SetFocus();
        ui_test::ProcessPendingMessages();
        way.Page(true);
        EXPECT_EQ(Controller().TopRecordIndex(), 0);
        EXPECT_EQ(Data().GetFocusedRowIndex(), shown - 1);
        way.Page(true);
        EXPECT_EQ(Controller().TopRecordIndex(), shown - 1);
        EXPECT_EQ(Data().GetFocusedRowIndex(), 2 * shown - 2);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(lastShownWhole(), 2 * shown - 2) << "the focused record is the last one shown whole";
        for (int32_t page = 0; page < rowCount && Data().GetFocusedRowIndex() < rowCount - 1; ++page) {
            way.Page(true);
        }
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Data().GetFocusedRowIndex(), rowCount - 1);
        EXPECT_EQ(lastShownWhole(), rowCount - 1) << "the last record is shown whole";
        EXPECT_EQ(Controller().TopRecordIndex(), rowCount - shown);
        way.Page(false);
        EXPECT_EQ(Data().GetFocusedRowIndex(), rowCount - shown);
    }
}

TEST_F(GridTableViewNavigatorTest, InsertInsertsAboveTheFocusedRowSelectedUnderMultiSelect) {
    Fill(2, 3);
    Data().SetMultiSelect(true);
    Focus(1);
    ClickButton(nbiInsert);
    EXPECT_EQ(Data().GetRecordCount(), 4);
    EXPECT_TRUE(Data().IsEditingRecord());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_TRUE(Data().IsRowSelected(1));
    EXPECT_EQ(ValueText(2, 0), u"r1c0");
}

TEST_F(GridTableViewNavigatorTest, AppendAddsARecordAtTheEnd) {
    Fill(2, 3);
    View->OptionsData().SetAppending(true);
    Buttons().Append().SetVisible(true);
    ui_test::ProcessPendingMessages();
    Focus(0);
    ClickButton(nbiAppend);
    EXPECT_EQ(Data().GetRecordCount(), 4);
    EXPECT_TRUE(Data().IsEditingRecord());
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
}

TEST_F(GridTableViewNavigatorTest, DeleteAsksAsTheDelKeyDoesAndCancelKeepsTheRecord) {
    Fill(2, 3);
    Focus(1);
    ui_test::TRecordedMessageBoxes boxes;
    boxes.Answers = {IDCANCEL, IDOK};
    ClickButton(nbiDelete);
    EXPECT_EQ(Data().GetRecordCount(), 3);
    ClickButton(nbiDelete);
    EXPECT_EQ(Data().GetRecordCount(), 2);
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, u"Delete record?");
    EXPECT_EQ(boxes.Shown[0].Caption, u"Confirm");

    // Without DeletingConfirmation nothing asks.
    View->OptionsData().SetDeletingConfirmation(false);
    ClickButton(nbiDelete);
    EXPECT_EQ(Data().GetRecordCount(), 1);
    EXPECT_EQ(boxes.Shown.size(), 2u);
}

TEST_F(GridTableViewNavigatorTest, EditOpensTheEditorPostWritesTheTypedTextAndCancelUndoes) {
    Fill(2, 3);
    Focus(1);
    Controller().SetFocusedItem(View->Columns(1));
    ClickButton(nbiEdit);
    ASSERT_TRUE(Controller().EditingController().IsEditing());
    EXPECT_EQ(Controller().EditingController().EditedItem(), View->Columns(1));
    ui_test::TypeText(u"new");
    ClickButton(nbiPost);
    EXPECT_FALSE(Data().IsEditingRecord());
    EXPECT_EQ(ValueText(1, 1), u"new");

    ClickButton(nbiEdit);
    ASSERT_TRUE(Controller().EditingController().IsEditing());
    ui_test::TypeText(u"gone");
    ClickButton(nbiCancel);
    EXPECT_FALSE(Data().IsEditingRecord());
    EXPECT_FALSE(Controller().EditingController().IsEditing());
    EXPECT_EQ(ValueText(1, 1), u"new");
}

TEST_F(GridTableViewNavigatorTest, GoToBookmarkReturnsToTheSavedRow) {
    Fill(2, 5);
    EXPECT_FALSE(Enabled(nbiGotoBookmark));
    Focus(3);
    ClickButton(nbiSaveBookmark);
    EXPECT_TRUE(Enabled(nbiGotoBookmark));
    Focus(0);
    ClickButton(nbiGotoBookmark);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
}

TEST_F(GridTableViewNavigatorTest, FilterOpensTheFilterBuilder) {
    Fill(2, 3);
    ui_test::TScriptedFilterBuilder builders({[](TfmFilterControlDialog& dialog) { dialog.btCancel->Click(); }});
    ClickButton(nbiFilter);
    EXPECT_EQ(builders.Shown, 1);
}

TEST_F(GridTableViewNavigatorTest, NavigatorHintsShowTheButtonsHint) {
    Fill(2, 3);
    Focus(0);
    const vcl::TPoint overNext = ui_test::CentreOf(ButtonBounds(nbiNext));
    TuiNavigatorViewInfo& bar = Navigator().Navigator();
    ui_test::MouseMove(Site(), overNext);
    bar.HintTimer().FireTimer();
    EXPECT_EQ(bar.HintWindow(), nullptr);

    View->OptionsBehavior().SetNavigatorHints(true);
    ui_test::MouseMove(Site(), overNext);
    bar.HintTimer().FireTimer();
    ASSERT_NE(bar.HintWindow(), nullptr);
    EXPECT_EQ(bar.HintWindow()->Caption(), u"Next record");
}

} // namespace
} // namespace ui
