// The calculator keypad as a user drives it: its size, keys, typed characters, held keys, mouse presses, the memory
// buttons, the clipboard, the error beep and its painting in a look that hot-tracks buttons and in one that does not.

#include "ui/editors/calc/uiCalculator.h"

#include "rtl/WindowsApi.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "tests/ui/editors/framework/TabKeyTestSupport.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "vcl/services/Clipboard.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace ui;

// A keypad whose display is a string.
class TTestCalculator : public TuiCustomCalculator {
public:
    using TuiCustomCalculator::TuiCustomCalculator;
    // Stands in for the keypad's display; the keypad reads and writes only this string, starting
    // at "0".
    rtl::UnicodeString Display = u"0";
    rtl::UnicodeString GetDisplayText() override { return Display; }
    void SetDisplayText(const rtl::UnicodeString& text) override { Display = text; }
};

using ui_test::CentreOf;

// Each test gets a keypad on a shown form, focused so that synthetic keys reach it.
class CalculatorTest : public testing::Test {
protected:
    test_support::TInvariantFormatSettings InvariantSettings;
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        // Asked for 198 by 131, the keypad settles at a client size of 202 by 133, because the
        // client is fitted to the buttons.
        Calc = ui_test::PlaceOnForm<TTestCalculator>(*Form, 10, 10, 198, 131);
        ui_test::ProcessPendingMessages();
        // Focus is set only after the messages are pumped, once the keypad is shown.
        Calc->SetFocus();
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override {
        // A mouse press captures the pointer. Releasing the capture here stops a test that fails
        // between press and release from leaving the capture to the next test.
        ReleaseCapture();
        Form.reset();
    }
    void Type(const char16_t* text) {
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
    }
    void Press(uint16_t key, vcl::TShiftState shift = {}) {
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    void ClickButton(TuiCalcButtonKind kind) { ui_test::Click(*Calc, CentreOf(Calc->Button(kind).Bounds)); }
    // Paints into a fresh surface the size of the control, so two results can be compared pixel
    // for pixel.
    std::unique_ptr<ui_test::TDibSurface> Painted() const {
        auto surface = std::make_unique<ui_test::TDibSurface>(Calc->Width(), Calc->Height());
        ui_test::PaintControl(*Calc, *surface);
        return surface;
    }
    void UseLook(TuiLookAndFeelKind kind) {
        // Native style is turned off so that the kind set next decides the painter.
        Calc->LookAndFeel().SetNativeStyle(false);
        Calc->LookAndFeel().SetKind(kind);
        ui_test::ProcessPendingMessages();
    }

    ui_test::TRecordedBeeps Beeps;
    ui_test::TFormPtr<vcl::TForm> Form;
    TTestCalculator* Calc = nullptr; // owned by the form
};

TEST_F(CalculatorTest, TheButtonsFollowTheSizeAndTheClientFollowsTheButtons) {
    // At 198 by 131 the buttons are 29 by 23. Setting the settled bounds again keeps 23, so the
    // layout does not grow step by step.
    EXPECT_EQ(23, Calc->Metrics().ButtonHeight);
    EXPECT_EQ(29, Calc->Metrics().ButtonWidth);
    EXPECT_EQ(202, Calc->ClientWidth());
    EXPECT_EQ(133, Calc->ClientHeight());
    Calc->SetBounds(10, 10, 202, 133);
    EXPECT_EQ(23, Calc->Metrics().ButtonHeight) << "the keypad's own size settles";
    EXPECT_EQ(202, Calc->ClientWidth());

    const vcl::TRect& clear = Calc->Button(cbkClear).Bounds;
    const vcl::TRect& clearEntry = Calc->Button(cbkClearEntry).Bounds;
    const vcl::TRect& back = Calc->Button(cbkBack).Bounds;
    // Clear is right-aligned with "=", and CE and Back follow to its left, each separated by
    // Metrics().GapY.
    EXPECT_EQ(Calc->Button(cbkEquals).Bounds.Right, clear.Right);
    EXPECT_EQ(clear.Left - Calc->Metrics().GapY, clearEntry.Right);
    EXPECT_EQ(clearEntry.Left - Calc->Metrics().GapY, back.Right);

    Calc->SetBounds(10, 10, 400, 300);
    EXPECT_GT(Calc->Metrics().ButtonHeight, 23) << "a larger control gives larger buttons";
    EXPECT_EQ(Calc->Metrics().CalcWidth, Calc->ClientWidth());
    EXPECT_EQ(Calc->Metrics().CalcHeight, Calc->ClientHeight());
}

TEST_F(CalculatorTest, WithoutAutoFontSizeTheButtonsAreTwiceTheFontHigh) {
    Calc->SetAutoFontSize(false);
    Calc->Font().SetSize(12);
    Calc->SetBounds(10, 10, 100, 100);
    const int32_t fontHeight = Calc->DrawingCanvas().FontHeight(Calc->Font());
    EXPECT_EQ(2 * fontHeight, Calc->Metrics().ButtonHeight);
    EXPECT_EQ(Calc->Metrics().CalcWidth, Calc->ClientWidth());
}

TEST_F(CalculatorTest, KeysPressTheirButtons) {
    struct TCase {
        const char16_t* Typed;
        uint16_t Key;
        vcl::TShiftState Shift;
        const char16_t* Expected;
    };
    // Every row starts with Escape, which clears. Enter computes 2+3 = 5, Delete clears the whole
    // sum, F9 negates, R takes 1/4 = 0.25, and C clears. Shift+V leaves "7" alone, since pasting
    // needs Ctrl, as the clipboard test shows.
    const TCase cases[] = {
        {u"2+3", VK_RETURN, {}, u"5"},     {u"12", VK_ESCAPE, {}, u"0"}, {u"2+12", VK_DELETE, {}, u"0"},
        {u"12", VK_F9, {}, u"-12"},        {u"4", 'R', {}, u"0.25"},     {u"12", 'C', {}, u"0"},
        {u"7", 'V', {vcl::ssShift}, u"7"},
    };
    for (const TCase& test : cases) {
        Press(VK_ESCAPE);
        Type(test.Typed);
        Press(test.Key, test.Shift);
        EXPECT_EQ(test.Expected, Calc->Display) << "typed " << rtl::UnicodeToUtf8(test.Typed) << ", key " << test.Key;
        // The key's release must let the pressed button go, so nothing stays held into the next
        // row.
        EXPECT_EQ(cbkNone, Calc->KeyButton()) << "the release lets go of the button";
    }
    Press(VK_ESCAPE);
    Type(u"16@");
    EXPECT_EQ(u"4", Calc->Display) << "\"@\" is the square root";
}

// Tab and Shift+Tab move the focus from the keypad to the next and the previous control, as from any other control.
TEST_F(CalculatorTest, TabAndShiftTabMoveTheFocusOnAsFromAnyOtherControl) {
    ui_test::ExpectTabAndShiftTabMoveTheFocusOn(*Form, *Calc);
    // The display stays "0", so neither Tab nor Shift+Tab pressed a button on the way.
    EXPECT_EQ(Calc->Display, u"0") << "no button took the keys";
}

TEST_F(CalculatorTest, CtrlKeysWorkTheMemory) {
    // MC is grayed while the memory is 0. Ctrl+M stores 4, and Ctrl+P adds the displayed 4 to make
    // 8. Escape clears the display but not the memory, Ctrl+R recalls 8, and Ctrl+L clears the
    // memory and grays MC and MR again.
    EXPECT_TRUE(Calc->Button(cbkMemoryClear).Grayed);
    Type(u"4");
    Press('M', {vcl::ssCtrl});
    EXPECT_EQ(4.0L, Calc->Memory());
    EXPECT_FALSE(Calc->Button(cbkMemoryRecall).Grayed);
    Press('P', {vcl::ssCtrl});
    EXPECT_EQ(8.0L, Calc->Memory());
    Press(VK_ESCAPE);
    Press('R', {vcl::ssCtrl});
    EXPECT_EQ(u"8", Calc->Display);
    Press('L', {vcl::ssCtrl});
    EXPECT_EQ(0.0L, Calc->Memory());
    EXPECT_TRUE(Calc->Button(cbkMemoryClear).Grayed);
    EXPECT_TRUE(Calc->Button(cbkMemoryRecall).Grayed);
}

TEST_F(CalculatorTest, AHeldKeyTypesOnceButAHeldBackspaceRemovesOnEveryRepeat) {
    // Repeated KeyDowns without a KeyUp act as auto-repeat. The digit is typed once, at the
    // release, and its button stays down while the key is held.
    ui_test::KeyDown('5');
    ui_test::KeyDown('5');
    ui_test::KeyDown('5');
    EXPECT_TRUE(Calc->Button(cbkDigit5).Down);
    ui_test::KeyUp('5');
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(u"5", Calc->Display);
    EXPECT_FALSE(Calc->Button(cbkDigit5).Down);

    Type(u"678");
    // Backspace acts on every KeyDown: "5678" loses two digits and becomes "56".
    ui_test::KeyDown(VK_BACK);
    ui_test::KeyDown(VK_BACK);
    ui_test::KeyUp(VK_BACK);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(u"56", Calc->Display);
}

TEST_F(CalculatorTest, AMousePressActsOnlyWhenReleasedOverItsButton) {
    ClickButton(cbkDigit7);
    EXPECT_EQ(u"7", Calc->Display);

    const vcl::TPoint eight = CentreOf(Calc->Button(cbkDigit8).Bounds);
    const vcl::TPoint elsewhere = CentreOf(Calc->Button(cbkDigit1).Bounds);
    // The button is down only while the pointer is over it, and a release over another button does
    // nothing and frees the capture.
    ui_test::MouseDown(*Calc, vcl::mbLeft, eight);
    EXPECT_TRUE(Calc->Button(cbkDigit8).Down);
    EXPECT_EQ(cbkDigit8, Calc->MouseButton());
    ui_test::MouseMove(*Calc, elsewhere, {vcl::ssLeft});
    EXPECT_FALSE(Calc->Button(cbkDigit8).Down) << "down only while the pointer is over it";
    ui_test::MouseMove(*Calc, eight, {vcl::ssLeft});
    EXPECT_TRUE(Calc->Button(cbkDigit8).Down);
    ui_test::MouseMove(*Calc, elsewhere, {vcl::ssLeft});
    ui_test::MouseUp(*Calc, vcl::mbLeft, elsewhere);
    EXPECT_EQ(u"7", Calc->Display) << "a release away from the button does nothing";
    EXPECT_EQ(cbkNone, Calc->MouseButton());
    EXPECT_EQ(nullptr, GetCapture());

    // MR is grayed while the memory is 0, so clicking it does nothing. MS then stores 7 and M+
    // adds 7, giving 14.
    ClickButton(cbkMemoryRecall);
    EXPECT_EQ(u"7", Calc->Display) << "a grayed button takes no press";
    ClickButton(cbkMemoryStore);
    ClickButton(cbkMemoryAdd);
    EXPECT_EQ(14.0L, Calc->Memory());
    EXPECT_FALSE(Calc->Button(cbkMemoryRecall).Grayed);
}

TEST_F(CalculatorTest, ErrorsBeepThroughTheBeeper) {
    Type(u"1/0=");
    EXPECT_EQ(u"Error", Calc->Display);
    ASSERT_EQ(1u, Beeps.Beeps.size());
    EXPECT_EQ(0u, Beeps.Beeps[0]);
    // While "Error" shows, a typed digit changes nothing, and with BeepOnError off it does not
    // beep; only the clear key leaves the error.
    Calc->SetBeepOnError(false);
    Type(u"5");
    EXPECT_EQ(u"Error", Calc->Display);
    EXPECT_EQ(1u, Beeps.Beeps.size());
    Press(VK_DELETE);
    EXPECT_EQ(u"0", Calc->Display);
}

TEST_F(CalculatorTest, TheClipboardCarriesTheDisplay) {
    // The currency string is dropped from the pasted text, and Ctrl+C copies the display "13.5". A
    // paste that cannot be read shows "0".
    rtl::FormatSettings().CurrencyString = u"$";
    vcl::Clipboard().SetAsText(u"$12.5");
    Press('V', {vcl::ssCtrl});
    EXPECT_EQ(u"12.5", Calc->Display);
    Type(u"+1=");
    Press('C', {vcl::ssCtrl});
    EXPECT_EQ(u"13.5", vcl::Clipboard().AsText());
    vcl::Clipboard().SetAsText(u"twelve");
    Press('V', {vcl::ssCtrl});
    EXPECT_EQ(u"0", Calc->Display);
}

TEST_F(CalculatorTest, EqualsIsTheDefaultButtonWithAFocusRectangleWhileFocused) {
    UseLook(lfStandard);
    EXPECT_EQ(uibsDefault, Calc->ButtonState(cbkEquals));
    const auto focused = Painted();
    EXPECT_EQ(focused->Pixels(), Painted()->Pixels()) << "painting twice gives the same pixels";

    Calc->SetShowFocusRect(false);
    const auto withoutRect = Painted();
    const vcl::TRect equals = Calc->Button(cbkEquals).Bounds;
    // The focus rectangle changes the row 3 pixels inside the top of "=", while the row 2 pixels
    // inside must stay the same.
    const int32_t insetTop = equals.Top + 3;
    int32_t differing = 0;
    for (int32_t x = equals.Left; x < equals.Right; ++x) {
        differing += focused->Pixel(x, insetTop) != withoutRect->Pixel(x, insetTop) ? 1 : 0;
        EXPECT_EQ(focused->Pixel(x, equals.Top + 2), withoutRect->Pixel(x, equals.Top + 2));
    }
    EXPECT_GT(differing, 0) << "the focus rectangle runs 3 pixels inside \"=\"";

    Calc->SetShowFocusRect(true);
    // With the focus taken away, "=" goes back to normal, and its inset row matches the picture
    // painted without the rectangle.
    ui_test::PlaceFocusTaker(*Form)->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(uibsNormal, Calc->ButtonState(cbkEquals));
    EXPECT_EQ(withoutRect->Pixel(equals.Left + 5, insetTop), Painted()->Pixel(equals.Left + 5, insetTop));
}

TEST_F(CalculatorTest, OnlyAHotTrackingPainterMakesTheButtonUnderThePointerHot) {
    const vcl::TPoint seven = CentreOf(Calc->Button(cbkDigit7).Bounds);
    UseLook(lfStandard);
    // The standard painter does not hot-track, so moving over 7 leaves no hot button.
    ASSERT_FALSE(Calc->GetPainter()->HotTracksButtons());
    ui_test::MouseMove(*Calc, seven);
    EXPECT_EQ(cbkNone, Calc->HotButton());

    UseLook(lfUltraFlat);
    ASSERT_TRUE(Calc->GetPainter()->HotTracksButtons());
    // The face is sampled 2 pixels below the top edge, before and after the pointer arrives, to
    // show that the hot state is painted. MouseLeave clears it.
    const vcl::TColor normalFace = Painted()->Pixel(seven.X, Calc->Button(cbkDigit7).Bounds.Top + 2);
    ui_test::MouseMove(*Calc, seven);
    EXPECT_EQ(cbkDigit7, Calc->HotButton());
    EXPECT_EQ(uibsHot, Calc->ButtonState(cbkDigit7));
    EXPECT_NE(normalFace, Painted()->Pixel(seven.X, Calc->Button(cbkDigit7).Bounds.Top + 2));
    Calc->MouseLeave();
    EXPECT_EQ(cbkNone, Calc->HotButton());
}

// The bounding box of the reddish pixels inside rect's frame (the captions are red; text may be smoothed).
vcl::TRect BoxOfRedText(const ui_test::TDibSurface& surface, const vcl::TRect& rect) {
    // The box starts inverted, so the first red pixel sets it, and a button with no red pixels
    // keeps Left >= Right, which is what the ASSERT_LT in the test checks.
    vcl::TRect box{rect.Right, rect.Bottom, rect.Left, rect.Top};
    // Stays 3 pixels inside each edge so that the button's frame is not counted.
    for (int32_t y = rect.Top + 3; y < rect.Bottom - 3; ++y) {
        for (int32_t x = rect.Left + 3; x < rect.Right - 3; ++x) {
            const uint32_t pixel = surface.Pixel(x, y);
            const int32_t red = static_cast<int32_t>(pixel & 0xFF);
            const int32_t green = static_cast<int32_t>((pixel >> 8) & 0xFF);
            // The low byte is read as red and the next byte as green. A margin of more than 80
            // counts the smoothed edges of the red caption as well.
            if (red - green > 80) {
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
            }
        }
    }
    return box;
}

TEST_F(CalculatorTest, APressedCaptionMovesByThePaintersShift) {
    UseLook(lfStandard);
    const TuiCustomLookAndFeelPainter& painter = *Calc->GetPainter();
    ASSERT_GT(painter.PressedCaptionShift(), 0);
    const vcl::TRect rect = Calc->Button(cbkDigit8).Bounds;
    // The caption must be painted red for BoxOfRedText to find it.
    ASSERT_EQ(vcl::clRed, painter.CalculatorTextColor(cbkDigit8));
    const vcl::TRect normal = BoxOfRedText(*Painted(), rect);
    ASSERT_LT(normal.Left, normal.Right) << "the caption shows in the calculator's text colour";
    ui_test::MouseDown(*Calc, vcl::mbLeft, CentreOf(rect));
    EXPECT_EQ(uibsPressed, Calc->ButtonState(cbkDigit8));
    const vcl::TRect pressed = BoxOfRedText(*Painted(), rect);
    ui_test::MouseUp(*Calc, vcl::mbLeft, CentreOf(rect));
    const int32_t shift = painter.PressedCaptionShift();
    // While pressed, the caption's box moves right and down by the painter's shift.
    EXPECT_EQ(vcl::OffsetRect(normal, shift, shift), pressed);
}

TEST_F(CalculatorTest, ADisabledKeypadDrawsEveryButtonDisabled) {
    // With the keypad disabled, every button sampled reports the disabled state, including "=",
    // which is otherwise the default button.
    Calc->SetEnabled(false);
    for (const TuiCalcButtonKind kind : {cbkDigit1, cbkEquals, cbkBack}) {
        EXPECT_EQ(uibsDisabled, Calc->ButtonState(kind));
    }
}

} // namespace
