/*
 * Fits the general data controller to a table view: items are found by index among the view's
 * items, with nullptr or a default outside them, and display texts go through the view data's
 * editor-based conversion and then the item's data-text handler. Date sorting, grouping and
 * filtering go through the view data's date ranges; for sorting, the fields that need this are
 * collected by BeginSortingComparisons and dropped by EndSortingComparisons, so the comparison
 * overrides only see them between those two calls. The "Data" property is read into a kept stream
 * and loaded later by CheckDeferredChanges, while writing puts a length before the saved bytes.
 * Detail links are views made by the relation's grid level.
 */
#include "ui/grid/customtable/data/uiGridDataController.h"

#include "ui/data/common/uiDataConsts.h"
#include "ui/data/controller/details/uiDataRelations.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiSortingFieldList.h"
#include "ui/data/controller/uiDataControllerError.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"

#include <cstring>

namespace ui {

namespace {

// The int32 little-endian length before the bytes of the "Data" property.
int32_t ReadDataLength(rtl::TStream& stream) {
    uint8_t bytes[4] = {};
    stream.ReadBuffer(bytes, sizeof bytes);
    // Bytes are combined low first: 0x10 0x00 0x00 0x00 gives 16. A last byte of 0x80 or more
    // gives a negative length, which ReadData rejects.
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

void WriteDataLength(rtl::TStream& stream, int32_t length) {
    const auto value = static_cast<uint32_t>(length);
    // Low byte first, the layout ReadDataLength expects; a length of 300 is written as 0x2C 0x01
    // 0x00 0x00.
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    stream.WriteBuffer(bytes, sizeof bytes);
}

bool SameStreamBytes(rtl::TMemoryStream& a, rtl::TMemoryStream& b) {
    // The streams are equal only with the same size and the same bytes; memcmp is never reached
    // for two empty streams.
    return a.Size() == b.Size() &&
           (a.Size() == 0 || std::memcmp(a.Memory(), b.Memory(), static_cast<size_t>(a.Size())) == 0);
}

} // namespace

TuiGridDataController::TuiGridDataController(TuiCustomGridTableView& gridView)
    : TuiDataController(&gridView), FGridView(gridView) {}

TuiGridDataController::~TuiGridDataController() = default;

bool TuiGridDataController::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiGridDataControllerServices>(this, iid, object) ||
           TuiDataController::QueryInterface(iid, object);
}

bool TuiGridDataController::IsAtFirstRecord() {
    // In provider navigation the provider's BOF decides; otherwise the record counts as first when
    // the view's controller finds no focusable row before the focused one.
    if (IsProviderNavigation()) {
        return Provider().IsBOF();
    }
    return !HasFocusableRowBeside(false);
}

bool TuiGridDataController::IsAtLastRecord() {
    if (IsProviderNavigation()) {
        return Provider().IsEOF();
    }
    return !HasFocusableRowBeside(true);
}

// Without a controller this is false, so IsAtFirstRecord and IsAtLastRecord both report true.
bool TuiGridDataController::HasFocusableRowBeside(bool forward) {
    if (!FGridView.HasController()) {
        return false;
    }
    // The cast takes the view's controller to be a table controller.
    auto& controller = static_cast<TuiCustomGridTableController&>(FGridView.Controller());
    return controller.FindNeighbourRow(GetFocusedRowIndex(), forward) >= 0;
}

// Every hook below checks for the nullptr this gives outside the items.
TuiCustomGridTableItem* TuiGridDataController::TableItem(int32_t index) const {
    return index >= 0 && index < FGridView.ItemCount() ? FGridView.Items(index) : nullptr;
}

bool TuiGridDataController::ItemSortsByDisplayText(int32_t itemIndex, bool defaultValue) const {
    TuiCustomGridTableItem* item = TableItem(itemIndex);
    if (item == nullptr) {
        return defaultValue;
    }
    // Only isbtOn and isbtOff decide; isbtDefault and a missing item leave the caller's default.
    switch (item->Options().SortByDisplayText()) {
    case isbtOn:
        return true;
    case isbtOff:
        return false;
    case isbtDefault:
        break;
    }
    return defaultValue;
}

bool TuiGridDataController::GetItemEditingHook(int32_t itemIndex) {
    TuiCustomGridTableItem* item = TableItem(itemIndex);
    TuiCustomEditProperties* properties = item ? item->GetProperties() : nullptr;
    // True without an item or without editor properties; otherwise the properties decide whether
    // the data's own display text can be shown.
    return properties == nullptr || properties->CanShowDataDisplayText(true);
}

bool TuiGridDataController::GetEditValueTextHook(int32_t itemIndex, rtl::UnicodeString& text) {
    // The base hook fills text first; the result is whether the item really is editing after being
    // asked, since SetEditing may leave it off.
    TuiDataController::GetEditValueTextHook(itemIndex, text);
    TuiCustomGridTableItem* item = TableItem(itemIndex);
    if (item == nullptr) {
        return false;
    }
    item->SetEditing(true);
    return item->Editing();
}

const rtl::TMetaclass& TuiGridDataController::GetSummaryItemClass() const {
    return FGridView.GetSummaryItemClass();
}

const rtl::TMetaclass& TuiGridDataController::GetSummaryGroupItemLinkClass() const {
    return FGridView.GetSummaryGroupItemLinkClass();
}

const rtl::TMetaclass* TuiGridDataController::GetSortingBySummaryEngineClass() const {
    return FGridView.ViewData().GetSortingBySummaryEngineClass();
}

rtl::TObject* TuiGridDataController::GetItem(int32_t index) const {
    return TableItem(index);
}

int32_t TuiGridDataController::GetItemID(rtl::TObject* item) const {
    const auto* tableItem = dynamic_cast<const TuiCustomGridTableItem*>(item);
    return tableItem ? tableItem->ID() : -1;
}

rtl::UnicodeString TuiGridDataController::GetItemDisplayName(int32_t itemIndex) const {
    const TuiCustomGridTableItem* item = TableItem(itemIndex);
    return item ? item->FilterCaption() : rtl::UnicodeString();
}

rtl::AnsiString TuiGridDataController::GetDisplayText(int32_t recordIndex, int32_t itemIndex) {
    rtl::AnsiString converted;
    // The shown text comes from the editor conversion or the base controller, and converted holds
    // the storage the view points into while it is copied into text; the item's data-text handler
    // may then change it.
    rtl::AnsiString text = TextOfView(ShownTextView(recordIndex, itemIndex, converted), converted);
    if (TuiCustomGridTableItem* item = TableItem(itemIndex)) {
        item->DoGetDataText(recordIndex, text);
    }
    return text;
}

std::string_view TuiGridDataController::GetDisplayTextView(int32_t recordIndex, int32_t itemIndex,
                                                           rtl::AnsiString& text) {
    // The full string is built only when the item has a data-text handler; otherwise the view
    // comes straight from ShownTextView.
    if (const TuiCustomGridTableItem* item = TableItem(itemIndex); item && item->HasGetDataTextHandler()) {
        text = GetDisplayText(recordIndex, itemIndex);
        return text;
    }
    return ShownTextView(recordIndex, itemIndex, text);
}

std::string_view TuiGridDataController::ShownTextView(int32_t recordIndex, int32_t itemIndex, rtl::AnsiString& text) {
    // Kind 0 without conversion: the view data declines for an editor that shows the data's own
    // text, and the base controller's text is used instead.
    if (TableItem(itemIndex) && FGridView.ViewData().GetConvertedDisplayText(recordIndex, itemIndex, 0, false, text)) {
        return text;
    }
    return TuiDataController::GetDisplayTextView(recordIndex, itemIndex, text);
}

void TuiGridDataController::ItemValueTypeClassChanged(int32_t itemIndex) {
    // The base controller updates first, then the item hears that its value type class changed.
    TuiDataController::ItemValueTypeClassChanged(itemIndex);
    if (TuiCustomGridTableItem* item = TableItem(itemIndex)) {
        item->ValueTypeClassChanged();
    }
}

bool TuiGridDataController::CanSelectRow(int32_t rowIndex) {
    // The row index is turned into its record index before the view's handler decides.
    return FGridView.DoCanSelectRecord(GetRowInfo(rowIndex).RecordIndex);
}

void TuiGridDataController::BeginSortingComparisons(const TuiSortingFieldList& entries) {
    TuiDataController::BeginSortingComparisons(entries);
    FRangeComparedFields.clear();
    TuiCustomGridTableViewData& viewData = FGridView.ViewData();
    // Each entry whose field belongs to a table item is kept with its need for range comparison in
    // mode 0 (sorting) and mode 1 (grouping); fields of other items, and those needing neither
    // mode, are left out, so RangeComparedField gives nullptr for them.
    for (int32_t index = 0; index < entries.GetCount(); ++index) {
        const TuiCustomDataField& field = *entries.GetEntry(index).Field;
        auto* item = dynamic_cast<TuiCustomGridTableItem*>(field.Item());
        if (item == nullptr) {
            continue;
        }
        const TRangeComparedField compared{
            &field, item, {viewData.NeedsRangeComparison(*item, 0), viewData.NeedsRangeComparison(*item, 1)}};
        if (compared.InMode[0] || compared.InMode[1]) {
            FRangeComparedFields.push_back(compared);
        }
    }
}

void TuiGridDataController::EndSortingComparisons() {
    // The list is emptied before the base controller ends, so no comparison made after this uses
    // the ranges.
    FRangeComparedFields.clear();
    TuiDataController::EndSortingComparisons();
}

const TuiGridDataController::TRangeComparedField*
TuiGridDataController::RangeComparedField(const TuiCustomDataField& field) const {
    // A linear search by field address over the few collected sort entries.
    for (const TRangeComparedField& compared : FRangeComparedFields) {
        if (compared.Field == &field) {
            return &compared;
        }
    }
    return nullptr;
}

bool TuiGridDataController::ComparesAsStored(const TuiCustomDataField& field) const {
    const TRangeComparedField* compared = RangeComparedField(field);
    // Stored values are compared only when the base controller allows it and the field is not
    // range-compared for sorting.
    return TuiDataController::ComparesAsStored(field) && (compared == nullptr || !compared->InMode[0]);
}

bool TuiGridDataController::GroupsAsStored(const TuiCustomDataField& field) const {
    const TRangeComparedField* compared = RangeComparedField(field);
    // The same base check as ComparesAsStored, but with the grouping mode's flag.
    return TuiDataController::ComparesAsStored(field) && (compared == nullptr || !compared->InMode[1]);
}

int TuiGridDataController::CompareBySortingField(int32_t recordIndexA, int32_t recordIndexB, bool forGrouping,
                                                 const TuiSortingFieldEntry& entry) {
    const int32_t mode = forGrouping ? 1 : 0;
    const TRangeComparedField* compared = RangeComparedField(*entry.Field);
    // Fields outside the list, or not range-compared in this mode, use the base comparison.
    if (compared == nullptr || !compared->InMode[mode]) {
        return TuiDataController::CompareBySortingField(recordIndexA, recordIndexB, forGrouping, entry);
    }
    TuiCustomGridTableViewData& viewData = FGridView.ViewData();
    TuiCustomGridTableItem& item = *compared->Item;
    // Both values are converted by the item's ranges first, so two dates in the same grouping
    // range convert to the same value and compare as 0, staying together.
    const int result =
        CompareVariants(viewData.ConvertRangeValue(item, GetFieldValue(recordIndexA, *entry.Field), mode),
                        viewData.ConvertRangeValue(item, GetFieldValue(recordIndexB, *entry.Field), mode));
    // Descending order negates the result: 1 becomes -1.
    return entry.SortOrder == soDescending ? -result : result;
}

rtl::Variant TuiGridDataController::GetFilterValue(int32_t recordIndex, const TuiCustomDataField& field) {
    rtl::Variant value = TuiDataController::GetFilterValue(recordIndex, field);
    // Only a DateTime item ignores the time: the item of any other field is not looked for at every record.
    if (field.EffectiveValueTypeClass() != &TuiDateTimeValueType::Instance()) {
        return value;
    }
    auto* item = dynamic_cast<TuiCustomGridTableItem*>(field.Item());
    if (item && item->IgnoresTimeForFiltering()) {
        // Kind 2 keeps the date without its time, so all records of one day filter alike.
        return FGridView.ViewData().ConvertRangeValue(*item, value, 2);
    }
    return value;
}

rtl::AnsiString TuiGridDataController::GetDisplayTextForFilter(int32_t recordIndex, int32_t itemIndex) {
    rtl::AnsiString text;
    return TextOfView(GetDisplayTextViewForFilter(recordIndex, itemIndex, text), text);
}

std::string_view TuiGridDataController::GetDisplayTextViewForFilter(int32_t recordIndex, int32_t itemIndex,
                                                                    rtl::AnsiString& text) {
    TuiCustomGridTableItem* item = TableItem(itemIndex);
    // With the time ignored, the text comes from the date alone (kind 2, converted); when the view
    // data declines, the normal display text is used.
    if (item && item->IgnoresTimeForFiltering() &&
        FGridView.ViewData().GetConvertedDisplayText(recordIndex, itemIndex, 2, true, text)) {
        return text;
    }
    return GetDisplayTextView(recordIndex, itemIndex, text);
}

void TuiGridDataController::BeginUpdate() {
    // The view is locked before the base controller, and EndUpdate releases them in the reverse
    // order.
    FGridView.BeginUpdate();
    TuiDataController::BeginUpdate();
}

void TuiGridDataController::EndUpdate() {
    // The view's EndUpdate runs even when the base EndUpdate throws, so the view's lock stays
    // paired with BeginUpdate.
    try {
        TuiDataController::EndUpdate();
    } catch (...) {
        FGridView.EndUpdate();
        throw;
    }
    FGridView.EndUpdate();
}

void TuiGridDataController::UpdateData() {
    TuiDataController::UpdateData();
    // After the base controller posts the data, the view's edit value is refreshed from it.
    FGridView.UpdateEditValue();
}

void TuiGridDataController::FilterChanged() {
    TuiDataController::FilterChanged();
    // While the view is being destroyed its filtering is not told of the change.
    if (!FGridView.ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        FGridView.Filtering().CurrentFilterChanged();
    }
}

void TuiGridDataController::CheckDeferredChanges() {
    TuiDataController::CheckDeferredChanges();
    if (!FKeptData) {
        return;
    }
    // The kept stream is moved out first, so FKeptData is empty even when loading throws; in
    // provider mode it is dropped unread.
    std::unique_ptr<rtl::TMemoryStream> keptData = std::move(FKeptData);
    if (!IsProviderMode()) {
        LoadDataFromStream(*keptData);
    }
}

bool TuiGridDataController::IsDataPropertyDefined() const {
    // The property is defined only outside provider mode.
    return !IsProviderMode();
}

bool TuiGridDataController::IsDataStored(TuiGridDataController* ancestor) {
    // Without an ancestor the data is stored whenever there are records; with one, only when the
    // saved bytes differ from the ancestor's.
    if (!ancestor) {
        return GetRecordCount() != 0;
    }
    rtl::TMemoryStream own;
    rtl::TMemoryStream inherited;
    SaveDataToStream(own);
    ancestor->SaveDataToStream(inherited);
    return !SameStreamBytes(own, inherited);
}

void TuiGridDataController::WriteData(rtl::TStream& stream) {
    rtl::TMemoryStream data;
    SaveDataToStream(data);
    // The length comes first, then the saved bytes, as ReadData expects.
    WriteDataLength(stream, static_cast<int32_t>(data.Size()));
    stream.WriteBuffer(data.Memory(), static_cast<int32_t>(data.Size()));
}

void TuiGridDataController::ReadData(rtl::TStream& stream) {
    // Any earlier kept data is dropped before reading.
    FKeptData.reset();
    const int32_t length = ReadDataLength(stream);
    // A negative length, or one longer than the bytes left in the stream, raises an invalid-format
    // error before anything is copied.
    if (length < 0 || length > stream.Size() - stream.Position()) {
        EuiInvalidDataControllerOperation::Raise(uiSDataInvalidStreamFormat);
    }
    auto keptData = std::make_unique<rtl::TMemoryStream>();
    // A count of 0 would copy the whole stream.
    if (length > 0) {
        keptData->CopyFrom(stream, length);
    }
    // The position goes back to the start so CheckDeferredChanges loads from the first byte.
    keptData->SetPosition(0);
    FKeptData = std::move(keptData);
}

std::unique_ptr<rtl::TObject> TuiGridDataController::CreateDetailLinkObject(TuiCustomDataRelation& relation,
                                                                            int32_t recordIndex) {
    // A relation whose item is not a grid level gives no link object; otherwise the level's linked
    // view for the record becomes the owned link object.
    auto* level = dynamic_cast<TuiGridLevel*>(relation.Item());
    TuiCustomGridView* clone = level ? level->CreateLinkedView(relation, recordIndex) : nullptr;
    return std::unique_ptr<rtl::TObject>(clone);
}

TuiCustomDataController* TuiGridDataController::GetDetailLinkObjectController(rtl::TObject* linkObject) const {
    // The link object's controller is that of the linked view; any other object gives nullptr.
    auto* clone = dynamic_cast<TuiCustomGridView*>(linkObject);
    return clone ? &clone->DataController() : nullptr;
}

int32_t TuiGridDataController::GetDefaultActiveRelationIndex() const {
    const TuiGridLevel* level = FGridView.Level();
    // The active relation is the index of the level's first visible child level, or -1 when the
    // view has no level or the level has no visible child.
    const TuiGridLevel* child = level ? level->FirstVisibleItem() : nullptr;
    return child ? child->Index() : -1;
}

} // namespace ui
