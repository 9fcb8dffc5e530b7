/*
 * Sets up a grid on which tests open the Fruit column's filter popup with a real click on its
 * header button, then read the filter back. SetUp sizes the grid, gives it a level showing the
 * view, turns editing off, keeps the filter buttons shown and fills the records. The helpers then
 * work in a chain: from the laid-out header's button bounds to a click point, from the
 * controller's popup to its list box and lines, and from the data controller's filter tree back to
 * plain strings. Every helper goes through View, which only SetUp sets.
 */
#pragma once
// A laid-out table view of fruits on a shown form, for the tests of filtering it as a user does: a text column
// "Fruit" (six records, three distinct values) and a column of the record numbers, filter buttons always shown.

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridPopupListSupport.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/popups/uiGridFilterPopup.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <string>
#include <vector>

namespace ui {

class FruitGridTest : public ui_test::GridOnFormTest {
protected:
    FruitGridTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        // The view is created with the form as its owner; TearDown only closes a popup left open.
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        View->OptionsData().SetEditing(false);
        // With sfbAlways the header has a filter button to locate and click without the pointer
        // first resting on the column.
        View->OptionsView().SetShowColumnFilterButtons(sfbAlways);
        // Six records give Apple three times, Banana twice and Cherry once, so the popup lists
        // three values with different counts.
        Fill({u"Apple", u"Banana", u"Cherry", u"Apple", u"Banana", u"Apple"});
    }
    void TearDown() override {
        // ExistingFilterPopup is used here rather than FilterPopup, so the popup is only closed
        // when it was shown.
        if (TuiGridFilterPopup* popup = View->Controller().ExistingFilterPopup(); popup && popup->IsShown()) {
            popup->CloseUp();
        }
    }
    // One text column "Fruit", 150 pixels wide, then a second column of the record numbers.
    void Fill(const std::vector<std::u16string>& fruits) {
        for (const char16_t* caption : {u"Fruit", u"Number"}) {
            TuiGridColumn* column = View->CreateColumn();
            // Both columns, the record numbers too, take the string value type, so the numbers are
            // held and compared as text.
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(caption);
            column->SetWidth(150);
        }
        SetRecords(fruits);
    }
    void SetRecords(const std::vector<std::u16string>& fruits) {
        View->BeginUpdate();
        // The record count is set first; SetValue then fills rows 0 to size-1 of both columns.
        Data().SetRecordCount(static_cast<int32_t>(fruits.size()));
        for (int32_t record = 0; record < static_cast<int32_t>(fruits.size()); ++record) {
            Data().SetValue(record, 0, rtl::Variant(fruits[record].c_str()));
            // Only the last digit of the record index is kept: record 3 gives u"3", record 13
            // would also give u"3".
            Data().SetValue(record, 1, rtl::Variant(std::u16string(1, u'0' + record % 10).c_str()));
        }
        View->EndUpdate();
        // Lets the queued messages run before a test reads the header or clicks.
        ui_test::ProcessPendingMessages();
    }
    TuiGridDataController& Data() { return View->DataController(); }
    TuiGridColumn& Fruit() { return *View->Columns(0); }
    TuiGridColumnHeaderViewInfo& Header() {
        // Assumes the view's ViewInfo is a table view info; header 0 is the Fruit column's.
        return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).ColumnHeaders(0);
    }
    vcl::TPoint FilterButtonCentre() {
        const vcl::TRect button = Header().FilterButtonBounds();
        // Integer midpoint of the button: Left 130 and Right 146 give x 138.
        return vcl::Point((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
    }
    void PressFilterButton() { ui_test::Click(View->Site(), FilterButtonCentre()); }
    TuiGridFilterPopup& Popup() { return View->Controller().FilterPopup(); }
    TuiGridFilterPopupListBox& List() { return Popup().ListBox(); }
    // Looks the text up among the popup list's items, as the list holds them.
    int32_t LineOf(const std::u16string& text) { return List().Items().IndexOf(text); }
    vcl::TPoint LinePoint(int32_t index, bool onCheckBox = false) {
        return ui_test::PopupLinePoint(List(), index, onCheckBox);
    }
    void ClickLine(int32_t index, bool onCheckBox = false) { ui_test::ClickPopupLine(List(), index, onCheckBox); }
    void ClickCheckBox(int32_t index) { ClickLine(index, true); }
    // The values the filter asks of the column, in the order of its conditions.
    std::vector<std::u16string> FilteredValues() {
        std::vector<std::u16string> values;
        // Starts from the filter's root list; CollectValues descends into any nested groups.
        CollectValues(Data().Filter().Root(), values);
        return values;
    }
    static void CollectValues(const TuiFilterCriteriaItemList& list, std::vector<std::u16string>& values) {
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            // Conditions add their display value; groups are walked in place, so a group's values
            // come where the group stands. Other item kinds add nothing.
            if (const auto* condition = dynamic_cast<const TuiFilterCriteriaItem*>(list.GetItem(i))) {
                values.push_back(condition->DisplayValue());
            } else if (const auto* group = dynamic_cast<const TuiFilterCriteriaItemList*>(list.GetItem(i))) {
                CollectValues(*group, values);
            }
        }
    }
    // Counts the entries the view's filtering keeps as recently used filters.
    int32_t RecentFilterCount() { return View->Filtering().MRUItems().GetCount(); }

    TuiGridTableView* View = nullptr;
};

} // namespace ui
