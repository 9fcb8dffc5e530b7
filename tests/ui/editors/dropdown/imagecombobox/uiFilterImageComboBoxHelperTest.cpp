/*
 * Checks the filter helper for image combo boxes: the filter editor it builds from a column's
 * properties, and the operator sets it reports with and without the extended flag.
 */
#include "ui/editors/dropdown/imagecombobox/uiFilterImageComboBoxHelper.h"

#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"

#include <gtest/gtest.h>

namespace {

// The column asks for an edit list, no immediate drop-down and no descriptions. The filter editor
// overrides all three, yet copies the column's items.
TEST(FilterImageComboBoxHelper, MakesAFixedListThatOpensAtOnceAndShowsTheDescriptions) {
    ui::TuiImageComboBoxProperties column(nullptr);
    ui::TuiImageComboBoxItem& item = column.Items().Add();
    item.SetDescription(u"Paid");
    item.SetValue(rtl::Variant(3));
    column.SetShowDescriptions(false);
    column.SetImmediateDropDown(false);
    column.SetDropDownListStyle(ui::lsEditList);

    const ui::TuiFilterImageComboBoxHelper& helper = ui::TuiFilterImageComboBoxHelper::Instance();
    ui::TuiFilterEditPtr editor = ui::CreateFilterEdit(helper, column);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->ClassType().InheritsFrom(ui::TuiImageComboBox::StaticClass()));
    auto& properties = static_cast<ui::TuiImageComboBoxProperties&>(editor->GetEffectiveProperties());
    EXPECT_EQ(properties.DropDownListStyle(), ui::lsFixedList);
    EXPECT_TRUE(properties.ImmediateDropDown());
    EXPECT_TRUE(properties.ShowDescriptions());
    ASSERT_EQ(properties.Items().Count(), 1);
    EXPECT_EQ(properties.Items().Items(0).Description(), u"Paid");
}

TEST(FilterImageComboBoxHelper, OffersEqualityAndBlanknessAndWithExtendedTheListOperators) {
    ui::TuiImageComboBoxProperties column(nullptr);
    const ui::TuiFilterImageComboBoxHelper& helper = ui::TuiFilterImageComboBoxHelper::Instance();
    // The expected masks are fixed values from the helper. With the extended flag, exactly the
    // 0x6000 bits are added to the same base set.
    EXPECT_EQ(helper.GetSupportedOperators(column, nullptr, false).to_ulong(), 1542u);
    EXPECT_EQ(helper.GetSupportedOperators(column, nullptr, true).to_ulong(), 1542u + 0x6000u);
}

} // namespace
