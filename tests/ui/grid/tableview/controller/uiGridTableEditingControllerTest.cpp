// The in-place editor of a table view as a user drives it: opened by Enter, F2, a typed character and a click on the
// focused cell, laid over the cell, posted by Enter and by moving to another record, undone by Escape, following the
// view's scrolling, and the view's editing events.

#include "ui/grid/tableview/controller/uiGridTableEditingController.h"

#include "rtl/WindowsApi.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "tests/ui/support/FreedMemoryWatch.h"
#include "ui/core/controls/containers/uiContainerStyle.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/dropdown/edit/uiDropDownEdit.h"
#include "ui/editors/dropdown/edit/uiPopupEdit.h"
#include "ui/editors/dropdown/mru/uiMRUEdit.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/editors/framework/repository/uiEditRepository.h"
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/text/textedit/uiTextEditProperties.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridPainter.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Messages.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

// Fixture for the editing tests: a 400 by 300 grid on a form with three string columns A, B and C
// of width 100 and 50 records, each cell holding Text(record, item). Because every original value
// can be rebuilt from its indices, a test can check any cell it did not mean to touch. The loop
// tests call SetUp again, so each case starts from freshly filled records.
class GridTableEditingTest : public ui_test::GridOnFormTest {
protected:
    // Columns are created before SetRecordCount, so each of the 50 records gets a value slot for
    // all three items. Pending messages run both before and after SetFocus, so the focus change
    // has settled before the assertion. The assertion matters because the synthetic keys go to
    // whichever window has the focus.
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        // The view is created with the form as its owner, and the fixture never deletes it.
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        for (const char16_t* caption : {u"A", u"B", u"C"}) {
            TuiGridColumn* column = View->CreateColumn();
            // Every column starts as a string column, so VarToStr gives back exactly what was
            // stored. The integer-column tests change one column's type later.
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(caption);
            column->SetWidth(100);
        }
        // The 150 SetValue calls run inside one BeginUpdate/EndUpdate pair, so the view takes in
        // the filled data at EndUpdate.
        View->BeginUpdate();
        Data().SetRecordCount(RecordCount);
        for (int32_t record = 0; record < RecordCount; ++record) {
            for (int32_t item = 0; item < View->ItemCount(); ++item) {
                Data().SetValue(record, item, rtl::Variant(Text(record, item).c_str()));
            }
        }
        View->EndUpdate();
        ui_test::ProcessPendingMessages();
        Site().SetFocus();
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Site().Focused());
    }

    // Several filter expectations depend on this count of 50 records. For example, the prefix r1
    // matches records 1 and 10 to 19, which gives 11 rows, and a value of record % 10 equal to 7
    // matches 5 records.
    static constexpr int32_t RecordCount = 50;
    // The value is built as narrow text and then widened byte by byte. This is exact because the
    // text holds only 'r', 'c' and digits. For example, Text(12, 0) is "r12c0" and Text(7, 1) is
    // "r7c1".
    static std::u16string Text(int32_t record, int32_t item) {
        const std::string text = "r" + std::to_string(record) + "c" + std::to_string(item);
        return {text.begin(), text.end()};
    }
    TuiGridTableController& Controller() { return View->Controller(); }
    TuiGridEditingController& Editing() { return Controller().EditingController(); }
    TuiGridDataController& Data() { return View->DataController(); }
    TuiGridSite& Site() { return View->Site(); }
    // Assumes that the view's ViewInfo is a table view info. Cell, the special-row helpers and the
    // header lookups all read the layout through it.
    TuiGridTableViewInfo& Layout() { return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()); }
    TuiGridColumn& Column(int32_t index) { return *View->Columns(index); }
    // Reads the stored value back as text. In an integer column the stored 7 comes back as u"7",
    // which lets the integer tests compare with strings.
    std::u16string Value(int32_t record, int32_t item) { return rtl::VarToStr(Data().GetValue(record, item)).c_str(); }
    // The laid-out cell of a shown row.
    const TuiGridDataCellViewInfo& Cell(int32_t row, int32_t column) {
        const TuiGridDataRowViewInfo* laidOut = ui_test::DataRowOfRecord(Layout(), row);
        EXPECT_NE(laidOut, nullptr) << "row " << row << " is not laid out";
        return laidOut->Cells(column);
    }
    // Integer midpoint of the cell's bounds. For example, bounds with Left 100, Right 200, Top 40
    // and Bottom 60 give the point (150, 50). Tests click here and check that the editor covers
    // it.
    vcl::TPoint CellCentre(int32_t row, int32_t column) {
        const vcl::TRect bounds = Cell(row, column).Bounds();
        return vcl::Point((bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2);
    }
    // The editor's window in the site's client coordinates.
    vcl::TRect EditorWindowBounds() {
        TuiCustomEdit* edit = Editing().Edit();
        if (edit == nullptr || !edit->HandleAllocated()) {
            return {};
        }
        RECT rect{};
        GetWindowRect(edit->Handle(), &rect);
        // A RECT holds left, top, right and bottom in order, so it can be passed as two POINTs.
        // MapWindowPoints then converts both corners in one call.
        MapWindowPoints(HWND_DESKTOP, Site().Handle(), reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    // One character at a time, each to the window that has the focus when it comes, as a keyboard sends them.
    static void TypeCharacters(const char16_t* text) {
        for (; *text != 0; ++text) {
            // A null-terminated string of one character, which is the form TypeText takes.
            const char16_t one[] = {*text, 0};
            ui_test::TypeText(one);
        }
    }
    // The row is focused before the item, so the item is set on the row that will be edited. A
    // failed ASSERT here ends only this helper, and the calling test carries on. The messages that
    // run afterwards let the focus change settle before the next key.
    void FocusCell(int32_t row, int32_t column) {
        ASSERT_TRUE(Controller().FocusRowAt(row));
        Controller().SetFocusedItem(&Column(column));
        ui_test::ProcessPendingMessages();
    }

    TuiGridTableView* View = nullptr;
};

// The loop runs once for Enter and once for F2. Each pass opens the editor on record 2, column B,
// checks it, and closes it with Escape, so the second pass starts from the same state.
TEST_F(GridTableEditingTest, EnterAndF2OpenTheFocusedCellsEditorOverItWithItsValue) {
    // The braces give both virtual-key constants the same uint16_t type, which the initializer
    // list needs.
    for (const uint16_t key : {uint16_t{VK_RETURN}, uint16_t{VK_F2}}) {
        FocusCell(2, 1);
        ui_test::PressKey(key);
        ASSERT_EQ(Editing().EditedItem(), &Column(1)) << key;
        TuiCustomEdit* edit = Editing().Edit();
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->Visible());
        EXPECT_TRUE(edit->Focused());
        EXPECT_EQ(rtl::VarToStr(edit->EditValue()), Text(2, 1));
        // The editor's window is the cell's content bounds grown by one pixel on each side. For
        // example, content (101, 41, 199, 59) must give the editor (100, 40, 200, 60).
        const vcl::TRect content = Cell(2, 1).ContentBounds();
        EXPECT_EQ(EditorWindowBounds(),
                  (vcl::TRect{content.Left - 1, content.Top - 1, content.Right + 1, content.Bottom + 1}));
        EXPECT_TRUE(Column(1).Editing());
        TuiDrawParams params;
        // Asks the styles for the colours the focused record's cell in column B is drawn with, so
        // that the editor can be compared with them.
        View->Styles().GetDataCellParams(Controller().FocusedRecord(), &Column(1), params);
        EXPECT_EQ(edit->Style().Color(), params.Color) << "the editor takes the cell's colours";
        ui_test::PressKey(VK_ESCAPE);
        // After Escape the controller no longer has an editor, but the edit object itself is still
        // alive: the pointer kept earlier is used to check that it is hidden.
        EXPECT_EQ(Editing().Edit(), nullptr);
        EXPECT_FALSE(edit->Visible());
        EXPECT_TRUE(Site().Focused()) << "the focus returns to the grid";
    }
}

// Typing on a cell that has no editor opens one. The typed text replaces the value instead of
// being added to it, so the display shows only "xy".
TEST_F(GridTableEditingTest, ATypedCharacterStartsTheValueAndEnterWritesItToTheRecord) {
    FocusCell(3, 2);
    TypeCharacters(u"xy");
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_EQ(Editing().Edit()->GetDisplayText(), u"xy");
    EXPECT_TRUE(Editing().Edit()->ChangedByUser());
    // While the editor is open, the record still holds its original text. Only Enter posts the
    // entry.
    EXPECT_EQ(Value(3, 2), Text(3, 2)) << "nothing is written before the editor closes";
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Value(3, 2), u"xy");
    // Column B of the same record is checked, so the entry went only into the cell it was typed
    // in.
    EXPECT_EQ(Value(3, 1), Text(3, 1));
    EXPECT_TRUE(Site().Focused());
}

// An entry typed into a record that is then deleted, or cleared with all the others, by the program or by the
// editor's own handler, goes with its record: no error, and never into the record that takes the focus.
TEST_F(GridTableEditingTest, AnEntryWhoseRecordGoesUnderTheEditorGoesWithItNeverIntoAnotherRecord) {
    // The two flags make four combinations: who removes the records (the test itself or the
    // editor's value-change handler) and how many (only the focused record, or all of them).
    const struct {
        const char* Name;
        bool ByHandler;
        bool ClearAll;
    } cases[] = {
        {"the program deletes it", false, false},
        {"the program clears the records", false, true},
        {"the editor's handler deletes it", true, false},
        {"the editor's handler clears the records", true, true},
    };
    for (const auto& goneCase : cases) {
        SCOPED_TRACE(goneCase.Name);
        // Calling SetUp again rebuilds the fixture, so each case starts with 50 intact records and
        // without the handler of the previous case.
        SetUp();
        // Because FocusCell(3, 1) runs first, DeleteFocused removes record 3. ClearAll empties the
        // data by setting the count to 0.
        const auto removeRecords = [&] {
            if (goneCase.ClearAll) {
                Data().SetRecordCount(0);
            } else {
                Data().DeleteFocused();
            }
        };
        // Column B gets its own text-edit properties object. The by-handler cases set their
        // value-change handler on this object.
        Column(1).SetPropertiesClass(&TuiTextEditProperties::StaticClass());
        if (goneCase.ByHandler) {
            // std::exchange returns the flag's old value and sets it. So only the first value
            // change removes records, and later changes, such as one raised while the editor
            // closes, cannot delete a second record.
            Column(1).Properties()->SetOnEditValueChanged([&, removed = false](rtl::TObject*) mutable {
                if (!std::exchange(removed, true)) {
                    removeRecords();
                }
            });
        }
        FocusCell(3, 1);
        TypeCharacters(u"x");
        if (!goneCase.ByHandler) {
            removeRecords();
        }
        // Lets any queued work from the removal run before Enter tries to post the entry. Escape
        // then cancels whatever edit state Enter left.
        ui_test::ProcessPendingMessages();
        ui_test::PressKey(VK_RETURN);
        ui_test::PressKey(VK_ESCAPE);
        // After a deletion, records below 3 keep their own text and each later record holds the
        // text of the one after it. For example, record 3 must now read "r4c1" and never "x".
        // After clearing, the loop runs zero times.
        ASSERT_EQ(Data().GetRecordCount(), goneCase.ClearAll ? 0 : RecordCount - 1);
        for (int32_t record = 0; record < Data().GetRecordCount(); ++record) {
            EXPECT_EQ(Value(record, 1), Text(record < 3 ? record : record + 1, 1)) << "record " << record;
        }
    }
}

// A handler that frees the grid (a picking form closing its grid when a cell is chosen) ends the grid's work on it: a
// cell's click and double click, and the change handlers of the cell's editor while an entry is typed.
TEST_F(GridTableEditingTest, AGridFreedByAHandlerOfItsCellOrEditorIsLeftAlone) {
    // The four places a handler can free the grid: two mouse events on a cell and two change
    // events of the cell's editor.
    enum THandler { CellClick, CellDblClick, EditorChange, EditorValueChange };
    const struct {
        const char* Name;
        THandler Handler;
    } cases[] = {{"cell click", CellClick},
                 {"cell double click", CellDblClick},
                 {"editor change", EditorChange},
                 {"editor value change", EditorValueChange}};
    for (const auto& freeCase : cases) {
        SCOPED_TRACE(freeCase.Name);
        SetUp();
        Column(1).SetPropertiesClass(&TuiTextEditProperties::StaticClass());
        // The control link shows afterwards whether the grid still exists. The watch is created
        // before the grid is freed, so it sees any write into the freed memory made by the grid
        // code that called the handler.
        const vcl::TControlLink link(Grid);
        ui_test::TFreedMemoryWatch watch;
        int calls = 0;
        // Clears the fixture's Grid pointer as the grid is freed, so nothing later in the test
        // reaches the freed grid through it. The counter shows how often a handler ran.
        const auto freeGrid = [&] {
            ++calls;
            rtl::TComponent::Free(std::exchange(Grid, nullptr));
        };
        // One lambda fits both the click and the double-click signatures. It leaves the handled
        // flag untouched.
        const auto onCell = [freeGrid](TuiCustomGridTableView&, TuiGridTableDataCellViewInfo*, vcl::TMouseButton,
                                       vcl::TShiftState, bool&) { freeGrid(); };
        switch (freeCase.Handler) {
        case CellClick:
            View->SetOnCellClick(onCell);
            break;
        case CellDblClick:
            View->SetOnCellDblClick(onCell);
            break;
        case EditorChange:
            Column(1).Properties()->SetOnChange([freeGrid](rtl::TObject*) { freeGrid(); });
            break;
        case EditorValueChange:
            Column(1).Properties()->SetOnEditValueChanged([freeGrid](rtl::TObject*) { freeGrid(); });
            break;
        }
        if (freeCase.Handler == CellClick || freeCase.Handler == CellDblClick) {
            // The messages reach the site before the test looks again: a press or release frees it.
            const vcl::TPoint point = CellCentre(3, 1);
            // The site's handle is read once, before any message is processed. The posted messages
            // then need nothing from the view after the grid has been freed.
            HWND site = Site().Handle();
            const auto post = [&](UINT message, WPARAM keys) {
                PostMessageW(site, message, keys, vcl::PointToLParam(point));
            };
            // The double-click case follows the order Windows uses: press, release, double-click
            // press, release. The point is packed into the LPARAM in client coordinates.
            post(WM_LBUTTONDOWN, MK_LBUTTON);
            post(WM_LBUTTONUP, 0);
            if (freeCase.Handler == CellDblClick) {
                post(WM_LBUTTONDBLCLK, MK_LBUTTON);
                post(WM_LBUTTONUP, 0);
            }
            ui_test::ProcessPendingMessages();
        } else {
            FocusCell(3, 1);
            TypeCharacters(u"x");
        }
        // Exactly one call means the grid was freed once and raised no further event from its
        // freed state.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(link.Alive());
        EXPECT_EQ(watch.BlocksWrittenAfterFree(), 0);
    }
}

// Typing "gone" both opens an editor and starts an edit of record 4. The first Escape throws away
// the editor's text, and the second Escape is handled by the grid.
TEST_F(GridTableEditingTest, EscapeUndoesTheEntryAndLeavesTheRecordAsItWas) {
    FocusCell(4, 0);
    TypeCharacters(u"gone");
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Value(4, 0), Text(4, 0));
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(Data().IsEditingRecord()) << "the second Escape cancels the record's edit";
    EXPECT_EQ(Value(4, 0), Text(4, 0));
}

TEST_F(GridTableEditingTest, MovingToAnotherRecordPostsTheEntryIntoTheRecordItWasTypedIn) {
    FocusCell(5, 1);
    TypeCharacters(u"moved");
    // Leaving record 5 by Down posts the pending entry before the focus moves to row 6.
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 6);
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Value(5, 1), u"moved");
    // Record 6 keeps its text, so the entry was written into the record it was typed in, not the
    // one that took the focus.
    EXPECT_EQ(Value(6, 1), Text(6, 1));
}

// A column of whole numbers edited with the text editor: an entry that is no number, left by Enter or by Down, is
// answered with the editor's own "invalid value" text, the editor staying over the entry and the record as it was;
// Escape then undoes the entry.
TEST_F(GridTableEditingTest, AnIntegerColumnAnswersAnEntryThatIsNoNumberWithTheEditorsOwnText) {
    // Column C becomes an integer column. Record 3 then gets the number 7, so that a rejected
    // entry can be told apart from the original text.
    Data().ChangeValueTypeClass(2, &TuiIntegerValueType::Instance());
    Data().SetValue(3, 2, rtl::Variant(7));
    // The loop runs once for Enter and once for Down. Each pass gets its own recorder, so the
    // count of message boxes covers only that pass's rejected entry.
    for (const uint16_t key : {uint16_t{VK_RETURN}, uint16_t{VK_DOWN}}) {
        SCOPED_TRACE(key);
        ui_test::TRecordedMessageBoxes boxes;
        FocusCell(3, 2);
        // "-5x" cannot be converted to a whole number because of the trailing letter. That is what
        // makes both keys fail.
        TypeCharacters(u"-5x");
        ui_test::PressKey(key);
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Text, u"Invalid input value. Use escape key to abandon changes.");
        ASSERT_NE(Editing().Edit(), nullptr) << "the editor stays over the entry";
        EXPECT_TRUE(Editing().Edit()->Focused());
        EXPECT_EQ(Editing().Edit()->GetDisplayText(), u"-5x");
        // For Down, the focus stays on row 3, so a rejected entry also blocks the move to another
        // record.
        EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
        EXPECT_EQ(Value(3, 2), u"7");
        // Two Escapes: the first undoes the text in the editor, and the second leaves the edit.
        // Afterwards the record holds 7 again.
        ui_test::PressKey(VK_ESCAPE);
        ui_test::PressKey(VK_ESCAPE);
        EXPECT_EQ(Editing().Edit(), nullptr);
        EXPECT_EQ(Value(3, 2), u"7");
    }
    // The focus is still on record 3, column C, so typing opens the editor again. "-5" is a valid
    // whole number and is posted as such.
    TypeCharacters(u"-5");
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Value(3, 2), u"-5") << "a number goes in";
}

TEST_F(GridTableEditingTest, WithGoToNextCellOnEnterEnterPostsAndOpensTheNextCellsEditor) {
    // With this option, Enter does more than post: it moves the focus one column to the right and
    // opens that cell's editor at once, filled with the record's value.
    View->OptionsBehavior().SetGoToNextCellOnEnter(true);
    FocusCell(2, 0);
    TypeCharacters(u"first");
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Value(2, 0), u"first");
    EXPECT_EQ(Controller().FocusedItem(), &Column(1));
    ASSERT_EQ(Editing().EditedItem(), &Column(1));
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->EditValue()), Text(2, 1));
    EXPECT_TRUE(Editing().Edit()->Focused());
}

TEST_F(GridTableEditingTest, WithAlwaysShowEditorTheEditorFollowsTheFocusFromRecordToRecordAndCellToCell) {
    // With AlwaysShowEditor, focusing a cell is enough to open its editor; no key is needed.
    View->OptionsBehavior().SetAlwaysShowEditor(true);
    FocusCell(0, 1);
    ASSERT_EQ(Editing().EditedItem(), &Column(1)) << "the focused cell shows its editor at once";
    TuiCustomEdit* edit = Editing().Edit();
    TypeCharacters(u"kept");
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_EQ(Value(0, 1), u"kept");
    // Comparing pointers shows that the same edit object was moved to record 1 instead of being
    // closed and created again. Its value and window are then checked against record 1's cell.
    ASSERT_EQ(Editing().Edit(), edit) << "the editor stays open over the new record";
    EXPECT_EQ(rtl::VarToStr(edit->EditValue()), Text(1, 1));
    const vcl::TRect content = Cell(1, 1).ContentBounds();
    EXPECT_EQ(EditorWindowBounds(),
              (vcl::TRect{content.Left - 1, content.Top - 1, content.Right + 1, content.Bottom + 1}));
    // A click on column C of the same record moves the focus and the editor to that cell.
    ui_test::Click(Site(), CellCentre(1, 2));
    EXPECT_EQ(Controller().FocusedItem(), &Column(2));
    EXPECT_EQ(Editing().EditedItem(), &Column(2));
    EXPECT_TRUE(Editing().Edit()->Focused());
}

// With AlwaysShowEditor the open editor is carried from record to record only while every record gets the same one.
TEST_F(GridTableEditingTest, WithAlwaysShowEditorAColumnWhosePropertiesVaryPerRecordOpensTheNextRecordsOwnEditor) {
    // A separate read-only properties object owned by the test. OnGetProperties hands it out for
    // record 1 only.
    TuiTextEditProperties readOnly(nullptr);
    readOnly.SetReadOnly(true);
    // For every record except record 1 the handler leaves the properties as they are, so those
    // records edit with the column's own properties.
    Column(1).SetOnGetProperties(
        [&](TuiCustomGridTableItem&, TuiCustomGridRecord* record, TuiCustomEditProperties*& properties) {
            if (record != nullptr && record->RecordIndex() == 1) {
                properties = &readOnly;
            }
        });
    View->OptionsBehavior().SetAlwaysShowEditor(true);
    FocusCell(0, 1);
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_FALSE(Editing().Edit()->Properties().GetReadOnly());
    TypeCharacters(u"kept");
    // Record 1 needs different properties, so the editor that was carried along cannot be reused.
    // The entry is posted into record 0 first, and then an editor for record 1's properties opens.
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_EQ(Value(0, 1), u"kept") << "the entry is posted before the editor closes";
    ASSERT_EQ(Editing().EditedItem(), &Column(1)) << "the new record's cell shows its editor";
    EXPECT_TRUE(Editing().Edit()->Properties().GetReadOnly()) << "the editor of the new record's properties";
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->EditValue()), Text(1, 1));
    EXPECT_TRUE(Editing().Edit()->Focused());
    // Typing into the read-only editor and moving Up must leave record 1 unchanged. Record 0 then
    // gets the editor of the column's own properties again.
    TypeCharacters(u"no");
    ui_test::PressKey(VK_UP);
    EXPECT_EQ(Value(1, 1), Text(1, 1)) << "the read-only editor changed nothing";
    EXPECT_FALSE(Editing().Edit()->Properties().GetReadOnly()) << "back on a record of the column's own properties";
}

TEST_F(GridTableEditingTest, LeavingTheGridForAnotherControlPostsTheEntryAndHidesTheEditor) {
    // An ordinary edit box below the grid, which ends at y = 300, so it is a second control on the
    // form that can take the focus.
    auto* other = new vcl::TEdit(Form.get());
    other->SetParent(Form.get());
    other->SetBounds(0, 310, 100, 20);
    ui_test::ProcessPendingMessages();
    FocusCell(1, 2);
    TypeCharacters(u"left");
    ASSERT_NE(Editing().Edit(), nullptr);
    // Moving the focus to another control is enough to post the entry and close the editor; no key
    // is pressed in the grid.
    other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(other->Focused()) << "closing the editor does not take the focus back";
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Value(1, 2), u"left");
}

// No option is set here, so this relies on ImmediateEditor being on by default.
TEST_F(GridTableEditingTest, AClickOnACellOpensItsEditorWhenTheButtonComesUpWithImmediateEditor) {
    const vcl::TPoint point = CellCentre(1, 2);
    // The press alone already focuses record 1, but it does not open an editor.
    ui_test::MouseDown(Site(), vcl::mbLeft, point);
    EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
    EXPECT_EQ(Editing().Edit(), nullptr) << "the press may still select or pull";
    ui_test::MouseUp(Site(), vcl::mbLeft, point);
    ASSERT_EQ(Editing().EditedItem(), &Column(2));
    // The editor window must cover the point that was clicked.
    EXPECT_TRUE(EditorWindowBounds().Contains(point));
    EXPECT_TRUE(Editing().Edit()->Focused());
}

TEST_F(GridTableEditingTest, WithoutImmediateEditorOnlyASecondClickOnTheFocusedCellOpensTheEditorLater) {
    // With ImmediateEditor off, the first click only focuses the cell. A second click on the
    // focused cell starts a delayed opening instead of opening the editor at once.
    View->OptionsBehavior().SetImmediateEditor(false);
    ui_test::Click(Site(), CellCentre(2, 0));
    EXPECT_EQ(Editing().Edit(), nullptr);
    // IsDelayedOpenPending tells whether the second click has armed the delayed opening.
    EXPECT_FALSE(Editing().IsDelayedOpenPending()) << "the cell was not focused before";
    ui_test::Click(Site(), CellCentre(2, 0));
    EXPECT_EQ(Editing().Edit(), nullptr) << "not before the double-click time";
    EXPECT_TRUE(Editing().IsDelayedOpenPending());
    // The delayed opening's timer ticks when the machine lets it: the test waits for the editor, not for a time.
    EXPECT_TRUE(ui_test::PumpUntil([&] { return Editing().EditedItem() == &Column(0); },
                                   static_cast<int>(GetDoubleClickTime()) + 2000));
}

TEST_F(GridTableEditingTest, ScrollingTheCellAwayMovesTheEditorOutOfSightAndBackOverTheCell) {
    FocusCell(0, 0);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    const vcl::TRect before = EditorWindowBounds();
    // Putting record 10 at the top scrolls record 0 out of the visible rows.
    Controller().SetTopRecordIndex(10);
    ui_test::ProcessPendingMessages();
    ASSERT_NE(Editing().Edit(), nullptr) << "scrolling does not close the editor";
    // The editor is not closed. Its window is moved far outside the client area, at 30000 or
    // beyond, and comes back to exactly the same bounds when record 0 is scrolled back in.
    EXPECT_GE(EditorWindowBounds().Left, 30000);
    Controller().SetTopRecordIndex(0);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(EditorWindowBounds(), before);
}

TEST_F(GridTableEditingTest, OnEditingRefusesAnItemAndTheRestOfTheEventsFollowTheEditor) {
    // Each handler adds its name to the list, so the test can check both which events were raised
    // and their order.
    std::vector<std::string> events;
    TuiGridEditingEvents handlers;
    handlers.OnEditing = [&](TuiCustomGridTableView&, TuiCustomGridTableItem* item, bool& allow) {
        // OnEditing allows every column except A, so F2 on column A opens nothing and raises only
        // "editing".
        allow = item != &Column(0);
        events.push_back("editing");
    };
    handlers.OnInitEditValue = [&](TuiCustomGridTableView&, TuiCustomGridTableItem*, TuiCustomEdit&,
                                   rtl::Variant& value) {
        // OnInitEditValue replaces the record's value. The editor therefore opens showing "start"
        // instead of "r0c1".
        value = rtl::Variant(u"start");
        events.push_back("init value");
    };
    handlers.OnInitEdit = [&](TuiCustomGridTableView&, TuiCustomGridTableItem*, TuiCustomEdit&) {
        events.push_back("init");
    };
    handlers.OnEditKeyDown = [&](TuiCustomGridTableView&, TuiCustomGridTableItem*, TuiCustomEdit&, uint16_t& key,
                                 vcl::TShiftState) {
        // The key-down handler gets the virtual-key code, and for letters that is the uppercase
        // character. So 'Q' is matched even though the character typed is a lowercase q.
        if (key == 'Q') {
            events.push_back("key Q");
        }
    };
    handlers.OnEditValueChanged = [&](TuiCustomGridTableView&, TuiCustomGridTableItem*) {
        events.push_back("value changed");
    };
    // Handlers left empty in the struct are not set.
    View->SetEditingEvents(handlers);
    FocusCell(0, 0);
    ui_test::PressKey(VK_F2);
    EXPECT_EQ(Editing().Edit(), nullptr) << "the view refused the item";
    EXPECT_EQ(events, std::vector<std::string>{"editing"});
    events.clear();
    FocusCell(0, 1);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->EditValue()), u"start");
    // The order checked is permission first, then OnInitEdit, then OnInitEditValue.
    EXPECT_EQ(events, (std::vector<std::string>{"editing", "init", "init value"}));
    events.clear();
    ui_test::PressKey('Q');
    EXPECT_NE(std::ranges::find(events, "key Q"), events.end());
    EXPECT_NE(std::ranges::find(events, "value changed"), events.end());
    ui_test::PressKey(VK_RETURN);
    // The posted value is just "q": the typed key replaced the initial "start" instead of being
    // added to it.
    EXPECT_EQ(Value(0, 1), u"q");
}

TEST_F(GridTableEditingTest, AKeyTypedIntoAnEditorScrolledSidewaysOutOfSightBringsItsCellBack) {
    // Three columns of 300 make the rows 900 wide in a 400-wide grid, so there is room to scroll
    // sideways.
    for (int32_t column = 0; column < View->ItemCount(); ++column) {
        Column(column).SetWidth(300);
    }
    ui_test::ProcessPendingMessages();
    FocusCell(0, 0);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    const vcl::TRect before = EditorWindowBounds();
    // Scrolling 400 to the right moves column A (0 to 300) wholly to the left of the client area,
    // while its editor stays open.
    Controller().SetLeftPos(400);
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(Controller().LeftPos(), 400);
    const vcl::TRect scrolled = EditorWindowBounds();
    // Accepts either place the editor can be out of sight: to the left of the client area, or
    // moved far away as in vertical scrolling.
    ASSERT_TRUE(scrolled.Right <= 0 || scrolled.Left >= 30000) << "the cell is scrolled away";
    ui_test::PressKey(VK_SHIFT);
    EXPECT_EQ(Controller().LeftPos(), 400) << "Shift alone does not scroll";
    // A character key scrolls the grid back to its cell. Its text also replaces the editor's
    // value, which gives "x".
    ui_test::PressKey('X');
    EXPECT_EQ(Controller().LeftPos(), 0);
    EXPECT_EQ(EditorWindowBounds(), before) << "the editor is over its cell again";
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->GetCurrentEditValue()), u"x");
}

// Columns A and B both use the default properties. Opening B after A must reuse A's edit object
// and keep the editor list at one entry.
TEST_F(GridTableEditingTest, TwoColumnsWithTheSamePropertiesShareOneEditor) {
    FocusCell(0, 0);
    ui_test::PressKey(VK_F2);
    TuiCustomEdit* first = Editing().Edit();
    ASSERT_NE(first, nullptr);
    ui_test::PressKey(VK_ESCAPE);
    FocusCell(0, 1);
    ui_test::PressKey(VK_F2);
    EXPECT_EQ(Editing().Edit(), first);
    EXPECT_EQ(Editing().EditList().Count(), 1);
}

TEST_F(GridTableEditingTest, AColumnWithOwnPropertiesAndARepositoryItemEditsAsTheSharedDefinitionSaysWhileOpen) {
    // A repository owned by the test with one shared text item. Column A has both its own
    // properties class and this repository item.
    TuiEditRepository repository(nullptr);
    TuiEditRepositoryItem* shared = repository.CreateItem(TuiEditRepositoryTextItem::StaticClass());
    Column(0).SetPropertiesClass(&TuiTextEditProperties::StaticClass());
    Column(0).SetRepositoryItem(shared);
    FocusCell(0, 0);
    ui_test::PressKey(VK_F2);
    TuiCustomEdit* edit = Editing().Edit();
    ASSERT_NE(edit, nullptr);
    // While it is open, the editor is bound to the shared repository item and placed in the site.
    EXPECT_EQ(edit->RepositoryItem(), shared);
    EXPECT_EQ(edit->Parent(), &Site());
    // The shared definition turns read-only while its editor is open: what is typed next changes nothing.
    shared->Properties().SetReadOnly(true);
    TypeCharacters(u"no");
    ui_test::PressKey(VK_RETURN);
    ASSERT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Value(0, 0), Text(0, 0));
    EXPECT_EQ(edit->Parent(), nullptr) << "a closed editor leaves the site";
    EXPECT_EQ(edit->RepositoryItem(), nullptr) << "and lets go of the repository item";

    // The shared definition is made editable again and column A stops using the repository, so the
    // next edit uses the column's own properties.
    shared->Properties().SetReadOnly(false);
    Column(0).SetRepositoryItem(nullptr);
    FocusCell(1, 0);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_EQ(Editing().Edit()->RepositoryItem(), nullptr);
    EXPECT_EQ(Editing().Edit()->Parent(), &Site()) << "the next edit lays the editor over its cell again";
    TypeCharacters(u"yes");
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Value(1, 0), u"yes");
}

TEST_F(GridTableEditingTest, OnGetPropertiesForEditChoosesTheEditorsPropertiesForTheFocusedRecord) {
    // The read-only properties are returned only when the record asked about is record 3.
    TuiTextEditProperties readOnly(nullptr);
    readOnly.SetReadOnly(true);
    std::vector<int32_t> askedRecords;
    Column(0).SetOnGetPropertiesForEdit(
        [&](TuiCustomGridTableItem&, TuiCustomGridRecord* record, TuiCustomEditProperties*& properties) {
            // Records every record the handler is asked about, with -1 for a call without a
            // record. The expected list {2, 3} shows one call per opening, for the focused record.
            askedRecords.push_back(record != nullptr ? record->RecordIndex() : -1);
            if (record != nullptr && record->RecordIndex() == 3) {
                properties = &readOnly;
            }
        });
    FocusCell(2, 0);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    // Record 2 edits with the column's own, editable properties.
    EXPECT_FALSE(Editing().Edit()->Properties().GetReadOnly());
    ui_test::PressKey(VK_ESCAPE);
    FocusCell(3, 0);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_TRUE(Editing().Edit()->Properties().GetReadOnly()) << "the editor works on a copy of the chosen properties";
    EXPECT_EQ(askedRecords, (std::vector<int32_t>{2, 3}));
    TypeCharacters(u"no");
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Value(3, 0), Text(3, 0)) << "a read-only editor changes nothing";
}

TEST_F(GridTableEditingTest, AnEntryAMostRecentlyUsedEditorRemembersIsInItsListInTheNextCell) {
    // Column A gets most-recently-used edit properties, so each posted entry is remembered by its
    // editor.
    Column(0).SetPropertiesClass(&TuiMRUEditProperties::StaticClass());
    // Opens column A's editor on the given record with F2, types the entry and posts it. The
    // helper asserts that the editor closed and that the record took the entry.
    const auto typeInto = [&](int32_t row, const char16_t* entry) {
        FocusCell(row, 0);
        ui_test::PressKey(VK_F2);
        ASSERT_NE(Editing().Edit(), nullptr);
        TypeCharacters(entry);
        // Once the editor remembers entries, typing opens their list, which takes the first Enter.
        if (static_cast<TuiCustomDropDownEdit*>(Editing().Edit())->DroppedDown()) {
            ui_test::PressKey(VK_RETURN);
        }
        ui_test::PressKey(VK_RETURN);
        ASSERT_EQ(Editing().Edit(), nullptr);
        EXPECT_EQ(Value(row, 0), entry);
    };
    typeInto(0, u"first");
    typeInto(1, u"second");
    FocusCell(2, 0);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    // The remembered entries are read from the open editor's properties, whose lookup list is the
    // editor's own.
    const rtl::TStringList& shown =
        static_cast<TuiCustomMRUEditProperties&>(Editing().Edit()->Properties()).LookupItems();
    ASSERT_EQ(shown.Count(), 2) << "the entries of the earlier cells, the latest first";
    EXPECT_EQ(shown.Get(0), u"second");
    EXPECT_EQ(shown.Get(1), u"first");
}

// A popup editor's popup takes the focus out of the grid's form; the view still has the focus for its painting, so
// the edited row keeps the selection colours of a focused view instead of the inactive ones.
TEST_F(GridTableEditingTest, WhileTheEditorsPopupHoldsTheFocusTheEditedRowKeepsTheFocusedSelectionColours) {
    // A hidden edit box serves as the popup's content. The popup shows it when it opens.
    auto* field = new vcl::TEdit(Form.get());
    field->SetParent(Form.get());
    field->SetBounds(0, 0, 120, 21);
    field->SetVisible(false);
    Column(0).SetPropertiesClass(&TuiPopupEditProperties::StaticClass());
    auto& properties = static_cast<TuiPopupEditProperties&>(*Column(0).Properties());
    properties.SetPopupControl(field);
    // Without ImmediatePopup, F2 opens only the editor. The popup is then opened separately by F4.
    properties.SetImmediatePopup(false);
    FocusCell(2, 0);
    ui_test::PressKey(VK_F2);
    auto* edit = dynamic_cast<TuiCustomDropDownEdit*>(Editing().Edit());
    ASSERT_NE(edit, nullptr);
    // The popup window's modal loop is turned off before F4 opens it.
    edit->PopupWindow()->SetModalLoop(false);
    ui_test::PressKey(VK_F4);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(edit->DroppedDown());
    ASSERT_EQ(GetFocus(), field->WindowHandle()) << "the popup's control has the focus";
    ASSERT_FALSE(Grid->IsFocused()) << "nothing of the grid's form holds the focus";
    EXPECT_TRUE(View->HasFocus());
    const vcl::TRect client = Site().GetClientBounds();
    // Paints the view onto an off-screen surface of the client's size, so pixels can be read
    // without depending on the screen.
    ui_test::TGridCanvasSurface on(client.Width(), client.Height());
    View->Painter().Paint(&on.Canvas);
    TuiDrawParams selection;
    // The expected colour is the selection colour for column B of record 2, the edited row's
    // neighbour cell, whose centre pixel is read.
    View->Styles().GetSelectionParams(View->ViewData().GetRecordAt(2), &Column(1), selection);
    const vcl::TPoint neighbour = CellCentre(2, 1);
    EXPECT_EQ(on.Surface.Pixel(neighbour.X, neighbour.Y), vcl::ColorToRGB(selection.Color));
    // Closes the popup again before the fixture is torn down.
    edit->SetDroppedDown(false);
    ui_test::ProcessPendingMessages();
}

TEST_F(GridTableEditingTest, ADataChangeShowsTheNewValueInAnUntouchedEditor) {
    FocusCell(0, 2);
    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    // The value changes inside an update, as a program would change it, while the editor is open
    // and untouched.
    View->BeginUpdate();
    Data().SetValue(0, 2, rtl::Variant(u"fresh"));
    View->EndUpdate();
    ui_test::ProcessPendingMessages();
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->EditValue()), u"fresh");
}

TEST_F(GridTableEditingTest, AskingAnItemsEditorTextPutsTheItemIntoEditingWhenTheViewAllowsIt) {
    struct Case {
        const char* name;
        bool allowed;
    };
    // Each case replaces the view's editing events, so the second pass runs with OnEditing
    // refusing every item.
    for (const Case c : {Case{"allowed", true}, Case{"refused by OnEditing", false}}) {
        // A designated initializer fills only OnEditing and leaves the other handlers empty.
        View->SetEditingEvents({.OnEditing = [allowed = c.allowed](TuiCustomGridTableView&, TuiCustomGridTableItem*,
                                                                   bool& allow) { allow = allowed; }});
        FocusCell(4, 0);
        ASSERT_EQ(Editing().EditedItem(), nullptr) << c.name;
        // Asks the data controller for column B's edit value as text while no editor is open. If
        // the view allows it, this request alone puts column B into editing with an open editor.
        const rtl::Variant value = Data().GetEditValue(1, evsText);
        EXPECT_EQ(Column(1).Editing(), c.allowed) << c.name;
        EXPECT_EQ(Editing().Edit() != nullptr, c.allowed) << c.name;
        EXPECT_EQ(rtl::VarToStr(value), Text(4, 1)) << c.name;
        // Either way the value comes back as a string variant holding "r4c1".
        EXPECT_EQ(value.VarType(), rtl::varString) << c.name << ": the view leaves the text, so the value stays";
        // Escape closes the editor the request may have opened, so the next pass starts without
        // one.
        ui_test::PressKey(VK_ESCAPE);
    }
}

// A column or a view the program makes read-only, or a column it makes unfocusable, while the user is in it lets the
// user go: the editor closes with what was typed, and the focus moves on to the next column.
TEST_F(GridTableEditingTest, AColumnOrViewTurnedReadOnlyOrUnfocusableReleasesTheUser) {
    struct Case {
        const char* name;
        std::function<void(bool)> setEditing;
    };
    // Each case turns editing off and on again, either on column B only or on the whole view.
    const Case cases[] = {
        {"the column's option", [this](bool on) { Column(1).Options().SetEditing(on); }},
        {"the view's option", [this](bool on) { View->OptionsData().SetEditing(on); }},
    };
    // Each case uses its own record, 0 and then 1. That way the "x" kept by the first case is not
    // what the second case finds.
    int32_t row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusCell(row, 1);
        ui_test::TypeText(u"x");
        ASSERT_TRUE(Column(1).Editing());
        // Turning the option off while the editor holds "x" posts "x" and closes the editor.
        c.setEditing(false);
        EXPECT_FALSE(Column(1).Editing());
        EXPECT_FALSE(Editing().Edit() != nullptr && Editing().Edit()->Visible()) << "no editor over the cell";
        EXPECT_EQ(Value(row, 1), u"x") << "what was typed is kept";
        // With editing off, another typed character opens nothing and changes nothing.
        ui_test::TypeText(u"y");
        EXPECT_EQ(Value(row, 1), u"x") << "and nothing more goes in";
        c.setEditing(true);
        ++row;
    }

    // The focus is still on column B. Making that column unfocusable moves the focus on to column
    // C.
    Column(1).Options().SetFocusing(false);
    EXPECT_EQ(Controller().FocusedItem(), &Column(2));
}

// A typed character opens the focused cell's editor: with whole records focused there is no focused cell to open, and
// turning cell selection on again focuses one so that typing works at once.
TEST_F(GridTableEditingTest, TurningCellSelectOffDropsTheFocusedCellAndOnFocusesTheFirstFocusableOne) {
    std::vector<TuiCustomGridTableItem*> focusedItems;
    // Records the newly focused item each time it changes. Clearing the list after FocusCell
    // leaves only the changes caused by the option.
    View->SetOnFocusedItemChanged([&](TuiCustomGridTableView&, TuiCustomGridTableItem*,
                                      TuiCustomGridTableItem* focused) { focusedItems.push_back(focused); });
    FocusCell(2, 1);
    focusedItems.clear();
    // With CellSelect off the view focuses whole records. The focused item becomes null, with
    // exactly one notification.
    View->OptionsSelection().SetCellSelect(false);
    EXPECT_EQ(Controller().FocusedItem(), nullptr);
    EXPECT_EQ(focusedItems, std::vector<TuiCustomGridTableItem*>{nullptr});
    ui_test::TypeText(u"q");
    EXPECT_EQ(Editing().Edit(), nullptr);

    // Column A is made unfocusable first, so turning CellSelect on must skip it.
    Column(0).Options().SetFocusing(false);
    View->OptionsSelection().SetCellSelect(true);
    EXPECT_EQ(Controller().FocusedItem(), &Column(1)) << "the first visible column that takes the focus";
    TypeCharacters(u"ok");
    ASSERT_EQ(Editing().EditedItem(), &Column(1));
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Value(2, 1), u"ok");
    // Column A of record 2 keeps its text, so the entry went only into the newly focused column B.
    EXPECT_EQ(Value(2, 0), Text(2, 0));
}

TEST_F(GridTableEditingTest, NoEditorOpensWhenEditingIsOff) {
    // With the view's editing option off, neither Enter nor a typed character opens an editor.
    View->OptionsData().SetEditing(false);
    FocusCell(0, 0);
    ui_test::PressKey(VK_RETURN);
    ui_test::TypeText(u"z");
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Value(0, 0), Text(0, 0));
}

// The filter row and the new-item row above the records: Up from the first record reaches them.
class GridSpecialRowEditingTest : public GridTableEditingTest {
protected:
    // Both special rows are shown and the focus is put on record 0, column B. From there one Up
    // reaches the new-item row and a second Up reaches the filter row above it.
    void SetUp() override {
        GridTableEditingTest::SetUp();
        View->FilterRow().SetVisible(true);
        View->NewItemRow().SetVisible(true);
        ui_test::ProcessPendingMessages();
        FocusCell(0, 1);
    }
    // The filter row comes from the view data, which is assumed to be a grid view data.
    TuiGridFilterRow& FilterRow() { return *static_cast<TuiGridViewData&>(View->ViewData()).FilterRow(); }
    // Searches the laid-out special rows for the wanted kind. If it is missing, the failure is
    // reported and the first special row is returned, so callers still get a reference.
    const TuiGridNewItemRowViewInfo& SpecialRowViewInfo(TuiGridSpecialRowKind kind) {
        for (int32_t i = 0; i < Layout().SpecialRowCount(); ++i) {
            if (Layout().SpecialRows(i).Kind() == kind) {
                return Layout().SpecialRows(i);
            }
        }
        ADD_FAILURE() << "the special row is not laid out";
        return Layout().SpecialRows(0);
    }
    // The editor lies in the row and under the column's header.
    void ExpectEditorOverSpecialRowCell(TuiGridSpecialRowKind kind, int32_t column) {
        const vcl::TRect editor = EditorWindowBounds();
        const vcl::TRect row = SpecialRowViewInfo(kind).ContentBounds();
        const vcl::TRect header = Layout().ColumnHeaders(column).Bounds();
        EXPECT_GE(editor.Top, row.Top);
        EXPECT_LE(editor.Bottom, row.Bottom);
        EXPECT_GE(editor.Left, header.Left);
        EXPECT_LE(editor.Right, header.Right);
        EXPECT_FALSE(editor.IsEmpty());
    }
};

TEST_F(GridSpecialRowEditingTest, TypingInTheFilterRowFiltersByTheValueAndShowsItAgainThere) {
    // Two Ups go from record 0 through the new-item row into the filter row.
    ui_test::PressKey(VK_UP);
    ui_test::PressKey(VK_UP);
    ASSERT_TRUE(FilterRow().GetSelected());
    TypeCharacters(u"r7c1");
    ASSERT_NE(Editing().Edit(), nullptr);
    ExpectEditorOverSpecialRowCell(TuiGridSpecialRowKind::Filter, 1);
    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    // A value typed without a wildcard filters by equality. Only record 7's column B, "r7c1",
    // passes.
    EXPECT_EQ(Data().GetRowCount(), 1) << "only the record whose value equals the entry passes";
    EXPECT_EQ(rtl::VarToStr(FilterRow().GetValue(1)), u"r7c1");
    EXPECT_EQ(Data().GetRecordCount(), RecordCount) << "no record was written";

    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->EditValue()), u"r7c1") << "the filter row shows the item's filter value";
    ui_test::PressKey(VK_ESCAPE);

    // A value containing % filters by LIKE. "r1%" matches "r1c1" and "r10c1" to "r19c1", which is
    // 11 rows.
    FilterRow().SetValue(1, rtl::Variant(u"r1%"));
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Data().GetRowCount(), 11) << "a wildcard filters by LIKE: r1 and r10 to r19";
    // An empty string does not filter for empty values: it removes the condition, and the filter
    // row's value reads back as null.
    FilterRow().SetValue(1, rtl::Variant(u""));
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Data().GetRowCount(), RecordCount) << "an empty value removes the condition";
    EXPECT_TRUE(FilterRow().GetValue(1).IsNull());
}

TEST_F(GridSpecialRowEditingTest, DownFromTheFilterRowFiltersByTheEntryAndWritesNothingIntoTheNewItemRow) {
    ui_test::PressKey(VK_UP);
    ui_test::PressKey(VK_UP);
    ASSERT_TRUE(FilterRow().GetSelected());
    TypeCharacters(u"r7c1");
    // Leaving the filter row by Down applies the entry as the filter and focuses the new-item row,
    // with no editor open.
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Data().NewItemRowFocused());
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(rtl::VarToStr(FilterRow().GetValue(1)), u"r7c1") << "leaving the cell hands the entry to the filter";
    EXPECT_EQ(Data().GetRowCount(), 1);
    // The second Down leaves the new-item row. The record count stays at 50 because nothing was
    // typed into that row.
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Data().GetRecordCount(), RecordCount) << "the entry never reached the new-item row";
}

TEST_F(GridSpecialRowEditingTest, WithAlwaysShowEditorTheEditorFollowsTheFocusIntoTheFilterRow) {
    // F2 opens the editor on record 0 first, so that AlwaysShowEditor has an open editor to carry
    // into the special rows.
    View->OptionsBehavior().SetAlwaysShowEditor(true);
    ui_test::PressKey(VK_F2);
    ui_test::PressKey(VK_UP);
    ASSERT_TRUE(Data().NewItemRowFocused());
    ExpectEditorOverSpecialRowCell(TuiGridSpecialRowKind::NewItem, 1);
    ui_test::PressKey(VK_UP);
    ASSERT_TRUE(FilterRow().GetSelected());
    ExpectEditorOverSpecialRowCell(TuiGridSpecialRowKind::Filter, 1);
    EXPECT_TRUE(Editing().Edit()->Focused());
    TypeCharacters(u"r7c1");
    // Down leaves the filter row, which applies "r7c1" as the filter. The editor then moves into
    // the new-item row.
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Data().GetRowCount(), 1) << "the entry went to the filter";
    ExpectEditorOverSpecialRowCell(TuiGridSpecialRowKind::NewItem, 1);
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->EditValue()), u"") << "the new-item row's own, empty value";
}

TEST_F(GridSpecialRowEditingTest, UpFromAnEditedRecordIntoTheFilterRowPostsTheEntryIntoTheRecordNotTheFilter) {
    // With the new-item row hidden, a single Up from record 0 reaches the filter row.
    View->NewItemRow().SetVisible(false);
    ui_test::ProcessPendingMessages();
    TypeCharacters(u"typed");
    ASSERT_NE(Editing().Edit(), nullptr);
    // The entry is posted into record 0 and its record edit is ended before the filter row takes
    // the focus.
    ui_test::PressKey(VK_UP);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(FilterRow().GetSelected());
    EXPECT_EQ(Value(0, 1), u"typed");
    EXPECT_FALSE(Data().IsEditingRecord());
    EXPECT_TRUE(FilterRow().GetValue(1).IsNull()) << "the filter is untouched";
    EXPECT_EQ(Data().GetRowCount(), RecordCount);
}

// A value typed into the filter row shows as the column's filter drop-down lists it, its data text included.
TEST_F(GridSpecialRowEditingTest, TheFilterRowsConditionShowsTheValuesTextFromTheColumnsFilterValues) {
    // The data text of "r7c1" is shown as "seven". Other values are shown as stored.
    Column(1).SetOnGetDataText([](TuiCustomGridTableItem&, int32_t, rtl::AnsiString& text) {
        if (text == "r7c1") {
            text = "seven";
        }
    });
    ui_test::PressKey(VK_UP);
    ui_test::PressKey(VK_UP);
    ASSERT_TRUE(FilterRow().GetSelected());
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
        int32_t rows;
    };
    // The second case types into the same filter cell, and its text replaces the first. A value
    // that matches nothing filters to 0 rows and is shown as typed.
    for (const Case& c : {Case{u"r7c1", u"seven", 1}, Case{u"none", u"none", 0}}) {
        TypeCharacters(c.typed);
        ui_test::PressKey(VK_RETURN);
        ui_test::ProcessPendingMessages();
        // The filter compares the stored values with what was typed, not with the shown text.
        EXPECT_EQ(Data().GetRowCount(), c.rows) << "the filter tests the value typed";
        EXPECT_EQ(FilterRow().ConditionDisplayText(1), c.shown);
        // The same shown text must appear in the condition's display text, in the filter row's
        // laid-out cell, and in the filter caption.
        EXPECT_EQ(SpecialRowViewInfo(TuiGridSpecialRowKind::Filter).CellText(Column(1)), c.shown);
        EXPECT_NE(Data().Filter().GetFilterCaption().find(c.shown), rtl::UnicodeString::npos)
            << "the filter bar's text";
    }
}

TEST_F(GridSpecialRowEditingTest, HidingTheFilterRowWhileAnEntryIsTypedInItFiltersByTheEntry) {
    ui_test::PressKey(VK_UP);
    ui_test::PressKey(VK_UP);
    ASSERT_TRUE(FilterRow().GetSelected());
    TypeCharacters(u"r7c1");
    ASSERT_NE(Editing().Edit(), nullptr);
    // Hiding the row while its editor holds "r7c1" closes the editor and applies the entry as the
    // filter.
    View->FilterRow().SetVisible(false);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Data().GetRowCount(), 1) << "the entry went to the filter";
    // Record 7 and record 0 keep their column B text, so the filter entry was not written into a
    // record.
    EXPECT_EQ(Value(7, 1), Text(7, 1));
    EXPECT_EQ(Value(0, 1), Text(0, 1)) << "and into no record";
    EXPECT_EQ(Data().GetRecordCount(), RecordCount);
}

TEST_F(GridSpecialRowEditingTest, TheFilterRowShowsTheConditionsValueInItsColumnsCell) {
    // The condition is set directly on the filter row, without any editor.
    FilterRow().SetValue(1, rtl::Variant(u"r7c1"));
    ui_test::ProcessPendingMessages();
    const vcl::TRect client = Site().GetClientBounds();
    // Each call paints the whole view onto a new off-screen surface, so the two paints can be
    // compared.
    const auto paint = [&] {
        auto on = std::make_unique<ui_test::TGridCanvasSurface>(client.Width(), client.Height());
        View->Painter().Paint(&on->Canvas);
        return on;
    };
    const auto first = paint();
    const auto second = paint();
    const vcl::TRect row = SpecialRowViewInfo(TuiGridSpecialRowKind::Filter).ContentBounds();
    // The cell's rectangle is made from its column header's horizontal span and the filter row's
    // vertical span, inset by 1 pixel at the top and left and 2 at the bottom and right.
    const auto cellOf = [&](int32_t column) {
        const vcl::TRect header = Layout().ColumnHeaders(column).Bounds();
        return vcl::TRect{header.Left + 1, row.Top + 1, header.Right - 2, row.Bottom - 2};
    };
    // The background is sampled just inside column A's cell. Any pixel of the first paint that
    // differs from it counts as ink.
    const vcl::TColor background = first->Surface.Pixel(cellOf(0).Left + 1, cellOf(0).Top + 1);
    const auto inkIn = [&](const vcl::TRect& cell) {
        int32_t ink = 0;
        for (int32_t y = cell.Top; y < cell.Bottom; ++y) {
            for (int32_t x = cell.Left; x < cell.Right; ++x) {
                ink += first->Surface.Pixel(x, y) != background ? 1 : 0;
            }
        }
        return ink;
    };
    EXPECT_GT(inkIn(cellOf(1)), 0) << "the value is written in its column's cell";
    // Columns A and C have no condition, so their filter cells must show nothing.
    EXPECT_EQ(inkIn(cellOf(0)), 0);
    EXPECT_EQ(inkIn(cellOf(2)), 0);
    EXPECT_TRUE(ui_test::SameArea(first->Surface, second->Surface, client)) << "painting twice gives the same pixels";
}

// The filter row's two ways of applying what is typed: at once, each text a prefix filtered by LIKE; or when the
// cell is left, with the column's values completing the text.
class GridFilterRowApplyTest : public GridSpecialRowEditingTest {
protected:
    // The apply mode is set before the focus moves into the filter row, so the editor that opens
    // there works in that mode.
    void FocusFilterRow(TuiGridFilterRowApplyChangesMode mode) {
        View->FilterRow().SetApplyChanges(mode);
        ui_test::PressKey(VK_UP);
        ui_test::PressKey(VK_UP);
        ASSERT_TRUE(FilterRow().GetSelected());
    }
    // The editor's current value, which can differ from what has been posted.
    std::u16string ShownText() { return rtl::VarToStr(Editing().Edit()->GetCurrentEditValue()).c_str(); }
    // Column B's condition in the filter criteria, or null when it has none.
    const TuiFilterCriteriaItem* Condition() { return Column(1).DataBinding().FilterCriteriaItem(); }
    // The number of filters kept as recent.
    int32_t RecentFilterCount() { return View->Filtering().MRUItems().GetCount(); }
};

TEST_F(GridFilterRowApplyTest, ImmediatelyEachTypedCharacterFiltersByTheTextAsALikePrefix) {
    FocusFilterRow(fracImmediately);
    // In immediate mode each typed character filters at once. After "r1" the filter is LIKE "r1%",
    // and the editor stays open over the changing rows.
    TypeCharacters(u"r1");
    ui_test::ProcessPendingMessages();
    ASSERT_NE(Editing().Edit(), nullptr) << "the editor stays open while the rows change under it";
    EXPECT_TRUE(FilterRow().GetSelected());
    EXPECT_EQ(Data().GetRowCount(), 11) << "r1 and r10 to r19";
    ASSERT_NE(Condition(), nullptr);
    EXPECT_EQ(Condition()->OperatorKind(), fokLike);
    EXPECT_EQ(rtl::VarToStr(Condition()->Value()), u"r1%");
    EXPECT_EQ(ShownText(), u"r1") << "the editor shows what was typed";
    EXPECT_EQ(RecentFilterCount(), 0) << "typing keeps no recent filter";

    // The next character extends the entry to "r12", which leaves one row.
    TypeCharacters(u"2");
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Data().GetRowCount(), 1);
    // Enter leaves the cell, and only then is the filter kept as a recent one.
    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(RecentFilterCount(), 1) << "the filter the cell leaves is kept";
    EXPECT_EQ(rtl::VarToStr(Condition()->Value()), u"r12%");

    ui_test::PressKey(VK_F2);
    ASSERT_NE(Editing().Edit(), nullptr);
    // The stored condition "r12%" is shown in the editor without its added %.
    EXPECT_EQ(rtl::VarToStr(Editing().Edit()->EditValue()), u"r12") << "the editor shows the prefix again";
}

TEST_F(GridFilterRowApplyTest, ImmediatelyATypedWildcardIsKeptAndClearingTheCellRemovesTheCondition) {
    FocusFilterRow(fracImmediately);
    // A % typed by the user stays where it is, and one more is added at the end. "r%9%" matches
    // every value with a 9 somewhere after the r: records 9, 19, 29, 39 and 49.
    TypeCharacters(u"r%9");
    ui_test::ProcessPendingMessages();
    ASSERT_NE(Condition(), nullptr);
    EXPECT_EQ(rtl::VarToStr(Condition()->Value()), u"r%9%");
    EXPECT_EQ(Data().GetRowCount(), 5) << "r9, r19, r29, r39 and r49";
    // Three backspaces delete the three typed characters. The empty cell then removes the
    // condition.
    ui_test::PressKey(VK_BACK);
    ui_test::PressKey(VK_BACK);
    ui_test::PressKey(VK_BACK);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Condition(), nullptr);
    EXPECT_EQ(Data().GetRowCount(), RecordCount);
}

TEST_F(GridFilterRowApplyTest, ImmediatelyEscapePutsBackTheFilterTheCellStartedWith) {
    // The cell starts with an equality filter on "r7c1", which gives one row before anything is
    // typed.
    FilterRow().SetValue(1, rtl::Variant(u"r7c1"));
    FocusFilterRow(fracImmediately);
    ASSERT_EQ(Data().GetRowCount(), 1);
    TypeCharacters(u"r1");
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(Data().GetRowCount(), 11);
    ui_test::PressKey(VK_ESCAPE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Editing().Edit(), nullptr);
    EXPECT_EQ(Data().GetRowCount(), 1) << "the rows of the value the cell held";
    ASSERT_NE(Condition(), nullptr);
    // Only the first four characters are compared, so any text the stored condition adds after the
    // value does not matter.
    EXPECT_EQ(rtl::VarToStr(Condition()->Value()).substr(0, 4), u"r7c1");
    EXPECT_EQ(RecentFilterCount(), 0);
}

TEST_F(GridFilterRowApplyTest, OnCellExitTypedTextCompletesFromTheColumnsValuesAndFiltersWhenTheCellIsLeft) {
    FocusFilterRow(fracOnCellExit);
    // In on-cell-exit mode the typed text is completed from the column's values. "r4c1" of record
    // 4 also starts with r4, but "r40c1" sorts before it because '0' comes before 'c'.
    TypeCharacters(u"r4");
    ASSERT_NE(Editing().Edit(), nullptr);
    EXPECT_EQ(ShownText(), u"r40c1") << "the first of the column's values in their order that starts so";
    EXPECT_EQ(Data().GetRowCount(), RecordCount) << "nothing filters before the cell is left";
    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Data().GetRowCount(), 1);
    ASSERT_NE(Condition(), nullptr);
    // A completed value is applied by equality, not by LIKE.
    EXPECT_EQ(Condition()->OperatorKind(), fokEqual);
    EXPECT_EQ(RecentFilterCount(), 1);

    // Two Downs go from the filter row through the new-item row to the one remaining record. Enter
    // then opens a data cell's editor.
    ui_test::PressKey(VK_DOWN);
    ui_test::PressKey(VK_DOWN);
    ASSERT_FALSE(FilterRow().GetSelected());
    ui_test::PressKey(VK_RETURN);
    ASSERT_NE(Editing().Edit(), nullptr);
    auto* text = dynamic_cast<TuiCustomTextEdit*>(Editing().Edit());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTextProperties().LookupItems().Count(), 0) << "a data cell's editor completes nothing";
}

// A link column's filter row takes a pattern and a link that names a scheme of its own as typed, as the filter
// dialogs do; a plain text gets the column's prefix, so that it finds the stored link.
TEST_F(GridFilterRowApplyTest, ALinkColumnFiltersByAPatternOrASchemeAsTypedAndByAPlainTextWithThePrefix) {
    // The hyperlink edit unit is set up here and finalized at the end, after the form has been
    // released.
    InitializeHyperLinkEditUnit();
    // Column B becomes a link column. Six records get links, and the other records keep their
    // text.
    Column(1).SetPropertiesClass(&TuiHyperLinkEditProperties::StaticClass());
    // Four of the six links start with http, five contain "example", and one each uses the https,
    // mailto and ftp schemes.
    const char16_t* const links[] = {u"http://example.com",      u"https://secure.example.com",
                                     u"http://http.example.org", u"mailto:sales@example.com",
                                     u"ftp://files.example.com", u"http://other.org"};
    for (int32_t record = 0; record < static_cast<int32_t>(std::size(links)); ++record) {
        Data().SetValue(record, 1, rtl::Variant(links[record]));
    }
    struct TCase {
        TuiGridFilterRowApplyChangesMode Mode;
        const char16_t* Typed;
        TuiFilterOperatorKind Kind;
        const char16_t* Condition;
        int32_t Rows;
    };
    // The cases show a % pattern kept as a LIKE, a full link with its own scheme kept as an
    // equality, and a plain text getting the column's prefix so that it equals the first record's
    // link.
    const TCase cases[] = {
        {fracOnCellExit, u"http%", fokLike, u"http%", 4},
        {fracOnCellExit, u"%example%", fokLike, u"%example%", 5},
        {fracOnCellExit, u"https://%", fokLike, u"https://%", 1},
        {fracOnCellExit, u"mailto:%", fokLike, u"mailto:%", 1},
        {fracOnCellExit, u"ftp://files.example.com", fokEqual, u"ftp://files.example.com", 1},
        {fracOnCellExit, u"example.com", fokEqual, u"http://example.com", 1},
        {fracImmediately, u"http%", fokLike, u"http%", 4},
        {fracImmediately, u"mailto:", fokLike, u"mailto:%", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(rtl::UnicodeToUtf8(c.Typed));
        // Each case starts again from a record and then moves into the filter row, so the mode set
        // by FocusFilterRow applies to a newly opened editor.
        FocusCell(0, 1);
        FocusFilterRow(c.Mode);
        TypeCharacters(c.Typed);
        ui_test::PressKey(VK_RETURN);
        ui_test::ProcessPendingMessages();
        ASSERT_NE(Condition(), nullptr);
        EXPECT_EQ(Condition()->OperatorKind(), c.Kind);
        EXPECT_EQ(rtl::VarToStr(Condition()->Value()), c.Condition);
        EXPECT_EQ(Data().GetRowCount(), c.Rows);
        // Clears the condition so the next case starts with all 50 rows.
        FilterRow().SetValue(1, rtl::Variant::Null());
        ui_test::ProcessPendingMessages();
    }
    // The form and its editors are released before the hyperlink unit is finalized.
    Form.reset();
    FinalizeHyperLinkEditUnit();
}

// A column of whole numbers: an entry that is no number is answered in the filter row as in the column's cells, with
// the editor's own "invalid value" text and the editor staying over it, and filters by nothing, also while it is
// typed; a number filters.
TEST_F(GridFilterRowApplyTest, AnIntegerColumnsFilterRowRefusesAnEntryThatIsNoNumberAsItsCellsDo) {
    Data().ChangeValueTypeClass(1, &TuiIntegerValueType::Instance());
    for (int32_t record = 0; record < RecordCount; ++record) {
        // Column B holds record % 10, so each digit appears in five records. For example, 7
        // appears in records 7, 17, 27, 37 and 47.
        Data().SetValue(record, 1, rtl::Variant(record % 10));
    }
    for (const TuiGridFilterRowApplyChangesMode mode : {fracOnCellExit, fracImmediately}) {
        SCOPED_TRACE(int{mode});
        FocusCell(0, 1);
        FocusFilterRow(mode);
        {
            const ui_test::TRecordedMessageBoxes boxes;
            TypeCharacters(u"abc");
            ui_test::ProcessPendingMessages();
            // In immediate mode, too, text that is not a number sets no condition while it is
            // typed.
            EXPECT_EQ(Condition(), nullptr) << "nothing filters while it is typed";
            ui_test::PressKey(VK_RETURN);
            ASSERT_EQ(boxes.Shown.size(), 1u);
            EXPECT_EQ(boxes.Shown[0].Text, u"Invalid input value. Use escape key to abandon changes.");
        }
        ASSERT_NE(Editing().Edit(), nullptr) << "the editor stays over the entry";
        EXPECT_TRUE(Editing().Edit()->Focused());
        EXPECT_EQ(Editing().Edit()->GetDisplayText(), u"abc");
        EXPECT_EQ(Condition(), nullptr);
        EXPECT_EQ(Data().GetRowCount(), RecordCount);
        // Escape throws the rejected text away. The next typed "7" starts a new entry, which
        // passes as a number and filters by equality.
        ui_test::PressKey(VK_ESCAPE);
        TypeCharacters(u"7");
        ui_test::PressKey(VK_RETURN);
        ui_test::ProcessPendingMessages();
        ASSERT_NE(Condition(), nullptr);
        EXPECT_EQ(Condition()->OperatorKind(), fokEqual);
        EXPECT_EQ(rtl::VarToInteger(Condition()->Value()), 7);
        EXPECT_EQ(Data().GetRowCount(), 5) << "records 7, 17, 27, 37 and 47";
        FilterRow().SetValue(1, rtl::Variant::Null());
        ui_test::ProcessPendingMessages();
    }
}

TEST_F(GridSpecialRowEditingTest, AClickOnTheFilterRowFocusesTheCellUnderThePointerAndOpensItsEditor) {
    // A second control that can take the focus, so the first case can start with the grid
    // unfocused.
    auto* other = new vcl::TEdit(Form.get());
    other->SetParent(Form.get());
    other->SetBounds(0, 310, 100, 20);
    ui_test::ProcessPendingMessages();
    const vcl::TRect row = SpecialRowViewInfo(TuiGridSpecialRowKind::Filter).ContentBounds();
    // The point at the middle of a column's header span, at the height of the middle of the filter
    // row.
    const auto pointOver = [&](int32_t column) {
        const vcl::TRect header = Layout().ColumnHeaders(column).Bounds();
        return vcl::Point((header.Left + header.Right) / 2, (row.Top + row.Bottom) / 2);
    };
    struct TCase {
        const char* Where;
        bool FromOtherControl;
        int32_t Column;
    };
    // The middle column lies under the prompt "Click here to define a filter" while the row is not focused.
    for (const TCase& c : {TCase{"the prompt, from another control", true, 1}, TCase{"a cell, from a record", false, 2},
                           TCase{"another cell of the focused row", false, 0}}) {
        SCOPED_TRACE(c.Where);
        // In the first case the focus is first moved to the other control, so the click must also
        // bring the focus back into the grid.
        if (c.FromOtherControl) {
            other->SetFocus();
            ui_test::ProcessPendingMessages();
            ASSERT_FALSE(Site().Focused());
        }
        ui_test::Click(Site(), pointOver(c.Column));
        ui_test::ProcessPendingMessages();
        EXPECT_TRUE(Grid->IsControlFocused()) << "the grid or its editor has the focus";
        EXPECT_TRUE(FilterRow().GetSelected());
        EXPECT_EQ(Controller().FocusedItem(), &Column(c.Column));
        ASSERT_NE(Editing().Edit(), nullptr) << "the editor opens in the clicked cell";
        ExpectEditorOverSpecialRowCell(TuiGridSpecialRowKind::Filter, c.Column);
        // After the column C case, Down returns the focus to the records, so the next click comes
        // from a record.
        if (c.Column == 2) {
            ui_test::PressKey(VK_DOWN); // back to the records for the next case
            ASSERT_FALSE(FilterRow().GetSelected());
        }
    }
    // The last case leaves column A's editor open in the filter row, so "r7c0" filters by column
    // A.
    TypeCharacters(u"r7c0");
    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Data().GetRowCount(), 1) << "what is typed after the click filters";
}

TEST_F(GridSpecialRowEditingTest, EachSpecialRowsCellAnswersItsHitTestAndAClickThereEditsThatCell) {
    auto& viewData = static_cast<TuiGridViewData&>(View->ViewData());
    // The same checks run for the filter row and the new-item row. Each row's cells must report
    // that row's own record.
    for (const TuiGridSpecialRowKind kind : {TuiGridSpecialRowKind::Filter, TuiGridSpecialRowKind::NewItem}) {
        SCOPED_TRACE(kind == TuiGridSpecialRowKind::Filter ? "filter row" : "new-item row");
        TuiCustomGridRecord* record = kind == TuiGridSpecialRowKind::Filter
                                          ? static_cast<TuiCustomGridRecord*>(&FilterRow())
                                          : static_cast<TuiCustomGridRecord*>(viewData.NewItemRecord());
        const vcl::TRect row = SpecialRowViewInfo(kind).ContentBounds();
        const int32_t middle = (row.Top + row.Bottom) / 2;
        for (int32_t column = 0; column < View->ItemCount(); ++column) {
            const vcl::TRect header = Layout().ColumnHeaders(column).Bounds();
            // Hit-tests 3 pixels inside each column's left edge, at the row's middle. The result
            // must be a record-cell hit test for that row and column.
            auto* hitTest = dynamic_cast<TuiGridRecordCellHitTest*>(
                &View->ViewInfo().GetHitTest(vcl::Point(header.Left + 3, middle)));
            ASSERT_NE(hitTest, nullptr) << "column " << column;
            EXPECT_EQ(hitTest->GridRecord(), record);
            EXPECT_EQ(hitTest->Item(), &Column(column));
        }

        const vcl::TRect header = Layout().ColumnHeaders(2).Bounds();
        // Clicks 5 pixels inside column C's right edge, so the click lands in column C but far
        // from the point that was hit-tested.
        ui_test::Click(Site(), vcl::Point(header.Right - 5, middle));
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Controller().FocusedRecord(), record);
        EXPECT_EQ(Controller().FocusedItem(), &Column(2));
        ASSERT_NE(Editing().Edit(), nullptr) << "the editor opens in the clicked cell";
        ExpectEditorOverSpecialRowCell(kind, 2);
        // Escape closes the editor and FocusCell returns to record 0, so the next kind starts from
        // the records.
        ui_test::PressKey(VK_ESCAPE);
        FocusCell(0, 0);
    }
}

// Wherever the keyboard is, in the filter row (a value typed and Enter, a click into it, Up from the records), in the
// new-item row (Up, a click into it) or on a group row (Ctrl+Home, a click on it), a click on a data cell or a key
// that goes to a record (Ctrl+End, Ctrl+Home) takes it to that record's cell: a click opens the cell's editor over the
// cell, again at a further click, and what is typed goes into the record and not into the filter.
TEST_F(GridSpecialRowEditingTest, AClickOnADataCellOrAKeyToARecordTakesTheKeyboardThereFromAnySpecialOrGroupRow) {
    // Clicks column A of the given special row, at the row's middle.
    const auto clickSpecialRow = [this](TuiGridSpecialRowKind kind) {
        const vcl::TRect row = SpecialRowViewInfo(kind).ContentBounds();
        const vcl::TRect header = Layout().ColumnHeaders(0).Bounds();
        ui_test::Click(Site(), vcl::Point((header.Left + header.Right) / 2, (row.Top + row.Bottom) / 2));
    };
    const auto upUp = [] {
        ui_test::PressKey(VK_UP);
        ui_test::PressKey(VK_UP);
    };
    const auto inFilterRow = [this] { return FilterRow().GetSelected(); };
    const auto inNewItemRow = [this] { return Data().NewItemRowFocused(); };
    // A group row shows as focused row 0 while the filter row is not selected.
    const auto onGroupRow = [this] { return Data().GetFocusedRowIndex() == 0 && !FilterRow().GetSelected(); };
    // The negative constants can never be row indexes, so a case's Row value is either a row to
    // click or one of these two keys.
    constexpr int32_t ByCtrlEnd = -1;
    constexpr int32_t ByCtrlHome = -2;
    struct TCase {
        const char* From;
        bool Grouped;
        std::function<void()> Enter;
        std::function<bool()> IsThere;
        int32_t Row; // the row whose cell is clicked, or the key that goes to a record
    };
    const TCase cases[] = {
        {"the filter row, a value typed and Enter, a click", false,
         [&] {
             upUp();
             TypeCharacters(u"r1%");
             ui_test::PressKey(VK_RETURN);
         },
         inFilterRow, 2},
        {"the filter row, clicked, a click", false, [&] { clickSpecialRow(TuiGridSpecialRowKind::Filter); },
         inFilterRow, 2},
        {"the filter row, Up from the records, a click", false, upUp, inFilterRow, 2},
        {"the new-item row, Up from the records, a click", false, [] { ui_test::PressKey(VK_UP); }, inNewItemRow, 2},
        {"the new-item row, clicked, a click", false, [&] { clickSpecialRow(TuiGridSpecialRowKind::NewItem); },
         inNewItemRow, 2},
        {"a group row, Ctrl+Home, a click", true, [] { ui_test::PressKey(VK_HOME, {vcl::ssCtrl}); }, onGroupRow, 3},
        {"a group row, clicked, a click", true,
         [this] { ui_test::Click(Site(), ui_test::CentreOf(Layout().RowOfRecord(0)->Bounds())); }, onGroupRow, 3},
        {"the filter row, a value typed and Enter, Ctrl+End", false,
         [&] {
             upUp();
             TypeCharacters(u"r1%");
             ui_test::PressKey(VK_RETURN);
         },
         inFilterRow, ByCtrlEnd},
        {"the filter row, Up from the records, Ctrl+Home", false, upUp, inFilterRow, ByCtrlHome},
        {"the new-item row, Up from the records, Ctrl+End", false, [] { ui_test::PressKey(VK_UP); }, inNewItemRow,
         ByCtrlEnd},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.From);
        if (c.Grouped) {
            // Grouping by column A, whose values are all different, gives one record per group.
            // Fully expanded, group rows and data rows alternate: row 0 is a group row, and rows 1
            // and 3 are data rows.
            View->Columns(0)->SetGroupIndex(0);
            Data().Groups().FullExpand();
        }
        Controller().SetTopRecordIndex(0);
        // In the grouped cases row 1 is the first data row, so FocusCell starts on a record there
        // as well.
        FocusCell(c.Grouped ? 1 : 0, 1);
        c.Enter();
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(c.IsThere());
        // The row count is taken after the entry step, which may have filtered the rows. Ctrl+End
        // is expected to reach the last of these rows.
        const int32_t rows = Data().GetRowCount();
        if (c.Row >= 0) {
            const vcl::TPoint cell = CellCentre(c.Row, 2);
            ui_test::Click(Site(), cell);
            ui_test::ProcessPendingMessages();
            ASSERT_NE(Editing().Edit(), nullptr);
            EXPECT_TRUE(EditorWindowBounds().Contains(cell)) << "the editor opens over the clicked cell";
            ui_test::PressKey(VK_ESCAPE);
            // The second click on the same cell must open the editor again after Escape has closed
            // it.
            ui_test::Click(Site(), cell);
            ui_test::ProcessPendingMessages();
            ASSERT_NE(Editing().Edit(), nullptr) << "a further click edits the cell again";
            EXPECT_TRUE(EditorWindowBounds().Contains(cell));
            ui_test::PressKey(VK_ESCAPE);
        } else {
            ui_test::PressKey(c.Row == ByCtrlEnd ? VK_END : VK_HOME, {vcl::ssCtrl});
            ui_test::ProcessPendingMessages();
        }
        // The row expected to be focused: the clicked row, the last row for Ctrl+End, or row 0 for
        // Ctrl+Home.
        const int32_t row = c.Row >= 0 ? c.Row : c.Row == ByCtrlEnd ? rows - 1 : 0;
        EXPECT_FALSE(FilterRow().GetSelected());
        EXPECT_FALSE(Data().NewItemRowFocused());
        EXPECT_EQ(Data().GetFocusedRowIndex(), row);
        ASSERT_NE(Controller().FocusedItem(), nullptr);
        const int32_t column = Controller().FocusedItem()->Index();
        // A click focuses the clicked column C. The keys keep the column that was focused before,
        // column B.
        EXPECT_EQ(column, c.Row >= 0 ? 2 : 1);
        const int32_t record = Data().GetRowInfo(row).RecordIndex;
        // The filter value of the focused column, kept so it can be compared after the entry is
        // posted.
        const std::u16string filter = rtl::VarToStr(FilterRow().GetValue(column)).c_str();
        // A value the filter typed into the filter row lets through.
        TypeCharacters(u"r17");
        ui_test::PressKey(VK_RETURN);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Value(record, column), u"r17") << "the typed value is the record's";
        EXPECT_EQ(rtl::VarToStr(FilterRow().GetValue(column)).c_str(), filter) << "and filters nothing";
        EXPECT_EQ(Data().GetRowCount(), rows);

        // Cleanup before the next case: the record's text is restored, the filter is cleared and
        // the grouping is removed.
        Data().SetValue(record, column, rtl::Variant(Text(record, column).c_str()));
        FilterRow().SetValue(1, rtl::Variant::Null());
        View->Columns(0)->SetGroupIndex(-1);
        ui_test::ProcessPendingMessages();
    }
}

TEST_F(GridSpecialRowEditingTest, TheFocusedCellOfTheFilterRowShowsSelectedWithItsFocusRectangle) {
    const vcl::TRect row = SpecialRowViewInfo(TuiGridSpecialRowKind::Filter).ContentBounds();
    const vcl::TRect header = Layout().ColumnHeaders(2).Bounds();
    // Clicks column C of the filter row, which focuses that cell and opens its editor.
    ui_test::Click(Site(), vcl::Point((header.Left + header.Right) / 2, (row.Top + row.Bottom) / 2));
    ui_test::PressKey(VK_RETURN); // the editor closes; the row keeps the focus
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(FilterRow().GetSelected());
    // Asserts that no editor is open and editing, so the painting shows the cell itself and not an
    // editor.
    ASSERT_EQ(Editing().Edit() != nullptr && Editing().IsEditing(), false);
    const vcl::TRect client = Site().GetClientBounds();
    ui_test::TGridCanvasSurface on(client.Width(), client.Height());
    View->Painter().Paint(&on.Canvas);
    TuiDrawParams selection;
    View->Styles().GetSelectionParams(&FilterRow(), &Column(2), selection);
    const vcl::TColor selected = vcl::ColorToRGB(selection.Color);
    const int32_t middle = (row.Top + row.Bottom) / 2;
    // A pixel 8 pixels inside column C's right edge must have the selection colour. The same spot
    // in column A must not.
    EXPECT_EQ(on.Surface.Pixel(header.Right - 8, middle), selected) << "the focused cell";
    const vcl::TRect other = Layout().ColumnHeaders(0).Bounds();
    EXPECT_NE(on.Surface.Pixel(other.Right - 8, middle), selected) << "another cell of the row";
    // The focus rectangle's dots lie along the cell's top, inside its grid lines.
    int32_t dots = 0;
    // Counts pixels along the row's top edge, 2 pixels inside each side of column C, that differ
    // from the selection colour.
    for (int32_t x = header.Left + 2; x < header.Right - 2; ++x) {
        dots += on.Surface.Pixel(x, row.Top) != selected ? 1 : 0;
    }
    EXPECT_GT(dots, 0);
}

TEST_F(GridSpecialRowEditingTest, AValueTypedInTheNewItemRowIsAppendedAsARecordWhenTheRowIsLeft) {
    ui_test::PressKey(VK_UP);
    ASSERT_TRUE(Data().NewItemRowFocused());
    TypeCharacters(u"new");
    ASSERT_NE(Editing().Edit(), nullptr);
    ExpectEditorOverSpecialRowCell(TuiGridSpecialRowKind::NewItem, 1);
    // Enter posts the entry into the new-item row only. The record count stays at 50 until the row
    // is left.
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Data().GetRecordCount(), RecordCount) << "the record is appended when the row is posted";
    // Down leaves the new-item row and appends the record.
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(Data().GetRecordCount(), RecordCount + 1);
    // The new record is added after the existing 50, at index 50, and record 0 keeps its text.
    EXPECT_EQ(Value(RecordCount, 1), u"new");
    EXPECT_EQ(Value(0, 1), Text(0, 1));
}

} // namespace
} // namespace ui
