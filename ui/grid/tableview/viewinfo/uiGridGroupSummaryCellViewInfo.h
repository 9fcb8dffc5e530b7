#pragma once
// The summary cells of a group row. A spacer holds fixed text: the beginning text, the ending text, or the separator
// after a summary. A summary cell shows one group summary value, formatted by its item, followed by its separator
// unless it is the last of its run; the column's OnCustomDrawGroupSummaryCell and then the view's may paint it, and
// the row's hit test names its item (215) where it lies.

#include "rtl/text/StringTypes.h"
#include "rtl/variants/Variant.h"
#include "ui/grid/cells/uiGridViewCellViewInfo.h"

#include <memory>

namespace ui {

class TuiDataSummaryItem;
class TuiGridColumn;
class TuiGridGroupRowViewInfo;

class TuiGridGroupRowSpacerViewInfo : public TuiCustomGridViewCellViewInfo {
public:
    TuiGridGroupRowSpacerViewInfo(TuiGridGroupRowViewInfo& row, rtl::UnicodeString text);

    TuiGridGroupRowViewInfo& Row() const { return FRow; }
    // The text's width in the spacer's font.
    int32_t MeasureWidth();
    // Within the row's height, 2 pixels clear of its top and bottom.
    vcl::TRect GetTextAreaBounds() const override;

protected:
    rtl::UnicodeString GetText() const override { return FText; }
    TuiAlignmentVert GetAlignmentVert() const override;
    void GetViewParams(TuiDrawParams& params) const override;
    int32_t CalculateWidth() const override;

private:
    TuiGridGroupRowViewInfo& FRow;
    rtl::UnicodeString FText;
};

class TuiGridGroupSummaryCellViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridGroupSummaryCellViewInfo, TuiCustomGridViewCellViewInfo)
public:
    // isLast: no separator follows the cell.
    TuiGridGroupSummaryCellViewInfo(TuiGridGroupRowViewInfo& row, TuiDataSummaryItem& summaryItem, rtl::Variant value,
                                    bool isLast, bool alignedWithColumn);
    ~TuiGridGroupSummaryCellViewInfo() override;

    TuiGridGroupRowViewInfo& Row() const { return FRow; }
    TuiDataSummaryItem& SummaryItem() const { return FSummaryItem; }
    // The column the item belongs to, or nullptr.
    TuiGridColumn* Column() const;
    const rtl::Variant& Value() const { return FValue; }
    TuiGridGroupRowSpacerViewInfo& Separator() const { return *FSeparator; }
    // The value's text and the separator's: what the cell needs to show both. Measured before it is placed.
    int32_t MeasureWidth();
    // The cell at rect, its separator at its right end.
    void Place(const vcl::TRect& rect);
    void Offset(int32_t dx, int32_t dy);
    // Within the row's height less 2 pixels at top and bottom, left of the separator.
    vcl::TRect GetTextAreaBounds() const override;
    bool HasCustomDraw() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // The item's text of the value; a formatter that raises leaves it empty and its error goes to the layout.
    rtl::UnicodeString GetText() const override;
    vcl::TAlignment GetAlignmentHorz() const override;
    TuiAlignmentVert GetAlignmentVert() const override;
    void GetViewParams(TuiDrawParams& params) const override;
    // 1 pixel clear of the row's top and bottom.
    vcl::TRect GetAreaBounds() const override;
    bool DoCustomDraw(TuiCanvas& canvas) override;

private:
    vcl::TRect SeparatorBounds();

    TuiGridGroupRowViewInfo& FRow;
    TuiDataSummaryItem& FSummaryItem;
    rtl::Variant FValue;
    bool FAlignedWithColumn;
    int32_t FSeparatorWidth = 0;
    std::unique_ptr<TuiGridGroupRowSpacerViewInfo> FSeparator;
};

} // namespace ui
