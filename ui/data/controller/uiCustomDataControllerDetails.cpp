// The data controller as a master of detail levels, and as a detail of a master record.
#include "ui/data/controller/details/uiDataRelations.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/uiCustomDataController.h"

namespace ui {

// Creates the relation list on first use and keeps it for the controller's lifetime. The read-only
// members below test FRelations directly, so they never create it.
TuiCustomDataRelationList& TuiCustomDataController::GetRelations() {
    if (!FRelations) {
        FRelations = std::make_unique<TuiCustomDataRelationList>(*this);
    }
    return *FRelations;
}

bool TuiCustomDataController::HasRelations() const {
    return FRelations && FRelations->GetCount() > 0;
}

// Visits the detail controllers of records from fromRecordIndex (negative starts at 0) to the last
// record. Records without a detail object, and link objects that resolve to no controller, are
// skipped. With the base GetDetailLinkObjectController nothing is ever visited.
void TuiCustomDataController::ForEachDetailController(int32_t fromRecordIndex,
                                                      const std::function<void(TuiCustomDataController&)>& action) {
    if (!HasRelations()) {
        return;
    }
    for (int32_t record = std::max(fromRecordIndex, 0); record < GetRecordCount(); ++record) {
        const TuiDetailObject* detailObject = FRelations->FindDetailObject(record);
        for (int32_t index = 0; detailObject && index < detailObject->InfoObjectCount(); ++index) {
            if (TuiCustomDataController* detail = GetDetailLinkObjectController(detailObject->LinkObjectOf(index))) {
                action(*detail);
            }
        }
    }
}

// Gives uiNoIndex when there is no relation list or no detail object for the record.
int32_t TuiCustomDataController::GetDetailActiveRelationIndex(int32_t recordIndex) {
    const TuiDetailObject* detailObject = HasRelations() ? FRelations->GetDetailObject(recordIndex) : nullptr;
    return detailObject ? detailObject->ActiveRelationIndex : uiNoIndex;
}

// Setting the index already active returns before CheckFocusedRow, so a no-op posts no dccDetail
// change.
void TuiCustomDataController::SetDetailActiveRelation(int32_t recordIndex, int32_t relationIndex) {
    TuiDetailObject* detailObject = HasRelations() ? FRelations->GetDetailObject(recordIndex) : nullptr;
    if (!detailObject || detailObject->ActiveRelationIndex == relationIndex) {
        return;
    }
    CheckFocusedRow();
    detailObject->ActiveRelationIndex = relationIndex;
    Change({dccDetail});
}

// A record without a detail object counts as collapsed.
bool TuiCustomDataController::IsDetailExpanded(int32_t recordIndex) const {
    const TuiDetailObject* detailObject = FRelations ? FRelations->FindDetailObject(recordIndex) : nullptr;
    return detailObject && detailObject->Expanded;
}

// A record already in the requested state reports success without touching it. FDetailExpanding is
// restored to its previous value on both exits, so a nested call leaves an outer call's flag set.
// Indexes outside 0..GetRecordCount()-1 give false.
bool TuiCustomDataController::ChangeDetailExpanding(int32_t recordIndex, bool expand) {
    if (IsDetailExpanded(recordIndex) == expand) {
        return true;
    }
    const bool wasExpanding = FDetailExpanding;
    FDetailExpanding = true;
    bool changed = false;
    try {
        CheckFocusedRow();
        changed = recordIndex >= 0 && recordIndex < GetRecordCount() && SetDetailExpanded(recordIndex, expand);
    } catch (...) {
        FDetailExpanding = wasExpanding;
        throw;
    }
    FDetailExpanding = wasExpanding;
    return changed;
}

// Returns false when there is no detail object or CanChangeDetailExpanding vetoes. While the
// master holds an info lock (count above zero), no dccDetail change is posted here. The expanded
// or collapsed event always follows the state change.
bool TuiCustomDataController::SetDetailExpanded(int32_t recordIndex, bool expand) {
    TuiDetailObject* detailObject = HasRelations() ? FRelations->GetDetailObject(recordIndex) : nullptr;
    if (!detailObject || !CanChangeDetailExpanding(recordIndex, expand)) {
        return false;
    }
    detailObject->Expanded = expand;
    const TuiCustomDataController* master = GetMasterDataController();
    if (!master || master->GetInfoLockCount() == 0) {
        Change({dccDetail});
    }
    if (expand) {
        DoDetailExpanded(recordIndex);
    } else {
        DoDetailCollapsed(recordIndex);
    }
    return true;
}

// Runs inside one update with FDetailExpanding held. SetDetailExpanded is called directly, because
// the loop already keeps the index in range.
void TuiCustomDataController::CollapseAllDetails() {
    CheckFocusedRow();
    const bool wasExpanding = FDetailExpanding;
    FDetailExpanding = true;
    try {
        InsideUpdate([this] {
            for (int32_t record = 0; record < GetRecordCount(); ++record) {
                if (IsDetailExpanded(record)) {
                    SetDetailExpanded(record, false);
                }
            }
        });
    } catch (...) {
        FDetailExpanding = wasExpanding;
        throw;
    }
    FDetailExpanding = wasExpanding;
}

void TuiCustomDataController::ClearDetailObject(int32_t recordIndex, int32_t relationIndex) {
    if (FRelations) {
        FRelations->ClearDetailObject(recordIndex, relationIndex);
    }
}

// Posts one dccDetail change for each record that has a detail object, not one for the whole call.
void TuiCustomDataController::ClearDetails() {
    if (!FRelations) {
        return;
    }
    for (int32_t record = 0; record < GetRecordCount(); ++record) {
        if (TuiDetailObject* detailObject = FRelations->FindDetailObject(record)) {
            detailObject->ClearInfoObjects();
            Change({dccDetail});
        }
    }
}

rtl::TObject* TuiCustomDataController::GetDetailLinkObject(int32_t recordIndex, int32_t relationIndex) {
    bool discarded = false;
    rtl::TObject* linkObject = FindOrCreateDetailLinkObject(recordIndex, relationIndex, discarded);
    // A view that answers no object is not asked again; one made for details replaced meanwhile is made anew.
    if (!discarded || FRecreatingLinkObject) {
        return linkObject;
    }
    // The flag limits the retry to one: a second discard inside the retry returns nullptr.
    FRecreatingLinkObject = true;
    try {
        linkObject = FindOrCreateDetailLinkObject(recordIndex, relationIndex, discarded);
    } catch (...) {
        FRecreatingLinkObject = false;
        throw;
    }
    FRecreatingLinkObject = false;
    return linkObject;
}

rtl::TObject* TuiCustomDataController::FindOrCreateDetailLinkObject(int32_t recordIndex, int32_t relationIndex,
                                                                    bool& discarded) {
    // Reset first, so each early return reports the object as not discarded.
    discarded = false;
    TuiDetailObject* detailObject = HasRelations() ? FRelations->GetDetailObject(recordIndex) : nullptr;
    // A relation index outside the list gives nullptr without creating anything.
    if (!detailObject || relationIndex < 0 || relationIndex >= FRelations->GetCount()) {
        return nullptr;
    }
    // A reentrant call made while a link object is being created gets only what is stored,
    // possibly nullptr, and never creates a second one.
    if (rtl::TObject* linkObject = detailObject->LinkObjectOf(relationIndex); linkObject || FCreatingLinkObject) {
        return linkObject;
    }
    // The level's pattern is marked too: while its clone makes a link object, the pattern neither saves nor restores
    // its state and makes no link object of its own.
    TuiCustomDataController* pattern = GetPatternDataController();
    // When this controller is its own pattern, this is false: the early return above left
    // FCreatingLinkObject unset. Restoring then clears the flag again.
    const bool patternWasCreating = pattern && pattern->FCreatingLinkObject;
    const auto markCreating = [&](bool creating) {
        FCreatingLinkObject = creating;
        if (pattern) {
            pattern->FCreatingLinkObject = creating || patternWasCreating;
        }
    };
    markCreating(true);
    std::unique_ptr<rtl::TObject> created;
    try {
        created = CreateDetailLinkObject(FRelations->GetItem(relationIndex), recordIndex);
    } catch (...) {
        markCreating(false);
        throw;
    }
    markCreating(false);
    // A null result from CreateDetailLinkObject is not stored, so the next call tries again.
    if (!created) {
        return nullptr;
    }
    // A handler may have changed the records meanwhile: the object belongs to no record then.
    if (recordIndex >= GetRecordCount() || FRelations->FindDetailObject(recordIndex) != detailObject) {
        // The created object is not stored and is destroyed when created leaves scope.
        // GetDetailLinkObject then makes one more attempt.
        discarded = true;
        return nullptr;
    }
    rtl::TObject* linkObject = created.get();
    // Ownership moves to the detail object; the raw pointer stays valid only as long as that
    // object keeps it.
    detailObject->SetLinkObject(relationIndex, std::move(created));
    return linkObject;
}

TuiCustomDataController* TuiCustomDataController::GetDetailDataController(int32_t recordIndex, int32_t relationIndex) {
    return GetDetailLinkObjectController(GetDetailLinkObject(recordIndex, relationIndex));
}

bool TuiCustomDataController::IsDetailLinkObjectCreated(int32_t recordIndex, int32_t relationIndex) const {
    return FRelations && FRelations->HasDetailLinkObject(recordIndex, relationIndex);
}

// An existing link object answers from its controller's record count. Otherwise only provider mode
// or a dataset provider asks the provider, and a missing detail object answers true.
bool TuiCustomDataController::DetailHasChildren(int32_t recordIndex, int32_t relationIndex) {
    if (IsDetailLinkObjectCreated(recordIndex, relationIndex)) {
        const TuiCustomDataController* detail =
            GetDetailLinkObjectController(FRelations->FindDetailObject(recordIndex)->LinkObjectOf(relationIndex));
        return detail && detail->GetRecordCount() > 0;
    }
    if (!IsProviderMode() && !Provider().IsDataSetProvider()) {
        return false;
    }
    TuiDetailObject* detailObject = HasRelations() ? FRelations->GetDetailObject(recordIndex) : nullptr;
    if (!detailObject) {
        return true;
    }
    TuiDetailInfoObject& info = detailObject->EnsureInfoObject(relationIndex);
    // The provider's answer is cached per relation until ResetDetailsHasChildren clears it.
    if (!info.HasChildrenKnown) {
        info.HasChildren = Provider().HasDetailRecords(recordIndex, relationIndex);
        info.HasChildrenKnown = true;
    }
    return info.HasChildren;
}

void TuiCustomDataController::ResetDetailsHasChildren() {
    bool known = false;
    for (int32_t record = 0; FRelations && record < GetRecordCount(); ++record) {
        if (TuiDetailObject* detailObject = FRelations->FindDetailObject(record)) {
            // The call comes before the or, so every record's cache is reset even after known
            // turns true. At most one dccDetail change is posted.
            known = detailObject->ResetHasChildren() || known;
        }
    }
    if (known) {
        Change({dccDetail});
    }
}

void TuiCustomDataController::DetachRelationDetails(TuiCustomDataRelation& relation) {
    // The relation's own list: the controller's may be on its way out.
    const TuiCustomDataRelationList& relations = relation.RelationList();
    // The relation's position in its list selects the link object within each record's detail
    // object.
    const int32_t relationIndex = relation.IndexInList();
    for (int32_t record = 0; record < GetRecordCount(); ++record) {
        const TuiDetailObject* detailObject = relations.FindDetailObject(record);
        if (TuiCustomDataController* detail =
                detailObject ? GetDetailLinkObjectController(detailObject->LinkObjectOf(relationIndex)) : nullptr) {
            detail->DetachFromMasterRelation();
        }
    }
}

void TuiCustomDataController::ShiftDetailMasterIndexesUp(int32_t recordIndex) {
    // Raises by one the master record index of each detail controller found at the records after
    // recordIndex.
    ForEachDetailController(recordIndex + 1, [](TuiCustomDataController& detail) { ++detail.FMasterRecordIndex; });
}

void TuiCustomDataController::ShiftDetailMasterIndexesDown(int32_t recordIndex) {
    // Negative indexes are internal records, which carry no detail controllers to shift.
    if (recordIndex < 0) {
        return;
    }
    // Starts at recordIndex itself, so the detail found there is lowered as well.
    ForEachDetailController(recordIndex, [](TuiCustomDataController& detail) { --detail.FMasterRecordIndex; });
}

void TuiCustomDataController::ClearDetailsOfItem(rtl::TObject* item) {
    // A level that owns a relation for item clears all its details and does not descend further.
    // Other levels pass the call on to each of their detail controllers.
    if (FRelations && FRelations->FindByItem(item)) {
        ClearDetails();
        return;
    }
    ForEachDetailController(0, [item](TuiCustomDataController& detail) { detail.ClearDetailsOfItem(item); });
}

void TuiCustomDataController::UpdateRelations(TuiCustomDataRelation*) {
    if (IsDestroying()) {
        return;
    }
    // A template with a master relation has its item's details cleared across the whole tree,
    // starting from the root, instead of posting a data change.
    if (IsTemplateController() && FMasterRelation) {
        GetRootDataController().ClearDetailsOfItem(FMasterRelation->Item());
        return;
    }
    Change({dccData});
}

// The base makes no link object, so GetDetailLinkObject and GetDetailDataController give nullptr
// unless a descendant overrides this.
std::unique_ptr<rtl::TObject> TuiCustomDataController::CreateDetailLinkObject(TuiCustomDataRelation&, int32_t) {
    return nullptr;
}

TuiCustomDataController* TuiCustomDataController::GetDetailLinkObjectController(rtl::TObject*) const {
    return nullptr;
}

TuiCustomDataController* TuiCustomDataController::GetMasterDataController() const {
    return FMasterRelation ? &FMasterRelation->GetMasterController() : nullptr;
}

// Follows master links up to the controller that has none; that is this controller itself when it
// is not a detail.
TuiCustomDataController& TuiCustomDataController::GetRootDataController() {
    TuiCustomDataController* controller = this;
    while (TuiCustomDataController* master = controller->GetMasterDataController()) {
        controller = master;
    }
    return *controller;
}

namespace {

// The template attached to the relation for item, searched depth first from controller.
TuiCustomDataController* FindPatternOfItem(const TuiCustomDataController& controller, const rtl::TObject* item) {
    const TuiCustomDataRelationList* relations = controller.FindRelations();
    if (!relations) {
        return nullptr;
    }
    if (const TuiCustomDataRelation* relation = relations->FindByItem(item)) {
        return relation->DetailDataController();
    }
    // Only when this level has no relation for item are its template details searched, in relation
    // order.
    for (int32_t index = 0; index < relations->GetCount(); ++index) {
        const TuiCustomDataController* detail = relations->GetItem(index).DetailDataController();
        if (TuiCustomDataController* pattern = detail ? FindPatternOfItem(*detail, item) : nullptr) {
            return pattern;
        }
    }
    return nullptr;
}

} // namespace

TuiCustomDataController* TuiCustomDataController::GetPatternDataController() const {
    // A controller without a master relation is its own pattern.
    if (!FMasterRelation) {
        return const_cast<TuiCustomDataController*>(this);
    }
    const TuiCustomDataController* root = this;
    while (const TuiCustomDataController* master = root->GetMasterDataController()) {
        root = master;
    }
    // Looks up, from the root, the template registered for this relation's item. The result is
    // nullptr when none is found.
    return FindPatternOfItem(*root, FMasterRelation->Item());
}

int32_t TuiCustomDataController::GetTemplateState() const {
    // 2 means a master relation and a master record; 1 means a master relation without a record,
    // or the FIsTemplate flag alone; 0 means neither.
    if (FMasterRelation) {
        return FMasterRecordIndex >= 0 ? 2 : 1;
    }
    return FIsTemplate ? 1 : 0;
}

void TuiCustomDataController::SetIsTemplate(bool isTemplate) {
    const bool wasTemplate = IsTemplateController();
    FIsTemplate = isTemplate;
    // DataSourceChanged runs only when the template answer actually flips, and never during
    // destruction.
    if (IsTemplateController() != wasTemplate && !IsDestroying()) {
        DataSourceChanged();
    }
}

void TuiCustomDataController::SetMasterRelation(TuiCustomDataRelation* relation, bool isTemplate) {
    // Both changes fall into one update.
    InsideUpdate([&] {
        SetMasterRelationAndRecord(relation, uiNoIndex);
        SetIsTemplate(isTemplate);
    });
}

void TuiCustomDataController::SetMasterRelationAndRecord(TuiCustomDataRelation* relation, int32_t recordIndex) {
    // Detaching a controller that is already detached does nothing, not even StructureChanged.
    if (!relation && !FMasterRelation && recordIndex == uiNoIndex && FMasterRecordIndex == uiNoIndex) {
        return;
    }
    LockInfoUpdate();
    try {
        if (FMasterRelation) {
            // A template leaving its relation unregisters itself. A clone in provider mode drops
            // the source it borrowed.
            if (FMasterRelation->DetailDataController() == this && recordIndex == uiNoIndex) {
                FMasterRelation->SetDetailDataController(nullptr);
            } else if (IsProviderMode()) {
                Provider().SetCustomDataSource(nullptr);
            }
            // The details this controller made belong to its former master record (or level) and go.
            if (FRelations) {
                // Runs before FMasterRelation is replaced.
                FRelations->Changed(nullptr);
            }
        }
        FMasterRelation = relation;
        FMasterRecordIndex = relation ? recordIndex : uiNoIndex;
        // uiNoIndex makes this controller the relation's template, and the relation is told of the
        // change.
        if (relation && recordIndex == uiNoIndex) {
            relation->SetDetailDataController(this);
            relation->Changed();
        } else if (relation) {
            // A clone reads the records of its level's source.
            const TuiCustomDataController* pattern = GetPatternDataController();
            if (pattern && pattern != this && pattern->GetCustomDataSource()) {
                Provider().SetCustomDataSource(pattern->GetCustomDataSource());
            }
        }
    } catch (...) {
        UnlockInfoUpdate();
        throw;
    }
    UnlockInfoUpdate();
    // Runs only after a successful change, and after the info lock is released.
    StructureChanged();
}

void TuiCustomDataController::DetachFromMasterRelation() {
    // The template answer taken before the link is cleared is kept in FIsTemplate, which
    // GetTemplateState reads once no master relation is set. No notification is sent.
    const bool wasTemplate = IsTemplateController();
    FMasterRelation = nullptr;
    FMasterRecordIndex = uiNoIndex;
    FIsTemplate = wasTemplate;
}

void TuiCustomDataController::MasterRecordChanged() {
    // Only a clone bound to a master record posts dccMasterRecordChanged; BeforeStructureChanged
    // runs in every state.
    if (GetTemplateState() == 2) {
        Change({dccMasterRecordChanged});
    }
    BeforeStructureChanged();
}

} // namespace ui
