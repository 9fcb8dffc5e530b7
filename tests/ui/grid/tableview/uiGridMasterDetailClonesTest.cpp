// Detail clones: how a level makes them for master records and how they follow their pattern.
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/tableview/MasterDetailSupport.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ui {
namespace {

using GridMasterDetailClonesTest = ui_test::MasterDetailTest;

// LinesOf(1) yields a second view for order record 1's lines. It has no owner, is listed by the
// pattern Lines, and shares the pattern's level, grid and two columns.
TEST_F(GridMasterDetailClonesTest, ACloneIsATransientViewOfThePatternBoundToItsMasterRecord) {
    TuiGridTableView* clone = LinesOf(1);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, Lines);
    EXPECT_EQ(clone->Owner(), nullptr);
    EXPECT_TRUE(clone->IsClone());
    EXPECT_EQ(&clone->PatternGridView(), Lines);
    ASSERT_EQ(Lines->CloneCount(), 1);
    EXPECT_EQ(Lines->Clones(0), clone);
    EXPECT_EQ(clone->Level(), LinesLevel);
    EXPECT_EQ(clone->Grid(), Grid);
    EXPECT_TRUE(Lines->IsPattern());
    EXPECT_FALSE(clone->IsPattern());
    EXPECT_TRUE(clone->IsDetail());
    EXPECT_EQ(clone->MasterGridView(), Orders);
    EXPECT_EQ(clone->MasterRecordIndex(), 1);
    EXPECT_EQ(Lines->MasterGridView(), nullptr);
    EXPECT_TRUE(clone->IsDetailOf(Orders));
    ASSERT_EQ(clone->ItemCount(), 2);
    EXPECT_EQ(clone->Columns(1)->Caption(), u"Amount");
    // The orders' data controller reaches the clone's data controller as the detail of record 1,
    // relation 0.
    EXPECT_EQ(Orders->DataController().GetDetailDataController(1, 0), &clone->DataController());
    // The master's detail object owns the clone: clearing the details frees it and empties the pattern's list.
    Orders->DataController().ClearDetails();
    EXPECT_EQ(Lines->CloneCount(), 0);
}

TEST_F(GridMasterDetailClonesTest, NoCloneWhenOnGetGridViewAnswersNothingOrTheLevelIsHidden) {
    std::vector<int32_t> askedRecords;
    // The handler gets the pattern in gridView and may replace it. Setting it to null for order 0
    // means no clone is made for that order.
    LinesLevel->SetOnGetGridView(
        [&](TuiGridLevel& sender, TuiCustomGridRecord* masterRecord, TuiCustomGridView*& gridView) {
            EXPECT_EQ(&sender, LinesLevel);
            EXPECT_EQ(gridView, Lines);
            askedRecords.push_back(masterRecord ? masterRecord->RecordIndex() : -1);
            if (masterRecord && masterRecord->RecordIndex() == 0) {
                gridView = nullptr;
            }
        });
    EXPECT_EQ(LinesOf(0), nullptr);
    EXPECT_NE(LinesOf(2), nullptr);
    // The handler is asked once per lookup and always with a master record, since no -1 is
    // collected.
    EXPECT_EQ(askedRecords, (std::vector<int32_t>{0, 2}));
    LinesLevel->SetOnGetGridView(nullptr);
    // A hidden level yields no clone even with the handler gone. The clone already made for order
    // 2 stays listed, so the count is still 1.
    LinesLevel->SetVisible(false);
    EXPECT_EQ(LinesOf(1), nullptr);
    EXPECT_EQ(Lines->CloneCount(), 1);
}

TEST_F(GridMasterDetailClonesTest, ChangesQueuedWhileACloneIsBuiltAreDropped) {
    std::vector<TuiCustomGridView*> laidOut;
    Grid->SetOnLayoutChanged([&](TuiCustomGrid&, TuiCustomGridView* gridView) { laidOut.push_back(gridView); });
    // The clone is built between BeginUpdate and EndUpdate, so any layout change it queued would
    // be raised at EndUpdate. None may name the clone.
    Grid->BeginUpdate();
    TuiGridTableView* clone = LinesOf(0);
    Grid->EndUpdate();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(std::count(laidOut.begin(), laidOut.end(), clone), 0);
}

TEST_F(GridMasterDetailClonesTest, SynchronizationIsThePatternsAndCannotBeSetOnAClone) {
    TuiGridTableView* clone = LinesOf(0);
    Expand(0);
    // The setting is read from the pattern. Setting it on the clone changes nothing, and the clone
    // reports true until the pattern's is switched off.
    clone->SetSynchronization(false);
    EXPECT_TRUE(clone->Synchronization());
    EXPECT_TRUE(Lines->Synchronization());
    Lines->SetSynchronization(false);
    EXPECT_FALSE(clone->Synchronization());
    // Without synchronization a pattern's change stays with it.
    Lines->Columns(0)->SetCaption(u"Item");
    EXPECT_EQ(clone->Columns(0)->Caption(), u"Product");
    // Switching it on again brings the clones up to date.
    Lines->SetSynchronization(true);
    EXPECT_EQ(clone->Columns(0)->Caption(), u"Item");
}

TEST_F(GridMasterDetailClonesTest, PostponedSynchronizationReachesShownClonesAtOnceHiddenOnesWhenShown) {
    // Orders 0 and 1 get two line records each. Only order 0 is expanded, so its clone is visible
    // and order 1's is not.
    TuiGridTableView* shown = FillLines(0, 2);
    TuiGridTableView* hidden = FillLines(1, 2);
    Expand(0);
    ASSERT_TRUE(shown->IsVisible());
    ASSERT_FALSE(hidden->IsVisible());
    // The pattern postpones synchronization here. The shown clone takes the new row height at
    // once, while the hidden one keeps 0 and is marked pending.
    Lines->OptionsView().SetDataRowHeight(30);
    EXPECT_EQ(shown->OptionsView().DataRowHeight(), 30);
    EXPECT_EQ(hidden->OptionsView().DataRowHeight(), 0);
    EXPECT_TRUE(hidden->IsSynchronizationPending());
    Expand(1);
    // Once the clone is shown, CheckSynchronization applies the waiting height and clears the
    // pending flag.
    hidden->CheckSynchronization();
    EXPECT_EQ(hidden->OptionsView().DataRowHeight(), 30);
    EXPECT_FALSE(hidden->IsSynchronizationPending());
    // The pattern decides: a clone's own setting does not stop it waiting, the pattern's does.
    Expand(1, false);
    // The clone's own setter does not win over the pattern's value. It still reads true, and the
    // hidden clone keeps 30 when the pattern moves to 25.
    hidden->OptionsBehavior().SetPostponedSynchronization(false);
    EXPECT_TRUE(hidden->OptionsBehavior().PostponedSynchronization());
    Lines->OptionsView().SetDataRowHeight(25);
    EXPECT_EQ(hidden->OptionsView().DataRowHeight(), 30);
    // Switching postponing off on the pattern is what the clone then reports, so later changes
    // reach it while hidden.
    Lines->OptionsBehavior().SetPostponedSynchronization(false);
    EXPECT_FALSE(hidden->OptionsBehavior().PostponedSynchronization());
    Lines->OptionsView().SetDataRowHeight(20);
    EXPECT_EQ(hidden->OptionsView().DataRowHeight(), 20) << "without postponing, a hidden clone takes it at once";
}

TEST_F(GridMasterDetailClonesTest, AValueSetInAShownCloneRepaintsItsLineAndLeavesThePatternAndTheOtherClonesAlone) {
    TuiGridTableView* shown = FillLines(0, 3);
    TuiGridTableView* other = FillLines(1, 3);
    Expand(0);
    Expand(1);
    ui_test::PumpMessages(50);
    // The line for record 1 is looked up before the change. The check after it expects the same
    // row object, updated in place and not rebuilt.
    const auto& layout = static_cast<TuiGridTableViewInfo&>(shown->ViewInfo());
    TuiGridDataRowViewInfo* line = ui_test::DataRowOfRecord(layout, 1);
    ASSERT_NE(line, nullptr);
    // Stamps are taken before the change so the checks below can tell whether the pattern or the
    // other clone was touched.
    const uint32_t patternStamp = Lines->ChangeStamp();
    const uint32_t otherStamp = other->ChangeStamp();

    shown->DataController().SetValue(1, 0, rtl::Variant(u"Changed line"));
    EXPECT_EQ(ui_test::DataRowOfRecord(layout, 1), line);
    EXPECT_EQ(dynamic_cast<const TuiCustomTextEditViewInfo&>(line->Cells(0).EditViewInfo()).Text, u"Changed line");
    EXPECT_EQ(Lines->ChangeStamp(), patternStamp) << "the settings are not handed round for a value";
    EXPECT_EQ(other->ChangeStamp(), otherStamp);
    // The value lands only in the clone's own records; the pattern holds none.
    EXPECT_EQ(Lines->DataController().GetRecordCount(), 0);
}

// Records added to one order's lines, removed from them, or another order's lines filled: no setting changed, so the
// pattern and the shown clones take nothing (a fill of thousands of orders' lines handed every clone the settings
// again for each order).
TEST_F(GridMasterDetailClonesTest, AChangeOfACloneRecordsLeavesThePatternAndTheOtherClonesAlone) {
    TuiGridTableView* shown = FillLines(0, 3);
    TuiGridTableView* other = FillLines(1, 3);
    Expand(0);
    Expand(1);
    ui_test::PumpMessages(50);
    const uint32_t patternStamp = Lines->ChangeStamp();
    const uint32_t otherStamp = other->ChangeStamp();
    // Growing to 5 records and shrinking to 2 changes only this clone's row count.
    shown->DataController().SetRecordCount(5);
    EXPECT_EQ(shown->ViewData().RecordCount(), 5);
    shown->DataController().SetRecordCount(2);
    EXPECT_EQ(shown->ViewData().RecordCount(), 2);
    // Filling order 2's lines makes a new clone, and that too must leave both stamps as they were.
    FillLines(2, 4);
    EXPECT_EQ(Lines->ChangeStamp(), patternStamp);
    EXPECT_EQ(other->ChangeStamp(), otherStamp);
    // A setting changed in a clone still reaches the others.
    shown->Columns(1)->SetWidth(77);
    EXPECT_EQ(other->Columns(1)->Width(), 77);
}

TEST_F(GridMasterDetailClonesTest, AWidthChangedInACloneReachesThePatternAndTheOtherClones) {
    TuiGridTableView* first = FillLines(0, 1);
    TuiGridTableView* second = FillLines(1, 1);
    Expand(0);
    Expand(1);
    // A width set in one clone goes to the pattern and on to the other clone, and both read it at
    // once.
    first->Columns(1)->SetWidth(123);
    EXPECT_EQ(Lines->Columns(1)->Width(), 123);
    EXPECT_EQ(second->Columns(1)->Width(), 123);
    // Each clone keeps its own records.
    EXPECT_EQ(first->DataController().GetRecordCount(), 1);
    EXPECT_EQ(Lines->DataController().GetRecordCount(), 0);
}

// The program's handlers on the pattern serve every order's lines, whether set before the lines were made or after:
// the lines' filter bar is drawn by the handler, and the lines refuse the editor the user asks for as the pattern's
// handler says.
TEST_F(GridMasterDetailClonesTest, AClonePaintsAndEditsThroughThePatternsHandlers) {
    // The test runs twice. First the handlers are set before order 0's lines exist; then order 1's
    // lines are shown before they are set. This covers clones made before and after the handlers
    // are assigned.
    for (const bool setFirst : {true, false}) {
        SCOPED_TRACE(setFirst ? "handlers set before the lines are made" : "handlers set on shown lines");
        std::vector<TuiCustomGridTableView*> editingAskedOf;
        std::vector<TuiCustomGridTableView*> partsDrawnOf;
        auto setHandlers = [&] {
            Lines->SetOnCustomDrawPartBackground(
                [&](TuiCustomGridTableView& sender, TuiCanvas& canvas, TuiCustomGridPartViewInfo* part, bool& done) {
                    partsDrawnOf.push_back(&sender);
                    canvas.FillRectColor(part->Bounds(), vcl::clLime);
                    done = true;
                });
            Lines->SetEditingEvents(
                {.OnEditing = [&](TuiCustomGridTableView& sender, TuiCustomGridTableItem*, bool& allow) {
                    editingAskedOf.push_back(&sender);
                    allow = false;
                }});
        };
        if (setFirst) {
            setHandlers();
        }
        // fvAlways keeps the filter box shown, giving the clone a part whose background the
        // handler paints.
        Lines->FilterBox().SetVisible(fvAlways);
        Grid->SetBounds(0, 0, 400, 300);
        // Each pass uses its own order, so each pass's clone is a different view.
        const int32_t order = setFirst ? 0 : 1;
        TuiGridTableView* clone = FillLines(order, 2);
        Expand(order);
        ui_test::ProcessPendingMessages();
        if (!setFirst) {
            setHandlers();
            ui_test::ProcessPendingMessages();
        }

        ui_test::TDibSurface surface(clone->Site().Width(), clone->Site().Height());
        ui_test::PaintControl(clone->Site(), surface);
        // Exactly one part of one view was painted through the handler, and that view is the
        // clone.
        EXPECT_EQ(partsDrawnOf, std::vector<TuiCustomGridTableView*>{clone});
        const std::vector<vcl::TColor> pixels = surface.PixelsIn(vcl::Rect(0, 0, surface.Width(), surface.Height()));
        EXPECT_NE(std::find(pixels.begin(), pixels.end(), vcl::ColorToRGB(vcl::clLime)), pixels.end())
            << "the lines' filter bar shows the handler's colour";

        clone->Site().SetFocus();
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(clone->Site().Focused());
        ASSERT_TRUE(clone->IsFocused());
        // F2 on the focused row asks to edit. The handler refuses, so the column is not editing.
        ASSERT_TRUE(clone->Controller().FocusRowAt(0));
        ui_test::PressKey(VK_F2);
        EXPECT_EQ(editingAskedOf, std::vector<TuiCustomGridTableView*>{clone});
        EXPECT_FALSE(clone->Columns(0)->Editing());
        // Handlers are cleared and the order collapsed so the next pass starts without them.
        Lines->SetEditingEvents({});
        Lines->SetOnCustomDrawPartBackground(nullptr);
        Expand(order, false);
    }
}

TEST_F(GridMasterDetailClonesTest, AColumnFreedInThePatternLeavesEveryClone) {
    TuiGridTableView* shown = FillLines(0, 2);
    TuiGridTableView* hidden = FillLines(1, 2);
    Expand(0);
    // Deleting the column object removes it from the pattern. The shown clone drops it at once,
    // leaving Amount first, while the hidden one follows once shown and checked.
    delete Lines->Columns(0);
    ASSERT_EQ(shown->ItemCount(), 1) << "a shown clone at once";
    EXPECT_EQ(shown->Columns(0)->Caption(), u"Amount");
    EXPECT_TRUE(hidden->IsSynchronizationPending());
    Expand(1);
    hidden->CheckSynchronization();
    ASSERT_EQ(hidden->ItemCount(), 1) << "a hidden one when shown";
    EXPECT_EQ(hidden->Columns(0)->Caption(), u"Amount");
}

TEST_F(GridMasterDetailClonesTest, SortingOneOrdersLinesSortsThePatternAndTheOtherOrdersLines) {
    TuiGridTableView* first = FillLines(0, 3);
    TuiGridTableView* second = FillLines(1, 3);
    Expand(0);
    Expand(1);
    // A descending sort set in one clone reaches the pattern and the other clone, which re-sorts
    // its own three records.
    first->Columns(1)->SetSortOrder(soDescending);
    EXPECT_EQ(Lines->Columns(1)->SortOrder(), soDescending);
    EXPECT_EQ(second->Columns(1)->SortOrder(), soDescending);
    EXPECT_EQ(second->DataController().GetRowInfo(0).RecordIndex, 2) << "the largest amount first";
}

TEST_F(GridMasterDetailClonesTest, DefaultActiveRelationIsTheFirstVisibleDetailLevel) {
    // A second detail level is added under orders. Relation indexes follow the levels' order:
    // lines is 0 and the new level is 1.
    TuiGridLevel& notes = OrdersLevel->Add();
    auto* notesView = new TuiGridTableView(Form.get());
    notes.SetGridView(notesView);
    EXPECT_EQ(Orders->DataController().GetDefaultActiveRelationIndex(), 0);
    // With lines hidden, the second level becomes the default relation and the one active for
    // order 0.
    LinesLevel->SetVisible(false);
    EXPECT_EQ(Orders->DataController().GetDefaultActiveRelationIndex(), 1);
    EXPECT_EQ(Orders->DataController().GetDetailActiveRelationIndex(0), 1);
    // The new level has no levels under it, so its view reports -1.
    EXPECT_EQ(notesView->DataController().GetDefaultActiveRelationIndex(), -1);
}

// A level with a level of its own under it, hidden: the clones shown for it, and theirs in turn, go with it.
TEST_F(GridMasterDetailClonesTest, HidingALevelWithANestedLevelFreesItsClonesAndTheirs) {
    // A parts level under lines makes a third tier. Asking order 1's lines for record 1's detail
    // makes one parts clone.
    TuiGridLevel& parts = LinesLevel->Add();
    auto* partsView = new TuiGridTableView(Form.get());
    parts.SetGridView(partsView);
    partsView->CreateColumn()->SetCaption(u"Part");
    TuiGridTableView* lines = FillLines(1, 2);
    Expand(1);
    ASSERT_NE(lines->DataController().GetDetailLinkObject(1, 0), nullptr);
    ASSERT_EQ(Lines->CloneCount(), 1);
    ASSERT_EQ(partsView->CloneCount(), 1);

    // Hiding lines frees the lines clone and the parts clone under it. Showing it again lets a new
    // lines clone be made.
    LinesLevel->SetVisible(false);
    EXPECT_EQ(Lines->CloneCount(), 0);
    EXPECT_EQ(partsView->CloneCount(), 0);
    LinesLevel->SetVisible(true);
    EXPECT_NE(LinesOf(1), nullptr);
}

} // namespace
} // namespace ui
