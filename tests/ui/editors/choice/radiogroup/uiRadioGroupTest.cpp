// The button group through the radio group: columns and the items' places, one button per item following the items,
// the arrow keys between them; and the radio group's values: items selected by value or caption, the default value
// and caption, ItemIndex, the change notice, ImmediatePost, items that arrive inside an update, actions its buttons do
// not take, and its start-up.

#include "ui/editors/choice/radiogroup/uiRadioGroup.h"

#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/core/objects/uiClassRegistries.h"
#include "ui/editors/choice/radiogroup/uiFilterRadioGroupHelper.h"
#include "ui/editors/choice/radiogroup/uiRadioGroupViewData.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"
#include "ui/editors/framework/control/uiInplaceEditList.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "vcl/actions/BasicAction.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Win32.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ui {
namespace {

// Tests the button-group and radio-group editors through their properties, their view data, live
// controls on a form, the in-place list and the filter helper. The free tests build properties
// objects with no owner and check column balancing, capability bits, item notices and item
// rectangles, while TSizedRadioCell builds view data for sizing checks. The uiRadioGroupTest
// fixture shows a captioned group on a new form, and its helpers reach items and buttons through
// Properties(). uiRadioGroupInplace takes its editor from an in-place list and frees the list in
// TearDown. Tests call ProcessPendingMessages after a change so queued layout and focus work is
// done before they check. AddItems appends one item per caption, in order.
void AddItems(TuiCustomButtonGroupProperties& properties, std::initializer_list<const char16_t*> captions) {
    for (const char16_t* caption : captions) {
        static_cast<TuiButtonGroupItem*>(properties.Items().Add())->SetCaption(caption);
    }
}

TEST(uiButtonGroupProperties, ColumnsBelowOneReadOneAndTheColumnsBalance) {
    TuiCustomButtonGroupProperties properties(nullptr);
    // Zero and negative column counts both read back as 1.
    for (const int32_t columns : {0, -3}) {
        properties.SetColumns(columns);
        EXPECT_EQ(properties.Columns(), 1);
    }
    AddItems(properties, {u"a", u"b", u"c", u"d"});
    // The button group balances its columns: 4 items in 3 columns need ceil(4/3) = 2 rows, and 2
    // rows need only ceil(4/2) = 2 columns. With 9 columns there is 1 row, so 4 columns are used.
    properties.SetColumns(3);
    EXPECT_EQ(properties.GetColumnCount(), 2) << "4 items in 3 columns take 2 columns of 2";
    EXPECT_EQ(properties.GetRowCount(), 2);
    properties.SetColumns(9);
    EXPECT_EQ(properties.GetColumnCount(), 4) << "one row of 4";

    // The radio group keeps the columns it was given: 4 items in 3 columns still take ceil(4/3) =
    // 2 rows and all 3 columns.
    TuiCustomRadioGroupProperties radio(nullptr);
    AddItems(radio, {u"a", u"b", u"c", u"d"});
    radio.SetColumns(3);
    EXPECT_EQ(radio.GetColumnCount(), 3) << "the radio group does not balance: 2, 2 and 0 items";
    EXPECT_EQ(radio.GetRowCount(), 2);
}

TEST(uiButtonGroupProperties, CapabilitiesAndTheEmptyCopy) {
    TuiCustomButtonGroupProperties properties(nullptr);
    EXPECT_EQ(properties.GetCapabilities(), 0x58Fu);
    // Adding the first item adds the bit 0x20 to the capabilities (0x5AF less 0x58F).
    AddItems(properties, {u"a"});
    EXPECT_EQ(properties.GetCapabilities(), 0x5AFu);
    // The empty copy is not empty of items: it comes back with three items captioned A, B and C in
    // three columns.
    const std::unique_ptr<TuiCustomEditProperties> copy = properties.CreateEmptyCopy();
    const auto& group = static_cast<const TuiCustomButtonGroupProperties&>(*copy);
    ASSERT_EQ(group.Items().Count(), 3);
    EXPECT_EQ(group.Items().GetItem(0)->Caption(), u"A");
    EXPECT_EQ(group.Items().GetItem(1)->Caption(), u"B");
    EXPECT_EQ(group.Items().GetItem(2)->Caption(), u"C");
    EXPECT_EQ(group.Columns(), 3);
    TuiRadioGroupProperties radio(nullptr);
    // The radio group's capabilities are the empty button group's set plus the bits 0x210.
    EXPECT_EQ(radio.GetCapabilities(), 0x58Fu | 0x210u);
}

// A change notice runs painting and layout code that reads every item as a radio item: an item added or inserted
// must be built whole before anyone hears of it, and a deleted one gone from the list.
TEST(uiRadioGroupProperties, ChangeNoticesOfAddedAndDeletedItemsSeeOnlyWholeItems) {
    TuiRadioGroupProperties radio(nullptr);
    bool noticed = false;
    // The handler checks every item each time it runs, so a notice raised for an item that is only
    // partly built fails here. An ASSERT inside the lambda leaves only the lambda, but the failure
    // is still recorded.
    radio.SetOnPropertiesChanged([&](rtl::TObject*) {
        noticed = true;
        for (int32_t i = 0; i < radio.Items().Count(); ++i) {
            const auto* item = dynamic_cast<const TuiRadioGroupItem*>(radio.Items().Items(i));
            ASSERT_NE(item, nullptr) << "item " << i << " of " << radio.Items().Count() << " is not whole";
        }
    });
    AddItems(radio, {u"Goods", u"Service"});
    // Inserting at 0 pushes Goods to index 1 and Service to index 2.
    static_cast<TuiButtonGroupItem*>(radio.Items().Insert(0))->SetCaption(u"Other");
    EXPECT_TRUE(noticed);
    EXPECT_EQ(radio.GetItemIndexOfValue(rtl::Variant(rtl::UnicodeString(u"Service"))), 2);
    // Item 1 (Goods) gets a long string value just before it is deleted, so the delete frees an
    // item that holds a string value.
    radio.GetRadioItem(1)->SetValue(rtl::Variant(rtl::UnicodeString(u"a value whose text lives on the heap")));
    noticed = false;
    radio.Items().Delete(1);
    EXPECT_TRUE(noticed);
    // With Goods gone, Service falls back from index 2 to index 1.
    EXPECT_EQ(radio.GetItemIndexOfValue(rtl::Variant(rtl::UnicodeString(u"Service"))), 1);
}

// Each item notice says what happened to which item while the change it raises runs, so that a group can append or
// free exactly one button; items that come and go inside an update are told as one change of the list.
TEST(uiButtonGroupItems, EachNoticeNamesTheItemAndWhatHappenedToIt) {
    TuiRadioGroupProperties radio(nullptr);
    std::vector<std::string> notices;
    radio.SetOnPropertiesChanged([&](rtl::TObject*) {
        const TuiButtonGroupItems& items = radio.Items();
        // ChangedItemOperation is used as an index here: 0 is add, 1 is delete and 2 is change.
        static constexpr const char* operations[] = {"add", "delete", "change"};
        notices.push_back(items.IsItemNotificationInProgress()
                              ? std::string(operations[items.ChangedItemOperation()]) + " " +
                                    std::to_string(items.ChangedItemIndex()) + " of " + std::to_string(items.Count())
                              : "list of " + std::to_string(items.Count()));
    });
    radio.RadioItems().Add()->SetValue(rtl::Variant(rtl::UnicodeString(u"goods")));
    radio.Items().Insert(0);
    ASSERT_NE(dynamic_cast<TuiRadioGroupItem*>(radio.Items().Items(0)), nullptr) << "the radio items make radio items";
    radio.GetRadioItem(1)->SetEnabled(false);
    radio.Items().Delete(0);
    // Trace: Add reports index -1 with a count of 1, and SetValue on that item reports a change of
    // 0. Insert(0) again reports add -1, now with a count of 2. Disabling item 1 reports a change
    // of 1. Delete(0) reports index 0 with the count already down to 1.
    EXPECT_EQ(notices, (std::vector<std::string>{"add -1 of 1", "change 0 of 1", "add -1 of 2", "change 1 of 2",
                                                 "delete 0 of 1"}));
    notices.clear();
    // Inside the update, two adds and one delete raise no item notices. EndUpdate raises a single
    // list notice, with no item notification in progress, and the count at that point is 2.
    radio.Items().BeginUpdate();
    radio.Items().Add();
    radio.Items().Add();
    radio.Items().Delete(0);
    radio.Items().EndUpdate();
    EXPECT_EQ(notices, (std::vector<std::string>{"list of 2"}));
}

TEST(uiButtonGroupViewData, ItemsFillAColumnFirstAndTheSpareHeightGoesHalfAbove) {
    TuiRadioGroupProperties properties(nullptr);
    AddItems(properties, {u"0", u"1", u"2", u"3", u"4"});
    // Five items in 2 columns take 3 rows, and the columns fill first: items 0 to 2 go down column
    // 0 and items 3 and 4 go down column 1.
    properties.SetColumns(2);
    TuiEditStyle style(nullptr, false);
    TuiCustomRadioGroupViewData data(properties, style, false);
    // 23 pixels for 3 rows: rows of 7, and 2 spare, 1 above the first row.
    const std::vector<vcl::TRect> items = data.CalculateItemBounds({0, 0, 100, 23}, {});
    ASSERT_EQ(items.size(), 5u);
    // The items start at x 6, and each column is (100 - 6) / 2 = 47 wide, giving 6 to 53 and 53 to
    // 100. The first row runs from y 1 to 8.
    EXPECT_EQ(items[0], (vcl::TRect{6, 1, 53, 8}));
    EXPECT_EQ(items[2], (vcl::TRect{6, 15, 53, 22})) << "items 0 to 2 in the first column";
    EXPECT_EQ(items[3], (vcl::TRect{53, 1, 100, 8}));
    // Item 4 takes the second row of column 1, and the third row of that column stays empty.
    EXPECT_EQ(items[4], (vcl::TRect{53, 8, 100, 15}));
}

// Captions of lengths that differ, so the widest one decides a column's width.
const char16_t* const SizingCaptions[] = {u"One",   u"Second item", u"3",          u"The fourth",
                                          u"Fifth", u"Sixth one",   u"Seventh one"};

// A radio group's description in a host's cell with the first count captions in columns.
struct TSizedRadioCell {
    // Properties must be declared before Data: Data is built from Properties and Style in the
    // constructor.
    TuiRadioGroupProperties Properties{nullptr};
    TuiEditStyle Style{nullptr, true};
    std::unique_ptr<TuiCustomEditViewData> Data;

    TSizedRadioCell(int32_t count, int32_t columns) {
        // The style ignores the default controller and turns native style off, so the sizes come
        // from this style's own settings.
        Style.SetIgnoresDefaultController(true);
        Style.LookAndFeel().SetNativeStyle(false);
        // count must not exceed 7, the number of SizingCaptions.
        for (int32_t i = 0; i < count; ++i) {
            static_cast<TuiButtonGroupItem*>(Properties.Items().Add())->SetCaption(SizingCaptions[i]);
        }
        Properties.SetColumns(columns);
        // Data is built after the columns are set. The WordWrap test builds it again after
        // changing WordWrap.
        Data = Properties.CreateViewData(Style, true);
    }
    // The cast expects the view data made for radio group properties to be a
    // TuiButtonGroupViewData.
    TuiButtonGroupViewData& Group() { return static_cast<TuiButtonGroupViewData&>(*Data); }
    // Measures on the shared screen canvas and passes width as the width to fit; the default -1
    // gives no width.
    vcl::TSize Size(int32_t width = -1) { return Data->GetEditSize(*GetSharedScreenCanvas(), {}, {-1, 0, width}); }
};

// Laid out in the size it asks for, each item holds its glyph and its whole caption, and every row is as high as a
// line of text: 3 and 7 items, in 1 and 3 columns.
TEST(uiButtonGroupViewData, ACellsSizeHoldsEveryCaptionInItsColumn) {
    TuiCanvas& canvas = *GetSharedScreenCanvas();
    // Rows per case: 3 items in 1 column take 3 rows, 3 in 3 take 1, 7 in 1 take 7, and 7 in 3
    // take ceil(7/3) = 3.
    const struct { int32_t Count, Columns, Rows; } cases[] = {{3, 1, 3}, {3, 3, 1}, {7, 1, 7}, {7, 3, 3}};
    std::vector<int32_t> rowHeights;
    for (const auto& [count, columns, rows] : cases) {
        SCOPED_TRACE(std::to_string(count) + " items in " + std::to_string(columns) + " columns");
        TSizedRadioCell cell(count, columns);
        const vcl::TSize size = cell.Size();
        // The height must be a whole number of rows, so that height / rows is the row height
        // checked for all four cases at the end.
        ASSERT_EQ(size.cy % rows, 0);
        rowHeights.push_back(size.cy / rows);
        const std::vector<vcl::TRect> items =
            cell.Group().CalculateItemBounds({0, 0, size.cx, size.cy}, cell.Data->GetBorderExtent());
        ASSERT_EQ(items.size(), static_cast<size_t>(count));
        canvas.SetFont(cell.Style.Font());
        const vcl::TSize glyph = cell.Style.LookAndFeel().ActivePainter()->RadioGlyphSize();
        for (int32_t i = 0; i < count; ++i) {
            const vcl::TRect& item = items[static_cast<size_t>(i)];
            // The caption starts 5 pixels past the glyph.
            EXPECT_GE(item.Width(), glyph.cx + 5 + canvas.MeasureText(SizingCaptions[i]).cx) << i;
            EXPECT_GE(item.Height(), std::max(glyph.cy, canvas.GetTextHeight(u"Zg"))) << i;
            EXPECT_LE(item.Right, size.cx) << i;
        }
        const auto lowest = std::max_element(
            items.begin(), items.end(), [](const vcl::TRect& a, const vcl::TRect& b) { return a.Bottom < b.Bottom; });
        // The lowest item, which is the last row of the first column, ends exactly at the bottom
        // of the asked size.
        EXPECT_EQ(lowest->Bottom, size.cy);
    }
    EXPECT_EQ(std::count(rowHeights.begin(), rowHeights.end(), rowHeights[0]), 4) << "one row height for all";
    // With no items, the size is still one row high, the same height as each row above.
    EXPECT_EQ(TSizedRadioCell(0, 1).Size().cy, rowHeights[0]) << "no items: one line";
}

// For a width, the rows grow to the tallest caption wrapped in a column's width when WordWrap is set.
TEST(uiButtonGroupViewData, WordWrapGrowsTheRowsToTheTallestWrappedCaption) {
    TSizedRadioCell cell(3, 1);
    // Item 1 gets a caption that cannot fit in 90 pixels on one line.
    static_cast<TuiButtonGroupItem*>(cell.Properties.Items().GetItem(1))
        ->SetCaption(u"A caption far too long for a narrow column of a grid");
    // Without WordWrap, the asked width of 90 is kept and each of the 3 rows stays one line high.
    const vcl::TSize single = cell.Size(90);
    EXPECT_EQ(single.cx, 90);
    cell.Properties.SetWordWrap(true);
    // The view data is rebuilt so that it sees WordWrap.
    cell.Data = cell.Properties.CreateViewData(cell.Style, true);
    const vcl::TSize wrapped = cell.Size(90);
    EXPECT_EQ(wrapped.cx, 90);
    // single.cy / 3 is one row's height. The bound asks for 3 rows of at least 3 lines each,
    // counting a line as that row height less 2.
    EXPECT_GE(wrapped.cy, 3 * 3 * (single.cy / 3 - 2)) << "three lines or more in each of the three rows";
    // Every row grows to the tallest wrapped caption, not only row 1, so the height stays a
    // multiple of 3.
    EXPECT_EQ(wrapped.cy % 3, 0);
    EXPECT_EQ(cell.Size(2000).cy, single.cy) << "wide enough for one line";
}

class uiRadioGroupTest : public testing::Test {
protected:
    // Each test gets its own shown 320 by 240 form. The form owns the group made in SetUp.
    ui_test::TFormPtr<vcl::TForm> Form = ui_test::ShowNewTestForm(320, 240);
    TuiRadioGroup* Group = nullptr;

    void SetUp() override {
        Group = new TuiRadioGroup(Form.get());
        Group->SetParent(Form.get());
        Group->SetBounds(10, 10, 200, 150);
        Group->SetCaption(u"Kind");
        // Lets the form handle what the parenting and sizing queued before a test starts.
        ui_test::ProcessPendingMessages();
    }
    TuiRadioGroupProperties& Properties() { return Group->Properties(); }
    // index must be a valid item index: the reference is taken from the returned pointer without a
    // check.
    TuiRadioGroupItem& Item(int32_t index) { return *Properties().GetRadioItem(index); }
    void Add(std::initializer_list<const char16_t*> captions) { AddItems(Properties(), captions); }
    std::vector<vcl::TWinControl*> ButtonList() {
        std::vector<vcl::TWinControl*> buttons;
        for (int32_t i = 0; i < Group->ButtonCount(); ++i) {
            buttons.push_back(&Group->Buttons(i));
        }
        return buttons;
    }
    // The item the arrow key moves the focus to from the focused item.
    int32_t MoveFrom(int32_t from, uint16_t key) {
        Group->Buttons(from).SetFocus();
        ui_test::ProcessPendingMessages();
        uint16_t pressed = key;
        // Calls the button's key-down handler directly instead of sending a key message, so only
        // the group's arrow-key handling is tested. The key is copied into pressed because the
        // handler takes it by reference and may change it.
        Group->Buttons(from).OnKeyDown()(&Group->Buttons(from), pressed, {});
        ui_test::ProcessPendingMessages();
        return Group->FocusedButtonIndex();
    }
};

TEST_F(uiRadioGroupTest, ANewGroupIs185By105) {
    // Made with no owner and no parent, so these are the group's own defaults: 185 by 105, a tab
    // stop, and no item checked.
    TuiRadioGroup fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 185);
    EXPECT_EQ(fresh.Height(), 105);
    EXPECT_TRUE(fresh.TabStop());
    EXPECT_EQ(fresh.ItemIndex(), -1);
}

// Auto-sized, a group takes the height its rows need under its caption: each button a line of text high, the last
// one ending at the client area's bottom; a group that is not auto-sized keeps its size.
TEST_F(uiRadioGroupTest, AnAutoSizedGroupTakesTheHeightOfItsRows) {
    Add({u"One", u"Two", u"Three", u"Four", u"Five", u"Six", u"Seven"});
    // Seven items in 3 columns take ceil(7/3) = 3 rows.
    Properties().SetColumns(3);
    EXPECT_EQ(Group->Height(), 150) << "not auto-sized";
    Group->SetAutoSize(true);
    ui_test::ProcessPendingMessages();
    // Auto-size changes only the height; the width stays 200.
    EXPECT_EQ(Group->Width(), 200);
    const vcl::TRect margins = Group->ClientMargins(Group->UICanvas());
    Group->UICanvas().SetFont(Group->ActiveEditStyle().Font());
    const int32_t line = Group->UICanvas().GetTextHeight(u"Zg");
    const std::vector<vcl::TRect> items = Group->CalculateItemBounds();
    ASSERT_EQ(items.size(), 7u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_GE(items[i].Height(), line) << i;
        // Each button is about one line of text high: at least the text height of Zg and at most 4
        // pixels more.
        EXPECT_LE(items[i].Height(), line + 4) << i;
        EXPECT_EQ(Group->Buttons(static_cast<int32_t>(i)).BoundsRect(), items[i]) << i;
    }
    // Item 2 is the last of the first column's three rows, so its bottom meets the client area's
    // bottom.
    EXPECT_EQ(items[2].Bottom, Group->Height() - margins.Bottom) << "three rows fill the client area";
    const int32_t threeRows = Group->Height();
    Properties().SetColumns(1);
    ui_test::ProcessPendingMessages();
    // One column gives 7 rows of the same height, so the client height scales from 3 rows to 7.
    // For example, a client height of 60 gives rows of 20 and a new client height of 140.
    EXPECT_EQ(Group->Height() - margins.Top - margins.Bottom, (threeRows - margins.Top - margins.Bottom) / 3 * 7);
}

TEST_F(uiRadioGroupTest, TheButtonsFollowTheItemsOneByOne) {
    Add({u"a", u"b", u"c"});
    ASSERT_EQ(Group->ButtonCount(), 3);
    const std::vector<vcl::TWinControl*> before = ButtonList();
    Add({u"d"});
    std::vector<vcl::TWinControl*> after = ButtonList();
    ASSERT_EQ(after.size(), 4u);
    // Adding item d keeps the first three button objects and appends only one.
    EXPECT_EQ(std::vector<vcl::TWinControl*>(after.begin(), after.begin() + 3), before) << "one appended";
    vcl::TWinControl* appended = after[3];
    Properties().Items().Delete(1);
    // Deleting item 1 frees only that item's button. The others keep their order, so button 1 is
    // now the one that showed c.
    EXPECT_EQ(ButtonList(), (std::vector<vcl::TWinControl*>{before[0], before[2], appended}))
        << "exactly button 1 freed";
    EXPECT_EQ(Group->RadioButtons(1).Caption(), u"c");
}

TEST_F(uiRadioGroupTest, ButtonsLieOverTheirItemsInColumns) {
    Add({u"0", u"1", u"2", u"3", u"4"});
    Properties().SetColumns(2);
    const std::vector<vcl::TRect> items = Group->CalculateItemBounds();
    ASSERT_EQ(items.size(), 5u);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Group->Buttons(i).BoundsRect(), items[static_cast<size_t>(i)]) << i;
    }
    // Items 0 to 2 share column 0's left edge. Item 3 starts column 1 at the same top as item 0.
    EXPECT_EQ(items[1].Left, items[0].Left);
    EXPECT_EQ(items[2].Left, items[0].Left);
    EXPECT_GT(items[3].Left, items[0].Left);
    EXPECT_EQ(items[3].Top, items[0].Top);
    EXPECT_GE(items[0].Top, Group->ClientMargins(Group->UICanvas()).Top) << "below the caption";
}

TEST_F(uiRadioGroupTest, ArrowKeysMoveBetweenNeighboursAndStopAtADisabledItem) {
    Add({u"0", u"1", u"2", u"3", u"4"});
    Properties().SetColumns(2);
    // With items 0 to 2 in column 0 and items 3 and 4 in column 1, Down and Up move within a
    // column, and Left and Right move to the same row of the next column.
    EXPECT_EQ(MoveFrom(0, VK_DOWN), 1);
    EXPECT_EQ(MoveFrom(0, VK_RIGHT), 3);
    EXPECT_EQ(MoveFrom(3, VK_LEFT), 0);
    EXPECT_EQ(MoveFrom(1, VK_UP), 0);
    // Column 1 has only two rows, so item 2 has nothing to its right; the focus stays.
    EXPECT_EQ(MoveFrom(2, VK_RIGHT), 2) << "no item right of item 2";
    EXPECT_EQ(MoveFrom(4, VK_DOWN), 4) << "item 4 ends its column";
    Item(1).SetEnabled(false);
    EXPECT_FALSE(Group->Buttons(1).Enabled()) << "in an enabled group";
    EXPECT_TRUE(Group->Enabled());
    // Down from item 0 stops at the disabled item 1 instead of skipping it to reach item 2.
    EXPECT_EQ(MoveFrom(0, VK_DOWN), 0) << "stopped at the disabled item";
}

// Tab enters the group at its checked item, whose button shows the focus frame, and leaves it for the next control;
// the arrows then choose among the items. A group without a checked item is passed over.
TEST_F(uiRadioGroupTest, TabEntersAtTheCheckedItemShowingTheFocusAndDownChoosesTheNext) {
    auto* before = ui_test::PlaceOnForm<vcl::TEdit>(*Form, 220, 10, 80, 22);
    // before gets tab order 0 so that Tab from it reaches the group. after is placed on the form
    // after the group.
    before->SetTabOrder(0);
    auto* after = ui_test::PlaceOnForm<vcl::TEdit>(*Form, 220, 50, 80, 22);
    Add({u"13%", u"9%", u"6%"});
    Group->SetItemIndex(0);
    ui_test::ProcessPendingMessages();
    // Paints one button into an off-screen surface and returns its pixels. Comparing the pixels
    // before and after shows whether the focus frame is drawn.
    const auto paintButton = [this](int32_t index) {
        ui_test::TDibSurface surface(Group->Buttons(index).Width(), Group->Buttons(index).Height());
        ui_test::PaintControl(Group->Buttons(index), surface);
        return surface.Pixels();
    };
    const std::vector<uint32_t> unfocused = paintButton(0);
    before->SetFocus();
    ui_test::PressKey(VK_TAB);
    EXPECT_TRUE(Group->Buttons(0).Focused());
    EXPECT_NE(paintButton(0), unfocused) << "the focus frame";
    ui_test::PressKey(VK_DOWN);
    // Outside a cell, Down both moves the focus and checks the next item.
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_TRUE(Group->Buttons(1).Focused());
    const std::vector<uint32_t> focused = paintButton(1);
    ui_test::PressKey(VK_TAB);
    EXPECT_TRUE(after->Focused());
    EXPECT_NE(paintButton(1), focused) << "the focus frame leaves with the focus";
    ui_test::PressKey(VK_TAB, {vcl::ssShift});
    // Shift+Tab comes back to the item that is checked now (1), not to the one first entered (0).
    EXPECT_TRUE(Group->Buttons(1).Focused()) << "back at the item now checked";
    ui_test::PressKey(VK_TAB, {vcl::ssShift});
    EXPECT_TRUE(before->Focused());

    Group->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Group->Buttons(1).Focused()) << "the program's focus goes to the checked item too";

    before->SetFocus();
    // With no item checked, Tab from before passes over the whole group to after.
    Group->SetItemIndex(-1);
    ui_test::PressKey(VK_TAB);
    EXPECT_TRUE(after->Focused());
}

TEST_F(uiRadioGroupTest, ASkinnedCaptionedGroupKeepsItsCaptionInTheClientArea) {
    // With a skin, the caption is drawn inside the client area, so no non-client caption or
    // margins are left.
    Group->EditStyle(essNormal).LookAndFeel().SetSkinName(u"Office2007Blue");
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Group->HasSkin());
    EXPECT_FALSE(Group->HasNonClientCaption());
    EXPECT_EQ(Group->NonClientMargins(), vcl::TRect{});
}

TEST_F(uiRadioGroupTest, AnItemWithoutValueIsSelectedByItsCaptionAndYieldsIt) {
    Add({u"Apple", u"Pear"});
    // An item with no value is matched by its caption, and the letter case must match.
    Group->SetEditValue(rtl::Variant(u"pear"));
    EXPECT_EQ(Group->ItemIndex(), -1) << "letter case counts";
    Group->SetEditValue(rtl::Variant(u"Pear"));
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_TRUE(Group->RadioButtons(1).Checked());
    Group->SetItemIndex(0);
    // The edit value of an item without a value is its caption.
    EXPECT_EQ(rtl::VarToStr(Group->EditValue()), u"Apple");
    EXPECT_EQ(Group->GetDisplayText(), u"Apple");
}

TEST_F(uiRadioGroupTest, OfEqualValuesTheFirstIsCheckedAndNoMatchShowsTheDefaultCaption) {
    Add({u"a", u"b", u"c"});
    Item(1).SetValue(rtl::Variant(int32_t{7}));
    Item(2).SetValue(rtl::Variant(int32_t{7}));
    Properties().SetDefaultCaption(u"(none)");
    // Items 1 and 2 share the value 7, so the first of them, item 1, is checked and item 2 is left
    // unchecked.
    Group->SetEditValue(rtl::Variant(int32_t{7}));
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_FALSE(Group->RadioButtons(2).Checked());
    // A value that matches no item unchecks every button, and the display text falls back to the
    // default caption.
    Group->SetEditValue(rtl::Variant(int32_t{8}));
    EXPECT_EQ(Group->ItemIndex(), -1);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Group->RadioButtons(i).Checked()) << i;
    }
    EXPECT_EQ(Group->GetDisplayText(), u"(none)");
}

TEST_F(uiRadioGroupTest, ItemIndexIsClampedAndMinusOneGivesTheDefaultValue) {
    Add({u"a", u"b", u"c"});
    Properties().SetDefaultValue(rtl::Variant(int32_t{42}));
    // An index past the end is clamped to the last item, 2.
    Group->SetItemIndex(7);
    EXPECT_EQ(Group->ItemIndex(), 2);
    Group->SetItemIndex(-1);
    EXPECT_EQ(Group->ItemIndex(), -1);
    // ItemIndex -1 is kept, not clamped, and the edit value becomes the default value 42.
    EXPECT_EQ(rtl::VarToStr(Group->EditValue()), u"42");
}

TEST_F(uiRadioGroupTest, SettingItemIndexFiresTheChangeNotice) {
    Add({u"a", u"b"});
    int changes = 0;
    Properties().SetOnChange([&](rtl::TObject*) { ++changes; });
    Group->SetItemIndex(1);
    EXPECT_EQ(changes, 1);
    // Setting the index that is already set changes nothing, so no second notice is raised.
    Group->SetItemIndex(1);
    EXPECT_EQ(changes, 1) << "the same item again";
}

TEST_F(uiRadioGroupTest, AValueNamingAnItemAddedInsideAnUpdateChecksItAtItsEnd) {
    Properties().BeginUpdate();
    Add({u"a", u"b", u"c"});
    // The value names item c before any button exists, because the buttons are made only at
    // EndUpdate.
    Group->SetEditValue(rtl::Variant(u"c"));
    EXPECT_EQ(Group->ButtonCount(), 0) << "the buttons wait for the update";
    Properties().EndUpdate();
    ASSERT_EQ(Group->ButtonCount(), 3);
    // The value set during the update is matched once the buttons exist, and button 2 is checked.
    EXPECT_TRUE(Group->RadioButtons(2).Checked());
    EXPECT_EQ(Group->ItemIndex(), 2);
}

// A posted value leaves nothing pending; without ImmediatePost the click's value waits for the post.
TEST_F(uiRadioGroupTest, AClickWithImmediatePostOnAFocusedGroupPostsAtOnce) {
    Add({u"a", u"b", u"c"});
    int clicks = 0;
    Group->SetOnClick([&](rtl::TObject*) { ++clicks; });
    // Focus is placed in the group before the clicks, because the test is about a focused group.
    Group->RadioButtons(0).SetFocus();
    ui_test::ProcessPendingMessages();
    for (const bool immediate : {false, true}) {
        Properties().SetImmediatePost(immediate);
        clicks = 0;
        // Each pass clicks a different button (1, then 2) so that every click changes the checked
        // item.
        vcl::TWinControl& button = Group->Buttons(immediate ? 2 : 1);
        ui_test::Click(button, {button.Width() / 2, button.Height() / 2});
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Group->ItemIndex(), immediate ? 2 : 1);
        EXPECT_EQ(clicks, 1);
        // Without ImmediatePost, the clicked value waits for a post; with it, the value is posted
        // at once and nothing is left pending.
        EXPECT_EQ(Group->IsPostPending(), !immediate) << immediate;
    }
}

TEST_F(uiRadioGroupTest, TheButtonsKeyMouseAndDragEventsReachTheGroupAtItsCoordinates) {
    Add({u"a", u"b"});
    std::u16string pressed;
    std::vector<uint16_t> released;
    Group->SetOnKeyPress([&](rtl::TObject* sender, char16_t& key) {
        // The button's key events reach the group's handlers with the group as sender.
        EXPECT_EQ(sender, Group);
        pressed += key;
    });
    Group->SetOnKeyUp([&](rtl::TObject*, uint16_t& key, vcl::TShiftState) { released.push_back(key); });
    Group->RadioButtons(0).SetFocus();
    ui_test::ProcessPendingMessages();
    ui_test::TypeText(u"x");
    ui_test::KeyUp('X');
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(pressed, u"x");
    EXPECT_EQ(released, std::vector<uint16_t>{'X'});

    std::vector<vcl::TPoint> downs, ups;
    Group->SetOnMouseDown([&](rtl::TObject* sender, vcl::TMouseButton, vcl::TShiftState, int32_t x, int32_t y) {
        EXPECT_EQ(sender, Group);
        downs.push_back({x, y});
    });
    Group->SetOnMouseUp([&](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int32_t x, int32_t y) {
        ups.push_back({x, y});
    });
    vcl::TWinControl& button = Group->Buttons(1);
    ui_test::Click(button, {3, 4});
    ui_test::ProcessPendingMessages();
    // Mouse coordinates are shifted by the button's position, so a click at (3, 4) inside button 1
    // reaches the group at the button's left plus 3 and top plus 4.
    const vcl::TPoint expected{button.Left() + 3, button.Top() + 4};
    EXPECT_EQ(downs, std::vector<vcl::TPoint>{expected});
    EXPECT_EQ(ups, std::vector<vcl::TPoint>{expected});

    bool accept = false;
    button.DragOver(nullptr, 1, 2, vcl::dsDragMove, accept);
    // A drag over a button is passed to the group, and with no OnDragOver handler the drop is
    // refused.
    EXPECT_FALSE(accept) << "a group without a drag-over handler takes no drop";
    std::vector<vcl::TPoint> over, dropped;
    Group->SetOnDragOver([&](rtl::TObject*, rtl::TObject*, int32_t x, int32_t y, vcl::TDragState, bool& welcome) {
        over.push_back({x, y});
        welcome = true;
    });
    Group->SetOnDragDrop([&](rtl::TObject*, rtl::TObject*, int32_t x, int32_t y) { dropped.push_back({x, y}); });
    button.DragOver(nullptr, 1, 2, vcl::dsDragMove, accept);
    button.DragDrop(nullptr, 1, 2);
    EXPECT_TRUE(accept);
    // Drag-over and drop points are shifted by the button's position in the same way as mouse
    // points.
    EXPECT_EQ(over, std::vector<vcl::TPoint>{(vcl::TPoint{button.Left() + 1, button.Top() + 2})});
    EXPECT_EQ(dropped, over);
}

// A column's group of three items, the editor a host takes from its in-place list for a cell at (40, 30).
class uiRadioGroupInplace : public testing::Test {
protected:
    // The editor is placed at the cell's top-left corner, so a point inside it plus (CellLeft,
    // CellTop) gives the host coordinate passed to ActivateByMouse.
    static constexpr int32_t CellLeft = 40;
    static constexpr int32_t CellTop = 30;
    ui_test::TFormPtr<vcl::TForm> Host = ui_test::ShowNewTestForm(300, 200);
    TuiRadioGroupProperties Column{nullptr};
    std::unique_ptr<TuiInplaceEditList> List;
    TuiCustomRadioGroup* Editor = nullptr;
    TuiCustomEditData* Data = nullptr;

    void SetUp() override {
        AddItems(Column, {u"a", u"b", u"c"});
        List = std::make_unique<TuiInplaceEditList>(Host.get());
        // The list hands back the editor for these properties. The editor is parented on the host
        // so that it can have a window and buttons.
        Editor = &static_cast<TuiCustomRadioGroup&>(List->GetEditor(Column));
        Editor->SetParent(Host.get());
        Editor->SetBounds(CellLeft, CellTop, 120, 60);
        ui_test::ProcessPendingMessages();
    }
    // Frees the list at the end of each test, before the fixture's other members go.
    void TearDown() override { List.reset(); }
};

// As a grid opens its column's editor by a click.
TEST_F(uiRadioGroupInplace, AClickOnTheSecondItemOfACellActivatesTheEditorAndChecksIt) {
    ASSERT_TRUE(Editor->IsInplace());
    ASSERT_EQ(Editor->ButtonCount(), 3);
    EXPECT_EQ(Editor->ItemIndex(), -1);
    const std::vector<vcl::TRect> items = Editor->CalculateItemBounds();
    const vcl::TPoint second = ui_test::CentreOf(items[1]);
    // The centre of item 1 is shifted into host coordinates, as a grid would pass its click.
    Editor->ActivateByMouse({vcl::ssLeft}, CellLeft + second.X, CellTop + second.Y, Data);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Editor->Visible());
    EXPECT_EQ(Editor->ItemIndex(), 1);
    // Item b has no value, so the edit value is its caption.
    EXPECT_EQ(rtl::VarToStr(Editor->GetEditValue()), u"b");
    EXPECT_EQ(Editor->FocusedButtonIndex(), 1);
    EXPECT_TRUE(Editor->Deactivate());
    // Between the items nothing is clicked.
    Editor->ActivateByMouse({vcl::ssLeft}, CellLeft, CellTop, Data);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Editor->ItemIndex(), 1);
}

// Opened in a cell by a key, the checked item's button has the focus: the arrows move it and Space chooses.
TEST_F(uiRadioGroupInplace, OpenedTheCheckedItemHasTheFocusWhichTheArrowsMoveWithoutChoosing) {
    Editor->Activate(Data);
    ui_test::ProcessPendingMessages();
    // Opened by a key with nothing checked, the focus goes to the first button.
    EXPECT_EQ(Editor->FocusedButtonIndex(), 0) << "the first item without a checked one";
    EXPECT_EQ(Editor->ItemIndex(), -1) << "the focus alone chooses nothing in a cell";
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Editor->FocusedButtonIndex(), 1);
    // Inside a cell, Down moves only the focus. Outside a cell it also checks the item, as the Tab
    // test shows.
    EXPECT_EQ(Editor->ItemIndex(), -1);
    ui_test::PressKey(VK_SPACE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Editor->ItemIndex(), 1);
    EXPECT_TRUE(Editor->Deactivate());
    Editor->SetItemIndex(2);
    // Taking the focus away lets the next Activate place the focus again, this time on the checked
    // item 2.
    Host->SetFocus();
    ui_test::ProcessPendingMessages();
    Editor->Activate(Data);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Editor->FocusedButtonIndex(), 2);
}

TEST(uiFilterRadioGroupHelper, AConditionIsPickedFromTheCaptionsAndNoItemGivesTheDefault) {
    TuiRadioGroupProperties column(nullptr);
    // Item 0 has no value; item 1 gets the value 2. The default value 0 and the default caption
    // apply when nothing matches.
    AddItems(column, {u"现金", u"转账"});
    column.GetRadioItem(1)->SetValue(rtl::Variant(int32_t{2}));
    column.SetDefaultValue(rtl::Variant(int32_t{0}));
    column.SetDefaultCaption(u"未知");
    const TuiFilterRadioGroupHelper& helper = TuiFilterRadioGroupHelper::Instance();
    EXPECT_TRUE(helper.FilterByDisplayText());
    EXPECT_EQ(helper.GetSupportedOperators(column, nullptr, false).to_ulong(), 1542u);
    // Passing true for the last argument adds the bits 0x6000 to the same operator set.
    EXPECT_EQ(helper.GetSupportedOperators(column, nullptr, true).to_ulong(), 1542u | 0x6000u);
    TuiFilterEditPtr editor = CreateFilterEdit(helper, column);
    ASSERT_NE(editor, nullptr);
    // The filter editor is a combo box whose fixed list holds the group's captions in item order.
    auto& combo = static_cast<TuiComboBoxProperties&>(editor->GetEffectiveProperties());
    ASSERT_EQ(combo.Items().Count(), 2);
    EXPECT_EQ(combo.Items().Get(0), u"现金");
    EXPECT_EQ(combo.Items().Get(1), u"转账");
    EXPECT_EQ(combo.DropDownListStyle(), lsFixedList);
    EXPECT_EQ(combo.DefaultValuesProvider(), nullptr);

    const struct {
        rtl::Variant Value;
        const char16_t* Expected;
        const char16_t* Text;
    } cases[] = {{rtl::Variant(u"现金"), u"现金", u"现金"},
                 {rtl::Variant(int32_t{2}), u"2", u"转账"},
                 {rtl::Variant(u"other"), u"0", u"未知"}};
    // A caption selects the item that has no value, whose value is that caption. The value 2
    // selects item 1, shown by its caption. A value that matches nothing gives the default value 0
    // and the default caption.
    for (const auto& c : cases) {
        helper.ApplyFilterValue(*editor, column, c.Value);
        rtl::UnicodeString text;
        rtl::Variant value;
        helper.GetFilterValue(*editor, column, text, value);
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(rtl::VarToStr(value), c.Expected);
    }
}

TEST(uiRadioGroupUnit, StartUpRegistersTheRadioGroupProperties) {
    // Start-up registers the properties class under the description RadioGroup and ties the radio
    // filter helper to it. Finalizing removes the class again, so the two calls go in pairs.
    InitializeRadioGroupUnit();
    TuiRegisteredClasses& registry = GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&TuiRadioGroupProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"RadioGroup");
    EXPECT_EQ(GetFilterEditsController().HelperForProperties(TuiRadioGroupProperties::StaticClass()),
              &TuiFilterRadioGroupHelper::Instance());
    FinalizeRadioGroupUnit();
    EXPECT_EQ(registry.IndexOfClass(&TuiRadioGroupProperties::StaticClass()), -1);
}

// A binding that takes every action offered to it.
class TActionTakingBinding : public TuiEditDataBinding {
public:
    using TuiEditDataBinding::TuiEditDataBinding;
    // Counts each call and takes every action, whatever it is.
    bool ExecuteAction(vcl::TBasicAction*) override {
        ++Runs;
        return true;
    }
    int Runs = 0;
};

class TActionBoundRadioGroup : public TuiRadioGroup {
public:
    explicit TActionBoundRadioGroup(rtl::TComponent* owner) : TuiRadioGroup(owner) {
        auto binding = std::make_unique<TActionTakingBinding>(this);
        // The pointer is kept before the binding is moved into the group, which owns it from then
        // on. The pointer is good only while the group lives.
        Binding = binding.get();
        SetDataBinding(std::move(binding));
    }
    TActionTakingBinding* Binding = nullptr; // owned by the group
};

TEST(uiRadioGroupActions, AnActionAButtonDoesNotTakeGoesToTheGroupsBinding) {
    auto form = ui_test::ShowNewTestForm(320, 240);
    // The form owns the group and frees it with the form.
    auto* group = new TActionBoundRadioGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(10, 10, 200, 150);
    AddItems(group->Properties(), {u"a", u"b"});
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(group->ButtonCount(), 2);
    vcl::TBasicAction action(nullptr);
    // Button 1 does not take the action itself; it goes to the group's binding, which runs once.
    EXPECT_TRUE(group->RadioButtons(1).ExecuteAction(&action));
    EXPECT_EQ(group->Binding->Runs, 1);
    // The group also hands the action to its binding, so Runs reaches 2.
    EXPECT_TRUE(group->ExecuteAction(&action));
    EXPECT_EQ(group->Binding->Runs, 2);
}

} // namespace
} // namespace ui
