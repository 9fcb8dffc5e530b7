// The base control driven by messages as a user drives it: dialog keys, background erasing, presses (far out on a
// wide control, on a control that cannot take the focus), painting through a bitmap on Windows 7, measuring text on
// the drawing canvas after painting, the built-in bars a descendant asks for, the wheel, and the middle-button panning
// mode with its timing.

#include "ui/core/controls/control/uiControl.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/core/SystemInfoDouble.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/controls/services/uiSystemControllers.h"
#include "ui/core/controls/uiControlsUnit.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiRegion.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "vcl/controls/drag/DragSession.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/system/Seam.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using ui_test::PumpMessages;
using ui_test::PumpUntil;

// A descendant with a content of a given size that it scrolls, logging what reaches Scroll and Paint.
class TContentControl : public TuiControl {
    RTL_DECLARE_CLASS(TContentControl, TuiControl)
public:
    explicit TContentControl(rtl::TComponent* owner) : TuiControl(owner) {}

    // Stores the content size and recomputes the bars at once. UpdateScrollBars calls
    // InitScrollBarsParameters below, so visibility follows the new size right away, unless the
    // bars are locked by BeginScrollBarsUpdate.
    void SetContent(int32_t width, int32_t height) {
        ContentWidth = width;
        ContentHeight = height;
        UpdateScrollBars();
    }
    // RefuseFocus makes the control report no focus even when the base class says it has it. The
    // press test uses this to stand for a control that cannot take the focus.
    bool IsFocused() const override { return !RefuseFocus && TuiControl::IsFocused(); }
    // Every bar kind is allowed, so whether a built-in bar shows depends only on the parameters
    // given in InitScrollBarsParameters.
    bool AllowsScrollBar(TScrollBarKind) const override { return true; }
    // Gives tests a way to recompute the bars after changing a flag without changing the content.
    void CallUpdateScrollBars() { UpdateScrollBars(); }

    // Empty by default, so LookAndFeelChanged does nothing until a test sets it.
    std::function<void()> OnLookAndFeelChanged;

    // Sizes in pixels. In the default layout each range runs from 0 to size - 1 with the client
    // size as page, so a bar is needed once the content is larger than the client.
    int32_t ContentWidth = 0;
    int32_t ContentHeight = 0;
    // Passed as the last argument of SetScrollBarInfo in the default branch. With false, a bar
    // with nothing to scroll stays visible but disabled instead of hidden.
    bool AllowHide = true;
    bool RefuseFocus = false;
    // Shows the vertical bar exactly when it is hidden now: a layout that never settles.
    bool Toggling = false;
    // Answers the opposite of the visibility it is asked with, every time: a calculation that never settles.
    bool Flipping = false;
    // Incremented on each call of InitScrollBarsParameters, so the never-settles test can bound
    // the number of rounds.
    int Calculations = 0;
    // Pages as if both bars were always shown: each bar is then needed only because of the other.
    bool PagesLessBothBars = false;
    // A range of its own for the vertical bar instead of the content's.
    bool OwnRange = false;
    // Read only by the OwnRange branch: minimum, maximum and page of the vertical bar, whose
    // position starts at the minimum.
    int32_t RangeMin = 0, RangeMax = 0, RangePage = 0;
    // Scroll codes in the order they arrive, one vector per bar kind. Tests clear them between
    // steps.
    std::vector<TScrollCode> VerticalScrolls;
    std::vector<TScrollCode> HorizontalScrolls;
    // The kind of device context the last Paint drew on (OBJ_DC, OBJ_MEMDC), 0 before any.
    DWORD PaintDCType = 0;

protected:
    // The flags are checked in a fixed order, Flipping first. Each special branch sets only the
    // bars it names and returns, so at most one special mode applies per call.
    void InitScrollBarsParameters() override {
        ++Calculations;
        if (Flipping) {
            // The range 0..99 is 100 long. A page of 100 while the bar shows means nothing to
            // scroll, and a page of 10 while it is hidden means scrolling is needed, so each
            // answer reverses the previous one.
            SetScrollBarInfo(sbVertical, 0, 99, 1, IsVScrollBarVisible() ? 100 : 10, 0, true, true);
            return;
        }
        if (PagesLessBothBars) {
            // One thickness, the vertical bar's width, is taken off both dimensions.
            const int32_t thickness = GetSystemMetrics(SM_CXVSCROLL);
            // The page is the whole control less one bar's thickness, whether or not the other bar
            // shows. Content of 200 - t/2 in a 200 wide control is then longer than the page,
            // though it fits when no bar shows.
            SetScrollBarInfo(sbHorizontal, 0, ContentWidth - 1, 1, Width() - thickness, 0, true, true);
            SetScrollBarInfo(sbVertical, 0, ContentHeight - 1, 1, Height() - thickness, 0, true, true);
            return;
        }
        if (OwnRange) {
            SetScrollBarInfo(sbVertical, RangeMin, RangeMax, 1, RangePage, RangeMin, true, true);
            return;
        }
        if (Toggling) {
            // Reads the bar object's current visibility: a page of 100, so no scrolling, while it
            // shows, and 10, so scrolling needed, while it is hidden.
            SetScrollBarInfo(sbVertical, 0, 99, 1, VScrollBar()->Visible() ? 100 : 10, 0, true, true);
            return;
        }
        // The client bounds shrink by a bar's thickness once that bar shows, so each page follows
        // the bars already shown.
        const vcl::TRect client = GetClientBounds();
        // Example: content 190 wide gives the range 0..189, 190 long, within a 200 wide client, so
        // no bar. Content 205 gives 205, more than the page, so the bar shows.
        SetScrollBarInfo(sbHorizontal, 0, ContentWidth - 1, 1, client.Width(), 0, true, AllowHide);
        SetScrollBarInfo(sbVertical, 0, ContentHeight - 1, 1, client.Height(), 0, true, AllowHide);
    }
    void LookAndFeelChanged(TuiLookAndFeel*, TuiLookAndFeelValues) override {
        if (OnLookAndFeelChanged) {
            OnLookAndFeelChanged();
        }
    }
    // Only records the code and leaves the position reference unchanged. Nothing actually moves,
    // and tests read only the sequence of codes.
    void Scroll(TScrollBarKind kind, TScrollCode code, int32_t&) override {
        (kind == sbVertical ? VerticalScrolls : HorizontalScrolls).push_back(code);
    }
    // Reads the device context type before the base paint runs: OBJ_MEMDC when painted through a
    // memory bitmap, OBJ_DC when painted straight on the window.
    void Paint() override {
        PaintDCType = GetObjectType(Canvas().Handle());
        TuiControl::Paint();
    }
};

// Fixture: a shown 400 by 300 form holding a 200 by 150 control at 20,20. HandleNeeded creates its
// window so messages can be sent to it with Perform, and pending messages are processed so the
// first layout and paint are done before any test runs. The form owns the control and frees it, so
// a test that deletes the control itself must set the pointer to nullptr.
class TuiControlTest : public testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        Control = new TContentControl(Form.get());
        Control->SetParent(Form.get());
        Control->SetBounds(20, 20, 200, 150);
        Control->HandleNeeded();
        ui_test::ProcessPendingMessages();
    }
    // Used as the width of the vertical bar and also as the height of the horizontal one in the
    // layout expectations.
    int32_t BarThickness() const { return GetSystemMetrics(SM_CXVSCROLL); }

    ui_test::TFormPtr<vcl::TForm> Form;
    TContentControl* Control = nullptr;
};

// Ctrl held, as the keyboard itself reports it, while the object lives.
class TControlKeyHeld final : public TuiKeyboardQuery {
public:
    // Inject returns the query it replaces, and the destructor puts that one back, so the
    // lifetimes of these objects must nest.
    TControlKeyHeld() : FPrevious(KeyboardQuery().Inject(this)) {}
    ~TControlKeyHeld() override { KeyboardQuery().Inject(FPrevious); }
    // Reports Ctrl down whatever the physical keyboard says.
    bool ControlKeyDown() const override { return true; }

private:
    TuiKeyboardQuery* FPrevious;
};

// Before a window exists, DrawingCanvas is a separate canvas with a valid handle. Once the handle
// is created, it must be the control's own UICanvas.
TEST_F(TuiControlTest, DrawingBeforeTheWindowExistsGoesToAScreenCanvas) {
    // Created with no parent, so it has no window yet.
    auto* fresh = new TContentControl(Form.get());
    TuiCanvas& before = fresh->DrawingCanvas();
    EXPECT_NE(&before, &fresh->UICanvas());
    EXPECT_NE(before.Handle(), nullptr);
    fresh->SetParent(Form.get());
    fresh->HandleNeeded();
    EXPECT_EQ(&fresh->DrawingCanvas(), &fresh->UICanvas());
}

// The reference width comes from a screen canvas with the same font. Each measurement sets the
// font again first, so only the device context under the drawing canvas can change the result.
TEST_F(TuiControlTest, TextMeasuresOnTheDrawingCanvasAsOnTheScreenAfterEveryKindOfPaint) {
    constexpr char16_t caption[] = u"Wide caption";
    TuiScreenCanvas screen;
    screen.SetFont(Control->Font());
    const int32_t expected = screen.GetTextWidth(caption);
    ASSERT_GT(expected, 0);
    const auto measured = [&] {
        TuiCanvas& canvas = Control->DrawingCanvas();
        canvas.SetFont(Control->Font());
        return canvas.GetTextWidth(caption);
    };
    EXPECT_EQ(measured(), expected) << "once shown";
    ui_test::TDibSurface surface(200, 150);
    // Paints into a device context supplied from outside, a DIB, not the window's own.
    ui_test::PaintControl(*Control, surface);
    EXPECT_EQ(measured(), expected) << "after a paint into a given device context";
    // Minor 1 pins version 6.1, painted through a bitmap as the Windows 7 test checks. Minor 2
    // pins a later version that paints on the window.
    for (const uint32_t minor : {1u, 2u}) {
        SCOPED_TRACE(minor == 1 ? "the window painted through a bitmap" : "the window painted directly");
        const ui_test::TPinnedSystemInfo pinned({uxPlatformWinNT, 6, minor});
        Control->Invalidate();
        // Update paints the invalid area synchronously, so Paint has run before the measurement.
        Control->Update();
        EXPECT_EQ(measured(), expected);
    }
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(measured(), expected) << "after the application went idle";
}

// With no wanted keys the answer is 0, and each wanted key maps to its DLGC flag. While Ctrl is
// held, DLGC_WANTTAB is dropped. kAll gives DLGC_WANTALLKEYS alone.
TEST_F(TuiControlTest, WantedKeysGiveTheDialogCodeWithoutTabWhileCtrlIsDown) {
    EXPECT_EQ(Control->Perform(WM_GETDLGCODE), 0);
    Control->SetKeys({kArrows, kChars, kTab});
    EXPECT_EQ(Control->Perform(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB);
    {
        const TControlKeyHeld ctrl;
        EXPECT_EQ(Control->Perform(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
    }
    Control->SetKeys({kAll});
    EXPECT_EQ(Control->Perform(WM_GETDLGCODE), DLGC_WANTALLKEYS);
}

// WM_ERASEBKGND carries the device context in WParam. The control paints only when LParam holds
// the same value; otherwise it returns 0 and leaves the pixels alone. Fuchsia against lime tells
// the two cases apart.
TEST_F(TuiControlTest, TheBackgroundIsErasedOnlyWhenTheMessageCarriesItsDeviceContextTwice) {
    Control->SetParentBackground(false);
    Control->SetColor(vcl::clLime);
    ui_test::TDibSurface surface(20, 20);
    surface.Fill(vcl::clFuchsia);
    const auto dc = reinterpret_cast<uintptr_t>(surface.DC());
    EXPECT_EQ(Control->Perform(WM_ERASEBKGND, dc, 0), 0);
    // Flushes batched GDI drawing into the DIB bits before a pixel is read.
    GdiFlush();
    EXPECT_EQ(surface.Pixel(5, 5), vcl::clFuchsia);
    Control->Perform(WM_ERASEBKGND, dc, static_cast<intptr_t>(dc));
    GdiFlush();
    EXPECT_EQ(surface.Pixel(5, 5), vcl::clLime);
}

// The press lands at x 32800, beyond 32767, the largest value the signed 16-bit coordinate in a
// mouse message's lParam can hold. The full coordinate must still reach both OnMouseDown and
// MouseDownPos.
TEST_F(TuiControlTest, APressFarOutOnAWideControlKeepsItsCoordinate) {
    vcl::TPoint seen{-1, -1};
    Control->SetOnMouseDown([&](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int32_t x, int32_t y) {
        seen = {x, y};
    });
    // With the left edge at -32700, client x 32800 is x 100 in the form, so the press point is
    // still on the form.
    Control->SetBounds(-32700, 20, 41000, 150);
    ui_test::MouseDown(*Control, vcl::mbLeft, {32800, 30});
    ui_test::MouseUp(*Control, vcl::mbLeft, {32800, 30});
    EXPECT_EQ(seen, vcl::Point(32800, 30));
    EXPECT_EQ(Control->MouseDownPos(), vcl::Point(32800, 30));
}

// With focus refused, the press fires no OnMouseDown and leaves no capture. The MouseUp is still
// sent to pair with the press.
TEST_F(TuiControlTest, APressOnAControlThatTakesNoFocusFiresNothingAndFreesTheCapture) {
    int presses = 0;
    Control->SetOnMouseDown([&](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int32_t, int32_t) { ++presses; });
    Control->RefuseFocus = true;
    ui_test::MouseDown(*Control, vcl::mbLeft, {30, 30});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(Control->MouseCapture());
    ui_test::MouseUp(*Control, vcl::mbLeft, {30, 30});

    // The same press with focus allowed fires once and takes the capture.
    Control->RefuseFocus = false;
    ui_test::MouseDown(*Control, vcl::mbLeft, {30, 30});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(Control->MouseCapture());
    ui_test::MouseUp(*Control, vcl::mbLeft, {30, 30});
}

// Pins each Windows version in turn and repaints. Minor 1 must paint on a memory DC and minor 2 on
// the window DC.
TEST_F(TuiControlTest, Windows7PaintsThroughABitmapAndLaterVersionsOnTheWindow) {
    const struct {
        uint32_t Minor;
        DWORD PaintedOn;
    } cases[] = {{1, OBJ_MEMDC}, {2, OBJ_DC}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Minor);
        const ui_test::TPinnedSystemInfo pinned({uxPlatformWinNT, 6, testCase.Minor});
        // Reset so that a paint that never ran shows as 0 rather than the previous round's value.
        Control->PaintDCType = 0;
        Control->Invalidate();
        Control->Update();
        EXPECT_EQ(Control->PaintDCType, testCase.PaintedOn);
    }
}

// 190 by 140 fits the 200 by 150 control, while 205 by 155 needs both bars. With both shown, the
// grip fills the corner, the vertical bar stops above the horizontal one, and the client shrinks
// by one thickness each way.
TEST_F(TuiControlTest, BarsShowOnlyForContentThatDoesNotFitAndTheGripJoinsTwoBars) {
    Control->SetContent(190, 140);
    EXPECT_FALSE(Control->IsHScrollBarVisible());
    EXPECT_FALSE(Control->IsVScrollBarVisible());

    Control->SetContent(205, 155);
    EXPECT_TRUE(Control->IsHScrollBarVisible());
    EXPECT_TRUE(Control->IsVScrollBarVisible());
    EXPECT_TRUE(Control->SizeGrip()->Visible());
    EXPECT_EQ(Control->VScrollBar()->BoundsRect(), vcl::Rect(200 - BarThickness(), 0, 200, 150 - BarThickness()));
    EXPECT_EQ(Control->GetClientBounds(), vcl::Rect(0, 0, 200 - BarThickness(), 150 - BarThickness()));

    // Content of 100 by 100 hides both bars, and the grip goes with them.
    Control->SetContent(100, 100);
    EXPECT_FALSE(Control->SizeGrip()->Visible());
}

// Content 200 - t/2 by 150 - t/2 fits the control with no bar but exceeds the pages of the
// PagesLessBothBars branch. The expected result is both bars hidden. 201 by 151 exceeds the whole
// control, so both bars stay.
TEST_F(TuiControlTest, BarsNeededOnlyBecauseOfEachOtherAreBothDropped) {
    Control->PagesLessBothBars = true;
    Control->SetContent(200 - BarThickness() / 2, 150 - BarThickness() / 2);
    EXPECT_FALSE(Control->IsHScrollBarVisible());
    EXPECT_FALSE(Control->IsVScrollBarVisible());
    Control->SetContent(201, 151);
    EXPECT_TRUE(Control->IsHScrollBarVisible());
    EXPECT_TRUE(Control->IsVScrollBarVisible());
}

// With AllowHide false and nothing to scroll, the bar stays shown but disabled. Content 400 high,
// more than the 150 client, enables it again.
TEST_F(TuiControlTest, NothingToScrollHidesABarThatMayHideAndDisablesOneThatMayNot) {
    Control->SetContent(100, 100);
    EXPECT_FALSE(Control->IsVScrollBarVisible());
    Control->AllowHide = false;
    Control->CallUpdateScrollBars();
    EXPECT_TRUE(Control->IsVScrollBarVisible());
    EXPECT_FALSE(Control->VScrollBar()->Enabled());
    Control->SetContent(100, 400);
    EXPECT_TRUE(Control->VScrollBar()->Enabled());
}

// A bar whose need flips with its own visibility is expected to end up shown and disabled.
TEST_F(TuiControlTest, ALayoutThatTogglesABarShowsItDisabled) {
    Control->Toggling = true;
    Control->CallUpdateScrollBars();
    EXPECT_TRUE(Control->IsVScrollBarVisible());
    EXPECT_FALSE(Control->VScrollBar()->Enabled());
}

// The expectations only bound the rounds: more than one, fewer than 50.
TEST_F(TuiControlTest, AnAnswerThatNeverSettlesEndsTheCalculationAfterAFewRounds) {
    Control->Flipping = true;
    Control->Calculations = 0;
    Control->CallUpdateScrollBars();
    EXPECT_GT(Control->Calculations, 1);
    EXPECT_LT(Control->Calculations, 50);
}

// The page is checked against the length of the range, so a range below zero takes a page above its maximum.
TEST_F(TuiControlTest, ABarOverANegativeRangeTakesAPageLargerThanItsMaximum) {
    // The range -100..10 is 111 long, so a page of 50 fits it although 50 is above the maximum of
    // 10. The bar must take it unchanged and stay enabled.
    Control->OwnRange = true;
    Control->RangeMin = -100;
    Control->RangeMax = 10;
    Control->RangePage = 50;
    EXPECT_NO_THROW(Control->CallUpdateScrollBars());
    ASSERT_TRUE(Control->IsVScrollBarVisible());
    EXPECT_TRUE(Control->VScrollBar()->Enabled());
    EXPECT_EQ(Control->VScrollBar()->Min(), -100);
    EXPECT_EQ(Control->VScrollBar()->PageSize(), 50);
}

// The bar is narrowed by hand to 5. A settings-change message sent to the settings controller's
// window must bring its width back to the system's bar width once messages are pumped.
TEST_F(TuiControlTest, ASettingsChangeOfTheSystemReachesTheControl) {
    Control->SetContent(1000, 1000);
    Control->VScrollBar()->SetWidth(5);
    SendMessageW(SettingsController()->Window(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    PumpMessages(10);
    EXPECT_EQ(Control->VScrollBar()->Width(), GetSystemMetrics(SM_CXVSCROLL));
}

// With ssVertical, content 1000 wide still shows no horizontal bar. Switching to ssNone hides the
// vertical bar as well.
TEST_F(TuiControlTest, AVerticalOnlySettingNeverShowsTheHorizontalBar) {
    Control->SetScrollBars(vcl::ssVertical);
    Control->SetContent(1000, 1000);
    EXPECT_FALSE(Control->IsHScrollBarVisible());
    EXPECT_TRUE(Control->IsVScrollBarVisible());
    Control->EndScrollBarsUpdate();
    Control->SetScrollBars(vcl::ssNone);
    EXPECT_FALSE(Control->IsVScrollBarVisible());
}

// The lock is counted, so two Begins need two Ends. A content change made while locked shows no
// bar until the last End recomputes.
TEST_F(TuiControlTest, LockedUpdatesRunOnceAtTheLastUnlock) {
    Control->BeginScrollBarsUpdate();
    Control->BeginScrollBarsUpdate();
    Control->SetContent(1000, 1000);
    EXPECT_FALSE(Control->IsVScrollBarVisible());
    Control->EndScrollBarsUpdate();
    EXPECT_FALSE(Control->IsVScrollBarVisible());
    Control->EndScrollBarsUpdate();
    EXPECT_TRUE(Control->IsVScrollBarVisible());
}

// The control is focused before the wheel is sent. One notch of -WHEEL_DELTA, toward the user,
// gives one scLineDown per wheel line, three here as asserted, and +WHEEL_DELTA gives three
// scLineUp.
TEST_F(TuiControlTest, AWheelNotchScrollsAsManyLinesAsTheSystemSays) {
    Control->SetContent(100, 1000);
    Control->SetFocus();
    ui_test::MouseWheel(*Control, -WHEEL_DELTA, {30, 30});
    EXPECT_EQ(vcl::Mouse().WheelScrollLines(), 3);
    EXPECT_EQ(Control->VerticalScrolls, std::vector<TScrollCode>(3, scLineDown));
    Control->VerticalScrolls.clear();
    ui_test::MouseWheel(*Control, WHEEL_DELTA, {30, 30});
    EXPECT_EQ(Control->VerticalScrolls, std::vector<TScrollCode>(3, scLineUp));
}

// Presses 3 pixels above the bar's bottom edge. The scroll codes must reach the control's Scroll
// starting with scLineDown and ending with scEndScroll, and the click gives the control the focus.
TEST_F(TuiControlTest, AClickOnABuiltInBarScrollsThroughTheControl) {
    Control->SetContent(100, 1000);
    TuiControlScrollBar& bar = *Control->VScrollBar();
    ui_test::Click(bar, {5, bar.Height() - 3});
    EXPECT_EQ(Control->VerticalScrolls.front(), scLineDown);
    EXPECT_EQ(Control->VerticalScrolls.back(), scEndScroll);
    EXPECT_TRUE(Control->Focused());
}

// The bars' look and feel has the control's as master, so each SetKind reaches the control, its
// painter, both bars and the grip. The counter expects one notification per SetKind, two in all.
TEST_F(TuiControlTest, TheControlAndItsBuiltInBarsDrawWithItsLookAndFeel) {
    int changes = 0;
    Control->OnLookAndFeelChanged = [&] { ++changes; };
    ASSERT_EQ(Control->VScrollBar()->LookAndFeel().Master(), &Control->LookAndFeel());
    for (const TuiLookAndFeelKind kind : {lfFlat, lfStandard}) {
        Control->LookAndFeel().SetKind(kind);
        EXPECT_EQ(Control->GetPainter(), Control->LookAndFeel().ActivePainter());
        EXPECT_EQ(Control->VScrollBar()->LookAndFeel().Kind(), kind);
        EXPECT_EQ(Control->HScrollBar()->GetPainter(), Control->LookAndFeel().PainterForObjectType(totScrollBar));
        EXPECT_EQ(Control->SizeGrip()->LookAndFeel().Kind(), kind);
    }
    EXPECT_EQ(changes, 2);
}

// A menu of the library's own kind: F5 is its short-cut; it records where it popped up.
class TRecordingPopupMenu : public rtl::TComponent, public IuiPopupMenu {
    RTL_DECLARE_CLASS(TRecordingPopupMenu, rtl::TComponent)
public:
    explicit TRecordingPopupMenu(rtl::TComponent* owner) : TComponent(owner) {}
    // Only F5 counts as a short-cut; every other key is refused.
    bool IsShortCut(const vcl::TMessage& message) override { return message.WParam == VK_F5; }
    void Popup(int32_t x, int32_t y) override { Popups.push_back({x, y}); }
    std::vector<vcl::TPoint> Popups;
};

// CN_KEYDOWN returns 1 when a popup menu takes the key as a short-cut. The child has no menu of
// its own, yet F5 is still taken through its parent's menu, while F6 is taken by none.
TEST_F(TuiControlTest, PopupMenuShortCutsOfTheControlAndItsParentsAreTakenAndTheMenuPopsUp) {
    auto* child = new TContentControl(Form.get());
    child->SetParent(Control);
    child->SetBounds(5, 5, 50, 50);
    auto* menu = new TRecordingPopupMenu(Form.get());
    Control->SetPopupMenuComponent(menu);
    EXPECT_EQ(Control->Perform(vcl::CN_KEYDOWN, VK_F5), 1);
    EXPECT_EQ(child->Perform(vcl::CN_KEYDOWN, VK_F5), 1);
    EXPECT_EQ(child->Perform(vcl::CN_KEYDOWN, VK_F6), 0);

    // An lParam of -1 marks a context menu opened from the keyboard, with no pointer position. The
    // menu must then pop up at the control's client origin in screen coordinates.
    Control->Perform(WM_CONTEXTMENU, reinterpret_cast<uintptr_t>(Control->Handle()), -1);
    ASSERT_EQ(menu->Popups.size(), 1u);
    EXPECT_EQ(menu->Popups[0], Control->ClientToScreen({0, 0}));

    // A component that is not an IuiPopupMenu is not kept, so the getter returns nullptr.
    Control->SetPopupMenuComponent(new rtl::TComponent(Form.get()));
    EXPECT_EQ(Control->PopupMenuComponent(), nullptr);
    Control->SetPopupMenuComponent(menu);
    // Freeing the menu must clear the control's reference, after which F5 is no longer taken.
    delete menu;
    EXPECT_EQ(Control->PopupMenuComponent(), nullptr);
    EXPECT_EQ(Control->Perform(vcl::CN_KEYDOWN, VK_F5), 0);
}

// A descendant whose presses start the library's drag-and-drop.
class TDraggingControl : public TContentControl {
    RTL_DECLARE_CLASS(TDraggingControl, TContentControl)
public:
    using TContentControl::TContentControl;

protected:
    // Accepting every start lets the press begin the library's drag-and-drop.
    bool StartDragAndDrop(vcl::TPoint) override { return true; }
};

// The press sets ddsStarting. A move of threshold - 1 keeps it; a move of exactly the threshold
// switches to ddsInProcess at that point. Any key then cancels: CN_KEYDOWN returns 1, the state
// goes back to ddsNone and the capture is freed.
TEST_F(TuiControlTest, TheLibrarysDragStartsOutsideThePressSquareAndAKeyCancelsIt) {
    auto* dragging = new TDraggingControl(Form.get());
    dragging->SetParent(Form.get());
    dragging->SetBounds(240, 20, 100, 100);
    const int32_t threshold = vcl::Mouse().DragThreshold();
    ui_test::MouseDown(*dragging, vcl::mbLeft, {50, 50});
    EXPECT_EQ(dragging->DragAndDropState(), ddsStarting);
    ui_test::MouseMove(*dragging, {50 + threshold - 1, 50}, {vcl::ssLeft});
    EXPECT_EQ(dragging->DragAndDropState(), ddsStarting);
    ui_test::MouseMove(*dragging, {50 + threshold, 50}, {vcl::ssLeft});
    EXPECT_EQ(dragging->DragAndDropState(), ddsInProcess);
    EXPECT_EQ(dragging->DragAndDropObject().CurMousePos(), vcl::Point(50 + threshold, 50));

    EXPECT_EQ(dragging->Perform(vcl::CN_KEYDOWN, 'A'), 1);
    EXPECT_EQ(dragging->DragAndDropState(), ddsNone);
    EXPECT_FALSE(dragging->MouseCapture());
    ui_test::MouseUp(*dragging, vcl::mbLeft, {50 + threshold, 50});
}

// An automatically dragged control: the press runs the drag-detection loop, which a test drives from inside.
class AutomaticDragTest : public TuiControlTest {
protected:
    // With dmAutomatic, MouseDown runs a drag-detection loop and returns only when it ends.
    // Actions are therefore scheduled with RunLater before the press so that they run inside that
    // loop.
    void SetUp() override {
        TuiControlTest::SetUp();
        Control->SetDragMode(vcl::dmAutomatic);
    }
    // Moves the real cursor to match, then posts to whichever window holds the capture, with the
    // client point packed into lParam.
    void PostToCapture(UINT msg, vcl::TPoint point, WPARAM keys) {
        const vcl::TPoint screen = Control->ClientToScreen(point);
        SetCursorPos(screen.X, screen.Y);
        PostMessageW(GetCapture(), msg, keys, vcl::PointToLParam(point));
    }
    const vcl::TPoint Press{60, 60};
};

// A move of threshold - 1 at 30 ms, then a release at 80 ms. No drag control may be set, and the
// loop must have freed the capture.
TEST_F(AutomaticDragTest, APressReleasedInsideThePressSquareStartsNoDrag) {
    const int32_t threshold = vcl::Mouse().DragThreshold();
    ui_test::RunLater(30, [&] { PostToCapture(WM_MOUSEMOVE, {Press.X + threshold - 1, Press.Y}, MK_LBUTTON); });
    ui_test::RunLater(80, [&] { PostToCapture(WM_LBUTTONUP, {Press.X + threshold - 1, Press.Y}, 0); });
    ui_test::MouseDown(*Control, vcl::mbLeft, Press);
    EXPECT_EQ(vcl::DragControl(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

// A move of exactly the threshold downward starts the drag before any release. The drag object
// shows crDrag where a drop is accepted; with Ctrl held it shows crDragCopy, and crNoDrop where it
// is not accepted.
TEST_F(AutomaticDragTest, LeavingThePressSquareStartsTheDragAtOnceAndCtrlShowsTheCopyCursor) {
    const int32_t threshold = vcl::Mouse().DragThreshold();
    ui_test::RunLater(30, [&] { PostToCapture(WM_MOUSEMOVE, {Press.X, Press.Y + threshold}, MK_LBUTTON); });
    ui_test::MouseDown(*Control, vcl::mbLeft, Press);
    ASSERT_EQ(vcl::DragControl(), Control);
    auto* object = dynamic_cast<TuiDragControlObject*>(vcl::DragObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetDragCursor(true, 0, 0), vcl::crDrag);
    {
        const TControlKeyHeld ctrl;
        EXPECT_EQ(object->GetDragCursor(true, 0, 0), crDragCopy);
        EXPECT_EQ(object->GetDragCursor(false, 0, 0), vcl::crNoDrop);
    }
    // Ends the drag without a drop so the next test starts with no drag control.
    vcl::EndControlDrag(false);
    EXPECT_EQ(vcl::DragControl(), nullptr);
}

// A control that is redrawn whole on resize takes its see-through children along when it is invalidated.
class TResizeRedrawnControl : public TContentControl {
    RTL_DECLARE_CLASS(TResizeRedrawnControl, TContentControl)
public:
    using TContentControl::TContentControl;
    // This answer is the only difference from TContentControl, and it is what makes an
    // invalidation reach the see-through children.
    bool NeedsRedrawOnResize() const override { return true; }
};

TEST_F(TuiControlTest, InvalidatingAControlTakesItsSeeThroughChildrenAlongWhenItRedrawsOnResize) {
    // True when the window has a non-empty update area. FALSE asks GetUpdateRect not to erase.
    const auto invalidArea = [](vcl::TWinControl& control) {
        RECT area{};
        GetUpdateRect(control.WindowHandle(), &area, FALSE);
        return area.right > area.left;
    };
    for (const bool redrawnOnResize : {false, true}) {
        SCOPED_TRACE(redrawnOnResize);
        TContentControl* parent =
            redrawnOnResize ? new TResizeRedrawnControl(Form.get()) : new TContentControl(Form.get());
        parent->SetParent(Form.get());
        parent->SetBounds(240, 20, 100, 100);
        auto* child = new TContentControl(Form.get());
        child->SetParent(parent);
        child->SetBounds(10, 10, 30, 30);
        child->HandleNeeded();
        // Paints everything so that no area is left pending before the parent is invalidated.
        UpdateWindowNow(Form.get());
        ASSERT_FALSE(invalidArea(*child));
        parent->Invalidate();
        EXPECT_TRUE(invalidArea(*parent));
        // The child is marked invalid only when the parent redraws on resize.
        EXPECT_EQ(invalidArea(*child), redrawnOnResize);
        // Painting the parent must also clear the child's pending area.
        UpdateWindowNow(parent);
        EXPECT_FALSE(invalidArea(*child));
        delete parent;
    }
}

// Listener ids are consecutive, so the third gets first + 2. At size 12 all three hear. At 20 the
// second hears, removes itself and the third, so the third is not called for 20. At 9 only the
// first is left.
TEST_F(TuiControlTest, FontListenersHearEachChangeUntilTheyAreRemoved) {
    std::vector<std::string> heard;
    const auto listener = [&heard](const char* name) {
        return [&heard, name](TuiControl*, vcl::TFont& font) {
            heard.push_back(std::string(name) + " " + std::to_string(font.Size()));
        };
    };
    const uint32_t first = Control->AddFontListener(listener("first"));
    uint32_t second = 0;
    // The second listener goes when it has heard a size of 20; so does the first, which it removes.
    second = Control->AddFontListener([&](TuiControl* sender, vcl::TFont& font) {
        heard.push_back("second " + std::to_string(font.Size()));
        if (font.Size() == 20) {
            sender->RemoveFontListener(second);
            // first + 2 is the third listener's id, as checked below, so this removes the third,
            // not the first.
            sender->RemoveFontListener(first + 2);
        }
    });
    const uint32_t third = Control->AddFontListener(listener("third"));
    EXPECT_EQ(third, first + 2);
    Control->Font().SetSize(12);
    Control->Font().SetSize(20);
    Control->Font().SetSize(9);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first 12", "second 12", "third 12", "first 20", "second 20", "first 9"}));

    // A listener that goes before the control is not called after it is gone.
    {
        // Adds its listener on construction and removes it on destruction. After the block it is
        // gone, so size 10 is heard only by the first listener.
        struct TFontWatcher {
            explicit TFontWatcher(TuiControl& control) : Control(control) {
                ID = Control.AddFontListener([this](TuiControl*, vcl::TFont&) { ++Calls; });
            }
            ~TFontWatcher() { Control.RemoveFontListener(ID); }
            TuiControl& Control;
            uint32_t ID = 0;
            int Calls = 0;
        } watcher(*Control);
        Control->Font().SetSize(11);
        EXPECT_EQ(watcher.Calls, 1);
    }
    heard.clear();
    Control->Font().SetSize(10);
    EXPECT_EQ(heard, std::vector<std::string>{"first 10"});
}

// An empty region invalidates nothing. A rectangle region invalidates exactly its rectangle, 10,20
// to 40,30.
TEST_F(TuiControlTest, InvalidatingARegionMarksItsPixelsOnly) {
    const auto updateRect = [this] {
        RECT area{};
        GetUpdateRect(Control->WindowHandle(), &area, FALSE);
        return vcl::TRect(area.left, area.top, area.right, area.bottom);
    };
    UpdateWindowNow(Control);
    Control->InvalidateRegion(TuiRegion(), false);
    EXPECT_TRUE(updateRect().IsEmpty()) << "an empty region invalidates nothing";
    Control->InvalidateRegion(TuiRegion(10, 20, 40, 30), false);
    EXPECT_EQ(updateRect(), vcl::TRect(10, 20, 40, 30));
    UpdateWindowNow(Control);

    // This control has no parent and no window; invalidating it must not create one.
    auto* windowless = new TContentControl(Form.get());
    windowless->InvalidateRegion(TuiRegion(0, 0, 5, 5), true);
    EXPECT_FALSE(windowless->HandleAllocated()) << "no window is made for it";
    delete windowless;
}

// CanFocusNow becomes false when the form is disabled, when the control itself is disabled, or
// when the form is hidden, and true again once all three are undone.
TEST_F(TuiControlTest, AControlCanTakeTheFocusNowOnlyOnAFormThatCan) {
    EXPECT_TRUE(Control->CanFocusNow());
    Form->SetEnabled(false);
    EXPECT_FALSE(Control->CanFocusNow());
    Form->SetEnabled(true);
    Control->SetEnabled(false);
    EXPECT_FALSE(Control->CanFocusNow());
    Control->SetEnabled(true);
    Form->Hide();
    EXPECT_FALSE(Control->CanFocusNow());
    Form->Show();
    EXPECT_TRUE(Control->CanFocusNow());
}

// In the default manual mode a start stays pending even beyond the threshold. In automatic mode it
// is pending only within threshold - 1 of the press at 50,50 on both axes, and no longer at a full
// threshold along either axis.
TEST_F(TuiControlTest, ADragStartIsPendingInsideThePressSquareOrForAManualDrag) {
    const int32_t threshold = vcl::Mouse().DragThreshold();
    ui_test::MouseDown(*Control, vcl::mbLeft, {50, 50});
    ui_test::MouseUp(*Control, vcl::mbLeft, {50, 50});
    EXPECT_TRUE(Control->IsDragStartPending(50 + threshold, 50)) << "a manual drag starts when its owner says";
    Control->SetDragMode(vcl::dmAutomatic);
    EXPECT_TRUE(Control->IsDragStartPending(50 + threshold - 1, 50 - threshold + 1));
    EXPECT_FALSE(Control->IsDragStartPending(50 + threshold, 50));
    EXPECT_FALSE(Control->IsDragStartPending(50, 50 - threshold));
}

TEST_F(TuiControlTest, AControlListensToTheLibrarysTranslationsWhileItLives) {
    // Each control adds one translation listener while it lives and removes it when deleted.
    const int32_t before = GetResourceStringsRepository().GetListenerCount();
    auto* another = new TContentControl(Form.get());
    EXPECT_EQ(GetResourceStringsRepository().GetListenerCount(), before + 1);
    delete another;
    EXPECT_EQ(GetResourceStringsRepository().GetListenerCount(), before);
}

TEST_F(TuiControlTest, ChildComponentsBelongToTheControlUntilEitherGoes) {
    // With true, the child component is owned by the control's owner, the form. With false it has
    // no owner.
    auto* owned = new TuiControlChildComponent(Control, true);
    EXPECT_EQ(owned->Control(), Control);
    EXPECT_EQ(owned->Owner(), Form.get());
    auto* loose = new TuiControlChildComponent(Control, false);
    EXPECT_EQ(loose->Owner(), nullptr);
    delete owned;
    // Deleting the control clears the loose component's reference to it. Control is set to nullptr
    // so that later code does not use the freed pointer.
    delete Control;
    Control = nullptr;
    EXPECT_EQ(loose->Control(), nullptr);
    delete loose;
}

// Setting the same holder again cancels nothing. A new holder makes the previous one hear
// DoCancelMode once, and nullptr cancels the current holder and frees the capture.
TEST_F(TuiControlTest, TheHolderOfTheMouseCaptureHearsWhenAnotherTakesIt) {
    struct TCaptureHolder : rtl::TObject, IuiMouseCaptureObject {
        void DoCancelMode() override { ++Cancels; }
        int Cancels = 0;
    } first, second;
    Control->SetMouseCaptureObject(&first);
    EXPECT_TRUE(Control->MouseCapture());
    Control->SetMouseCaptureObject(&first);
    EXPECT_EQ(first.Cancels, 0);
    Control->SetMouseCaptureObject(&second);
    EXPECT_EQ(first.Cancels, 1);
    Control->SetMouseCaptureObject(nullptr);
    EXPECT_EQ(second.Cancels, 1);
    EXPECT_FALSE(Control->MouseCapture());
}

// Points are taken around an anchor of 500,400. The expected steps are: a point 10 off on both
// axes gives no step; 14 right gives right at speed 1; 69 down gives speed 12 but 68 down gives
// 11. A disabled axis is ignored: 900,420 with horizontal off gives down at 2, and 460,900 with
// vertical off gives left at 6. OutsideNeutralZone is expected exactly when there is a direction.
TEST(PanningStepAt, TheSpeedGrowsWithTheDistanceBeyondTheNeutralZone) {
    const vcl::TPoint anchor{500, 400};
    const struct {
        vcl::TPoint Point;
        bool Horizontal, Vertical;
        TuiDirection Direction;
        int32_t Speed;
    } cases[] = {
        {{510, 410}, true, true, dirNone, 0},  {{514, 400}, true, true, dirRight, 1},
        {{500, 385}, true, true, dirUp, 1},    {{500, 469}, true, true, dirDown, 12},
        {{500, 468}, true, true, dirDown, 11}, {{430, 405}, true, true, dirLeft, 12},
        {{900, 400}, false, true, dirNone, 0}, {{900, 420}, false, true, dirDown, 2},
        {{500, 900}, true, false, dirNone, 0}, {{460, 900}, true, false, dirLeft, 6},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testing::Message() << testCase.Point.X << "," << testCase.Point.Y);
        const TuiPanningStep step = PanningStepAt(anchor, testCase.Point, 28, testCase.Horizontal, testCase.Vertical);
        EXPECT_EQ(step.Direction, testCase.Direction);
        EXPECT_EQ(step.Speed, testCase.Speed);
        EXPECT_EQ(step.OutsideNeutralZone, testCase.Direction != dirNone);
    }
}

// The panning mode runs its own loop inside the press: a test acts through actions that run inside it. Its ticks come
// only from the test.
class PanningTest : public TuiControlTest {
protected:
    // Content of 1000 by 1000 lets the control scroll both ways. OnMouseDown records each button,
    // so a press the mode swallows is missing from the list.
    void SetUp() override {
        TuiControlTest::SetUp();
        Control->SetContent(1000, 1000);
        Control->SetOnMouseDown([this](rtl::TObject*, vcl::TMouseButton button, vcl::TShiftState, int32_t, int32_t) {
            Presses.push_back(button);
        });
    }
    // Posts a mouse message to the control's window with the pointer at client point.
    void Post(UINT msg, vcl::TPoint point, WPARAM keys = 0) {
        const vcl::TPoint screen = Control->ClientToScreen(point);
        SetCursorPos(screen.X, screen.Y);
        PostMessageW(Control->WindowHandle(), msg, keys, vcl::PointToLParam(point));
    }
    // Steps taken so far on both bars together.
    size_t Scrolls() const { return Control->VerticalScrolls.size() + Control->HorizontalScrolls.size(); }

    // Ticks of the mode's timer, read by its loop once the action that gives them returns.
    void Tick(int32_t count) {
        // Fires every held timer once per tick. The mode's loop reads these ticks only after the
        // action that gave them returns.
        for (int32_t tick = 0; tick < count; ++tick) {
            Timers.TickAll();
        }
    }

    const vcl::TPoint Anchor{90, 60};
    std::vector<vcl::TMouseButton> Presses;
    // Holds the timers, so the mode's timer fires only when the test calls Tick.
    ui_test::THeldTimers Timers;
};

// The middle button is released at 60 ms without moving, and the mode is still running at 200 ms.
// The next middle press ends it without reaching OnMouseDown, so only the first press is recorded,
// and the capture is freed.
TEST_F(PanningTest, AClickWithoutMovingKeepsTheModeAndTheNextClickEndsItUnseen) {
    bool runningAfterRelease = false;
    ui_test::RunLater(60, [&] { Post(WM_MBUTTONUP, Anchor); });
    ui_test::RunLater(200, [&] {
        runningAfterRelease = Control->IsScrollingContent();
        Post(WM_MBUTTONDOWN, Anchor, MK_MBUTTON);
    });
    ui_test::MouseDown(*Control, vcl::mbMiddle, Anchor);
    EXPECT_TRUE(runningAfterRelease);
    EXPECT_FALSE(Control->IsScrollingContent());
    EXPECT_EQ(Presses, std::vector<vcl::TMouseButton>{vcl::mbMiddle});
    EXPECT_EQ(GetCapture(), nullptr);
    ui_test::MouseUp(*Control, vcl::mbMiddle, Anchor);
}

// A tick every 20 ms: just outside the zone a step every 12 ticks, far out one every tick. Each action runs once the
// ticks the one before gave are read, as a later timer's message comes after posted ones.
TEST_F(PanningTest, JustOutsideTheZoneItStepsEvery240msAndFarOutOnEveryTick) {
    // Trace: 15 pixels below the anchor, 25 ticks give 2 steps, at ticks 12 and 24. Then 69 pixels
    // below, 10 ticks give 10 steps. Each nested RunLater(1) runs only after the loop has read the
    // ticks of the stage before.
    size_t slowSteps = 0;
    size_t fastSteps = 0;
    ui_test::RunLater(20, [&] {
        const std::vector<uint32_t> intervals = Timers.Intervals();
        // While the mode runs, one of the held timers must have a 20 ms interval.
        EXPECT_NE(std::find(intervals.begin(), intervals.end(), 20u), intervals.end());
        Post(WM_MOUSEMOVE, {Anchor.X, Anchor.Y + 15}, MK_MBUTTON);
        Tick(25);
        ui_test::RunLater(1, [&] {
            slowSteps = Scrolls();
            Post(WM_MOUSEMOVE, {Anchor.X, Anchor.Y + 14 + 55}, MK_MBUTTON);
            Tick(10);
            ui_test::RunLater(1, [&] {
                fastSteps = Scrolls() - slowSteps;
                // Escape, with a repeat count of 1 in lParam, ends the mode and lets MouseDown
                // return.
                PostMessageW(Control->WindowHandle(), WM_KEYDOWN, VK_ESCAPE, 1);
            });
        });
    });
    ui_test::MouseDown(*Control, vcl::mbMiddle, Anchor);
    EXPECT_EQ(slowSteps, 2u);
    EXPECT_EQ(fastSteps, 10u);
    EXPECT_EQ(Control->VerticalScrolls.front(), scLineDown);
    EXPECT_FALSE(Control->IsScrollingContent());
    EXPECT_EQ(GetCapture(), nullptr);
    const std::vector<uint32_t> intervals = Timers.Intervals();
    // After the mode ends, no held timer may have the 20 ms interval.
    EXPECT_EQ(std::find(intervals.begin(), intervals.end(), 20u), intervals.end()) << "the mode's timer goes with it";
    ui_test::MouseUp(*Control, vcl::mbMiddle, Anchor);
}

TEST_F(PanningTest, LosingTheCaptureEndsTheModeCleanly) {
    // Taking the capture away at 60 ms must end the mode, so that MouseDown returns with
    // IsScrollingContent false.
    ui_test::RunLater(60, [] { ReleaseCapture(); });
    ui_test::MouseDown(*Control, vcl::mbMiddle, Anchor);
    EXPECT_FALSE(Control->IsScrollingContent());
    ui_test::MouseUp(*Control, vcl::mbMiddle, Anchor);
}

} // namespace
} // namespace ui
