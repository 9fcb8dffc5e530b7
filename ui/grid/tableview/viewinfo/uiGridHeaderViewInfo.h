#pragma once
// TuiGridHeaderViewInfo: the header band at the top of a table view: one column header per visible column, side by
// side from the content's left and scrolled sideways with the rows. It shows with Header; hidden, it still lays its
// headers out (0 high), since the rows and the footer stand under them. Its height comes from its measuring object
// (TuiGridHeaderViewInfoSpecific): HeaderHeight when set, else the tallest caption in its header's frame, so that a
// view whose headers take several rows can measure them its own way. Past the last header the band reaches to the
// client's right edge.

#include "ui/grid/tableview/viewinfo/uiGridColumnContainerViewInfo.h"

namespace ui {

class TuiGridHeaderViewInfo;

class TuiGridHeaderViewInfoSpecific {
public:
    explicit TuiGridHeaderViewInfoSpecific(TuiGridHeaderViewInfo& header) : FHeader(header) {}
    virtual ~TuiGridHeaderViewInfoSpecific() = default;
    TuiGridHeaderViewInfoSpecific(const TuiGridHeaderViewInfoSpecific&) = delete;
    TuiGridHeaderViewInfoSpecific& operator=(const TuiGridHeaderViewInfoSpecific&) = delete;

    TuiGridHeaderViewInfo& Header() const { return FHeader; }
    // The height of one row of column headers: the header's.
    virtual int32_t ItemHeight() const;
    // The band's height: one row of headers.
    virtual int32_t Height() const { return ItemHeight(); }

private:
    TuiGridHeaderViewInfo& FHeader;
};

class TuiGridHeaderViewInfo : public TuiGridColumnContainerViewInfo {
    RTL_DECLARE_CLASS(TuiGridHeaderViewInfo, TuiGridColumnContainerViewInfo)
public:
    explicit TuiGridHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo);
    ~TuiGridHeaderViewInfo() override;

    bool Visible() const override;
    TuiGridPartPosition Position() const override { return gppTop; }
    TuiGridColumnContainerKind ContainerKind() const override;
    // HeaderHeight when set, else the tallest caption of the headers laid out at their widths in its frame; without
    // columns "Qq" in the band's font.
    int32_t ItemHeight();
    TuiGridHeaderViewInfoSpecific& Specific() const;
    // The header's style without a column, and the Header bitmap.
    void GetBandParams(TuiDrawParams& params) const override;
    // A point of the band or past its last header up to the client's right edge.
    bool InBand(vcl::TPoint point) const;

    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    std::unique_ptr<TuiGridColumnHeaderViewInfo> CreateItem(TuiGridColumn& column) override;
    virtual std::unique_ptr<TuiGridHeaderViewInfoSpecific> CreateSpecific();
    int32_t MeasureShownHeight() override;
    // Each header at its place under the layout's placement.
    void PlaceContent() override;
    bool CalculatesWhenHidden() const override { return true; }

private:
    int32_t LargestCaptionHeight();

    mutable std::unique_ptr<TuiGridHeaderViewInfoSpecific> FSpecific;
};

} // namespace ui
