/*
 * Tests a controller bound to a record source, together with full loading and saved state. The
 * ProviderMode fixture fills a TMemoryRecordSource with three rows whose integers are 1 to 3 and
 * whose names are a to c, and gives the controller one unbound record. Assigning the source loads
 * the source rows in its place and adds an internal field for the record handles. Values, inserts,
 * deletions and edits go through to the source. Other tests use sources that sort their records
 * themselves or give pointers for native comparison. Key values let selection and expansion follow
 * their records through reloads.
 */
#include "ControllerTestSupport.h"
#include "RecordSourceTestSupport.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/TestSupport.h"
#include "ui/data/controller/provider/uiCustomRecordSource.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace ui {
namespace {

using test::Text;
using test::TMemoryRecordSource;
using test::TTestDataController;

// Two items, a number and a name; GetKeyFields gives the fields named in KeyItems.
class TSourceController : public TTestDataController {
public:
    // Item 0 is the integer and item 1 the name, the same as the source rows' two columns.
    TSourceController() {
        AddTypedItem(&TuiIntegerValueType::Instance());
        AddTypedItem(&TuiStringValueType::Instance());
    }
    // Adds the fields of KeyItems in their order and counts each request, so tests can tell how
    // often the controller asked for keys.
    void GetKeyFields(std::vector<TuiCustomDataField*>& keyFields) override {
        ++KeyFieldRequests;
        for (const int32_t item : KeyItems) {
            keyFields.push_back(&GetItemField(item));
        }
    }
    // RestoreByKeys forces restore by keys. Otherwise the base controller decides.
    bool CanRestoreByKeys() override { return RestoreByKeys || TTestDataController::CanRestoreByKeys(); }

    std::vector<int32_t> KeyItems;
    int KeyFieldRequests = 0;
    bool RestoreByKeys = false;
};

// Reads names in record order, not row order, so sorting leaves the result as it is, "abc" for the
// fixture.
std::string Names(TuiCustomDataController& controller) {
    std::string names;
    for (int32_t record = 0; record < controller.GetRecordCount(); ++record) {
        names += rtl::VarToAnsiStr(controller.GetValue(record, 1));
    }
    return names;
}

class ProviderMode : public ::testing::Test {
protected:
    ProviderMode() {
        for (const char* name : {"a", "b", "c"}) {
            // Each row's integer is one more than the rows already there, so the rows hold 1 "a",
            // 2 "b" and 3 "c".
            FSource.AddRow(static_cast<int32_t>(FSource.Rows.size()) + 1, Text(name));
        }
        // This record exists only until a source is assigned; the loaded rows take its place.
        FController.AddRecord({9, Text("unbound")});
    }

    TMemoryRecordSource FSource;
    TSourceController FController;
};

TEST_F(ProviderMode, AssigningASourceLoadsItsRecordsAndRemovingItClearsThem) {
    EXPECT_FALSE(FController.IsProviderMode());
    FController.SetCustomDataSource(&FSource);
    EXPECT_TRUE(FController.IsProviderMode());
    EXPECT_EQ(FSource.Loads, 1);
    EXPECT_EQ(Names(FController), "abc");
    // There are three fields while the source is bound, as the count of 2 after removing it shows.
    EXPECT_EQ(FController.GetItemCount(), 2) << "the handles field is internal";
    EXPECT_EQ(FController.GetRowCount(), 3);
    EXPECT_TRUE(FController.DataStorage().StoredValuesOnly()) << "no room for the source's values";

    FController.SetCustomDataSource(nullptr);
    EXPECT_FALSE(FController.DataStorage().StoredValuesOnly());
    EXPECT_FALSE(FController.IsProviderMode());
    EXPECT_EQ(FController.GetRecordCount(), 0);
    EXPECT_EQ(FSource.Loads, 1) << "no reload without a source";
    EXPECT_EQ(FController.Fields().GetCount(), 2) << "the handles field is gone";
}

TEST_F(ProviderMode, ValuesInsertsAndDeletionsGoToTheSource) {
    FController.SetCustomDataSource(&FSource);
    // Record 1's name goes straight into the source row at handle 2.
    FController.SetValue(1, 1, Text("B"));
    EXPECT_EQ(rtl::VarToAnsiStr(FSource.Rows.at(2).at(1)), "B");
    EXPECT_TRUE(FController.GetRecordId(1).IsNull()) << "the source gives no record IDs";
    FSource.RecordIds = true;
    EXPECT_EQ(FController.GetRecordId(1).StoredSigned(), 200);

    FController.ChangeFocusedRowIndex(1);
    // An edit value reaches the source at once, and Cancel writes the saved copy back through it.
    FController.SetEditValue(1, Text("zz"), evsValue);
    EXPECT_EQ(rtl::VarToAnsiStr(FSource.Rows.at(2).at(1)), "zz");
    FController.Cancel();
    EXPECT_EQ(rtl::VarToAnsiStr(FSource.Rows.at(2).at(1)), "B") << "the saved copy goes back through the source";

    FController.ChangeFocusedRowIndex(2);
    // Appends after the focused last row; Post adds a fourth source row, "d".
    FController.Append();
    FController.SetEditValue(1, Text("d"), evsValue);
    FController.Post();
    EXPECT_EQ(FSource.Rows.size(), 4u);
    EXPECT_EQ(Names(FController), "aBcd");

    FController.ChangeFocusedRowIndex(0);
    // Deleting record 0 removes the source row at handle 1. The focus stays at record 0, which is
    // now "B".
    FController.DeleteFocused();
    EXPECT_EQ(FSource.Rows.count(1), 0u);
    EXPECT_EQ(Names(FController), "Bcd");
    EXPECT_EQ(FController.GetFocusedRecordIndex(), 0);

    rtl::TStringStream stream;
    // MessageOf returns the message of the exception that the call raises.
    EXPECT_EQ(test_support::MessageOf([&] { FController.LoadDataFromStream(stream); }),
              "This operation is not supported in provider mode");
}

// The source gives the controller the record of each handle it makes: the controller keeps one record per source
// record, appended or inserted, with or without the source's own insert.
TEST_F(ProviderMode, EachNewSourceRecordIsOneControllerRecord) {
    // Append, then Insert, add the source rows at handles 2 and 3. InsertRecord adds a fourth,
    // whose record holds handle 4. The sorted handles 1..4 show one record for each handle, with
    // or without the source's own insert.
    for (const bool insertSupported : {false, true}) {
        SCOPED_TRACE(insertSupported);
        TMemoryRecordSource source;
        source.InsertSupported = insertSupported;
        source.AddRow(1, Text("a"));
        TSourceController controller;
        controller.SetCustomDataSource(&source);
        controller.ChangeFocusedRowIndex(0);
        controller.Append();
        controller.SetEditValue(1, Text("appended"), evsValue);
        controller.Post();
        controller.ChangeFocusedRowIndex(0);
        controller.Insert();
        controller.SetEditValue(1, Text("inserted"), evsValue);
        controller.Post();
        const int32_t recordIndex = controller.InsertRecord(0);
        EXPECT_EQ(source.GetRecordHandle(recordIndex), 4) << "the index of the new handle's record";

        std::vector<int32_t> handles;
        for (int32_t record = 0; record < controller.GetRecordCount(); ++record) {
            handles.push_back(source.GetRecordHandle(record));
        }
        std::sort(handles.begin(), handles.end());
        EXPECT_EQ(handles, (std::vector<int32_t>{1, 2, 3, 4}));
        EXPECT_EQ(rtl::VarToAnsiStr(source.Rows.at(2).at(1)), "appended");
        EXPECT_EQ(rtl::VarToAnsiStr(source.Rows.at(3).at(1)), "inserted");
        EXPECT_EQ(controller.GetRowCount(), 4);
        controller.SetCustomDataSource(nullptr);
    }
}

TEST_F(ProviderMode, RecordsSortByTheSourcesValues) {
    // Reversing the names sorts them to records 2, 1, 0.
    FSource.Rows.at(1).at(1) = Text("c");
    FSource.Rows.at(3).at(1) = Text("a");
    FController.SetCustomDataSource(&FSource);
    FController.ChangeSortOrder(1, soAscending);
    std::string names;
    for (int32_t row = 0; row < FController.GetRowCount(); ++row) {
        names += rtl::VarToAnsiStr(FController.GetRowValue(FController.GetRowInfo(row), 1));
    }
    EXPECT_EQ(names, "abc");
    EXPECT_EQ(FController.GetRowInfo(0).RecordIndex, 2);

    FSource.Rows.at(2).at(1) = Text("bbb");
    FSource.Rows.at(3).at(1) = Text("aa");
    // With NativeOrder the source orders by text length: "c" (record 0), "aa" (record 2), "bbb"
    // (record 1).
    FSource.NativeOrder = true;
    FController.Refresh();
    EXPECT_EQ(FController.GetRowInfo(0).RecordIndex, 0) << "the source's own order: by length";
    EXPECT_EQ(FController.GetRowInfo(2).RecordIndex, 1);
}

// A source that orders its records itself: by Order (handles), or, with LoseARecord, leaving the last one out.
class TCustomSortingSource : public TMemoryRecordSource {
public:
    bool IsCustomSorting() override { return true; }
    // Keeps only those record indexes given in the list, in the order of the Order handles, so
    // records filtered out stay out. LoseARecord returns one index fewer than it was given.
    void CustomSort(std::vector<int32_t>& recordIndexes) override {
        ++Sorts;
        std::vector<int32_t> sorted;
        for (const int32_t handle : Order) {
            const int32_t recordIndex = GetRecordIndexByHandle(handle);
            if (std::find(recordIndexes.begin(), recordIndexes.end(), recordIndex) != recordIndexes.end()) {
                sorted.push_back(recordIndex);
            }
        }
        if (LoseARecord) {
            sorted.pop_back();
        }
        recordIndexes = sorted;
    }

    std::vector<int32_t> Order;
    bool LoseARecord = false;
    int Sorts = 0;
};

std::vector<int32_t> RowRecords(TuiCustomDataController& controller) {
    std::vector<int32_t> records;
    for (int32_t row = 0; row < controller.GetRowCount(); ++row) {
        records.push_back(controller.GetRowInfo(row).RecordIndex);
    }
    return records;
}

TEST(ProviderSorting, ACustomSortingSourceOrdersTheRecordsWithoutComparisons) {
    TCustomSortingSource source;
    for (const char* name : {"a", "b", "c", "d"}) {
        // The 1 is each row's integer, not its handle.
        source.AddRow(1, Text(name));
    }
    // The handles 3,1,4,2 stand for records 2,0,3,1. The filter drops record 1, which leaves
    // 2,0,3.
    source.Order = {3, 1, 4, 2};
    TSourceController controller;
    controller.SetCustomDataSource(&source);
    controller.SetOnFilterRecord([](TuiCustomDataController&, int32_t record, bool& accept) { accept = record != 1; });
    source.ValueReads = 0;
    controller.ChangeSortOrder(1, soAscending);
    EXPECT_EQ(source.Sorts, 1);
    // No value is read, so no comparison took place.
    EXPECT_EQ(source.ValueReads, 0) << "nothing compared";
    EXPECT_EQ(RowRecords(controller), (std::vector<int32_t>{2, 0, 3})) << "the filtered records in the source's order";

    source.LoseARecord = true;
    // A custom sort that returns too few records raises this error, and the rows stay as they
    // were.
    EXPECT_EQ(test_support::MessageOf([&] { controller.ChangeSortOrder(1, soDescending); }),
              "RecordIndex out of range");
    EXPECT_EQ(RowRecords(controller), (std::vector<int32_t>{2, 0, 3})) << "the rows keep their order";
}

// A source whose texts (column 1) are compared where they lie.
class TNativeTextSource : public TMemoryRecordSource {
public:
    bool IsNativeCompare() override { return true; }
    // A Null value gives no pointer. Otherwise the text is copied into FTexts under its handle and
    // a pointer to the map's string is returned. Map nodes do not move, so the pointer stays valid
    // while other handles are read.
    bool GetValuePointer(int32_t handle, int32_t itemHandle, TuiValueReference& reference) override {
        ++PointerReads;
        const rtl::Variant& value = Rows.at(handle).at(static_cast<size_t>(itemHandle));
        if (value.IsNull()) {
            return false;
        }
        FTexts[handle] = rtl::VarToAnsiStr(value);
        reference = &FTexts[handle];
        return true;
    }

    int PointerReads = 0;

private:
    std::map<int32_t, rtl::AnsiString> FTexts;
};

TEST(ProviderSorting, ANativeCompareSourceIsComparedThroughItsValuePointersNullsFirst) {
    TNativeTextSource source;
    source.AddRow(1, Text("c"));
    source.AddRow(2, rtl::Variant::Null());
    source.AddRow(3, Text("a"));
    source.AddRow(4, Text("b"));
    TSourceController controller;
    controller.SetCustomDataSource(&source);
    source.ValueReads = 0;
    controller.ChangeSortOrder(1, soAscending);
    // c, Null, a, b sort ascending to Null (record 1), then a, b, c (records 2, 3, 0). Descending
    // puts the Null last.
    EXPECT_EQ(RowRecords(controller), (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(source.ValueReads, 0);
    EXPECT_GT(source.PointerReads, 0);
    controller.ChangeSortOrder(1, soDescending);
    EXPECT_EQ(RowRecords(controller), (std::vector<int32_t>{0, 3, 2, 1}));
}

TEST_F(ProviderMode, AssigningDataFromAProviderControllerSharesItsSource) {
    FController.SetCustomDataSource(&FSource);
    TSourceController copy;
    // The copy takes the same source and loads it once more, so the source counts two loads.
    copy.AssignData(FController);
    EXPECT_EQ(copy.GetCustomDataSource(), &FSource);
    EXPECT_EQ(Names(copy), "abc");
    EXPECT_EQ(FSource.Loads, 2);
}

TEST_F(ProviderMode, ATemplateNeverLoads) {
    // A template controller leaves the source unloaded until it stops being a template.
    FController.SetIsTemplate(true);
    FController.SetCustomDataSource(&FSource);
    EXPECT_EQ(FSource.Loads, 0);
    EXPECT_EQ(FController.GetRecordCount(), 0);
    FController.SetIsTemplate(false);
    EXPECT_EQ(FSource.Loads, 1);
    EXPECT_EQ(Names(FController), "abc");
}

TEST_F(ProviderMode, TheFirstRecordOfAHandleIsFound) {
    FController.SetCustomDataSource(&FSource);
    FSource.SetCurrentProvider(&FController.Provider());
    // A second record with handle 2 is appended at the end. The lookup gives the first one, record
    // 1. Handle 3 stays at record 2, and an unknown handle gives -1.
    FSource.AppendRecordHandle(2);
    EXPECT_EQ(FSource.GetRecordIndexByHandle(2), 1);
    EXPECT_EQ(FSource.GetRecordIndexByHandle(3), 2);
    EXPECT_EQ(FSource.GetRecordIndexByHandle(7), -1);
}

TEST_F(ProviderMode, AFreedSourceLeavesItsControllers) {
    {
        TMemoryRecordSource source;
        source.AddRow(1, Text("x"));
        FController.SetCustomDataSource(&source);
        EXPECT_EQ(FController.GetRecordCount(), 1);
    }
    EXPECT_FALSE(FController.IsProviderMode());
    EXPECT_EQ(FController.GetRecordCount(), 0);
}

TEST_F(ProviderMode, KeysAreFieldValuesOrTheRecordId) {
    FController.SetCustomDataSource(&FSource);
    std::vector<TuiCustomDataField*> fields;
    // With no fields the key is 300 for record 2.
    EXPECT_EQ(FController.GetKeyValue(2, fields).StoredSigned(), 300) << "the record ID without key fields";
    fields.push_back(&FController.GetItemField(1));
    // One field gives its value alone. Two fields give an array in the fields' order: the name "c"
    // and the integer 3.
    EXPECT_EQ(rtl::VarToAnsiStr(FController.GetKeyValue(2, fields)), "c");
    fields.push_back(&FController.GetItemField(0));
    const rtl::Variant key = FController.GetKeyValue(2, fields);
    ASSERT_TRUE(key.IsArray());
    EXPECT_EQ(key.ArrayCount(), 2);
    EXPECT_EQ(rtl::VarToAnsiStr(key.ArrayElement(0)), "c");
    EXPECT_EQ(rtl::VarToInteger(key.ArrayElement(1)), 3);
    FController.SetCustomDataSource(nullptr);
    EXPECT_TRUE(FController.GetKeyValue(0, {}).IsNull());
}

// The selection follows its records by key through a deletion that moves them.
TEST_F(ProviderMode, ADeletionKeepsTheSelectionOnItsRecordsByKey) {
    // Rows 1 and 3 are b and d. Deleting records 0 and 3 removes a and d, so only b's entry
    // remains, now at record 0.
    FSource.RecordIds = true;
    FSource.AddRow(4, Text("d"));
    FController.SetCustomDataSource(&FSource);
    FController.SetMultiSelect(true);
    FController.ChangeRowSelection(1, true);
    FController.ChangeRowSelection(3, true);
    FController.DeleteRecordList({0, 3});
    EXPECT_EQ(Names(FController), "bc");
    ASSERT_EQ(FController.GetSelectedRowCount(), 1) << "the deleted record's entry went";
    EXPECT_EQ(FController.GetRowInfo(FController.GetSelectedRowIndex(0)).RecordIndex, 0) << "b moved to 0";
}

// Groups as "level+:record" (+ when expanded), rows of records as their record, a selected row with a '*'.
std::string GroupRows(TuiCustomDataController& controller) {
    std::string rows;
    for (int32_t row = 0; row < controller.GetRowCount(); ++row) {
        const TuiRowInfo info = controller.GetRowInfo(row);
        if (info.Level < controller.Groups().GroupingFieldCount()) {
            rows += std::to_string(info.Level) + (info.Expanded ? "+" : "") + ":";
        }
        rows += std::to_string(info.RecordIndex) + (controller.IsRowSelected(row) ? "* " : " ");
    }
    return rows;
}

// The source reloads its records on a deletion: the expanded and selected groups are those of the same keys after
// it, not those that now stand where they stood.
TEST_F(ProviderMode, ADeletionKeepsTheExpandedAndSelectedGroupsByKey) {
    // Each of the integers 1..4 is its own group, so every record gets a group row. b's group is
    // expanded and row 4, d's group, is selected. After "a" goes, b's group is at record 0 and d's
    // at record 2.
    FSource.RecordIds = true;
    FSource.AddRow(4, Text("d"));
    FController.SetCustomDataSource(&FSource);
    FController.SetMultiSelect(true);
    FController.Groups().ChangeItemGroupIndex(0, 0);
    FController.Groups().SetRowExpansion(1, true, false);
    FController.ChangeRowSelection(4, true);
    ASSERT_EQ(GroupRows(FController), "0:0 0+:1 1 0:2 0:3* ");
    FController.DeleteRecordList({0});
    EXPECT_EQ(Names(FController), "bcd");
    EXPECT_EQ(GroupRows(FController), "0+:0 0 0:1 0:2* ") << "b's group expanded, d's selected";
}

// A new value type during an edit: the edit ends and the source's records are read afresh; the edit's saved copy,
// which has nothing for the retyped item, is not written back into the source.
TEST_F(ProviderMode, AValueTypeChangeEndsTheEditAndRereadsTheSourceWithoutWritingIntoIt) {
    FController.SetCustomDataSource(&FSource);
    FController.ChangeFocusedRowIndex(1);
    FController.SetEditValue(1, Text("zz"), evsValue);
    ASSERT_TRUE(FController.IsEditingRecord());
    // Changing item 0's type ends the edit and loads the source again.
    FController.ChangeValueTypeClass(0, &TuiFloatValueType::Instance());
    EXPECT_EQ(FSource.Loads, 2);
    EXPECT_FALSE(FController.IsEditingRecord());
    // No edit is left, so Cancel writes nothing. The source keeps its integer 2 and the edited
    // "zz".
    FController.Cancel();
    EXPECT_EQ(rtl::VarToAnsiStr(FSource.Rows.at(2).at(0)), "2") << "not the copy's Null";
    EXPECT_EQ(rtl::VarToAnsiStr(FSource.Rows.at(2).at(1)), "zz") << "what the edit wrote stays";
    EXPECT_EQ(Names(FController), "azzc");
}

// An item field without item goes with RemoveItem(nullptr); the internal record-handles field, which has no item
// either, stays.
TEST_F(ProviderMode, RemovingANullItemLeavesTheRecordHandles) {
    FController.SetCustomDataSource(&FSource);
    // There are two item fields plus the handles field. With no item-less item field present,
    // nothing goes. After AddItem(nullptr), RemoveItem(nullptr) takes away only the new field.
    FController.RemoveItem(nullptr);
    EXPECT_EQ(FController.Fields().GetCount(), 3);
    EXPECT_EQ(Names(FController), "abc");
    FController.AddItem(nullptr);
    FController.RemoveItem(nullptr);
    EXPECT_EQ(FController.Fields().GetCount(), 3);
    EXPECT_EQ(FController.GetItemCount(), 2);
    EXPECT_EQ(Names(FController), "abc");
}

TEST(FullLoad, ADescendantFillsTheStorageAndTheRowsFollow) {
    TSourceController controller;
    test::TNoticeLog log(controller);
    // Holds the provider's changes until EndFullLoad. The rows for the three records are then
    // built once, with a single data notice.
    TuiDataStorage& storage = controller.BeginFullLoad();
    storage.SetRecordCount(3);
    EXPECT_TRUE(controller.Provider().IsChangesHeld());
    controller.EndFullLoad();
    EXPECT_FALSE(controller.Provider().IsChangesHeld());
    EXPECT_EQ(controller.GetRowCount(), 3);
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"data 4 -1 -1"}));
}

TEST(SavedState, UnboundRestoreOnlyDropsSelectionBeyondTheRecordsAndALostBookmark) {
    TSourceController controller;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        controller.AddRecord({1, Text(name)});
    }
    controller.SetMultiSelect(true);
    // Rows 1 and 4 are selected and row 4 has the focus and the bookmark. Record 4 is removed
    // while the state is saved.
    controller.ChangeRowSelection(1, true);
    controller.ChangeRowSelection(4, true);
    controller.ChangeFocusedRowIndex(4);
    controller.SaveBookmark();
    controller.BeginSaveState();
    controller.DataStorage().RemoveRecordAt(4);
    controller.EndSaveState();
    // Without key fields nothing is saved by key. Restoring drops the selection entry past the
    // last record and the bookmark of the removed record.
    EXPECT_EQ(controller.KeyFieldRequests, 0) << "nothing saved without keys";
    EXPECT_EQ(controller.DataControllerInfo().Selection().GetCount(), 1);
    EXPECT_EQ(controller.GetBookmarkRecordIndex(), -1);
}

TEST(SavedState, NestedCallsSaveAndRestoreOnce) {
    TSourceController controller;
    controller.RestoreByKeys = true;
    controller.KeyItems = {1};
    controller.AddRecord({1, Text("a")});
    controller.AddRecord({2, Text("b")});
    controller.SetMultiSelect(true);
    controller.ChangeRowSelection(1, true);
    controller.BeginSaveState();
    // A nested begin saves nothing new; the outer begin already made two key requests.
    controller.BeginSaveState();
    controller.EndSaveState();
    // The detail keys and the selected keys each ask once to save and once to restore.
    EXPECT_EQ(controller.KeyFieldRequests, 2);
    // The inserted record moves b from record 1 to 2, and restoring finds it there by its key.
    controller.DataStorage().InsertRecordAt(0);
    controller.EndSaveState();
    EXPECT_EQ(controller.KeyFieldRequests, 4);
    EXPECT_EQ(controller.DataControllerInfo().Selection().GetEntry(0).Index, 2) << "b, found again by its key";
    controller.EndSaveState();
    EXPECT_EQ(controller.KeyFieldRequests, 4) << "an unbalanced end does nothing";
}

} // namespace
} // namespace ui
