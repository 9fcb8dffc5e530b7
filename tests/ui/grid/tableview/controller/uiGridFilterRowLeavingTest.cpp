// Leaving the filter row for the records as a user does, with what was typed into it confirmed by Enter or still in
// its editor: a click on a data cell, a group row, a group's or a master's expand button, a row's indicator or the
// footer, Tab, Enter, Down, Page Down, or the program focusing a record. Whatever the way, the entry filters, the
// keyboard leaves the filter row and the focus lands on the row acted on, found again among the rows the filter left;
// a row the filter took away takes nothing: the click or the call only filters, and no editor opens.

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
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

std::u16string OrderNameOf(int32_t order) {
    const std::string name = "r" + std::to_string(order);
    return {name.begin(), name.end()};
}

// The orders grouped by A, B and C on a grid whose level has a child level of lines, so that each order is a master
// row; the filter row, the indicator and the footer shown; Tab steps from the last cell on to the next row.
class GridFilterRowLeavingTest : public ui_test::GridOnFormTest {
protected:
    GridFilterRowLeavingTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TuiGridTableView(Form.get());
        TuiGridLevel& level = Grid->Levels().Add();
        level.SetGridView(View);
        level.Add().SetGridView(new TuiGridTableView(Form.get()));
        for (const char16_t* caption : {u"Name", u"Group", u"Tag"}) {
            TuiGridColumn* column = View->CreateColumn();
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(caption);
            column->SetWidth(100);
        }
        View->BeginUpdate();
        Data().SetRecordCount(TaggedOrderCount);
        FillOrders();
        View->Columns(OrderGroupColumn)->SetGroupIndex(0);
        View->OptionsView().SetIndicator(true);
        View->OptionsView().SetFooter(true);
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
    // No filter, no edit, no option a case set, every group and no order open, r0 focused at the top.
    void StartOver() {
        Controller().EditingController().CloseEditor(false);
        Data().Cancel();
        FilterRow().SetSelected(false);
        FilterRow().SetValue(OrderTagColumn, rtl::Variant::Null());
        FillOrders();
        View->OptionsBehavior().SetGoToNextCellOnEnter(false);
        Data().Groups().FullExpand();
        Data().CollapseAllDetails();
        Controller().SetTopRecordIndex(0);
        View->Site().SetFocus();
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
    // A click on the part of the laid-out row that shows name; a failure when no row shows it.
    void ClickOnRow(const std::u16string& name,
                    const std::function<vcl::TPoint(const TuiCustomGridRowViewInfo&)>& part) {
        const TuiCustomGridRowViewInfo* row = Layout().RowOfRecord(RowOf(name));
        if (row == nullptr) {
            ADD_FAILURE() << "row " << RowOf(name) << " is not laid out";
            return;
        }
        ui_test::Click(Site(), part(*row));
    }
    // The filter row's cell under the column's header.
    vcl::TPoint FilterCellOf(int32_t column) {
        const vcl::TRect row = Layout().SpecialRows(0).ContentBounds();
        for (int32_t i = 0; i < Layout().ColumnHeaderCount(); ++i) {
            const vcl::TRect header = Layout().ColumnHeaders(i).Bounds();
            if (&Layout().ColumnHeaders(i).Column() == View->Columns(column)) {
                return vcl::Point((header.Left + header.Right) / 2, (row.Top + row.Bottom) / 2);
            }
        }
        ADD_FAILURE() << "no header of column " << column;
        return {};
    }
    // The filter row's tag cell, clicked, holds "x", left in its editor or confirmed with Enter.
    void TypeTagFilter(bool confirmed) {
        ui_test::Click(Site(), FilterCellOf(OrderTagColumn));
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(FilterRow().GetSelected());
        ui_test::TypeText(u"x");
        ASSERT_TRUE(Controller().EditingController().IsEditing());
        if (confirmed) {
            ui_test::PressKey(VK_RETURN);
            ui_test::ProcessPendingMessages();
            ASSERT_EQ(Data().GetFilteredRecordCount(), FilteredOrderCount);
        }
    }

    TuiGridTableView* View = nullptr;
};

using TLeave = std::function<void(GridFilterRowLeavingTest&, const std::u16string&)>;

struct TLeavingCase {
    const char* Way;
    std::u16string Target; // the row acted on, by what it shows, which takes the focus
    TLeave Leave;
    bool Removed = false; // the filter takes the target away
    int32_t Top = 0;      // the top row, scrolled to before the filter row was entered
};

TEST_F(GridFilterRowLeavingTest, EveryWayOutFiltersAndFocusesTheRowActedOnFoundAgain) {
    using T = GridFilterRowLeavingTest;
    const TLeave clickCell = [](T& t, const std::u16string& name) {
        t.ClickOnRow(name, [](const TuiCustomGridRowViewInfo& row) {
            return ui_test::CentreOf(static_cast<const TuiGridDataRowViewInfo&>(row).Cells(OrderNameColumn).Bounds());
        });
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
        t.Data().ChangeFocusedRecordIndex(std::stoi(std::string(name.begin() + 1, name.end())));
    };
    // Before the filter the rows are [A] r0 r1 r2 [B] r3 r4 [C] r5 r6 ...; after it [A] r0 r2 [C] r6 r8 r9 r11: the
    // rows acted on stand higher, and their old places show other rows.
    const TLeavingCase cases[] = {
        {"a click on a record's cell", u"r2", clickCell},
        {"a click on a record's cell the filter removes", u"r1", clickCell, true},
        {"a click on a group row", u"[C]", clickRow},
        {"a click on a group row the filter removes", u"[B]", clickRow, true},
        {"a click on a group's expand button", u"[C]", clickExpandButton},
        {"a click on a master's expand button", u"r6", clickExpandButton},
        {"a click on a master's expand button the filter removes", u"r5", clickExpandButton, true},
        {"a click on a row's indicator", u"r2", clickIndicator},
        {"a click on a row's indicator the filter removes", u"r1", clickIndicator, true},
        {"a click on the footer, for the record focused before", u"r0", clickFooter},
        {"Tab from the last cell", u"r0", press(VK_TAB)},
        {"Enter to the next cell from the last cell", u"r0", enterToNextCell},
        {"Down", u"r0", press(VK_DOWN)},
        {"Page Down", u"r0", press(VK_NEXT)},
        {"Page Down, scrolled to the last page", u"r0", press(VK_NEXT), false, 3},
        {"the program focusing a row", u"r2", focusRowAt},
        {"the program focusing a row the filter removes", u"r1", focusRowAt, true},
        {"the program focusing a record", u"r2", focusRecord},
    };
    for (const bool confirmed : {false, true}) {
        for (const TLeavingCase& c : cases) {
            if (confirmed && c.Removed) {
                continue; // a confirmed filter shows no row it removes
            }
            SCOPED_TRACE(std::string(c.Way) + (confirmed ? ", the entry confirmed" : ", the entry left in the editor"));
            StartOver();
            Controller().SetTopRecordIndex(c.Top);
            ui_test::ProcessPendingMessages();
            ASSERT_EQ(Controller().TopRecordIndex(), c.Top);
            TypeTagFilter(confirmed);
            if (HasFatalFailure()) {
                return;
            }
            c.Leave(*this, c.Target);
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(Data().GetFilteredRecordCount(), FilteredOrderCount) << "the entry filters";
            if (c.Removed) {
                EXPECT_TRUE(FilterRow().GetSelected()) << "the keyboard stays in the filter row";
                EXPECT_FALSE(Controller().EditingController().IsEditing()) << "no editor opens";
                EXPECT_EQ(NameAt(Data().GetFocusedRowIndex()), u"r0") << "the record focused before keeps the focus";
                continue;
            }
            EXPECT_FALSE(FilterRow().GetSelected()) << "the keyboard leaves the filter row";
            EXPECT_EQ(FocusedName(), c.Target) << "the row acted on has the focus";
            if (c.Target[0] == u'[' || Controller().FocusedItem() == nullptr) {
                continue;
            }
            // What is typed next goes into the record acted on.
            const int32_t record = Data().GetFocusedRecordIndex();
            const int32_t column = Controller().FocusedItem()->Index();
            if (Controller().EditingController().IsEditing()) {
                ui_test::PressKey(VK_ESCAPE);
            }
            ui_test::TypeText(u"7");
            ui_test::PressKey(VK_RETURN);
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(Value(record, column), u"7") << "typed into the record acted on";
        }
    }
}

} // namespace
} // namespace ui
