// Random sequences of what a grid does to its controller (focus, selection, sorting, grouping, expansion, filtering,
// editing, inserting, deleting, the bookmark, incremental search) with fixed seeds; after every step the rows, the
// focus, the selection and the bookmark must still describe records that exist, each where it is. Every record
// carries an ID of its own (item 2), so that the bookmark can be followed through records coming and going.

#include "ControllerTestSupport.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/filtering/uiDataControllerSearch.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiDataSelection.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace ui {
namespace {

using test::Text;
using test::TTestDataController;

// Item 0 a number 0..4 (the filter hides 2), item 1 "x" or "y", item 2 the record's ID.
class TRandomGridUser {
public:
    // Three items: a number (0), a text (1) and a number used as the record's ID (2). The records
    // are added inside BeginUpdate/EndUpdate, so the controller sees them as one change.
    explicit TRandomGridUser(unsigned seed) : FRandom(seed) {
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        FController.AddTypedItem(&TuiStringValueType::Instance());
        FController.AddTypedItem(&TuiIntegerValueType::Instance());
        // Sum and Count in the footer and Max per group are all on item 0, so every random step
        // runs with both kinds of summary configured.
        for (const TuiSummaryKind kind : {skSum, skCount}) {
            FController.Summary().FooterSummaryItems().AddItemForItem(0, spFooter).SetKind(kind);
        }
        FController.Summary().DefaultGroupSummaryItems().AddItemForItem(0, spGroup).SetKind(skMax);
        FController.BeginUpdate();
        // 6 + Random(6) gives 6 to 11 records. Each takes the next ID, so the IDs start as 0 to
        // count-1.
        for (int count = 6 + Random(6); count > 0; --count) {
            FController.AddRecord({Random(5), Text(Random(2) ? "x" : "y"), FNextId++});
        }
        FController.EndUpdate();
    }

    // One step; returns its name.
    std::string Step() {
        TuiCustomDataController& c = FController;
        // The row count is read once before the switch, so each case works from the count as it
        // stood before its own change.
        const int32_t rows = c.GetRowCount();
        // Random(24) yields 0..23. Cases 0 to 22 are listed, and 23 falls to the default.
        switch (Random(24)) {
        case 0:
            // Random(rows + 1) - 1 spans -1 to rows - 1, so losing the focus is tried too. With no
            // rows it is always -1.
            c.ChangeFocusedRowIndex(Random(rows + 1) - 1);
            return "focus";
        case 1:
            c.SetMultiSelect(!c.MultiSelect());
            return "multi-select";
        case 2:
            if (rows > 0) {
                // Random(3) != 0 selects the row two times in three and deselects it otherwise.
                c.ChangeRowSelection(Random(rows), Random(3) != 0);
            }
            return "select";
        case 3:
            // Sorts item 0 or 1 by one of the first three TuiDataSortOrder values, picked at
            // random.
            c.ChangeSortOrder(Random(2), static_cast<TuiDataSortOrder>(Random(3)));
            return "sort";
        case 4:
            // Random(3) - 1 passes -1, 0 or 1 as the group index of item 0 or 1.
            c.Groups().ChangeItemGroupIndex(Random(2), Random(3) - 1);
            return "group";
        case 5:
            // Only rows whose level is below the grouping field count take an expansion. The rows
            // > 0 test is needed because Random(0) still returns 0.
            if (const int32_t row = Random(rows);
                rows > 0 && c.GetRowInfo(row).Level < c.Groups().GroupingFieldCount()) {
                c.Groups().SetRowExpansion(row, Random(2) != 0, Random(2) != 0);
            }
            return "expand";
        case 6:
            if (c.GetRecordCount() > 0) {
                // Writes item 0 by record index, not row index, so hidden records can change too.
                c.SetValue(Random(c.GetRecordCount()), 0, Random(5));
            }
            return "set value";
        case 7:
            NewRecord(false);
            return "insert";
        case 8:
            NewRecord(true);
            return "append";
        case 9:
            c.Post(Random(2) != 0);
            return "post";
        case 10:
            c.Cancel();
            return "cancel";
        case 11:
            // Only a data row, one whose level equals the grouping field count, takes an edit
            // value.
            if (IsDataRowFocused()) {
                c.SetEditValue(0, Random(5), evsValue);
            }
            return "edit";
        case 12:
            c.DeleteFocused();
            return "delete focused";
        case 13:
            c.DeleteSelection();
            return "delete selection";
        case 14:
            FFiltered = !FFiltered;
            // Each call flips the filter, so the filter is toggled on and off across the steps.
            c.SetOnFilterRecord(FFiltered ? TuiDataFilterRecordEvent(HideTwos) : nullptr);
            return "filter";
        case 15:
            c.SaveBookmarkAndNotify();
            // Keeps the bookmarked record's ID, or -1 when there is no bookmark. Fault can then
            // tell whether the bookmark still names the same record after records move or go.
            FBookmarkId = c.IsBookmarkAvailable() ? IdOf(c.GetBookmarkRecordIndex()) : -1;
            return "save bookmark";
        case 16:
            c.GotoBookmarkIfAvailable();
            return "go to bookmark";
        case 17:
            // Searches item 1 for "x" or "y".
            c.Search().Locate(1, Random(2) ? "x" : "y");
            return "locate";
        case 18:
            c.Search().LocateNext(Random(2) != 0);
            return "locate next";
        case 19:
            ChangeRecordCount();
            return "record count";
        case 20:
            c.SelectAll();
            return "select all";
        case 21:
            if (Random(2)) {
                c.Groups().FullExpand();
            } else {
                c.Groups().FullCollapse();
            }
            return "expand all";
        case 22:
            // The new-item row gets a text and a fresh ID but no item 0. HideTwos lets such a null
            // value through.
            c.SetUseNewItemRowForEditing(true);
            c.SetNewItemRowFocused(true);
            c.SetEditValue(1, Text("x"), evsValue);
            c.SetEditValue(2, FNextId++, evsValue);
            return "new-item row";
        // Reached only for the value 23.
        default:
            if (Random(2)) {
                c.SetIncrementalFilter(1, Random(2) ? "x" : "y");
            } else {
                c.ResetIncrementalFilter();
            }
            return "incremental filter";
        }
    }

    // Empty when all is well, else what is wrong.
    std::string Fault() {
        // The checks run in order: row records, focus range, selection, bookmark. The first one
        // that fails is the one reported.
        TuiCustomDataController& c = FController;
        const int32_t rows = c.GetRowCount();
        for (int32_t row = 0; row < rows; ++row) {
            // Only the upper bound is tested: a row may not name a record index at or past the
            // record count.
            if (c.GetRowInfo(row).RecordIndex >= c.GetRecordCount()) {
                return "row " + std::to_string(row) + " names a record that is gone";
            }
        }
        const int32_t focused = c.GetFocusedRowIndex();
        if (focused < -1 || focused >= rows) {
            return "focused row out of the rows";
        }
        const TuiDataSelection& selection = c.DataControllerInfo().Selection();
        for (int32_t index = 0; index < selection.GetCount(); ++index) {
            const TuiDataSelectionEntry& entry = selection.GetEntry(index);
            // Entries must lie within the rows and be strictly ascending by row index. For
            // example, rows 3 then 3 or 4 then 2 fail.
            if (entry.RowIndex < 0 || entry.RowIndex >= rows ||
                (index > 0 && selection.GetEntry(index - 1).RowIndex >= entry.RowIndex)) {
                return "selection entry " + std::to_string(index) + " off its row order";
            }
            const TuiRowInfo info = c.GetRowInfo(entry.RowIndex);
            // Group entries stand for no single record, so only data entries are matched against
            // their row's record.
            if (!entry.IsGroupEntry() && info.RecordIndex != entry.Index) {
                return "selection entry " + std::to_string(index) + " on another record's row";
            }
        }
        // The bookmark must be on a record that the filter shows (a filtered index of 0 or more)
        // and still carry the ID saved in step 15.
        if (c.IsBookmarkAvailable() && (c.GetFilteredIndexByRecordIndex(c.GetBookmarkRecordIndex()) < 0 ||
                                        IdOf(c.GetBookmarkRecordIndex()) != FBookmarkId)) {
            return "the bookmark left its record";
        }
        return {};
    }

private:
    // Takes the mt19937 output modulo the bound. A bound of zero or less returns 0, so callers may
    // pass an empty row count.
    int Random(int bound) { return bound <= 0 ? 0 : static_cast<int>(FRandom() % static_cast<unsigned>(bound)); }

    // A null value is accepted, so records with no item 0 (from the new-item row or a grown record
    // count) stay visible.
    static void HideTwos(TuiCustomDataController& controller, int32_t record, bool& accept) {
        const rtl::Variant value = controller.GetValue(record, 0);
        accept = value.IsNull() || rtl::VarToInteger(value) != 2;
    }

    // A record with no ID yields -1.
    int IdOf(int32_t record) {
        const rtl::Variant id = FController.GetValue(record, 2);
        return id.IsNull() ? -1 : rtl::VarToInteger(id);
    }

    bool IsDataRowFocused() const {
        const int32_t row = FController.GetFocusedRowIndex();
        return row >= 0 && FController.GetRowInfo(row).Level == FController.Groups().GroupingFieldCount();
    }

    // An ID is handed out only when Insert or Append really added a record. Otherwise FNextId is
    // left as it is.
    void NewRecord(bool append) {
        const int32_t count = FController.GetRecordCount();
        append ? FController.Append() : FController.Insert();
        if (FController.GetRecordCount() > count) {
            FController.SetEditValue(2, FNextId++, evsValue);
        }
    }

    // Changes the count by -2 to +2. For example, 7 records with Random(5) = 4 become 9, and
    // records 7 and 8 get the next two IDs. When the count shrinks, the loop does not run.
    void ChangeRecordCount() {
        const int32_t count = FController.GetRecordCount();
        FController.SetRecordCount(count + Random(5) - 2);
        for (int32_t record = count; record < FController.GetRecordCount(); ++record) {
            FController.SetValue(record, 2, FNextId++);
        }
    }

    TTestDataController FController;
    std::mt19937 FRandom;
    int FNextId = 0;
    int FBookmarkId = -1;
    bool FFiltered = false;
};

TEST(ControllerInvariants, RowsFocusSelectionAndBookmarkStayOnTheirRecordsWhateverTheUserDoes) {
    // 200 seeds of 60 steps each. The failure message gives the seed and every step name so far,
    // so the failing sequence can be replayed.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        TRandomGridUser user(seed);
        std::string steps;
        for (int step = 0; step < 60; ++step) {
            steps += user.Step() + ", ";
            const std::string fault = user.Fault();
            ASSERT_TRUE(fault.empty()) << fault << " (seed " << seed << ": " << steps << ")";
        }
    }
}

} // namespace
} // namespace ui
