/*
 * Gives the grid table view's summary items a column link and saves and restores their settings by
 * name. The column is kept as the base item's linked item. In a stored layout it is written as the
 * column's stored name and resolved back through the view the item's data controller belongs to.
 * Full summary items store the column with their kind, position, format and sorted flag; group
 * item links store only the column. Changes to a full item's display text or customization
 * visibility notify the view.
 */
#include "ui/grid/tableview/uiGridTableSummaryItem.h"

#include "rtl/variants/VariantConversions.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"

namespace ui {

namespace {

// These names are the keys under which values are written and read back, so a layout stored under
// another name no longer matches.
constexpr char16_t StoredColumnName[] = u"Column";
// An item's own settings, which a restored layout gives back with its column.
constexpr char16_t StoredKindName[] = u"Kind";
constexpr char16_t StoredPositionName[] = u"Position";
constexpr char16_t StoredFormatName[] = u"Format";
constexpr char16_t StoredSortedName[] = u"Sorted";

TuiGridColumn* LinkedColumn(const TuiCustomDataSummaryItem& item) {
    return dynamic_cast<TuiGridColumn*>(item.GetLinkedItem());
}

void LinkColumn(TuiCustomDataSummaryItem& item, TuiGridColumn* column) {
    item.SetLinkedItem(column);
}

void GetStoredColumn(const TuiCustomDataSummaryItem& item, rtl::UnicodeStringView name, rtl::Variant& value) {
    // Other names leave value untouched.
    if (name != StoredColumnName) {
        return;
    }
    const TuiGridColumn* column = LinkedColumn(item);
    const TuiGridTableView* view = SummaryItemTableView(item);
    // An unlinked item, or one outside a grid table view, stores an empty name.
    value = rtl::Variant(column && view ? view->ItemStoredName(*column) : rtl::UnicodeString());
}

void SetStoredColumn(TuiCustomDataSummaryItem& item, rtl::UnicodeStringView name, const rtl::Variant& value) {
    if (name != StoredColumnName) {
        return;
    }
    // Without a view the stored value is ignored.
    if (const TuiGridTableView* view = SummaryItemTableView(item)) {
        // When no grid column is found under the name, the dynamic_cast yields nullptr and the
        // link is cleared.
        LinkColumn(item, dynamic_cast<TuiGridColumn*>(view->FindItemByStoredName(rtl::VarToStr(value))));
    }
}

} // namespace

TuiGridTableView* SummaryItemTableView(const TuiCustomDataSummaryItem& item) {
    // Returns nullptr unless the data controller is a grid data controller whose view is a table
    // view.
    const auto* dataController = dynamic_cast<const TuiGridDataController*>(item.GetDataController());
    return dataController ? dynamic_cast<TuiGridTableView*>(&dataController->GridView()) : nullptr;
}

void TuiGridTableSummaryItem::Assign(const rtl::TPersistent* source) {
    // The base settings come first; the display text and customization flag are copied only from
    // another item of this class.
    TuiDataSummaryItem::Assign(source);
    if (const auto* item = dynamic_cast<const TuiGridTableSummaryItem*>(source)) {
        SetDisplayText(item->FDisplayText);
        SetVisibleForCustomization(item->FVisibleForCustomization);
    }
}

TuiGridColumn* TuiGridTableSummaryItem::Column() const {
    return LinkedColumn(*this);
}

void TuiGridTableSummaryItem::SetColumn(TuiGridColumn* column) {
    LinkColumn(*this, column);
}

void TuiGridTableSummaryItem::SetDisplayText(rtl::UnicodeStringView value) {
    // Setting the same value again does not call the view's Changed.
    if (FDisplayText != value) {
        FDisplayText = value;
        ReportViewChanged();
    }
}

void TuiGridTableSummaryItem::SetVisibleForCustomization(bool value) {
    if (FVisibleForCustomization != value) {
        FVisibleForCustomization = value;
        ReportViewChanged();
    }
}

void TuiGridTableSummaryItem::ReportViewChanged() {
    if (TuiGridTableView* view = SummaryItemTableView(*this)) {
        view->Changed(0);
    }
}

void TuiGridTableSummaryItem::GetStoredProperties(std::vector<rtl::UnicodeString>& names) const {
    // The column is listed together with the item's own four settings.
    for (const char16_t* name :
         {StoredColumnName, StoredKindName, StoredPositionName, StoredFormatName, StoredSortedName}) {
        names.emplace_back(name);
    }
}

void TuiGridTableSummaryItem::GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value) const {
    if (name == StoredKindName) {
        // Kind and position are stored as plain 32-bit integers.
        value = static_cast<int32_t>(Kind());
    } else if (name == StoredPositionName) {
        value = static_cast<int32_t>(Position());
    } else if (name == StoredFormatName) {
        value = Format();
    } else if (name == StoredSortedName) {
        value = Sorted();
    } else {
        GetStoredColumn(*this, name, value);
    }
}

void TuiGridTableSummaryItem::SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    if (name == StoredKindName) {
        // StoredEnumValue is given one past skAverage, the count of kinds, as its bound; positions
        // likewise get one past spFooter.
        SetKind(static_cast<TuiSummaryKind>(StoredEnumValue(value, skAverage + 1, name)));
    } else if (name == StoredPositionName) {
        SetPosition(static_cast<TuiSummaryPosition>(StoredEnumValue(value, spFooter + 1, name)));
    } else if (name == StoredFormatName) {
        SetFormat(rtl::VarToStr(value));
    } else if (name == StoredSortedName) {
        SetSorted(rtl::VarToBoolean(value));
    } else {
        // Any other name goes to the column handler, which ignores names other than Column.
        SetStoredColumn(*this, name, value);
    }
}

TuiGridColumn* TuiGridTableSummaryGroupItemLink::Column() const {
    return LinkedColumn(*this);
}

void TuiGridTableSummaryGroupItemLink::SetColumn(TuiGridColumn* column) {
    LinkColumn(*this, column);
}

void TuiGridTableSummaryGroupItemLink::GetStoredProperties(std::vector<rtl::UnicodeString>& names) const {
    // A group item link stores only its column.
    names.emplace_back(StoredColumnName);
}

void TuiGridTableSummaryGroupItemLink::GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value) const {
    GetStoredColumn(*this, name, value);
}

void TuiGridTableSummaryGroupItemLink::SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    SetStoredColumn(*this, name, value);
}

} // namespace ui
