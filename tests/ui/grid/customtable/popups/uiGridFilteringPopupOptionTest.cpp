// A column's FilteringPopup read as a user meets it: off, its header shows no filter button and a click where the
// button was opens no drop-down; on again, the button is back and drops the values down.

#include "tests/support/ui/DibSurface.h"
#include "tests/ui/grid/tableview/FruitGridSupport.h"
#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using GridFilteringPopupOptionTest = FruitGridTest;

TEST_F(GridFilteringPopupOptionTest, WithoutItTheHeaderShowsNoFilterButtonAndAClickThereOpensNothing) {
    const vcl::TRect button = Header().FilterButtonBounds();
    ASSERT_FALSE(button.IsEmpty());
    const vcl::TPoint centre = FilterButtonCentre();
    ui_test::TDibSurface withButton(View->Site().Width(), View->Site().Height());
    ui_test::PaintControl(View->Site(), withButton);

    Fruit().Options().SetFilteringPopup(false);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Header().HasFilterButton());
    ui_test::TDibSurface without(View->Site().Width(), View->Site().Height());
    ui_test::PaintControl(View->Site(), without);
    EXPECT_NE(withButton.PixelsIn(button), without.PixelsIn(button)) << "the button is no longer drawn";
    ui_test::Click(View->Site(), centre);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(View->Controller().ExistingFilterPopup() == nullptr || !Popup().IsShown());
    EXPECT_TRUE(View->Columns(1)->Options().FilteringPopup()) << "the other column keeps its own setting";
    EXPECT_TRUE(static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).ColumnHeaders(1).HasFilterButton());

    Fruit().Options().SetFilteringPopup(true);
    ui_test::ProcessPendingMessages();
    PressFilterButton();
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_EQ(Popup().Item(), &Fruit());
}

// A BLOB editor cannot filter: its column shows no filter button whatever its options say.
TEST_F(GridFilteringPopupOptionTest, AColumnWhoseEditorCannotFilterShowsNoFilterButton) {
    ASSERT_TRUE(Header().HasFilterButton());
    Fruit().SetPropertiesClass(&TuiBlobEditProperties::StaticClass());
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Fruit().Options().FilteringPopup());
    EXPECT_FALSE(Header().HasFilterButton());
    EXPECT_FALSE(Fruit().CanFilter(false));
}

} // namespace
} // namespace ui
