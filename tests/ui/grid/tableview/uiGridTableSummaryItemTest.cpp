/*
 * Tests the summary item classes of a table view and the column summary settings that create them.
 * Setting a column's footer kind fills the data controller's footer collection with table summary
 * items linked to that column. Groups, links and items added to the summary collections are also
 * of the table classes. Other tests cover how an item stores its column, by ID or by name, and
 * restores it. They also check which sources a column summary and an item accept in Assign.
 */
#include "ui/grid/tableview/uiGridTableSummaryItem.h"

#include "rtl/core/Exceptions.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridColumnSummary.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

class GridTableSummaryItemTest : public ui_test::GridOnFormTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        // The three columns get names so that an item can store its column by name. The Rate
        // column is column 2.
        for (const char16_t* name : {u"Quantity", u"Amount", u"Rate"}) {
            View->CreateColumn()->SetName(name);
        }
    }
    // Items of the summary footer, which hold one summary item per column with a footer summary.
    TuiDataSummaryItems& Footer() const { return View->DataController().Summary().FooterSummaryItems(); }

    TuiGridTableView* View = nullptr;
};

TEST_F(GridTableSummaryItemTest, TheViewsSummaryCollectionsHoldItemsOfTheTableClasses) {
    // Setting a footer kind creates the column's footer item. This view has no other summaries, so
    // the new item sits at index 0.
    View->Columns(1)->Summary().SetFooterKind(skSum);
    auto* item = dynamic_cast<TuiGridTableSummaryItem*>(&Footer().GetItem(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Column(), View->Columns(1));
    EXPECT_TRUE(item->VisibleForCustomization());
    // A new summary group, its new link and its new item are each created as a table class, so the
    // link can point at a column.
    TuiDataSummaryGroup& group = View->DataController().Summary().SummaryGroups().AddGroup();
    auto* link = dynamic_cast<TuiGridTableSummaryGroupItemLink*>(&group.Links().AddLink());
    ASSERT_NE(link, nullptr);
    link->SetColumn(View->Columns(2));
    EXPECT_EQ(link->Column(), View->Columns(2));
    EXPECT_NE(dynamic_cast<TuiGridTableSummaryItem*>(&group.SummaryItems().AddItem()), nullptr);
}

TEST_F(GridTableSummaryItemTest, AnItemStoresItsColumnByStoredNameAndRestoresIt) {
    auto& item = static_cast<TuiGridTableSummaryItem&>(Footer().AddItem());
    std::vector<rtl::UnicodeString> names;
    item.GetStoredProperties(names);
    // The column is stored first, ahead of the kind, position, format and sort flag, so it is read
    // back before the other properties.
    EXPECT_EQ(names, (std::vector<rtl::UnicodeString>{u"Column", u"Kind", u"Position", u"Format", u"Sorted"}));
    EXPECT_TRUE(item.GetStoredObjectName().empty());
    rtl::Variant value;
    item.GetStoredPropertyValue(u"Column", value);
    // An item without a column stores an empty column value.
    EXPECT_EQ(rtl::VarToStr(value), u"");

    struct TCase {
        bool StoringNames;
        const char16_t* StoredName;
    };
    // Without stored names the column is stored by its ID, here "2" for the third column. With
    // names it is stored by its name. Clearing the column and reading the value back must restore
    // the same column in both modes.
    for (const TCase& test : {TCase{false, u"2"}, TCase{true, u"Rate"}}) {
        SCOPED_TRACE(test.StoringNames ? "by name" : "by ID");
        View->SetStoringNames(test.StoringNames);
        item.SetColumn(View->Columns(2));
        item.GetStoredPropertyValue(u"Column", value);
        EXPECT_EQ(rtl::VarToStr(value), test.StoredName);
        item.SetColumn(nullptr);
        item.SetStoredPropertyValue(u"Column", value);
        EXPECT_EQ(item.Column(), View->Columns(2));
    }
    // An empty value, an ID that matches no column and a name that matches no column each clear
    // the item's column; none of them keeps the previous column.
    for (const char16_t* unknown : {u"", u"7", u"Rate2"}) {
        item.SetColumn(View->Columns(0));
        item.SetStoredPropertyValue(u"Column", rtl::Variant(rtl::UnicodeString(unknown)));
        EXPECT_EQ(item.Column(), nullptr);
    }
}

// A column's summary and its options are settings of the item's family: one takes the other without a change, while
// a source from outside the family is refused.
TEST_F(GridTableSummaryItemTest, AColumnSummaryTakesItsFamilyAndItsOwnKindAndRefusesOtherSources) {
    TuiGridColumn& quantity = *View->Columns(0);
    TuiGridColumn& amount = *View->Columns(1);
    amount.Summary().SetFooterFormat(u"0.00");
    amount.Summary().SetFooterKind(skSum);
    // Column summaries assign from each other, copying the footer kind and the footer format.
    quantity.Summary().Assign(&amount.Summary());
    EXPECT_EQ(quantity.Summary().FooterKind(), skSum);
    EXPECT_EQ(quantity.Summary().FooterFormat(), u"0.00");

    amount.Options().SetSorting(false);
    // Assigning across the summary and option settings of the same family changes nothing.
    // Quantity keeps its sum kind, and its sorting stays on even though amount's sorting is off.
    quantity.Summary().Assign(&amount.Options());
    quantity.Options().Assign(&amount.Summary());
    EXPECT_EQ(quantity.Summary().FooterKind(), skSum);
    EXPECT_TRUE(quantity.Options().Sorting());
    // The summary's item is the column itself, not a separate summary item object.
    EXPECT_EQ(&quantity.Summary().Item(), &quantity);
    // The view's options are outside the family, so Assign throws instead of ignoring them.
    EXPECT_THROW(quantity.Summary().Assign(&View->OptionsView()), rtl::Exception);
}

TEST_F(GridTableSummaryItemTest, AssignCopiesTheDisplayTextAndTheCustomizationFlag) {
    auto& source = static_cast<TuiGridTableSummaryItem&>(Footer().AddItem());
    source.SetColumn(View->Columns(0));
    source.SetKind(skCount);
    source.SetDisplayText(u"Lines");
    source.SetVisibleForCustomization(false);
    auto& copy = static_cast<TuiGridTableSummaryItem&>(Footer().AddItem());
    // Assign copies the column and kind, and also the display text and the customization flag set
    // on the source.
    copy.Assign(&source);
    EXPECT_EQ(copy.Column(), View->Columns(0));
    EXPECT_EQ(copy.Kind(), skCount);
    EXPECT_EQ(copy.DisplayText(), u"Lines");
    EXPECT_FALSE(copy.VisibleForCustomization());
}

} // namespace
} // namespace ui
