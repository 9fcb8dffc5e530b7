#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridLineCollection.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridBandText.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowSummaries.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewStyles.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>

namespace ui {

namespace {

// Centred both ways and broken into lines.
constexpr uint16_t NoDataTextFlags = tfAlignHCenter | tfAlignVCenter | tfWordBreak;
constexpr uint16_t SpecialRowInfoTextFlags = tfAlignHCenter | tfAlignVCenter | tfSingleLine | tfShowEndEllipsis;
constexpr uint16_t SpecialRowCellTextFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine | tfShowEndEllipsis;
// The gap between a special row's cell edge and its text.
constexpr int32_t SpecialRowCellTextMargin = 2;
constexpr uint16_t GroupRowTextFlags = tfAlignLeft | tfAlignVCenter | tfSingleLine | tfShowEndEllipsis;
constexpr uint16_t Office11GroupRowTextFlags = tfAlignLeft | tfAlignBottom | tfSingleLine | tfShowEndEllipsis;

// The canvas clipped to a rectangle while it lives; the clip region comes back however the painting inside ends.
class TTablePainterClip {
public:
    TTablePainterClip(TuiCanvas& canvas, const vcl::TRect& rect) : FCanvas(canvas) {
        FCanvas.PushClipRegion();
        FCanvas.IntersectClipArea(rect);
    }
    ~TTablePainterClip() { FCanvas.PopClipRegion(); }
    TTablePainterClip(const TTablePainterClip&) = delete;
    TTablePainterClip& operator=(const TTablePainterClip&) = delete;

private:
    TuiCanvas& FCanvas;
};

vcl::TRect IntersectionOf(const vcl::TRect& a, const vcl::TRect& b) {
    const vcl::TRect result{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                            std::min(a.Bottom, b.Bottom)};
    return result.IsEmpty() ? vcl::TRect{} : result;
}

} // namespace

TuiGridTableViewInfo& TuiGridTablePainter::TableViewInfo() const {
    return static_cast<TuiGridTableViewInfo&>(GridView().ViewInfo());
}

void TuiGridTablePainter::PaintContent() {
    // A focus or selection change repaints without a new layout; the cells' editors follow it here (no window moves).
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    viewInfo.RefreshSelectedCells();
    DrawPart(viewInfo.GroupByBox());
    DrawPart(viewInfo.FilterBar());
    DrawPart(viewInfo.Indicator());
    viewInfo.TableView().NavigatorSite().Paint(Canvas());
    // The bands scrolled left pass under the indicator, which stays.
    const TTablePainterClip clip(Canvas(), ContentBounds());
    DrawPart(viewInfo.Header());
    DrawSpecialRows();
    DrawRecords();
    DrawNoDataText();
    // After the records: the last row may reach under the footer.
    DrawPart(viewInfo.Footer());
}

void TuiGridTablePainter::DrawPart(TuiCustomGridCellViewInfo& part) {
    const vcl::TRect band = IntersectionOf(part.Bounds(), TableViewInfo().ClientBounds());
    if (band.IsEmpty()) {
        return;
    }
    const TTablePainterClip clip(Canvas(), band);
    part.Paint(Canvas());
    ExcludeFromBackground(band);
}

vcl::TRect TuiGridTablePainter::ContentBounds() const {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    return TableContentBounds(viewInfo.Placement(), viewInfo.ClientBounds());
}

void TuiGridTablePainter::DrawBandText(rtl::UnicodeStringView text, const vcl::TRect& bounds, uint16_t flags,
                                       const TuiDrawParams& params) {
    DrawGridBandText(Canvas(), text, bounds, flags, params);
}

void TuiGridTablePainter::DrawRecords() {
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    TuiGridLineCollection lines;
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const TuiGridDataRowViewInfo& row = viewInfo.Rows(position);
        DrawLevelIndents(row);
        DrawRowBottom(row);
        DrawRowFooters(row);
        DrawGroupRow(row, lines);
        for (int32_t i = 0; i < row.CellCount(); ++i) {
            if (!row.Cells(i).IsMerged()) {
                DrawDataCell(row.Cells(i), lines);
            }
        }
        if (row.Preview() && row.Preview()->Bounds().Height() > 0) {
            DrawDataCell(*row.Preview(), lines);
        }
    }
    lines.Draw(Canvas(), viewInfo.GridLineColor());
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const TuiGridDataRowViewInfo& row = viewInfo.Rows(position);
        DrawRowFocusRect(row);
        ExcludeFromBackground(row.Bounds());
        ExcludeFromBackground(row.ExpandCellBounds());
    }
    // An expanded master row's details: their frame and background; the detail view's window paints itself.
    for (TuiGridDetailsSiteViewInfo* details : viewInfo.MasterRowDetails().Sites()) {
        details->Paint(Canvas());
        ExcludeFromBackground(details->Bounds());
    }
    for (const vcl::TRect& line : viewInfo.MasterRowDetails().BottomLines()) {
        Canvas().FillRectColor(line, viewInfo.GridLineColor());
        ExcludeFromBackground(line);
    }
}

void TuiGridTablePainter::DrawDataCell(TuiGridDataCellViewInfo& cell, TuiGridLineCollection& lines) {
    lines.AddBorders(cell.Bounds(), cell.Borders(), TuiGridTableViewInfo::GridLineWidth);
    cell.Paint(Canvas());
}

void TuiGridTablePainter::DrawSpecialRows() {
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    for (int32_t position = 0; position < viewInfo.SpecialRowCount(); ++position) {
        const TuiGridNewItemRowViewInfo& row = viewInfo.SpecialRows(position);
        DrawSpecialRow(row, viewInfo.Placement().SpecialRows.at(static_cast<size_t>(position)).Cells);
        ExcludeFromBackground(row.Bounds());
    }
}

void TuiGridTablePainter::DrawSpecialRow(const TuiGridNewItemRowViewInfo& row, const std::vector<vcl::TRect>& cells) {
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    const vcl::TRect content = row.ContentBounds();
    TuiDrawParams params;
    if (row.ShowsInfoText()) {
        row.GetInfoTextParams(params);
        Canvas().FillRectColor(content, params.Color);
        const TTablePainterClip clip(Canvas(), content);
        DrawBandText(row.InfoText(), row.InfoTextBounds(), SpecialRowInfoTextFlags, params);
    } else {
        viewInfo.TableView().Styles().GetContentParams(row.GridRecord(), nullptr, params);
        Canvas().FillRectColor(content, params.Color);
        TuiGridLineCollection lines;
        const TTablePainterClip clip(Canvas(), content);
        for (size_t i = 0; i < cells.size(); ++i) {
            vcl::TRect cell = cells[i];
            cell.Bottom = content.Bottom;
            TuiGridColumn& column = *viewInfo.TableView().VisibleColumns(static_cast<int32_t>(i));
            DrawSpecialRowCell(row, column, cell, params);
            lines.AddBorders(cell, viewInfo.CellBordersForGridLines(i + 1 == cells.size()),
                             TuiGridTableViewInfo::GridLineWidth);
        }
        lines.Draw(Canvas(), viewInfo.GridLineColor());
    }
    const TuiCustomLookAndFeelPainter& painter = *GridView().LookAndFeelPainter();
    const vcl::TRect separator = row.SeparatorBounds();
    painter.PaintHeaderCell(Canvas(), separator, separator, {}, uiAllBorders, uibsNormal, {}, {}, nullptr,
                            painter.HeaderTextColor(), row.SeparatorColor(), {}, false, false);
}

// The focused row's focused cell shows as selected, with the focus rectangle inside its grid lines.
void TuiGridTablePainter::DrawSpecialRowCell(const TuiGridNewItemRowViewInfo& row, TuiGridColumn& column,
                                             const vcl::TRect& cell, const TuiDrawParams& rowParams) {
    TuiGridTableView& view = TableViewInfo().TableView();
    TuiGridTableController& controller = view.Controller();
    const bool focused = row.GridRecord() != nullptr && controller.FocusedRecord() == row.GridRecord() &&
                         controller.FocusedItem() == &column;
    TuiDrawParams params = rowParams;
    const vcl::TRect inside{cell.Left, cell.Top, cell.Right - TuiGridTableViewInfo::GridLineWidth,
                            cell.Bottom - TuiGridTableViewInfo::GridLineWidth};
    if (focused) {
        view.Styles().GetSelectionParams(row.GridRecord(), &column, params);
        Canvas().FillRectColor(inside, params.Color);
    }
    const vcl::TRect textBounds{cell.Left + SpecialRowCellTextMargin, cell.Top, cell.Right - SpecialRowCellTextMargin,
                                cell.Bottom};
    DrawBandText(row.CellText(column), textBounds, SpecialRowCellTextFlags, params);
    if (focused && view.OptionsView().FocusRect()) {
        DrawFocusRect(inside,
                      static_cast<TuiCustomGridTableOptionsSelection&>(view.OptionsSelection()).HideFocusRectOnExit());
    }
}

void TuiGridTablePainter::DrawGroupRow(const TuiGridDataRowViewInfo& row, TuiGridLineCollection& lines) {
    TuiGridGroupRow* groupRow = row.GroupRow();
    if (!groupRow) {
        return;
    }
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    TuiGridGroupCellViewInfo& cell = *row.GroupCell();
    const vcl::TRect separator = row.Office11SeparatorBounds();
    TuiBorders borders = viewInfo.CellBordersForGridLines(true);
    if (!separator.IsEmpty()) {
        borders.Exclude(bBottom);
    }
    lines.AddBorders(cell.Bounds(), borders, TuiGridTableViewInfo::GridLineWidth);
    const TTablePainterClip clip(Canvas(), cell.Bounds());
    TuiDrawParams saved;
    cell.SaveParams(saved);
    try {
        if (!cell.CustomDraw(Canvas())) {
            DrawGroupCellContent(cell, groupRow->GetExpanded(), separator.IsEmpty());
        }
    } catch (...) {
        cell.RestoreParams(saved);
        throw;
    }
    cell.RestoreParams(saved);
    if (TuiGridGroupRowSummaries* summaries = row.GroupSummaries()) {
        summaries->Paint(Canvas());
    }
    Canvas().FillRectColor(separator, viewInfo.GridView().LookAndFeelPainter()->Office11GroupSeparatorColor());
}

// The cell in its colour, the expand button and the caption, in what the cell's parameters say now.
void TuiGridTablePainter::DrawGroupCellContent(const TuiGridGroupCellViewInfo& cell, bool expanded, bool standard) {
    const TuiDrawParams& params = cell.Params();
    Canvas().FillRectColor(cell.Bounds(), params.Color);
    const vcl::TRect& button = cell.Row().ExpandButtonBounds();
    if (!button.IsEmpty()) {
        // The box keeps the look's own face, as a data row's does: in the text colour it came out a black block.
        GridView().LookAndFeelPainter()->PaintExpandBox(Canvas(), button, expanded, vcl::clDefault);
    }
    DrawBandText(cell.Text(), cell.GetTextAreaBounds(), standard ? GroupRowTextFlags : Office11GroupRowTextFlags,
                 params);
}

void TuiGridTablePainter::DrawLevelIndents(const TuiGridDataRowViewInfo& row) {
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    TuiGridTableViewStyles& styles = viewInfo.TableView().Styles();
    const vcl::TColor gridLineColor = viewInfo.GridLineColor();
    TuiDrawParams params;
    for (int32_t level = 0; level < row.IndentCount(); ++level) {
        const TuiGridLevelIndentRects indent = row.LevelIndent(level);
        styles.GetGroupParams(nullptr, level, params);
        Canvas().FillRectColor(indent.Background, params.Color);
        Canvas().FillRectColor(indent.RightLine, gridLineColor);
        Canvas().FillRectColor(indent.BottomLine, gridLineColor);
    }
    if (row.GroupRow() == nullptr && !row.ExpandButtonBounds().IsEmpty()) {
        const TuiCustomGridRecord* record = row.GridRecord();
        viewInfo.GridView().LookAndFeelPainter()->PaintExpandBox(Canvas(), row.ExpandButtonBounds(),
                                                                 record && record->GetExpanded(), vcl::clDefault);
    }
}

void TuiGridTablePainter::DrawRowBottom(const TuiGridDataRowViewInfo& row) {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    Canvas().FillRectColor(row.SeparatorBounds(), viewInfo.RowSeparatorColor());
    Canvas().FillRectColor(row.ClosingLineBounds(), viewInfo.GridLineColor());
}

void TuiGridTablePainter::DrawRowFocusRect(const TuiGridDataRowViewInfo& row) {
    TuiGridTableView& view = TableViewInfo().TableView();
    if (!view.OptionsView().FocusRect() || !row.IsFocused()) {
        return;
    }
    const bool hideOnExit =
        static_cast<TuiCustomGridTableOptionsSelection&>(view.OptionsSelection()).HideFocusRectOnExit();
    if (row.HasRecordFocusRect()) {
        DrawFocusRect(row.BodyBounds(), hideOnExit);
        return;
    }
    for (int32_t i = 0; i < row.CellCount(); ++i) {
        if (row.Cells(i).IsFocusedCell()) {
            DrawFocusRect(row.Cells(i).ContentBounds(), hideOnExit);
        }
    }
}

void TuiGridTablePainter::DrawRowFooters(const TuiGridDataRowViewInfo& row) {
    const TuiGridRowFootersViewInfo* footers = row.Footers();
    for (int32_t i = 0; footers && i < footers->Count(); ++i) {
        footers->Footers(i).Paint(Canvas());
    }
}

void TuiGridTablePainter::DrawNoDataText() {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    if (!viewInfo.HasNoDataText()) {
        return;
    }
    const vcl::TRect bounds = viewInfo.NoDataTextBounds();
    TuiDrawParams params;
    GridView().Styles().ResolveDrawParams(TuiCustomGridViewStyles::vsBackground, nullptr, nullptr, params);
    FillBackground(bounds, params.Color, Bitmap(TuiCustomGridBackgroundBitmaps::bbBackground));
    DrawBandText(viewInfo.TableView().OptionsView().NoDataToDisplayInfoText(), bounds, NoDataTextFlags, params);
    ExcludeFromBackground(bounds);
}

bool TuiGridTablePainter::CanScrollByPixels(bool vertical) const {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    return GridView().Site().HandleAllocated() && !viewInfo.HasNoDataText() && !HasBitmapUnderMovingParts(vertical) &&
           !(vertical && viewInfo.HasMergingColumn()) && !(!vertical && viewInfo.ShowsSpecialRowInfoText());
}

// The tiles stay where they are while the pixels over them would move.
bool TuiGridTablePainter::HasBitmapUnderMovingParts(bool vertical) const {
    return Bitmap(TuiCustomGridBackgroundBitmaps::bbBackground) || Bitmap(TuiGridTableBackgroundBitmaps::bbGroup) ||
           Bitmap(TuiGridTableBackgroundBitmaps::bbFooter) ||
           (!vertical && Bitmap(TuiGridTableBackgroundBitmaps::bbHeader));
}

vcl::TBitmap* TuiGridTablePainter::Bitmap(int32_t index) const {
    return GridView().BackgroundBitmaps().GetBitmap(index);
}

void TuiGridTablePainter::FillBackground(const vcl::TRect& rect, vcl::TColor color, vcl::TBitmap* bitmap) {
    if (bitmap) {
        Canvas().FillRect(rect, bitmap);
        return;
    }
    Canvas().FillRectColor(rect, color);
}

vcl::TRect TuiGridTablePainter::RecordsScrollBounds() const {
    const TuiGridTableViewInfo& viewInfo = TableViewInfo();
    vcl::TRect bounds = viewInfo.ClientBounds();
    bounds.Top = std::max(bounds.Top, viewInfo.Placement().RowsAreaBounds.Top);
    bounds.Bottom = std::min(bounds.Bottom, viewInfo.Placement().RowsAreaBounds.Bottom);
    return bounds;
}

bool TuiGridTablePainter::CanOffsetLayout() const {
    return TableViewInfo().IsCalculated() && !GridView().IsUpdateLocked() && GridView().CanUpdateLayout();
}

void TuiGridTablePainter::ScrollToTopRecord() {
    if (!CanOffsetLayout()) {
        GridView().LayoutChanged();
        return;
    }
    const bool canMovePixels = CanScrollByPixels(true);
    const int32_t dy = TableViewInfo().ScrollToTopRecord();
    if (!canMovePixels || dy == 0) {
        Invalidate();
        return;
    }
    GridView().Site().ScrollPixels(0, dy, RecordsScrollBounds());
}

void TuiGridTablePainter::ScrollToLeftPos() {
    if (!CanOffsetLayout()) {
        GridView().LayoutChanged();
        return;
    }
    TuiGridTableViewInfo& viewInfo = TableViewInfo();
    const bool canMovePixels = CanScrollByPixels(false);
    const int32_t dx = viewInfo.ScrollToLeftPos();
    if (!canMovePixels) {
        Invalidate();
        return;
    }
    GridView().Site().ScrollPixels(dx, 0, ContentBounds());
    GridView().Site().Update();
}

} // namespace ui
