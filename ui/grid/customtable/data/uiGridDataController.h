#pragma once
// TuiGridDataController: the data controller of a table view. Its items are the view's items, its update lock
// locks the view first and unlocks it last (so a batch of record changes is one view update), a display text is the
// item's editor's unless that editor shows the data's own, an item's OnGetDataText has the last word over it, and its
// records travel in a form as the "Data" property. It holds all its records, so it answers the table controller's
// record-window questions (IuiGridDataControllerServices) by leaving the scrolling and counting to it.

#include "rtl/io/Streams.h"
#include "ui/data/controller/uiDataController.h"
#include "ui/grid/customtable/data/uiGridDataControllerServices.h"

#include <memory>
#include <vector>

namespace ui {

class TuiCustomGridTableItem;
class TuiCustomGridTableView;

class TuiGridDataController : public TuiDataController, public IuiGridDataControllerServices {
    RTL_DECLARE_CLASS(TuiGridDataController, TuiDataController)
public:
    explicit TuiGridDataController(TuiCustomGridTableView& gridView);
    ~TuiGridDataController() override;

    bool QueryInterface(const rtl::TGUID& iid, void** object) override;
    // IuiGridDataControllerServices: nothing is handled here and the scroll bar is the table controller's.
    void CheckBufferCount() override {}
    bool ScrollByLines(bool /*forward*/) override { return false; }
    bool ScrollByPage(bool /*forward*/) override { return false; }
    // A provider that navigates itself answers with its beginning (end) of data; otherwise no record that may take
    // the focus lies before (after) the focused row: a record filtered out or refused by OnCanFocusRecord does not
    // count.
    bool IsAtFirstRecord() override;
    bool IsAtLastRecord() override;
    int32_t GetScrollBarPos() override { return -1; }
    int32_t GetScrollBarRecordCount() override { return -1; }
    bool SetScrollBarPos(int32_t /*position*/) override { return false; }

    TuiCustomGridTableView& GridView() const { return FGridView; }

    // The view's answers.
    const rtl::TMetaclass& GetSummaryItemClass() const override;
    const rtl::TMetaclass& GetSummaryGroupItemLinkClass() const override;
    // Groups sorted by a summary are ordered by TuiGridSortingBySummaryEngine.
    const rtl::TMetaclass* GetSortingBySummaryEngineClass() const override;
    rtl::TObject* GetItem(int32_t index) const override;
    // The table item's ID; -1 for any other object.
    int32_t GetItemID(rtl::TObject* item) const override;
    rtl::UnicodeString GetItemDisplayName(int32_t itemIndex) const override;
    rtl::AnsiString GetDisplayText(int32_t recordIndex, int32_t itemIndex) override;
    // A view of the stored text where the item's properties show it as it is and no handler changes it.
    std::string_view GetDisplayTextView(int32_t recordIndex, int32_t itemIndex, rtl::AnsiString& text) override;
    bool CanSelectRow(int32_t rowIndex) override;
    // Finds each sorted field's table item and whether it compares by grouping ranges, once per sort.
    void BeginSortingComparisons(const TuiSortingFieldList& entries) override;
    void EndSortingComparisons() override;
    // A DateTime item with grouping ranges compares its dates by the periods that hold them.
    // Not for a field the sort compares by its date ranges.
    bool ComparesAsStored(const TuiCustomDataField& field) const override;
    // Not for a field grouped by its date ranges.
    bool GroupsAsStored(const TuiCustomDataField& field) const override;
    int CompareBySortingField(int32_t recordIndexA, int32_t recordIndexB, bool forGrouping,
                              const TuiSortingFieldEntry& entry) override;
    // The date alone for an item that ignores the time when filtering (a DateTime item: never one whose filter values
    // are read as stored texts).
    rtl::Variant GetFilterValue(int32_t recordIndex, const TuiCustomDataField& field) override;
    // The date alone in the item's display, for an item that ignores the time when filtering.
    rtl::AnsiString GetDisplayTextForFilter(int32_t recordIndex, int32_t itemIndex) override;
    // The item's text without the time when it ignores the time for filtering, else as GetDisplayTextView gives it.
    std::string_view GetDisplayTextViewForFilter(int32_t recordIndex, int32_t itemIndex,
                                                 rtl::AnsiString& text) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    // The item sets up its editor again for the new value type.
    void ItemValueTypeClassChanged(int32_t itemIndex) override;
    // Loads the records the form's "Data" kept, and frees the kept bytes however the load ends.
    void CheckDeferredChanges() override;
    // The view's in-place editor writes its value first.
    void UpdateData() override;
    // The view's recently used filters follow the current filter.
    void FilterChanged() override;
    // The item's SortByDisplayText; with isbtDefault the given default (dcoSortByDisplayText when sorting).
    bool ItemSortsByDisplayText(int32_t itemIndex, bool defaultValue) const override;
    // An item edits the data's own text when its editor properties show it (or it has none).
    bool GetItemEditingHook(int32_t itemIndex) override;
    // The item goes into editing; the view handles the text when the item now edits.
    bool GetEditValueTextHook(int32_t itemIndex, rtl::UnicodeString& text) override;
    // A record's details are shown by a clone of the relation's level's view (its link object).
    std::unique_ptr<rtl::TObject> CreateDetailLinkObject(TuiCustomDataRelation& relation, int32_t recordIndex) override;
    TuiCustomDataController* GetDetailLinkObjectController(rtl::TObject* linkObject) const override;
    // The relation of the view's level's first visible child level; -1 without a level or a visible child.
    int32_t GetDefaultActiveRelationIndex() const override;

    // The "Data" property: not defined in provider mode. Stored with an ancestor when the records differ from the
    // ancestor's, without one when there are records.
    bool IsDataPropertyDefined() const;
    bool IsDataStored(TuiGridDataController* ancestor);
    // An int32 length and that many bytes of the data-controller stream.
    void WriteData(rtl::TStream& stream);
    // Keeps the bytes until loading ends. A negative length or one past the end of stream raises "Invalid stream
    // format" before anything is allocated and keeps nothing.
    void ReadData(rtl::TStream& stream);
    bool HasKeptData() const { return FKeptData != nullptr; }

private:
    // A sorted field's table item, when it compares by its grouping ranges in a sort (0) or a grouping (1).
    struct TRangeComparedField {
        const TuiCustomDataField* Field;
        TuiCustomGridTableItem* Item;
        bool InMode[2];
    };

    bool HasFocusableRowBeside(bool forward);
    TuiCustomGridTableItem* TableItem(int32_t index) const;
    // The text the item shows before its data-text handler: the properties' converted text, else the stored one.
    std::string_view ShownTextView(int32_t recordIndex, int32_t itemIndex, rtl::AnsiString& text);
    // The field's entry of FRangeComparedFields, or nullptr when it compares as its controller does.
    const TRangeComparedField* RangeComparedField(const TuiCustomDataField& field) const;

    TuiCustomGridTableView& FGridView;
    std::unique_ptr<rtl::TMemoryStream> FKeptData;
    // The sorted fields that compare by grouping ranges, while a sort or a grouping compares.
    std::vector<TRangeComparedField> FRangeComparedFields;
};

} // namespace ui
