// The date editor as a user drives it: dates typed and committed, the time of day it remembers, the rule for text
// that reads as no date, its range, the popup calendar's keys and choices; and its registration, default-editor
// entries and filter helper. Under the test locale (d/M/yyyy, Monday first) with the clock stopped.

#include "ui/editors/calendar/uiDateEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/ClassRegistry.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/data/dates/DateTestSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/data/dates/uiDateUtils.h"
#include "ui/data/locale/uiFormats.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/calendar/uiMonthListBox.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/framework/strings/uiEditExceptions.h"
#include "ui/editors/spin/uiTimeEdit.h"
#include "ui/editors/uiDefaultEditors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace date_edit_test {
namespace {

using ui::TuiDateEdit;

rtl::TDateTime Day(int32_t year, int32_t month, int32_t day) {
    return rtl::EncodeDate(year, month, day);
}

rtl::TDateTime At(int32_t hour, int32_t minute) {
    return rtl::EncodeTime(hour, minute, 0, 0);
}

class DateEditTest : public testing::Test {
protected:
    void SetUp() override {
        // The unit is set up before any editor exists and finalised in TearDown only after the
        // form is gone.
        ui::InitializeDateEditUnit();
        Form = ui_test::ShowNewTestForm(400, 300);
        // A second control that can take the focus, so a test can move the focus off the editor
        // and have it commit.
        Other = ui_test::PlaceFocusTaker(*Form);
        Edit = ui_test::PlaceOnForm<TuiDateEdit>(*Form, 10, 10, 200, 21);
        Properties().SetOnEditValueChanged([this](rtl::TObject*) { ++Changes; });
        Edit->SetOnClosePopup(
            [this](ui::TuiCustomDropDownEdit&, ui::TuiPopupCloseReason reason) { Reasons.push_back(reason); });
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override {
        ReleaseCapture();
        Form.reset();
        ui::FinalizeDateEditUnit();
    }
    ui::TuiDateEditProperties& Properties() const { return Edit->DateEditProperties(); }
    void Focus() {
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
    }
    // Focused, the whole text replaced by text as typed.
    void Retype(const char16_t* text) {
        Focus();
        // Select all and Delete empty the text before typing, so nothing of the old text is left
        // around the new one.
        Edit->SelectAll();
        ui_test::PressKey(VK_DELETE);
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
    }
    // Passing true raises on an invalid entry instead of keeping quiet, which lets the tests catch
    // the validation error.
    void Commit() { Edit->ValidateEnteredText(true); }
    void Open() {
        Focus();
        // The editor takes the focus before the popup drops down.
        Edit->SetDroppedDown(true);
        ui_test::ProcessPendingMessages();
    }
    void PressInCalendar(uint16_t key, vcl::TShiftState shift = {}) {
        // Keys are sent while the popup calendar holds the focus, so it sees them before the
        // editor does.
        Edit->Calendar()->SetFocus();
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }

    ui_test::TTestLocale Locale;
    ui_test::TScopedClock Clock{ui_test::TestNow()};
    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TEdit* Other = nullptr; // owned by the form
    TuiDateEdit* Edit = nullptr; // owned by the form
    int32_t Changes = 0;
    std::vector<ui::TuiPopupCloseReason> Reasons;
};

TEST_F(DateEditTest, TheButtonsAndTheInputKindFollowTheKindUntilAssigned) {
    // Until assigned, the buttons, input kind and mask follow the kind: the date kind gives Clear
    // and Today with a regular-expression input on the date pattern.
    EXPECT_EQ(Properties().DateButtons(), (ui::TDateButtons{ui::btnClear, ui::btnToday}));
    EXPECT_EQ(Properties().InputKind(), ui::ikRegExpr);
    EXPECT_EQ(Properties().EditMask(), ui::GetFormatController().DatePattern());
    EXPECT_FALSE(Properties().ImmediateDropDown());
    EXPECT_FALSE(Properties().PopupSizeable());
    Properties().SetKind(ui::ckDateTime);
    EXPECT_EQ(Properties().DateButtons(), (ui::TDateButtons{ui::btnClear, ui::btnNow}));
    EXPECT_EQ(Properties().InputKind(), ui::ikMask);
    EXPECT_EQ(Properties().EditMask(), ui::GetFormatController().StandardDateTimeMask());
    Properties().SetDateButtons({ui::btnToday});
    Properties().SetInputKind(ui::ikStandard);
    // Switching back to the date kind keeps the assigned button set and input kind, because they
    // are marked as assigned.
    Properties().SetKind(ui::ckDate);
    EXPECT_TRUE(Properties().AssignedValues().DateButtons());
    EXPECT_EQ(Properties().DateButtons(), ui::TDateButtons{ui::btnToday});
    EXPECT_EQ(Properties().InputKind(), ui::ikStandard);
    EXPECT_FALSE(Properties().IsMasked());
    ui::TuiDateEditProperties copy(nullptr);
    // Assign copies the assigned flags as well as the values; clearing the flags afterwards makes
    // the input kind follow the kind's default again.
    copy.Assign(&Properties());
    EXPECT_EQ(copy.InputKind(), ui::ikStandard);
    EXPECT_TRUE(copy.AssignedValues().InputKind());
    copy.AssignedValues().ResetAssigned();
    EXPECT_EQ(copy.InputKind(), ui::ikRegExpr);
}

TEST_F(DateEditTest, ABoundAppliesWhenItIsSetAndBothOnlyInOrder) {
    struct TCase {
        rtl::TDateTime Min;
        rtl::TDateTime Max;
        bool Lower;
        bool Upper;
    };
    // 0 stands for an unset bound; when both bounds are set, each applies only while Min is below
    // Max, so equal or reversed bounds apply neither.
    const TCase cases[] = {
        {0, 0, false, false},
        {0, Day(2024, 6, 30), false, true},
        {Day(2024, 1, 1), 0, true, false},
        {Day(2024, 1, 1), Day(2024, 6, 30), true, true},
        {Day(2024, 6, 30), Day(2024, 6, 30), false, false},
        {Day(2024, 6, 30), Day(2024, 1, 1), false, false},
    };
    for (const TCase& test : cases) {
        Properties().SetMinDate(test.Min);
        Properties().SetMaxDate(test.Max);
        EXPECT_EQ(Properties().IsRangeBoundSet(0), test.Lower) << test.Min << " " << test.Max;
        EXPECT_EQ(Properties().IsRangeBoundSet(1), test.Upper) << test.Min << " " << test.Max;
    }
}

TEST_F(DateEditTest, ADateTypedWithoutATimeKeepsTheTimeOfTheValueWithSaveTime) {
    // The same retyped date is committed once with SaveTime on and once with it off: on, the
    // earlier 13:30 is kept; off, the time becomes midnight.
    for (const bool saveTime : {true, false}) {
        Properties().SetSaveTime(saveTime);
        Edit->SetDate(Day(2024, 5, 1) + At(13, 30));
        Retype(u"2/5/2024");
        Commit();
        EXPECT_DOUBLE_EQ(Edit->Date(), Day(2024, 5, 2) + (saveTime ? At(13, 30) : 0)) << saveTime;
        // The display text shows the date only, in d/M/yyyy, in both cases.
        EXPECT_EQ(Edit->GetDisplayText(), u"2/5/2024");
    }
}

TEST_F(DateEditTest, AnEmptiedTextCommitsNullAndForgetsTheRememberedTime) {
    Edit->SetDate(Day(2024, 5, 1) + At(13, 30));
    ASSERT_DOUBLE_EQ(Edit->SavedTime(), At(13, 30));
    Retype(u"");
    Commit();
    // An empty text gives null and not day 0 plus the remembered time.
    EXPECT_TRUE(Edit->EditValue().IsNull()) << "not 30 December 1899 with the time alone";
    // Committing the empty text also clears the saved time, so the next date typed in comes with
    // no time.
    EXPECT_EQ(Edit->SavedTime(), 0);
    Retype(u"3/5/2024");
    Commit();
    EXPECT_DOUBLE_EQ(Edit->Date(), Day(2024, 5, 3)) << "the forgotten time does not come back";
}

TEST_F(DateEditTest, AnUnreadableTextCommitsTodayNullOrReportsAnInvalidDate) {
    Properties().SetInputKind(ui::ikStandard);
    struct TCase {
        ui::TDateOnError Rule;
        bool Null;
    };
    // February has no 31st, so 31/2/2024 cannot be read: deToday gives the stopped clock's date,
    // 10 June 2026, with no time, and deNull gives null.
    for (const TCase test : {TCase{ui::deToday, false}, TCase{ui::deNull, true}}) {
        Properties().SetDateOnError(test.Rule);
        Edit->SetDate(Day(2024, 5, 1));
        Retype(u"31/2/2024");
        Commit();
        if (test.Null) {
            EXPECT_TRUE(Edit->EditValue().IsNull());
        } else {
            EXPECT_DOUBLE_EQ(Edit->Date(), Day(2026, 6, 10));
        }
    }
    Properties().SetDateOnError(ui::deNoChange);
    Edit->SetDate(Day(2024, 5, 1));
    Retype(u"31/2/2024");
    // A validation error is caught and its message checked; if nothing is thrown, ADD_FAILURE
    // reports it, and any other exception type escapes and fails the test.
    try {
        Commit();
        ADD_FAILURE() << "no error reported";
    } catch (const ui::EuiEditValidationError& error) {
        EXPECT_EQ(error.Message(), u"Invalid Date");
    }
    EXPECT_EQ(Edit->GetDisplayText(), u"31/2/2024") << "the entry stays to be mended";
}

TEST_F(DateEditTest, ADateBeyondAnAppliedBoundIsRefused) {
    Properties().SetInputKind(ui::ikStandard);
    Properties().SetMaxDate(Day(2024, 6, 30));
    Edit->SetDate(Day(2024, 5, 1));
    // In d/M/yyyy this is 1 July 2024, one day past the maximum.
    Retype(u"1/7/2024");
    EXPECT_THROW(Commit(), ui::EuiEditValidationError);
    // 1 January 1990 lies far before the earliest bound in the other test, which shows that no
    // lower bound applies.
    Retype(u"1/1/1990");
    Commit();
    EXPECT_DOUBLE_EQ(Edit->Date(), Day(1990, 1, 1)) << "MinDate 0 is no lower bound";
}

TEST_F(DateEditTest, TheDateTimeMaskShowsMidnightWhenEmptyAndTypesTheTimeByTheTimeEditorsRules) {
    Properties().SetKind(ui::ckDateTime);
    Focus();
    // The test locale's time is "hh:nn:ss AM/PM".
    const rtl::UnicodeString empty = Properties().EmptyText(true);
    // The eleven characters of "12:00:00 AM" must be present before the suffix is taken.
    ASSERT_GE(empty.size(), 11u);
    EXPECT_EQ(empty.substr(empty.size() - 11), u"12:00:00 AM");
    EXPECT_NE(Properties().GetMaskBlank(0), u'0') << "date places show blanks";
    Edit->SetEditValue(rtl::Variant::FromDateTime(Day(2024, 5, 1) + At(13, 30)));
    Focus();
    const rtl::UnicodeString shown = Edit->GetDisplayText();
    // 13:30 shows as 01:30 PM; a missing match, npos, turns negative in the cast, which the
    // assertion below catches.
    const auto hours = static_cast<int32_t>(shown.find(u"01:30"));
    ASSERT_GE(hours, 0) << "shown: " << shown.size();
    Edit->SetSelStart(hours);
    // One character is selected at the first hour digit, so the typed 7 replaces it.
    Edit->SetSelLength(1);
    ui_test::TypeText(u"7");
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Edit->GetDisplayText().substr(hours, 5), u"07:30") << "a first hour digit above 1 makes 0 and it";
    Retype(u"");
    Commit();
    EXPECT_TRUE(Edit->EditValue().IsNull());
}

TEST_F(DateEditTest, ThePopupShowsTheDateAndItsKeysCloseWithTheirReasons) {
    struct TCase {
        uint16_t Key;
        vcl::TShiftState Shift;
        ui::TuiPopupCloseReason Reason;
    };
    // Each key closes the popup with its own reason; Tab closes it with none.
    const TCase cases[] = {
        {VK_RETURN, {}, ui::pcrAccept},
        {VK_ESCAPE, {}, ui::pcrCancel},
        {VK_DOWN, {vcl::ssAlt}, ui::pcrToggleKey},
        {VK_UP, {vcl::ssAlt}, ui::pcrToggleKey},
        {VK_F4, {}, ui::pcrToggleKey},
        // Tab reaches the editor, which moves the focus on.
        {VK_TAB, {}, ui::pcrNone},
    };
    Edit->SetDate(Day(2024, 5, 15));
    for (const TCase& test : cases) {
        Reasons.clear();
        // Each case reopens the popup, and the change counter is reset after the popup opens.
        Open();
        ASSERT_TRUE(Edit->DroppedDown());
        Changes = 0;
        // The popup opens on the editor's date.
        EXPECT_EQ(Edit->Calendar()->CurrentDate(), Day(2024, 5, 15));
        PressInCalendar(test.Key, test.Shift);
        EXPECT_FALSE(Edit->DroppedDown()) << test.Key;
        EXPECT_EQ(Reasons, std::vector<ui::TuiPopupCloseReason>{test.Reason}) << test.Key;
        EXPECT_EQ(Changes, 0) << "accepting the shown date changes nothing";
    }
    // After all the cases, the editor's date is still the one it started with.
    EXPECT_DOUBLE_EQ(Edit->Date(), Day(2024, 5, 15));
}

// The popup window sees the keys of the date buttons and the time editor first and hands the closing ones on.
TEST_F(DateEditTest, ADateButtonAndTheTimeEditorPassTheClosingKeysOnToTheCalendar) {
    Properties().SetKind(ui::ckDateTime);
    // All three buttons are shown, so the Today button that takes the focus below is present.
    Properties().SetDateButtons({ui::btnClear, ui::btnNow, ui::btnToday});
    Edit->SetDate(Day(2024, 5, 15) + At(9, 45));
    struct TCase {
        bool FromTimeEditor;
        uint16_t Key;
        vcl::TShiftState Shift;
        ui::TuiPopupCloseReason Reason;
    };
    const TCase cases[] = {
        {false, VK_ESCAPE, {}, ui::pcrCancel},
        {true, VK_ESCAPE, {}, ui::pcrCancel},
        {false, VK_DOWN, {vcl::ssAlt}, ui::pcrToggleKey},
        {true, VK_UP, {vcl::ssAlt}, ui::pcrToggleKey},
        {false, VK_F4, {}, ui::pcrToggleKey},
        {true, VK_F4, {}, ui::pcrToggleKey},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Key << (test.FromTimeEditor ? " from the time editor" : ""));
        Reasons.clear();
        Open();
        ASSERT_TRUE(Edit->DroppedDown());
        ui::TuiPopupCalendar& calendar = *Edit->Calendar();
        // Each case puts the focus either in the time editor's inner edit or on the Today button
        // before pressing the key.
        if (test.FromTimeEditor) {
            calendar.TimeEdit().InnerEdit().SetFocus();
        } else {
            calendar.TodayButton().SetFocus();
        }
        ui_test::ProcessPendingMessages();
        ui_test::PressKey(test.Key, test.Shift);
        ui_test::ProcessPendingMessages();
        EXPECT_FALSE(Edit->DroppedDown());
        EXPECT_EQ(Reasons, std::vector<ui::TuiPopupCloseReason>{test.Reason});
    }
    // None of these closing keys changed the value, time included.
    EXPECT_DOUBLE_EQ(Edit->Date(), Day(2024, 5, 15) + At(9, 45));
}

TEST_F(DateEditTest, EscapeInTheTimeEditorUndoesTheUsersChangeBeforeItClosesThePopup) {
    Properties().SetKind(ui::ckDateTime);
    Edit->SetDate(Day(2024, 5, 15) + At(9, 45));
    Open();
    ui::TuiTimeEdit& timeEdit = Edit->Calendar()->TimeEdit();
    timeEdit.InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    // Typing one digit marks the time editor as changed by the user.
    ui_test::TypeText(u"1");
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(timeEdit.ChangedByUser());
    // The first Escape only undoes the typed change, so the popup stays open and no reason is
    // recorded yet.
    ui_test::PressKey(VK_ESCAPE);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->DroppedDown()) << "the time editor's own Escape";
    EXPECT_FALSE(timeEdit.ChangedByUser());
    ui_test::PressKey(VK_ESCAPE);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown()) << "the next Escape closes the popup";
    // Only the second Escape closes the popup, and it records a single Cancel.
    EXPECT_EQ(Reasons, std::vector<ui::TuiPopupCloseReason>{ui::pcrCancel});
}

TEST_F(DateEditTest, ADateChosenInThePopupTakesTheTimeTheValueHad) {
    Edit->SetDate(Day(2024, 5, 15) + At(9, 45));
    Open();
    Changes = 0;
    // Right moves the calendar from 15 to 16 May; Return accepts it as the new value.
    PressInCalendar(VK_RIGHT);
    PressInCalendar(VK_RETURN);
    EXPECT_FALSE(Edit->DroppedDown());
    // The accepted day keeps the 09:45 the value already had, and the change counter rises exactly
    // once.
    EXPECT_DOUBLE_EQ(Edit->Date(), Day(2024, 5, 16) + At(9, 45));
    EXPECT_EQ(Changes, 1);
}

TEST_F(DateEditTest, EscapeWithTheFixedMonthListOpenClosesOnlyTheList) {
    Properties().SetYearsInMonthList(false);
    Edit->SetDate(Day(2024, 5, 15));
    Open();
    ui::TuiPopupCalendar& calendar = *Edit->Calendar();
    const vcl::TRect caption = calendar.MonthCaptionRect();
    const vcl::TPoint centre{(caption.Left + caption.Right) / 2, (caption.Top + caption.Bottom) / 2};
    // Without years the press and the release open the month list and leave it open.
    ui_test::MouseDown(calendar, vcl::mbLeft, centre, {vcl::ssLeft});
    ui_test::MouseUp(calendar, vcl::mbLeft, centre);
    ASSERT_TRUE(calendar.MonthList().IsShown());
    // The first Escape closes the list and leaves the popup open; the second closes the popup.
    PressInCalendar(VK_ESCAPE);
    EXPECT_FALSE(calendar.MonthList().IsShown());
    EXPECT_TRUE(Edit->DroppedDown());
    PressInCalendar(VK_ESCAPE);
    EXPECT_FALSE(Edit->DroppedDown());
}

TEST_F(DateEditTest, DraggingOutOfTheCalendarGivesBackTheEditorsDate) {
    Edit->SetDate(Day(2024, 5, 15));
    Open();
    ui::TuiPopupCalendar& calendar = *Edit->Calendar();
    // In May 2024, which starts on a Wednesday, cell (1, 3) is Tuesday 21 May, not the editor's 15
    // May.
    const vcl::TRect cell = calendar.CellRect(1, 3);
    const vcl::TPoint inside{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    ui_test::MouseDown(calendar, vcl::mbLeft, inside, {vcl::ssLeft});
    EXPECT_NE(calendar.CurrentDate(), Day(2024, 5, 15));
    // Dragging out with the button held returns the calendar to the editor's date.
    ui_test::MouseMove(calendar, {-20, -20}, {vcl::ssLeft});
    EXPECT_EQ(calendar.CurrentDate(), Day(2024, 5, 15));
}

// The popup's window lives on once closed: the characters typed afterwards are the editor's, however it closed.
TEST_F(DateEditTest, TheEditorTakesTypedCharactersAfterItsPopupClosedEachWay) {
    struct TCase {
        const char* Way;
        std::function<void()> Close;
    };
    // The three ways of closing are Escape, Enter, and a click at the popup calendar's centre.
    const TCase cases[] = {
        {"Escape", [] { ui_test::PressKey(VK_ESCAPE); }},
        {"Enter", [] { ui_test::PressKey(VK_RETURN); }},
        {"a day clicked",
         [this] {
             ui::TuiPopupCalendar& calendar = *Edit->Calendar();
             ui_test::Click(calendar, {calendar.Width() / 2, calendar.Height() / 2});
         }},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Way);
        Edit->SetDate(Day(2024, 5, 15));
        Focus();
        // Alt+Down opens the popup as a user would.
        ui_test::PressKey(VK_DOWN, {vcl::ssAlt});
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Edit->DroppedDown());
        test.Close();
        ui_test::ProcessPendingMessages();
        ASSERT_FALSE(Edit->DroppedDown());
        // The editor is painted after the popup closes, as the reference for the typed text.
        ui_test::TDibSurface before(Edit->Width(), Edit->Height());
        ui_test::PaintControl(*Edit, before);
        ui_test::PressKey(VK_HOME);
        // Home and then Shift+End select the whole text, so the typed date replaces it.
        ui_test::PressKey(VK_END, {vcl::ssShift});
        ui_test::TypeText(u"1/2/1999");
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(Edit->GetDisplayText(), u"1/2/1999");
        ui_test::TDibSurface after(Edit->Width(), Edit->Height());
        ui_test::PaintControl(*Edit, after);
        EXPECT_NE(after.Pixels(), before.Pixels()) << "the typed date shows";
        // Moving the focus to the other control commits the text; 1/2/1999 in d/M/yyyy is 1
        // February 1999.
        Other->SetFocus();
        ui_test::ProcessPendingMessages();
        EXPECT_DOUBLE_EQ(Edit->Date(), Day(1999, 2, 1));
    }
}

TEST(DateEditUnit, StartUpRegistersTheDatePropertiesAndTheirFilterHelper) {
    ui_test::TTestLocale locale;
    // The resource string holds the name and the description joined by a bar.
    EXPECT_EQ(ui::LoadResStringText(ui::suiSEditRepositoryDateItem),
              u"DateEdit|Represents an edit control with a dropdown calendar");
    // The class must be registered once the unit is initialised and gone again after it is
    // finalised.
    ui::InitializeDateEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&ui::TuiDateEditProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"DateEdit");
    const ui::TuiCustomFilterEditHelper* helper =
        ui::GetFilterEditsController().HelperForProperties(ui::TuiDateEditProperties::StaticClass());
    ASSERT_EQ(helper, &ui::TuiFilterDateEditHelper::Instance());
    ui::TuiDateEditProperties source(nullptr);
    EXPECT_EQ(helper->GetSupportedOperators(source, nullptr, false).to_ulong(), 1662u);
    EXPECT_EQ(helper->GetSupportedOperators(source, nullptr, true),
              ui::FilterControlOperatorRange(11, 36) | ui::TuiFilterControlOperators(1662));
    // The source's error rule and input kind are changed from their defaults, so the check below
    // can show that the prepared target does not copy them.
    source.SetDateOnError(ui::deNoChange);
    source.SetInputKind(ui::ikStandard);
    ui::TuiDateEditProperties target(nullptr);
    // The prepared filter properties take the null error rule, the regular-expression input, Clear
    // and Today, and the saved time, whatever the source held.
    helper->PrepareFilterProperties(target, source, true);
    EXPECT_EQ(target.DateOnError(), ui::deNull);
    EXPECT_EQ(target.InputKind(), ui::ikRegExpr);
    EXPECT_EQ(target.DateButtons(), (ui::TDateButtons{ui::btnClear, ui::btnToday}));
    EXPECT_TRUE(target.SaveTime());
    EXPECT_EQ(helper->FilterEditClass(), &TuiDateEdit::StaticClass());
    ui::FinalizeDateEditUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiDateEditProperties::StaticClass()), -1);
}

TEST(DateEditDefaultEditors, DateTimeAndTimeStampsGetTheDateEditorUntilAProgramsItemAnswers) {
    ui_test::TTestLocale locale;
    ui::InitializeDefaultEditorsUnit();
    ui::TuiEditDataRegisteredRepositoryItems& items = ui::GetEditDataRegisteredRepositoryItems();
    const ui::TuiValueType* types[] = {&ui::TuiDateTimeValueType::Instance(),
                                       &ui::TuiSQLTimeStampValueType::Instance()};
    // Both the date-time type and the SQL timestamp type get date-edit properties by default.
    for (const ui::TuiValueType* type : types) {
        const ui::TuiEditRepositoryItem* item = items.GetItem(type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(&item->Properties().ClassType(), &ui::TuiDateEditProperties::StaticClass());
    }
    EXPECT_NE(rtl::GetClass(u"TuiEditRepositoryDateItem"), nullptr);
    const std::unique_ptr<ui::TuiEditRepository, rtl::TComponentDeleter> repository(new ui::TuiEditRepository(nullptr));
    ui::TuiEditRepositoryItem* own = repository->CreateItem(ui::TuiEditRepositoryTextItem::StaticClass());
    // An item registered for the type replaces the default until it is unregistered, after which
    // the date editor answers again.
    items.RegisterItem(types[0], 0, own);
    EXPECT_EQ(items.GetItem(types[0]), own);
    items.UnregisterItem(types[0], 0);
    EXPECT_EQ(&items.GetItem(types[0])->Properties().ClassType(), &ui::TuiDateEditProperties::StaticClass());
    ui::FinalizeDefaultEditorsUnit();
}

} // namespace
} // namespace date_edit_test
