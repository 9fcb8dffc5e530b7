// The image combo box: its items and properties (lookup by value and text, defaults, display texts and equality,
// copies and image lists that go), the control driven by keys and values, and the list of its popup (row heights,
// wrapping, the large images, its width and the rows it draws).

#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/dropdown/imagecombobox/ImageComboBoxTestSupport.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using ui::TuiImageComboBoxItem;
using ui::TuiImageComboBoxProperties;

// Adds one item with the given description, value and image. An image index of -1 means the item
// shows no image.
TuiImageComboBoxItem& AddItem(TuiImageComboBoxProperties& properties, const char16_t* description,
                              const rtl::Variant& value, int32_t imageIndex = -1) {
    TuiImageComboBoxItem& item = properties.Items().Add();
    item.SetDescription(description);
    item.SetValue(value);
    item.SetImageIndex(imageIndex);
    return item;
}

// Properties.

TEST(uiImageComboBoxProperties, AValueOfNoItemGivesTheDefaultsAndTheFirstOfTwoEqualValuesWins) {
    // Two items share the value 5, so lookup must return the first. The unmatched values 6 and
    // Null fall back to the default description and image index 3.
    TuiImageComboBoxProperties properties(nullptr);
    AddItem(properties, u"First", rtl::Variant(5), 0);
    AddItem(properties, u"Second", rtl::Variant(5), 1);
    properties.SetDefaultDescription(u"Unknown");
    properties.SetDefaultImageIndex(3);
    // Preset to -2, so the checks below see that the call overwrote it.
    int32_t imageIndex = -2;
    rtl::UnicodeString text;
    properties.GetImageIndexAndText(rtl::Variant(5), imageIndex, text);
    EXPECT_EQ(text, u"First");
    EXPECT_EQ(imageIndex, 0);
    properties.GetImageIndexAndText(rtl::Variant(6), imageIndex, text);
    EXPECT_EQ(text, u"Unknown");
    EXPECT_EQ(imageIndex, 3);
    properties.GetImageIndexAndText(rtl::Variant::Null(), imageIndex, text);
    EXPECT_EQ(text, u"Unknown") << "Null is a value of no item too";
    EXPECT_EQ(properties.FindItemByValue(rtl::Variant(5)), &properties.Items().Items(0));
}

// With descriptions hidden, the editor's own text is empty while GetDisplayText still gives the
// description. Typed text finds an item only once descriptions are shown.
TEST(uiImageComboBoxProperties, WithoutDescriptionsTheEditorTextIsEmptyButTheDisplayTextIsTheDescription) {
    TuiImageComboBoxProperties properties(nullptr);
    AddItem(properties, u"增值税", rtl::Variant(u"vat"), 0);
    properties.SetShowDescriptions(false);
    int32_t imageIndex = -1;
    rtl::UnicodeString text;
    properties.GetImageIndexAndText(rtl::Variant(u"vat"), imageIndex, text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(properties.GetDisplayText(rtl::Variant(u"vat")), u"增值税");
    EXPECT_EQ(properties.FindItemByText(u"增值税"), nullptr) << "typed text matches no item";
    properties.SetShowDescriptions(true);
    EXPECT_EQ(properties.FindItemByText(u"增值税"), &properties.Items().Items(0));
}

TEST(uiImageComboBoxProperties, FindingByTextIgnoresCase) {
    TuiImageComboBoxProperties properties(nullptr);
    AddItem(properties, u"Invoice", rtl::Variant(1));
    EXPECT_EQ(properties.FindItemByText(u"INVOICE"), &properties.Items().Items(0));
    EXPECT_TRUE(properties.FindLookupItem(u"invoice"));
    EXPECT_FALSE(properties.FindLookupItem(u"Receipt"));
}

// With two images, new items take image indices 0 and 1, and the third gets -1. Without an image
// list every new item gets -1, and Clear makes the indices count from 0 again.
TEST(uiImageComboBoxProperties, ANewItemTakesItsOwnIndexAsImageOnlyWhenTheImagesReachIt) {
    const ui_test::TImageListPtr images = ui_test::MakeSolidImages(8, 8, {vcl::clRed, vcl::clLime});
    TuiImageComboBoxProperties properties(nullptr);
    EXPECT_EQ(properties.Items().Add().ImageIndex(), -1) << "no image list";
    properties.Items().Clear();
    properties.SetImages(images.get());
    EXPECT_EQ(properties.Items().Add().ImageIndex(), 0);
    EXPECT_EQ(properties.Items().Add().ImageIndex(), 1);
    EXPECT_EQ(properties.Items().Add().ImageIndex(), -1) << "two images for three items";
    // A new item's value starts as Null.
    EXPECT_TRUE(properties.Items().Items(0).Value().IsNull());
}

// Without images the comparison is by text, case sensitive. With images, items 1 and 2 share the
// text "Same" but differ in image (0 against 1), so they are no longer equal.
TEST(uiImageComboBoxProperties, DisplayValuesAreEqualByTextAndWithImagesByImage) {
    TuiImageComboBoxProperties properties(nullptr);
    AddItem(properties, u"Same", rtl::Variant(1), 0);
    AddItem(properties, u"Same", rtl::Variant(2), 1);
    AddItem(properties, u"same", rtl::Variant(3), 0);
    EXPECT_TRUE(properties.AreDisplayValuesEqual(rtl::Variant(1), rtl::Variant(2))) << "no images: the text only";
    EXPECT_FALSE(properties.AreDisplayValuesEqual(rtl::Variant(1), rtl::Variant(3))) << "case counts";
    const ui_test::TImageListPtr images = ui_test::MakeSolidImages(8, 8, {vcl::clRed, vcl::clLime});
    properties.SetImages(images.get());
    EXPECT_FALSE(properties.AreDisplayValuesEqual(rtl::Variant(1), rtl::Variant(2)));
    EXPECT_TRUE(properties.AreDisplayValuesEqual(rtl::Variant(1), rtl::Variant(1)));
}

// The expected capability values are fixed constants. The test only checks that they change once
// the single default button is removed and descriptions are hidden.
TEST(uiImageComboBoxProperties, CapabilitiesFollowTheButtonsAndTheDescriptions) {
    TuiImageComboBoxProperties properties(nullptr);
    ASSERT_EQ(properties.Buttons().Count(), 1);
    EXPECT_EQ(properties.GetCapabilities(), 828u | 0x40u);
    properties.SetShowDescriptions(false);
    properties.Buttons().Clear();
    EXPECT_EQ(properties.GetCapabilities(), 796u);
    // A fixed list is the default list style for image combo boxes.
    EXPECT_EQ(properties.DropDownListStyle(), ui::lsFixedList);
}

TEST(uiImageComboBoxProperties, AssignCopiesItemsAndSettingsAndAFreedImageListIsForgotten) {
    ui_test::TImageListPtr images = ui_test::MakeSolidImages(8, 8, {vcl::clRed});
    TuiImageComboBoxProperties source(nullptr);
    AddItem(source, u"One", rtl::Variant(1), 0).SetTag(7);
    source.SetDefaultDescription(u"?");
    source.SetDefaultImageIndex(0);
    source.SetImageAlign(ui::iaRight);
    source.SetImages(images.get());
    source.SetLargeImages(images.get());
    source.SetMultiLineText(true);
    source.SetShowDescriptions(false);
    TuiImageComboBoxProperties copy(nullptr);
    int changes = 0;
    copy.SetOnPropertiesChanged([&](rtl::TObject*) { ++changes; });
    // Assign copies the items, including Tag and Value, and every setting set on source, firing
    // OnPropertiesChanged once for the whole copy.
    copy.Assign(&source);
    EXPECT_EQ(changes, 1) << "one update";
    ASSERT_EQ(copy.Items().Count(), 1);
    EXPECT_EQ(copy.Items().Items(0).Description(), u"One");
    EXPECT_EQ(copy.Items().Items(0).Tag(), 7);
    EXPECT_EQ(rtl::VarToStr(copy.Items().Items(0).Value()), u"1");
    EXPECT_EQ(copy.DefaultDescription(), u"?");
    EXPECT_EQ(copy.ImageAlign(), ui::iaRight);
    EXPECT_EQ(copy.Images(), images.get());
    EXPECT_EQ(copy.LargeImages(), images.get());
    EXPECT_TRUE(copy.MultiLineText());
    EXPECT_FALSE(copy.ShowDescriptions());

    changes = 0;
    copy.Items().Items(0).SetValue(rtl::Variant(1));
    EXPECT_EQ(changes, 0) << "an exactly equal value is no change";
    // VarToStr gives "1" for both values, yet a string variant is not exactly equal to the integer
    // 1, so this counts as a change.
    copy.Items().Items(0).SetValue(rtl::Variant(u"1"));
    EXPECT_EQ(changes, 1);
    // Freeing the image list clears Images and LargeImages on the copy and on the source alike.
    images.reset();
    EXPECT_EQ(copy.Images(), nullptr);
    EXPECT_EQ(copy.LargeImages(), nullptr);
    EXPECT_EQ(source.Images(), nullptr);
}

// The control.

class ImageComboBoxFormTest : public ::testing::Test {
protected:
    // Three items with values 10, 20 and 30 use images 0 to 2, which are red, lime and blue. The
    // focus taker gives the form a control besides the combo box.
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        ui_test::PlaceFocusTaker(*Form);
        Combo = ui_test::PlaceOnForm<ui::TuiImageComboBox>(*Form, 10, 10, 160, 24);
        TuiImageComboBoxProperties& properties = Combo->ImageComboBoxProperties();
        properties.SetImages(Images.get());
        AddItem(properties, u"Draft", rtl::Variant(10), 0);
        AddItem(properties, u"Issued", rtl::Variant(20), 1);
        AddItem(properties, u"Paid", rtl::Variant(30), 2);
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override { Form.reset(); }
    void Focus() {
        Combo->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // Pumps after the key press, so its effects have landed before any check.
    static void Press(uint16_t key, vcl::TShiftState shift = {}) {
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    ui::TuiImageComboBoxListBox& List() const { return *Combo->ImageLookupData().ImageListBox(); }
    void Open() {
        Focus();
        // Alt+Down opens the list.
        Press(VK_DOWN, {vcl::ssAlt});
        ASSERT_TRUE(Combo->DroppedDown());
    }

    ui_test::TImageListPtr Images = ui_test::MakeSolidImages(16, 16, {vcl::clRed, vcl::clLime, vcl::clBlue});
    ui_test::TFormPtr<vcl::TForm> Form;
    ui::TuiImageComboBox* Combo = nullptr; // owned by the form
};

// Value 20 selects index 1, and index 2 gives value 30. An unknown value such as 99 gives index
// -1, and index -1 gives Null.
TEST_F(ImageComboBoxFormTest, TheValueChoosesTheItemAndTheItemIndexGivesItsValue) {
    Combo->SetEditValue(rtl::Variant(20));
    EXPECT_EQ(Combo->GetItemIndex(), 1);
    EXPECT_EQ(Combo->GetDisplayText(), u"Issued");
    Combo->SetItemIndex(2);
    EXPECT_EQ(rtl::VarToStr(Combo->EditValue()), u"30");
    Combo->SetEditValue(rtl::Variant(99));
    EXPECT_EQ(Combo->GetItemIndex(), -1);
    Combo->SetItemIndex(-1);
    EXPECT_TRUE(Combo->EditValue().IsNull());
}

// Down steps from Draft (10) to Issued (20) and marks the change as the user's. Typing "p" then
// lands on Paid, the only description starting with it, value 30.
TEST_F(ImageComboBoxFormTest, TheArrowKeysAndTypingStepToItemsAndTakeTheirValues) {
    Combo->SetEditValue(rtl::Variant(10));
    Focus();
    Press(VK_DOWN);
    EXPECT_EQ(rtl::VarToStr(Combo->EditValue()), u"20");
    EXPECT_EQ(Combo->GetDisplayText(), u"Issued");
    EXPECT_TRUE(Combo->ChangedByUser());
    ui_test::TypeText(u"p");
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(rtl::VarToStr(Combo->EditValue()), u"30");
}

// With descriptions hidden the editor shows no text, and typing leaves the value at 10 and the
// index at 0.
TEST_F(ImageComboBoxFormTest, WithoutDescriptionsTypedTextChoosesNothing) {
    Combo->ImageComboBoxProperties().SetShowDescriptions(false);
    Combo->SetEditValue(rtl::Variant(10));
    EXPECT_TRUE(Combo->GetDisplayText().empty());
    Focus();
    ui_test::TypeText(u"p");
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(rtl::VarToStr(Combo->EditValue()), u"10");
    EXPECT_EQ(Combo->GetItemIndex(), 0);
}

// Value 30 is the Paid item, whose image 2 is a blue 16 by 16 square. No red from image 0 may
// appear.
TEST_F(ImageComboBoxFormTest, TheEditorPaintsTheCurrentItemsImage) {
    Combo->SetEditValue(rtl::Variant(30));
    ui_test::TDibSurface surface(Combo->Width(), Combo->Height());
    ui_test::PaintControl(*Combo, surface);
    const vcl::TRect blue = ui_test::InkBounds(surface, vcl::clBlue);
    EXPECT_EQ(blue.Width(), 16);
    EXPECT_EQ(blue.Height(), 16);
    EXPECT_EQ(ui_test::InkBounds(surface, vcl::clRed), vcl::TRect{});
}

TEST_F(ImageComboBoxFormTest, ClickingARowOfTheListTakesItsValue) {
    Combo->SetEditValue(rtl::Variant(10));
    Open();
    const vcl::TRect row = List().ItemRect(2);
    // Clicking 30 pixels into row 2, past the image column, chooses Paid, closes the list and
    // takes the value 30.
    ui_test::Click(List(), {row.Left + 30, row.Top + row.Height() / 2});
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(rtl::VarToStr(Combo->EditValue()), u"30");
}

TEST_F(ImageComboBoxFormTest, RowsAreAsHighAsTheImageOrTheTextAndTheListAsWideAsItsWidestRow) {
    Open();
    ui::TuiImageComboBoxListBox& list = List();
    vcl::TCanvas& canvas = list.Canvas();
    canvas.Font().Assign(&list.Font());
    const int32_t textHeight = canvas.TextHeight(u"Wg");
    // A row is the taller of the 16-pixel image and the text, plus 2. For example, with a 13-pixel
    // text height the row is 18.
    EXPECT_EQ(list.ItemRect(0).Height(), std::max(16 + 2, textHeight + 2));
    const int32_t widest =
        std::max({canvas.TextWidth(u"Draft"), canvas.TextWidth(u"Issued"), canvas.TextWidth(u"Paid")});
    // The widest description plus the 16-pixel image plus 8 pixels of spacing.
    EXPECT_EQ(list.GetMaxItemWidth(), widest + 16 + 8);
    EXPECT_EQ(list.ImageList(), Images.get());

    ui_test::TDibSurface surface(list.Width(), list.Height());
    ui_test::PaintControl(list, surface);
    const vcl::TRect red = ui_test::InkBounds(surface, vcl::clRed);
    // The sum Top+Bottom is compared, so a 16-pixel image is centred in its row, even for rows of
    // odd height.
    EXPECT_EQ(red.Left, 1) << "1 pixel inside the image column";
    EXPECT_EQ(red.Top + red.Bottom, list.ItemRect(0).Top + list.ItemRect(0).Bottom) << "centred in its row";
    // For example, an 18-pixel row puts the lime square 1 pixel below the row's top.
    EXPECT_EQ(ui_test::InkBounds(surface, vcl::clLime).Top,
              list.ItemRect(1).Top + (list.ItemRect(1).Height() - 16) / 2);
}

// The horizontal extent of the dark (text) pixels of a row of the list.
std::pair<int32_t, int32_t> TextColumns(const ui_test::TDibSurface& surface, const vcl::TRect& row) {
    // Starts as an inverted range (Right, Left), so the first dark pixel sets both ends. If no
    // pixel is dark, first stays at or beyond second.
    std::pair<int32_t, int32_t> columns{row.Right, row.Left};
    for (int32_t y = row.Top; y < row.Bottom; ++y) {
        for (int32_t x = row.Left; x < row.Right; ++x) {
            const uint32_t pixel = surface.Pixel(x, y);
            // A pixel counts as text when its three 8-bit channels sum to less than 240, an
            // average below 80.
            if ((pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF) < 3 * 80) {
                columns = {std::min(columns.first, x), std::max(columns.second, x + 1)};
            }
        }
    }
    return columns;
}

TEST_F(ImageComboBoxFormTest, RightToLeftTheDescriptionsRunFromTheRightEdge) {
    Combo->SetBiDiMode(vcl::bdRightToLeft);
    Open();
    ui::TuiImageComboBoxListBox& list = List();
    ASSERT_TRUE(list.UseRightToLeftAlignment()) << "the list reads as its editor does";
    const vcl::TRect row = list.ItemRect(0);
    ui_test::TDibSurface surface(list.Width(), list.Height());
    ui_test::PaintControl(list, surface);
    const auto [left, right] = TextColumns(surface, row);
    ASSERT_LT(left, right) << "the description is drawn";
    // Right to left, the text must end within 4 pixels of the row's right edge and begin well past
    // the image column, beyond 30 pixels.
    EXPECT_GE(right, row.Right - 2 - 2) << "it ends at the item's right edge";
    EXPECT_GT(left, 16 + 4 + 10) << "far from the image column";

    // Closes the list so that it can be opened again under the new BiDi mode. The same surface and
    // row rectangle are reused.
    Press(VK_ESCAPE);
    Combo->SetBiDiMode(vcl::bdLeftToRight);
    Open();
    ui_test::PaintControl(List(), surface);
    // Left to right, the text starts within 24 pixels: 16 for the image plus 8 of spacing.
    EXPECT_LE(TextColumns(surface, row).first, 16 + 4 + 2 + 2) << "left to right it starts after the image";
}

TEST_F(ImageComboBoxFormTest, TheListTakesTheEditorsBackgroundColourAndFont) {
    Combo->SetColor(vcl::clYellow);
    Combo->Font().SetSize(15);
    Open();
    ui::TuiImageComboBoxListBox& list = List();
    EXPECT_EQ(list.Color(), vcl::clYellow);
    EXPECT_EQ(list.Font().Size(), 15);
    ui_test::TDibSurface surface(list.Width(), list.Height());
    ui_test::PaintControl(list, surface);
    const vcl::TRect row = list.ItemRect(1);
    // Row 1 is not selected, so a pixel near its right end and top shows the editor's yellow.
    EXPECT_EQ(surface.Pixel(row.Right - 3, row.Top + 1), vcl::clYellow) << "an unselected row shows the colour";
}

TEST_F(ImageComboBoxFormTest, LargeImagesServeTheList) {
    const ui_test::TImageListPtr large = ui_test::MakeSolidImages(32, 32, {vcl::clMaroon, vcl::clGreen, vcl::clNavy});
    Combo->ImageComboBoxProperties().SetLargeImages(large.get());
    Open();
    EXPECT_EQ(List().ImageList(), large.get());
    // The 32-pixel large images set the row height: 32 plus 2 gives 34.
    EXPECT_EQ(List().ItemRect(0).Height(), 34);
}

TEST_F(ImageComboBoxFormTest, MultiLineTextWrapsEachDescriptionInTheRoomBesideTheImage) {
    TuiImageComboBoxProperties& properties = Combo->ImageComboBoxProperties();
    properties.SetMultiLineText(true);
    properties.Items().Items(1).SetDescription(u"Issued to the customer and waiting for the payment to arrive");
    Open();
    ui::TuiImageComboBoxListBox& list = List();
    // Three rows fit without a scroll bar, and a wrapped row reports an item width of 0.
    EXPECT_FALSE(list.HasScrollBar());
    EXPECT_GT(list.ItemRect(1).Height(), list.ItemRect(0).Height()) << "the long description takes several lines";
    EXPECT_EQ(list.GetItemWidth(1), 0);

    Press(VK_ESCAPE);
    // Limiting the list to two rows brings a scroll bar, which narrows the room for text. The
    // wrapped row is measured again and must be at least as tall as before.
    properties.SetDropDownRows(2);
    const int32_t wrapped = list.GetItemHeight(1);
    Open();
    EXPECT_TRUE(list.HasScrollBar()) << "more items than rows";
    EXPECT_GE(list.GetItemHeight(1), wrapped) << "measured again in the narrower room";
}

} // namespace
