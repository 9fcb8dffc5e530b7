/*
 * Tests for master-detail relations in the data controller. A master's relation list adds an
 * internal detail field with its first relation and frees it with its last. A controller attached
 * to a relation as its template lets the master make one detail clone per master record, wrapped
 * in a link object that CreateDetailLinkObject makes and GetDetailLinkObjectController unwraps.
 * The tests cover index shifts on insert and delete, expansion handlers, the active relation,
 * focus under a sync-mode provider, has-children answers in provider mode, state saved and
 * restored by record IDs, and nested levels whose clones copy their pattern's relations.
 */
#include "ui/data/controller/details/uiDataRelations.h"

#include "../ControllerTestSupport.h"
#include "../RecordSourceTestSupport.h"
#include "ui/data/controller/provider/uiDataKeys.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/data/values/uiVariants.h"

#include <functional>
#include <gtest/gtest.h>

namespace ui {
namespace {

using test::TTestDataController;
using Strings = std::vector<std::string>;

// The clone of a detail level a view makes for a master record: it owns the record's detail controller.
class TDetailLink : public rtl::TObject {
public:
    // Destroyed with the link object, so the detail controller lives exactly as long as whoever
    // holds the returned link keeps it.
    TTestDataController Detail;
};

// A master whose link objects are TDetailLinks; records hold 0, 1, 2, ...
class TMasterController : public TTestDataController {
public:
    // One integer item, and record r holds r, so a record's index equals its value:
    // TMasterController(5) holds 0 to 4.
    explicit TMasterController(int32_t recordCount) {
        AddTypedItem(&TuiIntegerValueType::Instance());
        for (int32_t record = 0; record < recordCount; ++record) {
            AddRecord({record});
        }
    }

    // Binds the new link's detail controller to the relation and the master record it is made for;
    // ownership passes to the caller through the unique_ptr.
    std::unique_ptr<rtl::TObject> CreateDetailLinkObject(TuiCustomDataRelation& relation,
                                                         int32_t recordIndex) override {
        auto link = std::make_unique<TDetailLink>();
        link->Detail.SetMasterRelationAndRecord(&relation, recordIndex);
        return link;
    }
    // The dynamic_cast yields null for a link object of any other type, so the master then gets no
    // controller instead of a bad cast.
    TuiCustomDataController* GetDetailLinkObjectController(rtl::TObject* linkObject) const override {
        auto* link = dynamic_cast<TDetailLink*>(linkObject);
        return link ? &link->Detail : nullptr;
    }
};

// Members are built in declaration order: FLevel and FMaster exist before FRelation's initializer
// adds a relation to FMaster. They are destroyed in reverse, so the template goes first and the
// level item outlives the master.
class MasterDetail : public ::testing::Test {
protected:
    MasterDetail() : FMaster(5), FRelation(FMaster.GetRelations().AddRelation(&FLevel)) {
        // Attached with true; the tests below expect FTemplate then to be a template controller
        // and its own pattern.
        FTemplate.SetMasterRelation(&FRelation, true);
    }

    rtl::TObject FLevel;
    TMasterController FMaster;
    TuiCustomDataRelation& FRelation;
    TTestDataController FTemplate;
};

// The detail field is a field of the master but no item, and leaves the saved data unchanged.
TEST(MasterDetailRelations, TheFirstRelationMakesTheDetailFieldAndTheLastFreesIt) {
    TMasterController master(2);
    rtl::TStringStream before;
    master.SaveDataToStream(before);
    rtl::TObject level;
    TuiCustomDataRelation& relation = master.GetRelations().AddRelation(&level);
    // Two fields: the integer item's field and the relations' detail field.
    EXPECT_EQ(master.Fields().GetCount(), 2);
    EXPECT_EQ(master.GetItemCount(), 1) << "the detail field is internal";
    ASSERT_NE(master.GetRelations().DataField(), nullptr);
    rtl::TStringStream after;
    master.SaveDataToStream(after);
    EXPECT_EQ(after.DataString(), before.DataString()) << "nor streamed";
    // Removing the only relation frees the detail field again.
    master.GetRelations().RemoveRelation(relation);
    EXPECT_EQ(master.Fields().GetCount(), 1);
    EXPECT_EQ(master.GetRelations().DataField(), nullptr);
}

// A master takes another's relations: its own go, and it gets one for each of the other's items, in their order.
TEST(MasterDetailRelations, AssignedRelationsAreTheSourcesItemsInOrder) {
    rtl::TObject first;
    rtl::TObject second;
    rtl::TObject own;
    TMasterController source(1);
    source.GetRelations().AddRelation(&first);
    source.GetRelations().AddRelation(&second);
    TMasterController master(2);
    master.GetRelations().AddRelation(&own);
    master.GetRelations().AssignRelations(source.GetRelations());
    TuiCustomDataRelationList& relations = master.GetRelations();
    ASSERT_EQ(relations.GetCount(), 2);
    EXPECT_EQ(relations.GetItem(0).Item(), &first);
    EXPECT_EQ(relations.GetItem(1).Item(), &second);
    // The assigned relations belong to the receiving master, not to the source they were copied
    // from.
    EXPECT_EQ(&relations.GetItem(0).GetMasterController(), &master);
    EXPECT_EQ(relations.FindByItem(&own), nullptr);
    EXPECT_NE(relations.DataField(), nullptr) << "the detail field stays while relations remain";
    EXPECT_EQ(source.GetRelations().GetCount(), 2) << "the source keeps its own";

    // The temporary master with no relations lives until the end of this statement; assigning its
    // empty list removes all relations and with them the detail field.
    master.GetRelations().AssignRelations(TMasterController(0).GetRelations());
    EXPECT_EQ(relations.GetCount(), 0);
    EXPECT_EQ(relations.DataField(), nullptr);
}

TEST_F(MasterDetail, ATemplateMakesDetailsAvailable) {
    EXPECT_TRUE(FTemplate.IsTemplateController());
    EXPECT_EQ(FTemplate.GetPatternDataController(), &FTemplate);
    // Record 3, relation 0: the first call makes the link object and the detail clone.
    TuiCustomDataController* detail = FMaster.GetDetailDataController(3, 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetTemplateState(), 2);
    EXPECT_EQ(detail->GetMasterRecordIndex(), 3);
    EXPECT_EQ(detail->GetMasterDataController(), &FMaster);
    EXPECT_EQ(detail->GetPatternDataController(), &FTemplate);
    // A second call finds the link object already made and returns the same clone.
    EXPECT_EQ(FMaster.GetDetailDataController(3, 0), detail) << "made once";
    EXPECT_TRUE(FMaster.IsDetailLinkObjectCreated(3, 0));

    // With the template let go, the master finds neither a detail nor a link object for record 3,
    // not even the one made before.
    FTemplate.SetMasterRelation(nullptr, false);
    EXPECT_EQ(FMaster.GetDetailDataController(3, 0), nullptr) << "no template, no details";
    EXPECT_FALSE(FMaster.IsDetailLinkObjectCreated(3, 0));
}

// A master whose first link object comes too late: while it is made, the last record is replaced by a new one.
class TReplacingMasterController : public TMasterController {
public:
    using TMasterController::TMasterController;

    // On the first creation only, the last record is dropped and a new one added at the same
    // index. For TReplacingMasterController(3) asked about record 2: the count falls to 2, then
    // AddRecord({2}) makes a new record 2.
    std::unique_ptr<rtl::TObject> CreateDetailLinkObject(TuiCustomDataRelation& relation,
                                                         int32_t recordIndex) override {
        if (++Creations == 1) {
            SetRecordCount(GetRecordCount() - 1);
            AddRecord({recordIndex});
        }
        return TMasterController::CreateDetailLinkObject(relation, recordIndex);
    }

    int Creations = 0;
};

TEST(MasterDetailLinks, ALinkObjectMadeForReplacedDetailsIsMadeOnceMoreForTheNewOnes) {
    rtl::TObject level;
    TReplacingMasterController master(3);
    TuiCustomDataRelation& relation = master.GetRelations().AddRelation(&level);
    TTestDataController levelTemplate;
    levelTemplate.SetMasterRelation(&relation, true);
    TuiCustomDataController* detail = master.GetDetailDataController(2, 0);
    // Two creations: the first link was made for the record that was replaced, so the master made
    // another for the new record at index 2.
    EXPECT_EQ(master.Creations, 2);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetMasterRecordIndex(), 2);
    EXPECT_TRUE(master.IsDetailLinkObjectCreated(2, 0));
}

TEST_F(MasterDetail, InsertsAndDeletionsMoveTheDetailsMasterIndexes) {
    std::vector<TuiCustomDataController*> details;
    for (int32_t record = 0; record < 5; ++record) {
        details.push_back(FMaster.GetDetailDataController(record, 0));
    }
    // Inserting at 2 moves the details of records 2 to 4 up by one: {0, 1, 3, 4, 5}.
    FMaster.InsertRecord(2);
    std::vector<int32_t> indexes;
    for (TuiCustomDataController* detail : details) {
        indexes.push_back(detail->GetMasterRecordIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 3, 4, 5}));
    // The inserted record had no detail; deleting it moves the others back to {0, 1, 2, 3, 4}.
    FMaster.DeleteRecord(2);
    indexes.clear();
    for (TuiCustomDataController* detail : details) {
        indexes.push_back(detail->GetMasterRecordIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // details[2] belonged to record 2; with record 1 gone it sits at index 1, and the master finds
    // it there.
    FMaster.DeleteRecord(1);
    EXPECT_EQ(details[2]->GetMasterRecordIndex(), 1);
    EXPECT_EQ(FMaster.GetDetailDataController(1, 0), details[2]);
}

TEST_F(MasterDetail, ExpandingADetailAsksTheHandlers) {
    Strings events;
    FMaster.SetOnDetailExpanded(
        [&](TuiCustomDataController&, int32_t record) { events.push_back("expanded " + std::to_string(record)); });
    FMaster.SetOnDetailExpanding([&](TuiCustomDataController&, int32_t record, bool& allow) {
        events.push_back("expanding " + std::to_string(record));
        // The expanding handler refuses record 2 only.
        allow = record != 2;
    });
    // Five records give indexes 0 to 4, so 5 fails, and the event list shows no handler ran for
    // it.
    EXPECT_FALSE(FMaster.ChangeDetailExpanding(5, true)) << "out of range";
    EXPECT_TRUE(FMaster.ChangeDetailExpanding(1, true));
    EXPECT_TRUE(FMaster.IsDetailExpanded(1));
    // Already expanded: the call succeeds, and the event list shows the handlers were not asked a
    // second time.
    EXPECT_TRUE(FMaster.ChangeDetailExpanding(1, true)) << "already so";
    EXPECT_FALSE(FMaster.ChangeDetailExpanding(2, true)) << "refused";
    EXPECT_FALSE(FMaster.IsDetailExpanded(2));
    EXPECT_EQ(events, (Strings{"expanding 1", "expanded 1", "expanding 2"}));

    FMaster.CollapseAllDetails();
    EXPECT_FALSE(FMaster.IsDetailExpanded(1));
}

TEST_F(MasterDetail, TheActiveRelationIsOneWithATemplate) {
    rtl::TObject otherLevel;
    FMaster.GetRelations().AddRelation(&otherLevel);
    FMaster.GetRelations().MoveRelation(1, 0);
    // MoveRelation put the relation without a template first; the master picks index 1,
    // FRelation's, as the active one.
    EXPECT_EQ(FMaster.GetDetailActiveRelationIndex(0), 1) << "the first relation has no template";
    // Asking for the template-less relation changes nothing.
    FMaster.SetDetailActiveRelation(0, 0);
    EXPECT_EQ(FMaster.GetDetailActiveRelationIndex(0), 1);
}

// A provider that follows its source record by record.
class TSyncModeProvider : public TuiCustomDataProvider {
    // Gives the class the StaticClass that TSyncMasterController::GetDataProviderClass returns.
    RTL_DECLARE_CLASS(TSyncModeProvider, TuiCustomDataProvider)
public:
    using TuiCustomDataProvider::TuiCustomDataProvider;
    bool IsSyncMode() const override { return true; }
};

// A master under a sync-mode provider whose answers on loading and detail focusing the test sets.
class TSyncMasterController : public TMasterController {
public:
    // The records come once the provider of this class can be made.
    TSyncMasterController() : TMasterController(0) {
        // Inside TMasterController's constructor, virtual calls such as GetDataProviderClass still
        // reach the base's version; in this body they reach this class's overrides.
        for (int32_t record = 0; record < 3; ++record) {
            AddRecord({record});
        }
    }
    const rtl::TMetaclass& GetDataProviderClass() const override { return TSyncModeProvider::StaticClass(); }
    bool CanLoadData() const override { return LoadsData; }
    bool IsDetailFocusSync() const override { return FocusSync; }

    bool LoadsData = true;
    bool FocusSync = true;
};

TEST(MasterDetailFocus, UnderASyncProviderTheFocusedRecordsActiveDetailTakesAFocusedRow) {
    for (const bool focusSync : {false, true}) {
        SCOPED_TRACE(focusSync);
        TSyncMasterController master;
        master.FocusSync = focusSync;
        rtl::TObject level;
        TTestDataController pattern;
        pattern.SetMasterRelation(&master.GetRelations().AddRelation(&level), true);
        auto* detail = static_cast<TTestDataController*>(master.GetDetailDataController(1, 0));
        ASSERT_NE(detail, nullptr);
        detail->AddTypedItem(&TuiIntegerValueType::Instance());
        detail->AddRecord({7});
        detail->AddRecord({8});
        // The detail starts with no focused row, so the test can see whether the master's focus
        // gives it one.
        detail->ChangeFocusedRowIndex(-1);
        ASSERT_EQ(detail->GetFocusedRowIndex(), -1);
        // Record 2's detail is not this clone, so the clone keeps no focused row.
        master.ChangeFocusedRowIndex(2);
        EXPECT_EQ(detail->GetFocusedRowIndex(), -1) << "another record's detail";
        master.ChangeFocusedRowIndex(1);
        // Focusing record 1, whose detail is active, moves the clone to its first row only when
        // IsDetailFocusSync answers true.
        EXPECT_EQ(detail->GetFocusedRowIndex(), focusSync ? 0 : -1);
    }
}

TEST(MasterDetailFocus, ASyncProviderThatCannotLoadKeepsTheFocus) {
    TSyncMasterController master;
    master.ChangeFocusedRowIndex(1);
    // From here the sync provider may not load, and a move to another record is refused.
    master.LoadsData = false;
    EXPECT_FALSE(master.ChangeFocusedRowIndex(2));
    EXPECT_EQ(master.GetFocusedRowIndex(), 1);
    EXPECT_TRUE(master.ChangeFocusedRowIndex(1)) << "staying is no move";
}

TEST_F(MasterDetail, ClearingTheRelationsFreesTheDetailsSafely) {
    for (int32_t record = 0; record < 5; ++record) {
        ASSERT_NE(FMaster.GetDetailDataController(record, 0), nullptr);
    }
    // Every clone made above goes with the relations; the detail field is freed and the template
    // let go.
    FMaster.GetRelations().ClearRelations();
    EXPECT_EQ(FMaster.GetRelations().DataField(), nullptr);
    EXPECT_FALSE(FMaster.IsDetailLinkObjectCreated(0, 0));
    EXPECT_EQ(FTemplate.GetMasterRelation(), nullptr);
}

TEST_F(MasterDetail, RemovingTheRelationDetachesItsDetails) {
    TuiCustomDataController* detail = FMaster.GetDetailDataController(0, 0);
    ASSERT_NE(detail, nullptr);
    FMaster.GetRelations().RemoveRelation(FRelation);
    EXPECT_EQ(FTemplate.GetMasterRelation(), nullptr);
    // Removing the relation detaches the template, but IsTemplateController stays true.
    EXPECT_TRUE(FTemplate.IsTemplateController()) << "it stays a template";
    EXPECT_EQ(FMaster.GetRelations().GetCount(), 0);
}

TEST_F(MasterDetail, TheSourceIsAskedOnceWhetherADetailHasRecords) {
    // No source is set yet and no clone exists, so the answer is false.
    EXPECT_FALSE(FMaster.DetailHasChildren(0, 0)) << "unbound: no details without a clone";
    test::TMemoryRecordSource source;
    for (int32_t value = 0; value < 3; ++value) {
        source.AddRow(value, rtl::Variant::Null());
    }
    FMaster.SetCustomDataSource(&source);
    // HasDetailRecords answers recordIndex % 2 == 0: record 0 has details, record 1 none. The
    // third call repeats record 0 and is answered without asking, hence two questions.
    EXPECT_TRUE(FMaster.DetailHasChildren(0, 0));
    EXPECT_FALSE(FMaster.DetailHasChildren(1, 0));
    EXPECT_TRUE(FMaster.DetailHasChildren(0, 0));
    EXPECT_EQ(source.DetailQuestions, 2);
    // The reset drops the kept answers, so record 0 is asked again: three questions.
    FMaster.ResetDetailsHasChildren();
    FMaster.DetailHasChildren(0, 0);
    EXPECT_EQ(source.DetailQuestions, 3);
    TuiCustomDataController* detail = FMaster.GetDetailDataController(1, 0);
    ASSERT_NE(detail, nullptr);
    // Once record 1 has a clone, the clone's own records give the answer.
    EXPECT_FALSE(FMaster.DetailHasChildren(1, 0)) << "the clone's records answer now";
    // source is a local that dies before the fixture's master, so the master is unhooked from it
    // first.
    FMaster.SetCustomDataSource(nullptr);
}

// A template that counts how often it refocuses.
class TRefocusingTemplate : public TTestDataController {
public:
    void UpdateFocusingAfterLocate() override {
        ++Refocusings;
        TTestDataController::UpdateFocusingAfterLocate();
    }
    int Refocusings = 0;
};

TEST(MasterRecordChanges, AClonesMasterRecordChangeRefocusesItsTemplateOnce) {
    TMasterController master(3);
    rtl::TObject level;
    TuiCustomDataRelation& relation = master.GetRelations().AddRelation(&level);
    TRefocusingTemplate pattern;
    pattern.SetMasterRelation(&relation, true);
    TuiCustomDataController* detail = master.GetDetailDataController(1, 0);
    ASSERT_NE(detail, nullptr);
    // Zeroed after the clone is made, so only the MasterRecordChanged below is counted.
    pattern.Refocusings = 0;
    detail->MasterRecordChanged();
    EXPECT_EQ(pattern.Refocusings, 1);

    // A controller without a master relation: MasterRecordChanged refocuses nothing and sends no
    // notice.
    TRefocusingTemplate ordinary;
    test::TNoticeLog log(ordinary);
    ordinary.MasterRecordChanged();
    EXPECT_EQ(ordinary.Refocusings, 0);
    EXPECT_TRUE(log.Entries.empty());
}

// A master over four source records that carry record IDs, with one relation to a detail pattern.
struct TKeyedMasterWithDetails {
    // Declared before Master, so the source outlives the master that reads it. Its rows get
    // handles 1 to 4 holding values 1 to 4, and IDs 100 to 400.
    test::TMemoryRecordSource Source;
    TMasterController Master{0};
    rtl::TObject Level;
    TTestDataController Pattern;

    TKeyedMasterWithDetails() {
        Source.RecordIds = true;
        for (int32_t value = 1; value <= 4; ++value) {
            Source.AddRow(value, rtl::Variant::Null());
        }
        // The relation and its pattern exist before the source is set, so the first load already
        // has details to offer.
        Pattern.SetMasterRelation(&Master.GetRelations().AddRelation(&Level), true);
        Master.SetCustomDataSource(&Source);
    }
};

// A reload in provider mode finds the expanded details and the selected records again by their record IDs.
TEST(MasterDetailState, AReloadKeepsExpandedDetailsAndTheSelectionByKey) {
    TKeyedMasterWithDetails keyed;
    test::TMemoryRecordSource& source = keyed.Source;
    TMasterController& master = keyed.Master;
    ASSERT_EQ(master.GetRecordCount(), 4);
    // Record 2 is handle 3 (ID 300); row 1 is handle 2 (ID 200).
    ASSERT_TRUE(master.ChangeDetailExpanding(2, true));
    master.SetMultiSelect(true);
    master.ChangeRowSelection(1, true);

    // Handle 1 leaves the source's rows directly, as if another program had deleted it.
    source.Rows.erase(1);
    // The reload between BeginSaveState and EndSaveState saves the state by record ID and restores
    // it afterwards: ID 300 is now at index 1 and ID 200 at index 0.
    master.BeginSaveState();
    master.LayoutChanged();
    master.EndSaveState();
    EXPECT_EQ(master.GetRecordCount(), 3);
    EXPECT_TRUE(master.IsDetailExpanded(1)) << "the third source record is now the second";
    EXPECT_FALSE(master.IsDetailExpanded(2));
    const TuiDataSelection& selection = master.DataControllerInfo().Selection();
    ASSERT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(selection.GetEntry(0).Index, 0);
}

// What a save object holds between the save and the restore: a detail key per expanded master record with its
// relation and the detail controller's own saved state, and a selected key per selected row with its position.
TEST(MasterDetailState, TheSavedKeysHoldTheirRecordsKeysRelationsAndSelectionPositions) {
    TKeyedMasterWithDetails keyed;
    TMasterController& master = keyed.Master;
    ASSERT_TRUE(master.ChangeDetailExpanding(3, true));
    master.SetMultiSelect(true);
    master.ChangeRowSelection(1, true);
    master.ChangeRowSelection(2, true);

    TuiSaveObject saved;
    saved.SaveState(master);
    const std::vector<TuiCustomDataField*> noKeyFields;
    const TuiDetailKeys& details = saved.DetailKeys();
    ASSERT_EQ(details.KeyCount(), 1);
    // With no key fields, the key of record 3 is what GetKeyValue gives for it.
    EXPECT_EQ(CompareVariants(details.DetailKey(0).Key, master.GetKeyValue(3, noKeyFields)), 0);
    EXPECT_EQ(details.DetailKey(0).ActiveRelationIndex, 0);
    ASSERT_NE(details.DetailKey(0).DetailState, nullptr);
    const TuiSelectedKeys& selected = saved.SelectedKeys();
    ASSERT_EQ(selected.KeyCount(), 2);
    for (int32_t position = 0; position < 2; ++position) {
        // Rows 1 and 2 were selected in that order, at positions 0 and 1.
        EXPECT_EQ(selected.SelectedKey(position).SelectionPosition, position);
        EXPECT_EQ(CompareVariants(selected.SelectedKey(position).Key, master.GetKeyValue(position + 1, noKeyFields)),
                  0);
    }

    // The restore empties both key lists while it reapplies them to the same records.
    saved.RestoreState(master);
    EXPECT_EQ(details.KeyCount(), 0) << "a restore uses the keys up";
    EXPECT_EQ(selected.KeyCount(), 0);
    EXPECT_TRUE(master.IsDetailExpanded(3));
    EXPECT_EQ(master.DataControllerInfo().Selection().GetCount(), 2);
}

// A level of nested master-detail levels as a grid builds them: the link object made for a master record holds a
// clone of the next level, which copies the relations of that level's pattern and is a master in its turn.
class TNestedLevelController : public TMasterController {
public:
    // An unbound clone starts with three records; one in provider mode reads its pattern's source instead.
    explicit TNestedLevelController(int32_t recordCount = 3) : TMasterController(recordCount) {}

    std::unique_ptr<rtl::TObject> CreateDetailLinkObject(TuiCustomDataRelation& relation, int32_t recordIndex) override;
    TuiCustomDataController* GetDetailLinkObjectController(rtl::TObject* linkObject) const override;

    // Runs while this controller or a clone made under it makes a link object.
    std::function<void(TNestedLevelController& creator)> OnCreatingLink;
};

class TNestedLink : public rtl::TObject {
public:
    TNestedLevelController Detail;
};

// Runs the hook before the link exists, so a throw from it leaves no link. The clone takes the
// same hook, so clones made under it run it too.
std::unique_ptr<rtl::TObject> TNestedLevelController::CreateDetailLinkObject(TuiCustomDataRelation& relation,
                                                                             int32_t recordIndex) {
    if (OnCreatingLink) {
        OnCreatingLink(*this);
    }
    auto link = std::make_unique<TNestedLink>();
    TNestedLevelController& clone = link->Detail;
    clone.OnCreatingLink = OnCreatingLink;
    // While its relations are locked, the clone attaches and gets one relation per relation of its
    // pattern, with the same items in the same order; with no pattern, or a pattern without
    // relations, it gets none.
    TuiCustomDataRelationList& relations = clone.GetRelations();
    relations.LockChanges();
    clone.SetMasterRelationAndRecord(&relation, recordIndex);
    // The pattern is only known once the clone is attached, so the attach must come first.
    if (const TuiCustomDataController* pattern = clone.GetPatternDataController()) {
        if (const TuiCustomDataRelationList* patternRelations = pattern->FindRelations()) {
            for (int32_t index = 0; index < patternRelations->GetCount(); ++index) {
                relations.AddRelation(patternRelations->GetItem(index).Item());
            }
        }
    }
    relations.UnlockChanges();
    return link;
}

// Null for any link object that is not a TNestedLink.
TuiCustomDataController* TNestedLevelController::GetDetailLinkObjectController(rtl::TObject* linkObject) const {
    auto* link = dynamic_cast<TNestedLink*>(linkObject);
    return link ? &link->Detail : nullptr;
}

// A root of its own class: its first-level clones are of an ancestor class.
class TClassedRootController : public TNestedLevelController {
    // CreateDetailLinkObject makes TNestedLevelController clones, so under this root the
    // first-level clones are of another class than their master.
    RTL_DECLARE_CLASS(TClassedRootController, TNestedLevelController)
};

// Two levels of details under a root: the first level's pattern is the master of the second level's pattern.
struct TTwoDetailLevels {
    // Declared before Root, so the owned controller exists when the reference is bound to it.
    std::unique_ptr<TNestedLevelController> RootOwner;
    TNestedLevelController& Root;
    rtl::TObject FirstLevel;
    rtl::TObject SecondLevel;
    TNestedLevelController FirstPattern{0};
    TNestedLevelController SecondPattern{0};

    explicit TTwoDetailLevels(bool classedRoot = false)
        : RootOwner(classedRoot ? std::make_unique<TClassedRootController>()
                                : std::make_unique<TNestedLevelController>()),
          Root(*RootOwner) {
        // The root's relation carries FirstPattern; FirstPattern's own relation carries
        // SecondPattern. Both patterns hold no records.
        FirstPattern.SetMasterRelation(&Root.GetRelations().AddRelation(&FirstLevel), true);
        SecondPattern.SetMasterRelation(&FirstPattern.GetRelations().AddRelation(&SecondLevel), true);
    }
    TNestedLevelController& FirstLevelClone(int32_t rootRecord) {
        auto* clone = dynamic_cast<TNestedLevelController*>(Root.GetDetailDataController(rootRecord, 0));
        EXPECT_NE(clone, nullptr);
        return *clone;
    }
};

TEST(NestedDetails, ACloneOfTheFirstLevelMakesSecondLevelClonesFromTheSecondPattern) {
    TTwoDetailLevels levels;
    TNestedLevelController& first = levels.FirstLevelClone(1);
    EXPECT_EQ(first.GetPatternDataController(), &levels.FirstPattern);
    TuiCustomDataController* second = first.GetDetailDataController(2, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPatternDataController(), &levels.SecondPattern);
    // The second-level clone reaches the root through its first-level master.
    EXPECT_EQ(&second->GetRootDataController(), &levels.Root);
    EXPECT_EQ(second->GetMasterRecordIndex(), 2);
}

// While a first-level clone makes its link object, the level's pattern counts as creating too: it makes no link
// object of its own and leaves a state save or restore alone.
TEST(NestedDetails, ThePatternOfACloneMakingALinkObjectCountsAsCreating) {
    TTwoDetailLevels levels;
    // Gives the pattern a record 0, for which it could make a link object of its own.
    levels.FirstPattern.AddRecord({0});
    TNestedLevelController& first = levels.FirstLevelClone(0);
    std::vector<bool> patternCreating;
    rtl::TObject* patternsLink = nullptr;
    // Records only calls made by the first-level clone, not those of clones under it.
    first.OnCreatingLink = [&](TNestedLevelController& creator) {
        if (&creator == &first) {
            patternCreating.push_back(levels.FirstPattern.IsCreatingLinkObject());
            patternsLink = levels.FirstPattern.GetDetailLinkObject(0, 0);
        }
    };
    ASSERT_NE(first.GetDetailDataController(1, 0), nullptr);
    // One creation, during which the pattern counted as creating.
    EXPECT_EQ(patternCreating, std::vector<bool>{true});
    EXPECT_EQ(patternsLink, nullptr) << "the pattern made no link object of its own meanwhile";
    EXPECT_FALSE(levels.FirstPattern.IsDetailLinkObjectCreated(0, 0));
    EXPECT_FALSE(levels.FirstPattern.IsCreatingLinkObject()) << "cleared afterwards";
    EXPECT_FALSE(first.IsCreatingLinkObject());
    // With the flag cleared, the pattern makes its own link object again.
    EXPECT_NE(levels.FirstPattern.GetDetailLinkObject(0, 0), nullptr) << "and makes them again";

    // A hook that throws inside the creation, to check that both flags are cleared on the way out.
    first.OnCreatingLink = [](TNestedLevelController&) { throw rtl::Exception(u"the view failed"); };
    EXPECT_THROW(first.GetDetailDataController(2, 0), rtl::Exception);
    EXPECT_FALSE(levels.FirstPattern.IsCreatingLinkObject()) << "cleared on failure too";
    EXPECT_FALSE(first.IsCreatingLinkObject());
}

// A first-level clone moved to another root record, or let go, drops the second-level clones it made for the
// records it had: they belonged to its former master record.
TEST(NestedDetails, AFirstLevelCloneAttachedAnewDropsItsSecondLevelClones) {
    for (const bool detach : {false, true}) {
        SCOPED_TRACE(detach);
        TTwoDetailLevels levels;
        TNestedLevelController& first = levels.FirstLevelClone(0);
        ASSERT_NE(first.GetDetailDataController(1, 0), nullptr);
        test::TNoticeLog log(first);
        if (detach) {
            // Let go: no relation at all.
            first.SetMasterRelation(nullptr, false);
        } else {
            // Attached anew to root record 2 through the same first-level relation.
            first.SetMasterRelationAndRecord(levels.Root.GetRelations().FindByItem(&levels.FirstLevel), 2);
            EXPECT_EQ(first.GetMasterRecordIndex(), 2);
        }
        EXPECT_FALSE(first.IsDetailLinkObjectCreated(1, 0));
        EXPECT_FALSE(log.Entries.empty()) << "the view hears of it";
    }
}

// The first level's pattern let go: the root's first-level clones, each with second-level clones under it, go too
// (the root keeps details through another relation, so nothing else would free them).
TEST(NestedDetails, AFirstLevelPatternLetGoDropsTheRootsClonesOfItsLevel) {
    TTwoDetailLevels levels;
    rtl::TObject otherLevel;
    TNestedLevelController otherPattern{0};
    // A second relation whose pattern stays, so the root keeps details after FirstPattern is let
    // go.
    otherPattern.SetMasterRelation(&levels.Root.GetRelations().AddRelation(&otherLevel), true);
    TNestedLevelController& first = levels.FirstLevelClone(0);
    ASSERT_NE(first.GetDetailDataController(1, 0), nullptr);
    ASSERT_TRUE(levels.Root.IsDetailLinkObjectCreated(0, 0));

    levels.FirstPattern.SetMasterRelation(nullptr, true);
    EXPECT_FALSE(levels.Root.IsDetailLinkObjectCreated(0, 0));
    // The other relation still gives record 0 a detail.
    EXPECT_NE(levels.Root.GetDetailDataController(0, 1), nullptr);
}

// The two levels over sources whose records carry IDs: every first-level clone reads its pattern's source.
struct TKeyedTwoDetailLevels : TTwoDetailLevels {
    test::TMemoryRecordSource RootSource;
    test::TMemoryRecordSource FirstLevelSource;

    explicit TKeyedTwoDetailLevels(bool classedRoot = false) : TTwoDetailLevels(classedRoot) {
        // Both sources hold handles 1 to 4 with IDs, so expansions can be found again by key.
        for (test::TMemoryRecordSource* source : {&RootSource, &FirstLevelSource}) {
            source->RecordIds = true;
            for (int32_t value = 1; value <= 4; ++value) {
                source->AddRow(value, rtl::Variant::Null());
            }
        }
        Root.SetCustomDataSource(&RootSource);
        FirstPattern.SetCustomDataSource(&FirstLevelSource);
    }
};

TEST(NestedDetails, AFirstLevelCloneReadsItsRecordsWhenAttachedAndAttachedAnew) {
    TKeyedTwoDetailLevels levels;
    TNestedLevelController& first = levels.FirstLevelClone(1);
    // The first-level clone reads its pattern's source: four records.
    EXPECT_EQ(first.GetCustomDataSource(), &levels.FirstLevelSource);
    EXPECT_EQ(first.GetRecordCount(), 4);
    ASSERT_NE(first.GetDetailDataController(2, 0), nullptr);
    const int loads = levels.FirstLevelSource.Loads;
    // Handle 1 leaves the source, so the reload that attaching anew causes reads three records and
    // drops the link made for record 2.
    levels.FirstLevelSource.Rows.erase(1);
    first.SetMasterRelationAndRecord(levels.Root.GetRelations().FindByItem(&levels.FirstLevel), 3);
    EXPECT_GT(levels.FirstLevelSource.Loads, loads);
    EXPECT_EQ(first.GetRecordCount(), 3);
    EXPECT_FALSE(first.IsDetailLinkObjectCreated(2, 0));
}

// A reload finds the expanded second-level detail again through the first-level clone's own saved state, but only
// when that clone is of its master's class: one of another class is neither saved nor restored.
TEST(NestedDetails, AReloadKeepsNestedExpandedDetailsOfCloneOfTheMastersClassOnly) {
    for (const bool classedRoot : {false, true}) {
        SCOPED_TRACE(classedRoot);
        TKeyedTwoDetailLevels levels(classedRoot);
        ASSERT_TRUE(levels.Root.ChangeDetailExpanding(1, true));
        ASSERT_TRUE(levels.FirstLevelClone(1).ChangeDetailExpanding(2, true));

        TuiSaveObject saved;
        saved.SaveState(levels.Root);
        ASSERT_EQ(saved.DetailKeys().KeyCount(), 1);
        // The detail key for root record 1 carries the clone's own saved state, holding one key
        // only when the clone is of the root's class.
        EXPECT_EQ(saved.DetailKeys().DetailKey(0).DetailState->DetailKeys().KeyCount(), classedRoot ? 0 : 1);

        // Handle 1 leaves the root's source: root record 1 (handle 2) moves to index 0 on reload.
        levels.RootSource.Rows.erase(1);
        levels.Root.BeginSaveState();
        levels.Root.LayoutChanged();
        levels.Root.EndSaveState();
        ASSERT_TRUE(levels.Root.IsDetailExpanded(0)) << "the second source record is now the first";
        EXPECT_EQ(levels.FirstLevelClone(0).IsDetailExpanded(2), !classedRoot);
    }
}

// A saved state restored into a root of its own class leaves the first-level clone's part alone.
TEST(NestedDetails, ARestoreLeavesACloneOfAnotherClassThanItsMasterAlone) {
    for (const bool classedRoot : {false, true}) {
        SCOPED_TRACE(classedRoot);
        TKeyedTwoDetailLevels saving;
        ASSERT_TRUE(saving.Root.ChangeDetailExpanding(1, true));
        ASSERT_TRUE(saving.FirstLevelClone(1).ChangeDetailExpanding(2, true));
        TuiSaveObject saved;
        saved.SaveState(saving.Root);

        // Saved from a plain root, restored into a root of the same or of its own class; only the
        // first restores the second-level expansion.
        TKeyedTwoDetailLevels restoring(classedRoot);
        saved.RestoreState(restoring.Root);
        ASSERT_TRUE(restoring.Root.IsDetailExpanded(1));
        EXPECT_EQ(restoring.FirstLevelClone(1).IsDetailExpanded(2), !classedRoot);
    }
}

} // namespace
} // namespace ui
