/*
 * Checks how the test controller edits, inserts, appends, posts, cancels and deletes records, and
 * where it moves the focus, the sorted rows, the selection and the bookmark. Most tests use a
 * fixture with a number item and a name item over five records and a log of every editing event,
 * then compare events, values and row orders after each step. The new-item row keeps an edit in a
 * record of its own, which is added to the data only when posted. Other tests build controllers
 * whose provider, field and view hook answers are set per case, to check the edit-value text path
 * and the rules for who may change a value.
 */
#include "ControllerTestSupport.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace ui {
namespace {

using test::Text;
using test::TNoticeLog;
using test::TTestDataController;
using Strings = std::vector<std::string>;

// Item 0 a number, item 1 a name; records 0..4 hold 10, 20, 30, 40, 50 and a, b, c, d, e. Every editing event is
// logged by name.
class ControllerEditing : public ::testing::Test {
protected:
    ControllerEditing() {
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        FController.AddTypedItem(&TuiStringValueType::Instance());
        const char* names[] = {"a", "b", "c", "d", "e"};
        for (int32_t i = 0; i < 5; ++i) {
            // Record i holds (i + 1) * 10 and the i-th name, so record 2 is 30 and "c".
            FController.AddRecord({(i + 1) * 10, Text(names[i])});
        }
        LogEvents();
    }

    void LogEvents() {
        // Builds one handler per event name. Each handler pushes its own name onto `FEvents`.
        auto logged = [this](const char* name) {
            return [this, name](TuiCustomDataController&) { FEvents.push_back(name); };
        };
        FController.SetOnBeforeInsert(logged("BeforeInsert"));
        FController.SetOnAfterInsert(logged("AfterInsert"));
        FController.SetOnBeforePost(logged("BeforePost"));
        FController.SetOnAfterPost(logged("AfterPost"));
        FController.SetOnBeforeCancel(logged("BeforeCancel"));
        FController.SetOnAfterCancel(logged("AfterCancel"));
        FController.SetOnAfterDelete(logged("AfterDelete"));
        FController.SetOnNewRecord([this](TuiCustomDataController&, int32_t record) {
            FEvents.push_back("NewRecord " + std::to_string(record));
        });
        FController.SetOnBeforeDelete([this](TuiCustomDataController&, int32_t record) {
            FEvents.push_back("BeforeDelete " + std::to_string(record));
        });
    }

    // Reads item 1 of a record as narrow text, for comparing names.
    std::string Name(int32_t record) { return rtl::VarToAnsiStr(FController.GetValue(record, 1)); }
    // Lists the record index of each row in row order. With sorting or grouping this differs from
    // 0, 1, 2 and so on.
    std::vector<int32_t> RowRecords() {
        std::vector<int32_t> records;
        for (int32_t row = 0; row < FController.GetRowCount(); ++row) {
            records.push_back(FController.GetRowInfo(row).RecordIndex);
        }
        return records;
    }

    TTestDataController FController;
    Strings FEvents;
};

TEST_F(ControllerEditing, AnUntouchedInsertIsMadeOnceAndCancelledByPost) {
    FController.ChangeFocusedRowIndex(2);
    // The new record takes index 2, before the focused record, so "c" moves to 3. The second
    // `Insert` makes no further record while the first is untouched.
    FController.Insert();
    FController.Insert();
    EXPECT_EQ(FController.GetRecordCount(), 6) << "the second insert keeps the untouched record";
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 2);
    EXPECT_TRUE(FController.GetValue(2, 0).IsNull());
    EXPECT_EQ(FController.GetEditState(), TuiDataEditState{dceInsert});
    EXPECT_EQ(FEvents, (Strings{"BeforeInsert", "NewRecord 2", "AfterInsert"}));

    FEvents.clear();
    // Posting a record nothing was typed into cancels it, so "c" returns to index 2.
    FController.Post();
    EXPECT_EQ(FController.GetRecordCount(), 5);
    EXPECT_EQ(Name(2), "c");
    EXPECT_EQ(FEvents, (Strings{"BeforeCancel", "AfterCancel"}));
    EXPECT_TRUE(FController.GetEditState().IsEmpty());

    FEvents.clear();
    FController.Insert();
    // Passing true posts the untouched insert anyway, keeping an empty record.
    FController.Post(true);
    EXPECT_EQ(FController.GetRecordCount(), 6);
    EXPECT_TRUE(FController.GetValue(2, 1).IsNull());
    EXPECT_EQ(FEvents, (Strings{"BeforeInsert", "NewRecord 2", "AfterInsert", "BeforePost", "AfterPost"}));
}

TEST_F(ControllerEditing, CancellingAnEditRestoresEveryValueAsOneDataNotice) {
    FController.ChangeFocusedRowIndex(3);
    TNoticeLog log(FController);
    // The first changed value starts the edit on the focused record 3 and saves a copy of its
    // values.
    EXPECT_TRUE(FController.SetEditValue(0, 99, evsValue));
    EXPECT_TRUE(FController.SetEditValue(1, Text("z"), evsValue));
    EXPECT_EQ(FController.GetEditState(), (TuiDataEditState{dceEdit, dceChanging, dceModified}));
    EXPECT_EQ(rtl::VarToInteger(FController.GetEditValue(0, evsValue)), 99);
    log.Entries.clear();
    // Every value comes back from the saved copy, and the view gets one notice for all data rather
    // than one per item.
    FController.Cancel();
    EXPECT_EQ(rtl::VarToInteger(FController.GetValue(3, 0)), 40);
    EXPECT_EQ(Name(3), "d");
    EXPECT_EQ(FEvents, (Strings{"BeforeCancel", "AfterCancel"}));
    EXPECT_EQ(log.Entries, (Strings{"data 4 -1 -1"}));
    EXPECT_EQ(FController.GetEditState(), TuiDataEditState{});
    EXPECT_EQ(FController.Provider().SavedRecordIndex(), 0) << "the saved copy goes with the edit";
}

TEST_F(ControllerEditing, EditValuesFromEditorTextsAndWithoutARecord) {
    FController.ChangeFocusedRowIndex(1);
    // An empty editor text becomes Null.
    FController.SetEditValue(1, Text(""), evsText);
    EXPECT_TRUE(FController.GetValue(1, 1).IsNull());
    FController.SetEditValue(1, Text(""), evsValue);
    EXPECT_FALSE(FController.GetValue(1, 1).IsNull()) << "an empty value from code stays a text";
    FController.Post();
    EXPECT_EQ(FEvents, (Strings{"BeforePost", "AfterPost"}));

    FController.ChangeFocusedRowIndex(-1);
    // With no focused record, there is no record to read an edit value from, and the call throws
    // with this message.
    EXPECT_EQ(test_support::MessageOf([&] { FController.GetEditValue(0, evsValue); }), "RecordIndex out of range");

    // With immediate post, each accepted edit value is posted as soon as it is set.
    FController.SetOptions({dcoImmediatePost});
    FController.ChangeFocusedRowIndex(0);
    FController.SetEditValue(0, 5, evsValue);
    EXPECT_FALSE(FController.IsEditingRecord()) << "posted at once";
    EXPECT_EQ(rtl::VarToInteger(FController.GetValue(0, 0)), 5);
}

// A view that hears the edit value's text: it logs each call and, with a reply, handles the text by replacing it.
class TEditTextHookController : public TTestDataController {
public:
    // Records every call. Without a reply it defers to the base hook, which handles nothing. With
    // a reply it replaces the text and reports it handled.
    bool GetEditValueTextHook(int32_t itemIndex, rtl::UnicodeString& text) override {
        Calls.push_back({itemIndex, text});
        if (!Reply) {
            return TTestDataController::GetEditValueTextHook(itemIndex, text);
        }
        text = *Reply;
        return true;
    }

    std::optional<rtl::UnicodeString> Reply;
    std::vector<std::pair<int32_t, rtl::UnicodeString>> Calls;
};

TEST(ControllerEditValueText, TheEditorsTextGoesThroughTheViewsHook) {
    struct Case {
        const char* name;
        int32_t item;
        TuiDataEditValueSource source;
        std::optional<rtl::UnicodeString> reply;
        bool asked;
        rtl::Variant expected;
    };
    // Item 0 holds 20, item 1 a text with characters no byte code page has, item 2 nothing.
    const rtl::UnicodeString wide = u"\u4E2D\u6587 \u00E9";
    const Case cases[] = {
        {"a value is not text", 0, evsValue, u"x", false, 20},
        {"not handled keeps the value", 0, evsText, std::nullopt, true, 20},
        {"handled gives the view's text", 0, evsText, u"twenty", true, rtl::Variant(u"twenty")},
        {"an empty handled text is Null", 0, evsText, u"", true, rtl::Variant::Null()},
        {"the text keeps every character", 1, evsText, wide + u"!", true, rtl::Variant(wide + u"!")},
        {"a text left as it was keeps the value", 0, evsText, u"20", true, 20},
        {"Null offers an empty text", 2, evsText, u"", true, rtl::Variant::Null()},
    };
    for (const Case& c : cases) {
        // A fresh controller per case, so `Calls` holds only that case's call.
        TEditTextHookController controller;
        controller.AddTypedItem(&TuiIntegerValueType::Instance());
        controller.AddTypedItem(&TuiWideStringValueType::Instance());
        controller.AddTypedItem(&TuiIntegerValueType::Instance());
        controller.AddRecord({20, rtl::Variant(wide)});
        controller.ChangeFocusedRowIndex(0);
        controller.Reply = c.reply;
        const rtl::Variant value = controller.GetEditValue(c.item, c.source);
        EXPECT_EQ(value.VarType(), c.expected.VarType()) << c.name;
        EXPECT_TRUE(rtl::VarToStr(value) == rtl::VarToStr(c.expected)) << c.name;
        if (c.asked) {
            ASSERT_EQ(controller.Calls.size(), 1u) << c.name;
            EXPECT_EQ(controller.Calls[0].first, c.item) << c.name;
            EXPECT_TRUE(controller.Calls[0].second == rtl::VarToStr(controller.GetValue(0, c.item)))
                << c.name << ": the hook hears the value's text";
        } else {
            EXPECT_TRUE(controller.Calls.empty()) << c.name;
        }
    }
}

// Who may change an item's value: the provider, the view (GetItemEditingHook) and the field, each set per test.
class TEditRuleController;

class TEditRuleProvider : public TuiCustomDataProvider {
    RTL_DECLARE_CLASS(TEditRuleProvider, TuiCustomDataProvider)
public:
    using TuiCustomDataProvider::TuiCustomDataProvider;
    bool CanModify() const override;
};

// A field that is always editable when the controller says so and follows the view's answer.
class TEditRuleField : public TuiCustomDataField {
    RTL_DECLARE_CLASS(TEditRuleField, TuiCustomDataField)
public:
    using TuiCustomDataField::TuiCustomDataField;
    bool IsAlwaysEditable() const override;
    bool CanModify(bool editingHook) const override {
        return editingHook && TuiCustomDataField::CanModify(editingHook);
    }
};

// The factories make its provider and field the classes above, and those read the three flags
// below through their controller.
class TEditRuleController : public TTestDataController {
public:
    const rtl::TMetaclass& GetDataProviderClass() const override { return TEditRuleProvider::StaticClass(); }
    const rtl::TMetaclass& GetFieldClass() const override { return TEditRuleField::StaticClass(); }
    bool GetItemEditingHook(int32_t) override { return ViewAllowsEditing; }

    bool ProviderAllowsChanges = true;
    bool ViewAllowsEditing = true;
    bool AlwaysEditable = false;
};

bool TEditRuleProvider::CanModify() const {
    // The cast holds only because `TEditRuleController` alone creates this provider through its
    // factory.
    return static_cast<TEditRuleController&>(DataController()).ProviderAllowsChanges;
}

bool TEditRuleField::IsAlwaysEditable() const {
    // The cast holds only because `TEditRuleController` alone creates this field through its
    // factory.
    return static_cast<TEditRuleController&>(DataController()).AlwaysEditable;
}

TEST(ControllerCanModifyItem, TheProviderTheViewAndTheFieldEachHaveTheirSay) {
    struct Case {
        const char* name;
        bool providerAllows;
        bool viewAllows;
        bool alwaysEditable;
        bool modifies;
    };
    // An always-editable field outranks a read-only provider but not a view that refuses.
    const Case cases[] = {
        {"everyone agrees", true, true, false, true},
        {"a read-only provider", false, true, false, false},
        {"an always editable field under a read-only provider", false, true, true, true},
        {"the view's answer reaches the field", true, false, false, false},
        {"an always editable field still hears the view", false, false, true, false},
    };
    for (const Case& c : cases) {
        TEditRuleController controller;
        controller.AddTypedItem(&TuiIntegerValueType::Instance());
        controller.AddRecord({20});
        controller.ChangeFocusedRowIndex(0);
        controller.ProviderAllowsChanges = c.providerAllows;
        controller.ViewAllowsEditing = c.viewAllows;
        controller.AlwaysEditable = c.alwaysEditable;
        EXPECT_EQ(controller.CanModifyItem(0), c.modifies) << c.name;
        // When allowed, `CanModifyItem` already starts the edit of the focused record.
        EXPECT_EQ(controller.IsEditingRecord(), c.modifies) << c.name << ": an allowed change starts the edit";
        EXPECT_EQ(controller.SetEditValue(0, 7, evsValue), c.modifies) << c.name;
    }
}

TEST_F(ControllerEditing, TheEditedRecordKeepsItsPlaceInTheSortedRows) {
    // Ascending by value, so rows follow records 0 to 4 before the insert.
    FController.ChangeSortOrder(0, soAscending);
    FController.ChangeFocusedRowIndex(2);
    FController.Insert();
    // The new record takes index 2 and shifts the old 2 to 4 up to 3 to 5. While it is edited it
    // keeps row 2, although 1000 would sort last.
    FController.SetEditValue(0, 1000, evsValue);
    EXPECT_EQ(RowRecords(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5})) << "inserted before the record of its row";
    FController.Post();
    EXPECT_EQ(RowRecords(), (std::vector<int32_t>{0, 1, 3, 4, 5, 2})) << "sorted once posted";

    FController.ChangeFocusedRowIndex(0);
    // The appended record is index 6. It stays on the last row until posted, and -5 then sorts it
    // first.
    FController.Append();
    FController.SetEditValue(0, -5, evsValue);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 6);
    EXPECT_EQ(RowRecords().back(), 6) << "appended after all rows, whatever its value";
    FController.Post();
    EXPECT_EQ(RowRecords().front(), 6);
}

// The record an edited or inserted record keeps its place next to is the one after it; when fewer records remain,
// the sort must not read that record.
TEST_F(ControllerEditing, TheEditGoesOnWhenTheRecordItStandsBeforeIsGone) {
    FController.ChangeSortOrder(0, soAscending);
    // Runs once editing record 1 and once inserting before it. Shrinking to two records removes
    // the record after it in both passes.
    for (const bool inserting : {false, true}) {
        SCOPED_TRACE(inserting ? "inserting" : "editing");
        // Rebuilds the five records with only the number item set.
        FController.SetRecordCount(0);
        for (int32_t value = 10; value <= 50; value += 10) {
            FController.AddRecord({value});
        }
        FController.ChangeFocusedRowIndex(1);
        if (inserting) {
            FController.Insert();
        } else {
            FController.Edit();
        }
        // After this, no record follows the edited one, yet the edit goes on and keeps index 1.
        FController.SetRecordCount(2);
        EXPECT_EQ(FController.Provider().IsInserting(), inserting);
        EXPECT_EQ(FController.GetEditingRecordIndex(), 1);
        // Placed by its values now: the new record, empty, sorts first.
        EXPECT_EQ(RowRecords(), inserting ? (std::vector<int32_t>{1, 0}) : (std::vector<int32_t>{0, 1}));
        FController.Cancel();
    }
}

TEST_F(ControllerEditing, AnAppendInAGroupTakesTheLastRowsGroupingValue) {
    // Record 4 is renamed "a", so records 0 and 4 share group "a".
    FController.SetValue(4, 1, Text("a"));
    FController.Groups().ChangeItemGroupIndex(1, 0);
    FController.Groups().FullExpand();
    // The appended record copies the name of the row above it, the last data row, because the
    // fixture's options include assigning grouping values.
    FController.Append();
    const int32_t appended = FController.GetFocusedRecordIndex();
    EXPECT_EQ(appended, 5);
    EXPECT_EQ(Name(appended), Name(FController.GetRowInfo(FController.GetRowCount() - 2).RecordIndex));
    FController.Cancel();
    EXPECT_EQ(FController.GetRecordCount(), 5);

    // Clearing the options drops `dcoAssignGroupingValues`, so nothing is copied.
    FController.SetOptions({});
    FController.Append();
    EXPECT_TRUE(FController.GetValue(5, 1).IsNull()) << "without dcoAssignGroupingValues";
}

TEST_F(ControllerEditing, TheNewItemRowTypesIntoItsOwnRecordUntilPosted) {
    FController.SetOptions({dcoInsertOnNewItemRowFocusing});
    FController.SetUseNewItemRowForEditing(true);
    FController.ChangeFocusedRowIndex(1);
    // Focusing the new-item row leaves no data row focused and, with the insert option, starts an
    // insert in the new-item record. The record count does not change.
    FController.SetNewItemRowFocused(true);
    EXPECT_EQ(FController.GetFocusedRowIndex(), -1);
    EXPECT_TRUE(FController.IsEditingNewItemRow());
    const int32_t newItemRecord = FController.GetNewItemRecordIndex();
    EXPECT_EQ(FController.Provider().EditingRecordIndex(), newItemRecord);
    EXPECT_EQ(FController.GetRecordCount(), 5) << "focusing inserts into the new-item record";

    FController.SetEditValue(0, 60, evsValue);
    FController.SetEditValue(1, Text("f"), evsValue);
    // Posting copies the typed values into a new record 5 and empties the new-item record again.
    FController.Post();
    EXPECT_EQ(FController.GetRecordCount(), 6);
    EXPECT_EQ(rtl::VarToInteger(FController.GetValue(5, 0)), 60);
    EXPECT_EQ(Name(5), "f");
    EXPECT_TRUE(FController.GetValue(newItemRecord, 0).IsNull()) << "the row is empty again";
    EXPECT_TRUE(FController.GetValue(newItemRecord, 1).IsNull());

    // The edit's saved copy must not land in the new-item record.
    FController.ChangeFocusedRowIndex(3);
    EXPECT_FALSE(FController.NewItemRowFocused());
    FController.SetEditValue(1, Text("x"), evsValue);
    EXPECT_TRUE(FController.GetValue(newItemRecord, 1).IsNull());
    EXPECT_TRUE(FController.GetValue(newItemRecord, 0).IsNull());
    FController.Cancel();
    EXPECT_EQ(Name(3), "d");
    EXPECT_EQ(rtl::VarToInteger(FController.GetValue(3, 0)), 40);
}

TEST_F(ControllerEditing, LeavingTheNewItemRowPostsOrDropsItsEdit) {
    FController.SetUseNewItemRowForEditing(true);
    FController.SetNewItemRowFocused(true);
    EXPECT_FALSE(FController.IsEditingRecord()) << "without dcoInsertOnNewItemRowFocusing nothing starts";
    // `Insert` starts the new-item edit by hand. Leaving the row with nothing typed drops it.
    FController.Insert();
    FController.SetNewItemRowFocused(false);
    EXPECT_EQ(FController.GetRecordCount(), 5) << "an untouched row adds nothing";
    FController.SetNewItemRowFocused(true);
    EXPECT_TRUE(FController.GetEditValue(0, evsValue).IsNull());
    FController.SetEditValue(1, Text("g"), evsValue);
    // Moving to a data row with a typed value posts it as record 5.
    FController.ChangeFocusedRowIndex(0);
    EXPECT_EQ(FController.GetRecordCount(), 6);
    EXPECT_EQ(Name(5), "g");
}

// The user enters rows one after another in the new-item row; one the filter hides must not take the focus away.
// Going up from the first row into the new-item row with a cell of that row changed: the change is posted first, and
// what is typed next goes into the new row, not into the record left behind.
TEST_F(ControllerEditing, EnteringTheNewItemRowPostsTheEditOfTheRowLeft) {
    FController.SetUseNewItemRowForEditing(true);
    FController.ChangeFocusedRowIndex(0);
    FController.SetEditValue(1, Text("changed"), evsValue);
    FEvents.clear();
    // Entering the new-item row posts the edit of the row left behind.
    FController.SetNewItemRowFocused(true);
    EXPECT_EQ(FEvents, (Strings{"BeforePost", "AfterPost"}));
    EXPECT_FALSE(FController.IsEditingRecord());

    // Typed after entering, the value goes into the new-item record, so record 0 keeps "changed".
    FController.SetEditValue(1, Text("typed"), evsValue);
    EXPECT_EQ(Name(0), "changed");
    FController.Post();
    EXPECT_EQ(FController.GetRecordCount(), 6);
    EXPECT_EQ(Name(5), "typed");
}

TEST_F(ControllerEditing, ARowTheFilterHidesLeavesTheFocusInTheNewItemRow) {
    // Keeps values below 55, so a new 60 is hidden once posted.
    FController.SetOnFilterRecord([this](TuiCustomDataController&, int32_t record, bool& accept) {
        accept = rtl::VarToInteger(FController.GetValue(record, 0)) < 55;
    });
    FController.SetUseNewItemRowForEditing(true);
    FController.ChangeFocusedRowIndex(2);
    FController.SetNewItemRowFocused(true);
    FController.Insert();
    FController.SetEditValue(0, 60, evsValue);
    // The posted record is filtered out, and the focus stays in the new-item row instead of moving
    // to a data row.
    FController.Post();
    EXPECT_EQ(FController.GetRecordCount(), 6);
    EXPECT_EQ(FController.GetRowCount(), 5) << "the new record is filtered out";
    EXPECT_TRUE(FController.NewItemRowFocused());
    EXPECT_EQ(FController.GetFocusedRowIndex(), -1);

    // Outside the new-item row, a filter that takes the focused record away still focuses the first row.
    FController.ChangeFocusedRowIndex(3);
    // Record 3, now 70, is hidden, and the focus falls back to row 0.
    FController.SetValue(3, 0, 70);
    EXPECT_EQ(FController.GetFocusedRowIndex(), 0);

    // Inside a locate the provider focuses the row it finds; the first row is not forced on it.
    FController.ChangeFocusedRowIndex(2);
    // Inside a locate, a filter that hides the focused row (value 30 under a limit of 25) leaves
    // no row focused when the locate ends.
    FController.Provider().EnterLocate();
    FController.SetOnFilterRecord([this](TuiCustomDataController&, int32_t record, bool& accept) {
        accept = rtl::VarToInteger(FController.GetValue(record, 0)) < 25;
    });
    FController.Provider().LeaveLocate();
    EXPECT_EQ(FController.GetFocusedRowIndex(), -1);
}

TEST_F(ControllerEditing, EnsuringAFocusedRowLeavesTheNewItemRowBeingEdited) {
    FController.SetUseNewItemRowForEditing(true);
    FController.SetNewItemRowFocused(true);
    FController.Insert();
    FController.SetEditValue(1, Text("f"), evsValue);
    // The new-item row counts as focused while it is being edited. Nothing moves and nothing is
    // posted.
    FController.EnsureRowFocused();
    EXPECT_EQ(FController.GetFocusedRowIndex(), -1);
    EXPECT_TRUE(FController.IsEditingNewItemRow());
    EXPECT_EQ(FController.GetRecordCount(), 5) << "nothing posted";

    FController.SetNewItemRowFocused(false);
    // Outside the new-item row, the first row is focused.
    FController.EnsureRowFocused();
    EXPECT_EQ(FController.GetFocusedRowIndex(), 0);
}

// Sorting that focuses the top row takes the focus from the new-item row: one row is focused, never two.
TEST_F(ControllerEditing, FocusingTheTopRowAfterSortingLeavesTheNewItemRow) {
    FController.SetOptions({dcoFocusTopRowAfterSorting});
    FController.SetUseNewItemRowForEditing(true);
    FController.SetNewItemRowFocused(true);
    TNoticeLog log(FController);
    // The top-row option moves the focus out of the new-item row to row 0. The log must carry a
    // row notice of that form.
    FController.ChangeSortOrder(0, soDescending);
    EXPECT_EQ(FController.GetFocusedRowIndex(), 0);
    EXPECT_FALSE(FController.NewItemRowFocused());
    EXPECT_FALSE(FController.IsEditingNewItemRow());
    EXPECT_NE(std::find(log.Entries.begin(), log.Entries.end(), "row 0 -1"), log.Entries.end());
}

// A new filter cancels the pending edit: the rows it leaves are the records as they were.
// With the rows grouped and filtered and no row focused, the recalculation that an insert starts focuses the first
// row itself; asking first would post the untouched insert, which cancels it and removes its record while the rows
// are being computed: the insert was lost and the rows named a record that no longer existed.
TEST_F(ControllerEditing, AnInsertSurvivesTheRecalculationThatFocusesTheFirstRow) {
    // The new record takes the group of record 0, the last group: the first row is another group's.
    FController.SetValue(0, 1, Text("z"));
    FController.Groups().ChangeItemGroupIndex(1, 0);
    FController.SetOnFilterRecord([](TuiCustomDataController& controller, int32_t record, bool& accept) {
        const rtl::Variant value = controller.GetValue(record, 0);
        accept = value.IsNull() || rtl::VarToInt64(value) != 30;
    });
    // A post with nothing to post leaves the filter's focus check due, as after an edit the filter hides.
    FController.Post();
    // No row is focused, so the insert lands at record 0, and the rows are recalculated under
    // grouping and filtering.
    FController.ChangeFocusedRowIndex(-1);
    FEvents.clear();
    FController.Insert();
    EXPECT_EQ(FController.GetRecordCount(), 6);
    EXPECT_TRUE(FController.Provider().IsInserting());
    EXPECT_EQ(FEvents, (Strings{"BeforeInsert", "NewRecord 0", "AfterInsert"}));
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0);
    // Every row must name a record that exists after the insert.
    for (int32_t row = 0; row < FController.GetRowCount(); ++row) {
        EXPECT_LT(FController.GetRowInfo(row).RecordIndex, FController.GetRecordCount()) << "row " << row;
    }
}

TEST_F(ControllerEditing, ChangingTheFilterCancelsThePendingEdit) {
    const auto acceptAll = [](TuiCustomDataController&, int32_t, bool& accept) { accept = true; };
    FController.ChangeFocusedRowIndex(1);
    FController.SetEditValue(1, Text("x"), evsValue);
    // Setting a filter cancels the edit of record 1, so its name stays "b".
    FController.SetOnFilterRecord(acceptAll);
    EXPECT_FALSE(FController.IsEditingRecord());
    EXPECT_EQ(Name(1), "b");

    FController.ChangeFocusedRowIndex(4);
    FController.Append();
    FController.SetEditValue(1, Text("f"), evsValue);
    FEvents.clear();
    // The appended record is cancelled and removed, and the focus returns to row 4, where it was
    // before the append.
    FController.SetOnFilterRecord(acceptAll);
    EXPECT_EQ(FEvents, (Strings{"BeforeCancel", "AfterCancel"}));
    EXPECT_EQ(FController.GetRecordCount(), 5) << "the appended record goes";
    EXPECT_EQ(FController.GetFocusedRowIndex(), 4);
}

TEST_F(ControllerEditing, DeletingFocusesTheNearestRecord) {
    // Three records remain: a, b and c.
    FController.SetRecordCount(3);
    FController.ChangeFocusedRowIndex(2);
    // Deleting the last record focuses the record before it, the new last one.
    FController.DeleteFocused();
    EXPECT_EQ(FController.GetRecordCount(), 2);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 1) << "the new last record";
    EXPECT_EQ(FEvents, (Strings{"BeforeDelete 2", "AfterDelete"}));

    FController.ChangeFocusedRowIndex(0);
    // Deleting the first record focuses the record after it, which now has index 0 and the name
    // "b".
    FController.DeleteFocused();
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0);
    EXPECT_EQ(Name(0), "b");
}

// The only row has no neighbour to take the focus: deleting it must not ask for one.
TEST_F(ControllerEditing, DeletingTheOnlyRowLeavesNoRowFocused) {
    // Only record 2 ("c") passes, so it is the only row.
    FController.SetOnFilterRecord([](TuiCustomDataController& controller, int32_t record, bool& accept) {
        accept = rtl::VarToAnsiStr(controller.GetValue(record, 1)) == "c";
    });
    FController.ChangeFocusedRowIndex(0);
    FController.DeleteFocused();
    EXPECT_EQ(FController.GetRecordCount(), 4);
    EXPECT_EQ(Name(0) + Name(1) + Name(2) + Name(3), "abde");
    EXPECT_EQ(FController.GetFocusedRowIndex(), -1);

    FController.SetOnFilterRecord(nullptr);
    FController.SetRecordCount(1);
    FController.ChangeFocusedRowIndex(0);
    FEvents.clear();
    // Without multiselect, deleting the selection deletes the focused record.
    FController.DeleteSelection();
    EXPECT_EQ(FController.GetRecordCount(), 0);
    EXPECT_EQ(FController.GetFocusedRowIndex(), -1);
    EXPECT_EQ(FEvents, (Strings{"BeforeDelete 0", "AfterDelete"}));
}

TEST_F(ControllerEditing, AGroupRowDeletesItsRecordsLastFirst) {
    // Record 3 is renamed "a", so group "a" holds records 0 and 3, and row 0 is its group row.
    FController.SetValue(3, 1, Text("a"));
    FController.Groups().ChangeItemGroupIndex(1, 0);
    FController.ChangeFocusedRowIndex(0);
    EXPECT_EQ(FController.GetRowInfo(0).Level, 0);
    // Deleting a group row removes its records from the highest index down, so the index still to
    // delete is not shifted.
    FController.DeleteFocused();
    EXPECT_EQ(FEvents, (Strings{"BeforeDelete 3", "AfterDelete", "BeforeDelete 0", "AfterDelete"}));
    EXPECT_EQ(FController.GetRecordCount(), 3);
    EXPECT_EQ(Name(0), "b");
}

TEST_F(ControllerEditing, DeletingASelection) {
    FController.SetMultiSelect(true);
    FController.ChangeFocusedRowIndex(1);
    FController.ClearSelection();
    // With an empty selection, no event fires and nothing is deleted.
    FController.DeleteSelection();
    EXPECT_EQ(FController.GetRecordCount(), 5) << "nothing selected, nothing deleted";
    EXPECT_TRUE(FEvents.empty());

    FController.ChangeRowSelection(0, true);
    FController.ChangeRowSelection(3, true);
    // Rows 0 and 3 are deleted highest first. The focused "b" moves from index 1 to 0.
    FController.DeleteSelection();
    EXPECT_EQ(FEvents, (Strings{"BeforeDelete 3", "AfterDelete", "BeforeDelete 0", "AfterDelete"}));
    EXPECT_EQ(FController.GetRecordCount(), 3);
    EXPECT_EQ(FController.GetSelectedRowCount(), 0);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0) << "the focused record b, now first";
    EXPECT_EQ(Name(0), "b");
}

// The selection is left alone while its records go, then cleared once: each record deleted used to shrink it to the
// remaining records, a scan of the selection per record.
TEST_F(ControllerEditing, TheSelectionIsNotCheckedWhileItIsDeleted) {
    FController.SetMultiSelect(true);
    // Selects records b, d and e.
    for (const int32_t row : {1, 3, 4}) {
        FController.ChangeRowSelection(row, true);
    }
    std::vector<int32_t> selectedAfterEachDelete;
    FController.SetOnAfterDelete([&](TuiCustomDataController& controller) {
        // The range check made during the deletion keeps all three entries. They are cleared once
        // the deletion ends, leaving a and c.
        controller.DataControllerInfo().CheckSelectionRange();
        selectedAfterEachDelete.push_back(controller.GetSelectedRowCount());
    });
    FController.DeleteSelection();
    EXPECT_EQ(selectedAfterEachDelete, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(FController.GetSelectedRowCount(), 0);
    EXPECT_EQ(FController.GetRecordCount(), 2);
    EXPECT_EQ(Name(0) + Name(1), "ac");

    // Outside a deletion the check drops the entries of records that are gone.
    FController.ChangeRowSelection(1, true);
    FController.SetOnAfterDelete(nullptr);
    FController.DeleteRecord(1);
    EXPECT_EQ(FController.GetSelectedRowCount(), 0);
}

// The bookmark names a record: records deleted or inserted before it move it, and the bookmark moves with it.
TEST_F(ControllerEditing, TheBookmarkStaysOnItsRecordWhileRecordsBeforeItComeAndGo) {
    FController.ChangeFocusedRowIndex(3);
    // The bookmark is taken on record 3, "d".
    FController.SaveBookmark();
    FController.ChangeFocusedRowIndex(1);
    // Deleting "b" moves "d" down to index 2, and the bookmark follows it.
    FController.DeleteFocused();
    ASSERT_TRUE(FController.IsBookmarkAvailable());
    EXPECT_EQ(Name(FController.GetBookmarkRecordIndex()), "d");

    FController.ChangeFocusedRowIndex(0);
    // An insert at index 0 shifts "d" up one, and the cancel shifts it back.
    FController.Insert();
    EXPECT_EQ(Name(FController.GetBookmarkRecordIndex()), "d");
    FController.Cancel();
    EXPECT_EQ(Name(FController.GetBookmarkRecordIndex()), "d");

    FController.ChangeFocusedRowIndex(0);
    EXPECT_TRUE(FController.GotoBookmark());
    EXPECT_EQ(Name(FController.GetFocusedRecordIndex()), "d");
    // Records after it leave it where it is.
    FController.ChangeFocusedRowIndex(3);
    FController.DeleteFocused();
    EXPECT_EQ(Name(FController.GetBookmarkRecordIndex()), "d");
}

TEST_F(ControllerEditing, InsertingIntoAnEmptyControllerAndCancelling) {
    FController.SetRecordCount(0);
    // With no records, the insert makes record 0 and focuses it. The cancel removes it and leaves
    // no row focused.
    FController.Insert();
    EXPECT_EQ(FController.GetRecordCount(), 1);
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0);
    FController.Cancel();
    EXPECT_EQ(FController.GetRecordCount(), 0);
    EXPECT_EQ(FController.GetFocusedRowIndex(), -1);
    EXPECT_EQ(FController.GetEditOperations(), (TuiDataEditOperations{dceoAppend, dceoEdit, dceoInsert, dceoShowEdit}));
}

} // namespace
} // namespace ui
