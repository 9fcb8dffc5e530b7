/*
 * Tests the spin editor control on a form: stepping by buttons, keys and the wheel, range clamping
 * and wrapping, typed text and its validation, button layout and held-button repeat. They also
 * cover its properties object and the unit's start-up registration. SpinEditTest inherits its Edit
 * control and its Focus, Press and Type helpers from TEditorFormTest, and adds shortcuts for an
 * integer range, the value and the shown text. ErrorOf turns a raised EuxException into its
 * message so that errors compare as strings. THeldTimers lets one test advance the repeat timer by
 * hand.
 */
#include "ui/editors/spin/uiSpinEdit.h"

#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/ui/editors/spin/SpinEditTestSupport.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/objects/uxException.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/spin/uiFilterSpinEditHelper.h"

#include <algorithm>
#include <limits>

namespace {

using ui::TuiSpinEdit;

class SpinEditTest : public ui_test::TEditorFormTest<TuiSpinEdit> {
protected:
    ui::TuiSpinEditProperties& Properties() const { return Edit->SpinEditProperties(); }
    // Switches the value type to integers and sets both bounds; table-driven tests call it once
    // per row, so each row replaces the bounds of the row before.
    void SetIntegerRange(double minimum, double maximum) {
        Properties().SetValueType(ui::vtInt);
        Properties().SetMinValue(minimum);
        Properties().SetMaxValue(maximum);
    }
    // GetValue follows the text being typed (a typed "1,5" already reads 1.5 before Enter), while
    // the tests read EditValue where they want the value after validation.
    double Value() { return rtl::VarToDouble(Edit->GetValue()); }
    rtl::UnicodeString Shown() const { return Edit->GetDisplayText(); }
};

// The message of the UI library's error action raises; empty when it raises none.
template <class TAction>
rtl::UnicodeString ErrorOf(TAction action) {
    // Only EuxException is caught, so any other exception still fails the test; an action that
    // returns normally yields an empty string, which makes an expected message mismatch.
    try {
        action();
    } catch (const ui::EuxException& error) {
        return error.Message();
    }
    return {};
}

// A provider whose value kind the test chooses.
class TKindProvider : public ui::TuiCustomEditDefaultValuesProvider {
public:
    // As the first test shows, kind 0 makes the properties report vtInt and kind 1 reports vtFloat
    // while the value type is unassigned.
    explicit TKindProvider(int32_t kind) : TuiCustomEditDefaultValuesProvider(nullptr), FKind(kind) {}
    int32_t DefaultValueKind() override { return FKind; }

private:
    int32_t FKind;
};

TEST(SpinEditProperties, AnUnassignedValueTypeFollowsTheDataAndAnAssignedOneStays) {
    ui::TuiSpinEditProperties properties(nullptr);
    EXPECT_EQ(properties.ValueType(), ui::vtFloat) << "no data";
    TKindProvider integers(0);
    properties.AssignDefaultValuesProvider(&integers);
    EXPECT_EQ(properties.ValueType(), ui::vtInt);
    TKindProvider floats(1);
    properties.AssignDefaultValuesProvider(&floats);
    EXPECT_EQ(properties.ValueType(), ui::vtFloat);
    // Setting the type explicitly marks it as assigned, so the attached provider no longer decides
    // it; RestoreDefaults clears that mark, and the still-attached float provider brings vtFloat
    // back.
    properties.SetValueType(ui::vtInt);
    EXPECT_EQ(properties.ValueType(), ui::vtInt);
    EXPECT_TRUE(properties.AssignedValues().ValueType());
    properties.RestoreDefaults();
    EXPECT_EQ(properties.ValueType(), ui::vtFloat);
    // The providers are declared after the properties and are therefore destroyed first, so the
    // pointer is cleared before that happens.
    properties.AssignDefaultValuesProvider(nullptr);
}

TEST(SpinEditProperties, TheSpinButtonsDecideHowManyEditButtonsThereAre) {
    ui::TuiSpinEditProperties properties(nullptr);
    // Up and down are the two default buttons; fast buttons add two more, and hiding the spin
    // buttons leaves none, even with fast buttons on.
    EXPECT_EQ(properties.Buttons().Count(), 2);
    properties.SpinButtons().SetShowFastButtons(true);
    EXPECT_EQ(properties.Buttons().Count(), 4);
    properties.SpinButtons().SetVisible(false);
    EXPECT_EQ(properties.Buttons().Count(), 0);
    properties.SpinButtons().SetVisible(true);
    properties.SpinButtons().SetShowFastButtons(false);
    EXPECT_EQ(properties.Buttons().Count(), 2);

    ui::TuiSpinEditProperties copy(nullptr);
    properties.SpinButtons().SetPosition(ui::sbpHorzLeftRight);
    properties.SetIncrement(2.5);
    properties.SetCircular(true);
    properties.SetValueType(ui::vtInt);
    // Assign copies the button position, the increment, the circular flag and the assigned-type
    // mark, so the copy keeps vtInt whatever data it is later given.
    copy.Assign(&properties);
    EXPECT_EQ(copy.SpinButtons().Position(), ui::sbpHorzLeftRight);
    EXPECT_EQ(copy.Increment(), 2.5);
    EXPECT_TRUE(copy.Circular());
    EXPECT_TRUE(copy.AssignedValues().ValueType());
    EXPECT_EQ(copy.ValueType(), ui::vtInt);
    // Index 4 is not a spin direction; the values tests show that -1 is refused with the same
    // message.
    EXPECT_EQ(ErrorOf([&] { properties.GetIncrement(4); }), u"TuiCustomSpinEditProperties.GetIncrement fails");
}

TEST_F(SpinEditTest, StepsStayInsideTheRangeByClampingOrWrapping) {
    const struct {
        double Min;
        double Max;
        bool Circular;
        double Increment;
        int64_t Value;
        int32_t Direction;
        int64_t Result;
    } cases[] = {
        {0, 10, false, 5, 9, ui::sedUp, 10}, {0, 10, true, 5, 9, ui::sedUp, 3},    {0, 59, true, 1, 0, ui::sedDown, 59},
        {5, 10, false, 1, 2, ui::sedUp, 5},  {5, 10, false, 1, 2, ui::sedDown, 2}, {5, 10, true, 1, 2, ui::sedDown, 10},
        {0, 10, true, 30, 9, ui::sedUp, 6},  {0, 10, false, 2.6, 4, ui::sedUp, 7}, {0, 1E20, false, 1, 5, ui::sedUp, 6},
    };
    // Circular selects wrapping and non-circular selects clamping. Example row 2: 9 + 5 = 14 wraps
    // to 14 - 11 = 3 on 0..10. In row 5, 2 lies below 5..10 and stepping down leaves it at 2. In
    // row 8, the increment 2.6 rounds to 3, so 4 becomes 7. The last row's 1E20 bound saturates
    // instead of breaking the step.
    for (const auto& c : cases) {
        // The row's index within cases labels any failure.
        SCOPED_TRACE(&c - cases);
        SetIntegerRange(c.Min, c.Max);
        Properties().SetCircular(c.Circular);
        Properties().SetIncrement(c.Increment);
        Edit->SetValue(rtl::Variant(c.Value));
        Edit->Spin(c.Direction);
        // EditValue is read because Spin writes the stepped value through the edit value.
        EXPECT_EQ(rtl::VarToInt64(Edit->EditValue()), c.Result);
    }
}

TEST_F(SpinEditTest, WithoutBoundsTheLargestIntegerStaysWhereItIs) {
    Properties().SetValueType(ui::vtInt);
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    Edit->SetValue(rtl::Variant(largest));
    // With no bounds the int64 maximum has no room above it, so Spin reports no change.
    EXPECT_FALSE(Edit->Spin(ui::sedUp));
    EXPECT_EQ(rtl::VarToInt64(Edit->GetValue()), largest);
    // All nineteen digits are shown, so the value never passes through a double on its way to the
    // text.
    EXPECT_EQ(Shown(), u"9223372036854775807");
}

// Up and Down step by the increment 2, and PageUp and PageDown (VK_PRIOR, VK_NEXT) step by the
// large increment 20: 0 → 2 → 4 → 2 → 22 → 2.
TEST_F(SpinEditTest, TheKeysStepByTheIncrementsAndTheCaretMovesWithoutCtrl) {
    SetIntegerRange(-100, 100);
    Properties().SetIncrement(2);
    Properties().SetLargeIncrement(20);
    Focus();
    const struct {
        uint16_t Key;
        double Value;
    } steps[] = {{VK_UP, 2}, {VK_UP, 4}, {VK_DOWN, 2}, {VK_PRIOR, 22}, {VK_NEXT, 2}};
    for (const auto& step : steps) {
        Press(step.Key);
        EXPECT_EQ(Value(), step.Value) << step.Key;
    }
    EXPECT_EQ(Shown(), u"2");
    EXPECT_TRUE(Edit->ChangedByUser());
    // "2" is one character long, so a caret at the end sits at 1.
    EXPECT_EQ(Edit->SelStart(), 1) << "the caret goes to the end";

    // With UseCtrlIncrement, plain Up only moves the caret and only Ctrl+Up steps, here 23 → 25.
    Properties().SetUseCtrlIncrement(true);
    Edit->SetValue(rtl::Variant(int32_t{23}));
    Focus();
    Edit->SetSelStart(2);
    Press(VK_UP);
    EXPECT_EQ(Value(), 23);
    EXPECT_EQ(Edit->SelStart(), 1) << "Up moves the caret as Left does in one row";
    Press(VK_UP, {vcl::ssCtrl});
    EXPECT_EQ(Value(), 25);
}

TEST_F(SpinEditTest, TheWheelStepsByTheIncrement) {
    Properties().SetValueType(ui::vtInt);
    Focus();
    // One notch up from 0 gives exactly 1; the two notches down are only checked for their
    // direction.
    ui_test::MouseWheel(*Edit, WHEEL_DELTA, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Value(), 1);
    ui_test::MouseWheel(*Edit, -2 * WHEEL_DELTA, {20, 10});
    ui_test::ProcessPendingMessages();
    EXPECT_LT(Value(), 1);
}

TEST_F(SpinEditTest, ATypedCommaIsTheDecimalSeparatorOfAFloatEditor) {
    Properties().SetValueType(ui::vtFloat);
    FocusEmpty();
    Type(u"1,5");
    // The typed comma is replaced by the '.' that the current format settings use as decimal
    // separator.
    EXPECT_EQ(Shown(), u"1.5");
    EXPECT_EQ(Value(), 1.5);
    Press(VK_RETURN);
    EXPECT_EQ(rtl::VarToDouble(Edit->EditValue()), 1.5);
}

TEST_F(SpinEditTest, AnIntegerEditorTakesDigitsAndTheExponentLettersAndBeepsAtTheRest) {
    Properties().SetValueType(ui::vtInt);
    FocusEmpty();
    ui_test::TRecordedBeeps beeps;
    // 1, 2, e and E are accepted; a, '.' and x are refused, which makes three beeps.
    Type(u"1a2eE.x");
    EXPECT_EQ(Shown(), u"12eE");
    EXPECT_EQ(beeps.Beeps.size(), 3u);
}

TEST_F(SpinEditTest, WithoutCanEditNothingIsTypedButTheValueStillSpins) {
    Properties().SetValueType(ui::vtInt);
    Properties().SetCanEdit(false);
    Edit->SetValue(rtl::Variant(int32_t{7}));
    Focus();
    Edit->SetSelStart(1);
    ui_test::TRecordedBeeps beeps;
    // Typing "5" and pressing Backspace each beep, which gives two beeps. Delete is checked only
    // for leaving the text as it is.
    Type(u"5");
    Press(VK_BACK);
    EXPECT_EQ(Shown(), u"7");
    EXPECT_EQ(beeps.Beeps.size(), 2u);
    Press(VK_DELETE);
    EXPECT_EQ(Shown(), u"7");
    // Spinning ignores CanEdit: 7 becomes 8.
    Press(VK_UP);
    EXPECT_EQ(Shown(), u"8");
}

TEST_F(SpinEditTest, ATextThatIsNoNumberKeepsTheValueUnlessItMustBeReported) {
    Properties().SetValueType(ui::vtFloat);
    Edit->SetValue(rtl::Variant(7.0));
    Focus();
    Edit->SelectAll();
    // A lone "e" is not a number; validation still succeeds and the last valid 7 comes back.
    Type(u"e");
    EXPECT_TRUE(Edit->ValidateEnteredText(true));
    EXPECT_EQ(Shown(), u"7");
    EXPECT_EQ(rtl::VarToDouble(Edit->EditValue()), 7);

    Properties().SetExceptionOnInvalidInput(true);
    Edit->SelectAll();
    Type(u"e");
    EXPECT_EQ(ErrorOf([&] { Edit->ValidateEnteredText(true); }), u"Invalid numeric value");
    // Spin first validates the typed text, so it raises the same error before stepping.
    EXPECT_EQ(ErrorOf([&] { Edit->Spin(ui::sedUp); }), u"Invalid numeric value") << "spinning reads the typed text";
}

TEST_F(SpinEditTest, AGetValueHandlerReadsTextsThatAreNoNumbers) {
    Properties().SetValueType(ui::vtInt);
    Properties().SetExceptionOnInvalidInput(true);
    // The handler sees the raw text. For "ten" it sets the value and clears error. For other texts
    // it only sets errorText, so error must arrive set, because "six" is reported with "Say ten".
    Properties().SetOnGetValue([](rtl::TObject*, const rtl::UnicodeString& text, rtl::Variant& value,
                                  rtl::UnicodeString& errorText, bool& error) {
        if (text == u"ten") {
            value = rtl::Variant(int32_t{10});
            error = false;
        } else {
            errorText = u"Say ten";
        }
    });
    FocusEmpty();
    Type(u"ten");
    EXPECT_EQ(Shown(), u"ten") << "with a handler every character may be typed";
    EXPECT_TRUE(Edit->ValidateEnteredText(true));
    // The value the handler returns is shown in the editor's own format, so "ten" becomes "10".
    EXPECT_EQ(Shown(), u"10");
    EXPECT_EQ(rtl::VarToInt64(Edit->EditValue()), 10);
    Edit->SelectAll();
    Type(u"six");
    EXPECT_EQ(ErrorOf([&] { Edit->ValidateEnteredText(true); }), u"Say ten");
}

TEST_F(SpinEditTest, ANumberBeyondTheRangeIsClampedUnlessItMustBeReported) {
    SetIntegerRange(0, 10);
    FocusEmpty();
    // 25 lies above 0..10 and is clamped to 10 when no exception is asked for.
    Type(u"25");
    EXPECT_TRUE(Edit->ValidateEnteredText(true));
    EXPECT_EQ(Shown(), u"10");
    EXPECT_EQ(rtl::VarToInt64(Edit->EditValue()), 10);

    Properties().SetExceptionOnInvalidInput(true);
    FocusEmpty();
    Type(u"-3");
    // With exceptions on, -3 below the range is reported instead of being clamped.
    EXPECT_EQ(ErrorOf([&] { Edit->ValidateEnteredText(true); }), u"Value out of bounds");
}

TEST_F(SpinEditTest, AnEmptyEntryBecomesZeroClampedAndABoundBeyondTheIntegersKeepsTheValue) {
    Properties().SetValueType(ui::vtInt);
    // 1E20 lies beyond int64, and stepping from 5 still gives 6 and keeps that value when focus
    // leaves.
    Properties().SetMaxValue(1E20);
    Edit->SetValue(rtl::Variant(int32_t{5}));
    Focus();
    EXPECT_EQ(Shown(), u"5");
    Press(VK_UP);
    EXPECT_EQ(Shown(), u"6");
    FocusOther();
    EXPECT_EQ(rtl::VarToInt64(Edit->EditValue()), 6);

    Properties().SetMinValue(3);
    FocusEmpty();
    // An empty entry validates to zero and is then clamped to the lower bound 3.
    EXPECT_TRUE(Edit->ValidateEnteredText(true));
    EXPECT_EQ(Shown(), u"3");
}

TEST_F(SpinEditTest, AHeldKeyShowsItsButtonPressedUntilItIsReleased) {
    Properties().SetValueType(ui::vtInt);
    Focus();
    ui_test::KeyDown(VK_UP);
    ui_test::ProcessPendingMessages();
    // KeyPressedButton holds the direction plus one, so 0 means that no key-held button is shown.
    EXPECT_EQ(Edit->KeyPressedButton(), ui::sedUp + 1);
    EXPECT_EQ(Edit->ButtonState(ui::sedUp), ui::ebvsPressed);
    EXPECT_EQ(Edit->ButtonState(ui::sedDown), ui::ebvsNormal);
    // A second KeyDown without a KeyUp acts as the keyboard's auto-repeat: 1 → 2.
    ui_test::KeyDown(VK_UP);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Value(), 2) << "the keyboard's repeat steps again";
    ui_test::KeyUp(VK_UP);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Edit->KeyPressedButton(), 0);
    EXPECT_EQ(Edit->ButtonState(ui::sedUp), ui::ebvsNormal);
}

// The repeat ticks only when the test ticks it: a slow machine never lets the press last past the first delay.
TEST_F(SpinEditTest, AHeldButtonStepsAtOnceThenAfter400AndEvery100Milliseconds) {
    ui_test::THeldTimers timers;
    Properties().SetValueType(ui::vtInt);
    Focus();
    // A press steps once at once (0 → 1) and starts the repeat timer with 400 ms. Each tick steps
    // again and resets the interval to 100 ms, and MouseUp removes the timer.
    const vcl::TPoint up = Edit->ButtonCentre(ui::sedUp);
    ui_test::MouseDown(*Edit, vcl::mbLeft, up);
    EXPECT_EQ(Value(), 1);
    EXPECT_EQ(Edit->ButtonState(ui::sedUp, up), ui::ebvsPressed);
    ui::TuiTimer* timer = Edit->RepeatTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timers.IntervalOf(*timer), 400u);
    timers.Tick(*timer);
    EXPECT_EQ(Value(), 2);
    EXPECT_EQ(timers.IntervalOf(*timer), 100u);
    timers.Tick(*timer);
    EXPECT_EQ(Value(), 3);
    ui_test::MouseUp(*Edit, vcl::mbLeft, up);
    EXPECT_EQ(Edit->RepeatTimer(), nullptr);
    EXPECT_EQ(Value(), 3);

    // Another key or the focus leaving stops the repeat too.
    ui_test::MouseDown(*Edit, vcl::mbLeft, Edit->ButtonCentre(ui::sedDown));
    EXPECT_EQ(Value(), 2);
    ASSERT_NE(Edit->RepeatTimer(), nullptr);
    // Any other key, here End, drops the timer while the button is still held.
    Press(VK_END);
    EXPECT_EQ(Edit->RepeatTimer(), nullptr);
    ui_test::MouseUp(*Edit, vcl::mbLeft, Edit->ButtonCentre(ui::sedDown));
    ui_test::MouseDown(*Edit, vcl::mbLeft, Edit->ButtonCentre(ui::sedDown));
    ASSERT_NE(Edit->RepeatTimer(), nullptr);
    // Losing focus drops the timer as well; the MouseUp that follows only balances the press.
    FocusOther();
    EXPECT_EQ(Edit->RepeatTimer(), nullptr);
    ui_test::MouseUp(*Edit, vcl::mbLeft, Edit->ButtonCentre(ui::sedDown));
}

// The text's window sits between the buttons, which stay visible and pressable beside it.
TEST_F(SpinEditTest, TheTextWindowLeavesTheButtonsUncovered) {
    // For every position the text's right edge stays left of the up and fast-up buttons. With
    // sbpHorzLeftRight the down button is on the left, so the text must start after its right
    // edge; in the other positions down is on the right as well.
    for (const ui::TuiSpinEditButtonsPosition position : {ui::sbpVert, ui::sbpHorzRight, ui::sbpHorzLeftRight}) {
        SCOPED_TRACE(position);
        Properties().SpinButtons().SetPosition(position);
        Properties().SpinButtons().SetShowFastButtons(true);
        ui_test::ProcessPendingMessages();
        const vcl::TRect up = Edit->ButtonBounds(ui::sedUp);
        const vcl::TRect down = Edit->ButtonBounds(ui::sedDown);
        const int32_t textRight = Edit->InnerEdit().Left() + Edit->InnerEdit().Width();
        EXPECT_LE(textRight, std::min(up.Left, Edit->ButtonBounds(ui::sedFastUp).Left));
        if (position == ui::sbpHorzLeftRight) {
            EXPECT_GE(Edit->InnerEdit().Left(), down.Right);
        } else {
            EXPECT_LE(textRight, down.Left);
        }
        // A positive width proves that the buttons did not squeeze the text window away.
        EXPECT_GT(Edit->InnerEdit().Width(), 0);
    }
}

TEST_F(SpinEditTest, APressOnTheTextStartsNoSpin) {
    Properties().SetValueType(ui::vtInt);
    Focus();
    // (20, 10) falls on the text, the same point the wheel test uses; a click there neither steps
    // nor starts a timer.
    ui_test::Click(*Edit, {20, 10});
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(Edit->RepeatTimer(), nullptr);
}

TEST(SpinEditUnit, StartUpRegistersTheSpinPropertiesAndTheirFilterHelper) {
    // The resource text holds name and description separated by '|'; the registry's description is
    // the part before it.
    EXPECT_EQ(ui::LoadResStringText(ui::suiSEditRepositorySpinItem), u"SpinEdit|Represents a spin editor");
    // Starting twice and finishing twice shows the unit counts its starts: the first Finalize
    // still leaves the class registered, and the second removes it.
    ui::InitializeSpinEditUnit();
    ui::InitializeSpinEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&ui::TuiSpinEditProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"SpinEdit");
    const ui::TuiCustomFilterEditHelper* helper =
        ui::GetFilterEditsController().HelperForProperties(ui::TuiSpinEditProperties::StaticClass());
    ASSERT_EQ(helper, &ui::TuiFilterSpinEditHelper::Instance());

    ui::TuiSpinEditProperties source(nullptr);
    source.SetCanEdit(false);
    // Passing true only adds the bits 0x7800 to the operator set that false returns.
    EXPECT_EQ(helper->GetSupportedOperators(source, &ui::TuiIntegerValueType::Instance(), false).to_ulong(), 1662u);
    EXPECT_EQ(helper->GetSupportedOperators(source, &ui::TuiIntegerValueType::Instance(), true).to_ulong(),
              1662u | 0x7800u);
    const ui::TuiFilterEditPtr editor = ui::CreateFilterEdit(*helper, source);
    ASSERT_NE(dynamic_cast<TuiSpinEdit*>(editor.get()), nullptr);
    // The filter editor's effective properties get CanEdit back although the source turned it off,
    // and keep the two spin buttons.
    const auto& prepared = static_cast<ui::TuiCustomSpinEditProperties&>(editor->GetEffectiveProperties());
    EXPECT_TRUE(prepared.CanEdit());
    EXPECT_EQ(prepared.Buttons().Count(), 2) << "the spin buttons stay";

    ui::FinalizeSpinEditUnit();
    EXPECT_NE(registry.IndexOfClass(&ui::TuiSpinEditProperties::StaticClass()), -1) << "started twice";
    ui::FinalizeSpinEditUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiSpinEditProperties::StaticClass()), -1);
}

} // namespace
