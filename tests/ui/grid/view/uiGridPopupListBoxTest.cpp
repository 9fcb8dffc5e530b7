// The grid popups' list as a user meets it: its size for its lines, the line height, and the keys that act on a
// line (Space ticks a checkable line and keeps the popup, Enter acts on a plain line and closes it, Esc closes it).

#include "ui/grid/view/uiGridPopupListBox.h"

#include "rtl/WindowsApi.h"
#include "rtl/text/StringList.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/view/uiGridPopup.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

// A popup dropped down from a fixed place of the site, holding one list.
class TListTestPopup : public TuiCustomGridPopup {
    RTL_DECLARE_CLASS(TListTestPopup, TuiCustomGridPopup)
public:
    using TuiCustomGridPopup::TuiCustomGridPopup;
    // The rectangle the popup drops down from. A test can move it: the width test widens it to 350
    // so that the popup's minimum width grows past every line.
    vcl::TRect OwnerPlace = vcl::Rect(10, 10, 20, 30);

protected:
    // Returns OwnerPlace, so where the popup sits and how wide it must be depend only on this
    // field and not on any cell of the view.
    vcl::TRect GetOwnerBounds() const override { return OwnerPlace; }
};

// Every odd line may be ticked.
class TOddLinesListBox : public TuiGridPopupListBox {
    RTL_DECLARE_CLASS(TOddLinesListBox, TuiGridPopupListBox)
public:
    using TuiGridPopupListBox::TuiGridPopupListBox;

protected:
    bool IsItemCheckable(int32_t index) const override { return index % 2 == 1; }
};

class GridPopupListBoxTest : public ui_test::GridOnFormTest {
protected:
    GridPopupListBoxTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TuiGridTableView(Form.get());
        // The view is attached to a new level, and messages are processed before the popup is
        // built on it.
        Grid->Levels().Add().SetGridView(View);
        ui_test::ProcessPendingMessages();
        Popup = new TListTestPopup(*View);
        // The list is made on the popup, so showing and closing the popup shows and hides this
        // list.
        List = new TOddLinesListBox(*Popup);
        List->SetOnAction([this](TuiGridPopupListBox&, int32_t index) { Actions.push_back(index); });
    }
    void TearDown() override {
        // Closes a popup that is still shown, so no test ends with it open.
        if (Popup->IsShown()) {
            Popup->CloseUp();
        }
    }
    // Line i gets i+1 letters 'w', so each line is wider than the one before and the last is the
    // widest. The first line is "Line w" and the third is "Line www".
    void FillLines(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            List->Items().Add(u"Line " + std::u16string(i + 1, u'w'));
        }
    }
    // Measures every line with the inner list box's canvas in the list's font, the basis the size
    // tests expect ClientWidth to come from.
    int32_t WidestLine() {
        TuiCanvas& canvas = List->InnerListBox().InnerCanvas();
        canvas.SetFont(List->Font());
        int32_t width = 0;
        for (int32_t i = 0; i < List->Count(); ++i) {
            width = std::max(width, canvas.GetTextWidth(List->Items().Get(i)));
        }
        return width;
    }
    // The height of "Qq" in the list's font. The tests expect a plain line to be this height plus
    // TextOffsetVert at top and bottom.
    int32_t QqHeight() {
        TuiCanvas& canvas = List->InnerListBox().InnerCanvas();
        canvas.SetFont(List->Font());
        return canvas.GetTextHeight(u"Qq");
    }
    void ShowPopup() {
        // Sizes the list before the popup shows it, then pumps messages so the shown state is
        // settled before the test acts.
        List->AdjustSize();
        Popup->Popup();
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Popup->IsShown());
    }

    TuiGridTableView* View = nullptr;
    TListTestPopup* Popup = nullptr;
    TOddLinesListBox* List = nullptr;
    std::vector<int32_t> Actions;
};

TEST_F(GridPopupListBoxTest, TwentyLinesWithEightVisibleAreEightLinesHighAndTheScrollBarWider) {
    FillLines(20);
    List->SetVisibleRowCount(8);
    List->AdjustSize();
    EXPECT_EQ(List->ItemHeight(), QqHeight() + 2 * TuiGridPopupListBox::TextOffsetVert);
    // Eight of the twenty lines fit, so the client height is exactly eight lines. The other twelve
    // need the vertical scroll bar, whose system width is added to the text width.
    EXPECT_EQ(List->ClientHeight(), 8 * List->ItemHeight());
    EXPECT_EQ(List->ClientWidth(),
              WidestLine() + 2 * TuiGridPopupListBox::TextOffsetHorz + GetSystemMetrics(SM_CXVSCROLL));

    // A visible row count of 0 sets no limit: all 20 lines fit, no bar is needed, and the width
    // falls back to the widest text plus both horizontal offsets.
    List->SetVisibleRowCount(0);
    List->AdjustSize();
    EXPECT_EQ(List->ClientHeight(), 20 * List->ItemHeight()) << "no limit shows every line";
    EXPECT_EQ(List->ClientWidth(), WidestLine() + 2 * TuiGridPopupListBox::TextOffsetHorz) << "no scroll bar";
}

TEST_F(GridPopupListBoxTest, TheWidthIsCutToMaxWidthAndGrownToThePopupsMinimum) {
    FillLines(3);
    // MaxWidth 30 is less than any "Line w..." text, so the width is cut to exactly 30.
    List->SetMaxWidth(30);
    List->AdjustSize();
    EXPECT_EQ(List->ClientWidth(), 30);

    List->SetMaxWidth(0);
    // MaxWidth 0 lifts the cap, and an owner place 350 wide raises the popup's minimum width above
    // the widest line, so the list grows to that minimum.
    Popup->OwnerPlace = vcl::Rect(0, 0, 350, 20);
    List->AdjustSize();
    ASSERT_GT(Popup->GetMinWidth(), WidestLine());
    EXPECT_EQ(List->ClientWidth(), Popup->GetMinWidth());
}

TEST_F(GridPopupListBoxTest, ChecksWidenTheLinesByTheCheckAreaAndMakeThemAtLeastACheckHigh) {
    FillLines(3);
    List->SetShowChecks(true);
    List->AdjustSize();
    const vcl::TSize check = View->LookAndFeelPainter()->CheckBoxSize();
    // The check area is the painter's check box size plus 4 each way; a 13 by 13 box would give 17
    // by 17.
    EXPECT_EQ(List->CheckAreaWidth(), check.cx + 4);
    EXPECT_EQ(List->CheckAreaHeight(), check.cy + 4);
    // A line is as high as the larger of text height plus offsets and the check area, so a check
    // always fits its line.
    EXPECT_EQ(List->ItemHeight(),
              std::max(QqHeight() + 2 * TuiGridPopupListBox::TextOffsetVert, List->CheckAreaHeight()));
    EXPECT_EQ(List->ClientWidth(), WidestLine() + 2 * TuiGridPopupListBox::TextOffsetHorz + List->CheckAreaWidth());
    EXPECT_FALSE(List->IsCheckableLine(0));
    EXPECT_TRUE(List->IsCheckableLine(1));
    EXPECT_FALSE(List->IsCheckableLine(-1));
    List->SetShowChecks(false);
    EXPECT_FALSE(List->IsCheckableLine(1)) << "no line is checkable without checks";
}

TEST_F(GridPopupListBoxTest, SpaceOnACheckableLineTogglesItAndKeepsThePopup) {
    FillLines(4);
    List->SetShowChecks(true);
    ShowPopup();
    List->SetItemIndex(1);
    ui_test::PressKey(VK_SPACE);
    EXPECT_TRUE(Popup->IsShown());
    EXPECT_TRUE(List->IsChecked(1));
    // The space must not be taken as typed text that moves the selection; the index stays at 1.
    EXPECT_EQ(List->ItemIndex(), 1) << "the typed space searched no line";
    ui_test::PressKey(VK_SPACE);
    EXPECT_FALSE(List->IsChecked(1));
    EXPECT_EQ(Actions, (std::vector<int32_t>{1, 1}));
}

TEST_F(GridPopupListBoxTest, EnterOnAPlainLineClosesThePopupAndActsOnTheLine) {
    FillLines(4);
    List->SetShowChecks(true);
    ShowPopup();
    List->SetItemIndex(2);
    ui_test::PressKey(VK_RETURN);
    EXPECT_FALSE(Popup->IsShown());
    EXPECT_FALSE(List->IsChecked(2));
    EXPECT_EQ(Actions, (std::vector<int32_t>{2}));
}

TEST_F(GridPopupListBoxTest, EscapeClosesThePopupWithoutAnAction) {
    FillLines(4);
    ShowPopup();
    List->SetItemIndex(1);
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(Popup->IsShown());
    EXPECT_TRUE(Actions.empty());
}

TEST_F(GridPopupListBoxTest, AClickOnACheckableLineTicksItOnlyWhenReleasedOnTheLineItWasPressedOn) {
    FillLines(4);
    List->SetShowChecks(true);
    ShowPopup();
    const vcl::TRect line1 = List->GetItemRectInContainer(1);
    const vcl::TRect line3 = List->GetItemRectInContainer(3);
    const vcl::TPoint on1 = vcl::Point(line1.Left + 30, (line1.Top + line1.Bottom) / 2);
    const vcl::TPoint on3 = vcl::Point(line3.Left + 30, (line3.Top + line3.Bottom) / 2);
    ui_test::MouseMove(List->InnerListBox(), List->InnerListBox().ScreenToClient(List->ClientToScreen(on1)));
    EXPECT_EQ(List->ItemIndex(), 1) << "the line under the pointer is selected";
    // A press and release on the same line ticks it and keeps the popup open.
    ui_test::Click(List->InnerListBox(), List->InnerListBox().ScreenToClient(List->ClientToScreen(on1)));
    EXPECT_TRUE(List->IsChecked(1));
    EXPECT_TRUE(Popup->IsShown());
    ui_test::MouseDown(List->InnerListBox(), vcl::mbLeft,
                       List->InnerListBox().ScreenToClient(List->ClientToScreen(on1)));
    EXPECT_EQ(List->PressedIndex(), 1);
    ui_test::MouseMove(List->InnerListBox(), List->InnerListBox().ScreenToClient(List->ClientToScreen(on3)));
    EXPECT_EQ(List->PressedIndex(), -1) << "leaving the pressed line drops it";
    ui_test::MouseUp(List->InnerListBox(), vcl::mbLeft, List->InnerListBox().ScreenToClient(List->ClientToScreen(on3)));
    EXPECT_FALSE(List->IsChecked(3));
    EXPECT_TRUE(List->IsChecked(1));
    EXPECT_EQ(Actions, (std::vector<int32_t>{1}));
}

} // namespace
} // namespace ui
