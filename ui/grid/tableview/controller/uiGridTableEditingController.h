#pragma once
// TuiGridTableEditingController: the editing controller of the table view. Its editor lies over the laid-out cell of
// the edited column in the focused row, one pixel outside the cell's content on every side and clipped to the rows
// area; in the filter row and the new-item row over the column's part of the row. In the filter row the editor shows
// and sets the column's filter condition instead of a record's value, and nothing is posted: with fracImmediately each
// change of the editor's value filters at once (a text filtered by LIKE as a prefix), otherwise the editor completes
// typed text from the column's values and the filter applied is kept among the recent ones. An entry the column's
// values cannot hold is refused there as in the column's cells.

#include "ui/grid/customtable/controller/uiGridEditingController.h"

namespace ui {

class TuiGridFilterRow;
class TuiGridTableController;
class TuiGridTableView;

class TuiGridTableEditingController : public TuiGridEditingController {
public:
    explicit TuiGridTableEditingController(TuiGridTableController& controller);

protected:
    vcl::TRect GetEditorBounds() const override;
    // In the filter row: a visible column that can be filtered.
    bool CanEditItem(TuiCustomGridTableItem& item) override;
    rtl::Variant ReadEditValue(TuiCustomGridTableItem& item, TuiCustomEditProperties& properties) override;
    void WriteEditValue(TuiCustomGridTableItem& item, TuiCustomEditProperties& properties,
                        const rtl::Variant& value) override;
    bool CanModifyEditedItem() override;
    void PostEditingData() override;
    // In the filter row the editor may always change its value, takes the filter's wildcards for wildcards where the
    // column filters by LIKE and, with fracOnCellExit, a text editor of the column's own properties looks its typing
    // up among the display texts of the column's values.
    void InitEditor() override;
    // With fracImmediately Esc in the filter row first gives the editor back the value it started from, which
    // filters by it again.
    void EditKeyDown(uint16_t& key, vcl::TShiftState shift) override;
    // With fracImmediately in the filter row the editor's value filters at once.
    void EditValueChanged() override;

private:
    TuiGridTableView& GridTableView() const;
    // The filter row while it is focused, else nullptr.
    TuiGridFilterRow* FocusedFilterRow() const;
    // The edited column's part of the focused special row; empty when no special row is focused or laid out.
    vcl::TRect SpecialRowCellBounds() const;
    // The filter row is focused and applies each change at once.
    bool AppliesImmediately() const;
    // Whether the column's filter editor offers LIKE for the column's values.
    static bool FiltersByLike(TuiCustomGridTableItem& item, TuiCustomEditProperties& properties);
    // The entry in the item's value type; raises the conversion's error for a text the item's values cannot hold.
    static rtl::Variant ValueOfItemType(TuiCustomGridTableItem& item, const rtl::Variant& value);
    void AcceptFilterRowWildcards();
    void FillLookupItemsWithFilterValues(TuiCustomEdit& edit);

    bool FApplyingImmediately = false;
};

} // namespace ui
