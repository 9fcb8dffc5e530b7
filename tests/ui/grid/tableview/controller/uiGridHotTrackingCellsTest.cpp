// Cells whose editor follows the pointer: a link column opened by a single click, and a column showing its editor's
// buttons, whose buttons light up under the pointer and take a press straight into the editor.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/controller/GridTableOnScreenTest.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/buttonedit/uiButtonEdit.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/controller/uiGridTableEditingController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

constexpr int32_t LinkColumn = 0;
constexpr int32_t ButtonColumn = 1;

// Fixture with two string columns 150 wide, a link column and a button edit column, filled with
// three records and shown on screen; Launches collects the shell launches the link tests inspect.
class GridHotTrackingCellsTest : public ui_test::GridTableOnScreenTest {
protected:
    void SetUp() override {
        GridTableOnScreenTest::SetUp();
        // The order of this list fixes the column indexes: the link properties class gets column 0
        // and the button edit class column 1, matching LinkColumn and ButtonColumn.
        for (const rtl::TMetaclass* properties :
             {&TuiHyperLinkEditProperties::StaticClass(), &TuiButtonEditProperties::StaticClass()}) {
            TuiGridColumn* column = View->CreateColumn();
            // The value type is set through the data controller by the column's index, so the
            // column must be created first.
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetPropertiesClass(properties);
            column->SetWidth(150);
        }
        // The record count and all six values are set inside one BeginUpdate/EndUpdate pair, so
        // the view takes them as one change before ShowData displays them.
        View->BeginUpdate();
        Data().SetRecordCount(3);
        for (int32_t record = 0; record < 3; ++record) {
            Data().SetValue(record, LinkColumn, rtl::Variant(u"example.com"));
            Data().SetValue(record, ButtonColumn, rtl::Variant(u"text"));
        }
        View->EndUpdate();
        ShowData();
    }

    // The dynamic_cast to a reference throws std::bad_cast if the record's row is not a data row,
    // so a wrong row kind fails the test instead of being misread.
    TuiGridDataCellViewInfo& Cell(int32_t row, int32_t column) {
        return dynamic_cast<TuiGridDataRowViewInfo&>(*Layout().RowOfRecord(row)).Cells(column);
    }
    TuiGridEditingController& Editing() { return View->Controller().EditingController(); }
    TuiHyperLinkEditProperties& LinkProperties() {
        return static_cast<TuiHyperLinkEditProperties&>(*View->Columns(LinkColumn)->GetProperties());
    }
    // Ten pixels in from the cell's left edge at its vertical middle; bounds with Left 0, Top 20
    // and Bottom 40 give the point (10, 30).
    vcl::TPoint CellPoint(int32_t row, int32_t column) {
        const vcl::TRect bounds = Cell(row, column).Bounds();
        return vcl::Point(bounds.Left + 10, (bounds.Top + bounds.Bottom) / 2);
    }
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed focus still lets the
    // calling test go on; the messages are processed so the focus change has settled before the
    // test reads cells.
    void FocusCell(int32_t row, int32_t column) {
        ASSERT_TRUE(View->Controller().FocusRowAt(row));
        View->Controller().SetFocusedItem(View->Columns(column));
        ui_test::ProcessPendingMessages();
    }

    ui_test::TRecordedShellLaunches Launches;
};

// The first click, with SingleClick on, both launches the link with an http prefix and opens the
// editor; the second click, with SingleClick off and on another row, leaves the launch count at
// one.
TEST_F(GridHotTrackingCellsTest, WithSingleClickAClickOnALinkCellOpensTheLink) {
    LinkProperties().SetSingleClick(true);
    ui_test::Click(View->Site(), CellPoint(1, LinkColumn));
    ASSERT_EQ(Launches.Launched.size(), 1u);
    EXPECT_EQ(Launches.Launched[0].File, u"http://example.com");
    EXPECT_EQ(Launches.Launched[0].Operation, u"OPEN");
    EXPECT_EQ(Editing().EditedItem(), View->Columns(LinkColumn)) << "the click opened the cell's editor";

    LinkProperties().SetSingleClick(false);
    ui_test::Click(View->Site(), CellPoint(2, LinkColumn));
    EXPECT_EQ(Launches.Launched.size(), 1u) << "without SingleClick a click opens no link";
}

// With ImmediateEditor off, row 2 is not a button until it is focused: the first click only
// focuses it, and only the second reaches the editor, which opens the link without a delayed open
// waiting.
TEST_F(GridHotTrackingCellsTest, WithoutImmediateEditorOnlyTheFocusedLinkCellTakesAClickAtOnce) {
    LinkProperties().SetSingleClick(true);
    View->OptionsBehavior().SetImmediateEditor(false);
    ASSERT_FALSE(Cell(2, LinkColumn).IsPointOnEditorButton(CellPoint(2, LinkColumn)));
    ui_test::Click(View->Site(), CellPoint(2, LinkColumn));
    EXPECT_TRUE(Launches.Launched.empty()) << "the click only focused the cell";
    EXPECT_EQ(Editing().Edit(), nullptr);

    ASSERT_TRUE(Cell(2, LinkColumn).IsPointOnEditorButton(CellPoint(2, LinkColumn)))
        << "the whole focused link cell acts as a button";
    ui_test::Click(View->Site(), CellPoint(2, LinkColumn));
    ASSERT_EQ(Launches.Launched.size(), 1u) << "the focused cell passes the click to its editor at once";
    EXPECT_FALSE(Editing().IsDelayedOpenPending());
}

TEST_F(GridHotTrackingCellsTest, TheShownButtonsOfACellLightUpUnderThePointerAndTakeAPressStraightIntoTheEditor) {
    // Buttons are shown on every cell, and the pending messages let the view lay them out before
    // the button's bounds are read.
    View->OptionsView().SetShowEditButtons(gsebAlways);
    ui_test::ProcessPendingMessages();
    int32_t clicked = 0;
    // The handler counts button clicks so the test can tell that the press reached the editor
    // rather than only the grid.
    View->Columns(ButtonColumn)->GetProperties()->SetOnButtonClick([&](rtl::TObject*, int32_t) { ++clicked; });
    TuiCustomEditViewInfo& editor = Cell(2, ButtonColumn).EditViewInfo();
    ASSERT_EQ(editor.ButtonCount(), 1);
    const vcl::TPoint onButton = ui_test::CentreOf(editor.Buttons(0).Bounds);
    // The pointer moves from inside the cell onto the button and back, and the button's state must
    // follow each move: normal, hot, normal.
    ui_test::MouseMove(View->Site(), CellPoint(2, ButtonColumn));
    EXPECT_EQ(Cell(2, ButtonColumn).EditViewInfo().Buttons(0).State, ebvsNormal);
    ui_test::MouseMove(View->Site(), onButton);
    EXPECT_EQ(Cell(2, ButtonColumn).EditViewInfo().Buttons(0).State, ebvsHot);
    ui_test::MouseMove(View->Site(), CellPoint(2, ButtonColumn));
    EXPECT_EQ(Cell(2, ButtonColumn).EditViewInfo().Buttons(0).State, ebvsNormal);

    // The press alone opens the editor; the click is counted only after the release at the same
    // point.
    ui_test::MouseDown(View->Site(), vcl::mbLeft, onButton);
    EXPECT_EQ(Editing().EditedItem(), View->Columns(ButtonColumn)) << "the press opened the editor at once";
    ui_test::MouseUp(View->Site(), vcl::mbLeft, onButton);
    EXPECT_EQ(clicked, 1) << "the editor took the press on its button";
}

TEST_F(GridHotTrackingCellsTest, AButtonLitUnderThePointerGoesOutWhenThePointerLeavesItsCell) {
    View->OptionsView().SetShowEditButtons(gsebAlways);
    ui_test::ProcessPendingMessages();
    const auto buttonState = [&] { return Cell(2, ButtonColumn).EditViewInfo().Buttons(0).State; };
    const vcl::TPoint onButton = ui_test::CentreOf(Cell(2, ButtonColumn).EditViewInfo().Buttons(0).Bounds);
    const vcl::TRect client = View->Site().GetClientBounds();
    // Two ways of leaving the cell are tried: onto a cell in another row, and to a point 3 pixels
    // inside the bottom-right corner of the site's client area. Each round lights the button again
    // first, so the second round does not start from an unlit state.
    for (const vcl::TPoint away : {CellPoint(1, LinkColumn), vcl::Point(client.Right - 3, client.Bottom - 3)}) {
        ui_test::MouseMove(View->Site(), onButton);
        ASSERT_EQ(buttonState(), ebvsHot);
        ui_test::MouseMove(View->Site(), away);
        // The cell learns that the pointer left it when its tracking looks next.
        EXPECT_TRUE(ui_test::PumpUntil([&] { return buttonState() == ebvsNormal; }, 5000))
            << "pointer at " << away.X << "," << away.Y;
    }
}

// The button column's cell is focused, yet it shows no buttons here, so it is no button. Unlike
// the test above, ImmediateEditor is left unchanged, so once SingleClick is on, an unfocused link
// cell in row 1 tracks the pointer too.
TEST_F(GridHotTrackingCellsTest, ACellTracksThePointerOnlyWhereItsEditorAsksOrShowsButtons) {
    FocusCell(0, ButtonColumn);
    EXPECT_FALSE(Cell(0, ButtonColumn).IsPointOnEditorButton(CellPoint(0, ButtonColumn)))
        << "a plain cell is no button";
    EXPECT_FALSE(Cell(0, LinkColumn).IsPointOnEditorButton(CellPoint(0, LinkColumn)))
        << "a link without SingleClick is no button";
    LinkProperties().SetSingleClick(true);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Cell(1, LinkColumn).IsPointOnEditorButton(CellPoint(1, LinkColumn)))
        << "with ImmediateEditor every link cell tracks the pointer";
}

} // namespace
} // namespace ui
