/*
 * Describes the areas a column header lays out beside its caption. Each kind reports its size,
 * alignment and room rules through Placement, which the header passes to its layout; the header
 * then calls PlaceIn with the place it gets back. Sizes come from the look-and-feel painter for
 * the filter drop-down and sort arrow, or from the column's glyph. Each kind names its own hit
 * test and painter class, and the base area's painter draws nothing.
 */
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaViewInfo.h"

#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "vcl/graphics/images/Bitmap.h"

namespace ui {

namespace {

const TuiCustomLookAndFeelPainter& HeaderAreaLookPainter(const TuiGridColumnHeaderAreaViewInfo& area) {
    return *area.ColumnHeader().TableViewInfo().GridView().LookAndFeelPainter();
}

} // namespace

TuiGridColumnHeaderAreaViewInfo::TuiGridColumnHeaderAreaViewInfo(const TuiGridColumnHeaderViewInfo& columnHeader)
    : TuiCustomGridViewCellViewInfo(columnHeader.TableViewInfo()), FColumnHeader(columnHeader) {}

TuiGridHeaderArea TuiGridColumnHeaderAreaViewInfo::Placement() const {
    // Field order follows TuiGridHeaderArea: width, horizontal alignment, then the two room flags.
    return {AreaWidth(), AreaAlignmentHorz(), TakesRoomFromText(), PlacedInTextArea()};
}

void TuiGridColumnHeaderAreaViewInfo::Offset(int32_t dx) {
    // An area with empty bounds is not moved, so it stays empty instead of gaining a shifted
    // position.
    if (!Bounds().IsEmpty()) {
        CalculateInRect(vcl::OffsetRect(Bounds(), dx, 0));
    }
}

TuiCustomGridCellPainterClass TuiGridColumnHeaderAreaViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridColumnHeaderAreaPainter>;
}

TuiCustomGridColumnHitTest* TuiGridColumnHeaderHorzSizingEdgeViewInfo::AreaHitTest(vcl::TPoint point) const {
    return &TuiCustomGridHitTest::Instance<TuiGridColumnHeaderHorzSizingEdgeHitTest>(point);
}

void TuiGridColumnHeaderHorzSizingEdgeViewInfo::PlaceIn(const vcl::TRect& place) {
    // Example: with Width 8, an edge placed at 92..100 moves to 96..104, straddling a header
    // border at 100.
    CalculateInRect(vcl::OffsetRect(place, Width / 2, 0));
}

int32_t TuiGridColumnHeaderFilterButtonViewInfo::AreaWidth() const {
    // The size comes from the look-and-feel painter, so the button follows the current look.
    return HeaderAreaLookPainter(*this).FilterDropDownSize().cx;
}

int32_t TuiGridColumnHeaderFilterButtonViewInfo::AreaHeight() const {
    return HeaderAreaLookPainter(*this).FilterDropDownSize().cy;
}

TuiCustomGridColumnHitTest* TuiGridColumnHeaderFilterButtonViewInfo::AreaHitTest(vcl::TPoint point) const {
    return &TuiCustomGridHitTest::Instance<TuiGridColumnHeaderFilterButtonHitTest>(point);
}

TuiCustomGridCellPainterClass TuiGridColumnHeaderFilterButtonViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridColumnHeaderFilterButtonPainter>;
}

int32_t TuiGridColumnHeaderSortingMarkViewInfo::AreaWidth() const {
    return HeaderAreaLookPainter(*this).SortArrowAreaSize().cx;
}

int32_t TuiGridColumnHeaderSortingMarkViewInfo::AreaHeight() const {
    return HeaderAreaLookPainter(*this).SortArrowAreaSize().cy;
}

// A centred caption takes its sorting mark along to the middle.
vcl::TAlignment TuiGridColumnHeaderSortingMarkViewInfo::AreaAlignmentHorz() const {
    // Example: a left-justified caption still has its mark at the right; only taCenter moves the
    // mark.
    return ColumnHeader().Column().HeaderAlignmentHorz() == vcl::taCenter ? vcl::taCenter : vcl::taRightJustify;
}

TuiCustomGridCellPainterClass TuiGridColumnHeaderSortingMarkViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridColumnHeaderSortingMarkPainter>;
}

int32_t TuiGridColumnHeaderGlyphViewInfo::AreaWidth() const {
    // An empty glyph never gets an area, because the header creates the glyph area only when
    // HasGlyph holds.
    return ColumnHeader().Column().HeaderGlyph().Width();
}

int32_t TuiGridColumnHeaderGlyphViewInfo::AreaHeight() const {
    return ColumnHeader().Column().HeaderGlyph().Height();
}

vcl::TAlignment TuiGridColumnHeaderGlyphViewInfo::AreaAlignmentHorz() const {
    return ColumnHeader().Column().HeaderGlyphAlignmentHorz();
}

TuiAlignmentVert TuiGridColumnHeaderGlyphViewInfo::AreaAlignmentVert() const {
    return ColumnHeader().Column().HeaderGlyphAlignmentVert();
}

TuiCustomGridCellPainterClass TuiGridColumnHeaderGlyphViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridColumnHeaderGlyphPainter>;
}

} // namespace ui
