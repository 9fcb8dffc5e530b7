/*
 * Lays out the table view's client rectangle top-down: group-by box, filter bar at the top or
 * bottom, indicator column at the left, header band, special rows, rows area and footer. All bands
 * except the box and bar are shifted left by LeftPos. PlaceTableView then lays out records from
 * the top record until the rows reach the rows area's bottom. OffsetTablePlacement reuses rows
 * that are still laid out when the top record moves by less than the laid-out count.
 * LocateInTablePlacement hit-tests a point against the result in a fixed priority order.
 */
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ui {
namespace {

// Huge stored widths must not wrap a right edge negative.
int PlacementRightOf(int left, int width) {
    // A left of 2,000,000,000 with width 1,000,000,000 gives int's maximum rather than a negative
    // right; a negative width counts as 0.
    const int64_t right = int64_t{left} + std::max(width, 0);
    return static_cast<int>(std::min<int64_t>(right, std::numeric_limits<int>::max()));
}

std::vector<vcl::TRect> PlaceColumnHeaders(const TuiGridTableMeasures& measures, int contentLeft, int top, int height) {
    const std::vector<int> lefts = HeaderCellLefts(contentLeft, measures.ColumnWidths);
    std::vector<vcl::TRect> headers;
    headers.reserve(lefts.size());
    for (size_t i = 0; i < lefts.size(); ++i) {
        // Every header spans the full header band height.
        headers.push_back({lefts[i], top, PlacementRightOf(lefts[i], measures.ColumnWidths[i]), top + height});
    }
    return headers;
}

std::vector<vcl::TRect> PlaceRowCells(const TuiGridTableMeasures& measures, const std::vector<vcl::TRect>& headers,
                                      const vcl::TRect& row) {
    std::vector<vcl::TRect> cells;
    cells.reserve(headers.size());
    for (size_t i = 0; i < headers.size(); ++i) {
        const int realWidth = ColumnHeaderRealWidth(headers[i].Width(), i == 0, measures.LevelIndentsWidth);
        const int right = headers[i].Right;
        // A cell keeps its header's right edge and takes ColumnHeaderRealWidth's width for it, so
        // any difference from the header's width is cut from the header's left side.
        cells.push_back({right - std::max(realWidth, 0), row.Top, right, row.Bottom});
    }
    return cells;
}

constexpr int PlacementSizingEdgeHalfWidth = 4;

int PlacementColumnAt(const std::vector<vcl::TRect>& rects, vcl::TPoint point) {
    for (size_t i = 0; i < rects.size(); ++i) {
        // The first rectangle containing the point wins.
        if (rects[i].Contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PlacementSizingEdgeAt(const std::vector<vcl::TRect>& headers, vcl::TPoint point) {
    for (size_t i = 0; i < headers.size(); ++i) {
        const vcl::TRect& header = headers[i];
        // Each sizing edge is a band 4 pixels either side of the header's right; a right edge of
        // 100 gives a band starting at 96.
        const vcl::TRect edge{header.Right - PlacementSizingEdgeHalfWidth, header.Top,
                              PlacementRightOf(header.Right, PlacementSizingEdgeHalfWidth), header.Bottom};
        if (edge.Contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PlacementRowsBottom(const TuiGridTablePlacement& placement) {
    // With no rows laid out, the next row starts at the rows area's top.
    return placement.Rows.empty() ? placement.RowsAreaBounds.Top : placement.Rows.back().Bounds.Bottom;
}

void AppendRow(TuiGridTablePlacement& placement, const TuiGridTableMeasures& measures, int record) {
    const int top = PlacementRowsBottom(placement);
    // Each row is at least 1 pixel high, so every appended row moves the bottom down and the fill
    // loop ends.
    const int height = std::max(measures.RecordHeights[static_cast<size_t>(record)], 1);
    const vcl::TRect bounds{placement.RowsAreaBounds.Left, top, placement.RowsAreaBounds.Right,
                            PlacementRightOf(top, height)};
    placement.Rows.push_back({record, bounds, PlaceRowCells(measures, placement.ColumnHeaders, bounds)});
}

// Lays out the records from a first one while the rows' bottom lies inside the client, then counts the visible rows.
void AppendRowsDownToBottom(TuiGridTablePlacement& placement, const TuiGridTableMeasures& measures, int firstRecord) {
    const int recordCount = static_cast<int>(measures.RecordHeights.size());
    // The loop stops once the bottom reaches the area's bottom, so the last row may hang past it,
    // partly visible.
    for (int record = firstRecord;
         record < recordCount && PlacementRowsBottom(placement) < placement.RowsAreaBounds.Bottom; ++record) {
        AppendRow(placement, measures, record);
    }
    std::vector<int> heights;
    heights.reserve(placement.Rows.size());
    for (const TuiGridRowPlacement& row : placement.Rows) {
        heights.push_back(row.Bounds.Height());
    }
    // The visible row count comes from CountVisibleRows over the laid-out heights; with no rows it
    // is the default value.
    placement.VisibleRows =
        heights.empty() ? TuiGridVisibleRows{} : CountVisibleRows(placement.RowsAreaBounds.Height(), heights);
}

void OffsetPlacementRect(vcl::TRect& rect, int dy) {
    rect.Top += dy;
    rect.Bottom += dy;
}

void OffsetRowPlacement(TuiGridRowPlacement& row, int dy) {
    OffsetPlacementRect(row.Bounds, dy);
    for (vcl::TRect& cell : row.Cells) {
        OffsetPlacementRect(cell, dy);
    }
}

constexpr int PlacementRowSizingEdgeHalfHeight = 4;

TuiGridPlacementSpot LocateInIndicator(const TuiGridTablePlacement& placement, vcl::TPoint point, bool rowsSizable) {
    using enum TuiGridPlacementSpotKind;
    // Inside the indicator the header band is matched by its vertical range only.
    if (point.Y >= placement.HeaderBounds.Top && point.Y < placement.HeaderBounds.Bottom) {
        return {IndicatorHeader};
    }
    // Beside the footer lies the indicator's footer item, over a last row reaching under the footer.
    if (!placement.FooterBounds.IsEmpty() && point.Y >= placement.FooterBounds.Top) {
        return {Indicator};
    }
    for (const TuiGridRowPlacement& row : placement.Rows) {
        const int bottom = row.Bounds.Bottom;
        // The sizing edge is tested before the row body, 4 pixels either side of the bottom, so
        // the top pixels of the next row resolve to the previous row's edge; a bottom of 120 gives
        // an edge band starting at 116.
        if (rowsSizable && point.Y >= bottom - PlacementRowSizingEdgeHalfHeight &&
            point.Y < bottom + PlacementRowSizingEdgeHalfHeight) {
            return {RowSizingEdge, -1, row.RecordIndex};
        }
        if (point.Y >= row.Bounds.Top && point.Y < bottom) {
            return {RowIndicator, -1, row.RecordIndex};
        }
    }
    return {Indicator};
}

} // namespace

TuiGridTablePlacement PlaceTableBands(const TuiGridTableMeasures& measures) {
    TuiGridTablePlacement placement;
    const vcl::TRect& client = measures.ClientBounds;
    // Each band's height is clamped to the room left, so oversized measures never push a band
    // outside the client.
    const int boxHeight = std::clamp(measures.GroupByBoxHeight, 0, std::max(client.Height(), 0));
    placement.GroupByBoxBounds = {client.Left, client.Top, client.Right, client.Top + boxHeight};
    int top = placement.GroupByBoxBounds.Bottom;
    int bottom = client.Bottom;
    const int barHeight = std::clamp(measures.FilterBarHeight, 0, std::max(bottom - top, 0));
    // At the top the filter bar follows the box and pushes the rest down; at the bottom it takes
    // the client's bottom and the rest ends above it.
    if (measures.FilterBarAtTop) {
        placement.FilterBarBounds = {client.Left, top, client.Right, top + barHeight};
        top += barHeight;
    } else {
        placement.FilterBarBounds = {client.Left, bottom - barHeight, client.Right, bottom};
        bottom -= barHeight;
    }
    const int indicatorWidth = std::clamp(measures.IndicatorWidth, 0, std::max(client.Width(), 0));
    placement.IndicatorBounds = {client.Left, top, client.Left + indicatorWidth, bottom};
    // Horizontal scrolling moves the content left by LeftPos: client left 0, indicator 12 and
    // LeftPos 50 give -38.
    const int contentLeft = client.Left + indicatorWidth - measures.LeftPos;
    // A negative DataWidth means the data width is summed from the column widths.
    const int dataWidth = measures.DataWidth >= 0 ? measures.DataWidth : TableDataWidth(measures.ColumnWidths);
    const int contentRight = PlacementRightOf(contentLeft, dataWidth);
    const int headerHeight = std::clamp(measures.HeaderHeight, 0, std::max(bottom - top, 0));
    placement.HeaderBounds = {contentLeft, top, contentRight, top + headerHeight};
    placement.ColumnHeaders = PlaceColumnHeaders(measures, contentLeft, top, headerHeight);
    // The footer takes at most the room below the header and ends at the bands' bottom; the rows
    // area gets whatever lies between.
    const int footerHeight = std::clamp(measures.FooterHeight, 0, std::max(bottom - placement.HeaderBounds.Bottom, 0));
    const int rowsBottom = bottom - footerHeight;
    int rowsTop = placement.HeaderBounds.Bottom;
    for (int height : measures.SpecialRowHeights) {
        // Special rows stack under the header, each clamped between the running top and the rows'
        // bottom, and each records its place among the special rows as its index.
        const vcl::TRect bounds{contentLeft, rowsTop, contentRight, std::clamp(rowsTop + height, rowsTop, rowsBottom)};
        const int place = static_cast<int>(placement.SpecialRows.size());
        placement.SpecialRows.push_back({place, bounds, PlaceRowCells(measures, placement.ColumnHeaders, bounds)});
        rowsTop = bounds.Bottom;
    }
    placement.RowsAreaBounds = {contentLeft, rowsTop, contentRight, rowsBottom};
    placement.FooterBounds = {contentLeft, rowsBottom, contentRight, bottom};
    return placement;
}

TuiGridTablePlacement PlaceTableView(const TuiGridTableMeasures& measures) {
    TuiGridTablePlacement placement = PlaceTableBands(measures);
    // A negative top record starts the layout at record 0.
    AppendRowsDownToBottom(placement, measures, std::max(measures.TopRecordIndex, 0));
    return placement;
}

int OffsetTablePlacement(TuiGridTablePlacement& placement, const TuiGridTableMeasures& measures) {
    // delta is how many records the top moved relative to the first laid-out row; positive means
    // scrolling down.
    const int64_t delta =
        placement.Rows.empty() ? 0 : int64_t{measures.TopRecordIndex} - placement.Rows.front().RecordIndex;
    const int64_t laidOut = static_cast<int64_t>(placement.Rows.size());
    // A move of zero, a move of as many rows as are laid out or more, or a negative top record
    // lays everything out again and reports no kept rows.
    if (delta == 0 || delta >= laidOut || -delta >= laidOut || measures.TopRecordIndex < 0) {
        placement = PlaceTableView(measures);
        return 0;
    }
    std::vector<TuiGridRowPlacement> kept;
    if (delta > 0) {
        // Scrolling down drops the first delta rows and keeps the rest.
        kept.assign(std::make_move_iterator(placement.Rows.begin() + delta),
                    std::make_move_iterator(placement.Rows.end()));
        placement.Rows.clear();
    } else {
        kept = std::move(placement.Rows);
        placement.Rows.clear();
        // Scrolling up lays out the newly exposed records above the first kept one, starting from
        // the rows area's top.
        for (int record = measures.TopRecordIndex; record < kept.front().RecordIndex; ++record) {
            AppendRow(placement, measures, record);
        }
    }
    // The shift moves the first kept row to where the new rows end: scrolling down two 20-pixel
    // rows with the area at 50 gives 50 - 90 = -40.
    const int shift = PlacementRowsBottom(placement) - kept.front().Bounds.Top;
    int keptCount = 0;
    for (TuiGridRowPlacement& row : kept) {
        // Kept rows that would start at or below the area's bottom are dropped.
        if (PlacementRowsBottom(placement) >= placement.RowsAreaBounds.Bottom) {
            break;
        }
        OffsetRowPlacement(row, shift);
        placement.Rows.push_back(std::move(row));
        ++keptCount;
    }
    // The rest is filled after the last placed row, which covers room opened by scrolling down and
    // also recounts the visible rows.
    AppendRowsDownToBottom(placement, measures, placement.Rows.back().RecordIndex + 1);
    return keptCount;
}

TuiGridPlacementSpot LocateInTablePlacement(const TuiGridTablePlacement& placement, vcl::TPoint point,
                                            bool columnsSizable, const std::function<bool(int record)>& rowSizable) {
    // Row edges are located first; when that record's row cannot be sized, the point is located
    // again without row edges, so it falls to the row indicator instead.
    const TuiGridPlacementSpot spot = LocateInTablePlacement(placement, point, columnsSizable, true);
    if (spot.Kind == TuiGridPlacementSpotKind::RowSizingEdge && !rowSizable(spot.RecordIndex)) {
        return LocateInTablePlacement(placement, point, columnsSizable, false);
    }
    return spot;
}

TuiGridPlacementSpot LocateInTablePlacement(const TuiGridTablePlacement& placement, vcl::TPoint point,
                                            bool columnsSizable, bool rowsSizable) {
    using enum TuiGridPlacementSpotKind;
    // The order sets priority: box, filter bar, indicator, column sizing edges before headers,
    // then special rows, then records.
    if (placement.GroupByBoxBounds.Contains(point)) {
        return {GroupByBox};
    }
    if (placement.FilterBarBounds.Contains(point)) {
        return {FilterBar};
    }
    if (placement.IndicatorBounds.Contains(point)) {
        return LocateInIndicator(placement, point, rowsSizable);
    }
    if (columnsSizable) {
        if (const int column = PlacementSizingEdgeAt(placement.ColumnHeaders, point); column >= 0) {
            return {ColumnHeaderSizingEdge, column};
        }
    }
    if (const int column = PlacementColumnAt(placement.ColumnHeaders, point); column >= 0) {
        return {ColumnHeader, column};
    }
    for (const TuiGridRowPlacement& row : placement.SpecialRows) {
        if (row.Bounds.Contains(point)) {
            const int column = PlacementColumnAt(row.Cells, point);
            // A point in a special row outside every cell gives the row spot with column -1.
            return {column >= 0 ? SpecialRowCell : SpecialRow, column, row.RecordIndex};
        }
    }
    for (const TuiGridRowPlacement& row : placement.Rows) {
        if (row.Bounds.Contains(point)) {
            const int column = PlacementColumnAt(row.Cells, point);
            return {column >= 0 ? DataCell : Record, column, row.RecordIndex};
        }
    }
    // A point outside every band gives the default spot.
    return {};
}

vcl::TRect TableContentBounds(const TuiGridTablePlacement& placement, const vcl::TRect& clientBounds) {
    // The indicator spans the bands between the top and bottom parts.
    const vcl::TRect& indicator = placement.IndicatorBounds;
    // The content starts at the indicator's right, kept within the client's left and right, and
    // spans the indicator's vertical range.
    const int left = std::min(std::max(clientBounds.Left, indicator.Right), clientBounds.Right);
    return {left, indicator.Top, clientBounds.Right, indicator.Bottom};
}

} // namespace ui
