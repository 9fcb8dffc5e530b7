// The styled list box as a form and a user drive it: its defaults, the selection following the bound value, list-box
// messages answered by the inner window, the draw and measure handlers naming the list box, a read-only binding that
// holds the selection still, a commit that fails when the focus leaves, a virtual list read, searched and drawn
// through its events, the integral height, and actions offered to the list box.

#include "ui/editors/listbox/uiListBox.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"
#include "vcl/actions/BasicAction.h"
#include "vcl/system/ExceptionHook.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// A type of its own lets the test tell the binding's failure from any other exception.
class EBindingCommitFailure : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// A binding whose stored value the test sets, which records what the list box writes back and resets, and whose
// commit fails on request.
class TRecordingListBinding : public TuiDataBinding {
    RTL_DECLARE_CLASS(TRecordingListBinding, TuiDataBinding)
public:
    using TuiDataBinding::TuiDataBinding;

    // The same value is answered whatever source or flag is asked for.
    rtl::Variant GetStoredValue(TuiDataBindingValueSource, bool) override { return Stored; }
    // Every value the list box writes back is kept in order, and nothing changes Stored.
    void SetStoredValue(TuiDataBindingValueSource, const rtl::Variant& value) override { Written.push_back(value); }
    void ResetDisplay() override { ++Resets; }
    void CommitOnExit() override {
        ++Commits;
        if (FailCommit) {
            // Thrown from the commit that runs when the focus leaves, as long as FailCommit is
            // set.
            throw EBindingCommitFailure(u"The value cannot be stored");
        }
    }

    bool ExecuteDataAction(rtl::TObject*) override {
        ++ActionRuns;
        // Each call is counted, and the answer says whether the binding took the action.
        return TakesActions;
    }
    bool UpdateDataAction(rtl::TObject*) override {
        ++ActionUpdates;
        return TakesActions;
    }

    rtl::Variant Stored = rtl::Variant::Null();
    std::vector<rtl::Variant> Written;
    bool TakesActions = false;
    int ActionRuns = 0;
    int ActionUpdates = 0;
    int Resets = 0;
    int Commits = 0;
    bool FailCommit = false;
};

class TBoundListBox : public TuiListBox {
    RTL_DECLARE_CLASS(TBoundListBox, TuiListBox)
public:
    explicit TBoundListBox(rtl::TComponent* owner)
        : TuiListBox(owner, TuiInnerListBox::StaticClass(), TRecordingListBinding::StaticClass()) {}
    TRecordingListBinding& Binding() const { return static_cast<TRecordingListBinding&>(DataBinding()); }
};

void AssignItems(TuiListBox& list, std::initializer_list<const char16_t*> texts) {
    // The texts are collected and assigned through a single SetItems call.
    rtl::TStringList strings;
    for (const char16_t* text : texts) {
        strings.Add(text);
    }
    list.SetItems(strings);
}

class ListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(360, 240);
        List = ui_test::PlaceOnForm<TBoundListBox>(*Form, 10, 10, 121, 97);
        Other = ui_test::PlaceFocusTaker(*Form);
        List->SetOnExit([this](rtl::TObject*) { ++Exits; });
        // Six items, in alphabetical order, each starting with a different letter.
        AssignItems(*List, {u"apple", u"banana", u"cherry", u"date", u"elder", u"fig"});
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override {
        // The system cursor is moved back to the screen's top-left corner after each test.
        SetCursorPos(0, 0);
        ui_test::ProcessPendingMessages();
    }
    void Focus() {
        List->SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // The centre of item index in the inner list box's coordinates.
    vcl::TPoint ItemCentre(int32_t index) const {
        const vcl::TRect rect = List->InnerListBox().ItemRect(index);
        // Halves are cut toward zero: an item rect of {0, 16, 117, 32} gives the centre (58, 24).
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }

    // A fixed clock; the tests add 1000 to its tick count before typing, more than the list box's
    // 500 ms AutoCompleteDelay, so each typing starts a new search.
    ui_test::TFixedClock Clock{rtl::TDateTime(46000.0), 100000};
    ui_test::TFormPtr<vcl::TForm> Form;
    TBoundListBox* List = nullptr;
    vcl::TWinControl* Other = nullptr;
    int Exits = 0;
};

TEST(ListBoxDefaults, ANewListBoxIs121By97WithAutoCompleteAndExtendedSelectAndNothingInIt) {
    auto form = ui_test::ShowNewTestForm(200, 150);
    auto* list = new TuiListBox(form.get());
    EXPECT_EQ(list->Width(), 121);
    EXPECT_EQ(list->Height(), 97);
    EXPECT_TRUE(list->AutoComplete());
    EXPECT_EQ(list->AutoCompleteDelay(), 500u);
    EXPECT_TRUE(list->ExtendedSelect());
    EXPECT_FALSE(list->IntegralHeight());
    EXPECT_FALSE(list->ReadOnly());
    EXPECT_EQ(list->ListStyle(), vcl::lbStandard);
    // Count and ItemIndex are checked once the list box has a parent.
    list->SetParent(form.get());
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->ItemIndex(), -1);
    // The inner list box names the outer one as its container and is also its InnerControl.
    EXPECT_EQ(list->InnerListBox().Container(), list);
    EXPECT_EQ(list->InnerControl(), &list->InnerListBox());
}

TEST_F(ListBoxTest, AssignedItemsSelectTheOneShowingTheBoundValueInAnyCase) {
    // The binding's stored value starts as Null.
    EXPECT_EQ(List->ItemIndex(), -1) << "Null matches no item";
    List->Binding().Stored = rtl::Variant(u"CHERRY");
    // Matching ignores case, so CHERRY selects index 2; a value no item shows, such as kiwi, gives
    // -1.
    AssignItems(*List, {u"apple", u"banana", u"cherry"});
    EXPECT_EQ(List->ItemIndex(), 2);
    List->Binding().Stored = rtl::Variant(u"kiwi");
    AssignItems(*List, {u"apple", u"banana", u"cherry"});
    EXPECT_EQ(List->ItemIndex(), -1);

    // The binding tells of a new value: the selection follows it.
    List->Binding().Stored = rtl::Variant(u"Banana");
    // Notifying a change makes the list box read Stored again, so Banana selects index 1.
    List->Binding().NotifyValueChanged(nullptr, 0);
    EXPECT_EQ(List->ItemIndex(), 1);
    // Asked for the value, the list box writes the selected text, or nothing without a selection.
    List->Binding().WriteBackData();
    List->SetItemIndex(-1);
    List->Binding().WriteBackData();
    ASSERT_EQ(List->Binding().Written.size(), 2u);
    EXPECT_EQ(List->Binding().Written[0].StoredOleStr(), u"banana");
    // The item's own text, banana, is written rather than the stored Banana, and without a
    // selection an empty string is written rather than Null.
    EXPECT_EQ(List->Binding().Written[1].StoredOleStr(), u"");
}

TEST(ListBoxDefaults, TheUnboundBindingsNullSelectsAnEmptyItem) {
    auto form = ui_test::ShowNewTestForm(200, 150);
    auto* list = ui_test::PlaceOnForm<TuiListBox>(*form, 10, 10, 121, 97);
    // A plain list box's binding holds Null, which selects an item with empty text.
    AssignItems(*list, {u"a", u"", u"b"});
    EXPECT_EQ(list->ItemIndex(), 1);
    AssignItems(*list, {u"a", u"b"});
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, ListBoxMessagesSentToTheListBoxAreAnsweredByTheInnerWindow) {
    // Messages sent to the outer window get the inner list box's answers, and LB_SETCURSEL changes
    // ItemIndex.
    EXPECT_EQ(SendMessageW(List->WindowHandle(), LB_GETCOUNT, 0, 0), 6);
    SendMessageW(List->WindowHandle(), LB_SETCURSEL, 3, 0);
    EXPECT_EQ(List->ItemIndex(), 3);
    EXPECT_EQ(SendMessageW(List->WindowHandle(), LB_GETCURSEL, 0, 0), 3);
    List->Clear();
    EXPECT_EQ(SendMessageW(List->WindowHandle(), LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBoxTest, ItemPositionsAreInTheListBoxsClientCoordinates) {
    const vcl::TRect second = List->GetItemRectInContainer(1);
    const vcl::TRect inner = List->InnerListBox().ItemRect(1);
    // An item's position in the container is its inner rect moved by the inner list box's
    // position.
    EXPECT_EQ(second.Left, inner.Left + List->InnerListBox().Left());
    EXPECT_EQ(second.Top, inner.Top + List->InnerListBox().Top());
    EXPECT_EQ(List->ItemAtPos({second.Left + 2, second.Top + 1}, true), 1);
    EXPECT_EQ(List->ItemAtPos({second.Left + 2, List->Height() - 3}, true), -1) << "below the last item";
    // Below the last item, ItemAtPos gives -1 when its last argument is true and the count, 6,
    // when it is false.
    EXPECT_EQ(List->ItemAtPos({second.Left + 2, List->Height() - 3}, false), 6);
}

TEST_F(ListBoxTest, TheDrawAndMeasureHandlersGetTheListBoxNotTheInnerWindow) {
    std::vector<int32_t> drawn;
    std::vector<int32_t> measured;
    List->SetOnDrawItem(
        [&](TuiListBox& control, TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState) {
            EXPECT_EQ(&control, List);
            canvas.FillRectColor(rect, vcl::clRed);
            drawn.push_back(index);
        });
    List->SetOnMeasureItem([&](TuiListBox& control, int32_t index, int32_t& height) {
        EXPECT_EQ(&control, List);
        // Item index i is measured as 15 + i high, so item 2 is 17.
        height = 15 + index;
        measured.push_back(index);
    });
    // The variable owner-draw style measures each of the six items.
    List->SetListStyle(vcl::lbOwnerDrawVariable);
    List->InnerListBox().Repaint();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(measured.size(), 6u);
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(List->InnerListBox().ItemRect(2).Height(), 17);

    // Without the handler the inner list box measures alone again.
    List->SetOnMeasureItem({});
    // Clearing the outer handler also leaves the inner list box with no measure handler.
    EXPECT_FALSE(List->InnerListBox().OnMeasureItem());
}

TEST_F(ListBoxTest, AReadOnlyListBoxTakesTheFocusButKeepsItsSelectionAndEscapeResetsTheBinding) {
    List->SetItemIndex(2);
    List->SetReadOnly(true);
    // Read-only on the list box also makes its binding read-only.
    EXPECT_TRUE(List->DataBinding().GetReadOnly());
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    // A click still moves the focus to the inner list box but not the selection.
    ui_test::Click(List->InnerListBox(), ItemCentre(4));
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(GetFocus(), List->InnerListBox().WindowHandle());
    EXPECT_EQ(List->ItemIndex(), 2);
    ui_test::DoubleClick(List->InnerListBox(), ItemCentre(0));
    EXPECT_EQ(List->ItemIndex(), 2);

    // No navigation key moves a read-only selection.
    for (const uint16_t key : {VK_DOWN, VK_UP, VK_NEXT, VK_PRIOR, VK_HOME, VK_END, VK_LEFT, VK_RIGHT}) {
        ui_test::PressKey(key);
        EXPECT_EQ(List->ItemIndex(), 2) << key;
    }
    Clock.TickCountValue += 1000;
    ui_test::TypeText(u"e");
    EXPECT_EQ(List->ItemIndex(), 2) << "typing does not search";
    // Typing neither searches nor builds a filter.
    EXPECT_EQ(List->InnerListBox().AutoCompleteFilter(), "");
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_EQ(List->Binding().Resets, 1);

    // Writable again, the same keys and letters move the selection.
    List->SetReadOnly(false);
    ui_test::PressKey(VK_DOWN);
    // Writable again, Down moves from 2 to 3, and typing e selects elder, the only item starting
    // with that letter, at index 4.
    EXPECT_EQ(List->ItemIndex(), 3);
    Clock.TickCountValue += 1000;
    ui_test::TypeText(u"e");
    EXPECT_EQ(List->ItemIndex(), 4);
    ui_test::Click(List->InnerListBox(), ItemCentre(1));
    EXPECT_EQ(List->ItemIndex(), 1);
}

TEST_F(ListBoxTest, ACommitThatFailsOnExitTakesTheFocusBackAndReachesTheCallerWithoutOnExit) {
    Focus();
    List->Binding().FailCommit = true;
    std::vector<std::exception_ptr> raised;
    const vcl::TExceptionHandler previous =
        vcl::SetExceptionHandler([&raised](rtl::TObject*, std::exception_ptr error) { raised.push_back(error); });
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    // The earlier handler is restored before any check, so a failing check cannot leave this one
    // in place.
    vcl::SetExceptionHandler(previous);

    ASSERT_EQ(raised.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(raised[0]), EBindingCommitFailure);
    // The failed commit keeps the focus in the inner list box and does not run OnExit.
    EXPECT_EQ(GetFocus(), List->InnerListBox().WindowHandle());
    EXPECT_EQ(Exits, 0);

    List->Binding().FailCommit = false;
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    // With the commit working, the focus leaves and OnExit runs once.
    EXPECT_EQ(GetFocus(), Other->WindowHandle());
    EXPECT_EQ(Exits, 1);
}

// A virtual list of count lines: each even line shows its number, each odd one nothing.
class VirtualListBoxTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        // OnData is the inner list box's event: each index it asks for is recorded, even lines get
        // their number and odd lines get an empty text.
        List->SetOnData([this](vcl::TWinControl* control, int32_t index, rtl::UnicodeString& data) {
            EXPECT_EQ(control, &List->InnerListBox()) << "the inner list box's own event";
            asked.push_back(index);
            data = index % 2 ? rtl::UnicodeString() : rtl::IntToStr(index);
        });
    }
    // Finds the even line whose number is typed.
    void FindTypedNumbers() {
        List->SetOnDataFind([this](vcl::TWinControl*, rtl::UnicodeStringView text) {
            sought.emplace_back(text);
            const int32_t number = rtl::StrToIntDef(text, -1);
            // A text that is not a number gives -1, and -1 % 2 is -1 in C++, so it too answers -1.
            return number % 2 == 0 ? number : -1;
        });
    }
    void Type(const char16_t* text) {
        Clock.TickCountValue += 1000;
        ui_test::TypeText(text);
    }

    std::vector<int32_t> asked;
    std::vector<rtl::UnicodeString> sought;
};

TEST_F(VirtualListBoxTest, AVirtualListPaintsOnlyTheShownLinesOnDataGivesInTheStandardLook) {
    // The standard style's line height is taken before switching to the virtual style.
    const int32_t standardHeight = List->ItemHeight();
    int ownerDrawn = 0;
    List->SetOnDrawItem(
        [&](TuiListBox&, TuiCanvas&, int32_t, const vcl::TRect&, vcl::TOwnerDrawState) { ++ownerDrawn; });
    List->SetListStyle(vcl::lbVirtual);
    List->SetCount(10000);
    EXPECT_EQ(List->Count(), 10000);
    EXPECT_EQ(SendMessageW(List->WindowHandle(), LB_GETCOUNT, 0, 0), 10000);
    vcl::TCustomListBox& inner = List->InnerListBox();
    EXPECT_EQ(inner.ItemRect(0).Height(), standardHeight) << "a line of the font, as in the standard style";

    inner.SetTopIndex(5000);
    asked.clear();
    ui_test::TDibSurface surface(inner.Width(), inner.Height());
    ui_test::PaintControl(inner, surface);
    const int32_t shown = (inner.ClientHeight() + standardHeight - 1) / standardHeight;
    ASSERT_FALSE(asked.empty());
    EXPECT_LE(asked.size(), static_cast<size_t>(shown)) << "only the shown lines are asked";
    EXPECT_GE(*std::min_element(asked.begin(), asked.end()), 5000);
    EXPECT_LT(*std::max_element(asked.begin(), asked.end()), 5000 + shown);
    const vcl::TColor background = surface.Pixel(inner.ItemRect(5001).Left + 1, inner.ItemRect(5001).Top + 1);
    // The last shown line is skipped, as it may be only partly visible.
    for (int32_t index = 5000; index < 5000 + shown - 1; ++index) {
        const std::vector<vcl::TColor> pixels = surface.PixelsIn(inner.ItemRect(index));
        const bool inked =
            std::any_of(pixels.begin(), pixels.end(), [&](vcl::TColor pixel) { return pixel != background; });
        EXPECT_EQ(inked, index % 2 == 0) << "line " << index << " shows the number OnData gives";
    }
    EXPECT_EQ(ownerDrawn, 0) << "lbVirtual draws no item through OnDrawItem";
}

TEST_F(VirtualListBoxTest, TheBoundValueAndTypedPrefixesAreFoundThroughOnDataFindOrTheLinesWithoutIt) {
    FindTypedNumbers();
    List->Binding().Stored = rtl::Variant(u"1234");
    List->SetListStyle(vcl::lbVirtual);
    List->SetCount(10000);
    EXPECT_EQ(List->ItemIndex(), 1234) << "the bound value's line";
    Focus();
    Type(u"42");
    EXPECT_EQ(List->ItemIndex(), 42);
    // Typing 42 seeks 4 and then 42, one search for each typed prefix.
    EXPECT_EQ(sought, (std::vector<rtl::UnicodeString>{u"1234", u"4", u"42"}));

    List->SetOnDataFind({});
    asked.clear();
    Type(u"98");
    // Without OnDataFind the lines OnData gives are searched, and the handler that was cleared is
    // not asked again.
    EXPECT_EQ(List->ItemIndex(), 98) << "the lines OnData gives are searched";
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(sought.size(), 3u);
}

TEST_F(VirtualListBoxTest, AVirtualOwnerDrawListPaintsThroughOnDrawItemAndOnDataObjectAnswersALinesObject) {
    List->SetOnDrawItem(
        [&](TuiListBox& control, TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState) {
            EXPECT_EQ(&control, List);
            canvas.FillRectColor(rect, index % 2 ? vcl::clBlue : vcl::clRed);
        });
    List->SetListStyle(vcl::lbVirtualOwnerDraw);
    // A fixed height of 14 for the virtual owner-draw style; each line is painted by OnDrawItem,
    // blue when odd and red when even.
    List->SetItemHeight(14);
    List->SetCount(500);
    vcl::TCustomListBox& inner = List->InnerListBox();
    ui_test::TDibSurface surface(inner.Width(), inner.Height());
    ui_test::PaintControl(inner, surface);
    for (int32_t index : {1, 2, 3}) {
        const vcl::TRect rect = inner.ItemRect(index);
        EXPECT_EQ(rect.Height(), 14);
        EXPECT_EQ(surface.Pixel(rect.Left + 3, rect.Top + 3), index % 2 ? vcl::clBlue : vcl::clRed) << index;
    }

    rtl::TObject objects[2];
    EXPECT_EQ(inner.ItemObject(7), nullptr) << "no handler, no object";
    List->SetOnDataObject([&](vcl::TWinControl* control, int32_t index, rtl::TObject*& object) {
        EXPECT_EQ(control, &inner);
        // Odd lines answer objects[1] and even lines objects[0].
        object = &objects[index % 2];
    });
    EXPECT_TRUE(static_cast<bool>(inner.OnDataObject())) << "the inner list box's event, written directly";
    EXPECT_EQ(inner.ItemObject(7), &objects[1]);
    EXPECT_EQ(inner.ItemObject(8), &objects[0]);
    // Index 500 equals the count of 500 and throws EListError.
    EXPECT_THROW(inner.ItemObject(500), rtl::EListError);
}

class IntegralHeightTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        // Fixed owner-draw items 20 high, so the height snaps to whole items.
        List->SetListStyle(vcl::lbOwnerDrawFixed);
        List->SetItemHeight(ItemHeight);
        List->SetIntegralHeight(true);
        ui_test::ProcessPendingMessages();
    }
    // The frame around the inner list box, top and bottom.
    int32_t FrameHeight() const { return List->Height() - List->InnerListBox().Height(); }

    static constexpr int32_t ItemHeight = 20;
};

TEST_F(IntegralHeightTest, AHeightBetweenTwoItemBoundariesSnapsDownAndOneBelowTheFirstItemSnapsUp) {
    const int32_t frame = FrameHeight();
    // A height of the frame plus 67 lies between three and four items and snaps down to the frame
    // plus 60.
    List->SetHeight(frame + 3 * ItemHeight + 7);
    EXPECT_EQ(List->Height(), frame + 3 * ItemHeight);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(List->InnerListBox().Height(), 3 * ItemHeight);
    List->SetHeight(frame + 4 * ItemHeight);
    EXPECT_EQ(List->Height(), frame + 4 * ItemHeight);
    // A height of 5 is below the first item's bottom and snaps up to one item.
    List->SetHeight(5);
    EXPECT_EQ(List->Height(), frame + ItemHeight);
}

TEST_F(IntegralHeightTest, TheHorizontalBarCountsWhenTheClientIsNarrowerThanScrollWidthPlusFour) {
    const int32_t frame = FrameHeight();
    const int32_t bar = GetSystemMetrics(SM_CYHSCROLL);
    // A scroll width equal to the list's width leaves the client narrower than it plus four, so
    // the horizontal bar's height counts.
    List->SetScrollWidth(List->Width());
    List->SetHeight(frame + 3 * ItemHeight + bar + 7);
    EXPECT_EQ(List->Height(), frame + 3 * ItemHeight + bar);
    List->SetScrollWidth(0);
    // Without a scroll width there is no bar; with a bar 17 high the asked 60 + 17 + 7 = 84 then
    // snaps down to 80, four items.
    List->SetHeight(frame + 3 * ItemHeight + bar + 7);
    EXPECT_EQ(List->Height(), frame + 4 * ItemHeight);
}

TEST_F(IntegralHeightTest, AListAlignedToTheClientAreaOrNotIntegralIsNotSnapped) {
    const int32_t frame = FrameHeight();
    List->SetIntegralHeight(false);
    List->SetHeight(frame + 2 * ItemHeight + 7);
    EXPECT_EQ(List->Height(), frame + 2 * ItemHeight + 7);
    List->SetIntegralHeight(true);
    // Switching integral height on snaps the height at once, to the frame plus 40.
    EXPECT_EQ(List->Height(), frame + 2 * ItemHeight) << "switched on, the height snaps at once";

    List->SetAlign(vcl::alClient);
    ui_test::ProcessPendingMessages();
    // Aligned to the client area, the list box takes the form's client height without snapping.
    EXPECT_EQ(List->Height(), Form->ClientHeight());
}

// Takes the library's list boxes, outer and inner, as its targets.
class TListBoxTargetAction : public vcl::TBasicAction {
public:
    using TBasicAction::TBasicAction;
    bool HandlesTarget(rtl::TObject* target) override {
        // Both the outer container and the inner list box count as targets of this action.
        return dynamic_cast<TuiListBoxContainer*>(target) != nullptr || dynamic_cast<TuiInnerListBox*>(target);
    }
    void ExecuteTarget(rtl::TObject*) override { ++Runs; }
    int Runs = 0;
};

TEST_F(ListBoxTest, AnActionTheListBoxDoesNotTakeGoesToItsBinding) {
    TListBoxTargetAction own(nullptr);
    vcl::TBasicAction other(nullptr);
    TRecordingListBinding& binding = List->Binding();
    for (vcl::TControl* control : std::initializer_list<vcl::TControl*>{List, &List->InnerListBox()}) {
        SCOPED_TRACE(test_support::Utf8(control->ClassType().ClassName()));
        binding.ActionRuns = 0;
        binding.TakesActions = false;
        // An action the list box handles runs on it and never reaches the binding.
        EXPECT_TRUE(control->ExecuteAction(&own));
        EXPECT_EQ(binding.ActionRuns, 0) << "the list box took it first";
        // An action the list box does not take goes to the binding, whose false answer is
        // returned.
        EXPECT_FALSE(control->ExecuteAction(&other));
        EXPECT_EQ(binding.ActionRuns, 1);
        binding.TakesActions = true;
        EXPECT_TRUE(control->ExecuteAction(&other));
        // UpdateAction goes to the binding the same way.
        EXPECT_TRUE(control->UpdateAction(&other));
    }
    // The own action ran once on each of the two controls, and each control asked the binding for
    // one update.
    EXPECT_EQ(own.Runs, 2);
    EXPECT_EQ(binding.ActionUpdates, 2);
}

} // namespace
} // namespace ui
