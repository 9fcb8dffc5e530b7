/*
 * Lays out and hit-tests the indicator strip at the table's left. The strip's own bounds give each
 * item its horizontal span. The vertical span comes from the band the item stands beside: the
 * placement's header bounds, the footer's bounds, or a row's bounds. RowKind collects a row's
 * focus, edit and selection state, and IndicatorKindOf turns that state into a glyph by priority.
 * HitTest turns a placement spot into a hit test, naming the row's record when the spot belongs to
 * a row.
 */
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"

#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/controller/uiCustomGridTableController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorItemViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

namespace {

// A hit test on a row's indicator item names the row's record.
template <class THitTest>
THitTest& IndicatorRecordHitTest(TuiCustomGridRowViewInfo& row, vcl::TPoint point) {
    // Fills in the grid view, the row as the view info, and the row's record.
    auto& hitTest = TuiCustomGridHitTest::Instance<THitTest>(point);
    hitTest.SetGridView(&row.TableViewInfo().GridView());
    hitTest.SetViewInfo(&row);
    hitTest.SetGridRecord(row.GridRecord());
    return hitTest;
}

} // namespace

// Examples: FilterRow wins even over a focused edited row. A focused, selected row under
// MultiSelect gives ikMultiArrow. An unfocused selected row gives ikMultiDot under MultiSelect and
// ikNone without it.
TuiGridIndicatorKind IndicatorKindOf(const TuiGridIndicatorRowState& state) {
    if (state.FilterRow) {
        return ikFilter;
    }
    if (state.NewItemRow) {
        return ikInsert;
    }
    if (state.Editing) {
        // Inserting counts only while the row is being edited. Outside editing it has no effect on
        // the glyph.
        return state.Inserting ? ikInsert : ikEdit;
    }
    const bool multi = state.MultiSelect && state.Selected;
    if (state.Focused) {
        return multi ? ikMultiArrow : ikArrow;
    }
    return multi ? ikMultiDot : ikNone;
}

TuiGridIndicatorViewInfo::TuiGridIndicatorViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridViewCellViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo) {}

bool TuiGridIndicatorViewInfo::Visible() const {
    TuiGridTableView& view = FTableViewInfo.TableView();
    // Quick customization alone also shows the strip, even with Indicator off, so the header item
    // is there to open the customization.
    return view.OptionsView().Indicator() || view.OptionsCustomize().ColumnsQuickCustomization();
}

int32_t TuiGridIndicatorViewInfo::Width() const {
    // Gives 0 when hidden, so the layout leaves no room for the strip.
    return Visible() ? FTableViewInfo.TableView().OptionsView().IndicatorWidth() : 0;
}

vcl::TRect TuiGridIndicatorViewInfo::ItemBeside(const vcl::TRect& band) const {
    const vcl::TRect& bounds = Bounds();
    // Gives an empty rect when the strip has no area or the band is 0 or less high, as with a
    // hidden header laid out 0 high; DrawItem then skips the item.
    if (bounds.IsEmpty() || band.Height() <= 0) {
        return {};
    }
    // Example: strip bounds Left 0, Right 12 and a row band Top 40, Bottom 60 give {0, 40, 12,
    // 60}.
    return {bounds.Left, band.Top, bounds.Right, band.Bottom};
}

vcl::TRect TuiGridIndicatorViewInfo::HeaderItemBounds() const {
    return ItemBeside(FTableViewInfo.Placement().HeaderBounds);
}

vcl::TRect TuiGridIndicatorViewInfo::FooterItemBounds() const {
    return ItemBeside(FTableViewInfo.Footer().Bounds());
}

vcl::TRect TuiGridIndicatorViewInfo::RowItemBounds(const TuiCustomGridRowViewInfo& row) const {
    return ItemBeside(row.Bounds());
}

TuiGridIndicatorKind TuiGridIndicatorViewInfo::RowKind(const TuiCustomGridRowViewInfo& row) const {
    TuiGridTableView& view = FTableViewInfo.TableView();
    TuiCustomDataController& data = view.DataController();
    // FilterRow and NewItemRow stay false here, so this method never yields ikFilter from them.
    TuiGridIndicatorRowState state;
    state.Focused = row.IsFocused();
    const TuiDataEditState edit = data.GetEditState();
    // Only the focused row counts as edited. Inserting takes the data controller's state for any
    // row, but IndicatorKindOf reads it only when Editing is set.
    state.Editing = state.Focused && (edit.Contains(dceEdit) || edit.Contains(dceInsert));
    state.Inserting = edit.Contains(dceInsert);
    // Selection is looked up by the row's index in the data controller.
    state.Selected = data.IsRowSelected(row.RowIndex());
    state.MultiSelect = view.Controller().MultiSelect();
    return IndicatorKindOf(state);
}

std::unique_ptr<TuiCustomGridIndicatorItemViewInfo> TuiGridIndicatorViewInfo::CreateHeaderItem() const {
    return std::make_unique<TuiGridIndicatorHeaderItemViewInfo>(FTableViewInfo);
}

std::unique_ptr<TuiCustomGridIndicatorItemViewInfo>
TuiGridIndicatorViewInfo::CreateRowItem(const TuiCustomGridRowViewInfo& row) const {
    return std::make_unique<TuiGridIndicatorRowItemViewInfo>(FTableViewInfo, row);
}

std::unique_ptr<TuiCustomGridIndicatorItemViewInfo> TuiGridIndicatorViewInfo::CreateFooterItem() const {
    return std::make_unique<TuiGridIndicatorFooterItemViewInfo>(FTableViewInfo);
}

TuiCustomGridCellPainterClass TuiGridIndicatorViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridIndicatorPainter>;
}

TuiCustomGridHitTest& TuiGridIndicatorViewInfo::HitTest(const TuiGridPlacementSpot& spot, vcl::TPoint point) const {
    TuiCustomGridView& view = FTableViewInfo.GridView();
    // The row is looked up once for every spot kind. A null row sends the row spots on to the
    // plain indicator hit test.
    TuiCustomGridRowViewInfo* row = FTableViewInfo.RowOfRecord(spot.RecordIndex);
    switch (spot.Kind) {
    case TuiGridPlacementSpotKind::RowIndicator:
        if (row) {
            auto& hitTest = IndicatorRecordHitTest<TuiGridRowIndicatorHitTest>(*row, point);
            // The row indicator hit test carries MultiSelect, so that whoever handles it can tell
            // selection clicks apart.
            hitTest.SetMultiSelect(FTableViewInfo.TableView().Controller().MultiSelect());
            return hitTest;
        }
        break;
    case TuiGridPlacementSpotKind::RowSizingEdge:
        if (row) {
            return IndicatorRecordHitTest<TuiGridRowSizingEdgeHitTest>(*row, point);
        }
        break;
    case TuiGridPlacementSpotKind::IndicatorHeader: {
        auto& hitTest = TuiCustomGridHitTest::Instance<TuiGridIndicatorHeaderHitTest>(point);
        hitTest.SetGridView(&view);
        // The header hit test has no view info. It refers to no row.
        hitTest.SetViewInfo(nullptr);
        return hitTest;
    }
    default:
        break;
    }
    // Used for any other spot kind and for row spots whose record has no row.
    auto& hitTest = TuiCustomGridHitTest::Instance<TuiGridIndicatorHitTest>(point);
    hitTest.SetGridView(&view);
    hitTest.SetViewInfo(nullptr);
    return hitTest;
}

} // namespace ui
