// Leaving a table view as a user does: a new record begun with Ins or the navigator's insert button, typed into or
// not, then a click on another control of the form; the record is posted or dropped, and a post the data controller
// refuses keeps the user in the grid with the error shown.

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/navigator/uiNavigatorButtons.h"
#include "ui/editors/navigator/uiNavigatorViewInfo.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/stdctrls/Edit.h"

#include <gtest/gtest.h>
#include <string>

namespace ui {
namespace {

// The two ways a test starts a new record, each driven through real input.
enum class TNewRecordWay { InsKey, NavigatorInsert };

class GridExitTest : public ui_test::GridOnFormTest {
protected:
    // The form is shown on screen because the tests send real clicks and keys to its windows.
    GridExitTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        // 240 pixels high, so the edit placed at y 260 lies below the grid and a click on it
        // leaves the grid.
        Grid->SetBounds(0, 0, 400, 240);
        Other = new vcl::TEdit(Form.get());
        Other->SetParent(Form.get());
        Other->SetBounds(10, 260, 120, 22);
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        // The navigator is shown so that NavigatorInsert has an insert button to click.
        View->OptionsView().SetNavigator(true);
        for (const char16_t* caption : {u"Product", u"Unit"}) {
            TuiGridColumn* column = View->CreateColumn();
            Data().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(caption);
            column->SetWidth(120);
        }
        FillAndFocusTheGrid();
    }

    // The records as they were at the start, and the first record's first cell focused by a click.
    void FillAndFocusTheGrid() {
        View->BeginUpdate();
        // Resetting the count to RecordCount also drops any record a previous case posted, so each
        // case starts from three.
        Data().SetRecordCount(RecordCount);
        for (int32_t record = 0; record < RecordCount; ++record) {
            Data().SetValue(record, 0, rtl::Variant(u"pen"));
            Data().SetValue(record, 1, rtl::Variant(u"box"));
        }
        View->EndUpdate();
        ui_test::ProcessPendingMessages();
        ui_test::Click(Site(), {60, 40});
        ui_test::ProcessPendingMessages();
        // An ASSERT here only returns from this helper; the calling test keeps running after a
        // failure.
        ASSERT_TRUE(Site().Focused());
    }

    TuiGridDataController& Data() { return View->DataController(); }
    TuiGridSite& Site() { return View->Site(); }
    void BeginNewRecord(TNewRecordWay way) {
        if (way == TNewRecordWay::InsKey) {
            // The key goes to whichever window has the focus, which FillAndFocusTheGrid made the
            // site.
            ui_test::PressKey(VK_INSERT);
        } else {
            // The button's view info holds its laid-out bounds; it is null when the navigator has
            // no view info for the button, and the ASSERT then stops the helper.
            const TuiNavigatorButtonViewInfo* button =
                View->NavigatorSite().Navigator().FindViewInfo(&View->NavigatorButtons().Insert());
            ASSERT_NE(button, nullptr);
            ui_test::ClickAtOnce(Site(), ui_test::CentreOf(button->Bounds));
        }
        ui_test::ProcessPendingMessages();
        // Whichever way was used, the data controller must now be inserting, or the test's later
        // checks mean nothing.
        ASSERT_TRUE(Data().GetEditState().Contains(dceInsert));
    }
    // One character at a time, each to the window that has the focus when it comes: the first opens the editor.
    static void TypeCharacters(const char16_t* text) {
        for (; *text != 0; ++text) {
            const char16_t one[] = {*text, 0};
            ui_test::TypeText(one);
        }
    }
    void ClickOther() {
        // (20, 10) lies inside the 120 by 22 edit.
        ui_test::Click(*Other, {20, 10});
        ui_test::ProcessPendingMessages();
    }
    int32_t RecordsHolding(const char16_t* text) {
        int32_t count = 0;
        for (int32_t record = 0; record < Data().GetRecordCount(); ++record) {
            // Only the Product column is compared, as text.
            count += rtl::VarToStr(Data().GetValue(record, 0)) == text ? 1 : 0;
        }
        return count;
    }

    static constexpr int32_t RecordCount = 3;
    TuiGridTableView* View = nullptr;
    vcl::TEdit* Other = nullptr;
};

// The grid's TabStop is its focused view's: Tab and Shift+Tab from the other control enter the grid at that view's site
// and leave it again, and with TabStop off both pass the grid by.
TEST_F(GridExitTest, TabEntersAndLeavesTheGridAtItsFocusedViewUnlessItsTabStopIsOff) {
    // Runs once with the grid a tab stop and once without; the edit and the grid are the form's
    // only two controls, so Tab and Shift+Tab from the edit both lead to the grid.
    for (const bool tabStop : {true, false}) {
        SCOPED_TRACE(testing::Message() << "TabStop " << tabStop);
        Grid->SetGridTabStop(tabStop);
        for (const vcl::TShiftState shift : {vcl::TShiftState{}, vcl::TShiftState{vcl::ssShift}}) {
            // Each pass starts with the focus on the other control.
            ClickOther();
            ui_test::PressKey(VK_TAB, shift);
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(Site().Focused(), tabStop);
            EXPECT_EQ(Other->Focused(), !tabStop);
            if (tabStop) {
                ui_test::PressKey(VK_TAB, shift);
                ui_test::ProcessPendingMessages();
                EXPECT_TRUE(Other->Focused()) << "the same key leaves the grid again";
            }
        }
    }
    // Restores the tab stop, and checks that the site takes it back from the grid.
    Grid->SetGridTabStop(true);
    EXPECT_TRUE(Site().TabStop()) << "the focused view's site takes the tab stop back";
}

// The in-place editor lies on the site: were the site a tab stop meanwhile, Shift+Tab from the editor would stop on the
// site under it instead of leaving the grid.
TEST_F(GridExitTest, TabAndShiftTabFromAnOpenEditorLeaveTheGridAndTheSiteIsATabStopAgainAfterIt) {
    for (const vcl::TShiftState shift : {vcl::TShiftState{}, vcl::TShiftState{vcl::ssShift}}) {
        SCOPED_TRACE(testing::Message() << "Shift " << shift.Contains(vcl::ssShift));
        Site().SetFocus();
        ASSERT_TRUE(View->Controller().FocusRowAt(0));
        ui_test::ProcessPendingMessages();
        // Typing into the focused cell opens the in-place editor, which lies on the site.
        TypeCharacters(u"ink");
        TuiGridEditingController& editing = View->Controller().EditingController();
        ASSERT_TRUE(editing.IsEditing());
        EXPECT_FALSE(Site().TabStop());
        // Checks the window style as well as the property, since Windows tab navigation reads
        // WS_TABSTOP.
        EXPECT_EQ(GetWindowLongW(Site().Handle(), GWL_STYLE) & WS_TABSTOP, 0);
        ui_test::PressKey(VK_TAB, shift);
        ui_test::ProcessPendingMessages();
        EXPECT_TRUE(Other->Focused());
        EXPECT_FALSE(editing.IsEditing());
        // Both passes type into record 0, so the second post overwrites the first and the count
        // stays 1.
        EXPECT_EQ(RecordsHolding(u"ink"), 1) << "the entry is posted on the way out";
    }
    Site().SetFocus();
    ui_test::ProcessPendingMessages();
    TypeCharacters(u"x");
    // Escape drops the "x" and closes the editor without leaving the grid.
    ui_test::PressKey(VK_ESCAPE);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Site().Focused());
    EXPECT_TRUE(Site().TabStop()) << "a closed editor gives the focused site its tab stop back";
}

TEST_F(GridExitTest, ANewRecordTypedIntoIsPostedAndAnUntouchedOneDroppedWhenTheFocusLeaves) {
    struct TCase {
        TNewRecordWay Way;
        bool Typed;
        bool CancelOnExit;
    };
    // Both ways, typed or not, each with CancelOnExit on and off: eight cases, where CancelOnExit
    // changes none of the expected results.
    const TCase cases[] = {
        {TNewRecordWay::InsKey, true, true},           {TNewRecordWay::InsKey, true, false},
        {TNewRecordWay::InsKey, false, true},          {TNewRecordWay::InsKey, false, false},
        {TNewRecordWay::NavigatorInsert, true, true},  {TNewRecordWay::NavigatorInsert, true, false},
        {TNewRecordWay::NavigatorInsert, false, true}, {TNewRecordWay::NavigatorInsert, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "navigator " << (c.Way == TNewRecordWay::NavigatorInsert) << ", typed "
                                        << c.Typed << ", CancelOnExit " << c.CancelOnExit);
        View->OptionsData().SetCancelOnExit(c.CancelOnExit);
        const int32_t before = Data().GetRecordCount();
        BeginNewRecord(c.Way);
        if (c.Typed) {
            TypeCharacters(u"ink");
            ASSERT_TRUE(View->Controller().EditingController().IsEditing());
        }
        ClickOther();
        EXPECT_TRUE(Other->Focused());
        EXPECT_FALSE(Data().IsEditingRecord());
        // Only a typed record adds to the count: three records become four after "ink", and stay
        // three when nothing was typed.
        EXPECT_EQ(Data().GetRecordCount(), before + (c.Typed ? 1 : 0));
        EXPECT_EQ(RecordsHolding(u"ink"), c.Typed ? 1 : 0);
        // Restores three records and the focus on the grid for the next case.
        FillAndFocusTheGrid();
    }
}

TEST_F(GridExitTest, APostTheDataControllerRefusesKeepsTheFocusInTheGridWithItsMessage) {
    bool refuse = true;
    // The handler throws only while refuse is set, so the same handler refuses the first exit and
    // lets the second through.
    Data().SetOnBeforePost([&refuse](TuiCustomDataController&) {
        if (refuse) {
            throw rtl::Exception(u"The product needs a unit.");
        }
    });
    for (const TNewRecordWay way : {TNewRecordWay::InsKey, TNewRecordWay::NavigatorInsert}) {
        SCOPED_TRACE(way == TNewRecordWay::InsKey ? "Ins" : "navigator");
        refuse = true;
        BeginNewRecord(way);
        TypeCharacters(u"ink");
        // Made before the click, so it records the error box the refused post shows.
        ui_test::TRecordedMessageBoxes boxes;
        ClickOther();
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown.front().Text, u"The product needs a unit.");
        EXPECT_TRUE(Site().Focused());
        EXPECT_FALSE(Other->Focused());
        EXPECT_TRUE(Data().GetEditState().Contains(dceInsert)) << "the record is still the one being inserted";
        // The typed value is already in the record still being inserted, so it is counted before
        // any post.
        EXPECT_EQ(RecordsHolding(u"ink"), 1);

        refuse = false;
        // With refuse cleared, the same click now posts the record and lets the focus go.
        ClickOther();
        EXPECT_TRUE(Other->Focused());
        EXPECT_FALSE(Data().IsEditingRecord());
        EXPECT_EQ(RecordsHolding(u"ink"), 1);
        // Resets the records and the focus before the other way is tried.
        FillAndFocusTheGrid();
    }
}

TEST_F(GridExitTest, AnotherViewTakingTheFocusPostsTheEditedRecordUnlessThePostIsRefused) {
    // A second view on its own level, which the test activates to take the focus from View.
    auto* second = new TuiGridTableView(Form.get());
    Grid->Levels().Add().SetGridView(second);
    bool refuse = true;
    Data().SetOnBeforePost([&refuse](TuiCustomDataController&) {
        if (refuse) {
            throw rtl::Exception(u"The product needs a unit.");
        }
    });
    BeginNewRecord(TNewRecordWay::InsKey);
    TypeCharacters(u"ink");
    // Activating the other level has to post View's record first, and the refused post's exception
    // comes out of SetActive.
    EXPECT_THROW(second->Level()->SetActive(true), rtl::Exception);
    EXPECT_EQ(Grid->FocusedView(), View);
    EXPECT_EQ(Grid->ActiveLevel(), View->Level()) << "the view keeps being shown";
    EXPECT_TRUE(Site().Visible());
    EXPECT_TRUE(Data().GetEditState().Contains(dceInsert));

    refuse = false;
    // The same switch succeeds once the post is accepted.
    second->Level()->SetActive(true);
    EXPECT_EQ(Grid->FocusedView(), second);
    EXPECT_FALSE(View->Controller().EditingController().IsEditing());
    EXPECT_FALSE(Data().IsEditingRecord());
    EXPECT_EQ(RecordsHolding(u"ink"), 1);
}

TEST_F(GridExitTest, AnotherViewTakingTheFocusTakesItFromTheFilterRowAndTheNewItemRow) {
    auto* second = new TuiGridTableView(Form.get());
    Grid->Levels().Add().SetGridView(second);
    View->FilterRow().SetVisible(true);
    // Both special rows are shown; the cases rely on Up from record 0 reaching them in this order.
    View->NewItemRow().SetVisible(true);
    ui_test::ProcessPendingMessages();
    struct TCase {
        const char* Row;
        int32_t UpPresses;
        const char16_t* Typed;
    };
    // One Up from record 0 reaches the new-item row, two reach the filter row above it.
    for (const TCase& c : {TCase{"new-item row", 1, u"ink"}, TCase{"filter row", 2, u"pen"}}) {
        SCOPED_TRACE(c.Row);
        // The previous pass left the second view active, so View's level is activated again first.
        View->Level()->SetActive(true);
        Site().SetFocus();
        ASSERT_TRUE(View->Controller().FocusRowAt(0));
        for (int32_t press = 0; press < c.UpPresses; ++press) {
            ui_test::PressKey(VK_UP);
        }
        ASSERT_TRUE(View->Controller().IsSpecialRowFocused());
        TypeCharacters(c.Typed);
        const int32_t records = Data().GetRecordCount();
        second->Level()->SetActive(true);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Grid->FocusedView(), second);
        EXPECT_FALSE(View->Controller().IsSpecialRowFocused());
        EXPECT_FALSE(Data().NewItemRowFocused());
        EXPECT_FALSE(View->Controller().EditingController().IsEditing());
        // Text typed in the new-item row is posted as a record when the focus leaves; text typed
        // in the filter row adds none.
        EXPECT_EQ(Data().GetRecordCount(), records + (c.UpPresses == 1 ? 1 : 0))
            << "the new-item row's record is posted";
    }
}

} // namespace
} // namespace ui
