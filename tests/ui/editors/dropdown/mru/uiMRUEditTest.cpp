/*
 * These tests check how the MRU editor's properties keep a history of entered texts, and how a
 * real editor on a form feeds that history. AddToHistory puts a text at the top or moves a known
 * one there, then cuts the list to MaxItemCount. The properties report each removed index through
 * OnDeleteLookupItem and each new text through OnNewLookupDisplayText, and the fixtures record
 * both. Other property tests cover how the drop-down, ellipsis and glyph buttons trade places,
 * what copies carry, and sorted history. The form tests drive the editor with synthetic keys and
 * clicks, pumping pending messages after each step so the editor has reacted before the history is
 * read.
 */
#include "ui/editors/dropdown/mru/uiMRUEdit.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/buttons/uiEditButtons.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"
#include "vcl/graphics/images/Bitmap.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using ui::TuiMRUEditProperties;

// The history is copied in list order, so index 0 is the most recent entry.
std::vector<rtl::UnicodeString> History(const TuiMRUEditProperties& properties) {
    std::vector<rtl::UnicodeString> items;
    for (int32_t i = 0; i < properties.LookupItems().Count(); ++i) {
        items.push_back(properties.LookupItems().Get(i));
    }
    return items;
}

// Properties with a history and recorders of the announcements.
class MRUEditPropertiesTest : public ::testing::Test {
protected:
    // Both handlers are installed before any test body runs, so every history change made in a
    // test is recorded.
    void SetUp() override {
        Properties.SetOnDeleteLookupItem(
            [this](ui::TuiCustomMRUEditProperties&, int32_t index) { Deleted.push_back(index); });
        Properties.SetOnNewLookupDisplayText(
            [this](rtl::TObject*, const rtl::UnicodeString& text) { Announced.push_back(text); });
    }
    void Fill(std::initializer_list<const char16_t*> items) {
        for (const char16_t* item : items) {
            Properties.LookupItems().Add(item);
        }
    }

    TuiMRUEditProperties Properties{nullptr};
    std::vector<int32_t> Deleted;
    std::vector<rtl::UnicodeString> Announced;
};

TEST_F(MRUEditPropertiesTest, EnteredTextsGoToTheTopAndTheHistoryIsCut) {
    Fill({u"A", u"B", u"C"});
    // A, B, C plus the new D gives D, A, B, C, and D is announced because it is new.
    Properties.AddToHistory(u"D", true);
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"D", u"A", u"B", u"C"}), History(Properties));
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"D"}), Announced);
    Properties.LookupItems().Delete(0);
    Properties.SetMaxItemCount(3);
    // After the delete the list is A, B, C. Adding D makes four entries against a limit of 3, so
    // the entry at index 3 is cut and reported.
    Properties.AddToHistory(u"D", true);
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"D", u"A", u"B"}), History(Properties));
    EXPECT_EQ((std::vector<int32_t>{3}), Deleted);
    // A known text moves up unannounced; the first one stays; an empty text is no entry.
    Announced.clear();
    Properties.AddToHistory(u"B", true);
    // The second B is already at the top, so the order does not change.
    Properties.AddToHistory(u"B", true);
    Properties.AddToHistory(u"", true);
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"B", u"D", u"A"}), History(Properties));
    EXPECT_TRUE(Announced.empty());
}

TEST_F(MRUEditPropertiesTest, AKnownTextKeepsItsStoredCase) {
    Fill({u"x", u"abc"});
    // "ABC" matches the stored "abc" without regard to case. The stored spelling moves to the top
    // and nothing is announced.
    Properties.AddToHistory(u"ABC", true);
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"abc", u"x"}), History(Properties));
    EXPECT_TRUE(Announced.empty());
}

TEST_F(MRUEditPropertiesTest, LoweringTheLimitAnnouncesEachDroppedEntryFromTheBottom) {
    Fill({u"1", u"2", u"3", u"4", u"5"});
    // Setting the limit to the current count of 5 drops nothing. Lowering it to 2 then removes
    // indices 4, 3 and 2, from the bottom up.
    Properties.SetMaxItemCount(5);
    Properties.SetMaxItemCount(2);
    EXPECT_EQ((std::vector<int32_t>{4, 3, 2}), Deleted);
    EXPECT_EQ(2, Properties.LookupItems().Count());
    // A negative limit is stored as 0.
    Properties.SetMaxItemCount(-1);
    EXPECT_EQ(0, Properties.MaxItemCount());
}

TEST_F(MRUEditPropertiesTest, TheEllipsisIsButtonOneAndCanBeHidden) {
    // Button 0 is the drop-down button and button 1 the default ellipsis button.
    ASSERT_EQ(2, Properties.Buttons().Count());
    EXPECT_EQ(ui::bkEllipsis, Properties.Buttons().Items(1).Kind());
    EXPECT_TRUE(Properties.Buttons().Items(1).Default());
    EXPECT_TRUE(Properties.RecentItemsMode());
    EXPECT_EQ(ui::lsEditList, Properties.DropDownListStyle());
    Properties.SetShowEllipsis(false);
    EXPECT_FALSE(Properties.Buttons().Items(1).Visible());
    Properties.SetShowEllipsis(true);
    EXPECT_TRUE(Properties.Buttons().Items(1).Visible());
}

TEST_F(MRUEditPropertiesTest, TheGlyphShowsOnTheEllipsisButtonAndWithoutItOnTheDropDownButton) {
    vcl::TBitmap glyph;
    glyph.SetSize(16, 16);
    const auto kinds = [this] {
        return std::vector<ui::TuiEditButtonKind>{Properties.Buttons().Items(0).Kind(),
                                                  Properties.Buttons().Items(1).Kind()};
    };
    // With the ellipsis shown, the glyph replaces it on button 1.
    Properties.SetButtonGlyph(&glyph);
    EXPECT_EQ((std::vector<ui::TuiEditButtonKind>{ui::bkDown, ui::bkGlyph}), kinds());
    EXPECT_EQ(&Properties.Buttons().Items(1).Glyph(), Properties.ButtonGlyph());

    // Once the ellipsis is hidden, the glyph moves to button 0 in place of the drop-down arrow,
    // and button 1 reverts to a hidden ellipsis.
    Properties.SetShowEllipsis(false);
    EXPECT_EQ(0, Properties.GlyphButtonIndex());
    EXPECT_EQ((std::vector<ui::TuiEditButtonKind>{ui::bkGlyph, ui::bkEllipsis}), kinds());
    EXPECT_FALSE(Properties.Buttons().Items(1).HasGlyph()) << "the glyph moved";
    EXPECT_EQ(&Properties.Buttons().Items(0).Glyph(), Properties.ButtonGlyph());

    Properties.SetShowEllipsis(true);
    EXPECT_EQ((std::vector<ui::TuiEditButtonKind>{ui::bkDown, ui::bkGlyph}), kinds());
    // Clearing the glyph restores both standard kinds.
    Properties.SetButtonGlyph(nullptr);
    EXPECT_EQ((std::vector<ui::TuiEditButtonKind>{ui::bkDown, ui::bkEllipsis}), kinds())
        << "without a glyph the ellipsis shows again";
    EXPECT_EQ(nullptr, Properties.ButtonGlyph());
}

TEST_F(MRUEditPropertiesTest, CopiesCarryTheSettingsAndTheHistory) {
    Fill({u"A", u"B"});
    Properties.SetMaxItemCount(4);
    Properties.SetShowEllipsis(false);
    TuiMRUEditProperties copy(nullptr);
    // After Assign and CopyRuntimeData together, the copy has the limit, the hidden ellipsis with
    // the glyph index that follows from it, the same history, and the delete handler.
    copy.Assign(&Properties);
    Properties.CopyRuntimeData(copy);
    EXPECT_EQ(4, copy.MaxItemCount());
    EXPECT_FALSE(copy.ShowEllipsis());
    EXPECT_FALSE(copy.Buttons().Items(1).Visible());
    EXPECT_EQ(0, copy.GlyphButtonIndex());
    EXPECT_EQ(History(Properties), History(copy));
    ASSERT_TRUE(copy.OnDeleteLookupItem());
}

TEST_F(MRUEditPropertiesTest, ASortedHistoryKeepsItsEntries) {
    Fill({u"B", u"A"});
    // Moving B to the top of a sorted list would break its order. The test expects A, B to stay as
    // they are, and adding C with false to throw and leave the count at 2.
    Properties.SetLookupItemsSorted(true);
    Properties.AddToHistory(u"B", true);
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"A", u"B"}), History(Properties));
    EXPECT_ANY_THROW(Properties.AddToHistory(u"C", false));
    EXPECT_EQ(2, Properties.LookupItems().Count());
}

// The MRU editor with the bounds of its buttons.
class TInspectedMRUEdit : public ui::TuiMRUEdit {
public:
    using TuiMRUEdit::TuiMRUEdit;

    // A fresh view info is calculated at the point {-1, -1}. Its slots are searched by
    // ButtonIndex, and an empty rectangle is returned if no visible slot carries that index; tests
    // assert on that before clicking.
    vcl::TRect ButtonBounds(int32_t index) {
        const auto viewInfo = CalculateViewInfoAt(UICanvas(), {-1, -1});
        for (int32_t slot = 0; slot < viewInfo->ButtonCount(); ++slot) {
            if (viewInfo->Buttons(slot).ButtonIndex == index) {
                return viewInfo->Buttons(slot).Bounds;
            }
        }
        return {};
    }
};

class MRUEditFormTest : public ::testing::Test {
protected:
    // The inner edit gets focus and the messages are pumped before any test types, so the
    // keystrokes reach the editor. The history starts as "old" alone.
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        Edit = ui_test::PlaceOnForm<TInspectedMRUEdit>(*Form, 10, 10, 160, 21);
        Edit->MRUEditProperties().LookupItems().Add(u"old");
        Edit->MRUEditProperties().SetOnNewLookupDisplayText(
            [this](rtl::TObject*, const rtl::UnicodeString& text) { Announced.push_back(text); });
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // Destroying the form ends the test's use of Edit.
    void TearDown() override { Form.reset(); }

    ui_test::TFormPtr<vcl::TForm> Form;
    TInspectedMRUEdit* Edit = nullptr;
    std::vector<rtl::UnicodeString> Announced;
};

TEST_F(MRUEditFormTest, EnterPutsTheTypedTextOnTopOfTheHistory) {
    // Enter commits the typed text. It is new, so it goes on top and is announced.
    ui_test::TypeText(u"new");
    ui_test::PressKey(VK_RETURN, {});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"new", u"old"}), History(Edit->MRUEditProperties()));
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"new"}), Announced);
}

TEST_F(MRUEditFormTest, AnItemTakenFromTheListGoesToTheTop) {
    Edit->MRUEditProperties().LookupItems().Add(u"older");
    Edit->SetDroppedDown(true);
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Edit->DroppedDown());
    // With the list open, two presses of Down and then Enter pick "older". It is already known, so
    // it moves up without being announced and the list closes.
    ui_test::PressKey(VK_DOWN, {});
    ui_test::PressKey(VK_DOWN, {});
    ui_test::PressKey(VK_RETURN, {});
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(u"older", Edit->Text());
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"older", u"old"}), History(Edit->MRUEditProperties()));
    EXPECT_TRUE(Announced.empty());
}

// An item the program picks by its index goes to the top as one the user takes from the list does, and stays the
// current item there.
TEST_F(MRUEditFormTest, AnItemPickedByTheProgramOrTheUserGoesToTheTopAndStaysCurrent) {
    struct TPick {
        const char* Name;
        std::function<void(TInspectedMRUEdit&)> Pick;
    };
    // Three presses of Down in the open list reach "oldest", the same entry that SetItemIndex(2)
    // picks directly.
    const TPick picks[] = {
        {"ItemIndex", [](TInspectedMRUEdit& edit) { edit.SetItemIndex(2); }},
        {"the list",
         [](TInspectedMRUEdit& edit) {
             edit.SetDroppedDown(true);
             ui_test::ProcessPendingMessages();
             for (int step = 0; step < 3; ++step) {
                 ui_test::PressKey(VK_DOWN, {});
             }
             ui_test::PressKey(VK_RETURN, {});
         }},
    };
    rtl::TStringList& history = Edit->MRUEditProperties().LookupItems();
    for (const TPick& pick : picks) {
        SCOPED_TRACE(pick.Name);
        history.Clear();
        history.Add(u"old");
        history.Add(u"older");
        history.Add(u"oldest");
        // Each pick starts from the same three-entry history and from no current item.
        Edit->SetItemIndex(-1);
        pick.Pick(*Edit);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(u"oldest", Edit->Text());
        EXPECT_EQ((std::vector<rtl::UnicodeString>{u"oldest", u"old", u"older"}), History(Edit->MRUEditProperties()));
        // After the move the picked entry sits at index 0, and the current item follows it there.
        EXPECT_EQ(0, Edit->GetItemIndex());
        EXPECT_TRUE(Announced.empty());
    }
}

// Stepping through the items with the list closed only shows them; the history keeps its order.
TEST_F(MRUEditFormTest, SteppingThroughTheItemsLeavesTheHistoryAlone) {
    Edit->MRUEditProperties().LookupItems().Add(u"older");
    // With the list closed, Down shows the next item without committing it, so the history keeps
    // its order.
    ui_test::PressKey(VK_DOWN, {});
    ui_test::PressKey(VK_DOWN, {});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(u"older", Edit->Text());
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"old", u"older"}), History(Edit->MRUEditProperties()));
}

TEST_F(MRUEditFormTest, ATextCommittedByLeavingTheEditorGoesToTheHistory) {
    ui_test::TypeText(u"typed");
    ui_test::ProcessPendingMessages();
    // Moving focus to another control commits the typed text, just as Enter does.
    ui_test::PlaceFocusTaker(*Form)->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"typed", u"old"}), History(Edit->MRUEditProperties()));
    EXPECT_EQ((std::vector<rtl::UnicodeString>{u"typed"}), Announced);
}

TEST_F(MRUEditFormTest, TheEllipsisButtonFiresButtonClickWithItsIndex) {
    std::vector<int32_t> clicked;
    Edit->MRUEditProperties().SetOnButtonClick([&](rtl::TObject*, int32_t index) { clicked.push_back(index); });
    const vcl::TRect bounds = Edit->ButtonBounds(1);
    ASSERT_FALSE(bounds.IsEmpty());
    // The click lands in the centre of the ellipsis button, which reports its own index 1.
    ui_test::Click(*Edit, {(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ((std::vector<int32_t>{1}), clicked);
}

// OnButtonClick is the ellipsis button's: a click on the drop-down button opens the list and reports nothing.
TEST_F(MRUEditFormTest, TheDropDownButtonOpensTheListWithoutButtonClick) {
    std::vector<int32_t> clicked;
    Edit->MRUEditProperties().SetOnButtonClick([&](rtl::TObject*, int32_t index) { clicked.push_back(index); });
    Edit->MRUEditProperties().LookupItems().Add(u"earlier");
    const vcl::TRect bounds = Edit->ButtonBounds(0);
    ASSERT_FALSE(bounds.IsEmpty());
    // Clicking the drop-down button opens the list; the test expects OnButtonClick to stay silent.
    ui_test::Click(*Edit, {(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->DroppedDown());
    EXPECT_TRUE(clicked.empty());
}

TEST_F(MRUEditFormTest, WithoutTheEllipsisTheGlyphButtonStillOpensTheList) {
    vcl::TBitmap glyph;
    glyph.SetSize(16, 16);
    Edit->MRUEditProperties().SetShowEllipsis(false);
    Edit->MRUEditProperties().SetButtonGlyph(&glyph);
    ui_test::ProcessPendingMessages();
    // With the ellipsis hidden, the glyph sits on button 0, and clicking it still opens the list.
    ASSERT_EQ(ui::bkGlyph, Edit->MRUEditProperties().Buttons().Items(0).Kind());
    const vcl::TRect bounds = Edit->ButtonBounds(0);
    ASSERT_FALSE(bounds.IsEmpty());
    ui_test::Click(*Edit, {(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->DroppedDown());
}

TEST(MRUEditUnit, StartUpRegistersTheDescriptionAndTheTextFilterHelper) {
    // Initialising the unit registers the properties class under "MRUEdit" and links it to the
    // text filter helper. Finalising it removes the registration, so the class is no longer found
    // afterwards.
    ui::InitializeMRUEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&TuiMRUEditProperties::StaticClass());
    ASSERT_NE(-1, index);
    EXPECT_EQ(u"MRUEdit", registry.GetDescriptionText(index));
    EXPECT_EQ(&ui::TuiFilterTextEditHelper::Instance(),
              ui::GetFilterEditsController().HelperForProperties(TuiMRUEditProperties::StaticClass()));
    ui::FinalizeMRUEditUnit();
    EXPECT_EQ(-1, registry.IndexOfClass(&TuiMRUEditProperties::StaticClass()));
}

} // namespace
