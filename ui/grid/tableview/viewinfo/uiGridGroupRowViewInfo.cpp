/*
 * Lays out a group row. It first computes the group cell's bounds right of the outer levels'
 * indents and places the expand button. It then builds the group cell and the summaries and
 * calculates them in that order, because the summaries read the group cell's caption edge and
 * GroupTextBounds, which depends on the button. On Office 2003 rows GroupContentBounds keeps the
 * button and caption in the lower half, above a separator strip. Offsets move what was already
 * laid out, and a hit test names a summary cell's item before falling back to the row.
 */
#include "ui/grid/tableview/viewinfo/uiGridGroupRowViewInfo.h"

#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupRowSummaries.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupSummaryCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

#include <algorithm>

namespace ui {

namespace {

// The caption keeps this margin from the group cell's edges.
constexpr int32_t GroupTextMargin = 2;

} // namespace

TuiGridGroupRowViewInfo::TuiGridGroupRowViewInfo(TuiGridRowsViewInfo& rowsViewInfo, int32_t rowIndex)
    : TuiCustomGridRowViewInfo(rowsViewInfo, rowIndex) {}

TuiGridGroupRowViewInfo::~TuiGridGroupRowViewInfo() = default;

// The cast gives nullptr when the row's record is not a group row.
TuiGridGroupRow* TuiGridGroupRowViewInfo::GroupRow() const {
    return dynamic_cast<TuiGridGroupRow*>(GridRecord());
}

// Both objects are rebuilt on every calculation, so the summaries reflect the current data. The
// group cell's left edge never passes the row's right edge, even for deep levels.
void TuiGridGroupRowViewInfo::CalculateContent(const TuiGridRowPlacement& /*placement*/) {
    FGroupSummaries.reset();
    FGroupCell.reset();
    const TuiGridGroupRow* groupRow = GroupRow();
    FGroupCellBounds = Bounds();
    FGroupCellBounds.Left = std::min(IndentsRight(IndentCount()), FGroupCellBounds.Right);
    FGroupCellBounds.Bottom = ContentBottom();
    // The button is placed before the group cell is made, because GroupTextBounds moves the
    // caption right only when the button bounds are not empty.
    if (groupRow && groupRow->GetExpandable()) {
        PlaceExpandButton(GroupContentBounds(), FGroupCellBounds.Left);
    }
    FGroupCell = std::make_unique<TuiGridGroupCellViewInfo>(*this);
    FGroupCell->CalculateInRect(FGroupCellBounds);
    FGroupSummaries = std::make_unique<TuiGridGroupRowSummaries>(*this);
    FGroupSummaries->Calculate();
}

// This needs CalculateContent to have run first, since it dereferences both owned objects.
void TuiGridGroupRowViewInfo::OffsetContent(int32_t dx, int32_t dy) {
    FGroupCellBounds = vcl::OffsetRect(FGroupCellBounds, dx, dy);
    FGroupCell->CalculateInRect(FGroupCellBounds);
    FGroupSummaries->Offset(dx, dy);
}

// A row at level 2 skips two indents; its own level's indent lies inside the group cell.
int32_t TuiGridGroupRowViewInfo::IndentCount() const {
    const TuiGridGroupRow* groupRow = GroupRow();
    return groupRow ? groupRow->Level() : 0;
}

TuiCustomGridCellPainterClass TuiGridGroupRowViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridGroupRowPainter>;
}

// Example: with a cell 0..40 and a separator 2 wide, the bottom becomes 38 and the top becomes 38
// − 19 = 19. The bottom never rises above the top.
vcl::TRect TuiGridGroupRowViewInfo::GroupContentBounds() const {
    vcl::TRect bounds = FGroupCellBounds;
    if (TableViewInfo().HasOffice11GroupRows()) {
        bounds.Bottom = std::max(bounds.Bottom - TuiGridTableViewInfo::Office11GroupSeparatorWidth, bounds.Top);
        bounds.Top = bounds.Bottom - bounds.Height() / 2;
    }
    return bounds;
}

// This is the strip GroupContentBounds removed from the cell's bottom, clamped so it never extends
// above the cell.
vcl::TRect TuiGridGroupRowViewInfo::Office11SeparatorBounds() const {
    if (!TableViewInfo().HasOffice11GroupRows()) {
        return {};
    }
    const int32_t top =
        std::max(FGroupCellBounds.Bottom - TuiGridTableViewInfo::Office11GroupSeparatorWidth, FGroupCellBounds.Top);
    return {FGroupCellBounds.Left, top, FGroupCellBounds.Right, FGroupCellBounds.Bottom};
}

// One level indent is skipped when the button was placed, then the margin is applied on both sides
// with Left ≤ Right kept. For example, a 100..110 cell without a button gives 102..108.
vcl::TRect TuiGridGroupRowViewInfo::GroupTextBounds() const {
    vcl::TRect bounds = GroupContentBounds();
    if (!ExpandButtonBounds().IsEmpty()) {
        bounds.Left += TableViewInfo().LevelIndent();
    }
    bounds.Left = std::min(bounds.Left + GroupTextMargin, bounds.Right);
    bounds.Right = std::max(bounds.Right - GroupTextMargin, bounds.Left);
    return bounds;
}

// FGroupSummaries is null until the first calculation, so the row answers on its own until then.
TuiCustomGridHitTest* TuiGridGroupRowViewInfo::CreateHitTest(vcl::TPoint point) {
    TuiGridGroupSummaryCellViewInfo* summary = FGroupSummaries ? FGroupSummaries->CellAt(point) : nullptr;
    if (summary == nullptr) {
        return TuiCustomGridRowViewInfo::CreateHitTest(point);
    }
    auto& hitTest = TuiCustomGridHitTest::Instance<TuiGridGroupSummaryHitTest>(point);
    hitTest.SetSummaryItem(&summary->SummaryItem());
    return FillRecordHitTest(hitTest);
}

} // namespace ui
