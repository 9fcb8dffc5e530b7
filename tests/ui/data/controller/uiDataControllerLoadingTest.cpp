// The data controller's structure updates and reloads: modes, the structure check inside update locks, a load that
// fails, providers that navigate themselves or are read record by record, smart loading, and copies of records.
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

#include <gtest/gtest.h>
#include <set>

namespace ui {
namespace {

using test::Text;
using test::TMemoryRecordSource;
using test::TNoticeLog;
using test::TTestDataController;

// Two items, a number and a name. Items named in GoneItems lose their fields when the fields are checked; the
// structure and load hooks are counted.
class TLoadingController : public TTestDataController {
public:
    // Item 0 holds integers and item 1 holds strings. Names reads item 1.
    TLoadingController() {
        AddTypedItem(&TuiIntegerValueType::Instance());
        AddTypedItem(&TuiStringValueType::Instance());
    }
    // Deleting the field is how a test makes an item lose its field at the next check. The tests
    // then see GetItemCount drop by one.
    void ValidateField(TuiCustomDataField& field) override {
        if (field.Item() && GoneItems.count(field.Item()) != 0) {
            delete &field;
        }
    }
    // Counts each call, then hands on to the base behaviour.
    void DataSourceChanged() override {
        ++SourceChanges;
        TTestDataController::DataSourceChanged();
    }
    // Logs each record index the provider loads, in the order of loading.
    void ProviderRecordChanged(int32_t recordIndex) override {
        LoadedRecords.push_back(recordIndex);
        TTestDataController::ProviderRecordChanged(recordIndex);
    }
    // The records' names (item 1), in storage order.
    std::string Names() {
        // For example, records named a and b give "ab".
        std::string names;
        for (int32_t record = 0; record < GetRecordCount(); ++record) {
            names += rtl::VarToAnsiStr(GetValue(record, 1));
        }
        return names;
    }

    std::set<rtl::TObject*> GoneItems;
    int SourceChanges = 0;
    std::vector<int32_t> LoadedRecords;
};

// The number of each added row is one more than the rows already there, so a, b, c get 1, 2, 3.
// Returning the source lets calls be chained.
TMemoryRecordSource& AddNamedRows(TMemoryRecordSource& source, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        source.AddRow(static_cast<int32_t>(source.Rows.size()) + 1, Text(name));
    }
    return source;
}

// Without a source, a change of all data keeps the records, while a layout change empties records
// and rows.
TEST(ControllerModes, UnboundLayoutChangedClearsWithoutReloadAndAllDataKeepsTheRecords) {
    TLoadingController controller;
    controller.AddRecord({1, Text("a")});
    controller.AddRecord({2, Text("b")});
    EXPECT_FALSE(controller.IsProviderMode());
    EXPECT_FALSE(controller.IsStructureRecreated());
    controller.RecordChanged(dckAllData, -1, -1);
    EXPECT_EQ(controller.Names(), "ab") << "a change of all data checks no structure";
    controller.LayoutChanged();
    EXPECT_EQ(controller.GetRecordCount(), 0);
    EXPECT_EQ(controller.GetRowCount(), 0);
}

// The source's two rows replace the unbound record. The controller adds a third, internal integer
// field for the records' handles. A record count set on the controller is passed to the source as
// a request, but the count kept is what the source reports.
TEST(ControllerModes, ASourceMakesTheIntegerHandlesFieldAndTakesTheRecordCount) {
    TMemoryRecordSource source;
    AddNamedRows(source, {"a", "b"});
    TLoadingController controller;
    controller.AddRecord({9, Text("unbound")});
    controller.SetCustomDataSource(&source);
    EXPECT_EQ(source.Loads, 1);
    EXPECT_EQ(controller.Names(), "ab");
    ASSERT_EQ(controller.Fields().GetCount(), 3);
    const TuiCustomDataField& handles = controller.Fields().GetItem(2);
    EXPECT_TRUE(handles.IsInternalField());
    EXPECT_EQ(handles.EffectiveValueTypeClass(), &TuiIntegerValueType::Instance());
    EXPECT_TRUE(controller.IsStructureRecreated()) << "always so in provider mode";
    EXPECT_FALSE(controller.IsDataLoadAllowed());

    controller.SetRecordCount(5);
    EXPECT_EQ(source.RequestedCount, 5);
    EXPECT_EQ(controller.GetRecordCount(), 2) << "the source reports the records it makes";
    controller.RecordChanged(dckAllData, -1, -1);
    EXPECT_EQ(source.Loads, 1) << "a change of all data reloads nothing";
}

// A controller loaded from a source of three records.
class SourceLoaded : public ::testing::Test {
protected:
    // The provider is given to the source after the data source is set, so the source's reports
    // reach this controller.
    SourceLoaded() {
        AddNamedRows(FSource, {"a", "b", "c"});
        FController.SetCustomDataSource(&FSource);
        FSource.SetCurrentProvider(&FController.Provider());
    }

    TMemoryRecordSource FSource;
    TLoadingController FController;
};

// Two locks and two structure changes: the inner EndUpdate loads nothing (Loads stays at the first
// load's 1). The outer one reloads once, picks up row d and drops the field of the item marked
// gone in between.
TEST_F(SourceLoaded, AStructureChangeInsideAnUpdateReloadsOnceAtTheOutermostEnd) {
    rtl::TObject* nameItem = FController.GetItem(1);
    FController.BeginUpdate();
    FController.BeginUpdate();
    FController.StructureChanged();
    FController.StructureChanged();
    AddNamedRows(FSource, {"d"});
    FController.GoneItems.insert(nameItem);
    FController.EndUpdate();
    EXPECT_EQ(FSource.Loads, 1);
    FController.EndUpdate();
    EXPECT_EQ(FSource.Loads, 2);
    EXPECT_EQ(FController.GetRecordCount(), 4);
    EXPECT_EQ(FController.GetItemCount(), 1) << "the field of the item freed meanwhile went at the end";
}

// The field update lock is counted: only the second EndUpdateFields, which balances the two
// begins, runs the pending reload. A third call finds no lock and changes nothing.
TEST_F(SourceLoaded, UnderAFieldUpdateLockTheUpdateWaitsForTheUnlock) {
    FController.GoneItems.insert(FController.GetItem(1));
    FController.BeginUpdateFields();
    FController.BeginUpdateFields();
    FController.StructureChanged();
    FController.EndUpdateFields();
    EXPECT_EQ(FSource.Loads, 1);
    EXPECT_EQ(FController.GetItemCount(), 2) << "only noted as pending";
    FController.EndUpdateFields();
    EXPECT_EQ(FSource.Loads, 2);
    EXPECT_EQ(FController.GetItemCount(), 1);
    FController.EndUpdateFields();
    EXPECT_EQ(FSource.Loads, 2) << "an unbalanced unlock does nothing";
}

// A structure change told by the provider reloads at once (2 loads). Deactivating ends the edit on
// row 1 and counts as one more structure change (3 loads).
TEST_F(SourceLoaded, ASourceReportsThroughItsProvider) {
    AddNamedRows(FSource, {"d"});
    FController.Provider().StructureChanged();
    EXPECT_EQ(FSource.Loads, 2);
    EXPECT_EQ(FController.Names(), "abcd");

    FController.ChangeFocusedRowIndex(1);
    FController.Edit();
    ASSERT_TRUE(FController.Provider().IsEditing());
    FController.Provider().ActiveChanged(false);
    EXPECT_FALSE(FController.Active());
    EXPECT_FALSE(FController.Provider().IsEditing());
    EXPECT_EQ(FSource.Loads, 3) << "the active state is a structure change too";
}

// The source's current record moved: the controller checks where its focus is, and a value being changed through an
// editor is no longer.
TEST_F(SourceLoaded, ASourceReportsThatItsCurrentRecordMoved) {
    // Records, at each focus refresh, whether a value was still being changed at that moment.
    struct TRefreshRecordingController : TLoadingController {
        void RefreshFocusing() override {
            ChangingAtRefresh.push_back(Provider().IsChanging());
            TLoadingController::RefreshFocusing();
        }
        std::vector<bool> ChangingAtRefresh;
    } controller;
    controller.SetCustomDataSource(&FSource);
    FSource.SetCurrentProvider(&controller.Provider());
    controller.ChangeFocusedRowIndex(1);
    // CanModifyItem is expected to leave the provider in the changing state, which the next
    // assertion checks.
    ASSERT_TRUE(controller.CanModifyItem(1));
    ASSERT_TRUE(controller.Provider().IsChanging());
    FSource.ReportCurrentRecordMoved();
    // The single entry true shows the focus was refreshed while the change was still under way,
    // that is, before it was dropped.
    EXPECT_EQ(controller.ChangingAtRefresh, std::vector<bool>{true}) << "the focus is checked first";
    EXPECT_FALSE(controller.Provider().IsChanging());
    EXPECT_TRUE(controller.Provider().IsEditing()) << "the edit itself goes on";
    EXPECT_EQ(controller.GetFocusedRowIndex(), 1);
}

// A provider that keeps its source's current record on the focused one: before the focus moves to a row it locates
// the row's record, and its source tells of the move as of any other.
class TLocatingController : public TLoadingController {
public:
    explicit TLocatingController(TMemoryRecordSource& source) : FSource(source) {}
    // The base step runs first. The source's report then arrives between EnterLocate and
    // LeaveLocate, so the provider is locating when it comes.
    void FocusedRowChanging(int32_t row) override {
        TLoadingController::FocusedRowChanging(row);
        Provider().EnterLocate();
        FSource.ReportCurrentRecordMoved();
        Provider().LeaveLocate();
    }
    // Counts focused-record changes after the base has run.
    void DoAfterFocusedRecordChanged() override {
        TLoadingController::DoAfterFocusedRecordChanged();
        ++FocusChanges;
    }
    int FocusChanges = 0;

private:
    TMemoryRecordSource& FSource;
};

// A sort leaves the focused row behind its record; the controller moves the focus after it, and the provider's
// locate for that move must not start a second move from inside the first (which would start a third, and so on).
TEST(ProviderLocates, TheSourcesReportOfALocateDuringAFocusMoveLeavesTheMoveAlone) {
    TMemoryRecordSource source;
    AddNamedRows(source, {"a", "b", "c"});
    TLocatingController controller(source);
    controller.SetCustomDataSource(&source);
    source.SetCurrentProvider(&controller.Provider());
    controller.ChangeFocusedRowIndex(2);
    controller.FocusChanges = 0;
    TNoticeLog log(controller);
    // Descending by name turns a, b, c into c, b, a. Record 2 (c), focused on row 2, lands on row
    // 0, and the focus follows it with one notice per row and per record.
    controller.ChangeSortOrder(1, soDescending);
    EXPECT_EQ(controller.GetFocusedRowIndex(), 0);
    EXPECT_EQ(controller.GetFocusedRecordIndex(), 2);
    EXPECT_EQ(controller.FocusChanges, 1);
    // The locate is over once the move ends.
    EXPECT_FALSE(controller.Provider().IsLocating());
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"layout", "row 0 2", "record 2 2"})) << "one move";
}

// A provider that checks the fields at every structure update and keeps fields of gone items while it inserts.
class TFieldCheckingProvider : public TuiCustomDataProvider {
    RTL_DECLARE_CLASS(TFieldCheckingProvider, TuiCustomDataProvider)
public:
    using TuiCustomDataProvider::TuiCustomDataProvider;
    // These two flags make every structure update check the fields, and keep gone fields while a
    // record is inserted.
    bool NeedsFieldsCheck() const override { return true; }
    bool DefersFieldRemoval() const override { return true; }
};

class TFieldCheckingController : public TLoadingController {
public:
    const rtl::TMetaclass& GetDataProviderClass() const override { return TFieldCheckingProvider::StaticClass(); }
};

TEST(StructureUpdates, AProviderThatChecksItsFieldsReloadsOnEveryChangeOfAllData) {
    TMemoryRecordSource source;
    AddNamedRows(source, {"a", "b"});
    TFieldCheckingController controller;
    controller.SetCustomDataSource(&source);
    // A change of all data reloads here: 2 loads, the first from SetCustomDataSource.
    controller.RecordChanged(dckAllData, -1, -1);
    EXPECT_EQ(source.Loads, 2);

    controller.GoneItems.insert(controller.GetItem(1));
    controller.ChangeFocusedRowIndex(0);
    // While inserting, the gone item keeps its field even though the source is still reloaded.
    // After Cancel, the next change drops it.
    controller.Insert();
    ASSERT_TRUE(controller.Provider().IsInserting());
    controller.RecordChanged(dckAllData, -1, -1);
    EXPECT_EQ(controller.GetItemCount(), 2) << "kept while a record is inserted";
    EXPECT_EQ(source.Loads, 3);
    controller.Cancel();
    controller.RecordChanged(dckAllData, -1, -1);
    EXPECT_EQ(controller.GetItemCount(), 1);
}

// A load that fails after three records keeps them, and nothing points past them.
TEST_F(SourceLoaded, AFailedLoadLeavesFocusSelectionAndBookmarkOnTheRecordsRead) {
    // Five records. The focus and the bookmark are on row 4 (e), and rows 1 and 4 are selected in
    // multi-select.
    AddNamedRows(FSource, {"d", "e"});
    FController.LayoutChanged();
    FController.SetMultiSelect(true);
    FController.ChangeFocusedRowIndex(4);
    FController.SaveBookmark();
    FController.ChangeRowSelection(1, true);
    FController.ChangeRowSelection(4, true);

    // The source throws after three records. MessageOf returns the message thrown, and afterwards
    // neither loading nor held changes remain.
    FSource.FailAfter = 3;
    EXPECT_EQ(test_support::MessageOf([&] { FController.LayoutChanged(); }), "the source failed");
    EXPECT_FALSE(FController.DataStorage().IsLoading());
    EXPECT_FALSE(FController.Provider().IsChangesHeld());
    EXPECT_EQ(FController.Names(), "abc");
    EXPECT_EQ(FController.GetRowCount(), 3);
    EXPECT_LE(FController.GetFocusedRecordIndex(), 2);
    // The bookmark was on e, which was not read, so none is left.
    EXPECT_EQ(FController.GetBookmarkRecordIndex(), -1);
    const TuiDataSelection& selection = FController.DataControllerInfo().Selection();
    ASSERT_EQ(selection.GetCount(), 1);
    // Row 4's entry went with its record, and only row 1's is left.
    EXPECT_EQ(selection.GetEntry(0).Index, 1);
}

// A provider of an external record set: active without a source, with NavigatesItself a grid-mode window of
// WindowSize records (while not grouped), otherwise read record by record, RecordCount of them.
class TNavigatingProvider : public TuiCustomDataProvider {
    RTL_DECLARE_CLASS(TNavigatingProvider, TuiCustomDataProvider)
public:
    using TuiCustomDataProvider::TuiCustomDataProvider;

    // Each value of the current record is its position, texts "r<position>".
    class TReader : public TuiValueDefReader {
        RTL_DECLARE_CLASS(TReader, TuiValueDefReader)
    public:
        // The object given is cast to the navigating provider so that GetValue can read its
        // Position.
        explicit TReader(rtl::TObject* provider) : FProvider(*static_cast<TNavigatingProvider*>(provider)) {}
        // At position 3 a string item reads "r3" and any other item reads 3.
        rtl::Variant GetValue(const TuiValueDef& valueDef) override {
            if (valueDef.IsStringType()) {
                return Text(("r" + std::to_string(FProvider.Position)).c_str());
            }
            return FProvider.Position;
        }

    private:
        TNavigatingProvider& FProvider;
    };

    bool IsActive() const override { return true; }
    // Grid mode holds only while the provider navigates itself and nothing is grouped. Grouping
    // switches it to reading record by record.
    bool IsGridMode() const override { return NavigatesItself && !Grouped(); }
    // Goes back to position 0 and counts the call. With RecreateFieldsOnFirst set it also marks
    // the fields as made anew, which makes the controller check them.
    void First() override {
        TuiCustomDataProvider::First();
        ++Firsts;
        Position = 0;
        if (RecreateFieldsOnFirst) {
            MarkFieldsRecreatedAfterFirst();
        }
    }
    void Next() override { ++Position; }
    void Last() override { ++Lasts; }
    void MoveBy(int32_t distance) override { Moves.push_back(distance); }
    bool IsBOF() const override { return AtStart; }
    // The end comes after RecordCount records, so a full read sees positions 0 to 4.
    bool IsEOF() const override { return Position >= RecordCount; }
    const rtl::TMetaclass& GetValueDefReaderClass() const override { return TReader::StaticClass(); }
    // Instead of reading records, the window is filled by setting the storage's record count to
    // WindowSize. Whether the storage was loading at that moment is noted.
    void LoadGridModeBuffer() override {
        TuiDataStorage& storage = DataController().DataStorage();
        LoadedWhileStorageLoading = storage.IsLoading();
        storage.SetRecordCount(WindowSize);
    }

    bool NavigatesItself = false;
    bool RecreateFieldsOnFirst = false;
    bool AtStart = false;
    int Lasts = 0;
    int32_t RecordCount = 5;
    int32_t WindowSize = 4;
    int32_t Position = 0;
    int Firsts = 0;
    std::vector<int32_t> Moves;
    bool LoadedWhileStorageLoading = false;
};

class TNavigatingController : public TLoadingController {
public:
    const rtl::TMetaclass& GetDataProviderClass() const override { return TNavigatingProvider::StaticClass(); }
    TNavigatingProvider& Navigator() const { return static_cast<TNavigatingProvider&>(Provider()); }
};

TEST(ProviderNavigation, AGridModeProviderFillsItsWindowInsideTheStorageLoad) {
    TNavigatingController controller;
    controller.Navigator().NavigatesItself = true;
    controller.Refresh();
    // One Refresh sets the controller up for self-navigation, with one source change. The window
    // is filled inside the storage load, First is never called and only stored values are kept.
    EXPECT_EQ(controller.SourceChanges, 1) << "set up for a provider that navigates itself";
    EXPECT_TRUE(controller.Navigator().LoadedWhileStorageLoading);
    EXPECT_EQ(controller.GetRecordCount(), 4);
    EXPECT_EQ(controller.Navigator().Firsts, 0);
    EXPECT_TRUE(controller.DataStorage().StoredValuesOnly());

    controller.ScrollProvider(3);
    // Scrolling is passed to MoveBy unchanged.
    EXPECT_EQ(controller.Navigator().Moves, std::vector<int32_t>{3});
    controller.GotoFirst();
    controller.GotoLast();
    EXPECT_EQ(controller.Navigator().Firsts, 1);
    EXPECT_EQ(controller.Navigator().Lasts, 1);
    controller.ChangeFocusedRowIndex(0);
    // The first row counts as first only while the provider reports its start. The last row is not
    // last because Position 0 is below RecordCount 5, so IsEOF is false.
    EXPECT_FALSE(controller.IsFirstRowFocused()) << "the provider is not at its start";
    controller.Navigator().AtStart = true;
    EXPECT_TRUE(controller.IsFirstRowFocused());
    EXPECT_FALSE(controller.IsLastRowFocused()) << "its end";
}

TEST(ProviderNavigation, ListenersDoNotHearOfTheWindowMovingWhileTheProviderLocates) {
    TNavigatingController controller;
    controller.Navigator().NavigatesItself = true;
    controller.Refresh();
    int listened = 0;
    int dataChanged = 0;
    // The listener is keyed by the address of listened.
    controller.AddDataChangedListener(&listened, [&](void*, TuiCustomDataController&) { ++listened; });
    controller.SetOnDataChanged([&](rtl::TObject*) { ++dataChanged; });
    controller.Navigator().EnterLocate();
    controller.Refresh();
    // While locating, listeners added through AddDataChangedListener are skipped, but the
    // OnDataChanged handler still runs. After LeaveLocate both run again.
    EXPECT_EQ(listened, 0);
    EXPECT_EQ(dataChanged, 1);
    controller.Navigator().LeaveLocate();
    controller.Refresh();
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(dataChanged, 2);
}

TEST(ProviderNavigation, AProviderReadRecordByRecordLoadsThroughItsReader) {
    TNavigatingController controller;
    controller.LayoutChanged();
    EXPECT_EQ(controller.Navigator().Firsts, 1);
    // Read record by record: First once, then one load notice per record, 0 to 4, with names from
    // the reader.
    EXPECT_EQ(controller.LoadedRecords, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(controller.Names(), "r0r1r2r3r4");
    EXPECT_EQ(rtl::VarToInteger(controller.GetValue(3, 0)), 3);
    controller.ScrollProvider(2);
    // Without self-navigation, scrolling does not reach MoveBy.
    EXPECT_TRUE(controller.Navigator().Moves.empty()) << "it does not navigate itself";
}

TEST(ProviderNavigation, FieldsMadeAnewByFirstAreCheckedBeforeTheRecordsAreRead) {
    TNavigatingController controller;
    controller.GoneItems.insert(controller.GetItem(1));
    controller.LayoutChanged();
    // A plain reload checks no fields here, so item 1 keeps its field although it is marked gone.
    EXPECT_EQ(controller.GetItemCount(), 2);
    controller.Navigator().RecreateFieldsOnFirst = true;
    controller.LayoutChanged();
    // Once First marks the fields as made anew, they are checked before reading: item 1's field
    // goes, and all 5 records are still read.
    EXPECT_EQ(controller.GetItemCount(), 1);
    EXPECT_EQ(controller.GetRecordCount(), 5);
}

TEST(ProviderNavigation, GroupingAProviderThatStopsNavigatingSetsTheStorageUpOnce) {
    TNavigatingController controller;
    controller.Navigator().NavigatesItself = true;
    controller.Refresh();
    controller.SourceChanges = 0;
    controller.Groups().ChangeItemGroupIndex(0, 0);
    // Grouping ends grid mode with exactly one source change. A later Refresh adds none.
    EXPECT_EQ(controller.SourceChanges, 1);
    EXPECT_TRUE(controller.Navigator().Grouped());
    EXPECT_FALSE(controller.DataStorage().StoredValuesOnly());
    EXPECT_EQ(controller.GetRecordCount(), 5) << "read record by record now";
    controller.Refresh();
    EXPECT_EQ(controller.SourceChanges, 1);
}

class TSmartLoadingController : public TNavigatingController {
public:
    bool IsSmartLoad() const override { return true; }
};

// With smart loading, setting the source loads nothing. Each AppendRecordFromProvider adds a row
// to the source (the third, handle 3) and one record.
TEST(SmartLoad, RecordsComeOneByOneAndALayoutChangeOnlyClears) {
    TMemoryRecordSource source;
    AddNamedRows(source, {"a", "b"});
    TSmartLoadingController controller;
    controller.SetCustomDataSource(&source);
    EXPECT_EQ(source.Loads, 0);
    EXPECT_EQ(controller.GetRecordCount(), 0);
    const int32_t record = controller.AppendRecordFromProvider();
    EXPECT_EQ(record, 0);
    EXPECT_EQ(source.Rows.size(), 3u);
    source.SetCurrentProvider(&controller.Provider());
    EXPECT_EQ(source.GetRecordHandle(0), 3) << "the handle AddRecord gave";
    EXPECT_EQ(controller.GetRowCount(), 1);

    // Deleting the record's data removes its row from the source too.
    controller.DeleteRecordData(0);
    EXPECT_EQ(source.Rows.count(3), 0u);
    EXPECT_EQ(controller.GetRecordCount(), 0);
    controller.AppendRecordFromProvider();
    // A layout change clears the records without a load.
    controller.LayoutChanged();
    EXPECT_EQ(controller.GetRecordCount(), 0);
    EXPECT_EQ(source.Loads, 0);
    EXPECT_EQ(test_support::MessageOf([&] {
                  TuiValueDefReader reader;
                  // Appending from an outside reader is refused in provider mode, with the message
                  // shown.
                  controller.AppendRecordFromReader(reader);
              }),
              "This operation is not supported in provider mode");
}

TEST(SmartLoad, UnboundARecordIsReadThroughTheProvidersReader) {
    TSmartLoadingController controller;
    controller.Navigator().Position = 7;
    TNoticeLog log(controller);
    // Without a source, the record is read through the provider's reader at position 7, with one
    // data notice.
    EXPECT_EQ(controller.AppendRecordFromProvider(), 0);
    EXPECT_EQ(controller.Names(), "r7");
    EXPECT_EQ(controller.LoadedRecords, std::vector<int32_t>{0});
    EXPECT_EQ(log.Entries, std::vector<std::string>{"data 2 -1 -1"});
    EXPECT_EQ(controller.AppendRecord(), 1) << "appending loads smartly too";
}

TEST_F(SourceLoaded, ACopyToADataRecordGoesThroughTheSourceWithoutTheHandle) {
    FController.CopyRecord(0, 2);
    // Copying record 0 onto record 2 writes items 0 and 1 to record 2's handle, 3. The handle
    // stays, so names become "aba" and item 0 becomes 1.
    EXPECT_EQ(FSource.Writes, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {3, 1}}));
    EXPECT_EQ(FSource.GetRecordHandle(2), 3);
    EXPECT_EQ(FController.Names(), "aba");
    EXPECT_EQ(rtl::VarToInteger(FController.GetValue(2, 0)), 1);
}

TEST_F(SourceLoaded, ACopyToAnInternalRecordFillsItAndACancelWritesItBack) {
    // An internal record lives only in the storage, so copying into it writes nothing to the
    // source.
    const int32_t internal = FController.DataStorage().AppendInternalRecord();
    FController.CopyRecord(1, internal);
    EXPECT_TRUE(FSource.Writes.empty());
    EXPECT_EQ(rtl::VarToAnsiStr(FController.GetFieldValue(internal, FController.GetItemField(1))), "b");

    FController.ChangeFocusedRowIndex(1);
    FController.SetEditValue(1, Text("x"), evsValue);
    FSource.Writes.clear();
    // Cancelling the edit of row 1 writes both of record 1's items back through handle 2, which
    // restores "abc".
    FController.Cancel();
    EXPECT_EQ(FSource.Writes, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {2, 1}}));
    EXPECT_EQ(FController.Names(), "abc");
}

} // namespace
} // namespace ui
