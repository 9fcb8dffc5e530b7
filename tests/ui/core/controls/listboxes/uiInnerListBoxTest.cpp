// The inner list box as a user types into it, on a clock the test moves: the prefix search within the pause, a new
// search after it, double-byte characters and Backspace, the keys that pass or never arrive; and the library bars
// over the native ones, which scroll it, with their corner in the look's colour.

#include "ui/core/controls/listboxes/uiInnerListBox.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "vcl/controls/drag/DragSession.h"
#include "vcl/menus/Menus.h"
#include "vcl/stdctrls/Edit.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

// The list box with its key handling reachable from the test.
class TTypedListBox : public TuiCustomInnerListBox {
    // Registers the class with the library's type system under the base named beside it.
    RTL_DECLARE_CLASS(TTypedListBox, TuiCustomInnerListBox)
public:
    using TuiCustomInnerListBox::TuiCustomInnerListBox;
    // The key as it leaves the list box's character handling.
    char16_t Type(char16_t key) {
        // KeyPress takes the key by reference, so a key that the list box eats comes back here as
        // 0 and a key that it lets pass comes back unchanged.
        KeyPress(key);
        return key;
    }
    // Sends the key with an empty shift state, so only the key code decides what KeyUp does with
    // it.
    void CallKeyUp(uint16_t& key) { KeyUp(key, {}); }
    // Goes straight to the auto-complete routine, past KeyPress and the OnKeyPress event, so a
    // test can see what the search alone does with a key.
    char16_t Search(char16_t key) {
        ProcessAutoCompleteKey(key);
        return key;
    }
    // Shows which menu the list box would pop up, so a test can check that it is its container's
    // menu.
    vcl::TPopupMenu* PopupMenuShown() const { return GetPopupMenu(); }
};

// The GBK bytes of text.
std::string Gbk(const wchar_t* text) {
    // Zero-filled, so the converted text is always null-terminated within the 64 bytes.
    char bytes[64] = {};
    // The length -1 makes the conversion include the terminating null in the count it returns.
    const int length = WideCharToMultiByte(936, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    // Drops that counted null, so for L"中A" the 2 + 1 text bytes are returned without the null.
    return std::string(bytes, static_cast<size_t>(length - 1));
}

class InnerListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        // The items and indexes used by every test below: apple 0, Banana 1, berry 2, Blue 3, egg
        // 4, 中国 5, 中文 6, Zoo 7.
        Form = ui_test::ShowNewTestForm(320, 240);
        ListBox = new TTypedListBox(Form.get());
        ListBox->SetParent(Form.get());
        ListBox->SetBounds(10, 10, 150, 120);
        for (const char16_t* item : {u"apple", u"Banana", u"berry", u"Blue", u"egg", u"中国", u"中文", u"Zoo"}) {
            ListBox->Items().Add(item);
        }
        ListBox->HandleNeeded();
        // Starting on Blue (3), which no test prefix matches, lets a test tell a kept selection
        // from a moved one.
        ListBox->SetItemIndex(3);
        // Each change of selection made by typing counts as one click here.
        ListBox->SetOnClick([this](rtl::TObject*) { ++Clicks; });
    }
    void TypeAfter(uint64_t milliseconds, char16_t key) {
        // The fixed clock only moves here, so the gap between two keys is exactly the number the
        // test passes.
        Clock.TickCountValue += milliseconds;
        ListBox->Type(key);
    }

    // The tick count starts at 100000 and only TypeAfter and the tests themselves move it.
    ui_test::TFixedClock Clock{rtl::TDateTime(46000.0), 100000};
    ui_test::TFormPtr<vcl::TForm> Form;
    TTypedListBox* ListBox = nullptr;
    int Clicks = 0;
};

TEST_F(InnerListBoxTest, TwoLettersWithinThePauseSelectTheFirstItemStartingWithBothInAnyCase) {
    // A lone "B" matches case-insensitively, and Banana (1) is the first item that does.
    TypeAfter(1000, u'B');
    EXPECT_EQ(ListBox->ItemIndex(), 1);
    // 499 ms is still inside the pause, so the filter becomes "BE" and the search moves on to
    // berry (2).
    TypeAfter(499, u'E');
    EXPECT_EQ(ListBox->ItemIndex(), 2);
    EXPECT_EQ(ListBox->AutoCompleteFilter(), "BE");
    // Both moves of the selection fired OnClick.
    EXPECT_EQ(Clicks, 2);

    // After the pause the second letter searches alone.
    TypeAfter(1000, u'b');
    // 500 ms is past the pause, so the E does not extend "b". It starts a new filter "E", which
    // finds egg (4). Between 499 and 500 ms lies the boundary.
    TypeAfter(500, u'E');
    EXPECT_EQ(ListBox->ItemIndex(), 4);
    EXPECT_EQ(ListBox->AutoCompleteFilter(), "E");
}

TEST_F(InnerListBoxTest, AnUnknownPrefixKeepsTheSelectionAndEatsTheKey) {
    // No item starts with q, so the key is eaten (0 comes back) and neither the selection nor the
    // click count changes.
    EXPECT_EQ(ListBox->Type(u'q'), 0);
    EXPECT_EQ(ListBox->ItemIndex(), 3);
    EXPECT_EQ(Clicks, 0);
}

// A prefix that found nothing is remembered to spare the search; any change of the items makes it searchable again.
TEST_F(InnerListBoxTest, APrefixThatFoundNothingIsFoundOnceTheItemsChange) {
    // Name labels the case in failure output, Change alters the items, and Expected is the index
    // "q" and "qu" should find afterwards.
    struct TCase {
        const char* Name;
        std::function<void(TTypedListBox&)> Change;
        int32_t Expected;
    };
    // Expected indexes: quince is appended after the 8 items (8), Quark goes in front (0), quail
    // replaces egg (4), and the new text leaves two items with quiet second (1).
    const std::vector<TCase> cases = {
        {"added", [](TTypedListBox& list) { list.Items().Add(u"quince"); }, 8},
        {"inserted", [](TTypedListBox& list) { list.Items().Insert(0, u"Quark"); }, 0},
        {"replaced", [](TTypedListBox& list) { list.Items().Put(4, u"quail"); }, 4},
        {"all anew", [](TTypedListBox& list) { list.Items().SetText(u"pear\r\nquiet"); }, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Builds a fresh form and list for each case, so one case's change does not carry over
        // into the next.
        SetUp();
        // "qu" finds nothing, so the selection stays on 3 and the failed prefix is remembered.
        TypeAfter(1000, u'q');
        TypeAfter(10, u'u');
        EXPECT_EQ(ListBox->ItemIndex(), 3);
        c.Change(*ListBox);
        ListBox->SetItemIndex(3);
        // After a full pause this starts a new search. It only finds the q item if the change of
        // the items cleared the remembered failure.
        TypeAfter(1000, u'q');
        EXPECT_EQ(ListBox->ItemIndex(), c.Expected);
        // Extending to "qu" within the pause stays on the same item, since the q word found also
        // starts with qu.
        TypeAfter(10, u'u');
        EXPECT_EQ(ListBox->ItemIndex(), c.Expected);
    }
}

TEST_F(InnerListBoxTest, BackspaceTakesADoubleByteCharacterBackWholeAndAnEmptiedFilterSelectsTheFirstItem) {
    // 中 is the first character of both 中国 (5) and 中文 (6), and the first of these wins.
    TypeAfter(1000, u'中');
    EXPECT_EQ(ListBox->ItemIndex(), 5);
    // The filter now holds the double-byte character followed by A. Nothing matches it, so 5 stays
    // selected.
    TypeAfter(10, u'A');
    EXPECT_EQ(ListBox->AutoCompleteFilter(), Gbk(L"中A"));
    EXPECT_EQ(ListBox->ItemIndex(), 5);
    // Backspace edits the filter but is not eaten; it comes back as VK_BACK.
    EXPECT_EQ(ListBox->Type(VK_BACK), VK_BACK);
    // Both bytes of 中 stay, and only the single byte of A is removed.
    EXPECT_EQ(ListBox->AutoCompleteFilter(), Gbk(L"中"));
    // The second Backspace takes both bytes of 中 at once, which empties the filter and selects
    // item 0.
    ListBox->Type(VK_BACK);
    EXPECT_EQ(ListBox->AutoCompleteFilter(), "");
    EXPECT_EQ(ListBox->ItemIndex(), 0);

    // Backspace with nothing typed does nothing.
    ListBox->SetItemIndex(4);
    // Counts clicks from here, so only the Backspace below can change them.
    const int clicks = Clicks;
    EXPECT_EQ(ListBox->Type(VK_BACK), VK_BACK);
    EXPECT_EQ(ListBox->ItemIndex(), 4);
    EXPECT_EQ(Clicks, clicks);
}

TEST(LastAnsiCharLength, WalksFromTheStartSinceATrailByteMayLookLikeALeadByte) {
    // 中 is D6 D0 in GBK: its trail byte D0 is also a lead byte.
    EXPECT_EQ(LastAnsiCharLength(""), 0u);
    EXPECT_EQ(LastAnsiCharLength("a"), 1u);
    EXPECT_EQ(LastAnsiCharLength(Gbk(L"中")), 2u);
    // Walking forward, 中 takes two bytes and A one, so the last character is one byte long.
    EXPECT_EQ(LastAnsiCharLength(Gbk(L"中A")), 1u);
    // Walking forward, A takes one byte and each 中 two, so the last character is the final two
    // bytes.
    EXPECT_EQ(LastAnsiCharLength(Gbk(L"A中中")), 2u);
    // A lone lead byte at the end is one character.
    EXPECT_EQ(LastAnsiCharLength(std::string("a\xD6")), 1u);
}

TEST_F(InnerListBoxTest, EnterAndEscapePassTheSearchTabAndEnterNeverReachTheListBoxsCharacters) {
    // "z" selects Zoo (7) and leaves a filter in place for the keys below.
    TypeAfter(1000, u'z');
    // The search routine hands Escape and Enter back unchanged instead of eating them.
    EXPECT_EQ(ListBox->Search(VK_ESCAPE), VK_ESCAPE);
    EXPECT_EQ(ListBox->Search(VK_RETURN), VK_RETURN);
    std::vector<char16_t> seen;
    ListBox->SetOnKeyPress([&seen](rtl::TObject*, char16_t& key) { seen.push_back(key); });
    // Tab and Enter come back as 0 from KeyPress, and OnKeyPress never sees them: the list box
    // drops them before its character event.
    EXPECT_EQ(ListBox->Type(VK_TAB), 0);
    EXPECT_EQ(ListBox->Type(VK_RETURN), 0);
    EXPECT_TRUE(seen.empty());

    std::vector<uint16_t> downs;
    std::vector<uint16_t> ups;
    ListBox->SetOnKeyDown([&downs](rtl::TObject*, uint16_t& key, vcl::TShiftState) { downs.push_back(key); });
    ListBox->SetOnKeyUp([&ups](rtl::TObject*, uint16_t& key, vcl::TShiftState) { ups.push_back(key); });
    ListBox->SetFocus();
    // Real key presses go through the window's message path, unlike the direct calls above.
    for (const uint16_t key : {uint16_t(VK_RETURN), uint16_t(VK_ESCAPE)}) {
        ui_test::PressKey(key);
    }
    // Enter and Escape do reach the key-down and key-up events in order. Only the character path
    // drops them.
    EXPECT_EQ(downs, (std::vector<uint16_t>{VK_RETURN, VK_ESCAPE}));
    EXPECT_EQ(ups, (std::vector<uint16_t>{VK_RETURN, VK_ESCAPE}));
    uint16_t tab = VK_TAB;
    // A Tab key-up is kept from OnKeyUp, so the list of key-ups stays at the two real keys.
    ListBox->CallKeyUp(tab);
    EXPECT_EQ(ups.size(), 2u);
}

TEST_F(InnerListBoxTest, WithoutAutoCompleteTypingSearchesNothing) {
    ListBox->SetAutoComplete(false);
    // With auto-complete off, the key passes unchanged and neither the selection nor the filter
    // moves.
    EXPECT_EQ(ListBox->Search(u'b'), u'b');
    EXPECT_EQ(ListBox->ItemIndex(), 3);
    EXPECT_EQ(ListBox->AutoCompleteFilter(), "");
}

TEST_F(InnerListBoxTest, TheLibraryBarsCoverTheNativeOnesAndTheTopItemFollowsTheVerticalBar) {
    // 40 more items overflow the 120-pixel-high box, so a vertical bar is needed.
    for (int index = 0; index < 40; ++index) {
        ListBox->Items().Add(u"item " + rtl::UnicodeString(1, char16_t(u'a' + index % 26)));
    }
    // An extent of 600 pixels is wider than the box's 150, so a horizontal bar is needed too.
    SendMessageW(ListBox->WindowHandle(), LB_SETHORIZONTALEXTENT, 600, 0);
    ui_test::ProcessPendingMessages();
    TuiScrollBar* vertical = ListBox->VScrollBar();
    TuiScrollBar* horizontal = ListBox->HScrollBar();
    ASSERT_TRUE(vertical->Visible());
    ASSERT_TRUE(horizontal->Visible());
    // The library bars are children of the form, laid over the list box rather than inside it.
    EXPECT_EQ(vertical->Parent(), Form.get());
    // 8 + 40 = 48 items give a maximum of 47, one step per top item.
    EXPECT_EQ(vertical->Max(), ListBox->Count() - 1);
    EXPECT_EQ(vertical->BoundsRect().Right, ListBox->BoundsRect().Right);

    // A line down moves the top item from 0 to 1.
    vertical->ScrollByCode(scLineDown);
    EXPECT_EQ(ListBox->TopIndex(), 1);
    vertical->ScrollByCode(scPageDown);
    EXPECT_EQ(vertical->Position(), ListBox->TopIndex());
    EXPECT_GT(ListBox->TopIndex(), 1);
    // Even at the bottom, where the list box may stop short of the bar's maximum, position and top
    // item agree.
    vertical->ScrollByCode(scBottom);
    EXPECT_EQ(vertical->Position(), ListBox->TopIndex());

    // The corner where the two bars meet, in the list box's window coordinates.
    const vcl::TRect corner = ListBox->SizeGripRect();
    ASSERT_FALSE(corner.IsEmpty());
    EXPECT_EQ(corner.Width(), vertical->Width());
    EXPECT_EQ(corner.Height(), horizontal->Height());
    // Printed with its frame, the list box shows the library's corner where the native bars' corner would be.
    ui_test::TDibSurface surface(ListBox->Width(), ListBox->Height());
    // Fuchsia marks every pixel that the printing below does not paint.
    surface.Fill(vcl::clFuchsia);
    // PRF_NONCLIENT without PRF_CLIENT prints only the frame, where the native bars and their
    // corner live.
    SendMessageW(ListBox->WindowHandle(), WM_PRINT, reinterpret_cast<WPARAM>(surface.DC()), PRF_NONCLIENT);
    const vcl::TColor expected = vcl::ColorToRGB(ListBox->LookAndFeel().ActivePainter()->FormContentColor());
    // Right and Bottom are exclusive, so Right - 1 and Bottom - 1 is the corner's last pixel.
    for (const vcl::TPoint point :
         {vcl::TPoint{corner.Left, corner.Top}, vcl::TPoint{corner.Right - 1, corner.Bottom - 1}}) {
        EXPECT_EQ(surface.Pixel(point.X, point.Y), expected);
    }
    // The pixel just up and left of the corner keeps the fill, so the corner colour stays inside
    // the corner.
    EXPECT_EQ(surface.Pixel(corner.Left - 1, corner.Top - 1), vcl::clFuchsia);
}

// Ctrl held, as the keyboard itself reports it, while the object lives.
class TListBoxCtrlHeld final : public TuiKeyboardQuery {
public:
    // Installs itself as the keyboard query and keeps the one it replaced.
    TListBoxCtrlHeld() : FPrevious(KeyboardQuery().Inject(this)) {}
    // Puts the replaced query back, so nested objects must be destroyed in reverse order of
    // creation.
    ~TListBoxCtrlHeld() override { KeyboardQuery().Inject(FPrevious); }
    // Answers only for Ctrl; every other query comes from the base class.
    bool ControlKeyDown() const override { return true; }

private:
    TuiKeyboardQuery* FPrevious;
};

TEST_F(InnerListBoxTest, InsideAContainerItTakesCharactersAndTabUnlessCtrlIsHeldAndNamesItsContainer) {
    const auto dialogCode = [this] { return SendMessageW(ListBox->WindowHandle(), WM_GETDLGCODE, 0, 0); };
    // Alone on the form, the list box asks for no Tab.
    EXPECT_EQ(dialogCode() & DLGC_WANTTAB, 0);
    EXPECT_EQ(FindContainerOfControl(ListBox), nullptr);

    auto* container = new TuiContainer(Form.get());
    container->SetParent(Form.get());
    ListBox->SetContainer(container);
    EXPECT_EQ(FindContainerOfControl(ListBox), container);
    // Once it belongs to a container, it asks for both characters and Tab.
    EXPECT_EQ(dialogCode() & (DLGC_WANTCHARS | DLGC_WANTTAB), DLGC_WANTCHARS | DLGC_WANTTAB);
    {
        const TListBoxCtrlHeld ctrl;
        // While Ctrl is reported held, it still wants characters but no longer Tab.
        EXPECT_EQ(dialogCode() & (DLGC_WANTCHARS | DLGC_WANTTAB), DLGC_WANTCHARS);
    }
    rtl::TComponent::Free(container);
    // Freeing the container clears the list box's link to it, so no freed pointer is left behind.
    EXPECT_EQ(ListBox->Container(), nullptr);
}

TEST_F(InnerListBoxTest, AnAutomaticallyDraggedListBoxDragsItsContainerAndAPressOnASelectedItemKeepsTheSelection) {
    auto* container = new TuiContainer(Form.get());
    container->SetParent(Form.get());
    container->SetBounds(200, 10, 50, 50);
    ListBox->SetContainer(container);
    // With automatic dragging, a press starts a drag at once.
    ListBox->SetDragMode(vcl::dmAutomatic);
    const vcl::TRect second = ListBox->ItemRect(1);
    // The press on item 1 starts a drag whose control is the container, not the list box.
    ui_test::MouseDown(*ListBox, vcl::mbLeft, {second.Left + 5, second.Top + 2});
    EXPECT_EQ(vcl::DragControl(), container);
    EXPECT_EQ(ListBox->ItemIndex(), 1);
    // The list box's own drag mode is left as set.
    EXPECT_EQ(ListBox->DragMode(), vcl::dmAutomatic);
    // Cancels the drag without a drop, then releases the button to finish the press.
    vcl::EndControlDrag(false);
    ui_test::MouseUp(*ListBox, vcl::mbLeft, {second.Left + 5, second.Top + 2});

    // With several items selected, a press on one of them must not reduce the selection to that
    // single item.
    ListBox->SetMultiSelect(true);
    ListBox->SetSelected(1, true);
    ListBox->SetSelected(2, true);
    ui_test::MouseDown(*ListBox, vcl::mbLeft, {second.Left + 5, second.Top + 2});
    EXPECT_EQ(vcl::DragControl(), container);
    // Items 1 and 2 are both still selected after the press that started the drag.
    EXPECT_EQ(ListBox->SelCount(), 2);
    vcl::EndControlDrag(false);
    ui_test::MouseUp(*ListBox, vcl::mbLeft, {second.Left + 5, second.Top + 2});
}

TEST_F(InnerListBoxTest, AContainerThatHostsTheListBoxCoversItsNativeBarsAlone) {
    for (int index = 0; index < 40; ++index) {
        ListBox->Items().Add(u"more");
    }
    // 48 items in the box make its own bars show before it has a container.
    ListBox->UpdateScrollBars();
    ASSERT_TRUE(ListBox->VScrollBar()->Visible());
    auto* container = new TuiContainer(Form.get());
    container->SetParent(Form.get());
    container->SetBounds(170, 10, 140, 120);
    ListBox->SetContainer(container);
    ListBox->SetParent(container);
    // The container now hosts the list box as its inner control, which gives the bar duty to the
    // container.
    container->SetInnerControl(ListBox);
    ui_test::ProcessPendingMessages();
    // Updating again after the move shows the list box has hidden its own bars and has no corner
    // left.
    ListBox->UpdateScrollBars();
    EXPECT_FALSE(ListBox->VScrollBar()->Visible());
    EXPECT_FALSE(ListBox->HScrollBar()->Visible());
    EXPECT_TRUE(ListBox->SizeGripRect().IsEmpty());
}

// A list-like container: its built-in bars cover its inner list box's native ones.
class TListContainer : public TuiContainer {
    RTL_DECLARE_CLASS(TListContainer, TuiContainer)
public:
    using TuiContainer::TuiContainer;

protected:
    // Always asks for bars, so the container lays its own bars over its inner list box.
    bool NeedsScrollBars() const override { return true; }
};

TEST_F(InnerListBoxTest, TheCornerBetweenTheContainersBarsIsPaintedByTheListBoxAndGoesWithTheBars) {
    auto* container = new TListContainer(Form.get());
    container->SetParent(Form.get());
    container->SetBounds(170, 10, 140, 120);
    ListBox->SetContainer(container);
    ListBox->SetParent(container);
    container->SetInnerControl(ListBox);
    for (int index = 0; index < 40; ++index) {
        ListBox->Items().Add(u"more");
    }
    // A wide extent forces the horizontal bar as well as the vertical one.
    SendMessageW(ListBox->WindowHandle(), LB_SETHORIZONTALEXTENT, 600, 0);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(container->VScrollBar()->Visible());
    ASSERT_TRUE(container->HScrollBar()->Visible());
    ASSERT_TRUE(container->InnerSizeGripVisible());

    // The corner lies right of the horizontal bar and below the vertical one, in the list box's window.
    const vcl::TRect corner = container->InnerSizeGripRect();
    // Container and list box report the same corner rectangle.
    EXPECT_EQ(corner, ListBox->SizeGripRect());
    EXPECT_EQ(corner.Width(), container->VScrollBar()->Width());
    EXPECT_EQ(corner.Height(), container->HScrollBar()->Height());
    // The container's bars meet where the vertical bar's left edge crosses the horizontal bar's
    // top edge.
    const vcl::TPoint barsMeet =
        container->ClientToScreen({container->VScrollBar()->Left(), container->HScrollBar()->Top()});
    // In screen coordinates, the list box's corner starts exactly where the container's bars meet.
    EXPECT_EQ(ListBox->ClientToScreen({corner.Left, corner.Top}), barsMeet);

    ui_test::TDibSurface surface(ListBox->Width(), ListBox->Height());
    surface.Fill(vcl::clFuchsia);
    SendMessageW(ListBox->WindowHandle(), WM_PRINT, reinterpret_cast<WPARAM>(surface.DC()), PRF_NONCLIENT);
    // The corner takes its colour from the container's look, not from the list box's.
    const vcl::TColor expected = vcl::ColorToRGB(container->LookAndFeel().ActivePainter()->FormContentColor());
    EXPECT_EQ(surface.Pixel(corner.Left, corner.Top), expected);
    EXPECT_EQ(surface.Pixel(corner.Right - 1, corner.Bottom - 1), expected);

    // With the bars gone the corner goes too.
    ListBox->Items().Clear();
    // No items and no extent leave nothing to scroll, so both bars go.
    SendMessageW(ListBox->WindowHandle(), LB_SETHORIZONTALEXTENT, 0, 0);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(container->VScrollBar()->Visible());
    EXPECT_FALSE(container->InnerSizeGripVisible());
    EXPECT_TRUE(container->InnerSizeGripRect().IsEmpty());
    // When the bars go, the rectangle is cleared on both sides, not just hidden.
    EXPECT_TRUE(ListBox->SizeGripRect().IsEmpty());
}

// The list box as a container's inner control, with what reaches the container recorded.
class ListBoxInContainerTest : public InnerListBoxTest {
protected:
    void SetUp() override {
        InnerListBoxTest::SetUp();
        // 38 items overflow the container's client area, so the list can scroll.
        for (int index = 0; index < 30; ++index) {
            ListBox->Items().Add(u"more");
        }
        Container = new TuiContainer(Form.get());
        Container->SetParent(Form.get());
        Container->SetBounds(20, 20, 160, 120);
        ListBox->SetContainer(Container);
        ListBox->SetParent(Container);
        Container->SetInnerControl(ListBox);
        // Keeps every press in container coordinates, and the window that had the focus when the
        // press arrived.
        Container->SetOnMouseDown([this](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int32_t x, int32_t y) {
            Presses.push_back({x, y});
            FocusedAtPress = GetFocus();
        });
        Container->SetOnMouseMove([this](rtl::TObject*, vcl::TShiftState, int32_t x, int32_t y) {
            Moves.push_back({x, y});
        });
        Container->SetOnClick([this](rtl::TObject*) { ++ContainerClicks; });
        Container->SetOnDblClick([this](rtl::TObject*) { ++ContainerDoubleClicks; });
        Container->SetOnFocusChanged([this](rtl::TObject*) { ++FocusChanges; });
        ui_test::ProcessPendingMessages();
        // The container places the list box in its client area at its next layout, which the pointer's first
        // visit would otherwise bring mid-test: laid out now, the list box stays where the test finds it.
        Container->UpdateContainerHotState(false);
        ASSERT_EQ(ListBox->BoundsRect(), Container->ViewInfo().ClientRect);
        // A non-zero offset makes container coordinates differ from list box ones, so a missed
        // translation fails the tests.
        ASSERT_NE(ListBox->BoundsRect().TopLeft(), (vcl::TPoint{0, 0})) << "its points differ from the container's";
    }
    // Converts list box coordinates to container ones by adding the list box's offset. This holds
    // because the list box is a direct child of the container.
    vcl::TPoint InContainer(vcl::TPoint point) const { return {point.X + ListBox->Left(), point.Y + ListBox->Top()}; }

    TuiContainer* Container = nullptr;
    std::vector<vcl::TPoint> Presses;
    std::vector<vcl::TPoint> Moves;
    HWND FocusedAtPress = nullptr;
    int ContainerClicks = 0;
    int ContainerDoubleClicks = 0;
    int FocusChanges = 0;
};

TEST_F(ListBoxInContainerTest, PressesMovesAndClicksReachTheContainerInItsCoordinatesWithoutTakingTheFocus) {
    ListBox->SetFocus();
    const vcl::TRect second = ListBox->ItemRect(1);
    const vcl::TPoint point{second.Left + 5, second.Top + 2};
    ui_test::MouseMove(*ListBox, point);
    ui_test::Click(*ListBox, point);
    ASSERT_EQ(Presses.size(), 1u);
    // The container got exactly one press, at the clicked point shifted by the list box's offset.
    EXPECT_EQ(Presses[0], InContainer(point));
    ASSERT_FALSE(Moves.empty());
    EXPECT_EQ(Moves.front(), InContainer(point));
    EXPECT_EQ(ListBox->ItemIndex(), 1);
    // The list box still handles the click itself: item 1 is selected and both controls count one
    // click.
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(ContainerClicks, 1);
    // The press passed on does not move the focus from the list box into the container.
    EXPECT_EQ(FocusedAtPress, ListBox->WindowHandle());
    EXPECT_EQ(GetFocus(), ListBox->WindowHandle());
    // Once the click is over, the container no longer reports one in progress.
    EXPECT_FALSE(Container->InnerClickInProgress());

    ui_test::DoubleClick(*ListBox, point);
    // A double click also reaches the container, once.
    EXPECT_EQ(ContainerDoubleClicks, 1);
}

TEST_F(ListBoxInContainerTest, KeysGoToTheContainerFirstAndAKeyItConsumesGoesNoFurther) {
    ListBox->SetFocus();
    ListBox->SetItemIndex(0);
    std::vector<uint16_t> containerDowns;
    std::vector<uint16_t> listDowns;
    std::vector<char16_t> containerChars;
    Container->SetOnKeyDown([&containerDowns](rtl::TObject*, uint16_t& key, vcl::TShiftState) {
        containerDowns.push_back(key);
        // Setting the key to 0 consumes Page Down in the container.
        if (key == VK_NEXT) {
            key = 0;
        }
    });
    ListBox->SetOnKeyDown([&listDowns](rtl::TObject*, uint16_t& key, vcl::TShiftState) { listDowns.push_back(key); });
    Container->SetOnKeyPress([&containerChars](rtl::TObject*, char16_t& key) {
        containerChars.push_back(key);
        // Consuming z here keeps it from the list box's search.
        if (key == u'z') {
            key = 0;
        }
    });

    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(ListBox->ItemIndex(), 1);
    ui_test::PressKey(VK_NEXT);
    // Page Down never reached the list box, so the selection stays on item 1 from the Down arrow.
    EXPECT_EQ(ListBox->ItemIndex(), 1);
    EXPECT_EQ(containerDowns, (std::vector<uint16_t>{VK_DOWN, VK_NEXT}));
    // The list box saw only the key that the container left alone.
    EXPECT_EQ(listDowns, (std::vector<uint16_t>{VK_DOWN}));

    // The container sees Enter and the characters first; one it eats searches nothing.
    Clock.TickCountValue += 1000;
    ui_test::TypeText(u"z");
    EXPECT_EQ(ListBox->ItemIndex(), 1);
    // The eaten z left no filter behind.
    EXPECT_EQ(ListBox->AutoCompleteFilter(), "");
    Clock.TickCountValue += 1000;
    ui_test::TypeText(u"e");
    // After a pause, e goes through to the search and selects egg (4).
    EXPECT_EQ(ListBox->ItemIndex(), 4);
    ui_test::PressKey(VK_RETURN);
    // The container saw each character, the eaten one included, and Enter as a character.
    EXPECT_EQ(containerChars, (std::vector<char16_t>{u'z', u'e', VK_RETURN}));
}

// Each change that may move the list's bars asks the container to lay its own over them again: one request waiting
// serves the changes that follow until it is handled.
TEST_F(ListBoxInContainerTest, ChangesAskForOneBarUpdateWhileOneWaits) {
    // Clears anything already queued, so the count below only covers requests made by this test.
    ui_test::ProcessPendingMessages();
    const auto handleWaitingRequests = [this] {
        int count = 0;
        MSG message;
        // Takes and dispatches every message in the application range (WM_APP to 0xBFFF) queued
        // for the container, and counts them.
        while (PeekMessageW(&message, Container->Handle(), WM_APP, 0xBFFF, PM_REMOVE)) {
            ++count;
            DispatchMessageW(&message);
        }
        return count;
    };
    // Twelve selection changes in a row, with no message handled in between.
    for (int index = 0; index < 12; ++index) {
        SendMessageW(ListBox->Handle(), LB_SETCURSEL, index, 0);
    }
    EXPECT_EQ(handleWaitingRequests(), 1);
    SendMessageW(ListBox->Handle(), LB_SETCURSEL, 20, 0);
    // Once the request has been handled, a single further change queues a new one.
    EXPECT_EQ(handleWaitingRequests(), 1) << "handled, the next change asks again";
}

TEST_F(ListBoxInContainerTest, TheWheelScrollsTheListBoxOnlyWhenTheContainerLeavesIt) {
    ListBox->SetFocus();
    bool containerTakes = true;
    int turns = 0;
    Container->SetOnMouseWheel([&](rtl::TObject*, vcl::TShiftState, int32_t, vcl::TPoint, bool& handled) {
        ++turns;
        // Marking the wheel handled keeps it from the list box.
        handled = containerTakes;
    });
    const vcl::TPoint point{20, 20};
    ui_test::MouseWheel(*ListBox, -WHEEL_DELTA, point);
    EXPECT_EQ(turns, 1);
    // The container took the turn, so the list did not scroll.
    EXPECT_EQ(ListBox->TopIndex(), 0);

    containerTakes = false;
    ui_test::MouseWheel(*ListBox, -WHEEL_DELTA, point);
    // Left unhandled, the wheel still passed through the container before it scrolled the list.
    EXPECT_GT(turns, 1);
    EXPECT_GT(ListBox->TopIndex(), 0);
}

TEST_F(ListBoxInContainerTest, TheContainerHearsOfEachFocusChangeOfItsListBoxOnce) {
    auto* other = new vcl::TEdit(Form.get());
    other->SetParent(Form.get());
    other->SetBounds(200, 150, 80, 24);
    // Starts with the focus outside the container, so the next step is a real change of focus.
    other->SetFocus();
    // The pointer away from the container, which would show its hot style.
    ui_test::MouseMove(*Form, {310, 230});
    // Counts only from here, after the focus and pointer moves made to set the scene.
    FocusChanges = 0;

    Container->SetFocus();
    // Focusing the container hands the focus on to its list box, with one notice to the container.
    EXPECT_EQ(GetFocus(), ListBox->WindowHandle());
    EXPECT_EQ(FocusChanges, 1);
    EXPECT_TRUE(Container->Focused());
    // The focused style is the active one while the list box has the focus.
    EXPECT_EQ(&Container->ActiveStyle(), &Container->StyleFocused());

    other->SetFocus();
    EXPECT_EQ(FocusChanges, 2);
    EXPECT_EQ(&Container->ActiveStyle(), &Container->Style());

    // Straight into the list box, past the container.
    ui_test::Click(*ListBox, {10, 5});
    EXPECT_EQ(GetFocus(), ListBox->WindowHandle());
    EXPECT_EQ(FocusChanges, 3);
    EXPECT_EQ(&Container->ActiveStyle(), &Container->StyleFocused());
}

TEST_F(ListBoxInContainerTest, ADragOverTheListBoxIsADragOverTheContainer) {
    auto* source = new vcl::TEdit(Form.get());
    source->SetParent(Form.get());
    source->SetBounds(200, 150, 80, 24);
    std::vector<vcl::TPoint> overs;
    std::vector<vcl::TPoint> drops;
    Container->SetOnDragOver(
        [&overs](rtl::TObject*, rtl::TObject*, int32_t x, int32_t y, vcl::TDragState, bool& accept) {
            overs.push_back({x, y});
            // The container accepts, so the drop that follows lands on it.
            accept = true;
        });
    Container->SetOnDragDrop([&drops](rtl::TObject*, rtl::TObject*, int32_t x, int32_t y) { drops.push_back({x, y}); });
    bool listBoxAsked = false;
    ListBox->SetOnDragOver([&listBoxAsked](rtl::TObject*, rtl::TObject*, int32_t, int32_t, vcl::TDragState, bool&) {
        listBoxAsked = true;
    });

    // The drag starts at once, without waiting for the mouse to move.
    source->BeginDrag(true);
    const vcl::TPoint point{30, 25};
    ui_test::MouseMove(*ListBox, point);
    ui_test::MouseUp(*ListBox, vcl::mbLeft, point);
    ASSERT_FALSE(overs.empty());
    // The drag positions reach the container in its own coordinates.
    EXPECT_EQ(overs.back(), InContainer(point));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], InContainer(point));
    // The list box's own drag-over event is never asked.
    EXPECT_FALSE(listBoxAsked);
}

// A menu of the library's own kind whose short-cut is F7.
class TListBoxShortCutMenu : public rtl::TComponent, public IuiPopupMenu {
    RTL_DECLARE_CLASS(TListBoxShortCutMenu, rtl::TComponent)
public:
    explicit TListBoxShortCutMenu(rtl::TComponent* owner) : TComponent(owner) {}
    // Only F7 counts as a short-cut; every other key is refused.
    bool IsShortCut(const vcl::TMessage& message) override { return message.WParam == VK_F7; }
    void Popup(int32_t, int32_t) override {}
};

TEST_F(ListBoxInContainerTest, TheContainersMenuShortCutsAreTakenInTheListBoxAndItsMenuIsTheContainers) {
    Container->SetPopupMenuComponent(new TListBoxShortCutMenu(Form.get()));
    std::vector<uint16_t> listDowns;
    ListBox->SetOnKeyDown([&listDowns](rtl::TObject*, uint16_t& key, vcl::TShiftState) { listDowns.push_back(key); });
    // Perform returns 1 for a key the container's menu takes as a short-cut, and 0 for one it does
    // not.
    EXPECT_EQ(ListBox->Perform(vcl::CN_KEYDOWN, VK_F7), 1);
    EXPECT_EQ(ListBox->Perform(vcl::CN_KEYDOWN, VK_F8), 0);
    ListBox->SetFocus();
    ui_test::PressKey(VK_F7);
    ui_test::PressKey(VK_F8);
    // F7 was taken as a short-cut before the key-down event, so only F8 reached it.
    EXPECT_EQ(listDowns, (std::vector<uint16_t>{VK_F8}));

    auto* menu = new vcl::TPopupMenu(Form.get());
    Container->SetPopupMenu(menu);
    // The list box reports its container's menu as the one it shows.
    EXPECT_EQ(static_cast<TTypedListBox*>(ListBox)->PopupMenuShown(), menu);
}

} // namespace
} // namespace ui
