// The filter control driven as a user drives it: the focus moved with the keys, clicks on the parts, the selector
// combo box over a bool operator, item or operator, and the in-place value editor.

#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/ui/editors/filtercontrol/FilterControlTestSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using ui_test::FilterControlTest;
using ui_test::NameIndex;
using ui_test::PriceIndex;
using ui_test::QtyIndex;

// Where the focus is: the row's index (the row count for the footer), the part and the value.
struct TFocus {
    // The focused row's index, or RowCount() when the footer is focused.
    int32_t Row;
    ui::TuiFilterControlPart Part;
    // -1 when the focused part holds no value, so an expected TFocus without a value matches only
    // such parts.
    int32_t Value = -1;
    // The defaulted comparison checks all three fields, including the value index.
    friend bool operator==(const TFocus&, const TFocus&) = default;
};

// Lets gtest print a TFocus when an EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const TFocus& focus) {
    return out << "row " << focus.Row << " part " << int(focus.Part) << " value " << focus.Value;
}

class FilterControlInput : public FilterControlTest {
protected:
    // The footer has no row to look up, so while fcpAddCondition is focused the row is the row
    // count, one past the last row.
    TFocus Focus() const {
        const int32_t row = Control->FocusedPart() == ui::fcpAddCondition ? Control->RowCount()
                                                                          : Control->IndexOfRow(Control->FocusedRow());
        return {row, Control->FocusedPart(), Control->FocusedValue()};
    }
    std::vector<rtl::UnicodeString> SelectorItems() const {
        std::vector<rtl::UnicodeString> items;
        // Copies the selector's combo box items in order, so a whole list can be compared in one
        // EXPECT_EQ.
        const rtl::TStringList& list = Control->Selector().ComboBoxProperties().Items();
        for (int32_t index = 0; index < list.Count(); ++index) {
            items.push_back(list.Get(index));
        }
        return items;
    }
    // Pumps messages until the selector has dropped down; if it never does, the ASSERT ends this
    // helper and the test records the failure.
    void WaitForSelector() {
        ASSERT_TRUE(ui_test::PumpUntil([this] { return Control->Selector().DroppedDown(); }));
    }
    // Dereferences ValueEditor() unchecked, so it may only be called while an editor is open.
    rtl::UnicodeString EditorText() const { return Control->ValueEditor()->GetDisplayText(); }
};

// Rows: 0 is the root, 1 the "between" price with two values, 2 the in-list quantity with two
// values and a plus button, 3 the "is blank" name, and 4 the footer. Tab moves to the next part
// and to the next row after the last part; Up and Down keep the part where the other row has it;
// Right from the footer goes to the last row's item.
TEST_F(FilterControlInput, ArrowsAndTabsWalkThePartsRowsAndTheFooter) {
    Control->SetWantTabs(true);
    AddCondition(PriceIndex, ui::fcopBetween);
    SetValues(AddCondition(QtyIndex, ui::fcopInList), {1, 2});
    AddCondition(NameIndex, ui::fcopBlanks);
    Control->FocusPart(&Control->Root(), ui::fcpButton);
    struct TStep {
        uint16_t Key;
        vcl::TShiftState Shift;
        TFocus Expected;
    };
    const vcl::TShiftState none;
    const vcl::TShiftState shifted{vcl::ssShift};
    const TStep steps[] = {
        {VK_RIGHT, none, {0, ui::fcpBoolOperator}},
        {VK_RIGHT, none, {0, ui::fcpBoolOperator}}, // only Tab leaves a row
        {VK_TAB, none, {1, ui::fcpButton}},
        {VK_RIGHT, none, {1, ui::fcpItem}},
        {VK_RIGHT, none, {1, ui::fcpOperator}},
        {VK_RIGHT, none, {1, ui::fcpValue, 0}},
        {VK_RIGHT, none, {1, ui::fcpValue, 1}},
        {VK_TAB, none, {2, ui::fcpButton}},
        {VK_DOWN, none, {3, ui::fcpItem}},
        {VK_UP, none, {2, ui::fcpItem}},
        {VK_TAB, none, {2, ui::fcpOperator}},
        {VK_TAB, none, {2, ui::fcpValue, 0}},
        {VK_TAB, none, {2, ui::fcpValue, 1}},
        {VK_TAB, none, {2, ui::fcpAddValue}},
        {VK_LEFT, none, {2, ui::fcpValue, 1}},
        {VK_DOWN, none, {3, ui::fcpItem}},
        {VK_RIGHT, none, {3, ui::fcpOperator}},
        {VK_RIGHT, none, {3, ui::fcpOperator}}, // "is blank" takes no value
        {VK_TAB, none, {4, ui::fcpAddCondition}},
        {VK_TAB, none, {4, ui::fcpAddCondition}}, // Tab stays on the footer
        {VK_DOWN, none, {4, ui::fcpAddCondition}},
        {VK_RIGHT, none, {3, ui::fcpItem}},
        {VK_DOWN, none, {4, ui::fcpAddCondition}},
        {VK_TAB, shifted, {3, ui::fcpOperator}},
        {VK_UP, none, {2, ui::fcpItem}},
        {VK_LEFT, none, {2, ui::fcpButton}},
        {VK_TAB, shifted, {1, ui::fcpValue, 1}},
        {VK_LEFT, none, {1, ui::fcpValue, 0}},
        {VK_LEFT, none, {1, ui::fcpOperator}},
        {VK_UP, none, {0, ui::fcpBoolOperator}},
        {VK_UP, none, {0, ui::fcpBoolOperator}}, // nothing above the root
    };
    // Keys go in table order, each from the focus the step before left; a failure names the key.
    for (const TStep& step : steps) {
        ui_test::PressKey(step.Key, step.Shift);
        EXPECT_EQ(Focus(), step.Expected) << "key " << step.Key;
    }
}

// Insert adds a condition to the focused row's group, and a group row such as the root adds to
// itself; Ctrl+Tab then leaves the control, even though it wants tabs, for the edit placed on the
// form.
TEST_F(FilterControlInput, CtrlTabLeavesTheControlAndInsertAddsAConditionToTheFocusedRowsGroup) {
    Control->SetWantTabs(true);
    vcl::TEdit* other = ui_test::PlaceFocusTaker(*Form);
    other->SetTop(275);
    ui::TuiConditionViewInfo& nested = Control->AddGroupRow(Control->Root());
    ui_test::PressKey(VK_INSERT);
    ASSERT_EQ(Control->RowCount(), 4);
    EXPECT_EQ(ConditionAt(3).Parent(), nested.Parent());
    EXPECT_EQ(Focus(), (TFocus{3, ui::fcpItem}));
    Control->FocusPart(&Control->Root(), ui::fcpBoolOperator);
    ui_test::PressKey(VK_INSERT);
    EXPECT_EQ(ConditionAt(4).Parent(), &Control->Root()) << "a group row adds to itself";
    ui_test::PressKey(VK_TAB, {vcl::ssCtrl});
    EXPECT_FALSE(Control->Focused());
    EXPECT_TRUE(other->Focused());
}

// A click on the footer adds a row and focuses its item, and a click on the plus button adds a
// second value. A click on the operator opens its list, and Esc closes the list with the operator
// unchanged and the focus still on the control. After the link is cleared, one row remains and a
// footer click adds none.
TEST_F(FilterControlInput, AClickFocusesAPartAndOpensItAndTheFooterAndPlusButtonsAdd) {
    ui::TuiConditionViewInfo& list = AddCondition(QtyIndex, ui::fcopInList);
    ClickPart(nullptr, ui::fcpAddCondition);
    ASSERT_EQ(Control->RowCount(), 3);
    EXPECT_EQ(Focus(), (TFocus{2, ui::fcpItem}));
    ClickPart(&list, ui::fcpAddValue);
    EXPECT_EQ(list.Values().Count(), 2);
    ClickPart(&list, ui::fcpOperator);
    EXPECT_EQ(Control->OpenSelector(), ui::fcsOperatorList);
    EXPECT_EQ(Focus(), (TFocus{1, ui::fcpOperator}));
    WaitForSelector();
    ui_test::PressKey(VK_ESCAPE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Control->OpenSelector(), ui::fcsNone);
    EXPECT_EQ(list.Operator(), ui::fcopInList);
    EXPECT_TRUE(Control->Focused());
    Control->SetLinkComponent(nullptr);
    ClickPart(nullptr, ui::fcpAddCondition);
    EXPECT_EQ(Control->RowCount(), 1) << "without link items clicks are ignored";
}

TEST_F(FilterControlInput, TheItemSelectorCoversThePartListsTheItemsThatCanFilterAndSpaceChooses) {
    // An item whose properties are plain edit properties is added, and the selector leaves it out
    // of its list.
    ui::TuiCustomEditProperties plain(nullptr);
    Link->AddNotesItem(&plain);
    ui::TuiConditionViewInfo& condition = AddCondition(NameIndex, ui::fcopLike);
    Control->FocusPart(&condition, ui::fcpItem);
    ui_test::PressKey(VK_RETURN);
    ASSERT_EQ(Control->OpenSelector(), ui::fcsItemList);
    WaitForSelector();
    EXPECT_EQ(Control->Selector().BoundsRect(), condition.ItemRect());
    EXPECT_EQ(SelectorItems(), (std::vector<rtl::UnicodeString>{u"Customer", u"Unit price"}));
    // The drop-down shows as many rows as there are items (2 here), starting on the condition's
    // item; Down then Space picks the unit price, which resets the operator to equal and moves the
    // focus on to the operator.
    EXPECT_EQ(Control->Selector().ComboBoxProperties().DropDownRows(), 2);
    EXPECT_EQ(Control->Selector().GetItemIndex(), 0);
    ui_test::PressKey(VK_DOWN);
    ui_test::PressKey(VK_SPACE);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Control->OpenSelector(), ui::fcsNone);
    EXPECT_FALSE(Control->Selector().Visible());
    EXPECT_EQ(condition.ItemIndex(), PriceIndex);
    EXPECT_EQ(condition.Operator(), ui::fcopEqual);
    EXPECT_EQ(Focus(), (TFocus{1, ui::fcpOperator}));
    EXPECT_TRUE(Control->Focused());
}

TEST_F(FilterControlInput, TheOperatorSelectorListsTheSupportedOperatorsInNumberOrderUpToTwelveRows) {
    ui::TuiConditionViewInfo& text = AddCondition(NameIndex, ui::fcopLike);
    Control->EditOperator(text);
    WaitForSelector();
    std::vector<rtl::UnicodeString> expected;
    // The expected list is the caption of every operator number from fcopEqual to fcopNotInList,
    // in number order.
    for (int32_t number = ui::fcopEqual; number <= ui::fcopNotInList; ++number) {
        expected.push_back(ui::GetFilterOperatorCaption(number));
    }
    EXPECT_EQ(SelectorItems(), expected);
    EXPECT_EQ(Control->Selector().ComboBoxProperties().DropDownRows(), 12);
    // The list starts at fcopEqual, so the selected index is the operator's number minus one.
    EXPECT_EQ(Control->Selector().GetItemIndex(), ui::fcopLike - 1);
    ui_test::PressKey(VK_DOWN);
    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(text.Operator(), ui::fcopNotLike);
    EXPECT_EQ(Focus(), (TFocus{1, ui::fcpValue, 0}));

    Link->Criteria.SetLikeAvailable(false);
    // The link is cleared and set again so the control reads the criteria again, now without Like;
    // a new row then starts on equal, and neither Like nor Not Like is offered.
    Control->SetLinkComponent(nullptr);
    Control->SetLinkComponent(Link);
    ui::TuiConditionViewInfo& withoutLike = Control->AddConditionRow(Control->Root());
    EXPECT_EQ(withoutLike.Operator(), ui::fcopEqual);
    Control->EditOperator(withoutLike);
    WaitForSelector();
    std::erase(expected, ui::GetFilterOperatorCaption(ui::fcopLike));
    std::erase(expected, ui::GetFilterOperatorCaption(ui::fcopNotLike));
    EXPECT_EQ(SelectorItems(), expected);
    ui_test::PressKey(VK_ESCAPE);
}

TEST_F(FilterControlInput, TheBoolOperatorSelectorSetsTheGroupsOperator) {
    Control->EditBoolOperator(Control->Root());
    WaitForSelector();
    // Starting on AND, two Downs and Return select NOT AND, which sets both the group's operator
    // and its text.
    EXPECT_EQ(SelectorItems(), (std::vector<rtl::UnicodeString>{u"AND", u"OR", u"NOT AND", u"NOT OR"}));
    ui_test::PressKey(VK_DOWN);
    ui_test::PressKey(VK_DOWN);
    ui_test::PressKey(VK_RETURN);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Control->Root().BoolOperator(), ui::fboNotAnd);
    EXPECT_EQ(Control->Root().BoolOperatorText(), u"NOT AND");
}

// The first typed character opens the value editor over the value's rectangle and is its first
// text. Return accepts 52, and Esc drops the 7. Down accepts 8, which replaced the old text, and
// moves to the next row's item; Space opens the focused value, and Up accepts 9 and moves back.
TEST_F(FilterControlInput, TypingOnAValueOpensItsEditorWithTheCharacterAndTheEditorsKeysEndIt) {
    ui::TuiConditionViewInfo& first = AddCondition(PriceIndex, ui::fcopEqual);
    AddCondition(PriceIndex, ui::fcopEqual);
    Control->FocusPart(&first, ui::fcpValue, 0);
    ui_test::TypeText(u"5");
    ASSERT_NE(Control->ValueEditor(), nullptr);
    EXPECT_EQ(Control->OpenSelector(), ui::fcsValueEditor);
    EXPECT_EQ(EditorText(), u"5");
    EXPECT_EQ(Control->ValueEditor()->BoundsRect(), first.Values().Value(0).ValueRect);
    ui_test::TypeText(u"2");
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Control->ValueEditor(), nullptr);
    EXPECT_TRUE(Control->Focused());
    EXPECT_EQ(rtl::VarToInt64(first.Values().Value(0).Value), 52);
    ui_test::TypeText(u"7");
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_EQ(Control->ValueEditor(), nullptr);
    EXPECT_EQ(rtl::VarToInt64(first.Values().Value(0).Value), 52) << "Esc cancels";
    ui_test::TypeText(u"8");
    ui_test::PressKey(VK_DOWN);
    EXPECT_EQ(Control->ValueEditor(), nullptr);
    EXPECT_EQ(rtl::VarToInt64(first.Values().Value(0).Value), 8) << "Down accepts";
    EXPECT_EQ(Focus(), (TFocus{2, ui::fcpItem}));
    Control->FocusPart(&ConditionAt(2), ui::fcpValue, 0);
    ui_test::PressKey(VK_SPACE);
    ASSERT_NE(Control->ValueEditor(), nullptr) << "Space opens the focused part";
    ui_test::TypeText(u"9");
    ui_test::PressKey(VK_UP);
    EXPECT_EQ(rtl::VarToInt64(ConditionAt(2).Values().Value(0).Value), 9) << "Up accepts";
    EXPECT_EQ(Focus(), (TFocus{1, ui::fcpItem}));
}

// A link item's value is typed as its editor takes links: a plain text gets the prefix, a pattern and a link that names
// a scheme of its own stay as typed.
TEST_F(FilterControlInput, ALinkItemsValueGetsThePrefixUnlessItIsAPatternOrNamesASchemeOfItsOwn) {
    // The hyperlink edit unit is initialised before its properties are used, and the link item
    // named "Web" is the one each case filters on as index 3.
    ui::InitializeHyperLinkEditUnit();
    ui::TuiHyperLinkEditProperties links(nullptr);
    Link->AddNotesItem(&links, u"Web");
    struct TCase {
        int32_t Operator;
        const char16_t* Typed;
        const char16_t* Stored;
    };
    const TCase cases[] = {
        {ui::fcopEqual, u"example.com", u"http://example.com"},
        {ui::fcopEqual, u"ftp://files.example.com", u"ftp://files.example.com"},
        {ui::fcopLike, u"http%", u"http%"},
        {ui::fcopLike, u"%example%", u"%example%"},
        {ui::fcopLike, u"https://%", u"https://%"},
        {ui::fcopNotLike, u"mailto:%", u"mailto:%"},
    };
    for (const TCase& test : cases) {
        ui::TuiConditionViewInfo& condition = AddCondition(3, test.Operator);
        Control->FocusPart(&condition, ui::fcpValue, 0);
        // One character at a time: the first opens the editor, which takes the others.
        for (const char16_t* typed = test.Typed; *typed != 0; ++typed) {
            // A null-terminated string of one character, so each key arrives on its own.
            const char16_t character[] = {*typed, 0};
            ui_test::TypeText(character);
            ui_test::ProcessPendingMessages();
        }
        ui_test::PressKey(VK_RETURN);
        EXPECT_EQ(Control->ValueEditor(), nullptr);
        EXPECT_EQ(rtl::VarToStr(condition.Values().Value(0).Value), test.Stored) << rtl::UnicodeToUtf8(test.Typed);
    }
    // The form and its editors are destroyed before the hyperlink unit is finalised.
    Form.reset();
    ui::FinalizeHyperLinkEditUnit();
}

TEST_F(FilterControlInput, AnInvalidValueKeepsTheEditorOpenAndClicksAreIgnoredUntilItIsCorrected) {
    // Records message boxes instead of showing them, so the test neither blocks nor misses the
    // error.
    ui_test::TRecordedMessageBoxes boxes;
    ui::TuiConditionViewInfo& quantity = AddCondition(QtyIndex, ui::fcopEqual);
    Control->FocusPart(&quantity, ui::fcpValue, 0);
    // "abc" is not a valid quantity: Return shows one box with "Invalid value.", keeps the editor
    // open and marks the value invalid. A click on the footer then adds no row.
    ui_test::TypeText(u"abc");
    ui_test::PressKey(VK_RETURN);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, u"Invalid value.") << "the application's error box ends the message";
    ASSERT_NE(Control->ValueEditor(), nullptr);
    EXPECT_TRUE(Control->IsValueInvalid());
    ClickPart(nullptr, ui::fcpAddCondition);
    EXPECT_EQ(Control->RowCount(), 2) << "the click was ignored";
    EXPECT_NE(Control->ValueEditor(), nullptr);
    // SelectAll makes the typed 12 replace the bad text; once it is accepted, the invalid mark
    // clears and a footer click adds a row again.
    Control->ValueEditor()->SelectAll();
    ui_test::TypeText(u"12");
    ui_test::PressKey(VK_RETURN);
    EXPECT_EQ(Control->ValueEditor(), nullptr);
    EXPECT_FALSE(Control->IsValueInvalid());
    EXPECT_EQ(rtl::VarToInt64(quantity.Values().Value(0).Value), 12);
    ClickPart(nullptr, ui::fcpAddCondition);
    EXPECT_EQ(Control->RowCount(), 3);
}

} // namespace
