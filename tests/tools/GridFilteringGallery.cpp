/*
 * Lays out one grid for each gallery look, two to a row, each a table view of seven fruits and
 * their colours. Every view shows the filtering aids: column filter buttons, the filter box, the
 * filter row and the navigator. Each view is given two recent filters on its fruit column, with
 * the second one active. Even and odd positions apply filter row edits differently, and the units
 * are started around the form's run and ended in reverse.
 */
#include "tests/tools/GridFilteringGallery.h"

#include "rtl/variants/Variant.h"
#include "tests/tools/GalleryLooks.h"
#include "tests/ui/editors/filtercontrol/FilterControlUnits.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "ui/editors/uiDefaultEditors.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/uiGridUnit.h"
#include "vcl/forms/Form.h"
#include "vcl/stdctrls/Label.h"

#include <iterator>

namespace gallery {

namespace {

constexpr int32_t FilteringGridWidth = 360;
constexpr int32_t FilteringGridHeight = 130;
constexpr int32_t FilteringLabelHeight = 18;
constexpr int32_t FilteringGap = 10;
constexpr int32_t FilteringGridColumns = 2;
// This array is paired by index with FilteringColours, and the record count comes from it, so the
// colours need at least as many entries.
const char16_t* const FilteringFruits[] = {u"Apple", u"Banana", u"Cherry", u"Apple", u"Banana", u"Apple", u"Date"};
const char16_t* const FilteringColours[] = {u"red", u"yellow", u"red", u"green", u"green", u"red", u"brown"};

void FillFilteringView(ui::TuiGridTableView& view) {
    // Between BeginUpdate and EndUpdate the view takes the two columns and all seven records as
    // one batch.
    view.BeginUpdate();
    for (const char16_t* caption : {u"Fruit", u"Colour"}) {
        ui::TuiGridColumn* column = view.CreateColumn();
        view.DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
        column->SetCaption(caption);
        column->SetWidth(150);
    }
    ui::TuiGridDataController& data = view.DataController();
    data.SetRecordCount(static_cast<int32_t>(std::size(FilteringFruits)));
    for (int32_t record = 0; record < static_cast<int32_t>(std::size(FilteringFruits)); ++record) {
        data.SetValue(record, 0, rtl::Variant(FilteringFruits[record]));
        data.SetValue(record, 1, rtl::Variant(FilteringColours[record]));
    }
    view.EndUpdate();
}

// Two filters kept among the recent ones, the last of them in force.
void FilterFilteringView(ui::TuiGridTableView& view) {
    ui::TuiDataFilterCriteria& filter = view.DataController().Filter();
    ui::TuiGridColumn& fruit = *view.Columns(0);
    for (const char16_t* value : {u"Cherry", u"Apple"}) {
        // The criteria are cleared on each pass so that each recent entry holds only its own
        // condition; the loop leaves Fruit = Apple in the criteria.
        filter.ClearConditions();
        filter.AddItem(nullptr, &fruit, ui::fokEqual, rtl::Variant(value), value);
        view.Filtering().AddFilterToMRU();
    }
    // Activating the filter leaves only the Apple rows in view, which are records 0, 3 and 5 of
    // the seven.
    filter.SetActive(true);
}

void FillGridFilteringGallery(vcl::TForm& form) {
    int32_t index = 0;
    for (const TGalleryLook& look : GalleryLooks) {
        // Index 3 (Office11) goes to column 1 of row 1, at left 10 + 370 = 380 and top 10 + 158 =
        // 168.
        const int32_t left = FilteringGap + index % FilteringGridColumns * (FilteringGridWidth + FilteringGap);
        const int32_t top =
            FilteringGap + index / FilteringGridColumns * (FilteringLabelHeight + FilteringGridHeight + FilteringGap);
        auto* label = new vcl::TLabel(&form);
        label->SetParent(&form);
        label->SetBounds(left, top, FilteringGridWidth, FilteringLabelHeight);
        label->SetCaption(look.Name);
        auto* grid = new ui::TuiGrid(&form);
        grid->SetParent(&form);
        grid->SetBounds(left, top + FilteringLabelHeight, FilteringGridWidth, FilteringGridHeight);
        ApplyGalleryLook(grid->LookAndFeel(), look);
        auto* view = new ui::TuiGridTableView(&form);
        grid->Levels().Add().SetGridView(view);
        view->OptionsView().SetGroupByBox(false);
        view->OptionsView().SetShowColumnFilterButtons(ui::sfbAlways);
        view->OptionsView().SetNavigator(true);
        view->FilterBox().SetVisible(ui::fvAlways);
        view->FilterRow().SetVisible(true);
        // Even positions apply filter row edits at once and odd ones on leaving the cell, so every
        // row of the layout shows both behaviours side by side.
        view->FilterRow().SetApplyChanges(index % 2 == 0 ? ui::fracImmediately : ui::fracOnCellExit);
        FillFilteringView(*view);
        FilterFilteringView(*view);
        ++index;
    }
    // Eight looks give (8 + 1) / 2 = 4 rows, so the client area is 750 by 642.
    const int32_t rows = (index + FilteringGridColumns - 1) / FilteringGridColumns;
    form.SetClientWidth(FilteringGap + FilteringGridColumns * (FilteringGridWidth + FilteringGap));
    form.SetClientHeight(FilteringGap + rows * (FilteringLabelHeight + FilteringGridHeight + FilteringGap));
}

} // namespace

int ShowGridFilteringGallery() {
    ui::InitializeEditFrameworkUnit();
    int result = 0;
    {
        // The units come up after the edit framework, and the default editors and the grid after
        // the units. The grid and the default editors end inside the braces, before the units'
        // destructor runs, and the framework ends last.
        const ui_test::TFilterControlUnits units;
        ui::InitializeDefaultEditorsUnit();
        ui::InitializeGridUnit();
        result = RunGalleryForm(u"Painter gallery, grid filtering", FillGridFilteringGallery);
        ui::FinalizeGridUnit();
        ui::FinalizeDefaultEditorsUnit();
    }
    ui::FinalizeEditFrameworkUnit();
    return result;
}

} // namespace gallery
