// Leaving the filter row for the records as a user does, with what was typed into it confirmed by Enter or still in
// its editor: a click or a double click (of the left or the right button) on a data cell, a click on a group row, a
// group's or a master's expand button, a row's indicator, the footer, a click or a double click on a line of a
// master's details, Tab, Enter, Down, Page Down, or the program focusing a record. Whatever the way, the entry
// filters, the keyboard leaves the filter row and the focus lands on the row acted on, found again among the rows the
// filter left; a row the filter took away (or the master of the details pressed, whatever the button) takes nothing:
// the press or the call only filters, and no editor opens. A header click, and the keys with an entry that leaves no
// record, keep the keyboard in the filter row, as every change of the rows does that the user did not ask to leave it
// for.

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridPopupListSupport.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/controls/control/uiControlScrollBars.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/uiDataControllerTypes.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/popups/uiGridFilterPopup.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace ui {
namespace {

constexpr int32_t OrderNameColumn = 0;
constexpr int32_t OrderGroupColumn = 1;
constexpr int32_t OrderTagColumn = 2;

// Order i is named "r" and its number; the tag "x" passes the filter the tests type, "y" does not. Group B holds no
// order that passes.
struct TTaggedOrder {
    const char16_t* Group;
    const char16_t* Tag;
};
constexpr TTaggedOrder TaggedOrders[] = {{u"A", u"x"}, {u"A", u"y"}, {u"A", u"x"}, {u"B", u"y"},
                                         {u"B", u"y"}, {u"C", u"y"}, {u"C", u"x"}, {u"C", u"y"},
                                         {u"C", u"x"}, {u"C", u"x"}, {u"C", u"y"}, {u"C", u"x"}};
constexpr int32_t TaggedOrderCount = static_cast<int32_t>(std::size(TaggedOrders));
// The orders the filter leaves: r0, r2, r6, r8, r9 and r11.
constexpr int32_t FilteredOrderCount = 6;

// An entry typed into the filter row's tag cell, and how many orders it leaves.
struct TEntry {
    const char16_t* Text;
    int32_t Left;
};
constexpr TEntry TagX{u"x", FilteredOrderCount};
constexpr TEntry NoTag{u"z", 0};

std::u16string OrderNameOf(int32_t order) {
    const std::string name = "r" + std::to_string(order);
    return {name.begin(), name.end()};
}

// The orders grouped by A, B and C on a grid whose level has a child level of lines, so that each order is a master
// row whose details show its lines; the filter row, the indicator, the footer and the columns' filter buttons shown;
// Tab steps from the last cell on to the next row.
class GridFilterRowLeavingTest : public ui_test::GridOnFormTest {
protected:
    GridFilterRowLeavingTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TuiGridTableView(Form.get());
        TuiGridLevel& level = Grid->Levels().Add();
        level.SetGridView(View);
        auto* lines = new TuiGridTableView(Form.get());
        level.Add().SetGridView(lines);
        lines->CreateColumn()->SetCaption(u"Line");
        for (const char16_t* caption : {u"Name", u"Group", u"Tag"}) {
            TuiGridColumn* column = View->CreateColumn();
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(caption);
            column->SetWidth(100);
        }
        View->Columns(OrderNameColumn)->Options().SetFilteringPopupMultiSelect(false);
        View->BeginUpdate();
        Data().SetRecordCount(TaggedOrderCount);
        FillOrders();
        View->Columns(OrderGroupColumn)->SetGroupIndex(0);
        View->OptionsView().SetIndicator(true);
        View->OptionsView().SetFooter(true);
        View->OptionsView().SetShowColumnFilterButtons(sfbAlways);
        View->OptionsBehavior().SetFocusCellOnTab(true);
        View->OptionsBehavior().SetFocusCellOnCycle(true);
        View->FilterRow().SetVisible(true);
        View->EndUpdate();
        Data().Groups().FullExpand();
        ui_test::ProcessPendingMessages();
        View->Site().SetFocus();
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(View->Site().Focused());
    }
    void TearDown() override {
        SetCursorPos(0, 0);
        ui_test::ProcessPendingMessages();
    }

    void FillOrders() {
        for (int32_t order = 0; order < TaggedOrderCount; ++order) {
            Data().SetValue(order, OrderNameColumn, rtl::Variant(OrderNameOf(order).c_str()));
            Data().SetValue(order, OrderGroupColumn, rtl::Variant(TaggedOrders[order].Group));
            Data().SetValue(order, OrderTagColumn, rtl::Variant(TaggedOrders[order].Tag));
        }
    }
    // Every order, no filter, sorting or edit, no option a case set, every group and no order open, the orders' view
    // focused, r0 focused at the top.
    void StartOver() {
        Controller().EditingController().CloseEditor(false);
        Data().Cancel();
        View->Site().SetFocus();
        FilterRow().SetSelected(false);
        for (const int32_t column : {OrderNameColumn, OrderTagColumn}) {
            FilterRow().SetValue(column, rtl::Variant::Null());
        }
        View->Columns(OrderNameColumn)->SetSortOrder(soNone);
        View->Columns(OrderGroupColumn)->SetGroupIndex(0);
        Data().SetRecordCount(TaggedOrderCount);
        FillOrders();
        View->OptionsBehavior().SetGoToNextCellOnEnter(false);
        Data().Groups().FullExpand();
        Data().CollapseAllDetails();
        View->Level()->Items(0)->SetMaxDetailHeight(0);
        Controller().SetTopRecordIndex(0);
        ASSERT_TRUE(Controller().FocusRowAt(RowOf(u"r0")));
        Controller().SetFocusedItem(View->Columns(OrderNameColumn));
        ui_test::ProcessPendingMessages();
    }

public:
    TuiGridTableController& Controller() { return View->Controller(); }
    TuiGridDataController& Data() { return View->DataController(); }
    TuiGridTableViewInfo& Layout() { return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()); }
    TuiGridFilterRow& FilterRow() { return *static_cast<TuiGridViewData&>(View->ViewData()).FilterRow(); }
    TuiGridSite& Site() { return View->Site(); }
    std::u16string Value(int32_t record, int32_t column) {
        return rtl::VarToStr(Data().GetValue(record, column)).c_str();
    }
    // The order named "r" and its number.
    static int32_t OrderOf(const std::u16string& name) { return std::stoi(std::string(name.begin() + 1, name.end())); }
    // What a row shows: its order's name, or "[" its group "]" for a group row.
    std::u16string NameAt(int32_t row) {
        if (row < 0 || row >= Data().GetRowCount()) {
            return u"(no row)";
        }
        const TuiRowInfo info = Data().GetRowInfo(row);
        if (info.Level < Data().Groups().GroupingFieldCount()) {
            return u"[" + Value(info.RecordIndex, OrderGroupColumn) + u"]";
        }
        return Value(info.RecordIndex, OrderNameColumn);
    }
    int32_t RowOf(const std::u16string& name) {
        for (int32_t row = 0; row < Data().GetRowCount(); ++row) {
            if (NameAt(row) == name) {
                return row;
            }
        }
        return -1;
    }
    std::u16string FocusedName() {
        return Controller().IsSpecialRowFocused() ? u"(filter row)" : NameAt(Data().GetFocusedRowIndex());
    }
    // A click (or another way of pressing) on the part of the laid-out row that shows name; a failure when no row
    // shows it.
    void ClickOnRow(const std::u16string& name, const std::function<vcl::TPoint(const TuiCustomGridRowViewInfo&)>& part,
                    void (*click)(vcl::TControl&, vcl::TPoint) = ui_test::Click) {
        const TuiCustomGridRowViewInfo* row = Layout().RowOfRecord(RowOf(name));
        if (row == nullptr) {
            ADD_FAILURE() << "row " << RowOf(name) << " is not laid out";
            return;
        }
        click(Site(), part(*row));
    }
    const TuiGridColumnHeaderViewInfo& HeaderOf(int32_t column) {
        for (int32_t i = 0; i < Layout().ColumnHeaderCount(); ++i) {
            if (&Layout().ColumnHeaders(i).Column() == View->Columns(column)) {
                return Layout().ColumnHeaders(i);
            }
        }
        ADD_FAILURE() << "no header of column " << column;
        return Layout().ColumnHeaders(0);
    }
    // The filter row's cell under the column's header.
    vcl::TPoint FilterCellOf(int32_t column) {
        const vcl::TRect row = Layout().SpecialRows(0).ContentBounds();
        const vcl::TRect header = HeaderOf(column).Bounds();
        return vcl::Point((header.Left + header.Right) / 2, (row.Top + row.Bottom) / 2);
    }
    // The filter row's tag cell, clicked, holds the entry, left in its editor or confirmed with Enter.
    void TypeTagFilter(const TEntry& entry, bool confirmed) {
        ui_test::Click(Site(), FilterCellOf(OrderTagColumn));
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(FilterRow().GetSelected());
        ui_test::TypeText(entry.Text);
        ASSERT_TRUE(Controller().EditingController().IsEditing());
        if (confirmed) {
            ui_test::PressKey(VK_RETURN);
            ui_test::ProcessPendingMessages();
            ASSERT_EQ(Data().GetFilteredRecordCount(), entry.Left);
        }
    }
    // The filter row has the keyboard, and what is typed next goes into its tag cell: a digit and Enter end its
    // entry.
    void ExpectKeyboardInFilterRow() {
        EXPECT_TRUE(FilterRow().GetSelected()) << "the keyboard stays in the filter row";
        EXPECT_EQ(Grid->FocusedView(), View) << "in the orders' view";
        ui_test::TypeText(u"7");
        ui_test::PressKey(VK_RETURN);
        ui_test::ProcessPendingMessages();
        const std::u16string entry = rtl::VarToStr(FilterRow().GetValue(OrderTagColumn)).c_str();
        EXPECT_TRUE(entry.ends_with(u"7"))
            << "the digit typed goes into the filter row, which holds " << testing::PrintToString(entry);
    }
    // What is typed next (after Escape from an editor the keyboard's way opened) goes into the focused cell of view.
    void ExpectTypedIntoFocusedCellOf(TuiGridTableView& view) {
        const int32_t record = view.DataController().GetFocusedRecordIndex();
        const int32_t column = view.Controller().FocusedItem()->Index();
        if (view.Controller().EditingController().IsEditing()) {
            ui_test::PressKey(VK_ESCAPE);
        }
        ui_test::TypeText(u"7");
        ui_test::PressKey(VK_RETURN);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(rtl::VarToStr(view.DataController().GetValue(record, column)), u"7")
            << "typed into the record acted on";
    }
    // The view of the order's lines.
    TuiGridTableView& LinesOf(const std::u16string& name) {
        return *static_cast<TuiGridTableView*>(Data().GetDetailLinkObject(OrderOf(name), 0));
    }
    // The order's details open, showing lines.
    void ShowLinesOf(const std::u16string& name, int32_t lineCount = 2) {
        Data().ChangeDetailExpanding(OrderOf(name), true);
        TuiGridTableView& lines = LinesOf(name);
        lines.BeginUpdate();
        lines.DataController().SetRecordCount(lineCount);
        for (int32_t line = 0; line < lineCount; ++line) {
            lines.DataController().SetValue(line, 0, rtl::Variant(u"line"));
        }
        lines.EndUpdate();
        ui_test::ProcessPendingMessages();
    }
    // A press of the button on the first line's cell of the order's details, and its release there, which reaches
    // the orders' site when the press took the details away. A press that runs a loop of its own (the middle
    // button's panning) has it end soon, losing the capture.
    void PressFirstLineOf(const std::u16string& name, vcl::TMouseButton button) {
        TuiGridSite& lines = LinesOf(name).Site();
        const std::optional<vcl::TPoint> place = FirstLineOnScreen(name);
        if (!place) {
            return;
        }
        const vcl::TPoint screen = *place;
        const auto pressed = std::make_shared<bool>(false);
        ui_test::RunLater(100, [pressed] {
            if (!*pressed) {
                ReleaseCapture();
            }
        });
        ui_test::MouseDown(lines, button, lines.ScreenToClient(screen));
        *pressed = true;
        ui_test::MouseUp(Site(), button, Site().ScreenToClient(screen));
    }
    // The first line's cell of the order's details, on the screen; a failure when it is not laid out.
    std::optional<vcl::TPoint> FirstLineOnScreen(const std::u16string& name) {
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(
            static_cast<TuiGridTableViewInfo&>(LinesOf(name).ViewInfo()).RowOfRecord(0));
        if (row == nullptr) {
            ADD_FAILURE() << "the first line of " << testing::PrintToString(name) << " is not laid out";
            return std::nullopt;
        }
        return LinesOf(name).Site().ClientToScreen(ui_test::CentreOf(row->Cells(0).Bounds()));
    }
    // A double click on the first line's cell of the order's details, within the double-click time (the timers held).
    // A first press through an entry of the filter row moves or hides the details, whose window is made anew: Windows
    // hands the second press to the window now under the pointer as a press of its own.
    void DoubleClickFirstLineOf(const std::u16string& name) {
        const ui_test::THeldTimers timers;
        const std::optional<vcl::TPoint> screen = FirstLineOnScreen(name);
        TuiGridSite& lines = LinesOf(name).Site();
        const HWND firstWindow = lines.Handle();
        if (!screen) {
            return;
        }
        if (!Controller().EditingController().IsEditing()) {
            ui_test::DoubleClick(lines, lines.ScreenToClient(*screen));
            return;
        }
        PressFirstLineOf(name, vcl::mbLeft);
        const HWND window = WindowFromPoint({screen->X, screen->Y});
        ASSERT_NE(window, firstWindow) << "the second press comes to another window";
        TuiGridSite& site = window == Site().Handle() ? Site() : LinesOf(name).Site();
        ASSERT_EQ(site.Handle(), window) << "the window under the pointer is the orders' or the details'";
        ui_test::Click(site, site.ScreenToClient(*screen));
    }
    // A click on the column's header, left of its filter button.
    void ClickHeaderOf(int32_t column) {
        const vcl::TRect header = HeaderOf(column).Bounds();
        ui_test::Click(Site(), vcl::Point(header.Left + 10, (header.Top + header.Bottom) / 2));
    }
    // The name column's filter drop-down, and a click on the line of name in it.
    void ChooseInNameFilterDropDown(const std::u16string& name) {
        ui_test::Click(Site(), ui_test::CentreOf(HeaderOf(OrderNameColumn).FilterButtonBounds()));
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Controller().FilterPopup().IsShown());
        ui_test::ClickPopupLine(Controller().FilterPopup().ListBox(),
                                Controller().FilterPopup().ListBox().Items().IndexOf(name));
    }

    TuiGridTableView* View = nullptr;
};

using TLeave = std::function<void(GridFilterRowLeavingTest&, const std::u16string&)>;

// Where a way out of the filter row takes the keyboard.
enum class TOutcome {
    Focused,         // to the row acted on, which takes the focus
    FocusedInDetail, // to the detail acted on (its first line), shown under the row that takes the focus
    Removed,         // nowhere: the filter takes the row acted on (or a detail's master) away
    Stays,           // nowhere: the way asks for no row of the records
};

struct TLeavingCase {
    const char* Way;
    std::u16string Target; // the row acted on, by what it shows
    TLeave Leave;
    TOutcome Outcome = TOutcome::Focused;
    int32_t Top = 0;          // the top row, scrolled to before the filter row was entered
    TLeave Prepare = nullptr; // done to the target before the filter row was entered
    TEntry Entry = TagX;
};

TEST_F(GridFilterRowLeavingTest, EveryWayOutFiltersAndFocusesTheRowActedOnFoundAgain) {
    using T = GridFilterRowLeavingTest;
    const auto nameCell = [](const TuiCustomGridRowViewInfo& row) {
        return ui_test::CentreOf(static_cast<const TuiGridDataRowViewInfo&>(row).Cells(OrderNameColumn).Bounds());
    };
    const TLeave clickCell = [nameCell](T& t, const std::u16string& name) { t.ClickOnRow(name, nameCell); };
    const TLeave doubleClickCell = [nameCell](T& t, const std::u16string& name) {
        t.ClickOnRow(name, nameCell, ui_test::DoubleClick);
    };
    const TLeave rightDoubleClickCell = [nameCell](T& t, const std::u16string& name) {
        t.ClickOnRow(name, nameCell,
                     [](vcl::TControl& site, vcl::TPoint point) { ui_test::DoubleClick(site, point, vcl::mbRight); });
    };
    const TLeave clickRow = [](T& t, const std::u16string& name) {
        t.ClickOnRow(name, [](const TuiCustomGridRowViewInfo& row) {
            return vcl::Point(row.Bounds().Right - 10, (row.Bounds().Top + row.Bounds().Bottom) / 2);
        });
    };
    const TLeave clickExpandButton = [](T& t, const std::u16string& name) {
        t.ClickOnRow(name,
                     [](const TuiCustomGridRowViewInfo& row) { return ui_test::CentreOf(row.ExpandButtonBounds()); });
    };
    const TLeave clickIndicator = [](T& t, const std::u16string& name) {
        t.ClickOnRow(name, [&t](const TuiCustomGridRowViewInfo& row) {
            return ui_test::CentreOf(t.Layout().Indicator().RowItemBounds(row));
        });
    };
    const TLeave clickFooter = [](T& t, const std::u16string&) {
        ui_test::Click(t.Site(), ui_test::CentreOf(t.Layout().Footer().Bounds()));
    };
    // Twice, so that the second turns the order and moves the focused record's row.
    const TLeave clickHeaderTwice = [](T& t, const std::u16string&) {
        t.ClickHeaderOf(OrderNameColumn);
        t.ClickHeaderOf(OrderNameColumn);
    };
    const TLeave showLines = [](T& t, const std::u16string& name) { t.ShowLinesOf(name); };
    // Lines enough for the details to scroll, which a middle press would pan.
    const TLeave showScrolledLines = [](T& t, const std::u16string& name) {
        t.View->Level()->Items(0)->SetMaxDetailHeight(60);
        t.ShowLinesOf(name, 20);
        ASSERT_TRUE(t.LinesOf(name).Site().IsVScrollBarVisible());
    };
    const TLeave clickLine = [](T& t, const std::u16string& name) { t.PressFirstLineOf(name, vcl::mbLeft); };
    const TLeave middlePressLine = [](T& t, const std::u16string& name) { t.PressFirstLineOf(name, vcl::mbMiddle); };
    const TLeave doubleClickLine = [](T& t, const std::u16string& name) { t.DoubleClickFirstLineOf(name); };
    const auto press = [](uint16_t key) { return [key](T&, const std::u16string&) { ui_test::PressKey(key); }; };
    const TLeave enterToNextCell = [](T& t, const std::u16string&) {
        t.View->OptionsBehavior().SetGoToNextCellOnEnter(true);
        if (!t.Controller().EditingController().IsEditing()) {
            ui_test::PressKey(VK_F2);
        }
        ui_test::PressKey(VK_RETURN);
    };
    const TLeave focusRowAt = [](T& t, const std::u16string& name) { t.Controller().FocusRowAt(t.RowOf(name)); };
    const TLeave focusRecord = [](T& t, const std::u16string& name) {
        t.Data().ChangeFocusedRecordIndex(T::OrderOf(name));
    };
    using enum TOutcome;
    // Before the filter the rows are [A] r0 r1 r2 [B] r3 r4 [C] r5 r6 ...; after it [A] r0 r2 [C] r6 r8 r9 r11: the
    // rows acted on stand higher, and their old places show other rows.
    const TLeavingCase cases[] = {
        {"a click on a record's cell", u"r2", clickCell},
        {"a click on a record's cell the filter removes", u"r1", clickCell, Removed},
        {"a double click on a record's cell", u"r2", doubleClickCell},
        {"a double click on a record's cell the filter removes", u"r1", doubleClickCell, Removed},
        {"a right double click on a record's cell", u"r2", rightDoubleClickCell},
        {"a right double click on a record's cell the filter removes", u"r1", rightDoubleClickCell, Removed},
        {"a click on a group row", u"[C]", clickRow},
        {"a click on a group row the filter removes", u"[B]", clickRow, Removed},
        {"a click on a group's expand button", u"[C]", clickExpandButton},
        {"a click on a master's expand button", u"r6", clickExpandButton},
        {"a click on a master's expand button the filter removes", u"r5", clickExpandButton, Removed},
        {"a click on a line of a master's details", u"r2", clickLine, FocusedInDetail, 0, showLines},
        {"a click on a line of a master the filter removes", u"r1", clickLine, Removed, 0, showLines},
        {"a middle press on a line of a master the filter removes", u"r1", middlePressLine, Removed, 0,
         showScrolledLines},
        {"a double click on a line of a master's details", u"r2", doubleClickLine, FocusedInDetail, 0, showLines},
        {"a double click on a line of a master the filter removes", u"r1", doubleClickLine, Removed, 0, showLines},
        {"a click on a row's indicator", u"r2", clickIndicator},
        {"a click on a row's indicator the filter removes", u"r1", clickIndicator, Removed},
        {"a click on the footer, for the record focused before", u"r0", clickFooter},
        {"a click on a column's header, twice", u"r0", clickHeaderTwice, Stays},
        {"Tab from the last cell", u"r0", press(VK_TAB)},
        {"Enter to the next cell from the last cell", u"r0", enterToNextCell},
        {"Down", u"r0", press(VK_DOWN)},
        {"Page Down", u"r0", press(VK_NEXT)},
        {"Page Down, scrolled to the last page", u"r0", press(VK_NEXT), Focused, 3},
        {"Tab from the last cell, the entry leaving no order", u"r0", press(VK_TAB), Stays, 0, nullptr, NoTag},
        {"Down, the entry leaving no order", u"r0", press(VK_DOWN), Stays, 0, nullptr, NoTag},
        {"Page Down, the entry leaving no order", u"r0", press(VK_NEXT), Stays, 0, nullptr, NoTag},
        {"the program focusing a row", u"r2", focusRowAt},
        {"the program focusing a row the filter removes", u"r1", focusRowAt, Removed},
        {"the program focusing a record", u"r2", focusRecord},
    };
    for (const bool confirmed : {false, true}) {
        for (const TLeavingCase& c : cases) {
            if (confirmed && c.Outcome == Removed) {
                continue; // a confirmed filter shows no row it removes
            }
            SCOPED_TRACE(std::string(c.Way) + (confirmed ? ", the entry confirmed" : ", the entry left in the editor"));
            StartOver();
            Controller().SetTopRecordIndex(c.Top);
            ui_test::ProcessPendingMessages();
            ASSERT_EQ(Controller().TopRecordIndex(), c.Top);
            if (c.Prepare) {
                c.Prepare(*this, c.Target);
            }
            TypeTagFilter(c.Entry, confirmed);
            if (HasFatalFailure()) {
                return;
            }
            c.Leave(*this, c.Target);
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(Data().GetFilteredRecordCount(), c.Entry.Left) << "the entry filters";
            if (c.Outcome == Removed || c.Outcome == Stays) {
                EXPECT_FALSE(Controller().EditingController().IsEditing()) << "no editor opens";
                if (c.Entry.Left > 0) {
                    EXPECT_EQ(NameAt(Data().GetFocusedRowIndex()), u"r0")
                        << "the record focused before keeps the focus";
                }
                ExpectKeyboardInFilterRow();
                continue;
            }
            EXPECT_FALSE(FilterRow().GetSelected()) << "the keyboard leaves the filter row";
            EXPECT_EQ(FocusedName(), c.Target) << "the row acted on has the focus";
            auto* focused = dynamic_cast<TuiGridTableView*>(Grid->FocusedView());
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused != View, c.Outcome == FocusedInDetail) << "the view acted on has the keyboard";
            if (c.Outcome == FocusedInDetail) {
                EXPECT_EQ(focused->DataController().GetFocusedRecordIndex(), 0) << "the detail's first line, pressed";
            }
            if (c.Target[0] == u'[' || focused->Controller().FocusedItem() == nullptr) {
                continue;
            }
            ExpectTypedIntoFocusedCellOf(*focused);
        }
    }
}

// Changes of the rows that the user did not ask to leave the filter row for, while it has the keyboard with an entry
// confirmed or still in its editor: a filter chosen in a column's drop-down, a sort, the grouping, groups collapsed
// or expanded, a value changed, the focused order deleted, the rows scrolled (a header click is among the ways out
// above). Most of them move the focused record's row or focus another record; the keyboard stays in the filter row.
TEST_F(GridFilterRowLeavingTest, ChangesOfTheRowsNotAskedForKeepTheKeyboardInTheFilterRow) {
    using T = GridFilterRowLeavingTest;
    struct TChange {
        const char* What;
        std::function<void(T&)> Make;
        std::function<void(T&)> Prepare = nullptr; // done before the filter row was entered
    };
    const auto collapseGroupA = [](T& t) { t.Data().Groups().SetRowExpansion(t.RowOf(u"[A]"), false, false); };
    const auto focusR6 = [](T& t) { ASSERT_TRUE(t.Controller().FocusRowAt(t.RowOf(u"r6"))); };
    const TChange changes[] = {
        {"a name chosen in the name column's filter drop-down", [](T& t) { t.ChooseInNameFilterDropDown(u"r2"); }},
        {"the program sorting the names the other way",
         [](T& t) { t.View->Columns(OrderNameColumn)->SetSortOrder(soDescending); }},
        {"the program grouping no more", [](T& t) { t.View->Columns(OrderGroupColumn)->SetGroupIndex(-1); }},
        {"the program collapsing every group", [](T& t) { t.Data().Groups().FullCollapse(); }},
        {"the program collapsing a group above the focused order", collapseGroupA, focusR6},
        {"the program expanding a group above the focused order",
         [](T& t) { t.Data().Groups().SetRowExpansion(t.RowOf(u"[A]"), true, false); },
         [collapseGroupA, focusR6](T& t) {
             focusR6(t);
             collapseGroupA(t);
         }},
        {"the program moving the focused order to another group",
         [](T& t) { t.Data().SetValue(0, OrderGroupColumn, rtl::Variant(u"C")); }},
        {"the program deleting the focused order", [](T& t) { t.Data().DeleteFocused(); }},
        {"the scroll bar scrolling a page", [](T& t) { t.Site().VScrollBar()->ScrollByCode(scPageDown); }},
        {"the wheel scrolling the rows",
         [](T& t) {
             ui_test::MouseWheel(t.Site(), -5 * WHEEL_DELTA,
                                 ui_test::CentreOf(t.Controller().Placement().RowsAreaBounds));
         }},
    };
    for (const bool confirmed : {false, true}) {
        for (const TChange& change : changes) {
            SCOPED_TRACE(std::string(change.What) +
                         (confirmed ? ", the entry confirmed" : ", the entry left in the editor"));
            StartOver();
            if (change.Prepare) {
                change.Prepare(*this);
            }
            TypeTagFilter(TagX, confirmed);
            if (HasFatalFailure()) {
                return;
            }
            change.Make(*this);
            ui_test::ProcessPendingMessages();
            ExpectKeyboardInFilterRow();
        }
    }
}

// A double click whose first press scrolls what it pressed into sight, from under the pointer: a record partly shown
// at the bottom, or the first line of a master's details too tall for the rows below the master, with no filter row
// involved. Windows hands the second press to the window under the pointer by then, as a double click when it is the
// window of the first; either way the double click acts on what the first press acted on, where the keyboard stays.
TEST_F(GridFilterRowLeavingTest, ADoubleClickWhoseFirstPressScrolledActsOnWhatItPressed) {
    // The grid a little lower than the other cases', so that r6, the last order laid out, shows only its top half.
    const auto partlyShownR6 = [this]() -> std::optional<vcl::TPoint> {
        Grid->SetHeight(290);
        StartOver();
        const auto* row = dynamic_cast<const TuiGridDataRowViewInfo*>(Layout().RowOfRecord(RowOf(u"r6")));
        if (row == nullptr || row->Bounds().Bottom <= Controller().Placement().RowsAreaBounds.Bottom) {
            ADD_FAILURE() << "r6 is not partly shown";
            return std::nullopt;
        }
        const vcl::TRect cell = row->Cells(OrderNameColumn).Bounds();
        return Site().ClientToScreen(vcl::Point((cell.Left + cell.Right) / 2, cell.Top + 3));
    };
    const auto firstOfTallLines = [this] {
        StartOver();
        ShowLinesOf(u"r2", 10);
        return FirstLineOnScreen(u"r2");
    };
    struct TScrollingDoubleClick {
        const char* Way;
        std::function<std::optional<vcl::TPoint>()> Place; // the place pressed, on the screen
        vcl::TMouseButton Button;
        bool InDetails; // the first line of r2's details, else r6, is acted on
    };
    const TScrollingDoubleClick doubleClicks[] = {
        {"a double click on a record partly shown", partlyShownR6, vcl::mbLeft, false},
        {"a right double click on a record partly shown", partlyShownR6, vcl::mbRight, false},
        {"a double click on the first line of tall details", firstOfTallLines, vcl::mbLeft, true},
        {"a right double click on the first line of tall details", firstOfTallLines, vcl::mbRight, true},
    };
    for (const TScrollingDoubleClick& c : doubleClicks) {
        SCOPED_TRACE(c.Way);
        Grid->SetHeight(300);
        const std::optional<vcl::TPoint> place = c.Place();
        if (!place) {
            continue;
        }
        const int32_t top = Controller().TopRecordIndex();
        {
            const ui_test::THeldTimers timers;
            ui_test::DoubleClickOnScreen(*place, c.Button);
        }
        ui_test::ProcessPendingMessages();
        EXPECT_NE(Controller().TopRecordIndex(), top) << "the first press scrolled";
        auto* focused = dynamic_cast<TuiGridTableView*>(Grid->FocusedView());
        ASSERT_NE(focused, nullptr);
        if (c.InDetails) {
            EXPECT_EQ(focused, &LinesOf(u"r2")) << "the details pressed have the keyboard";
            EXPECT_EQ(focused->DataController().GetFocusedRecordIndex(), 0) << "on their first line";
        } else {
            EXPECT_EQ(focused, View);
            EXPECT_EQ(FocusedName(), u"r6") << "the record pressed has the focus";
        }
        ExpectTypedIntoFocusedCellOf(*focused);
    }
}

} // namespace
} // namespace ui
