#pragma once
// TuiGridTableViewInfo: the layout of a table view inside its site. It measures the header and the data rows, places
// the group-by box, the filter bar, the header band with one column header per visible column, the filter and new-item
// rows under it, the data rows from the top record down and the footer band under them, the indicator at their left,
// owns their view infos (each data cell with its editor view info), answers what lies under a point, and follows the
// table controller's scrolling, keeping the rows still shown. The controller keeps the top record, the left position
// and the focused and pressed columns; the layout reads them there.

#include "ui/grid/cells/uiGridCellPainter.h"
#include "ui/grid/tableview/layout/uiGridRowFooterLevels.h"
#include "ui/grid/tableview/layout/uiGridTableMetrics.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridHeaderAreas.h"
#include "ui/grid/tableview/viewinfo/uiCustomGridTableViewInfo.h"

#include <exception>
#include <memory>
#include <span>
#include <vector>

namespace ui {

class TuiCanvas;
class TuiCustomGridRowViewInfo;
class TuiCustomGridTableItem;
class TuiGridColumn;
class TuiGridColumnCellEditor;
class TuiGridColumnHeaderViewInfo;
class TuiGridDataRowHeights;
class TuiGridFilterViewInfo;
class TuiGridFooterViewInfo;
class TuiGridGroupByBoxViewInfo;
class TuiGridHeaderViewInfo;
class TuiGridIndicatorViewInfo;
class TuiGridNewItemRowViewInfo;
class TuiGridRowFooterViewInfo;
enum class TuiGridSpecialRowKind : uint8_t;
class TuiGridMasterRowDetails;
class TuiGridRowsViewInfo;
class TuiGridTableView;
class TuiTimer;

class TuiGridTableViewInfo : public TuiCustomGridTableViewInfo {
public:
    explicit TuiGridTableViewInfo(TuiGridTableView& gridView);
    ~TuiGridTableViewInfo() override;

    TuiGridTableView& TableView() const;
    // The size of text in font (nullptr: the canvas's own) on the measuring canvas.
    vcl::TSize MeasureText(rtl::UnicodeStringView text, const vcl::TFont* font) const;

    // What the table controller set and the layout reads: the top record (a row of the view data), how far the rows
    // and headers are scrolled left in pixels, the focused and the pressed column (compared, never dereferenced).
    int32_t TopRecordIndex() const;
    int32_t LeftPos() const;
    const TuiCustomGridTableItem* FocusedColumn() const;
    const TuiGridColumn* PressedColumn() const;

    const TuiGridTablePlacement& Placement() const { return FPlacement; }
    // The header band, made through CreateHeaderViewInfo on first use.
    TuiGridHeaderViewInfo& Header() const;
    int32_t HeaderHeight() const { return FHeaderHeight; }
    // The footer band, made through CreateFooterViewInfo on first use.
    TuiGridFooterViewInfo& Footer() const;
    // The class of the painter of the footer band and of the rows' group footers; a descendant names its own.
    virtual TuiCustomGridCellPainterClass FooterPainterClass() const;
    int32_t FooterHeight() const { return FFooterHeight; }
    // The indicator, made through CreateIndicatorViewInfo on first use.
    TuiGridIndicatorViewInfo& Indicator() const;
    // The group-by box, made through CreateGroupByBoxViewInfo on first use.
    TuiGridGroupByBoxViewInfo& GroupByBox() const;
    int32_t GroupByBoxHeight() const { return FGroupByBoxHeight; }
    int32_t FilterBarHeight() const { return FFilterBarHeight; }
    // The height of a data row, its horizontal grid line included.
    int32_t DataRowHeight() const { return FDataRowHeight; }
    // The height of a group row, its horizontal grid line included.
    int32_t GroupRowHeight() const { return FGroupRowHeight; }
    // The sum of the column header widths; under ColumnAutoWidth at least the content width.
    int32_t DataWidth() const;
    // The column header widths of columns in visible order: stored, the first widened by the level indents, or
    // sharing the content width when that is not negative.
    static std::vector<int32_t> ColumnWidthsOf(std::span<TuiGridColumn* const> columns, int32_t levelIndentsWidth,
                                               int32_t autoWidthContentWidth);
    // The width the columns fill under ColumnAutoWidth (the content right of the indicator); -1 when they keep their
    // widths.
    static int32_t AutoWidthContentWidth(TuiGridTableView& view, int32_t contentWidth);
    // The visible columns of the layout and their header widths, in visible order.
    std::span<TuiGridColumn* const> VisibleColumnList() const { return FVisibleColumns; }
    std::span<const int32_t> ColumnWidths() const { return FColumnWidths; }
    const TuiGridVisibleRows& VisibleRows() const { return FPlacement.VisibleRows; }
    // The header band's column headers.
    int32_t ColumnHeaderCount() const;
    TuiGridColumnHeaderViewInfo& ColumnHeaders(int32_t index) const;
    // The widest a visible column's header may be sized to: unlimited unless the columns fill the content, then what
    // the other columns leave at their minimum widths (those before it at their present widths, unless it is last).
    int32_t MaxColumnHeaderWidth(int32_t visibleIndex) const;
    // The user sized a visible column's header to width while the columns fill the content: the columns that keep
    // their widths while it is sized (the controller's answer) keep them, the others share the rest; the widths the
    // headers then show become the columns' stored widths, in one update of the view, so that the layout shows them
    // as sized.
    void SizeSharedColumnHeader(int32_t visibleIndex, int32_t width);
    // The filter row and the new-item row the view shows, in that order from the top.
    int32_t SpecialRowCount() const { return static_cast<int32_t>(FSpecialRows.size()); }
    TuiGridNewItemRowViewInfo& SpecialRows(int32_t position) const {
        return *FSpecialRows.at(static_cast<size_t>(position));
    }
    bool ShowsSpecialRowInfoText() const;
    // The rows area, made through CreateRowsViewInfo on first use, and its laid-out rows.
    TuiGridRowsViewInfo& RowsViewInfo() const;
    int32_t RowCount() const;
    TuiCustomGridRowViewInfo& Rows(int32_t position) const;
    // The details sites of the expanded master rows laid out.
    TuiGridMasterRowDetails& MasterRowDetails() const { return *FMasterRowDetails; }
    // The laid-out row of a view data row, or nullptr.
    TuiCustomGridRowViewInfo* RowOfRecord(int32_t rowIndex) const;
    // One per visible column, made first in a layout.
    int32_t CellEditorCount() const { return static_cast<int32_t>(FCellEditors.size()); }
    TuiGridColumnCellEditor& CellEditor(int32_t visibleIndex) const;

    // The expand button's size and its gap in an indent; a level indent holds the button between two gaps.
    static constexpr int32_t ExpandButtonIndent = 3;
    int32_t ExpandButtonSize() const;
    int32_t LevelIndent() const { return ExpandButtonSize() + 2 * ExpandButtonIndent; }
    // The indents at the left of every data row, and their width; the first column's cells lie right of them.
    int32_t LevelCount() const;
    int32_t LevelIndentsWidth() const { return LevelCount() * LevelIndent(); }
    // The group rows draw the Office 2003 way: no indent of their own, caption at the bottom over a separator.
    bool HasOffice11GroupRows() const;
    // Such a group row closes with a separator of this height instead of a grid line.
    static constexpr int32_t Office11GroupSeparatorWidth = 2;
    // The row closes its group of a level: no row of that group follows it.
    bool ClosesGroup(int32_t rowIndex, int32_t level) const;
    // The widest of a column's summaries in the footer and in the laid-out rows' group footers (0 without one).
    int32_t FootersBestFitWidth(const TuiGridColumn& column) const;
    // The group footers a row shows by GroupFooters and its grouped columns' options, innermost first.
    std::vector<TuiGridRowFooterLevel> RowFooterLevels(int32_t rowIndex) const;
    // The strip under each row in the separator colour (0: none); an Office 2003 group row has none, its own
    // separator takes its place.
    int32_t RowSeparatorWidth(int32_t rowIndex) const;
    vcl::TColor RowSeparatorColor() const;
    // The last row closes the rows with a grid line when the view has vertical grid lines alone and no separators.
    bool HasClosingLine(int32_t rowIndex) const;
    // What a row has below its content: its separator and its closing line.
    int32_t RowBottomHeight(int32_t rowIndex) const;
    // What a row has besides its cells: its preview, its separator and its closing line.
    int32_t RowNonCellHeight(int32_t rowIndex) const { return PreviewHeight(rowIndex) + RowBottomHeight(rowIndex); }
    // The data rows take their heights from their cells: CellAutoHeight without a stored DataRowHeight, or
    // whenever the view has an OnGetCellHeight handler.
    bool AutoDataRowHeight() const;
    // A row's height follows its values: its cells', its preview's or its group footers' texts set it.
    bool MeasuresRecordHeights() const;
    // The editor of the preview column while the view shows a preview, else nullptr.
    TuiGridColumnCellEditor* PreviewEditor() const { return FPreviewEditor.get(); }
    // The data rows' width right of their level indents less the right grid line: where a preview shows its text.
    int32_t PreviewContentWidth() const;
    // The height of a data row's preview (0 without one), its grid line included.
    int32_t PreviewHeight(int32_t rowIndex) const;
    // Where a data cell of a visible column shows its value: its width under its header less its right grid line.
    int32_t CellContentWidth(int32_t visibleIndex) const;

    TuiGridLines GridLines() const;
    vcl::TColor GridLineColor() const;
    static constexpr int32_t GridLineWidth = 1;
    TuiBorders CellBordersForGridLines(bool isLastColumn) const;

    // Focus and selection may change with a repaint alone: every cell takes the look they give it now.
    void RefreshSelectedCells();

    // A visible column merges equal cells: scrolling by records then repaints the view.
    bool HasMergingColumn() const;

    // Over the navigator bar (outside the client bounds): a navigator hit test.
    TuiCustomGridHitTest& GetHitTest(vcl::TPoint point) override;
    // The grid's focus reaches the details the rows show.
    void ControlFocusChanged() override;

    // A group summary's text could not be made. The first such error of a layout goes to the application's error
    // handler once the message loop is back, after painting: a box opened inside a layout or a paint would run a
    // message loop that paints the view again, and each paint would open another.
    void SummaryTextFailed(std::exception_ptr error);

    // A column of the layout is going away: the layout's view infos, which refer to it, go at once, so that nothing
    // paints or hit-tests through it before the view is laid out again.
    void ItemRemoving(const TuiCustomGridTableItem* item);

    // What the view needs to show its rows, for a master row's details site (through GetHeight and GetWidth) and for
    // size queries. The heights of the bands come from the last layout.
    struct TuiGridMeasuredHeight {
        int32_t Height = 0;      // within the height offered
        int32_t UncutHeight = 0; // what all the rows from the first one would take
        bool AllRowsFit = true;
    };
    // The bands and every row from the first one in a client of width x height, without the site's bars and the
    // navigator, which GetHeight adds.
    TuiGridMeasuredHeight MeasureHeight(int32_t width, int32_t height);
    // The indicator and the columns (under ColumnAutoWidth the site's client width), at most width; GetWidth adds the
    // navigator and the vertical bar.
    int32_t MeasureWidth(int32_t width) const;
    // The bands' and the filter and new-item rows' height; with the bars, also the horizontal scroll bar's and the
    // navigator's.
    int32_t NonRecordHeight(bool withBars) const;
    // Whole data rows that fit the client height of the last layout, and the pixels left over.
    TuiGridRowsForHeight VisibleRowCountForHeight() const;
    // Data rows enough to fill the screen, with one cut at each end.
    int32_t ScreenRowCapacity() const;
    // The height of the view showing count data rows with its bars; rows without horizontal grid lines need the
    // line that closes the last one.
    int32_t HeightForRowCount(int32_t count) const;
    // The data rows that fit height with the bars (at least one, at most the view's rows plus extraRows), and the
    // height of the view showing them.
    TuiGridFittedRows FitRowCount(int32_t height, int32_t extraRows) const;

    // The layout knows the view's rows: it is laid out, not laying out now, for the rows the view has.
    bool CanMeasureRows() const;
    // The height the row needs to be shown whole (measured when it was not yet): an expanded master row with its
    // details uncut. Only while CanMeasureRows.
    int32_t WholeRowHeight(int32_t rowIndex);
    // Follows the controller's top record: the rows still shown are kept and moved, the others made; when the top
    // moved by as many records as are laid out everything is placed anew. Answers the pixels the kept rows moved (0
    // when none were kept).
    int32_t ScrollToTopRecord();
    // Follows the controller's left position: the headers and rows move sideways. Answers the pixels they moved.
    int32_t ScrollToLeftPos();

protected:
    void Calculate() override;
    // The header band; a descendant makes its own kind, which may make its own column headers and name its own
    // painter class.
    virtual std::unique_ptr<TuiGridHeaderViewInfo> CreateHeaderViewInfo();
    // The indicator; a descendant makes its own kind.
    virtual std::unique_ptr<TuiGridIndicatorViewInfo> CreateIndicatorViewInfo();
    // The group-by box and the filter bar; a descendant makes its own kinds, which may name their own painter classes.
    virtual std::unique_ptr<TuiGridGroupByBoxViewInfo> CreateGroupByBoxViewInfo();
    std::unique_ptr<TuiGridFilterViewInfo> CreateFilterViewInfo() override;
    // The rows area; a descendant makes its own kind, which may make its own kinds of rows (the special rows too)
    // and name its own painter class.
    virtual std::unique_ptr<TuiGridRowsViewInfo> CreateRowsViewInfo();
    // The footer band; a descendant makes its own kind, which may make its own summary cells.
    virtual std::unique_ptr<TuiGridFooterViewInfo> CreateFooterViewInfo();

public:
    // The group footer of a level under the row at rowIndex; a descendant makes its own kind, which may make its own
    // summary cells.
    virtual std::unique_ptr<TuiGridRowFooterViewInfo> CreateRowFooterViewInfo(int32_t rowIndex,
                                                                              const TuiGridRowFooterLevel& level);

protected:
    bool IsRecordsAreaEmpty() const override;
    vcl::TRect RecordsAreaBounds() const override { return FPlacement.RowsAreaBounds; }
    // MeasureHeight within maxSize, and the navigator's share.
    void CalculateHeight(const vcl::TSize& maxSize, int32_t& height, bool& fullyVisible) override;
    // MeasureWidth within maxSize.
    void CalculateWidth(const vcl::TSize& maxSize, int32_t& width) override;

private:
    // The view's visible columns in visible order.
    static std::vector<TuiGridColumn*> VisibleColumnsOf(TuiGridTableView& view);
    // What a layout and a measure of the view's height share: columns, headers, bands and the rows' first heights.
    void PrepareLayout();
    // MeasureRecordHeightsFrom, then the details of the expanded master rows among those rows join their heights.
    void MeasureRowsFrom(int32_t topRecordIndex, int32_t rowsAreaHeight);
    TuiGridTableMeasures Measures() const;
    void CalculateHeights();
    void CalculateRecordHeights();
    // Measures the data rows whose cells or previews set their heights from a top record down over the rows area's
    // height: the rows that are laid out, and no others.
    void MeasureRecordHeightsFrom(int32_t topRecordIndex, int32_t rowsAreaHeight);
    // Measures the row's height once per layout, when its cells or previews set it.
    void MeasureRecordHeight(TuiGridDataRowHeights& heights, size_t row);
    // Group footers whose cells wrap their texts: each row's are measured with its texts.
    bool HasMultiLineGroupFooters() const;
    // The height of a row's group footers: measured with its texts, or from the height of each level's footer
    // measured once.
    int32_t RowFootersHeight(int32_t rowIndex, bool measured);
    void CalculateColumnWidths();
    std::vector<int32_t> ColumnHeaderMinWidths() const;
    // Each column's Width becomes the real width of its header width.
    void StoreColumnWidths(std::span<const int32_t> headerWidths);
    int32_t AutoWidthContentWidth() const;
    void CreateCellEditors();
    void CreateSpecialRows();
    void ClearLayout();
    int32_t ClampedTopRecordIndex() const;
    void ReportSummaryError();

    std::vector<int32_t> FColumnWidths;
    std::vector<int32_t> FRecordHeights;
    // The data rows whose heights have been measured in this layout (only when their cells set them).
    std::vector<bool> FRecordHeightMeasured;
    std::vector<int32_t> FPreviewHeights; // one per record while the heights are measured
    std::unique_ptr<TuiGridColumnCellEditor> FPreviewEditor;
    std::vector<TuiGridColumn*> FVisibleColumns; // not owned
    TuiGridTablePlacement FPlacement;
    std::vector<std::unique_ptr<TuiGridColumnCellEditor>> FCellEditors;
    mutable std::unique_ptr<TuiGridHeaderViewInfo> FHeader;
    mutable std::unique_ptr<TuiGridRowsViewInfo> FRowsViewInfo;
    std::vector<std::unique_ptr<TuiGridNewItemRowViewInfo>> FSpecialRows;
    std::vector<int32_t> FSpecialRowHeights;
    mutable std::unique_ptr<TuiGridFooterViewInfo> FFooter;
    mutable std::unique_ptr<TuiGridIndicatorViewInfo> FIndicator;
    mutable std::unique_ptr<TuiGridGroupByBoxViewInfo> FGroupByBox;
    int32_t FGroupByBoxHeight = 0;
    std::unique_ptr<TuiGridMasterRowDetails> FMasterRowDetails;
    int32_t FFilterBarHeight = 0;
    int32_t FHeaderHeight = 0;
    int32_t FFooterHeight = 0;
    int32_t FDataRowHeight = 0;
    int32_t FGroupRowHeight = 0;
    // The height of one group footer of each grouping level, measured once per layout (-1: not yet).
    std::vector<int32_t> FGroupFooterHeights;
    // The top record and left position of the present layout.
    int32_t FLaidOutTopRecordIndex = 0;
    int32_t FLaidOutLeftPos = 0;
    // The summary error of this layout, and the timer that reports it; kept once made, as freeing a timer inside
    // its own tick would free the running handler.
    bool FSummaryErrorCaught = false;
    std::exception_ptr FSummaryError;
    std::unique_ptr<TuiTimer> FSummaryErrorTimer;
};

} // namespace ui
