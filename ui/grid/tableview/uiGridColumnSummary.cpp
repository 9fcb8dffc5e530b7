/*
 * Maps a column's summary settings onto items held by the data controller's summary of the
 * column's view. Footer() and Group() each build a place: a collection, the column's index and a
 * position. Footer() uses the footer collection at spFooter. Group() uses the default group
 * collection at the position it is given. Every getter and setter goes through that place, so a
 * column with no view reads defaults and drops anything written to it.
 */
#include "ui/grid/tableview/uiGridColumnSummary.h"

#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/tableview/uiGridColumn.h"

namespace ui {

TuiGridColumnSummary::TuiGridColumnSummary(TuiGridColumn& column) : TuiCustomGridTableItemCustomOptions(column) {}

// A source that is not a column summary goes only to the base; otherwise every summary value is
// copied through the setters before the base Assign runs.
void TuiGridColumnSummary::Assign(const rtl::TPersistent* source) {
    const auto* summary = dynamic_cast<const TuiGridColumnSummary*>(source);
    if (!summary) {
        TuiCustomGridTableItemCustomOptions::Assign(source);
        return;
    }
    SetFooterFormat(summary->FooterFormat());
    SetFooterKind(summary->FooterKind());
    SetGroupFooterFormat(summary->GroupFooterFormat());
    SetGroupFooterKind(summary->GroupFooterKind());
    SetGroupFormat(summary->GroupFormat());
    SetGroupKind(summary->GroupKind());
    SetSortByGroupFooterSummary(summary->SortByGroupFooterSummary());
    SetSortByGroupSummary(summary->SortByGroupSummary());
    TuiCustomGridTableItemCustomOptions::Assign(source);
}

TuiGridColumnSummary::TItemPlace TuiGridColumnSummary::Footer() const {
    TuiCustomGridTableView* view = BoundView();
    // Footer items always use spFooter and are keyed by the column's index in the view.
    return {view ? &view->DataController().Summary().FooterSummaryItems() : nullptr, Item().Index(), spFooter};
}

TuiGridColumnSummary::TItemPlace TuiGridColumnSummary::Group(TuiSummaryPosition position) const {
    TuiCustomGridTableView* view = BoundView();
    return {view ? &view->DataController().Summary().DefaultGroupSummaryItems() : nullptr, Item().Index(), position};
}

TuiCustomGridTableView* TuiGridColumnSummary::BoundView() const {
    // A negative index means the column has no place in a view, so no collection is addressed and
    // the getters return skNone, an empty text or false.
    return Item().Index() < 0 ? nullptr : Item().GridView();
}

TuiSummaryKind TuiGridColumnSummary::Kind(TItemPlace place) const {
    return place.Items ? place.Items->GetItemKind(place.ItemIndex, place.Position) : skNone;
}

rtl::UnicodeString TuiGridColumnSummary::Format(TItemPlace place) const {
    return place.Items ? place.Items->GetItemFormat(place.ItemIndex, place.Position) : rtl::UnicodeString();
}

bool TuiGridColumnSummary::Sorted(TItemPlace place) const {
    return place.Items && place.Items->IsItemSorted(place.ItemIndex, place.Position);
}

// With no collection the value is dropped, not kept for later, so a column must be in its view
// before its summary is set.
void TuiGridColumnSummary::SetKind(TItemPlace place, TuiSummaryKind value) {
    if (place.Items) {
        place.Items->SetItemKind(place.ItemIndex, place.Position, value);
    }
}

void TuiGridColumnSummary::SetFormat(TItemPlace place, rtl::UnicodeStringView value) {
    if (place.Items) {
        place.Items->SetItemFormat(place.ItemIndex, place.Position, value);
    }
}

void TuiGridColumnSummary::SetSorted(TItemPlace place, bool value) {
    if (place.Items) {
        place.Items->SetItemSorted(place.ItemIndex, place.Position, value);
    }
}

} // namespace ui
