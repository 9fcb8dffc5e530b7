// A column's filter drop-down keeps its entries, their texts and its size from one drop-down to the next while the
// values stay as they were, and makes them anew after a value, the filter, or the column changed.

#include "tests/ui/grid/tableview/FruitGridSupport.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using GridFilterPopupEntriesTest = FruitGridTest;

TEST_F(GridFilterPopupEntriesTest, TheEntriesAreKeptUntilTheValuesChange) {
    const auto lines = [this] {
        std::vector<std::u16string> shown;
        for (int32_t i = 0; i < List().Count(); ++i) {
            shown.push_back(List().Items().Get(i));
        }
        return shown;
    };
    const auto dropDown = [this] {
        PressFilterButton();
        ui_test::ProcessPendingMessages();
        EXPECT_TRUE(Popup().IsShown());
    };
    dropDown();
    EXPECT_TRUE(Popup().EntriesMadeAnew());
    const std::vector<std::u16string> first = lines();
    Popup().CloseUp();
    dropDown();
    EXPECT_FALSE(Popup().EntriesMadeAnew()) << "nothing changed";
    EXPECT_EQ(lines(), first);
    Popup().CloseUp();

    struct TCase {
        const char* Change;
        std::function<void()> Make;
        const char16_t* Shown; // a line the new entries hold
    };
    const TCase changes[] = {
        {"a value", [this] { Data().SetValue(2, 0, rtl::Variant(u"Damson")); }, u"Damson"},
        {"the filter",
         [this] {
             Data().Filter().AddItem(nullptr, &Fruit(), fokEqual, rtl::Variant(u"Apple"), u"Apple");
             Data().Filter().SetActive(true);
         },
         u"Apple"},
        {"the column's setting", [this] { Fruit().Options().SetFilteringPopupMultiSelect(false); }, u"Banana"},
    };
    for (const TCase& change : changes) {
        SCOPED_TRACE(change.Change);
        change.Make();
        ui_test::ProcessPendingMessages();
        dropDown();
        EXPECT_TRUE(Popup().EntriesMadeAnew());
        EXPECT_GE(List().Items().IndexOf(change.Shown), 0);
        Popup().CloseUp();
    }
}

} // namespace
} // namespace ui
