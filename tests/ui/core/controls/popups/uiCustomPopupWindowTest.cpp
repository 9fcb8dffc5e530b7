// The drop-down popup as a user meets it: a press on its owner closes it and still reaches the owner, a press
// elsewhere on the form closes it (and is eaten when the popup takes it), the application losing the activation,
// the owner hidden, Alt keys, Escape with the capture, a popup that shows itself again from its closed event, and the
// modal loop of a popup that takes the focus.

#include "ui/core/controls/popups/uiCustomPopupWindow.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "ui/core/controls/containers/uiContainer.h"
#include "ui/core/controls/popups/uiPopupHooks.h"
#include "ui/core/controls/uiControlsUnit.h"
#include "vcl/stdctrls/Button.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Messages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

// A form that records the caption notices and Alt keys it gets, and keeps the Alt keys from its system menu.
class TPopupOwnerForm : public vcl::TForm {
    RTL_DECLARE_CLASS(TPopupOwnerForm, vcl::TForm)
public:
    using TForm::TForm;
    void Dispatch(vcl::TMessage& message) override {
        // Records whether each caption notice asks for the active (true) or the inactive (false)
        // caption, and still handles it.
        if (message.Msg == WM_NCACTIVATE) {
            CaptionNotices.push_back(message.WParam != 0);
        }
        // Records each Alt key that reaches the form and returns before default handling, so the
        // system menu never acts on it.
        if (message.Msg == WM_SYSKEYDOWN) {
            SystemKeys.push_back(static_cast<uint16_t>(message.WParam));
            return;
        }
        TForm::Dispatch(message);
    }
    std::vector<bool> CaptionNotices;
    std::vector<uint16_t> SystemKeys;
};

// A popup that eats the press that closes it when asked to, and counts what it was asked.
class TTestPopup : public TuiCustomPopupWindow {
    RTL_DECLARE_CLASS(TTestPopup, TuiCustomPopupWindow)
public:
    using TuiCustomPopupWindow::TuiCustomPopupWindow;
    // Counts every question and answers with Accepts, false unless a test sets it.
    bool AcceptsMessage(HWND, uint32_t, vcl::TPoint, vcl::TShiftState) override {
        ++Asked;
        return Accepts;
    }
    void PressKey(uint16_t key) {
        uint16_t pressed = key;
        // KeyDown may change the key or set it to 0, and LastKey keeps what is left after the
        // call.
        KeyDown(pressed, {});
        LastKey = pressed;
    }
    // Counted as StyleChanges: a single colour change of the style shows up here as one call.
    void AfterPopup() override { ++StyleChanges; }
    bool Accepts = false;
    int Asked = 0;
    int StyleChanges = 0;
    uint16_t LastKey = 0;
};

// A view info of a kind of its own, which the popup made, and a popup that lays it out: a 2-pixel single frame in
// red round the client area.
class TFramedPopupViewInfo : public TuiContainerViewInfo {};

class TFramedPopup : public TuiCustomPopupWindow {
    RTL_DECLARE_CLASS(TFramedPopup, TuiCustomPopupWindow)
public:
    // Passes a factory, so the popup's view info is a TFramedPopupViewInfo rather than the base
    // kind.
    explicit TFramedPopup(vcl::TControl* owner)
        : TuiCustomPopupWindow(owner, [] { return std::make_unique<TFramedPopupViewInfo>(); }) {}

protected:
    void LayOutViewInfo() override {
        // Lays out the base view first, then replaces its frame and client rectangle.
        TuiCustomPopupWindow::LayOutViewInfo();
        TuiContainerViewInfo& view = ViewInfo();
        view.BorderStyle = cbsSingle;
        view.BorderWidth = 2;
        view.BorderColor = vcl::clRed;
        // On an 80 x 60 popup this gives {2, 2, 78, 58}, which leaves 2 pixels of frame on each
        // side.
        view.BorderRect = {2, 2, Width() - 2, Height() - 2};
        // Children aligned to the client fill exactly the area inside the frame.
        view.ClientRect = view.BorderRect;
    }
};

class CustomPopupTest : public testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm<TPopupOwnerForm>(320, 240);
        // Owner sits at (20, 20) and is 24 high, so a popup below it opens at y 44.
        Owner = NewButton(20, 20);
        Other = NewButton(20, 100);
    }
    void TearDown() override {
        // Iterates over a copy, because CloseUp removes each popup from the shown list.
        for (TuiCustomPopupWindow* popup : std::vector<TuiCustomPopupWindow*>(ShownPopups())) {
            popup->CloseUp();
        }
    }
    vcl::TButton* NewButton(int32_t left, int32_t top) {
        auto* button = new vcl::TButton(Form.get());
        button->SetParent(Form.get());
        button->SetBounds(left, top, 100, 24);
        button->SetOnMouseDown([this](rtl::TObject* sender, vcl::TMouseButton, vcl::TShiftState, int32_t, int32_t) {
            Pressed.push_back(sender);
        });
        // Creates the window now, so that its handle can be passed to the popup routines.
        button->HandleNeeded();
        return button;
    }
    // A popup that takes no focus, shown below control.
    TTestPopup* ShowPopup(vcl::TControl* control, const char* name) {
        auto* popup = new TTestPopup(control);
        // Without this the popup would take the focus and run a modal loop inside Popup.
        popup->SetCaptureFocus(false);
        popup->SetOwnerParent(Form.get());
        popup->SetOwnerBounds(control->BoundsRect());
        popup->SetBounds(0, 0, 80, 60);
        popup->SetOnClosed([this, name](rtl::TObject*) { Closed.push_back(name); });
        popup->Popup();
        // Lets the show finish before the test inspects the popup.
        ui_test::ProcessPendingMessages();
        return popup;
    }
    vcl::TPoint ScreenPoint(vcl::TControl* control, vcl::TPoint point) const { return control->ClientToScreen(point); }
    // A left press and release at point (screen) as the mouse makes them, so that the thread's mouse hook sees them;
    // returns once the press has reached one of the buttons.
    void ClickWithTheMouse(vcl::TPoint point) {
        const int width = GetSystemMetrics(SM_CXSCREEN);
        const int height = GetSystemMetrics(SM_CYSCREEN);
        INPUT inputs[2] = {};
        for (INPUT& input : inputs) {
            input.type = INPUT_MOUSE;
            // Scales to the 0 to 65535 range and rounds up. On a 1920-pixel screen x 100 gives
            // 3414, which maps back to pixel 100; truncating would give 3413, which maps to pixel
            // 99.
            input.mi.dx = (point.X * 65536 + width - 1) / width;
            input.mi.dy = (point.Y * 65536 + height - 1) / height;
        }
        inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
        inputs[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
        // Both events must be queued, or the assertion ends the helper early.
        ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
        // Pumps messages until a button records the press, so the caller sees its effects.
        ASSERT_TRUE(ui_test::PumpUntil([&] { return !Pressed.empty(); }));
    }
    // Whether the framework's activation notice, sent while activation is tracked, reached the form's OnActivate: it
    // does only when the window-procedure hook is not there to swallow it.
    bool TrackedActivationReachesTheForm() {
        int activations = 0;
        // The handler counts activations only for as long as this helper runs and is cleared
        // before it returns.
        Form->SetOnActivate([&activations](rtl::TObject*) { ++activations; });
        TrackPopupActivation(true);
        SendMessageW(Form->WindowHandle(), vcl::CM_ACTIVATE, 0, 0);
        TrackPopupActivation(false);
        Form->SetOnActivate(nullptr);
        return activations != 0;
    }

    ui_test::TFormPtr<TPopupOwnerForm> Form;
    vcl::TButton* Owner = nullptr;
    vcl::TButton* Other = nullptr;
    std::vector<rtl::TObject*> Pressed;
    std::vector<std::string> Closed;
};

TEST_F(CustomPopupTest, APopupThatTakesNoFocusOpensBelowItsOwnerWithoutTakingTheActivation) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(IsWindowVisible(popup->WindowHandle()));
    // Placed at the owner's left edge and just below its bottom, at (20, 20 + 24) in the form.
    EXPECT_EQ(vcl::TPoint(popup->Left(), popup->Top()), ScreenPoint(Form.get(), {20, 44}));
    // The form stays the active window while the popup is shown.
    EXPECT_EQ(GetActiveWindow(), Form->WindowHandle());
    EXPECT_TRUE(GetWindowLongPtrW(popup->WindowHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(CustomPopupTest, APressOnTheOwnerClosesThePopupAndStillReachesTheOwner) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    // The routine returns true for a press it lets through, so the owner still gets it.
    EXPECT_TRUE(ProcessPopupOutsideClick(Owner->WindowHandle(), WM_LBUTTONDOWN, ScreenPoint(Owner, {10, 10}), {}));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(IsWindowVisible(popup->WindowHandle()));
    // The popup was asked once about the press.
    EXPECT_EQ(popup->Asked, 1);

    // Even a popup that takes presses lets the one on its owner through.
    popup->Accepts = true;
    popup->Popup();
    // With Accepts true it still lets the press on its owner through.
    EXPECT_TRUE(ProcessPopupOutsideClick(Owner->WindowHandle(), WM_LBUTTONDOWN, ScreenPoint(Owner, {10, 10}), {}));
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(CustomPopupTest, APressElsewhereOnTheFormClosesThePopupAndIsEatenOnlyWhenThePopupTakesIt) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    // A press on another control closes the popup and goes through, since the popup does not take
    // it.
    EXPECT_TRUE(ProcessPopupOutsideClick(Other->WindowHandle(), WM_LBUTTONDOWN, ScreenPoint(Other, {5, 5}), {}));
    EXPECT_FALSE(popup->IsShown());

    popup->Accepts = true;
    popup->Popup();
    // The popup takes this press now, so the routine returns false and the press is eaten. The
    // popup closes all the same.
    EXPECT_FALSE(ProcessPopupOutsideClick(Other->WindowHandle(), WM_RBUTTONDOWN, ScreenPoint(Other, {5, 5}), {}));
    EXPECT_FALSE(popup->IsShown());

    // A press inside the popup leaves it open.
    popup->Popup();
    // A press inside the popup's own window leaves the popup open.
    EXPECT_TRUE(
        ProcessPopupOutsideClick(popup->WindowHandle(), WM_LBUTTONDOWN, {popup->Left() + 2, popup->Top() + 2}, {}));
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(CustomPopupTest, ARealPressOnTheOwnerGoesThroughTheMouseHook) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    // A real click goes through the mouse hook and not through a direct call.
    ClickWithTheMouse(ScreenPoint(Owner, {10, 10}));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(popup->Asked, 1);
    // The press closed the popup and still reached the owner.
    EXPECT_EQ(Pressed.front(), Owner);
}

TEST_F(CustomPopupTest, TheApplicationLosingTheActivationClosesPopupsThatTakeNoFocusAndTheCaptionTurnsInactive) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    Form->CaptionNotices.clear();
    // Tells the form that the application is losing the activation.
    SendMessageW(Form->WindowHandle(), WM_ACTIVATEAPP, FALSE, 0);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(popup->IsShown());
    ASSERT_FALSE(Form->CaptionNotices.empty());
    // The first caption notice after that asks for the inactive caption.
    EXPECT_FALSE(Form->CaptionNotices.front());
}

TEST_F(CustomPopupTest, AContainerWhosePopupTheApplicationsDeactivationClosesHearsOfItsFocusChange) {
    auto* container = new TuiContainer(Form.get());
    container->SetParent(Form.get());
    container->SetBounds(150, 20, 100, 24);
    int focusChanges = 0;
    container->SetOnFocusChanged([&focusChanges](rtl::TObject*) { ++focusChanges; });
    TTestPopup* popup = ShowPopup(container, "popup");
    focusChanges = 0;
    SendMessageW(Form->WindowHandle(), WM_ACTIVATEAPP, FALSE, 0);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(popup->IsShown());
    // A container whose popup closes this way gets exactly one focus notice.
    EXPECT_EQ(focusChanges, 1);
}

TEST_F(CustomPopupTest, TheViewInfoPaintsThePopupAndItsClientRectangleHoldsTheChildren) {
    TTestPopup* plain = ShowPopup(Owner, "plain");
    plain->SetColor(vcl::clLime);
    ui_test::TDibSurface plainPixels(80, 60);
    // With no frame, every pixel takes the popup's colour.
    ui_test::PaintControl(*plain, plainPixels);
    for (const vcl::TPoint point : {vcl::TPoint{0, 0}, vcl::TPoint{40, 30}, vcl::TPoint{79, 59}}) {
        EXPECT_EQ(plainPixels.Pixel(point.X, point.Y), vcl::clLime) << point.X << "," << point.Y;
    }
    plain->CloseUp();

    auto* framed = new TFramedPopup(Owner);
    framed->SetCaptureFocus(false);
    framed->SetOwnerParent(Form.get());
    framed->SetOwnerBounds(Owner->BoundsRect());
    // Fixed bounds, so the popup's size stays at 80 x 60.
    framed->SetAdjustable(false);
    framed->SetBounds(0, 0, 80, 60);
    framed->SetColor(vcl::clWhite);
    // The factory passed in the constructor made the view info.
    EXPECT_NE(dynamic_cast<TFramedPopupViewInfo*>(&framed->ViewInfo()), nullptr);
    auto* child = new vcl::TEdit(framed);
    child->SetParent(framed);
    child->SetAlign(vcl::alClient);
    framed->Popup();
    ui_test::ProcessPendingMessages();
    // An alClient child fills the client rectangle laid out inside the 2-pixel frame.
    EXPECT_EQ(child->BoundsRect(), (vcl::TRect{2, 2, 78, 58}));
    // Sized by the system, the popup aligns its children before it lays its view out again.
    SetWindowPos(framed->WindowHandle(), nullptr, 0, 0, 100, 70, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(child->BoundsRect(), (vcl::TRect{2, 2, 98, 68}));
    SetWindowPos(framed->WindowHandle(), nullptr, 0, 0, 80, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Hides the child so that the paint shows only the frame and the background.
    child->SetVisible(false);
    ui_test::TDibSurface first(80, 60);
    ui_test::PaintControl(*framed, first);
    EXPECT_EQ(first.Pixel(0, 0), vcl::clRed);
    // x 1 is still inside the 2-pixel frame, and (2, 2) is the first client pixel.
    EXPECT_EQ(first.Pixel(1, 30), vcl::clRed);
    EXPECT_EQ(first.Pixel(79, 59), vcl::clRed);
    EXPECT_EQ(first.Pixel(2, 2), vcl::clWhite);
    EXPECT_EQ(first.Pixel(40, 30), vcl::clWhite);
    ui_test::TDibSurface second(80, 60);
    ui_test::PaintControl(*framed, second);
    // A second paint gives the same pixels, so painting does not depend on an earlier paint.
    EXPECT_EQ(first.Pixels(), second.Pixels());
}

TEST_F(CustomPopupTest, HidingTheOwnerClosesItsPopupAndEveryLaterOneLastFirst) {
    TTestPopup* before = ShowPopup(Other, "before");
    TTestPopup* first = ShowPopup(Owner, "first");
    TTestPopup* second = ShowPopup(Other, "second");
    TTestPopup* third = ShowPopup(Other, "third");
    Owner->Hide();
    ui_test::ProcessPendingMessages();
    // The owner's popup closes, and so does each popup shown after it, even those owned by Other,
    // newest first.
    EXPECT_EQ(Closed, (std::vector<std::string>{"third", "second", "first"}));
    // A popup shown before the owner's is left open.
    EXPECT_TRUE(before->IsShown());
    EXPECT_FALSE(first->IsShown() || second->IsShown() || third->IsShown());
}

TEST_F(CustomPopupTest, AltWithALetterDoesNothingWhileAPopupThatTakesNoFocusIsShownButNavigationKeysPass) {
    ShowPopup(Owner, "popup");
    for (const uint16_t key : {uint16_t('A'), uint16_t(VK_DOWN), uint16_t(VK_F4)}) {
        // Bit 29 of lParam marks the key as pressed with Alt held.
        PostMessageW(Form->WindowHandle(), WM_SYSKEYDOWN, key, 1 << 29);
    }
    ui_test::ProcessPendingMessages();
    // Alt with a letter never reached the form, while the arrow and F4 did.
    EXPECT_EQ(Form->SystemKeys, (std::vector<uint16_t>{VK_DOWN, VK_F4}));
}

TEST_F(CustomPopupTest, EscapeWhileThePopupHoldsTheCaptureOnlyReleasesIt) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    SetCapture(popup->WindowHandle());
    popup->PressKey(VK_ESCAPE);
    // The first Escape only releases the capture. It is eaten and the popup stays open.
    EXPECT_EQ(popup->LastKey, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(popup->IsShown());
    popup->PressKey(VK_ESCAPE);
    // Without a capture, Escape passes through KeyDown.
    EXPECT_EQ(popup->LastKey, VK_ESCAPE);
}

TEST_F(CustomPopupTest, APopupShownAgainByItsClosedEventEndsTheWalk) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    int reopened = 0;
    // Showing the popup again from its closed event must end the close that is running.
    popup->SetOnClosed([&](rtl::TObject*) {
        ++reopened;
        popup->Popup();
    });
    EXPECT_TRUE(ProcessPopupOutsideClick(Other->WindowHandle(), WM_LBUTTONDOWN, ScreenPoint(Other, {5, 5}), {}));
    // The handler ran once and the popup is open again.
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(popup->IsShown());

    SendMessageW(Form->WindowHandle(), WM_ACTIVATEAPP, FALSE, 0);
    // Losing the activation closes it again, and it reopens once more.
    EXPECT_EQ(reopened, 2);
    popup->SetOnClosed(nullptr);
}

TEST_F(CustomPopupTest, ListingAPopupTwiceOrUnlistingAnUnlistedOneIsRefused) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    // Adding a popup that is already listed fails an assertion.
    EXPECT_THROW(AddShownPopup(popup), rtl::EAssertionFailed);
    popup->CloseUp();
    // After CloseUp has removed it, removing it again also fails an assertion.
    EXPECT_THROW(RemoveShownPopup(popup), rtl::EAssertionFailed);
    EXPECT_TRUE(ShownPopups().empty());
}

TEST_F(CustomPopupTest, APopupThatTakesTheFocusRunsItsLoopUntilItsResultIsSetAndFocusesItsFirstTabStop) {
    auto* popup = new TTestPopup(Owner);
    popup->SetOwnerParent(Form.get());
    popup->SetOwnerBounds(Owner->BoundsRect());
    auto* edit = new vcl::TEdit(popup);
    edit->SetParent(popup);
    edit->SetBounds(0, 0, 80, 22);
    bool focusedInLoop = false;
    // Popup does not return while the loop runs, so the check and the close are scheduled from
    // inside the loop.
    popup->SetOnShowed([&](rtl::TObject*) {
        ui_test::RunLater(50, [&] {
            focusedInLoop = GetFocus() == edit->WindowHandle() && popup->Focused();
            // Setting a result ends the loop, and Popup returns.
            popup->SetModalResult(vcl::mrOk);
        });
    });
    popup->Popup();
    EXPECT_TRUE(focusedInLoop);
    EXPECT_FALSE(popup->IsShown());
    // The popup remembers which control had the focus while it was shown.
    EXPECT_EQ(popup->ShownFocusedControl(), edit);
}

TEST_F(CustomPopupTest, APopupThatTakesTheFocusClosesWhenAnotherWindowIsActivated) {
    auto* popup = new TTestPopup(Owner);
    popup->SetOwnerParent(Form.get());
    popup->SetOwnerBounds(Owner->BoundsRect());
    popup->SetBounds(0, 0, 80, 60);
    popup->SetOnClosed([this](rtl::TObject*) { Closed.push_back("popup"); });
    bool activeWhileShown = false;
    popup->SetOnShowed([&](rtl::TObject*) {
        ui_test::RunLater(30, [&] {
            activeWhileShown = GetActiveWindow() == popup->WindowHandle();
            // Activating the form from inside the loop closes the focused popup.
            SetActiveWindow(Form->WindowHandle());
        });
    });
    popup->Popup();
    EXPECT_TRUE(activeWhileShown);
    EXPECT_FALSE(popup->IsShown());
    // It closed once, through its closed event.
    EXPECT_EQ(Closed, (std::vector<std::string>{"popup"}));
}

TEST_F(CustomPopupTest, AClosedPopupGoesWithoutEventsAndAShownOneLeavesTheList) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    // Freeing a shown popup removes it from the list without firing its closed event.
    rtl::TComponent::Free(popup);
    EXPECT_TRUE(ShownPopups().empty());
    EXPECT_TRUE(Closed.empty());
}

TEST_F(CustomPopupTest, ACloseRequestClosesThePopupOnceQueuedMessagesAreHandledAndTheOwnerHearsOfTheFocus) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    PostPopupCloseRequest(popup);
    // The request is only queued, so the popup stays open until messages are handled.
    EXPECT_TRUE(popup->IsShown());
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(popup->IsShown());
    // No close is still running once the request has been handled.
    EXPECT_EQ(popup->ClosingCount(), 0);

    // This message shows the closed popup again.
    PostMessageW(popup->WindowHandle(), UI_POPUPSHOWAGAIN, 0, 0);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(CustomPopupTest, ANewWindowStyleShowsAShownPopupAgainInANewWindow) {
    TTestPopup* popup = ShowPopup(Owner, "popup");
    const HWND first = popup->WindowHandle();
    // A change of window style brings in a new window.
    popup->SetFollowParentTopMost(true);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(popup->IsShown());
    // The popup was closed once (the event below) and shown again in a window with a new handle.
    EXPECT_NE(popup->WindowHandle(), first);
    EXPECT_EQ(Closed, (std::vector<std::string>{"popup"}));
}

// A popup the user may size, which a test places where it wants.
class TSizablePopup : public TuiCustomPopupWindow {
    RTL_DECLARE_CLASS(TSizablePopup, TuiCustomPopupWindow)
public:
    using TuiCustomPopupWindow::TuiCustomPopupWindow;
    bool IsSizingAllowed() const override { return true; }
};

TEST_F(CustomPopupTest, APopupThatMayBeSizedShrinksToTheWorkArea) {
    // A fixed work area of 800 x 600 for every point, reset at the end of the test.
    TuiPopupWindow::SetWorkAreaSource([](vcl::TPoint) { return vcl::TRect{0, 0, 800, 600}; });
    auto* popup = new TSizablePopup(Owner);
    popup->SetBounds(0, 0, 300, 400);
    vcl::TPoint point{-50, 350};
    // The point moves from x -50 to 0, and the width loses those 50 pixels, to 250. A height of
    // 400 from y 350 would pass 600, so it shrinks to 250.
    popup->CorrectBoundsToScreen(point);
    EXPECT_EQ(point, vcl::TPoint(0, 350));
    EXPECT_EQ(popup->Width(), 250);
    EXPECT_EQ(popup->Height(), 250);

    auto* fixed = new TTestPopup(Owner);
    fixed->SetBounds(0, 0, 300, 400);
    point = {-50, 350};
    fixed->CorrectBoundsToScreen(point);
    // A popup that may not be sized keeps both its point and its height.
    EXPECT_EQ(point, vcl::TPoint(-50, 350));
    EXPECT_EQ(fixed->Height(), 400);
    TuiPopupWindow::SetWorkAreaSource(nullptr);
}

TEST_F(CustomPopupTest, ClosingAFocusedPopupWithAltF4ClosesTheFormItOpenedFrom) {
    auto* popup = new TTestPopup(Owner);
    popup->SetOwnerParent(Form.get());
    popup->SetOwnerBounds(Owner->BoundsRect());
    popup->SetBounds(0, 0, 80, 60);
    bool formClosing = false;
    Form->SetOnCloseQuery([&](rtl::TObject*, bool& canClose) {
        formClosing = true;
        // Refusing the close keeps the form open; the test only needs to know that it was asked.
        canClose = false;
    });
    popup->SetOnShowed(
        [&](rtl::TObject*) { ui_test::RunLater(30, [&] { SendMessageW(popup->WindowHandle(), WM_CLOSE, 0, 0); }); });
    popup->Popup();
    EXPECT_FALSE(popup->IsShown());
    // The popup closed, and the close was passed on to the form.
    EXPECT_TRUE(formClosing);
}

TEST_F(CustomPopupTest, TheOwnersFormKeepsItsActiveCaptionWhileAPopupIsShown) {
    ShowPopup(Owner, "popup");
    Form->CaptionNotices.clear();
    // While a popup is shown, a request for the inactive caption never reaches the form.
    SendMessageW(Form->WindowHandle(), WM_NCACTIVATE, FALSE, 0);
    EXPECT_TRUE(Form->CaptionNotices.empty());
    // A request for the active caption still does.
    SendMessageW(Form->WindowHandle(), WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(Form->CaptionNotices, (std::vector<bool>{true}));
}

TEST_F(CustomPopupTest, WhileActivationIsTrackedTheFrameworksActivationNoticesAreSwallowed) {
    int activations = 0;
    Form->SetOnActivate([&activations](rtl::TObject*) { ++activations; });
    TrackPopupActivation(true);
    SendMessageW(Form->WindowHandle(), vcl::CM_ACTIVATE, 0, 0);
    TrackPopupActivation(false);
    // The notice sent while activation was tracked never reached OnActivate.
    EXPECT_EQ(activations, 0);
    SendMessageW(Form->WindowHandle(), vcl::CM_ACTIVATE, 0, 0);
    // Once tracking has stopped, the same notice gets through.
    EXPECT_EQ(activations, 1);
}

// The hooks are at work from the controls unit's start-up, before any popup is shown; installing them again is
// refused and leaves them at work.
TEST_F(CustomPopupTest, TheControlsUnitsStartUpInstallsTheHooksAndASecondInstallIsRefused) {
    // Shutting the unit down removes the hooks, so tracked notices get through again.
    FinalizeControlsUnit();
    EXPECT_TRUE(TrackedActivationReachesTheForm()) << "the shut-down removed the hooks";
    // Starting the unit installs the hooks with no popup shown.
    InitializeControlsUnit();
    ASSERT_TRUE(ShownPopups().empty());
    EXPECT_FALSE(TrackedActivationReachesTheForm()) << "the start-up installed them";

    // A second install fails an assertion, and the hooks stay as they were.
    EXPECT_THROW(InstallPopupHooks(), rtl::EAssertionFailed);
    EXPECT_FALSE(TrackedActivationReachesTheForm());
    TTestPopup* popup = ShowPopup(Owner, "popup");
    // A real click elsewhere still reaches the mouse hook and closes the popup.
    ClickWithTheMouse(ScreenPoint(Other, {10, 10}));
    EXPECT_FALSE(popup->IsShown()) << "the mouse hook still closes the popup";
    EXPECT_EQ(popup->Asked, 1);
}

TEST_F(CustomPopupTest, AChangedStyleReachesThePopup) {
    auto* popup = new TTestPopup(Owner);
    // A single colour change of the style calls AfterPopup once, and the new colour is kept.
    popup->Style().SetColor(vcl::clYellow);
    EXPECT_EQ(popup->StyleChanges, 1);
    EXPECT_EQ(popup->Style().Color(), vcl::clYellow);
}

} // namespace
} // namespace ui
