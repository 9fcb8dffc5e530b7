#pragma once
// TuiGridColumnHeaderViewInfo: one column's header in the header band: its bounds, the neighbours and frame edges
// the look-and-feel painter draws, the area left for the caption and the places of the filter button, sorting mark and
// glyph beside it, and the hit tests of the header, its filter button and its sizing edge.

#include "ui/grid/cells/uiGridViewCellViewInfo.h"
#include "ui/grid/tableview/uiGridHeaderAreas.h"

#include <memory>
#include <vector>

namespace ui {

class TuiCustomGridColumnHitTest;
class TuiCustomLookAndFeelPainter;
class TuiGridColumnHeaderAreaViewInfo;
class TuiGridColumn;
class TuiGridTableViewInfo;
enum TuiButtonState : uint8_t;
enum TuiGridColumnContainerKind : uint8_t;

class TuiGridColumnHeaderViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridColumnHeaderViewInfo, TuiCustomGridViewCellViewInfo)
public:
    // In the header band, or in the group-by box where a header has all four borders and no sizing edge.
    TuiGridColumnHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo, TuiGridColumn& column,
                                TuiGridColumnContainerKind container);
    ~TuiGridColumnHeaderViewInfo() override;

    TuiGridColumn& Column() const { return FColumn; }
    TuiGridTableViewInfo& TableViewInfo() const { return FTableViewInfo; }
    // Lays the header out in bounds; first and last name its place among the visible columns.
    void CalculateHeader(const vcl::TRect& bounds, bool first, bool last);
    // Moves the header and its areas sideways.
    void OffsetHeader(int32_t dx);

    // The sides on which another header stands. A header whose look leaves out a frame edge towards its neighbour
    // is painted one frame wider on that side with its full frame, overlapping the neighbour's border.
    TuiBorders Neighbours() const { return FNeighbours; }
    const vcl::TRect& PaintBounds() const { return FPaintBounds; }
    bool IsLast() const { return FIsLast; }
    // Where the caption is drawn.
    const vcl::TRect& CaptionBounds() const { return FCaptionBounds; }
    // The areas of the present layout, in their order: sizing edge, filter button, sorting mark, glyph (those the
    // column shows).
    int32_t AreaCount() const { return static_cast<int32_t>(FAreas.size()); }
    TuiGridColumnHeaderAreaViewInfo& Areas(int32_t index) const { return *FAreas.at(static_cast<size_t>(index)); }
    bool HasSortingMark() const;
    // The places of the sorting mark and the glyph; empty when the header does not show them.
    vcl::TRect SortingMarkBounds() const;
    vcl::TRect GlyphBounds() const;
    // The filter drop-down button: the column can be filtered, and the button shows always or while the header is hot
    // or pressed (as the header was when laid out); it looks active while the view's filter has a condition on the
    // column.
    bool ShowsFilterButton() const;
    bool HasFilterButton() const;
    // Empty while the button does not show.
    vcl::TRect FilterButtonBounds() const;
    bool IsFiltered() const;
    // The button's own look: pressed while the column's filter drop-down shows, else hot while the pointer is over it.
    TuiButtonState FilterButtonState() const;
    // The column's filter drop-down shows: header and button show pressed, also in a layout made while it shows.
    bool IsFilterPopupShown() const;
    // The column's HeaderGlyph beside the caption.
    bool HasGlyph() const;
    bool SortedAscending() const;
    // The caption's height: wrapped to its bounds' width when the headers take their captions' heights, else a line
    // of "Qq"; in the header's font.
    int32_t CaptionHeight() const;
    // The caption does not fit its bounds: wider than them on one line, or taller when painted wrapped.
    bool IsCaptionCut() const;
    // The width the header needs to show its whole caption beside its areas.
    int32_t BestFitWidth() const;
    // Pressed by the mouse, the column the table controller holds pressed, or the one whose filter drop-down shows.
    bool IsShownPressed() const;
    bool HasSizingEdge() const;
    // The hit test at point of the first area that has one there, else the header's; nullptr outside the header and
    // its areas.
    TuiCustomGridHitTest* HitTestAt(vcl::TPoint point);
    // Follows the pointer over the header and its filter button.
    bool MouseMove(TuiCustomGridHitTest& hitTest, vcl::TShiftState shift) override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    TuiCustomGridHitTest* CreateHitTest(vcl::TPoint point) override;
    vcl::TAlignment GetAlignmentHorz() const override;
    TuiAlignmentVert GetAlignmentVert() const override;
    rtl::UnicodeString GetText() const override;
    // Captions wrap when the headers take their heights from them, and are painted wrapped also in a stored height.
    bool GetMultiLine() const override;
    bool GetMultiLinePainting() const override;
    bool ShowEndEllipsis() const override;
    // The look decides whether headers light up under the pointer; a filter button shown only while the header is hot
    // needs the pointer followed whatever the look.
    bool HotTrack() const override;
    // A filter button that shows only while the header is hot or pressed comes and goes with the state: the caption
    // and the other areas make room for it, or take its room back.
    void StateChanged(TuiGridCellMouseState oldState) override;

private:
    using TAreas = std::vector<std::unique_ptr<TuiGridColumnHeaderAreaViewInfo>>;

    const TuiCustomLookAndFeelPainter& Painter() const;
    // The areas shown in the header's state; with filterButtonRoom the filter button whenever the column can show one.
    TAreas CreateAreas(bool filterButtonRoom) const;
    // The area of a kind in the present layout, or nullptr.
    const TuiGridColumnHeaderAreaViewInfo* FindArea(const rtl::TMetaclass& areaClass) const;
    vcl::TRect AreaBounds(const rtl::TMetaclass& areaClass) const;
    void PlaceCaptionAndAreas();
    // The column can be filtered from its header.
    bool CanShowFilterButton() const;
    // The caption wrapped to the caption bounds' width, in the header's font.
    vcl::TSize WrappedCaptionSize(rtl::UnicodeStringView caption) const;
    // The caption's width in the header's font.
    int32_t CaptionWidth(const rtl::UnicodeString& caption) const;
    // The hit test names the header's view, column and container.
    TuiCustomGridColumnHitTest& NameColumn(TuiCustomGridColumnHitTest& hitTest) const;

    TuiGridTableViewInfo& FTableViewInfo;
    TuiGridColumn& FColumn;
    TuiGridColumnContainerKind FContainer;
    TuiBorders FNeighbours;
    vcl::TRect FPaintBounds;
    vcl::TRect FCaptionBounds;
    TAreas FAreas;
    bool FIsLast = false;
    bool FFilterButtonHot = false;
};

} // namespace ui
