// A column's filter drop-down keeps its entries, their texts and its size from one drop-down to the next while the
// values stay as they were, and makes them anew after a value, the filter, or the column changed. Its list reads the
// lines where the entries keep them: they are painted, measured and searched from there.

#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/ui/grid/tableview/FruitGridSupport.h"
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"

#include <algorithm>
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

// Typing selects the first line that begins with what was typed, in any case, as long as the user does not pause.
TEST_F(GridFilterPopupEntriesTest, TypingSelectsTheFirstLineThatBeginsWithIt) {
    SetRecords({u"Apple", u"Banana", u"Cherry", u"Blackberry", u"Apricot", u"Banana"});
    Fruit().Options().SetFilteringPopupMultiSelect(false);
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    List().SetAutoCompleteDelay(60000);
    struct TCase {
        const char16_t* Typed;
        const char16_t* Selected;
    };
    const TCase cases[] = {{u"b", u"Banana"}, {u"L", u"Blackberry"}, {u"x", u"Blackberry"}};
    for (const TCase& typed : cases) {
        ui_test::TypeText(typed.Typed);
        EXPECT_EQ(List().ItemIndex(), LineOf(typed.Selected)) << "after " << rtl::UnicodeToUtf8(typed.Typed);
    }
    EXPECT_TRUE(Popup().IsShown());
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(FilteredValues(), std::vector<std::u16string>{u"Blackberry"});
}

// The item's OnGetFilterDisplayText changes what a line shows: the list shows, measures and searches the changed texts,
// and the entries keep theirs.
TEST_F(GridFilterPopupEntriesTest, TheLinesShowTheTextsTheItemMakesOfTheEntries) {
    Fruit().Options().SetFilteringPopupMultiSelect(false);
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    const int32_t plainWidth = List().Width();
    const int32_t cherry = LineOf(u"Cherry");
    const int32_t apple = LineOf(u"Apple");
    Popup().CloseUp();
    const std::u16string longText = u"Cherry, the sour ones from the north orchard";
    Fruit().SetOnGetFilterDisplayText(
        [longText](TuiCustomGridTableItem&, const rtl::Variant& value, rtl::UnicodeString& text) {
            if (rtl::VarToStr(value) == u"Cherry") {
                text = longText;
            }
        });
    PressFilterButton();
    ASSERT_TRUE(Popup().IsShown());
    EXPECT_EQ(List().InnerListBox().ItemText(cherry), longText);
    EXPECT_EQ(Popup().ValueList().GetItem(cherry).DisplayText, u"Cherry");
    EXPECT_GT(List().Width(), plainWidth) << "measured with the longer line";

    // Each line is painted from its own text: the changed one's ink reaches far past the plain value's.
    ui_test::TDibSurface surface(List().Width(), List().Height());
    ui_test::PaintControl(List(), surface, vcl::clWhite);
    const auto inkRight = [&](int32_t index) {
        const vcl::TRect line = List().GetItemRectInContainer(index);
        const vcl::TColor background = surface.Pixel(line.Left + 1, line.Top + 1);
        int32_t right = line.Left;
        for (int32_t y = line.Top + 1; y < line.Bottom - 1; ++y) {
            for (int32_t x = line.Left + 1; x < line.Right - 1; ++x) {
                if (surface.Pixel(x, y) != background) {
                    right = std::max(right, x);
                }
            }
        }
        return right;
    };
    EXPECT_GT(inkRight(cherry), inkRight(apple) + 100);

    ui_test::TypeText(u"cherry,");
    EXPECT_EQ(List().ItemIndex(), cherry) << "searched in the changed text";
}

// The list is as wide as its widest line wherever that line's value was read and sorted to, and only the entries the
// list holds count: a value the item's OnGetFilterValues takes out leaves no width behind, an entry it adds has its
// own.
TEST_F(GridFilterPopupEntriesTest, TheListIsAsWideAsTheWidestLineItShows) {
    const std::u16string longText = u"Cherry, the sour ones from the north orchard";
    Fruit().Options().SetFilteringPopupMultiSelect(false);
    const auto listWidth = [this](const std::vector<std::u16string>& records, TuiGridGetFilterValuesEvent handler) {
        SetRecords(records);
        Fruit().SetOnGetFilterValues(std::move(handler));
        PressFilterButton();
        ui_test::ProcessPendingMessages();
        EXPECT_TRUE(Popup().IsShown());
        const int32_t width = List().Width();
        Popup().CloseUp();
        return width;
    };
    const std::vector<std::u16string> plainRecords = {u"Apple", u"Banana", u"Cherry", u"Apple"};
    const int32_t plainWidth = listWidth(plainRecords, nullptr);
    const int32_t longWidth = listWidth({u"Apple", u"Banana", longText, u"Cherry"}, nullptr);
    ASSERT_GT(longWidth, plainWidth + 50);

    const auto takeOutLong = [longText](TuiCustomGridTableItem&, TuiGridFilterValueList& valueList) {
        for (int32_t index = 0; index < valueList.GetCount(); ++index) {
            if (valueList.GetDisplayText(index) == longText) {
                valueList.DeleteItem(index);
                return;
            }
        }
    };
    const auto addLong = [longText](TuiCustomGridTableItem&, TuiGridFilterValueList& valueList) {
        valueList.AddValueEntry(fviValue, rtl::Variant(longText.c_str()), longText, true);
    };
    struct TCase {
        const char* Name;
        std::vector<std::u16string> Records;
        TuiGridGetFilterValuesEvent Handler;
        int32_t Width;
    };
    const TCase cases[] = {
        {"the long value read first", {longText, u"Apple", u"Banana", u"Cherry"}, nullptr, longWidth},
        {"the long value read last", {u"Banana", u"Cherry", u"Apple", longText}, nullptr, longWidth},
        {"the long value read twice", {longText, u"Apple", longText, u"Cherry"}, nullptr, longWidth},
        {"the long value taken out", {u"Apple", longText, u"Banana", u"Cherry"}, takeOutLong, plainWidth},
        {"a long entry added", plainRecords, addLong, longWidth},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(listWidth(test.Records, test.Handler), test.Width);
    }
}

} // namespace
} // namespace ui
