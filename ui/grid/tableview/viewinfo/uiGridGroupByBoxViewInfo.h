#pragma once
// TuiGridGroupByBoxViewInfo: the band above the header that shows the grouped columns as a staircase of column
// headers (TuiGridGroupByBoxColumnHeaderViewInfo) in grouping order, each as wide as its caption and areas need, or
// the prompt to drag a header there when nothing is grouped. It spans the client's width, does not scroll, shows with
// GroupByBox and paints through TuiGridGroupByBoxPainter.

#include "rtl/text/StringTypes.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnContainerViewInfo.h"

#include <vector>

namespace ui {

class TuiCustomGridHitTest;

class TuiGridGroupByBoxViewInfo : public TuiGridColumnContainerViewInfo {
    RTL_DECLARE_CLASS(TuiGridGroupByBoxViewInfo, TuiGridColumnContainerViewInfo)
public:
    explicit TuiGridGroupByBoxViewInfo(TuiGridTableViewInfo& tableViewInfo);
    ~TuiGridGroupByBoxViewInfo() override;

    bool Visible() const override;
    TuiGridPartPosition Position() const override { return gppTop; }
    TuiGridColumnContainerKind ContainerKind() const override;
    // The GroupByBox style and bitmap.
    void GetBandParams(TuiDrawParams& params) const override;
    // The height of every header in the box: the tallest of their "Qq" in their fonts within a header's frame.
    int32_t ItemHeight() const { return FItemHeight; }
    // The prompt shows while nothing is grouped, vertically centred in the box left 6 pixels in.
    bool HasPrompt() const { return ItemCount() == 0; }
    vcl::TRect PromptBounds() const;
    static rtl::UnicodeString PromptText();

    // A header of the box, else the box; nullptr outside it.
    TuiCustomGridHitTest* HitTestAt(vcl::TPoint point) const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    std::unique_ptr<TuiGridColumnHeaderViewInfo> CreateItem(TuiGridColumn& column) override;
    // Takes the grouped columns and measures them and the box.
    int32_t MeasureShownHeight() override;
    // The headers down the staircase.
    void PlaceContent() override;
    void ClearContent() override;

private:
    std::vector<TuiGridColumn*> GroupedColumns() const;
    int32_t HeaderItemHeight(TuiGridColumn& column) const;

    std::vector<int> FWidths;
    int32_t FItemHeight = 0;
};

} // namespace ui
