/*
 * Drives combo box editors through real windows and messages and checks what comes out: stepping
 * and typing through items, opening and closing the drop-down list by keys and mouse, its size and
 * placement, painting and owner drawing, the order of popup events and close reasons, posting and
 * validation, freeing the box inside its own handlers, and in-place use by a host's edit list.
 * ComboBoxFormTest shows a form with a five-item fixed list and records each popup event name into
 * Events and each close reason into Reasons, so a test can assert whole sequences. Derived
 * fixtures add owner-draw handlers or validation recording. Small properties and box subclasses
 * override virtual hooks to defer the post, reserve a key or steer popup focus. Input is followed
 * by pumping pending messages, because the editor's reactions arrive as queued messages.
 */
#include "ui/editors/dropdown/combobox/uiComboBox.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "tests/ui/support/FreedMemoryWatch.h"
#include "ui/core/controls/popups/uiPopupHooks.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/editors/dropdown/combobox/uiComboBoxInnerEdit.h"
#include "ui/editors/dropdown/combobox/uiComboBoxViewInfo.h"
#include "ui/editors/framework/control/uiInplaceEditList.h"
#include "ui/editors/framework/repository/uiEditRepository.h"
#include "ui/editors/framework/strings/uiEditExceptions.h"
#include "ui/editors/framework/view/uiEditViewData.h"
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/system/Messages.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::TuiComboBox;
using ui::TuiPopupCloseReason;

// A form like the main window with its invoice-limit selector: a fixed-list combo box of five amounts whose
// blanks belong to the items, beside an edit that takes the focus away.
class ComboBoxFormTest : public ::testing::Test {
protected:
    // Builds the form and wires every recorder before the first pump, so every later open and
    // close is captured. KeyPreview lets the form's OnKeyPress see each character, which is how
    // tests check that Enter or Escape never reached the form.
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        Form->SetKeyPreview(true);
        Form->SetOnKeyPress([this](rtl::TObject*, char16_t& key) { FormChars += key; });
        // Other is the control that tests give the focus to when the combo box must lose it.
        Other = ui_test::PlaceFocusTaker(*Form);
        // Placed at top 10. The free-list tests reuse this same box by switching its list style
        // and items rather than placing another.
        Combo = PlaceFixedList(10);
        ui::TuiComboBoxProperties& properties = Combo->ComboBoxProperties();
        // Clicks counts OnClick only, so tests can tell index changes made by the program or by
        // loading apart from mouse choices.
        Combo->SetOnClick([this](rtl::TObject*) { ++Clicks; });
        // Each popup-side event pushes its own name. One open and close by key then reads
        // InitPopup, Popup, PopupFinished, ClosePopup, CloseUp.
        properties.SetOnInitPopup([this](rtl::TObject*) { Events.push_back("InitPopup"); });
        properties.SetOnPopup([this](rtl::TObject*) { Events.push_back("Popup"); });
        properties.SetOnPopupFinished([this](rtl::TObject*) { Events.push_back("PopupFinished"); });
        properties.SetOnCloseUp([this](rtl::TObject*) { Events.push_back("CloseUp"); });
        // The host's close handler records its name in Events and the reason in Reasons, so tests
        // can tell accept, cancel, toggle key and none apart.
        Combo->SetOnClosePopup([this](ui::TuiCustomDropDownEdit&, TuiPopupCloseReason reason) {
            Events.push_back("ClosePopup");
            Reasons.push_back(reason);
        });
        // Lets the show and focus messages run now, so they are not processed during a test's
        // first input.
        ui_test::ProcessPendingMessages();
    }
    // A fixed list of five items at the top given, the third chosen.
    TuiComboBox* PlaceFixedList(int32_t top) const {
        // 121 by 21 pixels at x 10. Tests that click at Width() - 5 rely on that point lying on
        // the drop-down button at this width.
        auto* combo = ui_test::PlaceOnForm<TuiComboBox>(*Form, 10, top, 121, 21);
        ui::TuiComboBoxProperties& properties = combo->ComboBoxProperties();
        properties.SetDropDownListStyle(ui::lsFixedList);
        // The leading blanks belong to the items, so a typed blank begins every item (see the
        // typing test, where index 0 is kept).
        for (const char16_t* item : {u" 一千 ", u" 一万", u" 十万", u" 百万", u" 千万"}) {
            properties.Items().Add(item);
        }
        // Index 2, the third item. Many tests expect this item's text to be shown until something
        // else is taken.
        combo->SetItemIndex(2);
        return combo;
    }
    // The form goes first: closing its popup still reports to the recorders.
    void TearDown() override { Form.reset(); }
    // Focuses the inner edit, the window that receives the key messages, and pumps so the focus
    // events arrive before the next key.
    void FocusCombo() {
        Combo->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // A free list of two items, nothing chosen, focused.
    void FocusFreeListOfFruit() {
        ui::TuiComboBoxProperties& properties = Combo->ComboBoxProperties();
        // lsEditList makes the text editable, so typing, pasting and completion apply to it.
        properties.SetDropDownListStyle(ui::lsEditList);
        properties.Items().Clear();
        properties.Items().Add(u"Apple");
        properties.Items().Add(u"Banana");
        // -1 clears the choice, so the edit starts empty before the test types or pastes.
        Combo->SetItemIndex(-1);
        FocusCombo();
    }
    // PressKey sends the key down and up. The pump after it runs any posted follow-up messages, so
    // the state checked next is the result of the whole key.
    static void Press(uint16_t key, vcl::TShiftState shift = {}) {
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    void OpenByKeyboard() {
        FocusCombo();
        // An ASSERT inside a void helper returns only from the helper. A caller goes on after a
        // failure unless it checks for one.
        Press(VK_DOWN, {vcl::ssAlt});
        ASSERT_TRUE(Combo->DroppedDown());
    }
    // ComboListBox can be null: the reserving test shows it for a box whose list is not in the
    // popup. Callers use this only after the list has opened.
    ui::TuiComboBoxListBox& List() const { return *Combo->LookupData().ComboListBox(); }
    // The text as displayed, which for a fixed list is the chosen item's text with its blanks.
    rtl::UnicodeString Shown() const { return Combo->GetDisplayText(); }
    // Window rectangle in screen coordinates, so the popup and the editor, whose client origins
    // differ, can be compared in one space.
    vcl::TRect ScreenRect(vcl::TWinControl& control) const {
        RECT rect;
        GetWindowRect(control.Handle(), &rect);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TEdit* Other = nullptr;  // owned by the form
    TuiComboBox* Combo = nullptr; // owned by the form
    int Clicks = 0;
    std::u16string FormChars;
    // Tests' own handlers push their names here too, so the fixture's events and the test's
    // handlers land in one ordered sequence.
    std::vector<std::string> Events;
    std::vector<TuiPopupCloseReason> Reasons;
};

// Index walk: 2, Down gives 3, Up twice gives 1, Home gives 0, End gives 4, and Down on the last
// item leaves it at 4.
TEST_F(ComboBoxFormTest, TheItemIndexShowsItsItemAndTheArrowKeysStepThroughTheItems) {
    EXPECT_EQ(Shown(), u" 十万");
    // EditValue holds the item's text, not its index.
    EXPECT_EQ(rtl::VarToStr(Combo->EditValue()), u" 十万");
    FocusCombo();
    Press(VK_DOWN);
    EXPECT_EQ(Combo->GetItemIndex(), 3);
    EXPECT_EQ(Shown(), u" 百万");
    EXPECT_FALSE(Combo->DroppedDown()) << "a plain arrow key steps without opening the list";
    Press(VK_UP);
    Press(VK_UP);
    EXPECT_EQ(Shown(), u" 一万");
    Press(VK_HOME);
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    Press(VK_END);
    EXPECT_EQ(Shown(), u" 千万");
    Press(VK_DOWN);
    EXPECT_EQ(Combo->GetItemIndex(), 4) << "the last item stays the last";
}

// After SelectAll, a typed blank begins every item, so the first match, index 0, stays chosen. The
// IME character then moves the choice to index 2, whose text begins with the blank and that
// character.
TEST_F(ComboBoxFormTest, TypingABlankAndAnImeCharacterSelectsTheItemTheyBegin) {
    FocusCombo();
    Combo->SetItemIndex(0);
    Combo->SelectAll();
    ui_test::TypeText(u" ");
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    PostMessageA(Combo->InnerEdit().Handle(), WM_IME_CHAR, 0xCAAE, 1); // "十" in code page 936
    // The pump delivers the posted IME message. ChangedByUser afterwards shows that this input
    // counts as the user's change.
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    EXPECT_EQ(Shown(), u" 十万");
    EXPECT_TRUE(Combo->ChangedByUser());
}

// Opens the list by key and checks its placement in screen pixels, its row count and scroll bar,
// its starting row, and then a mouse choice of row 1.
TEST_F(ComboBoxFormTest, AltDownOpensAllFiveRowsBelowTheEditorAndAClickTakesTheItem) {
    OpenByKeyboard();
    ui::TuiCustomEditPopupWindow& popup = *Combo->PopupWindow();
    const vcl::TRect editor = ScreenRect(*Combo);
    const vcl::TRect popupRect = ScreenRect(popup);
    // The popup's top meets the editor's bottom and their left edges line up. It may be wider than
    // the editor but never narrower.
    EXPECT_EQ(popupRect.Top, editor.Bottom);
    EXPECT_EQ(popupRect.Left, editor.Left);
    EXPECT_GE(popupRect.Width(), editor.Width());
    ui::TuiComboBoxListBox& list = List();
    // Five items fit within the list's row limit, so the list is exactly five rows tall with no
    // scroll bar. The twenty-item test shows that the limit is eight.
    EXPECT_EQ(list.Height(), 5 * list.GetItemHeight(0)) << "five whole rows";
    EXPECT_EQ(GetWindowLongPtrW(list.Handle(), GWL_STYLE) & WS_VSCROLL, 0) << "no scroll bar for five items";
    EXPECT_EQ(list.ItemIndex(), 2) << "the list opens on the current item";
    EXPECT_EQ(Clicks, 0);

    const vcl::TRect item = list.ItemRect(1);
    // The move comes before the click, as real input would, so the list sees the pointer over row
    // 1 before the press.
    ui_test::MouseMove(list, {item.Left + 5, item.Top + 2});
    ui_test::Click(list, {item.Left + 5, item.Top + 2});
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->GetItemIndex(), 1);
    EXPECT_EQ(Shown(), u" 一万");
    ASSERT_EQ(Reasons.size(), 1U);
    // A mouse choice closes with pcrAccept. Clicks stays 0 even though the index changed, unlike
    // SetItemIndex, which fires OnClick (see the OnClick test).
    EXPECT_EQ(Reasons[0], ui::pcrAccept);
    EXPECT_EQ(Clicks, 0) << "no click event for a mouse click";
}

// Each item's text stays inside its row with a clear pixel row above and below, in the fonts and looks the list is
// shown with: the limits, and Latin texts whose accents and descenders fill the font's whole cell. Nothing of the text
// reaches the popup's border above the list either.
TEST_F(ComboBoxFormTest, TheOpenListsTextsStayInsideTheirRows) {
    // Two item sets: the fixture's own items, and Latin texts with accents above and descenders
    // below that reach the top and bottom of the font cell.
    const std::vector<std::vector<const char16_t*>> itemSets = {{u" 一千 ", u" 一万", u" 十万", u" 百万", u" 千万"},
                                                                {u"ÅÉgjy", u"Ñ|gq", u"ÂÊ_", u"Ŷ|pq", u"ÖÜ()"}};
    // ColorToRGB turns the system colour into the RGB value that the DIB holds, so it can be
    // compared with Pixel.
    const vcl::TColor text = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clWindowText));
    // With no chosen item, the list opens with no row selected.
    Combo->SetItemIndex(-1);
    // Both the unskinned look and a named skin are checked.
    for (const char16_t* skin : {u"", u"Blue"}) {
        Combo->EditStyle(ui::essNormal).LookAndFeel().SetSkinName(skin);
        // Negative heights are character heights in pixels, so the text is 9, 12 and 16 pixels
        // high.
        for (const int32_t fontHeight : {-9, -12, -16}) {
            Combo->EditStyle(ui::essNormal).Font().SetHeight(fontHeight);
            for (const auto& items : itemSets) {
                rtl::TStringList& list = Combo->ComboBoxProperties().Items();
                list.Clear();
                for (const char16_t* item : items) {
                    list.Add(item);
                }
                // Names the combination in every failure message: 2 skins x 3 fonts x 2 item sets
                // give 12 openings in one test.
                const std::string where = "skin '" + test_support::Utf8(skin) + "', font " +
                                          std::to_string(fontHeight) + ", item 0 '" + test_support::Utf8(items[0]) +
                                          "'";
                // Each combination opens a fresh list, so its rows are measured with the current
                // font.
                OpenByKeyboard();
                ui::TuiCustomEditPopupWindow& popup = *Combo->PopupWindow();
                // Paints the popup with its list into an off-screen DIB, so pixels come from the
                // rendering and not from the screen.
                ui_test::TDibSurface surface(popup.Width(), popup.Height());
                ui_test::PaintControl(popup, surface);
                ui::TuiComboBoxListBox& listBox = List();
                // Inside the popup's frame, which may be drawn in the text's colour.
                const int32_t frame = popup.ViewInfo().ClientRect.Left;
                // Scans the band from the frame's inner edge down to the list's top. Text colour
                // there would be ink of row 0 spilling upward.
                for (int y = frame; y < listBox.Top(); ++y) {
                    for (int x = frame; x < surface.Width() - frame; ++x) {
                        ASSERT_NE(surface.Pixel(x, y), text)
                            << where << ": text colour on the border at " << x << "," << y;
                    }
                }
                for (int32_t index = 0; index < static_cast<int32_t>(items.size()); ++index) {
                    // ItemRect is in the list's client coordinates. Offsetting by the list's Left
                    // and Top moves it into the popup's coordinates, which the surface holds.
                    const vcl::TRect row = vcl::OffsetRect(listBox.ItemRect(index), listBox.Left(), listBox.Top());
                    // The row's last column at mid-height is taken as its background, since these
                    // short texts end well before the right edge.
                    const vcl::TColor background = surface.Pixel(row.Right - 1, row.Top + row.Height() / 2);
                    int32_t inked = 0;
                    // Counts pixels on the row's top and bottom lines that differ from the
                    // background. Both lines must stay clear, giving the one-pixel gap above and
                    // below.
                    for (int x = row.Left; x < row.Right; ++x) {
                        inked += surface.Pixel(x, row.Top) != background ? 1 : 0;
                        inked += surface.Pixel(x, row.Bottom - 1) != background ? 1 : 0;
                    }
                    EXPECT_EQ(inked, 0) << where << ": text on the edge rows of item " << index;
                }
                // Escape closes the list before the next combination changes the items or the
                // font, so each pass opens anew.
                Press(VK_ESCAPE);
                ASSERT_FALSE(Combo->DroppedDown()) << where;
            }
        }
    }
}

// Only a list the user picks from without typing marks its focused row with the focus rectangle: an editable combo
// box's list follows the typed text while the edit keeps the focus.
TEST_F(ComboBoxFormTest, OnlyAListOnlyComboBoxsListMarksItsFocusedRow) {
    // Same box, editable list first, then list-only. Each pass sets ItemIndex 1, so the caret row
    // is the same in both.
    for (const auto& [style, marked] : {std::pair{ui::lsEditList, false}, std::pair{ui::lsFixedList, true}}) {
        Combo->ComboBoxProperties().SetDropDownListStyle(style);
        Combo->SetItemIndex(1);
        OpenByKeyboard();
        ui::TuiComboBoxListBox& list = List();
        // The platform marks the caret row only in a list box that holds the focus.
        SendMessageW(list.Handle(), WM_SETFOCUS, 0, 0);
        ui_test::TDibSurface surface(list.Width(), list.Height());
        ui_test::PaintControl(list, surface);
        // The caret row is the list's current item, here 1.
        const vcl::TRect row = list.ItemRect(list.ItemIndex());
        // The row's last column but one is plain highlight; the dotted rectangle changes every other pixel of the
        // row's edge.
        const vcl::TColor fill = surface.Pixel(row.Right - 2, row.Top + row.Height() / 2);
        int dotted = 0;
        for (int32_t x = row.Left; x < row.Right; ++x) {
            // Counts the pixels on the row's top line that differ from the fill. A dotted
            // rectangle changes about every other one, so at least a third is required: for a
            // 119-pixel row, 39 or more.
            dotted += surface.Pixel(x, row.Top) != fill ? 1 : 0;
        }
        if (marked) {
            EXPECT_GE(dotted, row.Width() / 3) << "list only";
        } else {
            EXPECT_EQ(dotted, 0) << "editable";
        }
        Press(VK_ESCAPE);
        ASSERT_FALSE(Combo->DroppedDown());
    }
}

// The list leaves the focus in the editor: the focus going to another control closes it, taking nothing, and the
// editor hears of its lost focus once.
TEST_F(ComboBoxFormTest, TheFocusLeavingTheEditorClosesItsListAndTheEditorIsNoLongerFocused) {
    // focusChanges counts both gain and loss. Opening the list must not count as a loss, so the
    // count is 1 while open and 2 after Other takes the focus.
    int focusChanges = 0;
    Combo->SetOnFocusChanged([&focusChanges](rtl::TObject*) { ++focusChanges; });
    FocusCombo();
    Press(VK_DOWN, {vcl::ssAlt});
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Combo->DroppedDown());
    EXPECT_TRUE(Combo->Focused());
    EXPECT_EQ(focusChanges, 1);

    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_FALSE(Combo->Focused());
    // Losing the focus closes with pcrNone, neither accept nor cancel, and the item stays at 2.
    EXPECT_EQ(Reasons, (std::vector<TuiPopupCloseReason>{ui::pcrNone}));
    EXPECT_EQ(focusChanges, 2);
    EXPECT_EQ(Combo->GetItemIndex(), 2) << "nothing taken";
}

// An index outside 0..4 is ignored, not clamped: 7 leaves 2 in place. -1 is accepted and empties
// the text.
TEST_F(ComboBoxFormTest, AnIndexOutsideTheItemsKeepsTheItemAndMinusOneClearsIt) {
    Combo->SetItemIndex(7);
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    EXPECT_EQ(Shown(), u" 十万");
    Combo->SetItemIndex(-1);
    EXPECT_EQ(Combo->GetItemIndex(), -1);
    EXPECT_EQ(Shown(), u"");
}

TEST_F(ComboBoxFormTest, AComboBoxFreedWithItsListOpenTakesThePopupAlong) {
    OpenByKeyboard();
    ui::TuiCustomEditPopupWindow* popup = Combo->PopupWindow();
    // The popup pointer is kept only to ask IsShownPopup about afterwards. It is not dereferenced
    // after the free.
    rtl::TComponent::Free(Combo);
    Combo = nullptr;
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(ui::IsShownPopup(popup));
    EXPECT_TRUE(ui::ShownPopups().empty());
}

// Properties alone, with no editor: they start with one drop-down arrow button and no glyph.
TEST(DropDownEditProperties, AButtonGlyphMakesTheButtonShowItAndNoGlyphBringsTheArrowBack) {
    ui::TuiComboBoxProperties properties(nullptr);
    ASSERT_EQ(properties.Buttons().Count(), 1);
    EXPECT_EQ(properties.Buttons().Items(0).Kind(), ui::bkDown);
    EXPECT_EQ(properties.ButtonGlyph(), nullptr);
    vcl::TBitmap glyph;
    glyph.SetSize(8, 8);
    // Setting a glyph switches the first button to bkGlyph, and the properties report a bitmap of
    // the same 8-pixel width.
    properties.SetButtonGlyph(&glyph);
    ASSERT_NE(properties.ButtonGlyph(), nullptr);
    EXPECT_EQ(properties.ButtonGlyph()->Width(), 8);
    EXPECT_EQ(properties.Buttons().Items(0).Kind(), ui::bkGlyph);
    ui::TuiComboBoxProperties copy(nullptr);
    // Assign carries the glyph button kind over to another properties object.
    copy.Assign(&properties);
    EXPECT_EQ(copy.Buttons().Items(0).Kind(), ui::bkGlyph);
    // nullptr clears the glyph and brings the kind back to bkDown.
    properties.SetButtonGlyph(nullptr);
    EXPECT_EQ(properties.ButtonGlyph(), nullptr);
    EXPECT_EQ(properties.Buttons().Items(0).Kind(), ui::bkDown);
}

// Items drawn by a handler: the list's rows and, for the fixed list, the edit field; a measuring handler gives rows
// heights of their own.
class OwnerDrawnComboBoxTest : public ComboBoxFormTest {
protected:
    // Adds owner drawing on top of the fixed list. The draw handler fills item 1 red and every
    // other item lime, so a painted colour tells which item a rect belongs to. The measure handler
    // makes item 2 30 pixels tall and leaves the given height for the others.
    void SetUp() override {
        ComboBoxFormTest::SetUp();
        ui::TuiComboBoxProperties& properties = Combo->ComboBoxProperties();
        properties.SetOnDrawItem([this](ui::TuiCustomComboBox* control, ui::TuiCanvas& canvas, int32_t index,
                                        const vcl::TRect& rect, vcl::TOwnerDrawState state) {
            Drawn.push_back({control, index, state});
            canvas.FillRectColor(rect, index == 1 ? vcl::clRed : vcl::clLime);
        });
        properties.SetOnMeasureItem([](vcl::TWinControl*, int32_t index, int32_t& height) {
            if (index == 2) {
                height = 30;
            }
        });
    }
    // Counts exact matches of the colour's RGB over the whole surface. This is used to check that
    // a red fill covers exactly one row.
    int CountPixels(const ui_test::TDibSurface& surface, vcl::TColor color) const {
        const auto rgb = static_cast<vcl::TColor>(ui::ColorToRGB(color));
        int count = 0;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                count += surface.Pixel(x, y) == rgb ? 1 : 0;
            }
        }
        return count;
    }

    // One record per draw call. Control is the editor, or null when painted without one. State
    // tells list rows from the edit field through odComboBoxEdit.
    struct TDrawCall {
        ui::TuiCustomComboBox* Control;
        int32_t Index;
        vcl::TOwnerDrawState State;
    };
    std::vector<TDrawCall> Drawn;
};

// Rows 0, 1, 3 and 4 keep the default height and row 2 is 30, so the list is 4 * row + 30 tall:
// with 16-pixel rows, 64 + 30 = 94.
TEST_F(OwnerDrawnComboBoxTest, TheHandlerDrawsTheListsRowsAtTheirMeasuredHeights) {
    OpenByKeyboard();
    ui::TuiComboBoxListBox& list = List();
    const int row = list.GetItemHeight(0);
    EXPECT_EQ(list.ItemRect(2).Height(), 30);
    EXPECT_EQ(list.ItemRect(1).Height(), row);
    EXPECT_EQ(list.Height(), 4 * row + 30);
    ui_test::TDibSurface surface(list.Width(), list.Height());
    ui_test::PaintControl(list, surface);
    const vcl::TRect second = list.ItemRect(1);
    EXPECT_EQ(surface.Pixel(second.Left + 3, second.Top + 2), static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clRed)));
    // Only row 1 is red, so the red count must equal exactly that row's area. Any fill outside its
    // rect would raise the count.
    EXPECT_EQ(CountPixels(surface, vcl::clRed), second.Width() * second.Height());
    ASSERT_FALSE(Drawn.empty());
    EXPECT_EQ(Drawn.back().Control, Combo);
    // The last draw call was for a list row, not for the edit field.
    EXPECT_FALSE(Drawn.back().State.Contains(vcl::odComboBoxEdit));
}

// With the box focused and item 1 chosen, painting the closed editor calls the handler for its
// edit field with odComboBoxEdit, odSelected and odFocused set.
TEST_F(OwnerDrawnComboBoxTest, AFixedListsEditFieldIsDrawnByTheHandlerAsItsItem) {
    Combo->SetItemIndex(1);
    FocusCombo();
    // Drops the calls made while focusing, so only the paint's calls remain.
    Drawn.clear();
    ui_test::TDibSurface surface(Combo->Width(), Combo->Height());
    ui_test::PaintControl(*Combo, surface);
    ASSERT_FALSE(Drawn.empty());
    EXPECT_EQ(Drawn.back().Index, 1);
    EXPECT_TRUE(Drawn.back().State.Contains(vcl::odComboBoxEdit));
    EXPECT_TRUE(Drawn.back().State.Contains(vcl::odSelected));
    EXPECT_TRUE(Drawn.back().State.Contains(vcl::odFocused));
    EXPECT_GT(CountPixels(surface, vcl::clRed), 100);
}

// A host paints the value through the view info the properties make: the combo box's, which knows the value's item.
TEST_F(OwnerDrawnComboBoxTest, AValuePaintedWithoutAnEditorIsDrawnByThePropertiesHandler) {
    // A style with no owner, set up the same way as in the native look test.
    ui::TuiEditStyle style{nullptr, false};
    style.SetIgnoresDefaultController(true);
    // The true is the in-place flag, which TNativeComboBox also passes to CreateViewData.
    std::unique_ptr<ui::TuiCustomEditViewData> data = Combo->ComboBoxProperties().CreateViewData(style, true);
    std::unique_ptr<ui::TuiCustomEditViewInfo> info = Combo->ComboBoxProperties().CreateViewInfo();
    ui_test::TDibSurface surface(100, 20);
    vcl::TCanvas raw;
    raw.SetHandle(surface.DC());
    ui::TuiCanvas canvas(raw);
    // Lays out a 100 by 20 rectangle with the pointer outside ({-1, -1}). ApplyDisplayValue then
    // finds the item whose text matches, giving ItemIndex 1.
    data->Calculate(canvas, {0, 0, 100, 20}, false, *info, {}, std::nullopt, {-1, -1});
    data->ApplyDisplayValue(canvas, rtl::Variant(rtl::UnicodeString(u" 一万")), *info);
    const auto* combo = dynamic_cast<const ui::TuiCustomComboBoxViewInfo*>(info.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->ItemIndex, 1);
    info->Paint(canvas);
    // The DC belongs to the surface, so the handle is taken off the canvas once painting is done.
    raw.SetHandle(nullptr);
    ASSERT_FALSE(Drawn.empty());
    // Control is null because no editor painted, yet the handler still receives the item index and
    // its fill reaches the surface.
    EXPECT_EQ(Drawn.back().Control, nullptr);
    EXPECT_EQ(Drawn.back().Index, 1);
    EXPECT_GT(CountPixels(surface, vcl::clRed), 100);
}

// Pasting text that changes the value opens the free list on the first item it begins: 'Ban' gives
// Banana, index 1.
TEST_F(ComboBoxFormTest, APasteThatChangesTheTextOpensTheListOnTheItemItBegins) {
    FocusFreeListOfFruit();
    ui_test::PutTextOnClipboard(u"Ban");
    Combo->PasteFromClipboard();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Shown(), u"Ban");
    ASSERT_TRUE(Combo->DroppedDown());
    EXPECT_EQ(List().ItemIndex(), 1);
    // A CM_HINTSHOW result of 1 refuses the hint. Both the editor and its inner edit refuse while
    // the list is open.
    EXPECT_EQ(SendMessageW(Combo->Handle(), vcl::CM_HINTSHOW, 0, 0), 1) << "no hint over the open editor";
    // The inner edit must be the combo box's own class for its hint answer to apply.
    ASSERT_NE(dynamic_cast<ui::TuiCustomComboBoxInnerEdit*>(&Combo->InnerEdit()), nullptr);
    EXPECT_EQ(SendMessageW(Combo->InnerEdit().Handle(), vcl::CM_HINTSHOW, 0, 0), 1) << "nor over its text";
}

// OnClick fires when a program change moves the index: 2 to 3 fires once, setting 3 again does
// not, and a click on the closed text changes nothing.
TEST_F(ComboBoxFormTest, OnClickFiresForAChangedItemIndexOnly) {
    Combo->SetItemIndex(3);
    EXPECT_EQ(Clicks, 1);
    Combo->SetItemIndex(3);
    EXPECT_EQ(Clicks, 1);
    ui_test::Click(*Combo, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Combo->ChangedByUser()) << "a program's item is no change of the user";
}

// The open list's look follows the kind of the editor's normal style, also when it changes while
// the list is open.
TEST_F(ComboBoxFormTest, TheListLooksAsTheEditorDoes) {
    Combo->EditStyle(ui::essNormal).LookAndFeel().SetKind(ui::lfFlat);
    OpenByKeyboard();
    EXPECT_EQ(List().LookAndFeel().Kind(), ui::lfFlat);
    Combo->EditStyle(ui::essNormal).LookAndFeel().SetKind(ui::lfUltraFlat);
    EXPECT_EQ(List().LookAndFeel().Kind(), ui::lfUltraFlat) << "and follows its changes";
}

// The list takes the editor's skin through the editor's popup look, which tells it of the change.
TEST_F(ComboBoxFormTest, TheListTakesTheEditorsSkinThroughThePopupLook) {
    // The list's look has PopupLookAndFeel as its master. A skin set on the editor's style reaches
    // the list's skin painter, and clearing the name removes the painter again.
    OpenByKeyboard();
    EXPECT_EQ(List().LookAndFeel().Master(), &Combo->PopupLookAndFeel());
    EXPECT_EQ(List().LookAndFeel().SkinPainter(), nullptr);
    Combo->EditStyle(ui::essNormal).LookAndFeel().SetSkinName(u"Blue");
    EXPECT_EQ(Combo->PopupLookAndFeel().SkinName(), u"Blue");
    ASSERT_NE(List().LookAndFeel().SkinPainter(), nullptr);
    EXPECT_EQ(List().LookAndFeel().SkinPainter(), Combo->EditStyle(ui::essNormal).LookAndFeel().SkinPainter());
    Combo->EditStyle(ui::essNormal).LookAndFeel().SetSkinName(u"");
    EXPECT_EQ(List().LookAndFeel().SkinPainter(), nullptr) << "and loses it again";
}

// In the open list, Down moves the list's selection from 2 to 3 without touching the text. Alt+Up
// closes and takes it, and F4 opens and closes again. Both closes report pcrToggleKey, and each
// cycle fires the five events in order.
TEST_F(ComboBoxFormTest, TheToggleKeysOpenAndCloseTakingTheListsSelection) {
    OpenByKeyboard();
    Press(VK_DOWN);
    EXPECT_EQ(List().ItemIndex(), 3) << "in the open list the arrow moves the list's selection";
    EXPECT_EQ(Shown(), u" 十万") << "the text waits for the list to close";
    Press(VK_UP, {vcl::ssAlt});
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Shown(), u" 百万");
    Press(VK_F4);
    EXPECT_TRUE(Combo->DroppedDown());
    Press(VK_F4);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Reasons, (std::vector<TuiPopupCloseReason>{ui::pcrToggleKey, ui::pcrToggleKey}));
    EXPECT_EQ(Events, (std::vector<std::string>{"InitPopup", "Popup", "PopupFinished", "ClosePopup", "CloseUp",
                                                "InitPopup", "Popup", "PopupFinished", "ClosePopup", "CloseUp"}));
}

// The description's close event is the editor's own, heard after the host's handler and before OnCloseUp; a
// repository item's properties hear it after the editor's.
TEST_F(ComboBoxFormTest, AClosedPopupTellsTheOwnPropertiesThenTheRepositoryItemsWithTheReason) {
    // The repository is deleted through TComponentDeleter at scope end, after the box's link to
    // the item has been cleared below.
    const std::unique_ptr<ui::TuiEditRepository, rtl::TComponentDeleter> repository(new ui::TuiEditRepository(nullptr));
    ui::TuiEditRepositoryItem* item = repository->CreateItem(ui::TuiEditRepositoryComboBoxItem::StaticClass());
    // The item gets a copy of the box's properties, then the box is switched to use the item.
    item->Properties().Assign(&Combo->ComboBoxProperties());
    Combo->SetRepositoryItem(item);
    std::vector<std::pair<std::string, TuiPopupCloseReason>> heard;
    // Each listener checks that the sender is the box, not the properties. It also pushes its name
    // into Events, so its place between ClosePopup and CloseUp shows.
    const auto listen = [&](ui::TuiCustomEditProperties& properties, const char* who) {
        properties.SetOnPopupClosed([&heard, who, this](rtl::TObject* sender, TuiPopupCloseReason reason) {
            EXPECT_EQ(sender, Combo);
            heard.emplace_back(who, reason);
            Events.push_back(who);
        });
    };
    listen(Combo->ComboBoxProperties(), "own");
    listen(item->Properties(), "item");
    // Escape, then Enter: a cancel and then an accept, each heard first by the box's own
    // properties and then by the item's.
    OpenByKeyboard();
    Press(VK_ESCAPE);
    OpenByKeyboard();
    Press(VK_RETURN);
    using THeard = std::pair<std::string, TuiPopupCloseReason>;
    EXPECT_EQ(heard,
              (std::vector<THeard>{
                  {"own", ui::pcrCancel}, {"item", ui::pcrCancel}, {"own", ui::pcrAccept}, {"item", ui::pcrAccept}}));
    // From the first ClosePopup, the next four events are the host's handler, the two property
    // handlers, and OnCloseUp.
    const auto closing = std::find(Events.begin(), Events.end(), "ClosePopup");
    ASSERT_GE(std::distance(closing, Events.end()), 4);
    EXPECT_EQ(std::vector<std::string>(closing, closing + 4),
              (std::vector<std::string>{"ClosePopup", "own", "item", "CloseUp"}))
        << "after the host's handler, before OnCloseUp";
    ui::TuiComboBoxProperties copy(nullptr);
    copy.Assign(&Combo->ComboBoxProperties());
    // Assign leaves the OnPopupClosed handler behind.
    EXPECT_FALSE(copy.OnPopupClosed()) << "a copy leaves the event to its own owner";
    // Unlinks the item before the repository is freed at scope end.
    Combo->SetRepositoryItem(nullptr);
}

// Down moves the list's selection to 3 and Escape discards it: text and index stay at item 2, the
// reason is pcrCancel, and the form's key preview never sees character 27.
TEST_F(ComboBoxFormTest, EscapeClosesWithoutTheSelectionAndReachesNeitherTheTextNorTheForm) {
    OpenByKeyboard();
    Press(VK_DOWN);
    Press(VK_ESCAPE);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Shown(), u" 十万");
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    ASSERT_EQ(Reasons.size(), 1U);
    EXPECT_EQ(Reasons[0], ui::pcrCancel);
    EXPECT_EQ(FormChars.find(u'\x1b'), std::u16string::npos);
}

// Counts the menu loops entered on this thread: the window menu that Alt alone opens is one.
class TMenuLoopCounter {
public:
    // Installs a call-window-procedure hook for this thread only and resets the shared count. The
    // destructor removes the hook.
    TMenuLoopCounter() : FHook(SetWindowsHookExW(WH_CALLWNDPROC, Record, nullptr, GetCurrentThreadId())) {
        Count() = 0;
    }
    ~TMenuLoopCounter() { UnhookWindowsHookEx(FHook); }
    TMenuLoopCounter(const TMenuLoopCounter&) = delete;
    TMenuLoopCounter& operator=(const TMenuLoopCounter&) = delete;
    // A function-static count, because the hook callback is a static function with no object. Only
    // one counter may be active at a time.
    static int& Count() {
        static int count = 0;
        return count;
    }

private:
    // Counts each WM_ENTERMENULOOP sent to any window of this thread, and always passes the call
    // on to the next hook.
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ENTERMENULOOP) {
            ++Count();
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK FHook;
};

// Alt held for Down is no Alt pressed alone: its release opens no window menu, which would take the Escape that
// follows (the list stayed open), whichever key goes up first; Alt alone still opens it. The keys after a release
// wait in the queue, as a modal menu loop would find them.
TEST_F(ComboBoxFormTest, EscapeClosesAListOpenedWithAltDownWhicheverKeyWentUpFirst) {
    // The hook stays installed for the whole test.
    const TMenuLoopCounter menuLoops;
    FocusCombo();
    // Reference case: Alt down and up alone, then Escape, all queued and run by the pump. Exactly
    // one menu loop is entered.
    ui_test::KeyDown(VK_MENU, {vcl::ssAlt});
    ui_test::PostKeyUp(VK_MENU, {vcl::ssAlt});
    ui_test::PostKeyDown(VK_ESCAPE);
    ui_test::PostKeyUp(VK_ESCAPE);
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(TMenuLoopCounter::Count(), 1) << "Alt alone opens the window menu, and Escape leaves it";
    // Both release orders for Alt+Down: Down up first while Alt is still held, or Alt up first and
    // then Down.
    for (const bool altUpFirst : {false, true}) {
        FocusCombo();
        ui_test::KeyDown(VK_MENU, {vcl::ssAlt});
        // KeyDown is sent at once, so the list is already open before the releases are posted.
        ui_test::KeyDown(VK_DOWN, {vcl::ssAlt});
        ASSERT_TRUE(Combo->DroppedDown());
        if (altUpFirst) {
            ui_test::PostKeyUp(VK_MENU);
            ui_test::PostKeyUp(VK_DOWN);
        } else {
            ui_test::PostKeyUp(VK_DOWN, {vcl::ssAlt});
            ui_test::PostKeyUp(VK_MENU);
        }
        // Escape is queued behind the releases. The count must stay at 1, so these releases start
        // no further menu loop.
        ui_test::PostKeyDown(VK_ESCAPE);
        ui_test::PostKeyUp(VK_ESCAPE);
        ui_test::ProcessPendingMessages();
        EXPECT_FALSE(Combo->DroppedDown()) << "Alt up first " << altUpFirst;
        EXPECT_EQ(TMenuLoopCounter::Count(), 1) << "Alt up first " << altUpFirst;
        // Closes a list left open by a failure, so the next pass starts closed.
        if (Combo->DroppedDown()) {
            Press(VK_ESCAPE);
        }
    }
}

// Enter accepts the list's selection, item 3. After SetReadOnly, Enter closes with pcrCancel and
// the text stays at item 3 despite the Up in the list. No carriage return reaches the form.
TEST_F(ComboBoxFormTest, EnterAcceptsButAReadOnlyEditorCancels) {
    OpenByKeyboard();
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(Shown(), u" 百万");
    Combo->ComboBoxProperties().SetReadOnly(true);
    Press(VK_DOWN, {vcl::ssAlt});
    ASSERT_TRUE(Combo->DroppedDown());
    Press(VK_UP);
    Press(VK_RETURN);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Shown(), u" 百万");
    EXPECT_EQ(Reasons, (std::vector<TuiPopupCloseReason>{ui::pcrAccept, ui::pcrCancel}));
    EXPECT_EQ(FormChars.find(u'\r'), std::u16string::npos);
}

// A handler that frees the combo box when an item of its list is chosen (a choice that removes its own field) ends
// the box's work on it, whether Enter or the mouse chose the item: nothing writes into the freed box, its list is
// gone with it, and the form goes on working.
TEST_F(ComboBoxFormTest, ABoxFreedByItsValueOrCloseUpHandlerIsLeftAlone) {
    using TFree = std::function<void()>;
    // Two handlers that free the box, each tried with Enter and with a mouse click: four boxes,
    // one per pass, each placed at top 50.
    const struct {
        const char* Name;
        std::function<void(TuiComboBox&, const TFree&)> Attach;
    } handlers[] = {
        {"OnEditValueChanged",
         [](TuiComboBox& combo, const TFree& free) {
             combo.ComboBoxProperties().SetOnEditValueChanged([free](rtl::TObject*) { free(); });
         }},
        {"OnCloseUp",
         [](TuiComboBox& combo, const TFree& free) {
             combo.ComboBoxProperties().SetOnCloseUp([free](rtl::TObject*) { free(); });
         }},
    };
    for (const auto& handler : handlers) {
        for (const bool byMouse : {false, true}) {
            SCOPED_TRACE(testing::Message() << handler.Name << (byMouse ? " on a click" : " on Enter"));
            // A fresh box each pass, because the previous pass freed its own. The fixture's box at
            // top 10 stays.
            auto* combo = PlaceFixedList(50);
            combo->InnerEdit().SetFocus();
            ui_test::ProcessPendingMessages();
            Press(VK_DOWN, {vcl::ssAlt});
            ASSERT_TRUE(combo->DroppedDown());
            ui::TuiComboBoxListBox& list = *combo->LookupData().ComboListBox();
            // TControlLink follows a control's destruction, so Alive() tells afterwards whether
            // the box and its list are gone without touching them.
            const vcl::TControlLink link(combo);
            const vcl::TControlLink listLink(&list);
            // Watches freed blocks from here on and counts writes into them after they are freed.
            ui_test::TFreedMemoryWatch watch;
            int calls = 0;
            // The handler exchanges combo with null before freeing, so the local pointer is null
            // once the box is gone. calls checks that it ran exactly once.
            handler.Attach(*combo, [&calls, &combo] {
                ++calls;
                rtl::TComponent::Free(std::exchange(combo, nullptr));
            });
            if (byMouse) {
                const vcl::TRect item = list.ItemRect(1);
                ui_test::MouseMove(list, {item.Left + 5, item.Top + 2});
                ui_test::ClickAtOnce(list, {item.Left + 5, item.Top + 2});
            } else {
                Press(VK_DOWN);
                // PressKey without the helper's pump; the pump below processes everything that
                // follows it.
                ui_test::PressKey(VK_RETURN);
            }
            ui_test::ProcessPendingMessages();
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(link.Alive());
            EXPECT_FALSE(listLink.Alive()) << "the list goes with its box";
            EXPECT_EQ(watch.BlocksWrittenAfterFree(), 0);
            // Moving the focus to Other afterwards checks that the form still handles focus with
            // the box gone.
            Other->SetFocus();
            ui_test::ProcessPendingMessages();
            EXPECT_TRUE(Other->Focused()) << "the form goes on working";
        }
    }
}

// A click 5 pixels inside the right edge hits the button and opens the list.
TEST_F(ComboBoxFormTest, AClickOnTheButtonOpensTheListAndAClickOutsideClosesIt) {
    FocusCombo();
    ui_test::Click(*Combo, {Combo->Width() - 5, 10});
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Combo->DroppedDown());
    // The mouse hook's rule for a press on the form outside the popup (posted input does not pass the hook).
    const vcl::TPoint outside = Form->ClientToScreen({200, 200});
    // Calls the hook's rule directly with a press at (200, 200) of the form's client area, in
    // screen coordinates. It closes with pcrNone and the item stays.
    ui::ProcessPopupOutsideClick(Form->Handle(), WM_LBUTTONDOWN, outside, {});
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    ASSERT_EQ(Reasons.size(), 1U);
    EXPECT_EQ(Reasons[0], ui::pcrNone);
    EXPECT_EQ(Shown(), u" 十万");
}

// The press on the button of an open combo box closes the list (the hook's rule) and then reaches the editor,
// which must not open it again.
TEST_F(ComboBoxFormTest, AClickOnTheButtonOfAnOpenListClosesIt) {
    FocusCombo();
    const vcl::TPoint button{Combo->Width() - 5, 10};
    ui_test::Click(*Combo, button);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Combo->DroppedDown());
    // Feeds the hook's rule a press on the button. The click delivered just after it must find the
    // list already closed and leave it closed.
    ui::ProcessPopupOutsideClick(Combo->Handle(), WM_LBUTTONDOWN, Combo->ClientToScreen(button), {});
    ui_test::Click(*Combo, button);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    // Once closed, an ordinary click on the button opens the list as usual.
    ui_test::Click(*Combo, button);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Combo->DroppedDown()) << "the next click opens it again";
}

// Pressing the button, dragging into the list and releasing over an item takes it.
TEST_F(ComboBoxFormTest, DraggingFromTheButtonIntoTheListTakesTheItemReleasedOn) {
    // Press on the button without releasing it: the list opens under the held button.
    FocusCombo();
    const vcl::TPoint button{Combo->Width() - 5, 10};
    ui_test::MouseMove(*Combo, button);
    ui_test::MouseDown(*Combo, vcl::mbLeft, button);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Combo->DroppedDown());
    ui::TuiComboBoxListBox& list = List();
    const vcl::TRect item = list.ItemRect(4);
    // Item 4's point is converted from list to editor client coordinates, because the move and the
    // release are delivered to the editor, not to the list.
    const vcl::TPoint overItem = Combo->ScreenToClient(list.ClientToScreen({item.Left + 5, item.Top + 3}));
    ui_test::MouseMove(*Combo, overItem, {vcl::ssLeft});
    ui_test::MouseUp(*Combo, vcl::mbLeft, overItem);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->GetItemIndex(), 4);
    EXPECT_EQ(Reasons, (std::vector<TuiPopupCloseReason>{ui::pcrAccept}));
}

// Plays loading from a stream: with csLoading set, SetItemIndex stores 1 without OnClick. Loaded
// ends the loading, and the later SetItemIndex(0) fires once.
TEST_F(ComboBoxFormTest, AnItemIndexReadWithTheFormIsNoClick) {
    // Owned by the form, which frees it with itself.
    auto* loaded = new TuiComboBox(Form.get());
    loaded->SetStreamingState({rtl::TComponentState::csLoading});
    loaded->SetParent(Form.get());
    loaded->ComboBoxProperties().SetDropDownListStyle(ui::lsFixedList);
    loaded->ComboBoxProperties().Items().Add(u"a");
    loaded->ComboBoxProperties().Items().Add(u"b");
    int clicks = 0;
    loaded->SetOnClick([&clicks](rtl::TObject*) { ++clicks; });
    loaded->SetItemIndex(1);
    loaded->Loaded();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(loaded->GetItemIndex(), 1);
    EXPECT_EQ(loaded->GetDisplayText(), u"b");
    loaded->SetItemIndex(0);
    EXPECT_EQ(clicks, 1);
}

// Only the close reason is checked here: focus leaving an open list gives a single pcrNone.
TEST_F(ComboBoxFormTest, FocusLeavingTheEditorClosesThePopup) {
    OpenByKeyboard();
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Reasons, (std::vector<TuiPopupCloseReason>{ui::pcrNone}));
}

// A negative delta (towards the user) steps down one item, 2 to 3. One positive WHEEL_DELTA steps
// back to 2.
TEST_F(ComboBoxFormTest, TheWheelStepsAClosedComboBoxThroughTheItems) {
    FocusCombo();
    ui_test::MouseWheel(*Combo, -WHEEL_DELTA, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Combo->GetItemIndex(), 3);
    ui_test::MouseWheel(*Combo, WHEEL_DELTA, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Combo->GetItemIndex(), 2);
}

// The focused, closed fixed list shows its text as a selected item: the highlight colour fills the text area (the
// frame may take the highlight colour too when the editor is hot, so only the inside counts).
TEST_F(ComboBoxFormTest, AFocusedClosedFixedListPaintsItsTextHighlighted) {
    // Counts highlight-coloured pixels inside a 3-pixel margin and left of the last 24 columns,
    // where the button lies at this width.
    const auto highlightPixels = [this] {
        ui_test::TDibSurface surface(Combo->Width(), Combo->Height());
        ui_test::PaintControl(*Combo, surface);
        int count = 0;
        const vcl::TColor highlight = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clHighlight));
        // Inside the frame, left of the button.
        for (int y = 3; y < surface.Height() - 3; ++y) {
            for (int x = 3; x < surface.Width() - 24; ++x) {
                count += surface.Pixel(x, y) == highlight ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(highlightPixels(), 0) << "unfocused";
    FocusCombo();
    const int focused = highlightPixels();
    // More than 10 * 5 = 50 pixels: a filled block, not a thin line.
    EXPECT_GT(focused, 10 * 5);
    EXPECT_EQ(highlightPixels(), focused) << "painting twice gives the same picture";
    Press(VK_DOWN, {vcl::ssAlt});
    ASSERT_TRUE(Combo->DroppedDown());
    // Open, the edit field shows no highlight.
    EXPECT_EQ(highlightPixels(), 0) << "open, the list shows the selection";
}

// A combo box whose value is posted after its popup closed, as the date and calculator editors do.
class TDeferringComboProperties : public ui::TuiComboBoxProperties {
    RTL_DECLARE_CLASS(TDeferringComboProperties, ui::TuiComboBoxProperties)
public:
    using TuiComboBoxProperties::TuiComboBoxProperties;
    // Returning true moves the post from before OnCloseUp to after it.
    bool DefersPostOnCloseUp() const override { return true; }
};

class TDeferringComboBox : public ui::TuiCustomComboBox {
    RTL_DECLARE_CLASS(TDeferringComboBox, ui::TuiCustomComboBox)
public:
    explicit TDeferringComboBox(rtl::TComponent* owner)
        : TuiCustomComboBox(owner, TDeferringComboProperties::StaticClass()) {}
    // The constructor and GetPropertiesClass both name TDeferringComboProperties.
    const rtl::TMetaclass& GetPropertiesClass() const override { return TDeferringComboProperties::StaticClass(); }
};

// The post shows as the validation that precedes it.
class ComboBoxPostTest : public ComboBoxFormTest {
protected:
    // ImmediatePost makes taking an item post at once. The validate handler records 'Validate' and
    // refuses RefusedText with an error.
    void RecordValidation(ui::TuiCustomComboBox& combo) {
        combo.GetComboProperties().SetImmediatePost(true);
        combo.GetComboProperties().SetOnValidate(
            [this](rtl::TObject*, rtl::Variant& value, rtl::UnicodeString& errorText, bool& error) {
                Events.push_back("Validate");
                if (rtl::VarToStr(value) == RefusedText) {
                    error = true;
                    errorText = u"refused";
                }
            });
    }
    // Set by a test to make validation fail for that text.
    rtl::UnicodeString RefusedText;
};

// Events is cleared after opening, so only the close shows. Validation, which is the post, runs
// before PopupFinished, ClosePopup and CloseUp.
TEST_F(ComboBoxPostTest, WithImmediatePostTheValueIsPostedBeforeOnCloseUp) {
    RecordValidation(*Combo);
    OpenByKeyboard();
    Press(VK_DOWN);
    Events.clear();
    Press(VK_RETURN);
    EXPECT_EQ(Events, (std::vector<std::string>{"Validate", "PopupFinished", "ClosePopup", "CloseUp"}));
    EXPECT_EQ(Shown(), u" 百万");
}

TEST_F(ComboBoxPostTest, AnEditorThatDefersThePostPostsAfterOnCloseUp) {
    // Built by hand, not with PlaceFixedList: two items, a and b, no chosen item, and its list
    // style as constructed.
    auto* combo = new TDeferringComboBox(Form.get());
    combo->SetParent(Form.get());
    combo->SetBounds(10, 60, 121, 21);
    combo->GetComboProperties().Items().Add(u"a");
    combo->GetComboProperties().Items().Add(u"b");
    // Registers CloseUp itself, because the fixture wires its recorders only on its own box.
    combo->GetComboProperties().SetOnCloseUp([this](rtl::TObject*) { Events.push_back("CloseUp"); });
    RecordValidation(*combo);
    combo->InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    Press(VK_DOWN, {vcl::ssAlt});
    ASSERT_TRUE(combo->DroppedDown());
    Press(VK_DOWN);
    Events.clear();
    Press(VK_RETURN);
    // Validate comes after CloseUp. ClosePopup and the popup events are absent because this box
    // has no fixture recorders.
    EXPECT_EQ(Events, (std::vector<std::string>{"CloseUp", "Validate"}));
    EXPECT_EQ(combo->GetDisplayText(), u"a");
}

// A post that raises leaves the editor as leaving it does: the error reaches the caller, the popup is hidden and
// the change events are no longer held.
TEST_F(ComboBoxPostTest, APostThatRaisesClosesThePopupAndReleasesTheChangeEvents) {
    RecordValidation(*Combo);
    RefusedText = u" 百万";
    OpenByKeyboard();
    Press(VK_DOWN);
    // CloseUp called directly with accept. The refused text makes EuiEditValidationError leave the
    // call. Afterwards the popup is hidden, change events are unlocked, and the host heard
    // pcrAccept once.
    EXPECT_THROW(Combo->CloseUp(ui::pcrAccept), ui::EuiEditValidationError);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_FALSE(ui::IsShownPopup(Combo->PopupWindow()));
    EXPECT_FALSE(Combo->IsChangeEventsLocked());
    EXPECT_EQ(Reasons, (std::vector<TuiPopupCloseReason>{ui::pcrAccept}));
}

// A handler that asks to close again while the popup closes cannot turn an accepting close into another one.
TEST_F(ComboBoxPostTest, ASecondReasonDoesNotReplaceTheFirst) {
    RecordValidation(*Combo);
    // Replaces the recording handler: validating now asks for a cancel close while the accept
    // close is under way.
    Combo->GetComboProperties().SetOnValidate(
        [this](rtl::TObject*, rtl::Variant&, rtl::UnicodeString&, bool&) { Combo->CloseUp(ui::pcrCancel); });
    OpenByKeyboard();
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(Reasons, (std::vector<TuiPopupCloseReason>{ui::pcrAccept}));
    EXPECT_EQ(Shown(), u" 百万");
}

// With no items, Alt+Down fires InitPopup and PopupFinished only: no Popup event, no close events,
// and no shown popup.
TEST_F(ComboBoxFormTest, WithoutItemsNothingOpensButTheShowingsEventsFire) {
    Combo->ComboBoxProperties().Items().Clear();
    FocusCombo();
    Press(VK_DOWN, {vcl::ssAlt});
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_FALSE(ui::IsShownPopup(Combo->PopupWindow()));
    EXPECT_EQ(Events, (std::vector<std::string>{"InitPopup", "PopupFinished"}));
}

// Twenty items exceed the eight-row limit, so the list is 8 rows tall and gets WS_VSCROLL.
TEST_F(ComboBoxFormTest, TwentyItemsInEightRowsGetAVerticalScrollBar) {
    ui::TuiComboBoxProperties& properties = Combo->ComboBoxProperties();
    properties.Items().Clear();
    for (int i = 0; i < 20; ++i) {
        properties.Items().Add(u"item " + rtl::UnicodeString(1, static_cast<char16_t>(u'A' + i)));
    }
    Combo->SetItemIndex(0);
    OpenByKeyboard();
    ui::TuiComboBoxListBox& list = List();
    EXPECT_EQ(list.Height(), 8 * list.GetItemHeight(0));
    EXPECT_NE(GetWindowLongPtrW(list.Handle(), GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_GE(Combo->PopupWindow()->Width(), Combo->Width());
    const int top = list.TopIndex();
    // With the list open, the wheel scrolls the list's top row and leaves ItemIndex at 0.
    ui_test::MouseWheel(*Combo, -WHEEL_DELTA, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_GT(list.TopIndex(), top) << "the wheel scrolls the open list";
    EXPECT_EQ(Combo->GetItemIndex(), 0) << "and leaves the item";
}

// Dragging the list's size grip snaps its height to whole items: larger rounds down, smaller rounds up.
TEST_F(ComboBoxFormTest, ASizeableListSnapsToWholeItems) {
    ui::TuiComboBoxProperties& properties = Combo->ComboBoxProperties();
    properties.Items().Clear();
    for (int i = 0; i < 20; ++i) {
        properties.Items().Add(u"row " + rtl::UnicodeString(1, static_cast<char16_t>(u'a' + i)));
    }
    // A sizeable list gets a size grip. ResizeTo plays the drag.
    properties.SetDropDownSizeable(true);
    OpenByKeyboard();
    ui::TuiCustomEditPopupWindow& popup = *Combo->PopupWindow();
    ui::TuiComboBoxListBox& list = List();
    const int row = list.GetItemHeight(0);
    ASSERT_EQ(list.Height(), 8 * row);
    // With 16-pixel rows the list is 128 high. Adding 24 gives 152, which rounds down to 144, 9
    // rows. Taking 8 off again rounds back up to 9 rows. Adding 50 rows caps at 20 rows, 320.
    popup.ResizeTo(popup.Left(), popup.Top(), popup.Width(), popup.Height() + row + row / 2);
    EXPECT_EQ(list.Height(), 9 * row) << "a row and a half more shows one row more";
    popup.ResizeTo(popup.Left(), popup.Top(), popup.Width(), popup.Height() - row / 2);
    EXPECT_EQ(list.Height(), 9 * row) << "half a row less keeps the row that would be cut";
    popup.ResizeTo(popup.Left(), popup.Top(), popup.Width(), popup.Height() + 50 * row);
    EXPECT_EQ(list.Height(), 20 * row) << "never taller than all items";
}

// lsEditFixedList with Revertable: a double-click on the text of the last item, 4, gives item 0
// without opening the list.
TEST_F(ComboBoxFormTest, ADoubleClickOnTheLastItemOfARevertableComboBoxSelectsTheFirst) {
    Combo->ComboBoxProperties().SetDropDownListStyle(ui::lsEditFixedList);
    Combo->ComboBoxProperties().SetRevertable(true);
    Combo->SetItemIndex(4);
    FocusCombo();
    ui_test::DoubleClick(Combo->InnerEdit(), {5, 5});
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    EXPECT_EQ(Shown(), u" 一千 ");
}

// The text editor's completion: the item's rest selected after the typed prefix, Backspace searching the shorter one.
TEST_F(ComboBoxFormTest, TypingIntoAFreeListCompletesTheItemAndBackspaceSearchesAgain) {
    // Free list of Apple, Banana and Bamboo, with ImmediateDropDown switched off for this test.
    ui::TuiComboBoxProperties& properties = Combo->ComboBoxProperties();
    FocusFreeListOfFruit();
    properties.Items().Add(u"Bamboo");
    properties.SetImmediateDropDown(false);
    // 'bam' completes to 'bamboo' in the typed case. The three typed characters stay and the
    // remaining three are selected, index 2.
    ui_test::TypeText(u"bam");
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Shown(), u"bamboo");
    EXPECT_EQ(Combo->SelStart(), 3);
    EXPECT_EQ(Combo->SelLength(), 3);
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    // Backspace leaves the shorter prefix 'ba', whose first item is Banana, shown in the typed
    // case as 'banana' and stored as the value.
    Press(VK_BACK);
    EXPECT_EQ(Shown(), u"banana");
    EXPECT_EQ(Combo->GetItemIndex(), 1);
    EXPECT_EQ(rtl::VarToStr(Combo->EditValue()), u"banana");
    EXPECT_TRUE(Combo->ChangedByUser());
}

// A combo box whose properties reserve the plain Right arrow for the open list, and say whether the list is shown in
// the popup and whether the popup takes the focus.
class TReservingComboBoxProperties : public ui::TuiComboBoxProperties {
    RTL_DECLARE_CLASS(TReservingComboBoxProperties, ui::TuiComboBoxProperties)
public:
    explicit TReservingComboBoxProperties(rtl::TPersistent* owner) : TuiComboBoxProperties(owner) {}
    // Reserves only the plain Right arrow; Shift+Right is not reserved.
    bool GetReservedOption(uint16_t key, vcl::TShiftState shift) const override {
        return key == VK_RIGHT && shift.IsEmpty();
    }
    // Both flags are read on each call, so a test can change them between calls.
    bool IsPopupEditor() const override { return ListInPopup; }
    bool PopupCapturesFocus() const override { return CapturesFocus; }

    bool ListInPopup = true;
    bool CapturesFocus = false;
};

class TReservingComboBox : public ui::TuiCustomComboBox {
    RTL_DECLARE_CLASS(TReservingComboBox, ui::TuiCustomComboBox)
public:
    explicit TReservingComboBox(rtl::TComponent* owner)
        : TuiCustomComboBox(owner, TReservingComboBoxProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TReservingComboBoxProperties::StaticClass(); }
    // The static_cast relies on the constructor having created the properties from
    // TReservingComboBoxProperties.
    TReservingComboBoxProperties& Reserving() { return static_cast<TReservingComboBoxProperties&>(Properties()); }
    using TuiCustomComboBox::InitLookupPopup;
};

class ReservingComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        Combo = ui_test::PlaceOnForm<TReservingComboBox>(*Form, 10, 10, 121, 21);
        for (const char16_t* item : {u"Apple", u"Banana", u"Cherry"}) {
            Combo->Reserving().Items().Add(item);
        }
        // Starts with Apple as the value and the focus in the inner edit. Open() uses
        // SetDroppedDown, so no key is needed to open.
        Combo->SetEditValue(rtl::Variant(u"Apple"));
        Combo->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override { Form.reset(); }
    static void Press(uint16_t key, vcl::TShiftState shift = {}) {
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    void Open() {
        Combo->SetDroppedDown(true);
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Combo->DroppedDown());
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    TReservingComboBox* Combo = nullptr; // owned by the form
};

// Closed, Right moves the caret from 0 to 1. Open, the reserved Right goes to the list: the caret
// stays at 0 and the list stays open. Shift+Right is not reserved and selects one character. The
// text never changes.
TEST_F(ReservingComboBoxTest, AReservedKeyGoesToTheOpenListAndNotToTheText) {
    Combo->SetSelStart(0);
    Combo->SetSelLength(0);
    Press(VK_RIGHT);
    EXPECT_EQ(Combo->SelStart(), 1) << "with the popup closed the key moves the caret";
    Open();
    Combo->SetSelStart(0);
    Combo->SetSelLength(0);
    Press(VK_RIGHT);
    EXPECT_EQ(Combo->SelStart(), 0) << "the open list takes the reserved key";
    EXPECT_EQ(Combo->SelLength(), 0);
    EXPECT_TRUE(Combo->DroppedDown());
    Press(VK_RIGHT, {vcl::ssShift});
    EXPECT_EQ(Combo->SelLength(), 1) << "a key not reserved still reaches the text";
    EXPECT_EQ(Combo->GetDisplayText(), u"Apple");
}

// The lookup list goes into the popup only when the properties show it there; only such a list is sized with the
// popup and takes the focus of a popup that captures it.
TEST(ReservingComboBox, OnlyAListShownInThePopupIsMadeSizedAndFocusedThere) {
    // A new form and box each pass, so each starts with no lookup popup built.
    for (const bool listInPopup : {true, false}) {
        SCOPED_TRACE(listInPopup ? "list in the popup" : "no list in the popup");
        auto form = ui_test::ShowNewTestForm(400, 300);
        auto* combo = ui_test::PlaceOnForm<TReservingComboBox>(*form, 10, 10, 121, 21);
        combo->Reserving().ListInPopup = listInPopup;
        combo->Reserving().CapturesFocus = true;
        for (const char16_t* item : {u"Apple", u"Banana", u"Cherry"}) {
            combo->Reserving().Items().Add(item);
        }
        ui_test::ProcessPendingMessages();
        // InitLookupPopup is reachable through the subclass's using declaration.
        combo->InitLookupPopup();
        ui::TuiComboBoxListBox* list = combo->LookupData().ComboListBox();
        EXPECT_EQ(list != nullptr, listInPopup);
        // The focus goes to the list only when the list exists and the popup captures focus.
        // Otherwise it stays with the inner edit.
        vcl::TWinControl* expectedFocus = &combo->InnerEdit();
        if (list != nullptr) {
            EXPECT_EQ(list->Parent(), combo->PopupWindow());
            expectedFocus = list;
        }
        EXPECT_EQ(combo->GetPopupFocusControl(), expectedFocus);
        combo->Reserving().CapturesFocus = false;
        EXPECT_EQ(combo->GetPopupFocusControl(), &combo->InnerEdit()) << "a popup that leaves the focus";
        if (!listInPopup) {
            // With no list, AdjustPopupContentSize returns true and leaves the height at 37;
            // nothing rounds it to rows.
            vcl::TSize size{100, 37};
            EXPECT_TRUE(combo->AdjustPopupContentSize(size, {400, 400}));
            EXPECT_EQ(size.cy, 37) << "no list snaps the size";
        }
    }
}

// The combo box stores its button and popup style values; the gradient of the face stays unpublished.
TEST_F(ComboBoxFormTest, TheStylesPublishTheButtonAndPopupValues) {
    // The four button and popup values are checked on the focused style, the two gradient ones on
    // the normal style.
    for (const char16_t* name : {u"ButtonStyle", u"ButtonTransparency", u"PopupBorderStyle", u"GradientButtons"}) {
        EXPECT_TRUE(Combo->EditStyle(ui::essFocused).IsStylePropertyVisible(name));
    }
    for (const char16_t* name : {u"Gradient", u"GradientDirection"}) {
        EXPECT_FALSE(Combo->Style().IsStylePropertyVisible(name));
    }
}

// Typing 'b' into the closed free list opens it and keeps the 'b' as the text's first character,
// with the list on Banana, index 1.
TEST_F(ComboBoxFormTest, ALetterTypedIntoAClosedFreeComboBoxOpensItAndIsTyped) {
    FocusFreeListOfFruit();
    ui_test::TypeText(u"b");
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Combo->DroppedDown());
    EXPECT_EQ(Shown().substr(0, 1), u"b");
    EXPECT_EQ(List().ItemIndex(), 1) << "the list follows the text";
}

} // namespace

namespace {

// A host's column of cells edited in place by one combo box editor, as the grid does.
class InplaceComboBoxTest : public ::testing::Test {
protected:
    // A host form and an in-place edit list. The column's properties get twenty items and a
    // sizeable list before GetEditor hands out the editor, which is then parented and placed by
    // hand, as a host would do.
    void SetUp() override {
        Host = ui_test::ShowNewTestForm(300, 300);
        List = std::make_unique<ui::TuiInplaceEditList>(Host.get());
        for (int i = 0; i < 20; ++i) {
            Column.Items().Add(u"value " + rtl::UnicodeString(1, static_cast<char16_t>(u'a' + i)));
        }
        Column.SetDropDownSizeable(true);
        // GetEditor returns the editor for these properties. The cast expects combo box properties
        // to yield a TuiComboBox.
        Edit = static_cast<ui::TuiComboBox*>(&List->GetEditor(Column));
        Edit->SetParent(Host.get());
        Edit->SetBounds(20, 20, 100, 20);
        ui_test::ProcessPendingMessages();
    }
    // The edit list goes first, then the data objects that Activate may have created through the
    // pointers passed to it.
    void TearDown() override {
        List.reset();
        delete ColumnData;
        delete OtherColumnData;
    }
    // Activates with the given data pointer, opens by Alt+Down and returns the popup's height.
    // Separate pointers stand for different columns' stored data.
    int OpenedHeight(ui::TuiCustomEditData*& data) {
        Edit->Activate(data);
        ui_test::ProcessPendingMessages();
        ui_test::PressKey(VK_DOWN, {vcl::ssAlt});
        ui_test::ProcessPendingMessages();
        EXPECT_TRUE(Edit->DroppedDown());
        return Edit->PopupWindow()->Height();
    }
    // Escape, then Deactivate, so the next activation starts closed.
    void Close() {
        ui_test::PressKey(VK_ESCAPE);
        ui_test::ProcessPendingMessages();
        Edit->Deactivate();
    }

    ui::TuiComboBoxProperties Column{nullptr};
    ui_test::TFormPtr<vcl::TForm> Host;
    std::unique_ptr<ui::TuiInplaceEditList> List;
    ui::TuiComboBox* Edit = nullptr;
    ui::TuiCustomEditData* ColumnData = nullptr;
    ui::TuiCustomEditData* OtherColumnData = nullptr;
};

// ImmediatePopup on: activation opens the list. After turning it off, GetEditor is called again so
// the editor takes the changed properties, and activation leaves the list closed.
TEST_F(InplaceComboBoxTest, ImmediatePopupOpensTheListWhenTheEditorIsActivated) {
    Column.SetImmediatePopup(true);
    ASSERT_EQ(&List->GetEditor(Column), Edit) << "the host takes the column's properties into the editor";
    Edit->Activate(ColumnData);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->DroppedDown());
    Close();
    Column.SetImmediatePopup(false);
    List->GetEditor(Column);
    Edit->Activate(ColumnData);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    Edit->Deactivate();
}

// In place the arrows move the host's focus while the list is closed; the open list takes them.
TEST_F(InplaceComboBoxTest, AClosedListLeavesTheArrowsToTheHost) {
    // AfterKeyHandler records keys passed on to the host. Closed, Down goes there and the index
    // stays 3. Open, Down moves the list to 4 and the host hears nothing more.
    std::vector<uint16_t> hostKeys;
    Edit->SetAfterKeyHandler([&hostKeys](rtl::TObject*, uint16_t& key, vcl::TShiftState) { hostKeys.push_back(key); });
    Edit->Activate(ColumnData);
    Edit->SetItemIndex(3);
    ui_test::ProcessPendingMessages();
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Edit->GetItemIndex(), 3);
    EXPECT_EQ(hostKeys, std::vector<uint16_t>{VK_DOWN});
    ui_test::PressKey(VK_DOWN, {vcl::ssAlt});
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Edit->DroppedDown());
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Edit->LookupData().ComboListBox()->ItemIndex(), 4);
    EXPECT_EQ(hostKeys, std::vector<uint16_t>{VK_DOWN});
    Close();
}

// The host ends the activation with the list open: the list closes first, as by leaving the editor, and the item
// highlighted in it is not taken.
TEST_F(InplaceComboBoxTest, DeactivatingClosesAnOpenListWithoutTakingItsItem) {
    // Deactivate with the list open returns true and hides the popup with pcrNone. Index 3 and its
    // text 'value d' stay, though the list had moved to 4.
    std::vector<ui::TuiPopupCloseReason> reasons;
    Edit->SetOnClosePopup(
        [&reasons](ui::TuiCustomDropDownEdit&, ui::TuiPopupCloseReason reason) { reasons.push_back(reason); });
    Edit->Activate(ColumnData);
    Edit->SetItemIndex(3);
    ui_test::ProcessPendingMessages();
    ui_test::PressKey(VK_DOWN, {vcl::ssAlt});
    ui_test::PressKey(VK_DOWN);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Edit->DroppedDown());

    EXPECT_TRUE(Edit->Deactivate());
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_FALSE(ui::IsShownPopup(Edit->PopupWindow()));
    EXPECT_EQ(reasons, std::vector<ui::TuiPopupCloseReason>{ui::pcrNone});
    EXPECT_EQ(Edit->GetItemIndex(), 3);
    EXPECT_EQ(Edit->GetDisplayText(), u"value d");
}

// The click that opens a fixed list's editor in a cell does not drop the list down; the next click on its text does,
// and a click on its button drops it down at once.
TEST_F(InplaceComboBoxTest, TheClickThatActivatesAFixedListOpensItOnlyOnTheButton) {
    // ActivateByMouse takes host coordinates (editor Left and Top added), while MouseUp takes
    // editor coordinates. On the text the activating click leaves the list closed and the next
    // click opens it. On the button the activating click opens it at once.
    Column.SetDropDownListStyle(ui::lsFixedList);
    List->GetEditor(Column);
    const vcl::TPoint onText{Edit->Left() + 20, Edit->Top() + 10};
    Edit->ActivateByMouse({vcl::ssLeft}, onText.X, onText.Y, ColumnData);
    ui_test::MouseUp(*Edit, vcl::mbLeft, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    ui_test::Click(*Edit, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->DroppedDown());
    Close();

    const vcl::TPoint onButton{Edit->Left() + Edit->Width() - 5, Edit->Top() + 10};
    Edit->ActivateByMouse({vcl::ssLeft}, onButton.X, onButton.Y, ColumnData);
    ui_test::MouseUp(*Edit, vcl::mbLeft, {Edit->Width() - 5, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->DroppedDown());
    Close();
}

// While the list of an in-place editor is open, its keys are the list's: the host's key handler (which ends the
// editing on Enter and cancels it on Escape) does not hear them, and Enter takes the highlighted item.
TEST_F(InplaceComboBoxTest, TheKeysOfAnOpenListDoNotReachTheHostsKeyHandler) {
    // The host's OnKeyDown swallows Enter and Escape by setting key to 0. While the list is open,
    // Down and Enter go to the list: the index becomes 4 and the handler records nothing. Once
    // closed, Enter reaches it again.
    std::vector<uint16_t> hostKeys;
    Edit->SetOnKeyDown([&hostKeys](rtl::TObject*, uint16_t& key, vcl::TShiftState) {
        hostKeys.push_back(key);
        if (key == VK_RETURN || key == VK_ESCAPE) {
            key = 0;
        }
    });
    Edit->Activate(ColumnData);
    Edit->SetItemIndex(3);
    ui_test::ProcessPendingMessages();
    ui_test::PressKey(VK_DOWN, {vcl::ssAlt});
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Edit->DroppedDown());
    hostKeys.clear();
    ui_test::PressKey(VK_DOWN);
    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Edit->GetItemIndex(), 4);
    EXPECT_TRUE(hostKeys.empty());

    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(hostKeys, std::vector<uint16_t>{VK_RETURN}) << "closed, the host hears the keys again";
    Edit->Deactivate();
}

// Widens the popup by 30 and adds 3 rows. The size is kept with ColumnData, so the next activation
// with ColumnData opens at that height and width, while OtherColumnData opens at the usual height.
TEST_F(InplaceComboBoxTest, AListResizedInPlaceKeepsItsSizeForTheNextActivationInThatColumn) {
    const int usual = OpenedHeight(ColumnData);
    ui::TuiCustomEditPopupWindow& popup = *Edit->PopupWindow();
    const int row = Edit->LookupData().ComboListBox()->GetItemHeight(0);
    popup.ResizeTo(popup.Left(), popup.Top(), popup.Width() + 30, popup.Height() + 3 * row);
    const int resized = popup.Height();
    ASSERT_EQ(resized, usual + 3 * row);
    Close();
    // PopupHeight stays 0: the resized size is not written into the column's properties.
    EXPECT_EQ(Column.PopupHeight(), 0) << "the column's properties keep their own size";

    EXPECT_EQ(OpenedHeight(ColumnData), resized);
    EXPECT_EQ(Edit->PopupWindow()->Width(), popup.Width());
    Close();
    EXPECT_EQ(OpenedHeight(OtherColumnData), usual) << "another column opens at the usual size";
    Close();
}

} // namespace
