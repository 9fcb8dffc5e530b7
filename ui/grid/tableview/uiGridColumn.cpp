/*
 * The column of a table view and its options for cell merging, group footers and horizontal
 * sizing. Setters report a real change through Changed with a level, and an equal value reports
 * nothing. Footer and group-summary alignments follow a default taken from the data controller's
 * value type until one is assigned. The header glyph is an owned bitmap whose change handler
 * reaches Changed. Event setters go through SetGridEventHandler. The column also takes part in the
 * view's preview, grouping and stored layout.
 */
#include "ui/grid/tableview/uiGridColumn.h"

#include "rtl/variants/VariantConversions.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiGridEventSetter.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumnStyles.h"
#include "ui/grid/tableview/uiGridColumnSummary.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

// Compares the class pointer with the singleton instances of the seven numeric value types; any
// other class, a null pointer included, is not numeric.
bool IsNumericValueType(TuiValueTypeClass valueType) {
    const TuiValueTypeClass numericTypes[] = {&TuiSmallintValueType::Instance(), &TuiIntegerValueType::Instance(),
                                              &TuiWordValueType::Instance(),     &TuiFloatValueType::Instance(),
                                              &TuiCurrencyValueType::Instance(), &TuiLargeIntValueType::Instance(),
                                              &TuiFMTBcdValueType::Instance()};
    return std::find(std::begin(numericTypes), std::end(numericTypes), valueType) != std::end(numericTypes);
}

} // namespace

// Copies the three flags through their setters, so each difference raises Changed, then hands the
// source on to the base; a source of another class only reaches the base.
void TuiGridColumnOptions::Assign(const rtl::TPersistent* source) {
    if (const auto* options = dynamic_cast<const TuiGridColumnOptions*>(source)) {
        SetCellMerging(options->FCellMerging);
        SetGroupFooters(options->FGroupFooters);
        SetHorzSizing(options->FHorzSizing);
    }
    TuiCustomGridTableItemOptions::Assign(source);
}

void TuiGridColumnOptions::SetCellMerging(bool value) {
    if (FCellMerging != value) {
        FCellMerging = value;
        Changed(1);
    }
}

// Unlike the other two flags, a change here passes 2 to Changed rather than 1.
void TuiGridColumnOptions::SetGroupFooters(bool value) {
    if (FGroupFooters != value) {
        FGroupFooters = value;
        Changed(2);
    }
}

void TuiGridColumnOptions::SetHorzSizing(bool value) {
    if (FHorzSizing != value) {
        FHorzSizing = value;
        Changed(1);
    }
}

// The glyph's change handler calls Changed(1), so edits of the bitmap reach the column.
TuiGridColumn::TuiGridColumn(rtl::TComponent* owner)
    : TuiCustomGridTableItem(owner), FHeaderGlyph(std::make_unique<vcl::TBitmap>()),
      FSummary(std::make_unique<TuiGridColumnSummary>(*this)) {
    FHeaderGlyph->SetOnChange([this](rtl::TObject*) { Changed(1); });
}

// A preview column first clears itself from the view's preview, so the view does not keep pointing
// at a destroyed column. Dropping the glyph handler keeps the bitmap, destroyed after this body,
// from calling back into the column.
TuiGridColumn::~TuiGridColumn() {
    if (IsPreview()) {
        TableView()->Preview().SetColumn(nullptr);
    }
    FHeaderGlyph->SetOnChange(nullptr);
}

// Alignments are read through the source's getters, so an unassigned source alignment arrives as
// the source's default. SetAlignment then assigns it here only if it differs from this column's
// current alignment, or while loading. Events are copied after the appearance, and the base copies
// last.
void TuiGridColumn::Assign(const rtl::TPersistent* source) {
    if (const auto* column = dynamic_cast<const TuiGridColumn*>(source)) {
        SetFooterAlignmentHorz(column->FooterAlignmentHorz());
        SetGroupSummaryAlignment(column->GroupSummaryAlignment());
        SetHeaderGlyph(column->FHeaderGlyph.get());
        SetHeaderGlyphAlignmentHorz(column->FHeaderGlyphAlignmentHorz);
        SetHeaderGlyphAlignmentVert(column->FHeaderGlyphAlignmentVert);
        FSummary->Assign(column->FSummary.get());
        SetOnCompareRowValuesForCellMerging(column->FOnCompareRowValuesForCellMerging);
        SetOnCompareValuesForCellMerging(column->FOnCompareValuesForCellMerging);
        SetOnCustomDrawFooterCell(column->FOnCustomDrawFooterCell);
        SetOnCustomDrawGroupSummaryCell(column->FOnCustomDrawGroupSummaryCell);
        SetOnCustomDrawHeader(column->FOnCustomDrawHeader);
        SetOnHeaderClick(column->FOnHeaderClick);
    }
    TuiCustomGridTableItem::Assign(source);
}

TuiGridTableView* TuiGridColumn::TableView() const {
    return dynamic_cast<TuiGridTableView*>(GridView());
}

// With HorzSizing off the answer is true whatever the view. Otherwise it takes a table view with
// ColumnAutoWidth on and the controller's answer for this column.
bool TuiGridColumn::KeepsWidthWhileSizing() {
    if (!Options().HorzSizing()) {
        return true;
    }
    TuiGridTableView* view = TableView();
    return view != nullptr && view->OptionsView().ColumnAutoWidth() &&
           view->Controller().IsColumnFixedDuringSizing(*this);
}

std::unique_ptr<TuiCustomGridTableItemOptions> TuiGridColumn::CreateOptions() {
    return std::make_unique<TuiGridColumnOptions>(*this);
}

TuiGridColumnStyles& TuiGridColumn::Styles() {
    return static_cast<TuiGridColumnStyles&>(TuiCustomGridTableItem::Styles());
}

std::unique_ptr<TuiCustomGridTableItemStyles> TuiGridColumn::CreateStyles() {
    return std::make_unique<TuiGridColumnStyles>(*this);
}

rtl::UnicodeString TuiGridColumn::ValueDisplayText(const rtl::Variant& value) const {
    TuiCustomEditProperties* properties = GetProperties();
    return properties != nullptr ? properties->GetDisplayText(value, true, false) : rtl::VarToStr(value);
}

// Without a view, or with a negative index, the column gets left. Otherwise the value type at the
// column's index chooses: an integer field gives right, and a type outside the numeric list gives
// left.
vcl::TAlignment TuiGridColumn::DefaultAlignment() const {
    if (!GridView() || Index() < 0) {
        return vcl::taLeftJustify;
    }
    const TuiValueTypeClass valueType = GridView()->DataController().GetItemValueTypeClass(Index());
    return IsNumericValueType(valueType) ? vcl::taRightJustify : vcl::taLeftJustify;
}

// Compares with the effective alignment, assigned or default. An unassigned numeric column shows
// right; setting right there changes nothing and stays unassigned, so it keeps following the
// default, while setting left assigns it.
void TuiGridColumn::SetAlignment(vcl::TAlignment& field, bool& assigned, vcl::TAlignment current,
                                 vcl::TAlignment value) {
    // A form read records the value even when it equals the default, so that it stays once the type changes.
    if (current != value || ComponentState().Contains(rtl::TComponentState::csLoading)) {
        field = value;
        assigned = true;
        Changed(1);
    }
}

// The default is worked out on every call, so an unassigned alignment follows a change of the
// field's type.
vcl::TAlignment TuiGridColumn::FooterAlignmentHorz() const {
    return FIsFooterAlignmentHorzAssigned ? FFooterAlignmentHorz : DefaultAlignment();
}

void TuiGridColumn::SetFooterAlignmentHorz(vcl::TAlignment value) {
    SetAlignment(FFooterAlignmentHorz, FIsFooterAlignmentHorzAssigned, FooterAlignmentHorz(), value);
}

bool TuiGridColumn::IsFooterAlignmentHorzStored() const {
    return FIsFooterAlignmentHorzAssigned && FFooterAlignmentHorz != DefaultAlignment();
}

vcl::TAlignment TuiGridColumn::GroupSummaryAlignment() const {
    return FIsGroupSummaryAlignmentAssigned ? FGroupSummaryAlignment : DefaultAlignment();
}

void TuiGridColumn::SetGroupSummaryAlignment(vcl::TAlignment value) {
    SetAlignment(FGroupSummaryAlignment, FIsGroupSummaryAlignmentAssigned, GroupSummaryAlignment(), value);
}

bool TuiGridColumn::IsGroupSummaryAlignmentStored() const {
    return FIsGroupSummaryAlignmentAssigned && FGroupSummaryAlignment != DefaultAlignment();
}

void TuiGridColumn::SetHeaderGlyph(const vcl::TBitmap* value) {
    FHeaderGlyph->Assign(value);
}

void TuiGridColumn::SetHeaderGlyphAlignmentHorz(vcl::TAlignment value) {
    if (FHeaderGlyphAlignmentHorz != value) {
        FHeaderGlyphAlignmentHorz = value;
        Changed(1);
    }
}

void TuiGridColumn::SetHeaderGlyphAlignmentVert(TuiAlignmentVert value) {
    if (FHeaderGlyphAlignmentVert != value) {
        FHeaderGlyphAlignmentVert = value;
        Changed(1);
    }
}

// A hidden column's negative visible index never equals 0, so it is not an edge.
bool TuiGridColumn::IsLeftEdge() const {
    return VisibleIndex() == 0;
}

// The check for a non-negative index matters with no visible items: VisibleItemCount() - 1 is then
// -1, which a hidden column's index would otherwise match. With 5 visible items, only index 4 is
// the right edge.
bool TuiGridColumn::IsRightEdge() const {
    const TuiGridTableView* view = TableView();
    return view && VisibleIndex() >= 0 && VisibleIndex() == view->VisibleItemCount() - 1;
}

bool TuiGridColumn::CompareValuesForCellMerging(TuiCustomGridRow* row1, TuiCustomEditProperties* properties1,
                                                const rtl::Variant& value1, TuiCustomGridRow* row2,
                                                TuiCustomEditProperties* properties2, const rtl::Variant& value2) {
    // Different properties objects start unequal even for equal values, and so does a null
    // properties1. Both handlers get equal by reference; the row handler runs second and has the
    // last word.
    bool equal = properties1 && properties1 == properties2 && properties1->AreDisplayValuesEqual(value1, value2);
    if (FOnCompareValuesForCellMerging) {
        FOnCompareValuesForCellMerging(*this, properties1, value1, properties2, value2, equal);
    }
    if (FOnCompareRowValuesForCellMerging) {
        FOnCompareRowValuesForCellMerging(*this, row1, properties1, value1, row2, properties2, value2, equal);
    }
    return equal;
}

// All six setters share this shape. SetGridEventHandler takes the handler together with a callback
// that passes 0 to Changed.
void TuiGridColumn::SetOnCompareRowValuesForCellMerging(TuiGridColumnCompareRowValuesEvent handler) {
    SetGridEventHandler(FOnCompareRowValuesForCellMerging, std::move(handler), [this] { Changed(0); });
}

void TuiGridColumn::SetOnCompareValuesForCellMerging(TuiGridColumnCompareValuesEvent handler) {
    SetGridEventHandler(FOnCompareValuesForCellMerging, std::move(handler), [this] { Changed(0); });
}

void TuiGridColumn::SetOnCustomDrawFooterCell(TuiGridColumnCustomDrawHeaderEvent handler) {
    SetGridEventHandler(FOnCustomDrawFooterCell, std::move(handler), [this] { Changed(0); });
}

void TuiGridColumn::SetOnCustomDrawGroupSummaryCell(TuiGridGroupSummaryCellCustomDrawEvent handler) {
    SetGridEventHandler(FOnCustomDrawGroupSummaryCell, std::move(handler), [this] { Changed(0); });
}

void TuiGridColumn::SetOnCustomDrawHeader(TuiGridColumnCustomDrawHeaderEvent handler) {
    SetGridEventHandler(FOnCustomDrawHeader, std::move(handler), [this] { Changed(0); });
}

void TuiGridColumn::SetOnHeaderClick(TuiGridColumnNotifyEvent handler) {
    SetGridEventHandler(FOnHeaderClick, std::move(handler), [this] { Changed(0); });
}

void TuiGridColumn::DoCustomDrawFooterCell(TuiCanvas& canvas, TuiGridColumnHeaderViewInfo* viewInfo, bool& done) {
    // The handler gets the table view, so it fires only when the column sits in one; otherwise
    // done stays as the caller passed it.
    if (FOnCustomDrawFooterCell && TableView()) {
        FOnCustomDrawFooterCell(*TableView(), canvas, viewInfo, done);
    }
}

void TuiGridColumn::DoCustomDrawGroupSummaryCell(TuiCanvas& canvas, TuiCustomGridRow* row,
                                                 TuiDataSummaryItem* summaryItem, TuiCustomGridCellViewInfo* viewInfo,
                                                 bool& done) {
    // No view is needed here: the handler gets the column both as sender and as the summary's
    // column.
    if (FOnCustomDrawGroupSummaryCell) {
        FOnCustomDrawGroupSummaryCell(*this, canvas, row, this, summaryItem, viewInfo, done);
    }
}

void TuiGridColumn::DoCustomDrawHeader(TuiCanvas& canvas, TuiGridColumnHeaderViewInfo* viewInfo, bool& done) {
    if (FOnCustomDrawHeader && TableView()) {
        FOnCustomDrawHeader(*TableView(), canvas, viewInfo, done);
    }
}

// The view's DoColumnHeaderClick runs whether or not the column has a handler of its own.
void TuiGridColumn::DoHeaderClick() {
    if (FOnHeaderClick) {
        FOnHeaderClick(*this);
    }
    if (TuiGridTableView* view = TableView()) {
        view->DoColumnHeaderClick(this);
    }
}

// False outside a table view; true only when this exact column is the view's preview column.
bool TuiGridColumn::IsPreview() const {
    TuiGridTableView* view = TableView();
    return view && view->Preview().Column() == this;
}

bool TuiGridColumn::IsShown() const {
    // A preview column is never shown, whatever the base item says.
    return TuiCustomGridTableItem::IsShown() && !IsPreview();
}

bool TuiGridColumn::CanCellMerging() {
    TuiGridTableView* view = TableView();
    // Both are needed: the option alone gives false when the column has no table view.
    return Options().CellMerging() && view && view->CanCellMerging();
}

bool TuiGridColumn::CanShowGroupFooters() {
    return Options().GroupFooters();
}

bool TuiGridColumn::HideOnGrouping() const {
    TuiGridTableView* view = TableView();
    return view && view->OptionsCustomize().ColumnHidingOnGrouping();
}

// Returns false and changes nothing when grouping is not allowed or there is no table view.
// GroupIndex is set before visibility. For example, 2 with ColumnHidingOnGrouping hides the
// column; a later -1 with showAgain brings it back if it was visible before grouping.
bool TuiGridColumn::GroupingWithVisibility(int32_t groupIndex, bool showAgain) {
    if (!Options().Grouping() || !TableView()) {
        return false;
    }
    SetGroupIndex(groupIndex);
    if (groupIndex == -1) {
        if (showAgain && WasVisibleBeforeGrouping()) {
            SetVisible(true);
        }
    } else if (HideOnGrouping()) {
        SetVisible(false);
    }
    return true;
}

void TuiGridColumn::GetStoredProperties(std::vector<rtl::UnicodeString>& names) {
    // Order of names: GroupIndex, Width, then the base item's names.
    names.emplace_back(u"GroupIndex");
    names.emplace_back(u"Width");
    TuiCustomGridTableItem::GetStoredProperties(names);
}

void TuiGridColumn::GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value) {
    if (name == u"GroupIndex") {
        value = GroupIndex();
    } else if (name == u"Width") {
        value = Width();
    } else {
        TuiCustomGridTableItem::GetStoredPropertyValue(name, value);
    }
}

// Both values are converted with VarToInteger and go through the setters; any other name goes to
// the base item.
void TuiGridColumn::SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    if (name == u"GroupIndex") {
        SetGroupIndex(rtl::VarToInteger(value));
    } else if (name == u"Width") {
        SetWidth(rtl::VarToInteger(value));
    } else {
        TuiCustomGridTableItem::SetStoredPropertyValue(name, value);
    }
}

} // namespace ui
