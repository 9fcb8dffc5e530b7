/*
 * Provides the two kinds of cell in a group row's summaries: spacers with fixed text, and summary
 * cells that each show one formatted value and own a separator spacer. Both take the table view's
 * group summary style and align to the bottom on Office 2003 rows, otherwise to the centre.
 * MeasureWidth must run before Place, because the separator width it stores narrows the cell's
 * text area. Place then puts the separator after the text. Custom drawing asks the column's
 * handler first and the view's second.
 */
#include "ui/grid/tableview/viewinfo/uiGridGroupSummaryCellViewInfo.h"

#include "ui/data/controller/summary/uiDataSummaryItems.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ui {

namespace {

// A summary's text and its spacers keep this clear of the row's top and bottom; their hit area half of it.
constexpr int32_t SummaryTextMarginVert = 2;
constexpr int32_t SummaryHitMarginVert = 1;

// The bottom is kept at or below the new top, so a thin row gives an empty rect. For example, rows
// 10..13 inset by 2 give 12..12.
vcl::TRect InsetVertically(const vcl::TRect& rect, int32_t inset) {
    return {rect.Left, rect.Top + inset, rect.Right, std::max(rect.Bottom - inset, rect.Top + inset)};
}

// The caption of an Office 2003 group row stands at its bottom; its summaries stand with it.
TuiAlignmentVert GroupTextAlignmentVert(const TuiGridGroupRowViewInfo& row) {
    return row.TableViewInfo().HasOffice11GroupRows() ? vaBottom : vaCenter;
}

// The separator is the group items' separator plus a space. It is empty for the last cell of a
// run, or when the item's collection is not a group summary collection.
rtl::UnicodeString SeparatorText(const TuiDataSummaryItem& item, bool isLast) {
    const auto* groupItems = dynamic_cast<const TuiDataGroupSummaryItems*>(&item.SummaryItems());
    return isLast || groupItems == nullptr ? rtl::UnicodeString() : groupItems->Separator() + u" ";
}

} // namespace

TuiGridGroupRowSpacerViewInfo::TuiGridGroupRowSpacerViewInfo(TuiGridGroupRowViewInfo& row, rtl::UnicodeString text)
    : TuiCustomGridViewCellViewInfo(row.TableViewInfo()), FRow(row), FText(std::move(text)) {}

vcl::TRect TuiGridGroupRowSpacerViewInfo::GetTextAreaBounds() const {
    return InsetVertically(GetContentBounds(), SummaryTextMarginVert);
}

TuiAlignmentVert TuiGridGroupRowSpacerViewInfo::GetAlignmentVert() const {
    return GroupTextAlignmentVert(FRow);
}

// Passing nullptr for the item gives spacers the row's summary style, whereas cells pass their own
// item.
void TuiGridGroupRowSpacerViewInfo::GetViewParams(TuiDrawParams& params) const {
    FRow.TableViewInfo().TableView().Styles().GetGroupSummaryParams(FRow.GroupRow(), nullptr, params);
}

// Params are computed first, because the width depends on their font.
int32_t TuiGridGroupRowSpacerViewInfo::MeasureWidth() {
    CalculateParamsIfNeeded();
    return CalculateWidth();
}

// Empty text measures 0 without measuring any text.
int32_t TuiGridGroupRowSpacerViewInfo::CalculateWidth() const {
    return FText.empty() ? 0 : FRow.TableViewInfo().MeasureText(FText, Params().Font).cx;
}

// The separator is fixed at construction from isLast, so a last cell's separator measures 0.
TuiGridGroupSummaryCellViewInfo::TuiGridGroupSummaryCellViewInfo(TuiGridGroupRowViewInfo& row,
                                                                 TuiDataSummaryItem& summaryItem, rtl::Variant value,
                                                                 bool isLast, bool alignedWithColumn)
    : TuiCustomGridViewCellViewInfo(row.TableViewInfo()), FRow(row), FSummaryItem(summaryItem),
      FValue(std::move(value)), FAlignedWithColumn(alignedWithColumn),
      FSeparator(std::make_unique<TuiGridGroupRowSpacerViewInfo>(row, SeparatorText(summaryItem, isLast))) {}

TuiGridGroupSummaryCellViewInfo::~TuiGridGroupSummaryCellViewInfo() = default;

TuiGridColumn* TuiGridGroupSummaryCellViewInfo::Column() const {
    return dynamic_cast<TuiGridColumn*>(FSummaryItem.GetLinkedItem());
}

rtl::UnicodeString TuiGridGroupSummaryCellViewInfo::GetText() const {
    // Every exception type is caught, so a value that fails to format does not stop the row's
    // layout.
    try {
        return FSummaryItem.FormatSummaryText(FValue, false);
    } catch (...) {
        FRow.TableViewInfo().SummaryTextFailed(std::current_exception());
        return {};
    }
}

// FSeparatorWidth stored here is what GetTextAreaBounds subtracts. For example, text 40 wide plus
// a separator 8 wide needs 48.
int32_t TuiGridGroupSummaryCellViewInfo::MeasureWidth() {
    CalculateParamsIfNeeded();
    FSeparatorWidth = FSeparator->MeasureWidth();
    const int32_t textWidth = Text().empty() ? 0 : FRow.TableViewInfo().MeasureText(Text(), Params().Font).cx;
    return textWidth + FSeparatorWidth;
}

// The separator's bounds come from the cell's calculated text bounds, so the cell is calculated
// first.
void TuiGridGroupSummaryCellViewInfo::Place(const vcl::TRect& rect) {
    CalculateInRect(rect);
    FSeparator->CalculateInRect(SeparatorBounds());
}

// Moving is done by re-placing, so the separator moves with the cell.
void TuiGridGroupSummaryCellViewInfo::Offset(int32_t dx, int32_t dy) {
    Place(vcl::OffsetRect(Bounds(), dx, dy));
}

// The separator follows the value's text, or takes the cell's right end when the text is cut short.
vcl::TRect TuiGridGroupSummaryCellViewInfo::SeparatorBounds() {
    const vcl::TRect textArea = GetTextAreaBounds();
    const int32_t textRight = TextBounds(true, false).Right;
    vcl::TRect bounds = Bounds();
    // For example, a cell at 0..60 with an 8-wide separator has its text area end at 52; with the
    // text ending at 40, the separator runs from 52 to 60.
    bounds.Left = std::min(std::max(textRight, textArea.Right), bounds.Right);
    return bounds;
}

vcl::TRect TuiGridGroupSummaryCellViewInfo::GetTextAreaBounds() const {
    vcl::TRect area = InsetVertically(GetContentBounds(), SummaryTextMarginVert);
    // A separator wider than the content leaves an empty text area rather than a reversed one.
    area.Right = std::max(area.Right - FSeparatorWidth, area.Left);
    return area;
}

vcl::TAlignment TuiGridGroupSummaryCellViewInfo::GetAlignmentHorz() const {
    const TuiGridColumn* column = Column();
    // Only cells under a column follow its alignment; cells in the text run stay left-aligned even
    // when linked to a column.
    return column && FAlignedWithColumn ? column->GroupSummaryAlignment() : vcl::taLeftJustify;
}

TuiAlignmentVert TuiGridGroupSummaryCellViewInfo::GetAlignmentVert() const {
    return GroupTextAlignmentVert(FRow);
}

void TuiGridGroupSummaryCellViewInfo::GetViewParams(TuiDrawParams& params) const {
    FRow.TableViewInfo().TableView().Styles().GetGroupSummaryCellParams(FRow.GroupRow(), &FSummaryItem, params);
}

vcl::TRect TuiGridGroupSummaryCellViewInfo::GetAreaBounds() const {
    return InsetVertically(Bounds(), SummaryHitMarginVert);
}

// True when either the column or the view has a handler; DoCustomDraw tries them in that order.
bool TuiGridGroupSummaryCellViewInfo::HasCustomDraw() const {
    const TuiGridColumn* column = Column();
    return (column && column->HasCustomDrawGroupSummaryCell()) ||
           FRow.TableViewInfo().TableView().HasCustomDrawGroupSummaryCell();
}

TuiCustomGridCellPainterClass TuiGridGroupSummaryCellViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridGroupSummaryCellPainter>;
}

bool TuiGridGroupSummaryCellViewInfo::DoCustomDraw(TuiCanvas& canvas) {
    bool done = false;
    TuiGridColumn* column = Column();
    TuiGridGroupRow* row = FRow.GroupRow();
    if (column) {
        column->DoCustomDrawGroupSummaryCell(canvas, row, &FSummaryItem, this, done);
    }
    // The view is asked only when the column's handler did not set done, or when there is no
    // column; in that case it receives a null column.
    if (!done) {
        FRow.TableViewInfo().TableView().DoCustomDrawGroupSummaryCell(canvas, row, column, &FSummaryItem, this, done);
    }
    return done;
}

} // namespace ui
