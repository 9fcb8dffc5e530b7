/*
 * Implements the table view of columns. Assign copies another table view's events, layout, data
 * controller settings, option objects, styles, filter row, new-item row and preview, all inside
 * one BeginUpdate/EndUpdate pair. The typed accessors downcast the base's option objects, which
 * holds because the Create... factories here make the table classes. The filter row, new-item row
 * and preview are made lazily on first access. Event setters repaint through Changed, and the
 * Do... methods fire a handler only when one is set. The stored layout reads and writes four view
 * properties ahead of the inherited ones, and the registration functions add or remove the "Table"
 * view kind.
 */
#include "ui/grid/tableview/uiGridTableView.h"

#include "rtl/core/ClassRegistry.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/grid/common/uiGridRegisteredViews.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiGridEventSetter.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfoCache.h"

namespace ui {

namespace {

// An older layout kept "GroupFooters" as a Boolean text; a newer one keeps the ordinal.
TuiGridGroupFootersMode StoredGroupFootersMode(const rtl::Variant& value) {
    // Only a string Variant can hold the older Boolean form. SameText ignores case, so "true"
    // gives gfVisibleWhenExpanded and "FALSE" gives gfInvisible.
    if (rtl::VarIsStr(value)) {
        const rtl::UnicodeString text = rtl::VarToStr(value);
        if (rtl::SameText(text, u"True")) {
            return gfVisibleWhenExpanded;
        }
        if (rtl::SameText(text, u"False")) {
            return gfInvisible;
        }
    }
    // Numbers and any other text, such as "Yes", go to StoredEnumValue with one past
    // gfAlwaysVisible as its bound and "GroupFooters" as the name it reports.
    return static_cast<TuiGridGroupFootersMode>(StoredEnumValue(value, gfAlwaysVisible + 1, u"GroupFooters"));
}

} // namespace

TuiGridTableView::TuiGridTableView(rtl::TComponent* owner) : TuiCustomGridTableView(owner) {}

// The maker is handed to the base, so a derived view can supply a data controller of its own
// class.
TuiGridTableView::TuiGridTableView(rtl::TComponent* owner, TDataControllerMaker make)
    : TuiCustomGridTableView(owner, make) {}

TuiGridTableView::~TuiGridTableView() = default;

void TuiGridTableView::Assign(const rtl::TPersistent* source) {
    // A source of any other class, including nullptr, takes the inherited path.
    const auto* view = dynamic_cast<const TuiGridTableView*>(source);
    if (!view) {
        TuiCustomGridTableView::Assign(source);
        return;
    }
    // The source's option objects are made on first use, which its getters do.
    auto& from = const_cast<TuiGridTableView&>(*view);
    // The update pair groups the Changed calls that the setters and Assign calls below make. The
    // catch closes the update before rethrowing, so a failed copy leaves the update count
    // balanced.
    BeginUpdate();
    try {
        // Handlers go through the setters rather than the fields so that each one triggers the
        // same Changed call as a user's assignment. SetOnGetCellHeight also makes the stored row
        // heights be measured again.
        SetOnColumnHeaderClick(from.FOnColumnHeaderClick);
        SetOnColumnPosChanged(from.FOnColumnPosChanged);
        SetOnColumnSizeChanged(from.FOnColumnSizeChanged);
        SetOnCustomDrawColumnHeader(from.FOnCustomDrawColumnHeader);
        SetOnCustomDrawFooterCell(from.FOnCustomDrawFooterCell);
        SetOnCustomDrawGroupCell(from.FOnCustomDrawGroupCell);
        SetOnCustomDrawGroupSummaryCell(from.FOnCustomDrawGroupSummaryCell);
        SetOnCustomDrawIndicatorCell(from.FOnCustomDrawIndicatorCell);
        SetOnLeftPosChanged(from.FOnLeftPosChanged);
        SetOnGetCellHeight(from.FOnGetCellHeight);
        AssignLayout(from);
        DataController().Assign(&from.DataController());
        OptionsBehavior().Assign(&from.OptionsBehavior());
        OptionsData().Assign(&from.OptionsData());
        OptionsSelection().Assign(&from.OptionsSelection());
        OptionsView().Assign(&from.OptionsView());
        Styles().Assign(&from.Styles());
        BackgroundBitmaps().Assign(&from.BackgroundBitmaps());
        // Reading the source's FilterRow, NewItemRow and Preview makes those objects on the source
        // if they did not exist yet.
        FilterRow().Assign(&from.FilterRow());
        NewItemRow().Assign(&from.NewItemRow());
        Preview().Assign(&from.Preview());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiGridTableView::AssignLayout(const TuiCustomGridTableView& source) {
    // The inherited layout is copied for any custom table view. The five option values below are
    // copied only when the source is also a TuiGridTableView.
    TuiCustomGridTableView::AssignLayout(source);
    const auto* view = dynamic_cast<const TuiGridTableView*>(&source);
    if (!view) {
        return;
    }
    // The source's option objects are made on first use, which its getters do.
    TuiGridTableOptionsView& from = const_cast<TuiGridTableView*>(view)->OptionsView();
    TuiGridTableOptionsView& to = OptionsView();
    to.SetDataRowHeight(from.DataRowHeight());
    to.SetFooter(from.Footer());
    to.SetGroupByBox(from.GroupByBox());
    to.SetGroupFooters(from.GroupFooters());
    to.SetGroupRowHeight(from.GroupRowHeight());
}

TuiGridColumn* TuiGridTableView::Columns(int32_t index) const {
    // The static_cast holds because GetItemClass and NewItem make every item a TuiGridColumn. The
    // range of index is whatever Items accepts.
    return static_cast<TuiGridColumn*>(Items(index));
}

TuiGridColumn* TuiGridTableView::VisibleColumns(int32_t index) const {
    return static_cast<TuiGridColumn*>(VisibleItems(index));
}

// CreateItem builds the item through NewItem, so the result is a TuiGridColumn.
TuiGridColumn* TuiGridTableView::CreateColumn() {
    return static_cast<TuiGridColumn*>(CreateItem());
}

const rtl::TMetaclass& TuiGridTableView::GetSummaryItemClass() const {
    return TuiGridTableSummaryItem::StaticClass();
}

const rtl::TMetaclass& TuiGridTableView::GetSummaryGroupItemLinkClass() const {
    return TuiGridTableSummaryGroupItemLink::StaticClass();
}

const rtl::TMetaclass& TuiGridTableView::GetItemClass() const {
    return TuiGridColumn::StaticClass();
}

// The base calls this to make each item, which ties the view's items to TuiGridColumn.
TuiCustomGridTableItem* TuiGridTableView::NewItem(rtl::TComponent* owner) {
    return new TuiGridColumn(owner);
}

// These downcasts are valid only while the matching Create... overrides below make the table
// classes. An override that returns another class must keep deriving from the table one.
TuiGridTableOptionsBehavior& TuiGridTableView::OptionsBehavior() {
    return static_cast<TuiGridTableOptionsBehavior&>(TuiCustomGridTableView::OptionsBehavior());
}

TuiGridTableFiltering& TuiGridTableView::Filtering() {
    return static_cast<TuiGridTableFiltering&>(TuiCustomGridTableView::Filtering());
}

TuiGridTableOptionsCustomize& TuiGridTableView::OptionsCustomize() {
    return static_cast<TuiGridTableOptionsCustomize&>(TuiCustomGridTableView::OptionsCustomize());
}

TuiGridTableOptionsSelection& TuiGridTableView::OptionsSelection() {
    return static_cast<TuiGridTableOptionsSelection&>(TuiCustomGridTableView::OptionsSelection());
}

TuiGridTableOptionsView& TuiGridTableView::OptionsView() {
    return static_cast<TuiGridTableOptionsView&>(TuiCustomGridTableView::OptionsView());
}

TuiGridTableViewStyles& TuiGridTableView::Styles() {
    return static_cast<TuiGridTableViewStyles&>(TuiCustomGridTableView::Styles());
}

// The object lives in FFilterRow until the view is destroyed, so the reference stays valid for the
// view's lifetime. A derived view may supply a subclass through the virtual CreateFilterRow.
TuiGridFilterRowOptions& TuiGridTableView::FilterRow() {
    if (!FFilterRow) {
        FFilterRow = CreateFilterRow();
    }
    return *FFilterRow;
}

// Made once through CreateNewItemRow, like FilterRow.
TuiGridNewItemRowOptions& TuiGridTableView::NewItemRow() {
    if (!FNewItemRow) {
        FNewItemRow = CreateNewItemRow();
    }
    return *FNewItemRow;
}

// Made once through CreatePreview. CanCellMerging reads it, so asking whether cells merge creates
// it.
TuiGridPreview& TuiGridTableView::Preview() {
    if (!FPreview) {
        FPreview = CreatePreview();
    }
    return *FPreview;
}

std::unique_ptr<TuiCustomGridViewData> TuiGridTableView::CreateViewData() {
    return std::make_unique<TuiGridViewData>(*this);
}

std::unique_ptr<TuiCustomGridPainter> TuiGridTableView::CreatePainter() {
    return std::make_unique<TuiGridTablePainter>(*this);
}

std::unique_ptr<TuiCustomGridViewInfo> TuiGridTableView::CreateViewInfo() {
    return std::make_unique<TuiGridTableViewInfo>(*this);
}

std::unique_ptr<TuiCustomGridViewInfoCache> TuiGridTableView::CreateViewInfoCache() {
    // The header describes this cache as keeping the measured heights of rows between layouts.
    return std::make_unique<TuiGridTableViewInfoCache>(*this);
}

std::unique_ptr<TuiCustomGridOptionsBehavior> TuiGridTableView::CreateOptionsBehavior() {
    return std::make_unique<TuiGridTableOptionsBehavior>(*this);
}

std::unique_ptr<TuiCustomGridTableFiltering> TuiGridTableView::CreateFiltering() {
    return std::make_unique<TuiGridTableFiltering>(*this);
}

std::unique_ptr<TuiCustomGridOptionsSelection> TuiGridTableView::CreateOptionsSelection() {
    return std::make_unique<TuiGridTableOptionsSelection>(*this);
}

std::unique_ptr<TuiCustomGridOptionsView> TuiGridTableView::CreateOptionsView() {
    return std::make_unique<TuiGridTableOptionsView>(*this);
}

std::unique_ptr<TuiCustomGridTableOptionsCustomize> TuiGridTableView::CreateOptionsCustomize() {
    return std::make_unique<TuiGridTableOptionsCustomize>(*this);
}

std::unique_ptr<TuiCustomGridViewStyles> TuiGridTableView::CreateStyles() {
    return std::make_unique<TuiGridTableViewStyles>(this);
}

std::unique_ptr<TuiCustomGridBackgroundBitmaps> TuiGridTableView::CreateBackgroundBitmaps() {
    return std::make_unique<TuiGridTableBackgroundBitmaps>(*this);
}

TuiGridTableBackgroundBitmaps& TuiGridTableView::BackgroundBitmaps() {
    // This goes to the TuiCustomGridView accessor, and the downcast relies on
    // CreateBackgroundBitmaps below.
    return static_cast<TuiGridTableBackgroundBitmaps&>(TuiCustomGridView::BackgroundBitmaps());
}

std::unique_ptr<TuiGridFilterRowOptions> TuiGridTableView::CreateFilterRow() {
    return std::make_unique<TuiGridFilterRowOptions>(*this);
}

std::unique_ptr<TuiGridNewItemRowOptions> TuiGridTableView::CreateNewItemRow() {
    return std::make_unique<TuiGridNewItemRowOptions>(*this);
}

std::unique_ptr<TuiGridPreview> TuiGridTableView::CreatePreview() {
    return std::make_unique<TuiGridPreview>(*this);
}

void TuiGridTableView::SetOnColumnHeaderClick(TuiGridColumnEvent handler) {
    // SetGridEventHandler stores the handler in the field and runs the callback. Changed(0) asks
    // for a repaint, while SetOnGetCellHeight passes 2.
    SetGridEventHandler(FOnColumnHeaderClick, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnColumnPosChanged(TuiGridColumnEvent handler) {
    SetGridEventHandler(FOnColumnPosChanged, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnColumnSizeChanged(TuiGridColumnEvent handler) {
    SetGridEventHandler(FOnColumnSizeChanged, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnCustomDrawColumnHeader(TuiGridColumnCustomDrawHeaderEvent handler) {
    SetGridEventHandler(FOnCustomDrawColumnHeader, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnCustomDrawFooterCell(TuiGridColumnCustomDrawHeaderEvent handler) {
    SetGridEventHandler(FOnCustomDrawFooterCell, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnCustomDrawGroupCell(TuiGridTableCellCustomDrawEvent handler) {
    SetGridEventHandler(FOnCustomDrawGroupCell, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnCustomDrawGroupSummaryCell(TuiGridGroupSummaryCellCustomDrawEvent handler) {
    SetGridEventHandler(FOnCustomDrawGroupSummaryCell, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnCustomDrawIndicatorCell(TuiGridIndicatorCellCustomDrawEvent handler) {
    SetGridEventHandler(FOnCustomDrawIndicatorCell, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnLeftPosChanged(TuiGridTableViewNotifyEvent handler) {
    SetGridEventHandler(FOnLeftPosChanged, std::move(handler), [this] { Changed(0); });
}

void TuiGridTableView::SetOnGetCellHeight(TuiGridGetCellHeightEvent handler) {
    // The handler sets the rows' heights: the heights kept for the rows are measured again.
    SetGridEventHandler(FOnGetCellHeight, std::move(handler), [this] { Changed(2); });
}

void TuiGridTableView::DoColumnHeaderClick(TuiGridColumn* column) {
    if (FOnColumnHeaderClick) {
        FOnColumnHeaderClick(*this, column);
    }
}

void TuiGridTableView::DoColumnPosChanged(TuiGridColumn* column) {
    if (FOnColumnPosChanged) {
        FOnColumnPosChanged(*this, column);
    }
}

void TuiGridTableView::DoColumnSizeChanged(TuiGridColumn* column) {
    if (FOnColumnSizeChanged) {
        FOnColumnSizeChanged(*this, column);
    }
}

void TuiGridTableView::DoCustomDrawColumnHeader(TuiCanvas& canvas, TuiGridColumnHeaderViewInfo* viewInfo, bool& done) {
    if (FOnCustomDrawColumnHeader) {
        FOnCustomDrawColumnHeader(*this, canvas, viewInfo, done);
    }
}

void TuiGridTableView::DoCustomDrawFooterCell(TuiCanvas& canvas, TuiGridColumnHeaderViewInfo* viewInfo, bool& done) {
    if (FOnCustomDrawFooterCell) {
        FOnCustomDrawFooterCell(*this, canvas, viewInfo, done);
    }
}

void TuiGridTableView::DoCustomDrawGroupCell(TuiCanvas& canvas, TuiGridTableCellViewInfo* viewInfo, bool& done) {
    if (FOnCustomDrawGroupCell) {
        FOnCustomDrawGroupCell(*this, canvas, viewInfo, done);
    }
}

// Row, column and summary item are passed to the handler as received. None of them is checked for
// null here.
void TuiGridTableView::DoCustomDrawGroupSummaryCell(TuiCanvas& canvas, TuiCustomGridRow* row, TuiGridColumn* column,
                                                    TuiDataSummaryItem* summaryItem,
                                                    TuiCustomGridCellViewInfo* viewInfo, bool& done) {
    if (FOnCustomDrawGroupSummaryCell) {
        FOnCustomDrawGroupSummaryCell(*this, canvas, row, column, summaryItem, viewInfo, done);
    }
}

void TuiGridTableView::DoCustomDrawIndicatorCell(TuiCanvas& canvas, TuiCustomGridCellViewInfo* viewInfo, bool& done) {
    if (FOnCustomDrawIndicatorCell) {
        FOnCustomDrawIndicatorCell(*this, canvas, viewInfo, done);
    }
}

void TuiGridTableView::DoLeftPosChanged() {
    if (FOnLeftPosChanged) {
        FOnLeftPosChanged(*this);
    }
}

void TuiGridTableView::DoGetCellHeight(TuiCustomGridRecord* record, TuiGridColumn* column,
                                       TuiGridDataCellViewInfo* cell, int32_t& height) {
    if (FOnGetCellHeight) {
        FOnGetCellHeight(*this, record, column, cell, height);
    }
}

bool TuiGridTableView::CanCellMerging() {
    // All three conditions must hold. An active preview, a RowSeparatorWidth of 1, or a copy made
    // by PrepareLayoutEditingCopy each gives false.
    return FCellMergingAllowed && !Preview().Active() && OptionsView().RowSeparatorWidth() == 0;
}

bool TuiGridTableView::CanSizeRow(int32_t rowIndex) {
    const TuiCustomGridRecord* record = ViewData().GetRecordAt(rowIndex);
    // The ternary binds as (record && !IsData) ? GroupRowSizing : DataRowSizing. A row index with
    // no record therefore falls to DataRowSizing, as does a data record.
    return record && !record->GetIsData() ? OptionsCustomize().GroupRowSizing() : OptionsCustomize().DataRowSizing();
}

bool TuiGridTableView::IsMaster() const {
    // A view without a level is never a master. A level whose VisibleCount is 0 is not one either.
    return Level() && Level()->VisibleCount() > 0;
}

bool TuiGridTableView::IsDetailVisible(const TuiCustomGridView& detail) const {
    const int32_t recordIndex = detail.MasterRecordIndex();
    // DataController has no const form, hence the const_cast. Querying it does not change the
    // view's observable state here.
    TuiCustomDataController& dataController = const_cast<TuiGridTableView*>(this)->DataController();
    // A detail of another master, or a collapsed master record, is rejected before any relation is
    // looked up.
    if (detail.MasterGridView() != this || !dataController.IsDetailExpanded(recordIndex)) {
        return false;
    }
    const int32_t relationIndex = dataController.GetDetailActiveRelationIndex(recordIndex);
    // The && makes IsDetailLinkObjectCreated decide first. The controllers are compared by address
    // only when the link object exists, so a detail of an inactive relation gives false.
    return dataController.IsDetailLinkObjectCreated(recordIndex, relationIndex) &&
           dataController.GetDetailDataController(recordIndex, relationIndex) == &detail.DataController();
}

void TuiGridTableView::DetailFocused(TuiCustomGridView& detail) {
    const int32_t recordIndex = detail.MasterRecordIndex();
    // A detail with no master record, shown as a negative index, leaves the focus where it is.
    if (detail.MasterGridView() == this && recordIndex >= 0) {
        DataController().ChangeFocusedRecordIndex(recordIndex);
    }
}

void TuiGridTableView::DetailDataChanged(TuiCustomGridView& /*detail*/) {
    // With expand buttons shown even for empty details, a detail's data change does not alter the
    // master rows' buttons, so no resize is needed.
    if (HidesEmptyDetailExpandButtons()) {
        SizeChanged();
    }
}

bool TuiGridTableView::CanOffsetHorizontally() const {
    // While the grid holds a change lock, the rows are laid out again instead of being shifted.
    if (Grid() && Grid()->ChangeLockCount() > 0) {
        return false;
    }
    // A master view with at least one grouping field always lays out again. For example,
    // GroupingFieldCount 2 in a master view gives false.
    return !(IsMaster() && DataController().Groups().GroupingFieldCount() > 0);
}

bool TuiGridTableView::HidesEmptyDetailExpandButtons() {
    return !OptionsView().ExpandButtonsForEmptyDetails();
}

void TuiGridTableView::GetStoredProperties(std::vector<rtl::UnicodeString>& names) {
    // The names are appended to whatever the vector already holds, and the inherited names follow
    // them.
    for (const char16_t* name : {u"Footer", u"GroupByBox", u"GroupFooters", u"NewItemRow"}) {
        names.emplace_back(name);
    }
    TuiCustomGridTableView::GetStoredProperties(names);
}

void TuiGridTableView::GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value) {
    if (name == u"Footer") {
        value = OptionsView().Footer();
    } else if (name == u"GroupByBox") {
        value = OptionsView().GroupByBox();
    } else if (name == u"GroupFooters") {
        // GroupFooters is written as its ordinal, never as the older Boolean text that
        // StoredGroupFootersMode still reads.
        value = static_cast<int32_t>(OptionsView().GroupFooters());
    } else if (name == u"NewItemRow") {
        // Reading NewItemRow creates the new-item row object if it was not made yet.
        value = NewItemRow().Visible();
    } else {
        // Any name not listed here, including an unknown one, is left to the base.
        TuiCustomGridTableView::GetStoredPropertyValue(name, value);
    }
}

void TuiGridTableView::SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    if (name == u"Footer") {
        // VarToBoolean converts the stored Variant, and a value it cannot convert raises there.
        OptionsView().SetFooter(rtl::VarToBoolean(value));
    } else if (name == u"GroupByBox") {
        OptionsView().SetGroupByBox(rtl::VarToBoolean(value));
    } else if (name == u"GroupFooters") {
        // This accepts both the ordinal and the older "True"/"False" text.
        OptionsView().SetGroupFooters(StoredGroupFootersMode(value));
    } else if (name == u"NewItemRow") {
        NewItemRow().SetVisible(rtl::VarToBoolean(value));
    } else {
        // Names the base knows, such as those it adds in GetStoredProperties, are handled there.
        TuiCustomGridTableView::SetStoredPropertyValue(name, value);
    }
}

void RegisterGridTableView() {
    // The view class is registered under "Table". The column and style sheet classes go to the
    // class registry, so stored layouts can create them by name.
    GridRegisteredViews().Register(&TuiGridTableView::StaticClass(), u"Table");
    rtl::RegisterClasses({&TuiGridColumn::StaticClass(), &TuiGridTableViewStyleSheet::StaticClass()});
}

void UnregisterGridTableView() {
    // Only the view kind is removed here. The classes added by RegisterClasses are not
    // unregistered in this function.
    GridRegisteredViews().Unregister(&TuiGridTableView::StaticClass());
}

} // namespace ui
