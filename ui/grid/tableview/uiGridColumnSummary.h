#pragma once
// TuiGridColumnSummary: a column's shortcut to the summary items that belong to it. Each kind and format pair stands
// for one item of the data controller's summary, found by the column's index and a position: the footer item, and the
// group item shown in group rows (spGroup) or in group footers (spFooter). The summary's collections make and free the
// items (TuiDataSummaryItems::SetItemProperties). Nothing of it is stored: the items are.

#include "rtl/text/StringTypes.h"
#include "ui/data/controller/summary/uiDataSummaryItems.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"

#include <cstdint>

namespace ui {

class TuiCustomGridTableView;
class TuiGridColumn;

class TuiGridColumnSummary : public TuiCustomGridTableItemCustomOptions {
    RTL_DECLARE_CLASS(TuiGridColumnSummary, TuiCustomGridTableItemCustomOptions)
public:
    explicit TuiGridColumnSummary(TuiGridColumn& column);
    // Another column's formats and kinds (footer, group footer, group), then its sort flags.
    void Assign(const rtl::TPersistent* source) override;

    TuiSummaryKind FooterKind() const { return Kind(Footer()); }
    void SetFooterKind(TuiSummaryKind value) { SetKind(Footer(), value); }
    rtl::UnicodeString FooterFormat() const { return Format(Footer()); }
    void SetFooterFormat(rtl::UnicodeStringView value) { SetFormat(Footer(), value); }
    TuiSummaryKind GroupFooterKind() const { return Kind(Group(spFooter)); }
    void SetGroupFooterKind(TuiSummaryKind value) { SetKind(Group(spFooter), value); }
    rtl::UnicodeString GroupFooterFormat() const { return Format(Group(spFooter)); }
    void SetGroupFooterFormat(rtl::UnicodeStringView value) { SetFormat(Group(spFooter), value); }
    TuiSummaryKind GroupKind() const { return Kind(Group(spGroup)); }
    void SetGroupKind(TuiSummaryKind value) { SetKind(Group(spGroup), value); }
    rtl::UnicodeString GroupFormat() const { return Format(Group(spGroup)); }
    void SetGroupFormat(rtl::UnicodeStringView value) { SetFormat(Group(spGroup), value); }
    bool SortByGroupFooterSummary() const { return Sorted(Group(spFooter)); }
    void SetSortByGroupFooterSummary(bool value) { SetSorted(Group(spFooter), value); }
    bool SortByGroupSummary() const { return Sorted(Group(spGroup)); }
    void SetSortByGroupSummary(bool value) { SetSorted(Group(spGroup), value); }

private:
    struct TItemPlace {
        TuiDataSummaryItems* Items; // nullptr outside a view
        int32_t ItemIndex;
        TuiSummaryPosition Position;
    };
    TItemPlace Footer() const;
    TItemPlace Group(TuiSummaryPosition position) const;
    // The view of a column that has its place in it, else nullptr.
    TuiCustomGridTableView* BoundView() const;
    TuiSummaryKind Kind(TItemPlace place) const;
    rtl::UnicodeString Format(TItemPlace place) const;
    bool Sorted(TItemPlace place) const;
    // The collection makes the item when a value is set and frees it when nothing is left.
    static void SetKind(TItemPlace place, TuiSummaryKind value);
    static void SetFormat(TItemPlace place, rtl::UnicodeStringView value);
    static void SetSorted(TItemPlace place, bool value);
};

} // namespace ui
