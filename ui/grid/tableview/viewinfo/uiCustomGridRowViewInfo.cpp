/*
 * Lays out the part of a table row around its content, in a fixed order: CalculateRow sets the
 * row's bounds, clears its expand button, builds its group footers at the bottom, and only then
 * lets the descendant lay out its content. BodyBounds is the row's bounds minus the footers'
 * height, and the indents, separator, closing line and ContentBottom are all measured from it, so
 * each of them depends on the footers being built first. OffsetRow moves the record, the content
 * and the footers together.
 */
#include "ui/grid/tableview/viewinfo/uiCustomGridRowViewInfo.h"

#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

TuiCustomGridRowViewInfo::TuiCustomGridRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex)
    : TuiCustomGridRecordViewInfo(rowsViewInfo, rowIndex), FTableViewInfo(rowsViewInfo.TableViewInfo()) {}

TuiCustomGridRowViewInfo::~TuiCustomGridRowViewInfo() = default;

// The content comes last because its ContentBottom and BodyBounds read the footers' height; the
// expand button is cleared first so that only a content that calls PlaceExpandButton shows one.
void TuiCustomGridRowViewInfo::CalculateRow(const TuiGridRowPlacement& placement) {
    CalculateInRect(placement.Bounds);
    SetExpandButton({}, {});
    CalculateFooters();
    CalculateContent(placement);
}

// The footers follow the record's group state, so they are made anew with the row.
void TuiCustomGridRowViewInfo::CalculateFooters() {
    // Dropped first, so a row without footer levels keeps none from its previous layout.
    FFooters.reset();
    const std::vector<TuiGridRowFooterLevel> levels = FTableViewInfo.RowFooterLevels(RowIndex());
    if (levels.empty()) {
        return;
    }
    FFooters = std::make_unique<TuiGridRowFootersViewInfo>(FTableViewInfo, RowIndex(), levels);
    const vcl::TRect body = BodyBounds();
    // The footers span the body's width and start at its bottom.
    FFooters->Calculate(body.Left, body.Bottom, body.Right);
}

vcl::TRect TuiCustomGridRowViewInfo::BodyBounds() const {
    vcl::TRect bounds = Bounds();
    // Footers taller than the row leave an empty body at its top rather than an inverted one:
    // bounds 100..120 with footers 30 high give a bottom of max(90, 100) = 100.
    bounds.Bottom = std::max(bounds.Bottom - (FFooters ? FFooters->Height() : 0), bounds.Top);
    return bounds;
}

void TuiCustomGridRowViewInfo::PlaceExpandButton(const vcl::TRect& rowPart, int32_t indentLeft) {
    // The button's area is the whole indent column, one LevelIndent wide from indentLeft, cut at
    // the row part's right and as tall as that part.
    SetExpandButton(
        ExpandButtonInIndent(rowPart, indentLeft, FTableViewInfo.ExpandButtonSize()),
        {indentLeft, rowPart.Top, std::min(indentLeft + FTableViewInfo.LevelIndent(), rowPart.Right), rowPart.Bottom});
}

int32_t TuiCustomGridRowViewInfo::IndentsRight(int32_t indentCount) const {
    // With Left 10 and a LevelIndent of 16, two indents end at 10 + 2 * 16 = 42.
    return Bounds().Left + indentCount * FTableViewInfo.LevelIndent();
}

int32_t TuiCustomGridRowViewInfo::IndentCount() const {
    return FTableViewInfo.LevelCount();
}

// An indent beside the footers reaches down to the first footer that starts left of it; a master row's expand
// button's indent reaches down beside its details.
TuiGridLevelIndentRects TuiCustomGridRowViewInfo::LevelIndent(int32_t level) const {
    vcl::TRect bounds = BodyBounds();
    // Only the last level, which holds the expand button, reaches down beside the details.
    if (level == IndentCount() - 1 && !ExpandCellBounds().IsEmpty()) {
        bounds.Bottom = ExpandCellBounds().Bottom;
    }
    bounds.Bottom -= FTableViewInfo.HasClosingLine(RowIndex()) ? TuiGridTableViewInfo::GridLineWidth : 0;
    // Where a footer starts right of this level, the indent runs on down beside the footers, and
    // then no row separator is drawn across it.
    const bool besideFooters = FFooters && FFooters->IndentBottom(level, Bounds().Bottom) > bounds.Bottom;
    if (besideFooters) {
        bounds.Bottom = FFooters->IndentBottom(level, Bounds().Bottom);
    }
    return LevelIndentRects(bounds, level, FTableViewInfo.LevelIndent(), FTableViewInfo.GridLines(),
                            FTableViewInfo.ClosesGroup(RowIndex(), level),
                            besideFooters ? 0 : FTableViewInfo.RowSeparatorWidth(RowIndex()));
}

int32_t TuiCustomGridRowViewInfo::ContentBottom() const {
    const vcl::TRect body = BodyBounds();
    return std::max(body.Bottom - FTableViewInfo.RowBottomHeight(RowIndex()), body.Top);
}

vcl::TRect TuiCustomGridRowViewInfo::SeparatorBounds() const {
    const int32_t width = FTableViewInfo.RowSeparatorWidth(RowIndex());
    if (width == 0) {
        return {};
    }
    const int32_t indentCount = IndentCount();
    int32_t closed = 0;
    // Counts the innermost levels the row closes, from the last one inward, stopping at the first
    // it does not close: with 3 levels, where it closes 2 and 1 but not 0, closed is 2 and the
    // separator starts at IndentsRight(1).
    while (closed < indentCount && FTableViewInfo.ClosesGroup(RowIndex(), indentCount - 1 - closed)) {
        ++closed;
    }
    const vcl::TRect bounds = BodyBounds();
    // Cut at the body's bottom so the separator never runs into the footers.
    return {IndentsRight(indentCount - closed), ContentBottom(), bounds.Right,
            std::min(ContentBottom() + width, bounds.Bottom)};
}

vcl::TRect TuiCustomGridRowViewInfo::ClosingLineBounds() const {
    if (!FTableViewInfo.HasClosingLine(RowIndex())) {
        return {};
    }
    const vcl::TRect bounds = BodyBounds();
    // The bottom GridLineWidth of the body, above the footers.
    return {bounds.Left, bounds.Bottom - TuiGridTableViewInfo::GridLineWidth, bounds.Right, bounds.Bottom};
}

void TuiCustomGridRowViewInfo::OffsetRow(int32_t dx, int32_t dy) {
    OffsetRecord(dx, dy);
    OffsetContent(dx, dy);
    if (FFooters) {
        FFooters->Offset(dx, dy);
    }
}

TuiCustomGridCellPainterClass TuiCustomGridRowViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiCustomGridRowPainter>;
}

TuiCustomGridHitTest* TuiCustomGridRowViewInfo::CreateHitTest(vcl::TPoint point) {
    // A point left of the indents' right edge and outside the button area hits the level indent;
    // anything else is the record's.
    if (!ExpandButtonArea().Contains(point) && point.X < IndentsRight(IndentCount())) {
        return FillRecordHitTest(TuiCustomGridHitTest::Instance<TuiGridRowLevelIndentHitTest>(point));
    }
    return TuiCustomGridRecordViewInfo::CreateHitTest(point);
}

} // namespace ui
