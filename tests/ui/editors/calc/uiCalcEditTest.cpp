// The calc editor as a user drives it: typing (only numbers that fit a double), the display forms, and the popup
// keypad whose display is the editor's text: closing by Enter, Escape and "=" with QuickClose, "Error" left at the
// close, one change notification per button, the clipboard; then the properties, the filter helper and the unit's
// registrations.

#include "ui/editors/calc/uiCalcEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/core/objects/uiClassRegistries.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/editors/calc/uiFilterCalcEditHelper.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "vcl/services/Clipboard.h"
#include "vcl/stdctrls/Edit.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace ui;

using ui_test::CentreOf;

// Each test gets a shown form with a calc editor on it. The fixture appends every popup close
// reason to Reasons and counts the properties' change notifications in Changes, so tests drive the
// editor with synthetic input and then compare those two records.
class CalcEditTest : public testing::Test {
protected:
    // Members are built before SetUp runs, so the editor is created under these settings. The
    // display texts expected below, such as "1,234.5", assume '.' as the decimal separator and ','
    // for thousands.
    test_support::TInvariantFormatSettings InvariantSettings;
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        Edit = ui_test::PlaceOnForm<TuiCalcEdit>(*Form, 10, 10, 121, 21);
        // Each close appends its reason, so one comparison shows both that the popup closed
        // exactly once and how. Only the tab test clears Reasons between rounds.
        Edit->SetOnClosePopup(
            [this](TuiCustomDropDownEdit&, TuiPopupCloseReason reason) { Reasons.push_back(reason); });
        // EachButtonIsOneChangeNotification resets Changes to 0 after typing, so that only its
        // clicks are counted.
        Properties().SetOnChange([this](rtl::TObject*) { ++Changes; });
        // Runs the form's pending messages so the editor is laid out and shown before any test
        // sends input.
        ui_test::ProcessPendingMessages();
    }
    // Destroying the form destroys the editor it owns, which is why Edit is a plain pointer that
    // nothing deletes.
    void TearDown() override { Form.reset(); }
    TuiCalcEditProperties& Properties() const { return Edit->CalcEditProperties(); }
    // The inner edit is the control that receives the synthetic keystrokes from Type and Press.
    void Focus() {
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // Pumps messages after typing, so the key messages are handled before the test reads the
    // display text.
    void Type(const char16_t* text) {
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
    }
    void Press(uint16_t key, vcl::TShiftState shift = {}) {
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    // Focuses first so that later keystrokes reach the editor and its popup keypad. The ASSERT
    // returns only from this helper, so a test whose popup failed to open carries on, already
    // marked failed.
    void Open() {
        Focus();
        Edit->SetDroppedDown(true);
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Edit->DroppedDown());
    }

    // Records beeps instead of sounding them; tests count the entries to see whether a refused
    // character beeped.
    ui_test::TRecordedBeeps Beeps;
    ui_test::TFormPtr<vcl::TForm> Form;
    TuiCalcEdit* Edit = nullptr; // owned by the form
    std::vector<TuiPopupCloseReason> Reasons;
    int32_t Changes = 0;
};

TEST_F(CalcEditTest, TypingTakesOnlyTheCharactersOfANumberThatFitsADouble) {
    // With ',' as the decimal separator, a typed "." must become ',': "-" followed by "1.5" shows
    // "-1,5".
    rtl::FormatSettings().DecimalSeparator = u',';
    rtl::FormatSettings().ThousandSeparator = u'.';
    Edit->SetValue(0);
    Focus();
    Edit->InnerEdit().SetInnerText(u"");
    Type(u"-");
    EXPECT_EQ(u"-", Edit->GetDisplayText()) << "a lone minus starts a number";
    EXPECT_TRUE(Beeps.Beeps.empty());
    Type(u"-");
    EXPECT_EQ(u"-", Edit->GetDisplayText());
    EXPECT_EQ(1u, Beeps.Beeps.size()) << "a second minus is dropped with a beep";
    Type(u"1.5");
    EXPECT_EQ(u"-1,5", Edit->GetDisplayText()) << "\".\" types the locale's decimal separator";
    Edit->InnerEdit().SetInnerText(u"");
    Type(u"2,5x");
    EXPECT_EQ(u"2,5", Edit->GetDisplayText()) << "\",\" too; a letter is dropped";
    // With the caret at the end (start 4, length 0), a "9" would make 1E309, which is beyond a
    // double's largest value of about 1.8E308, so it is refused. An "8" makes 1E308, which fits.
    Edit->InnerEdit().SetInnerText(u"1E30");
    Edit->Select(4, 0);
    Type(u"9");
    EXPECT_EQ(u"1E30", Edit->GetDisplayText()) << "a value beyond a double cannot be typed";
    Type(u"8");
    EXPECT_EQ(u"1E308", Edit->GetDisplayText());

    Properties().SetBeepOnError(false);
    // The count is taken here so that only the "x" typed afterwards is judged.
    const size_t beeps = Beeps.Beeps.size();
    Type(u"x");
    EXPECT_EQ(beeps, Beeps.Beeps.size()) << "without BeepOnError the character goes silently";
}

// A character is judged by the text it makes once it replaces the selection, not by the text beside the caret.
TEST_F(CalcEditTest, ATypedCharacterIsJudgedWithTheSelectionReplaced) {
    // Each case gives the text, the selection's start and length, the typed character and the
    // expected display. For example, {u"12", 1, 1, u"-"} would make "1-2", which is no number, so
    // "12" stays; {u"12", 0, 1, u"-"} replaces the "1" and gives "-2".
    const ui_test::TTypingOverSelection cases[] = {
        {u"1E308", 2, 3, u"5", u"1E5"},                              // "1E5308" would be beyond a double
        {u"1E308", 5, 0, u"5", u"1E308"}, {u"12", 0, 2, u"-", u"-"}, // a lone minus over the whole text
        {u"12", 1, 1, u"-", u"12"},       {u"12", 0, 1, u"-", u"-2"},
    };
    Focus();
    for (const ui_test::TTypingOverSelection& c : cases) {
        // &c - cases is the case's index, so a failure names the row it came from.
        SCOPED_TRACE(&c - cases);
        Edit->InnerEdit().SetInnerText(c.Text);
        Edit->Select(c.Start, c.Length);
        Type(c.Typed);
        EXPECT_EQ(c.Shown, Edit->GetDisplayText());
    }
}

TEST_F(CalcEditTest, ValuesShowInTheFormTheOptionsAsk) {
    struct TCase {
        bool Scientific;
        bool Thousands;
        uint8_t Precision;
        double Value;
        const char16_t* Expected;
    };
    // The cases run in order on one editor, and each sets all three options anew. Precision 20
    // shows 15 digits ("0.333333333333333"), the same clamp that the Precision() check after the
    // loop expects.
    const TCase cases[] = {
        {true, false, 15, 1500, u"1.5E+3"},        {false, true, 15, 1234567, u"1,234,567"},
        {true, true, 15, 1234567, u"1.234567E+6"}, {false, false, 20, 1.0 / 3, u"0.333333333333333"},
        {false, false, 3, 1.0 / 3, u"0.333"},      {false, false, 15, 0, u"0"},
    };
    for (const TCase& test : cases) {
        Properties().SetScientificFormat(test.Scientific);
        Properties().SetUseThousandSeparator(test.Thousands);
        Properties().SetPrecision(test.Precision);
        Edit->SetValue(test.Value);
        EXPECT_EQ(test.Expected, Edit->GetDisplayText()) << test.Value;
        // Value() still returns 1/3 after precision 3 has shown "0.333", so the precision rounds
        // only the display and not the stored number.
        EXPECT_DOUBLE_EQ(test.Value, Edit->Value());
    }
    EXPECT_EQ(15, Properties().Precision()) << "above 15 counts as 15";
}

TEST_F(CalcEditTest, EnterOnTheKeypadComputesAcceptsAndClosesTheValueTaken) {
    Open();
    // Typed with the popup open, "2+3" goes to the keypad. Enter both computes 5 and closes with
    // one pcrAccept.
    Type(u"2+3");
    Press(VK_RETURN);
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(std::vector<TuiPopupCloseReason>{pcrAccept}, Reasons);
    EXPECT_EQ(u"5", Edit->GetDisplayText());
    EXPECT_DOUBLE_EQ(5, Edit->Value());
}

// Tab on the popup keypad reaches the editor, which closes the popup and moves the focus on; with PostPopupValueOnTab
// the keypad's value is posted on the way.
TEST_F(CalcEditTest, TabOnTheKeypadMovesTheFocusOnAndPostsOnlyWhenAsked) {
    // A second control beside the editor gives Tab somewhere to move the focus.
    auto* next = ui_test::PlaceOnForm<vcl::TEdit>(*Form, 200, 10, 100, 24);
    // The same steps run with the option off and then on. Reasons is cleared each round, so with
    // the option off the one recorded close is pcrNone, and with it on it is pcrTab.
    for (const bool post : {false, true}) {
        Properties().SetPostPopupValueOnTab(post);
        Edit->SetValue(1);
        Reasons.clear();
        Open();
        Type(u"7");
        Press(VK_TAB);
        EXPECT_FALSE(Edit->DroppedDown()) << post;
        EXPECT_TRUE(next->Focused()) << post;
        EXPECT_EQ(Reasons, std::vector<TuiPopupCloseReason>{post ? pcrTab : pcrNone});
    }
}

TEST_F(CalcEditTest, EscapeClearsTheKeypadAndCancels) {
    Open();
    Type(u"9");
    Press(VK_ESCAPE);
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(std::vector<TuiPopupCloseReason>{pcrCancel}, Reasons);
}

TEST_F(CalcEditTest, EqualsClosesThePopupOnlyWithQuickClose) {
    Open();
    // The final "=" computes 4*2 = 8 but leaves the popup open. Turning QuickClose on while the
    // popup is open takes effect at once, so the next "=" closes it with accept.
    Type(u"4*2=");
    EXPECT_TRUE(Edit->DroppedDown()) << "without QuickClose \"=\" computes only";
    EXPECT_EQ(u"8", Edit->GetDisplayText());
    Properties().SetQuickClose(true);
    Type(u"=");
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(std::vector<TuiPopupCloseReason>{pcrAccept}, Reasons);
}

TEST_F(CalcEditTest, AnErrorLeftAtTheCloseBecomesZero) {
    // The value is 3 before opening. After "Error" is left on the keypad, Enter closes the popup
    // with 0, not 3, in both the display and Value().
    Edit->SetValue(3);
    Open();
    Type(u"1/0=");
    EXPECT_EQ(u"Error", Edit->GetDisplayText());
    Press(VK_RETURN);
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(u"0", Edit->GetDisplayText());
    EXPECT_DOUBLE_EQ(0, Edit->Value());
}

TEST_F(CalcEditTest, AResultBeyondADoubleShowsTheError) {
    Open();
    vcl::Clipboard().SetAsText(u"1E200");
    Press(VK_INSERT, {vcl::ssShift});
    EXPECT_EQ(u"1E200", Edit->GetDisplayText()) << "Shift+Insert pastes into the keypad";
    // 1E200 * 1E200 = 1E400, which is beyond a double, so "=" shows "Error"; Delete then clears it
    // to "0".
    Type(u"*");
    Press(VK_INSERT, {vcl::ssShift});
    Type(u"=");
    EXPECT_EQ(u"Error", Edit->GetDisplayText());
    Press(VK_DELETE);
    EXPECT_EQ(u"0", Edit->GetDisplayText());
}

TEST_F(CalcEditTest, EachButtonIsOneChangeNotification) {
    Open();
    Type(u"12+");
    // After "12+" the clicks are 3, then +/- giving -3, then "=", which computes 12 + (-3) = 9.
    // Each click must add exactly one notification.
    Changes = 0;
    TuiPopupCalculator& keypad = Edit->Calculator();
    // The clicks go to the popup keypad itself, at the centre of each button's bounds.
    ui_test::Click(keypad, CentreOf(keypad.Button(cbkDigit3).Bounds));
    EXPECT_EQ(1, Changes);
    ui_test::Click(keypad, CentreOf(keypad.Button(cbkSign).Bounds));
    EXPECT_EQ(2, Changes);
    ui_test::Click(keypad, CentreOf(keypad.Button(cbkEquals).Bounds));
    EXPECT_EQ(3, Changes);
    EXPECT_EQ(u"9", Edit->GetDisplayText());
}

TEST_F(CalcEditTest, ThePopupKeypadTakesTheEditorsSettings) {
    // Both are set before the popup opens, and the keypad must have taken them on when it opened.
    // AutoFontSize is off there, so its buttons are twice the font's height, as the keypad's own
    // test shows.
    Properties().SetPrecision(4);
    Properties().SetBeepOnError(false);
    Open();
    EXPECT_EQ(4, Edit->Calculator().Precision());
    EXPECT_FALSE(Edit->Calculator().BeepOnError());
    EXPECT_FALSE(Edit->Calculator().AutoFontSize());
    EXPECT_EQ(2 * Edit->Calculator().DrawingCanvas().FontHeight(Edit->Calculator().Font()),
              Edit->Calculator().Metrics().ButtonHeight)
        << "the popup's buttons follow the editor's font";
}

// The locale's formats changed: the editor shows its number, and the keypad's decimal key, in the new separator.
TEST_F(CalcEditTest, AFormatChangeShowsTheValueAnew) {
    // The thousand separator is turned on so that the swap changes both separators: "1,234.5" must
    // become "1.234,5" once TranslationChanged is called, while Value() stays 1234.5.
    Properties().SetUseThousandSeparator(true);
    Edit->SetValue(1234.5);
    Focus();
    ASSERT_EQ(Edit->GetDisplayText(), u"1,234.5");
    rtl::FormatSettings().DecimalSeparator = u',';
    rtl::FormatSettings().ThousandSeparator = u'.';
    ui::GetFormatController().TranslationChanged();
    EXPECT_EQ(Edit->GetDisplayText(), u"1.234,5");
    EXPECT_EQ(Edit->Value(), 1234.5);
    Open();
    // Enter closes the keypad with the number it read from "1.234,5". Read with the old
    // separators, that text would not give back 1234.5.
    Press(VK_RETURN);
    EXPECT_EQ(Edit->Value(), 1234.5) << "the keypad read the number in the new separators";
    EXPECT_EQ(Edit->GetDisplayText(), u"1.234,5");
}

TEST_F(CalcEditTest, AReadOnlyEditorDoesNotOpen) {
    Properties().SetReadOnly(true);
    Focus();
    // A read-only editor ignores the request to drop down, so DroppedDown() stays false.
    Edit->SetDroppedDown(true);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
}

TEST(CalcEditProperties, AssignCopiesTheOptionsAndAnAssignedPrecision) {
    TuiCalcEditProperties source(nullptr);
    source.SetQuickClose(true);
    source.SetScientificFormat(true);
    source.SetPrecision(7);
    TuiCalcEditProperties target(nullptr);
    target.Assign(&source);
    EXPECT_TRUE(target.QuickClose());
    EXPECT_TRUE(target.ScientificFormat());
    EXPECT_TRUE(target.IsPrecisionAssigned());
    EXPECT_EQ(7, target.Precision());
    // Assign also carries the "not assigned" state: the target returns to the default 15 even
    // though it held 7.
    source.ResetPrecision();
    target.Assign(&source);
    EXPECT_FALSE(target.IsPrecisionAssigned());
    EXPECT_EQ(15, target.Precision());
}

// Whether the precision was set here is a flag of the assigned values: each change is told once, restoring the
// defaults clears it, and assigned values copied from others bring it along.
TEST(CalcEditProperties, ThePrecisionAssignedFlagIsOneOfTheAssignedValues) {
    TuiCalcEditProperties properties(nullptr);
    // The assigned-values object must be the calc-specific type; the ASSERT stops the test before
    // a null is dereferenced.
    const auto* values = dynamic_cast<const TuiCalcEditPropertiesValues*>(
        &static_cast<TuiCustomEditProperties&>(properties).AssignedValues());
    ASSERT_NE(values, nullptr);
    int changes = 0;
    properties.SetOnPropertiesChanged([&](rtl::TObject*) { ++changes; });
    properties.SetPrecision(6);
    // Setting the same value again must not notify, so the count stays at 1.
    properties.SetPrecision(6);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(values->Precision());
    properties.RestoreDefaults();
    EXPECT_FALSE(properties.IsPrecisionAssigned());
    EXPECT_EQ(15, properties.Precision());
    TuiCalcEditPropertiesValues copied(nullptr);
    // Marking precision assigned through copied values brings back 6. RestoreDefaults cleared only
    // the flag, and the number stored before stayed.
    copied.SetPrecision(true);
    properties.SetAssignedValues(copied);
    EXPECT_TRUE(properties.IsPrecisionAssigned());
    EXPECT_EQ(6, properties.Precision()) << "the value set before";
}

TEST(CalcEditProperties, EditValuesAreNumbersOrBlankOrNumberTexts) {
    TuiCalcEditProperties properties(nullptr);
    struct TCase {
        rtl::Variant Value;
        bool Valid;
    };
    // Numbers of either type, Null, an empty string and a numeric text all pass; only "abc" is
    // refused.
    const TCase cases[] = {
        {rtl::Variant(1.5), true}, {rtl::Variant(int32_t{3}), true}, {rtl::Variant::Null(), true},
        {rtl::Variant(u""), true}, {rtl::Variant(u"2.5E3"), true},   {rtl::Variant(u"abc"), false},
    };
    for (const TCase& test : cases) {
        rtl::Variant value = test.Value;
        EXPECT_EQ(test.Valid, properties.IsEditValueValid(value, false));
    }
    rtl::Variant display;
    properties.PrepareDisplayValue(rtl::Variant::Null(), display, false);
    EXPECT_EQ(u"", rtl::VarToStr(display));
    properties.SetDisplayFormat(u"0.00");
    // The last argument chooses between the DisplayFormat text "2.50" (false) and the number's own
    // text "2.5" (true).
    properties.PrepareDisplayValue(rtl::Variant(2.5), display, false);
    EXPECT_EQ(u"2.50", rtl::VarToStr(display)) << "the display format while not editing";
    properties.PrepareDisplayValue(rtl::Variant(2.5), display, true);
    EXPECT_EQ(u"2.5", rtl::VarToStr(display)) << "the number's own text while editing";
}

TEST(CalcEditUnit, RegistersTheDescriptionAndAFilterHelperThatClosesOnEquals) {
    // Initialising twice and then finalising twice checks that the registration is counted. The
    // first FinalizeCalcEditUnit keeps the class registered, and only the second removes it.
    InitializeCalcEditUnit();
    InitializeCalcEditUnit();
    TuiRegisteredClasses& registry = GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&TuiCalcEditProperties::StaticClass());
    ASSERT_NE(-1, index);
    EXPECT_EQ(u"CalcEdit", registry.GetDescriptionText(index));
    const TuiCustomFilterEditHelper* helper =
        GetFilterEditsController().HelperForProperties(TuiCalcEditProperties::StaticClass());
    ASSERT_EQ(&TuiFilterCalcEditHelper::Instance(), helper);
    TuiCalcEditProperties source(nullptr);
    TuiCalcEditProperties target(nullptr);
    // Preparing filter properties turns QuickClose on in the target, so "=" closes the filter's
    // popup.
    helper->PrepareFilterProperties(target, source, false);
    EXPECT_TRUE(target.QuickClose());
    EXPECT_EQ(1662u, helper->GetSupportedOperators(target, nullptr, false).to_ulong());
    EXPECT_EQ(1662u | (0xFu << 11), helper->GetSupportedOperators(target, nullptr, true).to_ulong());
    EXPECT_EQ(&TuiCalcEdit::StaticClass(), helper->FilterEditClass());
    FinalizeCalcEditUnit();
    EXPECT_NE(-1, registry.IndexOfClass(&TuiCalcEditProperties::StaticClass())) << "the inner shut-down keeps it";
    FinalizeCalcEditUnit();
    EXPECT_EQ(-1, registry.IndexOfClass(&TuiCalcEditProperties::StaticClass()));
}

} // namespace
