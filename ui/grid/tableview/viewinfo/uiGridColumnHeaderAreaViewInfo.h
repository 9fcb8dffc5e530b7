#pragma once
// TuiGridColumnHeaderAreaViewInfo and its kinds: the places a column header keeps beside its caption, each a cell of
// its own with its size, its alignment, whether it takes its room from the caption, its hit test and its painter
// class. The sizing edge straddles the header's right border and is not painted; the filter button, the sorting
// mark and the glyph stand in the caption's area.

#include "ui/grid/cells/uiGridViewCellViewInfo.h"
#include "ui/grid/tableview/uiGridHeaderAreas.h"

#include <cstdint>

namespace ui {

class TuiCustomGridColumnHitTest;
class TuiGridColumnHeaderViewInfo;

class TuiGridColumnHeaderAreaViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridColumnHeaderAreaViewInfo, TuiCustomGridViewCellViewInfo)
public:
    explicit TuiGridColumnHeaderAreaViewInfo(const TuiGridColumnHeaderViewInfo& columnHeader);

    const TuiGridColumnHeaderViewInfo& ColumnHeader() const { return FColumnHeader; }
    virtual bool TakesRoomFromText() const { return true; }
    virtual bool PlacedInTextArea() const { return true; }
    // Its size; a height of 0 keeps the top and bottom it is placed within.
    virtual int32_t AreaWidth() const = 0;
    virtual int32_t AreaHeight() const = 0;
    // Where it stands across and down the room it is placed in.
    virtual vcl::TAlignment AreaAlignmentHorz() const { return vcl::taRightJustify; }
    virtual TuiAlignmentVert AreaAlignmentVert() const { return vaCenter; }
    // What the header's placement needs to know of it.
    TuiGridHeaderArea Placement() const;
    // The area's own hit test at point within its bounds; nullptr where the header's own hit test holds.
    virtual TuiCustomGridColumnHitTest* AreaHitTest(vcl::TPoint /*point*/) const { return nullptr; }
    // Lays the area out at the place the header's placement gave it.
    virtual void PlaceIn(const vcl::TRect& place) { CalculateInRect(place); }
    void Offset(int32_t dx);
    // Nothing of its own: the kinds that show name their painters.
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    vcl::TAlignment GetAlignmentHorz() const override { return AreaAlignmentHorz(); }
    TuiAlignmentVert GetAlignmentVert() const override { return AreaAlignmentVert(); }

private:
    const TuiGridColumnHeaderViewInfo& FColumnHeader;
};

// Where the column is sized: 4 pixels on each side of the header's right border, over the header's height.
class TuiGridColumnHeaderHorzSizingEdgeViewInfo : public TuiGridColumnHeaderAreaViewInfo {
    RTL_DECLARE_CLASS(TuiGridColumnHeaderHorzSizingEdgeViewInfo, TuiGridColumnHeaderAreaViewInfo)
public:
    static constexpr int32_t Width = 8;

    using TuiGridColumnHeaderAreaViewInfo::TuiGridColumnHeaderAreaViewInfo;
    bool TakesRoomFromText() const override { return false; }
    bool PlacedInTextArea() const override { return false; }
    int32_t AreaWidth() const override { return Width; }
    int32_t AreaHeight() const override { return 0; }
    TuiCustomGridColumnHitTest* AreaHitTest(vcl::TPoint point) const override;
    // Placed right-justified in the header, then moved right by half its width over the border.
    void PlaceIn(const vcl::TRect& place) override;
    // Never painted.
    bool CanPaint() const override { return false; }
};

// The column's filter drop-down button, in the look's drop-down size.
class TuiGridColumnHeaderFilterButtonViewInfo : public TuiGridColumnHeaderAreaViewInfo {
    RTL_DECLARE_CLASS(TuiGridColumnHeaderFilterButtonViewInfo, TuiGridColumnHeaderAreaViewInfo)
public:
    using TuiGridColumnHeaderAreaViewInfo::TuiGridColumnHeaderAreaViewInfo;
    int32_t AreaWidth() const override;
    int32_t AreaHeight() const override;
    TuiCustomGridColumnHitTest* AreaHitTest(vcl::TPoint point) const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

// The sorting mark: beside a centred caption in the middle, else at the right.
class TuiGridColumnHeaderSortingMarkViewInfo : public TuiGridColumnHeaderAreaViewInfo {
    RTL_DECLARE_CLASS(TuiGridColumnHeaderSortingMarkViewInfo, TuiGridColumnHeaderAreaViewInfo)
public:
    using TuiGridColumnHeaderAreaViewInfo::TuiGridColumnHeaderAreaViewInfo;
    int32_t AreaWidth() const override;
    int32_t AreaHeight() const override;
    vcl::TAlignment AreaAlignmentHorz() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

// The column's HeaderGlyph, in its own size, where the column's glyph alignments place it.
class TuiGridColumnHeaderGlyphViewInfo : public TuiGridColumnHeaderAreaViewInfo {
    RTL_DECLARE_CLASS(TuiGridColumnHeaderGlyphViewInfo, TuiGridColumnHeaderAreaViewInfo)
public:
    using TuiGridColumnHeaderAreaViewInfo::TuiGridColumnHeaderAreaViewInfo;
    int32_t AreaWidth() const override;
    int32_t AreaHeight() const override;
    vcl::TAlignment AreaAlignmentHorz() const override;
    TuiAlignmentVert AreaAlignmentVert() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

} // namespace ui
