#pragma once
// TuiGridFooterViewInfo: the footer band at the bottom of a table view. It shows the data controller's footer
// summaries under their columns (one per column, or stacked rows of them with FooterMultiSummaries), below a
// separator and within the look-and-feel painter's footer frame, scrolls sideways with the headers, and answers the
// footer hit tests: a cell names its summary item, an empty slot its column alone. A hidden footer is 0 high. With
// FooterAutoHeight a band of one row wraps its texts and grows to the tallest. A row's group footer
// (TuiGridRowFooterViewInfo) is such a band over other summaries. The band is painted by the painter class the
// table layout names for footers (TuiGridFooterPainter), each cell by its own.

#include "rtl/text/StringTypes.h"
#include "ui/grid/cells/uiGridViewCellViewInfo.h"
#include "ui/grid/tableview/layout/uiGridFooterPlacement.h"

#include <memory>
#include <span>
#include <vector>

namespace vcl {
class TFont;
} // namespace vcl

namespace ui {

class TuiCustomGridHitTest;
class TuiCustomGridRow;
class TuiDataSummaryItem;
class TuiDataSummaryItems;
class TuiGridColumn;
class TuiGridFooterCellHitTest;
class TuiGridFooterCellViewInfo;
class TuiGridFooterHitTest;
class TuiGridTableViewInfo;
struct TuiDrawParams;

struct TuiGridFooterCell {
    TuiDataSummaryItem* SummaryItem = nullptr; // not owned
    TuiGridColumn* Column = nullptr;           // not owned
    int32_t ColumnIndex = 0;                   // among the visible columns
    vcl::TRect Bounds;
    rtl::UnicodeString Text;
    // The cell laid out in Bounds: what custom drawing is handed.
    std::unique_ptr<TuiGridFooterCellViewInfo> ViewInfo;
};

class TuiGridFooterViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridFooterViewInfo, TuiCustomGridViewCellViewInfo)
public:
    explicit TuiGridFooterViewInfo(TuiGridTableViewInfo& tableViewInfo);
    ~TuiGridFooterViewInfo() override;

    using TuiCustomGridViewCellViewInfo::Calculate;

    TuiGridTableViewInfo& TableViewInfo() const { return FTableViewInfo; }
    virtual bool Visible() const;
    // Forgets the cells and the columns they refer to.
    void Clear();
    // Takes the summary items shown under the visible columns, produces their texts and measures the band: 0 when
    // hidden. headerWidths are the visible columns' header widths: a band of one row with FooterAutoHeight grows to
    // the lines its texts take at those widths.
    int32_t CalculateHeight(std::span<TuiGridColumn* const> visibleColumns, std::span<const int32_t> headerWidths);
    // Places the band and its cells under the column headers.
    void Calculate(const vcl::TRect& bounds, std::span<const vcl::TRect> columnHeaders);
    void Offset(int32_t dx, int32_t dy = 0);

    // The strip at the top of the band, and the framed rest below it.
    vcl::TRect SeparatorBounds() const;
    vcl::TRect BordersBounds() const;
    int32_t RowCount() const { return FRowCount; }
    int32_t ItemHeight() const { return FMeasures.ItemHeight; }
    // The cells wrap their texts into lines.
    bool MultiLineCells() const { return FMultiLineCells; }
    int32_t CellCount() const { return static_cast<int32_t>(FCells.size()); }
    const TuiGridFooterCell& Cells(int32_t index) const { return FCells.at(static_cast<size_t>(index)); }

    // The widest of the column's cells would be shown whole at (0 without one): its text in a header's frame and
    // the cell spacing on both sides.
    int32_t BestFitWidth(const TuiGridColumn& column) const;

    // The cell under point, else the column slot under it, else the band; nullptr outside the band.
    TuiCustomGridHitTest* HitTestAt(vcl::TPoint point) const;

    // The colours and fonts of the band, and of one of its cells.
    void GetBandParams(TuiDrawParams& params) const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    virtual std::unique_ptr<TuiGridFooterCellViewInfo>
    CreateCell(TuiGridColumn& column, TuiDataSummaryItem* summaryItem, rtl::UnicodeString text);
    // What the band shows: the view footer's summaries here.
    virtual TuiDataSummaryItems& SummaryItemsSource() const;
    virtual bool MultipleSummaries() const;
    virtual bool HasSeparator() const { return true; }
    // The text of the source's item at itemIndex; it may raise.
    virtual rtl::UnicodeString SummaryText(int32_t itemIndex) const;
    // The row and grouping level the summaries belong to, for the styles: none for the view footer.
    virtual TuiCustomGridRow* StyleRow() const { return nullptr; }
    virtual int32_t StyleGroupLevel() const { return -1; }
    virtual TuiGridFooterHitTest& BandHitTest(vcl::TPoint point) const;
    virtual TuiGridFooterCellHitTest& CellHitTestInstance(vcl::TPoint point) const;

private:
    std::vector<int> CellColumns() const;
    void ChooseCells(std::span<TuiGridColumn* const> visibleColumns);
    int32_t MeasureItemHeight(std::span<const int32_t> headerWidths) const;
    // The height of a cell's text wrapped within the text area of a cell under a header of headerWidth.
    int32_t WrappedTextHeight(const TuiGridFooterCell& cell, int32_t headerWidth, vcl::TFont* font) const;
    // The summary's text of an item; an exception goes to the application's handler and leaves the text as it was.
    void ProduceText(TuiGridFooterCell& cell, int32_t itemIndex) const;
    TuiCustomGridHitTest& CellHitTest(vcl::TPoint point, int32_t columnIndex, TuiDataSummaryItem* item) const;

    TuiGridTableViewInfo& FTableViewInfo;
    std::vector<TuiGridFooterCell> FCells;
    std::vector<TuiGridColumn*> FColumns; // the visible columns, not owned
    std::vector<vcl::TRect> FColumnHeaders;
    TuiGridFooterMeasures FMeasures;
    int32_t FRowCount = 0;
    bool FMultiLineCells = false;
};

} // namespace ui
