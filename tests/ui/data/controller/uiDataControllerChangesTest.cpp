/*
 * Checks how the test controller turns value, count, selection and focus changes into notices for
 * the view and into its events. Each test drives the controller through public calls and compares
 * the lines that `TNoticeLog` or a local handler collects. Changes made between `BeginUpdate` and
 * `EndUpdate` are merged into one notice that is delivered at the outermost `EndUpdate`. Some
 * events are held back while the owner component streams, and `CheckDeferredChanges` delivers them
 * afterwards. A notice that fails in the view is dropped, and the notifying state is reset so that
 * the next change starts fresh.
 */
#include "ControllerTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/links/uiDataListenerLink.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace ui {
namespace {

using rtl::Variant;
using test::TNoticeLog;
using test::TTestDataController;

using StringList = std::vector<std::string>;

// A controller with three Integer items and four records, and the log of its notices.
class DataChanges : public ::testing::Test {
protected:
    // The log is cleared last so that each test sees only the notices caused by its own calls, not
    // those from building the items and records.
    DataChanges() {
        for (int i = 0; i < 3; ++i) {
            FController.AddTypedItem(&TuiIntegerValueType::Instance());
        }
        FController.SetRecordCount(4);
        FLog.Entries.clear();
    }

    TTestDataController FController;
    // Declared after `FController` so that the controller already exists when the log attaches to
    // it.
    TNoticeLog FLog{FController};
};

TEST_F(DataChanges, ChangesInsideOneLockArriveAsOneNoticeThatCoversThemAll) {
    // Each call: record, item; a record of -1 means SetRecordCount(3) instead.
    struct TCase {
        const char* Name;
        std::vector<std::pair<int32_t, int32_t>> Calls;
        std::string Expected;
    };
    // Read with the first case: value (1, 2) alone gives item 2 and record 1 after the leading
    // number. A second item of the same record drops the item. A second record, or a count change
    // anywhere in the batch, drops both.
    const TCase cases[] = {
        {"one item", {{1, 2}}, "data 0 2 1"},
        {"one item twice", {{1, 2}, {1, 2}}, "data 0 2 1"},
        {"two items of one record", {{1, 0}, {1, 2}}, "data 1 -1 1"},
        {"items a, b, c of one record", {{2, 0}, {2, 1}, {2, 2}}, "data 1 -1 2"},
        {"records 1 and 2", {{1, 0}, {2, 0}}, "data 4 -1 -1"},
        {"records 1, 2, 2", {{1, 0}, {2, 0}, {2, 0}}, "data 4 -1 -1"},
        {"records 1, 2, 1 with one item", {{1, 1}, {2, 1}, {1, 1}}, "data 4 -1 -1"},
        {"count, then nine values",
         {{-1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         "data 4 -1 -1"},
        {"count, then one value", {{-1, 0}, {0, 0}}, "data 4 -1 -1"},
        {"a value, then the count", {{1, 1}, {-1, 0}}, "data 4 -1 -1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The count is reset on every pass because the count cases shrink it to 3.
        FController.SetRecordCount(4);
        FLog.Entries.clear();
        FController.BeginUpdate();
        for (const auto& [record, item] : c.Calls) {
            if (record < 0) {
                FController.SetRecordCount(3);
            } else {
                FController.SetValue(record, item, Variant(record * 10 + item));
            }
        }
        // Nothing may reach the view while the lock is held, however many calls the case makes.
        EXPECT_TRUE(FLog.Entries.empty());
        FController.EndUpdate();
        EXPECT_EQ(FLog.Entries, StringList{c.Expected});
    }
}

TEST_F(DataChanges, ANoticeNamesOnlyARecordThatExists) {
    // The second argument is the item and the third the record. With no item the notice widens to
    // the whole record 2. With no record (-1) it widens to all data while keeping item 1.
    FController.RecordChanged(dckItem, -1, 2);
    FController.RecordChanged(dckItem, 1, -1);
    FController.RecordChanged(dckRecord, -1, -1);
    EXPECT_EQ(FLog.Entries, (StringList{"data 1 -1 2", "data 4 1 -1", "data 4 -1 -1"}));
}

TEST_F(DataChanges, NestedLocksDeliverAtTheOutermostEnd) {
    FController.BeginUpdate();
    FController.BeginUpdate();
    FController.SetValue(0, 0, Variant(1));
    FController.EndUpdate();
    // After the inner `EndUpdate` one lock is still held, so the change waits.
    EXPECT_EQ(FController.GetInfoLockCount(), 1);
    EXPECT_TRUE(FLog.Entries.empty());
    FController.EndUpdate();
    EXPECT_EQ(FLog.Entries, StringList{"data 0 0 0"});
    // An end without a beginning unlocks nothing.
    FController.EndUpdate();
    EXPECT_EQ(FController.GetInfoLockCount(), 0);
}

// The record event fires only when one notice names a single record. Two items of record 2 give
// item -1. A count change names no record and fires only the data event.
TEST_F(DataChanges, RecordChangedFiresWithTheOneRecordAndDataChangedForEveryNotice) {
    std::vector<std::string> events;
    FController.SetOnRecordChanged([&](TuiCustomDataController&, int32_t record, int32_t item) {
        events.push_back("record " + std::to_string(record) + " " + std::to_string(item));
    });
    FController.SetOnDataChanged([&](rtl::TObject* sender) {
        EXPECT_EQ(sender, &FController);
        events.push_back("data");
    });
    FController.SetValue(3, 1, Variant(5));
    FController.BeginUpdate();
    FController.SetValue(2, 0, Variant(5));
    FController.SetValue(2, 1, Variant(5));
    FController.EndUpdate();
    FController.SetRecordCount(1);
    EXPECT_EQ(events, (StringList{"record 3 1", "data", "record 2 -1", "data", "data"}));

    // A template controller's records are no one's: only the data event fires.
    FController.SetIsTemplate(true);
    events.clear();
    FController.SetValue(0, 1, Variant(7));
    EXPECT_EQ(events, StringList{"data"});
}

TEST_F(DataChanges, EveryKindIsDeliveredInItsOrder) {
    std::vector<std::string> events;
    FController.SetControlNotification(
        [&](TuiUpdateControlInfo& info) { events.push_back(TNoticeLog::Describe(info)); });
    FController.SetOnDataChanged([&](rtl::TObject*) { events.push_back("OnDataChanged"); });
    FController.SetOnGroupingChanged([&](rtl::TObject*) { events.push_back("OnGroupingChanged"); });
    FController.SetOnSortingChanged([&](rtl::TObject*) { events.push_back("OnSortingChanged"); });

    // The order of the expected list is the order in which the controller delivers each kind: the
    // view's data notice, then the data event, then selection, search and bookmark notices, then
    // grouping and sorting events.
    FController.Change(TuiDataControllerChanges::FromBits(0xFFF));
    EXPECT_EQ(events, (StringList{"data 4 -1 -1", "OnDataChanged", "selection", "search", "bookmark",
                                  "OnGroupingChanged", "OnSortingChanged"}));

    events.clear();
    // These three kinds together yield one layout notice for the view, followed by the sorting
    // event.
    FController.Change({dccSortingChanged, dccSummary, dccDetail});
    EXPECT_EQ(events, (StringList{"layout", "OnSortingChanged"}));
    events.clear();
    FController.Change({});
    EXPECT_TRUE(events.empty());
}

TEST(DataChangeEvents, TheGroupingAndSortingEventsWaitWhileTheOwnerIsRead) {
    rtl::TComponent owner(nullptr);
    TTestDataController controller(&owner);
    int events = 0;
    controller.SetOnGroupingChanged([&](rtl::TObject*) { ++events; });
    controller.SetOnSortingChanged([&](rtl::TObject*) { ++events; });
    // While the owner is being read, `Change` delivers neither event. A count of 2 after the state
    // is cleared shows exactly one pair, from the second `Change`.
    owner.SetStreamingState({rtl::TComponentState::csReading});
    controller.Change({dccGroupingChanged, dccSortingChanged});
    EXPECT_EQ(events, 0);
    owner.SetStreamingState({});
    controller.Change({dccGroupingChanged, dccSortingChanged});
    EXPECT_EQ(events, 2);
}

TEST_F(DataChanges, TheSortingEventIsNotReentered) {
    int calls = 0;
    FController.SetOnSortingChanged([&](rtl::TObject*) {
        ++calls;
        // The nested `Change` runs while the handler is still active, and the handler is not
        // called a second time.
        FController.Change({dccSortingChanged});
    });
    FController.Change({dccSortingChanged});
    EXPECT_EQ(calls, 1);
}

TEST(DataChangeEvents, DataEventsWaitWhileTheOwnerLoads) {
    rtl::TComponent owner(nullptr);
    TTestDataController controller(&owner);
    controller.AddTypedItem(&TuiIntegerValueType::Instance());
    controller.SetRecordCount(2);
    int dataChanges = 0;
    int recordChanges = 0;
    int afterSummaries = 0;
    controller.SetOnDataChanged([&](rtl::TObject*) { ++dataChanges; });
    controller.SetOnRecordChanged([&](TuiCustomDataController&, int32_t, int32_t) { ++recordChanges; });
    controller.Summary().SetOnAfterSummary([&](TuiDataSummary&) { ++afterSummaries; });

    // Loading holds back the data event and the after-summary event. `SetValue` here never fires
    // the record event, even once loading ends.
    owner.SetStreamingState({rtl::TComponentState::csLoading});
    controller.SetValue(0, 0, Variant(1));
    controller.SetValue(1, 0, Variant(2));
    controller.Summary().DoAfterSummary();
    EXPECT_EQ(dataChanges, 0);
    EXPECT_EQ(afterSummaries, 0);
    owner.SetStreamingState({});

    // Delivers the held changes once as one data event, with no record event. The second call
    // finds nothing left to deliver.
    controller.CheckDeferredChanges();
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(recordChanges, 0);
    EXPECT_EQ(afterSummaries, 1);
    controller.CheckDeferredChanges();
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(afterSummaries, 1);
}

TEST_F(DataChanges, ANoticeIsFreedAndTheStateResetWhenTheViewRaises) {
    bool raise = true;
    bool notifying = false;
    FController.SetControlNotification([&](TuiUpdateControlInfo&) {
        notifying = FController.IsInControlNotification();
        if (raise) {
            throw std::runtime_error("view failed");
        }
    });
    // The view's exception leaves `SetValue`. The handler saw the controller in its notification,
    // and afterwards the flag is cleared.
    EXPECT_THROW(FController.SetValue(1, 1, Variant(3)), std::runtime_error);
    EXPECT_TRUE(notifying);
    EXPECT_FALSE(FController.IsInControlNotification());

    // The failed notice's change is gone: the next one covers only what came after it.
    raise = false;
    std::vector<std::string> entries;
    FController.SetControlNotification(
        [&](TuiUpdateControlInfo& info) { entries.push_back(TNoticeLog::Describe(info)); });
    FController.SetValue(2, 0, Variant(3));
    // Only record 2, item 0 is named. The earlier change to record 1, item 1 was not kept to merge
    // with this one.
    EXPECT_EQ(entries, StringList{"data 0 0 2"});
}

// A focus notice tells a move of the focus that the user or the program asked for from one that only followed the
// rows: a sort, a filter, a deletion or a cancelled append move the focused record's row, or focus another record,
// without being asked.
TEST_F(DataChanges, AFocusNoticeSaysWhetherTheMoveWasAskedFor) {
    struct TCase {
        const char* Change;
        std::function<void(TTestDataController&)> Make;
        bool Asked;
    };
    const TCase cases[] = {
        {"a row focused", [](TTestDataController& c) { c.ChangeFocusedRowIndex(3); }, true},
        {"a record focused", [](TTestDataController& c) { c.ChangeFocusedRecordIndex(0); }, true},
        {"the last row focused", [](TTestDataController& c) { c.GotoLast(); }, true},
        {"a sort", [](TTestDataController& c) { c.ChangeSortOrder(0, soDescending); }, false},
        {"a filter taking the focused record away",
         [](TTestDataController& c) {
             // With values 10 to 40 and focus on row 1 (value 20), a filter keeping values above
             // 25 hides the focused record.
             c.Filter().AddItem(nullptr, c.GetItem(0), fokGreater, 25, u"25");
             c.Filter().SetActive(true);
         },
         false},
        {"the focused record deleted", [](TTestDataController& c) { c.DeleteFocused(); }, false},
        {"an append cancelled",
         [](TTestDataController& c) {
             // Focuses row 1, then appends again, so the cancel moves the focus back to a record
             // the user did not pick.
             c.Append();
             c.ChangeFocusedRowIndex(1);
             c.Append();
             c.Cancel();
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Change);
        TTestDataController controller;
        controller.AddTypedItem(&TuiIntegerValueType::Instance());
        for (const int value : {10, 20, 30, 40}) {
            controller.AddRecord({Variant(value)});
        }
        // Each case starts on row 1 so that every change in the table moves the focus away from
        // it.
        controller.ChangeFocusedRowIndex(1);
        std::vector<bool> asked;
        controller.SetControlNotification([&asked](TuiUpdateControlInfo& info) {
            if (const auto* focus = dynamic_cast<const TuiFocusedRecordChangedInfo*>(&info)) {
                asked.push_back(focus->MoveAsked());
            }
        });
        c.Make(controller);
        // Only the latest focus notice is judged, because some changes send more than one.
        ASSERT_FALSE(asked.empty()) << "the focus moved";
        EXPECT_EQ(asked.back(), c.Asked);
    }
}

TEST_F(DataChanges, ASelectionNoticeNamesTheRowsOfSingleSelections) {
    FController.SetMultiSelect(true);
    TuiCustomDataControllerInfo& info = FController.DataControllerInfo();
    // Selects only the given rows, as one change.
    const auto selectRows = [&](std::initializer_list<int32_t> rows) {
        FController.BeginUpdate();
        info.ClearSelection();
        for (const int32_t row : rows) {
            info.Selection().Add(-1, row, 0, row);
        }
        FController.EndUpdate();
        return FLog.Entries.back();
    };
    // A notice names the single row selected before and the single row selected after, each once.
    // When several rows are selected, no row is named: {1, 2} and the empty set after it both give
    // a bare notice, and the empty set after {0} names 0.
    EXPECT_EQ(selectRows({3}), "selection 3");
    EXPECT_EQ(selectRows({1}), "selection 3 1");
    EXPECT_EQ(selectRows({1}), "selection 1");
    EXPECT_EQ(selectRows({1, 2}), "selection");
    EXPECT_EQ(selectRows({}), "selection");
    EXPECT_EQ(selectRows({0}), "selection 0");
    EXPECT_EQ(selectRows({}), "selection 0");
}

TEST_F(DataChanges, ShrinkingDropsTheSelectedRowsOfRemovedRecords) {
    TuiCustomDataControllerInfo& info = FController.DataControllerInfo();
    FController.BeginUpdate();
    for (int32_t row = 0; row < 4; ++row) {
        info.Selection().Add(-1, row, 0, row);
    }
    FController.EndUpdate();
    // Shrinking to two records keeps the entries of rows 0 and 1 and drops those of rows 2 and 3.
    FController.SetRecordCount(2);
    ASSERT_EQ(info.GetSelectedCount(), 2);
    EXPECT_EQ(info.GetSelectedRowIndex(1), 1);
    FController.SetRecordCount(0);
    EXPECT_EQ(info.GetSelectedCount(), 0);
}

TEST_F(DataChanges, ListenersMayRemoveThemselvesAndOthersWhileCalled) {
    std::vector<std::string> calls;
    int first = 0;
    int second = 0;
    int third = 0;
    // This listener removes itself and `second`, then adds a new listener under the same data
    // pointer. The new listener first runs on the next change, not in the round that added it.
    FController.AddDataChangedListener(&first, [&](void* data, TuiCustomDataController& controller) {
        EXPECT_EQ(data, &first);
        calls.push_back("first");
        controller.RemoveDataChangedListener(&first);
        controller.RemoveDataChangedListener(&second);
        controller.AddDataChangedListener(&first, [&](void*, TuiCustomDataController&) { calls.push_back("added"); });
    });
    FController.AddDataChangedListener(&second, [&](void*, TuiCustomDataController&) { calls.push_back("second"); });
    FController.AddDataChangedListener(&third, [&](void*, TuiCustomDataController& controller) {
        calls.push_back("third");
        controller.RemoveDataChangedListener(&third);
    });

    // `second` is removed before its turn, so it is skipped. `third` still runs and removes
    // itself.
    FController.SetValue(0, 0, Variant(1));
    EXPECT_EQ(calls, (StringList{"first", "third"}));
    calls.clear();
    FController.SetValue(0, 0, Variant(2));
    EXPECT_EQ(calls, StringList{"added"});
    // Removing by `&first` drops the listener that was added under that pointer.
    FController.RemoveDataChangedListener(&first);
    calls.clear();
    FController.SetValue(0, 0, Variant(3));
    EXPECT_TRUE(calls.empty());
}

TEST(uiDataListenerLink, ALinkTellsWhetherItsControllerStillExists) {
    auto controller = std::make_unique<TTestDataController>();
    TuiDataListenerLink outliving(*controller);
    {
        TuiDataListenerLink shortLived(*controller);
        EXPECT_EQ(shortLived.DataController(), controller.get());
    }
    EXPECT_EQ(outliving.DataController(), controller.get());
    // Destroying the controller clears the link that is still alive, so `DataController` returns
    // null.
    controller.reset();
    EXPECT_EQ(outliving.DataController(), nullptr);
}

} // namespace
} // namespace ui
