/*
 * Builds and lays out the group summary cells of one group row. The constructor reads the group's
 * summary items and values from the data controller and sorts each item positioned in the group
 * row into a run: the text run after the caption, or the run under a visible column header.
 * Calculate then places the text run between the beginning and ending spacers, and each column run
 * under its header within the area left after the ending spacer. Offset, Paint and CellAt act only
 * on what was placed. FCells owns every cell, while FTextCells and FColumnCells only point into
 * it.
 */
#include "ui/grid/tableview/viewinfo/uiGridGroupRowSummaries.h"

#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/layout/uiGridGroupSummaryPlacement.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupSummaryCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

namespace {

// One item chosen for a cell, with the value found at the item's index in the values array. Run
// starts at -1, so items that are not aligned and items with no column go to the text run.
struct TSummaryEntry {
    TuiDataSummaryItem* Item = nullptr;
    rtl::Variant Value;
    int32_t Run = -1; // -1: the text; otherwise the visible column it stands under; -2: nowhere
};

// Any alignment other than right or centre, left-justify included, places the run from the left.
TuiGridSummaryAlignment SummaryAlignmentOf(vcl::TAlignment alignment) {
    switch (alignment) {
    case vcl::taRightJustify:
        return TuiGridSummaryAlignment::Right;
    case vcl::taCenter:
        return TuiGridSummaryAlignment::Centre;
    default:
        return TuiGridSummaryAlignment::Left;
    }
}

// The widths come in the cells' order, so the span at index i in PlaceCells belongs to cell i;
// each width is the cell's text plus its separator.
std::vector<int> MeasureWidths(const std::vector<TuiGridGroupSummaryCellViewInfo*>& cells) {
    std::vector<int> widths;
    widths.reserve(cells.size());
    for (TuiGridGroupSummaryCellViewInfo* cell : cells) {
        widths.push_back(cell->MeasureWidth());
    }
    return widths;
}

// PlaceGroupSummaries returns one span per measured width, and the code reads those spans by the
// cells' index. Each cell takes its span across the row and rowText's top and bottom down it.
void PlaceCells(const std::vector<TuiGridGroupSummaryCellViewInfo*>& cells, const TuiGridSpan& area,
                const vcl::TRect& rowText, bool distribute, TuiGridSummaryAlignment alignment) {
    const std::vector<TuiGridSpan> spans = PlaceGroupSummaries(area, MeasureWidths(cells), distribute, alignment);
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Place({spans[i].Left, rowText.Top, spans[i].Right, rowText.Bottom});
    }
}

// The right edge never drops below the left edge, so a span that ends before it starts gives an
// empty spacer rather than a reversed one. For example, a span of 50..40 yields 50..50.
void PlaceSpacer(TuiGridGroupRowSpacerViewInfo& spacer, const TuiGridSpan& span, const vcl::TRect& rowText) {
    spacer.CalculateInRect({span.Left, rowText.Top, std::max(span.Right, span.Left), rowText.Bottom});
}

} // namespace

// The cells are built once, from the summary data at construction; Calculate only places them.
TuiGridGroupRowSummaries::TuiGridGroupRowSummaries(TuiGridGroupRowViewInfo& row) : FRow(row) {
    CreateCells();
}

TuiGridGroupRowSummaries::~TuiGridGroupRowSummaries() = default;

// Any layout other than gslStandard puts the summaries linked to a column under that column's
// header.
bool TuiGridGroupRowSummaries::AlignsWithColumns() const {
    return FRow.TableViewInfo().TableView().OptionsView().GroupSummaryLayout() != gslStandard;
}

// Only gslAlignWithColumnsAndDistribute lets cells that share a column split its width.
bool TuiGridGroupRowSummaries::DistributesSummaries() const {
    return FRow.TableViewInfo().TableView().OptionsView().GroupSummaryLayout() == gslAlignWithColumnsAndDistribute;
}

// No cells are made when the row has no group row, when the summary gives no info for the group's
// index, or when the values are not an array.
void TuiGridGroupRowSummaries::CreateCells() {
    const TuiGridGroupRow* groupRow = FRow.GroupRow();
    TuiDataGroupSummaryItems* items = nullptr;
    rtl::Variant values;
    TuiGridTableViewInfo& viewInfo = FRow.TableViewInfo();
    if (!groupRow ||
        !viewInfo.TableView().DataController().Summary().GetGroupSummaryInfo(groupRow->Index(), items, values) ||
        !values.IsArray()) {
        return;
    }
    const bool aligned = AlignsWithColumns();
    std::vector<TSummaryEntry> entries;
    // The loop stops at the shorter of the item list and the values array, so an item with no
    // value gets no cell. Skipped items still advance i, which keeps each value paired with its
    // own item.
    for (int32_t i = 0; i < items->Count() && i < values.ArrayCount(); ++i) {
        TuiDataSummaryItem& item = items->GetItem(i);
        if (item.Position() != spGroup) {
            continue;
        }
        // The array's low bound is added because a variant array need not start at 0.
        TSummaryEntry entry{&item, values.ArrayElement(values.ArrayLowBound() + i)};
        const auto* column = dynamic_cast<const TuiGridColumn*>(item.GetLinkedItem());
        // When aligned, a column-linked item stays at -2 unless one of the visible headers shows
        // its column. If several headers matched, the last one would win.
        if (aligned && column) {
            entry.Run = -2;
            for (int32_t header = 0; header < viewInfo.ColumnHeaderCount(); ++header) {
                if (&viewInfo.ColumnHeaders(header).Column() == column) {
                    entry.Run = header;
                }
            }
        }
        entries.push_back(std::move(entry));
    }
    // There is one list per visible header, indexed like ColumnHeaders, so
    // CalculateAlignedSummaries finds each header by the list's index.
    FColumnCells.resize(static_cast<size_t>(viewInfo.ColumnHeaderCount()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const int32_t run = entries[i].Run;
        // A cell is last when no later entry shares its run, and a last cell gets an empty
        // separator. For example, runs [-1, 2, -1, 2] make entries 2 and 3 last and entries 0 and
        // 1 not last.
        const bool isLast = std::none_of(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(),
                                         [run](const TSummaryEntry& next) { return next.Run == run; });
        // Cells with run -2 are owned but sit in no list, so they are never placed, and Offset,
        // Paint and CellAt pass over them. Only cells with run >= 0 follow their column's
        // alignment.
        FCells.push_back(std::make_unique<TuiGridGroupSummaryCellViewInfo>(FRow, *entries[i].Item, entries[i].Value,
                                                                           isLast, run >= 0));
        if (run == -1) {
            FTextCells.push_back(FCells.back().get());
        } else if (run >= 0) {
            FColumnCells[static_cast<size_t>(run)].push_back(FCells.back().get());
        }
    }
    // Spacers exist only when the text run has cells. CalculateAlignedSummaries reads a null
    // FEndingSpacer as "no text run". The leading space parts the beginning text from the caption.
    if (!FTextCells.empty()) {
        FBeginningSpacer = std::make_unique<TuiGridGroupRowSpacerViewInfo>(FRow, u" " + items->BeginText());
        FEndingSpacer = std::make_unique<TuiGridGroupRowSpacerViewInfo>(FRow, items->EndText());
    }
}

// The group cell's params are computed first so that its caption's right edge can be measured. The
// text run is placed before the aligned runs, because the aligned area starts after the ending
// spacer placed by the text step.
void TuiGridGroupRowSummaries::Calculate() {
    if (FCells.empty()) {
        return;
    }
    TuiGridGroupCellViewInfo& groupCell = FRow.GroupCell();
    groupCell.CalculateParamsIfNeeded();
    const int32_t captionRight = groupCell.TextBounds(true, false).Right;
    CalculateTextSummaries(captionRight);
    CalculateAlignedSummaries(captionRight);
}

// The spacers are measured before placing, since the beginning span, the text area and the ending
// span all depend on their widths. Text cells go left-aligned and are never distributed. The
// ending spacer starts at the last text cell's right edge.
void TuiGridGroupRowSummaries::CalculateTextSummaries(int32_t captionRight) {
    if (FTextCells.empty()) {
        return;
    }
    const vcl::TRect rowText = FRow.GroupTextBounds();
    const TuiGridGroupSummaryTextMeasures measures{rowText.Left, rowText.Right, captionRight,
                                                   FBeginningSpacer->MeasureWidth(), FEndingSpacer->MeasureWidth()};
    PlaceSpacer(*FBeginningSpacer, GroupSummaryBeginningSpan(measures), rowText);
    PlaceCells(FTextCells, GroupSummaryTextArea(measures), rowText, false, TuiGridSummaryAlignment::Left);
    PlaceSpacer(*FEndingSpacer, GroupSummaryEndingSpan(measures, FTextCells.back()->Bounds().Right), rowText);
}

// When there is no ending spacer, -1 is passed as its edge. Each header's span is narrowed to the
// aligned area, and its cells are placed there using the column's group summary alignment.
void TuiGridGroupRowSummaries::CalculateAlignedSummaries(int32_t captionRight) {
    const vcl::TRect rowText = FRow.GroupTextBounds();
    const TuiGridGroupSummaryTextMeasures measures{rowText.Left, rowText.Right, captionRight};
    const TuiGridSpan aligned = GroupSummaryAlignedArea(measures, FEndingSpacer ? FEndingSpacer->Bounds().Right : -1);
    TuiGridTableViewInfo& viewInfo = FRow.TableViewInfo();
    for (size_t header = 0; header < FColumnCells.size(); ++header) {
        const std::vector<TuiGridGroupSummaryCellViewInfo*>& cells = FColumnCells[header];
        if (cells.empty()) {
            continue;
        }
        const TuiGridColumnHeaderViewInfo& headerInfo = viewInfo.ColumnHeaders(static_cast<int32_t>(header));
        const TuiGridSpan area = GroupSummaryColumnArea(aligned, {headerInfo.Bounds().Left, headerInfo.Bounds().Right});
        PlaceCells(cells, area, rowText, DistributesSummaries(),
                   SummaryAlignmentOf(headerInfo.Column().GroupSummaryAlignment()));
    }
}

// A spacer is re-placed at its moved rectangle, while each cell moves together with its separator.
// Only parts already calculated move, so anything never placed stays unplaced.
void TuiGridGroupRowSummaries::Offset(int32_t dx, int32_t dy) {
    for (TuiGridGroupRowSpacerViewInfo* spacer : {FBeginningSpacer.get(), FEndingSpacer.get()}) {
        if (spacer && spacer->Calculated()) {
            spacer->CalculateInRect(vcl::OffsetRect(spacer->Bounds(), dx, dy));
        }
    }
    for (const auto& cell : FCells) {
        if (cell->Calculated()) {
            cell->Offset(dx, dy);
        }
    }
}

// Painting runs from the beginning spacer through the cells in item order to the ending spacer.
void TuiGridGroupRowSummaries::Paint(TuiCanvas& canvas) {
    if (FBeginningSpacer) {
        FBeginningSpacer->Paint(canvas);
    }
    for (const auto& cell : FCells) {
        if (cell->Calculated()) {
            cell->Paint(canvas);
        }
    }
    if (FEndingSpacer) {
        FEndingSpacer->Paint(canvas);
    }
}

// Returns the first placed cell in item order that contains the point; spacers never count as a
// hit.
TuiGridGroupSummaryCellViewInfo* TuiGridGroupRowSummaries::CellAt(vcl::TPoint point) const {
    for (const auto& cell : FCells) {
        if (cell->Calculated() && cell->ContainsPoint(point)) {
            return cell.get();
        }
    }
    return nullptr;
}

} // namespace ui
