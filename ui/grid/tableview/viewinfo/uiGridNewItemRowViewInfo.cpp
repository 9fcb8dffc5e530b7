/*
 * Builds the view info for the special rows shown above a table view's records: the filter row and
 * the new-item row. Both use one class that the filter row overrides, and both are painted by
 * TuiGridNewItemRowPainter. Each row's bounds come from CalculateRow. They split into content over
 * a bottom separator whose width comes from the row's options. Its cells come from the table's
 * placement by the row's position among the special rows. The row shows either its info text or
 * per-column cell text, depending on focus and, for the filter row, whether a filter is set.
 */
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>
#include <span>

namespace ui {

// The filter row is pushed before the new-item row, so with both enabled the result is {Filter,
// NewItem}; an empty vector means neither row is shown.
std::vector<TuiGridSpecialRowKind> ShownSpecialRows(TuiGridTableView& view) {
    const auto& viewData = static_cast<const TuiGridViewData&>(view.ViewData());
    std::vector<TuiGridSpecialRowKind> kinds;
    if (viewData.HasFilterRow()) {
        kinds.push_back(TuiGridSpecialRowKind::Filter);
    }
    if (viewData.HasNewItemRecord()) {
        kinds.push_back(TuiGridSpecialRowKind::NewItem);
    }
    return kinds;
}

TuiGridSpecialRowOptions& SpecialRowOptions(TuiGridTableView& view, TuiGridSpecialRowKind kind) {
    return kind == TuiGridSpecialRowKind::Filter ? static_cast<TuiGridSpecialRowOptions&>(view.FilterRow())
                                                 : static_cast<TuiGridSpecialRowOptions&>(view.NewItemRow());
}

// For example, a data row height of 20 and a separator width of 2 give 22.
int32_t SpecialRowHeight(TuiGridTableView& view, TuiGridSpecialRowKind kind, int32_t dataRowHeight) {
    return dataRowHeight + SpecialRowOptions(view, kind).SeparatorWidth();
}

TuiGridNewItemRowViewInfo::TuiGridNewItemRowViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridViewCellViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo) {}

TuiGridSpecialRowOptions& TuiGridNewItemRowViewInfo::Options() const {
    return SpecialRowOptions(FTableViewInfo.TableView(), Kind());
}

TuiCustomGridRecord* TuiGridNewItemRowViewInfo::GridRecord() const {
    return static_cast<TuiGridViewData&>(FTableViewInfo.TableView().ViewData()).NewItemRecord();
}

int32_t TuiGridNewItemRowViewInfo::Height(int32_t dataRowHeight) const {
    return SpecialRowHeight(FTableViewInfo.TableView(), Kind(), dataRowHeight);
}

// The bounds are expected to include the separator, so ContentBounds and SeparatorBounds can split
// them.
void TuiGridNewItemRowViewInfo::CalculateRow(const vcl::TRect& bounds) {
    CalculateInRect(bounds);
}

// Moves the row only horizontally; its vertical place and height stay as last calculated.
void TuiGridNewItemRowViewInfo::OffsetRow(int32_t dx) {
    CalculateInRect(vcl::OffsetRect(Bounds(), dx, 0));
}

vcl::TRect TuiGridNewItemRowViewInfo::ContentBounds() const {
    vcl::TRect bounds = Bounds();
    // Clamping at Top keeps the rect from inverting when the row is thinner than its separator.
    // For example, Top 100 and Bottom 122 with a separator of 2 give Bottom 120; Top 100 and
    // Bottom 101 give Bottom 100.
    bounds.Bottom = std::max(bounds.Bottom - Options().SeparatorWidth(), bounds.Top);
    return bounds;
}

vcl::TRect TuiGridNewItemRowViewInfo::SeparatorBounds() const {
    vcl::TRect bounds = Bounds();
    // Starts where ContentBounds ends, so content and separator together cover the row exactly,
    // even when the content was clamped to empty.
    bounds.Top = ContentBounds().Bottom;
    return bounds;
}

vcl::TRect TuiGridNewItemRowViewInfo::InfoTextBounds() const {
    vcl::TRect bounds = ContentBounds();
    // Clips the content horizontally to the visible table area, so the centred text stays in view
    // while the row is scrolled. For example, a row from -50 to 400 in a visible area from 0 to
    // 300 gives 0 to 300.
    const vcl::TRect visible = TableContentBounds(FTableViewInfo.Placement(), FTableViewInfo.ClientBounds());
    bounds.Left = std::max(bounds.Left, visible.Left);
    // Right is kept at least at Left, so a row entirely outside the visible area gives an empty
    // rect rather than an inverted one.
    bounds.Right = std::max(std::min(bounds.Right, visible.Right), bounds.Left);
    return bounds;
}

bool TuiGridNewItemRowViewInfo::ShowsInfoText() const {
    const TuiCustomGridRecord* record = GridRecord();
    // Without a record the info text is always shown; with one, it is shown whenever the
    // controller's focused record is any other record.
    return !record || FTableViewInfo.TableView().Controller().FocusedRecord() != record;
}

rtl::UnicodeString TuiGridNewItemRowViewInfo::CellText(const TuiGridColumn& column) const {
    TuiCustomGridRecord* record = GridRecord();
    if (record == nullptr) {
        return {};
    }
    const rtl::Variant value = record->GetValue(column.Index());
    // Null and empty values both give empty text, so the column is not asked to format them.
    if (value.IsNull() || value.IsEmpty()) {
        return {};
    }
    return column.ValueDisplayText(value);
}

rtl::UnicodeString TuiGridNewItemRowViewInfo::InfoText() const {
    return Options().InfoText();
}

void TuiGridNewItemRowViewInfo::GetInfoTextParams(TuiDrawParams& params) const {
    // Styles are resolved for the row's record (possibly null) with no item, so a style handler
    // sees which special row is being drawn.
    FTableViewInfo.TableView().Styles().ResolveDrawParams(InfoTextStyleIndex(), GridRecord(), nullptr, params);
}

int32_t TuiGridNewItemRowViewInfo::InfoTextStyleIndex() const {
    return TuiGridTableViewStyles::vsNewItemRowInfoText;
}

vcl::TColor TuiGridNewItemRowViewInfo::SeparatorColor() const {
    const vcl::TColor color = Options().SeparatorColor();
    // For example, a separator colour left at clDefault follows the look-and-feel painter's header
    // colour.
    return color == vcl::clDefault ? FTableViewInfo.GridView().LookAndFeelPainter()->HeaderColor() : color;
}

const std::vector<vcl::TRect>& TuiGridNewItemRowViewInfo::CellBounds() const {
    int32_t place = 0;
    // Finds this row's position among the table's special rows by identity; the layout keeps the
    // row's cells at the same position. This row must be one of those special rows.
    while (&FTableViewInfo.SpecialRows(place) != this) {
        ++place;
    }
    // at() throws if the placement has fewer special rows than this position.
    return FTableViewInfo.Placement().SpecialRows.at(static_cast<size_t>(place)).Cells;
}

TuiGridColumn* TuiGridNewItemRowViewInfo::ColumnAt(vcl::TPoint point) const {
    const std::vector<vcl::TRect>& cells = CellBounds();
    const std::span<TuiGridColumn* const> columns = FTableViewInfo.VisibleColumnList();
    // Cells and visible columns are paired by index, and only as far as the shorter of the two
    // reaches.
    for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        if (cells[i].Contains(point)) {
            return columns[i];
        }
    }
    return nullptr;
}

TuiCustomGridHitTest* TuiGridNewItemRowViewInfo::CreateHitTest(vcl::TPoint point) {
    TuiGridRecordHitTest* hitTest = nullptr;
    // Over a cell the hit test names the cell's column; elsewhere in the row it is a plain record
    // hit test. Both then receive the grid view and the row's record.
    if (TuiGridColumn* column = ColumnAt(point)) {
        auto& cellHitTest = TuiCustomGridHitTest::Instance<TuiGridRecordCellHitTest>(point);
        cellHitTest.SetItem(column);
        hitTest = &cellHitTest;
    } else {
        hitTest = &TuiCustomGridHitTest::Instance<TuiGridRecordHitTest>(point);
    }
    hitTest->SetGridView(&FTableViewInfo.GridView());
    hitTest->SetGridRecord(GridRecord());
    return hitTest;
}

TuiCustomGridCellPainterClass TuiGridNewItemRowViewInfo::GetPainterClass() const {
    // The filter row inherits this, so both special rows share the one painter.
    return &CellPainterOf<TuiGridNewItemRowPainter>;
}

TuiCustomGridRecord* TuiGridFilterRowViewInfo::GridRecord() const {
    return static_cast<TuiGridViewData&>(TableViewInfo().TableView().ViewData()).FilterRow();
}

bool TuiGridFilterRowViewInfo::ShowsInfoText() const {
    // The base check runs first, so a focused filter row hides its info text even while no filter
    // is set.
    return TuiGridNewItemRowViewInfo::ShowsInfoText() &&
           TableViewInfo().GridView().DataController().Filter().HasNoConditions();
}

rtl::UnicodeString TuiGridFilterRowViewInfo::CellText(const TuiGridColumn& column) const {
    // The cast relies on GridRecord returning the view data's filter row; without one, the text is
    // empty.
    const auto* filterRow = static_cast<const TuiGridFilterRow*>(GridRecord());
    return filterRow != nullptr ? filterRow->ConditionDisplayText(column.Index()) : rtl::UnicodeString();
}

// Selects the filter-row info text style in place of the new-item one.
int32_t TuiGridFilterRowViewInfo::InfoTextStyleIndex() const {
    return TuiGridTableViewStyles::vsFilterRowInfoText;
}

} // namespace ui
