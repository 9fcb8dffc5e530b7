/*
 * Tests for the currency editor that drive a real form with synthetic keystrokes, focus changes,
 * clipboard pastes and painting onto a DIB surface, then check the display text, the stored value,
 * the caret position and the beeps recorded for refused characters. The fixture places the editor
 * beside a plain edit that can take the focus away. Leaving the editor this way is what commits
 * its text and switches it to its unfocused display. Every step that sends messages is followed by
 * pumping the queue, so focus changes and typed keys have been handled before anything is
 * asserted. Two tests outside the fixture check unit start-up registration and that the in-place
 * editor list builds a currency editor.
 */
#include "ui/editors/text/currency/uiCurrencyEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/framework/control/uiInplaceEditList.h"

#include <gtest/gtest.h>

namespace {

using ui::TuiCurrencyEdit;

// A currency editor on a form beside an ordinary edit, typed into as a user types, with '.' decimals, ',' thousands
// and two currency digits whatever the machine's locale says.
class CurrencyEditTest : public ::testing::Test {
protected:
    // A fixture member is constructed before SetUp runs, so the editor is created and typed into
    // under these separators rather than the machine's.
    test_support::TInvariantFormatSettings InvariantSettings;
    void SetUp() override {
        // Set before the editor is placed, so the locale decimal limit the tests rely on is two
        // digits: typing "12.345" stops at "12.34".
        rtl::FormatSettings().CurrencyDecimals = 2;
        Form = ui_test::ShowNewTestForm(400, 200);
        // The second focus target; FocusOther moves the focus here so the editor loses it.
        Other = ui_test::PlaceFocusTaker(*Form);
        Edit = ui_test::PlaceOnForm<TuiCurrencyEdit>(*Form, 10, 10, 200, 21);
        // Pumped so the form and the editor's windows exist and are settled before a test starts.
        ui_test::ProcessPendingMessages();
    }
    // The form owns Other and Edit, so resetting it destroys both and leaves the raw pointers
    // dangling.
    void TearDown() override { Form.reset(); }
    void Focus() {
        // The inner edit is the window that receives the synthetic keys, so the focus goes there
        // rather than to the outer control.
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    void FocusOther() {
        Other->SetFocus();
        ui_test::ProcessPendingMessages();
    }
    static void Type(const char16_t* text) {
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
    }
    // The editor's own properties, which the tests change while it is on the form.
    ui::TuiCurrencyEditProperties& Properties() const { return Edit->CurrencyEditProperties(); }

    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TEdit* Other = nullptr;     // owned by the form
    TuiCurrencyEdit* Edit = nullptr; // owned by the form
};

// Under a skin the amount an editor shows unfocused, and the field around it, take the skin's editor colours of the
// editor's state, as the text a focused editor shows does.
TEST_F(CurrencyEditTest, UnderASkinTheAmountAndItsFieldTakeTheSkinsEditorColours) {
    ui::TuiLookAndFeel& lookAndFeel = Edit->EditStyle(ui::essNormal).LookAndFeel();
    lookAndFeel.SetSkinName(u"Office2007Blue");
    const ui::TuiCustomLookAndFeelPainterClass skin = lookAndFeel.SkinPainter();
    ASSERT_NE(skin, nullptr);
    Edit->SetValue(12345.5);
    ui_test::ProcessPendingMessages();
    // The next assertion makes sure this colour differs from clWindowText; if they were equal, the
    // two ink checks below could not tell the skin colour from the system one.
    const vcl::TColor text = ui_test::Rgb(skin->EditorTextColorForState(2));
    ASSERT_NE(text, ui_test::Rgb(vcl::clWindowText));
    ui_test::TDibSurface surface(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, surface);
    EXPECT_FALSE(ui_test::InkBounds(surface, text).IsEmpty());
    // No pixel is painted in the system text colour, so the amount was drawn only in the skin's
    // colour.
    EXPECT_TRUE(ui_test::InkBounds(surface, ui_test::Rgb(vcl::clWindowText)).IsEmpty());

    lookAndFeel.SetSkinName(u"Blue");
    // Disabling changes the editor's state, so the field is expected in the background colour the
    // skin gives for that state.
    Edit->SetEnabled(false);
    ui_test::ProcessPendingMessages();
    const vcl::TColor field = ui_test::Rgb(lookAndFeel.SkinPainter()->EditorBackgroundColorForState(1));
    ASSERT_NE(field, ui_test::Rgb(vcl::clWindow));
    ui_test::PaintControl(*Edit, surface);
    // Three columns near the left edge, the middle and the right edge, each sampled three pixels
    // below the top and four above the bottom, stay inside the frame and away from the text.
    for (const int32_t x : {3, Edit->Width() / 2, Edit->Width() - 4}) {
        EXPECT_EQ(surface.Pixel(x, 3), field) << x;
        EXPECT_EQ(surface.Pixel(x, Edit->Height() - 4), field) << x;
    }
}

// Each case starts from an empty editor. "1.2.3" refuses only the second '.', so "3" still fits as
// the second decimal. "12,5" shows that without thousand separators a comma is taken as the
// decimal point.
TEST_F(CurrencyEditTest, TypingKeepsAtMostTheLocaleDecimals) {
    const struct {
        const char16_t* typed;
        const char16_t* shown;
        size_t beeps;
    } cases[] = {
        {u"12.34", u"12.34", 0}, {u"12.345", u"12.34", 1}, {u"12.3", u"12.3", 0}, {u"1a2", u"12", 1},
        {u"-5", u"-5", 0},       {u"--5", u"-5", 1},       {u"12,5", u"12.5", 0}, {u"1.2.3", u"1.23", 1},
    };
    for (const auto& c : cases) {
        // The case's index in the array is reported with any failure.
        SCOPED_TRACE(&c - cases);
        Focus();
        Edit->SelectAll();
        ui_test::PressKey(VK_DELETE);
        // Created after the text is cleared, so only the beeps caused by typing are counted.
        ui_test::TRecordedBeeps beeps;
        Type(c.typed);
        EXPECT_EQ(Edit->GetDisplayText(), c.shown);
        EXPECT_EQ(beeps.Beeps.size(), c.beeps);
    }
}

TEST_F(CurrencyEditTest, ACaretAmongTheDecimalsCountsTheWholeTextAndAssignedDecimalsHold) {
    Focus();
    // The caret ends after "12.3"; moving it to index 2 places it just before the decimal point.
    Type(u"12.3");
    Edit->Select(2, 0);
    Type(u"9");
    // The insertion lands in the integer part, so it is accepted even though the text already
    // holds a decimal.
    EXPECT_EQ(Edit->GetDisplayText(), u"129.3");
    // An assigned value of 0 overrides the locale's two digits: in "7.5" the point is accepted but
    // the 5 is refused with one beep.
    Properties().SetDecimalPlaces(0);
    Edit->SelectAll();
    ui_test::PressKey(VK_DELETE);
    ui_test::TRecordedBeeps beeps;
    Type(u"7.5");
    EXPECT_EQ(Edit->GetDisplayText(), u"7.");
    EXPECT_EQ(beeps.Beeps.size(), 1u);
}

TEST_F(CurrencyEditTest, ATypedCharacterIsJudgedWithTheSelectionReplaced) {
    // Each entry gives the text, the selection start and length, the typed character and the
    // expected result. The second case refuses a third decimal, and the fourth refuses a minus
    // typed over the decimal point.
    const ui_test::TTypingOverSelection cases[] = {
        {u"12.34", 3, 2, u"5", u"12.5"}, // the replaced decimals leave room for one
        {u"12.34", 5, 0, u"5", u"12.34"},
        {u"12.34", 0, 5, u"-", u"-"}, // a lone minus over the whole text
        {u"12.34", 2, 1, u"-", u"12.34"},
    };
    Focus();
    // One recorder covers all the cases, so the count checked at the end is the total of the
    // refused characters.
    ui_test::TRecordedBeeps beeps;
    for (const ui_test::TTypingOverSelection& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The text is set directly rather than typed, so building the starting text causes no
        // beeps.
        Edit->InnerEdit().SetInnerText(c.Text);
        Edit->Select(c.Start, c.Length);
        Type(c.Typed);
        EXPECT_EQ(Edit->GetDisplayText(), c.Shown);
    }
    EXPECT_EQ(beeps.Beeps.size(), 2u) << "one for each refused character";
}

// Grouped thousands are laid out while the user types: typed separators are not needed and land where they belong.
TEST_F(CurrencyEditTest, ACommaIsTheThousandSeparatorOnlyWhenItIsUsed) {
    Properties().SetUseThousandSeparator(true);
    const struct {
        const char16_t* typed;
        const char16_t* shown;
        double value;
    } cases[] = {
        {u"1,234.5", u"1,234.5", 1234.5},    {u"1234.5", u"1,234.5", 1234.5}, {u"4,00,5", u"4,005", 4005},
        {u"1234567", u"1,234,567", 1234567}, {u"-12345", u"-12,345", -12345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Focus();
        Edit->SelectAll();
        ui_test::PressKey(VK_DELETE);
        Type(c.typed);
        EXPECT_EQ(Edit->GetDisplayText(), c.shown);
        // After regrouping, the caret still sits at the end of the text, even when separators were
        // added in front of it.
        EXPECT_EQ(Edit->SelStart(), static_cast<int32_t>(Edit->GetDisplayText().size()));
        // The value is read with the separators ignored.
        EXPECT_EQ(Edit->Value(), c.value);
    }
}

TEST_F(CurrencyEditTest, TheCaretStaysAfterTheSameDigitsWhenSeparatorsMove) {
    Properties().SetUseThousandSeparator(true);
    Focus();
    Type(u"123456");
    EXPECT_EQ(Edit->GetDisplayText(), u"123,456");
    // The caret goes after "1". Typing 9 gives the digits 1923456, which are regrouped as
    // "1,923,456", and the caret stays after "1,9", at index 3.
    Edit->Select(1, 0);
    Type(u"9");
    EXPECT_EQ(Edit->GetDisplayText(), u"1,923,456");
    EXPECT_EQ(Edit->SelStart(), 3);
}

TEST_F(CurrencyEditTest, WithoutThousandsTheTypedTextStaysAsTyped) {
    Focus();
    Type(u"1234");
    EXPECT_EQ(Edit->GetDisplayText(), u"1234");
}

TEST_F(CurrencyEditTest, LeavingTheEditorEmptyGivesNullOrACurrencyZero) {
    // Each pass sets a value of 12 first, so clearing the editor always changes something before
    // the focus moves away.
    for (const bool nullable : {true, false}) {
        SCOPED_TRACE(nullable);
        Properties().SetNullable(nullable);
        Edit->SetValue(12);
        Focus();
        Edit->SelectAll();
        ui_test::PressKey(VK_DELETE);
        ui_test::ProcessPendingMessages();
        // Moving the focus away commits the emptied text.
        FocusOther();
        if (nullable) {
            EXPECT_TRUE(Edit->EditValue().IsNull());
        } else {
            // Without Nullable, an empty editor commits a currency-typed zero instead of null.
            EXPECT_EQ(Edit->EditValue().VarType(), rtl::varCurrency);
        }
        EXPECT_EQ(Edit->Value(), 0);
    }
}

TEST_F(CurrencyEditTest, TypedNumberIsTheValueAndShowsThroughTheDisplayFormatWhenUnfocused) {
    // The format gives the unfocused text two decimals, while the focused editor shows the number
    // as typed.
    Properties().SetDisplayFormat(u"0.00;-0.00");
    Focus();
    Type(u"1234.5");
    EXPECT_EQ(Edit->Value(), 1234.5);
    FocusOther();
    EXPECT_EQ(rtl::VarToDouble(Edit->EditValue()), 1234.5);
    EXPECT_EQ(Edit->GetDisplayText(), u"1234.50");
    Focus();
    EXPECT_EQ(Edit->GetDisplayText(), u"1234.5");
}

TEST_F(CurrencyEditTest, ValueIsClampedToTheBoundsThatApply) {
    const struct {
        double min;
        double max;
        double stored;
    } cases[] = {{10, 100, 10}, {0, 3, 3}, {10, 0, 10}, {0, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Clears the bounds assigned by the previous case, so each case starts without any bound.
        Properties().AssignedValues().ResetAssigned();
        if (c.min != 0) {
            Properties().SetMinValue(c.min);
        }
        if (c.max != 0) {
            Properties().SetMaxValue(c.max);
        }
        Edit->SetValue(5);
        EXPECT_EQ(Edit->Value(), c.stored);
    }
}

// A bound set while the user's entry lies beyond it moves the entry; a value nobody typed stays.
TEST_F(CurrencyEditTest, ANewBoundMovesTheUsersEntryIntoTheRange) {
    Edit->SetValue(5);
    Properties().SetMaxValue(100);
    Properties().SetMinValue(10);
    // The value was set by code rather than typed, so the new bounds leave it at 5, below the
    // minimum of 10.
    EXPECT_EQ(Edit->Value(), 5);
    Focus();
    Edit->SelectAll();
    Type(u"500");
    Properties().SetMinValue(20);
    // The typed 500 is above the maximum of 100, so the new minimum of 20 makes the editor clamp
    // the entry down to 100.
    EXPECT_EQ(Edit->Value(), 100);
    EXPECT_EQ(Edit->GetDisplayText(), u"100");
}

// The locale's formats changed: the focused editor shows its number in the new separators.
TEST_F(CurrencyEditTest, AFormatChangeShowsTheValueAnew) {
    Edit->SetValue(1234.5);
    Focus();
    ASSERT_EQ(Edit->GetDisplayText(), u"1234.5");
    rtl::FormatSettings().DecimalSeparator = u',';
    rtl::FormatSettings().ThousandSeparator = u'.';
    // Notifies the format controller, which makes the focused editor render its text again with
    // the new decimal separator.
    ui::GetFormatController().TranslationChanged();
    EXPECT_EQ(Edit->GetDisplayText(), u"1234,5");
}

TEST_F(CurrencyEditTest, AStringValueThatIsNoNumberReadsAsZero) {
    Edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"abc")));
    EXPECT_EQ(Edit->Value(), 0);
    // The string is parsed with the '.' decimal separator set by the fixture.
    Edit->SetEditValue(rtl::Variant(rtl::UnicodeString(u"2.5")));
    EXPECT_EQ(Edit->Value(), 2.5);
}

TEST_F(CurrencyEditTest, FourHundredDigitsAreRefused) {
    // With a maximum length of 0, only the editor's own cap on digits limits the text.
    Properties().SetMaxLength(0);
    Focus();
    const std::u16string digits(400, u'9');
    Type(digits.c_str());
    EXPECT_LT(Edit->GetDisplayText().size(), 400u);
    // The text keeps more than 300 of the 400 typed nines but not all of them.
    EXPECT_GT(Edit->GetDisplayText().size(), 300u);
}

TEST_F(CurrencyEditTest, AReadOnlyEditorPastesNothing) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Room for four UTF-16 units, of which "42" and the terminating zero are filled in.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4 * sizeof(char16_t));
    auto* chars = static_cast<char16_t*>(GlobalLock(memory));
    chars[0] = u'4';
    chars[1] = u'2';
    chars[2] = 0;
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds, the system owns the memory block, so the test does not free
    // it.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    Focus();
    Edit->PasteFromClipboard();
    EXPECT_EQ(Edit->GetDisplayText(), u"42");
    Edit->SelectAll();
    ui_test::PressKey(VK_DELETE);
    // The text was cleared first, so an empty result after the next paste shows the paste did
    // nothing.
    Properties().SetReadOnly(true);
    Edit->PasteFromClipboard();
    EXPECT_EQ(Edit->GetDisplayText(), u"");
}

// A value given while the form is still hidden outlives the making and showing of the editor's windows; an edit
// first in the tab order takes the focus, so the editor keeps showing its display text.
TEST_F(CurrencyEditTest, AValueSetBeforeTheFormIsShownSurvivesTheShowing) {
    auto hidden = ui_test::CreateTestForm();
    // Created first, so this edit comes first in the tab order and takes the focus when the form
    // is shown.
    auto* first = new vcl::TEdit(hidden.get());
    first->SetParent(hidden.get());
    auto* edit = new TuiCurrencyEdit(hidden.get());
    edit->SetParent(hidden.get());
    edit->SetBounds(10, 40, 200, 21);
    edit->SetValue(5);
    // Recorded while no editor window exists yet, to compare against the text shown after the form
    // is shown.
    const rtl::UnicodeString shownBefore = edit->GetDisplayText();
    ASSERT_FALSE(shownBefore.empty());
    ui_test::ShowTestForm(*hidden, 300, 100);
    // Ensures the currency editor is unfocused, so both texts compared are its unfocused display
    // text.
    ASSERT_TRUE(first->Focused());
    EXPECT_EQ(edit->GetDisplayText(), shownBefore);
    EXPECT_FALSE(edit->EditValue().IsNull());
    EXPECT_EQ(edit->Value(), 5);
}

TEST(CurrencyEditUnit, StartUpRegistersTheCurrencyProperties) {
    ui::InitializeCurrencyEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    // IndexOfClass returns -1 when the class is not registered.
    const int32_t index = registry.IndexOfClass(&ui::TuiCurrencyEditProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"CurrencyEdit");
    // Finalizing removes the registration that initialization added.
    ui::FinalizeCurrencyEditUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiCurrencyEditProperties::StaticClass()), -1);
}

} // namespace

namespace {

TEST(CurrencyEditInPlace, AnInPlaceEditorListMakesACurrencyEditorForCurrencyProperties) {
    // Built without an owner; the list returns an editor that matches the properties class it is
    // given.
    ui::TuiInplaceEditList list(nullptr);
    ui::TuiCurrencyEditProperties properties(nullptr);
    ui::TuiCustomEdit& editor = list.GetEditor(properties);
    EXPECT_NE(dynamic_cast<TuiCurrencyEdit*>(&editor), nullptr);
}

} // namespace
